// Formwork and concrete quantities: for every caisson, cellular block and sloping-top
// caisson (triangular haunches with ends) of the wall, the concrete volumes of its members
// and the formwork areas of its faces, each row with its formula, written to the page
// "%02dKTWAKU.PDT" and the table "型枠の算定.CSV" at the end of a normal run. The
// quantities are for the user; no check uses them.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/checklist_format.h"
#include "engine/core/csv_file.h"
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

// The page and the table being built (UTF-8, without line ends). Each line is built in its own
// output, so that a number formatted into it is named as a reader finds it: on the page by the
// caption of its form's field, in the table by its row and its column's heading.
class FormworkOutput {
public:
    FormworkOutput();
    const std::vector<std::string>& page() const { return page_; }
    const std::vector<std::string>& csv() const { return csv_.lines(); }
    // Lines of the page; a line whose text `build` appends after `start` (appendFormatted), with
    // the page's lines above it.
    void pageLines(std::initializer_list<std::string_view> lines);
    void pageLine(std::string start, const std::function<void(std::string&)>& build = {});
    // The table's lines: a title over the rows under it (a block, a table of it, a section), a
    // row of column headings, a row whose text `build` appends after `start`, a blank line.
    void csvTitle(int level, std::string_view line);
    // A title that shows numbers: its text appended after `start`, once the deeper titles ended.
    void csvTitle(int level, std::string start, const std::function<void(std::string&)>& build);
    void csvHeading(std::string_view line);
    void csvRow(std::string start, const std::function<void(std::string&)>& build = {});
    void csvBlank();
    // The table's titles of `level` and deeper end: the rows after belong to the titles above.
    void endCsvTitles(int level);

private:
    OutputScope pageScope_;
    std::vector<std::string> page_;
    CsvText csv_;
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

// The block's title over its tables (page and table); while it lives, it names the block of the
// numbers written.
class FormworkBlockTitle {
public:
    FormworkBlockTitle(FormworkOutput& out, const BlockRecord& b, bool csvLeadingComma);

private:
    std::string name_;
    QuantityHeading heading_;
};

// The page and table lines of one quantity row: its name, its formula (that `formula` appends,
// for the page or for the table) and its quantity; the table's row begins with `csvStart`.
void writeQuantityRow(FormworkOutput& out, const std::string& name, std::string_view csvStart,
                      const std::function<void(std::string&, bool page)>& formula, double quantity);

// The total under a table (page and table): the table's row begins with `csvStart`, the page's
// line `pageAfter` follows.
void writeTotalRow(FormworkOutput& out, double total, std::string_view csvStart, std::string_view pageAfter);

// The formwork table "[型  枠]" of a block of one piece: its head (on the form line "$<digit>"),
// the rows that `rows` writes (the table's rows beginning ",,"), the total and the notes of the
// rows left out.
void writeFormworkTable(FormworkOutput& out, int formDigit, double total, const std::vector<LeftOutRow>& leftOut,
                        const std::function<void()>& rows);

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
