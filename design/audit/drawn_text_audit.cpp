#include "design/audit/drawn_text_audit.h"

#include "design/drawing/picture_source.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace design::audit {

namespace {

constexpr double kDtaPi = 3.14159265358979323846;

// The pixel the painter backend puts a coordinate on, in twips: a text's corner on the nearest
// pixel (its base line is rounded), a line's or mark's point on the pixel it falls in.
double dtaTextPixel(int twips) { return std::round(twips / double(kPictureTwipsPerPixel)) * kPictureTwipsPerPixel; }
double dtaMarkPixel(int twips) { return std::floor(twips / double(kPictureTwipsPerPixel)) * kPictureTwipsPerPixel; }

// A text's box in its own frame: u across the text from its top-left corner, v down; the
// picture point of (u, v) is origin + u * across + v * down.
struct DtaFrame {
    double ox = 0, oy = 0;           // top-left corner of the text (before the turn)
    double ax = 1, ay = 0;           // unit vector along the text
    double dx = 0, dy = 1;           // unit vector down the text
    double u0 = 0, u1 = 0, v1 = 0;   // the inked part: u0 <= u < u1, 0 <= v < v1
    bool blank = true;
    // To the text's frame.
    double u(double x, double y) const { return (x - ox) * ax + (y - oy) * ay; }
    double v(double x, double y) const { return (x - ox) * dx + (y - oy) * dy; }
};

// Blanks that show nothing: the ASCII blank and the full-width one.
std::size_t dtaLeadingBlanks(const std::string& s) {
    std::size_t i = 0;
    for (;;) {
        if (i < s.size() && s[i] == ' ')
            ++i;
        else if (s.compare(i, 3, "\xE3\x80\x80") == 0)
            i += 3;
        else
            return i;
    }
}

std::size_t dtaTrailingBlanks(const std::string& s, std::size_t from) {
    std::size_t end = s.size();
    for (;;) {
        if (end > from && s[end - 1] == ' ')
            --end;
        else if (end >= from + 3 && s.compare(end - 3, 3, "\xE3\x80\x80") == 0)
            end -= 3;
        else
            return end;
    }
}

DtaFrame dtaFrameOf(const DrawOp& t) {
    DtaFrame f;
    f.ox = dtaTextPixel(t.x1);
    f.oy = dtaTextPixel(t.y1);
    // The painter turns by -angle in its y-down frame: the text runs counter-clockwise.
    const double a = t.angle * kDtaPi / 180.0;
    f.ax = std::cos(a);
    f.ay = -std::sin(a);
    f.dx = std::sin(a);
    f.dy = std::cos(a);
    if (t.angle % 90 == 0) {  // exact for the right angles
        const int q = ((t.angle / 90) % 4 + 4) % 4;
        const int c[4] = {1, 0, -1, 0}, s[4] = {0, 1, 0, -1};
        f.ax = c[q];
        f.ay = -s[q];
        f.dx = s[q];
        f.dy = c[q];
    }
    const std::size_t lead = dtaLeadingBlanks(t.text);
    const std::size_t end = dtaTrailingBlanks(t.text, lead);
    f.blank = lead >= end;
    if (f.blank) return f;
    f.u0 = lead > 0 ? paintedTextExtent(t.text.substr(0, lead), t.pointSize).width : 0;
    const TextExtent core = paintedTextExtent(t.text.substr(lead, end - lead), t.pointSize);
    f.u1 = f.u0 + core.width;
    f.v1 = core.height;
    return f;
}

// Whether the segment (x1, y1)-(x2, y2) of the picture meets the text's box: in the text's
// frame, the closed box [u0, u1 - 1] x [0, v1 - 1] (coordinates are whole twips, and the
// box ends before its far edges), grown by `grow` on every side.
bool dtaSegmentMeets(const DtaFrame& f, int ix1, int iy1, int ix2, int iy2, double grow) {
    const double x1 = dtaMarkPixel(ix1), y1 = dtaMarkPixel(iy1), x2 = dtaMarkPixel(ix2), y2 = dtaMarkPixel(iy2);
    const double pu = f.u(x1, y1), pv = f.v(x1, y1);
    const double du = f.u(x2, y2) - pu, dv = f.v(x2, y2) - pv;
    const double lo[2] = {f.u0 - grow, -grow}, hi[2] = {f.u1 - 1 + grow, f.v1 - 1 + grow};
    const double p[2] = {pu, pv}, d[2] = {du, dv};
    double t0 = 0, t1 = 1;
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (p[k] < lo[k] || p[k] > hi[k]) return false;
            continue;
        }
        double a = (lo[k] - p[k]) / d[k], b = (hi[k] - p[k]) / d[k];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

bool dtaPointNear(const DtaFrame& f, int x, int y, double grow) { return dtaSegmentMeets(f, x, y, x, y, grow); }

// Whether a circle's curve passes through the text's box.
bool dtaCircleMeets(const DtaFrame& f, int cx, int cy, double r) {
    const double cu = f.u(dtaMarkPixel(cx), dtaMarkPixel(cy)), cv = f.v(dtaMarkPixel(cx), dtaMarkPixel(cy));
    const double hiU = f.u1 - 1, hiV = f.v1 - 1;
    const double nu = std::clamp(cu, f.u0, hiU), nv = std::clamp(cv, 0.0, hiV);
    const double nearest = std::hypot(cu - nu, cv - nv);
    const double farthest = std::hypot(std::max(std::fabs(cu - f.u0), std::fabs(cu - hiU)),
                                       std::max(std::fabs(cv), std::fabs(cv - hiV)));
    return nearest <= r && r <= farthest;
}

// Whether two boxes share more than the slack both ways (the separating-axis test of two
// rectangles).
bool dtaBoxesOverlap(const DtaFrame& a, const DrawnTextBox& ba, const DtaFrame& b, const DrawnTextBox& bb) {
    for (const DtaFrame* f : {&a, &b})
        for (int axis = 0; axis < 2; ++axis) {
            auto project = [&](const DrawnTextBox& box, double& lo, double& hi) {
                lo = 1e300;
                hi = -1e300;
                for (int k = 0; k < 4; ++k) {
                    const double p = axis == 0 ? f->u(box.x[k], box.y[k]) : f->v(box.x[k], box.y[k]);
                    lo = std::min(lo, p);
                    hi = std::max(hi, p);
                }
            };
            double alo = 0, ahi = 0, blo = 0, bhi = 0;
            project(ba, alo, ahi);
            project(bb, blo, bhi);
            if (!(alo < bhi - kTextOverlapSlackTwips && blo < ahi - kTextOverlapSlackTwips)) return false;
        }
    return true;
}

std::string dtaQuoted(const std::string& s) { return "\"" + s + "\""; }

std::string dtaNumber(double v) {
    std::ostringstream s;
    s << std::lround(v);
    return s.str();
}

std::string dtaLineText(const DrawOp& o) {
    std::ostringstream s;
    switch (o.kind) {
    case DrawOp::Circle: s << "circle at (" << o.x1 << ", " << o.y1 << ") of radius " << o.x2; break;
    case DrawOp::Dot: s << "dot at (" << o.x1 << ", " << o.y1 << ")"; break;
    default: s << "line (" << o.x1 << ", " << o.y1 << ")-(" << o.x2 << ", " << o.y2 << ")"; break;
    }
    if (o.style == PenStyle::Dotted) s << ", dotted";
    return s.str();
}

}  // namespace

double DrawnTextBox::left() const { return *std::min_element(x.begin(), x.end()); }
double DrawnTextBox::right() const { return *std::max_element(x.begin(), x.end()); }
double DrawnTextBox::top() const { return *std::min_element(y.begin(), y.end()); }
double DrawnTextBox::bottom() const { return *std::max_element(y.begin(), y.end()); }

DrawnTextBox drawnTextBox(const DrawOp& t) {
    const DtaFrame f = dtaFrameOf(t);
    DrawnTextBox b;
    b.blank = f.blank;
    const double us[4] = {f.u0, f.u1, f.u1, f.u0}, vs[4] = {0, 0, f.v1, f.v1};
    for (int k = 0; k < 4; ++k) {
        b.x[static_cast<std::size_t>(k)] = f.ox + us[k] * f.ax + vs[k] * f.dx;
        b.y[static_cast<std::size_t>(k)] = f.oy + us[k] * f.ay + vs[k] * f.dy;
    }
    return b;
}

std::vector<LayoutFault> auditDrawnText(const std::vector<DrawOp>& ops, int width, int height,
                                        const std::string& window, const std::string& picture,
                                        const std::vector<CoveredArea>& covered) {
    std::vector<LayoutFault> faults;
    auto fault = [&](const std::string& what) { faults.push_back({window, picture, what}); };
    struct Shown {
        const DrawOp* op;
        DtaFrame frame;
        DrawnTextBox box;
    };
    std::vector<Shown> texts;
    for (const DrawOp& o : ops)
        if (o.kind == DrawOp::Text) {
            Shown s{&o, dtaFrameOf(o), drawnTextBox(o)};
            if (!s.box.blank) texts.push_back(s);
        }

    // Inside the picture.
    for (const Shown& t : texts) {
        std::vector<std::string> edges;
        if (t.box.left() < 0) edges.push_back("left edge by " + dtaNumber(-t.box.left()));
        if (t.box.right() > width) edges.push_back("right edge by " + dtaNumber(t.box.right() - width));
        if (t.box.top() < 0) edges.push_back("top edge by " + dtaNumber(-t.box.top()));
        if (t.box.bottom() > height) edges.push_back("bottom edge by " + dtaNumber(t.box.bottom() - height));
        if (edges.empty()) continue;
        std::string what = "text " + dtaQuoted(t.op->text) + " cut at the picture's ";
        for (std::size_t i = 0; i < edges.size(); ++i) what += (i ? " and " : "") + edges[i];
        what += " twips (box " + dtaNumber(t.box.left()) + ".." + dtaNumber(t.box.right()) + " x " +
                dtaNumber(t.box.top()) + ".." + dtaNumber(t.box.bottom()) + " in " + std::to_string(width) + " x " +
                std::to_string(height) + ")";
        fault(what);
    }

    // Clear of what covers the picture.
    for (const Shown& t : texts)
        for (const CoveredArea& a : covered)
            if (t.box.left() < a.left + a.width && a.left < t.box.right() && t.box.top() < a.top + a.height &&
                a.top < t.box.bottom())
                fault("text " + dtaQuoted(t.op->text) + " at (" + std::to_string(t.op->x1) + ", " +
                      std::to_string(t.op->y1) + ") reaches under " + a.name);

    // Clear of lines: every mark but the grid's, the text's own leaders and those that a ground
    // filled under the text (after them) hides.
    for (const Shown& t : texts) {
        if (t.op->role != DrawRole::Plain) continue;
        const std::size_t at = static_cast<std::size_t>(t.op - ops.data());
        std::size_t hiddenBefore = 0;  // marks before this index lie under the text's ground
        for (std::size_t i = 0; i < at; ++i) {
            const DrawOp& f = ops[i];
            // A fill covers whole pixels, its corners rounded to the nearest as a text's.
            if (f.kind == DrawOp::Fill && dtaTextPixel(f.x1) <= t.box.left() && t.box.right() <= dtaTextPixel(f.x2) &&
                dtaTextPixel(f.y1) <= t.box.top() && t.box.bottom() <= dtaTextPixel(f.y2))
                hiddenBefore = i;
        }
        int crossings = 0;
        const DrawOp* first = nullptr;
        for (std::size_t i = 0; i < ops.size(); ++i) {
            const DrawOp& o = ops[i];
            if (o.kind == DrawOp::Text || o.kind == DrawOp::Fill || o.role == DrawRole::Grid || i < hiddenBefore)
                continue;
            bool meets = false;
            if (o.kind == DrawOp::Line)
                meets = dtaSegmentMeets(t.frame, o.x1, o.y1, o.x2, o.y2, 0);
            else if (o.kind == DrawOp::Dot)
                meets = dtaPointNear(t.frame, o.x1, o.y1, 0);
            else if (o.kind == DrawOp::Circle)
                meets = dtaCircleMeets(t.frame, o.x1, o.y1, o.x2);
            if (!meets) continue;
            if (o.kind == DrawOp::Line && o.role == DrawRole::Leader &&
                (dtaPointNear(t.frame, o.x1, o.y1, kLeaderReachTwips) ||
                 dtaPointNear(t.frame, o.x2, o.y2, kLeaderReachTwips)))
                continue;
            if (!first) first = &o;
            ++crossings;
        }
        if (crossings == 0) continue;
        fault("text " + dtaQuoted(t.op->text) + " at (" + std::to_string(t.op->x1) + ", " + std::to_string(t.op->y1) +
              ") crossed by " + (crossings == 1 ? "a " : std::to_string(crossings) + " marks, the first a ") +
              dtaLineText(*first));
    }

    // Clear of each other (a text drawn again at its place, as a mark repainted in another
    // colour, is one text).
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Shown& a = texts[i];
            const Shown& b = texts[j];
            if (a.op->role != DrawRole::Plain && b.op->role != DrawRole::Plain) continue;
            if (a.op->text == b.op->text && a.op->x1 == b.op->x1 && a.op->y1 == b.op->y1 &&
                a.op->angle == b.op->angle)
                continue;
            if (!dtaBoxesOverlap(a.frame, a.box, b.frame, b.box)) continue;
            fault("text " + dtaQuoted(a.op->text) + " at (" + std::to_string(a.op->x1) + ", " +
                  std::to_string(a.op->y1) + ") and text " + dtaQuoted(b.op->text) + " at (" +
                  std::to_string(b.op->x1) + ", " + std::to_string(b.op->y1) + ") lie over each other");
        }
    return faults;
}

int auditPictures(LayoutAudit& audit, QWidget* window) {
    const std::string name = window->objectName().toStdString();
    int checked = 0;
    QList<QWidget*> boxes = window->findChildren<QWidget*>();
    boxes.prepend(window);
    for (QWidget* box : boxes) {
        const PictureSource* source = PictureSource::of(box);
        if (!source || !box->isVisible()) continue;
        std::vector<CoveredArea> covered;
        for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible()) continue;
            const QRect r = child->geometry().translated(-source->origin());
            covered.push_back({controlPath(child, window), r.x() * kPictureTwipsPerPixel, r.y() * kPictureTwipsPerPixel,
                               r.width() * kPictureTwipsPerPixel, r.height() * kPictureTwipsPerPixel});
        }
        RecordingCanvas canvas(source->width(), source->height());
        source->draw(canvas);
        for (const LayoutFault& f :
             auditDrawnText(canvas.ops, source->width(), source->height(), name, controlPath(box, window), covered))
            audit.addFault(f.window, f.control, f.what);
        ++checked;
    }
    return checked;
}

}  // namespace design::audit
