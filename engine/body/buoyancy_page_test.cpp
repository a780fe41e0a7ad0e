// Buoyancy pages: which pages, tide sections, columns and notes the buoyancy kinds and
// level flags give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/body/body_test_fixture.h"
#include "engine/body/buoyancy.h"
#include "engine/body/buoyancy_page.h"
#include "engine/body/checkpoint_loads.h"
#include "engine/core/engine_data.h"
#include "platform/textfile.h"

namespace engine {
namespace {

// Starts each test with no buoyancy kind in any load case, so a page can appear only through the
// kinds the test sets itself.
class BuoyancyPageTest : public test::BodyTest {
protected:
    void SetUp() override {
        BodyTest::SetUp();
        resetElementLists();
        // Gives each page its own index as number, which is why the buoyancy files read below
        // begin with 09.
        for (int k = 0; k < kPageNumbers; ++k) PageNumberTable[static_cast<std::size_t>(k)] = k;
        // The table is global and would otherwise carry the kinds of one test into the next.
        for (auto& tide : BuoyancyKindTable)
            for (auto& action : tide) action.fill(kBuoyancyNone);
        // Only state names 1 and 4 are filled, the two that the notes and the design-level
        // headings print.
        condition.caseTitles[0][1] = "波浪に関する変動状態";
        condition.caseTitles[0][4] = "変動状態(波浪)";
        condition.caseTitles[1][1] = "Lv1地震動に関する変動状態";
        condition.caseTitles[1][4] = "変動状態(L1地震動)";
        for (int t = 0; t < kTideCount; ++t) {
            condition.tideInUse[t] = 1;
            TideLabel[static_cast<std::size_t>(t)] = t == 0 ? "H.W.L." : "L.W.L.";
        }
        condition.tideLevels[0] = 3.0;
        condition.tideLevels[1] = -1.0;
        checkPointCount = 0;
    }

    // A missing file gives an empty vector, so a "line is absent" check would also pass when no
    // page was written; the tests pair it with checks for lines that must be there.
    std::vector<std::string> read(const char* name) {
        const auto lines = platform::readTextLines(folder_ / name);
        return lines ? *lines : std::vector<std::string>{};
    }
    // Compares whole lines, so spaces and padding count.
    static bool has(const std::vector<std::string>& lines, const std::string& l) {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    }
    // The line after the first occurrence of `l`.
    static std::string after(const std::vector<std::string>& lines, const std::string& l, int n = 1) {
        const auto it = std::find(lines.begin(), lines.end(), l);
        if (it == lines.end() || lines.end() - it <= n) return "<none>";
        return *(it + n);
    }
};

TEST_F(BuoyancyPageTest, NoBuoyancyKindNoPage) {
    writeBuoyancyPage();
    writeTsunamiBuoyancyPage();
    writeRockSeatedBuoyancyPage();
    writeRockSeatedTsunamiBuoyancyPage();
    // The PZA figure lists must be absent too, because the page writers leave before calling the
    // figure routines.
    for (const char* name : {"09FURYOKU.PDT", "09FURYOKUA.PDT", "09FURYOKUB.PDT", "09FURYOKUC.PDT", "09FURYOKUA.PZA",
                             "09FURYOKUB.PZA", "09FURYOKUC.PZA", "09FURYOKUD.PZA"})
        EXPECT_FALSE(std::filesystem::exists(folder_ / name)) << name;
}

TEST_F(BuoyancyPageTest, SafetyFactorMethodShowsOneColumn) {
    // Any method other than 1 leaves the normal page with the characteristic column only.
    condition.calculationMethod = 0;
    BuoyancyKindTable[1][0][0] = kBuoyancyTideLevel;   // L.W.L. wave crest
    BuoyancyKindTable[0][0][0] = kBuoyancyTideLevel;   // H.W.L. wave crest
    auto& tables = checkPointLoadTables();
    tables[0].buoyancyActs = 0;                        // at or below the wall bottom
    tables[1].buoyancyActs = 1;
    tables[1].levelFactorDiffers[1] = 1;               // not a column under this method
    writeBuoyancyPage();
    const auto lines = read("09FURYOKU.PDT");
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "浮力の算定");
    EXPECT_EQ(lines[2], "$M0 浮力の算定");
    EXPECT_EQ(lines[3], "$1  1行.PFM");
    EXPECT_EQ(lines[4], "$M1 H.W.L. +3.000m ");
    EXPECT_EQ(lines[5], "$0  1行.PFM");
    EXPECT_EQ(lines[6], "$0  3行.PFM");
    EXPECT_EQ(lines[7], "00   検討潮位は堤体底面以下に位置するため浮力は作用しない");
    // No earlier tide level had buoyancy: the next one still opens with "$0".
    EXPECT_EQ(lines[8], "$M1 L.W.L. -1.000m ");
    EXPECT_EQ(lines[9], "$0  1行.PFM");
    EXPECT_EQ(lines[10], "$M2 各ブロックの浮力、浮心");
    // This heading would show the zero level of the reset list, but it is written only when there
    // are several columns.
    EXPECT_FALSE(has(lines, "$M2 基本潮位(特性値)  +0.000m"));
    EXPECT_TRUE(has(lines, "$M2 検討点毎の浮力"));
    EXPECT_TRUE(has(lines, "$0                  FDVA10.PZK"));
    // Column 1 is flagged as differing above, yet the loop ends after column 0 and its figure is
    // never named.
    EXPECT_FALSE(has(lines, "$0                  FDVA11.PZK"));
    // This form closes a printed column. Tide 0 returns before reaching it, so only the one column
    // of tide 1 contributes.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$2  2行.PFM"), 1);
    EXPECT_EQ(lines.back(), "$E");
    EXPECT_TRUE(std::filesystem::exists(folder_ / "09FURYOKUA.PZA"));
}

TEST_F(BuoyancyPageTest, PartialFactorColumnsAndNotes) {
    condition.calculationMethod = 1;
    for (int t = 2; t < kTideCount; ++t) condition.tideInUse[t] = 2;
    // Tide 0 has the kind in direction 0 and tide 1 in direction 1; either is enough to open a
    // section.
    BuoyancyKindTable[0][0][0] = kBuoyancyTideLevel;
    BuoyancyKindTable[1][0][1] = kBuoyancyTideLevel;
    ActiveActions.byTide[0][0] = ActiveActions.byTide[0][1] = 1;
    auto& tables = checkPointLoadTables();
    tables[0].buoyancyActs = tables[1].buoyancyActs = 1;
    // Tide 0 at 3.0 m: sliding column at 1.05 x 3.0 = 3.15 m; overturning and mean value
    // at the tide level itself.
    tables[0].levelFactorDiffers[1] = 1;
    auto& lists = elementListFamilies().BuoyancyLists;
    // Base and design level agree in column 0, the characteristic column. The base level must not
    // be zero here, or the three-line note would replace the list of checks.
    lists[0][0].baseLevel = lists[0][0].designLevel = 3.0;
    lists[1][0].levelFactor = 1.05;
    lists[1][0].baseLevel = 3.0;
    lists[1][0].designLevel = 3.15;
    // Tide 1 at 0.0 m.
    condition.tideLevels[1] = 0.0;
    writeBuoyancyPage();
    const auto lines = read("09FURYOKU.PDT");

    EXPECT_EQ(after(lines, "$M1 H.W.L. +3.000m "), "$0  1行.PFM");
    EXPECT_EQ(after(lines, "$M1 H.W.L. +3.000m ", 2), "$M2 基本潮位(特性値)  +3.000m");
    // The double space in the heading is one from the text and one from the padding of the number;
    // the form digit is 0 because this is the first column of the tide.
    EXPECT_EQ(after(lines, "$M2 基本潮位(特性値)  +3.000m"), "$0  1行.PFM");
    EXPECT_TRUE(has(lines, "$M3 浮力およびモーメント(特性値)"));
    // The sliding column with its design level heading; the first column flag is now 1.
    EXPECT_EQ(after(lines, "$M2 滑動用(設計用値:変動状態(波浪))潮位  +3.150m"), "$1  2行.PFM");
    EXPECT_EQ(after(lines, "$M2 滑動用(設計用値:変動状態(波浪))潮位  +3.150m", 2),
              "00     γ$SWL$Z・WL = 1.05 ×3.000 = +3.150 (m)");
    EXPECT_TRUE(has(lines, "$M3 浮力およびモーメント(滑動用:変動状態(波浪))"));
    EXPECT_TRUE(has(lines, "$0                  FDVA01.PZK"));
    // Column 2 is not flagged as differing, so it gets no section or figure and appears in the
    // note instead.
    EXPECT_FALSE(has(lines, "$0                  FDVA02.PZK"));
    // Overturning and mean value are listed in the note under the characteristic column.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "00   ※ 以下のケースでは各係数が1.0のため、潮位の設計用値は特性値と同値となる。"), 1);
    // The flags of columns 2 and 3 are unset, so overturning and mean value are listed; column 1
    // is flagged, so sliding is not.
    EXPECT_TRUE(has(lines, "00        波浪に関する変動状態  転倒 γ$SWL$Z = 1.00"));
    EXPECT_TRUE(has(lines, "00        波浪に関する変動状態  支持力(平均値) μ$SWL$Z/WL$Sk$Z = 1.00"));
    EXPECT_FALSE(has(lines, "00        波浪に関する変動状態  滑動 γ$SWL$Z = 1.00"));
    // A tide level of 0.000 m writes the three-line note instead.
    EXPECT_EQ(after(lines, "$M1 L.W.L. +0.000m "), "$1  1行.PFM");
    // The reset list of tide 1 has base level 0, which selects this note; the changed tideLevels
    // entry affects only the heading.
    EXPECT_EQ(after(lines, "$2  3行.PFM"), "00   ※ 検討潮位が±0.000mのため、部分係数を考慮した滑動、転倒、支持力照査時における");
}

TEST_F(BuoyancyPageTest, WholeSectionNotes) {
    struct Case {
        int kindA, kindB;
        std::vector<std::string> lines;   // after "$M1 全断面浮力"
    };
    // The form line grows with the notes: two notes give 1 + 1 + 1 = 3 lines, one gives 2, and the
    // entered kind gives 1. The digit stays 0 because no tide-level section comes before it.
    const Case cases[] = {
        {kBuoyancyWholeTsunami, kBuoyancyWholeRockSeated,
         {"$0  3行.PFM", "00   ※静水圧差式による津波検討では全断面に浮力を考慮する",
          "01   ※岩着式構造物で越波する場合は全断面に浮力を考慮する", "$M2 各ブロックの浮力、浮心"}},
        {kBuoyancyWholeRockSeated, kBuoyancyWholeRockSeated,
         {"$0  2行.PFM", "00   ※岩着式構造物で越波する場合は全断面に浮力を考慮する", "$M2 各ブロックの浮力、浮心"}},
        {kBuoyancyWholeEntered, kBuoyancyNone, {"$0  1行.PFM", "$M2 各ブロックの浮力、浮心"}},
    };
    for (const Case& c : cases) {
        // Both entries are overwritten in each pass, so no kind from the previous case remains in
        // the table.
        BuoyancyKindTable[0][2][0] = c.kindA;
        BuoyancyKindTable[1][0][0] = c.kindB;
        writeBuoyancyPage();
        const auto lines = read("09FURYOKU.PDT");
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(after(lines, "$M1 全断面浮力", static_cast<int>(i + 1)), c.lines[i]);
        EXPECT_TRUE(has(lines, "$0                  FDVA-ALL.PZK"));
    }
}

TEST_F(BuoyancyPageTest, TsunamiPushWithoutPull) {
    // Method 2 has design columns on the tsunami page, though not on the normal page.
    condition.calculationMethod = 2;
    BuoyancyKindTable[0][2][0] = kBuoyancyTsunamiPush;
    auto& push = elementListFamilies().TsunamiPushLists;
    push[0][0].designLevel = 5.0;
    // The level is entered to match the factor, 1.1 x 5.0 = 5.5 m; the page prints the stored
    // level and uses the factor only to decide whether the column appears.
    push[1][0].levelFactor = 1.1;    // the sliding column differs; the others are at 1.0
    push[1][0].designLevel = 5.5;
    for (int s = 2; s < kTsunamiColumns; ++s) push[static_cast<std::size_t>(s)][0].levelFactor = 1.0;
    writeTsunamiBuoyancyPage();
    const auto lines = read("09FURYOKUA.PDT");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[2], "$M0 津波水位による浮力の算定");
    EXPECT_EQ(after(lines, "$M1 押し波時 津波水位  +5.000m "), "$0  1行.PFM");
    // rfind with position 0 is a prefix test, so a pull section is caught whatever level its
    // heading shows.
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("$M1 引き波時", 0) == 0; }));
    EXPECT_TRUE(has(lines, "$M2 特性値  +5.000m"));
    EXPECT_TRUE(has(lines, "$M2 滑動照査用  +5.500m"));
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("$M2 転倒照査用", 0) == 0; }));
    EXPECT_TRUE(has(lines, "$0                  FDVDA01.PZK"));
    EXPECT_TRUE(has(lines, "00        転倒 γ$SWL$Z = 1.00"));
    EXPECT_TRUE(has(lines, "00        支持力(平均値) μ$SWL$Z/WL$Sk$Z = 1.00"));
    EXPECT_FALSE(has(lines, "00        滑動 γ$SWL$Z = 1.00"));
    // One table belongs to the characteristic column and one to sliding; the columns with factor
    // 1.0 add none.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$M3 浮力およびモーメント"), 2);
    // The figure list has a different letter from its page: FURYOKUD.PZA goes with FURYOKUA.PDT,
    // while FURYOKUA.PZA belongs to the normal page.
    const auto figures = platform::readTextLines(folder_ / "09FURYOKUD.PZA");
    ASSERT_TRUE(figures);
    EXPECT_TRUE(std::find(figures->begin(), figures->end(), "FDVDA01.PZK") != figures->end());
}

TEST_F(BuoyancyPageTest, RockSeatedPageFollowsTheOvertoppingFlag) {
    BuoyancyKindTable[1][0][0] = kBuoyancyRockSeatedWave;
    // The explanatory sentence depends on this flag of the same tide level and not on the kind, so
    // the test sets both.
    waveResultsForBuoyancy.overtopping[1] = 0;
    writeRockSeatedBuoyancyPage();
    auto lines = read("09FURYOKUB.PDT");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "浮力(岩着式)の算定");
    // The offset of 2 steps over the form line between the heading and the sentence.
    EXPECT_EQ(after(lines, "$M2 各ブロックの浮力、浮心(岩着)", 2),
              "00   岩着式構造物で越波しないため、前面波圧作用高、背面水位を結んだラインで浮力を求める。");
    EXPECT_TRUE(has(lines, "$0                  FDVB01.PZK"));
    EXPECT_TRUE(has(lines, "$M2 検討点毎の浮力(岩着)"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "09FURYOKUC.PDT"));
}

}  // namespace
}  // namespace engine
