// FrmTuWtlRes, the result window of the tsunami water-level trial ("水位トライアル計算結果"):
// for the push and the pull wave the worst time steps of sliding and overturning per check
// point (four grids, one group of rows per check point that opens and closes at its "+"
// mark) and the steps of the largest bottom reaction (two grids). It reads the trial's
// summary file each time it opens; "結果詳細ファイルの表示" opens the detail file on the
// desktop and "帳票作成" writes the trial report.
#pragma once
#include "design/model/dataset.h"
#include "design/trials/tsunami_trial_file.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <filesystem>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace design {

class MainWindow;
class ShellNotifier;
class ViewGrid;

class TsunamiResultsWindow : public QDialog {
public:
    TsunamiResultsWindow(QWidget* owner, DataSet& ds, ShellNotifier& notifier, std::string checkRatioName);

    // The opening: empties the data, reads the summary file and fills the grids.
    void load();
    // Lays out and fills the six grids from the data.
    void fillTrialResultGrids();
    // A click on a cell of rank grid d: the "+" or "-" of a group's head row opens or closes it.
    void rankGridClicked(int grid, int row, int column);
    // "結果詳細ファイルの表示".
    void showDetailFile();
    // "帳票作成".
    void makeReport();

    const TsunamiTrialData& trialData() const { return data_; }
    ViewGrid* rankGrid(int d) const { return fGrid_[static_cast<std::size_t>(d)]; }
    ViewGrid* bottomGrid(int i) const { return fGridH_[static_cast<std::size_t>(i)]; }
    QPushButton* reportButton() const { return command3_; }
    QPushButton* detailButton() const { return command1_; }
    QPushButton* closeButton() const { return command2_; }
    QPushButton* chartButton() const { return command4_; }

    // The images of the open and the closed mark (a boxed plus and a boxed minus).
    static QPixmap markImage(bool plus);

private:
    std::string stem() const;
    void fillRankGrid(int d);
    void fillBottomGrid(int i);

    DataSet& ds_;
    ShellNotifier& notifier_;
    std::string checkRatioName_;
    TsunamiTrialData data_;
    std::array<ViewGrid*, 4> fGrid_{};
    std::array<ViewGrid*, 2> fGridH_{};
    QPushButton *command1_ = nullptr, *command2_ = nullptr, *command3_ = nullptr, *command4_ = nullptr;
};

// FrmTuWtlResRank ("水位トライアル結果帳票"): the number of ranked rows the report prints.
class TrialRankDialog : public QDialog {
public:
    explicit TrialRankDialog(QWidget* owner);
    QLineEdit* rankBox() const { return txtRank_; }
    QPushButton* okButton() const { return command1_; }
    // Leaving the box shows its number as a whole number ("2.6" -> "3", empty -> "0").
    // The count confirmed last while the program runs (0 before the first), within 0 to 20.
    static int16_t& confirmedRank();

private:
    QLineEdit* txtRank_ = nullptr;
    QPushButton* command1_ = nullptr;
};

// Opens the window modally over its owner.
void showTsunamiResultsWindow(QWidget* owner, DataSet& ds, ShellNotifier& notifier, const std::string& checkRatioName);

// Installs the window as the main window's tsunami trial results (showTsunamiTrialResults).
void installTsunamiResultsWindow(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
