#include "design/blocks/arbitrary_view.h"

#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace design {

VertexView fitVertexView(const std::vector<Vertex>& vertices) {
    const Vertex first = vertices.empty() ? Vertex{} : vertices.front();
    double minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (const Vertex& v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    double w = maxX - minX, h = maxY - minY;
    const double cx = minX + w / 2, cy = minY + h / 2;
    if (w <= 0) w = 1;
    if (h <= 0) h = 1;
    VertexView view;
    view.scale = std::max(1.0, 0.8 * std::min(kVertexViewTwips / w, kVertexViewTwips / h));
    const double half = kVertexViewTwips / 2 / view.scale;
    view.minX = cx - half;
    view.maxX = cx + half;
    view.minY = cy - half;
    view.maxY = cy + half;
    return view;
}

double gridStep(double scale) { return scale > 450 ? 1 : scale > 75 ? 2 : 5; }

int pictureX(const VertexView& view, double x) { return static_cast<int>(std::lround((x - view.minX) * view.scale)); }

int pictureY(const VertexView& view, double y) {
    return static_cast<int>(std::lround(kVertexViewTwips - view.scale * (y - view.minY)));
}

void drawVertexView(Canvas& canvas, const std::vector<Vertex>& vertices, const VertexView& view) {
    const double g = gridStep(view.scale);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::Dotted);
    canvas.setForeColour({47, 79, 79});
    {
        // The metre grid lies behind the polygon; a vertex on whole metres has its number on it.
        RoleScope grid(canvas, DrawRole::Grid);
        for (double x = g * std::floor(view.minX / g); x <= std::floor(view.maxX); x += g) {
            const int at = static_cast<int>(std::trunc((x - view.minX) * view.scale));
            canvas.line(at, 0, at, canvas.innerHeight());
        }
        for (double y = g * std::floor(view.minY / g); y <= std::floor(view.maxY); y += g) {
            const int at = static_cast<int>(std::trunc((view.maxY - y) * view.scale));
            canvas.line(0, at, canvas.innerWidth(), at);
        }
    }
    canvas.setPenStyle(PenStyle::Solid);
    const int n = static_cast<int>(vertices.size());
    // A vertex's number stands on its vertex, where the vertex's two edges meet.
    auto number = [&](int k, const Vertex& at) {
        RoleScope mark(canvas, DrawRole::PointLabel);
        canvas.setForeColour({0, 255, 0});
        canvas.setCurrentPosition(pictureX(view, at.x) - 70, pictureY(view, at.y) - 75);
        canvas.print(std::to_string(k));
    };
    for (int k = 1; k < n; ++k) {
        const Vertex& a = vertices[static_cast<std::size_t>(k - 1)];
        const Vertex& b = vertices[static_cast<std::size_t>(k)];
        canvas.setForeColour({255, 255, 255});
        canvas.line(pictureX(view, a.x), pictureY(view, a.y), pictureX(view, b.x), pictureY(view, b.y));
        number(k, a);
        if (k == n - 1) {
            const Vertex& first = vertices.front();
            canvas.setForeColour({255, 255, 255});
            canvas.line(pictureX(view, b.x), pictureY(view, b.y), pictureX(view, first.x), pictureY(view, first.y));
            number(n, b);
        }
    }
}

std::string pointerReadout(const VertexView& view, double x, double y) {
    if (view.scale < 0.0001) return {};
    const double X = x / view.scale + view.minX;
    const double Y = view.maxY - y / view.scale;
    return "(" + platform::formatPattern(X, "0.00") + "," + platform::formatPattern(Y, "0.00") + ")";
}

}  // namespace design
