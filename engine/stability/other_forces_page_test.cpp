// The other-forces page and table of one earthquake case with mooring and wind forces.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/other_forces.h"
#include "engine/stability/other_forces_page.h"

namespace engine {
namespace {

OtherForceEntry entry(const char* name, double force, double arm, double moment, int given) {
    OtherForceEntry e;
    e.name = name;
    e.force = force;
    e.arm = arm;
    e.moment = moment;
    e.momentGiven = given;
    for (int q = 0; q < kFactorColumnCount; ++q) {
        e.designForce[q] = force;
        e.designMoment[q] = moment;
    }
    return e;
}

// Tide 0 "H.W.L." +1.800 m, earthquake from the harbour outside (case 2); check point a at
// +2.000 m with a mooring force of 15 kN/m at 1.0 m; check point b at -16.000 m with the
// mooring force at 19.0 m (285) and a wind force of 5 kN/m with an entered moment of 40.
struct OtherForcesFixture : ::testing::Test {
    test::ScratchFolder folder;
    test::EngineContextScope scope{folder.path()};
    void SetUp() override {
        resetEngineData();
        for (auto& r : otherForceResults) r = OtherForceResult{};
        condition.calculationMethod = 0;
        condition.headingOrder = 0;
        condition.headingPrint = 0;
        condition.checkPointNotation = 0;
        for (int t = 0; t < 4; ++t) {
            condition.tideInUse[t] = t == 0 ? 1 : 2;
            for (int c = 0; c < 6; ++c) condition.activeCases[t][c] = 2;
        }
        condition.activeCases[0][2] = 1;
        condition.tideLevels[0] = 1.8;
        TideLabel[0] = "H.W.L.";
        condition.caseTitles[1][0] = "地震時";
        condition.caseTitles[1][6] = "港外側";
        checkPointCount = 2;
        checkPoints[0].checkLevel = 2.0;
        checkPoints[1].checkLevel = -16.0;
        OtherForceResult& r = otherForceResults[2];
        r.hasAny = 1;
        r.hasHorizontal = 1;
        r.points.resize(2);
        r.points[0].horizontal.add(entry("係留力", 15, 1.0, 15, 0));
        r.points[1].horizontal.add(entry("係留力", 15, 19.0, 285, 0));
        r.points[1].horizontal.add(entry("風", 5, 0, 40, 1));
    }
};

TEST_F(OtherForcesFixture, PageListsTheEntriesWithTheirTotals) {
    EXPECT_EQ(writeOtherForcesPage(), 0);
    const auto page = folder.read(pageFileName(kPageOtherForces, "GAIRYOKU"));
    ASSERT_GT(page.size(), 2u);
    const std::vector<std::string> expected = {
        "その他外力の算定", page[1], "$M0 その他外力の算定", "$1  1行.PFM",
        "$R  10", "$M1 H.W.L. +1.800m 地震時－港外側", "$0  1行.PFM",
        "$R  8", "$0  1行.PFM", "00   水平力", "$0  VEZ_GA21.PFM", "03  H", "04  y", "05  H・y",
        "$0  VEZ_GA22.PFM", "01  a点( +2.000m)", "02  係留力", "03    15.000", "04    1.000", "05      15.000", "07    1.00",
        "$0  VEZ_GA23.PFM", "02  係留力", "03    15.000", "04   19.000", "05     285.000", "07    1.00",
        "$0  VEZ_GA23.PFM", "02  風", "03     5.000", "04  -----", "05      40.000", "07    1.00",
        "$0  VEZ_GA23.PFM /F", "01  b点(-16.000m)", "03    20.000", "05     325.000",
        "$0  1行.PFM", "$2  1行.PFM", "$E"};
    EXPECT_EQ(page, expected);
}

TEST_F(OtherForcesFixture, TableHoldsEveryColumn) {
    EXPECT_EQ(writeCheckPointOtherForcesCsv(), 0);
    const auto lines = folder.read("検討点毎の他外力.CSV");
    // Title, three kinds of 2 heads, their lines and an empty line, the tide level's empty line.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], " H.W.L.  +1.800m 地震時-港外側");
    EXPECT_EQ(lines[3],
              ",係留力,15.000000,1.000000,15.000000"
              ",,1.000000,15.000000,15.000000,,1.000000,15.000000,15.000000,,1.000000,15.000000,15.000000"
              ",,1.000000,15.000000,15.000000,,1.000000,15.000000,15.000000");
    EXPECT_EQ(lines[4].rfind(",a点  +2.000m,,,,,,15.000000,15.000000,,", 0), 0u) << lines[4];
    EXPECT_EQ(lines[6].rfind(",風,5.000000,――,40.000000,,1.000000", 0), 0u) << lines[6];
    EXPECT_EQ(lines[7].rfind(",b点 -16.000m,,,,,,20.000000,325.000000,,,", 0), 0u) << lines[7];
    // Vertical and passive kinds: their heads and the two sum lines, each kind closed by an
    // empty line; then the empty line of the tide level.
    EXPECT_EQ(lines[9], ",鉛直力,,,,,特性値,,,,滑動,,,,転倒,,,,平均値,,,,支持力,,");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[14], ",受働抵抗力,,,,,特性値,,,,滑動,,,,転倒,,,,平均値,,,,支持力,,");
    EXPECT_EQ(lines[18], "");
    EXPECT_EQ(lines[19], "");
}

TEST_F(OtherForcesFixture, NoEntriesNoPage) {
    otherForceResults[2] = OtherForceResult{};
    EXPECT_EQ(writeOtherForcesPage(), 1);
    EXPECT_FALSE(folder.exists(pageFileName(kPageOtherForces, "GAIRYOKU")));
    writeCheckPointOtherForcesCsv();
    EXPECT_EQ(folder.read("検討点毎の他外力.CSV"), std::vector<std::string>{""});
}

}  // namespace
}  // namespace engine
