// Operations on the pressure profiles of a wave or tsunami record: the cut at every check
// plane, the optional pressure reduction between two levels, the ownership of each segment
// by a check point and the force pieces with their levers, accumulated from the highest
// check point down. Shared by every wave and tsunami formula, called in this order:
// split (front, back), reduction (front, back), ownership, forces.
//
// Check points are those of the condition data, in their order (highest check plane
// first). Levels closer than 0.0001 m count as equal.
#pragma once
#include <span>

#include "engine/core/wall_records.h"
#include "engine/water/wave_results.h"

namespace engine {

// The pressure reduction of the conditions: between `upperLevel` and `lowerLevel` (m) the
// intensities are multiplied by `rate` when `mode` is non-zero.
struct PressureReduction {
    int mode = 0;
    double rate = 1.0;
    double upperLevel = 0, lowerLevel = 0;
};

// Inserts level z (m) into the first segment that contains it strictly; the intensity at z
// is interpolated and, when `roundAtOnce`, rounded to 0.001. Returns true when a segment
// was split. A profile already holding kMaxProfileSegments segments stops the run (fatal
// input error) instead of growing beyond its capacity.
bool insertProfileLevel(PressureProfile& profile, double z, bool roundAtOnce);

// The front-toe level of every check point inserted (not rounded), then every intensity
// rounded to 0.001.
void splitPressureAtCheckPoints(PressureProfile& profile, std::span<const CheckPointRecord> points);

// Keeps the intensities before the reduction in unreducedPressure and applies the reduction.
void applyPressureReduction(PressureProfile& profile, const PressureReduction& reduction);

// Each segment to the highest check plane at or below its bottom (-1 below the lowest).
void assignSegmentsToCheckPoints(PressureProfile& front, PressureProfile& back,
                                 std::span<const CheckPointRecord> points);

// The force pieces of both faces per owning check point and the accumulated totals.
// Direction 0 takes moments about the check point, direction 1 about the negative check
// point. More than kMaxForcePieces pieces at one check point stop the run (fatal input
// error).
void buildCheckPointForces(int direction, const PressureProfile& front,
                           std::array<CheckPointForceTable, kResultCheckPoints>& forces,
                           const PressureProfile& back, std::span<const CheckPointRecord> points);

// The rotation level of a check point for a direction (0 check point, 1 negative check point).
double rotationLevel(const CheckPointRecord& point, int direction);

// The first segment (from the top) whose top lies above `level` and whose bottom lies at
// or below it ends at `level`, with its bottom intensity interpolated and rounded to
// 0.001; the segments after it are dropped. Nothing changes when no segment does so.
void cutProfileAtLowerLimit(PressureProfile& profile, double level);

// Appends a segment; more than kMaxProfileSegments stop the run (fatal input error).
void appendSegment(PressureProfile& profile, double topLevel, double topPressure, double bottomLevel,
                   double bottomPressure, int kind = kSegmentLinear, int region = 0);

}  // namespace engine
