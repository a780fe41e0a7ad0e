#include "design/widgets/edit_grid.h"

#include "design/shell/test_support.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/refusal_signal.h"
#include "design/widgets/shown_text_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace design {
namespace {

using Cell = std::pair<int, int>;

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

void press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &down);
    QApplication::processEvents();
}

// A grid of `rows` x `cols` with one fixed row and column, recording the user's edits.
struct Fixture {
    Fixture(int rows, int cols) {
        grid.resize(600, 300);
        grid.setColumnCount(cols);
        grid.setRowCount(rows);
        grid.setFixedRows(1);
        grid.setFixedColumns(1);
        grid.cellEdited = [this](int r, int c) { edited.emplace_back(r, c); };
    }
    void editAt(int r, int c) {
        grid.setCurrentIndex(grid.model()->index(r, c));
        press(&grid, Qt::Key_F2);
    }
    QWidget* editor(int r, int c) const { return grid.indexWidget(grid.model()->index(r, c)); }
    bool app = (test::ensureApplication(), true);
    EditGrid grid;
    std::vector<Cell> edited;
};

TEST(EditGrid, LockRulesAddUpAndFollowAChoiceWhileItIsBeingChanged) {
    Fixture f(3, 4);
    f.grid.setChoiceColumn(1, "a|b");
    f.grid.addLockRule(2, 1, "b");
    f.grid.addLockRule(3, 1, "a");
    f.grid.addLockRule(3, 2, "x");
    f.grid.setRowText(1, "\ta\t1\t2");
    f.grid.setRowText(2, "\tb\tx\t3");
    EXPECT_TRUE(f.grid.isEditable(1, 2));
    EXPECT_FALSE(f.grid.isEditable(1, 3));
    EXPECT_FALSE(f.grid.isEditable(2, 2)) << "locked by column 1";
    EXPECT_FALSE(f.grid.isEditable(2, 3)) << "not by column 1, but by column 2";
    EXPECT_FALSE(f.grid.isEditable(0, 2)) << "a heading";
    EXPECT_FALSE(f.grid.isEditable(1, 0)) << "a fixed column";
    EXPECT_TRUE(f.edited.empty()) << "the caller's texts are no edits";

    // The list is open on "a"; the user moves to "b": the locks change before the edit ends.
    f.editAt(1, 1);
    auto* box = qobject_cast<QComboBox*>(f.editor(1, 1));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->currentText(), "a");
    press(box, Qt::Key_Down);
    ASSERT_TRUE(f.grid.isEditing());
    EXPECT_EQ(f.grid.text(1, 1), "b");
    EXPECT_FALSE(f.grid.isEditable(1, 2));
    EXPECT_TRUE(f.grid.isEditable(1, 3));
    EXPECT_EQ(f.grid.model()->flags(f.grid.model()->index(1, 2)) & Qt::ItemIsEditable, Qt::NoItemFlags);
    EXPECT_EQ(f.edited, (std::vector<Cell>{{1, 1}}));
    // Esc drops the change: the cell and its locks go back.
    press(box, Qt::Key_Escape);
    EXPECT_FALSE(f.grid.isEditing());
    EXPECT_EQ(f.grid.text(1, 1), "a");
    EXPECT_TRUE(f.grid.isEditable(1, 2));
    EXPECT_EQ(f.edited.size(), 2u);
}

// In a grid whose rows begin with their first items, a cell that a row locks once begun is
// locked while the row holds nothing: typing there is not taken and then lost.
TEST(EditGrid, ARowBegunByTheUserTakesTheFirstItemsAndIsLockedAsItWillBe) {
    Fixture f(4, 4);
    f.grid.setChoiceColumn(1, "c|e");
    f.grid.addLockRule(2, 1, "c");
    EXPECT_TRUE(f.grid.isEditable(1, 2)) << "an empty choice locks nothing by itself";
    f.grid.setRowsBeginWithFirstItems(true);
    EXPECT_FALSE(f.grid.isEditable(1, 2)) << "the row will read c once begun";
    f.editAt(1, 2);
    EXPECT_FALSE(f.grid.isEditing());
    EXPECT_TRUE(f.grid.model()->setData(f.grid.model()->index(1, 3), "x", Qt::EditRole));
    EXPECT_EQ(f.grid.text(1, 1), "c") << "begun with the first item";
    EXPECT_FALSE(f.grid.isEditable(1, 2));
    EXPECT_EQ(f.edited, (std::vector<Cell>{{1, 3}}));
    // Another row begun by its choice: the other item frees the cell, which takes a number.
    EXPECT_TRUE(f.grid.model()->setData(f.grid.model()->index(2, 1), "e", Qt::EditRole));
    EXPECT_TRUE(f.grid.isEditable(2, 2));
    EXPECT_TRUE(f.grid.model()->setData(f.grid.model()->index(2, 2), "5", Qt::EditRole));
    EXPECT_EQ(f.grid.text(2, 2), "5");
    // A begun row whose choice was emptied reads it empty, as a store does.
    f.grid.setCurrentIndex(f.grid.model()->index(1, 1));
    f.grid.clearSelectedCells();
    EXPECT_EQ(f.grid.text(1, 1), "");
    EXPECT_TRUE(f.grid.isEditable(1, 2));
}

TEST(EditGrid, TheWholeGridLockStopsEveryEdit) {
    Fixture f(3, 3);
    f.grid.setRowText(1, "\t1\t2");
    f.grid.setGridLocked(true);
    EXPECT_FALSE(f.grid.isEditable(1, 1));
    EXPECT_TRUE(f.grid.isLocked(2, 2));
    f.editAt(1, 1);
    EXPECT_FALSE(f.grid.isEditing());
    QApplication::clipboard()->setText("9\t9");
    f.grid.paste();
    EXPECT_EQ(f.grid.text(1, 1), "1");
    f.grid.setGridLocked(false);
    f.editAt(1, 1);
    EXPECT_TRUE(f.grid.isEditing());
    f.grid.commitEdit();
}

TEST(EditGrid, AColumnLockStopsEditsInThatColumnOnly) {
    Fixture f(3, 4);
    f.grid.setRowText(1, "\t1\t2\t3");
    f.grid.setColumnLocked(2, true);
    EXPECT_FALSE(f.grid.isEditable(1, 2));
    EXPECT_TRUE(f.grid.isEditable(1, 3));
    f.editAt(1, 2);
    EXPECT_FALSE(f.grid.isEditing());
    f.grid.setColumnLocked(2, false);
    f.editAt(1, 2);
    EXPECT_TRUE(f.grid.isEditing());
    f.grid.commitEdit();
    f.grid.setColumnLocked(3, true);
    f.grid.clear();
    f.grid.setRowCount(3);
    f.grid.setColumnCount(4);
    f.grid.setFixedRows(1);
    EXPECT_TRUE(f.grid.isEditable(1, 3)) << "a cleared grid has no column lock";
}

TEST(EditGrid, EditsByKeysRaiseCellEditedAndEnterMovesDown) {
    Fixture f(4, 3);
    f.grid.setText(1, 1, "old");
    f.editAt(1, 1);
    auto* e = qobject_cast<QLineEdit*>(f.editor(1, 1));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text(), "old");
    e->setText("12.5");
    press(e, Qt::Key_Return);
    EXPECT_EQ(f.grid.text(1, 1), "12.5");
    EXPECT_EQ(f.grid.currentIndex().row(), 2) << "Enter moves down";
    EXPECT_EQ(f.edited, (std::vector<Cell>{{1, 1}}));
    // Esc drops what was typed.
    f.editAt(2, 1);
    qobject_cast<QLineEdit*>(f.editor(2, 1))->setText("x");
    press(f.editor(2, 1), Qt::Key_Escape);
    EXPECT_EQ(f.grid.text(2, 1), "");
    // An edit still open is kept by commitEdit; the same text again is no edit.
    f.editAt(2, 2);
    qobject_cast<QLineEdit*>(f.editor(2, 2))->setText("7");
    f.grid.commitEdit();
    EXPECT_FALSE(f.grid.isEditing());
    EXPECT_EQ(f.grid.text(2, 2), "7");
    f.editAt(2, 2);
    f.grid.commitEdit();
    EXPECT_EQ(f.edited, (std::vector<Cell>{{1, 1}, {2, 2}}));
    // Enter without an editor moves down too; it stops at the last row.
    f.grid.setCurrentIndex(f.grid.model()->index(3, 2));
    press(&f.grid, Qt::Key_Enter);
    EXPECT_EQ(f.grid.currentIndex().row(), 3);
}

TEST(EditGrid, PasteFillsFromTheCurrentCellAndSkipsFixedLockedAndForeignCells) {
    Fixture f(4, 6);
    f.grid.setChoiceColumn(2, "x|y");
    f.grid.addLockRule(3, 2, "y");
    f.grid.setColumnShown(4, false);
    f.grid.setRowText(1, "r1\t\tx\t\t\t");
    f.grid.setCurrentIndex(f.grid.model()->index(1, 1));
    // Three lines: the third falls below the grid. The hidden column 4 takes no field.
    QApplication::clipboard()->setText("10\ty\t30\t50\r\n11\tz\t31\t51\r\n12\tx\n");
    f.grid.paste();
    EXPECT_EQ(f.grid.text(1, 1), "10");
    EXPECT_EQ(f.grid.text(1, 2), "y");
    EXPECT_EQ(f.grid.text(1, 3), "") << "locked once column 2 shows y";
    EXPECT_EQ(f.grid.text(1, 4), "") << "hidden";
    EXPECT_EQ(f.grid.text(1, 5), "50");
    EXPECT_EQ(f.grid.text(2, 2), "") << "z is not an item";
    EXPECT_EQ(f.grid.text(2, 3), "31");
    EXPECT_EQ(f.grid.text(3, 1), "12");
    EXPECT_EQ(f.grid.text(1, 0), "r1") << "the fixed column is never pasted into";
    EXPECT_EQ(f.edited, (std::vector<Cell>{{1, 1}, {1, 2}, {1, 5}, {2, 1}, {2, 3}, {2, 5}, {3, 1}, {3, 2}}));

    // Copy gives the selected block as TAB-separated lines (hidden columns left out).
    f.grid.selectionModel()->select(QItemSelection(f.grid.model()->index(1, 1), f.grid.model()->index(2, 5)),
                                    QItemSelectionModel::ClearAndSelect);
    f.grid.copySelection();
    EXPECT_EQ(QApplication::clipboard()->text(), "10\ty\t\t50\n11\t\t31\t51");
    // Delete empties the selected cells that may be edited.
    press(&f.grid, Qt::Key_Delete);
    EXPECT_EQ(f.grid.text(1, 1), "");
    EXPECT_EQ(f.grid.text(2, 5), "");
    EXPECT_EQ(f.grid.text(1, 0), "r1");
}

TEST(EditGrid, FixedRowsAndColumnsStayInViewWhileTheCellsScroll) {
    Fixture f(60, 30);
    f.grid.setFixedRows(2);
    f.grid.setFixedColumns(2);
    f.grid.setColumnWidthTwips(0, 900);  // 60 px
    f.grid.setRowHeightTwips(0, 450);    // 30 px
    f.grid.setDataRowHeightTwips(270);   // 18 px
    for (int r = 0; r < 60; ++r)
        for (int c = 0; c < 30; ++c) f.grid.setText(r, c, QString("%1,%2").arg(r).arg(c));
    f.grid.resize(400, 300);
    f.grid.show();
    QApplication::processEvents();
    std::vector<Cell> scrolled;
    f.grid.gridScrolled = [&](int top, int left) { scrolled.emplace_back(top, left); };
    f.grid.setTopRow(20);
    f.grid.setLeftColumn(12);
    QApplication::processEvents();
    EXPECT_EQ(f.grid.topRow(), 20);
    EXPECT_EQ(f.grid.leftColumn(), 12);
    ASSERT_FALSE(scrolled.empty());
    EXPECT_EQ(scrolled.back(), Cell(20, 12));

    auto* rows = f.grid.findChild<QTableView*>("fixedRows");
    auto* cols = f.grid.findChild<QTableView*>("fixedColumns");
    auto* corner = f.grid.findChild<QTableView*>("fixedCorner");
    ASSERT_TRUE(rows && cols && corner);
    const QRect vp = f.grid.viewport()->geometry();
    // The fixed views stand above and beside the cells: 30 + 18 px high, 60 + 64 px wide.
    EXPECT_TRUE(rows->isVisible() && cols->isVisible() && corner->isVisible());
    EXPECT_EQ(rows->geometry(), QRect(vp.x(), vp.y() - 48, vp.width(), 48));
    EXPECT_EQ(cols->geometry(), QRect(vp.x() - 124, vp.y(), 124, vp.height()));
    EXPECT_EQ(corner->geometry(), QRect(vp.x() - 124, vp.y() - 48, 124, 48));
    // The heading of column 12 stands above column 12, the label of row 20 beside row 20,
    // both inside their views; the corner shows cell (0, 0) at its origin.
    const QRect cell = f.grid.visualRect(f.grid.model()->index(20, 12));
    EXPECT_EQ(cell.topLeft(), QPoint(0, 0));
    EXPECT_EQ(rows->visualRect(rows->model()->index(1, 12)).x(), cell.x());
    EXPECT_EQ(rows->visualRect(rows->model()->index(0, 12)).y(), 0);
    EXPECT_EQ(cols->visualRect(cols->model()->index(20, 1)).y(), cell.y());
    EXPECT_EQ(cols->visualRect(cols->model()->index(20, 0)).x(), 0);
    EXPECT_EQ(corner->visualRect(corner->model()->index(0, 0)).topLeft(), QPoint(0, 0));
    EXPECT_TRUE(f.grid.isColumnHidden(0) && f.grid.isRowHidden(1)) << "the cells view leaves the fixed ones out";
}

// Every cell can be brought whole into view with the keyboard: End, Shift+Right and the arrows
// move the current cell to a column beyond the grid's right edge or under its vertical scroll
// bar, or to a row under the horizontal one, and the grid scrolls until the cell stands whole
// in its view, its text drawn.
TEST(EditGrid, TheKeysBringEveryCellWholeIntoView) {
    Fixture f(30, 12);
    f.grid.setFixedColumns(2);
    f.grid.setColumnWidthTwips(0, 900);
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 12; ++c) f.grid.setText(r, c, QString("%1,%2").arg(r).arg(c));
    f.grid.resize(300, 200);
    f.grid.show();
    f.grid.activateWindow();
    f.grid.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.grid.verticalScrollBar()->isVisible() && f.grid.horizontalScrollBar()->isVisible());
    auto wholeInView = [&](int row, int column) {
        const QRect cell = f.grid.visualRect(f.grid.model()->index(row, column));
        if (!f.grid.viewport()->rect().contains(cell)) return false;
        const QImage picture = f.grid.viewport()->grab(cell).toImage();
        return !test::inkRuns(picture, picture.rect().adjusted(1, 1, -2, -2)).empty();
    };
    f.grid.setCurrentCell(1, 2);
    ASSERT_FALSE(wholeInView(1, 11)) << "the case needs a column out of view";
    press(&f.grid, Qt::Key_End);
    EXPECT_EQ(f.grid.currentIndex().column(), 11);
    EXPECT_TRUE(wholeInView(f.grid.currentIndex().row(), 11)) << "End";
    f.grid.setCurrentCell(1, 2);
    for (int c = 3; c < 12; ++c) {
        press(&f.grid, Qt::Key_Right, Qt::ShiftModifier);
        EXPECT_TRUE(wholeInView(1, c)) << "Shift+Right to column " << c;
    }
    for (int r = 2; r < 30; ++r) {
        press(&f.grid, Qt::Key_Down);
        EXPECT_TRUE(wholeInView(r, f.grid.currentIndex().column())) << "Down to row " << r;
    }
}

// A label column of 60 px: a label of three words, each nearly as wide as the column, takes
// three lines, so its row grows to three lines; a short label keeps the row's height, a
// hidden row stays hidden.
TEST(EditGrid, RowsGrowToTheLinesOfTheirWrappedLabel) {
    Fixture f(5, 3);
    f.grid.setColumnWidthTwips(0, 900);  // 60 px
    f.grid.setDataRowHeightTwips(270);   // 18 px
    f.grid.setRowHeightTwips(4, 0);
    const QFontMetrics fm(f.grid.font());
    QString word = "W";
    while (fm.horizontalAdvance(word + "W") <= 50) word += "W";
    ASSERT_GT(2 * fm.horizontalAdvance(word), 60) << "two words never share a line";
    f.grid.setText(1, 0, "a b");
    f.grid.setText(2, 0, word + " " + word + " " + word);
    f.grid.setText(4, 0, word + " " + word);
    f.grid.fitRowHeightsToColumn(0);
    f.grid.show();
    QApplication::processEvents();
    auto* labels = f.grid.findChild<QTableView*>("fixedColumns");
    ASSERT_TRUE(labels);
    EXPECT_EQ(labels->rowHeight(1), 18);
    EXPECT_GE(labels->rowHeight(2), 3 * fm.height());
    EXPECT_LT(labels->rowHeight(2), 4 * fm.height());
    EXPECT_EQ(f.grid.rowHeight(2), labels->rowHeight(2)) << "the cells beside it grow too";
    EXPECT_EQ(labels->rowHeight(4), 0);
}

TEST(EditGrid, TheCurrentColumnsHintGoesToItsTarget) {
    Fixture f(3, 4);
    QLabel panel;
    QLineEdit box;
    f.grid.setColumnHint(2, q("列2のヒント"));
    f.grid.setHintTarget(&panel);
    f.grid.setCurrentIndex(f.grid.model()->index(1, 2));
    EXPECT_EQ(panel.text(), "") << "hints are off";
    f.grid.setHintsShown(true);
    f.grid.setCurrentIndex(f.grid.model()->index(1, 1));
    f.grid.setCurrentIndex(f.grid.model()->index(2, 2));
    EXPECT_EQ(panel.text(), q("列2のヒント"));
    f.grid.setCurrentIndex(f.grid.model()->index(2, 3));
    EXPECT_EQ(panel.text(), "") << "a column without a hint";
    f.grid.setHintTarget(&box);
    f.grid.setCurrentIndex(f.grid.model()->index(1, 2));
    EXPECT_EQ(box.text(), q("列2のヒント"));
}

TEST(EditGrid, PatternsHeadingsColoursRowNumbersAndTheDataRowCount) {
    Fixture f(6, 4);
    f.grid.setNumberPattern(1, "0.00");
    f.grid.setRowNumbering(true);
    f.grid.setText(0, 2, "a\r\nb");
    f.grid.setCellColours(1, 3, Qt::red, Qt::yellow);
    f.grid.setHeadingAlignment(Qt::AlignCenter);
    f.grid.setColumnAlignment(3, Qt::AlignLeft);
    const QAbstractItemModel* m = f.grid.model();
    EXPECT_EQ(m->data(m->index(0, 2), Qt::DisplayRole).toString(), "a\nb") << "a heading of two lines";
    EXPECT_EQ(f.grid.text(0, 2), "a\r\nb");
    EXPECT_EQ(m->data(m->index(1, 3), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(m->data(m->index(1, 3), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(m->data(m->index(0, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(m->data(m->index(2, 3), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(f.grid.dataRowCount(), 0);

    QApplication::clipboard()->setText("3.14159\t\tx");
    f.grid.setCurrentIndex(m->index(3, 1));
    f.grid.paste();
    EXPECT_EQ(f.grid.text(3, 1), "3.14") << "shown in the column's pattern";
    // Rows 1 and 2 are empty, row 3 holds data: three rows, numbered.
    EXPECT_EQ(f.grid.dataRowCount(), 3);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(f.grid.text(r, 0), r <= 3 ? QString::number(r) : QString()) << r;
    f.grid.selectionModel()->select(QItemSelection(m->index(3, 1), m->index(3, 3)),
                                    QItemSelectionModel::ClearAndSelect);
    f.grid.clearSelectedCells();
    EXPECT_EQ(f.grid.dataRowCount(), 0) << "a coloured cell without text holds no data";
    EXPECT_EQ(f.grid.text(1, 0), "");
}

// A typed number meets its column's pattern, and the cell holds what it shows: the fixed
// formats round an exact half away from zero, a switch column of whole numbers to the even
// neighbour, and a switch column refuses, with the signal, a whole number beyond 16 bits (the
// cell keeping its text).
TEST(EditGrid, ATypedNumberIsShownAndHeldInItsColumnsRounding) {
    Fixture f(2, 4);
    f.grid.setNumberPattern(1, "0");
    f.grid.setNumberPattern(2, "0", EditGrid::PatternTies::WholeToEven);
    f.grid.setNumberPattern(3, "0.00");
    struct Case {
        int column;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {1, "0.5", "1"},       {1, "1.5", "2"},           {1, "2.5", "3"},      {1, "-0.5", "-1"},
        {1, "0.49", "0"},      {2, "0.5", "0"},           {2, "1.5", "2"},      {2, "2.5", "2"},
        {2, "3.5", "4"},       {2, "-1.5", "-2"},         {2, "0.51", "1"},     {2, "1", "1"},
        {2, "32767.4", "32767"}, {2, "-32768.5", "-32768"}, {2, "32767.5", ""},  {2, "99999", ""},
        {2, "-40000", ""},       {2, "9.99e14", ""},        {1, "99999", "99999"}, {3, "1.125", "1.13"},
        {3, "0.125", "0.13"},
    };
    std::vector<QWidget*> heard;
    setRefusalListener([&heard](QWidget* w) { heard.push_back(w); });
    for (const Case& c : cases) {
        heard.clear();
        f.grid.setText(1, c.column, "");
        f.editAt(1, c.column);
        auto* e = qobject_cast<QLineEdit*>(f.editor(1, c.column));
        ASSERT_TRUE(e) << c.typed;
        e->setText(q(c.typed));
        press(e, Qt::Key_Return);
        EXPECT_EQ(f.grid.text(1, c.column).toStdString(), c.shown) << c.column << " " << c.typed;
        EXPECT_EQ(f.grid.model()->data(f.grid.model()->index(1, c.column), Qt::DisplayRole).toString().toStdString(),
                  c.shown)
            << "shown as held";
        EXPECT_EQ(heard.size(), *c.shown ? 0u : 1u) << "a refusal signalled: " << c.typed;
    }
    setRefusalListener({});
}

// A number cell follows the number rule: its editor takes every keystroke (full-width forms
// and minus signs as half-width ones), and an edit or a paste that leaves anything but a whole
// number of ordinary size is refused whole with the sign drawn at the cell, the cell keeping
// its text ("1,5" never becomes 15). A text column takes any text.
TEST(EditGrid, ANumberCellTakesOnlyAWholeNumberAndSignalsWhatItRefuses) {
    Fixture f(3, 4);
    f.grid.setNumberPattern(1, "0.00");
    f.grid.setNumberColumn(2);
    std::vector<QWidget*> heard;
    setRefusalListener([&heard](QWidget* w) { heard.push_back(w); });
    const auto typeInto = [&f](int c, const char* utf8) {
        f.editAt(1, c);
        auto* e = qobject_cast<QLineEdit*>(f.editor(1, c));
        EXPECT_TRUE(e);
        if (!e) return QString();
        e->clear();
        for (const QChar ch : QString::fromUtf8(utf8)) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(e, &key);
        }
        const QString typed = e->text();
        press(e, Qt::Key_Return);
        return typed;
    };
    f.grid.show();
    EXPECT_EQ(typeInto(1, "1,5").toStdString(), "1,5") << "every keystroke taken";
    EXPECT_EQ(f.grid.text(1, 1).toStdString(), "") << "never 15";
    EXPECT_EQ(heard, std::vector<QWidget*>{&f.grid});
    const QLabel* sign = refusalSign(&f.grid);
    ASSERT_TRUE(sign);
    EXPECT_EQ(refusalSignControl(sign), &f.grid);
    EXPECT_TRUE(sign->text().contains("1,5")) << sign->text().toStdString();
    EXPECT_EQ(typeInto(1, "ー2.5").toStdString(), "-2.5");
    EXPECT_EQ(f.grid.text(1, 1).toStdString(), "-2.50");
    EXPECT_FALSE(refusalSign(&f.grid)) << "the cell was edited again";
    EXPECT_EQ(typeInto(1, "１２．５").toStdString(), "12.5");
    EXPECT_EQ(f.grid.text(1, 1).toStdString(), "12.50");
    for (const char* left : {"1e", "-", "1e999", "1e15"}) {
        heard.clear();
        typeInto(1, left);
        EXPECT_EQ(f.grid.text(1, 1).toStdString(), "12.50") << left;
        EXPECT_EQ(heard.size(), 1u) << left;
    }
    heard.clear();
    EXPECT_EQ(typeInto(3, "1,5").toStdString(), "1,5");
    EXPECT_EQ(f.grid.text(1, 3).toStdString(), "1,5");
    EXPECT_TRUE(heard.empty()) << "a text column";
    // A paste: the refused fields leave their cells as they were; one signal for the paste.
    f.grid.setCurrentIndex(f.grid.model()->index(1, 1));
    QApplication::clipboard()->setText(QString::fromUtf8("1e999\t ９．２５ \tabc\r\n2,5\t-1e308\t-"));
    f.grid.paste();
    EXPECT_EQ(f.grid.text(1, 1).toStdString(), "12.50");
    EXPECT_EQ(f.grid.text(1, 2).toStdString(), "9.25") << "the blanks around a pasted number go";
    EXPECT_EQ(f.grid.text(1, 3).toStdString(), "abc");
    EXPECT_EQ(f.grid.text(2, 1).toStdString(), "");
    EXPECT_EQ(f.grid.text(2, 2).toStdString(), "");
    EXPECT_EQ(f.grid.text(2, 3).toStdString(), "-");
    EXPECT_EQ(heard.size(), 1u);
    setRefusalListener({});
}

// What an input method commits into a selected cell that no editor holds, alone or after its
// composition, opens the editor holding the commit in place of the cell's text, as a typed key
// does; Return then keeps it under the number rule as typing would: the minus signs of another
// form and the full-width forms as their half-width ones, any other text refused whole with the
// sign, the cell keeping 3.000. A locked cell takes nothing; a text cell takes the commit as it is.
TEST(EditGrid, AnInputMethodsCommitIntoASelectedCellIsTakenAsTyping) {
    struct Case {
        const char* committed;
        const char* kept;  // nullptr: refused
    };
    const Case cases[] = {
        {"ー2.5", "-2.500"}, {"−2.5", "-2.500"},       {"－２．５", "-2.500"},
        {"１２．５", "12.500"}, {"１，５", nullptr}, {"2.5ー", nullptr},
    };
    for (const bool composed : {false, true})
        for (const Case& c : cases) {
            const std::string what = std::string(c.committed) + (composed ? " (composed first)" : "");
            Fixture f(3, 3);
            f.grid.setNumberColumn(1);
            f.grid.setNumberFormat(1, numberText);
            f.grid.setText(1, 1, "3.000");
            f.grid.show();
            f.grid.setCurrentIndex(f.grid.model()->index(1, 1));
            f.grid.setFocus();
            QApplication::processEvents();
            std::vector<QWidget*> heard;
            setRefusalListener([&heard](QWidget* w) { heard.push_back(w); });
            if (composed) {
                QInputMethodEvent compose(q(c.committed), {});
                QApplication::sendEvent(&f.grid, &compose);
            }
            QInputMethodEvent commit;
            commit.setCommitString(q(c.committed));
            QApplication::sendEvent(&f.grid, &commit);
            ASSERT_TRUE(f.grid.isEditing()) << what;
            auto* e = qobject_cast<QLineEdit*>(f.editor(1, 1));
            ASSERT_TRUE(e) << what;
            EXPECT_FALSE(e->text().contains("3.000")) << what << ": " << e->text().toStdString();
            press(e, Qt::Key_Return);
            setRefusalListener({});
            EXPECT_FALSE(f.grid.isEditing()) << what;
            EXPECT_EQ(f.grid.text(1, 1).toStdString(), c.kept ? c.kept : "3.000") << what;
            EXPECT_EQ(heard.size(), c.kept ? 0u : 1u) << what;
            EXPECT_EQ(f.edited.size(), c.kept ? 1u : 0u) << what;
        }
    Fixture f(3, 3);
    f.grid.setColumnLocked(1, true);
    f.grid.setText(1, 1, "1.0");
    f.grid.show();
    for (const int column : {1, 2}) {
        f.grid.setCurrentIndex(f.grid.model()->index(1, column));
        QInputMethodEvent commit;
        commit.setCommitString(q("潮位"));
        QApplication::sendEvent(&f.grid, &commit);
        if (f.grid.isEditing()) press(f.editor(1, column), Qt::Key_Return);
    }
    EXPECT_EQ(f.grid.text(1, 1).toStdString(), "1.0") << "a locked cell";
    EXPECT_EQ(f.grid.text(1, 2).toStdString(), "潮位") << "a text cell";
}

// A number cell emptied in a row that holds data shows the 0 that its row keeps, in its
// column's pattern or format ("0.00", "0.000"), whether emptied in its editor, by Delete or by a
// paste; a format that keeps the empty text keeps it so. A row emptied whole by Delete holds
// nothing afterwards, and a cell emptied in a row that holds nothing else stays empty.
TEST(EditGrid, AnEmptiedNumberCellShowsTheZeroItsRowKeeps) {
    Fixture f(4, 5);
    f.grid.setNumberPattern(1, "0.00");
    f.grid.setNumberColumn(2);
    f.grid.setNumberFormat(2, numberText);
    f.grid.setNumberColumn(3);
    f.grid.setNumberFormat(3, numberTextWhenNumber);
    for (int r = 1; r <= 2; ++r) f.grid.setRowText(r, "x	1.25	2.500	3.000	name");
    f.grid.setText(3, 1, "4.00");
    f.grid.show();
    const auto emptyInEditor = [&f](int r, int c) {
        f.editAt(r, c);
        auto* e = qobject_cast<QLineEdit*>(f.editor(r, c));
        ASSERT_TRUE(e);
        e->clear();
        press(e, Qt::Key_Return);
    };
    emptyInEditor(1, 1);
    EXPECT_EQ(f.grid.text(1, 1).toStdString(), "0.00");
    emptyInEditor(1, 2);
    EXPECT_EQ(f.grid.text(1, 2).toStdString(), "0.000");
    emptyInEditor(1, 3);
    EXPECT_EQ(f.grid.text(1, 3).toStdString(), "") << "a format that keeps the empty text";
    emptyInEditor(3, 1);
    EXPECT_EQ(f.grid.text(3, 1).toStdString(), "") << "nothing else in its row";
    f.grid.setCurrentIndex(f.grid.model()->index(2, 2));
    press(&f.grid, Qt::Key_Delete);
    EXPECT_EQ(f.grid.text(2, 2).toStdString(), "0.000");
    QApplication::clipboard()->setText(" ");
    f.grid.setCurrentIndex(f.grid.model()->index(2, 1));
    f.grid.paste();
    EXPECT_EQ(f.grid.text(2, 1).toStdString(), "0.00");
    // Row 2 selected whole from its first free cell to its last: Delete empties it.
    f.grid.selectionModel()->select(QItemSelection(f.grid.model()->index(2, 1), f.grid.model()->index(2, 4)),
                                    QItemSelectionModel::ClearAndSelect);
    press(&f.grid, Qt::Key_Delete);
    for (int c = 1; c < 5; ++c) EXPECT_EQ(f.grid.text(2, c).toStdString(), "") << c;
    EXPECT_EQ(f.grid.dataRowCount(), 1);
}

// A number column without a pattern shows a number left in a cell in its format, as the caller
// shows the column's numbers, so that the cell shows the number a store takes.
TEST(EditGrid, ANumberLeftInACellShowsInItsColumnsFormat) {
    Fixture f(3, 3);
    f.grid.setNumberColumn(1);
    f.grid.setNumberFormat(1, numberText);
    f.grid.setNumberColumn(2);
    for (const auto& [typed, shown] : {std::pair{"11.23456", "11.235"}, std::pair{"010", "10.000"},
                                       std::pair{"+.5", "0.500"}, std::pair{"-0", "0.000"},
                                       std::pair{"1.5e+3", "1500.000"}, std::pair{"1e-400", "0.000"}}) {
        f.grid.setCurrentIndex(f.grid.model()->index(1, 1));
        press(&f.grid, Qt::Key_F2);
        auto* e = qobject_cast<QLineEdit*>(f.editor(1, 1));
        ASSERT_TRUE(e);
        e->setText(QString::fromUtf8(typed));
        press(e, Qt::Key_Return);
        EXPECT_EQ(f.grid.text(1, 1).toStdString(), shown) << typed;
    }
    QApplication::clipboard()->setText("7.0");
    f.grid.setCurrentIndex(f.grid.model()->index(1, 1));
    f.grid.paste();
    EXPECT_EQ(f.grid.text(1, 1).toStdString(), "7.000");
    // Without a format a number shows as the data file keeps it.
    f.grid.setCurrentIndex(f.grid.model()->index(1, 2));
    f.grid.paste();
    EXPECT_EQ(f.grid.text(1, 2).toStdString(), "7");
    QApplication::clipboard()->setText("0000000001e-400");
    f.grid.paste();
    EXPECT_EQ(f.grid.text(1, 2).toStdString(), "0");
}

// Tab and Shift+Tab walk the editable cells row by row, over fixed, locked and hidden cells,
// keep an open edit, and past the last or before the first cell hand the focus on.
TEST(EditGrid, TabAndShiftTabWalkTheEditableCellsAndLeaveTheGridAtItsEnds) {
    test::ensureApplication();
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* grid = new EditGrid(&window);
    auto* after = new QLineEdit(&window);
    before->setGeometry(0, 0, 100, 20);
    grid->setGeometry(0, 30, 400, 150);
    after->setGeometry(0, 190, 100, 20);
    grid->setColumnCount(5);
    grid->setRowCount(4);
    grid->setFixedRows(1);
    grid->setFixedColumns(1);
    grid->setColumnShown(3, false);
    grid->addLockRule(2, 1, "x");
    grid->setText(2, 1, "x");
    window.show();
    QApplication::setActiveWindow(&window);
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentIndex(grid->model()->index(1, 1));
    ASSERT_TRUE(grid->hasFocus());
    auto focused = [] { return QApplication::focusWidget(); };
    const std::vector<Cell> walk = {{1, 2}, {1, 4}, {2, 1}, {2, 4}, {3, 1}, {3, 2}, {3, 4}};
    for (const Cell& at : walk) {
        press(focused(), Qt::Key_Tab);
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(at.first, at.second)) << at.first << "," << at.second;
    }
    press(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), after) << "past the last editable cell";
    grid->setFocus(Qt::TabFocusReason);
    for (auto it = walk.rbegin() + 1; it != walk.rend(); ++it) {
        press(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(it->first, it->second)) << it->first << "," << it->second;
    }
    press(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 1));
    press(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), before) << "before the first editable cell";

    // An edit open: Tab keeps it and moves on; Shift+Tab too, backwards.
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentIndex(grid->model()->index(2, 4));
    QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    QApplication::sendEvent(grid, &five);
    ASSERT_TRUE(grid->isEditing());
    press(focused(), Qt::Key_Tab);
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(grid->text(2, 4), "5");
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(3, 1));
    QKeyEvent six(QEvent::KeyPress, Qt::Key_6, Qt::NoModifier, "6");
    QApplication::sendEvent(grid, &six);
    press(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->text(3, 1), "6");
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(2, 4));
}

// A caller that places the current cell from cellEdited keeps it there after Enter.
TEST(EditGrid, EnterLeavesTheCurrentCellWhereTheCallerPlacedIt) {
    Fixture f(4, 3);
    f.grid.cellEdited = [&f](int r, int c) {
        if (c == 1) f.grid.setCurrentCell(r, c);
    };
    f.editAt(1, 1);
    qobject_cast<QLineEdit*>(f.editor(1, 1))->setText("1");
    press(f.editor(1, 1), Qt::Key_Return);
    EXPECT_EQ(f.grid.currentIndex(), f.grid.model()->index(1, 1));
    f.editAt(1, 2);
    qobject_cast<QLineEdit*>(f.editor(1, 2))->setText("2");
    press(f.editor(1, 2), Qt::Key_Return);
    EXPECT_EQ(f.grid.currentIndex(), f.grid.model()->index(2, 2)) << "a cell the caller leaves: one row down";
    // Placed outside an edit, the cell does not hold against a later Enter.
    f.grid.setCurrentCell(1, 2);
    f.editAt(1, 2);
    qobject_cast<QLineEdit*>(f.editor(1, 2))->setText("3");
    press(f.editor(1, 2), Qt::Key_Return);
    EXPECT_EQ(f.grid.currentIndex(), f.grid.model()->index(2, 2));
}

// A value wider than its cell is drawn cut with "…"; the cell keeps the whole value.
TEST(EditGrid, AValueWiderThanItsCellShowsAnEllipsisWhereItIsCut) {
    const QString value = "-1234.567";
    auto cellPicture = [](const QString& text, QString* kept = nullptr) {
        Fixture f(2, 2);
        f.grid.setColumnWidthTwips(1, 600);
        f.grid.setColumnAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
        f.grid.setText(1, 1, text);
        f.grid.show();
        QApplication::processEvents();
        if (kept) *kept = f.grid.text(1, 1);
        const QRect cell = f.grid.visualRect(f.grid.model()->index(1, 1));
        return f.grid.viewport()->grab(cell.adjusted(0, 0, -1, -1)).toImage();
    };
    Fixture probe(2, 2);
    const int margin = probe.grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &probe.grid) + 1;
    const QFontMetrics fm(probe.grid.font());
    ASSERT_GT(fm.horizontalAdvance(value), 40 - 2 * margin) << "wider than its cell";
    QString kept;
    const QImage shown = cellPicture(value, &kept);
    EXPECT_EQ(kept, value) << "the cell keeps its value";
    const QString cut = fm.elidedText(value, Qt::ElideRight, 40 - 1 - 2 * margin);
    ASSERT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
    EXPECT_EQ(shown, cellPicture(cut)) << "drawn as \"" << cut.toStdString() << "\"";
    EXPECT_NE(shown, cellPicture(value.left(cut.size() - 1))) << "not as a shorter value without a mark";
}

}  // namespace
}  // namespace design
