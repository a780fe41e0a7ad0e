// The back-fill figures: the dimension lines, the records of one figure on both sides of
// the wall face, worked out from the frame's mapping, and the figure list without a scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/earth/backfill_figure.h"
#include "engine/figure_roles_test_support.h"
#include "engine/stability/backfill_records.h"
#include "platform/textfile.h"

namespace engine {
namespace {

struct BackFillFigureTest : ::testing::Test {
    test::ScratchFolder folder;
    test::EngineContextScope scope{folder.path()};
    void SetUp() override {
        resetEngineData();
        for (auto& c : backFillCases) c = BackFillCase{};
        checkPointCount = 1;
        checkPoints[0].checkLevel = -5.0;
        condition.bermSlope = 1.5;
    }
};

TEST_F(BackFillFigureTest, DimensionLines) {
    FigureList f;
    drawBackFillHorizontalDimension(100, 200, 400, 200, "d1 = 1.000", f, true);   // 10 bytes: 250 units
    drawBackFillHorizontalDimension(100, 200, 200, 200, "ab", f, false);
    drawBackFillVerticalDimension(500, 800, 500, 600, "h1 = 2.000", f);
    drawBackFillVerticalDimension(500, 800, 500, 700, "h", f);
    const std::vector<std::string> expected = {
        "L  100  185  100  215 0 1", "L  400  185  400  215 0 1", "Y  100  200  400  200   50   30 2",
        "K  125  260   50   50  0   2", "d1 = 1.000",   // 100 + (300 - 250) / 2, 200 + 60
        "L  100  185  100  215 0 1", "L  200  185  200  215 0 1", "L  100  200  200  200 0 1",
        "K  125  190   50   50  0   2", "ab",           // 100 + (100 - 50) / 2, 200 - 10
        "L  485  800  515  800 0 1", "L  485  600  515  600 0 1", "Y  500  800  500  600   50   30 2",
        "K  490  825   50   50  90  2", "h1 = 2.000",   // 800 - (200 - 250) / 2
        "L  485  800  515  800 0 1", "L  485  700  515  700 0 1", "L  500  800  500  700 0 1",
        "K  490  763   50   50  90  2", "h",            // 800 - (100 - 25) / 2
    };
    EXPECT_EQ(f.lines(), expected);
}

// A harbour-side reinforcement at -5.0 m, crest 3.0 m higher, 5.0 m wide at the bottom and
// 2.0 m at the crest, at 100 units per metre from -10.0 m (y 1200): the check level at
// y 700, the crest at 400, the wall from -8.0 (1000) to +2.0 (0).
TEST_F(BackFillFigureTest, ReinforcementOnBothSides) {
    BackFillResult r;
    r.resultKind = kBackFillBerm;
    r.fillHeight = 3.0;
    r.bottomWidth = 5.0;
    r.crestWidth = 2.0;
    r.h30Resistance = 50.0;
    r.h30FrictionForce = 12.5;
    FigureList right;
    drawBackFillWedge(right, 1400, 1200, 100.0, -10.0, 2.0, -8.0, 0, 0, r, 1);
    const std::vector<std::string>& l = right.lines();
    ASSERT_GT(l.size(), 6u);
    const std::vector<std::string> outline = {
        "L 1400 1000 1100 1000 0 3", "L 1400 1000 1400    0 0 3", "L 1400    0 1200    0 0 3",
        "L 1400  700 1900  700 0 3", "L 1900  700 1600  400 0 3", "L 1600  400 1400  400 0 3",
    };
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 6), outline);
    auto has = [](const std::vector<std::string>& lines, const std::string& s) {
        return std::find(lines.begin(), lines.end(), s) != lines.end();
    };
    // PH2max at a third of the height (y 600), its arrow 200 units long.
    EXPECT_TRUE(has(l, "Y 1600  600 1400  600   50   30 1"));
    EXPECT_TRUE(has(l, "K 1625  625   50   50   0  2"));
    EXPECT_TRUE(has(l, "PH2max= 50.000"));
    EXPECT_TRUE(has(l, "y = 1.000"));
    // PV from half the height (y 550) up a quarter (75 units: 475).
    EXPECT_TRUE(has(l, "Y 1425  550 1425  475   50   30 1"));
    EXPECT_TRUE(has(l, "PV= 12.500"));
    // The slope 1 : 1.5 turned by int(atan 1.5) - 90 = 56 - 90 at the middle of the slope.
    EXPECT_TRUE(has(l, "K 1725  525   50   50  -34  2"));
    EXPECT_TRUE(has(l, "1:1.5"));
    // The plane's angle: a level plane draws the short line.
    EXPECT_TRUE(has(l, "L 1500  700 1500  700 0 3"));

    FigureList left;
    drawBackFillWedge(left, 1400, 1200, 100.0, -10.0, 2.0, -8.0, 0, 0, r, -1);
    const std::vector<std::string>& m = left.lines();
    const std::vector<std::string> mirrored = {
        "L 1400 1000 1700 1000 0 3", "L 1400 1000 1400    0 0 3", "L 1400    0 1600    0 0 3",
        "L 1400  700  900  700 0 3", "L  900  700 1200  400 0 3", "L 1200  400 1400  400 0 3",
    };
    EXPECT_EQ(std::vector<std::string>(m.begin(), m.begin() + 6), mirrored);
    // Text moved left by its length: 1400 - 200 + 25 - 25 x (14 + 2).
    EXPECT_TRUE(has(m, "K  825  625   50   50   0  2"));
}

// A trial wedge through the back slope: the plane from the toe to d4 and the angle mark.
// A trial wedge 3.0 m high, 5.0 m wide at the bottom and 2.0 m at the crest, its plane through
// the back slope at the tangent, 4.0 m from the wall.
BackFillResult trialWedge(double tangent) {
    BackFillResult r;
    r.resultKind = kBackFillTrialWedge;
    r.fillHeight = 3.0;
    r.bottomWidth = 5.0;
    r.crestWidth = 2.0;
    r.moundWidth = 6.0;
    r.exitDistance = 4.0;
    r.planeTangent = tangent;
    r.wedgeCase = 0;
    return r;
}

TEST_F(BackFillFigureTest, TrialWedgePlaneAndAngle) {
    const BackFillResult r = trialWedge(0.5);
    FigureList f;
    drawBackFillWedge(f, 1400, 1200, 100.0, -10.0, 2.0, -8.0, 0, 0, r, 1);
    const auto& l = f.lines();
    auto has = [&](const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); };
    // E = (1400 + 400, 700 - int(4 x 0.5 x 100)) = (1800, 500).
    EXPECT_TRUE(has("L 1400  700 1800  500 1 3"));
    EXPECT_TRUE(has("L 1800  500 1400  500 1 3"));
    EXPECT_TRUE(has("d4 = 4.000"));
    // zeta = atan 0.5 = 26.565°: Q = (1400 + int(89.44), 700 - int(44.72)) = (1489, 656).
    EXPECT_TRUE(has("P 1500  700 1400  700 1489  656 2"));
    EXPECT_TRUE(has("θ= 26.565ﾟ"));
    EXPECT_TRUE(has("K 1525  698   50   50  0   2"));   // y = (700 + 656) / 2 + 20
}

// The angle's text of a flat plane (ZAN003 of the seed-117 design 10, θ = 16.541°): drawn where
// the rule puts it, (1525, 706), 50 high, it would stand across the back fill's bottom line at
// y 700 (Q = (1400 + int(95.86), 700 - int(28.47)) = (1495, 672), its line at (700 + 672) / 2
// + 20). Placed, no line runs through any text of the figure but its own, and θ stands by its
// mark, within reach of the chord between its rays' ends.
TEST_F(BackFillFigureTest, TheAngleOfAFlatPlaneStandsClearOfTheBackFillsLines) {
    const BackFillResult r = trialWedge(std::tan(16.541 * 3.14159265358979323846 / 180));
    const test::FigureRolesOfARun roles;
    FigureList f;
    f.beginFigure("ZAN000.PZK", 15);
    f.placeFreeTexts({0, 0, 4200, 1500});
    drawBackFillWedge(f, 1400, 1200, 100.0, -10.0, 2.0, -8.0, 0, 0, r, 1);
    f.endFigure();
    const auto lines = f.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "P 1500  700 1400  700 1495  672 2"), lines.end());
    EXPECT_EQ(test::listed(test::placingFaultsOf(lines, "", roles)), "");
    const viewer::Figure fig = viewer::parseFigures(lines, "")[0];
    const auto* noted = roles.of("", fig);
    ASSERT_TRUE(noted);
    bool seen = false;
    for (std::size_t i = 0; i < fig.records.size(); ++i) {
        const auto* t = std::get_if<viewer::TextRecord>(&fig.records[i]);
        if (!t || t->text != "θ= 16.541ﾟ") continue;
        seen = true;
        const figure_geometry::RecordRole& role = noted->roles[i];
        EXPECT_NE(role.way, figure_geometry::Placement::AtWish);
        EXPECT_NE(role.way, figure_geometry::Placement::Outside);
        if (role.way != figure_geometry::Placement::Leadered) {
            EXPECT_LE(figure_geometry::gapToPart(figure_geometry::labelArea(*t), role.names), figure_geometry::kLabelReach);
        }
    }
    EXPECT_TRUE(seen);
}

// A drawn result with no width has no scale: no figure, one box, the list written empty.
TEST_F(BackFillFigureTest, NoWidthNoFigureAndOneBox) {
    condition.activeCases[0][0] = 1;
    condition.activeCases[0][2] = 1;
    for (int c : {0, 2}) {
        backFillCases[static_cast<std::size_t>(c)].caseFlag = 1;
        backFillCases[static_cast<std::size_t>(c)].points[0].resultKind = kBackFillTrialWedge;
    }
    EXPECT_EQ(writeBackFillFigures(), 0);
    EXPECT_EQ(scope.notifier.shown.size(), 1u);
    const auto lines = platform::readTextLines(folder.path() / pageFileName(kPageBackFill, "URAGOME", ".PZA"));
    ASSERT_TRUE(lines.has_value());
    EXPECT_TRUE(lines->empty());
    // Results of the kinds without figures: the list is written empty and nobody is told.
    scope.notifier.shown.clear();
    for (int c : {0, 2}) backFillCases[static_cast<std::size_t>(c)].points[0].resultKind = kBackFillBlocks;
    writeBackFillFigures();
    EXPECT_TRUE(scope.notifier.shown.empty());
}

}  // namespace
}  // namespace engine
