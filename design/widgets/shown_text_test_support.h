// Helpers of the tests (included by tests only) that look at the text a control shows: the ink
// of a box's or a cell's picture, run by run of columns, and whether a text stands whole at a
// control's font.
#pragma once
#include "design/shell/test_support.h"
#include "design/widgets/form_kit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace design::test {

// The program's font for the life of the object (what fits depends on it); the application's
// font from before is put back afterwards.
class ProgramFont {
public:
    ProgramFont() : saved_((ensureApplication(), QApplication::font())) { form::applyProgramFont(); }
    ~ProgramFont() { QApplication::setFont(saved_); }
    ProgramFont(const ProgramFont&) = delete;
    ProgramFont& operator=(const ProgramFont&) = delete;

private:
    QFont saved_;
};

// A run of neighbouring pixel columns that hold ink (dark pixels), with the rows it covers:
// the picture of one glyph, or of glyphs that touch.
struct InkRun {
    int left = 0, right = 0, top = 0, bottom = 0;
    int height() const { return bottom - top + 1; }
    int width() const { return right - left + 1; }
};

inline bool isInk(QRgb p) { return qGray(p) < 128; }

// The runs of ink columns of a picture within `area`, left to right.
inline std::vector<InkRun> inkRuns(const QImage& image, const QRect& area) {
    std::vector<InkRun> runs;
    bool open = false;
    for (int x = area.left(); x <= area.right(); ++x) {
        int top = -1, bottom = -1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (isInk(image.pixel(x, y))) {
                if (top < 0) top = y;
                bottom = y;
            }
        if (top < 0) {
            open = false;
            continue;
        }
        if (!open) runs.push_back(InkRun{x, x, top, bottom});
        InkRun& r = runs.back();
        r.right = x;
        r.top = std::min(r.top, top);
        r.bottom = std::max(r.bottom, bottom);
        open = true;
    }
    return runs;
}

// The inside of a box, within its frame, in the box's pixels.
inline QRect boxInside(const QLineEdit* box) {
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    return box->rect().adjusted(frame, frame, -frame, -frame);
}

// The ink runs of what a box shows inside its frame.
inline std::vector<InkRun> boxInk(QLineEdit* box) { return inkRuns(box->grab().toImage(), boxInside(box)); }

// The first glyph of the runs is a whole minus at the font: a flat stroke (two rows at most) as
// wide as the font draws a minus, standing clear of the area's left edge.
inline bool startsWithWholeMinus(const std::vector<InkRun>& runs, const QRect& area, const QFont& font) {
    if (runs.empty()) return false;
    const InkRun& first = runs.front();
    const int minusWidth = QFontMetrics(font).boundingRect(QChar('-')).width();
    return first.height() <= 2 && first.width() >= minusWidth - 1 && first.left > area.left();
}

// A text stands whole in a box at its font: the room the box gives its text (inside its frame
// and margins, less the two pixels a side the box keeps for its cursor) holds the text's width.
inline bool fitsBox(const QLineEdit* box, const QString& text) {
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect cr =
        box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).marginsRemoved(box->textMargins());
    return QFontMetrics(box->font()).horizontalAdvance(text) <= cr.width() - 4;
}

// The text of a grid's cell stands whole on one line at the grid's font: the cell holds its
// width with the margins the grid draws a text within, and a line's height.
inline bool cellHoldsItsText(const QTableView* view, int row, int column) {
    const QModelIndex index = view->model()->index(row, column);
    const QRect cell = view->visualRect(index);
    const QFontMetrics fm(view->font());
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return fm.horizontalAdvance(index.data().toString()) + 2 * margin <= cell.width() &&
           fm.height() <= cell.height() + 2;
}

}  // namespace design::test
