/*
 * Maps the numbered boxes of the 2018 partial-factor dialog to the factors of an
 * H30PartialFactorTable and back. Both directions walk kH30BoxArrays in the same order, using
 * h30BoxPosition to find a box's text and h30Factor to find its factor, so a text returns to the
 * factor it came from.
 */
#include "design/dialogs/partial_factors_2018.h"

#include "design/model/number_rule.h"
#include "platform/numtext.h"

namespace design {

// The order is shared with the cases of h30Factor, and the sizes must add up to kH30BoxCount,
// since positions in H30BoxTexts are summed from them without a bounds check.
const std::array<H30BoxArray, kH30ArrayCount> kH30BoxArrays = {{
    {"Txt_PsfGr", 6},
    {"Txt_PsfGs", 6},
    {"Txt_PsfMm", 6},
    {"Txt_PsfSnkGr", 3},
    {"Txt_PsfSnkGs", 3},
    {"Txt_PsfSnkMm", 3},
    {"Txt_PsfSijSMm", 3},
    {"Txt_PsfSijNMm", 3},
    {"Txt_PsfUraGr", 6},
    {"Txt_PsfUraGs", 6},
    {"Txt_PsfUraMm", 6},
    {"Txt_PsfBspGr", 3},
    {"Txt_PsfBspGs", 3},
    {"Txt_PsfBspMm", 3},
}};

// Returns a reference into t, so the same lookup serves reading and storing. The index is not
// checked against the array's size.
double& h30Factor(H30PartialFactorTable& t, int array, int index) {
    // Arrays of six boxes: box state x 2 + check; the table is [check][state].
    auto checked = [index](std::array<ActionValues, 2>& a) -> double& { return a[index % 2][index / 2]; };
    switch (array) {
    case 0: return checked(t.stabilityResistance);
    case 1: return checked(t.stabilityLoad);
    case 2: return checked(t.stabilityAdjustment);
    case 3: return t.pullOutResistance[index];
    case 4: return t.pullOutLoad[index];
    case 5: return t.pullOutAdjustment[index];
    case 6: return t.bearingSandyAdjustment[index];
    case 7: return t.bearingClayeyAdjustment[index];
    case 8: return checked(t.bermResistance);
    case 9: return checked(t.bermLoad);
    case 10: return checked(t.bermAdjustment);
    case 11: return t.bishopResistance[index];
    case 12: return t.bishopLoad[index];
    // Array 13, but any other number outside 0 to 12 would land here too.
    default: return t.bishopAdjustment[index];
    }
}

// Adds the sizes of the arrays before this one: array 3, index 2 gives 6 + 6 + 6 + 2 = 20.
int h30BoxPosition(int array, int index) {
    int position = 0;
    for (int a = 0; a < array; ++a) position += kH30BoxArrays[a].size;
    return position + index;
}

H30BoxTexts h30BoxTextsOf(const H30PartialFactorTable& table) {
    // h30Factor needs a non-const table, so it reads from a copy.
    H30PartialFactorTable t = table;
    H30BoxTexts texts;
    for (int a = 0; a < kH30ArrayCount; ++a)
        for (int i = 0; i < kH30BoxArrays[a].size; ++i)
            texts[h30BoxPosition(a, i)] = platform::formatPattern(h30Factor(t, a, i), "0.00");
    return texts;
}

std::string h30TextAfterEdit(const std::string& text) { return platform::formatPattern(controlNumber(text), "0.00"); }

// Overwrites every factor without refusing zeros; decimals that the two-decimal texts dropped are
// lost from the table.
void storeH30Boxes(const H30BoxTexts& texts, H30PartialFactorTable& t) {
    for (int a = 0; a < kH30ArrayCount; ++a)
        for (int i = 0; i < kH30BoxArrays[a].size; ++i) h30Factor(t, a, i) = controlNumber(texts[h30BoxPosition(a, i)]);
}

// Display texts only; the store never reads them. A row with an empty structure belongs to the
// nearest named row above, so the order matters.
const std::array<H30ReferenceRow, kH30ReferenceRows> kH30Reference = {{
    {"混成堤 P926", "緩", "滑動", "0.83", "1.08", "1.00"},
    {"", "緩", "転倒", "0.95", "1.14", "1.00"},
    {"", "急", "滑動", "0.82", "1.28", "1.00"},
    {"", "急", "転倒", "0.91", "1.33", "1.00"},
    {"傾斜堤 P944", "", "滑動", "1.00", "1.00", "1.20"},
    {"", "", "転倒", "1.00", "1.00", "1.20"},
    {"消波ブロック被覆堤 P949", "緩", "滑動", "0.79", "0.90", "1.00"},
    {"", "緩", "転倒", "0.98", "0.99", "1.00"},
    {"", "急", "滑動", "0.78", "1.03", "1.00"},
    {"", "急", "転倒", "0.95", "1.13", "1.00"},
    {"直立消波ブロック堤 P952", "", "滑動", "1.00", "1.00", "1.20"},
    {"", "", "転倒", "1.00", "1.00", "1.20"},
    {"消波型ケーソン堤 P954", "", "滑動", "1.00", "1.00", "1.20"},
    {"", "", "転倒", "1.00", "1.00", "1.20"},
    {"斜面型ケーソン堤 P956", "緩", "滑動", "0.84", "1.11", "1.00"},
    {"", "緩", "転倒", "0.98", "1.17", "1.00"},
    {"", "急", "滑動", "0.85", "1.29", "1.00"},
    {"", "急", "転倒", "0.97", "1.36", "1.00"},
    {"斜面型ケーソン堤\n(消波ブロック被覆時) P956", "緩", "滑動", "0.76", "0.95", "1.00"},
    {"", "緩", "転倒", "0.98", "1.06", "1.00"},
    {"", "急", "滑動", "0.77", "1.09", "1.00"},
    {"", "急", "転倒", "0.99", "1.22", "1.00"},
}};

}  // namespace design
