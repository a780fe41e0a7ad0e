/*
 * Reads and writes the text lines that keep the dialog inputs of the floating check, and supplies
 * its result lines, file names, page head lines and error text. One table, kLines, gives the order
 * of the lines and drives both the reader and the writer, so a change there reaches both. The
 * reader begins with the default inputs and takes over the file group by group, so a file that
 * ends at a group boundary counts as complete and keeps the defaults for the rest.
 */
#include "design/checks/floating_files.h"

#include <cstdio>

#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace design {

namespace {

enum class LineKind { Number, Name, Switch };

struct FileLine {
    LineKind kind;
    int index;  // into values, names, or 0 the mat switch / 1 the seawater switch
};

// The 22 lines in file order.
constexpr std::array<FileLine, 22> kLines = {{
    {LineKind::Number, kInBallastThickness},
    {LineKind::Number, kInBallastUnitWeight},
    {LineKind::Name, kNameBallast},
    {LineKind::Number, kInStabiliser1Thickness},
    {LineKind::Number, kInStabiliser1UnitWeight},
    {LineKind::Name, kNameStabiliser1},
    {LineKind::Number, kInCentreTolerance},
    {LineKind::Number, kInCalculationPitch},
    {LineKind::Number, kInMatThickness},
    {LineKind::Number, kInMatUnitWeight},
    {LineKind::Switch, 0},
    {LineKind::Number, kInStabiliser2Thickness},
    {LineKind::Number, kInStabiliser2UnitWeight},
    {LineKind::Name, kNameStabiliser2},
    {LineKind::Number, kInFreeboardAllowable},
    {LineKind::Number, kInClearanceAllowable},
    {LineKind::Number, kInMoundDepth},
    {LineKind::Name, kNameLoad},
    {LineKind::Number, kInLoadWeight},
    {LineKind::Number, kInLoadX},
    {LineKind::Number, kInLoadY},
    {LineKind::Switch, 1},
}};

// The line after the last of each group: older files end after one of them.
constexpr std::array<std::size_t, 5> kGroupEnds = {11, 15, 17, 21, 22};

// The first item of a number line.
std::optional<double> numberItem(const std::string& line) {
    // Without a comma find() gives npos and the whole line is parsed; "12.5,abc" gives 12.5.
    return platform::parseReal(line.substr(0, line.find(',')));
}

}  // namespace

FloatingDialogInputs defaultFloatingInputs() {
    FloatingDialogInputs in;
    // Listed by position in the order of the kIn and kName index constants, not in file order, so
    // the constants and these lists must change together.
    in.values = {0, 22.6, 0, 18, 0.005, 0.01, 0, 0, 0, 22.6, 1, 1, 0, 0, 0, 0};
    in.names = {"コンクリート", "砂", "押さえｺﾝｸﾘｰﾄ", ""};
    return in;
}

FloatingInputFileRead readFloatingInputLines(const std::vector<std::string>& lines) {
    FloatingInputFileRead read{defaultFloatingInputs(), 0};
    std::size_t start = 0;
    for (std::size_t g = 0; g < kGroupEnds.size(); ++g) {
        // An older file ends before a group (the first group is always there).
        if (g > 0 && start >= lines.size()) break;
        FloatingDialogInputs group = read.inputs;
        for (std::size_t i = start; i < kGroupEnds[g]; ++i) {
            if (i >= lines.size()) {
                read.badLine = static_cast<int>(i) + 1;
                return read;
            }
            const FileLine& l = kLines[i];
            if (l.kind == LineKind::Name) {
                group.names[static_cast<std::size_t>(l.index)] = lines[i];
                continue;
            }
            const std::optional<double> v = numberItem(lines[i]);
            std::optional<int16_t> sw;
            if (v && l.kind == LineKind::Switch) sw = platform::roundToInt16(*v);
            if (!v || (l.kind == LineKind::Switch && !sw)) {
                read.badLine = static_cast<int>(i) + 1;
                return read;
            }
            if (l.kind == LineKind::Number)
                group.values[static_cast<std::size_t>(l.index)] = *v;
            else if (l.index == 0)
                group.matUnderFootingSwitch = *sw;
            else
                group.seawaterSwitch = *sw;
        }
        read.inputs = group;
        start = kGroupEnds[g];
    }
    return read;
}

// An empty result means that the file itself could not be read; a bad line comes back in badLine
// instead.
std::optional<FloatingInputFileRead> readFloatingInputFile(const std::filesystem::path& path) {
    const auto lines = platform::readTextLines(path);
    if (!lines) return std::nullopt;
    return readFloatingInputLines(*lines);
}

std::vector<std::string> floatingInputLines(const FloatingDialogInputs& inputs) {
    std::vector<std::string> lines;
    for (const FileLine& l : kLines) {
        const auto i = static_cast<std::size_t>(l.index);
        switch (l.kind) {
        case LineKind::Number: lines.push_back(platform::formatReal15(inputs.values[i])); break;
        case LineKind::Name: lines.push_back(inputs.names[i]); break;
        case LineKind::Switch:
            lines.push_back(std::to_string(l.index == 0 ? inputs.matUnderFootingSwitch : inputs.seawaterSwitch));
            break;
        }
    }
    return lines;
}

std::vector<std::string> floatingResultLines(double shownDraft, double matThickness, double matUnitWeight) {
    // The draft goes through its three-decimal text, so the result holds the number as shown:
    // 5.1234 becomes 5.123.
    const double draft = platform::readLeadingNumber(platform::formatPattern(shownDraft, "0.000"));
    return {"1", platform::formatReal15(draft), platform::formatReal15(matThickness),
            platform::formatReal15(matUnitWeight)};
}

bool readsFloatingInputFile(const DataSet& data) { return data.working.DataName != kUntitled; }

// Untitled data has no path of its own, so its file goes to the program folder. The extension is
// appended as it is and has to bring its own dot.
std::filesystem::path floatingSideFile(const DataSet& data, const std::string& extension) {
    if (!readsFloatingInputFile(data))
        return std::filesystem::path(data.working.ProgramFolder) / ("UNTITLED" + extension);
    return platform::resolvePathNoCase(std::filesystem::path(data.working.DataPathStem + extension));
}

// Page 3 at position 7 gives 03FYJ07.PDT.
std::string floatingPageFileName(int pageNumber, int position) {
    char name[32];
    std::snprintf(name, sizeof name, "%02dFYJ%02d.PDT", pageNumber, position);
    return name;
}

std::array<std::string, 2> floatingPageHeadLines(const std::tm& now) {
    char stamp[64];
    // tm_year counts from 1900 and tm_mon from 0, so March 2024 arrives as 124 and 2 and is
    // written as 24 and 03.
    std::snprintf(stamp, sizeof stamp, "  %02d  %02d  %02d  %02d  %02d  %02d        ", now.tm_year % 100,
                  now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    return {"浮遊時安定計算", stamp};
}

std::string floatingInputFileMessage(const std::filesystem::path& path, int line) {
    return "ファイル[" + path.string() + "]の" + std::to_string(line) +
           "行目が読めません。読めた項目のほかは初期値を表示します。";
}

}  // namespace design
