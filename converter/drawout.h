// The drawing converter's run: reads the job file "dxf_conv.tmp" of the program folder and
// converts every plot file named in it into the DXF drawing named on the next line.
#pragma once
#include <filesystem>

#include "platform/notifier.h"

namespace converter {

// The whole run in the given program folder. Returns the exit code: 0 when the job file has
// been read to its end (also when plot files were missing and skipped), -1 when a DXF file
// cannot be created or the job file is missing, 1 when memory for a leader runs out.
int convertPlotFiles(const std::filesystem::path& programFolder, platform::Notifier& notifier);

}  // namespace converter
