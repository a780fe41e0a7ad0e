#include "design/legacy/legacy_install.h"

#include "design/legacy/legacy_data.h"
#include "design/legacy/wall_import.h"
#include "design/model/defaults.h"
#include "design/model/upgrades.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"

#include <QPointer>

#include <memory>

namespace design {

void installLegacyImport(MainWindow& window, ShellNotifier& notifier) {
    setLegacyDataReader(&legacy::readLegacyDataFiles);
    // The blocks are read into a new data set of its own, which replaces the open one only
    // when the whole file was read. A window that has gone imports nothing.
    const QPointer<MainWindow> guard(&window);
    windowServices().importWallBlocks = [guard, &notifier](const std::string& path) {
        if (!guard) return false;
        auto read = std::make_unique<DataSet>(data());
        resetDataToDefaults(*read);
        if (legacy::importWallBlocks(*read, path, notifier) != legacy::FileError::None) return false;
        data() = std::move(*read);
        return true;
    };
}

}  // namespace design
