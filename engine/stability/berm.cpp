/*
 * Reads column 0 of the forces at the last check point in use, builds a BermInput for each load
 * case it examines and stores the outcome as a BermCase in bermResults. bermFormula does the
 * arithmetic and writes only to the record it is handed; checkHarbourSideBerm gathers its input,
 * shows the warning and stops the run on a status without a result. The check only reads the
 * stability forces and check points, so they must be filled beforehand. Later readers go through
 * bermCase, where bermApplied tells a finished case from an empty one.
 */
#include "engine/stability/berm.h"

#include <cmath>
#include <string>

#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "engine/core/steps.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/stability_records.h"

namespace engine {

std::vector<BermCase> bermResults;

namespace {

constexpr double kPi = 3.141592653589793;
double rnd(double v) { return roundToUnit(v, 0.001, 0); }

}  // namespace

BermStatus bermFormula(const BermInput& in, BermCase& b) {
    b = BermCase{};
    b.v = in.v;
    b.h = in.h;
    b.mv = in.mv;
    b.mh = in.mh;
    b.maxBermResistance = in.maxBermResistance;
    b.bermFriction = in.bermFriction;
    b.loadShare = in.loadShare;
    b.friction = in.friction;
    b.wallFrictionDeg = in.wallFrictionDeg;
    b.share1 = rnd(in.loadShare * in.h);
    // Taken as the remainder, not as a second rounded product, so that the two shares add up to H
    // again: 200 at a ratio of 0.6 gives 120 and 80.
    b.share2 = in.h - b.share1;
    b.maxShare1 = rnd((in.v - in.bermFriction) * in.friction);
    // Both comparisons are strict: a share equal to its maximum passes.
    b.share1Over = b.share1 > b.maxShare1 ? 1 : 0;
    b.share2Over = b.share2 > in.maxBermResistance ? 1 : 0;
    b.verticalFriction = rnd(std::tan(in.wallFrictionDeg * kPi / 180) * b.share2);
    b.height = in.crestLevel - in.bottomLevel;
    b.leverArm = rnd(b.height / 3);
    b.bermMoment = rnd(b.share2 * b.leverArm);
    b.reducedMoment = in.mh - b.bermMoment;
    b.reducedV = in.v - b.verticalFriction;
    b.copyShare1 = b.share1;
    b.copyShare2 = b.share2;
    b.copyVerticalFriction = b.verticalFriction;
    b.baseWidth = in.baseWidth;
    // The shares, maxima and flags are stored by now, so they can be read even when this return
    // leaves the reaction empty.
    if (std::fabs(b.reducedV) < 0.0001) return BermStatus::NoVerticalForce;
    b.x = rnd((in.mv - b.reducedMoment) / b.reducedV);
    const double B = in.baseWidth;
    b.e = B / 2 - b.x;
    const double sixth = B / 6;
    const bool behind = b.e < 0;
    // Tested before the size of e, so with the switch off no negative e reaches the edge-based
    // shapes below.
    if (behind && in.reverseEccentricity == 0) {
        // Uniform reaction over the base.
        b.p1 = rnd(b.reducedV / B);
        b.p2 = b.p1;
        b.reactionWidth = rnd(B);
        b.edgeDistance = b.reactionWidth / 2;
    } else if (!(std::fabs(b.e) < sixth)) {
        // Equality lands here: B 12 and x 4 give e = 2 = B/6, and V2 900 gives p1 = 900 / 4 × 2 /
        // 3 = 150. bottomReactionFormula takes the same limit as a trapezoid.
        b.triangular = 1;
        b.reverse = behind ? 1 : 0;
        b.edgeDistance = behind ? B - b.x : b.x;
        if (std::fabs(b.edgeDistance) < 0.0001) return BermStatus::NoEdgeDistance;
        b.p1 = rnd(b.reducedV / b.edgeDistance * 2 / 3);
        b.p2 = 0;
        b.reactionWidth = 3 * b.edgeDistance;
    } else {
        b.reverse = behind ? 1 : 0;
        b.p1 = rnd((std::fabs(b.e) * 6 / B + 1) * b.reducedV / B);
        b.p2 = rnd((1 - std::fabs(b.e) * 6 / B) * b.reducedV / B);
        b.reactionWidth = rnd(B);
        b.edgeDistance = behind ? B - b.x : b.x;
    }
    if (std::fabs(b.edgeDistance) < 0.0001) return BermStatus::NoEdgeDistance;
    // Half of p1 + p2 times the width is the vertical force again, here spread evenly over twice
    // the edge distance: (150 + 0) × 12 / 4 / 4 = 112.5, which is 900 / 8.
    b.load = rnd((b.p1 + b.p2) * b.reactionWidth / 4 / b.edgeDistance);
    b.loadWidth = 2 * b.edgeDistance;
    // Set last, so that either early return leaves it 0.
    b.bermApplied = 1;
    return BermStatus::Valid;
}

// A read before the check has run yields an empty record. The index is not tested and must lie in
// 0 to kCaseCount − 1.
const BermCase& bermCase(int caseIndex) {
    if (bermResults.size() != static_cast<std::size_t>(kCaseCount))
        bermResults.assign(static_cast<std::size_t>(kCaseCount), BermCase{});
    return bermResults[static_cast<std::size_t>(caseIndex)];
}

int checkHarbourSideBerm() {
    // Cleared ahead of the check-point test, so that the early return leaves no records from a
    // former run.
    bermResults.assign(static_cast<std::size_t>(kCaseCount), BermCase{});
    const int n = usedCheckPoints();
    if (n <= 0) return 0;
    const int k = n - 1;
    const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(k)];
    for (int c = 0; c < kCaseCount; ++c) {
        // The case number packs tide × 6 + action × 2 + d: case 10 is tide 1, action 2, d 0.
        const int tide = c / 6, action = (c % 6) / 2, d = c % 2;
        if (!caseActive(c) || action == 1 || d != 0) continue;
        const CheckPointForces& f = stabilityCase(c).checkPoints[static_cast<std::size_t>(k)];
        BermInput in;
        in.v = f.sumV[0];
        in.h = f.sumH[0];
        in.mv = f.sumVMoment[0];
        in.mh = f.sumHMoment[0];
        in.maxBermResistance = condition.bermMaxResistance[tide][k];
        in.bermFriction = condition.bermFriction[tide][k];
        in.loadShare = condition.bermLoadShare;
        in.friction = cp.frictionCoefficient;
        in.wallFrictionDeg = condition.bermWallFriction;
        in.crestLevel = condition.bermCrownLevel;
        in.bottomLevel = cp.checkLevel;
        in.baseWidth = condition.reactionWidthMode == 1 ? condition.reactionWidth : wallBaseWidthAtLevel(k, d);
        in.reverseEccentricity = condition.negativeEccentricityReaction;
        BermCase& out = bermResults[static_cast<std::size_t>(c)];
        // The shares are checked before the base width is needed, so that the warning of a
        // case comes before any stop.
        BermInput shares = in;
        // Neither the shares nor their maxima depend on the width, so 1 merely keeps the divisions
        // defined; the status and reaction of the preview are dropped.
        shares.baseWidth = 1;
        BermCase preview;
        bermFormula(shares, preview);
        if (preview.share1Over == 1 || preview.share2Over == 1)
            showBox("腹付工検討エラー",
                    "荷重分担率 r* によるPH1、PH2が最大値を超えるケースがありました。\n"
                    "帳票を確認し、荷重分担率 r* を調整して下さい。",
                    platform::Icon::Error);
        if (in.baseWidth < 0.0001) fatalError("底面幅が計算できません。処理を中止します。", "error", platform::Icon::Error);
        const BermStatus st = bermFormula(in, out);
        if (st == BermStatus::NoVerticalForce)
            fatalError("腹付工検討の鉛直力 V2 が 0 です(" + caseName(c) + ")。\nデータを確認して下さい。処理を中止します。",
                       "error", platform::Icon::Error);
        if (st == BermStatus::NoEdgeDistance)
            fatalError("腹付工検討の合力位置 x が 0 です(" + caseName(c) + ")。\nデータを確認して下さい。処理を中止します。",
                       "error", platform::Icon::Error);
    }
    return 0;
}

}  // namespace engine
