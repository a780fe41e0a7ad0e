// The design conditions page's boxes: their formats when the focus leaves them, the two
// entry checks, and the hints of boxes, options and frames.
#include "design/model/fixedtext.h"
#include "design/model/number_rule.h"
#include "design/pages/design_conditions.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

#include <cmath>
#include <map>

namespace design {

namespace {

// The index N of "<prefix>_N", or -1.
int indexOf(std::string_view control, std::string_view prefix) {
    // The size test leaves room for the underscore and at least one character after it, so
    // "txt_gm1_" gives -1 and the index below never runs past the end. "txt_gm1B_3" is not taken
    // for "txt_gm1" either, since a B stands where the underscore must be.
    if (control.size() <= prefix.size() + 1 || control.substr(0, prefix.size()) != prefix ||
        control[prefix.size()] != '_')
        return -1;
    int n = 0;
    for (char c : control.substr(prefix.size() + 1)) {
        if (c < '0' || c > '9') return -1;
        // Builds the number digit by digit: "18" gives 1, then 1 * 10 + 8 = 18.
        n = n * 10 + (c - '0');
    }
    return n;
}

// This list is only quoted in the messages and hints. The test itself is nameHasInvalidCharacters,
// so the two have to be kept in step.
constexpr const char* kForbiddenCharacters = "\\/\"<>?:|*";

}  // namespace

// ---------------------------------------------------------------------------------------
// Formats

std::optional<int> leaveDecimals(std::string_view box, int reductionMode) {
    if (int i = indexOf(box, "txt_gm1"); i >= 0) {
        // Boxes 8 to 11 hold the tide names and, like box 0, get no format: leaveText hands their
        // text back unchanged.
        if (i == 0 || (i >= 8 && i <= 11)) return std::nullopt;
        return 3;
    }
    if (indexOf(box, "txt_gmFa") >= 0) return 3;
    if (int i = indexOf(box, "Txt_Anka"); i >= 0) {
        switch (i) {
        case 6:
        case 7:
        case 13:
        case 14:
        case 15:
        case 16:
        case 18:
        case 21:
        case 22:
        case 23: return 1;
        case 17: return 2;
        // Boxes 24 to 32 show two decimals; what is left, such as 0 to 5 or 19, shows three.
        default: return i >= 24 && i <= 32 ? 2 : 3;
        }
    }
    if (int i = indexOf(box, "Txt_seru"); i >= 0) return i <= 1 ? 2 : 3;
    if (box == "txt_Yk") return 3;
    if (box == "Txt_YkTeiRt") {
        // The box follows the chosen kind of reduction: three decimals in mode 1, one in mode 2.
        // With any other mode it falls through to "no format" and the text stays as typed.
        if (reductionMode == 1) return 3;
        if (reductionMode == 2) return 1;
    }
    return std::nullopt;
}

// Works in three steps: a box without a format keeps its text, a txt_gm1 box or an empty text goes
// through controlNumber, and the others are reformatted only if controlValue can read them.
// reductionMode matters to Txt_YkTeiRt alone.
std::string leaveText(std::string_view box, std::string_view text, int reductionMode) {
    const std::optional<int> decimals = leaveDecimals(box, reductionMode);
    if (!decimals) return std::string(text);
    // The txt_gm1 boxes show their number; the others reformat a number. Every box that
    // shows its number in a format shows an empty text as the 0 that the page keeps for it,
    // but the anchor angle, whose check refuses an empty entry and keeps it to be mended.
    const bool emptyAsZero = text.empty() && box != "Txt_Anka_0";
    if (indexOf(box, "txt_gm1") >= 0 || emptyAsZero) return fixedText(controlNumber(text), *decimals);
    const std::optional<double> n = controlValue(text);
    // An entry that cannot be read as a number stays visible as typed instead of turning into a
    // zero.
    if (!n) return std::string(text);
    return fixedText(*n, *decimals);
}

// ---------------------------------------------------------------------------------------
// Checks

CheckMessages anchorAngleCheck(std::string_view text) {
    // A text that is no whole number is not the check's to refuse: the number rule gives the
    // box back its earlier value as the focus leaves it.
    if (!text.empty() && !enteredNumber(text)) return {};
    // An empty text gets this far on purpose: it counts as 0 and is refused by the range below.
    const double a = controlNumber(text);
    // The limits stand in for the open range 0 < α < 180. As the box shows three decimals, 179.999
    // is the largest angle below 180 it can show; 179.9995 is already refused.
    if (a >= 0.0001 && a <= 179.999) return {};
    return {"傾斜角 0度＜α＜180度 の範囲で設定して下さい。"};
}

CheckMessages tideNameCheck(std::string_view text) {
    CheckMessages m;
    // The width is counted in CP932, where a kanji takes two bytes: seven kanji make 14 and pass,
    // eight make 16 and are refused.
    const int bytes = platform::cp932Width(text);
    const std::string bracketed = "[" + std::string(text) + "]";
    if (bytes > 15)
        m.push_back("潮位名称は半角15文字までとして下さい。\n" + bracketed + " = " + std::to_string(bytes) + "文字");
    // Both tests run, so one name can bring two messages. An empty list means that the name is
    // accepted.
    if (nameHasInvalidCharacters(text))
        m.push_back(std::string("ファイル名に使用できない文字 ") + kForbiddenCharacters + " は入力しないで下さい。\n" +
                    bracketed);
    return m;
}

// ---------------------------------------------------------------------------------------
// Hints

const std::array<const char*, 3>& methodHints() {
    static const std::array<const char*, 3> hints = {
        "安全率法による安定計算を行います。",
        "H19港湾基準 各外力に部分係数を考慮する材料係数アプローチによる安定計算を行います。",
        "H30港湾基準 照査時の荷重項、抵抗項に部分係数を考慮する荷重抵抗係数アプローチによる安定計算を行います。",
    };
    return hints;
}

// The result has three meanings: a text to show, an empty text that clears the hint panel, and
// nullopt, which leaves the panel as it is. mouseHint follows the same rule.
std::optional<std::string> focusHint(std::string_view control) {
    // The table is built on the first call. std::less<> lets find take the string_view without
    // making a string of it.
    static const std::map<std::string, std::string, std::less<>> fixed = {
        {"txt_gm1_16", "低減率（0.500など）を入力して下さい。低減しない場合 1.000"},
        {"txt_gm1_17", "低減する範囲の上限高を標高で入力して下さい。"},
        {"txt_gm1_18", "低減する範囲の下限高を標高で入力して下さい。"},
        {"txt_gm1_19", "切取る揚圧力の範囲  港外側のＸ座標を入力して下さい。"},
        {"txt_gm1_20", "切取る揚圧力の範囲  港内側のＸ座標を入力して下さい。"},
        {"txt_gm1_21", "切取る底面反力の範囲  港外側のＸ座標を入力して下さい。"},
        {"txt_gm1_22", "切取る底面反力の範囲  港内側のＸ座標を入力して下さい。"},
        {"Txt_Anka_18", "0.0の場合、標準(カタログ値)の削孔径を使用します。"},
        {"Txt_YkTeiRt", "低減率n  ×nの場合 0.333など、×1/nの場合3.0などを入力して下さい。"},
        {"Opt_gm1_26", "水没(検討潮位より下に位置)するケーソンの浮力計算方法を選択して下さい。"},
        {"Opt_gm1_27", "水没(検討潮位より下に位置)するケーソンの浮力計算方法を選択して下さい。"},
        {"Opt_gm1_34", "ケーソン内に外力が作用する場合選択して下さい。(通常はこちら)"},
        {"Opt_gm1_35",
         "ケーソン幅で自動的に切取ります。揚圧力は前壁前面・後壁背面、底面反力はフーチングを含んだ前背面。"},
        {"Opt_gm1_36", "指定した範囲(X座標)でそれぞれの外力(揚圧力、底面反力)を切取ります。"},
        {"Opt_gm1_37", "桁数を変更した場合、必ず「検討点」の係数設定を確認して下さい。"},
        {"Opt_gm1_38", "桁数を変更した場合、必ず「検討点」の係数設定を確認して下さい。"},
    };
    if (auto it = fixed.find(control); it != fixed.end()) return it->second;
    if (int i = indexOf(control, "txt_gm1"); i >= 8 && i <= 11)
        return std::string("※ ファイル名で使用する場合がありますので、使用出来ない文字 ") + kForbiddenCharacters +
               " は入力しないで下さい。";
    if (int i = indexOf(control, "txt_gm1B"); i >= 0 && i <= 23) {
        static const char* const names[8] = {
            "部分係数法での検討状態の名称(長い場合)を設定して下さい。",
            "部分係数法での検討状態の名称(短い場合)を設定して下さい。",
            "安全率法での検討状態の名称(長い場合)を設定して下さい。",
            "安全率法での検討状態の名称(短い場合)を設定して下さい。",
            "作用方向（港外→港内）の名称(長い場合)を設定して下さい。",
            "作用方向（港外→港内）の名称(短い場合)を設定して下さい。",
            "作用方向（港外→港内）の名称(長い場合)を設定して下さい。",
            "作用方向（港外→港内）の名称(短い場合)を設定して下さい。",
        };
        // Three boxes in a row share one text: boxes 0 to 2 use names[0], boxes 21 to 23 use
        // names[7]. The limit of 23 above keeps the index inside the array.
        return std::string(names[i / 3]);
    }
    if (int i = indexOf(control, "txt_gmFa"); i >= 0) {
        if (i == 6 || i == 16 || i == 26)
            return std::string("許容端趾圧の値を0.0とした場合、壁体底面反力の判定をキャンセルします。");
        if (i == 9 || i == 29)
            return std::string(
                "暫定裏込時の転倒の検討は、漁港基準の式を選択した場合に行います。港湾基準の式では滑動のみの検討となりま"
                "す。");
        if (i == 18 || i == 19)
            return std::string("地震時の暫定裏込検討は、漁港基準の式を選択した場合に行うことができます。");
        // The remaining txt_gmFa boxes clear the panel, so that no hint of an earlier box stays
        // beside them.
        return std::string();
    }
    return std::nullopt;
}

std::optional<std::string> mouseHint(std::string_view control, int method) {
    static const std::map<std::string, std::string, std::less<>> fixed = {
        {"Chk_Yat",
         "重複波、砕波で使用します。沿い波、消波工付き、直消、遊水部付き、潜堤の場合は[揚圧力その２]"
         "のＳＷを使用します。"},
        {"Fra_Anka_3", "0.0の場合、滑動･転倒を満足する必要アンカー張力を計算します。"},
        {"Fra_Anka_7", "[滑動照査]  作用力として → 作用力から差し引く    抵抗力として → 抵抗力に足す"},
        {"Fra_Anka_8",
         "[転倒照査]  転倒モーメントとして→転倒モーメントから差し引く   抵抗モーメントとして→抵抗モーメントに足す"},
        {"Fra_Anka_9", "反力分布幅内にアンカー底面位置が入るように必要アンカー張力を計算します。"},
        {"fra_c_4", "港湾基準ａ式で有効となります。"},
        {"fra_gm1_19",
         "使用する波圧式を選択して下さい。 2003基準→重複波,砕波,沿い波,消波被覆,直消ブロックなど   2015基準→合田式"},
        {"Fra_YkTei", "揚圧力の低減について  低減する場合、低減方法(×n or ×1/n)を選択して下さい。"},
        {"Fra_YkTeiLv", "低減する検討点を選択して下さい。"},
        {"opt_a_5", "pu = d･w の式は、砕波、沿い波、消波工付きの場合に使用し、重複波では前面波圧強度を使用します。"},
        {"opt_a_6", "pu = d･w の式は、砕波、沿い波、消波工付きの場合に使用し、重複波では前面波圧強度を使用します。"},
    };
    if (auto it = fixed.find(control); it != fixed.end()) return it->second;
    // This text depends on the method, so it cannot stand in the fixed table. Method 1, or no
    // method (-1), clears the panel.
    if (control == "Fra_Anka_5") {
        if (method == 0) return std::string("安全率法 Tas=1/F･Tus → F={3.8 or 2.5}");
        if (method == 2) return std::string("部分係数法(H30) Tas=fs･Tys → fs={0.5 or 0.6}");
        return std::string();
    }
    // Has to come after the table and Fra_Anka_5: it clears the panel for the other frames of
    // these prefixes and would otherwise hide their texts.
    if (indexOf(control, "Fra_Anka") >= 0 || indexOf(control, "fra_c") >= 0) return std::string();
    if (int i = indexOf(control, "opt_a"); i >= 0 && i <= 4) return std::string();
    return std::nullopt;
}

int mousePicture(std::string_view control) {
    // opt_a_0 to opt_a_4 give pictures 1 to 5, and fra_b_0 to fra_b_2 give 6 to 8. 0 means no
    // picture.
    if (int i = indexOf(control, "opt_a"); i >= 0 && i <= 4) return i + 1;
    if (int i = indexOf(control, "fra_b"); i >= 0 && i <= 2) return 6 + i;
    return 0;
}

}  // namespace design
