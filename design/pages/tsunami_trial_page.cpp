// The tsunami water-level trial page: its form, fill, store and handlers, and its
// installation into the main window.
#include "design/pages/tsunami_trial_page.h"

#include "design/model/water_history.h"
#include "design/pages/page_hooks.h"
#include "design/pages/tsunami_tab.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/number_boxes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <string>

namespace design {

using form::controlName;
using form::Kind;
using form::u;

namespace {

// The index is appended after an underscore: prefix "Txt_Trial" with index 3 gives "Txt_Trial_3",
// the spelling used in the table of buildForm().
std::string name(const char* prefix, int index) { return controlName(prefix, index).toStdString(); }

// The top of pattern row r in Frame5 (row 4 has no place of its own: it is never shown).
constexpr int kRowTop[kTrialPatternRows] = {820, 1120, 1420, 2060, 2360, 2360};

// The caption that the import and the display button both hand to runOrNotBuilt(), so that both
// name the chart alike when its service is not set.
const char* const kChart = "水位データ表示";

}  // namespace

TsunamiTrialPage::TsunamiTrialPage(QFrame* frame, DataSet& ds, ShellNotifier& notifier)
    : QObject(frame), ds_(ds), notifier_(notifier) {
    // Labels already standing directly on the frame go before the form is built. findChildren()
    // returns a list of its own, so deleting while looping over it is sound; labels nested deeper
    // are left alone.
    for (QLabel* l : frame->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) delete l;
    frame->resize(px(11280), px(6300));
    buildForm(frame);
    // The order inside the braces matters: fill() and fields() use the ids 0 and 1 as option
    // values, so Opt_Trial_4 must come first to be amplitude option 0. The same holds for the next
    // two groups.
    amplitude_ = form::optionGroup(this, {form_.option("Opt_Trial_4"), form_.option("Opt_Trial_5")});
    lambda_ = form::optionGroup(this, {form_.option("Opt_Trial_0"), form_.option("Opt_Trial_1")});
    crest_ = form::optionGroup(this, {form_.option("Opt_Trial_2"), form_.option("Opt_Trial_3")});
    // All three groups share one handler. It looks at Opt_Trial_0 alone, so a click on an
    // amplitude or crest option sets the same enabling again and changes nothing.
    for (QButtonGroup* g : {amplitude_, lambda_, crest_})
        connect(g, &QButtonGroup::idClicked, this, [this] { applyLambdaOption(); });
    for (int r = 0; r < kTrialPatternRows; ++r) {
        QComboBox* c = form_.combo(name("Cmb_TrialFc", r));
        // The items are added in the order of trialFormulaLists(), because trialFormulaItem() and
        // the store treat the combo's index as an index into that list. The code travels along as
        // item data.
        for (const TrialFormulaEntry& e : trialFormulaLists()[r]) c->addItem(u(e.caption), e.code);
    }
    // Row 4 has no water-level pattern: its list and boxes are never shown.
    for (const std::string& n : {name("Cmb_TrialFc", 4), name("Txt_Trial", 8), name("Txt_Trial", 9)}) {
        // Hidden controls are still filled and read like the others. What they hold has no effect,
        // since the store overwrites row 4 with row 3.
        form_.widget(n)->hide();
        form_.widget(n)->setEnabled(false);
    }
    // The file name shows without a border; the box around it keeps its own.
    form_.label("Lbl_Trial_16")->setFrameShape(QFrame::NoFrame);
    form_.label("Lbl_Trial_17")->setFrameShape(QFrame::Box);
    // Leaving a box shows its number in the box's format.
    for (int i = -1; i <= 14; ++i) {
        // Index -1 stands for Txt_TrialW and 0 to 14 for the numbered boxes, the same convention
        // as in tsunamiTrialBoxText().
        QLineEdit* e = form_.edit(i < 0 ? std::string("Txt_TrialW") : name("Txt_Trial", i));
        // The index is captured by value, because the rule runs long after the loop has ended.
        numberRule(e, [i](const QString& t) { return u(tsunamiTrialBoxText(i, t.toStdString())); });
    }
    connect(form_.button("Cmd_TuTrlWtl_0"), &QPushButton::clicked, this, [this] { importHistory(); });
    connect(form_.button("Cmd_TuTrlWtl_1"), &QPushButton::clicked, this, [this] { showHistoryChart(); });
    // The service is looked up at the moment of the click, so one that is set after the page was
    // built is still found. The final 1 is the argument it receives.
    connect(form_.button("Cmd_TuTrlGai"), &QPushButton::clicked, this,
            [this] { runOrNotBuilt(notifier_, windowServices().showOtherForces, "他外力の設定", 1); });
    connect(form_.button("Cmd_TsuFuncExp_1"), &QPushButton::clicked, this, [this] {
        // The installer assigns helpClicked only after the constructor has returned, so it is
        // tested at each click; while it is empty the button does nothing.
        if (helpClicked) helpClicked();
    });
}

// Each entry gives name, kind, caption, left, top, width, height and, if it has one, the parent. A
// parent must stand before its children in the table; an entry without a parent lies on the page's
// frame itself. The names are the keys that the constructor, fill(), fields() and the installer
// look up, so renaming a control here means changing those places too.
void TsunamiTrialPage::buildForm(QFrame* frame) {
    form_.add(frame,
              {
                  {"Frame5", Kind::Frame, "水位パターンによる津波式", 60, 60, 11160, 3900},
                  {"Lbl_TrialB_0", Kind::Label, "前面水位≧背面水位【押し波時】", 120, 300, 3300, 225, "Frame5"},
                  {"Lbl_TrialB_1", Kind::Label, "前面水位≦天端高(非越流)", 480, 560, 2900, 225, "Frame5"},
                  {"Lbl_TrialB_2", Kind::Label, "前面水位＞静水位", 960, 850, 2400, 225, "Frame5"},
                  {"Lbl_TrialB_3", Kind::Label, "前面水位≦静水位", 960, 1150, 2400, 225, "Frame5"},
                  {"Lbl_TrialB_4", Kind::Label, "前面水位＞天端高(越流)", 480, 1450, 2900, 225, "Frame5"},
                  {"Lbl_TrialB_5", Kind::Label, "前面水位＜背面水位【引き波時】", 120, 1780, 3300, 225, "Frame5"},
                  {"Lbl_TrialB_6", Kind::Label, "背面水位≦天端高(非越流)", 480, 2090, 2900, 225, "Frame5"},
                  {"Lbl_TrialB_7", Kind::Label, "背面水位＞天端高(越流)", 480, 2390, 2900, 225, "Frame5"},
                  {"Lbl_Trial_0", Kind::Label, "前面", 6240, 560, 600, 225, "Frame5"},
                  {"Lbl_Trial_1", Kind::Label, "背面", 7020, 560, 600, 225, "Frame5"},
                  {"Cmb_TrialFc_0", Kind::ComboBox, "", 3480, kRowTop[0], 2640, 300, "Frame5"},
                  {"Cmb_TrialFc_1", Kind::ComboBox, "", 3480, kRowTop[1], 2640, 300, "Frame5"},
                  {"Cmb_TrialFc_2", Kind::ComboBox, "", 3480, kRowTop[2], 2640, 300, "Frame5"},
                  {"Cmb_TrialFc_3", Kind::ComboBox, "", 3480, kRowTop[3], 2640, 300, "Frame5"},
                  {"Cmb_TrialFc_4", Kind::ComboBox, "", 3480, kRowTop[4], 2640, 300, "Frame5"},
                  {"Cmb_TrialFc_5", Kind::ComboBox, "", 3480, kRowTop[5], 2640, 300, "Frame5"},
                  {"Txt_Trial_0", Kind::LineEdit, "", 6240, kRowTop[0], 720, 300, "Frame5"},
                  {"Txt_Trial_1", Kind::LineEdit, "", 7020, kRowTop[0], 720, 300, "Frame5"},
                  {"Txt_Trial_2", Kind::LineEdit, "", 6240, kRowTop[1], 720, 300, "Frame5"},
                  {"Txt_Trial_3", Kind::LineEdit, "", 7020, kRowTop[1], 720, 300, "Frame5"},
                  {"Txt_Trial_4", Kind::LineEdit, "", 6240, kRowTop[2], 720, 300, "Frame5"},
                  {"Txt_Trial_5", Kind::LineEdit, "", 7020, kRowTop[2], 720, 300, "Frame5"},
                  {"Txt_Trial_6", Kind::LineEdit, "", 6240, kRowTop[3], 720, 300, "Frame5"},
                  {"Txt_Trial_7", Kind::LineEdit, "", 7020, kRowTop[3], 720, 300, "Frame5"},
                  {"Txt_Trial_8", Kind::LineEdit, "", 6240, kRowTop[4], 720, 300, "Frame5"},
                  {"Txt_Trial_9", Kind::LineEdit, "", 7020, kRowTop[4], 720, 300, "Frame5"},
                  {"Txt_Trial_10", Kind::LineEdit, "", 6240, kRowTop[5], 720, 300, "Frame5"},
                  {"Txt_Trial_11", Kind::LineEdit, "", 7020, kRowTop[5], 720, 300, "Frame5"},
                  {"Lbl_Trial_21", Kind::Label, "※ 補正係数 押し波時　前面=1.05 or 1.10 、背面=0.90", 120, 2820, 7700,
                   225, "Frame5"},
                  {"Lbl_Trial_22", Kind::Label, "※ 補正係数 引き波時　前面=0.90 、 背面=1.0.5 or 1.10", 120, 3090, 7700,
                   225, "Frame5"},
                  {"Lbl_Trial_23", Kind::Label, "※ 谷本式、修正谷本式、谷本式(消波被覆時)では補正係数は無視します", 120,
                   3360, 7700, 225, "Frame5"},
                  {"Fra_Trial_3", Kind::Frame, "振幅(谷本式)", 7980, 200, 3060, 840, "Frame5"},
                  {"Opt_Trial_4", Kind::Option, "aI = 津波高*1/2", 120, 270, 2800, 240, "Fra_Trial_3"},
                  {"Opt_Trial_5", Kind::Option, "aI = 津波高", 120, 540, 2800, 240, "Fra_Trial_3"},
                  {"Fra_Trial_1", Kind::Frame, "谷本式（消波被覆時）", 7980, 1080, 3060, 2160, "Frame5"},
                  {"Opt_Trial_0", Kind::Option, "入力値", 120, 270, 1300, 240, "Fra_Trial_1"},
                  {"Opt_Trial_1", Kind::Option, "計算値", 1500, 270, 1300, 240, "Fra_Trial_1"},
                  {"Lbl_Trial_9", Kind::Label, "α", 120, 600, 300, 225, "Fra_Trial_1"},
                  {"Txt_Trial_12", Kind::LineEdit, "", 480, 570, 900, 300, "Fra_Trial_1"},
                  {"Lbl_Trial_18", Kind::Label, "λ", 1560, 600, 300, 225, "Fra_Trial_1"},
                  {"Txt_Trial_13", Kind::LineEdit, "", 1920, 570, 900, 300, "Fra_Trial_1"},
                  {"Fra_Trial_2", Kind::Frame, "λ計算", 60, 960, 2940, 1110, "Fra_Trial_1"},
                  {"Opt_Trial_2", Kind::Option, "hc/HD=0.6の場合", 120, 270, 2700, 240, "Fra_Trial_2"},
                  {"Opt_Trial_3", Kind::Option, "hc/HD=1.0の場合", 120, 520, 2700, 240, "Fra_Trial_2"},
                  {"Lbl_Trial_19", Kind::Label, "水深hの地盤高", 120, 810, 1500, 225, "Fra_Trial_2"},
                  {"Txt_Trial_14", Kind::LineEdit, "", 1740, 780, 1000, 300, "Fra_Trial_2"},
                  {"Cmd_TsuFuncExp_1", Kind::Button, "津波式説明表示 >>", 7980, 3330, 1935, 495, "Frame5"},
                  {"Fra_Trial_4", Kind::Frame, "", 60, 4020, 11160, 1380},
                  {"Lbl_Trial_4", Kind::Label, "検討潮位", 120, 210, 1000, 225, "Fra_Trial_4"},
                  {"Txt_TrialW", Kind::LineEdit, "", 1200, 180, 1000, 300, "Fra_Trial_4"},
                  {"Cmd_TuTrlWtl_0", Kind::Button, "水位データ読み込み", 120, 570, 2100, 405, "Fra_Trial_4"},
                  {"Cmd_TuTrlWtl_1", Kind::Button, "水位データ表示", 2340, 570, 2100, 405, "Fra_Trial_4"},
                  {"Lbl_Trial_17", Kind::Label, "", 120, 1020, 4320, 300, "Fra_Trial_4"},
                  {"Lbl_Trial_16", Kind::Label, "", 180, 1050, 4200, 240, "Fra_Trial_4"},
                  {"Fra_Trial_5", Kind::Frame, "水位データのフォーマット", 5040, 120, 5000, 1200, "Fra_Trial_4"},
                  {"Lbl_Trial_5", Kind::Label, "水位データ数,時間間隔(秒）", 120, 270, 4700, 225, "Fra_Trial_5"},
                  {"Lbl_Trial_6", Kind::Label, "前面水位,背面水位", 120, 500, 4700, 225, "Fra_Trial_5"},
                  {"Lbl_Trial_7", Kind::Label, "：　　　　(データ数繰り返し)", 120, 730, 4700, 225, "Fra_Trial_5"},
                  {"Lbl_Trial_8", Kind::Label, "：", 120, 960, 4700, 225, "Fra_Trial_5"},
                  {"Cmd_TuTrlGai", Kind::Button, "他外力の設定", 60, 5460, 1800, 450},
                  {"Cmd_TuTrl_0", Kind::Button, "水位トライアル計算", 1980, 5460, 2100, 450},
                  {"Cmd_TuTrl_1", Kind::Button, "結果表示(水位トライアル)", 4200, 5460, 2500, 450},
                  {"Cmd_TuTrlBsp", Kind::Button, "Bishopデータ（RLP）作成", 6820, 5460, 2500, 450},
                  {"Lbl_Trial_20", Kind::Label, "※ 津波水位トライアルでは裏込抵抗、アンカーは考慮できません。", 60,
                   6000, 8000, 225},
              });
}

// ---------------------------------------------------------------------------------------
// Fill and store

void TsunamiTrialPage::fill() {
    const TsunamiTrialFields f = tsunamiTrialFieldsOf(ds_);
    // Item -1 clears the selection, so a code missing from the row's list shows as an empty combo
    // rather than as a wrong formula.
    for (int r = 0; r < kTrialPatternRows; ++r) form_.combo(name("Cmb_TrialFc", r))->setCurrentIndex(f.formulaItem[r]);
    // setChecked() does not raise idClicked, the signal the constructor connects, so filling the
    // groups does not run applyLambdaOption(); it is called explicitly further down.
    amplitude_->button(f.amplitudeOption)->setChecked(true);
    for (int i = 0; i < 2 * kTrialPatternRows; ++i) form_.edit(name("Txt_Trial", i))->setText(u(f.factors[i]));
    form_.edit("Txt_TrialW")->setText(u(f.tideLevel));
    form_.label("Lbl_Trial_16")->setText(u(f.fileTitle));
    lambda_->button(f.lambdaOption)->setChecked(true);
    form_.edit("Txt_Trial_12")->setText(u(f.alpha));
    form_.edit("Txt_Trial_13")->setText(u(f.lambda));
    crest_->button(f.crestOption)->setChecked(true);
    form_.edit("Txt_Trial_14")->setText(u(f.groundLevel));
    // This has to follow the setting of the λ option above, since the enabling is derived from the
    // checked button.
    applyLambdaOption();
    // The Bishop-data button stands on the page only with the installation's switch.
    QWidget* bishop = form_.widget("Cmd_TuTrlBsp");
    // The switch is read at each fill, so a change to it shows at the next fill without building
    // the page anew. Disabling goes with hiding.
    bishop->setVisible(featureSwitches().bishopTrialExport);
    bishop->setEnabled(featureSwitches().bishopTrialExport);
}

// The counterpart of fill(): it takes a snapshot of the controls as raw texts and indexes, without
// parsing or checking. Numbers are made of the texts only in storeTsunamiTrialFields().
TsunamiTrialFields TsunamiTrialPage::fields() const {
    auto text = [this](const std::string& n) { return form_.edit(n)->text().toStdString(); };
    TsunamiTrialFields f;
    // An empty selection comes back as -1, which the store takes as leave the row's code as it is.
    for (int r = 0; r < kTrialPatternRows; ++r) f.formulaItem[r] = form_.combo(name("Cmb_TrialFc", r))->currentIndex();
    for (int i = 0; i < 2 * kTrialPatternRows; ++i) f.factors[i] = text(name("Txt_Trial", i));
    // checkedId() is -1 when no button of the group is checked; the store would take that as
    // option 1. fill() checks one button in each group, so it should run before the first store.
    f.amplitudeOption = amplitude_->checkedId();
    f.tideLevel = text("Txt_TrialW");
    f.fileTitle = form_.label("Lbl_Trial_16")->text().toStdString();
    f.lambdaOption = lambda_->checkedId();
    f.alpha = text("Txt_Trial_12");
    f.lambda = text("Txt_Trial_13");
    f.crestOption = crest_->checkedId();
    f.groundLevel = text("Txt_Trial_14");
    return f;
}

void TsunamiTrialPage::store() {
    // A box still being typed in is left first (a trial started from the menus).
    for (int i = -1; i <= 14; ++i)
        settleNumberBox(form_.edit(i < 0 ? std::string("Txt_TrialW") : name("Txt_Trial", i)));
    // Settling has to precede fields(), which reads the boxes' texts as they stand. With "0.27"
    // still being typed in the α box, the text becomes "0.3" first and 0.3 is stored, the same as
    // after leaving the box.
    storeTsunamiTrialFields(fields(), ds_);
}

// ---------------------------------------------------------------------------------------
// Handlers

void TsunamiTrialPage::applyLambdaOption() {
    // The two sets of controls are enabled in opposition: α and λ for the entered value, the crest
    // rule and ground level for the computed one. Disabling keeps the texts, and the store saves
    // both sets whichever option is chosen.
    const bool entered = form_.option("Opt_Trial_0")->isChecked();
    for (const char* n : {"Lbl_Trial_9", "Lbl_Trial_18", "Txt_Trial_12", "Txt_Trial_13"})
        form_.widget(n)->setEnabled(entered);
    for (const char* n : {"Fra_Trial_2", "Opt_Trial_2", "Opt_Trial_3", "Lbl_Trial_19", "Txt_Trial_14"})
        form_.widget(n)->setEnabled(!entered);
}

// The history goes straight into the data set, without waiting for store(). Only the title label
// is refreshed afterwards, not the whole page, so edits in the other boxes that have not been
// stored yet are kept.
void TsunamiTrialPage::importHistory() {
    FileDialogRequest request;
    request.filters = {"時刻歴水位ファイル (*)"};
    request.folder = ds_.working.ProgramFolder;
    const std::string path = notifier_.chooseFile(request);
    // A cancelled dialog gives an empty path, for which the import returns nonzero. Label and
    // chart are then left as they were.
    if (importWaterLevelHistory(ds_, path, notifier_) != 0) return;
    form_.label("Lbl_Trial_16")->setText(u(ds_.waterLevelHistory.fileTitle));
    runOrNotBuilt(notifier_, windowServices().showWaterLevelChart, kChart);
}

void TsunamiTrialPage::showHistoryChart() {
    // Without an imported history there is nothing to draw, so the button stays silent.
    if (ds_.waterLevelHistory.rowCount <= 0) return;
    runOrNotBuilt(notifier_, windowServices().showWaterLevelChart, kChart);
}

// ---------------------------------------------------------------------------------------
// Installation

void installTsunamiTrialPage(MainWindow& window, ShellNotifier& notifier) {
    // The page is a child of the frame, which therefore owns and deletes it. The QPointer turns
    // null at that moment, where a plain pointer would dangle.
    QPointer<TsunamiTrialPage> page =
        new TsunamiTrialPage(window.subTabFrame(kPageTsunamiTrial, 0), design::data(), notifier);
    // Registers the page for the shell's fill and store calls, which reach it through
    // pageServices().
    installFillAndStore(page, pageServices().fillTsunamiTrialPage, pageServices().storeTsunamiTrialPage);
    // The buttons of the main window's trial commands.
    const QPointer<MainWindow> w(&window);
    const form::Form& c = page->controls();
    // The page is the context object, so the connection ends with it. The notifier is captured by
    // reference and must outlive the page.
    QObject::connect(c.button("Cmd_TuTrl_0"), &QPushButton::clicked, page, [&notifier] {
        runOrNotBuilt(notifier, windowServices().runTsunamiTrialFromPage, "水位トライアル計算");
    });
    // The window is held through a QPointer and tested at the click, so a click arriving after its
    // destruction does nothing.
    QObject::connect(c.button("Cmd_TuTrl_1"), &QPushButton::clicked, page, [w] {
        if (w) w->showTsunamiTrialResults();
    });
    QObject::connect(c.button("Cmd_TuTrlBsp"), &QPushButton::clicked, page, [w] {
        if (w) w->exportTrialBishopData();
    });
    // Completes the help button's path: the constructor's handler calls this function, which
    // toggles the help state that the main window keeps for this page and the waves page together.
    page->helpClicked = [w, &notifier] {
        if (w) toggleTsunamiHelp(*w, notifier);
    };
}

}  // namespace design
