// The ground page's sketches.
#include "design/pages/ground_sketches.h"

#include <string>

namespace design {

namespace {

constexpr Rgb kWhite{255, 255, 255}, kCyan{0, 255, 255};

void text(Canvas& c, int x, int y, const std::string& s) {
    c.setCurrentPosition(x, y);
    c.print(s);
}

// A vertical dimension arrow from y1 down to y2 at x, captioned beside it (to its left, or to
// its right where the left has no room).
void depthArrow(Canvas& c, int x, int y1, int y2, const std::string& caption, bool captionRight = false) {
    c.line(x, y1, x, y2);
    c.line(x - 45, y1 + 75, x, y1);
    c.line(x, y1, x + 45, y1 + 75);
    c.line(x - 45, y2 - 75, x, y2);
    c.line(x, y2, x + 45, y2 - 75);
    text(c, captionRight ? x + 90 : x - 420, (y1 + y2) / 2 - 90, caption);
}

// A horizontal width along a level, captioned above (or below) it.
void width(Canvas& c, int x1, int x2, int y, const std::string& caption, bool below) {
    c.line(x1, y, x2, y);
    c.line(x1, y - 45, x1, y + 45);
    c.line(x2, y - 45, x2, y + 45);
    text(c, (x1 + x2) / 2 - 90, below ? y + 30 : y - 210, caption);
}

// Hatched sand piles 150 wide every 400 from x1 to x2, from y1 down to y2.
void drawSandPiles(Canvas& c, int x1, int x2, int y1, int y2) {
    for (int x = x1; x <= x2; x += 400) {
        c.line(x, y1, x, y2);
        c.line(x + 150, y1, x + 150, y2);
        for (int y = y1 + 100; y < y2; y += 150) c.line(x, y + 100, x + 150, y);
    }
}

}  // namespace

int groundSketchHeight(int picture) { return picture == 8 || picture == 9 ? 2985 : 2625; }

// The labels keep clear of the lines and of each other at the picture font (a line of 195
// twips, 90 twips a half-width letter): two lines of text fill the rubble mound's height, so
// its name and unit weights share one line; the ground's names stand under the mound right of
// the depth arrows, the cover soil's under the sea bed right of the mound.
void drawGroundSketch(Canvas& c, int picture) {
    const bool known = (picture >= 1 && picture <= 5) || (picture >= 8 && picture <= 10);
    if (!known) return;
    const bool widths = picture == 8 || picture == 9;
    const int top = widths ? 300 : 0;  // room for the mound widths
    const int water = 450 + top, wallTop = 150 + top, wallBottom = 1350 + top;
    const int moundBottom = picture == 10 ? 1800 + top : 1750 + top, seaBed = 1550 + top;
    const int layer2 = 2150 + top, bottom = groundSketchHeight(picture) - 30;
    // Water level.
    c.setForeColour(kCyan);
    c.line(0, water, kGroundSketchWidth, water);
    text(c, 150, water - 210, "▽");
    c.setForeColour(kWhite);
    // Wall.
    c.line(2250, wallTop, 3150, wallTop);
    c.line(3150, wallTop, 3150, wallBottom);
    c.line(3150, wallBottom, 2250, wallBottom);
    c.line(2250, wallBottom, 2250, wallTop);
    if (picture == 10) {
        // A rubble layer of thickness ＤS1 on rock.
        c.line(0, wallBottom, kGroundSketchWidth, wallBottom);
        c.line(0, moundBottom, kGroundSketchWidth, moundBottom);
        text(c, 3405, wallBottom + 60, "基礎捨石  γa, γa’");
        text(c, 3405, moundBottom + 150, "岩盤");
        depthArrow(c, 2000, wallBottom, moundBottom, "ＤS1");
        return;
    }
    // Rubble mound and sea bed.
    c.line(1500, wallBottom, 3900, wallBottom);
    c.line(1500, wallBottom, 1100, moundBottom);
    c.line(3900, wallBottom, 4300, moundBottom);
    c.line(1100, moundBottom, 4300, moundBottom);
    c.line(0, seaBed, 1160, seaBed);
    c.line(4240, seaBed, kGroundSketchWidth, seaBed);
    text(c, 2100, wallBottom + 120, "基礎捨石  γa, γa’");
    text(c, 4455, seaBed - 210, "海底面");
    text(c, 4395, seaBed + 25, "土かぶり用");
    text(c, 4395, seaBed + 220, "γc, γc’");
    const bool clayOnly = picture == 3 || picture == 9;
    const std::string d1 = clayOnly ? "ＤN1" : "ＤS1", d2 = clayOnly ? "ＤN2" : "ＤS2";
    depthArrow(c, 2000, wallBottom, moundBottom, d1);
    depthArrow(c, 900, seaBed, moundBottom, d2);
    // The ground under the mound.
    const char* first = clayOnly ? "粘性土地盤" : picture == 5 ? "SCP改良地盤" : "砂質土地盤";
    text(c, 2700, moundBottom + 5, first);
    text(c, 2700, moundBottom + 200, picture == 5 ? "砂杭" : "γb, γb’");
    if (picture == 5) drawSandPiles(c, 1200, 2400, moundBottom, bottom);
    if (picture == 4) drawSandPiles(c, 3400, 5000, layer2, bottom);
    if (picture == 2 || picture == 4) {
        c.line(0, layer2, kGroundSketchWidth, layer2);
        text(c, 1200, layer2 + 45, picture == 2 ? "粘性土地盤" : "SCP改良地盤  砂杭");
        depthArrow(c, 2600, moundBottom, layer2, "ＤN1");
        depthArrow(c, 300, seaBed, layer2, "ＤN2", true);
    }
    if (widths) {
        width(c, 1100, 1500, wallBottom - 120, "s1", false);
        width(c, 1500, 2250, wallBottom - 120, "l1", false);
        width(c, 3150, 3900, wallBottom - 120, "l2", false);
        width(c, 3900, 4300, wallBottom - 120, "s2", false);
        width(c, 700, 1100, moundBottom + 480, "Ts1", true);
        width(c, 1100, 2250, moundBottom + 480, "Tl1", true);
        width(c, 3150, 4300, moundBottom + 480, "Tl2", true);
        width(c, 4300, 4700, moundBottom + 480, "Ts2", true);
    }
}

}  // namespace design
