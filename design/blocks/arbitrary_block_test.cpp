// The arbitrary-shape block without widgets: the clockwise order of the stored vertices, the
// lengths and label point of the store, the vertex picture and its read-out.
#include "design/blocks/arbitrary_block.h"
#include "design/blocks/arbitrary_view.h"

#include "design/model/defaults.h"
#include "design/shell/installation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace design {
namespace {

using Vs = std::vector<Vertex>;

// Twice the signed area of a polygon, y up: negative when it runs clockwise.
double shoelace(const Vs& v) {
    double s = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Vertex& a = v[i];
        const Vertex& b = v[(i + 1) % v.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return s;
}

int boxesSaying(const platform::RecordingNotifier& n, const std::string& text) {
    return static_cast<int>(std::count_if(n.shown.begin(), n.shown.end(),
                                          [&](const platform::MessageBoxRequest& b) { return b.text == text; }));
}

constexpr const char* kTooClose = "in Function funAtn2 データが不正か座標が近すぎます";

TEST(ArbitraryBlockOrientation, StoredListsRunClockwise) {
    struct Case {
        const char* what;
        Vs input, stored;
        int reversedBoxes, tooCloseBoxes;
    };
    const Case cases[] = {
        {"counter-clockwise rectangle", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, {{0, 0}, {0, 5}, {10, 5}, {10, 0}}, 1, 0},
        {"clockwise rectangle", {{0, 0}, {0, 5}, {10, 5}, {10, 0}}, {{0, 0}, {0, 5}, {10, 5}, {10, 0}}, 0, 0},
        // Bottom edge level: the first of the two lowest vertices is the pivot.
        {"level bottom", {{10, 0}, {0, 0}, {0, 5}, {10, 5}}, {{10, 0}, {0, 0}, {0, 5}, {10, 5}}, 0, 0},
        // The vertex after the lowest repeats it: the next distinct one tells the sense.
        {"repeat after the lowest",
         {{0, 0}, {0, 0}, {10, 0}, {10, 5}, {0, 5}},
         {{0, 0}, {0, 5}, {10, 5}, {10, 0}, {0, 0}},
         1,
         0},
        // The vertex before the lowest repeats it in a clockwise list: kept as it is.
        {"repeat before the lowest",
         {{0, 0}, {0, 5}, {10, 5}, {10, 0}, {0, 0}},
         {{0, 0}, {0, 5}, {10, 5}, {10, 0}, {0, 0}},
         0,
         0},
        // One vertex is its own neighbour both ways: two warnings, both angles -100, equal.
        {"one vertex", {{0, 0}}, {{0, 0}}, 1, 2},
        // Two vertices: the same neighbour both ways, equal bearings; the order stays.
        {"two vertices", {{0, 0}, {5, 0}}, {{0, 0}, {5, 0}}, 1, 0},
    };
    for (const Case& c : cases) {
        platform::RecordingNotifier boxes;
        const Vs stored = clockwiseVertices(c.input, boxes);
        EXPECT_EQ(stored, c.stored) << c.what;
        EXPECT_EQ(boxesSaying(boxes, kCounterClockwiseText), c.reversedBoxes) << c.what;
        EXPECT_EQ(boxesSaying(boxes, kTooClose), c.tooCloseBoxes) << c.what;
        EXPECT_EQ(static_cast<int>(boxes.shown.size()), c.reversedBoxes + c.tooCloseBoxes) << c.what;
        if (c.input.size() >= 3) {
            EXPECT_LT(shoelace(stored), 0) << c.what;
        }
    }
}

TEST(ArbitraryBlockOrientation, TheReversedListBoxHasTheProgramsTitleAndExclamation) {
    platform::RecordingNotifier boxes;
    clockwiseVertices({{0, 0}, {10, 0}, {10, 5}, {0, 5}}, boxes);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "入力順が左回りになっています。\n右回りに変換します。");
    EXPECT_EQ(boxes.shown[0].caption, std::string(kAppTitle));
    EXPECT_EQ(boxes.shown[0].icon, platform::Icon::Warning);
    EXPECT_EQ(boxes.shown[0].buttons, platform::Buttons::Ok);
}

struct ArbitraryStore : ::testing::Test {
    void SetUp() override { resetDataToDefaults(ds); }
    DataSet ds;
    platform::RecordingNotifier boxes;
};

TEST_F(ArbitraryStore, LengthsLabelAndUnusedEntries) {
    ds.blocks.BlockCount = 2;
    ArbitraryBlockEntry e = arbitraryBlockOf(ds, 2, true);
    EXPECT_EQ(e.letterIndex, 2) << "a new block takes the letter after those in use (\"C\")";
    EXPECT_EQ(e.vertices, (Vs{{0, 0}}));
    EXPECT_EQ(e.materialClass, -1);
    e.vertices = {{0, 0}, {0, 5}, {10, 5}, {10, 0}};
    e.placementX = 1;
    e.placementY = 5.5;
    e.weightLength = 0;
    e.perMetreLength = -2;
    EXPECT_TRUE(lengthsNeedConfirmation(0, 1)) << "|0 - 1| > 0.0001 with the per-metre length 1";
    EXPECT_FALSE(lengthsNeedConfirmation(2.5, 2.5));
    EXPECT_FALSE(lengthsNeedConfirmation(1, 1));
    apply(e, ds, 2, true, boxes);
    const BlockRecord& b = ds.blocks.slots[2];
    EXPECT_EQ(b.blockType, kBlockArbitrary);
    EXPECT_EQ(ds.blocks.BlockCount, 3);
    EXPECT_EQ(ds.blocks.BlockLetterIndex[2], 2);
    EXPECT_EQ(b.polygon.weightLength, 1.0) << "below 0.0001 becomes 1.0";
    EXPECT_EQ(b.polygon.mEquivalentLength, 1.0);
    EXPECT_EQ(b.polygon.materialClass, -1);
    EXPECT_EQ(b.polygon.vertexCount, 4);
    EXPECT_EQ(b.polygon.vertexX[4], kUnsetCoordinate);
    EXPECT_EQ(b.polygon.vertexY[117], kUnsetCoordinate);
    // The mean of (1, 5.5), (1, 10.5), (11, 10.5), (11, 5.5).
    EXPECT_DOUBLE_EQ(b.polygon.labelX, 6);
    EXPECT_DOUBLE_EQ(b.polygon.labelY, 8);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ArbitraryStore, AMovedLabelStaysAndALabelAtTheMeanFollows) {
    ArbitraryBlockEntry e = arbitraryBlockOf(ds, 0, true);
    e.vertices = {{0, 0}, {0, 4}, {2, 4}, {2, 0}};
    apply(e, ds, 0, true, boxes);
    // Moved by hand: editing the vertices leaves it.
    ds.blocks.slots[0].polygon.labelX = 7;
    e = arbitraryBlockOf(ds, 0, false);
    EXPECT_FALSE(e.labelFollowsVertices);
    e.vertices = {{0, 0}, {0, 8}, {4, 8}, {4, 0}};
    apply(e, ds, 0, false, boxes);
    EXPECT_EQ(ds.blocks.slots[0].polygon.labelX, 7);
    EXPECT_EQ(ds.blocks.BlockCount, 1) << "an edit counts no block";
    // At the mean (2, 4) of the new vertices: it follows the next edit, to (1, 1).
    ds.blocks.slots[0].polygon.labelX = 2;
    ds.blocks.slots[0].polygon.labelY = 4;
    e = arbitraryBlockOf(ds, 0, false);
    EXPECT_TRUE(e.labelFollowsVertices);
    e.vertices = {{0, 0}, {0, 2}, {2, 2}, {2, 0}};
    apply(e, ds, 0, false, boxes);
    EXPECT_DOUBLE_EQ(ds.blocks.slots[0].polygon.labelX, 1);
    EXPECT_DOUBLE_EQ(ds.blocks.slots[0].polygon.labelY, 1);
}

TEST_F(ArbitraryStore, ABlockOfMoreVerticesThanTheGridKeepsTheFirstHundred) {
    BlockRecord& b = ds.blocks.slots[0];
    b.blockType = kBlockArbitrary;
    b.polygon.vertexCount = 118;
    for (int k = 0; k < 118; ++k) {
        b.polygon.vertexX[static_cast<std::size_t>(k)] = k;
        b.polygon.vertexY[static_cast<std::size_t>(k)] = k % 2;
    }
    const ArbitraryBlockEntry e = arbitraryBlockOf(ds, 0, false);
    EXPECT_TRUE(e.truncated);
    ASSERT_EQ(e.vertices.size(), 100u);
    EXPECT_EQ(e.vertices[99], (Vertex{99, 1}));
    apply(e, ds, 0, false, boxes);
    EXPECT_EQ(b.polygon.vertexCount, 100);
    EXPECT_EQ(b.polygon.vertexX[100], kUnsetCoordinate);
}

// A data file may carry vertices that no number box takes: the picture draws at once. At
// 1e308 nothing can be placed to a twip: no grid, no edge, no number, and the read-out shows no
// point. At 1e10 (a view of 6480 m about x = 5e9) the grid is drawn and the edge y = 0 runs
// across the picture, 3240.5 twips from its top, as far as the picture shows it.
TEST_F(ArbitraryStore, VerticesFarBeyondAnyPictureStillDraw) {
    for (const double far : {1e308, 1e10}) {
        SCOPED_TRACE(far);
        BlockRecord& b = ds.blocks.slots[0];
        b.blockType = kBlockArbitrary;
        b.polygon.vertexCount = 3;
        const double xs[3] = {0, far, far}, ys[3] = {0, 0, 1};
        for (std::size_t k = 0; k < 3; ++k) {
            b.polygon.vertexX[k] = xs[k];
            b.polygon.vertexY[k] = ys[k];
        }
        const Vs vertices = arbitraryBlockOf(ds, 0, false).vertices;
        ASSERT_EQ(vertices.size(), 3u);
        const VertexView v = fitVertexView(vertices);
        RecordingCanvas c(kVertexViewTwips, kVertexViewTwips);
        drawVertexView(c, vertices, v);
        bool grid = false, across = false;
        for (const DrawOp& op : c.lines()) {
            grid = grid || op.style == PenStyle::Dotted;
            for (int at : {op.x1, op.y1, op.x2, op.y2}) EXPECT_LE(std::abs(at), 10000000);
            across = across || (op.style == PenStyle::Solid && op.y1 == 3241 && op.y2 == 3241 &&
                                std::min(op.x1, op.x2) < 0 && std::max(op.x1, op.x2) > kVertexViewTwips);
        }
        EXPECT_EQ(grid, far < 1e15);
        EXPECT_EQ(across, far < 1e15);
        if (far > 1e15) {
            EXPECT_TRUE(c.lines().empty());
        }
        EXPECT_TRUE(c.texts().empty()) << "every vertex lies far off the picture";
        EXPECT_EQ(pointerReadout(v, 100, 100).empty(), far > 1e15);
    }
}

TEST(ArbitraryView, FitGridAndVertexPoints) {
    // 10 x 5: scale 0.8 * min(6480 / 10, 6480 / 5) = 518.4; half side 3240 / 518.4 = 6.25 m
    // around the centre (5, 2.5): x -1.25 .. 11.25, y -3.75 .. 8.75.
    const Vs rect = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    const VertexView v = fitVertexView(rect);
    EXPECT_DOUBLE_EQ(v.scale, 518.4);
    EXPECT_DOUBLE_EQ(v.minX, -1.25);
    EXPECT_DOUBLE_EQ(v.maxY, 8.75);
    // (0, 0): 1.25 * 518.4 = 648, 6480 - 3.75 * 518.4 = 4536; (10, 5): 11.25 * 518.4 = 5832,
    // 6480 - 8.75 * 518.4 = 1944.
    EXPECT_EQ(pictureX(v, 0), 648);
    EXPECT_EQ(pictureY(v, 0), 4536);
    EXPECT_EQ(pictureX(v, 10), 5832);
    EXPECT_EQ(pictureY(v, 5), 1944);
    // One point: w = h = 1, scale 0.8 * 6480 = 5184.
    EXPECT_DOUBLE_EQ(fitVertexView({{3, 4}, {3, 4}, {3, 4}}).scale, 5184);
    EXPECT_DOUBLE_EQ(fitVertexView({}).scale, 5184);
    // Larger than 5184 m: the scale stops at 1.
    EXPECT_DOUBLE_EQ(fitVertexView({{0, 0}, {6000, 0}}).scale, 1);
    const std::pair<double, double> steps[] = {{518.4, 1}, {450.01, 1}, {450, 2}, {75.01, 2}, {75, 5}, {1, 5}};
    for (auto [scale, step] : steps) EXPECT_EQ(gridStep(scale), step) << scale;
}

TEST(ArbitraryView, DrawsTheGridThePolygonAndItsNumbers) {
    const Vs rect = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    const VertexView v = fitVertexView(rect);
    RecordingCanvas c(kVertexViewTwips, kVertexViewTwips);
    drawVertexView(c, rect, v);
    std::vector<DrawOp> grid, edges;
    for (const DrawOp& op : c.lines()) (op.style == PenStyle::Dotted ? grid : edges).push_back(op);
    // Grid every metre: x = -2 .. 11 (14 lines), y = -4 .. 8 (13 lines), dark slate grey.
    EXPECT_EQ(grid.size(), 27u);
    for (const DrawOp& op : grid) EXPECT_EQ(op.colour, (Rgb{47, 79, 79}));
    const bool xZero = std::any_of(grid.begin(), grid.end(), [](const DrawOp& op) {
        return op.x1 == 648 && op.x2 == 648 && op.y1 == 0 && op.y2 == kVertexViewTwips;
    });
    EXPECT_TRUE(xZero) << "the line x = 0 at 648 twips, top to bottom";
    // The four white edges, the last one closing the polygon.
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_EQ(std::tuple(edges[0].x1, edges[0].y1, edges[0].x2, edges[0].y2), std::tuple(648, 4536, 5832, 4536));
    EXPECT_EQ(std::tuple(edges[3].x1, edges[3].y1, edges[3].x2, edges[3].y2), std::tuple(648, 1944, 648, 4536));
    for (const DrawOp& op : edges) EXPECT_EQ(op.colour, (Rgb{255, 255, 255}));
    // Numbers 1 .. 4, green, 70 left of and 75 above their vertex.
    const auto texts = c.texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(std::tuple(texts[0].text, texts[0].x1, texts[0].y1), std::tuple(std::string("1"), 578, 4461));
    EXPECT_EQ(std::tuple(texts[3].text, texts[3].x1, texts[3].y1), std::tuple(std::string("4"), 578, 1869));
    for (const DrawOp& op : texts) EXPECT_EQ(op.colour, (Rgb{0, 255, 0}));
    // For the checks of drawn text: the dotted lines are the picture's grid and the numbers
    // marks of their vertices, which stand on the grid and on their own edges.
    for (const DrawOp& op : grid) EXPECT_EQ(op.role, DrawRole::Grid);
    for (const DrawOp& op : edges) EXPECT_EQ(op.role, DrawRole::Plain);
    for (const DrawOp& op : texts) EXPECT_EQ(op.role, DrawRole::PointLabel);

    RecordingCanvas single(kVertexViewTwips, kVertexViewTwips);
    drawVertexView(single, {{1, 1}}, fitVertexView({{1, 1}}));
    EXPECT_TRUE(single.texts().empty()) << "one vertex: the grid alone";
}

TEST(ArbitraryView, PointerReadout) {
    const VertexView v = fitVertexView({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    EXPECT_EQ(pointerReadout(v, 648, 4536), "(0.00,0.00)");
    // 100 twips right and 50 up of (10, 5): 10 + 100 / 518.4 = 10.193, 5 + 50 / 518.4 = 5.096.
    EXPECT_EQ(pointerReadout(v, 5932, 1894), "(10.19,5.10)");
    EXPECT_EQ(pointerReadout(VertexView{}, 10, 10), "") << "before the first drawing";
}

}  // namespace
}  // namespace design
