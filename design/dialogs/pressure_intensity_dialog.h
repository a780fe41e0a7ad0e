// FrmInpHatT, "波圧強度設定" / "津波波圧強度設定": the pressure intensities of the eight
// cases of waves (HtSw 0) or tsunami (HtSw 1) entered by hand, one case per tab: the front
// and back intensity grids, the bottom and crown uplift grids, the buoyancy switch, the
// uplift derived from the pressure rows, and the section view with the case's diagrams
// (pressure_view.h). Value in, value out: the dialog edits a copy of the eight records,
// which the opener applies after "終  了"; "取  消" and the close box leave the data set as it
// was.
#pragma once
#include "design/dialogs/pressure_view.h"
#include "platform/notifier.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <string>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace design {

class EditGrid;
class MainWindow;
class ShellNotifier;

// What the design conditions page hands over: the tide names and level texts of its boxes
// and its 24 load-case boxes.
struct IntensityOpening {
    int htSw = 0;
    std::array<std::string, 4> tideNames;
    std::array<std::string, 4> levels;
    std::array<bool, 24> cases{};
};

class PressurePicture;

class PressureIntensityDialog : public QDialog {
public:
    PressureIntensityDialog(QWidget* owner, const IntensityOpening& opening, const DataSet& ds,
                            platform::Notifier& notifier);
    ~PressureIntensityDialog() override;

    // The eight records as "終  了" left them (those handed in until then).
    const IntensityRecords& result() const { return result_; }
    const IntensityRecords& workRecords() const { return work_; }
    int currentCase() const { return current_; }
    const PressureView& view() const { return view_; }
    PressureViewData viewData() const;

    QTabWidget* tabs() const { return tabs_; }                                                    // Tab_HatT
    EditGrid* intensityGrid(int side) const { return hatGrid_[static_cast<std::size_t>(side)]; }  // Hat_Grid
    EditGrid* upliftGrid(int kind) const { return yatGrid_[static_cast<std::size_t>(kind)]; }     // Yat_Grid
    QGroupBox* sideFrame(int i) const { return frame1_[static_cast<std::size_t>(i)]; }            // Frame1
    QRadioButton* buoyancyOption(int i) const { return optFrk_[static_cast<std::size_t>(i)]; }    // Opt_Frk
    QLineEdit* buoyancyLevel(int side) const { return text1_[static_cast<std::size_t>(side)]; }   // Text1
    QPushButton* bottomUpliftButton() const { return cmdBottom_; }                                // Cmd_YkSetB
    QPushButton* crownUpliftButton() const { return cmdCrown_; }                                  // Cmd_YkSetT
    QPushButton* finishButton() const { return cmdHat_[0]; }                                      // Cmd_Hat(0)
    QPushButton* cancelButton() const { return cmdHat_[1]; }                                      // Cmd_Hat(1)
    QPushButton* zoomButton() const { return command1_; }                                         // Command1
    QPushButton* panButton(int i) const { return command3_[static_cast<std::size_t>(i)]; }        // Command3
    QPushButton* resetButton() const { return command4_; }                                        // Command4
    QPushButton* stepButton(int i) const { return command5_[static_cast<std::size_t>(i)]; }       // Command5
    QLabel* checkPointCaption() const { return label3_; }                                         // Label3
    QLineEdit* hintBox() const { return hint_; }                                                  // Txt_Msg
    QWidget* picture() const;                                                                     // Picture1

    // The picture as last painted.
    const QImage& image() const;

    // A click on the picture at (x, y) of its scale, button 1 left, 2 right.
    void pictureClicked(int button, double x, double y);

private:
    void build();
    void showCaseRecord(int i);
    void fillIntensityGrid(int i, int side);
    void fillUpliftGrid(int i, int kind);
    void storeCaseRecord(int i);
    void tabChanged(int index);
    void cellEdited();
    void deriveUplift(int kind);
    void relayout();
    void repaint();
    void showCaption();
    void finish();

    IntensityOpening opening_;
    const DataSet& ds_;
    platform::Notifier& notifier_;
    IntensityRecords work_{};
    IntensityRecords result_{};
    std::array<bool, kIntensityTabs> enabled_{};
    int current_ = -1;
    bool switching_ = false;
    PressureView view_;
    WallExtents wall_;

    QTabWidget* tabs_ = nullptr;
    QFrame* fraHatT_ = nullptr;
    std::array<QGroupBox*, 5> frame1_{};
    std::array<EditGrid*, 2> hatGrid_{};
    std::array<EditGrid*, 2> yatGrid_{};
    std::array<QRadioButton*, 4> optFrk_{};
    QButtonGroup* frkGroup_ = nullptr;
    std::array<QLineEdit*, 2> text1_{};
    std::array<QLabel*, 2> label2_{};
    QPushButton *cmdBottom_ = nullptr, *cmdCrown_ = nullptr;
    std::array<QPushButton*, 2> cmdHat_{};
    QPushButton* command1_ = nullptr;
    std::array<QPushButton*, 4> command3_{};
    QPushButton* command4_ = nullptr;
    std::array<QPushButton*, 2> command5_{};
    QLabel* label3_ = nullptr;
    QLineEdit* hint_ = nullptr;
    PressurePicture* picture_ = nullptr;
};

// Opens the dialog modally and, after "終  了", stores the eight records into the action's
// table. True when it stored.
bool editPressureIntensities(QWidget* owner, DataSet& ds, const IntensityOpening& opening,
                             platform::Notifier& notifier);

void installPressureIntensityDialog(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
