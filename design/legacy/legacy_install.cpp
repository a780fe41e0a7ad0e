#include "design/legacy/legacy_install.h"

#include "design/legacy/legacy_data.h"
#include "design/model/upgrades.h"

namespace design {

void installLegacyImport(MainWindow&, ShellNotifier&) { setLegacyDataReader(&legacy::readLegacyDataFiles); }

}  // namespace design
