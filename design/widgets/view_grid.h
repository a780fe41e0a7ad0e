// The read-only grid of the design program's windows: a table of text cells that the window
// fills cell by cell, shown by a QTableView over a model of its own.
//
// - Shape: rows and columns; the first `fixedRows` rows and `fixedColumns` columns are fixed
//   cells (headings drawn in the button colour) that stay in view while the rest scrolls.
// - Sizes in twips, as every form of the program (15 twips a pixel): a column of width 0 and
//   a row of height 0 are not shown. Rows are 240 twips high and columns 960 twips wide until
//   set otherwise.
// - Per cell: text, bold, fore colour, background colour, a picture (drawn before the text)
//   and an alignment. A cell without an alignment of its own takes its column's: the fixed
//   alignment for fixed cells, the column alignment for the others. The default is the
//   general alignment: a text that is one number is right-aligned, any other text left;
//   every cell is centred vertically.
// - Merging: in a row marked with `setMergeRow` neighbouring cells of equal text join into
//   one cell (columns of width 0 between them are taken in); in a column marked with
//   `setMergeColumn` cells of equal text above each other join, unless a row merge holds
//   them already. A merged cell shows its first cell's text and format. Merging does not cross
//   the edge between fixed and scrolling rows or columns, which scroll differently, except in
//   a fixed row marked with `setMergeAcrossFixedColumns`: there a run of equal texts may go on
//   from the fixed columns into the scrolling ones, and is drawn as one cell over both (its
//   scrolling part scrolls away under the fixed one).
// - Redraw: with `setRedraw(false)` the grid stops repainting and merging until
//   `setRedraw(true)`, so that a window fills many cells with one repaint.
// - Scrolling: `topRow` is the first scrolling row shown under the fixed rows and
//   `leftColumn` the first scrolling column shown beside the fixed columns; both can be set.
//   `scrolled` is called whenever either changes, by the user or by code, so that a second
//   grid can be kept at the same place:
//       a.scrolled = [&] { b.setTopRow(a.topRow()); };
//
// The grid is a QTableView that shows the scrolling cells; three more views of the same
// model, without scroll bars, show the fixed rows, the fixed columns and their corner in the
// margins of its viewport. Use the grid's own operations, not those of QTableView, to shape
// and fill it.
#pragma once
#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QTableView>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace design {

class ViewGridModel;

class ViewGrid : public QTableView {
public:
    explicit ViewGrid(QWidget* parent = nullptr);
    ~ViewGrid() override;

    // Shape. Cells that stay within the new shape keep their contents; counts below zero
    // count as 0, and the fixed counts never exceed the rows or columns.
    void setRows(int rows);
    void setColumns(int columns);
    void setFixedRows(int rows);
    void setFixedColumns(int columns);
    int rows() const;
    int columns() const;
    int fixedRows() const { return fixedRows_; }
    int fixedColumns() const { return fixedColumns_; }

    // Sizes in twips; 0 hides the column or row.
    void setColumnWidth(int column, int twips);
    int columnWidth(int column) const;
    void setRowHeight(int row, int twips);
    int rowHeight(int row) const;

    // Cells. A cell outside the grid is ignored when set and reads as empty.
    void setText(int row, int column, const QString& text);
    QString text(int row, int column) const;
    void setBold(int row, int column, bool bold);
    bool bold(int row, int column) const;
    // An invalid colour stands for the grid's own (the palette's text or base colour).
    void setForeColor(int row, int column, const QColor& color);
    QColor foreColor(int row, int column) const;
    void setBackColor(int row, int column, const QColor& color);
    QColor backColor(int row, int column) const;
    void setPicture(int row, int column, const QPixmap& picture);
    QPixmap picture(int row, int column) const;
    void setCellAlignment(int row, int column, Qt::Alignment alignment);
    // The alignment the cell is drawn with (its own, its column's or the general one).
    Qt::Alignment alignment(int row, int column) const;
    // Alignments of a column's scrolling cells and of its fixed cells; nullopt: general.
    void setColumnAlignment(int column, std::optional<Qt::Alignment> alignment);
    void setFixedAlignment(int column, std::optional<Qt::Alignment> alignment);
    // Empties every cell: texts, formats and pictures. Shape, sizes, column alignments and
    // merge marks stay.
    void clearCells();

    // Merging of equal neighbours.
    void setMergeRow(int row, bool merge);
    void setMergeColumn(int column, bool merge);
    // A merged fixed row whose runs may cross from the fixed columns into the scrolling ones.
    void setMergeAcrossFixedColumns(int row, bool across);
    // The cells that form the (merged) cell of (row, column): row, column, row count and
    // column count as a QRect (x = column, y = row); a cell not merged is 1 x 1.
    QRect mergedArea(int row, int column) const;

    // Suspends (false) and resumes (true) repainting and merging.
    void setRedraw(bool on);
    bool redraw() const { return redraw_; }

    // Scrolling.
    int topRow() const;
    void setTopRow(int row);
    int leftColumn() const;
    void setLeftColumn(int column);
    std::function<void()> scrolled;

    // Where a cell is drawn, in the grid's own coordinates, cut to the part that is in view;
    // empty when the cell is hidden or scrolled out of view. A merged cell gives the whole
    // merged area.
    QRect cellRect(int row, int column) const;

protected:
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum Region { kScrolling, kTop, kLeft, kCorner };
    QTableView* viewOf(Region region) const;
    Region regionOf(int row, int column) const;
    void reshape();
    void applySizes();
    void merge();
    void mergeIfDrawing();
    void placeFixedViews();
    void placeBridgeCells();
    // Where a view draws a cell, in the grid's coordinates, cut to the view's viewport.
    QRect viewCellRect(const QTableView* v, int row, int column) const;
    void notifyScrolled();

    std::unique_ptr<ViewGridModel> model_;
    std::array<QTableView*, 4> views_{};  // by Region; views_[kScrolling] is this grid
    int fixedRows_ = 0, fixedColumns_ = 0;
    std::vector<int> widths_, heights_;  // twips
    std::vector<bool> mergeRows_, mergeColumns_, mergeAcross_;
    std::vector<QRect> merged_;  // the merged areas of more than one cell
    // The merged areas that cross from the fixed columns into the scrolling ones, each with
    // the widget that draws it whole over the two views.
    std::vector<std::pair<QRect, QWidget*>> bridges_;
    bool redraw_ = true;
    int lastTop_ = -1, lastLeft_ = -1;
};

}  // namespace design
