// The dimension trial's loop over a stand-in engine that writes the result files each step
// is to find.
#include "design/trials/trial_loop.h"

#include "design/model/defaults.h"
#include "design/model/projectfile.h"
#include "design/shell/test_support.h"
#include "design/trials/trial_test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <regex>

namespace design {
namespace {

namespace fs = std::filesystem;
using test::StepCase;
using test::StepPoint;

// The numbers of the lines written with more than three decimals ("4.10000000000001").
std::vector<std::string> longDecimals(const std::vector<std::string>& lines) {
    static const std::regex number(R"(-?[0-9]+\.[0-9]{4,})");
    std::vector<std::string> found;
    for (const std::string& l : lines)
        for (auto m = std::sregex_iterator(l.begin(), l.end(), number); m != std::sregex_iterator(); ++m)
            found.push_back(m->str());
    return found;
}

// Two check points a and b of the example; every step finds the verdicts of its entry in
// `verdicts` (the last one for later steps): code 0 passes, 1 fails, for both points in the
// one case (tide 0, wave crest).
class TrialLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetDataToDefaults(ds);
        ASSERT_TRUE(loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3").ok());
        ds.working.ProgramFolder = folder.path().string();
        resetAllTrialElements(table);
        // Check point b (index 1) widens caisson A (slot 0) and moves its own rear toe.
        table.sets[1].blockElementKind[0] = kMembersDeformed;
        table.sets[1].moveRearToe[1] = 1;
        settings = {0, 3, 0.1, 0};
        hooks.runEngine = [this](std::string_view command) { return engine(command); };
        hooks.stopRequested = [this] { return stopAfter >= 0 && runs > stopAfter; };
        hooks.stepStarted = [this](int Q, int S) { steps.push_back(trialStepLabel(Q, S)); };
        results = {};
        boxes.shown.clear();
        verdicts = {1};
        steps.clear();
        calWidths.clear();
        calNoise.clear();
        runs = 0;
        failAt = noEccentricAt = stopAfter = -1;
    }

    int engine(std::string_view command) {
        EXPECT_EQ(command, "QMSCAL.EXE SPTRIAL");
        EXPECT_EQ(fs::current_path(), folder.path());
        EXPECT_FALSE(fs::exists(folder.path() / "VEXRES.DAT")) << "deleted before the step";
        EXPECT_EQ(test::readFile(folder.path() / "DT_PATH"), stem() + "\r\n");
        // The condition file holds the data set of this step.
        DataSet cal;
        resetDataToDefaults(cal);
        EXPECT_TRUE(loadProjectData(cal, folder.path() / "VEXJKN.CAL").ok());
        calWidths.push_back(cal.blocks.slots[0].caisson.width);
        if (const auto lines = platform::readTextLines(folder.path() / "VEXJKN.CAL"))
            for (const std::string& n : longDecimals(*lines)) calNoise.push_back(std::to_string(runs) + ": " + n);
        const int step = runs++;
        if (step == failAt) return 1;
        const int code = verdicts[std::min<std::size_t>(static_cast<std::size_t>(step), verdicts.size() - 1)];
        const std::vector<StepCase> cases = {
            {0, 0, {{1.2 + 0.1 * step, code, 2.0, 0}, {1.0 + 0.1 * step, code, 2.0, 0}}}};
        EXPECT_TRUE(platform::writeTextLines(folder.path() / "VEXRES.DAT", test::resultFileLines(cases)));
        if (step != noEccentricAt) {
            EXPECT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", test::eccentricFileLines(cases)));
        }
        return 0;
    }

    std::string stem() const { return (data.path() / "example").string(); }

    TrialOutcome trial() {
        TrialRun run{ds, settings, table, results, boxes, folder.path(), stem(), trialCaseLabels(ds)};
        return runDimensionTrial(run, hooks);
    }

    std::vector<std::string> tableFile() {
        auto lines = platform::readTextLines(data.path() / "example_SPTrial.CSV");
        EXPECT_TRUE(lines);
        return lines ? *lines : std::vector<std::string>{};
    }
    // The first items of the table file's lines: "b,3" for a row of b after trial 3.
    std::vector<std::string> rowKeys() {
        std::vector<std::string> keys;
        const auto lines = tableFile();
        for (std::size_t i = 2; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            if (l.empty()) {
                keys.push_back("");
                continue;
            }
            const std::size_t close = l.find(")\",");
            keys.push_back(l.substr(1, 1) + "," + l.substr(close + 3, l.find(',', close + 3) - close - 3));
        }
        return keys;
    }
    double width() const { return ds.blocks.slots[0].caisson.width; }
    double rearToe() const { return ds.checkPoints.records[1].rearToeX; }

    test::TempFolder folder, data;
    DataSet ds;
    TrialSettings settings;
    TrialElementTable table;
    TrialResults results;
    platform::RecordingNotifier boxes;
    TrialLoopHooks hooks;
    std::vector<int> verdicts = {1};
    std::vector<std::string> steps;
    std::vector<double> calWidths;
    std::vector<std::string> calNoise;  // "step: number" of the condition files
    int runs = 0, failAt = -1, noEccentricAt = -1, stopAfter = -1;
};

TEST_F(TrialLoopTest, AllTrialsOfTheCheckPointWithElements) {
    EXPECT_EQ(trial(), TrialOutcome::Finished);
    // Check point a has no elements: b is tried, trials 0..3, four engine runs.
    EXPECT_EQ(steps, (std::vector<std::string>{"検討点 b  試行 0", "検討点 b  試行 1", "検討点 b  試行 2",
                                               "検討点 b  試行 3"}));
    ASSERT_EQ(calWidths.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(calWidths[i], 16.0 + 0.1 * i, 1e-9) << "trial " << i;
    // No increment after the last trial: the data set holds trial 3.
    EXPECT_NEAR(width(), 16.3, 1e-9);
    EXPECT_NEAR(rearToe(), 18.3, 1e-9);
    EXPECT_EQ(rowKeys(), (std::vector<std::string>{"b,0", "b,1", "b,2", "b,3", "", "a,", "b,"}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "寸法トライアル");
    EXPECT_EQ(boxes.shown[0].text, "トライアル終了");
    // The element file was written at the start.
    const auto spt = platform::readTextLines(data.path() / "example.SPT");
    ASSERT_TRUE(spt);
    EXPECT_EQ(*spt, trialElementFileLines(settings, table, 2));
}

// Twenty steps of 0.1 m on the example's caisson (inner width 14.4 m, four rooms) with a
// block of its own moved, two vertices of the crown moved and all four marks of both check
// points moved: every width and x is a whole number of millimetres in every condition file,
// in the trial table and in the data set the trial leaves, and the rooms fill the caisson.
TEST_F(TrialLoopTest, TwentyStepsLeaveNoNoiseDigits) {
    convertRectanglesToShapes(ds);
    ASSERT_EQ(ds.blocks.slots[1].blockType, kBlockArbitrary);
    ASSERT_EQ(ds.blocks.slots[1].polygon.vertexCount, 4);
    // Slot 2: a square of 1 m at x 0.7.
    BlockRecord& square = ds.blocks.slots[2];
    square.blockType = kBlockArbitrary;
    square.polygon.placementX = 0.7;
    square.polygon.vertexCount = 4;
    square.polygon.vertexX = {};
    square.polygon.vertexY = {};
    square.polygon.vertexX[1] = square.polygon.vertexX[2] = 1;
    square.polygon.vertexY[2] = square.polygon.vertexY[3] = 1;
    ds.blocks.BlockCount = 3;
    TrialElementSet& set = table.sets[1];
    set.blockElementKind[1] = kPointsMoved;  // the crown's right side
    set.pointMoveFlags[1][1] = set.pointMoveFlags[2][1] = 1;
    set.blockElementKind[2] = kBlockMoved;
    for (int k = 0; k < 2; ++k)
        set.moveCheckPoint[k] = set.moveFrontToe[k] = set.moveRearToe[k] = set.moveNegativeCheckPoint[k] = 1;
    settings = {0, 20, 0.1, 0};
    const double crownRight = ds.blocks.slots[1].polygon.vertexX[1];

    EXPECT_EQ(trial(), TrialOutcome::Finished);
    EXPECT_EQ(runs, 21);
    EXPECT_EQ(calNoise, std::vector<std::string>{});
    EXPECT_EQ(longDecimals(tableFile()), std::vector<std::string>{});

    // Trial 20: 16.0 + 20 x 0.1 = 18.0, inner width 18.0 - 2 x 0.5 - 3 x 0.2 = 16.4 m =
    // 164 tenths, 41 a room: 4.1 each.
    const CaissonBlockPart& c = ds.blocks.slots[0].caisson;
    EXPECT_EQ(c.width, 18.0);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(c.roomWidthsTransverse[static_cast<std::size_t>(r)], 4.1) << r;
    EXPECT_EQ(ds.blocks.slots[2].polygon.placementX, 2.7) << "0.7 + 20 x 0.1";
    EXPECT_EQ(ds.blocks.slots[1].polygon.vertexX[1], std::round((crownRight + 2.0) * 1000) / 1000);

    // The data set the trial leaves, in memory (every x and width the trial moves, in the
    // shortest text that reads back the same) and as its data file.
    std::vector<std::string> kept;
    for (int s = 0; s < 3; ++s) {
        const BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(s)];
        if (b.blockType == kBlockCaisson) {
            kept.push_back(platform::formatRealShortest(b.caisson.width));
            for (int r = 0; r < 4; ++r)
                kept.push_back(
                    platform::formatRealShortest(b.caisson.roomWidthsTransverse[static_cast<std::size_t>(r)]));
        } else {
            kept.push_back(platform::formatRealShortest(b.polygon.placementX));
            for (int v = 0; v < 4; ++v)
                kept.push_back(platform::formatRealShortest(b.polygon.vertexX[static_cast<std::size_t>(v)]));
        }
    }
    for (int k = 0; k < 2; ++k) {
        const CheckPointRecord& p = ds.checkPoints.records[static_cast<std::size_t>(k)];
        for (double x : {p.pointX[0], p.pointX[1], p.frontToeX, p.rearToeX})
            kept.push_back(platform::formatRealShortest(x));
    }
    EXPECT_EQ(longDecimals(kept), std::vector<std::string>{});
    ASSERT_TRUE(saveProjectData(ds, (data.path() / "kept").string(), kSaveDataFile).ok());
    const auto stored = platform::readTextLines(data.path() / "kept.QJ3");
    ASSERT_TRUE(stored);
    EXPECT_EQ(longDecimals(*stored), std::vector<std::string>{});
}

TEST_F(TrialLoopTest, StopsAtTheFirstPassWhenAsked) {
    settings.stopWhenPassed = 1;
    verdicts = {1, 0};
    EXPECT_EQ(trial(), TrialOutcome::Finished);
    EXPECT_EQ(runs, 2);
    EXPECT_NEAR(width(), 16.1, 1e-9) << "the data set of the passing trial";
    // A wall that passes at once: one run, nothing changed.
    SetUp();
    settings.stopWhenPassed = 1;
    verdicts = {0};
    const double before = width();
    EXPECT_EQ(trial(), TrialOutcome::Finished);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(width(), before);
}

TEST_F(TrialLoopTest, AStopAfterAStepKeepsThatStep) {
    stopAfter = 1;  // asked while trial 1 runs
    EXPECT_EQ(trial(), TrialOutcome::Stopped);
    EXPECT_EQ(runs, 2);
    EXPECT_NEAR(width(), 16.1, 1e-9);
    EXPECT_EQ(rowKeys(), (std::vector<std::string>{"b,0", "b,1", "", "a,", "b,"}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "トライアルを中止しました。");
}

TEST_F(TrialLoopTest, AFailedStepStopsTheTrialWithItsIncrementUndone) {
    struct Case {
        const char* what;
        int failAt, noEccentricAt;
        const char* text;
    };
    const Case cases[] = {
        {"engine ends with 1", 2, -1,
         "検討点 b  試行 2: 計算が正常に終了しませんでした。(終了コード 1)\nトライアルを中止します。"},
        {"no VEXHSK.DAT", -1, 2,
         "検討点 b  試行 2: 結果ファイル[VEXHSK.DAT]が見つかりません。\nトライアルを中止します。"},
    };
    for (const Case& c : cases) {
        SetUp();
        failAt = c.failAt;
        noEccentricAt = c.noEccentricAt;
        EXPECT_EQ(trial(), TrialOutcome::Failed) << c.what;
        EXPECT_NEAR(width(), 16.1, 1e-9) << c.what << ": trial 1 was the last evaluated";
        EXPECT_NEAR(rearToe(), 18.1, 1e-9) << c.what;
        EXPECT_NEAR(ds.blocks.slots[0].caisson.roomWidthsTransverse[1], 3.65, 1e-9) << c.what;
        EXPECT_EQ(rowKeys(), (std::vector<std::string>{"b,0", "b,1", "", "a,", "b,"})) << c.what;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
        EXPECT_EQ(boxes.shown[0].text, c.text);
        boxes.shown.clear();
    }
}

TEST_F(TrialLoopTest, TrialsThatDoNotRun) {
    // No set with a block element (marks alone do not count).
    resetAllTrialElements(table);
    table.sets[0].moveRearToe[0] = 1;
    EXPECT_EQ(trial(), TrialOutcome::NoElements);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(fs::exists(data.path() / "example_SPTrial.CSV"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "トライアル要素が定義されていません。トライアルをキャンセルします。");

    // Method 1 tries only the last check point's set: with elements on a only, nothing runs
    // and the table file holds its header and closing part.
    SetUp();
    resetAllTrialElements(table);
    table.sets[0].blockElementKind[1] = kBlockMoved;
    settings.trialMethod = 1;
    EXPECT_EQ(trial(), TrialOutcome::Finished);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(tableFile().size(), 3u);

    // A table file that cannot be created: a box and no run.
    SetUp();
    fs::remove(data.path() / "example_SPTrial.CSV");
    fs::create_directory(data.path() / "example_SPTrial.CSV");
    EXPECT_EQ(trial(), TrialOutcome::NoTableFile);
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("example_SPTrial.CSV"), std::string::npos);
}

TEST_F(TrialLoopTest, MethodOneEvaluatesEveryCheckPointWithTheLastSet) {
    settings.trialMethod = 1;
    settings.trialCount = 1;
    EXPECT_EQ(trial(), TrialOutcome::Finished);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(rowKeys(), (std::vector<std::string>{"a,0", "b,0", "a,1", "b,1", "", "a,", "b,"}));
}

TEST_F(TrialLoopTest, ARefusedDeformEndsTheCheckPointWithTheBlocksBack) {
    ds.blocks.slots[0].caisson.roomCountTransverse = 11;
    EXPECT_EQ(trial(), TrialOutcome::Finished);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(width(), 16.0);
    EXPECT_EQ(rearToe(), 18.0) << "the marks were not moved";
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "部材変形でエラー");
    EXPECT_EQ(boxes.shown[1].text, "トライアル終了");
}

}  // namespace
}  // namespace design
