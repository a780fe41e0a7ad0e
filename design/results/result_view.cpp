/*
 * Turns the numbers and codes of the result records into the texts and coloured cells of the
 * results window. The functions keep no state and compute no new results: the rows take values
 * from a ResultCase, format them and translate judgement codes, though the two bearing tables
 * derive their verdicts here by comparing pressure with the allowable value. stabilityRow builds
 * its row from groups of three cells, filled by putTriple or by putNone when the point has no such
 * check. Codes outside the known range give an empty text or a dash, while point, method and
 * section indexes must already lie within the tables.
 */
#include "design/results/result_view.h"

#include "platform/numtext.h"

#include <cmath>

namespace design {

namespace {

std::string f3(double v) { return platform::formatPattern(v, "0.000"); }

const GridText kNoValue{"----", CellColour::Keep};
const GridText kNoVerdict{"---", CellColour::Black};

// A found value, its limit and verdict: "0.000", "0.00" and the verdict, the found value
// followed by the one before the anchors in parentheses when anchors act.
void putTriple(std::vector<GridText>& row, std::size_t at, double value, double limit, int judgement,
               const double* beforeAnchor) {
    // With anchors the cell reads like "1.234(1.100)". The row must already have three cells from
    // `at` on.
    std::string v = f3(value);
    if (beforeAnchor) v += "(" + f3(*beforeAnchor) + ")";
    row[at] = {v, CellColour::Keep};
    row[at + 1] = {limitText(limit), CellColour::Keep};
    row[at + 2] = verdictCell(judgement);
}

void putNone(std::vector<GridText>& row, std::size_t at) {
    row[at] = kNoValue;
    row[at + 1] = kNoValue;
    row[at + 2] = kNoVerdict;
}

}  // namespace

// The position in the table is the formula code, so the empty entry for code 9 has to stay:
// without it code 10 would no longer give （谷本式）.
std::string formulaName(int formulaCode) {
    static const char* const kNames[16] = {"（合田式）",
                                           "（谷本・小島式）",
                                           "（重複波）",
                                           "（砕  波）",
                                           "（沿い波）",
                                           "（消波工被覆）",
                                           "（直立消波ブロック）",
                                           "（遊水部付き）",
                                           "（潜堤を有する）",
                                           "",
                                           "（谷本式）",
                                           "（修正谷本式）",
                                           "（静水圧差式）",
                                           "（水工研提案式）",
                                           "（静水圧差式：非越流）",
                                           "（谷本式：消波被覆時）"};
    return formulaCode >= 0 && formulaCode < 16 ? kNames[formulaCode] : "";
}

// Without a name of its own, tab 0 becomes 潮位A and tab 3 becomes 潮位D.
std::string tabCaption(const std::string& tideName, int tab) {
    if (!tideName.empty()) return tideName;
    return std::string("潮位") + static_cast<char>('A' + tab);
}

std::string tideHeading(const std::string& tideName, double tideLevel) {
    // The plus is added by hand for zero and above, so 1.5 reads +1.500m.
    return "《" + tideName + "時 " + (tideLevel >= 0 ? "+" : "") + platform::formatPattern(tideLevel, "#0.000") + "m》";
}

// The formula is named for case codes 0 and 4 only; for the others the formula code has no effect.
std::string caseHeading(int caseCode, int formulaCode) {
    switch (caseCode) {
    case 0: return "波圧時 " + formulaName(formulaCode) + " 波の山が作用する場合";
    case 1: return "波圧時 波の谷が作用する場合";
    case 2: return "地震時 港外側から作用する場合";
    case 3: return "地震時 港内側から作用する場合";
    case 4: return "津波時 " + formulaName(formulaCode) + "押し波が作用する場合";
    case 5: return "津波時 引き波が作用する場合";
    default: return {};
    }
}

// The captions follow the same order of case codes as caseHeading, and the two must be changed
// together.
std::string caseButtonCaption(int caseCode) {
    static const char* const kCaptions[6] = {"波の山", "波の谷", "港外側", "港内側", "押し波", "引き波"};
    return caseCode >= 0 && caseCode < 6 ? kCaptions[caseCode] : "";
}

std::string methodName(int method) {
    switch (method) {
    case 0: return "安 全 率 法";
    case 1: return "部分係数法(H19年基準)";
    case 2: return "(H30年基準)部分係数法";
    default: return {};
    }
}

// The index counts from 0: the first point is "a" or "Sec.1", and the last of 15 is "o" or
// "Sec.15".
std::string checkPointLabel(int index, int16_t labelSwitch) {
    if (labelSwitch == 0) return std::string(1, static_cast<char>('a' + index));
    return "Sec." + std::to_string(index + 1);
}

// Values of 1e12 and more, and a NaN, which fails the comparison too, are formatted directly,
// because their thousandths might not fit the integer arithmetic below.
std::string limitText(double limit) {
    // The file writes three decimals: from the thousandths, half a hundredth away from zero.
    if (!(std::fabs(limit) < 1e12)) return platform::formatPattern(limit, "0.00");
    // Going through whole thousandths removes the binary error of the double. 1.125 becomes 1125,
    // then (1125 + 5) / 10 = 113, shown as 1.13, and -1.125 gives -1.13. 1.005 is stored slightly
    // too small but still becomes 1005, and so 1.01.
    const long long thousandths = std::llround(limit * 1000.0);
    const long long magnitude = (std::llabs(thousandths) + 5) / 10;
    const double hundredths = static_cast<double>(thousandths < 0 ? -magnitude : magnitude);
    return platform::formatPattern(hundredths / 100.0, "0.00");
}

// Codes other than 0, 1 and 5, such as a 3, give black dashes and so count as neither passed nor
// failed.
GridText verdictCell(int judgement) {
    switch (judgement) {
    case 0: return {"OK", CellColour::Blue};
    // 5: a negative resistance, which the engine counts as not satisfied.
    case 1:
    case 5: return {"OUT", CellColour::Red};
    default: return kNoVerdict;
    }
}

// Cells 0 to 2 hold the label and position, 3 to 5 sliding, 6 to 8 overturning, and 9 to 11 the
// eccentricity when asked for. `point` and `method` index the arrays directly, so the caller keeps
// them within 0 to 14 and 0 to 2.
std::vector<GridText> stabilityRow(const ResultCase& c, int point, int method, StabilityView view,
                                   bool eccentricityColumns, int16_t labelSwitch) {
    const ResultCheckPointRow& p = c.checkPoints[static_cast<std::size_t>(point)];
    const std::size_t m = static_cast<std::size_t>(method);
    std::vector<GridText> row(eccentricityColumns ? 12 : 9);
    row[0] = {checkPointLabel(point, labelSwitch), CellColour::Keep};
    row[1] = {f3(p.checkPointX), CellColour::Keep};
    row[2] = {f3(p.checkPointLevel), CellColour::Keep};
    const bool anchors = p.anchorFlag == 1;
    switch (view) {
    case StabilityView::BackFill:
        // Any flag but 0 has a sliding result, while overturning belongs to flag 1 alone. A point
        // with flag 3 therefore shows sliding values and dashes for overturning.
        if (p.backFillFlag != 0)
            putTriple(row, 3, p.backFillSlidingValue[m], p.backFillSlidingLimit[m], p.backFillSlidingJudgement[m],
                      nullptr);
        else
            putNone(row, 3);
        if (p.backFillFlag == 1)
            putTriple(row, 6, p.backFillOverturningValue[m], p.backFillOverturningLimit[m],
                      p.backFillOverturningJudgement[m], nullptr);
        else
            putNone(row, 6);
        break;
    case StabilityView::Fill:
        // Fill has a single check, which takes the overturning cells; the sliding cells are dashed
        // for every point.
        putNone(row, 3);
        if (p.fillFlag != 0)
            putTriple(row, 6, p.fillValue[m], p.fillLimit[m], p.fillJudgement[m], nullptr);
        else
            putNone(row, 6);
        break;
    case StabilityView::Plain:
        // The values before the anchors exist once per point and not per method, so they take no
        // index m.
        putTriple(row, 3, p.slidingValue[m], p.slidingLimit[m], p.slidingJudgement[m],
                  anchors ? &p.beforeAnchorSlidingValue : nullptr);
        putTriple(row, 6, p.overturningValue[m], p.overturningLimit[m], p.overturningJudgement[m],
                  anchors ? &p.beforeAnchorOverturningValue : nullptr);
        break;
    }
    if (eccentricityColumns) {
        row[9] = {f3(p.eccentricity), CellColour::Keep};
        row[10] = {f3(p.eccentricityLimit), CellColour::Keep};
        row[11] = verdictCell(p.eccentricityJudgement);
    }
    return row;
}

std::array<GridText, 6> bottomRow(const BearingValues& b) {
    std::array<GridText, 6> row;
    row[0] = {f3(b.level), CellColour::Keep};
    row[1] = {f3(b.pressure1), CellColour::Keep};
    row[2] = {f3(b.pressure2), CellColour::Keep};
    row[3] = {f3(b.width), CellColour::Keep};
    // A tiny threshold instead of a comparison with zero: an allowable value this small means
    // there is none to check against.
    const bool allowable = b.allowable > 0.0001;
    row[4] = {allowable ? f3(b.allowable) : "----- ", CellColour::Keep};
    if (!allowable)
        row[5] = {"---", CellColour::Black};
    else if (b.pressure1 > 0.0001)
        row[5] = b.pressure1 > b.allowable ? GridText{"OUT", CellColour::Red} : GridText{"OK", CellColour::Blue};
    else
        row[5] = {"---", CellColour::Red};
    return row;
}

// One row per ground section, with a label and six cells per layer: 19 cells, or 25 when the rock
// layer is included.
BearingRows bearingRows(const ResultCase& c, int sections, bool rock) {
    BearingRows out;
    const int blocks = rock ? 4 : 3;
    for (int i = 0; i < sections; ++i) {
        const ResultGroundRow& g = c.groundRows[static_cast<std::size_t>(i)];
        // This order fixes the columns and the meaning of the entries of `shown`.
        const BearingValues* layers[4] = {&g.sandy, &g.clayey, &g.improved, &g.rock};
        std::vector<GridText> row(static_cast<std::size_t>(6 * blocks + 1));
        row[0] = {std::string(1, static_cast<char>('A' + i)), CellColour::Keep};
        for (int k = 0; k < blocks; ++k) {
            const BearingValues& b = *layers[k];
            // Layer k starts after the label and k groups of six: sandy at 1, clayey at 7,
            // improved at 13, rock at 19.
            const std::size_t at = static_cast<std::size_t>(6 * k + 1);
            // Layers that the ground kind lacks hold zeros and stay blank. Both values have to be
            // small: a pressure with no allowable value is still shown, and comes out as OUT.
            if (b.allowable < 0.00001 && b.pressure1 < 0.00001) continue;  // six empty texts
            row[at] = {f3(b.level), CellColour::Keep};
            row[at + 1] = {f3(b.pressure1), CellColour::Keep};
            row[at + 2] = {f3(b.pressure2), CellColour::Keep};
            row[at + 3] = {f3(b.width), CellColour::Keep};
            row[at + 4] = {f3(b.allowable), CellColour::Keep};
            // Compares the values themselves, not their texts: 250.001 against 250.0 is OUT, and
            // equal values are OK.
            row[at + 5] =
                b.allowable >= b.pressure1 ? GridText{"OK", CellColour::Blue} : GridText{"OUT", CellColour::Red};
            // One section with values is enough to mark the layer as shown for the whole table.
            out.shown[static_cast<std::size_t>(k)] = true;
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace design
