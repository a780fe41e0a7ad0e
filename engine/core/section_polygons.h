// Polygons of the hatched section figures: per block its section outline, per library
// shape its traced outline, and the fill pieces of rooms and cells.
#pragma once
#include "engine/core/growing_table.h"

namespace engine {

inline constexpr int kSectionPolygonVertices = 200;
inline constexpr int kFillPieces = 100;

struct SectionPolygon {
    int count = 0;
    double x[kSectionPolygonVertices] = {};
    double y[kSectionPolygonVertices] = {};
    double unitWeight = 0;
    int owner = -1;    // owning block slot, -1 none
};

// Per block slot / per library shape / per fill piece; a polygon not in use reads as an
// empty one (count 0, owner -1).
extern GrowingTable<SectionPolygon, 20> SectionOutlineTable;
extern GrowingTable<SectionPolygon, 20> ShapeOutlineTable;
extern GrowingTable<SectionPolygon, kFillPieces> FillPieceTable;

// Builds the outline of every block (the construction shared with the design program),
// the section outlines, the library-shape outlines and the fill pieces. A library shape
// whose lines do not close ends the run with the "Warning" box and status -1.
int buildBlockOutlines();
// The outline of one block by the construction shared with the design program.
int buildEngineBlockOutline(int slot);
int buildSectionOutline(int slot);
int traceShapeOutline(int shape);
int buildCaissonFillPieces(int slot, int& pieceCounter);
int buildCellularFillPieces(int slot, int& pieceCounter);
int buildCatalogueBlockFillPieces(int slot, int& pieceCounter);
int buildSlopingTopCaissonFillPieces(int slot, int& pieceCounter);

}  // namespace engine
