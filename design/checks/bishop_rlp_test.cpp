// The Bishop data export: the files of the rows as the test's reader of the layout sees
// them, the strip of each kind of row, the factors of each method, and every box.
#include "design/checks/bishop_rlp.h"

#include "design/checks/checks_program_test_support.h"
#include "design/checks/mound_terrain.h"
#include "design/checks/rlp_test_reader.h"
#include "design/shell/test_support.h"
#include "platform/cp932.h"
#include "platform/notifier.h"

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using platform::Answer;

constexpr const char* kFirstName = "堤-Bishop-1H.W.L.-波圧時-波の山";
constexpr const char* kDone3401 = "Bishopデータ(RLP：Tallowen６Ver1.0) 作成終了。\nデータフォルダを確認して下さい。\n";
constexpr const char* kDone3300 = "Bishopデータ(RLP Ver2.0) 作成終了。\nデータフォルダを確認して下さい。\n";

// A row of the eccentric-load file: tide, pattern, B, allowable F, q, H, 2b', eccentric
// direction.
BishopRow row(int tide, int pattern, double width, double allowable, double q, double h, double loaded, int eccentric) {
    BishopRow r;
    r.columns[kEclTide] = tide;
    r.columns[kEclCaseCode] = pattern;
    r.columns[kBrWallWidth] = width;
    r.columns[kEclAllowableF] = allowable;
    r.columns[kBrLoad] = q;
    r.columns[kBrSlipH] = h;
    r.columns[kBrWidth] = loaded;
    r.columns[kBrDirection] = eccentric;
    return r;
}

class BishopRlpTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::setExportDataSet(ds, folder.path());
        ds.tideLevels.names = {"H.W.L.", "L.W.L.", "", "", ""};
        ds.report.RoundingSwitches = {1, 0};
        ds.checkPoints.CheckPointCount = 1;
        ds.checkPoints.records[0].pointX = {18, 0, 0};
        ds.checkPoints.records[0].pointLevel = {-16, -16, 0};
        rows.readOk = true;
        rows.file.date = {26, 12, 17};
        rows.file.time = {9, 5, 7};
        // The caisson example's first row.
        rows.file.rows = {row(0, 0, 18, 1, 498.371, 1630.475, 7.814, 0)};
    }
    // The caisson example's mound: shoulders 10 / 5, slopes 2 / 1.5, crests -16, bottoms
    // -20, wall bottom -16, no blocks.
    SlopeExportInputs inputs{10, 2, 5,   1.5, -16, 35,  20, 18, 20, 0, 45,   20, 18,
                             0,  0, -16, -20, -16, -20, 0,  0,  0,  0, 22.6, 10, 10};

    void run(int kind) { writeBishopRlp(kind, ds, rows, inputs, notifier); }
    Lines boxTexts() const { return test::boxTextsSince(notifier); }
    fs::path file(const std::string& name) const { return folder.path() / (name + ".RLP"); }
    test::RlpRead read(const std::string& name) const { return test::readRlpFile(file(name)); }
    std::size_t fileCount() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()));
    }

    test::TempFolder folder;
    std::unique_ptr<DataSet> owned = std::make_unique<DataSet>();
    DataSet& ds = *owned;
    BishopRowTable rows;
    platform::RecordingNotifier notifier;
};

TEST_F(BishopRlpTest, TheCaissonExamplesFirstRow) {
    run(2);
    EXPECT_EQ(boxTexts(), (Lines{std::string(kDone3401) + "\n" + kFirstName}));
    const test::RlpRead r = read(kFirstName);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.version, 3401);
    EXPECT_EQ((Lines{r.line(4), r.line(5), r.line(6), r.line(7), r.line(8)}),
              (Lines{"26,12,17", "9,5,7", "ビショップ-H.W.L.-波圧時-波の山", "2", "0.000000,1"}));
    // The strip 18 - 7.814 = 10.186 .. 18; the pass point at its left end.
    EXPECT_EQ((Lines{r.line(9), r.line(10), r.line(11), r.line(12), r.line(13), r.line(14), r.line(15)}),
              (Lines{"10.186,0,0", "18,0,0", "498.371,0,0", "498.371,0,0", "0,0,10.186", "0,0,-16", "0,0,1630.475"}));
    EXPECT_EQ((Lines{r.line(24), r.line(25), r.line(28)}), (Lines{"1,0.1", "1,1", " 10.1 "}));
    EXPECT_EQ((Lines{r.line(41), r.line(42), r.line(43), r.line(47), r.line(48), r.line(49)}),
              (Lines{"1", "0,0,1", "0,0,1", "2", "1,10.186,-16", "2"}));
    EXPECT_EQ((Lines{r.line(61), r.line(62), r.line(63), r.line(64), r.line(65), r.line(66), r.line(67), r.line(68)}),
              (Lines{"2,0", "0,0", "0,0,0,0", "0,0,0,0", "1,90", "1", "2", "2"}));
    Lines factors(33, "1.000000");
    factors[0] = "0";
    EXPECT_EQ(r.values.at(75), factors);
    EXPECT_EQ(r.values.at(89), (Lines{"-1,-1,-1", "-1,-1,-1"}));
    EXPECT_EQ(r.line(94), "3,3,3,0,3,3,3,3");

    // The terrain: 3 (-10, -16), 4 (-18, -20), 7 (23, -16), 8 (29, -20); boundaries x -70 and
    // 80, bottom -70; the points of the blocks dropped (codes 1 and 1).
    ASSERT_EQ(r.points.size(), 19u);
    const Lines expected[19] = {
        {"0", "0", "-16"},   {"1", "18", "-16"},  {"2", "10.186", "-16"}, {"3", "-10", "-16"}, {"4", "-18", "-20"},
        {"5", "-70", "-20"}, {"6", "-70", "-70"}, {"7", "23", "-16"},     {"8", "29", "-20"},  {"9", "80", "-20"},
        {"10", "80", "-70"}, {"-1", "18", "-16"}, {"-1", "18", "-16"},    {"-1", "18", "-16"}, {"-1", "18", "-16"},
        {"-1", "0", "-16"},  {"-1", "0", "-16"},  {"-1", "0", "-16"},     {"-1", "0", "-16"},
    };
    for (std::size_t k = 0; k < 19; ++k) EXPECT_EQ(r.points[k], expected[k]) << k;
    EXPECT_EQ(r.segments.size(), 14u);
    ASSERT_EQ(r.blocks.size(), 2u);
    EXPECT_EQ(r.blocks[0][3], "5.5,-18");
    EXPECT_EQ(r.blocks[1][3], "5,-22");
    EXPECT_EQ((Lines(r.blocks[0].begin() + 4, r.blocks[0].begin() + 10)), (Lines{"20", "18", "10", "0", "20", "35"}));

    // The first button's layout: the same file in 3300.
    notifier.shown.clear();
    run(1);
    EXPECT_EQ(boxTexts(), (Lines{std::string(kDone3300) + "\n" + kFirstName}));
    const test::RlpRead v = read(kFirstName);
    ASSERT_TRUE(v.ok()) << v.error;
    EXPECT_EQ(v.version, 3300);
    EXPECT_EQ(v.line(48), "1,10.186,-16");
}

TEST_F(BishopRlpTest, TheStripOfEachKindOfRowAndTheBermLoads) {
    // Pattern 2 (earthquake, outside) with eccentric direction 1, xc = 20, B = 15, 2b' = 6:
    // strip 5..11, circles left to right through (5, -16). Pattern 5 (tsunami, pull) with
    // eccentric direction 0, xn = 5, 2b' = 4: strip 5..9, right to left through (9, -16).
    // A berm row (pattern 0, eccentric direction 0, 2b' 6: strip 14..20) with PH2 30 at
    // 2.5 above the wall bottom and PV 12.
    ds.checkPoints.records[0].pointX = {20, 5, 0};
    BishopRow berm = row(1, 0, 15, 1.2, 100, 50, 6, 0);
    berm.columns[kBrBermSwitch] = 1;
    berm.columns[kBrBermH] = 30;
    berm.columns[kBrBermHeight] = 2.5;
    berm.columns[kBrBermPV] = 12;
    rows.file.rows = {row(0, 2, 15, 1.1, 100, 50, 6, 1), row(0, 5, 15, 1.1, 100, 50, 4, 0), berm};
    run(2);
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(boxTexts()[0], std::string(kDone3401) +
                                 "\n堤-Bishop-1H.W.L.-地震時-港外側\n堤-Bishop-1H.W.L.-津波時-引き波\n" +
                                 "堤-Bishop-2L.W.L.-波圧時-波の山");
    const test::RlpRead a = read("堤-Bishop-1H.W.L.-地震時-港外側");
    ASSERT_TRUE(a.ok()) << a.error;
    EXPECT_EQ((Lines{a.line(9), a.line(10), a.line(13), a.line(47), a.line(48), a.line(24)}),
              (Lines{"5,0,0", "11,0,0", "0,0,5", "2", "1,5,-16", "1.1,0.1"}));
    const test::RlpRead b = read("堤-Bishop-1H.W.L.-津波時-引き波");
    ASSERT_TRUE(b.ok()) << b.error;
    EXPECT_EQ((Lines{b.line(9), b.line(10), b.line(13), b.line(47), b.line(48)}),
              (Lines{"5,0,0", "9,0,0", "0,0,9", "3", "1,9,-16"}));
    const test::RlpRead c = read("堤-Bishop-2L.W.L.-波圧時-波の山");
    ASSERT_TRUE(c.ok()) << c.error;
    // Forces: x 0, x1 = 20, x2 = 14; levels 0, -16 + 2.5, -16.
    EXPECT_EQ((Lines{c.line(9), c.line(10), c.line(11), c.line(12), c.line(13), c.line(14), c.line(15)}),
              (Lines{"14,20,0", "20,20,0", "100,12,0", "100,12,0", "0,20,14", "0,-13.5,-16", "0,30,50"}));
}

TEST_F(BishopRlpTest, ThePartialFactorsOfEachMethod) {
    // Per action (wave, earthquake, tsunami) factors that differ, so that the column shows.
    ds.h19Factors.tanPhi = {0.96, 0.8, 0.7, 0};
    ds.h19Factors.cohesion = {0.99, 0.81, 0.71, 0};
    ds.h19Factors.slipStructuralFactor = {1.05, 1.15, 1.25, 0};
    ds.h19Factors.sliceWeight = {1.01, 1.11, 1.21, 0};
    ds.h19Factors.surchargeQ = {0.91, 0.5, 0.5, 0};
    ds.h30Factors.bishopResistance = {1.2, 1.3, 1.4, 0};
    ds.h30Factors.bishopLoad = {1.02, 1.03, 1.04, 0};
    ds.h30Factors.bishopAdjustment = {1.5, 1.6, 1.7, 0};
    rows.file.rows = {row(0, 3, 18, 1.3, 100, 50, 6, 0)};  // level-1 earthquake, inside

    ds.conditions.CalculationMethod = 1;
    run(2);
    const std::string name1 = "堤-Bishop-1H.W.L.-変動L1地震-港内側";
    test::RlpRead r = read(name1);
    ASSERT_TRUE(r.ok()) << r.error;
    Lines expected(33, "1.000000");
    expected[0] = "1";
    expected[8] = "0.8";
    expected[9] = expected[18] = "0.81";
    expected[10] = "1.15";
    expected[13] = expected[14] = expected[15] = expected[16] = expected[19] = "1.11";
    EXPECT_EQ(r.values.at(75), expected);
    EXPECT_EQ(r.line(24), "1.000000,0.100000");
    EXPECT_EQ(r.line(94), "3,3,3,2,3,3,3,3");
    EXPECT_EQ(r.line(6), "ビショップ-H.W.L.-変動L1地震-港内側");

    ds.conditions.CalculationMethod = 2;
    ds.header.DataComment = "防波堤";
    run(2);
    r = read(name1);
    ASSERT_TRUE(r.ok()) << r.error;
    expected.assign(33, "1.000000");
    expected[0] = "2";
    expected[20] = "1.3";
    expected[21] = "1.03";
    expected[22] = "1.6";
    EXPECT_EQ(r.values.at(75), expected);
    EXPECT_EQ(r.line(24), "1.000000,0.100000");
    EXPECT_EQ(r.line(94), "3,3,3,0,3,3,3,3");
    EXPECT_EQ(r.line(6), "防波堤-ビショップ-H.W.L.-変動L1地震-港内側");
}

TEST_F(BishopRlpTest, TheBoxesOfTheInputs) {
    // Mound levels equal on the outside, then reversed on the inside: nothing written.
    inputs[kSiOutsideMoundBottomLevel] = -16;
    run(2);
    inputs[kSiOutsideMoundBottomLevel] = -20;
    inputs[kSiInsideMoundBottomLevel] = -10;
    run(2);
    const std::string reversed = "捨石天端高と下端高が逆転しています。\n寸法を正しく入力して下さい。";
    EXPECT_EQ(boxTexts(), (Lines{reversed, reversed}));
    EXPECT_EQ(notifier.shown[0].caption, "エラー");
    EXPECT_EQ(fileCount(), 0u);
    inputs[kSiInsideMoundBottomLevel] = -20;

    // A shoulder width of 0: No writes nothing, Yes goes on.
    notifier.shown.clear();
    inputs[kSiInsideShoulderWidth] = 0;
    notifier.scripted = {Answer::No};
    run(2);
    EXPECT_EQ(fileCount(), 0u);
    notifier.scripted = {Answer::Yes};
    run(2);
    ASSERT_EQ(notifier.shown.size(), 3u);
    EXPECT_EQ(notifier.shown[0].text, "法肩幅が0.0となっています。\nこのまま作成しますか？");
    EXPECT_EQ(notifier.shown[0].caption, "入力確認");
    EXPECT_EQ(notifier.shown[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(notifier.shown[2].text, std::string(kDone3401) + "\n" + kFirstName);
    EXPECT_TRUE(read(kFirstName).ok());

    // No rows: no file, the closing box with an empty list.
    fs::remove(file(kFirstName));
    notifier.shown.clear();
    inputs[kSiInsideShoulderWidth] = 5;
    rows.file.rows.clear();
    run(1);
    EXPECT_EQ(boxTexts(), (Lines{kDone3300}));
    EXPECT_EQ(fileCount(), 0u);
}

TEST_F(BishopRlpTest, TheRefusalsAndTheStops) {
    // An untitled data set whose stem still names the last data file: refused.
    ds.working.DataName = "無題";
    run(2);
    ds.working.DataName = "堤";
    // No check point.
    ds.checkPoints.CheckPointCount = 0;
    run(2);
    ds.checkPoints.CheckPointCount = 1;
    // A circle without a centre: the pass point at the level of the inside toe.
    ds.checkPoints.records[0].pointLevel = {-20, -20, 0};
    run(2);
    ds.checkPoints.records[0].pointLevel = {-16, -16, 0};
    // A file that cannot be created: the stem in a folder that does not exist.
    const std::string missing = (folder.path() / "無い" / "堤").string();
    ds.working.DataPathStem = missing;
    run(2);
    EXPECT_EQ(boxTexts(),
              (Lines{"データが読み込まれていません。\n対象ファイルを開いて下さい。",
                     "検討点が登録されていません。\n検討点を入力して下さい。",
                     "[H.W.L.-波圧時-波の山]のすべり円の中心が求められません。\n検討点と捨石の寸法を確認して下さい。",
                     "--- ERROR ---\n\nファイル[" + missing + "-Bishop-1H.W.L.-波圧時-波の山.RLP]に書き込めません!\n"
                     "フォルダ [" + (folder.path() / "無い").string() + "] がありません。"}));
    EXPECT_EQ(fileCount(), 0u);
}

TEST_F(BishopRlpTest, PathsOf254BytesPassAnd255AreRefused) {
    // The tail "-Bishop-1H.W.L.-波圧時-波の山.RLP" takes 33 bytes in CP932; the fourth tide
    // "任意潮位" takes two more than "H.W.L.". A stem that makes the first path 253 bytes
    // long makes a row of tide 0 and pattern 1 254 bytes (the pattern title 波圧時-波の谷
    // is as long) and one of tide 3 255 bytes.
    const std::string base = folder.path().string() + "/";
    const int room = 253 - platform::cp932Width(base) - 33;
    ASSERT_GT(room, 0);
    ds.working.DataPathStem = base + std::string(static_cast<std::size_t>(room), 'a');
    ds.working.DataName = std::string(static_cast<std::size_t>(room), 'a');
    const std::string first = ds.working.DataPathStem + "-Bishop-1H.W.L.-波圧時-波の山.RLP";
    ASSERT_EQ(platform::cp932Width(first), 253);
    rows.file.rows = {row(0, 0, 18, 1, 100, 50, 6, 0), row(1, 1, 18, 1, 100, 50, 6, 0),
                      row(3, 0, 18, 1, 100, 50, 6, 0)};
    ds.tideLevels.names[1] = "H.W.L.+";  // one byte more: 254
    run(2);
    EXPECT_EQ(boxTexts(), (Lines{"ファイル名(フォルダ名含む)が255文字を超えます。\n"
                                 "フォルダ階層が深いことが原因として考えられます。\n\n"
                                 "ファイル名として、データ名に検討状態の文字列を付加しますので、\n"
                                 "フォルダ階層は深くならない様にして下さい。"}));
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(ds.working.DataPathStem + "-Bishop-2H.W.L.+-波圧時-波の谷.RLP")) << "254 bytes pass";
    EXPECT_EQ(fileCount(), 2u) << "the 255 bytes of the third row are refused; the earlier files stay";
}

}  // namespace
}  // namespace design
