// The pieces of the trials that need no run: the trial window, the classification of a
// water-level step, the tide levels of the tide-level trial and the ranked lists.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/trials/trial_ranking.h"

namespace engine {
namespace {

TEST(TrialWindow, BothBoundsCountWithinATenThousandthOfASecond) {
    struct Case {
        double t;
        WindowPlace place;
    } cases[] = {
        {9.0, WindowPlace::Before},      {9.99989, WindowPlace::Before}, {9.99991, WindowPlace::Inside},
        {10.0, WindowPlace::Inside},     {15.0, WindowPlace::Inside},    {20.00009, WindowPlace::Inside},
        {20.00011, WindowPlace::After},  {30.0, WindowPlace::After},
    };
    for (const Case& c : cases) EXPECT_EQ(trialWindowPlace(c.t, 10.0, 20.0), c.place) << c.t;
}

TEST(TsunamiStep, SideOverflowAndFormulaSet) {
    // Still water level +1.0 m, crest +5.0 m.
    struct Case {
        double front, back;
        int side, overflow, set;
    } cases[] = {
        {3.0, 1.0, 0, 0, 0},          // push above the still water level
        {1.0, 0.5, 0, 0, 1},          // push with the front exactly at the still water level: set 1
        {0.8, 0.5, 0, 0, 1},          // push below it
        {2.0, 2.00005, 0, 0, 0},      // equal within 0.0001: push
        {2.0, 2.0002, 1, 0, 3},       // pull above the still water level
        {0.2, 1.0, 1, 0, 4},          // pull with the back at the still water level
        {5.00005, 1.0, 0, 0, 0},      // the crest within 0.0001: no overflow
        {5.0002, 1.0, 0, 1, 2},       // push overflow
        {1.0, 5.5, 1, 1, 5},          // pull overflow
        {0.0, 4.99995, 1, 0, 3},      // pull, the back within 0.0001 of the crest
    };
    for (const Case& c : cases) {
        const TsunamiStepKind k = classifyTsunamiStep(c.front, c.back, 1.0, 5.0);
        EXPECT_EQ(k.side, c.side) << c.front << " " << c.back;
        EXPECT_EQ(k.overflow, c.overflow) << c.front << " " << c.back;
        EXPECT_EQ(k.formulaSet, c.set) << c.front << " " << c.back;
        EXPECT_EQ(k.governingLevel, c.side == 0 ? c.front : c.back);
    }
}

TEST(TsunamiStep, RisesAndTheBackRiseUnderTanimotoInSetZero) {
    const double swl = 1.0;
    struct Case {
        double front, back;
        int riseIsAmplitude, code;
        double amplitude, etaFront, etaRear;
    } cases[] = {
        {3.0, 1.5, 0, 0, 1.0, 2.0, 0.0},     // set 0, Tanimoto: ηr 0.5 written as 0; aI half of 2.0
        {3.0, 1.5, 0, 1, 1.0, 2.0, 0.0},     // modified Tanimoto likewise
        {3.0, 1.5, 1, 2, 2.0, 2.0, 0.5},     // another code keeps ηr; the rise is the amplitude
        {3.0, 1.00005, 0, 0, 1.0, 2.0, 0.00005},   // ηr not above 0.0001 stays
        {3.0, 0.5, 0, 0, 1.0, 2.0, -0.5},    // a negative ηr stays
        {0.5, 2.5, 0, 0, 0.75, -0.5, 1.5},   // pull (set 3): aI from the back level, ηr kept
    };
    for (const Case& c : cases) {
        const TsunamiStepKind k = classifyTsunamiStep(c.front, c.back, swl, 9.0);
        const TsunamiStepValues v = tsunamiStepValues(k, c.front, c.back, swl, c.riseIsAmplitude, c.code);
        EXPECT_NEAR(v.amplitude, c.amplitude, 1e-12) << c.front << " " << c.back << " " << c.code;
        EXPECT_NEAR(v.etaFront, c.etaFront, 1e-12);
        EXPECT_NEAR(v.etaRear, c.etaRear, 1e-12) << c.front << " " << c.back << " " << c.code;
    }
}

// Rounding up to a multiple of the unit as the run's rounding does it (mode 2).
double roundUp(double v, double unit) {
    const double q = std::fabs(v / unit);
    const double r = (std::floor(q - 0.001) + 1) * unit;
    return v < 0 ? -r : r;
}

void expectLevels(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
}

TEST(TideTrialLevels, TheWorkedSeriesOfLevels) {
    // +2.35 down to +1.00 every 0.10: the first step lands on +2.30.
    std::vector<double> want{2.35};
    for (int i = 23; i >= 10; --i) want.push_back(i / 10.0);
    expectLevels(tideTrialLevels(2.35, 1.00, 0.10, roundUp), want);
    // -0.35 down to -1.00: no rounding at or below 0, the last level is the end level.
    expectLevels(tideTrialLevels(-0.35, -1.00, 0.10, roundUp),
                 {-0.35, -0.45, -0.55, -0.65, -0.75, -0.85, -0.95, -1.00});
    // A start level below the end level computes the end level alone.
    expectLevels(tideTrialLevels(0.5, 1.0, 0.1, roundUp), {1.0});
    // More than 1000 levels stop after the 1001st.
    const auto many = tideTrialLevels(100.0, -100.0, 0.1, roundUp);
    ASSERT_EQ(many.size(), 1001u);
    EXPECT_NEAR(many.back(), 0.0, 1e-9);
}

TEST(RankList, KeepsTheWorstTwentyWithTiesInArrivalOrder) {
    RankList<int> list;
    list.reset(999999.0);
    EXPECT_EQ(list.count(), 0);
    // Safety factors, smallest first, with one tie.
    const double values[] = {1.5, 1.2, 1.5, 2.0, 0.9};
    for (int i = 0; i < 5; ++i) list.insert(values[i], i, true);
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list.count(3), 3);
    const int order[] = {4, 1, 0, 2, 3};   // 0.9, 1.2, 1.5 (first), 1.5 (second), 2.0
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list.slots[static_cast<std::size_t>(i)], order[i]) << i;
    EXPECT_EQ(list.keys[5], 999999.0);

    for (int i = 5; i < 40; ++i) list.insert(10.0 + i, i, true);   // all worse: fill up to 20
    EXPECT_EQ(list.count(), 20);
    EXPECT_EQ(list.slots[19], 19);
    EXPECT_EQ(list.insert(100.0, 99, true), -1);   // beats nothing: dropped
    EXPECT_EQ(list.insert(0.1, 98, true), 0);
    EXPECT_EQ(list.slots[19], 18);
    EXPECT_EQ(list.count(), 20);

    // Ratios and reactions, largest first from a negative start value.
    RankList<int> largest;
    largest.reset(-99999.0);
    largest.insert(-5.0, 1, false);
    largest.insert(3.0, 2, false);
    largest.insert(-5.0, 3, false);
    EXPECT_EQ(largest.count(), 3);
    EXPECT_EQ(largest.slots[0], 2);
    EXPECT_EQ(largest.slots[1], 1);
    EXPECT_EQ(largest.slots[2], 3);
}

}  // namespace
}  // namespace engine
