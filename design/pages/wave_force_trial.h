// The rules of the wave-force trial page (page 8), without widgets: what its boxes, lists
// and options show of WaveForceTrialSettings, how they are stored back, the formats of its
// boxes and the derived deep-water values it shows while the user edits.
//
// The boxes Txt_HtTrl(0..23) bind, by index: 0 startTideLevel, 1 endTideLevel, 2 tideStep,
// 3 depthStep, 4 deepWaterHeight (H0'), 5 deepWaterPeriod (T0), 6 frontGroundLevel,
// 7 wallBottomLevel, 8 footProtectionLevel, 9 incidenceAngle, 10 wavePeriod, 11 waveLength,
// 12-14 lambdaFactors[0..2], 15-19 roundingDigits[0..4], 20 roundingDigits[5] and [6],
// 21 roundingDigits[7], 22 roundingDigits[8], 23 hbLevel.
#pragma once
#include "design/model/dataset.h"
#include "design/model/data_rounding.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace design {

inline constexpr int kWaveForceBoxes = 24;
// The first and last box of the decimal counts.
inline constexpr int kFirstDigitBox = 15, kLastDigitBox = 22;

// The slope lists Cbo_HtTrl(0) and (3): the denominators X of 1/X.
inline constexpr std::array<const char*, 6> kSlopeItems = {"10", "15", "20", "30", "50", "100"};
inline constexpr std::array<const char*, 2> kWavelengthItems = {"Tより計算", "入力値"};
inline constexpr std::array<const char*, 3> kLambdaItems = {"入力値", "計算値(通常時)", "計算値(消波被覆時)"};

// What the page's controls hold. A list index or option of -1 means nothing selected.
struct WaveForceTrialFields {
    std::array<std::string, kWaveForceBoxes> boxes;
    int chartSlopeItem = 0;   // Cbo_HtTrl(0)
    std::string hbSlopeText;  // Cbo_HtTrl(3), editable
    int wavelengthItem = 0;   // Cbo_HtTrl(1)
    int lambdaItem = 0;       // Cbo_HtTrl(2)
    int hbOption = 0;         // Opt_HtTrl(0) / (1)
    int steepnessOption = 0;  // Opt_HtTrl(2) / (3)
    int shoalingOption = 0;   // Opt_HtTrl(4) / (5)
    friend bool operator==(const WaveForceTrialFields&, const WaveForceTrialFields&) = default;
};

// The item of the chart-slope list for a stored slope: 10, 15, 20, 30, 50 their own item,
// any other value "100".
int chartSlopeItem(int16_t slope);

// A stored list index or option code outside its list shows the first item or option.
WaveForceTrialFields waveForceTrialFieldsOf(const DataSet& ds);
void storeWaveForceTrialFields(const WaveForceTrialFields& f, DataSet& ds);

// A text read as a whole number: its number rounded half to even, kept within the
// range of 16 bits.
int16_t wholeNumber(std::string_view text);

// The text of Txt_HtTrl(index) when the focus leaves it: a number in "0" (decimal counts)
// or "0.000" (all other boxes); any other text stays as typed.
std::string waveForceBoxText(int index, std::string_view text);

// The derived deep-water values as the page shows them.
struct OffshoreWaveValues {
    std::string wavelength, steepness;             // L0, H0'/L0
    std::string depthStart, depthEnd;              // h
    std::string depthHeightStart, depthHeightEnd;  // h/H0'
    std::string depthLengthStart, depthLengthEnd;  // h/L0
    friend bool operator==(const OffshoreWaveValues&, const OffshoreWaveValues&) = default;
};
// From the box texts: L0 = 1.56 T0², H0'/L0, h = tide level - ground level at depth h at
// both ends of the range, h/H0' and h/L0 from the rounded h and L0; each rounded to its
// decimal count (0 to 15) under the data set's rounding switches. A divisor below 0.0001 in
// magnitude gives 0, and so does a value that is not finite.
OffshoreWaveValues offshoreWaveValues(const std::array<std::string, kWaveForceBoxes>& boxes,
                                      const RoundingSwitches& switches);

}  // namespace design
