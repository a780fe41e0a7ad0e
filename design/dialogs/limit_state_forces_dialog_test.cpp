// FrmGenGai offscreen: both modes' tabs, frames and grids, the rows a user types, "終了"
// into the mode's table only, and "取消" and the close box.
#include "design/dialogs/limit_state_forces_dialog.h"

#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace design {
namespace {

std::string s(const QString& q) { return q.toStdString(); }

// The data set and the parent widget that the dialogs are opened with come from the base fixture.
class ForceCasesDialogTest : public test::PageTest {
protected:
    // A user's edit of a cell.
    static void type(EditGrid& g, int row, int column, const QString& text) {
        // Editing through the model with EditRole also runs the grid's own reactions, such as
        // starting the lists of a new row. A failed ASSERT_TRUE leaves only this helper, not the
        // calling test.
        ASSERT_TRUE(g.model()->setData(g.model()->index(row, column), text, Qt::EditRole)) << row << " " << column;
    }
    // Starts from a cleared row, so the fields not set here hold what a new row holds.
    static OtherForceRow force(const char* name, double v) {
        OtherForceRow r = clearedOtherForceRow();
        r.name = name;
        r.verticalForce = v;
        return r;
    }
};

// Case 0 is filled beforehand and not typed into, which shows what loading and storing alone do to
// a row. Case 3 starts empty and gets its rows by typing.
TEST_F(ForceCasesDialogTest, LimitStateCasesStoreTheRowsThatCarryAForce) {
    ds.checkPoints.CheckPointCount = 2;
    ds.limitStateForces.rowCounts[0] = 1;
    // More than three decimals, so that the rounding to the shown text, 1.235, can be seen.
    ds.limitStateForces.rows[0][0] = force("既存", 1.23456);
    // Flag 1 belongs to the second check point and shows in column 10 + 1 = 11.
    ds.limitStateForces.rows[0][0].checkPointFlags[1] = 1;
    ds.trialForces.rowCounts[0] = 1;
    ds.trialForces.rows[0][0] = force("トライアル", 9);
    const TrialForceTable trial = ds.trialForces;

    ForceCasesDialog d(parent.get(), 0, ds);
    EXPECT_EQ(s(d.windowTitle()), "限界状態時－他外力");
    ASSERT_EQ(d.tabs()->count(), 6);
    EXPECT_EQ(s(d.tabs()->tabText(5)), "静穏時");
    EXPECT_EQ(s(d.caseFrame(3)->title()), "終局限界 - L.W.L. - 波の谷");
    EditGrid& g0 = *d.grid(0);
    // One heading row and the ten data rows that even a case with a single force gets.
    EXPECT_EQ(g0.rowCount(), 11);
    // Ten columns before the switches and 15 switch columns, though only two check points are in
    // use.
    EXPECT_EQ(g0.columnCount(), 25);
    EXPECT_EQ(s(g0.text(0, 10)), "a");
    EXPECT_EQ(s(g0.text(0, 11)), "b");
    EXPECT_EQ(s(g0.text(0, 12)), "") << "beyond CheckPointCount";
    EXPECT_EQ(s(g0.text(1, 2)), "1.235");
    EXPECT_EQ(s(g0.text(1, 11)), "1");
    EXPECT_FALSE(g0.isEditable(1, 8)) << "MV locked while moments are computed";

    // Forces typed into rows 2 and 5 of case 3; a name alone in row 3.
    EditGrid& g3 = *d.grid(3);
    type(g3, 2, 3, "5");
    EXPECT_EQ(s(g3.text(2, 6)), "水平力") << "a new row starts its lists";
    EXPECT_EQ(s(g3.text(2, 7)), "計算値");
    type(g3, 3, 1, "名前だけ");
    type(g3, 5, 2, "-2.5");
    type(g3, 5, 10, "1");
    // Making a cell of column 4 current is what brings up that column's hint.
    g3.setCurrentIndex(g3.model()->index(5, 4));
    EXPECT_EQ(s(d.hintBox()->text()), "荷重の作用位置を入力して下さい。各検討点からのアーム長は自動計算します。");
    d.finishButton()->click();

    const LimitStateForceTable& out = d.limitStateResult();
    // Row 1 is empty and row 3 has only a name, so grid rows 2 and 5 become stored rows 0 and 1.
    ASSERT_EQ(out.rowCounts[3], 2);
    const OtherForceRow& h = out.rows[3][0];
    EXPECT_EQ(h.horizontalForce, 5);
    EXPECT_EQ(h.passiveResistance, 0) << "only H typed: a horizontal force";
    EXPECT_EQ(h.momentEntered, 0) << "with computed moments";
    EXPECT_EQ(out.rows[3][1].verticalForce, -2.5);
    EXPECT_EQ(out.rows[3][1].checkPointFlags[0], 1);
    EXPECT_EQ(out.rows[0][0].verticalForce, 1.235) << "the value passes through its shown text";
    EXPECT_EQ(out.rows[0][0].checkPointFlags[1], 1);
    // This layout has no factor columns; the store sets the factors to 1 itself.
    for (int f = 0; f < 5; ++f) EXPECT_EQ(out.rows[3][0].partialFactors[f], 1.0);
    EXPECT_EQ(d.trialResult(), trial) << "the trial table untouched";
}

TEST_F(ForceCasesDialogTest, TrialModeShowsOneTabWithFactors) {
    ds.trialForces.rowCounts[1] = 1;
    ds.trialForces.rows[1][0] = force("引き", 3);
    ds.trialForces.rows[1][0].momentEntered = 1;
    ds.trialForces.rows[1][0].verticalMoment = 1.23456;
    // Only indices 1 to 4 have a column, 10 to 13 in that order, so the 0.95 at index 3 shows in
    // column 12.
    ds.trialForces.rows[1][0].partialFactors = {1, 1.1, 1.2, 0.95, 1.3, 0};
    const LimitStateForceTable limit = ds.limitStateForces;

    ForceCasesDialog d(parent.get(), 2, ds);  // any mode but 0 is the trial
    EXPECT_EQ(s(d.windowTitle()), "水位トライアル時－他外力");
    EXPECT_EQ(s(d.tabs()->tabText(0)), "水位トライアル時");
    for (int t = 1; t < 6; ++t) EXPECT_FALSE(d.tabs()->isTabVisible(t)) << t;
    EXPECT_EQ(s(d.caseFrame(0)->title()), "水位トライアル - 押し波時");
    EditGrid& g = *d.grid(1);
    EXPECT_EQ(g.columnCount(), 29);
    EXPECT_EQ(s(g.text(1, 8)), "1.23") << "MV with two decimals";
    EXPECT_EQ(s(g.text(1, 12)), "0.950");
    // Switch columns 14 to 28 exist even without a check point; just their headings stay empty.
    for (int j = 0; j < 15; ++j) EXPECT_EQ(s(g.text(0, 14 + j)), "") << "no check point, no heading";
    EXPECT_EQ(d.grid(2)->rowCount(), 0) << "frames 2-12 are not filled";
    // Column 11 holds factor 11 - 9 = 2.
    type(g, 1, 11, "1.25");
    d.finishButton()->click();
    const TrialForceTable& out = d.trialResult();
    ASSERT_EQ(out.rowCounts[1], 1);
    // An untouched moment also passes through its shown text: 1.23456 comes back as 1.23.
    EXPECT_EQ(out.rows[1][0].verticalMoment, 1.23);
    EXPECT_EQ(out.rows[1][0].partialFactors[2], 1.25);
    EXPECT_EQ(out.rows[1][0].partialFactors[3], 0.95);
    EXPECT_EQ(out.rows[1][0].checkPointFlags, (std::array<int16_t, kCheckPointCapacity>{}));
    EXPECT_EQ(d.limitStateResult(), limit);
}

TEST_F(ForceCasesDialogTest, CancelAndTheCloseBoxLeaveTheDataSet) {
    ds.limitStateForces.rowCounts[2] = 1;
    ds.limitStateForces.rows[2][0] = force("保持", 1.23456);
    const DataSet before = ds;
    // Way 0 presses the button and way 1 closes the window, each in both modes.
    for (int way = 0; way < 2; ++way) {
        for (int mode : {0, 1}) {
            // Has to be set up before editForceCases(), which blocks in exec() until this callback
            // has closed the dialog.
            test::whenShown<ForceCasesDialog>([way](ForceCasesDialog& d) {
                EditGrid& g = *d.grid(0);
                // A real change, so that a cancel that stored anything would make ds differ from
                // its copy.
                type(g, 1, 2, "77");
                if (way == 0)
                    d.cancelButton()->click();
                else
                    d.close();
            });
            EXPECT_FALSE(editForceCases(parent.get(), ds, mode));
            EXPECT_TRUE(ds == before) << "way " << way << " mode " << mode;
        }
    }
    // "終了" in either mode stores through the opener.
    test::whenShown<ForceCasesDialog>([](ForceCasesDialog& d) { d.finishButton()->click(); });
    EXPECT_TRUE(editForceCases(parent.get(), ds, 0));
    // No cell was typed here; the rounded value itself shows that the table was written back.
    EXPECT_EQ(ds.limitStateForces.rows[2][0].verticalForce, 1.235);
}

}  // namespace
}  // namespace design
