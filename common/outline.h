// Outline construction of wall blocks on the cross-section.
//
// x grows from the sea side (harbour outside) towards the land side, y is a level growing
// upwards; outlines run clockwise (y up) from the block's placement point at the bottom of
// its sea-side end. For caissons, cellular blocks and sloping-top caissons the outline is
// the outer polygon (points 0 .. outerCount-1, closed) followed by the room lines
// (caisson and sloping-top: one open polyline per room; cellular: vertical lines as
// point pairs).
//
// The construction is a set of pure functions over small input structs, so that the
// calculation engine can build the same outlines from its own block records; the
// design program's wrappers (design/model/block_outline.h) read and write a BlockTable slot.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/block_kinds.h"

namespace design {

struct OutlinePoint {
    double x = 0;
    double y = 0;
};

enum class OutlineStatus {
    Built,            // the outline was built
    NotBuilt,         // a kind that has no built outline (empty slot, arbitrary shape, kind 5)
    NoRooms,          // caisson family without rooms: the previous outline stays
    InvalidInput,     // room count above 10, footing type outside 1-7, slope angle not in
                      // (0, 90) degrees, or a shape index not in use: nothing is built
};

// The value of pi used for the slope angle of the design program.
inline constexpr double kDesignPi = 3.14159265358979;

// Dimensions of a caisson (kind 2), cellular block (kind 3) or sloping-top caisson (kind 9).
struct RoomedBlockDimensions {
    int kind = kBlockCaisson;
    int footingType = 1;
    double placementX = 0, placementY = 0;
    int roomCount = 0;                  // rooms across the wall
    std::array<double, kRoomsMax> roomWidths{};
    double height = 0;                  // H
    double bottomSlabThickness = 0;     // ts
    double width = 0;                   // B
    double footingHeight = 0;           // tf
    double footingLength = 0;           // bf
    double footingHaunch = 0;           // fh
    double partitionThickness = 0;      // tp
    double haunchWidth = 0;             // hw (kind 9: the 45-degree haunch leg)
    // Kinds 2 and 3
    double sideWallThickness = 0;       // tw
    double haunchHeight = 0;            // hh (kind 2)
    // Kind 2: top band (all 0 without a band)
    double topBandDepthFromTop = 0;
    double topBandHeight = 0;
    double topBandHaunchHeight = 0;
    double topBandSideWallThickness = 0;
    double topBandPartitionThickness = 0;
    // Kind 3
    int sideWallMode = 0;               // 2: no side wall on the sea side
    // Kind 9
    double slopeHeight = 0;             // hs
    double slopeAngle = 0;              // degrees
    double firstPartitionDrop = 0;
    double frontWallThickness = 0;
    double slopingWallThickness = 0;
    double pi = kDesignPi;              // the engine passes its own value
};

struct RoomedBlockOutline {
    OutlineStatus status = OutlineStatus::NotBuilt;
    // Footing type 5: the footing height, length and haunch are to be stored as 0.
    bool footingZeroed = false;
    int outerCount = 0;
    std::vector<OutlinePoint> points;   // outerCount outer points, then the room lines
};

RoomedBlockOutline buildRoomedBlockOutline(const RoomedBlockDimensions& d);

// Kind 1: the four corners (x0, y0), (x0, y0 + h), (x0 + w, y0 + h), (x0 + w, y0).
std::array<OutlinePoint, 4> rectangleCorners(double x0, double y0, double w, double h);

// Kind 4: a parallelogram whose side faces lean by faceSlope (horizontal per vertical).
std::array<OutlinePoint, 4> uprightBlockOutline(double x0, double y0, double width, double height,
                                                double faceSlope);

// Kind 8: the shape's points 1 to 4 (shapePoints[0..3]) placed at (x0, y0); mirrored
// within the block width when facingRight is not 0, keeping the sense of rotation.
std::array<OutlinePoint, 4> layeredBlockOutline(double x0, double y0, double width, int facingRight,
                                                const std::array<OutlinePoint, 4>& shapePoints);

}  // namespace design
