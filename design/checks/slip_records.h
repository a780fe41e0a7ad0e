// The records of the straight-line slip check: the load cases of the last engine run (from
// VEXHSK.DAT), the stamp of that run, the names of tides and cases, the user's inputs and the
// result of every case. They live while the slip dialog is open; the calculation, the report
// page with its figures and the dialog's files work on them. No Qt.
#pragma once
#include "design/results/eccentric_load_file.h"

#include <array>
#include <cstdint>
#include <string>

namespace design {

inline constexpr int kSlipCaseCapacity = 24;

// One load case of VEXHSK.DAT. Pattern = action x 2 + direction: 0 wave crest, 1 wave trough,
// 2 earthquake from the harbour outside, 3 from the harbour inside, 4 tsunami push, 5 pull.
// Patterns 0, 2, 4 slip through the harbour-inside mound, 1, 3, 5 through the outside one.
struct SlipLoadCase {
    int16_t tideIndex = 0;
    int16_t pattern = 0;
    double tideLevel = 0;  // m
    double V = 0, H = 0;   // kN/m
    double B = 0;          // wall bottom width, m
    double bPrime = 0;     // load distribution width b', m
};

// Line 2 of VEXHSK.DAT.
struct SlipRunStamp {
    int16_t standardKind = 0;  // 0 port standard, 1 fishing-port standard
    int16_t activeCaseCount = 0;
    int16_t stampFlag = 0;
    std::array<int16_t, 3> runDate{};  // year (two digits), month, day
    std::array<int16_t, 3> runTime{};  // hour, minute, second
    std::string runTitle;
};

// The inputs of the dialog's boxes 0 to 27 and its option pair. The factor arrays are indexed
// by action: 0 wave, 1 earthquake, 2 tsunami.
struct SlipInputs {
    double wallBottomLevel = 0;                                       // box 0
    double insideCrestLevel = 0, insideBottomLevel = 0;               // boxes 1, 2
    double insideShoulderWidth = 0, insideSlope = 1.5;                // boxes 3, 4
    double rubbleFrictionAngle = 40, rubbleSaturatedWeight = 20;      // boxes 5, 6
    double rubbleSubmergedWeight = 10, seismicCoefficient = 0.1;      // boxes 7, 8
    double outsideCrestLevel = 0, outsideBottomLevel = 0;             // boxes 9, 10
    double outsideShoulderWidth = 0, outsideSlope = 1.5;              // boxes 11, 12
    std::array<double, 3> caseFactors{1.2, 1.0, 1.0};                 // boxes 13, 14, 21: Fa, γR (2007) or m (2018)
    double insideBlockWidth = 0, insideBlockHeight = 0;               // boxes 15, 16
    double outsideBlockWidth = 0, outsideBlockHeight = 0;             // boxes 17, 18
    double blockSaturatedWeight = 22.6, blockSubmergedWeight = 12.5;  // boxes 19, 20
    std::array<double, 3> resistanceFactors{1.0, 1.0, 1.0};           // boxes 22 to 24, γR (2018)
    std::array<double, 3> actionFactors{1.0, 1.0, 1.0};               // boxes 25 to 27, γS (2018)
    int16_t slipStart = 0;  // 0 from the end of the wall bottom (B), 1 of the load distribution width (b')
    friend bool operator==(const SlipInputs&, const SlipInputs&) = default;
};

// The result of one case.
struct SlipCaseResult {
    int16_t raisedCrest = 0;  // 1 when h2 is not 0
    double b1 = 0, b2 = 0, L1 = 0, L2 = 0, L3 = 0, h = 0, h2 = 0;
    double wallBottomLevel = 0, crestLevel = 0, bottomLevel = 0, slope = 0;
    double blockWidth = 0, blockHeight = 0;
    double alpha = 0, alphaDegrees = 0;  // slip angle (radians; degrees rounded to 0.001)
    double wedgeArea = 0;
    double W1 = 0, W2 = 0, W3 = 0, H1 = 0, H2 = 0, H3 = 0, sumW = 0, sumH = 0;
    double safetyFactor = 0, allowableFactor = 0;
    double factorH19 = 0, resistanceH19 = 0, actionH19 = 0, ratioH19 = 0;
    double resistanceFactor = 0, actionFactor = 0, adjustmentFactor = 0;
    double designResistance = 0, designAction = 0, ratioH30 = 0;
    // The slip has no angle (no slip length and no height) or no force along the line: the
    // factor and both ratios are 0 and the case fails on every page.
    bool undefined = false;
    // Why: kSlipNoLength (L3 = 0), kSlipNoForce (T = 0) or kSlipBeyondSize (a value not finite
    // or of magnitude 1e15 or more, held as 0 and marked in `unknownValues`).
    int16_t cause = 0;
    uint32_t unknownValues = 0;
};
inline constexpr int16_t kSlipDefined = 0, kSlipNoLength = 1, kSlipNoForce = 2, kSlipBeyondSize = 3;

// The dialog's state.
struct SlipState {
    std::array<SlipLoadCase, kSlipCaseCapacity> cases{};
    int16_t caseCount = 0;
    SlipRunStamp stamp;
    std::array<std::string, 4> tideNames{};
    std::array<std::string, 6> caseNames{};  // by pattern, by calculation method
    SlipInputs inputs;
    std::array<SlipCaseResult, kSlipCaseCapacity> results{};
};

// The action of a pattern (0 wave, 1 earthquake, 2 tsunami) and whether its slip runs through
// the harbour-outside mound.
inline int slipAction(int pattern) { return pattern / 2; }
inline bool slipOutsideSide(int pattern) { return pattern % 2 == 1; }

// The calculation method as the slip check knows it: 0, 1, or 2 for any other value.
inline int slipMethod(int calculationMethod) {
    return calculationMethod == 0 || calculationMethod == 1 ? calculationMethod : 2;
}

// The check value of a case by method (F, the 2007 ratio or the 2018 ratio) and whether it
// passes (F at least Fa, the 2007 ratio at least 1, the 2018 ratio at most 1; an undefined
// slip never passes).
double slipCheckValue(const SlipCaseResult& r, int method);
bool slipCasePasses(const SlipCaseResult& r, int method);

// Takes the stamp and the cases (V, H, B and b' of each row) of a reading of VEXHSK.DAT; a
// reading that failed leaves no case.
void takeSlipLoadCases(SlipState& state, const EccentricLoadFileRead& read);

}  // namespace design
