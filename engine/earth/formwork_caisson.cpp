// Formwork quantities of caissons (per construction section, with the member volumes of
// the section) and of cellular blocks (one piece, concrete from the weight list).
#include <algorithm>
#include <cmath>

#include "engine/body/caisson.h"
#include "engine/core/checklist_format.h"
#include "engine/earth/formwork.h"

namespace engine {

namespace {

// Caisson formula kinds 5-7: lengths of sloped faces under a root.
double caissonArea(const QuantityRow& r) {
    switch (r.formulaKind) {
    case 5: return r.a * std::sqrt(r.b * r.b + r.c * r.c) * r.count;
    case 6: {
        const double q = r.c / std::sqrt(2.0);
        return std::sqrt(2.0) * r.a * std::sqrt(r.b * r.b + q * q) * r.count;
    }
    case 7: return r.a / 2 * std::sqrt(r.b * r.b + r.c * r.c) * r.count;
    default: return basicArea(r.formulaKind, r.a, r.b, r.count);
    }
}

// The formula text of a caisson row: `page` with "$U2$Z" squares, else the CSV form.
std::string caissonFormula(const QuantityRow& r, bool page) {
    const std::string n = countText(r.count);
    const char* sq = page ? "$U2$Z" : "^2";
    switch (r.formulaKind) {
    case 5: return cformat("%6.3f×√(%6.3f%s+%6.3f%s)%s", {r.a, r.b, sq, r.c, sq, n});
    case 6: return cformat("√2×%6.3f×√{%6.3f%s+(%6.3f/√2)%s}%s", {r.a, r.b, sq, r.c, sq, n});
    case 7: return cformat("1/2×%6.3f×√(%6.3f%s+%6.3f%s)%s", {r.a, r.b, sq, r.c, sq, n});
    default: return cformat("%s%6.3f×%6.3f%s", {formulaPrefix(r.formulaKind), r.a, r.b, n});
    }
}

QuantityRow row(const char* name, double a, double b, int kind, int count, double c = 0) {
    QuantityRow r;
    r.name = name;
    r.a = a;
    r.b = b;
    r.c = c;
    r.formulaKind = kind;
    r.count = count;
    return r;
}

// The long side walls by the footing flag (the footing top shortens the face on its side).
void longSideWalls(std::vector<QuantityRow>& rows, int F, double L, double h, double foot) {
    if (F == 1 || F == 2) {
        rows.push_back(row("側壁  縦断側", L, h - foot, 1, 2));
    } else if (F == 5) {
        rows.push_back(row("側壁  縦断側", L, h, 1, 2));
    } else if (F == 3 || F == 4) {
        rows.push_back(row("側壁  縦断側(港外側)", L, h - foot, 1, 1));
        rows.push_back(row("側壁  縦断側(港内側)", L, h, 1, 1));
    } else {
        rows.push_back(row("側壁  縦断側(港外側)", L, h, 1, 1));
        rows.push_back(row("側壁  縦断側(港内側)", L, h - foot, 1, 1));
    }
}

void footingRows(std::vector<QuantityRow>& rows, const BlockRecord& b) {
    const int ft = b.footingType;
    const double L = b.caissonLength, hf = b.footingHeight, lf = b.footingLength, hh = b.footingHaunch;
    const bool both = ft == 1 || ft == 2;
    const bool level = ft == 1 || ft == 3 || ft == 6;
    rows.push_back(row("フーチング縦断側", L, hf, 1, both ? 2 : 1));
    rows.push_back(row("フーチング横断側", lf, hf, 1, both ? 4 : 2));
    if (level) rows.push_back(row("フーチングハンチ縦断側", hh, L, 2, ft == 1 ? 2 : 1));
    rows.push_back(row("フーチングハンチ横断側", level ? hh : lf, hh, 4, both ? 4 : 2));
}

struct Dimensions {
    double H, tb, hf, B, lf, tw, tp, L, te, tq, c, cb, hh;
    int nB, nL, ft;
    double Lin, Bin;
};

Dimensions dimensionsOf(const BlockRecord& b) {
    Dimensions d{};
    d.H = b.caissonHeight;
    d.tb = b.bottomSlabThickness;
    d.hf = b.footingHeight;
    d.B = b.caissonWidth;
    d.lf = b.footingLength;
    d.tw = b.sideWallThicknessAcross;
    d.tp = b.partitionThicknessAcross;
    d.L = b.caissonLength;
    d.te = b.sideWallThicknessAlong;
    d.tq = b.partitionThicknessAlong;
    d.c = b.verticalHaunch;
    d.cb = b.horizontalHaunch;
    d.hh = b.footingHaunch;
    d.nB = b.roomsAcross;
    d.nL = b.roomsAlong;
    d.ft = b.footingType;
    d.Lin = d.L - 2 * d.te - (d.nL - 1) * d.tq - 2 * d.nL * d.c;
    d.Bin = d.B - 2 * d.tw - (d.nB - 1) * d.tp - 2 * d.nB * d.c;
    return d;
}

// Rounds every row's area; rows with a negative area move to `leftOut`. Returns the total
// of the rows kept.
double settleAreas(std::vector<QuantityRow>& rows, std::vector<LeftOutRow>& leftOut,
                   double (*area)(const QuantityRow&)) {
    double total = 0;
    std::vector<QuantityRow> kept;
    for (QuantityRow& r : rows) {
        r.area = roundQuantity(area(r));
        if (r.area < 0) {
            leftOut.push_back({r.name, r.area});
            continue;
        }
        total += r.area;
        kept.push_back(r);
    }
    rows = std::move(kept);
    return total;
}

double basicRowArea(const QuantityRow& r) { return basicArea(r.formulaKind, r.a, r.b, r.count); }

struct Section {
    double bottom = 0, top = 0;
    CaissonMemberTable members;
    std::vector<double> volumes;   // per member, rounded
    double volume = 0;
    std::vector<QuantityRow> rows;
    std::vector<LeftOutRow> leftOut;
    double area = 0;
};

// The formwork rows of one construction section (bottom E, top D).
void sectionRows(const BlockRecord& b, const Dimensions& d, Section& sec) {
    const double D = sec.top, E = sec.bottom, h = D - E;
    const double hb = b.bandHeight, dt = b.bandDepthFromCrown, hbh = b.bandHaunchHeight;
    const double Ts = b.bandSideWallWidening, Tp = b.bandPartitionWidening;
    const double zb = d.H - dt - hb;
    const bool band = b.topBandOn == 1, lowered = b.partitionsLowered == 1;
    const double footTop = d.hf + d.hh;
    const int F = (D > footTop && footTop > E) ? d.ft : 5;
    int G = 0;
    if (D > zb && zb - hbh > E) G = 1;
    if (E > zb) G = 2;
    const int S = (D > d.tb + d.c && d.tb > E) ? 1 : 0;
    double hin = h;
    if (S == 1) hin -= d.tb + d.c;
    if (G == 1) hin -= hb + hbh;
    if (G == 1 && lowered) hin -= dt;

    auto& rows = sec.rows;
    longSideWalls(rows, F, d.L, h, d.hf + d.hh);
    rows.push_back(row("側壁  横断側", d.B, h, 1, 2));
    rows.push_back(row("内側  縦断側", d.Lin, hin, 1, 2 * d.nB));
    rows.push_back(row("内側  横断側", d.Bin, hin, 1, 2 * d.nL));
    rows.push_back(row("垂直ハンチ", d.c, hin, 2, 4 * d.nB * d.nL));
    if (G == 1 && lowered) {
        rows.push_back(row("内側  縦断側 (鉢巻上)", d.Lin, dt, 1, 2));
        rows.push_back(row("内側  横断側 (鉢巻上)", d.Bin, dt, 1, 2));
        rows.push_back(row("垂直ハンチ   (鉢巻上)", d.c, dt, 2, 4));
    }
    if (S == 1) {
        rows.push_back(row("水平ハンチ縦断側", d.c, d.Lin, 2, 2 * d.nB));
        rows.push_back(row("水平ハンチ横断側", d.c, d.Bin, 2, 2 * d.nL));
        rows.push_back(row("隅角部ハンチ", d.c, d.c, 3, 4 * d.nB * d.nL));
    }
    if (F != 5) footingRows(rows, b);
    if (band && G > 0) {
        const double Lband = d.Lin - 2 * Ts - 2 * (d.nL - 1) * Tp;
        const double Bband = d.Bin - 2 * Ts - 2 * (d.nB - 1) * Tp;
        const double bh = G == 1 ? D - zb : h;
        rows.push_back(row("鉢巻部 内側 法平", Lband, bh, 1, 2 * d.nB));
        rows.push_back(row("鉢巻部 内側 法直", Bband, bh, 1, 2 * d.nL));
        rows.push_back(row("鉢巻部 垂直ハンチ", d.c, bh, 2, 4 * d.nB * d.nL));
        if (G == 1) {
            auto sloped = [&](const char* name, double a, double t, int count) {
                if (std::fabs(t) < 0.0001)
                    rows.push_back(row(name, a, hbh, 1, count, 0));
                else
                    rows.push_back(row(name, a, hbh, 5, count, t));
            };
            sloped("鉢巻部 水平ハンチ 法平", Lband, Ts, 2);
            sloped("鉢巻部 水平ハンチ 法平", Lband, Tp, 2 * d.nB - 2);
            sloped("鉢巻部 水平ハンチ 法直", Bband, Ts, 2);
            sloped("鉢巻部 水平ハンチ 法直", Bband, Tp, 2 * d.nL - 2);
            std::vector<QuantityRow> corners;
            for (int i = 0; i < d.nB; ++i)
                for (int j = 0; j < d.nL; ++j) {
                    const double s1 = i == 0 ? Ts : Tp, s2 = i == d.nB - 1 ? Ts : Tp;
                    const double r1 = j == 0 ? Ts : Tp, r2 = j == d.nL - 1 ? Ts : Tp;
                    const double pq[4][2] = {{s1, r1}, {s2, r1}, {s2, r2}, {s1, r2}};
                    for (const auto& [p, q] : pq) {
                        if (p + q < 0.0001)
                            mergeQuantityRow(corners, row("鉢巻部 隅角部ハンチA", d.cb, hbh, 2, 1, 0));
                        else
                            mergeQuantityRow(corners, row("鉢巻部 隅角部ハンチA", d.cb, hbh, 6, 1, p + q));
                        if (q < 0.0001)
                            mergeQuantityRow(corners, row("鉢巻部 隅角部ハンチB", p, hbh, 4, 1, 0));
                        else
                            mergeQuantityRow(corners, row("鉢巻部 隅角部ハンチB", p, hbh, 7, 1, q));
                        if (p < 0.0001)
                            mergeQuantityRow(corners, row("鉢巻部 隅角部ハンチB", q, hbh, 4, 1, 0));
                        else
                            mergeQuantityRow(corners, row("鉢巻部 隅角部ハンチB", q, hbh, 7, 1, p));
                    }
                }
            rows.insert(rows.end(), corners.begin(), corners.end());
        }
    }
    sec.area = settleAreas(rows, sec.leftOut, caissonArea);
}

std::string memberShape(int divisor) { return divisor == 2 ? "×1/2" : divisor == 3 ? "×1/3" : ""; }
std::string memberCount(int count) { return count == 1 ? std::string() : cformat("×%d", {count}); }

void sectionFrame(FormworkOutput& out, const std::vector<Section>& secs, std::size_t k, const char* unitLine) {
    if (secs.size() == 1) {
        out.page.push_back("$0  1行.PFM");
    } else {
        out.page.push_back("$0  2行.PFM");
        out.page.push_back(cformat("01     %d断面 (h =%6.3fm)", {static_cast<int>(k) + 1, secs[k].top - secs[k].bottom}));
    }
    out.page.insert(out.page.end(), {"$0  VEZ_WK00.PFM", unitLine, "$H  VEZ_WK00.PFM", unitLine});
}

// The summary table over the sections (page and CSV).
void sectionSummary(FormworkOutput& out, const std::vector<Section>& secs, bool volumes) {
    const char* unitLine = volumes ? "03   体積 (m$U3$Z)" : "03   面積 (m$U2$Z)";
    out.page.insert(out.page.end(), {"$0  1行.PFM", "$0  VEZ_WK03.PFM", unitLine});
    out.csv.push_back("");
    out.csv.push_back(volumes ? ",段,高さ,体積(m3)" : ",段,高さ,面積(m2)");
    double heights = 0, total = 0;
    for (std::size_t k = 0; k < secs.size(); ++k) {
        const double h = secs[k].top - secs[k].bottom;
        const double v = volumes ? secs[k].volume : secs[k].area;
        heights += h;
        total += v;
        out.page.insert(out.page.end(), {"$0  VEZ_WK04.PFM", cformat("01  %d断面", {static_cast<int>(k) + 1}),
                                         cformat("02  %1.3f", {h}), cformat("03  %1.3f", {v})});
        out.csv.push_back(cformat(",%d断面,%1.3f,%1.3f", {static_cast<int>(k) + 1, h, v}));
    }
    out.page.insert(out.page.end(), {"$0  VEZ_WK05.PFM", cformat("02  %1.3f", {heights}), cformat("03  %1.3f", {total})});
    out.csv.push_back(cformat(",計,%1.3f,%1.3f", {heights, total}));
}

void blockHeading(FormworkOutput& out, const BlockRecord& b, bool csvLeadingComma) {
    out.page.push_back("$0  2行.PFM");
    out.page.push_back("00  〔" + b.name + "〕");
    out.csv.push_back(std::string(csvLeadingComma ? "," : "") + "〔" + b.name + "〕");
}

}  // namespace

int writeCaissonFormwork(const BlockRecord& b, int slot, FormworkOutput& out) {
    const Dimensions d = dimensionsOf(b);
    std::vector<double> heights;
    const int ns = std::min(b.constructionSectionCount, kConstructionSections);
    if (ns > 1)
        for (int k = 0; k < ns; ++k) heights.push_back(b.constructionSectionHeights[k]);
    else
        heights.push_back(d.H);

    std::vector<Section> secs(heights.size());
    double E = 0;
    for (std::size_t k = 0; k < heights.size(); ++k) {
        Section& sec = secs[k];
        sec.bottom = E;
        sec.top = E + heights[k];
        double r1 = 0, r2 = 0, r3 = 0, r4 = 0, centres[kMaxRooms] = {};
        buildCaissonMemberTable(slot, sec.members, sec.top, sec.bottom, r1, r2, r3, r4, centres);
        for (int i = 0; i < sec.members.count && i < kMemberTableRows; ++i) {
            const CaissonMember& m = sec.members.rows[static_cast<std::size_t>(i)];
            const double v = m.divisor == 0 ? 0.0 : roundQuantity(m.B * m.L * m.H / m.divisor * m.count);
            sec.volumes.push_back(v);
            if (std::fabs(v) >= 0.0001) sec.volume += v;
        }
        sectionRows(b, d, sec);
        E = sec.top;
    }

    blockHeading(out, b, false);
    // Concrete volumes per section.
    out.page.insert(out.page.end(), {"$0  1行.PFM", "00    [コンクリート体積]"});
    out.csv.push_back(",[コンクリート体積]");
    for (std::size_t k = 0; k < secs.size(); ++k) {
        const Section& sec = secs[k];
        sectionFrame(out, secs, k, "03   体積 (m$U3$Z)");
        if (secs.size() > 1) out.csv.push_back(cformat(",%d断面 (h =%6.3fm)", {static_cast<int>(k) + 1, sec.top - sec.bottom}));
        out.csv.push_back(",名称,算定式,体積(m3)");
        for (std::size_t i = 0; i < sec.volumes.size(); ++i) {
            if (std::fabs(sec.volumes[i]) < 0.0001) continue;
            const CaissonMember& m = sec.members.rows[i];
            std::string name = m.name, sub = m.subName;
            trimBlanks(&name);
            trimBlanks(&sub);
            const std::string formula =
                cformat("%6.3f×%6.3f×%6.3f%s%s", {m.B, m.H, m.L, memberShape(m.divisor), memberCount(m.count)});
            const std::string vol = cformat("%1.3f", {sec.volumes[i]});
            out.page.insert(out.page.end(), {"$0  VEZ_WK01.PFM", "01  " + name + " " + sub, "02  " + formula, "03  " + vol});
            out.csv.push_back("," + name + " " + sub + "," + formula + "," + vol);
        }
        out.page.insert(out.page.end(), {"$0  VEZ_WK02.PFM", cformat("03  %1.3f", {sec.volume}), "$H  "});
        out.csv.push_back(cformat(",計,,%1.3f", {sec.volume}));
    }
    if (secs.size() > 1) sectionSummary(out, secs, true);

    // Formwork areas per section.
    out.page.insert(out.page.end(), {"$1  1行.PFM", "00    [型枠面積]"});
    out.csv.push_back("");
    out.csv.push_back(",[型枠面積]");
    for (std::size_t k = 0; k < secs.size(); ++k) {
        const Section& sec = secs[k];
        sectionFrame(out, secs, k, "03   面積 (m$U2$Z)");
        if (secs.size() > 1) out.csv.push_back(cformat(",%d断面 (h =%6.3fm)", {static_cast<int>(k) + 1, sec.top - sec.bottom}));
        out.csv.push_back(",名称,算定式,面積(m2)");
        for (const QuantityRow& r : sec.rows) {
            if (r.area < 0.0001) continue;   // a face of no area
            const std::string area = cformat("%1.3f", {r.area});
            out.page.insert(out.page.end(), {"$0  VEZ_WK01.PFM", "01  " + r.name, "02  " + caissonFormula(r, true), "03  " + area});
            out.csv.push_back("," + r.name + "," + caissonFormula(r, false) + "," + area);
        }
        out.page.insert(out.page.end(), {"$0  VEZ_WK02.PFM", cformat("03  %1.3f", {sec.area}), "$H  "});
        out.csv.push_back(cformat(",計,,%1.3f", {sec.area}));
        writeLeftOutNotes(out, sec.leftOut, false);
    }
    if (secs.size() > 1) sectionSummary(out, secs, false);

    // Bottom formwork.
    const int ft = d.ft;
    const double a = (ft == 1 || ft == 2) ? d.B + 2 * d.lf : (ft == 3 || ft == 4 || ft == 6 || ft == 7) ? d.B + d.lf : d.B;
    const double bottom = a * d.L;
    const std::string formula = cformat("%6.3f×%6.3f", {a, d.L});
    out.page.insert(out.page.end(), {"$0  2行.PFM", "01    [底面型枠]", "$0  VEZ_WK00.PFM", "03   数量 (m$U2$Z)",
                                     "$0  VEZ_WK01.PFM /F", "01  底面積", "02  " + formula,
                                     cformat("03  %1.3f", {bottom}), "$0  2行.PFM"});
    out.csv.insert(out.csv.end(), {"", ",[底面型枠]", ",名称,算定式,面積(m2)",
                                   ",底面積," + formula + cformat(",%1.3f", {bottom}), ""});
    return 0;
}

int writeCellularFormwork(const BlockRecord& b, int slot, FormworkOutput& out) {
    const Dimensions d = dimensionsOf(b);
    std::vector<QuantityRow> rows;
    longSideWalls(rows, d.ft, d.L, d.H, d.hf + d.hh);
    rows.push_back(row("側壁  横断側", d.B, d.H, 1, 2));
    rows.push_back(row("内側  縦断側", d.Lin, d.H, 1, 2 * d.nB));
    rows.push_back(row("内側  横断側", d.Bin, d.H, 1, 2 * d.nL));
    rows.push_back(row("垂直ハンチ", d.c, d.H, 2, 4 * d.nB * d.nL));
    if (d.ft != 5) footingRows(rows, b);
    std::vector<LeftOutRow> leftOut;
    const double total = settleAreas(rows, leftOut, basicRowArea);

    blockHeading(out, b, true);
    writeConcreteTable(slot, out);
    out.page.insert(out.page.end(), {"$0  1行.PFM", "00    [型  枠]", "$0  VEZ_WK00.PFM", "03   数量 (m$U2$Z)"});
    out.csv.insert(out.csv.end(), {",, [型  枠]", ",,名称,計算式,数量 (m2)"});
    for (const QuantityRow& r : rows) {
        const std::string formula = caissonFormula(r, false);
        const std::string area = cformat("%1.3f", {r.area});
        out.page.insert(out.page.end(), {"$0  VEZ_WK01.PFM", "01  " + r.name, "02  " + formula, "03  " + area});
        out.csv.push_back(",," + r.name + "," + formula + "," + area);
    }
    out.page.insert(out.page.end(), {"$0  VEZ_WK02.PFM", cformat("03  %1.3f", {total}), "$0  2行.PFM"});
    out.csv.insert(out.csv.end(), {cformat(",,合計,,%1.3f", {total})});
    writeLeftOutNotes(out, leftOut, true);
    out.csv.insert(out.csv.end(), {"", ""});
    return 0;
}

}  // namespace engine
