/*
 * Evaluates the square-root pressure curve in closed form and corrects its resultant for a band of
 * reduced intensity. The reduction classifies both band limits against the loaded range, then
 * combines resultants measured from the water level down to each limit, so no numerical
 * integration is needed.
 */
#include "engine/water/dynamic_pressure_formulas.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kSevenEighths = 0.875;
constexpr double kSevenTwelfths = 0.5833333333333334;
constexpr double kBandTolerance = 0.00001;   // m
constexpr double kZeroForce = 1e-9;          // kN/m

}  // namespace

double westergaardPressure(double khd, double w0, double depth, double y) {
    return kSevenEighths * khd * w0 * std::sqrt(depth * y);
}

// Integral of the intensity over depth: 7/8 x 2/3 = 7/12 and sqrt(y) becomes y^1.5.
double westergaardForce(double khd, double w0, double depth, double y) {
    return kSevenTwelfths * khd * w0 * std::sqrt(depth) * std::pow(y, 1.5);
}

// The first moment of sqrt(z) is 2/5 y^2.5 and its area 2/3 y^1.5; their quotient is 3/5 y.
double westergaardArm(double y) { return 3.0 * y / 5.0; }

BandPlace placeInBand(double level, double topLevel, double bottomLevel) {
    // Tested first, so a loaded range of no height reports Above for a level on it.
    if (std::fabs(level - topLevel) < kBandTolerance || level > topLevel) return BandPlace::Above;
    if (std::fabs(level - bottomLevel) < kBandTolerance || level < bottomLevel) return BandPlace::Below;
    return BandPlace::Within;
}

WestergaardResultant reduceWestergaardResultant(const BandReductionInput& in,
                                                const WestergaardResultant& unreduced) {
    // Resultant and its depth of the band from the still water level down to `level`.
    const auto q = [&](double level) {
        // Called just for limits placed Within, which lie below the water level; a negative base
        // would make pow return NaN.
        return kSevenTwelfths * in.khd * in.w0 * std::sqrt(in.depth) * std::pow(in.waterLevel - level, 1.5);
    };
    const auto e = [&](double level) { return 3.0 * (in.waterLevel - level) / 5.0; };

    const double p = unreduced.force;
    const double h = unreduced.arm;
    const double rho = in.rate;
    const BandPlace upper = placeInBand(in.upperLevel, in.waterLevel, in.lowerEndLevel);
    const BandPlace lower = placeInBand(in.lowerLevel, in.waterLevel, in.lowerEndLevel);

    double force = p;
    double moment = p * h;   // about the still water level, per unit of depth
    if (upper == BandPlace::Above && lower == BandPlace::Below) {
        // Scaling the whole curve evenly leaves its centroid where it was.
        return {rho * p, h};
    } else if (upper == BandPlace::Above && lower == BandPlace::Within) {
        // Takes out the part above the lower limit and puts it back at rate rho. With P 47.25, h
        // 5.4, qv 14, ev 2.4 and rho 0.5, the force is 40.25, the moment 238.35 and the arm about
        // 5.92.
        const double qv = q(in.lowerLevel), ev = e(in.lowerLevel);
        force = p - qv + rho * qv;
        moment = p * h - qv * ev + rho * qv * ev;
    } else if (upper == BandPlace::Within && lower == BandPlace::Within) {
        const double qu = q(in.upperLevel), eu = e(in.upperLevel);
        const double qv = q(in.lowerLevel), ev = e(in.lowerLevel);
        force = qu + (p - qv) + rho * (qv - qu);
        moment = qu * eu + rho * (qv * ev - qu * eu) + (p * h - qv * ev);
    } else if (upper == BandPlace::Within && lower == BandPlace::Below) {
        const double qu = q(in.upperLevel), eu = e(in.upperLevel);
        force = qu + rho * (p - qu);
        moment = qu * eu + rho * (p * h - qu * eu);
    } else {
        return unreduced;
    }
    // A force of 0 has no line of action of its own: the arm stays as it was.
    if (std::fabs(force) < kZeroForce) return {force, h};
    return {force, moment / force};
}

}  // namespace engine
