// The three-dimensional view in the main window: the toolbar command's hook.
#include <QPointer>

#include "design/export/threejs_export.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"

namespace design {

void installThreeJsExport(MainWindow& window, ShellNotifier& notifier) {
    // A window that has gone leaves the hook doing nothing.
    const QPointer<MainWindow> w(&window);
    windowServices().writeThreeJsScene = [w, &notifier] {
        if (w) writeThreeJsScene(data(), notifier);
    };
}

}  // namespace design
