// The summary window's selection logic without widgets: records per tide level and pattern,
// the tab keys and captions with the default titles, the headings, the scroll range and the
// two layouts.
#include "design/results/summary_tabs.h"

#include "design/model/defaults.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<SummaryTable> readFixture(const std::string& name, int method) {
    auto t = std::make_unique<SummaryTable>();
    const auto lines = platform::readTextLines(fs::path(KZ_TESTDATA_DIR) / "summary" / name);
    EXPECT_TRUE(lines) << name;
    const ResultFileRead read = parseResultFile(lines ? *lines : std::vector<std::string>{});
    EXPECT_EQ(summaryResultsFrom(*t, read.file, method), "") << name;
    return t;
}

std::unique_ptr<DataSet> defaults() {
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    return ds;
}

using Records = std::array<std::array<int, kSummaryPatterns>, kResultTides>;

TEST(SummaryTabs, TideTabsKeepTheirTideDigit) {
    auto ds = defaults();
    ds->tideLevels.names[3] = "任意";
    struct Case {
        const char* file;
        int method;
        Records records;
        int firstTide;
        std::vector<SummaryTab> tabs;
    };
    const Case cases[] = {
        // Records (0,0)+(0,2), (0,3)+(0,4), (0,5), (3,0)+(3,1); levels 1.5 and 2.25.
        {"worked.DAT",
         1,
         {{{0, 1, 2}, {-1, -1, -1}, {-1, -1, -1}, {3, -1, -1}}},
         0,
         {{"A0", "H.W.L.+1.500m"}, {"A3", "任意+2.250m"}}},
        // Tide levels 1 (-0.3) and 3 (0): the window opens on "A1".
        {"tides_1_3.DAT",
         0,
         {{{-1, -1, -1}, {0, 1, -1}, {-1, -1, -1}, {2, -1, -1}}},
         1,
         {{"A1", "L.W.L.-0.300m"}, {"A3", "任意+0.000m"}}},
        {"header_only.DAT", 0, {{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}}, 3, {}},
    };
    for (const Case& c : cases) {
        const auto t = readFixture(c.file, c.method);
        const SummaryTideMap m = summaryTideMap(*t);
        EXPECT_EQ(m.recordByTidePattern, c.records) << c.file;
        EXPECT_EQ(m.firstTide, c.firstTide) << c.file;
        EXPECT_EQ(summaryTideTabs(m, ds->tideLevels), c.tabs) << c.file;
    }
    EXPECT_EQ(levelSignPrefix(0.0), "+");
    EXPECT_EQ(levelSignPrefix(1.5), "+");
    EXPECT_EQ(levelSignPrefix(-0.3), "");
}

TEST(SummaryTabs, PatternTabsPairTheCaseTitles) {
    auto ds = defaults();
    struct Case {
        const char* file;
        int method, tide;
        std::vector<SummaryTab> tabs;
        std::vector<std::array<std::string, 2>> headings;  // Lbl(6), Lbl(7) per pattern
    };
    const Case cases[] = {
        {"worked.DAT",
         1,
         0,
         {{"B0", "波圧時-波の山，地震時-港外側"}, {"B1", "地震時-港内側，津波時-押し波"}, {"B2", "津波時-引き波"}},
         {{"波圧時-波の山", "地震時-港外側"}, {"地震時-港内側", "津波時-押し波"}, {"津波時-引き波", ""}}},
        {"worked.DAT", 1, 3, {{"B0", "波圧時-波の山，波圧時-波の谷"}}, {{"波圧時-波の山", "波圧時-波の谷"}}},
        // Cases 0, 1 and 2: the second tab holds case 2 alone.
        {"tides_1_3.DAT",
         0,
         1,
         {{"B0", "波圧時-波の山，波圧時-波の谷"}, {"B1", "地震時-港外側"}},
         {{"波圧時-波の山", "波圧時-波の谷"}, {"地震時-港外側", ""}}},
        // A wave and a tsunami case share record (1,0)+(1,4).
        {"pairing.DAT",
         0,
         1,
         {{"B0", "波圧時-波の山，津波時-押し波"}, {"B1", "津波時-引き波"}},
         {{"波圧時-波の山", "津波時-押し波"}, {"津波時-引き波", ""}}},
        {"header_only.DAT", 0, 3, {}, {{"", ""}}},
    };
    for (const Case& c : cases) {
        const auto t = readFixture(c.file, c.method);
        const SummaryPatterns p = summaryPatterns(*t, summaryTideMap(*t), c.tide, ds->caseTitles);
        EXPECT_EQ(p.tabs, c.tabs) << c.file << " tide " << c.tide;
        for (std::size_t k = 0; k < c.headings.size(); ++k)
            EXPECT_EQ(patternHeadings(p.caseTabTexts, static_cast<int>(k)), c.headings[k]) << c.file << " " << k;
    }
    // The titles follow the data set's case titles.
    ds->caseTitles.titles[2][3] = "津波";
    ds->caseTitles.titles[2][10] = "引";
    const auto t = readFixture("worked.DAT", 1);
    EXPECT_EQ(summaryPatterns(*t, summaryTideMap(*t), 0, ds->caseTitles).tabs.back().caption, "津波-引");
}

TEST(SummaryTabs, ScrollRangeAndLayout) {
    const std::pair<int, int> range[] = {{0, -1}, {2, -1}, {3, -1}, {4, 1}, {15, 12}};
    for (auto [n, max] : range) EXPECT_EQ(checkPointScrollMaximum(n), max) << n;
    const SummaryLayout with = summaryLayout(true), without = summaryLayout(false);
    EXPECT_TRUE(with.frame2Shown);
    EXPECT_FALSE(without.frame2Shown);
    EXPECT_EQ(with.windowHeight, 9150);
    EXPECT_EQ(without.windowHeight, 8350);
    // Without the eccentricity frame everything below Frame1 moves up: Frame3 by 900, the
    // strips' bottoms and the buttons by 800.
    EXPECT_EQ(with.frame3Top - without.frame3Top, 900);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(with.stripHeights[i] - without.stripHeights[i], 800);
    EXPECT_EQ(with.closeTop - without.closeTop, 800);
    EXPECT_EQ(with.cancelTop - without.cancelTop, 800);
}

}  // namespace
}  // namespace design
