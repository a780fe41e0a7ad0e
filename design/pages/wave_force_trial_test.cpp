/*
 * Checks the rules behind the wave-force trial page without any widget. waveForceTrialFieldsOf
 * turns the settings of a data set into box texts, list positions and option numbers, and
 * storeWaveForceTrialFields turns them back, correcting values that do not fit. offshoreWaveValues
 * works from the box texts alone, so what the user has typed counts before anything is stored. The
 * tests that need a data set start from the defaults and change only the fields they are about.
 */
#include "design/pages/wave_force_trial.h"

#include "design/model/defaults.h"

#include <gtest/gtest.h>

#include <memory>

namespace design {
namespace {

// Returns a fresh data set on each call, so no test sees another's changes, and resets it
// explicitly instead of relying on the constructor's values.
std::unique_ptr<DataSet> newDataSet() {
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    return ds;
}

// The boxes of a new data set with some of them typed over.
std::array<std::string, kWaveForceBoxes> boxesWith(std::initializer_list<std::pair<int, const char*>> typed) {
    // Boxes not typed over keep their default texts, including the decimal counts: the wavelength
    // shows two decimals and the steepness three unless boxes 16 and 17 are given.
    auto ds = newDataSet();
    auto boxes = waveForceTrialFieldsOf(*ds).boxes;
    for (const auto& [i, t] : typed) boxes[i] = t;
    return boxes;
}

const RoundingSwitches kHalfUp = {1, 0};

TEST(WaveForceTrial, ANewDataSet) {
    auto ds = newDataSet();
    const WaveForceTrialFields f = waveForceTrialFieldsOf(*ds);
    for (int i : {0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 23}) EXPECT_EQ(f.boxes[i], "0.000") << i;
    for (int i : {2, 3}) EXPECT_EQ(f.boxes[i], "0.100") << i;
    for (int i : {12, 13, 14}) EXPECT_EQ(f.boxes[i], "1.000") << i;
    const char* digits[] = {"2", "2", "3", "3", "3", "2", "2", "2"};
    for (int i = kFirstDigitBox; i <= kLastDigitBox; ++i) EXPECT_EQ(f.boxes[i], digits[i - kFirstDigitBox]) << i;
    EXPECT_EQ(f.chartSlopeItem, 0);
    EXPECT_EQ(f.hbSlopeText, "10");
    EXPECT_EQ(f.wavelengthItem, 0);
    // Item 1 is a computed λ, the choice that locks boxes 12 to 14 on the page.
    EXPECT_EQ(f.lambdaItem, 1);
    EXPECT_EQ(f.hbOption, 0);
    EXPECT_EQ(f.steepnessOption, 1);
    EXPECT_EQ(f.shoalingOption, 0);
    // A fill and a store change nothing.
    auto before = std::make_unique<DataSet>(*ds);
    storeWaveForceTrialFields(f, *ds);
    EXPECT_EQ(ds->waveForceTrial, before->waveForceTrial);
}

TEST(WaveForceTrial, SlopeListsAndCodesOutsideTheirLists) {
    // slope goes into the data set, item is the list position it shows, and stored is what a store
    // writes back. For 25, which is not in the list, the position is 5 and the stored slope
    // becomes 100, so a fill and a store can change such a data set.
    struct Case {
        int16_t slope;
        int item;
        int16_t stored;
    };
    for (const Case& c : {Case{10, 0, 10}, Case{15, 1, 15}, Case{20, 2, 20}, Case{30, 3, 30}, Case{50, 4, 50},
                          Case{100, 5, 100}, Case{25, 5, 100}, Case{0, 5, 100}}) {
        auto ds = newDataSet();
        ds->waveForceTrial.chartSlope = c.slope;
        const WaveForceTrialFields f = waveForceTrialFieldsOf(*ds);
        EXPECT_EQ(f.chartSlopeItem, c.item) << c.slope;
        storeWaveForceTrialFields(f, *ds);
        EXPECT_EQ(ds->waveForceTrial.chartSlope, c.stored) << c.slope;
    }
    // Codes above or below the known ones fall back to position 0, not to the default: λ and
    // steepness show 0 here although a new data set has 1 for both.
    auto ds = newDataSet();
    ds->waveForceTrial.waveLengthMode = 7;
    ds->waveForceTrial.lambdaMode = -1;
    ds->waveForceTrial.hbEntered = 5;
    ds->waveForceTrial.steepnessAdjusted = 2;
    const WaveForceTrialFields f = waveForceTrialFieldsOf(*ds);
    EXPECT_EQ(f.wavelengthItem, 0);
    EXPECT_EQ(f.lambdaItem, 0);
    EXPECT_EQ(f.hbOption, 0);
    EXPECT_EQ(f.steepnessOption, 0);
}

TEST(WaveForceTrial, TheStoreReadsWholeNumbersAndTheKsCountTwice) {
    auto ds = newDataSet();
    // A value unlike the one in box 20, so the check below can tell that the store overwrites
    // index 6.
    ds->waveForceTrial.roundingDigits[6] = 9;
    WaveForceTrialFields f = waveForceTrialFieldsOf(*ds);
    f.boxes[20] = "4";
    f.boxes[15] = "2.5";  // half to even: 2
    f.boxes[16] = "3.5";  // 4
    // A count beyond 16 bits is held to the nearest limit, 99999 to 32767 and -1e9 to -32768,
    // whereas the page refuses such a count when its box is left.
    f.boxes[17] = "99999";
    f.boxes[18] = "-1e9";
    // An empty text is stored as 0.
    f.boxes[19] = "";
    f.hbSlopeText = "25.5";  // 26
    f.boxes[5] = "8";
    storeWaveForceTrialFields(f, *ds);
    const WaveForceTrialSettings& w = ds->waveForceTrial;
    EXPECT_EQ(w.roundingDigits[5], 4);
    EXPECT_EQ(w.roundingDigits[6], 4);
    EXPECT_EQ(w.roundingDigits[0], 2);
    EXPECT_EQ(w.roundingDigits[1], 4);
    EXPECT_EQ(w.roundingDigits[2], 32767);
    EXPECT_EQ(w.roundingDigits[3], -32768);
    EXPECT_EQ(w.roundingDigits[4], 0);
    // The eight count boxes reach indexes 0 to 7 only, so index 9 must keep its default through
    // the store.
    EXPECT_EQ(w.roundingDigits[9], 2) << "not on the page";
    EXPECT_EQ(w.hbSlope, 26);
    EXPECT_EQ(w.deepWaterPeriod, 8);
    EXPECT_EQ(waveForceTrialFieldsOf(*ds).hbSlopeText, "26");
}

TEST(WaveForceTrial, BoxesShowTheirFormatWhenLeft) {
    // The box number selects the format: boxes 15 to 22 are whole counts, while boxes 4 and 23
    // show three decimals.
    EXPECT_EQ(waveForceBoxText(4, "4"), "4.000");
    EXPECT_EQ(waveForceBoxText(23, "-1.2346"), "-1.235");
    EXPECT_EQ(waveForceBoxText(15, "2.6"), "3");
    EXPECT_EQ(waveForceBoxText(22, "2"), "2");
    // A text that is no number is returned unchanged, so the user can still see and correct it.
    EXPECT_EQ(waveForceBoxText(4, "abc"), "abc");
}

TEST(WaveForceTrial, DerivedDeepWaterValues) {
    // The shown texts run in this order: wavelength, steepness, the two depths, the two depths
    // over H0' and the two depths over L0. Within each pair the first belongs to box 0 and the
    // second to box 1. A depth is the tide level minus the ground level of box 6, so 3 and -2 give
    // 5.00.
    struct Case {
        std::initializer_list<std::pair<int, const char*>> typed;
        OffshoreWaveValues shown;
    };
    const Case cases[] = {
        // L0 = 1.56 x 10 x 10 = 156.00; H0'/L0 = 3 / 156 = 0.01923 -> 0.019.
        {{{5, "10"}, {4, "3"}}, {"156.00", "0.019", "0.00", "0.00", "0.000", "0.000", "0.000", "0.000"}},
        // T0 = 0: L0 = 0 and nothing is divided by it; H0' = 0 likewise.
        {{{0, "3"}, {1, "1"}, {6, "-2"}}, {"0.00", "0.000", "5.00", "3.00", "0.000", "0.000", "0.000", "0.000"}},
        // T0 = 12: L0 = 1.56 x 144 = 224.64; H0' = 4.2: 4.2 / 224.64 = 0.018697 -> 0.019;
        // h = 3.10 + 15.40 = 18.50 and 0.00 + 15.40 = 15.40; h/H0' = 18.5 / 4.2 = 4.40476 ->
        // 4.405 and 15.4 / 4.2 = 3.66667 -> 3.667; h/L0 = 18.5 / 224.64 = 0.082354 -> 0.082 and
        // 15.4 / 224.64 = 0.068554 -> 0.069.
        {{{5, "12"}, {4, "4.2"}, {0, "3.10"}, {1, "0.00"}, {6, "-15.40"}},
         {"224.64", "0.019", "18.50", "15.40", "4.405", "3.667", "0.082", "0.069"}},
        // A start tide of 3.127: h = 18.527 -> 18.53, and from 18.53: 18.53 / 4.2 = 4.411905
        // -> 4.412 (the unrounded 18.527 would give 4.411); 18.53 / 224.64 = 0.082488 -> 0.082.
        {{{5, "12"}, {4, "4.2"}, {0, "3.127"}, {1, "0.00"}, {6, "-15.40"}},
         {"224.64", "0.019", "18.53", "15.40", "4.412", "3.667", "0.082", "0.069"}},
        // H0' 4, T0 8: L0 = 1.56 x 64 = 99.84; 4 / 99.84 = 0.040064 -> 0.040; h = 8.5 and 7.0
        // over ground 0; 8.5 / 4 = 2.125, 7 / 4 = 1.75; 8.5 / 99.84 = 0.085136 -> 0.085,
        // 7 / 99.84 = 0.070112 -> 0.070.
        {{{5, "8"}, {4, "4"}, {0, "8.5"}, {1, "7"}},
         {"99.84", "0.040", "8.50", "7.00", "2.125", "1.750", "0.085", "0.070"}},
        // H0' of 0.00005 lies below 0.0001: h/H0' is 0, not 8.5 / 0.00005 = 170000.
        {{{4, "0.00005"}, {0, "8.5"}, {1, "7"}}, {"0.00", "0.000", "8.50", "7.00", "0.000", "0.000", "0.000", "0.000"}},
        // No decimals: no point, padded to four bytes (156 and 0).
        {{{5, "10"}, {16, "0"}, {17, "0"}}, {" 156", "   0", "0.00", "0.00", "0.000", "0.000", "0.000", "0.000"}},
    };
    // The eight texts are compared as one value, so a wrong digit or a missing pad space in one of
    // them fails the case.
    for (const Case& c : cases) EXPECT_EQ(offshoreWaveValues(boxesWith(c.typed), kHalfUp), c.shown);
}

TEST(WaveForceTrial, DerivedValuesStayFiniteAndShowAtMostFifteenDecimals) {
    // Three extremes at once: the square of 1e200 overflows a double, 1e-300 lies below the
    // smallest height that is divided by, and a count of 40 exceeds the 15 decimals shown.
    const OffshoreWaveValues v = offshoreWaveValues(boxesWith({{5, "1e200"}, {4, "1e-300"}, {16, "40"}}), kHalfUp);
    for (const std::string* s : {&v.wavelength, &v.steepness, &v.depthHeightStart, &v.depthLengthStart}) {
        // Overflow or a division by zero would show up as these words in the formatted text, so
        // the text itself is searched.
        EXPECT_EQ(s->find("inf"), std::string::npos) << *s;
        EXPECT_EQ(s->find("nan"), std::string::npos) << *s;
    }
    // L0 = 1.56 x 1e400 is beyond a double: shown as 0, with 15 decimals at most.
    EXPECT_EQ(v.wavelength, "0.000000000000000");
}

}  // namespace
}  // namespace design
