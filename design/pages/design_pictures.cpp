#include "design/pages/design_pictures.h"

#include <array>
#include <string>

namespace design {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWater{0, 0, 255};
constexpr Rgb kPressure{255, 0, 0};
constexpr Rgb kGround{128, 64, 0};

void text(Canvas& c, int x, int y, const std::string& s) {
    c.setCurrentPosition(x, y);
    c.print(s);
}

// The wall of the uplift sketches: front at x 900, back at 2700, bottom at 1800, with two
// check levels above the bottom (the levels 1200 and 600).
constexpr int kFront = 900, kBack = 2700, kBottom = 1800;
constexpr std::array<int, 2> kCheckLevels = {1200, 600};

// A triangle of uplift below a level: p at the front falling to 0 at the back.
void upliftTriangle(Canvas& c, int level, int p) {
    c.setForeColour(kPressure);
    c.line(kFront, level, kFront, level + p);
    c.line(kFront, level + p, kBack, level);
    for (int x = kFront + 300; x < kBack; x += 300) c.line(x, level, x, level + p * (kBack - x) / (kBack - kFront));
}

void wall(Canvas& c) {
    c.setForeColour(kWater);
    c.line(0, 450, kFront, 450);
    text(c, 60, 240, "S.W.L.");
    c.setForeColour(kBlack);
    c.line(kFront, 150, kBack, 150);
    c.line(kBack, 150, kBack, kBottom);
    c.line(kBack, kBottom, kFront, kBottom);
    c.line(kFront, kBottom, kFront, 150);
    c.setPenStyle(PenStyle::Dotted);
    for (int y : kCheckLevels) c.line(kFront, y, kBack, y);
    c.setPenStyle(PenStyle::Solid);
}

// Pictures 1 to 5: which intensity each level uses ("pu" the uplift formula, "p" the wave
// pressure intensity at the level, "d･w" the hydrostatic value).
void uplift(Canvas& c, int picture) {
    wall(c);
    const int bottomP = 480;
    switch (picture) {
    case 1:  // pu at the bottom, intensities above
        upliftTriangle(c, kBottom, bottomP);
        for (int y : kCheckLevels) upliftTriangle(c, y, 240);
        text(c, 60, kBottom + 120, "pu");
        text(c, 60, kCheckLevels[0], "p");
        break;
    case 2:  // pu everywhere
        upliftTriangle(c, kBottom, bottomP);
        for (int y : kCheckLevels) upliftTriangle(c, y, bottomP);
        text(c, 60, kBottom + 120, "pu");
        text(c, 60, kCheckLevels[0], "pu");
        break;
    case 3:  // intensities everywhere
        upliftTriangle(c, kBottom, 300);
        for (int y : kCheckLevels) upliftTriangle(c, y, 240);
        text(c, 60, kBottom + 120, "p");
        text(c, 60, kCheckLevels[0], "p");
        break;
    case 4:  // proportional from p1
        upliftTriangle(c, kBottom, bottomP);
        text(c, 60, kBottom + 120, "p1");
        break;
    case 5:  // pb
        upliftTriangle(c, kBottom, 360);
        text(c, 60, kBottom + 120, "pb");
        break;
    }
}

// Pictures 6 to 8: the wall bottom on the mound with the spread of the reaction.
void reaction(Canvas& c, int picture) {
    const int top = 900, bottom = 2100, left = 1200, right = 2400;
    c.setForeColour(kBlack);
    c.line(left, 300, right, 300);
    c.line(right, 300, right, top);
    c.line(right, top, left, top);
    c.line(left, top, left, 300);
    c.setForeColour(kGround);
    c.line(0, top, 3600, top);
    c.line(0, bottom, 3600, bottom);
    c.setForeColour(kPressure);
    switch (picture) {
    case 6:  // 30° + θ in front, 30° - θ behind
        c.line(left, top, left - 900, bottom);
        c.line(right, top, right + 500, bottom);
        text(c, left - 900, top + 120, "30゜+θ");
        text(c, right + 165, top + 120, "30゜-θ");  // right of the spread line at its foot
        break;
    case 7:  // the rear spread angle
        c.line(left, top, left - 700, bottom);
        c.line(right, top, right + 700, bottom);
        text(c, right + 210, top + 120, "30゜");  // right of the spread line at its foot
        break;
    case 8:  // a uniform reaction when e < 0
        for (int x = left; x <= right; x += 200) c.line(x, top + 300, x, top);
        c.line(left, top + 300, right, top + 300);
        text(c, left, top + 360, "e<0");
        break;
    }
}

}  // namespace

void drawDesignPicture(Canvas& c, int picture) {
    c.setPenStyle(PenStyle::Solid);
    c.setPenWidth(1);
    if (picture >= 1 && picture <= 5) uplift(c, picture);
    if (picture >= 6 && picture <= 8) reaction(c, picture);
}

}  // namespace design
