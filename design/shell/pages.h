// What the main window asks of its pages: the fill and store procedures of each page and
// the section view's operations. The page subsystems install them; a procedure not
// installed does nothing.
#pragma once
#include <functional>

namespace design {

struct PageServices {
    std::function<void()> fillDesignConditionsPage, storeDesignConditionsPage;
    std::function<void()> fillGroundSectionTypes, storeGroundSectionTypes;
    std::function<void(int)> fillGroundSection, storeGroundSection, layoutGroundSection;
    std::function<void()> fillOtherForcesPage, storeOtherForcesPage;
    std::function<void()> fillCheckPointsPage, storeCheckPointsPage;
    std::function<void(int)> switchCheckPointsSubTab;
    std::function<void()> fillWaveConditionsPage, storeWaveConditionsPage;
    std::function<void()> fillTsunamiTrialPage, storeTsunamiTrialPage;
    std::function<void()> fillWaveForceTrialPage, storeWaveForceTrialPage;
    std::function<void()> updateBlockEditModes;
    // The section view (fit to the picture, repaint).
    std::function<void()> fitSectionView, repaintSection;
};

PageServices& pageServices();

// Calls a procedure when it is installed.
template <class F, class... A>
void callPage(const F& f, A... args) {
    if (f) f(args...);
}

}  // namespace design
