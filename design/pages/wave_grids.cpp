/*
 * Sizes the empty layout of one wave grid and words the notice about ranks past the limit.
 */
#include "design/pages/wave_grids.h"

namespace design {

WaveGridLayout emptyWaveGridLayout(int kind, int columns) {
    WaveGridLayout l;
    l.columns = columns;
    l.rows = kind == kFatigueWaves ? 1 + kFatigueRanks : 5;
    l.fixedColumns = kind == kBasicWaves ? 2 : 1;
    l.dataRowHeight = kind == kFatigueWaves ? 250 : 270;
    // columns must not be negative: the cast would make it huge and the resizes below would throw.
    const auto n = static_cast<std::size_t>(columns);
    l.headings.resize(n);
    l.widths.resize(n);
    l.shown.assign(n, true);
    l.choices.resize(n);
    l.hints.resize(n);
    return l;
}

std::string fatigueRankCutMessage() {
    return "疲労限界時の波高ランクは" + std::to_string(kFatigueRanks) + "までです。\n" +
           std::to_string(kFatigueRanks + 1) + "番目以降のランクは保存されません。";
}

}  // namespace design
