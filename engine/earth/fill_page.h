// The fill pull-out check file 中詰め抜け出し.TXT and the report page "%02dSNAKA.PDT".
// writeFillPullOutCheckFile and writeFillPullOutPages are declared with the other steps in
// engine/core/steps.h.
#pragma once

#include "engine/core/page_file.h"
#include "engine/earth/fill_pressure.h"
#include "platform/textfile.h"

namespace engine {

// One block of the check file: the case and check point, the surcharge, the pressure
// profile, the friction of each column block and the checks of all three methods.
int writeFillPullOutCheckBlock(platform::TextWriter& out, int tide, int action, int direction, int checkPoint,
                               const FillPressurePoint& point);

// The form lines of one check point on the page (the method in use).
int writeFillPullOutPageBody(PageWriter& w, const FillPressurePoint& point);

}  // namespace engine
