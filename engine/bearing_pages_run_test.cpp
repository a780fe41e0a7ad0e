// The eccentric-load page, its hand-over copy and the bearing sheet of the runs of the
// berm example (sand) and the clay example: one placeholder per active case naming it, the
// berm block of each wave-crest case printing its berm record, and the sheet's worked
// results recomputed from the stored records. The N-value example: the friction-angle
// table of its sand section and the chart of φ against level. The block wall: the finite
// upper layer of its mound, worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "engine/example_run_test_support.h"
#include "engine/stability/berm.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/stability_records.h"
#include "platform/handover_marks.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void runExample(const test::ScratchFolder& folder, const std::string& name) {
    design::DataSet ds;
    ASSERT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (name + ".QJ3")).ok());
    test::installProgramFolder(folder);
    test::writeConditionFiles(folder, ds, name);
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
            // The mound stands on the sea bed, which is the clay surface (-20.0 m): no cover
            // soil above the clay, D = DN2 = 0 (with the example's F 1.5 and B' 17.484 m:
            // (1.018 x 2 x 17.484 + 5.14 x 30) / 1.5 = 189.797424 / 1.5 = 126.53162 -> 126.531).
            const double cover = 0.0;
            const double f = condition.safetyFactors[3][(c % 6) / 2];
            const double qa = (1.018 * 2.0 * g.layer1.spreadWidth + 5.14 * g.topCohesion) / f + 10.0 * cover;
            EXPECT_DOUBLE_EQ(resultOf(l), std::floor(qa * 1000 + 1e-6) / 1000) << l;
            EXPECT_DOUBLE_EQ(g.topCohesion, 30.0);
            ++clayLines;
        }
    }
    EXPECT_GT(cases, 0);
    EXPECT_EQ(clayLines, cases);
}

// The items of the page's form blocks between two lines, by form and two-digit field, without
// the blanks around them.
std::map<std::string, std::map<std::string, std::string>> formItems(const std::vector<std::string>& page,
                                                                    std::size_t from, std::size_t to) {
    std::map<std::string, std::map<std::string, std::string>> out;
    std::string form;
    for (std::size_t i = from; i < to && i < page.size(); ++i) {
        const std::string& l = page[i];
        if (l.rfind("$0  VEZ_", 0) == 0) {
            form = l.substr(4, l.find(".PFM") - 4);
            continue;
        }
        if (l.rfind("$", 0) == 0) {
            form.clear();
            continue;
        }
        if (!form.empty() && l.size() > 3) out[form][l.substr(0, 2)] = platform::trimAscii(l.substr(3));
    }
    return out;
}

// The block wall of the fishing port: its mound (2 m, from the wall bottom at -5.0 m down to
// the sea bed at -7.0 m, on which it stands) is judged by the limit shoulder width, and the
// shoulder is narrower than that width: the mound is a finite upper layer. The H.W.L. wave
// crest, worked by hand from the bottom reaction on the page (V 570.947, x = b 0.922 m,
// e = 7.0/2 - 0.922 = 2.578 m, a triangle: p1 = 2/3 x 570.947 / 0.922 = 412.833, b' 2.766,
// q = 2.766 / (4 x 0.922) x 412.833 = 309.625; θ1 = θ2 = 26.4°; B 7.0, D = DS1 2.0):
//   spiral ratio e^(π/2 tan 35°) cos 27.5° / cos 62.5° = 3.00384 x 1.92098 = 5.770;
//   T = tan 56.4° + tan 3.6° = 1.50504 + 0.06291 = 1.56795;
//   Ln/B = (1.844/7 + 2/7 x 1.56795) x 5.770 + 2/7 x 1.50504 = 4.10486 + 0.43001 = 4.535,
//   Ln = 4.535 x 7 = 31.745 m against l + s/2 = 3.000 + 3.000 / 2 = 4.500 m (harbour inside):
//   Ln is larger and DS1 2.0 > DS2 0, so the upper layer is finite;
//   w1 = tan 56.4° x 2 + 0.922 = 3.932, w2 = tan 3.6° x 2 + 0.922 = 1.048,
//   q' = 1.844 x 309.625 / 4.980 = 114.648; σ = 2.0 x 10.0 = 20.000 (under water);
//   L1 = 3.5 + 3.0 + 1.5 = 8.000, L2 = 3.5 + 5.0 + 2.0 = 10.500;
//   A = 4.980 x 114.648 + 18.5 x 20 = 940.947;
//   M1 = 3.932² x 114.648/2 + 10 x (8.0 - 2.578)² = 886.2648 + 293.9808 = 1180.246,
//   M2 = 1.048² x 114.648/2 + 10 x (10.5 + 2.578)² = 62.9596 + 1710.3408 = 1773.300;
//   qG = 940.947² / (2 (√1180.246 + √1773.300)²) = 885381.26 / 11693.88 = 75.7132 -> 75.714 (up);
//   B1 = 2 x 34.3547 x 76.4653 / 940.947 = 5.584, B2 = 2 x 42.1106 x 76.4653 / 940.947 = 6.844;
//   qa = 0.5 x 10 x 12.428 x 37.15 / 2.5 = 923.400 (no Nq term and no cover: the rubble is not
//   embedded below the sea bed), so 75.714 <= 923.400: OK.
TEST(BearingPagesRun, BlockWallMoundIsAFiniteUpperLayerAsWorkedByHand) {
    test::ScratchFolder folder;
    runExample(folder, "block_wall");
    if (HasFatalFailure()) return;
    const auto page = folder.read(pageFileName(kPageBearing, "SHIJI"));
    const auto first = std::find(page.begin(), page.end(), "$M1 H.W.L. +1.500m 波圧作用時－波の山が作用する場合");
    ASSERT_NE(first, page.end());
    const auto next = std::find_if(first + 1, page.end(), [](const std::string& l) { return l.rfind("$M1 ", 0) == 0; });
    const auto items =
        formItems(page, static_cast<std::size_t>(first - page.begin()), static_cast<std::size_t>(next - page.begin()));
    struct Item {
        const char* form;
        const char* field;
        const char* text;
    };
    const Item expected[] = {// The bottom reaction and the load q of the eccentric inclined load.
                             {"VEZ_SJ02", "00", "570.947"},
                             {"VEZ_SJ02", "01", "0.922"},
                             {"VEZ_SJ28", "04", "309.625"},
                             // The limit shoulder width against the mound's shoulder.
                             {"VEZ_SJ23", "06", "5.770"},
                             {"VEZ_SJ23", "10", "4.535"},
                             {"VEZ_SJ23", "11", "31.745"},
                             {"VEZ_SJ23", "12", "4.500"},
                             {"VEZ_SJ23", "16", "3.000"},
                             {"VEZ_SJ23", "17", "3.000"},
                             {"VEZ_SJ23", "14", "＞"},
                             // The finite upper layer.
                             {"VEZ_SJ30", "21", "3.932"},
                             {"VEZ_SJ30", "22", "1.048"},
                             {"VEZ_SJ30", "24", "114.648"},
                             {"VEZ_SJ31", "25", "20.000"},
                             {"VEZ_SJ31", "28", "8.000"},
                             {"VEZ_SJ31", "31", "10.500"},
                             {"VEZ_SJ32", "32", "940.947"},
                             {"VEZ_SJ32", "33", "1180.246"},
                             {"VEZ_SJ32", "34", "1773.300"},
                             {"VEZ_SJ32", "35", "75.714"},
                             {"VEZ_SJ32", "36", "5.584"},
                             {"VEZ_SJ32", "37", "6.844"},
                             {"VEZ_SJ32", "38", "12.428"},
                             // The allowable bearing capacity of the sand and the verdict.
                             {"VEZ_SJ15", "14", "923.400"},
                             {"VEZ_SJ15", "15", "75.714"},
                             {"VEZ_SJ15", "17", "OK"}};
    for (const Item& x : expected) {
        SCOPED_TRACE(std::string(x.form) + " " + x.field);
        const auto form = items.find(x.form);
        ASSERT_NE(form, items.end());
        const auto field = form->second.find(x.field);
        ASSERT_NE(field, form->second.end());
        EXPECT_EQ(field->second, x.text);
    }
}

std::string fmt(const char* format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// Half up to a step, for the positive values of the friction-angle table.
double halfUp(double v, double step) { return std::floor(v / step + 0.5) * step; }

TEST(BearingPagesRun, NValueExampleFrictionAngleTableAndChart) {
    test::ScratchFolder folder;
    runExample(folder, "caisson_n_value");
    if (HasFatalFailure()) return;
    const auto page = folder.read(pageFileName(kPageBearing, "SHIJI"));
    ASSERT_GE(groundSectionCount, 1);
    const GroundSection& gs = groundSections[0];
    ASSERT_EQ(gs.phiFormula, 7);
    const int rows = gs.layerCount;
    ASSERT_EQ(rows, 7);
    // The table as the section holds it: thickness = previous level − level, pvo' the running
    // sum of thickness × unit weight (0.01), φ = 25 + 3.2 √(100 N / (70 + pvo')) (0.1).
    double pvo = 0, sumN = 0, sumPhi = 0;
    for (int i = 1; i < rows; ++i) {
        const double* v = gs.layers[i].values;
        EXPECT_DOUBLE_EQ(v[2], gs.layers[i - 1].values[0] - v[0]) << i;
        pvo = halfUp(v[2] * v[3] + pvo, 0.01);
        EXPECT_NEAR(v[4], pvo, 1e-9) << i;
        EXPECT_NEAR(v[5], halfUp(25 + 3.2 * std::sqrt(100 * v[1] / (70 + pvo)), 0.1), 1e-9) << i;
        sumN += v[1];
        sumPhi += v[5];
    }
    EXPECT_DOUBLE_EQ(sumN, 100);   // 8 + 12 + 15 + 18 + 22 + 25
    EXPECT_NEAR(sumPhi, 221.0, 1e-9);

    // Every active case's sand section prints the table block, rows 1 .. 6 after the level
    // of row 0, the two totals and the adopted φ, then names its chart.
    int blocks = 0;
    for (int c = 0; c < kCaseCount; ++c) {
        if (!caseActive(c) || bearingCase(c).reaction.negativeReaction == 1) continue;
        const std::string chart = cformat("JIBF%02dA.PZK", {c});
        const auto named = std::find(page.begin(), page.end(), "$0                  " + chart);
        ASSERT_NE(named, page.end()) << chart;
        std::vector<std::string> expected = {"$0  VEZ_SJ61.PFM    VEZ_SJ61.PZK", "05  許容支持力 **",
                                             "$0  VEZ_SJ62.PFM", "$0  VEZ_SJ64.PFM",
                                             "01  " + fmt("%+7.2f", gs.layers[0].values[0])};
        for (int i = 1; i < rows; ++i) {
            const double* v = gs.layers[i].values;
            expected.push_back("$0  VEZ_SJ64.PFM");
            expected.push_back("01  " + fmt("%+7.2f", v[0]));
            expected.push_back("02  " + fmt("%7.1f", v[1]));
            expected.push_back("03  " + fmt("%7.2f", v[2]));
            expected.push_back("04  " + fmt("%7.2f", v[3]));
            expected.push_back("05  " + fmt("%7.2f", v[4]));
            expected.push_back("06  " + fmt("%7.1f", v[5]));
        }
        expected.push_back("$0  VEZ_SJ66.PFM");
        expected.push_back("02  " + fmt("%7.1f", sumN));
        expected.push_back("06  " + fmt("%7.1f", sumPhi));
        expected.push_back("$0  2行.PFM");
        expected.push_back("01     よって、φ=" + fmt("%4.1f", gs.frictionAngle) + " とする。");
        ASSERT_GE(named - page.begin(), static_cast<long>(expected.size()));
        EXPECT_EQ(std::vector<std::string>(named - static_cast<long>(expected.size()), named), expected) << chart;
        // The printed totals are the sums of the printed columns.
        EXPECT_EQ(*(named - 3), "06    221.0");
        EXPECT_EQ(*(named - 4), "02    100.0");
        EXPECT_EQ(*(named - 1), "01     よって、φ=36.0 とする。");
        ++blocks;
    }
    EXPECT_GT(blocks, 0);

    // The chart of case 0: φ 35.1 .. 37.9 gives 32.6 → 30 and 40.4 → 45; levels −28.5 ..
    // −21.0 give −31.0 → −35 and −18.5 → −15 (multiples of 5 outward).
    const auto list = folder.read(pageFileName(kPageBearing, "SHIJI", ".PZA"));
    auto at = std::find(list.begin(), list.end(), "JIBF00A.PZK");
    ASSERT_NE(at, list.end());
    auto end = std::find(at, list.end(), "$E");
    ASSERT_NE(end, list.end());
    const std::vector<std::string> fig(at, end);
    ASSERT_GT(fig.size(), 6u);
    EXPECT_EQ(fig[1], "46 20");
    EXPECT_EQ(fig[2], "L  700 1800  700  300 0 2");
    EXPECT_EQ(fig[3], "L  700  300 1800  300 0 2");
    EXPECT_EQ(fig[4], "L 1800  300 1800 1800 0 2");
    EXPECT_EQ(fig[5], "L 1800 1800  700 1800 0 2");
    std::vector<std::string> xLabels, levelLabels;
    for (std::size_t i = 0; i + 1 < fig.size(); ++i) {
        if (fig[i].rfind("K ", 0) != 0) continue;
        int x = 0, y = 0, w = 0, h = 0, angle = 0, style = 0;
        ASSERT_EQ(std::sscanf(fig[i].c_str(), "K %d %d %d %d %d %d", &x, &y, &w, &h, &angle, &style), 6) << fig[i];
        if (y == 275) xLabels.push_back(fig[i + 1]);
        else if (x + 25 + 25 * static_cast<int>(fig[i + 1].size()) == 700) levelLabels.push_back(fig[i + 1]);
    }
    EXPECT_EQ(xLabels, (std::vector<std::string>{"30", "35", "40", "45"}));
    EXPECT_EQ(levelLabels, (std::vector<std::string>{"-35", "-30", "-25", "-20", "-15"}));
    // Grid lines strictly inside: φ 35 and 40 at 700 + trunc(5 × 1100 / 15) and
    // 700 + trunc(10 × 1100 / 15); levels −30, −25, −20 at 1800 − 75 × (5, 10, 15).
    for (const char* grid : {"L 1066 1800 1066  300 0 1", "L 1433 1800 1433  300 0 1", "L  700 1425 1800 1425 0 1",
                             "L  700 1050 1800 1050 0 1", "L  700  675 1800  675 0 1"})
        EXPECT_NE(std::find(fig.begin(), fig.end(), grid), fig.end()) << grid;
    // The point of row 2 (φ 36.4 at −22.5 m): x = 700 + trunc(6.4 × 1100 / 15) = 700 + 469,
    // y = 1800 − trunc(12.5 × 1500 / 20) = 1800 − 937.
    EXPECT_NE(std::find(fig.begin(), fig.end(), "A 1169  863   10  1"), fig.end());
    EXPECT_EQ(std::count_if(fig.begin(), fig.end(), [](const std::string& l) { return l.rfind("A ", 0) == 0; }), 6);
    // The adopted φ 36.0: a dashed line at 700 + trunc(6 × 1100 / 15) = 1140 and its label
    // of 11 bytes centred under it (1140 − 137).
    EXPECT_NE(std::find(fig.begin(), fig.end(), "L 1140 1800 1140  300 1 2"), fig.end());
    const auto adopted = std::find(fig.begin(), fig.end(), "採用φ=36.0");
    ASSERT_NE(adopted, fig.end());
    EXPECT_EQ(*(adopted - 1), "K 1003 1875   50   50    0 2");
}

}  // namespace
}  // namespace engine
