// What the results window shows, by tables: headings, verdicts and the cells of its grids.
#include "design/results/result_view.h"

#include <gtest/gtest.h>

namespace design {
namespace {

// GridText compares text and colour together, so kDash (three hyphens, black) and kNone (four
// hyphens, colour kept) are different cells although they look alike.
const GridText kOk{"OK", CellColour::Blue};
const GridText kOut{"OUT", CellColour::Red};
const GridText kDash{"---", CellColour::Black};
const GridText kNone{"----", CellColour::Keep};

// A cell built here expects the colour to be left alone too; the same text with a colour set
// compares unequal.
GridText plain(const char* text) { return {text, CellColour::Keep}; }

TEST(ResultView, HeadingsAndCaptions) {
    EXPECT_EQ(tideHeading("H.W.L.", 1.5), "《H.W.L.時 +1.500m》");
    EXPECT_EQ(tideHeading("H.W.L.", -0.25), "《H.W.L.時 -0.250m》");
    EXPECT_EQ(tideHeading("L.W.L.", 0.0), "《L.W.L.時 +0.000m》");
    // An empty tide name leaves the bracket, the "時" and the signed level as they are.
    EXPECT_EQ(tideHeading("", 1.0), "《時 +1.000m》");
    EXPECT_EQ(tideHeading("H.H.W.L.", 12.5), "《H.H.W.L.時 +12.500m》");
    EXPECT_EQ(caseHeading(0, 0), "波圧時 （合田式） 波の山が作用する場合");
    // Code 9 has no name, and the blanks on both sides of the name's place stay, hence two in a
    // row.
    EXPECT_EQ(caseHeading(0, 9), "波圧時  波の山が作用する場合") << "two blanks";
    // The push heading has no blank after the formula's bracket, unlike the wave-crest heading
    // above.
    EXPECT_EQ(caseHeading(4, 10), "津波時 （谷本式）押し波が作用する場合");
    EXPECT_EQ(caseHeading(4, 15), "津波時 （谷本式：消波被覆時）押し波が作用する場合");
    EXPECT_EQ(caseHeading(1, 1), "波圧時 波の谷が作用する場合") << "no formula in the trough heading";
    EXPECT_EQ(caseHeading(2, 0), "地震時 港外側から作用する場合");
    EXPECT_EQ(caseHeading(3, 0), "地震時 港内側から作用する場合");
    EXPECT_EQ(caseHeading(5, 12), "津波時 引き波が作用する場合");
    EXPECT_EQ(formulaName(3), "（砕  波）");
    // 16 is the first code past the table's end.
    EXPECT_EQ(formulaName(16), "");
    EXPECT_EQ(tabCaption("H.W.L.", 0), "H.W.L.");
    EXPECT_EQ(tabCaption("", 3), "潮位D");
    EXPECT_EQ(tabCaption("", 0), "潮位A");
    EXPECT_EQ(methodName(0), "安 全 率 法");
    EXPECT_EQ(methodName(2), "(H30年基準)部分係数法");
    EXPECT_EQ(checkPointLabel(0, 0), "a");
    EXPECT_EQ(checkPointLabel(2, 0), "c");
    // Index 14 gives the fifteenth letter, the last row that the window's stability grid has room
    // for.
    EXPECT_EQ(checkPointLabel(14, 0), "o");
    EXPECT_EQ(checkPointLabel(0, 1), "Sec.1");
    // Any switch other than 0 numbers the points, and the number is the index plus one: 2 gives
    // "Sec.3".
    EXPECT_EQ(checkPointLabel(2, 7), "Sec.3");
}

TEST(ResultView, LimitsRoundTheirThreeDecimalsHalfAwayFromZero) {
    // The file writes three decimals; the half in the third goes away from zero.
    const struct {
        // Values such as 1.105 have no exact binary form, so the half is taken from the
        // three-decimal text: "1.105" becomes "1.11". The rows also cover a carry into a new digit
        // (9.995 gives "10.00") and a negative value that rounds to zero and loses its sign
        // (-0.004 gives "0.00").
        double limit;
        const char* text;
    } cases[] = {{1.2, "1.20"},   {1.125, "1.13"}, {1.105, "1.11"},  {-1.105, "-1.11"}, {1.104, "1.10"},
                 {0.005, "0.01"}, {0.004, "0.00"}, {-0.004, "0.00"}, {9.995, "10.00"},  {1.0, "1.00"}};
    for (const auto& c : cases) EXPECT_EQ(limitText(c.limit), c.text) << c.limit;
}

TEST(ResultView, VerdictCodes) {
    // 5 is a negative resistance, counted as not satisfied, in every verdict column.
    const GridText expected[] = {kOk, kOut, kDash, kDash, kDash, kOut, kDash};
    // The table has seven entries for codes 0 to 6; the last one shows that a code above 5 falls
    // back to the hyphens.
    for (int code = 0; code <= 6; ++code) EXPECT_EQ(verdictCell(code), expected[code]) << code;
    EXPECT_EQ(verdictCell(-1), kDash);
}

// One check point with distinct values per method, so that a wrong index shows.
ResultCase oneCheckPoint() {
    // Judgements and flags are not set here. The rows below still expect "OK" and no anchor
    // values, so these tests rest on the defaults of ResultCase being zero.
    ResultCase c;
    ResultCheckPointRow& p = c.checkPoints[0];
    p.checkPointX = 10.0;
    p.checkPointLevel = -2.5;
    for (int m = 0; m < 3; ++m) {
        const auto i = static_cast<std::size_t>(m);
        // The methods get 1.1, 2.1 and 3.1, so a row built for the wrong method shows another
        // whole number.
        p.slidingValue[i] = 1.1 + m;
        p.slidingLimit[i] = 1.2;
        p.overturningValue[i] = 12.5 + m;
        // 1.125 also takes the rounding of limits through the grid row, where it must read "1.13".
        p.overturningLimit[i] = 1.125;
        p.backFillSlidingValue[i] = 0.5 + m;
        p.backFillSlidingLimit[i] = 1.0;
        p.backFillOverturningValue[i] = 0.75 + m;
        p.backFillOverturningLimit[i] = 1.0;
        p.fillValue[i] = 0.25 + m;
        p.fillLimit[i] = 1.0;
    }
    // The values before the anchors and the eccentricity exist once per check point, not per
    // method.
    p.beforeAnchorSlidingValue = 1.1;
    p.beforeAnchorOverturningValue = 11.0;
    p.eccentricity = 0.5;
    p.eccentricityLimit = 2.333;
    return c;
}

TEST(ResultView, TheStabilityRowByViewAndMethod) {
    ResultCase c = oneCheckPoint();
    ResultCheckPointRow& p = c.checkPoints[0];
    // Only method 1 is changed, to a value with three significant decimals, so that a value cut to
    // two would show.
    p.slidingValue[1] = 1.234;
    // Plain, method 1: value, limit with two decimals, verdict; no anchors.
    std::vector<GridText> row = stabilityRow(c, 0, 1, StabilityView::Plain, false, 0);
    // The order is label, X, level, then value, limit and verdict for sliding and again for
    // overturning. The overturning value is 12.5 + 1 = 13.500.
    const std::vector<GridText> plainRow = {plain("a"),      plain("10.000"), plain("-2.500"),
                                            plain("1.234"),  plain("1.20"),   kOk,
                                            plain("13.500"), plain("1.13"),   kOk};
    EXPECT_EQ(row, plainRow);
    // With anchors the value before them follows in parentheses.
    p.anchorFlag = 1;
    row = stabilityRow(c, 0, 1, StabilityView::Plain, false, 1);
    EXPECT_EQ(row[0], plain("Sec.1"));
    EXPECT_EQ(row[3], plain("1.234(1.100)"));
    EXPECT_EQ(row[6], plain("13.500(11.000)"));
    p.anchorFlag = 2;
    EXPECT_EQ(stabilityRow(c, 0, 1, StabilityView::Plain, false, 0)[3], plain("1.234")) << "only a flag of 1";
    // Back-fill: sliding for any code but 0, overturning for code 1 only; never the anchors.
    p.anchorFlag = 1;
    p.backFillFlag = 3;
    row = stabilityRow(c, 0, 2, StabilityView::BackFill, false, 0);
    // Method 2 gives 0.5 + 2 = 2.500. Flag 3 fills the sliding cells but leaves overturning at
    // hyphens, and the anchor flag of 1 adds no parentheses in this view.
    EXPECT_EQ(std::vector<GridText>(row.begin() + 3, row.end()),
              (std::vector<GridText>{plain("2.500"), plain("1.00"), kOk, kNone, kNone, kDash}));
    p.backFillFlag = 1;
    row = stabilityRow(c, 0, 0, StabilityView::BackFill, false, 0);
    EXPECT_EQ(std::vector<GridText>(row.begin() + 3, row.end()),
              (std::vector<GridText>{plain("0.500"), plain("1.00"), kOk, plain("0.750"), plain("1.00"), kOk}));
    p.backFillFlag = 0;
    row = stabilityRow(c, 0, 0, StabilityView::BackFill, false, 0);
    EXPECT_EQ(std::vector<GridText>(row.begin() + 3, row.end()),
              (std::vector<GridText>{kNone, kNone, kDash, kNone, kNone, kDash}));
    // Fill: sliding always hyphens, overturning the pull-out when the point has it.
    p.fillFlag = 1;
    // The pull-out value takes the overturning columns: 0.25 + 2 = 2.250 for method 2.
    row = stabilityRow(c, 0, 2, StabilityView::Fill, false, 0);
    EXPECT_EQ(std::vector<GridText>(row.begin() + 3, row.end()),
              (std::vector<GridText>{kNone, kNone, kDash, plain("2.250"), plain("1.00"), kOk}));
    p.fillFlag = 0;
    row = stabilityRow(c, 0, 2, StabilityView::Fill, false, 0);
    EXPECT_EQ(row[6], kNone);
    // The eccentricity columns only with the switch.
    EXPECT_EQ(stabilityRow(c, 0, 0, StabilityView::Plain, false, 0).size(), 9u);
    row = stabilityRow(c, 0, 0, StabilityView::Plain, true, 0);
    ASSERT_EQ(row.size(), 12u);
    EXPECT_EQ(std::vector<GridText>(row.begin() + 9, row.end()),
              (std::vector<GridText>{plain("0.500"), plain("2.333"), kOk}));
}

TEST(ResultView, EveryVerdictCodeInEveryColumn) {
    // code -> verdict, the same in every column (5 is "OUT" in the back-fill, fill and
    // eccentricity columns as well).
    const GridText expected[6] = {kOk, kOut, kDash, kDash, kDash, kOut};
    for (int m = 0; m < 3; ++m)
        for (int16_t code = 0; code < 6; ++code) {
            // A fresh case for each pass keeps the codes of the pass before out of the result.
            // Only method m gets the code; the other two stay at their default, so a wrong method
            // index shows for codes other than 0.
            ResultCase c = oneCheckPoint();
            ResultCheckPointRow& p = c.checkPoints[0];
            const auto i = static_cast<std::size_t>(m);
            p.slidingJudgement[i] = code;
            p.overturningJudgement[i] = code;
            p.backFillSlidingJudgement[i] = code;
            p.backFillOverturningJudgement[i] = code;
            p.fillJudgement[i] = code;
            p.eccentricityJudgement = code;
            // Without these two flags the back-fill and fill views show hyphens whatever the
            // judgement is, and the codes would not reach the cells.
            p.backFillFlag = 1;
            p.fillFlag = 1;
            const auto plainRow = stabilityRow(c, 0, m, StabilityView::Plain, true, 0);
            const auto backFill = stabilityRow(c, 0, m, StabilityView::BackFill, true, 0);
            const auto fill = stabilityRow(c, 0, m, StabilityView::Fill, true, 0);
            const GridText& want = expected[code];
            // Columns 5, 8 and 11 hold the verdicts. Column 5 of the fill view is left out because
            // sliding has no result there.
            EXPECT_EQ(plainRow[5], want) << "sliding, method " << m << " code " << code;
            EXPECT_EQ(plainRow[8], want) << "overturning, method " << m << " code " << code;
            EXPECT_EQ(plainRow[11], want) << "eccentricity, code " << code;
            EXPECT_EQ(backFill[5], want) << "back-fill sliding, method " << m << " code " << code;
            EXPECT_EQ(backFill[8], want) << "back-fill overturning, method " << m << " code " << code;
            EXPECT_EQ(fill[8], want) << "pull-out, method " << m << " code " << code;
        }
}

TEST(ResultView, TheWallBottomRow) {
    const struct {
        double allowable, p1;
        // The blank after the hyphens is part of the expected text.
        const char* allowableText;
        GridText verdict;
    } cases[] = {
        {0.0, 120.0, "----- ", kDash},  // no allowable toe pressure
        {-5.0, 120.0, "----- ", kDash},
        {0.0001, 120.0, "----- ", kDash},                   // not above 0.0001
        {300.0, 0.0, "300.000", {"---", CellColour::Red}},  // no reaction
        {300.0, 300.0, "300.000", kOk},                     // equal passes
        {250.0, 250.001, "250.000", kOut},
        {250.001, 250.0, "250.001", kOk},
    };
    for (const auto& c : cases) {
        // BearingValues is filled in the order level, allowable, P1, P2, b, while the grid shows
        // the allowable pressure after b. So 80.0 is expected in column 2 and 1234.5 in column 3.
        const std::array<GridText, 6> row = bottomRow({-5.5, c.allowable, c.p1, 80.0, 1234.5});
        // The empty text for P1 is only a filler: column 1 is not compared in this loop but
        // checked once after it.
        const std::array<GridText, 6> want = {plain("-5.500"),        plain(""), plain("80.000"), plain("1234.500"),
                                              plain(c.allowableText), c.verdict};
        EXPECT_EQ(row[0], want[0]);
        EXPECT_EQ(row[2], want[2]);
        EXPECT_EQ(row[3], want[3]);
        EXPECT_EQ(row[4], want[4]) << c.allowable;
        EXPECT_EQ(row[5], want[5]) << c.allowable << " " << c.p1;
    }
    EXPECT_EQ(bottomRow({0, 300, 250.001, 0, 0})[1], plain("250.001"));
}

TEST(ResultView, TheBearingRowsAtTheirThresholds) {
    ResultCase c;
    // Section A: sandy 250 against 250.001 (OUT), clayey 250 against 250 (OK).
    c.groundRows[0].sandy = {-6.0, 250.0, 250.001, 100.0, 14.0};
    c.groundRows[0].clayey = {-10.0, 250.0, 250.0, 90.0, 16.0};
    // Section B: sandy blank (both zero), clayey with qa 0 and P1 120.5 (filled, OUT),
    // improved with qa 300 and P1 0 (filled, OK).
    c.groundRows[1].clayey = {0.5, 0.0, 120.5, -2.25, 1234.5};
    c.groundRows[1].improved = {-8.0, 300.0, 0.0, 0.0, 0.0};
    // Section C: below the threshold or negative: blank.
    c.groundRows[2].sandy = {-6.0, 0.000005, 0.000005, 0, 0};
    c.groundRows[2].clayey = {-6.0, -1.0, -2.0, 0, 0};
    // Rock values are present from the start, so the first call must leave them out because of its
    // switch and not for want of values.
    c.groundRows[2].rock = {-3.0, 1000.0, 300.0, 100.0, 12.0};
    BearingRows rows = bearingRows(c, 3, false);
    ASSERT_EQ(rows.rows.size(), 3u);
    // One letter and three blocks of six cells make 19; the rock block brings it to 25.
    ASSERT_EQ(rows.rows[0].size(), 19u);
    EXPECT_EQ(rows.rows[0][0], plain("A"));
    EXPECT_EQ(std::vector<GridText>(rows.rows[0].begin() + 1, rows.rows[0].begin() + 13),
              (std::vector<GridText>{plain("-6.000"), plain("250.001"), plain("100.000"), plain("14.000"),
                                     plain("250.000"), kOut, plain("-10.000"), plain("250.000"), plain("90.000"),
                                     plain("16.000"), plain("250.000"), kOk}));
    EXPECT_EQ(std::vector<GridText>(rows.rows[1].begin() + 1, rows.rows[1].begin() + 7),
              std::vector<GridText>(6, plain("")))
        << "blank cells keep their colour";
    EXPECT_EQ(std::vector<GridText>(rows.rows[1].begin() + 7, rows.rows[1].begin() + 13),
              (std::vector<GridText>{plain("0.500"), plain("120.500"), plain("-2.250"), plain("1234.500"),
                                     plain("0.000"), kOut}));
    // Cell 18 is the verdict of the improved block: 6 * 2 + 1 + 5.
    EXPECT_EQ(rows.rows[1][18], kOk);
    EXPECT_EQ(rows.rows[2][0], plain("C"));
    for (std::size_t k = 1; k < 19; ++k) EXPECT_EQ(rows.rows[2][k], plain("")) << k;
    // One section with values is enough to show a block: sandy is filled by A alone, improved by B
    // alone.
    EXPECT_EQ(rows.shown, (std::array<bool, 4>{true, true, true, false}));
    // The rock block only with rock in the file.
    rows = bearingRows(c, 3, true);
    ASSERT_EQ(rows.rows[2].size(), 25u);
    EXPECT_EQ(rows.rows[2][19], plain("-3.000"));
    EXPECT_EQ(rows.rows[2][24], kOk);
    EXPECT_EQ(rows.shown, (std::array<bool, 4>{true, true, true, true}));
    // No section in use: nothing shown.
    rows = bearingRows(ResultCase{}, 2, false);
    EXPECT_EQ(rows.shown, (std::array<bool, 4>{}));
    // The letter is written even when the section has no values.
    EXPECT_EQ(rows.rows[1][0], plain("B"));
    EXPECT_TRUE(bearingRows(c, 0, false).rows.empty());
}

}  // namespace
}  // namespace design
