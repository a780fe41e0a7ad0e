// The about box and the case-title dialog of the main window.
#pragma once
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

// Custom1: the report order, the first heading level and 24 free case titles.
class CaseTitleDialog : public QDialog {
public:
    explicit CaseTitleDialog(QWidget* owner);
    QRadioButton* option(int index) const { return options_[index]; }   // Option1(0..4)
    QLineEdit* title(int index) const { return texts_[index]; }         // Text1(0..23)
    QPushButton* button(int index) const { return cmd_[index]; }        // cmd(0..1)
private:
    void accept() override;
    std::array<QRadioButton*, 5> options_{};
    std::array<QLineEdit*, 24> texts_{};
    std::array<QPushButton*, 2> cmd_{};
};

}  // namespace design
