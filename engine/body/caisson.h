// Caissons (block kind 2): the member table of the concrete, the merged piece tables that
// collect equal pieces of many rooms, the filling pieces of the room layers and the
// caisson's elements in an element list (weight or buoyancy of the members).
//
// Frame of the member and piece tables: x across the wall from the seaward edge of the
// slab or footing, z along the wall from the near end, y up from the caisson's base. The
// caller adds the block's placement point.
#pragma once

#include <vector>
#include <array>
#include <string>

#include "engine/core/wall_records.h"

namespace engine {

struct ElementList;   // engine/body/elements.h

inline constexpr int kMemberTableRows = 100;
inline constexpr int kMergedPieceRows = 100;

// One member: a prism (divisor 1), triangular prism (2) or pyramid (3) of B x L x H,
// `count` times; a negative divisor marks a deducted piece. Volume = B*L*H*count/divisor.
struct CaissonMember {
    std::string name;      // fixed-width member name (16 CP932 bytes, or 14 with a top band)
    std::string subName;   // second label; empty when the top band is off
    int divisor = 0;
    int count = 0;
    double B = 0, L = 0, H = 0;
    double centroidY = 0;  // height above the base
    double centroidX = 0;  // across
    double centroidZ = 0;  // along
    double unitWeight = 0; // filled by the caller
};

struct CaissonMemberTable {
    int count = 0;
    std::array<CaissonMember, kMemberTableRows> rows{};
};

struct MergedPiece {
    std::string name;
    std::string subName;
    int divisor = 0;
    int count = 0;
    double B = 0, L = 0, H = 0;
    double centroidY = 0, centroidX = 0, centroidZ = 0;
    double unitWeight = 0;
    int pieceCode = 0;
    int materialClass = 0;
    // Running sums kept by addMergedPiece.
    double sumCountX = 0;
    int sumCount = 0;
    double sumCountZ = 0;
};

struct MergedPieceTable {
    int count = 0;
    std::array<MergedPiece, kMergedPieceRows> rows{};
};

// Positions of the rooms across that the member table and the filling pieces share.
struct CaissonRoomPositions {
    double meanRoomCentre = 0;
    double widthWeightedRoomCentre = 0;
    double haunchedRoomCentre = 0;
    double meanPartitionCentre = 0;
    double roomCentres[kMaxRooms] = {};
};

// Clears a member table: count 0, every row's names empty and its numbers 0.
void clearCaissonMemberTable(CaissonMemberTable& table);

// Appends a member row. A table that is already full is a fatal input error: the box
// names the block kind by `caption` and the run ends with status -1.
void appendCaissonMember(CaissonMemberTable& table, const CaissonMember& member,
                         const char* caption);

// Merges a piece into the table: returns 1 without change when piece.H < 0.0001; else adds
// it to the first row of the same piece code whose B, L, H and centroidY agree within
// 0.0001 (count and count-weighted x and z) or appends it as a new row, and returns 0.
// A new row for a full table is a fatal input error (box, status -1).
int addMergedPiece(MergedPieceTable& table, MergedPiece piece);

// Each row's centroidX and centroidZ become the count-weighted means of the merged pieces.
void averageMergedPieceCentroids(MergedPieceTable& table);

// The member table of the caisson in block slot `slot` (of the run's block table) between
// the heights zBottom and zTop above its base; returns 0.
int buildCaissonMemberTable(int slot, CaissonMemberTable& table, double zTop, double zBottom,
                            double& meanRoomCentre, double& widthWeightedRoomCentre,
                            double& haunchedRoomCentre, double& meanPartitionCentre,
                            double roomCentres[kMaxRooms]);

// The same for a given block record; `cornerHaunchSwitch` is the KESON value (0: centroid
// of a corner haunch at 1/3 of its leg, otherwise 3/8).
int buildCaissonMemberTable(const BlockRecord& block, int cornerHaunchSwitch,
                            CaissonMemberTable& table, double zTop, double zBottom,
                            CaissonRoomPositions& positions);

// Filling pieces of layer `layer` of the caisson, merged over all rooms into `table`
// (whose count is set to 0 first). `top` and `bottom` hold per room across the levels of
// the previous layer's bottom on entry (H for the first layer, in `bottom`) and this
// layer's top and bottom on return. mode 0 weight, 1 buoyancy (unit weight of the piece).
void buildCaissonFillPieces(const BlockRecord& block, int layer, int mode,
                            const CaissonRoomPositions& positions, int cornerHaunchSwitch,
                            double top[kMaxRooms], double bottom[kMaxRooms],
                            MergedPieceTable& table);

// Appends the caisson's concrete element and one element per filling layer to `list`.
// mode 0: weights (full unit weights); 1: buoyancy of the members (gamma - gamma').
// `level` is the list's water level and is not used. Returns 0.
// Appends one element per filling layer of `block`, with the layer's pieces as rows in
// piece-code order (pieces of no volume left out). The first row of each code carries the
// piece name, or every row when `nameEveryRow`; `roundSizes` rounds the piece sizes to
// 0.001 as the sloping-top caisson lists them. Shared by caissons and sloping-top caissons.
void appendFillLayerElements(ElementList& list, const BlockRecord& block, int slot,
                             const std::vector<MergedPieceTable>& layers, double meterLength,
                             bool nameEveryRow, bool roundSizes);

int computeCaissonWeight(int slot, const BlockRecord& block, ElementList& list, double level,
                         int mode);

}  // namespace engine
