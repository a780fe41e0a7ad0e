// The block-shape library of the browser (see the header).
#include "design/blocks/shape_library.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

#include "design/drawing/canvas.h"
#include "design/model/fixedtext.h"
#include "design/model/shapes.h"
#include "platform/numtext.h"

namespace design {

namespace fs = std::filesystem;

// With nothing longer than its width, a row is 20 + 16 + 5 x 7 + 9 bytes of text and 7 blanks, 87
// in all, so it lines up under kShapeListHeading in a fixed-pitch font.
std::string shapeRowText(const BlockShape& s) {
    auto number = [](double v, int16_t width) { return formatNumberFixed(v, width, 3, 0, 0); };
    return padTextToBytes(s.name, 20, 1) + " " + padTextToBytes(s.kind, 16, 1) + " " + number(s.width, 7) + " " +
           number(s.height, 7) + " " + number(s.depth, 7) + " " + number(s.volume, 9) + " " + number(s.centroidX, 7) +
           " " + number(s.centroidY, 7);
}

std::optional<std::vector<ListedShape>> listShapeFolder(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // Nullopt stands for a folder that cannot be opened; one without shapes gives an empty list.
    if (ec) return std::nullopt;
    std::vector<fs::path> files;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return std::nullopt;
        const fs::path& p = it->path();
        const std::string name = p.filename().string();
        std::string extension = p.extension().string();
        // tolower is defined only for values an unsigned char holds (and EOF), so the bytes of a
        // non-ASCII extension must not reach it as negative chars.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension != ".csv" || name.front() == '.' || !it->is_regular_file(ec)) continue;
        files.push_back(p);
    }
    std::sort(files.begin(), files.end());
    std::vector<ListedShape> out;
    for (const fs::path& p : files) {
        ListedShape l;
        if (!readBlockShapeFromPath(l.shape, p)) continue;
        l.stem = p.stem().string();
        l.row = shapeRowText(l.shape);
        out.push_back(std::move(l));
    }
    return out;
}

std::optional<PreviewPlace> previewPlace(double width, double height, int pictureWidth, int pictureHeight) {
    // Written as a negated test so that a NaN size is refused too.
    if (!(width + 1 > 0) || !(height + 1 > 0)) return std::nullopt;
    PreviewPlace p;
    // A 2 x 1 shape in 4095 x 2115 twips: min(4095 / 3, 2115 / 2) = 1057.5 twips per metre, left =
    // 1 - 1.936 = -0.936 and top = 0.5 + 1 = 1.5, which puts the middle of the shape in the middle
    // of the picture.
    p.scale = std::min(pictureWidth / (width + 1), pictureHeight / (height + 1));
    p.left = width / 2 - pictureWidth / (2 * p.scale);
    p.top = height / 2 + pictureHeight / (2 * p.scale);
    return p;
}

void drawShapePreview(Canvas& canvas, const BlockShape& s) {
    const auto place = previewPlace(s.width, s.height, canvas.innerWidth(), canvas.innerHeight());
    if (!place) return;
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setForeColourIndex(15);
    auto twips = [](double v, int& out) {
        const double t = std::floor(v);
        // The range is tested on the double before the cast, as converting a value that int cannot
        // hold is undefined; a NaN fails the test as well.
        if (!(t >= platform::kInt16Lowest && t <= platform::kInt16Highest)) return false;
        out = static_cast<int>(t);
        return true;
    };
    const int edges = std::clamp<int>(s.segmentCount, 0, kShapeSegmentMax);
    for (int k = 1; k <= edges; ++k) {
        const int a = s.segmentStart[static_cast<std::size_t>(k)], b = s.segmentEnd[static_cast<std::size_t>(k)];
        if (a < 1 || a > kShapePointMax || b < 1 || b > kShapePointMax) continue;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
        // Heights are taken downwards from the top edge: in the example of previewPlace, y = 0
        // lands at 1.5 x 1057.5 = 1586.25, floored to 1586.
        if (!twips((s.pointX[ia] - place->left) * place->scale, x1) ||
            !twips((place->top - s.pointY[ia]) * place->scale, y1) ||
            !twips((s.pointX[ib] - place->left) * place->scale, x2) ||
            !twips((place->top - s.pointY[ib]) * place->scale, y2))
            continue;
        canvas.setPenStyle(s.segmentKind[static_cast<std::size_t>(k)] != 0 ? PenStyle::Dotted : PenStyle::Solid);
        canvas.line(x1, y1, x2, y2);
    }
    canvas.setPenStyle(PenStyle::Solid);
}

}  // namespace design
