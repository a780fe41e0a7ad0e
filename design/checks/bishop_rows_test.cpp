// The rows of the eccentric-load window without widgets: labels, grid cells, the clipboard
// text, the rewrite of VEXHSK.DAT and the side file of the entered results. Expected texts
// are worked by hand from the row values ("0.000" format, general form on the clipboard).
#include "design/checks/bishop_rows.h"

#include "design/model/defaults.h"

#include <gtest/gtest.h>

namespace design {
namespace {

const std::string kColumnLine21 =
    "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,qd,Hd,2b'd";

// A row: tide, pattern, then V, H(slip), i, q, 2b', the berm switch with PH2 and PV, the
// allowable value and the entered result; the other columns hold their own index.
BishopRow row(int tide, int pattern, double v, double hSlip, double i, double q, double width, int berm = 0,
              double ph2 = 0, double pv = 0, double fa = 1.3, double f = 0) {
    BishopRow r;
    for (int c = 0; c < kEccentricLoadColumns; ++c) r.columns[static_cast<std::size_t>(c)] = c;
    r.columns[kEclTide] = tide;
    r.columns[kEclCaseCode] = pattern;
    r.columns[kEclSection] = 0;
    r.columns[kBrV] = v;
    r.columns[kBrSlipH] = hSlip;
    r.columns[kBrInclination] = i;
    r.columns[kBrLoad] = q;
    r.columns[kBrWidth] = width;
    r.columns[kBrBermSwitch] = berm;
    r.columns[kBrBermH] = ph2;
    r.columns[kBrBermPV] = pv;
    r.columns[kEclAllowableF] = fa;
    r.columns[kEclBishopF] = f;
    return r;
}

struct BishopRowsTest : ::testing::Test {
    BishopRowsTest() {
        resetDataToDefaults(ds);
        // Places 2 and 5 are copies of 1 and 4 once the design conditions page is stored.
        for (auto& t : ds.caseTitles.titles) t[5] = t[4];
    }
    DataSet ds;
};

TEST_F(BishopRowsTest, GridCellsByInclinationBermRowAndSmallInclinationSwitch) {
    struct Case {
        BishopRow row;
        int smallSwitch;
        std::array<std::string, 8> cells;
    };
    const Case cases[] = {
        // i = 0.09995 lies within 0.0001 of 0.1: examined.
        {row(0, 0, 3894.267, 1630.475, 0.09995, 498.371, 7.814),
         0,
         {"H.W.L. 波圧時 波の山", "1630.475", "498.371", "7.814", "0.100", "----- ", "----- ", "0.000"}},
        // i = 0.0998 is 0.0002 below: not examined, unless the switch is 1.
        {row(0, 1, 1, 2.5, 0.0998, 3, 4),
         0,
         {"H.W.L. 波圧時 波の谷", "2.500", "3.000", "4.000", "0.100", "----- ", "----- ", "検討不要"}},
        {row(0, 1, 1, 2.5, 0.0998, 3, 4, 0, 0, 0, 1.3, 1.25),
         1,
         {"H.W.L. 波圧時 波の谷", "2.500", "3.000", "4.000", "0.100", "----- ", "----- ", "1.250"}},
        // A berm row always offers the entry, with PH2 and PV in place of i.
        {row(1, 2, 1, 2, 0.05, 3, 4, 1, 12.5, 3.25),
         0,
         {"L.W.L. 地震時 港外側", "2.000", "3.000", "4.000", "----- ", "12.500", "3.250", "0.000"}},
        // An empty fourth tide name: the label starts with a blank.
        {row(3, 5, 1, 2, 0.5, 3, 4),
         0,
         {" 津波時 引き波", "2.000", "3.000", "4.000", "0.500", "----- ", "----- ", "0.000"}},
    };
    for (const Case& c : cases) {
        ds.conditions.smallInclinationReport = static_cast<int16_t>(c.smallSwitch);
        EXPECT_EQ(bishopGridRow(ds, c.row), c.cells) << c.cells[0];
    }
}

TEST_F(BishopRowsTest, LabelsFollowTheCaseOrderAndHeadsTheMethod) {
    struct Case {
        int order, method, tide, pattern;
        const char* grid;
        const char* clipboard;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "H.W.L. 波圧時 波の山", "H.W.L. 波圧時 波の山"},
        {1, 1, 1, 3, "変動状態(L1地震動) 港内側 L.W.L.", "変動状態(L1地震動) 港内側 L.W.L."},
        {2, 0, 0, 1, "波圧時 波の谷 H.W.L.", "波圧時 H.W.L. 波の谷"},
        {0, 2, 3, 4, " 偶発状態(津波) 押し波", "任意潮位 偶発状態(津波) 押し波"},
        {2, 0, 3, 0, "波圧時 波の山 ", "波圧時 任意潮位 波の山"},
    };
    for (const Case& c : cases) {
        ds.report.CaseOrder = static_cast<int16_t>(c.order);
        ds.conditions.CalculationMethod = static_cast<int16_t>(c.method);
        EXPECT_EQ(bishopGridLabel(ds, c.tide, c.pattern), c.grid);
        EXPECT_EQ(bishopClipboardLabel(ds, c.tide, c.pattern), c.clipboard);
    }
    using Heads = std::array<std::string, 8>;
    EXPECT_EQ(bishopGridHeads(0, "作用耐力比"),
              (Heads{"", "H", "q", "2b'", "荷重傾\r\n斜率 i", "PH2", "PV", "安全率\r\nF"}));
    EXPECT_EQ(bishopGridHeads(1, "作用耐力比"), (Heads{"", "Hd\r\n(設計用値)", "qd\r\n(設計用値)", "2b'd\r\n(設計用値)",
                                                       "荷重傾\r\n斜率 i", "PH2", "PV", "耐力\r\n作用比"}));
    EXPECT_EQ(bishopGridHeads(2, "作用耐力比")[7], "作用\r\n耐力比");
    EXPECT_EQ(bishopGridHeads(2, "荷重抵抗比")[7], "荷重\r\n抵抗比");
    EXPECT_EQ(bishopTideTitles(ds), (std::array<std::string, 4>{"H.W.L.", "L.W.L.", "H.H.W.L.", "任意潮位"}));
    EXPECT_EQ(bishopPatternTitles(0)[2], "地震時-港外側");
    EXPECT_EQ(bishopPatternTitles(2)[5], "偶発津波-引き波");
}

TEST_F(BishopRowsTest, TheResultCellReadsItsNumber) {
    const std::pair<const char*, double> cases[] = {
        {"検討不要", 0}, {"1.3", 1.3}, {"  1.250", 1.25}, {"１．３", 1.3}, {"abc", 0}, {"", 0}, {"-0.5", -0.5},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(bishopGridFactor(text), value) << text;
}

TEST_F(BishopRowsTest, ClipboardByMethodWithTheBermColumnsWhenARowHasThem) {
    BishopRowTable t;
    t.file.rows = {row(0, 0, 3894.267, 1630.475, 0.418, 498.371, 7.814), row(3, 1, 100, 0.1, 0.5, 20, 2)};
    t.bermRowsPresent = false;
    ds.conditions.CalculationMethod = 0;
    EXPECT_EQ(bishopClipboardText(ds, t),
              "安全率法\r\n検討パターン\tV\tH\ti\tq\t2b'\r\n"
              "H.W.L. 波圧時 波の山\t3894.267\t1630.475\t0.418\t498.371\t7.814\r\n"
              "任意潮位 波圧時 波の谷\t100\t0.1\t0.5\t20\t2\r\n");
    t.file.rows[1].columns[kBrBermSwitch] = 1;
    t.file.rows[1].columns[kBrBermH] = 12.5;
    t.file.rows[1].columns[kBrBermPV] = 3;
    t.bermRowsPresent = true;
    ds.conditions.CalculationMethod = 2;
    EXPECT_EQ(bishopClipboardText(ds, t),
              "H30部分係数法\r\n検討パターン\tV\tH\ti\tq\t2b'\tPH2\tPV\r\n"
              "H.W.L. 変動状態(波浪) 波の山\t3894.267\t1630.475\t0.418\t498.371\t7.814\t0\t0\r\n"
              "任意潮位 変動状態(波浪) 波の谷\t100\t0.1\t0.5\t20\t2\t12.5\t3\r\n");
    // The 2007 layout: V, H, mean V, mean H, i, then the design values Hd, qd, 2b'd; the
    // columns not set hold their own index (H 5, mean V 22, mean H 23).
    ds.conditions.CalculationMethod = 1;
    t.file.rows.resize(1);
    EXPECT_EQ(bishopClipboardText(ds, t),
              "H19部分係数法\r\n検討パターン\tV(特性値)\tH(特性値)\tV(平均値)\tH(平均値)\ti(平均値)\tHd(設計用値)\t"
              "qd(設計用値)\t2b'd(設計用値)\r\n"
              "H.W.L. 変動状態(波浪) 波の山\t3894.267\t5\t22\t23\t0.418\t1630.475\t498.371\t7.814\r\n");
}

TEST_F(BishopRowsTest, TheRewriteOfTheEngineFileChangesOnlyTheTwoResults) {
    const std::vector<std::string> engineFile = {
        "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b',偏心方向,V平均値,"
        "H平均値,"
        "腹付工SW,PH2,y,PV",
        "   0,   2,   1,  26,  12,  17,   9,   5,   7,\"堤体, A\"",
        "   0,   0,   0,   1.800,  3894.267,  1630.475, 20.000, 3.907, 6.093, 3.907,  498.371,    0.000,   1.300,   "
        "0.000,  0.000,   1.250, 40.000,   0.418,  498.371,  1630.475,   7.814,   1,  3894.267,  1630.475,   0,  "
        "0.000,  "
        "0.000,  0.000",
        "   1,   3,   0,   0.000,  100.000,  -2.500, 20.000, 3.907, 6.093, 3.907,  1.500,    0.000,   1.000,   "
        "0.000,  0.000,   0.000, 40.000,   0.050,  20.000,  0.100,   2.000,   0,  100.000,  0.100,   1,  12.500,  "
        "1.000,  3.000",
    };
    const EccentricLoadFileRead read = parseEccentricLoadFile(engineFile);
    ASSERT_EQ(read.status, EccentricLoadFileRead::Ok);
    BishopRowTable t;
    takeEccentricLoadRows(t, read);
    EXPECT_TRUE(t.readOk);
    EXPECT_TRUE(t.bermRowsPresent);
    t.file.rows[0].columns[kEclBishopF] = 1.3;
    EXPECT_EQ(eccentricLoadFileLines(t.file),
              (std::vector<std::string>{
                  kColumnLine21, "0,2,1,26,12,17,9,5,7,\"堤体, A\"",
                  "0,0,0,1.8,3894.267,1630.475,20,3.907,6.093,3.907,498.371,0,1.3,1.3,0,0,40,0.418,498.371,1630.475,"
                  "7.814,1,3894.267,1630.475,0,0,0,0",
                  "1,3,0,0,100,-2.5,20,3.907,6.093,3.907,1.5,0,1,0,0,0,40,0.05,20,0.1,2,0,100,0.1,1,12.5,1,3"}));
    // A failed reading leaves the table empty and not to be written.
    takeEccentricLoadRows(t, EccentricLoadFileRead{EccentricLoadFileRead::Damaged, 3});
    EXPECT_FALSE(t.readOk);
    EXPECT_TRUE(t.file.rows.empty());
    EXPECT_EQ(eccentricLoadReadMessage(EccentricLoadFileRead{EccentricLoadFileRead::Damaged, 3}),
              "--- ERROR ---\n\n計算結果ファイル[VEXHSK.DAT]が正しく読めません!\n3 行目");
    EXPECT_EQ(eccentricLoadReadMessage(EccentricLoadFileRead{EccentricLoadFileRead::CannotOpen}),
              "--- ERROR ---\n\n計算結果ファイル[VEXHSK.DAT]が開けません!");
}

TEST_F(BishopRowsTest, TheSideFileOfResultsALaterLineWins) {
    EccentricLoadFile f;
    f.rows = {row(0, 0, 1, 1, 1, 1, 1), row(1, 3, 1, 1, 1, 1, 1), row(3, 5, 1, 1, 1, 1, 1)};
    applyBishopFactorLines(f, {"0,0,1.3", "1,3,2", "x,y,z", "1,3,2.25", "2,0,9", "3,5"});
    EXPECT_EQ(f.rows[0].columns[kEclBishopF], 1.3);
    EXPECT_EQ(f.rows[1].columns[kEclBishopF], 2.25) << "the later line";
    EXPECT_EQ(f.rows[2].columns[kEclBishopF], 0) << "a line of two items is passed over";
    EXPECT_EQ(bishopFactorLines(f), (std::vector<std::string>{"0,0,1.3", "1,3,2.25", "3,5,0"}));
}

}  // namespace
}  // namespace design
