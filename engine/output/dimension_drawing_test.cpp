#include "engine/output/dimension_drawing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/body/body_test_fixture.h"
#include "engine/core/engine_data.h"
#include "engine/core/section_polygons.h"
#include "engine/output/plot_file.h"
#include "platform/cp932.h"
#include "platform/textfile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DimensionDrawingTest : public test::BodyTest {
protected:
    // A cellular block 7.0 x 3.0 x 5.0 m at x = 2.0, level -5.0, 2 x 2 cells, no footing.
    BlockRecord& cellular(int slot) {
        BlockRecord& b = block(slot);
        b.kind = kBlockCellular;
        b.name = "セル";
        b.footingType = 5;
        b.placementX = 2.0;
        b.placementY = -5.0;
        b.caissonHeight = 3.0;
        b.caissonWidth = 7.0;
        b.caissonLength = 5.0;
        b.sideWallThicknessAcross = b.sideWallThicknessAlong = 0.4;
        b.partitionThicknessAcross = b.partitionThicknessAlong = 0.3;
        b.verticalHaunch = 0.15;
        b.roomsAcross = b.roomsAlong = 2;
        b.roomWidths[0] = b.roomWidths[1] = 2.95;
        b.roomLengths[0] = b.roomLengths[1] = 1.95;
        EXPECT_EQ(buildEngineBlockOutline(slot), 0);
        return b;
    }
    void writeDataPath(const std::string& stem) {
        ASSERT_TRUE(platform::writeTextLines(folder_ / "DT_PATH", {stem}));
    }
    void installConverter() {
        fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "drawout", folder_ / "drawout", fs::copy_options::overwrite_existing);
    }
};

TEST(PlotFile, HeaderRecordsAndJob) {
    const std::vector<std::string> header = {"ブロック形状図", "SC100,0,0", "EM0,0,420,297", "SZ420,297",
                                             "LT1,1,1,1,DOT10-10", "LT2,2,2,2,HIDDEN20-20", "LT10,1,3,3,CENTER100-10",
                                             "LT10,1,4,4,PHANTOM100-10", "LY7,0,25,1,ブロック形状"};
    EXPECT_EQ(dimensionPlotHeader(), header);
    EXPECT_EQ(plotLineRecord(10, 40.5, 80.25, -1.125, false),
              "DL0,1,-1,-1,-1,10.000000,40.500000,80.250000,-1.125000");
    EXPECT_EQ(plotLineRecord(1, 2, 3, 4, true), "DL0,1,-1,2,-1,1.000000,2.000000,3.000000,4.000000");
    EXPECT_EQ(dimensionDrawingName("/data/堤防", 4), "/data/堤防-寸法図5.DXF");
    EXPECT_EQ(converterJobLines("寸法図.PLT", "a-寸法図1.DXF"),
              (std::vector<std::string>{"0.000000", "0.000000", "ＭＳ ゴシック", "寸法図.PLT", "a-寸法図1.DXF"}));
}

// The cellular block's views laid out at 10 mm per metre: plan at (10, 10), 5.0 m high,
// so the section starts at y = 50 + 30 = 80; the section 7.0 m wide puts the side view at
// x = 70 + 30 = 100. The section's first outline point (2.0, -5.0) is its smallest x and y.
TEST_F(DimensionDrawingTest, ViewsAreLaidOutFromTheirSmallestCorner) {
    const BlockRecord& b = cellular(0);
    const auto lines = dimensionPlotLines(b);
    ASSERT_GT(lines.size(), 12u);
    EXPECT_EQ(lines[9], "#断面図-本体");
    EXPECT_EQ(lines[10].rfind("DL0,1,-1,-1,-1,10.000000,80.000000,", 0), 0u) << lines[10];
    // Side rectangle 0-1: (0, 0) to (0, 3.0) at the side origin (100, 80).
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DL0,1,-1,-1,-1,100.000000,80.000000,100.000000,110.000000"),
              lines.end());
    // Plan rectangle 0-1: (0, 0) to (7.0, 0) at (10, 10).
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DL0,1,-1,-1,-1,10.000000,10.000000,80.000000,10.000000"),
              lines.end());
    for (const char* marker : {"#断面図-室構成", "#側面図-本体", "#側面図-室構成", "#平面図-周囲", "#平面図-室構成"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), marker), lines.end()) << marker;
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "#平面図-鉢巻き"), lines.end());
}

TEST_F(DimensionDrawingTest, MissingDataPathEndsTheRun) {
    const EngineExit end = expectRunEnds([] { writeDimensionDrawing(); });
    EXPECT_EQ(end.status, -1);
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].caption, "error");
    EXPECT_EQ(notifier_.shown[0].text, "データパスファイル[DT_PATH]がオープンできません。");
}

TEST_F(DimensionDrawingTest, OverlongDataPathEndsTheRun) {
    writeDataPath(std::string(512, 'a'));
    const EngineExit end = expectRunEnds([] { writeDimensionDrawing(); });
    EXPECT_EQ(end.status, -1);
    writeDataPath(std::string(511, 'a'));
    EXPECT_EQ(writeDimensionDrawing(), 0);   // no block to draw
}

// Blocks in slots 2 and 5: two converter runs, drawings numbered 3 and 6.
TEST_F(DimensionDrawingTest, ConverterMakesOneDrawingPerBlock) {
    cellular(2);
    cellular(5);
    installConverter();
    writeDataPath((folder_ / "堤体").string());
    EXPECT_EQ(writeDimensionDrawing(), 0);
    EXPECT_TRUE(notifier_.shown.empty()) << notifier_.shown[0].text;
    EXPECT_TRUE(fs::exists(folder_ / "堤体-寸法図3.DXF"));
    EXPECT_TRUE(fs::exists(folder_ / "堤体-寸法図6.DXF"));
    EXPECT_FALSE(fs::exists(folder_ / "堤体-寸法図1.DXF"));
    // The job file of the last block, its DXF name without a line end.
    const auto job = platform::readFileBytes(folder_ / "DXF_CONV.TMP");
    ASSERT_TRUE(job);
    EXPECT_EQ(platform::cp932ToUtf8(*job), "0.000000\r\n0.000000\r\nＭＳ ゴシック\r\n寸法図.PLT\r\n" +
                                               (folder_ / "堤体-寸法図6.DXF").string());
}

// A converter that is missing or fails: the user is told that the drawing was not made,
// and the run goes on, to end as a run whose outputs are not all there.
TEST_F(DimensionDrawingTest, MissingOrFailingConverterIsTold) {
    cellular(0);
    writeDataPath("堤体");
    EXPECT_EQ(writeDimensionDrawing(), 0);
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0].caption, "寸法図");
    EXPECT_NE(notifier_.shown[0].text.find("寸法図 (堤体-寸法図1.DXF) が作成できませんでした。"), std::string::npos);
    EXPECT_NE(notifier_.shown[0].text.find("Drawout"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder_ / "寸法図.PLT"));
    EXPECT_EQ(outputsNotWritten(), std::vector<std::string>{"堤体-寸法図1.DXF"});

    {
        std::ofstream fake(folder_ / "drawout");
        fake << "#!/bin/sh\nexit 3\n";
    }
    fs::permissions(folder_ / "drawout", fs::perms::owner_all);
    notifier_.shown.clear();
    installEngineServices(folder_, notifier_, progress_, clock_);   // another run
    EXPECT_EQ(writeDimensionDrawing(), 0);
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_NE(notifier_.shown[0].text.find("終了コード 3"), std::string::npos) << notifier_.shown[0].text;

    // A converter that ends with 0 without making the drawing is not taken for success.
    {
        std::ofstream fake(folder_ / "drawout");
        fake << "#!/bin/sh\nexit 0\n";
    }
    notifier_.shown.clear();
    installEngineServices(folder_, notifier_, progress_, clock_);
    EXPECT_EQ(writeDimensionDrawing(), 0);
    ASSERT_EQ(notifier_.shown.size(), 1u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The plan of a sloping-top caisson: room sides under the sloped wall (x < D) are hidden
// lines, a side that crosses x = D is cut there, the hidden part first. D = 3.0 / tan 45
// + 0.8 / sin 45 = 4.131371 m from the body's sea-side face, plotted at 10 + 41.313708.
class SlopingPlotTest : public test::BodyTest {};

TEST_F(SlopingPlotTest, PlanSidesAreCutAtTheSlopeFoot) {
    BlockRecord& b = block(0);
    b.kind = kBlockSlopingTopCaisson;
    b.footingType = 5;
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
    ASSERT_EQ(buildEngineBlockOutline(0), 0);
    const auto lines = dimensionPlotLines(b);
    // Room (0, 0): its near side from (0.8, 0.4) to (4.9, 0.4) crosses D; plotted from
    // x = 18 to 59 at y = 14, cut at 51.313708.
    const std::vector<std::string> cut = {"DL0,1,-1,2,-1,18.000000,14.000000,51.313708,14.000000",
                                          "DL0,1,-1,-1,-1,51.313708,14.000000,59.000000,14.000000"};
    auto at = std::search(lines.begin(), lines.end(), cut.begin(), cut.end());
    EXPECT_NE(at, lines.end());
    // Its left side (x = 0.6, from y = 3.65 back to 0.6) lies wholly under the slope: one
    // hidden record.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DL0,1,-1,2,-1,16.000000,46.500000,16.000000,16.000000"), lines.end());
    // The full-length lines at x = D and x = D - C (C = 1.131371).
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DL0,1,-1,-1,-1,51.313708,10.000000,51.313708,90.000000"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DL0,1,-1,-1,-1,40.000000,10.000000,40.000000,90.000000"), lines.end());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class BandPlotTest : public test::BodyTest {};

// A one-room caisson with a top band: its plan room octagon (8 sides) is drawn hidden
// (line type 2), every other line with the layer's line type.
TEST_F(BandPlotTest, PlanRoomOfABandedCaissonIsHidden) {
    BlockRecord& b = block(0);
    b.kind = kBlockCaisson;
    b.footingType = 5;
    b.caissonHeight = 5;
    b.bottomSlabThickness = 0.5;
    b.caissonWidth = 4;
    b.caissonLength = 6;
    b.sideWallThicknessAcross = b.sideWallThicknessAlong = 0.4;
    b.verticalHaunch = b.horizontalHaunch = 0.2;
    b.roomsAcross = b.roomsAlong = 1;
    b.roomWidths[0] = 3.2;
    b.roomLengths[0] = 5.2;
    b.topBandOn = 1;
    b.bandHeight = 0.5;
    b.bandDepthFromCrown = 0.3;
    b.bandHaunchHeight = 0.1;
    b.bandSideWallWidening = 0.2;
    ASSERT_EQ(buildEngineBlockOutline(0), 0);
    int hidden = 0, solid = 0;
    for (const auto& l : dimensionPlotLines(b)) {
        if (l.rfind("DL0,1,-1,2,-1,", 0) == 0) ++hidden;
        if (l.rfind("DL0,1,-1,-1,-1,", 0) == 0) ++solid;
    }
    EXPECT_EQ(hidden, 8);
    // Section outline and 13 room segments, side rectangle and 13, plan rectangle, band
    // opening octagon.
    EXPECT_EQ(solid, static_cast<int>(b.outerOutlineCount) + 13 + 4 + 13 + 4 + 8);
}

}  // namespace
}  // namespace engine
