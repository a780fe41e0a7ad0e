#include "engine/earth/backfill_wedge.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double d) { return d * kPi / 180.0; }

// --- An independent wedge: the back fill as a polygon, clipped by half-planes. ---
struct Pt { double x, y; };
using Poly = std::vector<Pt>;

// Keeps the part of `p` where a*x + b*y + c >= 0 (Sutherland-Hodgman).
Poly clip(const Poly& p, double a, double b, double c) {
    Poly out;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Pt s = p[i], e = p[(i + 1) % p.size()];
        const double fs = a * s.x + b * s.y + c, fe = a * e.x + b * e.y + c;
        if (fs >= 0) out.push_back(s);
        if ((fs >= 0) != (fe >= 0)) {
            const double u = fs / (fs - fe);
            out.push_back({s.x + u * (e.x - s.x), s.y + u * (e.y - s.y)});
        }
    }
    return out;
}

double area(const Poly& p) {
    double s = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Pt a = p[i], b = p[(i + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return std::fabs(s) / 2;
}

struct Fill {
    double h1, d1, d2, gamma, gammaSub, mu, waterAboveCheck;  // tide height above the check level
};

// Resistance of the plane at theta (0 <= theta < 90): tan(theta + phi) x weight of the fill
// above the plane, the part above the tide with gamma, below it with gamma'.
double sweepResistance(const Fill& f, double thetaDeg) {
    const Poly fill{{0, 0}, {f.d1, 0}, {f.d2, f.h1}, {0, f.h1}};
    const double t = std::tan(rad(thetaDeg));
    const Poly wedge = clip(fill, -t, 1, 0);  // y >= t x
    const double wl = std::fmin(std::fmax(f.waterAboveCheck, 0.0), f.h1);
    const double above = area(clip(wedge, 0, 1, -wl));
    const double below = area(clip(wedge, 0, -1, wl));
    return std::tan(rad(thetaDeg) + std::atan(f.mu)) * (above * f.gamma + below * f.gammaSub);
}

struct SweepMin { double angle = -1, r = 1e300; };
SweepMin fineSweep(const Fill& f) {
    SweepMin m;
    for (int i = 0; i < 90000; ++i) {
        const double th = i * 0.001;
        const double r = sweepResistance(f, th);
        if (r > 0 && r < m.r) m = {th, r};
    }
    return m;
}

TrialWedgeInputs inputsOf(const Fill& f, double checkLevel = -5.0) {
    TrialWedgeInputs in;
    in.fillHeight = f.h1;
    in.bottomWidth = f.d1;
    in.crestWidth = f.d2;
    in.unitWeight = f.gamma;
    in.submergedWeight = f.gammaSub;
    in.friction = f.mu;
    in.checkLevel = checkLevel;
    in.fillCrest = checkLevel + f.h1;
    in.tideLevel = checkLevel + f.waterAboveCheck;
    return in;
}

TEST(TrialWedgeAngles, WholeDegreesFromTheMoundCorner) {
    const auto plain = trialWedgeAngles(0, 0);
    ASSERT_EQ(plain.size(), 91u);
    EXPECT_DOUBLE_EQ(plain.front(), 0.0);
    EXPECT_DOUBLE_EQ(plain[1], 1.0);
    EXPECT_DOUBLE_EQ(plain.back(), 90.0);

    const auto mound = trialWedgeAngles(1, 2);  // atan(-1/2) = -26.5650512 degrees
    ASSERT_EQ(mound.size(), 1u + 27u + 90u);
    EXPECT_NEAR(mound[0], -26.5650512, 1e-6);
    EXPECT_DOUBLE_EQ(mound[1], -26.0);
    EXPECT_DOUBLE_EQ(mound[2], -25.0);
    EXPECT_DOUBLE_EQ(mound.back(), 90.0);
}

// The split form against the polygon wedge, trial by trial and at its minimum against a
// sweep of the plane in steps of 0.001 degree.
struct SplitCase { const char* name; Fill fill; };

class TrialWedgeSplitSweep : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TrialWedgeSplitSweep, AgreesWithAPolygonWedge) {
    const Fill f = GetParam().fill;
    const TrialWedgeSearch s = trialWedgeSplit(inputsOf(f));
    ASSERT_EQ(s.trials.size(), 91u);
    for (const WedgeTrial& w : s.trials) {
        if (w.angle >= 89.5) continue;  // tan of the plane is out of any practical range
        const double ref = sweepResistance(f, w.angle);
        EXPECT_NEAR(w.resistance, ref, 1e-3 * std::fabs(ref) + 0.05) << "theta " << w.angle << " code " << w.code;
    }
    ASSERT_GE(s.minimum, 0);
    const WedgeTrial& m = s.trials[static_cast<std::size_t>(s.minimum)];
    const SweepMin fine = fineSweep(f);
    EXPECT_NEAR(m.angle, fine.angle, 1.0);
    EXPECT_GE(m.resistance, fine.r * (1 - 1e-3));
    // Within one degree of the true minimum the resistance moves little.
    EXPECT_LE(m.resistance, std::fmin(sweepResistance(f, std::floor(fine.angle)),
                                      sweepResistance(f, std::ceil(fine.angle))) * (1 + 1e-3));
}

INSTANTIATE_TEST_SUITE_P(Fills, TrialWedgeSplitSweep,
    ::testing::Values(SplitCase{"LevelDry", {6.0, 8.0, 8.0, 18.0, 10.0, 0.8, -1.0}},
                      SplitCase{"SlopedSplit", {6.0, 12.0, 3.0, 18.0, 10.0, 0.8, 4.0}},
                      SplitCase{"SlopedUnderWater", {5.0, 10.0, 2.0, 18.0, 10.0, 0.6, 7.0}},
                      SplitCase{"NarrowCrestDry", {4.0, 9.0, 1.0, 20.0, 11.0, 1.0, -2.0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrialWedgeSplit, WaterStateAndWidthAtTheTide) {
    // h1 = 6, tide 4 m above the check level: above 2, below 4, d6 = 3 + 9/6 x 2 = 6.0.
    const TrialWedgeSearch s = trialWedgeSplit(inputsOf({6.0, 12.0, 3.0, 18.0, 10.0, 0.8, 4.0}));
    EXPECT_EQ(s.waterState, 1);
    EXPECT_DOUBLE_EQ(s.aboveWater, 2.0);
    EXPECT_DOUBLE_EQ(s.belowWater, 4.0);
    EXPECT_NEAR(s.waterLevelWidth, 6.0, 1e-9);
    // theta = 0: the whole fill, (12 + 6) / 2 x 4 x 10 + (6 + 3) / 2 x 2 x 18 = 522 kN/m,
    // R = 0.8 x 522 = 417.6.
    EXPECT_NEAR(s.trials[0].weight, 522.0, 1e-9);
    EXPECT_NEAR(s.trials[0].resistance, 417.6, 1e-9);
    EXPECT_EQ(s.trials[0].code, 32);
}

TEST(TrialWedgeSubmerged, AgreesWithAPolygonWedgeUnderWater) {
    const Fill f{5.0, 10.0, 2.0, 18.0, 10.0, 0.6, 5.0};
    TrialWedgeInputs in = inputsOf(f);
    const TrialWedgeSearch s = trialWedgeSubmerged(in);
    for (const WedgeTrial& w : s.trials) {
        if (w.angle >= 89.5) continue;
        EXPECT_NEAR(w.resistance, sweepResistance(f, w.angle), 1e-9 * std::fabs(w.resistance) + 1e-9)
            << "theta " << w.angle;
    }
    ASSERT_GE(s.minimum, 0);
    const SweepMin fine = fineSweep(f);
    EXPECT_NEAR(s.trials[static_cast<std::size_t>(s.minimum)].angle, fine.angle, 1.0);
    EXPECT_GE(s.trials[static_cast<std::size_t>(s.minimum)].resistance, fine.r * (1 - 1e-9));
    // The wall-friction variant of the table: R / (1 + tan(theta + phi2) tan(-15 deg)).
    const WedgeTrial& w10 = s.trials[10];
    const double tp = std::tan(rad(10) + std::atan(0.6));
    EXPECT_NEAR(w10.resistanceWall, w10.resistance / (1 - tp * std::tan(rad(15))), 1e-9);
}

TEST(TrialWedgeSearch, NoPositiveResistanceLeavesNoMinimum) {
    // A fill of no weight gives R = 0 on every plane.
    const TrialWedgeSearch s = trialWedgeSubmerged(inputsOf({5.0, 10.0, 2.0, 0.0, 0.0, 0.6, 5.0}));
    EXPECT_EQ(s.minimum, -1);
}

// --- Earth pressure coefficient against a force balance of a plane wedge behind a vertical
// wall with a level fill, swept over the plane angle (Coulomb, Mononobe-Okabe). ---
// Active: the wedge slides down towards the wall, the inertia k W pushes it to the wall.
// Passive: the wall pushes the wedge up and away, the inertia k W acts away from the wall.
// Returns 2 P / (gamma H^2) for the plane at rho (degrees from the horizontal), H = 1,
// gamma = 1; nan where the plane cannot carry the wedge.
double wedgeThrust(double phiDeg, double deltaDeg, double k, double rhoDeg, bool passive) {
    const double rho = rad(rhoDeg), tf = std::tan(rad(phiDeg)), d = rad(deltaDeg);
    const double w = 0.5 / std::tan(rho);
    // Unknowns P (wall) and N (plane normal): a11 P + a12 N = b1, a21 P + a22 N = b2.
    double a11, a12, a21, a22, b1, b2;
    if (!passive) {
        a11 = std::cos(d); a12 = -std::sin(rho) + tf * std::cos(rho); b1 = k * w;
        a21 = std::sin(d); a22 = std::cos(rho) + tf * std::sin(rho); b2 = w;
    } else {
        a11 = std::cos(d); a12 = -std::sin(rho) - tf * std::cos(rho); b1 = -k * w;
        a21 = -std::sin(d); a22 = std::cos(rho) - tf * std::sin(rho); b2 = w;
    }
    const double det = a11 * a22 - a12 * a21;
    const double p = (b1 * a22 - a12 * b2) / det;
    const double n = (a11 * b2 - a21 * b1) / det;
    if (!(n > 0) || !(p > 0)) return std::nan("");
    return 2 * p;
}

struct Extreme { double rho, k; };
Extreme sweepCoefficient(double phi, double delta, double k, bool passive) {
    Extreme e{-1, passive ? 1e300 : -1e300};
    for (int i = 1; i < 90000; ++i) {
        const double rho = i * 0.001;
        const double v = wedgeThrust(phi, delta, k, rho, passive);
        if (std::isnan(v)) continue;
        if (passive ? v < e.k : v > e.k) e = {rho, v};
    }
    return e;
}

struct CoefCase { double phi, delta, k; int direction; };
class FishingPortCoefficient : public ::testing::TestWithParam<CoefCase> {};

TEST_P(FishingPortCoefficient, AgreesWithTheWedgeExtreme) {
    const CoefCase c = GetParam();
    const EarthPressureCoefficient r = fishingPortCoefficient(c.phi, c.delta, c.k, c.direction);
    ASSERT_TRUE(r.valid);
    const Extreme e = sweepCoefficient(c.phi, c.delta, c.k, c.direction == 0);
    EXPECT_NEAR(r.coefficient, e.k, 0.0006);
    EXPECT_NEAR(r.planeTangent, std::tan(rad(e.rho)), 0.0006 + 0.002);
}

INSTANTIATE_TEST_SUITE_P(Angles, FishingPortCoefficient,
    ::testing::Values(CoefCase{30, 0, 0, 1}, CoefCase{30, 15, 0, 1}, CoefCase{40, 15, 0, 1},
                      CoefCase{35, 15, 0.15, 1}, CoefCase{40, 20, 0.2, 1},
                      CoefCase{30, 0, 0, 0}, CoefCase{30, 15, 0, 0}, CoefCase{40, 15, 0, 0},
                      CoefCase{35, 15, 0.15, 0}, CoefCase{40, 20, 0.2, 0}));

TEST(FishingPortCoefficientClosedForm, RankineWithoutWallFriction) {
    // delta = 0, k' = 0: Ka = tan^2(45 - 15) = 1/3, Kp = 3, planes at 45 +- 15 degrees.
    const auto a = fishingPortCoefficient(30, 0, 0, 1);
    EXPECT_NEAR(a.coefficient, 0.333, 1e-9);
    EXPECT_NEAR(a.planeTangent, 1.732, 1e-9);   // tan 60
    const auto p = fishingPortCoefficient(30, 0, 0, 0);
    EXPECT_NEAR(p.coefficient, 3.0, 1e-9);
    EXPECT_NEAR(p.planeTangent, 0.577, 1e-9);   // tan 30
}

TEST(FishingPortCoefficientClosedForm, NoRealPlaneIsInvalid) {
    // A seismic angle above the friction angle leaves no real root.
    EXPECT_FALSE(fishingPortCoefficient(20, 10, 0.5, 1).valid);
    EXPECT_FALSE(fishingPortCoefficient(20, 10, 0.5, 0).valid);
}

TEST(FishingPortFilledPressure, ShareOfTheWedgeInTheFill) {
    // h = 6, d1 = 4, d2 = 1, tan zeta = 0.5: the plane leaves through the back slope.
    const double h = 6, d1 = 4, d2 = 1, t = 0.5, p = 100;
    int wedgeCase = -1;
    double d4 = 0;
    const double reduced = fishingPortFilledPressure(p, h, d1, d2, t, wedgeCase, d4);
    EXPECT_EQ(wedgeCase, 0);
    EXPECT_NEAR(d4, 4.0 / (3.0 / 6.0 * 0.5 + 1), 0.0005);  // 3.2
    const Poly fill{{0, 0}, {d1, 0}, {d2, h}, {0, h}};
    const double share = area(clip(fill, -t, 1, 0)) / (h * h / (2 * t));
    EXPECT_NEAR(reduced, p * share, 0.001);
    // A steep plane stays inside the fill: the whole pressure.
    EXPECT_DOUBLE_EQ(fishingPortFilledPressure(p, h, d1, d2, 7.0, wedgeCase, d4), p);
    EXPECT_EQ(wedgeCase, 1);
}

// A level dry fill of 5 m, 10 m wide, gamma 18, phi 30, no wall friction, on a check
// point with sum V 500, sum H 100, sum MV 2000, sum MH 400 and mu 0.6 (worked by hand).
FishingPortInputs levelFill(int direction) {
    FishingPortInputs in;
    in.fillCrest = 5;
    in.checkLevel = 0;
    in.tideLevel = -1;
    in.unitWeight = 18;
    in.submergedWeight = 10;
    in.bottomWidth = 10;
    in.crestWidth = 10;
    in.fillFriction = 30;
    in.direction = direction;
    in.sumV = 500;
    in.sumH = 100;
    in.sumVMoment = 2000;
    in.sumHMoment = 400;
    in.friction = 0.6;
    in.requiredSliding = 1.2;
    in.requiredOverturning = 1.2;
    return in;
}

TEST(FishingPortCheck, ActiveSideAddsToTheActingForces) {
    const FishingPortOutcome o = fishingPortCheck(levelFill(1));
    ASSERT_TRUE(o.valid);
    EXPECT_DOUBLE_EQ(o.appliedUnitWeight, 18.0);
    EXPECT_EQ(o.wedgeCase, 1);                       // plane at 60 deg, fill corner at 26.6
    EXPECT_NEAR(o.fullPressure, 74.925, 1e-9);       // 18 x 25 x 0.333 / 2
    EXPECT_NEAR(o.resistance, 74.925, 1e-9);
    EXPECT_NEAR(o.lever, 1.667, 1e-9);
    EXPECT_NEAR(o.moment, 124.9, 1e-9);              // 74.925 x 1.667 = 124.899975
    EXPECT_NEAR(o.slidingFactor, 1.715, 1e-9);       // 300 / 174.925 = 1.71502
    EXPECT_NEAR(o.overturningFactor, 3.81, 1e-9);    // 2000 / 524.9 = 3.81024
    EXPECT_EQ(o.slidingVerdict, 0);
    EXPECT_EQ(o.verticalUsed, 0);
}

TEST(FishingPortCheck, PassiveSideIsCutAtTheActingForce) {
    FishingPortInputs in = levelFill(0);
    in.upperLimit = 1;
    const FishingPortOutcome o = fishingPortCheck(in);
    ASSERT_TRUE(o.valid);
    EXPECT_NEAR(o.fullPressure, 675.0, 1e-9);        // 18 x 25 x 3 / 2
    EXPECT_EQ(o.limitApplied, 1);
    EXPECT_NEAR(o.resistanceBeforeLimit, 675.0, 1e-9);
    EXPECT_NEAR(o.momentBeforeLimit, 1125.225, 1e-9);
    EXPECT_NEAR(o.resistance, 100.0, 1e-9);
    EXPECT_NEAR(o.moment, 166.7, 1e-9);              // 1125.225 x 100 / 675
    EXPECT_NEAR(o.slidingFactor, 4.0, 1e-9);         // (300 + 100) / 100
    EXPECT_NEAR(o.overturningFactor, 5.416, 1e-9);   // 2166.7 / 400 = 5.41675, down
}

TEST(FishingPortCheck, TideInsideTheFill) {
    // C 5, L 0, T 2: 3 m above water, 2 below; h = 3 x 18 / 10 + 2 = 7.4 with gamma'.
    FishingPortInputs in = levelFill(1);
    in.tideLevel = 2;
    FishingPortOutcome o = fishingPortCheck(in);
    ASSERT_TRUE(o.valid);
    EXPECT_EQ(o.heightConverted, 1);
    EXPECT_NEAR(o.height, 7.4, 1e-12);
    EXPECT_NEAR(o.fullPressure, 91.175, 1e-9);       // 10 x 54.76 x 0.333 / 2 = 91.1754
    EXPECT_NEAR(o.lever, 1.667, 1e-9);               // the real height 5 / 3
    // Without the conversion: the real height, gamma' passive and gamma active.
    in.splitNoConversion = 1;
    o = fishingPortCheck(in);
    EXPECT_NEAR(o.height, 5.0, 1e-12);
    EXPECT_DOUBLE_EQ(o.appliedUnitWeight, 18.0);
    in.direction = 0;
    EXPECT_DOUBLE_EQ(fishingPortCheck(in).appliedUnitWeight, 10.0);
}

TEST(FishingPortCheck, NoHeightOrNoPlaneIsNotAResult) {
    FishingPortInputs in = levelFill(1);
    in.fillCrest = 0;
    EXPECT_FALSE(fishingPortCheck(in).valid);
    in = levelFill(1);
    in.fillFriction = 20;
    in.seismic = 0.5;
    EXPECT_FALSE(fishingPortCheck(in).valid);
    in = levelFill(1);
    in.sumH = 0;
    in.sumHMoment = 0;
    in.direction = 0;
    const FishingPortOutcome o = fishingPortCheck(in);
    EXPECT_EQ(o.slidingVerdict, 2);
    EXPECT_EQ(o.overturningVerdict, 2);
    EXPECT_DOUBLE_EQ(o.slidingFactor, 0.0);
}

}  // namespace
}  // namespace engine
