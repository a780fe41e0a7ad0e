// Page files: the report pages that the report viewer lays out. Every page is CP932 text
// with CR LF line ends, named by its two-digit page number, its stem and ".PDT".
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/checklist_format.h"
#include "platform/textfile.h"

namespace engine {

// Page-number table entries of the engine's pages.
enum PageEntry : int {
    kPageCheckList = 0,          // CHKLST
    kPageDesignConditions = 1,   // SKJKN
    kPageWavePressure = 6,       // HAATSU, TSUNAMI
    kPageWeight = 8,             // JIJYU
    kPageBuoyancy = 9,           // FURYOKU, FURYOKUA, FURYOKUB, FURYOKUC
    kPageDynamicPressure = 10,   // DOSUI
    kPageOtherForces = 12,       // GAIRYOKU
    kPagePartialStability = 13,  // SHOUSA (partial factors), ANCHOR
    kPageSafetyStability = 14,   // SHOUSA (safety factors)
    kPageEccentricLoad = 15,     // HENSIN
    kPageBackFill = 16,          // URAGOME
    kPageFillPullOut = 17,       // SNAKA
    kPageBearing = 18,           // SHIJI
    kPageLimitState = 21,        // GENKAI
    kPageFormwork = 23,          // KTWAKU
    kPageSummaryFigure = 25,     // KEKA
    kPageSummaryTable = 26,      // KEKB
};

// "%02d" of the page number of `entry`, then the stem and the extension:
// pageFileName(kPageWeight, "JIJYU") -> "08JIJYU.PDT" with the default table.
std::string pageFileName(int entry, std::string_view stem, std::string_view extension = ".PDT");

// The stamp line: "%4d%4d%4d%4d%4d%4d        %s" with RunStamp and the data title.
std::string pageStampLine();

// A page being written: create, title line, stamp line, then the writer's lines. The page is
// written beside its place and put there when it is closed whole; a run that stops while it
// is written (a fatal error unwinding the writer) discards it.
class PageWriter {
public:
    // Creates the page in the program folder; when it cannot be created the user is told
    // in a box naming it and isOpen() is false (every later call then does nothing).
    PageWriter(int entry, std::string_view stem);
    explicit PageWriter(const std::filesystem::path& path);
    ~PageWriter();
    bool isOpen() const { return out_.isOpen(); }
    const std::filesystem::path& path() const { return path_; }
    // Line 1 (the title) and line 2 (the stamp line).
    void header(std::string_view title);
    void line(std::string_view text = {});
    // "$M%d text" / "$N%d text".
    void heading(int level, std::string_view text);
    void summaryHeading(int level, std::string_view text);
    // "$%d  form" optionally followed by a figure name beginning at byte 21.
    void form(int digit, std::string_view formName, std::string_view figure = {});
    // "$0" and 18 blanks, then the figure name.
    void figure(std::string_view figureName);
    // "%02d  text".
    void content(int lineNumber, std::string_view text);
    void runningHeader(std::string_view formName = {});
    void blockSize(int lines);
    // "$E" and close.
    void end();
    bool close();
private:
    std::filesystem::path path_;
    OutputScope scope_;
    platform::TextWriter out_;
};

// A page built in memory before it is written whole (a test reads its lines): each line is noted
// in the page's output scope as PageWriter notes its own, so that a number formatted into a
// later line is named by the page's forms and headings above it.
class PageLines {
public:
    explicit PageLines(OutputScope& scope) : scope_(scope) {}
    void push_back(std::string line) {
        scope_.noteLine(line);
        lines_.push_back(std::move(line));
    }
    void insert(std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines) push_back(std::string(line));
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    OutputScope& scope_;
    std::vector<std::string> lines_;
};

// One line of the page formatted like printf (cformat).
inline void put(PageWriter& w, std::string_view format, std::initializer_list<FmtArg> args = {}) {
    w.line(cformat(format, args));
}

}  // namespace engine
