// The rules of the wave conditions page (page 6), without widgets: its three variants, the
// fields common to all tide levels with their codes, the copies that the store makes for
// the limit-state and fatigue waves, the formula options, the hints and the wall-level
// label. The page (wave_conditions_page.h) only moves values between these and its
// controls; the wave grids have their own rules (port_wave_grids.h).
//
// Fields are those of design/model/dataset.h: the sea-bed level at position C (depth d) is
// WaveConditions::depthDLevel, at D (depth h') depthHPrimeLevel, at B (depth h, the wall
// front) frontGroundLevel; the absorber, waves-along-the-wall and rock-founded codes are
// fishingPortOptions[0..2], the upright-block formula [3], partial breaking [4], the
// chamber formula [5], the submerged-breakwater formula [6].
#pragma once
#include "design/model/dataset.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace design {

// The variants of the page, by their grid set index.
enum class WaveVariant { Port = 0, OldFishing = 1, Goda = 2 };

// The variant of a design standard (1 port, 2 fishing port) and the fishing-port formula
// switch (0 older formulas, 1 Goda); nullopt for a pair that fits none.
std::optional<WaveVariant> waveVariant(int16_t standard, int16_t godaSwitch);
// The grid set shown for the pair: the variant's, the Goda set for a pair that fits none.
int waveGridSet(int16_t standard, int16_t godaSwitch);

// A number as the page shows it: three decimals, a leading digit, "-" when negative.
std::string waveNumberText(double value);
// A box's or cell's text as a number (the number rule's reading), 0 when empty.
double waveNumber(std::string_view text);
// The fatigue tide level box when it loses the focus: a number is shown in three decimals,
// the empty text stays empty.
std::string fatigueTideLevelText(std::string_view text);

// How each variant looks: the sketch, the heading label, the notes of the limit-state and
// fatigue tabs, the "計 算" buttons beside the grids and the place of the wall-level label.
struct WaveVariantLook {
    int picture;  // 6 or 7
    const char* heading;
    int headingLeft;
    const char* note;
    int noteTop;
    bool hbButtons;
    bool wallLabelTwoLines;
};
const WaveVariantLook& waveVariantLook(WaveVariant v);

// The wall-level label: "壁体天端高 +10.000m   壁体底面高  -6.500m", the bottom on a line of
// its own when `twoLines`.
std::string wallLevelCaption(double crest, double bottom, bool twoLines);

// ---------------------------------------------------------------------------------------
// Port variant: the formula options Opt_gm2(4) to Opt_gm2(9).

struct FormulaOption {
    int index;
    const char* caption;
    int16_t slopingTop;
    int16_t pressure;
    const char* hint;
};
const std::array<FormulaOption, 6>& formulaOptions();
inline constexpr int kFirstFormulaOption = 4;
inline constexpr int kSatoOption = 7;
inline constexpr int kIncompleteCoverOption = 9;
// The option that the two codes select (4 to 9).
int formulaOptionOf(int16_t slopingTop, int16_t pressure);
// The captions of lbl_gm2(2) and lbl_gm2(7) while an option is selected.
struct FormulaLabels {
    const char* levelC;
    const char* moundWidth;  // two lines
};
FormulaLabels formulaLabels(int option);

// What the common-field controls of each variant hold. Texts are the boxes' texts; an
// option or list index of -1 means nothing selected.
struct PortCommonFields {
    std::string levelC, levelD, moundWidth, impulsiveLevel, slopeX;
    int formulaOption = -1;  // 4 to 9
    bool satoSplit = false;
    friend bool operator==(const PortCommonFields&, const PortCommonFields&) = default;
};

// The lists of the older fishing-port variant, in the order of the frame.
struct FishingCombo {
    int control;  // cbo_gm2(control)
    const char* label;
    std::vector<const char*> items;
    int offset;  // code = index + offset
};
inline constexpr int kFishingCombos = 8;
const std::array<FishingCombo, kFishingCombos>& oldFishingCombos();
// The list that tells whether the structure is rock-founded (its "はい" enables the
// overtopping options).
inline constexpr int kRockFoundedCombo = 2;

struct OldFishingCommonFields {
    std::string levelA, levelB;
    std::array<int, kFishingCombos> combos{};
    int overtopping = -1;  // 0 "越波しない", 1 "越波する"
    friend bool operator==(const OldFishingCommonFields&, const OldFishingCommonFields&) = default;
};

inline constexpr std::array<const char*, 2> kYesNo = {"はい", "いいえ"};

struct GodaCommonFields {
    std::string levelC, levelD, slopeX;
    int rockFounded = -1;  // list index: 0 "はい" (1), 1 "いいえ" (2)
    int overtopping = -1;
    friend bool operator==(const GodaCommonFields&, const GodaCommonFields&) = default;
};

PortCommonFields portCommonFieldsOf(const DataSet& ds);
OldFishingCommonFields oldFishingCommonFieldsOf(const DataSet& ds);
GodaCommonFields godaCommonFieldsOf(const DataSet& ds);

// The stores of the common fields. `impulsiveLevelInput`: the depth-d level box for the
// impulsive breaking force is in use (SETSHGKD.DAT). A list with nothing selected keeps its
// field (a code that no item shows); so does the formula pair when no option is selected.
void storePortCommonFields(const PortCommonFields& f, bool impulsiveLevelInput, DataSet& ds);
void storeOldFishingCommonFields(const OldFishingCommonFields& f, DataSet& ds);
void storeGodaCommonFields(const GodaCommonFields& f, DataSet& ds);

// The copies of the store into the limit-state and fatigue waves (after the grids and the
// common fields): levels C and D, the mound width, the first three fishing-port codes, the
// caisson design-file method, the fatigue tide level to every rank in use and the depth-d
// level of the impulsive force.
void copyCommonWaveValues(bool impulsiveLevelInput, DataSet& ds);

// ---------------------------------------------------------------------------------------
// Hints of the page's own controls (the grids have theirs).

inline constexpr const char* kSatoSplitHint = "上部斜面堤 佐藤の式。斜面部(λ=1.0)、直立部(λ=0.8)で計算。";
// The hint of txt_gm2(index) taking the focus; nullopt: the panel keeps its text.
std::optional<std::string> textBoxHint(int index, bool incompleteCover);
// The hint of cbo_gm2(index) taking the focus (the empty text clears the panel).
std::optional<std::string> comboHint(int index);

}  // namespace design
