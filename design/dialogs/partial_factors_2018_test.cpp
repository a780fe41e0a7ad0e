// The rules of the 2018 partial-factor dialog, by tables: which factor each box shows, the
// text after an edit, and the store of all 60 boxes.
#include "design/dialogs/partial_factors_2018.h"

#include "design/model/defaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace design {
namespace {

H30PartialFactorTable newDataSetFactors() {
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    return ds->h30Factors;
}

int position(const char* name, int index) {
    for (int a = 0; a < kH30ArrayCount; ++a)
        if (std::string(kH30BoxArrays[a].name) == name) return h30BoxPosition(a, index);
    ADD_FAILURE() << name;
    return 0;
}

TEST(PartialFactors2018, NewDataSetShowsItsFactors) {
    const H30BoxTexts t = h30BoxTextsOf(newDataSetFactors());
    const struct {
        const char* box;
        int index;
        const char* text;
    } cases[] = {
        {"Txt_PsfGr", 0, "0.83"},     {"Txt_PsfGs", 0, "1.08"},    {"Txt_PsfMm", 0, "1.00"},  // waves, sliding
        {"Txt_PsfGr", 1, "0.95"},     {"Txt_PsfGs", 1, "1.14"},                               // waves, overturning
        {"Txt_PsfMm", 2, "1.20"},     {"Txt_PsfMm", 3, "1.10"},    {"Txt_PsfMm", 5, "1.20"},
        {"Txt_PsfSnkMm", 1, "1.10"},  {"Txt_PsfSnkGr", 0, "1.00"}, {"Txt_PsfSijSMm", 0, "2.50"},
        {"Txt_PsfSijNMm", 2, "1.50"}, {"Txt_PsfUraMm", 0, "1.20"}, {"Txt_PsfUraMm", 3, "1.10"},
        {"Txt_PsfBspMm", 2, "1.00"},  {"Txt_PsfBspGs", 1, "1.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(t[position(c.box, c.index)], c.text) << c.box << "(" << c.index << ")";
}

TEST(PartialFactors2018, EveryBoxHasACellOfItsOwn) {
    H30PartialFactorTable t{};
    std::set<const double*> cells;
    for (int a = 0; a < kH30ArrayCount; ++a)
        for (int i = 0; i < kH30BoxArrays[a].size; ++i) cells.insert(&h30Factor(t, a, i));
    EXPECT_EQ(cells.size(), 60u);
    // State 3 and check 2 are never shown.
    for (const double* c : cells) {
        EXPECT_NE(c, &t.stabilityResistance[0][3]);
        EXPECT_NE(c, &t.bishopAdjustment[3]);
    }
}

TEST(PartialFactors2018, TextAfterAnEdit) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "0.00"}, {"１．２", "1.20"}, {" 1.5", "1.50"}, {"-0.456", "-0.46"}, {"", "0.00"}, {"2", "2.00"},
    };
    for (auto [typed, shown] : cases) EXPECT_EQ(h30TextAfterEdit(typed), shown) << typed;
}

TEST(PartialFactors2018, StoreTakesEveryBox) {
    const H30PartialFactorTable defaults = newDataSetFactors();
    H30PartialFactorTable t = defaults;
    storeH30Boxes(h30BoxTextsOf(t), t);
    EXPECT_TRUE(t == defaults);

    // Held with more decimals: back with two. The hidden berm boxes keep what they held.
    t.bermAdjustment[1][1] = 1.126;  // earthquake overturning, hidden and disabled
    t.bermResistance[1][0] = 0.987;  // waves overturning, hidden
    H30BoxTexts b = h30BoxTextsOf(t);
    b[position("Txt_PsfGr", 4)] = "abc";  // tsunami sliding
    b[position("Txt_PsfBspGs", 2)] = "-1";
    storeH30Boxes(b, t);
    EXPECT_EQ(t.bermAdjustment[1][1], 1.13);
    EXPECT_EQ(t.bermResistance[1][0], 0.99);
    EXPECT_EQ(t.stabilityResistance[0][2], 0);
    EXPECT_EQ(t.bishopLoad[2], -1);
    EXPECT_EQ(t.stabilityResistance[0][0], 0.83);
}

}  // namespace
}  // namespace design
