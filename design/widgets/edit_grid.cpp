// The editable grid: a text model, its delegate (line edit or choice list) and the table
// view with three views of the same model laid over it for the fixed cells.
//
// The main view hides the fixed rows and columns; its own headers, shown at exactly the
// size of the fixed part, only reserve the room in which the fixed views stand. The fixed
// views follow the main view's scrolling along their free direction.
#include "design/widgets/edit_grid.h"

#include "design/model/number_rule.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/refusal_signal.h"
#include "design/widgets/twips.h"
#include "platform/numtext.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace design {

namespace {

constexpr int kDefaultColumnWidthPx = 64;
constexpr int kDefaultRowHeightPx = 18;
const QColor kLockedBack(224, 224, 224);

std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }

bool isNumberText(const QString& s) { return platform::parseReal(utf8(s)).has_value(); }

}  // namespace

// ---------------------------------------------------------------------------------------
// The model: the cell texts and everything that decides how a cell is shown and edited.

class EditGridModel : public QAbstractTableModel {
public:
    struct Column {
        bool hasAlignment = false;
        Qt::Alignment alignment;
        QString pattern;
        EditGrid::PatternTies ties = EditGrid::PatternTies::AwayFromZero;
        QStringList choices;
        QString hint;
        bool locked = false;
        bool numbers = false;  // a cell left holds a whole number or nothing
        FocusOutFormat format;  // how a number column without a pattern shows a number left
    };
    struct LockRule {
        int target, controlling;
        QString text;
    };
    struct Colours {
        QColor fore, back;
    };

    explicit EditGridModel(EditGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }

    bool inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < cols_; }
    const QString& cell(int r, int c) const { return cells_[static_cast<std::size_t>(r * cols_ + c)]; }
    bool isFixed(int r, int c) const { return r < fixedRows_ || c < fixedCols_; }

    bool isLocked(int r, int c) const {
        if (!inside(r, c) || isFixed(r, c)) return false;
        if (locked_ || columns_[static_cast<std::size_t>(c)].locked) return true;
        for (const LockRule& rule : rules_)
            if (rule.target == c && inside(r, rule.controlling) && lockText(r, rule.controlling) == rule.text)
                return true;
        return false;
    }

    // The text a lock rule reads in a controlling cell: in a grid whose rows begin with their
    // first items, an empty choice cell of a row that holds nothing yet reads as the item the
    // row will take once begun.
    QString lockText(int r, int c) const {
        const QString& t = cell(r, c);
        const QStringList& items = columns_[static_cast<std::size_t>(c)].choices;
        if (!beginRowsWithFirstItems_ || !t.isEmpty() || items.isEmpty() || !rowHoldsNothing(r)) return t;
        return items.front();
    }

    // No cell of the row outside the fixed columns holds text.
    bool rowHoldsNothing(int r) const {
        for (int c = fixedCols_; c < cols_; ++c)
            if (!cell(r, c).isEmpty()) return false;
        return true;
    }

    // A row that holds nothing and is given a text by the user begins: each of its empty
    // choice cells takes its first item.
    void beginRow(int r, int except) {
        if (!beginRowsWithFirstItems_ || !rowHoldsNothing(r)) return;
        for (int c = fixedCols_; c < cols_; ++c) {
            const QStringList& items = columns_[static_cast<std::size_t>(c)].choices;
            if (c != except && !items.isEmpty()) cells_[static_cast<std::size_t>(r * cols_ + c)] = items.front();
        }
    }

    bool isEditable(int r, int c) const { return inside(r, c) && !isFixed(r, c) && !isLocked(r, c); }

    QVariant data(const QModelIndex& index, int role) const override {
        const int r = index.row(), c = index.column();
        if (!index.isValid() || !inside(r, c)) return {};
        switch (role) {
        case Qt::DisplayRole: {
            QString s = cell(r, c);
            s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            return s;
        }
        case Qt::EditRole: return cell(r, c);
        case Qt::TextAlignmentRole: return static_cast<int>(alignment(r, c));
        case Qt::ForegroundRole: {
            auto it = colours_.find({r, c});
            if (it != colours_.end() && it->second.fore.isValid()) return it->second.fore;
            return {};
        }
        case Qt::BackgroundRole: {
            auto it = colours_.find({r, c});
            if (it != colours_.end() && it->second.back.isValid()) return it->second.back;
            if (isFixed(r, c)) return QApplication::palette().color(QPalette::Button);
            if (isLocked(r, c)) return kLockedBack;
            return {};
        }
        default: return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        const int r = index.row(), c = index.column();
        if (!index.isValid() || !inside(r, c)) return Qt::NoItemFlags;
        if (isFixed(r, c)) return Qt::ItemIsEnabled;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (!isLocked(r, c)) f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !index.isValid()) return false;
        if (!userEntered(index.row(), index.column(), value.toString())) {
            grid_->refuse(index.row(), index.column(), value.toString());
            return false;
        }
        return true;
    }

    bool isNumberColumn(int c) const {
        const Column& col = columns_[static_cast<std::size_t>(c)];
        return col.choices.isEmpty() && (col.numbers || !col.pattern.isEmpty());
    }

    // What the user typed into a cell or pasted: in a number column only a whole number of
    // ordinary size or nothing (the full-width forms and minus signs of a number as half-width
    // ones, the blanks around it gone); false when the cell refused the text, which it then
    // keeps as it was.
    bool userEntered(int r, int c, QString text) {
        if (!isEditable(r, c)) return true;
        if (isNumberColumn(c)) {
            text = QString::fromStdString(leftNumberText(utf8(text)));
            if (!text.isEmpty()) {
                const std::optional<double> v = enteredNumber(utf8(text));
                if (!v || !fitsColumn(c, *v)) return false;
            }
        }
        // The cell takes what the user gave it (its own value again too): its refusal goes,
        // before a rule of the caller's may refuse the value anew.
        clearRefusalOfCell(grid_, r, c);
        userSet(r, c, text);
        return true;
    }

    // A switch column of 16-bit whole numbers takes only a number whose whole number (a half
    // to the even neighbour) a 16-bit field holds.
    bool fitsColumn(int c, double v) const {
        const Column& col = columns_[static_cast<std::size_t>(c)];
        if (col.pattern.isEmpty() || col.ties != EditGrid::PatternTies::WholeToEven) return true;
        const long long whole = platform::roundHalfEven(v);
        return whole >= kInt16Lowest && whole <= kInt16Highest;
    }

    // A change by the user: only an editable cell, only one of the items in a choice column
    // (or nothing), a number shown in its column's pattern or format. Raises the grid's event
    // when the text changed. With `emptyAsZero`, a number cell emptied in a row that holds
    // data shows the number its row keeps for it (emptyNumberText).
    bool userSet(int r, int c, QString text, bool emptyAsZero = true) {
        if (!isEditable(r, c)) return false;
        const Column& col = columns_[static_cast<std::size_t>(c)];
        if (!col.choices.isEmpty() && !text.isEmpty() && !col.choices.contains(text)) return false;
        if (emptyAsZero && isNumberColumn(c) && text.trimmed().isEmpty() && rowHoldsDataBesides(r, c))
            text = emptyNumberText(c);
        if (!col.pattern.isEmpty() && !text.trimmed().isEmpty()) {
            double v = controlNumber(utf8(text));
            if (col.ties == EditGrid::PatternTies::WholeToEven) v = static_cast<double>(platform::roundHalfEven(v));
            text = QString::fromStdString(platform::formatPattern(v, utf8(col.pattern)));
        } else if (isNumberColumn(c) && !text.isEmpty()) {
            // Without a format of its own, the number as the data file keeps it ("010" 10,
            // "+.5" 0.5, "1e-400" 0).
            if (const std::optional<double> v = controlValue(utf8(text)))
                text = col.format ? col.format(text) : QString::fromStdString(platform::formatReal15(*v));
        }
        if (cell(r, c) == text) return true;
        if (!text.isEmpty()) beginRow(r, c);
        set(r, c, text);
        grid_->userChanged(r, c);
        return true;
    }

    // What a number cell shows once emptied in a row that holds data, which a store reads as 0:
    // 0 in the column's pattern, or what the column's format makes of the empty text (a format
    // that keeps the empty text empty keeps it so). Any other column keeps the empty text.
    QString emptyNumberText(int c) const {
        if (!isNumberColumn(c)) return {};
        const Column& col = columns_[static_cast<std::size_t>(c)];
        if (!col.pattern.isEmpty()) return QString::fromStdString(platform::formatPattern(0.0, utf8(col.pattern)));
        return col.format ? col.format(QString()) : QString();
    }

    // A cell of the row outside the fixed columns, other than (r, except), holds text.
    bool rowHoldsDataBesides(int r, int except) const {
        for (int c = fixedCols_; c < cols_; ++c)
            if (c != except && !cell(r, c).isEmpty()) return true;
        return false;
    }

    // A change by the caller.
    void set(int r, int c, const QString& text) {
        if (!inside(r, c)) return;
        cells_[static_cast<std::size_t>(r * cols_ + c)] = text;
        rowChanged(r);
    }

    void setRow(int r, const QStringList& fields) {
        if (r < 0 || r >= rows_) return;
        for (int c = 0; c < cols_ && c < fields.size(); ++c)
            cells_[static_cast<std::size_t>(r * cols_ + c)] = fields[c];
        rowChanged(r);
    }

    // A row's cells and the lock states that depend on them.
    void rowChanged(int r) { Q_EMIT dataChanged(index(r, 0), index(r, std::max(cols_ - 1, 0))); }
    void allChanged() {
        if (rows_ > 0 && cols_ > 0) Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    }

    void resize(int rows, int cols) {
        rows = std::max(rows, 0);
        cols = std::max(cols, 0);
        beginResetModel();
        std::vector<QString> cells(static_cast<std::size_t>(rows * cols));
        for (int r = 0; r < std::min(rows, rows_); ++r)
            for (int c = 0; c < std::min(cols, cols_); ++c) cells[static_cast<std::size_t>(r * cols + c)] = cell(r, c);
        cells_ = std::move(cells);
        rows_ = rows;
        cols_ = cols;
        columns_.resize(static_cast<std::size_t>(cols));
        endResetModel();
    }

    void clearAll() {
        beginResetModel();
        rows_ = cols_ = fixedRows_ = fixedCols_ = 0;
        cells_.clear();
        columns_.clear();
        rules_.clear();
        beginRowsWithFirstItems_ = false;
        colours_.clear();
        hasHeadingAlignment_ = false;
        endResetModel();
    }

    int dataRowCount(const std::vector<bool>& shown) const {
        for (int r = rows_ - 1; r >= fixedRows_; --r)
            for (int c = fixedCols_; c < cols_; ++c)
                if (shown[static_cast<std::size_t>(c)] && !cell(r, c).isEmpty()) return r - fixedRows_ + 1;
        return 0;
    }

    Qt::Alignment alignment(int r, int c) const {
        const Column& col = columns_[static_cast<std::size_t>(c)];
        Qt::Alignment a;
        if (r < fixedRows_ && hasHeadingAlignment_)
            a = headingAlignment_;
        else if (col.hasAlignment)
            a = col.alignment;
        else  // as a flex grid shows text by default: numbers to the right, other text to the left
            a = isNumberText(cell(r, c)) ? Qt::AlignRight : Qt::AlignLeft;
        if (!(a & Qt::AlignVertical_Mask)) a |= Qt::AlignVCenter;
        return a;
    }

    EditGrid* grid_;
    int rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
    std::vector<QString> cells_;
    std::vector<Column> columns_;
    std::vector<LockRule> rules_;
    std::map<std::pair<int, int>, Colours> colours_;
    bool locked_ = false;
    bool beginRowsWithFirstItems_ = false;
    bool hasHeadingAlignment_ = false;
    Qt::Alignment headingAlignment_;
};

// ---------------------------------------------------------------------------------------
// The delegate: a line edit, or a list of the column's items whose change reaches the model
// at once (so that the lock rules follow it while the list is open).

class EditGridDelegate : public QStyledItemDelegate {
public:
    EditGridDelegate(EditGrid* grid, EditGridModel* model) : QStyledItemDelegate(grid), model_(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        editing_ = index;
        original_ = model_->cell(index.row(), index.column());
        // The cell is edited again: its refusal goes.
        clearRefusalOfCell(model_->grid_, index.row(), index.column());
        const QStringList& items = model_->columns_[static_cast<std::size_t>(index.column())].choices;
        if (items.isEmpty()) {
            auto* e = new QLineEdit(parent);
            e->setFrame(false);
            if (model_->isNumberColumn(index.column())) numberTyping(e);
            return e;
        }
        auto* box = new QComboBox(parent);
        box->addItems(items);
        auto* self = const_cast<EditGridDelegate*>(this);
        connect(box, &QComboBox::activated, self, [self, box] { Q_EMIT self->commitData(box); });
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QString text = model_->cell(index.row(), index.column());
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentIndex(box->findText(text, Qt::MatchExactly));
        else if (auto* e = qobject_cast<QLineEdit*>(editor))
            e->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            if (box->currentIndex() >= 0) model->setData(index, box->currentText(), Qt::EditRole);
        } else if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            model->setData(index, e->text(), Qt::EditRole);
        }
    }

    // Esc: the cell gets back the text it had when the editor opened.
    void revert() const {
        if (!editing_.isValid()) return;
        const int r = editing_.row(), c = editing_.column();
        if (model_->cell(r, c) != original_) model_->userSet(r, c, original_, false);
    }

    QModelIndex editingIndex() const { return editing_; }

private:
    EditGridModel* model_;
    mutable QPersistentModelIndex editing_;
    mutable QString original_;
};

// ---------------------------------------------------------------------------------------
// The grid

EditGrid::EditGrid(QWidget* parent) : QTableView(parent) {
    model_ = new EditGridModel(this);
    delegate_ = new EditGridDelegate(this, model_);
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setWordWrap(true);
    // A text wider than its cell ends in "…" where it is cut.
    setTextElideMode(Qt::ElideRight);

    auto fixedView = [this](const char* name) {
        auto* v = new QTableView(this);
        v->setObjectName(name);
        v->setModel(model_);
        v->setFocusPolicy(Qt::NoFocus);
        v->setSelectionMode(QAbstractItemView::NoSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setFrameShape(QFrame::NoFrame);
        v->horizontalHeader()->hide();
        v->verticalHeader()->hide();
        v->setWordWrap(true);
        v->hide();
        return v;
    };
    corner_ = fixedView("fixedCorner");
    fixedRowsView_ = fixedView("fixedRows");
    fixedColumnsView_ = fixedView("fixedColumns");
    for (QTableView* v : {static_cast<QTableView*>(this), corner_, fixedRowsView_, fixedColumnsView_}) {
        v->horizontalHeader()->setMinimumSectionSize(1);
        v->verticalHeader()->setMinimumSectionSize(1);
        v->horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidthPx);
        v->verticalHeader()->setDefaultSectionSize(kDefaultRowHeightPx);
        v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
    horizontalHeader()->hide();
    verticalHeader()->hide();

    // The fixed rows scroll sideways with the cells, the fixed columns up and down.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        fixedRowsView_->horizontalScrollBar()->setValue(v);
        emitScrolled();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        fixedColumnsView_->verticalScrollBar()->setValue(v);
        emitScrolled();
    });
    connect(fixedRowsView_->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { fixedRowsView_->horizontalScrollBar()->setValue(horizontalScrollBar()->value()); });
    connect(fixedColumnsView_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { fixedColumnsView_->verticalScrollBar()->setValue(verticalScrollBar()->value()); });
}

EditGrid::~EditGrid() = default;

void EditGrid::setRedraw(bool on) { setUpdatesEnabled(on); }

void EditGrid::clear() {
    commitEdit();
    model_->clearAll();
    columnWidths_.clear();
    rowHeights_.clear();
    columnShown_.clear();
    dataRowHeight_ = -1;
    rowNumbering_ = false;
    applyLayoutToViews();
}

void EditGrid::setRowCount(int rows) {
    commitEdit();
    model_->resize(rows, model_->cols_);
    rowHeights_.resize(static_cast<std::size_t>(model_->rows_), -1);
    for (int r = model_->fixedRows_; r < model_->rows_; ++r)
        if (rowHeights_[static_cast<std::size_t>(r)] < 0) rowHeights_[static_cast<std::size_t>(r)] = dataRowHeight_;
    model_->fixedRows_ = std::min(model_->fixedRows_, model_->rows_);
    applyLayoutToViews();
}

int EditGrid::rowCount() const { return model_->rows_; }

void EditGrid::setColumnCount(int columns) {
    commitEdit();
    model_->resize(model_->rows_, columns);
    columnWidths_.resize(static_cast<std::size_t>(model_->cols_), -1);
    columnShown_.resize(static_cast<std::size_t>(model_->cols_), true);
    model_->fixedCols_ = std::min(model_->fixedCols_, model_->cols_);
    applyLayoutToViews();
}

int EditGrid::columnCount() const { return model_->cols_; }

void EditGrid::setFixedRows(int rows) {
    model_->fixedRows_ = std::clamp(rows, 0, std::min(kMaxFixed, model_->rows_));
    model_->allChanged();
    applyLayoutToViews();
}

int EditGrid::fixedRows() const { return model_->fixedRows_; }

void EditGrid::setFixedColumns(int columns) {
    model_->fixedCols_ = std::clamp(columns, 0, std::min(kMaxFixed, model_->cols_));
    model_->allChanged();
    applyLayoutToViews();
}

int EditGrid::fixedColumns() const { return model_->fixedCols_; }

void EditGrid::setColumnWidthTwips(int column, int twips) {
    if (column < 0 || column >= model_->cols_) return;
    columnWidths_[static_cast<std::size_t>(column)] = px(std::max(twips, 0));
    applyLayoutToViews();
}

void EditGrid::setRowHeightTwips(int row, int twips) {
    if (row < 0 || row >= model_->rows_) return;
    rowHeights_[static_cast<std::size_t>(row)] = px(std::max(twips, 0));
    applyLayoutToViews();
}

void EditGrid::setDataRowHeightTwips(int twips) {
    dataRowHeight_ = px(std::max(twips, 0));
    for (int r = model_->fixedRows_; r < model_->rows_; ++r) rowHeights_[static_cast<std::size_t>(r)] = dataRowHeight_;
    applyLayoutToViews();
}

void EditGrid::fitRowHeightsToColumn(int column) {
    if (column < 0 || column >= model_->cols_) return;
    const int w = columnWidths_[static_cast<std::size_t>(column)];
    const int width = w < 0 ? kDefaultColumnWidthPx : w;
    // The room a cell's text has: the cell less the delegate's margins on either side.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QFontMetrics fm(font());
    for (int r = model_->fixedRows_; r < model_->rows_; ++r) {
        int& h = rowHeights_[static_cast<std::size_t>(r)];
        if (h == 0) continue;
        const QString t = text(r, column);
        if (t.isEmpty()) continue;
        const int need =
            fm.boundingRect(QRect(0, 0, std::max(1, width - 2 * margin), 100000), Qt::TextWordWrap, t).height() + 2;
        h = std::max(h < 0 ? kDefaultRowHeightPx : h, need);
    }
    applyLayoutToViews();
}

void EditGrid::setColumnShown(int column, bool shown) {
    if (column < 0 || column >= model_->cols_) return;
    columnShown_[static_cast<std::size_t>(column)] = shown;
    applyLayoutToViews();
}

bool EditGrid::isColumnShown(int column) const {
    return column >= 0 && column < model_->cols_ && columnShown_[static_cast<std::size_t>(column)];
}

void EditGrid::setColumnAlignment(int column, Qt::Alignment alignment) {
    if (column < 0 || column >= model_->cols_) return;
    auto& col = model_->columns_[static_cast<std::size_t>(column)];
    col.hasAlignment = true;
    col.alignment = alignment;
    model_->allChanged();
}

void EditGrid::setHeadingAlignment(Qt::Alignment alignment) {
    model_->hasHeadingAlignment_ = true;
    model_->headingAlignment_ = alignment;
    model_->allChanged();
}

QString EditGrid::text(int row, int column) const {
    return model_->inside(row, column) ? model_->cell(row, column) : QString();
}

void EditGrid::setText(int row, int column, const QString& text) { model_->set(row, column, text); }

void EditGrid::setRowText(int row, const QString& fields) { model_->setRow(row, fields.split(QLatin1Char('\t'))); }

void EditGrid::setCellColours(int row, int column, const QColor& fore, const QColor& back) {
    if (!model_->inside(row, column)) return;
    model_->colours_[{row, column}] = {fore, back};
    model_->rowChanged(row);
}

void EditGrid::setNumberPattern(int column, const QString& pattern, PatternTies ties) {
    if (column < 0 || column >= model_->cols_) return;
    auto& col = model_->columns_[static_cast<std::size_t>(column)];
    col.pattern = pattern;
    col.ties = ties;
}

void EditGrid::setChoiceColumn(int column, const QString& items) {
    if (column < 0 || column >= model_->cols_) return;
    model_->columns_[static_cast<std::size_t>(column)].choices =
        items.isEmpty() ? QStringList() : items.split(QLatin1Char('|'));
}

void EditGrid::setNumberColumn(int column, bool numbers) {
    if (column < 0 || column >= model_->cols_) return;
    model_->columns_[static_cast<std::size_t>(column)].numbers = numbers;
}

void EditGrid::setNumberFormat(int column, FocusOutFormat format) {
    if (column < 0 || column >= model_->cols_) return;
    model_->columns_[static_cast<std::size_t>(column)].format = std::move(format);
}

bool EditGrid::isNumberColumn(int column) const {
    return column >= 0 && column < model_->cols_ && model_->isNumberColumn(column);
}

QStringList EditGrid::choices(int column) const {
    if (column < 0 || column >= model_->cols_) return {};
    return model_->columns_[static_cast<std::size_t>(column)].choices;
}

void EditGrid::addLockRule(int target, int controlling, const QString& text) {
    model_->rules_.push_back({target, controlling, text});
    model_->allChanged();
}

void EditGrid::setRowsBeginWithFirstItems(bool on) {
    model_->beginRowsWithFirstItems_ = on;
    model_->allChanged();
}

void EditGrid::setGridLocked(bool locked) {
    if (locked) commitEdit();
    model_->locked_ = locked;
    model_->allChanged();
}

bool EditGrid::gridLocked() const { return model_->locked_; }
bool EditGrid::isFixed(int row, int column) const {
    return model_->inside(row, column) && model_->isFixed(row, column);
}
bool EditGrid::isLocked(int row, int column) const { return model_->isLocked(row, column); }
bool EditGrid::isEditable(int row, int column) const { return model_->isEditable(row, column); }

void EditGrid::setColumnLocked(int column, bool locked) {
    if (column < 0 || column >= model_->cols_) return;
    model_->columns_[static_cast<std::size_t>(column)].locked = locked;
    viewport()->update();
}

void EditGrid::setColumnHint(int column, const QString& hint) {
    if (column < 0 || column >= model_->cols_) return;
    model_->columns_[static_cast<std::size_t>(column)].hint = hint;
}

void EditGrid::setHintTarget(QWidget* target) { hintTarget_ = target; }

void EditGrid::setHintsShown(bool shown) { hintsShown_ = shown; }

void EditGrid::setRowNumbering(bool on) { rowNumbering_ = on; }

int EditGrid::dataRowCount() const { return model_->dataRowCount(columnShown_); }

void EditGrid::commitEdit() {
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* editor = indexWidget(delegate_->editingIndex());
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void EditGrid::copySelection() const {
    QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty() && currentIndex().isValid()) selected.push_back(currentIndex());
    if (selected.isEmpty()) return;
    int r0 = model_->rows_, r1 = -1, c0 = model_->cols_, c1 = -1;
    for (const QModelIndex& i : selected) {
        r0 = std::min(r0, i.row());
        r1 = std::max(r1, i.row());
        c0 = std::min(c0, i.column());
        c1 = std::max(c1, i.column());
    }
    QStringList lines;
    for (int r = r0; r <= r1; ++r) {
        QStringList fields;
        for (int c = c0; c <= c1; ++c)
            if (isColumnShown(c)) fields.push_back(model_->cell(r, c));
        lines.push_back(fields.join(QLatin1Char('\t')));
    }
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void EditGrid::paste() {
    commitEdit();
    QString t = QApplication::clipboard()->text();
    if (t.isEmpty()) return;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
    QModelIndex start = currentIndex();
    if (!start.isValid()) {
        const QModelIndexList selected = selectionModel()->selectedIndexes();
        if (selected.isEmpty()) return;
        start = selected.front();
    }
    // The fields go to the columns that the grid shows, from the current one on.
    std::vector<int> columns;
    for (int c = std::max(start.column(), model_->fixedCols_); c < model_->cols_; ++c)
        if (isColumnShown(c)) columns.push_back(c);
    const QStringList lines = t.split(QLatin1Char('\n'));
    std::optional<std::pair<QModelIndex, QString>> refused;
    for (int i = 0; i < lines.size(); ++i) {
        const int r = start.row() + i;
        if (r >= model_->rows_) break;
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        for (int j = 0; j < fields.size() && j < static_cast<int>(columns.size()); ++j) {
            const int c = columns[static_cast<std::size_t>(j)];
            if (!model_->userEntered(r, c, fields[j]) && !refused) refused = {model_->index(r, c), fields[j]};
        }
    }
    // One sign for the paste, at the first field that a number cell refused.
    if (refused) refuse(refused->first.row(), refused->first.column(), refused->second);
}

void EditGrid::clearSelectedCells() {
    commitEdit();
    QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty() && currentIndex().isValid()) selected.push_back(currentIndex());
    // A row emptied whole holds nothing afterwards (a rank, a force taken away); in a row that
    // keeps data, an emptied number cell shows the number the row keeps for it.
    std::set<std::pair<int, int>> emptied;
    std::map<int, bool> keepsData;
    for (const QModelIndex& i : selected) {
        if (model_->isEditable(i.row(), i.column())) emptied.emplace(i.row(), i.column());
        keepsData.emplace(i.row(), false);
    }
    for (auto& [r, keeps] : keepsData)
        for (int c = model_->fixedCols_; c < model_->cols_ && !keeps; ++c)
            keeps = !emptied.count({r, c}) && !model_->cell(r, c).isEmpty();
    for (const QModelIndex& i : selected) {
        const QString emptied = keepsData[i.row()] ? model_->emptyNumberText(i.column()) : QString();
        model_->userSet(i.row(), i.column(), emptied, false);
    }
}

int EditGrid::topRow() const {
    const int r = rowAt(0);
    return r < 0 ? model_->fixedRows_ : r;
}

int EditGrid::leftColumn() const {
    const int c = columnAt(0);
    return c < 0 ? model_->fixedCols_ : c;
}

void EditGrid::setTopRow(int row) {
    if (row < model_->fixedRows_ || row >= model_->rows_) return;
    executeDelayedItemsLayout();
    updateGeometries();
    verticalScrollBar()->setValue(row - model_->fixedRows_);
}

void EditGrid::setLeftColumn(int column) {
    if (column < model_->fixedCols_ || column >= model_->cols_) return;
    executeDelayedItemsLayout();
    updateGeometries();
    horizontalScrollBar()->setValue(scrollIndexOfColumn(column));
}

// In scrolling by items, the scroll value counts the shown sections before the first one
// in view.
int EditGrid::scrollIndexOfColumn(int column) const {
    int n = 0;
    for (int c = model_->fixedCols_; c < column; ++c)
        if (isColumnShown(c)) ++n;
    return n;
}

void EditGrid::keyPressEvent(QKeyEvent* event) {
    const bool editing = state() == QAbstractItemView::EditingState;
    if (!editing) {
        if (event->matches(QKeySequence::Copy)) {
            copySelection();
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            paste();
            return;
        }
        if (event->key() == Qt::Key_Delete) {
            clearSelectedCells();
            return;
        }
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
            const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
            const QModelIndex to = nextEditableCell(currentIndex(), forward);
            if (!to.isValid()) {
                event->ignore();  // the focus goes on to the next control
                return;
            }
            setCurrentIndex(to);
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            const QModelIndex at = currentIndex();
            if (at.isValid() && at.row() + 1 < model_->rows_) setCurrentIndex(model_->index(at.row() + 1, at.column()));
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void EditGrid::inputMethodEvent(QInputMethodEvent* event) {
    // An input method's composition or commit reaches the grid while a cell is selected: it
    // opens the cell's editor as a typed key does, and the editor takes it in place of the
    // text it opened with (the editor selects its whole text on opening). While an editor is
    // open, the rest of the composition goes on in it.
    QWidget* editor = isEditing() ? indexWidget(delegate_->editingIndex()) : nullptr;
    const bool input = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    const QModelIndex at = currentIndex();
    if (!editor && input && at.isValid() && edit(at, QAbstractItemView::AnyKeyPressed, event)) editor = indexWidget(at);
    if (!editor) {
        event->ignore();
        return;
    }
    QWidget* to = editor->focusProxy() ? editor->focusProxy() : editor;
    QApplication::sendEvent(to, event);
}

void EditGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    showHint();
}

void EditGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    showHint();
}

void EditGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Enter keeps the edit (the delegate's "submit") and moves one row down, unless the
    // caller placed the current cell; Tab and Shift+Tab keep it and move to the next or the
    // previous editable cell.
    const bool down = hint == QAbstractItemDelegate::SubmitModelCache;
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
    const QModelIndex at = delegate_->editingIndex();
    const bool placed = currentPlacedByCaller_;
    currentPlacedByCaller_ = false;
    if (hint == QAbstractItemDelegate::RevertModelCache) delegate_->revert();
    QTableView::closeEditor(editor, down || next || previous ? QAbstractItemDelegate::NoHint : hint);
    if (down && !placed && at.isValid() && at.row() + 1 < model_->rows_)
        setCurrentIndex(model_->index(at.row() + 1, at.column()));
    if ((next || previous) && at.isValid()) tabTo(at, next);
}

void EditGrid::setCurrentCell(int row, int column) {
    if (!model_->inside(row, column)) return;
    if (isEditing()) currentPlacedByCaller_ = true;
    setCurrentIndex(model_->index(row, column));
}

QModelIndex EditGrid::nextEditableCell(const QModelIndex& from, bool forward) const {
    const int rows = model_->rows_, cols = model_->cols_;
    if (rows <= 0 || cols <= 0) return {};
    // Positions in row order; without a current cell Tab starts before the first cell and
    // Shift+Tab after the last.
    const int end = rows * cols;
    int k = from.isValid() ? from.row() * cols + from.column() : (forward ? -1 : end);
    for (k += forward ? 1 : -1; k >= 0 && k < end; k += forward ? 1 : -1) {
        const int r = k / cols, c = k % cols;
        if (isColumnShown(c) && model_->isEditable(r, c)) return model_->index(r, c);
    }
    return {};
}

void EditGrid::tabTo(const QModelIndex& from, bool forward) {
    const QModelIndex to = nextEditableCell(from, forward);
    if (to.isValid())
        setCurrentIndex(to);
    else
        QAbstractScrollArea::focusNextPrevChild(forward);
}

void EditGrid::updateGeometries() {
    QTableView::updateGeometries();
    placeFixedViews();
}

void EditGrid::refuse(int row, int column, const QString& text) {
    // The field: the column's heading (its last line in the fixed rows that holds one), and
    // the row's heading after it.
    QString field;
    for (int r = model_->fixedRows_ - 1; r >= 0 && field.isEmpty(); --r)
        field = model_->cell(r, column).simplified();
    QString rowHeading;
    for (int c = 0; c < model_->fixedCols_ && rowHeading.isEmpty(); ++c)
        rowHeading = model_->cell(row, c).simplified();
    if (field.isEmpty()) field = QStringLiteral("%1列").arg(column);
    if (!rowHeading.isEmpty()) field += QLatin1Char(' ') + rowHeading;
    const QRect cell = visualRect(model_->index(row, column)).translated(viewport()->pos());
    signalRefusal(this, {field, text, model_->cell(row, column), row, column}, cell.intersected(rect()));
}

void EditGrid::userChanged(int row, int column) {
    clearRefusalOfCell(this, row, column);
    if (rowNumbering_) renumberRows();
    if (cellEdited) cellEdited(row, column);
}

void EditGrid::renumberRows() {
    if (model_->cols_ == 0) return;
    const int n = dataRowCount();
    for (int r = model_->fixedRows_; r < model_->rows_; ++r) {
        const int k = r - model_->fixedRows_ + 1;
        model_->set(r, 0, k <= n ? QString::number(k) : QString());
    }
}

int EditGrid::fixedWidthPx() const {
    int w = 0;
    for (int c = 0; c < model_->fixedCols_; ++c)
        if (isColumnShown(c)) {
            const int cw = columnWidths_[static_cast<std::size_t>(c)];
            w += cw < 0 ? kDefaultColumnWidthPx : cw;
        }
    return w;
}

int EditGrid::fixedHeightPx() const {
    int h = 0;
    for (int r = 0; r < model_->fixedRows_; ++r) {
        const int rh = rowHeights_[static_cast<std::size_t>(r)];
        h += rh < 0 ? kDefaultRowHeightPx : rh;
    }
    return h;
}

void EditGrid::applyLayoutToViews() {
    const int rows = model_->rows_, cols = model_->cols_;
    const int fixedRows = model_->fixedRows_, fixedCols = model_->fixedCols_;
    for (QTableView* v : {static_cast<QTableView*>(this), corner_, fixedRowsView_, fixedColumnsView_}) {
        // The main view shows the free cells; each fixed view its part of the fixed ones.
        const bool freeColumns = v == this || v == fixedRowsView_;
        const bool freeRows = v == this || v == fixedColumnsView_;
        for (int c = 0; c < cols; ++c) {
            const int w = columnWidths_[static_cast<std::size_t>(c)];
            v->setColumnWidth(c, w < 0 ? kDefaultColumnWidthPx : w);
            v->setColumnHidden(c, !isColumnShown(c) || (c < fixedCols) == freeColumns);
        }
        for (int r = 0; r < rows; ++r) {
            const int h = rowHeights_[static_cast<std::size_t>(r)];
            v->setRowHeight(r, h < 0 ? kDefaultRowHeightPx : h);
            v->setRowHidden(r, (r < fixedRows) == freeRows);
        }
    }
    // The main view's headers keep exactly the room of the fixed part.
    const int fw = fixedWidthPx(), fh = fixedHeightPx();
    verticalHeader()->setFixedWidth(fw);
    verticalHeader()->setVisible(fw > 0);
    horizontalHeader()->setFixedHeight(fh);
    horizontalHeader()->setVisible(fh > 0);
    updateGeometries();
}

void EditGrid::placeFixedViews() {
    if (!corner_) return;  // the base class lays out before the fixed views exist
    const QRect vp = viewport()->geometry();
    const int fw = fixedWidthPx(), fh = fixedHeightPx();
    corner_->setGeometry(vp.x() - fw, vp.y() - fh, fw, fh);
    fixedRowsView_->setGeometry(vp.x(), vp.y() - fh, vp.width(), fh);
    fixedColumnsView_->setGeometry(vp.x() - fw, vp.y(), fw, vp.height());
    corner_->setVisible(fw > 0 && fh > 0);
    fixedRowsView_->setVisible(fh > 0);
    fixedColumnsView_->setVisible(fw > 0);
    for (QTableView* v : {fixedRowsView_, fixedColumnsView_, corner_}) v->raise();
    fixedRowsView_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    fixedColumnsView_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void EditGrid::showHint() {
    const QModelIndex at = currentIndex();
    if (!hintsShown_ || !hintTarget_ || !at.isValid() || at.column() >= model_->cols_) return;
    const QString& hint = model_->columns_[static_cast<std::size_t>(at.column())].hint;
    if (auto* l = qobject_cast<QLabel*>(hintTarget_.data()))
        l->setText(hint);
    else if (auto* e = qobject_cast<QLineEdit*>(hintTarget_.data()))
        e->setText(hint);
}

void EditGrid::emitScrolled() {
    if (gridScrolled) gridScrolled(topRow(), leftColumn());
}

}  // namespace design
