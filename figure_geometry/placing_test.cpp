// The placing of free texts, on small figures worked out by hand: texts of 50 units (a
// character 25 wide), kept 10 off other texts and 3 off lines; the search steps by 25 units.
#include "figure_geometry/placing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>

#include "figure_geometry/clashes/label_clashes.h"

namespace figure_geometry {
namespace {

TextRecord textAt(int x, int y, const std::string& text, int angle = 0) { return freeTextAt(x, y, 50, text, angle).text; }

LineRecord lineFrom(int x1, int y1, int x2, int y2, int width = 2) {
    LineRecord l;
    l.a = {x1, y1};
    l.b = {x2, y2};
    l.width = width;
    return l;
}

FreeText freeAt(int x, int y, const std::string& text) { return freeTextAt(x, y, 50, text); }

// A figure's nearness test that takes only places whose box starts at `x` or further right.
std::function<bool(const LabelArea&)> boxStartsFrom(double x) {
    return [x](const LabelArea& area) {
        double l, t, r, b;
        area.bounds(l, t, r, b);
        return l >= x;
    };
}

const Bounds kSheet{0, 0, 4000, 4000};

// Every text of the records with the placements in place, as the tests of the figures see
// them: no text over another, no line through a text but its own.
std::vector<LabelClash> clashesWith(std::vector<FigureRecord> records, const std::vector<FreeTextOf>& texts,
                                    const std::vector<Placement>& placed, const std::vector<int>& groups) {
    std::vector<RecordRole> roles(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        roles[i].kind = std::holds_alternative<TextRecord>(records[i]) ? RecordRole::Text : RecordRole::Own;
        roles[i].group = i < groups.size() ? groups[i] : 0;
    }
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const auto at = static_cast<std::size_t>(texts[k].record);
        records[at] = placed[k].text;
        roles[at].kind = RecordRole::Free;
        if (placed[k].leader) {
            records.push_back(*placed[k].leader);
            RecordRole leader;
            leader.kind = RecordRole::Leader;
            leader.text = texts[k].record;
            roles.push_back(leader);
        }
    }
    for (RecordRole& r : roles)
        if (r.kind == RecordRole::Own && r.group == 0) r.kind = RecordRole::Drawing;
    auto out = labelClashes(records, [&](std::size_t i, std::size_t k) { return ownRecord(roles, i, k); });
    std::erase_if(out, [&](const LabelClash& c) { return roles[c.label].kind != RecordRole::Free; });
    for (const LabelClash& c : out) {
        const auto& t = std::get<TextRecord>(records[c.label]);
        ADD_FAILURE() << "\"" << t.text << "\" at (" << t.at.x << ", " << t.at.y << ") meets " << c.what << " (record "
                      << c.other << ")";
    }
    return out;
}

TEST(Placing, ATextClearWhereItsRuleDrawsItStaysThere) {
    // "1.000" is 125 wide: from (1000, 950) to (1125, 1000); the line 10 below it is 3 + a
    // pen's half off it.
    const std::vector<FigureRecord> records = {lineFrom(900, 1010, 1300, 1010), textAt(1000, 1000, "1.000")};
    const std::vector<FreeTextOf> texts = {{1, freeAt(1000, 1000, "1.000")}};
    const auto placed = placeTexts(records, {}, texts, kSheet);
    EXPECT_EQ(placed[0].way, Placement::AtWish);
    EXPECT_EQ(placed[0].text.at, (Point{1000, 1000}));
    EXPECT_FALSE(placed[0].leader);
}

TEST(Placing, ATextThatMayNotStayWhereItsRuleDrawsItLeavesThatPlaceClearAsItIs) {
    // Nothing stands near "1.000" at (1000, 1000); its figure knows it stands there too far from
    // what it names: it takes its form's place.
    Placer placer(kSheet);
    placer.stand(lineFrom(900, 2000, 1300, 2000), 0);
    FreeText t = freeAt(1000, 1000, "1.000");
    t.spots = {{{1000, 1200}, 0, false}};
    t.mayStayAtWish = false;
    const Placement p = placer.place(t, 1, 2);
    EXPECT_EQ(p.way, Placement::AtSpot);
    EXPECT_EQ(p.text.at, (Point{1000, 1200}));
    // The same in a whole figure's placing, where the texts clear at their wishes stay first.
    const std::vector<FigureRecord> records = {lineFrom(900, 2000, 1300, 2000), textAt(1000, 1000, "1.000")};
    const auto placed = placeTexts(records, {}, {{1, t}}, kSheet);
    EXPECT_EQ(placed[0].way, Placement::AtSpot);
    EXPECT_EQ(placed[0].text.at, (Point{1000, 1200}));
}
TEST(Placing, ATextOverAnotherTakesTheNearestClearPlace) {
    struct Case {
        const char* what;
        std::vector<Spot> spots;
        Point expected;
        Placement::Way way;
    } cases[] = {
        // The fixed text covers (1000, 950)-(1125, 1000); 10 off it the free one stands 60 above
        // or below, 135 to the left or right: the search's first of those, 75 up (of (0, -75)
        // and (0, 75) the one with the smaller y comes first).
        {"no form", {}, {1000, 925}, Placement::Near},
        // Its form's first clear place wins, however far (the first overlaps the fixed text).
        {"a form", {{{1050, 1000}, 0, false}, {{1000, 1400}, 0, false}}, {1000, 1400}, Placement::AtSpot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FigureRecord> records = {textAt(1000, 1000, "2.500"), textAt(1000, 1000, "1.000")};
        FreeText t = freeAt(1000, 1000, "1.000");
        t.spots = c.spots;
        const std::vector<FreeTextOf> texts = {{1, t}};
        const auto placed = placeTexts(records, {}, texts, kSheet);
        EXPECT_EQ(placed[0].text.at, c.expected);
        EXPECT_EQ(placed[0].way, c.way);
        EXPECT_TRUE(clashesWith(records, texts, placed, {}).empty());
    }
}

TEST(Placing, OnlyItsOwnLinesMayPassThroughAText) {
    // A line through the middle of "1.000" (y 975): of its own group it stays; of another group
    // it moves off by 3 and a pen's half: the line's pen reaches 975 +- 2.33, the text 50 high
    // clears it 25 + 3 + 2.33 above its middle, the search's first such place 50 up or down.
    for (const int lineGroup : {1, 2}) {
        SCOPED_TRACE(lineGroup);
        const std::vector<FigureRecord> records = {lineFrom(800, 975, 1400, 975), textAt(1000, 1000, "1.000")};
        FreeText t = freeAt(1000, 1000, "1.000");
        t.group = 1;
        const std::vector<FreeTextOf> texts = {{1, t}};
        const std::vector<int> groups = {lineGroup, 1};
        const auto placed = placeTexts(records, groups, texts, kSheet);
        if (lineGroup == 1) {
            EXPECT_EQ(placed[0].way, Placement::AtWish);
        } else {
            EXPECT_EQ(placed[0].text.at, (Point{1000, 950}));
            EXPECT_EQ(placed[0].way, Placement::Near);
        }
        EXPECT_TRUE(clashesWith(records, texts, placed, groups).empty());
    }
}

TEST(Placing, ALineFromFarAcrossATextMovesItAsOneNearWould) {
    // "1.000" at (2000, 1000), its box from (2000, 950) to (2125, 1000), under a line that comes
    // from the sheet's edge (two short lines at opposite corners spread the figure over the
    // whole sheet). The line's pen reaches 2.33 about it and a text keeps 3 off it.
    struct Case {
        const char* what;
        LineRecord line;
        Point expected;
    } cases[] = {
        // Level along y 975 from x 0 to 4000: the text clears it 50 up (the search's first
        // offset whose box ends above 969.67).
        {"level, its ends 2000 units off", lineFrom(0, 975, 4000, 975), {2000, 950}},
        // Upright along x 2060 from y 0 to 4000: 75 to the left, its box ending at 2050, left of
        // 2054.67 (of (-75, 0) and (75, 0), the first made).
        {"upright, its ends 1000 and 3000 units off", lineFrom(2060, 0, 2060, 4000), {1925, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FigureRecord> records = {lineFrom(0, 3990, 10, 4000), c.line, lineFrom(3990, 0, 4000, 10),
                                                   textAt(2000, 1000, "1.000")};
        const std::vector<FreeTextOf> texts = {{3, freeAt(2000, 1000, "1.000")}};
        const auto placed = placeTexts(records, {}, texts, kSheet);
        EXPECT_EQ(placed[0].way, Placement::Near);
        EXPECT_EQ(placed[0].text.at, c.expected);
        EXPECT_TRUE(clashesWith(records, texts, placed, {}).empty());
    }
}

TEST(Placing, ATextKeepsOffAPenAsWideAsTheSheetDrawsIt) {
    // A line of width 8 (0.96 mm) along y 1000: half its pen is 11.2 units at the usual 23.333 a
    // millimetre, 12.663 in a figure 6500 high, which the sheet's 246.4 mm draw at 26.380 a
    // millimetre. "1.000" 15 above it (its box 935 to 985) clears it by 3 at the usual scale
    // (15 >= 11.2 + 3) but not at the smaller (15 < 15.663): there it takes the search's first
    // clear place, 25 up.
    EXPECT_EQ(figureUnitsPerMm(4000, 4000), kFigureUnitsPerMm);
    EXPECT_NEAR(figureUnitsPerMm(4000, 6500), 6500 / 246.4, 1e-9);
    const std::vector<FigureRecord> records = {lineFrom(0, 1000, 4000, 1000, 8), textAt(1000, 985, "1.000")};
    const std::vector<FreeTextOf> texts = {{1, freeAt(1000, 985, "1.000")}};
    const auto usual = placeTexts(records, {}, texts, kSheet);
    EXPECT_EQ(usual[0].way, Placement::AtWish);
    const auto smaller = placeTexts(records, {}, texts, kSheet, figureUnitsPerMm(4000, 6500));
    EXPECT_EQ(smaller[0].way, Placement::Near);
    EXPECT_EQ(smaller[0].text.at, (Point{1000, 960}));
}

TEST(Placing, OfTwoTextsOverEachOtherTheLaterMoves) {
    const std::vector<FigureRecord> records = {textAt(1000, 1000, "0.300"), textAt(1010, 1000, "2.625")};
    const std::vector<FreeTextOf> texts = {{0, freeAt(1000, 1000, "0.300")}, {1, freeAt(1010, 1000, "2.625")}};
    const auto placed = placeTexts(records, {}, texts, kSheet);
    EXPECT_EQ(placed[0].text.at, (Point{1000, 1000}));
    EXPECT_EQ(placed[0].way, Placement::AtWish);
    EXPECT_NE(placed[1].text.at, (Point{1010, 1000}));
    EXPECT_TRUE(clashesWith(records, texts, placed, {}).empty());
}

TEST(Placing, ATextWithNoRoomNearWhatItNamesTakesALeader) {
    // A dimension from (1000, 1000) to (1100, 1000) whose value "1.000" may stand 100 off it
    // at the most without a leader; lines every 40 units fill (600, 700)-(1500, 1300), over
    // the value's wish too. Of the places clear of the lines (3 and a pen's
    // half off them) the search's first is 300 up from the wish, (990, 690), its box from
    // (990, 640) to (1115, 690); the leader runs up from the dimension's point under the
    // box's middle (1052.5) and stops a pen's half and 2 short of the box.
    std::vector<FigureRecord> records = {lineFrom(1000, 1000, 1100, 1000)};
    for (int y = 700; y <= 1300; y += 40) records.push_back(lineFrom(600, y, 1500, y, 1));
    records.push_back(textAt(990, 990, "1.000"));
    FreeText t = freeAt(990, 990, "1.000");
    t.names = {{1000, 1000, 1100, 1000}};
    const std::vector<FreeTextOf> texts = {{static_cast<int>(records.size() - 1), t}};
    const auto placed = placeTexts(records, {}, texts, kSheet);
    EXPECT_EQ(placed[0].way, Placement::Leadered);
    EXPECT_EQ(placed[0].text.at, (Point{990, 690}));
    ASSERT_TRUE(placed[0].leader);
    EXPECT_EQ(placed[0].leader->a, (Point{1053, 1000}));
    EXPECT_EQ(placed[0].leader->b, (Point{1053, 694}));
    EXPECT_LE(std::hypot(placed[0].leader->b.x - placed[0].leader->a.x, placed[0].leader->b.y - placed[0].leader->a.y),
              kLeaderReach);
    EXPECT_TRUE(clashesWith(records, texts, placed, {}).empty());
    // With an area to keep off over that place, (900, 600)-(1200, 695): of the places on a
    // leader clear of it and of the lines the search's first are 300 up and 250 to either side
    // (390.5 from the wish; 200 to either side the box meets the area; further up or down they
    // lie further), the one to the left made first.
    FreeText off = t;
    off.keepOff = {{900, 600, 1200, 695}};
    const auto kept = placeTexts(records, {}, {{texts[0].record, off}}, kSheet);
    EXPECT_EQ(kept[0].way, Placement::Leadered);
    EXPECT_EQ(kept[0].text.at, (Point{740, 690}));
    EXPECT_TRUE(kept[0].leader);
    // A text whose own leaders reach 250 finds no clear place that near (above the lines the
    // leader is 306 long, left of them 400 and more): before the last resort it takes the
    // place 300 up, on a leader within every family's reach.
    FreeText shortReach = t;
    shortReach.leaderReach = 250;
    const auto longer = placeTexts(records, {}, {{texts[0].record, shortReach}}, kSheet);
    EXPECT_EQ(longer[0].way, Placement::Leadered);
    EXPECT_EQ(longer[0].text.at, (Point{990, 690}));
}

TEST(Placing, ALeaderToAnAreaStartsWhereNoOtherTextCoversIt) {
    // The area (1000, 1000), (1600, 1000), (1000, 1600): the middle of its corners (1200, 1200)
    // lies under "9.999" (1150..1275 by 1175..1225). "3", over that text where its rule puts
    // it, takes its spot at (1500, 1000) on a leader: from the nearest point inside the area,
    // on a grid of 5 from its corner, that no text covers within the leader's pen and a unit:
    // (1200, 1170), 30 above the middle (the first of the two 30 off it, above and below the
    // text); from the middle it would cross "9.999".
    const std::vector<FigureRecord> records = {textAt(1150, 1225, "9.999"), textAt(1150, 1225, "3")};
    FreeText t = freeAt(1150, 1225, "3");
    t.names = {{1000, 1000, 1600, 1000}, {1600, 1000, 1000, 1600}, {1000, 1600, 1000, 1000}};
    t.spots = {{{1500, 1000}, 0, true}};
    const std::vector<FreeTextOf> texts = {{1, t}};
    const auto placed = placeTexts(records, {}, texts, kSheet);
    EXPECT_EQ(placed[0].way, Placement::AtSpot);
    EXPECT_EQ(placed[0].text.at, (Point{1500, 1000}));
    ASSERT_TRUE(placed[0].leader);
    EXPECT_EQ(placed[0].leader->a, (Point{1200, 1170}));
    EXPECT_TRUE(clashesWith(records, texts, placed, {}).empty());
}

// Texts every 60 down (rows at 80, 140, ... 2000 ...) and 135 across over the whole sheet, but
// in the row of the named point (2100, 1975) right of 2000, where upright lines every 40 from
// 2100 to 3980 leave no room for a text; the wish of the value "1.000", the last record, is
// covered.
std::vector<FigureRecord> crowdedSheet() {
    std::vector<FigureRecord> records;
    for (int y = 80; y <= 3990; y += 60)
        for (int x = 0; x + 125 <= 4000; x += 135)
            if (!(y == 2000 && x > 2000)) records.push_back(textAt(x, y, "9.999"));
    for (int x = 2100; x <= 4000; x += 40) records.push_back(lineFrom(x, 1945, x, 2005));
    records.push_back(textAt(2000, 2000, "1.000"));
    return records;
}

TEST(Placing, TheLastResortStandsOffTheDrawingOnALeaderThatPassesNoText) {
    // On the crowded sheet the only place whose leader passes no text is beyond the sheet's
    // right edge along the named point's row: on the ray to the right, 1950 from the point
    // (the first step of 25 whose box clears the last line by 3 and a pen's half), its box
    // centred at (4050, 1975): anchor (3988, 2000).
    const std::vector<FigureRecord> records = crowdedSheet();
    FreeText t = freeAt(2000, 2000, "1.000");
    t.names = {{2100, 1975, 2100, 1975}};
    const std::vector<FreeTextOf> texts = {{static_cast<int>(records.size() - 1), t}};
    const auto placed = placeTexts(records, {}, texts, kSheet);
    EXPECT_EQ(placed[0].way, Placement::Outside);
    EXPECT_TRUE(placed[0].clear);
    EXPECT_EQ(placed[0].text.at, (Point{3988, 2000}));
    ASSERT_TRUE(placed[0].leader);
    EXPECT_TRUE(clashesWith(records, texts, placed, {}).empty());
}

TEST(Placing, TheLastResortLooksAsFarAsTheDrawingReaches) {
    // Right of the crowded sheet upright lines every 40 from 4020 to 5980 run its whole height,
    // where nothing asked about a place has come near them before the last resort: it looks
    // past them all the same. A leader passes no text only along the row; the first step along
    // it whose box clears the last line by 3 and a pen's half is 3950 from the point, its box
    // centred at (6050, 1975): anchor (5988, 2000).
    std::vector<FigureRecord> records = crowdedSheet();
    const FigureRecord value = records.back();
    records.pop_back();
    for (int x = 4020; x <= 5980; x += 40) records.push_back(lineFrom(x, 0, x, 4000));
    records.push_back(value);
    FreeText t = freeAt(2000, 2000, "1.000");
    t.names = {{2100, 1975, 2100, 1975}};
    t.search = false;
    const std::vector<FreeTextOf> texts = {{static_cast<int>(records.size() - 1), t}};
    const auto placed = placeTexts(records, {}, texts, kSheet);
    EXPECT_EQ(placed[0].way, Placement::Outside);
    EXPECT_TRUE(placed[0].clear);
    EXPECT_EQ(placed[0].text.at, (Point{5988, 2000}));
    EXPECT_TRUE(clashesWith(records, texts, placed, {}).empty());
}

TEST(Placing, TheLastResortOfAFigureWithFarRecordsTakesTheSamePlaceAtOnce) {
    // Figures with records far off the sheet (of absurd coordinates): a line and a text out in
    // the directions the last resort looks along from the named point, up to 400 000 units
    // away. Off the drawing only what is drawn there counts: the value takes the place it takes
    // without them, and soon (the last resort does not step out through the empty space towards
    // the far records).
    struct Case {
        const char* what;
        std::vector<FigureRecord> records;   // the value "1.000" last
        Point named, at;
        bool clear;
    };
    // "99999999", 200 by 50, from (1900, 1980) to (2100, 2030), over the named point (2000, 2000)
    // and the value's wish: every leader from the point crosses it. The nearest places clear of
    // it (10 off) are 75 from the point, below it; of the directions every 1.25 degrees the first
    // there is 60 degrees round from the right, the box's middle at (2037.5, 2065): anchor
    // (1975, 2090), its top 10 below the text's bottom.
    std::vector<FigureRecord> covered = {textAt(1900, 2030, "99999999"), textAt(1950, 2030, "1.000")};
    std::vector<Case> cases = {{"the crowded sheet", crowdedSheet(), {2100, 1975}, {3988, 2000}, true},
                               {"a point under a text", covered, {2000, 2000}, {1975, 2090}, false}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FigureRecord value = c.records.back();
        c.records.pop_back();
        c.records.push_back(lineFrom(400000, 1975, 400000, 2100));
        c.records.push_back(lineFrom(-300000, -300000, -299000, -300000));
        c.records.push_back(textAt(2100, 300000, "far"));
        c.records.push_back(value);
        const TextRecord& wish = std::get<TextRecord>(value);
        FreeText t = freeAt(wish.at.x, wish.at.y, "1.000");
        t.names = {{double(c.named.x), double(c.named.y), double(c.named.x), double(c.named.y)}};
        t.search = false;
        const std::vector<FreeTextOf> texts = {{static_cast<int>(c.records.size() - 1), t}};
        const auto start = std::chrono::steady_clock::now();
        const auto placed = placeTexts(c.records, {}, texts, kSheet);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
        EXPECT_EQ(placed[0].way, Placement::Outside);
        EXPECT_EQ(placed[0].clear, c.clear);
        EXPECT_EQ(placed[0].text.at, c.at);
        EXPECT_TRUE(clashesWith(c.records, texts, placed, {}).empty());
    }
}

TEST(Placing, ALabelThatLeavesItsPlaceStandsNearerItsOwnPartThanAnyOther) {
    // Two dimensions on one line, (1000, 1000)-(1150, 1000) and on to (1300, 1000); the first
    // value's wish is covered by a fixed text, upright lines every 20 from 960 to 1140 fill
    // the room over and under its dimension, the second value stands over its own. The
    // nearest clear place, (1150, 915) above the second dimension (150 across, 75 up), lies
    // as near the second dimension as the first (85 from both) and its middle nearer the
    // second (110 against 126.5): it goes 175 to the left instead, (825, 990), 51 from its own
    // dimension and 200 from the other.
    std::vector<FigureRecord> records = {lineFrom(1000, 1000, 1300, 1000), textAt(1000, 990, "8.888")};
    for (int x = 960; x <= 1140; x += 20) records.push_back(lineFrom(x, 800, x, 1200));
    records.push_back(textAt(1000, 990, "1.500"));
    records.push_back(textAt(1175, 990, "1.500"));
    FreeText a = freeAt(1000, 990, "1.500"), b = freeAt(1175, 990, "1.500");
    a.names = {{1000, 1000, 1150, 1000}};
    b.names = {{1150, 1000, 1300, 1000}};
    a.family = b.family = 1;
    const int n = static_cast<int>(records.size());
    const std::vector<FreeTextOf> texts = {{n - 2, a}, {n - 1, b}};
    const auto placed = placeTexts(records, {}, texts, kSheet);
    EXPECT_EQ(placed[0].text.at, (Point{825, 990}));
    EXPECT_EQ(placed[1].way, Placement::AtWish);
    EXPECT_TRUE(clashesWith(records, texts, placed, {}).empty());
}

TEST(Placing, ALabelThatLeavesItsPlaceMeetsItsFiguresFurtherTest) {
    // "1.500" over (1000, 1000)-(1150, 1000), its wish covered by a fixed text "8.888" (box
    // 1000..1125 by 940..990). Its figure takes only places whose box starts at x = 1100 or
    // further right (say, away from a diagram of its kind at the left): 100 to the right the
    // fixed text is within 10 of it from 75 down to 50 up, and below it the dimension line
    // passes through it, so the nearest is 100 right and 75 up, (1100, 915), its box 25 above
    // the fixed text and 85 from its dimension (of equal distance, 125, before 125 right).
    std::vector<FigureRecord> records = {lineFrom(1000, 1000, 1150, 1000), textAt(1000, 990, "8.888"), textAt(1000, 990, "1.500")};
    FreeText a = freeAt(1000, 990, "1.500");
    a.names = {{1000, 1000, 1150, 1000}};
    a.nearEnough = boxStartsFrom(1100);
    const std::vector<FreeTextOf> texts = {{2, a}};
    const auto placed = placeTexts(records, {}, texts, kSheet);
    EXPECT_EQ(placed[0].way, Placement::Near);
    EXPECT_EQ(placed[0].text.at, (Point{1100, 915}));
    EXPECT_FALSE(placed[0].leader);
}

TEST(Placing, ASpotOfItsFormThatAsksNearnessIsTakenOnlyWhereItsFiguresTestHolds) {
    // "1.000" over a fixed "2.500" at (1000, 1000); its figure takes only places whose box
    // starts at x = 1100 or further right. Every spot below stands clear (400 down, nothing
    // there).
    struct Case {
        const char* what;
        std::vector<Spot> spots;
        Point expected;
    } cases[] = {
        // The first fails the test: the next that stands clear and meets it.
        {"asking", {{{1000, 1400}, 0, false, true}, {{1200, 1400}, 0, false, true}}, {1200, 1400}},
        // A spot that does not ask is taken as it stands.
        {"not asking", {{{1000, 1400}, 0, false, false}, {{1200, 1400}, 0, false, true}}, {1000, 1400}},
        // Nor does the test keep a spot that asks from being passed over where it is covered.
        {"covered", {{{1100, 1000}, 0, false, true}, {{1100, 1400}, 0, false, true}}, {1100, 1400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FigureRecord> records = {textAt(1000, 1000, "2.500"), textAt(1000, 1000, "1.000")};
        FreeText t = freeAt(1000, 1000, "1.000");
        t.spots = c.spots;
        t.nearEnough = boxStartsFrom(1100);
        const std::vector<FreeTextOf> texts = {{1, t}};
        const auto placed = placeTexts(records, {}, texts, kSheet);
        EXPECT_EQ(placed[0].way, Placement::AtSpot);
        EXPECT_EQ(placed[0].text.at, c.expected);
        EXPECT_FALSE(placed[0].leader);
        EXPECT_TRUE(clashesWith(records, texts, placed, {}).empty());
    }
}

TEST(Placing, TheSearchLooksAboutAFurtherFormOfAText) {
    // "p=123.456 kN" names (1000, 1000) between two long lines at y = 900 and 1100. Upright it
    // is 300 units tall: within 100 of the point it would cross a line wherever it stood. Its
    // further form, level at (1020, 1025), stands between the lines 20 from the point: the
    // search finds it there, level.
    const std::vector<FigureRecord> records = {lineFrom(0, 900, 4000, 900), lineFrom(0, 1100, 4000, 1100),
                                               textAt(995, 1025, "p=123.456 kN", 90)};
    FreeText a = freeTextAt(995, 1025, 50, "p=123.456 kN", 90);
    a.names = {{1000, 1000, 1000, 1000}};
    a.searchFrom = {{{1020, 1025}, 0, false}};
    const auto placed = placeTexts(records, {}, {{2, a}}, kSheet);
    EXPECT_EQ(placed[0].way, Placement::Near);
    EXPECT_EQ(placed[0].text.angle, 0);
    EXPECT_FALSE(placed[0].leader);
    EXPECT_LE(gapToPart(labelArea(placed[0].text), a.names), 100);
    EXPECT_TRUE(clashesWith(records, {{2, a}}, placed, {}).empty());
}

TEST(Placing, GapsToAPartAndItsNearestPoint) {
    // "1.000" from (1000, 950) to (1125, 1000).
    const LabelArea a = labelArea(textAt(1000, 1000, "1.000"));
    EXPECT_DOUBLE_EQ(gapToPart(a, {{1050, 1040, 1200, 1040}}), 40);
    EXPECT_DOUBLE_EQ(gapToPart(a, {{1128, 1004, 1128, 1004}}), 5);   // a point 3 across and 4 down
    EXPECT_DOUBLE_EQ(gapToPart(a, {{900, 900, 1300, 1100}}), 0);     // through it
    EXPECT_GT(gapToPart(a, {}), 1e299);
    // A triangle round the text's middle (1062.5, 975) holds it; one beside it, 5 off its side.
    const Part around = {{900, 1100, 1200, 1100}, {1200, 1100, 1050, 800}, {1050, 800, 900, 1100}};
    EXPECT_DOUBLE_EQ(gapToPart(a, around), 0);
    const Part beside = {{1130, 900, 1300, 900}, {1300, 900, 1130, 1100}, {1130, 1100, 1130, 900}};
    EXPECT_DOUBLE_EQ(gapToPart(a, beside), 5);
    // A leader to a ring starts at the middle of its corners.
    const Corner m = nearestOnPart(a, beside);
    EXPECT_NEAR(m.first, (1130 + 1300 + 1130) / 3.0, 1e-9);
    EXPECT_NEAR(m.second, (900 + 900 + 1100) / 3.0, 1e-9);
    const Corner n = nearestOnPart(a, {{1050, 1040, 1200, 1040}, {1300, 900, 1300, 1100}});
    EXPECT_DOUBLE_EQ(n.second, 1040);
    EXPECT_GE(n.first, 1050);
    EXPECT_LE(n.first, 1125);
}

TEST(Placing, PartsCoincideWhereASegmentRunsOnAnotherOrAPointLiesOnIt) {
    const Part band = {{1000, 1000, 1600, 1000}};   // a band's top edge
    const struct {
        Part other;
        bool coincide;
    } cases[] = {
        {{{400, 1000, 1300, 1000}}, true},      // the base diagram's edge under it, 300 of it shared
        {{{1599, 1001, 2000, 1001}}, false},    // on its line within a unit, but sharing only a point
        {{{1200, 1001, 1400, 1001}}, true},     // a unit off its line, 200 shared
        {{{1200, 1001, 1400, 1000}}, false},    // slanting: the lines part by 2 at the band's ends
        {{{1200, 1002, 1400, 1002}}, false},    // 2 off its line
        {{{1600, 1000, 1900, 1000}}, false},    // the next dimension, meeting it at its end only
        {{{1300, 1000, 1300, 1000}}, true},     // a point on it
        {{{1300, 1001, 1300, 1001}}, true},     // a point within a unit of it
        {{{1300, 1003, 1300, 1003}}, false},
        {{{1300, 900, 1300, 1100}}, false},     // across it
        {{{1597, 1000, 1600, 1000}}, true},     // a dimension 3 units wide lying on it at its end
        {{}, false},
    };
    for (const auto& c : cases) {
        const std::string at = c.other.empty() ? "none" : std::to_string(c.other[0].ax) + " " + std::to_string(c.other[0].ay);
        EXPECT_EQ(partsCoincide(band, c.other), c.coincide) << at;
        EXPECT_EQ(partsCoincide(c.other, band), c.coincide) << at;
    }
}

TEST(Placing, ALeaderStartsOnItsPartInsideTheBounds) {
    // A text on a leader to a place of its form (box x 1000..1400, y 70..120) below a part that
    // lies above the bounds' top: 2 above it (within a line's width), the leader starts at the
    // top edge over the box; 50 above it, with a stroke running down into the bounds at x 900,
    // from that stroke, at the box's height.
    const struct {
        Part part;
        int l, t, r, b;   // where the leader's start may lie
    } cases[] = {
        {{{400, -2, 1600, -2}}, 1000, 0, 1400, 0},
        {{{400, -50, 1600, -50}, {900, -50, 900, 100}}, 900, 70, 900, 100},
    };
    for (const auto& c : cases) {
        std::vector<FigureRecord> records = {textAt(1000, 120, "b=1.000m")};
        FreeText t = freeAt(1000, -7, "b=1.000m");
        t.names = c.part;
        t.spots = {{{1000, 120}, 0, true}};
        const auto placed = placeTexts(records, {}, {{0, t}}, kSheet);
        ASSERT_TRUE(placed[0].leader.has_value()) << c.l;
        const Point a = placed[0].leader->a;
        EXPECT_TRUE(a.x >= c.l && a.x <= c.r && a.y >= c.t && a.y <= c.b) << a.x << " " << a.y;
    }
}

TEST(Placing, AnOutlineHoldsAPartInsideItOrMeetingIt) {
    // A diagram of corners (1000, 1000), (1600, 1000), (1600, 1400), (1000, 1200), its edges
    // given out of order, and a second ring far off (parity over both rings).
    const Part outline = {{1600, 1000, 1600, 1400}, {1000, 1000, 1600, 1000}, {1600, 1400, 1000, 1200}, {1000, 1200, 1000, 1000},
                          {3000, 3000, 3100, 3000}, {3100, 3000, 3100, 3100}, {3100, 3100, 3000, 3000}};
    const struct {
        Part part;
        bool holds;
    } cases[] = {
        {{{1100, 1100, 1500, 1100}}, true},     // a dimension arrow inside it
        {{{1100, 1250, 1500, 1250}}, true},     // from under the slanting edge (1233 at x 1100) across it
        {{{1100, 1245, 1100, 1245}}, false},    // a point under the slanting edge (1233 at x 1100): 12 outside
        {{{800, 1100, 1200, 1100}}, true},      // across its left edge
        {{{700, 1001, 999, 1001}}, true},       // ending within a unit of its corner
        {{{700, 1100, 997, 1100}}, false},      // 3 short of it
        {{{1600, 1000, 1700, 1000}}, true},     // from its corner
        {{{3080, 3010, 3090, 3010}}, true},     // inside the second ring
        {{{3010, 3090, 3020, 3090}}, false},    // outside it, inside its box
        {{}, false},
    };
    for (const auto& c : cases) {
        const std::string at = c.part.empty() ? "none" : std::to_string(c.part[0].ax) + " " + std::to_string(c.part[0].ay);
        EXPECT_EQ(outlineHolds(outline, c.part), c.holds) << at;
    }
    // An arrow's part is its shaft and heads, as drawn: its heads reach past the shaft's line.
    const Part arrow = partOf(ArrowRecord{{1000, 1000}, {1400, 1000}, 25, 12, 2});
    double top = 1e300, bottom = -1e300;
    for (const Segment& sg : arrow) top = std::min({top, sg.ay, sg.by}), bottom = std::max({bottom, sg.ay, sg.by});
    EXPECT_GT(arrow.size(), 1u);
    EXPECT_LT(top, 1000);
    EXPECT_GT(bottom, 1000);
}

TEST(Placing, ALeaderCrossesADiagramDrawnAsALineOnlyThroughItsSides) {
    // A band 3 units thick from x 1000 to 2000 (its room: y 997 to 1006), a band 4 thick, an
    // upright band 3 thick and a band drawn as one line.
    auto ring = [](double l, double t, double r, double b) {
        return Part{{l, t, r, t}, {r, t, r, b}, {r, b, l, b}, {l, b, l, t}};
    };
    const Part thin = ring(1000, 1000, 2000, 1003), thick = ring(1000, 1000, 2000, 1004), upright = ring(1000, 1000, 1003, 2000);
    const Part line = ring(1000, 1000, 2000, 1000);
    EXPECT_TRUE(drawnAsLine(thin));
    EXPECT_TRUE(drawnAsLine(upright));
    EXPECT_TRUE(drawnAsLine(line));
    EXPECT_FALSE(drawnAsLine(thick));
    EXPECT_FALSE(drawnAsLine({}));
    struct Case {
        const Part* band;
        Segment leader;
        bool crosses;
    };
    const Case cases[] = {
        {&thin, {1500, 950, 1550, 1050}, true},     // across, at x 1526; 10 units within its room
        {&thin, {1200, 980, 1000, 1023}, true},     // slanting, 43 within its room
        {&thin, {1500, 950, 1500, 1007}, true},     // its end 1 unit past the room
        {&thin, {1500, 950, 1500, 1006}, false},    // its end within a line's room
        {&thin, {1500, 950, 1500, 1001}, false},    // ending on the band
        {&thin, {2100, 950, 2150, 1050}, false},    // past the band's end, at x 2125
        {&thin, {1000, 990, 1600, 1013}, false},    // 235 units within its room: along it
        {&thin, {1500, 1050, 1550, 1050}, false},   // beside it
        {&thick, {1500, 950, 1550, 1050}, false},   // a diagram, no line
        {&upright, {950, 1500, 1050, 1520}, true},  // across the upright band
        {&upright, {1001, 1200, 1001, 1600}, false},// along it
        {&line, {1500, 950, 1500, 1050}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leaderCrossesLine(*c.band, c.leader), c.crosses) << c.leader.ax << " " << c.leader.ay << " " << c.leader.bx << " " << c.leader.by;
}

TEST(Placing, ALabelAtEqualGapsFromItsPartAndOneThatCoincidesWithItStandsWithItsOwn) {
    // The wish of "1.500" of the band's edge (1000, 1000)-(1150, 1000) is covered by "8.888";
    // another of its family names the base diagram's edge (700, 1000)-(1150, 1000), which runs
    // on the band's, and stands far off. The nearest clear place, 75 up (gap 25 to both
    // edges, its middle as near either), is the band's label's: it stays there.
    std::vector<FigureRecord> records = {lineFrom(700, 1000, 1150, 1000), textAt(1000, 990, "8.888"),
                                         textAt(1000, 990, "1.500"), textAt(3000, 3000, "2.500")};
    FreeText a = freeAt(1000, 990, "1.500"), b = freeAt(3000, 3000, "2.500");
    a.names = {{1000, 1000, 1150, 1000}};
    b.names = {{700, 1000, 1150, 1000}};
    a.family = b.family = 1;
    const std::vector<FreeTextOf> texts = {{2, a}, {3, b}};
    const auto placed = placeTexts(records, {}, texts, kSheet);
    EXPECT_EQ(placed[0].way, Placement::Near);
    EXPECT_EQ(placed[0].text.at, (Point{1000, 915}));
}

TEST(Placing, TheRecordsOfATextsOwn) {
    std::vector<RecordRole> roles(5);
    const std::pair<RecordRole::Kind, int> kinds[] = {
        {RecordRole::Free, 3}, {RecordRole::Own, 3}, {RecordRole::Own, 4}, {RecordRole::Leader, 0}, {RecordRole::Free, 3}};
    for (std::size_t i = 0; i < roles.size(); ++i) roles[i].kind = kinds[i].first, roles[i].group = kinds[i].second;
    roles[3].text = 0;
    EXPECT_TRUE(ownRecord(roles, 0, 1));    // its group's line
    EXPECT_FALSE(ownRecord(roles, 0, 2));   // another group's
    EXPECT_TRUE(ownRecord(roles, 0, 3));    // its leader
    EXPECT_FALSE(ownRecord(roles, 4, 3));   // another text's leader, of the same group
    EXPECT_FALSE(ownRecord(roles, 4, 0));   // a text is no text's own
}

}  // namespace
}  // namespace figure_geometry
