// FrmTrialSp, the dimension-trial window (寸法トライアル): the method, the element definition
// of the check point on display (its picture SptPic, drawn by trial_picture.h, marked with
// the mouse by trial_editing.h, zoomed and scrolled),
// the trial count, pitch and judgement switch, the trial with its result table GridA, the
// result file, and the two ways out: "適用" keeps the changed data set, "キャンセル" and the
// close box give back the data set as it was when the window opened.
//
// While a trial runs, every control but the trial button is disabled; that button reads
// "中止" and stops the trial after the running step, as the close box does.
#pragma once
#include "design/model/dataset.h"
#include "design/trials/trial_editing.h"
#include "design/trials/trial_loop.h"
#include "design/trials/trial_picture.h"
#include "design/trials/trial_results.h"
#include "design/trials/trial_state.h"
#include "design/widgets/form_kit.h"

#include <QDialog>

#include <filesystem>
#include <memory>
#include <string>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace design {

class MainWindow;
class ShellNotifier;
class ViewGrid;

// The trial's settings, kept from one opening of the window to the next while the program
// runs.
TrialSettings& dimensionTrialSettings();

class DimensionTrialWindow : public QDialog {
public:
    // `stem`: the data path without extension, or the program folder's "untitled" stem.
    DimensionTrialWindow(QWidget* owner, DataSet& ds, ShellNotifier& notifier, std::filesystem::path programFolder,
                         std::string stem);
    ~DimensionTrialWindow() override;

    // Form_Load: takes a copy of the data set, turns rectangles into arbitrary shapes,
    // reads the element file and fills the controls.
    void load();

    // The engine (runChildProgram in the program folder unless set).
    EngineRunner runEngine;

    bool running() const { return running_; }
    int currentCheckPoint() const { return currentCheckPoint_; }
    int mouseMode() const { return edit_.mouseMode; }
    int chosenBlock() const { return edit_.chosenBlock; }
    TrialElementTable& elements() { return table_; }
    const TrialResults& results() const { return results_; }
    const TrialViewExtents& view() const { return view_; }
    // What the picture's paint follows besides the data set, the view and the elements.
    TrialPaintState paintState() const;

    // The controls, by their names.
    QRadioButton* methodOption(int i) const;  // Option3(i)
    QPushButton* modeOption(int i) const;     // Option1(i)
    QButtonGroup* modeOptions() const { return modeGroup_; }
    QPushButton* zoomOption(int i) const;                   // Option2(i): zoom in, zoom out, whole section
    QScrollBar* horizontalBar() const { return hScroll_; }  // HScrl
    QScrollBar* verticalBar() const { return vScroll_; }    // VScrl
    int scrollX() const { return scrollX_; }
    int scrollY() const { return scrollY_; }
    const QCursor& zoomCursor() const;
    QPushButton* button(const char* name) const { return form_.button(name); }
    QLineEdit* countBox() const;  // Text1(0)
    QLineEdit* pitchBox() const;  // Text1(1)
    QCheckBox* judgementBox() const;
    QLabel* checkPointBox() const;  // Label1(1)
    QLabel* instructionLine() const;
    QWidget* picture() const { return picture_; }
    ViewGrid* grid() const { return grid_; }

    // The close box (and Esc): stops a running trial; else restores the data set first.
    void reject() override;
    // Every close writes the element file.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOutTable();
    // The window at its width with the trial table in view (during a trial), or without it.
    void showTable(bool shown);
    void stepCheckPoint(int by);
    void resetShownElements();
    void trialClicked();
    void runTrial();
    void setRunning(bool on);
    void showStep(const TrialStepView& v);
    void openResultFile();
    void modeChosen(int index);
    void zoomChosen(int index);
    void fitWholeSection();
    void showWholeSection();
    void mouseDown(int button, int X, int Y);
    void scrolled(bool across, int value);
    void showModeMessage();

    DataSet& ds_;
    ShellNotifier& notifier_;
    std::filesystem::path folder_;
    std::string stem_;
    std::unique_ptr<DataSet> original_;  // the data set at opening
    TrialSettings& settings_;
    TrialElementTable table_;
    TrialResults results_;
    TrialViewExtents view_;
    TrialTableLayout layout_;
    std::array<std::string, kTrialCases> caseLabels_;
    int currentCheckPoint_ = -1;
    TrialEditState edit_;
    int scrollX_ = 0, scrollY_ = 0;
    bool running_ = false, stopRequested_ = false;

    form::Form form_;
    QButtonGroup* methodGroup_ = nullptr;
    QButtonGroup* modeGroup_ = nullptr;
    QButtonGroup* zoomGroup_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    std::unique_ptr<QCursor> magnifier_;
    QWidget* picture_ = nullptr;
    ViewGrid* grid_ = nullptr;
};

// Opens the window modally over its owner.
void showDimensionTrialWindow(QWidget* owner, DataSet& ds, ShellNotifier& notifier,
                              const std::filesystem::path& programFolder, const std::string& stem);

// Installs the window as the main window's dimension trial ("寸法トライアル").
void installDimensionTrial(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
