// The figure of a straight-line slip case: a schematic cross-section of the mound on the
// slip side with its slope and shoulder, the foot-protection block, the wall as an open box,
// the slip line, dimension lines, level marks, the slope, the slip angle and the wall's
// loads. Cases pushed from the harbour outside (patterns 0, 2, 4) slip through the inside
// mound: wall on the left, toe on the right; the others are drawn mirrored. Appended to the
// open figure list of the slip page. No Qt.
#pragma once
#include "design/checks/slip_records.h"

#include <string_view>

namespace platform {
class TextWriter;
}

namespace design {

// Appends the figure of the row (its name line, height line, records and "$E").
void writeSlipFigureInside(const SlipState& state, int row, std::string_view name, platform::TextWriter& list);
void writeSlipFigureOutside(const SlipState& state, int row, std::string_view name, platform::TextWriter& list);

}  // namespace design
