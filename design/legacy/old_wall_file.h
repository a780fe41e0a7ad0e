// The old wall-composition files: the side file of an old data set (*.QB2 / *.QBX) and the
// old wall file of the sibling quay-wall program (*.RB2 / *.RBK). Both hold the 20 block
// records, the block letters, the layer-volume shape table and, behind version gates,
// appendices that older versions did not have; they differ in a few items and gates, which
// the table OldWallLayout holds, and share one walk.
#pragma once
#include "design/legacy/item_walk.h"
#include "design/model/dataset.h"

namespace design::legacy {

// What differs between the two files. Gates are the first version that has the item
// (0: the file never has it); the fix-ups run for the versions given.
struct OldWallLayout {
    bool materialClassRead;    // the second item of a block record: the material class, or dropped
    bool lettersRead;          // the block letters (from 2200): read, or dropped and numbered
    bool catalogueRecord;      // a catalogue block (kind 5) has a record of its own (every item dropped)
    int shapeNumberReals;      // reals of a shape's number line: the six numbers and any unused ones
    int perCellThicknesses;    // filling thicknesses of every cell column across, and the layer mode
    int weightLengths;         // weight length and m-equivalent length of arbitrary shapes and rectangles
    int shapeFourthColumn;     // a shape's extra value and the fourth column of its outline rows
    int cellularSlits;         // side-wall option and slit groups 0 to 3 of cellular blocks
    int topBand;               // top band and construction pitches of caissons
    int topBandDepth;          // depth of the top band below the crest
    int lowersPartitions;      // partitions stopping below the top band
    int fifthSlit;             // slit group 4 of cellular blocks
    int segmentKinds;          // the third integer of a shape's index rows
    int layeredWeightFixUpTo;  // kind 8: submerged = wet - seawater for versions up to this one
    int rebuildCaissonsBelow;  // caisson outlines rebuilt for versions below this one
};

inline constexpr OldWallLayout kOldDataWallLayout{true, true, false, 6, 3009, 3011, 3013, 3015,
                                                  3027, 3028, 3029,  0, 4003, 3032, 3028};
inline constexpr OldWallLayout kSiblingWallLayout{false, false, true, 7,    3010, 3012, 3014, 3020,
                                                  3025,  3027,  3027, 3037, 3042, 3031, 3027};

// The whole file, for the data set's block table, letters and shape table. Reading counts
// the used slots into BlockCount and numbers their letters where the file gives none.
void walkOldWallFile(ItemWalk& w, DataSet& ds, const OldWallLayout& layout, int version);

// The fix-ups after a complete read: the submerged weight of layer-volume blocks, the
// material classes of files before version 3000, the rebuilt caisson outlines.
void applyOldWallFixups(DataSet& ds, const OldWallLayout& layout, int version);

// A layer-volume block (kind 8) whose shape index lies outside the shape table is a read
// error (thrown at the walk's position).
void checkShapeIndexes(const ItemWalk& w, const DataSet& ds);

}  // namespace design::legacy
