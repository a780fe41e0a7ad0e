#include "design/shell/section_view_factory.h"

#include <QPalette>
#include <QWidget>

namespace design {

QWidget* createSectionView(QWidget* parent) {
    // A black picture until the drawn section view takes its place.
    auto* w = new QWidget(parent);
    w->setObjectName("pic_gm");
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    return w;
}

}  // namespace design
