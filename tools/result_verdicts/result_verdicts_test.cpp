// The verdict lines of a small VEXRES.DAT written out by hand in the file's layout.
#include "tools/result_verdicts/verdicts.h"

#include <gtest/gtest.h>

namespace verdicts {
namespace {

// One check point, one ground section of kind 2 (sandy over clayey), safety factors; the
// 2007 and 2018 lines hold other values that must not be shown.
std::vector<std::string> oneCase(const std::string& method) {
    return {
        "   1,   1," + method + ",   0,\"試算 1\"",
        "   0,   1,   0,   1.800",
        "  17.000, -15.750",
        "   1.433,   1.200,   0,   1.150,   1.200,   1",
        "   0.900,   1.000,   1,   1.100,   1.000,   0",
        "   0.812,   1.000,   0,   1.050,   1.000,   1",
        "   1",
        "   1 ,    1.000,   1.000,   0 ,    0.000,   0.000,   0 ,    0.000,   0.000,   0 ,    0.000,   0.000,   0 , "
        "   0.000,   1.000,   0",
        "   0",
        "   1.433,   1.200,   1.150,   1.200,0",
        "   0.000,   0.000,0,0",
        " -15.750, 500.001,  98.700, 500.000,  18.000",
        "1, -20.000, 700.500, 700.500, 120.000,  26.500, -25.000, 250.000, 250.001, 100.000,  30.000,   0.000,   "
        "0.000,   0.000,   0.000,   0.000,       0",
    };
}

TEST(ResultVerdicts, SafetyFactorCase) {
    const Report r = readVerdicts(oneCase("   0"));
    ASSERT_TRUE(r.ok) << r.error;
    const std::vector<std::string> expected = {
        "計算結果 (VEXRES.DAT): 試算 1  [安全率法]",
        "潮位1 (+1.800 m)  波圧時－波の谷",
        "  a点 (-15.750 m)  滑動 安全率 1.433 ≧ 必要値 1.200  OK   転倒 安全率 1.150 ＜ 必要値 1.200  OUT",
        "  壁体底面  反力 P1 500.001 ＞ 許容端趾圧 500.000  OUT",
        "  地盤A 砂質土 (-20.000 m)  反力 700.500 ≦ 許容支持力 qa 700.500  OK",
        "  地盤A 粘性土 (-25.000 m)  反力 250.001 ＞ 許容支持力 qa 250.000  OUT",
    };
    EXPECT_EQ(r.lines, expected);
}

TEST(ResultVerdicts, ANotJudgedCheckStandsWithoutRelation) {
    std::vector<std::string> lines = oneCase("   0");
    lines[3] = "   1.433,   1.200,   2,   0.000,   1.200,   4";
    const Report r = readVerdicts(lines);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.lines[2], "  a点 (-15.750 m)  滑動 安全率 1.433 / 必要値 1.200  --- (作用なし)   転倒 安全率 0.000 / "
                          "必要値 1.200  --- (抵抗なし)");
}

TEST(ResultVerdicts, EachMethodShowsItsOwnLine) {
    Report r = readVerdicts(oneCase("   1"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.lines[2],
              "  a点 (-15.750 m)  滑動 耐力作用比 0.900 ＜ 必要値 1.000  OUT   転倒 耐力作用比 1.100 ≧ 必要値 1.000  OK");
    r = readVerdicts(oneCase("   2"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.lines[0], "計算結果 (VEXRES.DAT): 試算 1  [H30部分係数法]");
    EXPECT_EQ(r.lines[2],
              "  a点 (-15.750 m)  滑動 耐力作用比 0.812 ≦ 必要値 1.000  OK   転倒 耐力作用比 1.050 ＞ 必要値 1.000  OUT");
}

TEST(ResultVerdicts, NoCaseAndNoAllowableToePressure) {
    Report r = readVerdicts({"   1,   0,   0,   0,\"t, \"2\"\""});   // a title may hold commas and quotes
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.lines, (std::vector<std::string>{"計算結果 (VEXRES.DAT): t, \"2\"  [安全率法]", "  検討ケースがありません。"}));
    std::vector<std::string> l = oneCase("   0");
    l[11] = " -15.750, 300.000,  98.700,   0.000,  18.000";
    r = readVerdicts(l);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.lines[3], "  壁体底面  反力 P1 300.000  (許容端趾圧なし) ---");
}

// A file cut inside a case, a line with a field too many, a word for a number: refused
// with the line named, never a crash.
TEST(ResultVerdicts, MalformedFilesAreRefused) {
    std::vector<std::string> cut = oneCase("   0");
    cut.resize(8);
    Report r = readVerdicts(cut);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("途中で終わっています (9行目)"), std::string::npos) << r.error;

    std::vector<std::string> extra = oneCase("   0");
    extra[2] += ",   1.000";
    r = readVerdicts(extra);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("3行目"), std::string::npos) << r.error;

    std::vector<std::string> word = oneCase("   0");
    word[3] = "   abc,   1.200,   0,   1.150,   1.200,   1";
    r = readVerdicts(word);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("数値ではありません (4行目: abc)"), std::string::npos) << r.error;

    r = readVerdicts({"   1,   0,   0,   0"});   // no title
    EXPECT_FALSE(r.ok);
    r = readVerdicts({"  16,   0,   0,   0,\"t\""});   // more check points than a data set has
    EXPECT_FALSE(r.ok);
    r = readVerdicts({});
    EXPECT_FALSE(r.ok);
}

}  // namespace
}  // namespace verdicts
