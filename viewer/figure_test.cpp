#include "viewer/figure.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/cp932.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;

TEST(ViewerFigure, ColoursAreBlueGreenRed) {
    struct Case {
        const char* text;
        Colour colour;
    } cases[] = {
        {"0x 3 2 1", {1, 2, 3}},          // red 1, green 2, blue 3 from a colour table
        {"0xb4d5fc", {0xfc, 0xd5, 0xb4}},
        {"0xFF0000", {0, 0, 0xff}},       // blue
        {"0x0000FF", {0xff, 0, 0}},       // red
        {"0xFFFFFF", {255, 255, 255}},
    };
    for (const auto& c : cases) {
        const auto got = parseColour(c.text);
        ASSERT_TRUE(got) << c.text;
        EXPECT_EQ(*got, c.colour) << c.text;
    }
    EXPECT_FALSE(parseColour("0xFFFF"));
    EXPECT_FALSE(parseColour("0xGG0000"));
}

TEST(ViewerFigure, EveryRecordKind) {
    const auto figs = parseFigures(
        {"BDV00.PZK", "46  27", "#断面図-本体", "L  900  450  570  450 0 2", "L  100  100 4100  100 0 1 0xFF0000",
         "L 12345  -5    1    2 1 1", "D  3  1  1  0xFFFFFF 1  0x 3 2 1 1", "1100 2250", "1100 2184", "1158 2184",
         "K  570  438   60   60    0 2", "   +5.500", "K  100  200   50   50   90 2", "  L.W.L.", "K 10 20 60 60   0  2",
         "[]", "Y 1100 2300 2600 2300   40   20 2", "P  160  100  100  100  142  142  2", "A 1234  567   12 2", "$E",
         "EMPTY.PZK", "46 5", "$E"},
        "08JIJYU.PZA");
    ASSERT_EQ(figs.size(), 2u);
    const Figure& f = figs[0];
    EXPECT_EQ(f.name, "BDV00.PZK");
    EXPECT_EQ(f.kind, 46);
    EXPECT_EQ(f.heightUnits, 2700);
    EXPECT_EQ(f.unreadRecords, 0);
    ASSERT_EQ(f.records.size(), 10u);
    const auto& l = std::get<LineRecord>(f.records[0]);
    EXPECT_EQ(l.a.x, 900);
    EXPECT_EQ(l.b.x, 570);
    EXPECT_EQ(l.width, 2);
    EXPECT_EQ(l.colour, (Colour{0, 0, 0}));
    EXPECT_EQ(std::get<LineRecord>(f.records[1]).colour, (Colour{0, 0, 255}));
    EXPECT_EQ(std::get<LineRecord>(f.records[2]).a.x, 12345);
    EXPECT_EQ(std::get<LineRecord>(f.records[2]).a.y, -5);
    const auto& d = std::get<PolygonRecord>(f.records[3]);
    ASSERT_EQ(d.points.size(), 3u);
    EXPECT_EQ(d.points[2].x, 1158);
    EXPECT_EQ(d.line, (Colour{255, 255, 255}));
    EXPECT_EQ(d.fillColour, (Colour{1, 2, 3}));
    const auto& k = std::get<TextRecord>(f.records[4]);
    EXPECT_EQ(k.text, "   +5.500");
    EXPECT_EQ(k.w, 60);
    EXPECT_EQ(std::get<TextRecord>(f.records[5]).angle, 90);
    EXPECT_EQ(std::get<TextRecord>(f.records[6]).text, "[]");
    const auto& y = std::get<ArrowRecord>(f.records[7]);
    EXPECT_EQ(y.headLength, 40);
    EXPECT_EQ(y.headWidth, 20);
    const auto& p = std::get<AngleRecord>(f.records[8]);
    EXPECT_EQ(p.vertex.x, 100);
    EXPECT_EQ(p.b.y, 142);
    EXPECT_EQ(std::get<CircleRecord>(f.records[9]).radius, 12);
    // A figure without records still is a figure; its height line has one blank here.
    EXPECT_EQ(figs[1].name, "EMPTY.PZK");
    EXPECT_TRUE(figs[1].records.empty());
    EXPECT_EQ(figs[1].heightUnits, 500);
}

TEST(ViewerFigure, DamagedRecordsAreCountedNotDrawn) {
    const auto figs = parseFigures({"X.PZK", "46  10", "L 1 2 3", "D  5  1  0  0xFFFFFF 1  0xFFFFFF 1", "1 1", "2 2",
                                    "$E", "Y.PZK", "46  3", "D 99999999  1  0  0xFFFFFF 1  0xFFFFFF 1", "L 1 2 3 4 0 1",
                                    "Q 1 2", "K 1 2 3 4 0 2"},
                                   "X.PZA");
    ASSERT_EQ(figs.size(), 2u);
    EXPECT_EQ(figs[0].unreadRecords, 2);   // the short line and the polygon cut by "$E"
    EXPECT_TRUE(figs[0].records.empty());
    // A figure file may end without "$E"; a text record whose text line is missing is
    // damaged; a vertex count beyond the file is damaged.
    EXPECT_EQ(figs[1].records.size(), 1u);
    EXPECT_EQ(figs[1].unreadRecords, 3);
}

// The image record as the tsunami trial report writes it: the record line and the line
// with the file's bare name. A name with a folder in it is not read, its line taken with
// the record; a short record line leaves the next line to be read as a record of its own.
TEST(ViewerFigure, ImageRecordsTakeABareFileName) {
    const auto figs = parseFigures({"TRIAL.PZK", "45  14", "B   50    0 2470 1300 1 0", "TSUWTL.BMP"}, "24TRIAL.PZA");
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_EQ(figs[0].unreadRecords, 0);
    ASSERT_EQ(figs[0].records.size(), 1u);
    const auto& m = std::get<ImageRecord>(figs[0].records[0]);
    EXPECT_EQ(m.at.x, 50);
    EXPECT_EQ(m.at.y, 0);
    EXPECT_EQ(m.w, 2470);
    EXPECT_EQ(m.h, 1300);
    EXPECT_EQ(m.flags[0], 1);
    EXPECT_EQ(m.flags[1], 0);
    EXPECT_EQ(m.fileName, "TSUWTL.BMP");
    // The extent takes in the whole rectangle: 50 + 2470, 0 + 1300.
    EXPECT_EQ(figureExtent(figs[0]).x, 2520);
    EXPECT_EQ(figureExtent(figs[0]).y, 1300);

    struct Case {
        std::vector<std::string> lines;  // after the name and height lines
        int unread;
        std::size_t records;
    } cases[] = {
        {{"B 50 0 100 50 1 0", "../TSUWTL.BMP"}, 1, 0},
        {{"B 50 0 100 50 1 0", "/tmp/TSUWTL.BMP"}, 1, 0},
        {{"B 50 0 100 50 1 0", "C:\\KZ\\TSUWTL.BMP"}, 1, 0},
        {{"B 50 0 100 50 1 0", "TSU..BMP"}, 1, 0},
        {{"B 50 0 100 50 1 0", "   "}, 1, 0},
        {{"B 50 0 100 50 1 0", "  TSUWTL.BMP  ", "A 1 1 1 2"}, 0, 2},  // blanks around the name
        {{"B 50 0 100 50 1", "TSUWTL.BMP", "A 1 1 1 2"}, 2, 1},        // short: its name is junk
        {{"B 50 0 100 50 1 0"}, 1, 0},                                 // no name line
        {{"B 50 0 100 50 1 0", "$E", "A 1 1 1 2"}, 1, 0},              // "$E" ends the figure
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = {"X.PZK", "46  10"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        const auto got = parseFigures(lines, "X.PZA");
        SCOPED_TRACE(c.lines[0] + " / " + (c.lines.size() > 1 ? c.lines[1] : ""));
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got[0].unreadRecords, c.unread);
        EXPECT_EQ(got[0].records.size(), c.records);
    }
}

TEST(ViewerFigure, AnIndexReadFromFilesHoldsTheRecordsThereAndReadsThemAgain) {
    // A list with a figure, junk between figures, a figure whose polygon claims more vertex
    // lines than the file has left (damaged in the file, not in its own lines) and a last
    // figure without "$E"; LF and CR LF line ends.
    const std::vector<std::string> lines = {
        "A.PZK", "46  10", "L  100  200 4300  900 0 1", "K   10 2500   60   60    0 2", "ｈ/Ｈ０", "$E",
        "ごみ", "B.PZK", "46 0", "D  9  1  1  0xFFFFFF 1  0x 3 2 1 1", "1 2", "$E",
        "C.PZK", "46  3", "A   50   60   7 2", "L 1 2 3 4 0 1"};
    const fs::path folder = fs::temp_directory_path() / ("kz_viewer_index_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        std::ofstream out(folder / "01TEST.PZA", std::ios::binary);
        for (std::size_t i = 0; i < lines.size(); ++i)
            out << platform::utf8ToCp932(lines[i]) << (i % 2 ? "\r\n" : "\n");
    }
    const std::vector<Figure> inMemory = parseFigures(lines, "01TEST.PZA");
    ASSERT_EQ(inMemory.size(), 3u);
    FigureIndex index;
    std::vector<std::string> notes;
    index.load(folder, notes);
    ASSERT_EQ(index.size(), 3u);
    for (const Figure& want : inMemory) {
        SCOPED_TRACE(want.name);
        const Figure* held = index.find(want.name);
        ASSERT_TRUE(held);
        EXPECT_TRUE(held->records.empty());
        EXPECT_EQ(held->heightUnits, want.heightUnits);
        EXPECT_EQ(held->unreadRecords, want.unreadRecords);
        EXPECT_EQ(figureExtent(*held).x, figureExtent(want).x);
        EXPECT_EQ(figureExtent(*held).y, figureExtent(want).y);
        const Figure& full = index.withRecords(*held);
        ASSERT_EQ(full.records.size(), want.records.size());
        for (std::size_t i = 0; i < want.records.size(); ++i) EXPECT_EQ(full.records[i].index(), want.records[i].index());
        EXPECT_EQ(full.unreadRecords, want.unreadRecords);
    }
    // Extents worked out by hand: A reaches x 4300 (the line), y 2500 (the text); C the
    // circle's 50 + 7, 60 + 7.
    EXPECT_EQ(figureExtent(*index.find("A.PZK")).x, 4300);
    EXPECT_EQ(figureExtent(*index.find("A.PZK")).y, 2500);
    EXPECT_EQ(figureExtent(*index.find("C.PZK")).x, 57);
    EXPECT_EQ(figureExtent(*index.find("C.PZK")).y, 67);
    EXPECT_EQ(std::get<TextRecord>(index.withRecords(*index.find("A.PZK")).records[1]).text, "ｈ/Ｈ０");
    fs::remove_all(folder);
}

// A figure file larger than the blocks it is read in, its last line without a line feed:
// lines that straddle two blocks and the last one are read whole, and a figure far into the
// file is found again at its offset.
TEST(ViewerFigure, AnIndexReadsLargeFilesWhole) {
    const fs::path folder = fs::temp_directory_path() / ("kz_viewer_large_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    constexpr int kLines = 20000;   // about 20 bytes each: several 64 KiB blocks
    {
        std::ofstream out(folder / "02BIG.PZA", std::ios::binary);
        out << "A.PZK\r\n46  10\r\n";
        for (int i = 0; i < kLines; ++i) out << "L " << i << " 1 " << i + 1 << " 2 0 1\r\n";
        out << "$E\r\nB.PZK\r\n46  10\r\nL 7 8 9 10 0 1\r\nA   50   60   7 2";
    }
    FigureIndex index;
    std::vector<std::string> notes;
    index.load(folder, notes);
    EXPECT_TRUE(notes.empty());
    ASSERT_EQ(index.size(), 2u);
    const Figure& a = index.withRecords(*index.find("A.PZK"));
    ASSERT_EQ(a.records.size(), static_cast<std::size_t>(kLines));
    EXPECT_EQ(a.unreadRecords, 0);
    EXPECT_EQ(std::get<LineRecord>(a.records.back()).b.x, kLines);
    EXPECT_EQ(figureExtent(*index.find("A.PZK")).x, kLines);
    const Figure& b = index.withRecords(*index.find("B.PZK"));
    ASSERT_EQ(b.records.size(), 2u);
    EXPECT_EQ(std::get<LineRecord>(b.records[0]).a.x, 7);
    EXPECT_EQ(std::get<CircleRecord>(b.records[1]).radius, 7);
    fs::remove_all(folder);
}

TEST(ViewerFigure, IndexPrefersThePagesOwnList) {
    FigureIndex index;
    Figure a;
    a.name = "HZU00.PZK";
    a.source = "06HAATSU.PZA";
    Figure b = a;
    b.source = "06TSUNAMI.PZA";
    index.add(a);
    index.add(b);
    ASSERT_TRUE(index.find("hzu00.pzk"));
    EXPECT_EQ(index.find("HZU00.PZK")->source, "06HAATSU.PZA");
    EXPECT_EQ(index.find("HZU00.PZK", "06TSUNAMI.PZA")->source, "06TSUNAMI.PZA");
    EXPECT_EQ(index.find("NONE.PZK"), nullptr);
}

}  // namespace
}  // namespace viewer
