// The fixed size of a block editor's window: the form's client size in twips, grown where a
// control placed on the form would otherwise stand beyond its edge (the command buttons
// along the bottom, a frame along the right), so that no control is cut.
#pragma once

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <algorithm>

#include "design/widgets/twips.h"

namespace design {

// The margin kept beyond a control that would stand beyond the edge.
inline constexpr int kDialogFitMarginTwips = 120;

inline void setFixedSizeHoldingControls(QDialog* dialog, int widthTwips, int heightTwips) {
    int right = px(widthTwips), bottom = px(heightTwips);
    for (QWidget* w : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || w->isHidden()) continue;
        const QRect g = w->geometry();
        if (g.x() + g.width() > px(widthTwips)) right = std::max(right, g.x() + g.width() + px(kDialogFitMarginTwips));
        if (g.y() + g.height() > px(heightTwips))
            bottom = std::max(bottom, g.y() + g.height() + px(kDialogFitMarginTwips));
    }
    dialog->setFixedSize(right, bottom);
}

// A caption label narrower than its text at its font grows to hold it: to the left when it
// stands before the control it names (its right edge stays), else to the right.
inline void widenLabelToText(QLabel* label, bool keepRightEdge) {
    const int need = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth() + 2;
    if (need <= label->width()) return;
    const int x = keepRightEdge ? label->x() + label->width() - need : label->x();
    label->setGeometry(x, label->y(), need, label->height());
}

// A caption label lower than its text (its wrapped lines) at its font grows downwards.
inline void deepenLabelToText(QLabel* label) {
    const int need = label->wordWrap() ? label->heightForWidth(label->width())
                                       : label->fontMetrics().lineSpacing() + 2 * label->frameWidth();
    if (need > label->height()) label->resize(label->width(), need);
}

}  // namespace design
