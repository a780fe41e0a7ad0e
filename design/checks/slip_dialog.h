// frmSuberi, the straight-line slip dialog ("直線すべりの検討"): the load cases of the last
// engine run from VEXHSK.DAT in a grid whose V and H the user may change, the mound, rubble,
// block and factor inputs in boxes (kept per data file in <stem>.SBL), and "計  算", which
// computes every case, shows the results, writes the slip page with its figures, the inputs
// and the check values for the results summary (VEXSBL.DAT).
#pragma once
#include "design/checks/slip_grid.h"
#include "design/checks/slip_records.h"
#include "design/model/dataset.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class Notifier;
}

namespace design {

class EditGrid;
class MainWindow;
class ShellNotifier;

class SlipDialog : public QDialog {
public:
    SlipDialog(QWidget* owner, const DataSet& ds, platform::Notifier& notifier, std::filesystem::path programFolder,
               std::string checkRatioName);

    // The opening: the load cases, the names, the boxes (from .SBL or the defaults), the grid
    // and the factor frame of the method.
    void load();

    EditGrid* grid() const { return grid_; }
    QLineEdit* box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
    QLabel* boxLabel(int index) const;  // Lbl_Sbr(index)
    QRadioButton* startOption(int index) const { return options_[static_cast<std::size_t>(index)]; }
    QGroupBox* factorFrame() const { return frame1_; }
    QPushButton* calculateButton() const { return command2_; }
    QPushButton* closeButton() const { return command1_; }
    QPushButton* exportButton() const { return command3_; }
    // The caption of the export button, which wraps over the button.
    QLabel* exportCaption() const { return command3Caption_; }
    const SlipState& state() const { return state_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readLoadCases();
    void fillBoxes();
    void setFactorFrame();
    void refreshGrid();
    void takeGridLoads();
    void calculate();
    bool valuesUsable(const SlipBoxTexts& texts);
    std::string boxName(int index) const;
    void exportCommand();
    bool named() const;
    void cannotWrite(const std::filesystem::path& path);

    const DataSet& ds_;
    platform::Notifier& notifier_;
    std::filesystem::path programFolder_;
    std::string checkRatioName_;
    SlipState state_;
    bool casesDamaged_ = false;  // VEXHSK.DAT could not be read whole: nothing is written
    std::vector<int> refused_;   // boxes whose text was refused since the user last moved to a box
    bool guarding_ = false;  // the guard runs before a calculation

    EditGrid* grid_ = nullptr;
    std::array<QLineEdit*, kSlipBoxCount> boxes_{};
    std::array<QRadioButton*, 2> options_{};
    QButtonGroup* optionGroup_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QPushButton *command1_ = nullptr, *command2_ = nullptr, *command3_ = nullptr;
    QLabel* command3Caption_ = nullptr;
};

// Opens the dialog modally over its owner.
void showSlipDialog(QWidget* owner, const DataSet& ds, platform::Notifier& notifier,
                    const std::filesystem::path& programFolder, const std::string& checkRatioName);

// Installs the dialog as the main window's straight-line slip window.
void installSlipDialog(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
