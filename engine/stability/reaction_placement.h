// Where the texts of a ground-reaction figure stand. A figure is drawn once as records (a
// draft); each text is noted with where the drawing rules put it (or, for the θ text, the
// layers' p' labels and the finite figure's band labels, where it would like to stand), with
// the part of the figure it names and the other forms it may take, and the row of the finite
// figure's excavation chain is chosen among those that hold it. A text stays where the rules
// put it when nothing stands over it there, no line but its own passes through it, it stands
// inside the figure and nearer to its part than to any other of its kind; else the placing
// rule (figure_geometry/placing.h) places it: the places its form gives, the nearest clear
// place with its part, else on a leader from its part, at the last off the drawing. The
// centre-line mark moves up along its line where it must. The records are then written with
// the extension lines left out where they pass a text.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/figures.h"
#include "figure_geometry/placing.h"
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
    // upper end along it. Where it would stand over another text or a line crosses it (the
    // anchor, record `ownLine`, too) it moves, turned as it is, to the nearest spot within
    // reach of the anchor that is clear, else off with a leader from the anchor.
    int turnedText(int x, int y, const std::string& text, int angle, int ownLine);
    // "P %4d %4d %4d %4d %4d %4d 2".
    int angleMark(int x1, int y1, int x2, int y2, int x3, int y3);

    // A text that wishes to stand at (x, y), turned by `angle`, placed by the placing rule
    // with what it names (see names()); with `inclination`, θ, which its own line and arc may
    // not cross.
    int freeText(int x, int y, const std::string& text, int angle, bool inclination = false);

    // A part of the figure that a label names: a diagram's ordinate (its edge at one end, from
    // its top line to the corner), a diagram or band (its outline), a dimension's arrow, a
    // level's leader, θ's line and arc, the anchor. A label stands within reach of its part
    // and nearer to it than to any other part of its kind (an ordinate's: any other ordinate,
    // and any diagram but its own), or off with a leader from its part.
    enum class PartKind : std::uint8_t { Ordinate, Diagram, Dimension, Level, Inclination, Anchor };
    using Segment = figure_geometry::Segment;
    // Notes a part: its segments (a leader to its label starts at their point nearest the
    // label), its layer and the diagram an ordinate belongs to. Returns its number.
    int part(PartKind kind, std::vector<Segment> segments, int diagram = -1);
    // The label `text` names the part; a label beside the diagram corner `corner` (when
    // given) may touch the diagram's edges from it where it stands at its wish.
    void names(int text, int part, const figure_geometry::Point* corner = nullptr);
    // A band's label, level beside the right end of the band (left, top, right, bottom), or
    // upright beside it, or upright or level beside its left end.
    int bandLabel(const std::string& text, int left, int top, int right, int bottom);
    // A dimension: the double arrow from x1 to x2 on `row` and its text 5 units above it,
    // centred on the arrow, or beside one of its ends when the text is wider than the arrow:
    // the end that meets nothing of the figure, the left one first when `leftFirst`; where a
    // line crosses it there, it stands further along the row by the least that clears it.
    // Where it must leave its place, a centred text slides along its arrow first; off its
    // row, a leader joins it to the arrow. Returns the text's number.
    int dimension(int x1, int x2, int row, const std::string& text, bool leftFirst = false);
    // A text whose place the drawing rules fix: it moves only where it would stand over
    // another text, where a line crosses it (but `ownLine`, a level text's leader, and the
    // diagram edges from the corner it names) or where it would stand outside the figure;
    // a label that names a part then stands with it (see names()).
    int settledText(int x, int y, const std::string& text, int angle, int ownLine = -1);
    // An extension line, left out where it passes a text.
    int extension(int x, int from, int to);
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
        bool hasCorner = false;
        figure_geometry::Point corner;
        int band[4] = {};              // a band label's band
        // A dimension text: its arrow, row, ends and the end tried first.
        int arrow = -1, row = 0, left = 0, right = 0;
        bool leftFirst = false;
        // An extension line: x, from, to.
        int x = 0, from = 0, to = 0;
        int centreLine = -1, partner = -1;   // the mark's line and its other letter
        int ownLine = -1;                    // a settled text's leader
        int bText = -1, bArrow = -1;         // the mark's b text and its arrow
        bool leadered = false;               // a dimension text beside its arrow that must leave its row
        bool onArrow = false;                // a dimension text that slides along its arrow
        bool beside = false;                 // a dimension text beside its arrow's end
        bool chainEnd = false;               // the excavation chain's, beside an end where it takes its row
        int names = -1;                      // the part a label names
        DrawnRecord drawn;                   // what drew it
    };
    int add(figure_geometry::FigureRecord record, Entry entry);
    void placeDimensions(class FigurePlacer& placer, std::size_t from, std::size_t to);
    void placeChain(FigurePlacer& placer);
    // The texts that must leave their places (over another text, crossed by a line not their
    // own, outside the figure, or nearer another part of their kind than their own) go where
    // the placing rule puts them: the places their forms give, the nearest clear place with
    // their part, else on a leader from it, at the last off the drawing.
    void placeTexts(const FigurePlacer& placer, figure_geometry::Placer& rule);
    // The text `i` as the placing rule takes it; with `forms`, with the other places of its form.
    figure_geometry::FreeText ruleText(const FigurePlacer& placer, std::size_t i, const std::vector<int>& extensions,
                                       bool forms) const;
    // The layers whose diagrams (their edges as drawn) hold the part: no barrier to its label's
    // leader (figure_geometry::outlineHolds).
    std::vector<int> layersHolding(const std::vector<Segment>& part) const;
    // Each layer's diagram: the edges of its diagram records as drawn.
    std::map<int, figure_geometry::Part> diagramOutlines() const;
    // Appends a leader to the label drawn as `label`.
    void addLeader(const figure_geometry::LineRecord& leader, const DrawnRecord& label);

    struct Part {
        PartKind kind = PartKind::Ordinate;
        int layer = 0, diagram = -1;
        std::vector<Segment> segments;
    };
    std::vector<figure_geometry::FigureRecord> records_;
    std::vector<Entry> entries_;
    std::vector<Part> parts_;
    // The excavation chain's drawing and rows, and where in the records it stands.
    // The placing rule's scene while it places the texts (the figure as it then stands).
    const figure_geometry::Placer* rule_ = nullptr;
    std::function<void(FigureDraft&, int, int)> chain_;
    std::vector<RowRun> chainRows_;
    int chainFallback_ = 0;
    FigurePart part_ = FigurePart::Wall;
    int layer_ = 0, group_ = 0, groups_ = 0;
    friend class FigurePlacer;
};

}  // namespace engine
