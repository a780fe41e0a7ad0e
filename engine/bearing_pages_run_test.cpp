// The eccentric-load page, its hand-over copy and the bearing sheet of the runs of the
// berm example (sand) and the clay example: one placeholder per active case naming it, the
// berm block of each wave-crest case printing its berm record, and the sheet's worked
// results recomputed from the stored records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/stability/berm.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/stability_records.h"
#include "platform/handover_marks.h"
#include "platform/textfile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void runExample(const test::ScratchFolder& folder, const std::string& name) {
    design::DataSet ds;
    ASSERT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (name + ".QJ3")).ok());
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
        if (e.is_regular_file())
            fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "drawout", folder.path() / "drawout", fs::copy_options::overwrite_existing);
    if (fs::exists(fs::path(KZ_PROGRAM_DIR) / "NAMI"))
        fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "NAMI", folder.path() / "NAMI", fs::copy_options::overwrite_existing);
    folder.write("DT_PATH", {(folder.path() / name).string()});
    folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
    test::EngineRun run;
    ASSERT_EQ(run.run(folder), 0);
    EXPECT_TRUE(run.boxWith("END", "安定計算 正常終了しました。"));
}

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

double resultOf(const std::string& line) {
    const auto at = line.rfind("= ");
    return at == std::string::npos ? -1e300 : std::strtod(line.c_str() + at + 2, nullptr);
}

TEST(BearingPagesRun, BermExampleEccentricLoadPageAndCopy) {
    test::ScratchFolder folder;
    runExample(folder, "caisson_berm");
    if (HasFatalFailure()) return;
    const auto page = folder.read(pageFileName(kPageEccentricLoad, "HENSIN"));
    ASSERT_GT(page.size(), 4u);
    EXPECT_EQ(bytesOf(folder.path() / pageFileName(kPageEccentricLoad, "HENSIN", ".PPP")),
              bytesOf(folder.path() / pageFileName(kPageEccentricLoad, "HENSIN")));
    std::vector<int> placeholders;
    for (const std::string& l : folder.read(pageFileName(kPageEccentricLoad, "HENSIN", ".PPP")))
        if (const auto p = platform::findEccentricLoadPlaceholder(l)) placeholders.push_back(p->caseIndex);
    std::vector<int> active;
    for (int c = 0; c < kCaseCount; ++c)
        if (caseActive(c)) active.push_back(c);
    EXPECT_EQ(placeholders, active);   // tide-major order under the example's heading order

    // Each wave-crest case carries its berm block, whose lines print the berm record.
    int bermBlocks = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i] != "$0  VEZ_HK21.PFM") continue;
        // The block ends with the case's placeholder.
        std::size_t end = i;
        while (end < page.size() && !platform::findEccentricLoadPlaceholder(page[end])) ++end;
        ASSERT_LT(end, page.size());
        const int c = platform::findEccentricLoadPlaceholder(page[end])->caseIndex;
        EXPECT_EQ(c % 6, 0) << c;   // wave crest
        const BermCase& b = bermCase(c);
        ASSERT_EQ(b.bermApplied, 1);
        ++bermBlocks;
        EXPECT_EQ(page[i + 1], cformat("01  %9.3f", {b.v}));
        EXPECT_EQ(page[i + 7], cformat("07  %9.3f", {b.share1}));
        EXPECT_EQ(page[i + 8], cformat("08  %9.3f", {b.share2}));
        EXPECT_EQ(page[i + 12], cformat("12  %9.3f", {b.verticalFriction}));
        EXPECT_EQ(page[i + 16], cformat("16  %9.3f", {b.reducedV}));
        EXPECT_EQ(page[i + 19], b.share1Over ? "19  ... OUT" : "19  ... OK ");
        EXPECT_EQ(page[i + 21], b.share2Over ? "21  ... OUT" : "21  ... OK ");
        // PH1 = r* H rounded, PH2 = H − PH1, Pv2 = PH2 tan 15°, V2 = V − Pv2.
        EXPECT_DOUBLE_EQ(b.share1, std::round(0.6 * b.h * 1000) / 1000);
        EXPECT_NEAR(b.share2, b.h - b.share1, 1e-9);
        EXPECT_NEAR(b.verticalFriction, b.share2 * std::tan(15 * 3.141592653589793 / 180), 0.0005);
        EXPECT_NEAR(b.reducedV, b.v - b.verticalFriction, 1e-9);
        // The moment of PH2 at a third of the 4 m from the berm crest down to the bottom.
        EXPECT_DOUBLE_EQ(b.leverArm, 1.333);
        EXPECT_NEAR(b.bermMoment, b.share2 * 1.333, 0.0005);
        for (std::size_t k = i; k < end; ++k)
            if (page[k].rfind("05  ", 0) == 0 && page[k - 1].rfind("04  ", 0) == 0 && page[k + 1].rfind("06  ", 0) == 0 &&
                page[k - 5] == (b.triangular ? "$0  VEZ_HK24.PFM" : "$0  VEZ_HK23.PFM    VEZ_HK23.PZK")) {
                EXPECT_EQ(page[k], cformat("05  %6.3f", {b.edgeDistance}));
            }
    }
    EXPECT_EQ(bermBlocks, 2);
}

TEST(BearingPagesRun, ClayExampleSheetFollowsTheRecords) {
    test::ScratchFolder folder;
    runExample(folder, "caisson_clay");
    if (HasFatalFailure()) return;
    const auto sheet = folder.read("各ケースの支持力.CSV");
    ASSERT_FALSE(sheet.empty());
    int cases = 0, clayLines = 0;
    int c = -1;
    for (const std::string& l : sheet) {
        if (!l.empty() && l[0] == ' ') {
            // The next active case in the sheet's fixed order.
            do ++c;
            while (c < kCaseCount && !caseActive(c));
            ASSERT_LT(c, kCaseCount);
            ++cases;
            continue;
        }
        const BearingResult& br = bearingCase(c);
        const BottomReaction& r = br.reaction;
        if (l.rfind(",, x = ", 0) == 0) {
            EXPECT_DOUBLE_EQ(resultOf(l), std::round((r.resistingMoment - r.overturningMoment + r.passiveMoment) /
                                                     r.verticalForce * 1000) / 1000) << l;
        }
        if (l.rfind(",, e = ", 0) == 0) {
            EXPECT_NEAR(resultOf(l), r.baseWidth / 2 - r.resultantPosition, 0.0005) << l;
        }
        if (l.rfind(",,qa = 1/F(1.018", 0) == 0) {
            ASSERT_EQ(br.sections.size(), 1u);
            const GroundSectionBearing& g = br.sections[0];
            // Port standard, safety factors: (1.018 k B' + 5.14 c0) / F + γ' D, rounded down.
            const double f = condition.safetyFactors[3][(c % 6) / 2];
            const double qa = (1.018 * 2.0 * g.layer1.spreadWidth + 5.14 * g.topCohesion) / f + 10.0 * 4.0;
            EXPECT_DOUBLE_EQ(resultOf(l), std::floor(qa * 1000 + 1e-6) / 1000) << l;
            EXPECT_DOUBLE_EQ(g.topCohesion, 30.0);
            ++clayLines;
        }
    }
    EXPECT_GT(cases, 0);
    EXPECT_EQ(clayLines, cases);
}

}  // namespace
}  // namespace engine
