// The back-fill resistance page: its headings, introduction and bodies line by line from
// records set by hand, the worked lines of the partial-factor checks, and no page at all
// when no case has a back-fill result.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/earth/backfill_page.h"
#include "engine/stability/backfill_records.h"
#include "engine/stability/stability_records.h"
#include "platform/textfile.h"

namespace engine {
namespace {

// Fixture for the page tests. Each test gets its own scratch folder and engine context, and SetUp
// puts the shared engine globals into a small known state. A test then fills result records by
// hand and takes one of two routes: it runs writeBackFillPages and reads the finished page through
// page() or body(), or it passes a single writer function to written() and compares the bare
// lines. No calculation step runs, so the numbers expected in the output come straight from the
// records set in the test.
struct BackFillPageTest : ::testing::Test {
    test::ScratchFolder folder;
    // Declared after folder because members are initialised in declaration order and this one
    // needs folder.path(); destruction runs in reverse, so the folder outlives the context.
    test::EngineContextScope scope{folder.path()};
    void SetUp() override {
        resetEngineData();
        // The records are global, so a flag or result left by one test would add cases to the page
        // of the next.
        for (auto& c : backFillCases) c = BackFillCase{};
        condition.calculationMethod = 0;
        condition.headingOrder = 0;
        condition.headingPrint = 1;
        condition.checkPointNotation = 0;
        condition.frictionDigits = 2;
        condition.tideLevels[0] = 1.5;
        condition.tideLevels[1] = 0.0;
        TideLabel[0] = "H.W.L";
        TideLabel[1] = "L.W.L";
        // First index: kind of action; slots 0 to 2: the action's name; slots 6 and 7: its
        // direction. Case 0 is headed by [0][0] and [0][6] joined as 波圧時－波の山, case 2 by [1][0] and
        // [1][6] as 地震時－港内向き.
        condition.caseTitles[0][0] = "波圧時";
        condition.caseTitles[0][1] = "波浪時";
        condition.caseTitles[0][2] = "波浪時";
        condition.caseTitles[0][6] = "波の山";
        condition.caseTitles[0][7] = "波の谷";
        condition.caseTitles[1][0] = "地震時";
        condition.caseTitles[1][6] = "港内向き";
        condition.caseTitles[1][7] = "港外向き";
        checkPointCount = 2;
        checkPoints[0].checkLevel = -5.0;
        checkPoints[1].checkLevel = -4.0;
        // Kept half a metre below the check levels so that the expected text shows which level was
        // printed: the fishing-port body gives -5.500 for point a in direction 1, but -4.000, the
        // check level, for point b in direction 0.
        checkPoints[0].negativePressureLevel = -5.5;
        checkPoints[1].negativePressureLevel = -4.5;
        CheckRatioLabel = "作用耐力比";
        // The wall, whose extent frames the figures: a block 5 m wide from -8.0 m to +2.0 m.
        BlockRecord& wall = block(0);
        // The vertices are offsets from the placement point, which is itself the fourth corner:
        // -8.0 + 10.0 puts the top at +2.0 m.
        wall.kind = kBlockArbitrary;
        wall.placementX = 0, wall.placementY = -8.0;
        wall.vertexCount = 3;
        wall.vertexX[0] = 5.0, wall.vertexY[0] = 0.0;
        wall.vertexX[1] = 5.0, wall.vertexY[1] = 10.0;
        wall.vertexX[2] = 0.0, wall.vertexY[2] = 10.0;
    }
    // A case number holds the tide and the action: c / 6 is the tide, c % 6 the action, so case 6
    // is action 0 at the second tide. Both flags are set because an active case without caseFlag
    // gives no page.
    void activate(int c) {
        condition.activeCases[c / 6][c % 6] = 1;
        backFillCases[static_cast<std::size_t>(c)].caseFlag = 1;
    }
    // Returns a reference into the global records, so what a test assigns through it is what the
    // page writer reads.
    BackFillResult& result(int c, int k) {
        return backFillCases[static_cast<std::size_t>(c)].points[static_cast<std::size_t>(k)];
    }
    std::vector<std::string> page() {
        const auto lines = platform::readTextLines(folder.path() / pageFileName(kPageBackFill, "URAGOME"));
        EXPECT_TRUE(lines.has_value());
        // EXPECT does not stop the test, so a missing file must give an empty list here instead of
        // dereferencing an empty optional.
        return lines ? *lines : std::vector<std::string>{};
    }
    // The lines after the title and the stamp line.
    std::vector<std::string> body() {
        auto lines = page();
        // Without this guard begin() + 2 would run past the end of a short or missing page.
        if (lines.size() < 2) return {};
        EXPECT_EQ(lines[0], "裏込抵抗の検討");
        return {lines.begin() + 2, lines.end()};
    }
    // Runs one writer function on a file of its own, without the title and stamp lines of a full
    // page. A missing file gives an empty list and no failure here, so callers must check the size
    // before indexing. Repeated calls in one test reuse the same path, and the exact comparisons
    // rely on each call starting with an empty file.
    std::vector<std::string> written(const std::function<void(PageWriter&)>& write) {
        const auto path = folder.path() / "PART.PDT";
        {
            // The inner scope ends the writer before the file is read back; reading while it is
            // still open could miss lines not yet written out.
            PageWriter w(path);
            write(w);
        }
        auto lines = platform::readTextLines(path);
        return lines ? *lines : std::vector<std::string>{};
    }
};

TEST_F(BackFillPageTest, NoCaseWithAResultWritesNoPage) {
    condition.activeCases[0][0] = 1;
    result(0, 0).resultKind = kBackFillBlocks;   // a record without its case flag
    // Having nothing to write counts as success: the step returns 0 and leaves neither the page
    // nor its .PZA companion.
    EXPECT_EQ(writeBackFillPages(), 0);
    EXPECT_FALSE(folder.exists(pageFileName(kPageBackFill, "URAGOME")));
    EXPECT_FALSE(folder.exists(pageFileName(kPageBackFill, "URAGOME", ".PZA")));
}

// Safety factors: blocks with the upper limit at a, a submerged trial wedge leaving
// through the crest at b; the page kind is that of the last result (the trial wedge).
TEST_F(BackFillPageTest, SafetyFactorPageWithBlocksAndATrialWedge) {
    activate(0);
    // Friction gives 0.6 × 30 = 18, which is cut to the horizontal sum of 12. The sliding factor
    // follows from the cut value: (0.6 × 100 + 12) / 12 = 6.0.
    BackFillResult& a = result(0, 0);
    a.resultKind = kBackFillBlocks;
    a.submergedUnitWeight = 10;
    a.blockCount = 2;
    a.blockWidth = 1.5;
    a.blockHeight = 1.0;
    a.wedgeWeight = 30;
    a.blockFriction = 0.6;
    a.resistanceBeforeLimit = 18;
    a.resistance = 12;
    a.limitApplied = 1;
    a.frictionCoefficient = 0.6;
    a.sumVertical = 100;
    a.sumHorizontal = 12;
    a.slidingSafetyFactor = 6.0;
    a.requiredSlidingFactor = 1.2;
    // No limit here, so the full resistance counts: (0.6 × 100 + 20) / 50 = 1.6.
    BackFillResult& b = result(0, 1);
    b.resultKind = kBackFillTrialWedge;
    b.wedgeCase = 1;
    b.criticalAngle = 45.5;
    b.bottomWidth = 3;
    b.crestWidth = 2;
    b.fillHeight = 2.5;
    b.submergedUnitWeight = 10;
    b.wedgeWeight = 31.25;
    b.frictionAngle = 30.964;
    b.resistance = 20;
    b.frictionCoefficient = 0.6;
    b.sumVertical = 100;
    b.sumHorizontal = 50;
    b.slidingSafetyFactor = 1.6;
    b.requiredSlidingFactor = 1.2;
    EXPECT_EQ(writeBackFillPages(), 0);
    // The first body of the case opens with "$0" and the second with "$1", which is the effect of
    // the `first` argument. Point a prints the 18.000 before the limit in row 12 and then the cut
    // R = 12.000 in lines of its own; point b has no such lines. Row 05 of point b prints 0.000
    // from a field the test leaves unset.
    const std::vector<std::string> expected = {
        "$M0 壁体の安定検討(裏込抵抗時)",
        "$0  VEX_ZN10.PFM", "$0  VEX_ZN11.PFM", "$0                  VEX_ZN11.PZK", "$0  VEX_ZN12.PFM    VEX_ZN12.PZK",
        "$M1 H.W.L +1.500m", "$1  1行.PFM",
        "$M2 H.W.L +1.500m 波圧時－波の山", "$0  1行.PFM",
        "$0  VEX_ZN18.PFM", "01  a点 <  -5.000m 面 >", "02  10.000", "03   2.0", "04   1.500", "05   1.000",
        "06    30.000", "07  0.60", "12    18.000",
        "$2  3行.PFM", "00     裏込抵抗の上限値を水平力の合計値とする", "01      R =   12.000  (kN/m)   ",
        "$2  VEX_ZN21.PFM", "01  0.600", "02     100.000", "03      12.000", "04    12.000", "05     6.000",
        "06  ≧ 1.200 ... OK ", "$2  1行.PFM",
        "$1  VEX_ZN13.PFM", "10  b点 <  -4.000m 面 >", "01   45.500", "02   3.000", "03   2.000", "04   2.500",
        "05   0.000",
        "$0  VEX_ZN15.PFM", "01  10.000", "02   2.500", "03   45.500", "04    31.250",
        "$0  VEX_ZN16.PFM", "01    31.250", "02   45.500", "03  30.964", "04    20.000",
        "$2  VEX_ZN21.PFM", "01  0.600", "02     100.000", "03      50.000", "04    20.000", "05     1.600",
        "06  ≧ 1.200 ... OK ",
        "$0                  ZAN001.PZK",
        "$E",
    };
    EXPECT_EQ(body(), expected);
}

// Headings by action without group headings: "$M1" for every case and the line form "$1".
TEST_F(BackFillPageTest, CaseHeadingsByActionWithoutGroupHeadings) {
    condition.headingOrder = 1;
    condition.headingPrint = 0;
    for (int c : {0, 6, 2}) {
        activate(c);
        // Just check point 0 gets a result; one is enough for the case to be headed.
        result(c, 0).resultKind = kBackFillBlocks;
    }
    writeBackFillPages();
    std::vector<std::string> headings;
    const auto lines = body();
    // Writing the bound as i + 1 keeps lines[i + 1] valid and also holds for an empty body, where
    // size() - 1 would wrap round to a huge unsigned value.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind("$M", 0) == 0) {
            // rfind with position 0 is a starts-with test. The line after the heading is kept too,
            // since it shows the "$1" line form.
            headings.push_back(lines[i]);
            headings.push_back(lines[i + 1]);
        }
    // Order 1 walks the tides within an action: case 0 (H.W.L), case 6 (L.W.L), case 2.
    const std::vector<std::string> expected = {
        "$M0 壁体の安定検討(裏込抵抗時)",      "$0  VEX_ZN10.PFM",
        "$M1 波圧時－波の山 H.W.L +1.500m",   "$1  1行.PFM",
        "$M1 波圧時－波の山 L.W.L +0.000m",   "$1  1行.PFM",
        "$M1 地震時－港内向き H.W.L +1.500m", "$1  1行.PFM",
    };
    EXPECT_EQ(headings, expected);
}

// The 2007 check: the worked lines, each result equal to the one worked out from the
// printed operands.
TEST_F(BackFillPageTest, PartialFactor2007WorkedLines) {
    condition.calculationMethod = 1;
    BackFillResult r;
    r.resultKind = kBackFillByCoefficient;
    r.resistanceFactor = 1.0;
    r.resistance = 45.5;
    r.designResistance = 45.5;
    r.designFriction = 0.6;
    r.sumVerticalFactored = 210.25;
    r.capacity = 0.6 * 210.25 + 45.5;   // 171.65
    r.actionFactor = 1.2;
    r.sumHorizontalFactored = 90.0;
    r.action = 108.0;
    // Capacity over action is rounded down, so the printed ratio does not overstate the reserve:
    // 1.58935 becomes 1.589. The 2018 ratio is action over resistance and is rounded up for the
    // same effect.
    r.capacityRatio = std::floor(171.65 / 108.0 * 1000) / 1000;   // 1.589
    r.requiredRatio = 1.0;
    r.capacityVerdict = kVerdictOk;
    const auto lines = written([&](PageWriter& w) { writeBackFillSlidingCheck(w, 0, 6, r); });
    // Stops the test before the fixed indexes and end() - 6 below could reach outside a short
    // list.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "$0  1行.PFM");
    EXPECT_EQ(lines[1], "00    外力一覧(設計用値:特性値)");
    EXPECT_EQ(lines[2], "$0  VEY_AN00.PFM");
    // The rows of the force table between its heading and the check are not compared; the six
    // worked lines are taken from the end, so the table's length does not matter.
    const std::vector<std::string> tail(lines.end() - 6, lines.end());
    const std::vector<std::string> expected = {
        "$0  7行.PFM",
        "01   [滑 動]",
        "02     抵抗力 Rd = γr・R = 1.00×45.500 = 45.500 (kN/m)",
        "03     耐力   = fd・∑V + Rd = 0.60×210.250 + 45.500 = 171.650 (kN/m)",
        "04     作用力 = γa・∑H = 1.20×90.000 = 108.000 (kN/m)",
        "05     耐力作用比 = 171.650/108.000 = 1.589 ≧ 1.00 ... OK",
    };
    EXPECT_EQ(tail, expected);
    // The tsunami push (case 4) lists the sliding column.
    const auto tsunami = written([&](PageWriter& w) { writeBackFillSlidingCheck(w, 0, 4, r); });
    ASSERT_GE(tsunami.size(), 2u);
    EXPECT_EQ(tsunami[1], "00    外力一覧(設計用値:滑動)");
}

// The 2018 check of the harbour-side reinforcement and of another kind with the limit.
TEST_F(BackFillPageTest, PartialFactor2018WorkedLines) {
    condition.calculationMethod = 2;
    BackFillResult r;
    r.resultKind = kBackFillBerm;
    r.h30ResistanceFactor = 1.0;
    r.h30Friction = 0.6;
    r.h30SumVertical = 300.0;
    r.h30FrictionForce = 20.0;
    r.h30Resistance = 50.0;
    r.h30DesignResistance = 1.0 * (0.6 * (300.0 - 20.0) + 50.0);   // 218
    r.h30LoadFactor = 1.0;
    r.h30SumHorizontal = 180.0;
    r.h30DesignLoad = 180.0;
    r.h30AdjustmentFactor = 1.2;
    r.h30Ratio = 0.991;   // 1.2 x 180 / 218 = 0.99083 rounded up
    r.h30Verdict = kVerdictOk;
    // The berm body writes its own sliding check, with the friction force taken off the vertical
    // sum: 0.6 × (300 - 20) + 50 = 218. No separate call to writeBackFillSlidingCheck is needed.
    auto lines = written([&](PageWriter& w) { writeBermBody(w, 1, 0, r, 1); });
    std::vector<std::string> expected = {
        "$0  5行.PFM",
        "00   b点 <  -4.000m 面 >",
        "02    最大抵抗力 PH2max =   50.000 (kN/m)",
        "03    摩擦力     PV     =   20.000 (kN/m)",
        "$0  7行.PFM",
        "01   [滑 動]",
        "02     抵抗項 Rd = γ$SR$Z・{f・(ΣV-PV)+PH2max}",
        "03               = 1.00×{0.600×(300.000-20.000) + 50.000} = 218.000 (kN/m)",
        "04     荷重項 Sd = γ$SS$Z・∑H = 1.00×180.000 = 180.000 (kN/m)",
        "05     作用耐力比 m・Sd/Rd = 1.20× 180.000 / 218.000 = 0.991 ≦ 1.00 ... OK",
        "$2  1行.PFM",
    };
    EXPECT_EQ(lines, expected);
    // Ties the ratio set by hand to the rounding: 216 / 218 = 0.990826, rounded up at the third
    // decimal.
    EXPECT_DOUBLE_EQ(std::ceil(1.2 * 180.0 / 218.0 * 1000) / 1000, 0.991);

    // The record is reused, so the factors of 1.0, the friction of 0.6 and the adjustment factor
    // of 1.2 carry over. The friction force of 20 also stays in it but has no part in this kind's
    // form. The ratio becomes 1.2 × 120 / 100 = 1.44, above 1.00.
    r.resultKind = kBackFillByCoefficient;
    r.limitApplied = 1;
    r.resistance = 40.0;
    r.h30Resistance = 40.0;
    r.h30SumVertical = 100.0;
    r.h30DesignResistance = 100.0;   // 0.6 x 100 + 40
    r.h30SumHorizontal = 120.0;
    r.h30DesignLoad = 120.0;
    r.h30Ratio = 1.44;
    r.h30Verdict = kVerdictOut;
    lines = written([&](PageWriter& w) { writeBackFillSlidingCheck(w, 0, 0, r); });
    expected = {
        "$2  3行.PFM",
        "01    裏込抵抗の上限値を水平力の合計値とする",
        "02     R =   40.000  (kN/m)   ",
        "$0  7行.PFM",
        "01   [滑 動]",
        "02     抵抗項 Rd = γ$SR$Z・(f・ΣV + R)",
        "03               = 1.00×(0.600×100.000 + 40.000) = 100.000 (kN/m)",
        "04     荷重項 Sd = γ$SS$Z・∑H = 1.00×120.000 = 120.000 (kN/m)",
        "05     作用耐力比 m・Sd/Rd = 1.20× 120.000 / 100.000 = 1.440 ＞ 1.00 ... OUT",
    };
    EXPECT_EQ(lines, expected);

    // A negative resistance: Rd = 1.00 × (0.600 × 100.000 + (−90.000)) = −30.000; the check
    // is not satisfied, and no ratio stands for it.
    r.limitApplied = 0;
    r.resistance = r.h30Resistance = -90.0;
    r.h30DesignResistance = -30.0;
    r.h30Ratio = 0;
    // The verdict has to carry the failure: dividing by -30 would give 1.2 × 120 / -30 = -4.8,
    // which a plain comparison with 1.00 would pass. The page leaves the ratio out and adds a line
    // with the reason.
    r.h30Verdict = kVerdictNegativeResistance;
    lines = written([&](PageWriter& w) { writeBackFillSlidingCheck(w, 0, 0, r); });
    expected = {
        "$0  7行.PFM",
        "01   [滑 動]",
        "02     抵抗項 Rd = γ$SR$Z・(f・ΣV + R)",
        "03               = 1.00×(0.600×100.000 + -90.000) = -30.000 (kN/m)",
        "04     荷重項 Sd = γ$SS$Z・∑H = 1.00×120.000 = 120.000 (kN/m)",
        "05     作用耐力比 m・Sd/Rd = 1.20× 120.000 / -30.000 ... OUT",
        "06      ※ 抵抗項がマイナスのためOUT",
    };
    EXPECT_EQ(lines, expected);
}

// The fishing-port body on the active side in an earthquake, converted height, vertical
// component and the upper limit; the passive side prints delta in parentheses.
TEST_F(BackFillPageTest, FishingPortBodyActiveSide) {
    BackFillResult r;
    r.resultKind = kBackFillFishingPort;
    r.heightConverted = 1;
    r.heightBelowWaterFP = 2.0;
    r.heightAboveWaterFP = 1.0;
    r.unitWeight = 18.0;
    r.submergedUnitWeight = 10.0;
    r.fillHeight = 3.8;   // 2 + 1 x 18 / 10
    // Held in radians, unlike the friction angles below, which are in degrees. The page prints
    // both the tangent, 0.200, and the angle converted to 11.310 degrees.
    r.seismicAngle = std::atan(0.2);
    r.frictionAngle = 40.0;
    r.wallFrictionAngle = 15.0;
    r.wedgeAngleTerm = 1.234;
    r.bottomWidth = 12.0;
    r.crestWidth = 4.0;
    r.planeTangent = 0.81;
    r.exitDistance = 6.5;
    r.earthPressureCoefficient = 0.321;
    r.wedgeCase = 1;
    r.appliedUnitWeight = 10.0;
    r.fullWedgePressure = 23.176;
    r.earthPressure = 23.176;
    // The horizontal part of the earth pressure: 23.176 × cos 15° = 22.386. Its moment uses a
    // third of the fill height as the lever, 3.8 / 3 = 1.2667, giving 28.356.
    r.resistanceBeforeLimit = 22.386;
    r.momentBeforeLimit = 28.356;
    // Cut to the horizontal sum of 20; the moment is cut with it, 20 × 1.2667 = 25.333.
    r.resistance = 20.0;
    r.resistanceMoment = 25.333;
    r.resistanceLever = 1.267;
    r.limitApplied = 1;
    r.verticalComponentUsed = 1;
    r.verticalComponent = 5.998;   // 23.176 x sin 15°
    r.verticalLever = 1.267;
    r.verticalMoment = 7.599;
    r.sumVertical = 100;
    r.sumHorizontal = 20;
    r.frictionCoefficient = 0.6;
    // The safety factors and verdicts are printed as the record holds them, not worked out again
    // from the sums: (0.6 × 100 + 20) / 20 would be 4.0, yet 1.500 is expected.
    r.slidingSafetyFactor = 1.5;
    r.requiredSlidingFactor = 1.2;
    r.slidingVerdictBF = kVerdictOk;
    r.sumVerticalMoment = 400;
    r.sumHorizontalMoment = 300;
    r.overturningSafetyFactor = 1.1;
    r.requiredOverturningFactor = 1.2;
    r.overturningVerdictBF = kVerdictOut;
    // With `first` 0 the body opens with "$1"; the passive call below passes 1 and gets "$0".
    const auto lines = written([&](PageWriter& w) { writeFishingPortBody(w, 0, 1, r, 0); });
    // Row 13 of the pressure table holds the resistance before the limit, 22.386, while row 13 of
    // the final check holds the cut value, 20.000. The height conversion, the seismic angle, the
    // vertical component and the limit are optional blocks, and all four appear here.
    const std::vector<std::string> expected = {
        "$1  2行.PFM", "00   a点 <  -5.500m 面 >",
        "$2  2行.PFM", "00    水上部の高さはγ/γ'で換算する h = 2.000 + 1.000×18.000/10.000 = 3.800 (m)",
        "$2  2行.PFM", "00    θ' = tan$U-1$Zk' = tan$U-1$Z(0.200) = 11.310 (度)",
        "$2  VEX_ZN09.PFM    VEX_ZN06.PZK",
        "00  40.00", "01  15.00", "02  11.310", "03    1.234", "04  12.000", "05   4.000", "06   3.800", "07  0.810",
        "08   6.500", "09    0.321", "17   15.00 ",
        "$0  VEX_ZN44.PFM",
        "01  15.00", "05   4.000", "06   3.800", "07  0.810", "08   6.500", "09    0.321", "10  10.000",
        "11    23.176", "12    23.176", "13    22.386", "15    28.356", "14   1.267", "17   15.00 ",
        "$0  3行.PFM",
        "01    Rv =   23.176 × sin15.00  =    5.998  (kN/m)",
        "02    Rvm=    5.998 ×  1.267    =    7.599  (kN・m/m)",
        "$0  4行.PFM", "01   裏込抵抗の上限値を水平力の合計値とする", "02    R =   20.000  (kN/m)   ",
        "03    Rm=   25.333  (kN・m/m)",
        "$0  VEX_ZN30.PFM",
        "00     100.000", "01      20.000", "02  0.600", "03    1.500", "04  1.200", "13    20.000", "05  OK ",
        "06  ≧ ", "07       400.000", "08       300.000", "09    1.100", "10  1.200", "14    25.333", "11  OUT",
        "12  ＜ ", "15     5.998", "16     7.599",
    };
    EXPECT_EQ(lines, expected);
    // The worked results from the printed operands.
    EXPECT_NEAR(std::atan(0.2) * 180 / 3.14159265358979323846, 11.310, 0.0005);
    // The tolerance is half a unit of the third decimal, the last one printed.
    EXPECT_NEAR(23.176 * std::sin(15 * 3.14159265358979323846 / 180), 5.998, 0.0005);
    EXPECT_NEAR(5.998 * 1.267, 7.599, 0.0005);

    // Passive side: delta negative, one decimal in parentheses; no horizontal force skips
    // the check.
    r.wallFrictionAngle = -15.0;
    // A zero angle drops the θ' block and heightConverted 0 drops the conversion block, so the
    // table follows the level line directly.
    r.seismicAngle = 0;
    r.heightConverted = 0;
    r.limitApplied = 0;
    r.wedgeCase = 0;
    // This verdict alone makes the page skip the check: sumHorizontal is still 20 in the record.
    r.slidingVerdictBF = kVerdictNoAction;
    const auto passive = written([&](PageWriter& w) { writeFishingPortBody(w, 1, 0, r, 1); });
    // The exact count also shows what is absent: verticalComponentUsed is still 1, but the two
    // lines between index 25 and 28 leave no room for the Rv and Rvm block.
    ASSERT_EQ(passive.size(), 30u);
    EXPECT_EQ(passive[0], "$0  2行.PFM");
    EXPECT_EQ(passive[1], "00   b点 <  -4.000m 面 >");
    EXPECT_EQ(passive[2], "$2  VEX_ZN06.PFM    VEX_ZN06.PZK");
    // The same angle appears in two forms: signed with two decimals in row 01, and in parentheses
    // with one decimal in row 17.
    EXPECT_EQ(passive[4], "01  -15.00");
    EXPECT_EQ(passive[13], "17  (-15.0)");
    EXPECT_EQ(passive[14], "$0  VEX_ZN41.PFM");
    EXPECT_EQ(passive[24], "13    20.000");   // no cut: R and Rm as they stand
    EXPECT_EQ(passive[25], "15    25.333");
    EXPECT_EQ(passive[28], "$0  2行.PFM");
    EXPECT_EQ(passive[29], "01     水平力が作用しないので検討を省略する");
}

}  // namespace
}  // namespace engine
