// The tsunami water-level trial page's rules: fill values, store and box formats.
#include "design/pages/tsunami_trial.h"

#include "design/model/number_rule.h"
#include "design/shell/pages.h"
#include "platform/numtext.h"

#include <cmath>

namespace design {

namespace {

std::string fixed(double value, std::string_view pattern) { return platform::formatPattern(value, pattern); }

double number(std::string_view text) { return controlNumber(text); }

}  // namespace

int trialFormulaItem(int row, int code) {
    // This guard comes before the indexing of the lists, so row -1 or 6 gives -1 instead of a read
    // outside them.
    if (row < 0 || row >= kTrialPatternRows) return -1;
    const auto& list = trialFormulaLists()[row];
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].code == code) return static_cast<int>(i);
    return -1;
}

TsunamiTrialFields tsunamiTrialFieldsOf(const DataSet& ds) {
    const WaterLevelTrialSettings& s = ds.waterLevelTrial;
    TsunamiTrialFields f;
    for (int r = 0; r < kTrialPatternRows; ++r) {
        f.formulaItem[r] = trialFormulaItem(r, s.patternFormula[r]);
        f.factors[2 * r] = fixed(s.frontFactors[r], "0.00");
        f.factors[2 * r + 1] = fixed(s.backFactors[r], "0.00");
    }
    // A nonzero flag selects option 1, and the store writes it back as 1, whatever nonzero value
    // it had.
    f.amplitudeOption = s.amplitudeIsFullHeight != 0 ? 1 : 0;
    f.tideLevel = fixed(s.stillWaterLevel, "0.000");
    f.fileTitle = ds.waterLevelHistory.fileTitle;
    f.lambdaOption = s.coveredTanimotoComputed != 0 ? 1 : 0;
    f.alpha = fixed(s.coveredTanimotoAlpha, "0.0");
    f.lambda = fixed(s.coveredTanimotoLambda, "0.00");
    f.crestOption = s.coveredTanimotoLambdaFormula != 0 ? 1 : 0;
    f.groundLevel = fixed(s.coveredTanimotoGroundLevel, "0.000");
    return f;
}

void storeTsunamiTrialFields(const TsunamiTrialFields& f, DataSet& ds) {
    WaterLevelTrialSettings& s = ds.waterLevelTrial;
    for (int r = 0; r < kTrialPatternRows; ++r) {
        const auto& list = trialFormulaLists()[r];
        const int item = f.formulaItem[r];
        // The test turns away -1 as well as an item past the list's end. The old code then stays,
        // so a code that the row's list lacks survives a fill followed by a store.
        if (item >= 0 && item < static_cast<int>(list.size()))
            s.patternFormula[r] = static_cast<int16_t>(list[item].code);
    }
    // Anything but 0 is stored as 1, including the -1 of a group with nothing selected.
    s.amplitudeIsFullHeight = f.amplitudeOption == 0 ? 0 : 1;
    for (int r = 0; r < kTrialPatternRows; ++r) {
        s.frontFactors[r] = number(f.factors[2 * r]);
        s.backFactors[r] = number(f.factors[2 * r + 1]);
    }
    s.stillWaterLevel = number(f.tideLevel);
    // These three lines must follow both loops: they replace what row 4's own list and boxes gave
    // with the values row 3 has just received.
    s.patternFormula[kHiddenPatternRow] = s.patternFormula[kHiddenPatternRow - 1];
    s.frontFactors[kHiddenPatternRow] = s.frontFactors[kHiddenPatternRow - 1];
    s.backFactors[kHiddenPatternRow] = s.backFactors[kHiddenPatternRow - 1];
    s.coveredTanimotoComputed = f.lambdaOption == 0 ? 0 : 1;
    s.coveredTanimotoAlpha = number(f.alpha);
    s.coveredTanimotoLambda = number(f.lambda);
    s.coveredTanimotoLambdaFormula = f.crestOption == 0 ? 0 : 1;
    // The file title is not stored back, for it is only shown: the import writes it into the data
    // set.
    s.coveredTanimotoGroundLevel = number(f.groundLevel);
}

std::string reformatNumberText(std::string_view text, std::string_view pattern) {
    const auto n = controlValue(text);
    return n ? fixed(*n, pattern) : std::string(text);
}

std::string tsunamiTrialBoxText(int index, std::string_view text) {
    // Boxes 0 to 11 and 13 fall through to two decimals, so "1.5" becomes "1.50"; box 12 turns
    // "0.27" into "0.3", and box 14 and the tide level turn "1.8" into "1.800".
    const char* pattern = index == -1 || index == 14 ? "0.000" : index == 12 ? "0.0" : "0.00";
    return reformatNumberText(text, pattern);
}

}  // namespace design
