// The slope-stability data files of the straight-line slip dialog: per load case one file of
// layout 3400, <stem>-直線すべり-<n><tide>-<case>.RLP beside the data file, in which the
// slope-stability program runs a straight-line slip from a fixed start point under the wall
// to the toe of the mound slope on the case's side; with the terrain of the case (the mound
// of the dialog's inputs under the last check point, its boundary set by the start point).
// Boxes go through the notifier. No Qt.
#pragma once
#include "design/checks/mound_terrain.h"
#include "design/checks/slip_records.h"
#include "design/model/dataset.h"

#include <cstdint>

namespace platform {
class Notifier;
}

namespace design {

// The terrain of one case and the quantities it is built from: m the centre of the loaded
// span, xs the start point's x, r and yb the reference abscissa and level, d the distance
// from the start point to (r, yb).
struct SlipTerrain {
    MoundTerrain terrain;
    int direction = 0;  // 0 the slip runs left to right on the inside, 1 right to left outside
    double m = 0, xs = 0, r = 0, yb = 0, d = 0;
};

// The model of the case over the wall bottom (xR, yR) of the last check point (its harbour-
// inside end) and (xL, yL) of its second point; blocks are not set.
SlipTerrain buildSlipTerrain(const SlipInputs& in, const SlipLoadCase& c, TerrainPoint wallInside,
                             TerrainPoint wallOutside, const RoundingSwitches& rounding);

// The file of the case, as the export writes it (layout 3400).
RlpDocument slipRlpDocument(const SlipState& state, const SlipInputs& in, const SlipLoadCase& c, const DataSet& ds);

// Writes one file per case of the state (V and H as the grid shows them) from the inputs as
// the boxes hold them, and shows the closing box with the names. `version` 2 selects the
// layout 3400, the only one written. Refused with a box and nothing written: an untitled
// data set, no check point, mound levels reversed or equal, a zero shoulder width answered
// No. Stopped after the files of the cases before, with a box and no closing box: a path of
// 255 bytes or more, a file that cannot be written.
void writeSlopeDataFiles(const SlipState& state, const SlipInputs& in, const DataSet& ds, int16_t version,
                         platform::Notifier& notifier);

}  // namespace design
