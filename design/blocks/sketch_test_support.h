// Helpers of the tests of the caisson editors' figure: the recorded figure split into the
// yellow marks and the rest, pixel counts of a rendered picture, the artefact folder.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "design/drawing/canvas.h"

namespace design::test {

inline constexpr Rgb kMarkYellow{255, 255, 0};

using DrawnOp = std::tuple<int, int, int, int, int, int, int, int, int, std::string>;

// What was drawn, in order, either the yellow lines only or everything else.
inline std::vector<DrawnOp> drawn(const RecordingCanvas& c, bool yellow) {
    std::vector<DrawnOp> out;
    for (const DrawOp& o : c.ops)
        if ((o.colour == kMarkYellow) == yellow)
            out.emplace_back(o.kind, o.x1, o.y1, o.x2, o.y2, o.colour.r, o.colour.g, o.colour.b,
                             static_cast<int>(o.style), o.text);
    return out;
}

// The yellow lines as (x1, y1, x2, y2), their ends in the order drawn.
inline std::multiset<std::tuple<int, int, int, int>> yellowLines(const RecordingCanvas& c) {
    std::multiset<std::tuple<int, int, int, int>> out;
    for (const DrawOp& o : c.lines())
        if (o.colour == kMarkYellow) out.emplace(o.x1, o.y1, o.x2, o.y2);
    return out;
}

// Pixels of `colour` in the rectangle (pixels) of an image.
inline int pixelsOf(const QImage& image, const QRect& r, const QColor& colour) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.valid(x, y) && image.pixelColor(x, y) == colour) ++n;
    return n;
}

// Where the tests keep the pictures they render: beside the program folder in the build.
inline std::filesystem::path artefactFolder() {
    const std::filesystem::path dir = std::filesystem::path(KZ_PROGRAM_DIR).parent_path() / "test-artefacts";
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace design::test
