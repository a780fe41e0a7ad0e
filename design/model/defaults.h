// Defaults of a new data set and the helpers that clear parts of it.
//
// Every operation that builds a data set (new data, opening a file of any generation,
// importing the quay-wall program's blocks, restoring after the dimension trial) resets
// the whole data set first, so that a reader only sets what its file carries.
#pragma once

#include <cstdint>

#include "design/model/dataset.h"

namespace design {

// Puts every group of the data set into the state of a new data set. The working values
// (program folder, current file, page numbers, RoundingSwitches[1], selections, custom
// case titles, shape folder) keep their values, except FloatingPagesWritten and the
// water-level chart, which are cleared; GroundSectionWorkingCopy takes the reset sections.
void resetDataToDefaults(DataSet& ds);
void resetDataToDefaults();  // on data()

// Empties the force rows of the 24 ordinary load cases (row counts 0, rows cleared).
void clearOtherForceRows(DataSet& ds);
void clearOtherForceRows();

// Gives one block slot (0-19) the values of an empty slot. BlockCount, BlockLetterIndex,
// the check points and the shape table are left to the caller. A slot outside 0-19 is
// ignored.
void clearBlockSlot(DataSet& ds, int16_t slot);
void clearBlockSlot(int16_t slot);

// The cleared values of single records, for the pages that clear one entry.
OtherForceRow clearedOtherForceRow();
BlockRecord clearedBlockRecord();
CheckPointRecord clearedCheckPointRecord();   // index -1, positions 9999
GroundSection defaultGroundSection();

}  // namespace design
