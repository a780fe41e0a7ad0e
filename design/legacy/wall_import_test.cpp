// The import of the sibling program's wall blocks: its data file (layouts of the block
// table and the shape table) and its old wall file with the version file beside it, at
// every version gate; damaged files; the examples written in both forms. Files are built
// item by item from the layout tables (legacy_fixtures.h), except the round trips, which
// use the readers' walks as writers. Also run under AddressSanitizer (scripts/test.sh).
#include "design/legacy/wall_import.h"

#include "design/legacy/legacy_fixtures.h"
#include "design/legacy/legacy_test_support.h"
#include "design/legacy/legacy_writers.h"
#include "design/legacy/old_wall_file.h"
#include "design/model/projectfile.h"
#include "platform/notifier.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace design::legacy {
namespace {

using namespace test;

using Imported = Outcome;

class WallImportTest : public ::testing::Test {
protected:
    std::unique_ptr<Imported> import(const fs::path& p) {
        auto r = std::make_unique<Imported>();
        r->error = importWallBlocks(*r->ds, p, r->boxes);
        return r;
    }
    std::unique_ptr<Imported> import(const OldFile& f, const std::string& name = "wall.RJ3") {
        EXPECT_TRUE(f.write(dir / name));
        return import(dir / name);
    }
    // An old wall file of version `version` with its version file (.RJ2 for a ".RB2" name).
    std::unique_ptr<Imported> importOld(int version, std::function<void(OldFile&)> setup = {},
                                        const std::array<int, 20>& kinds = siblingOldKinds(),
                                        const std::string& name = "wall.RB2") {
        OldFile f;
        if (setup) setup(f);
        buildOldWallFile(f, version, true, kinds);
        const bool second = name.back() == '2';
        EXPECT_TRUE(platform::writeTextLines(dir / (name.substr(0, name.size() - 4) + (second ? ".RJ2" : ".RJK")),
                                             {second ? std::to_string(version) : "anything"}));
        last = f;
        return import(f, name);
    }
    static std::array<int, 20> siblingOldKinds() {
        return {2, 3, 4, 8, 1, 0, -1, 5, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    }
    Folder dir;
    OldFile last;
};

// Every value outside the block table and the shape table keeps its default.
void expectOnlyBlocksAndShapes(const DataSet& d) {
    auto rest = std::make_unique<DataSet>(d);
    auto fresh = defaultDataSet();
    rest->blocks = fresh->blocks;
    rest->shapes = fresh->shapes;
    EXPECT_TRUE(*rest == *fresh);
}

TEST_F(WallImportTest, SiblingDataFileIntoTheBlockTable) {
    OldFile f;
    buildSiblingDataFile(f);
    auto r = import(f);
    ASSERT_EQ(r->error, FileError::None);
    EXPECT_TRUE(r->boxes.shown.empty());
    const DataSet& d = *r->ds;
    expectOnlyBlocksAndShapes(d);
    const BlockTable& b = d.blocks;
    EXPECT_EQ(b.BlockCount, 9) << "as the file states";
    // Arbitrary shape (slot 0): names as read, its vertex pairs from 0.
    const PolygonBlockPart& p = b.slots[0].polygon;
    EXPECT_EQ(p.name, " 任意形状0 ");
    EXPECT_EQ(first(p.unitWeights, 6), f.values.at("a0.2"));
    EXPECT_EQ((Values{p.placementX, p.placementY, p.labelX, p.labelY, p.centroidX, p.centroidY}), f.values.at("a0.3"));
    EXPECT_EQ((Values{p.weightLength, p.mEquivalentLength}), f.values.at("a0.4"));
    EXPECT_EQ(p.materialClass, 120);
    EXPECT_EQ(b.BlockLetterIndex[0], 1);
    EXPECT_EQ((Values{p.spareValue, double(p.spareFlag)}), cat({f.values.at("a0.6.r"), f.values.at("a0.6.i")}));
    EXPECT_EQ(p.vertexCount, 3);
    EXPECT_EQ((Values{p.vertexX[0], p.vertexY[0], p.vertexX[2], p.vertexY[2]}),
              cat({first(f.values.at("a0.8"), 2), first(f.values.at("a0.8"), 2, 4)}));
    // Rectangle (slot 1): one pair, the width and height, whatever its vertex count; the
    // corners are built from it: (x0, y0), (x0, y0 + h), (x0 + w, y0 + h), (x0 + w, y0).
    const PolygonBlockPart& q = b.slots[1].polygon;
    EXPECT_EQ(q.vertexCount, 4);
    const double x0 = f.at("a1.3", 0), y0 = f.at("a1.3", 1), w = f.at("a1.8", 0), h = f.at("a1.8", 1);
    EXPECT_EQ((Values{q.vertexX[0], q.vertexY[0]}), (Values{w, h}));
    EXPECT_EQ(first(q.vertexX, 4, 10), (Values{x0, x0, x0 + w, x0 + w}));
    EXPECT_EQ(first(q.vertexY, 4, 10), (Values{y0, y0 + h, y0 + h, y0}));
    // Caisson (slot 2).
    const CaissonBlockPart& k = b.slots[2].caisson;
    EXPECT_EQ(k.name, " ケーソン2 ");
    EXPECT_EQ(k.footingType, f.at("a2.2"));
    EXPECT_EQ(first(k.unitWeights, 6), f.values.at("a2.3"));
    EXPECT_EQ((Values{k.placementX, k.placementY, k.labelX, k.labelY, k.centroidX, k.centroidY}), f.values.at("a2.4"));
    EXPECT_EQ((Values{double(k.materialClass), double(b.BlockLetterIndex[2])}), (Values{122, 7}));
    EXPECT_EQ((Values{k.height, k.bottomSlabThickness, k.footingHeight, k.verticalReserve, k.width, k.footingLength,
                      k.sideWallThicknessTransverse, k.partitionThicknessTransverse, k.length,
                      k.sideWallThicknessLongitudinal, k.partitionThicknessLongitudinal, k.mEquivalentLength,
                      k.haunchWidth, k.haunchHeight, k.footingHaunch, k.haunchReserve}),
              cat({f.values.at("a2.6"), f.values.at("a2.7"), f.values.at("a2.8"), f.values.at("a2.9")}));
    EXPECT_EQ((Values{double(k.roomCountTransverse), double(k.roomCountLongitudinal)}), (Values{3, 2}));
    EXPECT_EQ(first(k.roomWidthsTransverse, 8), f.values.at("a2.11"));
    EXPECT_EQ(first(k.roomWidthsLongitudinal, 8), f.values.at("a2.12"));
    EXPECT_EQ(k.fillingThicknessPerRoom, f.at("a2.13"));
    EXPECT_EQ(k.fillingLayerCount, 2);
    EXPECT_EQ(k.fillingLayerNames[1], " 中詰1 ");
    EXPECT_EQ(first(k.fillingLayerThickness[1], 8), first(f.values.at("a2.15.t"), 8, 8));
    EXPECT_EQ((Values{k.fillingSaturatedUnitWeight[1], k.fillingWetUnitWeight[1], k.fillingSubmergedUnitWeight[1],
                      double(k.fillingMaterialClass[1]), double(k.fillingPullOutSwitch[1])}),
              cat({first(f.values.at("a2.15.w"), 3, 3), first(f.values.at("a2.15.i"), 2, 2)}));
    EXPECT_EQ(k.sideWallMode, f.at("a2.16"));
    EXPECT_EQ(k.transverseSideWallSlit.present, f.at("a2.17.i", 4));
    EXPECT_EQ(first(k.spareSlit.openingWidths, 8), first(f.values.at("a2.17.eight"), 8, 16));
    EXPECT_EQ((Values{double(k.topBandPresent), double(k.topBandLoweredPartitions)}), f.values.at("a2.18"));
    EXPECT_EQ((Values{k.topBandHeight, k.topBandDepthFromTop, k.topBandHaunchHeight, k.topBandSideWallThickness,
                      k.topBandPartitionThickness}),
              f.values.at("a2.19"));
    EXPECT_EQ(k.constructionPitchCount, f.at("a2.20.i"));
    EXPECT_EQ(first(k.constructionPitches, 8), f.values.at("a2.20.r"));
    // Upright block by dimensions (slot 4) and by layer volumes (slot 6).
    const UprightBlockPart& u = b.slots[4].upright;
    EXPECT_EQ(u.name, " 消波4 ");
    EXPECT_EQ(first(u.unitWeights, 6), f.values.at("a4.2"));
    EXPECT_EQ((Values{u.placementX, u.placementY, u.labelX, u.labelY, u.centroidX, u.centroidY}), f.values.at("a4.3"));
    EXPECT_EQ((Values{u.actualWeight, u.concreteVolume}), f.values.at("a4.4"));
    EXPECT_EQ((Values{u.width, u.height, u.length, u.faceSlope}), f.values.at("a4.5"));
    EXPECT_EQ((Values{double(u.materialClass), double(b.BlockLetterIndex[4])}), (Values{124, 13}));
    const LayeredBlockPart& l = b.slots[6].layered;
    EXPECT_EQ((Values{double(l.facingRight), double(l.shapeIndex)}), (Values{1, 0}));
    EXPECT_EQ((Values{l.width, l.height, l.length, l.faceSlope}), f.values.at("a6.5"));
    // A catalogue block, an empty slot and any other code keep their kind only.
    for (int s : {5, 7, 9}) {
        BlockRecord cleared = clearedBlockRecord();
        cleared.blockType = b.slots[s].blockType;
        EXPECT_TRUE(b.slots[s] == cleared) << s;
        EXPECT_EQ(b.BlockLetterIndex[s], 0);
    }
    EXPECT_EQ(b.slots[5].blockType, 5);
    EXPECT_EQ(b.slots[9].blockType, 7);
    EXPECT_EQ(b.slots[8].blockType, kBlockSlopingTopCaisson);
    // The shape table: four columns of outline rows, three integers of index rows.
    ASSERT_EQ(d.shapes.shapeCount, 1);
    const BlockShape& s = d.shapes.entries[0];
    EXPECT_EQ(s.name, " 形状0 ");
    EXPECT_EQ((Values{s.width, s.height, s.depth, s.volume, s.centroidX, s.centroidY, double(s.centroidPerLayer)}),
              cat({f.values.at("shape.numbers"), f.values.at("shape.extra")}));
    EXPECT_EQ((Values{s.layerHeight[1], s.layerDeltaVolume[1], s.layerVolume[1], s.layerCentroidX[1]}),
              first(f.values.at("shape.row"), 4, 4));
    EXPECT_EQ((Values{s.pointX[4], s.pointY[4]}), first(f.values.at("shape.pair"), 2, 6));
    EXPECT_EQ((Values{double(s.segmentStart[2]), double(s.segmentEnd[2]), double(s.segmentKind[2])}),
              first(f.values.at("shape.index"), 3, 3));
}

TEST_F(WallImportTest, MarkerLineMustMatchWhole) {
    // A marker with a trailing blank is never matched: the file is read to its end, which is
    // a read error (told, and the data set stays as it was with the caller).
    OldFile f;
    buildSiblingDataFile(f, defaultSiblingKinds(), "#壁体構成 ");
    auto r = import(f);
    EXPECT_EQ(r->error, FileError::UnexpectedEnd);
    ASSERT_EQ(r->boxes.shown.size(), 1u);
    EXPECT_EQ(r->boxes.shown[0].caption, "インポートエラー");
    EXPECT_EQ(r->boxes.shown[0].text,
              "壁体構成データ読み込み中にエラーが発生しました。\n[" + (dir / "wall.RJ3").string() + "]");
    // Any path ending in "3" is a sibling data file.
    OldFile g;
    buildSiblingDataFile(g);
    EXPECT_EQ(import(g, "wall.txt3")->error, FileError::None);
}

TEST_F(WallImportTest, OldWallFileOfTheLastVersion) {
    auto r = importOld(3042);
    ASSERT_EQ(r->error, FileError::None);
    const DataSet& d = *r->ds;
    const OldFile& f = last;
    expectOnlyBlocksAndShapes(d);
    // The record's material class is dropped: every block keeps that of a cleared slot; the
    // filling layers take theirs from the appendix.
    const BlockRecord cleared = clearedBlockRecord();
    EXPECT_EQ(d.blocks.slots[0].caisson.materialClass, cleared.caisson.materialClass);
    EXPECT_EQ(d.blocks.slots[4].polygon.materialClass, cleared.polygon.materialClass);
    EXPECT_EQ(d.blocks.slots[2].upright.materialClass, 1);
    EXPECT_EQ(d.blocks.slots[3].layered.materialClass, 1);
    EXPECT_EQ(first(d.blocks.slots[0].caisson.fillingMaterialClass, 8), first(f.values.at("6"), 8));
    // Letters numbered over the used slots, whatever the file holds; the catalogue block
    // (slot 7) counts and keeps its kind only.
    EXPECT_EQ(first(d.blocks.BlockLetterIndex, 9), (Values{0, 1, 2, 3, 4, 5, 0, 6, 7}));
    EXPECT_EQ(d.blocks.BlockCount, 8);
    BlockRecord catalogue = clearedBlockRecord();
    catalogue.blockType = kBlockUprightCatalogue;
    EXPECT_TRUE(d.blocks.slots[7] == catalogue);
    // The caisson after the catalogue block (slot 8) is read whole: the catalogue record
    // carried 74 outline points a side.
    EXPECT_EQ(d.blocks.slots[8].caisson.name, "ブロック8");
    EXPECT_EQ(first(d.blocks.slots[8].caisson.outlineX, 148), f.values.at("s8.22x"));
    // The fifth slit group of cellular blocks, the shapes' seventh number dropped.
    EXPECT_EQ(d.blocks.slots[1].caisson.transverseSideWallSlit.present, f.at("15.switch"));
    EXPECT_EQ(d.shapes.entries[1].centroidY, f.at("shape.numbers", 11));
    EXPECT_EQ(d.shapes.entries[1].segmentKind[1], f.at("last", 2));
}

TEST_F(WallImportTest, OldWallFileGates) {
    struct Gate {
        int version;
        std::function<void(const DataSet&, const OldFile&)> at, before;
    };
    const Gate gates[] = {
        {2130,
         [](const DataSet& d, const OldFile& f) {
             EXPECT_EQ(first(d.blocks.slots[1].caisson.outlineX, 148), f.values.at("s1.22x"));
         },
         [](const DataSet& d, const OldFile& f) {
             EXPECT_EQ(first(d.blocks.slots[1].caisson.outlineX, 74), f.values.at("s1.22x"));
             EXPECT_EQ(d.blocks.slots[1].caisson.outlineX[74], 0);
         }},
        {2200, [](const DataSet& d, const OldFile&) { EXPECT_EQ(d.shapes.shapeCount, 2); },
         [](const DataSet& d, const OldFile&) { EXPECT_EQ(d.shapes.shapeCount, 0); }},
        {3000, [](const DataSet& d, const OldFile&) { EXPECT_EQ(d.blocks.slots[0].caisson.materialClass, 0); },
         [](const DataSet& d, const OldFile&) {
             // 22.6/22.6/12.5 is class 1.
             EXPECT_EQ(d.blocks.slots[0].caisson.materialClass, 1);
         }},
        {3007,
         [](const DataSet& d, const OldFile& f) {
             EXPECT_EQ(first(d.blocks.slots[1].caisson.fillingPullOutSwitch, 8), f.values.at("7"));
         },
         [](const DataSet& d, const OldFile&) { EXPECT_EQ(d.blocks.slots[1].caisson.fillingPullOutSwitch[0], 0); }},
        {3010,
         [](const DataSet& d, const OldFile& f) {
             EXPECT_EQ(d.blocks.slots[0].caisson.fillingThicknessPerRoom, f.at("8.mode", 0));
         },
         [](const DataSet& d, const OldFile& f) {
             // The caisson of slot 8 has three cells across.
             const double t = f.at("s8.17", 0);
             EXPECT_EQ(first(d.blocks.slots[8].caisson.fillingLayerThickness[0], 4), (Values{t, t, t, 0}));
             EXPECT_EQ(d.blocks.slots[8].caisson.fillingThicknessPerRoom, 0);
         }},
        {3012,
         [](const DataSet& d, const OldFile& f) { EXPECT_EQ(d.blocks.slots[4].polygon.weightLength, f.at("9", 0)); },
         [](const DataSet& d, const OldFile&) { EXPECT_EQ(d.blocks.slots[4].polygon.weightLength, 1.0); }},
        {3014,
         [](const DataSet& d, const OldFile& f) {
             EXPECT_EQ(d.shapes.entries[0].centroidPerLayer, f.at("10.extra", 0));
         },
         [](const DataSet& d, const OldFile&) { EXPECT_EQ(d.shapes.entries[0].centroidPerLayer, 0); }},
        {3020,
         [](const DataSet& d, const OldFile& f) { EXPECT_EQ(d.blocks.slots[1].caisson.sideWallMode, f.at("11.side")); },
         [](const DataSet& d, const OldFile&) { EXPECT_EQ(d.blocks.slots[1].caisson.sideWallMode, 0); }},
        {3025,
         [](const DataSet& d, const OldFile& f) {
             EXPECT_EQ(d.blocks.slots[8].caisson.constructionPitchCount, f.at("12.pitches", 1));
         },
         [](const DataSet& d, const OldFile&) { EXPECT_EQ(d.blocks.slots[8].caisson.constructionPitchCount, 0); }},
        {3027,
         [](const DataSet& d, const OldFile& f) {
             EXPECT_EQ(d.blocks.slots[0].caisson.topBandDepthFromTop, f.at("13", 0));
             EXPECT_EQ(d.blocks.slots[0].caisson.topBandLoweredPartitions, f.at("14", 0));
             EXPECT_EQ(first(d.blocks.slots[0].caisson.outlineY, 148), f.values.at("s0.22y"));
         },
         [](const DataSet& d, const OldFile& f) {
             EXPECT_EQ(d.blocks.slots[0].caisson.topBandDepthFromTop, 0);
             // Caisson outlines rebuilt: the caisson without footing placed at (2, -5), 10
             // wide and 8 high lies in x 2..12, y -5..3; the cellular block keeps the file's.
             const CaissonBlockPart& k = d.blocks.slots[0].caisson;
             ASSERT_GE(k.outerOutlineCount, 4);
             const Values xs = first(k.outlineX, k.outerOutlineCount), ys = first(k.outlineY, k.outerOutlineCount);
             EXPECT_EQ((Values{*std::min_element(xs.begin(), xs.end()), *std::max_element(xs.begin(), xs.end()),
                               *std::min_element(ys.begin(), ys.end()), *std::max_element(ys.begin(), ys.end())}),
                       (Values{2, 12, -5, 3}));
             EXPECT_EQ(first(d.blocks.slots[1].caisson.outlineY, 148), f.values.at("s1.22y"));
         }},
        {3032, [](const DataSet& d, const OldFile&) { EXPECT_EQ(d.blocks.slots[3].layered.unitWeights[1], 7.5); },
         [](const DataSet& d, const OldFile&) {
             // 22.6 - 10.1 in 64 bits (the seawater of a data set at its defaults).
             EXPECT_EQ(d.blocks.slots[3].layered.unitWeights[1], 12.500000000000002);
         }},
        {3037,
         [](const DataSet& d, const OldFile& f) {
             EXPECT_EQ(d.blocks.slots[1].caisson.transverseSideWallSlit.present, f.at("15.switch"));
         },
         [](const DataSet& d, const OldFile&) {
             EXPECT_EQ(d.blocks.slots[1].caisson.transverseSideWallSlit, SlitShape{});
         }},
        {3042,
         [](const DataSet& d, const OldFile& f) { EXPECT_EQ(d.shapes.entries[0].segmentKind[1], f.at("last", 0)); },
         [](const DataSet& d, const OldFile&) { EXPECT_EQ(d.shapes.entries[0].segmentKind[1], 0); }},
    };
    for (const Gate& g : gates) {
        for (int version : {g.version, g.version - 1}) {
            SCOPED_TRACE(version);
            std::array<int, 20> kinds = siblingOldKinds();
            if (version < 2200) kinds[3] = 4;  // no shape table, no layer-volume block
            auto r = importOld(
                version,
                [](OldFile& f) {
                    f.set["s0.5"] = {22.6, 12.5, 0, 0, 0, 0};
                    f.set["s3.5"] = {22.6, 7.5};
                    // A caisson whose outline can be built: no footing (type 5), one cell.
                    f.set["s0.1"] = {5};
                    f.set["s0.4"] = {2, -5, 0};
                    f.set["s0.8"] = {1, 1};
                    f.set["s0.9"] = {8, 0.5, 0, 0};
                    f.set["s0.10"] = {10, 0, 0.5, 0};
                    f.set["s0.11"] = {5, 0.5, 0, 0};
                    f.set["s0.12"] = {0, 0, 0, 0};
                    f.set["s0.13"] = {9};
                    f.set["s0.14"] = {4};
                },
                kinds);
            ASSERT_EQ(r->error, FileError::None) << (r->boxes.shown.empty() ? "" : r->boxes.shown[0].text);
            (version == g.version ? g.at : g.before)(*r->ds, last);
        }
    }
}

TEST_F(WallImportTest, VersionFileBesideTheOldWallFile) {
    // .RBK (any last character but "2"): a version file .RJK must stand beside it; nothing
    // is read from it and the version is 1000.
    auto r = importOld(
        1000, {},
        [] {
            auto k = siblingOldKinds();
            k[3] = 4;
            return k;
        }(),
        "wall.RBK");
    ASSERT_EQ(r->error, FileError::None);
    EXPECT_EQ(r->ds->shapes.shapeCount, 0);
    EXPECT_EQ(r->ds->blocks.slots[0].caisson.name, "ブロック0");
    // A missing version file, and a version that is not a number: the import's box names it.
    struct Case {
        const char* wall;
        const char* version;
        const char* text;
        FileError error;
    };
    const Case cases[] = {
        {"a.RB2", nullptr, "データファイル(壁体構成)をオープンできません。ファイルを確認して下さい。",
         FileError::CannotOpen},
        {"b.RBK", nullptr, "データファイル(壁体構成)をオープンできません。ファイルを確認して下さい。",
         FileError::CannotOpen},
        {"c.RB2", "version", "壁体構成データ読み込み中にエラーが発生しました。", FileError::BadNumber},
        {"d.RB2", "", "壁体構成データ読み込み中にエラーが発生しました。", FileError::UnexpectedEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        OldFile f;
        buildOldWallFile(f, 3042, true);
        ASSERT_TRUE(f.write(dir / c.wall));
        const std::string stem = std::string(c.wall).substr(0, 1);
        const fs::path versionFile = dir / (stem + (std::string(c.wall).back() == '2' ? ".RJ2" : ".RJK"));
        if (c.version) {
            const std::vector<std::string> lines =
                *c.version ? std::vector<std::string>{c.version} : std::vector<std::string>{};
            ASSERT_TRUE(platform::writeTextLines(versionFile, lines));
        }
        auto s = import(dir / c.wall);
        EXPECT_EQ(s->error, c.error);
        ASSERT_EQ(s->boxes.shown.size(), 1u);
        EXPECT_EQ(s->boxes.shown[0].caption, "インポートエラー");
        EXPECT_EQ(s->boxes.shown[0].text, std::string(c.text) + "\n[" + versionFile.string() + "]");
    }
}

TEST_F(WallImportTest, DamagedFilesAndCountsBeyondTheirTables) {
    // A damage is an item set before the file is built, or a line changed after.
    using Before = std::function<void(OldFile&)>;
    using After = std::function<void(std::vector<std::string>&, const OldFile&)>;
    struct Case {
        const char* what;
        bool sibling;
        Before before;
        After after;
    };
    auto setItem = [](const char* label, std::vector<double> v) -> Before {
        return [label, v](OldFile& f) { f.set[label] = v; };
    };
    auto line = [](const char* label, const char* text) -> After {
        return [label, text](std::vector<std::string>& l, const OldFile& f) { l[f.linesAfter.at(label) - 1] = text; };
    };
    const After cut = [](std::vector<std::string>& l, const OldFile&) { l.resize(l.size() / 2); };
    const Case cases[] = {
        {"data file cut", true, {}, cut},
        {"data file letter", true, {}, line("a2.6", "x,1,2,3")},
        {"data file 40000", true, {}, line("a2.2", "40000")},
        {"cells across 11", true, setItem("a2.10", {11, 2}), {}},
        {"letter 20", true, setItem("a4.6", {1, 20}), {}},
        {"shape index 1 of 1", true, setItem("a6.7", {0, 1}), {}},
        {"120 vertices", true, setItem("a0.7", {120}), {}},
        {"10 filling layers", true, setItem("a2.14", {10}), {}},
        {"22 shapes", true, setItem("shapes", {22}), {}},
        {"wall file cut", false, {}, cut},
        {"wall file letter", false, {}, line("s0.5", "x")},
        {"wall file 40000", false, {}, line("s0.1", "40000")},
        {"wall cells along 11", false, setItem("s0.8", {3, 11}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OldFile f;
        if (c.before) c.before(f);
        if (c.sibling)
            buildSiblingDataFile(f);
        else
            buildOldWallFile(f, 3042, true, siblingOldKinds());
        std::vector<std::string> lines = f.lines;
        if (c.after) c.after(lines, f);
        const std::string name = c.sibling ? "bad.RJ3" : "bad.RB2";
        ASSERT_TRUE(platform::writeTextLines(dir / name, lines));
        ASSERT_TRUE(platform::writeTextLines(dir / "bad.RJ2", {"3042"}));
        auto r = import(dir / name);
        EXPECT_NE(r->error, FileError::None);
        ASSERT_EQ(r->boxes.shown.size(), 1u);
        EXPECT_EQ(r->boxes.shown[0].caption, "インポートエラー");
        EXPECT_EQ(r->boxes.shown[0].text,
                  "壁体構成データ読み込み中にエラーが発生しました。\n[" + (dir / name).string() + "]");
    }
    for (const char* name : {"missing.RJ3", "missing.RB2"}) {
        if (std::string(name).back() == '2') {
            ASSERT_TRUE(platform::writeTextLines(dir / "missing.RJ2", {"3042"}));
        }
        auto r = import(dir / name);
        EXPECT_EQ(r->error, FileError::CannotOpen);
        ASSERT_EQ(r->boxes.shown.size(), 1u);
        EXPECT_EQ(r->boxes.shown[0].text,
                  "データファイル(壁体構成)をオープンできません。ファイルを確認して下さい。\n[" +
                      (dir / name).string() + "]");
    }
}

class ImportRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(ImportRoundTrip, ExampleBlocksAsSiblingFiles) {
    Folder dir;
    auto example = defaultDataSet();
    ASSERT_TRUE(loadProjectData(*example, fs::path(KZ_SOURCE_DIR) / "examples" / (GetParam() + ".QJ3")).ok());
    auto fresh = defaultDataSet();
    // As a sibling data file: the block and shape tables of the example, all else at defaults.
    std::vector<std::string> rj3 = {"5004", "#壁体構成"};
    for (const std::string& l : writtenLines([&](ItemWalk& w) { walkSiblingBlockTable(w, *example); }))
        rj3.push_back(l);
    ASSERT_TRUE(platform::writeTextLines(dir / "wall.RJ3", rj3));
    auto a = defaultDataSet();
    platform::RecordingNotifier boxes;
    ASSERT_EQ(importWallBlocks(*a, dir / "wall.RJ3", boxes), FileError::None);
    auto expected = std::make_unique<DataSet>(*fresh);
    expected->blocks = example->blocks;
    expected->shapes = example->shapes;
    EXPECT_TRUE(*a == *expected);
    // As an old wall file of version 3042 with its version file.
    ASSERT_TRUE(platform::writeTextLines(
        dir / "wall.RB2", writtenLines([&](ItemWalk& w) { walkOldWallFile(w, *example, kSiblingWallLayout, 3042); })));
    ASSERT_TRUE(platform::writeTextLines(dir / "wall.RJ2", {"3042"}));
    auto b = defaultDataSet();
    ASSERT_EQ(importWallBlocks(*b, dir / "wall.RB2", boxes), FileError::None);
    EXPECT_TRUE(boxes.shown.empty());
    keepOnlyWhatOldWallFilesCarry(*expected, *fresh, true);
    outlinesAsFileText(*expected);
    for (int s = 0; s < kBlockSlotsUsed; ++s) EXPECT_TRUE(b->blocks.slots[s] == expected->blocks.slots[s]) << s;
    EXPECT_TRUE(*b == *expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, ImportRoundTrip, ::testing::Values("caisson_breakwater", "block_wall"));

}  // namespace
}  // namespace design::legacy
