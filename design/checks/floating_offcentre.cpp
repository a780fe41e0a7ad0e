// The floating stability of an off-centre caisson (see floating_calculation.h).
#include "design/checks/floating_calculation.h"

#include <cmath>
#include <span>

#include "design/checks/floating_steps.h"

namespace design {

using namespace floating_steps;

namespace {

// The limit is inclusive, so a search that never succeeds runs 10001 passes before it gives up.
constexpr int kLastPass = 10000;  // passes 0 to 10000

// The rooms with a free water surface and the deduction of their own second moments (no
// term for their distance from the centre line), made anew from the thicknesses of a pass.
// Ballast alone: the ballast room's width over every room along (no group without a
// ballast room); ballast and stabiliser 1: every room; else no group.
void applyOffCentreFreeSurface(const CaissonDimensions& c, const FloatingLayerSettings& set,
                               FloatingStabilityRecord& record, const RoundingSwitches& sw) {
    // Both spans only view the first nA and nL entries of the fixed arrays in c, so they must not
    // outlive it. The counts have to lie within the array sizes.
    const std::span<const double> widths(c.W.data(), static_cast<std::size_t>(c.nA));
    const std::span<const double> lengths(c.V.data(), static_cast<std::size_t>(c.nL));
    ValueGroups across, along;
    if (set.ballastThickness > 0 && set.stabiliser1Thickness == 0) {
        if (set.ballastRoom >= 1 && set.ballastRoom <= c.nA) {
            // The ballast room is counted from 1 and the widths from 0: room 4 reads W[3]. Room 0,
            // set when the centres already agree, fails the range test above and leaves both lists
            // empty.
            across.values.push_back(c.W[static_cast<std::size_t>(set.ballastRoom - 1)]);
            across.counts.push_back(1);
            along = groupEqualValues(lengths);
        }
    } else if (set.ballastThickness > 0 && set.stabiliser1Thickness > 0) {
        across = groupEqualValues(widths);
        along = groupEqualValues(lengths);
    }
    const CombinedGroups g = combineGroups(across, along);
    double deduction = 0;
    std::size_t n = 0;
    // The second bound guards the fixed array in the record. A group past its end is neither
    // stored nor deducted, so the stored groups and their sum stay in step.
    for (; n < g.counts.size() && n < record.freeSurfaceGroups.size(); ++n) {
        FreeSurfaceGroup& grp = record.freeSurfaceGroups[n];
        grp = FreeSurfaceGroup{};
        grp.groupWidth = g.valuesA[n];
        grp.groupLength = g.valuesB[n];
        grp.groupPieces = g.counts[n];
        const double b = grp.groupWidth, l = grp.groupLength;
        // The side that is cubed is the one parallel to the caisson's shorter side. Two rooms of b
        // 3 and l 4 give 64 x 3 / 12 x 2 = 32 when B >= L, and 27 x 4 / 12 x 2 = 18 otherwise.
        // Rounding comes after multiplying by the pieces, once per group.
        grp.groupInertia = c.B >= c.L ? roundThousandth(l * l * l * b / 12 * grp.groupPieces, sw)
                                      : roundThousandth(b * b * b * l / 12 * grp.groupPieces, sw);
        deduction += grp.groupInertia;
    }
    record.freeSurfaceGroupCount = static_cast<int16_t>(n);
    record.freeSurfaceInertia = deduction;
    record.freeSurfaceApplied = 1;
    // The deduction is taken off in place, so the caller must store the full inertia anew before
    // each call, or the deductions of successive passes would add up.
    record.waterplaneInertia -= deduction;
}

}  // namespace

// The tolerance is inclusive but GM must lie strictly above the criterion: with tolerance 0.005,
// centres 0.004 apart agree, while a GM equal to the criterion fails. A NaN in either comparison
// gives false.
bool offCentrePassSucceeds(double gx, double cx, double tolerance, double gm, double criterion) {
    return std::fabs(gx - cx) <= tolerance && gm > criterion;
}

// Works by trial: each pass rebuilds the layer tables from the current thicknesses, floats the
// caisson and tests the centres and GM. Only the thicknesses and the phase steer the next pass.
// The values of the last pass are checked and then written out.
void calcFloatingOffCentre(FloatingStabilityInputs& inputs, FloatingCalculationState& state,
                           const FloatingServices& services) {
    CalculationSetup setup;
    if (!beginCalculation(inputs, state, services, setup)) return;
    const CaissonDimensions& c = setup.caisson;
    const RoundingSwitches& sw = setup.sw;
    const double gw = setup.seawaterUnitWeight;
    const auto& v = inputs.inputValues;
    FloatingLayerSettings& set = state.settings;
    FloatingStabilityRecord& record = state.record;

    // Preparation.
    buildFixedLoads(c, inputs, state, sw);
    record.waterplaneInertia = computeWaterplaneInertia(c.B, c.L, sw);
    combineLoadCentres(state.caissonTable, state.ballastTable, state.stabiliser1Table, state.summary,
                       state.frictionMatTable, state.stabiliser2Table, state.arbitraryLoadTable, sw);
    // The ballast goes to the side away from the centre of gravity: the middle of the body
    // is the centre of the bottom slab (row 0).
    const double middle = state.caissonTable.rows[0].memberCentreX;
    // Read after combineLoadCentres, which supplies the summary, and kept fixed: the side chosen
    // from it does not change during the search.
    const double gx0 = state.summary.centreX;
    if (std::fabs(gx0 - middle) < 0.0001) {
        set.ballastRoom = 0;
        set.halfRoomSide = 0;
    } else if (gx0 >= middle) {
        set.ballastRoom = 1;
        // With a single room across there is no other room to choose, so a half of that room is
        // picked instead: 1 here, 2 for the opposite side.
        set.halfRoomSide = c.nA == 1 ? 1 : 0;
    } else {
        set.ballastRoom = static_cast<int16_t>(c.nA);
        set.halfRoomSide = c.nA == 1 ? 2 : 0;
    }
    set.ballastThickness = v[kInBallastThickness];
    set.ballastUnitWeight = orDefault(v[kInBallastUnitWeight], 22.6);
    set.stabiliser1Thickness = v[kInStabiliser1Thickness];
    set.stabiliser1UnitWeight = orDefault(v[kInStabiliser1UnitWeight], 18.0);
    set.stabiliser2Thickness = v[kInStabiliser2Thickness];
    set.stabiliser2UnitWeight = orDefault(v[kInStabiliser2UnitWeight], 22.6);
    set.centreTolerance = orDefault(v[kInCentreTolerance], 0.005);
    set.calculationPitch = searchPitch(v[kInCalculationPitch]);
    record.freeboardAllowable = v[kInFreeboardAllowable];
    record.placingClearanceAllowable = v[kInClearanceAllowable];
    record.moundDepth = v[kInMoundDepth];
    // Either given thickness makes the run manual, which limits it to one pass. Stabiliser 2 does
    // not count, since the search never varies it.
    const bool manual = v[kInBallastThickness] != 0 || v[kInStabiliser1Thickness] != 0;
    bool ballastPhase = true;
    bool success = false;

    // The search: the ballast thickness grows until the centres agree, then stabiliser 1
    // until GM exceeds 0.05 d; a draft deeper than H - 1 takes the thicknesses back.
    Loading load;
    Displacement water;
    double gm = 0, criterion = 0;
    // Becomes -1 when no ballast room was chosen.
    const int room = set.ballastRoom - 1;
    for (int pass = 0; pass <= kLastPass; ++pass) {
        ++state.searchPasses;
        // The tables are built from the bottom up: stabiliser 1 needs the ballast thickness,
        // stabiliser 2 both thicknesses below it. Each must be summed before combineAndFloat uses
        // the state.
        buildBallastTable(c, state.ballastTable, room, set.ballastThickness, set.ballastUnitWeight,
                          state.rooms.roomCentres, set.halfRoomSide);
        sumMemberTable(state.ballastTable, sw);
        buildStabiliserTable(c, state.stabiliser1Table, set.stabiliser1Thickness, set.stabiliser1UnitWeight,
                             state.rooms.roomCentres, room, set.ballastThickness, set.halfRoomSide, 0.0, 0);
        sumMemberTable(state.stabiliser1Table, sw);
        buildStabiliserTable(c, state.stabiliser2Table, set.stabiliser2Thickness, set.stabiliser2UnitWeight,
                             state.rooms.roomCentres, room, set.ballastThickness, set.halfRoomSide,
                             set.stabiliser1Thickness, 1);
        sumMemberTable(state.stabiliser2Table, sw);

        load = combineAndFloat(c, inputs, state, gw, sw);
        record.draft = load.draft;
        // The mat thickness adds to the height: H 18 with a mat of 0.5 and a draft of 12 leaves
        // 6.5.
        record.freeboard = c.H + load.matThickness - load.draft;
        record.placingClearance = record.moundDepth - load.draft;

        if (load.draft > c.H - 1.0) {
            if (ballastPhase) {
                set.ballastThickness = 0;
                set.stabiliser1Thickness = 0;
                ballastPhase = false;
            } else if (set.halfRoomSide == 0) {
                set.ballastThickness -= 0.01;
                set.stabiliser1Thickness = 0;
                if (set.ballastThickness <= 0) break;
            } else {
                set.ballastThickness += 0.01;
                set.stabiliser1Thickness = 0;
                if (set.ballastThickness >= c.H) break;
            }
        }

        water = displaceWater(c, inputs, state, load.draft, gw, sw);
        // Computed afresh in each pass because the free-surface step reduces the value held in the
        // record; the reduced value is read back below.
        double inertia = computeWaterplaneInertia(c.B, c.L, sw);
        record.waterplaneInertia = inertia;
        record.freeSurfaceApplied = 0;
        if (inputs.seawaterSwitch == 1) applyOffCentreFreeSurface(c, set, record, sw);
        inertia = record.waterplaneInertia;

        // Stops before the division by the volume. A draft that is not finite does not return
        // here; the check after the loop covers the last pass.
        if (water.volume == 0 && std::isfinite(load.draft)) {
            tellNoDisplacedVolume(services, inputs.caissonSlot);
            inputs.calculationStatus = kFloatingNoResult;
            return;
        }
        record.displacedVolume = water.volume;
        record.gravityCentreY = load.gy;
        record.buoyancyCentreY = water.cy;
        // For example, inertia 6000 over volume 4000 gives 1.5; with gy 7 and cy 6, GM is 0.5. At
        // a draft of 9 the criterion is 0.45, so GM suffices.
        gm = inertia / water.volume - (load.gy - water.cy);
        criterion = 0.05 * load.draft;
        record.metacentricHeight = gm;
        record.gmCriterion = criterion;

        if (offCentrePassSucceeds(load.gx, water.cx, set.centreTolerance, gm, criterion)) {
            success = true;
            break;
        }
        if (manual) break;
        // The centre is placed: now GM must grow.
        if (std::fabs(load.gx - water.cx) <= set.centreTolerance) ballastPhase = false;
        // The phase never turns back to ballast: once the centres have agreed, only stabiliser 1
        // grows by the pitch, even if they drift apart again.
        if (ballastPhase)
            set.ballastThickness += set.calculationPitch;
        else
            set.stabiliser1Thickness += set.calculationPitch;
    }

    // A state with values that are not finite, a draft of 0 or less, or a caisson that does
    // not float, ends the calculation without result.
    if (!allFinite({gm, criterion, load.draft, load.gx, load.gy, load.weight, water.cx, water.cy, water.volume,
                    record.freeboard, record.placingClearance, set.ballastThickness, set.stabiliser1Thickness,
                    set.stabiliser2Thickness})) {
        tellNotFinite(services);
        inputs.calculationStatus = kFloatingNoResult;
        return;
    }
    // NaN compares false with 0, so this test and the next would let it through; the finite check
    // has to come first.
    if (load.draft <= 0) {
        tellDraftNotPositive(services);
        inputs.calculationStatus = kFloatingNoResult;
        return;
    }
    if (record.freeboard <= 0) {
        tellSinks(services);
        inputs.calculationStatus = kFloatingNoResult;
        return;
    }
    // A failed search only shows a message: the values of the last pass still go to the result and
    // the pages.
    if (!success) {
        services.notifier.show(services.appTitle, manual ? "指定層厚で計算できませんでした。設定を見直して下さい。"
                                                         : "自動計算できませんでした。手動で計算して下さい。");
    }
    // Filled by position, so the order must match the fields of the result type.
    inputs.resultAfter = {gm,
                          criterion,
                          load.draft,
                          load.gx,
                          load.gy,
                          water.cx,
                          water.cy,
                          set.ballastThickness,
                          set.stabiliser1Thickness,
                          set.stabiliser2Thickness,
                          record.freeboard,
                          record.placingClearance};
    // The page writer receives inputs, so resultAfter must be filled before this call.
    services.pages.writeFloatingPagesOffCentre(FloatingPageInput{services.data, inputs.caissonSlot, inputs, state});
    inputs.calculationStatus = kFloatingOffCentre;
}

}  // namespace design
