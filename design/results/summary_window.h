// frmSettle, the summary window ("検討結果のまとめ"): per tide level (Tbs1), pattern (Tbs2,
// up to two load cases of the tide level) and ground section (Tbs3) the results of every
// check from VEXRES.DAT, VEXHSK.DAT and VEXSBL.DAT beside the user's entries. Three linked
// scroll bars page through the check points three at a time. "終 了" stores the entries,
// asks for the decimals (FrmFiguresDialog) and writes the entries file and the summary page;
// "取 消" and the close box discard what was entered since the window opened.
#pragma once
#include "design/model/dataset.h"
#include "design/results/summary_tabs.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

class QFont;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabBar;

namespace platform {
class Notifier;
}

namespace design {

class MainWindow;
class ShellNotifier;
class SummaryPanelWidgets;

// The panels are wider than the form's, and everything right of a wider column moves over by
// the growth of the columns before it:
// - the type column (種別, 2340 twips) by kSummaryTitleGrowth, so that the row texts hold
//   their longest (14 half-width letters, of the widest letter);
// - each of the two result columns (2580 twips) by kSummaryColumnGrowth, so that the column
//   headings, the titles of the pattern's two load cases (of the widest letter), show whole
//   on two lines and the tab
//   strips above hold their tabs side by side. The rows of a column keep their arrangement,
//   made for a column kSummaryRowGrowth wider than the form's (a bearing pressure, its unit
//   and the width "b=" side by side), and stand kSummaryColumnInset further right, in the
//   middle of the wider column.
inline constexpr int kSummaryTitleGrowth = 915;
inline constexpr int kSummaryRowGrowth = 240;
inline constexpr int kSummaryColumnGrowth = 2670;
inline constexpr int kSummaryColumnInset = (kSummaryColumnGrowth - kSummaryRowGrowth) / 2;
inline constexpr int kSummaryWiden = kSummaryTitleGrowth + 2 * kSummaryColumnGrowth;

// FrmFiguresDialog: the decimals of the summary page, three options and "終了".
class FiguresDialog : public QDialog {
public:
    explicit FiguresDialog(QWidget* owner);
    // The index (1, 2 or 3) of the first selected option.
    int decimals() const;
    QRadioButton* option(int index) const { return options_[static_cast<std::size_t>(index - 1)]; }
    QPushButton* okButton() const { return ok_; }

private:
    std::array<QRadioButton*, 3> options_{};
    QPushButton* ok_ = nullptr;
};

// Shows the decimals dialog modally: the option chosen with "終了", 3 when it is closed with
// its close box.
int chooseSummaryDecimals(QWidget* owner);

class SummaryWindow : public QDialog {
public:
    SummaryWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier, std::filesystem::path programFolder);
    ~SummaryWindow() override;

    // Form_Load: runs the readers (each failure in its own box), sets the scroll bars, builds
    // the tabs, shows the first record and lays the window out. False when a reader failed:
    // the window is then not to be shown.
    bool load();

    const SummaryTable& table() const { return *table_; }
    int currentTide() const { return currentTide_; }
    int currentPattern() const { return currentPattern_; }
    int currentSection() const { return currentSection_; }
    // The record shown (section currentSection()), -1 when there is none.
    int shownRecord() const;
    // The check point in the top row of the three-row panels.
    int firstRowCheckPoint() const { return firstRowCheckPoint_; }
    int summaryDecimals() const { return summaryDecimals_; }
    int checkPointLabelMode() const { return checkPointLabelMode_; }

    QTabBar* tbs1() const { return strips_[0]; }
    QTabBar* tbs2() const { return strips_[1]; }
    QTabBar* tbs3() const { return strips_[2]; }
    QScrollBar* vsbK() const { return scrollBars_[0]; }
    QScrollBar* vsbT() const { return scrollBars_[1]; }
    QScrollBar* vsbTe() const { return scrollBars_[2]; }
    QLabel* lbl6() const { return lbl6_; }
    QLabel* lbl7() const { return lbl7_; }
    QGroupBox* frame(int n) const { return frames_[static_cast<std::size_t>(n - 1)]; }
    QPushButton* closeButton() const { return cmnClose_; }
    QPushButton* cancelButton() const { return command1_; }
    // A label or box of the panels by array name and index ("LblLSL", 3); null when none.
    QLabel* panelLabel(const std::string& array, int index) const;
    QLineEdit* entryBox(const std::string& array, int index) const;

protected:
    // The writers of "終 了": the empty text when written, else the text of the box that
    // names the file (the window then stays open with the entries). The summary page
    // writes <nn>MATOM.PDT and then 結果のまとめ.CSV.
    virtual std::string writeSummaryEntries();
    virtual std::string writeSummaryPage();

private:
    void buildTideTabs();
    void buildPatternTabs();
    void showSummaryPanels();
    void showCheckPointRows(int first);
    void tideChosen(int index);
    void patternChosen(int index);
    void sectionChosen(int index);
    void scrolled(int value);
    void endEntryInProgress();
    void focusFirstEntry();
    void closeCommand();
    void applyLayout(const SummaryLayout& layout);
    // The labels, entry boxes and rules of the three frames.
    void buildPanels();
    SummaryRecord& shown();
    void setHeadings(int pattern);
    // The entries and panels of the shown record.
    void readSummaryEntries();
    void showSummaryEntries();
    void updateEntryVisibility();
    void storeSummaryEntries();
    void showBearingPanel();
    void showEccentricLoadPanel();
    void fillStabilityRow(int checkPoint, int first);
    void clearStabilityRow(int checkPoint, int first);

    const DataSet& ds_;
    platform::Notifier& notifier_;
    std::filesystem::path programFolder_;
    std::unique_ptr<SummaryTable> table_;
    SummaryTideMap map_;
    SummaryPatterns patterns_;
    int currentTide_ = 3, currentPattern_ = 0, currentSection_ = 0;
    int firstShownCheckPoint_ = 0, firstRowCheckPoint_ = 0;
    int checkPointLabelMode_ = 0;
    std::string checkPointLabelPrefix_;
    int summaryDecimals_ = 3;
    bool summaryLoadOk_ = true;

    std::array<QFrame*, 3> bodies_{};   // the bodies of the three strips
    std::array<QTabBar*, 3> strips_{};  // Tbs1, Tbs2, Tbs3
    std::array<QGroupBox*, 3> frames_{};
    std::array<QScrollBar*, 3> scrollBars_{};  // VsbK, VsbT, VsbTe
    QLabel *lbl6_ = nullptr, *lbl7_ = nullptr;
    QPushButton *cmnClose_ = nullptr, *command1_ = nullptr;
    SummaryPanelWidgets* panels_ = nullptr;  // owned by the window
    std::array<int, 3> captionBreaks_{};      // the lines that the strips' captions add to their rows
};

// The captions of a tab strip `room` pixels wide whose tabs are each `padding` wider than
// their text: as they are when the tabs stand side by side on one line; else each broken into
// lines (at its word boundaries where it can, else anywhere) at the widest line width at which
// they do. No character is dropped or added but the breaks (a blank at a break gives way to it).
QStringList fitTabCaptions(const QStringList& captions, const QFont& font, int room, int padding);

// Opens the summary window modally over its owner; after a reader's failure it is not shown.
void showSummaryWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier,
                       const std::filesystem::path& programFolder);

// Installs the window as the main window's summary ("結果のまとめ").
void installSummaryWindow(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
