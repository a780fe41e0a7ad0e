// The fixed figures of the stability and bearing pages: the ground reaction under the wall
// bottom, the inclination of the resultant, the spread of the load through the mound, the
// limit shoulder width, the load on the bottom of a finite upper layer, the bearing of a
// sandy lower layer, the friction angle from N values and the loaded width of the
// eccentric inclined load.
#include <cmath>
#include <string>

#include "tools/fixed_figures/fixed_figures.h"

namespace tools {

namespace {

// The wall of the ground figures: base from x 1600 to 2600 (B), its centre at 2100.
constexpr int kGroundWallL = 1600, kGroundWallR = 2600, kGroundWallC = 2100;

Pt groundRay(Pt from, double degreesFromVertical, int depth, int side) {
    const double a = degreesFromVertical * M_PI / 180;
    return {from.x + side * static_cast<int>(std::lround(depth * std::tan(a))), from.y + depth};
}

// The mound under the wall with its crest at `crest`, its bottom at `bottom` and the
// ground beside it.
void groundMound(Sketch& s, int crest, int bottom, int crestL, int crestR, int baseL, int baseR) {
    s.ground(100, baseL, bottom);
    s.ground(baseR, 4100, bottom);
    s.mound(bottom, crest, baseL, crestL, crestR, baseR);
}

// The trapezoidal reaction: p1 at the loaded (harbour-side) edge, p2 at the other, the
// resultant V at e from the centre (x from the loaded edge), the base B (= b).
Sketch reactionTrapezoid(const char* name, const char* v, bool withX) {
    Sketch s(name);
    const int base = 900, p1 = 330, p2 = 140, e = 130;
    s.ground(100, 4100, base);
    s.wall(kGroundWallL, 300, kGroundWallR, base);
    s.polygon({{kGroundWallL, base}, {kGroundWallR, base}, {kGroundWallR, base + p1}, {kGroundWallL, base + p2}},
              shade::kLoad, 2);
    for (int x = kGroundWallL + 100; x < kGroundWallR; x += 150)
        s.arrow({x, base + p2 + (p1 - p2) * (x - kGroundWallL) / (kGroundWallR - kGroundWallL)}, {x, base + 5});
    s.text({kGroundWallR + 20, base + p1}, "p\\D1");
    s.textRight({kGroundWallL - 20, base + p2}, "p\\D2");
    // The centre line from below the dimension B.
    s.chain({kGroundWallC, 255}, {kGroundWallC, base + p1 + 60});
    const int at = kGroundWallC + e;
    s.line({at, 380}, {at, 840}, 0, 3);
    s.arrow({at, 780}, {at, base - 5});
    s.text({at + 25, 470}, v);
    s.dimH(230, kGroundWallL, kGroundWallR, "B");
    s.dimH(600, kGroundWallC, at, "e");
    if (withX) {
        s.dimH(720, at, kGroundWallR, "x");
        s.dimH(base + p1 + 120, kGroundWallL, kGroundWallR, "b", false);
    }
    return s;
}

// The inclination θ of the resultant from H and V (and R, the passive resistance).
Sketch inclination(const char* name, bool passive) {
    Sketch s(name);
    const int base = 900;
    groundMound(s, base, 1300, 1000, 3200, 500, 3700);
    s.wall(kGroundWallL, 250, kGroundWallR, base);
    const Pt o{2250, base};
    const Pt top{1850, 400};
    s.line({top.x, top.y}, {o.x, top.y}, 1, 1);
    s.line({o.x, top.y}, o, 1, 1);
    s.arrow({o.x, top.y}, {o.x, o.y - 5});
    s.arrow(top, {o.x - 5, top.y});
    s.line(top, o, 0, 3);
    s.arrow({o.x - 60, o.y - 75}, o);
    s.text({o.x + 25, 680}, "V");
    s.textCentred({(top.x + o.x) / 2, top.y - 20}, passive ? "H - R" : "H");
    s.angle({o.x, o.y - 260}, o, {o.x - 208, o.y - 260});
    s.text({o.x - 95, o.y - 290}, "θ");
    s.text({1000, 170}, passive ? "θ = tan\\U-\\U1((H - R) / V)" : "θ = tan\\U-\\U1(H / V)", Sketch::kNote);
    if (passive) {
        s.arrow({2950, 820}, {kGroundWallR + 5, 820});
        s.text({2980, 840}, "R (受働抵抗)", Sketch::kNote);
    }
    return s;
}

// The reaction of width b under the wall spreads through the mound of thickness D at
// α1 = 30° + θ1 and α2 = 30° − θ2 to the width B' on the surface below, where it gives
// p1' and p2' with the overburden Σγh.
Sketch spreadThroughMound(const char* name) {
    Sketch s(name);
    const int crest = 700, bottom = 1300;
    groundMound(s, crest, bottom, 1000, 3300, 400, 3900);
    s.wall(kGroundWallL, 200, kGroundWallR, crest);
    const int left = 1900, p1 = 220, p2 = 90;
    s.polygon({{left, crest}, {kGroundWallR, crest}, {kGroundWallR, crest + p1}, {left, crest + p2}}, shade::kLoad, 2);
    s.text({kGroundWallR - 140, crest + p1 + 60}, "p\\D1", Sketch::kNote);
    s.text({left + 15, crest + p2 + 115}, "p\\D2", Sketch::kNote);
    const Pt l = groundRay({left, crest}, 20, bottom - crest, -1);
    const Pt r = groundRay({kGroundWallR, crest}, 40, bottom - crest, 1);
    s.line({left, crest}, l, 1, 2);
    s.line({kGroundWallR, crest}, r, 1, 2);
    s.thin({left, crest}, {left, crest + 330}, 2);
    s.thin({kGroundWallR, crest}, {kGroundWallR, crest + 330}, 2);
    s.angle({kGroundWallR, crest + 300}, {kGroundWallR, crest}, groundRay({kGroundWallR, crest}, 40, 230, 1));
    s.angle({left, crest + 300}, {left, crest}, groundRay({left, crest}, 20, 282, -1));
    s.text({kGroundWallR + 120, crest + 400}, "α\\D1");
    s.text({left - 120, crest + 460}, "α\\D2");
    s.polygon({l, r, {r.x, bottom + 150}, {l.x, bottom + 60}}, shade::kLoad, 2);
    s.text({r.x + 20, bottom + 150}, "p\\D1'");
    s.textRight({l.x - 20, bottom + 70}, "p\\D2'");
    s.dimH(bottom + 260, l.x, r.x, "B'", false);
    s.dimH(crest - 70, left, kGroundWallR, "b");
    s.dimV(4000, crest, bottom, "D", false);
    s.text({530, bottom - 30}, "Σγh", Sketch::kNote);
    s.text({800, 1000}, "基礎捨石マウンド", Sketch::kNote);
    s.text({150, bottom + 140}, "検討面", Sketch::kNote);
    return s;
}

// The limit shoulder width Ln of the upper layer (mound, thickness D) on a sandy or clayey
// lower layer, against the upper layer's width l + s/2 from the wall's toe; the loaded
// width 2b and the angles 30° + θ1, 30° − θ2.
Sketch limitShoulder(const char* name, bool clay, bool reverse) {
    Sketch s(name);
    const int crest = 700, bottom = 1300;
    s.polygon({{100, bottom}, {4100, bottom}, {4100, 1750}, {100, 1750}}, clay ? shade::kClay : shade::kFill, 1);
    groundMound(s, crest, bottom, 1000, 3300, 400, 3900);
    s.wall(kGroundWallL, 250, kGroundWallR, crest);
    const int loadL = reverse ? kGroundWallL : 2200, loadR = reverse ? 2000 : kGroundWallR;
    s.polygon({{loadL, crest}, {loadR, crest}, {loadR, crest + 80}, {loadL, crest + 80}}, shade::kLoad, 2);
    for (int x = loadL + 70; x < loadR; x += 110) s.arrow({x, crest + 80}, {x, crest + 5});
    s.dimH(crest - 60, loadL, loadR, "2b");
    const Pt r = groundRay({loadR, crest}, 40, bottom - crest, 1);
    const Pt l = groundRay({loadL, crest}, 20, bottom - crest, -1);
    s.line({loadR, crest}, r, 1, 2);
    s.line({loadL, crest}, l, 1, 2);
    // The angles beside their spread lines, outside the loaded width.
    s.text({loadR + (r.x - loadR) * 330 / (bottom - crest) + 40, crest + 330}, "30°+θ\\D1", Sketch::kNote);
    s.textRight({l.x + 20, crest + 430}, "30°-θ\\D2", Sketch::kNote);
    // The slip line through the lower layer.
    std::vector<Pt> slip;
    for (int i = 0; i <= 24; ++i) {
        const double t = M_PI * i / 24;
        slip.push_back({static_cast<int>(std::lround((l.x + r.x + 600) / 2.0 - (r.x + 600 - l.x) / 2.0 * std::cos(t))),
                        bottom + static_cast<int>(std::lround(330 * std::sin(t)))});
    }
    s.polyline(slip, 1, 2);
    s.text({slip.back().x - 150, bottom + 260}, "すべり線", Sketch::kNote);
    s.dimH(230, kGroundWallL, kGroundWallR, "B");
    s.dimH(580, kGroundWallR, 3300, "l");
    s.dimH(580, 3300, 3900, "s", true, {150, 0});
    s.thin({3600, crest + 300}, {3600, 330}, 2);
    s.dimH(380, kGroundWallR, 3600, "l + s/2");
    s.dimH(bottom + 480, kGroundWallR, 3450, "L\\Dn", false);
    s.thin({3450, bottom + 520}, {3450, crest}, 2);
    s.thin({kGroundWallR, bottom + 520}, {kGroundWallR, crest}, 2);
    s.dimV(4050, crest, bottom, "D", false);
    s.text({640, 1160}, "上層 (捨石マウンド)", Sketch::kNote);
    s.text({200, 1500}, clay ? "下層 (粘性土地盤)" : "下層 (砂質土地盤, φ)", Sketch::kNote);
    if (reverse) s.text({200, 200}, "逆偏心", Sketch::kNote);
    return s;
}

// A finite upper layer: the load q on 2b spreads to q' over w1 + w2 on the mound's bottom,
// with the overburden σ over L1 + L2 (from the wall's centre; the load's centre at e from
// it); their equivalent load qe acts over B1 + B2.
Sketch finiteUpperLayer(const char* name) {
    Sketch s(name);
    const int crest = 700, bottom = 1300;
    groundMound(s, crest, bottom, 1000, 3300, 400, 3900);
    s.wall(kGroundWallL, 250, kGroundWallR, crest);
    const int loadL = 2100, loadR = kGroundWallR, loadC = (loadL + loadR) / 2;
    s.polygon({{loadL, crest}, {loadR, crest}, {loadR, crest + 70}, {loadL, crest + 70}}, shade::kLoad, 2);
    s.text({loadR - 50, crest + 65}, "q");
    const Pt r = groundRay({loadR, crest}, 40, bottom - crest, 1);
    const Pt l = groundRay({loadL, crest}, 20, bottom - crest, -1);
    s.line({loadR, crest}, r, 1, 2);
    s.line({loadL, crest}, l, 1, 2);
    s.text({r.x - 160, crest + 300}, "α\\D1", Sketch::kNote);
    s.textRight({l.x + 70, crest + 300}, "α\\D2", Sketch::kNote);
    s.polygon({{600, bottom}, {3600, bottom}, {3600, bottom + 50}, {600, bottom + 50}}, shade::kMound, 1);
    s.polygon({l, r, {r.x, bottom + 100}, {l.x, bottom + 100}}, shade::kLoad, 2);
    s.text({r.x + 20, bottom + 150}, "q'");
    s.text({620, bottom - 15}, "σ");
    s.chain({kGroundWallC, 150}, {kGroundWallC, 1900});
    s.chain({loadC, 450}, {loadC, 1900});
    s.dimH(crest - 100, loadL, loadR, "2b", true, {70, 0});
    s.dimH(crest - 230, kGroundWallC, loadC, "e");
    s.dimH(150, kGroundWallC, 3600, "L\\D1");
    s.dimH(150, 600, kGroundWallC, "L\\D2");
    s.thin({3600, 110}, {3600, bottom}, 2);
    s.thin({600, 110}, {600, bottom}, 2);
    s.dimH(bottom + 170, loadC, r.x, "w\\D1", false);
    s.dimH(bottom + 170, l.x, loadC, "w\\D2", false, {-100, 0});
    const int b1 = 3150, b2 = 1700, qe = 1650;
    s.polygon({{b2, qe}, {b1, qe}, {b1, qe + 80}, {b2, qe + 80}}, shade::kLoad, 1);
    s.hatch({{b2, qe}, {b1, qe}, {b1, qe + 80}, {b2, qe + 80}}, 40, false);
    s.text({b1 + 20, qe + 70}, "q\\De");
    s.dimH(qe + 170, loadC, b1, "B\\D1", false);
    s.dimH(qe + 170, b2, loadC, "B\\D2", false);
    s.dimV(4050, crest, bottom, "D", false);
    s.text({150, qe + 70}, "等価な荷重", Sketch::kNote);
    return s;
}

// The bearing of a sandy lower layer by Nγ and Nq: the equivalent load qe on B1 + B2 with
// the overburden σ beside it, and the slip surface (wedge, spiral, passive wedge).
Sketch sandBearing(const char* name) {
    Sketch s(name);
    const int surface = 800, left = 1700, right = 2300;
    s.polygon({{100, surface}, {4100, surface}, {4100, 1700}, {100, 1700}}, shade::kFill, 1);
    s.ground(100, 4100, surface);
    s.polygon({{600, surface - 60}, {3900, surface - 60}, {3900, surface}, {600, surface}}, shade::kMound, 1);
    s.polygon({{left, surface - 150}, {right, surface - 150}, {right, surface}, {left, surface}}, shade::kLoad, 2);
    for (int x = left + 80; x < right; x += 110) s.arrow({x, surface - 150}, {x, surface - 5});
    s.text({right + 20, surface - 160}, "q\\De");
    s.text({700, surface - 80}, "σ (上載荷重)", Sketch::kNote);
    s.dimH(surface - 220, left, right, "B\\D1 + B\\D2");
    const double phi = 20 * M_PI / 180;
    const Pt apex{(left + right) / 2, surface + static_cast<int>(std::lround((right - left) / 2.0 * std::tan(M_PI / 4 + phi / 2)))};
    s.line({left, surface}, apex, 1, 2);
    s.line({right, surface}, apex, 1, 2);
    const double a0 = std::atan2(apex.y - surface, apex.x - right);
    const double r0 = std::hypot(apex.x - right, apex.y - surface);
    std::vector<Pt> spiral;
    for (int i = 0; i <= 18; ++i) {
        const double t = (M_PI / 2) * i / 18;
        const double r = r0 * std::exp(t * std::tan(phi));
        spiral.push_back({right + static_cast<int>(std::lround(r * std::cos(a0 - t))),
                          surface + static_cast<int>(std::lround(r * std::sin(a0 - t)))});
    }
    s.polyline(spiral, 1, 2);
    const Pt end = spiral.back();
    const int dx = static_cast<int>(std::lround((end.y - surface) / std::tan(M_PI / 4 - phi / 2)));
    s.line(end, {end.x + dx, surface}, 1, 2);
    s.line({right, surface}, end, 1, 1);
    // The name under the spiral's lowest point.
    Pt lowest = spiral.front();
    for (const Pt& p : spiral)
        if (p.y > lowest.y) lowest = p;
    s.text({lowest.x - 100, lowest.y + 75}, "すべり面", Sketch::kNote);
    s.text({200, 1500}, "下層 (砂質土地盤)", Sketch::kNote);
    s.text({200, 250}, "支持力係数 N\\Dγ, N\\Dq (φ による)", Sketch::kNote);
    return s;
}

// The friction angle of a sandy layer from the mean of its N values along the depth.
Sketch frictionFromMeanN(const char* name) {
    Sketch s(name);
    const int top = 500, bottom = 1500, x0 = 1800, unit = 40;
    s.polygon({{300, top}, {3800, top}, {3800, bottom}, {300, bottom}}, shade::kFill, 1);
    s.ground(300, 3800, top);
    s.thin({300, bottom}, {3800, bottom}, 1);
    s.text({400, bottom - 40}, "砂質土地盤", Sketch::kNote);
    s.polygon({{x0 - 20, top}, {x0, top}, {x0, bottom}, {x0 - 20, bottom}}, shade::kWhite, 1);
    const int values[] = {8, 12, 10, 15, 14, 18, 16, 20, 22};
    double sum = 0;
    for (int i = 0; i < 9; ++i) {
        const int y = top + 100 * (i + 1);
        const int n = values[i];
        sum += n;
        s.polygon({{x0, y - 25}, {x0 + n * unit, y - 25}, {x0 + n * unit, y + 25}, {x0, y + 25}}, shade::kLoad, 1);
    }
    for (int n = 0; n <= 30; n += 10) {
        s.thin({x0 + n * unit, top - 30}, {x0 + n * unit, top}, 0);
        s.textCentred({x0 + n * unit, top - 45}, std::to_string(n), Sketch::kNote);
    }
    s.text({x0 + 31 * unit, top - 45}, "N値", Sketch::kNote);
    const int mean = x0 + static_cast<int>(std::lround(sum / 9 * unit));
    s.line({mean, top + 40}, {mean, bottom - 40}, 1, 2);
    {
        const auto own = s.own();
        s.text({mean + 20, bottom + 90}, "平均N値 N", Sketch::kNote);
        s.arrow({mean + 15, bottom + 40}, {mean, bottom - 40});
    }
    s.text({400, 300}, "内部摩擦角 φ は N値から求める", Sketch::kNote);
    return s;
}

// The friction angle of a sandy ground layer by layer: each layer's N value and the
// effective overburden p'vo at its depth give its φ, and φ of the ground is the mean of the
// layers' φ.
Sketch frictionByLayer(const char* name) {
    Sketch s(name);
    const int top = 500, bottom = 1500, x0 = 1800, unit = 40, layers = 5, thick = (bottom - top) / layers;
    s.polygon({{300, top}, {3800, top}, {3800, bottom}, {300, bottom}}, shade::kFill, 1);
    s.ground(300, 3800, top);
    s.thin({300, bottom}, {3800, bottom}, 1);
    s.text({400, bottom - 40}, "砂質土地盤", Sketch::kNote);
    s.polygon({{x0 - 20, top}, {x0, top}, {x0, bottom}, {x0 - 20, bottom}}, shade::kWhite, 1);
    for (int n = 0; n <= 30; n += 10) {
        s.thin({x0 + n * unit, top - 30}, {x0 + n * unit, top}, 0);
        s.textCentred({x0 + n * unit, top - 45}, std::to_string(n), Sketch::kNote);
    }
    s.text({x0 + 31 * unit, top - 45}, "N値", Sketch::kNote);
    // The layers: N of each as a bar at its middle, φ of each beside it.
    const int values[layers] = {8, 14, 12, 18, 22};
    for (int i = 0; i < layers; ++i) {
        if (i > 0) s.line({300, top + thick * i}, {3800, top + thick * i}, 1, 1);
        const int y = top + thick * i + thick / 2;
        const int end = x0 + values[i] * unit;
        s.polygon({{x0, y - 25}, {end, y - 25}, {end, y + 25}, {x0, y + 25}}, shade::kLoad, 1);
        const std::string k = std::to_string(i + 1);
        s.text({end + 20, y + 25}, "N\\D" + k, Sketch::kNote);
        s.text({3300, y + 25}, "φ\\D" + k, Sketch::kNote);
    }
    // The effective overburden at the depth z of the third layer's middle.
    const int z = top + thick * 2 + thick / 2;
    s.circle({x0 - 10, z}, 20, true);
    s.dimV(1200, top, z, "z");
    s.dashed({1150, z}, {x0 - 30, z});
    s.textRight({x0 - 60, z - 15}, "p\\Dv\\Do'", Sketch::kNote);
    s.text({400, 300}, "φ\\Di = 25 + 3.2・√(100・N\\Di / (70 + p\\Dv\\Do'))   p\\Dv\\Do' : 深さ z の有効土被り圧", Sketch::kNote);
    s.text({400, bottom + 120}, "φ = (φ\\D1 + φ\\D2 + … + φ\\Dn) / n   (各層の φ の平均)", Sketch::kNote);
    return s;
}

enum class LoadedWidth { TwiceX, TwiceBMinusX, WholeBase };

// The eccentric inclined load: the resultant V (with H) at x from the toe O, about which
// M_V − M_H (+ M_R) is taken; the load q = V / 2b' over the width 2b'.
Sketch eccentricLoad(const char* name, LoadedWidth width, bool passive, bool design) {
    Sketch s(name);
    const int base = 800;
    groundMound(s, base, 1300, 1000, 3200, 500, 3700);
    s.wall(kGroundWallL, 250, kGroundWallR, base);
    const int x = width == LoadedWidth::TwiceX ? 350 : 650;
    const int at = kGroundWallR - x;
    int loadL = kGroundWallR - 2 * x, loadR = kGroundWallR;
    const char* label = "2b' = 2x";
    if (width == LoadedWidth::TwiceBMinusX) {
        loadL = kGroundWallL;
        loadR = kGroundWallL + 2 * (kGroundWallR - kGroundWallL - x);
        label = "2b' = 2(B - x)";
    } else if (width == LoadedWidth::WholeBase) {
        loadL = kGroundWallL;
        loadR = kGroundWallR;
        label = "2b' = B";
    }
    s.polygon({{loadL, base}, {loadR, base}, {loadR, base + 90}, {loadL, base + 90}}, shade::kLoad, 2);
    for (int px = loadL + 60; px < loadR; px += 110) s.arrow({px, base + 90}, {px, base + 5});
    s.text({loadR + 20, base + 130}, design ? "q\\Dd = γ・q" : "q = V / 2b'");
    s.dimH(base + 220, loadL, loadR, label, false);
    s.arrow({at, 380}, {at, base - 5});
    s.text({at + 25, 480}, "V");
    s.arrow({at - 330, base - 40}, {at - 5, base - 40});
    s.text({at - 300, base - 60}, "H");
    s.circle({kGroundWallR, base}, 18, true);
    s.text({kGroundWallR + 30, base - 20}, "O");
    s.dimH(230, kGroundWallL, kGroundWallR, "B");
    s.dimH(600, at, kGroundWallR, "x");
    s.text({1000, 150}, passive ? "x = (M\\DV - M\\DH + M\\DR) / V   (O 回り)" : "x = (M\\DV - M\\DH) / V   (O 回り)",
           Sketch::kNote);
    if (passive) {
        s.arrow({2950, 700}, {kGroundWallR + 5, 700});
        s.text({2980, 720}, "R (受働抵抗, M\\DR)", Sketch::kNote);
    }
    return s;
}

}  // namespace

void addGroundFigures(std::vector<Sketch>& out) {
    out.push_back(reactionTrapezoid("VEZ_SJ01.PZK", "V", false));
    out.push_back(reactionTrapezoid("VEZ_HK23.PZK", "V\\D2", true));
    out.push_back(inclination("VEZ_SJ11.PZK", false));
    out.push_back(inclination("VEZ_SJ81.PZK", true));
    out.push_back(frictionFromMeanN("VEZ_SJ13.PZK"));
    out.push_back(frictionByLayer("VEZ_SJ61.PZK"));
    out.push_back(limitShoulder("VEZ_SJ23.PZK", false, false));
    out.push_back(limitShoulder("VEZ_SJ25.PZK", true, false));
    out.push_back(limitShoulder("VEZ_SJ26.PZK", true, true));
    out.push_back(limitShoulder("VEY_JG21.PZK", false, false));
    out.push_back(limitShoulder("VEY_JG22.PZK", true, false));
    out.push_back(finiteUpperLayer("VEY_JG27.PZK"));
    out.push_back(finiteUpperLayer("VEZ_SJ32.PZK"));
    out.push_back(sandBearing("VEY_JG28.PZK"));
    out.push_back(spreadThroughMound("VEY_JBK0.PZK"));
    out.push_back(eccentricLoad("VEZ_HK00.PZK", LoadedWidth::TwiceX, false, false));
    out.push_back(eccentricLoad("VEZ_HK04.PZK", LoadedWidth::TwiceBMinusX, false, false));
    out.push_back(eccentricLoad("VEZ_HK05.PZK", LoadedWidth::WholeBase, false, false));
    out.push_back(eccentricLoad("VEZ_HK10.PZK", LoadedWidth::TwiceX, true, false));
    out.push_back(eccentricLoad("VEZ_HK11.PZK", LoadedWidth::TwiceBMinusX, true, false));
    out.push_back(eccentricLoad("VEZ_HK12.PZK", LoadedWidth::WholeBase, true, false));
    out.push_back(eccentricLoad("VEZ_HK01.PZK", LoadedWidth::TwiceX, false, true));
}

}  // namespace tools
