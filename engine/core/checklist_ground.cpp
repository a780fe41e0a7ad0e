// Input check list: ground sections, check points, other external forces, dimension points
// and the directly entered pressure intensities.
#include <algorithm>
#include <string>

#include "engine/core/checklist.h"
#include "engine/core/engine_data.h"
#include "platform/numtext.h"

namespace engine {

namespace {

// Every loop over check points in these listings ends at this count, so a negative count in the
// data lists nothing and one above kCheckPoints stops at the end of the table.
int usedCheckPoints() { return std::clamp(checkPointCount, 0, kCheckPoints); }

// Makes no range test of its own; callers pass a j from a loop that ends at usedCheckPoints().
const CheckPointRecord& point(int j) { return checkPoints[static_cast<std::size_t>(j)]; }

// The eight reals are four pairs of shoulder width and slope distance: mound seaward (0, 1), mound
// harbour side (2, 3), then the excavation bottom in the same order (4 to 7). The position alone
// gives a value its meaning, so the order of the lines must follow the array.
void moundLines(std::string& out, const GroundSection& g) {
    const double* m = g.moundShoulders;
    emit(out, "  ◇ マウンド法肩幅、法面水平距離(港外側)       ｌ1  %6.3f    ｓ1  %6.3f\n", {m[0], m[1]});
    emit(out, "  ◇ マウンド法肩幅、法面水平距離(港内側)       ｌ2  %6.3f    ｓ2  %6.3f\n", {m[2], m[3]});
    emit(out, "  ◇ 床掘底面法肩幅、法面水平距離(港外側)       tl1  %6.3f    ts1  %6.3f\n", {m[4], m[5]});
    emit(out, "  ◇ 床掘底面法肩幅、法面水平距離(港内側)       tl2  %6.3f    ts2  %6.3f\n", {m[6], m[7]});
}

// The caption leaves its line open and each branch finishes it. Only 0 selects the old-standard
// wording; every other value is listed as the limit-shoulder method, whose text runs over two
// lines.
void bearingMethodLines(std::string& out, const GroundSection& g) {
    out += "  ◇ 支持力検討方法                             ";
    if (g.bearingMethod == 0) {
        out += "旧基準の方法\n";
    } else {
        out += "限界法肩幅より上層地盤が「有限」\n";
        out += "                                                か「無限」を判定して検討\n";
    }
}

// An unknown kind gives an empty string, never a null pointer, so the result can be joined to a
// std::string and its first character tested to decide whether a heading is due.
const char* groundKindName(int kind) {
    switch (kind) {
    case 1: return "砂質土地盤";
    case 2: return "砂質土地盤＋粘性土地盤";
    case 3: return "粘性土地盤";
    case 4: return "砂質土＋ＳＣＰ改良地盤";
    case 5: return "ＳＣＰ改良地盤";
    case 6: return "岩盤";
    default: return "";
    }
}

// The section of `index` (0 for section A): the box of a value of it names the section first.
void groundSection(std::string& out, const GroundSection& g, int index) {
    const int kind = g.groundKind;
    // Has to stay a named local: it supplies the heading for as long as it lives, and a temporary
    // would be gone before the first emit. Index 1 with kind 3 gives "B断面 粘性土地盤".
    const QuantityHeading section(std::string(1, static_cast<char>('A' + index)) + "断面 " + groundKindName(kind));
    if (*groundKindName(kind)) out += std::string("\n ◎ ") + groundKindName(kind) + "\n";
    const double* e = g.embedmentDepths;   // DS1, DS2, DN1, DN2
    const char* ds = "  ◇ 基礎の根入れ深さ                           DS1  %6.3f    DS2  %6.3f\n";
    const char* dnBelow = "  ◇ 基礎下の根入れ深さ                         DN1  %6.3f    DN2  %6.3f\n";
    // The kind decides which of the four depths are listed: 1 and 5 the DS pair, 2 and 4 both
    // pairs, 3 the DN pair under the plain embedment caption, and 6 DS1 alone. Another kind lists
    // none.
    switch (kind) {
    case 1:
    case 5: emit(out, ds, {e[0], e[1]}); break;
    case 2:
    case 4:
        emit(out, ds, {e[0], e[1]});
        emit(out, dnBelow, {e[2], e[3]});
        break;
    case 3: emit(out, "  ◇ 基礎の根入れ深さ                           DN1  %6.3f    DN2  %6.3f\n", {e[2], e[3]}); break;
    case 6: emit(out, "  ◇ 基礎の根入れ深さ                           DS1  %6.3f\n", {e[0]}); break;
    default: break;
    }
    const double* u = g.foundationUnitWeights;   // γa, γa', γb, γb', γc, γc'
    emit(out, "  ◇ 基礎の単位体積重量                         γa  %6.3f    γa' %6.3f\n", {u[0], u[1]});
    // Rock (6) stops after the γa pair; the weights below the foundation and for the overburden
    // are left out for it.
    if (kind <= 5) {
        emit(out, "  ◇ 基礎下の単位体積重量                       γb  %6.3f    γb' %6.3f\n", {u[2], u[3]});
        emit(out, "  ◇ 土かぶり用の単位体積重量                   γc  %6.3f    γc' %6.3f\n", {u[4], u[5]});
    }
    // The kinds with a sandy layer judged by its N value. Kind 5 is passed over here because its
    // friction angle and bearing factors come with the sand pile values further down.
    if (kind == 1 || kind == 2 || kind == 4) {
        emit(out, "  ◇ 基礎の形状係数                             β   %6.3f\n", {g.shapeFactor});
        emit(out, "  ◇ 平均Ｎ値                                    N   %5.1f\n", {g.meanN});
        out += "  ◇ φを求める式                               ";
        // Only names the formula. Nothing is calculated here: the angle printed after the switch
        // is the stored frictionAngle, whichever formula is named.
        switch (g.phiFormula) {
        case 1: out += "φ = sqrt(12･N)+15ﾟ（港湾）\n"; break;
        case 2: out += "φ = sqrt(12･N)+20ﾟ（港湾）\n"; break;
        case 3: out += "φ = sqrt(12･N)+25ﾟ（港湾）\n"; break;
        case 4: out += "φ = sqrt(20･N)+15ﾟ（漁港）\n"; break;
        case 5: out += "φ = sqrt(15･N)+15ﾟ（道路･河川）\n"; break;
        case 6: out += "入力値を使用\n"; break;
        default:
            out += "マイヤホフの式\n";
            out += "                                                φ = 25+3.2*sqrt(100N/(70+pvo'))\n";
            break;
        }
        emit(out, "                                                φ   %6.3f\n", {g.frictionAngle});
        // The default branch above gives the Meyerhof text for every value outside 1 to 6, but the
        // layer table is written for exactly 7.
        if (g.phiFormula == 7) {
            // Layer rows hold level, N value, thickness, unit weight, pvo', phi; the table
            // shows the unit weight before the thickness.
            const int n = std::clamp(g.layerCount, 0, kGroundLayers);
            out += "   □ N値→φ\n";
            out += "                     標高     N値     単重     層厚       pvo'   φ   \n";
            // The first layer row shows its level only, as the top of the table, and the full rows
            // start at index 1. With layerCount 3 the table has one level line and two full rows;
            // with 0 or 1 just the level line and the averages.
            emit(out, "                   %+7.2f\n", {g.layers[0].values[0]});
            for (int i = 1; i < n; ++i) {
                const double* v = g.layers[i].values;
                emit(out, "                   %+7.2f   %5.1f   %6.2f   %6.2f   %7.2f  %5.1f\n",
                     {v[0], v[1], v[3], v[2], v[4], v[5]});
            }
            // The two carried lines of the layer table: the third real of the first holds
            // the mean N value, the second real of the second the mean phi.
            emit(out, "                     平均N値 %5.1f                       平均φ %5.1f\n",
                 {g.averagingValues[2], g.averagingValues[4]});
        }
        out += "\n";
        // The two factors are printed only when they were entered (mode 0). Otherwise the line
        // says that calculated values are used and shows no numbers.
        if (g.bearingFactorMode == 0) {
            out += "  ◇ 支持力係数算出                             入力値使用\n";
            emit(out, "                                                Nγ  %6.3f     Nq   %6.3f\n",
                 {g.bearingNgamma, g.bearingNq});
        } else {
            out += "  ◇ 支持力係数算出                             計算値使用\n";
        }
        // The method and the mound dimensions are listed only for purely sandy ground under design
        // standard 2, and for purely clayey ground in the block below. The mixed kinds 2 and 4 get
        // neither.
        if (kind == 1 && condition.designStandard == 2) {
            bearingMethodLines(out, g);
            out += "  ◇ 上層地盤が有限の場合のＮq項のγの取り扱い ";
            if (g.finiteLayerGammaMode == 0) {
                out += " 基礎捨石のγを使用\n";
            } else {
                out += "「基礎捨石のγ」と「在来地盤のγ」の\n";
                out += "                                                 小さい方を使用\n";
            }
            moundLines(out, g);
        }
    }
    // Kind 2 has already passed through the sand block, so a sand-over-clay section shows both the
    // friction and the cohesion values; kind 3 shows the cohesion values alone.
    if (kind == 2 || kind == 3) {
        emit(out, "  ◇ 粘着力増加係数                              k   %6.3f\n", {g.cohesionIncrease});
        emit(out, "  ◇ 基準面における土の粘着力                    c   %6.3f\n", {g.cohesion});
        emit(out, "  ◇ 粘着力基準高                                    %6.3f\n", {g.cohesionReferenceLevel});
        if (kind == 3 && condition.designStandard == 2) {
            bearingMethodLines(out, g);
            moundLines(out, g);
        }
    }
    // Kind 4 adds these lines to those of the sand block, while for kind 5 they are the only
    // strength values. The entries are read by position: 0 the replacement ratio, 1 to 4 the sand
    // pile, 5 to 7 the clay between the piles.
    if (kind == 4 || kind == 5) {
        const double* s = g.scpValues;
        emit(out, "  ◇ 置換率                                     α   %6.3f\n", {s[0]});
        emit(out, "  ◇ 砂杭         内部摩擦角                    φ   %6.3f\n", {s[1]});
        emit(out, "  ◇ 砂杭         単位体積重量                  γs  %6.3f\n", {s[2]});
        emit(out, "  ◇ 砂杭         支持力係数                    Nγ  %6.3f    Ｎq  %6.3f\n", {s[3], s[4]});
        emit(out, "  ◇ 砂杭間粘性土 粘着力増加係数                 k   %6.3f\n", {s[5]});
        emit(out, "  ◇ 砂杭間粘性土 粘着力                         c   %6.3f\n", {s[6]});
        emit(out, "  ◇ 砂杭間粘性土 粘着力基準高                       %6.3f\n", {s[7]});
    }
    if (kind == 6) {
        const double* r = g.rockBearing;
        emit(out, "  ◇ 岩盤の許容支持力 波圧時 (kN/m2)            qa   %8.3f\n", {r[0]});
        emit(out, "  ◇ 岩盤の許容支持力 地震時 (kN/m2)            qa   %8.3f\n", {r[1]});
        emit(out, "  ◇ 岩盤の許容支持力 津波時 (kN/m2)            qa   %8.3f\n", {r[2]});
    }
}

// Pairs label i with value i. The same slot means different things by method: value 0 is a crown
// level with the first label table but a block width with H19 ｂ. The count must therefore be the
// length of the label table passed, and must not exceed the stored values.
void backFillLines(std::string& out, const CheckPointRecord& cp, const char* const* labels, int count) {
    for (int i = 0; i < count; ++i) emit(out, labels[i], {cp.backFillValues[i]});
}

// The name of check point j in the intensity listings.
void intensityPointName(std::string& out, int j, double level) {
    // Point j = 2 is shown as "c点" with notation 0 and as "Sec.3" with any other. The level comes
    // from the caller, because it depends on the direction of the wave.
    if (condition.checkPointNotation == 0) emit(out, "          %c点 (%+7.3fm)", {'a' + j, level});
    else emit(out, "          %s%d(%+7.3fm)", {"Sec.", j + 1, level});
}

// Two dimension-point sets side by side.
void dimensionPair(std::string& out, int left, int right) {
    const DimensionPointTable& d = dimensionPoints;
    const int nl = std::clamp(d.count[static_cast<std::size_t>(left)], 0, kDimensionPoints);
    const int nr = std::clamp(d.count[static_cast<std::size_t>(right)], 0, kDimensionPoints);
    out += nl > 0 ? "           X        Y " : "           未登録     ";
    out += nr > 0 ? "                     X        Y " : "                     未登録";
    out += "\n";
    // The longer set gives the number of rows. Where the left set has run out, 23 blanks stand in
    // for its cell (7 + 7 + 2 + 7), which keeps the right set under its headings. The spacing also
    // matters for messages: a number that cannot be printed is named by the heading above its
    // cells.
    if (nl + nr > 0) {
        const int rows = std::max(nl, nr);
        for (int i = 0; i < rows; ++i) {
            if (i < nl) emit(out, "       %7.3f  %7.3f", {d.x[left][i], d.y[left][i]});
            else out += "                       ";
            if (i < nr) emit(out, "                %7.3f  %7.3f", {d.x[right][i], d.y[right][i]});
            out += "\n";
        }
    }
}

// A set without rows writes nothing, not even firstLead. With a lead, the first row carries it and
// the later ones 20 blanks, the width of the lead in CP932 bytes; a null lead means that rowFormat
// brings its own indent.
void intensityRows(std::string& out, const IntensitySet& set, int side, const char* firstLead, const char* rowFormat) {
    const int n = std::clamp(set.intensityRowCount[side], 0, kIntensityRows);
    for (int k = 0; k < n; ++k) {
        const IntensityRow& r = set.rows[side][k];
        if (firstLead) out += k == 0 ? firstLead : "                    ";
        emit(out, rowFormat, {k + 1, r.upperLevel, r.lowerLevel, r.upperIntensity, r.lowerIntensity});
    }
}

}  // namespace

void listGroundConditions(std::string& out) {
    out += "@-1\n\n\n";
    out += "【地盤条件】\n\n";
    // Shows the count as it was entered, while the loop below uses the clamped one, so a count
    // beyond kGroundSections is still visible here although only the sections that fit are listed.
    emit(out, " ◎ 検討断面数                                  %d\n", {groundSectionCount});
    const int n = std::clamp(groundSectionCount, 0, kGroundSections);
    for (int s = 0; s < n; ++s) {
        // A line beginning with "@" starts a new form when the text is cut into pages. The first
        // section shares the form of the main heading, so only the later ones need a separator.
        if (s > 0) out += "@-1\n";
        groundSection(out, groundSections[static_cast<std::size_t>(s)], s);
    }
    out += "\n";
}

void listCheckPoints(std::string& out) {
    const ConditionData& c = condition;
    const int n = usedCheckPoints();
    // Friction coefficients carry 2 decimals, or 3 for every other setting (as the
    // settings section names it); never a count taken unchecked from the file.
    const int digits = c.frictionDigits == 2 ? 2 : 3;
    out += "@-1\n\n\n";
    out += "【検討点】\n\n";
    for (int j = 0; j < n; ++j) {
        const CheckPointRecord& cp = point(j);
        out += j == 0 ? " ◎ 検討点一覧            " : "                          ";
        // The ".*" takes its precision from the argument before the value, so digits must precede
        // the coefficient: 2 and 0.6 print "0.60".
        emit(out, "%c点   検討点    (%8.3f,%8.3f)  μ %1.*f\n", {'a' + j, cp.checkX, cp.checkLevel, digits,
                                                              cp.frictionCoefficient});
        emit(out, "                                前趾点    (%8.3f,%8.3f)\n", {cp.frontToeX, cp.frontToeY});
        emit(out, "                                後趾点    (%8.3f,%8.3f)\n", {cp.backToeX, cp.backToeY});
        emit(out, "                                負圧検討点(%8.3f,%8.3f)\n",
             {cp.negativePressureX, cp.negativePressureLevel});
        // The line on anchor tension appears only if the anchor check is on and tensionMode is 1,
        // the setting under which the flag of each point is listed.
        if (c.anchorCheck == 1 && c.tensionMode == 1) {
            out += c.tensionCheckPoints[j] != 0 ? "                                アンカー張力　考慮する\n"
                                                : "                                アンカー張力　考慮しない\n";
        }
        out += "\n";
    }
    out += "\n";
    out += "@-1\n";
    for (int j = 0; j < n; ++j) {
        const CheckPointRecord& cp = point(j);
        out += j == 0 ? "\n ◎ 関連ブロック          " : "                          ";
        emit(out, "%c点  ", {'a' + j});
        // Goes through the block slots, not the letters, so letters appear in slot order. With
        // slots 0 and 2 flagged and drawing orders 0 and 1, the line ends in " A B".
        for (int b = 0; b < kBlockSlots; ++b)
            if (cp.memberFlags[b] == 1) emit(out, " %c", {'A' + blockTable.drawingOrder[static_cast<std::size_t>(b)]});
        out += "\n";
    }
    out += "@-1\n";
    // The four label tables follow the order in which backFillValues is filled for their method.
    // Each label is a whole line with its own field and line break, so adding or moving one
    // changes which value is printed under it.
    static const char* const fishing[7] = {
        "                                 天 端 高 (標高)  %8.3f\n", "                                 底 面 幅         %8.3f\n",
        "                                 天 端 幅         %8.3f\n", "                                 単位体積重量γ   %8.3f\n",
        "                                 単位体積重量γ'  %8.3f\n", "                                 内部摩擦角       %8.3f\n",
        "                                 壁面摩擦角       %8.3f\n"};
    static const char* const h19a[6] = {
        "                                 天 端 高 (標高)  %8.3f\n", "                                 底 面 幅         %8.3f\n",
        "                                 天 端 幅         %8.3f\n", "                                 単位体積重量γ   %8.3f\n",
        "                                 単位体積重量γ'  %8.3f\n", "                                 摩擦係数 μ2     %8.3f\n"};
    static const char* const h19b[6] = {
        "                                 方塊幅           %8.3f\n", "                                 方塊高さ         %8.3f\n",
        "                                 方塊個数         %8.3f\n", "                                 単位体積重量γ   %8.3f\n",
        "                                 単位体積重量γ'  %8.3f\n", "                                 摩擦係数         %8.3f\n"};
    static const char* const h19c[5] = {
        "                                 天 端 高 (標高)  %8.3f\n", "                                 底 面 幅         %8.3f\n",
        "                                 天 端 幅         %8.3f\n", "                                 単位体積重量γ   %8.3f\n",
        "                                 単位体積重量γ'  %8.3f\n"};
    for (int j = 0; j < n; ++j) {
        const CheckPointRecord& cp = point(j);
        out += j == 0 ? "\n ◎ 暫定裏込の検討        " : "                          ";
        emit(out, "%c点  ", {'a' + j});
        // Methods 2 and 3 add values held in fields of their own after the common array, and
        // method 5 adds the material as a word chosen by moundMaterial.
        switch (cp.backFillKind) {
        case 1: out += "検討しない\n"; break;
        case 2:
            out += "漁港基準\n";
            backFillLines(out, cp, fishing, 7);
            emit(out, "                                 見かけの震度 k'  %8.3f\n", {cp.apparentSeismicCoefficient});
            out += "\n";
            break;
        case 3:
            out += "H19港湾基準ａ\n";
            backFillLines(out, cp, h19a, 6);
            emit(out, "                                 マウンド位置の幅 %8.3f\n", {cp.moundWidth});
            emit(out, "                                 マウンド厚さ     %8.3f\n", {cp.moundThickness});
            break;
        case 4:
            out += "H19港湾基準ｂ\n";
            backFillLines(out, cp, h19b, 6);
            break;
        case 5:
            out += "H19港湾基準ｃ\n";
            backFillLines(out, cp, h19c, 5);
            out += "                                 割石 or 方塊     ";
            out += cp.moundMaterial != 0 ? "    方塊\n" : "    割石\n";
            break;
        default:
            // Only the methods 1 to 5 exist; another value leaves the name alone on its line.
            out += "\n";
            break;
        }
    }
    // The points of the sloping top get a form of their own, written only when this formula is
    // chosen; otherwise the section ends with the back-fill form.
    if (waveConditions.slopingTopFormula == 1) {
        out += "@-1\n";
        out += "\n";
        emit(out, " ◎ 上部斜面部構成点                 下端 A (%8.3f,%8.3f)\n",
             {waveConditions.slopingTopPointA[0], waveConditions.slopingTopPointA[1]});
        emit(out, "                                     上端 B (%8.3f,%8.3f)\n",
             {waveConditions.slopingTopPointB[0], waveConditions.slopingTopPointB[1]});
    }
    out += "\n";
}

void listOtherForces(std::string& out) {
    out += "@-1\n\n\n";
    out += "【その他の外力】\n\n";
    int total = 0;
    // Adds up all cases, also those switched off. If only a switched-off case has forces, the
    // short text below is not used and each active case reports for itself that no force acts.
    for (int i = 0; i < kCaseCount; ++i) total += otherForces.rowCount[static_cast<std::size_t>(i)];
    if (total == 0) {
        out += "    その他の外力は作用しない\n";
        out += "\n";
        return;
    }
    static const char* const caseTexts[6] = {"波圧時－波の山", "波圧時－波の谷", "地震時－港外側",
                                             "地震時－港内側", "津波時－押し波", "津波時－引き波"};
    const int points = usedCheckPoints();
    // A flag is needed instead of i == 0 because the first cases may be switched off. The
    // separator then stands only between listed cases, and the first one stays on the form of the
    // heading.
    bool first = true;
    for (int i = 0; i < kCaseCount; ++i) {
        // Cases are numbered by tide, six to each: i = 8 is tide 1, column 2, the earthquake case
        // towards the seaward side.
        const int tide = i / 6;
        const int column = i % 6;
        if (condition.activeCases[tide][column] != 1) continue;
        if (!first) out += "@-1\n";
        first = false;
        // Leaves the line open: the case text follows, then either the remark that no force acts
        // or the line break before the table.
        emit(out, " ◎ %s ", {condition.tideNames[static_cast<std::size_t>(tide)]});
        out += caseTexts[column];
        const int rows = std::clamp(otherForces.rowCount[static_cast<std::size_t>(i)], 0, kOtherForceRows);
        if (rows == 0) {
            out += "    その他の外力は作用しない\n";
        } else {
            out += "\n";
            out += "       名    称           鉛直力    水平力     位置X,Y      M計算   鉛直力M   水平力M\n";
            out += "                        受働抵抗SW  滑動用  転倒用  平均値  支持力  ";
            for (int j = 0; j < points; ++j) emit(out, "%c", {'a' + j});
            out += "\n";
            for (int r = 0; r < rows; ++r) {
                const OtherForceRow& f = otherForces.rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)];
                // Each value is named by its case, the force's name and its column.
                const std::string row = platform::trimAscii(condition.tideNames[static_cast<std::size_t>(tide)]) + " " +
                                        caseTexts[column] + " " + platform::trimAscii(f.forceName) + " ";
                // The scope must be open before emit runs, since the name is looked up while the
                // number is being formatted, and it closes on return so that the next column gets
                // its own name.
                const auto value = [&](const char* format, double v, const char* name) {
                    const QuantityScope quantity(row + name);
                    emit(out, format, {v});
                };
                emit(out, "  %-20s", {f.forceName});
                value(" %9.3f", f.verticalForce, "鉛直力");
                value(" %9.3f", f.horizontalForce, "水平力");
                value(" %7.3f", f.forceX, "位置X");
                value(",%7.3f", f.forceY, "位置Y");
                // Entered moments are printed; calculated ones are not known to this listing and
                // show dashes. Both branches end the first of the force's two lines.
                if (f.momentMode != 0) {
                    out += " 入力値";
                    value(" %9.3f", f.verticalMoment, "鉛直力M");
                    value(" %9.3f\n", f.horizontalMoment, "水平力M");
                } else {
                    out += " 計算値     -----     -----\n";
                }
                out += f.passiveMode != 0 ? "                          受働抵抗  " : "                          水平力    ";
                // Entries 1 to 4 are listed, in the order of the column headings; entry 0 does not
                // appear in this table.
                value("%6.2f  ", f.forceFactors[1], "部分係数 滑動用");
                value("%6.2f  ", f.forceFactors[2], "部分係数 転倒用");
                value("%6.3f  ", f.forceFactors[3], "平均値の偏り");
                value("%6.2f  ", f.forceFactors[4], "部分係数 支持力用");
                // Runs over all kCheckPoints places, not just those in use. Unused ones become
                // blanks, so each row keeps the same length and the digits stand under the point
                // letters of the heading.
                for (int j = 0; j < kCheckPoints; ++j)
                    out += j < points ? cformat("%1d", {f.checkPointFlags[j]}) : std::string(" ");
                out += "\n";
            }
        }
        out += "\n";
    }
    out += "\n";
}

void listDimensionPoints(std::string& out) {
    out += "@-1\n\n\n";
    out += "【寸法線用構成点】\n\n";
    out += "       ◎ 上部用構成点                 ◎ 下部用構成点\n";
    // The sets have fixed places: 0 upper, 1 lower, 2 right inner, 3 right outer. Set 4, the level
    // points, has no partner and is written by the loop further down.
    dimensionPair(out, 0, 1);
    out += "\n";
    out += "       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点\n";
    dimensionPair(out, 2, 3);
    out += "\n";
    out += "       ◎ 標高用構成点\n";
    const int n = std::clamp(dimensionPoints.count[4], 0, kDimensionPoints);
    out += n > 0 ? "           X        Y " : "           未登録     ";
    out += "\n";
    for (int i = 0; i < n; ++i) emit(out, "       %7.3f  %7.3f\n", {dimensionPoints.x[4][i], dimensionPoints.y[4][i]});
    out += "\n";
}

void listWaveIntensities(std::string& out) {
    out += "@-1\n\n\n";
    out += "【強度入力】\n\n";
    const int points = usedCheckPoints();
    for (int r = 0; r < kIntensitySets; ++r) {
        // Sets alternate crest and trough within each tide: r = 3 is tide 1, trough. The direction
        // is also the column of the case switch, as the wave cases are columns 0 and 1.
        const int tide = r / 2;
        const int dir = r % 2;
        if (condition.activeCases[tide][dir] != 1) continue;
        const IntensitySet& set = pressureIntensities.wave[static_cast<std::size_t>(r)];
        emit(out, dir == 0 ? "   ◎ %s 波の山\n" : "   ◎ %s 波の谷\n", {condition.tideNames[static_cast<std::size_t>(tide)]});
        out += "     ◇ 波圧強度\n";
        out += "          No  作用レベル  作用レベル    波圧強度    波圧強度  \n";
        out += "                 上限        下限         上限        下限    \n";
        intensityRows(out, set, 0, nullptr, "          %2d   %+8.3f    %+8.3f     %8.3f    %8.3f  \n");
        out += "     ◇ 揚圧力強度  ";
        for (int j = 0; j < points; ++j) {
            const CheckPointRecord& cp = point(j);
            // The uplift point is shown at the check level for a crest and at the negative
            // pressure level for a trough. Only the first of the four uplift values is used for
            // waves.
            intensityPointName(out, j, dir == 0 ? cp.checkLevel : cp.negativePressureLevel);
            emit(out, "    %8.3f\n", {set.upliftIntensity[j][0]});
        }
        out += "\n";
        out += "\n";
    }
}

void listTsunamiIntensities(std::string& out) {
    out += "@-1\n\n\n";
    out += "【強度入力(津波時)】\n\n";
    const int points = usedCheckPoints();
    bool first = true;
    for (int r = 0; r < kIntensitySets; ++r) {
        const int tide = r / 2;
        const int dir = r % 2;
        // Same numbering of sets as for waves, but the tsunami cases are columns 4 (push) and 5
        // (return) of the switches, hence the offset.
        if (condition.activeCases[tide][4 + dir] != 1) continue;
        if (!first) out += "@-1\n";
        first = false;
        const IntensitySet& set = pressureIntensities.tsunami[static_cast<std::size_t>(r)];
        emit(out, dir == 0 ? "  ◎ %s 押し波\n" : "  ◎ %s 引き波\n", {condition.tideNames[static_cast<std::size_t>(tide)]});
        out += "                        No  作用レベル  作用レベル    波圧強度    波圧強度  \n";
        out += "                                上限        下限         上限        下限   \n";
        const char* rowFormat = "    %2d   %+8.3f    %+8.3f     %8.3f    %8.3f  \n";
        // Side 0 is the front and side 1 the back. The label is passed as the lead because it
        // shares the line of the first row.
        intensityRows(out, set, 0, "   ◇ 波圧強度(前面)", rowFormat);
        intensityRows(out, set, 1, "   ◇ 波圧強度(背面)", rowFormat);
        out += "\n";
        out += "   ◇ 揚圧力強度              底面        底面          天端        天端  \n";
        out += "          検討点              港外側      港内側        港外側      港内側\n";
        for (int j = 0; j < points; ++j) {
            const CheckPointRecord& cp = point(j);
            intensityPointName(out, j, dir == 0 ? cp.checkLevel : cp.negativePressureLevel);
            const double* u = set.upliftIntensity[j];
            // The four values are bottom seaward, bottom harbour side, top seaward and top harbour
            // side, matching the two heading lines above the loop.
            emit(out, "    %8.3f    %8.3f      %8.3f    %8.3f\n", {u[0], u[1], u[2], u[3]});
        }
        out += "\n";
        out += "   ◇ 浮力SW    ";
        // Modes 0 and 1 have their own wording; any other value is listed as no buoyancy.
        if (set.tsunamiBuoyancyMode == 0) out += "静水面以下\n";
        else if (set.tsunamiBuoyancyMode == 1) out += "全断面\n";
        else out += "浮力なし\n";
        out += "\n";
    }
}

}  // namespace engine
