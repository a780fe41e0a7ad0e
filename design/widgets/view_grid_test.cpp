#include "design/widgets/view_grid.h"

#include "design/shell/test_support.h"
#include "design/widgets/shown_text_test_support.h"

#include <QImage>
#include <QPainter>
#include <QApplication>
#include <QScrollBar>
#include <QStyle>

#include <gtest/gtest.h>

namespace design {
namespace {

// A grid of `rows` x `columns` cells of `width` x 240 twips (40 x 16 px by default), the first
// `fixedRows` rows and `fixedColumns` columns fixed, shown in a window of w x h px.
struct Application {
    Application() { test::ensureApplication(); }
};

struct Shown {
    Application application;
    QWidget window;
    ViewGrid* grid;
    Shown(int rows, int columns, int fixedRows, int fixedColumns, int w = 300, int h = 150, int width = 600) {
        grid = new ViewGrid(&window);
        grid->setRows(rows);
        grid->setColumns(columns);
        grid->setFixedRows(fixedRows);
        grid->setFixedColumns(fixedColumns);
        for (int c = 0; c < columns; ++c) grid->setColumnWidth(c, width);
        grid->setGeometry(0, 0, w, h);
        window.resize(w, h);
        window.show();
        QApplication::processEvents();
    }
    QImage image() const { return grid->grab().toImage(); }
};

// A cell is drawn one pixel short of its width and height: the grid line.
constexpr int kLine = 1;

// Pixels of the colour within a rectangle of the image.
int countColour(const QImage& image, const QRect& r, QColor colour) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

// Dark pixels (text) within a rectangle.
int ink(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++n;
    return n;
}

TEST(ViewGrid, EqualNeighboursMergeWithinMarkedRowsAndColumnsButNotAcrossTheFixedEdge) {
    Shown s(6, 8, 2, 1);
    ViewGrid& g = *s.grid;
    // Row 0: " " in columns 0 to 2 (column 0 is fixed), "M" in 3 to 7 with column 5 hidden
    // and holding another text.
    const char* row0[8] = {" ", " ", " ", "M", "M", "x", "M", "M"};
    for (int c = 0; c < 8; ++c) g.setText(0, c, row0[c]);
    g.setColumnWidth(5, 0);
    g.setMergeRow(0, true);
    EXPECT_EQ(g.mergedArea(0, 4), QRect(3, 0, 5, 1)) << "the hidden column is taken in";
    EXPECT_EQ(g.mergedArea(0, 1), QRect(1, 0, 2, 1));
    EXPECT_EQ(g.mergedArea(0, 0), QRect(0, 0, 1, 1)) << "the fixed column merges with nothing beside it";
    EXPECT_EQ(g.mergedArea(1, 3), QRect(3, 1, 1, 1)) << "row 1 is not marked";
    // A row merge ends at a changed text and is drawn as one cell.
    g.setText(0, 7, "N");
    EXPECT_EQ(g.mergedArea(0, 3), QRect(3, 0, 4, 1));
    EXPECT_EQ(g.cellRect(0, 4), g.cellRect(0, 3));
    EXPECT_EQ(g.cellRect(0, 3).width() + kLine, 3 * 40) << "three columns in view (5 has width 0)";
    // A column merge joins equal cells above each other within the scrolling rows only.
    for (int r = 1; r < 6; ++r) g.setText(r, 2, "v");
    g.setMergeColumn(2, true);
    EXPECT_EQ(g.mergedArea(3, 2), QRect(2, 2, 1, 4));
    EXPECT_EQ(g.mergedArea(1, 2), QRect(2, 1, 1, 1)) << "a fixed cell never joins a scrolling one";
    EXPECT_EQ(g.mergedArea(0, 2), QRect(1, 0, 2, 1)) << "row 0 keeps its own merge";
    // With redrawing suspended nothing merges until it resumes.
    g.setRedraw(false);
    g.setText(5, 2, "w");
    EXPECT_EQ(g.mergedArea(3, 2), QRect(2, 2, 1, 4));
    g.setRedraw(true);
    EXPECT_EQ(g.mergedArea(3, 2), QRect(2, 2, 1, 3));
}

// A fixed row marked so merges its equal texts from the fixed column into the scrolling ones
// and is drawn as one cell; its scrolling part scrolls away under the fixed one.
TEST(ViewGrid, AFixedRowMergesAcrossTheFixedColumnsWhenMarkedSo) {
    Shown s(6, 12, 2, 1);
    ViewGrid& g = *s.grid;
    for (int r = 0; r < 2; ++r) {
        const char* texts[4] = {" ", " ", " ", "M"};
        for (int c = 0; c < 4; ++c) g.setText(r, c, texts[c]);
        g.setMergeRow(r, true);
    }
    const QColor green(0, 200, 0);
    g.setBackColor(0, 0, green);
    g.setMergeAcrossFixedColumns(0, true);
    EXPECT_EQ(g.mergedArea(0, 0), QRect(0, 0, 3, 1));
    EXPECT_EQ(g.mergedArea(0, 2), QRect(0, 0, 3, 1));
    EXPECT_EQ(g.mergedArea(1, 0), QRect(0, 1, 1, 1)) << "row 1 is not marked so";
    EXPECT_EQ(g.mergedArea(1, 2), QRect(1, 1, 2, 1));
    const QRect whole = g.cellRect(0, 1);
    EXPECT_EQ(g.cellRect(0, 0), whole);
    EXPECT_EQ(whole.width() + kLine, 3 * 40);
    EXPECT_EQ(whole.left(), g.cellRect(1, 0).left());
    // Drawn as one cell in the first cell's colour, no grid line inside.
    QImage img = s.image();
    EXPECT_EQ(countColour(img, whole, green), whole.width() * whole.height());
    EXPECT_EQ(countColour(img, g.cellRect(1, 1), green), 0);
    // Scrolled by three columns: only the fixed part is left in view.
    g.setLeftColumn(3);
    QApplication::processEvents();
    const QRect fixedPart = g.cellRect(0, 0);
    EXPECT_EQ(fixedPart.left(), whole.left());
    EXPECT_EQ(fixedPart.width() + kLine, 40);
    img = s.image();
    EXPECT_EQ(countColour(img, fixedPart, green), fixedPart.width() * fixedPart.height());
    EXPECT_EQ(countColour(img, g.cellRect(0, 3), green), 0) << "M stands beside the fixed part";
    EXPECT_GT(ink(img, g.cellRect(0, 3)), 0);
}

TEST(ViewGrid, WidthAndHeightZeroHideColumnsAndRows) {
    Shown s(5, 4, 1, 1);
    ViewGrid& g = *s.grid;
    const int x2 = g.cellRect(2, 2).x();
    g.setColumnWidth(1, 0);
    g.setRowHeight(2, 0);
    QApplication::processEvents();
    EXPECT_EQ(g.columnWidth(1), 0);
    EXPECT_TRUE(g.cellRect(2, 1).isEmpty());
    EXPECT_TRUE(g.cellRect(2, 3).isEmpty());
    EXPECT_EQ(g.cellRect(3, 2).x(), x2 - 40) << "column 2 moves into the place of column 1";
    EXPECT_EQ(g.cellRect(3, 2).y(), g.cellRect(1, 2).bottom() + 1 + kLine) << "row 3 follows row 1";
    g.setColumnWidth(1, 600);
    QApplication::processEvents();
    EXPECT_EQ(g.cellRect(2, 1).width(), 0) << "row 2 stays hidden";
    EXPECT_EQ(g.cellRect(3, 1).width() + kLine, 40);
}

TEST(ViewGrid, CellsShowTheirColoursBoldTextPictureAndAlignment) {
    Shown s(4, 4, 1, 0, 450, 100, 1500);
    ViewGrid& g = *s.grid;
    g.setBackColor(1, 0, QColor(0, 255, 0));
    g.setText(2, 0, "OUT");
    g.setForeColor(2, 0, QColor(255, 0, 0));
    g.setText(2, 1, "OUT");
    g.setBold(2, 1, true);
    g.setText(2, 2, "OUT");
    QPixmap pic(8, 8);
    pic.fill(QColor(0, 0, 255));
    g.setPicture(1, 1, pic);
    g.setText(3, 0, "12.5");
    g.setText(3, 1, "12.5(1.1)");
    g.setText(3, 2, "OK");
    g.setCellAlignment(3, 2, Qt::AlignHCenter | Qt::AlignVCenter);
    g.setText(0, 3, "-1.0");
    g.setFixedAlignment(3, Qt::AlignHCenter | Qt::AlignVCenter);
    g.setColumnAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    g.setText(1, 3, "7");
    QApplication::processEvents();
    const QImage img = s.image();
    const QRect green = g.cellRect(1, 0).adjusted(2, 2, -2, -2);
    EXPECT_EQ(countColour(img, green, QColor(0, 255, 0)), green.width() * green.height());
    EXPECT_GT(countColour(img, g.cellRect(2, 0), QColor(255, 0, 0)), 0) << "red text";
    EXPECT_EQ(countColour(img, g.cellRect(2, 2), QColor(255, 0, 0)), 0);
    EXPECT_GT(ink(img, g.cellRect(2, 1)), ink(img, g.cellRect(2, 2))) << "bold text has more ink";
    EXPECT_GT(countColour(img, g.cellRect(1, 1), QColor(0, 0, 255)), 40) << "the picture";
    // Alignments: a number to the right, other text to the left, unless set.
    EXPECT_EQ(g.alignment(3, 0), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(g.alignment(3, 1), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(g.alignment(3, 2), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(g.alignment(0, 3), Qt::AlignHCenter | Qt::AlignVCenter) << "a fixed cell";
    EXPECT_EQ(g.alignment(1, 3), Qt::AlignLeft | Qt::AlignVCenter);
    const QRect number = g.cellRect(3, 0);
    EXPECT_EQ(ink(img, QRect(number.x(), number.y(), number.width() / 3, number.height())), 0)
        << "nothing in the left third of a right-aligned number";
    const QRect text = g.cellRect(3, 1);
    EXPECT_GT(ink(img, QRect(text.x(), text.y(), text.width() / 3, text.height())), 0);
    // Clearing empties every cell and its format.
    g.clearCells();
    EXPECT_EQ(g.text(2, 0), "");
    EXPECT_FALSE(g.foreColor(2, 0).isValid());
    EXPECT_FALSE(g.bold(2, 1));
    EXPECT_TRUE(g.picture(1, 1).isNull());
    EXPECT_EQ(g.alignment(3, 2), Qt::AlignLeft | Qt::AlignVCenter);
}

// A folding list's mark: the picture shows, the text "+" stays the cell's value but is not
// drawn beside it (where a narrow column would cut it).
TEST(ViewGrid, ACellWithAPictureShowsThePictureInPlaceOfItsText) {
    Shown s(2, 2, 0, 0, 300, 60, 1500);
    ViewGrid& g = *s.grid;
    QPixmap pic(8, 8);
    pic.fill(QColor(0, 0, 255));
    g.setText(0, 0, "+");
    g.setPicture(0, 0, pic);
    g.setPicture(1, 0, pic);
    QApplication::processEvents();
    EXPECT_EQ(g.text(0, 0), "+");
    const QImage img = s.image();
    const QRect marked = g.cellRect(0, 0), plain = g.cellRect(1, 0);
    EXPECT_EQ(ink(img, marked), ink(img, plain)) << "the same picture, no text beside it";
    EXPECT_GT(countColour(img, marked, QColor(0, 0, 255)), 40) << "the picture";
}

TEST(ViewGrid, FixedCellsStayInViewWhileTheRestScrolls) {
    // 20 rows, 2 fixed; 16 columns, 1 fixed; 300 x 150 px shows 7 columns and 8 rows.
    Shown s(20, 16, 2, 1);
    ViewGrid& g = *s.grid;
    for (int c = 0; c < 16; ++c) g.setBackColor(1, c, QColor(0, 200, 0));
    for (int r = 0; r < 20; ++r) g.setBackColor(r, 0, QColor(200, 0, 200));
    g.setBackColor(9, 4, QColor(0, 0, 200));
    const QRect heading = g.cellRect(1, 3), rowHead = g.cellRect(5, 0);
    EXPECT_EQ(g.topRow(), 2);
    EXPECT_EQ(g.leftColumn(), 1);
    g.setTopRow(9);
    g.setLeftColumn(4);
    QApplication::processEvents();
    EXPECT_EQ(g.topRow(), 9);
    EXPECT_EQ(g.leftColumn(), 4);
    EXPECT_TRUE(g.cellRect(3, 3).isEmpty()) << "scrolled out";
    const QRect first = g.cellRect(9, 4);
    EXPECT_EQ(first.topLeft(), QPoint(rowHead.right() + 1 + kLine, heading.bottom() + 1 + kLine))
        << "the top-left scrolling cell stands right under the fixed rows and beside the fixed column";
    EXPECT_EQ(g.cellRect(1, 4).x(), first.x()) << "the fixed rows follow sideways";
    EXPECT_EQ(g.cellRect(9, 0).y(), first.y()) << "the fixed column follows up and down";
    const QImage img = s.image();
    // What is drawn: the headings at the top and on the left, the blue cell at the corner.
    const QPoint inTop(first.center().x(), heading.center().y());
    const QPoint inLeft(rowHead.center().x(), first.center().y());
    EXPECT_EQ(img.pixelColor(inTop), QColor(0, 200, 0));
    EXPECT_EQ(img.pixelColor(inLeft), QColor(200, 0, 200));
    EXPECT_EQ(img.pixelColor(first.center()), QColor(0, 0, 200));
    // Hidden rows are not counted when scrolling.
    g.setTopRow(2);
    g.setRowHeight(3, 0);
    g.setTopRow(9);
    QApplication::processEvents();
    EXPECT_EQ(g.topRow(), 9);
}

TEST(ViewGrid, TwoGridsScrollTogether) {
    Shown a(30, 12, 1, 1), b(30, 12, 1, 1);
    int calls = 0;
    a.grid->scrolled = [&] {
        ++calls;
        b.grid->setTopRow(a.grid->topRow());
        b.grid->setLeftColumn(a.grid->leftColumn());
    };
    b.grid->scrolled = [&] { a.grid->setTopRow(b.grid->topRow()); };
    a.grid->verticalScrollBar()->setValue(6);  // as the user drags the thumb
    EXPECT_EQ(a.grid->topRow(), 7);
    EXPECT_EQ(b.grid->topRow(), 7);
    a.grid->setLeftColumn(5);
    EXPECT_EQ(b.grid->leftColumn(), 5);
    EXPECT_EQ(calls, 2);
    b.grid->setTopRow(12);
    EXPECT_EQ(a.grid->topRow(), 12);
}

// A value wider than its cell shows from its first character, whatever the column's
// alignment; a value that fits keeps the alignment.
TEST(ViewGrid, AValueWiderThanItsCellShowsFromItsFirstCharacter) {
    Shown s(1, 3, 0, 0);
    ViewGrid& g = *s.grid;
    g.setColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    g.setColumnAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
    g.setColumnAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    g.setText(0, 0, "-1234.567");
    g.setText(0, 1, "-1234.567");
    g.setText(0, 2, "-1.5");
    QApplication::processEvents();
    const QImage img = s.image();
    auto cell = [](int c) { return QRect(40 * c, 0, 40 - kLine, 16 - kLine); };
    ASSERT_GT(QFontMetrics(g.font()).horizontalAdvance("-1234.567"), cell(0).width()) << "wider than its cell";
    for (int c : {0, 1})
        EXPECT_TRUE(test::startsWithWholeMinus(test::inkRuns(img, cell(c)), cell(c), g.font())) << "column " << c;
    const std::vector<test::InkRun> fitting = test::inkRuns(img, cell(2));
    ASSERT_FALSE(fitting.empty());
    EXPECT_GE(fitting.back().right, cell(2).right() - 5) << "a value that fits stays at the right";
}

// A value wider than its cell is drawn cut with "…": the cell's picture is that of a cell that
// holds the cut text, not that of the whole value clipped.
TEST(ViewGrid, AValueWiderThanItsCellShowsAnEllipsisWhereItIsCut) {
    const QString value = "-1234.567";
    Shown probe(1, 1, 0, 0);
    const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    auto cellPicture = [](const QString& text) {
        Shown s(1, 1, 0, 0);
        s.grid->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        s.grid->setText(0, 0, text);
        QApplication::processEvents();
        return s.image().copy(QRect(0, 0, 40 - kLine, 16 - kLine));
    };
    const QFontMetrics fm(probe.grid->font());
    ASSERT_GT(fm.horizontalAdvance(value), 40 - 2 * margin) << "wider than its cell";
    const QString cut = fm.elidedText(value, Qt::ElideRight, 40 - kLine - 2 * margin);
    ASSERT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
    const QImage shown = cellPicture(value);
    EXPECT_EQ(shown, cellPicture(cut)) << "drawn as \"" << cut.toStdString() << "\"";
    EXPECT_NE(shown, cellPicture(value.left(cut.size() - 1))) << "not as a shorter value without a mark";
}

}  // namespace
}  // namespace design
