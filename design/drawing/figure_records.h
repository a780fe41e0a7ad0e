// Writers of the figure records of the report system, one per record kind, for the
// figures of the design program's own report pages. Each appends one record to a figure
// file that the caller has opened and keeps open; none writes a header.
//
// Every number is written in decimal right-aligned in its field width; a number longer
// than its field is written whole. The record letter comes first, the fields follow
// without separators, and each record ends its line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform { class TextWriter; }

namespace design {

// "L" x1 5, y1 5, x2 5, y2 5, line type 2, line width 2; nothing for equal end points.
void figLine(platform::TextWriter& file, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t lineType,
             int16_t lineWidth);
// "Y" x1 5, y1 5, x2 5, y2 5, head length 4, head width 4, kind 4; nothing for equal end points.
void figArrow(platform::TextWriter& file, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t headLength,
              int16_t headWidth, int16_t kind);
// "P" x1 5, y1 5, x2 5, y2 5, x3 5, y3 5, kind 4; always written.
void figAngleMark(platform::TextWriter& file, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3,
                  int16_t y3, int16_t kind);
// "A" x 5, y 5, radius 4, kind 2; nothing for a radius of 0.
void figCircle(platform::TextWriter& file, int16_t x, int16_t y, int16_t radius, int16_t kind);
// "K" x 5, y 5, width 4, height 4, angle 4, kind 2, then the text on a line of its own;
// nothing (neither line) for an empty text.
void figText(platform::TextWriter& file, int16_t x, int16_t y, int16_t width, int16_t height, int16_t angle,
             int16_t kind, std::string_view text);

}  // namespace design
