// The dimension trial's loop over a stand-in engine that writes the result files each step
// is to find.
#include "design/trials/trial_loop.h"

#include "design/blocks/caisson_editor.h"
#include "design/model/defaults.h"
#include "design/model/projectfile.h"
#include "design/shell/shell_notifier.h"
#include "design/shell/test_support.h"
#include "design/trials/trial_steps.h"
#include "design/trials/trial_test_support.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <sstream>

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
        calCaissons.clear();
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
        calCaissons.push_back(cal.blocks.slots[0].caisson);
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
    std::vector<CaissonBlockPart> calCaissons;  // caisson A of each condition file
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

// The example's caisson A (walls 0.5, partitions 0.2) made 16.001 m wide, so that its inner
// width is an odd number of millimetres, with 2, 4 and 10 rooms, widened by twenty steps of
// 0.1 m: in every condition file, in the trial table and in the data set the trial leaves,
// every room width and the label x are whole millimetres and the rooms add up to the inner
// width exactly; the caisson editor opened on the result shows its total in blue and takes
// "終了" without a box, leaving the block as it was.
TEST_F(TrialLoopTest, AnOddMillimetreCaissonKeepsItsRoomsInWholeMillimetres) {
    test::ensureApplication();
    // Whole millimetres of a width written or held: the text that reads back the same has at
    // most three decimals.
    auto millimetres = [](double metres) -> std::optional<long long> {
        const std::string t = platform::formatRealShortest(metres);
        const std::size_t point = t.find('.');
        if (point != std::string::npos && t.size() - point - 1 > 3) return std::nullopt;
        return std::llround(metres * 1000);
    };
    // "" when the rooms of a caisson of B m are whole millimetres and fill its inner width,
    // else what is wrong.
    auto roomFault = [&](int n, double B, const std::vector<double>& rooms) -> std::string {
        const auto width = millimetres(B);
        if (!width) return "width " + platform::formatRealShortest(B);
        long long sum = 0;
        for (double r : rooms) {
            const auto mm = millimetres(r);
            if (!mm) return "room " + platform::formatRealShortest(r);
            sum += *mm;
        }
        const long long inner = *width - 2 * 500 - 200 * (n - 1);
        if (sum != inner) return "rooms " + std::to_string(sum) + " mm in " + std::to_string(inner) + " mm";
        return "";
    };
    auto roomsOf = [](const CaissonBlockPart& c, int n) {
        return std::vector<double>(c.roomWidthsTransverse.begin(), c.roomWidthsTransverse.begin() + n);
    };
    auto labelFault = [&](const CaissonBlockPart& c) -> std::string {
        return millimetres(c.labelX) ? "" : "label x " + platform::formatRealShortest(c.labelX);
    };

    for (const int n : {2, 4, 10}) {
        SCOPED_TRACE(std::to_string(n) + " rooms");
        SetUp();
        CaissonBlockPart& c = ds.blocks.slots[0].caisson;
        ASSERT_EQ(c.sideWallThicknessTransverse, 0.5);
        ASSERT_EQ(c.partitionThicknessTransverse, 0.2);
        c.width = 16.001;
        c.roomCountTransverse = static_cast<int16_t>(n);
        ASSERT_TRUE(splitRoomWidths(n, c.width, 0.5, 0.5, 0.2, c.roomWidthsTransverse));
        // The filling of room 1 in every room.
        for (auto& layer : c.fillingLayerThickness)
            for (int r = 2; r <= n; ++r) layer[static_cast<std::size_t>(r)] = layer[1];
        rebuildAllOutlines(ds);
        settings = {0, 20, 0.1, 0};

        EXPECT_EQ(trial(), TrialOutcome::Finished);
        ASSERT_EQ(calCaissons.size(), 21u);
        for (int S = 0; S <= 20; ++S) {
            const CaissonBlockPart& k = calCaissons[static_cast<std::size_t>(S)];
            EXPECT_EQ(millimetres(k.width), 16001 + 100 * S) << "condition file of trial " << S;
            EXPECT_EQ(roomFault(n, k.width, roomsOf(k, n)), "") << "condition file of trial " << S;
            EXPECT_EQ(labelFault(k), "") << "condition file of trial " << S;
        }
        EXPECT_EQ(calNoise, std::vector<std::string>{});

        // The trial table: per row of b, the rooms and the width after the cases' values.
        const auto lines = tableFile();
        EXPECT_EQ(longDecimals(lines), std::vector<std::string>{});
        ASSERT_GE(lines.size(), 23u);
        for (int S = 0; S <= 20; ++S) {
            std::vector<std::string> items;
            std::stringstream row(lines[static_cast<std::size_t>(2 + S)]);
            for (std::string item; std::getline(row, item, ',');) items.push_back(item);
            // letter, "(x", "level)", S, sliding, overturning, empty, rooms, width.
            ASSERT_GE(items.size(), static_cast<std::size_t>(8 + n)) << lines[static_cast<std::size_t>(2 + S)];
            ASSERT_EQ(items[6], "") << lines[static_cast<std::size_t>(2 + S)];
            std::vector<double> rooms;
            for (int r = 0; r < n; ++r) rooms.push_back(*platform::parseReal(items[static_cast<std::size_t>(7 + r)]));
            const double B = *platform::parseReal(items[static_cast<std::size_t>(7 + n)]);
            EXPECT_EQ(millimetres(B), 16001 + 100 * S) << "table row of trial " << S;
            EXPECT_EQ(roomFault(n, B, rooms), "") << "table row of trial " << S;
        }

        // The data set the trial leaves, held and stored.
        EXPECT_EQ(millimetres(c.width), 18001);
        EXPECT_EQ(roomFault(n, c.width, roomsOf(c, n)), "");
        EXPECT_EQ(labelFault(c), "");
        ASSERT_TRUE(saveProjectData(ds, (data.path() / "kept").string(), kSaveDataFile).ok());
        const auto stored = platform::readTextLines(data.path() / "kept.QJ3");
        ASSERT_TRUE(stored);
        EXPECT_EQ(longDecimals(*stored), std::vector<std::string>{});
        DataSet back;
        resetDataToDefaults(back);
        ASSERT_TRUE(loadProjectData(back, data.path() / "kept.QJ3").ok());
        const CaissonBlockPart& k = back.blocks.slots[0].caisson;
        EXPECT_EQ(roomFault(n, k.width, roomsOf(k, n)), "") << "stored";
        EXPECT_EQ(labelFault(k), "") << "stored";

        // The caisson editor on the result: its total blue, "終了" takes it as it stands.
        ScriptedShellNotifier shell;
        QWidget owner;
        const BlockRecord before = ds.blocks.slots[0];
        CaissonEditor editor(&owner, ds, shell, 0, false, false, FeatureSwitches{});
        const QLabel* total = editor.findChild<QLabel*>("lbl_KS2A_11");
        ASSERT_TRUE(total);
        EXPECT_EQ(total->palette().color(QPalette::WindowText), QColor(0, 0, 255)) << total->text().toStdString();
        editor.finish();
        EXPECT_EQ(shell.boxes.shown.size(), 0u) << (shell.boxes.shown.empty() ? "" : shell.boxes.shown[0].text);
        EXPECT_EQ(editor.result(), QDialog::Accepted);
        EXPECT_EQ(ds.blocks.slots[0].caisson.roomWidthsTransverse, before.caisson.roomWidthsTransverse);
        EXPECT_EQ(ds.blocks.slots[0].caisson.width, before.caisson.width);
        EXPECT_EQ(ds.blocks.slots[0].caisson.labelX, before.caisson.labelX);
    }
}

// The pitch moves by whole millimetres, whether typed or read with more decimals; one that
// rounds to no millimetre is refused before anything is written; 0 repeats the same
// calculation.
TEST_F(TrialLoopTest, ThePitchIsHeldToWholeMillimetres) {
    std::vector<std::string> increments;
    auto watchIncrements = [&] {
        increments.clear();
        hooks.showStep = [&](const TrialStepView& v) { increments.push_back(v.incrementText); };
    };
    // 0.0015 is 2 mm a step: three steps widen 16.0 to 16.006, and the table says so.
    watchIncrements();
    settings = {0, 3, 0.0015, 0};
    EXPECT_EQ(trial(), TrialOutcome::Finished);
    EXPECT_EQ(calWidths, (std::vector<double>{16.0, 16.002, 16.004, 16.006}));
    EXPECT_EQ(width(), 16.006);
    EXPECT_EQ(rearToe(), 18.006);
    EXPECT_EQ(increments, (std::vector<std::string>{"増分 0m", "増分 0.002m", "増分 0.004m", "増分 0.006m"}));
    EXPECT_EQ(longDecimals(tableFile()), std::vector<std::string>{});

    // Below half a millimetre either way: a box, no element file, no table file, no run.
    for (const double pitch : {0.0004, -0.0004, 1e-9}) {
        SetUp();
        fs::remove(data.path() / "example_SPTrial.CSV");
        fs::remove(data.path() / "example.SPT");
        const DataSet before = ds;
        const TrialElementTable elements = table;
        settings = {0, 3, pitch, 0};
        EXPECT_EQ(trial(), TrialOutcome::PitchRefused) << pitch;
        EXPECT_EQ(runs, 0) << pitch;
        ASSERT_EQ(boxes.shown.size(), 1u) << pitch;
        EXPECT_EQ(boxes.shown[0].text, "ピッチは0か、絶対値0.001～1000(m)の範囲で入力して下さい。");
        EXPECT_FALSE(fs::exists(data.path() / "example_SPTrial.CSV")) << pitch;
        EXPECT_FALSE(fs::exists(data.path() / "example.SPT")) << pitch;
        EXPECT_TRUE(ds == before) << pitch;
        EXPECT_TRUE(table == elements) << pitch;
    }

    // 0: the same calculation three more times, nothing moves.
    SetUp();
    watchIncrements();
    settings = {0, 3, 0, 0};
    EXPECT_EQ(trial(), TrialOutcome::Finished);
    EXPECT_EQ(calWidths, (std::vector<double>{16.0, 16.0, 16.0, 16.0}));
    EXPECT_EQ(increments, (std::vector<std::string>{"増分 0m", "増分 0m", "増分 0m", "増分 0m"}));

    // A negative pitch narrows by whole millimetres: -0.0996 is -0.1.
    SetUp();
    watchIncrements();
    settings = {0, 2, -0.0996, 0};
    EXPECT_EQ(trial(), TrialOutcome::Finished);
    EXPECT_EQ(calWidths, (std::vector<double>{16.0, 15.9, 15.8}));
    EXPECT_EQ(increments.back(), "増分 -0.2m");
}

}  // namespace
}  // namespace design
