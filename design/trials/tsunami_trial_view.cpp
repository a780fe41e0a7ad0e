/*
 * Turns tsunami trial results into the headings, texts and colours of two kinds of seven-column
 * grid, one ranking check points and one listing bottom reactions. For a rank grid, the grid
 * number and method choose the headings and the pair of thresholds, and the row builder then takes
 * those thresholds to colour its two value columns. The functions keep no state, so the same grid
 * and method must be given to each step for headings, limits and colours to agree.
 */
#include "design/trials/tsunami_trial_view.h"

#include "platform/numtext.h"

#include <cmath>

namespace design {

namespace {
std::string f3(double v) { return platform::formatPattern(v, "0.000"); }
std::string f1(double v) { return platform::formatPattern(v, "0.0"); }
constexpr int kTsunami = 2;  // the tsunami entry of the per-action factors
}  // namespace

const std::array<std::string, kTrialGridColumns> kTrialBottomHeadings{"",     "p1",       "p2",      "b",
                                                                      "時刻", "前面水位", "背面水位"};

std::array<int, kTrialGridColumns> trialRankColumnWidths(int version) {
    return {300, 900, 1050, version >= 4 ? 0 : 1050, 810, 900, 900};
}

std::array<std::string, kTrialGridColumns> trialRankHeadings(int grid, int method, const std::string& checkRatioName) {
    std::array<std::string, kTrialGridColumns> h{"", "検討点", "", "", "時刻", "前面水位", "背面水位"};
    const bool sliding = grid % 2 == 0;
    if (method == 0) {
        h[2] = sliding ? "Fs" : "Fo";
        h[3] = sliding ? "Fs(裏込時)" : "Fo(裏込時)";
    } else {
        // The caller's name is used only when the method is neither 0 nor 1.
        const std::string name = method == 1 ? "耐力作用比" : checkRatioName;
        h[2] = name;
        h[3] = "(裏込時)\n" + name;
    }
    return h;
}

std::array<double, 2> trialRankThresholds(int grid, int method, const RequiredSafetyFactorTable& f) {
    if (method != 0) return {1.0, 1.0};
    // The parity test must match the one in trialRankHeadings, or an Fs column would be judged by
    // overturning factors.
    if (grid % 2 == 0) return {f.sliding[kTsunami], f.slidingWithBackFill[kTsunami]};
    return {f.overturning[kTsunami], f.overturningWithBackFill[kTsunami]};
}

CellColour trialValueColour(double v, double t, int method) {
    // Closeness is tested before the method, so under method 2 a value of 1.00005 against 1.0 is
    // blue, while 1.0002 is red.
    if (std::fabs(v - t) < 0.0001) return CellColour::Blue;
    if (method == 2) return v >= t ? CellColour::Red : CellColour::Blue;
    if (v > t) return CellColour::Blue;
    // Keep is reached only when neither comparison holds, as with a NaN.
    return v < t ? CellColour::Red : CellColour::Keep;
}

std::string trialCheckPointLabel(int checkPoint, int16_t labelStyle) {
    return checkPointLabel(checkPoint, labelStyle) + (labelStyle == 0 ? "点" : "");
}

std::array<GridText, kTrialGridColumns> trialRankCells(const TrialRankRow& row, const std::string& label,
                                                       const std::array<double, 2>& thresholds, int method) {
    std::array<GridText, kTrialGridColumns> c;
    c[1].text = label;
    // The colour is judged on the unrounded value: under method 1, 0.9996 against 1.0 is red
    // although it rounds to 1.000 at three decimals.
    c[2] = {f3(row.value), trialValueColour(row.value, thresholds[0], method)};
    const bool backFill = std::fabs(row.valueWithBackfill) >= 0.0001;
    c[3].text = backFill ? f3(row.valueWithBackfill) : "----";
    if (std::fabs(row.valueWithBackfill) > 0.0001)
        c[3].colour = trialValueColour(row.valueWithBackfill, thresholds[1], method);
    c[4].text = f1(row.step.time);
    c[5].text = f3(row.step.frontLevel);
    c[6].text = f3(row.step.backLevel);
    return c;
}

// The cell order must follow kTrialBottomHeadings; nothing here is judged, so the colours stay at
// their defaults.
std::array<GridText, kTrialGridColumns> trialBottomCells(const TrialBottomReactionRow& row) {
    std::array<GridText, kTrialGridColumns> c;
    c[1].text = f3(row.p1);
    c[2].text = f3(row.p2);
    c[3].text = f3(row.b);
    c[4].text = f1(row.step.time);
    c[5].text = f3(row.step.frontLevel);
    c[6].text = f3(row.step.backLevel);
    return c;
}

}  // namespace design
