// Tests of the friction-angle dialog's rules: reading the input grid, the grid texts and the
// chart. The profile and its values are those worked by hand in n_value_phi_test.cpp (layer 1:
// 1.50, 15.00, 36.0; layer 9: 1.00, 95.00, 41.3; mean φ 36.6, mean N 22.1).
#include "design/dialogs/friction_angle.h"

#include "design/model/defaults.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace design;
using namespace design::friction;

namespace {

// Builds the grid texts of 17 rows: the first holds only the level of the ground surface, and
// every later row holds the bottom level and the N value of one layer. Row index k therefore
// belongs to layer k and takes n[k - 1]; index 9 gets -15.3 - 7 = -22.3 and N 43.
std::vector<GridRow> profileRows() {
    const std::vector<std::string> n = {"10", "10", "13", "13", "15", "20", "21", "21",
                                        "43", "30", "50", "10", "10", "37", "25", "25"};
    std::vector<GridRow> rows{{"-12.8", "", ""}, {"-14.3", n[0], ""}};
    // std::to_string writes six decimals, so readInput also meets texts such as "-15.300000".
    for (int k = 2; k <= 16; ++k) rows.push_back({std::to_string(-15.3 - (k - 2)), n[k - 1], ""});
    return rows;
}

// Runs the profile through readInput in mode 0 and then computeFrictionAngles, which fills the
// angles in place. A badLayer of 0 means that no layer was refused. EXPECT does not stop the
// helper, so the data is returned even after a failure.
FrictionAngleData calculated() {
    resetDataToDefaults();
    FrictionAngleData d = readInput(frictionAngleDataOf(defaultGroundSection()), profileRows(), "10.00", 0);
    EXPECT_EQ(computeFrictionAngles(d).badLayer, 0);
    return d;
}

TEST(FrictionAngleInput, ReadsRowsAndCommonUnitWeight) {
    FrictionAngleData d = calculated();
    EXPECT_EQ(d.layers.count, 17);
    EXPECT_DOUBLE_EQ(d.layers.level[0], -12.8);
    EXPECT_DOUBLE_EQ(d.layers.nValue[9], 43);
    // In mode 0 the common unit weight reaches every row, down to the last at index 16.
    EXPECT_DOUBLE_EQ(d.layers.unitWeight[16], 10.0);
    // Mode 1: the rows keep their own unit weights; the common one is still read.
    std::vector<GridRow> rows = {{"0", "", "abc"}, {"-2", "5", "18.5"}};
    // Starts from the 17-row data, so that a shorter input also shows what happens to the rows
    // left over.
    FrictionAngleData one = readInput(d, rows, "9.5", 1);
    EXPECT_EQ(one.layers.count, 2);
    EXPECT_DOUBLE_EQ(one.layers.unitWeight[1], 18.5);
    // A text that is no number, here "abc", is read as 0.
    EXPECT_DOUBLE_EQ(one.layers.unitWeight[0], 0);
    EXPECT_DOUBLE_EQ(one.bulkUnitWeight(), 9.5);
    EXPECT_EQ(one.unitWeightMode(), 1);
    // Index 5 held -18.3 in the longer profile.
    EXPECT_DOUBLE_EQ(one.layers.level[5], 0) << "cleared";
}

TEST(FrictionAngleGrids, TextsOfTheProfile) {
    FrictionAngleData d = calculated();
    const auto input = inputRows(d), results = resultRows(d);
    ASSERT_EQ(input.size(), 17u);
    ASSERT_EQ(results.size(), 17u);
    EXPECT_EQ(input[0], (GridRow{"-12.80", "---", "---"}));
    EXPECT_EQ(input[9], (GridRow{"-22.30", "43.0", "10.00"}));
    EXPECT_EQ(results[0], (GridRow{"---", "---", "---"}));
    EXPECT_EQ(results[1], (GridRow{"1.50", "15.00", "36.0"}));
    // Layer 2 runs from -14.3 to -15.3, and its pressure is taken at its bottom: 15.00 + 1.00 · 10
    // = 25.00. Its φ is 3.2·√(1000/95) + 25 = 35.38, shown as 35.4.
    EXPECT_EQ(results[2], (GridRow{"1.00", "25.00", "35.4"}));
    EXPECT_EQ(results[9], (GridRow{"1.00", "95.00", "41.3"}));
    FrictionAngleData empty = d;
    empty.layers.count = 0;
    EXPECT_TRUE(inputRows(empty).empty());
    // Without layers the row for the ground surface still remains in the results, while the input
    // has no rows.
    EXPECT_EQ(resultRows(empty).size(), 1u);
}

std::vector<std::string> textsOf(const RecordingCanvas& c) {
    std::vector<std::string> t;
    for (const DrawOp& op : c.texts()) t.push_back(op.text);
    return t;
}

// Gives the position of each line of one colour in drawing order: x for a vertical line, y for any
// other.
std::vector<int> linesOfColour(const RecordingCanvas& c, Rgb colour) {
    std::vector<int> v;
    for (const DrawOp& op : c.lines())
        if (op.colour == colour) v.push_back(op.x1 == op.x2 ? op.x1 : op.y1);
    return v;
}

// The profile's φ (3.2·√(100N/(pvo' + 70)) + 25 per layer) run from 32.1 (layer 13: N 10,
// pvo' 135: 3.2·√(1000/205) + 25 = 32.07) to 41.6 (layer 11: N 50, pvo' 115: 3.2·√(5000/185) + 25
// = 41.64); its levels from -29.3 to -12.8. Axes: 32.1 - 2.5 = 29.6 → 25, 41.6 + 2.5 = 44.1 → 45;
// -29.3 - 2.5 = -31.8 → -35, -12.8 + 2.5 = -10.3 → -10. The plot is 3855 twips for 20° from
// 480: lines at 30 (480 + 963.75 = 1443.75 → 1444), 35 (2407.5 → 2408), 40 (3371.25 → 3371);
// 5295 twips for 25 m from 360: -15 → 1419, -20 → 2478, -25 → 3537, -30 → 4596.
TEST(FrictionAngleChart, AxesGridAndLabels) {
    FrictionAngleData d = calculated();
    d.adoptedPhi() = 36.6;
    RecordingCanvas c(kChartWidth, kChartHeight);
    drawChart(c, d);
    const auto texts = textsOf(c);
    for (const char* t : {"25", "30", "35", "40", "45", "-10 ", "-15 ", "-20 ", "-25 ", "-30 ", "-35 "})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    // Five labels of φ and six of level; the exact count rules out extra ones.
    EXPECT_EQ(texts.size(), 11u);
    // Only the inner grid lines have this colour, so the axis ends 25 and 45 are not among them.
    EXPECT_EQ(linesOfColour(c, {191, 191, 191}), (std::vector<int>{1444, 2408, 3371}));
    EXPECT_EQ(linesOfColour(c, {220, 220, 220}), (std::vector<int>{1419, 2478, 3537, 4596}));
    // One dot per layer: 17 rows less the surface row.
    EXPECT_EQ(c.dots().size(), 16u);
    // The adopted φ: 480 + 11.6 · 3855 / 20 = 2715.9.
    EXPECT_EQ(linesOfColour(c, {255, 0, 255}), (std::vector<int>{2716}));
}

TEST(FrictionAngleChart, EmptyWithoutTwoDifferentAngles) {
    FrictionAngleData d = calculated();
    // Two rows enclose a single layer and so give one angle, from which no range can be formed.
    for (int rows : {0, 1, 2}) {
        // Only the count changes; the arrays keep their calculated values, so the chart must go by
        // the count.
        d.layers.count = static_cast<int16_t>(rows);
        RecordingCanvas c(kChartWidth, kChartHeight);
        drawChart(c, d);
        EXPECT_TRUE(c.ops.empty()) << rows;
    }
}

// The blank before the 4 keeps a row such as 14 from matching.
TEST(FrictionAngleText, NamesTheRow) { EXPECT_NE(noPhiText(4).find(" 4 行目"), std::string::npos); }

}  // namespace
