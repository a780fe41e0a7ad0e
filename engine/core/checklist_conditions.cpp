// Input check list: the eight sections of the design conditions.
#include <string>

#include "engine/core/checklist.h"
#include "engine/core/engine_data.h"
#include "platform/numtext.h"

namespace engine {

namespace {

// The name of check point j in the berm table: its letter, or "Sec." and its number.
void bermRowName(std::string& out, int j) {
    // j counts from 0: j = 2 at level 4.5 gives "c点( +4.500m)" or "Sec.3( +4.500m)". No line end
    // is added, because the caller puts the resistance values on the same line.
    const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(j)];
    if (condition.checkPointNotation == 0)
        emit(out, "     %c点(%+7.3fm)", {'a' + j, cp.checkLevel});
    else
        emit(out, "     %s%d(%+7.3fm)", {"Sec.", j + 1, cp.checkLevel});
}

// Keeps the row count within 0 to kCheckPoints, so that the berm loops index neither the check
// points nor the berm columns beyond that bound.
int checkPointRows() {
    if (checkPointCount < 0) return 0;
    return checkPointCount > kCheckPoints ? kCheckPoints : checkPointCount;
}

void basicSection(std::string& out) {
    const ConditionData& c = condition;
    // The separator line opens a new page form. The two empty lines after it belong to the form
    // and are included in its line count.
    out += "@-1\n\n\n";
    out += "【設計条件－基本】\n\n";
    emit(out, " ◎ 業務名称 [%-64s]\n", {c.jobName});
    out += " ◎ 設計基準                               ";
    out += c.designStandard == 1 ? "港湾基準\n" : "漁港基準\n";
    if (c.designStandard == 2) {
        out += "  ◇ 適用波圧式                             ";
        out += waveConditions.fishingPortFormula != 0 ? "合田式(2015年基準)\n" : "黒田式等(2003年基準以前)\n";
    }
    // The partial factor method is shown for the port standard alone, and the eccentricity check
    // below it only with method 2.
    if (c.designStandard == 1) {
        out += " ◎ 部分係数を考慮した検討                 ";
        if (c.calculationMethod == 0) out += "検討しない(安全率法)\n";
        else if (c.calculationMethod == 1) out += "検討する(H19港湾基準)\n";
        else out += "検討する(H30港湾基準)\n";
        if (c.calculationMethod == 2) {
            out += "  ◇ 偏心量eによる転倒照査                 ";
            out += c.eccentricOverturningCheck != 0 ? "検討する\n" : "検討しない\n";
        }
    }
    out += "\n";
    out += " ◎ 検討ケース    1:検討する            波圧時      地震時      津波時\n";
    out += "                  0:検討しない        波山  波谷  港外  港内  押波  引波\n";
    for (int k = 0; k < kTideCount; ++k) {
        // The stored switches are 1 for a case to check and 2 for one to leave out, while the
        // heading promises 1 and 0. Hence 2 - a: a stored 1 prints 1, a stored 2 prints 0. The six
        // columns are wave crest and trough, earthquake seaward and landward, tsunami push and
        // pull.
        const int* a = c.activeCases[k];
        // Lives for one pass of the loop, so the numbers of a tide's line are formatted under that
        // tide's own name.
        const QuantityScope quantity(platform::trimAscii(c.tideNames[static_cast<std::size_t>(k)]) + " 潮位");
        emit(out, "  ◇ [%-16s]  %7.3fm       %1d     %1d     %1d     %1d     %1d     %1d\n",
             {c.tideNames[static_cast<std::size_t>(k)], c.tideLevels[k], 2 - a[0], 2 - a[1], 2 - a[2],
              2 - a[3], 2 - a[4], 2 - a[5]});
    }
    out += "\n";
    out += " ◎ 安 全 率                              波圧時    地震時    津波時\n";
    // Pairs a line's format, label included, with its row in safetyFactors; the three columns of
    // that row are wave, earthquake and tsunami.
    struct Row {
        const char* format;
        int row;
    };
    // Row 6 is a pressure, not a ratio, and gets one more digit. Its gaps are one blank shorter,
    // so a column still takes ten characters: 6 + 4 instead of 5 + 5.
    static const Row rows[] = {
        {"  ◇ 滑    動                              %5.2f     %5.2f     %5.2f\n", 0},
        {"  ◇ 転    倒                              %5.2f     %5.2f     %5.2f\n", 1},
        {"  ◇ 支 持 力(砂質土)                      %5.2f     %5.2f     %5.2f\n", 2},
        {"  ◇ 支 持 力(粘性土)                      %5.2f     %5.2f     %5.2f\n", 3},
        {"  ◇ 支 持 力(SCP地盤:砂)                  %5.2f     %5.2f     %5.2f\n", 4},
        {"  ◇ 支 持 力(SCP地盤:粘)                  %5.2f     %5.2f     %5.2f\n", 5},
        {"  ◇ 許容端趾圧 (kN/m2)                   %6.2f    %6.2f    %6.2f\n", 6},
        {"  ◇ 偏心傾斜荷重                          %5.2f     %5.2f     %5.2f\n", 7},
        {"  ◇ 滑動(裏込抵抗時)                      %5.2f     %5.2f     %5.2f\n", 8},
        {"  ◇ 転倒(裏込抵抗時)                      %5.2f     %5.2f     %5.2f\n", 9},
        {"  ◇ 転倒(セルラー抜出し時)                %5.2f     %5.2f     %5.2f\n", 10},
    };
    for (const Row& r : rows)
        emit(out, r.format, {c.safetyFactors[r.row][0], c.safetyFactors[r.row][1], c.safetyFactors[r.row][2]});
    // Chosen separately per action: 0 gives B/6, another value B/3. Both results are string
    // literals, so the pointers stay valid for the call below.
    auto limit = [&](int a) { return c.eccentricityLimitChoice[a] == 0 ? "B/6" : "B/3"; };
    emit(out, "  ◇ 転倒(偏心量e)  |e|≦                  %5s     %5s     %5s\n", {limit(0), limit(1), limit(2)});
    out += "\n";
    emit(out, " ◎ 水の単位体積重量 (kN/m3)               %8.2f\n", {c.seawaterUnitWeight});
    emit(out, " ◎ 設計震度                               %8.2f\n", {c.designSeismicCoefficient});
}

// A level limit: the level entered, or the automatic choice.
void levelSetting(std::string& out, const char* label, int mode, double level, const char* automatic) {
    // `automatic` has to bring its own line end, as it is appended as it stands; the branch with a
    // level ends the line itself. The sign is printed for levels above zero too, so 3.5 reads "
    // +3.500 m".
    out += label;
    if (mode != 0) emit(out, "入力位置を使用 %+8.3f m\n", {level});
    else out += automatic;
}

void wavePressureSection(std::string& out) {
    const ConditionData& c = condition;
    out += "@-1\n\n\n";
    out += "【設計条件－波圧、動水圧】\n\n";
    levelSetting(out, " ◎ 波圧作用上限高(天端高表示)             ", c.pressureTopMode, c.pressureTopLevel, "自動設定\n");
    levelSetting(out, " ◎ 波圧作用下限高                         ", c.pressureBottomMode, c.pressureBottomLevel,
                 "自動(壁体底面)\n");
    levelSetting(out, " ◎ 波圧作用上限高(背面側)                 ", c.backPressureTopMode, c.backPressureTopLevel,
                 "自動設定\n");
    levelSetting(out, " ◎ 波圧作用下限高(背面側)                 ", c.backPressureBottomMode,
                 c.backPressureBottomLevel, "自動(壁体底面)\n");
    // This line tells only the source of the intensities. The entered values have sections of
    // their own, which buildCheckListText adds when the switch is 1 and the action has a case in
    // use.
    out += " ◎ 波圧強度                               ";
    out += pressureIntensities.intensitySwitch != 0 ? "入力値を使用\n" : "計算値を使用\n";
    out += " ◎ 波圧、動水圧の低減                     ";
    // The rate goes on the setting's own line, and the upper and lower levels of the reduced range
    // on two lines indented to stand below it. Without a reduction none of the three numbers is
    // shown.
    if (c.pressureReductionMode != 0) {
        emit(out, "低減する    低減率 %1.3f\n", {c.pressureReductionRate});
        emit(out, "                                                       上限高%+8.3f\n", {c.pressureReductionTop});
        emit(out, "                                                       下限高%+8.3f\n",
             {c.pressureReductionBottom});
    } else {
        out += "低減しない\n";
    }
    out += " ◎ 動水圧　水深Ｈにおける地盤高           ";
    if (c.dynamicPressureBaseMode == 0) {
        out += "壁体前面位置を使用(水深ｈの位置)\n";
    } else if (c.dynamicPressureBaseMode == 1) {
        out += "壁体底面位置を使用\n";
    } else {
        // Two levels are needed here, one for the seaward and one for the landward side. The first
        // format ends its line, so the blanks appended next stand in for the label and bring the
        // second level under the first.
        emit(out, "入力位置を使用  港外側%+8.3f\n", {c.dynamicPressureBaseFront});
        out += "          　                               ";
        emit(out, "                港内側%+8.3f\n", {c.dynamicPressureBaseBack});
    }
}

void upliftSection(std::string& out) {
    const ConditionData& c = condition;
    out += "@-1\n\n\n";
    out += "【設計条件－揚圧力】\n\n";
    // With mode 1 the first uplift setting decides the matter and upliftMode is not shown at all.
    // Otherwise the first setting reads as undefined and the second one tells which pressure is
    // used at the check planes.
    if (c.fishingUpliftMode == 1) {
        out += " ◎ 揚圧力その１(漁港基準)                 重複波では前面波圧強度、\n";
        out += "                                           砕波ではpu式の値を使用\n";
    } else {
        out += " ◎ 揚圧力その１(漁港基準)                 ";
        out += "未定義\n";
        out += " ◎ 揚圧力その２                           ";
        if (c.upliftMode == 0) out += "底面ではpu、底面以外では波圧強度を使用\n";
        else if (c.upliftMode == 1) out += "全ての検討面でpuの値を使用\n";
        else out += "全ての検討面で波圧強度を使用\n";
    }
    out += " ◎ 重複波－部分砕波帯での揚圧力           ";
    out += c.partialBreakingUpliftMode != 0 ? "pbの値を使用\n" : "p1からの比例計算値を使用\n";
    // The label and the choice are both too long for one line and run side by side over two, so
    // the two strings have to be changed together. The two settings for d are listed only when pu
    // = d･w is in use.
    if (c.upliftAboveTideMode != 0) {
        emit(out, " ◎ 設計潮位より検討面が上に               pu = d･w を使用 →設計潮位より%5.2fm\n",
             {c.upliftAboveTideHeight});
        out += "    ある場合の揚圧力                                         以上の検討面で使用\n";
        out += "  ◇ 越波する場合のdの取り扱い             ";
        out += c.overtoppingDMode != 0 ? " 波圧作用高からの距離\n" : " 壁体天端からの距離\n";
        out += "  ◇ dの下限高                             ";
        out += c.dLowerLimitMode != 0 ? " 前趾点\n" : " 検討面\n";
    } else {
        out += " ◎ 設計潮位より検討面が上に               pu又は波圧強度を使用\n";
        out += "    ある場合の揚圧力                       \n";
    }
    out += " ◎ 揚圧力の低減                           ";
    // One field serves both ways of reduction, with the digits suited to each: halving the uplift
    // is 0.5 in mode 1, printed n:[0.500], and 2.0 in the other mode, printed n:[2.0].
    if (c.upliftReductionMode == 0) out += "低減しない\n";
    else if (c.upliftReductionMode == 1) emit(out, "低減する ×n    n:[%5.3f]\n", {c.upliftReductionFactor});
    else emit(out, "低減する ×1/n  n:[%3.1f]\n", {c.upliftReductionFactor});
    // Which check points are reduced has a meaning only when there is a reduction, so the line is
    // left out in mode 0.
    if (c.upliftReductionMode != 0) {
        out += "  ◇ 低減対象検討点                          ";
        if (c.upliftReductionTarget == 0) out += "全ての検討点\n";
        else if (c.upliftReductionTarget == 1) out += "最下検討点以外で低減\n";
        else if (c.upliftReductionTarget == 2) out += "最上・最下検討点で低減\n";
        else out += "最下検討点のみ低減\n";
    }
}

// The switches of this section are all tested against 0, so a value other than 0 or 1 prints as
// the second choice and does not leave a label without its text.
void bearingSection(std::string& out) {
    const ConditionData& c = condition;
    out += "@-1\n\n\n";
    out += "【設計条件－支持力】\n\n";
    out += " ◎ 偏心量 e<0 の場合の反力                    ";
    out += c.negativeEccentricityReaction != 0 ? "偏心の方向を逆にする\n" : "等分布とする\n";
    out += " ◎ 偏心量 e<0 の場合の分散角                  ";
    out += c.negativeEccentricitySpread != 0 ? "30ﾟ   ,30ﾟ    ( θ=0 )\n" : "30ﾟ+θ,30ﾟ-θ ( θ=tan-1(H/V) )\n";
    out += " ◎ 背面側分散角                               ";
    out += c.backSpreadAngleMode != 0 ? "30ﾟ    ( θ=0 )\n" : "30ﾟ-θ ( θ=tan-1(H/V) )\n";
    out += " ◎ 2層目の地盤反力の計算方法                  ";
    out += c.secondLayerReactionMode != 0 ? "壁体底面の地盤反力より求める\n" : "1層目の地盤反力より求める\n";
    out += " ◎ 反力計算時底面幅                           ";
    // The entered width is printed only when it is used; in the automatic case a number left in
    // the data would mislead the reader.
    if (c.reactionWidthMode != 0) emit(out, "入力幅を使用 %8.3f m\n", {c.reactionWidth});
    else out += "自動(壁体底面幅)\n";
    out += " ◎ 荷重傾斜率 i<0.1 での帳票作成(Bishop)      ";
    out += c.bishopSmallInclination != 0 ? "検討する\n" : "検討を省略する\n";
}

// The labels name the standard a setting belongs to, because the settings are listed whatever
// standard the run uses.
void backFillSection(std::string& out) {
    const ConditionData& c = condition;
    out += "@-1\n\n\n";
    out += "【設計条件－裏込め抵抗】\n\n";
    out += " ◎ 裏込め土圧(漁港基準)                         ";
    out += c.fishingBackFillInBearing != 0 ? "支持力計算で考慮する\n" : "支持力計算で考慮しない\n";
    out += " ◎ 裏込めが水位で分かれる場合(漁港基準)         ";
    out += c.fishingBackFillSplitMode != 0 ? "換算しない\n" : "γ/γ'の比率でh1を換算する\n";
    out += " ◎ 裏込主働土圧鉛直分力の考慮(漁港基準:波の谷)  ";
    out += c.fishingBackFillVertical != 0 ? "考慮する\n" : "考慮しない\n";
    out += " ◎ 裏込抵抗の上限値                             ";
    out += c.backFillResistanceLimit != 0 ? "水平力の合計値とする\n" : "計算値をそのまま使用\n";
    out += " ◎ 裏込めが水位で分かれる場合(H19港湾基準a式)   ";
    out += c.h19BackFillSplitMode != 0 ? "水上/水中で計算\n" : "全て水中として計算\n";
    out += " ◎ 腹付工による照査(H30港湾基準)                ";
    out += c.bermCheck != 0 ? "照査する(PH2max,PVの設定)\n" : "照査しない\n";
    // What follows describes the berm alone. A setting that does not depend on the berm check has
    // to be added above this return, or it would vanish when the check is off.
    if (c.bermCheck != 1) return;

    out += " ◎ 腹付工の諸元、抵抗力\n";
    out += "  ◇ 腹付工の種類                                ";
    out += c.bermKind != 0 ? "方塊\n" : "割石\n";
    out += "  ◇ 腹付工による最大抵抗力PH2max,摩擦力PV       ";
    out += c.bermPerTide != 0 ? "潮位毎に設定\n" : "潮位共通\n";
    out += "\n";
    const int n = checkPointRows();
    // The berm arrays are indexed by tide first and check point second. When the values are common
    // to all tides, row 0 holds them and one table is enough.
    if (c.bermPerTide == 0) {
        out += "                     PH2max       PV  \n";
        out += "                     (kN/m)     (kN/m)\n";
        for (int j = 0; j < n; ++j) {
            bermRowName(out, j);
            emit(out, "  %8.3f  %8.3f  \n", {c.bermMaxResistance[0][j], c.bermFriction[0][j]});
        }
    } else {
        // Four tides would make the line too wide, so they are split into two tables of two: rows
        // 0 and 1 (H.W.L. and L.W.L.) here, rows 2 and 3 (the free tides A and B) below. The check
        // points are named again in the second table.
        out += "                        H.W.L.時              L.W.L.時     \n";
        out += "                    PH2max       PV       PH2max       PV  \n";
        out += "                    (kN/m)     (kN/m)     (kN/m)     (kN/m)\n";
        for (int j = 0; j < n; ++j) {
            bermRowName(out, j);
            emit(out, "  %8.3f  %8.3f    %8.3f  %8.3f\n",
                 {c.bermMaxResistance[0][j], c.bermFriction[0][j], c.bermMaxResistance[1][j], c.bermFriction[1][j]});
        }
        out += "\n";
        out += "                       任意潮位A時           任意潮位B時  \n";
        out += "                    PH2max       PV       PH2max       PV  \n";
        out += "                    (kN/m)     (kN/m)     (kN/m)     (kN/m)\n";
        for (int j = 0; j < n; ++j) {
            bermRowName(out, j);
            emit(out, "  %8.3f  %8.3f    %8.3f  %8.3f\n",
                 {c.bermMaxResistance[2][j], c.bermFriction[2][j], c.bermMaxResistance[3][j], c.bermFriction[3][j]});
        }
    }
    out += "\n";
    out += "  ◇ 腹付工(割石)の諸元 \n";
    emit(out, "      天端幅            %7.3f (m)\n", {c.bermCrownWidth});
    emit(out, "      天端標高          %7.3f (m)\n", {c.bermCrownLevel});
    // The slope is the horizontal part for a height of 1: a value of 1.5 prints "1：1.50".
    emit(out, "      法勾配            1：%4.2f \n", {c.bermSlope});
    emit(out, "      壁面摩擦角δ       %6.2f (度)\n", {c.bermWallFriction});
    emit(out, "      荷重分担率 r*        %4.2f \n", {c.bermLoadShare});
}

void wallSection(std::string& out) {
    const ConditionData& c = condition;
    out += "@-1\n\n\n";
    out += "【設計条件－壁体】\n\n";
    out += " ◎ セルラー抜け出しの検討                  ";
    out += c.pullOutCheck != 0 ? "検討する\n" : "検討しない\n";
    // The coefficients and loads are listed even when the pull-out check is off, so the user can
    // see what the data holds.
    emit(out, "  ◇ 土圧係数 K                            %5.2f\n", {c.pullOutEarthPressureCoefficient});
    emit(out, "  ◇ 摩擦係数 f                            %5.2f\n", {c.pullOutFrictionCoefficient});
    emit(out, "  ◇ 上載荷重                              %5.2f (kN/m2)\n", {c.pullOutSurcharge});
    out += "  ◇ 載荷重                                 ";
    if (c.pullOutLoadCount == 0) {
        out += "なし\n";
    } else {
        out += "\n";
        out += "                     標高        単重(水上)  単重(水中)\n";
        // The count comes from the data and is limited to 0 to 3 before it is used as an index. A
        // count of 5 prints rows 1 to 3; a negative one prints the headings without a row.
        const int n = c.pullOutLoadCount < 0 ? 0 : (c.pullOutLoadCount > 3 ? 3 : c.pullOutLoadCount);
        for (int i = 0; i < n; ++i) {
            const PullOutLoad& l = c.pullOutLoads[i];
            emit(out, "            %1d  %6.3f ～ %6.3f    %6.3f      %6.3f  \n",
                 {i + 1, l.top, l.bottom, l.unitWeightAbove, l.unitWeightBelow});
        }
    }
    out += "\n";
    out += " ◎ 任意形状ブロック分割方向                ";
    out += c.arbitraryBlockSplitDirection != 0 ? "横切り\n" : "縦切り\n";
    out += " ◎ ケーソン水没時の浮力計算                ";
    out += c.caissonBuoyancyMethod != 0 ? "部材体積V×(γt－γ')\n" : "浮力部分断面積A×γw\n";
}

// The anchor values are listed with the check off as well; the first setting tells whether they
// are in use. Arrays of three are in the order wave, earthquake, tsunami throughout.
void anchorSection(std::string& out) {
    const ConditionData& c = condition;
    out += "@-1\n\n";
    out += "【設計条件－アンカー】\n\n";
    out += " ◎ アンカー工法による検討                     \n";
    out += "  ◇ 検討SW                                ";
    out += c.anchorCheck != 0 ? "検討する\n" : "検討しない\n";
    out += "  ◇ アンカー種類                          ";
    out += c.anchorKind != 0 ? "ＥＨＤアンカー\n" : "タイブルアンカー\n";
    emit(out, "  ◇ 設置位置(x,y)                        (%7.3f,%7.3f)\n", {c.anchorX, c.anchorY});
    emit(out, "  ◇ 傾角 α                               %7.3f (度)\n", {c.anchorAngle});
    emit(out, "  ◇ 間隔 L                                %7.3f (m)\n", {c.anchorSpacing});
    out += "\n";
    emit(out, "  ◇ 設計アンカー張力(波圧時)              %7.3f (kN/m)\n", {c.designTension[0]});
    emit(out, "                     (地震時)              %7.3f (kN/m)\n", {c.designTension[1]});
    emit(out, "                     (津波時)              %7.3f (kN/m)\n", {c.designTension[2]});
    out += "\n";
    emit(out, "  ◇ 許容付着応力度τa  (波圧時)           %7.3f (N/mm2)\n", {c.bondStress[0]});
    emit(out, "                        (地震時)           %7.3f (N/mm2)\n", {c.bondStress[1]});
    emit(out, "                        (津波時)           %7.3f (N/mm2)\n", {c.bondStress[2]});
    emit(out, "  ◇ アンカー周面の摩擦抵抗τ              %7.3f (N/mm2)\n", {c.frictionResistance});
    // Printed as entered: a 0.0 here stands for the catalogue diameter, as the label says, and is
    // not replaced by it in this list.
    emit(out, "  ◇ 削孔径 dA (0.0の場合カタログ値)       %7.1f (mm)\n", {c.drillDiameter});
    emit(out, "  ◇ 安全率(波圧時)                        %5.1f\n", {c.anchorSafetyFactors[0]});
    emit(out, "           (地震時)                        %5.1f\n", {c.anchorSafetyFactors[1]});
    emit(out, "           (津波時)                        %5.1f\n", {c.anchorSafetyFactors[2]});
    emit(out, "  ◇ アンカー体長丸め単位                  %7.3f (m)\n", {c.lengthRoundingUnit});
    emit(out, "  ◇ 最小アンカー体長(最大10m)             %7.3f (m)\n", {c.minimumAnchorLength});
    out += "\n";
    // The method counts only under the port standard, just as basicSection shows it only there.
    // For another standard the safety factors in the last branch are listed, whatever
    // calculationMethod holds.
    const bool h30 = c.designStandard == 1 && c.calculationMethod == 2;
    if (h30 && c.anchorKind == 0) {
        out += "                                            γR    γS      m  \n";
        static const char* const rows[3] = {
            "  ◇ 許容荷重Ta 　部分係数 (波圧時)        %5.2f  %5.2f  %5.2f \n",
            "                           (地震時)        %5.2f  %5.2f  %5.2f \n",
            "                           (津波時)        %5.2f  %5.2f  %5.2f \n",
        };
        // The columns are resistance factor, load factor and adjustment factor. readAnchorTables
        // uses them as resistance x yield load / (adjustment x load): with 1.0, 1.0, 1.2 and a
        // yield load of 100 kN the allowable load is 83.3 kN.
        for (int a = 0; a < 3; ++a)
            emit(out, rows[a], {c.anchorResistanceFactors[a], c.anchorLoadFactors[a], c.anchorAdjustmentFactors[a]});
    } else if (h30 && c.anchorKind == 1) {
        // These factors multiply the yield load of the product: 0.9 with 100 kN gives 90 kN.
        emit(out, "  ◇ 許容荷重Tas　部分係数f (波圧時)       %5.1f\n", {c.ehdYieldFactors[0]});
        emit(out, "                            (地震時)       %5.1f\n", {c.ehdYieldFactors[1]});
        emit(out, "                            (津波時)       %5.1f\n", {c.ehdYieldFactors[2]});
    } else {
        // These factors divide the ultimate load instead: 300 kN with 2.5 gives 120 kN.
        emit(out, "  ◇ 許容荷重Tas　安全率F (波圧時)         %5.1f\n", {c.allowableLoadSafetyFactors[0]});
        emit(out, "                          (地震時)         %5.1f\n", {c.allowableLoadSafetyFactors[1]});
        emit(out, "                          (津波時)         %5.1f\n", {c.allowableLoadSafetyFactors[2]});
    }
    out += "\n";
    out += "  ◇ アンカー張力の考慮                    ";
    out += c.tensionMode != 0 ? "検討点毎に設定\n" : "全検討点で考慮\n";
    out += "  ◇ 浮き上りの考慮                        ";
    out += c.upliftConsidered != 0 ? "考慮する\n" : "考慮しない\n";
    out += "  ◇ アンカー水平力の取扱い                ";
    out += c.anchorHorizontalForceMode != 0 ? "抵抗力として\n" : "作用力として\n";
    out += "  ◇ アンカー水平力Mの取扱い               ";
    out += c.anchorMomentMode != 0 ? "抵抗モーメントとして\n" : "転倒モーメントとして\n";
}

// Two columns of the case titles. The engine keeps the short direction titles of the data
// file's columns 9 and 10 in its columns 8 and 9.
void titlePair(std::string& out, const char* header, int col1, int col2) {
    const ConditionData& c = condition;
    out += header;
    static const char* const formats[3] = {
        "        波圧時 [%-30s] [%-20s]\n",
        "        地震時 [%-30s] [%-20s]\n",
        "        津波時 [%-30s] [%-20s]\n",
    };
    for (int a = 0; a < 3; ++a) {
        // A row of caseTitles belongs to one action, and the two arguments pick its columns. The
        // formats pad the first title to 30 and the second to 20, so longer titles go on the left.
        const auto& row = c.caseTitles[static_cast<std::size_t>(a)];
        emit(out, formats[a], {row[static_cast<std::size_t>(col1)], row[static_cast<std::size_t>(col2)]});
    }
    out += "\n";
}

void otherSection(std::string& out) {
    const ConditionData& c = condition;
    out += "@-1\n\n";
    out += "【設計条件－その他】\n\n";
    out += " ◎ 帳票各名称                             \n";
    // The column pairs are positions in the engine's own table, not in the data file. Columns 2
    // and 5 are not listed by these four calls.
    titlePair(out, "  ◇ 状態の名称(部分係数法)               \n", 1, 4);
    titlePair(out, "  ◇ 状態の名称(安全率法)               \n", 0, 3);
    titlePair(out, "  ◇ 作用方向の名称(港外→港内)               \n", 6, 8);
    titlePair(out, "  ◇ 作用方向の名称(港外←港内)               \n", 7, 9);
    out += " ◎ 帳票 見出し順序                ";
    // The sample in brackets shows the order with a placeholder level. Values other than 0 and 1
    // read as the third order.
    if (c.headingOrder == 0) out += "潮位－状態－方向(H.W.L.+9.999m 波圧時-波の山)\n";
    else if (c.headingOrder == 1) out += "状態－方向－潮位(波圧時-波の山 H.W.L.+9.999m)\n";
    else out += "状態－潮位－方向(波圧時 H.W.L.+9.999m 波の山)\n";
    out += " ◎ 帳票 見出し印字                ";
    out += c.headingPrint != 0 ? "見出し1 印字する\n" : "見出し1 印字しない\n";
    out += "\n";
    out += " ◎ 検討点表記                                ";
    // The same switch decides how bermRowName writes the check points, so the samples match the
    // names in the berm table.
    out += c.checkPointNotation != 0 ? "Sec.1 , Sec.2 ...\n" : "a点 , b点 ...\n";
    out += " ◎ 丸め方法                                  ";
    // The rules differ only for a value exactly halfway: 2.5 becomes 3 under rule B and 2 under
    // rule A, which goes to the even neighbour, while 3.5 becomes 4 under both.
    out += c.RoundingRuleSwitch != 0 ? "四捨五入（JIS Z8401 規則B）\n" : "五捨五入（JIS Z8401 規則A）\n";
    out += "\n";
    out += " ◎ 結果一覧表作成                         \n";
    out += "  ◇ 図形式                                   ";
    out += c.summaryFigureSwitch != 0 ? "作成する\n" : "作成しない\n";
    out += "  ◇ 表形式(Word,Excelコンバータ用)           ";
    out += c.summaryTableSwitch != 0 ? "作成する\n" : "作成しない\n";
    out += "\n";
    out += " ◎ ケーソン細部設計用出力ファイル                ";
    // The same field makes buildCheckListText add the limit state waves, fatigue waves and limit
    // state forces when it is 1.
    out += c.limitStateMode != 0 ? "限界状態設計法\n" : "許容応力度法  \n";
    out += " ◎ ケーソン範囲での切取り(ケーソン細部設計用)    ";
    if (c.caissonCutMode == 0) {
        out += "切取らない\n";
    } else if (c.caissonCutMode == 1) {
        out += "切取る(自動)\n";
    } else {
        // Only a range given by the user has numbers to show. Index 0 is the seaward and index 1
        // the landward X, with separate pairs for the uplift and the base reaction.
        out += "切取る(範囲指定)\n";
        emit(out, "      ◇ 揚圧力    港外側X:%7.3f  港内側X:%7.3f\n", {c.caissonCutUpliftX[0], c.caissonCutUpliftX[1]});
        emit(out, "      ◇ 底面反力  港外側X:%7.3f  港内側X:%7.3f\n",
             {c.caissonCutReactionX[0], c.caissonCutReactionX[1]});
    }
    out += "\n";
    out += " ◎ 帳票 壁体、各外力のハッチング             ";
    out += c.HatchingSwitch != 0 ? "ハッチングする  \n" : "ハッチングしない\n";
    out += " ◎ 摩擦係数 桁数                             ";
    out += c.frictionDigits == 2 ? "2桁\n" : "3桁\n";
    out += "\n";
}

}  // namespace

// The order is part of the output: each call writes one separator, so these sections become the
// forms CHKLST0.PFM to CHKLST7.PFM, and a section added or moved here renumbers the forms after
// it.
void listDesignConditions(std::string& out) {
    basicSection(out);
    wavePressureSection(out);
    upliftSection(out);
    bearingSection(out);
    backFillSection(out);
    wallSection(out);
    anchorSection(out);
    otherSection(out);
}

}  // namespace engine
