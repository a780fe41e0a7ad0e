// The engine's CSV tables. Every line of a CSV file goes through one of these, so that the box
// of a value that cannot be written names it as a reader of the table finds it: by the titles
// over its rows (a case, a tide level, a table of them), its row's label and its column's
// heading.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/checklist_format.h"
#include "platform/textfile.h"

namespace engine {

class CsvRow;

class CsvTable {
public:
    explicit CsvTable(std::string name) : name_(std::move(name)), scope_(name_, OutputScope::Kind::Csv) {}
    virtual ~CsvTable() = default;
    CsvTable(const CsvTable&) = delete;
    CsvTable& operator=(const CsvTable&) = delete;
    const std::string& name() const { return name_; }
    const OutputScope& scope() const { return scope_; }
    // A line that names the rows under it, level 0 the outermost; the titles deeper than it and
    // the headings above it end.
    void title(int level, std::string_view line);
    // The same with the line made by `make` (a title that shows numbers: a tide level): the
    // titles deeper than it end before it is made.
    template <typename Make>
        requires std::is_invocable_v<Make>
    void title(int level, Make&& make) {
        scope_.beginTitle(level);
        title(level, std::string_view(std::string(make())));
    }
    // A line of column headings; a run of them heads the rows under it (the last one the
    // columns' own headings, those above it groups over the columns from theirs on).
    void heading(std::string_view line);
    // Headings that head the rows written next without being written here: a file read by a
    // program holds none, or they stand above the rows written before (a table written in parts).
    void headingsNotWritten(std::initializer_list<std::string_view> lines);
    // The titles of `level` and deeper end: the rows after belong to the titles above.
    void endTitles(int level) { scope_.beginTitle(level); }
    // A title that names the rows written next without being written (a file read by a program).
    void titleNotWritten(int level, std::string_view line) { scope_.noteTitle(level, line, false); }
    // This part of the table stands below `lines` lines of its file written before it.
    void continueAfter(int lines) { scope_.continueAfter(lines); }
    // A row, or any other line.
    void line(std::string_view text = {});
    // A row built in pieces, which ends its building.
    void line(CsvRow& row);

protected:
    virtual void put(std::string_view line) = 0;

private:
    std::string name_;
    OutputScope scope_;
};

// A CSV file of the program folder, written beside its place as it goes and put there whole
// when the table ends; one that cannot be created or written is told to the user and left out,
// and the run goes on. A run that stops while it is written leaves it out.
class CsvFile : public CsvTable {
public:
    explicit CsvFile(std::string name);
    ~CsvFile() override;
    bool isOpen() const { return out_.isOpen(); }

protected:
    void put(std::string_view line) override { out_.line(line); }

private:
    platform::TextWriter out_;
};

// A CSV table written through a writer that its owner opens and closes (a trial's file, which
// goes in place with the others of its set).
class CsvOnWriter : public CsvTable {
public:
    CsvOnWriter(std::string name, platform::TextWriter& out) : CsvTable(std::move(name)), out_(out) {}

protected:
    void put(std::string_view line) override { out_.line(line); }

private:
    platform::TextWriter& out_;
};

// A CSV table kept in memory; its writer saves the lines.
class CsvText : public CsvTable {
public:
    using CsvTable::CsvTable;
    const std::vector<std::string>& lines() const { return lines_; }

protected:
    void put(std::string_view line) override { lines_.emplace_back(line); }

private:
    std::vector<std::string> lines_;
};

// A row of the innermost table being built in pieces: a number formatted into it while it is
// built is named by its column (the pieces before it counted), so that a row is built here, not
// of pieces joined after they were formatted.
class CsvRow {
public:
    explicit CsvRow(std::string start = {}) : text_(std::move(start)) { building_.emplace(text_); }
    CsvRow(const CsvRow&) = delete;
    CsvRow& operator=(const CsvRow&) = delete;
    CsvRow& operator+=(std::string_view piece) {
        text_ += piece;
        return *this;
    }
    const std::string& text() const { return text_; }
    // The row is written: the numbers formatted after it belong to the next line.
    void finish() { building_.reset(); }

private:
    std::string text_;
    std::optional<TextInProgress> building_;
};

}  // namespace engine
