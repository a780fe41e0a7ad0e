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
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/figures.h"
#include "figure_geometry/records.h"

namespace engine {

// Text height and width of the ground-reaction figures.
inline constexpr int kReactionTextSize = 50;

// What a record of a ground-reaction figure draws.
enum class FigurePart : std::uint8_t {
    Wall,            // the wall or its base block
    Anchor,          // the anchor's line and its stub below the base
    AnchorName,
    Diagram,         // an edge of a reaction diagram or of a band
    DiagramArrow,    // an arrow (or short line) inside a diagram
    PressureLabel,   // p1, p2 of a diagram, a band's q label
    SpreadLine,      // a spread line down to a layer's top
    Mound,           // the mound, its slopes, the excavation and the sea bed
    DimensionArrow,
    DimensionText,
    ExtensionLine,
    Leader,          // a leader from a text moved off its place to what it names
    CentreLine,
    ResultantLine,
    InclinationLine,
    InclinationArc,
    InclinationText,
    LevelLeader,
    LevelText,
    MarkLetter,      // "C" and "L" of the centre-line mark
};
const char* figurePartName(FigurePart part);

// One written record: what drew it, the layer it belongs to (0: the base; 1, 2: the layers;
// the finite figure's panels 1-3) and its group (the records drawn with a text: a dimension's
// arrow, extension lines and text, a level's leader and text, the mark's letters and line,
// θ's line, arc and text, the anchor and its name; 0: none).
struct DrawnRecord {
    FigurePart part = FigurePart::Wall;
    int layer = 0, group = 0;
};
struct DrawnFigure {
    std::string name;
    std::vector<DrawnRecord> records;   // one per record as written, in order
};
// Where the tests of the figures collect what drew each record of the ground-reaction
// figures written on this thread (none in a run).
extern thread_local std::vector<DrawnFigure>* drawnReactionFigures;

class FigureDraft {
public:
    // What the records added from now on draw (texts and dimensions say it themselves).
    void drawing(FigurePart part, int layer = -1) {
        part_ = part;
        if (layer >= 0) layer_ = layer;
    }
    // A group for the records added until endGroup(); returns its number.
    int beginGroup() { return group_ = ++groups_; }
    void endGroup() { group_ = 0; }
    // Records of fixed place; each returns its number in the draft.
    int line(int x1, int y1, int x2, int y2, int type, int width);
    int arrow(int x1, int y1, int x2, int y2, int headLength, int headWidth, int style);
    // "K %4d %4d %4d %4d %4d 2" (50 by 50) and the text.
    int text(int x, int y, const std::string& text, int angle = 0);
    // The same record written "K %4d %4d %4d %4d %3d  2": the anchor's name at the anchor's
    // upper end along it. Where it would stand over another text it moves further along the
    // anchor's line (record `ownLine`), beyond its end, by the least that clears it, and so it
    // does where another line crosses it.
    int turnedText(int x, int y, const std::string& text, int angle, int ownLine);
    // "P %4d %4d %4d %4d %4d %4d 2".
    int angleMark(int x1, int y1, int x2, int y2, int x3, int y3);

    // A text that stands on the nearest free spot to (x, y), turned by `angle`; the records
    // `own` may touch it wherever it stands, the diagram edges from the point `corner` (when given)
    // only where it stands at its wish. With `inclination`, `own` are θ's line and arc.
    int freeText(int x, int y, const std::string& text, int angle, std::vector<int> own,
                 const figure_geometry::Point* corner = nullptr, bool inclination = false);
    // What the label `text` names (a diagram's corner, θ's arc): where it leaves its place it
    // stands within reach of that point, or further off with a leader to it.
    void names(int text, figure_geometry::Point target);
    // A band's label: upright or level, beside either end of the band (left, top, right,
    // bottom); of the free spots nearest to each, the one nearest the band.
    int bandLabel(int x, int y, const std::string& text, int left, int top, int right, int bottom);
    // A dimension: the double arrow from x1 to x2 on `row` and its text 5 units above it,
    // centred on the arrow, or beside one of its ends when the text is wider than the arrow:
    // the end that meets nothing of the figure, the left one first when `leftFirst`; where a
    // line crosses it there, it stands further along the row by the least that clears it.
    // With `leadered`, a text centred on its arrow that another text overlaps or a line
    // other than its own crosses leaves the arrow for the nearest clear spot, with a leader
    // back to the arrow's middle. Returns the text's number.
    int dimension(int x1, int x2, int row, const std::string& text, bool leftFirst = false, bool leadered = false);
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
    // Writes the records; with `drawn`, what drew each record written.
    void write(FigureList& list, std::vector<DrawnRecord>* drawn = nullptr) const;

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
        bool leadered = false;               // a dimension text that leaves its arrow with a leader
        bool onArrow = false;                // a dimension text that slides along its arrow
        bool beside = false;                 // a dimension text beside its arrow's end
        bool hasTarget = false;              // a label with what it names
        figure_geometry::Point target;
        int leader = -1;                     // its leader, once drawn
        DrawnRecord drawn;                   // what drew it
    };
    int add(figure_geometry::FigureRecord record, Entry entry);
    void placeDimensions(class FigurePlacer& placer, std::size_t from, std::size_t to);
    void placeChain(FigurePlacer& placer);
    // Moves the dimension text `n` off its arrow, with a leader back to it.
    template <class Skip>
    void leaveArrow(FigurePlacer& placer, std::size_t n, Skip skipSettled);
    // Appends a leader to the label drawn as `label`.
    void addLeader(const figure_geometry::LineRecord& leader, const DrawnRecord& label);

    std::vector<figure_geometry::FigureRecord> records_;
    std::vector<Entry> entries_;
    // The excavation chain's drawing and rows, and where in the records it stands.
    std::function<void(FigureDraft&, int, int)> chain_;
    std::vector<RowRun> chainRows_;
    int chainFallback_ = 0;
    FigurePart part_ = FigurePart::Wall;
    int layer_ = 0, group_ = 0, groups_ = 0;
    friend class FigurePlacer;
};

}  // namespace engine
