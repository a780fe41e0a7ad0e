/*
 * Turns the wave, depth and level inputs of one case into the front pressure profile of a wave
 * crest, then derives uplift at the check points from it. The pressure function settles λ first,
 * since η*, the α terms and the pressures build on it, and rounds each stage to three decimals
 * before the next one uses it. It writes the scalars into the record and the segments into the
 * profile. The uplift function reads pu and the front segments back from that record, so it must
 * run after the pressures are in place and the segments carry their owning check points.
 */
#include "engine/water/wave_fishing_port_goda.h"

#include <cmath>

#include "engine/core/rounding.h"
#include "engine/water/goda.h"
#include "engine/water/pressure_profile.h"

namespace engine {

namespace {

constexpr double kTol = 0.0001;

double round3(double v) { return roundToUnit(v, 0.001, 0); }
// The α coefficients take this rounding, while λ, η* and the pressures take the one above;
// exchanging them could shift a third decimal.
double plain3(double v) { return roundToUnitPlain(v, 0.001, 0); }
// A ratio on a table limit belongs to the lower branch, even if it lies a hair above.
bool atMost(double r, double x) { return r < x || std::fabs(r - x) < kTol; }

}  // namespace

const char* fishingPortGodaPressure(const FishingPortGodaInputs& in, WavePressureResult& r, PressureProfile& front) {
    const double H = in.waveHeight, h = in.depthH, hb = in.depthHb, hp = in.depthHPrime, d = in.depthD;
    r.formulaCode = 0;
    if (in.lambdaSwitch == 0) {
        r.lambda1 = in.enteredLambda[0];
        r.lambda2 = in.enteredLambda[1];
        r.lambda3 = in.enteredLambda[2];
        r.fishingPortLambdaRule = 0;
    } else {
        if (std::fabs(in.deepWaterWaveHeight) < kTol) return "換算沖波波高Ho'";
        r.deepWaterWaveHeight = in.deepWaterWaveHeight;
        const double ratio = round3(h / in.deepWaterWaveHeight);
        r.depthToDeepWaterRatio = ratio;
        if (in.lambdaSwitch == 1) {
            // The branches meet at their limits: ratio 1.0 gives 1.4 from either formula, and
            // ratio 2.0 gives 1.8 - 0.8 = 1.0.
            if (atMost(ratio, 1.0)) {
                r.lambda1 = round3(1.0 + 0.4 * ratio);
                r.fishingPortLambdaRule = 11;
            } else if (atMost(ratio, 2.0)) {
                r.lambda1 = round3(1.8 - 0.4 * ratio);
                r.fishingPortLambdaRule = 12;
            } else {
                r.lambda1 = 1.0;
                r.fishingPortLambdaRule = 13;
            }
            r.lambda2 = r.lambda3 = 1.0;
        } else {
            if (atMost(ratio, 1.0)) {
                r.lambda1 = 1.0;
                r.fishingPortLambdaRule = 21;
            } else if (atMost(ratio, 2.0)) {
                r.lambda1 = round3(1.2 - 0.2 * ratio);
                r.fishingPortLambdaRule = 22;
            } else if (atMost(ratio, 3.0)) {
                r.lambda1 = 0.8;
                r.fishingPortLambdaRule = 23;
            } else if (atMost(ratio, 5.5)) {
                // At ratio 4.0 this gives 0.56 + 0.32 = 0.88; it starts from 0.8 at 3.0 and
                // reaches 1.0 at 5.5.
                r.lambda1 = round3(0.56 + 0.08 * ratio);
                r.fishingPortLambdaRule = 24;
            } else {
                r.lambda1 = 1.0;
                r.fishingPortLambdaRule = 25;
            }
            // A zero λ2 removes the α2 term from p1, and λ3 makes pu follow the reduced λ1.
            r.lambda2 = 0;
            r.lambda3 = r.lambda1;
        }
    }

    if (std::fabs(in.waveLength) < kTol) return "波長L";
    // h divides in α3, and h = 0 would also make k zero and q 0/0.
    if (std::fabs(h) < kTol) return "水深h";
    const double cb = std::cos(in.incidenceAngle * kWavePi / 180.0);
    const double k = 2 * kWavePi * h / in.waveLength;
    r.etaStar = round3(0.75 * (1 + cb) * r.lambda1 * H);
    const double q = 2 * k / std::sinh(2 * k);
    r.alpha1 = plain3(0.6 + 0.5 * q * q);
    if (d >= -kTol) {
        // The first candidate divides by d, so a depth within the tolerance of zero takes 0
        // instead.
        if (d >= kTol) {
            if (std::fabs(hb) < kTol) return "水深hb";
            r.alpha2First = plain3((hb - d) / (3 * hb) * (H / d) * (H / d));
        } else {
            r.alpha2First = 0;
        }
        r.alpha2Second = std::fabs(H) >= kTol ? plain3(2 * d / H) : 0;
        // The smaller candidate governs: with hb = 9, d = 5.5 and H = 3.5 they are 0.052 and
        // 3.143, so α2 = 0.052.
        r.alpha2 = r.alpha2Second <= r.alpha2First ? r.alpha2Second : r.alpha2First;
    } else {
        r.alpha2 = r.alpha2First = r.alpha2Second = 0;
    }
    // With h' below zero α3 becomes 0, which also makes p3 and pu zero.
    r.alpha3 = hp >= -kTol ? plain3(1 - (hp / h) * (1 - 1 / std::cosh(k))) : 0;
    r.alphaStar = r.alpha2;
    r.p1 = round3(0.5 * (1 + cb) * (r.alpha1 * r.lambda1 + r.alpha2 * r.lambda2 * cb * cb) * kRho0g * H);
    r.p2 = round3(r.p1 / std::cosh(k));
    r.p3 = round3(r.alpha3 * r.p1);
    r.pu = round3(0.5 * (1 + cb) * r.lambda3 * r.alpha1 * r.alpha3 * kRho0g * H);

    // Cleared only after the zero checks above, so those returns leave an earlier profile as it
    // was.
    front.segments.clear();
    const double L = in.tideLevel, C = in.crestLevel, lh = in.hPrimeLevel, T = L + r.etaStar;
    const bool bottomBelow = lh < L - kTol;
    if (C < T - kTol && C <= L + kTol) {
        if (std::fabs(lh - L) < kTol) return "h'の標高と潮位の差";
        // Crest at or below the tide: one segment, starting at the value interpolated between p1
        // at L and p3 at h'. With L = 1.5, C = 0, h' level -5, p1 = 29.813 and p3 = 23.045 it
        // starts at 28.251.
        appendSegment(front, C, round3(r.p1 + (C - L) * (r.p3 - r.p1) / (lh - L)), lh, r.p3);
        r.overtopping = 1;
    } else if (C < T - kTol) {
        // The triangle above the tide is cut at the crest: C = 4, T = 6.75 and η* = 5.25 leave
        // 2.75 / 5.25 of p1. η* cannot be zero here because C lies between L and T.
        appendSegment(front, C, round3((T - C) * r.p1 / r.etaStar), L, r.p1);
        if (bottomBelow) appendSegment(front, L, r.p1, lh, r.p3);
        r.overtopping = 1;
    } else {
        appendSegment(front, T, 0, L, r.p1);
        if (bottomBelow) appendSegment(front, L, r.p1, lh, r.p3);
        r.overtopping = 0;
    }
    if (in.lowerLimit == 1) cutProfileAtLowerLimit(front, in.lowerLimitLevel);
    return nullptr;
}

void fishingPortGodaUpliftIntensity(const FishingPortGodaUpliftSettings& s, int direction, WavePressureResult& r,
                                    std::span<const CheckPointRecord> points) {
    const bool hasPressure = !r.front.segments.empty();
    const double top = hasPressure ? r.front.segments.front().topLevel : 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        CheckPointUplift& u = r.uplift[i];
        const double yr = rotationLevel(points[i], direction);
        // This test precedes the choice of source, so rock seating or a point at or above the
        // pressure top gives zero even when intensities are given.
        if (s.rockSeated == 1 || !(hasPressure && yr < top - kTol)) {
            u.frontToeIntensity = 0;
            continue;
        }
        double face = 0;
        // The last segment owned by this or an earlier check point wins, so the order of the
        // segments matters; segments with a negative owner are skipped.
        for (const PressureSegment& seg : r.front.segments)
            if (seg.ownerCheckPoint >= 0 && seg.ownerCheckPoint <= static_cast<int>(i)) face = seg.unreducedPressure[1];
        double intensity = 0;
        if (s.given == 1)
            intensity = i < s.givenFrontToe.size() ? s.givenFrontToe[i] : 0.0;
        else if (s.upliftOption == 1 || (s.upliftOption == 0 && std::fabs(yr - s.wallBottomLevel) < kTol))
            intensity = r.pu;
        else
            intensity = face;
        u.frontToeIntensity = round3(intensity);
    }
}

}  // namespace engine
