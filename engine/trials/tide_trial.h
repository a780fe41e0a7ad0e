// The tide-level (wave-force) trial: for a series of tide levels the design wave over the
// sea-bed slope, the stability chain of the wave crest and trough of tide level 0 under
// Goda's formula of the fishing-port standard, the design-wave page with its diagrams and
// the design-wave and stability CSV files, the ten smallest safety factors and the ten
// largest bottom reactions at the end.
#pragma once
#include <string>
#include <vector>

#include "engine/trials/trial_ranking.h"

namespace engine {

struct DesignWavePoint;
struct DesignWaveConstants;

struct TideRankEntry {
    double value = 0;             // Fs, Fo, or p1 of the reaction list
    double second = 0, third = 0; // reaction list: p2, b
    double level = 0, height = 0, lambda0 = 0;
    int breaking = 0;
    double hbLevel = 0;           // level of the hb point (m)
};

// The note of the end box of a trial whose levels the count of levels cut short (the last level
// computed, the end level not reached), in lines that a desktop box shows unbroken.
std::string tideLevelsCutNote(double lastLevel, double endLevel);

// The ranking sections of one stability file. `lists[kind][checkPoint]`, kind 0 sliding,
// 1 overturning; `fileName` and `linesBefore` the file as a box names it and its lines before
// the sections.
std::vector<std::string> tideRankingSections(int side, const std::vector<RankList<TideRankEntry>> lists[2],
                                             const RankList<TideRankEntry>& reactions, int checkPoints,
                                             const std::string& fileName = {}, int linesBefore = 0);

// The lines of the design-wave page for one level before its figures (k the level counter,
// `deepHeight`, `deepPeriod` H0' and T0, `decimals` the trial's ten decimal counts).
// Ends the eight files of the trial without putting any in place: a trial that a fatal error
// stops leaves the files of the last trial as they were (closeTideTrialFiles puts them in
// place together, at the normal end and at a cancel).
void discardTideTrialFiles();

std::vector<std::string> designWavePageLines(int k, double level, int breaking, const DesignWavePoint& wall,
                                             const DesignWaveConstants& constants, double deepHeight,
                                             double deepPeriod, const int* decimals);

}  // namespace engine
