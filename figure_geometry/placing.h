// The one rule by which every figure of the engine places its free texts (dimension values,
// block names, level marks, pressure and area labels, θ, p, b, b′, e, x): where its figure's
// drawing rule puts a text, else the places its form gives, else the nearest clear place near
// what it names, else further off with a leader to it, and at the last a place outside the
// drawing on a leader. A place is clear when no other text stands over the text (nor a
// title, which is a text too), no line passes through it but its own (its dimension line, a
// level's leader, its own leader), no filled polygon drawn after it covers it, and it
// stands inside the figure's bounds; a leader is
// clear when it passes no other text and none of the strokes its text names as barriers. The
// last resort always finds a place: along every direction from what the text names, past the
// extent of everything drawn, nothing stands. Lines, arrows and every text of fixed place stay
// where they are; only free texts move, and a leader joins a text that leaves its part.
//
// Two ways to use it:
//  - placeTexts(): the records of a whole figure, the group of each, and its free texts; the
//    free texts that stand clear where their rule puts them, with every other free text
//    there too, stay; the others are placed after them, in their order.
//  - Placer: a scene to which a figure's writer adds what stands (stand()), declares its free
//    texts (declare(), so that each knows the parts its family names) and places them one
//    by one (place()).
//
// The tests of the figures learn through figureRoles which records of a written figure are a
// text's own (RecordRole).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "figure_geometry/geometry.h"
#include "figure_geometry/records.h"
#include "figure_geometry/scene.h"

namespace figure_geometry {

// A stretch of a figure that a text names; a point is a segment of no length.
struct Segment {
    double ax = 0, ay = 0, bx = 0, by = 0;
};
// The part of a figure that a text names: a dimension (its stretch of the dimension line), a
// diagram's corner, an arc; segments that run round a closed ring name the area inside (a
// triangle of a pressure diagram). Empty: the text names nothing but its own place.
using Part = std::vector<Segment>;

// The gap between an area's upright box and a part (0 where they meet, or where the box
// reaches into a ring's area; 1e300 for no part).
double gapToPart(const LabelArea& area, const Part& part);
// The point of the part nearest to the area's upright box, where a leader from it starts (of a
// ring, the middle of its corners).
Corner nearestOnPart(const LabelArea& area, const Part& part);
// Whether two parts coincide somewhere: a segment of one runs on a segment of the other (on its
// line within a unit, the two overlapping by more than a unit), or a point of one lies within a
// unit of the other (a q band's edge on the base diagram's, a dimension of no width on its
// neighbour's arrow). A label at equal gaps from two parts that coincide names both: it stands
// with its own.
bool partsCoincide(const Part& a, const Part& b);
// The segments of a record's strokes as a part (an arrow's shaft and its heads, each side of a
// closed shape): what a label of that record names, measured as it is drawn.
Part partOf(const FigureRecord& record);
// Whether a diagram's outline (the edges of one or more closed rings) holds the part: a piece
// of the part meets an edge or comes within a unit of it, or a point of it lies inside a ring.
// A leader from such a part must cross the outline to get out: to the part's label that diagram
// is no barrier (every other diagram stays one).
bool outlineHolds(const Part& outline, const Part& part);

// How far a leader may run, by family of labels, in drawing units; the tests of the figures
// hold every figure to the same lengths.
// The values of a dimension chain (a block figure's): eight characters of a figure's usual size
// (50), the reach of about three further rows of a chain and a slide of a value's width.
// Further off, a value is read with the next view's parts rather than with its own, however
// its leader runs.
inline constexpr double kChainValueReach = 400;
// The labels of a ground-reaction figure (its pressures, θ and its dimensions): as far as a
// chain's values. A thin layer's diagram leaves no clear room nearer than that among its
// neighbours' texts; what a long leader could mislead is guarded by the rules beside it: it
// crosses no other diagram, and its label, measured from the leader's end, stands nearer its
// own part than any other of its kind.
inline constexpr double kReactionLabelReach = kChainValueReach;
// Every other family (level marks, area numbers, pressure values, check-point and block
// letters): as far as a chain's values, the parts they name standing as far apart as a
// figure's views and rows.
inline constexpr double kLeaderReach = kChainValueReach;
// The values a crowded row of a chain fans out (turned across its line, side by side beyond the
// rule's rows, or beyond another chain lying on that side): as far as a chain's values beyond
// the fan's depth, and that depth at most as far again. Nearer, a row of more values than its
// width holds has no room for them clear of each other's leaders; the fan keeps their order,
// so each leader still runs from its own dimension to its own value, crossing none of the
// others, and every other rule of a leader holds for it.
inline constexpr double kFanValueReach = 2 * kChainValueReach;
// How far a text may stand from what it names without a leader (the gap between its box and
// the part), every family: two heights of a usual text, where it still reads at a glance as
// that part's and not a neighbour's.
inline constexpr double kLabelReach = 100;
// How far a text keeps off lines that are not its own (FreeText::lineRoom, unless its figure
// gives another).
inline constexpr double kLineRoom = 3;
// A diagram drawn no thicker than a line's room (the smaller side of its outline's upright box:
// a band of a small load, a few units thick) reads as a line, and a leader crossing it at an
// angle is read as crossing a line, not as naming a part of that diagram: it is no barrier to a
// leader that crosses it (leaderCrossesLine), as any line but another diagram's is none. A
// leader that runs on it, or starts or ends on it, still meets it.
inline constexpr double kThinDiagram = kLineRoom;
// Whether a diagram's outline is drawn as thin as a line (kThinDiagram).
bool drawnAsLine(const Part& outline);
// Whether a leader crosses a diagram drawn as a line rather than running on it: its ends stand
// on either side of the outline's box across its thin side, each further off than a line's
// room, it passes between the box's ends, and its run within a line's room of the box is no
// longer than kLabelReach (further, it reads as running along the band).
bool leaderCrossesLine(const Part& outline, const Segment& leader);

// A place the form of a text gives: its anchor and angle, and whether it stands off its part
// (a leader then joins them).
struct Spot {
    Point at;
    int angle = 0;
    bool leader = false;
    // Taken without a leader only where the text's nearEnough holds there (asked once the
    // place stands clear: the dearer test last).
    bool whereNear = false;
};

// A text whose place the placing chooses.
struct FreeText {
    TextRecord text;            // where its figure's drawing rule puts it (its wish)
    std::vector<Spot> spots;    // the further places its form gives, in order
    // Places of its form after `spots`, appended to the vector given, made only where no place
    // before them stands clear (a dimension value's further rows: hundreds): null, none.
    std::function<void(std::vector<Spot>&)> moreSpots;
    int group = 0;              // the records of this group that are no text are its own (0: none)
    // Whether its own lines may pass through it where it stands (else they are its own only
    // for its leader, which may cross them, and for the tests: a dimension value that keeps
    // off its dimension line).
    bool mayTouchOwnLines = true;
    std::vector<int> own;       // further records of its own, wherever it stands
    std::vector<int> ownAtWish; // records of its own only where its rule puts it
    Part names;                 // what it names; a leader starts there
    // Texts of one family name parts of one kind (the values of one figure's dimensions, the
    // area numbers of a pressure diagram): a text that leaves its rule's and its form's places
    // without a leader stands nearer its own part than any other text's of the family (by the
    // gap to its box, of equal gaps by the distance from its middle; 0: no family). A leader
    // tells what a text names wherever it stands.
    int family = 0;
    // A further test of a place off its rule's and its form's places without a leader, where
    // its figure knows parts of its kind that no text names (another diagram's outline): null,
    // none.
    std::function<bool(const LabelArea&)> nearEnough;
    double textRoom = 10;       // kept off other texts
    double lineRoom = kLineRoom; // kept off lines
    double reach = kLabelReach; // the gap to what it names within which it needs no leader
    double leaderReach = kLeaderReach;
    int leaderWidth = 1;
    // Whether it may stay where its rule puts it when that place is clear (not where it stands
    // there too far from what it names, which its figure knows).
    bool mayStayAtWish = true;
    // Areas the search keeps it off where it would stand on a leader (the views of a block
    // figure, for a dimension value that leaves its row; its last resort may yet stand there):
    // empty, none.
    std::vector<std::array<double, 4>> keepOff;   // left, top, right, bottom
    // Beyond its wish and its form's spots, the nearest clear places near what it names and
    // on a leader (else its spots, then the last resort only).
    bool search = true;
    // Further places (anchor and angle: another form of it, such as level where its wish is
    // upright) about which the search looks as well, after its wish, both for a place near
    // what it names and for one on a leader (their `leader` unused).
    std::vector<Spot> searchFrom;
    // Strokes a leader to it may not cross (besides texts, which none may): null, none; with
    // `leaderOwnLinesOnly`, none but its own.
    std::function<bool(const Scene::Item&)> barrier;
    // Of the barrier strokes, those that the leader (from its part to the text) yet passes: a
    // diagram drawn as a line that it crosses (leaderCrossesLine); null, none.
    std::function<bool(const Scene::Item&, const Segment& leader)> passes;
    bool leaderOwnLinesOnly = false;
};

// A free text of `size` by `size` cells with its anchor at (x, y), turned by `angle`, of style
// 2 (the engine's texts), with the placing's defaults.
FreeText freeTextAt(int x, int y, int size, std::string text, int angle = 0);

// Where a free text stands once placed.
struct Placement {
    TextRecord text;
    std::optional<LineRecord> leader;
    enum Way : std::uint8_t {
        AtWish,     // where its rule puts it
        AtSpot,     // on a place of its form
        Near,       // the nearest clear place near what it names
        Leadered,   // further off, with a leader of at most its leader reach
        Outside,    // the last resort: off the drawing on a leader
    } way = AtWish;
    bool clear = true;   // false only for the last resort's leader that passes a text
};
const char* wayName(Placement::Way way);

// The box the free texts of a figure stand in: inside its frame, below its title band.
struct Bounds {
    double l = 0, t = 0, r = 0, b = 0;
};

struct FreeTextOf;

class Placer {
public:
    explicit Placer(Bounds bounds);
    // The same for a figure drawn at `unitsPerMm` (figureUnitsPerMm()): the pens of its lines,
    // and of the leaders it draws, as wide as the sheet shows them.
    Placer(Bounds bounds, double unitsPerMm);
    ~Placer();
    Placer(const Placer&) = delete;
    Placer& operator=(const Placer&) = delete;

    // A record that stands where it is (a line, a fixed text, a placed text), as `owner` (its
    // number among the figure's records, 0 or more) of `group` (0: none).
    void stand(const FigureRecord& record, int owner, int group = 0);
    // Only filled polygons of owners after `owner` may cover a text (the first free text's):
    // those drawn before every text cover none, and the scene leaves their insides out.
    void coversFrom(int owner) { coversFrom_ = owner; }
    // Notes a free text before the placing of its family begins, as `owner`.
    void declare(const FreeText& text, int owner);
    // Places the text (as `owner`) and stands it there with its leader (as `leaderOwner`,
    // also 0 or more and of no group).
    Placement place(const FreeText& text, int owner, int leaderOwner);
    // Whether the text stands clear with its anchor and angle as `at` gives them (`atWish`:
    // its `ownAtWish` records count as its own).
    bool clearAt(const FreeText& text, int owner, const TextRecord& at, bool atWish) const;

    Scene& scene() {
        standDeferred();
        return *scene_;
    }
    const Scene& scene() const {
        standDeferred();
        return *scene_;
    }

private:
    struct Family {
        int family;
        int owner;
        Part part;
    };
    int groupOf(int owner) const {
        return owner >= 0 && owner < static_cast<int>(groups_.size()) ? groups_[static_cast<std::size_t>(owner)] : 0;
    }
    bool ownItem(const FreeText& t, int owner, const Scene::Item& item, bool atWish, bool leader = false) const;
    // Whether the text stands clear with the area (clearAt's, the area worked out once).
    bool clearIn(const FreeText& t, int owner, const LabelArea& area, bool atWish) const;
    bool nearerOwn(const FreeText& t, int owner, const LabelArea& area) const;
    bool leaderClear(const FreeText& t, int owner, const LineRecord& leader) const;
    // Whether the leader meets the stroke `item`, one of those the text names as barriers.
    bool barrierMet(const FreeText& t, int owner, const Scene::Item& item, const LineRecord& leader) const;
    // How many of those strokes of another group than the text's the leader meets (of no group
    // too, those its `barrier` names: another diagram's edges).
    int leaderBarriers(const FreeText& t, int owner, const LineRecord& leader) const;
    int leaderTexts(int owner, const LineRecord& leader) const;
    // Where a leader to the text at `area` starts on what it names (of a ring, a point inside
    // it that no other text covers).
    Corner leaderStart(const FreeText& t, int owner, const LabelArea& area) const;
    std::optional<LineRecord> leaderTo(const FreeText& t, int owner, const LabelArea& area) const;
    void settle(Placement& p, int owner, int leaderOwner);
    // Whether the area meets one of the areas the text keeps off.
    static bool keptOff(const FreeText& t, const LabelArea& area);
    // The area of a text (as labelArea()).
    LabelArea areaOf(const TextRecord& at) const;
    // The box about a text at `at` within which clearAt looks.
    static void clearBox(const FreeText& t, const LabelArea& area, double& l, double& tp, double& r, double& b);
    // The strokes and areas of a record, as stand() adds them.
    void addToScene(const FigureRecord& record, int owner) const;

    // A whole figure's records of fixed place (placeTexts) stand as stand() would stand each,
    // but the scene takes a record in only once a question about a place comes near it (its
    // texts at once): most of a large figure's lines stand far from every text that moves.
    // The records outlive the placing.
    struct Deferred;
    void defer(const std::vector<FigureRecord>& records, const std::vector<int>& groups, const std::vector<char>& skip);
    // Takes into the scene every deferred record that may meet the box (left, top, right,
    // bottom); all of them.
    void need(double l, double t, double r, double b) const;
    void standDeferred() const;
    friend std::vector<Placement> placeTexts(const std::vector<FigureRecord>&, const std::vector<int>&,
                                             const std::vector<FreeTextOf>&, Bounds, double);

    Bounds bounds_;
    double unitsPerMm_ = kFigureUnitsPerMm;
    int coversFrom_ = -1;
    LentScene scene_;
    std::vector<int> groups_;
    std::vector<Family> families_;
    std::unique_ptr<Deferred> deferred_;
    // The extent of the text last asked about.
    mutable std::string areaText_;
    mutable int areaW_ = -1, areaH_ = -1;
    mutable LabelArea area_;
    // The start of the leaders to the ring the text `ringOwner_` names, while the scene holds
    // `ringItems_` items.
    mutable int ringOwner_ = -1;
    mutable std::size_t ringItems_ = 0;
    mutable Corner ringStart_;
};

// What a record of a written figure is to its texts, for the tests of the figures.
struct RecordRole {
    enum Kind : std::uint8_t {
        Drawing,    // a record of fixed place that is no text's own
        Text,       // a text of fixed place (a title, a table's cell)
        Free,       // a text that the placing placed
        Own,        // a line of the texts of its group (a dimension line, a level's leader)
        Leader,     // the leader of the free text `text`
    } kind = Drawing;
    int group = 0;
    int text = -1;          // a leader's text (its record's number in the figure)
    Part names;             // what a free text names
    int family = 0;         // a free text's family
    Placement::Way way = Placement::AtWish;   // how the placing placed it
    bool clear = true;                        // and whether there it stands clear
};
struct FigureRoles {
    std::string list, name;   // the figure list's file name and the figure's name
    std::vector<RecordRole> roles;   // one per record as the report viewer reads them, in order
};
// Whether the record k is the text i's own: a line of its group or its leader.
bool ownRecord(const std::vector<RecordRole>& roles, std::size_t i, std::size_t k);
// Where the tests of the figures collect the roles of the records of every figure written on
// this thread (null in a run).
extern thread_local std::vector<FigureRoles>* figureRoles;

// The placing of a whole figure: `records` as drawn, `groups` the group of each (0: none;
// empty: none at all), and the free texts, each with the number of its record (whose text
// record is its wish). Returns their placements, in the order given.
struct FreeTextOf {
    int record = 0;
    FreeText text;
};
std::vector<Placement> placeTexts(const std::vector<FigureRecord>& records, const std::vector<int>& groups,
                                  const std::vector<FreeTextOf>& texts, Bounds bounds);
// The same for a figure drawn at `unitsPerMm` (figureUnitsPerMm()).
std::vector<Placement> placeTexts(const std::vector<FigureRecord>& records, const std::vector<int>& groups,
                                  const std::vector<FreeTextOf>& texts, Bounds bounds, double unitsPerMm);

}  // namespace figure_geometry
