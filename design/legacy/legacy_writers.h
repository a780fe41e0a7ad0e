// Test helpers (included by tests only): a data set written as an old data set of a given
// version, the readers' walks serving as writers. Round trips only; the layout tests build
// their files item by item (legacy_fixtures.h).
#pragma once
#include "design/legacy/item_walk.h"
#include "design/legacy/old_main_file.h"
#include "design/legacy/old_side_files.h"
#include "design/legacy/old_wall_file.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace design::legacy::test {

// The lines of a walk run as a writer over `ds`.
inline std::vector<std::string> writtenLines(const std::function<void(ItemWalk&)>& walk) {
    pfile::ItemWriter writer(0);
    ItemWalk w(writer);
    walk(w);
    w.end();
    return writer.lines();
}

// Writes `ds` as the main file stem + ".QJ2" of `version` (2000 to 4004) with its four side
// files; returns the main file's path.
inline std::filesystem::path writeOldDataSet(DataSet ds, int16_t version, const std::filesystem::path& dir,
                                             const std::string& stem) {
    ds.working.DataVersion = version;
    const std::string s = (dir / stem).string();
    OldMainExtras extras;
    platform::writeTextLines(s + ".QJ2", writtenLines([&](ItemWalk& w) { walkOldMainFile(w, ds, extras); }));
    platform::writeTextLines(s + ".QH2", writtenLines([&](ItemWalk& w) { walkOldIntensityFile(w, ds); }));
    platform::writeTextLines(s + ".QB2",
                             writtenLines([&](ItemWalk& w) { walkOldWallFile(w, ds, kOldDataWallLayout, version); }));
    platform::writeTextLines(s + ".QK2", writtenLines([&](ItemWalk& w) { walkOldCheckPointFile(w, ds); }));
    platform::writeTextLines(s + ".QT2", writtenLines([&](ItemWalk& w) { walkOldTsunamiFile(w, ds); }));
    return s + ".QJ2";
}

// Gives the block slots of `x` the defaults `d` of a new data set in every value that an old
// wall file of a late version does not carry: rooms 9 and 10 and filling layer 9, the
// seventh unit weight, outline points past 148, vertex 119, the appendices of the other
// block kind (pull-out and slits of cellular blocks, the top band of caissons), the sloping-top
// part; the sibling's file drops the material classes of the records too.
inline void keepOnlyWhatOldWallFilesCarry(DataSet& x, const DataSet& d, bool sibling) {
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        BlockRecord& b = x.blocks.slots[s];
        const BlockRecord& db = d.blocks.slots[s];
        CaissonBlockPart& k = b.caisson;
        const CaissonBlockPart& dk = db.caisson;
        for (int r = 8; r < static_cast<int>(kRoomCapacity); ++r) {
            k.roomWidthsTransverse[r] = dk.roomWidthsTransverse[r];
            k.roomWidthsLongitudinal[r] = dk.roomWidthsLongitudinal[r];
            for (auto& layer : k.fillingLayerThickness) layer[r] = 0;
        }
        k.fillingLayerNames[8] = dk.fillingLayerNames[8];
        k.fillingLayerThickness[8][0] = dk.fillingLayerThickness[8][0];
        k.fillingSaturatedUnitWeight[8] = dk.fillingSaturatedUnitWeight[8];
        k.fillingWetUnitWeight[8] = dk.fillingWetUnitWeight[8];
        k.fillingSubmergedUnitWeight[8] = dk.fillingSubmergedUnitWeight[8];
        k.fillingMaterialClass[8] = dk.fillingMaterialClass[8];
        k.fillingPullOutSwitch[8] = dk.fillingPullOutSwitch[8];
        k.unitWeights[6] = dk.unitWeights[6];
        if (!sibling || b.blockType != kBlockCellular) k.transverseSideWallSlit = dk.transverseSideWallSlit;
        if (sibling) {
            k.materialClass = dk.materialClass;
            b.polygon.materialClass = db.polygon.materialClass;
            b.upright.materialClass = db.upright.materialClass;
            b.layered.materialClass = db.layered.materialClass;
        }
        if (b.blockType != kBlockCellular) {
            k.fillingPullOutSwitch = dk.fillingPullOutSwitch;
            k.sideWallMode = dk.sideWallMode;
            k.outsideWallSlit = dk.outsideWallSlit;
            k.insideWallSlit = dk.insideWallSlit;
            k.spareSlit = dk.spareSlit;
            k.transversePartitionSlit = dk.transversePartitionSlit;
        }
        if (b.blockType != kBlockCaisson) {
            k.topBandPresent = dk.topBandPresent;
            k.topBandLoweredPartitions = dk.topBandLoweredPartitions;
            k.topBandHeight = dk.topBandHeight;
            k.topBandDepthFromTop = dk.topBandDepthFromTop;
            k.topBandHaunchHeight = dk.topBandHaunchHeight;
            k.topBandSideWallThickness = dk.topBandSideWallThickness;
            k.topBandPartitionThickness = dk.topBandPartitionThickness;
            k.constructionPitchCount = dk.constructionPitchCount;
            k.constructionPitches = dk.constructionPitches;
        }
        k.constructionPitches[8] = dk.constructionPitches[8];
        for (int p = 148; p < static_cast<int>(kOutlinePointCapacity); ++p) k.outlineX[p] = k.outlineY[p] = 0;
        b.polygon.vertexX[118] = db.polygon.vertexX[118];
        b.polygon.vertexY[118] = db.polygon.vertexY[118];
        b.polygon.unitWeights[6] = db.polygon.unitWeights[6];
        b.upright.unitWeights[6] = db.upright.unitWeights[6];
        b.upright.outlineX[4] = db.upright.outlineX[4];
        b.upright.outlineY[4] = db.upright.outlineY[4];
        b.layered.unitWeights[6] = db.layered.unitWeights[6];
        b.layered.outlineX[4] = db.layered.outlineX[4];
        b.layered.outlineY[4] = db.layered.outlineY[4];
        b.slopingTop = db.slopingTop;
    }
}

// Outline points that the program computed hold more digits than a file's text keeps (the
// project data file's 15 significant digits): they come back as that text reads.
inline void outlinesAsFileText(DataSet& x) {
    auto text = [](auto& values) {
        for (double& v : values) v = *platform::parseReal(platform::formatReal15(v));
    };
    for (BlockRecord& b : x.blocks.slots) {
        text(b.caisson.outlineX);
        text(b.caisson.outlineY);
        text(b.upright.outlineX);
        text(b.upright.outlineY);
        text(b.layered.outlineX);
        text(b.layered.outlineY);
        text(b.polygon.vertexX);
        text(b.polygon.vertexY);
    }
}

}  // namespace design::legacy::test
