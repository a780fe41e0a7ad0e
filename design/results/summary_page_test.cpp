// The summary page <nn>MATOM.PDT and the table 結果のまとめ.CSV from small hand-made records:
// the frame, each block's lines, the rounding towards the safe side, the marks and the
// files. Every expected number is worked by hand in the comment beside it.
#include "design/results/summary_page.h"

#include "design/model/defaults.h"
#include "design/results/summary_page_blocks.h"
#include "design/shell/test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace design {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

SummaryPageSettings settingsFor(int method, int decimals) {
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    ds->conditions.CalculationMethod = static_cast<int16_t>(method);
    ds->working.PageNumberTable[2] = 2;
    return summaryPageSettingsOf(*ds, decimals, 0, "Sec.");
}

// One record of two check points (a at +2, b at -16) at H.W.L. +1.8 m with the wave crest
// on the left and, unless `oneCase`, the earthquake from the harbour outside on the right;
// the wall bottom at -16 m and a sandy surface at -18 m.
SummaryRecord record(bool oneCase = false) {
    SummaryRecord r;
    r.tideIndex = 0;
    r.tideLevel = 1.8;
    r.caseCode = {0, static_cast<int16_t>(oneCase ? -1 : 2)};
    r.checkPointLevel[0] = 2.0;
    r.checkPointLevel[1] = -16.0;
    r.slidingValue[0] = {1.065, 4.163};
    r.slidingLimit[0] = {1.2, 1.0};
    r.slidingJudgement[0] = {1, 0};
    r.slidingValue[1] = {1.523, 2.0};
    r.slidingLimit[1] = {1.2, 1.0};
    r.overturningValue[0] = {2.5, 3.0};
    r.overturningLimit[0] = {1.2, 1.1};
    r.overturningValue[1] = {12.3456, 1.2389};
    r.overturningLimit[1] = {1.2, 1.2};
    r.bearingSurfaceCount = 2;
    r.bearingSurfaceLevel = {-16.0, -18.0, 0};
    r.bearingSurfaceName = {"壁 体 底 面", "砂 質 土 面", ""};
    r.bearingSurfaceLevelText = {" (-16.000m)", " (-18.000m)", ""};
    r.bearingPressure1[0] = {664.494, 300.0};
    r.bearingPressure2[0] = {5.505, 100.0};
    r.bearingWidth[0] = {9.0, 20.0};
    r.bearingAllowable[0] = {400.0, 500.0};
    r.bearingPressure1[1] = {200.0, 210.0};
    r.bearingPressure2[1] = {150.0, 160.0};
    r.bearingWidth[1] = {30.0, 31.0};
    if (oneCase)
        for (auto* f : {&r.slidingValue, &r.slidingLimit, &r.overturningValue, &r.overturningLimit})
            for (auto& p : *f) p[1] = 0;
    return r;
}

std::unique_ptr<SummaryTable> tableOf(const std::vector<SummaryRecord>& records, int sections = 1) {
    auto t = std::make_unique<SummaryTable>();
    t->summaryRecordCount = static_cast<int16_t>(records.size());
    t->summarySectionCount = static_cast<int16_t>(sections);
    t->resultCheckPointCount = 2;
    t->resultTitle = "ケーソン式防波堤";
    t->calculationDate = {26, 12, 17};
    t->calculationTime = {9, 5, 7};
    for (std::size_t i = 0; i < records.size(); ++i)
        for (int s = 0; s < sections; ++s) t->record(s, static_cast<int>(i)) = records[i];
    return t;
}

Lines slice(const Lines& all, std::size_t from, std::size_t count) {
    return Lines(all.begin() + static_cast<std::ptrdiff_t>(from),
                 all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), from + count)));
}

// The whole page and table of one record under the safety factors with 2 decimals.
// Rounding: results down (1.065 -> 1.06, 4.163 -> 4.16, 1.523 -> 1.52, 12.3456 -> 12.34,
// 1.2389 -> 1.23), ground reactions up (664.494 -> 664.50, 5.505 -> 5.51), qa down, b and
// the allowable values as stored. "$R" count: 2 + 1 + 2 x 2 + 4 + 4 = 15.
TEST(SummaryPage, OneRecordWholeOnThePageAndInTheTable) {
    const auto t = tableOf({record()});
    const SummaryPageSettings s = settingsFor(0, 2);
    const std::string unit = " kN/m$U2$Z       ";
    const Lines expected = {
        "検討結果のまとめ",
        "  26  12  17   9   5   7        ケーソン式防波堤",
        "$N0 検討結果のまとめ",
        "$0  1行.PFM",
        "00    《検討結果のまとめ》",
        "$R   15 ",
        "$0  2行.PFM",
        "01    〔H.W.L.時 +1.800m〕 ",
        "$0  VEZ_MT08.PFM",
        "01  波圧時-波の山",
        "03  地震時-港外側",
        "$0  VEZ_MT01.PFM",
        "01  滑  動",
        "02   a点 ( +2.000m) ",
        "03         1.06 ＜  1.20",
        "04         4.16 ≧  1.00",
        "$0  VEZ_MT01.PFM /F",
        "02   b点 (-16.000m) ",
        "03         1.52 ≧  1.20",
        "04         2.00 ≧  1.00",
        "$0  VEZ_MT01.PFM",
        "01  転  倒",
        "02   a点 ( +2.000m) ",
        "03         2.50 ≧  1.20",
        "04         3.00 ≧  1.10",
        "$0  VEZ_MT01.PFM /F",
        "02   b点 (-16.000m) ",
        "03        12.34 ≧  1.20",
        "04         1.23 ≧  1.20",
        "$0  VEZ_MT14.PFM",
        "01  支持力",
        "03  壁 体 底 面     ",
        "04   (-16.000m)     ",
        "05  P$S1$Z =  664.50" + unit,
        "09  P$S2$Z =    5.51" + unit,
        "11   b =    9.00 m       ",
        "06     ＞ qa =  400.00 kN/m$U2$Z",
        "07  P$S1$Z =  300.00" + unit,
        "10  P$S2$Z =  100.00" + unit,
        "12   b =   20.00 m       ",
        "08     ≦ qa =  500.00 kN/m$U2$Z",
        "$0  VEZ_MT14.PFM /F",
        "03  砂 質 土 面     ",
        "04   (-18.000m)     ",
        "05  P$S1$Z'=  200.00" + unit,
        "09  P$S2$Z'=  150.00" + unit,
        "11   b =   30.00 m        ",
        "07  P$S1$Z'=  210.00" + unit,
        "10  P$S2$Z'=  160.00" + unit,
        "12   b =   31.00 m        ",
        "$E",
    };
    EXPECT_EQ(summaryPageLines(*t, s), expected);
    const Lines table = {
        "\"《H.W.L.時 +1.800m》\",",
        ",,\"波圧時-波の山\",\"地震時-港外側\"",
        "\"滑  動\",\"a点( +2.000m)\",\"  1.065 ＜ 1.200\",\"  4.163 ≧ 1.000\"",
        ",\"b点(-16.000m)\",\"  1.523 ≧ 1.200\",\"  2.000 ≧ 1.000\"",
        "\"転  倒\",\"a点( +2.000m)\",\"  2.500 ≧ 1.200\",\"  3.000 ≧ 1.100\"",
        ",\"b点(-16.000m)\",\" 12.346 ≧ 1.200\",\"  1.239 ≧ 1.200\"",
        "\"支持力\",\"壁 体 底 面 (-16.000m)\",\"P1= 664.494 , P2=   5.505 ＞ qa= 400.000\","
        "\"P1= 300.000 , P2= 100.000 ≦ qa= 500.000\"",
        ",\"砂 質 土 面 (-18.000m)\",\"P1= 200.000 , P2= 150.000 ＞ qa=   0.000\","
        "\"P1= 210.000 , P2= 160.000 ＞ qa=   0.000\"",
        "",
        "",
        "",
    };
    EXPECT_EQ(summaryTableLines(*t, s), table);
}

TEST(SummaryPage, FrameHeadingsByMethodSectionsAndTideLevel) {
    // No records: the opening lines and "$E"; the table is empty.
    {
        const auto t = tableOf({});
        t->calculationDate = {};
        t->calculationTime = {};
        const Lines page = summaryPageLines(*t, settingsFor(0, 2));
        ASSERT_EQ(page.size(), 6u);
        EXPECT_EQ(page[1], "   0   0   0   0   0   0        ケーソン式防波堤");
        EXPECT_EQ(page[5], "$E");
        EXPECT_TRUE(summaryTableLines(*t, settingsFor(0, 2)).empty());
    }
    // Tide levels 0, -2.5 and 12.75 (3 decimals, "+" above 0, 7 bytes).
    const struct {
        double level;
        const char* text;
    } levels[] = {{0.0, "  0.000"}, {-2.5, " -2.500"}, {12.75, "+12.750"}};
    for (const auto& l : levels) {
        SummaryRecord r = record(true);
        r.tideIndex = 1;
        r.tideLevel = l.level;
        const auto t = tableOf({r});
        EXPECT_EQ(summaryPageLines(*t, settingsFor(0, 2))[7], std::string("01    〔L.W.L.時") + l.text + "m〕 ");
        EXPECT_EQ(summaryTableLines(*t, settingsFor(0, 2))[0], std::string("\"《L.W.L.時") + l.text + "m》\",");
    }
    // One case under each method; the partial factors head with the state and direction.
    const struct {
        int method;
        Lines heading;
        const char* tableB;
    } heads[] = {
        {0, {"$0  VEZ_MT09.PFM", "01  波圧時-波の山"}, ",,\"波圧時-波の山\","},
        {1, {"$0  VEZ_MT04.PFM", "01  変動状態(波浪)", "02  波の山"}, ",,\"変動状態(波浪)波の山\","},
        {2, {"$0  VEZ_MT04.PFM", "01  変動状態(波浪)", "02  波の山"}, ",,\"変動状態(波浪)波の山\","},
    };
    for (const auto& h : heads) {
        const auto t = tableOf({record(true)});
        const Lines page = summaryPageLines(*t, settingsFor(h.method, 2));
        EXPECT_EQ(slice(page, 8, h.heading.size()), h.heading) << h.method;
        EXPECT_EQ(page[8 + h.heading.size()], "$0  VEZ_MT05.PFM") << h.method;
        EXPECT_EQ(summaryTableLines(*t, settingsFor(h.method, 2))[1], h.tableB) << h.method;
    }
    {
        const auto t = tableOf({record()});
        EXPECT_EQ(
            slice(summaryPageLines(*t, settingsFor(2, 2)), 8, 5),
            (Lines{"$0  VEZ_MT00.PFM", "01  変動状態(波浪)", "02  波の山", "03  変動状態(L1地震動)", "04  港外側"}));
    }
    // Three sections: the record three times, each with its letter; two records: an empty
    // line more after the last section of each.
    const auto t = tableOf({record(), record(true)}, 3);
    const Lines page = summaryPageLines(*t, settingsFor(0, 2));
    Lines headings, rows;
    for (const std::string& l : page)
        if (l.rfind("01    〔", 0) == 0) headings.push_back(l);
    const std::string h = "01    〔H.W.L.時 +1.800m〕 ";
    EXPECT_EQ(headings, (Lines{h + "A 断面", h + "B 断面", h + "C 断面", h + "A 断面", h + "B 断面", h + "C 断面"}));
    const Lines table = summaryTableLines(*t, settingsFor(0, 2));
    EXPECT_EQ(table[0], "\"《H.W.L.時 +1.800m》\",\"A 断面\"");
    int empty = 0;
    for (const std::string& l : table) empty += l.empty();
    EXPECT_EQ(empty, 2 * 6 + 2);
    EXPECT_EQ(slice(table, table.size() - 3, 3), (Lines{"", "", ""}));
}

TEST(SummaryPage, PageNamesAndTheRowCount) {
    EXPECT_EQ(summaryPageName(2), "02MATOM.PDT");
    EXPECT_EQ(summaryPageName(7), "07MATOM.PDT");
    EXPECT_EQ(summaryPageName(123), "123MATOM.PDT");
    // Safety factors, two check points, two bearing rows: 2 + 1 + 4 + 4 + 4 = 15; the
    // composite reaction of the left side makes the lower row 3 (14); the partial factors
    // head with two rows (16); the eccentricity check adds a row per check point (17).
    // A back fill of kind 1 adds a sliding and an overturning row and the note (18), of kind
    // 2 only the sliding row and the note (17); a pull-out row and its note (17); the
    // eccentric inclined load (16); a slip row (16).
    const struct {
        const char* what;
        int method;
        std::function<void(SummaryRecord&)> change;
        int16_t eccentricitySwitch;
        int count;
    } cases[] = {
        {"plain", 0, [](SummaryRecord&) {}, 0, 15},
        {"composite", 0, [](SummaryRecord& r) { r.groundPressureKind[0] = 1; }, 0, 14},
        {"composite right only", 0, [](SummaryRecord& r) { r.groundPressureKind[1] = 1; }, 0, 15},
        {"partial factors", 1, [](SummaryRecord&) {}, 0, 16},
        {"eccentricity check", 0, [](SummaryRecord&) {}, 1, 17},
        {"back fill 1", 0, [](SummaryRecord& r) { r.backFillFlag[0][1] = 1; }, 0, 18},
        {"back fill 2", 0, [](SummaryRecord& r) { r.backFillFlag[1][0] = 2; }, 0, 17},
        {"pull-out", 0, [](SummaryRecord& r) { r.pullOutFlag[1][1] = 1; }, 0, 17},
        {"eccentric load", 0, [](SummaryRecord& r) { r.eccentricLoadFlags = 2; }, 0, 16},
        {"slip", 0,
         [](SummaryRecord& r) {
             r.slipFmin[1] = {1.2, 0};
             r.slipFa[1] = {1.1, 0};
         },
         0, 16},
        {"slip of a zero Fa", 0,
         [](SummaryRecord& r) {
             r.slipFmin[1] = {1.2, 0};
             r.slipFa[1] = {0.0001, 0};
         },
         0, 15},
    };
    for (const auto& c : cases) {
        SummaryRecord r = record();
        c.change(r);
        auto t = tableOf({r});
        t->eccentricOverturnSwitch = c.eccentricitySwitch;
        EXPECT_EQ(summaryPageLines(*t, settingsFor(c.method, 2))[5], "$R   " + std::to_string(c.count) + " ") << c.what;
    }
}

// A main row of sliding and of overturning by method, decimals and verdict: the page
// rounds down (up under the 2018 method) and shows the allowable value as stored; the
// table shows both with three decimals.
TEST(SummaryPage, ResultLinesRoundTowardsTheSafeSideAndMarkTheVerdict) {
    const struct {
        int method, decimals;
        double value, limit;
        int16_t verdict;
        const char* page;
        const char* table;
    } cases[] = {
        // 1.523 -> 1.52 in 8 bytes, 1.2 -> 1.20 in 5; table 1.523 in 7, 1.200 in 5.
        {0, 2, 1.523, 1.2, 0, "03         1.52 ≧  1.20", "  1.523 ≧ 1.200"},
        // 1.065 x 100 = 106.5, down -> 1.06 although the half rule would give 1.07.
        {0, 2, 1.065, 1.2, 1, "03         1.06 ＜  1.20", "  1.065 ＜ 1.200"},
        // 0.812 x 10 = 8.12, up -> 0.9; the limit 1.0 as 1.0.
        {2, 1, 0.812, 1.0, 0, "03          0.9 ≦   1.0", "  0.812 ≦ 1.000"},
        // 1.58 x 10 = 15.8, down -> 1.5.
        {0, 1, 1.58, 1.2, 0, "03          1.5 ≧   1.2", "  1.580 ≧ 1.200"},
        // 12.3456 x 1000 = 12345.6, down -> 12.345 on the page; the table rounds -> 12.346.
        {0, 3, 12.3456, 1.2, 0, "03       12.345 ≧ 1.200", " 12.346 ≧ 1.200"},
        // 0.854 x 100 = 85.4, up -> 0.86.
        {2, 2, 0.854, 1.0, 0, "03         0.86 ≦  1.00", "  0.854 ≦ 1.000"},
        {1, 2, 0.95, 1.0, 1, "03         0.95 ＜  1.00", "  0.950 ＜ 1.000"},
        // Not judged: the rule on the page, "  ---- " with the within mark in the table.
        {0, 2, 0.0, 1.2, 2, "03      ────────", "  ----  ≧ 1.200"},
        {2, 2, 0.0, 1.0, 4, "03      ────────", "  ----  ≦ 1.000"},
        // A negative design resistance fails: its value with the beyond mark (-0.5 x 100 =
        // 50, up -> 0.50 with its sign).
        {2, 2, -0.5, 1.0, 5, "03        -0.50 ＞  1.00", " -0.500 ＞ 1.000"},
    };
    for (const auto& c : cases) {
        SummaryRecord r = record(true);
        r.slidingValue[0][0] = r.overturningValue[0][0] = c.value;
        r.slidingLimit[0][0] = r.overturningLimit[0][0] = c.limit;
        r.slidingJudgement[0][0] = r.overturningJudgement[0][0] = c.verdict;
        const auto t = tableOf({r});
        const SummaryPageSettings s = settingsFor(c.method, c.decimals);
        for (bool overturning : {false, true}) {
            SummaryBlock b{r, s, 2};
            Lines page, table;
            if (overturning) {
                writeOverturningLines(page, b);
                writeOverturningRows(table, b);
            } else {
                writeSlidingLines(page, b);
                writeSlidingRows(table, b);
            }
            ASSERT_GE(page.size(), 4u);
            EXPECT_EQ(page[3], c.page) << c.value << " " << overturning;
            const std::string title = overturning ? "転  倒" : "滑  動";
            EXPECT_EQ(table[0], "\"" + title + "\",\"a点( +2.000m)\",\"" + c.table + "\",") << c.value;
        }
    }
}

TEST(SummaryPage, CheckPointLabelsAndTheEccentricityRows) {
    SummaryRecord r = record();
    r.eccentricity[0] = {0.354, 0.354};
    r.eccentricityLimit[0] = {1.667, 1.667};
    r.eccentricity[1] = {-2.107, 0};
    r.eccentricityLimit[1] = {2.0, 0};
    r.eccentricityJudgement[1] = {1, 2};
    r.eccentricityLimitKind[1] = {1, 0};
    SummaryPageSettings s = settingsFor(0, 2);
    s.checkPointLabelSwitch = 1;
    SummaryBlock b{r, s, 2, 1};
    Lines page;
    writeOverturningLines(page, b);
    // After the overturning table (2 x 4 lines plus its title): the same forms again, the
    // title once more, |e| rounded to the nearest (0.354 -> 0.35, -2.107 -> -2.11), the
    // limits as stored.
    EXPECT_EQ(slice(page, 9, 10), (Lines{
                                      "$0  VEZ_MT01.PFM",
                                      "01  転  倒",
                                      "02  Sec. 1( +2.000m)",
                                      "03  |e|=  0.35 ≦ B/6=  1.67",
                                      "04  |e|  0.35 ≦ B/6=  1.67",
                                      "$0  VEZ_MT01.PFM /F",
                                      "02  Sec. 2(-16.000m)",
                                      "03  |e|= -2.11 ＞ B/3=  2.00",
                                      "04      ────────",
                                  }));
    EXPECT_EQ(page.size(), 18u);
    // The table holds no eccentricity row and still labels the check points by letter.
    Lines table;
    writeOverturningRows(table, b);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1].rfind(",\"b点(-16.000m)\",", 0), 0u);
}

// Back fill and pull-out rows: the forms around them, the " *" and " **" results, the
// table's plain comparison and the closing notes.
TEST(SummaryPage, BackFillAndPullOutRowsAndTheirNotes) {
    SummaryRecord r = record();
    // Check point b: a provisional back fill on the right side only (sliding 1.1 against
    // 1.0, overturning 1.25 against 1.2) and a pull-out result on the left (0.9 against 1.2,
    // verdict 1).
    r.backFillFlag[1] = {0, 1};
    r.backFillSlidingValue[1][1] = 1.1;
    r.backFillSlidingLimit[1][1] = 1.0;
    r.backFillOverturningValue[1][1] = 1.25;
    r.backFillOverturningLimit[1][1] = 1.2;
    r.pullOutFlag[1] = {1, 0};
    r.pullOutValue[1][0] = 0.9;
    r.pullOutLimit[1][0] = 1.2;
    r.pullOutJudgement[1] = {1, 2};
    const SummaryPageSettings s = settingsFor(0, 2);
    SummaryBlock b{r, s, 2};
    Lines page;
    writeSlidingLines(page, b);
    EXPECT_EQ(slice(page, 5, 9), (Lines{
                                     "$0  VEZ_MT21.PFM",
                                     "02   b点 (-16.000m) ",
                                     "03         1.52 ≧  1.20",
                                     "04         2.00 ≧  1.00",
                                     "$0  VEZ_MT01.PFM /F",
                                     "03      ────────",
                                     "04         1.10 ≧  1.00 *",
                                 }));
    EXPECT_TRUE(b.backFillNote);
    EXPECT_FALSE(b.pullOutNote);
    page.clear();
    writeOverturningLines(page, b);
    EXPECT_EQ(slice(page, 5, 12), (Lines{
                                      "$0  VEZ_MT21.PFM",
                                      "02   b点 (-16.000m) ",
                                      "03        12.34 ≧  1.20",
                                      "04         1.23 ≧  1.20",
                                      "$0  VEZ_MT21.PFM",
                                      "03      ────────",
                                      "04         1.25 ≧  1.20 *",
                                      "$0  VEZ_MT01.PFM /F",
                                      "03         0.90 ＜  1.20 **",
                                      "04      ────────",
                                  }));
    EXPECT_TRUE(b.pullOutNote);
    page.clear();
    writeSlipLines(page, b);
    EXPECT_EQ(page, (Lines{"$0  1行.PFM", "00     *  裏込め抵抗による検討結果", "$0  1行.PFM",
                           "00     ** セルラー中詰め抜け出しの検討結果"}));

    SummaryBlock tb{r, s, 2};
    Lines table;
    writeSlidingRows(table, tb);
    writeOverturningRows(table, tb);
    EXPECT_EQ(table[2], ",,\"\",\"  1.100 ≧ 1.000 *\"");
    EXPECT_EQ(table[5], ",,\"\",\"  1.250 ≧ 1.200 *\"");
    EXPECT_EQ(table[6], ",,\"  0.900 ＜ 1.200 **\",\"\"");
    table.clear();
    writeSlipRows(table, tb);
    EXPECT_EQ(table, (Lines{"\" *  裏込め抵抗による検討結果\"", "\" ** セルラー中詰め抜け出しの検討結果\""}));

    // Under the 2018 method the records hold no overturning result with back fill: the
    // row shows the rule on both sides (empty texts in the table); the sliding with back
    // fill compares by its numbers in the table (0.8 < 1.0) and by the verdict on the page.
    r.backFillFlag[1] = {1, 1};
    r.backFillSlidingValue[1] = {0.8, 0.8};
    r.backFillSlidingLimit[1] = {1.0, 1.0};
    r.backFillOverturningValue[1] = {0, 0};
    r.backFillOverturningLimit[1] = {0, 0};
    r.pullOutFlag[1] = {0, 0};
    const SummaryPageSettings s2 = settingsFor(2, 2);
    SummaryBlock b2{r, s2, 2};
    page.clear();
    writeSlidingLines(page, b2);
    EXPECT_EQ(page.back(), "04         0.80 ≦  1.00 *");
    page.clear();
    writeOverturningLines(page, b2);
    EXPECT_EQ(slice(page, 9, 3), (Lines{"$0  VEZ_MT01.PFM /F", "03      ────────", "04      ────────"}));
    table.clear();
    writeSlidingRows(table, b2);
    writeOverturningRows(table, b2);
    EXPECT_EQ(table[2], ",,\"  0.800 ＜ 1.000 *\",\"  0.800 ＜ 1.000 *\"");
    EXPECT_EQ(table[5], ",,\"\",\"\"");
    EXPECT_TRUE(b2.backFillNote);
}

TEST(SummaryPage, BearingRowsWithoutQaCompositeReactionAndOneDecimal) {
    // One case, one decimal: P1 123.44 up -> 123.5, qa 300.06 down -> 300.0; b as stored.
    SummaryRecord r = record(true);
    r.bearingPressure1[0][0] = 123.44;
    r.bearingAllowable[0][0] = 300.06;
    r.bearingPressure1[1][0] = 87.65;
    r.bearingAllowable[1][0] = 0.0001;  // the form with the qa row, no qa line
    r.groundPressureKind[0] = 1;
    const SummaryPageSettings s = settingsFor(0, 1);
    SummaryBlock b{r, s, 2};
    Lines page;
    writeBearingLines(page, b);
    EXPECT_EQ(page, (Lines{
                        "$0  VEZ_MT15.PFM",
                        "01  支持力",
                        "03  壁 体 底 面     ",
                        "04   (-16.000m)     ",
                        "05  P$S1$Z =   123.5 kN/m$U2$Z       ",
                        "09  P$S2$Z =     5.6 kN/m$U2$Z       ",
                        "11   b =     9.0 m       ",
                        "06     ≦ qa =   300.0 kN/m$U2$Z",
                        "$0  VEZ_MT06.PFM /F",
                        "03  砂 質 土 面     ",
                        "04   (-18.000m)     ",
                        "05  q$SG$Z=    87.7 kN/m$U2$Z       ",
                    }));
    Lines table;
    writeBearingRows(table, b);
    EXPECT_EQ(table, (Lines{"\"支持力\",\"壁 体 底 面 (-16.000m)\",\"P1= 123.440 , P2=   5.505 ≦ qa= 300.060\",",
                            ",\"砂 質 土 面 (-18.000m)\",\"qG=  87.650 ＞ qa=   0.000\","}));

    // Two cases without qa at the wall bottom: VEZ_MT16 and no qa lines; the right side's
    // composite flag alone leaves the lower row's form VEZ_MT14 and gives only the right a
    // qG line.
    SummaryRecord two = record();
    two.bearingAllowable[0] = {0, 0};
    two.groundPressureKind = {0, 1};
    two.bearingSurfaceCount = 2;
    const SummaryPageSettings s2 = settingsFor(0, 2);
    SummaryBlock b2{two, s2, 2};
    page.clear();
    writeBearingLines(page, b2);
    EXPECT_EQ(page[0], "$0  VEZ_MT16.PFM");
    for (const std::string& l : page) EXPECT_NE(l.substr(0, 4), "06  ") << l;
    EXPECT_EQ(page[10], "$0  VEZ_MT14.PFM /F");
    EXPECT_EQ(slice(page, 15, 2), (Lines{"11   b =   30.00 m        ", "07  q$SG$Z=  210.00 kN/m$U2$Z       "}));
    EXPECT_EQ(page.size(), 17u);
}

TEST(SummaryPage, EccentricInclinedLoadRowByMethodAndSide) {
    // F 1.3 against Fa 1.0 on the left only; the right side has none.
    const struct {
        int method;
        int16_t flags;
        Lines lines;
        const char* table;
    } cases[] = {
        {0,
         1,
         {"03     F=  1.30 ≧ Fa=  1.00", "04      ────────"},
         "\"F=  1.300 ≧ Fa=  1.000\",\"F=  0.000 ≧ Fa=  0.000\""},
        {1, 1, {"03         1.30 ≧  1.00", "04      ────────"}, nullptr},
        // The 2018 ratio 1.3 exceeds 1.0: beyond; the table keeps its one comparison.
        {2,
         1,
         {"03         1.30 ＞  1.00", "04      ────────"},
         "\"F=  1.300 ≧ Fa=  1.000\",\"F=  0.000 ≧ Fa=  0.000\""},
        {0, 2, {"03      ────────", "04     F=  0.00 ≧ Fa=  0.00"}, nullptr},
    };
    for (const auto& c : cases) {
        SummaryRecord r = record();
        r.eccentricLoadFlags = c.flags;
        r.eccentricLoadF = {1.3, 0};
        r.eccentricLoadFa = {1.0, 0};
        r.eccentricLoadTitle = "偏心傾斜荷重";
        const SummaryPageSettings s = settingsFor(c.method, 2);
        SummaryBlock b{r, s, 2};
        Lines page;
        writeBearingLines(page, b);
        ASSERT_EQ(page.size(), 25u) << "12 lines of the wall bottom, 9 of the sandy surface, 4";
        EXPECT_EQ(page[12], "$0  VEZ_MT14.PFM") << "the last bearing row gives the /F up";
        EXPECT_EQ(slice(page, page.size() - 4, 4),
                  (Lines{"$0  VEZ_MT01.PFM /F", "02  偏心傾斜荷重    ", c.lines[0], c.lines[1]}))
            << c.method;
        if (!c.table) continue;
        Lines table;
        writeBearingRows(table, b);
        EXPECT_EQ(table.back(), std::string(",\"偏心傾斜荷重\",") + c.table) << c.method;
    }
}

TEST(SummaryPage, SlipRowsTheirItemsNotesAndSides) {
    const struct {
        const char* what;
        int method;
        std::array<PerSlot<double>, kSlipRows> f, fa;
        bool oneCase;
        Lines page;
        Lines table;
    } cases[] = {
        // 1.2349 down -> 1.23 against 1.20; the table 1.235 (rounded to 3) against 1.200.
        {"straight slip, left only",
         0,
         {{{1.2349, 0}, {0, 0}, {0, 0}}},
         {{{1.2, 0}, {0, 0}, {0, 0}}},
         false,
         {"$0  VEZ_MT03.PFM /F", "01  直線すべり", "02  直線        ", "03  Fmin=  1.23 ≧ Fa=  1.20",
          "04      ────────"},
         {"\"直線すべり\",\"直線\",\"F=  1.235 ≧ Fa=  1.200\","}},
        // 0.801 up -> 0.81 under the 2018 method, within 1.0.
        {"2018, circular slip 1 only on the right",
         2,
         {{{0, 0}, {0, 0.801}, {0, 0}}},
         {{{0, 0}, {0, 1.0}, {0, 0}}},
         false,
         {"$0  VEZ_MT03.PFM", "01  円形すべり", "02  円弧1       ", "03      ────────", "04         0.81 ≦  1.00"},
         {"\"円弧すべり\",\"円弧1\",\"--------\",\"F=  0.801 ＜ Fa=  1.000\""}},
        // The 2018 ratio of the straight slip on a one-case record, 0.801 up -> 0.81.
        {"2018, straight slip, one case",
         2,
         {{{0.801, 0}, {0, 0}, {0, 0}}},
         {{{1.0, 0}, {0, 0}, {0, 0}}},
         true,
         {"$0  VEZ_MT07.PFM /F", "01  直線すべり", "02  直線        ", "03         0.81 ≦  1.00"},
         {"\"直線すべり\",\"直線\",\"F=  0.801 ＜ Fa=  1.000\","}},
        // Circular slip 2 alone carries the item; one case: VEZ_MT07 and no line 04.
        {"circular slip 2 only, one case",
         1,
         {{{0, 0}, {0, 0}, {0.98, 5.0}}},
         {{{0, 0}, {0, 0}, {1.0, 5.0}}},
         true,
         {"$0  VEZ_MT07.PFM", "01  円形すべり", "02  円弧2       ", "03         0.98 ＜  1.00"},
         {"\"円弧すべり\",\"円弧2\",\"F=  0.980 ＜ Fa=  1.000\","}},
        // Both circular rows: only the first has the item.
        {"both circular rows",
         0,
         {{{0, 0}, {1.5, 1.6}, {1.7, 1.8}}},
         {{{0, 0}, {1.2, 1.2}, {1.2, 1.2}}},
         false,
         {"$0  VEZ_MT03.PFM", "01  円形すべり", "02  円弧1       ", "03  Fmin=  1.50 ≧ Fa=  1.20",
          "04  Fmin=  1.60 ≧ Fa=  1.20", "$0  VEZ_MT03.PFM", "02  円弧2       ", "03  Fmin=  1.70 ≧ Fa=  1.20",
          "04  Fmin=  1.80 ≧ Fa=  1.20"},
         {"\"円弧すべり\",\"円弧1\",\"F=  1.500 ≧ Fa=  1.200\",\"F=  1.600 ≧ Fa=  1.200\"",
          ",\"円弧2\",\"F=  1.700 ≧ Fa=  1.200\",\"F=  1.800 ≧ Fa=  1.200\""}},
    };
    for (const auto& c : cases) {
        SummaryRecord r = record(c.oneCase);
        r.slipFmin = c.f;
        r.slipFa = c.fa;
        r.slipRowCaption = {"直線", "円弧1", "円弧2"};
        const SummaryPageSettings s = settingsFor(c.method, 2);
        SummaryBlock b{r, s, 2};
        Lines page, table;
        writeSlipLines(page, b);
        writeSlipRows(table, b);
        EXPECT_EQ(page, c.page) << c.what;
        EXPECT_EQ(table, c.table) << c.what;
    }
}

TEST(SummaryPage, FilesInTheFolderAndTheBoxOfAFileNotWritten) {
    const auto t = tableOf({record()});
    SummaryPageSettings s = settingsFor(0, 2);
    s.pageNumber = 7;
    test::TempFolder folder;
    const SummaryPageWrite w = writeSummaryPage(*t, s, folder.path());
    EXPECT_TRUE(w.ok());
    EXPECT_EQ(summaryPageWriteBox(w, s), "");
    // CP932 with CR LF: "検討結果のまとめ" is 8 characters of 2 bytes.
    const std::string page = test::readFile(folder.path() / "07MATOM.PDT");
    EXPECT_EQ(page.substr(0, 18), "\x8c\x9f\x93\xa2\x8c\x8b\x89\xca\x82\xcc\x82\xdc\x82\xc6\x82\xdf\r\n");
    EXPECT_EQ(platform::readTextLines(folder.path() / "07MATOM.PDT"), summaryPageLines(*t, s));
    EXPECT_EQ(platform::readTextLines(folder.path() / "結果のまとめ.CSV"), summaryTableLines(*t, s));

    // The table cannot be written (a folder stands at its name): the page stays written
    // and the box names both.
    fs::remove(folder.path() / "結果のまとめ.CSV");
    fs::create_directory(folder.path() / "結果のまとめ.CSV");
    const SummaryPageWrite noTable = writeSummaryPage(*t, s, folder.path());
    EXPECT_TRUE(noTable.pageWritten);
    EXPECT_EQ(noTable.failed, folder.path() / "結果のまとめ.CSV");
    EXPECT_EQ(summaryPageWriteBox(noTable, s), "--- ERROR ---\n\nファイル[結果のまとめ.CSV]を書き込めません。\n" +
                                                   (folder.path() / "結果のまとめ.CSV").string() +
                                                   "\n同じ名前のフォルダがあります。"
                                                   "\n検討結果のまとめのページ[07MATOM.PDT]は書き込みました。");
    // A folder that does not exist: the page fails and the table is not tried.
    const SummaryPageWrite none = writeSummaryPage(*t, s, folder.path() / "missing");
    EXPECT_FALSE(none.pageWritten);
    EXPECT_EQ(none.failed, folder.path() / "missing" / "07MATOM.PDT");
    EXPECT_EQ(summaryPageWriteBox(none, s), "--- ERROR ---\n\nファイル[07MATOM.PDT]を書き込めません。\n" +
                                                (folder.path() / "missing" / "07MATOM.PDT").string() +
                                                "\nフォルダ [" + (folder.path() / "missing").string() + "] がありません。");
}

}  // namespace
}  // namespace design
