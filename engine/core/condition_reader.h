// Reader of the condition file VEXJKN.CAL: the header lines and the 27 sections, strictly by
// position. A missing file ends the run with its box and status -1. A file that ends early,
// holds lines after its last section, has a count that does not fit its table, a number
// beyond the range of a real, a block letter outside A-T or block kinds that differ between
// the wall section and the later block sections ends the run as a fatal input error (box
// naming VEXJKN.CAL and the line, status -1). A value that does not parse is no error: its
// field keeps what it held, as do the fields after it on the same line.
#pragma once
#include <string>
#include <vector>

namespace engine {

// Reads "vexjkn.cal" of the program folder, builds the block outlines and reads the hatch
// colours; returns 0.
int readConditionFile();

// The same on lines already in memory (UTF-8, without line ends); used by readConditionFile.
// Throws ConditionFileError on the faults listed above.
void readConditionLines(const std::vector<std::string>& lines);

struct ConditionFileError {
    int lineNumber = 0;      // 1-based line of the file where reading stopped
    std::string what;
};

}  // namespace engine
