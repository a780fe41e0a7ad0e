// What the tsunami trial's result window shows, without widgets: the headings of its grids,
// the pass thresholds, and the texts and colours of a list row and of a bottom-reaction row.
// The window puts them into its grids (tsunami_results_window.h). No Qt.
#pragma once
#include "design/model/dataset.h"
#include "design/results/result_view.h"
#include "design/trials/tsunami_trial_file.h"

#include <array>
#include <string>

namespace design {

inline constexpr int kTrialGridColumns = 7;

// The rows of a rank grid: a heading row and 20 rows per check point, plus 20.
inline int trialRankGridRows(int checkPointCount) { return checkPointCount * 20 + 21; }

// The column widths (twips) of a rank grid; column 3 (with back fill) hidden from version 4.
std::array<int, kTrialGridColumns> trialRankColumnWidths(int version);
inline constexpr std::array<int, kTrialGridColumns> kTrialBottomColumnWidths{300, 1050, 1050, 900, 810, 900, 900};

// The headings of rank grid d (0 push sliding, 1 push overturning, 2 pull sliding, 3 pull
// overturning) under the calculation method.
std::array<std::string, kTrialGridColumns> trialRankHeadings(int grid, int method, const std::string& checkRatioName);
extern const std::array<std::string, kTrialGridColumns> kTrialBottomHeadings;

// The pass thresholds of columns 2 and 3 of rank grid d: the tsunami safety factors of the
// check (plain and with back-fill resistance) under method 0, 1.0 otherwise.
std::array<double, 2> trialRankThresholds(int grid, int method, const RequiredSafetyFactorTable& factors);

// The colour of a value against its threshold: blue within 0.0001 of it; under method 2 red
// from the threshold up, blue below; under methods 0 and 1 blue above, red below.
CellColour trialValueColour(double value, double threshold, int method);

// "a点", "b点" ... under the label style 0, "Sec.1", "Sec.2" ... otherwise.
std::string trialCheckPointLabel(int checkPoint, int16_t labelStyle);

// Columns 1 to 6 of a list row (index 0 unused): label, value, value with back fill ("----"
// below 0.0001, default colour), time, front and back level.
std::array<GridText, kTrialGridColumns> trialRankCells(const TrialRankRow& row, const std::string& label,
                                                       const std::array<double, 2>& thresholds, int method);

// Columns 1 to 6 of a bottom-reaction row: p1, p2, b, time, front and back level.
std::array<GridText, kTrialGridColumns> trialBottomCells(const TrialBottomReactionRow& row);

}  // namespace design
