// A block figure drawn as records before it is written: its lines and texts in the order the
// figure's rules write them, each dimension value with its row and the dimension it gives.
// A value stays where the chain rule puts it unless it would stand over another text (or
// within a blank's quarter of one) or a line other than its own row's would run through it;
// then it goes to the nearest clear spot: first the rule's other forms (over its dimension,
// beside either end, on either side of the line), then a further row on either side of the
// line or a spot along its row off its dimension, with a leader from the middle of its
// dimension to it. Lines stay where they are; a value stays within kValueReach of the middle
// of its dimension.
#pragma once
#include <string>
#include <vector>

#include "engine/core/figures.h"

namespace engine {

// How far a moved value may stand from the middle of its dimension (drawing units, the
// nearest point of its text): eight characters of the chains' size, the reach of about three
// further rows and a slide of a text's width, so that the value is still read with its
// dimension and not with the next view's.
inline constexpr int kValueReach = 400;

class BlockFigureDraft {
public:
    // A record line as it stands (marker lines).
    void raw(std::string line);
    // "L %4d %4d %4d %4d %1d %1d".
    void line(int x1, int y1, int x2, int y2, int type, int width);
    // A text of fixed place ("K %4d %4d %4d %4d %4d 2" and the text).
    void text(int x, int y, int w, int h, std::string text, int angle = 0);

    // The lines drawn from beginRow() to endRow() are the row's own (its dimension line,
    // end ticks and inner ticks): its values may touch them.
    void beginRow();
    void endRow();
    // A value of the open row at the place the rule gives it: (x, y), `size` by `size`, level
    // or upright (angle 90, running up from y). The row's line lies at `line` (its y when
    // level, its x when upright); the dimension runs from `from` to `to` along the row (x from
    // left to right, or y from the top down to the bottom when upright).
    void value(int x, int y, int size, std::string text, bool upright, int line, int from, int to);

    // Moves the values that stand over a text or under a line to clear spots (see above).
    void place();
    // The records in their order, a moved value's leader right after its text.
    void write(FigureList& fig) const;

    // How many values place() moved, and how many of them took a leader.
    int movedValues() const { return moved_; }
    int leaders() const { return leaders_; }

private:
    enum class Kind { Raw, Line, Text, Value };
    struct Record {
        Kind kind = Kind::Raw;
        std::string text;                                         // raw line or text
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0, type = 0, width = 0;  // a line; a text's place in x1, y1
        int size = 0, angle = 0;
        int row = -1;  // the row a line or a value belongs to
        // A value: its row's line and dimension.
        int line = 0, from = 0, to = 0;
        bool hasLeader = false;
        int lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
    };
    std::vector<Record> records_;
    int openRow_ = -1, rows_ = 0;
    int moved_ = 0, leaders_ = 0;
};

}  // namespace engine
