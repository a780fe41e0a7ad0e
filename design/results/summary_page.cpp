// The frame of the summary page and table: the opening lines, the headings of each record
// and ground section, the "$R" count, the order of the blocks and the two files.
#include "design/results/summary_page.h"
#include "platform/write_failure_reason.h"

#include "design/model/fixedtext.h"
#include "common/page_lines.h"
#include "design/results/summary_page_blocks.h"
#include "platform/files.h"
#include "platform/textfile.h"

namespace design {

namespace {

using Lines = SummaryLines;

// The tide name followed by "時".
std::string tideHeading(const SummaryPageSettings& s, int tide) {
    // An index outside 0 to 3 gives an empty name, so the heading is then just "時".
    const std::string name = tide >= 0 && tide < 4 ? s.tideNames[static_cast<std::size_t>(tide)] : std::string();
    return name + "時";
}

// The level with 3 decimals, "+" before a positive one, right-aligned in 7 bytes.
std::string tideLevelText(double level) { return formatNumberFixed(level, 7, 3, 1, 0); }

std::string sectionText(int section) { return std::string(1, static_cast<char>('A' + section)) + " 断面"; }

// The heading of a case: under the safety factors "action-direction" on one line; under the
// partial factors the state title, the direction below it (on the page) or right after it
// (in the table).
struct CaseHeading {
    std::string first, second;
};

// The code packs the title row and the direction: code 3 takes row 3 / 2 = 1 and direction column
// 9 + 3 % 2 = 10. Codes 0 to 5 thus cover three rows with two directions each. Any other code,
// such as the -1 in the second slot of a one-case record, gives two empty texts.
CaseHeading caseHeading(const SummaryPageSettings& s, int caseCode) {
    if (caseCode < 0 || caseCode > 5) return {};
    const auto& row = s.caseTitles.titles[static_cast<std::size_t>(caseCode / 2)];
    const std::string& direction = row[static_cast<std::size_t>(9 + caseCode % 2)];
    if (s.method == 0) return {row[3] + "-" + direction, {}};
    return {row[4], direction};
}

// The slip lines must come last because writeSlipLines ends with the closing notes. It reads their
// flags from the block, so a flag raised by an earlier writer is seen only in this order.
void writeBlocks(Lines& page, SummaryBlock& b) {
    writeSlidingLines(page, b);
    writeOverturningLines(page, b);
    writeBearingLines(page, b);
    writeSlipLines(page, b);
}

// The page-form line and the heading lines of a record's cases.
void writeCaseHeadings(Lines& page, const SummaryBlock& b) {
    const SummaryPageSettings& s = b.settings;
    const CaseHeading left = caseHeading(s, b.rec.caseCode[0]);
    const CaseHeading right = caseHeading(s, b.rec.caseCode[1]);
    if (s.method == 0) {
        page.push_back(pageFormLine(0, b.twoCases() ? "VEZ_MT08.PFM" : "VEZ_MT09.PFM"));
        page.push_back(pageContentLine(1, left.first));
        if (b.twoCases()) page.push_back(pageContentLine(3, right.first));
        return;
    }
    page.push_back(pageFormLine(0, b.twoCases() ? "VEZ_MT00.PFM" : "VEZ_MT04.PFM"));
    page.push_back(pageContentLine(1, left.first));
    page.push_back(pageContentLine(2, left.second));
    if (!b.twoCases()) return;
    page.push_back(pageContentLine(3, right.first));
    page.push_back(pageContentLine(4, right.second));
}

}  // namespace

SummaryPageSettings summaryPageSettingsOf(const DataSet& ds, int decimals, int checkPointLabelSwitch,
                                          const std::string& checkPointLabelPrefix) {
    // The settings are gathered into one value, so the page and the table are written from the
    // same method, names and rounding without reaching back into the data set.
    SummaryPageSettings s;
    s.method = ds.conditions.CalculationMethod;
    for (std::size_t t = 0; t < s.tideNames.size(); ++t) s.tideNames[t] = ds.tideLevels.names[t];
    s.caseTitles = ds.caseTitles;
    s.rounding = ds.report.RoundingSwitches;
    s.pageNumber = ds.working.PageNumberTable[2];
    s.decimals = static_cast<int16_t>(decimals);
    s.checkPointLabelSwitch = static_cast<int16_t>(checkPointLabelSwitch);
    s.checkPointLabelPrefix = checkPointLabelPrefix;
    return s;
}

std::string summaryPageName(int pageNumber) { return pageNumberText(pageNumber) + "MATOM.PDT"; }

std::vector<std::string> summaryPageLines(const SummaryTable& t, const SummaryPageSettings& s) {
    const PageStamp stamp{t.calculationDate[0], t.calculationDate[1], t.calculationDate[2],
                          t.calculationTime[0], t.calculationTime[1], t.calculationTime[2]};
    // These five lines open the page once, before the first record, and are written even when the
    // table holds no record.
    Lines page{"検討結果のまとめ", pageStampLine(stamp, t.resultTitle), "$N0 検討結果のまとめ",
               pageFormLine(0, "1行.PFM"), pageContentLine(0, "  《検討結果のまとめ》")};
    for (int r = 0; r < t.summaryRecordCount; ++r)
        for (int sec = 0; sec < t.summarySectionCount; ++sec) {
            // The block is built anew for each record and section, so what the writers note in it
            // stays with that section.
            SummaryBlock b{t.record(sec, r), s, t.resultCheckPointCount, t.eccentricOverturnSwitch};
            // The count goes out ahead of the lines it describes. A change to what the heading or
            // block writers push therefore has to be matched in blockLineCount.
            page.push_back("$R   " + std::to_string(blockLineCount(b)) + " ");
            page.push_back(pageFormLine(0, "2行.PFM"));
            std::string heading = "  〔" + tideHeading(s, b.rec.tideIndex) + tideLevelText(b.rec.tideLevel) + "m〕 ";
            // The section letter appears only when there is more than one section to tell apart.
            if (t.summarySectionCount >= 2) heading += sectionText(sec);
            page.push_back(pageContentLine(1, heading));
            writeCaseHeadings(page, b);
            writeBlocks(page, b);
        }
    page.push_back("$E");
    return page;
}

std::vector<std::string> summaryTableLines(const SummaryTable& t, const SummaryPageSettings& s) {
    Lines table;
    for (int r = 0; r < t.summaryRecordCount; ++r) {
        for (int sec = 0; sec < t.summarySectionCount; ++sec) {
            SummaryBlock b{t.record(sec, r), s, t.resultCheckPointCount, t.eccentricOverturnSwitch};
            const std::string head = "《" + tideHeading(s, b.rec.tideIndex) + tideLevelText(b.rec.tideLevel) + "m》";
            if (t.summarySectionCount >= 2)
                table.push_back(summaryTableRow({head, sectionText(sec)}));
            else
                table.push_back(summaryTableRow({head}, true));
            // The two parts join without a separator. Under the safety factors the first already
            // holds "title-direction" and the second is empty; under the partial factors the
            // direction follows the title directly.
            auto joined = [&](int caseCode) {
                const CaseHeading h = caseHeading(s, caseCode);
                return h.first + h.second;
            };
            // The two empty cells stand over the item and caption columns, so each case heading
            // sits above the values of its own case.
            if (b.twoCases())
                table.push_back(summaryTableRow({{}, {}, joined(b.rec.caseCode[0]), joined(b.rec.caseCode[1])}));
            else
                table.push_back(summaryTableRow({{}, {}, joined(b.rec.caseCode[0])}, true));
            writeSlidingRows(table, b);
            writeOverturningRows(table, b);
            writeBearingRows(table, b);
            writeSlipRows(table, b);
            // Two empty lines close each section and one more closes the record, so sections of
            // one record are two lines apart and records three.
            table.insert(table.end(), 2, std::string());
        }
        table.emplace_back();
    }
    return table;
}

// The page goes first and is not taken back when the table fails, so the folder can hold a new
// page beside an old or missing table. pageWritten records that state. The failure reason is
// fetched right after the failed write, before another file operation can come between.
SummaryPageWrite writeSummaryPage(const SummaryTable& t, const SummaryPageSettings& s,
                                  const std::filesystem::path& folder) {
    SummaryPageWrite out;
    const std::filesystem::path page = platform::resolveNoCase(folder, summaryPageName(s.pageNumber));
    if (!platform::writeTextLines(page, summaryPageLines(t, s))) {
        out.failed = page;
        out.why = platform::lastWriteFailureReason(page);
        return out;
    }
    out.pageWritten = true;
    const std::filesystem::path table = platform::resolveNoCase(folder, kSummaryTableFile);
    if (!platform::writeTextLines(table, summaryTableLines(t, s))) {
        out.failed = table;
        out.why = platform::lastWriteFailureReason(table);
    }
    return out;
}

std::string summaryPageWriteBox(const SummaryPageWrite& w, const SummaryPageSettings& s) {
    if (w.ok()) return {};
    std::string text = "ファイル[" + w.failed.filename().string() + "]を書き込めません。\n" + w.failed.string();
    if (!w.why.empty()) text += "\n" + w.why;
    // This point is reached only after a failure, so a written page here means that the table is
    // the file that failed. The added line tells the user that the page itself was written.
    if (w.pageWritten) text += "\n検討結果のまとめのページ[" + summaryPageName(s.pageNumber) + "]は書き込みました。";
    return summaryErrorBox(text);
}

}  // namespace design
