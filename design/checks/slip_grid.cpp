/*
 * Carries the slip inputs into box texts and back, finds required boxes without a value, and lays
 * out the result grid. slipBoxFields ties box numbers to fields, and the formats, the list of
 * required boxes and both conversions count by that order. The calculation method is first brought
 * to 0, 1 or 2 by slipMethod, which then picks the required factors, the last heading and the last
 * cell.
 */
#include "design/checks/slip_grid.h"

#include "design/checks/bishop_rows.h"
#include "design/checks/slip_calculation.h"
#include "design/model/number_rule.h"
#include "platform/numtext.h"

#include <cmath>

namespace design {

// The place in this list is the box number. It is not the order of the .SBL file: the block values
// are boxes 15 to 20, and the start option is missing because it is no box. The pointers lead into
// the inputs passed in and hold as long as those live.
std::array<double*, kSlipBoxCount> slipBoxFields(SlipInputs& in) {
    return {&in.wallBottomLevel,      &in.insideCrestLevel,    &in.insideBottomLevel,     &in.insideShoulderWidth,
            &in.insideSlope,          &in.rubbleFrictionAngle, &in.rubbleSaturatedWeight, &in.rubbleSubmergedWeight,
            &in.seismicCoefficient,   &in.outsideCrestLevel,   &in.outsideBottomLevel,    &in.outsideShoulderWidth,
            &in.outsideSlope,         &in.caseFactors[0],      &in.caseFactors[1],        &in.insideBlockWidth,
            &in.insideBlockHeight,    &in.outsideBlockWidth,   &in.outsideBlockHeight,    &in.blockSaturatedWeight,
            &in.blockSubmergedWeight, &in.caseFactors[2],      &in.resistanceFactors[0],  &in.resistanceFactors[1],
            &in.resistanceFactors[2], &in.actionFactors[0],    &in.actionFactors[1],      &in.actionFactors[2]};
}

int slipBoxDecimals(int box) { return box == 13 || box == 14 || box >= 21 ? 2 : 3; }

namespace {

const char* pattern(int box) { return slipBoxDecimals(box) == 2 ? "0.00" : "0.000"; }

std::string fixed3(double v) { return platform::formatPattern(v, "0.000"); }

}  // namespace

SlipBoxTexts slipBoxTexts(const SlipInputs& inputs) {
    // slipBoxFields asks for inputs it may change, so the pointers are taken into a local copy.
    SlipInputs in = inputs;
    const auto fields = slipBoxFields(in);
    SlipBoxTexts texts;
    for (int i = 0; i < kSlipBoxCount; ++i)
        texts[static_cast<std::size_t>(i)] = platform::formatPattern(*fields[static_cast<std::size_t>(i)], pattern(i));
    return texts;
}

// Values come back as the boxes show them, so decimals beyond the box's format are lost on the way
// through the texts.
SlipInputs slipInputsOfBoxes(const SlipBoxTexts& texts, int16_t slipStart) {
    SlipInputs in;
    const auto fields = slipBoxFields(in);
    for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = controlNumber(texts[i]);
    in.slipStart = slipStart;
    return in;
}

std::string formatSlipBox(std::string_view text, int box) {
    const auto v = controlValue(text);
    if (!v) return std::string(text);
    return platform::formatPattern(*v, pattern(box));
}

// Boxes 5, 6 and 7 are φ and the rubble's two weights, 13, 14 and 21 the three case factors; 22 to
// 27 join them under method 2. A text that yields no value counts as empty too.
std::vector<int> slipEmptyRequiredBoxes(const SlipBoxTexts& texts, int method) {
    std::vector<int> required = {5, 6, 7, 13, 14, 21};
    if (slipMethod(method) == 2) required.insert(required.end(), {22, 23, 24, 25, 26, 27});
    std::vector<int> empty;
    for (int box : required)
        if (!controlValue(texts[static_cast<std::size_t>(box)])) empty.push_back(box);
    return empty;
}

// Either list may be empty and then drops out with its heading; the closing request to check the
// values stays.
std::string slipUnusableValuesText(const std::vector<std::string>& empty, const std::vector<std::string>& refused) {
    std::string text;
    if (!empty.empty()) {
        text += "次の値が入力されていません。\n";
        for (const std::string& name : empty) text += "  " + name + "\n";
    }
    if (!refused.empty()) {
        text += "次の値は数値として使えないため、元の値に戻しました。\n";
        for (const std::string& name : refused) text += "  " + name + "\n";
    }
    return text + "値を確認して下さい。";
}

std::array<std::string, kSlipGridColumns> slipGridHeads(int method, std::string_view checkRatioName) {
    const int m = slipMethod(method);
    return {"",    "Ｖ", "Ｈ",
            "Ｂ",  "b'", "ΣＷ",
            "ΣＨ", "α",  m == 0 ? "Ｆ" : m == 1 ? "耐力作用比" : std::string(checkRatioName)};
}

std::array<std::string, kSlipGridColumns> slipGridRow(const DataSet& ds, const SlipLoadCase& c,
                                                      const SlipCaseResult& r) {
    // A value the case cannot compute shows "----"; the others as always.
    const auto positive = [&r](const double& v) {
        // v is the member of r itself, handed on by reference to slipValueKnown; taking it by
        // value would pass a different object.
        return !slipValueKnown(r, v) ? std::string("----") : v > 0 ? fixed3(v) : std::string();
    };
    // A load typed beyond any size shows as such, never as its hundreds of digits.
    const auto load = [](double v) { return platform::ordinarySize(v) ? fixed3(v) : std::string("----"); };
    const int m = slipMethod(ds.conditions.CalculationMethod);
    // The cells follow the columns of slipGridHeads, so both change together. A load of 0 shows as
    // "0.000", while a result of 0 leaves its cell empty.
    return {bishopGridLabel(ds, c.tideIndex, c.pattern),
            load(c.V),
            load(c.H),
            load(c.B),
            load(c.bPrime),
            positive(r.sumW),
            positive(r.sumH),
            positive(r.alphaDegrees),
            positive(m == 0   ? r.safetyFactor
                     : m == 1 ? r.ratioH19
                              : r.ratioH30)};
}

}  // namespace design
