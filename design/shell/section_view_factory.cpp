#include "design/shell/section_view_factory.h"

#include <QPointer>
#include <QWidget>

#include "design/drawing/section_widget.h"
#include "design/shell/pages.h"

namespace design {

QWidget* createSectionView(QWidget* parent, std::function<SectionPaintModes()> modes) {
    auto* w = new SectionViewWidget(parent);
    w->paintModes = std::move(modes);
    w->setObjectName("pic_gm");
    // The main window fits and repaints the section through the page services; "全表示"
    // fits it anew. A window that has gone leaves them doing nothing.
    const QPointer<SectionViewWidget> view(w);
    pageServices().fitSectionView = [view] {
        if (view) view->refresh();
    };
    pageServices().repaintSection = [view] {
        if (view) view->update();
    };
    windowServices().showAll = [view] {
        if (view) view->refresh();
    };
    return w;
}

}  // namespace design
