#include "engine/earth/formwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/body/body_test_fixture.h"
#include "engine/core/engine_data.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {
namespace {

class FormworkTest : public test::BodyTest {
protected:
    // A caisson of 6.0 x 5.0 x 4.0 m: slab 0.5, outer walls 0.4, one partition 0.2 across,
    // 2 x 1 rooms of 2.5 x 4.2 m, haunches 0.2 x 0.2, no footing, no top band.
    BlockRecord& smallCaisson(int slot = 0) {
        BlockRecord& b = block(slot);
        b.kind = kBlockCaisson;
        b.name = "ケーソン";
        b.footingType = 5;
        b.caissonHeight = 4.0;
        b.bottomSlabThickness = 0.5;
        b.caissonWidth = 6.0;
        b.caissonLength = 5.0;
        b.sideWallThicknessAcross = 0.4;
        b.partitionThicknessAcross = 0.2;
        b.sideWallThicknessAlong = 0.4;
        b.partitionThicknessAlong = 0.2;
        b.verticalHaunch = 0.2;
        b.horizontalHaunch = 0.2;
        b.roomsAcross = 2;
        b.roomsAlong = 1;
        b.roomWidths[0] = b.roomWidths[1] = 2.5;
        b.roomLengths[0] = 4.2;
        return b;
    }

    // The CSV rows of a table: the lines after `heading` up to the line starting with `end`.
    static std::vector<std::string> tableRows(const std::vector<std::string>& csv, const std::string& heading,
                                              const std::string& end, std::string* endLine = nullptr) {
        std::vector<std::string> rows;
        auto it = std::find(csv.begin(), csv.end(), heading);
        EXPECT_NE(it, csv.end()) << heading;
        if (it == csv.end()) return rows;
        for (++it; it != csv.end(); ++it) {
            if (it->rfind(end, 0) == 0) {
                if (endLine) *endLine = *it;
                break;
            }
            rows.push_back(*it);
        }
        return rows;
    }
    static double lastNumber(const std::string& line) { return platform::atofC(line.substr(line.rfind(',') + 1)); }
};

// Concrete and formwork of the small caisson, by hand:
//   concrete: box 6.0 x 5.0 x 4.0 = 120.0, less two rooms 2.5 x 4.2 x 3.5 = 36.75 each,
//   each room keeping its haunches: 4 vertical 0.2^2/2 x (3.5 - 0.2) = 0.264, bottom
//   haunches 0.2^2/2 x (2 x 2.1 + 2 x 3.8) = 0.236 and 4 corners 5/6 x 0.2^3 = 0.026667
//   -> 120.0 - 2 x (36.75 - 0.526667) = 47.553333 m3
//   formwork (one section of 4.0 m, the slab top inside it: inner height 4.0 - 0.7 = 3.3,
//   inner lengths 5.0 - 0.8 - 0.4 = 3.8 along and 6.0 - 0.8 - 0.2 - 0.8 = 4.2 across):
//     5.0 x 4.0 x 2 = 40.0; 6.0 x 4.0 x 2 = 48.0; 3.8 x 3.3 x 4 = 50.16; 4.2 x 3.3 x 2 = 27.72;
//     sqrt2 x 0.2 x 3.3 x 8 = 7.467; sqrt2 x 0.2 x 3.8 x 4 = 4.299; sqrt2 x 0.2 x 4.2 x 2
//     = 2.376; sqrt3/2 x 0.2 x 0.2 x 8 = 0.277 -> 180.299 m2; bottom 6.0 x 5.0 = 30.0 m2
TEST_F(FormworkTest, CaissonAgreesWithTheHandCalculation) {
    const BlockRecord& b = smallCaisson();
    FormworkOutput out;
    writeCaissonFormwork(b, 0, out);

    std::string volumeTotal;
    const auto members = tableRows(out.csv(), ",名称,算定式,体積(m3)", ",計,,", &volumeTotal);
    ASSERT_FALSE(members.empty());
    double sum = 0;
    for (const auto& m : members) sum += lastNumber(m);
    EXPECT_NEAR(lastNumber(volumeTotal), sum, 1e-9);
    // Each member volume is rounded to 0.001 before it is summed.
    EXPECT_NEAR(lastNumber(volumeTotal), 47.553333, 0.0005 * static_cast<double>(members.size()));

    std::string areaTotal;
    const auto rows = tableRows(out.csv(), ",名称,算定式,面積(m2)", ",計,,", &areaTotal);
    const std::vector<std::string> expected = {
        ",側壁  縦断側, 5.000× 4.000×2,40.000",
        ",側壁  横断側, 6.000× 4.000×2,48.000",
        ",内側  縦断側, 3.800× 3.300×4,50.160",
        ",内側  横断側, 4.200× 3.300×2,27.720",
        ",垂直ハンチ,√2× 0.200× 3.300×8,7.467",
        ",水平ハンチ縦断側,√2× 0.200× 3.800×4,4.299",
        ",水平ハンチ横断側,√2× 0.200× 4.200×2,2.376",
        ",隅角部ハンチ,1/2×√3× 0.200× 0.200×8,0.277",
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(areaTotal, ",計,,180.299");
    EXPECT_NE(std::find(out.csv().begin(), out.csv().end(), ",底面積, 6.000× 5.000,30.000"), out.csv().end());
    // One section: no section headings and no summary tables.
    for (const auto& line : out.csv()) EXPECT_EQ(line.find("断面"), std::string::npos) << line;
}

// A section whose footing top lies inside it but which is lower than the footing: its
// long side walls come out with a negative height (0.8 - 1.0). Such a row is not a
// quantity: it is neither listed nor counted, and the page says so.
//   section 2 (0.5 to 1.3 m): 6.0 x 0.8 x 2 = 9.6; 3.8 x 0.8 x 4 = 12.16; 4.2 x 0.8 x 2
//   = 6.72; sqrt2 x 0.2 x 0.8 x 8 = 1.810; footing 5.0 x 0.8 x 2 = 8.0 and 0.5 x 0.8 x 4
//   = 1.6; footing haunches sqrt2 x 0.2 x 5.0 x 2 = 2.828 and 0.2 x 0.2 / 2 x 4 = 0.08
//   -> 42.798 m2
TEST_F(FormworkTest, NegativeAreaIsNeitherListedNorCounted) {
    BlockRecord& b = smallCaisson();
    b.footingType = 1;
    b.footingHeight = 0.8;
    b.footingHaunch = 0.2;
    b.footingLength = 0.5;
    b.constructionSectionCount = 3;
    b.constructionSectionHeights[0] = 0.5;
    b.constructionSectionHeights[1] = 0.8;
    b.constructionSectionHeights[2] = 2.7;
    FormworkOutput out;
    writeCaissonFormwork(b, 0, out);

    const auto areas = tableRows(out.csv(), ",[型枠面積]", ",段,高さ,面積(m2)");
    std::string total;
    const auto rows = tableRows(areas, ",2断面 (h = 0.800m)", ",計,,", &total);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], ",名称,算定式,面積(m2)");
    double sum = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_GE(lastNumber(rows[i]), 0) << rows[i];
        EXPECT_EQ(rows[i].find("側壁  縦断側"), std::string::npos) << rows[i];
        sum += lastNumber(rows[i]);
    }
    EXPECT_EQ(total, ",計,,42.798");
    EXPECT_NEAR(sum, 42.798, 1e-9);
    // The note under the section's table, on the page and in the table.
    const std::string note = "※側壁  縦断側 は面積が負 (-2.000) となるため数量から除きました。";
    EXPECT_NE(std::find(out.page().begin(), out.page().end(), "00  " + note), out.page().end());
    EXPECT_NE(std::find(out.csv().begin(), out.csv().end(), "," + note), out.csv().end());
    // The summary over the sections carries the same section total.
    EXPECT_NE(std::find(out.csv().begin(), out.csv().end(), ",2断面,0.800,42.798"), out.csv().end());
}

TEST(FormworkRows, MergeSumsCountsOfEqualRowsAndKeepsTheFirstName) {
    std::vector<QuantityRow> rows;
    mergeQuantityRow(rows, {"A", 6, 0.3, 0.5, 0.2, 1, 0});
    mergeQuantityRow(rows, {"B", 6, 0.30009, 0.49991, 0.2, 2, 0});   // within 0.0001
    mergeQuantityRow(rows, {"C", 7, 0.3, 0.5, 0.2, 1, 0});           // another kind
    mergeQuantityRow(rows, {"D", 6, 0.3, 0.5, 0.2002, 1, 0});        // c differs
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "A");
    EXPECT_EQ(rows[0].count, 3);
    EXPECT_EQ(rows[1].name, "C");
    EXPECT_EQ(rows[2].name, "D");
}

TEST(FormworkRows, TrimBlanks) {
    struct Case {
        std::string in, out;
        int removed;
    };
    const Case cases[] = {{"  ab  ", "ab", 4}, {"    ", "", 4}, {"側壁  縦断", "側壁  縦断", 0}, {"　壁 ", "　壁", 1}};
    for (const Case& c : cases) {
        std::string t = c.in;
        EXPECT_EQ(trimBlanks(&t), c.removed) << c.in;
        EXPECT_EQ(t, c.out);
    }
    EXPECT_EQ(trimBlanks(nullptr), -1);
}

// Which blocks get quantities, in which order, and when nothing is written.
TEST_F(FormworkTest, FilesOnlyForBlocksOfCheckPointsAndInDrawingOrder) {
    smallCaisson(0).name = "第1";
    checkPointCount = 1;
    writeFormworkPages();
    EXPECT_FALSE(std::filesystem::exists(folder_ / "型枠の算定.CSV"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "23KTWAKU.PDT"));

    smallCaisson(3).name = "第2";
    checkPoints[0].memberFlags[3] = 1;
    blockTable.drawingOrder[0] = 1;
    blockTable.drawingOrder[3] = 0;
    writeFormworkPages();
    const auto csv = platform::readTextLines(folder_ / "型枠の算定.CSV");
    ASSERT_TRUE(csv);
    std::vector<std::string> headings;
    for (const auto& l : *csv)
        if (l.rfind("〔", 0) == 0) headings.push_back(l);
    EXPECT_EQ(headings, (std::vector<std::string>{"〔第2〕", "〔第1〕"}));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "23KTWAKU.PDT"));
}

// The counterfort block carries no dimensions in the condition file: no rows, a box.
TEST_F(FormworkTest, CounterfortBlockIsToldNotListed) {
    smallCaisson(0);
    checkPointCount = 1;
    checkPoints[0].memberFlags[0] = 1;
    block(1).kind = kCounterfortBlock;
    blockTable.drawingOrder[1] = 1;
    writeFormworkPages();
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].caption, "型枠計算");
    EXPECT_NE(notifier_.shown[0].text.find("ブロック B (扶壁ブロック)"), std::string::npos);
    const auto csv = platform::readTextLines(folder_ / "型枠の算定.CSV");
    ASSERT_TRUE(csv);
    int headings = 0;
    for (const auto& l : *csv) headings += l.find("〔") != std::string::npos;
    EXPECT_EQ(headings, 1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class SlopingFormworkTest : public test::BodyTest {};

// A sloping-top caisson 10.0 x 10.0 x 8.0 m with its slope of 3.0 m at 45 degrees, a
// footing on the land side only (type 6: 1.0 long, 0.5 high, haunch 0.3), 2 x 2 rooms,
// the first partition up to the top (p1 = 0). Lengths are rounded to 0.001 before the
// area is formed. By hand:
//   bottom (10.0 + 1.0) x 8.0 = 88.0 (page only); front wall vertical 8.0 x (10 - 3) = 56.0;
//   sloped 8.0 x 3 / sin 45 = 8.0 x 4.243 = 33.944; back wall 8.0 x (10 - 0.5 - 0.3) = 73.6;
//   side walls 10.0 x 7.0 x 2 = 140.0, 1/2 x 3.0 x 3.0 x 2 = 9.0, 7.0 x 3.0 x 2 = 42.0;
//   footing 8.0 x 0.5 = 4.0, 1.0 x 0.5 x 2 = 1.0, sqrt2 x 0.3 x 8.0 = 3.394,
//   1/2 x 0.3 x 0.3 x 2 = 0.09; haunches of the first partition and of room B on over
//   10 - 0.6 - 0.2 = 9.2 m.
TEST_F(SlopingFormworkTest, RowsByHand) {
    BlockRecord& b = block(0);
    b.kind = kBlockSlopingTopCaisson;
    b.name = "傾斜堤";
    b.footingType = 6;
    b.footingLength = 1.0;
    b.footingHeight = 0.5;
    b.footingHaunch = 0.3;
    b.caissonHeight = 10;
    b.bottomSlabThickness = 0.6;
    b.slopeHeight = 3;
    b.caissonWidth = 10;
    b.frontWallThickness = 0.6;
    b.rearWallThickness = 0.5;
    b.partitionThicknessAcross = 0.25;
    b.slopedWallThickness = 0.8;
    b.caissonLength = 8;
    b.sideWallThicknessAlong = 0.4;
    b.partitionThicknessAlong = 0.3;
    b.haunchLeg = 0.2;
    b.slopeAngle = 45;
    b.roomsAcross = 2;
    b.roomsAlong = 2;
    b.roomWidths[0] = 4.5;
    b.roomWidths[1] = 4.15;
    b.roomLengths[0] = b.roomLengths[1] = 3.45;
    FormworkOutput out;
    writeSlopingTopCaissonFormwork(b, 0, out);

    auto it = std::find(out.csv().begin(), out.csv().end(), ",,名称,計算式,数量 (m2)");
    ASSERT_NE(it, out.csv().end());
    std::vector<std::string> rows;
    for (++it; it != out.csv().end() && it->rfind(",,合計,,", 0) != 0; ++it) rows.push_back(*it);
    ASSERT_NE(it, out.csv().end());
    const std::string total = *it;
    for (const std::string want :
         {",,前壁 鉛直部, 8.000× 7.000,56.000", ",,前壁 傾斜部, 8.000× 4.243,33.944", ",,後壁, 8.000× 9.200,73.600",
          ",,側壁 (四角),10.000× 7.000×2,140.000", ",,側壁 (三角),1/2× 3.000× 3.000×2,9.000",
          ",,側壁 (四角), 7.000× 3.000×2,42.000", ",,フーチング縦断側, 8.000× 0.500,4.000",
          ",,フーチング横断側, 1.000× 0.500×2,1.000", ",,フーチングハンチ縦断側,√2× 0.300× 8.000,3.394",
          ",,フーチングハンチ横断側,1/2× 0.300× 0.300×2,0.090", ",,鉛直ハンチ 第1隔壁部,√2× 0.200× 9.200×4,10.409",
          ",,鉛直ハンチ B室～,√2× 0.200× 9.200×8,20.817"})
        EXPECT_NE(std::find(rows.begin(), rows.end(), want), rows.end()) << want;
    // With the first partition up to the top: one trapezoid of room A, no rows of the
    // lowered partition; two rooms across: nothing of a third room or a second partition.
    auto named = [&](const std::string& name) {
        int n = 0;
        for (const auto& r : rows) n += r.rfind(",," + name + ",", 0) == 0;
        return n;
    };
    EXPECT_EQ(named("内側 横断側 A室台形"), 1);
    for (const char* absent : {"内側 横断側 A,B室台形", "内側 横断側 A,B室四角", "鉛直ハンチ B室港内側", "鉛直ハンチ C室～",
                               "内側 縦断側 第2隔壁～", "内側 横断側 C室～", "底面積"})
        EXPECT_EQ(named(absent), 0) << absent;
    double sum = 0;
    for (const auto& r : rows) sum += platform::atofC(r.substr(r.rfind(',') + 1));
    EXPECT_NEAR(platform::atofC(total.substr(total.rfind(',') + 1)), sum, 1e-9);
    EXPECT_NE(std::find(out.page().begin(), out.page().end(), "02  11.000× 8.000"), out.page().end());
    EXPECT_NE(std::find(out.page().begin(), out.page().end(), "03  88.000"), out.page().end());
}

}  // namespace
}  // namespace engine
