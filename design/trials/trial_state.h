// The dimension trial's state: its settings, one element set per check point telling what a
// trial step changes, the element file beside the data file (stem + ".SPT"), and what the
// trial window takes from the data set when it opens (rectangles become arbitrary shapes,
// the case labels, the extents of the section). No Qt.
#pragma once
#include "design/model/dataset.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace design {

inline constexpr int kTrialSets = 16;       // element sets, one per check-point index
inline constexpr int kTrialSetsUsed = 15;   // check points 0..14
inline constexpr int kTrialSlots = 21;      // block slots
inline constexpr int kTrialSlotsUsed = 20;  // slots 0..19
inline constexpr int kTrialVertices = 121;  // vertex flags 0..120
inline constexpr int kTrialCases = 24;

// What a trial step does to a block.
enum BlockElementKind : int16_t {
    kNoElement = -1,
    kPointsMoved = 0,      // flagged vertices of an arbitrary shape move
    kBlockMoved = 1,       // the placement point moves
    kMembersDeformed = 2,  // a caisson or cellular block widens, its rooms divided anew
};

// The trial's settings; they outlive the window while the program runs.
struct TrialSettings {
    int16_t trialMethod = 0;  // 0 check points one after another from the top; 1 all at once
    int16_t trialCount = 0;   // trials 0..trialCount per check point
    double trialPitch = 0;    // metres added per trial
    int16_t stopWhenPassed = 0;
    friend bool operator==(const TrialSettings&, const TrialSettings&) = default;
};

// The pitch a trial step moves and widens by, in whole millimetres: every width and x the
// trial changes stays a whole number of millimetres, and what the table states as the
// increment is what moved.
struct TrialPitch {
    long long millimetres = 0;
    double metres() const { return static_cast<double>(millimetres) / 1000; }
    friend bool operator==(const TrialPitch&, const TrialPitch&) = default;
};

// The largest pitch either way, in metres.
inline constexpr double kTrialPitchMaxMetres = 1000;

// A pitch as typed or read (metres) held to whole millimetres: rounded at its fourth decimal
// as written (0.0015 -> 0.002, -0.0015 -> -0.002, 0.00149 -> 0.001). Nullopt for a pitch
// other than 0 that rounds to 0, which would claim steps that move nothing, and for one
// beyond kTrialPitchMaxMetres or not a number.
std::optional<TrialPitch> trialPitchOf(double metres);

// The box that refuses such a pitch before a trial starts.
inline constexpr const char* kTrialPitchRefusedText = "ピッチは0か、絶対値0.001～1000(m)の範囲で入力して下さい。";

// What a step changes while one check point is under trial.
struct TrialElementSet {
    std::array<int16_t, kTrialSlots> blockElementKind{};  // BlockElementKind per slot
    // [vertex][slot]: 1 the vertex moves (kind 0 only).
    std::array<std::array<int16_t, kTrialSlots>, kTrialVertices> pointMoveFlags{};
    // Per check point k: its mark that moves.
    std::array<int16_t, kTrialSets> moveCheckPoint{}, moveFrontToe{}, moveRearToe{}, moveNegativeCheckPoint{};
    int16_t hasElements = 0;  // set by the validation at the start of a trial
    TrialElementSet() { blockElementKind.fill(kNoElement); }
    friend bool operator==(const TrialElementSet&, const TrialElementSet&) = default;
};

struct TrialElementTable {
    std::array<TrialElementSet, kTrialSets> sets{};
    friend bool operator==(const TrialElementTable&, const TrialElementTable&) = default;
};

// Clears a check point's set (slots 0..19, vertices 0..120, the marks of check points 0..14).
void resetTrialElements(TrialElementTable& table, int checkPoint);
void resetAllTrialElements(TrialElementTable& table);

// The validation at the start of a trial: a kind-0 element without a flagged vertex is
// dropped; a set has elements when it keeps a block element (marks do not count). True
// when any set has.
bool validateTrialElements(TrialElementTable& table);

// ---- The element file ---------------------------------------------------------------

// stem + ".SPT" (an existing file of that name in any case of letters).
std::filesystem::path trialElementFilePath(const std::string& stem);

// The lines of the element file for the data set's `checkPointCount` check points.
std::vector<std::string> trialElementFileLines(const TrialSettings& settings, const TrialElementTable& table,
                                               int checkPointCount);

struct TrialElementFileRead {
    enum Status { Ok, Damaged };
    Status status = Ok;
    int line = 0;  // Damaged: the 1-based line where the file stops making sense
    TrialSettings settings;
    TrialElementTable table;  // cleared, then what the file names
};

// Reads the lines of an element file. Damaged: an item missing or not a whole number
// (the pitch: not a finite real), a count or index outside its table (check points 0..15
// per file, 0..14 per set, slots 0..19, kinds 0..2, vertices 0..120, flags 0 and 1, the
// trial count 0..32767), the empty item that ends a vertex line missing, or anything but
// blank lines after the last group.
TrialElementFileRead parseTrialElementFile(const std::vector<std::string>& lines);

// The box text of a damaged element file.
std::string trialElementFileMessage(const std::filesystem::path& path, int line);

// ---- What the window takes from the data set -----------------------------------------

// Turns every rectangle of slots 0..19 into an arbitrary shape with its four corners.
void convertRectanglesToShapes(DataSet& ds);

// Per load case k: the name of tide k / 6 and the case's action and direction
// ("H.W.L. 波圧時 波の山").
std::array<std::string, kTrialCases> trialCaseLabels(const DataSet& ds);

// The blocks' extents and the view window with its margins (before the picture's scale).
struct TrialViewExtents {
    double sectionMinX = 0, sectionMaxX = 0, sectionMinY = 0, sectionMaxY = 0;
    double viewMinX = 0, viewMaxX = 0, viewMinY = 0, viewMaxY = 0;
    // Set by the picture's fit (fitTrialView in trial_picture.h).
    double viewScale = 1;                       // twips per metre
    int drawAreaWidth = 0, drawAreaHeight = 0;  // 0.9 of the picture's inner size, twips
};
TrialViewExtents computeTrialViewExtents(const DataSet& ds);

// The pitch as the pitch box shows it: at least one decimal, as many as the value needs
// (0 -> "0.0", 0.1 -> "0.1", 0.05 -> "0.05"); a pitch held to millimetres has at most three.
std::string trialPitchText(double pitch);

// "(x,level)", each number three decimals right-aligned in 7 bytes.
std::string trialPointText(double x, double level);

// The letter of a check point ("a" for 0).
std::string checkPointLetter(int checkPoint);

}  // namespace design
