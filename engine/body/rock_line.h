// The dividing line of the buoyancy of a wall seated on rock that the waves do not overtop
// (or the tsunami does not overflow): the water in front of the wall stands at the front
// action height, the water behind it at the back water level, and the buoyancy is taken on
// the part of the wall below a straight line through the wall from the front water surface
// to the back water surface.
#pragma once

namespace engine {

inline constexpr char kBackPointFile[] = "GANWTL_X.DAT";

// Finds the line's end points on the outlines of the wall's blocks: F, the most seaward
// point of any outline at the front level yF, and K, the most harbourward point at the back
// level yK. Only outlines within x = -100 .. 100 m are searched. When the back level meets
// no outline, K comes from GANWTL_X.DAT of the program folder (line 1 x, line 2 level),
// or is (0, 0) without the file. A front level that meets no outline leaves F at x = 9999.9
// (the caller rejects such a line). Returns 0.
int findRockSeatedDividingLine(double yF, double yK, double& xF, double& yFOut, double& xK, double& yKOut);

}  // namespace engine
