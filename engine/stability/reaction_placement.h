// Where the texts of a ground-reaction figure stand. A figure is drawn once as records (a
// draft); the texts the drawing rules leave free are noted with where each would like to
// stand: the θ text, the layers' p' labels, the finite figure's band labels, the end of its
// arrow that a dimension text wider than the arrow stands beside, and the row of the finite
// figure's excavation chain. The placer puts each on the nearest spot that the rest of the
// figure leaves free, then writes the records with the extension lines left out where they
// pass a text. Where a text of fixed place still stands over another, the fewest of them
// move by the least that clears them: the centre-line mark up along its line, a pressure
// label of the base diagram to the nearest free spot.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/figures.h"
#include "figure_geometry/records.h"

namespace engine {

// Text height and width of the ground-reaction figures.
inline constexpr int kReactionTextSize = 50;

class FigureDraft {
public:
    // Records of fixed place; each returns its number in the draft.
    int line(int x1, int y1, int x2, int y2, int type, int width);
    int arrow(int x1, int y1, int x2, int y2, int headLength, int headWidth, int style);
    // "K %4d %4d %4d %4d %4d 2" (50 by 50) and the text.
    int text(int x, int y, const std::string& text, int angle = 0);
    // The same record written "K %4d %4d %4d %4d %3d  2": the anchor's name at the anchor's
    // upper end along it. Where it would stand over another text it moves further along the
    // anchor's line, beyond its end, by the least that clears it.
    int turnedText(int x, int y, const std::string& text, int angle);
    // "P %4d %4d %4d %4d %4d %4d 2".
    int angleMark(int x1, int y1, int x2, int y2, int x3, int y3);

    // A text that stands on the nearest free spot to (x, y), turned by `angle`; the records
    // `own` may touch it wherever it stands, the lines from the point `corner` (when given)
    // only where it stands at its wish. With `inclination`, `own` are θ's line and arc.
    int freeText(int x, int y, const std::string& text, int angle, std::vector<int> own,
                 const figure_geometry::Point* corner = nullptr, bool inclination = false);
    // A band's label: upright or level, beside either end of the band (left, top, right,
    // bottom); of the free spots nearest to each, the one nearest the band.
    int bandLabel(int x, int y, const std::string& text, int left, int top, int right, int bottom);
    // A dimension: the double arrow from x1 to x2 on `row` and its text 5 units above it,
    // centred on the arrow, or beside one of its ends when the text is wider than the arrow:
    // the end that meets nothing of the figure, the left one first when `leftFirst`; where a
    // line crosses it there, it stands further along the row by the least that clears it.
    // Returns the text's number.
    int dimension(int x1, int x2, int row, const std::string& text, bool leftFirst = false);
    // A text whose place the drawing rules fix: it moves, by the least that clears it, only
    // where it would stand over another text or where θ's line or arc crosses it; with
    // `ownLine` (a level text on its leader) also where any other line crosses it.
    int settledText(int x, int y, const std::string& text, int angle, int ownLine = -1);
    // An extension line, left out where it passes a text (other than a pressure label turned
    // beside the corner at (x, from), when `fromCorner`).
    int extension(int x, int from, int to, bool fromCorner);
    // The centre-line mark "C" / "L" at the top of the centre line (record `centreLine`): it
    // moves up along the line, the line with it, where it would stand over another text or
    // line; where the figure's top leaves no room above the b row, the b text (`bText`)
    // moves along its row off the mark, onto a spot clear of all but its arrow and the line.
    void centreMark(int x, int top, int centreLine, int bText);

    // The finite figure's excavation chain: `draw(draft, row, shift)` draws it on a row, its
    // texts placed like dimensions; `rows` are the rows it may take, nearest to its
    // excavation first (in runs: from, to, step, shift; `start` is where the run's
    // distance is counted from), and it takes the one whose texts stand clear and whose
    // arrows cross no text, of those the one whose extension lines pass the fewest texts;
    // where no row holds it, `fallbackRow`, drawn with the first run's shift.
    struct RowRun {
        int from = 0, to = 0, step = 0, shift = 0, start = 0;
    };
    void excavationChain(std::function<void(FigureDraft&, int row, int shift)> draw, std::vector<RowRun> rows,
                         int fallbackRow);

    // Places what is free (see above) on a figure `height` units high and writes the records.
    void place(int height);
    void write(FigureList& list) const;

    const std::vector<figure_geometry::FigureRecord>& records() const { return records_; }

private:
    enum class Kind { Fixed, Free, Band, Dimension, Settled, Extension, Mark };
    struct Entry {
        Kind kind = Kind::Fixed;
        bool turnedForm = false;       // a text written with "%3d  2", an angle mark "P ... 2"
        std::vector<int> own;          // records a free text may touch
        bool hasCorner = false;
        figure_geometry::Point corner;
        int band[4] = {};              // a band label's band
        // A dimension text: its arrow, row, ends and the end tried first.
        int arrow = -1, row = 0, left = 0, right = 0;
        bool leftFirst = false;
        // An extension line: x, from, to.
        int x = 0, from = 0, to = 0;
        bool fromCorner = false;
        int centreLine = -1, partner = -1;   // the mark's line and its other letter
        bool inclination = false;            // θ's line or arc
        int ownLine = -1;                    // a settled text's leader
        int bText = -1, bArrow = -1;         // the mark's b text and its arrow
        bool slides = false;                 // a settled text that moves only along its line
    };
    int add(figure_geometry::FigureRecord record, Entry entry);
    void placeDimensions(class FigurePlacer& placer, std::size_t from, std::size_t to);
    void placeChain(FigurePlacer& placer);

    std::vector<figure_geometry::FigureRecord> records_;
    std::vector<Entry> entries_;
    // The excavation chain's drawing and rows, and where in the records it stands.
    std::function<void(FigureDraft&, int, int)> chain_;
    std::vector<RowRun> chainRows_;
    int chainFallback_ = 0;
    friend class FigurePlacer;
};

}  // namespace engine
