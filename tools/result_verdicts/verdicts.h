// The verdicts of a calculation run as the engine left them in VEXRES.DAT, as plain text
// lines for the terminal: per active case, the sliding and overturning check of every
// check point by the run's method (value, required value, verdict), the toe pressure at the
// wall bottom and the bearing capacity of every ground section (reaction against the
// allowable value, judged as the design program's results window judges them).
#pragma once
#include <string>
#include <vector>

namespace verdicts {

struct Report {
    bool ok = false;
    std::vector<std::string> lines;   // UTF-8
    std::string error;                // when !ok: what is wrong and on which line
};

// `fileLines` are the lines of VEXRES.DAT, already converted to UTF-8 without line ends.
Report readVerdicts(const std::vector<std::string>& fileLines);

}  // namespace verdicts
