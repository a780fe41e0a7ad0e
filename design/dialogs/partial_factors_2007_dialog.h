// FrmPSafetyFactor, "部分係数設定": the partial factors of the 2007 standard, with the import
// and export of partial-factor files (partial_factor_file.h) and the list of the standard's
// factor tables beside them. The rules live in partial_factors_2007.h.
//
// Value in, value out: the dialog works on a copy of the table and `result()` is what the
// data set holds once it has closed: the stored boxes after "終  了", the table as it was at
// opening after "取  消", and after the close box the table as imports and the stores of
// exports left it (box edits not stored are lost). The opener applies it however the dialog
// closed.
#pragma once
#include "design/dialogs/partial_factor_file.h"
#include "design/dialogs/partial_factors_2007.h"

#include <QDialog>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace design {

class MainWindow;
class ShellNotifier;

// The window's width in twips, narrow and with the list of factor tables, and its height.
// The form's widths (10725 and 17610) grow with the columns of the factor table, each wide
// enough for its heading (two lines) at our fonts, and with the column of the row labels,
// wide enough for a tide name of 15 bytes of the widest letter. The list of factor tables
// beside the table gives up part of that growth (its page shows a note that wraps), so that
// the wide window grows less.
inline constexpr int kPartialFactors2007LabelGrowth = 960;
inline constexpr int kPartialFactors2007Growth = 960 + kPartialFactors2007LabelGrowth;
inline constexpr int kPartialFactors2007ListNarrowing = 600;
inline constexpr int kPartialFactors2007Narrow = 10725 + kPartialFactors2007Growth;
inline constexpr int kPartialFactors2007Wide = 17610 + kPartialFactors2007Growth - kPartialFactors2007ListNarrowing;
inline constexpr int kPartialFactors2007Height = 11400;

class PartialFactors2007Dialog : public QDialog {
public:
    // `tideNames`: the names of the four tide levels as the design conditions page shows
    // them; `programFolder`: where the file dialogs start.
    PartialFactors2007Dialog(QWidget* owner, const H19PartialFactorTable& table,
                             const std::array<std::string, 4>& tideNames, ShellNotifier& notifier,
                             std::string programFolder);
    const H19PartialFactorTable& result() const { return table_; }

    // The boxes into the table; false (nothing stored) when a box reads as zero.
    bool store();
    // The table into the boxes.
    void fill();
    void importFile();
    void exportFile();

    QLineEdit* tableBox(int index) const { return tableBoxes_[index]; }    // Txt_Psf
    QLineEdit* bishopBox(int index) const { return bishopBoxes_[index]; }  // Txt_PsfS
    QLineEdit* frameBox(int index) const { return frameBoxes_[index]; }    // Txt_PsfZ
    QLabel* rowLabel(int index) const { return rowLabels_[index]; }        // Lbl_Psf
    QPushButton* finishButton() const { return end_[0]; }                  // Cmd_End(0)
    QPushButton* cancelButton() const { return end_[1]; }                  // Cmd_End(1)
    QPushButton* listButton() const { return list_; }                      // Command1
    QPushButton* importButton() const { return import_; }                  // Cmd_OpenFile
    QPushButton* exportButton() const { return export_; }                  // Cmd_WriteFile
    QTabWidget* tables() const { return tabs_; }                           // SSTab1
    // Tests: how the export puts its lines into the file.
    void setLineOutput(LineOutput output) { output_ = std::move(output); }

private:
    void build();
    void finish();
    void cancel();
    void toggleList();
    H19BoxTexts boxTexts() const;

    H19PartialFactorTable original_, table_;
    ShellNotifier& notifier_;
    std::string programFolder_;
    LineOutput output_ = putAllLines;
    std::array<QLineEdit*, kFactorTableBoxes> tableBoxes_{};
    std::array<QLineEdit*, kBishopBoxes> bishopBoxes_{};
    std::array<QLineEdit*, kFrameFactorBoxes> frameBoxes_{};
    std::array<QLabel*, 17> rowLabels_{};
    QPushButton* end_[2] = {};
    QPushButton *list_ = nullptr, *import_ = nullptr, *export_ = nullptr;
    QTabWidget* tabs_ = nullptr;
};

// Opens the dialog modally on the data set's table and applies what it leaves.
void editPartialFactors2007(QWidget* owner, DataSet& ds, const std::array<std::string, 4>& tideNames,
                            ShellNotifier& notifier, const std::string& programFolder);

void installPartialFactors2007(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
