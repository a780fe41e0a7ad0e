// The floating stability of a centred caisson (see floating_calculation.h).
#include "design/checks/floating_calculation.h"

#include <cmath>
#include <span>
#include <vector>

#include "design/checks/floating_stabiliser.h"
#include "design/checks/floating_steps.h"

namespace design {

using namespace floating_steps;

namespace {

// One floating state of the loads as they stand.
struct FloatingState {
    double weight = 0, gx = 0, gy = 0;
    double draft = 0, freeboard = 0, clearance = 0;
    double volume = 0, cx = 0, cy = 0;
    double gm = 0, criterion = 0;
};

// A state the calculation cannot go on from: values that are not finite, or a caisson that
// does not float. Its box is shown; true ends the calculation without result.
bool endsCalculation(const FloatingState& f, FloatingStabilityInputs& inputs, const FloatingServices& services) {
    if (!allFinite({f.weight, f.gx, f.gy, f.draft, f.freeboard, f.clearance, f.volume, f.cx, f.cy, f.gm,
                    f.criterion})) {
        tellNotFinite(services);
    } else if (f.freeboard <= 0) {
        tellSinks(services);
    } else {
        return false;
    }
    inputs.calculationStatus = kFloatingNoResult;
    return true;
}

// Evaluates the state with the waterplane inertia iw; false when the calculation cannot go
// on from it (a draft of 0 or less, no displaced volume to form GM with, values that are not
// finite, a caisson that does not float), after its box, with the status kFloatingNoResult.
bool evaluate(const CaissonDimensions& c, FloatingStabilityInputs& inputs, FloatingCalculationState& s, double iw,
              double gw, const RoundingSwitches& sw, const FloatingServices& services, FloatingState& out) {
    const Loading load = combineAndFloat(c, inputs, s, gw, sw);
    out.weight = load.weight;
    out.gx = load.gx;
    out.gy = load.gy;
    out.draft = roundThousandth(load.draft, sw);
    out.freeboard = c.H + load.matThickness - out.draft;
    out.clearance = s.record.moundDepth - out.draft;
    if (!allFinite({out.weight, out.gx, out.gy, out.draft})) {
        tellNotFinite(services);
        inputs.calculationStatus = kFloatingNoResult;
        return false;
    }
    // Loads that weigh nothing or less float no caisson. A caisson without a waterplane has
    // a draft of 0 and nothing displaced, told as such below.
    const bool waterplane = c.B * c.L * gw != 0;
    if (waterplane && out.draft <= 0) {
        tellDraftNotPositive(services);
        inputs.calculationStatus = kFloatingNoResult;
        return false;
    }
    const Displacement water = displaceWater(c, inputs, s, out.draft, gw, sw);
    out.volume = water.volume;
    out.cx = water.cx;
    out.cy = water.cy;
    if (out.volume == 0) {
        tellNoDisplacedVolume(services, inputs.caissonSlot);
        inputs.calculationStatus = kFloatingNoResult;
        return false;
    }
    out.gm = roundThousandth(iw / out.volume - (out.gy - out.cy), sw);
    out.criterion = roundThousandth(0.05 * out.draft, sw);
    return !endsCalculation(out, inputs, services);
}

FloatingStabilityResult resultRow(const FloatingState& f, const FloatingLayerSettings& set) {
    return {f.gm,
            f.criterion,
            f.draft,
            f.gx,
            f.gy,
            f.cx,
            f.cy,
            set.ballastThickness,
            set.stabiliser1Thickness,
            set.stabiliser2Thickness,
            f.freeboard,
            f.clearance};
}

void storeState(FloatingStabilityRecord& r, const FloatingState& f) {
    r.draft = f.draft;
    r.freeboard = f.freeboard;
    r.placingClearance = f.clearance;
    r.displacedVolume = f.volume;
    r.gravityCentreY = f.gy;
    r.buoyancyCentreY = f.cy;
    r.metacentricHeight = f.gm;
    r.gmCriterion = f.criterion;
}

// The distance of each room's centre from the middle of the body: rooms of the given sizes
// between walls of thickness `wall` and partitions of thickness `partition`.
std::vector<double> roomDistances(std::span<const double> sizes, double wall, double partition, double overall) {
    std::vector<double> out;
    double x = wall;
    for (double size : sizes) {
        out.push_back(std::fabs(overall / 2 - (x + size / 2)));
        x = x + size + partition;
    }
    return out;
}

}  // namespace

void applyCentredFreeSurface(const CaissonDimensions& c, FloatingStabilityRecord& record, const RoundingSwitches& sw) {
    const std::span<const double> widths(c.W.data(), static_cast<std::size_t>(c.nA));
    const std::span<const double> lengths(c.V.data(), static_cast<std::size_t>(c.nL));
    std::vector<double> across = roomDistances(widths, c.t, c.p, c.B);
    std::vector<double> along = roomDistances(lengths, c.tL, c.pL, c.L);
    // Only the distances at right angles to the waterplane's longer centre line count.
    const bool wide = c.B >= c.L;
    for (double& e : wide ? across : along) e = 0;
    const PairGroups kindsAcross = groupEqualPairs(widths, across);
    const PairGroups kindsAlong = groupEqualPairs(lengths, along);
    // The inner sequence is list A: along when the caisson is wider than long.
    const CombinedPairGroups g =
        wide ? combinePairGroups(kindsAlong, kindsAcross) : combinePairGroups(kindsAcross, kindsAlong);

    double deduction = 0;
    std::size_t n = 0;
    for (; n < g.counts.size() && n < record.freeSurfaceGroups.size(); ++n) {
        FreeSurfaceGroup& grp = record.freeSurfaceGroups[n];
        grp = FreeSurfaceGroup{};
        grp.groupWidth = wide ? g.valuesB[n] : g.valuesA[n];
        grp.groupLength = wide ? g.valuesA[n] : g.valuesB[n];
        grp.groupDistanceAcross = wide ? g.distancesB[n] : g.distancesA[n];
        grp.groupDistanceAlong = wide ? g.distancesA[n] : g.distancesB[n];
        grp.groupPieces = g.counts[n];
        const double b = grp.groupWidth, l = grp.groupLength;
        grp.groupOwnInertia = wide ? roundThousandth(l * l * l * b / 12, sw) : roundThousandth(b * b * b * l / 12, sw);
        grp.groupDistance = wide ? grp.groupDistanceAlong : grp.groupDistanceAcross;
        grp.groupParallelTerm = roundThousandth(grp.groupDistance * grp.groupDistance * b * l, sw);
        grp.groupInertia = roundThousandth((grp.groupOwnInertia + grp.groupParallelTerm) * grp.groupPieces, sw);
        deduction += grp.groupInertia;
    }
    record.freeSurfaceGroupCount = static_cast<int16_t>(n);
    record.freeSurfaceApplied = 1;
    record.freeSurfaceInertia = deduction;
    record.waterplaneInertia -= deduction;
}

void calcFloatingCentred(FloatingStabilityInputs& inputs, FloatingCalculationState& state,
                         const FloatingServices& services) {
    CalculationSetup setup;
    if (!beginCalculation(inputs, state, services, setup)) return;
    const CaissonDimensions& c = setup.caisson;
    const RoundingSwitches& sw = setup.sw;
    const double gw = setup.seawaterUnitWeight;
    const auto& v = inputs.inputValues;
    FloatingLayerSettings& set = state.settings;
    FloatingStabilityRecord& record = state.record;
    const FloatingPageInput page{services.data, inputs.caissonSlot, inputs, state};

    // Preparation.
    set.centreTolerance = orDefault(v[kInCentreTolerance], 0.005);
    set.calculationPitch = searchPitch(v[kInCalculationPitch]);
    record.freeboardAllowable = v[kInFreeboardAllowable];
    record.placingClearanceAllowable = v[kInClearanceAllowable];
    record.moundDepth = v[kInMoundDepth];
    buildFixedLoads(c, inputs, state, sw);
    const double inertia = computeWaterplaneInertia(c.B, c.L, sw);

    // The bare caisson, with no free-surface deduction whatever the seawater switch says.
    FloatingState f;
    if (!evaluate(c, inputs, state, inertia, gw, sw, services, f)) return;
    inputs.resultBefore = resultRow(f, set);
    record.waterplaneInertia = inertia;
    storeState(record, f);
    services.pages.writeFloatingPagesCentred(page, 0);
    // GM equal to the criterion counts as unstable here.
    if (f.gm > f.criterion) {
        inputs.calculationStatus = kFloatingStableBefore;
        return;
    }

    // Stabiliser 1 in every room, by the given thickness or searched in steps of the pitch,
    // with stabiliser 2 on it. The ballast of a centred caisson is carried, not placed.
    const bool fixed = v[kInStabiliser1Thickness] != 0;
    record.waterplaneInertia = computeWaterplaneInertia(c.B, c.L, sw);
    record.freeSurfaceApplied = 0;
    if (inputs.seawaterSwitch == 1) applyCentredFreeSurface(c, record, sw);
    set.ballastThickness = v[kInBallastThickness];
    set.ballastUnitWeight = orDefault(v[kInBallastUnitWeight], 22.6);
    set.stabiliser1Thickness = v[kInStabiliser1Thickness];
    set.stabiliser1UnitWeight = orDefault(v[kInStabiliser1UnitWeight], 18.0);
    set.stabiliser2Thickness = v[kInStabiliser2Thickness];
    set.stabiliser2UnitWeight = orDefault(v[kInStabiliser2UnitWeight], 22.6);
    // The search ends at the latest when the two layers fill the rooms.
    const double fill = c.H - c.s;
    bool filled = false;
    for (;;) {
        const double t1 = set.stabiliser1Thickness, t2 = set.stabiliser2Thickness;
        buildStabiliserTableCentred(c, state.rooms, state.stabiliser1Table, t1, inputs.inputNames[kNameStabiliser1],
                                    set.stabiliser1UnitWeight, 0.0);
        sumMemberTable(state.stabiliser1Table, sw);
        buildStabiliserTableCentred(c, state.rooms, state.stabiliser2Table, t2, inputs.inputNames[kNameStabiliser2],
                                    set.stabiliser2UnitWeight, t1);
        sumMemberTable(state.stabiliser2Table, sw);
        ++state.searchPasses;
        // More stabiliser only sinks the caisson deeper: a state that does not float ends the
        // search.
        if (!evaluate(c, inputs, state, record.waterplaneInertia, gw, sw, services, f)) return;
        storeState(record, f);
        if (fixed || f.gm > f.criterion) break;
        if (t1 + t2 >= fill - 0.0001) {
            filled = true;
            break;
        }
        // The last step fills the rooms exactly.
        set.stabiliser1Thickness =
            t1 + set.calculationPitch + t2 > fill - 0.0001 ? fill - t2 : t1 + set.calculationPitch;
    }
    if (filled) {
        services.notifier.show(services.appTitle,
                               "安定材で隔室を満たしても、浮遊時の安定が得られません。\n"
                               "設定を見直して下さい。");
    }
    inputs.resultAfter = resultRow(f, set);
    services.pages.writeFloatingPagesCentred(page, 1);
    inputs.calculationStatus = kFloatingStabiliserLoaded;
}

}  // namespace design
