// The summary's records: VEXRES.DAT paired into records per ground section, the eccentric
// inclined load of VEXHSK.DAT and the straight slip of VEXSBL.DAT added, and the failures of
// the three readers. Also run under AddressSanitizer and UBSan: a file beyond the tables
// must never write past them.
//
// The fixtures under testdata/summary hold, for case (tide t, case code j), check point c
// and method m: sliding value 1 + c + t/10 + j/100 + m/1000 with limit 1.2 - m/10 and
// verdict m; overturning value one more with limit 1.1 - m/20; back-fill triple k value
// 5 + c + k/10 + j/100, limit 1 + k/100, verdict k, code c + 1; pull-out triple m value
// 7 + c + m/10 + j/100, limit 1, verdict m; eccentricity 0.5 + j/10 + c, limit 2 + c,
// verdict j mod 2, kind 1; wall bottom -5.2, P1 100 + j, P2 50 + j, qa 500, b 10 + t;
// ground section g: group A (-6 - g, 300, 200 + j, 100 + j, 11), group B (-8 - g, 250,
// 150 + j, 80 + j, 12), group C (-9 - g, 400, 180 + j, 90 + j, 13), pressure kind g mod 2.
#include "design/results/summary_records.h"

#include "design/shell/test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(KZ_TESTDATA_DIR) / "summary";

std::vector<std::string> fixture(const std::string& name) {
    auto lines = platform::readTextLines(kFixtures / name);
    EXPECT_TRUE(lines) << name;
    return lines ? *lines : std::vector<std::string>{};
}

// A table read from a fixture at a method (the table is large: kept off the stack).
std::unique_ptr<SummaryTable> readFixture(const std::string& name, int method, std::string* box = nullptr) {
    auto t = std::make_unique<SummaryTable>();
    const ResultFileRead read = parseResultFile(fixture(name));
    EXPECT_EQ(read.status, ResultFileRead::Ok) << name;
    const std::string text = summaryResultsFrom(*t, read.file, method);
    if (box)
        *box = text;
    else
        EXPECT_EQ(text, "") << name;
    return t;
}

struct Pair {
    int tide, code0, code1;
};

TEST(SummaryRecords, PairTheCasesOfATideLevelInFileOrder) {
    struct Case {
        const char* file;
        int method;
        std::vector<Pair> records;
    };
    const Case cases[] = {
        // (0,0) (0,1) (0,2) (0,3) (1,0) (1,4) (1,5) (2,0): a wave and a tsunami case share a
        // record; a case left alone at a change of tide level ends its record.
        {"pairing.DAT", 0, {{0, 0, 1}, {0, 2, 3}, {1, 0, 4}, {1, 5, -1}, {2, 0, -1}}},
        // (0,0) (0,2) (0,3) (0,4) (0,5) (3,0) (3,1).
        {"worked.DAT", 1, {{0, 0, 2}, {0, 3, 4}, {0, 5, -1}, {3, 0, 1}}},
        {"tides_1_3.DAT", 0, {{1, 0, 1}, {1, 2, -1}, {3, 0, -1}}},
        {"header_only.DAT", 0, {}},
    };
    for (const Case& c : cases) {
        const auto t = readFixture(c.file, c.method);
        ASSERT_EQ(t->summaryRecordCount, static_cast<int>(c.records.size())) << c.file;
        for (int r = 0; r < t->summaryRecordCount; ++r)
            for (int sec = 0; sec < t->summarySectionCount; ++sec) {
                const SummaryRecord& rec = t->record(sec, r);
                const Pair& p = c.records[static_cast<std::size_t>(r)];
                EXPECT_EQ(rec.tideIndex, p.tide) << c.file << " record " << r;
                EXPECT_EQ(rec.caseCode[0], p.code0) << c.file << " record " << r;
                EXPECT_EQ(rec.caseCode[1], p.code1) << c.file << " record " << r;
            }
        // Records past the count stay as initialised.
        const SummaryRecord& unused = t->record(0, t->summaryRecordCount);
        EXPECT_EQ(unused.caseCode[0], -1) << c.file;
        EXPECT_EQ(unused.bearingSurfaceCount, 0) << c.file;
        EXPECT_EQ(unused.pullOutJudgement[0][0], 2) << c.file;
        EXPECT_EQ(unused.bearingSurfaceName[0], "") << c.file;
    }
}

TEST(SummaryRecords, TakeTheLinesOfTheMethodAndTheWallBottomAlone) {
    // pairing.DAT: method 0, one check point, no ground section.
    const auto t = readFixture("pairing.DAT", 0);
    EXPECT_EQ(t->resultCheckPointCount, 1);
    EXPECT_EQ(t->resultGroundSectionCount, 0);
    EXPECT_EQ(t->summarySectionCount, 1);
    EXPECT_EQ(t->resultTitle, "まとめ試験");
    // Record 2 holds (1,0) and (1,4): slot 1, check point 0, method 0: sliding
    // 1 + 0 + 0.1 + 0.04 = 1.14 against 1.2; overturning 2.14 against 1.1.
    const SummaryRecord& rec = t->record(0, 2);
    EXPECT_DOUBLE_EQ(rec.tideLevel, -0.3);
    EXPECT_DOUBLE_EQ(rec.slidingValue[0][1], 1.14);
    EXPECT_DOUBLE_EQ(rec.slidingLimit[0][1], 1.2);
    EXPECT_EQ(rec.slidingJudgement[0][1], 0);
    EXPECT_DOUBLE_EQ(rec.overturningValue[0][1], 2.14);
    EXPECT_DOUBLE_EQ(rec.overturningLimit[0][1], 1.1);
    EXPECT_DOUBLE_EQ(rec.slidingValue[0][0], 1.1) << "slot 0: (1,0)";
    EXPECT_DOUBLE_EQ(rec.checkPointLevel[0], -2.0);
    // Eccentricity of (1,4): 0.5 + 0.4 = 0.9, limit 2, verdict 0, kind 1.
    EXPECT_DOUBLE_EQ(rec.eccentricity[0][1], 0.9);
    EXPECT_DOUBLE_EQ(rec.eccentricityLimit[0][1], 2.0);
    EXPECT_EQ(rec.eccentricityJudgement[0][1], 0);
    EXPECT_EQ(rec.eccentricityLimitKind[0][1], 1);
    // No pull-out or back-fill rows in the file.
    EXPECT_EQ(rec.pullOutJudgement[0][1], 2);
    EXPECT_EQ(rec.pullOutFlag[0][1], 0);
    EXPECT_EQ(rec.backFillFlag[0][1], 0);
    // No ground section: the wall bottom alone, P1 100 + 4, P2 50 + 4, b 10 + 1.
    for (int r = 0; r < t->summaryRecordCount; ++r) {
        EXPECT_EQ(t->record(0, r).bearingSurfaceCount, 1) << r;
        EXPECT_EQ(t->record(0, r).groundPressureKind[0], 0) << r;
    }
    EXPECT_EQ(rec.bearingSurfaceName[0], "壁 体 底 面");
    EXPECT_EQ(rec.bearingSurfaceLevelText[0], " (-5.200m)");
    EXPECT_DOUBLE_EQ(rec.bearingSurfaceLevel[0], -5.2);
    EXPECT_DOUBLE_EQ(rec.bearingPressure1[0][1], 104.0);
    EXPECT_DOUBLE_EQ(rec.bearingPressure2[0][1], 54.0);
    EXPECT_DOUBLE_EQ(rec.bearingAllowable[0][1], 500.0);
    EXPECT_DOUBLE_EQ(rec.bearingWidth[0][1], 11.0);
    EXPECT_EQ(rec.bearingSurfaceName[1], "");

    // worked.DAT at method 1: record 1 holds (0,3) and (0,4); check point 2 of (0,3):
    // 1 + 2 + 0 + 0.03 + 0.001 = 3.031 against 1.1, verdict 1.
    const auto w = readFixture("worked.DAT", 1);
    EXPECT_DOUBLE_EQ(w->record(0, 1).slidingValue[2][0], 3.031);
    EXPECT_DOUBLE_EQ(w->record(0, 1).slidingLimit[2][0], 1.1);
    EXPECT_EQ(w->record(0, 1).slidingJudgement[2][0], 1);
    EXPECT_DOUBLE_EQ(w->record(0, 1).overturningLimit[2][0], 1.05);
    EXPECT_DOUBLE_EQ(w->record(0, 1).checkPointLevel[2], -4.0);
    // One sandy section: the wall bottom and "砂 質 土 面" with group A.
    EXPECT_EQ(w->record(0, 1).bearingSurfaceCount, 2);
    EXPECT_EQ(w->record(0, 1).bearingSurfaceName[1], "砂 質 土 面");
    EXPECT_EQ(w->record(0, 1).bearingSurfaceLevelText[1], " (-6.000m)");
    EXPECT_DOUBLE_EQ(w->record(0, 1).bearingPressure1[1][1], 204.0);
}

TEST(SummaryRecords, GroundSectionsShareTheCheckPointsAndDifferInTheirSurfaces) {
    // grounds.DAT: method 2 with the eccentricity check, four check points, back-fill and
    // fill rows, section 0 sandy over clayey, section 1 clayey; cases (0,0) and (0,1).
    const auto t = readFixture("grounds.DAT", 2);
    ASSERT_EQ(t->summaryRecordCount, 1);
    EXPECT_EQ(t->summarySectionCount, 2);
    EXPECT_EQ(t->eccentricOverturnSwitch, 1);
    const SummaryRecord &a = t->record(0, 0), &b = t->record(1, 0);
    // Method 2, check point 0, slot 0: 1.002 against 1.0, verdict 2.
    EXPECT_DOUBLE_EQ(a.slidingValue[0][0], 1.002);
    EXPECT_DOUBLE_EQ(a.slidingLimit[0][0], 1.0);
    EXPECT_EQ(a.slidingJudgement[0][0], 2);
    // Back fill under method 2: the 5th triple for sliding (check point 1, case 0:
    // 5 + 1 + 0.4 = 6.4, limit 1.04, verdict 4), zeros for overturning; code 1 + 1.
    EXPECT_EQ(a.backFillFlag[1][0], 2);
    EXPECT_DOUBLE_EQ(a.backFillSlidingValue[1][0], 6.4);
    EXPECT_DOUBLE_EQ(a.backFillSlidingLimit[1][0], 1.04);
    EXPECT_EQ(a.backFillSlidingJudgement[1][0], 4);
    EXPECT_DOUBLE_EQ(a.backFillOverturningValue[1][0], 0.0);
    EXPECT_DOUBLE_EQ(a.backFillOverturningLimit[1][0], 0.0);
    EXPECT_EQ(a.backFillOverturningJudgement[1][0], 0);
    // Pull-out of method 2, check point 0, case 1: 7 + 0.2 + 0.01 = 7.21, limit 1, verdict 2.
    EXPECT_EQ(a.pullOutFlag[0][1], 1);
    EXPECT_DOUBLE_EQ(a.pullOutValue[0][1], 7.21);
    EXPECT_EQ(a.pullOutJudgement[0][1], 2);
    // Eccentricity, check point 3, case 1: 0.5 + 0.1 + 3 = 3.6, limit 5, verdict 1.
    EXPECT_DOUBLE_EQ(a.eccentricity[3][1], 3.6);
    EXPECT_DOUBLE_EQ(a.eccentricityLimit[3][1], 5.0);
    EXPECT_EQ(a.eccentricityJudgement[3][1], 1);
    // Section 1 holds the same check-point values as section 0.
    EXPECT_EQ(a.checkPointLevel, b.checkPointLevel);
    EXPECT_EQ(a.slidingValue, b.slidingValue);
    EXPECT_EQ(a.slidingJudgement, b.slidingJudgement);
    EXPECT_EQ(a.overturningLimit, b.overturningLimit);
    EXPECT_EQ(a.backFillFlag, b.backFillFlag);
    EXPECT_EQ(a.backFillSlidingValue, b.backFillSlidingValue);
    EXPECT_EQ(a.pullOutValue, b.pullOutValue);
    EXPECT_EQ(a.pullOutJudgement, b.pullOutJudgement);
    EXPECT_EQ(a.eccentricity, b.eccentricity);
    EXPECT_EQ(a.eccentricityLimitKind, b.eccentricityLimitKind);
    EXPECT_EQ(b.bearingSurfaceName[0], "壁 体 底 面");
    EXPECT_DOUBLE_EQ(b.bearingPressure1[0][1], 101.0);
    // Sandy over clayey: surfaces A and B. Clayey: group B alone, surface 2 cleared.
    EXPECT_EQ(a.bearingSurfaceCount, 3);
    EXPECT_EQ(a.bearingSurfaceName[1], "砂 質 土 面");
    EXPECT_DOUBLE_EQ(a.bearingSurfaceLevel[1], -6.0);
    EXPECT_DOUBLE_EQ(a.bearingAllowable[1][0], 300.0);
    EXPECT_DOUBLE_EQ(a.bearingPressure1[1][1], 201.0);
    EXPECT_EQ(a.bearingSurfaceName[2], "粘 性 土 面");
    EXPECT_EQ(a.bearingSurfaceLevelText[2], " (-8.000m)");
    EXPECT_DOUBLE_EQ(a.bearingPressure2[2][0], 80.0);
    EXPECT_DOUBLE_EQ(a.bearingWidth[2][1], 12.0);
    EXPECT_EQ(a.groundPressureKind[0], 0);
    EXPECT_EQ(b.bearingSurfaceCount, 2);
    EXPECT_EQ(b.bearingSurfaceName[1], "粘 性 土 面");
    EXPECT_DOUBLE_EQ(b.bearingSurfaceLevel[1], -9.0);
    EXPECT_DOUBLE_EQ(b.bearingAllowable[1][1], 250.0);
    EXPECT_EQ(b.bearingSurfaceName[2], "");
    EXPECT_EQ(b.bearingSurfaceLevelText[2], "");
    EXPECT_DOUBLE_EQ(b.bearingSurfaceLevel[2], 0.0);
    EXPECT_EQ(b.groundPressureKind[1], 1);
}

TEST(SummaryRecords, TheReadersFailuresAreToldInTheirBoxes) {
    const std::string head = "--- ERROR ---\n\n";
    const std::string method = head + "計算結果データと現在の検討方法が異なります。\n計算を実行してください。";
    // The results of a method-1 run are not read at method 2 or 0.
    for (int m : {0, 2}) {
        std::string box;
        const auto t = readFixture("worked.DAT", m, &box);
        EXPECT_EQ(box, method) << m;
        EXPECT_EQ(t->summaryRecordCount, 0) << m;
    }
    // Twenty-four cases alternating between four tide levels make 24 records.
    std::string box;
    auto t = readFixture("too_many.DAT", 0, &box);
    EXPECT_EQ(box, head + "計算結果ファイル[VEXRES.DAT]が正しく読めません!\n結果の組が12を超えています。");
    EXPECT_EQ(t->summaryRecordCount, 0);

    // Through the program folder: missing, damaged.
    test::TempFolder folder;
    EXPECT_EQ(readSummaryResults(*t, folder.path(), 0), head + "計算結果ファイル[VEXRES.DAT]が開けません!");
    std::vector<std::string> cut = fixture("worked.DAT");
    cut.resize(cut.size() - 2);
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXRES.DAT", cut));
    EXPECT_EQ(readSummaryResults(*t, folder.path(), 1),
              head + "計算結果ファイル[VEXRES.DAT]が正しく読めません!\n" + std::to_string(cut.size() + 1) + " 行目");
    EXPECT_EQ(t->summaryRecordCount, 0);
    fs::copy_file(kFixtures / "worked.DAT", folder.path() / "vexres.dat", fs::copy_options::overwrite_existing);
    fs::remove(folder.path() / "VEXRES.DAT");
    EXPECT_EQ(readSummaryResults(*t, folder.path(), 1), "");
    EXPECT_EQ(t->summaryRecordCount, 4);
}

// VEXHSK.DAT rows of the test: keys, Fa, F-Bishop, F of the fishing-port check.
std::string hskRow(int tide, int code, int section, double fa, double bishop, double fishing) {
    std::string s = std::to_string(tide) + "," + std::to_string(code) + "," + std::to_string(section) + ",1.5";
    for (int c = 4; c < 12; ++c) s += ",9";
    s += "," + std::to_string(fa) + "," + std::to_string(bishop) + ",0," + std::to_string(fishing);
    for (int c = 16; c < 28; ++c) s += ",9";
    return s;
}

EccentricLoadFile hsk(std::vector<std::string> rows) {
    std::vector<std::string> lines{"cols", "0," + std::to_string(rows.size()) + ",1,2025,4,5,6,7,8,\"t\""};
    lines.insert(lines.end(), rows.begin(), rows.end());
    const EccentricLoadFileRead read = parseEccentricLoadFile(lines);
    EXPECT_EQ(read.status, EccentricLoadFileRead::Ok) << read.line;
    return read.file;
}

TEST(SummaryRecords, EccentricLoadsGoToTheRecordOfTheirCase) {
    const auto t = readFixture("worked.DAT", 1);
    const auto lines = fixture("hsk_worked.DAT");
    const EccentricLoadFileRead hskRead = parseEccentricLoadFile(lines);
    ASSERT_EQ(hskRead.status, EccentricLoadFileRead::Ok);
    EXPECT_EQ(summaryEccentricLoadsFrom(*t, hskRead.file), "");
    EXPECT_EQ(t->calculationDate, (std::array<int16_t, 3>{2026, 12, 17}));
    EXPECT_EQ(t->calculationTime, (std::array<int16_t, 3>{13, 5, 9}));
    // Records (0,0)+(0,2), (0,3)+(0,4), (0,5), (3,0)+(3,1); the fixture's rows, in another
    // order: (0,0) Bishop 1.234 -> F 1.234; (0,2) Bishop 0.00005 -> none; (0,3) fishing port
    // 1.1 -> 1.1; (0,4) Bishop 1.5 before fishing port 2.0 -> 1.5; (0,5) 1.3; (3,0) F 2.0
    // but Fa 0.00005; (3,1) fishing port 1.2.
    struct Expect {
        int record, slot;
        double f, fa;
    };
    const Expect expect[] = {{0, 0, 1.234, 1.0}, {0, 1, 0.0, 1.0},     {1, 0, 1.1, 1.0}, {1, 1, 1.5, 1.0},
                             {2, 0, 1.3, 1.0},   {3, 0, 2.0, 0.00005}, {3, 1, 1.2, 1.0}};
    for (const Expect& e : expect) {
        const SummaryRecord& rec = t->record(0, e.record);
        EXPECT_DOUBLE_EQ(rec.eccentricLoadF[static_cast<std::size_t>(e.slot)], e.f) << e.record << "/" << e.slot;
        EXPECT_DOUBLE_EQ(rec.eccentricLoadFa[static_cast<std::size_t>(e.slot)], e.fa) << e.record << "/" << e.slot;
        EXPECT_EQ(rec.eccentricLoadTitle, "偏心傾斜荷重");
    }
    // Flags: 1 slot 0 has F and Fa, 2 slot 1 has them.
    const int flags[4] = {1, 3, 1, 2};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(t->record(0, r).eccentricLoadFlags, flags[r]) << r;

    // Every section gets the values of section 0.
    const auto g = readFixture("grounds.DAT", 2);
    EXPECT_EQ(summaryEccentricLoadsFrom(*g, hsk({hskRow(0, 1, 0, 1.2, 0, 1.25), hskRow(0, 0, 0, 1.2, 1.4, 0)})), "");
    for (int sec = 0; sec < 2; ++sec) {
        const SummaryRecord& rec = g->record(sec, 0);
        EXPECT_DOUBLE_EQ(rec.eccentricLoadF[0], 1.4) << sec;
        EXPECT_DOUBLE_EQ(rec.eccentricLoadF[1], 1.25) << sec;
        EXPECT_DOUBLE_EQ(rec.eccentricLoadFa[1], 1.2) << sec;
        EXPECT_EQ(rec.eccentricLoadFlags, 3) << sec;
        EXPECT_EQ(rec.eccentricLoadTitle, "偏心傾斜荷重") << sec;
    }
}

TEST(SummaryRecords, AnEccentricLoadRowThatNoRecordHoldsStopsTheReader) {
    const std::string mismatch = "--- ERROR ---\n\n計算結果データと偏心傾斜荷重データが矛盾しています!";
    struct Case {
        const char* what;
        std::string row;
    };
    const Case cases[] = {
        {"a case the results lack", hskRow(0, 1, 0, 1, 1.5, 0)},
        {"a tide level the results lack", hskRow(2, 0, 0, 1, 1.5, 0)},
        {"section 1 of one section", hskRow(0, 2, 1, 1, 1.5, 0)},
        {"a negative section", hskRow(0, 2, -1, 1, 1.5, 0)},
    };
    for (const Case& c : cases) {
        const auto t = readFixture("worked.DAT", 1);
        EXPECT_EQ(summaryEccentricLoadsFrom(*t, hsk({hskRow(0, 0, 0, 1, 1.5, 0), c.row})), mismatch) << c.what;
        EXPECT_DOUBLE_EQ(t->record(0, 0).eccentricLoadF[0], 1.5) << c.what << ": earlier rows stay";
        EXPECT_EQ(t->record(0, 0).eccentricLoadFlags, 0) << c.what << ": no flags";
    }
    // Through the program folder: missing and damaged files name VEXHSK.DAT.
    const auto t = readFixture("worked.DAT", 1);
    test::TempFolder folder;
    EXPECT_EQ(readSummaryEccentricLoads(*t, folder.path()),
              "--- ERROR ---\n\n偏心傾斜荷重データファイル[VEXHSK.DAT]が開けません!");
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", {"cols", "0,25,1,2025,4,5,6,7,8,\"t\""}));
    EXPECT_EQ(readSummaryEccentricLoads(*t, folder.path()),
              "--- ERROR ---\n\n偏心傾斜荷重データファイル[VEXHSK.DAT]が正しく読めません!\n2 行目");
    fs::copy_file(kFixtures / "hsk_worked.DAT", folder.path() / "VEXHSK.DAT", fs::copy_options::overwrite_existing);
    EXPECT_EQ(readSummaryEccentricLoads(*t, folder.path()), "");
    EXPECT_EQ(t->record(0, 1).eccentricLoadFlags, 3);
}

TEST(SummaryRecords, StraightSlipFillsRowZeroOfEverySection) {
    test::TempFolder folder;
    const fs::path file = folder.path() / "VEXSBL.DAT";
    const std::string head = "--- ERROR ---\n\n";
    const std::string mismatch = head + "計算結果データと直線すべりデータが矛盾しています!";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string box;
        int16_t read;
        double fmin0, fa1;  // record 0, section 1: Fmin of slot 0 and Fa of slot 1
    };
    const Case cases[] = {
        {"both cases", {"0,1,1.35,1.2", "0,0,1.5,1.25", ""}, "", 1, 1.5, 1.2},
        {"empty", {}, "", 1, 0, 0},
        {"tide level 3 of a calculation of tide level 0", {"0,0,1.5,1.25", "3,0,1.1,1.0"}, mismatch, 0, 1.5, 0},
        {"a non-number",
         {"0,0,x,1.25"},
         head + "直線すべりデータファイル[VEXSBL.DAT]が正しく読めません!\n1 行目",
         0,
         0,
         0},
        {"a line short of items",
         {"0,0,1.5,1.25", "0,1,1.5"},
         head + "直線すべりデータファイル[VEXSBL.DAT]が正しく読めません!\n3 行目",
         0,
         0,
         0},
        {"tide 4", {"4,0,1.5,1.25"}, head + "直線すべりデータファイル[VEXSBL.DAT]が正しく読めません!\n1 行目", 0, 0, 0},
        {"case code 6",
         {"0,6,1.5,1.25"},
         head + "直線すべりデータファイル[VEXSBL.DAT]が正しく読めません!\n1 行目",
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        const auto t = readFixture("grounds.DAT", 2);
        ASSERT_TRUE(platform::writeTextLines(file, c.lines)) << c.what;
        EXPECT_EQ(readSummaryStraightSlip(*t, folder.path()), c.box) << c.what;
        EXPECT_EQ(t->straightSlipFileRead, c.read) << c.what;
        EXPECT_DOUBLE_EQ(t->record(1, 0).slipFmin[0][0], c.fmin0) << c.what;
        EXPECT_DOUBLE_EQ(t->record(1, 0).slipFa[0][1], c.fa1) << c.what;
        EXPECT_EQ(t->record(0, 0).slipFmin[0], t->record(1, 0).slipFmin[0]) << c.what;
        EXPECT_DOUBLE_EQ(t->record(0, 0).slipFmin[1][0], 0.0) << c.what << ": rows 1 and 2 are the user's";
    }
    // Twenty-five lines are more than the cases of a calculation.
    const auto t = readFixture("grounds.DAT", 2);
    ASSERT_TRUE(platform::writeTextLines(file, std::vector<std::string>(25, "0,0,1.5,1.25")));
    EXPECT_EQ(readSummaryStraightSlip(*t, folder.path()),
              head + "直線すべりデータファイル[VEXSBL.DAT]が正しく読めません!\n25 行目");
    // No file: no box, not read.
    fs::remove(file);
    t->straightSlipFileRead = 1;
    EXPECT_EQ(readSummaryStraightSlip(*t, folder.path()), "");
    EXPECT_EQ(t->straightSlipFileRead, 0);
}

}  // namespace
}  // namespace design
