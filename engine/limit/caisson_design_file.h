// The caisson detailed-design file (.KSN beside the data file, named by DT_PATH).
#pragma once
#include <string>
#include <vector>

#include "engine/limit/limit_cases.h"

namespace engine {

// The heading line of a case block (80 CP932 bytes): the stability file's tide and action
// pieces, or the limit-state file's state, tide and direction pieces.
std::string caseBlockHeading(const LimitStateCase& record, bool stability);

// The lines of the file: the stability file from the stability set, or the limit-state
// file from the ultimate/serviceability and fatigue sets.
std::vector<std::string> caissonDesignFileLines(bool stability);

}  // namespace engine
