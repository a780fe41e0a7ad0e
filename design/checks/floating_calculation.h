// The floating stability of a caisson: the calculation of a centred caisson (its bare
// state, then stabiliser laid into every room until the metacentric height exceeds 0.05
// times the draft) and of an off-centre one (ballast in one row of rooms until the centre of
// gravity lies over the centre of buoyancy, then stabiliser), with the free surface of
// seawater let into the rooms.
//
// A calculation fills the result rows of its FloatingStabilityInputs and leaves every
// table it built in a FloatingCalculationState; it hands that state to the page writer at
// the points where the report is written, and tells the user through the notifier when a
// search ends without success or the calculation cannot be made.
#pragma once
#include <cstdint>
#include <string>

#include "design/checks/floating_loads.h"
#include "design/checks/floating_members.h"
#include "design/checks/floating_records.h"
#include "design/model/dataset.h"
#include "platform/notifier.h"

namespace design {

// Everything one calculation built, kept until the next one: the member tables of the
// loads, the layer settings, the room centres, the weight summary, the displaced water and
// the stability figures.
struct FloatingCalculationState {
    CaissonMemberTable caissonTable;
    CaissonMemberTable frictionMatTable;
    CaissonMemberTable ballastTable;
    CaissonMemberTable stabiliser1Table;
    CaissonMemberTable stabiliser2Table;
    CaissonMemberTable arbitraryLoadTable;
    FloatingLayerSettings settings;
    RoomCentres rooms;
    FloatingWeightSummary summary;
    CaissonMemberTable displacementTable;
    FloatingStabilityRecord record;
    int searchPasses = 0;  // floating states evaluated by the last search
};

// What a page writer is given: the data set (the caisson's block record and the seawater
// unit weight), the caisson's slot, the inputs (names, switches) and the state as it stands
// when the writer is called.
struct FloatingPageInput {
    const DataSet& data;
    int16_t caissonSlot;
    const FloatingStabilityInputs& inputs;
    const FloatingCalculationState& state;
};

// The report of a calculation, appended to the page file that the dialog has opened (the
// writer holds it).
class FloatingPageWriter {
public:
    virtual ~FloatingPageWriter() = default;
    // One section of the centred report: pass 0 the caisson before loading, pass 1 the
    // state after the stabiliser search.
    virtual void writeFloatingPagesCentred(const FloatingPageInput& page, int16_t pass) = 0;
    // The off-centre report of the state the search ended in.
    virtual void writeFloatingPagesOffCentre(const FloatingPageInput& page) = 0;
};

struct FloatingServices {
    const DataSet& data;
    FloatingPageWriter& pages;
    platform::Notifier& notifier;
    std::string appTitle;  // caption of the boxes that have none of their own
};

// The centred calculation. Status kFloatingStableBefore (resultBefore only, one page
// section), kFloatingStabiliserLoaded (both rows, two sections) or kFloatingNoResult.
//
// Where it goes beyond the plain search:
// - the stabiliser search ends when the two stabilisers fill the rooms (the caisson's
//   height less the bottom slab) without making the caisson stable: the last step fills
//   them exactly, the state is reported with status 1 and a box says so;
// - a pitch below 0.0001 (negative ones too) is taken as 0.01;
// - a displaced volume of 0 (GM cannot be formed) is told in a box naming it and the
//   caisson; the calculation ends with kFloatingNoResult and writes no further page;
// - a layer thickness or unit weight entered below 0 is refused before anything is built,
//   and loads that give a draft of 0 or less (a negative arbitrary load) end the
//   calculation; each is told in a box naming the inputs to check, with kFloatingNoResult.
void calcFloatingCentred(FloatingStabilityInputs& inputs, FloatingCalculationState& state,
                         const FloatingServices& services);

// The off-centre calculation: the ballast goes into the row of rooms away from the centre
// of gravity (one half of the single room across) and its thickness grows by the pitch
// until Gx lies within the tolerance of Cx; then stabiliser 1 grows in every room until GM
// exceeds 0.05 d. A given ballast or stabiliser-1 thickness is evaluated once instead.
// A draft deeper than H - 1 takes the thicknesses back. The search ends on success, after
// the single manual pass, when the draft has used up the ballast, or after 10001 passes;
// any end without success is told in the box of the mode. resultAfter always holds the
// final state, and the off-centre report is written; status kFloatingOffCentre.
//
// As in the centred calculation, a pitch below 0.0001 is 0.01, and a displaced volume of
// 0, a thickness or unit weight below 0 and a final draft of 0 or less end the calculation
// with their boxes, no page and kFloatingNoResult. With seawater and
// ballast alone but no ballast room (a centre of gravity in the middle), no room has a
// free surface.
void calcFloatingOffCentre(FloatingStabilityInputs& inputs, FloatingCalculationState& state,
                           const FloatingServices& services);

// The end of an off-centre search: the centres agree within the tolerance (the tolerance
// itself counts) and GM exceeds its criterion (equal does not).
bool offCentrePassSucceeds(double gx, double cx, double tolerance, double gm, double criterion);

// The free-surface deduction of the centred calculation: one group per kind of room across
// and kind along (room size and distance from the waterplane's longer centre line), each
// with its own second moment and the parallel-axis term; the record's waterplane inertia is
// reduced by their sum.
void applyCentredFreeSurface(const CaissonDimensions& caisson, FloatingStabilityRecord& record,
                             const RoundingSwitches& sw);

}  // namespace design
