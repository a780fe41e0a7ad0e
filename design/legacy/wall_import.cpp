/*
 * Fills the block and shape tables of a data set from one of two file forms, chosen by the last
 * character of the path. One form is skipped up to a marker line and then walked; the other first
 * needs a neighbouring version file, whose number steers both the walk and the fixups after it. A
 * failed read returns its error at once, so outlines and fixups work on completely read tables.
 */
#include "design/legacy/wall_import.h"

#include "design/legacy/old_side_files.h"
#include "design/legacy/old_wall_file.h"
#include "design/model/block_outline.h"
#include "design/model/projectfile_sections.h"
#include "platform/numtext.h"

namespace design::legacy {

namespace fs = std::filesystem;

namespace {

// A catalogue block of the sibling data file: its items are read and none is kept.
void catalogueItems(SectionIO& io, BlockRecord& rec) {
    if (rec.blockType != kBlockUprightCatalogue) return;
    // The drops follow the file's item order, so that the next block starts at its own first item;
    // a wrong count here would shift everything after it.
    ItemWalk w(io);
    w.dropLines(1);
    w.dropI16();
    w.end();
    w.dropReals(6);
    w.end();
    w.dropReals(6);
    w.end();
    w.dropI16(3);
    w.end();
    w.dropReals(16);
    w.end();
    w.dropReals(16);
    w.end();
    int16_t rows = 0;
    w.count(rows, platform::kInt16Highest, "rows of a catalogue block");
    w.end();
    for (int r = 0; r < rows; ++r) {
        w.dropLines(1);
        w.dropStrings(4);
        w.dropI16();
        w.end();
    }
}

FileError fromSiblingData(DataSet& ds, const fs::path& path, platform::Notifier& notifier) {
    const FileError e = readFileItems(path, kWallFileTexts, kImportCaptions, notifier, [&](ItemWalk& w) {
        w.dropI16();
        std::string line;
        // The whole line must match, blanks included. Without a match the loop ends through the
        // read error at the end of the file.
        do {
            w.line(line);
        } while (line != kSiblingWallMarker);
        walkSiblingBlockTable(w, ds);
    });
    if (e != FileError::None) return e;
    for (int s = 0; s < kBlockSlotsUsed; ++s) buildBlockOutline(ds, s);
    return FileError::None;
}

FileError fromOldWallFile(DataSet& ds, const fs::path& path, platform::Notifier& notifier) {
    const bool second = endsWith2(path);
    int16_t version = second ? 2000 : 1000;
    // The last four characters are swapped, so "wall.RB2" looks for "wall.RJ2". A ".RJK" file is
    // opened though no item is taken from it: if it is missing, the import stops here.
    FileError e = readFileItems(besidePath(path, 4, second ? ".RJ2" : ".RJK"), kWallFileTexts, kImportCaptions,
                                notifier, [&](ItemWalk& w) {
                                    if (second) w.i16(version);
                                });
    if (e != FileError::None) return e;
    e = readFileItems(path, kWallFileTexts, kImportCaptions, notifier,
                      [&](ItemWalk& w) { walkOldWallFile(w, ds, kSiblingWallLayout, version); });
    if (e != FileError::None) return e;
    applyOldWallFixups(ds, kSiblingWallLayout, version);
    return FileError::None;
}

}  // namespace

void walkSiblingBlockTable(ItemWalk& w, DataSet& ds) {
    pfile::walkBlockTable(w.io(), ds.blocks, ds.shapes, catalogueItems);
    // The same walk also writes files; the range checks below concern values just read.
    if (!w.reading()) return;
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        const BlockRecord& b = ds.blocks.slots[s];
        const int16_t letter = ds.blocks.BlockLetterIndex[s];
        if (letter < 0 || letter >= kBlockSlotsUsed) w.fail("block letters");
        if (b.blockType == kBlockCaisson || b.blockType == kBlockCellular) {
            const CaissonBlockPart& k = b.caisson;
            if (k.roomCountTransverse < 0 || k.roomCountTransverse > kRoomsMax || k.roomCountLongitudinal < 0 ||
                k.roomCountLongitudinal > kRoomsMax)
                w.fail("cells of a block");
        }
    }
    checkShapeIndexes(w, ds);
}

FileError importWallBlocks(DataSet& ds, const fs::path& path, platform::Notifier& notifier) {
    return endsWith3(path) ? fromSiblingData(ds, path, notifier) : fromOldWallFile(ds, path, notifier);
}

}  // namespace design::legacy
