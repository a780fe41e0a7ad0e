// The tsunami water-level trial page (page 7, tab_gm(7) "津波トライアル") of the main window:
// the formula and the pressure correction factors per water-level pattern, the amplitude
// rule, α and λ of the Tanimoto formula with wave-absorbing cover, the tide level and the
// imported water-level history. Its rules live in tsunami_trial.h; this file holds the
// widgets only. The run, result and Bishop-data buttons belong to the main window: the
// installer connects them.
#pragma once
#include "design/model/dataset.h"
#include "design/pages/tsunami_trial.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/form_kit.h"

#include <QObject>

#include <functional>

class QButtonGroup;
class QFrame;
class QLineEdit;

namespace design {

class MainWindow;

class TsunamiTrialPage : public QObject {
public:
    TsunamiTrialPage(QFrame* frame, DataSet& ds, ShellNotifier& notifier);

    void fill();   // fillTsunamiTrialPage
    void store();  // storeTsunamiTrialPage

    // The page's controls by their names ("Txt_Trial_12", "Cmb_TrialFc_0", "Opt_Trial_1" ...).
    const form::Form& controls() const { return form_; }

    // Raised by Cmd_TsuFuncExp(1).
    std::function<void()> helpClicked;

private:
    void buildForm(QFrame* frame);
    TsunamiTrialFields fields() const;
    void applyLambdaOption();  // Click of Opt_Trial
    void importHistory();      // Cmd_TuTrlWtl(0)
    void showHistoryChart();   // Cmd_TuTrlWtl(1)

    DataSet& ds_;
    ShellNotifier& notifier_;
    form::Form form_;
    QButtonGroup* amplitude_ = nullptr;  // Opt_Trial(4), (5)
    QButtonGroup* lambda_ = nullptr;     // Opt_Trial(0), (1)
    QButtonGroup* crest_ = nullptr;      // Opt_Trial(2), (3)
};

void installTsunamiTrialPage(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
