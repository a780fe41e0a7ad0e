// The tsunami trial's slope-stability export: the case-list line, the files of each wave
// direction from a load file of alternating steps as the test's reader of the layout sees
// them, and every refusal.
#include "design/checks/trial_rlp.h"

#include "design/checks/checks_program_test_support.h"
#include "design/checks/mound_terrain.h"
#include "design/checks/rlp_test_reader.h"
#include "design/shell/test_support.h"
#include "platform/cp932.h"
#include "platform/notifier.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Levels and wall width are the same for every row, and `i` stays 0; the case-list line uses
// neither B nor i.
TrialLoadRow loadRow(double time, int direction, int valid, double h, double q, double x) {
    TrialLoadRow r;
    r.time = time;
    r.frontLevel = 3.5;
    r.backLevel = 1.2;
    r.direction = direction;
    r.valid = static_cast<int16_t>(valid);
    r.H = h;
    r.q = q;
    r.X = x;
    r.B = 20;
    return r;
}

// Each direction is given 0 for the strip end it must work out itself: the push gets left 0 and
// prints 10.5, the pull gets right 0 and prints 11.5. A line that took the passed value would show
// 0.000. The third case has a load wider than the ten-character column.
TEST(TrialCaseListLine, TheFormOfALine) {
    // The push step at 12.0 s: strip 20 - 9.5 = 10.5 .. 20, the wall bottom at -5.
    EXPECT_EQ(trialCaseListLine(loadRow(12.0, 0, 1, 300, 150.25, 9.5), -5, 0, 20, 0),
              "12(s) 3.500(m) 1.200(m) ,    10.500,    20.000,   150.250,    -5.000,   300.000,    10.500,    -5.000");
    // A pull step: strip from the second point 2 to 2 + 9.5; the pass point at its right end.
    EXPECT_EQ(trialCaseListLine(loadRow(12.0, 1, 1, 300, 150.25, 9.5), -5, 2, 0, 1),
              "12(s) 3.500(m) 1.200(m) ,     2.000,    11.500,   150.250,    -5.000,   300.000,    11.500,    -5.000");
    // Eleven characters stand whole.
    EXPECT_EQ(trialCaseListLine(loadRow(12.0, 0, 1, 1234567.5, 150.25, 9.5), -5, 0, 20, 0),
              "12(s) 3.500(m) 1.200(m) ,    10.500,    20.000,   150.250,    -5.000,1234567.500,    10.500,    -5.000");
}

// The good input ends in an empty line, which must neither become a third row nor count as bad.
// Its second row has direction 1 but flag 0, so both halves of the qualifying test are tried.
TEST(TrialLoadLines, RowsOfTenItemsOfTheirTypes) {
    const TrialLoadRead ok = readTrialLoadLines({"12.0,3.500,1.200,0,1,300.000,150.250,9.500,20.000,0.300",
                                                 "12.5,3.000,1.000,1,0,0.000,0.000,0.000,0.000,0.000", ""});
    ASSERT_TRUE(ok.ok());
    ASSERT_EQ(ok.rows.size(), 2u);
    EXPECT_EQ(ok.rows[0].q, 150.25);
    EXPECT_EQ(ok.rows[0].X, 9.5);
    EXPECT_TRUE(trialRowQualifies(ok.rows[0], 0));
    EXPECT_FALSE(trialRowQualifies(ok.rows[0], 1));
    EXPECT_FALSE(trialRowQualifies(ok.rows[1], 1)) << "valid flag 0";
    // Each entry pairs the lines with the 1-based number expected in badLine. The first has a good
    // line ahead of the short one, so it also shows that rows already read are thrown away.
    const std::pair<Lines, int> bad[] = {
        {{"12.0,3.5,1.2,0,1,300,150,9.5,20,0", "12.5,3.5,1.2,0,1,300,150,9.5,20"}, 2},  // nine items
        {{"12.0,3.5,1.2,0,1,300,150,9.5,20,0,7"}, 1},                                   // eleven
        {{"12.0,3.5,1.2,0,1.5,300,150,9.5,20,0"}, 1},                                   // flag not whole
        {{"12.0,3.5,1.2,0,1,abc,150,9.5,20,0"}, 1},                                     // no number
    };
    for (const auto& [lines, line] : bad) {
        const TrialLoadRead r = readTrialLoadLines(lines);
        EXPECT_EQ(r.badLine, line) << lines.back();
        EXPECT_TRUE(r.rows.empty());
    }
}

// The check point at (20, -10), its second point at (0, -10); the wall bottom at -10; the
// inside mound crest -9, bottom -15, shoulder 5, slope 2, block 2 x 1.5; the outside crest
// -9, bottom -16, shoulder 8, slope 2, no block.
class TrialRlpTest : public ::testing::Test {
protected:
    // The load file is written last because its path is built from the stem in `ds`, which has to
    // be set up first. Tests that need other steps call writeLoadFile again and replace it.
    void SetUp() override {
        test::setExportDataSet(ds, folder.path());
        ds.checkPoints.CheckPointCount = 1;
        ds.checkPoints.records[0].pointX = {20, 0, 0};
        ds.checkPoints.records[0].pointLevel = {-10, -10, 0};
        in = defaultSlopeInputs(-10);
        // The inputs are an array indexed by the SlopeInput value, hence the cast. Every dimension
        // the worked numbers below rest on is set here, so they do not hang on the defaults.
        auto set = [&](SlopeInput k, double v) { in[static_cast<std::size_t>(k)] = v; };
        set(kSiWallBottomLevel, -10);
        set(kSiInsideMoundCrestLevel, -9);
        set(kSiInsideMoundBottomLevel, -15);
        set(kSiInsideShoulderWidth, 5);
        set(kSiInsideSlopeGradient, 2);
        set(kSiInsideBlockWidth, 2);
        set(kSiInsideBlockHeight, 1.5);
        set(kSiOutsideMoundCrestLevel, -9);
        set(kSiOutsideMoundBottomLevel, -16);
        set(kSiOutsideShoulderWidth, 8);
        set(kSiOutsideSlopeGradient, 2);
        set(kSiOutsideBlockWidth, 0);
        set(kSiOutsideBlockHeight, 0);
        set(kSiBlockUnitWeight, 22.6);
        // Push and pull steps alternating; a push step without a load between them.
        writeLoadFile({"12.0,3.500,1.200,0,1,300.000,150.250,9.500,20.000,0.300",
                       "12.5,3.400,1.300,1,1,200.000,120.000,5.000,20.000,0.300",
                       "13.0,3.300,1.400,0,0,0.000,0.000,0.000,0.000,0.000",
                       "13.5,3.200,1.500,0,1,310.000,160.000,1.500,20.000,0.300",
                       "14.0,3.100,1.600,1,1,210.000,130.000,5.000,20.000,0.300"});
    }
    // ASSERT_TRUE leaves only this helper when it fails; the calling test runs on with the failure
    // recorded.
    void writeLoadFile(const Lines& lines) {
        ASSERT_TRUE(platform::writeTextLines(ds.working.DataPathStem + "_TUBSP.CSV", lines));
    }
    // The time is the same in every run, while the date can be replaced, as the partial-factor
    // test does with zeros.
    TrialExport run(int16_t direction, std::array<int16_t, 3> date = {26, 12, 17}) {
        return writeTrialRlp(direction, ds, in, date, {9, 5, 7}, notifier);
    }
    Lines boxTexts() const { return test::boxTextsSince(notifier); }
    fs::path file(const std::string& tail) const { return ds.working.DataPathStem + tail; }
    // A list that cannot be read comes back as the single line "(none)", so a comparison fails
    // with a readable text and not with an exception from an empty optional.
    Lines list(const std::string& tail) const { return platform::readTextLines(file(tail)).value_or(Lines{"(none)"}); }
    // Counts the entries directly in the folder, subfolders included, so the load file counts as
    // well while it exists.
    std::size_t fileCount() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()));
    }

    test::TempFolder folder;
    // `owned` must be declared before `ds`: members are initialised in the order of declaration,
    // and the reference is bound to what `owned` points at.
    std::unique_ptr<DataSet> owned = std::make_unique<DataSet>();
    DataSet& ds = *owned;
    SlopeExportInputs in{};
    platform::RecordingNotifier notifier;
};

// Both directions are run on the same load file before anything is compared, so a second run that
// disturbed the first one's files would show. Times are printed without decimals: 12.5 appears as
// 13, and 13.5 as 14.
TEST_F(TrialRlpTest, EachDirectionGetsItsStepsAndTheLastStepsFile) {
    EXPECT_EQ(run(0), TrialExport::Written);
    EXPECT_EQ(run(1), TrialExport::Written);
    EXPECT_TRUE(boxTexts().empty());
    // Push: the steps at 12.0 and 13.5 s (strips 10.5..20 and 18.5..20); pull: 12.5 and
    // 14.0 s (strips 0..5); the step without a load in neither.
    EXPECT_EQ(
        list("-押し波.SDD"),
        (Lines{
            "12(s) 3.500(m) 1.200(m) ,    10.500,    20.000,   150.250,   -10.000,   300.000,    10.500,   -10.000",
            "14(s) 3.200(m) 1.500(m) ,    18.500,    20.000,   160.000,   -10.000,   310.000,    18.500,   -10.000"}));
    // The pull strip starts at the second point, x = 0, and has X = 5, so the passed end is 5 in
    // both lines. The lines differ only in time, levels, q and H.
    EXPECT_EQ(
        list("-引き波.SDD"),
        (Lines{
            "13(s) 3.400(m) 1.300(m) ,     0.000,     5.000,   120.000,   -10.000,   200.000,     5.000,   -10.000",
            "14(s) 3.100(m) 1.600(m) ,     0.000,     5.000,   130.000,   -10.000,   210.000,     5.000,   -10.000"}));

    // Strip and loads must be those of 13.5 s alone (18.5 to 20, q 160, H 310), but the centre
    // ranges must take in 12.0 s too. The x windows 28..36 and 30..38 give 28..38, and the y
    // windows 24..32 and 4..12 give 4..32.
    const test::RlpRead r = test::readRlpFile(file("-押し波.RLP"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.version, 3200);
    // The loads of the last push step; the centre ranges of both. Toe 8 at (39, -15) (crest
    // point 22, shoulder 5, run 6 x 2). Step 1: circle through (10.5, -10), (24.75, -15) and
    // (39, -15): centre x (24.75 + 39) / 2 = 31.875 -> 32, level -12.5 + 14.25² / 5 =
    // 28.1125 -> 28 (down): window 28..36, 24..32. Step 2 through (18.5, -10), (28.75, -15):
    // x 33.875 -> 34, level -12.5 + 10.25² / 5 = 8.5125 -> 8: window 30..38, 4..12.
    const std::pair<int, const char*> records[] = {
        {4, "26,12,17"},
        {5, "9,5,7"},
        {6, ""},
        {7, "2"},
        {8, "0.000000,1"},
        {9, "18.5,0,0"},
        {10, "20,0,0"},
        {11, "160,0,0"},
        {12, "160,0,0"},
        {14, "0,0,-10"},
        {15, "0,0,310"},
        {21, "10.000000"},
        {24, "1.000000,0.100000"},
        {25, "1,1"},
        {28, " 10.1 "},
        {41, "1"},
        {42, "28,38,2"},
        {43, "4,32,2"},
        {47, "2"},
        {48, "1,18.5,-10"},
        {49, "2"},
        {52, "2,0"},
        {94, "3,3,3,0,3,3,3,3"},
    };
    for (const auto& [record, text] : records) EXPECT_EQ(r.line(record), text) << "record " << record;
    EXPECT_EQ(r.values.at(82), (Lines{"3.000000,2.000000,3.000000,2.000000,3.000000,0.050000,0.050000,1.500000",
                                      "0.100000,0.000000,0.000000,0.000000,0.000000,0.000000,0.100000,-1.000000"}));
    EXPECT_EQ(r.values.at(89), (Lines{"1,1,1", "1,1,1"}));
    // Entry 0 is the partial-factor switch. It is 0 here and every factor stays 1, in contrast to
    // the test below, where methods 1 and 2 turn it on.
    Lines factors(33, "1.000000");
    factors[0] = "0";
    EXPECT_EQ(r.values.at(75), factors);
    // Mound, stratum and the inside block (its three weights all the block's, drawing 0 4 0 0).
    ASSERT_EQ(r.blocks.size(), 3u);
    // The first column is the block's number. Only numbers from 2 up get the block unit weight
    // 22.6 and the drawing values, and this is the one such block, as the outside block has width
    // and height 0.
    EXPECT_EQ(r.blocks[2][0], "2");
    EXPECT_EQ(Lines(r.blocks[2].begin() + 2, r.blocks[2].begin() + 5), (Lines{"22.6", "22.6", "22.6"}));
    EXPECT_EQ(Lines(r.blocks[2].begin() + 16, r.blocks[2].end()), (Lines{"0", "4", "0", "0"}));

    // The pull file differs where the direction matters: the strip runs 0 to 5, the slip direction
    // is 3 instead of 2, and the circles pass the strip's right end at 5.
    const test::RlpRead p = test::readRlpFile(file("-引き波.RLP"));
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ((Lines{p.line(9), p.line(10), p.line(11), p.line(47), p.line(48)}),
              (Lines{"0,0,0", "5,0,0", "130,0,0", "3", "1,5,-10"}));
}

// The values of the four factor sets all differ, so a factor taken from the wrong column or put in
// the wrong place changes the result. Only the third of each set may appear.
TEST_F(TrialRlpTest, ThePartialFactorsAndTheDateWithoutANormalOpening) {
    ds.h19Factors.tanPhi = {0.96, 0.8, 0.7, 0};
    ds.h19Factors.cohesion = {0.99, 0.81, 0.71, 0};
    ds.h19Factors.slipStructuralFactor = {1.05, 1.15, 1.25, 0};
    ds.h19Factors.sliceWeight = {1.01, 1.11, 1.21, 0};
    // Starts from all ones and changes just the places that a factor fills: 0.7 for tanPhi, 0.71
    // for cohesion, 1.25 for the structural factor and 1.21 for the slice weight. The rest must
    // remain 1.
    Lines expected(33, "1.000000");
    expected[0] = "1";
    expected[8] = "0.7";
    expected[9] = expected[18] = "0.71";
    expected[10] = "1.25";
    expected[13] = expected[14] = expected[15] = expected[16] = expected[19] = "1.21";
    // Both methods must give the same factors and the same decimals record, whose fourth number is
    // 2 here and 0 in the test above. The second pass overwrites the file of the first.
    for (int method : {1, 2}) {
        SCOPED_TRACE(method);
        ds.conditions.CalculationMethod = method;
        EXPECT_EQ(run(0, {0, 0, 0}), TrialExport::Written);
        const test::RlpRead r = test::readRlpFile(file("-押し波.RLP"));
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.values.at(75), expected);
        EXPECT_EQ(r.line(94), "3,3,3,2,3,3,3,3");
        EXPECT_EQ(r.line(4), "0,0,0");
    }
}

// The pull row is present in the load file but has flag 0, so it reads well and still does not
// qualify. NoStep is no error: it leaves no file and shows no box.
TEST_F(TrialRlpTest, ADirectionWithoutAStepWritesNothingAndIsNamed) {
    writeLoadFile({"12.0,3.500,1.200,0,1,300.000,150.250,9.500,20.000,0.300",
                   "12.5,3.400,1.300,1,0,0.000,0.000,0.000,0.000,0.000"});
    EXPECT_EQ(run(0), TrialExport::Written);
    EXPECT_EQ(run(1), TrialExport::NoStep);
    EXPECT_FALSE(fs::exists(file("-引き波.RLP")));
    EXPECT_FALSE(fs::exists(file("-引き波.SDD")));
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(trialExportClosingText(true, false),
              "津波水位トライアル時ビショップデータ(RLP) 作成終了\n\n"
              "偏心傾斜荷重のある時刻がないため、次のデータは作成していません。\n引き波");
    EXPECT_EQ(trialExportClosingText(true, true), "津波水位トライアル時ビショップデータ(RLP) 作成終了");
}

// The boxes of all four refusals gather in one notifier and are compared once at the end, so the
// expected list follows the order of the runs.
TEST_F(TrialRlpTest, TheRefusals) {
    const std::string source = file("_TUBSP.CSV").string();
    // No check point.
    ds.checkPoints.CheckPointCount = 0;
    // The load file from SetUp is still good at this point, so the missing check point alone
    // causes the stop.
    EXPECT_EQ(run(0), TrialExport::Stopped);
    ds.checkPoints.CheckPointCount = 1;
    // A row without ten items, then a file that is gone.
    writeLoadFile({"12.0,3.500,1.200,0,1,300.000,150.250,9.500,20.000,0.300", "12.5,3.400,1.300,1,1,200.000"});
    EXPECT_EQ(run(0), TrialExport::Stopped);
    fs::remove(source);
    EXPECT_EQ(run(0), TrialExport::Stopped);
    // The load file has just been removed, so a count of 0 means that none of the three refused
    // runs left an output behind.
    EXPECT_EQ(fileCount(), 0u);
    // A data file that cannot be created: a folder in the way.
    writeLoadFile({"12.0,3.500,1.200,0,1,300.000,150.250,9.500,20.000,0.300"});
    fs::create_directory(file("-押し波.RLP"));
    EXPECT_EQ(run(0), TrialExport::Stopped);
    // The data file is tried first, and its failure ends the export before the case list is begun.
    EXPECT_FALSE(fs::exists(file("-押し波.SDD")));
    EXPECT_EQ(boxTexts(), (Lines{"検討点が登録されていません。\n検討点を入力して下さい。",
                                 "ファイル[" + source + "]の2行目が読めません。\n計算を実行して下さい。",
                                 "ファイル[" + source + "]が開けません。",
                                 "--- ERROR ---\n\nファイル[" + file("-押し波.RLP").string() +
                                     "]に書き込めません!\n同じ名前のフォルダがあります。"}));
}

// The limit counts bytes in CP932, where each of the three Japanese characters takes two: 1 + 6 +
// 4 = 11 for the tail.
TEST_F(TrialRlpTest, PathsOf254BytesPassAnd255AreRefused) {
    // "-押し波.SDD" and "-押し波.RLP" take 11 bytes in CP932.
    const std::string base = folder.path().string() + "/";
    for (int length : {254, 255}) {
        SCOPED_TRACE(length);
        // The notifier lives through both passes, so its boxes are cleared to let each length be
        // judged alone.
        notifier.shown.clear();
        const int room = length - platform::cp932Width(base) - 11;
        // A temporary folder with a very long path would make the room negative, and the cast to
        // size_t below would then ask for an enormous string.
        ASSERT_GT(room, 0);
        ds.working.DataPathStem = base + std::string(static_cast<std::size_t>(room), 'a');
        // The tail of the load file is 10 bytes, one less than that of the outputs, so its own
        // path stays below 255 in both passes.
        writeLoadFile({"12.0,3.500,1.200,0,1,300.000,150.250,9.500,20.000,0.300"});
        // Checks the 11 used above against the real name; if the tail changed, the test would stop
        // here and not try the wrong lengths.
        ASSERT_EQ(platform::cp932Width(file("-押し波.SDD").string()), length);
        if (length == 254) {
            EXPECT_EQ(run(0), TrialExport::Written);
            EXPECT_TRUE(boxTexts().empty());
            EXPECT_TRUE(fs::exists(file("-押し波.SDD")));
            EXPECT_TRUE(fs::exists(file("-押し波.RLP")));
        } else {
            EXPECT_EQ(run(0), TrialExport::Stopped);
            EXPECT_EQ(boxTexts(), (Lines{"ファイル名(フォルダ名含む)が255文字を超えます。\n"
                                         "フォルダ階層が深いことが原因として考えられます。\n\n"
                                         "ファイル名として、データ名に検討状態の文字列を付加しますので、\n"
                                         "フォルダ階層は深くならない様にして下さい。"}));
            // Neither file may exist: the length is tested before the first write, not between the
            // two.
            EXPECT_FALSE(fs::exists(file("-押し波.SDD")));
            EXPECT_FALSE(fs::exists(file("-押し波.RLP")));
        }
    }
}

}  // namespace
}  // namespace design
