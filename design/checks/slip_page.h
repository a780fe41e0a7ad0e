// The report page of the straight-line slip check, <nn>SUBERIL.PDT, with its figure list
// <nn>SUBERIL.PZA (nn: entry 19 of the page-number table): one block per load case that is
// switched on and has a row in the dialog's table, in the report order of the data set, each
// ending with the case's figure. A case without a slip line or force along it (undefined)
// shows "----" in place of every number and has no figure. No Qt.
#pragma once
#include "design/checks/slip_records.h"
#include "design/model/dataset.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace design {

struct SlipPage {
    std::vector<std::string> lines;
    // The figures in page order: the row of the case and the figure's name.
    std::vector<std::pair<int, std::string>> figures;
};

// The page's lines and figures from the dialog's state and the data set (tide levels, case
// switches, report order and headings, case titles, calculation method).
SlipPage slipPage(const SlipState& state, const DataSet& ds, std::string_view checkRatioLabel);

// The stem "<nn>SUBERIL" of the page number.
std::string slipPageStem(int pageNumber);

// Writes the figure list and the page into the folder, replacing them; returns the files
// that could not be written (none when both were).
std::vector<std::filesystem::path> writeSlipPages(const std::filesystem::path& folder, int pageNumber,
                                                  const SlipState& state, const DataSet& ds,
                                                  std::string_view checkRatioLabel);

}  // namespace design
