/*
 * Turns the lines of an eccentric load file into one record, or reports where the file is damaged.
 * The head is read first, because its counts decide how many rows must follow. The helpers throw
 * FileFailure on bad input; the parser catches it and returns a Damaged status with the line
 * number and an emptied record, so a caller gets no half-read rows.
 */
#include "design/results/eccentric_load_file.h"

#include "design/model/projectfile_io.h"
#include "platform/numtext.h"

namespace design {

namespace {

using pfile::FileError;
using pfile::FileFailure;
using pfile::ItemReader;

[[noreturn]] void damaged(int line, const char* what) { throw FileFailure{FileError::CountOutOfRange, line, what}; }

// Line 2: nine integers and the title, the rest of the line.
void readLine2(const std::string& line, EccentricLoadFile& f) try {
    ItemReader in({line});
    in.i16(f.standard);
    in.i16(f.rowCount);
    in.i16(f.factor);
    for (int16_t& v : f.date) in.i16(v);
    for (int16_t& v : f.time) in.i16(v);
    f.title = restAsTitle(in);
} catch (FileFailure& e) {
    e.line = 2;
    throw;
}

// A row: exactly 28 numbers on its own line.
EccentricLoadRow readRow(const std::string& text, int line) try {
    ItemReader in({text});
    EccentricLoadRow row;
    for (double& v : row.columns) in.real(v);
    if (!in.atEnd()) damaged(line, "more than 28 items");
    const auto& c = row.columns;
    // The limits are open because the keys are later cut toward zero: 3.9 counts as 3 and -0.5 as
    // 0, while 4 and -1 fail.
    if (c[kEclTide] <= -1 || c[kEclTide] >= 4) damaged(line, "tide index");
    if (c[kEclCaseCode] <= -1 || c[kEclCaseCode] >= 6) damaged(line, "case code");
    if (c[kEclSection] <= platform::kInt16Lowest - 1 || c[kEclSection] >= platform::kInt16Highest + 1)
        damaged(line, "section number");
    return row;
} catch (FileFailure& e) {
    e.line = line;
    throw;
}

}  // namespace

EccentricLoadFileRead parseEccentricLoadFile(const std::vector<std::string>& fileLines) {
    std::vector<std::string> lines = fileLines;
    while (!lines.empty() && platform::trimAscii(lines.back()).empty()) lines.pop_back();
    EccentricLoadFileRead out;
    try {
        if (lines.size() < 2) throw FileFailure{FileError::UnexpectedEnd, static_cast<int>(lines.size()) + 1, "head"};
        EccentricLoadFile& f = out.file;
        f.columnLine = lines[0];
        readLine2(lines[1], f);
        const int n = f.rowCount * f.factor;
        // The signs are tested one by one, since two negative counts give a positive product: -2 x
        // -3 would pass as 6 rows.
        if (f.rowCount < 0 || f.factor < 0 || n > kEccentricLoadRows) damaged(2, "row count");
        for (int r = 0; r < n; ++r) {
            const std::size_t at = 2 + static_cast<std::size_t>(r);
            if (at >= lines.size()) throw FileFailure{FileError::UnexpectedEnd, static_cast<int>(at) + 1, "row"};
            f.rows.push_back(readRow(lines[at], static_cast<int>(at) + 1));
        }
    } catch (const FileFailure& e) {
        out.status = EccentricLoadFileRead::Damaged;
        out.line = e.line;
        out.file = EccentricLoadFile{};
    }
    return out;
}

EccentricLoadFileRead readEccentricLoadFile(const std::filesystem::path& folder) {
    const auto lines = folderFileLines(folder, "VEXHSK.DAT");
    if (!lines) return {EccentricLoadFileRead::CannotOpen};
    return parseEccentricLoadFile(*lines);
}

}  // namespace design
