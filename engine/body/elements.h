// Element lists of the wall body. The weight and the buoyancy of the wall are worked out
// block by block: every block (or part of a block, such as a filling layer) becomes one
// element, a table of rows (members or pieces) with their dimensions, volume, unit weight,
// weight and centroid, followed by the element's totals and centre of gravity (of
// buoyancy, in a buoyancy list). One list belongs to one tide level (and, for buoyancy, to
// one factor column or tsunami column).
//
// Producers (the block-kind routines) append an element with appendElement, fill its rows
// with appendRow and its division lines with appendDivisionLine; the calling step then
// completes every element with sumElementList. The capacities below are checked on every
// append: a wall that would overrun a table ends the run with a box, never with a write
// past the table.
#pragma once
#include <array>
#include <string>

#include "engine/core/condition_data.h"
#include "engine/core/growing_table.h"

namespace engine {

inline constexpr int kMaxElements = 40;          // elements of one list
inline constexpr int kMaxElementRows = 100;      // rows (members, pieces) of one element
inline constexpr int kMaxDivisionLines = 300;    // division lines of one element
inline constexpr int kElementNameWidth = 23;     // CP932 bytes of an element or row name
inline constexpr int kTsunamiColumns = 5;        // tsunami columns 0-4 = factor columns 0, 9-12

// Factor column of tsunami column k (0 the characteristic value, then 9 to 12).
inline constexpr int tsunamiFactorColumn(int k) { return k == 0 ? 0 : 8 + k; }

// How sumElementList completes the rows of an element.
enum ElementCalcType : int {
    kCalcByDimensions = 0,   // V = B*H*L*n/d unrounded, W = V*gamma rounded
    kCalcByMembers = 1,      // V = B*H*L*n/d rounded, W = V*gamma rounded
    kCalcByVolume = 2,       // V as written, W = V/meterLength*gamma; the sum is per metre
    kCalcByOutline = 3,      // as kCalcByDimensions (outline buoyancy of caissons)
};

// One row of an element: a member or a piece.
struct ElementRow {
    std::string name;        // member or piece name (UTF-8, at most 23 CP932 bytes)
    std::string subName;     // second label (caisson members)
    int divisor = 0;         // 1 prism, 2 triangular prism, 3 pyramid; negative: deducted
    double base = 0;         // B (m)
    double height = 0;       // H (m)
    double length = 0;       // L (m)
    int pieces = 0;          // n equal pieces
    double volume = 0;       // V (m3)
    double unitWeight = 0;   // gamma (kN/m3); in a buoyancy list the displaced water's
    double weight = 0;       // W (kN); in a buoyancy list the buoyancy
    double x = 0, y = 0;     // centroid (m)
    double momentX = 0, momentY = 0;   // W*x, W*y (kN m)
};

// A line that divides an element into its pieces, drawn in the weight and buoyancy figures.
struct DivisionLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct ElementRecord {
    int blockSlot = -1;      // 0-19; -1 cleared
    int materialClass = -1;  // 0 reinforced concrete, 1 plain concrete, 2 sand, 3 other
    int deductFlag = 0;      // pull-out switch of a cellular filling layer (0-3), else 0
    std::string name;        // block or part name (UTF-8, at most 23 CP932 bytes)
    int part = 0;            // 0 the block's body, 1 a filling layer
    int rowCount = 0;
    GrowingTable<ElementRow, kMaxElementRows> rows;
    double sumVolume = 0, sumWeight = 0, sumMomentX = 0, sumMomentY = 0;
    double centreX = 0, centreY = 0;
    int caltype = 0;         // ElementCalcType
    int perLength = 0;       // 1 when lengths differ from 1 m (pages show the per-metre value)
    double meterLength = 1.0;
    double weightPerMetre = 0;   // kN/m: the value every later step uses
    int lineCount = 0;
    GrowingTable<DivisionLine, kMaxDivisionLines> lines;
};

struct ElementList {
    int count = 0;
    GrowingTable<ElementRecord, kMaxElements> elements;
    double levelFactor = 1.0;    // partial factor on the water level of a buoyancy list
    double baseLevel = 0;        // water level before the factor (m)
    double designLevel = 0;      // water level the list was computed with (m)
    double lineFrontX = 0, lineFrontY = 0, lineBackX = 0, lineBackY = 0;   // rock-seated line
};

// Every list of the wall body. The families are large, so they live on the heap, made on
// first use (elementListFamilies()).
struct ElementListFamilies {
    std::array<ElementList, kTideCount> WeightLists;
    std::array<std::array<ElementList, kTideCount>, kFactorColumns> BuoyancyLists;   // [column][tide]
    std::array<ElementList, kTideCount> RockSeatedLists;
    std::array<ElementList, kTideCount> RockSeatedTsunamiLists;
    ElementList WholeSectionList;
    std::array<std::array<ElementList, kTideCount>, kTsunamiColumns> TsunamiPushLists;   // [column][tide]
    std::array<std::array<ElementList, kTideCount>, kTsunamiColumns> TsunamiPullLists;   // [column][tide]
};

ElementListFamilies& elementListFamilies();

// Completes one element: row volumes and weights by its caltype, the totals, the centre
// and the weight per metre. Returns 0.
int sumElementList(ElementRecord& element);

// Completes every element of a list.
void sumElementListAll(ElementList& list);

// Clears one element / one list to the cleared state.
void resetElement(ElementRecord& element);
void resetElementList(ElementList& list);

// Clears every list of every family, then every group of the per-check-point loads.
// Returns 0 (the per-pass reset calls it among its steps).
int resetElementLists();

// Bounded appends. A full table is a fatal input error: a box (caption "error") and the
// run ends with status -1.
ElementRecord& appendElement(ElementList& list);   // cleared element; count grows by one
ElementRow& appendRow(ElementRecord& element);     // cleared row; rowCount grows by one
void appendDivisionLine(ElementRecord& element, double x1, double y1, double x2, double y2);

// A name cut to the 23 CP932 bytes an element or row name holds (never half a character).
std::string elementName(const std::string& utf8);

}  // namespace engine
