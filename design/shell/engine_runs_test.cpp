#include "design/shell/engine_runs.h"

#include "design/shell/check_test_data.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/startup.h"
#include "design/shell/test_support.h"
#include "platform/textfile.h"

#include "platform/files.h"

#include <QAction>

#include <gtest/gtest.h>

#include <cerrno>

namespace design {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

TEST(FormPosition, TwipsToPixelsTakenToTheNextLowerWholeNumber) {
    const auto lines = formPositionLines({-70, -15, 6000, 9014});
    EXPECT_EQ(lines[0], "-5") << "-70 / 15 = -4.67";
    EXPECT_EQ(lines[1], "-1");
    EXPECT_EQ(lines[2], "400");
    EXPECT_EQ(lines[3], "600") << "9014 / 15 = 600.93";
    EXPECT_EQ(formPositionLines({-1, 0, 14, 15})[0], "-1");
    EXPECT_EQ(formPositionLines({-1, 0, 14, 15})[2], "0");
}

TEST(TrialFileStem, UntitledDataSetsUseTheProgramFolder) {
    CurrentFile f{"/d/wall.QJ3", "/d/wall", "/d/", "wall"};
    EXPECT_EQ(trialFileStem(f, "/prog"), "/d/wall");
    f.name = "無題";
    EXPECT_EQ(trialFileStem(f, "/prog"), "/prog/untitled");
}

class FakeHost : public RunHost {
public:
    WindowRectTwips windowRect() const override { return rect; }
    void storeAllPages() override { ++stores; }
    int askSaveChanges() override {
        ++saveAsks;
        return saveAnswer;
    }
    CurrentFile currentFile() const override { return file; }
    void setMainWindowEnabled(bool e) override {
        enabled = e;
        enableCalls.push_back(e);
    }
    WindowRectTwips rect{-70, 300, 9000, 12000};
    CurrentFile file;
    int stores = 0, saveAsks = 0, saveAnswer = 1;
    bool enabled = true;
    std::vector<bool> enableCalls;
};

class EngineRunsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ds->working.ProgramFolder = folder.path().string();
        // A history of three rows, 0 to 20 s, all inside the trial window.
        WaterLevelHistory& h = ds->waterLevelHistory;
        h.rowCount = 3;
        for (auto* v : {&h.frontLevels, &h.backLevels, &h.frontMinusBack, &h.backMinusFront}) v->assign(4, 0.0);
        h.times = {0, 10, 20, 0};
        ds->waterLevelTrial.startTime = 0;
        ds->waterLevelTrial.endTime = 20;
        host.file = {(data.path() / "wall.QJ3").string(), (data.path() / "wall").string(), data.path().string() + "/",
                     "wall"};
        runs.runChild = [this](std::string_view line, int pause) {
            commands.push_back(std::string(line));
            pauses.push_back(pause);
            enabledDuringRun = host.enabled;
            if (duringRun) duringRun();
            return exitCode;
        };
        runs.showResults = [this] { ++resultsShown; };
        runs.showTsunamiTrialResults = [this] { ++trialResultsShown; };
    }
    fs::path trial(const char* suffix) const { return data.path() / (std::string("wall") + suffix); }

    test::TempFolder folder, data;
    std::unique_ptr<DataSet> ds = test::validDataSet();
    FakeHost host;
    platform::RecordingNotifier notifier;
    EngineRuns runs{host, *ds, notifier, folder.path()};
    std::vector<std::string> commands;
    std::vector<int> pauses;
    int exitCode = 0;
    bool enabledDuringRun = true;
    std::function<void()> duringRun;
    int resultsShown = 0, trialResultsShown = 0;
};

TEST_F(EngineRunsTest, CalculationHandsOverItsFilesAndShowsTheResults) {
    test::writeFile(folder.path() / "01ABC.PDT", "old page");
    duringRun = [this] {
        EXPECT_FALSE(fs::exists(folder.path() / "01ABC.PDT")) << "the outputs of the last run are gone";
        EXPECT_TRUE(fs::exists(folder.path() / "VEXJKN.CAL"));
    };
    runs.runCalculation();
    EXPECT_EQ(commands, std::vector<std::string>{"QMSCAL.EXE"});
    EXPECT_EQ(pauses, std::vector<int>{0});
    EXPECT_FALSE(enabledDuringRun);
    EXPECT_TRUE(host.enabled);
    EXPECT_EQ(resultsShown, 1);
    EXPECT_EQ(test::readFile(folder.path() / "FORMPOS.DAT"), "-5\r\n20\r\n600\r\n800\r\n");
    EXPECT_EQ(test::readFile(folder.path() / "DT_PATH"), (data.path() / "wall").string() + "\r\n");
    EXPECT_EQ(host.stores, 1);
    EXPECT_TRUE(notifier.shown.empty());

    exitCode = 1;
    runs.runCalculation();
    EXPECT_EQ(resultsShown, 1) << "a failed run shows no results";
    EXPECT_TRUE(host.enabled);
}

TEST_F(EngineRunsTest, InputErrorsAndACancelledSaveStopBeforeTheEngine) {
    ds->checkPoints.CheckPointCount = 0;
    runs.runCalculation();
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(fs::exists(folder.path() / "FORMPOS.DAT"));
    EXPECT_FALSE(fs::exists(folder.path() / "DT_PATH"));
    EXPECT_EQ(host.saveAsks, 0);
    EXPECT_TRUE(host.enableCalls.empty()) << "the window was never disabled";

    ds = test::validDataSet();
    EngineRuns again{host, *ds, notifier, folder.path()};
    again.runChild = runs.runChild;
    host.saveAnswer = 2;
    again.runCalculation();
    EXPECT_TRUE(commands.empty());
    EXPECT_FALSE(fs::exists(folder.path() / "DT_PATH")) << "a cancelled save prompt ends before DT_PATH";
}

TEST_F(EngineRunsTest, AProgramThatCannotStartIsToldAndTheWindowEnabled) {
    exitCode = -1;
    runs.runCalculation();
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].text, "実行ファイル[QMSCAL.EXE]を起動できません。\n [" + folder.path().string() +
                                          "]\n安定計算は行われませんでした。");
    EXPECT_TRUE(host.enabled);
    EXPECT_EQ(resultsShown, 0);
}

// Settings of a wave-force trial that the input check lets through.
void setWaveForceTrial(DataSet& d) {
    WaveForceTrialSettings& w = d.waveForceTrial;
    w.deepWaterHeight = 3;
    w.deepWaterPeriod = 8;
    w.tideStep = 0.1;
    w.depthStep = 0.1;
    w.waveLengthMode = 0;
    w.wavePeriod = 8;
    w.startTideLevel = 2;
    w.endTideLevel = 0;
    w.frontGroundLevel = -10;
    w.hbEntered = 0;
    d.conditions.DesignStandard = 2;
    d.waves.fishingPortGoda = 1;
}

// An engine that a signal ends (killed, or crashed) has told nothing: the design program tells
// it in one box that names the calculation and says that its results may be incomplete, and
// opens no results window. Here the engine of the program folder is a script that ends itself so.
TEST_F(EngineRunsTest, AnEngineEndedByASignalIsToldInOneBoxAndOpensNoResults) {
    setWaveForceTrial(*ds);
    runs.runChild = nullptr;
    const struct {
        const char* script;
        const char* how;
    } ends[] = {{"kill -KILL $$", "シグナル 9"}, {"kill -SEGV $$", "シグナル 11"}};
    const struct {
        void (EngineRuns::*run)();
        const char* calculation;
    } runsOf[] = {{&EngineRuns::runCalculation, "安定計算"},
                  {&EngineRuns::runTsunamiTrial, "水位トライアル計算"},
                  {&EngineRuns::runWaveForceTrial, "潮位トライアル計算"}};
    for (const auto& end : ends)
        for (const auto& r : runsOf) {
            SCOPED_TRACE(std::string(r.calculation) + " " + end.script);
            test::writeScript(folder.path() / "qmscal", end.script);
            notifier = platform::RecordingNotifier{};
            (runs.*r.run)();
            ASSERT_EQ(notifier.shown.size(), 1u);
            EXPECT_EQ(notifier.shown[0].caption, "Morvane6");
            const std::string told = std::string(r.calculation) + "が異常終了しました (" + end.how +
                                     ")。\n計算結果は不完全な可能性があります。";
            EXPECT_EQ(notifier.shown[0].text.substr(0, told.size()), told) << notifier.shown[0].text;
            EXPECT_EQ(resultsShown, 0);
            EXPECT_EQ(trialResultsShown, 0);
            EXPECT_TRUE(host.enabled);
        }
}

// A wave-force trial leaves the design-wave page of the last trial, and every other page and
// result of the last run, until it has succeeded; a trial that did not succeed is told with
// what the result buttons and printing then open: the last trial's results when the engine
// kept them, the files it put in place (a cancel), or none.
TEST_F(EngineRunsTest, AWaveForceTrialKeepsTheLastResultsUntilItSucceeds) {
    setWaveForceTrial(*ds);
    const std::vector<fs::path> kept = {folder.path() / "00HAKOU.PDT", folder.path() / "00KsZu.PZA",
                                        folder.path() / "00CHKLST.PDT", folder.path() / "VEXRES.DAT",
                                        trial("_HtTrl_Hakou.CSV")};
    const auto lay = [&] {
        for (const fs::path& f : kept) test::writeFile(f, "the last run's " + f.filename().string());
    };
    lay();
    exitCode = 1;
    runs.runWaveForceTrial();
    for (const fs::path& f : kept) EXPECT_EQ(test::readFile(f), "the last run's " + f.filename().string()) << f;
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].text,
              "潮位トライアル計算は正常に終了しませんでした。\nトライアル結果ファイルと帳票は計算前のままです。"
              "結果表示と帳票印刷では、前回のトライアル計算の結果が表示されます。");

    // A cancel: the engine has put the levels computed so far in place.
    duringRun = [&] { test::writeFile(trial("_HtTrl_Hakou.CSV"), "the levels before the cancel"); };
    notifier = platform::RecordingNotifier{};
    runs.runWaveForceTrial();
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].text,
              "潮位トライアル計算は正常に終了しませんでした。\n結果表示と帳票印刷では、今回の計算で書き出したトライアル"
              "結果 (中止した場合は中止までに計算した潮位の結果) が表示されます。");

    // No trial before.
    duringRun = nullptr;
    for (const fs::path& f : kept) fs::remove(f);
    notifier = platform::RecordingNotifier{};
    runs.runWaveForceTrial();
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].text,
              "潮位トライアル計算は正常に終了しませんでした。\nトライアル結果ファイルと帳票は計算前のままです。"
              "前回のトライアル計算の結果はありません。");

    // Success: the outputs of the last run go, the trial's page stays.
    lay();
    exitCode = 0;
    duringRun = [&] { test::writeFile(folder.path() / "00HAKOU.PDT", "the new page"); };
    notifier = platform::RecordingNotifier{};
    runs.runWaveForceTrial();
    EXPECT_TRUE(notifier.shown.empty());
    EXPECT_EQ(test::readFile(folder.path() / "00HAKOU.PDT"), "the new page");
    EXPECT_FALSE(fs::exists(folder.path() / "00CHKLST.PDT"));
    EXPECT_FALSE(fs::exists(folder.path() / "VEXRES.DAT"));
}

// Trial backups: the user's earlier trial files are never lost. A cancel (status 1 in
// mode.flg) deletes the files of the steps made so far.
TEST_F(EngineRunsTest, ACancelledTrialWithoutEarlierFilesDeletesTheNewOnesWithoutAsking) {
    exitCode = 1;
    duringRun = [this] {
        for (const char* s : {"_TURES.CSV", "_TUTRL.CSV", "_TUBSP.CSV"}) test::writeFile(trial(s), "new");
        test::writeFile(folder.path() / "mode.flg", "1\r\n");
    };
    runs.runTsunamiTrial();
    EXPECT_EQ(commands, std::vector<std::string>{"QMSCAL.EXE TRIAL"});
    for (const char* s : {"_TURES.CSV", "_TUTRL.CSV", "_TUBSP.CSV", "_TURES.BAK"})
        EXPECT_FALSE(fs::exists(trial(s))) << s;
    EXPECT_TRUE(notifier.shown.empty()) << "no restore offered without backups";
    EXPECT_TRUE(host.enabled);
}

TEST_F(EngineRunsTest, ACancelledTrialAfterABackupOffersTheRestore) {
    for (Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
        test::writeFile(trial("_TURES.CSV"), "earlier results");
        test::writeFile(trial("_TUTRL.CSV"), "earlier history");
        fs::remove(trial("_TUBSP.CSV"));
        exitCode = 1;
        duringRun = [this] {
            EXPECT_EQ(test::readFile(trial("_TURES.BAK")), "earlier results");
            test::writeFile(trial("_TURES.CSV"), "half written");
            test::writeFile(trial("_TUBSP.CSV"), "new");
            test::writeFile(folder.path() / "mode.flg", "1\r\n");
        };
        notifier = platform::RecordingNotifier{};
        notifier.scripted = {answer};
        runs.runTsunamiTrial();
        ASSERT_EQ(notifier.shown.size(), 1u);
        EXPECT_EQ(notifier.shown[0].caption, "Morvane6");
        EXPECT_EQ(notifier.shown[0].text,
                  "トライアル計算はキャンセルされました。\n前回のトライアル結果はBAKファイルとして保存されています。\n"
                  "ファイルを復元しますか？");
        EXPECT_FALSE(fs::exists(trial("_TUBSP.CSV"))) << "the new file is deleted";
        EXPECT_EQ(test::readFile(trial("_TURES.BAK")), "earlier results") << "the backup stays";
        EXPECT_EQ(test::readFile(trial("_TUTRL.BAK")), "earlier history");
        if (answer == Answer::Yes) {
            EXPECT_EQ(test::readFile(trial("_TURES.CSV")), "earlier results");
            EXPECT_EQ(test::readFile(trial("_TUTRL.CSV")), "earlier history");
        } else {
            EXPECT_FALSE(fs::exists(trial("_TURES.CSV")));
        }
        EXPECT_TRUE(host.enabled);
    }
}

// A trial that failed (status -1, or no status written by this run: a stale file of an
// earlier cancel counts for nothing) deletes nothing: the files the engine kept stay, no
// restore is offered, and the box says that the trial failed and what the result button
// opens.
TEST_F(EngineRunsTest, AFailedTrialKeepsItsFilesAndSaysItFailed) {
    const fs::path status = folder.path() / "mode.flg";
    const struct {
        const char* what;
        std::function<void()> before, during;
    } ends[] = {
        {"status -1", [&] { fs::remove(status); }, [&] { test::writeFile(status, "-1\r\n"); }},
        {"no status", [&] { fs::remove(status); }, nullptr},
        {"a stale cancel", [&] { test::writeFile(status, "1\r\n"); }, nullptr},
    };
    exitCode = 1;
    for (const auto& end : ends) {
        SCOPED_TRACE(end.what);
        end.before();
        duringRun = end.during;
        for (const char* s : {"_TURES.CSV", "_TUTRL.CSV", "_TUBSP.CSV"}) test::writeFile(trial(s), "earlier");
        notifier = platform::RecordingNotifier{};
        notifier.scripted = {Answer::Yes};
        runs.runTsunamiTrial();
        for (const char* s : {"_TURES.CSV", "_TUTRL.CSV", "_TUBSP.CSV"}) EXPECT_EQ(test::readFile(trial(s)), "earlier") << s;
        ASSERT_EQ(notifier.shown.size(), 1u);
        EXPECT_EQ(notifier.shown[0].buttons, platform::Buttons::Ok);
        EXPECT_EQ(notifier.shown[0].text,
                  "水位トライアル計算は正常に終了しませんでした。\nトライアル結果ファイルは計算前のままです。"
                  "結果表示(水位トライアル) では、前回のトライアル計算の結果が表示されます。");
        EXPECT_EQ(trialResultsShown, 0);
        EXPECT_TRUE(host.enabled);
    }
    // Without an earlier trial.
    for (const char* s : {"_TURES.CSV", "_TUTRL.CSV", "_TUBSP.CSV"}) fs::remove(trial(s));
    duringRun = [&] { test::writeFile(status, "-1\r\n"); };
    notifier = platform::RecordingNotifier{};
    runs.runTsunamiTrial();
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].text,
              "水位トライアル計算は正常に終了しませんでした。\nトライアル結果ファイルは計算前のままです。"
              "前回のトライアル計算の結果はありません。");
}

TEST_F(EngineRunsTest, AResultFileThatCannotBeOpenedRefusesTheTrial) {
    test::writeFile(trial("_TURES.CSV"), "earlier results");
    fs::create_directories(trial("_TUTRL.CSV"));  // cannot be opened as a file
    runs.runTsunamiTrial();
    EXPECT_TRUE(commands.empty()) << "the engine is not started";
    EXPECT_EQ(test::readFile(trial("_TURES.BAK")), "earlier results") << "files before it stay copied";
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].text,
              "トライアル結果ファイル(TUTRL)にアクセスできません。\n [" + trial("_TUTRL.CSV").string() +
                  "]\n\n他のアプリケーションで開いていないか確認して下さい。\n処理を中止します。");
    EXPECT_TRUE(host.enabled);
}

// On a disk that has filled up (the writer's seam), every box of a file that could not be
// written says why, in the words of the system's boxes: the data path, the condition file,
// a trial file's backup and its restore.
TEST_F(EngineRunsTest, FileFailureBoxesSayWhy) {
    const std::string full = platform::writeErrorText({platform::WriteError::At::Writing, ENOSPC}, "x");
    test::writeFile(trial("_TURES.CSV"), "earlier results");
    test::writeFile(trial("_TURES.BAK"), "the backup");
    const struct {
        const char* what;
        std::function<void()> run;
        const char* told;  // the start of the box
    } cases[] = {
        {"data path", [&] { runs.writeDataPathFile(); }, "ファイル[DT_PATH]を書き込めません。"},
        {"condition file", [&] { runs.runCalculation(); }, "作業ファイル[VEXJKN.CAL]を書き込めません。"},
        {"backup", [&] { EXPECT_EQ(runs.backupTrialResults(), 2); },
         "トライアル結果ファイル(TURES)をBAKファイルとして保存できません。"},
        {"restore", [&] { runs.restoreTrialResults(); }, "トライアル結果ファイルを復元できませんでした。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        notifier = platform::RecordingNotifier{};
        // The data path of the calculation goes through; the condition file after it fails.
        platform::failWritesAfter(std::string(c.what) == "condition file" ? 4096 : 0);
        c.run();
        platform::failWritesAfter(std::nullopt);
        ASSERT_FALSE(notifier.shown.empty());
        const std::string& text = notifier.shown.back().text;
        EXPECT_EQ(text.rfind(c.told, 0), 0u) << text;
        EXPECT_NE(text.find("\n" + full), std::string::npos) << text;
    }
    EXPECT_EQ(test::readFile(trial("_TURES.CSV")), "earlier results");
    EXPECT_EQ(test::readFile(trial("_TURES.BAK")), "the backup");
    EXPECT_TRUE(commands.empty());
}

TEST_F(EngineRunsTest, ABackupThatCannotBeWrittenRefusesTheTrial) {
    test::writeFile(trial("_TURES.CSV"), "earlier results");
    fs::create_directories(trial("_TURES.BAK") / "held");  // the backup cannot be replaced
    runs.runTsunamiTrial();
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(test::readFile(trial("_TURES.CSV")), "earlier results");
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].text.substr(0, notifier.shown[0].text.find('\n')),
              "トライアル結果ファイル(TURES)をBAKファイルとして保存できません。");
    EXPECT_TRUE(host.enabled);
}

TEST_F(EngineRunsTest, ARestoreThatFailsKeepsTheBackups) {
    test::writeFile(trial("_TURES.CSV"), "earlier results");
    exitCode = 1;
    duringRun = [this] {
        fs::remove(trial("_TURES.CSV"));
        fs::create_directories(trial("_TURES.CSV") / "held");  // the restore cannot write here
        test::writeFile(folder.path() / "mode.flg", "1\r\n");
    };
    notifier.scripted = {Answer::Yes};
    runs.runTsunamiTrial();
    ASSERT_EQ(notifier.shown.size(), 2u);
    EXPECT_EQ(notifier.shown[1].text,
              "トライアル結果ファイルを復元できませんでした。\nBAKファイルはそのまま残っています。\n [" +
                  trial("_TURES.BAK").string() + "]\n同じ名前のフォルダがあります。");
    EXPECT_EQ(test::readFile(trial("_TURES.BAK")), "earlier results");
    EXPECT_TRUE(host.enabled);
}

TEST_F(EngineRunsTest, SuccessfulTrialKeepsTheBackupsAndShowsItsResults) {
    test::writeFile(trial("_TURES.CSV"), "earlier results");
    duringRun = [this] { test::writeFile(trial("_TURES.CSV"), "new results"); };
    runs.runTsunamiTrial();
    EXPECT_EQ(trialResultsShown, 1);
    EXPECT_EQ(test::readFile(trial("_TURES.CSV")), "new results");
    EXPECT_EQ(test::readFile(trial("_TURES.BAK")), "earlier results");
}

TEST_F(EngineRunsTest, UntitledTrialUsesTheUntitledStemOfTheProgramFolder) {
    host.file = {"", "", "", "無題"};
    test::writeFile(folder.path() / "untitled_TURES.CSV", "earlier");
    exitCode = 1;
    runs.runTsunamiTrial();
    EXPECT_EQ(test::readFile(folder.path() / "DT_PATH"), (folder.path() / "untitled").string() + "\r\n");
    EXPECT_EQ(test::readFile(folder.path() / "untitled_TURES.BAK"), "earlier");
}

TEST_F(EngineRunsTest, TrialButtonNeedsATimeHistory) {
    ds->waterLevelHistory.rowCount = 0;
    runs.runTsunamiTrialFromPage();
    EXPECT_TRUE(commands.empty());
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].caption, "エラー");
    EXPECT_EQ(notifier.shown[0].text, "時刻歴水位データが選択されていません。\n計算を中止します。");
    WaterLevelHistory& h = ds->waterLevelHistory;
    h.rowCount = 3;
    for (auto* v : {&h.times, &h.frontLevels, &h.backLevels, &h.frontMinusBack, &h.backMinusFront}) v->assign(4, 0.0);
    notifier = platform::RecordingNotifier{};
    runs.runTsunamiTrialFromPage();
    EXPECT_TRUE(notifier.shown.empty());
    EXPECT_EQ(commands, std::vector<std::string>{"QMSCAL.EXE TRIAL"});
}

// A tsunami trial that would compute nothing, or take a value no breakwater can have, is refused
// before anything is handed over: one box lists a window that holds no row of the history and
// each box of the trial page (or row of its forces and history) beyond the ordinary size.
TEST_F(EngineRunsTest, ATsunamiTrialWithoutStepsOrWithAnImpossibleValueIsRefused) {
    const struct {
        void (*change)(DataSet&);
        const char* items;
    } cases[] = {
        {[](DataSet& d) {
             d.waterLevelTrial.startTime = 30;
             d.waterLevelTrial.endTime = 40;
         },
         " 計算時間 [30.0]～[40.0] に時刻歴水位データがありません\n"},
        {[](DataSet& d) { d.waterLevelTrial.endTime = -0.5; }, " 計算時間 [0.0]～[-0.5] に時刻歴水位データがありません\n"},
        // Just after the row of 20 s: the box tells the bounds apart from the row's time.
        {[](DataSet& d) { d.waterLevelTrial.startTime = d.waterLevelTrial.endTime = 20.0002; },
         " 計算時間 [20.0002]～[20.0002] に時刻歴水位データがありません\n"},
        {[](DataSet& d) { d.waterLevelTrial.startTime = 1e308; },
         " 計算時間 開始時刻：値 1e+308 の絶対値が大きすぎます（1e+15 未満）\n"},
        {[](DataSet& d) {
             d.waterLevelTrial.frontFactors[0] = 1e20;
             d.waterLevelTrial.stillWaterLevel = -1e15;
             d.waterLevelHistory.frontLevels[1] = 1e300;
             d.trialForces.rowCounts[1] = 1;
             d.trialForces.rows[1][0].horizontalForce = 2e15;
         },
         " 検討潮位：値 -1e+15 の絶対値が大きすぎます（1e+15 未満）\n"
         " 【押し波時】前面水位≦天端高(非越流)・前面水位＞静水位 前面：値 1e+20 の絶対値が大きすぎます（1e+15 未満）\n"
         " 時刻歴水位データ 2行目 前面水位：値 1e+300 の絶対値が大きすぎます（1e+15 未満）\n"
         " 水位トライアル - 引き波時 1行目 水平力(kN/m)：値 2e+15 の絶対値が大きすぎます（1e+15 未満）\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        auto base = test::validDataSet();
        base->waterLevelHistory = ds->waterLevelHistory;
        base->waterLevelTrial = ds->waterLevelTrial;
        c.change(*base);
        notifier = platform::RecordingNotifier{};
        EngineRuns refusing{host, *base, notifier, folder.path()};
        refusing.runChild = runs.runChild;
        refusing.runTsunamiTrialFromPage();
        EXPECT_TRUE(commands.empty());
        EXPECT_FALSE(fs::exists(folder.path() / "DT_PATH"));
        ASSERT_EQ(notifier.shown.size(), 1u);
        EXPECT_EQ(notifier.shown[0].caption, "Morvane6");
        EXPECT_EQ(notifier.shown[0].text,
                  std::string("津波トライアルデータに誤りがあります。設定を確認して下さい。\n") + c.items);
    }
    // The window's bounds hold a row within 0.0001 s.
    ds->waterLevelTrial.startTime = 20.00009;
    ds->waterLevelTrial.endTime = 25;
    notifier = platform::RecordingNotifier{};
    runs.runTsunamiTrialFromPage();
    EXPECT_TRUE(notifier.shown.empty()) << notifier.shown[0].text;
    EXPECT_EQ(commands, std::vector<std::string>{"QMSCAL.EXE TRIAL"});
}

// The wave-force trial runs under the fishing-port standard with the Goda formula only, and
// looks at the engine's exit status: a trial that did not end normally is told, with which
// results the result buttons then open.
TEST_F(EngineRunsTest, WaveForceTrialOnlyWithTheFishingPortGodaFormula) {
    setWaveForceTrial(*ds);
    ds->conditions.DesignStandard = 1;
    ds->waves.fishingPortGoda = 0;
    runs.runWaveForceTrial();
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(host.saveAsks, 0) << "the box comes before the save prompt";
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].text,
              "波力トライアルは、漁港基準-合田式における計算となります。\n設定を確認して下さい。");
    ds->conditions.DesignStandard = 2;
    ds->waves.fishingPortGoda = 1;
    exitCode = 1;
    runs.runWaveForceTrial();
    EXPECT_EQ(commands, std::vector<std::string>{"QMSCAL.EXE TRIAL_HAT"});
    EXPECT_TRUE(host.enabled);
    ASSERT_EQ(notifier.shown.size(), 2u);
    EXPECT_EQ(notifier.shown[1].caption, "Morvane6");
    EXPECT_EQ(notifier.shown[1].text.substr(0, notifier.shown[1].text.find('\n')),
              "潮位トライアル計算は正常に終了しませんでした。");
    exitCode = 0;
    runs.runWaveForceTrial();
    EXPECT_EQ(commands.size(), 2u);
    EXPECT_EQ(notifier.shown.size(), 2u) << "a trial that ends normally is not told";
}

TEST_F(EngineRunsTest, PrintingNeedsPagesAndWarnsAfterChanges) {
    runs.printReport();
    EXPECT_TRUE(commands.empty());
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].caption, "帳票印刷");
    EXPECT_EQ(notifier.shown[0].text, "未計算の為、印刷する帳票はありません。");

    // Only the floating-stability pages, no calculation since start-up: no warning.
    notifier = platform::RecordingNotifier{};
    ds->working.FloatingPagesWritten = -1;
    runs.printReport();
    EXPECT_EQ(commands, std::vector<std::string>{"VIEWPLK2007.EXE /PDTOPEN"});
    EXPECT_EQ(pauses, std::vector<int>{10});
    EXPECT_FALSE(enabledDuringRun);
    EXPECT_TRUE(host.enabled);
    EXPECT_TRUE(notifier.shown.empty());

    // A calculation on other data: the pages of that run are printed after a notice.
    ds->working.FloatingPagesWritten = 0;
    test::writeFile(folder.path() / "VEXRES.DAT", "results");
    test::writeFile(folder.path() / "VEXJKN.CAL", "other data\r\n");
    runs.printReport();
    EXPECT_EQ(commands.size(), 2u);
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].text, "前回の計算よりデータが更新されています。\n前回の計算結果の印刷を行います。");

    // Tide-level trial pages alone are pages too.
    fs::remove(folder.path() / "VEXRES.DAT");
    test::writeFile(folder.path() / "00hakou.pdt", "page");
    runs.printReport();
    EXPECT_EQ(commands.size(), 3u);
}

}  // namespace
}  // namespace design

namespace design {
namespace {

// The whole path on the built programs: the caisson example opened in the design program
// and calculated from the menu by the engine of the program folder.
class CalculationFromTheMenu : public ::testing::Test {
protected:
    void SetUp() override {
        test::ensureApplication();
        resetServices();
        test::copyProgramFolder(folder.path());
        fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3",
                      data.path() / "caisson_breakwater.QJ3");
    }
    void TearDown() override { resetServices(); }

    test::TempFolder folder, data;
    ScriptedShellNotifier notifier;
};

TEST_F(CalculationFromTheMenu, TheEngineEndsWithZeroAndLeavesItsPages) {
    StartupResult started = startProgram(folder.path(), notifier);
    ASSERT_TRUE(started.window);
    MainWindow& w = *started.window;
    w.openDataFile((data.path() / "caisson_breakwater.QJ3").string(), 1);
    ASSERT_EQ(w.currentFile().name, "caisson_breakwater");
    bool resultsShown = false;
    windowServices().showResults = [&] { resultsShown = true; };
    const std::size_t before = notifier.boxes.shown.size();
    w.menuAction("sakusei")->trigger();
    EXPECT_TRUE(resultsShown) << "exit code 0 opens the results window";
    for (std::size_t i = before; i < notifier.boxes.shown.size(); ++i)
        ADD_FAILURE() << "box " << notifier.boxes.shown[i].caption << ": " << notifier.boxes.shown[i].text;
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(test::readFile(folder.path() / "mode.flg"), "0\r\n") << "the engine ended with status 0";
    EXPECT_FALSE(platform::globNoCase(folder.path(), "*.PDT").empty()) << "the run's pages lie in the program folder";
    EXPECT_EQ(test::readFile(folder.path() / "DT_PATH"), (data.path() / "caisson_breakwater").string() + "\r\n");
    auto formpos = platform::readTextLines(folder.path() / "FORMPOS.DAT");
    ASSERT_TRUE(formpos);
    EXPECT_EQ(formpos->size(), 4u);
    // With the result files written, the results command finds them.
    if (platform::findFileNoCase(folder.path(), "VEXRES.DAT")) {
        notifier.boxes.shown.clear();
        w.menuAction("kekka")->trigger();
        for (const auto& b : notifier.boxes.shown)
            EXPECT_EQ(b.text.find("計算結果データがありません"), std::string::npos);
    }
}

}  // namespace
}  // namespace design

namespace design {
namespace {

// The tsunami trial of the tsunami example run twice by the engine of the program folder, the
// second time with its time-history table read-only (the engine cannot replace it and stops
// with its own box, status -1): the three files of the first trial stay byte for byte, and
// the design program says that the trial failed and what the result button opens; nothing
// asks to restore.
TEST(TsunamiTrialFromTheProgram, AFailedTrialKeepsTheFilesOfTheLastOne) {
    test::ensureApplication();
    resetServices();
    test::TempFolder folder, data;
    test::copyProgramFolder(folder.path());
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_tsunami.QJ3", data.path() / "caisson_tsunami.QJ3");
    ScriptedShellNotifier notifier;
    StartupResult started = startProgram(folder.path(), notifier);
    ASSERT_TRUE(started.window);
    MainWindow& w = *started.window;
    w.openDataFile((data.path() / "caisson_tsunami.QJ3").string(), 1);
    int resultsShown = 0;
    windowServices().showTsunamiTrialResults = [&] { ++resultsShown; };
    windowServices().runTsunamiTrial();
    ASSERT_EQ(resultsShown, 1);
    ASSERT_TRUE(notifier.boxes.shown.empty()) << notifier.boxes.shown[0].text;
    std::vector<std::string> before;
    const std::vector<fs::path> set = {data.path() / "caisson_tsunami_TURES.CSV",
                                       data.path() / "caisson_tsunami_TUTRL.CSV",
                                       data.path() / "caisson_tsunami_TUBSP.CSV"};
    for (const fs::path& f : set) {
        before.push_back(test::readFile(f));
        EXPECT_FALSE(before.back().empty()) << f;
    }

    fs::permissions(set[1], fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    notifier.boxes.scripted = {platform::Answer::Yes};
    windowServices().runTsunamiTrial();
    EXPECT_EQ(test::readFile(folder.path() / "mode.flg"), "-1\r\n") << "the engine stopped with its box";
    for (std::size_t i = 0; i < set.size(); ++i) EXPECT_EQ(test::readFile(set[i]), before[i]) << set[i];
    EXPECT_EQ(resultsShown, 1);
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text,
              "水位トライアル計算は正常に終了しませんでした。\nトライアル結果ファイルは計算前のままです。"
              "結果表示(水位トライアル) では、前回のトライアル計算の結果が表示されます。");
    EXPECT_TRUE(w.isEnabled());
    resetServices();
}

// The wave-force trial of the fishing-port example run twice by the engine of the program
// folder, the second time without its table of λ0 (the engine stops with its own box): the
// design-wave page, its figure lists and the four tables of the first trial stay byte for byte,
// and the design program says that the result buttons and printing open them.
TEST(WaveForceTrialFromTheProgram, AFailedTrialKeepsTheDesignWavePageOfTheLastOne) {
    test::ensureApplication();
    resetServices();
    test::TempFolder folder, data;
    test::copyProgramFolder(folder.path());
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / "fishing_port_goda.QJ3", data.path() / "fishing_port_goda.QJ3");
    ScriptedShellNotifier notifier;
    StartupResult started = startProgram(folder.path(), notifier);
    ASSERT_TRUE(started.window);
    MainWindow& w = *started.window;
    w.openDataFile((data.path() / "fishing_port_goda.QJ3").string(), 1);
    const std::vector<fs::path> set = {folder.path() / "00HAKOU.PDT",
                                       folder.path() / "00KsSaihaZu.PZA",
                                       folder.path() / "00KsZu.PZA",
                                       folder.path() / "00Ramuda0Zu.PZA",
                                       data.path() / "fishing_port_goda_HtTrl_Hakou.CSV",
                                       data.path() / "fishing_port_goda_HtTrl_Saiha.CSV",
                                       data.path() / "fishing_port_goda_HtTrl_ShosaY.CSV",
                                       data.path() / "fishing_port_goda_HtTrl_ShosaT.CSV"};
    windowServices().runWaveForceTrial();
    std::vector<std::string> before;
    for (const fs::path& f : set) {
        before.push_back(test::readFile(f));
        EXPECT_FALSE(before.back().empty()) << f;
    }
    ASSERT_TRUE(notifier.boxes.shown.empty()) << notifier.boxes.shown[0].text;

    fs::remove(folder.path() / "Ramuda0.csv");
    windowServices().runWaveForceTrial();
    EXPECT_EQ(test::readFile(folder.path() / "mode.flg"), "-1\r\n") << "the engine stopped with its box";
    for (std::size_t i = 0; i < set.size(); ++i) EXPECT_EQ(test::readFile(set[i]), before[i]) << set[i];
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text,
              "潮位トライアル計算は正常に終了しませんでした。\nトライアル結果ファイルと帳票は計算前のままです。"
              "結果表示と帳票印刷では、前回のトライアル計算の結果が表示されます。");
    EXPECT_TRUE(w.isEnabled());
    resetServices();
}

}  // namespace
}  // namespace design
