/*
 * Splits a data path into the names the program works with, tests and completes save paths, and
 * copies or deletes the files that go with a data set or an engine run. The functions keep no
 * state between calls, though the result cleanup also moves the working directory of the whole
 * process. Trouble with one file does not end a loop: it is recorded, left uncounted or passed
 * over.
 */
#include "design/shell/datafiles.h"
#include "platform/write_failure_reason.h"

#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/letter_case.h"
#include "platform/textfile.h"

#include <cctype>

namespace design {

namespace fs = std::filesystem;

void splitDataPath(CurrentFile& f, const std::string& path) {
    if (path.empty()) {
        f.name = std::string(kUntitled);
        return;
    }
    f.path = path;
    const auto slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    f.folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    // The last dot of the whole path may lie in a folder name, so its position is compared with
    // the start of the name: in "/data/v1.2/case" the dot is at 8 and the name starts at 11, so
    // nothing is cut.
    const auto dot = path.rfind('.');
    // A name that only starts with a dot has no extension.
    const bool hasExtension = dot != std::string::npos && dot > nameStart;
    f.stem = hasExtension ? path.substr(0, dot) : path;
    f.name = f.stem.substr(nameStart);
}

bool dataPathTooLong(std::string_view path) { return platform::cp932Width(path) >= 255; }

std::string completeSavePath(const std::string& path) {
    // The length test comes first because size() - 4 would wrap around for a shorter path.
    if (path.size() >= 4 && platform::upper(std::string_view(path).substr(path.size() - 4)) == ".QJ3") return path;
    return path + ".QJ3";
}

SideFileCopies copySideFiles(const std::string& oldStem, const std::string& newStem) {
    SideFileCopies result;
    for (auto suffix : kSideFileSuffixes) {
        fs::path from = platform::resolvePathNoCase(fs::path(oldStem + std::string(suffix)));
        std::error_code ec;
        // A missing side file is normal and counts neither as copied nor as failed.
        if (!fs::is_regular_file(from, ec)) continue;
        fs::path to = platform::resolvePathNoCase(fs::path(newStem + std::string(suffix)));
        if (platform::copyFileReplacing(from, to))
            ++result.copied;
        else {
            result.failed.push_back(from.string());
            // Pushed together with `failed`, so that entry i of both lists concerns the same file.
            result.reasons.push_back(platform::lastWriteFailureReason(to));
        }
    }
    return result;
}

int deleteOldResults(const fs::path& programFolder, std::string_view keep) {
    std::error_code ec;
    fs::current_path(programFolder, ec);
    int deleted = 0;
    for (auto pattern : kOldResultPatterns)
        for (const fs::path& file : platform::globNoCase(programFolder, pattern)) {
            // `keep` is matched as a wildcard pattern, so one holding "*" could spare several
            // files.
            if (!keep.empty() && platform::wildcardMatchNoCase(keep, file.filename().string())) continue;
            if (fs::remove(file, ec)) ++deleted;
        }
    return deleted;
}

void deleteStaleWorkFiles(const fs::path& programFolder) {
    for (const char* ext : {".CAL", ".ORG", ".EDT"}) {
        for (auto name : kStaleWorkNames) {
            auto f = platform::findFileNoCase(programFolder, std::string(name) + ext);
            std::error_code ec;
            if (f) fs::remove(*f, ec);
        }
    }
}

}  // namespace design
