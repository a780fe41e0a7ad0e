// The page forms of the installation against the pages that use them.
//
// How to add a page form (after writing a new page, or when this test names a form
// without a file):
//  1. Run the examples (scripts/example.sh) and read the new page in build/program: for
//     each content line of the form its number and its widest text; the page writer
//     gives the printf width of each.
//  2. Write program/forms/NAME.PFM (CP932, CR LF): the name line, "n {NN}" (n printed
//     lines, a form with fields), then the lines with the labels, units and column heads
//     in the style of the pages around it, and one field "{NN___}" per content line, as
//     wide as the widest value (see viewer/forms.h and program/forms/README.md).
//  3. Build (the build copies the form into the program folder) and run this test and
//     ViewerPdf (which renders each example's report into build/test-artefacts/).
//
// The check is driven by the example runs (each example as it is, under the
// partial-factor methods, and with the changes of engine/example_variants_test_support.h
// that reach pages no example writes as it stands): every form name their pages use must have a form (built in,
// written by the engine like the check list's, or a file of ours with fields); in a form
// of ours every content line that a page fills must have a field as wide as its text, and
// every field must be filled by some page. Every figure that a page names must be held by
// a figure file: one the run wrote, or a fixed figure of the program folder. A page that
// no example reaches gets a variant there (a change of an example's data set) so that its
// forms are checked too.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <unistd.h>

#include "design/checks/fishing_port_page.h"
#include "design/checks/hensin_page.h"
#include "design/checks/slip_calculation.h"
#include "design/checks/slip_files.h"
#include "design/checks/slip_page.h"
#include "design/model/defaults.h"
#include "design/results/result_file.h"
#include "design/results/summary_page.h"
#include "design/shell/installation.h"
#include "design/trials/tsunami_trial_report.h"
#include "platform/files.h"
#include "platform/textfile.h"
#include "viewer/app/example_run.h"
#include "viewer/forms.h"
#include "viewer/layout.h"
#include "viewer/page.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The width of a content text on the grid, without its trailing blanks (which let the
// form show through).
int textWidth(const std::string& text) {
    std::vector<Cell> cells = pageTextCells(text);
    while (!cells.empty() && cells.back().ch == " ") cells.pop_back();
    return cellCount(cells);
}

struct LineUse {
    int width = 0;
    std::string sample;   // the widest text, with the page it stands on
};

struct FormUse {
    std::string name;
    std::set<std::string> pages;
    std::map<int, LineUse> lines;   // by content line number
};

// The forms that the pages of a folder name, with the content lines filled in each (as
// the viewer groups them: a form line or a running header opens an instance, its content
// lines follow; any other line ends it).
void collectUses(const fs::path& folder, const std::string& example, std::map<std::string, FormUse>& uses) {
    for (const fs::path& path : pageFilesInOrder(folder)) {
        const auto page = readPage(path);
        ASSERT_TRUE(page) << path;
        const std::string where = example + "/" + page->fileName;
        FormUse* current = nullptr;
        for (const PageLine& line : page->lines) {
            if ((line.kind == LineKind::Form || line.kind == LineKind::RunningHeader) && !line.name.empty()) {
                current = &uses[upper(line.name)];
                current->name = line.name;
                current->pages.insert(where);
            } else if (line.kind == LineKind::Content) {
                if (!current) continue;
                LineUse& use = current->lines[line.number];
                const int w = textWidth(line.text);
                if (w > use.width || use.sample.empty()) {
                    use.width = std::max(use.width, w);
                    use.sample = where + ": \"" + line.text + "\"";
                }
            } else {
                current = nullptr;
            }
        }
    }
}

// The figures that the pages of a run's folder name beside their forms (or alone) and that
// no figure file of the folder holds (neither a figure list of the run nor a fixed figure
// of the program folder), with the pages that name them.
void collectMissingFigures(const fs::path& folder, const std::string& example,
                           std::map<std::string, std::set<std::string>>& missing, std::set<std::string>& named) {
    std::vector<std::string> notes;
    FigureIndex figures;
    figures.load(folder, notes);
    for (const fs::path& path : pageFilesInOrder(folder)) {
        const auto page = readPage(path);
        ASSERT_TRUE(page) << path;
        std::string own = page->fileName;
        if (own.size() > 4) own = own.substr(0, own.size() - 4) + ".PZA";
        for (const PageLine& line : page->lines) {
            if (line.figure.empty()) continue;
            named.insert(upper(line.figure));
            if (!figures.find(line.figure, own)) missing[line.figure].insert(example + "/" + page->fileName);
        }
    }
}

std::optional<Form> readForm(const fs::path& path, const std::string& name, std::string& why) {
    const auto lines = platform::readTextLines(path);
    if (!lines) {
        why = "unreadable";
        return std::nullopt;
    }
    Form form;
    if (!parseFormFile(*lines, name, form, why)) return std::nullopt;
    return form;
}

// Fields that a writer fills only on pages that no example run writes yet, each with the
// writer's case: the check cannot see them filled, so it lets them stand empty. A field
// here that an example page fills fails the check (take it off the list).
const std::map<std::string, std::set<int>> kFieldsFilledOutsideTheExamples = {
    // The spread reaction puts the third overburden term there when the spreading crosses
    // the water level and a layer boundary.
    {"VEZ_SJ12.PFM", {14}},
    // The clay bearing puts the below-water part of the overburden there when the column
    // above the clay crosses the water level.
    {"VEZ_SJ17.PFM", {8}},
    {"VEZ_SJ38.PFM", {8}},
    {"VEZ_SJ48.PFM", {8}},
    // (Engine pages outside the wave pages.) The same for the clay of the fishing-port
    // formula without a strength increase.
    {"VEZ_SJ16.PFM", {8}},
    {"VEZ_SJ37.PFM", {8}},
    {"VEZ_SJ47.PFM", {8}},
    // The anchor's uplift tension of the wave trough.
    {"VEZ_TBL65.PFM", {2}},
    // The summary page's title of the sliding or overturning rows, when the first check
    // point of a one-case record has a back-fill or pull-out result.
    {"VEZ_MT25.PFM", {1}},
};

// What is wrong with one form against its uses; empty when nothing is.
std::vector<std::string> checkForm(const FormUse& use, const fs::path& runFolder) {
    std::vector<std::string> faults;
    const std::string& name = use.name;
    if (auto built = builtInForm(name)) {
        const int capacity = static_cast<int>(built->lines.size()) - built->firstContentLine;
        for (const auto& [n, line] : use.lines)
            if (n >= capacity) faults.push_back("content line " + std::to_string(n) + " beyond the form's lines, " + line.sample);
        return faults;
    }
    // The run's program folder holds ours (laid out by the build) and those the engine
    // writes in the run (the check list's forms, which keep the overlay rule).
    const bool ours = platform::findFileNoCase(fs::path(KZ_SOURCE_DIR) / "program" / "forms", name).has_value();
    const std::optional<fs::path> path = platform::findFileNoCase(runFolder, name);
    if (!path) {
        faults.push_back("no form file (add program/forms/" + name + ")");
        return faults;
    }
    std::string why;
    const auto form = readForm(*path, name, why);
    if (!form) {
        faults.push_back("damaged form file: " + why);
        return faults;
    }
    if (!ours) return faults;
    if (!form->withFields) {
        faults.push_back("the count line lacks \"{NN}\": a form of ours places its content lines in fields");
        return faults;
    }
    for (const auto& [n, line] : use.lines) {
        const auto fields = form->fieldsOf(n);
        if (fields.empty()) faults.push_back("no field for content line " + std::to_string(n) + ", " + line.sample);
        for (const FormField* f : fields)
            if (!f->silent && line.width > f->width)
                faults.push_back("field {" + std::to_string(n) + "} of " + std::to_string(f->width) +
                                 " cells is narrower than " + line.sample + " (" + std::to_string(line.width) + ")");
    }
    const auto outside = kFieldsFilledOutsideTheExamples.find(upper(name));
    for (const FormField& f : form->fields) {
        const bool allowed = outside != kFieldsFilledOutsideTheExamples.end() && outside->second.count(f.number);
        if (!use.lines.count(f.number) && !allowed)
            faults.push_back("field {" + std::to_string(f.number) + "} on line " + std::to_string(f.line + 1) +
                             " is filled by no content line");
        if (use.lines.count(f.number) && allowed)
            faults.push_back("field {" + std::to_string(f.number) + "} is filled by an example page now: take it off "
                             "kFieldsFilledOutsideTheExamples");
    }
    return faults;
}

// The changes of the examples that reach pages the examples themselves do not write: each
// runs beside the examples, and its pages' forms are checked like theirs.
using engine::test::Variant;

// The eccentric-load page as the design program completes it after the engine's run, with
// a circular-slip result entered for every case, so that the forms of its verdict blocks
// are checked with the engine's.
void completeEccentricLoadPage(const fs::path& dir) {
    design::EccentricLoadFileRead read = design::readEccentricLoadFile(dir);
    const design::ResultFileRead results = design::readResultFile(dir);
    if (read.status != design::EccentricLoadFileRead::Ok || results.status != design::ResultFileRead::Ok) return;
    for (design::EccentricLoadRow& row : read.file.rows) row.columns[design::kEclBishopF] = 1.3;
    const int pageNumber = design::readPageNumbers(dir)[15];
    EXPECT_EQ(design::makeHensinPage(dir, pageNumber, read.file, results.file.method, "作用耐力比"),
              design::HensinPageWrite::Written);
}

// The straight-line slip page as its dialog writes it after the engine's run: every case of
// VEXHSK.DAT twice, once over a raised crest with foot-protection blocks and once with the
// crests at the wall bottom and no block, so that every form of its blocks is checked.
void writeStraightSlipPage(const fs::path& dir) {
    const design::EccentricLoadFileRead read = design::readEccentricLoadFile(dir);
    const design::ResultFileRead results = design::readResultFile(dir);
    if (read.status != design::EccentricLoadFileRead::Ok || results.status != design::ResultFileRead::Ok) return;
    design::SlipState state;
    design::takeSlipLoadCases(state, read);
    design::SlipInputs raised = design::defaultSlipInputs(-10);
    raised.insideBottomLevel = raised.outsideBottomLevel = -15;
    design::SlipInputs flat = raised;
    raised.insideCrestLevel = raised.outsideCrestLevel = -9;
    raised.insideShoulderWidth = raised.outsideShoulderWidth = 5;
    raised.insideBlockWidth = raised.outsideBlockWidth = 2;
    raised.insideBlockHeight = raised.outsideBlockHeight = 1.5;
    const int n = std::min<int>(state.caseCount, design::kSlipCaseCapacity / 2);
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
        const std::size_t twin = k + static_cast<std::size_t>(n);
        state.cases[twin] = state.cases[k];
        state.results[k] = design::calcStraightSlip(state.cases[k], raised, {1, 0});
        state.results[twin] = design::calcStraightSlip(state.cases[k], flat, {1, 0});
    }
    state.caseCount = static_cast<int16_t>(2 * n);
    design::DataSet ds;
    design::resetDataToDefaults(ds);
    for (auto& tide : ds.activeCases.caseSwitch)
        for (auto& action : tide) action.fill(1);
    ds.conditions.CalculationMethod = results.file.method;
    for (auto& row : ds.caseTitles.titles) row[2] = row[1];
    EXPECT_TRUE(design::writeSlipPages(dir, design::readPageNumbers(dir)[19], state, ds, "作用耐力比").empty());
}

// The fishing-port check's page as the design program writes it after the run, on the
// fictitious charts of testdata/fishing_port: the rows in turn read from one chart (φ 45),
// from two (φ 42) and with an N of their own (φ 0), so that all four of its forms are
// checked.
void writeFishingPortPageOfTheRun(const fs::path& dir) {
    const design::EccentricLoadFileRead read = design::readEccentricLoadFile(dir);
    if (read.status != design::EccentricLoadFileRead::Ok) return;
    design::DataSet ds;
    ASSERT_TRUE(design::loadProjectData(ds, dir / "VEXJKN.CAL").ok());
    const design::ChartFilesRead charts = design::readChartFiles(fs::path(KZ_SOURCE_DIR) / "testdata" / "fishing_port");
    ASSERT_TRUE(charts.whole) << charts.message;
    const double gammaA = ds.groundSections.sections[0].unitWeights[0][1];
    design::ChartCheckTable checks{};
    for (std::size_t i = 0; i < read.file.rows.size(); ++i) {
        static constexpr double kPhi[3] = {45, 42, 0};
        checks[i].phi = kPhi[i % 3];
        if (checks[i].phi == 0) checks[i].n = 12.5;
        EXPECT_FALSE(design::computeChartRow(checks[i], read.file.rows[i], {&charts.table, gammaA, {1, 0}}));
    }
    std::array<std::string, 4> names;
    for (std::size_t t = 0; t < names.size(); ++t) names[t] = ds.tideLevels.names[t];
    EXPECT_FALSE(design::writeFishingPortPage(dir, design::readPageNumbers(dir)[20],
                                              {read.file, checks, charts.table, names, ds}));
}

// The tsunami trial report as the design program writes it, once by the version-4 writer
// (page 24) and once by the version-2/3 writer with back-fill values under the 2018 method
// (page 25), with wide values in every column, so that the form of its rows is checked too.
void writeTrialReportPages(const fs::path& dir) {
    design::TsunamiTrialData trial;
    trial.checkPointCount = 2;
    trial.reportRankCount = 2;
    for (int d = 0; d < 2; ++d) {
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < 2; ++c) {
                design::TrialRankList& l = trial.list(d, k, c);
                l.count = 2;
                for (int r = 0; r < 2; ++r) {
                    design::TrialRankRow& row = l.rows[static_cast<std::size_t>(r)];
                    row.value = 12.345;
                    row.valueWithBackfill = r == 0 ? 10.5 : 0;
                    row.step = {3599.5, -12.345, 12.345, 1, static_cast<int16_t>(r == 0 ? 5 : 4),
                                12.345, -12.345, 12.345, 12.25, 12.25, 12.5, 12.25};
                }
            }
        design::TrialBottomReactionList& b = trial.bottom[static_cast<std::size_t>(d)];
        b.count = 2;
        for (int r = 0; r < 2; ++r)
            b.rows[static_cast<std::size_t>(r)] = {
                1234.567, 234.567, 12.345,
                {3599.5, -12.345, 12.345, 0, static_cast<int16_t>(r == 0 ? 0 : 2), 12.345, -12.345, 12.345, 12.25,
                 12.25, 0, 0}};
    }
    design::WaterLevelHistory history;
    design::TrialReportInputs in;
    in.trial = &trial;
    in.history = &history;
    in.checkRatioName = "作用耐力比";
    trial.version = 4;
    EXPECT_TRUE(design::writeTrialReport(dir, 24, design::trialReport(in)).empty());
    trial.version = 3;
    in.method = 2;
    EXPECT_TRUE(design::writeTrialReport(dir, 25, design::trialReport(in)).empty());
}

// The summary page as the results summary writes it when it closes with three decimals,
// with a circular-slip result entered for every case, the straight-line slip and a
// circular slip of every case beside it, so that the forms of all its rows are checked.
void writeSummaryPage(const fs::path& dir) {
    const design::ResultFileRead results = design::readResultFile(dir);
    if (results.status != design::ResultFileRead::Ok) return;
    auto table = std::make_unique<design::SummaryTable>();
    ASSERT_EQ(design::summaryResultsFrom(*table, results.file, results.file.method), "");
    design::EccentricLoadFileRead read = design::readEccentricLoadFile(dir);
    if (read.status == design::EccentricLoadFileRead::Ok) {
        for (design::EccentricLoadRow& row : read.file.rows) row.columns[design::kEclBishopF] = 1.3;
        ASSERT_EQ(design::summaryEccentricLoadsFrom(*table, read.file), "");
    }
    for (auto& section : table->summaryRecords)
        for (design::SummaryRecord& rec : section) {
            rec.slipFmin[0] = {1.553, 1.838};
            rec.slipFa[0] = {1.2, 1.0};
            rec.slipFmin[1] = {1.25, 0.95};
            rec.slipFa[1] = {1.2, 1.0};
            rec.slipRowCaption[1] = "円弧すべり";
        }
    auto ds = std::make_unique<design::DataSet>();
    design::resetDataToDefaults(*ds);
    ds->conditions.CalculationMethod = results.file.method;
    ds->working.PageNumberTable[2] = design::readPageNumbers(dir)[2];
    EXPECT_TRUE(design::writeSummaryPage(*table, design::summaryPageSettingsOf(*ds, 3, 0, "Sec."), dir).ok());
}

// Forms that the example pages name but that are still to be written (a new page whose
// forms come later): until a file of ours exists for one of them, the viewer sets its
// content lines one under another and this check lets it pass; once the file exists the
// full check applies. A name here that no example page uses any more fails the check, so
// the list only ever shrinks.
const std::set<std::string> kFormsStillToWrite = {
};

TEST(FormFiles, EveryFormOfTheExamplePagesHasAFormWhoseFieldsMatchItsContentLines) {
    std::map<std::string, FormUse> uses;
    std::map<std::string, std::set<std::string>> missingFigures;
    std::set<std::string> namedFigures;
    std::vector<std::unique_ptr<test::Scratch>> runs;
    // Each example as it is and under the two partial-factor methods, whose pages show
    // the design values in tables of their own.
    struct Run {
        std::string example;
        int method;
        const Variant* variant;
    };
    std::vector<Run> all;
    for (int method : {-1, 1, 2})
        for (const std::string& name : test::exampleNames()) all.push_back({name, method, nullptr});
    ASSERT_GE(all.size(), 6u);
    for (const Variant& v : engine::test::exampleVariants()) all.push_back({v.example, -1, &v});
    for (const Run& run : all) {
        const std::string example = run.example + (run.method >= 0 ? " (method " + std::to_string(run.method) + ")" : "") +
                                    (run.variant ? " (" + run.variant->label + ")" : "");
        runs.push_back(std::make_unique<test::Scratch>("kz_form_files_"));
        std::vector<fs::path> extra;
        if (run.variant)
            for (const std::string& f : run.variant->fixtures) extra.push_back(fs::path(KZ_SOURCE_DIR) / "testdata" / f);
        test::runExample(run.example, runs.back()->path(), run.method,
                         run.variant ? run.variant->change : test::DataSetChange{}, extra);
        if (HasFatalFailure()) return;
        completeEccentricLoadPage(runs.back()->path());
        writeStraightSlipPage(runs.back()->path());
        writeFishingPortPageOfTheRun(runs.back()->path());
        if (run.example == "caisson_tsunami" && run.method < 0 && !run.variant) writeTrialReportPages(runs.back()->path());
        writeSummaryPage(runs.back()->path());
        if (HasFatalFailure()) return;
        collectMissingFigures(runs.back()->path(), example, missingFigures, namedFigures);
        if (HasFatalFailure()) return;
        std::map<std::string, FormUse> one;
        collectUses(runs.back()->path(), example, one);
        for (auto& [key, use] : one) {
            // The check list's forms are written by each run: check them in their own run.
            if (key.rfind("CHKLST", 0) == 0) {
                for (const std::string& fault : checkForm(use, runs.back()->path()))
                    ADD_FAILURE() << use.name << " (" << example << "): " << fault;
                continue;
            }
            FormUse& all = uses[key];
            all.name = use.name;
            all.pages.insert(use.pages.begin(), use.pages.end());
            for (const auto& [n, line] : use.lines) {
                LineUse& u = all.lines[n];
                if (line.width > u.width || u.sample.empty()) u = line;
            }
        }
    }
    // The list of forms the example reports use, kept beside the test's output.
    std::string list;
    std::set<std::string> pendingUsed;
    for (const auto& [key, use] : uses) {
        list += use.name + " (" + std::to_string(use.lines.size()) + " content lines)";
        for (const std::string& p : use.pages) list += " " + p;
        list += "\n";
        const std::string name = upper(use.name);
        if (kFormsStillToWrite.count(name)) {
            pendingUsed.insert(name);
            if (!platform::findFileNoCase(fs::path(KZ_SOURCE_DIR) / "program" / "forms", use.name)) continue;
        }
        for (const std::string& fault : checkForm(use, runs.front()->path())) ADD_FAILURE() << use.name << ": " << fault;
    }
    for (const std::string& name : kFormsStillToWrite)
        EXPECT_TRUE(pendingUsed.count(name)) << name << " is used by no example page: take it off the list";
    std::cout << "Forms used by the example reports:\n" << list;
    EXPECT_GE(uses.size(), 30u);

    // Every figure a page names is drawn: written by the run, or a fixed figure of the
    // program folder (tools/fixed_figures draws them there at build time).
    for (const auto& [name, pages] : missingFigures) {
        std::string where;
        int shown = 0;
        for (const std::string& p : pages)
            if (++shown <= 4) where += " " + p;
        if (pages.size() > 4) where += " and " + std::to_string(pages.size() - 4) + " more";
        ADD_FAILURE() << "figure " << name << " is held by no figure file; named by" << where;
    }
    // The fixed figures that no run of this test reaches (told, not a failure).
    std::string unreached;
    for (const tools::FixedFigure& f : tools::fixedFigures())
        if (!namedFigures.count(upper(f.name))) unreached += " " + f.name;
    std::cout << "Fixed figures named by no page of these runs:" << (unreached.empty() ? " none" : unreached) << "\n";
}

// Every form file of ours is whole: its name line is its file name, its count line
// announces the lines it holds and fields, each line fits the sheet's width, and each
// field is "{NN}" or wider.
TEST(FormFiles, OurFormFilesAreWhole) {
    int count = 0;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program" / "forms")) {
        if (e.path().extension() != ".PFM") continue;
        ++count;
        const std::string name = e.path().filename().string();
        SCOPED_TRACE(name);
        const auto lines = platform::readTextLines(e.path());
        ASSERT_TRUE(lines);
        ASSERT_FALSE(lines->empty());
        EXPECT_EQ((*lines)[0], name);
        std::string why;
        const auto form = readForm(e.path(), name, why);
        ASSERT_TRUE(form) << why;
        EXPECT_TRUE(form->withFields);
        EXPECT_EQ(lines->size(), form->lines.size() + 2) << "lines after the announced ones";
        for (const std::string& l : form->lines) EXPECT_LE(cellCount(pageTextCells(l)), SheetGeometry::kColumns) << l;
        for (const FormField& f : form->fields) {
            if (!f.silent) {
                EXPECT_GE(f.width, 4);
            }
            EXPECT_LE(f.column + f.width, SheetGeometry::kColumns);
        }
        // No stray field marks left in the printed text.
        for (const std::string& l : form->lines) EXPECT_EQ(l.find('{'), std::string::npos) << l;
        // The installed copy is this file.
        const auto installed = platform::readTextLines(fs::path(KZ_PROGRAM_DIR) / name);
        ASSERT_TRUE(installed);
        EXPECT_EQ(*installed, *lines);
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace viewer
