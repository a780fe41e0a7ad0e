// Input check list: the partial factors of the 2007 and the 2018 port standards and the
// anchor products, as page markup and as plain text.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/checklist.h"
#include "engine/core/engine_data.h"
#include "platform/cp932.h"

namespace engine {

namespace {

// H19 factor rows.
enum H19Row : int {
    // Tide takes four consecutive rows from 4 and unit weight three from 8, so the writers address
    // them as the base plus 0 to 3 and the base plus 0 to 2. These values index
    // condition.h19Factors directly; renumbering one silently prints another factor.
    kRowFriction = 0,
    kRowHorizontalWave = 1,
    kRowVerticalWave = 2,
    kRowUplift = 3,
    kRowTide0 = 4,
    kRowUnitWeight0 = 8,
    kRowSeismic = 12,
    kRowStructural = 14,
    kRowSlidingResistance = 15,
};

// Bishop factor rows.
enum BishopRow : int {
    // Rows 0 to 4 are read as a run starting at kBishopSurcharge. The two resistance rows that
    // follow are printed only in the shallow foundation table of the text output.
    kBishopSurcharge = 0,
    kBishopSandyResistance = 5,
    kBishopClayeyResistance = 6,
};

// Returns a reference into condition rather than a copy, so it shows whatever title is stored at
// the time of use. The action index is 0 for wave, 1 for earthquake and 2 for tsunami throughout.
const std::string& stateTitle(int action) {
    return condition.caseTitles[static_cast<std::size_t>(action)][1];
}

// Gives 0 to 3. The H19 page adds it to 30 to pick the template of its bearing capacity table.
int actionsInUse() { return (actionInUse(0) ? 1 : 0) + (actionInUse(1) ? 1 : 0) + (actionInUse(2) ? 1 : 0); }

// Columns come in blocks of four per action a: 4a+1 sliding, 4a+2 overturning, 4a+3 the bias μ/Xk,
// 4a+4 bearing capacity. For the earthquake (a = 1) these are columns 5, 6, 7 and 8. Neither index
// is checked, and column 0 is not read here.
double h19(int row, int column) { return condition.h19Factors[row][column]; }

// How one column of an H19 row is printed.
enum Cell { Dash, Two, Three };

// The factor column number doubles as the field number on the page, so column 5 with value 1.2 and
// cell Two gives "05  1.20". With Dash the value is ignored and the field still gets a line.
void h19ColumnLine(std::string& out, int column, Cell cell, double value) {
    if (cell == Two) emit(out, "%02d  %1.2f \n", {column, value});
    else if (cell == Three) emit(out, "%02d  %1.3f \n", {column, value});
    else emit(out, "%02d  －  \n", {column});
}

// Columns 4, 8 and 12 are left out because they hold bearing capacity factors, which go into the
// second table. Column 7 is left out because the earthquake has no bias value to show.
const int kH19Columns[8] = {1, 2, 3, 5, 6, 9, 10, 11};

// A tolerance is used because the factors are floating point: 1.00005 counts as one, 1.001 does
// not. The H30 layout uses this to decide which numbers go in parentheses.
bool nearOne(double v) { return std::fabs(v - 1.0) < 0.0001; }

// A check point in use relates to a cellular block.
bool cellularPullOutInUse() {
    // The check has to be switched on with exactly 1; otherwise the blocks are not looked at and
    // the H30 outputs omit the section.
    if (condition.pullOutCheck != 1) return false;
    // Clamping keeps a negative or oversized stored count from running past the check point array.
    const int points = std::clamp(checkPointCount, 0, kCheckPoints);
    // One cellular block flagged with 1 by one counted check point is enough. A cellular block
    // that no counted point refers to does not bring up the section.
    for (int s = 0; s < kBlockSlots; ++s) {
        if (block(s).kind != kBlockCellular) continue;
        for (int j = 0; j < points; ++j)
            if (checkPoints[static_cast<std::size_t>(j)].memberFlags[s] == 1) return true;
    }
    return false;
}

// Both results are reset first, so whatever the caller had in them is lost. With no ground
// sections both stay false.
void groundPresence(bool& sandy, bool& clayey) {
    sandy = clayey = false;
    const int n = std::clamp(groundSectionCount, 0, kGroundSections);
    for (int s = 0; s < n; ++s) {
        const int k = groundSections[static_cast<std::size_t>(s)].groundKind;
        // Kind 2 sets both flags, kinds 1 and 4 only sandy, kind 3 only clayey. Another kind sets
        // neither, so a ground made up of such sections leaves the shallow foundation block out
        // when only actions in use are listed.
        if (k == 1 || k == 2 || k == 4) sandy = true;
        if (k == 2 || k == 3) clayey = true;
    }
}

// Parentheses mark the values that have no effect on the check. For γR and γS that means a factor
// equal to one; m follows the opposite rule and is bracketed as soon as either γ differs from one.
// So 0.9, 1.0, 1.0 prints as 0.90, (1.00), (1.00), while 1.0, 1.0, 1.2 prints as (1.00), (1.00),
// 1.20.
void h30PageTriple(std::string& out, const H30Factors& f) {
    if (!nearOne(f.gammaR)) emit(out, "03  %4.2f\n", {f.gammaR});
    else emit(out, "03  (%4.2f)\n", {f.gammaR});
    if (!nearOne(f.gammaS)) emit(out, "04  %4.2f\n", {f.gammaS});
    else emit(out, "04  (%4.2f)\n", {f.gammaS});
    // The test looks at the two γ values and not at m itself, because m carries the margin only
    // when both γ are one.
    if (!nearOne(f.gammaR) || !nearOne(f.gammaS)) emit(out, "05  (%4.2f)\n", {f.m});
    else emit(out, "05  %4.2f\n", {f.m});
}

// Same bracket rule as h30PageTriple. The bracketed and plain formats have equal width and put the
// digits at the same offset, so the columns under kH30TextHeader stay aligned; change both formats
// of a pair together.
void h30TextTriple(std::string& out, const H30Factors& f) {
    emit(out, nearOne(f.gammaR) ? "  (%4.2f) " : "   %4.2f  ", {f.gammaR});
    emit(out, nearOne(f.gammaS) ? "  (%4.2f) " : "   %4.2f  ", {f.gammaS});
    if (!nearOne(f.gammaR) || !nearOne(f.gammaS)) emit(out, "   (%4.2f)\n", {f.m});
    else emit(out, "    %4.2f \n", {f.m});
}

// Writes the column captions of one group. The H30 page calls it before the rows of the sliding
// and overturning, bearing, pull-out and berm groups; the shallow foundation group has its own
// caption because it shows only m.
void h30GroupHeader(std::string& out) {
    out += "$0  VEZ_PSF00.PFM\n";
    out += "02  抵抗項\n";
    out += "03  荷重項\n";
    out += "04  調整係数\n";
    out += "12  γ$SR$Z\n";
    out += "13  γ$SS$Z\n";
    out += "14  m\n";
}

// The spacing is matched to the row lead of the text writer plus the three cells of h30TextTriple,
// so a change of width in one needs the same change in the others.
const char* const kH30TextHeader =
    "                                           抵抗項   荷重項   調整係数\n"
    "                                            γR      γS        m    \n";

// In this one case the allowable load is explained by γR, γS and m in a footer. The other cases
// show a divisor or a yield multiplier in the column heading instead.
bool tieBar2018() { return condition.calculationMethod == 2 && condition.anchorKind == 0; }

// Bounds the stored count by the real table size, so both anchor writers can index products
// without a further check. A negative count gives an empty table.
int productCount() {
    return std::clamp(anchorProducts.anchorProductCount, 0, static_cast<int>(anchorProducts.products.size()));
}

}  // namespace

// Treats a nonzero entry as in use. The index is not checked; callers here pass 0 to 2.
bool actionInUse(int action) { return ActiveActions.any[static_cast<std::size_t>(action)] != 0; }

void splitStateTitle(const std::string& title, std::string& first, std::string& second) {
    // The width is measured in CP932 bytes, while first.size() below counts bytes of the string as
    // held in memory. The second part therefore starts exactly where the first ended, provided the
    // cut returns an unchanged leading piece of the title. A title that fits in 14 leaves the
    // second part empty.
    first = platform::cutToCp932Width(title, 14);
    // A title longer than 30 bytes does not fit the two parts; the second is cut to 16.
    second = platform::cutToCp932Width(title.substr(first.size()), 16);
}

int writeH19FactorPage(std::string& out, int heading) {
    // The heading argument changes only the opening lines here. Which actions are shown depends on
    // actionInUse in either case, unlike in writeH30FactorPage.
    if (heading == 0) {
        out += "$1  1行.PFM\n";
        out += "00  【部分係数一覧】\n";
    } else {
        out += "$R  18\n";
        out += "$M1 部分係数\n";
        out += "$0  1行.PFM\n";
    }
    const bool wave = actionInUse(0), quake = actionInUse(1), tsunami = actionInUse(2);
    // One bit per action, so each combination has its own pair of templates: 2c+8 for the title
    // block and 2c+9 for the rows. Wave with earthquake gives c = 3 and templates 14 and 15; all
    // three give c = 7 and templates 22 and 23.
    const int c = (wave ? 1 : 0) + 2 * (quake ? 1 : 0) + 4 * (tsunami ? 1 : 0);
    std::string parts[3][2];
    // Split once and reused by the title block and by the bearing capacity table further down.
    for (int a = 0; a < 3; ++a) splitStateTitle(stateTitle(a), parts[a][0], parts[a][1]);

    emit(out, "$0  VEX_CHK%02d.PFM\n", {2 * c + 8});
    // The titles of all three actions are written whether in use or not: first halves in fields 1
    // to 3, second halves in fields 11 to 13. The template number carries the selection.
    for (int a = 0; a < 3; ++a) {
        emit(out, "%02d  %s\n", {a + 1, parts[a][0]});
        emit(out, "%02d  %s\n", {a + 11, parts[a][1]});
    }

    // Each entry ties a factor row to its printed label and to the rule for which columns get a
    // number. The order of the array is the printed order, which is why the structural row can
    // follow the sliding resistance despite its lower index.
    struct Row {
        int row;
        // Set on the last row of each group, such as the fourth tide row or the third unit weight
        // row, and adds /F to the template line.
        bool fixedEnd;
        std::string label;
        int style;   // 0 friction, 1 wave force, 2 tide and unit weight, 3 seismic, 4 resistance, 5 analysis
    };
    const auto& names = condition.tideNames;
    const Row rows[] = {
        {kRowFriction, true, "00   摩擦係数  γ$Sf$Z\n", 0},
        {kRowHorizontalWave, false, "00   波力  γ$SPH$Z\n", 1},
        {kRowVerticalWave, false, "00         γ$SPV$Z\n", 1},
        {kRowUplift, true, "00         γ$SPU$Z\n", 1},
        {kRowTide0, false, cformat("00   潮位 %s\n", {names[0]}), 2},
        {kRowTide0 + 1, false, cformat("00   γ$SWL$Z %s\n", {names[1]}), 2},
        {kRowTide0 + 2, false, cformat("00        %s\n", {names[2]}), 2},
        {kRowTide0 + 3, true, cformat("00        %s\n", {names[3]}), 2},
        {kRowUnitWeight0, false, "00   単位体積    γ$SRC$Z\n", 2},
        {kRowUnitWeight0 + 1, false, "00   重量        γ$SNC$Z\n", 2},
        {kRowUnitWeight0 + 2, true, "00               γ$SSAND$Z\n", 2},
        {kRowSeismic, true, "00   照査用震度 γ$SKh$Z\n", 3},
        {kRowSlidingResistance, true, "00   滑動抵抗力 γ$SR$Z\n", 4},
        {kRowStructural, true, "00   構造解析係数 γ$Sa$Z\n", 5},
    };
    // The eight columns are written for each row regardless of the actions in use, so the field
    // numbers stay the same under every template.
    for (const Row& r : rows) {
        emit(out, r.fixedEnd ? "$0  VEX_CHK%02d.PFM /F\n" : "$0  VEX_CHK%02d.PFM\n", {2 * c + 9});
        out += r.label;
        for (int col : kH19Columns) {
            const double v = h19(r.row, col);
            Cell cell = Dash;
            switch (r.style) {
            // Friction applies to sliding alone, hence the first column of each action.
            case 0: cell = (col == 1 || col == 5 || col == 9) ? Two : Dash; break;
            // Wave force has no number in the earthquake columns 5 and 6. The bias columns 3 and
            // 11 get three decimals.
            case 1: cell = (col == 5 || col == 6) ? Dash : ((col == 3 || col == 11) ? Three : Two); break;
            case 2: cell = (col == 3 || col == 11) ? Three : Two; break;
            case 3: cell = (col == 5 || col == 6) ? Two : Dash; break;
            // Sliding resistance is shown for tsunami sliding only, which is column 9.
            case 4: cell = col == 9 ? Two : Dash; break;
            case 5:
                // Earthquake and tsunami show the structural analysis factor even when it is 1.00.
                // For the wave columns it appears only if it differs from one, so 1.0 gives a dash
                // and 1.1 gives 1.10. Bias columns get a dash.
                if (col == 5 || col == 6 || col == 9 || col == 10) cell = Two;
                else if (col == 1 || col == 2) cell = std::fabs(v - 1.0) > 0.0001 ? Two : Dash;
                else cell = Dash;
                break;
            }
            h19ColumnLine(out, col, cell, v);
        }
    }
    // The note explains the bias columns, which exist for wave and tsunami but not for the
    // earthquake.
    if (wave || tsunami) {
        out += "$0  1行.PFM\n";
        out += "00    ※ μ/Xk：平均値の偏り(平均値/特性値)\n";
    }
    out += "$0  1行.PFM\n";

    emit(out, "$0  VEX_CHK%02d.PFM\n", {30 + actionsInUse()});
    // Counts the actions written so far, not the action index, so the blocks are packed without
    // gaps. With wave and tsunami in use the template is 32, and tsunami fills fields 11 to 19
    // rather than 21 to 29.
    int s = 0;
    for (int a = 0; a < 3; ++a) {
        if (!actionInUse(a)) continue;
        const int base = s * 10;
        emit(out, "%02d  %s\n", {base + 1, parts[a][0]});
        emit(out, "%02d  %s\n", {base + 2, parts[a][1]});
        // Field 3 of a block is the wave force factor and field 4 the seismic one. Exactly one of
        // them has a number, and the other gets a dash. The wave force is read from column 4 for
        // wave and column 12 for tsunami.
        if (a == 1) {
            emit(out, "%02d  － \n", {base + 3});
            emit(out, "%02d  %1.2f\n", {base + 4, h19(kRowSeismic, 8)});
        } else {
            emit(out, "%02d  %1.2f\n", {base + 3, h19(kRowHorizontalWave, 4 * a + 4)});
            emit(out, "%02d  － \n", {base + 4});
        }
        // Fields 5 to 9 of the block take Bishop rows 0 to 4, with the action index as the column.
        for (int k = 0; k < 5; ++k) emit(out, "%02d  %1.2f\n", {base + 5 + k, condition.bishopFactors[kBishopSurcharge + k][a]});
        ++s;
    }
    return 0;
}

int writeH19FactorText(std::string& out) {
    out += "\n";
    out += "【部分係数一覧(H19港湾基準)】\n";
    const auto& names = condition.tideNames;
    for (int a = 0; a < 3; ++a) {
        if (!actionInUse(a)) continue;
        // For tsunami (a = 2) these are columns 9, 10 and 11.
        const int slide = 4 * a + 1, turn = 4 * a + 2, bias = 4 * a + 3;
        emit(out, "  ◎ %s\n", {stateTitle(a)});
        out += "   ◇ 滑動,転倒用\n";
        out += "                           γ滑動  γ転倒   μ/Xk\n";
        out += "     摩擦係数      γf    ";
        emit(out, "   %4.2f ", {h19(kRowFriction, slide)});
        out += "    －  ";
        out += "    －  ";
        out += "\n";
        // Writes one line with sliding, overturning and bias. It captures the current action by
        // reference, so it has to be defined inside the loop; for the earthquake the bias cell is
        // a dash and column 7 is not read.
        auto row = [&](const std::string& lead, int r) {
            out += lead;
            emit(out, "   %4.2f ", {h19(r, slide)});
            emit(out, "   %4.2f ", {h19(r, turn)});
            if (a == 1) out += "    －   ";
            else emit(out, "   %5.3f ", {h19(r, bias)});
            out += "\n";
        };
        row("     波力          γPH   ", kRowHorizontalWave);
        row("                   γPV   ", kRowVerticalWave);
        row("                   γPU   ", kRowUplift);
        row(cformat("     潮位 γWL  %-10s", {names[0]}), kRowTide0);
        // The first tide row carries the caption, and the other three are indented to line up
        // under it.
        for (int t = 1; t < 4; ++t) row(cformat("                %-10s", {names[static_cast<std::size_t>(t)]}), kRowTide0 + t);
        row("     単位体積重量  γRC   ", kRowUnitWeight0);
        row("                   γNC   ", kRowUnitWeight0 + 1);
        row("                   γSAND ", kRowUnitWeight0 + 2);
        if (a == 1) {
            out += "     照査用震度    γKh   ";
            emit(out, "   %4.2f ", {h19(kRowSeismic, slide)});
            emit(out, "   %4.2f ", {h19(kRowSeismic, turn)});
            out += "    －   ";
            out += "\n";
        }
        // The column is fixed at 9, which equals slide for tsunami, the one action that reaches
        // this line.
        if (a == 2) {
            out += "     滑動抵抗力    γR    ";
            emit(out, "   %4.2f ", {h19(kRowSlidingResistance, 9)});
            out += "    －   ";
            out += "    －   ";
            out += "\n";
        }
        if (a == 1 || a == 2) {
            out += "     構造解析係数  γa    ";
            emit(out, "   %4.2f ", {h19(kRowStructural, slide)});
            emit(out, "   %4.2f ", {h19(kRowStructural, turn)});
            out += "    －   ";
            out += "\n";
        }
        out += "     ※ μ/Xk：平均値の偏り(平均値/特性値)\n";
        out += "\n";
        out += "   ◇ 基礎の支持力(Bishop)用\n";
        emit(out, "     波力               γPH       %4.2f\n", {h19(kRowHorizontalWave, 4 * a + 4)});
        if (a == 1) emit(out, "     照査用震度         γKh       %4.2f\n", {h19(kRowSeismic, 8)});
        const auto& b = condition.bishopFactors;
        emit(out, "     分割細片の上載荷重 γq        %4.2f\n", {b[0][a]});
        emit(out, "     分割細片重量       γW'       %4.2f\n", {b[1][a]});
        emit(out, "     せん断抵抗角の正接 γtanφ'   %4.2f\n", {b[2][a]});
        emit(out, "     粘着力             γC'       %4.2f\n", {b[3][a]});
        emit(out, "     構造解析係数       γa        %4.2f\n", {b[4][a]});
        out += "\n";
    }
    // This table stands outside the loop and lists all three actions side by side, whether in use
    // or not.
    out += "\n";
    out += "【部分係数一覧(H19港湾基準：浅い基礎の支持力)】\n";
    out += "                         波浪      地震      津波\n";
    const auto& b = condition.bishopFactors;
    emit(out, "   ◇ 砂質土 γR        %5.2f     %5.2f     %5.2f\n",
         {b[kBishopSandyResistance][0], b[kBishopSandyResistance][1], b[kBishopSandyResistance][2]});
    emit(out, "   ◇ 粘性土 γR        %5.2f     %5.2f     %5.2f\n",
         {b[kBishopClayeyResistance][0], b[kBishopClayeyResistance][1], b[kBishopClayeyResistance][2]});
    return 0;
}

int writeH30FactorPage(std::string& out, int heading) {
    const ConditionData& c = condition;
    // With heading 0 the page lists all three actions; otherwise only those in use. Every group
    // below goes through this test, so the groups agree on their rows.
    auto listed = [&](int a) { return heading == 0 || actionInUse(a); };
    if (heading == 0) {
        out += "$1  3行.PFM\n";
        out += "02  【部分係数一覧】\n";
    } else {
        out += "$M1 部分係数\n";
        out += "$0  1行.PFM\n";
    }
    h30GroupHeader(out);
    for (int a = 0; a < 3; ++a) {
        if (!listed(a)) continue;
        out += "$2  VEZ_PSF01.PFM\n";
        emit(out, "01   %-s\n", {stateTitle(a)});
        out += "02  滑動\n";
        // Index 0 of the stability factors is sliding and index 1 is overturning.
        h30PageTriple(out, c.h30StabilityFactors[a][0]);
        out += "$2  VEZ_PSF01.PFM /F\n";
        out += "02  転倒\n";
        h30PageTriple(out, c.h30StabilityFactors[a][1]);
    }
    out += "$0  2行.PFM\n";
    out += "01     支持力(ビショップ)の照査\n";
    h30GroupHeader(out);
    for (int a = 0; a < 3; ++a) {
        if (!listed(a)) continue;
        out += "$0  VEZ_PSF01.PFM\n";
        emit(out, "01   %-s\n", {stateTitle(a)});
        out += "02  支持力\n";
        h30PageTriple(out, c.h30BearingFactors[a]);
    }
    // The same condition guards the section in writeH30FactorText, so page and text show or omit
    // it together.
    if (cellularPullOutInUse()) {
        out += "$0  2行.PFM\n";
        out += "01     セルラーブロック中詰め抜出しの照査\n";
        h30GroupHeader(out);
        for (int a = 0; a < 3; ++a) {
            if (!listed(a)) continue;
            out += "$0  VEZ_PSF01.PFM /F\n";
            emit(out, "01   %-s\n", {stateTitle(a)});
            out += "02  転倒\n";
            h30PageTriple(out, c.h30PullOutFactors[a]);
        }
    }
    if (c.bermCheck == 1) {
        out += "$0  2行.PFM\n";
        out += "01     港内側を補強した場合の照査\n";
        h30GroupHeader(out);
        for (int a = 0; a < 3; ++a) {
            // The berm check is not listed for the earthquake, even with heading 0, and only its
            // sliding factors are shown.
            if (a == 1 || !listed(a)) continue;
            out += "$0  VEZ_PSF01.PFM\n";
            emit(out, "01   %-s\n", {stateTitle(a)});
            out += "02  滑動\n";
            h30PageTriple(out, c.h30BermFactors[a][0]);
        }
    }
    if (groundSectionCount >= 1) {
        bool sandy = false, clayey = false;
        groundPresence(sandy, clayey);
        // The full listing shows both soil types whatever the sections contain. This must come
        // after groundPresence, which overwrites both flags.
        if (heading == 0) sandy = clayey = true;
        if (sandy || clayey) {
            out += "$0  2行.PFM\n";
            out += "01     浅い基礎の支持力照査\n";
            out += "$0  VEZ_PSF02.PFM\n";
            out += "02  調整係数\n";
            out += "12  m$SB$Z\n";
            for (int a = 0; a < 3; ++a) {
                if (!listed(a)) continue;
                const double* mb = c.h30BearingAdjustment[a];
                // Two soils use a template with a second value in field 13; one soil uses a
                // narrower one with a single value in field 3. Entry 0 of the adjustment is sandy
                // soil and entry 1 clayey.
                if (sandy && clayey) {
                    out += "$0  VEZ_PSF04.PFM\n";
                    emit(out, "01   %-s\n", {stateTitle(a)});
                    out += "02  砂質土\n";
                    emit(out, "03  %5.2f\n", {mb[0]});
                    out += "12  粘性土\n";
                    emit(out, "13  %5.2f\n", {mb[1]});
                } else {
                    out += "$0  VEZ_PSF03.PFM\n";
                    emit(out, "01   %-s\n", {stateTitle(a)});
                    out += sandy ? "02  砂質土\n" : "02  粘性土\n";
                    emit(out, "03  %5.2f\n", {sandy ? mb[0] : mb[1]});
                }
            }
        }
    }
    return 0;
}

int writeH30FactorText(std::string& out) {
    const ConditionData& c = condition;
    out += "\n";
    out += "【部分係数一覧(H30港湾基準)】\n";
    out += "  ◎ 安定性(滑動、転倒)の照査\n";
    out += kH30TextHeader;
    // The text form lists all three actions without asking actionInUse, like the page with heading
    // 0.
    for (int a = 0; a < 3; ++a) {
        emit(out, "   %-30s  滑動  ", {stateTitle(a)});
        h30TextTriple(out, c.h30StabilityFactors[a][0]);
        out += "                                   転倒  ";
        h30TextTriple(out, c.h30StabilityFactors[a][1]);
    }
    if (cellularPullOutInUse()) {
        out += "\n";
        out += "  ◎ セルラーブロック中詰め抜出しの照査\n";
        out += kH30TextHeader;
        for (int a = 0; a < 3; ++a) {
            emit(out, "   %-30s  転倒  ", {stateTitle(a)});
            h30TextTriple(out, c.h30PullOutFactors[a]);
        }
    }
    if (c.bermCheck == 1) {
        out += "\n";
        out += "  ◎ 港内側を補強した場合の照査\n";
        out += kH30TextHeader;
        for (int a = 0; a < 3; ++a) {
            // Skips the earthquake, as the page does for the berm check.
            if (a == 1) continue;
            emit(out, "   %-30s  滑動  ", {stateTitle(a)});
            h30TextTriple(out, c.h30BermFactors[a][0]);
        }
    }
    // Both soil columns are printed as soon as one ground section exists; the kinds of soil are
    // not examined here.
    if (groundSectionCount >= 1) {
        out += "\n";
        out += "  ◎ 浅い基礎の支持力照査\n";
        out += "                                            調整係数 mB \n";
        out += "                                           砂質土   粘性土\n";
        for (int a = 0; a < 3; ++a) {
            emit(out, "   %-30s          %5.2f    %5.2f",
                 {stateTitle(a), c.h30BearingAdjustment[a][0], c.h30BearingAdjustment[a][1]});
            out += "\n";
        }
    }
    return 0;
}

int writeAnchorTablePage(std::string& out) {
    const ConditionData& c = condition;
    const int n = productCount();
    const bool tieBar = tieBar2018();
    // The tie cable case under method 2 needs 3 more than the others, matching the closing 3行.PFM
    // block written under the same flag. Five products give 14 with that block and 11 without.
    emit(out, "$R  %d\n", {tieBar ? n + 9 : n + 6});
    out += "$0  2行.PFM\n";
    out += "$0  1行.PFM\n";
    out += c.anchorKind != 0 ? "00  【ＥＨＤアンカー】\n" : "00  【タイブルアンカー】\n";
    out += "$0  VEZ_TBL11.PFM\n";
    // The headings of the two allowable load columns, normal and earthquake, follow the method: a
    // fraction of Tus, so 2.5 prints as 1/2.5Tus, or under method 2 for EHD anchors a multiple of
    // Tys. The remaining case leaves fields 3 and 4 unset and relies on the formula at the end.
    if (c.calculationMethod != 2) {
        emit(out, "03  1/%3.1fTus\n", {c.allowableLoadSafetyFactors[0]});
        emit(out, "04  1/%3.1fTus\n", {c.allowableLoadSafetyFactors[1]});
    } else if (c.anchorKind != 0) {
        emit(out, "03  %3.1fTys\n", {c.ehdYieldFactors[0]});
        emit(out, "04  %3.1fTys\n", {c.ehdYieldFactors[1]});
    }
    for (int i = 0; i < n; ++i) {
        const AnchorProduct& p = anchorProducts.products[static_cast<std::size_t>(i)];
        out += "$0  VEZ_TBL12.PFM\n";
        emit(out, "01  %s\n", {p.productName});
        emit(out, "02  %8.0f\n", {p.ultimateLoad});
        emit(out, "03  %8.0f\n", {p.yieldLoad});
        // Allowable loads are printed as stored. The factors in the heading or footer only
        // document them and are not applied here.
        emit(out, "04  %8.1f\n", {p.allowableLoads[0]});
        emit(out, "05  %8.1f\n", {p.allowableLoads[1]});
    }
    if (tieBar) {
        out += "$0  3行.PFM\n";
        out += "00     ※ 許容荷重  Ta = γ$SR$Z/(m・γ$SS$Z)・Tys\n";
        emit(out, "01        常  時    γ$SR$Z=%4.2f , γ$SS$Z=%4.2f , m=%4.2f\n",
             {c.anchorResistanceFactors[0], c.anchorLoadFactors[0], c.anchorAdjustmentFactors[0]});
        emit(out, "02        地震時    γ$SR$Z=%4.2f , γ$SS$Z=%4.2f , m=%4.2f\n",
             {c.anchorResistanceFactors[1], c.anchorLoadFactors[1], c.anchorAdjustmentFactors[1]});
    }
    return 0;
}

int writeAnchorTableText(std::string& out) {
    const ConditionData& c = condition;
    const int n = productCount();
    const bool tieBar = tieBar2018();
    out += "\n";
    out += c.anchorKind != 0 ? "【ＥＨＤアンカー】\n" : "【タイブルアンカー】\n";
    out += "                    引張       降伏点       許容荷重 Tas(kN)   \n";
    out += "  呼  称            荷重        荷重       常  時      地震時  \n";
    out += "                   Tus(kN)     Tys(kN)    ";
    // The three branches mirror those of the page. The last one still has to end the line, since
    // the caption before it has no line break.
    if (c.calculationMethod != 2)
        emit(out, "1/%3.1fTus    1/%3.1fTus \n", {c.allowableLoadSafetyFactors[0], c.allowableLoadSafetyFactors[1]});
    else if (c.anchorKind != 0)
        emit(out, " %3.1fTys     %3.1fTys \n", {c.ehdYieldFactors[0], c.ehdYieldFactors[1]});
    else
        out += "\n";
    for (int i = 0; i < n; ++i) {
        const AnchorProduct& p = anchorProducts.products[static_cast<std::size_t>(i)];
        emit(out, "  %-12s   %8.0f    %8.0f    %8.1f    %8.1f \n",
             {p.productName, p.ultimateLoad, p.yieldLoad, p.allowableLoads[0], p.allowableLoads[1]});
    }
    // Index 0 of each factor array is the normal state and index 1 the earthquake state, the same
    // order as the two allowable load columns.
    if (tieBar) {
        out += "     ※ 許容荷重  Tas = γR/(m・γS)・Tys\n";
        emit(out, "        常  時    γR = %4.2f , γS = %4.2f , m=%4.2f\n",
             {c.anchorResistanceFactors[0], c.anchorLoadFactors[0], c.anchorAdjustmentFactors[0]});
        emit(out, "        地震時    γR = %4.2f , γS = %4.2f , m=%4.2f\n",
             {c.anchorResistanceFactors[1], c.anchorLoadFactors[1], c.anchorAdjustmentFactors[1]});
    }
    return 0;
}

}  // namespace engine
