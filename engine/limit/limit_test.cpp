// The pieces of the limit-state records and their files: the range cut, the profile
// points, the sizes of the fatigue set and its figure names, the case headings of the
// design file, the design file's caisson lines, and the dash cells of the CSV tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/core/steps.h"
#include "engine/limit/caisson_design_file.h"
#include "engine/limit/limit_cases.h"
#include "engine/limit/limit_csv.h"
#include "engine/limit/limit_pages.h"
#include "figure_geometry/clashes/label_clashes.h"
#include "platform/cp932.h"
#include "viewer/figure.h"
#include "viewer/layout.h"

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

int endStatus(const std::function<void()>& f) {
    try {
        f();
    } catch (const EngineExit& e) {
        return e.status;
    }
    return 99;
}

// The design file's path comes from DT_PATH: a missing file, an over-long line (counted in
// CP932 bytes) and a file that cannot be created each end the run with their box.
TEST(CaissonDesignFile, DataPathAndCreationFailures) {
    test::ScratchFolder folder;
    test::EngineContextScope scope(folder.path());
    block(0).kind = kBlockCaisson;
    caissonSlot = 0;
    resetLimitStateRecords();
    EXPECT_EQ(endStatus([] { writeCaissonDesignFile(); }), -1);
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_EQ(scope.notifier.shown[0].caption, "error");
    EXPECT_EQ(scope.notifier.shown[0].text, "データパスファイル (DT_PATH) がオープンできません。");

    // A stem of 511 CP932 bytes (kanji count 2 each) is accepted, one of 512 is not. The
    // accepted one names a folder that does not exist, so its file cannot be created.
    const std::string base = (folder.path() / "nosuch").string() + "/";
    const int rest = 511 - static_cast<int>(base.size());
    std::string stem = base;
    for (int i = 0; i < rest / 2; ++i) stem += "堤";
    if (rest % 2) stem += "a";
    ASSERT_EQ(platform::cp932Width(stem), 511);
    folder.write("DT_PATH", {stem});
    EXPECT_EQ(endStatus([] { writeLimitStateDesignFile(); }), -1);
    ASSERT_EQ(scope.notifier.shown.size(), 2u);
    EXPECT_EQ(scope.notifier.shown[1].text, "ケーソン細部設計用ファイル (" + stem + ".KSN) がオープンできません。\nフォルダ [" +
                                                base.substr(0, base.size() - 1) + "] がありません。");
    folder.write("DT_PATH", {stem + "a"});
    EXPECT_EQ(endStatus([] { writeLimitStateDesignFile(); }), -1);
    ASSERT_EQ(scope.notifier.shown.size(), 3u);
    EXPECT_NE(scope.notifier.shown[2].text.find("DT_PATH"), std::string::npos);

    folder.write("DT_PATH", {(folder.path() / "堤体").string()});
    EXPECT_EQ(writeCaissonDesignFile(), 0);
    EXPECT_TRUE(folder.exists("堤体.KSN"));
    EXPECT_EQ(folder.read("堤体.KSN").at(2), "1");
}

// A CSV that cannot be created names itself in the box.
TEST(LimitStateTables, UncreatableTableNamesItsFile) {
    test::ScratchFolder folder;
    test::EngineContextScope scope(folder.path());
    resetLimitStateRecords();
    std::filesystem::create_directory(folder.path() / "限界状態外力-疲労.CSV");
    EXPECT_EQ(endStatus([] { writeFatigueCsv(); }), -1);
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_EQ(scope.notifier.shown[0].text,
              "ケーソン細部設計用ファイル (限界状態外力-疲労.CSV) がオープンできません。\n同じ名前のフォルダがあります。");
    EXPECT_EQ(writeUltimateServiceabilityCsv(), 0);
}

// The lines of figure `name` in the figure list, from its name line to its "$E".
std::vector<std::string> figureOf(const std::vector<std::string>& list, const std::string& name) {
    const auto from = std::find(list.begin(), list.end(), name);
    if (from == list.end()) return {};
    const auto to = std::find(from, list.end(), "$E");
    return {from, to == list.end() ? to : to + 1};
}

int countOf(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

struct PageFixture {
    test::ScratchFolder folder;
    test::EngineContextScope scope{folder.path()};
    std::vector<std::string> list;
    std::vector<std::string> write() {
        writeLimitStatePages();
        list = folder.read(pageFileName(kPageLimitState, "GENKAI", ".PZA"));
        return folder.read(pageFileName(kPageLimitState, "GENKAI"));
    }
};

// Harbour crest table: 38 rows (height 41), grid lines as laid out, 4 x 36 value cells.
TEST(LimitStatePage, HarbourWaveTablesAndCalmSea) {
    PageFixture p;
    condition.designStandard = 1;
    resetLimitStateRecords();
    ultimateServiceabilityCaseSet.records[2].tideLevel = 0.5;   // crest, ultimate L.W.L.
    ultimateServiceabilityCaseSet.records[9].tideLevel = -1.25; // calm, L.W.L.
    p.write();
    const auto crest = figureOf(p.list, "VEX_CHK0.PZK");
    ASSERT_GT(crest.size(), 3u);
    EXPECT_EQ(crest[1], "46  41");
    EXPECT_EQ(crest[2], "#横線");
    EXPECT_EQ(crest[3], "L  100  200 3860  200 0 3");
    EXPECT_EQ(crest[4], "L 1620  300 3860  300 0 3");
    EXPECT_EQ(crest[5], "L  100  400 3860  400 0 3");
    EXPECT_EQ(countOf(crest, "L "), 2 + 37 + 8);
    EXPECT_NE(std::find(crest.begin(), crest.end(), "L  900  400  900 4000 0 3"), crest.end());
    EXPECT_NE(std::find(crest.begin(), crest.end(), "L 2180  300 2180 4000 0 3"), crest.end());
    // Texts: 2 state headers + 4 tide words + 3 x 38 labels + 4 x 36 values.
    EXPECT_EQ(countOf(crest, "K "), 2 + 4 + 3 * 38 + 4 * 36);
    // Row 2 (the tide level) of value column 1 at x = 2180, y = 490: its cell's left line, a
    // half pen of 4.667 (0.4 mm at 23.333 units a millimetre) wide, and a unit of air keep it
    // 6 further right.
    const auto tide = std::find(crest.begin(), crest.end(), "K 2186  490   80   80    0 2");
    ASSERT_NE(tide, crest.end());
    EXPECT_EQ(*(tide + 1), "        0.500");
    EXPECT_NE(std::find(crest.begin(), crest.end(), "終局限界状態"), crest.end());
    // Each symbol inside its row, 100 high, between the pens of its lines (4.667) and a unit
    // of air: 88.667. The lowered "3" of λ3 (row 13) would reach 12 below 1590, over its row's
    // line at 1600; 80 high it takes 92, 77 high 88.55 but no whole place: 76 (87.4), 8 higher.
    // The raised "*" of η* (row 14) would reach 9.6 over its row's top: 80 high it takes 89.6,
    // 79 high 88.48 but no whole place: 78 (87.36), 4 lower.
    const auto symbolAt = [&](const char* text) {
        const auto at = std::find(crest.begin(), crest.end(), text);
        return at == crest.end() || at == crest.begin() ? std::string() : *(at - 1);
    };
    EXPECT_EQ(symbolAt("λ\\D3"), "K  940 1582   76   76    0 2");
    EXPECT_EQ(symbolAt("η\\U*"), "K  940 1694   78   78    0 2");
    EXPECT_EQ(symbolAt("α\\D1"), "K  940 1782   76   76    0 2");
    EXPECT_EQ(symbolAt("ΣＶ"), "K  940 3290   80   80    0 2");   // no shifted character: as the rule puts it

    const auto trough = figureOf(p.list, "VEX_CHK1.PZK");
    ASSERT_GT(trough.size(), 2u);
    EXPECT_EQ(trough[1], "46  25");
    EXPECT_NE(std::find(trough.begin(), trough.end(), "Ｍ\\Dw\\Df"), trough.end());

    const auto calm = figureOf(p.list, "VEX_CHK2.PZK");
    ASSERT_GT(calm.size(), 2u);
    EXPECT_EQ(calm[1], "46  17");
    EXPECT_EQ(countOf(calm, "L "), 15 + 6);
    EXPECT_EQ(countOf(calm, "K "), 2 + 3 * 14 + 2 * 13);
    const auto calmTide = std::find(calm.begin(), calm.end(), "K 2186  390   80   80    0 2");
    ASSERT_NE(calmTide, calm.end());
    EXPECT_EQ(*(calmTide + 1), "       -1.250");

    // No fatigue waves: one upright fatigue table without values, then the calm-sea table
    // of record 0.
    const auto fatigue = figureOf(p.list, "VEX_CHK3.PZK");
    ASSERT_GT(fatigue.size(), 2u);
    EXPECT_EQ(fatigue[1], "48  66");
    EXPECT_EQ(countOf(fatigue, "K "), 6 + 6 + 1 + 3 * 53);
    EXPECT_EQ(countOf(fatigue, "L "), 55 + 1 + 3 + 5 + 1);
    EXPECT_EQ(fatigue[3], "L  100  200 4020  200 0 3");
    EXPECT_EQ(fatigue[4], "L  100  280 4020  280 0 3");
    EXPECT_EQ(fatigue[5], "L  240  360 4020  360 0 1");
    const auto fcalm = figureOf(p.list, "VEX_CHK5.PZK");
    EXPECT_EQ(countOf(fcalm, "K "), 3 * 14 + 13);
    EXPECT_EQ(p.list.back(), "$E");
    EXPECT_EQ(p.list[p.list.size() - 2], "$E");
}

// Six fatigue waves turn the table: (u, v) goes to (100 + v, 6500 - u), texts at 90.
TEST(LimitStatePage, TurnedFatigueTable) {
    PageFixture p;
    condition.designStandard = 1;
    limitStateWaves.fatigueWaveCount = 6;
    resetLimitStateRecords();
    fatigueCaseSet.records[10].tideLevel = 2.5;   // wave 5, crest
    p.write();
    const auto f = figureOf(p.list, "VEX_CHK3.PZK");
    ASSERT_GT(f.size(), 5u);
    EXPECT_EQ(f[3], "L  100 6500  100  130 0 3");   // row line 0: u 0..6370 at v 0
    EXPECT_EQ(f[5], "L  260 6360  260  130 0 1");   // row line 2 from u = 140
    // The table, 4420 wide and 6600 high, is drawn 246.4 mm high: 26.786 units a millimetre,
    // a half pen of 5.357 for the lines of width 3, 1.741 for width 1.
    // Title: u 35, row 0 text level v 75: x 175, its box from 105 to 175 between the lines at
    // x 100 and 180 (width 3), inside 106.36 to 173.64; at 67 no whole place, at 66 2 left.
    const auto title = std::find(f.begin(), f.end(), "K  173 6465   66   66   90 2");
    ASSERT_NE(title, f.end());
    EXPECT_EQ(*(title + 1), "疲労限界状態");
    // Wave 5 in value column 5 (u = 1470 + 2450 = 3920), row 1 (v = 155): x 255, y 2580, on
    // its column's line at y 2580: 7 up (6.357); 2 right of row 1's line of width 3 at x 180
    // (from 185 to 187 > 186.36), 257 still before row 2's line (257.26).
    const auto v = std::find(f.begin(), f.end(), "K  257 2573   70   70   90 2");
    ASSERT_NE(v, f.end());
    EXPECT_EQ(*(v + 1), "        2.500");
    // Six waves, 53 value rows each.
    EXPECT_EQ(countOf(f, "K "), 13 + 3 * 53 + 6 * 53);
}

// Every table of the page, in both forms, both wordings, upright and turned, stands clear:
// no line of the table through a text, no text over another, as the report viewer draws them
// (VEX_CHK0 of the seed-117 design 5 had "Ｈ\DD" at (940, 590) crossed by its row's line at
// y 600: the lowered "D" reaches 12 below its line, 10 above the row's). Every value 15
// characters long ("-1234567890.125", wider than the 13 of its cell) or a dash.
TEST(LimitStatePage, EveryTableReadsWholeInItsCells) {
    struct Case {
        const char* what;
        int standard, method, waves;
    } cases[] = {
        {"harbour, upright fatigue table", 1, 0, 3},
        {"harbour, the 2018 wording, turned fatigue tables", 1, 2, 12},
        {"fishing port, upright", 2, 0, 5},
        {"fishing port, turned", 2, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageFixture p;
        condition.designStandard = c.standard;
        condition.calculationMethod = c.method;
        limitStateWaves.fatigueWaveCount = c.waves;
        resetLimitStateRecords();
        for (auto* set : {&ultimateServiceabilityCaseSet, &fatigueCaseSet})
            for (std::size_t r = 0; r < set->records.size(); ++r) {
                LimitStateCase& k = set->records[r];
                for (double* v : {&k.tideLevel, &k.designWaveHeight, &k.significantWaveHeight, &k.wavePeriod, &k.waveLength,
                                  &k.depthH, &k.depthHPrime, &k.depthD, &k.depthHb, &k.lambda1, &k.lambda2, &k.lambda3,
                                  &k.etaStar, &k.alpha1, &k.alpha2, &k.alpha3, &k.p1, &k.p2, &k.p3, &k.pn, &k.pu, &k.delta0,
                                  &k.pb, &k.pSingle, &k.p1Trough, &k.p2Trough, &k.waveForceH, &k.waveMomentH, &k.upliftForce,
                                  &k.upliftMoment, &k.wallWeight, &k.wallWeightMoment, &k.buoyancy, &k.buoyancyMoment,
                                  &k.totalVertical, &k.totalHorizontal, &k.totalVerticalMoment, &k.totalHorizontalMoment,
                                  &k.eccentricity, &k.reactionSea, &k.reactionHarbour, &k.reactionWidth})
                    *v = -1234567890.125;
                k.fishingPressureForm = static_cast<int>(r % 2);
            }
        p.write();
        const std::vector<viewer::Figure> figures = viewer::parseFigures(p.list, "21GENKAI.PZA");
        EXPECT_EQ(figures.size(), static_cast<std::size_t>(c.waves >= 6 ? 4 + (c.waves + 9) / 10 : 5));
        for (const viewer::Figure& f : figures) {
            int values = 0;
            for (const auto& r : f.records)
                if (const auto* t = std::get_if<viewer::TextRecord>(&r); t && t->text == "-1234567890.125") ++values;
            EXPECT_GT(values, 0) << f.name;
            for (const auto& k : figure_geometry::labelClashes(f.records, [](std::size_t, std::size_t) { return false; },
                                                               1 / viewer::figureScale(f))) {
                const auto& t = std::get<viewer::TextRecord>(f.records[k.label]);
                ADD_FAILURE() << f.name << ": \"" << t.text << "\" at (" << t.at.x << ", " << t.at.y << ") meets " << k.what;
            }
        }
    }
}

// Old fishing-port crest table: dashes by each column's form and the partial-breaking
// switch.
TEST(LimitStatePage, FishingPortCrestDashes) {
    PageFixture p;
    condition.designStandard = 2;
    waveConditions.waveSwitches[4] = 1;
    resetLimitStateRecords();
    ultimateServiceabilityCaseSet.records[2].fishingPressureForm = 1;
    p.write();
    const auto crest = figureOf(p.list, "VEX_CHK0.PZK");
    ASSERT_GT(crest.size(), 2u);
    EXPECT_EQ(crest[1], "46  33");
    // Row 8 (δ0): column 1 (form 1) dashed; rows 11 (pb) dashed in every column; row 12
    // (p) dashed in columns 0, 2, 3. A value or a dash stands 6 right of its column's line.
    const auto cellAt = [&](int column, int row) {
        char head[64];
        std::snprintf(head, sizeof head, "K %4d %4d   80   80    0 2", 1626 + 560 * column, 290 + 100 * row);
        const auto it = std::find(crest.begin(), crest.end(), head);
        return it == crest.end() || it + 1 == crest.end() ? std::string("?") : *(it + 1);
    };
    const std::string dash = "     ────", zero = "        0.000";
    EXPECT_EQ(cellAt(0, 8), zero);
    EXPECT_EQ(cellAt(1, 8), dash);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(cellAt(c, 11), dash) << c;
    EXPECT_EQ(cellAt(0, 12), dash);
    EXPECT_EQ(cellAt(1, 12), zero);
    EXPECT_EQ(cellAt(2, 12), dash);
}

}  // namespace
}  // namespace engine
