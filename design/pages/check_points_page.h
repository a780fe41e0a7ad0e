// The check-point page (page 4, tab_gm(4) "検討点") of the main window: sub-tab 0 with the
// edit options, browsing, the point fields with their "▼" marks, μ, the anchor-tension
// frame and the arrow buttons; sub-tab 1, the provisional back-fill of the current check
// point; sub-tab 2, the slope points Ａ and Ｂ; and the section picture's popup menu PopKnt.
// Every field writes into the data set as it changes. The editing lives in check_points.h,
// the back-fill rules in backfill.h; this file holds the widgets.
#pragma once

#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QTabWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "design/model/dataset.h"
#include "design/pages/check_points.h"
#include "design/shell/pages.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/form_kit.h"

class QButtonGroup;
class QFrame;
class QLineEdit;

namespace design {

class MainWindow;

class CheckPointsPage : public QObject, public CheckPointHost {
public:
    struct Parts {
        QTabWidget* tabs = nullptr;       // tab_gm(4)
        std::array<QFrame*, 3> frames{};  // fra_tb5(0..2)
        QLabel* hint = nullptr;           // the status bar's first panel
        QMenu* popup = nullptr;           // PopKnt, its entries made anew
        std::function<bool()> h30Chosen;  // the design conditions' Opt_AGm(2)
    };
    // `ktMode`, `edMode` and `snMode` are the main window's edit modes.
    CheckPointsPage(const Parts& parts, DataSet& ds, ShellNotifier& notifier, int16_t& ktMode, int16_t& edMode,
                    int16_t& snMode);

    void fill();                 // fillCheckPointsPage
    void store();                // storeCheckPointsPage
    void switchSubTab(int tab);  // switchCheckPointsSubTab
    void mouseDown(int button, double x, double y) { editing_.mouseDown(button, x, y); }
    void enableAnchorTension(bool on);  // Fra_TblKnt with its options

    const form::Form& controls() const { return form_; }
    QButtonGroup* editOptions() const { return options_; }
    QMenu* popupMenu() const { return popup_; }
    QAction* popupEntry(const char* name) const;
    CheckPointEditing& editing() { return editing_; }

    // CheckPointHost
    int chosenOption() const override;
    bool slopeOptionChosen() const override;
    int subTab() const override;
    void setMark(int label, bool shown) override;
    void setPrompt(std::string_view text) override;
    void showCheckPoint(int number) override;
    void refreshSlopeFields() override { fillSlopeFields(); }
    void positionsMoved() override { callPage(pageServices().fillOtherForcesPage); }
    void repaint() override;
    void showPopupMenu(bool entriesEnabled) override;
    platform::Notifier& notifier() override { return notifier_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPointsForm(QFrame* frame);
    void buildBackFillForm(QFrame* frame);
    void buildSlopeForm(QFrame* frame);
    void buildPopup();
    // One control of a form whose name is made at run time.
    void add(QWidget* parent, const std::string& name, form::Kind kind, const char* caption, int x, int y, int w,
             int h);
    void connectHandlers();

    int shownNumber(const char* label) const;  // the whole number in lbl_KT1 / lbl_KT2
    void fillFields();                         // fillCheckPointFields
    void fillSlopeFields();
    void pointFieldChanged(int field);
    void frictionChanged();
    void slopeFieldChanged(int field);
    void shift(int arrow);

    void setBackFillNumber(int number);  // lbl_KT2: fills when the number changed
    void fillBackFill();                 // fillBackFillSubPage
    void layoutBackFill();               // layoutBackFillSubPage for the method list
    void backFillFieldChanged(int field);
    void stepBackFill(int direction);

    QLineEdit* edit(const char* array, int index) const;
    static void fillBox(QLineEdit* box, const QString& text);

    DataSet& ds_;
    ShellNotifier& notifier_;
    int16_t& ktMode_;
    int16_t& edMode_;
    int16_t& snMode_;
    QPointer<QTabWidget> tabs_;
    QPointer<QLabel> hint_;
    QPointer<QMenu> popup_;
    std::function<bool()> h30Chosen_;
    form::Form form_;
    QButtonGroup* options_ = nullptr;
    QLabel* sketch_ = nullptr;
    QLineEdit* muEdit_ = nullptr;  // the μ list's box
    CheckPointEditing editing_;
    int repaintHeld_ = 0;  // repaints wait while a fill runs
    bool repaintWanted_ = false;
};

void installCheckPointsPage(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
