// The pressure intensities without widgets: tab captions and switches, row labels, the store
// of the grids and the uplift derived from the pressure rows.
#include "design/dialogs/pressure_intensity.h"

#include "design/model/defaults.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace design {
namespace {

struct Cells {
    std::map<std::pair<int, int>, std::string> text;
    IntensityCellText cell() const {
        return [this](int r, int c) {
            auto it = text.find({r, c});
            return it == text.end() ? std::string() : it->second;
        };
    }
};

TEST(PressureIntensity, TabCaptionsAndTheFirstCaseSwitchedOn) {
    EXPECT_EQ(intensityTabCaption(0, 3, "L.W.L.", "-0.5"), "L.W.L. -0.500m 波の谷");
    EXPECT_EQ(intensityTabCaption(0, 0, "H.W.L.", "0"), "H.W.L. 0.000m 波の山");
    EXPECT_EQ(intensityTabCaption(1, 1, "H.W.L.", " 1.2"), "H.W.L. +1.200m 引き波");
    // Tab i: tide i div 2, action 0 or 2, direction i mod 2.
    EXPECT_EQ(intensityLoadCase(0, 3), 7);
    EXPECT_EQ(intensityLoadCase(1, 0), 4);
    EXPECT_EQ(intensityLoadCase(1, 7), 23);
    std::array<bool, 24> cases{};
    EXPECT_EQ(firstEnabledIntensityTab(0, cases), -1);
    cases[6] = cases[7] = true;  // L.W.L. crest and trough
    cases[4] = true;             // H.W.L. tsunami push: no wave case
    EXPECT_EQ(firstEnabledIntensityTab(0, cases), 2);
    EXPECT_EQ(firstEnabledIntensityTab(1, cases), 0);
}

TEST(PressureIntensity, UpliftRowLabels) {
    DataSet ds;
    resetDataToDefaults(ds);
    ds.checkPoints.records[0].index = 0;
    ds.checkPoints.records[0].pointLevel[0] = -5;
    EXPECT_EQ(upliftRowLabel(ds, 0), "a点 ( -5.000m)") << "the level right-aligned in seven bytes";
    EXPECT_EQ(upliftRowLabel(ds, 3), "d");
    ds.report.checkPointNotation = 1;
    EXPECT_EQ(upliftRowLabel(ds, 0), "Sec.1 ( -5.000m)");
    EXPECT_EQ(upliftRowLabel(ds, 3), "Sec.4");
}

TEST(PressureIntensity, GridsStoreTheirFilledRowsAndTheBuoyancy) {
    PressureIntensityRecord r;
    r.segmentCount[0] = 9;
    for (auto& s : r.segments[0]) s = {9, 9, 9, 9};
    // Eight filled rows.
    Cells g;
    for (int k = 1; k <= 8; ++k)
        for (int c = 1; c <= 4; ++c) g.text[{k, c}] = std::to_string(k * 10 + c);
    g.text[{3, 2}] = "abc";
    storeIntensityRows(g.cell(), 8, r, 0);
    EXPECT_EQ(r.segmentCount[0], 8);
    EXPECT_EQ(r.segments[0][0].upperLevel, 11);
    EXPECT_EQ(r.segments[0][7].lowerIntensity, 84);
    EXPECT_EQ(r.segments[0][2].lowerLevel, 0) << "no number reads 0";
    // An empty grid: no rows, the old values out of use.
    storeIntensityRows(Cells{}.cell(), 0, r, 0);
    EXPECT_EQ(r.segmentCount[0], 0);
    EXPECT_EQ(r.segments[0][0].upperLevel, 11);

    // A side read with nine rows shows nine.
    r.segmentCount[1] = 9;
    EXPECT_EQ(intensityGridDataRows(r, 1), 9);
    EXPECT_EQ(intensityGridDataRows(r, 0), 8);

    // Mode 3 shows its own (hidden) option and keeps its levels; 7 shows and stores 0.
    r.buoyancyMode = 3;
    EXPECT_EQ(shownBuoyancyOption(r), 3);
    storeBuoyancy(3, "1.250", "-0.500", r);
    EXPECT_EQ(r.buoyancyMode, 3);
    EXPECT_EQ(r.buoyancyFrontLevel, 1.25);
    EXPECT_EQ(r.buoyancyBackLevel, -0.5);
    r.buoyancyMode = 7;
    EXPECT_EQ(shownBuoyancyOption(r), 0);
    storeBuoyancy(shownBuoyancyOption(r), "0", "0", r);
    EXPECT_EQ(r.buoyancyMode, 0);
    storeBuoyancy(-1, "0", "0", r);
    EXPECT_EQ(r.buoyancyMode, 3) << "none of the three shown options selected";
}

// Front rows (top down) 2.0 to 0.0 m with 30 to 40 kN/m2 and 0.0 to -5.0 m with 40 to 50.
PressureIntensityRecord frontRows() {
    PressureIntensityRecord r;
    r.segmentCount[0] = 2;
    r.segments[0][0] = {2.0, 0.0, 30.0, 40.0};
    r.segments[0][1] = {0.0, -5.0, 40.0, 50.0};
    return r;
}

TEST(PressureIntensity, UpliftDerivedFromThePressureRows) {
    DataSet ds;
    resetDataToDefaults(ds);
    ds.checkPoints.CheckPointCount = 1;
    const double kept = 7.5;  // a value the derivation must leave alone
    struct Case {
        int htSw, tab, kind;
        double toe, crown;
        double outside;
    } cases[] = {
        // -2.5 lies below row 0's lower end 0.0: row 1, 40 + (50 - 40) / (-5 - 0) x (-2.5 - 0) = 45.
        {0, 0, 0, -2.5, 0, 45.0},  {0, 1, 0, -2.5, 0, 45.0},    // waves keep the sign
        {1, 1, 0, -2.5, 0, -45.0},                              // tsunami pull negates the outside face
        {1, 0, 0, -2.5, 0, 45.0},  {0, 0, 0, 0.0, 0, 40.0},     // row 0 qualifies first (0.0 >= 0.0)
        {0, 0, 0, 2.0, 0, kept},                                // at the top: left alone
        {0, 0, 0, -6.0, 0, kept},                               // below the last row
        {0, 0, 1, 9, 2.0, -30.0},                               // crown at the top: 30, negated on even tabs
        {0, 1, 1, 9, 2.0, 30.0},   {0, 0, 1, 9, 2.0001, kept},  // above the top
    };
    for (const Case& c : cases) {
        PressureIntensityRecord r = frontRows();
        for (int p = 0; p < 15; ++p)
            for (int k = 0; k < 4; ++k) r.uplift[p][k] = kept;
        ds.checkPoints.records[0].frontToeY = c.toe;
        ds.conditions.waveUpperLimitLevel = c.crown;
        deriveUplift(ds, c.htSw, c.tab, c.kind, r);
        const std::string at = std::to_string(c.htSw) + "/" + std::to_string(c.tab) + "/" + std::to_string(c.toe);
        EXPECT_DOUBLE_EQ(upliftOf(r, 0, c.kind, 0), c.outside) << at;
        EXPECT_EQ(upliftOf(r, 0, c.kind, 1), kept) << "no back rows: inside face left alone " << at;
        EXPECT_EQ(upliftOf(r, 1, c.kind, 0), kept) << "beyond CheckPointCount";
        EXPECT_EQ(upliftOf(r, 0, 1 - c.kind, 0), kept) << "the other kind";
    }
}

TEST(PressureIntensity, DerivationCoversEveryCheckPointAndRowsWithoutHeight) {
    DataSet ds;
    resetDataToDefaults(ds);
    ds.checkPoints.CheckPointCount = 3;
    PressureIntensityRecord r = frontRows();
    // Back rows: 2.0 to 1.5, a row without height at 1.0 m (25 kN/m2 at its top), 1.0 to -4.0.
    r.segmentCount[1] = 3;
    r.segments[1][0] = {2.0, 1.5, 20.0, 22.0};
    r.segments[1][1] = {1.0, 1.0, 25.0, 99.0};
    r.segments[1][2] = {1.0, -4.0, 10.0, 20.0};
    for (int p = 0; p < 15; ++p) r.uplift[p][0] = r.uplift[p][1] = 3;
    const double toes[3] = {1.0, -1.0, -2.5};
    for (int p = 0; p < 3; ++p) ds.checkPoints.records[p].frontToeY = toes[p];
    deriveUplift(ds, 1, 0, 0, r);
    // Outside (front): 1.0 -> row 0: 30 + 10/-2 x (1 - 2) = 35; -1.0 -> row 1: 42; -2.5 -> 45.
    EXPECT_DOUBLE_EQ(upliftOf(r, 0, 0, 0), 35.0);
    EXPECT_DOUBLE_EQ(upliftOf(r, 1, 0, 0), 42.0);
    EXPECT_DOUBLE_EQ(upliftOf(r, 2, 0, 0), 45.0);
    // Inside (back), tsunami push negates: 1.0 hits the flat row -> -25;
    // -1.0 -> row 2: 10 + 10/-5 x (-1 - 1) = 14 -> -14; -2.5: 10 + 2 x 3.5 = 17 -> -17.
    EXPECT_DOUBLE_EQ(upliftOf(r, 0, 0, 1), -25.0);
    EXPECT_DOUBLE_EQ(upliftOf(r, 1, 0, 1), -14.0);
    EXPECT_DOUBLE_EQ(upliftOf(r, 2, 0, 1), -17.0);
    for (int p = 3; p < 15; ++p) EXPECT_EQ(upliftOf(r, p, 0, 0), 3) << "row " << p + 1 << " untouched";

    // Rounded to 0.001: -1/3 m on row 1 gives 40 + 2/3 = 40.6666.. -> 40.667.
    ds.checkPoints.CheckPointCount = 1;
    ds.checkPoints.records[0].frontToeY = -1.0 / 3.0;
    deriveUplift(ds, 0, 0, 0, r);
    EXPECT_DOUBLE_EQ(upliftOf(r, 0, 0, 0), 40.667);
}

}  // namespace
}  // namespace design
