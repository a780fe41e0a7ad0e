// The stability page of a run of the caisson example: its frame, one case heading per active
// load case and no other, and per case and check point the printed factors and verdicts of
// the stability records, with the crown joint's factors checked against a hand calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/anchor_tables.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/example_run_test_support.h"
#include "engine/stability/anchors.h"
#include "engine/stability/stability_records.h"
#include "platform/cp932.h"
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

bool loadExample(design::DataSet& ds, const std::string& name) {
    return design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (name + ".QJ3")).ok();
}

// Runs the engine on a data set in a program folder laid out as the design program leaves
// it; `anchorTable` names a product-table fixture to install as TIBULANK.DAT.
int runDataSet(design::DataSet& ds, test::ScratchFolder& folder, test::EngineRun& run, const std::string& name,
               const std::string& anchorTable = {}) {
    test::installProgramFolder(folder);
    if (!anchorTable.empty()) {
        const auto table = platform::readTextLines(test::fixturePath(anchorTable));
        EXPECT_TRUE(table.has_value()) << anchorTable;
        if (table) folder.write("TIBULANK.DAT", *table);
    }
    test::writeConditionFiles(folder, ds, name);
    return run.run(folder);
}

TEST(StabilityPageRun, CaissonExampleSafetyFactorPage) {
    design::DataSet ds;
    ASSERT_TRUE(loadExample(ds, "caisson_breakwater"));
    test::ScratchFolder folder;
    test::EngineRun run;
    ASSERT_EQ(runDataSet(ds, folder, run, "caisson_breakwater"), 0);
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


// A check-point block of a partial-factor page: its case heading, its check point line, and
// its content lines per check section (the sliding and overturning lines of the 2007 page
// by their "[滑 動]" / "[転 倒]" heads, those of the 2018 page by their forms).
struct PartialBlock {
    std::string caseHeading, pointLine;
    std::map<std::string, std::map<std::string, std::string>> sections;
    bool skipped = false;
};

std::vector<PartialBlock> partialBlocks(const std::vector<std::string>& page) {
    std::vector<PartialBlock> blocks;
    std::string heading, section;
    for (std::size_t i = 4; i + 1 < page.size(); ++i) {
        const std::string& l = page[i];
        if (l.rfind("$M", 0) == 0 && l.find("－") != std::string::npos) {
            heading = l;
            continue;
        }
        if (l.rfind("00    ", 0) == 0 && l.find("点(") != std::string::npos) {
            blocks.push_back({heading, l, {}, false});
            section.clear();
            continue;
        }
        if (blocks.empty()) continue;
        if (l == "00   [滑 動] ") section = "sliding";
        else if (l == "00   [転 倒] ") section = "overturning";
        else if (l.rfind("$", 0) == 0) section = l;
        if (l == "01     水平力が作用しないので検討を省略する") blocks.back().skipped = true;
        if (!section.empty() && l.rfind("$", 0) != 0) blocks.back().sections[section][l.substr(0, 2)] = l;
    }
    return blocks;
}

// The case of a heading ("$M<level> <case title> <tide><level>m" or, in case order 0,
// "$M<level> <tide><level>m <case title>") among the active cases, -1 when none.
int caseOfHeading(const std::string& h, int titleSet) {
    int found = -1;
    for (int c = 0; c < kCaseCount; ++c) {
        if (!caseActive(c)) continue;
        const int t = c / 6, a = (c % 6) / 2, d = c % 2;
        const std::string title = condition.caseTitles[static_cast<std::size_t>(a)][static_cast<std::size_t>(titleSet)] +
                                  "－" + condition.caseTitles[static_cast<std::size_t>(a)][d == 0 ? 6u : 7u];
        const std::string tide = TideLabel[static_cast<std::size_t>(t)] + cformat("%+7.3fm", {condition.tideLevels[t]});
        const std::string body = condition.headingOrder == 0 ? tide + " " + title : title + " " + tide;
        if (h.size() == 4 + body.size() && h.compare(4, std::string::npos, body) == 0) found = c;
    }
    return found;
}

// Every active case's check points once, under its own heading.
void expectEveryActiveCaseOnce(const std::vector<PartialBlock>& blocks, int titleSet) {
    const int points = usedCheckPoints();
    std::map<int, int> printed;
    for (const PartialBlock& b : blocks) {
        const int c = caseOfHeading(b.caseHeading, titleSet);
        EXPECT_GE(c, 0) << b.caseHeading;
        ++printed[c];
    }
    for (int c = 0; c < kCaseCount; ++c) EXPECT_EQ(printed[c], caseActive(c) ? points : 0) << caseName(c);
}

std::string h19Tail(int code) {
    if (code == kVerdictOk) return "  ≧ 1.00 ... OK ";
    if (code == kVerdictOut) return "  ＜ 1.00 ... OUT";
    return "  ";
}

// The caisson examples under the 2007 method: wave, earthquake and tsunami cases.
class StabilityPage2007 : public ::testing::TestWithParam<const char*> {};

TEST_P(StabilityPage2007, PrintsTheRecordsOfEveryActiveCase) {
    design::DataSet ds;
    ASSERT_TRUE(loadExample(ds, GetParam()));
    ds.conditions.CalculationMethod = 1;
    test::ScratchFolder folder;
    test::EngineRun run;
    ASSERT_EQ(runDataSet(ds, folder, run, GetParam()), 0);
    ASSERT_EQ(condition.calculationMethod, 1);
    const auto page = platform::readTextLines(folder.path() / pageFileName(kPagePartialStability, "SHOUSA"));
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(pageFileName(kPagePartialStability, "SHOUSA").substr(0, 2),
              cformat("%02d", {PageNumberTable[kPagePartialStability]}));
    EXPECT_EQ((*page)[0], "安定性の照査(滑動・転倒)");
    EXPECT_EQ((*page)[2], "$M0 安定性の照査(滑動・転倒)");
    EXPECT_EQ(page->back(), "$E");
    const auto blocks = partialBlocks(*page);
    expectEveryActiveCaseOnce(blocks, 1);
    int checked = 0;
    for (const PartialBlock& b : blocks) {
        const int c = caseOfHeading(b.caseHeading, 1);
        ASSERT_GE(c, 0);
        const int j = b.pointLine[6] - 'a';
        ASSERT_TRUE(j >= 0 && j < usedCheckPoints()) << b.pointLine;
        SCOPED_TRACE(caseName(c) + " " + b.pointLine);
        const CheckPointForces& f = stabilityCase(c).checkPoints[static_cast<std::size_t>(j)];
        const SafetyFactorResult& s = stabilityCase(c).safety[static_cast<std::size_t>(j)];
        if (s.slidingVerdict[kSliding] == kVerdictNoAction && s.overturningVerdict[kOverturning] == kVerdictNoAction) {
            EXPECT_TRUE(b.skipped);
            EXPECT_FALSE(b.sections.count("sliding") || b.sections.count("overturning"));
            continue;
        }
        ASSERT_TRUE(b.sections.count("sliding") && b.sections.count("overturning"));
        const auto& sl = b.sections.at("sliding");
        const auto& ov = b.sections.at("overturning");
        const bool quake = (c % 6) / 2 == 1;
        // The friction line names μd for the earthquake and fd = γf·fk otherwise.
        EXPECT_EQ(sl.at("01").rfind(quake ? "01     摩擦係数 μ$Sd$Z = " : "01     摩擦係数 f$Sd$Z = γ$Sf$Z・f$Sk$Z = ", 0), 0u)
            << sl.at("01");
        EXPECT_EQ(sl.at("04"), cformat("04     耐力作用比   %1.3f / %1.3f = %1.3f",
                                       {f.slidingResistance[kSliding], f.slidingAction[kSliding], s.slidingFactor[kSliding]}) +
                                   h19Tail(s.slidingVerdict[kSliding]));
        EXPECT_EQ(ov.at("03"), cformat("03     耐力作用比   %1.3f / %1.3f = %1.3f",
                                       {f.overturningResistance[kOverturning], f.overturningAction[kOverturning],
                                        s.overturningFactor[kOverturning]}) +
                                   h19Tail(s.overturningVerdict[kOverturning]));
        // The sliding check shows the sliding column, the overturning check the overturning one.
        EXPECT_NE(sl.at("03").find(cformat("%1.3f (kN/m)", {f.slidingAction[kSliding]})), std::string::npos) << sl.at("03");
        EXPECT_NE(ov.at("02").find(cformat("%1.3f (kN・m/m)", {f.overturningAction[kOverturning]})), std::string::npos)
            << ov.at("02");
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, StabilityPage2007, ::testing::Values("caisson_breakwater", "caisson_tsunami"));

std::string h30Verdict(int code) {
    if (code == kVerdictOk) return "05  ≦ 1.00 ... OK ";
    if (code == kVerdictOut) return "05  ＞ 1.00 ... OUT";
    if (code == kVerdictNegativeResistance) return "05  ≦ 1.00 ... OUT";
    return "05  ";
}

TEST(StabilityPageRun, CaissonExample2018Page) {
    design::DataSet ds;
    ASSERT_TRUE(loadExample(ds, "caisson_breakwater"));
    ds.conditions.CalculationMethod = 2;
    test::ScratchFolder folder;
    test::EngineRun run;
    ASSERT_EQ(runDataSet(ds, folder, run, "caisson_breakwater"), 0);
    ASSERT_EQ(condition.calculationMethod, 2);
    const auto page = platform::readTextLines(folder.path() / pageFileName(kPagePartialStability, "SHOUSA"));
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ((*page)[0], "安定性の照査(滑動・転倒)");
    const auto blocks = partialBlocks(*page);
    expectEveryActiveCaseOnce(blocks, 2);
    int checked = 0;
    for (const PartialBlock& b : blocks) {
        const int c = caseOfHeading(b.caseHeading, 2);
        ASSERT_GE(c, 0);
        const int j = b.pointLine[6] - 'a';
        ASSERT_TRUE(j >= 0 && j < usedCheckPoints()) << b.pointLine;
        SCOPED_TRACE(caseName(c) + " " + b.pointLine);
        const CheckPointForces& f = stabilityCase(c).checkPoints[static_cast<std::size_t>(j)];
        const H30StabilityResult& h = stabilityCase(c).h30[static_cast<std::size_t>(j)];
        if (h.verdictS == kVerdictNoAction && h.verdictO == kVerdictNoAction) {
            EXPECT_TRUE(b.skipped);
            EXPECT_FALSE(b.sections.count("$0  VEZ_AN11.PFM"));
            continue;
        }
        // No anchor and no passive resistance in the example: the plain forms.
        ASSERT_TRUE(b.sections.count("$0  VEZ_AN11.PFM") && b.sections.count("$2  VEZ_AN19.PFM") &&
                    b.sections.count("$0  VEZ_AN31.PFM") && b.sections.count("$2  VEZ_AN37.PFM"));
        const auto& sIn = b.sections.at("$0  VEZ_AN11.PFM");
        const auto& sOut = b.sections.at("$2  VEZ_AN19.PFM");
        const auto& oIn = b.sections.at("$0  VEZ_AN31.PFM");
        const auto& oOut = b.sections.at("$2  VEZ_AN37.PFM");
        EXPECT_EQ(sIn.at("01"), cformat("01  %9.3f", {f.sumV[0]}));
        EXPECT_EQ(sIn.at("02"), cformat("02  %9.3f", {f.sumH[0]}));
        EXPECT_EQ(sIn.at("06"), cformat("06  %9.3f", {h.resistanceS}));
        EXPECT_EQ(sIn.at("07"), cformat("07  %9.3f", {h.actionS}));
        EXPECT_EQ(sOut.at("04"), cformat("04  %6.3f", {h.ratioS}));
        EXPECT_EQ(sOut.at("05"), h30Verdict(h.verdictS));
        EXPECT_EQ(oIn.at("01"), cformat("01  %10.3f", {f.sumVMoment[0]}));
        EXPECT_EQ(oIn.at("06"), cformat("06  %10.3f", {h.resistanceO}));
        EXPECT_EQ(oOut.at("04"), cformat("04  %6.3f", {h.ratioO}));
        EXPECT_EQ(oOut.at("05"), h30Verdict(h.verdictO));
        // The ratio is m·Sd/Rd, rounded up to 0.001.
        EXPECT_NEAR(h.ratioS, std::ceil(h.adjustFactorS * h.actionS / h.resistanceS * 1000 - 0.001) / 1000, 1e-9);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// The eccentricity lines of the 2018 page print the relation that holds between |e| and
// its limit, as the verdict after them says: "≦" with OK, "＞" with OUT. With B/6 for the
// waves (|e| = 4.000 against 2.667 at the crown joint) and B/3 for the earthquake the
// caisson example has both.
TEST(StabilityPageRun, CaissonExample2018EccentricityLinesPrintTheRelationThatHolds) {
    design::DataSet ds;
    ASSERT_TRUE(loadExample(ds, "caisson_breakwater"));
    ds.conditions.CalculationMethod = 2;
    ds.conditions.eccentricityOverturningCheck = 1;
    ds.safetyFactors.eccentricityLimitChoice = {0, 1, 0};
    test::ScratchFolder folder;
    test::EngineRun run;
    ASSERT_EQ(runDataSet(ds, folder, run, "caisson_breakwater"), 0);
    const auto read = platform::readTextLines(folder.path() / pageFileName(kPagePartialStability, "SHOUSA"));
    ASSERT_TRUE(read.has_value());
    const std::vector<std::string>& page = *read;
    int ok = 0, out = 0;
    for (const std::string& l : page) {
        if (l.rfind("03    |e| =", 0) != 0) continue;
        SCOPED_TRACE(l);
        // "03    |e| =%7.3f  ≦  B/6 =%7.3f ... OK"
        const double e = std::strtod(l.c_str() + 11, nullptr);
        const std::size_t limitAt = l.find("B/");
        ASSERT_NE(limitAt, std::string::npos);
        const double limit = std::strtod(l.c_str() + limitAt + 5, nullptr);
        if (l.find("... OUT") != std::string::npos) {
            ++out;
            EXPECT_NE(l.find("＞"), std::string::npos);
            EXPECT_GT(e, limit);
        } else {
            ++ok;
            EXPECT_NE(l.find("... OK"), std::string::npos);
            EXPECT_NE(l.find("≦"), std::string::npos);
            EXPECT_LE(e, limit);
        }
    }
    EXPECT_GT(ok, 0);
    EXPECT_GT(out, 0);
}

std::vector<std::string> pageLines(const fs::path& path) {
    const auto lines = platform::readTextLines(path);
    EXPECT_TRUE(lines.has_value()) << path;
    return lines ? *lines : std::vector<std::string>{};
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(StabilityPageRun, AnchoredCaissonAnchorPageAndTable) {
    design::DataSet ds;
    ASSERT_TRUE(loadExample(ds, "caisson_breakwater"));
    test::anchorTheExample(ds);
    test::ScratchFolder folder;
    test::EngineRun run;
    ASSERT_EQ(runDataSet(ds, folder, run, "anchored_caisson", "anchor_products/TIBULANK.DAT"), 0);
    const AnchorDesignResult& r = anchorDesign;
    ASSERT_EQ(r.anchorNeeded, 1);
    ASSERT_GE(r.product, 0);

    const auto page = pageLines(folder.path() / pageFileName(kPagePartialStability, "ANCHOR"));
    ASSERT_GE(page.size(), 6u);
    EXPECT_EQ(page[0], "アンカー張力の算定");
    EXPECT_EQ(page[2], "$M0 アンカー張力の算定");
    EXPECT_EQ(page.back(), "$E");
    EXPECT_FALSE(contains(page, "01    ※ 壁体自重で安全率を満足するため、アンカー張力を考慮した検討をキャンセルします。"));

    // Required tensions: per tide and direction a table, per check point the tensions of the
    // active actions ("----" for none).
    int tables = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i] != "$0  VEZ_TBL25.PFM") continue;
        ++tables;
        const std::string tideLine = page[i - 1];   // "00     <tide>時"
        int t = -1;
        for (int k = 0; k < kTideCount; ++k)
            if (condition.tideInUse[k] == 1 && tideLine == "00     " + TideLabel[static_cast<std::size_t>(k)] + "時") t = k;
        ASSERT_GE(t, 0) << tideLine;
        const int d = page[i + 4] == "11  " + condition.caseTitles[0][6] ? 0 : 1;
        std::size_t n = i + 7;
        for (int j = 0; j < 1; ++j) {   // the flagged check point only
            ASSERT_EQ(page[n], "$0  VEZ_TBL33.PFM");
            EXPECT_EQ(page[n + 1], cformat("00  %c点", {static_cast<char>('a' + j)}));
            n += 2;
            for (int a = 0; a < 3; ++a) {
                const int c = caseIndex(t, a, d);
                if (!caseActive(c)) continue;
                for (int check = 0; check < 2; ++check) {
                    const double v = (check == 0 ? r.slidingTension : r.overturningTension)[static_cast<std::size_t>(c)]
                                                                                            [static_cast<std::size_t>(j)];
                    const int field = 2 * a + 1 + check;
                    EXPECT_EQ(page[n++], v > 0.0001 ? cformat("%02d  %8.2f", {field, v}) : cformat("%02d   ----", {field}))
                        << caseName(c) << " " << j;
                }
            }
        }
        EXPECT_EQ(page[n], "$0  1行.PFM");
    }
    EXPECT_EQ(tables, 2 * 2);   // two tide levels, both directions at each

    // The crown joint needs anchor tension under the earthquake from the sea side, by hand:
    // N = 4.3 x 151.872 - 0.5 x 1265.6 = 20.2496, D = 0.5 sin 85° - 4.3 cos 85° = 0.123334,
    // N / D = 164.18 before the refinement by steps of 0.001.
    const double ts = r.slidingTension[static_cast<std::size_t>(caseIndex(0, 1, 0))][0];
    EXPECT_GE(ts, 164.18 - 1e-9);
    EXPECT_LE(ts, 165.18 + 1e-9);
    const double T = r.tension[1];
    EXPECT_GE(T, ts);
    EXPECT_DOUBLE_EQ(T, std::ceil(T));
    const int width = std::max({platform::cp932Width(condition.caseTitles[0][0]), platform::cp932Width(condition.caseTitles[1][0])});
    EXPECT_TRUE(contains(page, cformat("00      [%-*s]     %8.2f (kN/m)", {width, condition.caseTitles[1][0], T})));
    // TV = T sin 85°, TH = T cos 85° to 0.001; the tension per anchor 0.5 T.
    const double tv = std::round(T * std::sin(85 * 3.141592653589793 / 180) * 1000) / 1000;
    const double th = std::round(T * std::cos(85 * 3.141592653589793 / 180) * 1000) / 1000;
    EXPECT_TRUE(contains(page, cformat("01      TV = T・sinα = %8.3f × sin%6.3f   =  %8.3f (kN/m)", {T, 85.0, tv})));
    EXPECT_TRUE(contains(page, cformat("02      TH = T・cosα = %8.3f × cos%6.3f   =  %8.3f (kN/m)", {T, 85.0, th})));
    EXPECT_TRUE(contains(page, cformat("00      [%-*s]     %8.3f ×%6.3f  =   %8.3f (kN/本)", {width, condition.caseTitles[1][0], T, 0.5, T * 0.5})));
    // Arms and moments at the crown joint: sea side (direction 0) about x = 17.0 m,
    // ax = 17.0 - 9.0 = 8.0, ay = 5.5 - 2.0 = 3.5; harbour side about x = 1.0 m: ax = 8.0.
    std::vector<std::string> arms;
    const auto quakeBlock = std::find(page.begin(), page.end(), "00    [" + condition.caseTitles[1][0] + "]");
    ASSERT_NE(quakeBlock, page.end());
    for (auto it = quakeBlock; it + 8 < page.end() && *it != "$0  1行.PFM"; ++it)
        if (*it == "$2  VEZ_TBL42.PFM" && it[1] == "01  a点") arms.push_back(it[5] + "|" + it[6] + "|" + it[7] + "|" + it[8]);
    ASSERT_EQ(arms.size(), 2u);
    const std::string crown = cformat("05  %7.3f|06  %7.3f|07  %11.3f|08  %11.3f",
                                      {8.0, 3.5, std::round(8.0 * tv * 1000) / 1000, std::round(3.5 * th * 1000) / 1000});
    EXPECT_EQ(arms[0], crown);
    EXPECT_EQ(arms[1], crown);
    // The product and the closing lengths.
    const AnchorProduct& p = anchorProducts.products[static_cast<std::size_t>(r.product)];
    EXPECT_TRUE(contains(page, "00    アンカーを[" + p.productName + "]と仮定する。"));
    EXPECT_LE(0.5 * T, p.allowableLoads[1] + 0.0001);
    EXPECT_TRUE(contains(page, cformat("03     したがって、アンカー体長 %4.1f (m)", {r.anchorBodyLength})));

    // The table: the anchor values and one row per check point of every active case.
    const auto csv = pageLines(folder.path() / "アンカー検討.CSV");
    ASSERT_GE(csv.size(), 20u);
    EXPECT_EQ(csv[2], ",取付位置,x,(m),9.000");
    EXPECT_EQ(csv[5], ",間隔,L,(m),0.5000");
    EXPECT_EQ(csv[11], cformat(",地震時,%1.3f,%1.3f,%1.3f,%1.3f", {T, tv, th, 0.5 * T}));
    EXPECT_EQ(csv[15], ",種別,," + p.productName);
    EXPECT_EQ(csv[22], ",,,,,V,H,MV,MH,,Fs,Fo,μ,Fsa,Foa,,Ｔ滑動,Ｔ転倒,,TV,TH,MTV,MTH,,Fs,Fo");
    std::size_t rows = 0;
    for (int c = 0; c < kCaseCount; ++c)
        if (caseActive(c)) rows += static_cast<std::size_t>(usedCheckPoints()) + 1;
    EXPECT_EQ(csv.size(), 24 + rows);
    // The crown joint row of the earthquake from the sea side at the first tide.
    const int quake = caseIndex(0, 1, 0);
    const CheckPointForces& f = stabilityCase(quake).checkPoints[0];
    const SafetyFactorResult& s = stabilityCase(quake).safety[0];
    const std::string row = TideLabel[0] + ",地震時," + condition.caseTitles[1][6] + ",a点( +2.000m 面),," +
                            cformat("%1.3f,%1.3f,%1.3f,%1.3f,,", {f.sumV[0], f.sumH[0], f.sumVMoment[0], f.sumHMoment[0]}) +
                            cformat("%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,,", {4.166, 38.095, 0.5, 4.3, s.requiredOverturning[0]}) +
                            cformat("%1.3f,%1.3f,,", {ts, r.overturningTension[static_cast<std::size_t>(quake)][0]}) +
                            cformat("%1.3f,%1.3f,%1.3f,%1.3f,,%1.3f,%1.3f", {tv, th, f.anchorVMoment[0], f.anchorHMoment[0],
                                                                           s.slidingFactor[0], s.overturningFactor[0]});
    EXPECT_TRUE(contains(csv, row)) << row;
    EXPECT_GE(s.slidingFactor[0], 4.3 - 0.0001);

    // The stability page shows the anchor row and the factor without the anchor.
    const auto stab = pageLines(folder.path() / pageFileName(kPageSafetyStability, "SHOUSA"));
    EXPECT_TRUE(contains(stab, "01  アンカー張力"));
    EXPECT_TRUE(contains(stab, "27  (  4.166)"));
}

// Under the 2018 method the ratio columns of the table hold that method's ratios.
TEST(StabilityPageRun, AnchoredCaisson2018TableShowsTheRatios) {
    design::DataSet ds;
    ASSERT_TRUE(loadExample(ds, "caisson_breakwater"));
    test::anchorTheExample(ds);
    ds.conditions.CalculationMethod = 2;
    ds.anchor.designTension[1] = 100;   // an anchor whatever the ratios ask
    test::ScratchFolder folder;
    test::EngineRun run;
    ASSERT_EQ(runDataSet(ds, folder, run, "anchored_caisson", "anchor_products/TIBULANK.DAT"), 0);
    ASSERT_EQ(anchorDesign.anchorNeeded, 1);
    const auto csv = pageLines(folder.path() / "アンカー検討.CSV");
    ASSERT_GE(csv.size(), 24u);
    EXPECT_EQ(csv[22], ",,,,,V,H,MV,MH,,滑動 m・Sd/Rd,転倒 m・Sd/Rd,μ,滑動 m,転倒 m,,Ｔ滑動,Ｔ転倒,,TV,TH,MTV,MTH,,滑動 m・Sd/Rd,転倒 m・Sd/Rd");
    int checked = 0;
    for (int c = 0; c < kCaseCount; ++c) {
        if (!caseActive(c)) continue;
        const CheckPointForces& f = stabilityCase(c).checkPoints[0];
        const H30StabilityResult& h = stabilityCase(c).h30[0];
        ASSERT_GT(h.ratioS, 0.0) << caseName(c);
        const std::string part = cformat(",%1.3f,%1.3f,%1.3f,%1.3f,,%1.3f,%1.3f,%1.3f,", {f.sumV[0], f.sumH[0], f.sumVMoment[0],
                                                                                      f.sumHMoment[0], h.ratioSNoAnchor,
                                                                                      h.ratioONoAnchor, stabilityCase(c).safety[0].frictionDesign[0]}) +
                                 cformat("%1.3f,%1.3f,", {h.adjustFactorS, h.adjustFactorO});
        const std::string end = cformat(",,%1.3f,%1.3f", {h.ratioS, h.ratioO});
        bool found = false;
        for (const std::string& l : csv)
            if (l.find("a点") != std::string::npos && l.find(part) != std::string::npos && l.size() > end.size() &&
                l.compare(l.size() - end.size(), end.size(), end) == 0)
                found = true;
        EXPECT_TRUE(found) << caseName(c) << " " << part;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace engine
