#include "design/model/bearing_factors.h"

#include "design/model/dataset.h"
#include "design/model/geometry.h"
#include "design/model/data_rounding.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <cmath>
#include <string>
#include <string_view>

namespace design {

namespace fs = std::filesystem;

namespace {

// A record of the table: angle (4 characters), N gamma (8), N q (6). The records follow
// each other after the header line without separators of their own, so line-break bytes
// inside the stream are part of the fields.
constexpr std::size_t kAngleWidth = 4;
constexpr std::size_t kNGammaWidth = 8;
constexpr std::size_t kNqWidth = 6;
constexpr std::size_t kRecordWidth = kAngleWidth + kNGammaWidth + kNqWidth;

// The box of a table that could not be read: what happened, the file looked for (its folder
// with it) and the ways on that need no table, in lines short enough for a box not to break
// them.
void tellUnreadableTable(platform::Notifier& notifier, const char* caption, const char* what, const fs::path& file) {
    std::error_code ec;
    fs::path shown = fs::absolute(file, ec);
    if (ec) shown = file;
    notifier.show(caption,
                  std::string(what) + "\n[" + shown.lexically_normal().string() +
                      "]\n\n"
                      "支持力係数ファイルなしで検討するには、次のどちらかとして下さい。\n"
                      "・「Nγ,Nqの算出」を「計算値（港湾）」とする\n"
                      "・「入力値（漁港）」のままNγ,Nqを入力する\n"
                      "（砂杭のNγ,Nqは入力して下さい。）",
                  platform::Buttons::Ok, platform::Icon::Warning);
}

}  // namespace

bool bearingFactorsFromTable(const fs::path& programFolder, double phi, double& nGamma,
                             double& nQ, platform::Notifier& notifier) {
    const double k = std::trunc(phi);
    const fs::path file = platform::resolveNoCase(programFolder, kBearingTableFile);
    auto bytes = platform::readFileBytes(file);
    if (!bytes) {
        tellUnreadableTable(notifier, "OpenError",
                            "支持力係数ファイル[sj_keisu]をオープンできません。\nファイルを確認して下さい。", file);
        return false;
    }
    std::string_view rest(*bytes);
    const std::size_t headerEnd = rest.find('\n');
    rest = headerEnd == std::string_view::npos ? std::string_view() : rest.substr(headerEnd + 1);

    double g = nGamma, q = nQ;
    while (!rest.empty()) {
        if (rest.size() < kRecordWidth) {
            // Line breaks or blanks after the last record end the table; anything else is
            // a record cut short.
            if (rest.find_first_not_of(" \t\r\n\x1a") == std::string_view::npos) break;
            tellUnreadableTable(notifier, "ReadError", "支持力係数ファイル[sj_keisu]読み込み中にエラーが発生しました。",
                                file);
            return false;
        }
        const double angle = static_cast<double>(
            platform::roundHalfEven(platform::readLeadingNumber(rest.substr(0, kAngleWidth))));
        g = platform::readLeadingNumber(rest.substr(kAngleWidth, kNGammaWidth));
        q = platform::readLeadingNumber(rest.substr(kAngleWidth + kNGammaWidth, kNqWidth));
        rest.remove_prefix(kRecordWidth);
        if (angle == k) break;
        g = 0;
        q = 0;
    }
    if (k >= 40) {
        g = 114;
        q = 80;
    }
    nGamma = g;
    nQ = q;
    return true;
}

bool bearingFactorsFromTable(double phi, double& nGamma, double& nQ, platform::Notifier& notifier) {
    const std::string& folder = data().working.ProgramFolder;
    return bearingFactorsFromTable(folder.empty() ? fs::path(".") : fs::path(folder), phi, nGamma,
                                   nQ, notifier);
}

void bearingFactorsByFormula(double phi, double& nGamma, double& nQ) {
    const double r = phi * kPi / 180;
    const double s = std::sin(r);
    const double q = (1 + s) / (1 - s) * std::exp(kPi * std::tan(r));
    const double g = (q - 1) * std::tan(1.4 * r);
    double step = 0.01;
    nQ = roundValueToStep(q, step, 0);
    step = 0.01;
    nGamma = roundValueToStep(g, step, 0);
}

}  // namespace design
