// FrmFU, the floating-stability dialog ("ケーソン浮遊時安定計算"): the caissons of the data set
// one at a time ("<" and ">"), the ballast, stabiliser, mat, arbitrary-load and seawater
// inputs (kept beside the data file in <stem>.KFD), and "計   算", which examines the caisson
// afloat, centred or off-centre, writes its report pages and figures, shows the states
// before and after loading in two rows, and writes the result file <stem>.KFU. The rules
// live in floating_dialog_rules.h.
#pragma once
#include "design/checks/floating_calculation.h"
#include "design/checks/floating_dialog_rules.h"
#include "design/model/dataset.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class Clock;
class Notifier;
}  // namespace platform

namespace design {

class MainWindow;
class ShellNotifier;

class FloatingStabilityDialog : public QDialog {
public:
    // The dialog reads the data set and changes nothing in it: whether a calculation wrote
    // report pages is asked of pagesWritten() by the opener.
    FloatingStabilityDialog(QWidget* owner, const DataSet& ds, platform::Notifier& notifier,
                            std::filesystem::path programFolder, platform::Clock& clock);

    // The opening: the caisson list and its marks, the rows cleared, the boxes from the
    // input file or the defaults, the first caisson shown.
    void load();

    QLineEdit* box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }  // Txt_Inp(index)
    QRadioButton* matOption(int index) const { return matOptions_[static_cast<std::size_t>(index)]; }
    QCheckBox* seawaterCheck() const { return check1_; }
    QLabel* letterLabel() const { return label1_; }
    QLabel* nameLabel() const { return label2_; }
    QLabel* positionLabel() const { return label3_; }
    QPushButton* stepButton(int index) const { return cmdFU_[static_cast<std::size_t>(index)]; }  // 0 "<", 1 ">"
    QPushButton* calculateButton() const { return command1_; }
    QPushButton* closeButton() const { return command2_; }
    // Lbl_KekOrg / Lbl_HanOrg (upper: true) and Lbl_Kek / Lbl_Han.
    QLabel* valueLabel(bool upper, int index) const;
    QLabel* verdictLabel(bool upper, int index) const;

    const std::vector<int16_t>& caissonSlots() const { return slots_; }
    int currentCaisson() const { return current_; }
    bool offCentre(int position) const { return marks_[static_cast<std::size_t>(position)]; }
    bool pagesWritten() const { return pagesWritten_; }

private:
    void showCurrentCaisson();
    void fillBoxes();
    void calculate();
    void showRow(bool upper, const ResultRowView& row);

private:
    const DataSet& ds_;
    platform::Notifier& notifier_;
    std::filesystem::path programFolder_;
    platform::Clock& clock_;
    std::vector<int16_t> slots_;
    std::vector<bool> marks_;  // off-centre
    int current_ = 0;
    bool pagesWritten_ = false;
    FloatingCalculationState state_;  // the tables of the last calculation

    std::array<QLineEdit*, kFloatingBoxCount> boxes_{};
    std::array<QRadioButton*, 2> matOptions_{};
    QCheckBox* check1_ = nullptr;
    QLabel *label1_ = nullptr, *label2_ = nullptr, *label3_ = nullptr;
    std::array<QPushButton*, 2> cmdFU_{};
    QPushButton *command1_ = nullptr, *command2_ = nullptr;
    std::array<QLabel*, 12> upperValues_{}, lowerValues_{};
    std::array<QLabel*, 3> upperVerdicts_{}, lowerVerdicts_{};
};

// Opens the dialog modally over its owner; true when a calculation wrote report pages.
bool showFloatingStabilityDialog(QWidget* owner, const DataSet& ds, platform::Notifier& notifier,
                                 const std::filesystem::path& programFolder, platform::Clock& clock);

// Installs the dialog as the main window's floating-stability window.
void installFloatingStabilityDialog(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
