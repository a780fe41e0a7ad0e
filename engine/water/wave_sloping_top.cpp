/*
 * Splits the front pressure on a caisson with a sloping top into two parts and totals their forces
 * about a check point. slopingTopCoefficients has to run first: it stores λSL and λV in the record
 * and cuts the profile at the slope toe, so that no segment spans both parts. slopingTopForces
 * reads these back, sums the raw pieces per part, applies the factors and resolves the sloping
 * part into components.
 */
#include "engine/water/wave_sloping_top.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/water/pressure_profile.h"

namespace engine {

namespace {

constexpr double kTol = 0.0001;

double round3(double v) { return roundToUnit(v, 0.001, 0); }

}  // namespace

bool slopeIsDegenerate(const SlopeGeometry& g) {
    return std::fabs(g.z2 - g.z1) < kTol || std::fabs(g.x2 - g.x1) < kTol;
}

double slopeAngle(const SlopeGeometry& g) { return std::atan2(g.z2 - g.z1, g.x2 - g.x1); }

// The toe height and the profile cut come before the zero tests, so both stay in the record even
// when a name is returned.
const char* slopingTopCoefficients(int formula, const SlopeGeometry& g, double tideLevel, WavePressureResult& r) {
    r.slopeToeHeight = g.z1 - tideLevel;
    insertProfileLevel(r.front, g.z1, true);
    const double theta = slopeAngle(g);
    const double s = std::sin(theta), t = std::tan(theta);
    if (formula == 1) {
        if (std::fabs(r.waveLength) < kTol) return "波長L";
        const double hl = r.designWaveHeight / r.waveLength;
        r.lambdaSlopingRaw = 1 / (s * s) + 0.46 / (t * t) - 23 * hl / (t * t);
        // First raised to 1, then capped at 1/sin²θ, which is never below 1. At 45° with H/L =
        // 0.08 the raw value 2 + 0.46 − 1.84 = 0.62 becomes 1.
        r.lambdaSlopingLower = std::max(r.lambdaSlopingRaw, 1.0);
        r.lambdaSlopingUpper = 1 / (s * s);
        r.lambdaSloping = round3(std::min(r.lambdaSlopingUpper, r.lambdaSlopingLower));
        r.lambdaUprightFirst = 1.1 + 11 * r.slopeToeHeight / r.waveLength;
        r.lambdaUprightSecond = std::max(r.lambdaUprightFirst, 1.1);
        r.lambdaUprightThird = r.lambdaUprightSecond - 5 * hl;
        r.lambdaUpright = round3(std::min(r.lambdaUprightThird, 1.0));
        // Taken after the rounding and the cap of 1.0; only the 0.75 floor is missing from it.
        r.lambdaUprightUnclamped = r.lambdaUpright;
        if (r.lambdaUpright < 0.75) r.lambdaUpright = 0.75;
    } else if (formula == 3) {
        if (std::fabs(r.depthH) < kTol) return "水深h";
        const double ratio = r.maxWaveHeight / r.depthH;
        r.satoHeightToDepth = ratio;
        if (ratio <= 0.35 || std::fabs(ratio - 0.35) < kTol) {
            r.lambdaSloping = 2.0;
            r.satoRule = 1;
        } else if (std::fabs(ratio - 0.65) < kTol || ratio < 0.65) {
            // Meets its neighbours without a jump: 2.0 at a ratio of 0.35 and 1.0 at 0.65.
            r.lambdaSloping = round3(-(10.0 / 3.0) * ratio + 19.0 / 6.0);
            r.satoRule = 2;
        } else {
            r.lambdaSloping = 1.0;
            r.satoRule = 3;
        }
        r.lambdaUpright = 1.0;
    } else {
        r.lambdaSloping = 1.0;
        r.lambdaUpright = 1.0;
    }
    return nullptr;
}

void slopingTopForces(const SlopeGeometry& g, double checkX, double yr, const WavePressureResult& r,
                      SlopingTopForces& out) {
    out = SlopingTopForces{};
    auto add = [&](SlopingPiece piece) {
        if (out.pieceCount() >= kMaxSlopingPieces)
            fatalError("上部斜面堤の検討点の波力の分割数が上限(" + std::to_string(kMaxSlopingPieces) +
                           ")を超えるため計算できません。\n検討点、波圧低減の設定を見直して下さい。",
                       "波圧・揚圧力の算定");
        out.partForce[piece.piecePart] += piece.pieceForce;
        out.partMoment[piece.piecePart] += piece.pieceMoment;
        out.pieces.push_back(piece);
    };
    for (const PressureSegment& s : r.front.segments) {
        // Counts only segments wholly above the check level; one that straddles it is dropped
        // entirely, so the profile must already be split at the check points.
        if (!(s.bottomLevel >= yr - kTol)) continue;
        const double h = s.topLevel - s.bottomLevel;
        const int part = s.bottomLevel >= g.z1 - kTol ? 0 : 1;
        if (s.segmentKind == kSegmentUniform) {
            SlopingPiece piece;
            piece.pieceKind = kSegmentUniform;
            piece.piecePart = part;
            piece.piecePressure = s.topPressure;
            piece.pieceHeight = h;
            piece.pieceLever = round3((s.topLevel + s.bottomLevel) / 2 - yr);
            piece.pieceForce = round3(s.topPressure * h);
            piece.pieceMoment = round3(piece.pieceForce * piece.pieceLever);
            add(piece);
            continue;
        }
        // The two triangles, full at the top and at the bottom, act 1/3 and 2/3 of the height
        // down. For 60 to 40 over levels 1 to −9 the levers about −9 are 6.667 and 3.333.
        for (int j = 0; j < 2; ++j) {
            const double p = j == 0 ? s.topPressure : s.bottomPressure;
            if (!(p >= 0.00001)) continue;
            SlopingPiece piece;
            piece.pieceKind = kSegmentLinear;
            piece.piecePart = part;
            piece.piecePressure = p;
            piece.pieceHeight = h;
            piece.pieceLever = round3(s.topLevel - (j + 1) * h / 3 - yr);
            piece.pieceForce = round3(0.5 * p * h);
            piece.pieceMoment = round3(piece.pieceForce * piece.pieceLever);
            add(piece);
        }
    }
    for (int part = 0; part < 2; ++part)
        out.partLever[part] =
            std::fabs(out.partForce[part]) >= kTol ? round3(out.partMoment[part] / out.partForce[part]) : 0;

    const double theta = slopeAngle(g);
    const double s = std::sin(theta);
    out.uprightForce = round3(r.lambdaUpright * out.partForce[1]);
    out.slopingForce = round3(r.lambdaSloping * out.partForce[0]);
    out.uprightForceCopy = out.uprightForce;
    out.uprightLever = out.partLever[1];
    // With λV = 1 the summed moment is kept, since the rounded lever would shift it: 600 × 6.267 =
    // 3760.2 against 3760.04.
    out.uprightMoment = std::fabs(r.lambdaUpright - 1.0) >= kTol ? round3(out.uprightForce * out.uprightLever)
                                                                  : out.partMoment[1];
    // The shares sin²θ and sinθ·cosθ keep the resultant normal to the slope.
    out.slopingHorizontalForce = round3(s * s * out.slopingForce);
    out.slopingLever = out.partLever[0];
    out.slopingHorizontalMoment = round3(out.slopingHorizontalForce * out.slopingLever);
    out.slopingVerticalForce = round3(0.5 * std::sin(2 * theta) * out.slopingForce);
    // The force acts where the slope line reaches level yr + slopingLever; its lever is the
    // horizontal distance from there to checkX. The division needs z1 and z2 to differ, so the
    // caller must keep degenerate slopes out.
    out.slopingVerticalLever =
        round3(checkX - (g.x1 + (yr + out.slopingLever - g.z1) * (g.x2 - g.x1) / (g.z2 - g.z1)));
    out.slopingVerticalMoment = round3(out.slopingVerticalForce * out.slopingVerticalLever);
    out.horizontalForce = out.uprightForceCopy + out.slopingHorizontalForce;
    out.horizontalMoment = out.uprightMoment + out.slopingHorizontalMoment;
    out.verticalForce = out.slopingVerticalForce;
    out.verticalMoment = out.slopingVerticalMoment;
}

}  // namespace engine
