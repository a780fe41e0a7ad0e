// Figures painted into an image: what a chain of line records and an upright text look like.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <functional>

#include "viewer/app/paint.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;

class FigurePaint : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "paint_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    static void TearDownTestSuite() { delete app_; }

    // The figure on a white image, one drawing unit a pixel.
    static QImage paint(const Figure& figure, const fs::path& imageFolder = {}) {
        QImage image(120, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        setSheetTransform(p, 4);                    // 4 pixels a millimetre
        paintFigure(p, figure, 0.25, imageFolder);  // 0.25 mm a unit
        p.end();
        return image;
    }
    // Pixels of the box [x0, x1) x [y0, y1) that `is` holds for.
    static int count(const QImage& image, int x0, int x1, int y0, int y1, const std::function<bool(QColor)>& is) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += is(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    }
    static bool ink(QColor c) { return c.lightness() < 160; }

    static QApplication* app_;
};
QApplication* FigurePaint::app_ = nullptr;

LineRecord line(int x1, int y1, int x2, int y2, Colour colour = {}, int type = 0) {
    return LineRecord{{x1, y1}, {x2, y2}, type, 3, colour};
}

// Curves come as chains of segments and are drawn as one line; segments that do not meet,
// or change colour or line type where they meet, stay what they are.
TEST_F(FigurePaint, LineChainsJoinOnlyWhereSegmentsMeetWithOnePen) {
    const Colour red{255, 0, 0}, blue{0, 0, 255};
    Figure f;
    f.records = {line(0, 10, 40, 10),          line(60, 10, 100, 10),           // a gap at x 40 .. 60
                 line(0, 30, 50, 30, red),     line(50, 30, 100, 30, blue),     // one point, two colours
                 line(10, 50, 50, 50),         line(50, 50, 50, 90),            // a corner
                 line(60, 50, 100, 50, {}, 1), line(100, 50, 100, 90, {}, 0)};  // dashed, then solid
    const QImage image = paint(f);

    EXPECT_GT(count(image, 10, 30, 9, 12, ink), 15);
    EXPECT_GT(count(image, 70, 90, 9, 12, ink), 15);
    EXPECT_EQ(count(image, 44, 56, 6, 14, ink), 0) << "the gap between two segments was drawn over";

    auto reddish = [](QColor c) { return c.red() > 150 && c.blue() < 100; };
    auto bluish = [](QColor c) { return c.blue() > 150 && c.red() < 100; };
    EXPECT_GT(count(image, 5, 45, 28, 32, reddish), 30);
    EXPECT_EQ(count(image, 55, 95, 28, 32, reddish), 0) << "the blue half took the red pen";
    EXPECT_GT(count(image, 55, 95, 28, 32, bluish), 30);

    EXPECT_GT(count(image, 15, 45, 49, 52, ink), 25);  // both legs of the corner
    EXPECT_GT(count(image, 49, 52, 55, 85, ink), 25);
    // The dashed leg keeps its gaps (dashes of 8 units, gaps of 4 at this scale); the solid
    // leg after it has none, so it did not take the dashed pen.
    int gapsAcross = 0, gapsDown = 0;
    for (int x = 64; x < 96; ++x) gapsAcross += count(image, x, x + 1, 48, 53, ink) == 0 ? 1 : 0;
    for (int y = 54; y < 86; ++y) gapsDown += count(image, 98, 103, y, y + 1, ink) == 0 ? 1 : 0;
    EXPECT_GT(gapsAcross, 4) << "the dashed leg is drawn solid";
    EXPECT_EQ(gapsDown, 0) << "the solid leg after the dashed one has gaps";
}

// An upright text: its cells are half its height wide, blanks included, and the bottom of
// its cells sits on its point.
TEST_F(FigurePaint, UprightTextKeepsItsCellsAndStandsOnItsPoint) {
    Figure f;
    // Height 20: cells of 10 units from x 10; "1" in cell 0 (10 .. 20), two blanks, "2" in
    // cell 3 (40 .. 50), one blank, "3" in cell 5 (60 .. 70).
    f.records = {TextRecord{{10, 80}, 20, 20, 0, 0, "1  2 3"}};
    const QImage image = paint(f);

    EXPECT_GT(count(image, 10, 20, 60, 80, ink), 5);
    EXPECT_EQ(count(image, 21, 39, 55, 85, ink), 0) << "a character was drawn in a blank cell";
    EXPECT_GT(count(image, 40, 50, 60, 80, ink), 5);
    EXPECT_EQ(count(image, 51, 59, 55, 85, ink), 0);
    EXPECT_GT(count(image, 60, 70, 60, 80, ink), 5);
    EXPECT_EQ(count(image, 0, 120, 82, 100, ink), 0) << "the text hangs below its point";
    EXPECT_EQ(count(image, 0, 120, 0, 55, ink), 0) << "the text stands too high";
}

// A lowered or raised character is set in its own cells: below the line and above the top
// of the text nothing is drawn but under and over those cells.
TEST_F(FigurePaint, ShiftedCharactersStayInTheirOwnCells) {
    Figure f;
    // Height 30: cells of 15 units from x 10; "W" in cell 0, a lowered "p" in cell 1
    // (25 .. 40), a blank, "W" in cell 3, a raised "2" in cell 4 (70 .. 85); line 60, top 30.
    f.records = {TextRecord{{10, 60}, 30, 30, 0, 0, "W\\Dp W\\U2"}};
    const QImage image = paint(f);

    EXPECT_GT(count(image, 25, 40, 61, 75, ink), 0) << "the lowered p does not reach below the line";
    EXPECT_EQ(count(image, 0, 24, 61, 100, ink) + count(image, 41, 120, 61, 100, ink), 0)
        << "more than the lowered character reaches below the line";
    EXPECT_GT(count(image, 70, 85, 30, 45, ink), 2) << "the raised 2 is not drawn high";
    EXPECT_EQ(count(image, 0, 69, 0, 29, ink) + count(image, 86, 120, 0, 29, ink), 0)
        << "more than the raised character reaches above the top";
}

// A figure list with an image record, read from its folder as the viewer reads it: the
// bitmap beside it fills the record's rectangle; a bitmap that is not there or not an
// image leaves an empty frame and is named in the notes.
TEST_F(FigurePaint, ImageRecordsFillTheirRectangleWithTheBitmapBesideTheList) {
    const fs::path folder = fs::temp_directory_path() / ("kz_viewer_image_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        // 4 x 2 pixels placed at (20, 10), 80 x 40 units: each pixel a 20 x 20 square.
        std::ofstream out(folder / "24TRIAL.PZA", std::ios::binary);
        out << "TRIAL.PZK\r\n45   1\r\nB   20   10   80   40 1 0\r\nTSUWTL.BMP\r\n$E\r\n"
            << "JUNK.PZK\r\n45   1\r\nB   20   10   80   40 1 0\r\nJUNK.BMP\r\n$E\r\n"
            << "GONE.PZK\r\n45   1\r\nB   20   10   80   40 1 0\r\nGONE.BMP\r\n";
    }
    std::ofstream(folder / "JUNK.BMP", std::ios::binary) << "not an image";
    const QColor colours[2][4] = {{Qt::red, Qt::green, Qt::blue, Qt::black},
                                  {Qt::yellow, Qt::cyan, Qt::magenta, QColor(128, 64, 0)}};
    QImage bitmap(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) bitmap.setPixelColor(x, y, colours[y][x]);
    ASSERT_TRUE(bitmap.save(QString::fromStdString((folder / "TSUWTL.BMP").string()), "BMP"));

    Report report;
    report.figures.load(folder, report.notes);
    noteUnreadableImages(report);
    ASSERT_EQ(report.notes.size(), 2u) << ::testing::PrintToString(report.notes);
    EXPECT_NE(report.notes[0].find("JUNK.BMP"), std::string::npos);
    EXPECT_NE(report.notes[1].find("GONE.BMP"), std::string::npos);

    const Figure* trial = report.figures.find("TRIAL.PZK");
    ASSERT_TRUE(trial);
    const QImage image = paint(report.figures.withRecords(*trial), report.figures.folder());
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 30;
    };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            // The middle 10 x 10 of the square of pixel (x, y): from 20 + 20x + 5, 10 + 20y + 5.
            const int x0 = 25 + 20 * x, y0 = 15 + 20 * y;
            EXPECT_EQ(count(image, x0, x0 + 10, y0, y0 + 10, [&](QColor c) { return near(c, colours[y][x]); }), 100)
                << "bitmap pixel " << x << "," << y;
        }
    auto white = [](QColor c) { return c.lightness() > 250; };
    EXPECT_EQ(count(image, 0, 18, 0, 100, white), 18 * 100) << "drawn left of its rectangle";
    EXPECT_EQ(count(image, 102, 120, 0, 100, white), 18 * 100) << "drawn right of its rectangle";
    EXPECT_EQ(count(image, 0, 120, 52, 100, white), 120 * 48) << "drawn below its rectangle";

    // Not an image, or no file at all: the frame alone.
    for (const char* name : {"JUNK.PZK", "GONE.PZK"}) {
        const Figure* f = report.figures.find(name);
        ASSERT_TRUE(f);
        const QImage framed = paint(report.figures.withRecords(*f), report.figures.folder());
        // A thin pen (half a unit here): grey, not black.
        auto drawn = [](QColor c) { return c.lightness() < 240; };
        EXPECT_GE(count(framed, 30, 90, 8, 13, drawn), 60) << f->name << ": no top edge";
        EXPECT_GE(count(framed, 30, 90, 48, 53, drawn), 60) << f->name << ": no bottom edge";
        EXPECT_GE(count(framed, 18, 23, 20, 40, drawn), 20) << f->name << ": no left edge";
        EXPECT_EQ(count(framed, 25, 95, 15, 45, white), 70 * 30) << f->name << ": the frame is not empty";
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace viewer
