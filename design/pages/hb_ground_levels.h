// The ground level at the hb point, without widgets: the four "計 算" buttons of the wave
// conditions page derive the sea-bed level five significant wave heights seaward of the
// wall (position A) from the level at the wall front (position B), the wave height and the
// sea-bed slope 1/X of each row, A = B - 5 H / X (B itself when X is 0), rounded to 0.001 by
// the data set's rounding. The user confirms the list of levels before they go into the A
// column of the grid; the data set takes them when the page is stored.
#pragma once
#include "design/model/dataset.h"
#include "design/model/data_rounding.h"
#include "design/pages/wave_grids.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace design {

// The buttons: Cmd_gm2(0) and Cmd_gm2(1) beside the slope boxes of the port and Goda common
// fields, Cmd_GenA under the limit-state grid, Cmd_GenB under the fatigue grid.
enum class HbCommand { PortBasic, GodaBasic, LimitState, Fatigue };

// What a button works on: the grid (kind and set: 0 port, 2 Goda), the slope box
// txt_gm2(slopeBox), and the columns of the wave height, of level B and of level A.
struct HbTarget {
    int kind, set;
    int slopeBox;
    int heightColumn, levelBColumn, levelAColumn;
};
// The limit-state and fatigue buttons work on the port grids under the port standard
// (standard 1) and on the Goda grids otherwise.
HbTarget hbTarget(HbCommand command, int16_t standard);

// The level of one row, rounded to a step of 0.001 (0.01 when the switch widens it).
double hbGroundLevel(double levelB, double height, double slopeX, const RoundingSwitches& sw);

struct HbProposal {
    std::string message;                              // the text of the confirmation box
    std::vector<std::pair<int, std::string>> levels;  // (row, text of level A), in row order
};
// The levels of the rows a button processes and the box that lists them: the basic grid
// the rows of the tide levels in use, the limit-state grid its four rows, the fatigue grid
// rows 1 to `dataRows`. Cells and the slope box are read as the numbers they show.
HbProposal hbGroundLevels(const HbTarget& target, std::string_view slopeText, const CellText& cell, int dataRows,
                          const DataSet& ds);

}  // namespace design
