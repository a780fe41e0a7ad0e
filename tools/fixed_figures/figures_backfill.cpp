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

// A point at `length` from `from` in the direction `degrees` from the sheet's downward
// vertical, turned towards +x (positive) or -x (negative).
Pt fillRay(Pt from, double degrees, int length) {
    const double a = degrees * M_PI / 180;
    return {from.x + static_cast<int>(std::lround(length * std::sin(a))),
            from.y + static_cast<int>(std::lround(length * std::cos(a)))};
}

// The earth pressure P that the fill exerts on the wall's back at `at` (the wall's face,
// the fill to the right), at δ to the wall's normal. On the passive side the wall pushes
// the fill up along its back, so the pressure on the wall points upwards; on the active
// side the fill slides down along it and the pressure points downwards (the page adds
// P'·sin δ to the vertical load). The label (with the side it belongs to) goes with the
// arrow; the normal, the arc and "δ" go together, "δ" beside the arc's end.
void wallPressure(Sketch& s, Pt at, bool passive, const std::vector<std::pair<Pt, std::string>>& labels, int length = 330,
                  Pt deltaAt = {-1, -1}) {
    const int sense = passive ? 1 : -1;   // tail below (passive) or above (active) the normal
    const double delta = 13 * M_PI / 180;
    const Pt tail{at.x + static_cast<int>(std::lround(length * std::cos(delta))),
                  at.y + sense * static_cast<int>(std::lround(length * std::sin(delta)))};
    {
        const auto own = s.own();
        s.line(tail, {at.x + 60, at.y + sense * 14}, 0, 3);
        s.arrow({at.x + 100, at.y + sense * 23}, {at.x + 8, at.y + sense * 2});
        for (const auto& [where, text] : labels) s.text(where, text, Sketch::kNote);
    }
    const auto own = s.own();
    const int r = length - 40;
    s.dashed(at, {at.x + length + 50, at.y});
    s.angle({at.x + r, at.y}, {at.x + 8, at.y},
            {at.x + r, at.y + sense * static_cast<int>(std::lround(r * std::tan(delta)))});
    s.text(deltaAt.x >= 0 ? deltaAt : Pt{tail.x + 15, at.y + (passive ? 62 : -8)}, "δ");
}


// The fishing-port back fill of one direction: the wave's action on the wall, the wedge
// behind it and the earth pressure P on the wall.
Sketch fishingPortFill(const char* name, bool passive) {
    Sketch s(name);
    fillSection(s);
    const Pt exit = fillExit(passive ? 0.45 : 1.7);
    fillWedge(s, exit);
    const Pt at{kFillWallR, kFillBase - (kFillBase - kFillCrest) / 3};
    if (passive) {
        const auto own = s.own();
        s.arrow({450, 800}, {kFillWallL - 10, 800});
        s.text({200, 760}, "波力 (押し波)", Sketch::kNote);
    } else {
        const auto own = s.own();
        s.arrow({kFillWallL - 10, 800}, {450, 800});
        s.text({200, 760}, "負圧 (波の谷)", Sketch::kNote);
    }
    if (passive) wallPressure(s, at, true, {{{kFillWallR + 60, at.y - 30}, "P (受働土圧)"}});
    else wallPressure(s, at, false, {{{kFillWallR + 250, at.y - 100}, "P (主働土圧)"}});
    // The plane's name beside where it leaves: above the crest, or beyond the back slope.
    if (exit.y <= kFillCrest) s.text({exit.x + 30, exit.y - 20}, "すべり面", Sketch::kNote);
    else s.text({exit.x + 40, exit.y + 20}, "すべり面", Sketch::kNote);
    s.text({kFillWallR + 40, kFillBase + 80}, "検討点", Sketch::kNote);
    s.text({3150, 1000}, "裏込材", Sketch::kNote);
    return s;
}

// A frame of the back fill at the common scale: the wall's back at `face` from the check
// point `base` up to the crest `crest` (h), the crest `d2` wide, the bottom `d1` wide.
struct FillFrame {
    int face, base, crest, d2, d1;
    int crestEnd() const { return face + d2; }
    int bottomEnd() const { return face + d1; }
    // Where a plane from the check point at gradient t meets the back slope's line
    // (within the fill, or above the crest when the plane leaves through the crest):
    // u = d1 / ((d1 - d2) / h * t + 1) from the wall, as the page works out d4.
    Pt backSlopeMeet(double t) const {
        const double h = base - crest;
        const double u = d1 / ((d1 - d2) / h * t + 1);
        return {face + static_cast<int>(std::lround(u)), base - static_cast<int>(std::lround(u * t))};
    }
};

// The two kinds of slip plane that the pages tell apart, each with its d4 (the distance from
// the wall to where the plane meets the back slope's line): (1) the fill is limited, the
// plane leaves through the back slope (d4 > d2); (2) the whole wedge lies in the fill, the
// plane leaves through the crest and meets the back slope's line above it (d4 < d2). Then
// d2, h, ζ of each plane, and the legend at `legend`.
void twoPlanes(Sketch& s, const FillFrame& f, Pt legend, int dimGap = 160) {
    const double t1 = 0.45, t2 = 1.2;
    const Pt heel{f.face, f.base};
    const Pt m1 = f.backSlopeMeet(t1), m2 = f.backSlopeMeet(t2);
    const Pt crestExit{f.face + static_cast<int>(std::lround((f.base - f.crest) / t2)), f.crest};
    s.line(heel, m1, 0, 3);
    s.line(heel, crestExit, 0, 3);
    // Plane (2) and the back slope's line beyond the crest, to where they meet.
    const double k = double(f.d1 - f.d2) / (f.base - f.crest);   // back slope: dx per unit of height
    s.line(crestExit, m2, 1, 2);
    s.line({f.crestEnd(), f.crest}, {f.crestEnd() - static_cast<int>(std::lround((f.crest - m2.y + 30) * k)), m2.y - 30},
           1, 1);
    // The planes' numbers beside them, and ζ of plane (1) at the check point.
    s.text({(heel.x + m1.x) / 2 + 120, (heel.y + m1.y) / 2 + 20}, "(1)", Sketch::kNote);
    s.text({(heel.x + crestExit.x) / 2 - 110, (heel.y + crestExit.y) / 2 - 40}, "(2)", Sketch::kNote);
    s.dashed(heel, {f.face + 420, f.base});
    {
        const auto own = s.own();
        s.angle({f.face + 360, f.base}, heel, {f.face + static_cast<int>(std::lround(360 / std::hypot(1, t1))),
                                               f.base - static_cast<int>(std::lround(360 * t1 / std::hypot(1, t1)))});
        s.text({f.face + 370, f.base - 5}, "ζ", Sketch::kNote);
    }
    // d2 over the crest, d4 of (2) and of (1) above it; h beyond the back slope.
    s.dimH(f.crest - 60, f.face, f.crestEnd(), "d\\D2");
    s.dimH(f.crest - 60 - dimGap, f.face, m2.x, "d\\D4");
    s.thin({m2.x, f.crest - 60 - dimGap - 30}, m2, 2);
    s.dimH(f.crest - 60 - 2 * dimGap, f.face, m1.x, "d\\D4");
    s.thin({m1.x, f.crest - 60 - 2 * dimGap - 30}, m1, 2);
    const int hAt = f.bottomEnd() + 250;
    s.dimV(hAt, f.crest, f.base, "h", false);
    s.dashed({f.crestEnd(), f.crest}, {hAt, f.crest});
    s.text(legend, "(1) 裏込範囲が限られる場合 (d\\D4 > d\\D2)", Sketch::kNote);
    s.text({legend.x, legend.y + 75}, "(2) くさび全体が裏込の場合 (d\\D4 < d\\D2)", Sketch::kNote);
}

// The symbols of the fishing-port earth pressure, for the passive and the active side:
// d1, d2, d4 and ζ of both kinds of plane, h, φ, γu, and δ of the pressure on the wall in
// either sense.
Sketch fishingPortSymbols(const char* name) {
    Sketch s(name);
    fillSection(s);
    const FillFrame f{kFillWallR, kFillBase, kFillCrest, kFillCrestR - kFillWallR, kFillBottomR - kFillWallR};
    twoPlanes(s, f, {2750, 90});
    const Pt at{kFillWallR, kFillBase - (kFillBase - kFillCrest) / 3};
    wallPressure(s, at, false, {{{kFillWallR + 370, at.y - 110}, "P (主働)"}});
    wallPressure(s, at, true, {{{kFillWallR + 370, at.y + 150}, "P (受働)"}});
    s.dimH(kFillBase + 130, kFillWallR, kFillBottomR, "d\\D1", false);
    s.text({2650, 1230}, "γ\\Du, φ", Sketch::kNote);
    return s;
}

// The forces on the wedge of one side, beside the wall's back (its face at x = heel.x, the
// check point at `heel`, the wedge `height` high, its plane at ζ): the weight W at the
// wedge's centroid turned by the seismic angle θ', the earth pressure P on the wall at δ
// (see wallPressure) and the reaction R of the ground below the plane at φ to its normal.
// The wall pushes the passive wedge up the plane: the plane's friction turns R by φ
// towards the wall, and the seismic force that lessens the resistance acts away from the
// wall. The active wedge slides down: R turns by φ the other way, and the seismic force
// acts towards the wall.
void wedgeForces(Sketch& s, Pt heel, int height, double zetaDeg, bool passive, const char* title, int pressureLength) {
    const int crest = heel.y - height;
    const double zeta = zetaDeg * M_PI / 180, phi = 30.0, thetaDeg = 10.0;
    const Pt exit{heel.x + static_cast<int>(std::lround(height / std::tan(zeta))), crest};
    s.wall(heel.x - 150, crest - 100, heel.x, heel.y + 50);
    const std::vector<Pt> wedge{heel, {heel.x, crest}, exit};
    s.polygon(wedge, shade::kFill, 1);
    s.hatch(wedge, 60, false);
    s.line(heel, exit, 0, 3);
    s.circle(heel, 18, true);
    // ζ at the check point.
    s.dashed(heel, {heel.x + 330, heel.y});
    {
        const auto own = s.own();
        s.angle({heel.x + 280, heel.y}, heel,
                {heel.x + static_cast<int>(std::lround(280 * std::cos(zeta))),
                 heel.y - static_cast<int>(std::lround(280 * std::sin(zeta)))});
        s.text({heel.x + 295, heel.y - 5}, "ζ", Sketch::kNote);
    }
    // P on the wall at a third of the height, with the side in its group.
    const Pt at{heel.x, heel.y - height / 3};
    // δ beside its arc, inside the wedge: below the arc on the passive side, above it on the
    // active side (where the pressure's line runs below the normal's end).
    const Pt deltaAt = passive ? Pt{at.x + pressureLength - 25, at.y - 8} : Pt{at.x + pressureLength - 70, at.y - 58};
    wallPressure(s, at, passive,
                 {{{at.x + 20, passive ? at.y + 115 : at.y - 75}, "P"}, {{heel.x - 150, crest - 130}, title}},
                 pressureLength, deltaAt);
    // W down to the wedge's centroid, turned by θ' (away from the wall on the passive side).
    const Pt g{(heel.x + heel.x + exit.x) / 3, (heel.y + crest + crest) / 3};
    const double turn = passive ? thetaDeg : -thetaDeg;
    const Pt top = fillRay(g, turn, -200);
    {
        const auto own = s.own();
        s.arrow(top, g);
        s.text({top.x - 10, top.y - 35}, "W", Sketch::kNote);
    }
    {
        const auto own = s.own();
        s.dashed(g, {g.x, g.y - 230});
        s.angle({g.x, g.y - 150}, g, fillRay(g, turn, -150));
        s.text({g.x + (passive ? -120 : 45), g.y - 100}, "θ'", Sketch::kNote);
    }
    // R on the plane from the ground below, at φ to the plane's normal.
    const Pt m{heel.x + (exit.x - heel.x) * 3 / 5, heel.y - height * 3 / 5};
    const double normal = zetaDeg;   // the normal below the plane, from the downward vertical towards +x
    const double reaction = passive ? zetaDeg + phi : zetaDeg - phi;
    {
        const auto own = s.own();
        const Pt tail = fillRay(m, reaction, 260);
        s.arrow(tail, m);
        s.text({tail.x + 20, tail.y + 30}, "R", Sketch::kNote);
    }
    {
        const auto own = s.own();
        s.dashed(m, fillRay(m, normal, 300));
        s.angle(fillRay(m, normal, 190), m, fillRay(m, reaction, 190));
        const Pt mid = fillRay(m, (normal + reaction) / 2, 235);
        s.text({mid.x - 20, mid.y + 25}, "φ", Sketch::kNote);
    }
}

// The failure plane and the forces on the wedge, for the passive and the active side and
// for both kinds of plane: the section with the two kinds of plane, d1, d2, d4, h and ζ
// (above), and the forces on the wedge of each side (below).
Sketch fishingPortForces(const char* name) {
    Sketch s(name);
    const FillFrame f{400, 980, 400, 620, 1240};
    s.wall(150, 120, f.face, f.base + 50);
    s.polygon({{f.face, f.crest}, {f.crestEnd(), f.crest}, {f.bottomEnd(), f.base}, {f.face, f.base}}, shade::kFill, 2);
    s.ground(f.face, f.bottomEnd() + 300, f.base);
    s.circle({f.face, f.base}, 18, true);
    twoPlanes(s, f, {2350, 160}, 130);
    s.dimH(f.base + 90, f.face, f.bottomEnd(), "d\\D1", false);
    s.text({2350, 310}, "K : 土圧係数", Sketch::kNote);
    wedgeForces(s, {650, 1930}, 650, 28, true, "受働側", 260);
    wedgeForces(s, {2800, 1930}, 650, 52, false, "主働側", 180);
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
    {
        const auto own = s.own();
        s.arrow(a, b);
        s.text({a.x - 110, 200}, "Ws", Sketch::kNote);
    }
    {
        const auto own = s.own();
        s.arrow(b, c);
        s.textCentred({(b.x + c.x) / 2, b.y + 65}, "R", Sketch::kNote);
    }
    s.arrow(c, a);
    // θ + φ inside its arc, between Ws and the reaction: the arc wide enough to pass below
    // the whole label.
    const auto own = s.own();
    s.angle({a.x, a.y + 240}, a, {a.x + static_cast<int>(240 * std::sin(55 * M_PI / 180)), a.y + static_cast<int>(240 * std::cos(55 * M_PI / 180))});
    s.text({a.x + 12, a.y + 165}, "θ+φ", Sketch::kNote);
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
    {
        // H from trough to crest, its label above the still water level.
        const auto own = s.own();
        s.thin({495, kFillSwl - 70}, {545, kFillSwl - 70});
        s.thin({495, kFillSwl + 70}, {545, kFillSwl + 70});
        s.arrows({520, kFillSwl - 70}, {520, kFillSwl + 70});
        s.text({545, kFillSwl - 20}, "H");
    }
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
