// Runs of the engine, in-process, on the caisson breakwater example with one input set to a
// value no breakwater can have (±1e308, 1e20). Such a run computes values that are not finite
// or that have more digits than mean anything; it must end as a fatal error (status -1,
// mode.flg "-1", a box naming the file and the quantity), remove the result files it wrote
// and leave no page with "nan", "inf" or a number of 16 digits or more.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_test_support.h"
#include "engine/example_run_test_support.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/textfile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3";

// One input of the data set, set the way its box on the design program's page stores it, and
// its caption on the check list (00CHKLST.PDT), the first page to print it.
struct ImpossibleField {
    const char* name;
    std::function<void(design::DataSet&, double)> set;
    const char* caption;
};

// Every tide level's value of a wave parameter.
void setEveryTide(std::array<double, design::kTideCapacity>& values, double v) { values.fill(v); }

const std::vector<ImpossibleField>& impossibleFields() {
    static const std::vector<ImpossibleField> fields = {
        {"DS1", [](design::DataSet& ds, double v) { ds.groundSections.sections[0].embedment[0] = v; },
         "基礎の根入れ深さ DS1"},
        {"DS2", [](design::DataSet& ds, double v) { ds.groundSections.sections[0].embedment[1] = v; }, "DS2"},
        {"beta", [](design::DataSet& ds, double v) { ds.groundSections.sections[0].bearing.shapeFactor = v; },
         "基礎の形状係数 β"},
        {"gammaA_under_water",
         [](design::DataSet& ds, double v) { ds.groundSections.sections[0].unitWeights[0][1] = v; }, "γa'"},
        {"phi", [](design::DataSet& ds, double v) { ds.groundSections.sections[0].bearing.frictionAngle = v; }, "φ"},
        {"H13", [](design::DataSet& ds, double v) { setEveryTide(ds.waves.significantWaveHeight, v); }, "波高 H1/3"},
        {"lambda1",
         [](design::DataSet& ds, double v) {
             for (auto& f : ds.waves.lambdaFactors) f[0] = v;
         },
         "補正係数λ1"},
        {"water_unit_weight", [](design::DataSet& ds, double v) { ds.conditions.SeawaterUnitWeight = v; },
         "水の単位体積重量"},
        {"design_seismic_coefficient",
         [](design::DataSet& ds, double v) { ds.conditions.designSeismicCoefficients[0] = v; }, "設計震度"},
        {"wave_period", [](design::DataSet& ds, double v) { setEveryTide(ds.waves.wavePeriod, v); }, "周期"},
    };
    return fields;
}

// The program folder as the design program leaves it before a run (its page forms among the
// files), with the data set's condition file.
void prepareFolder(const test::ScratchFolder& folder, design::DataSet& ds) {
    test::installProgramFolder(folder);
    test::writeConditionFiles(folder, ds, "caisson_breakwater");
}

// The texts of a number that cannot stand on a page: "nan", "inf", "Infinity" as words, and
// a run of 16 digits or more.
std::vector<std::string> impossibleNumbersIn(const std::string& utf8) {
    static const std::regex word("(^|[^A-Za-z])(nan|inf|infinity)([^A-Za-z]|$)", std::regex::icase);
    static const std::regex digits("[0-9]{16,}");
    std::vector<std::string> found;
    for (const std::regex* r : {&word, &digits}) {
        std::smatch m;
        if (std::regex_search(utf8, m, *r)) found.push_back(m.str());
    }
    return found;
}

// Every file the run wrote (those not in `before`) whose text holds such a number.
std::vector<std::string> filesWithImpossibleNumbers(const fs::path& folder, const std::vector<std::string>& before) {
    std::vector<std::string> bad;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || std::find(before.begin(), before.end(), name) != before.end()) continue;
        const auto bytes = platform::readFileBytes(e.path());
        if (!bytes) continue;
        for (const std::string& hit : impossibleNumbersIn(platform::cp932ToUtf8(*bytes)))
            bad.push_back(name + ": " + hit);
    }
    return bad;
}

std::vector<std::string> fileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
}

std::string describeBoxes(const test::EngineRun& run) {
    std::string out;
    for (const auto& b : run.notifier.shown) out += "\n  [" + b.caption + "] " + b.text;
    return out;
}

// The example's own values: the run ends normally with the pages it has always written, the
// result files beside them, and no box but the end's.
TEST(ImpossibleValueRun, TheExampleAsItStandsEndsNormally) {
    design::DataSet ds;
    ASSERT_TRUE(design::loadProjectData(ds, kExample).ok());
    test::ScratchFolder folder;
    prepareFolder(folder, ds);
    const auto before = fileNames(folder.path());
    test::EngineRun run;
    EXPECT_EQ(run.run(folder), 0) << describeBoxes(run);
    EXPECT_TRUE(run.boxWith("END", "安定計算 正常終了しました。")) << describeBoxes(run);
    EXPECT_EQ(run.notifier.shown.size(), 1u) << describeBoxes(run);
    EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"0"});
    EXPECT_TRUE(folder.exists("VEXRES.DAT"));
    EXPECT_TRUE(folder.exists("VEXHSK.DAT"));
    std::vector<std::string> pages;
    for (const std::string& name : fileNames(folder.path()))
        if (name.size() > 4 && name.substr(name.size() - 4) == ".PDT") pages.push_back(name);
    std::sort(pages.begin(), pages.end());
    EXPECT_EQ(pages, (std::vector<std::string>{"00CHKLST.PDT", "01SKJKN.PDT", "06HAATSU.PDT", "08JIJYU.PDT",
                                               "09FURYOKU.PDT", "10DOSUI.PDT", "14SHOUSA.PDT", "15HENSIN.PDT",
                                               "18SHIJI.PDT", "23KTWAKU.PDT", "25KEKA.PDT"}));
    EXPECT_TRUE(filesWithImpossibleNumbers(folder.path(), before).empty());
}

class ImpossibleValueRunOf : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ImpossibleValueRunOf, EndsAsAFatalErrorWithoutResults) {
    const ImpossibleField& field = impossibleFields()[GetParam()];
    struct Value {
        double value;
        const char* shortForm;  // as the box names it
    };
    for (const auto& [value, shortForm] : {Value{1e308, "1e+308"}, Value{-1e308, "-1e+308"}, Value{1e20, "1e+20"}}) {
        SCOPED_TRACE(std::string(field.name) + " = " + shortForm);
        design::DataSet ds;
        ASSERT_TRUE(design::loadProjectData(ds, kExample).ok());
        field.set(ds, value);
        test::ScratchFolder folder;
        prepareFolder(folder, ds);
        const auto before = fileNames(folder.path());
        test::EngineRun run;
        EXPECT_EQ(run.run(folder), 1) << describeBoxes(run);
        EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"}) << describeBoxes(run);
        EXPECT_FALSE(run.boxWith("END", "正常終了")) << describeBoxes(run);
        EXPECT_FALSE(platform::findFileNoCase(folder.path(), "VEXRES.DAT"));
        EXPECT_FALSE(platform::findFileNoCase(folder.path(), "VEXHSK.DAT"));
        const auto bad = filesWithImpossibleNumbers(folder.path(), before);
        EXPECT_TRUE(bad.empty()) << bad.front() << describeBoxes(run);
        // The box that ends the run names the page, the quantity and the value in short form.
        ASSERT_FALSE(run.notifier.shown.empty());
        const auto& box = run.notifier.shown.back();
        EXPECT_EQ(box.caption, "error");
        EXPECT_NE(box.text.find("(00CHKLST.PDT)"), std::string::npos) << box.text;
        EXPECT_NE(box.text.find(field.caption), std::string::npos) << box.text;
        EXPECT_NE(box.text.find(std::string(" ") + shortForm + " "), std::string::npos) << box.text;
    }
}

// Inputs that still print, but whose results do not: the run ends at the page of the result,
// whose box names the caption of the value in the page's form (the dynamic water pressure of a
// water 1e13 times too heavy, the wave pressure of a wave 1e13 times too high, the weight's
// seismic force under a coefficient 1e12, the wave length of a period of 1e12 s, which is not
// a number).
TEST(ImpossibleValueRun, AResultBeyondAnySizeEndsTheRun) {
    struct Case {
        std::size_t field;
        double value;
        const char* page;
        const char* quantity;
    };
    for (const Case& c : {Case{7, 1e14, "(10DOSUI.PDT)", "[P"}, Case{5, 1e14, "(06HAATSU.PDT)", "["},
                          Case{8, 1e12, "(08JIJYU.PDT)", "["}, Case{9, 1e12, "(06HAATSU.PDT)", "["}}) {
        const ImpossibleField& field = impossibleFields()[c.field];
        SCOPED_TRACE(field.name);
        design::DataSet ds;
        ASSERT_TRUE(design::loadProjectData(ds, kExample).ok());
        field.set(ds, c.value);
        test::ScratchFolder folder;
        prepareFolder(folder, ds);
        const auto before = fileNames(folder.path());
        test::EngineRun run;
        EXPECT_EQ(run.run(folder), 1) << describeBoxes(run);
        EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"}) << describeBoxes(run);
        EXPECT_TRUE(run.boxWith("error", c.page)) << describeBoxes(run);
        EXPECT_TRUE(run.boxWith("error", c.quantity)) << describeBoxes(run);
        EXPECT_FALSE(platform::findFileNoCase(folder.path(), "VEXRES.DAT"));
        const auto bad = filesWithImpossibleNumbers(folder.path(), before);
        EXPECT_TRUE(bad.empty()) << bad.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, ImpossibleValueRunOf, ::testing::Range<std::size_t>(0, 10),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(impossibleFields()[info.param].name);
                         });

}  // namespace
}  // namespace engine
