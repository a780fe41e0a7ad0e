// The data file of the separate slope-stability program (".RLP"): one examination of the
// rubble mound under the wall, with its conditions, loads, method settings, partial
// factors, drawing settings and the terrain as numbered points, segments and soil blocks.
// The file exists in four layouts, named by the number on its first line (3200, 3300,
// 3400, 3401); the caller chooses one. Every value that the document does not hold is
// written as the layout's fixed text. Nothing in the system reads these files back. No Qt.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace design {

// A terrain point: its number (its index, or -1 when it is not part of the model; such a
// point is still written), x and level (m).
struct RlpPoint {
    int16_t number = 0;
    double x = 0, y = 0;
    friend bool operator==(const RlpPoint&, const RlpPoint&) = default;
};

// A terrain segment between two point numbers: kind 1 a line of the ground or of a block
// outline, 2 a line of the model boundary, -1 not part of the model (still written).
struct RlpSegment {
    int16_t kind = 1, start = 0, end = 0;
    friend bool operator==(const RlpSegment&, const RlpSegment&) = default;
};

// A soil body of the model.
struct RlpBlock {
    int number = 0;
    int colourSlot = 0;  // 0-3, the slot of the fill colours
    int32_t colour = 0;  // written as a signed 32-bit integer
    double labelX = 0, labelY = 0;
    // Saturated, wet and submerged unit weight, cohesion gradient, reference cohesion,
    // friction angle; an empty entry is written as the fixed "0.000000".
    std::array<std::optional<double>, 6> soil{};
    // The extent lines of the 3200 layout: two x values, then two levels, as the export
    // gives them.
    std::array<double, 4> extent{};
    std::array<int, 4> drawing{};  // the block's drawing attributes
};

enum class RlpMethod { Bishop, StraightSlip };

struct RlpDocument {
    int version = 3400;            // 3200, 3300, 3400 or 3401
    std::array<int, 3> runDate{};  // two-digit year, month, day of the calculation run
    std::array<int, 3> runTime{};  // hour, minute, second
    std::string jobName;
    RlpMethod method = RlpMethod::Bishop;
    double seismicCoefficient = 0;  // with six decimals, or as an item when seismicAsItem
    bool seismicAsItem = false;
    int seismicSwitch = 1;
    // Three surcharge loads: left and right end x, intensity at each end.
    std::array<double, 3> loadXmin{}, loadXmax{}, loadAtXmin{}, loadAtXmax{};
    // Three horizontal forces: x (not in 3200), level, magnitude.
    std::array<double, 3> forceX{}, forceY{}, forceH{};
    double largestSafetyFactor = 9999;  // 3200 only, with six decimals
    // The allowable safety factor; empty: the fixed "1.000000,0.100000".
    std::optional<double> allowableSafetyFactor;
    int roundingSwitch = 1;         // 1 half up, 0 half to even
    double waterUnitWeight = 10.1;  // a number line: " 10.1 ", "-1.5 "
    // The Bishop section.
    int bishopUsed = 1;                                                  // 1 used, 2 not
    std::array<double, 3> centreXRange{0, 0, 1}, centreYRange{0, 0, 1};  // min, max, step
    int slipDirection = 1;                     // 1 automatic, 2 left to right, 3 right to left
    std::array<double, 3> passPoint{1, 0, 0};  // 1, x, level of the point every circle passes
    int bishopFormula = 2;
    // The straight-slip section: the first line of the old layout (3200), and the eight
    // lines of the new one (3300 and later).
    std::vector<double> oldStraightSlip{2, 0};
    std::array<std::vector<double>, 8> straightSlip{
        {{2, 0}, {0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 90}, {1}, {2}, {2}}};
    // The partial factors: the method switch (0, 1, 2) and 32 factors, an empty one written
    // as the fixed "1.000000".
    int partialFactorSwitch = 0;
    std::array<std::optional<double>, 32> partialFactors{};
    // Text sizes and scales, two lines of eight, with six decimals.
    std::array<std::array<double, 8>, 2> textSizes{{{3, 2, 3, 2, 3, 0.05, 0.05, 0}, {0.1, 2.5, 0, 0, 0, 0, 1, -1}}};
    std::array<std::array<int, 3>, 2> surchargeDrawing{{{-1, -1, -1}, {-1, -1, -1}}};
    std::array<int, 8> decimals{3, 3, 3, 0, 3, 3, 3, 3};
    std::vector<RlpPoint> points;
    std::vector<RlpSegment> segments;
    std::vector<RlpBlock> blocks;
};

// The lines of the file, without line ends, in UTF-8.
std::vector<std::string> rlpDocumentLines(const RlpDocument& doc);

// Writes the file anew at the path (CP932, CR LF); false when it cannot be created or
// written whole.
bool writeRlpDocument(const std::filesystem::path& path, const RlpDocument& doc);

// Merges coincident points of a terrain (x and level both within 0.0001): for every pair
// i < j, point j gets number -1 and every segment end naming j names i instead; then every
// segment whose ends are one point gets kind -1. A point that coincides with one already
// merged goes where that one went, so that every segment end names a point written with
// its own number; a point left out of the model without a merge (number -1 beforehand)
// takes no other point.
void mergeCoincidentPoints(std::span<RlpPoint> points, std::span<RlpSegment> segments);

}  // namespace design
