// Item-level reading and writing of the project data file.
//
// Every section of the file is described once, as a walk over its fields that calls the
// operations of `SectionIO` in file order. The same walk writes the section (`ItemWriter`)
// and reads it back (`ItemReader`), so the two directions cannot drift apart.
//
// Two kinds of lines exist: whole-text lines (a string as it stands) and item lines
// (numbers separated by single commas). Writing, items go on the current line until
// `endLine`; reading, an item ends at a comma or a line end and line ends are otherwise not
// significant, while a whole-text line is always the whole next line.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace design::pfile {

// Why reading or writing stopped.
enum class FileError {
    None,
    CannotOpen,        // the file could not be opened (reading) or created (writing)
    UnexpectedEnd,     // the file ended where a line or an item was still expected
    BadNumber,         // an item that is not a number of its type (or outside its range)
    CountOutOfRange,   // a count larger than its table (or negative)
    WriteFailed,       // writing or replacing the target file failed
};

// Thrown inside the walks; caught by the frame, which turns it into a result.
struct FileFailure {
    FileError error = FileError::None;
    int line = 0;            // 1-based line of the file where the failure lies
    std::string detail;      // what was expected there, in the user's words ("実数の値")
    std::string field = {};  // writing: where a value that cannot be written stands
    std::string found = {};  // the item that was found instead (a bad number or count)
};

class SectionIO {
public:
    virtual ~SectionIO() = default;

    virtual bool reading() const = 0;
    // True while writing the template form (the initial data file).
    bool templateMode() const { return !reading() && mode_ == 2; }
    int mode() const { return mode_; }

    // A whole-text line.
    virtual void text(std::string& s) = 0;
    // Items of an item line.
    virtual void i16(int16_t& v) = 0;
    virtual void i32(int32_t& v) = 0;
    virtual void real(double& v) = 0;
    // A string item: quoted ("text", which may hold commas) or bare (up to the next comma or
    // the line end, blanks around it dropped). Writing always quotes it.
    virtual void stringItem(std::string& s) = 0;
    // The end of an item line (writing); reading ignores line ends between items.
    virtual void endLine() = 0;
    // Reading: true when nothing is left to read. Writing: always false.
    virtual bool atEnd() const = 0;
    // The 1-based line number that the next read or write concerns.
    virtual int currentLine() const = 0;

    // A 16-bit count item; reading refuses a value outside 0..max. Returns the count.
    int count(int16_t& n, int max, const char* what);
    // A 32-bit count of rows of `itemsPerRow` items each; reading refuses a negative
    // value or one larger than what the rest of the file could hold.
    int count32(int32_t& n, int itemsPerRow, const char* what);

    // The array routines: elements 0..n-1 as items, then the end of the line.
    void reals(double* values, int n);
    void ints(int16_t* values, int n);
    // Matrix routine: `rows` lines of `columns` reals (row-major, row stride `stride`).
    void realRows(double* values, int rows, int columns, int stride);

protected:
    explicit SectionIO(int mode) : mode_(mode) {}
    // Reading: an upper bound of the items left in the file.
    virtual std::size_t itemsLeftBound() const { return 0; }
    int mode_;
};

// Writes the walk as lines (UTF-8 in memory; the frame encodes them at the file boundary).
class ItemWriter final : public SectionIO {
public:
    explicit ItemWriter(int mode) : SectionIO(mode) {}
    bool reading() const override { return false; }
    void text(std::string& s) override;
    void textConst(std::string_view s);
    void i16(int16_t& v) override;
    void i32(int32_t& v) override;
    void real(double& v) override;
    void stringItem(std::string& s) override;
    void endLine() override;
    bool atEnd() const override { return false; }
    int currentLine() const override { return static_cast<int>(lines_.size()) + 1; }

    const std::vector<std::string>& lines() const { return lines_; }

private:
    void item(const std::string& text);
    std::vector<std::string> lines_;
    std::string current_;
    bool open_ = false;   // an item line has been started
    int items_ = 0;       // items of the current line so far
    std::string section_; // marker line of the section being written
};

// Reads the walk from the lines of a file.
class ItemReader final : public SectionIO {
public:
    explicit ItemReader(std::vector<std::string> lines) : SectionIO(0), lines_(std::move(lines)) {}
    bool reading() const override { return true; }
    void text(std::string& s) override;
    void i16(int16_t& v) override;
    void i32(int32_t& v) override;
    void real(double& v) override;
    void stringItem(std::string& s) override;
    void endLine() override {}
    bool atEnd() const override;
    int currentLine() const override { return static_cast<int>(line_) + 1; }

private:
    std::size_t itemsLeftBound() const override;
    // The text of the next item and the 1-based line it stands on.
    std::string nextItem(int& itemLine, const char* what);
    std::vector<std::string> lines_;
    std::size_t line_ = 0;   // index of the line being read
    std::size_t col_ = 0;    // position within it while items are taken from it
    bool inLine_ = false;    // items are being taken from lines_[line_]
};

}  // namespace design::pfile
