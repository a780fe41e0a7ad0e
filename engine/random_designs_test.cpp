// The designs drawn from a seed: the same design from the same seed and number, a coherent
// design (the caisson's rooms, walls and partitions fill its width; the check points stand on
// the blocks' vertices and take in the blocks above them, which the design program's check
// before a run would ask about otherwise; the sea bed where the mound's thickness puts it), and
// over the first designs of a seed every end of the ranges the sweep is to reach.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "design/drawing/section_view.h"
#include "engine/core/engine_test_support.h"
#include "engine/example_run_test_support.h"
#include "engine/random_designs.h"

namespace engine::test {
namespace {

TEST(RandomDesigns, TheSameSeedAndNumberDrawTheSameDesign) {
    const RandomDesigns a(117), b(117), other(118);
    for (int i : {0, 7, 123}) {
        const RandomDesign x = a.draw(i), y = b.draw(i);
        EXPECT_TRUE(*x.data == *y.data) << x.name;
        EXPECT_EQ(x.described(), y.described());
        EXPECT_EQ(x.name, "seed 117 design " + std::to_string(i));
        // Another number, another attempt, another seed: another design.
        EXPECT_FALSE(*x.data == *a.draw(i + 1).data) << x.name;
        EXPECT_FALSE(*x.data == *a.draw(i, 1).data) << x.name;
        EXPECT_FALSE(*x.data == *other.draw(i).data) << x.name;
    }
    EXPECT_EQ(a.draw(5, 2).name, "seed 117 design 5, drawn 3rd time");
}

// What the first designs of a seed hold, from their data sets.
struct Seen {
    std::set<std::string> traits;
    int drawn = 0, refused = 0;
};

void look(const design::DataSet& d, Seen& seen) {
    auto trait = [&](bool cond, const std::string& t) {
        if (cond) seen.traits.insert(t);
    };
    const auto& bottom = d.checkPoints.records[static_cast<std::size_t>(d.checkPoints.CheckPointCount - 1)];
    for (int s = 0; s < design::kBlockSlotsUsed; ++s) {
        const auto& b = d.blocks.slots[static_cast<std::size_t>(s)];
        if (b.blockType < 0) continue;
        // Every block on the wall bottom's section.
        EXPECT_EQ(bottom.relatedBlocks[static_cast<std::size_t>(s)], 1) << "block " << s;
        trait(b.blockType == design::kBlockArbitrary, "a polygon block");
        trait(b.blockType == design::kBlockRectangle && s == 0, "a block wall of rectangles");
        trait(b.blockType == design::kBlockCellular, "a cellular block");
        trait(b.blockType == design::kBlockSlopingTopCaisson, "a sloping-top caisson");
        if (b.blockType != design::kBlockCaisson) continue;
        const auto& c = b.caisson;
        // The rooms, side walls and partitions fill the width (the editor's own check, by hand).
        double rooms = 0;
        for (int r = 0; r < c.roomCountTransverse; ++r) rooms += c.roomWidthsTransverse[static_cast<std::size_t>(r)];
        EXPECT_NEAR(rooms + 2 * c.sideWallThicknessTransverse + (c.roomCountTransverse - 1) * c.partitionThicknessTransverse,
                    c.width, 1e-4);
        trait(c.roomCountTransverse >= 2 && c.partitionThicknessTransverse == 0.2, "a 0.2 m partition");
        trait(c.width == 30, "a 30 m caisson");
        trait(c.width >= 25 && c.roomCountTransverse >= 8, "a wide caisson of 8 rooms or more");
        trait(c.width == 6, "a 6 m caisson");
        trait(c.roomCountTransverse == 1, "a caisson of one room");
        trait(std::fabs(c.roomWidthsTransverse[0] - c.roomWidthsTransverse[1]) > 0.01 && c.roomCountTransverse > 2,
              "rooms of different widths");
        trait(true, "footing type " + std::to_string(c.footingType));
        // The crest below the highest tide level examined.
        double highest = -1e9;
        for (int t = 0; t < 4; ++t)
            if (d.tideLevels.inUse[static_cast<std::size_t>(t)] == 1) highest = std::max(highest, d.tideLevels.levels[static_cast<std::size_t>(t)]);
        trait(d.conditions.waveUpperLimitLevel < highest, "a crest below the highest tide level");
    }
    int tides = 0;
    for (int t = 0; t < 4; ++t) tides += d.tideLevels.inUse[static_cast<std::size_t>(t)] == 1;
    trait(true, std::to_string(tides) + " tide levels");
    const auto& g = d.groundSections.sections[0];
    trait(true, "ground kind " + std::to_string(g.groundKind) + (g.bearing.phiFormula == 7 ? " of N values" : ""));
    trait((g.groundKind == 2 || g.groundKind == 4) && g.embedment[2] == 0.2, "a 0.2 m layer");
    trait(g.embedment[0] == 0.5, "a 0.5 m mound");
    trait(g.embedment[1] > 0, "an excavation");
    // The sea bed in front of the wall where the mound puts it: the wall bottom - DS1 + DS2.
    EXPECT_NEAR(d.waves.frontGroundLevel[0], bottom.pointLevel[0] - g.embedment[0] + g.embedment[1], 1e-9);
    trait(d.activeCases.caseSwitch[0][2][0] == 1, "a tsunami's push");
    trait(d.activeCases.caseSwitch[0][2][1] == 1, "a tsunami's pull");
    trait(d.anchor.anchorCheck == 1, "an anchor");
    trait(d.berm.bermCheck == 1, "a berm");
    trait(bottom.provisionalBackfillMethod == 2, "a back fill");
    trait(d.waves.significantWaveHeight[0] >= 9, "H1/3 of 9 m or more");
    trait(d.waves.significantWaveHeight[0] <= 0.5, "H1/3 of 0.5 m");
    trait(d.waves.portPressureFormula == 1, "Tanimoto and Kojima's formula");
    trait(d.waves.portPressureFormula == 2, "the incompletely covered wall");
    trait(d.conditions.reactionWidthMode == 1, "a reaction's base entered");
}

TEST(RandomDesigns, TheFirstDesignsOfASeedReachEveryEndAndTheDesignProgramTakesThem) {
    ScratchFolder folder;
    installProgramFolder(folder);
    const RandomDesigns designs(117);
    Seen seen;
    for (int i = 0; i < 400; ++i) {
        RandomDesign r = designs.draw(i);
        SCOPED_TRACE(r.name + ": " + r.described());
        ++seen.drawn;
        const std::string why = r.refusal.empty() ? designProgramRefusal(*r.data, folder.path()) : r.refusal;
        if (!why.empty()) {
            ++seen.refused;
            continue;
        }
        look(*r.data, seen);
    }
    // Few are drawn again: the generator keeps within what the design program takes.
    EXPECT_LT(seen.refused, seen.drawn / 20) << seen.refused << " of " << seen.drawn;
    std::string all;
    for (const std::string& t : seen.traits) all += t + "; ";
    for (const char* wanted :
         {"a polygon block", "a block wall of rectangles", "a cellular block", "a sloping-top caisson", "a 0.2 m partition",
          "a 30 m caisson", "a wide caisson of 8 rooms or more", "a 6 m caisson", "a caisson of one room", "rooms of different widths",
          "footing type 1", "footing type 2", "footing type 3", "footing type 4", "footing type 5", "footing type 6", "footing type 7",
          "a crest below the highest tide level", "1 tide levels", "2 tide levels", "3 tide levels", "4 tide levels",
          "ground kind 1", "ground kind 1 of N values", "ground kind 2", "ground kind 3", "ground kind 4", "ground kind 5",
          "ground kind 6", "a 0.2 m layer", "a 0.5 m mound", "an excavation", "a tsunami's push", "a tsunami's pull", "an anchor",
          "a berm", "a back fill", "H1/3 of 9 m or more", "H1/3 of 0.5 m", "Tanimoto and Kojima's formula",
          "the incompletely covered wall", "a reaction's base entered"})
        EXPECT_TRUE(seen.traits.count(wanted)) << "none of the first 400 designs has " << wanted << " (" << all << ")";
}

// A check point off the blocks' vertices is what the design program asks about before a run:
// the refusal tells it.
TEST(RandomDesigns, ACheckPointOffTheBlocksIsRefused) {
    ScratchFolder folder;
    installProgramFolder(folder);
    RandomDesign r = RandomDesigns(117).draw(0);
    ASSERT_TRUE(r.refusal.empty());
    ASSERT_EQ(designProgramRefusal(*r.data, folder.path()), "");
    r.data->checkPoints.records[0].frontToeX += 0.123;
    const std::string why = designProgramRefusal(*r.data, folder.path());
    EXPECT_NE(why.find("検討点：検討点位置"), std::string::npos) << "[" << why << "]";
}

}  // namespace
}  // namespace engine::test
