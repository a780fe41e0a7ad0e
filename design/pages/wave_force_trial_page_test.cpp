/*
 * Drives the wave-force trial page through its real widgets and compares enabling, displayed texts
 * and the stored data set. The fixture tests build the page alone on a frame over ds: fill()
 * brings the data to the controls, and edits reach ds only when store() runs. The program tests at
 * the end start a main window with this page's installer alone, open the fishing-port example and
 * follow the trial from the page button to its result files, then check the scroll position at
 * which the page opens.
 */
#include "design/pages/wave_force_trial_page.h"

#include "design/pages/page_input_test_support.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/refusal_signal.h"
#include "design/widgets/screen_fit.h"
#include "platform/files.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace design {
namespace {

namespace fs = std::filesystem;

// Decodes UTF-8 so that the Japanese literals compare with widget texts as QString.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// The page keeps a reference to ds, so a test may change ds after SetUp and call fill() to show
// the change. Controls are looked up in the page's own name table, so a renamed control breaks
// these helpers.
class WaveForceTrialPageTest : public test::PageTest {
protected:
    // The frame is created before show(), because Qt leaves a child hidden when it is added to a
    // window already visible. The window must be showing since later tests give boxes the keyboard
    // focus.
    void SetUp() override {
        PageTest::SetUp();
        frame = new QFrame(parent.get());
        page = new WaveForceTrialPage(frame, ds);
        parent->show();
    }
    QLineEdit* box(int i) const { return page->controls().edit("Txt_HtTrl_" + std::to_string(i)); }
    QComboBox* combo(int i) const { return page->controls().combo("Cbo_HtTrl_" + std::to_string(i)); }
    QWidget* control(const std::string& name) const { return page->controls().widget(name); }
    // The text comes back untrimmed, so padding counts in the comparisons, as in " 0.0".
    QString label(int i) const { return page->controls().label("Lbl_HtTrl_" + std::to_string(i))->text(); }

    QFrame* frame = nullptr;
    WaveForceTrialPage* page = nullptr;
};

TEST_F(WaveForceTrialPageTest, ANewDataSet) {
    page->fill();
    for (int i : {0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 23}) EXPECT_EQ(box(i)->text(), "0.000") << i;
    EXPECT_EQ(box(2)->text(), "0.100");
    EXPECT_EQ(box(3)->text(), "0.100");
    // The λ boxes are locked because Cbo_HtTrl_2 starts on a computed value; its item 0 unlocks
    // them.
    for (int i : {12, 13, 14}) {
        EXPECT_EQ(box(i)->text(), "1.000");
        EXPECT_FALSE(box(i)->isEnabled()) << "computed λ";
    }
    const char* digits[] = {"2", "2", "3", "3", "3", "2", "2", "2"};
    for (int i = 15; i <= 22; ++i) EXPECT_EQ(box(i)->text(), digits[i - 15]) << i;
    EXPECT_EQ(combo(0)->currentText(), "10");
    EXPECT_EQ(combo(3)->currentText(), "10");
    EXPECT_EQ(combo(1)->currentText(), q("Tより計算"));
    EXPECT_EQ(combo(2)->currentText(), q("計算値(通常時)"));
    // The six options form three independent pairs, (0, 1), (2, 3) and (4, 5), so one of each pair
    // is checked: here 0, 3 and 4.
    EXPECT_TRUE(page->controls().option("Opt_HtTrl_0")->isChecked());
    EXPECT_FALSE(box(23)->isEnabled());
    EXPECT_TRUE(page->controls().option("Opt_HtTrl_3")->isChecked());
    EXPECT_EQ(page->controls().option("Opt_HtTrl_3")->text(), q("0.005、または、0.05 に変更"));
    EXPECT_TRUE(page->controls().option("Opt_HtTrl_4")->isChecked());
    EXPECT_TRUE(box(10)->isEnabled());
    EXPECT_FALSE(box(11)->isEnabled());
}

TEST_F(WaveForceTrialPageTest, ListsAndOptionsSwitchTheEnabling) {
    page->fill();
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it by hand after moving the index.
    combo(1)->setCurrentIndex(1);
    Q_EMIT combo(1)->activated(1);
    EXPECT_FALSE(box(10)->isEnabled());
    EXPECT_FALSE(control("Lbl_HtTrl_10")->isEnabled());
    EXPECT_TRUE(box(11)->isEnabled());
    EXPECT_TRUE(control("Lbl_HtTrl_11")->isEnabled());
    combo(2)->setCurrentIndex(0);
    Q_EMIT combo(2)->activated(0);
    for (int i : {12, 13, 14}) {
        EXPECT_TRUE(box(i)->isEnabled());
        EXPECT_TRUE(control("Lbl_HtTrl_" + std::to_string(i))->isEnabled());
    }
    // click() is used because, unlike setChecked(), it also emits clicked, as a user's press does.
    page->controls().option("Opt_HtTrl_1")->click();
    EXPECT_TRUE(box(23)->isEnabled());
    page->controls().option("Opt_HtTrl_2")->click();
    EXPECT_TRUE(box(23)->isEnabled()) << "the other options leave it";
    page->controls().option("Opt_HtTrl_0")->click();
    EXPECT_FALSE(box(23)->isEnabled());
}

TEST_F(WaveForceTrialPageTest, LeavingABoxShowsTheDerivedValues) {
    page->fill();
    // T0 = 12: L0 = 1.56 x 144 = 224.64; H0' = 4.2: 0.018697 -> 0.019; h = 3.10 + 15.40 = 18.50
    // and 15.40; h/H0' 4.405 and 3.667; h/L0 0.082 and 0.069.
    test::typeInto(box(5), "12");
    EXPECT_EQ(box(5)->text(), "12.000");
    EXPECT_EQ(label(31), "224.64");
    // The depths need both a tide level and the ground level, so they are checked only after box 6
    // is left. Box 1 still holds 0.000, which gives the second depth 0 + 15.4 = 15.40.
    test::typeInto(box(4), "4.2");
    test::typeInto(box(0), "3.1");
    test::typeInto(box(6), "-15.4");
    EXPECT_EQ(label(32), "0.019");
    EXPECT_EQ(label(41), "18.50");
    EXPECT_EQ(label(42), "15.40");
    EXPECT_EQ(label(33), "4.405");
    EXPECT_EQ(label(36), "3.667");
    EXPECT_EQ(label(34), "0.082");
    EXPECT_EQ(label(37), "0.069");
    // A decimal count of 1 for L0: 224.64 -> 224.6, shown with one decimal.
    test::typeInto(box(16), "1.4");
    // The count itself is rounded to a whole number first, 1.4 to 1, and the wavelength label
    // follows it at once.
    EXPECT_EQ(box(16)->text(), "1");
    EXPECT_EQ(label(31), "224.6");
    // A text that is no number stays as typed and reads 0.
    test::typeInto(box(5), "abc");
    EXPECT_EQ(box(5)->text(), "abc");
    // With one decimal a zero is "0.0", three characters, and the label pads it to four with a
    // leading space.
    EXPECT_EQ(label(31), " 0.0");
}

// A count of decimals or the hb slope that no 16-bit field holds is refused when the box is
// left, with the signal: the box shows again its count.
TEST_F(WaveForceTrialPageTest, ACountBeyondSixteenBitsIsRefused) {
    page->fill();
    std::vector<QWidget*> heard;
    // The listener captures a local vector by reference and is not tied to the page, so it has to
    // be cleared before the test returns.
    setRefusalListener([&heard](QWidget* w) { heard.push_back(w); });
    QLineEdit* slope = combo(3)->lineEdit();
    for (QLineEdit* e : {box(17), slope})
        for (const char* typed : {"32768", "-32769", "99999", "32767.5", "32767"}) {
            SCOPED_TRACE(typed);
            heard.clear();
            // Read before typing, since this is the text that a refusal has to bring back.
            const QString held = e->text();
            e->setFocus();
            // With everything selected, insert() replaces the old text as typing does;
            // settleNumberBox then settles the box without a focus change.
            e->selectAll();
            e->insert(QString::fromUtf8(typed));
            settleNumberBox(e);
            const bool fits = std::string(typed) == "32767";
            EXPECT_EQ(e->text(), fits ? QString("32767") : held);
            EXPECT_EQ(heard.size(), fits ? 0u : 1u);
        }
    setRefusalListener({});
    page->store();
    // Box 17 is the third count box, so it lands in index 17 - 15 = 2.
    EXPECT_EQ(ds.waveForceTrial.roundingDigits[2], 32767);
    EXPECT_EQ(ds.waveForceTrial.hbSlope, 32767);
}

TEST_F(WaveForceTrialPageTest, ASlopeOutsideTheListShowsAHundred) {
    // The chart slope list holds 10, 15, 20, 30, 50 and 100 only, so 25 falls to 100 and the store
    // then writes 100 over it. The hb slope list is editable and keeps 25 as text.
    ds.waveForceTrial.chartSlope = 25;
    ds.waveForceTrial.hbSlope = 25;
    page->fill();
    EXPECT_EQ(combo(0)->currentText(), "100");
    EXPECT_EQ(combo(3)->currentText(), "25");
    combo(3)->setEditText("40");
    // One box feeds two counts: box 20 is written to index 5 and to index 6.
    box(20)->setText("4");
    page->store();
    EXPECT_EQ(ds.waveForceTrial.chartSlope, 100);
    EXPECT_EQ(ds.waveForceTrial.hbSlope, 40);
    EXPECT_EQ(ds.waveForceTrial.roundingDigits[5], 4);
    EXPECT_EQ(ds.waveForceTrial.roundingDigits[6], 4);
}

TEST_F(WaveForceTrialPageTest, FillAndStoreKeepEveryExample) {
    for (const char* name : {"caisson_breakwater", "block_wall", "block_wall_back_fill", "caisson_berm", "caisson_clay",
                             "caisson_limit_state", "caisson_n_value", "caisson_tsunami", "fishing_port_goda"}) {
        loadExample(name);
        auto expected = std::make_unique<DataSet>(ds);
        // The store copies the count of index 5 over index 6, so an example in which the two
        // differ would not come back unchanged. This is the one difference allowed.
        expected->waveForceTrial.roundingDigits[6] = expected->waveForceTrial.roundingDigits[5];
        page->fill();
        page->store();
        EXPECT_EQ(ds.waveForceTrial, expected->waveForceTrial) << name;
        // Comparing the whole data set also proves that the store writes nothing outside the trial
        // settings.
        EXPECT_TRUE(ds == *expected) << name;
    }
}

// The whole program: the fishing-port example's trial settings on the page, the derived
// values after leaving a box, and the trial run to its end.
TEST(WaveForceTrialProgram, TheExampleAndItsTrial) {
    test::ProgramOnExample program("fishing_port_goda", {installWaveForceTrialPage});
    ASSERT_TRUE(program.started.window);
    MainWindow& w = program.window();
    ScriptedShellNotifier& notifier = program.notifier;
    // Queued before the trigger, because the open action takes its file name from the notifier.
    notifier.files = {program.original.string()};
    w.menuAction("open")->trigger();
    ASSERT_TRUE(w.pageButton(kPageWaveForceTrial)->isVisible());
    w.pageButton(kPageWaveForceTrial)->click();
    auto* h0 = w.findChild<QLineEdit*>("Txt_HtTrl_4");
    ASSERT_TRUE(h0);
    EXPECT_EQ(h0->text(), "4.000");
    EXPECT_EQ(w.findChild<QLineEdit*>("Txt_HtTrl_5")->text(), "8.000");
    EXPECT_EQ(w.findChild<QComboBox*>("Cbo_HtTrl_0")->currentText(), "30");
    // The focus goes in and out with no edit between, so the derived labels must refresh on
    // leaving a box even when its text is unchanged.
    test::sendFocus(h0, QEvent::FocusIn);
    test::sendFocus(h0, QEvent::FocusOut);
    auto label = [&](int i) { return w.findChild<QLabel*>("Lbl_HtTrl_" + QString::number(i))->text(); };
    // L0 = 1.56 x 8 x 8 = 99.84; 4 / 99.84 = 0.040064; h = 8.50 and 7.00 (ground 0);
    // 8.5 / 4 = 2.125, 7 / 4 = 1.75; 8.5 / 99.84 = 0.085136, 7 / 99.84 = 0.070112.
    EXPECT_EQ(label(31), "99.84");
    EXPECT_EQ(label(32), "0.040");
    EXPECT_EQ(label(41), "8.50");
    EXPECT_EQ(label(42), "7.00");
    EXPECT_EQ(label(33), "2.125");
    EXPECT_EQ(label(36), "1.750");
    EXPECT_EQ(label(34), "0.085");
    EXPECT_EQ(label(37), "0.070");

    // The example leaves the excavation widths of its ground section empty, which the input
    // check before every run refuses; the ground page (not part of this program) gives them.
    for (int i = 4; i < 8; ++i) data().groundSections.sections[0].moundGeometry[i] = 5.0;
    // The result files stand in the data folder under the data file's name, for example
    // fishing_port_goda_HtTrl_Hakou.CSV.
    const std::string stem = (program.dataFolder.path() / "fishing_port_goda").string();
    // The answer has to be scripted before the click, as the question comes up while the click is
    // being handled.
    notifier.boxes.scripted = {platform::Answer::No};  // the changed data set is not saved first
    w.findChild<QPushButton*>("Cmd_HtTrlCal")->click();
    // Exactly one box may appear: a refusal by the input check or an error in the run would add
    // another.
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text, "現在開いているデータが保存されていません。保存しますか？");
    for (const char* suffix : {"_HtTrl_Hakou.CSV", "_HtTrl_ShosaY.CSV", "_HtTrl_ShosaT.CSV"})
        EXPECT_TRUE(platform::regularFileNoCase(fs::path(stem + suffix))) << suffix;
    // The result buttons open the files.
    w.findChild<QPushButton*>("Cmd_HtTrlDisp_0")->click();
    // An assertion that stops the test, since back() on an empty list is undefined.
    ASSERT_FALSE(notifier.opened.empty());
    EXPECT_EQ(fs::path(notifier.opened.back()).filename(), "fishing_port_goda_HtTrl_Hakou.CSV");
}

// On the smallest desktop the page area scrolls across; the page opens at its left, with the
// labels and the button at its left edge in view, whatever the page left was scrolled to.
TEST(WaveForceTrialProgram, ThePageOpensAtItsLeft) {
    test::ProgramOnExample program("fishing_port_goda", {installWaveForceTrialPage});
    ASSERT_TRUE(program.started.window);
    MainWindow& w = program.window();
    w.openDataFile(program.original.string(), 1);
    // Another page is opened first so that the shared scroll area can be pushed to its right end
    // before the trial page appears.
    w.pageButton(kPageDesignConditions)->click();
    QScrollArea* body = scrollingBodyOf(&w);
    ASSERT_TRUE(body);
    QScrollBar* across = body->horizontalScrollBar();
    // Without an overflow every control would be in view anyway and the test would prove nothing.
    ASSERT_GT(across->maximum(), 0) << "the page area scrolls across at 1024x768";
    across->setValue(across->maximum());
    w.pageButton(kPageWaveForceTrial)->click();
    // Lets pending layout and scroll events run before positions are measured.
    QApplication::processEvents();
    for (const char* name : {"Cmd_HtTrlCal", "Lbl_HtTrl_0"}) {
        auto* c = w.findChild<QWidget*>(name);
        ASSERT_TRUE(c) << name;
        // The position is relative to the viewport, so a control scrolled off to the left has a
        // negative x.
        const int left = c->mapTo(body->viewport(), QPoint(0, 0)).x();
        EXPECT_TRUE(left >= 0 && left + c->width() <= body->viewport()->width())
            << name << " stands across at " << left << " in a view " << body->viewport()->width() << " wide";
    }
}

}  // namespace
}  // namespace design
