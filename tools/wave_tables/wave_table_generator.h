// The generator of the design-wave diagram tables: runs the engine's own random-wave model
// (and the small-amplitude and Shuto shoaling formulas) over the axes and curve families
// that the diagrams of the tide-level trial label, and writes the seven installation
// tables of the program folder.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// The steepnesses of the 20 rows of the 2 % attenuation line of each slope.
extern const std::vector<double> kAttenuationSteepnesses;
// The steepnesses of the 8 curves of the shoaling-coefficient diagram (0: small amplitude).
extern const std::vector<double> kShoalingCurveSteepnesses;

// h/H0' at which the random-breaking height falls 2 % below Ks H0' (the reduction ratio
// 0.98), for the steepness on the slope 1/s: the deepest such depth below 15 H0'.
double attenuationDepth(double steepness, int slope);

// The lines (UTF-8, without line ends) of each table.
std::vector<std::string> lambda0AndBreakingTables(std::vector<std::string>& breakingHeightLines);
std::vector<std::string> attenuationLineTable();
std::vector<std::string> shoalingCurveTable();
std::vector<std::string> deepShoalingTable();
std::vector<std::string> slopeAttenuationTable();
std::vector<std::string> smallAmplitudeTable();

// Writes the seven tables into the folder (CP932, CR LF). False, with the reason in
// `error`, when the model or a file fails.
bool writeWaveTables(const std::filesystem::path& folder, std::string& error);

}  // namespace tools
