// Back-fill resistance of the simpler kinds and the sliding check that adds it to the
// resistance, by calculation method: pure formulas. Lengths in m, unit weights kN/m3,
// forces kN/m.
#pragma once

namespace engine {

// Concrete blocks: n blocks of width b and height h under water, friction mu2.
struct BlockResistance { double area = 0, weight = 0, resistance = 0; };
BlockResistance blockResistance(double count, double width, double height, double submergedWeight,
                                double friction);

// Rubble (material 0) or blocks (1) by a coefficient of the wave height H over the water
// depth h (both m). valid is false when h is not positive.
struct RubbleResistance {
    bool valid = false;
    double ratio = 0;        // H / h, unclamped
    int ratioClamped = 0;    // 1 when H / h <= 0.5 and 0.5 was used
    double coefficient = 0;  // c
    double fillHeight = 0, area = 0, weight = 0, resistance = 0;
};
RubbleResistance rubbleResistance(double waveHeight, double waterDepth, int material, double fillCrest,
                                  double checkLevel, double bottomWidth, double crestWidth,
                                  double submergedWeight);

// R cut at the horizontal force when the upper limit is on.
struct LimitedResistance { double resistance = 0, before = 0; int applied = 0; };
LimitedResistance limitResistance(double resistance, double sumH, int upperLimit);

// Safety-factor method: Fs = (mu sumV + R) / sumH, rounded down; verdict 0 OK, 1 OUT,
// 2 no horizontal force.
struct FactorCheck { double factor = 0; int verdict = 0; };
FactorCheck slidingWithBackFill(double friction, double sumV, double sumH, double resistance, double required);

// 2007 partial factors: fd = mu x gamma_f (gamma_f 1) to 0.01 (frictionDigits 2) or 0.001;
// Rd = gamma_r R; capacity = fd sumV' + Rd; action = gamma_a sumH'; ratio capacity / action
// rounded down against 1.0.
struct PartialCheck2007 {
    double designFriction = 0, designResistance = 0, capacity = 0, action = 0, ratio = 0;
    int verdict = 0;
};
PartialCheck2007 slidingWithBackFill2007(double friction, int frictionDigits, double sumV, double sumH,
                                         double resistance, double resistanceFactor, double actionFactor);

// 2018 partial factors: Rd = gamma_R (f (sumV - PV) + R), Sd = gamma_S sumH, ratio m Sd / Rd
// rounded up; verdicts 0 OK, 1 OUT, 2 no action, 3 negative action, 4 no resistance,
// 5 negative resistance (ratio 0 for 2 to 5).
struct PartialCheck2018 { double designResistance = 0, designLoad = 0, ratio = 0; int verdict = 0; };
PartialCheck2018 slidingWithBackFill2018(double friction, double sumV, double frictionForce, double sumH,
                                         double resistance, double resistanceFactor, double loadFactor,
                                         double adjustmentFactor);

}  // namespace engine
