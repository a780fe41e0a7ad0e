// The main window's frame layout: where the pages, the section picture and its scroll bars
// go for a given outer window size. All values are twips (15 to a pixel).
#pragma once
#include "design/widgets/twips.h"

#include <optional>

namespace design {

// The other-forces page: one of its twelve sub-tabs.
struct OtherForcesLayout {
    TwipSize subTabFrame;
    TwipRect upperGridFrame, lowerGridFrame;
    TwipSize grid;    // both grids
    int noteTop = 0;  // the note label's top
    friend bool operator==(const OtherForcesLayout&, const OtherForcesLayout&) = default;
};

// The waves page: its four sub-tab frames and what moves in them.
struct WavesLayout {
    TwipSize designFrame, tsunamiFrame, limitFrame, fatigueFrame;
    int designGrid0Width = 0, designGrid2Width = 0;
    int limitGrid0Width = 0, limitGrid2Width = 0;
    int fatigueGridWidth = 0, fatigueGridHeight = 0;
    int fatigueButtonTop = 0, fatigueLabelTop = 0, fatigueNoteTop = 0;
    int tsunamiReadOnlyGridLeft = 0, tsunamiGridWidth = 0, tsunamiLevelLabelLeft = 0;
    friend bool operator==(const WavesLayout&, const WavesLayout&) = default;
};

struct FrameLayout {
    TwipRect widePage;        // pages 0, 1, 2, 6, 7, 8
    TwipRect narrowPage;      // pages 3, 4, 5
    TwipRect picture;         // pic_gm
    TwipRect vScroll;         // vsb_gm
    TwipRect hScroll;         // hsb_gm
    TwipSize sectionDrawing;  // the section view's drawing size
    OtherForcesLayout otherForces;
    WavesLayout waves;
    friend bool operator==(const FrameLayout&, const FrameLayout&) = default;
};

// The layout for the window's outer width W and height H; nullopt when the window is
// too small (H <= 2800 or W <= 5200): then nothing moves.
std::optional<FrameLayout> frameLayout(int W, int H);

// The top of the page area in the client area: the foot of the page selector (at 420, 570
// high). The toolbar and the page selector above it stay in place while the pages scroll.
inline constexpr int kPageAreaTopTwips = 420 + 570;

// The window's size at start: beyond the design's 808 x 615 pixels, so that the largest tab
// of the design conditions (その他, its report names on three lines a box at the program's
// font) shows whole; with its title bar it fits a screen of 1280 x 800.
inline constexpr int kInitialWidthPixels = 1160;
inline constexpr int kInitialHeightPixels = 730;

}  // namespace design
