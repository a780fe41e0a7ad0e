// FrmUragome, "腹付工による検討": the harbour-side berm's PH2max and PV per check point and
// tide level, the entry mode, the kind of berm and the dimensions of a rubble berm
// (berm_resistance.h). Value in, value out: the opener applies `result()` after "終  了";
// "取  消" and the close box leave the data set as it was.
#pragma once
#include "design/dialogs/berm_resistance.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace design {

class EditGrid;
class MainWindow;
class ShellNotifier;
class ViewGrid;

class BermDialog : public QDialog {
public:
    BermDialog(QWidget* owner, const BermConditions& berm, const CheckPointTable& points, int16_t notation);
    // The berm as "終  了" stored it (the one handed in until then).
    const BermConditions& result() const { return result_; }

    QRadioButton* option(int index) const { return options_[index]; }   // Option1
    EditGrid* valueGrid() const { return values_; }                     // PLK_FLG1
    ViewGrid* headerGrid() const { return header_; }                    // Flx_Grid1
    QLineEdit* dimensionBox(int index) const { return text1_[index]; }  // Text1
    QPushButton* finishButton() const { return command1_[0]; }          // Command1(0)
    QPushButton* cancelButton() const { return command1_[1]; }          // Command1(1)
    QLabel* hintPanel() const { return hint_; }                         // StatusBar1, panel 1

private:
    void build();
    void applyEntryMode();
    void finish();

    BermConditions result_;
    QRadioButton* options_[4] = {};
    QButtonGroup *modeGroup_ = nullptr, *kindGroup_ = nullptr;
    EditGrid* values_ = nullptr;
    ViewGrid* header_ = nullptr;
    QLineEdit* text1_[5] = {};
    QPushButton* command1_[2] = {};
    QStatusBar* status_ = nullptr;
    QLabel* hint_ = nullptr;
};

// Opens the dialog modally and, after "終  了", stores the berm. True when it stored.
bool editBermResistance(QWidget* owner, DataSet& ds);

void installBermResistance(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
