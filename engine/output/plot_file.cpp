/*
 * Builds the text of the plot file, the converter job and the drawing name as plain strings,
 * leaving all writing to the callers.
 */
#include "engine/output/plot_file.h"

#include "engine/core/checklist_format.h"
#include "platform/numtext.h"

namespace engine {

std::vector<std::string> dimensionPlotHeader() {
    return {"ブロック形状図",
            "SC100,0,0",
            "EM0,0,420,297",
            "SZ420,297",
            "LT1,1,1,1,DOT10-10",
            "LT2,2,2,2,HIDDEN20-20",
            "LT10,1,3,3,CENTER100-10",
            "LT10,1,4,4,PHANTOM100-10",
            "LY7,0,25,1,ブロック形状"};
}

std::string plotLineRecord(double x1, double y1, double x2, double y2, bool hidden) {
    std::string s = "DL0,1,-1,";
    s += hidden ? std::to_string(kPlotHiddenLineType) : std::string("-1");
    s += ",-1";
    // The comma goes before each value, so the record ends without one: 40.5 adds ",40.500000".
    for (double v : {x1, y1, x2, y2}) s += "," + fixedText(v, 6);
    return s;
}

std::vector<std::string> converterJobLines(const std::string& plotFile, const std::string& dxfFile) {
    // No line carries a key, so order alone tells them apart; convert() writes the last without a
    // line end.
    return {"0.000000", "0.000000", "ＭＳ ゴシック", plotFile, dxfFile};
}

std::string dimensionDrawingName(const std::string& stem, int slot) {
    // Slot 4 gives "-寸法図5.DXF".
    return stem + "-寸法図" + std::to_string(slot + 1) + ".DXF";
}

}  // namespace engine
