// Sloping-top caissons (block kind 9): a caisson whose front wall rises vertically from the
// bottom slab and then leans back at the slope angle up to the crown. The member table of
// its concrete, the filling pieces of its fill layers (the sloped underside of the front
// wall cuts room A, the haunches reach into the fill), the check file 上部斜面ケーソン.CSV
// and the caisson's weight elements.
//
// Frame of the member and piece tables: x across the wall from the placement point
// (positive landward), y up from the block's base, z along the wall from the near end. The
// element rows add the placement point.
#pragma once
#include <vector>

#include "engine/body/caisson.h"
#include "engine/body/elements.h"
#include "engine/core/wall_records.h"

namespace engine {

inline constexpr char kSlopingTopCaissonCaption[] = "上部斜面ケーソン";
inline constexpr char kSlopingTopCaissonCsv[] = "上部斜面ケーソン.CSV";

// Dimensions and derived values of one sloping-top caisson's cross-section.
struct SlopingTopGeometry {
    // Entered dimensions
    int NA = 0, NL = 0;            // rooms across and along
    int footingType = 0, haunchKind = 0;
    double Hc = 0, ts = 0, hS = 0, p1 = 0, Bc = 0, tF = 0, tR = 0, tp = 0, tS = 0;
    double Lc = 0, te = 0, tq = 0, h = 0, hs = 0, hE = 0, lf = 0, hf = 0, hfh = 0;
    double a[kMaxRooms] = {};      // inner widths across (room 0 = room A)
    double b[kMaxRooms] = {};      // inner lengths along
    // Derived values
    double theta = 0;              // slope angle (radians)
    double xo = 0;                 // front face of the body
    double run = 0;                // horizontal run of the outer sloped face
    double w = 0;                  // horizontal thickness of the sloped wall
    double e = 0;                  // fall of the inner foot of the slope below the outer foot
    double ws = 0;                 // horizontal thickness of the haunch under the slope
    double eh = 0;                 // fall of the haunch's lower corner below the inner foot
    double y0 = 0, yF = 0, yJ = 0; // outer foot of the slope, inner foot, haunch corner P8
    double hV = 0, hVp = 0;        // heights of P5 and P8 above the slab
    double hsc = 0, hc = 0;        // vertical depths of the slope haunch and of a haunch leg
    double sO = 0, sI = 0, sIp = 0;// lengths of the outer face, the underside, the haunch edge
    double yP = 0;                 // top of the first partition
    double yN = 0;                 // top of the horizontal haunches
    double c[kMaxRooms] = {};      // room centres across
    double p[kMaxRooms] = {};      // centres of the partitions behind the rooms
    double cMean = 0, cH = 0, pMean = 0, cC = 0;
    double sumA = 0, sumL = 0;
    double xA1 = 0, xR2 = 0;       // back of room A, back of room B
    double z[kMaxRooms] = {};      // near end of each room along
    // Points of the cross-section P1..P10 (index 0 unused).
    double px[11] = {}, py[11] = {};

    // x of the sloped wall's underside line (through P6 and P5) at height y.
    double xS(double y) const;
};

// Checks the block's room counts, layer count and slope angle (a fatal box for data that
// the caisson cannot be computed with) and works out the derived values.
SlopingTopGeometry slopingTopGeometry(const BlockRecord& block);

// The 23 member rows of the concrete body (rows whose condition fails are not written;
// rows of count 0 are), each with the unit weight gamma_c.
void buildSlopingTopCaissonMembers(const BlockRecord& block, const SlopingTopGeometry& g,
                                   CaissonMemberTable& table);

// The filling pieces of every fill layer, one merged table per layer (tables.size() =
// fillLayerCount, each with count 0 on entry), with their centroids averaged.
void buildSlopingTopCaissonFillPieces(const BlockRecord& block, const SlopingTopGeometry& g,
                                      std::vector<MergedPieceTable>& tables);

// Writes the check file of the member table and the piece tables. false when the file
// could not be written.
bool writeSlopingTopCaissonCsv(const CaissonMemberTable& members,
                               const std::vector<MergedPieceTable>& tables);

// Appends the caisson's body element and one element per filling layer to `list`. mode 0
// weight (the only mode used for this kind); `level` is not read: the weight of a
// sloping-top caisson does not depend on the water level. Returns 0.
int computeSlopingTopCaissonWeight(int slot, ElementList& list, double level, int mode);

}  // namespace engine
