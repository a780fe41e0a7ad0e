// The calculator's two tools by tables of worked values (the wave length by bisection, the
// Goda values by hand from the formulas, see the comments).
#include "design/dialogs/wave_calculator.h"

#include <gtest/gtest.h>

namespace design {
namespace {

const RoundingSwitches kHalfUp = {1, 0};

TEST(WaveCalculatorTest, WaveLength) {
    struct Case {
        double period, depth, g;
        const char* error;
        const char* shown;
    };
    const Case cases[] = {
        {10, 10, 9.81, "", "92.374"},
        {8, 15, 9.81, "", "81.790"},
        {14, 0.0001, 9.81, "", "0.438"},
        {1, 1000, 9.81, "", "1.561"},  // deep water: L0 = 9.81 / 2π = 1.5613
        {10, 0, 9.81, "水深エラー", "0.000"},
        {10, -5, 9.81, "水深エラー", "0.000"},
        {0, 10, 9.81, "周期エラー", "0.000"},
        {0.00009, 10, 9.81, "周期エラー", "0.000"},
        {0, 0, 9.81, "水深エラー", "0.000"},  // the depth only
        {10, 10, 0, "入力値エラー", "0.000"},
        {10, 10, -9.81, "入力値エラー", "0.000"},
        {1e200, 10, 9.81, "入力値エラー", "0.000"},  // L0 beyond the range of a double
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "T " << c.period << ", h " << c.depth << ", g " << c.g);
        const WaveLengthResult r = calculateWaveLength(c.period, c.depth, c.g);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.shown, c.shown);
    }
}

TEST(WaveCalculatorTest, DigitCounts) {
    const std::pair<double, int> cases[] = {{3, 3}, {2.5, 2}, {3.5, 4}, {2.4, 2}, {-1, 0}, {16, 15}, {1e30, 15}};
    for (auto [entered, digits] : cases) EXPECT_EQ(calculatorDigits(entered), digits) << entered;
}

GodaInput example() {
    GodaInput in;
    in.waveHeight = 6, in.waveLength = 92.374, in.depthH = 10, in.depthHPrime = 8, in.depthHb = 12, in.depthD = 6;
    in.lambda = {1, 1, 1};
    in.incidenceAngle = 0;
    in.unitWeight = 10.1;
    return in;
}

// The example by hand: 2πh/L = 0.680190, cosh = 1.240387, x = 4πh/L = 1.360380,
// sinh x = 1.820555, α1 = 0.6 + 0.5 (0.747236)² = 0.879179 -> 0.879;
// α2 = min(6/36 · 1, 2) = 0.166667 -> 0.167; α3 = 1 - 0.8 (1 - 0.806200) = 0.844960 -> 0.845;
// η* = 0.75 · 2 · 6 = 9.000; p1 = 0.5 · 2 · (0.879 + 0.167) · 10.1 · 6 = 63.3876 -> 63.39;
// p2 = 63.39 / 1.240387 = 51.1050 -> 51.11; p3 = 0.845 · 63.39 = 53.5646 -> 53.56;
// pu = 0.879 · 0.845 · 10.1 · 6 = 45.0110 -> 45.01.
TEST(WaveCalculatorTest, Goda) {
    struct Case {
        const char* what;
        void (*change)(GodaInput&);
        std::array<const char*, 8> shown;
    };
    const Case cases[] = {
        {"the example", [](GodaInput&) {}, {"0.879", "0.167", "0.845", "9.000", "63.39", "51.11", "53.56", "45.01"}},
        // w0 = 10.1043: p1 = 1.046 · 10.1043 · 6 = 63.4142 -> 63.41; p2 = 63.41 / 1.240387
        // = 51.1212 -> 51.12; p3 = 0.845 · 63.41 = 53.5815 -> 53.58; pu = 45.0110 · 10.1043 / 10.1
        // = 45.0302 -> 45.03.
        {"ρ0g",
         [](GodaInput& in) { in.unitWeight = calculatorUnitWeight(true); },
         {"0.879", "0.167", "0.845", "9.000", "63.41", "51.12", "53.58", "45.03"}},
        // λ at 0: η* and every pressure 0, the coefficients as before.
        {"λ at 0",
         [](GodaInput& in) {
             in.lambda = {0, 0, 0};
         },
         {"0.879", "0.167", "0.845", "0.000", "0.00", "0.00", "0.00", "0.00"}},
        // (4 - 1)/12 · (2/1)² = 1 = 2 · 1 / 2: α2 1.000; η* = 1.5 · 2 = 3.000;
        // p1 = (0.879 + 1) · 10.1 · 2 = 37.9558 -> 37.96; p2 = 37.96 / 1.240387 = 30.6034 -> 30.60;
        // p3 = 0.845 · 37.96 = 32.0762 -> 32.08; pu = 0.879 · 0.845 · 10.1 · 2 = 15.0037 -> 15.00.
        {"both α2 terms equal",
         [](GodaInput& in) { in.waveHeight = 2, in.depthD = 1, in.depthHb = 4; },
         {"0.879", "1.000", "0.845", "3.000", "37.96", "30.60", "32.08", "15.00"}},
        // β = 90: cos β practically 0: η* = 0.75 · 6 = 4.500; p1 = 0.5 · 0.879 · 10.1 · 6
        // = 26.6337 -> 26.63; p2 = 26.63 / 1.240387 = 21.4691 -> 21.47; p3 = 0.845 · 26.63
        // = 22.5024 -> 22.50; pu = 0.5 · 0.879 · 0.845 · 60.6 = 22.5055 -> 22.51.
        {"β 90",
         [](GodaInput& in) { in.incidenceAngle = 90; },
         {"0.879", "0.167", "0.845", "4.500", "26.63", "21.47", "22.50", "22.51"}},
        // nα 2.5 -> 2, np 3.5 -> 4: α1 0.88, α2 0.17, α3 0.84 (0.845010); p1 = 1.05 · 60.6
        // = 63.63; p2 = 63.63 / 1.240387 = 51.29852 -> 51.2985; p3 = 0.84 · 63.63 = 53.4492;
        // pu = 0.88 · 0.84 · 60.6 = 44.79552 -> 44.7955.
        {"digits 2.5 and 3.5",
         [](GodaInput& in) { in.alphaDigits = 2.5, in.pressureDigits = 3.5; },
         {"0.88", "0.17", "0.84", "9.00", "63.6300", "51.2985", "53.4492", "44.7955"}},
        // hb below d: the first α2 term is negative and is taken: (3 - 6)/9 · 1 = -0.333;
        // p1 = (0.879 - 0.333) · 60.6 = 33.0876 -> 33.09; p2 = 33.09 / 1.240387 = 26.677 -> 26.68;
        // p3 = 0.845 · 33.09 = 27.961 -> 27.96.
        {"hb below d",
         [](GodaInput& in) { in.depthHb = 3; },
         {"0.879", "-0.333", "0.845", "9.000", "33.09", "26.68", "27.96", "45.01"}},
        // 4πh/L above 709: sinh saturates, α1 = 0.600; cosh(2πh/L) too: p2 = 0, α3 = 1 - 0.8;
        // p1 = (0.6 + 0.167) · 60.6 = 46.4802 -> 46.48; p3 = 0.2 · 46.48 = 9.296 -> 9.30;
        // pu = 0.6 · 0.2 · 60.6 = 7.272 -> 7.27.
        {"deep water",
         [](GodaInput& in) { in.waveLength = 0.1; },
         {"0.600", "0.167", "0.200", "9.000", "46.48", "0.00", "9.30", "7.27"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GodaInput in = example();
        c.change(in);
        const GodaResult r = calculateGoda(in, kHalfUp);
        EXPECT_EQ(r.error, "");
        for (int i = 0; i < 8; ++i) EXPECT_EQ(r.shown[i], c.shown[i]) << "result " << i;
    }
}

TEST(WaveCalculatorTest, GodaRefusals) {
    const std::pair<const char*, void (*)(GodaInput&)> cases[] = {
        {"HD", [](GodaInput& in) { in.waveHeight = 0; }},
        {"L", [](GodaInput& in) { in.waveLength = 0.00005; }},
        {"h", [](GodaInput& in) { in.depthH = -0.00005; }},
        {"hb", [](GodaInput& in) { in.depthHb = 0; }},
        {"d", [](GodaInput& in) { in.depthD = 0; }},
        {"a result beyond the range", [](GodaInput& in) { in.waveHeight = 1e307; }},
        {"4πh/L beyond the range", [](GodaInput& in) { in.depthH = 1e308; }},
    };
    for (const auto& [what, change] : cases) {
        GodaInput in = example();
        change(in);
        const GodaResult r = calculateGoda(in, kHalfUp);
        EXPECT_EQ(r.error, "入力値エラー") << what;
        EXPECT_EQ(r.shown[0], "") << what;
    }
    // Negative values and the untested h', λ and β pass.
    GodaInput in = example();
    in.waveHeight = -6, in.depthHPrime = 0;
    EXPECT_EQ(calculateGoda(in, kHalfUp).error, "");
}

}  // namespace
}  // namespace design
