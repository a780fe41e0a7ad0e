// The report page of the fishing-port eccentric inclined load check, <nn>HSKKJ.PDT, and its
// figure list <nn>HSKKJ.PZA (nn: entry 20 of the page-number table): one block per row whose
// load case is examined, in the report order of the data set, with the values, the verdict
// and, where N was read from the charts, a figure of the one or two N charts with the row's
// point marked. No Qt.
#pragma once
#include "design/checks/fishing_port_charts.h"
#include "design/model/dataset.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace design {

// What the page shows: the rows as the check window holds them and the data set's report
// settings, titles and γa'.
struct FishingPortPageData {
    const EccentricLoadFile& rows;
    const ChartCheckTable& checks;
    const ChartCurveTable& charts;
    const std::array<std::string, 4>& tideNames;
    const DataSet& ds;
};

struct FishingPortPageLines {
    std::vector<std::string> page;     // <nn>HSKKJ.PDT
    std::vector<std::string> figures;  // <nn>HSKKJ.PZA
};

// The number right-aligned in five characters: the last five characters of four blanks and
// its decimal text.
std::string padCoordinate(int16_t value);

// The figure name of a row: "B_HSK" + tide + pattern + "A.PZK" (tide 1, pattern 4:
// B_HSK14A.PZK).
std::string fishingPortFigureName(int tide, int pattern);

// Appends the figure of a row to the figure list: its name line, its height line, the
// charts in use with their curves, grid, labels and the row's point, and "$E".
void writeFishingPortFigure(std::vector<std::string>& list, const std::string& name, const ChartCheckRow& row,
                            const ChartCurveTable& charts);

// The page and the figure list.
FishingPortPageLines fishingPortPageLines(const FishingPortPageData& data);

// The stem "<nn>HSKKJ" of the page number.
std::string fishingPortStem(int pageNumber);

// Writes <nn>HSKKJ.PZA and <nn>HSKKJ.PDT into the folder; the path of the file that could
// not be written, or nothing.
std::optional<std::filesystem::path> writeFishingPortPage(const std::filesystem::path& folder, int pageNumber,
                                                          const FishingPortPageData& data);

}  // namespace design
