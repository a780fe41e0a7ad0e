// The rules of the partial-factor dialog of the 2007 standard (FrmPSafetyFactor), without
// widgets: which factor each box shows, which boxes accept input, the texts the boxes show,
// and the store that refuses a zero.
//
// Boxes: the factor table Txt_Psf(12 r + c), r = 0..14 the rows top to bottom, c = 0..11
// the columns (waves, level-1 earthquake, tsunami; each sliding, overturning, bias of the
// mean value, bearing), showing factor column c + 1; the Bishop block Txt_PsfS(3 k + s),
// row k, state s; the three small frames Txt_PsfZ(0..8).
#pragma once
#include "design/model/dataset.h"

#include <array>
#include <string>

namespace design {

inline constexpr int kFactorTableRows = 15;
inline constexpr int kFactorTableColumns = 12;
inline constexpr int kFactorTableBoxes = kFactorTableRows * kFactorTableColumns;  // 180
inline constexpr int kBishopBoxes = 15;
inline constexpr int kFrameFactorBoxes = 9;

// The factor row shown in table row r (0 friction ... 12 seismic coefficient, 13 sliding
// resistance, 14 structural analysis).
H19FactorRow& factorTableRow(H19PartialFactorTable& t, int r);
// Bishop row k: surcharge, slice weight, tan phi, cohesion, structural analysis.
ActionValues& bishopRow(H19PartialFactorTable& t, int k);
// The member of Txt_PsfZ(i).
double& frameFactor(H19PartialFactorTable& t, int i);

// True for the table boxes that accept input; the others are shown disabled.
bool factorBoxEditable(int r, int c);

// The text of a factor in its box: "0.000" in the bias columns (index mod 4 = 2), "0.00"
// elsewhere. The Bishop and frame boxes pass index 0.
std::string factorText(double value, int index);

// The text a box shows once it lost the focus: a number is written in the box's format,
// any other text stays as typed.
std::string factorTextAfterEdit(const std::string& text, int index);

// The texts of all boxes.
struct H19BoxTexts {
    std::array<std::string, kFactorTableBoxes> table;
    std::array<std::string, kBishopBoxes> bishop;
    std::array<std::string, kFrameFactorBoxes> frame;
    friend bool operator==(const H19BoxTexts&, const H19BoxTexts&) = default;
};

H19BoxTexts h19BoxTextsOf(const H19PartialFactorTable& t);

// Stores every box into its cell (the disabled ones too), sets column 0 of the sixteen
// factor rows to 1 and copies columns 1-8 of the seismic-coefficient row into the
// dynamic-pressure row (its columns 9-12 stay). False, with the table untouched, when a box
// reads below 0.0001 in magnitude (negative values pass).
bool storeH19Boxes(const H19BoxTexts& boxes, H19PartialFactorTable& t);

}  // namespace design
