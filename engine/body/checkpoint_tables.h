// Per-check-point tables of the weight and buoyancy pages: for every check point the
// elements that stand above it, each with its weight (or buoyancy), lever arm and moment
// about the check point, and the check point's totals. Direction 0 (wave crest, harbour
// outside, push wave) takes the moments about the check point, direction 1 (trough,
// harbour inside, pull wave) about its negative-pressure point; the direction mask t is 1
// (direction 0 only), 2 (direction 1 only) or 3 (both).
#pragma once
#include "engine/body/checkpoint_loads.h"
#include "engine/core/page_file.h"

namespace engine {

// The general table of weights (mode 0) or buoyancy (mode 1). Heading codes: 1 and 2 the
// weights at level 1 or 2, 3 the buoyancy, 4 the rock-seated buoyancy, 5 the buoyancy's
// characteristic values under partial factors, 6-9 / 10-13 / 14-17 the sliding,
// overturning, mean-value and bearing columns of waves / earthquake / tsunami. Returns 0.
int writeCheckPointTable(PageWriter& page, const CheckPointLoadGroup& group, int t, int mode, int headingCode);

// Design weights for the sliding check (weights only); headingLevel 0 writes no heading;
// action 0 wave, 1 earthquake, 2 tsunami. Returns 0.
int writeSlidingDesignTable(PageWriter& page, const CheckPointLoadGroup& group, int headingLevel, int action);

// Design weights with their lever arms: check 1 overturning, 0 mean value of the bearing
// check. Returns 0.
int writeDesignLeverTable(PageWriter& page, const CheckPointLoadGroup& group, int t, int check);

// Seismic inertia forces of factor column 0 (characteristic), 5, 6 or 8. Returns 0.
int writeInertiaTable(PageWriter& page, const CheckPointLoadGroup& group, int t, int headingLevel, int column);

// Buoyancy at a tsunami water level: direction 1 push, 2 pull; column 0 characteristic,
// 1-4 design values. Returns 0.
int writeTsunamiCheckPointTable(PageWriter& page, const CheckPointLoadGroup& group, int direction, int column);

// "a点" .. or "Sec.1" .., by the data set's check-point notation.
std::string checkPointLabel(int index);

}  // namespace engine
