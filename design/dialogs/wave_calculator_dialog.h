// FrmCalL, "波長の計算": the wave-length tool and the Goda tool (wave_calculator.h) for the
// designer. Its values live in its boxes only; the data set is neither read (but for the
// rounding rule) nor changed.
#pragma once
#include "design/model/data_rounding.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class Notifier;
}

namespace design {

class MainWindow;
class ShellNotifier;

class WaveCalculatorDialog : public QDialog {
public:
    WaveCalculatorDialog(QWidget* owner, platform::Notifier& notifier, const RoundingSwitches& rounding);

    QLineEdit* waveBox(int i) const { return text1_[i]; }                // Text1(0..3): T, h, L, g
    QLineEdit* godaBox(int i) const { return text2_[i]; }                // Text2(0..9)
    QLineEdit* resultBox(int i) const { return text3_[i]; }              // Text3(0..7)
    QLineEdit* digitsBox(int i) const { return text4_[i]; }              // Text4(0..1)
    QRadioButton* unitWeightOption(int i) const { return option1_[i]; }  // Option1(0..1)
    QPushButton* waveLengthButton() const { return command1_; }
    QPushButton* closeButton() const { return command2_; }
    QPushButton* godaButton() const { return command3_; }

    void calculateWaveLength();  // Command1
    void calculateGoda();        // Command3

private:
    platform::Notifier& notifier_;
    RoundingSwitches rounding_;
    std::array<QLineEdit*, 4> text1_{};
    std::array<QLineEdit*, 10> text2_{};
    std::array<QLineEdit*, 8> text3_{};
    std::array<QLineEdit*, 2> text4_{};
    std::array<QRadioButton*, 2> option1_{};
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
};

void installWaveCalculator(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
