#include "design/pages/wave_sketches.h"

#include <string>

namespace design {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWater{0, 0, 255};
constexpr Rgb kGround{128, 64, 0};
constexpr Rgb kDepth{255, 0, 0};

// Levels of the sketch (twips from the top).
constexpr int kStillWater = 1050;
constexpr int kWallCrest = 600;
constexpr int kWallFoot = 2250;     // D: the wall bottom on the mound
constexpr int kArmourCrest = 2070;  // C: the crown of the foot protection
constexpr int kSeaBed = 2550;       // B: the sea bed in front of the wall

void text(Canvas& c, int x, int y, const std::string& s) {
    c.setCurrentPosition(x, y);
    c.print(s);
}

// A depth from the still-water level down to a level, with its name beside it.
void depth(Canvas& c, int x, int bottom, const std::string& name) {
    c.setForeColour(kDepth);
    c.line(x, kStillWater, x, bottom);
    c.line(x, bottom, x - 45, bottom - 90);
    c.line(x, bottom, x + 45, bottom - 90);
    text(c, x + 45, (kStillWater + bottom) / 2 - 90, name);
}

}  // namespace

void drawWaveSketch(Canvas& c, int picture) {
    const bool full = picture != 7;
    c.setPenStyle(PenStyle::Solid);
    c.setPenWidth(1);

    // Still water.
    c.setForeColour(kWater);
    c.line(0, kStillWater, kWaveSketchTwips, kStillWater);
    text(c, 60, kStillWater - 210, "S.W.L.");

    // The wall on the mound, the foot protection in front of it.
    c.setForeColour(kBlack);
    c.line(2100, kWallCrest, 2700, kWallCrest);
    c.line(2700, kWallCrest, 2700, kWallFoot);
    c.line(2700, kWallFoot, 2100, kWallFoot);
    c.line(2100, kWallFoot, 2100, kWallCrest);
    c.line(1650, kArmourCrest, 2100, kArmourCrest);
    c.line(1650, kArmourCrest, 1650, kWallFoot);
    c.setForeColour(kGround);
    c.line(1200, kSeaBed, 1650, kWallFoot);
    c.line(1650, kWallFoot, 2100, kWallFoot);
    c.line(2700, kWallFoot, kWaveSketchTwips, kWallFoot);
    // The sea bed: rising towards the wall when the seaward point is shown, flat otherwise.
    if (full) {
        c.line(0, 2880, 900, kSeaBed);
        c.line(900, kSeaBed, 1200, kSeaBed);
    } else {
        c.line(0, kSeaBed, 1200, kSeaBed);
    }

    c.setForeColour(kBlack);
    if (full) {
        depth(c, 300, 2770, "hb");
        depth(c, 1050, kSeaBed, "h");
        depth(c, 1875, kArmourCrest, "d");
        depth(c, 2880, kWallFoot, "h'");
        c.setForeColour(kBlack);
        text(c, 240, 2830, "A");
        text(c, 990, 2610, "B");
        text(c, 1815, 2280, "C");
        text(c, 2760, 2310, "D");
    } else {
        depth(c, 1050, kSeaBed, "h");
        depth(c, 1875, kArmourCrest, "d");
        c.setForeColour(kBlack);
        text(c, 990, 2610, "A");
        text(c, 1815, 2280, "B");
    }
}

}  // namespace design
