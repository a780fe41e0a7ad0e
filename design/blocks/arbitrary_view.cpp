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

namespace {

// How far around the picture a drawn point may lie: an edge reaching beyond is drawn as the
// part of it within, a vertex's number beyond is not drawn. An edge with an end beyond the
// ordinary size (a vertex a data file holds far off the view, or a view beyond a real's range)
// has no place on the picture that its coordinates could fix to a twip, and is not drawn.
constexpr double kFarTwips = 1e7;

struct PicturePoint {
    double x, y;
};

PicturePoint picturePoint(const VertexView& view, const Vertex& v) {
    return {(v.x - view.minX) * view.scale, kVertexViewTwips - view.scale * (v.y - view.minY)};
}

bool nearPicture(const PicturePoint& p) { return std::fabs(p.x) <= kFarTwips && std::fabs(p.y) <= kFarTwips; }

// The part of the segment a-b within kFarTwips of the picture (Liang-Barsky); false when none
// is, or when an end is not of ordinary size.
bool clipToFar(PicturePoint& a, PicturePoint& b) {
    for (double v : {a.x, a.y, b.x, b.y})
        if (!platform::ordinarySize(v)) return false;
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x + kFarTwips, kFarTwips - a.x, a.y + kFarTwips, kFarTwips - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const PicturePoint from = a;
    if (t0 > 0) a = {from.x + t0 * dx, from.y + t0 * dy};
    if (t1 < 1) b = {from.x + t1 * dx, from.y + t1 * dy};
    return true;
}

int twips(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void drawVertexView(Canvas& canvas, const std::vector<Vertex>& vertices, const VertexView& view) {
    const double g = gridStep(view.scale);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::Dotted);
    canvas.setForeColour({47, 79, 79});
    // The grid of a view of ordinary extents only: beyond them a step of a few metres is lost
    // in the precision of the coordinates (and a view beyond a real's range has no lines).
    if (platform::ordinarySize(view.minX) && platform::ordinarySize(view.maxX) && platform::ordinarySize(view.minY) &&
        platform::ordinarySize(view.maxY)) {
        // The metre grid lies behind the polygon; a vertex on whole metres has its number on it.
        RoleScope grid(canvas, DrawRole::Grid);
        const double firstX = g * std::floor(view.minX / g), firstY = g * std::floor(view.minY / g);
        const auto linesX = static_cast<long long>(std::floor((std::floor(view.maxX) - firstX) / g)) + 1;
        const auto linesY = static_cast<long long>(std::floor((std::floor(view.maxY) - firstY) / g)) + 1;
        for (long long k = 0; k < linesX; ++k) {
            const int at = static_cast<int>(std::trunc((firstX + static_cast<double>(k) * g - view.minX) * view.scale));
            canvas.line(at, 0, at, canvas.innerHeight());
        }
        for (long long k = 0; k < linesY; ++k) {
            const int at = static_cast<int>(std::trunc((view.maxY - (firstY + static_cast<double>(k) * g)) * view.scale));
            canvas.line(0, at, canvas.innerWidth(), at);
        }
    }
    canvas.setPenStyle(PenStyle::Solid);
    const int n = static_cast<int>(vertices.size());
    // A vertex's number stands on its vertex, where the vertex's two edges meet.
    auto number = [&](int k, const Vertex& at) {
        const PicturePoint p = picturePoint(view, at);
        if (!nearPicture(p)) return;
        RoleScope mark(canvas, DrawRole::PointLabel);
        canvas.setForeColour({0, 255, 0});
        canvas.setCurrentPosition(twips(p.x) - 70, twips(p.y) - 75);
        canvas.print(std::to_string(k));
    };
    auto edge = [&](const Vertex& from, const Vertex& to) {
        PicturePoint a = picturePoint(view, from), b = picturePoint(view, to);
        if (!clipToFar(a, b)) return;
        canvas.setForeColour({255, 255, 255});
        canvas.line(twips(a.x), twips(a.y), twips(b.x), twips(b.y));
    };
    for (int k = 1; k < n; ++k) {
        const Vertex& a = vertices[static_cast<std::size_t>(k - 1)];
        const Vertex& b = vertices[static_cast<std::size_t>(k)];
        edge(a, b);
        number(k, a);
        if (k == n - 1) {
            edge(b, vertices.front());
            number(n, b);
        }
    }
}

std::string pointerReadout(const VertexView& view, double x, double y) {
    if (view.scale < 0.0001) return {};
    const double X = x / view.scale + view.minX;
    const double Y = view.maxY - y / view.scale;
    if (!platform::ordinarySize(X) || !platform::ordinarySize(Y)) return {};
    return "(" + platform::formatPattern(X, "0.00") + "," + platform::formatPattern(Y, "0.00") + ")";
}

}  // namespace design
