// FrmGenGai, "限界状態時－他外力" / "水位トライアル時－他外力": the other forces of the 13
// limit-state cases (GaiMode 0, six tabs of captioned frames with one force grid each) or of
// the two cases of the tsunami water-level trial (any other GaiMode, one tab of two grids
// with the partial-factor columns). Value in, value out: the grids are filled from the
// mode's table; "終了" stores them into a copy that the opener applies; "取消" and the close
// box leave the data set as it was.
#pragma once
#include "design/dialogs/limit_state_forces.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace design {

class EditGrid;
class MainWindow;
class ShellNotifier;

class ForceCasesDialog : public QDialog {
public:
    ForceCasesDialog(QWidget* owner, int gaiMode, const DataSet& ds);

    ForceDialogMode mode() const { return mode_; }
    // The tables as "終了" stored them (the ones handed in until then); only the mode's
    // table ever changes.
    const LimitStateForceTable& limitStateResult() const { return limitState_; }
    const TrialForceTable& trialResult() const { return trial_; }

    QTabWidget* tabs() const { return tabs_; }                                          // SSTab1
    EditGrid* grid(int k) const { return grids_[static_cast<std::size_t>(k)]; }         // P_Grid(k)
    QGroupBox* caseFrame(int k) const { return frames_[static_cast<std::size_t>(k)]; }  // Frame1(k)
    QLineEdit* hintBox() const { return hint_; }                                        // Txt_Msg
    QPushButton* finishButton() const { return buttons_[0]; }                           // Cmd_End(0)
    QPushButton* cancelButton() const { return buttons_[1]; }                           // Cmd_End(1)

private:
    void build();
    void fillGrid(int k, std::span<const OtherForceRow> rows, int16_t count);
    void finish();

    ForceDialogMode mode_;
    int checkPoints_ = 0;
    int16_t notation_ = 0;
    LimitStateForceTable limitState_;
    TrialForceTable trial_;
    QTabWidget* tabs_ = nullptr;
    std::array<QGroupBox*, kForceDialogFrames> frames_{};
    std::array<EditGrid*, kForceDialogFrames> grids_{};
    QLineEdit* hint_ = nullptr;
    std::array<QPushButton*, 2> buttons_{};
};

// Opens the dialog modally in the mode of `gaiMode` and, after "終了", stores the mode's
// table into the data set. True when it stored.
bool editForceCases(QWidget* owner, DataSet& ds, int gaiMode);

void installForceCasesDialog(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
