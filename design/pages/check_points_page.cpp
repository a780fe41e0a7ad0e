/*
 * Builds the three sub-tabs of the check-point page (points, back-fill, slope points) and keeps
 * the data set in step with their controls. Filling a box runs the same change handler as typing,
 * and the handlers of the first two sub-tabs find their record from the number shown in lbl_KT1 or
 * lbl_KT2, so that label has to be set before the fields are filled. Mouse editing is left to
 * editing_, which calls back into the page for marks, prompts and fields. The functions in
 * PageServices are the shell's way in, and repaints wanted during a fill are held back and joined
 * into one.
 */
#include "design/pages/check_points_page.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "design/drawing/picture_source.h"
#include "design/model/number_rule.h"
#include "design/pages/backfill.h"
#include "design/pages/section_picture.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/focus_rules.h"
#include "design/widgets/number_boxes.h"
#include "platform/numtext.h"

namespace design {

using form::controlName;
using form::u;

namespace {

// Has to yield the names spelled out in the form tables, so that array "opt_KT1" and index 0 find
// "opt_KT1_0".
std::string nameOf(const char* array, int index) { return controlName(array, index).toStdString(); }

std::string text(const QLineEdit* e) { return e->text().toStdString(); }

// In the order of the coordinate pairs in txt_KT1 and of the check boxes Chk_knt: check point,
// front toe, rear toe, negative point.
constexpr std::array<const char*, 4> kPointRows = {"検討点    □", "前趾点    ×", "後趾点    ＋", "検討点負 ◇"};
// The item at index i stands for method i + 1; fillBackFill and layoutBackFill convert between the
// two.
constexpr std::array<const char*, 5> kMethods = {"なし", "漁港基準", "H19港湾基準ａ", "H19港湾基準ｂ", "H19港湾基準ｃ"};
constexpr std::string_view kFrictionHint = "摩擦係数を指定して下さい。直接入力も可能です。";
constexpr std::string_view kTensionHint =
    "設計条件-[アンカー]で設定したアンカー張力を考慮するかどうか、検討点毎に指定して下さい";
constexpr int kFrameWidth = 4155, kFrameHeight = 6600;
constexpr int kFieldLeft = 2580, kCaptionLeft = 120;

}  // namespace

CheckPointsPage::CheckPointsPage(const Parts& parts, DataSet& ds, ShellNotifier& notifier, int16_t& ktMode,
                                 int16_t& edMode, int16_t& snMode)
    : QObject(parts.tabs),
      ds_(ds),
      notifier_(notifier),
      ktMode_(ktMode),
      edMode_(edMode),
      snMode_(snMode),
      tabs_(parts.tabs),
      hint_(parts.hint),
      popup_(parts.popup),
      h30Chosen_(parts.h30Chosen),
      editing_(ds, sectionView(), ktMode, *this) {
    // findChildren returns a list of its own, so the labels can be deleted while it is walked.
    for (QFrame* f : parts.frames) {
        // The controls stand in place of the frame's note.
        for (QLabel* l : f->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) delete l;
        f->setGeometry(form::pxRect(60, 360, kFrameWidth, kFrameHeight));
    }
    // The forms come first, because buildPopup and connectHandlers look up by name the controls
    // that are added here.
    buildPointsForm(parts.frames[0]);
    buildBackFillForm(parts.frames[1]);
    buildSlopeForm(parts.frames[2]);
    buildPopup();
    connectHandlers();
}

// ---------------------------------------------------------------------------------------
// Forms

void CheckPointsPage::add(QWidget* parent, const std::string& name, form::Kind kind, const char* caption, int x, int y,
                          int w, int h) {
    // The entry only borrows the characters of `name`, which the caller's string keeps alive
    // during this call.
    form_.add(parent, {{name.c_str(), kind, caption, x, y, w, h}});
}

// Lays out the first sub-tab in twips: the edit options, browsing, the four point rows, friction,
// anchor tension and the arrow buttons. The point rows are added in a loop, as their names follow
// from the row number.
void CheckPointsPage::buildPointsForm(QFrame* f) {
    using form::Kind;
    form_.add(f, {
                     {"opt_KT1_0", Kind::Option, "登録", 120, 120, 900, 300},
                     {"opt_KT1_1", Kind::Option, "挿入", 1080, 120, 900, 300},
                     {"opt_KT1_2", Kind::Option, "移動", 2040, 120, 840, 300},
                     {"opt_KT1_3", Kind::Option, "関連ﾌﾞﾛｯｸ", 2910, 120, 1200, 300},
                     {"opt_KT1_4", Kind::Option, "削除", 120, 420, 900, 300},
                     {"cbo_KT1_0", Kind::Button, "<", 120, 720, 420, 330},
                     {"lbl_KT1", Kind::Label, "0", 600, 750, 540, 270},
                     {"cbo_KT1_1", Kind::Button, ">", 1200, 720, 420, 330},
                     {"lbl_kno_0", Kind::Label, "", 1740, 750, 1140, 270},
                     {"cmd_KT1", Kind::Button, "削除", 3000, 720, 1020, 330},
                     {"lbl_KT_20", Kind::Label, "X (m)", 1620, 1035, 1000, 225},
                     {"lbl_KT_21", Kind::Label, "Y (m)", 2700, 1035, 1000, 225},
                     {"lbl_gm5_6", Kind::Label, "摩擦係数 μ", 360, 2790, 1200, 270},
                     {"cmb_KT1", Kind::ComboBox, "", 1620, 2760, 1000, 300},
                     {"Fra_TblKnt", Kind::Frame, "アンカー張力の考慮", 120, 3180, 3900, 660},
                     {"Opt_TblKnt_0", Kind::Option, "考慮しない", 120, 300, 1600, 300, "Fra_TblKnt"},
                     {"Opt_TblKnt_1", Kind::Option, "考慮する", 1920, 300, 1600, 300, "Fra_TblKnt"},
                     {"Cmd_knt_0", Kind::Button, "↑", 1620, 3960, 420, 330},
                     {"Cmd_knt_1", Kind::Button, "↓", 2100, 3960, 420, 330},
                     {"Cmd_knt_2", Kind::Button, "→", 2580, 3960, 420, 330},
                     {"Cmd_knt_3", Kind::Button, "←", 3060, 3960, 420, 330},
                     {"lbl_gm5_4", Kind::Label,
                      "検討点は必ず上のレベルから指定し、最後の検討点が壁体底面のレベルとなるように指定して下さい。"
                      "（最後の検討点の外力より、支持力計算を行うため）",
                      120, 4440, 3900, 900},
                     {"lbl_gm5_5", Kind::Label, "揚圧力を作用させない場合、前趾点/後趾点に同一点を指定して下さい。",
                      120, 5400, 3900, 600},
                 });
    // Row 2, the rear toe, shows the numbering: y = 1260 + 2 * 360 = 1980, mark lbl_KT_7, caption
    // lbl_KT_2, boxes txt_KT1_4 and txt_KT1_5, check box Chk_knt_2. The mark's number is the
    // stage's mode number, on which setMark relies.
    for (int row = 0; row < 4; ++row) {
        const int y = 1260 + row * 360;
        add(f, nameOf("lbl_KT", 5 + row), Kind::Label, "▼", 120, y + 30, 240, 270);
        add(f, nameOf("lbl_KT", row), Kind::Label, kPointRows[static_cast<std::size_t>(row)], 360, y + 30, 1200, 270);
        add(f, nameOf("txt_KT1", 2 * row), Kind::LineEdit, "", 1620, y, 1000, 300);
        add(f, nameOf("txt_KT1", 2 * row + 1), Kind::LineEdit, "", 2700, y, 1000, 300);
        add(f, nameOf("Chk_knt", row), Kind::CheckBox, "", 3780, y, 300, 300);
    }
    // "登録" is chosen at first: the mark stands beside the check-point row only.
    for (int mark = kMarkFrontToe; mark <= kMarkNegativePoint; ++mark) form_.label(nameOf("lbl_KT", mark))->hide();
    for (QLabel* l : {form_.label("lbl_gm5_4"), form_.label("lbl_gm5_5")}) l->setWordWrap(true);
    QComboBox* mu = form_.combo("cmb_KT1");
    // Editable, so that a coefficient outside the list can be typed in.
    mu->setEditable(true);
    mu->addItems({"0.50", "0.60", "0.70", "0.75", "0.80"});
    // The order gives the buttons their ids, and chosenOption passes the id on as the edit option.
    // A button put in between would change what a click on the picture does.
    options_ = form::optionGroup(this, {form_.option("opt_KT1_0"), form_.option("opt_KT1_1"), form_.option("opt_KT1_2"),
                                        form_.option("opt_KT1_3"), form_.option("opt_KT1_4")});
    options_->button(0)->setChecked(true);
    form::optionGroup(this, {form_.option("Opt_TblKnt_0"), form_.option("Opt_TblKnt_1")});
    // Without tracking, Qt sends mouse moves only while a button is held, and the hint of this
    // frame hangs on a plain move over it.
    form_.frame("Fra_TblKnt")->setMouseTracking(true);
}

// Lays out the second sub-tab. The places given here are provisional: layoutBackFill moves, names
// and shows the fields to suit the method.
void CheckPointsPage::buildBackFillForm(QFrame* f) {
    using form::Kind;
    form_.add(f, {
                     {"lbl_gm5_3", Kind::Label, "検討点", 120, 150, 720, 270},
                     {"cmd_KT2_0", Kind::Button, "<", 900, 120, 420, 330},
                     {"lbl_KT2", Kind::Label, "0", 1380, 150, 540, 270},
                     {"cmd_KT2_1", Kind::Button, ">", 1980, 120, 420, 330},
                     {"lbl_kno_1", Kind::Label, "", 2520, 150, 1200, 270},
                     {"lbl_KT_9", Kind::Label, "暫定裏込", 120, 450, 1200, 270},
                     {"cbo_KT2_0", Kind::ComboBox, "", 1380, 420, 2400, 300},
                     {"cbo_KT2_1", Kind::ComboBox, "", kFieldLeft, backFillRowTop(kBackFillRubbleRow), 1200, 300},
                     {"lbl_KT_24", Kind::Label, "", 120, 3150, 4020, 510},
                 });
    for (int k = 0; k < kBackFillFields; ++k) {
        // Fields 0 to 7 start in rows 1 to 8, and fields 8 and 9 share row 8 with field 7 until
        // they are laid out.
        const int top = backFillRowTop(k < 8 ? k + 1 : 8);
        add(f, nameOf("txt_KT2", k), Kind::LineEdit, "", kFieldLeft, top, 1200, 300);
        // The caption of field k is lbl_KT_(10 + k), so field 5 has lbl_KT_15 and field 9 has
        // lbl_KT_19.
        add(f, nameOf("lbl_KT", 10 + k), Kind::Label, "", kCaptionLeft, top + 60, 2400, 270);
    }
    QComboBox* method = form_.combo("cbo_KT2_0");
    for (const char* m : kMethods) method->addItem(u(m));
    // No item is chosen, because adding items alone would leave the first one selected as if it
    // were the stored method.
    method->setCurrentIndex(-1);
    form_.combo("cbo_KT2_1")->addItems({u("割石"), u("方塊")});
    form_.combo("cbo_KT2_1")->setCurrentIndex(-1);
    form_.label("lbl_KT_24")->setWordWrap(true);
    form_.label("lbl_KT_24")->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sketch_ = new QLabel(f);
    sketch_->setObjectName("Pic_Zan");
    sketch_->setGeometry(form::pxRect(120, 3660, kBackFillSketchWidth, kBackFillSketchHeight));
    // Empty and disabled until a check point fills it.
    for (int k = 0; k < kBackFillFields; ++k) {
        edit("txt_KT2", k)->hide();
        form_.label(nameOf("lbl_KT", 10 + k))->hide();
    }
    form_.combo("cbo_KT2_1")->hide();
    // fillBackFill enables these once there is a check point to show.
    for (const char* n : {"cbo_KT2_0", "cmd_KT2_0", "cmd_KT2_1"}) form_.widget(n)->setEnabled(false);
}

void CheckPointsPage::buildSlopeForm(QFrame* f) {
    using form::Kind;
    form_.add(f, {
                     {"opt_KT1_5", Kind::Option, "登録", 120, 120, 900, 300},
                     {"lbl_KT_25", Kind::Label, "X (m)", 1620, 480, 1000, 240},
                     {"lbl_KT_26", Kind::Label, "Y (m)", 2700, 480, 1000, 240},
                     {"lbl_KT_22", Kind::Label, "▼", 120, 750, 240, 270},
                     {"lbl_KT_27", Kind::Label, "斜面部下端 Ａ", 360, 750, 1200, 270},
                     {"lbl_KT_23", Kind::Label, "▼", 120, 1110, 240, 270},
                     {"lbl_KT_28", Kind::Label, "斜面部上端 Ｂ", 360, 1110, 1200, 270},
                 });
    // Even boxes hold X and odd ones Y, two to a point. Box 3 is the Y of point Ｂ, at x 2700 and y
    // 720 + 360 = 1080.
    for (int i = 0; i < 4; ++i)
        add(f, nameOf("txt_KT3", i), Kind::LineEdit, "", i % 2 == 0 ? 1620 : 2700, 720 + 360 * (i / 2), 1000, 300);
    // Point Ａ is set first, so only its mark shows at the start.
    form_.label("lbl_KT_23")->hide();
}

void CheckPointsPage::buildPopup() {
    // The page also works without a popup menu; popupEntry and showPopupMenu make the same test.
    if (!popup_) return;
    popup_->clear();
    struct Entry {
        const char* name;
        const char* caption;
        int option;
    };
    static constexpr std::array<Entry, 4> kOptionEntries = {{{"PopKntAdd", "登録", 0},
                                                             {"PopKntIns", "挿入", 1},
                                                             {"PopKntMov", "移動", 2},
                                                             {"PopKntBlk", "関連ブロック", 3}}};
    for (const Entry& e : kOptionEntries) {
        QAction* a = popup_->addAction(u(e.caption));
        a->setObjectName(e.name);
        // A copy for the handler, which runs long after the loop has ended and so must not refer
        // to its variable.
        const int option = e.option;
        connect(a, &QAction::triggered, this, [this, option] {
            // Checking the button in code emits no clicked signal, so the editing has to be told
            // in the next line.
            options_->button(option)->setChecked(true);
            editing_.chooseEditOption(option);
        });
    }
    QAction* del = popup_->addAction(u("削除"));
    del->setObjectName("PopKntDel");
    // Asks first, as the "削除" button does, because lastOption is normally not -1.
    connect(del, &QAction::triggered, this, [this] { editing_.deleteCurrent(); });
    popup_->addSeparator();
    addSectionViewEntries(popup_, this, notifier_, "PopKnt");
    popup_->addSeparator();
    QAction* cancel = popup_->addAction(u("キャンセル"));
    cancel->setObjectName("PopKntClr");
    connect(cancel, &QAction::triggered, this, [this] {
        form::clearOptions(options_);
        setMark(kMarkCheckPoint, false);  // no option: the next click sets no point
        // Qt can refuse to uncheck the checked button of an auto-exclusive set, so exclusiveness
        // is lifted for the moment of unchecking.
        form_.option("opt_KT1_5")->setAutoExclusive(false);
        form_.option("opt_KT1_5")->setChecked(false);
        form_.option("opt_KT1_5")->setAutoExclusive(true);
        setPrompt({});
    });
}

QAction* CheckPointsPage::popupEntry(const char* name) const {
    // The actions are found as children of the popup. Null comes back without a popup or when the
    // name is not there, so callers must test it.
    return popup_ ? popup_->findChild<QAction*>(name) : nullptr;
}

QLineEdit* CheckPointsPage::edit(const char* array, int index) const { return form_.edit(nameOf(array, index)); }

// A fill writes through its boxes' change handlers, also when the text stays as it was.
void CheckPointsPage::fillBox(QLineEdit* box, const QString& text) {
    // setText emits textChanged only when the text really changes, so for an equal text the signal
    // is sent by hand. Two check points with the same X are such a case.
    if (box->text() == text)
        Q_EMIT box->textChanged(text);
    else
        box->setText(text);
}

// Ties each control to its handler. A text handler runs for typing and filling alike, while the
// signals used for buttons and lists come only from the user, so filling those controls stores
// nothing.
void CheckPointsPage::connectHandlers() {
    for (int i = 0; i < kCheckPointOptionCount; ++i) {
        QRadioButton* o = form_.option(nameOf("opt_KT1", i));
        // The filter catches focus gained by keyboard and the clicked signal catches clicks. A
        // click that also moves the focus calls chooseEditOption twice, and the second call finds
        // the stage already ended.
        o->installEventFilter(this);
        // A click gives the option the focus, whose handler chooses it.
        connect(o, &QRadioButton::clicked, this, [this, i] { editing_.chooseEditOption(i); });
    }
    connect(form_.button("cbo_KT1_0"), &QPushButton::clicked, this, [this] { editing_.step(0); });
    connect(form_.button("cbo_KT1_1"), &QPushButton::clicked, this, [this] { editing_.step(1); });
    connect(form_.button("cmd_KT1"), &QPushButton::clicked, this, [this] { editing_.deleteCurrent(); });
    for (int i = 0; i < 8; ++i) {
        QLineEdit* e = edit("txt_KT1", i);
        e->installEventFilter(this);
        numberRule(e, numberTextIn("###0.000"));
        connect(e, &QLineEdit::textChanged, this, [this, i] { pointFieldChanged(i); });
    }
    QComboBox* mu = form_.combo("cmb_KT1");
    // Covers typing as well as a choice from the list, since both change the edit text.
    connect(mu, &QComboBox::editTextChanged, this, [this] { frictionChanged(); });
    muEdit_ = mu->lineEdit();
    mu->installEventFilter(this);
    // The line edit inside the list is a widget of its own and takes the focus when clicked, so it
    // needs the filter as well as the list.
    muEdit_->installEventFilter(this);
    numberRule(mu, [this](const QString& t) {
        // Read each time the rule runs, so a change of the digits setting takes effect without
        // rebuilding. With 2 digits 0.6 becomes "0.60", otherwise "0.600".
        const bool three = ds_.conditions.frictionCoefficientDigits != 2;
        return u(platform::formatPattern(controlNumber(t.toStdString()), three ? "0.000" : "0.00"));
    });
    for (int i = 0; i < 2; ++i)
        connect(form_.option(nameOf("Opt_TblKnt", i)), &QRadioButton::clicked, this, [this, i] {
            const int at = shownNumber("lbl_KT1") - 1;
            // The number shown is 0 when there is no check point; then there is no position to
            // store the switch at.
            if (at < 0) return;
            ds_.working.SelectedCheckPoint = static_cast<int16_t>(at);
            ds_.anchor.checkPointTension[static_cast<std::size_t>(at)] = static_cast<int16_t>(i == 0 ? 0 : 1);
        });
    form_.frame("Fra_TblKnt")->installEventFilter(this);
    for (int i = 0; i < 4; ++i)
        connect(form_.button(nameOf("Cmd_knt", i)), &QPushButton::clicked, this, [this, i] { shift(i); });
    for (int i = 0; i < 4; ++i) {
        QLineEdit* e = edit("txt_KT3", i);
        e->installEventFilter(this);
        numberRule(e, numberText);
        connect(e, &QLineEdit::textChanged, this, [this, i] { slopeFieldChanged(i); });
    }
    // The back-fill sub-page.
    connect(form_.button("cmd_KT2_0"), &QPushButton::clicked, this, [this] { stepBackFill(0); });
    connect(form_.button("cmd_KT2_1"), &QPushButton::clicked, this, [this] { stepBackFill(1); });
    // activated comes only from the user's choice and not from setCurrentIndex, so fillBackFill
    // can select an item without starting a layout half-way through.
    connect(form_.combo("cbo_KT2_0"), &QComboBox::activated, this, [this] { layoutBackFill(); });
    connect(form_.combo("cbo_KT2_1"), &QComboBox::activated, this, [this](int index) {
        const int at = shownNumber("lbl_KT2") - 1;
        // Index -1 stands for no item and must not be stored as a switch.
        if (at < 0 || index < 0) return;
        ds_.working.SelectedCheckPoint = static_cast<int16_t>(at);
        ds_.checkPoints.records[static_cast<std::size_t>(at)].rubbleOrBlock = static_cast<int16_t>(index);
    });
    for (int k = 0; k < kBackFillFields; ++k) {
        QLineEdit* e = edit("txt_KT2", k);
        e->installEventFilter(this);
        numberRule(e, numberText);
        connect(e, &QLineEdit::textChanged, this, [this, k] { backFillFieldChanged(k); });
    }
}

// ---------------------------------------------------------------------------------------
// What the editing asks of the page

int CheckPointsPage::chosenOption() const { return options_->checkedId(); }

bool CheckPointsPage::slopeOptionChosen() const { return form_.option("opt_KT1_5")->isChecked(); }

// Without a tab widget the page behaves as if the first sub-tab were shown.
int CheckPointsPage::subTab() const { return tabs_ ? tabs_->currentIndex() : 0; }

void CheckPointsPage::setMark(int label, bool shown) {
    // One "▼" only beside the point rows: the row that the next click sets.
    const bool pointRow = label >= kMarkCheckPoint && label <= kMarkNegativePoint;
    // Showing mark 7 hides 5, 6 and 8. The slope marks 22 and 23 lie outside this range, so their
    // callers switch both themselves.
    if (pointRow && shown)
        for (int other = kMarkCheckPoint; other <= kMarkNegativePoint; ++other)
            if (other != label) form_.label(nameOf("lbl_KT", other))->hide();
    // A label that the form does not have is passed over.
    if (QLabel* l = form_.label(nameOf("lbl_KT", label))) l->setVisible(shown);
}

void CheckPointsPage::setPrompt(std::string_view text) {
    if (hint_) hint_->setText(u(text));
}

void CheckPointsPage::showCheckPoint(int number) {
    // The label comes first, because fillFields reads from it which check point to show.
    form_.label("lbl_KT1")->setText(u(platform::formatPattern(number, "###0")));
    fillFields();
}

void CheckPointsPage::repaint() {
    // While a fill is running the wish is only noted. The fill asks for one repaint when it lets
    // go, instead of one for each box it sets.
    if (repaintHeld_ > 0) {
        repaintWanted_ = true;
        return;
    }
    callPage(pageServices().repaintSection);
}

void CheckPointsPage::showPopupMenu(bool entriesEnabled) {
    if (!popup_) return;
    // These four need an existing check point. Registering stays enabled, since it is how the
    // first one is made.
    for (const char* n : {"PopKntIns", "PopKntMov", "PopKntBlk", "PopKntDel"})
        if (QAction* a = popupEntry(n)) a->setEnabled(entriesEnabled);
    popup_->popup(QCursor::pos());
}

// ---------------------------------------------------------------------------------------
// Fill, store, sub-tabs

void CheckPointsPage::fill() {
    // Filling starts without any mouse action pending, so a mode left over from before cannot act
    // on the newly shown data.
    edMode_ = -1;
    snMode_ = -1;
    ktMode_ = 0;
    const int count = ds_.checkPoints.CheckPointCount;
    // The first check point is selected, or -1 if there is none; the number shown is one more, so
    // 0 stands for none.
    ds_.working.SelectedCheckPoint = static_cast<int16_t>(count > 0 ? 0 : -1);
    const int number = ds_.working.SelectedCheckPoint + 1;
    const int tab = subTab();
    if (tab == 0 || tab == 1) {
        // Both labels are set before any box is filled. The change handlers write to the record
        // that the label names, and an old number would send the values to another check point.
        form_.label("lbl_KT1")->setText(u(platform::formatPattern(number, "###0")));
        form_.label("lbl_KT2")->setText(u(platform::formatPattern(number, "###0")));
        fillFields();
        fillBackFill();
        repaint();
        // The sub-tab is asked again, because fillFields may have gone from the back-fill to the
        // first sub-tab when there are no check points.
        if (subTab() == 0 && chosenOption() >= 0 && chosenOption() <= 3) editing_.chooseEditOption(chosenOption());
    } else {
        setMark(kMarkSlopeA, true);
        setMark(kMarkSlopeB, false);
        fillSlopeFields();
    }
}

void CheckPointsPage::store() {
    // A box still being typed in is left first: the data set follows what the boxes show.
    for (int i = 0; i < 8; ++i) settleNumberBox(edit("txt_KT1", i));
    // The boxes are settled before a pending stage is ended below: ending it may delete the record
    // and fill the boxes from another one.
    for (int i = 0; i < 4; ++i) settleNumberBox(edit("txt_KT3", i));
    for (int k = 0; k < kBackFillFields; ++k) settleNumberBox(edit("txt_KT2", k));
    settleNumberBox(muEdit_);
    if (editing_.stagePending()) editing_.endPendingPointStage();
    repaint();
}

// Changes to another sub-tab. A pending stage is ended first, since its next click belongs to the
// first sub-tab, and only then is the selected number read, because ending the stage may change
// it.
void CheckPointsPage::switchSubTab(int tab) {
    if (editing_.stagePending()) editing_.endPendingPointStage();
    ktMode_ = 0;
    const int number = ds_.working.SelectedCheckPoint + 1;
    if (tab == 0) {
        // The back-fill sub-tab has its own browsing buttons, so the selection may have moved:
        // after stepping there from 1 to 3, the label still shows 1 and the fields are filled
        // again.
        if (shownNumber("lbl_KT1") != number) showCheckPoint(number);
        if (chosenOption() >= 0 && chosenOption() <= 3) editing_.chooseEditOption(chosenOption());
    } else if (tab == 1) {
        form_.label("lbl_KT2")->setText(u(platform::formatPattern(number, "###0")));
        fillBackFill();
    } else if (tab == 2) {
        // The next click in this sub-tab sets point Ａ, as the mode was reset above.
        setMark(kMarkSlopeA, true);
        setMark(kMarkSlopeB, false);
        fillSlopeFields();
    }
    repaint();
}

void CheckPointsPage::enableAnchorTension(bool on) {
    for (const char* n : {"Fra_TblKnt", "Opt_TblKnt_0", "Opt_TblKnt_1"}) form_.widget(n)->setEnabled(on);
}

// ---------------------------------------------------------------------------------------
// Sub-tab 0: the fields of the current check point

int CheckPointsPage::shownNumber(const char* label) const {
    // Turns the shown text back into a number: "3" gives 3 and "0" gives 0. Callers subtract 1, so
    // with no check point they get -1 and leave the data alone.
    return static_cast<int>(std::trunc(platform::leadingNumber(form_.label(label)->text().toStdString())));
}

void CheckPointsPage::fillFields() {
    // Each box that is set asks for a repaint through its handler. The counter holds these back,
    // and a counter rather than a switch lets held sections nest.
    ++repaintHeld_;
    const int n = shownNumber("lbl_KT1");
    QTabWidget* tabs = tabs_;
    // Fills an X and Y pair. Unless `always` is set, a pair with an unset coordinate leaves both
    // boxes empty, and pointFieldChanged turns the empty text back into the unset value. Filling
    // therefore keeps an unset point unset.
    auto setPair = [this](int field, double x, double y, bool always) {
        const bool set = always || (x != kUnsetCoordinate && y != kUnsetCoordinate);
        fillBox(edit("txt_KT1", field), set ? u(platform::formatPattern(x, "##0.000")) : QString());
        fillBox(edit("txt_KT1", field + 1), set ? u(platform::formatPattern(y, "##0.000")) : QString());
    };
    const bool some = n != 0;
    if (some) {
        ds_.working.SelectedCheckPoint = static_cast<int16_t>(n - 1);
        const auto at = static_cast<std::size_t>(std::clamp(n - 1, 0, kCheckPointsUsed - 1));
        // A copy and not a reference, because each box filled below writes into the record through
        // its handler while later pairs are still to be read.
        const CheckPointRecord r = ds_.checkPoints.records[at];
        // The back-fill sub-tab is closed while h30Chosen_ reports true. Without that function it
        // stays open.
        if (tabs) tabs->setTabEnabled(1, !(h30Chosen_ && h30Chosen_()));
        setPair(0, r.pointX[0], r.pointLevel[0], true);
        setPair(2, r.frontToeX, r.frontToeY, false);
        setPair(4, r.rearToeX, r.rearToeY, false);
        setPair(6, r.pointX[1], r.pointLevel[1], false);
        const bool three = ds_.conditions.frictionCoefficientDigits != 2;
        form_.combo("cmb_KT1")->setEditText(
            u(platform::formatPattern(r.frictionCoefficient, three ? "0.000" : "0.00")));
        const bool tension = ds_.anchor.checkPointTension[at] != 0;
        // Checking an option in code emits no clicked signal, so the stored switch is not written
        // again.
        form_.option(tension ? "Opt_TblKnt_1" : "Opt_TblKnt_0")->setChecked(true);
        form_.label("lbl_kno_0")->setText(u(checkPointPositionText(n, ds_.checkPoints.CheckPointCount)));
    } else {
        // With the number 0 in the label the handlers return at once, so these zeros do not reach
        // any record.
        for (int i = 0; i < 8; ++i) edit("txt_KT1", i)->setText("0.000");
        form_.combo("cmb_KT1")->setEditText("0.60");
        if (tabs) {
            tabs->setTabEnabled(1, false);
            // Sub-tab 1 needs a check point and cannot stay in front. The slope sub-tab does not,
            // so it may remain.
            if (tabs->currentIndex() != 0 && tabs->currentIndex() != 2) tabs->setCurrentIndex(0);
        }
        options_->button(0)->setChecked(true);
        if (!editing_.stagePending()) setMark(kMarkCheckPoint, true);  // the next click registers
    }
    form_.label("lbl_kno_0")->setVisible(some);
    for (const char* name : {"opt_KT1_1", "opt_KT1_2", "opt_KT1_3", "cmd_KT1"}) form_.widget(name)->setEnabled(some);
    // The last holder to let go does the one repaint, and only if some handler asked for it.
    --repaintHeld_;
    if (repaintHeld_ == 0 && repaintWanted_) {
        repaintWanted_ = false;
        repaint();
    }
}

void CheckPointsPage::pointFieldChanged(int field) {
    const int at = shownNumber("lbl_KT1") - 1;
    if (at < 0) return;
    ds_.working.SelectedCheckPoint = static_cast<int16_t>(at);
    CheckPointRecord& r = ds_.checkPoints.records[static_cast<std::size_t>(at)];
    const std::string t = text(edit("txt_KT1", field));
    // An emptied toe or negative point becomes unset. The check point itself (fields 0 and 1) has
    // no unset state here, so its empty text goes through controlNumber like other texts.
    const double v = field >= 2 && t.empty() ? kUnsetCoordinate : controlNumber(t);
    // The order must follow the box numbers: each row holds X, then Y, and the negative point is
    // the second entry of pointX and pointLevel, not the first toe.
    std::array<double*, 8> target = {&r.pointX[0], &r.pointLevel[0], &r.frontToeX, &r.frontToeY,
                                     &r.rearToeX,  &r.rearToeY,      &r.pointX[1], &r.pointLevel[1]};
    *target[static_cast<std::size_t>(field)] = v;
    if (field != 2) repaint();
}

void CheckPointsPage::frictionChanged() {
    const int at = shownNumber("lbl_KT1") - 1;
    if (at < 0) return;
    ds_.working.SelectedCheckPoint = static_cast<int16_t>(at);
    // The combo's current text is read, so a typed coefficient and one picked from the list are
    // stored in the same way.
    ds_.checkPoints.records[static_cast<std::size_t>(at)].frictionCoefficient =
        controlNumber(form_.combo("cmb_KT1")->currentText().toStdString());
    repaint();
}

void CheckPointsPage::shift(int arrow) {
    std::array<bool, 4> kinds{};
    // Check box i chooses kind i in the order that shiftCheckPoints expects: check point, front
    // toe, rear toe, negative point.
    for (int i = 0; i < 4; ++i) kinds[static_cast<std::size_t>(i)] = form_.check(nameOf("Chk_knt", i))->isChecked();
    shiftCheckPoints(ds_, arrow, kinds);
    repaint();
}

// ---------------------------------------------------------------------------------------
// Sub-tab 2: the slope points

void CheckPointsPage::fillSlopeFields() {
    // The four values are taken out before the boxes are filled, as each box writes back into the
    // same points.
    const std::array<double, 4> v = {ds_.waves.slopeLowerEnd[0], ds_.waves.slopeLowerEnd[1], ds_.waves.slopeUpperEnd[0],
                                     ds_.waves.slopeUpperEnd[1]};
    ++repaintHeld_;
    for (int i = 0; i < 4; ++i)
        fillBox(edit("txt_KT3", i), u(platform::formatPattern(v[static_cast<std::size_t>(i)], "0.000")));
    --repaintHeld_;
    if (repaintHeld_ == 0 && repaintWanted_) {
        repaintWanted_ = false;
        repaint();
    }
}

void CheckPointsPage::slopeFieldChanged(int field) {
    // Fields 0 and 1 belong to the lower end, 2 and 3 to the upper; the remainder picks X or Y.
    // Field 3 is thus the upper end's Y.
    auto& point = field < 2 ? ds_.waves.slopeLowerEnd : ds_.waves.slopeUpperEnd;
    point[static_cast<std::size_t>(field % 2)] = controlNumber(text(edit("txt_KT3", field)));
    repaint();
}

// ---------------------------------------------------------------------------------------
// Sub-tab 1: the provisional back-fill

void CheckPointsPage::setBackFillNumber(int number) {
    const QString t = u(platform::formatPattern(number, "###0"));
    // The same number needs no new fill. With a single check point, stepping comes back to it and
    // ends here.
    if (form_.label("lbl_KT2")->text() == t) return;
    form_.label("lbl_KT2")->setText(t);
    fillBackFill();
}

// Shows the back-fill of the check point named in lbl_KT2. Values and lists are set first and the
// layout last, because layoutBackFill takes the method from the list. With the number 0 it leaves
// everything as it stands.
void CheckPointsPage::fillBackFill() {
    const int at = shownNumber("lbl_KT2") - 1;
    if (at < 0) return;
    ds_.working.SelectedCheckPoint = static_cast<int16_t>(at);
    for (const char* n : {"cbo_KT2_0", "cmd_KT2_0", "cmd_KT2_1"}) form_.widget(n)->setEnabled(true);
    // A copy, for the same reason as in fillFields: the boxes write to the record while it is
    // being shown.
    const CheckPointRecord r = ds_.checkPoints.records[static_cast<std::size_t>(at)];
    const int method = r.provisionalBackfillMethod;
    // A method or switch that no item stands for shows no item and is kept.
    form_.combo("cbo_KT2_0")->setCurrentIndex(method >= 1 && method <= 5 ? method - 1 : -1);
    // All ten values are filled, also those of hidden fields, so that no box keeps the value of
    // the check point shown before.
    for (int k = 0; k < kBackFillFields; ++k)
        fillBox(edit("txt_KT2", k), u(platform::formatPattern(backFillValue(r, k), "##0.000")));
    form_.combo("cbo_KT2_1")->setCurrentIndex(r.rubbleOrBlock == 0 || r.rubbleOrBlock == 1 ? r.rubbleOrBlock : -1);
    form_.label("lbl_kno_1")->setText(u(checkPointPositionText(at + 1, ds_.checkPoints.CheckPointCount)));
    layoutBackFill();
}

void CheckPointsPage::layoutBackFill() {
    const int at = shownNumber("lbl_KT2") - 1;
    if (at < 0) return;
    ds_.working.SelectedCheckPoint = static_cast<int16_t>(at);
    CheckPointRecord& r = ds_.checkPoints.records[static_cast<std::size_t>(at)];
    const int item = form_.combo("cbo_KT2_0")->currentIndex();
    // With no item chosen the stored method stays, and the layout follows that number instead.
    if (item >= 0) r.provisionalBackfillMethod = static_cast<int16_t>(item + 1);
    const BackFillLayout l = backFillLayout(r.provisionalBackfillMethod, ds_.conditions.backFillWaterSplitH19);
    int hiddenRow = 9;
    for (int k = 0; k < kBackFillFields; ++k) {
        QLineEdit* e = edit("txt_KT2", k);
        QLabel* caption = form_.label(nameOf("lbl_KT", 10 + k));
        const int row = l.row[static_cast<std::size_t>(k)];
        // Hidden fields are parked below one another from 2220 in steps of 300, at most four steps
        // down, so at 3420 at the lowest. Under method 4, fields 6 to 9 go to 2220, 2520, 2820 and
        // 3120. hiddenRow only advances for a hidden field.
        const int top = row > 0 ? backFillRowTop(row) : 2220 + 300 * std::min(hiddenRow++ - 9, 4);
        e->move(form::pxRect(kFieldLeft, top, 0, 0).topLeft());
        caption->move(form::pxRect(kCaptionLeft, top + 60, 0, 0).topLeft());
        caption->setText(u(l.caption[static_cast<std::size_t>(k)]));
        e->setVisible(row > 0);
        // Under method 5 the box of field 5 is hidden, but its caption stays to name the
        // rubble-or-blocks list.
        caption->setVisible(row > 0 || (k == 5 && l.rubbleList));
    }
    // lbl_KT_15 is the caption of field 5. It is set level with the list in row 6, at 720 + 5 *
    // 300 = 2220, plus the 60 by which captions sit lower than boxes.
    if (l.rubbleList)
        form_.label("lbl_KT_15")
            ->move(form::pxRect(kCaptionLeft, backFillRowTop(kBackFillRubbleRow) + 60, 0, 0).topLeft());
    // Where the layout does not allow editing, the unit weight is still shown but cannot be typed
    // over.
    edit("txt_KT2", 3)->setReadOnly(!l.field3Editable);
    form_.combo("cbo_KT2_1")->setVisible(l.rubbleList);
    // The note's two lines are too long for the page at our fonts: its text runs on in two
    // wrapped lines below the last row instead, every character kept.
    form_.label("lbl_KT_24")->setText(u(l.note).remove(QLatin1Char('\n')));
    form_.label("lbl_KT_24")->setVisible(!l.note.empty());
    // Taken out of the layout so that the drawing function holds its own number and does not
    // depend on `l`, which ends with this call.
    const int sketch = l.sketch;
    sketch_->setPixmap(PictureSource::attach(sketch_, kBackFillSketchWidth, kBackFillSketchHeight, [sketch](Canvas& c) {
                           drawBackFillSketch(c, sketch);
                       })->pixmap(Qt::white));
}

void CheckPointsPage::backFillFieldChanged(int field) {
    const int at = shownNumber("lbl_KT2") - 1;
    if (at < 0) return;
    ds_.working.SelectedCheckPoint = static_cast<int16_t>(at);
    // Goes through the reference from backFillValue, so the mapping of boxes to members is kept in
    // one place for reading and writing.
    backFillValue(ds_.checkPoints.records[static_cast<std::size_t>(at)], field) =
        controlNumber(text(edit("txt_KT2", field)));
}

void CheckPointsPage::stepBackFill(int direction) {
    const int count = ds_.checkPoints.CheckPointCount;
    if (count <= 0) return;
    // Starts from the selection and wraps at both ends like the stepping on the first sub-tab.
    // From the last of three, "＞" gives 3, which becomes 0.
    int index = ds_.working.SelectedCheckPoint + (direction == 1 ? 1 : -1);
    if (index < 0) index = count - 1;
    if (index > count - 1) index = 0;
    ds_.working.SelectedCheckPoint = static_cast<int16_t>(index);
    setBackFillNumber(index + 1);
    ktMode_ = 0;
    repaint();
}

// ---------------------------------------------------------------------------------------
// Focus: hints, and the rewrite of a box's number when it is left

bool CheckPointsPage::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Other events go straight on. The handled ones are passed on at the end as well, so the
    // widgets still get them.
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::MouseMove)
        return QObject::eventFilter(watched, event);
    // A widget being destroyed is no line edit or option any more: nothing is done for it.
    auto* box = qobject_cast<QLineEdit*>(watched);
    auto indexIn = [&](const char* array, int count) {
        // `box` is null when the watched object is no line edit, and the search then ends with -1.
        for (int i = 0; i < count; ++i)
            if (box && box == edit(array, i)) return i;
        return -1;
    };
    QComboBox* mu = form_.combo("cmb_KT1");
    if (type == QEvent::FocusIn) {
        // An option takes the focus from another control, not back from a menu or window.
        auto* o = qobject_cast<QRadioButton*>(watched);
        if (o && !focusMovedAway(static_cast<QFocusEvent*>(event))) return QObject::eventFilter(watched, event);
        if (o) {
            for (int i = 0; i < kCheckPointOptionCount; ++i)
                if (o == form_.option(nameOf("opt_KT1", i))) editing_.chooseEditOption(i);
        } else if (watched == mu || (box && box == muEdit_)) {
            setPrompt(kFrictionHint);
        } else if (const int k = indexIn("txt_KT2", kBackFillFields); k >= 0) {
            // The list's index plus 1 is the method. With no item chosen this gives 0, which is
            // outside the methods.
            setPrompt(backFillHint(form_.combo("cbo_KT2_0")->currentIndex() + 1, k));
        }
    } else if (type == QEvent::FocusOut) {
        // The boxes show their format again as their number rule lets them go.
    } else if (watched == form_.frame("Fra_TblKnt")) {
        // Only a mouse move gets this far, since the two focus events are dealt with above.
        setPrompt(kTensionHint);
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Installation

void installCheckPointsPage(MainWindow& window, ShellNotifier& notifier) {
    CheckPointsPage::Parts parts;
    parts.tabs = window.page(kPageCheckPoints);
    for (int i = 0; i < 3; ++i) parts.frames[static_cast<std::size_t>(i)] = window.subTabFrame(kPageCheckPoints, i);
    parts.hint = window.findChild<QLabel*>("stv_gm_panel1");
    parts.popup = window.menu("PopKnt");
    // Becomes null when the window is destroyed, so the function below can be called later without
    // touching a dead window.
    QPointer<MainWindow> w = &window;
    parts.h30Chosen = [w] {
        auto* o = w ? w->findChild<QRadioButton*>("Opt_AGm_2") : nullptr;
        // A missing window or button counts as not chosen, which leaves the back-fill sub-tab
        // open.
        return o && o->isChecked();
    };
    // The page is a child of the tab widget, which deletes it. The weak pointer only observes it,
    // and the services below test it, so a call that comes after the page has gone does nothing.
    QPointer<CheckPointsPage> page =
        new CheckPointsPage(parts, design::data(), notifier, window.ktMode, window.edMode, window.snMode);
    PageServices& ps = pageServices();
    ps.fillCheckPointsPage = [page] {
        if (page) page->fill();
    };
    ps.storeCheckPointsPage = [page] {
        if (page) page->store();
    };
    ps.switchCheckPointsSubTab = [page](int tab) {
        if (page) page->switchSubTab(tab);
    };
    ps.editCheckPointsByMouse = [page](int button, double x, double y) {
        if (page) page->mouseDown(button, x, y);
    };
    ps.enableCheckPointAnchorTension = [page](bool on) {
        if (page) page->enableAnchorTension(on);
    };
}

}  // namespace design
