// Plot files (*.PLT) and the converter job file DXF_CONV.TMP of the dimension drawing.
// A plot file is one drawing in paper millimetres: a title line, the header (scale,
// extents, sheet, line types, layers) and the line records; the drawing converter turns
// it into a DXF drawing.
#pragma once
#include <string>
#include <vector>

namespace engine {

// Line type number of the header's HIDDEN20-20.
inline constexpr int kPlotHiddenLineType = 2;

// The title line "ブロック形状図" and the header with the one layer "ブロック形状".
std::vector<std::string> dimensionPlotHeader();

// "DL0,1,-1,<type>,-1,x1,y1,x2,y2" with six decimals per coordinate; line type -1 (the
// layer's) for a solid line, 2 for a hidden one.
std::string plotLineRecord(double x1, double y1, double x2, double y2, bool hidden);

// The job file lines: the two offsets, the font face, the plot file and the DXF file.
// The last line is written without a line end.
std::vector<std::string> converterJobLines(const std::string& plotFile, const std::string& dxfFile);

// The DXF name of a block's dimension drawing: "<stem>-寸法図<slot + 1>.DXF".
std::string dimensionDrawingName(const std::string& stem, int slot);

}  // namespace engine
