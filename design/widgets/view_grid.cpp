/*
 * Shows one table of cells through four table views that share a single model: the grid itself for
 * the scrolling cells, and child views for the fixed rows, the fixed columns and their corner.
 * Each view hides the rows and columns that belong to another, and the child views lie in the
 * grid's viewport margins, tied to its scroll bars. Sizes are kept in twips and turned into pixels
 * when applied. Changes of shape, size or text lead to a fresh merging of equal neighbouring
 * texts, then to placing the views. With redraw off the model stays silent and merging waits until
 * it is on again.
 */
#include "design/widgets/view_grid.h"

#include "design/widgets/twips.h"
#include "platform/numtext.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace design {

// One cell of a read-only grid: what it shows and how. (Outside the anonymous namespace:
// the grid's model, which the header names, holds the cells.)
struct ViewGridCell {
    QString text;
    bool bold = false;
    // An invalid colour means none was set: the cell then takes the view's text colour, and the
    // background data() picks for its place.
    QColor fore, back;
    QPixmap picture;
    // Empty until a cell gets an alignment of its own; alignment() then falls back on its column's
    // and last on the text.
    std::optional<Qt::Alignment> alignment;
};

namespace {

// 240 / 15 gives rows of 16 pixels.
constexpr int kDefaultRowHeight = 240;    // twips
// 960 / 15 gives columns of 64 pixels.
constexpr int kDefaultColumnWidth = 960;  // twips

// The general alignment: a text that is one number to the right, any other to the left.
Qt::Alignment generalAlignment(const QString& text) {
    const bool number = platform::parseReal(text.toStdString()).has_value();
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

// The cells of a grid; the grid's views show them.
class ViewGridModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columns_; }
    // Enabled alone: a cell can be neither selected nor edited.
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }

    QVariant data(const QModelIndex& index, int role) const override {
        const ViewGridCell* c = cell(index.row(), index.column());
        if (!c) return {};
        switch (role) {
        // A cell with a picture shows the picture in place of its text (the text stays its
        // value: the marks of a folding list keep "+" and "-").
        case Qt::DisplayRole: return c->picture.isNull() ? QVariant(c->text) : QVariant();
        case Qt::FontRole:
            if (c->bold) {
                // Only the weight is set on this font, so the delegate fills in family and size
                // from the view's font.
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::ForegroundRole: return c->fore.isValid() ? QVariant(c->fore) : QVariant();
        case Qt::BackgroundRole:
            // A colour of the cell's own wins, then the button colour for fixed cells; with
            // neither, the view's base colour shows through.
            if (c->back.isValid()) return c->back;
            if (fixed(index.row(), index.column())) return QApplication::palette().color(QPalette::Button);
            return {};
        case Qt::DecorationRole: return c->picture.isNull() ? QVariant() : QVariant(c->picture);
        case Qt::TextAlignmentRole: return static_cast<int>(alignment(index.row(), index.column()));
        default: return {};
        }
    }

    // Keeps the cells that lie in both the old and the new shape and drops the rest. Both counts
    // must be zero or more, which setRows() and setColumns() see to. The reset also invalidates
    // persistent indexes and calls for new merging, which ViewGrid::reshape() does afterwards.
    void reshape(int rows, int columns) {
        beginResetModel();
        std::vector<ViewGridCell> cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
        // cell() still reads by the old column count while at() writes by the new one, so rows_
        // and columns_ may change only after this loop. Going from 2 to 3 columns, cell (1, 0)
        // moves from place 2 to place 3.
        for (int r = 0; r < std::min(rows, rows_); ++r)
            for (int c = 0; c < std::min(columns, columns_); ++c) cells[at(r, c, columns)] = *cell(r, c);
        cells_ = std::move(cells);
        rows_ = rows;
        columns_ = columns;
        // Columns added get no alignment, and those dropped lose theirs; alignment() relies on one
        // entry a column.
        columnAlignment_.resize(static_cast<std::size_t>(columns));
        fixedAlignment_.resize(static_cast<std::size_t>(columns));
        endResetModel();
    }

    // Null outside the grid, which lets the setters and getters of ViewGrid take any row and
    // column. The pointer holds only until the next reshape().
    ViewGridCell* cell(int r, int c) { return inside(r, c) ? &cells_[at(r, c, columns_)] : nullptr; }
    const ViewGridCell* cell(int r, int c) const { return inside(r, c) ? &cells_[at(r, c, columns_)] : nullptr; }

    // The cell's own alignment comes first, then its column's, then the general one by its text. A
    // cell in a fixed row or a fixed column looks in the fixed list, so a header can be centred
    // over a column set to the right.
    Qt::Alignment alignment(int r, int c) const {
        const ViewGridCell* g = cell(r, c);
        if (!g) return Qt::AlignLeft | Qt::AlignVCenter;
        if (g->alignment) return *g->alignment;
        const auto& column = fixed(r, c) ? fixedAlignment_ : columnAlignment_;
        const auto& a = column[static_cast<std::size_t>(c)];
        return a ? *a : generalAlignment(g->text);
    }

    // Says nothing while live_ is off; setLive(true) makes up for it with one signal for the whole
    // grid.
    void changed(int r, int c) {
        if (live_ && inside(r, c)) Q_EMIT dataChanged(index(r, c), index(r, c));
    }
    // Turning live on announces every cell, even if it was on already; callers use this to refresh
    // the views after a change that touches many cells.
    void setLive(bool live) {
        live_ = live;
        if (live && rows_ > 0 && columns_ > 0) Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
    }
    // Texts, colours, pictures and the cells' own alignments go; the shape, the columns'
    // alignments and the fixed counts stay. Passing live_ back unchanged only announces the
    // change, if announcing is on.
    void clearCells() {
        for (ViewGridCell& g : cells_) g = ViewGridCell{};
        setLive(live_);
    }

    // Copies of ViewGrid's counts, set by its reshape(); they decide the button background and
    // which list of alignments counts.
    int fixedRows = 0, fixedColumns = 0;
    std::vector<std::optional<Qt::Alignment>> columnAlignment_, fixedAlignment_;

private:
    bool inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < columns_; }
    bool fixed(int r, int c) const { return r < fixedRows || c < fixedColumns; }
    // Row by row; the column count is a parameter because reshape() needs places in the new shape
    // while the old one still holds.
    static std::size_t at(int r, int c, int columns) {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c);
    }
    int rows_ = 0, columns_ = 0;
    std::vector<ViewGridCell> cells_;
    bool live_ = true;
};

namespace {

// Draws a cell as the grid's cells are: no mark of the current cell, which a read-only grid
// does not have.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The style would otherwise draw a focus mark on the view's current cell.
        option->state &= ~QStyle::State_HasFocus;
        // A text wider than its cell shows from its first character (a sign is never hidden),
        // whatever the cell's alignment, and ends in "…" where it is cut.
        if (option->rect.width() <= 0 || !option->features.testFlag(QStyleOptionViewItem::HasDisplay)) return;
        const QStyle* style = option->widget ? option->widget->style() : QApplication::style();
        // The style's text margin on each side, which is taken off the cell's width below.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
        int widest = 0;
        for (const QString& line : option->text.split(QChar('\n')))
            widest = std::max(widest, option->fontMetrics.horizontalAdvance(line));
        // With a margin of 3, a cell 64 pixels wide has room for 58: a right-aligned line of 60 is
        // moved to the left, one of 58 stays where it is. The vertical alignment is kept in both
        // cases.
        if (widest > option->rect.width() - 2 * margin)
            option->displayAlignment = Qt::AlignLeft | (option->displayAlignment & Qt::AlignVertical_Mask);
    }
};

// A merged cell of a fixed row that runs from the fixed columns into the scrolling ones,
// drawn whole over the two views (whose own cells beneath hold its two parts), as the views
// draw their cells; the grid lines at its right and bottom stay those of the views.
class ViewGridBridgeCell : public QWidget {
public:
    ViewGridBridgeCell(QWidget* parent, QTableView* view, const QModelIndex& first)
        : QWidget(parent), view_(view), first_(first) {
        // The mouse reaches the views beneath as if this cell were not there.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The delegate paints a background only where the model gives one, and the views' own two
        // halves must not show through.
        painter.fillRect(rect(), view_->palette().color(QPalette::Base));
        QStyleOptionViewItem option;
        // State and palette come from the viewport; the rectangle is then replaced by this
        // widget's own, and the font by the view's, so the text looks like its neighbours'.
        option.initFrom(view_->viewport());
        option.rect = rect();
        option.font = view_->font();
        option.fontMetrics = QFontMetrics(option.font);
        option.widget = view_;
        option.textElideMode = view_->textElideMode();
        view_->itemDelegate()->paint(&painter, option, first_);
    }

private:
    QTableView* view_;
    // Persistent, yet a model reset makes it invalid; merge() therefore makes new bridge cells
    // rather than keeping the old ones.
    QPersistentModelIndex first_;
};

// Gives all four views the same set-up, so that a cell looks alike in whichever view it falls. The
// view owns the delegate as its parent, but not the model.
void configureView(QTableView* v, QAbstractItemModel* model) {
    v->setModel(model);
    v->setItemDelegate(new CellDelegate(v));
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    // Without a minimum of 0 the header would widen narrow columns, and the views would no longer
    // agree with the sums in placeFixedViews().
    v->horizontalHeader()->setMinimumSectionSize(0);
    v->verticalHeader()->setMinimumSectionSize(0);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    // Scrolling by item makes a scroll bar's value a count of rows or columns, which setTopRow()
    // and setLeftColumn() depend on.
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // A text wider than its cell ends in "…" where it is cut.
    v->setTextElideMode(Qt::ElideRight);
    v->setWordWrap(false);
}

}  // namespace

ViewGrid::ViewGrid(QWidget* parent) : QTableView(parent), model_(std::make_unique<ViewGridModel>()) {
    // The grid is its own scrolling view, so loops over views_ reach it too.
    views_[kScrolling] = this;
    configureView(this, model_.get());
    // The corner comes last: placeFixedViews() and placeBridgeCells(), which Qt can bring about
    // during set-up, take a null corner as the sign that the views are not all there.
    for (Region r : {kTop, kLeft, kCorner}) {
        auto* v = new QTableView(this);
        configureView(v, model_.get());
        v->setFrameShape(QFrame::NoFrame);
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setFocusPolicy(Qt::NoFocus);
        v->hide();
        views_[r] = v;
    }
    // The fixed rows follow the scrolling cells sideways, the fixed columns up and down; a
    // wheel turned over a fixed view scrolls the whole grid.
    QTableView* top = views_[kTop];
    QTableView* left = views_[kLeft];
    // Merged cells over both views change width as the top view moves sideways, so they are placed
    // again here. Scrolling up and down needs no such step, as they lie in fixed rows only.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this, top](int v) {
        top->horizontalScrollBar()->setValue(v);
        placeBridgeCells();
        notifyScrolled();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this, left](int v) {
        left->verticalScrollBar()->setValue(v);
        notifyScrolled();
    });
    // The way back, from a fixed view to the grid. The two connections do not run in circles,
    // because a scroll bar signals only when its value really changes.
    connect(top->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { horizontalScrollBar()->setValue(v); });
    connect(left->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { verticalScrollBar()->setValue(v); });
}

ViewGrid::~ViewGrid() {
    // The views go before the model they show, and nothing follows the scroll bars then.
    horizontalScrollBar()->disconnect(this);
    verticalScrollBar()->disconnect(this);
    for (auto& bridge : bridges_) delete bridge.second;
    bridges_.clear();
    std::array<QTableView*, 3> fixedViews = {views_[kTop], views_[kLeft], views_[kCorner]};
    // Emptied before the deletes, so that a late call to placeFixedViews() or placeBridgeCells()
    // stops at the null corner instead of using a deleted view.
    views_ = {this, nullptr, nullptr, nullptr};
    for (QTableView* v : fixedViews) delete v;
    // model_ is a member and is destroyed before the QTableView base, which must not be left
    // pointing at it.
    setModel(nullptr);
}

int ViewGrid::rows() const { return model_->rowCount({}); }
int ViewGrid::columns() const { return model_->columnCount({}); }

// A negative count is taken as 0. The model goes first, since rows() reads its count; the lists by
// row must then reach the same length before reshape() walks them. Rows kept hold their heights
// and marks, new ones get the default height and no merging.
void ViewGrid::setRows(int rows) {
    rows = std::max(rows, 0);
    model_->reshape(rows, columns());
    heights_.resize(static_cast<std::size_t>(rows), kDefaultRowHeight);
    mergeRows_.resize(static_cast<std::size_t>(rows), false);
    mergeAcross_.resize(static_cast<std::size_t>(rows), false);
    reshape();
}

void ViewGrid::setColumns(int columns) {
    columns = std::max(columns, 0);
    model_->reshape(rows(), columns);
    widths_.resize(static_cast<std::size_t>(columns), kDefaultColumnWidth);
    mergeColumns_.resize(static_cast<std::size_t>(columns), false);
    reshape();
}

// The count is cut to the rows there are now and does not grow back later: asking for 2 on an
// empty grid leaves 0. Set the number of rows first.
void ViewGrid::setFixedRows(int rows) {
    fixedRows_ = std::max(rows, 0);
    reshape();
}

void ViewGrid::setFixedColumns(int columns) {
    fixedColumns_ = std::max(columns, 0);
    reshape();
}

// Brings everything into line after a change of counts. The fixed counts are clamped first because
// all later steps index by them; merging needs the sizes, since hidden rows and columns count
// differently, and placing comes last.
void ViewGrid::reshape() {
    fixedRows_ = std::min(fixedRows_, rows());
    fixedColumns_ = std::min(fixedColumns_, columns());
    model_->fixedRows = fixedRows_;
    model_->fixedColumns = fixedColumns_;
    model_->setLive(redraw_);
    applySizes();
    mergeIfDrawing();
    placeFixedViews();
}

// Shows each row and column only in the views of its region, so a cell with a size above 0 appears
// in just one view. Sizes of 0 hide the row or column everywhere.
void ViewGrid::applySizes() {
    for (Region region : {kScrolling, kTop, kLeft, kCorner}) {
        QTableView* v = views_[region];
        const bool fixedRowView = region == kTop || region == kCorner;
        const bool fixedColumnView = region == kLeft || region == kCorner;
        for (int r = 0; r < rows(); ++r) {
            const int h = heights_[static_cast<std::size_t>(r)];
            const bool shown = (r < fixedRows_) == fixedRowView && h > 0;
            v->setRowHidden(r, !shown);
            // QTableView's own setter, which takes pixels; ViewGrid's method of the same name
            // takes twips.
            if (shown) v->QTableView::setRowHeight(r, px(h));
        }
        for (int c = 0; c < columns(); ++c) {
            const int w = widths_[static_cast<std::size_t>(c)];
            const bool shown = (c < fixedColumns_) == fixedColumnView && w > 0;
            v->setColumnHidden(c, !shown);
            if (shown) v->QTableView::setColumnWidth(c, px(w));
        }
    }
}

// The width is kept in twips, so columnWidth() gives back what was set: 100 twips are drawn as 6
// pixels but still read as 100. A width of 0 or less hides the column, which can join or part
// merged runs, hence the new merging.
void ViewGrid::setColumnWidth(int column, int twips) {
    if (column < 0 || column >= columns()) return;
    widths_[static_cast<std::size_t>(column)] = std::max(twips, 0);
    applySizes();
    mergeIfDrawing();
    placeFixedViews();
}

int ViewGrid::columnWidth(int column) const {
    return column >= 0 && column < columns() ? widths_[static_cast<std::size_t>(column)] : 0;
}

void ViewGrid::setRowHeight(int row, int twips) {
    if (row < 0 || row >= rows()) return;
    heights_[static_cast<std::size_t>(row)] = std::max(twips, 0);
    applySizes();
    mergeIfDrawing();
    placeFixedViews();
}

int ViewGrid::rowHeight(int row) const {
    return row >= 0 && row < rows() ? heights_[static_cast<std::size_t>(row)] : 0;
}

// Positions outside the grid and unchanged texts cost nothing. Merging goes over the whole grid,
// so it is done only if the cell's row or column is marked for it.
void ViewGrid::setText(int row, int column, const QString& text) {
    ViewGridCell* c = model_->cell(row, column);
    if (!c || c->text == text) return;
    c->text = text;
    model_->changed(row, column);
    if (mergeRows_[static_cast<std::size_t>(row)] || mergeColumns_[static_cast<std::size_t>(column)]) mergeIfDrawing();
}

QString ViewGrid::text(int row, int column) const {
    const ViewGridCell* c = model_->cell(row, column);
    return c ? c->text : QString();
}

void ViewGrid::setBold(int row, int column, bool bold) {
    if (ViewGridCell* c = model_->cell(row, column)) {
        c->bold = bold;
        model_->changed(row, column);
    }
}

bool ViewGrid::bold(int row, int column) const {
    const ViewGridCell* c = model_->cell(row, column);
    return c && c->bold;
}

void ViewGrid::setForeColor(int row, int column, const QColor& color) {
    if (ViewGridCell* c = model_->cell(row, column)) {
        c->fore = color;
        model_->changed(row, column);
    }
}

QColor ViewGrid::foreColor(int row, int column) const {
    const ViewGridCell* c = model_->cell(row, column);
    return c ? c->fore : QColor();
}

void ViewGrid::setBackColor(int row, int column, const QColor& color) {
    if (ViewGridCell* c = model_->cell(row, column)) {
        c->back = color;
        model_->changed(row, column);
    }
}

QColor ViewGrid::backColor(int row, int column) const {
    const ViewGridCell* c = model_->cell(row, column);
    return c ? c->back : QColor();
}

void ViewGrid::setPicture(int row, int column, const QPixmap& picture) {
    if (ViewGridCell* c = model_->cell(row, column)) {
        c->picture = picture;
        model_->changed(row, column);
    }
}

QPixmap ViewGrid::picture(int row, int column) const {
    const ViewGridCell* c = model_->cell(row, column);
    return c ? c->picture : QPixmap();
}

// Overrides the column's alignment for this cell until clearCells() drops it.
void ViewGrid::setCellAlignment(int row, int column, Qt::Alignment alignment) {
    if (ViewGridCell* c = model_->cell(row, column)) {
        c->alignment = alignment;
        model_->changed(row, column);
    }
}

Qt::Alignment ViewGrid::alignment(int row, int column) const { return model_->alignment(row, column); }

// An empty value puts the column back on the general alignment. Cells in the fixed rows or columns
// do not follow this one but setFixedAlignment().
void ViewGrid::setColumnAlignment(int column, std::optional<Qt::Alignment> alignment) {
    if (column < 0 || column >= columns()) return;
    model_->columnAlignment_[static_cast<std::size_t>(column)] = alignment;
    model_->setLive(redraw_);
}

void ViewGrid::setFixedAlignment(int column, std::optional<Qt::Alignment> alignment) {
    if (column < 0 || column >= columns()) return;
    model_->fixedAlignment_[static_cast<std::size_t>(column)] = alignment;
    model_->setLive(redraw_);
}

void ViewGrid::clearCells() {
    model_->clearCells();
    mergeIfDrawing();
}

void ViewGrid::setMergeRow(int row, bool merge) {
    if (row < 0 || row >= rows()) return;
    mergeRows_[static_cast<std::size_t>(row)] = merge;
    mergeIfDrawing();
}

void ViewGrid::setMergeAcrossFixedColumns(int row, bool across) {
    if (row < 0 || row >= rows()) return;
    mergeAcross_[static_cast<std::size_t>(row)] = across;
    mergeIfDrawing();
}

void ViewGrid::setMergeColumn(int column, bool merge) {
    if (column < 0 || column >= columns()) return;
    mergeColumns_[static_cast<std::size_t>(column)] = merge;
    mergeIfDrawing();
}

// The area is counted in cells, with x the column and y the row. Areas never overlap, so the first
// hit is the only one; a cell that is not merged is its own area of 1 by 1.
QRect ViewGrid::mergedArea(int row, int column) const {
    for (const QRect& m : merged_)
        if (m.contains(column, row)) return m;
    return QRect(column, row, 1, 1);
}

// While off, the model announces nothing and merging is put off, though sizes are still applied.
// On turning on, the cells are announced and merged before painting is allowed, so no state in
// between is seen.
void ViewGrid::setRedraw(bool on) {
    if (on == redraw_) return;
    redraw_ = on;
    model_->setLive(on);
    if (on) merge();
    setUpdatesEnabled(on);
}

void ViewGrid::mergeIfDrawing() {
    if (redraw_) merge();
}

// Works out all merged areas afresh from the texts: rows first, then columns from the cells the
// rows left over, and last the spans in the views and the bridge cells.
void ViewGrid::merge() {
    for (QTableView* v : views_) v->clearSpans();
    merged_.clear();
    const int nr = rows(), nc = columns();
    // One mark a cell, set once it belongs to an area. It holds char because heldAt() returns a
    // reference to the element, which a vector of bool cannot give as a plain bool&.
    std::vector<char> held(static_cast<std::size_t>(nr) * static_cast<std::size_t>(nc), 0);
    auto heldAt = [&](int r, int c) -> char& {
        return held[static_cast<std::size_t>(r) * static_cast<std::size_t>(nc) + static_cast<std::size_t>(c)];
    };
    auto shownColumn = [&](int c) { return widths_[static_cast<std::size_t>(c)] > 0; };
    auto shownRow = [&](int r) { return heights_[static_cast<std::size_t>(r)] > 0; };
    // A run of equal texts from a shown cell to the last shown cell of the same text; the
    // hidden cells between them are taken in. `next` steps along the run, `shown` tells
    // whether a position is in view; returns the last position of the run.
    auto runEnd = [](int from, int end, auto shown, auto same) {
        // For the texts A, B (hidden), A, C from position 0: 1 is skipped, 2 matches, 3 ends the
        // run, and the result is 2. Hidden cells after the last match are left out.
        int last = from;
        for (int k = from + 1; k < end; ++k) {
            if (!shown(k)) continue;
            if (!same(k)) break;
            last = k;
        }
        return last;
    };
    // Part 0 runs from edge 0 to edge 1, the fixed part, and part 1 from edge 1 to edge 2, so a
    // run stops at the border between the views.
    const int rowEdges[3] = {0, fixedRows_, nr};
    const int columnEdges[3] = {0, fixedColumns_, nc};
    std::vector<QRect> bridges;
    for (int r = 0; r < nr; ++r) {
        if (!mergeRows_[static_cast<std::size_t>(r)] || !shownRow(r)) continue;
        // A fixed row marked so merges its columns as one part.
        const bool across = r < fixedRows_ && mergeAcross_[static_cast<std::size_t>(r)];
        for (int part = 0; part < (across ? 1 : 2); ++part) {
            const int end = across ? nc : columnEdges[part + 1];
            for (int c = columnEdges[part]; c < end;) {
                if (!shownColumn(c)) {
                    ++c;
                    continue;
                }
                // Empty texts count as equal too, so neighbouring empty cells in a marked row
                // merge.
                const QString t = text(r, c);
                const int last = runEnd(c, end, shownColumn, [&](int k) { return text(r, k) == t; });
                if (last > c) {
                    merged_.push_back(QRect(c, r, last - c + 1, 1));
                    // Possible only for a row merged across: the run starts in the corner view and
                    // ends in the top view, and no single view can hold its span.
                    if (c < fixedColumns_ && last >= fixedColumns_) bridges.push_back(merged_.back());
                    for (int k = c; k <= last; ++k) heldAt(r, k) = 1;
                }
                c = last + 1;
            }
        }
    }
    // Cells taken by a row's run are skipped and also end a column's run, as overlapping spans
    // must not reach a view.
    for (int c = 0; c < nc; ++c) {
        if (!mergeColumns_[static_cast<std::size_t>(c)] || !shownColumn(c)) continue;
        for (int part = 0; part < 2; ++part) {
            const int end = rowEdges[part + 1];
            for (int r = rowEdges[part]; r < end;) {
                if (!shownRow(r) || heldAt(r, c)) {
                    ++r;
                    continue;
                }
                const QString t = text(r, c);
                const int last = runEnd(r, end, shownRow, [&](int k) { return !heldAt(k, c) && text(k, c) == t; });
                if (last > r) {
                    merged_.push_back(QRect(c, r, 1, last - r + 1));
                    for (int k = r; k <= last; ++k) heldAt(k, c) = 1;
                }
                r = last + 1;
            }
        }
    }
    for (const QRect& m : merged_) {
        const bool bridge = std::find(bridges.begin(), bridges.end(), m) != bridges.end();
        if (!bridge) {
            // Both ends of such an area lie in one region, so the view of its first cell holds it
            // whole.
            viewOf(regionOf(m.y(), m.x()))->setSpan(m.y(), m.x(), m.height(), m.width());
            continue;
        }
        // Its fixed part in the corner, its scrolling part in the top view.
        const int fixedPart = fixedColumns_ - m.x(), scrollingPart = m.width() - fixedPart;
        // With 2 fixed columns and an area over columns 1 to 4, the fixed part is 1 column, which
        // needs no span, and the scrolling part is 3, spanned from column 2.
        if (fixedPart > 1) views_[kCorner]->setSpan(m.y(), m.x(), 1, fixedPart);
        if (scrollingPart > 1) views_[kTop]->setSpan(m.y(), fixedColumns_, 1, scrollingPart);
    }
    // The old bridge cells go even if their areas are the same, since their indexes may have been
    // lost in a model reset.
    for (auto& bridge : bridges_) delete bridge.second;
    bridges_.clear();
    for (const QRect& m : bridges)
        bridges_.emplace_back(m, new ViewGridBridgeCell(this, views_[kCorner], model_->index(m.y(), m.x())));
    placeBridgeCells();
}

void ViewGrid::placeBridgeCells() {
    if (!views_[kCorner]) return;  // while the views are being made or taken down
    for (auto& [area, cell] : bridges_) {
        const QRect fixedPart = viewCellRect(views_[kCorner], area.y(), area.x());
        const QRect scrollingPart = viewCellRect(views_[kTop], area.y(), fixedColumns_);
        // Once the scrolling part is out of view, the fixed part alone is covered.
        const QRect whole = scrollingPart.isEmpty() ? fixedPart : fixedPart.united(scrollingPart);
        cell->setGeometry(whole);
        cell->setVisible(!whole.isEmpty());
        cell->raise();
    }
}

// The part of a cell that can be seen in a view, in the grid's own coordinates; empty if it is
// scrolled away or its fixed view is hidden.
QRect ViewGrid::viewCellRect(const QTableView* v, int row, int column) const {
    // The grid itself is exempt, so its cells can be measured before it is shown.
    if (v != this && v->isHidden()) return {};
    const QRect r = v->visualRect(model_->index(row, column)).intersected(v->viewport()->rect());
    if (r.isEmpty()) return {};
    return r.translated(v->viewport()->mapTo(this, QPoint(0, 0)));
}

ViewGrid::Region ViewGrid::regionOf(int row, int column) const {
    const bool fixedRow = row < fixedRows_, fixedColumn = column < fixedColumns_;
    if (fixedRow) return fixedColumn ? kCorner : kTop;
    return fixedColumn ? kLeft : kScrolling;
}

QTableView* ViewGrid::viewOf(Region region) const { return views_[region]; }

// QTableView sets the viewport margins by its headers, which are hidden here, so the room for the
// fixed views has to be made again after it.
void ViewGrid::updateGeometries() {
    QTableView::updateGeometries();
    placeFixedViews();
}

void ViewGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeFixedViews();
}

void ViewGrid::placeFixedViews() {
    if (!views_[kCorner]) return;  // while the views are being made
    int w = 0, h = 0;
    // Each size is turned into pixels before adding, as applySizes() does: two columns of 100
    // twips take 6 + 6 = 12 pixels, while px(200) would give 13 and leave a gap.
    for (int c = 0; c < fixedColumns_; ++c) w += px(widths_[static_cast<std::size_t>(c)]);
    for (int r = 0; r < fixedRows_; ++r) h += px(heights_[static_cast<std::size_t>(r)]);
    // Setting margins lays the grid out again and leads back here; the comparison ends that round.
    if (viewportMargins() != QMargins(w, h, 0, 0)) setViewportMargins(w, h, 0, 0);
    const QRect vp = viewport()->geometry();
    views_[kTop]->setGeometry(vp.x(), vp.y() - h, vp.width(), h);
    views_[kLeft]->setGeometry(vp.x() - w, vp.y(), w, vp.height());
    views_[kCorner]->setGeometry(vp.x() - w, vp.y() - h, w, h);
    views_[kTop]->setVisible(h > 0);
    views_[kLeft]->setVisible(w > 0);
    views_[kCorner]->setVisible(w > 0 && h > 0);
    // Only after the new geometry, because a scroll bar's range depends on the size of its view.
    views_[kTop]->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    views_[kLeft]->verticalScrollBar()->setValue(verticalScrollBar()->value());
    placeBridgeCells();
}

// With no scrolling row at the viewport's top edge, the first row after the fixed ones is given.
int ViewGrid::topRow() const {
    const int r = rowAt(0);
    return r < 0 ? fixedRows_ : r;
}

int ViewGrid::leftColumn() const {
    const int c = columnAt(0);
    return c < 0 ? fixedColumns_ : c;
}

void ViewGrid::setTopRow(int row) {
    // The scroll bar counts the rows in view above the top one.
    int shown = 0;
    // With 1 fixed row and row 3 hidden, asking for row 5 counts rows 1, 2 and 4 and sets the bar
    // to 3. A row among the fixed ones gives 0, and the bar itself limits values too large.
    for (int r = fixedRows_; r < std::min(row, rows()); ++r) shown += heights_[static_cast<std::size_t>(r)] > 0;
    verticalScrollBar()->setValue(shown);
}

void ViewGrid::setLeftColumn(int column) {
    int shown = 0;
    for (int c = fixedColumns_; c < std::min(column, columns()); ++c) shown += widths_[static_cast<std::size_t>(c)] > 0;
    horizontalScrollBar()->setValue(shown);
}

// Calls back only if the first row or column in view has changed. The new values are stored
// beforehand, so a callback that scrolls again is compared with the present position.
void ViewGrid::notifyScrolled() {
    const int t = topRow(), l = leftColumn();
    if (t == lastTop_ && l == lastLeft_) return;
    lastTop_ = t;
    lastLeft_ = l;
    if (scrolled) scrolled();
}

// Any cell of a merged area gives the rectangle of the whole area, as far as it is in view. An
// area over two views is measured by its bridge cell, since each view knows only its own part.
QRect ViewGrid::cellRect(int row, int column) const {
    if (row < 0 || column < 0 || row >= rows() || column >= columns()) return {};
    const QRect area = mergedArea(row, column);
    for (const auto& [bridged, cell] : bridges_)
        if (bridged == area) return cell->isHidden() ? QRect() : cell->geometry();
    return viewCellRect(viewOf(regionOf(area.y(), area.x())), area.y(), area.x());
}

}  // namespace design
