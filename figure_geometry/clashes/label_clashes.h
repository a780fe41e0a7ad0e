// The faults of a figure's texts, for the tests of the figures: a text that another text
// overlaps, and a text that a line, arrow, mark or outline passes through.
#pragma once
#include <cstddef>
#include <functional>
#include <map>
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

// Why a text may meet a record: the name of the one kind of record that the exemption lets
// stand on the text (the records `record` index of the text `text`), or nullptr where none
// does.
using Exemption = std::function<const char*(std::size_t text, std::size_t record)>;
// How many crossings and overlapping pairs each exemption excused, by its name.
using Excused = std::map<std::string, int>;

// Every text of the records (blank ones left out) that another text overlaps (each pair
// once) or that a record crosses. The geometry is asked first: only a pair that does overlap
// or cross is put to `exempt`, and one that an exemption excuses is left out of the faults and
// counted once under its name in `excused` (when given), so that the counts are the crossings
// excused, not the pairs looked at.
std::vector<LabelClash> labelClashes(const std::vector<FigureRecord>& records, const Exemption& exempt,
                                     Excused* excused, double unitsPerMm = kFigureUnitsPerMm);

// The same, with `own` (text index, record index) naming the records that are the text's own
// and the pairs of texts that may overlap.
std::vector<LabelClash> labelClashes(const std::vector<FigureRecord>& records,
                                     const std::function<bool(std::size_t, std::size_t)>& own,
                                     double unitsPerMm = kFigureUnitsPerMm);

}  // namespace figure_geometry
