#include "design/shell/layout.h"

namespace design {

std::optional<FrameLayout> frameLayout(int W, int H) {
    if (H <= 2800 || W <= 5200) return std::nullopt;
    FrameLayout l;
    l.widePage = {60, 1020, W - 345, H - 2310};
    l.narrowPage = {W - 4650, 1060, 4335, H - 2370};
    l.picture = {300, 1260, W - 5265, H - 2790};
    l.vScroll = {300, 1020, W - 5265, H - 2310};
    l.hScroll = {60, 1260, W - 4785, H - 2790};
    l.sectionDrawing = {l.picture.width - 60, l.picture.height - 60};

    // Other forces: every sub-tab alike.
    OtherForcesLayout& f = l.otherForces;
    f.subTabFrame = {l.widePage.width - 360, l.widePage.height - 660};
    const int gridFrameWidth = f.subTabFrame.width - 180;
    const int gridFrameHeight = (f.subTabFrame.height - 465) / 2;
    f.upperGridFrame = {60, 60, gridFrameWidth, gridFrameHeight};
    f.lowerGridFrame = {60, gridFrameHeight + 165, gridFrameWidth, gridFrameHeight};
    f.grid = {gridFrameWidth - 300, gridFrameHeight - 360};
    f.noteTop = f.subTabFrame.height - 235;

    // Waves. Only the fatigue frame's height follows the page; the other frames keep the
    // height they have (0 here: not moved).
    WavesLayout& w = l.waves;
    const int pw = l.widePage.width, ph = l.widePage.height;
    w.designFrame = {pw - 240, 0};
    w.tsunamiFrame = {pw - 120, 0};
    w.limitFrame = {pw - 240, 0};
    w.fatigueFrame = {pw - 240, ph - 480};
    w.designGrid0Width = w.designFrame.width - 600;
    w.designGrid2Width = w.designFrame.width - 420;
    w.limitGrid0Width = w.limitFrame.width - 570;
    w.limitGrid2Width = w.limitFrame.width - 600;
    w.fatigueGridWidth = w.fatigueFrame.width - 3780;
    w.fatigueGridHeight = w.fatigueFrame.height - 1740;
    w.fatigueButtonTop = w.fatigueFrame.height - 855;
    w.fatigueLabelTop = w.fatigueFrame.height - 735;
    w.fatigueNoteTop = w.fatigueFrame.height - 375;
    // The summary grids are 3180 wide (the form's 2820 and 120 for each of their three
    // columns, which hold a level summed from two levels): they stand as much further left,
    // and the tsunami grids beside them are as much narrower.
    w.tsunamiReadOnlyGridLeft = w.tsunamiFrame.width - 3180;
    w.tsunamiGridWidth = w.tsunamiFrame.width - 3255;
    w.tsunamiLevelLabelLeft = w.tsunamiFrame.width - 2415;
    return l;
}

}  // namespace design
