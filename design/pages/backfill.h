// The provisional back-fill sub-page of the check-point page, without widgets: the value
// behind each of its ten fields, the rows, captions, note and sketch of each method, the
// field hints, and the four sketches drawn on a canvas.
//
// Methods: 1 none ("なし"), 2 "漁港基準", 3 "H19港湾基準ａ", 4 "H19港湾基準ｂ", 5 "H19港湾基準ｃ".
// Fields 0-8 are the method's values (slots 7 and 8 the mound's width and thickness of
// method 3), field 9 the apparent seismic coefficient k'.
#pragma once
#include "design/drawing/canvas.h"
#include "design/model/dataset.h"

#include <array>
#include <string>
#include <string_view>

namespace design {

inline constexpr int kBackFillFields = 10;
inline constexpr int kBackFillRubbleRow = 6;  // the rubble-or-blocks list's row

// The value that field k (0-9) edits.
double& backFillValue(CheckPointRecord& r, int field);
double backFillValue(const CheckPointRecord& r, int field);

// What a method shows. Rows count from 1 (at 720 twips) in steps of 300 twips; 0 hides.
struct BackFillLayout {
    std::array<int, kBackFillFields> row{};
    std::array<std::string_view, kBackFillFields> caption{};
    bool field3Editable = false;
    bool rubbleList = false;  // cbo_KT2(1) in row 6 under the caption of field 5
    int sketch = 0;           // 1-4, 0 none
    std::string_view note;    // two lines joined by "\n"; empty none
};
// Method 1 and any value outside 2-5 show nothing. `waterSplit` is the design-conditions
// switch of a back-fill split by the water level under formula a.
BackFillLayout backFillLayout(int method, int16_t waterSplit);
inline constexpr int backFillRowTop(int row) { return 720 + (row - 1) * 300; }

// The hint of field k under the method shown in the list; empty for none.
std::string_view backFillHint(int method, int field);

// The sketch pictures: 265 x 173 pixels.
inline constexpr int kBackFillSketchWidth = 265 * 15, kBackFillSketchHeight = 173 * 15;
// Draws sketch 1-4 (methods 2-5) on a canvas of that size (white ground assumed).
void drawBackFillSketch(Canvas& canvas, int sketch);

}  // namespace design
