// The slope-stability export of the tsunami water-level trial: from the trial's load file
// <stem>_TUBSP.CSV, per wave direction (0 push, 1 pull) a data file of layout 3200,
// <stem>-押し波.RLP or <stem>-引き波.RLP, with the loads and terrain of the direction's last
// step that carries an eccentric load and a Bishop centre range covering the centre windows
// of all such steps, and a case list <stem>-押し波.SDD / -引き波.SDD with the loads of every
// such step, one line each. Boxes go through the notifier. No Qt.
#pragma once
#include "design/checks/slope_inputs.h"
#include "design/model/dataset.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class Notifier;
}

namespace design {

// One line of the trial's load file.
struct TrialLoadRow {
    double time = 0, frontLevel = 0, backLevel = 0;
    double direction = 0;  // 0 push wave, 1 pull wave
    int16_t valid = 0;     // 1 when the step carries an eccentric load
    double H = 0;          // horizontal load, kN/m
    double q = 0;          // load intensity on the loaded strip, kN/m2
    double X = 0;          // width of the loaded strip, m
    double B = 0;          // width of the wall bottom, m
    double i = 0;
};

struct TrialLoadRead {
    bool opened = false;
    int badLine = 0;  // the first line without ten items of the right types (1-based), 0 none
    std::vector<TrialLoadRow> rows;
    bool ok() const { return opened && badLine == 0; }
};

// Reads the lines of the load file; an empty line is passed over.
TrialLoadRead readTrialLoadLines(const std::vector<std::string>& lines);
TrialLoadRead readTrialLoadFile(const std::filesystem::path& path);

// A row carries a load of the direction.
bool trialRowQualifies(const TrialLoadRow& row, int direction);

// A line of the case list: the row's time, levels and seven values (strip ends, q, the
// wall-bottom level, H, the pass-through x and level), the right end of the strip (push)
// or its left end (pull) being the one passed.
std::string trialCaseListLine(const TrialLoadRow& row, double wallBottomLevel, double left, double right,
                              int direction);

// Writes the case list of the direction: one line per qualifying row, in file order.
// False, after a box, when its path is 255 bytes or more or it cannot be written.
bool writeTrialCaseList(double wallBottomLevel, double left, double right, int16_t direction,
                        const std::vector<TrialLoadRow>& rows, const DataSet& ds, platform::Notifier& notifier);

enum class TrialExport {
    Written,  // both files of the direction
    NoStep,   // no row qualifies: nothing written
    Stopped,  // a box told why; nothing more is to be written
};

// Writes the data file and the case list of the direction. `runDate` and `runTime` are
// those of the eccentric-load file as the window last read it (zeros when it has not).
TrialExport writeTrialRlp(int16_t direction, const DataSet& ds, const SlopeExportInputs& in,
                          const std::array<int16_t, 3>& runDate, const std::array<int16_t, 3>& runTime,
                          platform::Notifier& notifier);

// The closing box of the export, naming each direction that had no step to write.
std::string trialExportClosingText(bool pushWritten, bool pullWritten);

}  // namespace design
