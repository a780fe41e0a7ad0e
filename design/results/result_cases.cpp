/*
 * Rearranges a parsed result file into a table of cases and finds cases in it by tide level and
 * case code. Each block of the file fills the next free case: its check points go through rowOf,
 * and its ground sections are sorted by kind code. The lookups search only the first
 * resultCaseCount entries, so unfilled ones are not matched.
 */
#include "design/results/result_cases.h"

namespace design {

namespace {

// Splits each triple of value, limit and judgement into three arrays that share the method as
// index.
ResultCheckPointRow rowOf(const ResultFilePoint& p) {
    ResultCheckPointRow r;
    r.checkPointX = p.x;
    r.checkPointLevel = p.level;
    for (std::size_t m = 0; m < kResultMethods; ++m) {
        r.slidingValue[m] = p.sliding[m].value;
        r.slidingLimit[m] = p.sliding[m].limit;
        r.slidingJudgement[m] = p.sliding[m].judgement;
        r.overturningValue[m] = p.overturning[m].value;
        r.overturningLimit[m] = p.overturning[m].limit;
        r.overturningJudgement[m] = p.overturning[m].judgement;
        r.fillValue[m] = p.fill[m].value;
        r.fillLimit[m] = p.fill[m].limit;
        r.fillJudgement[m] = p.fill[m].judgement;
    }
    r.backFillFlag = p.backFillCode;
    // The back-fill triples in file order: sliding [0], sliding [1], overturning [0],
    // overturning [1], sliding [2].
    constexpr std::size_t kSliding[3] = {0, 1, 4};
    // The sliding triples are not adjacent: method 2 takes triple 4, behind the overturning pair.
    for (std::size_t m = 0; m < kResultMethods; ++m) {
        const ResultTriple& t = p.backFill[kSliding[m]];
        r.backFillSlidingValue[m] = t.value;
        r.backFillSlidingLimit[m] = t.limit;
        r.backFillSlidingJudgement[m] = t.judgement;
    }
    // Only two methods have an overturning triple, at 2 and 3; a third pass would pick up the
    // sliding triple at 4.
    for (std::size_t m = 0; m < 2; ++m) {
        const ResultTriple& t = p.backFill[2 + m];
        r.backFillOverturningValue[m] = t.value;
        r.backFillOverturningLimit[m] = t.limit;
        r.backFillOverturningJudgement[m] = t.judgement;
    }
    r.beforeAnchorSlidingValue = p.beforeAnchorSlidingValue;
    r.beforeAnchorSlidingLimit = p.beforeAnchorSlidingLimit;
    r.beforeAnchorOverturningValue = p.beforeAnchorOverturningValue;
    r.beforeAnchorOverturningLimit = p.beforeAnchorOverturningLimit;
    r.anchorFlag = p.anchorFlag;
    r.fillFlag = p.fillFlag;
    r.eccentricity = p.eccentricity;
    r.eccentricityLimit = p.eccentricityLimit;
    r.eccentricityJudgement = p.eccentricityJudgement;
    r.eccentricityLimitKind = p.eccentricityLimitKind;
    return r;
}

}  // namespace

ResultCaseSet resultCasesOf(const ResultFile& file) {
    ResultCaseSet set;
    set.resultCheckPointCount = file.checkPointCount;
    set.resultGroundSectionCount = file.groundSectionCount;
    set.resultMethod = file.method;
    set.eccentricOverturnSwitch = file.eccentricOverturnSwitch;
    for (const ResultFileBlock& b : file.blocks) {
        // Blocks beyond kResultCases are left out, which keeps the index below inside the table.
        if (set.resultCaseCount >= kResultCases) break;
        ResultCase& c = set.cases[static_cast<std::size_t>(set.resultCaseCount++)];
        c.tideIndex = b.tideIndex;
        c.caseCode = b.caseCode;
        c.formulaCode = b.formulaCode;
        c.tideLevel = b.tideLevel;
        c.hasBackFillRows = b.backFillRowsFlag;
        c.hasFillRows = b.fillRowsFlag;
        // The count comes from the file, so the second bound keeps k within the table; a count of
        // 0 gives no rows.
        for (int k = 0; k < file.checkPointCount && k < kResultCheckPoints; ++k) {
            const ResultFilePoint& p = b.points[static_cast<std::size_t>(k)];
            c.checkPoints[static_cast<std::size_t>(k)] = rowOf(p);
            // One anchored check point marks the whole case, and later points do not clear the
            // mark.
            if (p.anchorFlag == 1) c.anchorUsed = 1;
        }
        c.bottomReaction = b.bottom;
        for (int s = 0; s < file.groundSectionCount && s < kResultGroundSections; ++s) {
            const ResultFileGround& g = b.grounds[static_cast<std::size_t>(s)];
            ResultGroundRow& row = c.groundRows[static_cast<std::size_t>(s)];
            row.groundKindCode = g.kindCode;
            // Group 1 is the rock for kind code 5 and above, else the sandy layer.
            if (g.kindCode >= 5) {
                row.rock = g.groups[0];
                // A single rock section in one case sets this for the whole set.
                set.rockGroundPresent = 1.0;
            } else {
                row.sandy = g.groups[0];
            }
            row.clayey = g.groups[1];
            row.improved = g.groups[2];
            row.groundPressureKind = g.pressureKind;
        }
    }
    return set;
}

// Returns the first match in file order, so the earlier of two cases with equal keys wins, or -1
// when none matches.
int ResultCaseSet::caseIndex(int tab, int caseCode) const {
    for (int r = 0; r < resultCaseCount; ++r) {
        const ResultCase& c = cases[static_cast<std::size_t>(r)];
        if (c.tideIndex == tab && c.caseCode == caseCode) return r;
    }
    return -1;
}

// Tries the codes upward, so the lowest code wins, not the first in the file: with codes 3 and 1
// stored in that order, it returns 1. A tab without cases gives -1.
int ResultCaseSet::firstCaseCode(int tab) const {
    for (int j = 0; j < kResultCaseCodes; ++j)
        if (caseIndex(tab, j) >= 0) return j;
    return -1;
}

}  // namespace design
