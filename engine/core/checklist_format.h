// printf-style formatting for the engine's listings, pages and figure records.
//
// The engine's writers build every line from fixed texts and printf formats ("%-16s",
// "%+8.3f", "%4d", "%1.*f", "%2x"). Two things differ from the C library: a text field's
// width is counted in CP932 bytes (a kanji is two columns on the printed page, whatever
// its UTF-8 length), and "%f" rounds an exact tie away from zero. Everything else follows
// printf: flags "-", "+", " ", "0", a width and a precision (either may be "*").
#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An argument of one formatting call. A text argument is viewed, not copied: it lives as
// long as the call's full expression (arguments are written in the call itself).
struct FmtArg {
    enum Kind { Int, Real, Text };
    Kind kind;
    long long i = 0;
    double d = 0;
    std::string_view s;

    FmtArg(int v) : kind(Int), i(v) {}
    FmtArg(long v) : kind(Int), i(v) {}
    FmtArg(long long v) : kind(Int), i(v) {}
    FmtArg(unsigned v) : kind(Int), i(v) {}
    FmtArg(char v) : kind(Int), i(static_cast<unsigned char>(v)) {}
    FmtArg(double v) : kind(Real), d(v) {}
    FmtArg(const char* v) : kind(Text), s(v ? v : "") {}
    FmtArg(const std::string& v) : kind(Text), s(v) {}
    FmtArg(std::string_view v) : kind(Text), s(v) {}
};

// Formats like snprintf with the conversions d, i, u, c, s, f, F, x, X and "%%". Missing
// arguments format as 0 or an empty text; surplus arguments are ignored.
//
// A number written to a page, a table or a result file must be one that a breakwater can
// have: finite and of a magnitude below 1e15 (beyond it the printed digits are noise). Any
// other ends the run as a fatal error whose box names the output being written and the
// quantity (the text before the number on its line); see failUnprintableValue.
std::string cformat(std::string_view format, std::initializer_list<FmtArg> args = {});

// True for a value that may be printed: finite and of magnitude below 1e15.
bool printableValue(double value);

// The fixed-decimal text of a value written to a page or a file (platform::formatFixed),
// after the check above; `quantity` names it in the box.
std::string fixedText(double value, int decimals, std::string_view quantity = {});
// The same padded on the left to `width` (platform::formatFixedWidth).
std::string fixedTextWidth(double value, int width, int decimals, std::string_view quantity = {});
// Checks a value before it is written in some other form (a "%g" text, an integer).
void checkPrintable(double value, std::string_view quantity = {});

// A page form named by the output being written, with the content lines written for its
// latest instance ("03  text" gives contents[3] = "text").
struct WrittenForm {
    std::string name;
    std::map<int, std::string> contents;
};

// Names the page or file being written while it lives; the innermost scope names the file
// in the box of a value that cannot be printed. PageWriter opens one for its page.
class OutputScope {
public:
    // A file (a page, a figure, a result file), a CSV table (its writer notes its titles and
    // headings), or a message box whose text shows the numbers (named by its caption).
    enum class Kind { File, Csv, Message };
    explicit OutputScope(std::string name, Kind kind = Kind::File);
    ~OutputScope();
    OutputScope(const OutputScope&) = delete;
    OutputScope& operator=(const OutputScope&) = delete;
    // A line of the page as it is written, kept as it stands: only a box reads the lines (a
    // form line "$0  VEZ_DS06.PFM" names the page form whose numbered lines "03  %7.3f"
    // follow, and a number on such a line has its caption in the form).
    void noteLine(std::string_view line);
    // A line of a CSV table that names the rows under it (level 0 the outermost: a case, a tide
    // level, a table of them); it ends the deeper titles and the headings above it.
    void noteTitle(int level, std::string_view line, bool written = true);
    // The titles of `level` and deeper and the headings end: a title of the level follows.
    void beginTitle(int level);
    // A line of a CSV table's column headings; a run of them heads the rows under it (a row of
    // groups over the columns' own headings), a heading after rows begins new headings. One not
    // `written` heads the rows without standing in this part of the file (it stands above, or
    // the file, read by a program, has none).
    void noteHeading(std::string_view line, bool written = true);
    // The output is a part of a file below `lines` lines written before it.
    void continueAfter(int lines);
private:
    friend class ScopeInFront;
    unsigned long id_;
};

// While it lives, `scope` is the innermost scope, before the scopes opened after it: a writer of
// two outputs at once (a page and its table) builds each line in the output it goes to.
class ScopeInFront {
public:
    explicit ScopeInFront(const OutputScope& scope);
    ~ScopeInFront();
    ScopeInFront(const ScopeInFront&) = delete;
    ScopeInFront& operator=(const ScopeInFront&) = delete;
private:
    unsigned long id_ = 0;
    std::size_t place_ = 0;   // where the scope stood before
};
// The name of the innermost open scope, empty when none is open.
std::string currentOutputName();
// True when the innermost open scope is a message box.
bool currentOutputIsMessage();

// Appends to `text`, the output's text in progress, a text formatted like cformat: a number is
// named by what `text` holds before it.
void appendFormatted(std::string& text, std::string_view format, std::initializer_list<FmtArg> args = {});

// For a page built as text before it is written: while it lives, the box of a number that
// cannot be printed reads `text` (its whole lines as page lines, its last line as the line
// the number is written on) for the innermost scope.
class TextInProgress {
public:
    explicit TextInProgress(const std::string& text);
    ~TextInProgress();
    TextInProgress(const TextInProgress&) = delete;
    TextInProgress& operator=(const TextInProgress&) = delete;
private:
    unsigned long id_ = 0;
    const std::string* previous_ = nullptr;
};

// The page forms named by the lines of the innermost scope so far, each with the content
// lines of its latest instance: the last eight forms since the page's last heading, the one in
// use last.
std::vector<WrittenForm> writtenForms();
// The last, unfinished line of the innermost scope's text in progress (empty when none).
std::string lineInProgress();

// The caption of field `slot` of the last of `forms` (page forms of the program folder, read
// by the one reader of page forms), as the box names the quantity: the text before the field,
// else the row's label and the column heading over the field in its form or in the forms
// before it (page_forms::fieldCaption); empty when no form can be read or nothing names it.
std::string formFieldCaption(const std::vector<WrittenForm>& forms, int slot);

// Names the quantity of the numbers formatted while it lives, for a line built in pieces
// (a row label, then one cell per tide): the box takes it when the text before the number
// names nothing.
class QuantityScope {
public:
    explicit QuantityScope(std::string name);
    ~QuantityScope();
    QuantityScope(const QuantityScope&) = delete;
    QuantityScope& operator=(const QuantityScope&) = delete;
};
std::string currentQuantityName();

// The heading of column `column` (0 for the first) of a CSV table under its two heading rows:
// the group over it (the nearest cell of `groupRow` at or before it that is not empty), then
// its own heading in `headRow`, joined by one blank.
std::string csvColumnHeading(std::string_view groupRow, std::string_view headRow, int column);

// Names the row or table of the numbers formatted while it lives (a block of the wall's
// table): the box puts it before the caption found for the number ("Aブロック 《本体》" before
// "横断方向 幅 (m)").
class QuantityHeading {
public:
    explicit QuantityHeading(std::string name);
    ~QuantityHeading();
    QuantityHeading(const QuantityHeading&) = delete;
    QuantityHeading& operator=(const QuantityHeading&) = delete;
};
// The open headings, outermost first, joined by one blank.
std::string currentQuantityHeading();

// The name that the box of a refused value gives it: `quantity` (what its writer names it, else
// its place: the caption of its field, the text before it on its line, its column's heading),
// made one that names something and holds no "=" (the text before the first "="), after the
// places that the writer and the output give (the headings of the page, the titles of the CSV
// table: a block, a section, a case, a tide level); when nothing names it, its line in the
// output. Never empty.
// `formatted` is the text of the formatting call before the number, `fieldWidth` the width of
// the number's field (0 for none): a number in a row of a table without labels is named by the
// heading over its cells.
std::string refusedValueName(std::string_view formatted, std::string_view quantity = {}, int fieldWidth = 0);

// Tests: while set, the probe sees every number formatted for an output with the name the box
// would give it were it refused.
struct ValueNameSeen {
    std::string output;
    OutputScope::Kind kind = OutputScope::Kind::File;
    std::string name;     // as the box would name it
    std::string line;     // the line of the output up to the number and the number
    std::string number;   // the number's text (empty for a value checked before it is written)
    int lineNumber = 0;   // the lines of the output written before the number's
};
using ValueNameProbe = std::function<void(const ValueNameSeen&)>;
void setValueNameProbe(ValueNameProbe probe);

// The page forms read for the names of a run are read again (a run begins).
void forgetPageForms();

// A value that cannot be printed: the fatal box (the output, the value's name as
// refusedValueName gives it, the value in short form), VEXRES.DAT and VEXHSK.DAT of the run removed, status -1. Defined by the
// engine's entry; it formats nothing through cformat, so it never comes back here.
[[noreturn]] void failUnprintableValue(double value, std::string_view quantity);

}  // namespace engine
