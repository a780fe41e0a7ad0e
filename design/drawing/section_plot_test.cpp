#include "design/drawing/section_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "design/drawing/drawing_test_support.h"
#include "common/outline.h"
#include "platform/notifier.h"
#include "platform/process.h"
#include "platform/textfile.h"

namespace design {
namespace {

namespace fs = std::filesystem;
using testing::examplePath;
using testing::fixturePath;
using testing::loadDataSet;

// Gives a test its own scratch folder and a default data set, in which rectangle() and tide() put
// just what the test needs. The derived fixtures build on this state, so their SetUp must call
// this one first.
class SectionPlot : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/kz-section-plot-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ds = std::make_unique<DataSet>();
        resetDataToDefaults(*ds);
        // 2 marks a level as not in use. Until tide() sets a slot to 1, plotTideLevels therefore
        // writes the crest mark alone, and the record counts below rest on that.
        for (int i = 0; i < 4; ++i) ds->tideLevels.inUse[static_cast<std::size_t>(i)] = 2;
    }
    void TearDown() override
    {
        // The error_code overload does not throw, so a folder that cannot be removed does not turn
        // into a test failure.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Runs a writer on a fresh file and returns its lines.
    template <typename F>
    std::vector<std::string> records(F&& write)
    {
        const fs::path path = dir / "out.PLT";
        {
            // The inner scope ends the writer before the file is read back, and the result of
            // close() brings out a write that failed.
            platform::TextWriter file(path);
            write(file);
            EXPECT_TRUE(file.close());
        }
        // A file that cannot be read comes back as one odd line instead of none, so a test that
        // expects no records cannot pass by mistake.
        return platform::readTextLines(path).value_or(std::vector<std::string>{"<missing>"});
    }
    // The letter is an index from 0 (0 is A, 2 is C); the layer in the records is that index plus
    // 1.
    void rectangle(int slot, double x, double y, double w, double h, int letter)
    {
        design::testing::addRectangleBlock(*ds, slot, x, y, w, h);
        ds->blocks.BlockLetterIndex[static_cast<std::size_t>(slot)] = static_cast<int16_t>(letter);
    }
    // Fills one of the four level slots and puts it in use, which takes the value 1 and not merely
    // a name and a level.
    void tide(int i, const std::string& name, double level)
    {
        ds->tideLevels.names[static_cast<std::size_t>(i)] = name;
        ds->tideLevels.levels[static_cast<std::size_t>(i)] = level;
        ds->tideLevels.inUse[static_cast<std::size_t>(i)] = 1;
    }
    fs::path dir;
    std::unique_ptr<DataSet> ds;
};

// Layer n stands on line n + 7, counted from 0: the block letters A to T take layers 1 to 20, then
// come the mound, the two foot-protection sides and the tide levels. The other writers put these
// layer numbers in their records, so the order here must not shift.
TEST_F(SectionPlot, HeaderLines)
{
    const auto lines = records([](platform::TextWriter& f) { writePlotHeader(f); });
    ASSERT_EQ(lines.size(), 32u);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 8);
    EXPECT_EQ(head, (std::vector<std::string>{"Morvane断面図", "SC100,0,0", "EM0,0,420,297", "SZ420,297",
                                              "LT1,1,1,1,DOT10-10", "LT2,2,2,2,HIDDEN20-20", "LT10,1,3,3,CENTER100-10",
                                              "LT10,1,4,4,PHANTOM100-10"}));
    EXPECT_EQ(lines[8], "LY7,0,25,1,ブロック形状A");
    EXPECT_EQ(lines[27], "LY7,0,25,20,ブロック形状T");
    EXPECT_EQ(lines[28], "LY7,0,25,21,マウンド");
    EXPECT_EQ(lines[29], "LY7,0,25,22,根固ブロック港外側");
    EXPECT_EQ(lines[30], "LY7,0,25,23,根固ブロック港内側");
    EXPECT_EQ(lines[31], "LY7,0,25,24,潮位");
}

// A block of 4 m by 3 m with its corner at the origin: x = 4 gives 4 * 10 + 20 = 60 and y = 3
// gives 50. Four lines close the outline, the last one returning to the first corner.
TEST_F(SectionPlot, RectangleOfTheWorkedExample)
{
    BlockRecord& b = ds->blocks.slots[0];
    b.blockType = kBlockRectangle;
    const double xs[] = {0, 4, 4, 0}, ys[] = {0, 0, 3, 3};
    for (int k = 0; k < 4; ++k) {
        // A rectangle keeps its corners in vertices 10 to 13, not from 0. The lines follow their
        // order: these run to the right first, while the block made by rectangle() starts upwards,
        // as the export test shows.
        b.polygon.vertexX[static_cast<std::size_t>(10 + k)] = xs[k];
        b.polygon.vertexY[static_cast<std::size_t>(10 + k)] = ys[k];
    }
    // The label point (2, 1.5) falls on 40, 35, and the letter's record is written 1 mm less in
    // both directions, at 39, 34.
    b.polygon.labelX = 2;
    b.polygon.labelY = 1.5;
    const auto lines = records([&](platform::TextWriter& f) { plotBlockOutlines(f, *ds, 0, 0); });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "DL0,1,-1,-1,-1,20,20,60,20",
                         "DL0,1,-1,-1,-1,60,20,60,50",
                         "DL0,1,-1,-1,-1,60,50,20,50",
                         "DL0,1,-1,-1,-1,20,50,20,20",
                         "VJ0,1,-1,-1,-1,39,34,2,2,0,0,A",
                     }));
}

// Records come in slot order while the layer comes from the letter, so C on layer 3 precedes A on
// layer 1. Each rectangle gives four lines and a letter, ten records for the two; the catalogue
// block adds none although it has a letter.
TEST_F(SectionPlot, SlotOrderLayerOfTheLetterAndNoRecordForKindFive)
{
    EXPECT_TRUE(records([&](platform::TextWriter& f) { plotBlockOutlines(f, *ds, 0, 0); }).empty());
    rectangle(0, 0, 0, 1, 1, 2);  // letter C in slot 0
    rectangle(1, 1, 0, 1, 1, 0);  // letter A in slot 1
    ds->blocks.slots[2].blockType = kBlockUprightCatalogue;
    ds->blocks.BlockLetterIndex[2] = 1;
    const auto lines = records([&](platform::TextWriter& f) { plotBlockOutlines(f, *ds, 0, 0); });
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0].rfind("DL0,3,", 0), 0u);
    // The middle of the block at 0.5 m lies on 25, less 1 mm is 24; the block beside it has its
    // middle at 1.5 m and so its letter at 34.
    EXPECT_EQ(lines[4], "VJ0,3,-1,-1,-1,24,24,2,2,0,0,C");
    EXPECT_EQ(lines[5].rfind("DL0,1,", 0), 0u);
    EXPECT_EQ(lines[9], "VJ0,1,-1,-1,-1,34,24,2,2,0,0,A");
}

TEST_F(SectionPlot, OriginFromTheOuterOutlines)
{
    double x0 = 0, y0 = 0;
    computeSectionPlotOrigin(*ds, x0, y0);
    EXPECT_EQ(x0, 9999.9);
    EXPECT_EQ(y0, 9999.9);

    // The two least values come from different blocks: x from slot 0 (-30) and y from slot 1
    // (-12). The origin need not be a corner of a block.
    rectangle(0, -30, -10, 5, 5, 0);
    rectangle(1, -20, -12, 5, 5, 1);
    ds->blocks.slots[2].blockType = kBlockUprightCatalogue;
    // Would pull x0 to -100 if the catalogue kind were counted; x0 staying at -30 shows that it is
    // not.
    ds->blocks.slots[2].caisson.outlineX[0] = -100;
    BlockRecord& a = ds->blocks.slots[3];  // arbitrary shape with an unused vertex
    a.blockType = kBlockArbitrary;
    a.polygon.vertexCount = 3;
    a.polygon.vertexX = {};
    a.polygon.vertexY = {};
    // Vertex 2 lies within the count of 3, so it is the unset value that keeps it out and not its
    // index. The y takes the value with the sign turned, which must be passed over as well.
    a.polygon.vertexX[2] = kUnsetCoordinate;
    a.polygon.vertexY[2] = -kUnsetCoordinate;
    computeSectionPlotOrigin(*ds, x0, y0);
    EXPECT_EQ(x0, -30);
    EXPECT_EQ(y0, -12);

    // The room points after a caisson's outer outline do not count.
    auto c = loadDataSet(examplePath("caisson_breakwater"));
    CaissonBlockPart& k = c->blocks.slots[0].caisson;
    ASSERT_EQ(c->blocks.slots[0].blockType, kBlockCaisson);
    k.outlineX[static_cast<std::size_t>(k.outerOutlineCount)] = -50;
    k.outlineY[static_cast<std::size_t>(k.outerOutlineCount)] = -50;
    // x0 still holds -30 from the call before and comes back as 0, so the search starts afresh and
    // does not go on from the values passed in.
    computeSectionPlotOrigin(*c, x0, y0);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(y0, -16);
}

// A mark is two records, the text and then its line, with the text 0.2 mm above the line. The line
// runs from -2 to 18 mm whatever the origin, here x0 = -30, so only y depends on the data.
TEST_F(SectionPlot, TideAndCrestMarks)
{
    tide(0, "H.W.L.", 1.5);
    tide(1, "L.W.L.", 0.0);
    // This slot keeps its name and level but is out of use again, which leaves four records: one
    // tide level and the crest.
    ds->tideLevels.inUse[1] = 2;
    struct Case { double crest; std::string text; };
    // The level has three decimals and a sign, except that zero has a blank in the sign's place,
    // so the figures keep their columns.
    for (const Case& c : {Case{0, "天端高    0.000"}, Case{-2.5, "天端高   -2.500"}, Case{5.5, "天端高   +5.500"}}) {
        ds->conditions.waveUpperLimitLevel = c.crest;
        const auto lines = records([&](platform::TextWriter& f) { plotTideLevels(f, *ds, -30, -12); });
        // +1.5 m over an origin at -12 m: (1.5 + 12) * 10 + 20 = 155 mm.
        ASSERT_EQ(lines.size(), 4u) << c.crest;
        EXPECT_EQ(lines[0], "VJ0,24,-1,-1,-1,0,155.2,2,2,0,0,H.W.L.    +1.500");
        EXPECT_EQ(lines[1], "DL0,24,-1,-1,-1,-2,155,18,155");
        EXPECT_EQ(lines[2].substr(lines[2].rfind(',') + 1), c.text);
        // For the crest at 5.5 m this is (5.5 + 12) * 10 + 20 = 195, for -2.5 m it is 115. Going
        // through plotNumber gives the same decimal form as the record.
        const double y = (c.crest + 12) * 10 + 20;
        EXPECT_EQ(lines[3], "DL0,24,-1,-1,-1,-2," + plotNumber(y) + ",18," + plotNumber(y));
    }
}

TEST_F(SectionPlot, SlopingTopBoundaryShortenedAtTheHaunch)
{
    auto s = loadDataSet(fixturePath("sloping_top_caisson"));
    SlopingTopCaissonPart& p = s->blocks.slots[0].slopingTop;
    for (int k = 0; k < 2; ++k) {
        // The layer hangs from the boundary at +1.5: 1.5 - 8.875 = -7.375, which is 0.125 m below
        // the haunch top. Both rooms get the same thickness, so both boundaries are shortened.
        p.fillingLayerThickness[1][static_cast<std::size_t>(k)] = 8.875;  // boundary at -7.375
        p.fillingLayerThickness[2][static_cast<std::size_t>(k)] = 0.125;
    }
    double x0 = 0, y0 = 0;
    computeSectionPlotOrigin(*s, x0, y0);
    ASSERT_EQ(x0, 0);
    ASSERT_EQ(y0, -8);
    const auto lines = records([&](platform::TextWriter& f) { plotBlockOutlines(f, *s, x0, y0); });
    ASSERT_GE(lines.size(), 4u);
    // 0.125 m below the haunch top at -7.25: 1.25 mm off each end; the boundary at +1.5
    // over the first partition runs from the sloped face (6.0) to room 1's right face.
    // (the sloped face's x at +1.5 is interpolated: compare it as a number)
    const std::string over = lines[lines.size() - 4];
    ASSERT_EQ(over.rfind("DL0,1,-1,-1,-1,", 0), 0u);
    // The prefix is 15 characters long, so the first x starts there and stod stops at the comma
    // behind it. The rest of the record is exact and is compared as text.
    EXPECT_NEAR(std::stod(over.substr(15)), 80, 1e-9);
    EXPECT_EQ(over.substr(over.find(',', 15)), ",115,110,115");
    // y is (-7.375 + 8) * 10 + 20 = 26.25. With the 1.25 mm put back at both ends the rooms reach
    // from 40 to 70 and from 72.5 to 110.
    EXPECT_EQ(lines[lines.size() - 3], "DL0,1,-1,-1,-1,41.25,26.25,68.75,26.25");
    EXPECT_EQ(lines[lines.size() - 2], "DL0,1,-1,-1,-1,73.75,26.25,108.75,26.25");
    EXPECT_EQ(lines.back(), "VJ0,1,-1,-1,-1,74,69,2,2,0,0,A");
}

// ---------------------------------------------------------------------------------------
// The mound and the foot-protection blocks.

class MoundPlotTest : public SectionPlot {
protected:
    void SetUp() override
    {
        SectionPlot::SetUp();
        // The name must not be the untitled one, or the plot returns NotApplicable before the side
        // file matters.
        ds->working.DataName = "wall";
        ds->working.DataPathStem = (dir / "wall").string();
        CheckPointRecord& cp = ds->checkPoints.records[0];
        cp.pointX[0] = 20, cp.pointLevel[0] = -5;  // harbour-side check point
        cp.pointX[1] = 10, cp.pointLevel[1] = -5;  // negative check point
        ds->checkPoints.CheckPointCount = 1;
    }
    // Writes one number to a line at the place the data path's stem leads to, replacing the file
    // of an earlier call. The return type is void because ASSERT_TRUE returns from the function; a
    // failure there does not by itself end the calling test.
    void sideFile(std::vector<double> numbers)
    {
        std::vector<std::string> lines;
        for (double v : numbers) lines.push_back(plotNumber(v));
        ASSERT_TRUE(platform::writeTextLines(dir / "wall.SBB", lines));
    }
    // The side file numbers: shoulders, slopes, wall bottom, crest and bottom levels and
    // block sizes at their places, the soil values between them 0.
    static std::vector<double> numbers(double sOut, double nOut, double sIn, double nIn, double zWall, double cOut,
                                       double bOut, double cIn, double bIn, double wOut, double hOut, double wIn,
                                       double hIn)
    {
        // The indices count from 0, so n[15] is the sixteenth line of the file. The last three
        // numbers stay 0.
        std::vector<double> n(26, 0.0);
        n[0] = sOut, n[1] = nOut, n[2] = sIn, n[3] = nIn, n[4] = zWall;
        n[15] = cOut, n[16] = bOut, n[17] = cIn, n[18] = bIn;
        n[19] = wOut, n[20] = hOut, n[21] = wIn, n[22] = hIn;
        return n;
    }
    // Gives back both results of one run: the records through `lines`, the outcome through the
    // return value, which the lambda has to carry out because records() returns lines only.
    MoundPlot plot(std::vector<std::string>& lines)
    {
        MoundPlot r = MoundPlot::NotApplicable;
        lines = records([&](platform::TextWriter& f) { r = plotMoundAndFootProtection(f, *ds, 0, 0); });
        return r;
    }
    // The DL records of a layer as (x1, y1, x2, y2) in metres (origin 0, 0).
    static std::vector<std::vector<double>> segments(const std::vector<std::string>& lines, int layer)
    {
        std::vector<std::vector<double>> out;
        const std::string prefix = "DL0," + std::to_string(layer) + ",-1,-1,-1,";
        for (const std::string& l : lines) {
            if (l.rfind(prefix, 0) != 0) continue;
            // Level marks share a layer with an outline and are told apart only by their start at
            // x = -2 mm. An outline line starting at x = -2.2 m would read the same and be
            // dropped, so test shapes have to keep clear of it.
            if (l.rfind(prefix + "-2,", 0) == 0) continue;  // a level mark, not an outline
            std::vector<double> v;
            std::stringstream ss(l.substr(prefix.size()));
            std::string item;
            while (std::getline(ss, item, ',')) v.push_back((std::stod(item) - 20) / 10);
            out.push_back(v);
        }
        return out;
    }
};

// With no shoulder, slope or height the mound shrinks to the line between the two check points,
// drawn there and back; the other six lines have no length but are still written. The heights are
// the file's 0 and not the check point's -5, so the wall bottom is taken from the side file.
TEST_F(MoundPlotTest, AllZeroSideFile)
{
    sideFile(std::vector<double>(26, 0.0));
    std::vector<std::string> lines;
    ASSERT_EQ(plot(lines), MoundPlot::Written);
    const auto mound = segments(lines, 21);
    ASSERT_EQ(mound.size(), 8u);
    int zero = 0;
    for (const auto& s : mound) zero += (s[0] == s[2] && s[1] == s[3]) ? 1 : 0;
    EXPECT_EQ(zero, 6);
    EXPECT_EQ(mound[3], (std::vector<double>{10, 0, 20, 0}));  // the base, from xn to xc
    // Two level marks on the mound's layer, seven blanks before the level.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[8], "VJ0,21,-1,-1,-1,0,20.2,2,2,0,0,          0.000");
}

// The mound starts at the outer edge of the outside block, 10 - 2 = 8, not at the check point. The
// shoulder takes it to 3, and a slope of 1:2 over 5 m takes it 10 m further, to -7.
TEST_F(MoundPlotTest, FootProtectionBlocksAndSlopes)
{
    // Outside block 2 x 1 at the negative check point (10, -5); slope 1:2 from -5 to -10
    // with a 5 m shoulder; inside slope 1:0 (vertical) with a 3 m shoulder.
    sideFile(numbers(5, 2, 3, 0, -5, -5, -10, -5, -8, 2, 1, 0, 1.5));
    std::vector<std::string> lines;
    ASSERT_EQ(plot(lines), MoundPlot::Written);
    const auto block = segments(lines, 22);
    ASSERT_EQ(block.size(), 4u);
    EXPECT_EQ(block[0], (std::vector<double>{10, -5, 10, -4}));
    EXPECT_EQ(block[1], (std::vector<double>{10, -4, 8, -4}));
    EXPECT_EQ(block[2], (std::vector<double>{8, -4, 8, -5}));
    EXPECT_TRUE(segments(lines, 23).empty());  // width 0: no inside block
    const auto mound = segments(lines, 21);
    // (8, -5) (3, -5) (-7, -10) | (23, -8) (23, -5) (23, -5) (20, -5), closed.
    ASSERT_EQ(mound.size(), 7u);
    EXPECT_EQ(mound[0], (std::vector<double>{8, -5, 3, -5}));
    EXPECT_EQ(mound[1], (std::vector<double>{3, -5, -7, -10}));
    EXPECT_EQ(mound[2], (std::vector<double>{-7, -10, 23, -8}));
    EXPECT_EQ(mound[3], (std::vector<double>{23, -8, 23, -5}));
    EXPECT_EQ(mound[5], (std::vector<double>{23, -5, 20, -5}));
    EXPECT_EQ(mound[6], (std::vector<double>{20, -5, 8, -5}));
    // The level marks take the layer of the last outline written: the outside block's.
    EXPECT_EQ(lines[lines.size() - 4].rfind("VJ0,22,", 0), 0u);
    // The second mark is the outside bottom level, -10, and not the inside one at -8. Seven blanks
    // come before a level set to the right in eight columns.
    EXPECT_EQ(lines[lines.size() - 2].substr(lines[lines.size() - 2].rfind(',') + 1), "       " " -10.000");
}

// When the crest lies above the wall bottom, the outline first climbs the wall from -5 to -4.5 and
// only then follows the shoulder.
TEST_F(MoundPlotTest, CrestAboveTheWallBottomAndInsideBlock)
{
    // The shoulder example of the outside slope: xs 10, shoulder 5, 1:2 from -4.5 to -10.
    sideFile(numbers(5, 2, 3, 1.5, -5, -4.5, -10, -4, -8, 0, 0, 1, 1));
    std::vector<std::string> lines;
    ASSERT_EQ(plot(lines), MoundPlot::Written);
    const auto mound = segments(lines, 21);
    ASSERT_GE(mound.size(), 3u);
    EXPECT_EQ(mound[0], (std::vector<double>{10, -5, 10, -4.5}));  // from the wall bottom up
    EXPECT_EQ(mound[1], (std::vector<double>{10, -4.5, 5, -4.5}));
    // The slope falls 5.5 m at 1:2, which is 11 m sideways: 5 - 11 = -6.
    EXPECT_EQ(mound[2], (std::vector<double>{5, -4.5, -6, -10}));
    // Inside: block at (20, -5) 1 x 1; shoulder from 21 to 24, slope 1:1.5 down 4 m to 30.
    EXPECT_EQ(mound[3], (std::vector<double>{-6, -10, 30, -8}));
    EXPECT_EQ(mound[4], (std::vector<double>{30, -8, 24, -4}));
    EXPECT_EQ(mound.back(), (std::vector<double>{21, -5, 10, -5}));
    // The count is four although level marks lie on this layer too, because segments() leaves them
    // out. The last record is the line of such a mark: it takes the inside block's layer, that
    // block being the last outline written.
    EXPECT_EQ(segments(lines, 23).size(), 4u);
    EXPECT_EQ(lines[lines.size() - 1].rfind("DL0,23,", 0), 0u);
}

// Goes through the outcomes one by one. Where the result is not Written and the records are
// checked, the plot file has stayed empty, so a refused side file leaves no half-drawn mound
// behind.
TEST_F(MoundPlotTest, OlderLayoutUntitledMissingAndMalformedFiles)
{
    std::vector<std::string> lines;
    EXPECT_EQ(plot(lines), MoundPlot::NotApplicable);  // no side file
    EXPECT_TRUE(lines.empty());

    std::vector<double> old(24, 0.0);
    // 24 numbers are the least the reader accepts; the 23 further down fall just short of it.
    sideFile(old);
    EXPECT_EQ(plot(lines), MoundPlot::Written);

    // The side file is still there and readable, so the name alone stops the plot.
    ds->working.DataName = "無題";
    EXPECT_EQ(plot(lines), MoundPlot::NotApplicable);
    EXPECT_TRUE(lines.empty());
    ds->working.DataName = "wall";

    sideFile(std::vector<double>(23, 0.0));
    EXPECT_EQ(plot(lines), MoundPlot::Unreadable);
    EXPECT_TRUE(lines.empty());
    // Enough lines this time, so it is their content that makes the file unreadable.
    ASSERT_TRUE(platform::writeTextLines(dir / "wall.SBB", std::vector<std::string>(24, "abc")));
    EXPECT_EQ(plot(lines), MoundPlot::Unreadable);

    // A readable file is put back first, so that only the missing check point can stop the plot.
    sideFile(old);
    ds->checkPoints.CheckPointCount = 0;
    EXPECT_EQ(plot(lines), MoundPlot::NoCheckPoint);
    EXPECT_TRUE(lines.empty());
}

// ---------------------------------------------------------------------------------------
// The export command.

class SectionExport : public SectionPlot {
protected:
    void SetUp() override
    {
        SectionPlot::SetUp();
        ds->working.ProgramFolder = (dir / "program").string();
        fs::create_directories(dir / "program");
        fs::create_directories(dir / "data");
        ds->working.DataName = "wall";
        ds->working.DataPathStem = (dir / "data" / "wall").string();
        rectangle(0, 0, 0, 4, 3, 0);
    }
    platform::RecordingNotifier boxes;
};

// The runner stands where the converter would run and tries a second export from inside. That call
// must be dropped whole: its runner is not called, and the single box at the end shows that it
// brings no closing box of its own either.
TEST_F(SectionExport, JobFileAndClosingBox)
{
    int calls = 0;
    bool runningSeen = false;
    writeSectionPlot(*ds, boxes, [&](const fs::path& folder) {
        ++calls;
        runningSeen = sectionPlotExportRunning();
        EXPECT_EQ(folder, dir / "program");
        // A second export while the converter runs is held off.
        writeSectionPlot(*ds, boxes, [&](const fs::path&) {
            ++calls;
            return ConverterRun{true, 0};
        });
        return ConverterRun{true, 0};
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(runningSeen);
    // The flag has to fall again once the converter has ended, or later exports would be held off
    // for good.
    EXPECT_FALSE(sectionPlotExportRunning());
    const auto job = platform::readTextLines(dir / "program" / "DXF_CONV.TMP");
    ASSERT_TRUE(job);
    EXPECT_EQ(*job, (std::vector<std::string>{"0.000000", "0.000000", "ＭＳ ゴシック",
                                              (dir / "program" / "Morvane断面図.PLT").string(),
                                              (dir / "data" / "wall").string() + "-断面図.DXF"}));
    const auto plot = platform::readTextLines(dir / "program" / "Morvane断面図.PLT");
    ASSERT_TRUE(plot);
    // The rectangle gives four lines and a letter, the crest a text and a line. Tide levels are
    // out of use and there is no side file, so nothing else may appear.
    ASSERT_EQ(plot->size(), 32u + 5 + 2);  // header, the rectangle, the crest mark
    EXPECT_EQ((*plot)[32], "DL0,1,-1,-1,-1,20,20,20,50");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "Morvane6");
    EXPECT_EQ(boxes.shown[0].text, "DXF-Make END");
    EXPECT_EQ(boxes.shown[0].icon, platform::Icon::None);
    EXPECT_EQ(boxes.shown[0].buttons, platform::Buttons::Ok);
}

// An untitled data set keeps the stem of the file that was open before it: its drawing
// goes under the program folder's "untitled" stem, as DT_PATH does, not over that file's.
TEST_F(SectionExport, AnUntitledDataSetDrawsUnderTheProgramFolder)
{
    // Only the name changes; the stem still points at the data folder's "wall", which the drawing
    // must not use.
    ds->working.DataName = "無題";
    writeSectionPlot(*ds, boxes, [](const fs::path&) { return ConverterRun{true, 0}; });
    const auto job = platform::readTextLines(dir / "program" / "DXF_CONV.TMP");
    ASSERT_TRUE(job);
    ASSERT_EQ(job->size(), 5u);
    EXPECT_EQ((*job)[4], (dir / "program" / "untitled").string() + "-断面図.DXF");
}

// An exit code such as 1 or 255 counts as an ordinary end and brings the closing box alone. An
// error box comes first when the converter did not start or ended with 128 + 11 = 139, the usual
// form for a process ended by signal 11. As 255 lies above 139, the rule cannot be a plain limit
// on the code.
TEST_F(SectionExport, ConverterEndings)
{
    struct Case { ConverterRun run; bool errorBox; };
    for (const Case& c : {Case{{true, 0}, false}, Case{{true, 1}, false}, Case{{true, 255}, false},
                          Case{{false, 0}, true}, Case{{true, 128 + 11}, true}}) {
        platform::RecordingNotifier n;
        writeSectionPlot(*ds, n, [&](const fs::path&) { return c.run; });
        ASSERT_EQ(n.shown.size(), c.errorBox ? 2u : 1u) << c.run.started << " " << c.run.exitCode;
        EXPECT_EQ(n.shown.back().text, "DXF-Make END");
        if (c.errorBox) {  // said before the closing box
            EXPECT_EQ(n.shown[0].caption, "エラー");
            EXPECT_NE(n.shown[0].text.find("DRAWOUT.EXE"), std::string::npos);
        }
    }
}

TEST_F(SectionExport, MissingConverterAndUnwritableFiles)
{
    // No runner is passed, so this goes through the real runConverter, which finds nothing to
    // start.
    writeSectionPlot(*ds, boxes);  // the program folder holds no converter
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "変換プログラム[DRAWOUT.EXE]を起動できませんでした。");
    EXPECT_EQ(boxes.shown[1].text, "DXF-Make END");

    platform::RecordingNotifier n;
    // The folder does not exist, so the plot file cannot be created. The export then stops with
    // one box naming that file: no converter run and no "DXF-Make END".
    ds->working.ProgramFolder = (dir / "missing").string();
    int calls = 0;
    writeSectionPlot(*ds, n, [&](const fs::path&) {
        ++calls;
        return ConverterRun{true, 0};
    });
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(n.shown.size(), 1u);
    EXPECT_NE(n.shown[0].text.find((dir / "missing" / "Morvane断面図.PLT").string()), std::string::npos);
}

// Two lines are fewer than the 24 needed. The user gets a warning naming the side file, but the
// export goes on, as the closing box in second place shows.
TEST_F(SectionExport, UnreadableSideFileIsTold)
{
    ASSERT_TRUE(platform::writeTextLines(dir / "data" / "wall.SBB", {"1", "2"}));
    writeSectionPlot(*ds, boxes, [](const fs::path&) { return ConverterRun{true, 0}; });
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].caption, "Warning");
    EXPECT_NE(boxes.shown[0].text.find("wall.SBB"), std::string::npos);
}

// ---------------------------------------------------------------------------------------
// Through the converter: the DXF read back with ezdxf.

struct DxfLine {
    double x1, y1, x2, y2;
};

// Runs one data set, given by name, through the real converter in a scratch folder.
class SectionDxf : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kz-section-dxf-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        fs::create_directories(dir / "program");
        // The export writes its plot and job files into the program folder. Linking the converter
        // into a scratch one keeps them out of the real folder.
        fs::create_symlink(fs::path(KZ_PROGRAM_DIR) / "drawout", dir / "program" / "drawout");
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_P(SectionDxf, OutlinesTidesAndCrestWhereTheDataSetPutsThem)
{
    const std::string name = GetParam();
    // These two names are loaded from the examples and the others from the fixtures, so a further
    // example added to the list at the end has to be named here too.
    const bool example = name == "caisson_breakwater" || name == "block_wall";
    auto ds = loadDataSet(example ? examplePath(name) : fixturePath(name));
    ds->working.ProgramFolder = (dir / "program").string();
    ds->working.DataName = name;
    ds->working.DataPathStem = (dir / name).string();
    const fs::path sbb = fs::path(KZ_TESTDATA_DIR) / "drawing" / (name + ".SBB");
    // The side file must lie beside the data path's stem to be found. A data set without one is
    // drawn without a mound, and the mound checks at the end are then skipped.
    if (fs::exists(sbb)) fs::copy_file(sbb, dir / (name + ".SBB"));
    platform::RecordingNotifier boxes;
    writeSectionPlot(*ds, boxes);
    // One box means the closing box alone, since a warning or a converter error would add another.
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.shown[0].text;
    const fs::path dxf = dir / (name + "-断面図.DXF");
    ASSERT_TRUE(fs::exists(dxf));

    const fs::path list = dir / "entities.txt";
    const int rc = platform::runAndWait(
        "/usr/bin/python3",
        {(fs::path(KZ_SOURCE_DIR) / "design" / "drawing" / "section_dxf_readback.py").string(), dxf.string(),
         list.string()},
        dir);
    ASSERT_EQ(rc, 0) << "ezdxf read-back and audit of " << dxf;
    std::vector<DxfLine> lines;
    std::ifstream in(list);
    std::string kind;
    // Reads the kind at the start of a line, then the four coordinates of a LINE. The getline
    // below swallows whatever is left, so other kinds are skipped and the next read starts on a
    // kind again.
    while (in >> kind) {
        if (kind == "LINE") {
            DxfLine l{};
            in >> l.x1 >> l.y1 >> l.x2 >> l.y2;
            lines.push_back(l);
        }
        std::string rest;
        std::getline(in, rest);
    }
    ASSERT_FALSE(lines.empty());

    // The origin: the least x and y of the outer outlines, read from the data set here.
    std::vector<std::pair<double, double>> outline;  // every outline vertex of every block
    // Worked out anew instead of calling computeSectionPlotOrigin, so that a wrong origin in the
    // plot shows up as missing vertices.
    double x0 = 1e9, y0 = 1e9;
    for (const BlockRecord& b : ds->blocks.slots) {
        auto outer = [&](double x, double y) {
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            outline.push_back({x, y});
        };
        switch (b.blockType) {
        case kBlockArbitrary:
            // An arbitrary block's vertices are relative to its placement, which must be added;
            // the kinds below hold theirs in section coordinates.
            for (int i = 0; i < b.polygon.vertexCount; ++i)
                outer(b.polygon.placementX + b.polygon.vertexX[static_cast<std::size_t>(i)],
                      b.polygon.placementY + b.polygon.vertexY[static_cast<std::size_t>(i)]);
            break;
        case kBlockRectangle:
            for (int i = 10; i < 14; ++i) outer(b.polygon.vertexX[static_cast<std::size_t>(i)], b.polygon.vertexY[static_cast<std::size_t>(i)]);
            break;
        case kBlockCaisson:
        case kBlockCellular:
            for (int i = 0; i < b.caisson.outerOutlineCount; ++i)
                outer(b.caisson.outlineX[static_cast<std::size_t>(i)], b.caisson.outlineY[static_cast<std::size_t>(i)]);
            break;
        case kBlockSlopingTopCaisson:
            for (int i = 0; i < b.slopingTop.outerOutlineCount; ++i)
                outer(b.slopingTop.outlineX[static_cast<std::size_t>(i)], b.slopingTop.outlineY[static_cast<std::size_t>(i)]);
            break;
        case kBlockUpright:
            for (int i = 0; i < 4; ++i) outer(b.upright.outlineX[static_cast<std::size_t>(i)], b.upright.outlineY[static_cast<std::size_t>(i)]);
            break;
        case kBlockLayered:
            for (int i = 0; i < 4; ++i) outer(b.layered.outlineX[static_cast<std::size_t>(i)], b.layered.outlineY[static_cast<std::size_t>(i)]);
            break;
        default:
            break;
        }
    }
    ASSERT_FALSE(outline.empty());
    // The drawing is in full-size millimetres, 100 times the paper: the 20 mm margin becomes 2000
    // and 1 m becomes 1000.
    auto X = [&](double x) { return (x - x0) * 1000 + 2000; };
    auto Y = [&](double y) { return (y - y0) * 1000 + 2000; };
    auto near = [](double a, double b) { return std::fabs(a - b) < 0.001; };
    // Looks at both ends of a line, as its direction does not matter here. It proves that some
    // line ends at the vertex, not that the right edges meet there.
    auto endAt = [&](double x, double y) {
        return std::any_of(lines.begin(), lines.end(), [&](const DxfLine& l) {
            return (near(l.x1, x) && near(l.y1, y)) || (near(l.x2, x) && near(l.y2, y));
        });
    };
    for (const auto& [x, y] : outline)
        EXPECT_TRUE(endAt(X(x), Y(y))) << name << ": vertex (" << x << ", " << y << ")";
    // The paper marks from -2 to 18 mm become -200 to 1800 in the drawing, again without regard to
    // x0.
    auto markAt = [&](double level) {
        return std::any_of(lines.begin(), lines.end(), [&](const DxfLine& l) {
            return near(l.x1, -200) && near(l.x2, 1800) && near(l.y1, Y(level)) && near(l.y2, Y(level));
        });
    };
    for (int i = 0; i < 4; ++i) {
        if (ds->tideLevels.inUse[static_cast<std::size_t>(i)] == 1) {
            EXPECT_TRUE(markAt(ds->tideLevels.levels[static_cast<std::size_t>(i)])) << name << " tide " << i;
        }
    }
    // Asked of each data set, because the crest mark does not depend on a tide level being in use.
    EXPECT_TRUE(markAt(ds->conditions.waveUpperLimitLevel)) << name << " crest";
    if (fs::exists(sbb)) {
        // The caisson example's mound: its sea-side foot 4 m below the crest on a 1:2
        // slope beyond the 2 m foot-protection block and 10 m shoulder, its harbour-side
        // foot on a 1:1.5 slope beyond a 5 m shoulder from the rear toe at 18 m.
        EXPECT_TRUE(endAt(X(-2 - 10 - 4 * 2), Y(-20)));
        EXPECT_TRUE(endAt(X(18 + 5 + 4 * 1.5), Y(-20)));
        EXPECT_TRUE(endAt(X(-2), Y(-14.5)));
    }
}

// Each name serves as data set, as stem of the drawing and as name of the side file looked for in
// the test data.
INSTANTIATE_TEST_SUITE_P(ExamplesAndFixtures, SectionDxf,
                         ::testing::Values("caisson_breakwater", "block_wall", "arbitrary_block", "layered_blocks",
                                           "sloping_top_caisson"));

}  // namespace
}  // namespace design
