// The pressure intensities entered by hand (FrmInpHatT), without widgets: the eight cases
// of one action (four tide levels, crest and trough or push and pull), their tab captions
// and switches, the texts of the intensity and uplift grids and their store, and the uplift
// derived from the pressure rows.
//
// A record's uplift of check point c, kind k (0 bottom, 1 crown) and face f (0 harbour
// outside, 1 harbour inside) is uplift[c][2k + f].
#pragma once
#include "design/model/dataset.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace design {

inline constexpr int kIntensityTabs = 8;
inline constexpr int kIntensityGridRows = 8;  // data rows of an intensity grid
inline constexpr int kUpliftGridRows = 15;    // one per check-point slot

// HtSw: 0 waves, 1 tsunami.
using IntensityRecords = std::array<PressureIntensityRecord, kIntensityTabs>;
IntensityRecords intensityRecordsOf(const PressureIntensityTable& t, int htSw);
void applyIntensityRecords(const IntensityRecords& records, int htSw, PressureIntensityTable& t);

double& upliftOf(PressureIntensityRecord& r, int checkPoint, int kind, int face);
double upliftOf(const PressureIntensityRecord& r, int checkPoint, int kind, int face);

// The load case of tab i: tide (i div 2) x 6 + action (0 waves, 2 tsunami) x 2 + direction.
int intensityLoadCase(int htSw, int tab);
// "H.W.L. +1.500m 波の山": the tide name, its level text read as a number with three
// decimals and a plus sign, and the direction.
std::string intensityTabCaption(int htSw, int tab, const std::string& tideName, const std::string& levelText);
// The first tab whose load case is switched on; -1 when none is.
int firstEnabledIntensityTab(int htSw, const std::array<bool, 24>& cases);

// The hints of the pressure and uplift columns on tab i.
std::string intensityHint(int tab);
std::string upliftHint(int tab);

// The uplift grid's label of check-point slot c: "a点 ( -5.000m)" / "Sec.1 ( -5.000m)" for a
// slot in use, "d" / "Sec.4" for one that is not.
std::string upliftRowLabel(const DataSet& ds, int c);

// The grid rows of a side (an empty first cell and the four values "0.000") and the number
// of data rows its grid needs: eight, or nine for a side read with nine.
std::vector<std::string> intensityGridRows(const PressureIntensityRecord& r, int side);
int intensityGridDataRows(const PressureIntensityRecord& r, int side);
// The 15 rows of an uplift grid: label, outside, inside.
std::vector<std::string> upliftGridRows(const PressureIntensityRecord& r, int kind, const DataSet& ds);

// The text of a grid cell (row, column) as shown.
using IntensityCellText = std::function<std::string(int row, int column)>;
// Stores the `filled` data rows of an intensity grid; rows beyond keep their old values.
void storeIntensityRows(const IntensityCellText& cell, int filled, PressureIntensityRecord& r, int side);
// Stores the 15 rows of an uplift grid.
void storeUpliftRows(const IntensityCellText& cell, PressureIntensityRecord& r, int kind);
// The buoyancy switch from the three options shown (-1: none selected gives mode 3) and
// the two level boxes.
void storeBuoyancy(int selectedOption, const std::string& front, const std::string& back, PressureIntensityRecord& r);
// The option a record shows: its mode, or 0 for a mode outside 0-3.
int shownBuoyancyOption(const PressureIntensityRecord& r);

// The intensity of a side at level z: the first row whose lower end lies at or below z,
// none above the top row (at the top itself for the bottom, `crown` false) or with no row.
// A row whose ends lie at one level gives its upper intensity.
bool intensityAtLevel(const PressureIntensityRecord& r, int side, double z, bool crown, double& value);

// Derives the uplift of kind 0 (bottom, at each check point's front toe) or 1 (crown, at the
// crown level) of check points 0 to CheckPointCount - 1 from the front rows (outside face)
// and the back rows (inside face), rounded to 0.001 and signed by the case.
void deriveUplift(const DataSet& ds, int htSw, int tab, int kind, PressureIntensityRecord& r);

inline constexpr std::string_view kUpliftQuestionCaption = "確認";
std::string upliftQuestion(int kind);

}  // namespace design
