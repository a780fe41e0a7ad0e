// The trial report of the tsunami water-level trial: one page <nn>TRIAL.PDT with the water-level
// history (the chart bitmap, extremes, largest differences) and, per direction and check,
// the worst time steps of each check point and the largest bottom reactions; and the figure
// list <nn>TRIAL.PZA that places the chart on the page. Three writers, by the generation of
// the summary file: version 4, versions 2 and 3, versions 0 and 1. No Qt.
#pragma once
#include "design/model/dataset.h"
#include "design/trials/tsunami_trial_file.h"

#include <filesystem>
#include <string>
#include <vector>

namespace design {

// The most ranked rows a report prints per list.
inline constexpr int kTrialReportRankLimit = 20;

// One formula line of a version-4 row: mode 0 the overflow and formula name, 1 aI, ηf, ηr,
// any other αf, αr and (with `alphaLambda`) α, λ.
std::string formatTrialFormulaColumns(int mode, bool alphaLambda, const TrialStepConditions& s);
// One formula line of a version-2/3 row: mode 0 as above, any other all coefficients.
std::string formatTrialFormulaColumnsCompact(int mode, bool alphaLambda, const TrialStepConditions& s);

// The placed size of the chart in figure units and the height count of the figure list.
struct TrialFigurePlacement {
    int width = 0, height = 0, lines = 0;
};
// Versions 2 to 4 fit the bitmap into 3800 x 1300; versions 0 and 1 make it 3200 wide.
TrialFigurePlacement trialFigurePlacement(int widthPixels, int heightPixels, bool version1);

struct TrialReportInputs {
    const TsunamiTrialData* trial = nullptr;
    const WaterLevelHistory* history = nullptr;
    double tideLevel = 0, startTime = 0, endTime = 0;
    int method = 0;
    int16_t labelStyle = 0;
    std::string checkRatioName, dataName;
    std::string bitmapName;  // empty when no chart bitmap was made
    int bitmapWidth = 0, bitmapHeight = 0;
};

TrialReportInputs trialReportInputs(const TsunamiTrialData& trial, const DataSet& ds,
                                    const std::string& checkRatioName);

struct TrialReport {
    std::vector<std::string> page;
    std::vector<std::string> figureList;  // empty: the page places no chart
};

// The writer of the data's version: below 2 version 1, 4 version 4, others version 2.
TrialReport trialReport(const TrialReportInputs& in);
TrialReport trialReportV4(const TrialReportInputs& in);
TrialReport trialReportV2(const TrialReportInputs& in);
TrialReport trialReportV1(const TrialReportInputs& in);

// Writes <nn>TRIAL.PDT and, when the report has one, <nn>TRIAL.PZA into the folder; the
// file that could not be written, empty when both were.
std::filesystem::path writeTrialReport(const std::filesystem::path& folder, int pageNumber, const TrialReport& report);

}  // namespace design
