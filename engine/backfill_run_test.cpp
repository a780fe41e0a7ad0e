// A whole run of the engine on the example with a provisional back fill and the pull-out
// check (examples/block_wall_back_fill.QJ3): the run ends normally, the fishing-port back
// fill at check point c has its earth pressure in every active case (passive under the wave
// crest and the earthquake towards the harbour, active otherwise) as the Coulomb and
// Mononobe-Okabe closed forms give it, and the rubble fill of the cellular block has the
// pressure profile and friction worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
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

TEST(BackFillRun, ExampleWithBackFillAndPullOut) {
    design::DataSet ds;
    ASSERT_TRUE(
        design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / "block_wall_back_fill.QJ3").ok());
    test::ScratchFolder folder;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
        if (e.is_regular_file())
            fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "drawout", folder.path() / "drawout", fs::copy_options::overwrite_existing);
    folder.write("DT_PATH", {(folder.path() / "block_wall_back_fill").string()});
    folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
    test::EngineRun run;
    ASSERT_EQ(run.run(folder), 0);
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

}  // namespace
}  // namespace engine
