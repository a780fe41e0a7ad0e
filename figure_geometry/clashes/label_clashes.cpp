/*
 * Finds where the texts of a figure are overlapped by other texts or crossed by drawn records.
 * labelClashes tests each non-blank text against the other records: texts go through textsOverlap,
 * which compares the rectangles from textParts, and the rest through crossing, which tries a
 * record's strokes. Strokes are tested against the whole labelArea, which is wider than the parts
 * where a character is shifted. Faults come out ordered by the text's index, then by the other
 * record's.
 */
#include "figure_geometry/clashes/label_clashes.h"

#include <utility>

#include "figure_geometry/text_cells.h"

namespace figure_geometry {

namespace {

bool blankText(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

const char* strokeName(Stroke::Kind kind) {
    switch (kind) {
    case Stroke::Line: return "a line";
    case Stroke::Hatch: return "a hatch line";
    case Stroke::Outline: return "an outline";
    case Stroke::Arrow: return "an arrow";
    case Stroke::ArrowHead: return "an arrow head";
    case Stroke::AngleMark: return "an angle mark";
    case Stroke::Circle: return "a circle";
    }
    return "a line";
}

}  // namespace

// Walks the cells with a running x in the text's own frame, so every part keeps the anchor and
// angle of the whole. "p\D1" with w = h = 50 gives the line part 0..50 by -50..0 and, for the
// lowered "1", 25..50 by -50..7.5.
std::vector<LabelArea> textParts(const TextRecord& text) {
    const LabelArea whole = labelArea(text);
    std::vector<LabelArea> out{{whole.x, whole.y, whole.angle, whole.l, -double(text.h), whole.r, 0.0}};
    double x = 0;
    for (const Cell& c : figureTextCells(text.text)) {
        const double right = x + c.width * text.w / 2.0;
        if (c.shift == Shift::Sub) out.push_back({whole.x, whole.y, whole.angle, x, -double(text.h), right, whole.b});
        else if (c.shift == Shift::Super) out.push_back({whole.x, whole.y, whole.angle, x, whole.t, right, 0.0});
        x = right;
    }
    return out;
}

bool textsOverlap(const TextRecord& a, const TextRecord& b) {
    const std::vector<LabelArea> pa = textParts(a), pb = textParts(b);
    for (const LabelArea& p : pa)
        for (const LabelArea& q : pb)
            if (overlaps(p, q)) return true;
    return false;
}

std::string crossing(const FigureRecord& record, const LabelArea& area, double unitsPerMm) {
    // The first stroke hit names the record. An arrow lists its shaft before its heads, so a text
    // over both yields "an arrow".
    for (const Stroke& s : strokesOf(record, unitsPerMm))
        if (strokeCrosses(s, area)) return strokeName(s.kind);
    return {};
}

std::vector<LabelClash> labelClashes(const std::vector<FigureRecord>& records, const Exemption& exempt,
                                     Excused* excused, double unitsPerMm) {
    std::vector<LabelClash> out;
    // A clash found: a fault, or counted under the exemption that excuses it.
    const auto found = [&](std::size_t i, std::size_t k, std::string what) {
        if (const char* why = exempt(i, k)) {
            // Counts are keyed by the name's characters, so equal names at different addresses
            // share one count.
            if (excused) ++(*excused)[why];
            return;
        }
        out.push_back({i, k, std::move(what)});
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto* t = std::get_if<TextRecord>(&records[i]);
        if (!t || blankText(t->text)) continue;
        const LabelArea area = labelArea(*t);
        // Starts at 0 because a record listed before the text can cross it too; k > i below keeps
        // a pair of texts from being reported twice.
        for (std::size_t k = 0; k < records.size(); ++k) {
            if (k == i) continue;
            if (const auto* u = std::get_if<TextRecord>(&records[k])) {
                if (k > i && !blankText(u->text) && textsOverlap(*t, *u)) found(i, k, "a text");
                continue;
            }
            std::string what = crossing(records[k], area, unitsPerMm);
            if (!what.empty()) found(i, k, std::move(what));
        }
    }
    return out;
}

std::vector<LabelClash> labelClashes(const std::vector<FigureRecord>& records,
                                     const std::function<bool(std::size_t, std::size_t)>& own, double unitsPerMm) {
    return labelClashes(
        records, [&](std::size_t i, std::size_t k) { return own(i, k) ? "own" : nullptr; }, nullptr, unitsPerMm);
}

}  // namespace figure_geometry
