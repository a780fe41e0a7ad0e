// The ground conditions page (page 1, tab_gm(1) "地盤条件") of the main window: the
// section-type sub-tab (count and kinds of the sections A to E) and the one section frame
// that the main window moves between the section sub-tabs, with its layout by kind, the
// layer sketch and level table, the derived values and the hints. The page edits the
// working copy GroundSectionWorkingCopy and commits it, packed, on the store of the
// section-type sub-tab. Its rules live in ground_conditions.h; this file holds the widgets.
#pragma once
#include "design/model/dataset.h"
#include "design/pages/ground_conditions.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/form_kit.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

class QButtonGroup;
class QFrame;
class QLabel;
class QTabWidget;

namespace design {

class MainWindow;

class GroundConditionsPage : public QObject {
public:
    // `typesFrame` and `sectionFrame` are the frames frame_1_0 and frame_1_shared of the main
    // window; hints go to `hintPanel`. `toTypesSubTab` puts the page on its section-type
    // sub-tab without storing the section shown (the main window keeps groundSubTab).
    GroundConditionsPage(QTabWidget* tab, QFrame* typesFrame, QFrame* sectionFrame, DataSet& ds,
                         ShellNotifier& notifier, QLabel* hintPanel, std::function<void()> toTypesSubTab);

    void fillSectionTypes();         // fillGroundSectionTypes
    void storeSectionTypes();        // storeGroundSectionTypes
    void fillSection(int s);         // fillGroundSection
    void storeSection(int s);        // storeGroundSection
    void layoutSection(int subTab);  // layoutGroundSection
    void drawSchematic(int subTab);  // drawGroundSchematic

    // The controls by their names ("txt_gm4_12", "opt_gm3_5", "cbo_gm4", "Lbl_SijLv_1" ...).
    const form::Form& controls() const { return form_; }
    QButtonGroup* group(const std::string& name) const;
    QLabel* sketch() const { return sketch_; }
    int sketchPicture() const { return picture_; }
    int subTab() const { return subTab_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTypesFrame(QFrame* f);
    void buildSectionFrame(QFrame* f);
    void connectHandlers();

    void countChosen(int n);
    void sectionChosen(int s);
    void kindChosen(int k);
    void setKindCaption(int s, const std::string& caption);
    void formulaChosen(int index);
    void factorSourceChosen();
    void copyComputed(int button);
    void openFrictionAngle();
    void derive(int index);
    void setHint(const std::string& text);
    void showSketch(int picture);

    QLineEdit* field(int i) const;
    QLabel* computed(int i) const;
    std::string text(int i) const;
    void setFieldText(int i, const std::string& text);
    bool tableFactors(double phi, double& nGamma, double& nQ);
    void showTableBox();
    bool sectionHasSandPiles() const;  // the kind of the section shown

    QTabWidget* tab_;
    QFrame* sectionFrame_;
    DataSet& ds_;
    ShellNotifier& notifier_;
    QPointer<QLabel> hint_;
    std::function<void()> toTypesSubTab_;
    form::Form form_;
    std::map<std::string, QButtonGroup*, std::less<>> groups_;
    QLabel* sketch_ = nullptr;
    int picture_ = 0;
    int subTab_ = 0;
    bool filling_ = false;   // groundFillInProgress
    bool applying_ = false;  // the derivation writes its results
    // The box of an unreadable factor table: told once while the program runs, shown once
    // the page has been drawn.
    bool tableBoxTold_ = false;
    std::optional<platform::MessageBoxRequest> tableBox_;
};

void installGroundConditionsPage(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
