// The wave-force trial page's rules: fill values, store, box formats and derived values.
#include "design/pages/wave_force_trial.h"

#include "design/model/fixedtext.h"
#include "design/model/number_rule.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace design {

namespace {

// The order must match kSlopeItems, because the store turns a list index into a slope through this
// table. The last entry doubles as the fallback for slopes not in the list.
constexpr std::array<int16_t, 6> kSlopes = {10, 15, 20, 30, 50, 100};

// The reals of the boxes other than the decimal counts, by box index.
std::array<double*, kWaveForceBoxes> realFields(WaveForceTrialSettings& w) {
    // The entries of the decimal-count boxes 15 to 22 stay null, so callers must test for that
    // range before they dereference. The pointers lead into w, which has to outlive the array.
    std::array<double*, kWaveForceBoxes> f{};
    f = {&w.startTideLevel,  &w.endTideLevel,     &w.tideStep,         &w.depthStep,           &w.deepWaterHeight,
         &w.deepWaterPeriod, &w.frontGroundLevel, &w.wallBottomLevel,  &w.footProtectionLevel, &w.incidenceAngle,
         &w.wavePeriod,      &w.waveLength,       &w.lambdaFactors[0], &w.lambdaFactors[1],    &w.lambdaFactors[2]};
    // Box 23 follows the decimal counts, so it cannot be part of the list above, which covers
    // boxes 0 to 14.
    f[23] = &w.hbLevel;
    return f;
}

// The decimal count a box shows: boxes 15-19 counts 0-4, 20 count 5 (and 6), 21 count 7,
// 22 count 8.
int digitIndex(int box) { return box <= 20 ? box - kFirstDigitBox : box - kFirstDigitBox + 1; }

int optionOf(int16_t code) { return code == 1 ? 1 : 0; }

// An index that is negative or past the end shows the first item: with three items, 2 stays 2 but
// 3 becomes 0.
int itemOf(int16_t index, std::size_t count) { return index >= 0 && index < static_cast<int>(count) ? index : 0; }

double number(std::string_view text) { return controlNumber(text); }

}  // namespace

int chartSlopeItem(int16_t slope) {
    for (int i = 0; i < 5; ++i)
        if (kSlopes[i] == slope) return i;
    return 5;
}

WaveForceTrialFields waveForceTrialFieldsOf(const DataSet& ds) {
    // A copy is taken because realFields needs a settings object it may point into for writing,
    // while the data set here is const.
    WaveForceTrialSettings w = ds.waveForceTrial;
    WaveForceTrialFields f;
    const auto reals = realFields(w);
    for (int i = 0; i < kWaveForceBoxes; ++i) {
        if (i >= kFirstDigitBox && i <= kLastDigitBox)
            f.boxes[i] = std::to_string(w.roundingDigits[digitIndex(i)]);
        else
            f.boxes[i] = platform::formatPattern(*reals[i], "0.000");
    }
    f.chartSlopeItem = chartSlopeItem(w.chartSlope);
    f.hbSlopeText = std::to_string(w.hbSlope);
    f.wavelengthItem = itemOf(w.waveLengthMode, kWavelengthItems.size());
    f.lambdaItem = itemOf(w.lambdaMode, kLambdaItems.size());
    f.hbOption = optionOf(w.hbEntered);
    f.steepnessOption = optionOf(w.steepnessAdjusted);
    f.shoalingOption = optionOf(w.shoalingByTheory);
    return f;
}

void storeWaveForceTrialFields(const WaveForceTrialFields& f, DataSet& ds) {
    WaveForceTrialSettings& w = ds.waveForceTrial;
    // Here the pointers lead into the data set itself, so the assignments in the loop are the
    // store.
    const auto reals = realFields(w);
    for (int i = 0; i < kWaveForceBoxes; ++i) {
        if (i >= kFirstDigitBox && i <= kLastDigitBox)
            w.roundingDigits[digitIndex(i)] = wholeNumber(f.boxes[i]);
        else
            *reals[i] = number(f.boxes[i]);
    }
    // Box 20 stands for two counts. digitIndex gives 5 for it and 7 for box 21, so the loop never
    // writes entry 6.
    w.roundingDigits[6] = w.roundingDigits[5];
    w.hbSlope = wholeNumber(f.hbSlopeText);
    // No selection (-1) and the last item both store 100.
    w.chartSlope = f.chartSlopeItem >= 0 && f.chartSlopeItem < 5 ? kSlopes[f.chartSlopeItem] : 100;
    // A negative index means nothing is selected and keeps the stored code; the same holds for the
    // lambda list.
    if (f.wavelengthItem >= 0) w.waveLengthMode = static_cast<int16_t>(f.wavelengthItem);
    if (f.lambdaItem >= 0) w.lambdaMode = static_cast<int16_t>(f.lambdaItem);
    // Any option but 0 stores 1, and that includes the -1 of an empty selection.
    w.hbEntered = f.hbOption == 0 ? 0 : 1;
    w.steepnessAdjusted = f.steepnessOption == 0 ? 0 : 1;
    w.shoalingByTheory = f.shoalingOption == 0 ? 0 : 1;
}

int16_t wholeNumber(std::string_view text) {
    // Clamping comes before the rounding so that a large number ends at the limit: 40000 gives
    // 32767 instead of failing the conversion.
    const double v = std::clamp(number(text), double(platform::kInt16Lowest),
                                double(platform::kInt16Highest));
    return platform::roundToInt16(v).value_or(0);
}

std::string waveForceBoxText(int index, std::string_view text) {
    const auto n = controlValue(text);
    if (!n) return std::string(text);
    // A count of decimals shows the whole number that the store takes of it.
    if (index >= kFirstDigitBox && index <= kLastDigitBox) return platform::formatPattern(*n, "0");
    return platform::formatPattern(*n, "0.000");
}

OffshoreWaveValues offshoreWaveValues(const std::array<std::string, kWaveForceBoxes>& boxes,
                                      const RoundingSwitches& switches) {
    const double h0 = number(boxes[4]), t0 = number(boxes[5]);
    const double startTide = number(boxes[0]), endTide = number(boxes[1]), ground = number(boxes[6]);
    // The count is limited to the 0 to 15 decimals the rounding is given: a typed 20 counts as 15
    // and -3 as 0.
    auto digits = [&](int box) { return static_cast<int16_t>(std::clamp<int>(wholeNumber(boxes[box]), 0, 15)); };
    const int16_t dh = digits(15), dL0 = digits(16), dS = digits(17), dhH = digits(18), dhL = digits(19);
    auto round = [&](double v, int16_t d) {
        // Tested before and after, since the rounding itself may leave the finite range.
        const double r = std::isfinite(v) ? roundValueToDigits(v, d, 0, switches) : 0.0;
        return std::isfinite(r) ? r : 0.0;
    };
    auto ratio = [](double a, double b) { return std::fabs(b) >= 0.0001 ? a / b : 0.0; };
    auto show = [](double v, int16_t d) { return formatNumberGrouped(v, 4, d, 0, 0, 0, 0, 0, ""); };

    // With T0 = 10 this is 1.56 * 100 = 156 before rounding. The rounded value goes into the
    // ratios below, so they agree with the L0 on the page.
    const double l0 = round(1.56 * t0 * t0, dL0);
    const double steepness = round(ratio(h0, l0), dS);
    // Ground levels below zero add to the depth: a tide of 2 over ground at -10 gives h = 12.
    const double hStart = round(startTide - ground, dh), hEnd = round(endTide - ground, dh);
    OffshoreWaveValues v;
    v.wavelength = show(l0, dL0);
    v.steepness = show(steepness, dS);
    v.depthStart = show(hStart, dh);
    v.depthEnd = show(hEnd, dh);
    v.depthHeightStart = show(round(ratio(hStart, h0), dhH), dhH);
    v.depthHeightEnd = show(round(ratio(hEnd, h0), dhH), dhH);
    v.depthLengthStart = show(round(ratio(hStart, l0), dhL), dhL);
    v.depthLengthEnd = show(round(ratio(hEnd, l0), dhL), dhL);
    return v;
}

}  // namespace design
