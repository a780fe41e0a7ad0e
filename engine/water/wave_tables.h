// The curves behind the design-wave diagrams of the tide-level trial: seven installation
// tables (CSV) read once at the start of the trial. The calculation never consults them.
//
// A slope class (0..5) stands for tan(theta) = 1/10, 1/15, 1/20, 1/30, 1/50, 1/100; the six
// curve columns of the two block tables for H0'/L0 = 0.005, 0.01, 0.02, 0.03, 0.04, 0.05.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kSlopeClasses = 6;
inline constexpr int kSteepnessColumns = 6;
inline constexpr int kSlopeCurveRows = 800;
inline constexpr int kAttenuationRows = 20;
inline constexpr int kShoalingCurves = 8;
inline constexpr int kCurvePoints = 1000;
inline constexpr int kSlopeAttenuationPoints = 100;

// The slope denominators of the slope classes.
inline constexpr std::array<int, kSlopeClasses> kSlopeDenominators{10, 15, 20, 30, 50, 100};
// The steepnesses of the six curve columns.
inline constexpr std::array<double, kSteepnessColumns> kSteepnessColumnValues{0.005, 0.01, 0.02, 0.03, 0.04, 0.05};

// Rows of x (h/H0') and the six curve values.
struct SlopeCurveBlock {
    int count = 0;
    std::array<std::array<double, 1 + kSteepnessColumns>, kSlopeCurveRows> rows{};
};

struct CurvePoint {
    double x = 0, y = 0;
};

template <int N>
struct Curve {
    int count = 0;
    std::array<CurvePoint, N> points{};
};

// One row of the 2 % attenuation line: H0'/L0, h/H0', H1/3/H0'.
struct AttenuationPoint {
    double steepness = 0, relativeDepth = 0, heightRatio = 0;
};

struct DesignWaveTables {
    std::array<SlopeCurveBlock, kSlopeClasses> lambda0;           // Ramuda0.csv: lambda0
    std::array<SlopeCurveBlock, kSlopeClasses> breakingHeight;    // Ks_Saiha.csv: H1/3/H0'
    std::array<AttenuationPoint, kAttenuationRows> attenuationLine{};   // Ks_Saiha_2P.csv, trial slope
    std::array<Curve<kCurvePoints>, kShoalingCurves> shoalingCurves;    // Ks_A.csv: h/L0, Ks
    Curve<kCurvePoints> deepShoaling;                                   // Ks_B.csv
    std::array<Curve<kSlopeAttenuationPoints>, kSlopeClasses> slopeAttenuation;   // Ks_2PB.csv
    Curve<kCurvePoints> smallAmplitudeShoaling;                         // Ks_Bisho.csv
};

// The tables of the run.
DesignWaveTables& designWaveTables();

// The slope class of a denominator of Ks_2PB.csv: 10, 15, 20, 30, 50 -> 0..4, else 5.
int slopeSlotOfDenominator(int denominator);

// Parsers of the file contents (UTF-8 lines). Each zeroes what it fills first. The result is
// empty, or the reason the file is refused (a count beyond the table); a file that ends
// before the rows its counts announce keeps the rows read, and the count says how many.
std::string parseSlopeCurveBlocks(const std::vector<std::string>& lines,
                                  std::array<SlopeCurveBlock, kSlopeClasses>& table);
std::string parseAttenuationLine(const std::vector<std::string>& lines, int slopeClass,
                                 std::array<AttenuationPoint, kAttenuationRows>& table);
std::string parseShoalingCurves(const std::vector<std::string>& lines,
                                std::array<Curve<kCurvePoints>, kShoalingCurves>& table);
std::string parseSingleCurveBlocks(const std::vector<std::string>& lines, Curve<kCurvePoints>& curve);
std::string parseSlopeAttenuationCurves(const std::vector<std::string>& lines,
                                        std::array<Curve<kSlopeAttenuationPoints>, kSlopeClasses>& table);
std::string parsePointList(const std::vector<std::string>& lines, Curve<kCurvePoints>& curve);

// The readers of the trial: Ks_Saiha.csv and the slope's block of Ks_Saiha_2P.csv; Ks_A.csv,
// Ks_B.csv and Ks_2PB.csv; Ramuda0.csv; Ks_Bisho.csv. A missing file shows its box and ends
// the run with status -1; so does a file whose counts do not fit the tables. Each returns 0.
int readKsSaihaTable(int slopeClass);
int readKsTables();
int readLambda0Table();
int readKsBishoTable();

}  // namespace engine
