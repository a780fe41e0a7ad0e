// Whole runs of the engine, in-process, on the example data sets: the condition file as the
// design program writes it before every run, the installation files of the program folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "design/model/dataset.h"
#include "design/model/outline.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_test_support.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/process.h"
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

// A program folder as the design program leaves it before a run: the installation files,
// the drawing converter, DT_PATH naming the data set inside this folder (so that its
// drawings and exports stay here) and the condition file of the data set.
void prepareRunFolder(const test::ScratchFolder& folder, design::DataSet& ds, const fs::path& example) {
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
        if (e.is_regular_file())
            fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "drawout", folder.path() / "drawout", fs::copy_options::overwrite_existing);
    folder.write("DT_PATH", {(folder.path() / example.stem()).string()});
    folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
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
        prepareRunFolder(folder, ds, example);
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
            if (e.path().filename() == "drawout") continue;   // the converter itself
            // The converter job ends with the DXF name without a line end, as its reader
            // expects.
            if (e.path().filename() == "DXF_CONV.TMP") continue;
            const auto bytes = platform::readFileBytes(e.path());
            ASSERT_TRUE(bytes);
            std::string why;
            EXPECT_TRUE(isCp932WithCrLf(*bytes, why)) << e.path().filename().string() << ": " << why;
            ++files;
        }
        EXPECT_GT(files, 4);
    }
}

// The dimension drawing of every caisson-like block reaches its DXF beside the data path
// through the converter. Read back with ezdxf, the drawing audits clean and the block's
// section outline and plan rectangle lie where the drawing lays them out: 10 mm per metre
// from the view's smallest x and y, the plan at (10, 10), the section 20 mm above the
// plan's height; the plot scale 100 turns paper mm into drawing units.
TEST(EngineRun, ExampleDimensionDrawingsReachTheDxf) {
    for (const fs::path& example : exampleFiles()) {
        SCOPED_TRACE(example.filename().string());
        design::DataSet ds;
        ASSERT_TRUE(design::loadProjectData(ds, example).ok());
        test::ScratchFolder folder;
        prepareRunFolder(folder, ds, example);
        test::EngineRun run;
        ASSERT_EQ(run.run(folder), 0);
        int drawn = 0;
        for (int slot = 0; slot < 20; ++slot) {
            const int kind = ds.blocks.slots[static_cast<std::size_t>(slot)].blockType;
            if (kind != design::kBlockCaisson && kind != design::kBlockCellular) continue;
            ASSERT_EQ(design::buildBlockOutline(ds, slot), design::OutlineStatus::Built);
            const design::CaissonBlockPart& c = ds.blocks.slots[static_cast<std::size_t>(slot)].caisson;
            const fs::path dxf = folder.path() / (example.stem().string() + "-寸法図" + std::to_string(slot + 1) + ".DXF");
            ASSERT_TRUE(fs::exists(dxf)) << dxf;
            ++drawn;

            auto r3 = [](double v) { return std::round(v * 1000) / 1000; };
            double xmin = 1e9, ymin = 1e9;
            for (int i = 0; i < c.outerOutlineCount; ++i) {
                xmin = std::min(xmin, r3(c.outlineX[static_cast<std::size_t>(i)]));
                ymin = std::min(ymin, r3(c.outlineY[static_cast<std::size_t>(i)]));
            }
            const double sectionY = std::trunc(c.length * 10) + 30;
            const double planXmin = (c.footingType >= 1 && c.footingType <= 4) ? -c.footingLength : 0.0;
            const fs::path expected = folder.path() / "expected.txt";
            {
                std::ofstream out(expected);
                out.precision(12);
                auto point = [&](double x, double y) {
                    out << (10 + (r3(x) - xmin) * 10) * 100 << ' ' << (sectionY + (r3(y) - ymin) * 10) * 100 << ' ';
                };
                const int n = c.outerOutlineCount;
                ASSERT_GT(n, 3);
                for (int i = 0; i < n; ++i) {
                    const auto j = static_cast<std::size_t>((i + 1) % n);
                    point(c.outlineX[static_cast<std::size_t>(i)], c.outlineY[static_cast<std::size_t>(i)]);
                    point(c.outlineX[j], c.outlineY[j]);
                    out << '\n';
                }
                // The plan's body rectangle: x across from the sea-side body face, y along.
                const double B = c.width, L = c.length;
                const double corners[4][2] = {{0, 0}, {B, 0}, {B, L}, {0, L}};
                for (int i = 0; i < 4; ++i) {
                    const auto& p = corners[i];
                    const auto& q = corners[(i + 1) % 4];
                    out << (10 + (p[0] - planXmin) * 10) * 100 << ' ' << (10 + p[1] * 10) * 100 << ' '
                        << (10 + (q[0] - planXmin) * 10) * 100 << ' ' << (10 + q[1] * 10) * 100 << '\n';
                }
            }
            const int rc = platform::runAndWait(
                "/usr/bin/python3",
                {(fs::path(KZ_SOURCE_DIR) / "engine" / "output" / "dxf_outline_check.py").string(), dxf.string(),
                 expected.string()},
                folder.path());
            EXPECT_EQ(rc, 0) << "ezdxf read-back of " << dxf;
        }
        EXPECT_EQ(drawn, 1);
    }
}

// The formwork and concrete table of the cellular block of block_wall, by hand:
// 7.0 x 3.0 x 5.0 m, walls 0.4 m, partitions 0.3 m, 2 x 2 cells of 2.95 x 1.95 m with
// vertical corner haunches of 0.15 m, no footing, no bottom slab.
//   concrete: 7.0 x 5.0 x 3.0 - 4 cells x (2.95 x 1.95 x 3.0 - 4 x 0.15^2 / 2 x 3.0)
//           = 105.0 - 4 x (17.2575 - 0.135) = 36.51 m3
//   inner lengths: along 5.0 - 0.8 - 0.3 - 4 x 0.15 = 3.3, across 7.0 - 0.8 - 0.3 - 0.6 = 5.3
//   formwork: side walls along 5.0 x 3.0 x 2 = 30.0; across 7.0 x 3.0 x 2 = 42.0;
//             inner along 3.3 x 3.0 x 4 = 39.6; inner across 5.3 x 3.0 x 4 = 63.6;
//             vertical haunches sqrt2 x 0.15 x 3.0 x 16 = 10.182; total 185.382 m2
TEST(EngineRun, CellularBlockQuantitiesOfTheExample) {
    const fs::path example = fs::path(KZ_SOURCE_DIR) / "examples" / "block_wall.QJ3";
    design::DataSet ds;
    ASSERT_TRUE(design::loadProjectData(ds, example).ok());
    test::ScratchFolder folder;
    prepareRunFolder(folder, ds, example);
    test::EngineRun run;
    ASSERT_EQ(run.run(folder), 0);
    const auto csv = folder.read("型枠の算定.CSV");
    ASSERT_FALSE(csv.empty());
    std::vector<std::string> totals;
    for (const auto& line : csv)
        if (line.rfind(",,合計,,", 0) == 0) totals.push_back(line.substr(std::string(",,合計,,").size()));
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0], "36.510");
    EXPECT_EQ(totals[1], "185.382");
    const std::vector<std::string> rows = {",,側壁  縦断側, 5.000× 3.000×2,30.000",
                                           ",,側壁  横断側, 7.000× 3.000×2,42.000",
                                           ",,内側  縦断側, 3.300× 3.000×4,39.600",
                                           ",,内側  横断側, 5.300× 3.000×4,63.600",
                                           ",,垂直ハンチ,√2× 0.150× 3.000×16,10.182"};
    for (const auto& r : rows) EXPECT_NE(std::find(csv.begin(), csv.end(), r), csv.end()) << r;
    // The page under page number 23 (no page-number table in the program folder).
    const auto page = folder.read("23KTWAKU.PDT");
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.front(), "型枠の算定");
    EXPECT_EQ(page.back(), "$E");
}

}  // namespace
}  // namespace engine
