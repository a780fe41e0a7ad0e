// The bearing page "%02dSHIJI.PDT" with its figure list "%02dSHIJI.PZA": per active load
// case the wall's bottom reaction, the allowable toe pressure, and per supporting-ground
// section the reaction reaching the ground, the critical berm width, the mound-bottom
// reaction and the bearing capacity by the kind of ground. writeBearingPage is declared
// with the other steps in engine/core/steps.h.
#pragma once

#include "engine/core/figures.h"
#include "engine/core/wall_records.h"
#include "engine/core/page_file.h"
#include "engine/stability/bearing.h"
#include "engine/stability/bottom_reaction.h"

namespace engine {


// The bearing sections of a ground section by its kind.
void writeSandBearingSection(PageWriter& w, const GroundSection& gs, const GroundSectionBearing& g, int caseIndex,
                             int section, FigureList& figures);
void writeClayBearingSection(PageWriter& w, const GroundSectionBearing& g, const SpreadReaction& at);
void writeImprovedGroundBearingSection(PageWriter& w, const GroundSectionBearing& g, const SpreadReaction& at);
void writeRockBearingSection(PageWriter& w, const GroundSectionBearing& g);

// The chart of φ against level of an N-value table: the figure "JIBF%02d%c.PZK" (case
// index, 'A' + section) appended to the figure list and named on the page. A table
// without a layer row has no point to draw: nothing is written (see below). Returns 0.
int writeFrictionAngleChart(PageWriter& w, const NValueTableShown& table, int caseIndex, int section,
                            FigureList& figures);
// Notes a chart left out (a table without layer rows, or values that are no ground
// profile); the bearing page tells the user once, naming the sections.
void noteFrictionAngleChartLeftOut(int section);

// The display ratio of line 00 of the clay sections: c0 / (k B) (rules 1, 2) or k B / c0;
// 0 when its divisor is 0.
double clayDisplayRatio(int rule, double k, double b, double c0);

}  // namespace engine
