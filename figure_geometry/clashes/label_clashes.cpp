#include "figure_geometry/clashes/label_clashes.h"

#include <utility>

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

std::string crossing(const FigureRecord& record, const LabelArea& area, double unitsPerMm) {
    for (const Stroke& s : strokesOf(record, unitsPerMm))
        if (strokeCrosses(s, area)) return strokeName(s.kind);
    return {};
}

std::vector<LabelClash> labelClashes(const std::vector<FigureRecord>& records,
                                     const std::function<bool(std::size_t, std::size_t)>& own, double unitsPerMm) {
    std::vector<LabelClash> out;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto* t = std::get_if<TextRecord>(&records[i]);
        if (!t || blankText(t->text)) continue;
        const LabelArea area = labelArea(*t);
        for (std::size_t k = 0; k < records.size(); ++k) {
            if (k == i) continue;
            if (const auto* u = std::get_if<TextRecord>(&records[k])) {
                if (k > i && !blankText(u->text) && !own(i, k) && overlaps(area, labelArea(*u))) out.push_back({i, k, "a text"});
                continue;
            }
            if (own(i, k)) continue;
            std::string what = crossing(records[k], area, unitsPerMm);
            if (!what.empty()) out.push_back({i, k, std::move(what)});
        }
    }
    return out;
}

}  // namespace figure_geometry
