/*
 * Turns the flat list of summary records into what the summary window's strips and headings show.
 * summaryTideMap indexes the records first; its map feeds summaryTideTabs and summaryPatterns,
 * whose case texts then feed patternHeadings. Nothing is kept between calls, so a changed table
 * needs a new map.
 */
#include "design/results/summary_tabs.h"

#include "platform/numtext.h"

#include <algorithm>

namespace design {

SummaryTideMap summaryTideMap(const SummaryTable& t) {
    SummaryTideMap m;
    for (auto& row : m.recordByTidePattern) row.fill(-1);
    m.tideTabLevels.fill(kNoTideLevel);
    int ordinal = 0;
    for (int r = 0; r < t.summaryRecordCount; ++r) {
        const SummaryRecord& rec = t.record(0, r);
        // Counts within a run of equal tide indexes, so one tide's records must lie together:
        // tides 0, 0, 0, 3 give ordinals 0, 1, 2, 0.
        ordinal = r == 0 || rec.tideIndex != t.record(0, r - 1).tideIndex ? 0 : ordinal + 1;
        const auto tide = static_cast<std::size_t>(rec.tideIndex);
        if (rec.tideIndex < 0 || rec.tideIndex >= kResultTides || ordinal >= kSummaryPatterns) continue;
        m.firstTide = std::min(m.firstTide, static_cast<int>(rec.tideIndex));
        m.tideTabLevels[tide] = rec.tideLevel;
        m.recordByTidePattern[tide][static_cast<std::size_t>(ordinal)] = r;
    }
    return m;
}

std::string levelSignPrefix(double value) { return value >= 0 ? "+" : ""; }

std::vector<SummaryTab> summaryTideTabs(const SummaryTideMap& m, const TideLevelTable& tides) {
    std::vector<SummaryTab> tabs;
    for (int t = 0; t < kResultTides; ++t) {
        const double level = m.tideTabLevels[static_cast<std::size_t>(t)];
        if (level == kNoTideLevel) continue;
        // The key keeps the tide index even when tides are skipped (A0, then A3), because the
        // window reads the tide back from its last digit.
        tabs.push_back({"A" + std::to_string(t), tides.names[static_cast<std::size_t>(t)] + levelSignPrefix(level) +
                                                     platform::formatPattern(level, "#0.000") + "m"});
    }
    return tabs;
}

SummaryPatterns summaryPatterns(const SummaryTable& t, const SummaryTideMap& m, int tide,
                                const CaseTitleTable& titles) {
    SummaryPatterns p;
    if (tide < 0 || tide >= kResultTides) return p;
    int n = 0;
    std::string held;
    // n is odd at both calls: 1 and 3 inside the loop give B0 and B1, and a leftover fifth title
    // gives B2.
    auto addTab = [&](const std::string& caption) { p.tabs.push_back({"B" + std::to_string((n - 1) / 2), caption}); };
    for (int r : m.recordByTidePattern[static_cast<std::size_t>(tide)]) {
        if (r < 0) continue;
        for (int c : t.record(0, r).caseCode) {
            if (c < 0 || c >= kResultCaseCodes) continue;
            // Two codes share a title row: code 5 takes row 2, columns 3 and 10.
            const auto& row = titles.titles[static_cast<std::size_t>(c / 2)];
            const std::string title = row[3] + "-" + row[static_cast<std::size_t>(9 + c % 2)];
            p.caseTabTexts[static_cast<std::size_t>(c)] = title;
            if (n % 2 == 0) {
                held = title;
            } else {
                addTab(held + "，" + title);
            }
            ++n;
        }
    }
    if (n % 2 == 1) addTab(held);
    return p;
}

std::array<std::string, 2> patternHeadings(const std::array<std::string, kResultCaseCodes>& texts, int pattern) {
    std::array<std::string, 2> out;
    int k = 0;
    for (const std::string& s : texts) {
        if (s.empty()) continue;
        // k skips absent cases: with codes 1, 4 and 5 present, pattern 1 gets code 5 and an empty
        // second heading.
        if (k == 2 * pattern) out[0] = s;
        if (k == 2 * pattern + 1) out[1] = s;
        ++k;
    }
    return out;
}

// Three rows show at once, so 15 check points scroll to first row 12, showing 12 to 14.
int checkPointScrollMaximum(int n) { return n >= 4 ? n - 3 : -1; }

SummaryLayout summaryLayout(bool eccentric) {
    if (eccentric) return {true, 4620, {8490, 7935, 7380}, 7320, 8040, 9150};
    return {false, 3720, {7690, 7135, 6580}, 6520, 7240, 8350};
}

}  // namespace design
