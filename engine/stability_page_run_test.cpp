// The stability page of a run of the caisson example: its frame, one case heading per active
// load case and no other, and per case and check point the printed factors and verdicts of
// the stability records, with the crown joint's factors checked against a hand calculation.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/stability/stability_records.h"
#include "platform/textfile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The check lines of one check-point block: line number -> text, per check form.
struct Block {
    std::string caseHeading;
    std::string pointLine;
    std::map<std::string, std::string> sliding, overturning;
    bool skipped = false;
};

bool isSlidingForm(const std::string& f) {
    for (const char* n : {"03", "24", "26", "28", "30", "32", "34", "36", "38", "39"})
        if (f == std::string("$0  VEY_AN") + n + ".PFM") return true;
    return false;
}
bool isOverturningForm(const std::string& f) {
    for (const char* n : {"04", "25", "27", "29", "31", "33", "35", "37"})
        if (f == std::string("$0  VEY_AN") + n + ".PFM") return true;
    return false;
}

std::string verdictLine(int code, const char* number) {
    if (code == kVerdictOk) return std::string(number) + "  ... OK ";
    if (code == kVerdictOut) return std::string(number) + "  ... OUT";
    if (code == kVerdictNegativeAction) return std::string(number) + "  ... ---";
    return std::string(number) + "  ";
}

TEST(StabilityPageRun, CaissonExampleSafetyFactorPage) {
    design::DataSet ds;
    ASSERT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3").ok());
    test::ScratchFolder folder;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
        if (e.is_regular_file())
            fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "drawout", folder.path() / "drawout", fs::copy_options::overwrite_existing);
    if (fs::exists(fs::path(KZ_PROGRAM_DIR) / "NAMI"))
        fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "NAMI", folder.path() / "NAMI", fs::copy_options::overwrite_existing);
    folder.write("DT_PATH", {(folder.path() / "caisson_breakwater").string()});
    folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
    test::EngineRun run;
    ASSERT_EQ(run.run(folder), 0);
    ASSERT_EQ(condition.calculationMethod, 0);

    const fs::path pagePath = folder.path() / pageFileName(kPageSafetyStability, "SHOUSA");
    ASSERT_EQ(pageFileName(kPageSafetyStability, "SHOUSA").substr(0, 2),
              cformat("%02d", {PageNumberTable[kPageSafetyStability]}));
    const auto page = platform::readTextLines(pagePath);
    ASSERT_TRUE(page.has_value()) << pagePath;
    ASSERT_GE(page->size(), 5u);
    EXPECT_EQ((*page)[0], "壁体の安定検討");
    EXPECT_EQ((*page)[2], "$M0 壁体の安定検討");
    EXPECT_EQ((*page)[3], "$1  1行.PFM");
    EXPECT_EQ(page->back(), "$E");

    // Split the page into check-point blocks.
    std::vector<Block> blocks;
    std::string heading, form;
    for (std::size_t i = 4; i + 1 < page->size(); ++i) {
        const std::string& l = (*page)[i];
        if (l.rfind("$M", 0) == 0 && l.find("－") != std::string::npos) {
            heading = l;
            continue;
        }
        if (l.rfind("00   ", 0) == 0 && l.find(" 面 >") != std::string::npos) {
            blocks.push_back({heading, l, {}, {}, false});
            form.clear();
            continue;
        }
        if (l.rfind("$", 0) == 0) {
            form = l;
            continue;
        }
        if (blocks.empty()) continue;
        if (l == "01     水平力が作用しないので検討を省略する") blocks.back().skipped = true;
        if (isSlidingForm(form)) blocks.back().sliding[l.substr(0, 2)] = l;
        if (isOverturningForm(form)) blocks.back().overturning[l.substr(0, 2)] = l;
    }

    // One case heading per active case (case order and heading mode of the example) and
    // every check point under it; inactive cases are not printed at all.
    const int points = usedCheckPoints();
    ASSERT_GT(points, 0);
    int activeCases = 0;
    const auto titles = [](int a, int d) {
        return condition.caseTitles[static_cast<std::size_t>(a)][0] + "－" +
               condition.caseTitles[static_cast<std::size_t>(a)][d == 0 ? 6u : 7u];
    };
    // The case heading "$M<level> <tide label><level>m <case title>" (case order 0) or
    // "$M<level> <case title> <tide label><level>m" (other orders).
    const auto headingOf = [&](const std::string& h, int t, int a, int d) {
        const std::string tide = TideLabel[static_cast<std::size_t>(t)] + cformat("%+7.3fm", {condition.tideLevels[t]});
        const std::string body = condition.headingOrder == 0 ? tide + " " + titles(a, d) : titles(a, d) + " " + tide;
        return h.size() == 4 + body.size() && h.compare(4, std::string::npos, body) == 0;
    };
    for (int c = 0; c < kCaseCount; ++c) {
        const int t = c / 6, a = (c % 6) / 2, d = c % 2;
        int printed = 0;
        for (const Block& blk : blocks)
            if (headingOf(blk.caseHeading, t, a, d))
                ++printed;
        EXPECT_EQ(printed, caseActive(c) ? points : 0) << caseName(c);
        if (caseActive(c)) ++activeCases;
    }
    ASSERT_EQ(blocks.size(), static_cast<std::size_t>(activeCases * points));

    // Per block the factors and verdicts of the record of its case.
    for (const Block& blk : blocks) {
        int c = -1;
        for (int k = 0; k < kCaseCount; ++k) {
            const int t = k / 6, a = (k % 6) / 2, d = k % 2;
            if (caseActive(k) && headingOf(blk.caseHeading, t, a, d))
                c = k;
        }
        ASSERT_GE(c, 0) << blk.caseHeading;
        const int j = blk.pointLine[5] - 'a';
        ASSERT_TRUE(j >= 0 && j < points) << blk.pointLine;
        SCOPED_TRACE(caseName(c) + " " + blk.pointLine);
        const SafetyFactorResult& s = stabilityCase(c).safety[static_cast<std::size_t>(j)];
        if (s.slidingVerdict[0] == kVerdictNoAction && s.overturningVerdict[0] == kVerdictNoAction) {
            EXPECT_TRUE(blk.skipped);
            EXPECT_TRUE(blk.sliding.empty());
            continue;
        }
        EXPECT_FALSE(blk.skipped);
        EXPECT_EQ(blk.sliding.at("05"), verdictLine(s.slidingVerdict[0], "05"));
        EXPECT_EQ(blk.overturning.at("11"), verdictLine(s.overturningVerdict[0], "11"));
        if (s.slidingVerdict[0] != kVerdictNoAction) {
            EXPECT_NEAR(std::stod(blk.sliding.at("03").substr(4)), s.slidingFactor[0], 5e-4);
        }
        if (s.overturningVerdict[0] != kVerdictNoAction) {
            EXPECT_NEAR(std::stod(blk.overturning.at("09").substr(4)), s.overturningFactor[0], 5e-4);
        }
    }

    // The crown joint (check point a) under the earthquake, by hand: W = 16 x 3.5 x 22.6 =
    // 1265.6 kN/m, MV = 1265.6 x 8.0 = 10124.8, H = 0.12 W = 151.872 at 1.75 m (MH 265.776);
    // sliding 0.5 x 1265.6 / 151.872 = 4.166 (required 1.0), overturning 38.095 (1.1).
    int crownBlocks = 0;
    for (const Block& blk : blocks) {
        if (blk.pointLine.rfind("00   a点 <", 0) != 0 || blk.caseHeading.find(titles(1, 0)) == std::string::npos)
            continue;
        ++crownBlocks;
        EXPECT_EQ(blk.sliding.at("00"), "00    1265.600");
        EXPECT_EQ(blk.sliding.at("01"), "01     151.872");
        EXPECT_EQ(blk.sliding.at("03"), "03    4.166");
        EXPECT_EQ(blk.sliding.at("04"), "04  1.00");
        EXPECT_EQ(blk.sliding.at("05"), "05  ... OK ");
        EXPECT_EQ(blk.sliding.at("06"), "06  ≧ ");
        EXPECT_EQ(blk.overturning.at("07"), "07     10124.800");
        EXPECT_EQ(blk.overturning.at("08"), "08       265.776");
        EXPECT_EQ(blk.overturning.at("09"), "09   38.095");
        EXPECT_EQ(blk.overturning.at("10"), "10  1.10");
        EXPECT_EQ(blk.overturning.at("11"), "11  ... OK ");
        EXPECT_EQ(blk.overturning.at("12"), "12  ≧ ");
        // No anchor in the example: the anchor cells print zero in parentheses, "+" for the
        // harbour-outside direction only when the horizontal anchor force counts as a load.
        EXPECT_EQ(blk.sliding.at("22"), condition.anchorHorizontalForceMode == 0 ? "22  +(     0.000)" : "22  -(     0.000)");
    }
    EXPECT_EQ(crownBlocks, 2);   // both tide levels
}

}  // namespace
}  // namespace engine
