// The per-case force tables: 各ケースの外力.CSV (every value column with the safety factor
// and the eccentric inclined load of the case) and 各ケースの外力(H30港湾).CSV (the
// 2018-standard ratios).
#pragma once

namespace engine {

// Writes 各ケースの外力(H30港湾).CSV in the program folder; returns 0.
int writeH30CaseForcesCsv();

}  // namespace engine
