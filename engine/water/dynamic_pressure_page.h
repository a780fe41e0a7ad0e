// The dynamic water pressure page "%02dDOSUI.PDT" and the table "検討点毎の動水圧.CSV":
// per tide level and seismic-coefficient variant the depths of both faces, the deduction
// above a submerged crest and the pressures, forces and moments per check point.
// writeDynamicWaterPressurePage and writeCheckPointDynamicPressureCsv are declared with the
// other steps in engine/core/steps.h.
#pragma once
#include <string>

namespace engine {

// The checks whose seismic factor equals the characteristic one (flags: 1 the factor of
// sliding, overturning, bearing differs), joined by "、"; empty when all differ.
std::string listChecksUsingCharacteristic(int sliding, int overturning, int bearing);

}  // namespace engine
