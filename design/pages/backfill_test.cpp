// The back-fill sub-page's rows by method, its hints and its sketches.
#include "design/pages/backfill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/model/defaults.h"

namespace design {
namespace {

// Each case lists the row of fields 0 to 9, where 0 means hidden. Under method 2, fields 7 and 8
// are hidden, so field 9 closes up to row 8 below field 6 in row 7. The methods outside 2 to 5
// give an all-zero layout.
TEST(BackFill, RowsByMethod) {
    struct Case {
        int method;
        std::array<int, kBackFillFields> rows;
        bool list;
        int sketch;
    };
    const std::vector<Case> cases = {
        {2, {1, 2, 3, 4, 5, 6, 7, 0, 0, 8}, false, 1},
        {3, {1, 2, 3, 4, 5, 6, 0, 7, 8, 0}, false, 2},
        {4, {1, 2, 3, 4, 5, 6, 0, 0, 0, 0}, false, 3},
        {5, {1, 2, 3, 4, 5, 0, 0, 0, 0, 0}, true, 4},
        {1, {}, false, 0},
        {0, {}, false, 0},
        {6, {}, false, 0},
        {-1, {}, false, 0},
    };
    for (const Case& c : cases) {
        const BackFillLayout l = backFillLayout(c.method, 0);
        EXPECT_EQ(l.row, c.rows) << c.method;
        EXPECT_EQ(l.rubbleList, c.list) << c.method;
        EXPECT_EQ(l.sketch, c.sketch) << c.method;
        // A note and a sketch come together: a method that shows no sketch must not leave a note
        // either.
        EXPECT_EQ(l.note.empty(), c.sketch == 0) << c.method;
    }
    EXPECT_EQ(backFillRowTop(1), 720);
    // Row 8 lies seven steps below the first: 720 + 7 * 300 = 2820.
    EXPECT_EQ(backFillRowTop(8), 2820);
}

TEST(BackFill, CaptionsNotesAndTheEditableUnitWeight) {
    EXPECT_EQ(backFillLayout(2, 0).caption[0], "天端高さ(標高)  (m)");
    EXPECT_EQ(backFillLayout(4, 0).caption[0], "b：方塊幅       (m)");
    EXPECT_EQ(backFillLayout(4, 0).caption[2], "個  数");
    EXPECT_EQ(backFillLayout(3, 0).caption[5], "摩擦係数 μ2 (0.8など)");
    EXPECT_EQ(backFillLayout(5, 0).caption[5], "割石 or 方塊");
    EXPECT_EQ(backFillLayout(2, 0).caption[9], "k'：見かけの震度(地震時)");
    EXPECT_EQ(backFillLayout(3, 0).note,
              "裏込めが水上／水中に分割される場合、\n［設計条件－裏込め抵抗］の設定を確認して下さい。");
    EXPECT_EQ(backFillLayout(5, 0).note, "割石or方塊が水上にあっても全て水中として計算します。");
    // Field 3 (γ): editable under method 2, under method 3 only with the water split.
    EXPECT_TRUE(backFillLayout(2, 0).field3Editable);
    EXPECT_FALSE(backFillLayout(3, 0).field3Editable);
    EXPECT_TRUE(backFillLayout(3, 1).field3Editable);
    EXPECT_FALSE(backFillLayout(4, 1).field3Editable);
    EXPECT_FALSE(backFillLayout(5, 1).field3Editable);
}

TEST(BackFill, HintsFollowTheMethodShown) {
    EXPECT_EQ(backFillHint(4, 0), "方塊の幅を入力して下さい。");
    EXPECT_EQ(backFillHint(2, 0), "裏込め天端位置の標高を入力して下さい。");
    // Method 1 hides this field, yet the hint for it is still given: hints do not depend on the
    // layout.
    EXPECT_EQ(backFillHint(1, 2), "裏込め天端幅を入力して下さい。");
    EXPECT_EQ(backFillHint(4, 5), "方塊と割石基礎の摩擦係数を入力して下さい。");
    EXPECT_EQ(backFillHint(3, 5), "");
    // The two mound fields share one hint, here asked for under two different methods.
    EXPECT_EQ(backFillHint(5, 7), backFillHint(3, 8));
    EXPECT_EQ(backFillHint(4, 9), "");
    EXPECT_EQ(backFillHint(2, 9), "水中における見かけの震度を入力して下さい。考慮しない場合は 0.0 を入力して下さい。");
}

TEST(BackFill, FieldsAndTheirValues) {
    CheckPointRecord r = clearedCheckPointRecord();
    // Ten different values, 10 to 19, are written through the returned references, so that two
    // fields mapped to the same or a swapped member would show up below.
    for (int k = 0; k < kBackFillFields; ++k) backFillValue(r, k) = 10 + k;
    EXPECT_EQ(r.provisionalBackfillValues, (std::array<double, 7>{10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(r.moundWidthAtPosition, 17);
    EXPECT_EQ(r.moundThickness, 18);
    EXPECT_EQ(r.apparentSeismicCoefficient, 19);
}

TEST(BackFill, SketchesNameTheirSymbols) {
    // Draws one sketch on a recording canvas and returns its texts in byte order, so the order of
    // drawing does not matter. In that order capitals come before small letters and the Greek
    // letters come last. It also checks that the ends of each line stay within the picture's
    // width.
    auto texts = [](int sketch) {
        RecordingCanvas c(kBackFillSketchWidth, kBackFillSketchHeight);
        drawBackFillSketch(c, sketch);
        std::vector<std::string> t;
        for (const DrawOp& op : c.texts()) t.push_back(op.text);
        std::sort(t.begin(), t.end());
        for (const DrawOp& l : c.lines())
            for (int v : {l.x1, l.x2}) EXPECT_TRUE(v >= 0 && v <= kBackFillSketchWidth) << sketch;
        return t;
    };
    EXPECT_EQ(texts(1), (std::vector<std::string>{"Pp'", "d1", "d2", "h1", "h1/3", "θ"}));
    EXPECT_EQ(texts(2), (std::vector<std::string>{"Ws", "d2", "d3", "h2", "θ"}));
    EXPECT_EQ(texts(3), (std::vector<std::string>{"Ws", "b", "h", "μ2"}));
    EXPECT_EQ(texts(4), (std::vector<std::string>{"H", "Ws", "d1", "d2", "h'", "h1"}));
    // Sketch 0 stands for none and must put no text on the canvas.
    EXPECT_TRUE(texts(0).empty());
}

}  // namespace
}  // namespace design
