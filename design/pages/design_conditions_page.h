// The design conditions page (page 0, tab_gm(0) "設計条件") of the main window: its eight
// tabs, bound to the data set by fill and store, with the option logic that keeps its
// controls consistent, the entry formats, checks and hints. Its rules live in
// design_conditions.h; this file holds the widgets only.
#pragma once
#include "design/model/dataset.h"
#include "design/pages/design_conditions.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/form_kit.h"

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QTabWidget>

#include <array>
#include <map>
#include <string>

class QButtonGroup;
class QFrame;
class QLabel;

namespace design {

class LeaveCheck;
class MainWindow;

class DesignConditionsPage : public QObject {
public:
    // What the page changes outside itself: the check-point page (its tab 1 "暫定裏込め"), the
    // wave conditions page (its tabs 2 and 3) and the menu item henshin_OLD.
    struct Neighbours {
        QPointer<QTabWidget> checkPoints, waves;
        QPointer<QAction> fishingEccentricLoad;
    };

    // `frames` are the frames fra_tb1(0..7) of the page's eight tabs; the page's controls go
    // into them. Hints go to `hintPanel` (the main window's first status-bar panel).
    DesignConditionsPage(QTabWidget* tab, const std::array<QFrame*, 8>& frames, DataSet& ds, ShellNotifier& notifier,
                         QLabel* hintPanel, Neighbours neighbours);

    void fill();   // fillDesignConditionsPage
    void store();  // storeDesignConditionsPage
    // Shows a crown height in txt_gm1(5).
    void showCrownHeight(double level);

    // The page's controls by their names ("txt_gm1_2", "Opt_gm1_4", "Cbo_gm1_0" ...).
    const form::Form& controls() const { return form_; }
    QButtonGroup* group(const std::string& name) const;
    QLabel* picture(int index) const { return pictures_[index]; }  // pic_a, pic_b

protected:
    // Focus and mouse-over of boxes, options and frames: hints, pictures, the texts' formats.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForms(const std::array<QFrame*, 8>& frames);
    void buildTab0(QFrame* f);
    void buildTab1(QFrame* f);
    void buildTab2(QFrame* f);
    void buildTab3(QFrame* f);
    void buildTab4(QFrame* f);
    void buildTab5(QFrame* f);
    void buildTab6(QFrame* f);
    void buildTab7(QFrame* f);
    void buildGroups();
    void connectHandlers();
    void applyStep(const FillStep& step);
    PageControls readControls() const;

    // Handlers and the shared procedures of the option logic.
    void optionSelected(const std::string& group, int position);
    void standardClicked(int position);
    void methodRules(int method);
    void eccentricityCheckLogic();
    void updateAnchorOptions();
    void anchorOptionRules();
    void anchorFrameVisibility();
    void updateUpliftOptions();
    void updatePressureIntensityButtons();
    void loadCaseClicked(int index, bool on);
    void upliftReductionRule();
    void opt1GroupRule(const std::string& group, int position);
    void openPartialFactors();
    void openPressureIntensities(int htSw);
    void openCaseTitles();

    int selected(const std::string& group) const;  // the selected position, -1 none
    bool isSelected(const char* option) const;
    void select(const char* option);
    void enable(std::initializer_list<const char*> names, bool on);
    QWidget* widget(const std::string& name) const;
    void setHint(const std::string& text);
    void showPicture(int index, int picture);
    bool checkAnchorAngle();
    bool checkTideName(int index);
    std::array<std::string, 4> tideNames() const;

    QTabWidget* tab_;
    DataSet& ds_;
    ShellNotifier& notifier_;
    QPointer<QLabel> hint_;
    Neighbours neighbours_;
    form::Form form_;
    std::map<std::string, QButtonGroup*, std::less<>> groups_;
    std::array<QLabel*, 2> pictures_{};
    KeptOptionCodes kept_;
    bool filling_ = false;
    LeaveCheck* leaveCheck_ = nullptr;
};

void installDesignConditionsPage(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
