#include "engine/core/condition_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/block_outline.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/run_setup.h"
#include "engine/core/section_polygons.h"
#include "platform/cp932.h"

namespace engine {
namespace {

using test::EngineContextScope;
using test::EngineRun;
using test::ScratchFolder;

// Index (0-based) of the first line equal to `text` at or after `from`.
std::size_t findLine(const std::vector<std::string>& lines, const std::string& text, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i] == text) return i;
    ADD_FAILURE() << "no line " << text;
    return 0;
}

class ReaderOnFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scope = std::make_unique<EngineContextScope>(folder.path());
        readConditionLines(test::fixtureLines());
    }
    ScratchFolder folder;
    std::unique_ptr<EngineContextScope> scope;
};

TEST_F(ReaderOnFixture, HeaderValues) {
    EXPECT_EQ(condition.dataVersion, 6013);
    EXPECT_EQ(condition.dataTitle, "テスト断面");
    EXPECT_EQ(condition.jobName, "試験業務");
    EXPECT_EQ(condition.designStandard, 1);
    EXPECT_EQ(condition.calculationMethod, 1);
    // File factor lines 1..16 hold (line).cc; rows 0-11 in order, then 14, 12, 13, 15.
    EXPECT_DOUBLE_EQ(condition.h19Factors[0][0], 1.00);
    EXPECT_DOUBLE_EQ(condition.h19Factors[11][12], 12.12);
    EXPECT_DOUBLE_EQ(condition.h19Factors[14][3], 13.03);
    EXPECT_DOUBLE_EQ(condition.h19Factors[12][0], 14.00);
    EXPECT_DOUBLE_EQ(condition.h19Factors[13][0], 15.00);
    EXPECT_DOUBLE_EQ(condition.h19Factors[15][1], 16.01);
    EXPECT_DOUBLE_EQ(condition.bishopFactors[6][2], 7.3);
    EXPECT_DOUBLE_EQ(condition.backFillAnalysisFactor, 1.1);
    EXPECT_DOUBLE_EQ(condition.backFillSlidingResistanceFactor, 1.2);
    EXPECT_DOUBLE_EQ(condition.pullOutAnalysisFactor, 1.3);
    EXPECT_EQ(condition.tideNames[2], "H.H.W.L.");
    EXPECT_EQ(condition.tideNames[3], "");
    EXPECT_DOUBLE_EQ(condition.tideLevels[0], 1.5);
    EXPECT_EQ(condition.tideInUse[2], 2);
    EXPECT_EQ(condition.activeCases[1][0], 1);
    EXPECT_EQ(condition.activeCases[1][1], 2);
    EXPECT_DOUBLE_EQ(condition.seawaterUnitWeight, 10.1);
    EXPECT_DOUBLE_EQ(condition.designSeismicCoefficient, 0.15);   // first of eight
    EXPECT_DOUBLE_EQ(condition.safetyFactors[9][2], 3.9);
    EXPECT_EQ(condition.upliftReductionMode, 0);
    EXPECT_DOUBLE_EQ(condition.upliftReductionFactor, 1.0);
    EXPECT_EQ(condition.pullOutLoadCount, 1);
    EXPECT_DOUBLE_EQ(condition.pullOutLoads[0].top, 5);
    EXPECT_DOUBLE_EQ(condition.pullOutLoads[0].unitWeightBelow, 10);
    EXPECT_EQ(condition.RoundingRuleSwitch, 1);
    // Case titles: columns 0, 3, 1, 4, 6, 8, 7, 9, three actions each.
    EXPECT_EQ(condition.caseTitles[0][0], "表題1");
    EXPECT_EQ(condition.caseTitles[2][3], "表題6");
    EXPECT_EQ(condition.caseTitles[1][1], "表題8");
    EXPECT_EQ(condition.caseTitles[0][6], "表題13");
    EXPECT_EQ(condition.caseTitles[0][8], "表題16");
    EXPECT_EQ(condition.caseTitles[0][7], "表題19");
    EXPECT_EQ(condition.caseTitles[2][9], "表題24");
}

TEST_F(ReaderOnFixture, SectionValues) {
    EXPECT_DOUBLE_EQ(waveConditions.perTide[1].h13, 3);
    EXPECT_DOUBLE_EQ(waveConditions.perTide[0].hmax, 9);
    EXPECT_DOUBLE_EQ(waveConditions.groundLevelAtHPrime, -11);
    // The sloped part as the file holds it: lower end A (1, 2), upper end B (3, 4).
    EXPECT_EQ(waveConditions.slopingTopFormula, 1);
    EXPECT_DOUBLE_EQ(waveConditions.slopingTopPointA[0], 1);
    EXPECT_DOUBLE_EQ(waveConditions.slopingTopPointA[1], 2);
    EXPECT_DOUBLE_EQ(waveConditions.slopingTopPointB[0], 3);
    EXPECT_DOUBLE_EQ(waveConditions.slopingTopPointB[1], 4);
    EXPECT_EQ(waveConditions.waveSwitches[2], 2);
    EXPECT_DOUBLE_EQ(waveConditions.perTide[3].alpha2, 0.75);
    EXPECT_EQ(tsunamiConditions.sets[0][1].tsunamiFormula, 2);
    EXPECT_DOUBLE_EQ(limitStateWaves.limitStateWaveSets[7].alpha1, 1.5);
    EXPECT_DOUBLE_EQ(limitStateWaves.fatigueWaveSets[15].alpha2, 0.75);
    EXPECT_EQ(limitStateWaves.fatigueWaveCount, 0);

    const BlockRecord& c = block(0);
    EXPECT_EQ(c.kind, kBlockCaisson);
    EXPECT_EQ(c.name, "ケーソン");
    EXPECT_EQ(c.footingType, 1);
    EXPECT_DOUBLE_EQ(c.aboveWaterUnitWeight, 20.4);
    EXPECT_DOUBLE_EQ(c.caissonSubmergedUnitWeight, 10.1);
    EXPECT_DOUBLE_EQ(c.caissonWidth, 10);
    EXPECT_DOUBLE_EQ(c.verticalHaunch, 0.2);
    EXPECT_DOUBLE_EQ(c.footingHaunch, 0.3);
    EXPECT_EQ(c.roomsAcross, 2);
    EXPECT_EQ(c.roomsAlong, 3);
    EXPECT_EQ(c.fillLayerCount, 2);
    EXPECT_EQ(c.fillLayers[1].layerName, "中詰砂");
    EXPECT_DOUBLE_EQ(c.fillLayers[1].layerThickness[1], 11);
    EXPECT_EQ(c.fillLayers[1].partialFactorClass, 2);

    const BlockRecord& r = block(1);
    EXPECT_EQ(r.kind, kBlockRectangle);
    EXPECT_EQ(r.partialFactorClass, 3);
    EXPECT_EQ(blockTable.drawingOrder[1], 1);
    EXPECT_EQ(r.vertexCount, 4);   // one vertex line whatever the count says
    EXPECT_DOUBLE_EQ(r.vertexX[0], 2);
    EXPECT_DOUBLE_EQ(r.vertexY[0], 1);

    const BlockRecord& u = block(2);
    EXPECT_EQ(u.kind, kBlockUprightByLayers);
    EXPECT_DOUBLE_EQ(u.unitWeight, 23);
    EXPECT_DOUBLE_EQ(u.concreteVolume, 16);
    EXPECT_DOUBLE_EQ(u.dimB, 4);
    EXPECT_EQ(blockTable.drawingOrder[2], 2);
    EXPECT_EQ(block(3).kind, kBlockEmpty);

    ASSERT_EQ(blockShapeCount, 1);
    EXPECT_DOUBLE_EQ(blockShapes[0].shapeHeight, 2);
    EXPECT_DOUBLE_EQ(blockShapes[0].shapeDepth, 1);
    EXPECT_EQ(blockShapes[0].layerCount, 2);
    EXPECT_DOUBLE_EQ(blockShapes[0].pointX[6], 4);   // points numbered from 1

    EXPECT_EQ(checkPointCount, 1);
    EXPECT_EQ(checkPoints[0].memberFlags[0], 1);
    EXPECT_DOUBLE_EQ(checkPoints[0].frictionCoefficient, 0.6);
    EXPECT_EQ(checkPoints[1].state, -1);
    EXPECT_EQ(groundSectionCount, 1);
    EXPECT_EQ(groundSections[0].phiFormula, 6);
    EXPECT_DOUBLE_EQ(groundSections[0].frictionAngle, 40);
    EXPECT_EQ(otherForces.rowCount[0], 1);
    EXPECT_EQ(otherForces.rows[0][0].forceName, "係船柱");
    EXPECT_DOUBLE_EQ(otherForces.rows[0][0].forceY, -2);
    EXPECT_EQ(otherForces.rows[0][0].checkPointFlags[0], 1);
    EXPECT_EQ(dimensionPoints.count[0], 2);
    EXPECT_DOUBLE_EQ(dimensionPoints.x[0][1], 20);
    EXPECT_EQ(waterLevelHistory.historyCount, 2);
    EXPECT_EQ(waterLevelHistory.historyTime.size(), 3u);
    EXPECT_DOUBLE_EQ(waterLevelHistory.historyFront[1], 2.5);
    EXPECT_EQ(waterLevelTrial.trialFormulaSwitches[5], 3);
    EXPECT_DOUBLE_EQ(waterLevelTrial.trialFormulaValueB[5], 0.9);
    EXPECT_EQ(condition.HatchingSwitch, 1);
    EXPECT_DOUBLE_EQ(condition.safetyFactors[10][0], 1.2);
    EXPECT_EQ(waveForceTrial.seabedSlopeDenominator, 10);
    EXPECT_EQ(waveForceTrial.seabedSlopeIndex, 0);
    EXPECT_EQ(waveForceTrial.trialDecimals[2], 3);
    EXPECT_EQ(condition.frictionDigits, 2);
}

TEST(ConditionReader, CaseTitleCopiesAndCutJobName) {
    ScratchFolder folder;
    auto lines = test::fixtureLines();
    // 59 single-byte characters and a kanji: the kanji would end at byte 61, so 59 are kept.
    lines[2] = std::string(59, 'a') + "漢";
    folder.write("VEXJKN.CAL", lines);
    EngineRun run;
    EXPECT_EQ(run.run(folder), 0);
    EXPECT_EQ(condition.jobName, std::string(59, 'a'));
    EXPECT_EQ(condition.caseTitles[1][2], condition.caseTitles[1][1]);
    EXPECT_EQ(condition.caseTitles[2][5], condition.caseTitles[2][4]);
}

TEST(ConditionReader, DerivedSeabedSlopeIndex) {
    struct Case { int denominator, index; };
    const Case cases[] = {{10, 0}, {15, 1}, {20, 2}, {30, 3}, {50, 4}, {25, 5}, {100, 5}};
    auto lines = test::fixtureLines();
    const std::size_t at = findLine(lines, "#トライアル") + 2;
    for (const Case& c : cases) {
        ScratchFolder folder;
        EngineContextScope scope(folder.path());
        lines[at] = "5,10," + std::to_string(c.denominator) + ",10";
        readConditionLines(lines);
        EXPECT_EQ(waveForceTrial.seabedSlopeIndex, c.index) << c.denominator;
    }
}

// The engine's outline of every block equals the design program's outline of the same
// block, the engine reading the condition file that the design program writes.
void expectSameOutlines(design::DataSet& ds, int expectedBlocks) {
    const auto lines = design::projectDataLines(ds, design::kSaveWorkCopy);
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    readConditionLines(lines);
    buildBlockOutlines();
    int compared = 0;
    for (int slot = 0; slot < kBlockSlots; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        design::buildBlockOutline(ds, slot);
        const auto& d = ds.blocks.slots[static_cast<std::size_t>(slot)];
        const BlockRecord& e = block(slot);
        ASSERT_EQ(e.kind, d.blockType);
        // The sloping-top caisson's angle goes through the engine's pi, the design program's
        // through 3.14159265358979: the two differ in the last digits only.
        const double tolerance = e.kind == kBlockSlopingTopCaisson ? 1e-9 : 0.0;
        auto same = [&](const auto& outX, const auto& outY, int count) {
            for (int i = 0; i < count; ++i) {
                EXPECT_NEAR(e.outlineX[i], outX[static_cast<std::size_t>(i)], tolerance) << i;
                EXPECT_NEAR(e.outlineY[i], outY[static_cast<std::size_t>(i)], tolerance) << i;
            }
            ++compared;
        };
        switch (e.kind) {
        case kBlockCaisson:
        case kBlockCellular:
            ASSERT_EQ(e.outlineCount, d.caisson.outlineCount);
            ASSERT_EQ(e.outerOutlineCount, d.caisson.outerOutlineCount);
            EXPECT_DOUBLE_EQ(e.footingLength, d.caisson.footingLength);
            same(d.caisson.outlineX, d.caisson.outlineY, e.outlineCount);
            break;
        case kBlockSlopingTopCaisson:
            ASSERT_EQ(e.outlineCount, d.slopingTop.outlineCount);
            ASSERT_EQ(e.outerOutlineCount, d.slopingTop.outerOutlineCount);
            same(d.slopingTop.outlineX, d.slopingTop.outlineY, e.outlineCount);
            break;
        case kBlockUprightByDimensions:
            same(d.upright.outlineX, d.upright.outlineY, 4);
            break;
        case kBlockUprightByLayers:
            same(d.layered.outlineX, d.layered.outlineY, 4);
            break;
        case kBlockRectangle:
            for (int i = 10; i < 14; ++i) {
                EXPECT_DOUBLE_EQ(e.vertexX[i], d.polygon.vertexX[static_cast<std::size_t>(i)]);
                EXPECT_DOUBLE_EQ(e.vertexY[i], d.polygon.vertexY[static_cast<std::size_t>(i)]);
            }
            ++compared;
            break;
        default:
            break;
        }
    }
    EXPECT_EQ(compared, expectedBlocks);
}

TEST(ConditionReader, OutlinesEqualTheDesignProgramsOutlines) {
    {
        design::DataSet ds;
        const auto result = design::readProjectDataLines(ds, test::fixtureLines());
        ASSERT_TRUE(result.ok()) << result.describe();
        expectSameOutlines(ds, 3);
    }
    for (const char* example : {"caisson_breakwater.QJ3", "block_wall.QJ3"}) {
        SCOPED_TRACE(example);
        design::DataSet ds;
        const auto result = design::loadProjectData(ds, std::filesystem::path(KZ_SOURCE_DIR) / "examples" / example);
        ASSERT_TRUE(result.ok()) << result.describe();
        int blocks = 0;
        for (const auto& b : ds.blocks.slots) blocks += b.blockType >= 1 ? 1 : 0;
        expectSameOutlines(ds, blocks);
    }
    // Kinds and options the examples lack: a sloping-top caisson, a caisson with a top band
    // over lowered partitions and without footing, a cellular block without its sea-side wall.
    design::DataSet ds;
    design::resetDataToDefaults(ds);
    auto& s = ds.blocks.slots[0];
    s.blockType = design::kBlockSlopingTopCaisson;
    auto& t = s.slopingTop;
    t.name = "斜面ケーソン";
    t.footingType = 1;
    t.placementX = 0, t.placementY = -15;
    t.height = 15, t.bottomSlabThickness = 0.6, t.slopeHeight = 4, t.firstPartitionDrop = 1;
    t.width = 12, t.frontWallThickness = 0.5, t.rearWallThickness = 0.5;
    t.partitionThicknessTransverse = 0.2, t.slopingWallThickness = 0.5, t.haunchWidth = 0.2;
    t.footingLength = 1, t.footingHeight = 0.8, t.footingHaunch = 0.3, t.slopeAngle = 45;
    t.roomCountTransverse = 3, t.roomCountLongitudinal = 2;
    t.roomWidthsTransverse[0] = 3.5, t.roomWidthsTransverse[1] = 3.5, t.roomWidthsTransverse[2] = 3.6;
    auto& c = ds.blocks.slots[1];
    c.blockType = design::kBlockCaisson;
    c.caisson.footingType = 5;
    c.caisson.footingLength = 1;   // cleared for a caisson without footing
    c.caisson.placementX = 20, c.caisson.placementY = -15;
    c.caisson.height = 10, c.caisson.bottomSlabThickness = 0.5, c.caisson.width = 8.4;
    c.caisson.sideWallThicknessTransverse = 0.4, c.caisson.partitionThicknessTransverse = 0.2;
    c.caisson.haunchWidth = 0.2, c.caisson.haunchHeight = 0.2;
    c.caisson.roomCountTransverse = 2, c.caisson.roomCountLongitudinal = 1;
    c.caisson.roomWidthsTransverse[0] = 3.7, c.caisson.roomWidthsTransverse[1] = 3.7;
    c.caisson.topBandPresent = 1, c.caisson.topBandLoweredPartitions = 1;
    c.caisson.topBandHeight = 0.5, c.caisson.topBandDepthFromTop = 0.3, c.caisson.topBandHaunchHeight = 0.2;
    c.caisson.topBandSideWallThickness = 0.1, c.caisson.topBandPartitionThickness = 0.15;
    auto& k = ds.blocks.slots[2];
    k.blockType = design::kBlockCellular;
    k.caisson.footingType = 7;
    k.caisson.placementX = 30, k.caisson.placementY = -15;
    k.caisson.height = 3, k.caisson.width = 6, k.caisson.footingLength = 0.8;
    k.caisson.footingHeight = 0.5, k.caisson.footingHaunch = 0.2, k.caisson.sideWallMode = 2;
    k.caisson.sideWallThicknessTransverse = 0.4, k.caisson.partitionThicknessTransverse = 0.3;
    k.caisson.roomCountTransverse = 2, k.caisson.roomCountLongitudinal = 1;
    k.caisson.roomWidthsTransverse[0] = 2.5, k.caisson.roomWidthsTransverse[1] = 2.8;
    ds.blocks.BlockCount = 3;
    expectSameOutlines(ds, 3);
}

// A file that ends early is a fatal input error at every line, never a run on stale values.
TEST(ConditionReader, FileCutAtEveryLineIsAnInputError) {
    const auto lines = test::fixtureLines();
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n));
        try {
            readConditionLines(cut);
            ADD_FAILURE() << "a file of " << n << " lines was accepted";
        } catch (const ConditionFileError& e) {
            // The line after the end, or a count line that asks for more lines than are left.
            EXPECT_GE(e.lineNumber, 1);
            EXPECT_LE(e.lineNumber, static_cast<int>(n) + 1);
        }
    }
}

TEST(ConditionReader, TruncatedFileEndsTheRunWithStatusMinusOne) {
    ScratchFolder folder;
    auto lines = test::fixtureLines();
    lines.resize(400);
    folder.write("VEXJKN.CAL", lines);
    EngineRun run;
    EXPECT_EQ(run.run(folder), 1);
    EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"});
    EXPECT_TRUE(run.boxWith("error", "VEXJKN.CAL"));
    EXPECT_TRUE(run.boxWith("error", "401 行目"));
    EXPECT_FALSE(folder.exists("PSF.CSV"));
}

// Counts that do not fit their tables.
TEST(ConditionReader, ImpossibleCountsAreInputErrors) {
    struct Case {
        const char* name;
        const char* anchor;      // a line to find
        int offset;              // the count line relative to it
        const char* value;
    };
    const Case cases[] = {
        {"pull-out loads", "0,0.6,0.6,0,1", 0, "0,0.6,0.6,0,4"},
        {"check points", "#検討点", 1, "16"},
        {"negative check points", "#検討点", 1, "-1"},
        {"ground sections", "#地盤条件", 1, "6"},
        {"ground sections again", "#地盤条件その２", 1, "6"},
        {"force rows", "#他外力", 1, "21"},
        {"dimension points", "#寸法", 1, "51"},
        {"fill layers", "蓋コンクリート", -1, "9"},
        {"rooms", "4.6,4.6,0,0,0,0,0,0", -1, "11,3"},
        {"shapes", "テスト形状", -1, "21"},
        {"shape points", "テスト形状", 6, "100"},
        {"history rows", "津波時刻歴", 1, "100000"},
        {"trial force rows", "#水位トライアル", 6, "11"},
        {"a real out of range", "ケーソン", 3, "1e400,-10,15,-5,0,0"},
        {"a list real out of range", "ケーソン", 5, "12,0.5,-1e999,0"},
    };
    const auto base = test::fixtureLines();
    for (const Case& c : cases) {
        auto lines = base;
        const std::size_t at = findLine(lines, c.anchor);
        lines[static_cast<std::size_t>(static_cast<long>(at) + c.offset)] = c.value;
        ScratchFolder folder;
        EngineContextScope scope(folder.path());
        EXPECT_THROW(readConditionLines(lines), ConditionFileError) << c.name;
    }
    // A vertex count beyond the table of 118 vertices, for an arbitrary shape and for a
    // rectangle (which has its one vertex line whatever its count holds, but whose count
    // is still a count of that table).
    for (const char* kind : {"0", "1"}) {
        for (const char* count : {"119", "200", "-1"}) {
            auto lines = base;
            const std::size_t at = findLine(lines, "根固方塊");
            lines[at - 1] = kind;
            lines[at + 6] = count;
            ScratchFolder folder;
            EngineContextScope scope(folder.path());
            try {
                readConditionLines(lines);
                ADD_FAILURE() << "kind " << kind << " with " << count << " vertices was accepted";
            } catch (const ConditionFileError& e) {
                EXPECT_EQ(e.lineNumber, static_cast<int>(at) + 7) << kind << " " << count;
            }
        }
    }
    {
        // A rectangle's count within the table is kept as read; its one line is vertex 0.
        auto lines = base;
        const std::size_t at = findLine(lines, "根固方塊");
        lines[at + 6] = "118";
        ScratchFolder folder;
        EngineContextScope scope(folder.path());
        EXPECT_NO_THROW(readConditionLines(lines));
        EXPECT_EQ(block(1).vertexCount, 118);
        EXPECT_DOUBLE_EQ(block(1).vertexX[0], 2);   // width
        EXPECT_DOUBLE_EQ(block(1).vertexY[0], 1);   // height
    }
    // The fatigue count above 25 (the design program allows 26).
    auto lines = base;
    const std::size_t limit = findLine(lines, "#波浪条件(限界状態時)");
    lines[limit + 36] = "26";
    ScratchFolder folder;
    EngineContextScope scope(folder.path());
    EXPECT_THROW(readConditionLines(lines), ConditionFileError);
}

// The ground sections: their count stands twice in the file and must agree, a count line
// holds its number alone, and a ground kind is 0 (not set) or 1 to 6. Anything else is the
// file's damage, told at the line where it shows.
TEST(ConditionReader, GroundSectionsMustAgreeWithTheirStructure) {
    const auto base = test::fixtureLines();
    struct Case { const char* name; const char* anchor; int offset; const char* value; bool refused; };
    const Case cases[] = {
        {"second count 0", "#地盤条件その２", 1, "0", true},
        {"second count 2", "#地盤条件その２", 1, "2", true},
        {"second count without a number", "#地盤条件その２", 1, "#H30港湾基準", true},
        {"second count with a value after it", "#地盤条件その２", 1, "1,0", true},
        {"first count with a value after it", "#地盤条件", 1, "1,0", true},
        {"kind 7", "#地盤条件", 2, "7", true},
        {"kind 18", "#地盤条件", 2, "18", true},
        {"kind -1", "#地盤条件", 2, "-1", true},
        {"kind 0 (not set)", "#地盤条件", 2, "0", false},
        {"kind 6 (rock)", "#地盤条件", 2, "6", false},
        {"counts with blanks after them", "#地盤条件その２", 1, "1  ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = base;
        const std::size_t at = findLine(lines, c.anchor) + static_cast<std::size_t>(c.offset);
        lines[at] = c.value;
        ScratchFolder folder;
        EngineContextScope scope(folder.path());
        try {
            readConditionLines(lines);
            EXPECT_FALSE(c.refused) << "accepted";
            EXPECT_EQ(groundSectionCount, 1);
        } catch (const ConditionFileError& e) {
            EXPECT_TRUE(c.refused) << e.what;
            EXPECT_EQ(e.lineNumber, static_cast<int>(at) + 1) << e.what;
        }
    }
}

// A count that takes the wrong number of lines shifts every later line, and reading stops
// far below it; a row of the count that holds no number at all points back to the count,
// and the error names the count's line.
TEST(ConditionReader, ErrorAfterACountThatTookTooManyLinesNamesTheCount) {
    for (const char* count : {"45", "20"}) {
        auto lines = test::fixtureLines();
        const std::size_t at = findLine(lines, "#寸法") + 1;
        ASSERT_EQ(lines[at], "2");
        lines[at] = count;
        ScratchFolder folder;
        EngineContextScope scope(folder.path());
        try {
            readConditionLines(lines);
            ADD_FAILURE() << count << " dimension points were read";
        } catch (const ConditionFileError& e) {
            EXPECT_EQ(e.lineNumber, static_cast<int>(at) + 1) << count << ": " << e.what;
            EXPECT_NE(e.what.find("件数 " + std::string(count)), std::string::npos) << e.what;
        }
    }
}

// Lines after the last section: a damaged file, refused at the first such line; empty
// lines at the end are no content.
TEST(ConditionReader, LinesAfterTheLastSectionAreAnInputError) {
    const auto base = test::fixtureLines();
    struct Case { std::vector<std::string> tail; int errorAt; };   // 0: accepted
    const int n = static_cast<int>(base.size());
    const Case cases[] = {
        {{}, 0},
        {{""}, 0},
        {{"", "  ", ""}, 0},
        {{"-1"}, n + 1},
        {{"", "", "0"}, n + 3},
        {{"#上部斜面ケーソン"}, n + 1},
    };
    for (const Case& c : cases) {
        auto lines = base;
        lines.insert(lines.end(), c.tail.begin(), c.tail.end());
        ScratchFolder folder;
        EngineContextScope scope(folder.path());
        try {
            readConditionLines(lines);
            EXPECT_EQ(c.errorAt, 0) << "accepted " << c.tail.size() << " lines more";
        } catch (const ConditionFileError& e) {
            EXPECT_EQ(e.lineNumber, c.errorAt) << c.tail.size() << " lines more";
        }
    }
    // Through the engine: the box names the file and the line, the status is -1.
    ScratchFolder folder;
    auto lines = base;
    lines.push_back("-1");
    folder.write("VEXJKN.CAL", lines);
    EngineRun run;
    EXPECT_EQ(run.run(folder), 1);
    EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"});
    EXPECT_TRUE(run.boxWith("error", std::to_string(n + 1) + " 行目"));
    EXPECT_FALSE(run.boxWith("END", "正常終了しました。"));
}

// The kind lines of the added-room and sloping-top sections repeat the kinds of the wall
// section (the design program writes the same kind everywhere); another kind is a damaged
// file. A kind line that does not parse keeps the kind, as any field that does not parse.
TEST(ConditionReader, BlockKindsOfTheLaterSectionsMustAgree) {
    const auto base = test::fixtureLines();
    struct Case { const char* section; int slot; const char* kind; bool refused; };
    const Case cases[] = {
        {"#ケーソン室数増加分", 1, "0", true},     // rectangle read as an arbitrary block
        {"#ケーソン室数増加分", 3, "1", true},     // an empty slot read as a rectangle
        {"#ケーソン室数増加分", 2, "-1", true},    // a layer-volume block that vanishes
        {"#ケーソン室数増加分", 1, "x", false},    // does not parse: the kind stays
        {"#ケーソン室数増加分", 1, "1", false},
        {"#上部斜面ケーソン", 1, "0", true},
        {"#上部斜面ケーソン", 19, "9", true},
        {"#上部斜面ケーソン", 2, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " slot " + std::to_string(c.slot) + " kind " + c.kind);
        auto lines = base;
        // Slot 0 is the caisson, whose added-room section has 5 lines more than its kind
        // line (widths, lengths, the layer count, two fill layers).
        const std::size_t marker = findLine(lines, c.section);
        const bool addedRooms = std::string(c.section) == "#ケーソン室数増加分";
        const std::size_t line = marker + 1 + static_cast<std::size_t>(c.slot) + (addedRooms && c.slot > 0 ? 5 : 0);
        // The fixture's kinds: a caisson, a rectangle, a layer-volume block, then empty slots.
        const char* const written[] = {"2", "1", "8"};
        ASSERT_EQ(lines[line], c.slot < 3 ? written[c.slot] : "-1");
        lines[line] = c.kind;
        ScratchFolder folder;
        EngineContextScope scope(folder.path());
        try {
            readConditionLines(lines);
            EXPECT_FALSE(c.refused) << "accepted";
        } catch (const ConditionFileError& e) {
            EXPECT_TRUE(c.refused) << e.what;
            EXPECT_EQ(e.lineNumber, static_cast<int>(line) + 1);
        }
    }
}

// A block's letter number is 0 ("A") to 19 ("T"); outside, the block would drop out of
// the wall table and the weight page.
TEST(ConditionReader, BlockLetterOutsideAToTIsAnInputError) {
    const auto base = test::fixtureLines();
    struct Case { const char* anchor; int offset; const char* prefix; };
    // The "%d,%d" line of material class and letter number of each kind in the fixture.
    const Case kinds[] = {
        {"ケーソン", 4, ""},            // caisson: name, footing, weights, placement, class
        {"根固方塊", 4, "3,"},          // rectangle
        {"消波ブロック", 5, "1,"},      // layer-volume block
    };
    for (const Case& k : kinds) {
        for (const char* letter : {"-1", "20", "25"}) {
            SCOPED_TRACE(std::string(k.anchor) + " letter " + letter);
            auto lines = base;
            const std::size_t at = findLine(lines, k.anchor) + static_cast<std::size_t>(k.offset);
            const std::string original = lines[at];
            ASSERT_EQ(original.find(','), original.size() - 2) << original;   // "c,n"
            lines[at] = original.substr(0, original.find(',') + 1) + letter;
            ScratchFolder folder;
            EngineContextScope scope(folder.path());
            try {
                readConditionLines(lines);
                ADD_FAILURE() << "accepted";
            } catch (const ConditionFileError& e) {
                EXPECT_EQ(e.lineNumber, static_cast<int>(at) + 1);
            }
        }
    }
}

// The wall as read: what the weights and their pages are made of.
std::vector<std::string> wallRecords() {
    std::vector<std::string> out;
    auto add = [&](const std::string& what, double v) { out.push_back(what + "=" + std::to_string(v)); };
    for (int slot = 0; slot < kBlockSlots; ++slot) {
        const BlockRecord& b = block(slot);
        const std::string k = "slot " + std::to_string(slot) + " ";
        out.push_back(k + b.name);
        add(k + "kind", b.kind);
        add(k + "letter", blockTable.drawingOrder[static_cast<std::size_t>(slot)]);
        for (double v : {b.placementX, b.placementY, b.wetUnitWeight, b.submergedUnitWeight,
                         b.saturatedUnitWeight, b.aboveWaterUnitWeight, b.caissonSubmergedUnitWeight,
                         b.caissonHeight, b.caissonWidth, b.caissonLength, b.meterLength, b.weightLength,
                         b.bottomSlabThickness, b.sideWallThicknessAcross, b.partitionThicknessAcross})
            add(k + "value", v);
        add(k + "vertices", b.vertexCount);
        for (int i = 0; i < std::clamp(b.vertexCount, 0, kMaxVertices); ++i) {
            add(k + "x", b.vertexX[i]);
            add(k + "y", b.vertexY[i]);
        }
        add(k + "layers", b.fillLayerCount);
        for (int j = 0; j < std::clamp(b.fillLayerCount, 0, kMaxFillLayers); ++j)
            for (int room = 0; room < 10; ++room) add(k + "thickness", b.fillLayers[j].layerThickness[room]);
    }
    add("check points", checkPointCount);
    for (const CheckPointRecord& p : checkPoints) {
        add("state", p.state);
        add("x", p.checkX);
        add("level", p.checkLevel);
        for (int f : p.memberFlags) add("member", f);
    }
    return out;
}

// One line taken out of the caisson example, or one line doubled, anywhere: the reader
// must not come out at the end of the file with its values shifted. Such a file is a fatal
// input error where the lines no longer meet the end of the last section, where the block
// kinds or the counts that a later section states again no longer agree with the first, or
// where a count (a line of its number alone), a letter or a kind read from the wrong line
// does not fit. Every such damage of the example is refused; were one read, its wall and
// its check points would still have to be those of the example.
TEST(ConditionReader, OneLineMoreOrLessInTheCaissonExampleIsAnInputError) {
    auto read = platform::readTextLines(std::filesystem::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3");
    ASSERT_TRUE(read);
    const std::vector<std::string>& lines = *read;
    std::vector<std::string> wall;
    {
        // The example itself is read to its last line.
        ScratchFolder folder;
        EngineContextScope scope(folder.path());
        ASSERT_NO_THROW(readConditionLines(lines));
        wall = wallRecords();
    }
    const std::size_t groundSection = findLine(lines, "#地盤条件");
    int refused = 0, tried = 0;
    auto expectRefused = [&](const std::vector<std::string>& changed, const std::string& what, std::size_t at) {
        ++tried;
        ScratchFolder folder;
        EngineContextScope scope(folder.path());
        try {
            readConditionLines(changed);
            EXPECT_GE(at, groundSection) << what << " was read as a whole file";
            EXPECT_EQ(wallRecords(), wall) << what << " was read with another wall";
        } catch (const ConditionFileError& e) {
            ++refused;
            EXPECT_GE(e.lineNumber, 1) << what;
            EXPECT_LE(e.lineNumber, static_cast<int>(changed.size()) + 1) << what;
        }
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto less = lines;
        less.erase(less.begin() + static_cast<std::ptrdiff_t>(i));
        expectRefused(less, "line " + std::to_string(i + 1) + " deleted", i);
        auto more = lines;
        more.insert(more.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
        expectRefused(more, "line " + std::to_string(i + 1) + " doubled", i);
    }
    EXPECT_EQ(tried, 2 * static_cast<int>(lines.size()));
    EXPECT_EQ(refused, tried);
}

// Random damage to the file: the engine ends with a status, never a crash or a hang.
TEST(ConditionReader, MutatedFilesNeverCrash) {
    const auto raw = platform::readFileBytes(test::fixturePath("basic.CAL"));
    ASSERT_TRUE(raw);
    std::mt19937 random(20260403);
    const char replacements[] = {'0', '9', '-', ',', '\n', 'x', '.', ' ', '\x81', 'e'};
    int failures = 0, done = 0;
    for (int round = 0; round < 300; ++round) {
        std::string bytes = *raw;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % bytes.size();
            switch (random() % 3) {
            case 0: bytes[at] = replacements[random() % sizeof replacements]; break;
            case 1: bytes.erase(at, 1 + random() % 20); break;
            default: bytes.insert(at, 1, replacements[random() % sizeof replacements]); break;
            }
        }
        ScratchFolder folder;
        folder.writeBytes("VEXJKN.CAL", bytes);
        EngineRun run;
        const int code = run.run(folder);
        EXPECT_TRUE(code == 0 || code == 1) << round;
        const auto flag = folder.read("mode.flg");
        ASSERT_EQ(flag.size(), 1u) << round;
        EXPECT_EQ(flag[0], code == 0 ? "0" : "-1") << round;
        if (code == 1) {
            ++failures;
            EXPECT_FALSE(run.boxWith("END", "正常終了しました。")) << round;
            continue;
        }
        ++done;
        // A run that ends with 0 went all the way: its closing box and its tables, and no
        // box of a refused file.
        EXPECT_TRUE(run.boxWith("END", "正常終了しました。")) << round;
        EXPECT_TRUE(folder.exists("PSF.CSV")) << round;
        EXPECT_FALSE(run.boxWith("error", "VEXJKN.CAL")) << round;
    }
    // Damage inside a value is often harmless; a damaged line structure mostly is not.
    EXPECT_GT(failures, 0);
    EXPECT_GT(done, 0);
}

}  // namespace
}  // namespace engine
