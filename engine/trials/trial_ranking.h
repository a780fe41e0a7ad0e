// The pieces of the two trials that do not touch the run: which steps of a water-level
// history lie in the trial window, how a step is classified (push or pull, overflow,
// formula set), the series of tide levels of the tide-level trial, and the ranked lists
// that keep the worst results of a trial.
#pragma once
#include <array>
#include <vector>

#include "common/trial_window.h"

namespace engine {

// ---- Ranked lists -----------------------------------------------------------------------

// A list of at most 20 entries, best first by its own order. Slot 0 starts with a start
// value that every real result beats; it marks the end of the filled part and moves down
// one place with every entry put before it.
inline constexpr int kRankSlots = 20;

template <class Entry>
struct RankList {
    std::array<Entry, kRankSlots> slots{};
    std::array<double, kRankSlots> keys{};
    int startSlot = 0;   // where the start value stands now (kRankSlots when it dropped out)

    // `startValue` in slot 0, every other slot 0.
    void reset(double startValue) {
        slots.fill(Entry{});
        keys.fill(0.0);
        keys[0] = startValue;
        startSlot = 0;
    }
    // Puts the entry at the first slot whose key it beats (strictly smaller when
    // `smallestFirst`, else strictly greater); later slots move down and the last drops
    // out. An equal key goes after the one listed. Returns the slot, or -1 when dropped.
    int insert(double key, const Entry& entry, bool smallestFirst) {
        for (int g = 0; g < kRankSlots; ++g) {
            const bool beats = smallestFirst ? key < keys[static_cast<std::size_t>(g)]
                                             : key > keys[static_cast<std::size_t>(g)];
            if (!beats) continue;
            for (int k = kRankSlots - 1; k > g; --k) {
                keys[static_cast<std::size_t>(k)] = keys[static_cast<std::size_t>(k - 1)];
                slots[static_cast<std::size_t>(k)] = slots[static_cast<std::size_t>(k - 1)];
            }
            keys[static_cast<std::size_t>(g)] = key;
            slots[static_cast<std::size_t>(g)] = entry;
            if (startSlot < kRankSlots && g <= startSlot) ++startSlot;
            return g;
        }
        return -1;
    }
    // The number of entries recorded, at most `limit` (20 for the tsunami trial, 10 rows
    // written by the tide-level trial).
    int count(int limit = kRankSlots) const { return startSlot < limit ? startSlot : limit; }
};

// ---- Tsunami water-level trial ----------------------------------------------------------

// Where a time lies against the trial window (both bounds inclusive within 0.0001 s): the
// design program's rule, which also refuses a window that holds no row.
using design::trialWindowPlace;
using design::trialWindowRowCount;
using design::WindowPlace;

struct TsunamiStepKind {
    int side = 0;          // 0 push, 1 pull
    int overflow = 0;      // 1 the governing level is above the crest
    int formulaSet = 0;    // 0..5
    double governingLevel = 0;
};
// Push when the front level is above the back level or equal within 0.0001; overflow when
// the governing level (front for push, back for pull) is at or above the crest and not
// within 0.0001 of it; the formula set of the side, overflow and the level against the
// still water level (levels in m).
TsunamiStepKind classifyTsunamiStep(double front, double back, double stillWaterLevel, double crestLevel);

// The tsunami values of a step: aI = L - SWL (or half of it unless the rise is the
// amplitude), ηf = F - SWL, ηr = B - SWL, with ηr set to 0 in set 0 under Tanimoto's
// formulas (codes 0, 1) when it is above 0.0001. Levels in m.
struct TsunamiStepValues {
    double amplitude = 0, etaFront = 0, etaRear = 0;
};
TsunamiStepValues tsunamiStepValues(const TsunamiStepKind& kind, double front, double back,
                                    double stillWaterLevel, int riseIsAmplitude, int formulaCode);

// ---- Tide-level trial -------------------------------------------------------------------

// The most levels one trial computes.
inline constexpr int kTideTrialMaxLevels = 1001;

// The tide levels the trial computes, from the start level down to the end level in steps
// of the pitch (m), at most kTideTrialMaxLevels. `roundUp` rounds a level up to a multiple
// of the pitch (the run's roundToUnit with mode 2).
std::vector<double> tideTrialLevels(double startLevel, double endLevel, double pitch,
                                    double (*roundUp)(double value, double unit));

}  // namespace engine
