/*
 * Checks that the overloads without a switch argument follow the global data set, by changing its
 * switches between calls.
 */
#include "design/model/data_rounding.h"

#include "design/model/dataset.h"

#include <gtest/gtest.h>

using namespace design;

namespace {

TEST(DataSetRounding, OverloadsWithoutSwitchesReadTheDataSets) {
    // The switches are global, so they are put back at the end for the tests that follow.
    const auto saved = data().report.RoundingSwitches;
    data().report.RoundingSwitches = {0, 1};
    double step = 0.001;
    EXPECT_DOUBLE_EQ(roundValueToStep(2.125, step, 0), 2.12);  // 212.5 to even, step widened
    EXPECT_EQ(step, 0.01);
    EXPECT_DOUBLE_EQ(roundValueToDigits(2.5, 0, 0), 2);
    data().report.RoundingSwitches = {1, 0};
    step = 0.001;
    EXPECT_DOUBLE_EQ(roundValueToStep(2.1245, step, 0), 2.125);  // 2124.5 away from zero, kept at 0.001
    EXPECT_EQ(step, 0.001);
    EXPECT_DOUBLE_EQ(roundValueToDigits(2.5, 0, 0), 3);
    data().report.RoundingSwitches = saved;
}

}  // namespace
