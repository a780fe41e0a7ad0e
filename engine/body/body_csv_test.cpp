// CSV tables of the weights and the buoyancy: the lines of a list block and of both
// per-check-point layouts, read back as CSV.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/body/body_csv.h"
#include "engine/body/body_test_fixture.h"
#include "engine/body/weight_step.h"
#include "engine/core/engine_data.h"
#include "platform/textfile.h"

namespace engine {
namespace {

// Splits a line the way a CSV reader does and so undoes csvField. Commas separate cells only
// outside quotes, and the quotes themselves are dropped.
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        // Has to come before the plain quote branch, which would otherwise take the first of two
        // doubled quotes as the end of the cell.
        if (quoted && ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cell += '"';
            ++i;
        } else if (ch == '"') {
            quoted = !quoted;
        } else if (ch == ',' && !quoted) {
            out.push_back(cell);
            cell.clear();
        } else {
            cell += ch;
        }
    }
    // The last cell has no comma after it, so "a,," gives three cells and an empty line gives one.
    out.push_back(cell);
    return out;
}

class BodyCsvTest : public test::BodyTest {
protected:
    // Runs a layout writer on a CsvText instead of a CsvFile and returns the lines, so the tests
    // can compare them without reading a file.
    template <class F>
    std::vector<std::string> writeWith(F f) {
        CsvText out("t.CSV");
        f(out);
        return out.lines();
    }
};

TEST_F(BodyCsvTest, ListBlockRowsTotalsAndDivisionLines) {
    auto list = std::make_unique<ElementList>();
    list->count = 2;
    ElementRecord& a = list->elements[0];
    // The comma in the name forces the title cell into quotes.
    a.name = "本体,上";
    a.caltype = 0;
    a.materialClass = 1;
    a.rowCount = 1;
    // Base 2, height 3 and length 1 are all different, so a swap of the B, L and H columns would
    // show. Divisor 2 and 1 piece do the same for the two integer columns.
    a.rows[0] = ElementRow{"1", "", 2, 2.0, 3.0, 1.0, 1, 3.0, 0.00001, 0.00003, 1.0, 2.0, 0, 0};
    a.sumVolume = 3.0;
    a.sumWeight = 0.00003;   // below what the pages show: the CSV still lists it
    a.meterLength = 2.0;
    a.weightPerMetre = 0.5;
    a.lineCount = 0;
    ElementRecord& b = list->elements[1];
    b.name = "空";
    // No rows but one division line: the element must be missing from the tables and still appear
    // in the second part.
    b.rowCount = 0;
    b.lineCount = 1;
    b.lines[0] = DivisionLine{0.5, 1.0, 2.5, 1.0};

    const auto lines = writeWith([&](CsvTable& out) { writeElementListCsv(out, *list, 1); });
    const std::vector<std::string> expected = {
        ",【壁体浮力】",
        ",,\"〈本体,上〉 caltype=0  部分係数No=1   中詰め材控除SW=0\"",
        ",,,名称,B,L,H,係数,個数,V,γ,W,x,y,Wx,Wy",
        // B, L, H in this order, "%f" six decimals
        ",,,1,2.000000,1.000000,3.000000,2,1,3.000000,0.000010,0.000030,1.000000,2.000000,0.000000,0.000000",
        ",,,計,,,,,,3.000000,,0.000030,0.000000,0.000000,0.000000,0.000000",
        ",,,m換算(L=2.000),,,,,,,,0.500,,,,",
        "",
        ",【分割線】",
        ",,空,,xs,ys,xe,ye",
        ",,,,0.500000,1.000000,2.500000,1.000000",
    };
    EXPECT_EQ(lines, expected);
    // The row, totals and per-metre lines stand in the 16 columns of their header.
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(cells(lines[static_cast<std::size_t>(i)]).size(), 16u) << i;
    // Read back, the name with its comma is still one cell and nothing has moved to the right.
    EXPECT_EQ(cells(lines[1])[2], "〈本体,上〉 caltype=0  部分係数No=1   中詰め材控除SW=0");
    EXPECT_EQ(cells(lines[5])[11], "0.500");   // under W
}

class CheckPointCsvTest : public BodyCsvTest {
protected:
    void SetUp() override {
        // The base fixture is set up first; the check point values below are then set on top of
        // it.
        BodyCsvTest::SetUp();
        group_ = std::make_unique<CheckPointLoadGroup>();
        checkPointCount = 2;
        checkPoints[0].checkLevel = 2.0;
        checkPoints[1].checkLevel = -16.0;
        for (int i = 0; i < 2; ++i) {
            CheckPointLoadRecord& r = (*group_)[static_cast<std::size_t>(i)];
            r.count = 1;
            CheckPointLoadEntry& e = r.entries[0];
            e.letter = i == 0 ? "B" : "A";
            e.name = i == 0 ? "上部工" : "ケーソン";
            // Weights of 100 and 200 with factors of 1 leave the characteristic, base and design
            // weight equal within an entry.
            e.weightChar = e.weightBase = e.weightDesign = 100.0 * (i + 1);
            e.unitFactor = e.factor = 1.0;
            e.armX1 = 1.5;
            e.momentX1 = 150.0 * (i + 1);
            // Gives 100 and 300, so the second sum contains the first check point's weight as
            // well, although the record lists just one entry.
            r.sumWeight = 100.0 + 200.0 * i;
            r.sumMomentX1 = e.momentX1;
            // The carried arm and moment differ from the entry's 1.5 and 150, so the carry line
            // cannot be mistaken for a copy of the entry.
            r.carryArmX1 = 0.25;
            r.carryMomentX1 = 25.0;
        }
    }
    std::unique_ptr<CheckPointLoadGroup> group_;
};

TEST_F(CheckPointCsvTest, SeparateLayout) {
    const auto lines = writeWith([&](CsvTable& out) { writeCheckPointCsvSeparate(out, *group_); });
    // Two check points with five lines each: title, two headings, one entry and the sum.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], ",a点 <  +2.000m 面 >");
    EXPECT_EQ(lines[1], ",,,,,,,,,,山と港外,,谷と港内,,,,山と港外,,谷と港内,");
    EXPECT_EQ(lines[3],
              ",,1,B,上部工,100.000,1.000,100.000,1.000,100.000,1.500,150.000,0.000,0.000,,0.000,0.000,0.000,0.000,0.000");
    EXPECT_EQ(lines[4], ",,,,,,,,,100.000,,150.000,,0.000,,0.000,,0.000,,0.000");
    EXPECT_EQ(lines[5], ",b点 < -16.000m 面 >");
    const auto header = cells(lines[2]);
    ASSERT_EQ(header.size(), 20u);
    // These are the entry and the sum line of both check points; they must be as wide as the lower
    // heading.
    for (int i : {3, 4, 8, 9}) EXPECT_EQ(cells(lines[static_cast<std::size_t>(i)]).size(), 20u) << i;
    // The sums stand under Wd and the first W･X.
    EXPECT_EQ(header[9], "Wd");
    EXPECT_EQ(cells(lines[4])[9], "100.000");
    EXPECT_EQ(header[11], "W･X");
    EXPECT_EQ(cells(lines[4])[11], "150.000");
}

TEST_F(CheckPointCsvTest, ChainedLayoutHeadsOnceAndCarriesEveryCheckPoint) {
    const auto lines = writeWith([&](CsvTable& out) { writeCheckPointCsvChained(out, *group_); });
    // Two heading lines, then entry, sum and carry line for each of the two check points.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], ",,,,,,,,,山と港外,,谷と港内,,,,山と港外,,谷と港内,");
    const auto header = cells(lines[1]);
    ASSERT_EQ(header.size(), 19u);
    EXPECT_EQ(lines[2],
              ",1,B,上部工,100.000,1.000,100.000,1.000,100.000,1.500,150.000,0.000,0.000,,0.000,0.000,0.000,0.000,0.000");
    EXPECT_EQ(lines[3], ",a点 <  +2.000m 面 >,,,,,,,100.000,,150.000,,0.000,,0.000,,0.000,,0.000");
    EXPECT_EQ(lines[4], ",,,,,,,,,0.250,25.000,0.000,0.000,,,0.000,0.000,0.000,0.000");
    // Searching backwards from position 0 can only match at the start, so this tests the beginning
    // of the line.
    EXPECT_EQ(lines[6].rfind(",b点 < -16.000m 面 >,", 0), 0u);
    // Starts at 2 to leave out the headings; the title inside the sum line must not change the
    // width.
    for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(cells(lines[i]).size(), 19u) << i;
    EXPECT_EQ(header[8], "Wd");
    EXPECT_EQ(cells(lines[3])[8], "100.000");
    EXPECT_EQ(header[9], "X");
    EXPECT_EQ(cells(lines[4])[9], "0.250");
    EXPECT_EQ(header[10], "W･X");
    EXPECT_EQ(cells(lines[4])[10], "25.000");
}

TEST_F(CheckPointCsvTest, WeightTheSameAtEveryTideLevel) {
    WeightSingleListFlag = 1;
    RelatedBlockCheckResult = 0;
    // With all tide levels in use, the title would be expected once per column and tide if the
    // flag were ignored. Finding it kFactorColumns times shows that one list per column was
    // written.
    for (int t = 0; t < kTideCount; ++t) condition.tideInUse[t] = 1;
    writeCheckPointWeightCsv();
    const auto lines = platform::readTextLines(folder_ / "検討点毎の自重.CSV");
    ASSERT_TRUE(lines);
    EXPECT_EQ(std::count(lines->begin(), lines->end(), "潮位に関係なく自重は一定"), kFactorColumns);
    EXPECT_EQ((*lines)[0], "【特性値】");
    EXPECT_EQ((*lines)[1], "潮位に関係なく自重は一定");
    // The label of the last column appears once, so the loop reaches the end of the columns and
    // does not repeat them.
    EXPECT_EQ(std::count(lines->begin(), lines->end(), "【支持力(津波時)】"), 1);
}

}  // namespace
}  // namespace engine
