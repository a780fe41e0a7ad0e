// Block-shape library files and the shape table of the data set.
//
// Upright wave-dissipating blocks of kind 8 refer to a shape by its index in
// DataSet::shapes. Each library shape is one CSV file in the shape folder:
//   line 1  "#直立消波ブロック" then the format version in characters 10-12
//   line 2  name, line 3 kind (text before the first comma)
//   line 4  B, H, L, V, Gx, Gy
//   line 5  layer count, then per layer: height, delta V, V
//   then    point count, then per point: x, y         (points numbered from 1)
//   then    line count, then per line: from, to[, dotted (version 2 and later)]
//   then    (version 1 and later) the per-layer switch and layerCount centroid x values,
//           as items separated by commas or line ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "design/model/dataset.h"

namespace design {

// The marker that opens every shape file.
inline constexpr std::string_view kShapeFileMarker = "#直立消波ブロック";
// The setting file in the program folder that names the shape folder.
inline constexpr std::string_view kShapeFolderSettingFile = "SHDTPATH";

// Empties the texts and sets every number, count and array entry to 0.
void clearBlockShape(BlockShape& record);

// The path of a shape file: the shape folder followed by name + ".CSV" (found
// case-insensitively).
std::filesystem::path shapeFilePath(const std::string& shapeFolder, std::string_view name);

// Reads one shape file into `record` (cleared first). True when the whole file was read;
// false for a missing file, a wrong marker, a missing line, too few fields, a count or
// point number outside its range. On false the record holds what was read so far.
bool readBlockShapeFromPath(BlockShape& record, const std::filesystem::path& path);
// The same for ShapeFolder + name + ".CSV" of the data set.
bool readBlockShapeFile(DataSet& ds, BlockShape& record, std::string_view name);
bool readBlockShapeFile(BlockShape& record, std::string_view name);  // on data()

// True when two shapes are the same shape: equal texts, switches and counts, every
// real within 0.0001, every line equal.
bool shapesEqual(const BlockShape& a, const BlockShape& b);

// Reads the named shape into LoadedShapeRecord and returns the index of an equal entry of
// the shape table, appending it when there is none. -1 when the file could not be read
// or the table is full.
int16_t addShapeFromFile(DataSet& ds, std::string_view name);
int16_t addShapeFromFile(std::string_view name);

// Removes shape `index` when no block of kind 8 refers to it, moving the later entries
// down and renumbering the blocks' references. Does nothing for an index not in use.
void removeUnusedShape(DataSet& ds, int16_t index);
void removeUnusedShape(int16_t index);

// SHDTPATH: the shape folder setting in the program folder. Reading never fails: a
// missing or empty file gives the program folder followed by a separator.
void readShapeFolderSetting(DataSet& ds);
void readShapeFolderSetting();
// Writes ShapeFolder as the only line of SHDTPATH; false when it cannot be written.
bool writeShapeFolderSetting(const DataSet& ds);
bool writeShapeFolderSetting();

}  // namespace design
