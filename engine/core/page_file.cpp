/*
 * Names report pages and writes their marked-up lines through a platform::TextWriter. The markup
 * methods only format their text; each passes it to line(), which notes it in the page's output
 * scope and then writes it. end() writes the last mark and closes the page, while the destructor
 * closes a page left open unless the stack is unwinding.
 */
#include "engine/core/page_file.h"

#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "common/page_lines.h"

namespace engine {

std::string pageFileName(int entry, std::string_view stem, std::string_view extension) {
    int number = entry;
    // An entry outside 0..kPageNumbers-1 does not index the table; it is printed as the page
    // number itself.
    if (entry >= 0 && entry < kPageNumbers) number = PageNumberTable[static_cast<std::size_t>(entry)];
    std::string name = design::pageNumberText(number);
    name += stem;
    name += extension;
    return name;
}

std::string pageStampLine() {
    // RunStamp and condition.dataTitle are read at the moment of the call, so both must be set
    // before header() writes the page's second line.
    const RunStampValues& s = RunStamp;
    return design::pageStampLine({s.year, s.month, s.day, s.hour, s.minute, s.second}, condition.dataTitle);
}

PageWriter::PageWriter(int entry, std::string_view stem) : PageWriter(programFile(pageFileName(entry, stem))) {}

PageWriter::PageWriter(const std::filesystem::path& path) : path_(path), scope_(path.filename().string()) {
    if (!out_.openReplacing(path_))
        tellOutputNotWritten(path_.filename().string(),
                             "帳票ファイル (" + path_.filename().string() + ") が作成できません。");
}

PageWriter::~PageWriter() {
    // A run that stops while the page is written leaves no page cut short: its writer
    // discards the page as it unwinds, and an earlier one of its name stays as it was.
    if (!out_.unwinding()) close();
}

void PageWriter::header(std::string_view title) {
    line(title);
    line(pageStampLine());
}

void PageWriter::line(std::string_view text) {
    if (!out_.isOpen()) return;
    // Noted before it is written, so the scope already knows this line when a number is formatted
    // for the next one.
    scope_.noteLine(text);
    out_.line(text);
}

void PageWriter::heading(int level, std::string_view text) {
    line("$M" + std::to_string(level) + " " + std::string(text));
}

void PageWriter::summaryHeading(int level, std::string_view text) {
    line("$N" + std::to_string(level) + " " + std::string(text));
}

void PageWriter::form(int digit, std::string_view formName, std::string_view figureName) {
    line(design::pageFormLine(digit, formName, figureName));
}

// The mark and 18 blanks fill 20 bytes, so the name begins at byte 21, the same column as the
// figure name in form().
void PageWriter::figure(std::string_view figureName) { line("$0" + std::string(18, ' ') + std::string(figureName)); }

void PageWriter::content(int lineNumber, std::string_view text) {
    line(design::pageContentLine(lineNumber, text));
}

void PageWriter::runningHeader(std::string_view formName) { line("$H  " + std::string(formName)); }

void PageWriter::blockSize(int lines) { line("$R  " + std::to_string(lines)); }

void PageWriter::end() {
    line("$E");
    close();
}

bool PageWriter::close() {
    // A page that is not open counts as success and tells nothing, which lets the destructor run
    // after end() without a second message.
    if (!out_.isOpen()) return true;
    const bool ok = out_.close();
    if (!ok)
        tellOutputNotWritten(path_.filename().string(),
                             "帳票ファイル (" + path_.filename().string() + ") が書き込めません。");
    return ok;
}

}  // namespace engine
