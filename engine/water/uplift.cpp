/*
 * Works out the uplift under the check planes of one wave record in two passes over the same
 * points. upliftIntensity picks and rounds the front-toe intensity; upliftForces has to run after
 * it, because it starts from that value, reduces it in place and builds one triangular piece from
 * it. Both work on r.uplift, indexed like points, so it needs an entry for each point. The
 * hydrostatic flag and upliftStatus are set but not cleared here, so a reused record must come
 * with its uplift reset.
 */
#include "engine/water/uplift.h"

#include <cmath>

#include "engine/core/rounding.h"
#include "engine/water/goda.h"
#include "engine/water/pressure_profile.h"

namespace engine {

namespace {

constexpr double kTol = 0.0001;

double round3(double v) { return roundToUnit(v, 0.001, 0); }

// The unreduced bottom intensity of the last front segment owned by a check point 0..k.
double faceIntensity(const PressureProfile& front, int k) {
    // The last match in segment order wins, and 0 stands when no segment is owned. For a face 6
    // (0) → 1 (50) → -8 (32) split at level 0, k = 0 gives 48 and k = 1 gives 32.
    double p = 0;
    for (const PressureSegment& s : front.segments)
        if (s.ownerCheckPoint >= 0 && s.ownerCheckPoint <= k) p = s.unreducedPressure[1];
    return p;
}

// With a single check point, target 1 admits nothing while 2, 3 and 4 all admit it; an unknown
// target turns the reduction off.
bool reductionAdmits(int target, int k, int count) {
    switch (target) {
    case 0: return true;
    case 1: return k != count - 1;
    case 2: return k == 0 || k == count - 1;
    case 3: return k == count - 1;
    case 4: return k == 0;
    default: return false;
    }
}

}  // namespace

void upliftIntensity(const UpliftSettings& s, int direction, WavePressureResult& r,
                     std::span<const CheckPointRecord> points) {
    const bool hasPressure = !r.front.segments.empty();
    const double top = hasPressure ? r.front.segments.front().topLevel : 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int k = static_cast<int>(i);
        const CheckPointRecord& p = points[i];
        CheckPointUplift& u = r.uplift[i];
        const double yr = rotationLevel(p, direction);
        // The first segment's top counts as the top of the pressure. A plane level with it to
        // within kTol gets 0, which upliftForces later turns into status 1.
        if (!(hasPressure && yr < top - kTol)) {
            u.frontToeIntensity = 0;
            continue;
        }
        auto hydrostatic = [&] {
            const double lower = s.depthLowerLimitOption == 0 ? yr : p.frontToeY;
            const double upper = r.overtopping == 1 && s.overtoppingDepthOption == 0 ? s.crestLevel
                                                                                      : s.tideLevel + r.etaStar;
            // The depth is rounded before it is multiplied: 6.000 × 10.1043 = 60.6258, stored in
            // the end as 60.626.
            u.hydrostaticDepth = round3(upper - lower);
            u.hydrostatic = 1;
            return u.hydrostaticDepth * kRho0g;
        };
        auto byOption = [&] {
            switch (s.upliftOption) {
            case 0: return std::fabs(yr - s.wallBottomLevel) < kTol ? r.pu : faceIntensity(r.front, k);
            case 1: return r.pu;
            default: return faceIntensity(r.front, k);
            }
        };
        const bool aboveTide =
            direction == 0 && s.aboveTideOption == 1 && p.checkLevel >= s.tideLevel + s.aboveTideHeight - kTol;
        double intensity = 0;
        // A plane above the tide limit takes the hydrostatic value even when intensities are
        // given, whatever the formula code; without given values only formula code 0 allows it.
        // Points beyond the end of givenFrontToe get 0.
        if (s.given == 1)
            intensity = aboveTide ? hydrostatic() : (i < s.givenFrontToe.size() ? s.givenFrontToe[i] : 0.0);
        else if (r.formulaCode == 0)
            intensity = aboveTide ? hydrostatic() : byOption();
        else
            intensity = byOption();
        u.frontToeIntensity = round3(intensity);
    }
}

const char* upliftForces(const UpliftSettings& s, int direction, WavePressureResult& r,
                         std::span<const CheckPointRecord> points) {
    const int count = static_cast<int>(points.size());
    for (int k = 0; k < count; ++k) {
        const CheckPointRecord& p = points[static_cast<std::size_t>(k)];
        CheckPointUplift& u = r.uplift[static_cast<std::size_t>(k)];
        const double base = std::fabs(p.backToeX - p.frontToeX);
        if (base < kTol) {
            u.upliftStatus = 2;
            continue;
        }
        if (u.frontToeIntensity <= 0.00001) {
            u.frontToeIntensity = 0;
            u.upliftStatus = 1;
            continue;
        }
        double width = base;
        u.widthLimited = 0;
        u.frontEnd[0] = p.frontToeX;
        u.frontEnd[1] = p.frontToeY;
        if (r.formulaCode == 1) {
            // Belongs to the whole record, like upliftWidth below, so both end up holding the last
            // plane that passed the two checks above.
            r.upliftBaseWidth = base;
            // With h' = 0 the formula gives no limit.
            if (std::fabs(r.depthHPrime) >= kTol && r.upliftWidthLimit < base) {
                width = r.upliftWidthLimit;
                u.widthLimited = 1;
            }
            r.upliftWidth = width;
            u.rearEnd[0] = p.frontToeX + width;
            u.rearEnd[1] = p.backToeY;
        } else {
            u.rearEnd[0] = p.backToeX;
            u.rearEnd[1] = p.backToeY;
        }
        double intensity = u.frontToeIntensity;
        if (s.reductionMode != 0 && reductionAdmits(s.reductionTarget, k, count)) {
            // Tested only at a plane the target admits, so the planes before it are already
            // finished when the name is returned.
            if (s.reductionMode != 1 && std::fabs(s.reductionFactor) < 1e-12) return "揚圧力の低減係数n";
            u.unreducedIntensity = intensity;
            // With n = 2 in the dividing mode 30 becomes 15. The result replaces
            // frontToeIntensity, so a second call would reduce it again unless upliftIntensity
            // runs in between.
            intensity = round3(s.reductionMode == 1 ? s.reductionFactor * intensity : intensity / s.reductionFactor);
            u.frontToeIntensity = intensity;
        }
        // The resultant of the triangle lies a third of the width from the front toe: for 10 m at
        // 3.333, a lever of 6.667 to checkX = 10.
        const double x = p.frontToeX + width / 3;
        u.partCount = 1;
        u.partIntensity[0] = intensity;
        u.partWidth[0] = width;
        u.partForce[0] = round3(0.5 * intensity * width);
        u.partLever[0] = round3(direction == 0 ? p.checkX - x : x - p.negativePressureX);
        // Taken from the rounded force and lever, so 150 × 6.667 gives 1000.05, not 1000.
        u.partMoment[0] = round3(u.partForce[0] * u.partLever[0]);
        u.totalForce = u.partForce[0];
        u.totalMoment = u.partMoment[0];
    }
    return nullptr;
}

}  // namespace engine
