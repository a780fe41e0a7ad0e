// The wave-pressure step on the port standard: a table of Goda cases worked out here from
// the published formula (ρ0g = 10.1043 kN/m3), the closure of forces, moments and uplift
// at every check point, and the step's hand-over values.
#include "engine/water/wave_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/body/buoyancy.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/steps.h"

namespace engine {
namespace {

constexpr double kPiRef = 3.141592653589793;
constexpr double kW = 10.1043;   // ρ0g (kN/m3)
constexpr double kBase = 16.0;   // wall width (m): front toe x = 0, rear toe x = 16

// Rounding to a unit, halves away from zero.
double rd(double x, double unit) { return std::copysign(std::floor(std::fabs(x) / unit + 0.5) * unit, x); }

struct GodaCase {
    const char* name;
    double tide, crest;                     // T0, C
    double groundH, groundHb, levelHPrime, levelD;
    double waveLength;                      // L (entered)
    double h13, hmax;
    int breakingEffect;                     // 1: H_D = 1.8 H1/3, else Hmax
    double beta;                            // degrees
    int lambdaSwitch;
    double lambdas[3];
    int impulsive;
    double bermWidth, impulsiveDLevel;
    int godaDepthSwitch;
};

const GodaCase kCases[] = {
    {"standing, λ given, crest above η*, h' = h", 1.8, 25.0, -20.0, -20.6, -20.0, -20.0, 150.0, 6.0, 10.8, 1, 0,
     0, {1, 1, 1}, 0, 0, 0, 0},
    {"breaking, λ rule 1, crest below η*, h' < h, β 15", 1.8, 6.0, -20.0, -20.6, -16.0, -14.5, 120.0, 3.0, 6.0, 0,
     15, 1, {0, 0, 0}, 0, 0, 0, 0},
    {"λ rule 2, impulsive above α2, crest below η*", 0.0, 5.0, -12.0, -12.5, -8.0, -6.0, 90.0, 3.0, 5.4, 0, 0, 1,
     {0, 0, 0}, 1, 10.0, -5.0, 0},
    {"λ rule 3, impulsive H/d capped, crest above η*", 0.0, 20.0, -10.0, -10.5, -7.0, -6.0, 70.0, 4.0, 7.0, 0, 0, 1,
     {0, 0, 0}, 1, 15.0, -2.0, 0},
    {"standing, crest below the tide level", 2.0, 1.0, -15.0, -15.5, -12.0, -11.0, 110.0, 4.0, 7.2, 1, 0, 0,
     {1, 1, 1}, 0, 0, 0, 0},
    {"d negative: α2 = 0; mound above water: αI0 = 2", 0.0, 12.0, -8.0, -8.3, -6.0, 0.5, 60.0, 2.0, 4.0, 0, 0, 0,
     {1, 1, 1}, 1, 8.0, 0.5, 0},
    {"d negative with the depth switch: α2 from negative d", 0.0, 12.0, -8.0, -8.3, -6.0, 0.5, 60.0, 2.0, 4.0, 0, 0,
     0, {1, 1, 1}, 0, 0, 0, 1},
    {"β 30, λ 0.8/0/0.8, impulsive below α2", 1.0, 15.0, -18.0, -18.9, -14.0, -13.0, 130.0, 5.0, 9.0, 0, 30, 0,
     {0.8, 0, 0.8}, 1, 2.0, -13.0, 0},
};

// The published formula, rounded where the wave step rounds its values.
struct Reference {
    double hd = 0, lambda1 = 0, lambda2 = 0, lambda3 = 0;
    double alpha1 = 0, alpha2 = 0, alpha3 = 0, alphaI = 0, alphaStar = 0;
    double etaStar = 0, p1 = 0, p2 = 0, p3 = 0, pu = 0;
    std::vector<std::pair<double, double>> points;   // (level, intensity) from the top down
    int overtopping = 0;
};

Reference reference(const GodaCase& c) {
    Reference r;
    const double h = c.tide - c.groundH, hb = c.tide - c.groundHb, hp = c.tide - c.levelHPrime, d = c.tide - c.levelD;
    const double zb = c.levelHPrime, L = c.waveLength;
    r.hd = rd(c.breakingEffect == 1 ? 1.8 * c.h13 : c.hmax, 0.001);
    if (c.lambdaSwitch == 0) {
        r.lambda1 = c.lambdas[0];
        r.lambda2 = c.lambdas[1];
        r.lambda3 = c.lambdas[2];
    } else {
        const double ratio = rd(c.hmax / h, 0.001);
        r.lambda1 = ratio <= 0.3 ? 1.0 : ratio <= 0.6 ? rd(1.2 - 2.0 / 3.0 * ratio, 0.001) : 0.8;
        r.lambda3 = r.lambda1;
    }
    const double k = 2 * kPiRef * h / L;
    r.alpha1 = rd(0.6 + 0.5 * std::pow(2 * k / std::sinh(2 * k), 2), 0.001);
    if (d >= 0 || c.godaDepthSwitch)
        r.alpha2 = std::min(rd(std::pow(r.hd / d, 2) * (hb - d) / (3 * hb), 0.001), rd(2 * d / r.hd, 0.001));
    r.alpha3 = rd(1 - hp / h * (1 - 1 / std::cosh(k)), 0.001);
    r.alphaStar = r.alpha2;
    if (c.impulsive) {
        // Takahashi: δ11, δ22 from BM/L and (h − d)/h; αI0 = H/d up to 2 (2 for d ≤ 0).
        const double dI = c.tide - c.impulsiveDLevel;
        const double bl = rd(c.bermWidth / L, 0.001), hd = rd((h - dI) / h, 0.001);
        const double d11 = rd(0.93 * (bl - 0.12) + 0.36 * (hd - 0.6), 0.0001);
        const double d22 = rd(-0.36 * (bl - 0.12) + 0.93 * (hd - 0.6), 0.0001);
        const double d1 = rd(d11 <= 0 ? 20 * d11 : 15 * d11, 0.0001);
        const double d2 = rd(d22 <= 0 ? 4.9 * d22 : 3 * d22, 0.0001);
        const double ai1 = rd(d2 <= 0 ? std::cos(d2) / std::cosh(d1) : 1 / (std::cosh(d1) * std::sqrt(std::cosh(d2))),
                              0.0001);
        const double ai0 = dI <= 0 ? 2.0 : rd(std::min(r.hd / dI, 2.0), 0.0001);
        r.alphaI = ai1 < 0 ? 0 : rd(ai0 * ai1, 0.001);
        r.alphaStar = std::max(r.alpha2, r.alphaI);
    }
    const double cb = std::cos(c.beta * kPiRef / 180);
    r.etaStar = rd(0.75 * (1 + cb) * r.lambda1 * r.hd, 0.001);
    r.p1 = rd(0.5 * (1 + cb) * (r.alpha1 * r.lambda1 + r.alphaStar * r.lambda2 * cb * cb) * kW * r.hd, 0.001);
    r.p2 = rd(r.p1 / std::cosh(k), 0.001);
    r.p3 = rd(r.alpha3 * r.p1, 0.001);
    r.pu = rd(0.5 * (1 + cb) * r.lambda3 * r.alpha1 * r.alpha3 * kW * r.hd, 0.001);
    const double e = c.tide + r.etaStar;
    if (c.crest >= e) {
        r.points = {{e, 0}, {c.tide, r.p1}, {zb, r.p3}};
    } else if (c.crest > c.tide) {
        r.points = {{c.crest, rd(r.p1 * (e - c.crest) / r.etaStar, 0.001)}, {c.tide, r.p1}, {zb, r.p3}};
        r.overtopping = 1;
    } else {
        r.points = {{c.crest, rd(r.p1 + (r.p3 - r.p1) * (c.crest - c.tide) / (zb - c.tide), 0.001)}, {zb, r.p3}};
        r.overtopping = 1;
    }
    return r;
}

// Intensity of a piecewise-linear profile at level z (0 outside it).
double intensityAt(const std::vector<std::pair<double, double>>& pts, double z) {
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const auto [za, pa] = pts[i];
        const auto [zb, pb] = pts[i + 1];
        if (z <= za + 1e-12 && z >= zb - 1e-12) return pa + (pb - pa) * (z - za) / (zb - za);
    }
    return 0;
}

// Force and first moment about yr of the profile above the plane zp (Simpson's rule is
// exact for the linear pieces).
std::pair<double, double> areaAbove(const PressureProfile& p, double zp, double yr) {
    double f = 0, m = 0;
    for (const PressureSegment& s : p.segments) {
        const double top = s.topLevel, bottom = std::max(s.bottomLevel, zp);
        if (top <= bottom) continue;
        auto at = [&](double z) {
            return s.topPressure + (s.bottomPressure - s.topPressure) * (z - s.topLevel) / (s.bottomLevel - s.topLevel);
        };
        const double mid = 0.5 * (top + bottom), h = top - bottom;
        f += h / 6 * (at(top) + 4 * at(mid) + at(bottom));
        m += h / 6 * (at(top) * (top - yr) + 4 * at(mid) * (mid - yr) + at(bottom) * (bottom - yr));
    }
    return {f, m};
}

class WaveStepTest : public ::testing::Test {
protected:
    test::ScratchFolder folder;
    test::EngineContextScope scope{folder.path()};

    void SetUp() override {
        condition.RoundingRuleSwitch = 1;
        condition.designStandard = 1;
        for (auto& tide : condition.activeCases)
            for (int& a : tide) a = 2;
        condition.tideInUse[0] = 1;
    }

    // Three check planes: 1 m above the tide level, half way down to z', and z'. The check
    // point turns about the rear toe 0.2 m above its plane, the negative check point about
    // the front toe 0.1 m below it.
    void setCase(const GodaCase& c) {
        condition.tideLevels[0] = c.tide;
        WorkingPressureTopLevel = c.crest;
        WallBottomLevel = c.levelHPrime;
        WaveSet& w = waveConditions.perTide[0];
        w.breakingEffect = c.breakingEffect;
        w.h13 = c.h13;
        w.hmax = c.hmax;
        w.waveLengthMode = 1;
        w.waveLength = c.waveLength;
        w.incidentAngle = c.beta;
        w.groundLevelAtH = c.groundH;
        w.groundLevelAtHb = c.groundHb;
        w.impulsiveBreaking = c.impulsive;
        w.lambdaMode = c.lambdaSwitch;
        for (int i = 0; i < 3; ++i) w.lambdas[i] = c.lambdas[i];
        waveConditions.groundLevelAtHPrime = c.levelHPrime;
        waveConditions.absorberCrestOrDLevel = c.levelD;
        waveConditions.bermWidth = c.bermWidth;
        waveConditions.impulsiveDLevel = c.impulsiveDLevel;
        GodaDepthSwitch = c.godaDepthSwitch;
        const double planes[3] = {c.tide + 1.0, 0.5 * (c.tide + c.levelHPrime), c.levelHPrime};
        checkPointCount = 3;
        for (int k = 0; k < 3; ++k) {
            CheckPointRecord& p = checkPoints[static_cast<std::size_t>(k)];
            p = CheckPointRecord{};
            p.frontToeX = 0;
            p.backToeX = kBase;
            p.frontToeY = p.backToeY = planes[k];
            p.checkX = kBase;
            p.checkLevel = planes[k] + 0.2;
            p.negativePressureX = 0;
            p.negativePressureLevel = planes[k] - 0.1;
        }
    }
};

// Rounding bound of the accumulated totals of check point k: half a unit per piece force,
// per lever and per moment, and per transfer moment.
std::pair<double, double> roundingBound(const WavePressureResult& r, int k) {
    double f = 1e-9, m = 1e-9;
    for (int i = 0; i <= k; ++i) {
        for (const ForcePiece& p : r.forces[static_cast<std::size_t>(i)].pieces) {
            f += 0.0005;
            m += 0.0005 * (std::fabs(p.pieceForce) + std::fabs(p.pieceLever) + 1);
        }
        if (i < k) m += 0.0005;
    }
    return {f, m};
}

TEST_F(WaveStepTest, GodaTableAgreesWithThePublishedFormula) {
    condition.upliftMode = 1;   // pu at every plane
    for (const GodaCase& c : kCases) {
        SCOPED_TRACE(c.name);
        setCase(c);
        condition.activeCases[0][0] = 1;
        computeWavePressures();
        const Reference ref = reference(c);
        const WavePressureResult& r = wavePressureResult(0, 0, 0);
        EXPECT_DOUBLE_EQ(r.designWaveHeight, ref.hd);
        EXPECT_NEAR(r.lambda1, ref.lambda1, 1e-9);
        EXPECT_NEAR(r.alpha1, ref.alpha1, 1e-9);
        EXPECT_NEAR(r.alpha2, ref.alpha2, 1e-9);
        EXPECT_NEAR(r.alpha3, ref.alpha3, 1e-9);
        EXPECT_NEAR(r.alphaI, ref.alphaI, 1e-9);
        EXPECT_NEAR(r.alphaStar, ref.alphaStar, 1e-9);
        EXPECT_NEAR(r.etaStar, ref.etaStar, 0.001);
        EXPECT_NEAR(r.p1, ref.p1, 0.001);
        EXPECT_NEAR(r.p2, ref.p2, 0.001);
        EXPECT_NEAR(r.p3, ref.p3, 0.001);
        EXPECT_NEAR(r.pu, ref.pu, 0.001);
        EXPECT_EQ(r.overtopping, ref.overtopping);

        // Total horizontal force and its moment at the lowest plane (z'), from Goda's
        // closed forms: P = ½(p1 + p4) hc* + ½(p1 + p3) h', moment about z'
        // (2p1 + p3) h'²/6 + ½(p1 + p4) h' hc* + (p1 + 2p4) hc*²/6, here taken about the
        // rotation level 0.2 m higher; with the crest below T0 one trapezoid from C to z'.
        double total = 0, momentAtBottom = 0, height = 0;
        const double zb = c.levelHPrime;
        if (ref.points.size() == 3) {
            const double hc = ref.points[0].first - c.tide, p4 = ref.points[0].second, hp = c.tide - zb;
            total = 0.5 * (ref.p1 + p4) * hc + 0.5 * (ref.p1 + ref.p3) * hp;
            momentAtBottom = (2 * ref.p1 + ref.p3) * hp * hp / 6 + 0.5 * (ref.p1 + p4) * hp * hc +
                             (ref.p1 + 2 * p4) * hc * hc / 6;
            height = hc + hp;
        } else {
            const double pc = ref.points[0].second, hh = c.crest - zb;
            total = 0.5 * (pc + ref.p3) * hh;
            momentAtBottom = (2 * pc + ref.p3) * hh * hh / 6;
            height = hh;
        }
        const double yr = zb + 0.2;
        const auto [fb, mb] = roundingBound(r, 2);
        // Splitting at the two upper planes rounds the intensity there (half a unit each).
        const double splitF = 2 * 0.0005 * height, splitM = splitF * height;
        EXPECT_NEAR(r.forces[2].totalForce, total, fb + splitF);
        EXPECT_NEAR(r.forces[2].totalMoment, momentAtBottom - total * (yr - zb), mb + splitM);

        // Uplift U = ½ pu B about the rear toe: lever 2B/3.
        const CheckPointUplift& u = r.uplift[2];
        EXPECT_DOUBLE_EQ(u.frontToeIntensity, r.pu);
        const double up = 0.5 * ref.pu * kBase;
        EXPECT_NEAR(u.totalForce, up, 0.0005 + 0.5 * 0.0005 * kBase);
        EXPECT_NEAR(u.totalMoment, up * 2 * kBase / 3, 0.0005 * (up + kBase + 1) + 0.5 * 0.0005 * kBase * kBase);
    }
}

TEST_F(WaveStepTest, ForcesMomentsAndUpliftCloseAtEveryCheckPoint) {
    for (int option : {1, 2}) {
        condition.upliftMode = option;
        for (int direction : {0, 1}) {
            for (const GodaCase& c : kCases) {
                SCOPED_TRACE(std::string(c.name) + " option " + std::to_string(option) + " direction " +
                             std::to_string(direction));
                setCase(c);
                condition.activeCases[0][direction] = 1;
                condition.activeCases[0][1 - direction] = 2;
                computeWavePressures();
                const WavePressureResult& r = wavePressureResult(0, 0, direction);
                ASSERT_FALSE(r.front.segments.empty());
                for (int k = 0; k < checkPointCount; ++k) {
                    const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(k)];
                    const double yr = direction == 0 ? p.checkLevel : p.negativePressureLevel;
                    const auto [f, m] = areaAbove(r.front, p.frontToeY, yr);
                    const auto [fb, mb] = roundingBound(r, k);
                    EXPECT_NEAR(r.forces[static_cast<std::size_t>(k)].totalForce, f, fb) << k;
                    EXPECT_NEAR(r.forces[static_cast<std::size_t>(k)].totalMoment, m, mb) << k;

                    // Uplift: ½ × the front-toe intensity × the width; the intensity is pu
                    // (option 1) or the face intensity at the plane (option 2).
                    const CheckPointUplift& u = r.uplift[static_cast<std::size_t>(k)];
                    const bool reached = yr < r.front.segments.front().topLevel - 0.0001;
                    double expected = 0;
                    if (reached) {
                        std::vector<std::pair<double, double>> pts;
                        for (const PressureSegment& s : r.front.segments) {
                            pts.push_back({s.topLevel, s.topPressure});
                            pts.push_back({s.bottomLevel, s.bottomPressure});
                        }
                        expected = option == 1 ? r.pu : intensityAt(pts, p.frontToeY);
                    }
                    EXPECT_NEAR(u.frontToeIntensity, expected, 0.0005) << k;
                    EXPECT_NEAR(u.totalForce, 0.5 * u.frontToeIntensity * kBase, 0.0005) << k;
                    const double lever = direction == 0 ? kBase - kBase / 3 : kBase / 3;
                    EXPECT_NEAR(u.partLever[0], u.totalForce != 0 ? lever : 0, 0.0005) << k;
                    EXPECT_NEAR(u.totalMoment, u.totalForce * lever, 0.0005 * (u.totalForce + lever + 1)) << k;
                }
            }
        }
    }
}

TEST_F(WaveStepTest, StepHandsOverOvertoppingAndTheDesignWave) {
    setCase(kCases[1]);   // crest below η*: overtopping, top at the crest
    condition.activeCases[0][0] = 1;
    condition.activeCases[0][1] = 1;
    computeWavePressures();
    EXPECT_EQ(WaveCrestOvertopping[0].flag, 1);
    EXPECT_DOUBLE_EQ(WaveCrestOvertopping[0].level, 6.0);
    EXPECT_EQ(waveResultsForBuoyancy.overtopping[0], 1);
    EXPECT_DOUBLE_EQ(waveResultsForBuoyancy.frontWaveActionHeight[0], 6.0);
    EXPECT_DOUBLE_EQ(DesignWaveByTide[0].height, 6.0);
    EXPECT_DOUBLE_EQ(DesignWaveByTide[0].length, 120.0);

    // Only the trough: no overtopping entry; the design wave comes from the trough record.
    condition.activeCases[0][0] = 2;
    waveConditions.perTide[0].waveLengthMode = 0;
    waveConditions.perTide[0].period = 10.0;
    condition.tideLevels[0] = -10.0;   // h = 10 m above the ground at -20 m
    computeWavePressures();
    EXPECT_EQ(WaveCrestOvertopping[0].flag, 0);
    EXPECT_EQ(WaveCrestOvertopping[0].level, 0.0);
    EXPECT_EQ(waveResultsForBuoyancy.overtopping[0], 0);
    EXPECT_DOUBLE_EQ(DesignWaveByTide[0].height, 6.0);
    EXPECT_DOUBLE_EQ(DesignWaveByTide[0].length, 92.374);   // T = 10 s, h = 10 m

    // Earthquake cases only: every record stays cleared.
    condition.activeCases[0][1] = 2;
    condition.activeCases[0][2] = condition.activeCases[0][3] = 1;
    computeWavePressures();
    for (int d = 0; d < 2; ++d) {
        EXPECT_TRUE(wavePressureResult(0, 0, d).front.segments.empty());
        EXPECT_EQ(wavePressureResult(0, 0, d).designWaveHeight, 0);
    }
    EXPECT_EQ(DesignWaveByTide[0].height, 0);
}

TEST_F(WaveStepTest, ReductionWithARateOfOneIsSwitchedOff) {
    setCase(kCases[0]);
    condition.activeCases[0][0] = 1;
    condition.pressureReductionMode = 1;
    condition.pressureReductionRate = 1.00005;
    condition.pressureReductionTop = 0.5;
    condition.pressureReductionBottom = -3.0;
    computeWavePressures();
    EXPECT_EQ(condition.pressureReductionMode, 0);
    for (const PressureSegment& s : wavePressureResult(0, 0, 0).front.segments) {
        EXPECT_NE(s.bottomLevel, 0.5);
        EXPECT_NE(s.bottomLevel, -3.0);
    }
    // A real reduction splits at both levels.
    condition.pressureReductionMode = 1;
    condition.pressureReductionRate = 0.8;
    computeWavePressures();
    int atLevels = 0;
    for (const PressureSegment& s : wavePressureResult(0, 0, 0).front.segments)
        if (s.bottomLevel == 0.5 || s.bottomLevel == -3.0) ++atLevels;
    EXPECT_EQ(atLevels, 2);
}

TEST_F(WaveStepTest, GivenIntensitiesServeBothDirections) {
    setCase(kCases[0]);
    condition.activeCases[0][0] = condition.activeCases[0][1] = 1;
    pressureIntensities.intensitySwitch = 1;
    for (int d = 0; d < 2; ++d) {
        IntensitySet& set = pressureIntensities.wave[static_cast<std::size_t>(d)];
        set.intensityRowCount[0] = 1;
        set.rows[0][0] = {5.0, -20.0, 10.0 + d, 10.0 + d};
    }
    computeWavePressures();
    for (int d = 0; d < 2; ++d) {
        const WavePressureResult& r = wavePressureResult(0, 0, d);
        ASSERT_EQ(r.front.segmentCount(), 3) << d;   // split at the two upper planes
        EXPECT_EQ(r.front.segments[0].segmentKind, kSegmentUniform);
        EXPECT_DOUBLE_EQ(r.front.segments[0].topPressure, 10.0 + d);
        EXPECT_DOUBLE_EQ(r.troughPressure, 0);
        EXPECT_DOUBLE_EQ(r.etaStar, 5.0 - 1.8);
    }
}

TEST_F(WaveStepTest, SlopingTopCaissonTakesItsOwnForces) {
    setCase(kCases[0]);
    condition.activeCases[0][0] = condition.activeCases[0][1] = 1;
    waveConditions.slopingTopFormula = 2;
    waveConditions.slopingTopPointA[0] = 0;
    waveConditions.slopingTopPointA[1] = 3.0;
    waveConditions.slopingTopPointB[0] = 3.0;
    waveConditions.slopingTopPointB[1] = 6.0;
    computeWavePressures();
    const WavePressureResult& crest = wavePressureResult(0, 0, 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(crest.forces[static_cast<std::size_t>(k)].pieceCount(), 0);
    EXPECT_GT(crest.slopingTop[2].horizontalForce, 0);
    EXPECT_GT(crest.slopingTop[2].verticalForce, 0);
    // The trough record has ordinary force pieces.
    EXPECT_GT(wavePressureResult(0, 0, 1).forces[2].pieceCount(), 0);

    // A slope without height: switched off for the rest of the run.
    waveConditions.slopingTopPointB[1] = 3.0;
    computeWavePressures();
    EXPECT_EQ(waveConditions.slopingTopFormula, 0);
    EXPECT_GT(wavePressureResult(0, 0, 0).forces[2].pieceCount(), 0);
    EXPECT_EQ(wavePressureResult(0, 0, 0).slopingTop[2].pieceCount(), 0);
}

TEST_F(WaveStepTest, TsunamiPushTopGoesToTheBuoyancyStep) {
    setCase(kCases[0]);   // T0 = 1.8, crest 25, wall bottom −20
    condition.activeCases[0][4] = condition.activeCases[0][5] = 1;
    TsunamiSet& push = tsunamiConditions.sets[0][0];
    push.tsunamiFormula = 0;
    push.tsunamiAmplitude = 3.0;   // top 1.8 + 6 = 7.8 below the crest
    tsunamiConditions.sets[0][1].tsunamiFormula = 0;
    computeWavePressures();
    EXPECT_EQ(TsunamiPressureTop[0].flag, 1);
    EXPECT_DOUBLE_EQ(TsunamiPressureTop[0].level, 7.8);
    EXPECT_EQ(waveResultsForBuoyancy.tsunamiNoOverflow[0], 1);
    EXPECT_DOUBLE_EQ(waveResultsForBuoyancy.frontTsunamiActionHeight[0], 7.8);
    const WavePressureResult& r = wavePressureResult(1, 0, 0);
    EXPECT_DOUBLE_EQ(r.tsunami.frontPressure, 66.688);   // 2.2 × 10.1043 × 3
    EXPECT_GT(r.forces[2].totalForce, 0);
    EXPECT_TRUE(wavePressureResult(1, 0, 1).front.segments.empty());
    EXPECT_TRUE(wavePressureResult(0, 0, 0).front.segments.empty());   // no wave case

    // Overtopping push wave: no entry.
    push.tsunamiAmplitude = 12.0;
    computeWavePressures();
    EXPECT_EQ(TsunamiPressureTop[0].flag, 0);
    EXPECT_EQ(waveResultsForBuoyancy.tsunamiNoOverflow[0], 0);
}

TEST_F(WaveStepTest, AZeroDepthHbStopsTheRunNamingIt) {
    setCase(kCases[1]);
    waveConditions.perTide[0].groundLevelAtHb = 1.8;   // hb = 0 with d = 16.3
    condition.activeCases[0][0] = 1;
    try {
        computeWavePressures();
        FAIL() << "no stop";
    } catch (const EngineExit& e) {
        EXPECT_EQ(e.status, -1);
    }
    ASSERT_EQ(scope.notifier.shown.size(), 1u);
    EXPECT_NE(scope.notifier.shown[0].text.find("水深hb"), std::string::npos);
    EXPECT_NE(scope.notifier.shown[0].text.find("波圧時"), std::string::npos);
    EXPECT_NE(scope.notifier.shown[0].text.find("波の山"), std::string::npos);
}


}  // namespace
}  // namespace engine
