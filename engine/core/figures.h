// Figure lists (*.PZA): the figures of a report page as text records in drawing units,
// which the report viewer draws. A list holds figures one after another, each a name line
// ("XXX.PZK"), a height line ("46  <hundreds of units>"), its records and "$E".
//
// Drawing units are integers with x growing to the right and y growing downwards. A section
// point (x, y) in metres is drawn at X = x0 + trunc(s (x - minX)), Y = y0 - trunc(s (y - minY)),
// trunc cutting toward zero, so levels grow upwards on the sheet.
#pragma once
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figure_geometry/placing.h"

namespace engine {

// The mapping of a section figure: origin (x0, y0) in drawing units, scale s in units per
// metre and the reference corner (minX, minY) in metres.
struct SectionMapping {
    int x0 = 0, y0 = 0;
    double s = 1;
    double minX = 0, minY = 0;
    int X(double x) const;
    int Y(double y) const;
};

// A length in drawing units, truncated toward zero. Absurd input (a coordinate far off
// the section) saturates at +-1e9 units instead of overflowing the integer.
int drawingUnits(double v);
int mapSectionX(int x0, double s, double minX, double x);
int mapSectionY(int y0, double s, double minY, double y);

// A colour from a colour table, written blue first ("0x%2x%2x%2x").
struct FigureColour {
    int r = 255, g = 255, b = 255;
};

class OutputScope;

// A figure list under construction; its lines are kept until save(). From beginFigure to
// endFigure the figure's name ("BDV00.PZK") names the output in the box of a number that
// cannot be drawn.
class FigureList {
public:
    FigureList();
    ~FigureList();
    FigureList(FigureList&&) noexcept;
    FigureList& operator=(FigureList&&) noexcept;
    // Name line and height line ("<kind>  <hundreds>") of the next figure.
    void beginFigure(std::string_view name, int heightHundreds, int kind = 46);
    // "$E" after a figure's records; a figure with free texts places them first (see
    // placeFreeTexts).
    void endFigure();
    // The end of a figure that is a file of its own, which ends without "$E": its free texts
    // placed as at endFigure.
    void endFigureFile();

    // From here to its end, the figure places its free texts (figure_geometry::placeTexts)
    // inside `bounds` when it ends: each stays where its rule put it when that is clear,
    // else moves (its "K" line written again with its new place, in the form it was written)
    // and takes its leader, written right after its text.
    void placeFreeTexts(figure_geometry::Bounds bounds);
    // The records written from beginGroup() to endGroup() form a group: its lines are the own
    // lines of its free texts (a dimension row's line and ticks, a level's leader). Returns
    // the group's number.
    int beginGroup();
    void endGroup();
    // From here to its end, the figure is a table whose lines are drawn at `unitsPerMm`
    // (1 / figure_geometry::figureMmPerUnit of its extent and height): as it ends, each of its
    // texts is set to read whole inside its cell (fitTableTexts), and the "K" line of a text
    // that moves or narrows is written again with its new place and size, the rest of the
    // line as it was written.
    void fitTableCells(double unitsPerMm);
    // How a text record is written: "K %4d %4d %4d %4d %4d %d", or "K %4d %4d %4d %4d %3d  %d".
    enum class TextForm { Standard, Narrow };
    // A free text where its rule puts it (`free.text`), of the open group unless it names
    // its own, placed as the figure ends (without placeFreeTexts: written where it stands).
    void freeText(figure_geometry::FreeText free, TextForm form = TextForm::Standard);
    // The same, its "K" line written "K %4d %4d %4d %4d" and then `tail` as it stands (its
    // angle and kind in the form its figure writes them), and so again where it moves.
    void freeText(figure_geometry::FreeText free, std::string_view tail);

    // "L %4d %4d %4d %4d %1d %1d"
    void line(int x1, int y1, int x2, int y2, int type, int width);
    // "K %4d %4d %4d %4d %4d %d" followed by the text line (angle 0: "    0 2").
    void text(int x, int y, int w, int h, std::string_view text, int angle = 0, int style = 2);
    // "A %4d %4d %4d %1d"
    void circle(int x, int y, int radius, int style);
    // "Y %4d %4d %4d %4d %4d %4d %1d"
    void arrow(int x1, int y1, int x2, int y2, int headLength, int headWidth, int style);
    // "P %4d %4d %4d %4d %4d %4d %2d"
    void triangle(int x1, int y1, int x2, int y2, int x3, int y3, int style);
    // A block outline polygon: "D %2d  1  1  0xFFFFFF 1  0x%2x%2x%2x 1" and the vertices.
    void outlinePolygon(const std::vector<int>& xs, const std::vector<int>& ys, FigureColour fill);
    // A hatch piece: "D %2d  1  0  0x%2x%2x%2x 1  0x%2x%2x%2x 1" (its colour twice) and the vertices.
    void piecePolygon(const std::vector<int>& xs, const std::vector<int>& ys, FigureColour fill);
    // A vertex line of a polygon record: "%4d %4d".
    void vertex(int x, int y);
    // "#..." group marks; they carry no drawing.
    void comment(std::string_view text);
    // Any record line as it stands.
    void raw(std::string_view line);
    // A record line of `head`, the values as "%<width>d" separated by one blank, and `tail`
    // (appended as it stands), built without a formatter.
    void intRecord(std::string_view head, std::initializer_list<std::pair<int, int>> fields,
                   std::string_view tail = {});

    // The lines so far (a copy).
    std::vector<std::string> lines() const;
    // The lines so far, each with its "\r\n", as the file holds them (in UTF-8).
    const std::string& contents() const { return text_; }
    // Writes the list (CP932, CR LF); false when the file cannot be written.
    bool save(const std::filesystem::path& path) const;

private:
    struct Placing;
    void add(std::string_view line);
    // Places the figure's free texts and writes their lines again; notes the roles of its
    // records for the tests.
    void finishFigure();
    std::string text_;
    std::unique_ptr<OutputScope> figure_;   // the figure being drawn
    std::string figureName_;
    int heightHundreds_ = 0;                // its height line's
    std::size_t figureBody_ = 0;            // where the figure's records begin in text_
    std::unique_ptr<Placing> placing_;      // its free texts and groups
    std::vector<std::size_t> roleEntries_;  // the figures of this list among figureRoles
};

// A side of a table's cell: where its line runs across (a level line's y, an upright's x) and
// half its pen, in drawing units; a side without a line lies at +-1e9 with no pen.
struct CellSide {
    double at = 0, pen = 0;
};
struct TableCell {
    CellSide left{-1e9, 0}, top{-1e9, 0}, right{1e9, 0}, bottom{1e9, 0};
};
// How far a cell's text keeps off the pens of its cell's lines, in drawing units.
inline constexpr double kCellAir = 1;
// A table's text as it reads whole inside its cell, its lowered and raised characters too, kept
// kCellAir off the pens of the cell's lines: where its table puts it when it stands so; else
// moved by the fewest whole units along and across its line that make it stand so; where it
// is longer than its cell, set narrower (the largest character width at which it fits from
// where it starts); where
// it is higher, set smaller (its height the largest that fits, its width in proportion). A
// value is never cut: the text stays whole, only its place and size change. A blank text,
// and a text neither level nor turned a quarter turn, stay as they are.
figure_geometry::TextRecord fitInCell(figure_geometry::TextRecord text, const TableCell& cell);
// The lines that bound a table's cells: its level and upright lines, with their pens' halves.
struct TableLine {
    bool level = false;
    double at = 0, from = 0, to = 0, pen = 0;   // where it runs across, and the stretch it spans
};
std::vector<TableLine> tableLines(const std::vector<figure_geometry::FigureRecord>& records, double unitsPerMm);
// The cell of a text among a table's lines: on each side the nearest line that passes the
// middle of the text's area on that side.
TableCell cellOf(const std::vector<TableLine>& lines, const figure_geometry::TextRecord& text);
// Every text of a table's records fitted into its cell (fitInCell, cellOf), in order: one
// entry per record, a text's fitted record, nothing for every other record.
std::vector<std::optional<figure_geometry::TextRecord>> fitTableTexts(const std::vector<figure_geometry::FigureRecord>& records,
                                                                     double unitsPerMm);

// The families of the free texts of the engine's figures: a text that leaves its place stands
// nearer its own part than any other of its family's (figure_geometry::FreeText::family).
inline constexpr int kDimensionValues = 1;   // values of dimensions
inline constexpr int kLevelLabels = 2;       // texts of levels on their leaders
inline constexpr int kAreaNumbers = 3;       // numbers of the areas of a pressure diagram
inline constexpr int kPressureValues = 4;    // pressures on the leaders of a diagram
inline constexpr int kPointLabels = 5;       // letters of check points at their marks
inline constexpr int kBlockNames = 6;        // letters of blocks at their label points

// "0x" and the three components blue, green, red, each "%2x".
std::string colourText(FigureColour c);

}  // namespace engine
