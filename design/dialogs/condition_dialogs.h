// The dialogs that the design conditions page opens: the partial factors of 2007 and 2018
// and the harbour-side berm, installed together.
#pragma once

namespace design {

class MainWindow;
class ShellNotifier;

void installConditionDialogs(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
