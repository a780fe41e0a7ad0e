/*
 * Exercises the shape-file reader, the shape table and the folder setting through real files on
 * disk. The fixture gives each test its own scratch folder and a fresh data set whose shape and
 * program folders both point there. Most inputs come from a builder of valid file lines, of which
 * a test replaces or cuts one part before writing, so a refusal or a new table entry can be traced
 * to that change. The version test instead points the shape folder at stored fixture files.
 */
#include "design/model/shapes.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/model/defaults.h"
#include "platform/textfile.h"

namespace design {
namespace {

namespace fs = std::filesystem;

// The closing slash is needed because a shape path is the folder text directly followed by the
// file name.
const std::string kFixtures = std::string(KZ_TESTDATA_DIR) + "/shapes/";

class ShapeFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name together keep test programs running side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() /
              ("kz_shapes_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so leftovers of an aborted run are removed before the
        // folder is made.
        fs::remove_all(dir);
        fs::create_directories(dir);
        ds = std::make_unique<DataSet>();
        resetDataToDefaults(*ds);
        // The shape folder carries its separator and the program folder does not. The setting
        // tests rely on this difference: they expect the reader to add the separator itself.
        ds->working.ShapeFolder = dir.string() + "/";
        ds->working.ProgramFolder = dir.string();
    }
    // GoogleTest also calls this after a failed ASSERT in the test body, so the folder goes away
    // in either case.
    void TearDown() override { fs::remove_all(dir); }

    // A shape file of `layers` layer rows, `points` points and `lines` drawing lines
    // (version 2 lines carry the dotted flag), ending with the per-layer centroids.
    static std::vector<std::string> shapeLines(int version, int layers, int points, int lines)
    {
        // Positions in the result, from 0: layer rows start at 5, the point count is at 5 +
        // layers, points follow from 6 + layers, the line count is at 6 + layers + points, and
        // drawing lines follow it. With 3 layers, 4 points and 4 lines the point count is at 8,
        // the line count at 13 and the centroids at 18.
        std::vector<std::string> out;
        // The two zeros pad a one-digit version to the three characters the format reserves, so
        // version 2 gives "002".
        out.push_back("#直立消波ブロック00" + std::to_string(version));
        out.push_back("生成形状,");
        out.push_back("種別,");
        out.push_back("2,3,1.5,5.25,1,1.2");
        out.push_back(std::to_string(layers));
        for (int i = 0; i < layers; ++i) out.push_back("0.5,0.1,0.2");
        out.push_back(std::to_string(points));
        for (int i = 0; i < points; ++i) out.push_back(std::to_string(i) + ",1");
        out.push_back(std::to_string(lines));
        // Drawing lines join points 1 and 2, so a file meant to be valid needs at least two
        // points.
        for (int i = 0; i < lines; ++i) out.push_back(version >= 2 ? "1,2,0" : "1,2");
        if (version >= 1) {
            // The leading 1 is the switch for centroids per layer; one 0.7 for each layer follows
            // on the same line.
            std::string items = "1";
            for (int i = 0; i < layers; ++i) items += ",0.7";
            out.push_back(items);
        }
        return out;
    }

    void write(const std::string& name, const std::vector<std::string>& lines)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on and then fails on its
        // own expectations.
        ASSERT_TRUE(platform::writeTextLines(dir / (name + ".CSV"), lines));
    }

    fs::path dir;
    std::unique_ptr<DataSet> ds;
};

TEST_F(ShapeFiles, ReadsVersions0To2)
{
    struct Case {
        const char* file;
        const char* name;
        int16_t perLayer;
        double centroid1;
        int16_t kind3;
    };
    // Values as written in the fixture files.
    const std::vector<Case> cases = {
        {"SHAPEV0", "試験形状Ａ", 0, 0.0, 0},
        {"SHAPEV1", "試験形状Ｂ", 1, 1.1, 0},
        {"SHAPEV2", "試験形状Ｃ", 1, 1.1, 1},
    };
    ds->working.ShapeFolder = kFixtures;
    for (const Case& c : cases) {
        BlockShape s;
        s.layerCentroidX[5] = 99;  // cleared by the reader
        ASSERT_TRUE(readBlockShapeFile(*ds, s, c.file)) << c.file;
        EXPECT_EQ(s.name, c.name);
        EXPECT_EQ(s.kind, "直立消波");
        EXPECT_EQ(s.width, 2.0);
        EXPECT_EQ(s.height, 3.0);
        EXPECT_EQ(s.depth, 1.5);
        EXPECT_EQ(s.volume, 5.25);
        EXPECT_EQ(s.centroidX, 1.0);
        EXPECT_EQ(s.centroidY, 1.2);
        EXPECT_EQ(s.layerCount, 2);
        EXPECT_EQ(s.layerHeight[1], 3.0);
        EXPECT_EQ(s.layerDeltaVolume[1], 2.75);
        // Index 1 is the second and last layer, so its volume equals the 5.25 of the whole block.
        EXPECT_EQ(s.layerVolume[1], 5.25);
        EXPECT_EQ(s.pointCount, 4);
        EXPECT_EQ(s.pointX[0], 0);  // points are numbered from 1
        EXPECT_EQ(s.pointX[3], 1.5);
        EXPECT_EQ(s.pointY[3], 3);
        EXPECT_EQ(s.segmentCount, 4);
        // Lines are numbered from 1 like the points; the fourth runs from point 4 back to point 1
        // and closes the outline.
        EXPECT_EQ(s.segmentStart[4], 4);
        EXPECT_EQ(s.segmentEnd[4], 1);
        EXPECT_EQ(s.segmentKind[3], c.kind3);
        EXPECT_EQ(s.centroidPerLayer, c.perLayer);
        EXPECT_EQ(s.layerCentroidX[1], c.centroid1);
        // Entry 5 lies beyond the two layers of the file, so only clearing the record can have
        // removed the 99 set above.
        EXPECT_EQ(s.layerCentroidX[5], 0);
    }
}

TEST_F(ShapeFiles, RefusesMalformedAndOversizedFiles)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool ok;
    };
    // Both helpers take the lines by value, so the shared base stays intact from case to case.
    auto with = [](std::vector<std::string> l, std::size_t index, const std::string& text) {
        l[index] = text;
        return l;
    };
    auto cut = [](std::vector<std::string> l, std::size_t keep) {
        l.resize(keep);
        return l;
    };
    const auto base = shapeLines(2, 3, 4, 4);  // lines: 0 marker .. 4 layer count
    // The table limits are tested from both sides: 51 layers, 100 points and 200 lines fit, one
    // more of any is refused. Point 5 is refused because the base has four points, and keeping 10
    // lines leaves one of those four point rows.
    const std::vector<Case> cases = {
        {"table sizes exactly full", shapeLines(2, 51, 100, 200), true},
        {"52 layer rows", shapeLines(2, 52, 4, 4), false},
        {"101 points", shapeLines(2, 3, 101, 4), false},
        {"201 lines", shapeLines(2, 3, 4, 201), false},
        {"negative layer count", with(base, 4, "-1"), false},
        {"layer count beyond 16 bits", with(base, 4, "70000"), false},
        {"other marker", with(base, 0, "#直立消波ブロッグ002"), false},
        {"five numbers on the dimension line", with(base, 3, "2,3,1.5,5.25,1"), false},
        {"extra text after the last field", with(base, 3, "2,3,1.5,5.25,1,1.2 m"), true},
        {"two items on a version-2 line", with(base, 14, "1,2"), false},
        {"line to a point that does not exist", with(base, 14, "1,5,0"), false},
        {"ends inside the point table", cut(base, 10), false},
        {"ends before the centroids", cut(base, base.size() - 1), false},
        {"version 0 without centroids", cut(shapeLines(0, 3, 4, 4), 0), false},
    };
    for (const Case& c : cases) {
        write("CASE", c.lines);
        BlockShape s;
        // The check does not stop the test, so a failing case still lets the later ones run, with
        // its text naming it.
        EXPECT_EQ(readBlockShapeFile(*ds, s, "CASE"), c.ok) << c.what;
        // Whatever was read, every count stays within its table.
        EXPECT_LE(s.layerCount, kShapeLayerMax) << c.what;
        EXPECT_LE(s.pointCount, kShapePointMax) << c.what;
        EXPECT_LE(s.segmentCount, kShapeSegmentMax) << c.what;
    }
    BlockShape s;
    EXPECT_FALSE(readBlockShapeFile(*ds, s, "MISSING"));
    write("V0", shapeLines(0, 3, 4, 4));
    EXPECT_TRUE(readBlockShapeFile(*ds, s, "V0"));
    EXPECT_EQ(s.centroidPerLayer, 0);
    // The file name is found whatever the case of its letters.
    write("lower", shapeLines(1, 3, 4, 4));
    EXPECT_TRUE(readBlockShapeFile(*ds, s, "LOWER"));
    EXPECT_EQ(s.layerCentroidX[2], 0.7);
}

TEST_F(ShapeFiles, AddDetectsDuplicatesWithinTolerance)
{
    auto base = shapeLines(2, 3, 4, 4);
    write("BASE", base);
    EXPECT_EQ(addShapeFromFile(*ds, "BASE"), 0);
    EXPECT_EQ(ds->shapes.shapeCount, 1);
    EXPECT_EQ(ds->shapes.entries[0].name, "生成形状");

    struct Case {
        const char* what;
        std::size_t line;
        std::string text;
        int16_t expected;
    };
    // Line 3 holds the dimensions, 5-7 the layers, 9-12 the points, 14-17 the lines, 18 the
    // per-layer centroid switch and the centroid of each layer.
    const std::vector<Case> cases = {
        {"identical", 3, base[3], 0},
        {"width 0.00005 larger", 3, "2.00005,3,1.5,5.25,1,1.2", 0},
        {"point within 0.00005", 10, "1.00005,1", 0},
        {"width 0.0002 larger", 3, "2.0002,3,1.5,5.25,1,1.2", 1},
        {"last line dotted", 17, "1,2,1", 2},
        {"other name", 1, "別名,", 3},
        {"layer volume 0.001 larger", 7, "0.5,0.1,0.201", 4},
        {"centroid of layer 2 0.001 larger", 18, "1,0.7,0.701,0.7", 5},
        {"no centroid per layer", 18, "0,0.7,0.7,0.7", 6},
    };
    // The table grows as the loop runs, so the order of the cases matters. The first three match
    // entry 0; each of the other six differs from all shapes stored so far and takes the next
    // index, 1 to 6, which makes seven entries.
    for (const Case& c : cases) {
        auto lines = base;
        lines[c.line] = c.text;
        write("VARIANT", lines);
        EXPECT_EQ(addShapeFromFile(*ds, "VARIANT"), c.expected) << c.what;
    }
    EXPECT_EQ(ds->shapes.shapeCount, 7);
    // Adding the last variant again finds it.
    EXPECT_EQ(addShapeFromFile(*ds, "VARIANT"), 6);
    EXPECT_EQ(ds->shapes.shapeCount, 7);

    // A file that cannot be read changes nothing.
    const ShapeTable before = ds->shapes;
    EXPECT_EQ(addShapeFromFile(*ds, "MISSING"), -1);
    EXPECT_TRUE(ds->shapes == before);

    // A full table takes no new shape.
    ds->shapes.shapeCount = static_cast<int16_t>(kShapeTableCapacity);
    write("NEW", shapeLines(2, 1, 4, 4));
    EXPECT_EQ(addShapeFromFile(*ds, "NEW"), -1);
    EXPECT_EQ(ds->shapes.shapeCount, 21);
}

TEST_F(ShapeFiles, RemoveUnusedShapeRenumbersReferences)
{
    for (int i = 0; i < 4; ++i) ds->shapes.entries[i].name = std::string(1, static_cast<char>('A' + i));
    ds->shapes.shapeCount = 4;
    BlockRecord& uses3 = ds->blocks.slots[0];
    uses3.blockType = kBlockLayered;
    uses3.layered.shapeIndex = 3;
    BlockRecord& uses1 = ds->blocks.slots[7];
    uses1.blockType = kBlockLayered;
    uses1.layered.shapeIndex = 1;

    removeUnusedShape(*ds, 1);  // still used: nothing happens
    EXPECT_EQ(ds->shapes.shapeCount, 4);

    // Entry 2 has no user. D moves from 3 to 2 and the reference to 3 follows it, while the
    // reference to 1 lies below the gap and stays.
    removeUnusedShape(*ds, 2);
    EXPECT_EQ(ds->shapes.shapeCount, 3);
    EXPECT_EQ(ds->shapes.entries[2].name, "D");
    EXPECT_EQ(ds->shapes.entries[3].name, "D");  // the vacated entry keeps its contents
    EXPECT_EQ(uses3.layered.shapeIndex, 2);
    EXPECT_EQ(uses1.layered.shapeIndex, 1);

    // Index 3 now equals the count and is out of use, although that entry still holds the text D.
    removeUnusedShape(*ds, 3);   // not in use
    removeUnusedShape(*ds, -1);
    EXPECT_EQ(ds->shapes.shapeCount, 3);
}

// A path that is a folder opens but cannot be read: the reader's own failure, never an
// abort; SHDTPATH then gives the program folder, as when it is missing.
TEST_F(ShapeFiles, FolderInPlaceOfAFileIsAReadFailure)
{
    fs::create_directories(dir / "形状A.CSV");
    BlockShape record;
    EXPECT_FALSE(readBlockShapeFile(*ds, record, "形状A"));
    fs::create_directories(dir / "SHDTPATH");
    // A value that differs from the expected result shows that the setting was really replaced,
    // not just left alone.
    ds->working.ShapeFolder = "/elsewhere/";
    readShapeFolderSetting(*ds);
    EXPECT_EQ(ds->working.ShapeFolder, dir.string() + "/");
}

// A number beyond the range of a double ("1e999") is no value: the file is refused.
TEST_F(ShapeFiles, NumbersBeyondTheRangeOfARealAreRefused)
{
    // The line member counts from 0, one less than the file lines named below: 3 is the size line,
    // 5 the layer row, 8 the second point row and 11 the centroid line.
    struct Case { std::size_t line; const char* text; };
    // Lines of shapeLines(2, 1, 2, 1): size line 4, layer row 6, point rows 8-9, centroids 12.
    const Case cases[] = {{3, "1e999,3,1.5,5.25,1,1.2"}, {5, "0.5,-1e999,0.2"}, {8, "1,1E400"}, {11, "1,1e309"}};
    {
        // Reading the unchanged lines first shows that the refusals below come from the replaced
        // number alone.
        write("基準", shapeLines(2, 1, 2, 1));
        BlockShape ok;
        ASSERT_TRUE(readBlockShapeFile(*ds, ok, "基準"));   // the unchanged file reads
    }
    for (const Case& c : cases) {
        auto lines = shapeLines(2, 1, 2, 1);
        ASSERT_LT(c.line, lines.size());
        lines[c.line] = c.text;
        write("形状B", lines);
        BlockShape record;
        EXPECT_FALSE(readBlockShapeFile(*ds, record, "形状B")) << c.text;
    }
}

TEST_F(ShapeFiles, ShapeFolderSetting)
{
    readShapeFolderSetting(*ds);
    EXPECT_EQ(ds->working.ShapeFolder, dir.string() + "/");
    ds->working.ShapeFolder = "/srv/形状/";
    EXPECT_TRUE(writeShapeFolderSetting(*ds));
    // Emptied so that the path can only come back from the file just written.
    ds->working.ShapeFolder.clear();
    readShapeFolderSetting(*ds);
    EXPECT_EQ(ds->working.ShapeFolder, "/srv/形状/");
    // Raw bytes are read because a reader of text lines could hide which line ending was written.
    auto lines = platform::readFileBytes(dir / "SHDTPATH");
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->substr(lines->size() - 2), "\r\n");
}

}  // namespace
}  // namespace design
