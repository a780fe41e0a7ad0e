// The summary of all checks as the report page <nn>MATOM.PDT and the table 結果のまとめ.CSV,
// written from the records of the results summary when its window closes with "終 了": per
// record (pattern of up to two load cases of one tide level) and ground section the headings,
// then the sliding, overturning, bearing, eccentric inclined load and slip rows with the
// closing notes. The page rounds each result to the chosen decimals towards the safe side;
// the table gives every value with three decimals as stored. No Qt.
#pragma once
#include "design/model/dataset.h"
#include "design/model/data_rounding.h"
#include "design/results/summary_records.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace design {

inline constexpr const char* kSummaryTableFile = "結果のまとめ.CSV";

// What the page takes besides the records: the data set's method, tide names, case titles,
// rounding and page number, and the window's decimals and check-point labels.
struct SummaryPageSettings {
    int16_t method = 0;  // 0 safety factors, 1 partial factors 2007, 2 partial factors 2018
    std::array<std::string, 4> tideNames{};
    CaseTitleTable caseTitles;
    RoundingSwitches rounding{1, 0};
    int16_t pageNumber = 2;
    int16_t decimals = 3;               // 1, 2 or 3, of the page's values
    int16_t checkPointLabelSwitch = 0;  // 0: letters; otherwise the prefix and the number
    std::string checkPointLabelPrefix = "Sec.";
};

SummaryPageSettings summaryPageSettingsOf(const DataSet& ds, int decimals, int checkPointLabelSwitch,
                                          const std::string& checkPointLabelPrefix);

// "<nn>MATOM.PDT", the page number with at least two digits.
std::string summaryPageName(int pageNumber);

// The lines of the page and of the table (without line ends).
std::vector<std::string> summaryPageLines(const SummaryTable& table, const SummaryPageSettings& settings);
std::vector<std::string> summaryTableLines(const SummaryTable& table, const SummaryPageSettings& settings);

// The outcome of writing the two files: the file that could not be written (empty when
// both were), and whether the page stands written.
struct SummaryPageWrite {
    std::filesystem::path failed;
    std::string why;  // why it failed (the error the system gave), "" when unknown
    bool pageWritten = false;
    bool ok() const { return failed.empty(); }
};

// Writes the page into the folder, then the table (not tried when the page failed).
SummaryPageWrite writeSummaryPage(const SummaryTable& table, const SummaryPageSettings& settings,
                                  const std::filesystem::path& folder);
// The box that names the file not written (and the page, when it was written without its
// table); the empty text when both were written.
std::string summaryPageWriteBox(const SummaryPageWrite& write, const SummaryPageSettings& settings);

}  // namespace design
