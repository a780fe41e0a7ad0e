// The editable grid of the design program's pages and dialogs: a table of text cells that
// the user edits in place and the caller fills and reads back by row and column.
//
// Cells hold text; rows and columns count from 0, fixed ones included. The first rows and
// columns may be fixed (at most 7 each): they are headings, never edited, and stay in view
// while the other cells scroll beneath them. Everything else is an ordinary cell, edited
// with a line edit or, in a choice column, with a list of its items.
//
// What a caller sets:
// - size and layout: rows, columns, fixed rows and columns, column widths and row heights
//   in twips, hidden columns, alignment per column and of the heading cells;
// - content: the text of a cell or of a whole row (fields joined by TAB), multi-line
//   headings (lines joined by CR LF), fore and back colour per cell;
// - input: number patterns ("0.00": an entry shows as its number in the pattern;
//   a switch column may round its whole numbers' halves to the even neighbour instead, and
//   takes only the whole numbers of 16 bits), choice columns (items joined by "|"), lock rules
//   ("the cell of column T cannot be edited while the cell of column C in the same row shows
//   the text X"; rules add up, any one locks, and they are re-checked while a choice is being
//   changed), rows begun with the first items of their choice columns, a lock per column, a
//   lock of the whole grid;
// - hints: one text per column, shown in a label or line edit of the caller's (a status-bar
//   panel, a text box) while that column is current;
// - row numbering: column 0 of the rows that hold data shows 1, 2, ... (a grid whose rows
//   vary in number).
//
// What a caller reads: the cell texts as shown, `dataRowCount` (the rows below the fixed
// rows up to the last one that holds a non-empty cell outside the fixed columns) and two
// events: `cellEdited` after the user changed a cell (typing, a choice, a paste, Delete;
// never for the caller's own setText), and `gridScrolled` after the cells scrolled, with the
// new top row and left column. `commitEdit` closes an editor that is open, keeping what was
// typed, so that the caller reads the new text.
//
// Keys as in a Qt table: F2, a double click or typing starts an edit (what an input method
// commits into a selected cell, with or without a composition before it, as typing does: the
// editor opens holding the commit in place of the cell's text); Enter keeps it and
// moves one row down, unless the caller's cellEdited placed the current cell itself
// (`setCurrentCell`); Esc drops it (a choice changed while its list was open goes back too).
// Tab and Shift+Tab, with or without an edit open (which they keep), move to the next and the
// previous editable cell, row by row, over fixed, locked and hidden cells; past the last or
// before the first editable cell they move the focus on to the next or previous control.
// Ctrl+C copies the selected cells as TAB-separated lines; Ctrl+V pastes such lines from the
// current cell on, skipping fixed and locked cells and, in a choice column, a text that is
// not one of its items (in a number column, a field that is no number, with one refusal
// sign for the paste); Delete empties the selected cells that may be edited.
#pragma once
#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <vector>

namespace design {

class EditGridModel;
class EditGridDelegate;

class EditGrid : public QTableView {
public:
    static constexpr int kMaxFixed = 7;

    explicit EditGrid(QWidget* parent = nullptr);
    ~EditGrid() override;

    // Redraw off while a grid is built, on again afterwards.
    void setRedraw(bool on);
    // An empty grid: no rows or columns, no fixed ones, and no widths, heights, alignments,
    // patterns, choices, lock rules, begun rows, hints, colours or row numbering. The hint target, the
    // hint switch and the whole-grid lock stay.
    void clear();

    void setRowCount(int rows);
    int rowCount() const;
    void setColumnCount(int columns);
    int columnCount() const;
    // Fixed rows and columns (0 to 7).
    void setFixedRows(int rows);
    int fixedRows() const;
    void setFixedColumns(int columns);
    int fixedColumns() const;

    void setColumnWidthTwips(int column, int twips);
    void setRowHeightTwips(int row, int twips);
    // Every row below the fixed rows.
    void setDataRowHeightTwips(int twips);
    // Every row below the fixed rows as tall as its text in `column` needs, wrapped at the
    // column's width (at least its own height; a hidden row stays hidden): a long text takes
    // more lines where the grid's arrangement leaves its column no wider.
    void fitRowHeightsToColumn(int column);
    void setColumnShown(int column, bool shown);
    bool isColumnShown(int column) const;
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // The cells of the fixed rows.
    void setHeadingAlignment(Qt::Alignment alignment);

    // Cells outside the grid read as the empty text; writing one does nothing.
    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    // Field k of the TAB-separated text lands in column k; the columns after the last field
    // keep their text.
    void setRowText(int row, const QString& fields);
    // An invalid colour leaves the default.
    void setCellColours(int row, int column, const QColor& fore, const QColor& back);

    // How an entry meets its column's number pattern: rounded as the program's fixed formats
    // round (an exact half away from zero), or, for switch columns of 16-bit whole numbers,
    // rounded to a whole number with an exact half to the even neighbour (0.5 -> 0, 1.5 -> 2)
    // and then shown in the pattern; an entry whose whole number lies outside -32768..32767 is
    // refused as a text that is no number is. Either way the cell holds what it shows, and
    // what it shows is what a store takes.
    enum class PatternTies { AwayFromZero, WholeToEven };
    void setNumberPattern(int column, const QString& pattern, PatternTies ties = PatternTies::AwayFromZero);
    // The items of a choice column, joined by "|" ("a|b").
    void setChoiceColumn(int column, const QString& items);
    QStringList choices(int column) const;
    // A column of numbers follows the number rule (number_boxes.h): its editor refuses no
    // keystroke and takes the full-width forms and minus signs of a number as half-width ones;
    // an edit or a paste that leaves a cell with anything but a whole number of ordinary size
    // or nothing (blanks around it aside) is refused whole with the refusal's sign at the cell,
    // and the cell keeps its text. A column with a number pattern is a column of numbers.
    void setNumberColumn(int column, bool numbers = true);
    bool isNumberColumn(int column) const;
    // How a number column without a pattern shows a number that the user left in a cell (as
    // the page shows the column's numbers); without one, as the data file keeps the number
    // (at most 15 significant digits, no trailing zeros: "010" as 10, "1e-400" as 0).
    void setNumberFormat(int column, std::function<QString(const QString&)> format);

    void addLockRule(int target, int controlling, const QString& text);
    // Rows that begin with their first items: when the user gives a text to a cell of a row
    // that holds nothing, each empty choice cell of the row takes its first item; until then
    // the lock rules read those empty cells as their first items, so that a cell the row will
    // lock once begun is locked already and takes no typing that would be lost.
    void setRowsBeginWithFirstItems(bool on);
    // The cells of a column below the fixed rows cannot be edited.
    void setColumnLocked(int column, bool locked);
    void setGridLocked(bool locked);
    bool gridLocked() const;
    bool isFixed(int row, int column) const;
    // Locked by a rule or by the whole-grid lock.
    bool isLocked(int row, int column) const;
    // Inside the grid, not fixed and not locked.
    bool isEditable(int row, int column) const;

    void setColumnHint(int column, const QString& hint);
    // A QLabel or QLineEdit that shows the current column's hint (null: none).
    void setHintTarget(QWidget* target);
    void setHintsShown(bool shown);

    void setRowNumbering(bool on);
    int dataRowCount() const;

    // The refusal's sign for `text` left in (or pasted into) the cell, which shows what it keeps
    // (a caller's own rule of a row refuses so too).
    void refuse(int row, int column, const QString& text);

    // Makes (row, column) the current cell. From cellEdited, the cell stays current also when
    // the edit was ended by Enter, which otherwise moves one row down.
    void setCurrentCell(int row, int column);

    // Closes an open editor, keeping what it holds.
    void commitEdit();
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    void copySelection() const;
    void paste();
    void clearSelectedCells();

    // The first row and column below and beside the fixed ones that the grid shows.
    int topRow() const;
    int leftColumn() const;
    void setTopRow(int row);
    void setLeftColumn(int column);

    // Raised after the user changed the text of a cell.
    std::function<void(int row, int column)> cellEdited;
    // Raised after the cells scrolled, with the new top row and left column.
    std::function<void(int topRow, int leftColumn)> gridScrolled;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void updateGeometries() override;

private:
    friend class EditGridModel;
    void userChanged(int row, int column);
    void renumberRows();
    void applyLayoutToViews();
    void placeFixedViews();
    void showHint();
    void emitScrolled();
    // The editable cell after (forward) or before `from` in row order; invalid when none.
    QModelIndex nextEditableCell(const QModelIndex& from, bool forward) const;
    // Tab or Shift+Tab: the next editable cell, or the focus on to the next control.
    void tabTo(const QModelIndex& from, bool forward);
    int fixedWidthPx() const;
    int fixedHeightPx() const;
    int scrollIndexOfColumn(int column) const;

    EditGridModel* model_;
    EditGridDelegate* delegate_;
    // The fixed cells: the corner, the fixed rows and the fixed columns.
    QTableView* corner_ = nullptr;
    QTableView* fixedRowsView_ = nullptr;
    QTableView* fixedColumnsView_ = nullptr;
    std::vector<int> columnWidths_;  // pixels; -1 the default
    std::vector<int> rowHeights_;    // pixels; -1 the default
    int dataRowHeight_ = -1;         // pixels of the rows below the fixed ones; -1 the default
    std::vector<bool> columnShown_;
    QPointer<QWidget> hintTarget_;
    bool hintsShown_ = false;
    bool rowNumbering_ = false;
    bool currentPlacedByCaller_ = false;  // setCurrentCell ran while an edit was being kept
};

}  // namespace design
