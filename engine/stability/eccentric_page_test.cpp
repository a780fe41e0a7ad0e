// The eccentric-load page under the safety-factor method: a berm case on the wave crest
// with its warning, its wave-trough twin with the ordinary block, a case below i = 0.1, the
// hand-over copy and its placeholder lines read back. Values worked by hand (tan 15° =
// 0.26794919).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/berm.h"
#include "engine/stability/stability_records.h"
#include "platform/handover_marks.h"

namespace engine {
namespace {

// Binary mode keeps line ends and bytes as they are on disk, so two files can be compared exactly.
// A file that can't be opened gives an empty string, not an error.
std::string bytesOf(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The lines from the first line equal to `from` (searching after `start`) up to and with
// the first line equal to `to`.
std::vector<std::string> slice(const std::vector<std::string>& lines, const std::string& from, const std::string& to,
                               std::size_t start = 0) {
    // `to` is searched from the hit for `from`, so an equal line further up can't close the block.
    // `start` must not exceed the number of lines.
    auto b = std::find(lines.begin() + static_cast<std::ptrdiff_t>(start), lines.end(), from);
    auto e = std::find(b, lines.end(), to);
    // A missing end line gives an empty vector, which then fails against the expected block and
    // needs no check of its own.
    if (b == lines.end() || e == lines.end()) return {};
    // The closing line belongs to the block; e + 1 is valid here because e is a real line.
    return {b, e + 1};
}

// Sets up four wave cases with worked loads in the engine's global data. The tests change single
// settings on top of this, run the steps and then read the page back from the scratch folder.
struct EccentricPageFixture : ::testing::Test {
    test::ScratchFolder folder;
    // Takes the folder's path, so it has to be declared after `folder`: members are built in
    // declaration order and destroyed in reverse.
    test::EngineContextScope scope{folder.path()};
    void SetUp() override {
        // The settings below are globals that outlive a test, so the reset comes before the first
        // assignment; otherwise one test's values would reach the next.
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
        condition.calculationMethod = 0;
        condition.headingOrder = 0;
        condition.headingPrint = 0;
        // Value 1 switches a tide or a case on and 2 switches it off. Everything is switched off
        // first, so that only the cases named afterwards reach the page.
        for (int t = 0; t < 4; ++t) {
            condition.tideInUse[t] = t < 2 ? 1 : 2;
            for (int c = 0; c < 6; ++c) condition.activeCases[t][c] = 2;
        }
        // The case number is 6 · tide + column, and the column is 2 · action + direction. Columns
        // 0 and 1 of tides 0 and 1 therefore give cases 0, 1, 6 and 7.
        for (int t = 0; t < 2; ++t) condition.activeCases[t][0] = condition.activeCases[t][1] = 1;
        condition.tideLevels[0] = 1.8;
        condition.tideLevels[1] = 0.0;
        TideLabel[0] = "H.W.L.";
        TideLabel[1] = "L.W.L.";
        // The first index is the action. Column 0 holds the state title for calculation method 0
        // and column 1 the one for method 1; columns 6 and 7 hold the titles of directions 0 and
        // 1.
        condition.caseTitles[0][0] = "波圧時";
        condition.caseTitles[0][6] = "波の山";
        condition.caseTitles[0][7] = "波の谷";
        checkPointCount = 1;
        checkPoints[0].checkLevel = -11;
        checkPoints[0].negativePressureLevel = -11;
        checkPoints[0].frictionCoefficient = 0.6;
        condition.reactionWidthMode = 1;
        // With this width of 12 the trapezoid limit B/6 is 2, so both the berm case (e = 0.823)
        // and its twin (e = 1.5) stay trapezoidal.
        condition.reactionWidth = 12;
        condition.negativeEccentricityReaction = 1;
        condition.bermCheck = 1;
        condition.bermKind = 0;
        condition.bermCrownLevel = -5;
        condition.bermWallFriction = 15;
        // A share of 0 leaves PH1 at 0 and puts the whole 200 on PH2, which gives the vertical
        // part 200 × tan 15° = 53.590.
        condition.bermLoadShare = 0.0;
        for (int t = 0; t < 4; ++t) {
            // The limit of 80 lies below PH2 = 200 so that the warning appears. The 50 set next to
            // it is taken off V for the other limit: 0.6 × (1000 − 50) = 570.
            condition.bermMaxResistance[t][0] = 80;
            condition.bermFriction[t][0] = 50;
        }
        // V 1000, MV 6000, MH 1500; H 200, but 50 for case 7 (i = 0.05).
        for (int c : {0, 1, 6, 7}) {
            StabilityForces& rec = stabilityCase(c);
            // The record needs one entry for the single check point before its first element can
            // be referenced.
            rec.checkPoints.assign(1, CheckPointForces{});
            CheckPointForces& f = rec.checkPoints[0];
            f.sumV[0] = 1000;
            // Inclination is H/V: 200 / 1000 = 0.2 gives a full examination, while 50 / 1000 =
            // 0.05 falls below 0.1 and ends case 7 early.
            f.sumH[0] = c == 7 ? 50 : 200;
            f.sumVMoment[0] = 6000;
            f.sumHMoment[0] = 1500;
        }
    }
    // Reads the file anew on each call, so it must follow writeEccentricLoadPage.
    std::vector<std::string> page() const { return folder.read(pageFileName(kPageEccentricLoad, "HENSIN")); }
    int bermBoxes() const {
        int n = 0;
        // Caption and full text must both match, so other message boxes don't affect the count.
        for (const auto& b : scope.notifier.shown)
            if (b.caption == "腹付工検討エラー" &&
                b.text == "荷重分担率 r* によるPH1、PH2が最大値を超えるケースがありました。\n"
                          "帳票を確認し、荷重分担率 r* を調整して下さい。")
                ++n;
        return n;
    }
};

TEST_F(EccentricPageFixture, BermCaseOrdinaryTwinAndSmallInclination) {
    // The page prints the results of these two steps, so they run before it is written.
    computeLoadedWidths();
    checkHarbourSideBerm();
    // Cases 0 and 6 (wave crest) are examined and both exceed PH2max: one box each.
    EXPECT_EQ(bermBoxes(), 2);
    // Cases 0 and 1 carry the same loads and differ only in direction, so the flag shows that the
    // direction alone decides whether the berm is examined.
    EXPECT_EQ(bermCase(0).bermApplied, 1);
    EXPECT_EQ(bermCase(1).bermApplied, 0);
    EXPECT_EQ(writeEccentricLoadPage(), 0);
    const auto lines = page();
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[0], "偏心傾斜荷重に対する検討");
    EXPECT_EQ(lines[2], "$M0 偏心傾斜荷重に対する検討");
    EXPECT_EQ(lines[3], "$1  1行.PFM");
    EXPECT_EQ(lines[4], "$M1 H.W.L. +1.800m 波圧時－波の山");
    EXPECT_EQ(lines[5], "$0  1行.PFM");
    EXPECT_EQ(lines[6], "$M2 外力一覧");

    // Berm block of case 0, r* = 0: PH2 = 200 > 80; Pv2 = 53.590, yh 2, M2 400,
    // MH2 1100, V2 946.410, x = 4900 / 946.41 = 5.177, e 0.823 (trapezoid);
    // p = (1 ± 0.4115) × 78.8675 = 111.321 / 46.414; q = 157.735 × 12 / 4 / 5.177 = 91.405.
    const std::vector<std::string> berm = {
        "$0  VEZ_HK21.PFM", "01   1000.000", "02    200.000", "03    6000.000", "04    1500.000",
        "05     80.000", "06  0.00", "07      0.000", "08    200.000", "09  0.600", "10    570.000", "11  15.0",
        "12     53.590", "13   2.000", "14     400.000", "15    1100.000", "16    946.410", "17   6.000",
        "18  ≦ ", "19  ... OK ", "20  ＞ ", "21  ... OUT", "22    50.000",
        "$M2 壁体底面における地盤反力", "$0  VEZ_HK22.PFM", "00    6000.000", "01    1100.000", "02    946.410",
        "03   5.177", "04  12.000", "05   0.823",
        "$0  VEZ_HK23.PFM    VEZ_HK23.PZK", "00   0.823", "01  12.000", "02    946.410", "03   111.321",
        "04    46.414", "05   5.177", "06  12.000", "10   2.000",
        "$M2 ビショップ法に用いる荷重", "$0  VEZ_HK25.PFM", "00   111.321", "01    46.414", "02   5.1770",
        "03  12.000", "04    91.405", "05  10.354",
        "$0  VEZ_HK27.PFM", "01     0.000", "02   200.000", "03    53.590", "## HSK END    0"};
    // Case 6 has the same loads and prints a berm block too; the slice takes the first one, which
    // is case 0's, as cases are written in ascending number.
    EXPECT_EQ(slice(lines, "$0  VEZ_HK21.PFM", "## HSK END    0"), berm);

    // Case 1 (wave trough, not examined): ordinary block. x = 4.5, e = 1.5 (trapezoid,
    // mirrored), p = (1 ± 0.75) × 83.3333 rounded up, q = 166.668 × 12 / 18, 2b' = 9.
    const std::vector<std::string> ordinary = {
        "$0  4行.PFM", "00    荷重傾斜率 i", "01      i = H/V = 200.000 / 1000.000 =  0.200",
        "$M2 壁体底面における地盤反力", "$0  VEZ_SJ00.PFM", "00    6000.000", "01    1500.000", "02   1000.000",
        "03   4.500", "04  12.000", "05   1.500", "06       0.000",
        "$0  VEZ_SJ01.PFM    VEZ_SJ01.PZK", "00   1.500", "01  12.000", "02   1000.000", "03   145.834",
        "04    20.834", "10   2.000", "$0  1行.PFM",
        "$M2 ビショップ法に用いる荷重", "$0  VEZ_HK02.PFM", "00   145.834", "01    20.834", "02   4.500",
        "03  12.000", "04   111.112", "05   9.000", "06   200.000", "## HSK END    1"};
    // This form line first occurs in case 1, because case 0 prints the berm block in place of the
    // ordinary one.
    EXPECT_EQ(slice(lines, "$0  4行.PFM", "## HSK END    1"), ordinary);
    const auto head1 = std::find(lines.begin(), lines.end(), "$M1 H.W.L. +1.800m 波圧時－波の谷");
    ASSERT_NE(head1, lines.end());
    // Here the "$1" line follows the case title. For the first case it stands before the title,
    // which is then followed by "$0".
    EXPECT_EQ(*(head1 + 1), "$1  1行.PFM");

    // Case 7 ends after the inclination.
    const std::vector<std::string> small = {
        "$0  4行.PFM", "00    荷重傾斜率 i", "01      i = H/V = 50.000 / 1000.000 =  0.050",
        "03     i<0.1のため偏心傾斜荷重に対する検討を省略する。", "## HSK END    7"};
    const auto case7 = std::find(lines.begin(), lines.end(), "$M1 L.W.L. +0.000m 波圧時－波の谷");
    ASSERT_NE(case7, lines.end());
    // The search has to start at case 7's title; from the top of the page it would begin at case
    // 1's block and run through case 6.
    EXPECT_EQ(slice(lines, "$0  4行.PFM", "## HSK END    7", static_cast<std::size_t>(case7 - lines.begin())), small);
    EXPECT_EQ(lines.back(), "$E");

    // The hand-over copy is the page byte for byte, and its placeholders name the cases.
    const auto pdt = folder.path() / pageFileName(kPageEccentricLoad, "HENSIN");
    const auto ppp = folder.path() / pageFileName(kPageEccentricLoad, "HENSIN", ".PPP");
    EXPECT_EQ(ppp.filename().string(), "15HENSIN.PPP");
    // Stops here if the copy is missing, since bytesOf would turn that into a mere difference in
    // content.
    ASSERT_TRUE(std::filesystem::exists(ppp));
    EXPECT_EQ(bytesOf(ppp), bytesOf(pdt));
    std::vector<int> found;
    int starts = 0;
    for (const std::string& l : folder.read("15HENSIN.PPP")) {
        // Counted apart from the parsed placeholders: a start line that the finder can't read
        // would raise this count above 4 without adding a case to `found`.
        if (l.rfind(platform::kEccentricLoadPlaceholderStart, 0) == 0) ++starts;
        if (const auto p = platform::findEccentricLoadPlaceholder(l)) found.push_back(p->caseIndex);
    }
    // The numbers are collected in file order, so this checks the sequence of the cases as well as
    // their presence.
    EXPECT_EQ(found, (std::vector<int>{0, 1, 6, 7}));
    EXPECT_EQ(starts, 4);
}

TEST_F(EccentricPageFixture, BlocksKindOffOrSwitchedOffAreOrdinary) {
    condition.bermKind = 1;   // "方塊": the driver does not run the check; the page ignores the berm
    computeLoadedWidths();
    checkHarbourSideBerm();
    EXPECT_EQ(writeEccentricLoadPage(), 0);
    const auto lines = page();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  VEZ_HK21.PFM"), 0);
    // One per case, including case 7, which prints its inclination before it breaks off.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  4行.PFM"), 4);
}

// The 2007 partial-factor method: the mean-value blocks and the Hd lines of a wave case and
// of an earthquake case, both with another horizontal force and a passive resistance.
TEST_F(EccentricPageFixture, PartialFactorBlocksWithTheDesignHorizontalForce) {
    condition.calculationMethod = 1;
    condition.bermCheck = 0;
    // Clears the four cases of SetUp, then switches on case 0 (action 0) and case 2 (action 1),
    // both in direction 0.
    for (int t = 0; t < 2; ++t) condition.activeCases[t][0] = condition.activeCases[t][1] = 2;
    condition.activeCases[0][0] = condition.activeCases[0][2] = 1;
    condition.caseTitles[0][1] = "波圧作用時";
    condition.caseTitles[1][1] = "地震動作用時";
    condition.caseTitles[1][6] = "港外側";
    // SetUp fills cases 0, 1, 6 and 7 only, so case 2 still needs its check point.
    stabilityCase(2).checkPoints.assign(1, CheckPointForces{});
    for (int c : {0, 2}) {
        // The results are entered directly and no calculation step runs, so this test covers the
        // page alone. The figures still agree with each other: (130 − 10) / 1000 = 0.12 and 2 ×
        // (6500 − 2300) / 1000 = 8.4.
        EccentricLoad2007& m = stabilityCase(c).eccentric2007;
        m.meanV = 1000;
        m.meanH = 130;
        m.passive = 10;
        m.hasPassiveResistance = 1;
        m.inclination = 0.12;
        m.momentV = 6500;
        m.momentH = 2300;
        m.twiceDistance = 8.4;
        m.loadedWidth = 8.4;
        m.widthRule = 0;
        m.load = 119.048;       // 1000 / 8.4
        m.loadFactor = 1.1;
        m.designLoad = 130.953; // 1.1 × 119.048
        m.waveH = 100;
        m.dynamicPressure = 60;
        m.inertiaH = 30;
        // One positive and one negative value, because the page prints this term with its own
        // sign: "+40.000" in case 0 and "-5.000" in case 2.
        m.otherH = c == 0 ? 40 : -5;
        m.passiveDesign = c == 0 ? 50 : 10;
        m.designHorizontal = c == 0 ? 90 : 75;   // 100 + 40 − 50; 60 + 30 − 5 − 10
    }
    EXPECT_EQ(writeEccentricLoadPage(), 0);
    const auto lines = page();
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], "安定性の照査(偏心傾斜荷重)");
    EXPECT_EQ(lines[2], "$M0 安定性の照査(偏心傾斜荷重)");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "$M2 平均値の偏りを考慮した各外力の平均値"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "$M2 外力一覧(特性値)"), lines.end());
    const std::vector<std::string> common = {
        "$0  4行.PFM", "00    荷重傾斜率 i", "01      i = (H-R)/V = (130.000 - 10.000) / 1000.000 =  0.120"};
    std::vector<std::string> wave = common;
    // The wave case names a PZK figure beside its forms and fits Hd on one line; the earthquake
    // case names none and needs two lines, the formula and then its numbers.
    for (const char* l : {"$M2 載荷幅の平均値および載荷重の平均値", "$0  VEZ_HK10.PFM    VEZ_HK10.PZK", "01    6500.000",
                          "02    2300.000", "03   1000.000", "04   8.400", "05   119.048", "06   8.400", "07      0.000",
                          "$M2 ビショップ法に用いる設計用値", "$0  VEZ_HK01.PFM    VEZ_HK01.PZK", "01  1.10",
                          "02   119.048", "03   130.953", "04   8.400", "$2  1行.PFM",
                          "00     H$Sd$Z  = P$SHd$Z + P$STHd$Z - R$Sd$Z = 100.000 +40.000-50.000 = 90.000 (kN/m)",
                          "## HSK END    0"})
        wave.push_back(l);
    EXPECT_EQ(slice(lines, "$0  4行.PFM", "## HSK END    0"), wave);
    std::vector<std::string> quake = common;
    for (const char* l : {"$M2 載荷幅および載荷重", "$0  VEZ_HK10.PFM", "01    6500.000", "02    2300.000",
                          "03   1000.000", "04   8.400", "05   119.048", "06   8.400", "07      0.000",
                          "$M2 ビショップ法に用いる設計用値", "$0  VEZ_HK01.PFM", "01  1.10", "02   119.048",
                          "03   130.953", "04   8.400", "$2  2行.PFM",
                          "00     H$Sd$Z  = P$Sdwd$Z + P$SFd$Z + P$STHd$Z - R$Sd$Z",
                          "01         = 60.000 + 30.000 -5.000 - 10.000 = 75.000 (kN/m)", "## HSK END    2"})
        quake.push_back(l);
    // This heading belongs to the earthquake case, while the wave case has the mean-value heading
    // instead. Starting from it skips case 0's block, which opens with the same form line.
    const auto head2 = std::find(lines.begin(), lines.end(), "$M2 外力一覧(特性値)");
    ASSERT_NE(head2, lines.end());
    EXPECT_EQ(slice(lines, "$0  4行.PFM", "## HSK END    2", static_cast<std::size_t>(head2 - lines.begin())), quake);
}

}  // namespace
}  // namespace engine
