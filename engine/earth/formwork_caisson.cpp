// Formwork quantities of caissons (per construction section, with the member volumes of
// the section) and of cellular blocks (one piece, concrete from the weight list).
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/body/caisson.h"
#include "engine/core/checklist_format.h"
#include "engine/earth/formwork.h"

namespace engine {

namespace {

// Caisson formula kinds 5-7: lengths of sloped faces under a root.
double caissonArea(const QuantityRow& r) {
    // Kinds 5 and 7 take a slope as the hypotenuse of height b and offset c: b = 0.3, c = 0.4 and
    // a = 4 give 4 × 0.5 = 2.0 per piece, and kind 7 half of that, for a triangle. Kind 6 is a
    // chamfer √2 × a wide; its c is the sum of the two walls' widenings, which measured square to
    // the chamfer is c / √2.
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

// Appends the formula of a caisson row: `page` with "$U2$Z" squares, else the CSV form.
void appendCaissonFormula(std::string& text, const QuantityRow& r, bool page) {
    // The text has to show the terms that caissonArea computes for the same kind, so a change to a
    // kind needs both switches edited together.
    const std::string n = countText(r.count);
    const char* sq = page ? "$U2$Z" : "^2";
    switch (r.formulaKind) {
    case 5: appendFormatted(text, "%6.3f×√(%6.3f%s+%6.3f%s)%s", {r.a, r.b, sq, r.c, sq, n}); break;
    case 6: appendFormatted(text, "√2×%6.3f×√{%6.3f%s+(%6.3f/√2)%s}%s", {r.a, r.b, sq, r.c, sq, n}); break;
    case 7: appendFormatted(text, "1/2×%6.3f×√(%6.3f%s+%6.3f%s)%s", {r.a, r.b, sq, r.c, sq, n}); break;
    default: appendFormatted(text, "%s%6.3f×%6.3f%s", {formulaPrefix(r.formulaKind), r.a, r.b, n}); break;
    }
}

// The offset c comes last, after kind and count, and enters the area for kinds 5 to 7 only. The
// area itself stays 0 until settleAreas fills it.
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
    // Flag 5 leaves both faces at the full height h. Flags 1 and 2 shorten both, 3 and 4 the outer
    // one, the remaining values the inner one. With h = 5 and foot = 1.5 a shortened face is 3.5
    // high.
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

// Both callers skip this for flag 5, because the counts below assume a footing on at least one
// side.
void footingRows(std::vector<QuantityRow>& rows, const BlockRecord& b) {
    const int ft = b.footingType;
    const double L = b.caissonLength, hf = b.footingHeight, lf = b.footingLength, hh = b.footingHaunch;
    const bool both = ft == 1 || ft == 2;
    // These types have a haunch with two equal legs hh, hence a sloped face √2 × hh × L and an end
    // triangle with base hh. For the other types the end triangle spans the whole footing length
    // lf.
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
    // Straight wall length summed over the rooms in one line: the end walls, the partitions
    // between rooms and two haunch legs per room come off. With L = 10, te = 0.4, two rooms, tq =
    // 0.2 and c = 0.2 this is 10 - 0.8 - 0.2 - 0.8 = 8.2. Bin is the same across the width.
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
        // Rounding comes before the sign test and the sum, so the total equals the sum of the
        // printed rows, and a tiny negative such as -0.0004 counts as zero instead of being
        // reported as left out.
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
    // Heights above the underside of the caisson; the top of one section is the bottom of the
    // next.
    double bottom = 0, top = 0;
    CaissonMemberTable members;
    // Holds an entry for zero volumes too, so that one index reaches both this list and
    // `members.rows` when the table is written.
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
    // Lower edge of the band's straight part; its sloped haunch lies below, from zb - hbh to zb.
    const double zb = d.H - dt - hb;
    const bool band = b.topBandOn == 1, lowered = b.partitionsLowered == 1;
    const double footTop = d.hf + d.hh;
    // The footing type counts only in the section that has the footing's top strictly inside it;
    // other sections are treated as type 5, without a footing. With a footing top at 1.5, a
    // section from 0 to 5 takes the type and one from 5 to 10 does not.
    const int F = (D > footTop && footTop > E) ? d.ft : 5;
    int G = 0;
    // G is 1 when the section holds the foot of the band's haunch and reaches above zb, 2 when it
    // lies wholly above zb, and 0 otherwise.
    if (D > zb && zb - hbh > E) G = 1;
    if (E > zb) G = 2;
    const int S = (D > d.tb + d.c && d.tb > E) ? 1 : 0;
    // Height of the plain inner faces: parts that get rows of their own are taken off so they are
    // not counted twice. With h = 6, tb = 0.6, c = 0.2, hb = 1.0 and hbh = 0.3, a section with S =
    // 1 and G = 1 keeps 6 - 0.8 - 1.3 = 3.9.
    double hin = h;
    if (S == 1) hin -= d.tb + d.c;
    if (G == 1) hin -= hb + hbh;
    if (G == 1 && lowered) hin -= dt;

    auto& rows = sec.rows;
    longSideWalls(rows, F, d.L, h, d.hf + d.hh);
    rows.push_back(row("側壁  横断側", d.B, h, 1, 2));
    // Lin already runs over the rooms in one line, so the count is two faces for each of the nB
    // lines; the crosswise row below works the same way with nL.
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
        // The corner where three haunches of leg c meet is an equilateral triangle of side √2 × c,
        // whose area is √3/2 × c × c. For c = 0.2 that is about 0.035 for each of a room's four
        // corners.
        rows.push_back(row("隅角部ハンチ", d.c, d.c, 3, 4 * d.nB * d.nL));
    }
    if (F != 5) footingRows(rows, b);
    if (band && G > 0) {
        // The band thickens each end wall by Ts on its inner face and each partition by Tp on both
        // faces. From Lin = 8.2 with Ts = 0.1, Tp = 0.05 and two rooms, 8.2 - 0.2 - 0.1 = 7.9
        // remains.
        const double Lband = d.Lin - 2 * Ts - 2 * (d.nL - 1) * Tp;
        const double Bband = d.Bin - 2 * Ts - 2 * (d.nB - 1) * Tp;
        // The band faces run from zb to the top of the section, or over the whole section when it
        // starts above zb.
        const double bh = G == 1 ? D - zb : h;
        rows.push_back(row("鉢巻部 内側 法平", Lband, bh, 1, 2 * d.nB));
        rows.push_back(row("鉢巻部 内側 法直", Bband, bh, 1, 2 * d.nL));
        rows.push_back(row("鉢巻部 垂直ハンチ", d.c, bh, 2, 4 * d.nB * d.nL));
        if (G == 1) {
            auto sloped = [&](const char* name, double a, double t, int count) {
                // Without widening the face is vertical, so it is listed as a plain rectangle, not
                // as a root with a zero in it.
                if (std::fabs(t) < 0.0001)
                    rows.push_back(row(name, a, hbh, 1, count, 0));
                else
                    rows.push_back(row(name, a, hbh, 5, count, t));
            };
            // Outer walls give two faces with offset Ts, partitions two each with Tp. With a
            // single line of rooms the partition count is 0, and its zero area keeps the row off
            // the printed table.
            sloped("鉢巻部 水平ハンチ 法平", Lband, Ts, 2);
            sloped("鉢巻部 水平ハンチ 法平", Lband, Tp, 2 * d.nB - 2);
            sloped("鉢巻部 水平ハンチ 法直", Bband, Ts, 2);
            sloped("鉢巻部 水平ハンチ 法直", Bband, Tp, 2 * d.nL - 2);
            // Corner rows are gathered apart and merged by size. With 2 × 2 rooms, Ts = 0.1 and Tp
            // = 0.05 the 16 chamfers have offsets 0.2, 0.15 and 0.1 and become three rows with
            // counts 4, 8 and 4.
            std::vector<QuantityRow> corners;
            for (int i = 0; i < d.nB; ++i)
                for (int j = 0; j < d.nL; ++j) {
                    // A side of a room on an outer wall takes Ts, one on a partition Tp; when
                    // there is only one room in a direction, both of its sides take Ts.
                    const double s1 = i == 0 ? Ts : Tp, s2 = i == d.nB - 1 ? Ts : Tp;
                    const double r1 = j == 0 ? Ts : Tp, r2 = j == d.nL - 1 ? Ts : Tp;
                    const double pq[4][2] = {{s1, r1}, {s2, r1}, {s2, r2}, {s1, r2}};
                    for (const auto& [p, q] : pq) {
                        // Part A is the chamfer strip of the corner. It leans by both widenings
                        // together, so their sum goes in as the offset of kind 6; with no widening
                        // it is an upright strip of kind 2.
                        if (p + q < 0.0001)
                            mergeQuantityRow(corners, row("鉢巻部 隅角部ハンチA", d.cb, hbh, 2, 1, 0));
                        else
                            mergeQuantityRow(corners, row("鉢巻部 隅角部ハンチA", d.cb, hbh, 6, 1, p + q));
                        // Part B is the pair of triangles beside the chamfer: one has base p and
                        // leans by q, the next swaps the two. Their kinds 4 and 7 differ from
                        // those of part A, so the merge cannot mix the parts.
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
            // Appended before settleAreas, so that each merged row is computed and rounded once
            // with its full count.
            rows.insert(rows.end(), corners.begin(), corners.end());
        }
    }
    sec.area = settleAreas(rows, sec.leftOut, caissonArea);
}

std::string memberShape(int divisor) { return divisor == 2 ? "×1/2" : divisor == 3 ? "×1/3" : ""; }
std::string memberCount(int count) { return count == 1 ? std::string() : cformat("×%d", {count}); }

// The frame of a section's table: its heading when the block has more than one, then the
// table's head. A section's title names the rows under it in the table.
void sectionFrame(FormworkOutput& out, const std::vector<Section>& secs, std::size_t k, const char* unitLine,
                  const char* csvHeading) {
    // A block with one section needs no section title. Otherwise the same lambda writes the title
    // to page and table, so the two cannot differ.
    if (secs.size() == 1) {
        out.pageLines({"$0  1行.PFM"});
    } else {
        const auto title = [&](std::string& text) {
            appendFormatted(text, "%d断面 (h =%6.3fm)", {static_cast<int>(k) + 1, secs[k].top - secs[k].bottom});
        };
        out.pageLines({"$0  2行.PFM"});
        out.pageLine("01     ", title);
        out.csvTitle(2, ",", title);
    }
    out.pageLines({"$0  VEZ_WK00.PFM", unitLine, "$H  VEZ_WK00.PFM", unitLine});
    out.csvHeading(csvHeading);
}

// The summary table over the sections (page and CSV).
void sectionSummary(FormworkOutput& out, const std::vector<Section>& secs, bool volumes) {
    const char* unitLine = volumes ? "03   体積 (m$U3$Z)" : "03   面積 (m$U2$Z)";
    out.pageLines({"$0  1行.PFM", "$0  VEZ_WK03.PFM", unitLine});
    // Ends the title of the last section first; otherwise the summary rows would be filed under
    // that section.
    out.endCsvTitles(2);
    out.csvBlank();
    out.csvHeading(volumes ? ",段,高さ,体積(m3)" : ",段,高さ,面積(m2)");
    double heights = 0, total = 0;
    for (std::size_t k = 0; k < secs.size(); ++k) {
        const double h = secs[k].top - secs[k].bottom;
        const double v = volumes ? secs[k].volume : secs[k].area;
        heights += h;
        // Adds values already rounded in the sections, so the grand total agrees with the section
        // totals above it.
        total += v;
        out.pageLines({"$0  VEZ_WK04.PFM", cformat("01  %d断面", {static_cast<int>(k) + 1})});
        out.pageLine("02  ", [&](std::string& text) { appendFormatted(text, "%1.3f", {h}); });
        out.pageLine("03  ", [&](std::string& text) { appendFormatted(text, "%1.3f", {v}); });
        out.csvRow(cformat(",%d断面,", {static_cast<int>(k) + 1}),
                   [&](std::string& text) { appendFormatted(text, "%1.3f,%1.3f", {h, v}); });
    }
    out.pageLines({"$0  VEZ_WK05.PFM"});
    out.pageLine("02  ", [&](std::string& text) { appendFormatted(text, "%1.3f", {heights}); });
    out.pageLine("03  ", [&](std::string& text) { appendFormatted(text, "%1.3f", {total}); });
    out.csvRow(",計,", [&](std::string& text) { appendFormatted(text, "%1.3f,%1.3f", {heights, total}); });
}

}  // namespace

int writeCaissonFormwork(const BlockRecord& b, int slot, FormworkOutput& out) {
    const Dimensions d = dimensionsOf(b);
    std::vector<double> heights;
    // Capped at the size of the height array. A count of 0 or 1 means one section over the whole
    // caisson height.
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
            // A divisor of 0 marks a row without volume and must not reach the division. The zero
            // is still stored, to keep the index in step with `members.rows`.
            const double v = m.divisor == 0 ? 0.0 : roundQuantity(m.B * m.L * m.H / m.divisor * m.count);
            sec.volumes.push_back(v);
            // Same limit as the test that skips rows when printing, so the total covers exactly
            // the rows listed. It uses the absolute value, which lets negative volumes through to
            // both.
            if (std::fabs(v) >= 0.0001) sec.volume += v;
        }
        sectionRows(b, d, sec);
        E = sec.top;
    }
    // The section of the rows written, when the block has more than one.
    const auto sectionName = [&](std::size_t k) {
        // An empty optional makes no heading for a block with one section. The caller holds the
        // result for one pass of its loop, so the heading ends before the next section's begins.
        return std::optional<QuantityHeading>(secs.size() > 1 ? std::make_optional<QuantityHeading>(
                                                                    cformat("%d断面", {static_cast<int>(k) + 1}))
                                                              : std::nullopt);
    };

    const FormworkBlockTitle title(out, b, false);
    // Concrete volumes per section.
    {
        // The braces end this heading before the one for the formwork areas is made.
        const QuantityHeading table("[コンクリート体積]");
        out.pageLines({"$0  1行.PFM", "00    [コンクリート体積]"});
        out.csvTitle(1, ",[コンクリート体積]");
        for (std::size_t k = 0; k < secs.size(); ++k) {
            const Section& sec = secs[k];
            const std::optional<QuantityHeading> section = sectionName(k);
            sectionFrame(out, secs, k, "03   体積 (m$U3$Z)", ",名称,算定式,体積(m3)");
            for (std::size_t i = 0; i < sec.volumes.size(); ++i) {
                if (std::fabs(sec.volumes[i]) < 0.0001) continue;
                const CaissonMember& m = sec.members.rows[i];
                // Copies are trimmed, so the member table itself stays unchanged.
                std::string name = m.name, sub = m.subName;
                trimBlanks(&name);
                trimBlanks(&sub);
                const auto formula = [&](std::string& text, bool) {
                    appendFormatted(text, "%6.3f×%6.3f×%6.3f%s%s",
                                    {m.B, m.H, m.L, memberShape(m.divisor), memberCount(m.count)});
                };
                writeQuantityRow(out, name + " " + sub, ",", formula, sec.volumes[i]);
            }
            writeTotalRow(out, sec.volume, ",計,,", "$H  ");
        }
        if (secs.size() > 1) sectionSummary(out, secs, true);
    }

    // Formwork areas per section.
    {
        const QuantityHeading table("[型枠面積]");
        out.pageLines({"$1  1行.PFM", "00    [型枠面積]"});
        out.csvBlank();
        out.csvTitle(1, ",[型枠面積]");
        for (std::size_t k = 0; k < secs.size(); ++k) {
            const Section& sec = secs[k];
            const std::optional<QuantityHeading> section = sectionName(k);
            sectionFrame(out, secs, k, "03   面積 (m$U2$Z)", ",名称,算定式,面積(m2)");
            for (const QuantityRow& r : sec.rows) {
                // Areas are already rounded to 0.001, so the rows dropped here are zeros and the
                // total still matches the list.
                if (r.area < 0.0001) continue;   // a face of no area
                writeQuantityRow(
                    out, r.name, ",", [&](std::string& text, bool page) { appendCaissonFormula(text, r, page); }, r.area);
            }
            writeTotalRow(out, sec.area, ",計,,", "$H  ");
            writeLeftOutNotes(out, sec.leftOut, false);
        }
        if (secs.size() > 1) sectionSummary(out, secs, false);
    }

    // Bottom formwork.
    const QuantityHeading table("[底面型枠]");
    const int ft = d.ft;
    // The base widens by lf for each side with a footing: B = 12 and lf = 1.5 give 15 with
    // footings on both sides, 13.5 with one and 12 with none.
    const double a = (ft == 1 || ft == 2) ? d.B + 2 * d.lf : (ft == 3 || ft == 4 || ft == 6 || ft == 7) ? d.B + d.lf : d.B;
    const double bottom = a * d.L;
    out.pageLines({"$0  2行.PFM", "01    [底面型枠]", "$0  VEZ_WK00.PFM", "03   数量 (m$U2$Z)", "$0  VEZ_WK01.PFM /F",
                   "01  底面積"});
    const auto formula = [&](std::string& text) { appendFormatted(text, "%6.3f×%6.3f", {a, d.L}); };
    const auto area = [&](std::string& text) { appendFormatted(text, "%1.3f", {bottom}); };
    out.pageLine("02  ", formula);
    out.pageLine("03  ", area);
    out.pageLines({"$0  2行.PFM"});
    out.csvBlank();
    out.csvTitle(1, ",[底面型枠]");
    out.csvHeading(",名称,算定式,面積(m2)");
    // The comma parts the formula from the area so that they fall under their own column headings.
    out.csvRow(",底面積,", [&](std::string& text) {
        formula(text);
        text += ",";
        area(text);
    });
    out.csvBlank();
    return 0;
}

int writeCellularFormwork(const BlockRecord& b, int slot, FormworkOutput& out) {
    const Dimensions d = dimensionsOf(b);
    std::vector<QuantityRow> rows;
    // The block is one piece over its full height, so the footing type applies directly, with no
    // test of which section holds the footing.
    longSideWalls(rows, d.ft, d.L, d.H, d.hf + d.hh);
    rows.push_back(row("側壁  横断側", d.B, d.H, 1, 2));
    rows.push_back(row("内側  縦断側", d.Lin, d.H, 1, 2 * d.nB));
    rows.push_back(row("内側  横断側", d.Bin, d.H, 1, 2 * d.nL));
    rows.push_back(row("垂直ハンチ", d.c, d.H, 2, 4 * d.nB * d.nL));
    if (d.ft != 5) footingRows(rows, b);
    std::vector<LeftOutRow> leftOut;
    // The rows built above use kinds 1, 2 and 4 only, so the basic area is enough.
    const double total = settleAreas(rows, leftOut, basicRowArea);

    const FormworkBlockTitle title(out, b, true);
    writeConcreteTable(slot, out);
    writeFormworkTable(out, 0, total, leftOut, [&] {
        // These kinds have no squares in their formulas, so the table's form of the text serves
        // the page as well.
        for (const QuantityRow& r : rows)
            writeQuantityRow(out, r.name, ",,", [&](std::string& text, bool) { appendCaissonFormula(text, r, false); },
                             r.area);
    });
    return 0;
}

}  // namespace engine
