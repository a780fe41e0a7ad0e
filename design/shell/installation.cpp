/*
 * Turns the small settings files of the program folder into values, falling back to a fixed
 * default where a file or field can't be used. Text files go through installationLines and their
 * numbers through integerField, while the switch files are tested for presence alone. The readers
 * keep nothing between calls. Values shared with later code live in the statics behind
 * featureSwitches() and checkRatioName(), which hold defaults until MainWindow::load() assigns
 * them.
 */
#include "design/shell/installation.h"

#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace design {

namespace {

// The name is matched without regard to case, so pdt_no.dat serves for PDT_NO.DAT.
std::optional<std::vector<std::string>> installationLines(const fs::path& folder,
                                                          std::string_view name) {
    return platform::readTextLines(platform::resolveNoCase(folder, name));
}

// The first `count` characters of a UTF-8 text.
std::string firstCharacters(std::string_view text, int count) {
    std::size_t i = 0;
    for (int n = 0; n < count && i < text.size(); ++n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the character's length: 0xE3 >> 4 is 14, so three bytes. A stray
        // continuation byte counts as one, which keeps the loop moving.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        i += len;
    }
    // A character cut off at the end of the text can push i past the size, hence the min.
    return std::string(text.substr(0, std::min(i, text.size())));
}

}  // namespace

std::optional<int16_t> integerField(std::string_view line) {
    std::string head = firstCharacters(line, 8);
    std::string packed;
    for (char c : head)
        if (c != ' ' && c != '\t') packed += c;
    double v = platform::readLeadingNumber(packed);
    return platform::roundToInt16(v);
}

std::string readVersionText(const fs::path& programFolder) {
    auto lines = installationLines(programFolder, "SYSVER.DAT");
    if (!lines || lines->empty()) return std::string(kUnknownVersion);
    std::string first = (*lines)[0];
    std::string field;
    std::string trimmed = platform::trimAsciiLeft(first);
    if (!trimmed.empty() && trimmed[0] == '"') {
        auto close = trimmed.find('"', 1);
        // For "6.1.2" in quotes the closing quote is at 6, so five characters from 1 are taken. A
        // comma inside the quotes stays; without a closing quote the rest of the line counts.
        field = trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    } else {
        field = platform::trimAscii(trimmed.substr(0, trimmed.find(',')));
    }
    if (field.empty()) return std::string(kUnknownVersion);
    return field;
}

std::array<int16_t, kPageNumberEntries> readPageNumbers(const fs::path& programFolder) {
    std::array<int16_t, kPageNumberEntries> table{};
    auto lines = installationLines(programFolder, "PDT_NO.DAT");
    if (!lines) {
        for (int k = 0; k < kPageNumberEntries; ++k) table[k] = static_cast<int16_t>(k);
        return table;
    }
    for (int k = 0; k < kPageNumberEntries && k < static_cast<int>(lines->size()); ++k) {
        auto v = integerField((*lines)[k]);
        table[k] = (v && *v >= 0 && *v <= 99) ? *v : static_cast<int16_t>(k);
    }
    return table;
}

int16_t readRoundingSwitch(const fs::path& programFolder) {
    auto lines = installationLines(programFolder, "MARUME.DAT");
    if (!lines || lines->size() < 2) return 0;
    // A number too large for 16 bits comes back as nullopt and so reads as 0, like a line without
    // a number.
    return integerField((*lines)[1]).value_or(0);
}

std::string readCheckRatioName(const fs::path& programFolder) {
    auto lines = installationLines(programFolder, "SETSHOSANM.DAT");
    if (!lines || lines->empty() || (*lines)[0].empty()) return std::string(kDefaultCheckRatioName);
    return (*lines)[0];
}

FeatureSwitches readFeatureSwitches(const fs::path& programFolder) {
    auto has = [&](std::string_view name) {
        auto f = platform::findFileNoCase(programFolder, name);
        std::error_code ec;
        // A folder of that name doesn't count, and the error_code overload gives false on failure
        // instead of throwing.
        return f && fs::is_regular_file(*f, ec);
    };
    FeatureSwitches s;
    s.cellularSideWall = has("ECOHSLIT.DAT");
    s.caissonTopBand = has("KSNHACHI.DAT");
    s.caissonNonPositiveDims = has("SETKSNZR.DAT");
    s.depthLevelInput = has("SETSHGKD.DAT");
    s.waveForceTrialPage = has("SETHATTRIAL.DAT");
    s.caissonRoomsUpTo10 = has("SETKSNMX.DAT");
    s.incompleteCoverAnyCrest = has("SETFKZHT.DAT");
    s.slopingTopCaisson = has("SETSPKSN.DAT");
    s.bishopTrialExport = has("BSPTRIAL.DAT");
    s.dimensionTrial = has("SP_TRIAL.DAT");
    // These two depend on no file.
    s.satoLambdaSplit = true;
    s.soilCoverFrame = false;
    return s;
}

FeatureSwitches& featureSwitches() {
    static FeatureSwitches s;
    return s;
}

std::string& checkRatioName() {
    static std::string name(kDefaultCheckRatioName);
    return name;
}

// Stops at the first gap, so the order of kCompanionPrograms decides which name is reported.
std::optional<std::string> firstMissingCompanion(const fs::path& programFolder) {
    for (auto name : kCompanionPrograms)
        if (!platform::findProgram(programFolder, name)) return std::string(name);
    return std::nullopt;
}

std::string missingCompanionText(std::string_view name) {
    return "実行ファイル[" + std::string(name) + "]が見つかりません。\n"
           "セットアップが正常に行われていない可能性があります。\n"
           "システムを終了します。";
}

}  // namespace design
