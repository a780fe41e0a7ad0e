// The loads of a floating caisson as member tables: the ballast layer and the stabiliser
// layers in the rooms (off-centre caisson), the friction-increasing mat under the bottom,
// the arbitrary load and the water displaced at a draft; the sums of a table; the six loads
// combined into one centre of gravity; the draft and the waterplane's second moment.
//
// In the tables of the caisson, the layers and the arbitrary load, y is measured from the
// caisson bottom; in the displacement table and the weight summary from the underside of
// the friction mat when there is one.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "design/checks/floating_members.h"
#include "design/model/data_rounding.h"

namespace design {

struct FloatingLayerSettings {
    int16_t ballastRoom = 0;  // room across holding the ballast, 1 = the sea-side room; 0 none
    double ballastThickness = 0;
    double ballastUnitWeight = 0;
    // 0: the ballast fills a whole row of rooms; 1: the sea-side half of the single room
    // across (the stabilisers the land-side half); 2: the reverse.
    int16_t halfRoomSide = 0;
    double stabiliser1Thickness = 0;
    double stabiliser1UnitWeight = 0;
    double stabiliser2Thickness = 0;
    double stabiliser2UnitWeight = 0;
    double centreTolerance = 0;  // allowed distance between Gx and Cx
    double calculationPitch = 0.01;
};

// The loads of the summary, in its order.
enum FloatingLoad : int {
    kLoadCaisson = 0,
    kLoadBallast = 1,
    kLoadStabiliser1 = 2,
    kLoadStabiliser2 = 3,
    kLoadMat = 4,
    kLoadArbitrary = 5,
};

struct FloatingWeightSummary {
    std::array<std::string, 6> loadName{};
    std::array<double, 6> loadWeight{};
    std::array<double, 6> loadCentreX{};
    std::array<double, 6> loadCentreY{};
    std::array<double, 6> loadMomentX{};
    std::array<double, 6> loadMomentY{};
    double sumWeight = 0;
    double sumMomentY = 0;
    double sumMomentX = 0;
    double centreX = 0;  // Gx
    double centreY = 0;  // Gy
};

// Empties a table: no rows, totals 0, every row blank with divisor 1.
void clearMemberTable(CaissonMemberTable& table);
// Every field 0, the pitch 0.01.
void resetLayerSettings(FloatingLayerSettings& settings);

// Volumes, weights and moments of the rows in use, each rounded to 0.001 (the centres too),
// their sums, and the centre of gravity (0 for a weightless table).
void sumMemberTable(CaissonMemberTable& table, const RoundingSwitches& sw);

// The mat under the whole footprint of caisson and footings; an empty table when the
// thickness or the unit weight is 0.
void buildFrictionMatTable(const CaissonDimensions& caisson, CaissonMemberTable& table, double thickness,
                           double unitWeight);

// A load given by its weight and centre: totals without rows (row 0 carries the name);
// an empty table when the weight is 0.
void setArbitraryLoad(CaissonMemberTable& table, const std::string& name, double weight, double centreX,
                      double centreY);

// The ballast layer in room roomIndex (from 0) across, less the haunch parts inside it:
// five rows, over the whole room (halfRoomSide 0) or one half of the single room (1 sea
// side, 2 land side). An empty table when roomIndex names no room or the thickness is 0.
void buildBallastTable(const CaissonDimensions& caisson, CaissonMemberTable& table, int roomIndex, double thickness,
                       double unitWeight, const std::array<double, kRoomsMax>& roomCentres, int16_t halfRoomSide);

// A stabiliser layer in every room across (layer 0 stabiliser 1, layer 1 stabiliser 2 on
// it), lying on the ballast where the ballast fills the whole room; with the ballast in one
// half of the single room, the stabilisers lie in the other half. Five rows per room, two
// where the layer lies above the bottom haunches. An empty table for a thickness of 0.
void buildStabiliserTable(const CaissonDimensions& caisson, CaissonMemberTable& table, double thickness,
                          double unitWeight, const std::array<double, kRoomsMax>& roomCentres, int ballastRoomIndex,
                          double ballastThickness, int16_t halfRoomSide, double stabiliser1Thickness, int layer);

// The water displaced at draft d: the body, the footings and their haunches, and, when
// the mat counts under the footings (switch 1, a mat of some weight, a footing), the mat
// under them.
void buildDisplacementTable(const CaissonDimensions& caisson, CaissonMemberTable& table, double draft,
                            const CaissonMemberTable& frictionMat, int16_t matUnderFootingSwitch,
                            double seawaterUnitWeight);

// (W - Bf) / (B L gamma_w), less the mat under the footings when the switch is 1; 0 for a
// waterplane of no weight of water. Not rounded.
double computeDraft(double totalWeight, double footingBuoyancy, double matUnderFootingBuoyancy, double width,
                    double length, double seawaterUnitWeight, int16_t matUnderFootingSwitch);

// The second moment of a rectangular waterplane about its longer centre line: the longer
// side times the cube of the shorter over 12, rounded to 0.001.
double computeWaterplaneInertia(double width, double length, const RoundingSwitches& sw);

// The six loads and their centre of gravity. With a mat every other load stands the mat's
// thickness higher.
void combineLoadCentres(const CaissonMemberTable& caissonTable, const CaissonMemberTable& ballastTable,
                        const CaissonMemberTable& stabiliser1Table, FloatingWeightSummary& summary,
                        const CaissonMemberTable& frictionMatTable, const CaissonMemberTable& stabiliser2Table,
                        const CaissonMemberTable& arbitraryLoadTable, const RoundingSwitches& sw);

}  // namespace design
