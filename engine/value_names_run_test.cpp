// The name the engine's box gives a value it refuses to write (runs in-process on the example
// data sets): the caption of the value's field in its page form or the text before its "=",
// or its CSV table's row label and column heading, after the block, section, case or tide
// level that the page or table gives; never empty, never with "=", never a unit alone.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "design/model/block_outline.h"
#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/checklist.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/steps.h"
#include "engine/example_run_test_support.h"
#include "engine/example_variants_test_support.h"
#include "page_forms/page_file.h"
#include "platform/files.h"
#include "platform/numtext.h"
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

bool endsWithNoCase(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(s[s.size() - tail.size() + i])) !=
            std::toupper(static_cast<unsigned char>(tail[i])))
            return false;
    return true;
}

std::string upperCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t comma; (comma = row.find(',', from)) != std::string::npos; from = comma + 1)
        cells.push_back(row.substr(from, comma - from));
    cells.push_back(row.substr(from));
    return cells;
}

// The example's caisson made a sloping-top caisson of the same body, rooms and filling: its
// members and filling pieces go to a check file of their own.
void slopeTheCaissonTop(design::DataSet& ds) {
    for (int s = 0; s < design::kBlockSlotsUsed; ++s) {
        design::BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(s)];
        if (b.blockType != design::kBlockCaisson) continue;
        const design::CaissonBlockPart& c = b.caisson;
        design::SlopingTopCaissonPart& k = b.slopingTop;
        static_cast<design::BlockPartHeader&>(k) = static_cast<const design::BlockPartHeader&>(c);
        static_cast<design::RoomedBlockFields&>(k) = static_cast<const design::RoomedBlockFields&>(c);
        k.footingType = c.footingType;
        k.height = c.height;
        k.bottomSlabThickness = c.bottomSlabThickness;
        k.width = c.width;
        k.length = c.length;
        k.frontWallThickness = k.rearWallThickness = k.slopingWallThickness = c.sideWallThicknessTransverse;
        k.partitionThicknessTransverse = c.partitionThicknessTransverse;
        k.sideWallThicknessLongitudinal = c.sideWallThicknessLongitudinal;
        k.partitionThicknessLongitudinal = c.partitionThicknessLongitudinal;
        k.haunchWidth = k.slopingHaunchWidth = c.haunchWidth;
        k.footingLength = c.footingLength;
        k.footingHeight = c.footingHeight;
        k.footingHaunch = c.footingHaunch;
        k.slopeHeight = c.height / 3;
        k.slopeAngle = 60.0;
        b.blockType = design::kBlockSlopingTopCaisson;
        design::buildBlockOutline(ds, s);
        design::computeBlockLabelPoint(ds, s);
        return;
    }
}

// One run of the sweep: an example, changed, in a mode of the engine.
struct SweepRun {
    std::string label;
    std::string example;
    test::DataSetChange change;
    std::vector<std::string> fixtures;   // files of testdata/ laid into the folder
    std::string mode;                    // empty: the calculation; "TRIAL", "TRIAL_HAT": a trial
    // A page written once more after the run, from the run's data changed as no data set can
    // change it (the writer's seam): the forms that only such data reach.
    std::function<void(const fs::path& folder)> seam = {};
};

// The forms that no design of the design program reaches, each written by its writer from
// the data of a run changed as only the engine's input could change it:
// - a bearing method other than none and the limit shoulder width for a fishing port's sand
//   (the design program offers those two alone): the bearing page's list of methods;
// - a back fill by trial wedges or blocks under the 2018 method, which checks the harbour-side
//   reinforcement alone: the back fill page's head.
std::vector<SweepRun> seamRuns() {
    return {
        {"block_wall (a third bearing method, the bearing page's writer)", "block_wall", {}, {}, "",
         [](const fs::path&) {
             groundSections[0].bearingMethod = 2;
             writeBearingPage();
         }},
        {"block_wall_back_fill (trial wedges and blocks under the 2018 method, the back fill page's writer)",
         "block_wall_back_fill", test::backFillByWedgesAndBlocks, {}, "",
         [](const fs::path&) {
             condition.calculationMethod = 2;
             writeBackFillPages();
         }},
    };
}

// The runs of the sweep: every example under each calculation method (the partial-factor pages
// and tables, the H30 case forces), the changes of the examples that reach the pages and forms
// the examples leave out (other wave and tsunami formulas, other forces, other grounds, back
// fill, anchors, formwork), a sloping-top caisson, the tsunami trial under each method and the
// tide-level trial.
std::vector<SweepRun> sweepRuns() {
    std::vector<SweepRun> runs;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "examples")) {
        if (e.path().extension() != ".QJ3") continue;
        const std::string example = e.path().stem().string();
        design::DataSet ds;
        EXPECT_TRUE(design::loadProjectData(ds, e.path()).ok()) << e.path();
        const int own = ds.conditions.CalculationMethod;
        runs.push_back({example, example, {}, {}, ""});
        for (int method : {0, 1, 2}) {
            if (method == own) continue;
            runs.push_back({example + " (method " + std::to_string(method) + ")", example,
                            [method](design::DataSet& d) { d.conditions.CalculationMethod = static_cast<int16_t>(method); },
                            {}, ""});
        }
    }
    std::sort(runs.begin(), runs.end(), [](const SweepRun& a, const SweepRun& b) { return a.label < b.label; });
    for (const test::Variant& v : test::exampleVariants())
        runs.push_back({v.example + " (" + v.label + ")", v.example, v.change, v.fixtures, ""});
    runs.push_back({"caisson_breakwater (sloping-top caisson)", "caisson_breakwater", slopeTheCaissonTop, {}, ""});
    runs.push_back({"caisson_breakwater (sloping-top caisson, 2018 method)", "caisson_breakwater",
                    [](design::DataSet& ds) {
                        slopeTheCaissonTop(ds);
                        ds.conditions.CalculationMethod = 2;
                    },
                    {}, ""});
    for (int method : {0, 1, 2})
        runs.push_back({"caisson_tsunami (tsunami trial, method " + std::to_string(method) + ")", "caisson_tsunami",
                        [method](design::DataSet& d) { d.conditions.CalculationMethod = static_cast<int16_t>(method); },
                        {}, "TRIAL"});
    runs.push_back({"fishing_port_goda (tide-level trial)", "fishing_port_goda", {}, {}, "TRIAL_HAT"});
    for (SweepRun& r : seamRuns()) runs.push_back(std::move(r));
    return runs;
}

// What one run of the sweep found, as its process writes it: one line each, a kind and its
// fields parted by tabs.
//   fault <text>                   a number without a sound name, or not where its name says
//   place <output> <name> <line>   a number named by its place only
//   form <name>                    a page form that a page of the run names
//   end <exit code> <boxes>
constexpr const char* kFindings = "sweep_findings.txt";

// The names of the numbers that a run writes to its pages and tables, checked as the probe
// sees them (the box's own naming, asked for every number); the page forms its pages name.
// Runs in the process of the run, which writes what it found into the folder.
void sweepOne(const SweepRun& r, const test::ScratchFolder& folder) {
    // A unit in parentheses, or one of several parts ("kN/m2"); a letter alone ("m", "N") may
    // be a name (the adjustment factor m).
    static const std::regex unitAlone(R"(\((kN|N|m|s|kg|deg|%|度)([/・･]?(kN|N|m|s|kg)?[0-9]?)*\)|)"
                                      R"((kN|N|m|s|kg)[0-9]?([/・･](kN|N|m|s|kg)[0-9]?)+)");
    std::ofstream out(folder.path() / kFindings, std::ios::binary);
    const auto tab = [](std::string s) {
        std::replace(s.begin(), s.end(), '\t', ' ');
        std::replace(s.begin(), s.end(), '\n', ' ');
        return s;
    };
    std::map<std::string, std::vector<ValueNameSeen>> tables;
    std::set<std::string> notTables;
    setValueNameProbe([&](const ValueNameSeen& s) {
        const bool page = endsWithNoCase(s.output, ".PDT"), csv = endsWithNoCase(s.output, ".CSV");
        if (!page && !csv) return;
        const bool unsound = s.name.empty() || s.name.find('=') != std::string::npos || std::regex_match(s.name, unitAlone);
        if (unsound) out << "fault\t" << tab(s.output + ": [" + s.name + "] for " + s.line) << "\n";
        const bool byPlace = s.name.find("行目の数値") != std::string::npos || s.name.find(" 欄") != std::string::npos;
        if (byPlace) out << "place\t" << tab(s.output) << "\t" << tab(s.name) << "\t" << tab(s.line) << "\n";
        // Every CSV file is written as a table whose writer passes its headings.
        if (csv && s.kind != OutputScope::Kind::Csv && notTables.insert(s.output).second)
            out << "notTable\t" << tab(s.output) << "\n";
        if (csv && s.kind == OutputScope::Kind::Csv) {
            // A table written again (a trial's step) is checked as it stands at the end.
            auto& written = tables[s.output];
            if (!written.empty() && s.lineNumber < written.back().lineNumber) written.clear();
            written.push_back(s);
        }
    });
    test::EngineRun run;
    const int code = r.mode.empty() ? run.run(folder) : run.run(folder, {r.mode});
    if (r.seam && code == 0) r.seam(folder.path());
    setValueNameProbe({});
    // A number of a table stands in its file at the column it was named by.
    std::map<std::string, std::vector<std::string>> files;
    int misplaced = 0;
    for (const auto& [output, written] : tables)
    for (const ValueNameSeen& s : written) {
        // A table written beside the data file is named by its file name there.
        fs::path file = folder.path() / s.output;
        if (!fs::exists(file)) file = folder.path() / (r.example + s.output);
        if (!files.count(s.output)) files[s.output] = platform::readTextLines(file).value_or(std::vector<std::string>{});
        const std::vector<std::string>& lines = files[s.output];
        const std::size_t column = static_cast<std::size_t>(
            std::count(s.line.begin(), s.line.end() - static_cast<std::ptrdiff_t>(s.number.size()), ','));
        bool found = false;
        if (s.lineNumber >= 0 && static_cast<std::size_t>(s.lineNumber) < lines.size()) {
            const std::vector<std::string> cells = cellsOf(lines[static_cast<std::size_t>(s.lineNumber)]);
            found = column < cells.size() && cells[column].find(platform::trimAscii(s.number)) != std::string::npos;
        }
        if (!found && ++misplaced <= 4)
            out << "fault\t"
                << tab(s.output + " line " + std::to_string(s.lineNumber + 1) + ": " + s.number + " named [" + s.name +
                       "] is not at column " + std::to_string(column + 1) + " of " + s.line)
                << "\n";
    }
    for (const auto& e : fs::directory_iterator(folder.path())) {
        if (!endsWithNoCase(e.path().filename().string(), ".PDT")) continue;
        const auto page = page_forms::readPage(e.path());
        if (!page) continue;
        for (const page_forms::PageLine& line : page->lines)
            if ((line.kind == page_forms::LineKind::Form || line.kind == page_forms::LineKind::RunningHeader) &&
                !line.name.empty())
                out << "form\t" << upperCase(fs::path(line.name).stem().string()) << "\n";
    }
    out << "end\t" << code << "\t" << tab(describeBoxes(run)) << "\n";
}

// The page forms of the installation that the engine's writers name: a form's name in the
// engine's sources ("VEZ_BK05", "VEZ_BK05.PFM"), or a name made by "%02d" ("VEZ_SJ%02d.PFM"),
// which names every form of that stem and two digits.
std::set<std::string> formsTheEngineWrites() {
    std::set<std::string> installed;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program" / "forms"))
        if (e.path().extension() == ".PFM") installed.insert(upperCase(e.path().stem().string()));
    static const std::regex token(R"((VE[XYZ]_[A-Z]+[0-9]*)(%02d)?)");
    std::set<std::string> named;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(KZ_SOURCE_DIR) / "engine")) {
        const std::string file = e.path().filename().string();
        if (!e.is_regular_file() || file.find("_test") != std::string::npos ||
            (e.path().extension() != ".cpp" && e.path().extension() != ".h"))
            continue;
        const auto bytes = platform::readFileBytes(e.path());
        if (!bytes) continue;
        const std::string text(bytes->begin(), bytes->end());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it) {
            const std::string stem = (*it)[1];
            if (!(*it)[2].matched) {
                if (installed.count(stem)) named.insert(stem);
                continue;
            }
            for (const std::string& f : installed)
                if (f.size() == stem.size() + 2 && f.compare(0, stem.size(), stem) == 0 &&
                    std::isdigit(static_cast<unsigned char>(f[stem.size()])) &&
                    std::isdigit(static_cast<unsigned char>(f[stem.size() + 1])))
                    named.insert(f);
        }
    }
    return named;
}

// Every number that a run of the sweep writes to a page or a CSV table gets a name by the rule,
// the box's own: never empty, without "=", not a unit alone, and never its place alone (its line
// or its form's field by number). A number of a CSV table is named by its row and column, and it
// stands in the file at the column whose heading names it. Every page form of the installation
// that the engine's writers name is met by some run: a form no run reaches is a fault of the
// sweep, to be reached by a further change of an example (or, where no design reaches it, by its
// writer from a run's data). The runs go in processes of their own, a few at a time.
TEST(RefusedValueNames, EveryNumberOfEveryPageAndTableHasAName) {
    const std::vector<SweepRun> runs = sweepRuns();
    struct Pending {
        std::size_t index;
        std::unique_ptr<test::ScratchFolder> folder;
    };
    std::map<pid_t, Pending> pending;
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::set<std::string> formsMet;
    struct PlaceNames {
        int count = 0;
        std::vector<std::string> samples;
    };
    std::map<std::string, PlaceNames> byPlace;   // output -> numbers named by their place only
    const auto collect = [&](pid_t pid, int status) {
        Pending p = std::move(pending.at(pid));
        pending.erase(pid);
        const SweepRun& r = runs[p.index];
        SCOPED_TRACE(r.label);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run's process ended with " << status;
        std::ifstream in(p.folder->path() / kFindings, std::ios::binary);
        int faults = 0;
        bool ended = false;
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> f;
            for (std::size_t from = 0;;) {
                const std::size_t t = line.find('\t', from);
                f.push_back(line.substr(from, t == std::string::npos ? t : t - from));
                if (t == std::string::npos) break;
                from = t + 1;
            }
            if (f[0] == "fault" && ++faults <= 8) ADD_FAILURE() << r.label << ": " << f[1];
            if (f[0] == "form") formsMet.insert(f[1]);
            if (f[0] == "notTable" && f.size() == 2)
                ADD_FAILURE() << r.label << ": " << f[1] << " is not written as a table with its headings";
            if (f[0] == "place" && f.size() == 4) {
                PlaceNames& n = byPlace[f[1]];
                if (++n.count <= 3) n.samples.push_back("[" + f[2] + "] for " + f[3] + " (" + r.label + ")");
            }
            if (f[0] == "end" && f.size() == 3) {
                ended = true;
                EXPECT_EQ(f[1], "0") << r.label << f[2];
            }
        }
        if (faults > 8) ADD_FAILURE() << r.label << ": " << faults - 8 << " faults more";
        EXPECT_TRUE(ended) << r.label << ": the run's process wrote no end";
    };
    const auto waitOne = [&] {
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, 0);
        ASSERT_GT(pid, 0);
        collect(pid, status);
    };
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const SweepRun& r = runs[i];
        auto folder = std::make_unique<test::ScratchFolder>();
        test::installProgramFolder(*folder);
        for (const std::string& f : r.fixtures)
            fs::copy_file(fs::path(KZ_SOURCE_DIR) / "testdata" / f, folder->path() / fs::path(f).filename(),
                          fs::copy_options::overwrite_existing);
        // The tables of the wave-height trials that the build writes.
        if (!r.mode.empty())
            for (const char* table : {"Ramuda0.csv", "Ks_Saiha.csv", "Ks_Saiha_2P.csv", "Ks_A.csv", "Ks_B.csv",
                                      "Ks_2PB.csv", "Ks_Bisho.csv"})
                fs::copy_file(fs::path(KZ_PROGRAM_DIR) / table, folder->path() / table,
                              fs::copy_options::overwrite_existing);
        design::DataSet ds;
        ASSERT_TRUE(design::loadProjectData(ds, examplePath(r.example)).ok()) << r.example;
        if (r.change) r.change(ds);
        test::writeConditionFiles(*folder, ds, r.example);
        if (HasFatalFailure()) return;
        while (pending.size() >= workers) {
            waitOne();
            if (HasFatalFailure()) return;
        }
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            sweepOne(r, *folder);
            ::_exit(0);
        }
        pending.emplace(pid, Pending{i, std::move(folder)});
    }
    while (!pending.empty()) {
        waitOne();
        if (HasFatalFailure()) return;
    }

    for (const auto& [output, n] : byPlace) {
        std::string samples;
        for (const std::string& s : n.samples) samples += "\n  " + s;
        ADD_FAILURE() << output << ": " << n.count << " numbers named by their place only, among them" << samples;
    }
    std::string unmet;
    int count = 0;
    for (const std::string& form : formsTheEngineWrites()) {
        ++count;
        if (!formsMet.count(form)) unmet += " " + form;
    }
    EXPECT_GT(count, 300);
    EXPECT_TRUE(unmet.empty()) << "page forms that the engine writes and no run of the sweep reaches:" << unmet;
    std::printf("%zu runs; %d page forms of the engine, %zu forms met\n", runs.size(), count, formsMet.size());
}

}  // namespace
}  // namespace engine
