// PSF.CSV: the partial factors of the 2007 standard that the run uses.
#pragma once

namespace engine {

// Writes "PSF.CSV" in the program folder (31 lines); a file that cannot be created is told
// in a box and the run goes on.
void writePartialFactorTable();

}  // namespace engine
