// The force grids' rows and their store, on grids given as cell tables.
#include "design/pages/other_forces.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "design/model/defaults.h"

namespace design {
namespace {

// A grid as its cells: rows of TAB-separated fields from row 1 on, `columns` wide.
struct Grid {
    std::vector<std::vector<std::string>> cells;  // [row][column], row 0 the heading
    int columns = kForceColumns;

    // Row 0 stands for the heading and stays empty, as the store reads from row 1.
    explicit Grid(int checkPoints) : columns(kForceColumns + checkPoints) {
        cells.assign(kForceGridRows + 1, std::vector<std::string>(static_cast<std::size_t>(columns)));
    }
    // A row with the lists as a new row starts them.
    void row(int r, std::vector<std::string> fields) {
        auto& c = cells[static_cast<std::size_t>(r)];
        c[6] = "水平力";
        c[7] = "計算値";
        // "-" leaves the cell as it is, so a list keeps its first item, while "" empties it.
        // Fields beyond the grid's width are ignored.
        for (std::size_t i = 0; i < fields.size() && i < c.size(); ++i)
            if (fields[i] != "-") c[i] = fields[i];
    }
    ForceCellText text() const {
        // The function refers to this grid, which must outlive it. A cell outside the table reads
        // as empty text.
        return [this](int r, int c) -> std::string {
            if (r < 0 || c < 0 || r >= static_cast<int>(cells.size()) || c >= columns) return {};
            return cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        };
    }
};

struct Stored {
    std::array<OtherForceRow, 21> rows{};
    // Starts at -1 so that a store that never set the count would not pass for one that kept no
    // rows.
    int16_t count = -1;
    bool missing = false;
};

// Gives 20 of the 21 rows by default, as many as the grid has data rows.
Stored store(const Grid& g, int checkPoints, int rowsGiven = 20) {
    Stored s;
    s.missing = storeForceRows(g.text(), kForceGridRows, g.columns, checkPoints,
                               std::span<OtherForceRow>(s.rows.data(), static_cast<std::size_t>(rowsGiven)), s.count);
    return s;
}

// A row is kept by a V or H whose size is above 0.0001, or by a moment unless its list says 計算値.
// So 0.0001 is dropped and 0.00011 kept, and an MH of -2 counts even with an empty list. Text that
// is no number adds nothing, and neither does a name.
TEST(ForceRows, KeepRuleByTable) {
    struct Case {
        const char* what;
        std::vector<std::string> fields;  // columns 0-9
        bool kept;
    };
    const std::vector<Case> cases = {
        {"a name alone", {"-", "風", "0", "0"}, false},
        {"V = 10 alone", {"-", "", "10"}, true},
        {"H = -3", {"-", "", "", "-3"}, true},
        {"|V| 0.0001", {"-", "", "0.0001"}, false},
        {"|V| 0.00011", {"-", "", "0.00011"}, true},
        {"MV 5 entered", {"-", "x", "0", "0", "0", "0", "-", "入力値", "5"}, true},
        {"MV 5 computed", {"-", "x", "0", "0", "0", "0", "-", "計算値", "5"}, false},
        {"MH -2 with an empty moment list", {"-", "x", "", "", "", "", "-", "", "", "-2"}, true},
        {"text that is no number", {"-", "x", "abc", "kN"}, false},
    };
    for (const Case& c : cases) {
        Grid g(0);
        g.row(1, c.fields);
        EXPECT_EQ(store(g, 0).count, c.kept ? 1 : 0) << c.what;
    }
}

TEST(ForceRows, KeptRowsMoveUpAndCarryEveryField) {
    Grid g(2);
    // Columns 10 to 13 go to factors 1 to 4; factor 0 stays 1 and factor 5 stays 0. Every value
    // differs from its neighbours, so swapped columns would show.
    g.row(1, {"", "  係船力 ", "1.5", "10", "17", "3", "受働抵抗", "入力値", "4", "-5", "1.13", "1.2", "1.126", "0.9",
              "1", "0"});
    // Grid row 2 is left empty in between, so this row has to move up to second place.
    g.row(3, {"", "b", "0", "-2", "-", "-", "", "計算値", "-", "-", "", "", "", "", "1.5", "0.5"});
    const Stored s = store(g, 2);
    ASSERT_EQ(s.count, 2) << "rows 1 and 3 come back as 1 and 2";
    const OtherForceRow& a = s.rows[0];
    EXPECT_EQ(a.name, "係船力");
    EXPECT_EQ(a.verticalForce, 1.5);
    EXPECT_EQ(a.horizontalForce, 10);
    EXPECT_EQ(a.positionX, 17);
    EXPECT_EQ(a.positionY, 3);
    EXPECT_EQ(a.passiveResistance, 1);
    EXPECT_EQ(a.momentEntered, 1);
    EXPECT_EQ(a.verticalMoment, 4);
    EXPECT_EQ(a.horizontalMoment, -5);
    EXPECT_EQ(a.partialFactors, (std::array<double, 6>{1.0, 1.13, 1.2, 1.126, 0.9, 0}));
    EXPECT_EQ(a.checkPointFlags[0], 1);
    EXPECT_EQ(a.checkPointFlags[1], 0);
    const OtherForceRow& b = s.rows[1];
    EXPECT_EQ(b.passiveResistance, 1) << "an empty list is not \"水平力\"";
    EXPECT_EQ(b.momentEntered, 0);
    EXPECT_EQ(b.checkPointFlags[0], 2) << "1.5 to the even neighbour";
    EXPECT_EQ(b.checkPointFlags[1], 0) << "0.5 to the even neighbour";
    EXPECT_TRUE(s.rows[2] == clearedOtherForceRow()) << "the rows after the kept ones are emptied";
    EXPECT_FALSE(s.missing);
}

TEST(ForceRows, CheckPointSwitchesByTable) {
    // Beyond the 16-bit range the store takes the nearest limit: 99999 becomes 32767 and -1E9
    // becomes -32768.
    const std::vector<std::pair<std::string, int16_t>> cases = {
        {"1.5", 2}, {"0.5", 0}, {"", 0}, {"2", 2}, {"2.5", 2}, {"-1.5", -2}, {"99999", 32767}, {"-1E9", -32768}};
    for (const auto& [text, want] : cases) {
        Grid g(1);
        // The 1 in column 2 is V, which keeps the row; the text under test is in column 14.
        g.row(1, {"", "", "1", "", "", "", "", "", "", "", "", "", "", "", text});
        EXPECT_EQ(store(g, 1).rows[0].checkPointFlags[0], want) << text;
    }
}

TEST(ForceRows, AMissingCheckPointColumnStoresZeroAndIsTold) {
    Grid g(1);
    g.row(1, {"", "", "1", "", "", "", "", "", "", "", "", "", "", "", "1"});
    // The grid has columns 0 to 14, so of three check points the second and third, columns 15 and
    // 16, have none.
    const Stored s = store(g, 3);
    EXPECT_TRUE(s.missing);
    EXPECT_EQ(s.rows[0].checkPointFlags[0], 1);
    EXPECT_EQ(s.rows[0].checkPointFlags[1], 0);
    EXPECT_FALSE(store(Grid(3), 3).missing) << "no kept row, nothing missing";
}

TEST(ForceRows, NamesKeepTwentyCp932Characters) {
    EXPECT_EQ(storedForceName("  係船力 "), "係船力");
    // The 21st character is cut; the limit counts characters and not bytes.
    EXPECT_EQ(storedForceName("一二三四五六七八九十一二三四五六七八九十超"),
              "一二三四五六七八九十一二三四五六七八九十");
    // The typed question mark stays, and none is put in place of the dropped character.
    EXPECT_EQ(storedForceName("a😀b?"), "ab?") << "a character CP932 cannot hold is dropped";
    EXPECT_EQ(storedForceName("　全角"), "　全角") << "the full-width blank stays";
}

TEST(ForceRows, GridRowsShowTheStoredPrecision) {
    std::array<OtherForceRow, 2> rows{clearedOtherForceRow(), clearedOtherForceRow()};
    rows[0].name = " 係船力";
    // Rounds to zero at three decimals and must show without a minus sign.
    rows[0].verticalForce = -0.00011;
    rows[0].horizontalForce = 10;
    rows[0].positionX = 17;
    rows[0].positionY = 2.5625;
    rows[0].passiveResistance = 1;
    rows[0].momentEntered = 0;
    rows[0].verticalMoment = 1234.5;
    // Only factors 1 to 4 have columns, so the 7 at the end must not appear in the line.
    rows[0].partialFactors = {1, 1.126, 1.2, 1.0625, 0.9, 7};
    // The third switch lies beyond the two check points asked for and is left out.
    rows[0].checkPointFlags = {1, 0, 1};
    // Two rows are given but the count is 1, so one line comes back.
    const auto lines = forceGridRows(rows, 1, 2);
    ASSERT_EQ(lines.size(), 1u);
    // 2.5625 shows as 2.563 and 1.0625 as 1.063 (ties away from zero); -0.00011 as 0.000.
    EXPECT_EQ(
        lines[0],
        "1\t係船力\t0.000\t10.000\t17.000\t2.563\t受働抵抗\t計算値\t1234.500\t0.000\t1.13\t1.20\t1.063\t0.90\t1\t0");
    EXPECT_TRUE(forceGridRows(rows, 0, 2).empty());
    // An empty case still gets 20 rows, 21 get 21, and a count of 40 is held to the capacity.
    EXPECT_EQ(forceGridDataRows(0, 21), 20);
    EXPECT_EQ(forceGridDataRows(21, 21), 21);
    EXPECT_EQ(forceGridDataRows(40, 21), 21);
}

TEST(ForceRows, AFactorShownRoundedIsStoredRounded) {
    // 1.126 shows as "1.13"; the store reads what the grid shows.
    std::array<OtherForceRow, 1> rows{clearedOtherForceRow()};
    rows[0].verticalForce = 0.00011;
    rows[0].partialFactors[1] = 1.126;
    Grid g(0);
    const auto lines = forceGridRows(rows, 1, 0);
    std::size_t start = 0;
    for (int c = 0; c < kForceColumns; ++c) {
        // The last field has no tab after it: find returns npos, substr then takes the rest, and
        // the loop ends there.
        const std::size_t tab = lines[0].find('\t', start);
        g.cells[1][static_cast<std::size_t>(c)] = lines[0].substr(start, tab - start);
        start = tab + 1;
    }
    // The stored 0.00011 is itself above the limit that keeps a row, but the store sees only the
    // shown 0.000.
    const Stored s = store(g, 0);
    EXPECT_EQ(s.count, 0) << "0.00011 shows as 0.000 and is then dropped";
    // A V of 1 keeps the row, so that its factor can be checked.
    g.cells[1][2] = "1";
    EXPECT_EQ(store(g, 0).rows[0].partialFactors[1], 1.13);
}

TEST(ForceRows, FrameCaptions) {
    EXPECT_EQ(forceFrameCaption("H.W.L.", 0), "H.W.L. 波圧作用時－波の山");
    EXPECT_EQ(forceFrameCaption("L.W.L.", 9), "L.W.L. 地震時－港内側");
    // Case 23 is the last one; an empty tide name leaves the separating blank at the front.
    EXPECT_EQ(forceFrameCaption("", 23), " 津波作用時－引き波");
}

}  // namespace
}  // namespace design
