// The wave-force trial page: its form, fill, store and handlers, and its installation into
// the main window.
#include "design/pages/wave_force_trial_page.h"

#include "design/model/number_rule.h"
#include "design/pages/page_hooks.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/number_boxes.h"
#include "platform/numtext.h"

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

// The result must equal a name in the table of buildForm, such as Txt_HtTrl_5 for prefix Txt_HtTrl
// and index 5, because the controls are looked up by that text.
std::string name(const char* prefix, int index) { return controlName(prefix, index).toStdString(); }

// The derived labels: L0, H0'/L0, then h, h/H0' and h/L0 at the start and at the end.
constexpr int kDerivedLabels[8] = {31, 32, 41, 42, 33, 36, 34, 37};

}  // namespace

// Builds the controls first, then the option groups, list items and number rules that look them up
// by name. No data is read here; the controls get their values in fill. The page is a child of the
// frame, so it is destroyed with it, and it keeps a reference to the data set, which must outlive
// it.
WaveForceTrialPage::WaveForceTrialPage(QFrame* frame, DataSet& ds) : QObject(frame), ds_(ds) {
    // Labels already standing directly on the frame are removed before the form is built; run
    // later, this would also delete new labels placed there. Deleting inside the loop works
    // because findChildren returns its own list of pointers.
    for (QLabel* l : frame->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) delete l;
    // The size is in the same units as the table of buildForm. The right column ends at 5580 +
    // 5700 = 11280 and the button row at 5820 + 420 = 6240, so both fit with a small margin.
    frame->resize(px(11340), px(6300));
    buildForm(frame);
    // fill and fields use the group's ids directly as option codes 0 and 1, so the order of the
    // buttons in each list matters.
    hb_ = form::optionGroup(this, {form_.option("Opt_HtTrl_0"), form_.option("Opt_HtTrl_1")});
    steepness_ = form::optionGroup(this, {form_.option("Opt_HtTrl_2"), form_.option("Opt_HtTrl_3")});
    shoaling_ = form::optionGroup(this, {form_.option("Opt_HtTrl_4"), form_.option("Opt_HtTrl_5")});
    // idClicked comes from a click by the user and not from setChecked, which is why fill has to
    // call applyEnabling itself.
    for (QButtonGroup* g : {hb_, steepness_, shoaling_})
        connect(g, &QButtonGroup::idClicked, this, [this] { applyEnabling(); });
    // Both slope lists get the same items but are stored differently: list 0 by its index, list 3
    // by its text. Items of list 0 must therefore keep the order of the slope table behind the
    // store.
    for (int k : {0, 3}) {
        QComboBox* c = form_.combo(name("Cbo_HtTrl", k));
        for (const char* item : kSlopeItems) c->addItem(u(item));
    }
    // This has to come before the number rule and bounds below, since a combo box has a line edit
    // only while it is editable.
    form_.combo("Cbo_HtTrl_3")->setEditable(true);
    for (const char* item : kWavelengthItems) form_.combo("Cbo_HtTrl_1")->addItem(u(item));
    for (const char* item : kLambdaItems) form_.combo("Cbo_HtTrl_2")->addItem(u(item));
    // Like idClicked, activated is sent for a choice by the user and not for setCurrentIndex. The
    // two slope lists are connected as well, though applyEnabling does not look at them.
    for (int k = 0; k < 4; ++k)
        connect(form_.combo(name("Cbo_HtTrl", k)), &QComboBox::activated, this, [this] { applyEnabling(); });
    // Leaving a box shows its number in the box's format, then the derived values (the page's
    // filter, installed before the number rule, sees the focus loss after it).
    for (int i = 0; i < kWaveForceBoxes; ++i) {
        QLineEdit* e = form_.edit(name("Txt_HtTrl", i));
        // Qt calls the event filter installed last first. Installed after the number rule, this
        // one would compute the derived values from a text not yet brought into its format.
        e->installEventFilter(this);
        // The index is captured by value because the rule runs long after the loop has ended. It
        // selects the format: "2.6" becomes "3" in box 15 but "2.600" in box 0.
        numberRule(e, [i](const QString& t) { return u(waveForceBoxText(i, t.toStdString())); });
        // A count of decimals takes only a whole number that its 16-bit field holds.
        if (i >= kFirstDigitBox && i <= kLastDigitBox) numberBounds(e, kInt16Lowest, kInt16Highest);
    }
    // The hb slope is stored as a whole number and shown back so, as a count of decimals is.
    QComboBox* slope = form_.combo("Cbo_HtTrl_3");
    // The box index passed here merely selects the whole-number format; the slope list has no box
    // index of its own. A slope typed as "12.4" is shown as "12", which is also what the store
    // makes of it.
    numberRule(slope, [](const QString& t) { return u(waveForceBoxText(kFirstDigitBox, t.toStdString())); });
    // These are the limits of the 16-bit field, the same as for the decimal counts, so the slope
    // shown and the slope stored do not part through clamping.
    numberBounds(slope->lineEdit(), kInt16Lowest, kInt16Highest);
}

// Creates the controls from one table; the constructor, fill, fields and the handlers then find
// them by the names given there. The number at the end of a Txt_HtTrl name is the box index of the
// storing rules, so renumbering a box would bind it to another value.
void WaveForceTrialPage::buildForm(QFrame* frame) {
    // A row holds name, kind, caption, left, top, width and height, and then the frame it sits in,
    // whose corner its position counts from. Rows without a frame stand on the page itself. Each
    // frame is listed before the rows that name it; keep that order when adding controls. Labels
    // with an empty caption receive the derived values, and their numbers have to agree with
    // kDerivedLabels.
    form_.add(frame,
              {
                  {"Fra_HtTrl_0", Kind::Frame, "検討潮位", 60, 60, 5400, 1500},
                  {"Lbl_HtTrl_0", Kind::Label, "開始潮位(高い方)", 120, 300, 3400, 225, "Fra_HtTrl_0"},
                  {"Txt_HtTrl_0", Kind::LineEdit, "", 3600, 270, 1200, 300, "Fra_HtTrl_0"},
                  {"Lbl_HtTrl_1", Kind::Label, "終了潮位(低い方)", 120, 600, 3400, 225, "Fra_HtTrl_0"},
                  {"Txt_HtTrl_1", Kind::LineEdit, "", 3600, 570, 1200, 300, "Fra_HtTrl_0"},
                  {"Lbl_HtTrl_2", Kind::Label, "潮位計算ピッチ", 120, 900, 3400, 225, "Fra_HtTrl_0"},
                  {"Txt_HtTrl_2", Kind::LineEdit, "", 3600, 870, 1200, 300, "Fra_HtTrl_0"},
                  {"Lbl_HtTrl_3", Kind::Label, "5波高沖区間水深計算ピッチ", 120, 1200, 3400, 225, "Fra_HtTrl_0"},
                  {"Txt_HtTrl_3", Kind::LineEdit, "", 3600, 1170, 1200, 300, "Fra_HtTrl_0"},
                  {"Fra_HtTrl_1", Kind::Frame, "沖波諸元", 60, 1620, 5400, 2460},
                  {"Lbl_HtTrl_4", Kind::Label, "換算沖波波高 H0'", 120, 300, 3400, 225, "Fra_HtTrl_1"},
                  {"Txt_HtTrl_4", Kind::LineEdit, "", 3600, 270, 1200, 300, "Fra_HtTrl_1"},
                  {"Lbl_HtTrl_5", Kind::Label, "沖波周期 T0", 120, 600, 3400, 225, "Fra_HtTrl_1"},
                  {"Txt_HtTrl_5", Kind::LineEdit, "", 3600, 570, 1200, 300, "Fra_HtTrl_1"},
                  {"Lbl_HtTrl_24", Kind::Label, "海底勾配θ (算定図)", 120, 900, 3400, 225, "Fra_HtTrl_1"},
                  {"Cbo_HtTrl_0", Kind::ComboBox, "", 3600, 870, 1200, 300, "Fra_HtTrl_1"},
                  {"Lbl_HtTrl_25", Kind::Label, "海底勾配θ (hb計算)", 120, 1200, 3400, 225, "Fra_HtTrl_1"},
                  {"Cbo_HtTrl_3", Kind::ComboBox, "", 3600, 1170, 1200, 300, "Fra_HtTrl_1"},
                  {"Fra_HtTrl_4", Kind::Frame, "水深hb(5波高沖)位置の標高", 60, 1500, 5280, 900, "Fra_HtTrl_1"},
                  {"Opt_HtTrl_0", Kind::Option, "計算値使用（海底勾配θから計算）", 120, 270, 4800, 240, "Fra_HtTrl_4"},
                  {"Opt_HtTrl_1", Kind::Option, "入力値使用", 120, 570, 1800, 240, "Fra_HtTrl_4"},
                  {"Txt_HtTrl_23", Kind::LineEdit, "", 3540, 540, 1200, 300, "Fra_HtTrl_4"},
                  {"Fra_HtTrl_5", Kind::Frame, "沖波諸元", 60, 4140, 5400, 1380},
                  {"Lbl_HtTrl_26", Kind::Label, "L0", 120, 300, 700, 225, "Fra_HtTrl_5"},
                  {"Lbl_HtTrl_31", Kind::Label, "", 900, 300, 1000, 225, "Fra_HtTrl_5"},
                  {"Lbl_HtTrl_27", Kind::Label, "H0'/L0", 2400, 300, 800, 225, "Fra_HtTrl_5"},
                  {"Lbl_HtTrl_32", Kind::Label, "", 3300, 300, 1000, 225, "Fra_HtTrl_5"},
                  {"Lbl_HtTrl_28", Kind::Label, "h", 120, 570, 700, 225, "Fra_HtTrl_5"},
                  {"Lbl_HtTrl_41", Kind::Label, "", 900, 570, 1000, 225, "Fra_HtTrl_5"},
                  {"Lbl_HtTrl_38", Kind::Label, "～", 2000, 570, 300, 225, "Fra_HtTrl_5"},
                  {"Lbl_HtTrl_42", Kind::Label, "", 2400, 570, 1000, 225, "Fra_HtTrl_5"},
                  {"Lbl_HtTrl_29", Kind::Label, "h/H0'", 120, 840, 700, 225, "Fra_HtTrl_5"},
                  {"Lbl_HtTrl_33", Kind::Label, "", 900, 840, 1000, 225, "Fra_HtTrl_5"},
                  {"Lbl_HtTrl_39", Kind::Label, "～", 2000, 840, 300, 225, "Fra_HtTrl_5"},
                  {"Lbl_HtTrl_36", Kind::Label, "", 2400, 840, 1000, 225, "Fra_HtTrl_5"},
                  {"Lbl_HtTrl_30", Kind::Label, "h/L0", 120, 1110, 700, 225, "Fra_HtTrl_5"},
                  {"Lbl_HtTrl_34", Kind::Label, "", 900, 1110, 1000, 225, "Fra_HtTrl_5"},
                  {"Lbl_HtTrl_40", Kind::Label, "～", 2000, 1110, 300, 225, "Fra_HtTrl_5"},
                  {"Lbl_HtTrl_37", Kind::Label, "", 2400, 1110, 1000, 225, "Fra_HtTrl_5"},
                  {"Fra_HtTrl_2", Kind::Frame, "波力諸元", 5580, 60, 5700, 3700},
                  {"Lbl_HtTrl_6", Kind::Label, "堤前の標高(水深h位置)", 120, 300, 3400, 225, "Fra_HtTrl_2"},
                  {"Txt_HtTrl_6", Kind::LineEdit, "", 3600, 270, 1200, 300, "Fra_HtTrl_2"},
                  {"Lbl_HtTrl_7", Kind::Label, "壁体底面の標高(水深h'位置)", 120, 610, 3400, 225, "Fra_HtTrl_2"},
                  {"Txt_HtTrl_7", Kind::LineEdit, "", 3600, 580, 1200, 300, "Fra_HtTrl_2"},
                  {"Lbl_HtTrl_8", Kind::Label, "根固天端の標高(水深d 位置)", 120, 920, 3400, 225, "Fra_HtTrl_2"},
                  {"Txt_HtTrl_8", Kind::LineEdit, "", 3600, 890, 1200, 300, "Fra_HtTrl_2"},
                  {"Lbl_HtTrl_9", Kind::Label, "入射角β(度)", 120, 1230, 3400, 225, "Fra_HtTrl_2"},
                  {"Txt_HtTrl_9", Kind::LineEdit, "", 3600, 1200, 1200, 300, "Fra_HtTrl_2"},
                  {"Lbl_HtTrl_44", Kind::Label, "波長計算SW", 120, 1540, 3400, 225, "Fra_HtTrl_2"},
                  {"Cbo_HtTrl_1", Kind::ComboBox, "", 3600, 1510, 1980, 300, "Fra_HtTrl_2"},
                  {"Lbl_HtTrl_10", Kind::Label, "周期T", 120, 1850, 3400, 225, "Fra_HtTrl_2"},
                  {"Txt_HtTrl_10", Kind::LineEdit, "", 3600, 1820, 1200, 300, "Fra_HtTrl_2"},
                  {"Lbl_HtTrl_11", Kind::Label, "波長L", 120, 2160, 3400, 225, "Fra_HtTrl_2"},
                  {"Txt_HtTrl_11", Kind::LineEdit, "", 3600, 2130, 1200, 300, "Fra_HtTrl_2"},
                  {"Lbl_HtTrl_45", Kind::Label, "補正係数λSW", 120, 2470, 3400, 225, "Fra_HtTrl_2"},
                  {"Cbo_HtTrl_2", Kind::ComboBox, "", 3600, 2440, 1980, 300, "Fra_HtTrl_2"},
                  {"Lbl_HtTrl_12", Kind::Label, "補正係数λ1", 120, 2780, 3400, 225, "Fra_HtTrl_2"},
                  {"Txt_HtTrl_12", Kind::LineEdit, "", 3600, 2750, 1200, 300, "Fra_HtTrl_2"},
                  {"Lbl_HtTrl_13", Kind::Label, "補正係数λ2", 120, 3090, 3400, 225, "Fra_HtTrl_2"},
                  {"Txt_HtTrl_13", Kind::LineEdit, "", 3600, 3060, 1200, 300, "Fra_HtTrl_2"},
                  {"Lbl_HtTrl_14", Kind::Label, "補正係数λ3", 120, 3400, 3400, 225, "Fra_HtTrl_2"},
                  {"Txt_HtTrl_14", Kind::LineEdit, "", 3600, 3370, 1200, 300, "Fra_HtTrl_2"},
                  {"Fra_HtTrl_3", Kind::Frame, "丸め桁数", 5580, 3820, 5700, 900},
                  {"Lbl_HtTrl_15", Kind::Label, "h", 120, 300, 450, 225, "Fra_HtTrl_3"},
                  {"Txt_HtTrl_15", Kind::LineEdit, "", 600, 270, 500, 300, "Fra_HtTrl_3"},
                  {"Lbl_HtTrl_16", Kind::Label, "L0", 1300, 300, 450, 225, "Fra_HtTrl_3"},
                  {"Txt_HtTrl_16", Kind::LineEdit, "", 1800, 270, 500, 300, "Fra_HtTrl_3"},
                  {"Lbl_HtTrl_17", Kind::Label, "H0'/L0", 2500, 300, 650, 225, "Fra_HtTrl_3"},
                  {"Txt_HtTrl_17", Kind::LineEdit, "", 3200, 270, 500, 300, "Fra_HtTrl_3"},
                  {"Lbl_HtTrl_18", Kind::Label, "h/H0'", 3900, 300, 650, 225, "Fra_HtTrl_3"},
                  {"Txt_HtTrl_18", Kind::LineEdit, "", 4600, 270, 500, 300, "Fra_HtTrl_3"},
                  {"Lbl_HtTrl_19", Kind::Label, "h/L0", 120, 600, 450, 225, "Fra_HtTrl_3"},
                  {"Txt_HtTrl_19", Kind::LineEdit, "", 600, 570, 500, 300, "Fra_HtTrl_3"},
                  {"Lbl_HtTrl_20", Kind::Label, "Ks", 1300, 600, 450, 225, "Fra_HtTrl_3"},
                  {"Txt_HtTrl_20", Kind::LineEdit, "", 1800, 570, 500, 300, "Fra_HtTrl_3"},
                  {"Lbl_HtTrl_43", Kind::Label, "H1/3/H0'", 2350, 600, 840, 225, "Fra_HtTrl_3"},
                  {"Lbl_HtTrl_21", Kind::Label, "H1/3", 3200, 600, 500, 225, "Fra_HtTrl_3"},
                  {"Txt_HtTrl_21", Kind::LineEdit, "", 3700, 570, 500, 300, "Fra_HtTrl_3"},
                  {"Lbl_HtTrl_22", Kind::Label, "λ0", 4400, 600, 300, 225, "Fra_HtTrl_3"},
                  {"Txt_HtTrl_22", Kind::LineEdit, "", 4800, 570, 500, 300, "Fra_HtTrl_3"},
                  {"Fra_HtTrl_6", Kind::Frame, "波形勾配(H0'/L0)の取扱い", 5580, 4780, 2800, 960},
                  {"Opt_HtTrl_2", Kind::Option, "変更しない(計算値のまま)", 120, 300, 2600, 240, "Fra_HtTrl_6"},
                  {"Opt_HtTrl_3", Kind::Option, "0.005、または、0.05 に変更", 120, 600, 2600, 240, "Fra_HtTrl_6"},
                  {"Fra_HtTrl_7", Kind::Frame, "H0'/L0＞0.04、h/L0＜0.09での", 8440, 4780, 2840, 960},
                  {"Lbl_HtTrl_46", Kind::Label, "浅水係数の算定", 120, 240, 2600, 225, "Fra_HtTrl_7"},
                  {"Opt_HtTrl_4", Kind::Option, "浅水係数の算定図より", 120, 470, 2600, 240, "Fra_HtTrl_7"},
                  {"Opt_HtTrl_5", Kind::Option, "微小振幅波理論より", 120, 710, 2600, 240, "Fra_HtTrl_7"},
                  {"Cmd_HtTrlCal", Kind::Button, "潮位トライアル計算", 60, 5820, 1800, 420},
                  {"Cmd_HtTrlDisp_0", Kind::Button, "結果表示（設計波）", 1920, 5820, 2280, 420},
                  {"Cmd_HtTrlDisp_1", Kind::Button, "結果表示（設計波-砕波詳細）", 4260, 5820, 2280, 420},
                  {"Cmd_HtTrlDisp_2", Kind::Button, "結果表示（安定照査-波の山）", 6600, 5820, 2280, 420},
                  {"Cmd_HtTrlDisp_3", Kind::Button, "結果表示（安定照査-波の谷）", 8940, 5820, 2280, 420},
              });
}

// ---------------------------------------------------------------------------------------
// Fill and store

void WaveForceTrialPage::fill() {
    // Codes outside their lists have already been turned into the first item or option here, so
    // the indices below can be used without a check.
    const WaveForceTrialFields f = waveForceTrialFieldsOf(ds_);
    for (int i = 0; i < kWaveForceBoxes; ++i) form_.edit(name("Txt_HtTrl", i))->setText(u(f.boxes[i]));
    form_.combo("Cbo_HtTrl_0")->setCurrentIndex(f.chartSlopeItem);
    // Sets the text and not an index, so a stored slope that is not in the list, such as 25, is
    // shown unchanged.
    form_.combo("Cbo_HtTrl_3")->setEditText(u(f.hbSlopeText));
    form_.combo("Cbo_HtTrl_1")->setCurrentIndex(f.wavelengthItem);
    form_.combo("Cbo_HtTrl_2")->setCurrentIndex(f.lambdaItem);
    // button() returns null for an unknown id. The option codes from waveForceTrialFieldsOf are 0
    // or 1, which are the ids the groups have to provide.
    hb_->button(f.hbOption)->setChecked(true);
    steepness_->button(f.steepnessOption)->setChecked(true);
    shoaling_->button(f.shoalingOption)->setChecked(true);
    // The calls above change lists and options from code, which sends neither activated nor
    // idClicked, so the enabled state must be brought up to date here.
    applyEnabling();
}

// Collects the controls as they stand, with the texts still unparsed. A list or group without a
// selection yields -1, which storeWaveForceTrialFields treats case by case: the wavelength and
// lambda codes are kept, the chart slope becomes 100 and an option becomes 1.
WaveForceTrialFields WaveForceTrialPage::fields() const {
    WaveForceTrialFields f;
    for (int i = 0; i < kWaveForceBoxes; ++i) f.boxes[i] = form_.edit(name("Txt_HtTrl", i))->text().toStdString();
    f.chartSlopeItem = form_.combo("Cbo_HtTrl_0")->currentIndex();
    // For an editable list currentText is the text in its edit field, so a slope typed by hand is
    // read too.
    f.hbSlopeText = form_.combo("Cbo_HtTrl_3")->currentText().toStdString();
    f.wavelengthItem = form_.combo("Cbo_HtTrl_1")->currentIndex();
    f.lambdaItem = form_.combo("Cbo_HtTrl_2")->currentIndex();
    f.hbOption = hb_->checkedId();
    f.steepnessOption = steepness_->checkedId();
    f.shoalingOption = shoaling_->checkedId();
    return f;
}

void WaveForceTrialPage::store() {
    // A box still being typed in is left first (a trial started from the menus).
    for (int i = 0; i < kWaveForceBoxes; ++i) settleNumberBox(form_.edit(name("Txt_HtTrl", i)));
    // The slope list is not among the numbered boxes, so its edit field is settled separately.
    settleNumberBox(form_.combo("Cbo_HtTrl_3")->lineEdit());
    // Boxes that are greyed out are stored as well, so a value entered for the other mode is not
    // lost when the user switches.
    storeWaveForceTrialFields(fields(), ds_);
}

// ---------------------------------------------------------------------------------------
// Handlers

void WaveForceTrialPage::applyEnabling() {
    // Item 0 computes the length from the period, so the period is open for input and the length
    // is not; with item 1 it is the reverse. Exactly one of the two pairs is enabled at a time.
    const bool fromPeriod = form_.combo("Cbo_HtTrl_1")->currentIndex() == 0;
    for (const char* n : {"Lbl_HtTrl_10", "Txt_HtTrl_10"}) form_.widget(n)->setEnabled(fromPeriod);
    for (const char* n : {"Lbl_HtTrl_11", "Txt_HtTrl_11"}) form_.widget(n)->setEnabled(!fromPeriod);
    // Item 0 means the factors are typed in. With either of the two computed modes the boxes 12 to
    // 14 and their labels, which carry the same numbers, are disabled together.
    const bool lambdaEntered = form_.combo("Cbo_HtTrl_2")->currentIndex() == 0;
    for (int i = 12; i <= 14; ++i) {
        form_.widget(name("Lbl_HtTrl", i))->setEnabled(lambdaEntered);
        form_.widget(name("Txt_HtTrl", i))->setEnabled(lambdaEntered);
    }
    // The level can be edited only while the second option, the entered value, is checked; with
    // the first option hb is computed from the slope.
    form_.widget("Txt_HtTrl_23")->setEnabled(form_.option("Opt_HtTrl_1")->isChecked());
}

// Watches the numbered boxes without consuming anything: the base class returns false, so the
// focus loss still reaches the line edit and its own handling goes on as usual.
bool WaveForceTrialPage::eventFilter(QObject* watched, QEvent* event) {
    // The derived values are recomputed when a box loses the focus and not at each keystroke, so
    // half-typed numbers do not make them flicker. The hb slope list has no filter of this page,
    // and none of the derived values depends on it.
    if (event->type() == QEvent::FocusOut)
        if (qobject_cast<QLineEdit*>(watched)) refreshOffshoreWaveValues();
    return QObject::eventFilter(watched, event);
}

// Works from the texts in the boxes and not from the stored settings, so the labels follow edits
// that have not been stored. Only the rounding switches come from the data set; nothing is written
// back to it.
void WaveForceTrialPage::refreshOffshoreWaveValues() {
    std::array<std::string, kWaveForceBoxes> boxes;
    for (int i = 0; i < kWaveForceBoxes; ++i) boxes[i] = form_.edit(name("Txt_HtTrl", i))->text().toStdString();
    const OffshoreWaveValues v = offshoreWaveValues(boxes, ds_.report.RoundingSwitches);
    // The order has to match kDerivedLabels, since the two arrays are walked with one index. For k
    // = 4 the start value of h/H0' goes to label 33, and for k = 5 the end value goes to label 36.
    const std::string* shown[8] = {&v.wavelength,       &v.steepness,      &v.depthStart,       &v.depthEnd,
                                   &v.depthHeightStart, &v.depthHeightEnd, &v.depthLengthStart, &v.depthLengthEnd};
    for (int k = 0; k < 8; ++k) form_.label(name("Lbl_HtTrl", kDerivedLabels[k]))->setText(u(*shown[k]));
}

// ---------------------------------------------------------------------------------------
// Installation

void installWaveForceTrialPage(MainWindow& window, ShellNotifier& notifier) {
    // The page belongs to the frame, so no delete is needed here. The QPointer becomes null once
    // the frame has taken the page down with it.
    QPointer<WaveForceTrialPage> page =
        new WaveForceTrialPage(window.subTabFrame(kPageWaveForceTrial, 0), design::data());
    // Connects the page to the service entries for fill and store, through which the rest of the
    // program reaches it without knowing the class.
    installFillAndStore(page, pageServices().fillWaveForceTrialPage, pageServices().storeWaveForceTrialPage);
    // The buttons of the main window's trial commands.
    const QPointer<MainWindow> w(&window);
    const form::Form& c = page->controls();
    // With the page as context object the connection ends when the page is destroyed. The notifier
    // is captured by reference and so must outlive the page. The trial service is looked up at the
    // click, so it may be set after this installation.
    QObject::connect(c.button("Cmd_HtTrlCal"), &QPushButton::clicked, page, [&notifier] {
        runOrNotBuilt(notifier, windowServices().runWaveForceTrial, "潮位トライアル計算");
    });
    // The number in the button name is also the result index handed to the main window: 0 is the
    // design wave, 1 its breaking details, and 2 and 3 are the stability checks for crest and
    // trough. The index is captured by value, so each button keeps its own.
    for (int i = 0; i < 4; ++i)
        QObject::connect(c.button(name("Cmd_HtTrlDisp", i)), &QPushButton::clicked, page, [w, i] {
            // The window is held through a QPointer, so a click that arrives after the window is
            // gone does nothing.
            if (w) w->showWaveForceTrialResult(i);
        });
}

}  // namespace design
