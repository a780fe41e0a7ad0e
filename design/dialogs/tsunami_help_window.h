// Form2, "津波式": the tsunami formula help, modeless beside the main window. One panel
// (Frame4: the figure Image1 and the text Text1) serves all six tabs. It computes nothing,
// touches no data and reports nothing; its close box simply closes it.
#pragma once
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace design {

class MainWindow;
class ShellNotifier;

class TsunamiHelpWindow : public QWidget {
public:
    // Placed with its top level with the owner's and its left edge at the owner's right edge.
    explicit TsunamiHelpWindow(QWidget* owner);

    QTabWidget* tabs() const { return tab_; }       // SSTab1
    QWidget* panel() const { return panel_; }       // Frame4
    QLabel* figure() const { return image_; }       // Image1
    QPlainTextEdit* text() const { return text_; }  // Text1

private:
    void showTab(int tab);  // the tab's Click: the panel's figure and text
    QTabWidget* tab_ = nullptr;
    QWidget* panel_ = nullptr;
    QLabel* image_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

// Installs showTsunamiHelp (a new window, loaded afresh) and closeTsunamiHelp (closes the
// window when it is open).
void installTsunamiHelp(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
