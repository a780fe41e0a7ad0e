// FrmMovXY, "沈下によるデータ移動": the settlement and the horizontal shift by which the
// whole cross-section moves (settlement_shift.h). Value out: the opener applies the shift
// after "OK"; "Cancel" and the close box leave the data set as it was.
#pragma once
#include "design/dialogs/settlement_shift.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace design {

class MainWindow;
class ShellNotifier;

// The window's height in twips: short (the horizontal shift below the visible part) and tall.
inline constexpr int kSettlementShortHeight = 1800;
inline constexpr int kSettlementTallHeight = 2340;

class SettlementMoveDialog : public QDialog {
public:
    explicit SettlementMoveDialog(QWidget* owner);
    SettlementShift result() const;
    bool tall() const { return tall_; }

    QLineEdit* settlementBox() const { return text_[1]; }  // Text1(1)
    QLineEdit* shiftBox() const { return text_[0]; }       // Text1(0)
    QPushButton* okButton() const { return command_[0]; }  // Command1(0)
    QPushButton* cancelButton() const { return command_[1]; }

protected:
    // A double-click on the background switches between the short and the tall window.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setTall(bool tall);
    QLineEdit* text_[2] = {};
    QPushButton* command_[2] = {};
    bool tall_ = false;
};

// Opens the dialog modally and, after "OK", moves the data set. True when it moved.
bool editSettlementShift(QWidget* owner, DataSet& ds);

void installSettlementMove(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
