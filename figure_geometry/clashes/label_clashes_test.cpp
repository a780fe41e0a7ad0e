// The area a figure text covers as the viewer paints it (level and turned by 90°, with a
// lowered character), and what meets it, in a figure's records and in a scene of them
// (wherever they stand in its grid, the records passed over, the room kept about it):
// worked out by hand from the text's cells (half its height each) and its angle
// (counter-clockwise: a 90° text runs upwards from its anchor).
#include "figure_geometry/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "figure_geometry/clashes/label_clashes.h"
#include "figure_geometry/scene.h"

namespace figure_geometry {
namespace {

TextRecord textAt(int x, int y, const std::string& text, int angle = 0) {
    TextRecord t;
    t.at = {x, y};
    t.w = t.h = 50;
    t.angle = angle;
    t.text = text;
    return t;
}

LineRecord lineFrom(int x1, int y1, int x2, int y2) {
    LineRecord l;
    l.a = {x1, y1};
    l.b = {x2, y2};
    l.width = 2;
    return l;
}

TEST(FigureGeometry, AreasOfLevelAndTurnedTexts) {
    double l, t, r, b;
    // "p=1": three cells of 25 above (1000, 1000).
    labelArea(textAt(1000, 1000, "p=1", 0)).bounds(l, t, r, b);
    EXPECT_DOUBLE_EQ(l, 1000);
    EXPECT_DOUBLE_EQ(t, 950);
    EXPECT_DOUBLE_EQ(r, 1075);
    EXPECT_DOUBLE_EQ(b, 1000);
    // A lowered "1" reaches 0.15 of the height below the line; the marks take no cell.
    labelArea(textAt(1000, 1000, "p\\D1", 0)).bounds(l, t, r, b);
    EXPECT_DOUBLE_EQ(r, 1050);
    EXPECT_DOUBLE_EQ(b, 1007.5);
    // Turned by 90°: it runs upwards from the anchor, standing left of it.
    labelArea(textAt(1000, 1000, "p=1", 90)).bounds(l, t, r, b);
    EXPECT_NEAR(l, 950, 1e-9);
    EXPECT_NEAR(t, 925, 1e-9);
    EXPECT_NEAR(r, 1000, 1e-9);
    EXPECT_NEAR(b, 1000, 1e-9);
}

// Rows of a table: a lowered character reaches below the line only in its own cell, a
// raised one above the top only in its own, as the viewer sets them; the rest of the text
// keeps to its line and top.
TEST(FigureGeometry, ShiftedCharactersReachOnlyFromTheirOwnCells) {
    struct Case {
        const char* what;
        TextRecord upper, lower;
        bool overlap;
    } cases[] = {
        // Rows 95 apart, texts 75 high: "G" (cell 6, x 225 .. 262.5) reaches 11.25 below
        // 1000, the raised "2" of the lower row (cell 23, x 862.5 .. 900) 9 above 1020.
        {"lowered and raised characters far apart", TextRecord{{0, 1000}, 75, 75, 0, 0, "     q\\DG =  86.617 (kN/m\\U2)"},
         TextRecord{{0, 1095}, 75, 75, 0, 0, "     qa = 882.906 (kN/m\\U2)"}, false},
        // The same rows with the lower one's raised "2" under the "G": 1011.25 below 1011.
        {"the raised character under the lowered one", TextRecord{{0, 1000}, 75, 75, 0, 0, "     q\\DG"},
         TextRecord{{0, 1095}, 75, 75, 0, 0, "     q\\U2"}, true},
        // Rows 100 apart, texts 80 high: "3" reaches 12 below 1000 over the "η" of the row
        // below (cells 0 and 1, 80 wide), which starts at 1020, and over its raised "*"
        // (cell 2, from 1010.4).
        {"a lowered character over the next row's text", TextRecord{{0, 1000}, 80, 80, 0, 0, "λ\\D3"},
         TextRecord{{0, 1100}, 80, 80, 0, 0, "η\\U*"}, true},
        {"a lowered character beside the next row's text", TextRecord{{0, 1000}, 80, 80, 0, 0, "λ\\D3"},
         TextRecord{{0, 1092}, 80, 80, 0, 0, "η"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textsOverlap(c.upper, c.lower), c.overlap) << c.what;
        const std::vector<FigureRecord> records{c.upper, c.lower};
        EXPECT_EQ(labelClashes(records, [](std::size_t, std::size_t) { return false; }).size(), c.overlap ? 1u : 0u) << c.what;
    }
}

TEST(FigureGeometry, WhatCrossesATurnedText) {
    const LabelArea upright = labelArea(textAt(1000, 1000, "p=1", 90));   // x 950..1000, y 925..1000
    struct Case {
        const char* what;
        LineRecord line;
        bool crosses;
    } cases[] = {
        {"level through it", lineFrom(900, 960, 1100, 960), true},
        {"level above it", lineFrom(900, 915, 1100, 915), false},
        {"upright beside it", lineFrom(1010, 900, 1010, 1100), false},
        {"upright through it", lineFrom(975, 900, 975, 1100), true},
        {"ending short of it", lineFrom(900, 960, 940, 960), false},
    };
    for (const Case& c : cases) EXPECT_EQ(!crossing(c.line, upright).empty(), c.crosses) << c.what;
    // A level text sharing only its left edge with the turned one does not overlap it; one
    // 10 units further left does.
    EXPECT_FALSE(overlaps(upright, labelArea(textAt(1000, 1000, "p=1", 0))));
    EXPECT_TRUE(overlaps(upright, labelArea(textAt(990, 1000, "p=1", 0))));
    // An angle mark of radius 60 about (960, 1040) runs through the text's lower part.
    AngleRecord arc;
    arc.vertex = {960, 1040};
    arc.a = {1020, 1040};
    arc.b = {960, 980};
    EXPECT_EQ(crossing(arc, upright), "an angle mark");
}

// An exemption is asked only of what does meet a text, and counts what it excused: the
// crossings and overlapping pairs, not the pairs looked at.
TEST(FigureGeometry, ExemptionsCountTheCrossingsTheyExcused) {
    // "p=1" covers x 1000..1075, y 950..1000; "x" x 1050..1075, y 940..990 (over "p=1"); the
    // level line at y 975 runs through both; the other line and the far text meet nothing.
    const std::vector<FigureRecord> records{textAt(1000, 1000, "p=1"), lineFrom(900, 975, 1100, 975),
                                            lineFrom(900, 800, 1100, 800), textAt(1050, 990, "x"),
                                            textAt(3000, 3000, "far")};
    int asked = 0;
    Excused excused;
    const auto all = labelClashes(
        records, [&](std::size_t, std::size_t) { return ++asked, "everything"; }, &excused);
    EXPECT_TRUE(all.empty());
    // The line through "p=1" and through "x", and the pair of texts: 3, each asked once.
    EXPECT_EQ(excused, (Excused{{"everything", 3}}));
    EXPECT_EQ(asked, 3);
    // Excusing only the line through "p=1": the line through "x" and the pair stay faults.
    excused.clear();
    const auto some = labelClashes(
        records, [](std::size_t i, std::size_t k) { return i == 0 && k == 1 ? "the line of p" : nullptr; }, &excused);
    ASSERT_EQ(some.size(), 2u);
    EXPECT_EQ(some[0].label, 0u);
    EXPECT_EQ(some[0].other, 3u);
    EXPECT_EQ(some[0].what, "a text");
    EXPECT_EQ(some[1].label, 3u);
    EXPECT_EQ(some[1].other, 1u);
    EXPECT_EQ(some[1].what, "a line");
    EXPECT_EQ(excused, (Excused{{"the line of p", 1}}));
}

TEST(FigureScene, WhatMeetsATextWhereverItStands) {
    Scene scene;
    scene.addRecord(lineFrom(0, 1000, 5000, 1000), 0);        // a long level line, through many cells
    scene.addRecord(textAt(3000, 2000, "b=7.000m"), 1);       // x 3000..3200, y 1950..2000
    scene.addRecord(ArrowRecord{{100, 3000}, {110, 3000}, 25, 12, 2}, 2);   // a short double arrow
    // "x=1" is 75 wide and 50 high above its anchor; the line's pen reaches 2.3 units about it.
    struct Case {
        const char* what;
        TextRecord text;
        double room;
        bool meets;
    } cases[] = {
        {"on the line far from its ends", textAt(4500, 1020, "x=1"), 0, true},
        {"just above the line", textAt(4500, 995, "x=1"), 0, false},
        {"just above the line, 5 units kept", textAt(4500, 995, "x=1"), 5, true},
        {"over the text", textAt(3150, 1980, "x=1"), 0, true},
        {"beside the text", textAt(3210, 1980, "x=1"), 0, false},
        {"turned, its upper end over the text", textAt(3100, 2060, "x=1", 90), 0, true},
        {"beside the arrow, under its head that reaches past the end", textAt(111, 3010, "x=1"), 0, true},
        {"beside the arrow, clear of its head", textAt(140, 3010, "x=1"), 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(scene.meets(labelArea(c.text), c.room), c.meets) << c.what;
    // The records passed over are not met.
    EXPECT_FALSE(scene.meets(labelArea(textAt(3150, 1980, "x=1")), 0, [](const Scene::Item& i) { return i.owner == 1; }));
}

TEST(FigureGeometry, WithinALengthAsHypotAnswersIt) {
    // By hand: the 3-4-5 triangle, and lengths just either side of a limit.
    struct Case {
        double dx, dy, limit;
        bool within;
    } cases[] = {
        {3, 4, 5, true},        {-3, -4, 5, true},   {3, 4, 4.999, false},   {300, 400, 500, true},
        {300, 400.01, 500, false}, {0, 0, 0, true},  {0, 0, 100, true},      {100, 0, 100, true},
        {100.000001, 0, 100, false}, {1e200, 1e200, 1e300, true}, {1e300, 1e300, 1e300, false}, {1e-200, 0, 1e-201, false},
    };
    for (const Case& c : cases) EXPECT_EQ(withinLength(c.dx, c.dy, c.limit), c.within) << c.dx << " " << c.dy << " " << c.limit;
    // On the border, where the squared length and hypot may round to different sides, it
    // answers as hypot does: lengths a few units in the last place off the limit, in many
    // directions.
    int differs = 0;
    for (const double limit : {100.0, 400.0, 512.0, 7.3})
        for (int k = 0; k < 400; ++k) {
            const double a = k * 0.0039269908169872;   // up to a quarter turn
            for (int u = -4; u <= 4; ++u) {
                const double len = limit * (1 + u * 1.1102230246251565e-16);
                const double dx = len * std::cos(a), dy = len * std::sin(a);
                differs += withinLength(dx, dy, limit) != (std::hypot(dx, dy) <= limit);
            }
        }
    EXPECT_EQ(differs, 0);
}

TEST(FigureScene, ACutBackOrClearedSceneMeetsOnlyWhatStandsInIt) {
    Scene scene;
    scene.addRecord(lineFrom(0, 1000, 5000, 1000), 0);    // kept in pieces over many cells
    scene.addRecord(textAt(3000, 2000, "b=7.000m"), 1);   // x 3000..3200, y 1950..2000
    const std::size_t kept = scene.items().size();
    scene.addRecord(textAt(1000, 2000, "x=1"), 2);                 // x 1000..1075, y 1950..2000
    scene.addRecord(lineFrom(0, 3000, 3000, 4000), 3);             // sloping, in pieces
    scene.addRecord(ArrowRecord{{3000, 2500}, {3300, 2500}, 25, 12, 2}, 4);
    // Spots (of "x=1", 75 by 50) on each record, and one clear of all.
    const LabelArea onLine = labelArea(textAt(4500, 1020, "x=1")), onText = labelArea(textAt(3150, 1980, "x=1")),
                    onAdded = labelArea(textAt(1010, 1990, "x=1")), onSloping = labelArea(textAt(1500, 3520, "x=1")),
                    onArrow = labelArea(textAt(3100, 2520, "x=1")), clear = labelArea(textAt(2000, 2600, "x=1"));
    struct Case {
        const char* what;
        LabelArea area;
        bool beforeCut, afterCut;
    } cases[] = {
        {"the long line", onLine, true, true},        {"the first text", onText, true, true},
        {"the text added later", onAdded, true, false}, {"the sloping line added later", onSloping, true, false},
        {"the arrow added later", onArrow, true, false}, {"nothing", clear, false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(scene.meets(c.area, 0), c.beforeCut) << c.what;
    scene.truncate(kept);
    EXPECT_EQ(scene.items().size(), kept);
    for (const Case& c : cases) EXPECT_EQ(scene.meets(c.area, 0), c.afterCut) << "cut back: " << c.what;
    // Added again after the cut, and after a second cut, as before.
    scene.addRecord(textAt(1000, 2000, "x=1"), 2);
    EXPECT_TRUE(scene.meets(onAdded, 0));
    EXPECT_TRUE(scene.meets(onText, 0));
    scene.truncate(kept);
    EXPECT_FALSE(scene.meets(onAdded, 0));
    // Cleared, nothing; filled again, what it holds.
    scene.clear();
    EXPECT_TRUE(scene.items().empty());
    for (const Case& c : cases) EXPECT_FALSE(scene.meets(c.area, 0)) << "cleared: " << c.what;
    scene.addRecord(lineFrom(0, 3000, 3000, 4000), 3);
    EXPECT_TRUE(scene.meets(onSloping, 0));
    EXPECT_FALSE(scene.meets(onLine, 0));
}

TEST(FigureScene, ALentSceneComesEmptyAndNeverToTwoAtOnce) {
    const LabelArea onText = labelArea(textAt(3150, 1980, "x=1"));
    {
        LentScene first;
        first->addRecord(textAt(3000, 2000, "b=7.000m"), 1);
        EXPECT_TRUE(first->meets(onText, 0));
        LentScene second;
        EXPECT_NE(&*first, &*second);
        EXPECT_FALSE(second->meets(onText, 0));
    }
    LentScene again;
    EXPECT_TRUE(again->items().empty());
    EXPECT_FALSE(again->meets(onText, 0));
}

}  // namespace
}  // namespace figure_geometry
