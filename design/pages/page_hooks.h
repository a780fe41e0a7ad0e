// The hooks a page installs into the main window: its fill and store, each guarded so that
// it does nothing once the page has gone.
#pragma once
#include <QPointer>

#include <functional>

namespace design {

template <class Page>
void installFillAndStore(QPointer<Page> page, std::function<void()>& fill, std::function<void()>& store) {
    fill = [page] {
        if (page) page->fill();
    };
    store = [page] {
        if (page) page->store();
    };
}

}  // namespace design
