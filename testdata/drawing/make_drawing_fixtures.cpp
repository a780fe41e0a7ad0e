// Writes the data sets of this folder: one wall block of each kind that the examples
// lack (arbitrary shape, layer-volume wave-dissipating block, sloping-top caisson).
//
//   make_drawing_fixtures <testdata folder>
//
// Rerun it after a change of the project data file format and commit the files it writes.
#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/block_outline.h"
#include "design/model/projectfile.h"
#include "design/model/shapes.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using namespace design;
namespace fs = std::filesystem;

namespace {

void tides(DataSet& d, double high, double low)
{
    d.tideLevels.levels[0] = high;
    d.tideLevels.levels[1] = low;
    d.tideLevels.inUse[0] = 1;
    d.tideLevels.inUse[1] = 1;
    d.conditions.waveUpperLimitMode = 0;  // crest height set by the section drawing
}

void finishBlocks(DataSet& d)
{
    int16_t count = 0;
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        if (d.blocks.slots[s].blockType == kBlockEmpty) continue;
        d.blocks.BlockLetterIndex[s] = count++;
        buildBlockOutline(d, s);
        computeBlockLabelPoint(d, s);
    }
    d.blocks.BlockCount = count;
}

bool save(DataSet& d, const fs::path& stem)
{
    const ProjectFileResult r = saveProjectData(d, stem.string(), kSaveDataFile);
    if (!r.ok()) std::fprintf(stderr, "%s\n", r.describe().c_str());
    return r.ok();
}

// A pentagon of plain concrete: placement (2, -3), 6 m wide, 4 m high at the sides and
// 6 m at the ridge.
bool arbitraryBlock(const fs::path& dir)
{
    auto d = std::make_unique<DataSet>();
    resetDataToDefaults(*d);
    tides(*d, 1.5, 0.0);
    BlockRecord& b = d->blocks.slots[0];
    b.blockType = kBlockArbitrary;
    PolygonBlockPart& p = b.polygon;
    p.name = "異形ブロック";
    p.materialClass = kMaterialPlainConcrete;
    p.unitWeights = {22.6, 12.5, 22.6};
    p.placementX = 2;
    p.placementY = -3;
    const double xs[] = {0, 6, 6, 3, 0}, ys[] = {0, 0, 4, 6, 4};
    p.vertexCount = 5;
    for (int i = 0; i < 119; ++i) p.vertexX[i] = p.vertexY[i] = kUnsetCoordinate;
    for (int i = 0; i < 5; ++i) {
        p.vertexX[i] = xs[i];
        p.vertexY[i] = ys[i];
    }
    p.weightLength = 1;
    p.mEquivalentLength = 1;
    finishBlocks(*d);
    return save(*d, dir / "arbitrary_block");
}

// Two library blocks of the shape SHAPEV2 (B 2.0, H 3.0; its third line dotted): A facing
// left at (0, 0), B facing right at (3, 0).
bool layeredBlocks(const fs::path& dir, const fs::path& shapeFile)
{
    auto d = std::make_unique<DataSet>();
    resetDataToDefaults(*d);
    tides(*d, 1.5, 0.0);
    BlockShape& s = d->shapes.entries[0];
    if (!readBlockShapeFromPath(s, shapeFile)) {
        std::fprintf(stderr, "cannot read %s\n", shapeFile.string().c_str());
        return false;
    }
    d->shapes.shapeCount = 1;
    for (int slot = 0; slot < 2; ++slot) {
        BlockRecord& b = d->blocks.slots[slot];
        b.blockType = kBlockLayered;
        LayeredBlockPart& l = b.layered;
        l.name = "消波ブロック";
        l.materialClass = kMaterialPlainConcrete;
        l.unitWeights = {22.6, 12.5, 22.6};
        l.placementX = slot == 0 ? 0.0 : 3.0;
        l.placementY = 0;
        l.shapeIndex = 0;
        l.facingRight = static_cast<int16_t>(slot);
        l.width = s.width;
        l.height = s.height;
        l.length = s.depth;
        l.concreteVolume = s.volume;
        l.centroidX = l.placementX + s.centroidX;
        l.centroidY = l.placementY + s.centroidY;
    }
    finishBlocks(*d);
    return save(*d, dir / "layered_blocks");
}

// A sloping-top caisson at (0, -8): H 10, B 8, front footing 1.5 x 1 (type 1), slab 0.5,
// walls 0.5, sloped wall 1 m across at 45 degrees over the top 4 m, two rooms 3 m and 3.75 m
// with a partition of 0.25 m whose top lies 1.5 m below the crest, haunch 0.25 m; three
// filling layers (lid 0.5 m, sand 6 m, sand 3 m).
bool slopingTopCaisson(const fs::path& dir)
{
    auto d = std::make_unique<DataSet>();
    resetDataToDefaults(*d);
    tides(*d, 1.5, 0.0);
    BlockRecord& b = d->blocks.slots[0];
    b.blockType = kBlockSlopingTopCaisson;
    SlopingTopCaissonPart& c = b.slopingTop;
    c.name = "上部斜面ケーソン";
    c.materialClass = kMaterialReinforcedConcrete;
    c.unitWeights = {24.0, 13.9, 24.0};
    c.placementX = 0;
    c.placementY = -8;
    c.footingType = 1;
    c.height = 10;
    c.bottomSlabThickness = 0.5;
    c.width = 8;
    c.footingHeight = 1;
    c.footingLength = 1.5;
    c.footingHaunch = 0.5;
    c.partitionThicknessTransverse = 0.25;
    c.haunchWidth = 0.25;
    c.slopeHeight = 4;
    c.slopeAngle = 45;
    c.firstPartitionDrop = 1.5;
    c.frontWallThickness = 0.5;
    c.rearWallThickness = 0.5;
    c.slopingWallThickness = std::sqrt(0.5);
    c.length = 10;
    c.roomCountTransverse = 2;
    c.roomWidthsTransverse[0] = 3;
    c.roomWidthsTransverse[1] = 3.75;
    c.roomCountLongitudinal = 1;
    c.roomWidthsLongitudinal[0] = 9;
    c.fillingLayerCount = 3;
    const double thickness[3] = {0.5, 6.0, 3.0};
    const char* names[3] = {"蓋コンクリート", "中詰砂", "中詰砂"};
    for (int j = 0; j < 3; ++j) {
        c.fillingLayerNames[j] = names[j];
        for (int k = 0; k < 2; ++k) c.fillingLayerThickness[j][k] = thickness[j];
        c.fillingWetUnitWeight[j] = 18.0;
        c.fillingSaturatedUnitWeight[j] = 20.0;
        c.fillingSubmergedUnitWeight[j] = 10.0;
    }
    finishBlocks(*d);
    return save(*d, dir / "sloping_top_caisson");
}

}  // namespace

int main(int argc, char** argv)
{
    const fs::path testdata = argc > 1 ? fs::path(argv[1]) : fs::current_path();
    const fs::path dir = testdata / "drawing";
    bool ok = arbitraryBlock(dir);
    ok = layeredBlocks(dir, testdata / "shapes" / "SHAPEV2.CSV") && ok;
    ok = slopingTopCaisson(dir) && ok;
    return ok ? 0 : 1;
}
