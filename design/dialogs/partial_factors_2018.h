// The rules of the partial-factor dialog of the 2018 standard (FrmPsfH30), without widgets:
// the fourteen arrays of boxes, the factor each box shows, its text and the store.
#pragma once
#include "design/model/dataset.h"

#include <array>
#include <string>

namespace design {

struct H30BoxArray {
    const char* name;  // the control array, Txt_PsfGr ...
    int size;          // 6: box state x 2 + check (0 sliding, 1 overturning); 3: box state
};

inline constexpr int kH30ArrayCount = 14;
inline constexpr int kH30BoxCount = 60;
extern const std::array<H30BoxArray, kH30ArrayCount> kH30BoxArrays;

// The factor of box `index` of array `array` (kH30BoxArrays order).
double& h30Factor(H30PartialFactorTable& t, int array, int index);

// The texts of all 60 boxes, array after array.
using H30BoxTexts = std::array<std::string, kH30BoxCount>;
// Position of box `index` of array `array` in H30BoxTexts.
int h30BoxPosition(int array, int index);

// "0.00" of the factors.
H30BoxTexts h30BoxTextsOf(const H30PartialFactorTable& t);
// The text of a box after an edit: its number (0 when empty) as "0.00".
std::string h30TextAfterEdit(const std::string& text);
// Every factor from the number its box shows, the hidden and disabled boxes included.
void storeH30Boxes(const H30BoxTexts& texts, H30PartialFactorTable& t);

// The reference list of the dialog: structure (with its page of the standard), sea-bottom
// slope, check, and the factors gamma R, gamma S and m, as texts.
struct H30ReferenceRow {
    const char* structure;  // "" below the first row of a structure
    const char* slope;      // "緩", "急" or ""
    const char* check;
    const char* gammaR;
    const char* gammaS;
    const char* m;
};
inline constexpr int kH30ReferenceRows = 22;
extern const std::array<H30ReferenceRow, kH30ReferenceRows> kH30Reference;

}  // namespace design
