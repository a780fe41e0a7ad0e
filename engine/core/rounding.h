// The engine's rounding rule (the design program's rule in its engine form; see
// common/rounding.h). Modes: 0 nearest (halves up, or to even when the data set's
// RoundingRuleSwitch is 0), 1 down and 2 up with a tolerance of 0.001 of a unit,
// 3 first-decimal rule, 4 first decimal only, 9 none; every other mode acts as 4.
// The switches are condition.RoundingRuleSwitch (the data set's rule) and
// RoundingWideningSwitch (MARUME.DAT: 1 rounds to 0.01 where 0.001 is asked for).
#pragma once

namespace engine {

// Rounds to a multiple of `unit`; a unit within 0.0001 of 0.001 becomes 0.01 when
// RoundingWideningSwitch is 1.
double roundToUnit(double value, double unit, int mode);

// The same rule without the widening.
double roundToUnitPlain(double value, double unit, int mode);

// Rounds to `decimals` decimals (a whole number held in a real); never widens.
double roundToDecimals(double value, double decimals, int mode);

// The rule with explicit switches, for the three entries above.
double roundWithSwitches(double value, double unit, int mode, int ruleSwitch, bool widen,
                         int wideningSwitch);

}  // namespace engine
