/*
 * Splices verdict lines into a page of text and writes the result under another extension.
 * makeHensinPage reads the .PPP lines, completeHensinPage walks them and swaps placeholders for
 * the output of hensinVerdictBlock, and the finished lines go to the .PDT file. No state is kept
 * between calls.
 */
#include "design/checks/hensin_page.h"

#include "design/model/fixedtext.h"
#include "common/page_lines.h"
#include "platform/files.h"
#include "platform/handover_marks.h"
#include "platform/textfile.h"

#include <cmath>

namespace design {

std::vector<std::string> hensinVerdictBlock(double f, double fa, int method, std::string_view checkRatioName) {
    static const char* const kForms[3] = {"VEZ_HKK4.PFM", "VEZ_HKK5.PFM", "VEZ_HKK6.PFM"};
    // A method outside 0 to 2 counts as 0, which keeps the index into kForms in bounds and selects
    // the ≧ comparison.
    const int m = method >= 0 && method <= 2 ? method : 0;
    std::vector<std::string> block{pageFormLine(0, kForms[m]), pageContentLine(0, formatNumberFixed(f, 6, 3, 0, 0)),
                                   pageContentLine(1, formatNumberFixed(fa, 6, 3, 0, 0))};
    // Compares the unrounded values, not the three decimals printed: F = 0.9998 against Fa = 1.0
    // shows 1.000 twice, yet differs by 0.0002 and gives ＜ and OUT.
    const bool close = std::fabs(f - fa) < 0.0001;
    if (m == 2) {
        const bool ok = close || f < fa;
        block.push_back(pageContentLine(2, ok ? "≦" : "＞"));
        block.push_back(pageContentLine(3, ok ? "OK" : "OUT"));
        block.push_back(pageContentLine(10, checkRatioName));
    } else {
        const bool ok = close || f > fa;
        block.push_back(pageContentLine(2, ok ? "≧" : "＜"));
        block.push_back(pageContentLine(3, ok ? "OK" : "OUT"));
    }
    return block;
}

std::vector<std::string> completeHensinPage(const std::vector<std::string>& copy, const EccentricLoadFile& rows,
                                            int method, std::string_view checkRatioName) {
    std::vector<std::string> page;
    for (std::size_t k = 0; k < copy.size(); ++k) {
        const std::string& line = copy[k];
        // rfind from position 0 matches only at the start of the line, so the same text further in
        // is copied.
        if (k == 0 || line.rfind(platform::kEccentricLoadPlaceholderStart, 0) != 0) {
            page.push_back(line);
            continue;
        }
        // A placeholder whose case cannot be read names no row: it is dropped.
        const auto found = platform::findEccentricLoadPlaceholder(line);
        if (!found) continue;
        for (const BishopRow& row : rows.rows) {
            if (row.tideIndex() != found->tide || row.caseCode() != found->pattern) continue;
            const double f = row.columns[kEclBishopF];
            if (f != 0) {
                const auto block = hensinVerdictBlock(f, row.columns[kEclAllowableF], method, checkRatioName);
                page.insert(page.end(), block.begin(), block.end());
            }
            // Stands outside the zero test, so the first matching row settles the case even
            // without a result; a later duplicate is not consulted.
            break;
        }
    }
    return page;
}

std::string hensinStem(int pageNumber) { return pageNumberText(pageNumber) + "HENSIN"; }

HensinPageWrite makeHensinPage(const std::filesystem::path& folder, int pageNumber, const EccentricLoadFile& rows,
                               int method, std::string_view checkRatioName) {
    const std::string stem = hensinStem(pageNumber);
    const auto copyPath = platform::findFileNoCase(folder, stem + ".PPP");
    if (!copyPath) return HensinPageWrite::NoCopy;
    const auto copy = platform::readTextLines(*copyPath);
    // Both NoCopy returns come before the write, so an existing .PDT keeps its content.
    if (!copy) return HensinPageWrite::NoCopy;
    const auto page = completeHensinPage(*copy, rows, method, checkRatioName);
    return platform::writeTextLines(platform::resolveNoCase(folder, stem + ".PDT"), page)
               ? HensinPageWrite::Written
               : HensinPageWrite::CannotWrite;
}

}  // namespace design
