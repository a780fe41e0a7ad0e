/*
 * Reads the data path stem from DT_PATH; dataPathStemOrEnd() turns any failure status into a box
 * that ends the run.
 */
#include "engine/core/dt_path.h"

#include "engine/core/entry.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/textfile.h"

namespace engine {

DataPathStatus readDataPathStem(const std::filesystem::path& folder, std::string& stem) {
    stem.clear();
    const auto bytes = platform::readFileBytes(platform::resolveNoCase(folder, "DT_PATH"));
    if (!bytes) return DataPathStatus::Missing;
    // Without a line feed find() gives npos and the whole file is the line.
    std::string line = bytes->substr(0, bytes->find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Measured before the conversion to UTF-8, so the limit counts CP932 bytes: 511 pass, 512 do
    // not.
    if (line.empty() || line.size() > static_cast<std::size_t>(kDataPathBytes)) return DataPathStatus::Invalid;
    stem = platform::cp932ToUtf8(line);
    return DataPathStatus::Ok;
}

std::string dataPathStemOrEnd(const std::string& missingText) {
    std::string stem;
    switch (readDataPathStem(programFolder(), stem)) {
    case DataPathStatus::Ok:
        return stem;
    case DataPathStatus::Missing:
        // The run ends in this call, so control does not reach the next case.
        fatalError(missingText);
    case DataPathStatus::Invalid:
        break;
    }
    fatalError("データパスファイル[DT_PATH]の内容が正しくありません。\n"
               "1行目にデータファイルのパス(" + std::to_string(kDataPathBytes) +
               "バイトまで)がありません。");
}

}  // namespace engine
