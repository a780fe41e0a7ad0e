// The ground conditions page's rules: kinds, fields, the section-type store, layout, levels,
// derived values and hints.
#include "design/pages/ground_conditions.h"

#include "design/model/bearing_factors.h"
#include "design/model/n_value_phi.h"
#include "design/model/number_rule.h"
#include "platform/numtext.h"

#include <cmath>

namespace design::ground {

namespace {

// The position is the stored ground kind, read in both directions by kindCaption and
// kindOfCaption. Moving an entry would give existing records another kind.
constexpr std::array<const char*, 7> kKindCaptions = {
    kUnsetCaption,    "砂質土地盤", "砂質土地盤＋粘性土地盤", "粘性土地盤", "砂質土地盤＋ＳＣＰ改良地盤",
    "ＳＣＰ改良地盤", "岩盤",
};

double number(std::string_view text) { return controlNumber(text); }

std::string fixed(double value, int decimals) {
    // Only 1 and 2 select patterns of their own; any other number of decimals gives three.
    return platform::formatPattern(value, decimals == 1 ? "0.0" : decimals == 2 ? "0.00" : "0.000");
}

}  // namespace

std::string kindCaption(int kind) {
    return kind >= 0 && kind <= 6 ? kKindCaptions[static_cast<std::size_t>(kind)] : std::string();
}

// The unset caption is a match and gives 0, so a caller that needs a real kind has to rule out
// both nullopt and 0, as sectionLayout and levelTable do.
std::optional<int> kindOfCaption(std::string_view caption) {
    for (int k = 0; k <= 6; ++k)
        if (caption == kKindCaptions[static_cast<std::size_t>(k)]) return k;
    return std::nullopt;
}

bool kindHasSandPiles(int kind) { return kind == 4 || kind == 5; }

// proposalText turns the list index into the formula code by adding 1, so an item inserted in the
// middle would shift the codes of those behind it.
const std::array<const char*, 7>& formulaItems() {
    static const std::array<const char*, 7> items = {
        "φ=（√12N）+15ﾟ(港湾)",
        "φ=（√12N）+20ﾟ(港湾)",
        "φ=（√12N）+25ﾟ(港湾)",
        "φ=（√20N）+15ﾟ(漁港)",
        "φ=（√15N）+15ﾟ(道路・河川)",
        "入力値を使用",
        "土被り圧考慮 φ=25+3.2*(100N/(70+pvo'))^0.5",
    };
    return items;
}

std::string countItem(int count) { return "   " + std::to_string(count); }

// ---- Fields ---------------------------------------------------------------------------------

double* fieldOf(GroundSection& g, int index) {
    // The pointer leads into g itself: writing through it changes the section, and it is valid
    // only as long as g is.
    switch (index) {
    case 0: return &g.embedment[0];
    case 1: return &g.embedment[1];
    case 2: return &g.unitWeights[0][0];
    case 3: return &g.unitWeights[0][1];
    case 4: return &g.embedment[2];
    case 5: return &g.embedment[3];
    case 6: return &g.unitWeights[1][0];
    case 7: return &g.unitWeights[1][1];
    case 8: return &g.unitWeights[2][0];
    case 9: return &g.unitWeights[2][1];
    case 10: return &g.bearing.shapeFactor;
    case 11: return &g.bearing.meanN;
    case 12: return &g.bearing.frictionAngle;
    case 13: return &g.bearing.nGamma;
    case 14: return &g.bearing.nQ;
    case 15: return &g.cohesion[0];
    case 16: return &g.cohesion[1];
    // Fields 18 and 19 are crossed against the record: 18 is scp[2] and 19 is scp[1]. Simple index
    // arithmetic over this run would swap unit weight and angle.
    case 17: return &g.scp[0];  // alpha s
    case 18: return &g.scp[2];  // gamma s
    case 19: return &g.scp[1];  // phi s
    case 20: return &g.scp[3];
    case 21: return &g.scp[4];
    case 22: return &g.scp[5];
    case 23: return &g.scp[6];
    case 24: return &g.cohesion[2];
    case 25: return &g.scp[7];
    case 35:
    case 36:
    case 37: return &g.rockBearing[static_cast<std::size_t>(index - 35)];
    default:
        // Fields 26 to 33 map to moundGeometry 0 to 7, for example 30 to element 4. Index 34,
        // negative ones and those from 38 on end in null, which a caller has to test for.
        if (index >= 26 && index <= 33) return &g.moundGeometry[static_cast<std::size_t>(index - 26)];
        return nullptr;
    }
}

int fieldDecimals(int index) {
    if (index == 11) return 1;
    if (index == 13 || index == 14 || index == 20 || index == 21) return 2;
    return 3;
}

std::string fieldText(double value, int index) { return fixed(value, fieldDecimals(index)); }

// The text goes through the number and back, so 1.26 typed into field 11 comes out as 1.3.
std::string leaveText(std::string_view text, int index) { return fieldText(number(text), index); }

// ---- Section types --------------------------------------------------------------------------

SectionTypes sectionTypesOf(const GroundSectionTable& table) {
    SectionTypes t;
    t.count = table.GroundSectionCount;
    // A stored kind outside 0 to 6 gives an empty caption, which storeSectionTypes cannot map back
    // and therefore leaves the kind of the working copy alone.
    for (int s = 0; s < kSections; ++s) t.captions[s] = kindCaption(table.sections[s].groundKind);
    return t;
}

bool sectionChoosable(const SectionTypes& types, int subTab) {
    // The range is tested before the caption is read, and the test against kSections holds even
    // when the count is larger than the array.
    if (subTab < 1 || subTab > kSections || subTab > types.count) return false;
    return types.captions[subTab - 1] != kUnsetCaption;
}

void storeSectionTypes(const SectionTypes& types, const std::array<GroundSection, kGroundSectionCapacity>& work,
                       GroundSectionTable& table) {
    for (int s = 0; s < kSections; ++s) {
        // The whole record comes from the working copy first and the caption's kind is laid over
        // it afterwards; the other order would lose the newly chosen kind.
        table.sections[s] = work[s];
        if (auto kind = kindOfCaption(types.captions[s])) table.sections[s].groundKind = static_cast<int16_t>(*kind);
    }
    table.GroundSectionCount = static_cast<int16_t>(types.count);
    // The records are sorted through two buffers, because moving them within the table could
    // overwrite one not yet read. The kinds 1, 0, 3, 0, 0 become 1, 3, 0, 0, 0 with n = 2.
    std::array<GroundSection, kSections> withKind{}, without{};
    int n = 0, m = 0;
    for (int s = 0; s < kSections; ++s) {
        if (table.sections[s].groundKind != 0)
            withKind[n++] = table.sections[s];
        else
            without[m++] = table.sections[s];
    }
    for (int s = 0; s < n; ++s) table.sections[s] = withKind[s];
    for (int s = n; s < kSections; ++s) {
        table.sections[s] = without[s - n];
        table.sections[s].groundKind = 0;
    }
    // The count is lowered but not raised: with two kinds a count of 4 becomes 2, while a count of
    // 1 stays 1.
    if (table.GroundSectionCount > n) table.GroundSectionCount = static_cast<int16_t>(n);
}

// ---- Layout and levels ----------------------------------------------------------------------

std::optional<SectionLayout> sectionLayout(std::string_view caption, int standard) {
    const std::optional<int> kind = kindOfCaption(caption);
    if (!kind || *kind == 0) return std::nullopt;
    const bool fishing = standard == 2;
    // The standard matters only for kinds 1 and 3, where the fishing port adds frames 6 and 7 (and
    // 8 for kind 1), moves 6 and 7, and has its own sketch.
    switch (*kind) {
    case 1: return fishing ? SectionLayout{{0, 3, 5, 6, 7, 8}, 8, 3360} : SectionLayout{{0, 3, 5}, 1};
    case 2: return SectionLayout{{0, 1, 3, 4, 5}, 2};
    case 3: return fishing ? SectionLayout{{1, 4, 5, 6, 7}, 9, 4920} : SectionLayout{{1, 4, 5}, 3};
    case 4: return SectionLayout{{0, 2, 3, 4, 5}, 4};
    case 5: return SectionLayout{{2, 3}, 5};
    // Only kind 6 gets here, as 0 and unknown captions have returned above.
    default: return SectionLayout{{3, 10}, 10, 0, true};
    }
}

LevelTable levelTable(std::string_view caption, double w, std::string_view ds1Text, std::string_view dn1Text) {
    LevelTable t;
    t.names[0] = "壁体底面";
    // The wall bottom is filled in before the kind is looked at, so an unset section still shows
    // this row; the other two then have no name and stay hidden.
    t.levels[0] = fixed(w, 3);
    const std::optional<int> kind = kindOfCaption(caption);
    if (!kind || *kind == 0) return t;
    const double ds1 = number(ds1Text), dn1 = number(dn1Text);
    auto row = [&](int i, const char* name, double level) {
        t.names[i] = name;
        t.levels[i] = fixed(level, 3);
    };
    auto hideRow2 = [&] {
        t.shown[2] = false;
        t.row2Frame = false;
    };
    switch (*kind) {
    case 1:
        row(1, "砂質土面", w - ds1);
        hideRow2();
        break;
    case 2:
        row(1, "砂質土面", w - ds1);
        // Depths are subtracted going down: W = -10, ＤS1 = 2 and ＤN1 = 3 give -12.000 for the sand
        // and -15.000 for the clay.
        row(2, "粘性土面", w - ds1 - dn1);
        break;
    case 3:
        // Without a sand layer row 1 is off and the clay level counts from the wall bottom by ＤN1
        // alone. Row 2 stays shown but takes the place of row 1, so its own frame goes.
        t.shown[1] = false;
        row(2, "粘性土面", w - dn1);
        t.row2Raised = true;
        t.row2Frame = false;
        break;
    case 4:
        row(1, "砂質土面", w - ds1);
        row(2, "SCP地盤面", w - ds1 - dn1);
        break;
    case 5:
        row(1, "SCP地盤面", w - ds1);
        hideRow2();
        break;
    default:
        row(1, "岩盤面", w - ds1);
        hideRow2();
        break;
    }
    return t;
}

// ---- Derived values -------------------------------------------------------------------------

std::string proposalText(double meanN, int formulaIndex) {
    const int formula = formulaIndex + 1;
    // A formula that proposes no angle gives 0, which the derivation does not offer because it
    // asks for a value above 0.
    const double phi = formulaProposesPhi(formula) ? phiFromMeanN(formula, meanN) : 0.0;
    // The angle is rounded to one decimal and the second is always 0: 32.46 becomes 32.50.
    return platform::formatPattern(phi, "0.0") + "0";
}

bool finiteFormulaFactors(double phi, double& nGamma, double& nQ) {
    double g = 0, q = 0;
    bearingFactorsByFormula(phi, g, q);
    // The results go through locals, so the caller's values stay as they were unless both factors
    // are finite.
    if (!std::isfinite(g) || !std::isfinite(q)) return false;
    nGamma = g;
    nQ = q;
    return true;
}

namespace {

// Carries out one field change on the texts of t. A negative number in a field asks for the
// computed value; zero or a positive one is the user's own and is left alone. It holds references
// only, so the texts and both sources must outlive it.
struct Derivation {
    DerivedTexts& t;
    const FactorSource& table;
    const FactorSource& formula;

    // Asking for an index the map lacks creates an empty text, which reads as 0 and so neither
    // requests nor supplies an offer.
    std::string& field(int i) { return t.fields[i]; }
    std::string& label(int i) { return t.labels[i]; }

    // The offer: a negative field takes a positive computed label's text and a "0".
    void offer(int fieldIndex, int labelIndex) {
        // With -1 in the field and 18.40 in the label, the field becomes 18.400.
        if (number(field(fieldIndex)) < 0 && number(label(labelIndex)) > 0) field(fieldIndex) = label(labelIndex) + "0";
    }
    // An edited factor field: a negative one takes its label's value again with two decimals.
    void retakeFactor(int fieldIndex, int labelIndex) {
        if (number(field(fieldIndex)) < 0 && number(label(labelIndex)) > 0)
            field(fieldIndex) = fixed(number(label(labelIndex)), 2);
    }
    void factors(double phi, const FactorSource& source, int gammaField, int gammaLabel, int qField, int qLabel) {
        double g = 0, q = 0;
        // An empty function object is tested first because calling one throws. Without a value
        // both labels are cleared, so no old factors stand beside a new angle; the fields keep
        // their texts.
        if (!source || !source(phi, g, q)) {
            label(gammaLabel).clear();
            label(qLabel).clear();
            return;
        }
        // The label has to be written before the offer, which reads its text.
        label(gammaLabel) = fixed(g, 2);
        offer(gammaField, gammaLabel);
        label(qLabel) = fixed(q, 2);
        offer(qField, qLabel);
    }
    void phiChanged() {
        // A negative angle is replaced by the proposal first, so that the factors below are
        // computed for the angle the field ends up showing.
        if (number(field(12)) < 0 && number(label(17)) > 0) field(12) = fixed(number(label(17)), 3);
        factors(number(field(12)), t.factorsFromTable ? table : formula, 13, 18, 14, 19);
    }
    void run(int index) {
        switch (index) {
        case 11: {
            const double n = number(field(11));
            // Without a positive mean N the earlier proposal in label 17 and all that was derived
            // from it remain.
            if (n <= 0) return;
            label(17) = proposalText(n, t.formulaIndex);
            if (number(field(12)) < 0 && number(label(17)) > 0) {
                // The label's two decimals and the added 0 give field 12 its three: 32.50 becomes
                // 32.500. The factors follow by the direct call; an angle that is not negative
                // keeps its text, and only the label changes.
                field(12) = label(17) + "0";
                phiChanged();
            }
            return;
        }
        case 12: phiChanged(); return;
        case 13: retakeFactor(13, 18); return;
        case 14: retakeFactor(14, 19); return;
        case 19:
            // The sand piles' factors come from the table even when the formula is selected for
            // the soil.
            if (t.sandPiles) factors(number(field(19)), table, 20, 26, 21, 27);
            return;
        case 20:
            if (t.sandPiles) retakeFactor(20, 26);
            return;
        case 21:
            if (t.sandPiles) retakeFactor(21, 27);
            return;
        default: return;
        }
    }
};

}  // namespace

void deriveOnChange(int index, DerivedTexts& t, const FactorSource& table, const FactorSource& formula) {
    Derivation{t, table, formula}.run(index);
}

// ---- Hints ----------------------------------------------------------------------------------

std::string groundHint(int number) {
    static const std::map<int, const char*> hints = {
        {0, "ＤS1：砂質土地盤の基礎の根入れ深さ－１   （壁体底面からの距離）(m)"},
        {1, "ＤS2：砂質土地盤の基礎の根入れ深さ－２   （海底面からの距離）(m)"},
        {2, "γa：基礎捨石の水上単位体積重量(kN/m3)"},
        {3, "γa’：基礎捨石の水中単位体積重量(kN/m3)"},
        {4, "ＤN1：粘性土地盤の基礎の根入れ深さ－１   （基礎捨石底面からの距離）(m)"},
        {5, "ＤN2：粘性土地盤の基礎の根入れ深さ－２   （海底面からの距離）(m)"},
        {6, "γb：基礎捨石下の層の水上単位体積重量(kN/m3)"},
        {7, "γb’：基礎捨石下の層の水中単位体積重量(kN/m3)"},
        {8, "γc：土かぶり用の水上単位体積重量(kN/m3)"},
        {9, "γc’：土かぶり用の水中単位体積重量(kN/m3)"},
        {10, "β：形状係数  港湾基準(部分係数法)では1.0、漁港(安全率法)では0.5を入力します"},
        {12, "砂質土内部摩擦角 φ(度)  →をクリックすると計算値(左側)をコピーします"},
        {13, "支持力係数 Ｎr  →をクリックすると計算値(左側)をコピーします"},
        {14, "支持力係数 Ｎq  →をクリックすると計算値(左側)をコピーします"},
        {15, "粘着力増加係数 ｋ(kN/m3)"},
        {16, "粘着力基準高の地点での土の粘着力 ｃ(kN/㎡)"},
        {17, "ＳＣＰ改良地盤の置換率 αs"},
        {18, "砂杭の水中単位体積重量 γs(kN/m3)"},
        {19, "砂杭の内部摩擦角 φs(度)"},
        {20, "砂杭の支持力係数 Ｎr  →をクリックすると計算値(左側)をコピーします"},
        {21, "砂杭の支持力係数 Ｎq  →をクリックすると計算値(左側)をコピーします"},
        {22, "砂杭間粘性土の粘着力増加係数 ｋ(kN/m3)"},
        {23, "砂杭間粘性土の粘着力基準高の地点での土の粘着力 ｃ(kN/㎡)"},
        {26, "港外側のマウンド肩幅(m)"},
        {27, "港外側のマウンド法面の水平距離(m)"},
        {28, "港内側のマウンド肩幅(m)"},
        {29, "港内側のマウンド法面の水平距離(m)"},
        {30, "海側の床掘り底面肩幅(m)"},
        {31, "海側の床掘り法面の水平距離(m)"},
        {32, "陸側の床掘り底面肩幅(m)"},
        {33, "陸側の床掘り法面の水平距離(m)"},
        {35, "岩盤の許容支持力 qa(kN/m2) 波圧時 を入力します"},
        {36, "岩盤の許容支持力 qa(kN/m2) 地震時 を入力します"},
        {37, "岩盤の許容支持力 qa(kN/m2) 津波時 を入力します"},
        {41, "φの算定式を選択します。土被り圧を考慮した式は、φ=25+3.2*(100N/(70+pvo'))^0.5 "},
        {42, "次式 φ=25+3.2*(100N/(70+pvo'))^0.5 を用いて、N値からφを算定します。"},
        {43, "計算値の場合  Nq=(1+sinφ)/(1-sinφ)*exp(πtanφ) Nγ=(Nq-1)*tan(1.4φ)  支持力式のNq項はγ2D（Nq-1）"},
    };
    // The lookup uses find because the map is const. Of the field numbers, 11, 24, 25 and 34 have
    // no entry and give the empty text.
    auto it = hints.find(number);
    return it == hints.end() ? std::string() : it->second;
}

}  // namespace design::ground
