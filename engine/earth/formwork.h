// Formwork and concrete quantities: for every caisson, cellular block and sloping-top
// caisson (triangular haunches with ends) of the wall, the concrete volumes of its members
// and the formwork areas of its faces, each row with its formula, written to the page
// "%02dKTWAKU.PDT" and the table "型枠の算定.CSV" at the end of a normal run. The
// quantities are for the user; no check uses them.
#pragma once
#include <string>
#include <vector>

#include "engine/core/wall_records.h"

namespace engine {

// Block kind 5 of the engine's table: the counterfort block of the quantity list.
inline constexpr int kCounterfortBlock = kBlockUprightByCatalogue;

// One formwork row. Formula kinds 1-4: area = factor x a x b x count with the factors
// 1, sqrt 2, sqrt 3 / 2 and 1/2; the higher kinds are the writer's own.
struct QuantityRow {
    std::string name;
    int formulaKind = 1;
    double a = 0, b = 0, c = 0;   // m
    int count = 0;
    double area = 0;              // m2, rounded
};

// Adds `row` to `rows`: to the count of a row of the same kind whose a, b and c each lie
// within 0.0001 of the new row's (the first name stays), else as a new row.
void mergeQuantityRow(std::vector<QuantityRow>& rows, QuantityRow row);

// Removes the trailing and then the leading ASCII blanks of the text in place; returns
// how many were removed, -1 for a missing text. Full-width blanks stay.
int trimBlanks(std::string* text);

// The page and CSV lines being written (UTF-8, without line ends).
struct FormworkOutput {
    std::vector<std::string> page;
    std::vector<std::string> csv;
};

// " 1/2" style texts of the formula kinds 1 to 4.
const char* formulaPrefix(int kind);
// "" below 2, else "×n".
std::string countText(int count);
// The area of kinds 1-4: factor x a x b x count (not rounded).
double basicArea(int kind, double a, double b, int count);
// The rounding of every computed area and volume (0.001, nearest).
double roundQuantity(double v);

// A formwork row left out because its area came out negative: its name and area, for the
// note under the table.
struct LeftOutRow {
    std::string name;
    double area = 0;
};
// The page and CSV notes of rows left out (nothing when there are none).
void writeLeftOutNotes(FormworkOutput& out, const std::vector<LeftOutRow>& leftOut, bool csvLeadingComma);

// The concrete table of a block from the weight element list: 0 written, 1 the block has
// no concrete element in the list (nothing written).
int writeConcreteTable(int slot, FormworkOutput& out);

// Writers of one block (after `writeFormworkPages` has opened the page). Each returns 0.
int writeCaissonFormwork(const BlockRecord& b, int slot, FormworkOutput& out);
int writeCellularFormwork(const BlockRecord& b, int slot, FormworkOutput& out);
int writeSlopingTopCaissonFormwork(const BlockRecord& b, int slot, FormworkOutput& out);

// The whole page and table of the run's blocks; false when no block qualifies (no files).
bool buildFormworkOutput(FormworkOutput& out);

// Writes "型枠の算定.CSV" and "%02dKTWAKU.PDT" in the program folder (nothing when no
// block qualifies). A counterfort block (kind 5) carries no dimensions in the condition
// file: the user is told that its quantities cannot be computed. Returns 0.
int writeFormworkPages();

}  // namespace engine
