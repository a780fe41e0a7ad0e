// The import of the wall blocks of the sibling quay-wall program Dorrafel: its data file
// (*.RJ3, read up to the block table and the shape table of its section "#壁体構成") and its
// old wall file (*.RB2 or *.RBK) with the version file beside it (*.RJ2 or *.RJK).
#pragma once
#include "design/legacy/item_walk.h"
#include "design/model/dataset.h"

#include <filesystem>

namespace platform {
class Notifier;
}

namespace design::legacy {

// The marker line that the block table of a sibling data file follows.
inline constexpr const char* kSiblingWallMarker = "#壁体構成";

// Reads the block table, the block letters and the shape table of the file at `path` into
// `ds` (reset to its defaults by the caller): a path whose last character is "3" is a sibling
// data file, any other an old sibling wall file. The outlines are rebuilt as each layout
// asks. A file that cannot be opened or read (the version file of an old wall file too)
// shows a box "インポートエラー" with the text and the path of that file and returns what
// went wrong; `ds` then holds a partly read data set that the caller discards.
FileError importWallBlocks(DataSet& ds, const std::filesystem::path& path, platform::Notifier& notifier);

// The items of a sibling data file after its marker line: the block table (a catalogue
// block, kind 5, carries items of its own, all dropped) and the shape table. Reading checks
// the cells, letters and shape indexes against their tables.
void walkSiblingBlockTable(ItemWalk& w, DataSet& ds);

}  // namespace design::legacy
