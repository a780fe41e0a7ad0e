// The boxes that close a run of the engine (in-process, on the example data sets): a success is
// told only once every file of the run and its status are in place, and a run that fails after
// the normal part of it (in the limit-state pass) tells no success at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_test_support.h"
#include "engine/example_run_test_support.h"
#include "platform/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

Files filesOf(const fs::path& folder) {
    Files files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) files[e.path().filename().string()] = platform::readFileBytes(e.path()).value_or("");
    return files;
}

// A recorder that notes the folder's files as they stand when the first box is shown.
class FolderAtFirstBox : public platform::RecordingNotifier {
public:
    explicit FolderAtFirstBox(fs::path folder) : folder_(std::move(folder)) {}
    using Notifier::show;
    platform::Answer show(const platform::MessageBoxRequest& box) override {
        if (shown.empty()) atFirstBox = filesOf(folder_);
        return RecordingNotifier::show(box);
    }
    Files atFirstBox;

private:
    fs::path folder_;
};

struct ExampleRun {
    test::ScratchFolder folder;
    FolderAtFirstBox notifier{folder.path()};
    platform::NullProgress progress;
    platform::FixedClock clock{platform::makeTime(2026, 4, 3, 9, 5, 7)};
    int exitCode = -99;

    ExampleRun(const fs::path& example, void (*change)(design::DataSet&) = nullptr) {
        design::DataSet ds;
        EXPECT_TRUE(design::loadProjectData(ds, example).ok()) << example;
        if (change) change(ds);
        test::installProgramFolder(folder);
        test::writeConditionFiles(folder, ds, example.stem().string());
        exitCode = runEngine({}, folder.path(), notifier, progress, clock);
    }
    std::vector<std::pair<std::string, std::string>> boxes() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& b : notifier.shown) out.emplace_back(b.caption, b.text);
        return out;
    }
};

using Boxes = std::vector<std::pair<std::string, std::string>>;

// Every example shows the boxes it showed before the end of the run waited for its files: the
// texts of the normal run's end ("安定計算 正常終了しました。" when no bottom reaction is negative
// and the resultant lies within the base; the eccentric-position box instead), then the
// limit-state pass's. When the first of them shows, every file of the run is in place, the
// status "0" among them: nothing is written after it.
TEST(ClosingBoxes, EveryExampleTellsItsEndOnceItsFilesAreInPlace) {
    const std::pair<std::string, std::string> end{"END", "安定計算 正常終了しました。"};
    const std::map<std::string, Boxes> expected = {
        {"block_wall", {end}},
        {"block_wall_back_fill", {end}},
        {"caisson_berm", {end}},
        {"caisson_breakwater", {end}},
        {"caisson_clay", {end}},
        {"caisson_limit_state", {end, {"END", "《限界状態用外力計算》  \n正常終了しました。"}}},
        {"caisson_n_value", {end}},
        {"caisson_tsunami", {end}},
        // The resultant lies in front of the base (the eccentric direction).
        {"fishing_port_goda",
         {{"支持力・偏心傾斜荷重", "偏心位置が堤体幅より前(偏心方向)に位置する結果となりました。\n"
                                   "底面反力、偏心傾斜荷重(載荷重、載荷幅)の値がマイナスとなっています。\n"
                                   "データを確認して下さい。\n"}}},
    };
    int examples = 0;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "examples")) {
        if (e.path().extension() != ".QJ3") continue;
        ++examples;
        const std::string name = e.path().stem().string();
        SCOPED_TRACE(name);
        const auto it = expected.find(name);
        ASSERT_NE(it, expected.end()) << "an example without its boxes here";
        ExampleRun run(e.path());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.boxes(), it->second);
        ASSERT_TRUE(run.notifier.atFirstBox.count("mode.flg"));
        EXPECT_EQ(run.notifier.atFirstBox.at("mode.flg"), "0\r\n");
        const Files atEnd = filesOf(run.folder.path());
        for (const auto& [file, bytes] : atEnd) {
            const auto then = run.notifier.atFirstBox.find(file);
            EXPECT_TRUE(then != run.notifier.atFirstBox.end() && then->second == bytes) << file << " written after the box";
        }
    }
    EXPECT_EQ(examples, static_cast<int>(expected.size()));
}

// The limit-state pass that stops on a value beyond any size (the ultimate state's H.W.L. wave of
// H1/3 9.99e14 m, whose design wave 1.8 x 9.99e14 = 1.7982e15 m is written to its CSV table) ends
// the run as a fatal error: no box tells a success, the status is -1 and the exit code 1.
TEST(ClosingBoxes, ALimitStatePassThatFailsTellsNoSuccess) {
    ExampleRun run(fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_limit_state.QJ3",
            [](design::DataSet& ds) { ds.limitStateWaves.ultimateSets.significantWaveHeight[0] = 9.99e14; });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.folder.read("mode.flg"), std::vector<std::string>{"-1"});
    ASSERT_EQ(run.notifier.shown.size(), 1u);
    EXPECT_EQ(run.notifier.shown[0].caption, "error");
    const std::string& text = run.notifier.shown[0].text;
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "ファイル (限界状態外力-終局使用.CSV) に書き出す値 [設計波高 ＨD 終局限界状態 H.W.L. 波の山] が 1.7982e+15 "
              "となりました。");
}

}  // namespace
}  // namespace engine
