// kz_verdicts [VEXRES.DAT or its folder]: prints the verdicts of the last engine run
// (sliding, overturning, toe pressure and bearing capacity of every case) as UTF-8 text.
// Exit code 0, or 1 when the file is missing or malformed (said on standard error).
#include <cstdio>
#include <filesystem>

#include "platform/textfile.h"
#include "tools/result_verdicts/verdicts.h"

int main(int argc, char** argv) {
    std::filesystem::path path = argc > 1 ? argv[1] : ".";
    if (std::filesystem::is_directory(path)) path /= "VEXRES.DAT";
    const auto lines = platform::readTextLines(path);
    if (!lines) {
        std::fprintf(stderr, "計算結果ファイル[VEXRES.DAT]が開けません! (%s)\n", path.string().c_str());
        return 1;
    }
    const verdicts::Report r = verdicts::readVerdicts(*lines);
    if (!r.ok) {
        std::fprintf(stderr, "%s\n", r.error.c_str());
        return 1;
    }
    for (const std::string& l : r.lines) std::printf("%s\n", l.c_str());
    return 0;
}
