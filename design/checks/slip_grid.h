// What the straight-line slip dialog shows, without widgets: its 28 boxes and their formats,
// and the heads and cells of its result grid. No Qt.
#pragma once
#include "design/checks/slip_records.h"
#include "design/model/dataset.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace design {

inline constexpr int kSlipBoxCount = 28;
inline constexpr int kSlipGridColumns = 9;
inline constexpr int kSlipGridRows = 25;  // the heads and 24 cases

using SlipBoxTexts = std::array<std::string, kSlipBoxCount>;

// The field of the inputs that box i holds.
std::array<double*, kSlipBoxCount> slipBoxFields(SlipInputs& inputs);

// The decimals of a box: 2 for the factors (boxes 13, 14, 21 to 27), 3 for the others.
int slipBoxDecimals(int box);

// The boxes' texts of the inputs, each in its box's format.
SlipBoxTexts slipBoxTexts(const SlipInputs& inputs);

// The inputs of the boxes' texts (each the number it shows, 0 when empty) and the start
// option.
SlipInputs slipInputsOfBoxes(const SlipBoxTexts& texts, int16_t slipStart);

// A box's text when it loses the focus: a number in the box's format, other text as typed.
std::string formatSlipBox(std::string_view text, int box);

// The boxes without which the check means nothing that stand empty: the factors of the method
// (the first column of each action; with the 2018 standard all nine) and the rubble's φ, γ
// and γ'. The calculation takes no empty one of them as 0.
std::vector<int> slipEmptyRequiredBoxes(const SlipBoxTexts& texts, int method);

// The window's box text when values are missing (named in `empty`) or were refused as the
// calculation was asked for (named in `refused`, their boxes showing again their earlier
// values): what the user must look at before anything is computed.
std::string slipUnusableValuesText(const std::vector<std::string>& empty, const std::vector<std::string>& refused);

// Row 0 of the grid: empty, V, H, B, b', ΣW, ΣH, α and the check value of the method (F,
// "耐力作用比", or the check-ratio name).
std::array<std::string, kSlipGridColumns> slipGridHeads(int method, std::string_view checkRatioName);

// The cells of a case's row: its label, V, H, B and b', then ΣW, ΣH, α and the check value,
// each only when above 0 (else empty); "----" for each of the four of an undefined case.
std::array<std::string, kSlipGridColumns> slipGridRow(const DataSet& ds, const SlipLoadCase& c,
                                                      const SlipCaseResult& r);

}  // namespace design
