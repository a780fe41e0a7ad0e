// The check of every figure of a run, of every kind, for the sweeps: no text over another
// text, no line through a text but the one record kind of its own that an exemption names,
// and each label near what it names. Whose each record is comes from the kind's ownership:
// the engine's own account of what drew each record where it gives one (the ground-reaction
// figures, through DrawnRecord), else the conservative default, which lets nothing touch a
// text but a leader that ends at it.
//
// Where a figure kind gets an account of its own (its writer telling the tests what drew each
// record, as the ground-reaction figures do), ownershipOf() gives it that kind's ownership.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/figure_faults_test_support.h"
#include "engine/figure_roles_test_support.h"
#include "figure_geometry/clashes/label_clashes.h"
#include "figure_geometry/placing.h"
#include "viewer/figure.h"
#include "viewer/layout.h"

namespace engine::test {

// How long a label's leader may be: the placing rule's reach (figure_geometry::kLeaderReach),
// one length for the figures and their check. The leader's further rules bound what a long one
// could mislead: it crosses no other diagram, and its label, measured from the leader's end,
// stands nearer its own part than any other of its kind.
inline constexpr double kLeaderReach = figure_geometry::kLeaderReach;

// ---- Geometry of nearness -----------------------------------------------------------------

using Corner = figure_geometry::Corner;

inline double pointToSegment(double px, double py, Corner a, Corner b) {
    const double dx = b.first - a.first, dy = b.second - a.second, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - a.first) * dx + (py - a.second) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.first + t * dx), py - (a.second + t * dy));
}

// The gap between the upright box (left, top, right, bottom) and the segment: 0 where it
// enters the box.
inline double boxToSegment(double l, double t, double r, double b, Corner a, Corner c) {
    double t0, t1;
    if (figure_geometry::clipToBox(a.first, a.second, c.first, c.second, l, t, r, b, t0, t1)) return 0;
    double best = std::min(boxGap(l, t, r, b, a.first, a.second), boxGap(l, t, r, b, c.first, c.second));
    for (const Corner& k : {Corner{l, t}, Corner{r, t}, Corner{l, b}, Corner{r, b}})
        best = std::min(best, pointToSegment(k.first, k.second, a, c));
    return best;
}

// What a label is measured from: its box, or, with a leader, the leader's far end.
struct LabelSpot {
    double l = 0, t = 0, r = 0, b = 0;
    double gapTo(Corner a, Corner c) const { return boxToSegment(l, t, r, b, a, c); }
    double gapTo(Corner p) const { return boxGap(l, t, r, b, p.first, p.second); }
    double centreTo(Corner a, Corner c) const { return pointToSegment((l + r) / 2, (t + b) / 2, a, c); }
};

// The gap from a spot to the strokes of a record (and from its centre, for ties); the ends of
// its pieces alone with `endsOnly`.
struct Gap {
    double edge = 1e300, centre = 1e300;
    void take(const LabelSpot& s, const viewer::FigureRecord& record, bool endsOnly) {
        for (const auto& stroke : figure_geometry::strokesOf(record)) {
            const auto& p = stroke.points;
            for (std::size_t k = 0; k < p.size(); ++k) {
                const Corner a = p[k], c = k + 1 < p.size() ? p[k + 1] : p[k];
                if (endsOnly) {
                    edge = std::min(edge, s.gapTo(a));
                    centre = std::min(centre, s.centreTo(a, a));
                } else {
                    edge = std::min(edge, s.gapTo(a, c));
                    centre = std::min(centre, s.centreTo(a, c));
                }
            }
        }
    }
    // Nearer than `other`: a smaller gap, or the same gap (within a unit) from a nearer centre.
    bool nearerThan(const Gap& other) const {
        if (edge < other.edge - 1) return true;
        if (edge > other.edge + 1) return false;
        return centre <= other.centre;
    }
};

// ---- Ownership ---------------------------------------------------------------------------------

// Whose the records of one figure are. The default lets nothing touch a text but a leader that
// ends at it; where the figure's list tells what each record is (`roles`), each free text that
// names a part of the figure stands within kLabelReach of it (by the gap to its box) or on a
// leader of at most kLeaderReach measured from the leader's far end, and every free text inside
// the figure's frame (frame()).
class FigureOwnership {
public:
    explicit FigureOwnership(const viewer::Figure& f, const figure_geometry::FigureRoles* roles = nullptr)
        : f_(f), roles_(roles ? &roles->roles : nullptr) {}
    virtual ~FigureOwnership() = default;
    // The exemption under which the text `text` may meet the record `record` (the name of the
    // one kind of record it lets stand there), nullptr where none does.
    virtual const char* exemption(std::size_t text, std::size_t record) const { return leaderEndingAt(text, record); }
    // What kind of record `record` is, for the count of the lines through texts; `what` is
    // what of it crosses (crossing()'s words).
    virtual std::string recordKind(std::size_t, const std::string& what) const { return what; }
    // The labels that stand away from what they name or outside the frame, one line each.
    virtual std::vector<std::string> farLabels() const { return roles_ ? rolesFarLabels(false) : std::vector<std::string>{}; }

protected:
    // The figure's frame (left, top, right, bottom): the largest rectangle four lines in a row
    // draw that holds every record of fixed place (`placed(k)`: the record k is none, such as a
    // free text or its leader), else the sheet (its width and its height line), as far as those
    // records reach past it: the viewer draws them there, and a text stands with them (a finite
    // layer's lowest panel, its band and its dimensions, below a height line that does not hold
    // it).
    template <class Placed>
    void frame(double& l, double& t, double& r, double& b, Placed placed) const {
        const auto& rec = f_.records;
        viewer::Point reach{figure_geometry::kFigureWidthUnits, f_.heightUnits > 0 ? f_.heightUnits : 1 << 30};
        for (std::size_t k = 0; k < rec.size(); ++k)
            if (!placed(k)) figure_geometry::extendBy(reach, rec[k]);
        l = 0, t = 0, r = reach.x, b = reach.y;
        double best = 0;
        for (std::size_t i = 0; i + 4 <= rec.size(); ++i) {
            const viewer::LineRecord* side[4];
            bool lines = true;
            for (std::size_t k = 0; k < 4 && lines; ++k) lines = (side[k] = std::get_if<viewer::LineRecord>(&rec[i + k])) != nullptr;
            if (!lines) continue;
            bool closed = true;
            int x0 = side[0]->a.x, x1 = x0, y0 = side[0]->a.y, y1 = y0;
            for (std::size_t k = 0; k < 4; ++k) {
                const auto& a = side[k]->a;
                const auto& c = side[k]->b;
                closed = closed && (a.x == c.x || a.y == c.y) && c == side[(k + 1) % 4]->a;
                x0 = std::min({x0, a.x, c.x}), x1 = std::max({x1, a.x, c.x}), y0 = std::min({y0, a.y, c.y}), y1 = std::max({y1, a.y, c.y});
            }
            const double areaOf = double(x1 - x0) * (y1 - y0);
            if (!closed || areaOf <= best) continue;
            // A frame holds every record of fixed place.
            bool holds = true;
            for (std::size_t k = 0; k < rec.size() && holds; ++k) {
                if (placed(k)) continue;
                viewer::Point lo{1 << 30, 1 << 30}, hi{-(1 << 30), -(1 << 30)};
                figure_geometry::extendBy(hi, rec[k]);
                for (const auto& stroke : figure_geometry::strokesOf(rec[k]))
                    for (const auto& c : stroke.points) lo.x = std::min(lo.x, int(c.first)), lo.y = std::min(lo.y, int(c.second));
                holds = hi.x <= x1 + 1 && hi.y <= y1 + 1 && (lo.x == 1 << 30 || (lo.x >= x0 - 1 && lo.y >= y0 - 1));
            }
            if (holds) best = areaOf, l = x0, t = y0, r = x1, b = y1;
        }
    }
    // Whether the record k is a free text (its figure's roles tell).
    bool movable(std::size_t k) const { return roles_ && k < roles_->size() && (*roles_)[k].kind == figure_geometry::RecordRole::Free; }
    // Every free text (where `movable` tells which records those are) that stands outside the
    // frame, one line each.
    std::vector<std::string> outsideFrame() const {
        return outsideFrame([&](std::size_t k) { return movable(k); }, [&](std::size_t k) {
            return movable(k) || (roles_ && k < roles_->size() && (*roles_)[k].kind == figure_geometry::RecordRole::Leader);
        });
    }
    template <class Movable, class Placed>
    std::vector<std::string> outsideFrame(Movable isMovable, Placed placed) const {
        std::vector<std::string> out;
        double fl, ft, fr, fb;
        frame(fl, ft, fr, fb, placed);
        for (std::size_t i = 0; i < f_.records.size(); ++i) {
            const auto* t = std::get_if<viewer::TextRecord>(&f_.records[i]);
            if (!t || !isMovable(i)) continue;
            double l, tp, r, b;
            figure_geometry::labelArea(*t).bounds(l, tp, r, b);
            if (l < fl - 0.5 || tp < ft - 0.5 || r > fr + 0.5 || b > fb + 0.5) out.push_back("\"" + t->text + "\" stands outside the frame");
        }
        return out;
    }
    // How long the leader of the free text `t` (of role `role`) may be.
    virtual double leaderReachOf(const viewer::TextRecord&, const figure_geometry::RecordRole&) const { return kLeaderReach; }
    // With `nearest`, also each that stands nearer to what another of its family names.
    std::vector<std::string> rolesFarLabels(bool nearest) const {
        const std::vector<figure_geometry::RecordRole>& r_ = *roles_;
        std::vector<std::string> out = outsideFrame();
        using figure_geometry::RecordRole;
        for (std::size_t i = 0; i < r_.size(); ++i) {
            const RecordRole& role = r_[i];
            const auto* t = std::get_if<viewer::TextRecord>(&f_.records[i]);
            if (role.kind != RecordRole::Free || role.names.empty() || !t) continue;
            const std::string name = "\"" + t->text + "\"";
            figure_geometry::LabelArea area = figure_geometry::labelArea(*t);
            for (std::size_t k = 0; k < r_.size(); ++k) {
                const auto* leader = std::get_if<viewer::LineRecord>(&f_.records[k]);
                if (r_[k].kind != RecordRole::Leader || r_[k].text != static_cast<int>(i) || !leader) continue;
                const double length = std::hypot(leader->b.x - leader->a.x, leader->b.y - leader->a.y);
                if (length > leaderReachOf(*t, role))
                    out.push_back(name + " stands on a leader " + std::to_string(static_cast<int>(length)) + " units long");
                // Measured from the leader's far end.
                double l, tp, r, b;
                area.bounds(l, tp, r, b);
                const viewer::Point foot = boxGap(l, tp, r, b, leader->a.x, leader->a.y) >= boxGap(l, tp, r, b, leader->b.x, leader->b.y)
                                               ? leader->a
                                               : leader->b;
                area = {double(foot.x), double(foot.y), 0, 0, 0, 0, 0};
            }
            const double own = figure_geometry::gapToPart(area, role.names);
            if (own > figure_geometry::kLabelReach) {
                out.push_back(name + " stands " + std::to_string(static_cast<int>(own)) + " units from what it names");
                continue;
            }
            for (std::size_t k = 0; nearest && k < r_.size(); ++k) {
                const RecordRole& other = r_[k];
                if (k == i || other.kind != RecordRole::Free || role.family == 0 || other.family != role.family || other.names.empty())
                    continue;
                const double gap = figure_geometry::gapToPart(area, other.names);
                if (gap < own - 0.5) {
                    const auto* u = std::get_if<viewer::TextRecord>(&f_.records[k]);
                    out.push_back(name + " stands nearer to what \"" + (u ? u->text : std::string()) + "\" names (" +
                                  std::to_string(static_cast<int>(gap)) + " units) than to what it names (" +
                                  std::to_string(static_cast<int>(own)) + ")");
                    break;
                }
            }
        }
        return out;
    }

    // A line one of whose ends lies at the text's area (within 10 units of its border) and that
    // from there on leaves it: a leader to it.
    const char* leaderEndingAt(std::size_t text, std::size_t record) const {
        const auto* l = std::get_if<viewer::LineRecord>(&f_.records[record]);
        const auto* t = std::get_if<viewer::TextRecord>(&f_.records[text]);
        if (!l || !t) return nullptr;
        const figure_geometry::LabelArea area = figure_geometry::labelArea(*t);
        double al, at, ar, ab;
        area.bounds(al, at, ar, ab);
        constexpr double kAt = 10;
        for (const auto& [from, to] : {std::pair{l->a, l->b}, std::pair{l->b, l->a}}) {
            const double gap = boxGap(al, at, ar, ab, from.x, from.y);
            const bool inside = from.x > al + kAt && from.x < ar - kAt && from.y > at + kAt && from.y < ab - kAt;
            if (gap > kAt || inside) continue;
            // The rest of the line, from kAt + its pen beyond that end, does not enter the text.
            const double len = std::hypot(to.x - from.x, to.y - from.y);
            const double cut = kAt + figure_geometry::halfPen(l->width, 1.0 / viewer::figureScale(f_));
            if (len <= cut) return "a leader ending at its text";
            const double u = cut / len;
            const double sx = from.x + u * (to.x - from.x), sy = from.y + u * (to.y - from.y);
            if (!figure_geometry::segmentCrosses(sx, sy, to.x, to.y, area)) return "a leader ending at its text";
        }
        return nullptr;
    }
    const viewer::Figure& f_;
    const std::vector<figure_geometry::RecordRole>* roles_;
};

// The ground-reaction figures: the engine tells what drew each record. A text's own records are
// those drawn with it: a dimension text's arrow and extension lines, a leader to its label, a
// level text's leader, the centre-line mark's line and its other letter, the anchor's name's
// anchor, and a pressure label's own diagram edges from the corner it stands beside. θ owns
// nothing it may stand on: not its line nor its arc; a label's own leader (θ's too) may only end
// at it, as any leader may. Each label stands nearer to
// what it names than to any other part of its kind, within reach of it or on a leader of at
// most kLeaderReach that crosses no other diagram (a diagram that holds what it names is none:
// the leader must cross it to get out).
class ReactionOwnership : public FigureOwnership {
public:
    ReactionOwnership(const viewer::Figure& f, const std::vector<DrawnRecord>& drawn, const figure_geometry::FigureRoles* roles = nullptr)
        : FigureOwnership(f, roles), d_(drawn) {}

    const char* exemption(std::size_t i, std::size_t k) const override {
        using P = FigurePart;
        const DrawnRecord& t = d_[i];
        const DrawnRecord& o = d_[k];
        const bool group = t.group != 0 && t.group == o.group;
        if (std::holds_alternative<viewer::TextRecord>(f_.records[k]))
            return t.part == P::MarkLetter && o.part == P::MarkLetter && group ? "the centre-line mark's other letter" : nullptr;
        if (!group && !(t.part == P::PressureLabel && o.part == P::Diagram)) return nullptr;
        // A label's own leader only where it ends at the label and does not run on through it.
        if (o.part == P::Leader) return leaderEndingAt(i, k) ? "a label's own leader ending at it" : nullptr;
        switch (t.part) {
        case P::DimensionText:
            if (o.part == P::DimensionArrow) return "a dimension text on its own arrow";
            if (o.part == P::ExtensionLine) return "a dimension text on its own extension line";
            return nullptr;
        case P::LevelText: return o.part == P::LevelLeader ? "a level text on its own leader" : nullptr;
        case P::MarkLetter: return o.part == P::CentreLine ? "the centre-line mark on its own line" : nullptr;
        case P::AnchorName: return o.part == P::Anchor ? "the anchor's name on its own anchor" : nullptr;
        case P::PressureLabel:
            if (o.part == P::Diagram && o.layer == t.layer && fromItsCorner(i, k)) return "a pressure label on its own diagram's edge from its corner";
            return nullptr;
        default: return nullptr;
        }
    }

    std::string recordKind(std::size_t k, const std::string&) const override { return figurePartName(d_[k].part); }

    std::vector<std::string> farLabels() const override {
        // Every text the placing places (none of this figure's is of fixed place but its
        // titles, which stand inside the frame by their rule) inside the frame.
        using P = FigurePart;
        std::vector<std::string> out = outsideFrame(
            [&](std::size_t k) { return std::holds_alternative<viewer::TextRecord>(f_.records[k]); },
            [&](std::size_t k) { return std::holds_alternative<viewer::TextRecord>(f_.records[k]) || d_[k].part == P::Leader; });
        for (std::size_t i = 0; i < f_.records.size(); ++i) {
            const auto* t = std::get_if<viewer::TextRecord>(&f_.records[i]);
            const P part = d_[i].part;
            if (!t || (part != P::PressureLabel && part != P::InclinationText && part != P::DimensionText)) continue;
            LabelSpot spot;
            figure_geometry::labelArea(*t).bounds(spot.l, spot.t, spot.r, spot.b);
            const std::string name = "\"" + t->text + "\" (" + figurePartName(part) + " of layer " + std::to_string(d_[i].layer) + ")";
            // On a leader: measured from its far end; the leader itself not too long and across no diagram.
            if (const auto* leader = leaderOf(i)) {
                const double length = std::hypot(leader->b.x - leader->a.x, leader->b.y - leader->a.y);
                const bool aNear = spot.gapTo({leader->a.x, leader->a.y}) <= spot.gapTo({leader->b.x, leader->b.y});
                const viewer::Point foot = aNear ? leader->b : leader->a;
                if (length > kLeaderReach)
                    out.push_back(name + " stands on a leader " + std::to_string(static_cast<int>(length)) + " units long");
                for (std::size_t k = 0; k < f_.records.size(); ++k)
                    if (d_[k].part == P::Diagram && !(part == P::PressureLabel && d_[k].layer == d_[i].layer) &&
                        segmentMeets(*leader, k) && !layerHoldsOwn(i, d_[k].layer) && !crossesAsLine(*leader, d_[k].layer)) {
                        out.push_back(name + "'s leader crosses the diagram of layer " + std::to_string(d_[k].layer));
                        break;
                    }
                spot = {double(foot.x), double(foot.y), double(foot.x), double(foot.y)};
            }
            Gap own, other;
            std::string otherName;
            const bool endsOnly = part == P::PressureLabel && !band(*t);
            for (std::size_t k = 0; k < f_.records.size(); ++k)
                if (k != i && ownTarget(i, k)) own.take(spot, f_.records[k], endsOnly);
            for (std::size_t k = 0; k < f_.records.size(); ++k) {
                if (k == i || ownTarget(i, k) || !sameKind(i, k)) continue;
                const DrawnRecord& o = d_[k];
                Gap g;
                g.take(spot, f_.records[k], false);
                // A part that coincides with its own (a q band's edge on the base diagram's)
                // at the same gap: the label names both.
                if (g.edge >= own.edge - 1 && coincidesWithOwn(i, k, endsOnly)) continue;
                if (g.nearerThan(other)) other = g, otherName = std::string(figurePartName(o.part)) + " of layer " + std::to_string(o.layer);
            }
            if (own.edge > 1e299) continue;   // nothing it names is drawn
            if (own.edge > kLabelReach)
                out.push_back(name + " stands " + std::to_string(static_cast<int>(own.edge)) + " units from what it names");
            else if (other.nearerThan(own) && other.edge < kLabelReach)
                out.push_back(name + " stands nearer to " + otherName + " (" + std::to_string(static_cast<int>(other.edge)) +
                              " units) than to what it names (" + std::to_string(static_cast<int>(own.edge)) + ")");
        }
        return out;
    }

private:
    static bool band(const viewer::TextRecord& t) { return startsWith(t.text, "ｑ"); }
    // What the label i names: a pressure label its diagram's corners (a band's label its band's
    // edges), θ its line and arc, a dimension text its arrow.
    bool ownTarget(std::size_t i, std::size_t k) const {
        using P = FigurePart;
        const DrawnRecord& t = d_[i];
        const DrawnRecord& o = d_[k];
        if (t.part == P::PressureLabel) return o.part == P::Diagram && o.layer == t.layer;
        const bool group = t.group != 0 && o.group == t.group;
        if (t.part == P::InclinationText) return group && (o.part == P::InclinationLine || o.part == P::InclinationArc);
        return group && o.part == P::DimensionArrow;
    }
    // The parts of the same kind that are not its own: another layer's diagram, another
    // dimension's arrow.
    bool sameKind(std::size_t i, std::size_t k) const {
        using P = FigurePart;
        const DrawnRecord& t = d_[i];
        const DrawnRecord& o = d_[k];
        if (t.part == P::PressureLabel) return o.part == P::Diagram && o.layer != t.layer;
        if (t.part == P::DimensionText) return o.part == P::DimensionArrow && (t.group == 0 || o.group != t.group);
        return false;
    }
    // Whether the record k coincides with the label i's own records (figure_geometry::
    // partsCoincide; with `endsOnly`, its own are the ends of their pieces).
    bool coincidesWithOwn(std::size_t i, std::size_t k, bool endsOnly) const {
        figure_geometry::Part mine;
        for (const figure_geometry::Segment& s : ownPart(i)) {
            if (!endsOnly) mine.push_back(s);
            else mine.push_back({s.ax, s.ay, s.ax, s.ay}), mine.push_back({s.bx, s.by, s.bx, s.by});
        }
        return figure_geometry::partsCoincide(mine, figure_geometry::partOf(f_.records[k]));
    }
    // What the label i names, as drawn (its own records' strokes).
    figure_geometry::Part ownPart(std::size_t i) const {
        figure_geometry::Part out;
        for (std::size_t r = 0; r < f_.records.size(); ++r)
            if (r != i && ownTarget(i, r))
                for (const figure_geometry::Segment& s : figure_geometry::partOf(f_.records[r])) out.push_back(s);
        return out;
    }
    // Whether the diagram of `layer` holds what the label i names (figure_geometry::
    // outlineHolds): its label's leader must cross it to get out.
    bool layerHoldsOwn(std::size_t i, int layer) const { return figure_geometry::outlineHolds(outlineOf(layer), ownPart(i)); }
    // Whether the diagram of `layer` is drawn as a line and the leader crosses it (figure_geometry::
    // leaderCrossesLine): no barrier to it.
    bool crossesAsLine(const viewer::LineRecord& leader, int layer) const {
        return figure_geometry::leaderCrossesLine(outlineOf(layer), {double(leader.a.x), double(leader.a.y), double(leader.b.x), double(leader.b.y)});
    }
    // The diagram of `layer`: its records' edges as drawn.
    figure_geometry::Part outlineOf(int layer) const {
        figure_geometry::Part outline;
        for (std::size_t r = 0; r < f_.records.size(); ++r)
            if (d_[r].part == FigurePart::Diagram && d_[r].layer == layer)
                for (const figure_geometry::Segment& s : figure_geometry::partOf(f_.records[r])) outline.push_back(s);
        return outline;
    }
    const viewer::LineRecord* leaderOf(std::size_t i) const {
        if (d_[i].group == 0) return nullptr;
        for (std::size_t k = 0; k < d_.size(); ++k)
            if (d_[k].part == FigurePart::Leader && d_[k].group == d_[i].group)
                if (const auto* l = std::get_if<viewer::LineRecord>(&f_.records[k])) return l;
        return nullptr;
    }
    // Whether the leader meets the record k's strokes.
    bool segmentMeets(const viewer::LineRecord& leader, std::size_t k) const {
        for (const auto& s : figure_geometry::strokesOf(f_.records[k]))
            for (std::size_t p = 0; p + 1 < s.points.size(); ++p)
                if (segmentsMeet({double(leader.a.x), double(leader.a.y)}, {double(leader.b.x), double(leader.b.y)}, s.points[p], s.points[p + 1]))
                    return true;
        return false;
    }
    static bool segmentsMeet(Corner a, Corner b, Corner c, Corner d) {
        const auto cross = [](Corner o, Corner p, Corner q) {
            return (p.first - o.first) * (q.second - o.second) - (p.second - o.second) * (q.first - o.first);
        };
        const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
        return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
    }
    // Whether the diagram edge k runs from the corner beside which the turned label i stands
    // where the drawing rules put it (5 units left of the corner or 55 right of it, its foot
    // 25 units below it).
    bool fromItsCorner(std::size_t i, std::size_t k) const {
        const auto& t = std::get<viewer::TextRecord>(f_.records[i]);
        const auto* l = std::get_if<viewer::LineRecord>(&f_.records[k]);
        if (!l || t.angle != 90) return false;
        for (const int x : {t.at.x + 5, t.at.x - 55})
            for (const viewer::Point q : {l->a, l->b})
                if (q.x == x && q.y == t.at.y - 25) return true;
        return false;
    }
    const std::vector<DrawnRecord>& d_;
};

// The figures whose list tells the tests what each record is (figure_geometry::figureRoles:
// the tables of the result summary and the limit states, the impulsive-coefficient chart, the
// fill and the back-fill figures): a free text's own records are its leader and the lines of its
// group (a dimension's arrow and ticks, a level's leader), which may only touch it where its
// placing lets them; a table's cell owns nothing. Each free text that names a part of the figure
// stands within kLabelReach of it (by the gap to its box), no nearer to another part of its
// family, or on a leader of at most kLeaderReach measured from the leader's far end.
class RolesOwnership : public FigureOwnership {
public:
    RolesOwnership(const viewer::Figure& f, const figure_geometry::FigureRoles& roles) : FigureOwnership(f, &roles), r_(roles.roles) {}

    std::vector<std::string> farLabels() const override { return rolesFarLabels(true); }

    const char* exemption(std::size_t i, std::size_t k) const override {
        if (!figure_geometry::ownRecord(r_, i, k)) return nullptr;
        if (r_[k].kind == figure_geometry::RecordRole::Leader) return leaderEndingAt(i, k) ? "a free text's own leader ending at it" : nullptr;
        return "a line of the text's own group";
    }

private:
    const std::vector<figure_geometry::RecordRole>& r_;
};

// The dimension drawings of blocks: a value turned across its own dimension (upright along a
// level one, level along an upright one), as a crowded row fans its values out, may stand on a
// leader of figure_geometry::kFanValueReach; every other free text as far as any figure's.
class BlockFigureOwnership : public FigureOwnership {
public:
    using FigureOwnership::FigureOwnership;

protected:
    double leaderReachOf(const viewer::TextRecord& t, const figure_geometry::RecordRole& role) const override {
        if (role.names.size() != 1) return kLeaderReach;
        const figure_geometry::Segment& s = role.names.front();
        const bool level = s.ay == s.by && s.ax != s.bx, upright = s.ax == s.bx && s.ay != s.by;
        const bool across = (level && t.angle == 90) || (upright && t.angle == 0);
        return across ? figure_geometry::kFanValueReach : kLeaderReach;
    }
};

// ---- The check of a figure ------------------------------------------------------------------------

struct FigureFaults {
    std::vector<std::string> lines;      // one per fault
    int textPairs = 0, crossings = 0, far = 0;
    // By fault: "texts over texts", "lines through texts: <record kind>", "far labels: <kind>".
    std::map<std::string, int> byFault;
};

inline std::string recordText(const viewer::FigureRecord& r) {
    auto pt = [](viewer::Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    if (const auto* t = std::get_if<viewer::TextRecord>(&r)) return "K " + pt(t->at) + " \"" + t->text + "\"";
    if (const auto* l = std::get_if<viewer::LineRecord>(&r)) return "L " + pt(l->a) + " " + pt(l->b);
    if (const auto* a = std::get_if<viewer::ArrowRecord>(&r)) return "Y " + pt(a->a) + " " + pt(a->b);
    if (const auto* g = std::get_if<viewer::AngleRecord>(&r)) return "P " + pt(g->a) + " " + pt(g->vertex) + " " + pt(g->b);
    if (const auto* p = std::get_if<viewer::PolygonRecord>(&r))
        return "D " + std::to_string(p->points.size()) + (p->points.empty() ? "" : " from " + pt(p->points.front()));
    if (const auto* c = std::get_if<viewer::CircleRecord>(&r)) return "A " + pt(c->centre);
    return "?";
}

// The faults of one figure under its ownership; what the exemptions excused is counted in
// `excused` by their names.
inline FigureFaults figureFaults(const viewer::Figure& f, const FigureOwnership& own, figure_geometry::Excused& excused) {
    FigureFaults out;
    const auto exempt = [&](std::size_t i, std::size_t k) { return own.exemption(i, k); };
    for (const auto& c : figure_geometry::labelClashes(f.records, exempt, &excused, 1.0 / viewer::figureScale(f))) {
        const std::string text = recordText(f.records[c.label]);
        if (std::holds_alternative<viewer::TextRecord>(f.records[c.other])) {
            ++out.textPairs;
            ++out.byFault["texts over texts"];
            out.lines.push_back(text + " and " + recordText(f.records[c.other]) + " overlap");
        } else {
            ++out.crossings;
            const std::string kind = own.recordKind(c.other, c.what);
            ++out.byFault["lines through texts: " + kind];
            out.lines.push_back(text + " is crossed by " + kind + " " + recordText(f.records[c.other]));
        }
    }
    for (const std::string& far : own.farLabels()) {
        ++out.far;
        std::string kind = far.find("'s leader crosses") != std::string::npos ? "a label's leader across another diagram"
                           : far.find(" leader ") != std::string::npos           ? "a label's leader too long"
                           : far.find(" nearer to ") != std::string::npos        ? "a label nearer to another part"
                           : far.find(" outside the frame") != std::string::npos ? "a label outside the frame"
                                                                                 : "a label beyond reach";
        const std::size_t open = far.find("\" (");
        if (open != std::string::npos) kind += " (" + far.substr(open + 3, far.find(" of layer", open) - open - 3) + ")";
        ++out.byFault["far labels: " + kind];
        out.lines.push_back(far);
    }
    return out;
}

// The ownership of a figure of `kind` ("SHIJI JIB", figureKind's) of the list `list`: the
// engine's account where it gives one (`drawn`, the ground-reaction figures it wrote; `roles`,
// the figures whose lists tell what each record is), else the default. Null where the engine's
// account of a figure it should have is missing.
inline std::unique_ptr<FigureOwnership> ownershipOf(const std::string& kind, const viewer::Figure& f,
                                                    DrawnReactionFigures& drawn, const FigureRolesOfARun& roles,
                                                    const std::string& list) {
    if (kind == "SHIJI JIB") {
        const auto* parts = drawn.take(f);
        if (!parts) return nullptr;
        return std::make_unique<ReactionOwnership>(f, *parts, roles.of(list, f));
    }
    if (kind == "KEKA KEKKA" || kind == "GENKAI VEX_CHK" || kind == "B_SH B_SH" || kind == "SNAKA SNAKA" || kind == "URAGOME ZAN") {
        const auto* r = roles.of(list, f);
        if (!r) return nullptr;
        return std::make_unique<RolesOwnership>(f, *r);
    }
    if (kind == "SKJKNS BLKSNP") return std::make_unique<BlockFigureOwnership>(f, roles.of(list, f));
    return std::make_unique<FigureOwnership>(f, roles.of(list, f));
}

}  // namespace engine::test
