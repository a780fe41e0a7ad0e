// The tsunami water-level trial: the stability chain of the tsunami case of tide level 0
// for every step of a measured water-level history inside the trial window, with a row
// per step in the step files and the 20 worst results of every check point ranked at the
// end in the step file and the summary file.
#pragma once
#include <string>
#include <vector>

#include "engine/trials/trial_ranking.h"

namespace engine {

// One ranked result; for the reaction list `value` is p1 and `second`, `third` p2 and b.
struct TsunamiRankEntry {
    double value = 0;
    double second = 0, third = 0;   // reaction lists: p2, b (the value lists: reserved 0)
    double time = 0, front = 0, back = 0;
    int overflow = 0, formulaCode = 0;
    double amplitude = 0, etaFront = 0, etaRear = 0, alphaFront = 0, alphaRear = 0, alpha = 0, lambda = 0;
};

// The formula's name in the trial files ("谷本式" ... ; any code above 4 "谷本式(消波被覆時)").
const char* tsunamiFormulaName(int code);

// The lines of the ranked lists. `lists[side][kind][checkPoint]` (kind 0 sliding,
// 1 overturning), `reactions[side]`.
struct TsunamiRanking {
    std::vector<RankList<TsunamiRankEntry>> lists[2][2];
    RankList<TsunamiRankEntry> reactions[2];
};
class CsvTable;
// The ranked lists at the end of the step file, as a part of its table.
void writeTsunamiRankingSections(CsvTable& table, const TsunamiRanking& ranking, int checkPoints);
// The lines of the summary file `fileName`.
std::vector<std::string> tsunamiSummaryLines(const TsunamiRanking& ranking, int checkPoints, const std::string& fileName);

}  // namespace engine
