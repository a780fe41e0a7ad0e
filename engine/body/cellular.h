// Cellular blocks (block kind 3): an open concrete box without a bottom slab, divided into
// rooms, with optional footings and slit openings. The member table of its concrete (cut
// at the water level in buoyancy mode) and its elements in an element list: the concrete,
// then each filling layer split at the water level.
#pragma once
#include "engine/body/caisson.h"
#include "engine/core/wall_records.h"

namespace engine {

struct ElementList;   // engine/body/elements.h

// Rooms across and along that a cellular block may have: the slit openings carry one width
// per room for eight rooms.
inline constexpr int kCellularMaxRooms = 8;

// Positions returned besides the room centres (not used by the weight).
struct CellularRoomPositions {
    double meanRoomCentre = 0;          // mean of the room centres
    double widthWeightedRoomCentre = 0; // weighted by the room widths
    double meanPartitionCentre = 0;     // mean of the partitions along (0 with one room)
    double haunchedRoomCentre = 0;      // weighted by width - 2 * haunch
};

// Member table of the cellular block in block slot `slot` of the run's block table. The
// table must have been cleared by the caller. mode 0 weight (whole block, full unit
// weight), 1 buoyancy (members cut at `level`, unit weight gamma - gamma'). Returns 0.
int buildCellularMemberTable(int slot, double level, int mode, CaissonMemberTable& table,
                             double roomCentres[kCellularMaxRooms]);

// The same for a given block record.
int buildCellularMemberTable(const BlockRecord& block, double level, int mode,
                             CaissonMemberTable& table, double roomCentres[kCellularMaxRooms],
                             CellularRoomPositions* positions = nullptr);

// Appends the concrete element and the filling-layer elements of the cellular block to
// `list`. Returns -1 (nothing listed) in buoyancy mode when the level is at or below the
// block's bottom, else 0.
int computeCellularBlockWeight(int slot, const BlockRecord& block, ElementList& list,
                               double level, int mode);

}  // namespace engine
