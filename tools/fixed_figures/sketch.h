// A small drawing kit for the fixed explanatory figures of the report: one figure file
// (*.PZK) in the viewer's figure format, drawn in drawing units (x to the right, y
// downwards) in one style for every figure (line widths, hatching, arrows, labels).
#pragma once
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct Pt {
    int x = 0, y = 0;
};

// Fill colours of the common materials, as the figure format writes them (blue, green, red).
namespace shade {
inline constexpr const char* kWhite = "0xFFFFFF";
inline constexpr const char* kMound = "0xD8D8D8";      // rubble mound, grey
inline constexpr const char* kPressure = "0xFFE6CC";   // pressure diagrams, pale blue
inline constexpr const char* kSuction = "0xCCE6FF";    // negative pressure, pale orange
inline constexpr const char* kFill = "0xB8DCF0";       // back fill, sand
inline constexpr const char* kClay = "0xA8B8C8";       // clayey ground, grey-brown
inline constexpr const char* kLoad = "0xE0E0E0";       // loads and reactions
inline constexpr const char* kBlocks = "0xF0F0F0";     // wave-absorbing blocks
}  // namespace shade

class Sketch {
public:
    explicit Sketch(std::string name) : name_(std::move(name)) {}

    // Records drawn while an Own lives belong together: a label with its own leader, arrow,
    // angle mark or dimension line, which may touch it where nothing else may (the figure
    // checks read this). An Own opened inside another joins it.
    class Own {
    public:
        explicit Own(Sketch& s) : sketch_(s), outer_(s.group_) {
            if (outer_ == 0) s.group_ = ++s.groupCount_;
        }
        ~Own() { sketch_.group_ = outer_; }
        Own(const Own&) = delete;
        Own& operator=(const Own&) = delete;

    private:
        Sketch& sketch_;
        int outer_;
    };
    Own own() { return Own(*this); }

    // Text sizes in drawing units: labels of quantities and notes.
    static constexpr int kLabel = 60;
    static constexpr int kNote = 50;

    void line(Pt a, Pt b, int type = 0, int width = 2);
    void thin(Pt a, Pt b, int type = 0) { line(a, b, type, 1); }
    void thick(Pt a, Pt b) { line(a, b, 0, 3); }
    void dashed(Pt a, Pt b) { line(a, b, 1, 1); }
    void chain(Pt a, Pt b) { line(a, b, 2, 1); }   // centre lines
    void polyline(const std::vector<Pt>& points, int type = 0, int width = 2);
    // A closed outline with its fill colour (nullptr: not filled).
    void polygon(const std::vector<Pt>& points, const char* fill, int width = 2);
    // Parallel hatch lines inside a convex polygon, `spacing` apart, at 45 degrees (rising
    // to the right with `rising`).
    void hatch(const std::vector<Pt>& convex, int spacing, bool rising = true);

    // Text whose lower left corner is at `at`; centred on x; ending at x.
    void text(Pt at, std::string_view utf8, int size = kLabel);
    void textCentred(Pt at, std::string_view utf8, int size = kLabel);
    void textRight(Pt at, std::string_view utf8, int size = kLabel);
    // The width of a figure text in drawing units (its CP932 cells, marks not counted).
    static int textWidth(std::string_view utf8, int size = kLabel);

    // An arrow with its head at `to`; with both heads.
    void arrow(Pt from, Pt to);
    void arrows(Pt a, Pt b);
    // The arc of an angle at `vertex` from the ray through `a` (its radius) to the ray
    // through `b`.
    void angle(Pt a, Pt vertex, Pt b);
    void circle(Pt centre, int radius, bool filled = false);

    // Dimension lines with extension marks and the label beside them: vertical at x from
    // y1 to y2 (label left or right of the line, at mid height), horizontal at y from x1 to
    // x2 (label above or below, centred); `shift` moves the label off that place.
    void dimV(int x, int y1, int y2, std::string_view label, bool labelLeft = true, Pt shift = {});
    void dimH(int y, int x1, int x2, std::string_view label, bool labelAbove = true, Pt shift = {});

    // Ground surface from x1 to x2 at y: a line with short hatch strokes below it.
    void ground(int x1, int x2, int y);
    // A water level from x1 to x2 at y with the level mark at `markX` and its label.
    void waterLevel(int x1, int x2, int y, int markX, std::string_view label);
    // A rubble mound (trapezoid of base y, crest y, crest and base ends): grey, hatched.
    void mound(int baseY, int crestY, int baseLeft, int crestLeft, int crestRight, int baseRight);
    // A wall block (caisson) as a white rectangle with a thick outline.
    void wall(int left, int top, int right, int bottom);
    // Wave-absorbing blocks in a convex outline: light fill and a pattern of small circles
    // (none where a label stands, nor inside `keepClear`, the area of a diagram drawn over
    // the blocks, which then shows the outline dashed with absorberEdge()).
    void absorber(const std::vector<Pt>& convex, const std::vector<Pt>& keepClear = {});
    void absorberEdge(const std::vector<Pt>& convex);
    // Horizontal pressure arrows from a diagram's outer edge to the face at x = face.
    // `outer(y)` is the edge at level y; heads at the face (towards = true) or outwards.
    template <class Outer>
    void pressureArrows(int face, int yTop, int yBottom, int count, Outer outer, bool towards = true) {
        for (int i = 1; i <= count; ++i) {
            const int y = yTop + (yBottom - yTop) * i / (count + 1);
            const int x = outer(y);
            if (std::abs(x - face) < 60) continue;
            if (towards) arrow({x, y}, {face, y});
            else arrow({face, y}, {x, y});
        }
    }

    // The figure's lines: name, height line (kind 46, the height in hundreds of units that
    // takes in every record) and the records, ended by "$E". Hatching (of areas and under
    // the ground line) stops short of every label, wherever the label stands.
    std::vector<std::string> lines() const;
    const std::string& name() const { return name_; }
    // Per record of lines(), in order: the group it was drawn in (see Own), 0 for none.
    std::vector<int> recordGroups() const;

private:
    struct Record {
        std::vector<std::string> lines;   // the record line and the lines that continue it
        int group = 0;
        bool hatch = false;               // a hatch stroke from a to b, `tail` after the points
        Pt a, b;
        std::string tail;
        bool label = false;               // a text: the box it takes
        double left = 0, top = 0, right = 0, bottom = 0;
        bool pattern = false;             // a circle of a pattern (centre a, radius b.x)
    };
    // The records as written: hatch strokes cut where labels stand.
    std::vector<Record> output() const;
    void grow(Pt p);
    // The first line of a record, and the lines that continue it (a text, the vertices).
    void record(std::string line) {
        records_.push_back(Record{});
        records_.back().lines.push_back(std::move(line));
        records_.back().group = group_;
    }
    void more(std::string line) { records_.back().lines.push_back(std::move(line)); }
    void hatchStroke(Pt a, Pt b, std::string tail);
    std::string name_;
    std::vector<Record> records_;
    int group_ = 0, groupCount_ = 0;
    int maxY_ = 0;
};

}  // namespace tools
