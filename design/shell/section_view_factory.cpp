/*
 * Builds the section picture and puts three hooks that work on it into the shared tables. Each
 * assignment replaces an earlier hook, so a page's own must be installed after this call.
 */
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
    // A window that has gone leaves the hooks doing nothing.
    const QPointer<SectionViewWidget> view(w);
    pageServices().fitSectionView = [view] {
        if (view) fitSectionView();
    };
    pageServices().repaintSection = [view] {
        if (view) view->render();
    };
    // Fits first, so that the render already uses the new view.
    windowServices().showAll = [view] {
        if (!view) return;
        fitSectionView();
        view->render();
    };
    return w;
}

}  // namespace design
