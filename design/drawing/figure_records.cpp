/*
 * Writes the parts of a figure as text records: a letter for the record type, then whole numbers
 * in fields of a given width. Lines and arrows whose ends coincide, circles of radius 0 and empty
 * texts are left out without notice, while angle marks are written unconditionally.
 */
#include "design/drawing/figure_records.h"

#include <cmath>

#include "design/model/fixedtext.h"
#include "platform/textfile.h"

namespace design {

namespace {

std::string field(int16_t value, int16_t width) { return formatNumberFixed(value, width, 0, 0, 0); }

bool samePoint(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    // Differences of 16-bit values reach 65535, whose square overflows a 32-bit int, hence double.
    // As coordinates are whole, the limit below holds only for identical points: the next smallest
    // distance is 1.
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    return std::sqrt(dx * dx + dy * dy) < 0.00001;
}

}  // namespace

void figLine(platform::TextWriter& file, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t lineType,
             int16_t lineWidth)
{
    if (samePoint(x1, y1, x2, y2)) return;
    file.line("L" + field(x1, 5) + field(y1, 5) + field(x2, 5) + field(y2, 5) + field(lineType, 2) +
              field(lineWidth, 2));
}

void figArrow(platform::TextWriter& file, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t headLength,
              int16_t headWidth, int16_t kind)
{
    if (samePoint(x1, y1, x2, y2)) return;
    file.line("Y" + field(x1, 5) + field(y1, 5) + field(x2, 5) + field(y2, 5) + field(headLength, 4) +
              field(headWidth, 4) + field(kind, 4));
}

void figAngleMark(platform::TextWriter& file, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3,
                  int16_t y3, int16_t kind)
{
    file.line("P" + field(x1, 5) + field(y1, 5) + field(x2, 5) + field(y2, 5) + field(x3, 5) + field(y3, 5) +
              field(kind, 4));
}

void figCircle(platform::TextWriter& file, int16_t x, int16_t y, int16_t radius, int16_t kind)
{
    if (radius == 0) return;
    file.line("A" + field(x, 5) + field(y, 5) + field(radius, 4) + field(kind, 2));
}

void figText(platform::TextWriter& file, int16_t x, int16_t y, int16_t width, int16_t height, int16_t angle,
             int16_t kind, std::string_view text)
{
    if (text.empty()) return;
    file.line("K" + field(x, 5) + field(y, 5) + field(width, 4) + field(height, 4) + field(angle, 4) +
              field(kind, 2));
    // The text follows its K record on a line of its own, so the two calls must stay together and
    // in this order.
    file.line(text);
}

}  // namespace design
