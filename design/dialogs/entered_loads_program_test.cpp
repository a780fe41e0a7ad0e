// The hand-entered loads in the whole program, as a user works: pressure intensities typed
// on the caisson example with the bottom uplift derived, a limit-state force typed on the
// limit-state example; both saved, opened again and listed by the engine's check list.
#include "design/dialogs/dialogs_test_support.h"
#include "design/dialogs/limit_state_forces_dialog.h"
#include "design/dialogs/pressure_intensity_dialog.h"
#include "design/pages/design_conditions_page.h"
#include "design/pages/wave_conditions_page.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;

// The text from a heading to the next page break.
std::string sectionOf(const std::string& text, const std::string& heading) {
    const std::size_t h = text.find(heading);
    if (h == std::string::npos) return {};
    // When no page break follows, find gives npos, and npos - h is a length past the end, so
    // substr returns the rest of the text.
    return text.substr(h, text.find("@-1", h) - h);
}

// Writes through the model with the edit role, the way an item view's editor hands over its text,
// and fails the test when the model refuses the cell. The ASSERT leaves this helper only; the
// caller goes on.
void type(EditGrid& g, int row, int column, const QString& text) {
    ASSERT_TRUE(g.model()->setData(g.model()->index(row, column), text, Qt::EditRole)) << row << " " << column;
}

// Adds the steps both tests share: finding a control by its object name, bringing its sub-tab to
// the front and running the engine.
class EnteredLoadsProgram : public test::ProgramTest {
protected:
    template <class T>
    T* find(MainWindow& w, const char* name) {
        T* c = w.findChild<T*>(name);
        // EXPECT and not ASSERT, because gtest's ASSERT needs a function that returns void. A
        // missing control is reported by name and the null still goes back to the caller.
        EXPECT_TRUE(c) << name;
        return c;
    }
    // Shows the design conditions page's sub-tab that holds a control.
    void reveal(MainWindow& w, QWidget* c) {
        // Walks up the parents to the sub-tab's frame. What follows the 8 characters of "frame_0_"
        // is the tab index, so a control inside frame_0_2 selects tab 2.
        for (QWidget* p = c; p; p = p->parentWidget())
            if (p->objectName().startsWith("frame_0_"))
                w.findChild<QTabWidget*>("tab_gm_0")->setCurrentIndex(p->objectName().mid(8).toInt());
    }
    void run(MainWindow& w) {
        // The flag is read right after the trigger, so this relies on the engine ending within
        // that call. The closure refers to this local and is good only while run is on the stack.
        bool ended = false;
        windowServices().showResults = [&] { ended = true; };
        // Set before the trigger, since the boxes of the run come up inside it.
        notifier.boxes.scripted = {platform::Answer::Yes, platform::Answer::Yes};
        w.menuAction("sakusei")->trigger();
        EXPECT_TRUE(ended) << "the engine ended with status 0";
    }
};

TEST_F(EnteredLoadsProgram, PressureIntensitiesSavedReopenedAndListed) {
    MainWindow* program = start({installDesignConditionsPage, installPressureIntensityDialog});
    ASSERT_TRUE(program);
    MainWindow& w = *program;
    const fs::path file = openExample(w, "caisson_breakwater");
    ASSERT_GE(data().checkPoints.CheckPointCount, 1);
    // The levels typed below are offsets from the example's own toe level, so the toe falls inside
    // the second row whatever level the file holds.
    const double toe = data().checkPoints.records[0].frontToeY;
    w.selectDataInputMenu(0);
    auto* entered = find<QRadioButton>(w, "Opt_gm1_8");
    reveal(w, entered);
    entered->click();
    auto* button = find<QPushButton>(w, "Cmd_gm1_0");
    // A click on a disabled button does nothing in Qt; the dialog would then not open and the
    // later checks would fail without showing why.
    ASSERT_TRUE(button->isEnabled());

    // Two front rows reaching below the first check point's front toe, and its uplift.
    const double top = toe + 4, middle = toe + 1, bottom = toe - 2;
    notifier.boxes.scripted = {platform::Answer::Ok};
    // Registered before the click that opens the dialog. The checks after that click read what the
    // dialog stored, so it must have closed by then.
    test::whenShown<PressureIntensityDialog>([&](PressureIntensityDialog& d) {
        ASSERT_EQ(d.currentCase(), 0);
        EditGrid& g = *d.intensityGrid(0);
        const double rows[2][4] = {{top, middle, 20, 30}, {middle, bottom, 30, 60}};
        // Array entry [r][c] goes to cell (r + 1, c + 1). The first row ends at the level and
        // intensity where the second begins (middle, 30), which leaves no gap in the profile.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c) type(g, r + 1, c + 1, QString::number(rows[r][c], 'f', 3));
        // Pressed only after both rows are in, since the uplift is worked out from them.
        d.bottomUpliftButton()->click();
        // At the toe, 1 m into row 1 (3 m high, 30 to 60): 30 + 30 x 1/3 = 40.
        EXPECT_EQ(d.upliftGrid(0)->text(1, 1).toStdString(), "40.000");
        d.finishButton()->click();
    });
    button->click();
    EXPECT_EQ(data().intensities.waveRecords[0].segmentCount[0], 2);
    EXPECT_EQ(data().intensities.waveRecords[0].uplift[0][0], 40);

    w.menuAction("save")->trigger();
    // Empties the data before the reopening; otherwise the checks below could pass on values still
    // in memory.
    w.menuAction("new")->trigger();
    EXPECT_EQ(data().intensities.waveRecords[0].segmentCount[0], 0);
    w.openDataFile(file.string(), 1);
    const PressureIntensityRecord& r = data().intensities.waveRecords[0];
    ASSERT_EQ(r.segmentCount[0], 2);
    EXPECT_DOUBLE_EQ(r.segments[0][1].lowerIntensity, 60);
    // The level was typed with three decimals, so the expected value goes through a three-decimal
    // text as well before it is compared.
    EXPECT_DOUBLE_EQ(r.segments[0][1].lowerLevel, std::stod(platform::formatPattern(bottom, "0.000")));
    EXPECT_EQ(r.uplift[0][0], 40);
    EXPECT_EQ(data().intensities.intensitySource, 1);

    // Run after the reopening, so the list shows values that have been through the file.
    run(w);
    const std::string listed = sectionOf(test::checkList(programFolder.path()), "【強度入力】");
    ASSERT_FALSE(listed.empty());
    // The leading blanks keep the search from matching the tail of a longer number such as
    // 160.000.
    EXPECT_NE(listed.find("    60.000"), std::string::npos) << listed;
    EXPECT_NE(listed.find("    40.000"), std::string::npos) << "the derived uplift\n" << listed;
}

TEST_F(EnteredLoadsProgram, LimitStateForceSavedReopenedAndListed) {
    MainWindow* program = start({installWaveConditionsPage, installForceCasesDialog});
    ASSERT_TRUE(program);
    MainWindow& w = *program;
    const fs::path file = openExample(w, "caisson_limit_state");
    // The button can be looked up before its page is shown, as findChild also finds hidden
    // widgets.
    auto* button = find<QPushButton>(w, "Cmd_GenGai");
    w.pageButton(kPageWaves)->click();
    w.page(kPageWaves)->setCurrentIndex(2);  // the limit-state waves
    ASSERT_TRUE(button->isEnabled());
    test::whenShown<ForceCasesDialog>([](ForceCasesDialog& d) {
        EXPECT_EQ(d.caseFrame(0)->title().toStdString(), "終局限界 - H.W.L. - 波の山");
        EditGrid& g = *d.grid(0);
        // Column 1 is the name and column 3 the horizontal force, as the stored record shows
        // further down.
        type(g, 1, 1, "係留力");
        type(g, 1, 3, "12.5");
        type(g, 1, 10, "1");
        d.finishButton()->click();
    });
    button->click();
    ASSERT_EQ(data().limitStateForces.rowCounts[0], 1);

    w.menuAction("save")->trigger();
    w.menuAction("new")->trigger();
    w.openDataFile(file.string(), 1);
    ASSERT_EQ(data().limitStateForces.rowCounts[0], 1);
    EXPECT_EQ(data().limitStateForces.rows[0][0].name, "係留力");
    EXPECT_EQ(data().limitStateForces.rows[0][0].horizontalForce, 12.5);
    // Opens the dialog once more to see the value read from the file in the grid's three decimals,
    // 12.5 as 12.500.
    test::whenShown<ForceCasesDialog>([](ForceCasesDialog& d) {
        EXPECT_EQ(d.grid(0)->text(1, 3).toStdString(), "12.500");
        d.cancelButton()->click();
    });
    w.pageButton(kPageWaves)->click();
    w.page(kPageWaves)->setCurrentIndex(2);
    button->click();

    run(w);
    const std::string listed = sectionOf(test::checkList(programFolder.path()), "【限界状態時－他外力】");
    ASSERT_FALSE(listed.empty());
    EXPECT_NE(listed.find("係留力"), std::string::npos) << listed;
    EXPECT_NE(listed.find("12.500"), std::string::npos) << listed;
}

}  // namespace
}  // namespace design
