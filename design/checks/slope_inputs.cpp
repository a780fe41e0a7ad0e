/*
 * Supplies the captions and defaults of the export inputs and converts them between side file,
 * numbers and box texts. One index ties these together: position i means the same input in the
 * captions, the defaults, the boxes and the lines of the file, so an entry moved in one place must
 * move in all. Saving goes from box texts through slopeInputValues to lines.
 */
#include "design/checks/slope_inputs.h"

#include "design/drawing/section_plot.h"
#include "design/model/number_rule.h"
#include "platform/numtext.h"

#include <cmath>

namespace design {

const std::array<const char*, kSlopeInputCount>& slopeInputCaptions() {
    // Captions repeat (φ at 5 and 10, γ （水中） at 24 and 25), so only the index identifies an input.
    static const std::array<const char*, kSlopeInputCount> captions = {
        "法肩幅      （港外側）",
        "捨石法勾配（港外側） 1：",
        "法肩幅      （港内側）",
        "捨石法勾配（港内側） 1：",
        "壁体底面高",
        "φ",
        "γ （飽和）",
        "γ （湿潤）",
        "基準粘着力",
        "粘着力勾配",
        "φ",
        "γ （飽和）",
        "γ （湿潤）",
        "基準粘着力",
        "粘着力勾配",
        "捨石天端高（港外側）",
        "捨石下端高（港外側）",
        "捨石天端高（港内側）",
        "捨石下端高（港内側）",
        "根固ブロックB（港外側）",
        "根固ブロックH（港外側）",
        "根固ブロックB（港内側）",
        "根固ブロックH（港内側）",
        "根固ブロックγ（水上）",
        "γ （水中）",
        "γ （水中）",
    };
    return captions;
}

SlopeExportInputs defaultSlopeInputs(double lowestBlockLevel) {
    const double z = lowestBlockLevel;
    return {0, 2, 0, 2, z, 35, 20, 18, 20, 0, 45, 20, 18, 0, 0, z, 0, z, 0, 0, 0, 0, 0, 22.6, 10, 10};
}

std::optional<SlopeExportInputs> readSlopeInputFile(const std::filesystem::path& path) {
    const auto numbers = readMoundNumbers(path, true);
    if (!numbers) return std::nullopt;
    SlopeExportInputs v;
    // Filled before the copy, so a list of 24 numbers leaves the last two at 10.
    v.fill(10);
    for (std::size_t i = 0; i < numbers->size() && i < v.size(); ++i) v[i] = (*numbers)[i];
    return v;
}

SlopeExportInputs slopeInputValues(const std::array<std::string, kSlopeInputCount>& boxes) {
    SlopeExportInputs v{};
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = controlNumber(boxes[i]);
    return v;
}

std::vector<std::string> slopeInputLines(const std::array<std::string, kSlopeInputCount>& boxes) {
    std::vector<std::string> lines;
    // Written from the parsed number, not the typed text: "1.500" is saved as "1.5".
    for (double v : slopeInputValues(boxes)) lines.push_back(platform::formatReal15(v));
    return lines;
}

std::string formatSlopeBox(std::string_view text) {
    const auto v = controlValue(text);
    if (!v) return std::string(text);
    return platform::formatPattern(*v, "0.000");
}

}  // namespace design
