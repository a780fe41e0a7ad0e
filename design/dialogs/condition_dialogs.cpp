/*
 * Sets up the three dialogs by calling their installers one after another, each with the same main
 * window and the same notifier.
 */
#include "design/dialogs/condition_dialogs.h"

#include "design/dialogs/berm_dialog.h"
#include "design/dialogs/partial_factors_2007_dialog.h"
#include "design/dialogs/partial_factors_2018_dialog.h"

namespace design {

void installConditionDialogs(MainWindow& window, ShellNotifier& notifier) {
    installPartialFactors2007(window, notifier);
    installPartialFactors2018(window, notifier);
    installBermResistance(window, notifier);
}

}  // namespace design
