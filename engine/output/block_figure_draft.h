// A block figure drawn as records before it is written: its lines and texts in the order the
// figure's rules write them, each dimension value with its row and the dimension it gives.
// Written into a figure that places its free texts (FigureList::placeFreeTexts), each value
// is a free text of its row's group (the row's dimension line and ticks are its own) that
// names its dimension: it stays where the chain rule puts it unless another text stands
// over it (or within a blank's quarter) or a line other than its own row's runs through
// it; then it goes to the first clear place of its form (the rule's other forms: over its
// dimension, beside either end, on either side of the line), else a further row on either
// side of the line or a spot along its row off its dimension, with a leader from its
// dimension, else the placing's nearest clear place, and at the last one off the drawing on
// a leader. A row of more values than its rule's two rows hold side by side first fans out
// away from its view (packedPlaces()), beyond any other chain on that side (whose lines its
// leaders may cross), and a free text where the fan stands (its view's title) goes out beyond
// it. Lines stay where they are; a moved value's leader crosses no
// line but its row's.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/figures.h"
#include "figure_geometry/placing.h"

namespace engine {

// How far a moved value may stand from its dimension on its leader (drawing units): the
// placing's reach of a chain's values.
inline constexpr int kValueReach = static_cast<int>(figure_geometry::kChainValueReach);

// The box the free texts of a block figure stand in: inside the frame, below the title band.
inline constexpr figure_geometry::Bounds kBlockFigureBounds{100, 300, 4000, 6000};

class BlockFigureDraft {
public:
    // A record line as it stands (marker lines).
    void raw(std::string line);
    // "L %4d %4d %4d %4d %1d %1d".
    void line(int x1, int y1, int x2, int y2, int type, int width);
    // A text of fixed place ("K %4d %4d %4d %4d %4d 2" and the text).
    void text(int x, int y, int w, int h, std::string text, int angle = 0);
    // A free text (the slope's angle and thickness), placed like the values.
    void freeText(figure_geometry::FreeText text);

    // The lines drawn from beginRow() to endRow() are the row's own (its dimension line, end
    // ticks and inner ticks): its values may touch them.
    void beginRow();
    void endRow();
    // A value of the open row at the place the rule gives it: (x, y), `size` by `size`, level
    // or upright (angle 90, running up from y). The row's line lies at `line` (its y when
    // level, its x when upright); the dimension runs from `from` to `to` along the row (x from
    // left to right, or y from the top down to the bottom when upright).
    void value(int x, int y, int size, std::string text, bool upright, int line, int from, int to);

    // The box of a view (left, top, right, bottom): a value that leaves its row for a place on
    // a leader stands outside every view where it can.
    void view(std::array<double, 4> box) { views_.push_back(box); }

    // The records in their order, each row in a group of its own and each value a free text
    // of it; the figure places them as it ends.
    void write(FigureList& fig) const;

private:
    enum class Kind { Raw, Line, Text, Value, Free };
    struct Record {
        Kind kind = Kind::Raw;
        std::string text;                                         // raw line or text
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0, type = 0, width = 0;  // a line; a text's place in x1, y1
        int size = 0, angle = 0;
        int row = -1;  // the row a line or a value belongs to
        // A value: its row's line and dimension.
        int line = 0, from = 0, to = 0;
        int free = -1;   // a free text: its number in frees_
    };
    // Where the values of a row are more than its rule's two rows hold side by side, those
    // toward its view that can stand over their own dimensions stay in their row (each clear
    // of the one before), and the others stand further out on the side away from the view,
    // turned across the line, side by side in the order of their dimensions, each on a leader
    // from its own (a fan: no leader crosses another). `spots` holds the place so given to
    // each value record (by its number among the records), `fans` the stretch each fan takes
    // (left, top, right, bottom; of an upright row or a level one) and its side (+1 below or
    // right).
    struct Fan {
        double l, t, r, b;
        bool up;
        int outward;
    };
    // `reach`, how long a fanned value's leader may be; `crossing`, for a value of a fan beyond another chain, the band between its row's line
    // and the fan (left, top, right, bottom) whose lines its leader may cross: those of the
    // chains lying there, not the views' outlines.
    struct Packing {
        std::vector<std::optional<figure_geometry::Spot>> spots;
        std::vector<std::optional<std::array<double, 4>>> crossing;
        std::vector<int> reach;   // a fanned value's leader reach (0: the values' own)
        std::vector<Fan> fans;
    };
    // Each value in its row's frame: u along the row, its rule's start and its side.
    struct Along {
        std::size_t record;
        int row, line, angle, side, tw, size, u0, mid, from, to;
    };
    Packing packedPlaces() const;
    void packInRow(const std::vector<Along>& side, int lo, int hi, Packing& out) const;
    // A value: `packed`, where its row's packing puts it (packedPlaces()); a value of no fan
    // keeps off the stretches of `fans`.
    figure_geometry::FreeText freeValue(const Record& v, const std::optional<figure_geometry::Spot>& packed,
                                        const std::optional<std::array<double, 4>>& crossing, int reach,
                                        const std::vector<Fan>& fans) const;
    std::vector<Record> records_;
    std::vector<figure_geometry::FreeText> frees_;
    std::vector<std::array<double, 4>> views_;
    int openRow_ = -1, rows_ = 0;
};

}  // namespace engine
