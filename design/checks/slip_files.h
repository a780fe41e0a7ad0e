// The files of the straight-line slip dialog, without widgets: the inputs kept beside the
// data file in <stem>.SBL (29 lines of one item each; a file may end after line 16, 22 or
// 23, the rest then takes the defaults) and the check values handed to the results summary
// in VEXSBL.DAT (one line "tide,pattern,value,limit" per load case). Items in the style of
// the project data file. No Qt.
#pragma once
#include "design/checks/slip_records.h"

#include <filesystem>
#include <string>
#include <vector>

namespace design {

// The inputs before any .SBL is read: the wall bottom and both crest levels at the lowest
// level of the block outlines, the rest as the dialog's defaults.
SlipInputs defaultSlipInputs(double lowestBlockLevel);

struct SlipInputFileRead {
    SlipInputs inputs;
    // The file ends inside a group of lines or holds an item that is no number: the groups
    // read whole keep their values, the others the defaults.
    bool damaged = false;
    int line = 0;  // damaged: the 1-based line where it stops making sense
};

// Reads the lines of a .SBL over the defaults. Line 16 chooses the start at the end of the
// load distribution width when it is not 0.
SlipInputFileRead readSlipInputLines(const std::vector<std::string>& lines, const SlipInputs& defaults);

// The 29 lines of the .SBL.
std::vector<std::string> slipInputFileLines(const SlipInputs& inputs);

// The lines of VEXSBL.DAT: per case its tide, pattern, check value by method and the limit
// (Fa under the safety factors, 1 under the partial factors).
std::vector<std::string> slipCheckFileLines(const SlipState& state, int method);

// The box that tells a damaged .SBL, naming the file and the line.
std::string slipInputFileMessage(const std::filesystem::path& path, int line);

}  // namespace design
