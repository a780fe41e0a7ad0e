// Element tables of the weight and buoyancy pages: every element of a list becomes a small
// table of its rows (members or pieces) with their dimensions, volume, unit weight, weight
// and lever arms, followed by the element's totals. The layout follows the element's
// caltype, whether it was taken over a length other than 1 m and its number of rows.
#pragma once
#include "engine/body/elements.h"
#include "engine/core/page_file.h"

namespace engine {

inline constexpr int kTableWeightMode = 0;
inline constexpr int kTableBuoyancyMode = 1;

// The layouts of an element table.
enum class ElementLayout {
    P1,   // one polygon piece
    P2,   // polygon pieces
    P3,   // one piece taken over a length
    P4,   // pieces taken over a length
    M1,   // member table of a caisson with a top band
    M2,   // member table in two parts (volumes, then lever arms)
    V1,   // block by layer volume
    S1,   // outline buoyancy pieces over a length
    S2,   // one outline buoyancy piece
    S3,   // outline buoyancy pieces
};

// The layout of an element (reads the block table for caltype-1 elements).
ElementLayout elementLayout(const ElementRecord& element);

// The "$R" block size of an element table, or -1 when the layout writes none (or the
// size is too large to be worth announcing).
int elementBlockSize(const ElementRecord& element, int mode, bool first);

// Appends the tables of the list's elements to the open page (mode 0 weight, 1 buoyancy).
// Elements whose total weight is below 0.0001 in magnitude are left out. Returns 0.
int writeElementTables(PageWriter& page, const ElementList& list, int mode);

}  // namespace engine
