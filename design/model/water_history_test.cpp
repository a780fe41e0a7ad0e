// Tests of the water-level history import and summary. Expected values by hand from the
// fixture files under testdata/history (levels rounded to 0.001, times the running sums
// of the time step rounded to 0.01).
#include "design/model/water_history.h"

#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "platform/notifier.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace design;

namespace {

const fs::path kHistoryFolder = fs::path(KZ_TESTDATA_DIR) / "history";

std::unique_ptr<DataSet> newDataSet() {
    auto d = std::make_unique<DataSet>();
    resetDataToDefaults(*d);
    return d;
}

TEST(WaterLevelHistoryImport, WellFormedFile) {
    auto d = newDataSet();
    platform::RecordingNotifier n;
    ASSERT_EQ(importWaterLevelHistory(*d, kHistoryFolder / "wellformed.txt", n), 0);
    EXPECT_TRUE(n.shown.empty());
    const WaterLevelHistory& h = d->waterLevelHistory;
    EXPECT_EQ(h.fileTitle, "wellformed.txt");
    EXPECT_EQ(h.rowCount, 3);
    EXPECT_DOUBLE_EQ(h.timeStep, 0.5);
    ASSERT_EQ(h.times.size(), 4u);  // rows 0 to n
    const double times[] = {0, 0.5, 1};
    const double front[] = {1.234, 2.001, -0.25};
    const double back[] = {1.234, 1.5, 0.5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(h.times[i], times[i], 1e-12) << i;
        EXPECT_NEAR(h.frontLevels[i], front[i], 1e-12) << i;
        EXPECT_NEAR(h.backLevels[i], back[i], 1e-12) << i;
        EXPECT_NEAR(h.frontMinusBack[i], front[i] - back[i], 1e-12) << i;
        EXPECT_NEAR(h.backMinusFront[i], back[i] - front[i], 1e-12) << i;
    }
    EXPECT_DOUBLE_EQ(d->waterLevelTrial.startTime, 0);
    EXPECT_DOUBLE_EQ(d->waterLevelTrial.endTime, 1);
    // 1.2344 and 1.2341 both become 1.234: no difference enters a table.
    EXPECT_NEAR(h.maxFrontLevel, 2.001, 1e-12);
    EXPECT_EQ(h.maxFrontRow, 1);
    EXPECT_NEAR(h.minFrontLevel, -0.25, 1e-12);
    EXPECT_EQ(h.minFrontRow, 2);
    EXPECT_NEAR(h.maxBackLevel, 1.5, 1e-12);
    EXPECT_EQ(h.maxBackRow, 1);
    EXPECT_NEAR(h.minBackLevel, 0.5, 1e-12);
    EXPECT_EQ(h.minBackRow, 2);
    EXPECT_NEAR(h.pushDifferences[0], 0.501, 1e-12);
    EXPECT_EQ(h.pushRows[0], 1);
    EXPECT_DOUBLE_EQ(h.pushDifferences[1], 0);
    EXPECT_NEAR(h.pullDifferences[0], 0.75, 1e-12);
    EXPECT_EQ(h.pullRows[0], 2);
    EXPECT_DOUBLE_EQ(h.pullDifferences[1], 0);
}

TEST(WaterLevelHistoryImport, StepWideningRoundsLevelsToHundredths) {
    auto d = newDataSet();
    d->report.RoundingSwitches[1] = 1;
    platform::RecordingNotifier n;
    ASSERT_EQ(importWaterLevelHistory(*d, kHistoryFolder / "wellformed.txt", n), 0);
    EXPECT_NEAR(d->waterLevelHistory.frontLevels[0], 1.23, 1e-12);
    EXPECT_NEAR(d->waterLevelHistory.frontLevels[1], 2.0, 1e-12);
}

TEST(WaterLevelHistoryImport, RowsBeyondTheCountAreIgnored) {
    auto d = newDataSet();
    platform::RecordingNotifier n;
    ASSERT_EQ(importWaterLevelHistory(*d, kHistoryFolder / "extra_rows.txt", n), 0);
    const WaterLevelHistory& h = d->waterLevelHistory;
    EXPECT_EQ(h.rowCount, 2);
    EXPECT_EQ(h.frontLevels.size(), 3u);
    EXPECT_NEAR(h.frontLevels[1], 0.3, 1e-12);
    EXPECT_NEAR(h.backLevels[1], 0.4, 1e-12);
    EXPECT_DOUBLE_EQ(d->waterLevelTrial.endTime, 1);
}

TEST(WaterLevelHistoryImport, TwelveRowsAtATenthOfASecond) {
    auto d = newDataSet();
    platform::RecordingNotifier n;
    ASSERT_EQ(importWaterLevelHistory(*d, kHistoryFolder / "twelve.txt", n), 0);
    const WaterLevelHistory& h = d->waterLevelHistory;
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(h.times[i], 0.1 * i, 1e-12) << i;
    EXPECT_NEAR(d->waterLevelTrial.endTime, 1.1, 1e-12);
    // Rising differences 0.1 .. 1.2: entries 0-9 hold 1.2 .. 0.3 (rows 11 .. 2); entry 10
    // took 0.2 (row 1) out of entry 9 when the last row came in.
    for (int j = 0; j < 10; ++j) {
        EXPECT_NEAR(h.pushDifferences[j], 1.2 - 0.1 * j, 1e-12) << j;
        EXPECT_EQ(h.pushRows[j], 11 - j) << j;
    }
    EXPECT_NEAR(h.pushDifferences[10], 0.2, 1e-12);
    EXPECT_EQ(h.pushRows[10], 1);
    for (double v : h.pullDifferences) EXPECT_DOUBLE_EQ(v, 0);
}

TEST(WaterLevelHistoryImport, UnreadableFilesKeepTheHistory) {
    const char* const files[] = {"zero_count.txt", "negative_count.txt", "absurd_count.txt",
                                 "bad_row.txt", "short.txt", "no_such_file.txt"};
    for (const char* f : files) {
        SCOPED_TRACE(f);
        auto d = newDataSet();
        platform::RecordingNotifier first;
        ASSERT_EQ(importWaterLevelHistory(*d, kHistoryFolder / "wellformed.txt", first), 0);
        const WaterLevelHistory before = d->waterLevelHistory;
        const WaterLevelTrialSettings trialBefore = d->waterLevelTrial;
        platform::RecordingNotifier n;
        EXPECT_EQ(importWaterLevelHistory(*d, kHistoryFolder / f, n), 1);
        ASSERT_EQ(n.shown.size(), 1u);
        EXPECT_EQ(n.shown[0].caption, "Morvane6");
        EXPECT_EQ(n.shown[0].text, "データが正しく読めない！");
        EXPECT_EQ(n.shown[0].buttons, platform::Buttons::Ok);
        EXPECT_TRUE(d->waterLevelHistory == before);
        EXPECT_TRUE(d->waterLevelTrial == trialBefore);
    }
}

// A folder in place of the file, a level that rounds past the largest double, a running
// time that overflows: the import's own message, and the history the user had stays.
TEST(WaterLevelHistoryImport, FoldersAndValuesBeyondTheRangeOfARealAreRefused) {
    const fs::path dir = fs::temp_directory_path() / ("kz_history_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder.txt");
    struct Case { const char* name; std::vector<std::string> lines; };
    const Case cases[] = {
        {"folder.txt", {}},
        {"huge_level.txt", {"2,0.5", "1.7976931348623157e308,0", "0,0"}},
        {"huge_difference.txt", {"2,0.5", "1e308,-1e308", "0,0"}},
        {"huge_time.txt", {"3,1e308", "0,0", "0,0", "0,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.lines.empty()) {
            ASSERT_TRUE(platform::writeTextLines(dir / c.name, c.lines));
        }
        auto d = newDataSet();
        platform::RecordingNotifier first;
        ASSERT_EQ(importWaterLevelHistory(*d, kHistoryFolder / "wellformed.txt", first), 0);
        const WaterLevelHistory before = d->waterLevelHistory;
        platform::RecordingNotifier n;
        EXPECT_EQ(importWaterLevelHistory(*d, dir / c.name, n), 1);
        ASSERT_EQ(n.shown.size(), 1u);
        EXPECT_EQ(n.shown[0].text, "データが正しく読めない！");
        EXPECT_TRUE(d->waterLevelHistory == before);
    }
    fs::remove_all(dir);
}

// The running time is carried unrounded and only each row's time is rounded to 0.01 s:
// with a step of 0.005 s the sums 0, 0.005, 0.01, 0.015, 0.02, 0.025 show as 0, 0.01, 0.01,
// 0.02, 0.02, 0.03 (halves away from zero). Carrying the rounded time would give 0, 0.01,
// 0.02, 0.03, 0.04, 0.05.
TEST(WaterLevelHistoryImport, RunningTimeIsCarriedUnrounded) {
    const fs::path file = fs::temp_directory_path() / ("kz_history_step_" + std::to_string(::getpid()) + ".txt");
    ASSERT_TRUE(platform::writeTextLines(file, {"6,0.005", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0"}));
    auto d = newDataSet();
    platform::RecordingNotifier n;
    ASSERT_EQ(importWaterLevelHistory(*d, file, n), 0);
    const double expected[] = {0, 0.01, 0.01, 0.02, 0.02, 0.03};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(d->waterLevelHistory.times[static_cast<std::size_t>(i)], expected[i], 1e-12) << i;
    fs::remove(file);
}

TEST(WaterLevelHistoryImport, CancelledDialogChangesNothing) {
    auto d = newDataSet();
    const WaterLevelHistory before = d->waterLevelHistory;
    platform::RecordingNotifier n;
    EXPECT_EQ(importWaterLevelHistory(*d, fs::path(), n), 1);
    EXPECT_TRUE(n.shown.empty());
    EXPECT_TRUE(d->waterLevelHistory == before);
}

// A history of n rows held in memory.
WaterLevelHistory historyOf(const std::vector<double>& front, const std::vector<double>& back) {
    WaterLevelHistory h;
    h.rowCount = static_cast<int32_t>(front.size());
    h.frontLevels = front;
    h.backLevels = back;
    h.frontLevels.push_back(0);
    h.backLevels.push_back(0);
    h.times.assign(front.size() + 1, 0);
    h.frontMinusBack.assign(front.size() + 1, 0);
    h.backMinusFront.assign(front.size() + 1, 0);
    return h;
}

TEST(SummariseWaterLevelHistory, OrderAndTies) {
    // Falling differences 1.2 .. 0.1: nothing is pushed out of entry 9, so entry 10 stays 0.
    std::vector<double> front, back(12, 0.0);
    for (int i = 0; i < 12; ++i) front.push_back(1.2 - 0.1 * i);
    WaterLevelHistory h = historyOf(front, back);
    summariseWaterLevelHistory(h);
    EXPECT_NEAR(h.pushDifferences[9], 0.3, 1e-12);
    EXPECT_EQ(h.pushRows[9], 9);
    EXPECT_DOUBLE_EQ(h.pushDifferences[10], 0);
    EXPECT_EQ(h.pushRows[10], 0);

    // Equal values: the earlier row stands first, and the first row of an extreme is kept.
    h = historyOf({1, 3, 3, 1}, {2, 1, 1, 2});
    summariseWaterLevelHistory(h);
    EXPECT_EQ(h.maxFrontRow, 1);
    EXPECT_EQ(h.minFrontRow, 0);
    EXPECT_EQ(h.maxBackRow, 0);
    EXPECT_EQ(h.minBackRow, 1);
    EXPECT_EQ(h.pushRows[0], 1);
    EXPECT_EQ(h.pushRows[1], 2);
    EXPECT_EQ(h.pullRows[0], 0);
    EXPECT_EQ(h.pullRows[1], 3);
    EXPECT_NEAR(h.frontMinusBack[1], 2, 1e-12);
    EXPECT_NEAR(h.backMinusFront[3], 1, 1e-12);

    // The front never above the back: the push table stays empty.
    h = historyOf({0, 1, -1}, {0, 2, 0});
    summariseWaterLevelHistory(h);
    for (double v : h.pushDifferences) EXPECT_DOUBLE_EQ(v, 0);
    EXPECT_NEAR(h.pullDifferences[0], 1, 1e-12);
}

TEST(SummariseWaterLevelHistory, NoRowsAndCountsBeyondTheArrays) {
    WaterLevelHistory h;
    summariseWaterLevelHistory(h);
    EXPECT_DOUBLE_EQ(h.maxFrontLevel, -999);
    EXPECT_DOUBLE_EQ(h.maxBackLevel, -999);
    EXPECT_DOUBLE_EQ(h.minFrontLevel, 999);
    EXPECT_DOUBLE_EQ(h.minBackLevel, 999);
    // A count larger than the rows held reads only the rows that are there.
    h = historyOf({2}, {1});
    h.rowCount = 50;
    summariseWaterLevelHistory(h);
    EXPECT_NEAR(h.pushDifferences[0], 1, 1e-12);
}

}  // namespace
