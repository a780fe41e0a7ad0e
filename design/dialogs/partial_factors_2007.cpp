/*
 * Translates between the partial-factor table and the texts of its boxes, and decides which boxes
 * take input. The row and frame accessors map box positions to table cells, and both directions go
 * through them, so showing and storing agree on the cell behind a box. Filling formats the cells;
 * storing first tests the texts for zero, then writes the cells and last sets the fixed and copied
 * columns.
 */
#include "design/dialogs/partial_factors_2007.h"

#include "design/model/number_rule.h"
#include "platform/numtext.h"

#include <cmath>

namespace design {

// Rows 4-7 and 8-11 are runs of four in arrays, so r = 9 gives unitWeight[1]. A number outside
// 0-14 also ends in the default row, so callers must keep r in range.
H19FactorRow& factorTableRow(H19PartialFactorTable& t, int r) {
    if (r >= 4 && r < 8) return t.tideLevel[r - 4];
    if (r >= 8 && r < 12) return t.unitWeight[r - 8];
    switch (r) {
    case 0: return t.frictionCoefficient;
    case 1: return t.horizontalWaveForce;
    case 2: return t.verticalWaveForce;
    case 3: return t.uplift;
    case 12: return t.seismicCoefficient;
    case 13: return t.slidingResistance;
    default: return t.structuralAnalysisFactor;
    }
}

ActionValues& bishopRow(H19PartialFactorTable& t, int k) {
    ActionValues* rows[5] = {&t.surchargeQ, &t.sliceWeight, &t.tanPhi, &t.cohesion, &t.slipStructuralFactor};
    return *rows[k];
}

double& frameFactor(H19PartialFactorTable& t, int i) {
    switch (i) {
    case 0: return t.backFillSlidingResistance;
    case 1: return t.backFillStructuralFactor;
    case 2: return t.pullOutStructuralFactor;
    // Three states per soil: i = 4 gives sandyBearingResistance[1] and i = 7 gives
    // clayeyBearingResistance[1].
    default: return i < 6 ? t.sandyBearingResistance[i - 3] : t.clayeyBearingResistance[i - 6];
    }
}

bool factorBoxEditable(int r, int c) {
    // c = 6 gives state 1 and check 2, a column in which no row accepts input.
    const int state = c / 4, check = c % 4;  // check: 0 sliding, 1 overturning, 2 bias, 3 bearing
    const bool quake = state == 1, tsunami = state == 2;
    switch (r) {
    case 0: return check == 0;
    case 1: return !quake;
    case 2:
    case 3: return !quake && check != 3;
    case 12: return quake && check != 2;
    case 13: return tsunami && check == 0;
    case 14: return check < 2;
    default:  // tide levels and unit weights
        return check < 2 || (check == 2 && !quake);
    }
}

std::string factorText(double value, int index) {
    return platform::formatPattern(value, index % 4 == 2 ? "0.000" : "0.00");
}

std::string factorTextAfterEdit(const std::string& text, int index) {
    const auto number = controlValue(text);
    if (!number) return text;
    return factorText(*number, index);
}

H19BoxTexts h19BoxTextsOf(const H19PartialFactorTable& table) {
    // The row accessors need a non-const table, so they work on a copy here.
    H19PartialFactorTable t = table;
    H19BoxTexts b;
    for (int r = 0; r < kFactorTableRows; ++r)
        for (int c = 0; c < kFactorTableColumns; ++c)
            b.table[12 * r + c] = factorText(factorTableRow(t, r)[c + 1], 12 * r + c);
    for (int k = 0; k < 5; ++k)
        for (int s = 0; s < 3; ++s) b.bishop[3 * k + s] = factorText(bishopRow(t, k)[s], 0);
    for (int i = 0; i < kFrameFactorBoxes; ++i) b.frame[i] = factorText(frameFactor(t, i), 0);
    return b;
}

bool storeH19Boxes(const H19BoxTexts& b, H19PartialFactorTable& table) {
    auto value = [](const std::string& text) { return controlNumber(text); };
    auto zero = [&](const std::string& text) { return std::fabs(value(text)) < 0.0001; };
    // The texts are all tested before the first write, so a refusal cannot leave the table half
    // updated.
    for (const std::string& s : b.table)
        if (zero(s)) return false;
    for (const std::string& s : b.bishop)
        if (zero(s)) return false;
    for (const std::string& s : b.frame)
        if (zero(s)) return false;

    H19PartialFactorTable& t = table;
    for (int r = 0; r < kFactorTableRows; ++r)
        for (int c = 0; c < kFactorTableColumns; ++c) factorTableRow(t, r)[c + 1] = value(b.table[12 * r + c]);
    for (int k = 0; k < 5; ++k)
        for (int s = 0; s < 3; ++s) bishopRow(t, k)[s] = value(b.bishop[3 * k + s]);
    for (int i = 0; i < kFrameFactorBoxes; ++i) frameFactor(t, i) = value(b.frame[i]);
    for (int r = 0; r < kFactorTableRows; ++r) factorTableRow(t, r)[0] = 1;
    t.dynamicWaterPressure[0] = 1;
    // Runs after the rows are stored, so the copy takes the new seismic values.
    for (int c = 1; c <= 8; ++c) t.dynamicWaterPressure[c] = t.seismicCoefficient[c];
    return true;
}

}  // namespace design
