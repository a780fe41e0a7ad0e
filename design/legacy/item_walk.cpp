/*
 * Carries items and text lines in either direction over one SectionIO, so a single walk serves for
 * reading and writing. Item calls set open_ and end() clears it; io() and line() go through end()
 * first, so neither starts in the middle of a written item line. readFileItems loads a file, runs
 * the caller's walk over it and turns a thrown FileFailure into a box and an error code. The path
 * helpers find the files that lie beside a data file.
 */
#include "design/legacy/item_walk.h"

#include "design/shell/datafiles.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace design::legacy {

namespace fs = std::filesystem;

SectionIO& ItemWalk::io() {
    end();
    return io_;
}

void ItemWalk::i16(int16_t& v) {
    io_.i16(v);
    open_ = true;
}

void ItemWalk::real(double& v) {
    io_.real(v);
    open_ = true;
}

void ItemWalk::stringItem(std::string& s) {
    io_.stringItem(s);
    open_ = true;
}

int ItemWalk::count(int16_t& n, int max, const char* what) {
    open_ = true;
    return io_.count(n, max, what);
}

void ItemWalk::index(int16_t& v, int first, int last, const char* what) {
    i16(v);
    // The item is already in v when the check throws, so a failed read leaves the out-of-range
    // index with the caller. Writing passes values through unchecked.
    if (reading() && (v < first || v > last)) fail(what);
}

void ItemWalk::line(std::string& s) {
    end();
    io_.text(s);
}

void ItemWalk::trimmedLine(std::string& s) {
    line(s);
    if (reading()) s = platform::trimAscii(s);
}

void ItemWalk::dropI16(int n) {
    for (int k = 0; k < n; ++k) {
        int16_t v = 0;
        i16(v);
    }
}

void ItemWalk::dropReals(int n) {
    for (int k = 0; k < n; ++k) {
        double v = 0;
        real(v);
    }
}

void ItemWalk::dropLines(int n) {
    for (int k = 0; k < n; ++k) {
        std::string s;
        line(s);
    }
}

void ItemWalk::dropStrings(int n) {
    for (int k = 0; k < n; ++k) {
        std::string s;
        stringItem(s);
    }
}

void ItemWalk::end() {
    // A repeated call does nothing, so callers may end a line without knowing whether one is open.
    if (!open_) return;
    io_.endLine();
    open_ = false;
}

void ItemWalk::fail(const char* what) const { throw FileFailure{FileError::CountOutOfRange, io_.currentLine(), what}; }

void showFileBox(platform::Notifier& notifier, const char* caption, const char* text, const fs::path& path) {
    notifier.show(caption, std::string(text) + "\n[" + path.string() + "]", platform::Buttons::Ok,
                  platform::Icon::Warning);
}

FileError readFileItems(const fs::path& path, const FileTexts& texts, const BoxCaptions& captions,
                        platform::Notifier& notifier, const std::function<void(ItemWalk&)>& walk) {
    auto lines = platform::readTextLines(path);
    if (!lines) {
        showFileBox(notifier, captions.openError, texts.openError, path);
        return FileError::CannotOpen;
    }
    // The walk keeps a reference to the reader, so the reader is declared first and outlives it.
    pfile::ItemReader reader(std::move(*lines));
    ItemWalk items(reader);
    try {
        walk(items);
    } catch (const FileFailure& f) {
        showFileBox(notifier, captions.readError, texts.readError, path);
        // A failure that carries None would look like success to the caller, so it is returned as
        // BadNumber.
        return f.error == FileError::None ? FileError::BadNumber : f.error;
    }
    return FileError::None;
}

fs::path sideFilePath(const fs::path& dataPath, const std::string& suffix) {
    CurrentFile f;
    splitDataPath(f, dataPath.string());
    return platform::resolvePathNoCase(fs::path(f.stem + suffix));
}

fs::path besidePath(const fs::path& path, std::size_t drop, const std::string& suffix) {
    // Characters, not bytes: a UTF-8 character is its lead byte and the bytes 10xxxxxx after it.
    std::string s = path.string();
    // With drop 1 and a name ending in é (bytes C3 A9), the inner loop removes A9 and the step
    // after it removes C3.
    for (std::size_t k = 0; k < drop && !s.empty(); ++k) {
        while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
        if (!s.empty()) s.pop_back();
    }
    return platform::resolvePathNoCase(fs::path(s + suffix));
}

bool endsWith2(const fs::path& path) {
    const std::string s = path.string();
    // back() on an empty string is undefined, hence the test before it.
    return !s.empty() && s.back() == '2';
}

bool endsWith3(const fs::path& path) {
    const std::string s = path.string();
    return !s.empty() && s.back() == '3';
}

}  // namespace design::legacy
