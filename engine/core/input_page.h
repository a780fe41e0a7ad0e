// The input conditions page: the crown and bottom levels, the tide levels, the seismic
// coefficient, the friction coefficient of every check point and the safety factors or the
// partial factors of the run, then the check-conditions figure (section, levels,
// dimensions, check points, anchor and the tide-level table) and the block drawings.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/figures.h"

namespace platform {
class Notifier;
}

namespace engine {

// Writes "%02dSKJKN.PZA", the block figures, the dimension drawings and "%02dSKJKN.PDT"
// in the program folder (declared with the other steps in steps.h).
int writeInputConditionsPage();
// The same in a given folder; a file that cannot be created is told as an output not
// written (tellOutputNotWritten).
int writeInputConditionsPageIn(const std::filesystem::path& folder);

// The page text (page markup, "\n" line ends); `blockFigures` are the names of the block
// figures written before it.
std::string buildInputConditionsPage(const std::vector<std::string>& blockFigures);
// The safety-factor table of the safety-factor method.
void writeSafetyFactorTable(std::string& page);

// The figure list with the figure KENTO.PZK.
int writeInputConditionsFigure(const std::filesystem::path& folder);
void buildInputConditionsFigure(FigureList& fig);

// Parts of the figure; x0 and y0 are the drawing position of (xmin, ymin), s the scale.
void drawConditionFigureFrame(FigureList& fig);
void drawTideLevelTable(FigureList& fig);
void drawCheckPointList(FigureList& fig, int x0, int y0, double s, double xmin, double ymin);
void drawAnchorLine(FigureList& fig, int x0, int y0, double s, double xmin, double ymin);

// Results of later steps that the page shows. Each step that computes them defines these
// functions; until then the page shows what it shows without them.
// The anchor product that the anchor calculation chose (index into the product table), or -1.
int selectedAnchorProduct();
// The block figures "%02dSKJKNS.PZA": appends the figure names; -1 when no caisson,
// cellular block or sloping-top caisson exists.
int writeBlockFigures(std::vector<std::string>& figureNames);
// The dimension drawings of the caissons as plot files with their DXF conversion.
int writeDimensionDrawing();

}  // namespace engine
