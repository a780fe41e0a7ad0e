/*
 * Converts between the five slit records of a block and the flat array of 40 box texts, column
 * after column. Both directions go through the same column-to-record table and the same
 * row-to-field function, so a box is stored in the field it was filled from.
 */
#include "design/blocks/slit_shape.h"

#include "design/model/number_rule.h"
#include "platform/numtext.h"

namespace design {

namespace {

// The field of a record that row r of a column shows.
double& fieldOf(SlitShape& s, int row) {
    if (row == 0) return s.depthFromTop;
    if (row == 1) return s.openingHeight;
    return s.openingWidths[static_cast<std::size_t>(row - 2)];
}

}  // namespace

std::array<std::string, kSlitBoxes> slitBoxTexts(const SlitRecords& records) {
    std::array<std::string, kSlitBoxes> texts;
    for (int k = 0; k < kSlitColumns; ++k) {
        SlitShape s = records[static_cast<std::size_t>(kSlitColumnRecord[static_cast<std::size_t>(k)])];
        for (int r = 0; r < kSlitRowsPerColumn; ++r)
            texts[static_cast<std::size_t>(k * kSlitRowsPerColumn + r)] =
                platform::formatPattern(fieldOf(s, r), "0.000");
    }
    return texts;
}

void storeSlitBoxes(const std::array<std::string, kSlitBoxes>& texts, SlitRecords& records) {
    for (int k = 0; k < kSlitColumns; ++k) {
        SlitShape& s = records[static_cast<std::size_t>(kSlitColumnRecord[static_cast<std::size_t>(k)])];
        auto value = [&](int r) { return controlNumber(texts[static_cast<std::size_t>(k * kSlitRowsPerColumn + r)]); };
        bool open = false;
        // Starts at row 1: a depth of 1.5 with the other boxes at 0 leaves the slit not present,
        // though the depth is still stored.
        for (int r = 1; r < kSlitRowsPerColumn; ++r) open = open || value(r) > 0.0001;
        s.present = open ? 1 : 0;
        for (int r = 0; r < kSlitRowsPerColumn; ++r) fieldOf(s, r) = value(r);
    }
}

}  // namespace design
