// The wave-force trial page (page 8, tab_gm(8) "波力トライアル") of the main window: the tide
// range and pitches, the deep-water wave, the sea-bed slopes, the levels and wave values of
// the wall, the decimal counts of the trial and two rules of the design wave, with the
// derived deep-water values shown while the user edits. Its rules live in
// wave_force_trial.h; this file holds the widgets only. The run and result buttons belong to
// the main window: the installer connects them.
#pragma once
#include "design/model/dataset.h"
#include "design/pages/wave_force_trial.h"
#include "design/widgets/form_kit.h"

#include <QObject>

class QButtonGroup;
class QFrame;
class QLineEdit;

namespace design {

class MainWindow;
class ShellNotifier;

class WaveForceTrialPage : public QObject {
public:
    WaveForceTrialPage(QFrame* frame, DataSet& ds);

    void fill();   // fillWaveForceTrialPage
    void store();  // storeWaveForceTrialPage

    // The page's controls by their names ("Txt_HtTrl_4", "Cbo_HtTrl_0", "Lbl_HtTrl_31" ...).
    const form::Form& controls() const { return form_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm(QFrame* frame);
    WaveForceTrialFields fields() const;
    void applyEnabling();                            // Click of Cbo_HtTrl and Opt_HtTrl
    void refreshOffshoreWaveValues();                // LostFocus of Txt_HtTrl

    DataSet& ds_;
    form::Form form_;
    QButtonGroup* hb_ = nullptr;         // Opt_HtTrl(0), (1)
    QButtonGroup* steepness_ = nullptr;  // Opt_HtTrl(2), (3)
    QButtonGroup* shoaling_ = nullptr;   // Opt_HtTrl(4), (5)
};

void installWaveForceTrialPage(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
