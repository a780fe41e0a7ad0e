/*
 * Turns the wave, depths and wall levels of one tide level into pressure intensities and a front
 * profile, in a single pass. λ comes first, since η* and p1 scale with it; the α factors, p1 and
 * p3 follow, and the segments are laid last from these recorded values. λ, η* and the α factors
 * are rounded to 0.001 before later steps use them, so moving a rounding changes the results.
 * After a non-null return the record is only partly filled.
 */
#include "engine/water/wave_tanimoto_kojima.h"

#include <cmath>

#include "engine/core/rounding.h"
#include "engine/water/goda.h"
#include "engine/water/pressure_profile.h"

namespace engine {

namespace {

constexpr double kTol = 0.0001;

double round3(double v) { return roundToUnit(v, 0.001, 0); }
double plain3(double v) { return roundToUnitPlain(v, 0.001, 0); }

}  // namespace

const char* tanimotoKojimaPressure(const TanimotoKojimaInputs& in, WavePressureResult& r, PressureProfile& front,
                                   int& state) {
    const double h = in.depthH, hp = in.depthHPrime, L = in.waveLength, hd = in.designWaveHeight;
    const double t0 = in.tideLevel, c = in.crestLevel, zb = in.uprightBottomLevel;
    const double cb = std::cos(in.incidenceAngle * kWavePi / 180.0);
    state = kTanimotoKojimaNormal;
    r.formulaCode = 1;

    double lambda = 0;
    if (in.lambdaSwitch == 0) {
        lambda = in.enteredLambda;
        r.lambdaRule = 0;
    } else {
        // A wave length of 0 skips the formula, so λ stays 0 and sets the same state as a λ that
        // rounds to 0.
        if (L >= kTol) {
            // (h/L)^1.5 and h'/h need a positive depth h.
            if (h < kTol) return "水深h";
            lambda = plain3(std::exp(-10.0 * std::pow(h / L, 1.5) * std::pow(1.0 - hp / h, 5)));
        }
        r.lambdaRule = 1;
        if (std::fabs(lambda) < kTol) state = kTanimotoKojimaLambdaZero;
    }
    r.lambda1 = lambda;
    r.lambda2 = r.lambda3 = 0;

    const double piHL = L >= 0.00001 ? kWavePi * h / L : 0;
    r.etaStar = plain3(0.75 * (1 + cb) * lambda * hd);
    if (piHL >= kTol) {
        const double x = 4 * piHL;
        const double q = x / std::sinh(x);
        r.alpha1 = plain3(0.6 + 0.5 * q * q);
    } else {
        r.alpha1 = 0;
    }
    r.alpha2 = 0;
    if (hp > 0) {
        r.alpha3 = piHL < kTol ? 0 : plain3(1 - (hp / h) * (1 - 1 / std::cosh(2 * piHL)));
        r.bottomSubmerged = 1;
    } else {
        // Share of p1 left at the upright bottom on the straight fall to zero at η*: h' = -1 and
        // η* = 3.6 give 0.722.
        r.alpha3 = std::fabs(r.etaStar) < kTol ? 0 : plain3(1 + hp / r.etaStar);
        r.bottomSubmerged = 0;
    }
    if (r.alpha3 < kTol && state == kTanimotoKojimaNormal) state = kTanimotoKojimaAlpha3Zero;

    r.p1 = round3(0.5 * (1 + cb) * lambda * r.alpha1 * kRho0g * hd);
    r.p3 = round3(r.alpha3 * r.p1);
    r.p2 = 0;
    r.pu = r.p3;
    r.upliftWidthLimit = std::fabs(hp) < kTol ? 0 : round3(0.2 * (r.etaStar + hp) * (r.etaStar + hp) / std::fabs(hp));

    front.segments.clear();
    const double e = t0 + r.etaStar;
    if (c > t0 + kTol) {
        double topLevel = e, topPressure = 0;
        r.overtopping = 0;
        if (c < e - kTol) {
            topLevel = c;
            // η* cannot be 0 here, because the crest lies above the tide level and below e.
            topPressure = round3(r.p1 * (e - c) / r.etaStar);
            r.overtopping = 1;
        }
        if (hp > 0) {
            appendSegment(front, topLevel, topPressure, t0, r.p1);
            if (std::fabs(zb - t0) >= kTol) appendSegment(front, t0, r.p1, zb, r.p3);
        } else {
            appendSegment(front, topLevel, topPressure, zb, r.p3);
        }
    } else {
        // With the crest at or below the tide level, the top pressure is interpolated between p1
        // and p3, which divides by this height.
        if (std::fabs(zb - t0) < kTol) return "h'の標高と潮位の差";
        appendSegment(front, c, round3(r.p1 + (r.p3 - r.p1) * (c - t0) / (zb - t0)), zb, r.p3);
        r.overtopping = 1;
    }
    if (in.lowerLimit == 1) cutProfileAtLowerLimit(front, in.lowerLimitLevel);
    // Empties the front alone; p1, p3 and pu stay in the record.
    if (e <= in.wallBottomLevel + kTol) front.segments.clear();
    return nullptr;
}

}  // namespace engine
