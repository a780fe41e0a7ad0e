// The pieces of the limit-state records and their files: the range cut, the profile
// points, the sizes of the fatigue set and its figure names, the case headings of the
// design file, the design file's caisson lines, and the dash cells of the CSV tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/steps.h"
#include "engine/limit/caisson_design_file.h"
#include "engine/limit/limit_cases.h"
#include "engine/limit/limit_csv.h"
#include "engine/limit/limit_pages.h"
#include "platform/cp932.h"

namespace engine {
namespace {

TEST(LimitStateRecords, ClipLinearDistributionCutsAndExtrapolates) {
    // The distribution 100 at x = 0 down to 0 at x = 10: y = 100 - 10 x.
    struct Case {
        double xa, xb;
        double ya, yb, from, to;
    } const cases[] = {
        {2, 8, 80, 20, 2, 8},         // inside: both ends cut
        {-1, 11, 100, 0, 0, 10},      // covering: nothing cut
        {5, 20, 50, 0, 5, 10},        // front end cut only
        {-5, 4, 100, 60, 0, 4},       // rear end cut only
        {12, 15, -20, 0, 12, 10},     // beyond the distribution: extrapolated, width -2
    };
    for (const Case& c : cases) {
        const ClippedDistribution r = clipLinearDistribution(0, 10, 100, 0, c.xa, c.xb);
        EXPECT_DOUBLE_EQ(r.ya, c.ya) << c.xa;
        EXPECT_DOUBLE_EQ(r.yb, c.yb) << c.xa;
        EXPECT_DOUBLE_EQ(r.xa, c.from) << c.xa;
        EXPECT_DOUBLE_EQ(r.xb, c.to) << c.xa;
    }
    // A distribution of no width keeps its value instead of dividing by zero.
    const ClippedDistribution z = clipLinearDistribution(3, 3, 50, 50, 4, 5);
    EXPECT_DOUBLE_EQ(z.ya, 50);
    EXPECT_DOUBLE_EQ(z.yb, 50);
}

TEST(LimitStateRecords, ProfilePointsDropRepeatedTops) {
    struct Case {
        std::vector<ProfileSegmentEnds> segments;
        std::vector<double> levels, pressures;
    } const cases[] = {
        // Joined segments: segment count + 1 points.
        {{{5.0, 0, 1.8, 10}, {1.8, 10, -16.0, 5}}, {5.0, 1.8, -16.0}, {0, 10, 5}},
        // A pressure jump at one level keeps the upper segment's bottom pressure.
        {{{5.0, 0, 0.0, 10}, {0.0, 20, -5.0, 30}}, {5.0, 0.0, -5.0}, {0, 10, 30}},
        // Within 0.0001 the top is a repeat; 0.0002 apart it is not.
        {{{5.0, 0, 0.0, 10}, {-0.0001, 20, -5.0, 30}}, {5.0, 0.0, -5.0}, {0, 10, 30}},
        {{{5.0, 0, 0.0, 10}, {-0.0002, 20, -5.0, 30}}, {5.0, 0.0, -0.0002, -5.0}, {0, 10, 20, 30}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<double> levels, pressures;
        profilePoints(c.segments, levels, pressures);
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(pressures, c.pressures);
    }
    // Twenty separate segments give forty points, all kept.
    std::vector<ProfileSegmentEnds> many;
    for (int k = 0; k < 20; ++k) many.push_back({-1.0 * k, 1, -1.0 * k - 0.5, 2});
    std::vector<double> levels, pressures;
    profilePoints(many, levels, pressures);
    EXPECT_EQ(levels.size(), 40u);
}

TEST(LimitStateRecords, FatigueSetHoldsEveryWaveTheDataCanHold) {
    // 8 records per group of four waves; the calm record at 2n.
    const std::pair<int, int> cases[] = {{0, 48}, {4, 48}, {23, 48}, {24, 49}, {25, 56}};
    for (const auto& [n, size] : cases) {
        EXPECT_EQ(fatigueSetCapacity(n), size) << n;
        EXPECT_GE(fatigueSetCapacity(n), 8 * ((n + 3) / 4)) << n;
        EXPECT_GE(fatigueSetCapacity(n), 2 * n + 1) << n;
    }
}

TEST(LimitStatePage, FatigueFiguresKeepClearOfTheCalmSeaFigure) {
    EXPECT_EQ(fatigueFigureName(0), "VEX_CHK3.PZK");
    EXPECT_EQ(fatigueFigureName(1), "VEX_CHK4.PZK");
    EXPECT_EQ(fatigueFigureName(2), "VEX_CHK6.PZK");
    EXPECT_STREQ(kFatigueCalmFigure, "VEX_CHK5.PZK");
}

TEST(CaissonDesignFile, HeadingsAreEightyBytes) {
    struct Case {
        int primary, secondary, direction;
        bool stability;
        std::string text;
    } const cases[] = {
        {0, 0, 0, true, "---- H.W.L.  ／ 波圧時 ／ 波の山"},
        {1, 0, 1, true, "---- L.W.L.  ／ 波圧時 ／ 波の谷"},
        {2, 1, 0, true, "---- H.H.W.L.／ 地震時 ／ 港外側"},
        {3, 1, 1, true, "---- 任意潮位／ 地震時 ／ 港内側"},
        {0, 0, 0, false, "---- 終局限界 ／ H.W.L. ／ 波の山作用時 "},
        {1, 1, 1, false, "---- 使用限界 ／ L.W.L. ／ 波の谷作用時 "},
        {2, 0, 0, false, "---- 終局&使用／ H.W.L. ／ 静穏時       "},
        {3, 0, 1, false, "---- 疲労限界 ／ 波の谷作用時 "},
        {4, 0, 0, false, "---- 疲労限界 ／ 静穏時       "},
    };
    for (const Case& c : cases) {
        LimitStateCase r;
        r.primaryCode = c.primary;
        r.secondaryCode = c.secondary;
        r.direction = c.direction;
        const std::string h = caseBlockHeading(r, c.stability);
        EXPECT_EQ(platform::cp932Width(h), 80) << h;
        EXPECT_EQ(h.substr(0, c.text.size()), c.text);
        EXPECT_EQ(h.find_first_not_of('-', c.text.size()), std::string::npos) << h;
    }
}

// A caisson of ten rooms across (rooms 9 and 10 from the added-rooms section of the
// condition file), a record with 20 profile points and a calm record without any.
TEST(CaissonDesignFile, CaissonLinesAndBlocks) {
    test::ScratchFolder folder;
    test::EngineContextScope scope(folder.path());
    BlockRecord& b = block(3);
    b.kind = kBlockCaisson;
    b.footingType = 5;
    b.aboveWaterUnitWeight = 24.5;
    b.caissonSubmergedUnitWeight = 14.4;
    b.caissonWidth = 12.25;
    b.roomsAcross = 10;
    for (int i = 0; i < 10; ++i) b.roomWidths[i] = 1.0 + 0.1 * i;
    b.roomsAlong = 1;
    b.roomLengths[0] = 4.5;
    b.fillLayerCount = 0;
    caissonSlot = 3;
    condition.jobName = "業務";
    condition.designStandard = 2;
    WorkingPressureTopLevel = 4.0;
    resetLimitStateRecords();
    LimitStateCase& r = ultimateServiceabilityCaseSet.records[0];
    r.primaryCode = 1;
    r.secondaryCode = 1;
    r.direction = 1;
    r.tideLevel = -0.5;
    r.designWaveHeight = 5.25;
    r.significantWaveHeight = 3.0;
    r.maximumWaveHeight = 5.4;
    r.reactionSea = 101.5;
    r.reactionHarbour = 0.0625;
    r.reactionWidth = 9;
    r.reactionShape = 3;
    for (int i = 0; i < 20; ++i) {
        r.profileLevel.push_back(2.0 - i);
        r.profilePressure.push_back(10.0 * i);
    }
    r.profileCount = 20;
    r.upliftFront = -12.5;
    r.upliftWidth = 8;
    ultimateServiceabilityCaseSet.count = 1;
    LimitStateCase& calm = fatigueCaseSet.records[0];
    calm.primaryCode = 4;
    calm.tideLevel = 0.25;
    fatigueCaseSet.count = 1;

    const auto lines = caissonDesignFileLines(false);
    ASSERT_EQ(lines.size(), 18u + 25u + 5u);
    EXPECT_EQ(lines[2], "0");
    EXPECT_EQ(lines[3], "業務");
    EXPECT_EQ(lines[4], "2");
    EXPECT_EQ(lines[6], "5,24.500,14.400");
    EXPECT_EQ(lines[9], "4.000,0.000,0.000,0.000,0.000");
    EXPECT_EQ(lines[11], "10,1.000,1.100,1.200,1.300,1.400,1.500,1.600,1.700,1.800,1.900");
    EXPECT_EQ(lines[12], "1,4.500");
    EXPECT_EQ(lines[13], "0");
    EXPECT_EQ(lines[14], "0.000");
    EXPECT_EQ(lines[15], "0.000,0.000");
    EXPECT_EQ(lines[16], "1");
    EXPECT_EQ(lines[17], "1");
    EXPECT_EQ(lines[19], "1,1,1,-0.500,5.250,3.000,5.400");
    // 0.0625 rounds away from zero at its tie.
    EXPECT_EQ(lines[20], "101.500,0.063,9.000,3");
    EXPECT_EQ(lines[21], "20");
    EXPECT_EQ(lines[22], "2.000,0.000");
    EXPECT_EQ(lines[41], "-17.000,190.000");
    EXPECT_EQ(lines[42], "-12.500,0.000,8.000");
    EXPECT_EQ(lines[44], "4,0,0,0.250,0.000,0.000,0.000");
    EXPECT_EQ(lines[45], "0.000,0.000,0.000,0");
    EXPECT_EQ(lines[46], "0");
    EXPECT_EQ(lines[47], "0.000,0.000,0.000");
}

// Values of a CSV row from its fourth column on.
std::vector<std::string> rowOf(const std::vector<std::string>& lines, const std::string& label) {
    for (const auto& l : lines)
        if (l.rfind(label + ",", 0) == 0 && l.size() > label.size()) {
            std::vector<std::string> cells;
            std::string rest = l.substr(label.size() + 1);
            std::size_t p;
            while ((p = rest.find(',')) != std::string::npos) {
                cells.push_back(rest.substr(0, p));
                rest = rest.substr(p + 1);
            }
            cells.push_back(rest);
            return cells;
        }
    ADD_FAILURE() << "no row " << label;
    return {};
}

// Old fishing-port form: a standing-wave column (form 0) and a single-pressure column
// (form 1), crest and trough; partial breaking not considered dashes pb in the ultimate
// table only.
TEST(LimitStateTables, FishingPortDashCells) {
    test::ScratchFolder folder;
    test::EngineContextScope scope(folder.path());
    condition.designStandard = 2;
    waveConditions.fishingPortFormula = 0;
    waveConditions.waveSwitches[4] = 1;
    resetLimitStateRecords();
    auto fill = [](LimitStateCaseSet& s, int count) {
        const int forms[] = {0, 0, 1, 1};
        for (int j = 0; j < 4; ++j) {
            LimitStateCase& r = s.records[static_cast<std::size_t>(j)];
            r.primaryCode = &s == &fatigueCaseSet ? 3 : 0;
            r.direction = j % 2;
            r.fishingPressureForm = forms[j];
            r.p1 = 11;
            r.pb = 12;
            r.pSingle = 13;
            r.p1Trough = 14;
            r.pn = 15;
            r.delta0 = 1.5;
        }
        s.count = count;
    };
    fill(ultimateServiceabilityCaseSet, 4);
    fill(fatigueCaseSet, 4);
    for (const bool fatigue : {false, true}) {
        SCOPED_TRACE(fatigue);
        const auto lines = fatigue ? fatigueCsvLines() : ultimateServiceabilityCsvLines();
        const std::string pbDash = fatigue ? "12.000" : "------";
        EXPECT_EQ(rowOf(lines, "波圧強度,ｐ1,(kN/m2)"), (std::vector<std::string>{"11.000", "11.000", "------", "------"}));
        EXPECT_EQ(rowOf(lines, "波圧強度,ｐb,(kN/m2)"), (std::vector<std::string>{pbDash, pbDash, "------", "------"}));
        EXPECT_EQ(rowOf(lines, "波圧強度,ｐ,(kN/m2)"), (std::vector<std::string>{"------", "------", "13.000", "13.000"}));
        EXPECT_EQ(rowOf(lines, "波圧強度(波の谷),ｐ1',(kN/m2)"),
                  (std::vector<std::string>{"14.000", "14.000", "------", "------"}));
        EXPECT_EQ(rowOf(lines, "波圧強度(波の谷),ｐ',(kN/m2)"),
                  (std::vector<std::string>{"------", "------", "15.000", "15.000"}));
        EXPECT_EQ(rowOf(lines, ",δ0,(m)"), (std::vector<std::string>{"1.500", "1.500", "1.500", "1.500"}));
        bool hasHmax = false;
        for (const auto& l : lines) hasHmax = hasHmax || l.rfind("最高波高,", 0) == 0;
        EXPECT_EQ(hasHmax, !fatigue);
        bool hasBeta = false;
        for (const auto& l : lines) hasBeta = hasBeta || l.rfind(",β,", 0) == 0;
        EXPECT_FALSE(hasBeta);
    }
}

// Port standard: the 2018 words only with calculation method 2; the harbour rows.
TEST(LimitStateTables, WordsOfTheStandard) {
    test::ScratchFolder folder;
    test::EngineContextScope scope(folder.path());
    condition.designStandard = 1;
    resetLimitStateRecords();
    ultimateServiceabilityCaseSet.records[1].primaryCode = 1;
    ultimateServiceabilityCaseSet.records[2].primaryCode = 2;
    ultimateServiceabilityCaseSet.records[2].secondaryCode = 1;
    ultimateServiceabilityCaseSet.count = 3;
    for (const int method : {0, 1, 2}) {
        condition.calculationMethod = method;
        const auto us = ultimateServiceabilityCsvLines();
        const auto fa = fatigueCsvLines();
        if (method == 2) {
            EXPECT_EQ(us[0], ",,,安全性(断面破壊),使用性,");
            EXPECT_EQ(fa[0], "安全性(疲労破壊)");
        } else {
            EXPECT_EQ(us[0], ",,,終局限界状態,使用限界状態,");
            EXPECT_EQ(fa[0], "疲労限界状態");
        }
        EXPECT_EQ(us[1], ",,,H.W.L.,H.W.L.,L.W.L.");
        EXPECT_EQ(us[2], ",,,波の山,波の山,静穏時");
        EXPECT_EQ(fa[1], ",,");
        EXPECT_EQ(rowOf(us, ",β,").size(), 3u);
        // The fatigue table of the harbour form has the Hmax row (here without records).
        EXPECT_NE(std::find(fa.begin(), fa.end(), "最高波高,Ｈmax,(m)"), fa.end());
    }
}

}  // namespace
}  // namespace engine
