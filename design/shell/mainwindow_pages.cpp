// The main window's page switching: the page selector and data-input menu, entering and
// leaving a page, its sub-tabs, and the store and refill over all pages.
#include "design/shell/mainwindow.h"

#include "design/model/dataset.h"
#include "design/shell/pages.h"
#include "design/widgets/form_kit.h"

#include <QFrame>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

namespace design {

using form::u;

namespace {

// Data-input menu item -> page.
constexpr std::array<int, 7> kInputMenuPage = {kPageDesignConditions, kPageWaves,           kPageGround,
                                               kPageOtherForces,      kPageWallComposition, kPageCheckPoints,
                                               kPageDimensionLines};

}  // namespace

// The menu lists the pages in a different order from the page numbers, so the item is looked up in
// the table: item 1 is the wave page, which is page 6. An item outside the table is ignored.
void MainWindow::selectDataInputMenu(int item) {
    if (item < 0 || item >= static_cast<int>(kInputMenuPage.size())) return;
    const int page = kInputMenuPage[item];
    pageButtons_[page]->setChecked(true);
    selectPage(page);
}

// The button is looked up before selectPage checks the range, so page must be a valid index. Given
// the page already open, selectPage stores it, enters it again and shows it.
void MainWindow::reselectPage(int page) {
    pageButtons_[page]->setChecked(true);
    selectPage(page);
}

// An n out of range is dropped before anything is touched. The old page is stored before the new
// one is entered, so a fill can use what was just stored, and the new page stays hidden until it
// is filled.
void MainWindow::selectPage(int n) {
    if (n < 0 || n >= kPageCount) return;
    // The page left is stored and hidden; the one chosen is entered (filled) and shown.
    QTabWidget* leaving = pages_[tabNo_];
    // isHidden tells the page's own state, not whether its window is on screen. For a page already
    // hidden, the store and the clearing of the hint are both skipped.
    if (!leaving->isHidden()) {
        storeCurrentPage(tabNo_);
        setHint({});
    }
    leaving->hide();
    leaving->setEnabled(false);
    // The frames of all pages are disabled here, so that enterPage has to enable just the one
    // belonging to the sub-tab in view.
    for (auto& list : frames_)
        for (QFrame* f : list) f->setEnabled(false);
    pages_[n]->setEnabled(true);
    tabNo_ = n;
    pageButtons_[n]->setChecked(true);
    enterPage(n);
    pages_[n]->show();
    // A page opens at its left, wherever the page left was scrolled across: on a narrow
    // screen the labels at its left edge are in view.
    pageBody_->horizontalScrollBar()->setValue(0);
}

// Relies on selectPage having disabled the frames beforehand. Besides filling the page, each case
// decides whether the section picture and its scroll bars show: they do for wall composition,
// check points and dimension lines.
void MainWindow::enterPage(int n) {
    PageServices& ps = pageServices();
    QTabWidget* tab = pages_[n];
    auto showPicture = [this](bool on) {
        picture_->setVisible(on);
        vsb_->setVisible(on);
        hsb_->setVisible(on);
    };
    auto enableSelectedFrame = [&](int page) {
        if (QFrame* f = subTabFrame(page, pages_[page]->currentIndex())) f->setEnabled(true);
    };
    // The fit comes first, so that the repaint works with the fitted view. update() only schedules
    // a paint event for the picture.
    auto fitAndRepaint = [&] {
        callPage(ps.fitSectionView);
        callPage(ps.repaintSection);
        picture_->update();
    };
    switch (n) {
    case kPageDesignConditions:
        callPage(ps.fillDesignConditionsPage);
        enableSelectedFrame(kPageDesignConditions);
        showPicture(false);
        break;
    case kPageGround:
        callPage(ps.fillGroundSectionTypes);
        showGroundSectionTypesTab();
        frames_[kPageGround][0]->setEnabled(true);
        setHint(u("各検討断面のタイプを指定します"));
        showPicture(false);
        break;
    case kPageOtherForces:
        enterOtherForcesPage();
        showPicture(false);
        break;
    case kPageWallComposition:
        // The modes are set before the page's procedure runs, so it starts from them.
        // storeCurrentPage puts edMode back to -1 when the page is left.
        edMode = 0;
        ktMode = -1;
        snMode = -1;
        callPage(ps.enterWallCompositionPage);
        setHint(u("登録するブロックタイプを指定して詳細設定ボタンを押してください。"));
        showPicture(true);
        fitAndRepaint();
        callPage(ps.updateBlockEditModes);
        break;
    case kPageCheckPoints: {
        showPicture(true);
        // Selecting the first sub-tab runs its switch (it ends a pending edit mode).
        tab->setCurrentIndex(0);
        // Sub-tab 0 is current by now, so hiding sub-tab 2 cannot hide the one in view and make Qt
        // pick another.
        tab->setTabVisible(2, design::data().waves.slopingTopFormula != 0);
        callPage(ps.fillCheckPointsPage);
        enableSelectedFrame(kPageCheckPoints);
        fitAndRepaint();
        break;
    }
    case kPageDimensionLines:
        edMode = -1;
        ktMode = -1;
        snMode = 0;
        showPicture(true);
        callPage(ps.enterDimensionLinesPage);
        fitAndRepaint();
        break;
    case kPageWaves:
        callPage(ps.fillWaveConditionsPage);
        enableSelectedFrame(kPageWaves);
        showPicture(false);
        break;
    case kPageTsunamiTrial:
        callPage(ps.fillTsunamiTrialPage);
        frames_[kPageTsunamiTrial][0]->setEnabled(true);
        showPicture(false);
        break;
    case kPageWaveForceTrial:
        callPage(ps.fillWaveForceTrialPage);
        frames_[kPageWaveForceTrial][0]->setEnabled(true);
        showPicture(false);
        break;
    }
}

// The twelve sub-tabs are 4 tide levels by 3 actions, numbered 3 * t + a: tide 1 with action 1 is
// sub-tab 4. A tide level without an entry in the names leaves the second caption line empty.
void MainWindow::enterOtherForcesPage() {
    DataSet& ds = design::data();
    QTabWidget* tab = pages_[kPageOtherForces];
    static const char* const kActions[3] = {"波圧時", "地震時", "津波時"};
    for (int t = 0; t < 4; ++t) {
        const std::string name = t < static_cast<int>(ds.tideLevels.names.size()) ? ds.tideLevels.names[t] : "";
        for (int a = 0; a < 3; ++a) tab->setTabText(3 * t + a, u(kActions[a]) + "\n" + u(name));
    }
    // A sub-tab is open when a load case of its two directions is switched on.
    int first = -1;
    for (int k = 0; k < 12; ++k) {
        // Sub-tab k covers load cases 2k and 2k + 1, so sub-tab 4 opens for case 8 or 9. Only the
        // value 1 counts as switched on.
        bool on = false;
        for (int c : {2 * k, 2 * k + 1})
            on = on || ds.activeCases.caseSwitch[caseTide(c)][caseAction(c)][caseDirection(c)] == 1;
        tab->setTabEnabled(k, on);
        if (on && first < 0) first = k;
    }
    callPage(pageServices().fillOtherForcesPage);
    // With no case switched on, first is still -1 and no frame is enabled.
    if (first >= 0) {
        frames_[kPageOtherForces][first]->setEnabled(true);
        if (tab->currentIndex() != first) {
            switchingTabs_ = true;
            tab->setCurrentIndex(first);
            switchingTabs_ = false;
        }
        lastSubTab_[kPageOtherForces] = first;
    }
}

void MainWindow::showGroundSectionTypesTab() {
    QTabWidget* tab = pages_[kPageGround];
    if (tab->currentIndex() != 0) {
        switchingTabs_ = true;
        tab->setCurrentIndex(0);
        switchingTabs_ = false;
    }
    // Both records go back to 0, so the next subTabClicked finds no section to store.
    groundSubTab_ = 0;
    lastSubTab_[kPageGround] = 0;
}

void MainWindow::subTabClicked(int p, int s) {
    // The sub-tab being left is read before it is overwritten; the ground page needs it to store
    // the right section.
    const int q = lastSubTab_[p];
    lastSubTab_[p] = s;
    for (int page : {kPageDesignConditions, kPageGround, kPageOtherForces, kPageCheckPoints, kPageWaves})
        for (QFrame* f : frames_[page]) f->setEnabled(false);
    setHint({});
    pages_[p]->setEnabled(true);
    PageServices& ps = pageServices();
    switch (p) {
    case kPageDesignConditions:
    case kPageOtherForces:
    case kPageWaves:
        if (QFrame* f = subTabFrame(p, s)) f->setEnabled(true);
        break;
    case kPageGround: {
        // Sub-tab 0 holds the section types, so section s - 1 sits on sub-tab s. The sections
        // share one frame, so the old one must be stored before the new one is filled: going from
        // sub-tab 2 to 4 stores section 1 and fills section 3.
        if (q > 0) callPage(ps.storeGroundSection, q - 1);
        groundSubTab_ = s;
        if (s > 0) {
            QFrame* shared = frames_[kPageGround][1];
            // In Qt setParent hides the widget, hence the show() after the move.
            shared->setParent(pages_[kPageGround]->widget(s));
            shared->move(px(120), px(360));
            shared->show();
            shared->setEnabled(true);
            setHint({});
            callPage(ps.fillGroundSection, s - 1);
        } else {
            frames_[kPageGround][0]->setEnabled(true);
            setHint(u("各検討断面のタイプを指定します。"));
        }
        callPage(ps.layoutGroundSection, s);
        break;
    }
    case kPageCheckPoints:
        if (QFrame* f = subTabFrame(kPageCheckPoints, s)) f->setEnabled(true);
        callPage(ps.switchCheckPointsSubTab, s);
        break;
    default: break;
    }
}

// Stores one page, or all of them for -1. The wall composition and dimension line pages have no
// store procedure here; leaving them only ends their mode. Other values do nothing.
void MainWindow::storeCurrentPage(int page) {
    PageServices& ps = pageServices();
    auto storeGround = [&] {
        if (groundSubTab_ > 0) callPage(ps.storeGroundSection, groundSubTab_ - 1);
        callPage(ps.storeGroundSectionTypes);
    };
    switch (page) {
    case kPageDesignConditions: callPage(ps.storeDesignConditionsPage); break;
    case kPageGround: storeGround(); break;
    case kPageOtherForces: callPage(ps.storeOtherForcesPage); break;
    case kPageWallComposition: edMode = -1; break;
    case kPageCheckPoints: callPage(ps.storeCheckPointsPage); break;
    case kPageDimensionLines: snMode = -1; break;
    case kPageWaves: callPage(ps.storeWaveConditionsPage); break;
    case kPageTsunamiTrial: callPage(ps.storeTsunamiTrialPage); break;
    case kPageWaveForceTrial: callPage(ps.storeWaveForceTrialPage); break;
    case -1: {
        callPage(ps.storeDesignConditionsPage);
        // The store of the section types shows the types' tab: a store that does not leave the
        // page (a save, a calculation) brings back the section's tab that was open, as a click
        // on it does.
        const int groundTab = tabNo_ == kPageGround ? groundSubTab_ : 0;
        storeGround();
        if (groundTab > 0 && pages_[kPageGround]->isTabEnabled(groundTab)) {
            switchingTabs_ = true;
            pages_[kPageGround]->setCurrentIndex(groundTab);
            switchingTabs_ = false;
            // The shared frame has to be enabled and filled again for the reopened section, which
            // subTabClicked does.
            subTabClicked(kPageGround, groundTab);
        }
        callPage(ps.storeOtherForcesPage);
        callPage(ps.storeCheckPointsPage);
        callPage(ps.storeWaveConditionsPage);
        callPage(ps.storeTsunamiTrialPage);
        callPage(ps.storeWaveForceTrialPage);
        edMode = -1;
        snMode = -1;
        break;
    }
    default: break;
    }
}

// Nothing is stored first, so a caller that wants to keep entries made on the pages must store
// them before. The ground page gets only its types here; a section is filled when its sub-tab is
// opened.
void MainWindow::refillPages(bool withWaveForceTrial) {
    PageServices& ps = pageServices();
    callPage(ps.fillDesignConditionsPage);
    callPage(ps.fillGroundSectionTypes);
    callPage(ps.fillOtherForcesPage);
    callPage(ps.fillCheckPointsPage);
    callPage(ps.fillWaveConditionsPage);
    callPage(ps.fillTsunamiTrialPage);
    if (withWaveForceTrial) callPage(ps.fillWaveForceTrialPage);
}

}  // namespace design
