// The rows of the eccentric inclined load check by the port standard: one per active load
// case of VEXHSK.DAT, with the circular-slip (Bishop) result that the user enters for it.
// Here are what the window shows and writes of them, without widgets: the case labels, the
// grid's heads and cells, the clipboard text for the slope-stability program, the rewrite
// of VEXHSK.DAT and the side file <stem>.SBF of the entered results. No Qt.
#pragma once
#include "design/model/dataset.h"
#include "design/results/eccentric_load_file.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace design {

// A row of VEXHSK.DAT: its 28 columns (eccentric_load_file.h names the keys).
using BishopRow = EccentricLoadRow;

// The further columns of a row that the window reads.
enum BishopColumn {
    kBrV = 4,             // resultant vertical force V
    kBrH = 5,             // resultant horizontal force H
    kBrWallWidth = 6,     // wall width B
    kBrInclination = 17,  // load inclination i
    kBrLoad = 18,         // load intensity q on the mound
    kBrSlipH = 19,        // horizontal load H of the circular-slip analysis
    kBrWidth = 20,        // loaded width 2b'
    kBrDirection = 21,    // direction of the eccentricity (an integer)
    kBrMeanV = 22,        // mean V
    kBrMeanH = 23,        // mean H
    kBrBermSwitch = 24,   // 1: the berm loads PH2 and PV apply (an integer)
    kBrBermH = 25,        // PH2
    kBrBermHeight = 26,   // height y of PH2 above the wall bottom
    kBrBermPV = 27,       // PV
};

// The rows that the window holds: VEXHSK.DAT as last read in normal mode (its head line 2
// and its rows in file order), kept from one opening to the next.
struct BishopRowTable {
    EccentricLoadFile file;
    bool bermRowsPresent = false;  // a row has the berm switch 1
    // The last reading found the file whole; otherwise the table is empty and must not be
    // written back.
    bool readOk = false;
};

// Fills the table from a reading of VEXHSK.DAT; a failed reading leaves it empty.
void takeEccentricLoadRows(BishopRowTable& table, const EccentricLoadFileRead& read);

// The box that tells why VEXHSK.DAT could not be read (empty when it was).
std::string eccentricLoadReadMessage(const EccentricLoadFileRead& read);

// The four tide names of the exports and the clipboard: the data set's names, "任意潮位"
// for an empty fourth one.
std::array<std::string, 4> bishopTideTitles(const DataSet& ds);
// The six pattern names of the exports by calculation method.
std::array<std::string, 6> bishopPatternTitles(int method);

// The label of a case (tide 0-3, pattern 0-5). In the grid: the data set's own tide name,
// the action and the direction title joined by blanks, in the order tide, action, direction
// for CaseOrder 0 and action, direction, tide otherwise. On the clipboard: the tide title of
// bishopTideTitles, in the order of CaseOrder 0, 1 or 2 (tide, action, direction; action,
// direction, tide; action, tide, direction).
std::string bishopGridLabel(const DataSet& ds, int tide, int pattern);
std::string bishopClipboardLabel(const DataSet& ds, int tide, int pattern);

// The width of the case labels' column in the grids of the Bishop loads, the straight slip
// and the fishing-port chart check: a report name of 30 letters, the longest title that the
// headings take, fits a line of its own; a longer label takes more lines (its row grows).
inline constexpr int kBishopLabelColumnTwips = 3510;

// True when the case asks for a circular-slip result: i within 0.0001 of 0.1 or above it,
// or the data set's switch of small inclinations is 1.
bool bishopCaseExamined(double inclination, int smallInclinationSwitch);

inline constexpr int kBishopGridColumns = 8;
inline constexpr std::string_view kBishopNotExamined = "検討不要";
inline constexpr std::string_view kBishopNoValue = "----- ";

// The heads of the grid's row 0 (two-line heads joined by CR LF).
std::array<std::string, kBishopGridColumns> bishopGridHeads(int method, std::string_view checkRatioName);
// The cells of a row: label, H, q, 2b', then i, "----- ", "----- " and the entered result
// (or "検討不要"), or for a berm row "----- ", PH2, PV and the entered result.
std::array<std::string, kBishopGridColumns> bishopGridRow(const DataSet& ds, const BishopRow& row);
// The entered result of a result cell: 0 for "検討不要", else the number it shows.
double bishopGridFactor(std::string_view cell);

// The clipboard text of all rows: tab-separated cells, CR LF line ends.
std::string bishopClipboardText(const DataSet& ds, const BishopRowTable& table);

// Which check rewrites VEXHSK.DAT: each keeps its own result and writes the other's as 0.
enum class EccentricLoadRewrite {
    Bishop,       // the entered circular-slip result; 結果F漁港 0
    FishingPort,  // N, 結果F漁港 and φ of the fishing-port check; 結果F-Bishop 0
};

// VEXHSK.DAT as a check window writes it back: the column line of 21 names, line 2 with the
// count of the rows and the factor 1, then every row with the check's own result and 0 as
// the other check's.
std::vector<std::string> eccentricLoadFileLines(const EccentricLoadFile& file,
                                                EccentricLoadRewrite by = EccentricLoadRewrite::Bishop);
// Writes the lines as VEXHSK.DAT in the folder (any case of the name that stands there);
// false when it cannot be written.
bool writeEccentricLoadFile(const std::filesystem::path& folder, const EccentricLoadFile& file,
                            EccentricLoadRewrite by = EccentricLoadRewrite::Bishop);

// The side file of the entered results: one line "tide,pattern,result" per row.
std::vector<std::string> bishopFactorLines(const EccentricLoadFile& file);
// Takes the results of the lines: every row of a line's tide and pattern takes its result, so
// a later line wins. A line without three numbers is passed over.
void applyBishopFactorLines(EccentricLoadFile& file, const std::vector<std::string>& lines);

}  // namespace design
