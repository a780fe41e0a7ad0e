// Steps that both floating calculations take (used by floating_centred.cpp and
// floating_offcentre.cpp only).
#pragma once
#include <cstdint>
#include <initializer_list>

#include "design/checks/floating_calculation.h"

namespace design::floating_steps {

// The caisson of a block slot; nullptr when the slot holds no caisson.
const CaissonBlockPart* caissonOf(const DataSet& data, int16_t slot);

// What both calculations start from.
struct CalculationSetup {
    CaissonDimensions caisson;
    RoundingSwitches sw{};
    double seawaterUnitWeight = 0;
};

// Takes the caisson of the inputs' slot and empties the state (clearState); false, with the
// status kFloatingNoResult, when the slot holds no caisson, or after the box that names the
// layer thicknesses and unit weights entered below 0 (a value that counts as zero is no
// refusal: a unit weight then takes its default).
bool beginCalculation(FloatingStabilityInputs& inputs, FloatingCalculationState& state,
                      const FloatingServices& services, CalculationSetup& setup);

// Empties the load tables and the weight summary, the displaced water and the stability
// figures, and resets the layer settings.
void clearState(FloatingCalculationState& state);

// The loads that no search changes: the caisson's rows and room centres, the friction mat
// and the arbitrary load, each summed.
void buildFixedLoads(const CaissonDimensions& caisson, const FloatingStabilityInputs& inputs,
                     FloatingCalculationState& state, const RoundingSwitches& sw);

// The buoyancy of the footing and footing-haunch rows of the caisson table, and of the mat
// under the footing row (its width x mat thickness x length x pieces).
struct FootingBuoyancy {
    double footing = 0;
    double matUnderFooting = 0;
};
FootingBuoyancy footingBuoyancy(const CaissonMemberTable& caissonTable, double matThickness, double seawaterUnitWeight);

// The loads as they stand combined into the weight summary, and the draft they give (not
// rounded).
struct Loading {
    double weight = 0;
    double gx = 0;
    double gy = 0;
    double matThickness = 0;  // 0 without a mat
    double draft = 0;
};
Loading combineAndFloat(const CaissonDimensions& caisson, const FloatingStabilityInputs& inputs,
                        FloatingCalculationState& state, double seawaterUnitWeight, const RoundingSwitches& sw);

// The water displaced at the draft, in the state's displacement table.
struct Displacement {
    double volume = 0;
    double cx = 0;
    double cy = 0;
};
Displacement displaceWater(const CaissonDimensions& caisson, const FloatingStabilityInputs& inputs,
                           FloatingCalculationState& state, double draft, double seawaterUnitWeight,
                           const RoundingSwitches& sw);

// A default for an input that counts as zero (|v| < 0.0001).
double orDefault(double value, double fallback);
// The pitch of a search: below 0.0001 (negative ones too) 0.01.
double searchPitch(double value);

// The box that ends a calculation whose displaced volume is 0.
void tellNoDisplacedVolume(const FloatingServices& services, int16_t slot);

// Every value is a finite number.
bool allFinite(std::initializer_list<double> values);

// The box that ends a calculation whose values are not finite numbers (an input too large
// for the arithmetic): nothing of it is reported.
void tellNotFinite(const FloatingServices& services);

// The box that ends a calculation whose caisson does not float: its freeboard H + tm - d is
// 0 or less. A sunk caisson has no floating stability to report.
void tellSinks(const FloatingServices& services);

// The box that ends a calculation whose draft is 0 or less: the loads weigh nothing or
// less (a negative arbitrary load or layer), and no floating state follows from them.
void tellDraftNotPositive(const FloatingServices& services);

}  // namespace design::floating_steps
