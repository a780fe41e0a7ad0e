// What the panels of the summary window show for the record shown, without widgets: the
// sliding, overturning and eccentricity rows, the bearing and eccentric inclined load rows,
// and the user's entries (the slip safety factors with their signs and the row texts), with
// the leave check of a safety-factor box. The procedures write through SummaryControls,
// which addresses a control by its array name and index ("LblLSL", 3), so that the window
// maps it onto its widgets and a test onto a table. No Qt.
#pragma once
#include "design/results/summary_records.h"

#include <string>
#include <string_view>

namespace design {

inline constexpr int kSummaryEntryTexts = 10;  // TxtC(0) .. TxtC(9)

// The controls of the panels by array name and index. Tops are in twips within the frame.
class SummaryControls {
public:
    virtual ~SummaryControls() = default;
    virtual std::string text(std::string_view array, int index) const = 0;
    virtual void setText(std::string_view array, int index, const std::string& text) = 0;
    virtual void setVisible(std::string_view array, int index, bool visible) = 0;
    virtual void setTop(std::string_view array, int index, int twips) = 0;
};

// ">" when found > required, "=" when equal, else "<" (exact comparison).
std::string comparisonSign(double found, double required);

// The texts 0 to 9 of a record, in the order of TxtC(0) .. TxtC(9) and of the entries file:
// the names and level texts of the three bearing surfaces, the eccentric-load title and the
// captions of the three slip rows.
std::array<std::string, kSummaryEntryTexts> summaryEntryTexts(const SummaryRecord& record);
void setSummaryEntryTexts(SummaryRecord& record, const std::array<std::string, kSummaryEntryTexts>& texts);

// The record's slip factors ("#0.000") with their signs and its texts into the boxes.
void showSummaryEntries(const SummaryRecord& record, SummaryControls& controls);
// Shows or hides the rows the record does not use (bearing surfaces, eccentric load, the
// right slip column of a one-case record).
void updateEntryVisibility(const SummaryRecord& record, SummaryControls& controls);
// The boxes back into the record: the number each factor box shows, the texts as typed.
void storeSummaryEntries(SummaryRecord& record, const SummaryControls& controls);

// The leave check of a safety-factor box: a number outside 0 to 99.999 (or none)
// becomes 0; the text is the number with three decimals. The boxes take no factor beyond
// 99.999.
inline constexpr double kSafetyFactorHighest = 99.999;
std::string checkedSafetyFactorText(std::string_view text);
// Runs the leave check on box `array`(row) ("TxtLLL", "TxtLLR", "TxtRLL" or "TxtRLR") and
// renews the sign of its row.
void leaveSafetyFactorBox(std::string_view array, int row, SummaryControls& controls);

// "a点(+1.500m)" (mode 0: the letter of the point) or prefix + number, "Sec.1(+1.500m)".
std::string checkPointLabel(int checkPoint, double level, int mode, const std::string& prefix);
// Row checkPoint - first of the sliding, overturning and eccentricity panels.
void fillStabilityRow(const SummaryRecord& record, int checkPoint, int first, int mode, const std::string& prefix,
                      SummaryControls& controls);
void clearStabilityRow(int checkPoint, int first, SummaryControls& controls);

// The bearing-surface rows and the eccentric inclined load row of both columns.
void showBearingPanel(const SummaryRecord& record, SummaryControls& controls);
void showEccentricLoadPanel(const SummaryRecord& record, SummaryControls& controls);

}  // namespace design
