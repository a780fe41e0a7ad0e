// The vertex picture of the arbitrary-shape block editor (pic_NB), without widgets: the view
// fitted to the polygon, its metre grid, the polygon with its numbered vertices, and the
// pointer's read-out. Twips of the picture, origin top left, y downwards.
#pragma once
#include "design/blocks/arbitrary_block.h"
#include "design/drawing/canvas.h"

#include <string>
#include <vector>

namespace design {

// The square the view fills, in twips.
inline constexpr int kVertexViewTwips = 6480;

struct VertexView {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    double scale = 0;  // twips per metre, at least 1 once fitted; 0 before the first drawing
};

// The polygon centred, its larger extent filling 80 % of the square. Without vertices the
// view is fitted to (0, 0).
VertexView fitVertexView(const std::vector<Vertex>& vertices);

// The grid step in metres: 1 above 450 twips a metre, 2 above 75, else 5.
double gridStep(double scale);

// The picture point of a vertex.
int pictureX(const VertexView& view, double x);
int pictureY(const VertexView& view, double y);

// The grid, dotted in dark slate grey, then the closed polygon in white with each vertex's
// number in bright green at its upper left; with fewer than two vertices the grid alone. The
// grid's lines are drawn as the picture's grid and the numbers as marks of their vertices
// (DrawRole), which stand on the grid and the edges.
void drawVertexView(Canvas& canvas, const std::vector<Vertex>& vertices, const VertexView& view);

// "(X,Y)" of a picture point in two decimals; empty before the view has been fitted.
std::string pointerReadout(const VertexView& view, double x, double y);

}  // namespace design
