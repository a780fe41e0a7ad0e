// The result summary in figure form: the page %02dKEKA.PDT (title, stamp line, heading,
// one figure reference per active case) and its figure list %02dKEKA.PZA, one table per
// case drawn with line and text records: the conditions of the case, the forces and
// moments of every check point by source with their sums and ratios, the back-fill and
// pull-out rows, the bottom reaction and the bearing capacity of every ground section.
#pragma once
#include <string>
#include <vector>

#include "engine/core/figures.h"

namespace engine {

struct SummaryFigurePages {
    std::vector<std::string> page;      // lines of the page file
    std::vector<std::string> figures;   // lines of the figure list
    FigureList list;                    // the figure list itself, to be saved
};
SummaryFigurePages summaryFigureLines(int method);

}  // namespace engine
