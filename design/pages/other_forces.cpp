/*
 * Turns the records of the other forces into grid lines and the grid's cells back into records.
 * forceGridRows writes tab-separated fields and storeForceRows reads cells by column number, so
 * the order of the columns in the table, the writer and the reader must change together. The two
 * switch columns travel as captions and are recognised by their exact text. Storing drops rows
 * without a force, packs the rest and passes each name through storedForceName.
 */
#include "design/pages/other_forces.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/model/defaults.h"
#include "design/model/number_rule.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

namespace design {

namespace {

// The forces' columns hold "-9999.999" and the positions' "-999.999" (1020 and 900 twips; the
// form's 990 and 840 cut their first digit); the name column a name of 20 of the widest
// letters (3480 twips; the form's 2175 cut it).
const std::array<ForceColumn, kForceColumns> kColumns = {{
    {"No.", 495, "", ""},
    {"外力名称 (20文字まで)", 3480, "", "全角文字を入力する場合、セルをダブルクリックして下さい。"},
    {"鉛直力(kN/m)", 1020, "", "鉛直下向きに作用する場合(＋)で入力して下さい"},
    {"水平力(kN/m)", 1020, "", "主働方向に作用する場合(＋)で入力して下さい"},
    {" Ｘ座標    (m)", 900, "", "荷重の作用位置を入力して下さい。各検討点からのアーム長は自動計算します。"},
    {" Ｙ座標    (m)", 900, "", "荷重の作用位置を標高で入力して下さい。各検討点からのアーム長は自動計算します。"},
    {"受働抵抗\r\nSW", 900, "", "通常の水平力か受働抵抗かを選択して下さい。"},
    {"M計算\r\nSW", 900, "", "モーメントを作用位置から計算するか直接入力するか選択して下さい。"},
    {"MV\r\n(kN・m/m)", 1020, "", ""},
    {"MH\r\n(kN・m/m)", 1020, "", ""},
    {"部分係数\r\n滑動用", 900, "0.00", "(H19港湾基準で使用) 滑動照査用の部分係数を入力して下さい"},
    {"部分係数\r\n転倒用", 900, "0.00", "(H19港湾基準で使用) 転倒照査用の部分係数を入力して下さい"},
    {"平均値の\r\n偏り", 900, "0.000",
     "(H19港湾基準で使用) 支持力(ビショップ)用の載荷重、載荷幅計算用の平均値の偏りを入力して下さい"},
    {"部分係数\r\n支持力用", 900, "0.00", "(H19港湾基準で使用) 支持力(ビショップ)用の部分係数を入力して下さい"},
}};

// The position in this list is the load case within a tide level, so the order must not change.
// Each text starts with a blank that parts it from the tide name.
constexpr std::array<const char*, 6> kCaseCaptions = {" 波圧作用時－波の山", " 波圧作用時－波の谷",
                                                      " 地震時－港外側",     " 地震時－港内側",
                                                      " 津波作用時－押し波", " 津波作用時－引き波"};

// A force or moment counts when its size is above this.
constexpr double kNoForce = 0.0001;

std::string fixed3(double v) { return platform::formatPattern(v, "###0.000"); }
std::string fixed2(double v) { return platform::formatPattern(v, "###0.00"); }

// The byte length of the UTF-8 character that starts with `lead`.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    // A byte that cannot start a character counts as one, so a caller stepping through the text
    // still moves on.
    return 1;
}

}  // namespace

const std::array<ForceColumn, kForceColumns>& forceColumns() { return kColumns; }

std::string forceFrameCaption(const std::string& tideName, int loadCase) {
    // A negative load case means the tide name alone. Cases from 6 on start over: 8 % 6 = 2 gives
    // the third caption.
    if (loadCase < 0) return tideName;
    return tideName + kCaseCaptions[static_cast<std::size_t>(loadCase % 6)];
}

// `least` must not exceed `capacity`, or std::clamp is undefined. With 1 and 20, a count of 0
// gives 1 row and 30 gives 20.
int forceGridDataRows(int count, int capacity, int least) { return std::clamp(count, least, capacity); }

std::vector<std::string> forceGridRows(std::span<const OtherForceRow> rows, int count, int checkPoints,
                                       int momentDecimals, bool factors) {
    std::vector<std::string> out;
    // The count may disagree with the records at hand; the clamp keeps the loop inside them, and a
    // negative count gives no lines.
    const int n = std::clamp(count, 0, static_cast<int>(rows.size()));
    for (int j = 0; j < n; ++j) {
        const OtherForceRow& r = rows[static_cast<std::size_t>(j)];
        std::string s = std::to_string(j + 1);
        auto field = [&s](const std::string& f) {
            s += '\t';
            s += f;
        };
        field(platform::trimAscii(r.name));
        for (double v : {r.verticalForce, r.horizontalForce, r.positionX, r.positionY}) field(fixed3(v));
        field(std::string(r.passiveResistance != 0 ? kPassiveResistance : kOrdinaryForce));
        field(std::string(r.momentEntered != 0 ? kMomentsEntered : kMomentsComputed));
        // Exactly 2 asks for two decimals; any other number gives three.
        const auto moment = momentDecimals == 2 ? fixed2 : fixed3;
        field(moment(r.verticalMoment));
        field(moment(r.horizontalMoment));
        // Factor 0 has no column, so the four fields begin with factor 1. The third is the
        // deviation of the mean and takes three decimals.
        if (factors) {
            field(fixed2(r.partialFactors[1]));
            field(fixed2(r.partialFactors[2]));
            field(fixed3(r.partialFactors[3]));
            field(fixed2(r.partialFactors[4]));
        }
        // `checkPoints` must not be larger than the record's array of switches.
        for (int k = 0; k < checkPoints; ++k) field(std::to_string(r.checkPointFlags[static_cast<std::size_t>(k)]));
        out.push_back(std::move(s));
    }
    return out;
}

// Trims the name, leaves out what CP932 cannot hold and cuts the rest at the limit. It counts
// characters, not bytes, so a multi-byte character is never split.
std::string storedForceName(std::string_view text) {
    const std::string trimmed = platform::trimAscii(text);
    std::string out;
    int characters = 0;
    for (std::size_t i = 0; i < trimmed.size() && characters < kForceNameCharacters;) {
        // A character broken off at the end of the text is taken only as far as the bytes go.
        const std::size_t n = std::min(utf8Length(static_cast<unsigned char>(trimmed[i])), trimmed.size() - i);
        const std::string_view ch(trimmed.data() + i, n);
        i += n;
        // A character that CP932 cannot hold comes back as "?".
        if (ch != "?" && platform::utf8ToCp932(ch) == "?") continue;
        out += ch;
        // Counted only after the CP932 test, so a character left out does not use up any of the
        // limit.
        ++characters;
    }
    return out;
}

// Returns true when a stored row had no column for one of its check points. Without a stored row
// it returns false, whatever the columns are.
bool storeForceRows(const ForceCellText& cell, int dataRows, int columns, int checkPoints,
                    std::span<OtherForceRow> rows, int16_t& count) {
    const OtherForceRow empty = clearedOtherForceRow();
    // All records are cleared first, so those behind the last stored row hold no old forces.
    // `cell` must therefore not read from `rows`.
    std::fill(rows.begin(), rows.end(), empty);
    count = 0;
    bool missing = false;
    auto number = [&cell](int r, int c) { return controlNumber(cell(r, c)); };
    const int checks = std::clamp(checkPoints, 0, kCheckPointsUsed);
    // Stops once the records are full; grid rows after that are not stored.
    for (int r = 1; r <= dataRows && count < static_cast<int>(rows.size()); ++r) {
        const double v = number(r, 2), h = number(r, 3), mv = number(r, 8), mh = number(r, 9);
        // Only the exact caption gives 0; any other text counts as the other choice, here and in
        // the next line.
        const int16_t passive = cell(r, 6) == kOrdinaryForce ? 0 : 1;
        const int16_t entered = cell(r, 7) == kMomentsComputed ? 0 : 1;
        // Entered moments can keep a row, computed ones cannot: with no forces and MV 50 the row
        // stays if the moments are entered and goes if they are computed. A name or position alone
        // does not keep it.
        const bool keep = std::abs(v) > kNoForce || std::abs(h) > kNoForce ||
                          (entered == 1 && (std::abs(mv) > kNoForce || std::abs(mh) > kNoForce));
        if (!keep) continue;
        OtherForceRow& row = rows[static_cast<std::size_t>(count)];
        row.name = storedForceName(cell(r, 1));
        row.verticalForce = v;
        row.horizontalForce = h;
        row.positionX = number(r, 4);
        row.positionY = number(r, 5);
        row.passiveResistance = passive;
        row.momentEntered = entered;
        row.verticalMoment = mv;
        row.horizontalMoment = mh;
        // The grid has no column for factor 0, so it is set here; factors 1 to 4 come from columns
        // 10 to 13.
        row.partialFactors[0] = 1.0;
        for (int k = 1; k <= 4; ++k) row.partialFactors[static_cast<std::size_t>(k)] = number(r, 9 + k);
        for (int j = 0; j < checks; ++j) {
            int16_t flag = 0;
            if (kFirstCheckPointColumn + j < columns) {
                // Halves go to the even neighbour; beyond 16 bits the switch is clamped.
                const double bounded =
                    std::clamp(number(r, kFirstCheckPointColumn + j), double(platform::kInt16Lowest),
                               double(platform::kInt16Highest));
                // The value is bounded before the cast, because converting a number outside the
                // 16-bit range is undefined.
                flag = static_cast<int16_t>(platform::roundHalfEven(bounded));
            } else {
                missing = true;
            }
            row.checkPointFlags[static_cast<std::size_t>(j)] = flag;
        }
        // Only stored rows are counted, so the records stay packed when a grid row is skipped.
        ++count;
    }
    return missing;
}

}  // namespace design
