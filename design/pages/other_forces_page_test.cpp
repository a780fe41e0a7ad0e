// The other external forces page's 24 grids on a bare parent.
#include "design/pages/other_forces_page.h"

#include <QFrame>
#include <QGroupBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "design/model/defaults.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/refusal_signal.h"

namespace design {
namespace {

// Sets the page on twelve empty frames under a bare tab widget, without a main window.
// layoutSource therefore stays unset and the grids keep their initial layout. Each test changes ds
// and calls fill and store itself, in the order a user's visit would.
class OtherForcesPageTest : public test::PageTest {
protected:
    void SetUp() override {
        // The base must be set up first, because its parent widget is used on the next line.
        PageTest::SetUp();
        tabs = new QTabWidget(parent.get());
        std::array<QFrame*, 12> frames{};
        for (int k = 0; k < 12; ++k) {
            auto* sub = new QWidget;
            tabs->addTab(sub, QString::number(k));
            frames[static_cast<std::size_t>(k)] = new QFrame(sub);
        }
        hint = new QLabel(parent.get());
        page = new OtherForcesPage(tabs, frames, ds, notifier, hint);
    }
    EditGrid& grid(int c) { return *page->grid(c); }
    // A user's edit of a cell.
    void type(int c, int row, int column, const QString& text) {
        EditGrid& g = grid(c);
        // Goes through the model with the edit role, as an editor does, so the rules for a user's
        // input apply. The assertion ends only this helper; the calling test goes on after a
        // failure.
        ASSERT_TRUE(g.model()->setData(g.model()->index(row, column), text, Qt::EditRole)) << row << " " << column;
    }

    QTabWidget* tabs = nullptr;
    QLabel* hint = nullptr;
    OtherForcesPage* page = nullptr;
};

TEST_F(OtherForcesPageTest, AnEmptyTableShowsTwentyFourGridsAndStoresNothing) {
    page->fill();
    for (int c = 0; c < 24; ++c) {
        // 20 data rows and the heading.
        EXPECT_EQ(grid(c).rowCount(), 21) << c;
        EXPECT_EQ(grid(c).columnCount(), 14) << "no check point, no switch column";
        EXPECT_EQ(grid(c).text(0, 2), "鉛直力(kN/m)");
        EXPECT_EQ(grid(c).text(0, 6), "受働抵抗\r\nSW");
        EXPECT_EQ(grid(c).text(1, 1), "");
    }
    EXPECT_EQ(page->gridFrame(0)->title().toStdString(), "H.W.L. 波圧作用時－波の山");
    // Case 9 is the second grid of tab 4, as 2 * 4 + 1 = 9.
    EXPECT_EQ(page->gridFrame(9)->title().toStdString(), "L.W.L. 地震時－港内側");
    page->store();
    for (int c = 0; c < 24; ++c) EXPECT_EQ(ds.otherForces.rowCounts[c], 0);
    EXPECT_TRUE(notifier.boxes.shown.empty());
}

TEST_F(OtherForcesPageTest, ANewRowStartsItsListsAndStoresAsAnOrdinaryForce) {
    ds.checkPoints.CheckPointCount = 2;
    ds.report.checkPointNotation = 0;
    ds.activeCases.caseSwitch[0][1][1] = 1;  // case 3 on
    page->fill();
    EXPECT_EQ(grid(3).text(0, 14), "a");
    EXPECT_EQ(grid(3).text(0, 15), "b");
    EXPECT_FALSE(grid(3).isEditable(2, 8)) << "MV of a row that holds nothing: the row will compute its moments";
    EXPECT_FALSE(grid(3).isEditable(2, 9));
    // Grid row 2 is used while row 1 stays empty, so the store has to move the force up to
    // rows[3][0]. Typing the name begins the row, which sets both lists.
    type(3, 2, 1, "係船力");
    EXPECT_EQ(grid(3).text(2, 6), "水平力");
    EXPECT_EQ(grid(3).text(2, 7), "計算値");
    EXPECT_EQ(grid(3).text(2, 0), "2") << "numbered down to the last row that holds data";
    EXPECT_FALSE(grid(3).isEditable(2, 8)) << "MV is read-only while its moments are computed";
    // The name alone would not keep the row at the store; a nonzero V does.
    type(3, 2, 2, "10");  // V = 10 alone
    type(3, 2, 14, "1");
    page->store();
    ASSERT_EQ(ds.otherForces.rowCounts[3], 1);
    const OtherForceRow& r = ds.otherForces.rows[3][0];
    EXPECT_EQ(r.name, "係船力");
    EXPECT_EQ(r.verticalForce, 10);
    EXPECT_EQ(r.passiveResistance, 0);
    EXPECT_EQ(r.momentEntered, 0);
    EXPECT_EQ(r.checkPointFlags[0], 1);
    EXPECT_EQ(r.checkPointFlags[1], 0);
    // The notation is read at the fill, so the second check point's heading changes from b to 2
    // only after the next one.
    ds.report.checkPointNotation = 1;
    page->fill();
    EXPECT_EQ(grid(3).text(0, 15), "2");
    // The force typed into grid row 2 now stands in row 1, shown with three decimals.
    EXPECT_EQ(grid(3).text(1, 2), "10.000");
    // A row begun with entered moments takes MV, and keeps the row by it alone.
    type(3, 2, 7, "入力値");
    EXPECT_EQ(grid(3).text(2, 6), "水平力");
    // MV takes input here because the list no longer says 計算値; the same cell was locked in the
    // first half of the test.
    type(3, 2, 8, "5");
    EXPECT_EQ(grid(3).text(2, 8), "5");
    page->store();
    // Row 1 holds the force stored before and row 2 the new one, which has no V or H and counts by
    // its entered MV of 5.
    ASSERT_EQ(ds.otherForces.rowCounts[3], 2);
    EXPECT_EQ(ds.otherForces.rows[3][1].momentEntered, 1);
    EXPECT_EQ(ds.otherForces.rows[3][1].verticalMoment, 5);
}

TEST_F(OtherForcesPageTest, SwitchedOffCasesAndFactorColumnsTakeNoInputYetStore) {
    // The value 2 is off just as 0 is, since only 1 switches a case on.
    ds.activeCases.caseSwitch[0][0][1] = 2;  // case 1 off
    ds.activeCases.caseSwitch[0][0][0] = 1;
    ds.conditions.CalculationMethod = 0;
    ds.otherForces.rowCounts[1] = 1;
    ds.otherForces.rows[1][0] = clearedOtherForceRow();
    ds.otherForces.rows[1][0].horizontalForce = 5;
    // Factor 1 is shown in column 10, the first of the four factor columns, so 1.2 appears there
    // as 1.20.
    ds.otherForces.rows[1][0].partialFactors[1] = 1.2;
    page->fill();
    EXPECT_FALSE(page->gridFrame(1)->isEnabled());
    EXPECT_TRUE(grid(1).gridLocked());
    EXPECT_FALSE(grid(0).gridLocked());
    EXPECT_FALSE(grid(0).isEditable(1, 10)) << "factors only under the 2007 method";
    EXPECT_TRUE(grid(0).isEditable(1, 3));
    EXPECT_EQ(grid(1).text(1, 10), "1.20");
    // The store reads locked grids as well; a case switched off must not lose its force or its
    // factor.
    page->store();
    EXPECT_EQ(ds.otherForces.rowCounts[1], 1);
    EXPECT_EQ(ds.otherForces.rows[1][0].partialFactors[1], 1.2);
    ds.conditions.CalculationMethod = 1;
    page->fill();
    EXPECT_TRUE(grid(0).isEditable(1, 10));
}

TEST_F(OtherForcesPageTest, ACheckPointAddedAfterTheFillIsToldOnceAndGetsZero) {
    // The fill makes one switch column, number 14. Raising the count to 2 afterwards makes the
    // store look for column 15, which the grids do not have.
    ds.checkPoints.CheckPointCount = 1;
    // Two cases lack the column, yet a single message is expected.
    for (int c : {0, 7}) {
        ds.otherForces.rowCounts[c] = 1;
        ds.otherForces.rows[c][0] = clearedOtherForceRow();
        ds.otherForces.rows[c][0].verticalForce = 1;
        // The second switch starts as 1, so the 0 found after the store shows that it was reset
        // and not just left alone.
        ds.otherForces.rows[c][0].checkPointFlags = {1, 1};
    }
    page->fill();
    ds.checkPoints.CheckPointCount = 2;
    page->store();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].caption, "確認");
    EXPECT_EQ(notifier.boxes.shown[0].text,
              "検討点追加後、その他外力の設定が行われていません。\nその他外力の検討点考慮SWを確認して下さい。\n"
              "現時点では｢考慮しない｣となります。");
    EXPECT_EQ(notifier.boxes.shown[0].buttons, platform::Buttons::Ok);
    for (int c : {0, 7}) {
        EXPECT_EQ(ds.otherForces.rows[c][0].checkPointFlags[0], 1);
        EXPECT_EQ(ds.otherForces.rows[c][0].checkPointFlags[1], 0);
    }
}

TEST_F(OtherForcesPageTest, ACaseOfTwentyOneRowsGetsTwentyOneGridRows) {
    // 21 rows are the full capacity of a case and one more than the usual grid, so the grid grows
    // to 22 rows with its heading.
    ds.otherForces.rowCounts[5] = 21;
    for (auto& r : ds.otherForces.rows[5]) {
        r = clearedOtherForceRow();
        r.horizontalForce = 2;
    }
    page->fill();
    EXPECT_EQ(grid(5).rowCount(), 22);
    EXPECT_EQ(grid(5).text(21, 3), "2.000");
    page->store();
    EXPECT_EQ(ds.otherForces.rowCounts[5], 21);
}

// Every example filled and stored without an edit comes back as it was (none holds forces
// of its own: two cases get rows whose values hold no more digits than the grids show), and
// values with more digits come back as the grids show them.
TEST_F(OtherForcesPageTest, EveryExampleComesBackUnchangedApartFromTheShownPrecision) {
    for (const char* name : {"block_wall", "block_wall_back_fill", "caisson_berm", "caisson_breakwater", "caisson_clay",
                             "caisson_limit_state", "caisson_n_value", "caisson_tsunami", "fishing_port_goda"}) {
        loadExample(name);
        for (int c : {0, 13}) {
            ds.otherForces.rowCounts[c] = 2;
            for (int j = 0; j < 2; ++j) {
                OtherForceRow& r = ds.otherForces.rows[c][j];
                r.name = j == 0 ? "係船力" : "風";
                r.verticalForce = -12.345;
                r.horizontalForce = j;
                r.positionX = 17.5;
                r.positionY = -3.125;
                r.passiveResistance = static_cast<int16_t>(j);
                // Row 0 has entered moments and row 1 computed ones. Row 1 still carries an MV of
                // 100.001, which must come back although its cell is locked.
                r.momentEntered = static_cast<int16_t>(1 - j);
                r.verticalMoment = 100.001;
                r.horizontalMoment = j == 0 ? -0.5 : 0;
                // The grid shows factors 1 to 4 only. The first and the last get 1 and 0 from the
                // store, so other values there would not come back. The bias 1.025 has a third
                // decimal because its column shows three.
                r.partialFactors = {1, 1.1, 0.95, 1.025, 1.25, 0};
                // Switches only for the example's check points.
                if (ds.checkPoints.CheckPointCount >= 1) r.checkPointFlags[0] = 1;
                // The store empties each row first, so a switch set for a check point the example
                // lacks would return as 0 and fail the comparison.
                if (ds.checkPoints.CheckPointCount >= 2) r.checkPointFlags[1] = static_cast<int16_t>(j);
            }
        }
        // A full copy, so that a change outside the forces is noticed too.
        const DataSet before = ds;
        page->fill();
        page->store();
        EXPECT_TRUE(ds.otherForces == before.otherForces) << name;
        EXPECT_TRUE(ds == before) << name;
        EXPECT_TRUE(notifier.boxes.shown.empty()) << name;
    }
    // Shown to 0.001 and 0.01: 1.23456 -> 1.235, 2.5625 -> 2.563 (a tie away from zero),
    // a factor 1.126 -> 1.13, a bias 1.0625 -> 1.063.
    OtherForceRow& r = ds.otherForces.rows[0][0];
    // r refers into ds, so the checks after the store read the new values. Case 0 still has its
    // two rows from the last example.
    r.verticalForce = 1.23456;
    r.positionY = 2.5625;
    r.partialFactors[1] = 1.126;
    r.partialFactors[3] = 1.0625;
    page->fill();
    page->store();
    EXPECT_EQ(r.verticalForce, 1.235);
    EXPECT_EQ(r.positionY, 2.563);
    EXPECT_EQ(r.partialFactors[1], 1.13);
    EXPECT_EQ(r.partialFactors[3], 1.063);
}

// A check-point switch shows the whole number that the store takes, halves to the even
// neighbour; the other number columns keep showing what they store.
TEST_F(OtherForcesPageTest, ASwitchShowsAndStoresHalvesToTheEvenNeighbour) {
    ds.checkPoints.CheckPointCount = 4;
    ds.conditions.CalculationMethod = 1;  // the factor columns open
    ds.activeCases.caseSwitch[0][0][0] = 1;
    page->fill();
    // V keeps the row at the store; without it the switches would be dropped with the row.
    type(0, 1, 2, "10");
    // Column 11 is factor 2. Its tie goes away from zero, 1.125 to 1.13, while the switches below
    // send 0.5 to 0 and 2.5 to 2.
    type(0, 1, 11, "1.125");
    const char* typed[4] = {"0.5", "1.5", "2.5", "1"};
    const char* shown[4] = {"0", "2", "2", "1"};
    for (int j = 0; j < 4; ++j) {
        type(0, 1, 14 + j, typed[j]);
        EXPECT_EQ(grid(0).text(1, 14 + j).toStdString(), shown[j]) << typed[j];
    }
    EXPECT_EQ(grid(0).text(1, 11).toStdString(), "1.13");
    // A whole number that no 16-bit switch holds is refused with the signal; the cell keeps
    // what it showed.
    std::vector<QWidget*> heard;
    // The listener holds a reference to `heard` and outlives this call, so it is taken off again
    // below before the vector goes.
    setRefusalListener([&heard](QWidget* w) { heard.push_back(w); });
    // 32767.5 lies halfway and goes to the even 32768, one above the 16-bit maximum; -32769 is one
    // below the minimum.
    for (const char* beyond : {"40000", "32767.5", "-32769"}) {
        EXPECT_FALSE(grid(0).model()->setData(grid(0).model()->index(1, 17), beyond, Qt::EditRole)) << beyond;
        EXPECT_EQ(grid(0).text(1, 17).toStdString(), "1") << beyond;
    }
    setRefusalListener({});
    // One signal for each of the three refused texts, all naming this grid.
    EXPECT_EQ(heard, std::vector<QWidget*>(3, &grid(0)));
    page->store();
    ASSERT_EQ(ds.otherForces.rowCounts[0], 1);
    const OtherForceRow& r = ds.otherForces.rows[0][0];
    EXPECT_EQ(r.checkPointFlags[0], 0);
    EXPECT_EQ(r.checkPointFlags[1], 2);
    EXPECT_EQ(r.checkPointFlags[2], 2);
    EXPECT_EQ(r.checkPointFlags[3], 1);
    EXPECT_EQ(r.partialFactors[2], 1.13);
    page->fill();
    for (int j = 0; j < 4; ++j) EXPECT_EQ(grid(0).text(1, 14 + j).toStdString(), shown[j]) << "shown as stored";
}

}  // namespace
}  // namespace design
