// The Bishop data export of the eccentric-load window: one data file of the slope-stability
// program per row of the window, <stem>-Bishop-<n><tide>-<pattern>.RLP beside the data file,
// with the row's load on the mound as surcharge and horizontal force, the slip circles
// forced through the end of the loaded strip, the partial factors of the data set's method
// and the mound terrain. Boxes go through the notifier. No Qt.
#pragma once
#include "design/checks/bishop_rows.h"
#include "design/checks/rlp_document.h"
#include "design/checks/slope_inputs.h"
#include "design/model/dataset.h"

#include <filesystem>

namespace platform {
class Notifier;
}

namespace design {

// The box of a file that cannot be written, naming it.
void showCannotWrite(platform::Notifier& notifier, const std::filesystem::path& path);

// The box of a path of 255 bytes or more.
void showPathTooLong(platform::Notifier& notifier);

// The refusals of the slope-stability exports, each with its box: an untitled data set
// (its stem may still name another data file), no check point.
bool exportableDataSet(const DataSet& ds, platform::Notifier& notifier);

// The checks of the mound before any file: crest not above bottom on either side (refused),
// a shoulder width of exactly 0 (the question; No refuses).
bool moundAccepted(double outsideCrest, double outsideBottom, double insideCrest, double insideBottom,
                   double outsideShoulder, double insideShoulder, platform::Notifier& notifier);

// The partial factors of a data file of the 2007 standard (switch 1) for the action (0
// wave, 1 earthquake, 2 tsunami): the circular-slip factors of the data set's table.
void setH19SlipFactors(RlpDocument& doc, const DataSet& ds, int action);

// Writes the files of every row (kind 1: layout 3300, kind 2: layout 3401) and shows the
// closing box with their names. Refused, with a box and nothing written: an untitled data
// set, no check point, mound levels reversed or equal, a zero shoulder width answered No.
// Stopped after the files of the rows before, with a box and no closing box: a path of 255
// bytes or more, a row whose slip circle has no centre, a file that cannot be written.
void writeBishopRlp(int kind, const DataSet& ds, const BishopRowTable& rows, const SlopeExportInputs& inputs,
                    platform::Notifier& notifier);

}  // namespace design
