// The rules every text of a ground-reaction figure keeps, as the report viewer draws it, for
// the tests of those figures: no text over another (but the two letters of the centre-line
// mark), no line, arrow or mark through a text but its own (a dimension's arrow, extension
// lines and leader; a level's leader; the mark's centre line; a pressure label's diagram edges
// from the corner it stands beside; a label's leader, which only reaches it), every text inside the
// figure, and each label with its own part of the figure (a pressure label the corners of its
// diagram at its end, a band's label its band, θ its line and arc, a dimension text its arrow, a level text
// its leader, the anchor's name the anchor): within reach of it and nearer to it than to any
// other part of the same kind (another corner of a diagram, another diagram or band, another
// dimension, another level's leader), or joined to it by a leader no longer than
// kReactionLeaderLength that crosses no other diagram (none but those that hold what it
// names), each a label at the same gap from a part that coincides with its own standing with
// its own. The engine tells what drew each record; what a label names is found in the figure
// itself.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/stability/reaction_placement.h"
#include "figure_geometry/clashes/label_clashes.h"
#include "figure_geometry/geometry.h"
#include "figure_geometry/placing.h"
#include "viewer/figure.h"
#include "viewer/layout.h"

namespace engine::test {

// The gap between a label and what it names within which it reads as that part's without a
// leader: two text heights.
inline constexpr double kReactionLabelReach = 100;
// The longest leader from a part to its label: eight text heights (the placing rule's), as
// long as it crosses no other diagram.
inline constexpr double kReactionLeaderLength = figure_geometry::kReactionLabelReach;

class ReactionLabelRules {
public:
    ReactionLabelRules(const viewer::Figure& f, const std::vector<DrawnRecord>& drawn) : f_(f), d_(drawn) {
        findOutlines();
    }

    // The faults, one line each.
    std::vector<std::string> faults() const {
        std::vector<std::string> out;
        const double unitsPerMm = 1.0 / viewer::figureScale(f_);
        for (const auto& c : figure_geometry::labelClashes(
                 f_.records, [&](std::size_t i, std::size_t k) { return own(i, k); }, unitsPerMm)) {
            const auto& t = text(c.label);
            if (const auto* u = std::get_if<viewer::TextRecord>(&f_.records[c.other]))
                out.push_back("\"" + t.text + "\" and \"" + u->text + "\" overlap");
            else
                out.push_back("\"" + t.text + "\" (" + figurePartName(d_[c.label].part) + " of layer " +
                              std::to_string(d_[c.label].layer) + ", at " + at(t.at) + ") is crossed by " + c.what + ", " +
                              figurePartName(d_[c.other].part) + " of layer " + std::to_string(d_[c.other].layer) +
                              placeOf(f_.records[c.other]));
        }
        for (std::size_t i = 0; i < f_.records.size(); ++i) {
            const auto* t = std::get_if<viewer::TextRecord>(&f_.records[i]);
            if (!t || t->text.find_first_not_of(' ') == std::string::npos) continue;
            const Box box = boxOf(i);
            if (box.l < 0 || box.t < 0 || box.r > figure_geometry::kFigureWidthUnits || box.b > f_.heightUnits)
                out.push_back("\"" + t->text + "\" stands outside the figure");
            for (const std::string& fault : nearness(i)) out.push_back("\"" + t->text + "\" " + fault);
            if (d_[i].part == FigurePart::DimensionText) dimensionFaults(i, out);
        }
        return out;
    }

    // The gap between the label i and what it names; -1 when it names nothing.
    double gapToOwn(std::size_t i) const {
        const auto parts = partsOf(i);
        if (!parts) return -1;
        double best = 1e300;
        for (const Segment& s : parts->own) best = std::min(best, gap(boxOf(i), s));
        return best;
    }

private:
    struct Segment {
        double ax, ay, bx, by;
    };
    struct Box {
        double l, t, r, b;
    };
    // A diagram or band: its edges (lines of one layer joined end to end), the last of its
    // records and its two ordinates, the vertical edges at its ends.
    struct Outline {
        int layer = 0;
        std::vector<std::size_t> records;
        std::size_t last = 0;
        Segment left{}, right{};
    };
    // What a label names and the parts of the same kind it must stand nearer to it than to.
    struct Parts {
        std::vector<Segment> own, others;
    };

    static std::string at(viewer::Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
    static std::string placeOf(const viewer::FigureRecord& r) {
        if (const auto* l = std::get_if<viewer::LineRecord>(&r)) return " (" + at(l->a) + " - " + at(l->b) + ")";
        if (const auto* a = std::get_if<viewer::ArrowRecord>(&r)) return " (" + at(a->a) + " - " + at(a->b) + ")";
        return {};
    }
    const viewer::TextRecord& text(std::size_t i) const { return std::get<viewer::TextRecord>(f_.records[i]); }
    Box boxOf(std::size_t i) const {
        Box b{};
        figure_geometry::labelArea(text(i)).bounds(b.l, b.t, b.r, b.b);
        return b;
    }
    bool sameGroup(std::size_t i, std::size_t k) const { return d_[i].group != 0 && d_[i].group == d_[k].group; }
    bool isBand(std::size_t i) const { return text(i).text.rfind("ｑ", 0) == 0; }

    static double pointGap(const Box& b, double x, double y) {
        return std::hypot(std::max({0.0, b.l - x, x - b.r}), std::max({0.0, b.t - y, y - b.b}));
    }
    static double pointToSegment(double px, double py, const Segment& s) {
        const double dx = s.bx - s.ax, dy = s.by - s.ay, len2 = dx * dx + dy * dy;
        const double u = len2 > 0 ? std::clamp(((px - s.ax) * dx + (py - s.ay) * dy) / len2, 0.0, 1.0) : 0.0;
        return std::hypot(s.ax + u * dx - px, s.ay + u * dy - py);
    }
    // The gap between an upright box and a segment: 0 where the segment meets the box.
    static double gap(const Box& b, const Segment& s) {
        double t0, t1;
        if (figure_geometry::clipToBox(s.ax, s.ay, s.bx, s.by, b.l, b.t, b.r, b.b, t0, t1)) return 0;
        double best = std::min(pointGap(b, s.ax, s.ay), pointGap(b, s.bx, s.by));
        for (const auto& [x, y] : {std::pair{b.l, b.t}, std::pair{b.r, b.t}, std::pair{b.l, b.b}, std::pair{b.r, b.b}})
            best = std::min(best, pointToSegment(x, y, s));
        return best;
    }
    // The ends of an ordinate, which a pressure label names: the corners of its diagram at
    // that end.
    static std::vector<Segment> endsOf(const Segment& o) { return {{o.ax, o.ay, o.ax, o.ay}, {o.bx, o.by, o.bx, o.by}}; }
    static Segment segmentOf(const viewer::LineRecord& l) { return {double(l.a.x), double(l.a.y), double(l.b.x), double(l.b.y)}; }

    void findOutlines() {
        // The diagram edges of a layer joined at their ends.
        std::vector<int> of(f_.records.size(), -1);
        for (std::size_t i = 0; i < f_.records.size(); ++i) {
            const auto* l = std::get_if<viewer::LineRecord>(&f_.records[i]);
            if (!l || d_[i].part != FigurePart::Diagram) continue;
            int joined = -1;
            for (std::size_t o = 0; o < outlines_.size() && joined < 0; ++o) {
                if (outlines_[o].layer != d_[i].layer) continue;
                for (const std::size_t k : outlines_[o].records) {
                    const auto& m = std::get<viewer::LineRecord>(f_.records[k]);
                    if (l->a == m.a || l->a == m.b || l->b == m.a || l->b == m.b) {
                        joined = static_cast<int>(o);
                        break;
                    }
                }
            }
            if (joined < 0) {
                outlines_.push_back({d_[i].layer, {}, 0, {}, {}});
                joined = static_cast<int>(outlines_.size() - 1);
            }
            outlines_[static_cast<std::size_t>(joined)].records.push_back(i);
            outlines_[static_cast<std::size_t>(joined)].last = i;
        }
        for (Outline& o : outlines_) {
            int l = 1 << 30, r = -(1 << 30);
            for (const std::size_t k : o.records) {
                const auto& m = std::get<viewer::LineRecord>(f_.records[k]);
                l = std::min({l, m.a.x, m.b.x}), r = std::max({r, m.a.x, m.b.x});
            }
            auto ordinate = [&](int x) {
                double top = 1e300, bottom = -1e300;
                for (const std::size_t k : o.records) {
                    const auto& m = std::get<viewer::LineRecord>(f_.records[k]);
                    for (const viewer::Point p : {m.a, m.b})
                        if (p.x == x) top = std::min(top, double(p.y)), bottom = std::max(bottom, double(p.y));
                }
                return Segment{double(x), top, double(x), bottom};
            };
            o.left = ordinate(l), o.right = ordinate(r);
        }
    }
    std::vector<Segment> edgesOf(const Outline& o) const {
        std::vector<Segment> out;
        for (const std::size_t k : o.records) out.push_back(segmentOf(std::get<viewer::LineRecord>(f_.records[k])));
        return out;
    }
    // The diagram or band a pressure label belongs to: of its layer, the last drawn before it.
    const Outline* outlineOf(std::size_t i) const {
        const Outline* found = nullptr;
        for (const Outline& o : outlines_)
            if (o.layer == d_[i].layer && o.last < i && (!found || o.last > found->last)) found = &o;
        return found;
    }
    static double valueOf(const std::string& t) {
        const auto at = t.find('=');
        return at == std::string::npos ? 0 : std::atof(t.c_str() + at + 1);
    }

    std::optional<Parts> partsOf(std::size_t i) const {
        using P = FigurePart;
        Parts parts;
        const P part = d_[i].part;
        if (part == P::PressureLabel) {
            const Outline* mine = outlineOf(i);
            if (!mine) return std::nullopt;
            for (const Outline& o : outlines_) {
                if (&o == mine) continue;
                for (const Segment& s : edgesOf(o)) parts.others.push_back(s);
                if (!isBand(i))
                    for (const Segment& e : {o.left, o.right})
                        for (const Segment& c : endsOf(e)) parts.others.push_back(c);
            }
            if (isBand(i)) {
                parts.own = edgesOf(*mine);
                return parts;
            }
            // Of the diagram's two labels, the larger value stands at the longer ordinate.
            std::optional<double> sibling;
            for (std::size_t k = 0; k < f_.records.size(); ++k)
                if (k != i && d_[k].part == P::PressureLabel && std::holds_alternative<viewer::TextRecord>(f_.records[k]) &&
                    outlineOf(k) == mine)
                    sibling = valueOf(text(k).text);
            const double mineValue = valueOf(text(i).text);
            const double leftLength = mine->left.by - mine->left.ay, rightLength = mine->right.by - mine->right.ay;
            if (!sibling || std::fabs(*sibling - mineValue) < 1e-9 || leftLength == rightLength) {
                for (const Segment& e : {mine->left, mine->right})
                    for (const Segment& c : endsOf(e)) parts.own.push_back(c);
            } else {
                const bool longer = mineValue > *sibling;
                const bool atLeft = (leftLength > rightLength) == longer;
                for (const Segment& c : endsOf(atLeft ? mine->left : mine->right)) parts.own.push_back(c);
                for (const Segment& c : endsOf(atLeft ? mine->right : mine->left)) parts.others.push_back(c);
            }
            return parts;
        }
        auto byPart = [&](P ownPart, P otherPart, bool anyOwnPart) {
            for (std::size_t k = 0; k < f_.records.size(); ++k) {
                if (k == i) continue;
                const bool mine = sameGroup(i, k) && (d_[k].part == ownPart || (anyOwnPart && d_[k].part != P::Leader));
                if (!mine && d_[k].part != otherPart) continue;
                if (std::holds_alternative<viewer::TextRecord>(f_.records[k])) continue;
                for (const auto& s : figure_geometry::strokesOf(f_.records[k]))
                    for (std::size_t p = 0; p + 1 < s.points.size(); ++p)
                        (mine ? parts.own : parts.others)
                            .push_back({s.points[p].first, s.points[p].second, s.points[p + 1].first, s.points[p + 1].second});
            }
        };
        switch (part) {
        case P::InclinationText: byPart(P::InclinationLine, P::InclinationText, true); break;
        case P::DimensionText: byPart(P::DimensionArrow, P::DimensionArrow, false); break;
        case P::LevelText: byPart(P::LevelLeader, P::LevelLeader, false); break;
        case P::AnchorName: byPart(P::Anchor, P::AnchorName, false); break;
        default: return std::nullopt;
        }
        if (parts.own.empty()) return std::nullopt;
        return parts;
    }

    // The label's leader, if it has one.
    const viewer::LineRecord* leaderOf(std::size_t i) const {
        for (std::size_t k = 0; k < f_.records.size(); ++k)
            if (d_[k].part == FigurePart::Leader && sameGroup(i, k)) return std::get_if<viewer::LineRecord>(&f_.records[k]);
        return nullptr;
    }

    std::vector<std::string> nearness(std::size_t i) const {
        std::vector<std::string> out;
        const auto parts = partsOf(i);
        if (!parts) return out;
        const Box box = boxOf(i);
        double own = 1e300, other = 1e300;
        for (const Segment& s : parts->own) own = std::min(own, gap(box, s));
        // Another part at the same gap that coincides with its own (a q band's edge on the
        // base diagram's): there the label names both, its own among them.
        figure_geometry::Part mine;
        for (const Segment& s : parts->own) mine.push_back({s.ax, s.ay, s.bx, s.by});
        for (const Segment& s : parts->others) {
            const double g = gap(box, s);
            if (g <= own + 1 && figure_geometry::partsCoincide(mine, {{s.ax, s.ay, s.bx, s.by}})) continue;
            other = std::min(other, g);
        }
        auto units = [](double v) { return std::to_string(static_cast<int>(std::lround(v))); };
        const viewer::LineRecord* leader = leaderOf(i);
        if (!leader) {
            if (own >= other)
                out.push_back("stands " + units(own) + " units from what it names, " + units(other) +
                              " from another part of the same kind");
            if (own > kReactionLabelReach) out.push_back("stands " + units(own) + " units from what it names, without a leader");
            return out;
        }
        const Segment ls = segmentOf(*leader);
        const double length = std::hypot(ls.bx - ls.ax, ls.by - ls.ay);
        if (length > kReactionLeaderLength) out.push_back("has a leader " + units(length) + " units long");
        double fromOwn = 1e300;
        for (const Segment& s : parts->own) fromOwn = std::min(fromOwn, pointToSegment(ls.ax, ls.ay, s));
        if (fromOwn > 3) out.push_back("has a leader from " + units(fromOwn) + " units off what it names");
        // A leader stops short of its text by its pen and a little air.
        if (pointGap(box, ls.bx, ls.by) > 5) out.push_back("has a leader that does not reach it");
        // Across no diagram but its own: a pressure label's those of its layer, and the diagrams
        // that hold what it names (figure_geometry::outlineHolds: from there a leader must
        // cross them to get out).
        const bool pressure = d_[i].part == FigurePart::PressureLabel;
        auto holdsOwn = [&](int layer) {
            figure_geometry::Part outline;
            for (const Outline& o : outlines_)
                if (o.layer == layer)
                    for (const Segment& s : edgesOf(o)) outline.push_back({s.ax, s.ay, s.bx, s.by});
            return figure_geometry::outlineHolds(outline, mine);
        };
        for (const Outline& o : outlines_) {
            if ((pressure && o.layer == d_[i].layer) || holdsOwn(o.layer)) continue;
            for (const Segment& s : edgesOf(o))
                if (crosses(ls, s)) {
                    out.push_back("has a leader across another diagram");
                    return out;
                }
        }
        return out;
    }
    // A dimension text on its row reads as the value of the arrow under it or beside it: it
    // stands over no other dimension's arrow of its row, and no text stands between it and
    // its own arrow.
    void dimensionFaults(std::size_t i, std::vector<std::string>& out) const {
        const Box box = boxOf(i);
        for (std::size_t k = 0; k < f_.records.size(); ++k) {
            const auto* a = std::get_if<viewer::ArrowRecord>(&f_.records[k]);
            if (!a || a->a.y != a->b.y) continue;
            const double al = std::min(a->a.x, a->b.x), ar = std::max(a->a.x, a->b.x);
            if (!sameGroup(i, k)) {
                if (a->a.y == text(i).at.y + 5 && al < box.r && ar > box.l)
                    out.push_back("\"" + text(i).text + "\" stands over the arrow of another dimension");
                continue;
            }
            if (leaderOf(i)) continue;
            const double from = box.r <= al ? box.r : ar, to = box.r <= al ? al : box.l;
            if (to <= from) continue;
            for (std::size_t m = 0; m < f_.records.size(); ++m) {
                const auto* u = std::get_if<viewer::TextRecord>(&f_.records[m]);
                if (!u || m == i || u->text.find_first_not_of(' ') == std::string::npos) continue;
                if (figure_geometry::overlaps({0, 0, 0, from + 1, box.t + 1, to - 1, box.b - 1}, figure_geometry::labelArea(*u)))
                    out.push_back("\"" + u->text + "\" stands between \"" + text(i).text + "\" and its arrow");
            }
        }
    }
    static bool crosses(const Segment& p, const Segment& q) {
        auto side = [](const Segment& s, double x, double y) { return (s.bx - s.ax) * (y - s.ay) - (s.by - s.ay) * (x - s.ax); };
        const double a = side(p, q.ax, q.ay), b = side(p, q.bx, q.by), c = side(q, p.ax, p.ay), d = side(q, p.bx, p.by);
        return ((a > 0 && b < 0) || (a < 0 && b > 0)) && ((c > 0 && d < 0) || (c < 0 && d > 0));
    }

    // Whether the record k is the text i's own: what was drawn with it, its ordinate where it
    // stands beside it, its leader where the leader only reaches it.
    bool own(std::size_t i, std::size_t k) const {
        using P = FigurePart;
        const DrawnRecord& t = d_[i];
        const DrawnRecord& o = d_[k];
        if (std::holds_alternative<viewer::TextRecord>(f_.records[k]))
            return t.part == P::MarkLetter && o.part == P::MarkLetter && sameGroup(i, k);
        if (sameGroup(i, k)) {
            if (t.part == P::DimensionText && (o.part == P::DimensionArrow || o.part == P::ExtensionLine)) return true;
            if (t.part == P::LevelText && o.part == P::LevelLeader) return true;
            if (t.part == P::MarkLetter && o.part == P::CentreLine) return true;
            if (o.part == P::Leader) {
                // From its start to just short of the label: outside it.
                const auto& l = std::get<viewer::LineRecord>(f_.records[k]);
                const double len = std::hypot(l.b.x - l.a.x, l.b.y - l.a.y);
                if (len < 4) return true;
                const double ex = l.b.x - (l.b.x - l.a.x) * 4 / len, ey = l.b.y - (l.b.y - l.a.y) * 4 / len;
                return !figure_geometry::segmentCrosses(l.a.x, l.a.y, ex, ey, figure_geometry::labelArea(text(i)));
            }
        }
        // A pressure label turned beside its diagram's corner, from 25 units below it (5 units
        // left of it, or 55 right of it), as the drawing rules put it: the diagram's edges from
        // that corner.
        if (t.part == P::PressureLabel && o.part == P::Diagram && t.layer == o.layer && text(i).angle == 90)
            if (const auto* l = std::get_if<viewer::LineRecord>(&f_.records[k]))
                for (const int x : {text(i).at.x + 5, text(i).at.x - 55})
                    for (const viewer::Point q : {l->a, l->b})
                        if (q.x == x && q.y == text(i).at.y - 25) return true;
        return false;
    }

    const viewer::Figure& f_;
    const std::vector<DrawnRecord>& d_;
    std::vector<Outline> outlines_;
};

}  // namespace engine::test
