// The rules of the ground conditions page (page 1, tab_gm(1) "地盤条件"): the ground kinds
// and their captions, the binding of the section fields txt_gm4(i) to a GroundSection, the
// section-type store with its packing, the layout of the section frame by kind and design
// standard, the level table beside the sketch, the derived values (φ from the mean N value,
// Nγ and Nq from φ) with their offer rule, and the field hints. No widgets here.
#pragma once
#include "design/model/dataset.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace design::ground {

inline constexpr int kSections = 5;
inline constexpr int kFieldCount = 38;  // txt_gm4(0..37)
inline constexpr const char* kUnsetCaption = "未設定";

// The caption of a ground kind 1 to 6 (the kind options opt_gm3(kind + 4)); "未設定" for 0,
// the empty text for a kind outside 0 to 6.
std::string kindCaption(int kind);
// The kind of a caption: 0 for "未設定", 1 to 6 for a kind, nullopt for anything else.
std::optional<int> kindOfCaption(std::string_view caption);
// The kinds with sand piles (SCP-improved ground), whose φs gives the piles' factors.
bool kindHasSandPiles(int kind);

// The formula list cbo_gm4 (formula code = list index + 1) and the count list cbo_gm3.
const std::array<const char*, 7>& formulaItems();
std::string countItem(int count);  // "   0" .. "   5"

// ---- The section fields -------------------------------------------------------------------

// The GroundSection value shown in txt_gm4(index); null for an index without a field (34).
double* fieldOf(GroundSection& g, int index);
// Decimals of a field's text (fill and leaving the field alike): 1 for the mean N value,
// 2 for the factors, 3 for every other field.
int fieldDecimals(int index);
// The text of a value in a field.
std::string fieldText(double value, int index);
// The text a field shows after it lost the focus (its number, the empty text as 0, in its
// decimals).
std::string leaveText(std::string_view text, int index);

// ---- The section-type sub-tab -------------------------------------------------------------

// What the sub-tab shows: the count list's index and the kind captions of the labels
// lbl_gm3(1..5).
struct SectionTypes {
    int count = 0;
    std::array<std::string, kSections> captions;
};

SectionTypes sectionTypesOf(const GroundSectionTable& table);
// Section sub-tab k (1 to 5) can be chosen: within the count and with a kind caption.
bool sectionChoosable(const SectionTypes& types, int subTab);

// The store of the sub-tab: the working copy goes into the table with the count and the
// kinds of the captions (a caption that is no kind keeps the record's kind); the records
// with a kind move to the front in their order, the rest get kind 0 and keep their values;
// a count above the number with a kind is lowered to it.
void storeSectionTypes(const SectionTypes& types, const std::array<GroundSection, kGroundSectionCapacity>& work,
                       GroundSectionTable& table);

// ---- Layout and level table ---------------------------------------------------------------

// The frames fra_gm4(i) shown for a kind caption under a design standard (2 fishing port,
// any other the port standard), the sketch's number, the Top of frames 6 and 7 (0: not
// moved) and whether ＤS2 is hidden. nullopt for a caption that is no kind.
struct SectionLayout {
    std::vector<int> frames;
    int picture = 0;
    int frames67Top = 0;
    bool hideDs2 = false;
};
std::optional<SectionLayout> sectionLayout(std::string_view kindCaption, int standard);

// The rows of the level table: name and level text; a row without a name is hidden.
// Row 2 drawn in the place of row 1 is told by `row2Raised` (clayey ground).
struct LevelTable {
    std::array<std::string, 3> names, levels;
    std::array<bool, 3> shown{true, true, true};
    bool row2Raised = false;
    bool row2Frame = true;  // the rectangle and divider of row 2
};
// W the wall bottom; the depth texts of ＤS1 and ＤN1 as typed.
LevelTable levelTable(std::string_view kindCaption, double wallBottom, std::string_view ds1Text,
                      std::string_view dn1Text);

// ---- Derived values -----------------------------------------------------------------------

// The texts the derivation reads and writes: the fields txt_gm4(i) and the computed labels
// lbl_gm4(17), (18), (19), (26), (27).
struct DerivedTexts {
    std::map<int, std::string> fields;
    std::map<int, std::string> labels;
    int formulaIndex = -1;         // cbo_gm4, -1 none chosen
    bool factorsFromTable = true;  // Opt_Jb_NrNq(0) selected
    bool sandPiles = false;        // the section's kind has sand piles; else φs derives nothing
};

// The bearing factors of an angle: false when there is no value (the table could not be
// read, or the formula has no finite value there).
using FactorSource = std::function<bool(double phi, double& nGamma, double& nQ)>;

// The label text of the φ proposal for a mean N value and a formula index (-1 none).
std::string proposalText(double meanN, int formulaIndex);

// The change of field `index` (11, 12, 13, 14, 19, 20, 21 act; the others nothing; 19, 20
// and 21 only for a section with sand piles).
void deriveOnChange(int index, DerivedTexts& t, const FactorSource& table, const FactorSource& formula);

// The formula factors with no value where the formula has none (φ at or near 90°).
bool finiteFormulaFactors(double phi, double& nGamma, double& nQ);

// ---- Hints --------------------------------------------------------------------------------

// The status-bar hint of a number (field index, or 41 to 43); empty for the others.
std::string groundHint(int number);

}  // namespace design::ground
