// The dynamic water pressure step on small hand-made conditions: per-face forces against
// Westergaard's closed form, the statuses by loaded direction, the variants, and the
// deduction above a submerged crest and the band reduction against the integral of the
// intensity over the kept range.
#include "engine/water/dynamic_pressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/run_setup.h"
#include "platform/notifier.h"

namespace engine {
namespace {

class DynamicPressureTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() / ("kz_dynamic_" + std::to_string(rd()) + "_" + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        installEngineServices(folder_, notifier_, progress_, clock_);
        resetConditions();
    }
    static void resetConditions() {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
        RoundingWideningSwitch = 0;
        condition.seawaterUnitWeight = 10.1;
        condition.designSeismicCoefficient = 0.12;
        for (double& f : condition.h19Factors[kDynamicPressureFactorRow]) f = 1.0;
        for (int t = 0; t < kTideCount; ++t) {
            condition.tideInUse[t] = 2;
            for (int& on : condition.activeCases[t]) on = 2;
        }
        condition.dynamicPressureBaseMode = 1;   // ground at the wall bottom
        WallBottomLevel = -20.0;
        WorkingPressureTopLevel = 5.0;
        TideLabel[0] = "H.W.L.";
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    static void tide(int t, double level, bool out, bool in) {
        condition.tideInUse[t] = 1;
        condition.tideLevels[t] = level;
        condition.activeCases[t][2] = out ? 1 : 2;
        condition.activeCases[t][3] = in ? 1 : 2;
    }
    // A check point turning about (x, level) and (negX, negLevel), toes at the given levels.
    static void point(int i, double level, double negLevel, double frontToe, double backToe) {
        checkPointCount = std::max(checkPointCount, i + 1);
        CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(i)];
        cp.checkX = 17.0;
        cp.checkLevel = level;
        cp.negativePressureX = 1.0;
        cp.negativePressureLevel = negLevel;
        cp.frontToeX = 0.0;
        cp.frontToeY = frontToe;
        cp.backToeX = 18.0;
        cp.backToeY = backToe;
    }
    static void run() {
        deriveActiveCases();
        EXPECT_EQ(computeDynamicWaterPressure(), 0);
    }

    std::filesystem::path folder_;
    platform::RecordingNotifier notifier_;
    platform::NullProgress progress_;
    platform::FixedClock clock_{platform::makeTime(2024, 4, 1, 9, 0, 0)};
};

// Faces loaded down to the ground: per-face P = 7/12 k w0 H^2 acting 0.6 H below the water
// level (0.4 H above the bed), the moment P x (action level - rotation level).
TEST_F(DynamicPressureTest, FullFacesMatchTheClosedForm) {
    struct Case {
        const char* what;
        double k, w0, level;
        int groundMode;
        double ground[2];        // entered or expected ground levels
        double toe;              // both toes
        double force[2];         // by hand, rounded to 0.001
        double actionLevel[2];   // bed + 0.4 H
    };
    const Case cases[] = {
        // H 20: 7/12 x 0.12 x 10.1 x 400 = 282.8; 0.6 H = 12 below +1.8
        {"wall bottom, H 20", 0.12, 10.1, 1.8, 1, {-18.2, -18.2}, -18.2, {282.8, 282.8}, {-10.2, -10.2}},
        // H 8.5: 7/12 x 0.1 x 10.1 x 72.25 = 42.5672917 -> 42.567; toes below the ground
        {"ground at h, H 8.5", 0.10, 10.1, 0.0, 0, {-8.5, -8.5}, -9.0, {42.567, 42.567}, {-5.1, -5.1}},
        // H 12: 7/12 x 0.15 x 10.3 x 144 = 129.78; H 6: 0.0875 x 10.3 x 36 = 32.445
        {"entered levels, H 12 and 6", 0.15, 10.3, 2.0, 2, {-10.0, -4.0}, -12.0, {129.78, 32.445}, {-5.2, -1.6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetConditions();
        condition.designSeismicCoefficient = c.k;
        condition.seawaterUnitWeight = c.w0;
        condition.dynamicPressureBaseMode = c.groundMode;
        condition.dynamicPressureBaseFront = c.ground[0];
        condition.dynamicPressureBaseBack = c.ground[1];
        WallBottomLevel = c.ground[0];
        waveConditions.perTide[0].groundLevelAtH = c.ground[0];
        tide(0, c.level, true, false);
        point(0, -3.0, -3.0, c.toe, c.toe);
        run();
        ASSERT_EQ(dynamicPressureTable[0].status[0], kDynamicOutsideOnly);
        const DynamicPressureResult& r = dynamicPressureTable[0].records[0][0];
        EXPECT_EQ(r.depthKind, c.ground[0] == c.ground[1] ? 1 : 2);
        ASSERT_EQ(r.points.size(), 1u);
        const DynamicPressurePoint& p = r.points[0];
        for (int k = 0; k < kFaces; ++k) {
            EXPECT_EQ(r.groundLevel[k], c.ground[k]);
            EXPECT_NEAR(p.loadedDepth[k], c.level - c.ground[k], 1e-12);
            EXPECT_NEAR(p.force[k], c.force[k], 1e-9);
            EXPECT_NEAR(p.actionLevel[k], c.actionLevel[k], 1e-9);
            EXPECT_NEAR(p.moment[k], std::round(c.force[k] * (c.actionLevel[k] + 3.0) * 1000) / 1000, 1e-9);
        }
        EXPECT_NEAR(p.totalForce, c.force[0] + c.force[1], 1e-9);
    }
}

TEST_F(DynamicPressureTest, StatusFollowsTheLoadedDirectionsAndRotationLevels) {
    // Tide 0: both directions, equal rotation levels -> one record for both.
    tide(0, 1.8, true, true);
    point(0, -5.0, -5.0, -5.0, -5.0);
    run();
    for (int v = 0; v < kSeismicVariants; ++v) {
        EXPECT_EQ(dynamicPressureTable[0].status[v], kDynamicOneForBoth);
        EXPECT_EQ(dynamicPressureFor(0, v, 1), &dynamicPressureTable[0].records[v][0]);
        EXPECT_TRUE(dynamicPressureTable[0].records[v][1].points.empty());
    }
    // One check point with different levels makes both directions separate.
    point(1, -10.0, -10.5, -10.0, -10.0);
    run();
    const auto& set = dynamicPressureTable[0];
    EXPECT_EQ(set.status[0], kDynamicBothSeparate);
    EXPECT_EQ(dynamicPressureFor(0, 0, 0), &set.records[0][0]);
    EXPECT_EQ(dynamicPressureFor(0, 0, 1), &set.records[0][1]);
    // Direction 1 turns about the negative check point: lever = action level - (-10.5).
    const DynamicPressurePoint& p = set.records[0][1].points[1];
    EXPECT_NEAR(p.lever[0], p.actionLevel[0] + 10.5, 1e-12);
    EXPECT_NEAR(set.records[0][0].points[1].lever[0], p.actionLevel[0] + 10.0, 1e-12);

    // Only one direction at a time.
    tide(0, 1.8, true, false);
    run();
    EXPECT_EQ(dynamicPressureTable[0].status[2], kDynamicOutsideOnly);
    EXPECT_EQ(dynamicPressureFor(0, 2, 1), &dynamicPressureTable[0].records[2][0]);
    tide(0, 1.8, false, true);
    run();
    EXPECT_EQ(dynamicPressureTable[0].status[2], kDynamicInsideOnly);
    EXPECT_EQ(dynamicPressureFor(0, 2, 0), &dynamicPressureTable[0].records[2][1]);
    EXPECT_TRUE(dynamicPressureTable[0].records[2][0].points.empty());
}

TEST_F(DynamicPressureTest, TideLevelsWithoutEarthquakeOrAtTheWallBottom) {
    tide(0, 1.8, true, true);
    tide(1, -19.99995, true, false);    // within 0.0001 of the wall bottom
    tide(2, -21.0, false, true);        // below it
    tide(3, 0.0, false, false);         // no earthquake case
    condition.activeCases[3][0] = 1;    // a wave case only
    point(0, -5.0, -5.0, -5.0, -5.0);
    run();
    EXPECT_EQ(dynamicPressureTable[0].tideStatus, kDynamicTideComputed);
    EXPECT_EQ(dynamicPressureTable[1].tideStatus, kDynamicTideBelowWall);
    EXPECT_EQ(dynamicPressureTable[2].tideStatus, kDynamicTideBelowWall);
    EXPECT_EQ(dynamicPressureTable[3].tideStatus, kDynamicTideNotChecked);
    for (int t = 1; t < kTideCount; ++t)
        for (int v = 0; v < kSeismicVariants; ++v) {
            EXPECT_EQ(dynamicPressureTable[t].status[v], kDynamicNone);
            EXPECT_EQ(dynamicPressureFor(t, v, 0), nullptr);
        }
}

TEST_F(DynamicPressureTest, VariantsTakeTheirFactorsOfTheEarthquakeColumns) {
    auto& row = condition.h19Factors[kDynamicPressureFactorRow];
    row[0] = 1.0;
    row[1] = 9.0;   // wave columns are not used
    row[5] = 1.1;
    row[6] = 1.0;
    row[7] = 0.95;
    row[8] = 1.234;
    WallBottomLevel = -18.2;
    tide(0, 1.8, true, false);
    point(0, -18.2, -18.2, -18.2, -18.2);   // H 20, y 20
    run();
    // kh 0.12: 0.12, 0.132, 0.12, 0.114, 0.14808 -> 0.148
    const double khd[] = {0.12, 0.132, 0.12, 0.114, 0.148};
    const int differs[] = {0, 1, 0, 1, 1};
    for (int v = 0; v < kSeismicVariants; ++v) {
        SCOPED_TRACE(v);
        const auto& c = dynamicPressureTable[0].coefficient[v];
        EXPECT_EQ(c.kh, 0.12);
        EXPECT_NEAR(c.khd, khd[v], 1e-12);
        EXPECT_EQ(c.differsFromCharacteristic, differs[v]);
        const DynamicPressureResult& r = dynamicPressureTable[0].records[v][0];
        EXPECT_NEAR(r.khd, khd[v], 1e-12);
        // 7/12 khd 10.1 x 400 = 2356.666... x khd
        EXPECT_NEAR(r.points[0].force[0], std::round(7.0 / 12.0 * khd[v] * 10.1 * 400.0 * 1000) / 1000, 1e-9);
    }
    // The reset clears the records and statuses and keeps the coefficients.
    resetDynamicWaterPressure();
    EXPECT_EQ(dynamicPressureTable[0].tideStatus, 0);
    EXPECT_EQ(dynamicPressureTable[0].status[4], 0);
    EXPECT_TRUE(dynamicPressureTable[0].records[4][0].points.empty());
    EXPECT_NEAR(dynamicPressureTable[0].coefficient[4].khd, 0.148, 1e-12);
}

// Integral over depths [a, b] of the intensity 7/8 k w0 sqrt(H z) times g(z), by Simpson's
// rule on z = s^2.
template <class G>
double integrate(double k, double w0, double H, double a, double b, G g) {
    const int n = 2000;
    const double sa = std::sqrt(a), ds = (std::sqrt(b) - sa) / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double s = sa + i * ds, z = s * s;
        sum += 0.875 * k * w0 * std::sqrt(H * z) * g(z) * 2 * s * (i == 0 || i == n ? 1 : (i % 2 == 1 ? 4 : 2));
    }
    return sum * ds / 3;
}

// Rounding bound of one stored moment rnd(rnd(P) x (L - rnd(h) - yr)): 0.0005 on P and on h.
double momentBound(double force, double lever) { return 0.0005 * (std::fabs(force) + std::fabs(lever)) + 0.0005; }

TEST_F(DynamicPressureTest, DeductionAboveASubmergedCrestLeavesTheIntegralBelowIt) {
    // L +2.0, crest +1.0 (y0 1), ground -10 (H 12); check points with toes at -6 and -12.
    condition.designSeismicCoefficient = 0.12;
    WorkingPressureTopLevel = 1.0;
    condition.dynamicPressureBaseMode = 2;
    condition.dynamicPressureBaseFront = -10.0;
    condition.dynamicPressureBaseBack = -10.0;
    tide(0, 2.0, true, true);
    point(0, -6.0, -6.0, -6.0, -6.0);
    point(1, -12.0, -12.0, -12.0, -12.0);
    run();
    const DynamicPressureResult& r = dynamicPressureTable[0].records[0][0];
    EXPECT_EQ(r.crestSubmerged, 1);
    for (int k = 0; k < kFaces; ++k) {
        EXPECT_NEAR(r.deductionDepth[k], 1.0, 1e-12);
        // 7/8 x 0.12 x 10.1 x sqrt(12) = 3.6736797 -> 3.674; 7/12 x 1.212 x sqrt(12) = 2.4491198 -> 2.449
        EXPECT_NEAR(r.deductionPressure[k], 3.674, 1e-9);
        EXPECT_NEAR(r.deductionForce[k], 2.449, 1e-9);
        EXPECT_NEAR(r.deductionArm[k], 0.6, 1e-12);
        EXPECT_NEAR(r.deductionActionLevel[k], 1.4, 1e-12);
    }
    const double L = 2.0, H = 12.0, y0 = 1.0;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const double yr = checkPoints[static_cast<std::size_t>(i)].checkLevel;
        const double y = std::min(L - yr, H);
        const double face = integrate(0.12, 10.1, H, y0, y, [](double) { return 1.0; });
        const double faceMoment = integrate(0.12, 10.1, H, y0, y, [&](double z) { return L - z - yr; });
        const DynamicPressurePoint& p = r.points[static_cast<std::size_t>(i)];
        EXPECT_NEAR(p.force[0] - r.deductionForce[0], face, 0.001);
        EXPECT_NEAR(p.totalForce, 2 * face, 0.002);
        const double bound = 2 * (momentBound(p.force[0], p.lever[0]) + momentBound(r.deductionForce[0], p.deductionLever[0]));
        EXPECT_NEAR(p.totalMoment, 2 * faceMoment, bound);
        EXPECT_NEAR(p.deductionMoment[0], std::round(2.449 * (1.4 - yr) * 1000) / 1000, 1e-9);
    }
}

TEST_F(DynamicPressureTest, BandReductionAgreesWithTheIntegralOfTheReducedIntensity) {
    // L +2.0, ground -10 (H 12), toes at -8 (y 10); intensity halved between 0.0 and -4.0.
    condition.pressureReductionMode = 1;
    condition.pressureReductionRate = 0.5;
    condition.pressureReductionTop = 0.0;
    condition.pressureReductionBottom = -4.0;
    condition.dynamicPressureBaseMode = 2;
    condition.dynamicPressureBaseFront = -10.0;
    condition.dynamicPressureBaseBack = -10.0;
    tide(0, 2.0, true, false);
    point(0, -8.0, -8.0, -8.0, -8.0);
    run();
    const auto one = [](double) { return 1.0; };
    const auto depth = [](double z) { return z; };
    const double k = 0.12, w0 = 10.1, H = 12.0;
    const double force = integrate(k, w0, H, 0, 2, one) + 0.5 * integrate(k, w0, H, 2, 6, one) + integrate(k, w0, H, 6, 10, one);
    const double moment = integrate(k, w0, H, 0, 2, depth) + 0.5 * integrate(k, w0, H, 2, 6, depth) + integrate(k, w0, H, 6, 10, depth);
    const DynamicPressurePoint& p = dynamicPressureTable[0].records[0][0].points[0];
    for (int k2 = 0; k2 < kFaces; ++k2) {
        EXPECT_NEAR(p.force[k2], force, 0.0005 + 1e-7);
        EXPECT_NEAR(p.arm[k2], moment / force, 0.0005 + 1e-7);
        // The intensity at the lower end is not reduced: 7/8 x 1.212 x sqrt(120) = 11.6170... -> 11.617
        EXPECT_NEAR(p.pressure[k2], 11.617, 1e-9);
    }
}

TEST_F(DynamicPressureTest, FacesWithoutWaterCarryNothing) {
    // Toes above the water level at check point 0; inside ground above the water at both.
    condition.dynamicPressureBaseMode = 2;
    condition.dynamicPressureBaseFront = -10.0;
    condition.dynamicPressureBaseBack = 2.5;
    tide(0, 2.0, true, false);
    point(0, 3.0, 3.0, 3.0, 3.0);
    point(1, -10.0, -10.0, -10.0, -10.0);
    run();
    const DynamicPressureResult& r = dynamicPressureTable[0].records[0][0];
    EXPECT_EQ(r.depthKind, 2);
    EXPECT_EQ(r.depthPositive[0], 1);
    EXPECT_EQ(r.depthPositive[1], 0);
    EXPECT_EQ(r.points[0].force[0], 0.0);
    EXPECT_EQ(r.points[0].moment[0], 0.0);
    EXPECT_EQ(r.points[0].force[1], 0.0);
    EXPECT_EQ(r.points[1].force[1], 0.0);
    EXPECT_EQ(r.points[1].moment[1], 0.0);
    // Face 0 of check point 1 down to the ground: 7/12 x 1.212 x 144 = 101.808
    EXPECT_NEAR(r.points[1].force[0], 101.808, 1e-9);
    EXPECT_NEAR(r.points[1].totalForce, 101.808, 1e-9);
}

TEST_F(DynamicPressureTest, EnteredLevelsWithinTheToleranceAreOneDepth) {
    condition.dynamicPressureBaseMode = 2;
    condition.dynamicPressureBaseFront = -10.0;
    condition.dynamicPressureBaseBack = -10.00005;
    tide(0, 2.0, true, false);
    point(0, -10.0, -10.0, -10.0, -10.0);
    run();
    const DynamicPressureResult& r = dynamicPressureTable[0].records[0][0];
    EXPECT_EQ(r.depthKind, 1);
    EXPECT_EQ(r.groundLevel[1], -10.0);
    EXPECT_EQ(r.points[0].force[0], r.points[0].force[1]);
}

TEST_F(DynamicPressureTest, SubmergedCrestWithANegativeDepthStopsTheRun) {
    condition.dynamicPressureBaseMode = 2;
    condition.dynamicPressureBaseFront = -10.0;
    condition.dynamicPressureBaseBack = 2.5;   // H = -0.5 on the harbour side
    WorkingPressureTopLevel = 1.0;             // crest below the water level +2.0
    tide(0, 2.0, true, false);
    point(0, -10.0, -10.0, -10.0, -10.0);
    deriveActiveCases();
    try {
        computeDynamicWaterPressure();
        ADD_FAILURE() << "the run went on";
    } catch (const EngineExit& e) {
        EXPECT_EQ(e.status, -1);
    }
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].caption, "error");
    EXPECT_NE(notifier_.shown[0].text.find("港内側の水深Hが負"), std::string::npos) << notifier_.shown[0].text;
    EXPECT_NE(notifier_.shown[0].text.find("H.W.L."), std::string::npos);
    EXPECT_NE(notifier_.shown[0].text.find("-0.500m"), std::string::npos);

    // The same faces under a crest above the water level: no deduction, the dry face carries nothing.
    notifier_.shown.clear();
    WorkingPressureTopLevel = 5.0;
    run();
    EXPECT_TRUE(notifier_.shown.empty());
    EXPECT_EQ(dynamicPressureTable[0].records[0][0].points[0].force[1], 0.0);
}

// MARUME.DAT widening the unit: every rounded value comes out at 0.01.
TEST_F(DynamicPressureTest, WidenedRoundingUnit) {
    RoundingWideningSwitch = 1;
    condition.designSeismicCoefficient = 0.1;
    condition.h19Factors[kDynamicPressureFactorRow][5] = 1.234;   // khd 0.1234 -> 0.12
    condition.dynamicPressureBaseMode = 2;
    condition.dynamicPressureBaseFront = -8.5;
    condition.dynamicPressureBaseBack = -8.5;
    tide(0, 0.0, true, false);
    point(0, -8.5, -8.5, -9.0, -9.0);
    run();
    EXPECT_NEAR(dynamicPressureTable[0].coefficient[1].khd, 0.12, 1e-12);
    const DynamicPressurePoint& p = dynamicPressureTable[0].records[0][0].points[0];
    // 42.5672917 -> 42.57; p = 7/8 x 0.1 x 10.1 x 8.5 = 7.511875 -> 7.51; h = 5.1
    EXPECT_NEAR(p.force[0], 42.57, 1e-9);
    EXPECT_NEAR(p.pressure[0], 7.51, 1e-9);
    // moment 42.57 x (-5.1 + 8.5) = 144.738 -> 144.74
    EXPECT_NEAR(p.moment[0], 144.74, 1e-9);
}

}  // namespace
}  // namespace engine
