#include "design/dialogs/tsunami_help.h"

#include "design/drawing/canvas.h"

namespace design {

namespace {

std::vector<std::string> tanimotoLines(const char* pressureLine) {
    return {"η* = 3.0･aI",
            pressureLine,
            " pu = p1",
            "",
            "背面水位が下がる場合",
            " p2 = ρo･g･ηB",
            " pL = p2",
            "",
            " η*：静水面上の波圧作用高さ(m)",
            "  aI：入射津波の静水面上の高さ(振幅)(m)",
            "  p1：静水面上における波圧強度(kN/m2)",
            "  pu：直立壁前面下端における揚圧力(kN/m2)",
            " ηB：直立壁背面で静水面から下がった水位(m)",
            "  p2：直立壁背面における負圧(kN/m2)",
            "  pL：直立壁背面下端における揚圧力(kN/m2)",
            "",
            " ※背面水位は下がる場合のみ考慮可能"};
}

// Tanimoto's formula for a wall covered by wave-dissipating blocks: the coefficients α and λ
// in the pressures and their explanation.
std::vector<std::string> coveredTanimotoLines() {
    std::vector<std::string> lines = tanimotoLines(" p1 = α･λ･ρo･g･aI");
    lines[2] = " pu = 2.2･λ･ρo･g･aI";
    lines.insert(lines.begin() + 12,
                 {"  α：静水面の波圧に関する係数", "       ┌ 2.2             (aI/h＜0.15)",
                  "   α= ┤ 1.0+8.0(aI/h)   (0.15≦aI/h＜0.25)", "       └ 3.0             (aI/h≧0.25)",
                  "  λ：水平波力および揚圧力低減率", "    hc/HD=0.6の場合", "     λ= ┬ 1.0              (aI/h＜0.15)",
                  "         └ 1.27-1.8(aI/h)   (aI/h≧0.15)", "    hc/HD=1.0の場合",
                  "     λ= ┬ 1.0              (aI/h＜0.20)", "         └ 1.36-1.8(aI/h)   (aI/h≧0.20)"});
    return lines;
}

std::array<TsunamiHelpTab, kTsunamiHelpTabs> makeTabs() {
    return {{
        {"谷本式", tanimotoLines(" p1 = 2.2･ρo･g･aI")},
        {"修正谷本式", tanimotoLines(" p1 = 3.0･ρo･g･aI")},
        {"静水圧差式",
         {"p1 = αf･ρo･g(ηf + h')", "p3 = αr･ρo･g(ηr + h')", "", "浮力　　堤体全体", "揚圧力　考慮しない", "",
          "  p1：直立壁前面の底面における波圧強度(kN/m2)", "  p2：直立壁前面の天端面における波圧強度(kN/m2)",
          "  p3：直立壁背面の底面における波圧強度(kN/m2)", " ηf：直立壁前面の静水面からの津波高さ(m)",
          " ηr：直立壁背面の静水面からの津波高さ(m)", " αf：直立壁前面の静水圧補正係数(1.05)",
          " αr：直立壁背面の静水圧補正係数(0.9)"}},
        {"水工研提案式",
         {"p1 = ρo･g(h' + η)αI",
          "p3 = ρo･g(h' + ηB)αIB",
          "",
          "浮力　考慮しない",
          "",
          " η  ：堤体前面の静水面上の水位(m)",
          " ηB ：堤体背面の静水面上の水位(m)",
          " αI ：前面波圧の係数(1.1)",
          " αIB：背後波圧の係数(0.9)",
          "  p1 ：堤体下端部における前面波圧強度(kN/m2)",
          "  p2 ：堤体上端部における前面波圧強度(kN/m2)",
          "  p3 ：堤体下端部における背後波圧強度(kN/m2)",
          "  p4 ：堤体上端部における背後波圧強度(kN/m2)",
          "",
          "※矩形断面を前提に考えられています。上部斜面堤",
          "  などへの適用には注意して下さい。",
          "※越流する場合、天端に作用する水圧の作用幅は検",
          "  討面の揚圧力作用幅を使用します。",
          "※矩形断面でない場合、水ブロックなどで調整して",
          "  下さい。"}},
        {"静水圧差式(非越流)",
         {"p1 = αf･ρo･g(ηf + h')", "p3 = αr･ρo･g(ηr + h')", "", "浮力　　前面水位以下", "揚圧力　考慮しない", "",
          "  p1：直立壁前面の底面における波圧強度(kN/m2)", "  p3：直立壁背面の底面における波圧強度(kN/m2)",
          " ηf：直立壁前面の静水面からの津波高さ(m)", " ηr：直立壁背面の静水面からの津波高さ(m)",
          " αf：直立壁前面の静水圧補正係数", " αr：直立壁背面の静水圧補正係数"}},
        {"谷本式（消波被覆時）", coveredTanimotoLines()},
    }};
}

// ---- The figures ------------------------------------------------------------------------
// Twips, y downwards. The wall stands from x 2100 (front) to 3000 (back), its crown at y 900
// and its bottom at 2700 on a rubble mound down to the sea bed at 3000; the still water
// stands at y 1500.

constexpr int kFront = 2100, kBack = 3000, kCrown = 900, kBottom = 2700, kSeaBed = 3000, kStill = 1500;
constexpr Rgb kBlack{0, 0, 0}, kWater{0, 0, 255}, kPressure{255, 0, 0}, kUplift{200, 0, 200}, kGround{128, 128, 128};

void polyline(Canvas& c, std::initializer_list<std::pair<int, int>> points, Rgb colour) {
    c.setForeColour(colour);
    const auto* p = points.begin();
    c.setCurrentPosition(p->first, p->second);
    for (++p; p != points.end(); ++p) c.lineTo(p->first, p->second);
}

void text(Canvas& c, int x, int y, const std::string& s, Rgb colour) {
    c.setForeColour(colour);
    c.setCurrentPosition(x, y);
    c.print(s);
}

// A vertical measure from y1 to y2 at x with its symbol beside it.
void measure(Canvas& c, int x, int y1, int y2, const std::string& symbol) {
    polyline(c, {{x - 60, y1}, {x + 60, y1}}, kBlack);
    polyline(c, {{x, y1}, {x, y2}}, kBlack);
    polyline(c, {{x - 60, y2}, {x + 60, y2}}, kBlack);
    text(c, x + 90, (y1 + y2) / 2 - 90, symbol, kBlack);
}

void wallOnMound(Canvas& c, bool crownBelowWater) {
    const int crown = crownBelowWater ? kStill + 300 : kCrown;
    polyline(c, {{300, kSeaBed}, {4800, kSeaBed}}, kGround);
    polyline(c, {{1200, kSeaBed}, {1500, kBottom}, {3600, kBottom}, {3900, kSeaBed}}, kGround);
    polyline(c, {{kFront, kBottom}, {kFront, crown}, {kBack, crown}, {kBack, kBottom}, {kFront, kBottom}}, kBlack);
}

// The mark stands a little in from the line's start, clear of the wall's face it starts at.
void stillWater(Canvas& c, int fromX, int toX, int level) {
    c.setPenStyle(PenStyle::Solid);
    polyline(c, {{fromX, level}, {toX, level}}, kWater);
    text(c, fromX + 150, level - 200, "▽", kWater);
}

// The Tanimoto diagrams: the front pressure p1 up to still water, falling to 0 at η*
// above it; the uplift from pu at the front toe; on the back, with the water lowered by ηB,
// the negative pressure p2 and the uplift pL.
void tanimoto(Canvas& c, int etaStar, int p1, bool dissipatingBlocks) {
    wallOnMound(c, false);
    stillWater(c, 300, kFront, kStill);
    if (dissipatingBlocks) {
        // The wave-dissipating block mound against the front face.
        polyline(c, {{900, kBottom}, {kFront, kStill - 300}, {kFront, kBottom}}, kGround);
        for (int y = 2400; y >= 1500; y -= 300)
            for (int x = kFront - 150; x > 900 + (kBottom - y) * 1200 / 1500; x -= 300) {
                c.setForeColour(kGround);
                c.circle(x, y, 100);
            }
        measure(c, 450, kStill, kSeaBed, "h");
    }
    polyline(c, {{kFront, kStill - etaStar}, {kFront - p1, kStill}, {kFront - p1, kBottom}, {kFront, kBottom}},
             kPressure);
    // p1 beside the diagram's foot on the wall bottom, under the wave-dissipating blocks.
    text(c, kFront - p1 - 195, kBottom - kPictureLineTwips, "p1", kPressure);
    measure(c, 750, kStill - etaStar, kStill, "η*");
    measure(c, 1200, kStill - etaStar * 2 / 3, kStill, "2aI");
    polyline(c, {{kFront, kBottom}, {kFront, kBottom + 250}, {kBack, kBottom}}, kUplift);
    text(c, kFront - 300, kBottom + 45, "pu", kUplift);  // in the mound, above the sea bed
    // The back: the water lowered by ηB.
    const int lowered = kStill + 300;
    c.setPenStyle(PenStyle::Dotted);
    polyline(c, {{kBack, kStill}, {4500, kStill}}, kWater);
    c.setPenStyle(PenStyle::Solid);
    polyline(c, {{kBack, lowered}, {4500, lowered}}, kWater);
    measure(c, 4200, kStill, lowered, "ηB");
    polyline(c, {{kBack, kStill}, {kBack + 300, lowered}, {kBack + 300, kBottom}, {kBack, kBottom}}, kPressure);
    text(c, kBack + 360, 2000, "p2", kPressure);
    polyline(c, {{kBack, kBottom}, {kBack, kBottom + 150}, {kFront, kBottom}}, kUplift);
    text(c, kBack + 90, kBottom + 60, "pL", kUplift);
}

// Hydrostatic triangles on both faces, from the front level (ηf above still water) and the
// back level (ηr) down to p1 and p3 at the wall bottom.
void hydrostatic(Canvas& c, int front, int back, int p1, int p3, const char* frontName, const char* backName) {
    polyline(c, {{kFront, kStill - front}, {kFront - p1, kBottom}, {kFront, kBottom}}, kPressure);
    polyline(c, {{kBack, kStill - back}, {kBack + p3, kBottom}, {kBack, kBottom}}, kPressure);
    text(c, kFront - p1 - 300, kBottom - 240, "p1", kPressure);
    text(c, kBack + p3 + 60, kBottom - 240, "p3", kPressure);
    measure(c, 750, kStill - front, kStill, frontName);
    measure(c, 4500, kStill - back, kStill, backName);
    measure(c, 900, kStill, kBottom, "h'");  // left of p1 at the diagram's foot
}

}  // namespace

const std::array<TsunamiHelpTab, kTsunamiHelpTabs>& tsunamiHelpTabs() {
    static const auto tabs = makeTabs();
    return tabs;
}

std::string tsunamiHelpText(int tab) {
    std::string out;
    if (tab < 0 || tab >= kTsunamiHelpTabs) return out;
    const std::vector<std::string>& lines = tsunamiHelpTabs()[tab].lines;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i == 0 ? "" : "\r\n") + lines[i];
    return out;
}

void drawTsunamiFigure(int tab, Canvas& c) {
    if (tab < 0 || tab >= kTsunamiHelpTabs) return;
    c.setPenWidth(1);
    c.setPenStyle(PenStyle::Solid);
    switch (tab) {
    case 0: tanimoto(c, 600, 450, false); break;
    case 1: tanimoto(c, 800, 650, false); break;
    case 2:
        wallOnMound(c, false);
        stillWater(c, 300, kFront, kStill);
        stillWater(c, kBack, 4800, kStill);
        hydrostatic(c, 800, 300, 700, 450, "ηf", "ηr");
        text(c, kFront - 560, kCrown - 60, "p2", kPressure);
        break;
    case 3: {
        // The crown under water: the water pressure on the crown and the uplift under the wall.
        wallOnMound(c, true);
        stillWater(c, 300, kFront, kStill);
        stillWater(c, kBack, 4800, kStill);
        hydrostatic(c, 700, 400, 700, 500, "η", "ηB");
        const int crown = kStill + 300;
        polyline(c, {{kFront, crown}, {kFront, crown - 200}, {kBack, crown - 120}, {kBack, crown}}, kPressure);
        text(c, kFront + 150, crown - 420, "p2", kPressure);  // above the crown's diagram
        text(c, kBack + 380, crown - 100, "p4", kPressure);
        polyline(c, {{kFront, kBottom}, {kFront, kBottom + 250}, {kBack, kBottom + 180}, {kBack, kBottom}}, kUplift);
        break;
    }
    case 4:
        wallOnMound(c, false);
        stillWater(c, 300, kFront, kStill);
        stillWater(c, kBack, 4800, kStill);
        hydrostatic(c, 400, 200, 550, 400, "ηf", "ηr");
        break;
    case 5: tanimoto(c, 600, 450, true); break;
    }
    text(c, 60, 30, tsunamiHelpTabs()[tab].caption, kBlack);
}

}  // namespace design
