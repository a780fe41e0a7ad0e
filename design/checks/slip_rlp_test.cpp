// The straight-line slip's slope-stability data files: the worked example of the terrain
// and its file line by line, the lines that follow the case and the method, the edge cases
// of the terrain, and every box. Each file is read by the test's own reader of the layout.
#include "design/checks/slip_rlp.h"

#include "design/checks/bishop_rows.h"
#include "design/checks/checks_program_test_support.h"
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
using platform::Answer;

constexpr const char* kFirstTail = "-直線すべり-1H.W.L.-波圧時-波の山.RLP";
constexpr const char* kDone = "直線すべりデータ(RLP：Tallowen６Ver1.0) 作成終了\nデータフォルダを確認して下さい。\n";

// The worked example: wall bottom from (0, -10) to (20, -10); inside crest -9, bottom -15,
// shoulder 5, slope 2, block 2 x 1.5; outside crest -9, bottom -16, shoulder 8, slope 2,
// block 3 x 2; the start at the end of b'; a wave-crest case with B 20 and b' 15.
class SlipRlpTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::setExportDataSet(ds, folder.path());
        ds.checkPoints.CheckPointCount = 2;
        ds.checkPoints.records[1].pointX = {20, 0, 0};
        ds.checkPoints.records[1].pointLevel = {-10, -10, 0};
        in.wallBottomLevel = -10;
        in.insideCrestLevel = -9;
        in.insideBottomLevel = -15;
        in.insideShoulderWidth = 5;
        in.insideSlope = 2;
        in.insideBlockWidth = 2;
        in.insideBlockHeight = 1.5;
        in.outsideCrestLevel = -9;
        in.outsideBottomLevel = -16;
        in.outsideShoulderWidth = 8;
        in.outsideSlope = 2;
        in.outsideBlockWidth = 3;
        in.outsideBlockHeight = 2;
        in.blockSaturatedWeight = 22.6;
        in.slipStart = 1;
        state.stamp.runDate = {26, 12, 17};
        state.stamp.runTime = {9, 5, 7};
        state.tideNames = {" H.W.L. ", "L.W.L.", "", ""};
        state.caseNames = bishopPatternTitles(0);
        setCases({0});
    }
    void setCases(std::initializer_list<int> patterns) {
        state.caseCount = 0;
        for (int p : patterns) {
            SlipLoadCase& c = state.cases[static_cast<std::size_t>(state.caseCount++)];
            c = {};
            c.pattern = static_cast<int16_t>(p);
            c.V = 1000;
            c.H = 300;
            c.B = 20;
            c.bPrime = 15;
        }
    }
    void run() { writeSlopeDataFiles(state, in, ds, 2, notifier); }
    Lines boxTexts() const { return test::boxTextsSince(notifier); }
    fs::path file(const std::string& tail) const { return ds.working.DataPathStem + tail; }
    // The lines of a file, numbered from 1 as the layout counts them.
    std::string line(const std::string& tail, std::size_t number) const {
        const auto lines = platform::readTextLines(file(tail));
        return lines && number <= lines->size() ? (*lines)[number - 1] : "(none)";
    }
    std::size_t fileCount() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()));
    }
    SlipTerrain terrain(int pattern = 0) const {
        SlipLoadCase c = state.cases[0];
        c.pattern = static_cast<int16_t>(pattern);
        return buildSlipTerrain(in, c, {20, -10}, {0, -10}, ds.report.RoundingSwitches);
    }

    test::TempFolder folder;
    std::unique_ptr<DataSet> owned = std::make_unique<DataSet>();
    DataSet& ds = *owned;
    SlipState state;
    SlipInputs in;
    platform::RecordingNotifier notifier;
};

Lines pointLines(const SlipTerrain& s) {
    Lines out;
    for (const RlpPoint& p : s.terrain.points)
        out.push_back(std::to_string(p.number) + "," + platform::formatRealShortest(p.x) + "," +
                      platform::formatRealShortest(p.y));
    return out;
}

TEST_F(SlipRlpTest, TheWorkedExampleOfTheTerrain) {
    // w = b' = 15, xs = 20 - 15 = 5, m = 12.5, r = 20 + 10 = 30, yb = -9, d = √(25² + 1²);
    // runOut = 7 x 2 = 14, runIn = 6 x 2 = 12. X9: 30 + 37.5 = 67.5 -> 68, under 50 beyond
    // X8 = 39 -> 89 -> 90; bottom: -9 - 37.53 -> -46, under 50 below -15 -> -65 -> -70;
    // X5: -25 - 50 = -75 -> -80.
    SlipTerrain s = terrain();
    EXPECT_EQ(s.xs, 5);
    EXPECT_EQ(s.m, 12.5);
    EXPECT_EQ(s.r, 30);
    EXPECT_EQ(s.yb, -9);
    EXPECT_DOUBLE_EQ(s.d, std::sqrt(626.0));
    EXPECT_EQ(pointLines(s), (Lines{"0,0,-10", "1,20,-10", "2,5,-10", "3,-11,-9", "4,-25,-16", "5,-80,-16", "6,-80,-70",
                                    "7,27,-9", "8,39,-15", "9,90,-15", "10,90,-70", "11,20,-8.5", "12,22,-8.5",
                                    "13,22,-10", "14,22,-9", "15,0,-8", "16,-3,-8", "17,-3,-10", "18,-3,-9"}));
    EXPECT_EQ(s.terrain.insideCode, 5);
    EXPECT_EQ(s.terrain.outsideCode, 5);
    EXPECT_EQ(s.terrain.segments.size(), 24u);

    // b' = 57.5: the bottom is far below the toes. d = √(67.5² + 1) = 67.5074, yb - 1.5 d =
    // -110.26 -> -110 (toward zero), -110 after the rounding to 10 m. Direction 0: xs = -37.5,
    // X9 30 + 101.25 -> 132 -> 140. Direction 1: xs = 57.5, r = -10, X5 -111.25 -> -112 ->
    // -120; X9 = 39 + 50 -> 90.
    state.cases[0].bPrime = 57.5;
    s = terrain(0);
    EXPECT_EQ((Lines{pointLines(s)[5], pointLines(s)[6], pointLines(s)[9], pointLines(s)[10]}),
              (Lines{"5,-80,-16", "6,-80,-110", "9,140,-15", "10,140,-110"}));
    s = terrain(1);
    EXPECT_EQ(s.xs, 57.5);
    EXPECT_EQ((Lines{pointLines(s)[2], pointLines(s)[5], pointLines(s)[6], pointLines(s)[9], pointLines(s)[10]}),
              (Lines{"2,57.5,-10", "5,-120,-16", "6,-120,-110", "9,90,-15", "10,90,-110"}));
}

TEST_F(SlipRlpTest, TheWorkedExampleFileLineByLine) {
    run();
    const std::string name = std::string("堤") + kFirstTail;
    EXPECT_EQ(boxTexts(), (Lines{std::string(kDone) + "\n" + name}));
    EXPECT_EQ(notifier.shown[0].caption, "Morvane6");
    const test::RlpRead r = test::readRlpFile(file(kFirstTail));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.version, 3400);
    const std::pair<std::size_t, const char*> expected[] = {
        {1, "3400   $バージョン番号"},
        {7, "26,12,17"},
        {9, "9,5,7"},
        {11, "直線すべり-H.W.L.-波圧時-波の山"},
        {13, "5"},
        {15, "0.000000,0"},
        {17, "12.5,0,0"},
        {19, "12.5,0,0"},
        {21, "1000,0,0"},
        {23, "1000,0,0"},
        {25, "0,0,5"},
        {27, "0,0,-10"},
        {29, "0,0,300"},
        {44, "1.2,0.1"},
        {46, "1,1"},
        {51, " 10.1 "},
        {75, "2"},
        {77, "0,0,1"},
        {79, "0,0,1"},
        {87, "2"},
        {89, "1,5,-10"},
        {91, "2"},
        {96, "1,0"},
        {98, "1,1"},
        {100, "5,0,39,0"},
        {102, "-10,0,-15,0"},
        {104, "1,1"},
        {108, "1"},
        {123, "0"},
        {155, "1.000000"},
        {179, "1,1,1"},
        {180, "1,1,1"},
        {191, "3,3,3,0,3,3,3,3"},
        {196, "0,0,-10"},
        {214, "18,-3,-9"},
    };
    for (const auto& [number, text] : expected) EXPECT_EQ(line(kFirstTail, number), text) << "line " << number;
    EXPECT_EQ(r.segments.size(), 24u);
    // Three blocks: the mound, the inside block, the outside block, with their label points.
    ASSERT_EQ(r.blocks.size(), 3u);
    EXPECT_EQ((Lines{r.blocks[0][3], r.blocks[1][3], r.blocks[2][3]}), (Lines{"7,-13", "21,-9.25", "-1.5,-9"}));
    EXPECT_EQ((Lines{r.blocks[1][0], r.blocks[1][1], r.blocks[2][0], r.blocks[2][1]}), (Lines{"1", "1,2", "2", "1,3"}));
    // Mound: saturated, 0, submerged, 0, 0, φ; block: γ, γ, γ - 10.1, then fixed zeros. The
    // difference of the doubles 22.6 and 10.1 lies just above 12.5; with 15 significant
    // digits it is written 12.5.
    EXPECT_EQ(Lines(r.blocks[0].begin() + 4, r.blocks[0].begin() + 10), (Lines{"20", "0", "10", "0", "0", "40"}));
    EXPECT_EQ(Lines(r.blocks[1].begin() + 4, r.blocks[1].begin() + 10),
              (Lines{"22.6", "22.6", "12.5", "0.000000", "0.000000", "0.000000"}));
    EXPECT_EQ((Lines{r.blocks[0][21], r.blocks[1][21], r.blocks[1][22]}), (Lines{"0", "3", "4"}));
}

TEST_F(SlipRlpTest, TheLinesThatFollowTheCaseAndTheMethod) {
    // Pattern 3 (earthquake, outside slip): w 15 from xL = 0, xs = 15, m = 7.5; the toe is
    // point 4 (-25, -16). Pattern 4 (tsunami push): the general formula.
    ds.header.DataComment = "防波堤";
    in.resistanceFactors = {1.1, 1.2, 1.3};
    in.actionFactors = {1.01, 1.02, 1.03};
    in.caseFactors = {1.5, 1.6, 1.7};
    setCases({3, 4});
    const std::string quake = "-直線すべり-1H.W.L.-地震時-港内側.RLP",
                      tsunami = "-直線すべり-1H.W.L.-津波時-押し波.RLP";
    struct Case {
        int method;
        std::string file;
        std::vector<std::pair<std::size_t, std::string>> lines;
    };
    const Case cases[] = {
        {0,
         quake,
         {{11, "防波堤-直線すべり-H.W.L.-地震時-港内側"},
          {15, "0.1,0"},
          {17, "7.5,0,0"},
          {25, "0,0,15"},
          {44, "1.6,0.1"},
          {87, "3"},
          {89, "1,15,-10"},
          {91, "2"},
          {100, "15,0,-25,0"},
          {102, "-10,0,-16,0"},
          {123, "0"},
          {133, "1.000000"},
          {191, "3,3,3,0,3,3,3,3"}}},
        {0, tsunami, {{15, "0.000000,0"}, {87, "2"}, {91, "1"}, {44, "1.7,0.1"}}},
        {1,
         quake,
         {{44, "1.000000,0.100000"},
          {123, "1"},
          {132, "1.000000"},
          {133, "1.6"},
          {134, "1.000000"},
          {191, "3,3,3,2,3,3,3,3"}}},
        {2,
         tsunami,
         {{44, "1.000000,0.100000"},
          {123, "2"},
          {142, "1.000000"},
          {143, "1.3"},
          {144, "1.03"},
          {145, "1.7"},
          {146, "1.000000"},
          {191, "3,3,3,0,3,3,3,3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        ds.conditions.CalculationMethod = c.method;
        notifier.shown.clear();
        run();
        EXPECT_EQ(boxTexts(), (Lines{std::string(kDone) + "\n堤" + quake + "\n堤" + tsunami}));
        ASSERT_TRUE(test::readRlpFile(file(c.file)).ok()) << test::readRlpFile(file(c.file)).error;
        for (const auto& [number, text] : c.lines) EXPECT_EQ(line(c.file, number), text) << "line " << number;
    }
}

TEST_F(SlipRlpTest, TheEdgeCasesOfTheTerrain) {
    auto number = [](const SlipTerrain& s, int k) { return s.terrain.points[static_cast<std::size_t>(k)].number; };
    auto has = [](const SlipTerrain& s, RlpSegment seg) {
        return std::find(s.terrain.segments.begin(), s.terrain.segments.end(), seg) != s.terrain.segments.end();
    };
    // A zero inside shoulder puts point 7 on the crest point 14 (22, -9): 14 is merged into
    // 7, the crest line 14-7 becomes 7-7 and is left out.
    in.insideShoulderWidth = 0;
    SlipTerrain s = terrain();
    EXPECT_EQ(number(s, 14), -1);
    EXPECT_TRUE(has(s, {-1, 7, 7}));
    EXPECT_TRUE(has(s, {1, 12, 7}));
    in.insideShoulderWidth = 5;

    // A gradient of 0.00001 is flat: runIn 0, X8 = 27; the boundary at the crest level -9,
    // the ground to it from the shoulder; X9 27 + 50 = 77 -> 80, the bottom -46, under 50
    // below -9 -> -59 -> -60. 0.00002 is not flat: the boundary at the toe level -15.
    in.insideSlope = 0.00001;
    s = terrain();
    EXPECT_EQ(pointLines(s)[9], "9,80,-9");
    EXPECT_EQ(pointLines(s)[10], "10,80,-60");
    EXPECT_EQ(s.terrain.segments[8], (RlpSegment{1, 9, 7}));
    in.insideSlope = 0.00002;
    s = terrain();
    EXPECT_EQ(pointLines(s)[9], "9,80,-15");
    EXPECT_EQ(pointLines(s)[10], "10,80,-70");
    EXPECT_EQ(s.terrain.segments[8], (RlpSegment{1, 9, 8}));
    in.insideSlope = 2;

    // A block width below 0.0001 is no block (wall bottom below the crest: code 2): its
    // points are left out and the crest line runs through the crest point at the wall.
    in.insideBlockWidth = 0.00005;
    s = terrain();
    EXPECT_EQ(s.terrain.insideCode, 2);
    for (int k : {11, 12, 13}) EXPECT_EQ(number(s, k), -1) << k;
    EXPECT_TRUE(has(s, {1, 1, 14}));
    EXPECT_TRUE(has(s, {1, 14, 7}));

    // A height without a width level with the crest: point 11 (left out) lies on the crest
    // point 14, which the segments use; 14 keeps its number.
    in.insideBlockWidth = 0;
    in.insideBlockHeight = 1;
    s = terrain();
    EXPECT_EQ(s.terrain.insideCode, 2);
    EXPECT_EQ(number(s, 14), 14);
    EXPECT_TRUE(has(s, {1, 1, 14}));

    // The file of that model reads well, without an inside block record.
    run();
    test::RlpRead r = test::readRlpFile(file(kFirstTail));
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.blocks.size(), 2u);
    EXPECT_EQ(r.blocks[1][0], "2");
    EXPECT_EQ(r.points[14][0], "14");

    // A zero shoulder, after Yes to the question: the merged file reads well.
    in.insideBlockWidth = 2;
    in.insideBlockHeight = 1.5;
    in.insideShoulderWidth = 0;
    notifier.shown.clear();
    notifier.scripted = {Answer::Yes};
    run();
    ASSERT_EQ(notifier.shown.size(), 2u);
    EXPECT_EQ(notifier.shown[0].text, "法肩幅が0.0となっています。\nこのまま作成しますか？");
    r = test::readRlpFile(file(kFirstTail));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.points[14][0], "-1");
    EXPECT_NE(std::find(r.segments.begin(), r.segments.end(), Lines{"-1", "7", "7", "1"}), r.segments.end());
    // A block weight of 0.0001: no block record, though the blocks stand in the terrain.
    in.blockSaturatedWeight = 0.0001;
    notifier.scripted = {Answer::Yes};
    run();
    EXPECT_EQ(test::readRlpFile(file(kFirstTail)).blocks.size(), 1u);
}

TEST_F(SlipRlpTest, TheRefusalsAndTheStops) {
    // Untitled, with a stem that still names the last data file.
    ds.working.DataName = "無題";
    run();
    ds.working.DataName = "堤";
    ds.checkPoints.CheckPointCount = 0;
    run();
    ds.checkPoints.CheckPointCount = 2;
    // Crest equal to the bottom on the outside, then a zero shoulder answered No.
    in.outsideBottomLevel = -9;
    run();
    in.outsideBottomLevel = -16;
    in.outsideShoulderWidth = 0;
    notifier.scripted = {Answer::No};
    run();
    in.outsideShoulderWidth = 8;
    // A file that cannot be created: a folder in the way.
    fs::create_directory(file(kFirstTail));
    run();
    EXPECT_EQ(boxTexts(), (Lines{"データが読み込まれていません。\n対象ファイルを開いて下さい。",
                                 "検討点が登録されていません。\n検討点を入力して下さい。",
                                 "捨石天端高と下端高が逆転しています。\n寸法を正しく入力して下さい。",
                                 "法肩幅が0.0となっています。\nこのまま作成しますか？",
                                 "--- ERROR ---\n\nファイル[" + file(kFirstTail).string() +
                                     "]に書き込めません!\n同じ名前のフォルダがあります。"}));
    EXPECT_EQ(fileCount(), 1u) << "only the folder in the way";
    fs::remove(file(kFirstTail));

    // No case: no file, the closing box with its two lines.
    notifier.shown.clear();
    state.caseCount = 0;
    run();
    EXPECT_EQ(boxTexts(), (Lines{kDone}));
    EXPECT_EQ(fileCount(), 0u);
}

TEST_F(SlipRlpTest, PathsOf254BytesPassAnd255AreRefused) {
    // The tail takes 37 bytes in CP932 (直線すべり 10, 波圧時 and 波の山 6 each); the case
    // 波圧時-波の谷 is as long, and the tide "L.W.L.+" one byte longer than "H.W.L.".
    const std::string base = folder.path().string() + "/";
    const int room = 254 - platform::cp932Width(base) - 37;
    ASSERT_GT(room, 0);
    ds.working.DataPathStem = base + std::string(static_cast<std::size_t>(room), 'a');
    ASSERT_EQ(platform::cp932Width(file(kFirstTail).string()), 254);
    state.tideNames[1] = "L.W.L.+";
    setCases({0, 1});
    state.cases[1].tideIndex = 1;
    run();
    EXPECT_EQ(boxTexts(), (Lines{"ファイル名(フォルダ名含む)が255文字を超えます。\n"
                                 "フォルダ階層が深いことが原因として考えられます。\n\n"
                                 "ファイル名として、データ名に検討状態の文字列を付加しますので、\n"
                                 "フォルダ階層は深くならない様にして下さい。"}));
    EXPECT_TRUE(fs::exists(file(kFirstTail))) << "254 bytes pass";
    EXPECT_EQ(fileCount(), 1u) << "255 bytes are refused";
}

}  // namespace
}  // namespace design
