// FrmCalL offscreen: its boxes after loading, both tools driven through the boxes and
// buttons, the boxes' focus habits, and once in the whole program from the menu.
#include "design/dialogs/wave_calculator_dialog.h"

#include "design/dialogs/dialogs_test_support.h"
#include "design/shell/mainwindow.h"
#include "design/shell/page_test_support.h"
#include "design/shell/startup.h"
#include "design/widgets/refusal_signal.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;

std::string s(const QString& q) { return q.toStdString(); }

// Holds one dialog per test, with the page fixture's parent as its owner and the fixture's
// notifier for its message boxes, so a refusal can be read back from notifier.boxes.shown.
class WaveCalculatorDialogTest : public test::PageTest {
protected:
    // Shows and activates the dialog and lets the events run before handing it out, because the
    // tests that move the focus need an active window. The rounding switches {1, 0} are the same
    // pair that wave_calculator_test.cpp uses, so both files can expect the same figures.
    WaveCalculatorDialog& open() {
        dialog = std::make_unique<WaveCalculatorDialog>(parent.get(), notifier, RoundingSwitches{1, 0});
        dialog->show();
        dialog->activateWindow();
        QApplication::processEvents();
        return *dialog;
    }
    // The dialog goes first: it has parent as its Qt owner and is also held by the unique_ptr, so
    // a parent destroyed earlier would delete it and leave the pointer to delete it again.
    void TearDown() override {
        dialog.reset();
        test::PageTest::TearDown();
    }
    // Types into a box and leaves it (the focus goes to the next box).
    static void type(QLineEdit* box, const char* text, QLineEdit* next) {
        // The box must really have the focus before the text is set, since the handling under test
        // starts when the focus leaves it. The events are run after each move so that it has taken
        // effect before the caller looks.
        box->setFocus();
        QApplication::processEvents();
        box->setText(QString::fromUtf8(text));
        next->setFocus();
        QApplication::processEvents();
    }
    std::unique_ptr<WaveCalculatorDialog> dialog;
};

TEST_F(WaveCalculatorDialogTest, BoxesAfterLoading) {
    WaveCalculatorDialog& d = open();
    EXPECT_EQ(d.objectName(), "FrmCalL");
    EXPECT_EQ(s(d.windowTitle()), "波長の計算");
    // The divisions are exact: 455 by 539 pixels.
    EXPECT_EQ(d.size(), QSize(6825 / 15, 8085 / 15));
    const char* waveTexts[4] = {"", "", "", "9.81"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s(d.waveBox(i)->text()), waveTexts[i]) << i;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s(d.godaBox(i)->text()), "0.000") << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s(d.resultBox(i)->text()), "0.000") << i;
    EXPECT_EQ(s(d.digitsBox(0)->text()), "3");
    EXPECT_EQ(s(d.digitsBox(1)->text()), "2");
    EXPECT_FALSE(d.unitWeightOption(0)->isChecked());
    EXPECT_FALSE(d.unitWeightOption(1)->isChecked());
    EXPECT_EQ(s(d.unitWeightOption(0)->text()), "ρ0g = 9.81*1.03");
    EXPECT_EQ(s(d.waveLengthButton()->text()), "計  算");
    EXPECT_EQ(s(d.godaButton()->text()), "計 算");
    EXPECT_EQ(s(d.closeButton()->text()), "終  了");
}

// Drives the tool by setText and a click alone. The boxes are not left in between, so the button
// has to work from the texts as they stand.
TEST_F(WaveCalculatorDialogTest, WaveLengthTool) {
    WaveCalculatorDialog& d = open();
    struct Case {
        const char *period, *depth, *error, *shown;
    };
    // With period and depth both 0 the depth error is expected, which fixes the order of the two
    // checks. "abc" counts as 0 and so gives the period error.
    const Case cases[] = {
        {"10", "10", nullptr, "92.374"},    {"8", "15", nullptr, "81.790"},    {"10", "0", "水深エラー", "0.000"},
        {"0", "10", "周期エラー", "0.000"}, {"0", "0", "水深エラー", "0.000"}, {"abc", "10", "周期エラー", "0.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.period) + " s, " + c.depth + " m");
        // Emptied for each case, so that a size of 1 and entry 0 speak of this click and not of an
        // earlier refusal.
        notifier.boxes.shown.clear();
        d.waveBox(0)->setText(c.period);
        d.waveBox(1)->setText(c.depth);
        d.waveLengthButton()->click();
        if (c.error) {
            ASSERT_EQ(notifier.boxes.shown.size(), 1u);
            EXPECT_EQ(notifier.boxes.shown[0].caption, "Error");
            EXPECT_EQ(notifier.boxes.shown[0].text, c.error);
            EXPECT_EQ(notifier.boxes.shown[0].icon, platform::Icon::None);
        } else {
            EXPECT_TRUE(notifier.boxes.shown.empty());
        }
        // A refused case must overwrite the earlier result: the third case finds 81.790 in the box
        // and has to leave 0.000.
        EXPECT_EQ(s(d.waveBox(2)->text()), c.shown);
    }
    // g from its box: 0 is refused.
    d.waveBox(0)->setText("10");
    // The depth box still holds 10 from the last case, so g is the one value left to refuse. The
    // list of boxes is not emptied here, which is why the check below takes the last entry.
    d.waveBox(3)->setText("0");
    d.waveLengthButton()->click();
    EXPECT_EQ(notifier.boxes.shown.back().text, "入力値エラー");
    EXPECT_EQ(s(d.waveBox(2)->text()), "0.000");
}

TEST_F(WaveCalculatorDialogTest, GodaTool) {
    WaveCalculatorDialog& d = open();
    // In box order: HD, L, h, h', hb, d, the three λ and β, the same values as example() in
    // wave_calculator_test.cpp.
    const char* inputs[10] = {"6", "92.374", "10", "8", "12", "6", "1", "1", "1", "0"};
    for (int i = 0; i < 10; ++i) d.godaBox(i)->setText(inputs[i]);
    // Neither option on: w0 = 10.1 (the worked values of wave_calculator_test.cpp).
    d.godaButton()->click();
    // In result order: α1, α2, α3, η*, p1, p2, p3, pu. The first four follow the digit box at 3,
    // the pressures the one at 2.
    const char* w10[8] = {"0.879", "0.167", "0.845", "9.000", "63.39", "51.11", "53.56", "45.01"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s(d.resultBox(i)->text()), w10[i]) << i;
    // With the option on, w0 is 9.81 · 1.03 = 10.1043. The first four results do not depend on it
    // and stay; the four pressures rise slightly.
    d.unitWeightOption(0)->click();
    d.godaButton()->click();
    const char* rho[8] = {"0.879", "0.167", "0.845", "9.000", "63.41", "51.12", "53.58", "45.03"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s(d.resultBox(i)->text()), rho[i]) << i;
    EXPECT_TRUE(notifier.boxes.shown.empty());

    // A text that is no number stays as typed when the box is left, counts as 0 and is
    // refused; the results keep their texts.
    type(d.godaBox(0), "abc", d.godaBox(1));
    EXPECT_EQ(s(d.godaBox(0)->text()), "abc");
    d.godaButton()->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].caption, "Error");
    EXPECT_EQ(notifier.boxes.shown[0].text, "入力値エラー");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s(d.resultBox(i)->text()), rho[i]) << i;
}

TEST_F(WaveCalculatorDialogTest, BoxesWhenLeft) {
    WaveCalculatorDialog& d = open();
    type(d.waveBox(0), "10", d.waveBox(1));
    EXPECT_EQ(s(d.waveBox(0)->text()), "10.000");
    EXPECT_EQ(s(d.waveBox(1)->selectedText()), s(d.waveBox(1)->text())) << "the box entered is selected";
    type(d.waveBox(1), "12abc", d.waveBox(0));
    EXPECT_EQ(s(d.waveBox(1)->text()), "12abc") << "not a number as a whole: stays";
    // Blanks around a number do not make it a text: " 45 " is taken as 45 and rewritten with three
    // decimals.
    type(d.godaBox(9), " 45 ", d.godaBox(0));
    EXPECT_EQ(s(d.godaBox(9)->text()), "45.000");
    type(d.digitsBox(0), "2.5", d.digitsBox(1));
    EXPECT_EQ(s(d.digitsBox(0)->text()), "2") << "a digit box shows the whole number it is used as (half to even)";
    // A count beyond 0 to 15, typed, is refused with the signal: the box shows again its count.
    std::vector<QWidget*> heard;
    setRefusalListener([&heard](QWidget* w) { heard.push_back(w); });
    for (const char* typed : {"16", "-1", "15.5", "99"}) {
        d.digitsBox(1)->setFocus();
        QApplication::processEvents();
        d.digitsBox(1)->selectAll();
        // insert() replaces the selection as an edit, whereas setText() would mark the box as
        // unmodified.
        d.digitsBox(1)->insert(typed);
        d.digitsBox(0)->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(s(d.digitsBox(1)->text()), "2") << typed;
    }
    // The listener refers to the local vector heard, so it has to be removed before the test
    // returns.
    setRefusalListener({});
    // One signal for each of the four typed values, each naming the box that refused.
    EXPECT_EQ(heard, std::vector<QWidget*>(4, d.digitsBox(1)));
    // The results are shown, never typed over.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(d.resultBox(i)->isReadOnly()) << i;
}

class WaveCalculatorProgram : public test::ProgramTest {};

TEST_F(WaveCalculatorProgram, FromTheMenuLeavesTheDataSetAsItWas) {
    MainWindow* program = start({installWaveCalculator});
    ASSERT_TRUE(program);
    MainWindow& main = *program;
    openExample(main, "caisson_breakwater");
    // A full copy taken after the example is loaded and before the dialog opens, so the comparison
    // at the end covers whatever the dialog's run might change.
    const auto before = std::make_unique<DataSet>(data());
    bool shown = false;
    // Set up before the menu action is triggered, as it has to act on the dialog while that action
    // runs. The flag proves that it ran; without it the test could pass with no dialog opened.
    test::whenShown<WaveCalculatorDialog>([&](WaveCalculatorDialog& d) {
        shown = true;
        EXPECT_EQ(d.parentWidget(), &main);
        d.waveBox(0)->setText("10");
        d.waveBox(1)->setText("10");
        d.waveLengthButton()->click();
        EXPECT_EQ(s(d.waveBox(2)->text()), "92.374");
        for (int i = 0; i < 10; ++i) d.godaBox(i)->setText("3");
        d.godaButton()->click();
        d.closeButton()->click();
    });
    main.menuAction("mnuCalL")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(data() == *before);
    EXPECT_TRUE(notifier.boxes.shown.empty());
}

}  // namespace
}  // namespace design
