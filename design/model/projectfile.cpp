// The frame of the project data file: the header, the order of the sections with their
// version gates, the end-of-file rule, the work copies and their comparison.
#include "design/model/projectfile.h"

#include "design/model/defaults.h"
#include "design/model/block_outline.h"
#include "design/model/projectfile_sections.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/textfile.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace design {

namespace fs = std::filesystem;
using namespace pfile;

namespace {

// Writes or reads the whole file: the header, sections 1 to 10 always, and, when reading,
// each of sections 11 to 27 only while the file has not ended and its version has it.
void walkFile(SectionIO& io, DataSet& cur, DataSet& tpl, platform::Notifier* notifier, bool& h30Error) {
    walkHeader(io, cur, tpl);
    const SectionSpec* table = sectionTable();
    for (int k = 0; k < kSectionCount; ++k) {
        const SectionSpec& s = table[k];
        if (io.reading() && k >= kAlwaysReadSections && (io.atEnd() || cur.working.DataVersion < s.minVersion)) {
            if (s.whenNotRead) s.whenNotRead(cur);
            continue;
        }
        std::string marker = s.marker;
        io.text(marker);  // reading: the marker line is taken and not looked at
        if (!s.errorBox) {
            s.walk(io, cur, tpl);
            continue;
        }
        try {
            s.walk(io, cur, tpl);
        } catch (const FileFailure&) {
            h30Error = true;
            if (notifier && io.reading())
                notifier->show(kH30ReadErrorCaption, kH30ReadErrorText, platform::Buttons::Ok, platform::Icon::Warning);
            throw;
        }
    }
}

fs::path programFolderOf(const DataSet& ds) {
    return ds.working.ProgramFolder.empty() ? fs::path(".") : fs::path(ds.working.ProgramFolder);
}

}  // namespace

std::string ProjectFileResult::describe() const {
    const std::string at = line > 0 ? std::to_string(line) + " 行目：" : std::string();
    const std::string expected = detail.empty() ? std::string("値") : detail;
    switch (error) {
    case FileError::None: return {};
    case FileError::CannotOpen: return "ファイルを開けません。";
    case FileError::WriteFailed: return "ファイルを書き込めません。";
    case FileError::UnexpectedEnd: return at + expected + "が必要ですが、ファイルが途中で終わっています。";
    case FileError::BadNumber: return at + expected + "が必要ですが、「" + found + "」は読めません。";
    case FileError::CountOutOfRange: return at + expected + "が必要ですが、「" + found + "」は範囲外です。";
    }
    return {};
}

fs::path projectDataPath(const DataSet& ds, std::string_view name, int16_t mode) {
    if (mode == kSaveWorkCopy) return platform::resolveNoCase(programFolderOf(ds), "VEXJKN." + std::string(name));
    return platform::resolvePathNoCase(fs::path(std::string(name) + ".QJ3"));
}

std::vector<std::string> projectDataLines(DataSet& ds, int16_t mode) {
    ItemWriter writer(mode);
    std::unique_ptr<DataSet> defaults;
    DataSet* tpl = &ds;
    if (mode == kSaveTemplate) {
        defaults = std::make_unique<DataSet>();
        resetDataToDefaults(*defaults);
        tpl = defaults.get();
    }
    bool h30 = false;
    walkFile(writer, ds, *tpl, nullptr, h30);
    return writer.lines();
}

ProjectFileResult saveProjectData(DataSet& ds, std::string_view name, int16_t mode, platform::Notifier* notifier) {
    ProjectFileResult result;
    result.path = projectDataPath(ds, name, mode);
    // The new file replaces the data file only when complete, so a failed save never leaves
    // a half-written data file behind.
    std::optional<FileFailure> failure;
    const platform::ReplaceResult written = platform::replaceFile(result.path, [&](platform::TextWriter& out) {
        std::vector<std::string> lines;
        try {
            lines = projectDataLines(ds, mode);
        } catch (const FileFailure& f) {
            if (!f.field.empty() && notifier)
                notifier->show("SaveError",
                               "数値として保存できない値 (" + f.found + ") があります。\n項目：" + f.field +
                                   "\nデータを確認して下さい。",
                               platform::Buttons::Ok, platform::Icon::Warning);
            failure = f;
            return false;
        } catch (const std::exception& e) {
            failure = FileFailure{FileError::WriteFailed, 0, e.what()};
            return false;
        }
        for (const auto& l : lines) out.line(l);
        return true;
    });
    if (failure) {
        result.error = failure->error;
        result.line = failure->line;
        result.found = failure->found;
        result.detail = failure->detail;
    } else if (!written.ok()) {
        result.error =
            written.error == platform::ReplaceError::CannotOpen ? FileError::CannotOpen : FileError::WriteFailed;
        result.detail = written.path.string();
        result.why = platform::writeErrorText(written.why, written.path);
    }
    return result;
}

ProjectFileResult saveProjectData(std::string_view name, int16_t mode, platform::Notifier* notifier) {
    return saveProjectData(data(), name, mode, notifier);
}

ProjectFileResult readProjectDataLines(DataSet& ds, std::vector<std::string> lines, platform::Notifier* notifier) {
    ProjectFileResult result;
    // Read into a copy of the caller's (reset) data set. A read error ends the reading: the
    // fields read before it keep their new values, the rest what the reset gave them, and
    // the block outlines are not rebuilt.
    auto scratch = std::make_unique<DataSet>(ds);
    ItemReader reader(std::move(lines));
    try {
        walkFile(reader, *scratch, *scratch, notifier, result.h30SectionError);
    } catch (const FileFailure& f) {
        result.error = f.error;
        result.line = f.line;
        result.detail = f.detail;
        result.found = f.found;
        ds = std::move(*scratch);
        return result;
    }
    for (int s = 0; s < kBlockSlotsUsed; ++s) buildBlockOutline(*scratch, s);
    ds = std::move(*scratch);
    return result;
}

ProjectFileResult loadProjectData(DataSet& ds, const fs::path& path, platform::Notifier* notifier) {
    fs::path resolved = platform::resolvePathNoCase(path);
    auto lines = platform::readTextLines(resolved);
    ProjectFileResult result;
    if (!lines) {
        result.error = FileError::CannotOpen;
    } else {
        result = readProjectDataLines(ds, std::move(*lines), notifier);
    }
    result.path = resolved;
    return result;
}

ProjectFileResult loadProjectData(const fs::path& path, platform::Notifier* notifier) {
    return loadProjectData(data(), path, notifier);
}

bool workFilesDiffer(const fs::path& programFolder, std::string_view ext1, std::string_view ext2) {
    auto a = platform::readFileBytes(platform::resolveNoCase(programFolder, "VEXJKN." + std::string(ext1)));
    auto b = platform::readFileBytes(platform::resolveNoCase(programFolder, "VEXJKN." + std::string(ext2)));
    // A copy that is not there cannot show that nothing changed.
    if (!a || !b) return true;
    std::vector<std::string> la = platform::splitLines(*a);
    std::vector<std::string> lb = platform::splitLines(*b);
    if (la.empty()) return false;  // an empty first copy counts as the same
    for (std::size_t i = 0; i < la.size(); ++i) {
        if (i >= lb.size()) return true;
        bool aEnd = i + 1 == la.size();
        bool bEnd = i + 1 == lb.size();
        if (aEnd) return !bEnd || la[i] != lb[i];
        if (bEnd || la[i] != lb[i]) return true;
    }
    return false;
}

bool workFilesDiffer(std::string_view ext1, std::string_view ext2) {
    return workFilesDiffer(programFolderOf(data()), ext1, ext2);
}

}  // namespace design
