// The report laid out on A4 portrait sheets: every page file in report order, its form
// instances filled with their content lines, its headings and figures, broken into sheets.
//
// The page markup as this viewer reads it:
// - "$0" places the form instance after what stands before it; when it does not fit on
//   the sheet, a new sheet begins.
// - "$1" begins a new sheet (unless the sheet holds nothing yet); the headings just
//   before it go with it.
// - "$2" closes the section above it: like "$0", but an instance of blank lines only is
//   dropped where it would stand at the top of a new sheet.
// - " /F" after a form marks a total row: a rule is drawn above it.
// - A heading ("$M", "$N") is kept on the sheet of the instance that follows it.
// - "$H  NAME" with the content lines after it is printed at the top of every further
//   sheet of the page until "$H  " clears it.
// - "$R  n" keeps the next n form instances (up to the next heading, "$R" or "$1") on
//   one sheet when they fit on an empty one.
// - A form without a form file prints its content lines in order, one line each.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "figure_geometry/geometry.h"
#include "viewer/figure.h"
#include "viewer/forms.h"
#include "viewer/page.h"
#include "viewer/text.h"

namespace viewer {

// Sheet geometry in millimetres.
struct SheetGeometry {
    static constexpr double kWidth = 210, kHeight = 297;   // A4 portrait
    static constexpr double kLeft = 15, kRight = 15, kTop = 10, kBottom = 10;
    static constexpr int kColumns = 100;                    // one-byte cells across the text
    static constexpr double kCell = (kWidth - kLeft - kRight) / kColumns;
    static constexpr double kRowPitch = 4.6;
    static constexpr double kHeaderHeight = 2 * kRowPitch + 2;   // two rows and a rule
    static constexpr double kFooterHeight = kRowPitch + 1;
    static constexpr double kBodyTop = kTop + kHeaderHeight;
    static constexpr double kBodyHeight = kHeight - kTop - kBottom - kHeaderHeight - kFooterHeight;
    static constexpr int kBodyRows = static_cast<int>(kBodyHeight / kRowPitch);
    static constexpr double kTextWidth = kWidth - kLeft - kRight;
    // Drawing units that the text width holds at least: the frames of whole-sheet figures
    // reach 4100.
    static constexpr int kFigureWidthUnits = figure_geometry::kFigureWidthUnits;
};
static_assert(SheetGeometry::kTextWidth == figure_geometry::kFigureWidthMm);

enum class RowStyle { Body, MainHeading, Heading };

struct PlacedText {
    int row = 0;        // body row of the sheet
    int column = 0;     // first cell
    RowStyle style = RowStyle::Body;
    std::vector<Cell> cells;
};

struct PlacedFigure {
    int row = 0, rows = 0;          // body rows it takes
    const Figure* figure = nullptr;
    double mmPerUnit = 0;           // scale: millimetres per drawing unit
};

struct Sheet {
    std::size_t page = 0;     // index into Report::pages
    int sheetOfPage = 0;      // 0 for the first sheet of its page
    std::vector<PlacedText> texts;
    std::vector<int> rules;   // rows that a rule stands above (total rows)
    std::vector<PlacedFigure> figures;
};

struct Report {
    fs::path folder;
    std::vector<PageFile> pages;
    std::vector<std::size_t> firstSheet;   // per page
    std::vector<Sheet> sheets;
    FigureIndex figures;
    std::vector<std::string> notes;            // unreadable files and records
    std::vector<std::string> missingFigures;   // named by a page, held by no figure file
    std::vector<std::string> missingForms;     // named by a page, neither built in nor a file
    std::vector<std::string> cutPages;         // pages without the "$E" line their writer ends them with
};

// The scale at which a figure is drawn: its width (at least kFigureWidthUnits) fills the
// text width, unless its height would not fit on a sheet's body.
double figureScale(const Figure& figure);
// The height of a figure in drawing units: its height line, or its extent when that is 0.
int figureHeightUnits(const Figure& figure);

// Reads every page, form and figure of the folder and lays the report out. A form file that
// the folder does not hold is looked up in the further folders, in their order.
Report buildReport(const fs::path& folder, const std::vector<fs::path>& furtherFormFolders = {});

// Reads the pages and the figure index of the folder, without laying them out.
Report readReport(const fs::path& folder);

// Called with the index of each sheet as soon as it is complete.
using SheetDone = std::function<void(std::size_t sheet)>;

// Lays out pages already read (the figures of `report.figures` are looked up). With
// `sheetDone`, each sheet is handed to it when complete and then emptied (its page and
// number stay), so that a report is laid out holding one sheet at a time.
void layoutPages(Report& report, FormLibrary& forms, const SheetDone& sheetDone = {});

// The last row of a page cut short (pageCutShort), below what it holds.
inline constexpr const char* kCutPageNotice =
    "＊＊＊ この帳票はここで途切れています。計算が正常に終了していない可能性があります。 ＊＊＊";

// The status line: the pages cut short, the figures and the forms that are named but not held
// by any file (once each), and the notes.
std::string statusText(const Report& report);

}  // namespace viewer
