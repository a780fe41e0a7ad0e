// The tsunami formula help (Form2): the six tsunami wave-pressure formulas, each with its
// caption, the lines of its text and a figure of the wall with the formula's pressure
// diagrams, drawn on a canvas.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace design {

class Canvas;

inline constexpr int kTsunamiHelpTabs = 6;

struct TsunamiHelpTab {
    const char* caption;             // the tab's caption, also the figure's title
    std::vector<std::string> lines;  // the text, line by line
};

// The tabs in order: "谷本式", "修正谷本式", "静水圧差式", "水工研提案式",
// "静水圧差式(非越流)", "谷本式（消波被覆時）".
const std::array<TsunamiHelpTab, kTsunamiHelpTabs>& tsunamiHelpTabs();

// The text of a tab: its lines joined by CR LF, none after the last.
std::string tsunamiHelpText(int tab);

// The figure's size in twips (337 x 225 pixels).
inline constexpr int kTsunamiFigureWidth = 5055;
inline constexpr int kTsunamiFigureHeight = 3375;

// Draws the figure of a tab (0-5) on a white picture of the figure's size: the formula's
// name in the upper left corner, the wall on its rubble mound, the still-water line and the
// formula's pressure diagrams labelled with the symbols of the text. Another tab draws nothing.
void drawTsunamiFigure(int tab, Canvas& canvas);

}  // namespace design
