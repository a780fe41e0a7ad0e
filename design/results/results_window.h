// frmDispResult, the results window: the results of the last calculation as VEXRES.DAT holds
// them, on one tab per tide level; six case buttons per tab choose the load case, and three
// grids show its sliding and overturning per check point (grd1), the reaction under the wall
// bottom (Grd3) and the bearing capacity per ground section (grd2). Two check boxes switch
// grd1 to the back-fill or the cellular pull-out results. The window only reads: it reads
// the file afresh each time it opens and is discarded when it closes.
#pragma once
#include "design/model/dataset.h"
#include "design/results/result_view.h"
#include "design/widgets/twips.h"

#include <QDialog>
#include <QPoint>

#include <array>
#include <filesystem>
#include <map>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace platform {
class Notifier;
}

namespace design {

class MainWindow;
class ShellNotifier;
class ViewGrid;

// Puts a cell's text into a grid and, unless it keeps its colour, its fore colour.
void putGridText(ViewGrid* grid, int row, int column, const GridText& cell);

class ResultsWindow : public QDialog {
public:
    ResultsWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier, std::filesystem::path programFolder);
    ~ResultsWindow() override;

    // Form_Load: reads VEXRES.DAT, captions and lays out the tabs, enables the tabs and case
    // buttons of the cases in the file and shows the first case of each tab. False when the
    // file could not be read: its box has been shown and the window is not to be shown.
    bool load();

    // Reads VEXRES.DAT of the program folder into the window's records; false (after the
    // box) when it is missing, unreadable or damaged.
    bool subChk_kekka_in();
    // Lays out one tab: its grids with their headings, labels, buttons and check boxes.
    void subGamenHaiti(int tab);
    // Shows a case of a tab: headings, the bold button, the check boxes and the grids.
    void selectResultCase(int tab, int caseCode);
    // Fills grd1, Grd3 and grd2 of the tab for the case in the view the check boxes ask for.
    void fillResultGrids(int tab, int caseCode);

    const ResultCaseSet& results() const { return *results_; }
    int selectedCaseCode(int tab) const { return selectedCaseCode_[static_cast<std::size_t>(tab)]; }

    // The controls, by tab (0 to 3) and case code (0 to 5).
    QTabWidget* tabs() const { return tabs_; }
    QPushButton* closeButton() const { return cmdClose_; }
    ViewGrid* grd1(int tab) const { return at(tab).grd1; }
    ViewGrid* grd2(int tab) const { return at(tab).grd2; }
    ViewGrid* grd3(int tab) const { return at(tab).grd3; }
    QLabel* lblT(int tab) const { return at(tab).lblT; }
    QLabel* lblTT(int tab) const { return at(tab).lblTT; }
    QLabel* lblAnk(int tab) const { return at(tab).lblAnk; }
    QCheckBox* chkZan(int tab) const { return at(tab).chkZan; }
    QCheckBox* chkSnk(int tab) const { return at(tab).chkSnk; }
    QPushButton* caseButton(int tab, int caseCode) const {
        return at(tab).caseButtons[static_cast<std::size_t>(caseCode)];
    }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Tab {
        ViewGrid *grd1 = nullptr, *grd2 = nullptr, *grd3 = nullptr;
        QLabel *lblT = nullptr, *lblTT = nullptr, *lblAnk = nullptr;
        QCheckBox *chkZan = nullptr, *chkSnk = nullptr;
        std::array<QPushButton*, kResultCaseCodes> caseButtons{};
    };
    const Tab& at(int tab) const { return tabs4_[static_cast<std::size_t>(tab)]; }
    void buildTab(int tab);
    void placeOnTab(QWidget* widget, int x, int y, int w, int h);
    void applyPlaces();
    void layoutStabilityGrid(int tab);
    void layoutBearingGrid(int tab);
    void layoutBottomGrid(int tab);
    void enableResultTabs();
    void setResultHeadings(int tab, int caseCode);
    void fitResultHeadings(int tab);
    void markSelectedCaseButton(int tab, int caseCode);
    void updateResultCheckBoxes(int tab, int caseCode);
    void checkBoxClicked(int tab, bool backFill);
    void fillBearingGrid(int tab, const ResultCase& c);

    const DataSet& ds_;
    platform::Notifier& notifier_;
    std::filesystem::path programFolder_;
    std::unique_ptr<ResultCaseSet> results_;
    QTabWidget* tabs_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    std::array<Tab, kResultTides> tabs4_{};
    std::array<int16_t, kResultTides> selectedCaseCode_{};
    // Places of the controls on the tabs, in twips from the tab control's corner.
    std::map<QWidget*, TwipRect> places_;
    QPoint pageOffset_;
};

// Opens the results window modally over its owner; a file that cannot be read is told in a
// box and the window is not shown.
void showResultsWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier,
                       const std::filesystem::path& programFolder);

// Installs the window as the main window's results window ("結果表示" and the end of a
// calculation).
void installResultsWindow(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
