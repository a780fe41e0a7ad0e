// FrmPsfH30, "部分係数設定（H30港湾基準）": the partial factors of the 2018 standard
// (partial_factors_2018.h), with the reference list of the standard's factors beside them.
// Value in, value out: `result()` is the table of the boxes; the opener applies it after
// "終　了" only.
#pragma once
#include "design/dialogs/partial_factors_2018.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;
class QGroupBox;

namespace design {

class MainWindow;
class ShellNotifier;
class ViewGrid;

// The form's widths (12000 and 16965) grow by the widening of the right-hand column, whose
// state captions stand whole beside their boxes at our fonts.
inline constexpr int kPartialFactors2018Growth = 1680;
inline constexpr int kPartialFactors2018Narrow = 12000 + kPartialFactors2018Growth;
// The wide window grows further so that the list shows its structure names whole; it still
// fits a screen 1280 pixels wide.
inline constexpr int kPartialFactors2018ListGrowth = 375;
inline constexpr int kPartialFactors2018Wide = 16965 + kPartialFactors2018Growth + kPartialFactors2018ListGrowth;
inline constexpr int kPartialFactors2018Height = 7560;

class PartialFactors2018Dialog : public QDialog {
public:
    PartialFactors2018Dialog(QWidget* owner, const H30PartialFactorTable& table);
    // The table with every box stored into it.
    H30PartialFactorTable result() const;

    QLineEdit* box(int array, int index) const { return boxes_[h30BoxPosition(array, index)]; }
    QPushButton* finishButton() const { return command1_[0]; }  // Command1(0)
    QPushButton* cancelButton() const { return command1_[1]; }  // Command1(1)
    QPushButton* listButton() const { return command2_; }       // Command2
    QGroupBox* referenceFrame() const { return frame4_; }       // Frame4
    ViewGrid* referenceList() const { return list_; }

private:
    void build();
    void toggleList();

    H30PartialFactorTable table_;
    std::array<QLineEdit*, kH30BoxCount> boxes_{};
    QPushButton* command1_[2] = {};
    QPushButton* command2_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    ViewGrid* list_ = nullptr;
};

// Opens the dialog modally and, after "終　了", stores its table. True when it stored.
bool editPartialFactors2018(QWidget* owner, DataSet& ds);

void installPartialFactors2018(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
