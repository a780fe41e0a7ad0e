/*
 * Turns the text of the result file into a ResultFile, or into a status and line number that tell
 * why it could not be read. readResultFile finds the file and hands its lines to parseResultFile,
 * which reads the header first, because the counts there decide how many items each block holds.
 * readBlock then takes one block after another from a single ItemReader, so items have to be read
 * in exactly the file's order. A fault travels as a FileFailure up to parseResultFile, which turns
 * it into Damaged and drops what was read so far. The message functions word the outcome for the
 * user.
 */
#include "design/results/result_file.h"

#include "design/model/projectfile_io.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace design {

namespace {

using pfile::FileError;
using pfile::FileFailure;
using pfile::ItemReader;

// Takes the line from the caller because the reader may have moved past the item at fault by the
// time its value is judged.
[[noreturn]] void outOfTable(int line, const char* what) { throw FileFailure{FileError::CountOutOfRange, line, what}; }

int16_t readI16(ItemReader& in) {
    int16_t v = 0;
    in.i16(v);
    return v;
}

double readReal(ItemReader& in) {
    double v = 0;
    in.real(v);
    return v;
}

ResultTriple readTriple(ItemReader& in) {
    ResultTriple t;
    t.value = readReal(in);
    t.limit = readReal(in);
    t.judgement = readI16(in);
    return t;
}

// A group of five in the order of the ground lines: level, qa, P1, P2, b.
BearingValues readGroundGroup(ItemReader& in) {
    BearingValues b;
    b.level = readReal(in);
    b.allowable = readReal(in);
    b.pressure1 = readReal(in);
    b.pressure2 = readReal(in);
    b.width = readReal(in);
    return b;
}

}  // namespace

// Must come after the fixed items of the head line have been read, since it takes whatever is
// left. The length test keeps a lone quote, which would otherwise count as both the opening and
// the closing one.
std::string restAsTitle(pfile::ItemReader& in) {
    std::string title;
    if (!in.atEnd()) in.text(title);
    title = platform::trimAscii(title);
    if (title.size() >= 2 && title.front() == '"' && title.back() == '"') title = title.substr(1, title.size() - 2);
    return title;
}

namespace {

// The counts are checked here, before any block is read, because readBlock uses them as loop
// bounds over fixed arrays.
void readHeader(const std::string& line, ResultFile& f) try {
    ItemReader head({line});
    f.checkPointCount = readI16(head);
    f.groundSectionCount = readI16(head);
    f.method = readI16(head);
    f.eccentricOverturnSwitch = readI16(head);
    if (f.checkPointCount < 0 || f.checkPointCount > kResultCheckPoints) outOfTable(1, "check-point count");
    if (f.groundSectionCount < 0 || f.groundSectionCount > kResultGroundSections) outOfTable(1, "ground-section count");
    if (f.method < 0 || f.method >= kResultMethods) outOfTable(1, "method");
    f.title = restAsTitle(head);
} catch (FileFailure& e) {
    // A header short of items is a fault of line 1, not of the line after it.
    e.line = 1;
    // Rethrows the same object, caught by reference, so the changed line number reaches
    // parseResultFile.
    throw;
}

void readBlock(ItemReader& in, const ResultFile& f, ResultFileBlock& b) {
    const int n = f.checkPointCount;
    // Kept before the first read so that a bad tide index or case code is reported on the case
    // line itself.
    const int line = in.currentLine();
    b.tideIndex = readI16(in);
    b.caseCode = readI16(in);
    b.formulaCode = readI16(in);
    b.tideLevel = readReal(in);
    if (b.tideIndex < 0 || b.tideIndex >= kResultTides) outOfTable(line, "tide index");
    if (b.caseCode < 0 || b.caseCode >= kResultCaseCodes) outOfTable(line, "case code");
    // The file gives one kind of row for all the check points before the next kind begins, so each
    // kind needs its own pass over the points.
    auto points = [&](auto read) {
        for (int c = 0; c < n; ++c) read(b.points[static_cast<std::size_t>(c)]);
    };
    points([&](ResultFilePoint& p) {
        p.x = readReal(in);
        p.level = readReal(in);
    });
    points([&](ResultFilePoint& p) {
        // The two checks alternate method by method, which makes 3 x 2 x 3 = 18 items for a point.
        for (int m = 0; m < kResultMethods; ++m) {
            p.sliding[static_cast<std::size_t>(m)] = readTriple(in);
            p.overturning[static_cast<std::size_t>(m)] = readTriple(in);
        }
    });
    b.backFillRowsFlag = readI16(in);
    // Only 1 announces rows. After any other value the next item is already the fill flag.
    if (b.backFillRowsFlag == 1)
        points([&](ResultFilePoint& p) {
            p.backFillCode = readI16(in);
            for (ResultTriple& t : p.backFill) t = readTriple(in);
        });
    b.fillRowsFlag = readI16(in);
    if (b.fillRowsFlag == 1)
        points([&](ResultFilePoint& p) {
            p.fillFlag = readI16(in);
            for (ResultTriple& t : p.fill) t = readTriple(in);
        });
    points([&](ResultFilePoint& p) {
        p.beforeAnchorSlidingValue = readReal(in);
        p.beforeAnchorSlidingLimit = readReal(in);
        p.beforeAnchorOverturningValue = readReal(in);
        p.beforeAnchorOverturningLimit = readReal(in);
        p.anchorFlag = readI16(in);
    });
    points([&](ResultFilePoint& p) {
        p.eccentricity = readReal(in);
        p.eccentricityLimit = readReal(in);
        p.eccentricityJudgement = readI16(in);
        p.eccentricityLimitKind = readI16(in);
    });
    // The wall bottom: level, P1, P2, allowable toe pressure, b.
    b.bottom.level = readReal(in);
    // Here the allowable value comes after both pressures, unlike in the ground groups, so
    // readGroundGroup cannot be used.
    b.bottom.pressure1 = readReal(in);
    b.bottom.pressure2 = readReal(in);
    b.bottom.allowable = readReal(in);
    b.bottom.width = readReal(in);
    // A section takes 1 + 3 x 5 + 1 = 17 items, whatever its kind; groups that do not apply must
    // still be present.
    for (int s = 0; s < f.groundSectionCount; ++s) {
        ResultFileGround& g = b.grounds[static_cast<std::size_t>(s)];
        g.kindCode = readI16(in);
        for (BearingValues& group : g.groups) group = readGroundGroup(in);
        g.pressureKind = readI16(in);
    }
}

}  // namespace

ResultFileRead parseResultFile(const std::vector<std::string>& fileLines) {
    std::vector<std::string> lines = fileLines;
    while (!lines.empty() && platform::trimAscii(lines.back()).empty()) lines.pop_back();
    ResultFileRead out;
    try {
        if (lines.empty()) throw FileFailure{FileError::UnexpectedEnd, 1, "header"};
        ResultFile& f = out.file;
        readHeader(lines.front(), f);
        ItemReader in(lines);
        std::string header;
        in.text(header);
        std::array<std::array<bool, kResultCaseCodes>, kResultTides> seen{};
        // The end of the file is looked for before each block only.
        while (!in.atEnd()) {
            const int line = in.currentLine();
            // Tested before the block is read, so the line reported is the one where the surplus
            // block begins.
            if (f.blocks.size() >= static_cast<std::size_t>(kResultCases)) outOfTable(line, "case blocks");
            ResultFileBlock b;
            readBlock(in, f, b);
            // Indexing is in range because readBlock has already refused other tide indexes and
            // case codes.
            bool& twice = seen[static_cast<std::size_t>(b.tideIndex)][static_cast<std::size_t>(b.caseCode)];
            if (twice) outOfTable(line, "a case given twice");
            twice = true;
            f.blocks.push_back(b);
        }
    } catch (const FileFailure& e) {
        out.status = ResultFileRead::Damaged;
        out.line = e.line;
        // Blocks stored before the fault go too, so a damaged file never shows part of its cases.
        out.file = ResultFile{};
    }
    return out;
}

std::optional<std::vector<std::string>> folderFileLines(const std::filesystem::path& folder, const char* name) {
    const auto path = platform::findFileNoCase(folder, name);
    if (!path) return std::nullopt;
    auto lines = platform::readTextLines(*path);
    while (lines && !lines->empty() && platform::trimAscii(lines->back()).empty()) lines->pop_back();
    return lines;
}

ResultFileRead readResultFile(const std::filesystem::path& folder) {
    const auto lines = folderFileLines(folder, "VEXRES.DAT");
    if (!lines) return {ResultFileRead::CannotOpen};
    return parseResultFile(*lines);
}

// Cannot-open is tested first, and a line number appears only for a damaged file.
std::string fileReadMessage(bool cannotOpen, bool damaged, int line, std::string_view what) {
    const std::string head = "--- ERROR ---\n\n" + std::string(what);
    if (cannotOpen) return head + "が開けません!";
    if (damaged) return head + "が正しく読めません!\n" + std::to_string(line) + " 行目";
    return {};
}

std::string resultFileMessage(const ResultFileRead& read) {
    return fileReadMessage(read, "計算結果ファイル[VEXRES.DAT]");
}

}  // namespace design
