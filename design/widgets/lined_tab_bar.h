// A tab strip whose captions may run on several lines ("\n" between them): Qt sizes a tab for
// one line of text, this strip makes every tab as tall as the most lines of its captions.
#pragma once
#include <QTabBar>

namespace design::form {

class LinedTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        size.rheight() += static_cast<int>(tabText(index).count('\n')) * fontMetrics().lineSpacing();
        return size;
    }
};

}  // namespace design::form
