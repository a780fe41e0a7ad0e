/*
 * Works out the sea-bed levels a button proposes and the question that lists them. hbTarget first
 * settles the grid and its columns; hbGroundLevels then reads the chosen rows through the cell
 * reader, and hbGroundLevel computes each level. Nothing is written to the grid or the data set
 * here: the caller gets the texts by row.
 */
#include "design/pages/hb_ground_levels.h"

#include "design/model/data_rounding.h"
#include "design/pages/wave_conditions.h"
#include "platform/numtext.h"

#include <cmath>

namespace design {

HbTarget hbTarget(HbCommand command, int16_t standard) {
    // The two basic buttons fix their side themselves; only the other two look at the standard.
    const bool port = command == HbCommand::PortBasic || (command != HbCommand::GodaBasic && standard == 1);
    const int kind = command == HbCommand::LimitState ? kLimitStateWaves
                     : command == HbCommand::Fatigue  ? kFatigueWaves
                                                      : kBasicWaves;
    if (port) return {kind, 0, 11, 3, 9, 8};
    return {kind, 2, 12, 2, 8, 7};
}

double hbGroundLevel(double levelB, double height, double slopeX, const RoundingSwitches& sw) {
    // A slope near zero would divide by zero, so B is kept.
    const double level = std::abs(slopeX) >= 0.00001 ? levelB - 5 * height / slopeX : levelB;
    double step = 0.001;
    return roundValueToStep(level, step, 0, sw);
}

HbProposal hbGroundLevels(const HbTarget& target, std::string_view slopeText, const CellText& cell, int dataRows,
                          const DataSet& ds) {
    const double x = waveNumber(slopeText);
    HbProposal p;
    // Only the message shortens the slope to one decimal; the levels use x in full.
    p.message = "水深ｈにおける地盤高 , 海底面勾配1/" + platform::formatPattern(x, "0.0") + "より、\n";
    p.message += target.kind == kBasicWaves ? "以下の潮位の「hbにおける地盤高(A位置標高)」を書き換えますか？\n"
                                            : "以下のケースの「hbにおける地盤高(A位置標高)」を書き換えますか？\n";
    std::vector<int> rows;
    if (target.kind == kBasicWaves) {
        // Grid rows start at 1, tide levels at 0. Skipped levels leave gaps: levels 1 and 3 in use
        // give rows 1 and 3.
        for (int t = 0; t < kTideLevelsUsed; ++t)
            if (ds.tideLevels.inUse[t] == 1) rows.push_back(t + 1);
    } else {
        const int last = target.kind == kLimitStateWaves ? 4 : dataRows;
        for (int row = 1; row <= last; ++row) rows.push_back(row);
    }
    for (int row : rows) {
        const double level = hbGroundLevel(waveNumber(cell(row, target.levelBColumn)),
                                           waveNumber(cell(row, target.heightColumn)), x, ds.report.RoundingSwitches);
        // The same text goes into the question and the result, so the user confirms exactly what
        // is written.
        const std::string text = waveNumberText(level);
        switch (target.kind) {
        case kBasicWaves: p.message += "  " + ds.tideLevels.names[row - 1] + " "; break;
        case kLimitStateWaves: p.message += "  " + std::string(kLimitStateRowLabels[row - 1]) + "    "; break;
        default: p.message += "  No." + platform::formatPattern(row, "00") + "    "; break;
        }
        p.message += text + "m\n";
        p.levels.emplace_back(row, text);
    }
    return p;
}

}  // namespace design
