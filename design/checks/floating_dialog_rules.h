// The rules of the floating-stability dialog without its widgets: which caissons it lists
// and which of them are off-centre, the texts of the caisson frame, the boxes' texts and
// formats, the two result rows with their verdict colours, and one calculation from the
// boxes' inputs to the page file, the result file and the input file. No Qt.
#pragma once
#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "design/checks/floating_calculation.h"
#include "design/checks/floating_files.h"
#include "design/model/dataset.h"
#include "design/results/result_view.h"
#include "platform/notifier.h"

namespace design {

// ---- The caisson list ---------------------------------------------------------------------

// The slots 0..19 that hold a caisson, in slot order.
std::vector<int16_t> floatingCaissonSlots(const DataSet& ds);

// A caisson examined as off-centre: its rooms across are not symmetric (within 0.0001) or
// its footing stands on one side only (types 3, 4, 6, 7).
bool caissonIsOffCentre(const CaissonBlockPart& caisson);

// An arbitrary load (weight beyond 0.0001) whose X lies off the middle of the caisson's
// width (the footing length before it for types below 5, plus B / 2) by more than 0.0001.
bool loadMakesOffCentre(const CaissonBlockPart& caisson, double weight, double x);

// " C " for slot 2; " 2/3 " for the second of three.
std::string caissonLetterText(int slot);
std::string caissonPositionText(int position, int count);

// The list position after "<" (step -1) or ">" (step 1), going round at either end.
int steppedCaisson(int position, int count, int step);

// ---- The boxes ----------------------------------------------------------------------------

// The number boxes Txt_Inp(i) in the order of the 16 input values, and the name boxes in
// the order of the four names.
inline constexpr std::array<int, kFloatingInputCount> kFloatingNumberBoxes = {0,  1,  3,  4,  6,  7,  8,  9,
                                                                              10, 11, 13, 14, 15, 17, 18, 19};
inline constexpr std::array<int, 4> kFloatingNameBoxes = {2, 5, 12, 16};
inline constexpr int kFloatingBoxCount = 20;

using FloatingBoxTexts = std::array<std::string, kFloatingBoxCount>;

// The texts of the 20 boxes Txt_Inp(0..19): numbers in "0.000" (the Gx/Cx tolerance,
// Txt_Inp(6), in "0.0000"), names as they stand.
FloatingBoxTexts floatingBoxTexts(const FloatingDialogInputs& inputs);

// What box Txt_Inp(box) shows after it lost the focus: a number in "#0.000" ("#0.0000" for
// box 6), any other text (the empty one, a name) unchanged.
std::string floatingBoxFocusOut(const std::string& text, int box);

// The inputs of the boxes: numbers as the boxes show them (an empty box 0: no load, no layer),
// names as they stand; with seawater the stabiliser 2 (thickness and unit weight) is 0.
FloatingDialogInputs floatingInputsOfBoxes(const FloatingBoxTexts& texts, bool matUnderFooting, bool seawater);

// ---- The result rows ----------------------------------------------------------------------

// One row: the 12 values of a result and the verdicts of GM, freeboard and clearance, each
// in black, or in blue (passes) or red (fails).
struct ResultRowView {
    std::array<GridText, 12> values;
    std::array<GridText, 3> verdicts;
};

// A row of "----" throughout.
ResultRowView unfilledResultRow();

// One row of values in "0.000" and its verdicts. `offCentre` colours Gx and Cx: blue when
// they lie closer than the tolerance, else red.
ResultRowView floatingResultRow(const FloatingStabilityResult& result, const FloatingStabilityInputs& inputs,
                                bool offCentre);

// Both rows after a calculation, by its status, and the draft it stores in the result file.
struct FloatingRowsView {
    ResultRowView upper, lower;
    bool hasResult = false;  // false: the calculation ended without result
    double shownDraft = 0;
};
FloatingRowsView floatingRowsView(const FloatingStabilityInputs& inputs);

// ---- One calculation ----------------------------------------------------------------------

// Where a calculation writes and what it tells: the program folder (pages and figures), the
// page number of the floating pages, the moment of the stamp.
struct FloatingRunPlace {
    std::filesystem::path programFolder;
    int pageNumber = 22;
    std::tm now{};
};

struct FloatingRunOutcome {
    FloatingStabilityInputs inputs;  // as calculated, with the result rows and the status
    FloatingRowsView rows;
    bool pagesWritten = false;  // the page file holds the report of this calculation
};

// The calculation of "計   算" for the caisson of `slot` at list position `position`: the page
// file NNFYJMM.PDT with its head lines, the centred or the off-centre calculation with its
// pages and figures, then the result file and the input file beside the data file. A file
// that cannot be written is told in a box naming it, and the rest goes on. A calculation
// without result leaves no page file (its head alone is no report) and no result file, and
// removes the caisson's page figures and result file of an earlier calculation.
FloatingRunOutcome runFloatingCalculation(const DataSet& ds, int16_t slot, int position, bool offCentre,
                                          const FloatingDialogInputs& inputs, const FloatingRunPlace& place,
                                          FloatingCalculationState& state, platform::Notifier& notifier);

}  // namespace design
