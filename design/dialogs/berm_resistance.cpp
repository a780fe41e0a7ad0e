/*
 * Turns berm conditions into the texts of the dialog and back, without holding any state. Values
 * are shown by fixed patterns and read again through controlNumber, so what is stored is the
 * number as displayed, rounded to its decimals.
 */
#include "design/dialogs/berm_resistance.h"

#include "design/model/fixedtext.h"
#include "design/model/number_rule.h"
#include "platform/numtext.h"

namespace design {

// The slot must be a valid record index; slots 0 to 14 give the letters a to o. A negative record
// index marks a slot not in use.
std::string bermRowLabel(const CheckPointTable& points, int16_t notation, int slot) {
    const CheckPointRecord& p = points.records[slot];
    const bool inUse = p.index >= 0;
    std::string label =
        notation == 1 ? "Sec." + std::to_string(slot + 1) : std::string(1, static_cast<char>('a' + slot));
    if (!inUse) return label;
    if (notation != 1) label += "点";
    // Width 7 with 3 decimals pads the level: -5.0 becomes " -5.000".
    return label + " (" + formatNumberFixed(p.pointLevel[0], 7, 3, 0, 0) + "m)";
}

BermGridTexts bermGridTexts(const BermConditions& berm, const CheckPointTable& points, int16_t notation) {
    BermGridTexts t;
    for (int i = 0; i < kBermRows; ++i) {
        t[i][0] = bermRowLabel(points, notation, i);
        for (int k = 0; k < kBermTides; ++k) {
            // The model is indexed by tide first, the grid by row first.
            t[i][2 * k + 1] = platform::formatPattern(berm.maxResistance[k][i], "0.000");
            t[i][2 * k + 2] = platform::formatPattern(berm.frictionForce[k][i], "0.000");
        }
    }
    return t;
}

std::array<std::string, 5> bermDimensionTexts(const BermConditions& b) {
    const double values[5] = {b.crestWidth, b.crestLevel, b.slopeGradient, b.wallFrictionAngle, b.loadSharingRatio};
    std::array<std::string, 5> t;
    for (int i = 0; i < 5; ++i) t[i] = platform::formatPattern(values[i], i < 2 ? "0.000" : "0.00");
    return t;
}

// Text that is no number counts as 0, so "abc" in box 0 becomes "0.000".
std::string bermDimensionTextAfterEdit(const std::string& text, int box) {
    return platform::formatPattern(controlNumber(text), box < 2 ? "0.000" : "0.00");
}

void storeBerm(BermConditions& b, int16_t perTideLevel, int16_t kind, const std::array<std::string, 5>& dimensions,
               const BermGridTexts& grid) {
    auto value = [](const std::string& t) { return controlNumber(t); };
    b.crestWidth = value(dimensions[0]);
    b.crestLevel = value(dimensions[1]);
    b.slopeGradient = value(dimensions[2]);
    b.wallFrictionAngle = value(dimensions[3]);
    b.loadSharingRatio = value(dimensions[4]);
    b.perTideLevel = perTideLevel;
    b.bermKind = kind;
    for (int i = 0; i < kBermRows; ++i)
        for (int k = 0; k < kBermTides; ++k) {
            // In the common mode every tide reads pair 0: for k = 3 the columns are 1 and 2
            // instead of 7 and 8.
            const int from = perTideLevel == 1 ? k : 0;
            b.maxResistance[k][i] = value(grid[i][2 * from + 1]);
            b.frictionForce[k][i] = value(grid[i][2 * from + 2]);
        }
}

}  // namespace design
