// Reader of the condition file VEXJKN.CAL: the header lines and the 27 sections, strictly by
// position. A missing file ends the run with its box and status -1; a file that ends early,
// a count that does not fit its table or a line that cannot be parsed ends the run as a
// fatal input error (box naming VEXJKN.CAL, status -1).
#pragma once
#include <string>
#include <vector>

namespace engine {

// Reads "vexjkn.cal" of the program folder, builds the block outlines and reads the hatch
// colours; returns 0.
int readConditionFile();

// The same on lines already in memory (UTF-8, without line ends); used by readConditionFile.
// Throws ConditionFileError on a file that ends early or holds an impossible count.
void readConditionLines(const std::vector<std::string>& lines);

struct ConditionFileError {
    int lineNumber = 0;      // 1-based line of the file where reading stopped
    std::string what;
};

}  // namespace engine
