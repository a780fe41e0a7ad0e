// Report page files (*.PDT): the lines of the page markup, and the order of the pages in
// the report. The one reading of page lines: the report viewer prints its pages by it, and
// the engine notes by it which form instance a value it writes falls in.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace page_forms {

namespace fs = std::filesystem;

enum class LineKind {
    Heading,         // "$M0 text" / "$N1 text"
    Form,            // "$0  NAME.PFM" [figure] [" /F"]
    Figure,          // "$0" + blanks + "NAME.PZK"
    Content,         // "NN  text"
    RunningHeader,   // "$H  NAME.PFM"; an empty name clears it
    BlockSize,       // "$R  n"
    End,             // "$E"
    Text,            // any other line: printed as it stands
};

struct PageLine {
    LineKind kind = LineKind::Text;
    int digit = 0;           // heading level; form or figure digit 0, 1, 2
    bool summary = false;    // "$N" heading
    int number = 0;          // content line number; block size
    std::string name;        // form name
    std::string figure;      // figure name
    bool total = false;      // " /F": the form is a total row
    std::string text;        // heading, content or plain text
};

// The stamp line: six numbers (year modulo 100, month, day, hour, minute, second) and the
// data title; `valid` false when the line does not hold six numbers (then `raw` is shown).
struct Stamp {
    bool valid = false;
    int values[6] = {};
    std::string dataTitle;
    std::string raw;
    std::string display() const;   // "26/04/03 09:05:07"
};

struct PageFile {
    fs::path path;
    std::string fileName;
    int number = -1;        // leading digits of the file name, -1 when it has none
    std::string stem;       // between the number and ".PDT", upper case
    std::string title;      // line 1
    Stamp stamp;            // line 2
    std::vector<PageLine> lines;   // lines 3 onward, up to "$E"
    bool ended = false;            // the page holds its "$E" line
};

// One markup line (UTF-8).
PageLine parsePageLine(std::string_view line);

// A page from its lines (UTF-8). Lines starting with "##" (control lines such as
// "## HSK END") are not part of the print and are dropped; nothing after "$E" is read.
PageFile parsePage(const std::vector<std::string>& lines, const std::string& fileName);

// Whether the writer of a page of this stem ends it with "$E": every page but the tide-level
// trial's design-wave page (HAKOU), the fill pull-out page (SNAKA), the caisson floating pages
// (FYJ and the caisson's position) and the tsunami trial's report (TRIAL), which have none.
bool pageEndsWithEndLine(const std::string& stem);
// A page cut short: its writer ends it with "$E", and it has none (a run stopped while it
// was being written, or a copy broken off).
bool pageCutShort(const PageFile& page);

// Reads a page file (CP932); nullopt when it cannot be read.
std::optional<PageFile> readPage(const fs::path& path);

// The number and stem of a page file name ("09FURYOKUA.PDT" -> 9, "FURYOKUA").
void splitPageName(const std::string& fileName, int& number, std::string& stem);

// Report order: by page number; pages of the same number by the engine's order of stems
// (the order of its page-number table), stems it does not write after them by name; names
// without a number last.
bool pageOrderLess(const std::string& a, const std::string& b);

// The page files of a folder in report order.
std::vector<fs::path> pageFilesInOrder(const fs::path& folder);

}  // namespace page_forms
