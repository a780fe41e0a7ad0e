// frmHarbors, the eccentric inclined load window of the port standard ("偏心傾斜荷重の検討 -
// ビショップ法結果入力"): per active load case the loads on the rubble mound from VEXHSK.DAT
// and a cell for the circular-slip result that the user found in the slope-stability
// program; the inputs of the slope-stability exports below. "帳票作成" rewrites VEXHSK.DAT,
// completes the eccentric inclined load page and keeps the inputs in <stem>.SBB and the
// results in <stem>.SBF; the clipboard button copies the loads for the slope-stability
// program. Normal mode (0) opens from the menu, trial mode (1) from the tsunami trial page.
#pragma once
#include "design/checks/bishop_rows.h"
#include "design/checks/slope_inputs.h"
#include "design/model/dataset.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Notifier;
}

namespace design {

class EditGrid;
class MainWindow;
class ShellNotifier;

class HarborsWindow : public QDialog {
public:
    // `rows` is the table the program keeps from one opening to the next.
    HarborsWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier, std::filesystem::path programFolder,
                  BishopRowTable& rows, int trlMode, std::string checkRatioName);

    // The opening: reads VEXHSK.DAT (normal mode), the inputs and the entered results, tells
    // a data set changed since the last run, sets the buttons of the mode and fills the grid.
    void load();

    int trlMode() const { return trlMode_; }
    EditGrid* grid() const { return grid_; }
    QPushButton* makePageButton() const { return cmnMakePDT_; }
    QPushButton* clipboardButton() const { return cmdClip_; }
    // The caption of the clipboard button, which wraps over the button.
    QLabel* clipboardCaption() const { return clipCaption_; }
    QPushButton* closeButton() const { return cmdClose_; }
    QPushButton* exportButton(int index) const { return cmdRlp_[static_cast<std::size_t>(index)]; }
    QLineEdit* slopeBox(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
    const BishopRowTable& rows() const { return rows_; }

    // Takes the entered results from the grid into the rows.
    void takeGridFactors();

private:
    void readSlopeInputs();
    std::array<std::string, kSlopeInputCount> boxTexts() const;
    bool writeSlopeInputs();
    void readBishopFactorFile();
    bool writeBishopFactorFile();
    void setModeButtons();
    void fillBishopGrid();
    void makePageCommand();
    void clipboardCommand();
    void exportCommand(int index);
    void trialExportCommand();
    bool named() const;
    std::filesystem::path sideFile(const char* extension) const;
    void cannotWrite(const std::filesystem::path& path);

    const DataSet& ds_;
    platform::Notifier& notifier_;
    std::filesystem::path programFolder_;
    BishopRowTable& rows_;
    int trlMode_;
    std::string checkRatioName_;

    EditGrid* grid_ = nullptr;
    QPushButton *cmnMakePDT_ = nullptr, *cmdClip_ = nullptr, *cmdClose_ = nullptr;
    QLabel* clipCaption_ = nullptr;
    std::array<QPushButton*, 2> cmdRlp_{};
    std::array<QLineEdit*, kSlopeInputCount> boxes_{};
};

// Opens the window modally over its owner in the mode.
void showHarborsWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier,
                       const std::filesystem::path& programFolder, BishopRowTable& rows, int trlMode,
                       const std::string& checkRatioName);

// Installs the window as the main window's eccentric-load window (showHarbors, both modes).
void installHarborsWindow(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
