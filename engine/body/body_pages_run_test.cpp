// Whole engine runs on the example data sets: the weight and buoyancy pages, their figure
// lists and the ten CSV tables are written, every file is CP932 with CR LF, and each CSV
// keeps its columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/body/body_csv.h"
#include "engine/body/buoyancy.h"
#include "engine/body/buoyancy_page.h"
#include "engine/body/weight_page.h"
#include "engine/body/weight_step.h"
#include "engine/core/engine_test_support.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/textfile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The steps of this library that the driver calls. The driver reaches them through the
// placeholders' names; naming them here makes the linker take this library's definitions.
using StepFunction = int (*)();
StepFunction volatile linkedSteps[] = {
    &computeWallWeights, &computeBuoyancy, &resetElementLists, &writeWeightPage,
    &writeBuoyancyPage, &writeTsunamiBuoyancyPage, &writeRockSeatedBuoyancyPage,
    &writeRockSeatedTsunamiBuoyancyPage, &writeCheckPointWeightCsv, &writeWeightBuoyancyCsv};

std::vector<fs::path> exampleFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "examples"))
        if (platform::wildcardMatchNoCase("*.QJ3", e.path().filename().string())) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> splitCsv(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (quoted) {
            if (ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                cell += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += ch;
        }
    }
    cells.push_back(cell);
    return cells;
}

bool startsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

// Every data row of a table sits under its header: the header's column count fixes the
// width of the rows that follow it.
void expectElementListColumns(const std::vector<std::string>& lines, const std::string& file) {
    int rows = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != ",,,名称,B,L,H,係数,個数,V,γ,W,x,y,Wx,Wy") continue;
        // Rows up to the totals line have 16 cells; the totals and the per-metre lines too.
        std::size_t j = i + 1;
        for (; j < lines.size() && !startsWith(lines[j], ",,,計,"); ++j) {
            EXPECT_EQ(splitCsv(lines[j]).size(), 16u) << file << " line " << j + 1 << ": " << lines[j];
            ++rows;
        }
        ASSERT_LT(j + 1, lines.size()) << file;
        const auto total = splitCsv(lines[j]);
        EXPECT_EQ(total.size(), 16u) << file;
        EXPECT_EQ(splitCsv(lines[j + 1]).size(), 16u) << file;
        EXPECT_TRUE(startsWith(splitCsv(lines[j + 1])[3], "m換算(L=")) << file;
    }
    EXPECT_GT(rows, 0) << file << " has no element rows";
}

void expectCheckPointColumns(const std::vector<std::string>& lines, const std::string& file) {
    int groups = 0;
    for (const std::string& l : lines) {
        const auto cells = splitCsv(l);
        if (startsWith(l, ",,要素No,")) {   // separate layout header
            EXPECT_EQ(cells.size(), 20u) << file;
            ++groups;
        } else if (startsWith(l, ",要素No,")) {   // chained layout header
            EXPECT_EQ(cells.size(), 19u) << file;
            ++groups;
        }
    }
    EXPECT_GT(groups, 0) << file << " holds no group";
}

class BodyPagesRun : public ::testing::TestWithParam<fs::path> {};

TEST_P(BodyPagesRun, WritesPagesFiguresAndTables) {
    ASSERT_NE(linkedSteps[0], nullptr);
    test::ScratchFolder folder;
    fs::copy_file(GetParam(), folder.path() / "VEXJKN.CAL");
    test::EngineRun run;
    EXPECT_EQ(run.run(folder), 0);
    for (const auto& box : run.notifier.shown)
        if (box.caption != "END") ADD_FAILURE() << "[" << box.caption << "] " << box.text;

    for (const char* name : {"08JIJYU.PDT", "08JIJYU.PZA", "09FURYOKU.PDT", "09FURYOKUA.PZA"})
        EXPECT_TRUE(folder.exists(name)) << name;

    // Pages: title, stamp line, main heading, the last line "$E"; every figure the page
    // names is in its figure list.
    const auto page = folder.read("08JIJYU.PDT");
    ASSERT_GT(page.size(), 4u);
    EXPECT_EQ(page[0], "自重の算定");
    EXPECT_EQ(page[2], "$M0 自重の算定");
    EXPECT_EQ(page.back(), "$E");
    const auto figures = folder.read("08JIJYU.PZA");
    for (const std::string& l : page)
        if (startsWith(l, "$0                  ")) {
            EXPECT_NE(std::find(figures.begin(), figures.end(), l.substr(20)), figures.end()) << l;
        }
    const auto buoyancy = folder.read("09FURYOKU.PDT");
    const auto buoyancyFigures = folder.read("09FURYOKUA.PZA");
    ASSERT_FALSE(buoyancy.empty());
    EXPECT_EQ(buoyancy.back(), "$E");
    for (const std::string& l : buoyancy)
        if (startsWith(l, "$0                  ")) {
            EXPECT_NE(std::find(buoyancyFigures.begin(), buoyancyFigures.end(), l.substr(20)), buoyancyFigures.end())
                << l;
        }
    EXPECT_EQ(buoyancyFigures.size() >= 3 ? buoyancyFigures[buoyancyFigures.size() - 1] : "", "$E");

    for (const char* name : {"壁体重量.CSV", "壁体浮力.CSV", "壁体浮力全断面.CSV"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(folder.exists(name));
        const auto bytes = platform::readFileBytes(folder.path() / name);
        ASSERT_TRUE(bytes);
        std::string utf8;
        EXPECT_TRUE(platform::cp932ToUtf8Strict(*bytes, utf8));
        expectElementListColumns(folder.read(name), name);
    }
    for (const char* name : {"壁体浮力岩着時.CSV", "壁体浮力岩着時-津波.CSV"}) EXPECT_TRUE(folder.exists(name)) << name;
    for (const char* name : {"検討点毎の自重.CSV", "検討点毎の浮力(通常).CSV", "検討点毎の自重(中詰め控除).CSV",
                             "検討点毎の浮力(中詰め控除).CSV"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(folder.exists(name));
        expectCheckPointColumns(folder.read(name), name);
    }
    EXPECT_TRUE(folder.exists("検討点毎の浮力(岩着).CSV"));

    for (const auto& e : fs::directory_iterator(folder.path())) {
        const auto bytes = platform::readFileBytes(e.path());
        ASSERT_TRUE(bytes);
        std::string utf8;
        EXPECT_TRUE(platform::cp932ToUtf8Strict(*bytes, utf8)) << e.path().filename();
        for (std::size_t i = 0; i < bytes->size(); ++i)
            if ((*bytes)[i] == '\n') {
                ASSERT_TRUE(i > 0 && (*bytes)[i - 1] == '\r') << e.path().filename();
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, BodyPagesRun, ::testing::ValuesIn(exampleFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return info.param.stem().string(); });

}  // namespace
}  // namespace engine
