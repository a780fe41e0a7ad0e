// Whole runs of the engine, in-process, on the example data sets: the condition file as the
// design program writes it before every run, the installation files of the program folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/water/wave_results.h"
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

        // Every active wave case has its pressures; the input conditions figure shows
        // the design wave of each tide level.
        for (int t = 0; t < kTideCount; ++t)
            for (int d = 0; d < kDirectionCount; ++d) {
                const WavePressureResult& r = wavePressureResult(0, t, d);
                if (condition.activeCases[t][d] != 1) {
                    EXPECT_TRUE(r.front.segments.empty()) << t << d;
                    continue;
                }
                EXPECT_FALSE(r.front.segments.empty()) << t << d;
                EXPECT_GT(r.forces[static_cast<std::size_t>(checkPointCount - 1)].totalForce, 0) << t << d;
                EXPECT_GT(r.uplift[static_cast<std::size_t>(checkPointCount - 1)].totalForce, 0) << t << d;
            }
        for (int t = 0; t < kTideCount; ++t)
            for (int d = 0; d < kDirectionCount; ++d) {
                const WavePressureResult& r = wavePressureResult(1, t, d);
                if (condition.activeCases[t][4 + d] != 1) {
                    EXPECT_TRUE(r.front.segments.empty()) << t << d;
                    continue;
                }
                const double total = r.forces[static_cast<std::size_t>(checkPointCount - 1)].totalForce;
                EXPECT_FALSE(r.front.segments.empty()) << t << d;
                // Push and pull act in the direction of their case.
                EXPECT_GT(total, 0) << t << d;
            }
    }
}

// The caisson example: H_D = 1.8 H1/3 = 10.8 m at both tide levels; L from T = 11 s at
// h = 21.8 m (H.W.L. +1.8) and h = 20.0 m (L.W.L.): 141.359 m and 136.931 m (the
// dispersion relation solved by bisection).
TEST(EngineRun, InputConditionsFigureShowsTheDesignWaves) {
    design::DataSet ds;
    ASSERT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3").ok());
    test::ScratchFolder folder;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
        if (e.is_regular_file())
            fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
    folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
    test::EngineRun run;
    ASSERT_EQ(run.run(folder), 0);
    std::vector<std::string> figure;
    for (const auto& e : fs::directory_iterator(folder.path()))
        if (platform::wildcardMatchNoCase("??SKJKN.PZA", e.path().filename().string())) figure = folder.read(e.path().filename().string());
    ASSERT_FALSE(figure.empty());
    auto textAfter = [&figure](const std::string& tideText) {
        std::vector<std::string> values;
        for (std::size_t i = 0; i + 7 < figure.size(); ++i)
            if (figure[i] == tideText) {
                values = {figure[i + 4], figure[i + 6]};
                break;
            }
        return values;
    };
    EXPECT_EQ(textAfter("H.W.L."), (std::vector<std::string>{"   10.800", "  141.359"}));
    EXPECT_EQ(textAfter("L.W.L."), (std::vector<std::string>{"   10.800", "  136.931"}));
}

}  // namespace
}  // namespace engine
