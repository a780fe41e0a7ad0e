// The text, entity and dimension writers on their own: geometry worked out by hand, and the
// handles each writer takes against the count the first pass adds up for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "converter/dxf_dimensions.h"
#include "converter/dxf_entities.h"
#include "converter/dxf_test_support.h"
#include "converter/dxf_text.h"

using namespace converter;
using converter::test::Entity;
using converter::test::ExpectedGroup;

namespace {

// A conversion state writing into memory, with n = 0, L = 1 and D dimension blocks.
struct Sink {
    explicit Sink(int D = 0, const std::string& face = "ＭＳ ゴシック") {
        // D has to be set before finishCounting and allocateTables, since the table of text points
        // is sized for the dimensions.
        st.D = D;
        st.fontFace = face;
        st.finishCounting(0);
        st.allocateTables();
        // The state keeps the address of a member of this same Sink, so a Sink must stay where it
        // was built.
        st.out = &out;
        // A round first handle makes the expected values easy to read: the first entity gets 100,
        // the next 101.
        st.E = 0x100;
    }
    // Every group run that starts with code 0 is one entity.
    // What was written, the groups still gathered included.
    std::string text() const {
        st.flush();
        return out.str();
    }
    std::vector<Entity> entities() const {
        std::vector<Entity> out_;
        for (const test::Group& g : test::parseGroups(text())) {
            // Groups ahead of the first code 0 belong to no entity and are dropped.
            if (g.code == 0)
                out_.push_back({"", g.value, {}});
            else if (!out_.empty())
                out_.back().groups.push_back(g);
        }
        return out_;
    }
    std::vector<std::string> types() const {
        std::vector<std::string> t;
        for (const Entity& e : entities()) t.push_back(e.type);
        return t;
    }
    // E moves on by one for each handle given out, so its distance from the start value is the
    // number taken.
    long long taken() const { return st.E - 0x100; }
    std::ostringstream out;
    // Mutable because text() is const but has to flush the groups the state still holds.
    mutable DxfConversionState st;
};

// Layer 0 and no colour, line type or line weight of its own: a negative value leaves the group
// out.
const EntityStyle kByLayer{0, -1, -1, -1};

using Types = std::vector<std::string>;

TEST(TextSegments, CountedBetweenMarkers) {
    // A backslash at the very end or before another letter is plain text. The second CP932 byte of
    // "ソ" is a backslash, so that row would give a false \U marker if the text were searched in
    // CP932 instead of UTF-8.
    struct Case {
        const char* text;
        int segments;
    } cases[] = {
        {"", 0},          {"ABC", 1},         {"\\U", 0},      {"\\U\\D", 0},
        {"A\\UB", 2},     {"\\MA", 1},        {"A\\", 1},      {"A\\xB", 1},
        {"a\\ub\\dc", 3}, {"漢\\U字", 2},     {"ソUX", 1},     {"A\\U\\DB", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(countTextSegments(c.text), c.segments) << c.text;
}

TEST(TextSegments, WrittenTextsMatchTheCount) {
    for (const char* text : {"", "\\U\\D", "X\\U2\\D3\\M4", "漢字\\d1"}) {
        Sink s;
        writeSegmentedText(s.st, kByLayer, {0, 0}, 200, 200, 20, 0, text);
        // One handle per TEXT: "X\U2\D3\M4" takes 4, and a text of markers alone takes none.
        EXPECT_EQ(s.taken(), countTextSegments(text)) << text;
    }
}

TEST(TextSegments, UpperAndLowerRunsStartWhereTheNormalRunEnded) {
    // "A", then upper "1", then lower "2", then normal "B": H = W = 200, G = 0.
    // A: 0..100; upper 1 at (100, 100)-(150, 100), its pen (150, 0) now the farthest and so
    // the main pen; lower 2 at (100, 0)-(150, 0), its pen not strictly farther: B starts at 150.
    Sink s;
    writeSegmentedText(s.st, kByLayer, {0, 0}, 200, 200, 0, 0, "A\\U1\\D2\\MB");
    const std::vector<Entity> e = s.entities();
    ASSERT_EQ(e.size(), 4u);
    // An empty answer from matchInOrder means a match. Groups that are not listed may stand
    // between the listed ones, as 30, 1, 50, 7 and 72 do here.
    EXPECT_EQ(test::matchInOrder(e[1], {{10, "100.000000"}, {20, "100.000000"}, {40, "100.000000"}, {11, "150.000000"}}), "");
    EXPECT_EQ(test::matchInOrder(e[2], {{10, "100.000000"}, {20, "0.000000"}, {40, "100.000000"}, {11, "150.000000"}}), "");
    EXPECT_EQ(test::matchInOrder(e[3], {{10, "150.000000"}, {20, "0.000000"}, {40, "200.000000"}, {11, "250.000000"}}), "");
}

TEST(DimensionText, EmptyTextStoresThePointOnly) {
    // One dimension, so that slot 0 of the text points exists.
    Sink s(1);
    writeDimensionText(s.st, 0, kByLayer, {10, 20}, 4, 4, 0, 90, "");
    EXPECT_EQ(s.taken(), 0);
    EXPECT_TRUE(s.text().empty());
    // The middle of the text height: O + (H / 2) v with v = (cos 180, sin 180).
    EXPECT_NEAR(s.st.textPoints[0].x, 8.0, 1e-12);
    // The floating-point sine of 180 degrees is about 1.2e-16 and not 0, hence a tolerance instead
    // of equality.
    EXPECT_NEAR(s.st.textPoints[0].y, 20.0, 1e-12);
}

TEST(EntityHead, StyleGroupsOnlyWhenNotNegative) {
    Sink s;
    writeLine(s.st, {0, -1, -1, -1}, 0, 0, 1, 1);
    writeLine(s.st, {0, 3, 0, 25}, 0, 0, 1, 1);
    const std::vector<Entity> e = s.entities();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_FALSE(e[0].has(6) || e[0].has(62) || e[0].has(370));
    // The style is layer, colour, line type and weight, but the groups come out as 8, 6, 62 and
    // 370. Line type 0 gives CONTINUOUS; the handle is 101 because the first line took 100.
    EXPECT_EQ(test::matchInOrder(e[1], {{5, "101"}, {100, "AcDbEntity"}, {8, "0"}, {6, "CONTINUOUS"}, {62, "3"}, {370, "25"}}), "");
}

TEST(PointMark, HandlesByCode) {
    struct Case {
        int code;
        int counted;   // by hand from the two digits
        Types drawn;
    };
    // Each digit adds its own figure. Code 34 takes 6 handles for the closed outline (POLYLINE,
    // four VERTEX, SEQEND) and 2 for the cross, 8 in all; code 46 takes 5 for three vertices and 1
    // for a line.
    const std::vector<Case> cases = {
        {0, 0, {}},
        {2, 1, {"CIRCLE"}},
        {3, 2, {"LINE", "LINE"}},
        {12, 2, {"CIRCLE", "CIRCLE"}},
        {22, 3, {"CIRCLE", "CIRCLE", "CIRCLE"}},
        {17, 1, {"CIRCLE"}},
        {34, 8, {"POLYLINE", "VERTEX", "VERTEX", "VERTEX", "VERTEX", "SEQEND", "LINE", "LINE"}},
        {46, 6, {"POLYLINE", "VERTEX", "VERTEX", "VERTEX", "SEQEND", "LINE"}},
        {52, 1, {}},   // no figure of its own: nothing drawn, yet counted for the 2
        {57, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Sink s;
        writePointMark(s.st, kByLayer, 0, 0, 10, c.code);
        // The count and the handles really taken are checked apart, because for code 52 they
        // differ: 1 counted, 0 taken.
        EXPECT_EQ(countPointMarkHandles(c.code), c.counted);
        EXPECT_EQ(s.types(), c.drawn);
        EXPECT_EQ(s.taken(), static_cast<long long>(c.drawn.size()));
    }
}

TEST(ArrowLine, ArrowOfNoLengthWritesNoNumbersThatAreNotNumbers) {
    Sink s;
    // Both ends lie at (5, 5), so the arrow has no direction: dividing by its length would give 0
    // / 0, which prints as "nan".
    writeArrowLine(s.st, kByLayer, 5, 5, 5, 5, 10, 4, 25);
    EXPECT_EQ(s.taken(), countArrowLineHandles(25));
    EXPECT_EQ(s.text().find("nan"), std::string::npos);
    EXPECT_EQ(countArrowLineHandles(9), 5);
    EXPECT_EQ(countArrowLineHandles(10), 6);
    EXPECT_EQ(countArrowLineHandles(20), 11);
}

// ---- linear dimensions: P2 = (0, 0), P3 = (100, 0) unless said otherwise ----

LinearDimension linear() {
    LinearDimension d;
    d.p[0] = {0, -20};
    d.p[1] = {100, -20};
    d.p[2] = {0, 0};
    d.p[3] = {100, 0};
    d.p[4] = {50, 5};
    d.lineFlag = d.ext1 = d.ext2 = 1;
    d.arrow1 = d.arrow2 = {11, 0.5, 1};
    d.decimals = -1;
    d.text = {2.5, 2.5, 0, 0, "100"};
    return d;
}

// Writes block and DIMENSION; checks the block's handles against its count.
std::pair<std::vector<Entity>, Entity> writeLinear(const LinearDimension& d) {
    // The block and the DIMENSION go to separate sinks so that their handles can be told apart:
    // the block's must equal its count, and the DIMENSION adds exactly one. The counting pass
    // relies on that when it adds 1 per dimension.
    Sink s(1);
    writeLinearDimensionBlock(s.st, 0, d);
    EXPECT_EQ(s.taken(), countLinearDimensionHandles(d));
    Sink e(1);
    writeLinearDimension(e.st, 0, d);
    EXPECT_EQ(e.taken(), 1);
    std::vector<Entity> block = s.entities();
    // Leave out the frame: BLOCK, ENDBLK and the opening of ENTITIES.
    std::vector<Entity> inner;
    // With D = 1 the first block is also the last, so it closes its section and opens ENTITIES as
    // well.
    for (const Entity& x : block)
        if (x.type != "BLOCK" && x.type != "ENDBLK" && x.type != "ENDSEC" && x.type != "SECTION") inner.push_back(x);
    return {inner, e.entities().at(0)};
}

TEST(LinearDimension, HorizontalVerticalAndSloped) {
    // Group 70 is 160 for a level or upright line and 161 for a sloped one, which is an aligned
    // dimension. The angle in group 50 is left out when it is 0.
    struct Case {
        Point p3;
        const char* kind;
        bool has50;
        bool rotated;
    } cases[] = {
        {{100, 0}, "160", false, true},
        {{0, 100}, "160", true, true},
        {{100, 50}, "161", false, false},
    };
    for (const Case& c : cases) {
        LinearDimension d = linear();
        d.p[3] = c.p3;
        const Entity dim = writeLinear(d).second;
        EXPECT_EQ(dim.get(70), c.kind);
        EXPECT_EQ(dim.has(50), c.has50);
        if (c.has50) {
            EXPECT_EQ(dim.get(50), "90.0");
        }
        bool rotated = false;
        // Group 100 stands several times in one entity, so the whole list is searched.
        for (const test::Group& g : dim.groups) rotated |= g.code == 100 && g.value == "AcDbRotatedDimension";
        EXPECT_EQ(rotated, c.rotated);
    }
}

TEST(LinearDimension, DecimalsChooseBetweenTextAndPrecision) {
    LinearDimension d = linear();
    // With decimals at -1 the record's own text goes into group 1. From 0 upwards group 1 is left
    // out, and the precision follows as variable 271 in the extended data, where one 1070 names
    // the variable and the next group holds its value.
    d.text.text = "12.50";
    Entity dim = writeLinear(d).second;
    EXPECT_EQ(dim.get(1), "12.50");
    EXPECT_EQ(test::matchInOrder(dim, {{1070, "140"}, {1040, "2.500000"}, {1002, "}"}}), "");
    for (const test::Group& g : dim.groups) EXPECT_FALSE(g.code == 1070 && g.value == "271");
    d.decimals = 2;
    dim = writeLinear(d).second;
    EXPECT_FALSE(dim.has(1));
    EXPECT_EQ(test::matchInOrder(dim, {{1070, "271"}, {1070, "2"}, {1002, "}"}}), "");
}

TEST(LinearDimension, ClosedArrowsInsideShortenTheLine) {
    // Type 11 of size 0.5: arrow length 7.5 x 0.5 = 3.75.
    const auto [block, dim] = writeLinear(linear());
    ASSERT_EQ(block.size(), 6u);   // text, two extension lines, dimension line, two arrowheads
    // The line stops at the base of both arrowheads: 0 + 3.75 and 100 - 3.75 = 96.25.
    EXPECT_EQ(test::matchInOrder(block[3], {{10, "3.750000"}, {20, "0.000000"}, {11, "96.250000"}, {21, "0.000000"}}), "");
    EXPECT_EQ(test::matchInOrder(block[4], {{2, "_CLOSED"}, {10, "0.000000"}, {41, "3.750000"}, {50, "180.000000"}}), "");
    // The head at P3 points along the line, and a rotation of 0 is not written.
    EXPECT_FALSE(block[5].has(50));
    EXPECT_EQ(test::matchInOrder(dim, {{1070, "343"}, {1005, "2E"}, {1070, "344"}, {1005, "2E"}, {1070, "41"}, {1040, "3.750000"}}), "");
}

TEST(LinearDimension, ObliqueMarksDoNotShortenTheLine) {
    LinearDimension d = linear();
    d.arrow1 = d.arrow2 = {10, 0.5, 1};
    const auto [block, dim] = writeLinear(d);
    ASSERT_EQ(block.size(), 6u);
    // An oblique stroke leaves no room for a head, so the line reaches both points.
    EXPECT_EQ(test::matchInOrder(block[3], {{10, "0.000000"}, {11, "100.000000"}}), "");
    // 2.5 x sqrt(2) x 0.5 = 1.767767
    EXPECT_EQ(test::matchInOrder(block[4], {{2, "_OBLIQUE"}, {41, "1.767767"}}), "");
    EXPECT_EQ(test::matchInOrder(dim, {{1070, "343"}, {1005, "2D"}}), "");
}

TEST(LinearDimension, FilledTriangleArrowIsASolid) {
    LinearDimension d = linear();
    d.arrow1 = d.arrow2 = {6, 0.5, 1};
    const auto [block, dim] = writeLinear(d);
    ASSERT_EQ(block.size(), 6u);
    // Length 3.75 back from P2 along the line, base width 3.75 / 3 = 1.25.
    EXPECT_EQ(block[4].type, "SOLID");
    // The base corners lie at half the width to either side, 1.25 / 2 = 0.625. The third and
    // fourth corners coincide at P2, which makes the four-cornered SOLID a triangle.
    EXPECT_EQ(test::matchInOrder(block[4], {{100, "AcDbTrace"}, {10, "3.750000"}, {20, "-0.625000"}, {11, "3.750000"}, {21, "0.625000"},
                                            {12, "0.000000"}, {22, "0.000000"}, {13, "0.000000"}, {23, "0.000000"}}), "");
    EXPECT_EQ(test::matchInOrder(block[3], {{10, "3.750000"}, {11, "96.250000"}}), "");
    // A filled triangle needs no arrow block, so neither end names one.
    for (const test::Group& g : dim.groups) EXPECT_FALSE(g.code == 1070 && (g.value == "343" || g.value == "344"));
}

TEST(LinearDimension, OutsideArrowsGetOutsideExtensions) {
    LinearDimension d = linear();
    d.arrow1.mode = d.arrow2.mode = 2;
    d.g1 = d.g2 = 10;
    const auto [block, dim] = writeLinear(d);
    // The six entities of the inside form plus one outer line at each end.
    ASSERT_EQ(block.size(), 8u);
    // The outer line starts behind the arrowhead, at -3.75, and ends at -g1 = -10; the line
    // between the points keeps its full length.
    EXPECT_EQ(test::matchInOrder(block[3], {{10, "-3.750000"}, {11, "-10.000000"}}), "");
    EXPECT_EQ(test::matchInOrder(block[4], {{10, "0.000000"}, {11, "100.000000"}}), "");
    EXPECT_EQ(test::matchInOrder(block[5], {{10, "103.750000"}, {11, "110.000000"}}), "");
    EXPECT_FALSE(block[6].has(50));   // at P2 pointing inward: towards P3
    EXPECT_EQ(block[7].get(50), "180.000000");
}

TEST(LinearDimension, WithoutDimensionLine) {
    LinearDimension d = linear();
    d.lineFlag = 0;
    d.arrow1.mode = d.arrow2.mode = 2;
    const auto [block, dim] = writeLinear(d);
    EXPECT_EQ(Types({"TEXT", "LINE", "LINE", "LINE"}), [&] {
        Types t;
        for (const Entity& e : block) t.push_back(e.type);
        return t;
    }());
    EXPECT_EQ(test::matchInOrder(block[3], {{10, "0.000000"}, {11, "100.000000"}}), "");
    // Variables 281 and 282 set to 1 suppress both halves of the dimension line in the DIMENSION
    // too, so that it agrees with the block.
    EXPECT_EQ(test::matchInOrder(dim, {{1070, "281"}, {1070, "1"}, {1070, "282"}, {1070, "1"}}), "");
    d.arrow2.mode = 1;   // a line P2-P3 only when both are outside
    // What stays is the text and the two extension lines.
    EXPECT_EQ(writeLinear(d).first.size(), 3u);
}

TEST(LinearDimension, LastBlockOpensEntities) {
    Sink s(2);
    writeLinearDimensionBlock(s.st, 0, linear());
    // Blocks have to be written in the order of their index, because the one with index D - 1
    // opens ENTITIES. Names count from 1, so index 1 is *D2.
    EXPECT_EQ(s.text().find("ENTITIES"), std::string::npos);
    writeLinearDimensionBlock(s.st, 1, linear());
    EXPECT_NE(s.text().find("  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"), std::string::npos);
    EXPECT_NE(s.text().find("*D2"), std::string::npos);
}

// ---- angular and radial dimensions ----

AngularDimension angular() {
    // A right angle about the origin with its arc at radius 10. P1 and P2 lie on the arc as well
    // until a test moves them.
    AngularDimension d;
    d.p[0] = {0, 0};
    d.p[1] = {10, 0};
    d.p[2] = {0, 10};
    d.p[3] = {10, 0};
    d.p[4] = {0, 10};
    d.p[5] = {5, 5};
    d.arcFlag = 1;
    d.arrow1 = d.arrow2 = {10, 0.2, 1};
    d.decimals = 1;
    d.text = {2.5, 2.5, 0, 0, "90"};
    return d;
}

TEST(AngularDimension, FullCircleDimensionPointLiesOppositeTheStart) {
    AngularDimension d = angular();
    // Equal start and end points stand for the whole circle and not for an arc of no length.
    d.p[4] = d.p[3];
    Sink s(1);
    writeAngularDimensionBlock(s.st, 0, d);
    EXPECT_EQ(s.taken(), countAngularDimensionHandles(d));
    const Types t = s.types();
    EXPECT_NE(std::find(t.begin(), t.end(), "CIRCLE"), t.end());
    Sink e(1);
    writeAngularDimension(e.st, 0, d);
    // The start (10, 0) mirrored at the centre (0, 0) gives (-10, 0). Group 70 is 165, the 160 of
    // the linear form plus 5 for an angle given by three points.
    EXPECT_EQ(test::matchInOrder(e.entities().at(0), {{10, "-10.000000"}, {20, "0.000000"}, {70, "165"}}), "");
}

TEST(AngularDimension, AngleFormatSetsUnitAndDecimals) {
    // Format 0 passes the decimals on; format 1 adds 2 and format 2 adds 4, up to a limit of 8: 1
    // + 4 = 5, while 6 + 4 stops at 8. With INT_MAX the sum itself would overflow, so the limit
    // has to apply before adding.
    struct Case {
        int format, decimals;
        const char* unit;
        const char* adec;
    } cases[] = {{0, 3, "0", "3"}, {1, 1, "1", "3"}, {2, 1, "1", "5"}, {2, 6, "1", "8"},
                   // The largest decimals a record can carry still gives 8.
                   {2, INT_MAX, "1", "8"}, {1, INT_MAX, "1", "8"}};
    for (const Case& c : cases) {
        AngularDimension d = angular();
        d.angleFormat = c.format;
        d.decimals = c.decimals;
        Sink e(1);
        writeAngularDimension(e.st, 0, d);
        EXPECT_EQ(test::matchInOrder(e.entities().at(0), {{1070, "275"}, {1070, c.unit}, {1070, "179"}, {1070, c.adec}, {1002, "}"}}), "")
            << c.format << " " << c.decimals;
    }
}

TEST(AngularDimension, OutsideArcsAndExplodedCounts) {
    AngularDimension d = angular();
    d.arrow1 = d.arrow2 = {11, 0.2, 2};
    d.g1 = d.g2 = 5;
    d.ext1 = d.ext2 = 1;
    // Moved in to radius 5, so that the extension lines have a length to draw.
    d.p[1] = {5, 0};
    d.p[2] = {0, 5};
    Sink s(1);
    writeAngularDimensionBlock(s.st, 0, d);
    EXPECT_EQ(s.taken(), countAngularDimensionHandles(d));
    d.textFlag = 1;
    Sink x;
    writeExplodedAngularDimension(x.st, d);
    EXPECT_EQ(x.taken(), countExplodedAngularHandles(d));
    // The loose form has no BLOCK around it: the text, two extension lines, the arc with its two
    // outside pieces, and two arrowheads.
    EXPECT_EQ(x.types(), Types({"TEXT", "LINE", "LINE", "ARC", "ARC", "ARC", "INSERT", "INSERT"}));
    // The exploded form takes no dimension number.
    EXPECT_EQ(x.st.textPoints[0].x, 0.0);
}

RadialDimension radial() {
    // The points lie on one ray from the centre, so the expected numbers are plain x values. The
    // text stays empty, and therefore no TEXT appears in the block.
    RadialDimension d;
    d.p[0] = {0, 0};
    d.p[1] = {10, 0};
    d.p[2] = {30, 0};
    d.p[3] = {10, 0};
    d.p[4] = {30, 0};
    d.p[5] = {40, 0};
    d.p[6] = {20, 2};
    d.seg1 = d.seg2 = 1;
    d.arrow = {11, 0.2, 1};
    d.decimals = 1;
    return d;
}

TEST(RadialDimension, SegmentOneOnTheCentreSideShortensSegmentTwo) {
    // P2 = P4: no first segment line; the second one runs from P4 to 1.5 short of P3.
    const RadialDimension d = radial();
    Sink s(1);
    writeRadialDimensionBlock(s.st, 0, d);
    EXPECT_EQ(s.taken(), countRadialDimensionHandles(d));
    const std::vector<Entity> e = s.entities();
    ASSERT_EQ(s.types(), Types({"BLOCK", "LINE", "INSERT", "ENDBLK", "ENDSEC", "SECTION"}));
    // The arrow is 7.5 x 0.2 = 1.5 long, so the line from 30 ends at 10 + 1.5 = 11.5.
    EXPECT_EQ(test::matchInOrder(e[1], {{10, "30.000000"}, {20, "0.000000"}, {11, "11.500000"}, {21, "0.000000"}}), "");
    EXPECT_EQ(test::matchInOrder(e[2], {{2, "_CLOSED"}, {10, "10.000000"}, {41, "1.500000"}, {50, "180.000000"}}), "");
}

TEST(RadialDimension, NoSegmentsNoLinesNoArrow) {
    RadialDimension d = radial();
    d.seg1 = d.seg2 = d.seg3 = 0;
    Sink s(1);
    writeRadialDimensionBlock(s.st, 0, d);
    EXPECT_EQ(s.types(), Types({"BLOCK", "ENDBLK", "ENDSEC", "SECTION"}));
    EXPECT_EQ(s.taken(), countRadialDimensionHandles(d));
    Sink e(1);
    writeRadialDimension(e.st, 0, d);
    // The empty block goes with a DIMENSION that suppresses both line halves but still carries its
    // arrow block and size.
    EXPECT_EQ(test::matchInOrder(e.entities().at(0),
                                 {{1070, "344"}, {1005, "2E"}, {1070, "41"}, {1040, "1.500000"}, {1070, "281"}, {1070, "1"},
                                  {1070, "282"}, {1070, "1"}, {1070, "140"}, {1070, "271"}, {1070, "1"}, {1070, "172"}, {1070, "0"}}),
              "");
}

TEST(Leader, TwoPointsWithoutTheLastOneDrawNothing) {
    LeaderGroup g;
    g.xs = {0, 10};
    g.ys = {0, 0};
    g.breaks = {0, 0};
    // Without the last-point flag the second point is dropped, and the one that remains makes no
    // line.
    g.count = 2;
    Sink s;
    writeLeaderGroup(s.st, g);
    EXPECT_EQ(s.taken(), 0);
    EXPECT_EQ(countLeaderHandles(g.breaks, 2, 0, 0, ""), 0);
    g.lastPointFlag = 1;
    writeLeaderGroup(s.st, g);
    // The sink is used again: a single LEADER also proves that the first call wrote nothing.
    EXPECT_EQ(s.types(), Types({"LEADER"}));
    EXPECT_EQ(countLeaderHandles(g.breaks, 2, 1, 0, ""), 1);
}

}  // namespace
