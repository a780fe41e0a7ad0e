/*
 * Lays out a modal calculator with two independent tools and runs them from their buttons. Each
 * button handler reads its boxes as numbers, hands them to the free calculation function of the
 * same name, and writes the returned texts back or shows the error through the notifier. A
 * computed wave length goes only to its own result box; the Goda tool takes L from its own input.
 * The dialog is built anew at each opening, so entries start again from the initial texts set in
 * the constructor.
 */
#include "design/dialogs/wave_calculator_dialog.h"

#include "design/dialogs/wave_calculator.h"
#include "design/model/dataset.h"
#include "design/model/number_rule.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/number_boxes.h"
#include "platform/notifier.h"
#include "platform/numtext.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace design {

using form::u;

WaveCalculatorDialog::WaveCalculatorDialog(QWidget* owner, platform::Notifier& notifier,
                                           const RoundingSwitches& rounding)
    : QDialog(owner), notifier_(notifier), rounding_(rounding) {
    setObjectName("FrmCalL");
    setWindowTitle(u("波長の計算"));
    setFixedSize(px(6825), px(8085));

    using form::Kind;
    // A trailing name puts a control inside that frame, with its position counted from the frame.
    // The indices of Text1 do not follow the screen order: 2 is the result L and stands below 3,
    // which is g.
    form::Form f(this, {
                           // The wave-length tool.
                           {"Label1_0", Kind::Label, "周期 Ｔ (s)", 240, 300},
                           {"Text1_0", Kind::LineEdit, "", 1800, 240, 1200, 300},
                           {"Label1_1", Kind::Label, "水深 h (m)", 240, 700},
                           {"Text1_1", Kind::LineEdit, "", 1800, 640, 1200, 300},
                           {"Label1_3", Kind::Label, "g (m/s2)", 240, 1100},
                           {"Text1_3", Kind::LineEdit, "", 1800, 1040, 1200, 300},
                           {"Label1_2", Kind::Label, "波長 Ｌ (m)", 240, 1500},
                           {"Text1_2", Kind::LineEdit, "", 1800, 1440, 1200, 300},
                           {"Command1", Kind::Button, "計  算", 3360, 240, 1320, 420},
                           {"Command2", Kind::Button, "終  了", 5280, 7440, 1320, 420},
                           // The Goda tool.
                           {"Frame1_0", Kind::Frame, "合田式", 120, 2040, 4575, 5115},
                           {"Frame1_1", Kind::Frame, "水の単重", 4800, 2040, 1965, 1140},
                           {"Option1_0", Kind::Option, "ρ0g = 9.81*1.03", 90, 330, 0, 0, "Frame1_1"},
                           {"Option1_1", Kind::Option, "w0 = 10.1", 90, 720, 0, 0, "Frame1_1"},
                           {"Frame1_2", Kind::Frame, "丸め桁数", 4800, 3300, 1965, 1260},
                           {"Label4_0", Kind::Label, "α1～3 , η*", 90, 360, 0, 0, "Frame1_2"},
                           {"Text4_0", Kind::LineEdit, "", 1320, 300, 480, 300, "Frame1_2"},
                           {"Label4_1", Kind::Label, "P1～3 , pu", 90, 780, 0, 0, "Frame1_2"},
                           {"Text4_1", Kind::LineEdit, "", 1320, 720, 480, 300, "Frame1_2"},
                       });
    // The order of both tables is a contract: the inputs must match the field list in
    // calculateGoda, and the results must match the order of GodaResult::shown. Changing one side
    // alone would put values under the wrong captions.
    static const char* const kInputs[10] = {"波高 HD", "波長 L", "水深 h", "水深 h'", "水深 hb",
                                            "水深 d",  "λ1",     "λ2",     "λ3",      "β"};
    static const char* const kResults[8] = {"α1", "α2", "α3", "η*", "p1", "p2", "p3", "pu"};
    QGroupBox* goda = f.frame("Frame1_0");
    // Rows stand 420 apart, with each label 60 lower than its box: row 9 has its label at 4200 and
    // its box at 4140, within the frame's height of 5115.
    for (int i = 0; i < 10; ++i) {
        form::label(goda, form::controlName("Label2", i).toStdString(), kInputs[i], 180, 420 + 420 * i);
        text2_[i] = form::lineEdit(goda, form::controlName("Text2", i).toStdString(), 1260, 360 + 420 * i, 1080, 300);
        text2_[i]->setText("0.000");
        numberRule(text2_[i], numberTextWhenNumber);
    }
    for (int i = 0; i < 8; ++i) {
        form::label(goda, form::controlName("Label3", i).toStdString(), kResults[i], 2640, 420 + 420 * i);
        text3_[i] = form::lineEdit(goda, form::controlName("Text3", i).toStdString(), 3240, 360 + 420 * i, 1080, 300);
        text3_[i]->setText("0.000");
        // A result is shown, never read back: the user may select and copy it, not type over it.
        text3_[i]->setReadOnly(true);
    }
    command3_ = form::commandButton(goda, "Command3", "計 算", 2640, 3780, 1680, 420);

    for (int i = 0; i < 4; ++i) {
        text1_[i] = f.edit(form::controlName("Text1", i).toStdString());
        numberRule(text1_[i], numberTextWhenNumber);
    }
    text1_[3]->setText("9.81");
    for (int i = 0; i < 2; ++i) {
        text4_[i] = f.edit(form::controlName("Text4", i).toStdString());
        // A count of decimals is used as its whole number (a half to the even one): the box
        // shows that number once left, and takes only a count of 0 to 15.
        numberRule(text4_[i], wholeNumberTextWhenNumber);
        numberBounds(text4_[i], 0, kCalculatorDigitsHighest);
        option1_[i] = f.option(form::controlName("Option1", i).toStdString());
    }
    form::optionGroup(this, {option1_[0], option1_[1]});
    // The same counts as the defaults of GodaInput: three decimals for the coefficients, two for
    // the pressures.
    text4_[0]->setText("3");
    text4_[1]->setText("2");
    command1_ = f.button("Command1");
    command2_ = f.button("Command2");
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a number box
    // could press one of them.
    for (QPushButton* b : {command1_, command2_, command3_}) b->setAutoDefault(false);
    connect(command1_, &QPushButton::clicked, this, &WaveCalculatorDialog::calculateWaveLength);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
    connect(command3_, &QPushButton::clicked, this, &WaveCalculatorDialog::calculateGoda);
}

// The result box is written on failure too: the shown text is then "0.000", so an earlier length
// does not stay beside a refused input. The design:: prefix is needed because the member function
// hides the free one of the same name.
void WaveCalculatorDialog::calculateWaveLength() {
    if (!readyToAct(this)) return;
    const WaveLengthResult r =
        design::calculateWaveLength(boxNumber(text1_[0]), boxNumber(text1_[1]), boxNumber(text1_[3]));
    if (!r.error.empty()) notifier_.show("Error", r.error);
    text1_[2]->setText(u(r.shown));
}

void WaveCalculatorDialog::calculateGoda() {
    if (!readyToAct(this)) return;
    GodaInput in;
    // Entry i receives the number of box Text2 i, so this order has to follow the captions in the
    // constructor.
    double* const fields[10] = {&in.waveHeight, &in.waveLength, &in.depthH,    &in.depthHPrime, &in.depthHb,
                                &in.depthD,     &in.lambda[0],  &in.lambda[1], &in.lambda[2],   &in.incidenceAngle};
    for (int i = 0; i < 10; ++i) *fields[i] = boxNumber(text2_[i]);
    // Only the first option is asked; whenever it is not checked, the unit weight is 10.1.
    in.unitWeight = calculatorUnitWeight(option1_[0]->isChecked());
    in.alphaDigits = boxNumber(text4_[0]);
    in.pressureDigits = boxNumber(text4_[1]);
    const GodaResult r = design::calculateGoda(in, rounding_);
    // Unlike the wave-length tool, a refusal returns before the boxes are touched, since the
    // result texts are then empty. The boxes keep what they showed before.
    if (!r.error.empty()) {
        notifier_.show("Error", r.error);
        return;
    }
    for (int i = 0; i < 8; ++i) text3_[i]->setText(u(r.shown[i]));
}

// The hook outlives this call, so it holds the main window through a QPointer and does nothing
// once that window is gone. The notifier is captured by reference and must live as long as the
// hook can be called. The rounding switches are looked up at each opening, not at installation,
// and exec keeps the local dialog alive until the user closes it.
void installWaveCalculator(MainWindow& window, ShellNotifier& notifier) {
    const QPointer<MainWindow> w(&window);
    windowServices().showWaveLength = [w, &notifier] {
        if (!w) return;
        WaveCalculatorDialog dialog(w, notifier, data().report.RoundingSwitches);
        dialog.exec();
    };
}

}  // namespace design
