/*
 * Turns one tsunami case into pressure profiles on the front and back faces, then into the uplift
 * at each check point. The profiles come from a formula or from entered rows, and either source
 * replaces the segments the record held. Without a given table, the uplift intensities are read
 * from the formula code and the segments in the record, so the segments must have been assigned to
 * check points in between. The uplift forces come last and split those intensities into triangles.
 */
#include "engine/water/wave_tsunami.h"

#include <algorithm>
#include <cmath>

#include "engine/core/rounding.h"
#include "engine/water/pressure_profile.h"

namespace engine {

namespace {

constexpr double kTol = 0.0001;

double round3(double v) { return roundToUnit(v, 0.001, 0); }

bool tanimotoFamily(int formula) { return formula == 0 || formula == 1 || formula == 5; }

void addSegment(PressureProfile& p, double top, double pTop, double bottom, double pBottom) {
    appendSegment(p, top, pTop, bottom, pBottom, std::fabs(pTop - pBottom) >= 0.00001 ? kSegmentLinear : kSegmentUniform);
}

// The first segment whose top lies above `level` and whose bottom lies at or below it ends
// there; later segments are dropped.
void cutAt(PressureProfile& p, double level) {
    auto& segs = p.segments;
    for (std::size_t i = 0; i < segs.size(); ++i) {
        PressureSegment& s = segs[i];
        if (!(s.topLevel > level + kTol && s.bottomLevel <= level + kTol)) continue;
        // The slope needs the old bottom, so the pressure is interpolated before bottomLevel
        // moves: 0 at level 1 and 20 at level −1, cut at 0, gives 10.
        s.bottomPressure = round3(s.topPressure + (s.bottomPressure - s.topPressure) /
                                                      (s.bottomLevel - s.topLevel) * (level - s.topLevel));
        s.bottomLevel = level;
        segs.resize(i + 1);
        return;
    }
}

// The wall bottom is cut first, so a lower limit below it finds nothing left to cut. cutAt leaves
// a profile wholly below the level as it is, hence the separate clearing for the lower limit.
void finishFace(PressureProfile& p, double wallBottom, int lowerLimit, double lowerLevel) {
    cutAt(p, wallBottom);
    if (lowerLimit == 1) {
        cutAt(p, lowerLevel);
        if (!p.segments.empty() && p.segments.front().topLevel < lowerLevel - kTol) p.segments.clear();
    }
    for (PressureSegment& s : p.segments)
        s.segmentKind = std::fabs(s.topPressure - s.bottomPressure) >= 0.00001 ? kSegmentLinear : kSegmentUniform;
}

// Given rows of one face cut at the crest and the lower bound.
void givenFace(std::span<const IntensityRow> rows, double crest, double bound, PressureProfile& p) {
    for (const IntensityRow& row : rows) {
        const double a = row.upperLevel, b = row.lowerLevel, pa = row.upperIntensity, pb = row.lowerIntensity;
        if (!(b < crest - kTol && a > bound + kTol)) continue;
        // Called only for a row that crosses the crest or the bound, so b − a is not zero. A row
        // from 10 to 0 with 0 to 50, cut at a crest of 8, starts with 50 × 2 / 10 = 10.
        auto at = [&](double z) { return round3(pa + (pb - pa) * (z - a) / (b - a)); };
        const double top = a > crest ? crest : a, pTop = a > crest ? at(crest) : pa;
        const double bottom = b < bound ? bound : b, pBottom = b < bound ? at(bound) : pb;
        addSegment(p, top, pTop, bottom, pBottom);
    }
}

}  // namespace

// Both profiles are emptied before the first return, so a Tanimoto pull wave or a zero quantity
// leaves no segments. pushTop is written only by the Tanimoto family; when L + 2 aI passes the
// crest it keeps the caller's value.
const char* tsunamiPressure(const TsunamiInputs& in, int direction, WavePressureResult& r, FlagAndLevel& pushTop) {
    TsunamiPressureValues& v = r.tsunami;
    const double L = in.tideLevel, W = in.wallBottomLevel;
    v.formula = in.formula;
    v.crestLevel = in.crestLevel;
    v.backCrestLevel = in.backCrestLevel;
    v.wallBottom = W;
    v.tideLevel = L;
    v.bottomDepth = L - W;
    v.crestHeight = in.crestLevel - L;
    v.backCrestHeight = in.backCrestLevel - L;
    v.amplitude = direction == 0 ? in.amplitude : 0;
    v.frontFactor = in.frontFactor;
    v.backFactor = in.backFactor;
    v.frontRise = in.frontRise;
    v.backRise = in.backRise;
    r.front.segments.clear();
    r.back.segments.clear();

    if (tanimotoFamily(in.formula)) {
        if (direction == 1) return nullptr;   // no pull-wave pressure
        const double aI = v.amplitude;
        v.coefficientSwitch = in.coefficientSwitch;
        v.depthHLevel = in.depthHLevel;
        v.depthH = L - in.depthHLevel;
        const double eta = 3 * aI;
        v.frontRise = eta;
        if (std::fabs(eta) < kTol) return "津波の振幅aI";
        if (v.crestHeight <= eta) {
            v.effectiveCrestHeight = v.crestHeight;
            v.crestBelowRise = 1;
        } else {
            v.effectiveCrestHeight = eta;
            v.crestBelowRise = 0;
        }
        double alpha = 2.2, lambda = 1.0;
        if (in.formula == 1) {
            alpha = 3.0;
        } else if (in.formula == 5) {
            v.lambdaFormula = in.lambdaFormula;
            if (in.coefficientSwitch == 0) {
                alpha = in.enteredAlpha;
                lambda = in.enteredLambda;
            } else {
                if (std::fabs(v.depthH) < kTol) return "水深h(津波)";
                // The ratio is rounded before it picks the rules. The pieces of α meet at the
                // limits, 1 + 8 × 0.15 = 2.2 and 1 + 8 × 0.25 = 3.0, and each λ line starts at 1:
                // 1.27 − 1.8 × 0.15 and 1.36 − 1.8 × 0.2.
                const double ratio = round3(aI / v.depthH);
                v.amplitudeRatio = ratio;
                if (ratio < 0.15) {
                    alpha = 2.2;
                    v.alphaRule = 0;
                } else if (ratio < 0.25) {
                    alpha = roundToUnit(1.0 + 8 * ratio, 0.1, 0);
                    v.alphaRule = 1;
                } else {
                    alpha = 3.0;
                    v.alphaRule = 2;
                }
                const double from = in.lambdaFormula == 0 ? 0.15 : 0.2;
                const double base = in.lambdaFormula == 0 ? 1.27 : 1.36;
                if (ratio >= from) {
                    lambda = base - 1.8 * ratio;
                    v.tsunamiLambdaRule = 1;
                } else {
                    lambda = 1.0;
                    v.tsunamiLambdaRule = 0;
                }
                lambda = roundToUnit(lambda, 0.01, 0);
            }
        }
        v.alpha = alpha;
        v.lambda = lambda;
        v.frontPressure = round3(alpha * lambda * kTsunamiRho0g * aI);
        v.crestPressure = round3((1 - v.effectiveCrestHeight / eta) * v.frontPressure);
        // Formula 5 keeps 2.2 for the uplift even when α is larger: aI = 2.5 with λ = 0.82 and α =
        // 3.0 gives 62.141 on the front but 45.57 as uplift.
        v.upliftPressure = in.formula == 5 ? round3(lambda * 2.2 * kTsunamiRho0g * aI) : v.frontPressure;
        if (W <= L + eta) {
            // With the crest below the tide level there is no sloping part, and the crest formula
            // would give more than p1, so one segment carries p1 at both ends.
            if (v.effectiveCrestHeight <= kTol) {
                addSegment(r.front, in.crestLevel, v.frontPressure, W, v.frontPressure);
            } else {
                addSegment(r.front, L + v.effectiveCrestHeight, v.crestPressure, L, v.frontPressure);
                addSegment(r.front, L, v.frontPressure, W, v.frontPressure);
            }
        }
        // Only a drop behind the wall loads the back face. The pressure is positive because it
        // acts with the push wave, and it grows from 0 at L to its full value at L + backRise.
        if (in.backRise >= -kTol) {
            v.backPressure = v.backCrestPressure = v.backUplift = 0;
        } else {
            v.backPressure = round3(std::fabs(in.backRise) * kTsunamiRho0g);
            v.backCrestPressure = 0;
            v.backUplift = -v.backPressure;
            if (L > W) {
                addSegment(r.back, L, 0, L + in.backRise, v.backPressure);
                addSegment(r.back, L + in.backRise, v.backPressure, W, v.backPressure);
            }
        }
        if (L + 2 * aI <= in.crestLevel) {
            pushTop.flag = 1;
            pushTop.level = L + 2 * aI;
        }
    } else {
        // Hydrostatic difference (2, 4) and 水工研提案式 (3), both directions.
        const double hp = v.bottomDepth, ef = in.frontRise, er = in.backRise;
        v.effectiveCrestHeight = v.crestHeight <= ef ? v.crestHeight : ef;
        v.frontPressure = round3((hp + ef) * kTsunamiRho0g * in.frontFactor);
        // For ηf = 8, a crest height of 7 and h' = 11 this is 1 / 19 × 191.982 = 10.104. A depth
        // near zero gives 0 instead of ending the call.
        v.crestPressure =
            std::fabs(hp + ef) >= kTol ? round3((ef - v.effectiveCrestHeight) / (hp + ef) * v.frontPressure) : 0;
        v.effectiveBackCrestHeight = v.backCrestHeight <= er ? v.backCrestHeight : er;
        v.backPressure = round3((hp + er) * kTsunamiRho0g * in.backFactor);
        v.backCrestPressure =
            std::fabs(hp + er) >= kTol ? round3((er - v.effectiveBackCrestHeight) / (hp + er) * v.backPressure) : 0;
        // The sign goes only into the segments; the values in v stay as computed. A push wave has
        // the front positive and the back negative, a pull wave the reverse.
        const double sign = direction == 0 ? 1.0 : -1.0;
        if (L + ef > W + kTol)
            addSegment(r.front, L + v.effectiveCrestHeight, sign * v.crestPressure, W, sign * v.frontPressure);
        if (L + er > W + kTol)
            addSegment(r.back, L + v.effectiveBackCrestHeight, -sign * v.backCrestPressure, W, -sign * v.backPressure);
        // Formula 3 does get an uplift, but tsunamiUpliftIntensity takes it from the profiles, not
        // from these fields.
        v.upliftPressure = v.backUplift = 0;
    }
    finishFace(r.front, W, in.lowerLimit, in.lowerLimitLevel);
    finishFace(r.back, W, in.backLowerLimit, in.backLowerLimitLevel);
    return nullptr;
}

void givenTsunamiIntensities(const GivenTsunamiInputs& in, WavePressureResult& r) {
    double bound = in.wallBottomLevel;
    if (in.lowerLimit == 1 && in.lowerLimitLevel > in.wallBottomLevel - kTol) bound = in.lowerLimitLevel;
    r.front.segments.clear();
    r.back.segments.clear();
    givenFace(in.frontRows, in.crestLevel, bound, r.front);
    givenFace(in.backRows, in.crestLevel, bound, r.back);
}

void tsunamiUpliftIntensity(int direction, bool rockSeated, double crestLevel, WavePressureResult& r,
                            std::span<const CheckPointRecord> points, const double (*given)[4]) {
    const int formula = r.tsunami.formula;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CheckPointRecord& p = points[i];
        CheckPointUplift& u = r.uplift[i];
        u.frontEnd[0] = p.frontToeX;
        u.frontEnd[1] = p.frontToeY;
        u.rearEnd[0] = p.backToeX;
        u.rearEnd[1] = p.backToeY;
        u.crownFrontEnd[0] = p.frontToeX;
        u.crownFrontEnd[1] = crestLevel;
        u.crownRearEnd[0] = p.backToeX;
        u.crownRearEnd[1] = crestLevel;
        // The given table is taken before the formula is looked at, since givenTsunamiIntensities
        // leaves r.tsunami untouched.
        if (given) {
            u.frontToeIntensity = given[i][0];
            u.rearIntensity = given[i][1];
            u.crownFrontIntensity = given[i][2];
            u.crownRearIntensity = given[i][3];
            continue;
        }
        // This branch and the next set only a status; the intensities keep the record's values,
        // which are zero in a new record and then yield no parts.
        if (formula == 2 || formula == 4) {
            u.upliftStatus = 3;
            continue;
        }
        if (rockSeated && tanimotoFamily(formula)) {
            u.upliftStatus = 4;
            continue;
        }
        const int k = static_cast<int>(i);
        // Later matches overwrite earlier ones, so the result is the lower-end pressure of the
        // last segment owned by check point k or an earlier one. Segments with a negative owner
        // are skipped.
        auto last = [k](const PressureProfile& profile, bool& found) {
            double value = 0;
            found = false;
            for (const PressureSegment& s : profile.segments)
                if (s.ownerCheckPoint >= 0 && s.ownerCheckPoint <= k) {
                    value = s.unreducedPressure[1];
                    found = true;
                }
            return value;
        };
        bool frontFound = false, backFound = false;
        const double front = last(r.front, frontFound);
        const double back = last(r.back, backFound);
        // Uplift is positive upward in both directions while the profile sign follows the wave,
        // hence the negations: a pull wave's −141.46 in front becomes 141.46, and a Tanimoto back
        // pressure of 10.104 becomes −10.104 at the rear.
        if (!frontFound)
            u.frontToeIntensity = 0;
        else if (direction == 0)
            u.frontToeIntensity = formula == 5 ? r.tsunami.upliftPressure : front;
        else
            u.frontToeIntensity = -front;
        u.rearIntensity = direction == 0 ? -back : back;
        if (formula == 3) {
            u.crownFrontIntensity = -r.tsunami.crestPressure;
            u.crownRearIntensity = -r.tsunami.backCrestPressure;
        }
    }
}

void tsunamiUpliftForces(int direction, WavePressureResult& r, std::span<const CheckPointRecord> points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CheckPointRecord& p = points[i];
        CheckPointUplift& u = r.uplift[i];
        u.partCount = 0;
        u.totalForce = u.totalMoment = 0;
        const double base = std::fabs(p.backToeX - p.frontToeX);
        if (base < kTol) {
            u.upliftStatus = 2;
            continue;
        }
        const double xf = p.frontToeX;
        // Moments are taken about checkX for a push wave and negativePressureX for a pull wave;
        // the lever is positive at smaller x for push and at larger x for pull.
        const double rotation = direction == 0 ? p.checkX : p.negativePressureX;
        auto lever = [&](double x) { return round3(direction == 0 ? rotation - x : x - rotation); };
        auto part = [&](double intensity, double width, double leverValue) {
            const int n = u.partCount++;
            u.partIntensity[n] = intensity;
            u.partWidth[n] = width;
            u.partLever[n] = leverValue;
            u.partForce[n] = round3(intensity * width * 0.5);
            u.partMoment[n] = round3(u.partForce[n] * leverValue);
            u.totalForce += u.partForce[n];
            u.totalMoment += u.partMoment[n];
        };
        const double f = u.frontToeIntensity, rear = u.rearIntensity;
        if ((f > kTol && rear < -kTol) || (f < -kTol && rear > kTol)) {
            // The intensity line crosses zero at b1: 10 × 44.459 / (44.459 + 10.104) = 8.148. Each
            // triangle peaks at its own toe, so its centroid lies a third of its width from that
            // toe.
            const double b1 = round3(base * f / (f - rear));
            const double b2 = base - b1;
            part(f, b1, lever(xf + b1 / 3));
            part(rear, b2, lever(xf + b1 + 2 * b2 / 3));
            u.widthLimited = 2;
            continue;
        }
        // Without a sign change the two intensities form a trapezoid, taken as two triangles over
        // the full base: 141.46 and 101.043 on 10 m give 707.3 + 505.215. The crest values are
        // split the same way.
        if (std::fabs(f) > kTol) part(f, base, lever(xf + base / 3));
        if (std::fabs(rear) > kTol) part(rear, base, lever(xf + 2 * base / 3));
        if (std::fabs(u.crownFrontIntensity) > kTol) part(u.crownFrontIntensity, base, lever(xf + base / 3));
        if (std::fabs(u.crownRearIntensity) > kTol) part(u.crownRearIntensity, base, lever(xf + 2 * base / 3));
    }
}

}  // namespace engine
