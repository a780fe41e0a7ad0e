// The distinct outline points of the wall's blocks and their file 構成点座標.CSV in the
// program folder (number counted from 1, x, y per line). No control of the eccentric-load
// window starts the writer; it is kept for the slope-stability exports. No Qt.
#pragma once
#include "design/model/dataset.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace design {

using OutlinePoint = std::pair<double, double>;

// Adds the point unless a point of the list lies within 0.0001 of it in both coordinates.
void addUniquePoint(std::vector<OutlinePoint>& points, double x, double y);

// The points of the blocks in slot order: an arbitrary shape's vertices at its placement
// point, a rectangle's four corners, a caisson's or cellular block's outline with its cell
// points, an upright block's four points and a library shape's points (mirrored with the
// block); vertices of 9999 are unused, other kinds give nothing.
std::vector<OutlinePoint> blockOutlinePoints(const DataSet& ds);

// Writes 構成点座標.CSV into the folder; false when it cannot be written.
bool writeOutlinePointsCsv(const DataSet& ds, const std::filesystem::path& programFolder);

}  // namespace design
