// What the trials read of a pass's stability and bearing results, taken from the
// stability records of the run (one place, so that the trials never reach into the
// records' layout elsewhere).
#pragma once
#include <string>

namespace engine {

// The sliding or overturning result of a check point, with its verdict.
struct TrialCheckValue {
    double value = 0;
    int verdict = 0;
};

struct TrialCheckPointResult {
    TrialCheckValue sliding, overturning;
};

// Under the 2018 method the ratios and their verdicts; otherwise the safety factors of
// the sliding and overturning value columns (1 and 2 under the 2007 method, else 0).
TrialCheckPointResult trialCheckPointResult(int caseIndex, int checkPoint, int calculationMethod);

// The value columns of sliding and overturning under a method.
int slidingColumn(int calculationMethod);
int overturningColumn(int calculationMethod);

// The label of a check point in the trial files: the prefix and the number, or the
// letter followed by "点".
std::string trialCheckPointLabel(int checkPoint);

}  // namespace engine
