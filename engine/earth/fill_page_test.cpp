// The fill pull-out check file and page from a record set by hand whose numbers are worked
// out here: the surcharge broken after its third term, the pressure profile, the thrust,
// friction and moment, and the safety factor; nothing when no case was computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/earth/fill_page.h"
#include "engine/earth/fill_pressure.h"
#include "platform/textfile.h"

namespace engine {
namespace {

// Sets up one check point under load case 0 and holds hand-built records against the text that the
// check file and page writers produce. The record is filled field by field and no pressure formula
// is called, so a failing line points to the writers or to the numbers typed here. A test takes
// the record from point(), changes what it needs, stores it with computed(), runs a writer and
// reads the result back from the scratch folder. The condition data, tide labels and
// fillPressureCases are global, so SetUp puts them into a known state before each test.
struct FillPageTest : ::testing::Test {
    test::ScratchFolder folder;
    // The folder must be declared before the scope, because members are built in declaration order
    // and the scope takes the folder's path.
    test::EngineContextScope scope{folder.path()};
    void SetUp() override {
        resetEngineData();
        // Clearing the flags and points here keeps a record stored by one test from being printed
        // by the next.
        for (auto& c : fillPressureCases) c = FillPressureCase{};
        // Method 0 selects the safety factor lines on the page. The check file prints its 2007
        // method heading even under this setting.
        condition.calculationMethod = 0;
        condition.headingOrder = 0;
        condition.headingPrint = 1;
        condition.checkPointNotation = 0;
        condition.tideLevels[0] = 1.5;
        TideLabel[0] = "H.W.L";
        condition.caseTitles[0][0] = "波圧時";
        condition.caseTitles[0][6] = "波の山";
        checkPointCount = 1;
        checkPoints[0].checkLevel = -2.0;
        // Slots 0 and 3 map to themselves; the page of two blocks expects the letters A and D for
        // them.
        blockTable.drawingOrder[0] = 0;
        blockTable.drawingOrder[3] = 3;
        CheckRatioLabel = "作用耐力比";
    }
    // One block over the check point: q = 5 + 0.5 x 18 + 0.3 x 20 + 0.2 x 10 + 0.1 x 24
    // = 24.4; K 0.6: p = 14.64 at -2.0, + 1.0 x 10 x 0.6 = 20.64 at -3.0, constant to -5.0;
    // P = (14.64 + 20.64) / 2 x 1 + 20.64 x 2 = 58.92, F = 0.7 P = 41.244, Mf = F x 7 =
    // 288.708; Wt = 1000 - (300 - 100) = 800, F = (800 + 288.708) / 500 = 2.177 (down).
    static FillPressurePoint point() {
        FillPressurePoint p;
        p.pointComputed = 1;
        p.columnBlockCount = 1;
        p.columnBlocks[0] = 0;
        p.earthPressureCoefficient = 0.6;
        p.wallFrictionCoefficient = 0.7;
        SurchargeTerms& s = p.surcharge;
        // Four terms are the smallest number that shows the line break after the third one.
        s.termCount = 4;
        const double t[] = {0.5, 0.3, 0.2, 0.1}, g[] = {18, 20, 10, 24};
        for (int i = 0; i < 4; ++i) {
            s.termThickness[i] = t[i];
            s.termUnitWeight[i] = g[i];
            s.termSum += t[i] * g[i];
        }
        s.uniformSurcharge = 5;
        s.surchargeTotal = 5 + s.termSum;
        FillPressureProfile& f = p.profile;
        f.pointCount = 3;
        const double level[] = {-2.0, -3.0, -5.0}, h[] = {0, 1.0, 2.0};
        // The top point has no interval above it, so its kind stays 0; 3 lets the pressure grow
        // down to -3.0 and 4 keeps it constant down to -5.0.
        const int kind[] = {0, 3, 4};
        for (int j = 0; j < 3; ++j) {
            f.pointLevel[j] = level[j];
            f.pointThickness[j] = h[j];
            f.pointKind[j] = kind[j];
            f.pointUnitWeight[j] = j == 1 ? 10 : 0;
            // The owner is an index into columnBlocks, not a block slot. The top point keeps -1
            // because no interval ends there.
            f.pointOwner[j] = j == 0 ? -1 : 0;
        }
        f.pointPressure[0] = s.surchargeTotal * 0.6;
        f.pointPressure[1] = 1.0 * 10 * 0.6 + f.pointPressure[0];
        f.pointPressure[2] = f.pointPressure[1];
        FillFrictionBlock& b = p.frictionBlocks[0];
        // The two trapezoids are 17.64 and 41.28, which add up to 58.92. The test of two blocks
        // shares out these same two parts.
        b.fillThrust = (f.pointPressure[0] + f.pointPressure[1]) / 2 * 1.0 + (f.pointPressure[1] + f.pointPressure[2]) / 2 * 2.0;
        b.frictionForce = std::round(b.fillThrust * 0.7 * 1000) / 1000;
        // One room gives two wall faces, so there are two arms, and the same friction force acts
        // on each: 41.244 x (3 + 4).
        b.armCount = 2;
        b.arms[0] = 3.0;
        b.arms[1] = 4.0;
        b.frictionMoment = std::round(b.frictionForce * 7.0 * 1000) / 1000;
        p.sumFrictionMoment = b.frictionMoment;
        p.verticalMoment[0] = 1000;
        p.fillWeightMoment[0] = 300;
        p.fillBuoyancyMoment[0] = 100;
        p.netVerticalMoment[0] = 800;
        p.horizontalMoment[0] = 500;
        // The factor is cut off, not rounded, at three decimals: 1088.708 / 500 = 2.177416 becomes
        // 2.177.
        p.pullOutSafetyFactor = std::floor((800 + b.frictionMoment) / 500 * 1000) / 1000;
        p.requiredPullOutSafety = 1.2;
        return p;
    }
    // Stores a copy of p at check point 0 of case c and marks the case both active and computed.
    // Cases are numbered six to a row, so case 8 would set activeCases[1][2]. Later changes to p
    // do not reach the table until this is called again.
    void computed(int c, const FillPressurePoint& p) {
        condition.activeCases[c / 6][c % 6] = 1;
        fillPressureCases[static_cast<std::size_t>(c)].caseComputed = 1;
        fillPressureCases[static_cast<std::size_t>(c)].points[0] = p;
    }
};

TEST_F(FillPageTest, NothingComputedWritesNoPage) {
    // The case is active but its caseComputed flag is still 0, so the writers must go by the
    // computed flag as well.
    condition.activeCases[0][0] = 1;
    // The page step reports 1 when it has nothing to print, while the check file step below still
    // returns 0 and leaves no lines.
    EXPECT_EQ(writeFillPullOutPages(), 1);
    EXPECT_FALSE(folder.exists(pageFileName(kPageFillPullOut, "SNAKA")));
    EXPECT_EQ(writeFillPullOutCheckFile(), 0);
    EXPECT_EQ(folder.read("中詰め抜け出し.TXT"), std::vector<std::string>{});
}

TEST_F(FillPageTest, CheckFileOfOneBlock) {
    const FillPressurePoint p = point();
    // The worked values as the file prints them.
    EXPECT_DOUBLE_EQ(p.surcharge.surchargeTotal, 24.4);
    // The thrust is a sum of products in floating point and is not rounded, hence the tolerance;
    // the friction moment was rounded to three decimals when it was set.
    EXPECT_NEAR(p.frictionBlocks[0].fillThrust, 58.92, 1e-9);
    EXPECT_DOUBLE_EQ(p.frictionBlocks[0].frictionMoment, 288.708);
    EXPECT_DOUBLE_EQ(p.pullOutSafetyFactor, 2.177);
    computed(0, p);
    ASSERT_EQ(writeFillPullOutCheckFile(), 0);
    const auto lines = folder.read("中詰め抜け出し.TXT");
    // The expected lines run from the head of the block through the safety factor method to the
    // heading of the 2007 method. The 2.177 is printed with OK because it is not below 1.20 and
    // pullOutVerdict was left at 0.
    const std::vector<std::string> expected = {
        std::string(90, '='),
        "H.W.L  +1.500(m) [波圧時－波の山が作用]    a点 <  -2.000m 面 >",
        std::string(90, '-'),
        "載荷重",
        "  ω = 5.000 (kN/m2)",
        "  q = 5.000 +  0.500 × 18.000 +  0.300 × 20.000 +  0.200 × 10.000 + ",
        "    0.100 × 24.000 = 24.400 (kN/m2)",
        "",
        "中詰め土圧強度",
        "  DL =  -2.000(m)    p = 24.400 × 0.60 =  14.640 (kN/m2)",
        "  DL =  -3.000(m)    p =  1.000 × 10.000 × 0.60 +  14.640 =  20.640 (kN/m2)",
        "  DL =  -5.000(m)    p =  20.640 (kN/m2)",
        "",
        "",
        "中詰め土圧",
        "  P = 1/2×(14.640 + 20.640) × 1.000 + 1/2×(20.640 + 20.640) × 2.000",
        "    = 58.920  (kN/m)",
        "",
        "中詰めによる壁面摩擦によって生じる抵抗力",
        "  F = 58.920 × 0.70 = 41.244 (kN/m)",
        "",
        "中詰めによる壁面摩擦によって生じる抵抗モーメント",
        "  Mf = 41.244 × (3.000 + 4.000) = 288.708 (kN･m/m)",
        "",
        "",
        "《安全率法》",
        "中詰重量を除いた全鉛直力モーメント(特性値)",
        "  Wt = 1000.000 - ( 300.000 - 100.000 ) = 800.000  (kN･m/m)",
        "    壁体に作用する全鉛直力モーメント :   1000.000 (kN･m/m)",
        "    控除する中詰め材の重量モーメント :    300.000 (kN･m/m)",
        "    控除する中詰め材の浮力モーメント :    100.000 (kN･m/m)",
        "",
        "全水平力モーメント(特性値)",
        "  Ph = 500.000  (kN･m/m)",
        "",
        "転倒に対する安全率",
        "         800.000 +  288.708  ",
        "   F = ─────────── = 2.177  ≧ 1.20  ... OK",
        "                500.000     ",
        "",
        "",
        "《H19部分係数法》",
    };
    // The length is asserted first because the next check copies that many lines, and the one on
    // the closing rule counts back five from the end.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(lines.back(), "");
    // What follows the 2007 heading is not compared line by line; only the dashed rule and the
    // empty last line fix how the block ends.
    EXPECT_EQ(lines[lines.size() - 5], std::string(90, '-'));
}

TEST_F(FillPageTest, PageOfTwoBlocksUnderTheSafetyFactorMethod) {
    FillPressurePoint p = point();
    // Block D takes the lowest interval: its own thrust 20.64 x 2 = 41.28, F 28.896, one
    // arm 5.0, Mf 144.48; block A keeps 17.64, F 12.348, arms 3 + 4, Mf 86.436.
    p.columnBlockCount = 2;
    // The second block sits in slot 3, yet its index in the column is 1, which is the value
    // pointOwner takes below.
    p.columnBlocks[1] = 3;
    p.profile.pointOwner[2] = 1;
    // Block A keeps only the interval from -2.0 to -3.0: (14.64 + 20.64) / 2 x 1.0 = 17.64, and
    // 17.64 x 0.7 = 12.348.
    p.frictionBlocks[0].fillThrust = 17.64;
    p.frictionBlocks[0].frictionForce = 12.348;
    p.frictionBlocks[0].frictionMoment = 86.436;
    p.frictionBlocks[1].fillThrust = 41.28;
    p.frictionBlocks[1].frictionForce = 28.896;
    p.frictionBlocks[1].armCount = 1;
    p.frictionBlocks[1].arms[0] = 5.0;
    p.frictionBlocks[1].frictionMoment = 144.48;
    p.sumFrictionMoment = 86.436 + 144.48;
    // The sum is 86.436 + 144.48 = 230.916, so 1030.916 / 500 = 2.061832 is cut to 2.061.
    p.pullOutSafetyFactor = std::floor((800 + p.sumFrictionMoment) / 500 * 1000) / 1000;   // 2.061
    p.pullOutVerdict = 0;
    computed(0, p);
    ASSERT_EQ(writeFillPullOutPages(), 0);
    const auto page = folder.read(pageFileName(kPageFillPullOut, "SNAKA"));
    // Guards page[0] and the begin() + 2 below against a short or empty page.
    ASSERT_GT(page.size(), 10u);
    EXPECT_EQ(page[0], "中詰め抜け出しの検討");
    // The profile is expected once for the whole column, then thrust, friction and moment per
    // block with only the intervals that block owns, then the total of the moments, which enters
    // the safety factor.
    const std::vector<std::string> head = {
        "$M0 中詰め抜け出しの検討", "$1  1行.PFM", "$M1 H.W.L +1.500m", "$0  1行.PFM",
        "$M2 H.W.L +1.500m 波圧時－波の山", "$0  1行.PFM", "$0  2行.PFM", "00   a点 <  -2.000m 面 >",
        "$0  1行.PFM", "00   載荷重", "$2  1行.PFM",
        "00   ω = 5.000 (kN/m$U2$Z)", "$2  1行.PFM",
        "00    q = 5.000 +  0.500 × 18.000 +  0.300 × 20.000 +  0.200 × 10.000 + ", "$2  1行.PFM",
        "00      0.100 × 24.000 = 24.400 (kN/m$U2$Z)",
        "$2  1行.PFM", "$0  1行.PFM", "00   中詰め土圧強度 (土圧係数 K=0.60)",
        "$2  1行.PFM", "00    DL =  -2.000 (m)    p = 24.400 × 0.60 =  14.640 (kN/m$U2$Z)",
        "$2  1行.PFM", "00    DL =  -3.000 (m)    p =  1.000 × 10.000 × 0.60 +  14.640 =  20.640 (kN/m$U2$Z)",
        "$2  1行.PFM", "00    DL =  -5.000 (m)    p =  20.640 (kN/m$U2$Z)",
        "$2  1行.PFM",
        "$0  1行.PFM", "00   ブロックA部分",
        "$0  1行.PFM", "00    中詰め土圧", "$2  1行.PFM",
        "00      P = 1/2×(14.640 + 20.640) × 1.000 = 17.640  (kN/m)", "$2  1行.PFM",
        "$0  3行.PFM", "00    中詰めによる壁面摩擦によって生じる抵抗力",
        "01      F = P・f = 17.640 × 0.70 = 12.348 (kN/m)",
        "$0  1行.PFM", "00    中詰めによる壁面摩擦によって生じる抵抗モーメント", "$2  1行.PFM",
        "00      Mf = F・l = 12.348 × (3.000 + 4.000) = 86.436 (kN・m/m)", "$2  1行.PFM",
        "$0  1行.PFM", "00   ブロックD部分",
        "$0  1行.PFM", "00    中詰め土圧", "$2  1行.PFM",
        "00      P = 1/2×(20.640 + 20.640) × 2.000 = 41.280  (kN/m)", "$2  1行.PFM",
        "$0  3行.PFM", "00    中詰めによる壁面摩擦によって生じる抵抗力",
        "01      F = P・f = 41.280 × 0.70 = 28.896 (kN/m)",
        "$0  1行.PFM", "00    中詰めによる壁面摩擦によって生じる抵抗モーメント", "$2  1行.PFM",
        "00      Mf = F・l = 28.896 × (5.000) = 144.480 (kN・m/m)", "$2  1行.PFM",
        "$0  1行.PFM", "00   抵抗モーメントの合計", "$2  1行.PFM",
        "00    ∑Mf = 86.436 + 144.480 = 230.916 (kN・m/m)", "$2  1行.PFM",
        "$2  1行.PFM", "$0  6行.PFM", "00   中詰重量を除いた全鉛直力モーメント",
        "01     Wt = 1000.000 - ( 300.000 - 100.000 ) = 800.000  (kN・m/m)",
        "02       壁体に作用する全鉛直力モーメント :   1000.000 (kN・m/m)",
        "03       控除する中詰め材の重量モーメント :    300.000 (kN・m/m)",
        "04       控除する中詰め材の浮力モーメント :    100.000 (kN・m/m)",
        "$0  3行.PFM", "00   全水平力モーメント", "01     Ph = 500.000  (kN・m/m)",
        "$0  6行.PFM", "00   転倒に対する安全率",
        "01           800.000 +  230.916  ",
        "02     F = ─────────── = 2.061  ≧ 1.20  ... OK",
        "03                  500.000     ",
        "$0                  SNAKA000.PZK",
        "$E",
    };
    // The comparison starts at the third line and runs to the end of the page, so an extra or
    // missing line fails as well.
    EXPECT_EQ(std::vector<std::string>(page.begin() + 2, page.end()), head);
    EXPECT_DOUBLE_EQ(std::floor((800 + 230.916) / 500 * 1000) / 1000, 2.061);
}

TEST_F(FillPageTest, PartialFactorChecksOnThePage) {
    FillPressurePoint p = point();
    // Slot 1 of the moment arrays belongs to the 2007 method and slot 2 to the 2018 method; 700
    // differs from the 800 of slot 0, so reading the wrong slot would show.
    p.netVerticalMoment[1] = 700;
    p.frictionMomentFactor = 0.9;
    // 0.9 x 288.708 = 259.8372, rounded to 259.837. This method adds the factored moment to Wt,
    // giving 959.837.
    p.designFrictionMoment = std::round(0.9 * 288.708 * 1000) / 1000;   // 259.837
    p.h19Resistance = 700 + 259.837;
    p.horizontalMoment[1] = 500;
    p.h19StructureFactor = 1.2;
    p.h19DesignAction = 600;
    // 959.837 / 600 = 1.59973 is cut down to 1.599. Resistance stands over action here, so a
    // larger ratio is better.
    p.h19Ratio = std::floor(959.837 / 600 * 1000) / 1000;   // 1.599
    p.h19Verdict = 0;
    computed(0, p);
    // The method is switched after the record is stored, since the record carries the values of
    // all three methods and the writer picks by this setting.
    condition.calculationMethod = 1;
    writeFillPullOutPages();
    const auto page = folder.read(pageFileName(kPageFillPullOut, "SNAKA"));
    // Looks for a whole line anywhere on the page, so order and neighbours are not checked; the
    // line is printed when it is missing.
    auto has = [&](const std::string& line) {
        EXPECT_NE(std::find(page.begin(), page.end(), line), page.end()) << line;
    };
    has("01     Mf$Sd$Z = γ$SMf$Z × Mf = 0.90 × 288.708 = 259.837 (kN・m/m)");
    has("01    耐力   Wt + Mf$Sd$Z =  700.000 +  259.837  =  959.837 (kN・m/m)");
    has("02    作用力 γ$Sa$Z・Ph  = 1.20 ×  500.000     =  600.000 (kN・m/m)");
    has("04              959.837 /  600.000 =  1.599  ≧ 1.00  ... OK");

    p.netVerticalMoment[2] = 800;
    p.h30ResistFactor = 1.0;
    // The 2018 resistance takes the unfactored moment: (800 + 288.708) x 1.0 = 1088.708.
    p.h30Resistance = 1088.708;
    p.h30LoadFactor = 1.0;
    p.horizontalMoment[2] = 500;
    p.h30Action = 500;
    p.h30AdjustFactor = 1.1;
    // The ratio is turned round, action over resistance, and raised to the next 0.001: 550 /
    // 1088.708 = 0.50519 becomes 0.506. A value up to 1.00 is OK.
    p.h30Ratio = std::ceil(1.1 * 500 / 1088.708 * 1000) / 1000;   // 0.506
    p.h30Verdict = 0;
    computed(0, p);
    condition.calculationMethod = 2;
    writeFillPullOutPages();
    // The page has the same name as the one read above, so it is read again into its own vector
    // after the second write.
    const auto h30 = folder.read(pageFileName(kPageFillPullOut, "SNAKA"));
    auto has30 = [&](const std::string& line) {
        EXPECT_NE(std::find(h30.begin(), h30.end(), line), h30.end()) << line;
    };
    has30("01    抵抗項 Rd = γ$SR$Z(Wt+Mf) = 1.00 ×( 800.000 + 288.708) = 1088.708 (kN・m/m)");
    has30("02    荷重項 Sd = γ$SS$Z・Ph    = 1.00 ×  500.000            =  500.000 (kN・m/m)");
    has30("03    作用耐力比");
    has30("04            m・Sd/Rd = 1.10 × 500.000 /1088.708 =  0.506  ≦ 1.00  ... OK");
}

}  // namespace
}  // namespace engine
