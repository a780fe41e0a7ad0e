// The legacy readers in the design program: the reader of the older data-file generations,
// which the open command uses for every path whose last character is not "3", and the import
// of the sibling quay-wall program's wall blocks (File -> "Dorrafelの壁体構成インポート").
#pragma once

namespace design {

class MainWindow;
class ShellNotifier;

void installLegacyImport(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
