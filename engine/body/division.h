// Division of a block section into rectangles and triangles. The weight and the buoyancy of
// a block of arbitrary shape or of a rectangle are summed piece by piece: the polygon is
// cut by parallel cut lines into strips, one strip at a time from the polygon's outer edge
// inwards, and each strip into at most three pieces with known dimensions and centroids.
// The lines between the pieces are returned for the figures.
#pragma once
#include <array>

#include "engine/body/elements.h"

namespace engine {

inline constexpr int kMaxBlockPieces = 100;
inline constexpr int kMaxPieceLines = 300;
// Vertices the division works on: a block outline (at most 118 vertices) cut at a line
// holds at most twice as many points.
inline constexpr int kDivisionVertices = 256;

enum PieceShape : int { kPieceTriangle = 3, kPieceRectangle = 4 };

struct BlockPiece {
    double centroidX = 0, centroidY = 0;   // m
    double firstDim = 0, secondDim = 0;    // m: the row's B and H
    int shape = 0;                         // 3 triangle, 4 rectangle
    double sortKey = 0;                    // working x of the strip's left cut line (m)
};

struct BlockDivision {
    int pieceCount = 0;
    std::array<BlockPiece, kMaxBlockPieces> pieces;
    int lineCount = 0;
    std::array<DivisionLine, kMaxPieceLines> lines;
};

// Divides the clockwise polygon (x[i], y[i]), i < n, into pieces. direction 0 cuts by
// vertical lines (strips side by side), 1 by horizontal lines (strips one above the
// other). Fewer than three vertices give no pieces. A polygon that no strip can be cut
// from (counter-clockwise, or every candidate blocked) ends the run with
// " ERROR:ブロック分割 " and status -1; a 101st piece or a 301st line ends the engine at
// once with exit code 1 ("分割数オーバー", "分割線数オーバー"). Returns 0.
int divideBlocks(const double x[], const double y[], int n, BlockDivision& out, int direction);

// Ends the engine at once (exit code 1) when count exceeds the piece / line capacity.
void checkPieceCount(int count);
void checkDivisionLineCount(int count);

// 1 when c lies on a (within 0.0001), else 3 on b, else 0 before a, 2 up to b, 4 beyond b.
int classifyOnInterval(double a, double b, double c);

}  // namespace engine
