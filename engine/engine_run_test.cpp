// Whole runs of the engine, in-process, on the example data sets: the condition file as the
// design program writes it before every run, the installation files of the program folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "design/model/dataset.h"
#include "design/model/block_outline.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/water/wave_results.h"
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
        // The block wall without its wave absorber overturns under the 2015 fishing-port
        // Goda pressure of the wave crest: the resultant lies in front of the base, which the
        // run tells instead of its closing box.
        const bool overturns = example.stem() == "fishing_port_goda";
        for (const auto& box : run.notifier.shown) {
            if (box.caption == "END") continue;
            if (overturns && box.caption == "支持力・偏心傾斜荷重" &&
                box.text.rfind("偏心位置が堤体幅より前(偏心方向)", 0) == 0)
                continue;
            ADD_FAILURE() << "[" << box.caption << "] " << box.text;
        }
        EXPECT_EQ(run.boxWith("END", "安定計算 正常終了しました。"), !overturns);
        if (overturns) {
            EXPECT_TRUE(run.boxWith("支持力・偏心傾斜荷重", "偏心位置が堤体幅より前"));
        }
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

        // After a limit-state pass the tables hold its last chain (a calm sea without
        // waves), not the normal run's.
        if (condition.limitStateMode != 0) continue;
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

// The example data sets hold what their README says, as an engineer enters it.
TEST(Examples, HoldWhatTheirReadmeSays) {
    struct Expected { const char* file; double mound; bool fishingPort; };
    const Expected examples[] = {{"caisson_breakwater.QJ3", 4.0, false}, {"block_wall.QJ3", 2.0, true}};
    for (const Expected& x : examples) {
        SCOPED_TRACE(x.file);
        design::DataSet ds;
        const auto loaded = design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / x.file);
        ASSERT_TRUE(loaded.ok()) << loaded.describe();
        // The rubble mound stands on the sea bed: DS1, from the wall bottom down to the foot
        // of the rubble, is its thickness; DS2, the rubble's embedment below the sea bed, is 0.
        const auto& g = ds.groundSections.sections[0];
        EXPECT_DOUBLE_EQ(g.embedment[0], x.mound);
        EXPECT_DOUBLE_EQ(g.embedment[1], 0.0);
        // hb five wave heights offshore on the sea-bed slope 1/n: h - 5 H1/3 / n, to 0.001.
        const auto& w = ds.waves;
        for (int t = 0; t < 2; ++t) {
            const double hb = w.frontGroundLevel[t] - 5 * w.significantWaveHeight[t] / w.seaBedSlope;
            EXPECT_NEAR(w.offshoreGroundLevel[t], hb, 0.0005) << t;
        }
        // Entered bearing factors only where they are used (the fishing-port standard).
        EXPECT_EQ(g.bearing.factorSource, x.fishingPort ? 0 : 1);
        if (!x.fishingPort) {
            EXPECT_EQ(g.bearing.nGamma, 0.0);
            EXPECT_EQ(g.bearing.nQ, 0.0);
        } else {
            EXPECT_EQ(ds.conditions.upliftFishingPortRule, 1);   // the fishing-port uplift rule
        }
        for (int slot = 0; slot < design::kBlockSlotsUsed; ++slot) {
            const auto& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
            const std::string* name = nullptr;
            switch (b.blockType) {
            case design::kBlockCaisson:
            case design::kBlockCellular: name = &b.caisson.name; break;
            case design::kBlockRectangle:
            case design::kBlockArbitrary: name = &b.polygon.name; break;
            case design::kBlockUpright: {
                name = &b.upright.name;
                // Apparent unit weights: W / (B H L) and (W - 10.1 V) / (B H L).
                const auto& u = b.upright;
                const double box = u.width * u.height * u.length;
                EXPECT_NEAR(u.unitWeights[0], u.actualWeight / box, 0.0005) << slot;
                EXPECT_NEAR(u.unitWeights[1], (u.actualWeight - 10.1 * u.concreteVolume) / box, 0.0005) << slot;
                break;
            }
            default: break;
            }
            // Names that the pages show whole (23 bytes).
            if (name) {
                EXPECT_LE(platform::utf8ToCp932(*name).size(), 23u) << *name;
            }
        }
    }
}

// Every example's ground agrees with the levels of its README: the sea bed beside the mound,
// at y - DS1 + DS2 (y the wall bottom, the last check point's level), is the sea bed at the
// wall of the wave page; the foot of the rubble, y - DS1, lies on it (DS2 = 0). A clayey
// section measures the same from its clay values DN1 and DN2, which the engine takes.
TEST(Examples, MoundsStandOnTheSeaBedOfTheirReadme) {
    struct Levels {
        const char* name;
        double wallBottom, seaBed;
    };
    // examples/README.md: the caissons on the mound at -16.0 m over the sea bed at -20.0 m,
    // the block walls at -5.0 m over -7.0 m.
    const Levels examples[] = {{"caisson_breakwater", -16.0, -20.0},
                               {"caisson_tsunami", -16.0, -20.0},
                               {"caisson_limit_state", -16.0, -20.0},
                               {"caisson_berm", -16.0, -20.0},
                               {"caisson_clay", -16.0, -20.0},
                               {"caisson_n_value", -16.0, -20.0},
                               {"block_wall", -5.0, -7.0},
                               {"block_wall_back_fill", -5.0, -7.0},
                               {"fishing_port_goda", -5.0, -7.0}};
    for (const Levels& x : examples) {
        SCOPED_TRACE(x.name);
        design::DataSet ds;
        const auto loaded =
            design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (std::string(x.name) + ".QJ3"));
        ASSERT_TRUE(loaded.ok()) << loaded.describe();
        const double y = ds.checkPoints.records[ds.checkPoints.CheckPointCount - 1].pointLevel[0];
        EXPECT_DOUBLE_EQ(y, x.wallBottom);
        EXPECT_DOUBLE_EQ(ds.waves.frontGroundLevel[0], x.seaBed);
        ASSERT_EQ(ds.groundSections.GroundSectionCount, 1);
        const auto& g = ds.groundSections.sections[0];
        const bool clay = g.groundKind == 3;
        const double d1 = clay ? g.embedment[2] : g.embedment[0];
        const double d2 = clay ? g.embedment[3] : g.embedment[1];
        EXPECT_NEAR(y - d1, x.seaBed, 1e-9) << "foot of the rubble";
        EXPECT_NEAR(y - d1 + d2, x.seaBed, 1e-9) << "sea bed beside the mound";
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
    const fs::path example = fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3";
    design::DataSet ds;
    ASSERT_TRUE(design::loadProjectData(ds, example).ok());
    test::ScratchFolder folder;
    prepareRunFolder(folder, ds, example);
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

// The caisson example: H_D = 1.8 H1/3 = 10.8 m at both tide levels; L from T = 11 s at
// h = 21.8 m (H.W.L. +1.8) and h = 20.0 m (L.W.L.): 141.359 m and 136.931 m (the
// dispersion relation solved by bisection).
TEST(EngineRun, InputConditionsFigureShowsTheDesignWaves) {
    design::DataSet ds;
    ASSERT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3").ok());
    test::ScratchFolder folder;
    prepareRunFolder(folder, ds, fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3");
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
