// frmFishingPort, the eccentric inclined load check by the fishing-port standard of 1999
// ("偏心傾斜荷重の検討 - 漁港基準1999年版"): per row of VEXHSK.DAT tanθ, |ε|, φ, N and F in a
// grid where φ or N may be typed; "グラフチェック" shows the N charts of the focused row
// (frmGraph1 with one chart, frmGraph2 with two); "帳票作成" rewrites VEXHSK.DAT with φ, N
// and F and writes the page <nn>HSKKJ.PDT with its figure list.
#pragma once
#include "design/checks/fishing_port_charts.h"
#include "design/model/dataset.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace platform {
class Notifier;
}

namespace design {

class EditGrid;
class MainWindow;
class ShellNotifier;

// What the check keeps for as long as the program runs: the charts (read at the first opening
// that finds all four whole), the rows' chart values and the row the chart windows show.
struct FishingPortState {
    ChartCurveTable charts;
    bool chartsLoaded = false;
    ChartCheckTable checks{};
    GraphSelection selection;
};

// The chart window of a row: frmGraph1 with the row's one chart, frmGraph2 with its two.
class FishingPortGraphWindow : public QDialog {
public:
    FishingPortGraphWindow(QWidget* owner, const FishingPortState& state, const std::array<std::string, 4>& tideNames);
    int chartCount() const { return count_; }
    // The label lblT(i) or lblD(i).
    QLabel* label(const char* name, int index) const;

private:
    int count_;
};

class FishingPortWindow : public QDialog {
public:
    FishingPortWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier,
                      std::filesystem::path programFolder, FishingPortState& state);

    // The opening: reads VEXHSK.DAT and, until they were read whole once, the charts, computes
    // every row and fills the grid. False when the window is not to be shown (a file that is
    // missing or damaged, a row with V or B of 0), after the box that says why. A row whose N
    // comes out below 0 or whose values are no finite numbers shows no φ, N or F; its box
    // names it, here and after an edit that leads to it, and "帳票作成" and the chart check
    // refuse while it stands.
    bool load();

    EditGrid* grid() const { return grid_; }
    QPushButton* graphButton() const { return cmdG_; }
    QPushButton* makePageButton() const { return cmnMakePDT_; }
    QPushButton* closeButton() const { return cmdClose_; }
    const EccentricLoadFile& rows() const { return file_; }

    // The chart window of the grid's current row, built for a test to look at without
    // showing it modally; nothing for a row of φ 0, a row without a sound N or no row.
    std::unique_ptr<FishingPortGraphWindow> graphWindowOfCurrentRow();

private:
    void fillChartGrid();
    void showRowValues(int gridRow);
    std::string rowLabel(int row) const;
    std::vector<std::string> refusedRowLabels() const;
    void cellEdited(int row, int column);
    void graphCommand();
    void makePageCommand();
    void cannotWrite(const std::filesystem::path& path);
    RoundingSwitches rounding() const;
    double gammaA() const;

    const DataSet& ds_;
    platform::Notifier& notifier_;
    std::filesystem::path programFolder_;
    FishingPortState& state_;
    std::array<std::string, 4> tideNames_;
    EccentricLoadFile file_;

    EditGrid* grid_ = nullptr;
    QPushButton *cmdG_ = nullptr, *cmnMakePDT_ = nullptr, *cmdClose_ = nullptr;
};

// Opens the window modally over its owner.
void showFishingPortWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier,
                           const std::filesystem::path& programFolder, FishingPortState& state);

// Installs the window as the main window's fishing-port check (showFishingPort).
void installFishingPortWindow(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
