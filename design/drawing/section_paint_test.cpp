/*
 * Tests the section drawers on a recording canvas, which keeps each line, dot, circle and text as
 * an operation with its position, colour and pen. Small data sets built by the helpers give
 * positions that can be worked out by hand, while the example and fixture files exercise the kinds
 * of block through the whole paint. The figure tests look at the segments before any transform.
 * Further tests cover label stacking, the canvas state left behind, the order of painting and the
 * data set staying unchanged but for the crest height.
 */
#include "design/drawing/section_paint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "design/drawing/block_figures.h"
#include "design/drawing/drawing_test_support.h"
#include "design/model/block_outline.h"

namespace design {
namespace {

using testing::examplePath;
using testing::fixturePath;
using testing::loadDataSet;

const Rgb kWhiteRgb{255, 255, 255}, kYellowRgb{255, 255, 0}, kGreyRgb{128, 128, 128},
    kLightRedRgb{255, 0, 0}, kLightCyanRgb{0, 255, 255}, kLightGreenRgb{0, 255, 0},
    kLightMagentaRgb{255, 0, 255};

// The comparison keeps the direction: the same line with its ends swapped is not equal.
struct Seg {
    int x1, y1, x2, y2;
    friend bool operator==(const Seg&, const Seg&) = default;
};

// Keeps just the coordinates, so colour and style need their own checks on the operations.
std::vector<Seg> segs(const std::vector<DrawOp>& ops)
{
    std::vector<Seg> out;
    for (const DrawOp& o : ops) out.push_back({o.x1, o.y1, o.x2, o.y2});
    return out;
}

std::unique_ptr<DataSet> emptyDataSet()
{
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    return ds;
}

// x and y are the lower left corner in metres: (2, 1, 4, 2) covers x 2 to 6 and y 1 to 3, with its
// label point at the centre (4, 2).
void setRectangle(DataSet& ds, int slot, double x, double y, double w, double h)
{
    design::testing::addRectangleBlock(ds, slot, x, y, w, h);
}

// Picture x grows from offX and picture y falls from offY: with scale 100, origin (0, 0) and
// offsets 10 and 500, the point (1, 2) lands on (110, 300).
DrawTransform transform(double scale, double ox, double oy, int offX, int offY)
{
    DrawTransform t;
    t.scale = scale;
    t.originX = ox;
    t.originY = oy;
    t.offX = offX;
    t.offY = offY;
    return t;
}

// A view of 100 twips per metre whose top-left corner is (0, yMax).
SectionViewState plainView(double yMax, double blockXMin = 20)
{
    SectionViewState v;
    v.scale = 100;
    v.xMin = 0;
    v.yMax = yMax;
    // Sixty metres each way at 100 twips fill the 6000 x 6000 canvases of the tests.
    v.yMin = yMax - 60;
    v.xMax = 60;
    v.blockXMin = blockXMin;
    return v;
}

TEST(BlockDrawers, RectangleOfTheWorkedExample)
{
    auto ds = emptyDataSet();
    BlockRecord& b = ds->blocks.slots[0];
    b.blockType = kBlockRectangle;
    // A rectangle keeps its corners in places 10 to 13 of the vertex arrays, counter-clockwise
    // from the lower left.
    const double xs[] = {0, 4, 4, 0}, ys[] = {0, 0, 3, 3};
    for (int k = 0; k < 4; ++k) {
        b.polygon.vertexX[static_cast<std::size_t>(10 + k)] = xs[k];
        b.polygon.vertexY[static_cast<std::size_t>(10 + k)] = ys[k];
    }
    struct Case { ColourMode mode; Rgb colour; };
    // Mode 3 has no colour of its own, so the light cyan set beforehand must come through.
    for (const Case& cs : {Case{0, kWhiteRgb}, Case{1, kYellowRgb}, Case{2, kGreyRgb}, Case{3, kLightCyanRgb}}) {
        RecordingCanvas c(1000, 1000);
        c.setForeColour(kLightCyanRgb);  // what the picture had
        c.setPenStyle(PenStyle::Dotted);  // as the grid leaves it
        drawBlockByType(*ds, 0, cs.mode, transform(100, 0, 0, 0, 500), c);
        // The height of 3 m maps to 500 - 300 = 200. The fourth line has to lead back to the first
        // corner to close the outline.
        const std::vector<Seg> expected = {{0, 500, 400, 500}, {400, 500, 400, 200}, {400, 200, 0, 200}, {0, 200, 0, 500}};
        EXPECT_EQ(segs(c.lines()), expected) << cs.mode;
        for (const DrawOp& o : c.lines()) {
            EXPECT_EQ(o.colour, cs.colour) << cs.mode;
            EXPECT_EQ(o.style, PenStyle::Solid);
            EXPECT_EQ(o.penWidth, 1);
        }
        ASSERT_EQ(c.dots().size(), 4u);
        for (const DrawOp& o : c.dots()) {
            EXPECT_EQ(o.colour, kLightRedRgb);
            EXPECT_EQ(o.penWidth, 2);
        }
        // The drawer has to hand back a thin solid pen although it received a dotted one and
        // widened it for the dots.
        EXPECT_EQ(c.penWidth(), 1);
        EXPECT_EQ(c.penStyle(), PenStyle::Solid);
    }
}

TEST(BlockDrawers, ArbitraryShapeAddsThePlacementPoint)
{
    auto ds = emptyDataSet();
    BlockRecord& b = ds->blocks.slots[3];
    b.blockType = kBlockArbitrary;
    // The vertices are relative to the placement point: vertex (0, 0) becomes (1, 2) and is drawn
    // at (110, 300).
    b.polygon.placementX = 1;
    b.polygon.placementY = 2;
    b.polygon.vertexCount = 3;
    b.polygon.vertexX[0] = 0, b.polygon.vertexY[0] = 0;
    b.polygon.vertexX[1] = 2, b.polygon.vertexY[1] = 0;
    b.polygon.vertexX[2] = 1, b.polygon.vertexY[2] = 1;
    RecordingCanvas c(1000, 1000);
    drawBlockByType(*ds, 3, 0, transform(100, 0, 0, 10, 500), c);
    const std::vector<Seg> expected = {{110, 300, 310, 300}, {310, 300, 210, 200}, {210, 200, 110, 300}};
    EXPECT_EQ(segs(c.lines()), expected);
    // One dot for each vertex; the placement point itself gets none.
    EXPECT_EQ(c.dots().size(), 3u);
}

TEST(BlockDrawers, LayerVolumeBlockRoundsDownAndKeepsDottedSegments)
{
    auto ds = loadDataSet(fixturePath("layered_blocks"));
    // Block A facing left at (0, 0); a point 0.005 m left of the origin maps to -1, not 0.
    RecordingCanvas c(1000, 1000);
    // The origin shift turns x 0 into -0.5 twips, a value on which rounding down and truncation
    // disagree.
    drawBlockByType(*ds, 0, 0, transform(100, 0.005, 0, 0, 500), c);
    // Shape SHAPEV2: points (0,0) (0,3) (1.5,3) (2,0); lines 1-2, 2-3, 3-4 dotted, 4-1.
    const std::vector<Seg> expected = {{-1, 500, -1, 200}, {-1, 200, 149, 200}, {149, 200, 199, 500}, {199, 500, -1, 500}};
    EXPECT_EQ(segs(c.lines()), expected);
    const std::vector<DrawOp> lines = c.lines();
    // Stops the test before the lines are indexed if the count is wrong.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].style, PenStyle::Solid);
    EXPECT_EQ(lines[2].style, PenStyle::Dotted);
    EXPECT_EQ(lines[3].style, PenStyle::Solid);
    EXPECT_EQ(c.penStyle(), PenStyle::Solid);

    // Block B facing right at (3, 0): reflected about x = 3 + 2 / 2.
    RecordingCanvas m(1000, 1000);
    // Mirroring takes shape x to placement + width - x: the shape's 1.5 becomes 3 + 2 - 1.5 = 3.5,
    // drawn at 350.
    drawBlockByType(*ds, 1, 0, transform(100, 0, 0, 0, 500), m);
    const std::vector<Seg> mirrored = {{500, 500, 500, 200}, {500, 200, 350, 200}, {350, 200, 300, 500}, {300, 500, 500, 500}};
    EXPECT_EQ(segs(m.lines()), mirrored);
    // Dots at shape vertices 0 to 3: vertex 0 on placement x + width when mirrored.
    ASSERT_EQ(m.dots().size(), 4u);
    EXPECT_EQ(m.dots()[0].x1, 500);
    EXPECT_EQ(m.dots()[0].y1, 500);
}

// The outline vertices of a block read from the data set, kind by kind.
struct OutlineVertices {
    std::vector<std::pair<double, double>> outer;   // drawn as line ends
    std::vector<std::pair<double, double>> dotted;  // each with a vertex dot
    bool roundDown = false;
};

// Works out the expected vertices straight from the block record, without the segment generator,
// so that an error in the generator cannot hide in the expectation as well.
OutlineVertices verticesOf(const DataSet& ds, int slot)
{
    OutlineVertices o;
    const BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    auto both = [&](double x, double y) {
        o.outer.push_back({x, y});
        o.dotted.push_back({x, y});
    };
    switch (b.blockType) {
    case kBlockArbitrary:
        for (int i = 0; i < b.polygon.vertexCount; ++i)
            both(b.polygon.vertexX[static_cast<std::size_t>(i)] + b.polygon.placementX,
                 b.polygon.vertexY[static_cast<std::size_t>(i)] + b.polygon.placementY);
        break;
    case kBlockRectangle:
        for (int i = 10; i < 14; ++i) both(b.polygon.vertexX[static_cast<std::size_t>(i)], b.polygon.vertexY[static_cast<std::size_t>(i)]);
        break;
    case kBlockCaisson:
    case kBlockCellular:
    {
        // The outer outline, then 14 points a room (caisson) or 4 a cell (cellular block);
        // the haunch lines that a cellular outline carries after its cells are not drawn.
        const int perRoom = b.blockType == kBlockCaisson ? 14 : 4;
        const int used = b.caisson.outerOutlineCount + perRoom * b.caisson.roomCountTransverse;
        EXPECT_LE(used, b.caisson.outlineCount);
        // Points of rooms or cells are expected as dots but not as line ends, because the figure
        // may leave out the segments at some of them, as with lowered partitions.
        for (int i = 0; i < used; ++i) {
            const std::pair<double, double> p{b.caisson.outlineX[static_cast<std::size_t>(i)], b.caisson.outlineY[static_cast<std::size_t>(i)]};
            if (i < b.caisson.outerOutlineCount) o.outer.push_back(p);
            o.dotted.push_back(p);
        }
        break;
    }
    case kBlockSlopingTopCaisson:
        for (int i = 0; i < b.slopingTop.outlineCount; ++i) {
            const std::pair<double, double> p{b.slopingTop.outlineX[static_cast<std::size_t>(i)], b.slopingTop.outlineY[static_cast<std::size_t>(i)]};
            o.outer.push_back(p);  // the room lines are open lines through every point
            o.dotted.push_back(p);
        }
        break;
    case kBlockUpright:
        for (int i = 0; i < 4; ++i) both(b.upright.outlineX[static_cast<std::size_t>(i)], b.upright.outlineY[static_cast<std::size_t>(i)]);
        break;
    case kBlockLayered: {
        // The shape's points are read from index 1. They go into the line ends alone, so this kind
        // has no dots checked here.
        const BlockShape& s = ds.shapes.entries[static_cast<std::size_t>(b.layered.shapeIndex)];
        for (int i = 1; i <= s.pointCount; ++i) {
            const double sx = s.pointX[static_cast<std::size_t>(i)];
            const double x = b.layered.facingRight ? b.layered.placementX + s.width - sx : b.layered.placementX + sx;
            o.outer.push_back({x, b.layered.placementY + s.pointY[static_cast<std::size_t>(i)]});
        }
        // Has to match the rounding of the figure, or points at negative offsets would be looked
        // for one twip away.
        o.roundDown = true;
        break;
    }
    default:
        break;
    }
    return o;
}

class EveryBlockKind : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryBlockKind, EveryOutlineVertexIsDrawnAtItsPicturePosition)
{
    const std::string name = GetParam();
    // The prefix "example:" is 8 characters long; names without it are looked up as fixtures.
    auto ds = name.rfind("example:", 0) == 0 ? loadDataSet(examplePath(name.substr(8))) : loadDataSet(fixturePath(name));
    SectionViewState v;
    fitSectionView(*ds, v);
    RecordingCanvas c(v.pictureWidth, v.pictureHeight);
    // Default modes keep selection and check point overlays out of the recording, so the blocks
    // appear in their normal white.
    paintSection(*ds, v, SectionPaintModes{}, c);
    int blocks = 0;
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot) {
        if (ds->blocks.slots[static_cast<std::size_t>(slot)].blockType < 0) continue;
        ++blocks;
        const OutlineVertices o = verticesOf(*ds, slot);
        // A kind that the helper does not know gives no vertices; this makes it fail instead of
        // passing with nothing compared.
        ASSERT_FALSE(o.outer.empty()) << name << " slot " << slot;
        // The height is rounded first and then taken from the bottom of the picture, since y grows
        // upwards in metres and downwards in twips. The other order could shift the result by one.
        auto map = [&](double x, double y) {
            const double dx = (x - v.xMin) * v.scale, dy = (y - v.yMin) * v.scale;
            const int px = static_cast<int>(o.roundDown ? std::floor(dx) : std::trunc(dx));
            const int py = v.pictureHeight - static_cast<int>(o.roundDown ? std::floor(dy) : std::trunc(dy));
            return std::pair<int, int>{px, py};
        };
        for (const auto& [x, y] : o.outer) {
            const auto [px, py] = map(x, y);
            // The vertex may be either end of a line. The colour test keeps grid lines, leaders
            // and placement crosses from counting as a match.
            const bool drawn = std::any_of(c.ops.begin(), c.ops.end(), [&](const DrawOp& op) {
                return op.kind == DrawOp::Line && op.colour == kWhiteRgb &&
                       ((op.x1 == px && op.y1 == py) || (op.x2 == px && op.y2 == py));
            });
            EXPECT_TRUE(drawn) << name << " slot " << slot << " vertex (" << x << ", " << y << ") at " << px << ", " << py;
        }
        for (const auto& [x, y] : o.dotted) {
            const auto [px, py] = map(x, y);
            // Looks for a dot at exactly the mapped point; the neighbouring twip does not count.
            const bool dotted = std::any_of(c.ops.begin(), c.ops.end(), [&](const DrawOp& op) {
                return op.kind == DrawOp::Dot && op.colour == kLightRedRgb && op.x1 == px && op.y1 == py;
            });
            EXPECT_TRUE(dotted) << name << " slot " << slot << " dot (" << x << ", " << y << ")";
        }
    }
    // Without this a file with no blocks would pass untested.
    EXPECT_GT(blocks, 0);
}

INSTANTIATE_TEST_SUITE_P(ExamplesAndFixtures, EveryBlockKind,
                         ::testing::Values("example:caisson_breakwater", "example:block_wall", "arbitrary_block",
                                           "layered_blocks", "sloping_top_caisson"));

// Guards the parameter list above: if a changed file lost a block kind, that kind would drop out
// of the vertex test unnoticed.
TEST(EveryBlockKind, TheExamplesAndFixturesHoldEveryKind)
{
    std::set<int> kinds;
    for (const auto& path : {examplePath("caisson_breakwater"), examplePath("block_wall"), fixturePath("arbitrary_block"),
                             fixturePath("layered_blocks"), fixturePath("sloping_top_caisson")}) {
        auto ds = loadDataSet(path);
        // Empty slots add their negative type to the set, which does no harm because just the
        // listed kinds are looked up.
        for (int s = 0; s < kBlockSlotsUsed; ++s) kinds.insert(ds->blocks.slots[static_cast<std::size_t>(s)].blockType);
    }
    for (int kind : {0, 1, 2, 3, 4, 8, 9}) EXPECT_TRUE(kinds.count(kind)) << kind;
}

TEST(BlockOnSection, PlacementCrossAndLetter)
{
    auto ds = emptyDataSet();
    setRectangle(*ds, 0, 2, 1, 4, 2);  // label (4, 2)
    ds->blocks.BlockLetterIndex[0] = 2;
    const SectionViewState v = plainView(10, 0);
    RecordingCanvas c(6000, 6000);
    drawBlockOnSection(*ds, v, 0, 0, c);
    ASSERT_GE(c.ops.size(), 3u);
    // The placement point (2, 1) lies at (200, 900) in a view whose top is at 10 m; the cross
    // reaches 15 twips each way. The test depends on the cross being recorded first and the letter
    // third.
    EXPECT_EQ((Seg{c.ops[0].x1, c.ops[0].y1, c.ops[0].x2, c.ops[0].y2}), (Seg{185, 900, 215, 900}));
    EXPECT_EQ((Seg{c.ops[1].x1, c.ops[1].y1, c.ops[1].x2, c.ops[1].y2}), (Seg{200, 885, 200, 915}));
    EXPECT_EQ(c.ops[0].colour, kLightRedRgb);
    const DrawOp& letter = c.ops[2];
    EXPECT_EQ(letter.kind, DrawOp::Text);
    EXPECT_EQ(letter.text, "C");
    EXPECT_EQ(letter.x1, 400 - 70);
    EXPECT_EQ(letter.y1, 800 - 75);
    EXPECT_EQ(letter.colour, kLightMagentaRgb);

    // In the highlight mode both the cross and the letter turn yellow, though their normal colours
    // differ.
    RecordingCanvas h(6000, 6000);
    drawBlockOnSection(*ds, v, 0, 1, h);
    EXPECT_EQ(h.ops[0].colour, kYellowRgb);
    EXPECT_EQ(h.ops[2].colour, kYellowRgb);
}

// Searching backwards from position 0 can match just the start of the text, so a prefix found
// further in is ignored.
std::vector<DrawOp> textsStartingWith(const RecordingCanvas& c, const std::string& prefix)
{
    std::vector<DrawOp> out;
    for (const DrawOp& o : c.texts())
        if (o.text.rfind(prefix, 0) == 0) out.push_back(o);
    return out;
}

class TideLevels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds = emptyDataSet();
        // The tide drawer does nothing without a block, so each test starts with one.
        setRectangle(*ds, 0, 20, 0, 5, 6);
        // Any value but 1 means not in use; the tests switch single tides on through the helper
        // below.
        for (int i = 0; i < 4; ++i) ds->tideLevels.inUse[static_cast<std::size_t>(i)] = 2;
        // The blocks' left edge at 20 m leaves 2000 twips for the captions to its left.
        v = plainView(10);
        v.blockYMax = 6;
        v.blockYMin = 0;
    }
    void tide(int i, const std::string& name, double level)
    {
        ds->tideLevels.names[static_cast<std::size_t>(i)] = name;
        ds->tideLevels.levels[static_cast<std::size_t>(i)] = level;
        ds->tideLevels.inUse[static_cast<std::size_t>(i)] = 1;
    }
    std::unique_ptr<DataSet> ds;
    SectionViewState v;
};

TEST_F(TideLevels, LabelsStackAtLeast210TwipsApart)
{
    tide(0, "H.W.L.", 3.0);
    tide(1, "L.W.L.", 2.9);  // (10 - 2.9) * 100: picture y 710, within 210 of 700
    // The crest caption out of the way, at the top of the stack (picture y 100, stacked below
    // the side captions to 405: see OrderByLevelAndAboveTheTopEdge).
    ds->conditions.waveUpperLimitMode = 1;
    ds->conditions.waveUpperLimitLevel = 9.0;
    RecordingCanvas c(6000, 6000);
    // H.W.L. stays at 700 because the crest above it ends at 405. L.W.L. would lie 10 twips lower
    // and is pushed to 700 + 210 = 910.
    drawTideLevels(*ds, v, c);
    // h = 2000 twips, L = 8, W = 8 * 90 + 645 = 1365.
    const std::vector<DrawOp> hw = textsStartingWith(c, "H.W.L."), lw = textsStartingWith(c, "L.W.L.");
    ASSERT_EQ(hw.size(), 1u);
    ASSERT_EQ(lw.size(), 1u);
    EXPECT_EQ(hw[0].text, "H.W.L.   +3.000");
    EXPECT_EQ(hw[0].x1, 2000 - 405 - 1365);
    EXPECT_EQ(hw[0].y1, 700 - 180);
    EXPECT_EQ(hw[0].colour, kLightGreenRgb);
    EXPECT_EQ(lw[0].text, "L.W.L.   +2.900");
    EXPECT_EQ(lw[0].y1, 910 - 180);
    const std::vector<Seg> lines = segs(c.lines());
    ASSERT_GE(lines.size(), 4u);
    // Tide labels are drawn before the crest and installation captions, so the first four lines
    // are the straight one of H.W.L. and the three pieces of L.W.L.
    const std::vector<Seg> first4(lines.begin(), lines.begin() + 4);
    const std::vector<Seg> expected = {
        {2000 - 420 - 1365, 700, 1760, 700},                                     // straight to its level
        {1760, 710, 1670, 710}, {1670, 710, 1580, 910}, {1580, 910, 215, 910},  // jog to 210 lower
    };
    EXPECT_EQ(first4, expected);
}

TEST_F(TideLevels, OrderByLevelAndAboveTheTopEdge)
{
    tide(0, "T0", 0.0);
    tide(1, "T1", 12.0);  // above the view's top edge (y = 10)
    tide(2, "T2", 12.0);
    tide(3, "T3", -1.0);
    v.blockYMin = -5;  // the installation caption below them all
    RecordingCanvas c(6000, 6000);
    drawTideLevels(*ds, v, c);
    std::vector<std::string> order;
    std::vector<int> ys;
    // The other two captions start with a different character, so the first letter is enough to
    // pick out the tides. Texts come in the order drawn, which is the order of the sorted list.
    for (const DrawOp& o : c.texts())
        if (o.text[0] == 'T') {
            order.push_back(o.text.substr(0, 2));
            // Takes back the 180 twips between text and line, to compare the heights of the lines.
            ys.push_back(o.y1 + 180);
        }
    EXPECT_EQ(order, (std::vector<std::string>{"T1", "T2", "T0", "T3"}));
    // The stack starts below the side captions ("港外側" from 30, 195 high, to 225): T1 above
    // the top edge at 405, its text 180 higher from 225; T2 210 lower at 615; the crest
    // caption (level 6, picture y 400) at 825; T0 (1000) within 210 of it at 1035; T3 (1100)
    // at 1245.
    EXPECT_EQ(ys, (std::vector<int>{405, 615, 1035, 1245}));
    // The name padded to 8 bytes, then the level in 7 characters.
    EXPECT_EQ(textsStartingWith(c, "T0")[0].text, "T0" + std::string(6, ' ') + "  0.000");
    // The number keeps its 7 characters with a sign, so it is as wide as the unsigned zero above.
    EXPECT_EQ(textsStartingWith(c, "T3")[0].text, "T3" + std::string(6, ' ') + " -1.000");
}

TEST_F(TideLevels, CrestCaptionByMode)
{
    // A mode other than 0 uses the stored level and must leave it alone.
    ds->conditions.waveUpperLimitMode = 1;
    ds->conditions.waveUpperLimitLevel = 5.25;
    RecordingCanvas c(6000, 6000);
    drawTideLevels(*ds, v, c);
    ASSERT_EQ(textsStartingWith(c, "天端高").size(), 1u);
    const DrawOp crest = textsStartingWith(c, "天端高")[0];
    EXPECT_EQ(crest.text, "天端高  " " +5.250");
    EXPECT_EQ(crest.x1, 2000 - 1365 - 245);
    // The level 5.25 lies at (10 - 5.25) * 100 = 475, low enough to stay clear of the side
    // captions, and the text starts 170 above it.
    EXPECT_EQ(crest.y1, 475 - 170);
    EXPECT_EQ(crest.colour, kLightCyanRgb);
    EXPECT_EQ(ds->conditions.waveUpperLimitLevel, 5.25);
    const DrawOp base = textsStartingWith(c, "設置高")[0];
    EXPECT_EQ(base.text, "設置高  " "  0.000");
    EXPECT_EQ(base.y1, 1000 - 170);
    const std::vector<Seg> lines = segs(c.lines());
    EXPECT_NE(std::find(lines.begin(), lines.end(), Seg{2000 - 1365 - 260, 475, 1755, 475}), lines.end());

    // The automatic mode takes the top of the blocks, 6, overwrites the stored 5.25 and shows the
    // new value in the same call.
    ds->conditions.waveUpperLimitMode = 0;
    RecordingCanvas a(6000, 6000);
    drawTideLevels(*ds, v, a);
    EXPECT_EQ(ds->conditions.waveUpperLimitLevel, 6);
    EXPECT_EQ(textsStartingWith(a, "天端高")[0].text, "天端高  " " +6.000");
}

TEST_F(TideLevels, CrestAndInstallationCaptionsStackWithTheTideLabels)
{
    // h = 2000 twips, W = 1365. The crest 2.000 at picture y 800, H.W.L. 1.800 at 820: the
    // crest caption stays at its level and H.W.L. stacks 210 lower, at 1010.
    tide(0, "H.W.L.", 1.8);
    tide(1, "L.W.L.", 0.1);  // picture y 990
    ds->conditions.waveUpperLimitMode = 1;
    ds->conditions.waveUpperLimitLevel = 2.0;
    v.blockYMin = 0.0;  // picture y 1000: stacked 210 below L.W.L., at 1200
    RecordingCanvas c(6000, 6000);
    drawTideLevels(*ds, v, c);
    const DrawOp crest = textsStartingWith(c, "天端高").at(0), hw = textsStartingWith(c, "H.W.L.").at(0);
    const DrawOp lw = textsStartingWith(c, "L.W.L.").at(0), base = textsStartingWith(c, "設置高").at(0);
    EXPECT_EQ(crest.text, "天端高  " " +2.000");
    EXPECT_EQ(crest.y1, 800 - 170);
    EXPECT_EQ(hw.text, "H.W.L.   +1.800");
    EXPECT_EQ(hw.y1, 1010 - 180);
    EXPECT_EQ(lw.y1, 1220 - 180);  // (10 - 0.1) * 100 = 990, within 210 of 1010
    EXPECT_EQ(base.text, "設置高  " "  0.000");
    EXPECT_EQ(base.y1, 1430 - 170);  // 1000, within 210 of 1220
    const std::vector<Seg> lines = segs(c.lines());
    auto has = [&lines](const Seg& s) { return std::find(lines.begin(), lines.end(), s) != lines.end(); };
    // The crest line straight at its level; the installation caption joined to its level.
    EXPECT_TRUE(has(Seg{2000 - 1365 - 260, 800, 1755, 800}));
    EXPECT_TRUE(has(Seg{1755, 1000, 1670, 1000}));
    EXPECT_TRUE(has(Seg{1670, 1000, 1580, 1430}));
    EXPECT_TRUE(has(Seg{1580, 1430, 2000 - 1365 - 260, 1430}));
    // No two captions closer than 210 twips.
    std::vector<int> ys = {crest.y1 + 170, hw.y1 + 180, lw.y1 + 180, base.y1 + 170};
    // The text offsets of 170 and 180 are added back first, so the lines themselves are compared:
    // 800, 1010, 1220 and 1430.
    for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_GE(ys[i] - ys[i - 1], 210);
}

TEST_F(TideLevels, NothingWithoutBlocks)
{
    tide(0, "H.W.L.", 1.5);
    ds->blocks.slots[0].blockType = kBlockEmpty;
    // The mode is automatic on purpose: the stored level of 3 must survive because the drawer
    // returns before it reaches that step.
    ds->conditions.waveUpperLimitMode = 0;
    ds->conditions.waveUpperLimitLevel = 3;
    RecordingCanvas c(6000, 6000);
    drawTideLevels(*ds, v, c);
    EXPECT_TRUE(c.ops.empty());
    EXPECT_EQ(ds->conditions.waveUpperLimitLevel, 3);
}

TEST(CheckPointMarks, LabelsMarksAndUnsetPoints)
{
    auto ds = emptyDataSet();
    // Index 2 is the third check point, which is why its label is "c" here and "Sec.3" further
    // down.
    CheckPointRecord& r = ds->checkPoints.records[2];
    r.pointX[0] = 1, r.pointLevel[0] = 2;
    r.pointX[1] = 3, r.pointLevel[1] = 2;
    r.frontToeX = 0, r.frontToeY = 2;
    r.rearToeX = 4, r.rearToeY = 2;
    r.frictionCoefficient = 0.6;
    const SectionViewState v = plainView(10);
    RecordingCanvas c(6000, 6000);
    drawCheckPointMark(*ds, v, 2, 0, 3, c);
    // (1, 2) -> (100, 800): square, "c" at (180, 700), " μ=0.6" at (100, 860).
    const std::vector<Seg> lines = segs(c.lines());
    // Four lines for the square, two for the front toe, two for the rear toe and four for the
    // diamond; the indexes used below follow from this order.
    ASSERT_EQ(lines.size(), 4u + 2 + 2 + 4);
    EXPECT_EQ(lines[0], (Seg{55, 755, 145, 755}));
    EXPECT_EQ(c.lines()[0].colour, kLightCyanRgb);
    const std::vector<DrawOp> t = c.texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "c");
    EXPECT_EQ(t[0].x1, 180);
    EXPECT_EQ(t[0].y1, 700);
    EXPECT_EQ(t[0].colour, kLightGreenRgb);
    EXPECT_EQ(t[1].text, " μ=0.6");
    EXPECT_EQ(t[1].x1, 100);
    EXPECT_EQ(t[1].y1, 860);
    EXPECT_EQ(lines[4], (Seg{-45, 755, 60, 860}));    // front toe (0, 2): x
    EXPECT_EQ(lines[6], (Seg{400, 755, 400, 860}));   // rear toe (4, 2): +
    EXPECT_EQ(lines[8], (Seg{240, 800, 300, 740}));   // negative point (3, 2): diamond

    ds->report.checkPointNotation = 1;
    // Unsetting the level alone, with the x still given, must already remove the mark and both of
    // its texts.
    r.pointLevel[0] = kUnsetCoordinate;
    RecordingCanvas u(6000, 6000);
    drawCheckPointMark(*ds, v, 2, 2, 3, u);
    EXPECT_TRUE(u.texts().empty());
    EXPECT_EQ(u.lines().size(), 2u + 2 + 4);  // the toes and the negative point remain
    EXPECT_EQ(u.lines()[0].colour, (Rgb{0, 0, 255}));

    r.pointLevel[0] = 2;
    RecordingCanvas s(6000, 6000);
    // A last mark of 0 stops after the check point, so the toes and the negative point stay out
    // although they are set.
    drawCheckPointMark(*ds, v, 2, 1, 0, s);
    ASSERT_EQ(s.texts().size(), 2u);
    EXPECT_EQ(s.texts()[0].text, "Sec.3");
    EXPECT_EQ(s.lines().size(), 4u);
}

TEST(DimensionPoints, NumbersBesideThePoints)
{
    auto ds = emptyDataSet();
    DimensionPointTable& t = ds->dimensionPoints;
    // Ten points cover both label widths, since the tenth number has two digits.
    t.pointCounts[2] = 10;
    for (int j = 0; j < 10; ++j) {
        t.pointX[2][static_cast<std::size_t>(j)] = j;
        t.pointY[2][static_cast<std::size_t>(j)] = 5;
    }
    t.pointCounts[0] = 1;
    t.pointX[0][0] = 2;
    t.pointY[0][0] = 4;
    const SectionViewState v = plainView(10);
    RecordingCanvas c(6000, 6000);
    drawDimensionPoints(*ds, v, c);
    const std::vector<DrawOp> texts = c.texts();
    // One text of set 0 and then ten of set 2; sets with a count of 0 add nothing.
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts[0].text, " 1");  // set 0 centred above: (200 - 95, 600 - 225)
    EXPECT_EQ(texts[0].x1, 105);
    EXPECT_EQ(texts[0].y1, 375);
    EXPECT_EQ(texts[0].colour, kLightCyanRgb);
    EXPECT_EQ(texts[10].text, " 10");  // set 2: right end 20 twips left of (900, 500)
    EXPECT_EQ(texts[10].x1, 900 - 290 - 20);
    EXPECT_EQ(texts[10].y1, 500 - 75);
    EXPECT_EQ(texts[10].colour, kLightMagentaRgb);
    // The ninth number still has one digit and so uses the narrow width: 800 - 190 - 20 = 590.
    EXPECT_EQ(texts[9].x1, 800 - 190 - 20);
    // Eleven points with three strokes each.
    EXPECT_EQ(c.lines().size(), 33u);
}

TEST(Anchor, VerticalAtNinetyDegrees)
{
    auto ds = emptyDataSet();
    setRectangle(*ds, 0, 0, 0, 5, 5);
    ds->anchor.anchorCheck = 1;
    ds->anchor.anchorAngle = 90;
    ds->anchor.anchorX = 2;
    ds->anchor.anchorY = 5;
    SectionViewState v = plainView(10);
    v.blockYMin = -1;
    RecordingCanvas c(6000, 6000);
    drawAnchorOnSection(*ds, v, c);
    ASSERT_EQ(c.ops.size(), 3u);
    EXPECT_EQ(c.ops[0].kind, DrawOp::Circle);
    // The recording canvas keeps the radius of a circle in x2.
    EXPECT_EQ(c.ops[0].x2, 60);
    EXPECT_EQ(c.ops[1].x2, 30);
    EXPECT_EQ(c.ops[0].colour, kLightCyanRgb);
    // The line ends half a metre below blockYMin, at -1.5, which is (10 + 1.5) * 100 = 1150. Its x
    // stays 200, as the huge tangent of 90 degrees leaves no visible run.
    EXPECT_EQ((Seg{c.ops[2].x1, c.ops[2].y1, c.ops[2].x2, c.ops[2].y2}), (Seg{200, 500, 200, 1150}));
    EXPECT_EQ(c.ops[2].penWidth, 3);
    EXPECT_EQ(c.ops[2].colour, (Rgb{128, 0, 0}));
    EXPECT_EQ(c.penWidth(), 1);
}

TEST(Grid, StepBySCale)
{
    struct Case { double scale; std::size_t vertical; };
    // Views of 0 to 10 m: 2 m steps give 6 lines, 1 m steps 11, 5 m steps 3.
    for (const Case& cs : {Case{450, 6}, Case{450.01, 11}, Case{75, 3}, Case{75.5, 6}}) {
        SectionViewState v;
        v.xMin = v.yMin = 0;
        // The half metre past 10 shows that the last line is taken from the rounded down edge and
        // not from the edge itself.
        v.xMax = v.yMax = 10.5;
        v.scale = cs.scale;
        // The height differs from the height of the view in twips, so the test shows that the
        // lines run to the edge of the canvas.
        RecordingCanvas c(6000, 5000);
        drawSectionGrid(v, c);
        std::size_t vertical = 0;
        for (const DrawOp& o : c.lines()) {
            if (o.x1 == o.x2) {
                ++vertical;
                EXPECT_EQ(o.y1, 0);
                EXPECT_EQ(o.y2, 5000);
            }
            EXPECT_EQ(o.style, PenStyle::Dotted);
            EXPECT_EQ(o.colour, (Rgb{47, 79, 79}));
        }
        EXPECT_EQ(vertical, cs.vertical) << cs.scale;
        // The view is as high as it is wide, so there are as many horizontal lines as vertical
        // ones.
        EXPECT_EQ(c.lines().size(), 2 * cs.vertical) << cs.scale;
    }
}

// A caisson of three rooms on (0, 0): H 10, B 10, no footing, walls 0.5, partitions 0.25,
// rooms 2.5, 3 and 3; top band 0.5 below the crest, 1 m high, haunch 0.25, band walls 0.8
// and 0.6; bottom slab 0.5 with haunches 0.3 x 0.3.
void setCaisson(DataSet& ds, bool lowered)
{
    // The widths add up to the caisson's 10 m: 0.5 + 2.5 + 0.25 + 3 + 0.25 + 3 + 0.5.
    BlockRecord& b = ds.blocks.slots[0];
    b.blockType = kBlockCaisson;
    CaissonBlockPart& c = b.caisson;
    c.footingType = 5;
    c.height = 10;
    c.width = 10;
    c.bottomSlabThickness = 0.5;
    c.sideWallThicknessTransverse = 0.5;
    c.partitionThicknessTransverse = 0.25;
    c.roomCountTransverse = 3;
    c.roomWidthsTransverse[0] = 2.5;
    c.roomWidthsTransverse[1] = 3;
    c.roomWidthsTransverse[2] = 3;
    c.haunchWidth = 0.3;
    c.haunchHeight = 0.3;
    c.topBandPresent = 1;
    c.topBandLoweredPartitions = lowered ? 1 : 0;
    c.topBandDepthFromTop = 0.5;
    c.topBandHeight = 1;
    c.topBandHaunchHeight = 0.25;
    c.topBandSideWallThickness = 0.8;
    c.topBandPartitionThickness = 0.6;
    c.fillingLayerCount = 4;
    // These thicknesses are exact in binary, so the boundary heights come out without rounding
    // error and can be searched for with ==.
    const double th[4] = {1.0, 4.0, 4.375, 0.625};  // boundaries at 9.0, 5.0 and 0.625
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 3; ++k) c.fillingLayerThickness[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] = th[j];
    // The outline arrays that the tests read are filled by this call, so all dimensions must be
    // set before it. A failed ASSERT here leaves just the helper, not the calling test.
    ASSERT_EQ(buildBlockOutline(ds, 0), OutlineStatus::Built);
    computeBlockLabelPoint(ds, 0);
}

TEST(CaissonFigure, LoweredPartitionsJoinTheRooms)
{
    for (bool lowered : {false, true}) {
        auto ds = emptyDataSet();
        setCaisson(*ds, lowered);
        const CaissonBlockPart& c = ds->blocks.slots[0].caisson;
        const int n = c.outerOutlineCount;
        // Three rooms of 14 points each follow the outer outline.
        ASSERT_EQ(c.outlineCount, n + 42);
        const BlockFigure f = blockFigure(*ds, 0);
        // Four layers have three boundaries, each drawn in three rooms.
        const std::size_t boundaries = 3 * 3;
        // A room of 14 points gives 13 lines, 39 for three rooms. Lowering takes away two lines at
        // each of the two partitions and puts one joining line in their place, hence 39 - 4 + 2 =
        // 37.
        EXPECT_EQ(f.segments.size(), static_cast<std::size_t>(n) + (lowered ? 39 - 4 + 2 : 39) + boundaries);
        // Point j of room k in the outline arrays, behind the outer outline.
        auto P = [&](int k, int j) {
            const auto i = static_cast<std::size_t>(n + 14 * k + j);
            return std::pair<double, double>{c.outlineX[i], c.outlineY[i]};
        };
        // Looks for the segment in the given direction, with exact coordinates, as the figure
        // takes them from the same arrays.
        auto has = [&](std::pair<double, double> a, std::pair<double, double> b) {
            return std::any_of(f.segments.begin(), f.segments.end(), [&](const FigureSegment& s) {
                return s.x1 == a.first && s.y1 == a.second && s.x2 == b.first && s.y2 == b.second;
            });
        };
        EXPECT_EQ(has(P(0, 12), P(1, 1)), lowered);
        EXPECT_EQ(has(P(1, 12), P(2, 1)), lowered);
        EXPECT_EQ(has(P(0, 12), P(0, 13)), !lowered);
        EXPECT_EQ(has(P(1, 0), P(1, 1)), !lowered);
        // The lines at the outer side walls have no partition next to them and stay in both cases.
        EXPECT_TRUE(has(P(0, 0), P(0, 1)));
        EXPECT_TRUE(has(P(2, 12), P(2, 13)));
        // Filling-layer boundaries of room 1: within the band at the band's inner faces,
        // below the band's haunch at the wall faces, within the bottom haunch on its slope.
        auto boundaryAt = [&](double y, double xl, double xr) {
            // The same height occurs in all three rooms, so the x limits, half a metre beyond room
            // 1 on each side, pick out its segment.
            const auto it = std::find_if(f.segments.begin(), f.segments.end(), [&](const FigureSegment& s) {
                return s.y1 == y && s.y2 == y && s.x1 > P(1, 0).first - 0.5 && s.x2 < P(1, 13).first + 0.5;
            });
            ASSERT_NE(it, f.segments.end()) << y;
            EXPECT_NEAR(it->x1, xl, 1e-9) << y;
            EXPECT_NEAR(it->x2, xr, 1e-9) << y;
        };
        boundaryAt(9.0, P(1, 2).first, P(1, 11).first);
        boundaryAt(5.0, P(1, 4).first, P(1, 9).first);
        // 0.625 lies 0.175 m below the haunch's top end (0.8) of the 0.3 x 0.3 haunch.
        boundaryAt(0.625, P(1, 5).first + 0.175, P(1, 8).first - 0.175);
    }
}

// With one layer there is nothing to separate, so the outer outline and the 39 room lines are the
// whole figure.
TEST(CaissonFigure, OneFillingLayerDrawsNoBoundary)
{
    auto ds = emptyDataSet();
    setCaisson(*ds, false);
    ds->blocks.slots[0].caisson.fillingLayerCount = 1;
    const int n = ds->blocks.slots[0].caisson.outerOutlineCount;
    EXPECT_EQ(blockFigure(*ds, 0).segments.size(), static_cast<std::size_t>(n + 39));
}

TEST(CellularFigure, OpeningsOnlyWhereTheWidthExceedsTheMinimum)
{
    auto ds = loadDataSet(examplePath("block_wall"));
    int slot = -1;
    // Takes the last cellular block if there are several; -1 remains if there is none and fails
    // the check below.
    for (int s = 0; s < kBlockSlotsUsed; ++s)
        if (ds->blocks.slots[static_cast<std::size_t>(s)].blockType == kBlockCellular) slot = s;
    ASSERT_GE(slot, 0);
    CaissonBlockPart& c = ds->blocks.slots[static_cast<std::size_t>(slot)].caisson;
    ASSERT_EQ(c.roomCountTransverse, 2);
    // Counted before the slit is switched on, so the test measures just what the openings add.
    const auto before = blockFigure(*ds, slot).segments.size();
    c.transversePartitionSlit.present = 1;
    c.transversePartitionSlit.depthFromTop = 0.5;
    c.transversePartitionSlit.openingHeight = 1.0;
    c.transversePartitionSlit.openingWidths[0] = 1.0;
    // The second opening is nearly closed and must add nothing, so the four extra segments all
    // belong to the first cell.
    c.transversePartitionSlit.openingWidths[1] = 0.0001;
    const BlockFigure f = blockFigure(*ds, slot);
    ASSERT_EQ(f.segments.size(), before + 4);
    const int n = c.outerOutlineCount;
    // The opening is centred in the cell: half of the width left over, counted from the cell's
    // first outline point. Its top lies 0.5 m below that same point.
    const double xL = (c.roomWidthsTransverse[0] - 1.0) / 2 + c.outlineX[static_cast<std::size_t>(n)];
    const double yT = c.outlineY[static_cast<std::size_t>(n)] - 0.5;
    // The first dotted segment is the top edge of the opening; the next one has to end at its
    // bottom, 1 m lower.
    const auto it = std::find_if(f.segments.begin(), f.segments.end(), [](const FigureSegment& s) { return s.dotted; });
    ASSERT_NE(it, f.segments.end());
    EXPECT_DOUBLE_EQ(it->x1, xL);
    EXPECT_DOUBLE_EQ(it->y1, yT);
    EXPECT_DOUBLE_EQ(it->x2, xL + 1.0);
    EXPECT_DOUBLE_EQ((it + 1)->y2, yT - 1.0);
}

TEST(SlopingTopFigure, BoundariesOverThePartitionAndAtTheHaunch)
{
    auto ds = loadDataSet(fixturePath("sloping_top_caisson"));
    // Crest +2, first partition top +0.5, knee -2.5, floor -7.5, haunch top -7.25; the
    // sloped face's inner top at x 6.5, the front wall's inner face at 2.0; room 0 from 2.0
    // to 5.0, room 1 from 5.25 to 9.0. Layers 0.5, 6, 3: boundaries at +1.5 and -4.5.
    RecordingCanvas c(3000, 3000);
    drawBlockByType(*ds, 0, 0, transform(100, 0, 0, 0, 1000), c);
    const std::vector<Seg> lines = segs(c.lines());
    // The layer boundaries are the last segments of the figure, so the last three lines are enough
    // to check them.
    const std::vector<Seg> tail(lines.end() - 3, lines.end());
    // The boundary at +1.5 passes above the first partition, whose top is at +0.5, and is a single
    // line. The one at -4.5 meets the partition and is split in two, from 200 to 500 and from 525
    // to 900.
    EXPECT_EQ(tail, (std::vector<Seg>{{600, 850, 900, 850}, {200, 1450, 500, 1450}, {525, 1450, 900, 1450}}));

    // Layers 0.5, 8.875: the second boundary at -7.375, 0.125 m below the haunch top,
    // shortened by 12 twips at each end; a boundary on the floor is not drawn.
    SlopingTopCaissonPart& p = ds->blocks.slots[0].slopingTop;
    for (int k = 0; k < 2; ++k) {
        p.fillingLayerThickness[1][static_cast<std::size_t>(k)] = 8.875;
        p.fillingLayerThickness[2][static_cast<std::size_t>(k)] = 0.125;
    }
    RecordingCanvas s(3000, 3000);
    drawBlockByType(*ds, 0, 0, transform(100, 0, 0, 0, 1000), s);
    const std::vector<Seg> l2 = segs(s.lines());
    const std::vector<Seg> tail2(l2.end() - 3, l2.end());
    // -7.375 m is -737.5 twips, truncated to -737, hence y 1737. The shortening of 12 turns 200 to
    // 500 into 212 to 488 and 525 to 900 into 537 to 888.
    EXPECT_EQ(tail2, (std::vector<Seg>{{600, 850, 900, 850}, {212, 1737, 488, 1737}, {537, 1737, 888, 1737}}));
    // 0.5 + 9.0 below the crest at +2 is -7.5, the floor itself, so the lines of this boundary in
    // both rooms disappear.
    for (int k = 0; k < 2; ++k) p.fillingLayerThickness[1][static_cast<std::size_t>(k)] = 9.0;
    EXPECT_EQ(blockFigure(*ds, 0).segments.size(), lines.size() - 2);
}

TEST(Paint, ChangesNothingButTheCrestHeight)
{
    auto ds = loadDataSet(examplePath("caisson_breakwater"));
    ds->conditions.waveUpperLimitMode = 0;
    // A level that differs from the wall's top, so that the automatic mode has something to
    // change.
    ds->conditions.waveUpperLimitLevel = -3;
    ds->anchor.anchorCheck = 1;
    ds->anchor.anchorAngle = 60;
    ds->waves.slopingTopFormula = 1;
    // A full copy taken before painting; comparing whole data sets catches a change in any field
    // that the comparison covers.
    auto expected = std::make_unique<DataSet>(*ds);
    expected->conditions.waveUpperLimitLevel = 5.5;  // the crown's top
    SectionViewState v;
    fitSectionView(*ds, v);
    const SectionViewState viewBefore = v;
    SectionPaintModes m;
    // The modes are chosen to run many overlays at once: the selection with its reference mark,
    // the check points and the dimension points, besides the anchor and the slope switched on
    // above.
    m.editMode = 3;
    m.selectedBlock = 0;
    m.checkPointMode = 0;
    m.currentCheckPoint = 1;
    m.dimensionMode = 0;
    for (int sub : {0, 1, 2}) {
        m.checkPointSubPage = sub;
        // The flag is off for sub-page 0, whose overlays do not depend on it, and on for the other
        // two, which need it.
        m.checkPointSubPageVisible = sub != 0;
        RecordingCanvas c(v.pictureWidth, v.pictureHeight);
        paintSection(*ds, v, m, c);
        EXPECT_FALSE(c.ops.empty());
        EXPECT_TRUE(*ds == *expected) << "sub-page " << sub;
    }
    EXPECT_EQ(v.xMin, viewBefore.xMin);
    EXPECT_EQ(v.scale, viewBefore.scale);
}

TEST(Paint, SideCaptionsAndOrder)
{
    auto ds = loadDataSet(examplePath("block_wall"));
    SectionViewState v;
    fitSectionView(*ds, v);
    RecordingCanvas c(v.pictureWidth, v.pictureHeight);
    paintSection(*ds, v, SectionPaintModes{}, c);
    ASSERT_FALSE(c.ops.empty());
    // A dotted first operation is enough to tell the grid, as the block crosses that follow are
    // solid.
    EXPECT_EQ(c.ops.front().style, PenStyle::Dotted);  // the grid comes first
    const std::vector<DrawOp> t = c.texts();
    ASSERT_GE(t.size(), 2u);
    // The side captions are the last texts of the paint. The anchor, which may come after them,
    // writes none.
    EXPECT_EQ(t[t.size() - 2].text, "港外側");
    EXPECT_EQ(t[t.size() - 2].x1, 30);
    EXPECT_EQ(t.back().text, "港内側");
    EXPECT_EQ(t.back().x1, v.pictureWidth - 630);
    EXPECT_EQ(t.back().colour, kWhiteRgb);
}

}  // namespace
}  // namespace design
