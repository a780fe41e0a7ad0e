// What the two result summary pages (figure form and table form) share: the case walk in
// the heading order, the case titles, the value columns of the method, the texts and
// ratios of the sums row.
#pragma once
#include <string>

#include "engine/stability/stability_records.h"

namespace engine {

// The case title: state name of the action for the method, "－", name of the direction.
std::string summaryCaseTitle(int action, int direction);
// Value column of the force rows (2007: sliding) and of the moment rows (2007: overturning).
int summaryForceColumn(int method);
int summaryMomentColumn(int method);
// The tide-name width: CP932 byte length of the name of the last tide level in use, at
// least 8.
int summaryTideWidth();

// The sums row of a check point: its text (without the passive part) with the passive
// part kept apart, and the sliding and overturning ratios.
struct SummarySums {
    bool gammaA = false;   // 2007: the γa variant of the text
    double sumV = 0, sumH = 0, sumMV = 0, sumMH = 0, friction = 0;
    bool passive = false;
    double passiveR = 0, passiveRm = 0;
    double sliding = 0, overturning = 0;
};
SummarySums summarySums(int method, int caseIndex, int checkPoint);

}  // namespace engine
