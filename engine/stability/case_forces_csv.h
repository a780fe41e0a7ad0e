// The per-case force tables: 各ケースの外力.CSV (every value column with the safety factor
// and the eccentric inclined load of the case) and 各ケースの外力(H30港湾).CSV (the
// 2018-standard ratios). Both list the active cases in tide-major order; lines are
// written with CR LF.
#pragma once
#include <string>
#include <vector>

namespace engine {

// The lines of 各ケースの外力.CSV and of 各ケースの外力(H30港湾).CSV (without line ends).
std::vector<std::string> caseForcesLines();
std::vector<std::string> h30CaseForcesLines();

// Writes 各ケースの外力(H30港湾).CSV in the program folder; returns 0. A file that cannot
// be created is left out without a message.
int writeH30CaseForcesCsv();

}  // namespace engine
