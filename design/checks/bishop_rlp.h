// The Bishop data export of the eccentric-load window: one data file of the slope-stability
// program per row of the window, <stem>-Bishop-<n><tide>-<pattern>.RLP beside the data file,
// with the row's load on the mound as surcharge and horizontal force, the slip circles
// forced through the end of the loaded strip, the partial factors of the data set's method
// and the mound terrain. Boxes go through the notifier. No Qt.
#pragma once
#include "design/checks/bishop_rows.h"
#include "design/checks/slope_inputs.h"
#include "design/model/dataset.h"

#include <filesystem>

namespace platform {
class Notifier;
}

namespace design {

// The box of a file that cannot be written, naming it.
void showCannotWrite(platform::Notifier& notifier, const std::filesystem::path& path);

// Writes the files of every row (kind 1: layout 3300, kind 2: layout 3401) and shows the
// closing box with their names. Refused, with a box and nothing written: an untitled data
// set, no check point, mound levels reversed or equal, a zero shoulder width answered No.
// Stopped after the files of the rows before, with a box and no closing box: a path of 255
// bytes or more, a row whose slip circle has no centre, a file that cannot be written.
void writeBishopRlp(int kind, const DataSet& ds, const BishopRowTable& rows, const SlopeExportInputs& inputs,
                    platform::Notifier& notifier);

}  // namespace design
