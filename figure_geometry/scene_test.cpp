// What a scene of records answers about a place: a text's area (worked out by hand from its
// cells, half its height each) met by texts and strokes wherever they stand in its grid, the
// records passed over, and the room kept about it.
#include "figure_geometry/scene.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace figure_geometry
