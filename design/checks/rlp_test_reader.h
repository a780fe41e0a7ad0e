// For tests: a reader of the slope-stability data file (".RLP") written from the layout
// itself, record by record, and not from the writer. It checks that a file is well formed
// (CP932, CR LF, the captions of its layout in order with their counts of value lines, the
// fixed texts, the items of the terrain) and hands the value lines of each record, the
// points, the segments and the blocks to the test, which compares them with what it wrote.
#pragma once
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace design::test {

// Filled in the order of the checks: version, values, points, segments, blocks. Reading ends at
// the first check that fails and hands back what was gathered so far, so a test has to look at
// ok() before it uses any other member. Items stay as text, which lets a test compare the notation
// and not just the number.
struct RlpRead {
    std::string error;  // empty when the file is well formed; else where and why not
    // Stays 0 until the version line has been accepted; after that one of 3200, 3300, 3400 or
    // 3401.
    int version = 0;
    // The value lines of each record by its number (1 the version line, 103 the end).
    std::map<int, std::vector<std::string>> values;
    // The index here is the index of the point's line in record 96, also for points written with
    // -1, so segments can look up their ends by number.
    std::vector<std::vector<std::string>> points;    // number, x, level
    std::vector<std::vector<std::string>> segments;  // kind, start, end, 1
    // 20, 24 or 26 lines for each block, depending on the layout.
    std::vector<std::vector<std::string>> blocks;    // the lines of each block
    bool ok() const { return error.empty(); }
    // A record the file lacks, or a k past its lines, gives the text "(none)" and not an
    // exception, so a comparison in a test fails with something readable. The lookup uses find and
    // so adds no empty record to the map. The reference points into this object and ends with it.
    const std::string& line(int record, std::size_t k = 0) const {
        static const std::string none = "(none)";
        const auto it = values.find(record);
        return it == values.end() || k >= it->second.size() ? none : it->second[k];
    }
};

// The items of an item line.
inline std::vector<std::string> rlpItems(std::string_view line) {
    // Starting with one empty item makes the count the number of commas plus one: "" gives one
    // empty item, "1,,2" gives three with the middle one empty.
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == ',')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// An item as a real: plain decimal notation only (sign, digits, at most one point), no
// blanks, no exponent.
inline std::optional<double> rlpReal(std::string_view item) {
    // Only a leading minus is skipped. A plus sign, or a minus further on, reaches the loop and is
    // refused there.
    std::size_t k = item.size() && item[0] == '-' ? 1 : 0;
    bool digits = false, point = false;
    for (std::size_t i = k; i < item.size(); ++i) {
        if (item[i] >= '0' && item[i] <= '9')
            digits = true;
        else if (item[i] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    // Catches the texts that pass the loop without a digit: "", "-", "." and "-.".
    if (!digits) return std::nullopt;
    return platform::parseReal(item);
}

// Builds on rlpReal and then refuses a point, so "3" passes while "3.0" and "3." do not. The value
// travels through a double, which holds whole numbers exactly up to 2^53, far beyond the 32-bit
// colours read here.
inline std::optional<long long> rlpInteger(std::string_view item) {
    const auto v = rlpReal(item);
    if (!v || item.find('.') != std::string_view::npos) return std::nullopt;
    return static_cast<long long>(*v);
}

namespace rlp_detail {

// The layouts a record belongs to: '2' 3200, '3' 3300, '4' 3400, '1' 3401.
inline char layoutCode(int version) {
    // Whatever is not one of the first three falls to '1', so the caller has to admit the four
    // known versions before it asks.
    return version == 3200 ? '2' : version == 3300 ? '3' : version == 3400 ? '4' : '1';
}

// A record: its captions (two joined by '\n'), then either its fixed value lines (joined by
// '\n'; "" one empty line), or a count of variable lines (-1: the terrain lists).
struct Record {
    // Can occur in several rows as long as their layouts do not overlap: 21 has three rows and 88
    // has two, yet a file of one layout meets each number once.
    int number;
    // The codes of layoutCode as a set of characters; "341" means every layout but 3200.
    const char* layouts;
    // nullptr only for record 7, whose caption depends on the file; the reader must branch off
    // before it splits this text.
    const char* caption;
    // nullptr and "" are different cases: "" demands one empty line, nullptr hands the decision to
    // the count below.
    const char* fixed;  // nullptr: variable lines
    // With 0 the caption stands alone and the next caption must follow at once.
    int lines = 0;      // of a variable record
};

// The order of the rows is the order demanded of the file, because the reader walks the table once
// from top to bottom and never goes back. A new record has to be inserted at its place in the
// file, not appended. The table is built at the first call and shared afterwards.
inline const std::vector<Record>& records() {
    static const std::vector<Record> table = {
        {2, "2341", "検討条件", "1"},
        {3, "2341", "データファイル(ファイルのみ)", ""},
        {4, "2341", "計算した   年/月/日", nullptr, 1},
        {5, "2341", "計算した   時/分/秒", nullptr, 1},
        {6, "2341", "業務名称", nullptr, 1},
        {7, "2341", nullptr, nullptr, 1},  // the caption of the method, checked with its code
        {8, "2341", "水平震度  (常時なら0.000,ビショップなら常に0.000)", nullptr, 1},
        {9, "2341", "上載荷重 Xmin(m) x 3", nullptr, 1},
        {10, "2341", "上載荷重 Xmax(m) x 3", nullptr, 1},
        {11, "2341", "上載荷重 荷重１(t/m2) x 3", nullptr, 1},
        {12, "2341", "上載荷重 荷重２(t/m2) x 3", nullptr, 1},
        {13, "341", "水平外力 X(m) x 3", nullptr, 1},
        {14, "2341", "水平外力,作用位置Y(m) x 3", nullptr, 1},
        {15, "2341", "水平外力,外力H(t/m) x 3", nullptr, 1},
        {16, "1", "[H30港湾]水平外力 PH2max(kN/m) :(0)Min,(1)Max,(2)Δ", "100,9999,100"},
        {17, "2341", "粘着力基準高(0)線(1)", "0"},
        {18, "2341", "粘着力基準高(m)", "0.000000"},
        {19, "2341", "粘着力基準線　点数", "0"},
        {20, "2341", "粘着力基準線　折れ点", nullptr, 0},
        {21, "2", "最大安全率(耐力作用比)", nullptr, 1},
        {21, "3", "安全率範囲(耐力作用比)", "0.5000000,9999.000000"},
        {21, "41", "安全率範囲(荷重抵抗比)", "0.1000000,9999.000000"},
        {22, "2341", "砂杭の計算タイプスイッチ", "0"},
        {23, "2341", "安全率(耐力作用比)一覧表 0:安全率(耐力作用比) 1:安全率(耐力作用比)＋半径", "0"},
        {24, "2341", "許容安全率(耐力作用比)", nullptr, 1},
        {25, "2341", "起動力 0:全重量 1:有効重量,丸めスイッチ 0:規則A 1:規則B", nullptr, 1},
        {26, "2341", "残留水位線　点数", "0"},
        {27, "2341", "残留水位線　折れ点", nullptr, 0},
        {28, "2341", "水重量", nullptr, 1},
        {29, "2341", "検討条件-修正フェレニウス法、チェボタリオフ法", nullptr, 0},
        {30, "2341", "検討条件が入力された(1)入力されてない(2)", "2"},
        {31, "2341", "円弧中心 Xパラメータ(m) :(0)Min,(1)Max,(2)Δ", "0.000000,0.000000,1.000000"},
        {32, "2341", "円弧中心 Yパラメータ(m) :同上", "0.000000,0.000000,1.000000"},
        {33, "2341", "円弧半径 Rパラメータ(m) :同上", "1.000000,100.000000,1.000000"},
        {34, "2341", "1次格子; 拡張あり(1), 拡張なし(2)", "2"},
        {35, "2341", "N次格子    発生しない(1), 2次格子(2), 3次格子(3), 4次格子(4)", "1"},
        {36, "2341", "すべり方向 自動(1), 左→右(2), 右→左(3)", "1"},
        {37, "2341", "通過点スイッチ　指定しない(0)する(1)", "0,0.000000,0.000000"},
        {38, "2341", "計算式スイッチ　一般式(1)個別式(2)", "2"},
        {39, "2341", "重量計算スイッチ　全重量基本(1)水中重量基本(2)", "1"},
        {40, "2341", "検討条件-ビショップ法", nullptr, 0},
        {41, "2341", "検討条件が入力された(1)入力されてない(2)", nullptr, 1},
        {42, "2341", "円弧中心 Xパラメータ(m) :(0)Min,(1)Max,(2)Δ", nullptr, 1},
        {43, "2341", "円弧中心 Yパラメータ(m) :同上", nullptr, 1},
        {44, "2341", "円弧半径 Rパラメータ(m) :同上", "1.000000,100.000000,1.000000"},
        {45, "2341", "1次格子; 拡張あり(1), 拡張なし(2)", "2"},
        {46, "2341", "N次格子    発生しない(1), 2次格子(2), 3次格子(3), 4次格子(4)", "1"},
        {47, "2341", "すべり方向 自動(1), 左→右(2), 右→左(3)", nullptr, 1},
        {48, "2341", "通過点スイッチ　指定しない(0)する(1)", nullptr, 1},
        {49, "2341", "計算式スイッチ　一般式(1)個別式(2)", nullptr, 1},
        {50, "2341", "重量計算スイッチ　全重量基本(1)水中重量基本(2)", "2"},
        {51, "2341", "検討条件-直線すべり法", nullptr, 0},
        {52, "2", "検討条件が入力された(1)入力されてない(2) すべり線指定ＳＷ", nullptr, 1},
        {53, "2", "すべり開始点 X(m)", "0.000000,0.000000,0.000000,0.000000"},
        {54, "2", "すべり開始点 Y(m)", "0.000000,0.000000,0.000000,0.000000"},
        {55, "2", "すべり角度 αパラメータ(度) :(0)Min,(1)Max,(2)Δ", "1.000000,90.000000,1.000000"},
        {56, "2", "水平外力 作用位置 X(m)", "0.000000"},
        {57, "2", "すべり方向, 下(1),上(2),上下(3)", "2"},
        {58, "2", "すべり角の2次分割    行う(1), 行わない(2)", "1"},
        {59, "2", "計算式スイッチ　一般式(1)個別式(2)", "2"},
        {60, "2", "重量計算スイッチ　全重量基本(1)水中重量基本(2)", "2"},
        {61, "341", "検討条件が入力(1)された(2)されていない, すべり線指定SW", nullptr, 1},
        {62, "341", "1点固定　(0)しない,(1)する :(0)開始点,(1)終了点", nullptr, 1},
        {63, "341", "すべり開始(終了)点 X(m)", nullptr, 1},
        {64, "341", "すべり開始(終了)点 Y(m)", nullptr, 1},
        {65, "341", "すべり線ピッチ ΔL(m) :(0)開始点,(1)終了点", nullptr, 1},
        {66, "341", "2次分割    (1)行わない, (2)行う", "1"},
        {67, "341", "計算式スイッチ　(1)一般式(2)個別式", nullptr, 1},
        {68, "341", "重量計算スイッチ　(1)全重量基本(2)水中重量基本", "2"},
        {69, "2341", "矢板の計算方法 無視(0)不切り(1)受動土圧(2)せん断耐力(3)", "0"},
        {70, "2341", "矢板位置Ｘ座標値,矢板天端高,矢板根入れ高", "0.000000,0.000000,0.000000"},
        {71, "2341", "矢板受動土圧　データ数", "0"},
        {72, "2341", "矢板受動土圧　変化高さ、土圧強度、土圧強度配置位置、作図スイッチ", nullptr, 0},
        {73, "2341", "矢板　せん断許容応力度,断面積", "0.000000,0.000000"},
        {74, "2341", "矢板　Dummy、ｌｍ１", "0,0.000000"},
        {75, "2341", "部分安全係数", nullptr, 33},
        {76, "41", "部分係数(H30 修正ﾌｪﾚﾆｳｽ・個別式)　CV、γR、γs、m", "0"},
        {77, "2341", "作図条件", nullptr, 0},
        {78, "2341", "用紙   (1)A4横、(2)B4横、(3)A3横", "3"},
        {79, "341", "余白　上、下、右、左", "20,17,20,20"},
        {80, "341", "用紙サイズ(mm)", "240,370"},
        {81, "2341", "作図スケール分母", "200.000000"},
        {82, "2341", "文字サイズ(mm) 業務名､土質条件､スケール､安全率､最大最小率､上載荷重スケール､水平外力スケール",
         nullptr, 2},
        {83, "2341", "枠中心の配置位置(m)", "0.000000,0.000000"},
        {84, "2", "表示範囲のXmin,Ymin", "0.000000,0.000000"},
        {85, "2", "表示範囲のXmax,Yman", "0.000000,0.000000"},
        {86, "341", "作図図面　安全率一覧、コンター図、ブロック塗りつぶし、カラーコンター図　(0)作図しない", "1,0,1,1"},
        {87, "2341", "業務名称を作図 (1)する、(-1)しない", "1"},
        {88, "2", "業務名称の配置位置(m)", "-20.000000,22.000000"},
        {88, "341", "業務名称の配置位置(m)", "-36.000000,23.000000"},
        {89, "2341", "上載荷重の作図方法", nullptr, 2},
        {90, "2341", "上載荷重の配置位置(m)",
         "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\n"
         "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000"},
        {91, "2341", "水平外力の作図方法", "1,1,1"},
        {92, "2341", "水平外力の配置位置(m)", "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000"},
        {93, "2341", "円弧次別作図スイッチ", "1,-1,-1,-1"},
        {94, "2341", "小数点以下桁数", nullptr, 1},
        {95, "2341", "Ｃ、φ作図スイッチ", "1"},
        {96, "2341", "地形構成座標\n点番号、Ｘ座標、Ｙ座標", nullptr, -1},
        {97, "2341", "地形構成線分\n線分の種類、始点点番号、終点点番号", nullptr, -1},
        {98, "341", "ブロック塗りつぶし色", "-2968436,-5383962,-4144960,-989556"},
        {99, "2341", "地形構成ブロック", nullptr, -1},
        {100, "341", "プリンタ、用紙サイズ、向き FALSE:縦 TRUE:横", ",A3,True"},
        {101, "341", "表示スイッチ (0)しない(1)する", "1,1,1,1,1,1,1,1,0,1,0,0,0,0,1,1,0,1"},
        {102, "341", "部分係数 (0)無効(1)有効、グリッド間隔(太線,細線)", "1,0,10"},
    };
    return table;
}

// Like rlpItems it returns at least one piece, and readers of the result rely on that: a fixed
// text "" becomes one empty line to match, and a decoded file has at least a first line.
inline std::vector<std::string> splitOn(std::string_view text, char sep) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == sep)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Checks one block of a layout's lines; empty when it is well formed.
inline std::string checkBlock(const std::vector<std::string>& b, char layout) {
    // The lines are taken by index without a bounds check, so b must hold exactly the size of its
    // layout. For 3200 that is number 1, label 1, soil 6, zeros 4, -1, label 1, extents 2,
    // attributes 4: 20 lines. 3300 drops the extents and adds slot, colour, three zeros and a
    // closing 1: 24. 3400 and 3401 add two fixed lines more: 26.
    const bool colours = layout != '2', line5 = layout == '4' || layout == '1';
    std::size_t k = 0;
    // Captures k by reference, so the message names the line the check stands on at that moment,
    // counted from 1.
    auto fail = [&](const std::string& why) { return "block line " + std::to_string(k + 1) + ": " + why; };
    if (!rlpInteger(b[k])) return fail("number");
    ++k;
    if (colours) {
        const auto slot = rlpItems(b[k]);
        // The order of the tests matters: the size comes before slot[1], and the integer test
        // before its value is taken. Accepted are "1,0" to "1,3".
        if (slot.size() != 2 || slot[0] != "1" || !rlpInteger(slot[1]) || *rlpInteger(slot[1]) < 0 ||
            *rlpInteger(slot[1]) > 3)
            return fail("colour slot");
        ++k;
        const auto colour = rlpInteger(b[k]);
        // The range of a signed 32-bit integer; negative colours such as -2968436 are normal.
        if (!colour || *colour < -2147483648LL || *colour > 2147483647LL) return fail("colour");
        ++k;
    }
    // Kept as text because the same point must come again further down in identical characters;
    // "1.0" followed by "1.00" is refused though the numbers agree.
    const std::string label = b[k];
    const auto labelItems = rlpItems(label);
    if (labelItems.size() != 2 || !rlpReal(labelItems[0]) || !rlpReal(labelItems[1])) return fail("label point");
    ++k;
    // k moves along with i, and a failure returns before the step, so the message names the
    // offending line.
    for (int i = 0; i < 6; ++i, ++k)
        if (rlpItems(b[k]).size() != 1 || !rlpReal(b[k])) return fail("soil value");
    // Moves on only after a match; on a mismatch k stays at the differing line for the message.
    auto fixed = [&](const char* text) -> bool {
        if (b[k] != text) return false;
        ++k;
        return true;
    };
    // The short circuit keeps the order: "-1" is compared only once "0.000000" has matched and k
    // has moved past it. For 3200 and 3300 neither call is made, so no line is consumed.
    if (line5 && (!fixed("0.000000") || !fixed("-1"))) return fail("fixed line");
    for (int i = 0; i < (colours ? 7 : 4); ++i)
        if (!fixed("0.000000")) return fail("fixed zero");
    if (!fixed("-1")) return fail("fixed -1");
    if (b[k] != label) return fail("the label point again");
    ++k;
    if (!colours) {
        // Only 3200 carries these two lines, each a pair of reals.
        for (int i = 0; i < 2; ++i, ++k) {
            const auto e = rlpItems(b[k]);
            if (e.size() != 2 || !rlpReal(e[0]) || !rlpReal(e[1])) return fail("extent");
        }
    }
    for (int i = 0; i < 4; ++i, ++k)
        if (!rlpInteger(b[k])) return fail("drawing attribute");
    if (colours && !fixed("1")) return fail("closing 1");
    return {};
}

}  // namespace rlp_detail

// Reads file bytes as the layout prescribes them.
inline RlpRead readRlpBytes(std::string_view bytes) {
    using namespace rlp_detail;
    // The checks build on each other: line ends, encoding, version, records in table order, item
    // forms, terrain. Later ones index lines and items without asking again, because earlier ones
    // have settled that they exist.
    RlpRead r;
    // CR LF after every line, no other CR or LF; valid CP932.
    if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") {
        // The size is tested first, so an empty file or a single byte ends here and the
        // subtraction of 2 cannot wrap.
        r.error = "the file does not end with CR LF";
        return r;
    }
    // The scan can run on the raw bytes because the second byte of a CP932 character is never CR
    // or LF. It goes through to the end, so with several bad line ends the message of the last one
    // remains.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) r.error = "a line ends without CR";
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) r.error = "a CR without LF";
    }
    std::string text;
    if (!r.error.empty()) return r;
    // The captions and fixed texts of the table are compared with the decoded text, so decoding
    // has to come before any comparison; bytes that do not convert end the reading.
    if (!platform::cp932ToUtf8Strict(bytes, text)) {
        r.error = "not CP932";
        return r;
    }
    // The last CR LF is cut off first, otherwise the split would yield an empty line after the
    // end. "a\r\nb\r\n" becomes "a\r" and "b"; the loop below then removes the CR left on the
    // lines before the last.
    std::vector<std::string> lines = splitOn(text.substr(0, text.size() - 2), '\n');
    for (std::string& l : lines)
        if (!l.empty() && l.back() == '\r') l.pop_back();

    std::size_t at = 0;
    // Returns a copy of r with all that was read up to here. at counts from 0 and the message from
    // 1.
    auto fail = [&](const std::string& why) {
        r.error = "line " + std::to_string(at + 1) + ": " + why;
        return r;
    };
    const std::string& first = lines[0];
    // substr(0, 4) accepts a shorter line, but substr(4) would throw on one, so the length is
    // tested first in the condition below.
    const std::string versionText = first.substr(0, 4);
    if (first.size() < 4 || first.substr(4) != "   $バージョン番号" ||
        (versionText != "3200" && versionText != "3300" && versionText != "3400" && versionText != "3401"))
        return fail("version line");
    // Cannot throw, since the text is one of four known numbers by now.
    r.version = std::stoi(versionText);
    r.values[1] = {first};
    ++at;
    const char layout = layoutCode(r.version);
    // A value line that happens to begin with a dollar sign and three blanks is taken for a
    // caption too, which is why record 6 is exempted below.
    auto isCaption = [](const std::string& l) { return l.rfind("$   ", 0) == 0; };

    for (const Record& rec : records()) {
        if (std::string_view(rec.layouts).find(layout) == std::string_view::npos) continue;
        std::vector<std::string> captions;
        // The caption found in the file picks the one that is expected. Anything other than the
        // Bishop caption is measured against the straight slip caption, so an error message names
        // that one.
        if (rec.number == 7) {
            const std::string bishop = "検討方法 修正ﾌｪﾚ(0) ﾁｪﾎﾞ法(1),ﾋﾞｼｮｯﾌﾟ法(2),直線すべり法(3)";
            const std::string straight = "検討方法 (0)修正ﾌｪﾚﾆｳｽ,(2)ﾋﾞｼｮｯﾌﾟ法,(4)ﾋﾞｼｮｯﾌﾟ法-1/3.5,(5)直線すべり法";
            const bool isBishop = at < lines.size() && lines[at] == "$   " + bishop;
            captions = {isBishop ? bishop : straight};
        } else {
            captions = splitOn(rec.caption, '\n');
        }
        // A caption joined by '\n', as in records 96 and 97, takes two lines of the file, and each
        // carries its own "$   " prefix.
        for (const std::string& c : captions) {
            if (at >= lines.size() || lines[at] != "$   " + c)
                return fail("caption of record " + std::to_string(rec.number) + " \"" + c + "\" expected, \"" +
                            (at < lines.size() ? lines[at] : "(end)") + "\" found");
            ++at;
        }
        std::vector<std::string> values;
        if (rec.fixed) {
            for (const std::string& f : splitOn(rec.fixed, '\n')) {
                if (at >= lines.size() || lines[at] != f)
                    return fail("record " + std::to_string(rec.number) + ": \"" + f + "\" expected");
                values.push_back(lines[at++]);
            }
        } else if (rec.lines >= 0) {
            // Record 6 is the name of the work, free text that may look like a caption, so its
            // line is taken as it comes. For the others a caption here means that a value line is
            // absent.
            for (int k = 0; k < rec.lines; ++k) {
                if (at >= lines.size() || (rec.number != 6 && isCaption(lines[at])))
                    return fail("record " + std::to_string(rec.number) + ": a value line expected");
                values.push_back(lines[at++]);
            }
        } else {
            while (at < lines.size() && !isCaption(lines[at])) values.push_back(lines[at++]);
        }
        // Stored even without value lines, so an entry in the map means that the layout has the
        // record, and a count of 0 means that it does not.
        r.values[rec.number] = values;
    }
    if (at >= lines.size() || lines[at] != "$   データエンド") return fail("\"$   データエンド\" expected");
    r.values[103] = {};
    // The end caption must be the last line. at moves on first so that the message names the first
    // surplus line.
    if (at + 1 != lines.size()) {
        ++at;
        return fail("lines after the end");
    }

    // The records of fixed item forms.
    auto itemsCheck = [&](int record, std::size_t count, bool integers) -> bool {
        // Looks at every line of the record, so for records 82 and 89 both lines must have the
        // form. A record without lines would pass; the counts of the table rule that out for the
        // ones listed below.
        for (const std::string& line : r.values[record]) {
            const auto items = rlpItems(line);
            if (items.size() != count) return false;
            for (const auto& item : items)
                if (integers ? !rlpInteger(item) : !rlpReal(item)) return false;
        }
        return true;
    };
    // One row per record whose lines share a single form: the number of items, and whether all are
    // integers or reals.
    struct Form {
        int record;
        std::size_t items;
        bool integers;
    };
    for (const Form& f :
         std::initializer_list<Form>{{4, 3, true},   {5, 3, true},   {9, 3, false},  {10, 3, false}, {11, 3, false},
                                     {12, 3, false}, {13, 3, false}, {14, 3, false}, {15, 3, false}, {24, 2, false},
                                     {25, 2, true},  {41, 1, true},  {42, 3, false}, {43, 3, false}, {47, 1, true},
                                     {48, 3, false}, {49, 1, true},  {82, 8, false}, {89, 3, true},  {94, 8, true}})
        if (r.values.count(f.record) && !itemsCheck(f.record, f.items, f.integers)) {
            // Reached only for records the file has: 13 is absent from layout 3200, and the count
            // in the condition skips it there.
            r.error = "record " + std::to_string(f.record) + ": items";
            return r;
        }
    // The water unit weight as a plain line print of a number: a blank for the plus sign
    // (a minus sign for a negative value), the number, one blank.
    if (const std::string& w = r.values[28][0];
        w.size() < 3 || w.back() != ' ' || (w[0] != ' ' && w[0] != '-') ||
        !rlpReal(w[0] == ' ' ? w.substr(1, w.size() - 2) : w.substr(0, w.size() - 1)) || (w[0] == ' ' && w[1] == '-'))
        return r.error = "record 28: a printed number", r;
    // Index 0 exists because the table demands one value line of record 7 in each layout; the same
    // holds for records 8 and 28.
    const std::string& code = r.values[7][0];
    // The comma expression sets the error and then returns r; the same form is used down to the
    // end of the function.
    if (code != "2" && code != "5") return r.error = "record 7: method code", r;
    // Checked apart from the forms above because its two items differ: a real, then an integer.
    const auto seismic = rlpItems(r.values[8][0]);
    if (seismic.size() != 2 || !rlpReal(seismic[0]) || !rlpInteger(seismic[1])) return r.error = "record 8", r;
    for (const std::string& line : r.values[75]) {
        if (rlpItems(line).size() != 1 || !rlpReal(line)) return r.error = "record 75: a factor", r;
    }
    // The first of the 33 lines is a switch and is compared as text, so "1.0" is refused although
    // it passed as a real just before.
    if (r.values[75][0] != "0" && r.values[75][0] != "1" && r.values[75][0] != "2")
        return r.error = "record 75: switch", r;

    // The terrain: points numbered by their index or -1; segments naming points written
    // with their own number; blocks of the layout's size.
    for (std::size_t i = 0; i < r.values[96].size(); ++i) {
        const auto p = rlpItems(r.values[96][i]);
        // A wrong number of items leaves number empty, and the condition below then fails before
        // it touches p[1] or p[2].
        const auto number = p.size() == 3 ? rlpInteger(p[0]) : std::nullopt;
        if (!number || (*number != static_cast<long long>(i) && *number != -1) || !rlpReal(p[1]) || !rlpReal(p[2]))
            return r.error = "point " + std::to_string(i), r;
        r.points.push_back(p);
    }
    for (std::size_t i = 0; i < r.values[97].size(); ++i) {
        const auto s = rlpItems(r.values[97][i]);
        if (s.size() != 4 || s[3] != "1" || (s[0] != "1" && s[0] != "2" && s[0] != "-1"))
            return r.error = "segment " + std::to_string(i), r;
        // Items 1 and 2 are the start and the end point.
        for (int e : {1, 2}) {
            const auto n = rlpInteger(s[static_cast<std::size_t>(e)]);
            // The range is checked before the lookup, and the lookup compares text. Segment
            // "1,3,5,1" needs points[3] to begin with "3" and points[5] with "5"; a point written
            // with -1 can therefore not be the end of a segment.
            if (!n || *n < 0 || *n >= static_cast<long long>(r.points.size()) ||
                r.points[static_cast<std::size_t>(*n)][0] != s[static_cast<std::size_t>(e)])
                return r.error = "segment " + std::to_string(i) + " names no point written with its number", r;
        }
        r.segments.push_back(s);
    }
    // Must agree with the lines checkBlock consumes; a change to a block's lines has to be made in
    // both places.
    const std::size_t size = layout == '2' ? 20 : layout == '3' ? 24 : 26;
    const auto& blockLines = r.values[99];
    // With 45 lines in layout 3200 a remainder of 5 is left, and the file is refused before any
    // block is cut out.
    if (blockLines.size() % size != 0) return r.error = "record 99: not whole blocks", r;
    for (std::size_t k = 0; k < blockLines.size(); k += size) {
        std::vector<std::string> b(blockLines.begin() + static_cast<long>(k),
                                   blockLines.begin() + static_cast<long>(k + size));
        // The message counts blocks from 0 and the lines within a block from 1.
        if (const std::string why = checkBlock(b, layout); !why.empty())
            return r.error = "block " + std::to_string(k / size) + ": " + why, r;
        r.blocks.push_back(b);
    }
    return r;
}

// A file that cannot be read gives the same kind of result as a malformed one, so a test needs to
// ask only ok().
inline RlpRead readRlpFile(const std::filesystem::path& path) {
    const auto bytes = platform::readFileBytes(path);
    if (!bytes) {
        RlpRead r;
        r.error = "cannot read " + path.string();
        return r;
    }
    return readRlpBytes(*bytes);
}

}  // namespace design::test
