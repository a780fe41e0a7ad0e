// The 26 inputs of the slope-stability exports that the data set does not hold: the rubble
// mound, the bearing stratum below it and the foot-protection blocks on both sides. They are
// kept per data file in the side file <stem>.SBB (one number a line; a file of 24 lines
// leaves the two submerged unit weights at 10), which the section plot reads too. No Qt.
#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace design {

inline constexpr int kSlopeInputCount = 26;
using SlopeExportInputs = std::array<double, kSlopeInputCount>;

// The caption beside box i.
const std::array<const char*, kSlopeInputCount>& slopeInputCaptions();

// The defaults: the wall bottom level and the two mound crest levels (items 4, 15, 17) at
// the lowest level of the blocks' outlines.
SlopeExportInputs defaultSlopeInputs(double lowestBlockLevel);

// The numbers of a side file: nullopt when it is unreadable (fewer than 24 numbers, exactly
// 25, or a line that is no number); 10 for items 24 and 25 of a file of 24 lines.
std::optional<SlopeExportInputs> readSlopeInputFile(const std::filesystem::path& path);

// The inputs that the texts of the boxes hold: each the number it shows, 0 when it holds none.
SlopeExportInputs slopeInputValues(const std::array<std::string, kSlopeInputCount>& boxes);

// The 26 lines of the side file from the texts of the boxes: each the number it shows, 0
// when it holds none.
std::vector<std::string> slopeInputLines(const std::array<std::string, kSlopeInputCount>& boxes);

// A box's text when it loses the focus: a number in the format "0.000", any other text as
// it stands.
std::string formatSlopeBox(std::string_view text);

}  // namespace design
