// The block-shape library as the browser of the layer-volume block editor shows it, without
// widgets: the shape files of a folder with their list rows, and the preview of a shape.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "design/model/dataset.h"

namespace design {

class Canvas;

// The column heading of the list (87 bytes).
inline constexpr const char* kShapeListHeading =
    " 名  称               種 別                Ｂ      Ｈ      Ｌ        Ｖ      Gx      Gy";

// One listed shape: its file name without ".csv", the shape and its row.
struct ListedShape {
    std::string stem;
    BlockShape shape;
    std::string row;
};

// The row of a shape: name (20 bytes) and kind (16) padded on the right, B, H, L (7), V (9),
// Gx, Gy (7) with three decimals on the left, one blank between; never cut.
std::string shapeRowText(const BlockShape& shape);

// The plain files "*.csv" (any letter case, hidden ones left out) of the folder that read as
// shape files, sorted by file name. Nullopt when the folder cannot be read.
std::optional<std::vector<ListedShape>> listShapeFolder(const std::filesystem::path& folder);

// The scale and place of the preview of a B x H shape in a picture of W x V twips: twips per
// metre (the box with 0.5 m free each side in the tighter direction), the x at the left
// edge and the y at the top edge (metres). Nullopt when B + 1 or H + 1 is not positive.
struct PreviewPlace {
    double scale = 0, left = 0, top = 0;
};
std::optional<PreviewPlace> previewPlace(double width, double height, int pictureWidth, int pictureHeight);

// The shape's lines, left-facing, in white (dotted where the shape says); lines that name a
// vertex outside 1..100 or fall outside the 16-bit range of twips are left out.
void drawShapePreview(Canvas& canvas, const BlockShape& shape);

}  // namespace design
