/*
 * Gathers the block vertices in use into one list without near duplicates and writes them as
 * numbered CSV lines. blockOutlinePoints walks the slots in order and passes what survives its
 * filters to addUniquePoint; writeOutlinePointsCsv numbers the result, so a point's number depends
 * on slot and vertex order.
 */
#include "design/checks/outline_points.h"

#include "design/drawing/section_view.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <cmath>

namespace design {

// Searches the whole list, and the first point found wins: after (3, 4), the point (3.00005, 4) is
// dropped and (3, 4) stays unmoved.
void addUniquePoint(std::vector<OutlinePoint>& points, double x, double y) {
    for (const auto& [px, py] : points)
        if (std::fabs(px - x) < 0.0001 && std::fabs(py - y) < 0.0001) return;
    points.emplace_back(x, y);
}

std::vector<OutlinePoint> blockOutlinePoints(const DataSet& ds) {
    std::vector<OutlinePoint> points;
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot) {
        const int16_t kind = ds.blocks.slots[static_cast<std::size_t>(slot)].blockType;
        if (kind == kBlockSlopingTopCaisson) continue;
        int first = 0, end = 0;
        if (!blockVertexRange(ds, slot, first, end)) continue;
        for (int i = first; i < end; ++i) {
            double x = 0, y = 0;
            if (!blockVertexCoordinates(ds, slot, i, x, y)) continue;
            // One unset coordinate is enough to drop the vertex.
            if (x == kUnsetCoordinate || y == kUnsetCoordinate) continue;
            addUniquePoint(points, x, y);
        }
    }
    return points;
}

bool writeOutlinePointsCsv(const DataSet& ds, const std::filesystem::path& programFolder) {
    std::vector<std::string> lines;
    int n = 0;
    for (const auto& [x, y] : blockOutlinePoints(ds))
        lines.push_back(std::to_string(++n) + "," + platform::formatReal15(x) + "," + platform::formatReal15(y));
    return platform::writeTextLines(platform::resolveNoCase(programFolder, "構成点座標.CSV"), lines);
}

}  // namespace design
