// Tests of the ground page's rules. Expected values by hand:
// proposals for N 10: √120 + 15 = 25.95 → "26.0" + "0"; √120 + 20 = 30.95 → 31.00;
// √120 + 25 = 35.95 → 36.00; √200 + 15 = 29.14 → 29.10; √150 + 15 = 27.25 → 27.20.
// Formula factors: φ 30: Nq = 1.5/0.5 · e^(π·0.57735) = 3 · 6.1337 = 18.40, Nγ = 17.40 · tan 42° =
// 17.40 · 0.9004 = 15.67; φ 26: Nq = 1.43837/0.56163 · e^(π·0.48773) = 2.5611 · 4.6284 = 11.85,
// Nγ = 10.85 · tan 36.4° = 10.85 · 0.7373 = 8.00; φ 0: Nq = 1, Nγ = 0.
// Levels: W -12.5, ＤS1 2.0, ＤN1 3.5: -12.5 - 2.0 = -14.5, -14.5 - 3.5 = -18.0.
#include "design/pages/ground_conditions.h"

#include "design/model/bearing_factors.h"
#include "design/model/defaults.h"
#include "platform/notifier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace design;
using namespace design::ground;

namespace {

// Builds a default section with the kind number `kind`. The first embedment works as a tag: the
// tests give each record its own value and later see by it where the record went.
GroundSection sectionOfKind(int kind, double ds1) {
    GroundSection g = defaultGroundSection();
    g.groundKind = static_cast<int16_t>(kind);
    g.embedment[0] = ds1;
    return g;
}

// Storing puts the sections with a kind first, in their order, and the ones without a kind behind
// them, also in order. The count is cut to the number of sections that have a kind, but a lower
// count stays as it is. In "gaps", sections 2 and 4 have kinds, so the tags 1 2 3 4 5 become 2 4 1
// 3 5 and the count drops from 5 to 2.
TEST(GroundSectionTypes, StorePacksAndClamps) {
    struct Case {
        const char* what;
        int count;
        std::array<int, 5> kinds;
        int wantCount;
        std::array<int, 5> wantKinds;
        std::array<double, 5> wantDs1;  // tells which record went where
    };
    const Case cases[] = {
        {"count above the kinds", 3, {1, 2, 0, 0, 0}, 2, {1, 2, 0, 0, 0}, {1, 2, 3, 4, 5}},
        {"A unset, B sandy", 2, {0, 1, 0, 0, 0}, 1, {1, 0, 0, 0, 0}, {2, 1, 3, 4, 5}},
        {"count lowered", 1, {1, 3, 0, 0, 0}, 1, {1, 3, 0, 0, 0}, {1, 2, 3, 4, 5}},
        {"gaps", 5, {0, 6, 0, 5, 0}, 2, {6, 5, 0, 0, 0}, {2, 4, 1, 3, 5}},
    };
    for (const Case& c : cases) {
        std::array<GroundSection, kGroundSectionCapacity> work{};
        SectionTypes types;
        types.count = c.count;
        for (int s = 0; s < 5; ++s) {
            // The working records all start with kind 0, so a kind found in the table afterwards
            // can only come from the captions.
            work[s] = sectionOfKind(0, s + 1);
            types.captions[s] = kindCaption(c.kinds[s]);
        }
        GroundSectionTable table;
        storeSectionTypes(types, work, table);
        EXPECT_EQ(table.GroundSectionCount, c.wantCount) << c.what;
        // All five records are compared, also those beyond the count, because records without a
        // kind must be kept and not cleared.
        for (int s = 0; s < 5; ++s) {
            EXPECT_EQ(table.sections[s].groundKind, c.wantKinds[s]) << c.what << " " << s;
            EXPECT_EQ(table.sections[s].embedment[0], c.wantDs1[s]) << c.what << " " << s;
        }
    }
}

// Kind 9 has no caption, so the round trip passes through an empty caption. Storing must leave the
// 9 in place and still count the section as one with a kind, or opening and storing the page would
// lose it.
TEST(GroundSectionTypes, CaptionThatIsNoKindKeepsTheStoredKind) {
    std::array<GroundSection, kGroundSectionCapacity> work{};
    work[0] = sectionOfKind(9, 1);
    SectionTypes types = sectionTypesOf(GroundSectionTable{{work}, 1});
    EXPECT_EQ(types.captions[0], "");
    GroundSectionTable table;
    storeSectionTypes(types, work, table);
    EXPECT_EQ(table.sections[0].groundKind, 9);
    EXPECT_EQ(table.GroundSectionCount, 1);
}

TEST(GroundSectionTypes, ChoosableSubTabs) {
    SectionTypes t;
    t.count = 2;
    // Captions are indexed from 0 and sections numbered from 1: 岩盤 at index 2 is section 3. It has
    // a kind, so only the count of 2 rules it out.
    t.captions = {"砂質土地盤", "未設定", "岩盤", "未設定", "未設定"};
    EXPECT_TRUE(sectionChoosable(t, 1));
    EXPECT_FALSE(sectionChoosable(t, 2));  // no kind
    EXPECT_FALSE(sectionChoosable(t, 3));  // beyond the count
    EXPECT_FALSE(sectionChoosable(t, 0));
}

// Row 1 is W itself, row 2 lies ＤS1 below it, and row 3 lies ＤN1 below the last row shown. For the
// clayey kind row 2 is left out and ＤS1 is not deducted: -10 - 3.25 = -13.25, although ＤS1 reads
// "1". A text without a number deducts nothing, so "abc" leaves row 2 at -10.
TEST(GroundLevels, RowsByKind) {
    struct Case {
        const char* kind;
        double w;
        const char *ds1, *dn1;
        std::array<const char*, 3> levels;
        std::array<bool, 3> shown;
    };
    const Case cases[] = {
        {"砂質土地盤＋粘性土地盤", -12.5, "2.0", "3.5", {"-12.500", "-14.500", "-18.000"}, {true, true, true}},
        {"砂質土地盤", 0, "2.5", "9", {"0.000", "-2.500", ""}, {true, true, false}},
        {"粘性土地盤", -10, "1", "3.25", {"-10.000", "", "-13.250"}, {true, false, true}},
        {"ＳＣＰ改良地盤", -10, "abc", "3", {"-10.000", "-10.000", ""}, {true, true, false}},
        {"岩盤", -1, "0.5", "0", {"-1.000", "-1.500", ""}, {true, true, false}},
    };
    for (const Case& c : cases) {
        const LevelTable t = levelTable(c.kind, c.w, c.ds1, c.dn1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(t.shown[i], c.shown[i]) << c.kind << i;
            // The text of a hidden row is not part of the rule; the empty strings in the cases
            // only fill the place.
            if (c.shown[i]) {
                EXPECT_EQ(t.levels[i], c.levels[i]) << c.kind << i;
            }
        }
    }
    // Empty depth texts do not matter here: row2Raised and the row names follow from the kind
    // alone in these two checks.
    EXPECT_TRUE(levelTable("粘性土地盤", 0, "", "").row2Raised);
    EXPECT_EQ(levelTable("砂質土地盤＋ＳＣＰ改良地盤", 0, "1", "1").names[2], "SCP地盤面");
}

// The kind and the standard together choose the frames, the picture and the top of frames 6 and 7.
// The vectors compare element by element, so the order of the frames counts too. Sandy ground
// shows both effects of the standard: going from 1 to 2 adds frames 6, 7 and 8 and changes picture
// 1 to 8.
TEST(GroundLayout, FramesByKindAndStandard) {
    struct Case {
        const char* kind;
        int standard;
        std::vector<int> frames;
        int picture, top;
    };
    const Case cases[] = {
        {"砂質土地盤", 1, {0, 3, 5}, 1, 0},
        {"砂質土地盤", 2, {0, 3, 5, 6, 7, 8}, 8, 3360},
        {"粘性土地盤", 2, {1, 4, 5, 6, 7}, 9, 4920},
        {"砂質土地盤＋ＳＣＰ改良地盤", 2, {0, 2, 3, 4, 5}, 4, 0},
        {"岩盤", 1, {3, 10}, 10, 0},
    };
    for (const Case& c : cases) {
        const auto l = sectionLayout(c.kind, c.standard);
        // The layout is empty for a caption that is no kind, so the test must stop here before the
        // lines below read through it.
        ASSERT_TRUE(l) << c.kind;
        EXPECT_EQ(l->frames, c.frames) << c.kind;
        EXPECT_EQ(l->picture, c.picture) << c.kind;
        EXPECT_EQ(l->frames67Top, c.top) << c.kind;
    }
    EXPECT_TRUE(sectionLayout("岩盤", 2)->hideDs2);
    // Both the caption for an unset kind and a text that is no kind at all give no layout. Callers
    // have to test the result before they use it.
    EXPECT_FALSE(sectionLayout("未設定", 1));
    EXPECT_FALSE(sectionLayout("検討断面数", 1));
}

// The index picks the formula. Indices 5, 6 and -1 have none here and give "0.00", which is no
// positive value to offer.
TEST(GroundDerivation, ProposalsByFormula) {
    const char* want[] = {"26.00", "31.00", "36.00", "29.10", "27.20", "0.00", "0.00"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(proposalText(10, i), want[i]) << i;
    EXPECT_EQ(proposalText(10, -1), "0.00");
}

// Field 12 holds φ, label 18 receives Nγ and label 19 Nq. The table source is passed empty and
// factorsFromTable is off, so the results can only come from the formula source.
TEST(GroundDerivation, FormulaFactors) {
    resetDataToDefaults();
    struct Case {
        double phi;
        const char *g, *q;
    };
    for (const Case& c : {Case{30, "15.67", "18.40"}, Case{26, "8.00", "11.85"}, Case{0, "0.00", "1.00"}}) {
        DerivedTexts t;
        t.factorsFromTable = false;
        // std::to_string writes six decimals, as in "26.000000"; φ is read as a number, so the
        // extra zeros change nothing.
        t.fields[12] = std::to_string(c.phi);
        deriveOnChange(12, t, {}, finiteFormulaFactors);
        EXPECT_EQ(t.labels[18], c.g) << c.phi;
        EXPECT_EQ(t.labels[19], c.q) << c.phi;
    }
    // No finite value at 90 degrees: empty labels, nothing offered.
    DerivedTexts t;
    t.factorsFromTable = false;
    // The -1 in fields 13 and 14 marks them as open for an offer. That field 13 still reads "-1"
    // afterwards shows that the empty label was not offered.
    t.fields = {{12, "90"}, {13, "-1"}, {14, "-1"}};
    deriveOnChange(12, t, {}, finiteFormulaFactors);
    EXPECT_EQ(t.labels[18], "");
    EXPECT_EQ(t.labels[19], "");
    EXPECT_EQ(t.fields[13], "-1");
}

// Here the formula source is the empty one, so the numbers must come from the test table. φ 31
// gives zeros, and a zero label is shown but not offered. For 30.7 the label "11.11" goes into
// field 13 as "11.110".
TEST(GroundDerivation, TableFactorsAndOffers) {
    const auto folder = std::filesystem::path(KZ_TESTDATA_DIR) / "bearing";
    // Records message boxes instead of showing them; the last check expects that none of the
    // lookups raised one.
    platform::RecordingNotifier boxes;
    FactorSource table = [&](double phi, double& g, double& q) {
        return bearingFactorsFromTable(folder, phi, g, q, boxes);
    };
    struct Case {
        const char* phi;
        const char *g, *q;
    };
    for (const Case& c : {Case{"45", "114.00", "80.00"}, Case{"31", "0.00", "0.00"}, Case{"30.7", "11.11", "22.20"}}) {
        DerivedTexts t;
        t.fields = {{12, c.phi}, {13, "-1"}, {14, "-1"}};
        deriveOnChange(12, t, table, {});
        EXPECT_EQ(t.labels[18], c.g) << c.phi;
        EXPECT_EQ(t.labels[19], c.q) << c.phi;
        // The offer: only a positive label goes into a negative field, as its text and a "0".
        EXPECT_EQ(t.fields[13], std::string(c.g) == "0.00" ? "-1" : std::string(c.g) + "0") << c.phi;
    }
    // The sand piles always use the table.
    DerivedTexts t;
    t.factorsFromTable = false;
    t.sandPiles = true;
    // Fields 19, 20 and 21 and labels 26 and 27 play the same parts for the sand piles as 12 to 14
    // and 18, 19 do for the ground. Field 20 starts with a value of its own and 21 with a negative
    // one, so one call shows both outcomes.
    t.fields = {{19, "35"}, {20, "12.5"}, {21, "-2"}};
    deriveOnChange(19, t, table, {});
    EXPECT_EQ(t.labels[26], "33.33");
    EXPECT_EQ(t.fields[20], "12.5");  // a value of its own stays
    EXPECT_EQ(t.fields[21], "44.400");
    EXPECT_TRUE(boxes.shown.empty());
}

// Kinds 4 and 5 are the ones with sand piles. For the others, neither a new φ nor an edit of the
// factor fields may touch the sand pile labels and fields.
TEST(GroundDerivation, OnlyKindsWithSandPilesLookUpTheirFactors) {
    EXPECT_EQ((std::vector<bool>{kindHasSandPiles(0), kindHasSandPiles(1), kindHasSandPiles(2), kindHasSandPiles(3),
                                 kindHasSandPiles(4), kindHasSandPiles(5), kindHasSandPiles(6)}),
              (std::vector<bool>{false, false, false, false, true, true, false}));
    int lookups = 0;
    FactorSource table = [&](double, double& g, double& q) {
        ++lookups;
        g = 33.33;
        q = 44.4;
        return true;
    };
    DerivedTexts t;
    t.sandPiles = false;
    // Positive labels beside negative fields are just the state in which an offer would be made,
    // so the unchanged -1 values show that offers are held back as well as lookups.
    t.labels = {{26, "1.00"}, {27, "2.00"}};
    t.fields = {{19, "35"}, {20, "-1"}, {21, "-1"}};
    for (int i : {19, 20, 21}) deriveOnChange(i, t, table, {});
    EXPECT_EQ(lookups, 0) << "no table lookup for a section without sand piles";
    EXPECT_EQ(t.labels[26], "1.00");
    EXPECT_EQ(t.fields[20], "-1");
    EXPECT_EQ(t.fields[21], "-1");
    // Nothing but the flag changes before the next call, so the lookup and the offer that follow
    // are due to it alone.
    t.sandPiles = true;
    deriveOnChange(19, t, table, {});
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(t.labels[26], "33.33");
    EXPECT_EQ(t.fields[20], "33.330");
}

// One change runs down a chain: the new N gives the φ proposal in label 17, the proposal goes into
// the negative φ field, and that φ gives the factors, which are offered in turn. Field 14 holds 5
// and stays, though its label is derived.
TEST(GroundDerivation, MeanNOffersPhiThenFactors) {
    resetDataToDefaults();
    DerivedTexts t;
    t.formulaIndex = 0;
    t.factorsFromTable = false;
    t.fields = {{11, "10"}, {12, "-1"}, {13, "-1"}, {14, "5"}};
    deriveOnChange(11, t, {}, finiteFormulaFactors);
    EXPECT_EQ(t.labels[17], "26.00");
    EXPECT_EQ(t.fields[12], "26.000");
    EXPECT_EQ(t.fields[13], "8.000");  // from φ 26: label 8.00 and a "0"
    EXPECT_EQ(t.labels[19], "11.85");
    EXPECT_EQ(t.fields[14], "5");
    // A φ of its own: a new N changes only the proposal.
    t.fields[11] = "20";
    // A marker that no derivation would write: if it survives, the factors were not derived again,
    // as φ itself did not change.
    t.labels[18] = "x";
    deriveOnChange(11, t, {}, finiteFormulaFactors);
    EXPECT_EQ(t.labels[17], "30.50");  // √240 + 15 = 30.49 → 30.5
    EXPECT_EQ(t.labels[18], "x");
    // N 0: nothing; an edited negative Nγ takes its label with two decimals.
    t.fields[11] = "0";
    deriveOnChange(11, t, {}, finiteFormulaFactors);
    EXPECT_EQ(t.labels[17], "30.50");
    t.labels[18] = "8.00";
    t.fields[13] = "-1";
    deriveOnChange(13, t, {}, finiteFormulaFactors);
    EXPECT_EQ(t.fields[13], "8.00");
}

TEST(GroundFields, LeaveTextAndBinding) {
    struct Case {
        const char* text;
        int index;
        const char* shown;
    };
    // The index sets the decimals: 12.3456 becomes "12.3" at index 11 and "12.35" at 13. 2.5625
    // and -0.125 are exact in binary, so they are true halves and show rounding away from zero.
    // Text without a number becomes zero.
    const Case cases[] = {
        {"abc", 0, "0.000"},    {"12.3456", 11, "12.3"}, {"12.3456", 13, "12.35"},
        {"2.5625", 2, "2.563"}, {"-0.125", 21, "-0.13"}, {"", 35, "0.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(leaveText(c.text, c.index), c.shown) << c.text << " " << c.index;
    // fieldOf hands out a pointer into the section itself, so a write through it must show in the
    // member. Each field gets a different value, so a wrong binding cannot pass by chance.
    GroundSection g = defaultGroundSection();
    *fieldOf(g, 19) = 33;
    *fieldOf(g, 18) = 9;
    *fieldOf(g, 24) = -4;
    *fieldOf(g, 30) = 7;
    EXPECT_EQ(g.scp[1], 33);  // φs
    EXPECT_EQ(g.scp[2], 9);   // γs
    EXPECT_EQ(g.cohesion[2], -4);
    EXPECT_EQ(g.moundGeometry[4], 7);
    // Some indices have no field in the section; the null pointer says so and must be tested
    // before a write.
    EXPECT_EQ(fieldOf(g, 34), nullptr);
}

// Numbers without a hint give an empty text rather than an error.
TEST(GroundHints, OpenAndEmptyNumbers) {
    EXPECT_EQ(groundHint(9), "γc’：土かぶり用の水中単位体積重量(kN/m3)");
    EXPECT_EQ(groundHint(11), "");
    EXPECT_EQ(groundHint(24), "");
    EXPECT_EQ(groundHint(51), "");
    // The blank at the end belongs to the hint's text and must not be trimmed.
    EXPECT_EQ(groundHint(41).back(), ' ');
}

}  // namespace
