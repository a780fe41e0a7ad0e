// The figure of the floating caisson: its section with the rooms, the mat and the fill
// layers, the points G, M and C and their dimensions, the draft and the widths.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "design/checks/floating_pages.h"
#include "design/checks/floating_steps.h"
#include "design/drawing/figure_records.h"
#include "design/model/fixedtext.h"
#include "platform/numtext.h"

namespace design {

namespace {

constexpr int kText = 60;  // width and height of every text

int16_t i16(long long v) {
    return static_cast<int16_t>(std::clamp<long long>(v, platform::kInt16Lowest, platform::kInt16Highest));
}

// Half-even rounding of a derived position.
int16_t rnd(double v) { return i16(platform::roundHalfEven(v)); }

// Half the length of a text, 15 units a byte.
int halfLength(std::string text) { return 15 * textByteLength(text); }

std::string fixed5(double v) { return formatNumberFixed(v, 5, 3, 0, 0); }
std::string fixed1(double v) { return formatNumberFixed(v, 1, 3, 0, 0); }
std::string metres(double v) { return platform::formatPattern(v, "0.000") + "m"; }

struct Point {
    double x = 0;
    double y = 0;
};

// Turns section positions into sheet units and writes the records. Sheet v grows downwards while
// section y grows upwards, so a larger v is lower on the page. The writer is held by reference and
// must outlive the figure.
class Figure {
public:
    Figure(platform::TextWriter& file, double xmin, double ymax, double scale)
        : f_(file), xmin_(xmin), ymax_(ymax), s_(scale) {}
    // xmin falls at u = 500 and, in v(), ymax at v = 200, which leaves margins for the dimensions.
    // With a section 20 wide and 10 high the scale is 150, so the right edge comes to u = 3500 and
    // the bottom to v = 1700.
    int16_t u(double x) const { return i16(static_cast<long long>(platform::truncatedInt((x - xmin_) * s_)) + 500); }
    int16_t v(double y) const { return i16(static_cast<long long>(platform::truncatedInt((ymax_ - y) * s_)) + 200); }
    void line(int x1, int y1, int x2, int y2) { figLine(f_, i16(x1), i16(y1), i16(x2), i16(y2), 0, 2); }
    void arrow(int x1, int y1, int x2, int y2, int len, int wid, int kind) {
        figArrow(f_, i16(x1), i16(y1), i16(x2), i16(y2), i16(len), i16(wid), i16(kind));
    }
    void circle(int x, int y) { figCircle(f_, i16(x), i16(y), 10, 2); }
    void text(int x, int y, const std::string& t, int angle = 0) {
        figText(f_, i16(x), i16(y), kText, kText, i16(angle), 2, t);
    }
    // A vertical dimension between two levels at x: one arrow between them, or, when they lie
    // within `limit`, a line and two arrows of `outside` from outside.
    void verticalDimension(int x, int a, int b, int limit, int outside, int len, int wid) {
        if (std::abs(a - b) <= limit) {
            const int upper = std::min(a, b), lower = std::max(a, b);
            line(x, a, x, b);
            arrow(x, upper - outside, x, upper, len, wid, 1);
            arrow(x, lower + outside, x, lower, len, wid, 1);
        } else {
            arrow(x, a, x, b, len, wid, 2);
        }
    }

private:
    platform::TextWriter& f_;
    double xmin_, ymax_, s_;
};

}  // namespace

// Returns true when no figure is due (no block for the slot, or an outline without extent) and
// false when the figure file cannot be opened or closed. The bounds must be final before the
// Figure is built, since it copies xmin, ymax and the scale.
bool writeFloatingFigure(platform::TextWriter& pageFile, const std::filesystem::path& programFolder,
                         const FloatingPageInput& page, int16_t figureNumber) {
    const CaissonBlockPart* block = floating_steps::caissonOf(page.data, page.caissonSlot);
    if (!block) return true;
    const CaissonMemberTable& mat = page.state.frictionMatTable;
    const bool matPresent = mat.totalWeight > 0;
    const double t = matPresent && mat.memberCount > 0 ? mat.rows[0].memberHeight : 0;

    // Section points from the placement point, lifted by the mat.
    auto point = [&](int i) {
        // An index past the end gives the last point instead of reading beyond the outline. The
        // clamp needs at least one point; with none, the extent test below returns before point()
        // is called.
        const auto k = static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(block->outlineX.size()) - 1));
        return Point{block->outlineX[k] - block->placementX, block->outlineY[k] - block->placementY + t};
    };
    const int n = std::clamp<int>(block->outerOutlineCount, 0, static_cast<int>(block->outlineX.size()));
    // Starting all four at 0 keeps the origin inside the bounds, so the base level y = 0, from
    // which the heights are measured, lies on the sheet.
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (int i = 0; i < n; ++i) {
        const Point p = point(i);
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const double gx = page.state.summary.centreX, gy = page.state.summary.centreY;
    const double cx = page.state.displacementTable.gravityCentreX, cy = page.state.displacementTable.gravityCentreY;
    const double d = page.state.record.draft, gm = page.state.record.metacentricHeight;
    // M can lie above the top of the caisson; without this its circle would rise into the margin
    // above v = 200.
    if (gy + gm > ymax) ymax = gy + gm;
    // An outline without width or height has no scale: no figure.
    if (xmax - xmin <= 0 || ymax - ymin <= 0) return true;
    const double sx = 3000 / (xmax - xmin), sy = 2000 / (ymax - ymin);
    const double s = sx >= sy ? sy : sx;

    char name[32];
    std::snprintf(name, sizeof name, "M_FU%02d%d.PZK", page.caissonSlot, figureNumber);
    pageFile.line("$0" + std::string(18, ' ') + name);
    platform::TextWriter file;
    if (!file.openReplacing(programFolder / name)) return false;
    file.line(name);
    file.line("46  26");
    Figure fig(file, xmin, ymax, s);
    auto U = [&](double x) -> int { return fig.u(x); };
    auto V = [&](double y) -> int { return fig.v(y); };

    // Outline.
    for (int i = 0; i + 1 < n; ++i) fig.line(U(point(i).x), V(point(i).y), U(point(i + 1).x), V(point(i + 1).y));
    if (n > 0) fig.line(U(point(n - 1).x), V(point(n - 1).y), U(point(0).x), V(point(0).y));

    // Mat.
    const int16_t ft = block->footingType;
    const double B = block->width, f = block->footingLength;
    if (matPresent) {
        // Types 1 and 2 count a footing on both sides, type 5 none and the others one. With B = 10
        // and f = 1.5 the mat is 13, 10 or 11.5 wide.
        const double matWidth = (ft == 1 || ft == 2) ? B + 2 * f : ft == 5 ? B : B + f;
        const Point P = point(0), Q{P.x, P.y - t}, R{Q.x + matWidth, Q.y}, S{R.x, P.y};
        fig.line(U(P.x), V(P.y), U(Q.x), V(Q.y));
        fig.line(U(Q.x), V(Q.y), U(R.x), V(R.y));
        fig.line(U(R.x), V(R.y), U(S.x), V(S.y));
    }

    // Rooms with their labels and fill layers.
    const FloatingLayerSettings& set = page.state.settings;
    const int rooms = std::clamp<int>(block->roomCountTransverse, 0, kRoomsMax);
    const bool lowered = block->topBandPresent == 1 && block->topBandLoweredPartitions == 1;
    for (int r = 0; r < rooms; ++r) {
        // Each room owns 14 points after the n outer ones, and its 13 segments join point k to k +
        // 1. With n = 8, room 1 uses the points 22 to 35.
        auto q = [&](int k) { return point(n + 14 * r + k); };
        for (int k = 0; k < 13; ++k) {
            // With lowered partitions the last segment of a room and the first of the next give
            // way to the joining line drawn after this loop; only the outer ends of the first and
            // last room keep theirs.
            if (lowered && k == 12 && r != rooms - 1) continue;
            if (lowered && k == 0 && r != 0) continue;
            fig.line(U(q(k).x), V(q(k).y), U(q(k + 1).x), V(q(k + 1).y));
        }
        const double mx = (q(5).x + q(8).x) / 2, my = (q(0).y + q(6).y) / 2;
        fig.text(U(mx) - 45, V(my) + 30, std::string(1, static_cast<char>(65 + r)) + "室");

        const double floor = q(6).y;
        int w = V(floor);
        if (set.halfRoomSide == 0) {
            const int xl = U(q(5).x), xr = U(q(8).x), xa = U(q(6).x) + 25;
            double h = 0;
            // h and w carry over from call to call, so the calls must run from the floor upwards.
            // At scale 150 a layer of 0.3 is about 45 units high, within a limit of 50, and gets
            // arrows from outside; 0.5 gives about 75 and one arrow across it.
            auto layer = [&](double thickness, int limit, int len, int wid, bool labelAtTop) {
                h += thickness;
                const int top = V(floor + h);
                fig.line(xl, top, xr, top);
                if (std::abs(top - w) <= limit) {
                    fig.line(xa, top, xa, w);
                    fig.arrow(xa, top - 50, xa, top, 20, 15, 1);
                    fig.arrow(xa, w + 50, xa, w, 20, 15, 1);
                } else {
                    fig.arrow(xa, top, xa, w, len, wid, 2);
                }
                fig.text(xa + 30, labelAtTop ? top - 6 : rnd((top + w) / 2.0 + 30), metres(thickness));
                w = top;
            };
            if (r + 1 == set.ballastRoom && set.ballastThickness > 0.0001)
                layer(set.ballastThickness, 50, 20, 15, false);
            if (set.stabiliser1Thickness > 0.0001) layer(set.stabiliser1Thickness, 50, 20, 15, false);
            if (set.stabiliser2Thickness > 0.0001) layer(set.stabiliser2Thickness, 80, 30, 18, true);
        } else if (set.halfRoomSide == 1 || set.halfRoomSide == 2) {
            const bool leftFirst = set.halfRoomSide == 1;
            const int xm = U((q(5).x + q(8).x) / 2);
            const int leftArrow = U(q(6).x) + 60, rightArrow = xm + 60;
            // Each half is measured from the floor on its own, so nothing is added up as in
            // layer(). With ballast 0.5 and stabilisers 2.0 and 0.3, the first half is filled to
            // 0.5 in the ballast room and to 2.0 elsewhere, the other half to 2.3 in every room.
            const double g = r + 1 == set.ballastRoom ? set.ballastThickness : set.stabiliser1Thickness;
            const double k = set.stabiliser1Thickness + set.stabiliser2Thickness;
            const int firstWall = leftFirst ? U(q(5).x) : U(q(8).x), otherWall = leftFirst ? U(q(8).x) : U(q(5).x);
            const int firstArrow = leftFirst ? leftArrow : rightArrow, otherArrow = leftFirst ? rightArrow : leftArrow;
            const int gTop = V(floor + g);
            fig.line(xm, gTop, firstWall, gTop);
            fig.line(xm, gTop, xm, w);
            if (k > 0.001) {
                const int kTop = V(floor + k);
                fig.line(xm, kTop, otherWall, kTop);
                fig.arrow(otherArrow, kTop, otherArrow, w, 30, 18, 2);
                fig.text(otherArrow + 30, rnd((kTop + w) / 2.0 + 30), metres(k));
            }
            fig.arrow(firstArrow, gTop, firstArrow, w, 30, 18, 2);
            fig.text(firstArrow + 30, rnd((gTop + w) / 2.0 + 30), metres(g));
        }
    }
    if (lowered)
        for (int r = 0; r + 1 < rooms; ++r) {
            const Point a = point(n + 14 * r + 12), b = point(n + 14 * (r + 1) + 1);
            fig.line(U(a.x), V(a.y), U(b.x), V(b.y));
        }

    // G and the Gy dimension.
    const int ug = U(gx), vg = V(gy), v0 = V(0);
    fig.circle(ug, vg);
    fig.text(ug + 20, vg + 30, "G");
    fig.arrow(440, vg, 440, v0, 30, 18, 2);
    fig.line(ug, vg, 415, vg);
    fig.line(415, v0, 465, v0);
    const std::string gyText = "Gy=" + fixed5(gy);
    // Turned by 90 the text runs up the sheet, so it starts half its length below the middle: a
    // 10-byte text starts 150 units lower.
    fig.text(428, rnd((vg + v0) / 2.0 + halfLength(gyText)), gyText, 90);

    // M and the GM dimension.
    const int vm = V(gy + gm);
    fig.circle(ug, vm);
    fig.text(ug + 20, vm - 6, "M");
    // GM can be small: at scale 150 a GM of 0.4 is about 60 units, within the limit of 80, so the
    // arrows come from outside. M may also lie below G, as the two levels can come in either
    // order.
    fig.verticalDimension(440, vm, vg, 80, 60, 30, 18);
    fig.line(ug, vm, 415, vm);
    fig.line(415, vg, 465, vg);
    const std::string gmText = fixed5(gm);
    fig.text(428, rnd((vm + vg) / 2.0 + halfLength(gmText)), gmText, 90);

    // C and the Cy dimension.
    const int uc = U(cx), vc = V(cy);
    fig.circle(uc, vc);
    fig.text(uc + 20, vc - 6, "C");
    // The dimensions to the right of the section stand in columns 108, 240 and 360 units past its
    // edge, for Cy, the draft and the mat, so they keep clear of one another.
    const int xc = U(xmax) + 108;
    fig.arrow(xc, vc, xc, v0, 30, 18, 2);
    fig.line(uc, vc, xc + 25, vc);
    fig.line(xc - 25, v0, xc + 25, v0);
    const std::string cyText = "Cy=" + fixed5(cy);
    fig.text(xc - 12, rnd((vc + v0) / 2.0 + halfLength(cyText)), cyText, 90);

    // Gx and Cx below the lower of the two centres.
    {
        // The centre with the smaller x takes the upper chain, so the longer chain runs below it
        // and its extension line does not cross the shorter arrow. With gx = 5.2 and cx = 5.0, Cx
        // comes at vl + 120 and Gx at vl + 240.
        const bool cFirst = gx >= cx;
        const double firstValue = cFirst ? cx : gx, firstLevel = cFirst ? cy : gy;
        const double secondValue = cFirst ? gx : cx, secondLevel = cFirst ? gy : cy;
        const std::string firstName = cFirst ? "Cx" : "Gx", secondName = cFirst ? "Gx" : "Cx";
        const int vl = V(std::min(gy, cy));
        auto chain = [&](int y, double value, double level, const std::string& label) {
            const int ux = U(value);
            fig.arrow(ux, y, 500, y, 30, 18, 2);
            fig.line(500, y - 30, 500, y + 30);
            fig.line(ux, V(level), ux, y + 30);
            fig.text(rnd((500 + ux) / 2.0 - halfLength(label)), y - 6, label);
        };
        const bool apart = std::fabs(gx - cx) >= 0.0001;
        chain(vl + 120, firstValue, firstLevel, (apart ? firstName + "=" : std::string("Gx=Cx=")) + fixed5(firstValue));
        if (std::fabs(gx - cx) > 0.0001)
            chain(vl + 240, secondValue, secondLevel, secondName + "=" + fixed5(secondValue));
    }

    // Draft.
    const int xd = U(xmax) + 240, vd = V(d);
    fig.arrow(xd, v0, xd, vd, 30, 18, 2);
    fig.line(xd - 25, v0, xd + 25, v0);
    fig.line(xd - 25, vd, xd + 25, vd);
    const std::string dText = "d = " + fixed5(d);
    fig.text(xd - 12, rnd((v0 + vd) / 2.0 + halfLength(dText)), dText, 90);

    // Mat thickness.
    if (matPresent) {
        const int xm = U(xmax) + 360, vt = V(t);
        fig.arrow(xm, v0 + 60, xm, v0, 30, 18, 1);
        fig.arrow(xm, vt - 60, xm, vt, 30, 18, 1);
        fig.line(xm, v0, xm, vt);
        fig.line(xm - 25, v0, xm + 25, v0);
        fig.line(xm - 25, vt, xm + 25, vt);
        fig.text(xm + 90, v0, "マット厚 = " + fixed1(t), 90);
    }

    // Width chain.
    std::vector<double> pos;
    if (ft == 1 || ft == 2)
        pos = {0, f, f + B, f + B + f};
    else if (ft == 3 || ft == 4)
        pos = {0, f, f + B};
    else if (ft == 6 || ft == 7)
        pos = {0, B, B + f};
    else
        pos = {0, B};
    const int yc = v0 + 180;
    fig.line(U(pos[0]), v0 + 30, U(pos[0]), v0 + 210);
    for (std::size_t k = 1; k < pos.size(); ++k) {
        fig.arrow(U(pos[k - 1]), yc, U(pos[k]), yc, 30, 18, 2);
        fig.line(U(pos[k]), v0 + 30, U(pos[k]), v0 + 210);
        const std::string w = fixed1(pos[k] - pos[k - 1]);
        fig.text(rnd((U(pos[k - 1]) + U(pos[k])) / 2.0 - halfLength(w)), yc - 6, w);
    }
    // Without a footing there is one span and a total would repeat it; with one, the overall
    // width, 13 in that example, goes on a second chain 90 units lower.
    if (pos.size() >= 3) {
        const int yo = yc + 90;
        fig.line(U(pos.front()), v0 + 30, U(pos.front()), v0 + 300);
        fig.arrow(U(pos.front()), yo, U(pos.back()), yo, 30, 18, 2);
        fig.line(U(pos.back()), v0 + 30, U(pos.back()), v0 + 300);
        const std::string w = fixed1(pos.back() - pos.front());
        fig.text(rnd((U(pos.front()) + U(pos.back())) / 2.0 - halfLength(w)), yo - 6, w);
    }
    return file.close();
}

}  // namespace design
