#include "engine/core/entry.h"

#include <gtest/gtest.h>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "platform/cp932.h"

namespace engine {
namespace {

using test::EngineRun;
using test::ScratchFolder;

TEST(RunMode, CommandWords) {
    struct Case { const char* text; int mode; };
    const Case cases[] = {
        {"", 0},        {"TRIAL", 1},  {"TRIAL_HAT", 2}, {"SPTRIAL", 3},   {"trial", 0},
        {"TRIAL ", 0},  {" TRIAL", 0}, {"SPTRIAL2", 0},  {"TRIAL_HAT ", 0}, {"Trial_Hat", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(runModeFromCommand(c.text), c.mode) << "[" << c.text << "]";
}

TEST(Progress, StageLabelsAre26Bytes) {
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(platform::cp932Width(progressStageLabel(k)), 26) << k;
    EXPECT_EQ(progressStageLabel(2), "壁体重量の算定            ");
}

// The trials' progress lines print their values with the fixed formats; a value of magnitude
// 1e15 or more (which the fixed formats print with up to 309 digits) in its short form.
TEST(Progress, TrialLinesShowAValueBeyondAnySizeInShortForm) {
    struct Lines : platform::Progress {
        std::vector<std::string> texts;
        void setStage(const std::string&) override {}
        void setText(const std::string& text) override { texts.push_back(text); }
        void setCancelVisible(bool) override {}
        bool cancelRequested() override { return false; }
        void close() override {}
    } lines;
    ScratchFolder folder;
    platform::RecordingNotifier notifier;
    platform::FixedClock clock{platform::makeTime(2026, 4, 3, 9, 5, 7)};
    installEngineServices(folder.path(), notifier, lines, clock);
    RunMode = kModeTideTrial;
    showTideTrialProgress(1e308, -1e308, 1e308, 0, 0);
    showTideTrialProgress(2.35, 1.0, 0.1, 1e20, 1);
    showTideTrialProgress(2.35, -1.0, 0.1, -0.35, 1);
    RunMode = kModeTsunamiTrial;
    showTsunamiTrialProgress(0, 1e308, 0, 0, 0, 0);
    showTsunamiTrialProgress(0, 600, 1e20, 1.8, -1e308, 1);
    showTsunamiTrialProgress(0, 600, 12.5, 1.8, -0.25, 1);
    RunMode = kModeNormal;
    // The two header lines come before each range line.
    const std::vector<std::string> want = {
        "潮位トライアル  計算範囲 [1e+308m]～[-1e+308m] ピッチ[1e+308m]",
        "  計算潮位 [1e+20m] ",
        "  計算潮位 [ -0.350m] ",
        "水位トライアル  計算範囲 [0.00]～[1e+308]",
        "  計算時刻 [1e+20]   前面水位 [ +1.800]   背面水位 [-1e+308]    ",
        "  計算時刻 [  12.50]   前面水位 [ +1.800]   背面水位 [ -0.250]    ",
    };
    std::vector<std::string> got;
    for (const std::string& t : lines.texts)
        if (t.rfind("処理FILE", 0) != 0 && t.rfind("業務名称", 0) != 0) got.push_back(t);
    EXPECT_EQ(got, want);
}

TEST(EngineRun, MissingConditionFile) {
    ScratchFolder folder;
    EngineRun run;
    EXPECT_EQ(run.run(folder), 1);
    ASSERT_EQ(run.notifier.shown.size(), 1u);
    EXPECT_EQ(run.notifier.shown[0].caption, "error");
    EXPECT_EQ(run.notifier.shown[0].text,
              "条件設定ファイル (VEXJKN.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。");
    EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"});
    const auto bytes = platform::readFileBytes(folder.path() / "mode.flg");
    EXPECT_EQ(*bytes, "-1\r\n");
}

TEST(EngineRun, NormalRunEndsWithStatusZero) {
    ScratchFolder folder;
    folder.write("VEXJKN.CAL", test::fixtureLines());
    folder.write("20ktwaku.pdt", {"old"});
    folder.write("裏込抵抗計算結果1.csv", {"old"});
    folder.write("99OTHER.PDT", {"kept"});
    EngineRun run;
    EXPECT_EQ(run.run(folder), 0);
    EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"0"});
    EXPECT_TRUE(run.boxWith("END", "安定計算 正常終了しました。"));
    EXPECT_TRUE(folder.exists("PSF.CSV"));
    EXPECT_EQ(folder.read("KENTOH").size(), 2u);
    EXPECT_FALSE(folder.exists("20ktwaku.pdt"));
    EXPECT_FALSE(folder.exists("裏込抵抗計算結果1.csv"));
    EXPECT_TRUE(folder.exists("99OTHER.PDT"));
    EXPECT_EQ(RunStamp.year, 26);
    EXPECT_EQ(RunStamp.second, 7);
    EXPECT_EQ(run.progress.stages.size(), 8u);
    EXPECT_EQ(run.progress.texts.at(0), "処理FILE [テスト断面]");
}

TEST(EngineRun, DimensionTrialStepShowsNoClosingBox) {
    ScratchFolder folder;
    folder.write("VEXJKN.CAL", test::fixtureLines());
    EngineRun run;
    EXPECT_EQ(run.run(folder, {"SPTRIAL"}), 0);
    EXPECT_FALSE(run.boxWith("END", "正常終了しました。"));
    EXPECT_TRUE(run.progress.stages.empty());   // the window is never shown
    EXPECT_TRUE(folder.exists("PSF.CSV"));
}

// A progress that remembers whether its cancel button was ever shown.
struct CancelWatch : platform::NullProgress {
    bool everShown = false;
    void setCancelVisible(bool visible) override {
        everShown = everShown || visible;
        NullProgress::setCancelVisible(visible);
    }
};

// Until the trials are built a trial run says so and ends as cancelled, never as done.
TEST(EngineRun, TrialModesWithoutTheTrials) {
    for (const char* word : {"TRIAL", "TRIAL_HAT", ""}) {
        ScratchFolder folder;
        folder.write("VEXJKN.CAL", test::fixtureLines());
        if (word[0] == 0) {
            // A normal run shows no cancel button.
            EngineRun run;
            CancelWatch watch;
            EXPECT_EQ(runEngine({}, folder.path(), run.notifier, watch, run.clock), 0);
            EXPECT_FALSE(watch.everShown);
            continue;
        }
        EngineRun run;
        CancelWatch watch;
        EXPECT_EQ(runEngine({word}, folder.path(), run.notifier, watch, run.clock), 1) << word;
        EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"1"});
        EXPECT_FALSE(run.notifier.anyTextContains("正常終了しました。"));
        EXPECT_TRUE(run.notifier.anyTextContains("このバージョンでは実行できません。"));
        EXPECT_FALSE(folder.exists("PSF.CSV"));
        EXPECT_TRUE(watch.everShown) << word;
        EXPECT_FALSE(watch.cancelVisible) << word;   // hidden again at the end
    }
}

int g_hookCalls = 0;

// The cancel button of the trial modes: "No" lets the trial go on, "Yes" closes its files
// and ends the run with status 1.
TEST(CancelButton, AsksAndEndsWithStatusOne) {
    ScratchFolder folder;
    test::EngineContextScope scope(folder.path());
    RunMode = kModeTsunamiTrial;
    g_hookCalls = 0;
    setTsunamiTrialCancelHook([] { ++g_hookCalls; });
    processPendingMessages();   // not pressed: nothing happens
    EXPECT_TRUE(scope.notifier.shown.empty());
    scope.progress.cancel = true;
    scope.notifier.scripted = {platform::Answer::No};
    processPendingMessages();
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_EQ(scope.notifier.shown[0].caption, "津波検討");
    EXPECT_EQ(scope.notifier.shown[0].text, "水位トライアル　計算を中止しますか？");
    EXPECT_EQ(g_hookCalls, 0);
    // Every later press asks again.
    scope.notifier.scripted = {platform::Answer::No, platform::Answer::No};
    processPendingMessages();
    processPendingMessages();
    EXPECT_EQ(scope.notifier.shown.size(), 3u);
    EXPECT_EQ(g_hookCalls, 0);

    test::EngineContextScope again(folder.path());
    RunMode = kModeTsunamiTrial;
    setTsunamiTrialCancelHook([] { ++g_hookCalls; });
    again.progress.cancel = true;
    again.notifier.scripted = {platform::Answer::Yes};
    try {
        processPendingMessages();
        ADD_FAILURE() << "the run went on";
    } catch (const EngineExit& e) {
        EXPECT_EQ(e.status, 1);
        EXPECT_EQ(e.exitCode, 1);
    }
    EXPECT_EQ(g_hookCalls, 1);
    EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"1"});
}

// A run that cannot write its status file: the user is told, and the exit code is 1 for a
// finished run as for a fatal one (the caller cannot tell a finished run by the file). The
// status file is one of the run's files: no box tells a success before it is in place.
TEST(EngineRun, StatusFileThatCannotBeWritten) {
    for (bool complete : {true, false}) {
        ScratchFolder folder;
        auto lines = test::fixtureLines();
        if (!complete) lines.resize(100);
        folder.write("VEXJKN.CAL", lines);
        std::filesystem::create_directory(folder.path() / "mode.flg");   // blocks the file
        EngineRun run;
        EXPECT_EQ(run.run(folder), 1);
        EXPECT_TRUE(run.boxWith("error", "ファイル (mode.flg) が作成できません。")) << complete;
        EXPECT_FALSE(run.boxWith("END", "正常終了")) << complete;
    }
}

}  // namespace
}  // namespace engine
