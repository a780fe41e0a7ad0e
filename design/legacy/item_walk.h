// Item walks over the files of the older data-file generations and of the sibling
// quay-wall program Dorrafel.
//
// Those files are sequential text: comma-separated items, quoted or bare strings, and
// whole text lines, read strictly in order whatever the line breaks. Each layout is written
// down once, as a walk over its items on the project data file's item reader
// (projectfile_io.h); the same walk, given the item writer, writes a file of that layout
// (the tests build their data sets of the older generations so).
//
// A read failure is a pfile::FileFailure thrown from inside the walk; the frame that opened
// the file turns it into the box of that file.
#pragma once
#include "design/model/projectfile_io.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace platform {
class Notifier;
}

namespace design::legacy {

using pfile::FileError;
using pfile::FileFailure;
using pfile::SectionIO;

// The walk's side of the file: items of either direction, and the item line being written,
// so that a whole text line always starts a line of its own.
class ItemWalk {
public:
    explicit ItemWalk(SectionIO& io) : io_(io) {}

    bool reading() const { return io_.reading(); }
    // Reading: nothing is left in the file. Writing: never.
    bool ended() const { return io_.atEnd(); }
    // The item file for a walk of the project data file (the item line ended first).
    SectionIO& io();

    void i16(int16_t& v);
    void real(double& v);
    void stringItem(std::string& s);
    // Elements from .. from + n - 1 of an array.
    template <class A>
    void i16s(A& a, int n, int from = 0) {
        for (int k = from; k < from + n; ++k) i16(a[static_cast<std::size_t>(k)]);
    }
    template <class A>
    void reals(A& a, int n, int from = 0) {
        for (int k = from; k < from + n; ++k) real(a[static_cast<std::size_t>(k)]);
    }
    // A 16-bit count; reading refuses a value outside 0..max.
    int count(int16_t& n, int max, const char* what);
    // A 16-bit index; reading refuses a value outside first..last.
    void index(int16_t& v, int first, int last, const char* what);
    // A whole text line as it stands, or with its blanks around it dropped on reading.
    void line(std::string& s);
    void trimmedLine(std::string& s);
    // Items and lines read and not kept (written as 0 or as an empty line).
    void dropI16(int n = 1);
    void dropReals(int n = 1);
    void dropLines(int n = 1);
    void dropStrings(int n = 1);
    // Ends the item line being written (reading: nothing).
    void end();
    // A read error at the current item: a count or an index outside its table.
    [[noreturn]] void fail(const char* what) const;

private:
    SectionIO& io_;
    bool open_ = false;
};

// The two texts of one file's boxes.
struct FileTexts {
    const char* openError;
    const char* readError;
};

// Captions of the boxes: those of the older data generations, or the import's one.
struct BoxCaptions {
    const char* openError;
    const char* readError;
};
inline constexpr BoxCaptions kOldDataCaptions{"OpenError", "ReadError"};
inline constexpr BoxCaptions kImportCaptions{"インポートエラー", "インポートエラー"};

// The box of a file that cannot be opened or read: the text, a line break and the path in
// square brackets, a warning icon and an OK button.
void showFileBox(platform::Notifier& notifier, const char* caption, const char* text,
                 const std::filesystem::path& path);

// Opens the file and runs the walk over its items. A file that cannot be opened, or a walk
// that fails, shows the file's box and returns what went wrong (None when the walk ran to
// its end).
FileError readFileItems(const std::filesystem::path& path, const FileTexts& texts, const BoxCaptions& captions,
                        platform::Notifier& notifier, const std::function<void(ItemWalk&)>& walk);

// A side file of a data file: the data path without its extension, followed by `suffix`;
// the name is found whatever the case of its letters.
std::filesystem::path sideFilePath(const std::filesystem::path& dataPath, const std::string& suffix);

// A path in the folder of `path` whose name is that of `path` less its last `drop`
// characters, followed by `suffix`; the name is found whatever the case of its letters.
std::filesystem::path besidePath(const std::filesystem::path& path, std::size_t drop, const std::string& suffix);

// The last character of a path ("2" chooses the second generation of every layout).
bool endsWith2(const std::filesystem::path& path);
bool endsWith3(const std::filesystem::path& path);

}  // namespace design::legacy
