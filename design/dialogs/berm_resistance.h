// The rules of the harbour-side berm dialog (FrmUragome), without widgets: the row labels of
// the check points, the texts of the value grid and of the dimension boxes, and the store.
//
// The value grid has 15 rows, one per check-point slot, and 9 columns: the row label, then
// PH2max and PV of the tide slots H.W.L., L.W.L., arbitrary A and arbitrary B (columns
// 2k + 1 and 2k + 2).
#pragma once
#include "design/model/dataset.h"

#include <array>
#include <string>

namespace design {

inline constexpr int kBermRows = 15;
inline constexpr int kBermColumns = 9;
inline constexpr int kBermTides = 4;

using BermGridTexts = std::array<std::array<std::string, kBermColumns>, kBermRows>;

// "a点 ( -5.000m)" for a letter name of a slot in use, "Sec.1 ( -5.000m)" for a number
// name; the bare "e" or "Sec.5" for a slot not in use.
std::string bermRowLabel(const CheckPointTable& points, int16_t notation, int slot);

// The grid's texts: the row labels and the values as "0.000".
BermGridTexts bermGridTexts(const BermConditions& berm, const CheckPointTable& points, int16_t notation);

// The texts of the five dimension boxes (crown width and level "0.000", slope gradient, wall
// friction angle and load-sharing ratio "0.00"), and the text of box i after an edit.
std::array<std::string, 5> bermDimensionTexts(const BermConditions& berm);
std::string bermDimensionTextAfterEdit(const std::string& text, int box);

// What the dialog stores: the entry mode, the kind, the five dimensions by the numbers
// they show and all 15 rows of the grid; in the common mode ("各潮位共通", perTideLevel 0)
// columns 1 and 2 go to all four tide slots. Everything else of `berm` stays.
void storeBerm(BermConditions& berm, int16_t perTideLevel, int16_t kind, const std::array<std::string, 5>& dimensions,
               const BermGridTexts& grid);

}  // namespace design
