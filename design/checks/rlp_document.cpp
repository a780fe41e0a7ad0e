/*
 * Turns one slope-stability examination into the captioned text lines of its data file.
 * rlpDocumentLines picks a row of kLayouts by version and appends the records from top to bottom
 * to a Lines collector; the switches of the row decide which records appear and which fixed texts
 * they carry, and writeBlock applies the same row to one soil block. writeRlpDocument hands the
 * finished lines to the platform's text writer. mergeCoincidentPoints is not part of that path: it
 * changes points and segments in place, so a caller who wants a merged terrain runs it before
 * asking for the lines.
 */
#include "design/checks/rlp_document.h"

#include "platform/numtext.h"
#include "platform/textfile.h"

#include <cmath>

namespace design {

namespace {

// What the four layouts differ in.
struct RlpLayout {
    int version;
    bool forceX;    // x of the horizontal forces
    bool ph2Range;  // the PH2max range of the 2018 standard
    const char* safetyCaption;
    const char* safetyRange;  // nullptr: the largest safety factor of the document
    bool oldStraightSlip;     // the straight-slip section of nine records
    bool factors2018;         // the switch of the 2018 modified Fellenius factors
    bool paper;               // margins and paper size
    bool displayRange;        // the display range of the drawing
    bool drawings;            // the drawings switches
    const char* jobNamePlace;
    bool fillColours;  // the fill colours of the blocks, and the colour lines of each block
    bool blockLine5;   // "0.000000", "-1" in each block
    bool blockExtent;  // the extent lines of each block
    bool printer;      // printer, display switches, grid
};

// The rows are filled by position, so a new field of RlpLayout needs its value at the same place
// in each row. The 3401 row equals the 3400 row except for ph2Range.
constexpr RlpLayout kLayouts[] = {
    {3200, false, false, "最大安全率(耐力作用比)", nullptr, true, false, false, true, false, "-20.000000,22.000000",
     false, false, true, false},
    {3300, true, false, "安全率範囲(耐力作用比)", "0.5000000,9999.000000", false, false, true, false, true,
     "-36.000000,23.000000", true, false, false, true},
    {3400, true, false, "安全率範囲(荷重抵抗比)", "0.1000000,9999.000000", false, true, true, false, true,
     "-36.000000,23.000000", true, true, false, true},
    {3401, true, true, "安全率範囲(荷重抵抗比)", "0.1000000,9999.000000", false, true, true, false, true,
     "-36.000000,23.000000", true, true, false, true},
};

const RlpLayout& layoutOf(int version) {
    for (const RlpLayout& l : kLayouts)
        if (l.version == version) return l;
    // A version without a row, such as 3500, gets the 3400 row, which is found by its position:
    // inserting a row before it would change the fallback. The first line of the file is taken
    // from the row, so it then says 3400 too.
    return kLayouts[2];
}

// Reals as the project data file writes its items: at most 15 significant digits.
std::string real(double v) { return platform::formatReal15(v); }
// Gives values the look of the fixed texts around them: 0.15 becomes "0.150000", where real()
// gives "0.15".
std::string fixed6(double v) { return platform::formatFixed(v, 6); }

// A number as a plain line print gives it: a blank in place of the plus sign, the number,
// one blank after it.
std::string printedNumber(double v) { return (v < 0 ? "" : " ") + platform::formatRealGeneral(v) + " "; }

// The comma goes before each value but the first, so there is no trailing comma, and an empty
// range gives an empty string: {2, 0} becomes "2,0". The format is applied to one value at a time.
template <class Range, class Format>
std::string joined(const Range& values, Format format) {
    std::string out;
    bool first = true;
    for (const auto& v : values) {
        if (!first) out += ',';
        out += format(v);
        first = false;
    }
    return out;
}

std::string items(const std::vector<double>& values) { return joined(values, real); }
template <std::size_t N>
std::string items(const std::array<double, N>& values) {
    return joined(values, real);
}
template <std::size_t N>
std::string integers(const std::array<int, N>& values) {
    return joined(values, [](int v) { return std::to_string(v); });
}

// Collects the file's lines in the order of the calls. Captions carry the "$   " prefix and values
// do not, so a caption without a following line() is a record with no value lines.
class Lines {
public:
    void caption(const char* text) { lines_.push_back(std::string("$   ") + text); }
    void line(std::string text) { lines_.push_back(std::move(text)); }
    // A caption with its one value line.
    void record(const char* captionText, std::string value) {
        caption(captionText);
        line(std::move(value));
    }
    // Moves the lines out, so it has to be the last call on the collector.
    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

// The lines of a block have no captions, so a value is known only by its place after the block
// number. With the present rows a block takes 20 lines in 3200, 24 in 3300 and 26 in 3400 and
// 3401; adding or dropping one line shifts the rest.
void writeBlock(Lines& out, const RlpLayout& layout, const RlpBlock& b) {
    out.line(std::to_string(b.number));
    if (layout.fillColours) {
        out.line("1," + std::to_string(b.colourSlot));
        out.line(std::to_string(b.colour));
    }
    const std::string label = real(b.labelX) + "," + real(b.labelY);
    out.line(label);
    // An empty entry and a stored zero differ in the file: the first gives "0.000000", the second
    // "0".
    for (const auto& v : b.soil) out.line(v ? real(*v) : "0.000000");
    if (layout.blockLine5) {
        out.line("0.000000");
        out.line("-1");
    }
    // Four zero lines in each layout, and three more where the layout has fill colours, which
    // makes seven.
    for (int k = 0; k < 4; ++k) out.line("0.000000");
    if (layout.fillColours)
        for (int k = 0; k < 3; ++k) out.line("0.000000");
    out.line("-1");
    // The label position is written a second time, with the same text as above.
    out.line(label);
    if (layout.blockExtent) {
        out.line(real(b.extent[0]) + "," + real(b.extent[1]));
        out.line(real(b.extent[2]) + "," + real(b.extent[3]));
    }
    for (int a : b.drawing) out.line(std::to_string(a));
    if (layout.fillColours) out.line("1");
}

}  // namespace

// The order of the calls below is the order of the records in the file. A record that the layout
// lacks is left out together with its caption, not written empty.
std::vector<std::string> rlpDocumentLines(const RlpDocument& doc) {
    const RlpLayout& l = layoutOf(doc.version);
    const bool bishop = doc.method == RlpMethod::Bishop;
    Lines out;
    out.line(std::to_string(l.version) + "   $バージョン番号");
    out.record("検討条件", "1");
    out.record("データファイル(ファイルのみ)", "");
    out.record("計算した   年/月/日", integers(doc.runDate));
    out.record("計算した   時/分/秒", integers(doc.runTime));
    out.record("業務名称", doc.jobName);
    // The caption and the number belong together. Bishop is 2 in both captions, but straight slip
    // is 3 in the first and 5 in the second, so the "5" is right only beside the second caption.
    out.record(bishop ? "検討方法 修正ﾌｪﾚ(0) ﾁｪﾎﾞ法(1),ﾋﾞｼｮｯﾌﾟ法(2),直線すべり法(3)"
                      : "検討方法 (0)修正ﾌｪﾚﾆｳｽ,(2)ﾋﾞｼｮｯﾌﾟ法,(4)ﾋﾞｼｮｯﾌﾟ法-1/3.5,(5)直線すべり法",
               bishop ? "2" : "5");
    // The coefficient has two spellings: 0.15 with switch 1 gives "0.150000,1", or "0.15,1" when
    // seismicAsItem is set.
    out.record("水平震度  (常時なら0.000,ビショップなら常に0.000)",
               (doc.seismicAsItem ? real(doc.seismicCoefficient) : fixed6(doc.seismicCoefficient)) + "," +
                   std::to_string(doc.seismicSwitch));
    out.record("上載荷重 Xmin(m) x 3", items(doc.loadXmin));
    out.record("上載荷重 Xmax(m) x 3", items(doc.loadXmax));
    out.record("上載荷重 荷重１(t/m2) x 3", items(doc.loadAtXmin));
    out.record("上載荷重 荷重２(t/m2) x 3", items(doc.loadAtXmax));
    if (l.forceX) out.record("水平外力 X(m) x 3", items(doc.forceX));
    out.record("水平外力,作用位置Y(m) x 3", items(doc.forceY));
    out.record("水平外力,外力H(t/m) x 3", items(doc.forceH));
    if (l.ph2Range) out.record("[H30港湾]水平外力 PH2max(kN/m) :(0)Min,(1)Max,(2)Δ", "100,9999,100");
    out.record("粘着力基準高(0)線(1)", "0");
    out.record("粘着力基準高(m)", "0.000000");
    out.record("粘着力基準線　点数", "0");
    // The count above is 0, so no value line follows this caption. The residual water level below
    // is written the same way.
    out.caption("粘着力基準線　折れ点");
    // Only the 3200 row has no fixed range. There a largest factor of 10 is written as
    // "10.000000"; the other layouts ignore the field.
    out.record(l.safetyCaption, l.safetyRange ? std::string(l.safetyRange) : fixed6(doc.largestSafetyFactor));
    out.record("砂杭の計算タイプスイッチ", "0");
    out.record("安全率(耐力作用比)一覧表 0:安全率(耐力作用比) 1:安全率(耐力作用比)＋半径", "0");
    // The document supplies just the first number: 1.2 gives "1.2,0.1". Without it the whole line
    // is the fixed text, whose second number is spelled with six decimals.
    out.record("許容安全率(耐力作用比)",
               doc.allowableSafetyFactor ? real(*doc.allowableSafetyFactor) + ",0.1" : "1.000000,0.100000");
    out.record("起動力 0:全重量 1:有効重量,丸めスイッチ 0:規則A 1:規則B", "1," + std::to_string(doc.roundingSwitch));
    out.record("残留水位線　点数", "0");
    out.caption("残留水位線　折れ点");
    out.record("水重量", printedNumber(doc.waterUnitWeight));

    // The 2 in the first record of this section marks it as not entered. The records after it are
    // still written, with fixed values, because the layout expects them in place.
    out.caption("検討条件-修正フェレニウス法、チェボタリオフ法");
    out.record("検討条件が入力された(1)入力されてない(2)", "2");
    out.record("円弧中心 Xパラメータ(m) :(0)Min,(1)Max,(2)Δ", "0.000000,0.000000,1.000000");
    out.record("円弧中心 Yパラメータ(m) :同上", "0.000000,0.000000,1.000000");
    out.record("円弧半径 Rパラメータ(m) :同上", "1.000000,100.000000,1.000000");
    out.record("1次格子; 拡張あり(1), 拡張なし(2)", "2");
    out.record("N次格子    発生しない(1), 2次格子(2), 3次格子(3), 4次格子(4)", "1");
    out.record("すべり方向 自動(1), 左→右(2), 右→左(3)", "1");
    out.record("通過点スイッチ　指定しない(0)する(1)", "0,0.000000,0.000000");
    out.record("計算式スイッチ　一般式(1)個別式(2)", "2");
    out.record("重量計算スイッチ　全重量基本(1)水中重量基本(2)", "1");

    out.caption("検討条件-ビショップ法");
    out.record("検討条件が入力された(1)入力されてない(2)", std::to_string(doc.bishopUsed));
    out.record("円弧中心 Xパラメータ(m) :(0)Min,(1)Max,(2)Δ", items(doc.centreXRange));
    out.record("円弧中心 Yパラメータ(m) :同上", items(doc.centreYRange));
    out.record("円弧半径 Rパラメータ(m) :同上", "1.000000,100.000000,1.000000");
    out.record("1次格子; 拡張あり(1), 拡張なし(2)", "2");
    out.record("N次格子    発生しない(1), 2次格子(2), 3次格子(3), 4次格子(4)", "1");
    out.record("すべり方向 自動(1), 左→右(2), 右→左(3)", std::to_string(doc.slipDirection));
    out.record("通過点スイッチ　指定しない(0)する(1)", items(doc.passPoint));
    out.record("計算式スイッチ　一般式(1)個別式(2)", std::to_string(doc.bishopFormula));
    out.record("重量計算スイッチ　全重量基本(1)水中重量基本(2)", "2");

    out.caption("検討条件-直線すべり法");
    // The two forms are alternatives: nine records of which only the first comes from the
    // document, or eight that are all taken from it.
    if (l.oldStraightSlip) {
        out.record("検討条件が入力された(1)入力されてない(2) すべり線指定ＳＷ", items(doc.oldStraightSlip));
        out.record("すべり開始点 X(m)", "0.000000,0.000000,0.000000,0.000000");
        out.record("すべり開始点 Y(m)", "0.000000,0.000000,0.000000,0.000000");
        out.record("すべり角度 αパラメータ(度) :(0)Min,(1)Max,(2)Δ", "1.000000,90.000000,1.000000");
        out.record("水平外力 作用位置 X(m)", "0.000000");
        out.record("すべり方向, 下(1),上(2),上下(3)", "2");
        out.record("すべり角の2次分割    行う(1), 行わない(2)", "1");
        out.record("計算式スイッチ　一般式(1)個別式(2)", "2");
        out.record("重量計算スイッチ　全重量基本(1)水中重量基本(2)", "2");
    } else {
        static const char* const kCaptions[8] = {
            "検討条件が入力(1)された(2)されていない, すべり線指定SW",
            "1点固定　(0)しない,(1)する :(0)開始点,(1)終了点",
            "すべり開始(終了)点 X(m)",
            "すべり開始(終了)点 Y(m)",
            "すべり線ピッチ ΔL(m) :(0)開始点,(1)終了点",
            "2次分割    (1)行わない, (2)行う",
            "計算式スイッチ　(1)一般式(2)個別式",
            "重量計算スイッチ　(1)全重量基本(2)水中重量基本",
        };
        // Caption k belongs to straightSlip[k], so the captions and the document's array must keep
        // the same order. The entries may differ in length; the defaults run from one to four
        // values.
        for (std::size_t k = 0; k < 8; ++k) out.record(kCaptions[k], items(doc.straightSlip[k]));
    }

    out.record("矢板の計算方法 無視(0)不切り(1)受動土圧(2)せん断耐力(3)", "0");
    out.record("矢板位置Ｘ座標値,矢板天端高,矢板根入れ高", "0.000000,0.000000,0.000000");
    out.record("矢板受動土圧　データ数", "0");
    out.caption("矢板受動土圧　変化高さ、土圧強度、土圧強度配置位置、作図スイッチ");
    out.record("矢板　せん断許容応力度,断面積", "0.000000,0.000000");
    out.record("矢板　Dummy、ｌｍ１", "0,0.000000");
    out.record("部分安全係数", std::to_string(doc.partialFactorSwitch));
    // These 32 lines continue the record begun above, so the caption is followed by 33 value
    // lines. A factor set to 1 is written as "1" and an empty one as "1.000000".
    for (const auto& f : doc.partialFactors) out.line(f ? real(*f) : "1.000000");
    if (l.factors2018) out.record("部分係数(H30 修正ﾌｪﾚﾆｳｽ・個別式)　CV、γR、γs、m", "0");

    out.caption("作図条件");
    out.record("用紙   (1)A4横、(2)B4横、(3)A3横", "3");
    if (l.paper) {
        out.record("余白　上、下、右、左", "20,17,20,20");
        out.record("用紙サイズ(mm)", "240,370");
    }
    out.record("作図スケール分母", "200.000000");
    out.caption("文字サイズ(mm) 業務名､土質条件､スケール､安全率､最大最小率､上載荷重スケール､水平外力スケール");
    for (const auto& sizes : doc.textSizes) out.line(joined(sizes, fixed6));
    out.record("枠中心の配置位置(m)", "0.000000,0.000000");
    if (l.displayRange) {
        out.record("表示範囲のXmin,Ymin", "0.000000,0.000000");
        out.record("表示範囲のXmax,Yman", "0.000000,0.000000");
    }
    if (l.drawings)
        out.record("作図図面　安全率一覧、コンター図、ブロック塗りつぶし、カラーコンター図　(0)作図しない", "1,0,1,1");
    out.record("業務名称を作図 (1)する、(-1)しない", "1");
    out.record("業務名称の配置位置(m)", l.jobNamePlace);
    out.caption("上載荷重の作図方法");
    for (const auto& switches : doc.surchargeDrawing) out.line(integers(switches));
    out.caption("上載荷重の配置位置(m)");
    for (int k = 0; k < 2; ++k) out.line("0.000000,0.000000,0.000000,0.000000,0.000000,0.000000");
    out.record("水平外力の作図方法", "1,1,1");
    out.record("水平外力の配置位置(m)", "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000");
    out.record("円弧次別作図スイッチ", "1,-1,-1,-1");
    out.record("小数点以下桁数", integers(doc.decimals));
    out.record("Ｃ、φ作図スイッチ", "1");

    out.caption("地形構成座標");
    out.caption("点番号、Ｘ座標、Ｙ座標");
    // Points numbered -1 are written as well, so the lines match the document's list one for one.
    for (const RlpPoint& p : doc.points) out.line(std::to_string(p.number) + "," + real(p.x) + "," + real(p.y));
    out.caption("地形構成線分");
    out.caption("線分の種類、始点点番号、終点点番号");
    // The closing 1 is fixed; the document has no field for it.
    for (const RlpSegment& s : doc.segments)
        out.line(std::to_string(s.kind) + "," + std::to_string(s.start) + "," + std::to_string(s.end) + ",1");
    if (l.fillColours) out.record("ブロック塗りつぶし色", "-2968436,-5383962,-4144960,-989556");
    out.caption("地形構成ブロック");
    for (const RlpBlock& b : doc.blocks) writeBlock(out, l, b);
    if (l.printer) {
        out.record("プリンタ、用紙サイズ、向き FALSE:縦 TRUE:横", ",A3,True");
        out.record("表示スイッチ (0)しない(1)する", "1,1,1,1,1,1,1,1,0,1,0,0,0,0,1,1,0,1");
        out.record("部分係数 (0)無効(1)有効、グリッド間隔(太線,細線)", "1,0,10");
    }
    out.caption("データエンド");
    return out.take();
}

// The lines are complete before the file is touched, and the writer gets them in one call.
bool writeRlpDocument(const std::filesystem::path& path, const RlpDocument& doc) {
    return platform::writeTextLines(path, rlpDocumentLines(doc));
}

// Segment ends are compared with positions in the points list, so on entry they must be indices
// into it. Targets are stored back as int16_t, which limits the list to indices that fit that
// type. Coordinates are not changed: the surviving point keeps its own, without averaging.
void mergeCoincidentPoints(std::span<RlpPoint> points, std::span<RlpSegment> segments) {
    const std::size_t n = points.size();
    // Where each point went: itself while it is in the model, the point it was merged
    // into, or nowhere (-1) for a point left out beforehand.
    std::vector<int> wentTo(n);
    for (std::size_t i = 0; i < n; ++i) wentTo[i] = points[i].number == -1 ? -1 : static_cast<int>(i);
    // Written as i + 1 < n because n is unsigned: n - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            // One coordinate that differs by 0.0001 or more is enough to keep the two points
            // apart.
            if (std::fabs(points[i].x - points[j].x) >= 0.0001 || std::fabs(points[i].y - points[j].y) >= 0.0001)
                continue;
            // Following wentTo[i] instead of using i keeps chains together. With x at 0, 0.00006
            // and 0.00012 on one level, point 1 goes to 0; points 0 and 2 are too far apart, but
            // the pair 1 and 2 finds target 0, so point 2 goes to 0 as well. With i itself,
            // segments would name point 1, which already has number -1.
            const int target = wentTo[i];
            // A point left out beforehand has no target and takes nobody. It can still be taken as
            // j by an earlier point, and from then on it passes later points on to that target.
            if (target < 0) continue;
            points[j].number = -1;
            wentTo[j] = target;
            for (RlpSegment& s : segments) {
                if (s.start == static_cast<int>(j)) s.start = static_cast<int16_t>(target);
                if (s.end == static_cast<int>(j)) s.end = static_cast<int16_t>(target);
            }
        }
    }
    // Runs after the last merge, when the ends are final. If point 4 was merged into point 3, a
    // segment from 3 to 4 has become 3 to 3 and is marked here. A segment that had equal ends from
    // the start is marked too.
    for (RlpSegment& s : segments)
        if (s.start == s.end) s.kind = -1;
}

}  // namespace design
