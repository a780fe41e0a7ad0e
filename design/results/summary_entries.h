// VEXMTM.DAT, the user's entries of the results summary, kept in the program folder from
// one opening of the summary window to the next: line 1 the name of the arbitrary tide
// level, then per record (outer) and ground section (inner) a block of 13 lines: the
// header "i,X断面", the six slip factors of slot 0, those of slot 1, and the ten texts.
// CP932 with CR LF. No Qt.
#pragma once
#include "design/results/summary_records.h"

#include <filesystem>
#include <string>
#include <vector>

namespace design {

inline constexpr const char* kSummaryEntriesFile = "VEXMTM.DAT";
inline constexpr int kSummaryEntryBlockLines = 13;

// The lines of the file for every record and section of the table.
std::vector<std::string> summaryEntryLines(const SummaryTable& table, const std::string& arbitraryTideName);

// Takes the entries of the file's lines into the table. The straight-slip pair of each slot
// line is read and dropped when the table holds the straight-slip results of VEXSBL.DAT.
// Texts lose the blanks at both ends. A file that ends early, holds other than six numbers
// on a slot line, or whose block header does not name the record and section of its place
// is taken not at all: false, and the table stays as it was.
bool summaryEntriesFrom(SummaryTable& table, const std::vector<std::string>& lines);

// Reads the file of the folder into the table when it exists: the empty text, or the box
// of a file that cannot be read or is damaged (the table then stays as it was).
std::string readSummaryEntries(SummaryTable& table, const std::filesystem::path& folder);
// Writes the file anew: the empty text, or the box naming the file when it cannot be written.
std::string writeSummaryEntries(const SummaryTable& table, const std::string& arbitraryTideName,
                                const std::filesystem::path& folder);

}  // namespace design
