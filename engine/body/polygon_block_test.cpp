#include "engine/body/polygon_block.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/body/body_test_fixture.h"

namespace engine {
namespace {

class PolygonBlockTest : public test::BodyTest {
protected:
    void SetUp() override {
        test::BodyTest::SetUp();
        list = std::make_unique<ElementList>();
        resetElementList(*list);
    }
    // A rectangle 6 m wide and 4 m high standing at (0, 0).
    BlockRecord& rectangle(double wet, double saturated, double submerged = 0) {
        BlockRecord& b = block(2);
        b.kind = kBlockRectangle;
        b.name = "上部工";
        b.partialFactorClass = 1;
        const double xs[] = {0, 0, 6, 6}, ys[] = {0, 4, 4, 0};
        for (int i = 0; i < 4; ++i) {
            b.vertexX[10 + i] = xs[i];
            b.vertexY[10 + i] = ys[i];
        }
        b.wetUnitWeight = wet;
        b.saturatedUnitWeight = saturated;
        b.submergedUnitWeight = submerged;
        b.weightLength = 1.0;
        b.meterLength = 1.0;
        return b;
    }
    const ElementRecord& run(double level, int mode) {
        computePolygonBlockWeight(2, *list, -1000.0, level, 1000.0, level, mode);
        ElementRecord& e = list->elements[static_cast<std::size_t>(list->count - 1)];
        sumElementList(e);
        return e;
    }
    std::unique_ptr<ElementList> list;
};

struct Row { double b, h; int divisor; double gamma, x, y; };

void expectRows(const ElementRecord& e, const std::vector<Row>& rows) {
    ASSERT_EQ(e.rowCount, static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ElementRow& r = e.rows[i];
        EXPECT_DOUBLE_EQ(r.base, rows[i].b) << "row " << i;
        EXPECT_DOUBLE_EQ(r.height, rows[i].h) << "row " << i;
        EXPECT_EQ(r.divisor, rows[i].divisor) << "row " << i;
        EXPECT_EQ(r.pieces, 1) << "row " << i;
        EXPECT_DOUBLE_EQ(r.unitWeight, rows[i].gamma) << "row " << i;
        EXPECT_DOUBLE_EQ(r.x, rows[i].x) << "row " << i;
        EXPECT_DOUBLE_EQ(r.y, rows[i].y) << "row " << i;
    }
}

TEST_F(PolygonBlockTest, RectangleBelowTheTideWithOneUnitWeight) {
    rectangle(22.5, 22.5);
    const ElementRecord& e = run(10.0, 0);
    EXPECT_EQ(list->count, 1);
    EXPECT_EQ(e.blockSlot, 2);
    EXPECT_EQ(e.materialClass, 1);
    EXPECT_EQ(e.name, "上部工");
    EXPECT_EQ(e.caltype, kCalcByDimensions);
    expectRows(e, {{6, 4, 1, 22.5, 3, 2}});
    EXPECT_DOUBLE_EQ(e.rows[0].length, 1.0);
    EXPECT_EQ(e.lineCount, 0);   // every line of the piece lies on the outline
    EXPECT_DOUBLE_EQ(e.weightPerMetre, 540.0);
    EXPECT_EQ(e.perLength, 0);
}

TEST_F(PolygonBlockTest, TideAcrossSplitsWetAndSaturated) {
    rectangle(18.0, 20.0);
    const ElementRecord& e = run(1.5, 0);
    expectRows(e, {{6, 2.5, 1, 18.0, 3, 2.75}, {6, 1.5, 1, 20.0, 3, 0.75}});
    // The water line stands twice, once from each part.
    ASSERT_EQ(e.lineCount, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(e.lines[static_cast<std::size_t>(i)].y1, 1.5);
        EXPECT_DOUBLE_EQ(e.lines[static_cast<std::size_t>(i)].y2, 1.5);
    }
    // 6 x 2.5 x 18 = 270 and 6 x 1.5 x 20 = 180; centre y = (270 x 2.75 + 180 x 0.75) / 450.
    EXPECT_DOUBLE_EQ(e.weightPerMetre, 450.0);
    EXPECT_DOUBLE_EQ(e.centreX, 3.0);
    EXPECT_DOUBLE_EQ(e.centreY, 1.95);
}

TEST_F(PolygonBlockTest, BuoyancyListsThePartBelowTheLine) {
    rectangle(18.0, 20.0, 10.0);
    const ElementRecord& e = run(1.5, 1);
    expectRows(e, {{6, 1.5, 1, 10.0, 3, 0.75}});   // saturated - submerged
    EXPECT_EQ(e.lineCount, 0);                      // the line along the level is dropped
    EXPECT_DOUBLE_EQ(e.weightPerMetre, 90.0);

    const ElementRecord& dry = run(-1.0, 1);         // wholly above: appended without rows
    EXPECT_EQ(list->count, 2);
    EXPECT_EQ(dry.rowCount, 0);
    EXPECT_EQ(dry.blockSlot, 2);
}

TEST_F(PolygonBlockTest, LengthsOtherThanOneMetreAreMarked) {
    struct Case { double weightLength, meterLength; int perLength; double perMetre; };
    const Case cases[] = {{1.0, 1.0, 0, 432.0}, {2.0, 1.0, 1, 864.0}, {1.0, 2.0, 1, 216.0}, {2.0, 2.5, 1, 345.6}};
    for (const Case& c : cases) {
        BlockRecord& b = rectangle(18.0, 18.0);
        b.weightLength = c.weightLength;
        b.meterLength = c.meterLength;
        const ElementRecord& e = run(10.0, 0);
        EXPECT_EQ(e.perLength, c.perLength);
        EXPECT_DOUBLE_EQ(e.rows[0].length, c.weightLength);
        EXPECT_DOUBLE_EQ(e.meterLength, c.meterLength);
        EXPECT_DOUBLE_EQ(e.weightPerMetre, c.perMetre);   // 6 x 4 x 18 x L / m
    }
}

// The weight per metre divides by the m-equivalent length: 0 is an input error, never "inf".
TEST_F(PolygonBlockTest, ZeroMetreLengthIsAnInputError) {
    for (int kind : {kBlockRectangle, kBlockArbitrary}) {
        BlockRecord& b = rectangle(18.0, 18.0);
        b.kind = kind;
        if (kind == kBlockArbitrary) {
            b.vertexCount = 4;
            for (int i = 0; i < 4; ++i) {
                b.vertexX[i] = b.vertexX[10 + i];
                b.vertexY[i] = b.vertexY[10 + i];
            }
        }
        b.meterLength = 0;
        notifier_.shown.clear();
        const EngineExit x = expectRunEnds([&] { run(10.0, 0); });
        EXPECT_EQ(x.status, -1) << kind;
        EXPECT_TRUE(notifier_.anyTextContains("ブロック[上部工]のｍ換算長が 0 です。")) << kind;
    }
}

// Closure: a block wholly above or below the water line weighs its unit weight times its
// area (times weight length over metre length), whatever the division.
TEST_F(PolygonBlockTest, WholeBlockWeighsUnitWeightTimesArea) {
    struct Shape {
        const char* name;
        std::vector<std::pair<double, double>> vertices;   // relative to the placement point
        double area;                                      // worked by hand
        double cx, cy;                                    // area centroid, relative
    };
    const Shape shapes[] = {
        // 4 x 3 rectangle (12 at y 1.5) with a 4 x 2 gable (4 at y 3 + 2/3).
        {"house", {{0, 0}, {0, 3}, {2, 5}, {4, 3}, {4, 0}}, 16.0, 2.0, (12 * 1.5 + 4 * (3 + 2.0 / 3)) / 16},
        // Trapezoid: 3 x 6 rectangle (18 at x 1.5) and a 2 x 6 triangle (6 at x 3 + 2/3).
        {"trapezoid", {{0, 0}, {0, 6}, {3, 6}, {5, 0}}, 24.0, (18 * 1.5 + 6 * (3 + 2.0 / 3)) / 24, (18 * 3 + 6 * 2) / 24.0},
    };
    struct Water { double level; int dry; };
    for (const Shape& s : shapes) {
        for (int direction : {0, 1}) {
            for (Water w : {Water{-50.0, 1}, Water{50.0, 0}}) {
                SCOPED_TRACE(testing::Message() << s.name << " direction " << direction << " level " << w.level);
                condition.arbitraryBlockSplitDirection = direction;
                BlockRecord& b = block(5);
                b.kind = kBlockArbitrary;
                b.placementX = 10;
                b.placementY = -2;
                b.vertexCount = static_cast<int>(s.vertices.size());
                for (int i = 0; i < b.vertexCount; ++i) {
                    b.vertexX[i] = s.vertices[static_cast<std::size_t>(i)].first;
                    b.vertexY[i] = s.vertices[static_cast<std::size_t>(i)].second;
                }
                b.wetUnitWeight = 23.0;
                b.saturatedUnitWeight = 20.0;
                b.weightLength = 2.0;
                b.meterLength = 2.5;
                computePolygonBlockWeight(5, *list, -1000.0, w.level, 1000.0, w.level, 0);
                ElementRecord& e = list->elements[static_cast<std::size_t>(list->count - 1)];
                sumElementList(e);
                const double gamma = w.dry ? 23.0 : 20.0;
                EXPECT_NEAR(e.sumVolume, s.area * 2.0, 1e-9);
                EXPECT_NEAR(e.weightPerMetre, gamma * s.area * 2.0 / 2.5, 0.001);
                EXPECT_NEAR(e.centreX, 10 + s.cx, 0.0011);
                EXPECT_NEAR(e.centreY, -2 + s.cy, 0.0011);
                for (int i = 0; i < e.rowCount; ++i) EXPECT_EQ(e.rows[static_cast<std::size_t>(i)].unitWeight, gamma);
            }
        }
    }
}

TEST(LineOnOutline, SegmentsAlongAnEdge) {
    const double x[] = {0, 0, 6, 6}, y[] = {0, 4, 4, 0};
    struct Case { double x1, y1, x2, y2; int off; };
    const Case cases[] = {
        {0, 4, 6, 4, 0},        // the top edge
        {6, 3, 6, 1, 0},        // part of the right edge
        {6, 1.5, 0, 1.5, 1},    // across the block
        {6, 5, 6, 3, 1},        // along the right edge's line, one end beyond it
        {0, 0, 6, 4, 1},        // a diagonal
    };
    for (const Case& c : cases)
        EXPECT_EQ(isLineOffOutline(c.x1, c.y1, c.x2, c.y2, x, y, 4), c.off)
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
}

}  // namespace
}  // namespace engine
