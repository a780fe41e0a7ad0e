// The CSV tables of the wave and tsunami pressures per check point: "検討点毎の波圧.CSV"
// (both pressure profiles, the force pieces and totals) and "検討点毎の揚圧力.CSV" (the first
// uplift piece of every check point).
#pragma once

namespace engine {

int writeCheckPointPressureCsv();
int writeCheckPointUpliftCsv();

}  // namespace engine
