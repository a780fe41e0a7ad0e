// The about box and the case-title dialog of the main window.
#pragma once
#include "design/model/dataset.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace design {

// The years of the about box: the first year alone, or "first-current".
std::string aboutYears(int firstYear, int currentYear);

inline constexpr int kAboutFirstYear = 2026;

class AboutDialog : public QDialog {
public:
    AboutDialog(QWidget* owner, const std::string& versionText, int currentYear,
                std::function<void(const std::string&)> openProductPage);
    QLabel* versionLabel() const { return version_; }
    QLineEdit* yearsText() const { return text1_; }
    QPushButton* okButton() const { return ok_; }
    QLineEdit* urlText() const { return text5_; }
private:
    QLabel* version_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// What the case-title dialog edits: the report order, the first heading level and 24 free
// case titles.
struct CaseTitles {
    std::array<std::string, kCustomCaseTitleCapacity> titles{};
    int16_t order = 0;    // CaseOrder: 0 tide-state-direction, 1 state-direction-tide, 2 state-tide-direction
    int16_t heading = 0;  // headingSwitch: 0 the first heading not printed, 1 printed
    friend bool operator==(const CaseTitles&, const CaseTitles&) = default;
};
CaseTitles caseTitlesOf(const DataSet& ds);
void apply(const CaseTitles& titles, DataSet& ds);

// Custom1: works on a copy; the opener applies `result()` after "O K".
class CaseTitleDialog : public QDialog {
public:
    CaseTitleDialog(QWidget* owner, const CaseTitles& titles);
    CaseTitles result() const;
    QRadioButton* option(int index) const { return options_[index]; }  // Option1(0..4)
    QLineEdit* title(int index) const { return texts_[index]; }        // Text1(0..23)
    QPushButton* button(int index) const { return cmd_[index]; }       // cmd(0..1)
private:
    std::array<QRadioButton*, 5> options_{};
    std::array<QLineEdit*, 24> texts_{};
    std::array<QPushButton*, 2> cmd_{};
    CaseTitles titles_;
};

// Opens the case-title dialog modally on the data set's values and applies the result after
// "O K"; cancel and the close box leave the data set as it was. True when applied.
bool editCaseTitles(QWidget* owner, DataSet& ds);

}  // namespace design
