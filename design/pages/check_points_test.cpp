// The check-point page's editing on two stacked rectangles, with a host that records what
// the page is asked to do. The view is 64 twips a metre with the picture's top-left corner
// at (-1, 10) m. Block A spans (0, 0)-(4, 2) with its letter at (2, 1), block B (0, 2)-(4, 4)
// with its letter at (2, 3); every click lands within 0.2 m of the vertex it means.
#include "design/pages/check_points.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "design/model/defaults.h"
#include "common/outline.h"
#include "design/pages/section_test_support.h"

namespace design {
namespace {

// Drives the check-point editing with simulated mouse clicks and checks three things: the data
// set, the pending stage in ktMode and the calls made back to the page. A test sets the host's
// option, and clicks given in metres are turned into view units and handed to the editing object,
// which snaps them to block vertices. Registering or inserting takes four clicks in a fixed order,
// and ktMode returns to 0 once the last is made or the stage is ended early. Several tables hold
// values by check-point position, so inserting or deleting has to shift them together with the
// records; the fixture fills them with distinct numbers to make a missed shift visible.
class RecordingHost : public CheckPointHost {
public:
    int option = 0, tab = 0;
    bool slopeOption = false;
    std::string prompt = "(none)";
    // Reading a label with [] that was never set creates it as false, so an expectation of false
    // also holds for a mark the editing never touched.
    std::map<int, bool> marks;
    std::vector<int> shown;  // the numbers shown
    int repaints = 0, slopeRefreshes = 0, moves = 0;
    std::vector<bool> popups;
    platform::RecordingNotifier boxes;

    int chosenOption() const override { return option; }
    bool slopeOptionChosen() const override { return slopeOption; }
    int subTab() const override { return tab; }
    void setMark(int label, bool on) override { marks[label] = on; }
    void setPrompt(std::string_view text) override { prompt = std::string(text); }
    void showCheckPoint(int number) override { shown.push_back(number); }
    void refreshSlopeFields() override { ++slopeRefreshes; }
    void positionsMoved() override { ++moves; }
    void repaint() override { ++repaints; }
    void showPopupMenu(bool enabled) override { popups.push_back(enabled); }
    platform::Notifier& notifier() override { return boxes; }
};

// GoogleTest builds a fresh fixture for each test, so data set, stage and host records never carry
// over from one test to another.
class CheckPointEditingTest : public ::testing::Test {
protected:
    // The editing object is already constructed when this runs. It sees the defaults and the two
    // blocks because it works on the same data set through a reference.
    void SetUp() override {
        resetDataToDefaults(ds);
        test::setTestView(v);
        test::addRectangle(ds, 0, 0, 0);
        test::addRectangle(ds, 1, 0, 2);
    }
    void click(int button, double x, double y) {
        // The inverse of the view's mapping: y is subtracted from the top edge because view
        // coordinates grow downwards. With the test view, (0.1, 3.9) becomes (1.1 * 64, 6.1 * 64)
        // = (70.4, 390.4).
        editing.mouseDown(button, (x - v.xMin) * v.scale, (v.yMax - y) * v.scale);
    }
    // A whole registration or insertion: the check point, front toe, rear toe, negative point.
    void place(int option, std::initializer_list<std::pair<double, double>> points) {
        // The option stays set after the clicks, so a later plain click still acts under it.
        // Passing fewer than four points leaves the stage pending, which the abandoning tests rely
        // on.
        host.option = option;
        for (auto [x, y] : points) click(1, x, y);
    }
    // Returns a reference into the live data set. A test that needs a record's earlier content
    // must copy it before the next edit.
    const CheckPointRecord& rec(int i) const { return ds.checkPoints.records[static_cast<std::size_t>(i)]; }
    // Three check points: at the top (level 4), the middle (2) and the bottom (0), each with
    // its own toes; blocks B, A+B and A+B; the second has forces and flags of its own.
    void threeCheckPoints() {
        // Snaps to the vertex (0, 4), giving level 4; the next two lines give levels 2 and 0 in
        // the same way.
        place(0, {{0.1, 3.9}, {0.1, 3.9}, {3.9, 3.9}, {0.1, 3.9}});
        place(0, {{0.1, 2.1}, {0.1, 2.1}, {3.9, 2.1}, {3.9, 2.1}});
        place(0, {{0.1, 0.1}, {0.1, 0.1}, {3.9, 0.1}, {3.9, 0.1}});
        // Related-block clicks act on the current check point, so it is selected before its
        // letters are clicked. A click toggles, so one click per letter on a fresh record switches
        // that block on.
        ds.working.SelectedCheckPoint = 0;
        host.option = 3;
        click(1, 2, 3);
        ds.working.SelectedCheckPoint = 1;
        click(1, 2, 1);
        click(1, 2, 3);
        ds.working.SelectedCheckPoint = 2;
        click(1, 2, 1);
        click(1, 2, 3);
        // Position-held entries of check points 0-2: 1, 2, 3 (0 beyond).
        for (int c : {0, 5}) {
            ds.otherForces.rowCounts[c] = 1;
            for (int j = 0; j < 3; ++j) ds.otherForces.rows[c][0].checkPointFlags[j] = static_cast<int16_t>(j + 1);
        }
        ds.limitStateForces.rowCounts[2] = 1;
        ds.trialForces.rowCounts[1] = 1;
        for (int j = 0; j < 3; ++j) {
            ds.limitStateForces.rows[2][0].checkPointFlags[j] = static_cast<int16_t>(j + 1);
            ds.trialForces.rows[1][0].checkPointFlags[j] = static_cast<int16_t>(j + 1);
            ds.anchor.checkPointTension[j] = static_cast<int16_t>(j + 1);
            ds.berm.maxResistance[3][j] = j + 1;
            ds.berm.frictionForce[0][j] = j + 1;
            // Only elements 0 and 3 of the wave uplift are filled, and element 2 of the tsunami
            // uplift below; entriesAt reads back these same elements.
            ds.intensities.waveRecords[4].uplift[j] = {j + 1.0, 0, 0, j + 1.0};
            ds.intensities.tsunamiRecords[7].uplift[j][2] = j + 1;
        }
        // Makes the second check point current, so an insertion lands at position 1 and a deletion
        // removes the middle one, with neighbours on both sides.
        ds.working.SelectedCheckPoint = 1;
        // Clears the calls recorded during the setup, so tests count from zero, and puts the
        // option back to 0. Assigning to the existing object keeps the editing object's reference
        // to the host valid.
        host = RecordingHost{};
    }
    // The position-held entries of position j, in one list.
    std::vector<double> entriesAt(int j) const {
        const auto s = static_cast<std::size_t>(j);
        return {double(ds.otherForces.rows[0][0].checkPointFlags[s]),
                double(ds.otherForces.rows[5][0].checkPointFlags[s]),
                double(ds.limitStateForces.rows[2][0].checkPointFlags[s]),
                double(ds.trialForces.rows[1][0].checkPointFlags[s]),
                double(ds.anchor.checkPointTension[s]),
                ds.berm.maxResistance[3][s],
                ds.berm.frictionForce[0][s],
                ds.intensities.waveRecords[4].uplift[s][0],
                ds.intensities.waveRecords[4].uplift[s][3],
                ds.intensities.tsunamiRecords[7].uplift[s][2]};
    }
    // The 10 is the length of the list entriesAt returns. Vector comparison includes the size, so
    // adding a table there means changing this number too.
    static std::vector<double> all(double v) { return std::vector<double>(10, v); }

    std::unique_ptr<DataSet> owned = std::make_unique<DataSet>();
    // Members are initialised in declaration order, so the owned data set must come before this
    // reference, and the editing object after everything it is given.
    DataSet& ds = *owned;
    SectionViewState v;
    int16_t ktMode = 0;
    RecordingHost host;
    CheckPointEditing editing{ds, v, ktMode, host};
};

TEST_F(CheckPointEditingTest, RegisterWalksThePointStageWithItsMarks) {
    host.option = 0;
    click(1, 0.1, 3.9);
    EXPECT_EQ(ds.checkPoints.CheckPointCount, 1);
    // 6 means the stage is waiting for the front toe and 7, after the next click, for the rear
    // toe. The marks move along with it, telling the user which point comes next.
    EXPECT_EQ(ktMode, 6);
    EXPECT_EQ(rec(0).index, 0);
    EXPECT_EQ(rec(0).pointX[0], 0);
    EXPECT_EQ(rec(0).pointLevel[0], 4);
    EXPECT_EQ(rec(0).frictionCoefficient, 0.6);
    EXPECT_EQ(ds.working.SelectedCheckPoint, 0);
    EXPECT_FALSE(host.marks[kMarkCheckPoint]);
    EXPECT_TRUE(host.marks[kMarkFrontToe]);
    click(1, 3.9, 3.8);
    EXPECT_EQ(ktMode, 7);
    EXPECT_TRUE(host.marks[kMarkRearToe]);
    EXPECT_FALSE(host.marks[kMarkFrontToe]);
    // A middle button continues the stage as the left one does.
    click(4, 0.1, 3.8);
    click(1, 3.9, 2.1);
    EXPECT_EQ(ktMode, 0);
    EXPECT_TRUE(host.marks[kMarkCheckPoint]);
    EXPECT_FALSE(host.marks[kMarkNegativePoint]);
    EXPECT_EQ(rec(0).frontToeX, 4);
    EXPECT_EQ(rec(0).frontToeY, 4);
    EXPECT_EQ(rec(0).rearToeX, 0);
    EXPECT_EQ(rec(0).rearToeY, 4);
    EXPECT_EQ(rec(0).pointX[1], 4);
    EXPECT_EQ(rec(0).pointLevel[1], 2);
    // The host is given numbers counted from 1, while SelectedCheckPoint counts from 0.
    EXPECT_EQ(host.shown.back(), 1);
}

TEST_F(CheckPointEditingTest, TheSixteenthCheckPointIsRefusedByRegisterAndInsert) {
    // Four clicks on one corner make a complete check point, and 15 on the same spot are accepted:
    // duplicates are not refused, only the count is limited.
    for (int i = 0; i < 15; ++i) place(0, {{0.1, 0.1}, {0.1, 0.1}, {0.1, 0.1}, {0.1, 0.1}});
    ASSERT_EQ(ds.checkPoints.CheckPointCount, 15);
    // A full copy, so the comparison below would reveal a refused click that changed anything in
    // the data set, not just the count.
    const DataSet before = ds;
    for (int option : {0, 1}) {
        host.option = option;
        click(1, 0.1, 3.9);
        EXPECT_EQ(ktMode, 0) << "no stage is pending";
        EXPECT_TRUE(ds == before);
    }
    ASSERT_EQ(host.boxes.shown.size(), 2u);
    EXPECT_EQ(host.boxes.shown[0].text, "検討点数が最大値( 15)に達しています。これ以上の追加はできません。");
    EXPECT_EQ(host.boxes.shown[1].text, "検討点数が最大値( 15)に達しています。これ以上の挿入はできません。");
    EXPECT_EQ(host.boxes.shown[0].icon, platform::Icon::Warning);
}

TEST_F(CheckPointEditingTest, ARightClickBeforeTheFrontToeRemovesTheNewCheckPoint) {
    place(0, {{0.1, 3.9}, {0.1, 3.9}, {3.9, 3.9}, {0.1, 3.9}});
    const DataSet before = ds;
    // Gives only the check point itself, which leaves the stage waiting for the front toe.
    place(0, {{0.1, 0.1}});
    ASSERT_EQ(ds.checkPoints.CheckPointCount, 2);
    click(2, 0, 0);
    EXPECT_EQ(ds.checkPoints.CheckPointCount, 1);
    EXPECT_EQ(ds.working.SelectedCheckPoint, 0) << "the previous last check point is current";
    EXPECT_EQ(ktMode, 0);
    EXPECT_TRUE(host.boxes.shown.empty()) << "removed without a question";
    // Comparing the whole data set also covers the vacated slot: the removed record must be back
    // in its unused state, not merely outside the count.
    EXPECT_TRUE(ds == before);
    EXPECT_EQ(host.popups, std::vector<bool>{true});
    EXPECT_TRUE(host.marks[kMarkCheckPoint]);
    EXPECT_FALSE(host.marks[kMarkFrontToe]);
}

TEST_F(CheckPointEditingTest, MoveKeepsWhatWasSetWhenItsStageEnds) {
    place(0, {{0.1, 3.9}, {0.1, 3.9}, {3.9, 3.9}, {0.1, 3.9}});
    host.option = 2;
    editing.chooseEditOption(2);
    click(1, 0.1, 2.1);
    click(1, 3.9, 2.1);
    // Ends the stage while the rear toe is still awaited. Unlike a new check point, a moved one is
    // not removed, and the points clicked so far stay: level 2 and front toe (4, 2).
    click(2, 0, 0);
    EXPECT_EQ(ds.checkPoints.CheckPointCount, 1);
    EXPECT_EQ(rec(0).pointLevel[0], 2);
    EXPECT_EQ(rec(0).frontToeX, 4);
    EXPECT_EQ(rec(0).frontToeY, 2);
    EXPECT_EQ(rec(0).rearToeY, 4) << "the rear toe was not clicked again";
    EXPECT_EQ(rec(0).index, 1) << "a moved check point takes the count as its state";
}

TEST_F(CheckPointEditingTest, InsertWithTheFirstCurrentPutsTheNewOneFirstWithoutBlocks) {
    threeCheckPoints();
    ds.working.SelectedCheckPoint = 0;
    const CheckPointRecord first = rec(0);
    // Insertion goes before the current check point, so with position 0 current the new one
    // becomes the first and the others move back by one.
    place(1, {{3.9, 3.9}, {3.9, 3.9}, {0.1, 3.9}, {3.9, 3.9}});
    EXPECT_EQ(ds.checkPoints.CheckPointCount, 4);
    EXPECT_EQ(ds.working.SelectedCheckPoint, 0);
    EXPECT_EQ(rec(0).pointX[0], 4);
    EXPECT_EQ(rec(0).relatedBlockCount, 0);
    EXPECT_EQ(rec(0).relatedBlocks[1], 0);
    EXPECT_TRUE(rec(1) == first) << "the former first is number 2 with its blocks";
    EXPECT_EQ(entriesAt(0), all(0)) << "a new check point starts with zeros";
    EXPECT_EQ(entriesAt(1), all(1));
}

TEST_F(CheckPointEditingTest, InsertAtTwoOfThreeAbandonedLeavesTheDataSetAsItWas) {
    threeCheckPoints();
    const DataSet before = ds;
    // Stops after the front toe. An inserted check point is still dropped at this point if the
    // stage ends before its remaining clicks.
    place(1, {{3.9, 3.9}, {3.9, 3.9}});
    ASSERT_EQ(ds.checkPoints.CheckPointCount, 4);
    editing.step(1);  // browsing ends the stage first
    EXPECT_EQ(ds.checkPoints.CheckPointCount, 3);
    // Browsing also changed the current check point, so it is put back to 1 before the whole data
    // set is compared.
    ds.working.SelectedCheckPoint = 1;
    EXPECT_TRUE(ds == before);
}

TEST_F(CheckPointEditingTest, InsertFinishedMovesTheFormerSecondAndThirdInEveryTable) {
    threeCheckPoints();
    const CheckPointRecord second = rec(1), third = rec(2);
    place(1, {{3.9, 3.9}, {3.9, 3.9}, {0.1, 3.9}, {3.9, 3.9}});
    ASSERT_EQ(ds.checkPoints.CheckPointCount, 4);
    EXPECT_TRUE(rec(2) == second);
    EXPECT_TRUE(rec(3) == third);
    // The entries go from 1, 2, 3 to 1, 0, 2, 3: position 0 stays, the new one holds zeros, and
    // the former second and third move back by one.
    EXPECT_EQ(entriesAt(0), all(1));
    EXPECT_EQ(entriesAt(1), all(0));
    EXPECT_EQ(entriesAt(2), all(2));
    EXPECT_EQ(entriesAt(3), all(3));
    EXPECT_EQ(host.moves, 1) << "the force grids are built anew";
}

TEST_F(CheckPointEditingTest, DeletingTwoOfThreeAsksAndMovesTheThirdUpEverywhere) {
    threeCheckPoints();
    const CheckPointRecord third = rec(2);
    const DataSet before = ds;
    // The answers are used in order: the first deletion is declined, the second confirmed.
    host.boxes.scripted = {platform::Answer::No, platform::Answer::Yes};
    editing.deleteCurrent();
    EXPECT_TRUE(ds == before) << "No leaves everything";
    EXPECT_EQ(host.moves, 0);
    editing.deleteCurrent();
    ASSERT_EQ(host.boxes.shown.size(), 2u);
    EXPECT_EQ(host.boxes.shown[0].caption, "削除確認");
    EXPECT_EQ(host.boxes.shown[0].text, "現在表示中の検討点を削除します。");
    EXPECT_EQ(ds.checkPoints.CheckPointCount, 2);
    // The current position stays 1, which now holds the former third check point. Its entries
    // follow it, and the freed position 2 returns to zeros.
    EXPECT_EQ(ds.working.SelectedCheckPoint, 1);
    EXPECT_TRUE(rec(1) == third);
    EXPECT_EQ(entriesAt(0), all(1));
    EXPECT_EQ(entriesAt(1), all(3));
    EXPECT_EQ(entriesAt(2), all(0));
    EXPECT_EQ(host.moves, 1);
    // With the records moved up, the last of the 15 slots must read as unused: index -1 and unset
    // coordinates.
    EXPECT_EQ(rec(14).index, -1);
    EXPECT_EQ(rec(14).frontToeX, kUnsetCoordinate);
    // Deleting the last makes the one before it current; deleting the only one leaves none.
    host.boxes.scripted = {platform::Answer::Yes, platform::Answer::Yes};
    editing.deleteCurrent();
    EXPECT_EQ(ds.working.SelectedCheckPoint, 0);
    editing.deleteCurrent();
    EXPECT_EQ(ds.working.SelectedCheckPoint, -1);
    EXPECT_EQ(ds.checkPoints.CheckPointCount, 0);
    EXPECT_EQ(host.shown.back(), 0);
}

TEST_F(CheckPointEditingTest, BrowsingWrapsAround) {
    threeCheckPoints();
    ds.working.SelectedCheckPoint = 0;
    // 0 steps back and 1 steps forward. With three check points the position goes 0, 2, 0, 1,
    // shown to the host as 3, 1, 2.
    editing.step(0);
    EXPECT_EQ(ds.working.SelectedCheckPoint, 2);
    editing.step(1);
    EXPECT_EQ(ds.working.SelectedCheckPoint, 0);
    editing.step(1);
    EXPECT_EQ(ds.working.SelectedCheckPoint, 1);
    EXPECT_EQ(host.shown, (std::vector<int>{3, 1, 2}));
}

TEST_F(CheckPointEditingTest, RelatedBlockClicksToggleAndCount) {
    place(0, {{0.1, 3.9}, {0.1, 3.9}, {3.9, 3.9}, {0.1, 3.9}});
    host.option = 3;
    // The rows build on each other, so their order matters: A on, B on, A off, B off, with the
    // count going 1, 2, 1, 0.
    const std::vector<std::pair<std::pair<double, double>, std::array<int, 3>>> steps = {
        // click near a letter -> flags of A and B, count
        {{2.2, 1.2}, {1, 0, 1}},
        {{2.1, 2.8}, {1, 1, 2}},
        {{1.9, 0.9}, {0, 1, 1}},
        {{2.0, 3.0}, {0, 0, 0}},
    };
    for (const auto& [at, want] : steps) {
        click(1, at.first, at.second);
        EXPECT_EQ(ktMode, 0) << "no stage";
        EXPECT_EQ(rec(0).relatedBlocks[0], want[0]);
        EXPECT_EQ(rec(0).relatedBlocks[1], want[1]);
        EXPECT_EQ(rec(0).relatedBlockCount, want[2]);
    }
}

TEST_F(CheckPointEditingTest, ArrowsMoveTheChosenKindsAndLeaveUnsetPoints) {
    place(0, {{0.1, 3.9}, {0.1, 3.9}, {3.9, 3.9}, {0.1, 3.9}});
    // Unsetting X alone makes the whole point count as not set, although its level is still 4.
    ds.checkPoints.records[0].pointX[1] = kUnsetCoordinate;
    shiftCheckPoints(ds, 0, {true, false, true, true});   // up
    shiftCheckPoints(ds, 3, {true, true, false, false});  // left
    // An arrow moves by 0.1 m. The first flag chooses the check point and the second the front
    // toe, so the front toe goes left with the second call but keeps its level of 4 in the first.
    EXPECT_DOUBLE_EQ(rec(0).pointX[0], -0.1);
    EXPECT_DOUBLE_EQ(rec(0).pointLevel[0], 4.1);
    EXPECT_DOUBLE_EQ(rec(0).frontToeX, -0.1);
    EXPECT_DOUBLE_EQ(rec(0).frontToeY, 4);
    EXPECT_DOUBLE_EQ(rec(0).rearToeX, 4);
    EXPECT_DOUBLE_EQ(rec(0).rearToeY, 4.1);
    EXPECT_EQ(rec(0).pointX[1], kUnsetCoordinate);
    EXPECT_EQ(rec(0).pointLevel[1], 4) << "a point that is not set is not moved";
}

TEST_F(CheckPointEditingTest, SlopePointsAThenB) {
    host.tab = 2;
    host.option = -1;
    host.slopeOption = true;
    click(1, 3.9, 2.1);
    // 11 means the first slope point is stored and the second awaited. The clicks fill
    // slopeLowerEnd with (4, 2), then slopeUpperEnd with (0, 4), and the slope fields are
    // refreshed after each.
    EXPECT_EQ(ktMode, 11);
    EXPECT_TRUE(host.marks[kMarkSlopeB]);
    EXPECT_FALSE(host.marks[kMarkSlopeA]);
    click(1, 0.1, 3.9);
    EXPECT_EQ(ktMode, 0);
    EXPECT_EQ(ds.waves.slopeLowerEnd, (std::array<double, 2>{4, 2}));
    EXPECT_EQ(ds.waves.slopeUpperEnd, (std::array<double, 2>{0, 4}));
    EXPECT_EQ(host.slopeRefreshes, 2);
    EXPECT_TRUE(host.marks[kMarkSlopeA]);
}

TEST(CheckPointTexts, LabelsAndPosition) {
    // The first argument counts from 0 and the second picks letters (0) or numbers (1), so index
    // 11 gives "12". The position text takes its number counted from 1.
    EXPECT_EQ(checkPointColumnLabel(0, 0), "a");
    EXPECT_EQ(checkPointColumnLabel(2, 0), "c");
    EXPECT_EQ(checkPointColumnLabel(0, 1), "1");
    EXPECT_EQ(checkPointColumnLabel(11, 1), "12");
    EXPECT_EQ(checkPointPositionText(3, 7), "<3/7>");
}

}  // namespace
}  // namespace design
