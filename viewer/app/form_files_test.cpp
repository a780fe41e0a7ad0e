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
// partial-factor methods, and with the changes of kVariants that reach pages no example
// writes as it stands): every form name their pages use must have a form (built in,
// written by the engine like the check list's, or a file of ours with fields); in a form
// of ours every content line that a page fills must have a field as wide as its text, and
// every field must be filled by some page. Every figure that a page names must be held by
// a figure file: one the run wrote, or a fixed figure of the program folder. A page that
// no example reaches gets a variant here (a change of an example's data set) so that its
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

// Changes to the examples that make the engine write pages the examples themselves do
// not: each runs beside the examples, and its pages' forms are checked like theirs.
struct Variant {
    std::string example;
    std::string label;   // what the change reaches, for the messages
    test::DataSetChange change;
    std::vector<std::string> fixtures = {};   // files of testdata/ laid into the run folder
};

// --- Engine pages outside the wave pages: result table, other forces, eccentric load,
// bearing, back fill, anchors, formwork and the check list's factor tables. ---

using test::addOtherForce;
using test::anchorTheCaisson;
using test::kAnchorProducts;

// The caisson breakwater with other forces: under the wave crest a moment that moves the
// resultant on the caisson bottom behind its middle (with a passive resistance at H.W.L.);
// under the earthquake at H.W.L. a few loads at both check points.
void caissonWithOtherForces(design::DataSet& ds) {
    ds.report.resultListTable = 1;
    ds.conditions.smallInclinationReport = 1;
    for (int c : {0, 6}) addOtherForce(ds, c, "偏心荷重", 0, 0, 0, -16.0, {1}, 0, 1, 30000.0, 0);
    addOtherForce(ds, 0, "受働抵抗", 0, 300.0, 18.0, -15.0, {1}, 1);
    addOtherForce(ds, 2, "係留力", 0, 50.0, 8.0, 3.0, {0, 1});
    addOtherForce(ds, 2, "防舷材反力", 0, 30.0, 8.0, 4.0, {1}, 0, 1, 0, 600.0);
    addOtherForce(ds, 2, "受働抵抗", 0, 100.0, 18.0, -15.0, {1}, 1);
    addOtherForce(ds, 2, "上載荷重", 100.0, 0, 8.0, 5.5, {1});
}

void setBackFill(design::DataSet& ds, int point, int method, std::array<double, 7> values) {
    design::CheckPointRecord& c = ds.checkPoints.records[static_cast<std::size_t>(point)];
    c.provisionalBackfillMethod = static_cast<int16_t>(method);
    c.provisionalBackfillValues = values;
}

// Only the cases of the actions given stay examined, under the method given.
void onlyActions(design::DataSet& ds, std::initializer_list<int> actions, int method) {
    ds.conditions.CalculationMethod = static_cast<int16_t>(method);
    for (std::size_t a = 0; a < 3; ++a) {
        bool kept = false;
        for (int k : actions) kept = kept || static_cast<std::size_t>(k) == a;
        if (kept) continue;
        for (auto& tide : ds.activeCases.caseSwitch)
            for (auto& direction : tide[a]) direction = direction == 1 ? 2 : direction;
    }
}

// Ground sections for the bearing page's other kinds: clay, SCP-improved ground and sand
// whose friction angle comes from the mean N value.
design::GroundSection clayGround(int judged) {
    design::GroundSection g;
    g.groundKind = 3;
    g.unitWeights = {{{18.0, 10.0}, {16.0, 6.0}, {18.0, 10.0}}};
    g.embedment = {2.0, 2.0, 2.0, 2.0};
    g.cohesion = {1.0, 40.0, -7.0};
    g.moundGeometry = {1.0, 1.0, 1.0, 1.0, 0, 0, 0, 0};
    g.bearingMethod = {static_cast<int16_t>(judged), 0};
    return g;
}

design::GroundSection improvedGround(double mound) {
    design::GroundSection g;
    g.groundKind = 5;
    g.unitWeights = {{{18.0, 10.0}, {16.0, 6.0}, {18.0, 10.0}}};
    g.embedment = {mound, mound, mound, mound};
    g.scp = {0.7, 30.0, 10.0, 15.0, 18.0, 1.0, 30.0, -7.0};
    g.moundGeometry = {10.0, 8.0, 5.0, 6.0, 0, 0, 0, 0};
    return g;
}

void sandWithEnteredFactors(design::GroundSection& g) {
    g.bearing.nGamma = 20.0;
    g.bearing.nQ = 18.0;
    g.bearing.factorSource = 0;
}

// The block wall on clay and on sand, both judged by the limit shoulder width, and on sand
// over SCP-improved ground; with `finite` the mound is thicker than its cut (the upper
// layer is finite). Under the earthquake from the sea at H.W.L. an uplift at the
// harbour-side toe moves the resultant behind the middle of the base.
void blockWallJudgedGround(design::DataSet& ds, int reverseEccentricity, bool finite) {
    const double cut = finite ? 1.5 : 2.0;
    design::GroundSection sand = ds.groundSections.sections[0];
    sand.embedment = {2.0, cut, 2.0, 2.0};
    ds.groundSections.sections[0] = clayGround(1);
    ds.groundSections.sections[0].embedment = {2.0, 2.0, 2.0, cut};
    ds.groundSections.sections[0].cohesion[0] = 0;
    ds.groundSections.sections[1] = sand;
    ds.groundSections.sections[2] = improvedGround(2.0);
    ds.groundSections.sections[2].groundKind = 4;
    ds.groundSections.sections[2].bearing = sand.bearing;
    ds.groundSections.sections[2].scp[5] = 0;
    ds.groundSections.GroundSectionCount = 3;
    ds.conditions.negativeEccentricityReaction = static_cast<int16_t>(reverseEccentricity);
    addOtherForce(ds, 2, "揚力", -400.0, 0, 6.9, -5.0, {2});
}

const std::vector<Variant>& variants() {
    static const std::vector<Variant> all = {
        // The wave and tsunami force pages and the dynamic water pressure page: the
        // pressure formulas, wave kinds and uplift rules that the examples do not use.
        {"caisson_breakwater", "Goda: entered L, H = Hmax, impulsive pressure, lambda by Hmax/h, wave trough, d·w uplift",
         [](design::DataSet& ds) {
             auto& w = ds.waves;
             w.waveLengthMode[0] = 1;
             w.waveLength[0] = 140.0;
             w.breakingEffect[1] = 0;
             w.impulsivePressure[0] = 1;
             w.lambdaMode[0] = w.lambdaMode[1] = 1;
             w.maximumWaveHeight[1] = 12.5;
             for (int t = 0; t < 2; ++t) ds.activeCases.caseSwitch[t][0][1] = 1;
             ds.conditions.upliftAboveTideMode = 1;
             ds.conditions.upliftAboveTideHeight = 0.1;
         }},
        {"caisson_breakwater", "Tanimoto-Kojima, upright bottom above L.W.L.",
         [](design::DataSet& ds) {
             ds.waves.portPressureFormula = 1;
             ds.waves.lambdaMode[0] = ds.waves.lambdaMode[1] = 1;
             ds.waves.depthHPrimeLevel = 1.0;
         }},
        {"block_wall", "crest below H.W.L. (dynamic water pressure)",
         [](design::DataSet& ds) { ds.conditions.waveUpperLimitLevel = 1.0; }},
        {"caisson_breakwater", "sloping top by Sato, lambda 1.0 by Hmax/h, uplift by the face, partial factors 2007",
         [](design::DataSet& ds) {
             ds.waves.slopingTopFormula = 3;
             ds.waves.satoLambdaBySection = 1;
             ds.waves.slopeLowerEnd = {1.0, 0.5};
             ds.waves.slopeUpperEnd = {4.0, 5.5};
             ds.waves.lambdaMode[0] = 1;
             ds.waves.maximumWaveHeight[0] = 6.0;
             ds.conditions.upliftMode = 2;
             ds.conditions.CalculationMethod = 1;
         }},
        {"caisson_breakwater", "sloping top by Hosoyamada: lambda V raised to its lower bound, and 1.0",
         [](design::DataSet& ds) {
             ds.waves.slopingTopFormula = 1;
             ds.waves.slopeLowerEnd = {1.0, 4.0};
             ds.waves.slopeUpperEnd = {4.0, 5.5};
             ds.waves.significantWaveHeight[0] = 8.5;
         }},
        {"caisson_breakwater", "sloping top by Morihira, impulsive pressure with a deep d (alpha I1 < 0)",
         [](design::DataSet& ds) {
             ds.waves.slopingTopFormula = 2;
             ds.waves.slopeLowerEnd = {1.0, 0.5};
             ds.waves.slopeUpperEnd = {4.0, 5.5};
             ds.waves.impulsivePressure[1] = 1;
             ds.waves.impulsiveDepthDLevel = -16.0;
         }},
        {"caisson_breakwater", "incomplete cover of the wave-absorbing work",
         [](design::DataSet& ds) { ds.waves.portPressureFormula = 2; }},
        {"block_wall", "fishing port: standing and breaking waves, wave trough, d·w uplift",
         [](design::DataSet& ds) {
             ds.waves.fishingPortOptions[0] = 2;
             ds.waves.significantWaveHeight[0] = 2.0;
             ds.waves.significantWaveHeight[1] = 2.0;
             for (int t = 0; t < 2; ++t) ds.activeCases.caseSwitch[t][0][1] = 1;
             ds.conditions.upliftAboveTideMode = 1;
             ds.conditions.upliftAboveTideHeight = 0.5;
             ds.conditions.upliftFishingPortRule = 0;
         }},
        {"block_wall", "fishing port: standing wave without partial breaking, upright block",
         [](design::DataSet& ds) {
             ds.waves.fishingPortOptions[0] = 2;
             ds.waves.fishingPortOptions[3] = 1;
             ds.waves.fishingPortOptions[4] = 1;
             ds.waves.significantWaveHeight[0] = 2.0;
             ds.conditions.upliftMode = 2;
         }},
        {"block_wall", "fishing port: along-wall wave",
         [](design::DataSet& ds) {
             ds.waves.fishingPortOptions[0] = 2;
             ds.waves.fishingPortOptions[1] = 1;
         }},
        {"block_wall", "fishing port: absorbing works with a water chamber",
         [](design::DataSet& ds) {
             ds.waves.fishingPortOptions[0] = 2;
             ds.waves.fishingPortOptions[5] = 1;
         }},
        {"block_wall", "fishing port: submerged breakwater",
         [](design::DataSet& ds) {
             ds.waves.fishingPortOptions[0] = 2;
             ds.waves.fishingPortOptions[6] = 1;
         }},
        {"fishing_port_goda", "Goda 2015: wave trough, lambda under a wave-absorbing cover, impulsive pressure",
         [](design::DataSet& ds) {
             for (int t = 0; t < 2; ++t) ds.activeCases.caseSwitch[t][0][1] = 1;
             ds.waves.lambdaCalculation[0] = ds.waves.lambdaCalculation[1] = 2;
             ds.waves.impulsivePressure[0] = 1;
         }},
        {"caisson_tsunami", "tsunami: covered Tanimoto (computed and entered), drop behind the wall, NRIFE formula",
         [](design::DataSet& ds) {
             auto& ts = ds.tsunami;
             ts.formula[0][0] = 5;
             ts.coveredTanimotoComputed[0] = 1;
             ts.coveredTanimotoLambdaFormula[0] = 0;
             ts.coveredTanimotoGroundLevel[0] = -20.0;
             ts.backRise[0][0] = -1.0;
             ts.formula[0][1] = 3;
             ds.activeCases.caseSwitch[1][2][0] = 1;
             ts.formula[1][0] = 5;
             ts.amplitude[1] = 3.0;
             ts.coveredTanimotoComputed[1] = 0;
             ts.coveredTanimotoAlpha[1] = 2.5;
             ts.coveredTanimotoLambda[1] = 0.9;
             ts.coveredTanimotoLambdaFormula[1] = 1;
             ts.coveredTanimotoGroundLevel[1] = -20.0;
         }},
        // Engine pages outside the wave pages: the result summary table, other forces,
        // eccentric load, bearing, back fill, anchors, formwork and the check list's factor
        // tables.
        {"caisson_breakwater", "result summary table, other forces, reverse eccentricity",
         [](design::DataSet& ds) {
             caissonWithOtherForces(ds);
             ds.conditions.negativeEccentricityReaction = 1;
             // Two tide levels more, with no case of their own, for the table's tide lines.
             ds.tideLevels.names[2] = "M.W.L.";
             ds.tideLevels.inUse[2] = 1;
             ds.tideLevels.levels[2] = 0.9;
             ds.tideLevels.names[3] = "L.L.W.L.";
             ds.tideLevels.inUse[3] = 1;
             ds.tideLevels.levels[3] = -0.5;
             // The caisson built in three lifts, for the formwork's table of lifts.
             ds.blocks.slots[0].caisson.constructionPitchCount = 3;
             ds.blocks.slots[0].caisson.constructionPitches = {6.0, 6.0, 6.0, 0, 0, 0, 0, 0, 0};
         }},
        {"caisson_breakwater", "2007 method, other forces, reverse eccentricity",
         [](design::DataSet& ds) {
             caissonWithOtherForces(ds);
             ds.conditions.CalculationMethod = 1;
             ds.conditions.negativeEccentricityReaction = 1;
             sandWithEnteredFactors(ds.groundSections.sections[0]);
         }},
        {"caisson_breakwater", "2007 method, other forces, reverse eccentricity as uniform",
         [](design::DataSet& ds) {
             caissonWithOtherForces(ds);
             ds.conditions.CalculationMethod = 1;
             ds.conditions.negativeEccentricityReaction = 0;
         }},
        {"caisson_tsunami", "2018 method, result summary table, entered bearing factors",
         [](design::DataSet& ds) {
             ds.report.resultListTable = 1;
             ds.conditions.CalculationMethod = 2;
             sandWithEnteredFactors(ds.groundSections.sections[0]);
         }},
        {"caisson_breakwater", "SCP-improved ground, sand with phi from N, reverse eccentricity as uniform, back fill by coefficient",
         [](design::DataSet& ds) {
             caissonWithOtherForces(ds);
             ds.conditions.negativeEccentricityReaction = 0;
             setBackFill(ds, 1, 5, {-10.0, 12.0, 4.0, 18.0, 10.0, 40.0, 15.0});
             design::GroundSection& sand = ds.groundSections.sections[0];
             sand.bearing.phiFormula = 3;   // phi = sqrt(12 N) + 25
             sand.bearing.meanN = 20.0;
             sand.bearing.frictionAngle = 40.5;
             ds.groundSections.sections[1] = improvedGround(4.0);
             ds.groundSections.GroundSectionCount = 2;
         }},
        {"caisson_berm", "high berm that takes the whole wave force",
         [](design::DataSet& ds) {
             ds.berm.loadSharingRatio = 0.0;
             ds.berm.crestLevel = -4.0;
             for (auto& tide : ds.berm.maxResistance) tide[1] = 2000.0;
         }},
        {"block_wall", "finite upper layer over clay and sand, SCP-improved ground, reverse eccentricity as uniform",
         [](design::DataSet& ds) { blockWallJudgedGround(ds, 0, true); }},
        {"block_wall", "limit shoulder width under reverse eccentricity",
         [](design::DataSet& ds) { blockWallJudgedGround(ds, 1, false); }},
        {"block_wall", "2007 method, clay",
         [](design::DataSet& ds) {
             ds.conditions.CalculationMethod = 1;
             ds.groundSections.sections[0] = clayGround(0);
             ds.groundSections.sections[0].cohesion[0] = 0;
         }},
        {"block_wall", "2018 method, clay",
         [](design::DataSet& ds) {
             ds.conditions.CalculationMethod = 2;
             ds.groundSections.sections[0] = clayGround(0);
             ds.groundSections.sections[0].cohesion[0] = 0;
         }},
        {"caisson_breakwater", "tie-bar anchor, its horizontal force and moment as loads, passive resistance",
         [](design::DataSet& ds) { anchorTheCaisson(ds, 0, 0, 0, 85); }, kAnchorProducts},
        {"caisson_breakwater", "EHD anchor, its horizontal force and moment as resistances, passive resistance",
         [](design::DataSet& ds) { anchorTheCaisson(ds, 1, 1, 1, 85); }, kAnchorProducts},
        {"caisson_breakwater", "anchor whose horizontal force is left out, passive resistance",
         [](design::DataSet& ds) { anchorTheCaisson(ds, 0, 2, 1, 85); }, kAnchorProducts},
        {"caisson_breakwater", "vertical anchor, passive resistance",
         [](design::DataSet& ds) { anchorTheCaisson(ds, 0, 0, 0, 90); }, kAnchorProducts},
        {"caisson_tsunami", "2018 method, tie-bar anchor, uplift, passive resistance",
         [](design::DataSet& ds) {
             anchorTheCaisson(ds, 0, 0, 0, 85);
             ds.anchor.upliftConsidered = 1;
             ds.conditions.CalculationMethod = 2;
         }, kAnchorProducts},
        {"caisson_tsunami", "2018 method, EHD anchor",
         [](design::DataSet& ds) {
             anchorTheCaisson(ds, 1, 1, 1, 85);
             ds.conditions.CalculationMethod = 2;
         }, kAnchorProducts},
        {"caisson_tsunami", "2018 method, anchor whose horizontal force is left out",
         [](design::DataSet& ds) {
             anchorTheCaisson(ds, 0, 2, 1, 85);
             ds.conditions.CalculationMethod = 2;
         }, kAnchorProducts},
        {"caisson_breakwater", "2007 method, wave only (check list factors)",
         [](design::DataSet& ds) { onlyActions(ds, {0}, 1); }},
        {"caisson_breakwater", "2007 method, earthquake only (check list factors)",
         [](design::DataSet& ds) { onlyActions(ds, {1}, 1); }},
        {"caisson_tsunami", "2007 method, tsunami only (check list factors)",
         [](design::DataSet& ds) { onlyActions(ds, {2}, 1); }},
        {"caisson_tsunami", "2007 method, wave and tsunami (check list factors)",
         [](design::DataSet& ds) { onlyActions(ds, {0, 2}, 1); }},
        {"caisson_tsunami", "2007 method, earthquake and tsunami (check list factors)",
         [](design::DataSet& ds) { onlyActions(ds, {1, 2}, 1); }},
        {"block_wall_back_fill", "back fill by trial wedges under water and by blocks",
         [](design::DataSet& ds) {
             setBackFill(ds, 0, 3, {2.5, 3.0, 1.0, 18.0, 10.0, 0.8, 15.0});
             setBackFill(ds, 1, 3, {-1.0, 4.0, 3.0, 18.0, 10.0, 0.8, 15.0});
             setBackFill(ds, 2, 4, {2.0, 1.5, 3.0, 18.0, 10.0, 0.6, 15.0});
         }},
        {"block_wall_back_fill", "2007 method, trial wedges split at the tide level",
         [](design::DataSet& ds) {
             ds.conditions.CalculationMethod = 1;
             ds.conditions.backFillWaterSplitH19 = 1;
             setBackFill(ds, 0, 3, {2.5, 8.0, 6.0, 18.0, 10.0, 0.8, 15.0});
             setBackFill(ds, 1, 3, {-1.0, 4.0, 3.0, 18.0, 10.0, 0.8, 15.0});
             setBackFill(ds, 2, 3, {-1.0, 12.0, 4.0, 18.0, 10.0, 0.8, 15.0});
         }},
        {"block_wall_back_fill", "trial wedge into the mound",
         [](design::DataSet& ds) {
             ds.conditions.backFillWaterSplitH19 = 1;
             setBackFill(ds, 0, 3, {2.5, 4.0, 1.0, 18.0, 10.0, 0.8, 15.0});
             ds.checkPoints.records[0].moundWidthAtPosition = 20.0;
             ds.checkPoints.records[0].moundThickness = 3.0;
         }},
        {"block_wall_back_fill", "trial wedge through the back slope, fishing-port earth pressure of wide and narrow fills",
         [](design::DataSet& ds) {
             ds.conditions.backFillWaterSplitH19 = 1;
             ds.conditions.backFillVerticalComponent = 1;
             setBackFill(ds, 0, 3, {4.0, 12.0, 1.0, 18.0, 16.0, 0.8, 15.0});
             setBackFill(ds, 1, 2, {2.0, 30.0, 25.0, 18.0, 10.0, 40.0, 15.0});
             setBackFill(ds, 2, 2, {-1.0, 2.0, 1.0, 18.0, 10.0, 40.0, 15.0});
         }},
    };
    return all;
}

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
    for (const Variant& v : variants()) all.push_back({v.example, -1, &v});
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
