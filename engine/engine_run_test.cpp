// Whole runs of the engine, in-process, on the example data sets: the condition file as the
// design program writes it before every run, the installation files of the program folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_test_support.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/textfile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> exampleFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "examples"))
        if (platform::wildcardMatchNoCase("*.QJ3", e.path().filename().string())) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Strict CP932 with every line ended by CR LF.
bool isCp932WithCrLf(const std::string& bytes, std::string& why) {
    std::string utf8;
    if (!platform::cp932ToUtf8Strict(bytes, utf8)) {
        why = "not CP932";
        return false;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) {
            why = "LF without CR at byte " + std::to_string(i);
            return false;
        }
        if (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')) {
            why = "CR without LF at byte " + std::to_string(i);
            return false;
        }
    }
    if (!bytes.empty() && bytes.back() != '\n') {
        why = "last line without CR LF";
        return false;
    }
    return true;
}

TEST(EngineRun, ExampleDataSetsRunToTheirEnd) {
    const auto examples = exampleFiles();
    ASSERT_FALSE(examples.empty());
    for (const fs::path& example : examples) {
        SCOPED_TRACE(example.filename().string());
        design::DataSet ds;
        const auto loaded = design::loadProjectData(ds, example);
        ASSERT_TRUE(loaded.ok()) << loaded.describe();

        test::ScratchFolder folder;
        for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
            if (e.is_regular_file()) fs::copy_file(e.path(), folder.path() / e.path().filename(),
                              fs::copy_options::overwrite_existing);
        folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
        const auto before = fs::last_write_time(folder.path() / "VEXJKN.CAL");

        test::EngineRun run;
        EXPECT_EQ(run.run(folder), 0);
        for (const auto& box : run.notifier.shown)
            if (box.caption != "END") ADD_FAILURE() << "[" << box.caption << "] " << box.text;
        EXPECT_TRUE(run.boxWith("END", "安定計算 正常終了しました。"));
        EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"0"});
        EXPECT_EQ(fs::last_write_time(folder.path() / "VEXJKN.CAL"), before);
        EXPECT_TRUE(folder.exists("PSF.CSV"));

        int files = 0;
        for (const auto& e : fs::directory_iterator(folder.path())) {
            if (!e.is_regular_file()) continue;
            const auto bytes = platform::readFileBytes(e.path());
            ASSERT_TRUE(bytes);
            std::string why;
            EXPECT_TRUE(isCp932WithCrLf(*bytes, why)) << e.path().filename().string() << ": " << why;
            ++files;
        }
        EXPECT_GT(files, 4);
    }
}

// The caisson example as the user gets it: its run weighs the caisson, the lid concrete, the
// sand under it and the crown concrete as worked out by hand (kN/m, at H.W.L. +1.8 m):
//   caisson concrete 1269.405 m3 x 24 / 20 m = 1523.286 (the member table of the caisson);
//   lid 0.5 m at the crown: (3.6 x 3.68 x 0.5 x 20 - 0.2 x 0.2 x 0.5 x 80 / 2) x 22.6 / 20
//     = 131.68 x 22.6 / 20 = 148.798;
//   sand 16.7 m on the slab (top +1.5 m, under water: saturated 20): (4424.832 - 26.72 - 2.56
//     - 2.624 - 0.213) x 20 / 20 = 4392.715;
//   crown concrete 16.0 x 3.5 x 22.6 = 1265.600.
TEST(EngineRun, CaissonExampleWeighsAsWorkedOut) {
    test::ScratchFolder folder;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
        if (e.is_regular_file()) fs::copy_file(e.path(), folder.path() / e.path().filename(),
                          fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3", folder.path() / "VEXJKN.CAL",
                  fs::copy_options::overwrite_existing);
    test::EngineRun run;
    ASSERT_EQ(run.run(folder), 0);
    const auto lines = folder.read("壁体重量.CSV");
    std::vector<std::string> elements, perMetre;
    for (const std::string& l : lines) {
        if (l.rfind(",,〈", 0) == 0) elements.push_back(l.substr(5, l.find("〉") - 5));
        if (l.rfind(",,,m換算", 0) == 0) {
            // ",,,m換算(L=...),,,,,,,,<W per metre>,,,,"
            std::size_t at = 0;
            for (int comma = 0; comma < 11; ++comma) at = l.find(',', at) + 1;
            perMetre.push_back(l.substr(at, l.find(',', at) - at));
        }
    }
    const std::vector<std::string> names = {"ケーソン", "蓋コンクリート", "中詰砂", "上部工"};
    const std::vector<std::string> weights = {"1523.286", "148.798", "4392.715", "1265.600"};
    ASSERT_GE(elements.size(), 4u);
    ASSERT_GE(perMetre.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(elements[i], names[i]) << i;
        EXPECT_EQ(perMetre[i], weights[i]) << names[i];
    }
}

}  // namespace
}  // namespace engine
