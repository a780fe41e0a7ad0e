// The dimension-line page (page 5, tab_gm(5) "寸法線") of the main window: for each of the
// five sets of dimension points a colour swatch lbl_SP, a register and a clear option
// opt_SP and a clear-all button cmd_SP. The editing lives in dimension_lines.h; this file
// holds the widgets.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>

#include <cstdint>

#include "design/model/dataset.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/form_kit.h"

class QButtonGroup;

namespace design {

class MainWindow;

class DimensionLinesPage : public QObject {
public:
    // The controls go onto `parent` (the page's tab); `snMode` is the main window's sn_mode;
    // prompts go to `hintPanel` (the status bar's first panel).
    DimensionLinesPage(QWidget* parent, DataSet& ds, ShellNotifier& notifier, int16_t& snMode, QLabel* hintPanel);

    void mouseDown(int button, double x, double y);  // editDimensionPointsByMouse
    // The page's own step when it is entered: the prompt of opt_SP(0) or opt_SP(1) when on.
    void enter();
    void clearAll(int set);  // cmd_SP(set)

    const form::Form& controls() const { return form_; }
    QButtonGroup* options() const { return options_; }

protected:
    // The options' focus: their prompts.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPrompt(std::string_view text);

    DataSet& ds_;
    ShellNotifier& notifier_;
    int16_t& snMode_;
    QPointer<QLabel> hint_;
    form::Form form_;
    QButtonGroup* options_ = nullptr;
};

void installDimensionLinesPage(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
