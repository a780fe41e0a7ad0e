// The faults of a figure's texts, for the tests of the figures: a text that another text
// overlaps, and a text that a line, arrow, mark or outline passes through.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "figure_geometry/geometry.h"
#include "figure_geometry/records.h"

namespace figure_geometry {

// What of a record (not a text) passes through the area, its pen taken at `unitsPerMm`:
// "a line", "a hatch line", "an outline", "an arrow", "an arrow head", "an angle mark",
// "a circle"; empty when nothing does.
std::string crossing(const FigureRecord& record, const LabelArea& area, double unitsPerMm = kFigureUnitsPerMm);

// What a text covers, for the measure of texts against texts: its cells one height high,
// and where a character is lowered or raised, that character's own cells reaching below the
// line or above the top (the viewer sets a shifted character in its own cells only, so the
// rest of the text reaches no further than its line and its top). The parts' union lies
// inside labelArea(text).
std::vector<LabelArea> textParts(const TextRecord& text);

// Whether two texts overlap: some part of one over some part of the other.
bool textsOverlap(const TextRecord& a, const TextRecord& b);

// One fault of a figure's texts: the text `label` overlapped by the text `other`, or crossed
// by the record `other` (`what` tells which).
struct LabelClash {
    std::size_t label = 0, other = 0;
    std::string what;   // "a text" or what crossing() names
};

// Every text of the records (blank ones left out) that another text overlaps (each pair
// once) or that a record crosses, except the records that `own` (text index, record index)
// names as the text's own and the pairs of texts it names.
std::vector<LabelClash> labelClashes(const std::vector<FigureRecord>& records,
                                     const std::function<bool(std::size_t, std::size_t)>& own,
                                     double unitsPerMm = kFigureUnitsPerMm);

}  // namespace figure_geometry
