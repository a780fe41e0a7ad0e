/*
 * Turns texts into DXF TEXT entities whose start and end points are worked out from the CP932
 * width of the text, so that the drawn width follows the pitch and gap of the plot record. A text
 * with run markers is cut into segments, and three pens (A, B and C) hold where the next normal,
 * upper or lower segment starts. The segment counter walks a text by the same steps as the segment
 * writer, because handles are added up before anything is written: a change to one needs the same
 * change in the other.
 */
#include "converter/dxf_text.h"

#include <cmath>

#include "converter/dxf_entities.h"
#include "platform/cp932.h"

namespace converter {

namespace {

constexpr double kPi = 3.141592653589793;

// Length in bytes of the UTF-8 character that starts at s[i].
std::size_t utf8CharLength(std::string_view s, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len = 1;
    if (c >= 0xF0)
        len = 4;
    else if (c >= 0xE0)
        len = 3;
    else if (c >= 0xC0)
        len = 2;
    // A sequence cut off at the end of the text gets the bytes that are left, so callers do not
    // step past the end; a stray continuation byte counts as 1.
    return std::min(len, s.size() - i);
}

// The run marker at s[i], if any: 'M', 'U' or 'D'; 0 otherwise.
char markerAt(std::string_view s, std::size_t i) {
    if (s[i] != '\\' || i + 1 >= s.size()) return 0;
    switch (s[i + 1]) {
    case 'M':
    case 'm':
        return 'M';
    case 'U':
    case 'u':
        return 'U';
    case 'D':
    case 'd':
        return 'D';
    default:
        return 0;
    }
}

// Unit vector u runs along the text and v a quarter turn to the left of it; at angle 0 they are
// about (1, 0) and (0, 1).
struct Direction {
    double ux, uy, vx, vy;
};

Direction directionOf(double angle) {
    const double t = angle * kPi / 180.0;
    const double t90 = (angle + 90.0) * kPi / 180.0;
    return {std::cos(t), std::sin(t), std::cos(t90), std::sin(t90)};
}

double dist2(Point a, Point o) { return (a.x - o.x) * (a.x - o.x) + (a.y - o.y) * (a.y - o.y); }

}  // namespace

TextMeasure measureText(std::string_view utf8) {
    TextMeasure m;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t len = utf8CharLength(utf8, i);
        m.bytes += platform::cp932Width(utf8.substr(i, len));
        ++m.chars;
        i += len;
    }
    return m;
}

int countTextSegments(std::string_view utf8) {
    int count = 0;
    std::size_t s = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (markerAt(utf8, i)) {
            // Two markers in a row leave s == i: the empty run between them is not counted, as the
            // writer draws nothing for it.
            if (s < i) ++count;
            i += 2;
            s = i;
        } else {
            i += utf8CharLength(utf8, i);
        }
    }
    if (s < utf8.size()) ++count;
    return count;
}

void writeFitText(DxfConversionState& st, const EntityStyle& style, Point p, Point q, double height,
                  double angle, std::string_view text) {
    writeEntityHead(st, style, "TEXT");
    st.groups("100 AcDbText|10 %1|20 %2|30 0.0|40 %3",
              {dxfReal(p.x), dxfReal(p.y), dxfReal(height)});
    st.group(1, text);
    st.groupReal(50, angle);
    st.group(7, st.gothic() ? "Gothic" : "Standard");
    // Alignment 5 is "fit": the text is stretched between the points of groups 10 and 11, so these
    // and not the font set its width.
    st.groups("72 5|11 %1|21 %2|31 0.0|100 AcDbText", {dxfReal(q.x), dxfReal(q.y)});
}

void writeSegmentedText(DxfConversionState& st, const EntityStyle& style, Point origin,
                        double height, double pitch, double gap, double angle,
                        std::string_view text) {
    const Direction d = directionOf(angle);
    Point A = origin, B = origin, C = origin;
    char mode = 'M';

    auto writeSegment = [&](std::string_view seg) {
        if (seg.empty()) return;
        const TextMeasure m = measureText(seg);
        const double scale = mode == 'M' ? 1.0 : 0.5;
        const double h = height * scale, w = pitch * scale, g = gap * scale;
        // Half a pitch per byte, and a gap between characters but not after the last: "12" with
        // pitch 200 and gap 20 is 2 * 200 / 2 + 20 = 220 long.
        const double lambda = m.bytes * w / 2 + (m.chars - 1) * g;
        Point P, Q;
        if (mode == 'U') {
            // The upper run is raised by its own height, half the normal one, while its pen B
            // stays on the base line.
            P = {B.x + h * d.vx, B.y + h * d.vy};
            Q = {P.x + lambda * d.ux, P.y + lambda * d.uy};
            const double advance = m.bytes * w / 2 + m.chars * g;
            B = {B.x + advance * d.ux, B.y + advance * d.uy};
            // Normal text goes on after the farther of the two small pens; on a tie A is left as
            // it is.
            if (dist2(B, origin) > dist2(C, origin)) A = B;
        } else if (mode == 'D') {
            P = C;
            Q = {P.x + lambda * d.ux, P.y + lambda * d.uy};
            C = {Q.x + g * d.ux, Q.y + g * d.uy};
            if (dist2(C, origin) > dist2(B, origin)) A = C;
        } else {
            P = A;
            Q = {P.x + lambda * d.ux, P.y + lambda * d.uy};
            A = {Q.x + g * d.ux, Q.y + g * d.uy};
            B = C = A;
        }
        writeFitText(st, style, P, Q, h, angle, seg);
    };

    std::size_t s = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (const char marker = markerAt(text, i)) {
            // The run before the marker belongs to the old mode, so it is written before the mode
            // changes.
            writeSegment(text.substr(s, i - s));
            mode = marker;
            i += 2;
            s = i;
        } else {
            i += utf8CharLength(text, i);
        }
    }
    writeSegment(text.substr(s));
}

void writeFreeText(DxfConversionState& st, const EntityStyle& style, Point origin, double height,
                   double pitch, double gap, double angle, std::string_view text) {
    if (text.empty()) return;
    const Direction d = directionOf(angle);
    const TextMeasure m = measureText(text);
    const double lambda = m.bytes * pitch / 2 + (m.chars - 1) * gap;
    const Point P{origin.x - lambda / 2 * d.ux, origin.y - lambda / 2 * d.uy};
    const Point Q{origin.x + lambda / 2 * d.ux, origin.y + lambda / 2 * d.uy};
    writeFitText(st, style, P, Q, height, angle, text);
}

void writeDimensionText(DxfConversionState& st, int i, const EntityStyle& style, Point origin,
                        double height, double pitch, double gap, double angle,
                        std::string_view text) {
    const Direction d = directionOf(angle);
    // The point is kept ahead of the return for an empty text; an index outside the table stores
    // nothing.
    if (i >= 0 && static_cast<std::size_t>(i) < st.textPoints.size())
        st.textPoints[static_cast<std::size_t>(i)] = {origin.x + height / 2 * d.vx,
                                                      origin.y + height / 2 * d.vy};
    if (text.empty()) return;
    const TextMeasure m = measureText(text);
    const double lambda = m.bytes * pitch / 2 + (m.chars - 1) * gap;
    const Point P{origin.x - lambda / 2 * d.ux, origin.y - lambda / 2 * d.uy};
    writeEntityHead(st, style, "TEXT");
    st.groups("100 AcDbText|10 %1|20 %2|30 0.0|40 %3", {dxfReal(P.x), dxfReal(P.y), dxfReal(height)});
    st.group(1, text);
    st.groupReal(50, angle);
    if (st.gothic())
        st.group(7, "Gothic");
    else
        st.groups("41 0.55|7 Dim_txt");
    st.groups("72 1|11 %1|21 %2|31 0.0|100 AcDbText", {dxfReal(origin.x), dxfReal(origin.y)});
}

}  // namespace converter
