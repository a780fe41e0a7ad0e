// The other forces of the limit-state cases and of the two cases of the tsunami water-level
// trial (FrmGenGai), without widgets: the dialog's mode, its tabs and frames, the columns of
// its grids in either layout, the rows a fill writes and the store of the grids back into
// the mode's table (through the force store of the other forces page).
#pragma once
#include "design/model/dataset.h"
#include "design/pages/other_forces.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace design {

// GaiMode 0: the 13 limit-state cases; any other value: the two trial cases.
enum class ForceDialogMode { LimitState, Trial };
inline ForceDialogMode forceDialogMode(int gaiMode) {
    return gaiMode == 0 ? ForceDialogMode::LimitState : ForceDialogMode::Trial;
}

inline constexpr int kLimitStateGridRows = kLimitStateRowsUsed;  // data rows of a grid
inline constexpr int kForceDialogTabs = 6;
inline constexpr int kForceDialogFrames = kLimitStateCasesUsed;

// "限界状態時－他外力" or "水位トライアル時－他外力".
std::string forceDialogCaption(ForceDialogMode mode);
// The cases the mode edits (13 or 2).
int forceDialogCases(ForceDialogMode mode);
// The caption of tab t and of the frame of case k.
std::string forceDialogTabCaption(ForceDialogMode mode, int tab);
std::string forceDialogFrameCaption(ForceDialogMode mode, int k);
// The tab that holds the frame of case k.
int forceDialogTabOf(int k);

// The columns of a grid: 10 columns before the check points in the limit-state layout, 14
// (four factors) in the trial layout; column first + j belongs to check point j.
int forceDialogFirstCheckPointColumn(ForceDialogMode mode);
int forceDialogColumnCount(ForceDialogMode mode);
// Columns 0 to first - 1 (heading, width, cell format, hint).
std::vector<ForceColumn> forceDialogColumns(ForceDialogMode mode);
// The layout key of the grids: "GAIRYOKU_Gen" or "GAIRYOKU".
std::string forceDialogLayoutKey(ForceDialogMode mode);

// The grid rows of a case (ten, or the case's count when an edited file holds more).
int forceDialogDataRows(int count);
// The data rows of case k's grid, fields joined by TAB.
std::vector<std::string> forceDialogRows(ForceDialogMode mode, std::span<const OtherForceRow> rows, int count,
                                         int checkPoints);

// Stores one grid (`dataRows` data rows, cells as shown) into the rows of its case: the rows
// given become new rows, then the rows that carry a force fill them from the first on. In
// the limit-state layout every partial factor becomes 1.0.
void storeForceDialogRows(ForceDialogMode mode, const ForceCellText& cell, int dataRows, int checkPoints,
                          std::span<OtherForceRow> rows, int16_t& count);

}  // namespace design
