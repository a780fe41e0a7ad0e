// VEXHSK.DAT, the eccentric inclined load file, read whole: the column line, line 2 (the
// standard flag, the row count and its factor, the date and time of the calculation and the
// data title) and every row with all 28 of its columns. The engine writes it; the eccentric
// inclined load checks rewrite it with their safety factors. The summary window and those
// checks read it through here and pick the columns they use. No Qt.
#pragma once
#include "design/results/result_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace design {

inline constexpr int kEccentricLoadColumns = 28;
inline constexpr int kEccentricLoadRows = 24;  // one per active load case at most

// The columns of a row that the design program reads by name.
enum EccentricLoadColumn {
    kEclTide = 0,           // tide-level number 0 to 3
    kEclCaseCode = 1,       // case code 0 to 5 within the tide level
    kEclSection = 2,        // section number (0 in every file the system writes)
    kEclTideLevel = 3,      // tide level (m)
    kEclAllowableF = 12,    // 許容F
    kEclBishopF = 13,       // 結果F-Bishop
    kEclFishingPortF = 15,  // 結果F漁港
};

struct EccentricLoadRow {
    std::array<double, kEccentricLoadColumns> columns{};
    // The keys, by their integer part (the fraction cut off toward zero).
    int tideIndex() const { return static_cast<int>(columns[kEclTide]); }
    int caseCode() const { return static_cast<int>(columns[kEclCaseCode]); }
    int section() const { return static_cast<int>(columns[kEclSection]); }
};

struct EccentricLoadFile {
    std::string columnLine;              // line 1 as it stands
    int16_t standard = 0;                // 0 port standard, 1 fishing-port standard
    int16_t rowCount = 0, factor = 1;    // rows = rowCount x factor
    std::array<int16_t, 3> date{};       // year, month, day of the calculation
    std::array<int16_t, 3> time{};       // hour, minute, second
    std::string title;                   // rest of line 2, without its enclosing double quotes
    std::vector<EccentricLoadRow> rows;  // in file order
};

using EccentricLoadFileRead = FileRead<EccentricLoadFile>;

// Reads the lines of VEXHSK.DAT (UTF-8, without line ends). Damaged: a file without its two
// head lines, an item of line 2 or a row that is not a number (or not a finite one), a row
// count (count x factor) below 0 or above 24, fewer rows than line 2 announces, a row of
// other than 28 items, or a key outside its range (tide 0 to 3, case code 0 to 5, section
// -32768 to 32767). Rows after the announced ones are not read.
EccentricLoadFileRead parseEccentricLoadFile(const std::vector<std::string>& lines);

// Reads VEXHSK.DAT (any case of its name) in the folder; CannotOpen when it is missing or
// cannot be read.
EccentricLoadFileRead readEccentricLoadFile(const std::filesystem::path& folder);

}  // namespace design
