// The rules of the tsunami water-level trial page (page 7), without widgets: what its
// controls show of WaterLevelTrialSettings and WaterLevelHistory, how they are stored back,
// and the formats of its boxes.
//
// Fields of design/model/dataset.h: the tide level is WaterLevelTrialSettings::
// stillWaterLevel, the amplitude rule amplitudeIsFullHeight, the pattern rows' codes and
// factors patternFormula, frontFactors and backFactors, and the inputs of the Tanimoto
// formula with wave-absorbing cover coveredTanimotoComputed (λ source), ...Alpha, ...Lambda,
// ...LambdaFormula (hc/HD rule) and ...GroundLevel.
#pragma once
#include "design/model/dataset.h"

#include <array>
#include <string>
#include <string_view>

namespace design {

inline constexpr int kTrialPatternRows = 6;
// The pattern row that no water-level pattern shows: it always takes the row above.
inline constexpr int kHiddenPatternRow = 4;

// What the page's controls hold. Texts are the boxes' texts; a list item or option of -1
// means nothing selected.
struct TsunamiTrialFields {
    std::array<int, kTrialPatternRows> formulaItem{};        // item of Cmb_TrialFc(r) in its list
    std::array<std::string, 2 * kTrialPatternRows> factors;  // Txt_Trial(0..11): front 2r, back 2r + 1
    int amplitudeOption = 0;                                 // 0 "aI = 津波高*1/2", 1 "aI = 津波高"
    std::string tideLevel;                                   // Txt_TrialW
    std::string fileTitle;                                   // Lbl_Trial(16)
    int lambdaOption = 0;                                    // 0 "入力値", 1 "計算値"
    std::string alpha, lambda;
    int crestOption = 0;      // 0 "hc/HD=0.6の場合", 1 "hc/HD=1.0の場合"
    std::string groundLevel;  // Txt_Trial(14)
    friend bool operator==(const TsunamiTrialFields&, const TsunamiTrialFields&) = default;
};

// The item of row r's list that shows the formula code; -1 when the list lacks it.
int trialFormulaItem(int row, int code);

TsunamiTrialFields tsunamiTrialFieldsOf(const DataSet& ds);
// The store: a row without a selected item keeps its code, row 4 takes row 3's values.
void storeTsunamiTrialFields(const TsunamiTrialFields& f, DataSet& ds);

// The text of Txt_Trial(index) (index -1: Txt_TrialW) when the focus leaves it: a number is
// shown in the box's format, any other text stays as typed.
std::string tsunamiTrialBoxText(int index, std::string_view text);

// A text that is one number, shown in the pattern ("0.00"); any other text as it is.
std::string reformatNumberText(std::string_view text, std::string_view pattern);

}  // namespace design
