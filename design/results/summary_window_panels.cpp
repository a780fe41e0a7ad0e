// The summary window's entries (the slip safety factors and row texts, the entries file
// VEXMTM.DAT) and its panels (bearing, eccentric inclined load, sliding, overturning and
// eccentricity rows). Not built yet: the procedures that the window's frame calls do nothing,
// and the summary page says in a box that it is not built.
#include "design/results/summary_window.h"

#include "design/shell/pages.h"

namespace design {

void SummaryWindow::readSummaryEntries() {}
void SummaryWindow::showSummaryEntries() {}
void SummaryWindow::updateEntryVisibility() {}
void SummaryWindow::storeSummaryEntries() {}
void SummaryWindow::showBearingPanel() {}
void SummaryWindow::showEccentricLoadPanel() {}
void SummaryWindow::fillStabilityRow(int, int) {}
void SummaryWindow::clearStabilityRow(int, int) {}

std::string SummaryWindow::writeSummaryEntries() { return {}; }

std::string SummaryWindow::writeSummaryPage() {
    showNotBuilt(notifier_, "検討結果のまとめのページ");
    return {};
}

}  // namespace design
