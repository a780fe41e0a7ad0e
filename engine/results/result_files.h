// The result files that the design program reads back after a run: VEXRES.DAT (the
// verdicts of every active case: stability by the three methods, back fill, cellular
// fill, results without anchors, eccentricity, bottom reaction and bearing capacity) and
// VEXHSK.DAT (the eccentric inclined load of every active case). Both are written into the
// program folder, replaced at every run, from the finished result tables; they change no
// record.
#pragma once
#include <string>
#include <vector>

namespace engine {

// The lines of VEXRES.DAT (without line ends).
std::vector<std::string> resultFileLines();
// The lines of VEXHSK.DAT (without line ends).
std::vector<std::string> eccentricLoadResultLines();

// Tide, action and direction of the n-th position of the report case order
// (headingOrder 0, 1 or any other value).
struct CasePosition {
    int tide = 0, action = 0, direction = 0;
};
CasePosition reportCasePosition(int headingOrder, int n);

}  // namespace engine
