/*
 * Turns the entries of the summary table into text lines and back, and moves those lines to and
 * from a file in a given folder. Writing lays out the blocks in one pass and hands them to the
 * platform's text writer. Reading walks the lines in the same order, records outside and sections
 * inside, and checks every block against the header text the writer would have produced. The
 * parsed values reach the caller's table only after the last block has passed. The two file
 * functions report through a returned text, which is empty on success.
 */
#include "design/results/summary_entries.h"
#include "platform/write_failure_reason.h"

#include "design/results/summary_panels.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace design {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The record number is zero-based and section 0 is A, so record 1, section 1 gives "1,B断面". The
// reader compares against this same text, so a changed format makes files already written count as
// damaged.
std::string blockHeader(int record, int section) {
    return std::to_string(record) + "," + std::string(1, static_cast<char>('A' + section)) + "断面";
}

// The six factors of a slot: Fmin and Fa of the three slip rows.
std::string slotLine(const SummaryRecord& rec, int slot) {
    std::string line;
    for (int r = 0; r < kSlipRows; ++r) {
        if (r > 0) line += ",";
        // Row r lands at positions 2r and 2r+1 of the line, and summaryEntriesFrom picks the
        // values up by the same rule.
        line += platform::formatReal15(rec.slipFmin[at(r)][at(slot)]) + "," +
                platform::formatReal15(rec.slipFa[at(r)][at(slot)]);
    }
    return line;
}

// Six finite numbers separated by commas, or nothing.
std::optional<std::array<double, 6>> sixNumbers(const std::string& line) {
    std::array<double, 6> v{};
    std::size_t from = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t comma = line.find(',', from);
        // A comma must be absent exactly at the sixth item. Five numbers fail at i = 4, where none
        // is found; seven fail at i = 5, where one still is.
        if ((comma == std::string::npos) != (i + 1 == v.size())) return std::nullopt;
        // At the last item comma is npos, so the length exceeds what is left and substr stops at
        // the end of the line. A trailing comma puts from at the line's length, which still gives
        // a valid, empty view.
        const auto n = platform::parseReal(std::string_view(line).substr(from, comma - from));
        if (!n || !std::isfinite(*n)) return std::nullopt;
        v[i] = *n;
        from = comma + 1;
    }
    return v;
}

}  // namespace

std::vector<std::string> summaryEntryLines(const SummaryTable& t, const std::string& arbitraryTideName) {
    std::vector<std::string> lines{arbitraryTideName};
    for (int i = 0; i < t.summaryRecordCount; ++i)
        for (int s = 0; s < t.summarySectionCount; ++s) {
            const SummaryRecord& rec = t.record(s, i);
            lines.push_back(blockHeader(i, s));
            lines.push_back(slotLine(rec, 0));
            lines.push_back(slotLine(rec, 1));
            for (const std::string& text : summaryEntryTexts(rec)) lines.push_back(text);
        }
    return lines;
}

bool summaryEntriesFrom(SummaryTable& t, const std::vector<std::string>& lines) {
    const int records = std::clamp<int>(t.summaryRecordCount, 0, kSummaryRecords);
    const int sections = std::clamp<int>(t.summarySectionCount, 0, kSummarySections);
    // Two records in two sections need 1 + 13 x 4 = 53 lines. This one check covers every
    // lines[n++] below, so the block length must stay equal to header, slot lines and texts
    // together. Surplus lines are ignored.
    if (lines.size() < 1 + at(kSummaryEntryBlockLines) * at(records) * at(sections)) return false;
    // The entries go into a copy first: a damaged block leaves every record as it was.
    auto read = std::make_unique<SummaryTable>(t);
    std::size_t n = 1;
    for (int i = 0; i < records; ++i)
        for (int s = 0; s < sections; ++s) {
            SummaryRecord& rec = read->record(s, i);
            if (platform::trimAscii(lines[n++]) != blockHeader(i, s)) return false;
            for (int slot = 0; slot < kSummarySlots; ++slot) {
                const auto v = sixNumbers(lines[n++]);
                if (!v) return false;
                // Row 0 keeps the straight-slip results of VEXSBL.DAT when they were read.
                for (int r = t.straightSlipFileRead == 1 ? 1 : 0; r < kSlipRows; ++r) {
                    rec.slipFmin[at(r)][at(slot)] = (*v)[at(2 * r)];
                    rec.slipFa[at(r)][at(slot)] = (*v)[at(2 * r + 1)];
                }
            }
            std::array<std::string, kSummaryEntryTexts> texts;
            for (std::string& text : texts) text = platform::trimAscii(lines[n++]);
            setSummaryEntryTexts(rec, texts);
        }
    t = *read;
    return true;
}

std::string readSummaryEntries(SummaryTable& t, const std::filesystem::path& folder) {
    const std::filesystem::path path = platform::resolveNoCase(folder, kSummaryEntriesFile);
    std::error_code ec;
    // The error_code form does not throw; a missing file, or a folder of that name, counts as no
    // entries and not as an error.
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    const auto lines = platform::readTextLines(path);
    if (lines && summaryEntriesFrom(t, *lines)) return {};
    return summaryErrorBox(std::string("入力データファイル[") + kSummaryEntriesFile + "]が正しく読めません!");
}

std::string writeSummaryEntries(const SummaryTable& t, const std::string& arbitraryTideName,
                                const std::filesystem::path& folder) {
    const std::filesystem::path path = platform::resolveNoCase(folder, kSummaryEntriesFile);
    if (platform::writeTextLines(path, summaryEntryLines(t, arbitraryTideName))) return {};
    return summaryErrorBox(platform::withWriteFailureReason(
        std::string("入力データファイル[") + kSummaryEntriesFile + "]を書き込めません。\n" + path.string(), path));
}

}  // namespace design
