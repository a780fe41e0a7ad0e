/*
 * Tests the hb ground levels from the bottom up: the level of one row, the grid and columns of
 * each button, then the whole proposal. The proposal tests share a fixture that fills four rows in
 * whatever columns the target names, so one helper serves both the port and the Goda grids.
 * Messages are mostly compared in full, blanks and line breaks included, since they are what the
 * user confirms.
 */
#include "design/pages/hb_ground_levels.h"

#include "design/model/defaults.h"
#include "design/pages/wave_conditions.h"
#include "design/pages/wave_grids_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace design {
namespace {

using Cells = test::GridCells;

// Levels are compared as the text the grid shows, which avoids comparing rounded doubles. A
// negative slope turns the sign of the correction and raises the level above B.
TEST(HbGroundLevel, TheLevelFromTheSlope) {
    struct Case {
        double b, h, x;
        int16_t widen;  // line 2 of MARUME.DAT
        const char* level;
    };
    const Case cases[] = {
        {-10, 2, 20, 0, "-10.500"},        // -10 - 5 x 2 / 20
        {-10, 2, -20, 0, "-9.500"},        // -10 + 0.5
        {-10, 2, 0, 0, "-10.000"},         // no slope: B
        {-10, 2, 0.000001, 0, "-10.000"},  // below 0.00001: B
        {-8.2, 3.25, 30, 0, "-8.742"},     // -8.2 - 16.25 / 30 = -8.2 - 0.541667 = -8.741667
        {-8.2, 3.25, 30, 1, "-8.740"},     // the step widened to 0.01: -8.74
        {0, 3, 20, 0, "-0.750"},           // an empty B cell reads 0: 0 - 15 / 20
    };
    for (const Case& c : cases)
        EXPECT_EQ(waveNumberText(hbGroundLevel(c.b, c.h, c.x, {1, c.widen})), c.level)
            << c.b << " " << c.h << " " << c.x << " " << c.widen;
}

// The basic buttons appear once each because they do not depend on the standard; the other two
// appear under both standards, where all columns change.
TEST(HbGroundLevel, TheGridAndColumnsOfEachButton) {
    const std::tuple<HbCommand, int16_t, HbTarget> cases[] = {
        {HbCommand::PortBasic, 1, {kBasicWaves, 0, 11, 3, 9, 8}},
        {HbCommand::GodaBasic, 2, {kBasicWaves, 2, 12, 2, 8, 7}},
        {HbCommand::LimitState, 1, {kLimitStateWaves, 0, 11, 3, 9, 8}},
        {HbCommand::LimitState, 2, {kLimitStateWaves, 2, 12, 2, 8, 7}},
        {HbCommand::Fatigue, 1, {kFatigueWaves, 0, 11, 3, 9, 8}},
        {HbCommand::Fatigue, 2, {kFatigueWaves, 2, 12, 2, 8, 7}},
    };
    for (const auto& [command, standard, e] : cases) {
        const HbTarget t = hbTarget(command, standard);
        // std::tie compares the two structs member by member and in order; a new member of
        // HbTarget has to be added on both sides to be checked.
        EXPECT_EQ(std::tie(t.kind, t.set, t.slopeBox, t.heightColumn, t.levelBColumn, t.levelAColumn),
                  std::tie(e.kind, e.set, e.slopeBox, e.heightColumn, e.levelBColumn, e.levelAColumn))
            << static_cast<int>(command) << " " << standard;
    }
}

struct HbListTest : test::DefaultDataSetTest {
    // Every row of rows 1 to 4: wave height `h` and level B `b` in the target's columns.
    Cells rows(const HbTarget& t, const char* h, const char* b) const {
        Cells cells;
        for (int row = 1; row <= 4; ++row) {
            cells.texts[{row, t.heightColumn}] = h;
            cells.texts[{row, t.levelBColumn}] = b;
        }
        return cells;
    }
};

// A basic grid lists and writes the tide levels in use only.
TEST_F(HbListTest, TheBasicGridListsTheTideLevelsInUse) {
    // 1 means in use. Rows 2 and 4 hold numbers as well, so only this switch keeps them out of the
    // list.
    ds->tideLevels.inUse = {1, 2, 1, 2};
    const HbTarget t = hbTarget(HbCommand::PortBasic, 1);
    Cells cells = rows(t, "2.00", "-10.000");
    // Columns 3 and 9 are the wave height and level B of the port grid. Row 3 differs from row 1,
    // so a mix-up of rows would show.
    cells.texts[{3, 3}] = "1";
    cells.texts[{3, 9}] = "-5";  // -5 - 5 / 20 = -5.25
    const HbProposal p = hbGroundLevels(t, "20", cells.reader(), 0, *ds);
    EXPECT_EQ(p.message,
              "水深ｈにおける地盤高 , 海底面勾配1/20.0より、\n"
              "以下の潮位の「hbにおける地盤高(A位置標高)」を書き換えますか？\n"
              "  H.W.L. -10.500m\n"
              "  H.H.W.L. -5.250m\n");
    EXPECT_EQ(p.levels, (std::vector<std::pair<int, std::string>>{{1, "-10.500"}, {3, "-5.250"}}));
}

TEST_F(HbListTest, TheLimitStateGridListsItsFourRows) {
    ds->tideLevels.inUse = {2, 2, 2, 2};  // not read for this grid
    const HbTarget t = hbTarget(HbCommand::LimitState, 2);
    // The slope 20.04 reads 20.0 in the heading but counts in full in the level: with 20.0 the
    // result would be -10.500, not -10.499.
    const HbProposal p = hbGroundLevels(t, "20.04", rows(t, "2", "-10").reader(), 0, *ds);
    EXPECT_EQ(p.message,
              "水深ｈにおける地盤高 , 海底面勾配1/20.0より、\n"
              "以下のケースの「hbにおける地盤高(A位置標高)」を書き換えますか？\n"
              "  終局限界／H.W.L.    -10.499m\n"
              "  終局限界／L.W.L.    -10.499m\n"
              "  使用限界／H.W.L.    -10.499m\n"
              "  使用限界／L.W.L.    -10.499m\n")
        << "-10 - 10 / 20.04 = -10.499002";
    EXPECT_EQ(p.levels.size(), 4u);
}

TEST_F(HbListTest, TheFatigueGridListsItsDataRows) {
    const HbTarget t = hbTarget(HbCommand::Fatigue, 1);
    const std::string heading =
        "水深ｈにおける地盤高 , 海底面勾配1/20.0より、\n"
        "以下のケースの「hbにおける地盤高(A位置標高)」を書き換えますか？\n";
    const Cells cells = rows(t, "2", "-10");
    // All four rows are filled, so it is the row count of 0, not empty cells, that leaves the list
    // empty.
    const HbProposal none = hbGroundLevels(t, "20", cells.reader(), 0, *ds);
    EXPECT_EQ(none.message, heading) << "no data row: no level";
    EXPECT_TRUE(none.levels.empty());
    // With a row count of 2 the filled rows 3 and 4 stay out.
    const HbProposal two = hbGroundLevels(t, "20", cells.reader(), 2, *ds);
    EXPECT_EQ(two.message, heading + "  No.01    -10.500m\n  No.02    -10.500m\n");
}

// Without a number in the slope box X is 0 and every level is its B; a cell without a
// number reads 0.
TEST_F(HbListTest, TextsWithoutANumber) {
    // A single tide level in use keeps the expected list to one entry.
    ds->tideLevels.inUse = {1, 2, 2, 2};
    const HbTarget t = hbTarget(HbCommand::GodaBasic, 2);
    for (const char* slope : {"", "abc"}) {
        const HbProposal p = hbGroundLevels(t, slope, rows(t, "2", "-10").reader(), 0, *ds);
        EXPECT_NE(p.message.find("海底面勾配1/0.0より、"), std::string::npos) << slope;
        EXPECT_EQ(p.levels, (std::vector<std::pair<int, std::string>>{{1, "-10.000"}})) << slope;
    }
    // An empty wave height reads 0, so the correction vanishes and B remains.
    EXPECT_EQ(hbGroundLevels(t, "20", rows(t, "", "-10").reader(), 0, *ds).levels[0].second, "-10.000");
    // Here B is the cell without a number: 0 - 5 x 2 / 20 = -0.5.
    EXPECT_EQ(hbGroundLevels(t, "20", rows(t, "2", "x").reader(), 0, *ds).levels[0].second, "-0.500");
}

}  // namespace
}  // namespace design
