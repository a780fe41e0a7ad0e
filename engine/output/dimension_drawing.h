// The dimension drawing: for every caisson, cellular block and sloping-top caisson its
// section, side view and plan at 1:100 as a plot file "寸法図.PLT", turned by the drawing
// converter into "<data path stem>-寸法図<slot + 1>.DXF" beside the data file.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/wall_records.h"
#include "engine/output/block_view.h"

namespace engine {

// Origins of the three views in paper millimetres (y up), 10 mm per metre.
struct PlotLayout {
    double sectionX = 0, sectionY = 0;
    double sideX = 0, sideY = 0;
    double planX = 10, planY = 10;
};

// Plan at (10, 10), the section 20 mm above it, the side view 20 mm right of the section.
PlotLayout layoutDimensionPlot(const ViewExtents& e);

// The plot file lines of one block (header and views).
std::vector<std::string> dimensionPlotLines(const BlockRecord& b);

// Writes the plot file and the job file of every drawn block into the program folder,
// runs the converter for each and waits for it. Reads DT_PATH first (its absence ends
// the run with status -1). A converter that is missing or fails, or a drawing that is
// not made, is told in a box and the run goes on.
int writeDimensionDrawing();

}  // namespace engine
