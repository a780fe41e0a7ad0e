// The faults of a run's figure files as the report viewer draws them, for the tests of the
// figures: texts over texts in every figure, and in the ground-reaction figures, where the
// engine tells what drew each record, lines through texts and labels away from what they
// name. What a text may touch is its own records (drawn with it) and a few named kinds of
// a line of fixed place across a text of fixed place; each allowance is counted by name.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/stability/reaction_placement.h"
#include "figure_geometry/clashes/label_clashes.h"
#include "figure_geometry/placing.h"
#include "platform/files.h"
#include "platform/textfile.h"
#include "viewer/figure.h"
#include "viewer/layout.h"

namespace engine::test {

namespace fs = std::filesystem;

// How many crossings each allowance excused.
using Allowances = figure_geometry::Excused;

// How far a label may stand from what it names (the gap between its box and the nearest
// point of it): θ from its line or arc, a pressure label from its diagram's corner (a layer's)
// or band: the placing rule's own reach.
inline constexpr double kLabelReach = figure_geometry::kLabelReach;

// Collects, while alive, the ground-reaction figures the engine writes on this thread.
class DrawnReactionFigures {
public:
    DrawnReactionFigures() { drawnReactionFigures = &figures_; }
    ~DrawnReactionFigures() { drawnReactionFigures = nullptr; }
    DrawnReactionFigures(const DrawnReactionFigures&) = delete;
    DrawnReactionFigures& operator=(const DrawnReactionFigures&) = delete;
    // What drew each record of the figure, the first not yet taken of its name and length.
    const std::vector<DrawnRecord>* take(const viewer::Figure& f) {
        for (std::size_t i = 0; i < figures_.size(); ++i)
            if (!taken_[i] && figures_[i].name == f.name && figures_[i].records.size() == f.records.size()) {
                taken_[i] = true;
                return &figures_[i].records;
            }
        return nullptr;
    }
    void clear() { figures_.clear(), taken_.clear(); }
    void sync() { taken_.resize(figures_.size(), false); }

private:
    std::vector<DrawnFigure> figures_;
    std::vector<bool> taken_;
};

inline bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// The distance from the box (left, top, right, bottom) to a point.
inline double boxGap(double l, double t, double r, double b, double x, double y) {
    return std::hypot(std::max({0.0, l - x, x - r}), std::max({0.0, t - y, y - b}));
}

// The checks of one ground-reaction figure whose records `drawn` names.
class ReactionFigureCheck {
public:
    ReactionFigureCheck(const viewer::Figure& f, const std::vector<DrawnRecord>& drawn, Allowances& used)
        : f_(f), d_(drawn), used_(used) {}

    // The allowance under which the text i may meet the record k; nullptr: none.
    const char* allowance(std::size_t i, std::size_t k) const {
        const DrawnRecord& t = d_[i];
        const DrawnRecord& o = d_[k];
        const auto& text = std::get<viewer::TextRecord>(f_.records[i]);
        const bool group = t.group != 0 && t.group == o.group;
        using P = FigurePart;
        if (std::holds_alternative<viewer::TextRecord>(f_.records[k]))
            return t.part == P::MarkLetter && o.part == P::MarkLetter && group ? "the centre-line mark's two letters"
                                                                               : nullptr;
        if (group) {
            if (t.part == P::DimensionText && (o.part == P::DimensionArrow || o.part == P::ExtensionLine || o.part == P::Leader))
                return "a dimension text on its own arrow, extension line or leader";
            if (t.part == P::LevelText && o.part == P::LevelLeader) return "a level text on its leader";
            if (t.part == P::MarkLetter && o.part == P::CentreLine) return "the centre-line mark on its line";
            if (t.part == P::AnchorName && o.part == P::Anchor) return "the anchor's name along the anchor";
            if ((t.part == P::PressureLabel || t.part == P::InclinationText) && o.part == P::Leader)
                return "a label on its own leader";
        }
        // A pressure label where the drawing rules put it, turned beside its diagram's corner
        // from 25 units below it: that diagram's edges from the corner.
        if (t.part == P::PressureLabel && o.part == P::Diagram && t.layer == o.layer && text.angle == 90)
            if (const auto* l = std::get_if<viewer::LineRecord>(&f_.records[k]))
                for (const int x : {text.at.x + 5, text.at.x - 55})
                    for (const viewer::Point q : {l->a, l->b})
                        if (q.x == x && q.y == text.at.y - 25) return "a pressure label on its diagram's edge at its corner";
        // The base diagram's labels where the drawing rules put them, turned at its corners,
        // run up across the base line (the wall's, the diagram's top), the spread line from
        // the diagram's upper corner above, the dimension rows above the base and the mound top.
        if (t.part == P::PressureLabel && t.layer == 0 && atCorner(i)) {
            const auto* l = std::get_if<viewer::LineRecord>(&f_.records[k]);
            if ((o.part == P::Wall || (o.part == P::Diagram && o.layer == 0)) && l && l->a.y == l->b.y)
                return "a base pressure label across the base line";
            if (o.part == P::Wall && l && l->a.x == l->b.x && cornerX(i, l->a.x))
                return "a base pressure label along the wall's side above its corner";
            if (o.part == P::SpreadLine && o.layer == 1 && l && (cornerX(i, l->a.x) || cornerX(i, l->b.x)))
                return "a base pressure label across the spread line from its diagram's upper corner";
            if (o.part == P::DimensionArrow && o.layer == 0) return "a base pressure label across a dimension arrow above the base";
            if (o.part == P::Mound) return "a base pressure label across the mound top";
        }
        // An extension line from a diagram's corner runs past the foot of the label there
        // (it is left out where it passes any other text).
        if (t.part == P::PressureLabel && o.part == P::ExtensionLine && atCorner(i))
            if (const auto* l = std::get_if<viewer::LineRecord>(&f_.records[k]); l && l->a.x == l->b.x && cornerX(i, l->a.x))
                return "a pressure label beside the extension line from its corner";
        // The b text is centred on the wall, down whose middle the centre line runs; the b'
        // text on the diagram, which may reach across the middle.
        if (t.part == P::DimensionText && o.part == P::CentreLine && (startsWith(text.text, "b=") || startsWith(text.text, "b'=")))
            return "b or b' across the centre line";
        // The resultant line rises from the base to the middle of the wall (in the finite
        // figure down through its panels), through the dimension texts centred on their arrows.
        if (t.part == P::DimensionText && o.part == P::ResultantLine && centred(i)) return "a centred dimension text across the resultant line";
        return nullptr;
    }

    // The faults, one line each; counts the texts over texts and the crossings.
    // With `gaps`, each label's gap to what it names, by the label's kind.
    std::vector<std::string> faults(int& textPairs, int& crossings,
                                    std::map<std::string, std::vector<double>>* gaps = nullptr) const {
        std::vector<std::string> out;
        const double unitsPerMm = 1.0 / viewer::figureScale(f_);
        const auto own = [&](std::size_t i, std::size_t k) { return allowance(i, k); };
        for (const auto& c : figure_geometry::labelClashes(f_.records, own, &used_, unitsPerMm)) {
            const auto& t = std::get<viewer::TextRecord>(f_.records[c.label]);
            if (const auto* u = std::get_if<viewer::TextRecord>(&f_.records[c.other])) {
                ++textPairs;
                out.push_back("\"" + t.text + "\" and \"" + u->text + "\" overlap");
            } else {
                ++crossings;
                out.push_back("\"" + t.text + "\" (" + figurePartName(d_[c.label].part) + " of layer " +
                              std::to_string(d_[c.label].layer) + ") is crossed by " + figurePartName(d_[c.other].part) +
                              " of layer " + std::to_string(d_[c.other].layer));
            }
        }
        // A dimension text beside its arrow's end with no text between them (it would read
        // as that text's).
        for (std::size_t i = 0; i < f_.records.size(); ++i) {
            const auto* t = std::get_if<viewer::TextRecord>(&f_.records[i]);
            if (!t || d_[i].part != FigurePart::DimensionText || hasLeader(i)) continue;
            double l, tp, r, b;
            figure_geometry::labelArea(*t).bounds(l, tp, r, b);
            for (std::size_t k = 0; k < f_.records.size(); ++k) {
                const auto* a = std::get_if<viewer::ArrowRecord>(&f_.records[k]);
                if (!a || d_[k].group != d_[i].group) continue;
                const double al = std::min(a->a.x, a->b.x), ar = std::max(a->a.x, a->b.x);
                const double gl = r <= al ? r : ar, gr = r <= al ? al : l;
                if (gr <= gl) continue;
                for (std::size_t m = 0; m < f_.records.size(); ++m) {
                    const auto* u = std::get_if<viewer::TextRecord>(&f_.records[m]);
                    if (!u || m == i || u->text.find_first_not_of(' ') == std::string::npos) continue;
                    if (figure_geometry::overlaps(figure_geometry::LabelArea{0, 0, 0, gl + 1, tp + 1, gr - 1, b - 1},
                                                  figure_geometry::labelArea(*u)))
                        out.push_back("\"" + u->text + "\" stands between \"" + t->text + "\" and its arrow");
                }
            }
        }
        // Each label near what it names.
        for (std::size_t i = 0; i < f_.records.size(); ++i) {
            const auto* t = std::get_if<viewer::TextRecord>(&f_.records[i]);
            if (!t) continue;
            const double gap = labelGap(i);
            if (gap > kLabelReach && hasLeader(i)) continue;
            if (gaps && (d_[i].part == FigurePart::InclinationText || d_[i].part == FigurePart::PressureLabel))
                (*gaps)[d_[i].part == FigurePart::InclinationText ? "θ" : d_[i].layer == 0 ? "base pressure label" : "layer pressure label"]
                    .push_back(gap);
            if (gap > kLabelReach)
                out.push_back("\"" + t->text + "\" stands " + std::to_string(static_cast<int>(gap)) + " units from what it names");
        }
        return out;
    }

    // The gap between a label and what it names: θ and its line or arc, a layer's pressure
    // label and its diagram's lower corner, a band's label and its band; 0 for other texts.
    double labelGap(std::size_t i) const {
        const auto& t = std::get<viewer::TextRecord>(f_.records[i]);
        double l, tp, r, b;
        figure_geometry::labelArea(t).bounds(l, tp, r, b);
        double best = 1e300;
        const DrawnRecord& me = d_[i];
        if (me.part == FigurePart::InclinationText) {
            for (std::size_t k = 0; k < f_.records.size(); ++k) {
                if (d_[k].group != me.group || k == i) continue;
                for (const auto& s : figure_geometry::strokesOf(f_.records[k]))
                    for (std::size_t p = 0; p + 1 < s.points.size(); ++p)
                        for (int n = 0; n <= 10; ++n) {
                            const double x = s.points[p].first + (s.points[p + 1].first - s.points[p].first) * n / 10;
                            const double y = s.points[p].second + (s.points[p + 1].second - s.points[p].second) * n / 10;
                            best = std::min(best, boxGap(l, tp, r, b, x, y));
                        }
            }
            return best;
        }
        if (me.part == FigurePart::PressureLabel) {
            // A diagram's label names its corner (the nearest end of its layer's diagram
            // edges), a band's label the band (the nearest point of its edges).
            const bool band = startsWith(t.text, "ｑ");
            for (std::size_t k = 0; k < f_.records.size(); ++k) {
                if (d_[k].part != FigurePart::Diagram || d_[k].layer != me.layer) continue;
                if (const auto* line = std::get_if<viewer::LineRecord>(&f_.records[k]))
                    for (int n = 0; n <= (band ? 20 : 1); ++n) {
                        const double x = line->a.x + (line->b.x - line->a.x) * n / (band ? 20.0 : 1.0);
                        const double y = line->a.y + (line->b.y - line->a.y) * n / (band ? 20.0 : 1.0);
                        best = std::min(best, boxGap(l, tp, r, b, x, y));
                    }
            }
            return best > 1e299 ? 0 : best;
        }
        return 0;
    }

private:
    // Whether the label i has a leader of its own.
    bool hasLeader(std::size_t i) const {
        for (std::size_t k = 0; k < d_.size(); ++k)
            if (d_[k].part == FigurePart::Leader && d_[k].group == d_[i].group && d_[i].group != 0) return true;
        return false;
    }
    // Whether x is the x of the corner beside which the turned label i stands where the
    // drawing rules put it (5 units left of the corner, or 55 right of it).
    bool cornerX(std::size_t i, int x) const {
        const auto& t = std::get<viewer::TextRecord>(f_.records[i]);
        return t.angle == 90 && (x == t.at.x + 5 || x == t.at.x - 55);
    }
    // Whether the pressure label i stands there: a diagram edge of its layer ends at the corner
    // 25 units above its foot.
    bool atCorner(std::size_t i) const {
        const auto& t = std::get<viewer::TextRecord>(f_.records[i]);
        if (t.angle != 90) return false;
        for (std::size_t k = 0; k < f_.records.size(); ++k)
            if (const auto* l = std::get_if<viewer::LineRecord>(&f_.records[k]);
                l && d_[k].part == FigurePart::Diagram && d_[k].layer == d_[i].layer)
                for (const viewer::Point q : {l->a, l->b})
                    if (cornerX(i, q.x) && q.y == t.at.y - 25) return true;
        return false;
    }
    // Whether the dimension text i stands centred on its own arrow.
    bool centred(std::size_t i) const {
        const auto& t = std::get<viewer::TextRecord>(f_.records[i]);
        const int w = figure_geometry::textLength(t.text, t.w);
        for (std::size_t k = 0; k < f_.records.size(); ++k)
            if (const auto* a = std::get_if<viewer::ArrowRecord>(&f_.records[k]);
                a && d_[k].group == d_[i].group && a->a.y == t.at.y + 5 && a->b.y == a->a.y) {
                const int left = std::min(a->a.x, a->b.x), right = std::max(a->a.x, a->b.x);
                return left <= t.at.x && t.at.x + w <= right && std::abs((left + right) - (2 * t.at.x + w)) <= 2;
            }
        return false;
    }

    const viewer::Figure& f_;
    const std::vector<DrawnRecord>& d_;
    Allowances& used_;
};

// The pairs of texts over each other in a figure (blank texts left out).
inline std::vector<std::string> textsOverTexts(const viewer::Figure& f) {
    std::vector<std::string> out;
    for (const auto& c : figure_geometry::labelClashes(
             f.records, [&](std::size_t, std::size_t k) { return !std::holds_alternative<viewer::TextRecord>(f.records[k]); },
             1.0 / viewer::figureScale(f)))
        out.push_back("\"" + std::get<viewer::TextRecord>(f.records[c.label]).text + "\" and \"" +
                      std::get<viewer::TextRecord>(f.records[c.other]).text + "\" overlap");
    return out;
}

// The kind of a figure: its list's name without the page number and the letters of the
// figure's name ("SHIJI JIB", "SKJKNS BLKSNP", "SHIJI JIBF", "B_SH B_SH").
inline std::string figureKind(const std::string& list, const std::string& figure) {
    std::string a = fs::path(list).stem().string(), b = fs::path(figure).stem().string();
    a.erase(0, a.find_first_not_of("0123456789"));
    if (startsWith(b, "JIB") && b.size() > 3 && std::isdigit(static_cast<unsigned char>(b[3]))) b = "JIB";
    if (startsWith(b, "JIBF")) b = "JIBF";
    // A figure file that is its own list ("B_SH00.PZK") is named without its number.
    while (!a.empty() && std::isdigit(static_cast<unsigned char>(a.back()))) a.pop_back();
    while (!b.empty() && std::isdigit(static_cast<unsigned char>(b.back()))) b.pop_back();
    return a + " " + b;
}

// Every figure of the figure lists and files of a folder, by file.
inline std::vector<std::pair<std::string, std::vector<viewer::Figure>>> figureFiles(const fs::path& folder) {
    std::vector<std::pair<std::string, std::vector<viewer::Figure>>> out;
    std::vector<fs::path> files = platform::globNoCase(folder, "*.PZA");
    for (const auto& p : platform::globNoCase(folder, "*.PZK")) files.push_back(p);
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        const auto lines = platform::readTextLines(p);
        EXPECT_TRUE(lines) << p;
        if (!lines) continue;
        out.emplace_back(p.filename().string(), viewer::parseFigures(*lines, p.filename().string()));
    }
    return out;
}

}  // namespace engine::test
