// The straight-line slip page and its figures: the worked case's block under each method,
// the forms chosen by a crest at the wall bottom and a weightless block, the verdicts at
// their limits, the report order with its headings, and the figures of both sides.
#include "design/checks/slip_page.h"
#include "design/checks/slip_figure.h"

#include "design/checks/slip_calculation.h"
#include "design/model/defaults.h"
#include "design/shell/test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace design {
namespace {

namespace fs = std::filesystem;

const std::string kFigureLine = "$0" + std::string(18, ' ');

// The worked case on both sides: wall bottom -10, crests -9, bottoms -15, shoulders 5,
// slopes 1:2, blocks 2.0 x 1.5 (γ 22.6, γ' 12.5), rubble γ 20 and γ' 10, φ 40, k 0.1,
// B 20, V 1000, H 300, every factor 1.
SlipState workedState(std::initializer_list<std::pair<int, int>> tidePatterns) {
    SlipState s;
    SlipInputs& in = s.inputs;
    in.wallBottomLevel = -10;
    in.insideCrestLevel = in.outsideCrestLevel = -9;
    in.insideBottomLevel = in.outsideBottomLevel = -15;
    in.insideShoulderWidth = in.outsideShoulderWidth = 5;
    in.insideSlope = in.outsideSlope = 2;
    in.insideBlockWidth = in.outsideBlockWidth = 2;
    in.insideBlockHeight = in.outsideBlockHeight = 1.5;
    in.caseFactors = {1, 1, 1};
    for (auto [tide, pattern] : tidePatterns) {
        SlipLoadCase& c = s.cases[static_cast<std::size_t>(s.caseCount++)];
        c.tideIndex = static_cast<int16_t>(tide);
        c.pattern = static_cast<int16_t>(pattern);
        c.V = 1000;
        c.H = 300;
        c.B = 20;
    }
    calcStraightSlip(s, {1, 0});
    s.tideNames = {"H.W.L.", "L.W.L.", "R.W.L.", ""};
    s.stamp.runDate = {26, 12, 17};
    s.stamp.runTime = {9, 5, 7};
    s.stamp.runTitle = "t";
    return s;
}

// A data set at its defaults with the given cases (tide, pattern) switched on, tide levels
// 1.5 and 0.
DataSet dataWith(std::initializer_list<std::pair<int, int>> on, int method = 0, int order = 0, int headings = 0) {
    DataSet ds;
    resetDataToDefaults(ds);
    for (auto& t : ds.activeCases.caseSwitch)
        for (auto& a : t) a.fill(2);
    for (auto [tide, pattern] : on)
        ds.activeCases.caseSwitch[static_cast<std::size_t>(tide)][static_cast<std::size_t>(pattern / 2)]
                                 [static_cast<std::size_t>(pattern % 2)] = 1;
    ds.tideLevels.levels = {1.5, 0, 0, 0, 0};
    ds.conditions.CalculationMethod = static_cast<int16_t>(method);
    ds.report.CaseOrder = static_cast<int16_t>(order);
    ds.report.headingSwitch = static_cast<int16_t>(headings);
    for (auto& row : ds.caseTitles.titles) row[2] = row[1];
    return ds;
}

// The lines from the first line equal to `from` up to the figure line, inclusive.
std::vector<std::string> block(const std::vector<std::string>& lines, const std::string& from) {
    auto b = std::find(lines.begin(), lines.end(), from);
    auto e = std::find_if(b, lines.end(), [](const std::string& l) { return l.rfind(kFigureLine, 0) == 0; });
    return {b, e == lines.end() ? e : e + 1};
}

TEST(SlipPage, TheWorkedCaseUnderSafetyFactors) {
    const SlipState s = workedState({{0, 2}});
    const SlipPage page = slipPage(s, dataWith({{0, 2}}), "作用耐力比");
    // Widths: h, L3, α 6.3; area 7.3; W2 8.3; W1, ΣW 9.3; block γ' 5.2; k 4.2; H1, ΣH 8.3.
    const std::vector<std::string> expected = {
        "直線すべり",
        "  26  12  17   9   5   7        t",
        "$M0 直線すべりに対する検討",
        "$0  1行.PFM",
        "$M1 H.W.L. +1.500m 地震動作用時－港外側から作用する場合",
        "$0  1行.PFM",
        "$0  VEX_SB13.PFM",
        "01   5.000",
        "02  39.000",
        "03   7.306",
        "04  L3 ",
        "$0  VEX_SB02.PFM",
        "01   5.000",
        "02   7.000",
        "03   1.000",
        "04  29.000",
        "05   5.000",
        "06   78.500",
        "07  10.000",
        "08   785.000",
        "09   1000.000",
        "10   1822.500",
        "11  L2 ",
        "$0  VEX_SB09.PFM",
        "01   2.000",
        "02   1.500",
        "03  12.50",
        "04   37.500",
        "$0  VEX_SB08.PFM",
        "01   1000.000",
        "02   785.000",
        "03   37.500",
        "04   1822.500",
        "$0  VEX_SB05.PFM",
        "02   78.500",
        "03  20.000",
        "04  0.10",
        "05  157.000",
        "$0  VEX_SB12.PFM",
        "01   2.000",
        "02   1.500",
        "03  22.60",
        "04  0.10",
        "05    6.780",
        "$0  VEX_SB11.PFM",
        "01   300.000",
        "02  157.000",
        "03    6.780",
        "04   463.780",
        "$0  VEX_SB06.PFM",
        "01   1822.500",
        "02   7.306",
        "03   463.780",
        "04  40.000",
        "05   2.121",
        "06   ≧  1.00  ..... OK",
        kFigureLine + "B_SBR02.PZK",
        "$E",
    };
    EXPECT_EQ(page.lines, expected);
    ASSERT_EQ(page.figures.size(), 1u);
    EXPECT_EQ(page.figures[0], (std::pair<int, std::string>{0, "B_SBR02.PZK"}));
}

TEST(SlipPage, TheVerdictOfEachMethodAndItsLimits) {
    struct Case {
        const char* what;
        int method;
        double value;  // F (with Fa 1.2) or the ratio of the method
        int16_t cause;                  // kSlipDefined, or why the case is undefined
        std::vector<std::string> tail;  // the verdict block from its form line
    };
    const Case cases[] = {
        {"F at Fa",
         0,
         1.2,
         kSlipDefined,
         {"$0  VEX_SB06.PFM", "01   1822.500", "02   7.306", "03   463.780", "04  40.000", "05   1.200",
          "06   ≧  1.20  ..... OK"}},
        {"F below Fa",
         0,
         1.199,
         kSlipDefined,
         {"$0  VEX_SB06.PFM", "01   1822.500", "02   7.306", "03   463.780", "04  40.000", "05   1.199",
          "06   ＜  1.20  ..... OUT"}},
        // A case without a slip line (L3 = 0): "----" for α and F only, no figure.
        {"undefined",
         0,
         0,
         kSlipNoLength,
         {"$0  VEX_SB06.PFM", "01   1822.500", "02    ----", "03   463.780", "04  40.000", "05    ----",
          "06   ＜  1.20  ..... OUT"}},
        // A case without force along the line (T = 0): "----" for F only.
        {"no force along the line",
         0,
         0,
         kSlipNoForce,
         {"$0  VEX_SB06.PFM", "01   1822.500", "02   7.306", "03   463.780", "04  40.000", "05    ----",
          "06   ＜  1.20  ..... OUT"}},
        {"2007 ratio of 1",
         1,
         1.0,
         kSlipDefined,
         {"$0  VEX_SB14.PFM", "01   1822.500", "02   7.306", "03   463.780", "04  40.000", "05  1.20", "06   1467.355",
          "07    691.779", "08   1.000", "09   ≧  1.0  ..... OK"}},
        {"2007 ratio below 1",
         1,
         0.999,
         kSlipDefined,
         {"$0  VEX_SB14.PFM", "01   1822.500", "02   7.306", "03   463.780", "04  40.000", "05  1.20", "06   1467.355",
          "07    691.779", "08   0.999", "09   ＜  1.0  ..... OUT"}},
        // The 2018 lines in the order 01-04, 06, 07, 08, 05, 10, 11, 09, 20.
        {"2018 ratio of 1",
         2,
         1.0,
         kSlipDefined,
         {"$0  VEX_SB15.PFM    ", "01   1822.500", "02   7.306", "03   463.780", "04  40.000", "06   1467.355",
          "07    691.779", "08   1.000", "05  1.10", "10  0.90", "11  1.20", "09   ≦  1.0  ..... OK",
          "20  作用耐力比"}},
        {"2018 ratio above 1",
         7,
         1.001,
         kSlipDefined,
         {"$0  VEX_SB15.PFM    ", "01   1822.500", "02   7.306", "03   463.780", "04  40.000", "06   1467.355",
          "07    691.779", "08   1.001", "05  1.10", "10  0.90", "11  1.20", "09   ＞  1.0  ..... OUT",
          "20  作用耐力比"}},
        // Without a slip line: the resistance and the action along it cannot be computed; the
        // inputs and the factors print.
        {"2018 undefined",
         2,
         0,
         kSlipNoLength,
         {"$0  VEX_SB15.PFM    ", "01   1822.500", "02    ----", "03   463.780", "04  40.000", "06       ----",
          "07       ----", "08    ----", "05  1.10", "10  0.90", "11  1.20", "09   ＞  1.0  ..... OUT",
          "20  作用耐力比"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlipState s = workedState({{0, 2}});
        SlipCaseResult& r = s.results[0];
        r.allowableFactor = r.factorH19 = r.adjustmentFactor = 1.2;
        r.actionFactor = 1.1;
        r.resistanceFactor = 0.9;
        r.safetyFactor = r.ratioH19 = r.ratioH30 = c.value;
        r.undefined = c.cause != kSlipDefined;
        r.cause = c.cause;
        const auto lines = slipPage(s, dataWith({{0, 2}}, c.method), "作用耐力比").lines;
        auto tail = block(lines, c.tail.front());
        ASSERT_GE(tail.size(), 2u);
        EXPECT_EQ(tail.back().rfind(kFigureLine, 0) == 0, !r.undefined) << "a figure line after a case with results";
        tail.pop_back();  // the figure line, or the page's end
        EXPECT_EQ(tail, c.tail);
    }
}

TEST(SlipPage, ACrestAtTheWallBottomAndAWeightlessBlockChooseTheirForms) {
    SlipState s = workedState({{1, 1}});
    SlipCaseResult& r = s.results[0];
    r.raisedCrest = 0;
    r.h2 = 0;
    r.W3 = 0.0001;
    r.H3 = 0;
    const auto lines = slipPage(s, dataWith({{1, 1}}), "").lines;
    const auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    EXPECT_TRUE(has("04  L2 "));
    EXPECT_TRUE(has("$0  VEX_SB03.PFM"));
    EXPECT_TRUE(has("11  L1 "));
    EXPECT_FALSE(has("$0  VEX_SB02.PFM"));
    EXPECT_FALSE(has("$0  VEX_SB09.PFM"));
    // The wave trough: the horizontal form of one line; the vertical sum still shows W3.
    const std::vector<std::string> vertical = {"$0  VEX_SB07.PFM", "01   1000.000",    "02   785.000", "03    0.000",
                                               "04   1822.500",    "$0  VEX_SB04.PFM", "01   300.000"};
    auto at = std::find(lines.begin(), lines.end(), vertical.front());
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(std::vector<std::string>(at, at + 7), vertical);
    EXPECT_TRUE(has(kFigureLine + "B_SBR11.PZK"));
    // A level of 0 has no sign: "  0.000" in 7 bytes.
    EXPECT_TRUE(has("$M1 L.W.L.  0.000m 波圧作用時－波の谷が作用する場合"));
}

TEST(SlipPage, TheReportOrderAndItsGroupHeadings) {
    // Rows in the file's order; the page follows the data set's order 1 (action, direction,
    // tide) with group headings: the wave crests of tides 0 and 1, then the wave trough of
    // tide 0, then the earthquake of tide 1. The earthquake of tide 0 is switched on without
    // a row: it opens the earthquake group, so the group gets no heading.
    const SlipState s = workedState({{1, 2}, {0, 1}, {1, 0}, {0, 0}});
    const DataSet ds = dataWith({{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 2}}, 1, 1, 1);
    std::vector<std::string> heads;
    for (const std::string& l : slipPage(s, ds, "").lines)
        if (l.rfind("$M", 0) == 0 || l.rfind("$0  1行", 0) == 0 || l.rfind("$1  1行", 0) == 0 ||
            l.rfind(kFigureLine, 0) == 0)
            heads.push_back(l);
    const std::vector<std::string> expected = {
        "$M0 直線すべりに対する検討",
        "$0  1行.PFM",
        "$M1 波浪に関する変動状態",
        "$0  1行.PFM",
        "$M2 波浪に関する変動状態－波の山が作用する場合 H.W.L. +1.500m ",
        "$0  1行.PFM",
        kFigureLine + "B_SBR00.PZK",
        "$M2 波浪に関する変動状態－波の山が作用する場合 L.W.L.  0.000m ",
        "$1  1行.PFM",
        kFigureLine + "B_SBR10.PZK",
        "$M2 波浪に関する変動状態－波の谷が作用する場合 H.W.L. +1.500m ",
        "$1  1行.PFM",
        kFigureLine + "B_SBR01.PZK",
        "$M2 Lv1地震動に関する変動状態－港外側から作用する場合 L.W.L.  0.000m ",
        "$1  1行.PFM",
        kFigureLine + "B_SBR12.PZK",
    };
    EXPECT_EQ(heads, expected);
}

TEST(SlipPage, NoCaseLeavesTheHeadAndAnEmptyFigureList) {
    test::TempFolder folder;
    SlipState s = workedState({{0, 0}});
    const DataSet ds = dataWith({});
    EXPECT_TRUE(writeSlipPages(folder.path(), 7, s, ds, "").empty());
    EXPECT_EQ(platform::readTextLines(folder.path() / "07SUBERIL.PDT")->size(), 5u);
    EXPECT_EQ(*platform::readTextLines(folder.path() / "07SUBERIL.PZA"), (std::vector<std::string>{"$E"}));
    EXPECT_EQ(slipPageStem(123), "123SUBERIL");
}

TEST(SlipPage, TheFilesOfBothSidesAndAFolderThatCannotBeWritten) {
    test::TempFolder folder;
    const SlipState s = workedState({{0, 2}, {0, 3}});
    const DataSet ds = dataWith({{0, 2}, {0, 3}});
    EXPECT_TRUE(writeSlipPages(folder.path(), 19, s, ds, "").empty());
    const auto list = *platform::readTextLines(folder.path() / "19SUBERIL.PZA");
    // Two figures, each ending with "$E", and the list's own "$E".
    EXPECT_EQ(std::count(list.begin(), list.end(), "$E"), 3);
    EXPECT_EQ(list[0], "B_SBR02.PZK");
    EXPECT_EQ(list[1], "45  14");
    EXPECT_NE(std::find(list.begin(), list.end(), "B_SBR03.PZK"), list.end());
    // The outside figure's toe stands at the left frame origin.
    EXPECT_NE(std::find(list.begin(), list.end(), "L 1000 1196 1731  830 0 2"), list.end());

    const fs::path missing = folder.path() / "gone";
    const auto failed = writeSlipPages(missing, 19, s, ds, "");
    EXPECT_EQ(failed, (std::vector<fs::path>{missing / "19SUBERIL.PZA", missing / "19SUBERIL.PDT"}));
}

// The figure of a state's row on the given side, as written to a list.
std::vector<std::string> figureOf(const SlipState& s, bool outside) {
    test::TempFolder folder;
    const fs::path path = folder.path() / "f.PZA";
    {
        platform::TextWriter out(path);
        if (outside)
            writeSlipFigureOutside(s, 0, "B_SBR03.PZK", out);
        else
            writeSlipFigureInside(s, 0, "B_SBR02.PZK", out);
        out.close();
    }
    return *platform::readTextLines(path);
}

bool holds(const std::vector<std::string>& lines, std::initializer_list<std::string> run) {
    return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

TEST(SlipFigure, TheWorkedCaseInside) {
    // Model points (m): P0 (0, -15), P1 (-12, -9), P2 = P3 x -17, P11 (-17, -8.5), P12, P13 x -19,
    // P4 = P9 x -39, P5 x -41, P10 x -10. Extents 41 x 6.5: s = 2500 / 41 = 60.976.
    // x = trunc((X + 41) s) + 600, y = trunc((-8.5 - Y) s) + 800.
    const auto f = figureOf(workedState({{0, 2}}), false);
    ASSERT_GE(f.size(), 3u);
    EXPECT_EQ(f[0], "B_SBR02.PZK");
    EXPECT_EQ(f[1], "45  14");                     // (1196 + 200) div 100 + 1
    EXPECT_EQ(f[2], "L 3100 1196 2368  830 0 2");  // P0-P1
    EXPECT_EQ(f.back(), "$E");
    EXPECT_TRUE(holds(f, {"L 3100 1196  721  891 1 2"}));  // the slip line P0-P9
    EXPECT_TRUE(holds(f, {"L 2490  891 2063  891 1 2"}));  // P10-P3
    // "L3=39.000" centred under the toe: (3100 + 721) / 2 - 9 x 15 = 1775.5 -> 1776.
    EXPECT_TRUE(holds(f, {"K 1776 1286  60  60   0 2", "L3=39.000"}));
    // "b1=5.000" between x1 2368 and x2 2063 on yD = 800 - 70: 2215.5 - 120 -> 2096.
    EXPECT_TRUE(holds(f, {"K 2096  720  60  60   0 2", "b1=5.000"}));
    // h2 spans 891 - 830 = 61 < 90 units: a line and two short arrows at xh = 3300.
    EXPECT_TRUE(holds(
        f, {"L 3300  891 3300  830 0 2", "Y 3300  770 3300  830  30  18   1", "Y 3300  951 3300  891  30  18   1"}));
    // The slope 1:2 at the mid-face (2795, 1043.5 -> 1044), θ = 26.565°:
    // 2795 - 75 cos θ = 2727.92, 1044 - 75 sin θ = 1010.46, angle -27.
    EXPECT_TRUE(holds(f, {"K 2728 1010  60  60 -27 2", "1:2.0"}));
    // The angle mark: 3100 - 400 cos 7.306° = 2703.25, 1196 - 400 sin 7.306° = 1145.13.
    EXPECT_TRUE(holds(f, {"P 2703 1145 3100 1196 2700 1196   2"}));
    // "α=7.306(度)  " is 14 bytes: x = 3100 - 420 - 420; y = (1196 + 1145) / 2 + 30 -> 1200.
    EXPECT_TRUE(holds(f, {"K 2260 1200  60  60   0 2", "α=7.306(度)  "}));
    // The wall's load between x7 1941 and x8 721, the wall drawn 500 above the block top.
    EXPECT_TRUE(holds(f, {"Y 1331  250 1331  350  30  18   1"}));
    EXPECT_TRUE(holds(f, {"K 3570 1190  60  60   0 2", "-15.000"}));
}

TEST(SlipFigure, TheOutsideFigureIsMirrored) {
    const auto f = figureOf(workedState({{0, 3}}), true);
    // X of the outside points is the negative of the inside ones: x = trunc(X s) + 1000.
    EXPECT_EQ(f[2], "L 1000 1196 1731  830 0 2");
    EXPECT_TRUE(holds(f, {"L 1000 1196 3378  891 1 2"}));
    EXPECT_TRUE(holds(f, {"P 1400 1196 1000 1196 1397 1145   2"}));
    EXPECT_TRUE(holds(f, {"K 1420 1200  60  60   0 2", "α=7.306(度)"}));
    EXPECT_TRUE(holds(f, {"K  350 1190  60  60   0 2", "-15.000"}));
    // The slope: xm = (1000 + 1609) / 2 = 1304.5 -> 1304; 1304 - 67.08, 1044 + 33.54; +27.
    EXPECT_TRUE(holds(f, {"K 1237 1078  60  60  27 2", "1:2.0"}));
}

TEST(SlipFigure, ACrestAtTheWallBottomAndAFlatSlope) {
    SlipState s = workedState({{0, 0}});
    s.inputs.insideCrestLevel = -10;  // h2 = 0
    s.inputs.insideSlope = 0;         // the face stands upright
    calcStraightSlip(s, {1, 0});
    const auto f = figureOf(s, false);
    const auto count = [&](const std::string& t) { return std::count(f.begin(), f.end(), t); };
    // L2 = 5 + 20 + 2 = 27 = L3, labelled "L2=" and "L1=" (L1 = 5).
    EXPECT_EQ(count("L2=27.000"), 1);
    EXPECT_EQ(count("L1=27.000"), 1);
    EXPECT_EQ(count("L3=27.000"), 0);
    EXPECT_EQ(count("h2=0.000"), 0);
    // The label of a slope of 0 stands upright.
    const auto at = std::find(f.begin(), f.end(), "1:0.0");
    ASSERT_NE(at, f.end());
    EXPECT_EQ(at[-1].substr(19), " -90 2");
}

}  // namespace
}  // namespace design
