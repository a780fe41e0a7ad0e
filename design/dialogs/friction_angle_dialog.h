// frmFai, "内部摩擦角の設定": the φ of a sandy ground section from N values by layers. The
// profile is typed into the input grid; "計  算" fills the result grid (thickness, effective
// overburden, φ of every layer), the means and the chart; the user types the adopted φ.
// Value in, value out: the dialog works on a copy of the worksheet, which the opener takes
// back only after "終  了"; "取 消" and the close box leave it as it was.
#pragma once
#include "design/model/n_value_phi.h"
#include "platform/notifier.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace design {

class EditGrid;
class MainWindow;
class ShellNotifier;
class ViewGrid;

// The chart (Picture2 with Picture1 inside), drawn through the canvas.
class FrictionAngleChart : public QWidget {
public:
    explicit FrictionAngleChart(QWidget* parent);
    void show(const FrictionAngleData& d);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FrictionAngleData data_;
};

class FrictionAngleDialog : public QDialog {
public:
    FrictionAngleDialog(QWidget* owner, const FrictionAngleData& d, platform::Notifier& notifier);

    const FrictionAngleData& result() const { return working_; }
    int16_t endSw() const { return endSw_; }

    EditGrid* inputGrid() const { return input_; }     // PGrd_Fai
    ViewGrid* resultGrid() const { return results_; }  // FGrd_FaiC
    FrictionAngleChart* chart() const { return chart_; }
    QLineEdit* commonUnitWeight() const { return text1_; }  // Text1
    QLineEdit* adoptedBox() const { return text2_; }        // Text2
    QLabel* meanPhi() const { return mean_[0]; }            // Label2(0)
    QLabel* meanN() const { return mean_[1]; }              // Label2(1)
    QRadioButton* modeOption(int i) const { return option_[i]; }
    QPushButton* calculateButton() const { return calculate_; }
    QPushButton* endButton() const { return end_[0]; }
    QPushButton* cancelButton() const { return end_[1]; }

    void reject() override;  // Esc and the close box: as "取 消"

private:
    void modeChosen(int mode);
    void layoutFor(int mode);
    void fillGrids(int mode);
    void calculate();

    FrictionAngleData working_;
    platform::Notifier& notifier_;
    int16_t endSw_ = 0;
    EditGrid* input_ = nullptr;
    ViewGrid* results_ = nullptr;
    FrictionAngleChart* chart_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLabel* mean_[2] = {};
    QRadioButton* option_[2] = {};
    QPushButton* calculate_ = nullptr;
    QPushButton* end_[2] = {};
    QWidget* frame2_ = nullptr;
    QWidget* frame3_ = nullptr;
    QWidget* frame4_ = nullptr;
    bool syncing_ = false;
};

// Shows the dialog modally on the worksheet; after "終  了" the worksheet takes the dialog's
// and the result is -1, otherwise it stays as it was and the result is 0.
int16_t editFrictionAngle(QWidget* owner, FrictionAngleData& d, platform::Notifier& notifier);

void installFrictionAngleDialog(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
