// The records of a figure as data, in drawing units (integers, x to the right, y
// downwards): what a figure list (*.PZA) or figure file (*.PZK) holds once read, and what a
// figure writer builds before it writes them.
#pragma once
#include <string>
#include <variant>
#include <vector>

namespace figure_geometry {

struct Colour {
    int r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
};

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// "L x1 y1 x2 y2 type width [0xBBGGRR]"
struct LineRecord {
    Point a, b;
    int type = 0, width = 1;
    Colour colour;
};

// "D n lineType lineWidth 0xBBGGRR fill 0xBBGGRR closing" and n vertex lines "x y"
struct PolygonRecord {
    std::vector<Point> points;
    int lineType = 0, lineWidth = 0;
    Colour line;
    int fill = 1;
    Colour fillColour;
};

// "K x y w h angle style" and the text line
struct TextRecord {
    Point at;
    int w = 0, h = 0, angle = 0, style = 0;
    std::string text;
};

// "Y x1 y1 x2 y2 headLength headWidth style"; style 1 has its head at the second point
// only, any other style at both ends.
struct ArrowRecord {
    Point a, b;
    int headLength = 0, headWidth = 0, style = 0;
};

// "P x1 y1 x2 y2 x3 y3 style": the angle mark at the second point between the rays to
// the first and third points, with the radius of the first.
struct AngleRecord {
    Point a, vertex, b;
    int style = 0;
};

// "A x y r style"
struct CircleRecord {
    Point centre;
    int radius = 0, style = 0;
};

// "B x y w h flag flag" and a line with the image file's bare name (a file beside the
// figure list): the image drawn scaled into the rectangle from (x, y), w wide, h high.
struct ImageRecord {
    Point at;
    int w = 0, h = 0;
    int flags[2] = {};
    std::string fileName;
};

using FigureRecord =
    std::variant<LineRecord, PolygonRecord, TextRecord, ArrowRecord, AngleRecord, CircleRecord, ImageRecord>;

}  // namespace figure_geometry
