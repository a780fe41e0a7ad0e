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
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/textfile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3";

// One input of the data set, set the way its box on the design program's page stores it.
struct ImpossibleField {
    const char* name;
    std::function<void(design::DataSet&, double)> set;
};

// Every tide level's value of a wave parameter.
void setEveryTide(std::array<double, design::kTideCapacity>& values, double v) { values.fill(v); }

const std::vector<ImpossibleField>& impossibleFields() {
    static const std::vector<ImpossibleField> fields = {
        {"DS1", [](design::DataSet& ds, double v) { ds.groundSections.sections[0].embedment[0] = v; }},
        {"DS2", [](design::DataSet& ds, double v) { ds.groundSections.sections[0].embedment[1] = v; }},
        {"beta", [](design::DataSet& ds, double v) { ds.groundSections.sections[0].bearing.shapeFactor = v; }},
        {"gammaA_under_water",
         [](design::DataSet& ds, double v) { ds.groundSections.sections[0].unitWeights[0][1] = v; }},
        {"phi", [](design::DataSet& ds, double v) { ds.groundSections.sections[0].bearing.frictionAngle = v; }},
        {"H13", [](design::DataSet& ds, double v) { setEveryTide(ds.waves.significantWaveHeight, v); }},
        {"lambda1",
         [](design::DataSet& ds, double v) {
             for (auto& f : ds.waves.lambdaFactors) f[0] = v;
         }},
        {"water_unit_weight", [](design::DataSet& ds, double v) { ds.conditions.SeawaterUnitWeight = v; }},
        {"design_seismic_coefficient",
         [](design::DataSet& ds, double v) { ds.conditions.designSeismicCoefficients[0] = v; }},
        {"wave_period", [](design::DataSet& ds, double v) { setEveryTide(ds.waves.wavePeriod, v); }},
    };
    return fields;
}

// The program folder as the design program leaves it before a run, with the data set's
// condition file.
void prepareFolder(const test::ScratchFolder& folder, design::DataSet& ds) {
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
        if (e.is_regular_file())
            fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "drawout", folder.path() / "drawout",
                  fs::copy_options::overwrite_existing);
    folder.write("DT_PATH", {(folder.path() / "caisson_breakwater").string()});
    folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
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

TEST(ImpossibleValueRun, TheExampleAsItStandsEndsNormally) {
    design::DataSet ds;
    ASSERT_TRUE(design::loadProjectData(ds, kExample).ok());
    test::ScratchFolder folder;
    prepareFolder(folder, ds);
    const auto before = fileNames(folder.path());
    test::EngineRun run;
    EXPECT_EQ(run.run(folder), 0) << describeBoxes(run);
    EXPECT_TRUE(run.boxWith("END", "安定計算 正常終了しました。")) << describeBoxes(run);
    EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"0"});
    EXPECT_TRUE(folder.exists("VEXRES.DAT"));
    EXPECT_TRUE(filesWithImpossibleNumbers(folder.path(), before).empty());
}

class ImpossibleValueRunOf : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ImpossibleValueRunOf, EndsAsAFatalErrorWithoutResults) {
    const ImpossibleField& field = impossibleFields()[GetParam()];
    for (const double value : {1e308, -1e308, 1e20}) {
        SCOPED_TRACE(std::string(field.name) + " = " + std::to_string(value).substr(0, 12));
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
        // The box that ends the run names what could not be written.
        bool named = false;
        for (const auto& b : run.notifier.shown)
            if (b.caption == "error" && !b.text.empty()) named = true;
        EXPECT_TRUE(named) << describeBoxes(run);
    }
}

// Inputs that still print, but whose results do not: the run ends at the page of the result
// (the dynamic water pressure of a water 1e13 times too heavy, the wave pressure of a wave
// 1e13 times too high).
TEST(ImpossibleValueRun, AResultBeyondAnySizeEndsTheRun) {
    struct Case {
        std::size_t field;
        double value;
        const char* page;
    };
    for (const Case& c : {Case{7, 1e14, "(10DOSUI.PDT)"}, Case{5, 1e14, "(06HAATSU.PDT)"}}) {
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
