// The fixed figures of the back-fill page: the fill behind the wall with its slip plane
// (fishing-port earth pressure, passive and active side), its symbols and the forces on
// the wedge; the trial wedge; the resistance of blocks and by a coefficient.
#include <cmath>
#include <string>

#include "tools/fixed_figures/fixed_figures.h"

namespace tools {

namespace {

// The section of the back-fill figures: the wall on the mound, the fill behind it (on the
// harbour side, to the right), bottom width d1 from the wall's back at the check point,
// crest width d2, height h.
constexpr int kFillSwl = 380;
constexpr int kFillWallL = 900, kFillWallR = 1500, kFillWallTop = 200, kFillBase = 1300;
constexpr int kFillCrest = 550, kFillCrestR = 2300, kFillBottomR = 3100;

void fillSection(Sketch& s, bool fill = true, int swlMark = 500) {
    s.ground(100, 150, 1700);
    s.ground(4050, 4100, 1700);
    s.mound(1700, kFillBase, 150, 450, 3750, 4050);
    if (fill)
        s.polygon({{kFillWallR, kFillCrest}, {kFillCrestR, kFillCrest}, {kFillBottomR, kFillBase}, {kFillWallR, kFillBase}},
                  shade::kFill, 2);
    s.wall(kFillWallL, kFillWallTop, kFillWallR, kFillBase);
    s.waterLevel(100, kFillWallL, kFillSwl, swlMark, "静水面");
    s.waterLevel(kFillWallR, 4100, kFillSwl, 3400, "");
    s.circle({kFillWallR, kFillBase}, 18, true);
}

// The point where a plane from the check point at gradient `tangent` leaves the fill
// (through the crest or the back slope).
Pt fillExit(double tangent) {
    const double crestX = kFillWallR + (kFillBase - kFillCrest) / tangent;
    if (crestX <= kFillCrestR) return {static_cast<int>(std::lround(crestX)), kFillCrest};
    // y = base − t (x − wallR) meets y = crest + k (x − crestR), k the back slope.
    const double k = double(kFillBase - kFillCrest) / (kFillBottomR - kFillCrestR);
    const double x = (kFillBase - kFillCrest + tangent * kFillWallR + k * kFillCrestR) / (tangent + k);
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(kFillBase - tangent * (x - kFillWallR)))};
}

// The wedge between the wall's back, the fill's surface and the slip plane, shaded.
void fillWedge(Sketch& s, Pt exit) {
    std::vector<Pt> wedge{{kFillWallR, kFillBase}, {kFillWallR, kFillCrest}};
    if (exit.y > kFillCrest) wedge.push_back({kFillCrestR, kFillCrest});
    wedge.push_back(exit);
    s.hatch(wedge, 60, false);
    s.line({kFillWallR, kFillBase}, exit, 0, 3);
}

// The earth pressure P on the wall's back at δ to its normal.
void wallPressure(Sketch& s, const char* label) {
    const int y = kFillBase - (kFillBase - kFillCrest) / 3;
    s.dashed({kFillWallR, y}, {kFillWallR + 380, y});
    s.line({kFillWallR + 330, y + 76}, {kFillWallR + 60, y + 14}, 0, 3);
    s.arrow({kFillWallR + 100, y + 23}, {kFillWallR + 8, y + 2});
    s.angle({kFillWallR + 300, y}, {kFillWallR + 8, y}, {kFillWallR + 300, y + 67});
    s.text({kFillWallR + 315, y + 40}, "δ");
    if (*label) s.text({kFillWallR + 60, y - 30}, label, Sketch::kNote);
}

// The width d4 from the wall to where the slip plane leaves the fill, and the fill's
// height h.
void wedgeExitAndHeight(Sketch& s, Pt exit) {
    s.dimH(kFillCrest - 220, kFillWallR, exit.x, "d\\D4");
    s.thin({exit.x, kFillCrest - 250}, exit, 2);
    s.dimV(3400, kFillCrest, kFillBase, "h", false);
    s.dashed({kFillCrestR, kFillCrest}, {3400, kFillCrest});
}

// The fishing-port back fill of one direction: the wave's action on the wall, the wedge
// behind it and the earth pressure P that resists.
Sketch fishingPortFill(const char* name, bool passive) {
    Sketch s(name);
    fillSection(s);
    const Pt exit = fillExit(passive ? 0.45 : 1.7);
    fillWedge(s, exit);
    if (passive) {
        s.arrow({450, 800}, {kFillWallL - 10, 800});
        s.text({200, 760}, "波力 (押し波)", Sketch::kNote);
        wallPressure(s, "P (受働土圧)");
    } else {
        s.arrow({kFillWallL - 10, 800}, {450, 800});
        s.text({200, 760}, "負圧 (波の谷)", Sketch::kNote);
        wallPressure(s, "P (主働土圧)");
    }
    s.text({exit.x + 40, exit.y + 20}, "すべり面", Sketch::kNote);
    s.text({kFillWallR + 40, kFillBase + 80}, "検討点", Sketch::kNote);
    s.text({3150, 1000}, "裏込材", Sketch::kNote);
    return s;
}

// The symbols of the fishing-port earth pressure: d1, d2, d4, h, ζ, φ, δ and γu.
Sketch fishingPortSymbols(const char* name) {
    Sketch s(name);
    fillSection(s);
    const double tangent = 0.45;
    const Pt exit = fillExit(tangent);
    fillWedge(s, exit);
    wallPressure(s, "");
    s.dashed({kFillWallR, kFillBase}, {3000, kFillBase});
    s.angle({kFillWallR + 350, kFillBase}, {kFillWallR, kFillBase},
            {kFillWallR + 333, kFillBase - static_cast<int>(std::lround(333 * tangent))});
    s.text({kFillWallR + 380, kFillBase - 20}, "ζ");
    s.text({(kFillWallR + exit.x) / 2 + 60, (kFillBase + exit.y) / 2 + 80}, "φ", Sketch::kNote);
    s.dimH(kFillCrest - 60, kFillWallR, kFillCrestR, "d\\D2");
    s.dimH(kFillBase + 130, kFillWallR, kFillBottomR, "d\\D1", false);
    wedgeExitAndHeight(s, exit);
    s.text({3150, 1250}, "γ\\Du, φ", Sketch::kNote);
    return s;
}

// The forces on the wedge: its weight W (turned by the seismic angle θ'), the earth
// pressure P at δ on the wall and the reaction R at φ to the slip plane's normal.
Sketch fishingPortForces(const char* name) {
    Sketch s(name);
    fillSection(s);
    const double tangent = 0.45;
    const Pt exit = fillExit(tangent);
    fillWedge(s, exit);
    wallPressure(s, "P");
    const Pt g{1900, 820};
    s.arrow(g, {g.x, g.y + 260});
    s.arrow(g, {g.x + 75, g.y + 250});
    s.angle({g.x, g.y + 200}, g, {g.x + 58, g.y + 192});
    s.text({g.x - 80, g.y + 200}, "W", Sketch::kNote);
    s.text({g.x + 90, g.y + 170}, "θ'", Sketch::kNote);
    // R on the plane at φ from its normal (the normal points up and to the left, out of the
    // ground below the plane).
    const Pt m{(kFillWallR + exit.x) / 2 + 100, (kFillBase + exit.y) / 2 + 45};
    const double n = std::atan(tangent) + 30 * M_PI / 180;
    s.arrow({m.x + static_cast<int>(300 * std::sin(n)), m.y + static_cast<int>(300 * std::cos(n))}, m);
    s.text({m.x + 180, m.y + 300}, "R", Sketch::kNote);
    s.dimH(kFillCrest - 60, kFillWallR, kFillCrestR, "d\\D2");
    wedgeExitAndHeight(s, exit);
    s.text({3150, 1250}, "K : 土圧係数", Sketch::kNote);
    return s;
}

// The back fill of the trial wedge: bottom width d1, crest width d2 and height h1 above
// the check point.
Sketch trialWedgeSection(const char* name) {
    Sketch s(name);
    fillSection(s);
    s.dimH(kFillCrest - 60, kFillWallR, kFillCrestR, "d\\D2");
    s.dimH(kFillBase + 130, kFillWallR, kFillBottomR, "d\\D1", false);
    s.dimV(3400, kFillCrest, kFillBase, "h\\D1", false);
    s.dashed({kFillCrestR, kFillCrest}, {3400, kFillCrest});
    s.text({kFillWallR + 40, kFillBase + 80}, "検討点", Sketch::kNote);
    s.text({3150, 1000}, "裏込材", Sketch::kNote);
    s.arrow({450, 800}, {kFillWallL - 10, 800});
    s.text({200, 760}, "波力", Sketch::kNote);
    return s;
}

// The trial wedge: the plane at θ from the check point leaving the fill at d4, the wedge's
// weight Ws and the horizontal force R = tan(θ + φ)·Ws that lifts it, with the force
// triangle.
Sketch trialWedge(const char* name) {
    Sketch s(name);
    fillSection(s);
    const double tangent = 0.55;
    const Pt exit = fillExit(tangent);
    fillWedge(s, exit);
    s.dashed({kFillWallR, kFillBase}, {3000, kFillBase});
    s.angle({kFillWallR + 380, kFillBase}, {kFillWallR, kFillBase},
            {kFillWallR + 334, kFillBase - static_cast<int>(std::lround(334 * tangent))});
    s.text({kFillWallR + 400, kFillBase - 20}, "θ");
    const Pt g{1900, 790};
    s.arrow(g, {g.x, g.y + 250});
    s.text({g.x + 20, g.y + 150}, "Ws", Sketch::kNote);
    s.arrow({kFillWallR + 5, 700}, {kFillWallR + 300, 700});
    s.text({kFillWallR + 80, 680}, "R", Sketch::kNote);
    s.dimH(kFillCrest - 60, kFillWallR, kFillCrestR, "d\\D2");
    s.dimH(kFillCrest - 220, kFillWallR, exit.x, "d\\D4");
    s.thin({exit.x, kFillCrest - 250}, exit, 2);
    s.dimH(kFillBase + 130, kFillWallR, kFillBottomR, "d\\D1", false);
    s.dimV(3400, kFillCrest, kFillBase, "h\\D1", false);
    s.dashed({kFillCrestR, kFillCrest}, {3400, kFillCrest});
    // The force triangle: Ws down, R across, the plane's reaction at θ + φ from the vertical.
    const Pt a{220, 40}, b{220, 300};
    const Pt c{220 + static_cast<int>(std::lround(260 * std::tan(55 * M_PI / 180))), 300};
    s.arrow(a, b);
    s.arrow(b, c);
    s.arrow(c, a);
    s.text({a.x - 110, 200}, "Ws", Sketch::kNote);
    s.textCentred({(b.x + c.x) / 2, b.y + 65}, "R", Sketch::kNote);
    s.angle({a.x, a.y + 200}, a, {a.x + static_cast<int>(200 * std::sin(55 * M_PI / 180)), a.y + static_cast<int>(200 * std::cos(55 * M_PI / 180))});
    s.text({a.x + 25, a.y + 185}, "θ+φ", Sketch::kNote);
    return s;
}

// The resistance of blocks behind the wall: n blocks of width b and height h, weight W,
// resistance R = W·μ2 at their bottom.
Sketch blockResistance(const char* name) {
    Sketch s(name);
    fillSection(s, false);
    const int h = 300, b = 300;
    for (int i = 0; i < 3; ++i)
        s.polygon({{kFillWallR + i * b, kFillBase - h}, {kFillWallR + (i + 1) * b, kFillBase - h},
                   {kFillWallR + (i + 1) * b, kFillBase}, {kFillWallR + i * b, kFillBase}},
                  shade::kBlocks, 2);
    s.dimH(kFillBase - h - 60, kFillWallR + 2 * b, kFillWallR + 3 * b, "b");
    s.dimV(kFillWallR + 3 * b + 150, kFillBase - h, kFillBase, "h", false);
    s.arrow({kFillWallR + 150, kFillBase - 220}, {kFillWallR + 150, kFillBase - 40});
    s.text({kFillWallR + 170, kFillBase - 140}, "W", Sketch::kNote);
    s.arrow({kFillWallR + 3 * b, kFillBase + 70}, {kFillWallR + 300, kFillBase + 70});
    s.text({kFillWallR + 3 * b + 20, kFillBase + 100}, "R = W・μ\\D2", Sketch::kNote);
    s.text({kFillWallR + 50, kFillBase - h - 150}, "方塊 (n 個, γ')", Sketch::kNote);
    s.arrow({450, 800}, {kFillWallL - 10, 800});
    s.text({200, 760}, "波力", Sketch::kNote);
    return s;
}

// The resistance by a coefficient: the fill's weight W (bottom d1, crest d2, height h1,
// γ') times c, from the wave height H and the depth h before the wall.
Sketch coefficientResistance(const char* name) {
    Sketch s(name);
    fillSection(s, true, 650);
    s.dimH(kFillCrest - 60, kFillWallR, kFillCrestR, "d\\D2");
    s.dimH(kFillBase + 130, kFillWallR, kFillBottomR, "d\\D1", false);
    s.dimV(3400, kFillCrest, kFillBase, "h\\D1", false);
    s.dashed({kFillCrestR, kFillCrest}, {3400, kFillCrest});
    s.arrow({2100, 800}, {2100, 1050});
    s.text({2130, 960}, "W", Sketch::kNote);
    s.arrow({2050, 1230}, {kFillWallR + 10, 1230});
    s.text({2250, 1250}, "R = c・W", Sketch::kNote);
    std::vector<Pt> wave;
    for (int x = 150; x <= 450; x += 15)
        wave.push_back({x, kFillSwl - static_cast<int>(std::lround(70 * std::cos(2 * M_PI * (x - 150) / 300)))});
    s.polyline(wave, 0, 1);
    s.dimV(520, kFillSwl - 70, kFillSwl + 70, "H", false);
    s.dimV(250, kFillSwl, 1700, "h");
    return s;
}

}  // namespace

void addBackFillFigures(std::vector<Sketch>& out) {
    out.push_back(fishingPortFill("VEX_ZN00.PZK", true));
    out.push_back(fishingPortFill("VEX_ZN01.PZK", false));
    out.push_back(fishingPortSymbols("VEX_ZN04.PZK"));
    out.push_back(fishingPortForces("VEX_ZN06.PZK"));
    out.push_back(trialWedgeSection("VEX_ZN11.PZK"));
    out.push_back(trialWedge("VEX_ZN12.PZK"));
    out.push_back(blockResistance("VEX_ZN13.PZK"));
    out.push_back(coefficientResistance("VEX_ZN14.PZK"));
}

}  // namespace tools
