/*
 * Works out the wave pressure on a wall's front at the crest and at the trough, and the uplift at
 * the toe of each check point. One function picks the formula kind from depth, wave height and the
 * works present; the crest and trough functions branch on such a kind, append segments from the
 * top down and store p1, pu, the pressure height and the overtopping flag in the result. The
 * uplift function reads those stored values and the front profile, so it has to run after them. A
 * pressure function returns nullptr on success, or the name of the quantity that is zero, and then
 * the front is left empty.
 */
#include "engine/water/wave_fishing_port.h"

#include <algorithm>
#include <cmath>

#include "engine/core/rounding.h"
#include "engine/water/pressure_profile.h"

namespace engine {

namespace {

constexpr double kTol = 0.0001;
constexpr double kPiValue = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

// Intermediate values are rounded as well as final ones, and later formulas build on the rounded
// figures, so moving a rounding can change the last digit of a result.
double round3(double v) { return roundToUnit(v, 0.001, 0); }

void linear(PressureProfile& p, double top, double pTop, double bottom, double pBottom) {
    appendSegment(p, top, pTop, bottom, pBottom, kSegmentLinear);
}
void uniform(PressureProfile& p, double top, double bottom, double intensity) {
    appendSegment(p, top, intensity, bottom, intensity, kSegmentUniform);
}

// Within kTol the crest and the pressure top count as equal and atEqual decides: top 3.0 with
// crest 2.9 gives 1, while crest 2.99995 follows atEqual.
int overtoppingAgainst(double crest, double top, int atEqual) {
    if (crest < top - kTol) return 1;
    if (crest > top + kTol) return 0;
    return atEqual == 1 ? 1 : 0;
}

// The first segment that reaches `level` or below ends there (intensity interpolated and
// rounded); the rest are dropped.
void cutAt(PressureProfile& p, double level) {
    // Relies on segments running from top to bottom. If none reaches the level, the profile stays
    // as it is.
    auto& segs = p.segments;
    for (std::size_t i = 0; i < segs.size(); ++i) {
        PressureSegment& s = segs[i];
        if (s.bottomLevel > level + kTol) continue;
        // A segment without height keeps its bottom pressure, as the slope would divide by zero.
        // Example: 0 at level 2 to 30 at level -1, cut at level 0, gives 0 + 30 / -3 * -2 = 20.
        if (std::fabs(s.bottomLevel - s.topLevel) >= kTol)
            s.bottomPressure = round3(s.topPressure + (s.bottomPressure - s.topPressure) /
                                                          (s.bottomLevel - s.topLevel) * (level - s.topLevel));
        s.bottomLevel = level;
        segs.resize(i + 1);
        return;
    }
}

void finish(const FishingPortInputs& in, PressureProfile& front, double top) {
    if (in.lowerLimit == 1) cutProfileAtLowerLimit(front, in.lowerLimitLevel);
    // When the pressure top is at or below the wall's bottom nothing acts on the wall. The emptied
    // front is also what makes the uplift function return zero intensities.
    if (std::fabs(in.wallBottomLevel - top) < kTol || top < in.wallBottomLevel) front.segments.clear();
}

// Sainflou's standing-wave values shared by the crest and the trough.
struct Standing {
    double kh = 0, delta0 = 0, q = 0, p2 = 0;
};

// Returns the name of the zero quantity, or nullptr once all four values are set.
const char* standing(const FishingPortInputs& in, Standing& s) {
    if (std::fabs(in.waveLength) < kTol) return "波長L";
    const double h = in.tideLevel - in.groundLevelAtH;
    s.kh = kTwoPi * h / in.waveLength;
    // tanh(kh) is a divisor below, so a zero depth has to stop here.
    if (std::fabs(s.kh) < 1e-12) return "水深h";
    const double H = in.waveHeight;
    // With H = 2, wave length 40 and h = 5, kh is 0.785 and tanh 0.656, so delta0 = 0.314 / 0.656
    // = 0.479.
    s.delta0 = round3(kPiValue * H * H / in.waveLength / std::tanh(s.kh));
    s.q = round3(in.unitWeight * in.alpha1 * H);
    s.p2 = round3(in.unitWeight * H / std::cosh(s.kh));
    return nullptr;
}

}  // namespace

int fishingPortKind(double H, double d, const FishingPortSwitches& sw, int direction, int troughSwitch) {
    // Depth up to twice the wave height counts as breaking; the first test lets a depth just above
    // it pass too, such as 4.00005 for H = 2.
    const bool breaking = std::fabs(d - 2 * H) < kTol || 2 * H >= d;
    // Here the works in front of the wall are ignored, leaving just the two kinds for which the
    // trough function builds a pressure.
    if (direction == 1 && troughSwitch == 1) return breaking ? kFishingBreaking : kFishingStanding;
    int kind = kFishingStanding;
    // The first switch that is set wins, whatever the depth; breaking is considered only when none
    // of them is.
    if (sw.absorbingWorks == 1)
        kind = kFishingAbsorbingCover;
    else if (sw.alongWall == 1)
        kind = kFishingAlongWall;
    else if (sw.waterChamber == 1)
        kind = kFishingWaterChamber;
    else if (sw.submerged == 1)
        kind = kFishingSubmerged;
    else if (breaking)
        kind = kFishingBreaking;
    // These two replace a breaking wave only, so a standing wave stays standing. Order matters:
    // with both set, the upright block wins because the kind is then no longer breaking.
    if (kind == kFishingBreaking && sw.uprightBlock == 1) kind = kFishingUprightBlock;
    if (kind == kFishingBreaking && sw.absorbingWorks == 3) kind = kFishingAbsorbingCover;
    return kind;
}

const char* fishingPortCrestPressure(const FishingPortInputs& in, WavePressureResult& r, PressureProfile& front) {
    const double L = in.tideLevel, W = in.wallBottomLevel, C = in.crestLevel, H = in.waveHeight, w0 = in.unitWeight;
    const double beta = in.incidenceAngle * kPiValue / 180.0;
    front.segments.clear();
    double top = L;
    switch (in.kind) {
    case kFishingStanding: {
        Standing s;
        if (const char* zero = standing(in, s)) return zero;
        const double h = L - in.groundLevelAtH;
        // The tide-to-ground height divides in S and H + delta0 divides in A, so both are checked
        // before either is used.
        if (std::fabs(in.groundLevelAtH - L) < kTol) return "水深h";
        if (std::fabs(H + s.delta0) < kTol) return "波高H";
        r.pressureTopHeight = s.delta0;
        r.partialBreakingPressure = s.q;
        r.p2 = s.p2;
        r.p1 = round3((H + s.delta0) / (h + H + s.delta0) * (w0 * h + s.p2));
        r.pu = round3(w0 * H / std::cosh(kTwoPi * (L - W) / in.waveLength));
        top = L + H + s.delta0;
        // U and B bound the band of half a wave height either side of the tide level where the
        // partial breaking intensity q replaces the sloping pressure.
        const double U = round3(L + H / 2), B = round3(L - H / 2);
        // S is the line through p1 at the tide level and p2 at the ground level, continued to
        // wherever the wall's bottom lies. A falls from p1 at the tide level to 0 at the top: with
        // L = 0, H = 2, delta0 = 0.5 and p1 = 20, A(1) = 1.5 * 20 / 2.5 = 12.
        auto S = [&](double z) { return round3(r.p1 + (z - L) * (r.p2 - r.p1) / (in.groundLevelAtH - L)); };
        auto A = [&](double z) { return round3((top - z) * r.p1 / (H + s.delta0)); };
        if (in.partialBreakingConsidered) {
            if (C >= top - kTol) {
                linear(front, top, 0, U, A(U));
            } else if (C > U + kTol) {
                linear(front, C, A(C), U, A(U));
            }
            if (C > U + kTol) {
                // The pressure jumps from A(U) to q here and from q to S(B) at the band's lower
                // end. The band is split at the tide level although q is the same on both sides.
                uniform(front, U, L, s.q);
                uniform(front, L, B, s.q);
                linear(front, B, S(B), W, S(W));
            } else if (C > L + kTol) {
                uniform(front, C, L, s.q);
                uniform(front, L, B, s.q);
                linear(front, B, S(B), W, S(W));
            } else if (C > B + kTol) {
                uniform(front, C, B, s.q);
                linear(front, B, S(B), W, S(W));
            } else {
                // The crest lies at or below the band, so q does not appear at all.
                linear(front, C, S(C), W, S(W));
            }
        } else {
            if (C >= top - kTol) {
                linear(front, top, 0, L, r.p1);
                linear(front, L, r.p1, W, S(W));
            } else if (C > L + kTol) {
                linear(front, C, A(C), L, r.p1);
                linear(front, L, r.p1, W, S(W));
            } else {
                linear(front, C, S(C), W, S(W));
            }
        }
        break;
    }
    case kFishingBreaking:
    case kFishingAbsorbingCover:
    case kFishingUprightBlock: {
        const double c2 = std::cos(beta) * std::cos(beta);
        if (in.kind == kFishingBreaking) {
            // From 45 degrees on, alpha2 takes over and the angle no longer counts; below that the
            // intensity falls with the squared cosine, to 0.75 of its head-on value at 30 degrees.
            r.p1 = in.incidenceAngle >= 45 ? round3(w0 * in.alpha2 * H) : round3(w0 * in.alpha1 * H * c2);
            r.pressureTopHeight = round3(1.25 * H);
            r.pu = round3(1.25 * w0 * H);
        } else if (in.kind == kFishingAbsorbingCover) {
            // Uses the plain cosine, not its square; as cos 45 is about 0.707, the change to 0.7
            // is small.
            r.p1 = in.incidenceAngle >= 45 ? round3(0.7 * w0 * H) : round3(w0 * H * std::cos(beta));
            r.pressureTopHeight = H;
            r.pu = round3(w0 * H);
        } else {
            r.p1 = round3(1.25 * w0 * H * c2);
            r.pressureTopHeight = round3(1.25 * H);
            r.pu = round3(1.25 * w0 * H);
        }
        top = L + r.pressureTopHeight;
        uniform(front, std::min(top, C), W, r.p1);
        break;
    }
    case kFishingAlongWall: {
        if (std::fabs(H) < kTol) return "波高H";
        r.p1 = round3(w0 * H);
        r.pressureTopHeight = round3(0.75 * H);
        r.pu = round3(w0 * H);
        top = L + r.pressureTopHeight;
        // Pressure grows from 0 at 0.75H above the tide to p1 at 0.25H below it, a height of
        // exactly H. A crest below the top cuts the line: H = 2 and a crest 0.5 above the tide
        // give (1.5 - 0.5) / 2, half of p1.
        const double firstLevel = top <= C ? top : C;
        const double firstPressure = top <= C ? 0 : round3((top - C) * r.p1 / H);
        const double Q = round3(0.25 * H);
        if (in.groundLevelAtH <= L - Q) {
            linear(front, firstLevel, firstPressure, L - Q, r.p1);
            uniform(front, L - Q, W, r.p1);
        } else {
            linear(front, firstLevel, firstPressure, W, round3((top - in.groundLevelAtH) * r.p1 / H));
        }
        // If the wall's bottom lies above L - Q, the sloping segment already passes it; the cut
        // ends that segment at the wall's bottom and drops the upside-down uniform one.
        cutAt(front, W);
        break;
    }
    default: {   // water chamber, submerged breakwater
        // The factor 1.3 raises the front pressure only; pu below stays at w0 * H.
        r.p1 = round3((in.kind == kFishingWaterChamber ? 1.3 : 1.0) * w0 * H);
        r.pressureTopHeight = round3(H);
        r.pu = round3(w0 * H);
        top = L + r.pressureTopHeight;
        if (C >= top - kTol) {
            linear(front, top, 0, L, r.p1);
            uniform(front, L, W, r.p1);
        } else if (C >= L - kTol) {
            if (std::fabs(r.pressureTopHeight) < kTol) return "波高H";
            linear(front, C, (top - C) * r.p1 / r.pressureTopHeight, L, r.p1);
            uniform(front, L, W, r.p1);
        } else {
            uniform(front, C, W, r.p1);
        }
        cutAt(front, W);
        break;
    }
    }
    // Compares with the full pressure top, not with the profile's first level, which may already
    // be limited by the crest.
    r.overtopping = overtoppingAgainst(C, top, in.overtopsAtEqualTop);
    finish(in, front, top);
    return nullptr;
}

const char* fishingPortTroughPressure(const FishingPortInputs& in, WavePressureResult& r, PressureProfile& front) {
    const double L = in.tideLevel, W = in.wallBottomLevel, C = in.crestLevel, H = in.waveHeight, w0 = in.unitWeight;
    front.segments.clear();
    if (in.kind == kFishingStanding) {
        Standing s;
        if (const char* zero = standing(in, s)) return zero;
        r.pressureTopHeight = s.delta0;
        r.partialBreakingPressure = s.q;
        r.p2 = s.p2;
        r.p1 = round3((H - s.delta0) * w0);
        r.pu = w0 * H / std::cosh(kTwoPi * (L - W) / in.waveLength);
        // D is the trough level, where the pressure reaches p1: H = 2, delta0 = 0.5 and w0 = 10
        // give 15 at 1.5 below the tide. Above D it falls to 0 at the tide level, below D it runs
        // toward p2 at the ground.
        const double D = L - (H - s.delta0);
        r.overtopping = overtoppingAgainst(C, L, in.overtopsAtEqualTop);
        if (std::fabs(in.groundLevelAtH - D) < kTol) return "水深h";
        auto S = [&](double z) { return r.p1 + (z - D) * (r.p2 - r.p1) / (in.groundLevelAtH - D); };
        if (C >= L - kTol) {
            linear(front, L, 0, D, r.p1);
            linear(front, D, r.p1, W, round3(S(W)));
        } else if (C > D + kTol) {
            if (std::fabs(H - s.delta0) < kTol) return "波高H－δ0";
            linear(front, C, round3((L - C) * r.p1 / (H - s.delta0)), D, r.p1);
            linear(front, D, r.p1, W, round3(S(W)));
        } else {
            linear(front, C, S(C), W, round3(S(W)));
        }
    } else if (in.kind == kFishingBreaking) {
        r.troughPressure = round3(0.5 * w0 * H);
        r.pu = r.troughPressure;
        const double e = round3(0.5 * H);
        const double tp = r.troughPressure;
        // Full trough pressure is reached 0.5H below the tide. If the wall ends sooner, only a
        // share is reached: H = 4 and w0 = 10 give 20 at depth 2, so a wall ending at depth 1 gets
        // 10 there.
        if (e <= L - W) {
            const double D = L - e;
            if (C >= L - kTol) {
                r.overtopping = 0;
                linear(front, L, 0, D, tp);
                uniform(front, D, W, tp);
            } else if (C <= D + kTol) {
                r.overtopping = 1;
                uniform(front, C, W, tp);
            } else {
                r.overtopping = 1;
                linear(front, C, round3((L - C) * tp / e), D, tp);
                uniform(front, D, W, tp);
            }
        } else {
            if (std::fabs(e) < kTol) return "波の谷の深さ(0.5H)";
            r.overtopping = overtoppingAgainst(C, L, in.overtopsAtEqualTop);
            if (C < L - kTol)
                linear(front, C, round3((L - C) * tp / e), W, round3(tp * (L - W) / e));
            else
                linear(front, L, 0, W, round3(tp * (L - W) / e));
        }
    } else {
        // The other kinds have no trough pressure: the front stays empty and this still counts as
        // success.
        r.pu = 0;
        r.overtopping = 0;
    }
    finish(in, front, L);
    return nullptr;
}

// The i-th point fills r.uplift[i] without a size check, so the result needs room for every point.
// The segments' owners and unreduced pressures must be set beforehand.
void fishingPortUpliftIntensity(const FishingPortUpliftSettings& s, int direction, WavePressureResult& r,
                                std::span<const CheckPointRecord> points) {
    const int kind = r.fishingPortFormulaKind;
    const double L = s.tideLevel, H = s.waveHeight;
    const bool hasPressure = !r.front.segments.empty();
    const double top = hasPressure ? r.front.segments.front().topLevel : 0;
    // 1 takes pu, 2 takes the front pressure at the point, and 0 takes pu only at the wall's
    // bottom level. The wave kind overrides the option for standing and breaking waves alone.
    int m = s.upliftOption;
    if (s.byWaveKind == 1 && kind == kFishingStanding) m = 2;
    if (s.byWaveKind == 1 && kind == kFishingBreaking) m = 1;

    for (std::size_t i = 0; i < points.size(); ++i) {
        const CheckPointRecord& p = points[i];
        CheckPointUplift& u = r.uplift[i];
        const double yr = rotationLevel(p, direction);
        if (s.rockSeated == 1 || !(hasPressure && yr < top - kTol)) {
            u.frontToeIntensity = 0;
            continue;
        }
        // The last segment owned by this point or an earlier one wins, and its unreduced bottom
        // pressure is used; without such a segment it stays 0. With owners 0, 0, 1, 2 the point
        // with index 1 takes the third segment.
        double face = 0;
        for (const PressureSegment& seg : r.front.segments)
            if (seg.ownerCheckPoint >= 0 && seg.ownerCheckPoint <= static_cast<int>(i)) face = seg.unreducedPressure[1];
        const bool hydrostaticRule = direction == 0 && s.aboveTideOption == 1 && L + s.aboveTideHeight <= p.checkLevel + kTol;
        // Besides returning the intensity, this records the depth and sets the flag to 1, so call
        // it only when its value is used. The depth is measured from the crest when overtopped
        // under option 0, otherwise from the pressure top: tide 1, height 2.5 and base 1.5 give 2.
        auto hydrostatic = [&] {
            const double base = s.depthLowerLimitOption == 0 ? p.checkLevel : p.frontToeY;
            u.hydrostaticDepth = r.overtopping == 1 && s.overtoppingDepthOption == 0
                                     ? round3(s.crestLevel - base)
                                     : round3(L + r.pressureTopHeight - base);
            u.hydrostatic = 1;
            return s.unitWeight * u.hydrostaticDepth;
        };
        double intensity = 0;
        if (s.given == 1) {
            intensity = hydrostaticRule ? hydrostatic() : (i < s.givenFrontToe.size() ? s.givenFrontToe[i] : 0.0);
        } else {
            const bool fromPu = m == 1 || (m == 0 && std::fabs(yr - s.wallBottomLevel) < kTol);
            intensity = fromPu ? r.pu : face;
            // The face pressure near the tide level may hold q. With the option at 0, a point
            // within half a wave height of the tide gets the sloping pressure instead, by the same
            // lines as the crest profile.
            if (direction == 0 && kind == kFishingStanding && !fromPu && s.partialBreakingOption == 0) {
                const double band = H / 2 + 0.00001, z = p.checkLevel;
                const double hd = H + r.pressureTopHeight;
                if (z >= L && z <= L + band && std::fabs(hd) >= kTol)
                    intensity = (L + hd - z) * r.p1 / hd;
                else if (z >= L - band && z < L && std::fabs(s.groundLevelAtH - L) >= kTol)
                    intensity = r.p1 + (z - L) * (r.p2 - r.p1) / (s.groundLevelAtH - L);
            }
            // Has to be cleared before the rule below, which may set it to 1 or 2.
            if (direction == 0) u.hydrostatic = 0;
            if (hydrostaticRule) {
                if (kind == kFishingStanding) {
                    u.hydrostatic = 2;
                    // Goes back to the face pressure, discarding a pu or sloping value chosen
                    // above.
                    intensity = face;
                } else {
                    intensity = hydrostatic();
                }
            }
        }
        u.frontToeIntensity = round3(intensity);
    }
}

}  // namespace engine
