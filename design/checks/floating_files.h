// The files of the floating-stability examination beside the data file: the inputs of the
// dialog (<stem>.KFD, 22 lines: numbers one a line, names as they stand; older files end
// after one of the groups), the short result file (<stem>.KFU), and the name and head lines
// of the page file in the program folder. An untitled data set keeps its files as
// UNTITLED.KFD and UNTITLED.KFU in the program folder. No Qt.
#pragma once
#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "design/checks/floating_records.h"
#include "design/model/dataset.h"

namespace design {

// What the dialog's boxes hold: the 16 numbers of FloatingStabilityInputs::inputValues, the
// four names and the two switches.
struct FloatingDialogInputs {
    std::array<double, kFloatingInputCount> values{};
    std::array<std::string, 4> names{};
    int16_t matUnderFootingSwitch = 0;
    int16_t seawaterSwitch = 0;
};

// The inputs of a dialog that reads no input file.
FloatingDialogInputs defaultFloatingInputs();

// An input file as read: the inputs (the groups read whole keep the file's values, the
// rest the defaults) and, when the file ends inside a group or a number line holds no
// number, the 1-based line where reading stopped (0 when the file read whole).
struct FloatingInputFileRead {
    FloatingDialogInputs inputs;
    int badLine = 0;
};

FloatingInputFileRead readFloatingInputLines(const std::vector<std::string>& lines);
// nullopt when the file cannot be opened.
std::optional<FloatingInputFileRead> readFloatingInputFile(const std::filesystem::path& path);

// The 22 lines of the input file.
std::vector<std::string> floatingInputLines(const FloatingDialogInputs& inputs);

// The 4 lines of the result file: 1, the shown draft rounded to 0.001, the mat thickness and
// its unit weight.
std::vector<std::string> floatingResultLines(double shownDraft, double matThickness, double matUnitWeight);

// <stem><extension> of a named data set, else UNTITLED<extension> in the program folder.
std::filesystem::path floatingSideFile(const DataSet& data, const std::string& extension);

// True when the input file is to be read at opening (a named data set only).
bool readsFloatingInputFile(const DataSet& data);

// "NNFYJMM.PDT": the page number in two digits and the caisson's position in the dialog's
// list (from 0) in two digits.
std::string floatingPageFileName(int pageNumber, int position);

// The two head lines of the page file: the title and the stamp of the calculation (each of
// year, month, day, hour, minute and second in two digits after two blanks, then eight
// blanks; no title follows).
std::array<std::string, 2> floatingPageHeadLines(const std::tm& now);

// The box that names an input file which could not be read whole.
std::string floatingInputFileMessage(const std::filesystem::path& path, int line);

}  // namespace design
