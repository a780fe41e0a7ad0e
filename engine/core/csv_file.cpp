/*
 * Each line of a table goes to the naming scope before the sink behind put(), so the scope already
 * knows the title, heading or row when it is written.
 */
#include "engine/core/csv_file.h"

#include "engine/core/entry.h"

namespace engine {

void CsvTable::title(int level, std::string_view line) {
    scope_.noteTitle(level, line);
    put(line);
}

void CsvTable::heading(std::string_view line) {
    scope_.noteHeading(line);
    put(line);
}

void CsvTable::headingsNotWritten(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) scope_.noteHeading(line, false);
}

void CsvTable::line(std::string_view text) {
    scope_.noteLine(text);
    put(text);
}

void CsvTable::line(CsvRow& row) {
    line(row.text());
    row.finish();
}

CsvFile::CsvFile(std::string name) : CsvTable(std::move(name)) {
    // The parameter was moved from and hides the accessor, hence this->name().
    if (!out_.openReplacing(programFile(this->name())))
        tellOutputNotWritten(this->name(), "CSVファイル (" + this->name() + ") が作成できません。");
}

CsvFile::~CsvFile() {
    // A run that stops while the file is written leaves it out (the writer discards it).
    if (out_.unwinding()) return;
    // A file that never opened was already told in the constructor, so isOpen() prevents a second
    // box.
    if (out_.isOpen() && !out_.close())
        tellOutputNotWritten(name(), "CSVファイル (" + name() + ") が書き込めません。");
}

}  // namespace engine
