// The name the engine's box gives a value it refuses to write (runs in-process on the example
// data sets): the caption of the value's field in its page form or the text before its "=",
// or its CSV table's row label and column heading, after the block, section, case or tide
// level that the page or table gives; never empty, never with "=", never a unit alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_test_support.h"
#include "engine/example_run_test_support.h"
#include "platform/textfile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path examplePath(const std::string& name) { return fs::path(KZ_SOURCE_DIR) / "examples" / (name + ".QJ3"); }

std::string describeBoxes(const test::EngineRun& run) {
    std::string out;
    for (const auto& b : run.notifier.shown) out += "\n  [" + b.caption + "] " + b.text;
    return out;
}

// The boxes of the values that named a piece of a formula, a sign or nothing, each with its
// quantity now. The values: 押し波 η* = 3.0 aI = 3 x 9.99e14 = 2.997e15; the design wave
// H = 1.8 H1/3 = 1.7982e15; η* = 0.75 (1 + cos β) λ1 H = 2.6973e15 (β 0, λ1 1, H = 1.8 H1/3);
// the ultimate state's design wave 1.8 x 9.99e14 = 1.7982e15; a rectangular block's weight
// W = B x H x γ = 15.4 x 9.99e14 x 23.0 (kN/m3) ... beyond any size; the inputs themselves.
TEST(RefusedValueNames, TheBoxesOfTheIssueNameTheirQuantityAndPlace) {
    struct Case {
        const char* name;
        const char* example;
        std::function<void(design::DataSet&)> set;
        const char* told;   // the first line of the box; "*" stands for a value not checked here
    };
    const std::vector<Case> cases = {
        {"tsunami amplitude aI 9.99e14", "caisson_tsunami", [](design::DataSet& ds) { ds.tsunami.amplitude.fill(9.99e14); },
         "ファイル (06TSUNAMI.PDT) に書き出す値 [H.W.L. +1.800m 津波作用時－押し波が作用する場合 波圧強度 谷本式 η*] "
         "が 2.997e+15 となりました。"},
        {"H1/3 9.99e14", "caisson_breakwater",
         [](design::DataSet& ds) { ds.waves.significantWaveHeight.fill(9.99e14); },
         "ファイル (06HAATSU.PDT) に書き出す値 [H.W.L. +1.800m 波圧作用時－波の山が作用する場合 設計波高 H] が 1.7982e+15 "
         "となりました。"},
        {"fishing-port Goda H1/3 9.99e14", "fishing_port_goda",
         [](design::DataSet& ds) { ds.waves.significantWaveHeight.fill(9.99e14); },
         "ファイル (06HAATSU.PDT) に書き出す値 [H.W.L. +1.500m 波圧作用時－波の山が作用する場合 波圧強度 η*] が 2.6973e+15 "
         "となりました。"},
        {"ultimate limit state H1/3 9.99e14", "caisson_limit_state",
         [](design::DataSet& ds) { ds.limitStateWaves.ultimateSets.significantWaveHeight[0] = 9.99e14; },
         "ファイル (限界状態外力-終局使用.CSV) に書き出す値 [設計波高 ＨD 終局限界状態 H.W.L. 波の山] が 1.7982e+15 "
         "となりました。"},
        {"rectangular block's height 9.99e14", "caisson_breakwater",
         [](design::DataSet& ds) {
             for (auto& slot : ds.blocks.slots)
                 if (slot.blockType == 1) slot.polygon.vertexY[0] = 9.99e14;
         },
         "ファイル (08JIJYU.PDT) に書き出す値 [各ブロックの重量、重心 《B:上部工》 W (kN/m)] が * となりました。"},
        {"cohesion increase k 1e18", "caisson_clay",
         [](design::DataSet& ds) { ds.groundSections.sections[0].cohesion[0] = 1e18; },
         "ファイル (00CHKLST.PDT) に書き出す値 [A断面 粘性土地盤 粘着力増加係数 k] が 1e+18 となりました。"},
        {"wave angle 1e300", "caisson_breakwater", [](design::DataSet& ds) { ds.waves.incidenceAngle.fill(1e300); },
         "ファイル (00CHKLST.PDT) に書き出す値 [H.W.L. 入射角β] が 1e+300 となりました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        design::DataSet ds;
        ASSERT_TRUE(design::loadProjectData(ds, examplePath(c.example)).ok());
        c.set(ds);
        test::ScratchFolder folder;
        test::installProgramFolder(folder);
        test::writeConditionFiles(folder, ds, c.example);
        test::EngineRun run;
        EXPECT_EQ(run.run(folder), 1) << describeBoxes(run);
        EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"});
        EXPECT_FALSE(run.boxWith("END", "正常終了")) << describeBoxes(run);
        ASSERT_FALSE(run.notifier.shown.empty());
        const auto& box = run.notifier.shown.back();
        EXPECT_EQ(box.caption, "error");
        std::string first = box.text.substr(0, box.text.find('\n'));
        const std::string told = c.told;
        if (const std::size_t star = told.find('*'); star != std::string::npos && first.compare(0, star, told, 0, star) == 0) {
            const std::size_t end = first.find(' ', star);
            if (end != std::string::npos && std::regex_match(first.substr(star, end - star), std::regex("[0-9.]+e\\+[0-9]+")))
                first.replace(star, end - star, "*");
        }
        EXPECT_EQ(first, told) << describeBoxes(run);
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// One number that a run wrote, as the probe saw it.
struct Written {
    ValueNameSeen seen;
    std::string example;
};

bool endsWithNoCase(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(s[s.size() - tail.size() + i])) !=
            std::toupper(static_cast<unsigned char>(tail[i])))
            return false;
    return true;
}

std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t comma; (comma = row.find(',', from)) != std::string::npos; from = comma + 1)
        cells.push_back(row.substr(from, comma - from));
    cells.push_back(row.substr(from));
    return cells;
}

// The data sets of the sweep: every example as it stands and under each calculation method
// (the partial-factor pages and tables, the H30 case forces).
std::vector<std::pair<std::string, design::DataSet>> sweptDataSets() {
    std::vector<std::pair<std::string, design::DataSet>> sets;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "examples")) {
        if (e.path().extension() != ".QJ3") continue;
        design::DataSet ds;
        EXPECT_TRUE(design::loadProjectData(ds, e.path()).ok()) << e.path();
        const int own = ds.conditions.CalculationMethod;
        sets.emplace_back(e.path().stem().string(), ds);
        for (int method : {0, 1, 2}) {
            if (method == own) continue;
            design::DataSet other = ds;
            other.conditions.CalculationMethod = static_cast<int16_t>(method);
            sets.emplace_back(e.path().stem().string() + " (method " + std::to_string(method) + ")", other);
        }
    }
    return sets;
}

// Every number that a run of the sweep writes to a page or a CSV table gets a name by the rule,
// the box's own (the probe asks the box's naming for every number, not only for one refused):
// never empty, without "=", not a unit alone. A number of a CSV table is named by its row and
// column, not by its place in the file, and it stands in the file at the column whose heading
// names it.
TEST(RefusedValueNames, EveryNumberOfEveryPageAndTableHasAName) {
    // A unit in parentheses, or one of several parts ("kN/m2"); a letter alone ("m", "N") may
    // be a name (the adjustment factor m).
    static const std::regex unitAlone(R"(\((kN|N|m|s|kg|deg|%|度)([/・･]?(kN|N|m|s|kg)?[0-9]?)*\)|)"
                                      R"((kN|N|m|s|kg)[0-9]?([/・･](kN|N|m|s|kg)[0-9]?)+)");
    std::set<std::string> outputs;
    std::map<std::string, int> unnamed;   // page -> numbers named by their place only
    std::set<std::string> csvFilesNotTables;
    for (auto& [name, ds] : sweptDataSets()) {
        SCOPED_TRACE(name);
        test::ScratchFolder folder;
        test::installProgramFolder(folder);
        test::writeConditionFiles(folder, ds, name.substr(0, name.find(' ')));
        std::vector<ValueNameSeen> seen;
        setValueNameProbe([&](const ValueNameSeen& s) {
            if (endsWithNoCase(s.output, ".PDT") || endsWithNoCase(s.output, ".CSV")) seen.push_back(s);
        });
        test::EngineRun run;
        const int code = run.run(folder);
        setValueNameProbe({});
        EXPECT_EQ(code, 0) << describeBoxes(run);
        std::map<std::string, std::vector<std::string>> files;
        int faults = 0;
        for (const ValueNameSeen& s : seen) {
            outputs.insert(s.output);
            const bool fault = s.name.empty() || s.name.find('=') != std::string::npos || std::regex_match(s.name, unitAlone);
            EXPECT_FALSE(fault) << s.output << ": [" << s.name << "] for " << s.line;
            const bool byPlace = s.name.find(" 行目の数値") != std::string::npos || s.name.find(" 欄") != std::string::npos;
            // Every CSV file is written as a table whose writer passes its headings.
            if (endsWithNoCase(s.output, ".CSV") && s.kind != OutputScope::Kind::Csv && !csvFilesNotTables.count(s.output)) {
                csvFilesNotTables.insert(s.output);
                ADD_FAILURE() << s.output << " is not written as a table with its headings";
            }
            if (s.kind != OutputScope::Kind::Csv) {
                if (byPlace) ++unnamed[s.output];
                continue;
            }
            EXPECT_FALSE(byPlace) << s.output << ": [" << s.name << "] for " << s.line;
            // The number stands in its file at the column it was named by.
            if (!files.count(s.output)) files[s.output] = folder.read(s.output);
            const std::vector<std::string>& lines = files[s.output];
            const std::size_t column = static_cast<std::size_t>(std::count(s.line.begin(), s.line.end() - static_cast<std::ptrdiff_t>(s.number.size()), ','));
            bool found = false;
            if (s.lineNumber >= 0 && static_cast<std::size_t>(s.lineNumber) < lines.size()) {
                const std::vector<std::string> cells = cellsOf(lines[static_cast<std::size_t>(s.lineNumber)]);
                found = column < cells.size() && cells[column].find(platform::trimAscii(s.number)) != std::string::npos;
            }
            if (!found && ++faults < 5)
                ADD_FAILURE() << s.output << " line " << s.lineNumber + 1 << ": " << s.number << " named [" << s.name
                              << "] is not at column " << column + 1 << " of " << s.line;
        }
    }

    for (const auto& [page, count] : unnamed) std::printf("named by their place only: %s %d\n", page.c_str(), count);
}

}  // namespace
}  // namespace engine
