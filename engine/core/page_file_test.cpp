/*
 * Checks the page names, the stamp line, the page markup, the removal of old outputs and the text
 * of PSF.CSV. Each test makes a scratch folder, opens an engine context on it, sets the globals
 * that the tested code reads, and compares the resulting strings or files with literal text. The
 * folder is declared before the context because the context takes its path.
 */
#include "engine/core/page_file.h"

#include <gtest/gtest.h>

#include "engine/core/driver.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/partial_factor_table.h"
#include "platform/cp932.h"

namespace engine {
namespace {

using test::EngineContextScope;
using test::ScratchFolder;

TEST(PageFile, StampLineAndNames) {
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    RunStamp = {26, 4, 3, 9, 5, 7};
    condition.dataTitle = "岸壁A";
    EXPECT_EQ(pageStampLine(), "  26   4   3   9   5   7        岸壁A");
    // A one-digit year still fills four columns, and an empty title leaves the eight blanks after
    // the seconds at the end of the line.
    RunStamp.year = 7;
    condition.dataTitle.clear();
    EXPECT_EQ(pageStampLine(), "   7   4   3   9   5   7        ");

    EXPECT_EQ(pageFileName(kPageWeight, "JIJYU"), "08JIJYU.PDT");
    // Two digits are a minimum width: 100 is printed whole, not cut to "00".
    PageNumberTable[kPageWeight] = 100;
    EXPECT_EQ(pageFileName(kPageWeight, "JIJYU"), "100JIJYU.PDT");
    // Entry 18 now maps to page 3, which shows that the name takes the table's value padded to
    // "03", not the entry, and that a given extension replaces ".PDT".
    PageNumberTable[kPageBearing] = 3;
    EXPECT_EQ(pageFileName(kPageBearing, "SHIJI", ".PZA"), "03SHIJI.PZA");
}

// Before a run the outputs of the last one go, by their names in any spelling; every other
// file of the program folder stays.
TEST(PageFile, OldOutputsGoAndInstallationFilesStay) {
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    // The spellings mix upper and lower case in both stem and extension, and two of the names are
    // Japanese CSV names without a page number.
    const std::vector<std::string> outputs = {"01HAATSU.PDT", "11shiji.pdt", "16HSKKJ.PZA", "12Keka.Pza",
                                              "地盤反力図構成点A01.CSV", "裏込抵抗計算結果.csv"};
    // Near misses: another extension, an output's name with a suffix added, an extension without a
    // stem, and 99ZZZ.PDT, which shows that a number and ".PDT" alone do not make a file an old
    // output.
    const std::vector<std::string> kept = {"01HAATSU.PFM", "01HAATSU.PDT.BAK", "11SHIJI.PZK", "外力.CSV",
                                           "VEXJKN.CAL", "PDT",  "99ZZZ.PDT"};
    for (const auto& name : outputs) folder.write(name, {"x"});
    for (const auto& name : kept) folder.write(name, {"x"});
    removeOldOutputs();
    for (const auto& name : outputs) EXPECT_FALSE(folder.exists(name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(folder.exists(name)) << name;
}

TEST(PageFile, WriterLinesInTheMarkup) {
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    RunStamp = {26, 4, 3, 9, 5, 7};
    condition.dataTitle = "T";
    {
        PageWriter page(kPageWeight, "JIJYU");
        // Stops here when the page did not open, since the calls below would then write nothing
        // and the comparison would fail for a less clear reason.
        ASSERT_TRUE(page.isOpen());
        page.header("自重の算定");
        page.heading(0, "自重の算定");
        page.form(1, "VEZ_BK01.PFM");
        page.form(0, "VEZ_HK00.PFM", "VEZ_HK00.PZK");
        page.figure("JIJYU01.PZK");
        page.content(1, "γ$SWL$Z");
        page.runningHeader("VEZ_BK00.PFM");
        // Without a form name the mark keeps its two trailing blanks, as the expected "$H  "
        // shows.
        page.runningHeader();
        page.blockSize(8);
        page.end();
    }
    const std::vector<std::string> expected = {
        "自重の算定",
        "  26   4   3   9   5   7        T",
        "$M0 自重の算定",
        "$1  VEZ_BK01.PFM",
        "$0  VEZ_HK00.PFM    VEZ_HK00.PZK",
        "$0                  JIJYU01.PZK",
        "01  γ$SWL$Z",
        "$H  VEZ_BK00.PFM",
        "$H  ",
        "$R  8",
        "$E",
    };
    EXPECT_EQ(folder.read("08JIJYU.PDT"), expected);
    // The raw bytes are read as well because a comparison line by line does not show the line
    // ends; the last four bytes must be the end mark with its CR LF.
    const auto bytes = platform::readFileBytes(folder.path() / "08JIJYU.PDT");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(bytes->size() - 4), "$E\r\n");
}

TEST(PartialFactorTable, ThirtyOneLinesUnderTheSafetyFactorOverride) {
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    ConditionData& c = condition;
    // One common value fills all 16 rows and 13 columns, so that the few cells changed below show
    // up at their own row and column.
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 13; ++col) c.h19Factors[row][col] = 1.1;
    c.h19Factors[0][0] = 1.0;      // the override of the safety-factor method
    // Row 2, column 3 must come out as 0.950 in the fourth value of the third factor line; a
    // swapped index would put it elsewhere.
    c.h19Factors[2][3] = 0.95;
    // Row 14, column 8 is the last cell that the table prints, here also with a negative value.
    c.h19Factors[14][8] = -0.5;
    c.h19Factors[5][4] = 0;
    // The third value of each row is 9 so that it would be noticed if it were printed; the lines
    // expect the first two only.
    for (int g = 0; g < 7; ++g) c.bishopFactors[g][0] = 1.0, c.bishopFactors[g][1] = 1.25, c.bishopFactors[g][2] = 9;
    c.backFillSlidingResistanceFactor = 0.8;
    c.backFillAnalysisFactor = 1.1;
    c.pullOutAnalysisFactor = 1.2;
    writePartialFactorTable();
    const std::string r = ",1.100,1.100,1.100,1.100,1.100,1.100,1.100,1.100,1.100";
    const std::vector<std::string> expected = {
        "",
        ",,,波圧時,,,,地震時,,,",
        ",,特性値,滑  動,転  倒,平均値,支持力,滑  動,転  倒,平均値,支持力",
        ",摩擦係数,1.000,1.100,1.100,1.100,1.100,1.100,1.100,1.100,1.100",
        ",水平波力" + r,
        ",鉛直波力,1.100,1.100,1.100,0.950,1.100,1.100,1.100,1.100,1.100",
        ",揚圧力" + r,
        ",潮位 H.W.L." + r,
        ",潮位 L.W.L.,1.100,1.100,1.100,1.100,0.000,1.100,1.100,1.100,1.100",
        ",潮位 H.H.W.L." + r,
        ",潮位 任意" + r,
        ",自重 鉄筋C" + r,
        ",自重 無筋C" + r,
        ",自重 中詰砂" + r,
        ",自重 その他" + r,
        ",照査用震度" + r,
        ",動水圧" + r,
        ",構造解析係数,1.100,1.100,1.100,1.100,1.100,1.100,1.100,1.100,-0.500",
        "",
        ",上載荷重q,1.000,1.250",
        ",分割片重量w',1.000,1.250",
        ",tanφ',1.000,1.250",
        ",粘着力c',1.000,1.250",
        ",構造解析係数γa,1.000,1.250",
        "",
        ",砂質土地盤のγR,1.000,1.250",
        ",粘性土地盤のγR,1.000,1.250",
        "",
        ",滑動抵抗γr    (裏込),0.800",
        ",構造解析係数γa(裏込),1.100",
        ",構造解析係数γa(抜出),1.200,※←これは波圧作用時で使用、地震時は地震時の転倒γaを使用",
    };
    const auto lines = folder.read("PSF.CSV");
    // An assertion rather than an expectation, because the loop below indexes lines by the
    // expected count and must not run past a shorter file.
    ASSERT_EQ(lines.size(), 31u);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

}  // namespace
}  // namespace engine
