/*
 * Runs the anchor table reader and the hatch colour reader on small files written into a scratch
 * folder. An EngineContextScope is opened on the folder first, the fields of condition that steer
 * the reader are set after it, and the results are then read from the globals anchorProducts and
 * hatchColours. Where the run must end, the reader throws EngineExit, and the tests look at the
 * box kept by the scope's notifier or at the status in mode.flg.
 */
#include "engine/core/anchor_tables.h"

#include <gtest/gtest.h>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"

namespace engine {
namespace {

using test::EngineContextScope;
using test::ScratchFolder;

// Fictitious products, in the layout of the installation tables.
const std::vector<std::string> kTable = {"製品表", "見出し", "2", "試験品A", "300,100,0,0,50.3,0,90",
                                         "試験品B", "500,400,0,0,62.8,0,115"};

// Both files hold the same table, so the kind and the method alone make the cases differ. Of a
// product's seven numbers the reader takes the first as ultimate load, the second as yield load,
// the fifth as bond dimension and the seventh as drill diameter.
TEST(AnchorTables, AllowableLoadsByMethodAndKind) {
    struct Case {
        int kind, method;
        double expected[3];
    };
    ScratchFolder folder;
    folder.write("TIBULANK.DAT", kTable);
    folder.write("EHDANK.DAT", kTable);
    const Case cases[] = {
        {1, 0, {120.0, 150.0, 200.0}},   // EHD, 300 / 2.5, 2.0, 1.5, rounded down
        {0, 0, {120.0, 150.0, 200.0}},
        {0, 2, {83.3, 83.3, 83.3}},      // tie-rod, 1.0 x 100 / (1.2 x 1.0), rounded to 0.1
        {1, 2, {90.0, 80.0, 70.0}},      // EHD, f x Tys, rounded down
    };
    for (const Case& c : cases) {
        EngineContextScope scope(folder.path());
        condition.anchorKind = c.kind;
        condition.calculationMethod = c.method;
        // The factors differ per action, so a mix-up of actions would show: 300 / 2.5 = 120, 300 /
        // 2.0 = 150, 300 / 1.5 = 200.
        const double f[3] = {2.5, 2.0, 1.5};
        for (int a = 0; a < 3; ++a) {
            condition.allowableLoadSafetyFactors[a] = f[a];
            condition.anchorResistanceFactors[a] = 1.0;
            condition.anchorLoadFactors[a] = 1.0;
            condition.anchorAdjustmentFactors[a] = 1.2;
            condition.ehdYieldFactors[a] = 0.9 - 0.1 * a;
        }
        EXPECT_EQ(readAnchorTables(), 0);
        ASSERT_EQ(anchorProducts.anchorProductCount, 2);
        const AnchorProduct& p = anchorProducts.products[0];
        EXPECT_EQ(p.productName, "試験品A");
        EXPECT_DOUBLE_EQ(p.bondDimension, 50.3);
        EXPECT_DOUBLE_EQ(p.catalogueDrillDiameter, 90);
        for (int a = 0; a < 3; ++a) EXPECT_NEAR(p.allowableLoads[a], c.expected[a], 1e-9) << c.kind << c.method << a;
    }
}

TEST(AnchorTables, MissingOrShortTableEndsTheRun) {
    ScratchFolder folder;
    // remove() only returns false when the file is not there, so this line holds whether or not
    // the folder starts with one.
    std::filesystem::remove(folder.path() / "EHDANK.DAT");
    {
        EngineContextScope scope(folder.path());
        condition.anchorKind = 1;
        EXPECT_THROW(readAnchorTables(), EngineExit);
        ASSERT_EQ(scope.notifier.shown.size(), 1u);
        EXPECT_EQ(scope.notifier.shown[0].text,
                  "EHDアンカーファイル (EHDANK.DAT) が見つかりません。\nインストールが正常に行われていない可能性があります。");
    }
    // A count of 3 needs six product lines, but two follow the count line, so the reader refuses
    // the table before it reads a product.
    folder.write("TIBULANK.DAT", {"製品表", "見出し", "3", "試験品A", "300,100,0,0,50.3,0,90"});
    EngineContextScope scope(folder.path());
    EXPECT_THROW(readAnchorTables(), EngineExit);
    EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"});
}

// The product count is an integer ("%d"): "1e300" is the count 1 followed by text, and an
// integer beyond the int range is refused with the table's box.
TEST(AnchorTables, ProductCountIsReadAsAnInteger) {
    ScratchFolder folder;
    {
        folder.write("TIBULANK.DAT", {"製品表", "見出し", "1e300", "試験品A", "300,100,0,0,50.3,0,90"});
        EngineContextScope scope(folder.path());
        // anchorKind is not set here: the scope has to leave it at 0 for TIBULANK.DAT to be the
        // table read.
        condition.calculationMethod = 0;
        for (double& f : condition.allowableLoadSafetyFactors) f = 2.0;
        EXPECT_EQ(readAnchorTables(), 0);
        EXPECT_EQ(anchorProducts.anchorProductCount, 1);
        EXPECT_EQ(anchorProducts.products[0].productName, "試験品A");
    }
    // The negative value is the subtle one: its digits are capped at 2147483648, which negated is
    // exactly INT_MIN and would fit an int, so it is refused by the overflow flag alone.
    // 2147483648 does not set that flag and fails the range test instead.
    for (const char* count : {"99999999999", "-99999999999", "2147483648"}) {
        folder.write("TIBULANK.DAT", {"製品表", "見出し", count, "試験品A", "300,100,0,0,50.3,0,90"});
        EngineContextScope scope(folder.path());
        EXPECT_THROW(readAnchorTables(), EngineExit) << count;
        ASSERT_EQ(scope.notifier.shown.size(), 1u) << count;
        EXPECT_NE(scope.notifier.shown[0].text.find("TIBULANK.DAT"), std::string::npos);
        EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"});
    }
}

// Colours are integers 0-255 ("%d,%d,%d"): "3e22" is 3, the value stops the line at its
// exponent; a value outside 0-255 is not taken and leaves the entry and the rest of the line.
TEST(HatchColours, ColoursAreIntegersOfAByte) {
    ScratchFolder folder;
    folder.write("HATCHCLR.DAT", {"3e22,5,6", "1.9,2,3", "10,99999999999,30", "10,20,256", "-1,2,3",
                                  "11,12,13", "11,12,13", "11,12,13", "11,12,13", "11,12,13"});
    EngineContextScope scope(folder.path());
    EXPECT_EQ(readHatchColours(), 0);
    struct Expected { int entry, r, g, b; };
    // Entries start at zero (black) before the file is read.
    const Expected cases[] = {{1, 3, 0, 0}, {2, 1, 0, 0}, {3, 10, 0, 0}, {4, 10, 20, 0}, {5, 0, 0, 0},
                              {6, 11, 12, 13}};
    for (const Expected& e : cases) {
        const HatchColour& c = hatchColours.colours[static_cast<std::size_t>(e.entry)];
        EXPECT_EQ(c.r, e.r) << e.entry;
        EXPECT_EQ(c.g, e.g) << e.entry;
        EXPECT_EQ(c.b, e.b) << e.entry;
    }
}

TEST(HatchColours, DefaultsAndShortFile) {
    ScratchFolder folder;
    {
        EngineContextScope scope(folder.path());
        EXPECT_EQ(readHatchColours(), 1);
        EXPECT_EQ(hatchColours.colours[1].r, 226);
        EXPECT_EQ(hatchColours.colours[3].b, 180);
        EXPECT_EQ(hatchColours.colours[10].g, 255);
    }
    // Entries 4 to 10 have no line of their own and take the third line again.
    folder.write("HATCHCLR.DAT", {"1,2,3", "4,5,6", "7,8,9"});
    EngineContextScope scope(folder.path());
    EXPECT_EQ(readHatchColours(), 0);
    EXPECT_EQ(hatchColours.colours[2].g, 5);
    for (int e = 3; e <= 10; ++e) {
        EXPECT_EQ(hatchColours.colours[static_cast<std::size_t>(e)].r, 7) << e;
        EXPECT_EQ(hatchColours.colours[static_cast<std::size_t>(e)].b, 9) << e;
    }
}

}  // namespace
}  // namespace engine
