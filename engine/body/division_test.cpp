/*
 * Checks the cutting of a section polygon into rectangles and triangles, first on shapes worked
 * out by hand and then on random polygons. The fixed shapes pin each piece's centroid, dimensions
 * and order. The random ones compare only sums, since area and first moments taken over the pieces
 * must equal those of the outline by the shoelace formulas. Limits and refusals end the run by an
 * EngineExit, so those tests catch it and then read the recorded message. Polygons must be listed
 * clockwise in metres, otherwise the division refuses them.
 */
#include "engine/body/division.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

#include "engine/body/body_test_fixture.h"
#include "engine/core/geometry.h"

namespace engine {
namespace {

using test::BodyTest;

struct Pt { double x, y; };
struct Piece { double cx, cy, d1, d2; int shape; };
struct Line { double x1, y1, x2, y2; };

// One shape with its expected result. Pieces and lines are compared by index, so they must be
// listed in the order divideBlocks returns them. An empty line list with checkLines true demands
// that there are no lines; with checkLines false the lines are not looked at.
struct DivisionCase {
    const char* name;
    std::vector<Pt> polygon;
    int direction;
    std::vector<Piece> pieces;
    std::vector<Line> lines;
    bool checkLines;
};

std::unique_ptr<BlockDivision> divide(const std::vector<Pt>& poly, int direction) {
    std::vector<double> x, y;
    for (const Pt& p : poly) { x.push_back(p.x); y.push_back(p.y); }
    auto d = std::make_unique<BlockDivision>();
    divideBlocks(x.data(), y.data(), static_cast<int>(poly.size()), *d, direction);
    return d;
}

class DivisionTest : public BodyTest {};

TEST_F(DivisionTest, WorkedShapes) {
    // Thirds come from triangle centroids. For the sloping top the triangle (0, 10), (10, 6), (0,
    // 6) has its centroid at x = 10 / 3 = t2 and y = (10 + 6 + 6) / 3 = t4.
    const double t1 = 5.0 / 3.0, t2 = 10.0 / 3.0, t3 = 20.0 / 3.0, t4 = 22.0 / 3.0;
    // The two parallelograms reach the branches where one side of the strip stands wholly above
    // the other. Falling to the right, the left side ends at 6 and the right side starts at 4, so
    // two triangles result. With vertical cuts their dimensions are listed as side height 4, then
    // width 10; the rising one gives 10, then 4.
    const std::vector<DivisionCase> cases = {
        {"rectangle, vertical cuts", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 0,
         {{5, 5, 10, 10, 4}},
         {{0, 10, 10, 10}, {10, 10, 10, 0}, {10, 0, 0, 0}}, true},
        {"rectangle, horizontal cuts", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 1,
         {{5, 5, 10, 10, 4}},
         {{10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}}, true},
        {"right triangle, vertical cuts", {{0, 0}, {0, 10}, {5, 0}}, 0, {{t1, t2, 5, 10, 3}}, {}, true},
        {"right triangle, horizontal cuts", {{0, 0}, {0, 10}, {5, 0}}, 1, {{t1, t2, 5, 10, 3}}, {}, true},
        // The left column is blocked by the corner (4, 4): the right strip is cut first.
        {"L shape", {{0, 0}, {0, 10}, {4, 10}, {4, 4}, {10, 4}, {10, 0}}, 0,
         {{2, 5, 4, 10, 4}, {7, 2, 6, 4, 4}},
         {{4, 4, 10, 4}, {10, 4, 10, 0}, {10, 0, 4, 0}, {0, 10, 4, 10}, {4, 10, 4, 0}, {4, 0, 0, 0}},
         true},
        {"sloping top", {{0, 0}, {0, 10}, {10, 6}, {10, 0}}, 0,
         {{t2, t4, 10, 4, 3}, {5, 3, 10, 6, 4}}, {}, false},
        {"parallelogram falling to the right", {{0, 6}, {0, 10}, {10, 4}, {10, 0}}, 0,
         {{t2, t3, 4, 10, 3}, {t3, t2, 4, 10, 3}}, {}, false},
        {"parallelogram rising to the right", {{0, 0}, {0, 4}, {10, 10}, {10, 6}}, 0,
         {{t3, t3, 10, 4, 3}, {t2, t2, 10, 4, 3}}, {}, false},
        {"rectangle with repeated and collinear vertices",
         {{0, 0}, {0, 0}, {0, 5}, {0, 10}, {5, 10}, {10, 10}, {10, 10}, {10, 0}, {5, 0}}, 0,
         {{5, 5, 10, 10, 4}}, {}, false},
    };
    for (const DivisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = divide(c.polygon, c.direction);
        // The count must match before the pieces are indexed. A mismatch leaves the whole test, so
        // the cases after it do not run.
        ASSERT_EQ(d->pieceCount, static_cast<int>(c.pieces.size()));
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            const BlockPiece& p = d->pieces[i];
            EXPECT_NEAR(p.centroidX, c.pieces[i].cx, 1e-9) << "piece " << i;
            EXPECT_NEAR(p.centroidY, c.pieces[i].cy, 1e-9) << "piece " << i;
            EXPECT_NEAR(p.firstDim, c.pieces[i].d1, 1e-9) << "piece " << i;
            EXPECT_NEAR(p.secondDim, c.pieces[i].d2, 1e-9) << "piece " << i;
            EXPECT_EQ(p.shape, c.pieces[i].shape) << "piece " << i;
        }
        if (!c.checkLines) continue;
        ASSERT_EQ(d->lineCount, static_cast<int>(c.lines.size()));
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            // Lines keep the order in which the strips were cut, while pieces are sorted
            // afterwards. The L shape therefore lists the lines of its right strip first but its
            // left piece first. The two ends of a line are not interchangeable here either.
            const DivisionLine& l = d->lines[i];
            EXPECT_NEAR(l.x1, c.lines[i].x1, 1e-9) << "line " << i;
            EXPECT_NEAR(l.y1, c.lines[i].y1, 1e-9) << "line " << i;
            EXPECT_NEAR(l.x2, c.lines[i].x2, 1e-9) << "line " << i;
            EXPECT_NEAR(l.y2, c.lines[i].y2, 1e-9) << "line " << i;
        }
    }
}

TEST_F(DivisionTest, FewerThanThreeVerticesGiveNothing) {
    // The arrays hold a valid clockwise triangle, so only n keeps it from being divided.
    const double x[] = {0, 0, 5}, y[] = {0, 10, 0};
    auto d = std::make_unique<BlockDivision>();
    for (int n : {0, 1, 2}) {
        divideBlocks(x, y, n, *d, 0);
        EXPECT_EQ(d->pieceCount, 0);
        EXPECT_EQ(d->lineCount, 0);
    }
    EXPECT_TRUE(notifier_.shown.empty());
}

TEST_F(DivisionTest, CounterClockwiseEndsTheRunWithTheDivisionError) {
    // In this square the slope difference that findStrip tests is +1 at every vertex, for example
    // (10 - 0) / 10 - 0 at the first, and an end of the polygon needs zero or less. No strip is
    // found and the run ends.
    const EngineExit e = expectRunEnds([] { divide({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0); });
    EXPECT_EQ(e.status, -1);
    EXPECT_EQ(e.exitCode, 1);
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].text, " ERROR:ブロック分割 ");
    EXPECT_EQ(notifier_.shown[0].caption, "error");
}

TEST_F(DivisionTest, A101stPieceEndsTheEngineAtOnce) {
    // A staircase of 101 steps: every step is one rectangle.
    std::vector<Pt> stairs = {{0, 0}};
    // The outline has 1 + 2 * 101 + 1 = 204 vertices, below the 256 the division accepts, so the
    // piece limit is what stops it.
    for (int k = 0; k <= 100; ++k) {
        stairs.push_back({double(k), 101.0 - k});
        stairs.push_back({double(k + 1), 101.0 - k});
    }
    stairs.push_back({101, 0});
    const EngineExit e = expectRunEnds([&] { divide(stairs, 0); });
    EXPECT_EQ(e.exitCode, 1);
    // The limit ends the engine through endWithoutStatusFile, so no mode.flg may appear in the
    // folder.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "mode.flg"));
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].text, "分割数オーバー");
    EXPECT_EQ(notifier_.shown[0].caption, "error blk_dv");

    // One step fewer fits exactly: 100 rectangles.
    stairs.erase(stairs.end() - 3, stairs.end() - 1);
    // The erase took (100, 1) and (101, 1), the top of step 101. Moving the last vertex from (101,
    // 0) to (100, 0) closes the outline below step 100.
    stairs.back() = {100, 0};
    notifier_.shown.clear();
    // Each rectangle also adds three lines, so 100 of them fill the line table exactly to its
    // limit of 300.
    auto d = divide(stairs, 0);
    EXPECT_EQ(d->pieceCount, 100);
    EXPECT_TRUE(notifier_.shown.empty());
}

TEST_F(DivisionTest, LimitChecks) {
    // Both limits are inclusive: a count equal to the capacity returns without a message.
    checkPieceCount(100);
    checkDivisionLineCount(300);
    EXPECT_TRUE(notifier_.shown.empty());
    const EngineExit e = expectRunEnds([] { checkDivisionLineCount(301); });
    EXPECT_EQ(e.exitCode, 1);
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].text, "分割線数オーバー");
    EXPECT_EQ(notifier_.shown[0].caption, "error blk_dv");
}

TEST(ClassifyOnInterval, Codes) {
    struct C { double c; int code; };
    // The ends win over the inside: 0.00005 lies between 0 and 10 but is within 0.0001 of the
    // start, so it gives 1 and not 2.
    for (const C& k : std::vector<C>{{0.0, 1}, {0.00005, 1}, {10.0, 3}, {9.99995, 3}, {-1, 0}, {5, 2}, {11, 4}})
        EXPECT_EQ(classifyOnInterval(0, 10, k.c), k.code) << k.c;
}

// Area and first moments of a polygon by the shoelace formulas.
struct Moments { double area = 0, mx = 0, my = 0; };
// Signs are turned so that clockwise outlines come out positive. The clockwise square of side 10
// sums to -100, giving area 100 and mx = 500, which is 100 times its centroid 5. A
// counter-clockwise outline gives a negative area, which the random test uses to recognise it.
Moments polygonMoments(const std::vector<double>& x, const std::vector<double>& y) {
    Moments m;
    const std::size_t n = x.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const double c = x[i] * y[j] - x[j] * y[i];
        m.area += c / 2;
        m.mx += (x[i] + x[j]) * c / 6;   // integral of x dA
        m.my += (y[i] + y[j]) * c / 6;   // integral of y dA
    }
    // Clockwise polygons have a negative signed area.
    m.area = -m.area;
    m.mx = -m.mx;
    m.my = -m.my;
    return m;
}

// Only the product of the two dimensions enters, so exchanged dimensions go unnoticed here; the
// worked shapes check their order.
Moments pieceMoments(const BlockDivision& d) {
    Moments m;
    for (int i = 0; i < d.pieceCount; ++i) {
        const BlockPiece& p = d.pieces[static_cast<std::size_t>(i)];
        const double a = p.shape == kPieceRectangle ? p.firstDim * p.secondDim : p.firstDim * p.secondDim / 2;
        m.area += a;
        m.mx += a * p.centroidX;
        m.my += a * p.centroidY;
    }
    return m;
}

// True when two edges that are not neighbours meet (cross, touch or overlap): the outline
// is not a simple polygon.
bool selfCrossing(const std::vector<double>& x, const std::vector<double>& y) {
    const std::size_t n = x.size();
    // Side of line a-b on which c lies: 1 left, -1 right, 0 when collinear within the tolerance.
    auto orient = [&](std::size_t a, std::size_t b, std::size_t c) {
        const double v = (x[b] - x[a]) * (y[c] - y[a]) - (y[b] - y[a]) * (x[c] - x[a]);
        return std::fabs(v) < 1e-9 ? 0 : (v > 0 ? 1 : -1);
    };
    auto within = [&](std::size_t a, std::size_t b, std::size_t c) {   // c on segment a-b (collinear)
        return std::min(x[a], x[b]) - 1e-9 <= x[c] && x[c] <= std::max(x[a], x[b]) + 1e-9 &&
               std::min(y[a], y[b]) - 1e-9 <= y[c] && y[c] <= std::max(y[a], y[b]) + 1e-9;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t i2 = (i + 1) % n;
        for (std::size_t j = i + 1; j < n; ++j) {
            const std::size_t j2 = (j + 1) % n;
            // The second condition catches the last edge against the first. In a triangle all
            // edges are neighbours, so the result is false.
            if (j == i2 || j2 == i) continue;   // neighbours share a vertex
            const int o1 = orient(i, i2, j), o2 = orient(i, i2, j2), o3 = orient(j, j2, i), o4 = orient(j, j2, i2);
            // Each edge must have the other's ends on different sides, or one of them on its line.
            if (o1 != o2 && o3 != o4 && o1 * o2 <= 0 && o3 * o4 <= 0) return true;
            // Overlapping collinear edges give 0 four times and fail the test above, so the ends
            // are looked up on the segments.
            if ((o1 == 0 && within(i, i2, j)) || (o2 == 0 && within(i, i2, j2)) ||
                (o3 == 0 && within(j, j2, i)) || (o4 == 0 && within(j, j2, i2)))
                return true;
        }
    }
    return false;
}

// Divides the polygon; false when the division error ended the run (a permitted outcome).
bool tryDivide(const std::vector<double>& x, const std::vector<double>& y, int direction,
               BlockDivision& d, platform::RecordingNotifier& notifier) {
    // Messages of earlier calls must go, as exactly one is expected below.
    notifier.shown.clear();
    try {
        divideBlocks(x.data(), y.data(), static_cast<int>(x.size()), d, direction);
        return true;
    } catch (const EngineExit& e) {
        // Status and text are checked so that another way of ending, such as the piece limit,
        // fails the test instead of passing as a refusal. After a refusal d may hold the pieces
        // cut so far and must not be evaluated.
        EXPECT_EQ(e.status, -1);
        EXPECT_EQ(notifier.shown.size(), 1u);
        if (!notifier.shown.empty()) {
            EXPECT_EQ(notifier.shown[0].text, " ERROR:ブロック分割 ");
        }
        return false;
    }
}

// Random clockwise simple (star-shaped about their centre) polygons of 3 to 20 vertices: the pieces cover
// the polygon exactly, whole and cut in two by a line across it.
TEST_F(DivisionTest, PiecesCoverRandomPolygons) {
    // The fixed seed repeats the same polygons on each run with the same standard library.
    std::mt19937 rng(20240401);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int divided = 0, refused = 0;
    auto d = std::make_unique<BlockDivision>();
    for (int trial = 0; trial < 400; ++trial) {
        const int n = 3 + static_cast<int>(unit(rng) * 18);
        // Neighbouring angles lie 0.55 to 1.45 sectors apart. The widest gap, for n = 3, is 1.45 *
        // 2 pi / 3 = 0.97 pi; a jitter of 0.5 or more could reach pi.
        std::vector<double> angles;
        // Every angular gap below pi keeps the centre inside: the polygon is simple.
        for (int i = n - 1; i >= 0; --i) angles.push_back((i + 0.45 * unit(rng)) * 2 * M_PI / n);   // clockwise
        const double cx = unit(rng) * 40 - 20, cy = unit(rng) * 20 - 10;
        const double scale = 1 + unit(rng) * 15;
        std::vector<double> x, y;
        for (double a : angles) {
            const double r = scale * (0.3 + unit(rng));
            // Coordinates on a millimetre grid, as section data are entered.
            x.push_back(std::round((cx + r * std::cos(a)) * 1000) / 1000);
            y.push_back(std::round((cy + r * std::sin(a)) * 1000) / 1000);
        }
        const Moments whole = polygonMoments(x, y);
        if (whole.area < 1e-3) continue;
        // Radii stay below 1.3 * scale, so 2.6 * scale bounds the extent.
        const double size = scale * 2.6;
        // Errors in area grow with the square of the size, those in the moments also with the
        // distance from the origin, where 30 covers the centre's offset of up to 20. For scale 10
        // the size is 26, tolA 0.000676 and tolM about 0.038.
        const double tolA = 1e-6 * size * size, tolM = tolA * (size + 30);
        const int direction = trial % 2;
        SCOPED_TRACE("trial " + std::to_string(trial));

        // A simple clockwise polygon is always divided.
        ASSERT_FALSE(selfCrossing(x, y));
        if (tryDivide(x, y, direction, *d, notifier_)) {
            const Moments p = pieceMoments(*d);
            EXPECT_NEAR(p.area, whole.area, tolA);
            EXPECT_NEAR(p.mx, whole.mx, tolM);
            EXPECT_NEAR(p.my, whole.my, tolM);
            ++divided;
        } else {
            ADD_FAILURE() << "a simple clockwise polygon of " << n << " vertices was refused";
        }

        // A line across the polygon (possibly sloping) cuts it in two parts.
        const double minX = *std::min_element(x.begin(), x.end()), maxX = *std::max_element(x.begin(), x.end());
        const double minY = *std::min_element(y.begin(), y.end()), maxY = *std::max_element(y.begin(), y.end());
        // The line starts and ends 1 m outside the polygon, so it spans the full width. Every
        // third trial makes it horizontal.
        const double ya = minY + unit(rng) * (maxY - minY);
        const double yb = trial % 3 == 0 ? ya : minY + unit(rng) * (maxY - minY);
        Moments sum;
        bool complete = true;
        for (int side : {0, 1}) {
            // A cut outline can hold up to twice the original points, so 20 vertices get 40
            // places.
            std::vector<double> px(2 * x.size()), py(2 * x.size());
            int count = 0;
            clipPolygonByLine(static_cast<int>(x.size()), x.data(), y.data(), minX - 1, ya, maxX + 1, yb,
                              count, px.data(), py.data(), side, static_cast<int>(px.size()));
            px.resize(static_cast<std::size_t>(count));
            py.resize(static_cast<std::size_t>(count));
            // Nothing lies on this side. The sum stays complete, and the other side alone must
            // then match the whole.
            if (count < 3) continue;
            if (!tryDivide(px, py, direction, *d, notifier_)) {
                // Only a part that is no simple clockwise polygon may be refused: one whose
                // outline meets itself along the cut, or that runs counter-clockwise.
                EXPECT_TRUE(selfCrossing(px, py) || polygonMoments(px, py).area <= 0) << "side " << side;
                // With a part refused the sum lacks its area, so the comparison with the whole is
                // skipped.
                complete = false;
                ++refused;
                continue;
            }
            const Moments part = polygonMoments(px, py);
            const Moments p = pieceMoments(*d);
            EXPECT_NEAR(p.area, part.area, tolA) << "side " << side;
            EXPECT_NEAR(p.mx, part.mx, tolM) << "side " << side;
            EXPECT_NEAR(p.my, part.my, tolM) << "side " << side;
            sum.area += p.area;
            sum.mx += p.mx;
            sum.my += p.my;
        }
        if (complete) {
            // The parts were compared with their own clipped outlines above; this shows that the
            // two sides together neither lose nor double any area.
            EXPECT_NEAR(sum.area, whole.area, tolA);
            EXPECT_NEAR(sum.mx, whole.mx, tolM);
            EXPECT_NEAR(sum.my, whole.my, tolM);
        }
    }
    std::cout << "divided " << divided << " polygons whole; refused " << refused << " divisions\n";
}

}  // namespace
}  // namespace engine
