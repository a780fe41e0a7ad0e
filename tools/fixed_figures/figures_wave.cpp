// The fixed figures of the wave-pressure pages: the quantities of Goda's formula and of
// Tanimoto-Kojima's on an upright wall on its rubble mound, the pressure diagrams, the
// uplift, the impulsive breaking coefficient, walls partly covered by wave-absorbing
// blocks, the standing-wave pressures of the fishing-port formulas (crest and trough),
// the tsunami pressure on a covered wall, the dynamic water pressure and the charts of the
// correction factors λ.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "tools/fixed_figures/fixed_figures.h"

namespace tools {

namespace {

// The section of the wave figures, in drawing units: still water level, wall, mound.
constexpr int kWaveSwl = 700;
constexpr int kWaveWallL = 2000, kWaveWallR = 2900, kWaveWallTop = 330, kWaveWallBottom = 1300;
constexpr int kWaveSeabed = 1650, kWaveMoundL = 850, kWaveCrestL = 1300, kWaveCrestR = 3500, kWaveMoundR = 3950;
constexpr int kWaveArmourL = 1310, kWaveArmourR = 1480, kWaveArmourTop = 1230;

struct WaveScene {
    bool armour = true;       // foot protection blocks on the mound's crest before the wall
    bool absorber = false;    // wave-absorbing blocks covering the front up to `absorberTop`
    int absorberTop = 560;
    bool slopedSeabed = false;   // the sea bed falls seaward (for hb)
    int swlMark = 1100;
    std::vector<Pt> diagram;     // a pressure diagram drawn over the blocks (see absorberEdge)
};

// The outline of the wave-absorbing blocks of a scene.
std::vector<Pt> absorberOutline(const WaveScene& o) {
    return {{1150, kWaveWallBottom}, {kWaveWallL, kWaveWallBottom}, {kWaveWallL, o.absorberTop}, {1700, o.absorberTop}};
}

void waveSection(Sketch& s, const WaveScene& o) {
    if (o.slopedSeabed) {
        s.thick({100, 1790}, {600, kWaveSeabed});
        s.ground(600, kWaveMoundL, kWaveSeabed);
    } else {
        s.ground(100, kWaveMoundL, kWaveSeabed);
    }
    s.ground(kWaveMoundR, 4100, kWaveSeabed);
    s.mound(kWaveSeabed, kWaveWallBottom, kWaveMoundL, kWaveCrestL, kWaveCrestR, kWaveMoundR);
    if (o.armour)
        s.polygon({{kWaveArmourL, kWaveArmourTop}, {kWaveArmourR, kWaveArmourTop}, {kWaveArmourR, kWaveWallBottom},
                   {kWaveArmourL, kWaveWallBottom}},
                  shade::kBlocks, 2);
    if (o.absorber) s.absorber(absorberOutline(o), o.diagram);
    s.wall(kWaveWallL, kWaveWallTop, kWaveWallR, kWaveWallBottom);
    s.waterLevel(100, kWaveWallL, kWaveSwl, o.swlMark, "静水面");
    s.waterLevel(kWaveWallR, 4100, kWaveSwl, 3650, "");
}

// The wall of the fishing-port standing wave: on a flat sea bed without a mound, the still
// water on both sides.
void standingWaveSection(Sketch& s) {
    s.ground(100, 4100, kWaveSeabed);
    s.wall(kWaveWallL, 250, kWaveWallR, kWaveSeabed);
    s.waterLevel(100, kWaveWallL, kWaveSwl, 500, "静水面");
    s.waterLevel(kWaveWallR, 4100, kWaveSwl, 3650, "");
}

// A wave on the still water level from x1 to x2 (crests at x1 and every `length`), with
// the dimensions H (crest to trough) and L (crest to crest).
void waveProfile(Sketch& s, int x1, int x2, int length, int amplitude, const char* heightLabel) {
    std::vector<Pt> points;
    for (int x = x1; x <= x2; x += 20) {
        const double a = 2 * M_PI * (x - x1) / length;
        points.push_back({x, kWaveSwl - static_cast<int>(std::lround(amplitude * std::cos(a)))});
    }
    s.polyline(points, 0, 1);
    const int crest = kWaveSwl - amplitude, trough = kWaveSwl + amplitude;
    s.dashed({x1 + length, crest}, {x1 + 3 * length / 2 + 60, crest});
    s.dimV(x1 + 3 * length / 2, crest, trough, heightLabel, false, {0, -amplitude - 50});
    s.dimH(crest - 90, x1, x1 + length, "L");
}

// The plan of the wall with the wave's main direction at β to its normal.
void incidenceInset(Sketch& s) {
    s.polygon({{3180, 40}, {4080, 40}, {4080, 560}, {3180, 560}}, nullptr, 1);
    s.text({3200, 110}, "平面図", Sketch::kNote);
    s.polygon({{3290, 470}, {3990, 470}, {3990, 520}, {3290, 520}}, shade::kWhite, 3);
    s.chain({3640, 470}, {3640, 110});
    s.text({3660, 160}, "法線", Sketch::kNote);
    const double b = 30 * M_PI / 180;
    const Pt vertex{3640, 470};
    const Pt from{vertex.x - static_cast<int>(330 * std::sin(b)), vertex.y - static_cast<int>(330 * std::cos(b))};
    s.arrow(from, vertex);
    s.text({from.x - 200, from.y - 10}, "波の主方向", Sketch::kNote);
    s.angle({vertex.x, vertex.y - 170}, vertex, {vertex.x - static_cast<int>(170 * std::sin(b)), vertex.y - static_cast<int>(170 * std::cos(b))});
    s.text({3560, 290}, "β");
}

// The quantities of the wave pressure formulas on the section: h, hb (5 H1/3 seaward), h',
// d, H, L and β.
Sketch waveDefinitions(const char* name, const char* heightLabel, bool hb, bool absorber) {
    Sketch s(name);
    WaveScene o;
    o.slopedSeabed = hb;
    o.armour = !absorber;
    o.absorber = absorber;
    o.swlMark = absorber ? 1400 : 1650;
    waveSection(s, o);
    waveProfile(s, 300, 1250, 550, 70, heightLabel);
    s.dimV(760, kWaveSwl, kWaveSeabed, "h");
    if (hb) {
        s.dimV(200, kWaveSwl, 1762, "h\\Db", false);
        s.dimH(1880, 200, kWaveWallL, "5H\\D1\\D/\\D3");
    }
    if (!absorber) s.dimV(1395, kWaveSwl, kWaveArmourTop, "d", false);
    s.dimV(3050, kWaveSwl, kWaveWallBottom, "h'", false);
    incidenceInset(s);
    return s;
}

struct PressureLabels {
    bool p2 = true, uplift = true, d = true, hc = true, eta = true, absorber = false;
};

// Goda's pressure diagram on the front: 0 at η* above the still water level, p1 at it,
// p3 at the wall bottom on the line to p2 at the sea bed; the uplift pu at the front toe.
Sketch godaPressure(const char* name, const PressureLabels& l) {
    Sketch s(name);
    WaveScene o;
    o.armour = l.d;
    o.absorber = l.absorber;
    o.swlMark = 1000;
    const int eta = 370, p1 = 520, p2 = 300;
    auto edge = [&](int y) {
        if (y <= kWaveSwl) return kWaveWallL - p1 * (y - eta) / (kWaveSwl - eta);
        return kWaveWallL - p1 + (p1 - p2) * (y - kWaveSwl) / (kWaveSeabed - kWaveSwl);
    };
    const int p3x = edge(kWaveWallBottom);
    const std::vector<Pt> diagram{{kWaveWallL, eta}, {kWaveWallL - p1, kWaveSwl}, {p3x, kWaveWallBottom}, {kWaveWallL, kWaveWallBottom}};
    if (l.absorber) o.diagram = diagram;
    waveSection(s, o);
    s.polygon(diagram, shade::kPressure, 2);
    s.pressureArrows(kWaveWallL, eta, kWaveWallBottom, 7, edge);
    // The blocks behind the diagram: their outline dashed across it.
    if (l.absorber) s.absorberEdge(absorberOutline(o));
    s.textRight({kWaveWallL - p1 - 15, kWaveSwl - 12}, "p\\D1");
    s.textRight({p3x - 40, kWaveWallBottom - 25}, "p\\D3");
    if (l.p2) {
        s.dashed({p3x, kWaveWallBottom}, {kWaveWallL - p2, kWaveSeabed});
        s.dashed({kWaveWallL, kWaveWallBottom}, {kWaveWallL, kWaveSeabed});
        s.dashed({kWaveWallL - p2, kWaveSeabed}, {kWaveWallL, kWaveSeabed});
        s.textRight({kWaveWallL - p2 - 35, kWaveSeabed - 20}, "p\\D2");
    }
    if (l.uplift) {
        const int pu = 230;
        s.polygon({{kWaveWallL, kWaveWallBottom}, {kWaveWallL, kWaveWallBottom + pu}, {kWaveWallR, kWaveWallBottom}},
                  shade::kPressure, 2);
        for (int x = kWaveWallL + 110; x < kWaveWallR - 200; x += 170)
            s.arrow({x, kWaveWallBottom + pu * (kWaveWallR - x) / (kWaveWallR - kWaveWallL)}, {x, kWaveWallBottom});
        s.textRight({kWaveWallL - 15, kWaveWallBottom + pu + 20}, "p\\Du");
    }
    if (l.eta) {
        s.dashed({1250, eta}, {kWaveWallL, eta});
        s.dimV(1300, eta, kWaveSwl, "η\\U*");
    }
    s.dimV(760, kWaveSwl, kWaveSeabed, "h");
    if (l.d) s.dimV(1395, kWaveSwl, kWaveArmourTop, "d");
    if (l.hc) s.dimV(3050, kWaveWallTop, kWaveSwl, "h\\Dc", false);
    s.dimV(3050, kWaveSwl, kWaveWallBottom, "h'", false);
    return s;
}

// The uplift on the wall bottom from the front toe over the width Bu of the base B.
Sketch upliftWidth(const char* name) {
    Sketch s(name);
    const int bottom = 790, seabed = 1350;
    s.ground(100, 850, seabed);
    s.ground(3950, 4100, seabed);
    s.mound(seabed, bottom, 850, 1400, 3400, 3950);
    s.wall(kWaveWallL, kWaveWallTop, kWaveWallR, bottom);
    s.waterLevel(100, kWaveWallL, kWaveSwl, 1000, "静水面");
    s.waterLevel(kWaveWallR, 4100, kWaveSwl, 3650, "");
    const int bu = 560, pu = 190;
    s.polygon({{kWaveWallL, bottom}, {kWaveWallL, bottom + pu}, {kWaveWallL + bu, bottom}}, shade::kPressure, 2);
    for (int x = kWaveWallL + 100; x < kWaveWallL + bu - 150; x += 140)
        s.arrow({x, bottom + pu * (kWaveWallL + bu - x) / bu}, {x, bottom});
    s.textRight({kWaveWallL - 15, bottom + pu + 20}, "p\\Du");
    s.dimH(kWaveWallTop - 60, kWaveWallL, kWaveWallR, "B");
    s.dimH(bottom + pu + 90, kWaveWallL, kWaveWallL + bu, "B\\Du", false);
    const int eta = 470;
    s.dashed({1550, eta}, {kWaveWallL, eta});
    s.dimV(1600, eta, kWaveSwl, "η\\U*");
    s.dimV(3050, kWaveSwl, bottom, "h'", false);
    s.textRight({kWaveWallL - 15, bottom + 80}, "前趾", Sketch::kNote);
    return s;
}

// A wall partly covered by wave-absorbing blocks: the absorber's crest hB, the height hC
// up to which the pressure acts, the layer dp below the crest, and the three regions.
Sketch partialCover(const char* name, bool regions) {
    Sketch s(name);
    WaveScene o;
    o.armour = false;
    o.absorber = true;
    o.absorberTop = 570;
    o.swlMark = 450;
    waveSection(s, o);
    const int hc = 370, hb = 570, dp = 740;
    for (int y : {hc, hb, dp}) s.dashed({1100, y}, {3200, y});
    if (regions) {
        s.dimV(1150, hc, hb, "領域1");
        s.dimV(1150, hb, dp, "領域2");
        s.dimV(1150, dp, kWaveWallBottom, "領域3");
    }
    s.dimV(3050, hc, kWaveSwl, "h\\DC", false, {0, -40});
    s.dimV(3250, hb, kWaveSwl, "h\\DB", false);
    s.dimV(3450, hb, dp, "dp", false);
    s.text({1250, 280}, "消波工", Sketch::kNote);
    s.arrow({1420, 290}, {1720, 620});
    return s;
}

// The impulsive breaking coefficient: the mound's shoulder width BM, h, d, H and L.
Sketch impulsiveSection(const char* name) {
    Sketch s(name);
    WaveScene o;
    o.armour = false;
    o.swlMark = 1650;
    waveSection(s, o);
    waveProfile(s, 300, 1250, 550, 70, "H");
    s.dimV(760, kWaveSwl, kWaveSeabed, "h");
    s.dimV(1600, kWaveSwl, kWaveWallBottom, "d", false);
    s.dimH(kWaveWallBottom - 40, kWaveCrestL, kWaveWallL, "B\\DM");
    s.dimV(3050, kWaveSwl, kWaveWallBottom, "h'", false);
    return s;
}

// The standing-wave pressure of the fishing-port formula: 0 at H + δ0 above the still
// water level, p1 at it and p2 at the sea bed; with the partial breaking pressure noted.
Sketch standingWave(const char* name, bool partialBreaking) {
    Sketch s(name);
    const int seabed = kWaveSeabed;
    standingWaveSection(s);
    const int top = 320, mean = 620, p1 = 520, p2 = 300;
    auto edge = [&](int y) {
        if (y <= kWaveSwl) return kWaveWallL - p1 * (y - top) / (kWaveSwl - top);
        return kWaveWallL - p1 + (p1 - p2) * (y - kWaveSwl) / (seabed - kWaveSwl);
    };
    s.polygon({{kWaveWallL, top}, {kWaveWallL - p1, kWaveSwl}, {kWaveWallL - p2, seabed}, {kWaveWallL, seabed}},
              shade::kPressure, 2);
    s.pressureArrows(kWaveWallL, top, seabed, 8, edge);
    s.textRight({kWaveWallL - p1 - 15, kWaveSwl - 12}, "p\\D1");
    s.textRight({kWaveWallL - p2 - 35, seabed - 25}, "p\\D2");
    s.dashed({1250, top}, {kWaveWallL, top});
    s.dimV(1300, top, kWaveSwl, "H+δ\\D0");
    s.dashed({1100, mean}, {kWaveWallL, mean});
    // δ0 left of where the mean level's line begins, above the still water level.
    s.dimV(1150, mean, kWaveSwl, "δ\\D0", true, {-40, -5});
    s.dimV(900, kWaveSwl, seabed, "h");
    if (partialBreaking) s.text({150, 200}, "部分砕波圧 p\\Db = α\\D1・w\\D0・H", Sketch::kNote);
    return s;
}

// The trough of the standing wave: the pressure below the still water level falls to p1
// at H − δ0 below it and p2 at the sea bed, acting seaward (negative).
Sketch waveTrough(const char* name) {
    Sketch s(name);
    const int seabed = kWaveSeabed;
    standingWaveSection(s);
    const int trough = 950, p1 = 400, p2 = 280;
    s.dashed({1250, trough}, {kWaveWallL, trough});
    s.text({1050, trough + 70}, "波の谷", Sketch::kNote);
    auto edge = [&](int y) {
        if (y <= trough) return kWaveWallL - p1 * (y - kWaveSwl) / (trough - kWaveSwl);
        return kWaveWallL - p1 + (p1 - p2) * (y - trough) / (seabed - trough);
    };
    s.polygon({{kWaveWallL, kWaveSwl}, {kWaveWallL - p1, trough}, {kWaveWallL - p2, seabed}, {kWaveWallL, seabed}},
              shade::kSuction, 2);
    s.pressureArrows(kWaveWallL, kWaveSwl, seabed, 8, edge, false);
    s.textRight({kWaveWallL - p1 - 15, trough - 15}, "p\\D1");
    s.textRight({kWaveWallL - p2 - 35, seabed - 25}, "p\\D2");
    s.dimV(1300, kWaveSwl, trough, "H-δ\\D0");
    s.dimV(900, kWaveSwl, seabed, "h");
    s.text({150, 200}, "負圧 (海側へ作用)", Sketch::kNote);
    return s;
}

// Tanimoto's tsunami pressure on a wall covered by wave-absorbing blocks: 0 at η* = 3aI,
// p1 at the still water level and below it.
Sketch tsunamiOnCoveredWall(const char* name) {
    Sketch s(name);
    WaveScene o;
    o.armour = false;
    o.absorber = true;
    o.swlMark = 1000;
    const int eta = 400, p1 = 460;
    auto edge = [&](int y) {
        if (y <= kWaveSwl) return kWaveWallL - p1 * (y - eta) / (kWaveSwl - eta);
        return kWaveWallL - p1;
    };
    const std::vector<Pt> diagram{{kWaveWallL, eta}, {kWaveWallL - p1, kWaveSwl}, {kWaveWallL - p1, kWaveWallBottom},
                                  {kWaveWallL, kWaveWallBottom}};
    o.diagram = diagram;
    waveSection(s, o);
    s.polygon(diagram, shade::kPressure, 2);
    s.pressureArrows(kWaveWallL, eta, kWaveWallBottom, 7, edge);
    s.absorberEdge(absorberOutline(o));
    s.textRight({kWaveWallL - p1 - 15, kWaveSwl - 12}, "p\\D1");
    s.textRight({kWaveWallL - p1 - 15, kWaveWallBottom - 25}, "p\\D1");
    s.dashed({1250, eta}, {kWaveWallL, eta});
    s.dimV(1300, eta, kWaveSwl, "η\\U* = 3a\\DI");
    s.dashed({150, 600}, {900, 600});
    s.dimV(250, 600, kWaveSwl, "a\\DI", false);
    s.text({330, 560}, "入射津波", Sketch::kNote);
    s.dimV(760, kWaveSwl, kWaveSeabed, "h");
    return s;
}

// Westergaard's dynamic water pressure on both faces of the wall: a parabola from the
// still water level, its resultant Pdw at hdw below it, the depth y of the check point,
// the water depth H and the height Y of the check point below the resultant.
Sketch dynamicWaterPressure(const char* name) {
    Sketch s(name);
    const int swl = 600, seabed = 1500, left = 1900, right = 2500, point = 1200, width = 330;
    s.ground(100, 4100, seabed);
    s.wall(left, 300, right, seabed);
    s.waterLevel(100, left, swl, 700, "静水面");
    s.waterLevel(right, 4100, swl, 3600, "静水面");
    auto w = [&](int y) { return static_cast<int>(std::lround(width * std::sqrt(double(y - swl) / (seabed - swl)))); };
    std::vector<Pt> sea{{left, swl}}, harbour{{right, swl}};
    for (int y = swl; y <= seabed; y += 30) {
        sea.push_back({left - w(y), y});
        harbour.push_back({right + w(y), y});
    }
    sea.push_back({left, seabed});
    harbour.push_back({right, seabed});
    s.polygon(sea, shade::kPressure, 2);
    s.polygon(harbour, shade::kPressure, 2);
    for (int y = swl + 150; y < seabed; y += 150) {
        if (w(y) > 70) s.arrow({left, y}, {left - w(y), y});
        if (w(y) > 70) s.arrow({right + w(y), y}, {right, y});
    }
    s.textRight({left - width - 15, seabed - 15}, "p\\Dd\\Dw");
    s.text({right + width + 15, seabed - 15}, "p\\Dd\\Dw");
    s.text({1000, 250}, "海側", Sketch::kNote);
    s.text({3300, 250}, "港内側", Sketch::kNote);
    s.arrow({2450, 200}, {1950, 200});
    s.text({2020, 180}, "k\\Dh", Sketch::kNote);
    // The check point on the front face and the resultant above it.
    const int hdw = swl + (point - swl) * 3 / 5;
    s.circle({left, point}, 18, true);
    s.text({left + 40, point + 20}, "検討点", Sketch::kNote);
    s.dashed({1200, point}, {left, point});
    s.line({left, hdw}, {1480, hdw}, 0, 3);
    s.arrow({1600, hdw}, {1470, hdw});
    s.text({1490, hdw - 20}, "P\\Dd\\Dw");
    s.dashed({1350, hdw}, {1480, hdw});
    s.dimV(900, swl, seabed, "H");
    s.dimV(1100, swl, point, "y");
    s.dimV(1300, swl, hdw, "h\\Dd\\Dw");
    s.dimV(1300, hdw, point, "Y");
    return s;
}

// A chart of a correction factor against a ratio, drawn from the factor's formula as the
// page prints it: the broken line through `points` (in chart values).
struct ChartAxis {
    double max, step;
    const char* label;
    int decimals;
};

Sketch factorChart(const char* name, const ChartAxis& x, const ChartAxis& y,
                   const std::vector<std::pair<double, double>>& points, const char* curveLabel,
                   std::pair<double, double> labelAt) {
    Sketch s(name);
    const int x0 = 900, y0 = 1350, width = 2400, height = 1000;
    auto X = [&](double v) { return x0 + static_cast<int>(std::lround(v / x.max * width)); };
    auto Y = [&](double v) { return y0 - static_cast<int>(std::lround(v / y.max * height)); };
    for (double v = x.step; v <= x.max + 1e-9; v += x.step) s.thin({X(v), y0}, {X(v), y0 - height}, 1);
    for (double v = y.step; v <= y.max + 1e-9; v += y.step) s.thin({x0, Y(v)}, {x0 + width, Y(v)}, 1);
    s.line({x0, y0}, {x0 + width, y0}, 0, 2);
    s.line({x0, y0}, {x0, y0 - height}, 0, 2);
    char buffer[32];
    for (double v = 0; v <= x.max + 1e-9; v += x.step) {
        std::snprintf(buffer, sizeof buffer, "%.*f", x.decimals, v);
        s.textCentred({X(v), y0 + 75}, buffer, Sketch::kNote);
    }
    for (double v = 0; v <= y.max + 1e-9; v += y.step) {
        std::snprintf(buffer, sizeof buffer, "%.*f", y.decimals, v);
        s.textRight({x0 - 25, Y(v) + 25}, buffer, Sketch::kNote);
    }
    s.textCentred({x0 + width / 2, y0 + 170}, x.label);
    s.text({x0 - 150, y0 - height - 60}, y.label);
    std::vector<Pt> curve;
    for (const auto& [a, b] : points) curve.push_back({X(a), Y(b)});
    s.polyline(curve, 0, 4);
    for (const Pt& p : curve) s.circle(p, 14, true);
    s.text({X(labelAt.first), Y(labelAt.second)}, curveLabel);
    return s;
}

}  // namespace

void addWaveFigures(std::vector<Sketch>& out) {
    out.push_back(waveDefinitions("VEZ_HT06.PZK", "H", true, false));
    out.push_back(godaPressure("VEZ_HT07.PZK", PressureLabels{}));
    out.push_back(waveDefinitions("VEZ_HT08.PZK", "H", true, false));
    out.push_back(waveDefinitions("VEZ_HTG01.PZK", "H\\D1\\D/\\D3", true, false));
    out.push_back(godaPressure("VEZ_HTG02.PZK", PressureLabels{}));
    // λ1 by h/Ho' of the fishing-port Goda formula: 0.4x + 1.0, −0.4x + 1.8, then 1.0.
    out.push_back(factorChart("VEZ_HTG03.PZK", {4.0, 0.5, "h/Ho'", 1}, {1.6, 0.2, "λ\\D1", 1},
                              {{0, 1.0}, {1, 1.4}, {2, 1.0}, {4, 1.0}}, "λ\\D1", {2.6, 1.08}));
    // λ1 of a wall covered by wave-absorbing blocks: 1.0, −0.2x + 1.2, 0.8, 0.08x + 0.56, 1.0.
    out.push_back(factorChart("VEZ_HTG04.PZK", {7.0, 1.0, "h/Ho'", 0}, {1.2, 0.2, "λ\\D1", 1},
                              {{0, 1.0}, {1, 1.0}, {2, 0.8}, {3, 0.8}, {5.5, 1.0}, {7, 1.0}}, "λ\\D1", {4.1, 0.72}));
    out.push_back(standingWave("VEZ_HTB07.PZK", true));
    out.push_back(standingWave("VEZ_HTB08.PZK", true));
    out.push_back(standingWave("VEZ_HTB09.PZK", false));
    out.push_back(standingWave("VEZ_HTB10.PZK", false));
    out.push_back(waveTrough("VEZ_HTB23.PZK"));
    out.push_back(waveTrough("VEZ_HTB24.PZK"));
    // λ1 (= λ3) by Hmax/h: 1.0 up to 0.3, 1.2 − (2/3)·Hmax/h up to 0.6, then 0.8; λ2 = 0.
    out.push_back(factorChart("VEZ_HTB27.PZK", {1.0, 0.1, "Hmax/h", 1}, {1.2, 0.2, "λ", 1},
                              {{0, 1.0}, {0.3, 1.0}, {0.6, 0.8}, {1.0, 0.8}}, "λ\\D1 = λ\\D3  (λ\\D2 = 0)", {1.03, 0.78}));
    out.push_back(waveDefinitions("VEZ_HTB31.PZK", "H", false, true));
    PressureLabels tanimoto;
    tanimoto.p2 = tanimoto.uplift = tanimoto.d = tanimoto.hc = false;
    tanimoto.absorber = true;
    out.push_back(godaPressure("VEZ_HTB32.PZK", tanimoto));
    PressureLabels alpha3;
    alpha3.uplift = alpha3.d = alpha3.hc = false;
    out.push_back(godaPressure("VEZ_HTB34.PZK", alpha3));
    out.push_back(upliftWidth("VEZ_HTB37.PZK"));
    out.push_back(tsunamiOnCoveredWall("VEZ_HTB41.PZK"));
    out.push_back(impulsiveSection("VEX_SH00.PZK"));
    out.push_back(partialCover("VEX_HTF00.PZK", true));
    out.push_back(partialCover("VEX_HTF01.PZK", false));
    out.push_back(dynamicWaterPressure("VEZ_DS00.PZK"));
    // Beside the one-line mean values of the bearing check: a spacer that draws nothing.
    out.emplace_back("VEX_GM99.PZK");
}

}  // namespace tools
