// Every example data set calculated as a new user does it: the program started with all its
// pages and windows, the example opened, "計算・帳票作成" chosen. The input check must pass
// without a box, the engine must end normally and leave its report (the result file
// and the pages) in the program folder; on the fishing-port examples the bearing page gives
// the available shoulder width of the rubble mound, l + s/2, not 0.
#include "design/installers/program_installers.h"
#include "design/shell/page_test_support.h"
#include "design/shell/pages.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <string>
#include <vector>

namespace design {
namespace {

namespace fs = std::filesystem;

class ExampleCalculation : public ::testing::TestWithParam<const char*> {};

// The boxes shown, one line each, for the failure messages.
std::string describeBoxes(const std::vector<platform::MessageBoxRequest>& boxes) {
    std::string out;
    for (const auto& b : boxes) out += "\n  [" + b.caption + "] " + b.text;
    return out.empty() ? "\n  (no box)" : out;
}

// The items of the bearing page's blocks of the limit shoulder width of sandy ground
// ("VEZ_SJ23.PFM" for the harbour-inside shoulder, "VEZ_SJ24.PFM" for the outside one), each
// block's items by their two-digit field number.
std::vector<std::map<std::string, std::string>> shoulderBlocks(const std::vector<std::string>& page) {
    std::vector<std::map<std::string, std::string>> blocks;
    bool in = false;
    for (const std::string& l : page) {
        if (l.rfind("$", 0) == 0) {
            in = l.rfind("$0  VEZ_SJ23.PFM", 0) == 0 || l.rfind("$0  VEZ_SJ24.PFM", 0) == 0;
            if (in) blocks.emplace_back();
            continue;
        }
        if (in && l.size() > 3) blocks.back()[l.substr(0, 2)] = platform::trimAscii(l.substr(3));
    }
    return blocks;
}

TEST_P(ExampleCalculation, PassesTheInputCheckAndLeavesItsReport) {
    const std::string example = GetParam();
    test::ProgramOnExample p(example, programInstallers());
    ASSERT_TRUE(p.started.window);
    // The results window opens by itself after a run that ends normally: noted here instead.
    int resultsShown = 0;
    windowServices().showResults = [&] { ++resultsShown; };
    p.notifier.boxes.shown.clear();
    p.openAndCalculate();
    // No box: neither an error of the input check nor a question or notice before the run.
    const auto& boxes = p.notifier.boxes.shown;
    EXPECT_TRUE(boxes.empty()) << describeBoxes(boxes);
    for (const auto& b : boxes) EXPECT_NE(b.icon, platform::Icon::Error) << "[" << b.caption << "] " << b.text;
    EXPECT_EQ(resultsShown, 1) << "the engine ended normally" << describeBoxes(boxes);

    // The report: the result file and the pages of the run, the bearing page among them.
    const fs::path folder = p.programFolder.path();
    EXPECT_TRUE(platform::findFileNoCase(folder, "VEXRES.DAT")) << describeBoxes(boxes);
    EXPECT_FALSE(platform::globNoCase(folder, "*SKJKN.PDT").empty()) << "input conditions page";
    const auto bearing = platform::globNoCase(folder, "*SHIJI.PDT");
    ASSERT_EQ(bearing.size(), 1u) << "bearing page" << describeBoxes(boxes);

    // Fishing-port sections judged by the limit shoulder width: the mound stands on the sea
    // bed (DS1 2.0 > DS2 0), so the available width is the mound's, l + s/2 (examples/README.md):
    // harbour inside 3.000 + 3.000 / 2 = 4.500 m, harbour outside 5.000 + 4.000 / 2 = 7.000 m.
    if (example.rfind("caisson", 0) == 0) return;
    const auto page = platform::readTextLines(bearing.front());
    ASSERT_TRUE(page);
    const auto blocks = shoulderBlocks(*page);
    EXPECT_FALSE(blocks.empty()) << "the limit shoulder width is judged";
    const std::map<std::string, std::pair<std::string, std::string>> shoulders = {{"4.500", {"3.000", "3.000"}},
                                                                                  {"7.000", {"5.000", "4.000"}}};
    for (const auto& b : blocks) {
        const auto width = b.find("12");
        ASSERT_NE(width, b.end());
        const auto expected = shoulders.find(width->second);
        ASSERT_NE(expected, shoulders.end()) << "l + s/2 = " << width->second;
        EXPECT_EQ(b.at("16"), expected->second.first) << "l";
        EXPECT_EQ(b.at("17"), expected->second.second) << "s";
    }
}

// A value no breakwater can have in the data set: 水の単位体積重量 1e308 of a data file (above 0,
// so the input check lets it pass; typed, the number rule refuses it). The design program shows
// and stores it, writes the condition file and starts the engine; the engine ends the run as a
// fatal error (status -1) and leaves no result file and no page with such a number, and the
// design program opens no results window.
TEST(ImpossibleValueCalculation, EndsAsAFailedRunWithoutResults) {
    test::ProgramOnExample p("caisson_breakwater", programInstallers());
    ASSERT_TRUE(p.started.window);
    MainWindow& w = p.window();
    w.openDataFile(p.original.string(), 1);
    data().conditions.SeawaterUnitWeight = 1e308;
    w.show();
    w.selectPage(kPageDesignConditions);  // the page selector's click fills the page
    auto* water = w.findChild<QLineEdit*>(QStringLiteral("txt_gm1_1"));
    ASSERT_TRUE(water);
    ASSERT_EQ(water->text().size(), 313) << "309 digits, the point and three decimals";
    int resultsShown = 0;
    windowServices().showResults = [&] { ++resultsShown; };
    p.notifier.boxes.shown.clear();
    p.notifier.boxes.scripted.push_back(platform::Answer::No);  // the changed data is not saved first
    w.menuAction("sakusei")->trigger();
    EXPECT_EQ(resultsShown, 0) << "a failed run opens no results window" << describeBoxes(p.notifier.boxes.shown);
    EXPECT_TRUE(w.isEnabled());

    const fs::path folder = p.programFolder.path();
    const auto cal = platform::readTextLines(folder / "VEXJKN.CAL");
    ASSERT_TRUE(cal);
    EXPECT_NE(
        std::find_if(cal->begin(), cal->end(), [](const std::string& l) { return platform::parseReal(l) == 1e308; }),
        cal->end())
        << "the condition file holds the typed value";
    const auto flag = platform::readTextLines(folder / "mode.flg");
    ASSERT_TRUE(flag);
    EXPECT_EQ(*flag, std::vector<std::string>{"-1"}) << "the engine ended with status -1";
    EXPECT_FALSE(platform::findFileNoCase(folder, "VEXRES.DAT"));
    EXPECT_FALSE(platform::findFileNoCase(folder, "VEXHSK.DAT"));
    for (const fs::path& page : platform::globNoCase(folder, "*.PDT")) {
        const auto lines = platform::readTextLines(page);
        ASSERT_TRUE(lines) << page;
        for (const std::string& l : *lines) {
            EXPECT_EQ(l.find("0000000000000000"), std::string::npos) << page << ": " << l;
            EXPECT_EQ(l.find("inf"), std::string::npos) << page << ": " << l;
            EXPECT_EQ(l.find("nan"), std::string::npos) << page << ": " << l;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleCalculation,
                         ::testing::Values("caisson_breakwater", "block_wall", "caisson_tsunami", "fishing_port_goda",
                                           "block_wall_back_fill", "caisson_limit_state", "caisson_berm",
                                           "caisson_clay", "caisson_n_value"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace design
