// The engine's result file VEXRES.DAT read whole into one record: the header, and per active
// load case its block as the file gives it (the results of all three methods, the back-fill
// and fill rows, the values before the anchors, the eccentricity, the wall bottom and the
// ground groups). The results window and the results summary both read it through here and
// pick from the record what they show. No Qt.
//
// The file is a stream of items separated by commas and line ends, blanks around an item
// not counting; which items follow depends on the counts of the header and the flags of the
// block. The data title is the rest of line 1 after the fourth item, without its enclosing
// double quotes.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace design {

namespace pfile {
class ItemReader;
}

inline constexpr int kResultCheckPoints = 15;    // check points of a block
inline constexpr int kResultGroundSections = 5;  // ground sections of a block
inline constexpr int kResultCases = 24;          // case blocks of a file
inline constexpr int kResultTides = 4;
inline constexpr int kResultCaseCodes = 6;
inline constexpr int kResultMethods = 3;  // 0 safety factors, 1 the 2007 standard, 2 the 2018 standard

// A found value, its required value and the judgement code of the engine.
struct ResultTriple {
    double value = 0, limit = 0;
    int16_t judgement = 0;
};

// A bearing check: level (m), allowable value (kN/m2), reactions P1 and P2 (kN/m2) and the
// width b they act over (m).
struct BearingValues {
    double level = 0, allowable = 0, pressure1 = 0, pressure2 = 0, width = 0;
};

// One check point of a case block, as the file gives it.
struct ResultFilePoint {
    double x = 0, level = 0;
    // Per method (0, 1, 2): sliding and overturning.
    std::array<ResultTriple, kResultMethods> sliding{}, overturning{};
    // The back-fill row: the point's back-fill code and its five triples in file order:
    // sliding [0], sliding [1], overturning [0], overturning [1], sliding [2].
    int16_t backFillCode = 0;
    std::array<ResultTriple, 5> backFill{};
    // The fill row: the point's flag and the pull-out triples of methods 0, 1, 2.
    int16_t fillFlag = 0;
    std::array<ResultTriple, kResultMethods> fill{};
    // The values before the anchor tension, of the run's method.
    double beforeAnchorSlidingValue = 0, beforeAnchorSlidingLimit = 0;
    double beforeAnchorOverturningValue = 0, beforeAnchorOverturningLimit = 0;
    int16_t anchorFlag = 0;
    double eccentricity = 0, eccentricityLimit = 0;
    int16_t eccentricityJudgement = 0, eccentricityLimitKind = 0;
};

// One ground section of a case block: the kind code (ground kind minus 1), the three groups
// of the line (sandy or rock, clayey, improved) and the pressure kind.
struct ResultFileGround {
    int16_t kindCode = 0;
    std::array<BearingValues, 3> groups{};
    int16_t pressureKind = 0;
};

struct ResultFileBlock {
    int16_t tideIndex = 0, caseCode = 0, formulaCode = 0;
    double tideLevel = 0;
    int16_t backFillRowsFlag = 0, fillRowsFlag = 0;            // as read; 1: the rows follow
    std::array<ResultFilePoint, kResultCheckPoints> points{};  // 0 .. checkPointCount - 1 read
    BearingValues bottom;
    std::array<ResultFileGround, kResultGroundSections> grounds{};  // 0 .. groundSectionCount - 1 read
};

struct ResultFile {
    int16_t checkPointCount = 0, groundSectionCount = 0, method = 0, eccentricOverturnSwitch = 0;
    std::string title;
    std::vector<ResultFileBlock> blocks;  // in file order, at most kResultCases
};

// A file that the engine or an examination wrote, read whole: its record, or why it could
// not be read.
template <class File>
struct FileRead {
    enum Status { Ok, CannotOpen, Damaged };
    Status status = Ok;
    int line = 0;  // Damaged: the 1-based line where the file stops making sense
    File file{};
};
using ResultFileRead = FileRead<ResultFile>;

// The lines of the file of that name (any case) in the folder, without the blank lines at
// its end; nothing when it is missing or cannot be read.
std::optional<std::vector<std::string>> folderFileLines(const std::filesystem::path& folder, const char* name);

// The rest of a head line as a data title: blanks around it and its enclosing double quotes
// dropped (commas and quotes inside it kept).
std::string restAsTitle(pfile::ItemReader& in);

// Reads the lines of VEXRES.DAT (UTF-8, without line ends). Damaged: a file that ends inside
// the header or a block, an item that is not a number where one is due, a count beyond its
// table (over 15 check points, 5 ground sections, 24 blocks), a method other than 0 to 2, a
// tide index outside 0 to 3 or a case code outside 0 to 5, or a case given twice. Blank
// lines at the end do not count. Nothing is stored beyond the tables.
ResultFileRead parseResultFile(const std::vector<std::string>& lines);

// Reads VEXRES.DAT (any case of its name) in the folder; CannotOpen when it is missing or
// cannot be read.
ResultFileRead readResultFile(const std::filesystem::path& folder);

// The text of the box that tells a failed reading of a file that `what` names ("--- ERROR
// ---", two line breaks, "<what>が開けません!", or "<what>が正しく読めません!" with the line number
// of a damaged file); empty when the file was read.
std::string fileReadMessage(bool cannotOpen, bool damaged, int line, std::string_view what);
template <class File>
std::string fileReadMessage(const FileRead<File>& read, std::string_view what) {
    return fileReadMessage(read.status == FileRead<File>::CannotOpen, read.status == FileRead<File>::Damaged, read.line,
                           what);
}

// The message of a failed reading of VEXRES.DAT.
std::string resultFileMessage(const ResultFileRead& read);

}  // namespace design
