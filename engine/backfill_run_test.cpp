// A whole run of the engine on the example with a provisional back fill and the pull-out
// check (examples/block_wall_back_fill.QJ3): the run ends normally, the fishing-port back
// fill at check point c has its earth pressure in every active case (passive under the wave
// crest and the earthquake towards the harbour, active otherwise) as the Coulomb and
// Mononobe-Okabe closed forms give it, and the rubble fill of the cellular block has the
// pressure profile and friction worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/core/section_drawing.h"
#include "engine/core/rounding.h"
#include "engine/earth/fill_pressure.h"
#include "engine/stability/backfill_records.h"
#include "engine/stability/stability_records.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
constexpr double kPi = 3.14159265358979323846;
double rad(double d) { return d * kPi / 180.0; }
double r3(double v) { return roundToUnit(v, 0.001, 0); }

// Coulomb's coefficient on a vertical wall behind a level fill, with the wall friction
// delta acting against the wedge's movement, and Mononobe-Okabe's seismic angle theta:
// active  K = cos²(φ-θ) / (cos θ cos(δ+θ) (1 + √(sin(φ+δ) sin(φ-θ) / cos(δ+θ)))²),
// passive K = cos²(φ-θ) / (cos θ cos(δ'-θ) (1 - √(sin(φ-δ') sin(φ-θ) / cos(δ'-θ)))²), δ' = -δ.
double coulomb(double phiDeg, double deltaDeg, double k, bool passive) {
    const double phi = rad(phiDeg), th = std::atan(k);
    if (!passive) {
        const double d = rad(deltaDeg);
        const double s = 1 + std::sqrt(std::sin(phi + d) * std::sin(phi - th) / std::cos(d + th));
        return std::pow(std::cos(phi - th), 2) / (std::cos(th) * std::cos(d + th) * s * s);
    }
    const double d = -rad(deltaDeg);
    const double s = 1 - std::sqrt(std::sin(phi - d) * std::sin(phi - th) / std::cos(d - th));
    return std::pow(std::cos(phi - th), 2) / (std::cos(th) * std::cos(d - th) * s * s);
}

// Lays out the run folder of an example and runs the engine in-process on it.
void runExample(const std::string& name, test::ScratchFolder& folder, test::EngineRun& run) {
    design::DataSet ds;
    ASSERT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (name + ".QJ3")).ok());
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
        if (e.is_regular_file())
            fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "drawout", folder.path() / "drawout", fs::copy_options::overwrite_existing);
    folder.write("DT_PATH", {(folder.path() / name).string()});
    folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
    ASSERT_EQ(run.run(folder), 0);
}

TEST(BackFillRun, ExampleWithBackFillAndPullOut) {
    test::ScratchFolder folder;
    test::EngineRun run;
    runExample("block_wall_back_fill", folder, run);
    if (HasFatalFailure()) return;
    EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"0"});
    EXPECT_TRUE(run.boxWith("END", "安定計算 正常終了しました。"));

    // Back fill at c (-5.0 m): crest -1.0 m, both tide levels (+1.5, 0.0) above it: h = 4.0 m
    // with gamma' 10; phi 40°, delta 15°, k' 0.2 in the earthquake.
    for (int tide = 0; tide < 2; ++tide)
        for (int j : {0, 2, 3}) {   // wave crest, earthquake towards the harbour and the sea
            const int c = caseIndex(tide, j / 2, j % 2);
            SCOPED_TRACE(testing::Message() << "case " << c);
            ASSERT_TRUE(caseActive(c));
            EXPECT_EQ(backFillCases[static_cast<std::size_t>(c)].caseFlag, 1);
            EXPECT_EQ(backFillResult(c, 0).resultKind, 0);
            EXPECT_EQ(backFillResult(c, 1).resultKind, 0);
            const BackFillResult& r = backFillResult(c, 2);
            ASSERT_EQ(r.resultKind, kBackFillFishingPort);
            const bool passive = j % 2 == 0;
            const double k = j / 2 == 1 ? 0.2 : 0.0;
            const double K = r3(coulomb(40, 15, k, passive));
            EXPECT_DOUBLE_EQ(r.earthPressureCoefficient, K);
            EXPECT_DOUBLE_EQ(r.fillHeight, 4.0);
            EXPECT_DOUBLE_EQ(r.appliedUnitWeight, 10.0);
            EXPECT_DOUBLE_EQ(r.wallFrictionAngle, passive ? -15.0 : 15.0);
            const double P = r3(10.0 * 4.0 * 4.0 * K / 2);
            EXPECT_DOUBLE_EQ(r.fullWedgePressure, P);
            // The share of the wedge in the fill, from the stored tan zeta and d4.
            const double t = r.planeTangent, d4 = r.exitDistance;
            EXPECT_DOUBLE_EQ(d4, r3(12.0 / ((12.0 - 4.0) / 4.0 * t + 1)));
            const double share = std::atan(t) >= std::atan2(4.0, 4.0)
                                     ? P
                                     : r3(P * t * ((d4 + 4.0) * (4.0 - d4 * t) + d4 * d4 * t) / 16.0);
            EXPECT_DOUBLE_EQ(r.earthPressure, share);
            EXPECT_DOUBLE_EQ(r.resistance, r3(std::cos(rad(15)) * share));
            EXPECT_DOUBLE_EQ(r.resistanceLever, r3(4.0 / 3));
            // The factors from the stored sums.
            const CheckPointForces& f = stabilityCase(c).checkPoints[2];
            EXPECT_DOUBLE_EQ(r.sumVertical, f.sumV[0]);
            EXPECT_DOUBLE_EQ(r.sumHorizontal, f.sumH[0]);
            const double fs = passive ? (0.6 * f.sumV[0] + r.resistance) / f.sumH[0]
                                      : f.sumV[0] * 0.6 / (f.sumH[0] + r.resistance);
            EXPECT_DOUBLE_EQ(r.slidingSafetyFactor, roundToUnit(fs, 0.001, 1));
        }
    EXPECT_FALSE(folder.exists("裏込抵抗計算結果00C.CSV"));   // no trial wedge here

    // The rubble fill of block A at c: -5.0 to -2.0 m under water (gamma' 10), cells
    // 2.95 m wide: p grows to -4.95 m, 2.95 x 10 x 0.6 = 17.7, then stays; resultants
    // 17.7 / 2 x 2.95 = 26.1075 and 17.7 x 0.05 = 0.885. Faces 0.4, 3.35, 3.65, 6.6 m from
    // x = 0: about the harbour-side toe x = 7.0 the arms add to 6.6 + 3.65 + 3.35 + 0.4 = 14.0.
    for (int c : {0, 2, 3, 6, 8, 9}) {
        SCOPED_TRACE(testing::Message() << "case " << c);
        EXPECT_EQ(fillPressureCases[static_cast<std::size_t>(c)].caseComputed, 1);
        EXPECT_EQ(fillPressurePoint(c, 0).pointComputed, 0);
        const FillPressurePoint& p = fillPressurePoint(c, 2);
        ASSERT_EQ(p.pointComputed, 1);
        ASSERT_EQ(p.profile.pointCount, 3);
        EXPECT_DOUBLE_EQ(p.profile.pointPressure[1], 17.7);
        EXPECT_DOUBLE_EQ(p.profile.pointPressure[2], 17.7);
        EXPECT_NEAR(p.profile.totalResultant, 26.9925, 1e-9);
        EXPECT_NEAR(p.frictionBlocks[0].fillThrust, 26.9925, 0.0005 + 1e-9);
        const double force = r3(p.frictionBlocks[0].fillThrust * 0.7);
        EXPECT_DOUBLE_EQ(p.frictionBlocks[0].frictionForce, force);
        EXPECT_DOUBLE_EQ(p.sumFrictionMoment, r3(force * 14.0));   // about either toe (0.0 or 7.0)
        if (p.horizontalMoment[0] > 0.0001) {
            EXPECT_DOUBLE_EQ(p.pullOutSafetyFactor,
                             roundToUnit((p.netVerticalMoment[0] + p.sumFrictionMoment) / p.horizontalMoment[0],
                                         0.001, 1));
        }
    }
}

std::string f(const char* format, double v) {
    char buf[128];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// The back-fill page of the example: per active case the fishing-port body of check point
// c with the record's values in the lines' formats, the worked seismic angle from the
// printed tangent, the safety factors from the printed operands, and the figure line.
TEST(BackFillRun, BackFillPageOfTheExample) {
    test::ScratchFolder folder;
    test::EngineRun run;
    runExample("block_wall_back_fill", folder, run);
    if (HasFatalFailure()) return;
    const std::string name = pageFileName(kPageBackFill, "URAGOME");
    ASSERT_TRUE(folder.exists(name));
    const std::vector<std::string> page = folder.read(name);
    ASSERT_GT(page.size(), 10u);
    EXPECT_EQ(page[0], "裏込抵抗の検討");
    EXPECT_EQ(page[2], "$M0 壁体の安定検討(暫定裏込時)");
    EXPECT_EQ(page.back(), "$E");
    int bodies = 0;
    for (int c = 0; c < kCaseCount; ++c) {
        if (!caseActive(c)) continue;
        SCOPED_TRACE(testing::Message() << "case " << c);
        const BackFillResult& r = backFillResult(c, 2);
        ASSERT_EQ(r.resultKind, kBackFillFishingPort);
        const int direction = c % 2;
        // The body ends with the figure line of the case; find it and walk back to its label.
        const std::string figure = "$0                  ZAN" + f("%02.0f", c) + "2.PZK";
        const auto end = std::find(page.begin(), page.end(), figure);
        ASSERT_NE(end, page.end());
        const double level = direction == 1 ? checkPoints[2].negativePressureLevel : checkPoints[2].checkLevel;
        const std::string label = "00   c点 < " + f("%+7.3f", level) + "m 面 >";
        auto begin = end;
        while (begin != page.begin() && *begin != label) --begin;
        ASSERT_EQ(*begin, label);
        const std::vector<std::string> body(begin + 1, end);
        ++bodies;
        auto has = [&](const std::string& line) {
            EXPECT_NE(std::find(body.begin(), body.end(), line), body.end()) << line;
        };
        const double thetaDeg = r.seismicAngle * 180 / kPi;
        if (c % 6 / 2 == 1) {
            // θ' = atan k' in degrees, from the tangent as printed (3 decimals).
            ASSERT_GT(r.seismicAngle, 0.00001);
            const double printedTangent = std::stod(f("%5.3f", std::tan(r.seismicAngle)));
            EXPECT_DOUBLE_EQ(printedTangent, 0.2);
            has("00    θ' = tan$U-1$Zk' = tan$U-1$Z(0.200) = " + f("%6.3f", std::atan(printedTangent) * 180 / kPi) +
                " (度)");
        } else {
            EXPECT_EQ(r.seismicAngle, 0.0);
        }
        const bool full = r.wedgeCase == 1;
        has(std::string("$2  VEX_ZN0") + (direction == 0 ? (full ? "7" : "6") : (full ? "9" : "8")) + ".PFM    VEX_ZN06.PZK");
        has("00  " + f("%5.2f", r.frictionAngle));
        has("01  " + f("%5.2f", r.wallFrictionAngle));
        has("02  " + f("%6.3f", thetaDeg));
        has("07  " + f("%5.3f", r.planeTangent));
        has("08  " + f("%6.3f", r.exitDistance));
        has("09  " + f("%7.3f", r.earthPressureCoefficient));
        has(direction == 0 ? "17  (" + f("%5.1f", r.wallFrictionAngle) + ")" : "17   " + f("%5.2f", r.wallFrictionAngle) + " ");
        has(std::string("$0  VEX_ZN4") + (direction == 0 ? (full ? "2" : "1") : (full ? "4" : "3")) + ".PFM");
        has("10  " + f("%6.3f", r.appliedUnitWeight));
        has("11  " + f("%8.3f", r.fullWedgePressure));
        has("12  " + f("%8.3f", r.earthPressure));
        has("13  " + f("%8.3f", r.resistance));
        has("14  " + f("%6.3f", r.resistanceLever));
        has("15  " + f("%8.3f", r.resistanceMoment));
        if (r.slidingVerdictBF == 2 || r.overturningVerdictBF == 2) {
            has("01     水平力が作用しないので検討を省略する");
            continue;
        }
        has(direction == 0 ? "$0  VEX_ZN02.PFM" : "$0  VEX_ZN03.PFM");
        has("00  " + f("%10.3f", r.sumVertical));
        has("01  " + f("%10.3f", r.sumHorizontal));
        has("03  " + f("%7.3f", r.slidingSafetyFactor));
        has("09  " + f("%7.3f", r.overturningSafetyFactor));
        // Fs from the printed ΣV, ΣH, μ and R: the passive resistance adds to the
        // resistance, the active pressure to the horizontal force.
        const double fs = direction == 0 ? (r.frictionCoefficient * r.sumVertical + r.resistance) / r.sumHorizontal
                                         : r.frictionCoefficient * r.sumVertical / (r.sumHorizontal + r.resistance);
        EXPECT_EQ(f("%7.3f", std::floor(fs * 1000 + 1e-9) / 1000), f("%7.3f", r.slidingSafetyFactor));
        has(r.slidingVerdictBF == 0 ? "05  OK " : "05  OUT");
    }
    EXPECT_GE(bodies, 6);

    // The figure list: one figure per body, at the scale of the widest back fill (12.0 m)
    // and the section's height range; the force text of the case's side.
    const std::string listName = pageFileName(kPageBackFill, "URAGOME", ".PZA");
    ASSERT_TRUE(folder.exists(listName));
    const std::vector<std::string> list = folder.read(listName);
    const double zLow = std::min(SectionExtent.minY, 999.0), zHigh = SectionExtent.maxY;
    const double scale = std::min(2500 / 12.0, 1500 / (zHigh - zLow));
    const int height = (static_cast<int>((zHigh - zLow) * scale) + 200 + 300) / 100;
    int figures = 0;
    for (int c = 0; c < kCaseCount; ++c) {
        if (!caseActive(c)) continue;
        SCOPED_TRACE(testing::Message() << "figure of case " << c);
        const auto at = std::find(list.begin(), list.end(), "ZAN" + f("%02.0f", c) + "2.PZK");
        ASSERT_NE(at, list.end());
        ++figures;
        EXPECT_EQ(*(at + 1), "46  " + std::to_string(height));
        const auto end = std::find(at, list.end(), "$E");
        const BackFillResult& r = backFillResult(c, 2);
        const std::string side = c % 2 == 0 ? "Pp" : "Pa";
        const std::string force = r.wedgeCase == 1 ? side + " = " + f("%1.3f", r.earthPressure)
                                                   : side + "'= " + f("%1.3f", r.earthPressure) + "(" +
                                                         f("%1.3f", r.fullWedgePressure) + ")";
        EXPECT_NE(std::find(at, end, force), end) << force;
        EXPECT_NE(std::find(at, end, "y = " + f("%1.3f", r.resistanceLever)), end);
    }
    EXPECT_EQ(figures, bodies);
}

// The pull-out check file and page of the example: per computed case the block of check
// point c, its friction line from the record, and the safety factor from the printed
// moments.
TEST(BackFillRun, PullOutFileAndPageOfTheExample) {
    test::ScratchFolder folder;
    test::EngineRun run;
    runExample("block_wall_back_fill", folder, run);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(folder.exists("中詰め抜け出し.TXT"));
    const std::vector<std::string> file = folder.read("中詰め抜け出し.TXT");
    const std::string page = pageFileName(kPageFillPullOut, "SNAKA");
    ASSERT_TRUE(folder.exists(page));
    const std::vector<std::string> lines = folder.read(page);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], "中詰め抜け出しの検討");
    EXPECT_EQ(lines[2], "$M0 中詰め抜け出しの検討");
    int blocks = 0, figures = 0;
    for (const std::string& l : file)
        if (l == std::string(90, '=')) ++blocks;
    for (int c = 0; c < kCaseCount; ++c) {
        if (fillPressureCases[static_cast<std::size_t>(c)].caseComputed != 1) continue;
        const FillPressurePoint& p = fillPressurePoint(c, 2);
        ASSERT_EQ(p.pointComputed, 1);
        --blocks;
        SCOPED_TRACE(testing::Message() << "case " << c);
        const FillFrictionBlock& b = p.frictionBlocks[0];
        char buf[200];
        std::snprintf(buf, sizeof buf, "  F = %s × %s = %s (kN/m)", f("%1.3f", b.fillThrust).c_str(),
                      f("%1.2f", p.wallFrictionCoefficient).c_str(), f("%1.3f", b.frictionForce).c_str());
        EXPECT_NE(std::find(file.begin(), file.end(), std::string(buf)), file.end()) << buf;
        if (!caseActive(c)) continue;
        ++figures;
        std::snprintf(buf, sizeof buf, "01     F = P・f = %s × %s = %s (kN/m)", f("%1.3f", b.fillThrust).c_str(),
                      f("%1.2f", p.wallFrictionCoefficient).c_str(), f("%1.3f", b.frictionForce).c_str());
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(buf)), lines.end()) << buf;
        EXPECT_NE(std::find(lines.begin(), lines.end(), "$0                  SNAKA" + f("%02.0f", c) + "2.PZK"),
                  lines.end());
        if (p.pullOutVerdict != 2) {
            // F from the printed Wt, sum Mf and Ph, rounded down.
            const double wt = std::stod(f("%9.3f", p.netVerticalMoment[0]));
            const double mf = std::stod(f("%9.3f", p.sumFrictionMoment));
            const double ph = std::stod(f("%9.3f", p.horizontalMoment[0]));
            EXPECT_EQ(f("%1.3f", std::floor((wt + mf) / ph * 1000 + 1e-9) / 1000), f("%1.3f", p.pullOutSafetyFactor));
        }
    }
    EXPECT_EQ(blocks, 0);
    EXPECT_GE(figures, 6);

    // The figure list: one figure per computed check point, at the height of the column's
    // outline and the water level; every figure the page names is in it.
    const std::string listName = pageFileName(kPageFillPullOut, "SNAKA", ".PZA");
    ASSERT_TRUE(folder.exists(listName));
    const std::vector<std::string> list = folder.read(listName);
    int computed = 0;
    for (int c = 0; c < kCaseCount; ++c) {
        if (fillPressureCases[static_cast<std::size_t>(c)].caseComputed != 1) continue;
        ++computed;
        SCOPED_TRACE(testing::Message() << "figure of case " << c);
        const FillPressurePoint& p = fillPressurePoint(c, 2);
        double xMin = 999, xMax = -999, yMin = 999, yMax = -999;
        for (int i = 0; i < p.columnBlockCount; ++i) {
            const BlockRecord& b = block(p.columnBlocks[i]);
            for (int v = 0; v < b.outerOutlineCount; ++v) {
                xMin = std::min(xMin, b.outlineX[v]);
                xMax = std::max(xMax, b.outlineX[v]);
                yMin = std::min(yMin, b.outlineY[v]);
                yMax = std::max(yMax, b.outlineY[v]);
            }
        }
        yMin = std::min(yMin, p.pointTideLevel);
        yMax = std::max(yMax, p.pointTideLevel);
        const double s = std::min(1300 / (xMax - xMin), 1300 / (yMax - yMin));
        const auto at = std::find(list.begin(), list.end(), "SNAKA" + f("%02.0f", c) + "2.PZK");
        ASSERT_NE(at, list.end());
        EXPECT_EQ(*(at + 1), "46  " + std::to_string((static_cast<int>((yMax - yMin) * s) + 500) / 100));
        const auto end = std::find(at, list.end(), "$E");
        ASSERT_NE(end, list.end());
        // The pressure of the profile's lowest point is written beside the diagram.
        const int n = p.profile.pointCount;
        ASSERT_GT(n, 0);
        EXPECT_NE(std::find(at, end, f("%7.3f", p.profile.pointPressure[n - 1])), end);
    }
    EXPECT_EQ(std::count(list.begin(), list.end(), "$E"), computed);
    for (const std::string& l : lines) {
        const std::string mark = "$0                  SNAKA";
        if (l.rfind(mark, 0) != 0) continue;
        EXPECT_NE(std::find(list.begin(), list.end(), l.substr(20)), list.end()) << l;
    }
}

// A run without back fill or pull-out check writes none of their pages or files.
TEST(BackFillRun, NoBackFillNoPage) {
    test::ScratchFolder folder;
    test::EngineRun run;
    runExample("block_wall", folder, run);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(folder.exists(pageFileName(kPageBackFill, "URAGOME")));
    EXPECT_FALSE(folder.exists(pageFileName(kPageBackFill, "URAGOME", ".PZA")));
    EXPECT_FALSE(folder.exists(pageFileName(kPageFillPullOut, "SNAKA")));
    EXPECT_FALSE(folder.exists(pageFileName(kPageFillPullOut, "SNAKA", ".PZA")));
    EXPECT_FALSE(folder.exists("中詰め抜け出し.TXT"));
}

}  // namespace
}  // namespace engine
