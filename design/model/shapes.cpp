/*
 * Loads block shapes from comma-separated text files into a table in the data set, where layered
 * blocks refer to them by index. Adding a shape reads its file into ds.LoadedShapeRecord, looks
 * for an equal entry and appends the record when there is none. Removing one closes the gap and
 * renumbers the blocks that point past it. Files are looked up by name in ds.working.ShapeFolder,
 * so that setting must be filled before a shape is read by name. The overloads without a data set
 * work on data().
 */
#include "design/model/shapes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace design {

namespace fs = std::filesystem;

namespace {

// This is an absolute difference, applied alike to lengths, volumes and coordinates whatever their
// size.
constexpr double kShapeTolerance = 0.0001;

// The returned views point into the text behind `line`, which must outlive them. Empty fields are
// kept: "a,,b" gives three fields and an empty line gives one empty field.
std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            out.push_back(line.substr(start));
            return out;
        }
        out.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

// Length in bytes of the first `count` UTF-8 characters of `text` (or all of it).
std::size_t utf8PrefixBytes(std::string_view text, int count)
{
    std::size_t i = 0;
    for (int c = 0; c < count && i < text.size(); ++c) {
        // Bytes of the form 10xxxxxx continue the character before them, so a two-byte letter
        // followed by a digit gives 2 for a count of 1.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// Sequential reading of the shape file; every failure makes the whole read fail.
class ShapeFileReader {
public:
    // The reader owns the lines and does not change them afterwards, so the views it hands out
    // stay valid as long as it lives.
    explicit ShapeFileReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    bool nextLine(std::string_view& line)
    {
        if (pos_ >= lines_.size()) return false;
        line = lines_[pos_++];
        return true;
    }

    // The next line split into at least `needed` fields.
    bool nextFields(std::size_t needed, std::vector<std::string_view>& fields)
    {
        std::string_view line;
        if (!nextLine(line)) return false;
        fields = splitFields(line);
        // Extra fields are accepted and left to the caller. An empty line still counts as one
        // field, and a line that is too short has already been consumed.
        return fields.size() >= needed;
    }

    // Items separated by commas or line ends, over the rest of the file.
    bool nextItem(std::string_view& item)
    {
        // Loops because empty lines are skipped here, unlike in nextLine. The lines "1,0.5," and
        // "0.7" give the items 1, 0.5 and 0.7. Leftover items are unknown to nextLine, so
        // line-wise reading has to be finished before the first call.
        while (pendingItems_.empty() || itemPos_ >= pendingItems_.size()) {
            std::string_view line;
            if (!nextLine(line)) return false;
            if (line.empty()) continue;
            pendingItems_ = splitFields(line);
            // A comma that ends the line separates nothing further.
            if (pendingItems_.size() > 1 && pendingItems_.back().empty()) pendingItems_.pop_back();
            itemPos_ = 0;
        }
        item = pendingItems_[itemPos_++];
        return true;
    }

private:
    std::vector<std::string> lines_;
    std::size_t pos_ = 0;
    std::vector<std::string_view> pendingItems_;
    std::size_t itemPos_ = 0;
};

// A real: the leading number; one beyond the range of a double ("1e999") is no value.
bool fieldReal(std::string_view field, double& out)
{
    const double v = platform::readLeadingNumber(field);
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

// A count, point number or switch: the leading number rounded to a 16-bit integer.
bool fieldInt16(std::string_view field, int16_t& out)
{
    std::optional<int16_t> v = platform::roundToInt16(platform::readLeadingNumber(field));
    if (!v) return false;
    out = *v;
    return true;
}

// The range check protects the loops that follow, since the count decides how far the fixed tables
// of the record are filled. `out` is written only when the count is within 0 to maxCount.
bool readCount(ShapeFileReader& in, int maxCount, int16_t& out)
{
    std::vector<std::string_view> f;
    if (!in.nextFields(1, f)) return false;
    int16_t n = 0;
    if (!fieldInt16(f[0], n)) return false;
    if (n < 0 || n > maxCount) return false;
    out = n;
    return true;
}

bool nearlyEqual(double a, double b) { return std::fabs(a - b) <= kShapeTolerance; }

}  // namespace

void clearBlockShape(BlockShape& record) { record = BlockShape{}; }

fs::path shapeFilePath(const std::string& shapeFolder, std::string_view name)
{
    // The folder text ends with a separator ("\\" in settings written on Windows, "/" here).
    std::string_view folder = shapeFolder;
    // Stopping at one character keeps a plain "/" as the root folder, while "shapes//" becomes
    // "shapes".
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/'))
        folder.remove_suffix(1);
    std::string file(name);
    file += ".CSV";
    const fs::path dir = folder.empty() ? fs::path(".") : fs::path(std::string(folder));
    return platform::resolveNoCase(dir, file);
}

// The record is cleared first and then filled as the lines are read, so after a false return it
// may hold part of a shape and must not be used as one. The order of the reads is the file format:
// marker and version, name, kind, dimensions, layers, points, segments, then the centroids by
// layer.
bool readBlockShapeFromPath(BlockShape& record, const fs::path& path)
{
    clearBlockShape(record);
    std::optional<std::vector<std::string>> lines = platform::readTextLines(path);
    if (!lines) return false;
    ShapeFileReader in(std::move(*lines));

    std::string_view line;
    if (!in.nextLine(line)) return false;
    if (line.substr(0, kShapeFileMarker.size()) != kShapeFileMarker) return false;
    std::string_view rest = line.substr(kShapeFileMarker.size());
    // Only three characters after the marker count, so "2.0" followed by more digits still reads
    // as 2.
    std::string_view versionText = rest.substr(0, utf8PrefixBytes(rest, 3));
    const long long version = platform::roundHalfEven(platform::readLeadingNumber(versionText));

    if (!in.nextLine(line)) return false;
    // Without a comma, find returns npos and the whole line is taken. The text is copied because
    // the view ends with the reader.
    record.name = std::string(line.substr(0, line.find(',')));
    if (!in.nextLine(line)) return false;
    record.kind = std::string(line.substr(0, line.find(',')));

    std::vector<std::string_view> f;
    if (!in.nextFields(6, f)) return false;
    if (!fieldReal(f[0], record.width)) return false;
    if (!fieldReal(f[1], record.height)) return false;
    if (!fieldReal(f[2], record.depth)) return false;
    if (!fieldReal(f[3], record.volume)) return false;
    if (!fieldReal(f[4], record.centroidX)) return false;
    if (!fieldReal(f[5], record.centroidY)) return false;

    int16_t layers = 0;
    if (!readCount(in, kShapeLayerMax, layers)) return false;
    record.layerCount = layers;
    for (int i = 0; i < layers; ++i) {
        if (!in.nextFields(3, f)) return false;
        if (!fieldReal(f[0], record.layerHeight[i])) return false;
        if (!fieldReal(f[1], record.layerDeltaVolume[i])) return false;
        if (!fieldReal(f[2], record.layerVolume[i])) return false;
    }

    int16_t points = 0;
    if (!readCount(in, kShapePointMax, points)) return false;
    record.pointCount = points;
    // Points and segments are stored from index 1, as segment lines number their points from 1;
    // layers start at 0.
    for (int i = 1; i <= points; ++i) {
        if (!in.nextFields(2, f)) return false;
        if (!fieldReal(f[0], record.pointX[i])) return false;
        if (!fieldReal(f[1], record.pointY[i])) return false;
    }

    int16_t segments = 0;
    if (!readCount(in, kShapeSegmentMax, segments)) return false;
    record.segmentCount = segments;
    // Files before version 2 have no third field; their segments keep the kind 0 set below.
    const std::size_t perLine = version >= 2 ? 3 : 2;
    for (int i = 1; i <= segments; ++i) {
        if (!in.nextFields(perLine, f)) return false;
        int16_t from = 0, to = 0, dotted = 0;
        if (!fieldInt16(f[0], from) || !fieldInt16(f[1], to)) return false;
        if (perLine == 3 && !fieldInt16(f[2], dotted)) return false;
        // A line must join two points of the drawing.
        if (from < 1 || from > points || to < 1 || to > points) return false;
        record.segmentStart[i] = from;
        record.segmentEnd[i] = to;
        record.segmentKind[i] = dotted;
    }

    // Version 0 files end after the segments, and the per-layer fields keep their cleared values.
    if (version >= 1) {
        std::string_view item;
        if (!in.nextItem(item)) return false;
        int16_t perLayer = 0;
        if (!fieldInt16(item, perLayer)) return false;
        record.centroidPerLayer = perLayer;
        // One value per layer is required even when the switch just read is 0; a missing one fails
        // the whole read.
        for (int i = 0; i < layers; ++i) {
            if (!in.nextItem(item)) return false;
            if (!fieldReal(item, record.layerCentroidX[i])) return false;
        }
    }
    return true;
}

bool readBlockShapeFile(DataSet& ds, BlockShape& record, std::string_view name)
{
    return readBlockShapeFromPath(record, shapeFilePath(ds.working.ShapeFolder, name));
}

bool readBlockShapeFile(BlockShape& record, std::string_view name)
{
    return readBlockShapeFile(data(), record, name);
}

// Texts must match exactly and numbers within the tolerance. Only the entries covered by the
// counts are compared, so leftovers beyond them do not matter.
bool shapesEqual(const BlockShape& a, const BlockShape& b)
{
    if (a.name != b.name || a.kind != b.kind) return false;
    if (!nearlyEqual(a.width, b.width) || !nearlyEqual(a.depth, b.depth) ||
        !nearlyEqual(a.height, b.height) || !nearlyEqual(a.centroidX, b.centroidX) ||
        !nearlyEqual(a.centroidY, b.centroidY) || !nearlyEqual(a.volume, b.volume))
        return false;
    if (a.centroidPerLayer != b.centroidPerLayer || a.layerCount != b.layerCount) return false;
    // The counts are already known to be equal, so checking one keeps the indexes into both
    // records in range. A count out of range makes the shapes unequal; points and segments are
    // treated the same way.
    if (a.layerCount < 0 || a.layerCount > kShapeLayerMax) return false;
    for (int i = 0; i < a.layerCount; ++i) {
        if (!nearlyEqual(a.layerHeight[i], b.layerHeight[i]) ||
            !nearlyEqual(a.layerDeltaVolume[i], b.layerDeltaVolume[i]) ||
            !nearlyEqual(a.layerVolume[i], b.layerVolume[i]) ||
            !nearlyEqual(a.layerCentroidX[i], b.layerCentroidX[i]))
            return false;
    }
    if (a.pointCount != b.pointCount) return false;
    if (a.pointCount < 0 || a.pointCount > kShapePointMax) return false;
    for (int i = 1; i <= a.pointCount; ++i) {
        if (!nearlyEqual(a.pointX[i], b.pointX[i]) || !nearlyEqual(a.pointY[i], b.pointY[i]))
            return false;
    }
    if (a.segmentCount != b.segmentCount) return false;
    if (a.segmentCount < 0 || a.segmentCount > kShapeSegmentMax) return false;
    for (int i = 1; i <= a.segmentCount; ++i) {
        if (a.segmentStart[i] != b.segmentStart[i] || a.segmentEnd[i] != b.segmentEnd[i] ||
            a.segmentKind[i] != b.segmentKind[i])
            return false;
    }
    return true;
}

// Returns the index of the equal or newly added entry, or -1 when the file cannot be read or the
// table is full. ds.LoadedShapeRecord is overwritten in every case, even when nothing is added.
int16_t addShapeFromFile(DataSet& ds, std::string_view name)
{
    if (!readBlockShapeFile(ds, ds.LoadedShapeRecord, name)) return -1;
    ShapeTable& table = ds.shapes;
    const int count = std::clamp<int>(table.shapeCount, 0, static_cast<int>(kShapeTableCapacity));
    // The search comes before the capacity check, so a shape already present is still found in a
    // full table.
    for (int i = 0; i < count; ++i) {
        if (shapesEqual(table.entries[i], ds.LoadedShapeRecord)) return static_cast<int16_t>(i);
    }
    // The table holds no more entries than its capacity; a full table takes no new shape.
    if (count >= static_cast<int>(kShapeTableCapacity)) return -1;
    table.entries[count] = ds.LoadedShapeRecord;
    table.shapeCount = static_cast<int16_t>(count + 1);
    return static_cast<int16_t>(count);
}

int16_t addShapeFromFile(std::string_view name) { return addShapeFromFile(data(), name); }

// Does nothing when the index is outside the table or a layered block in the used slots still
// refers to the shape.
void removeUnusedShape(DataSet& ds, int16_t index)
{
    ShapeTable& table = ds.shapes;
    const int count = std::clamp<int>(table.shapeCount, 0, static_cast<int>(kShapeTableCapacity));
    if (index < 0 || index >= count) return;
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        const BlockRecord& b = ds.blocks.slots[s];
        if (b.blockType == kBlockLayered && b.layered.shapeIndex == index) return;
    }
    // The vacated last entry keeps its old contents.
    for (int i = index; i + 1 < count; ++i) table.entries[i] = table.entries[i + 1];
    table.shapeCount = static_cast<int16_t>(count - 1);
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        BlockRecord& b = ds.blocks.slots[s];
        // Follows the shift of the entries: after removing index 1 of four shapes, a block that
        // used shape 3 must use 2. Indexes held anywhere else would have to be adjusted by their
        // holder.
        if (b.blockType == kBlockLayered && b.layered.shapeIndex > index) --b.layered.shapeIndex;
    }
}

void removeUnusedShape(int16_t index) { removeUnusedShape(data(), index); }

// Takes the first line of the setting file as the folder, unchanged. If the file cannot be read or
// has no lines, the program folder is used, and that choice is not written to disk.
void readShapeFolderSetting(DataSet& ds)
{
    const fs::path file =
        platform::resolveNoCase(fs::path(ds.working.ProgramFolder), std::string(kShapeFolderSettingFile));
    std::optional<std::vector<std::string>> lines = platform::readTextLines(file);
    if (lines && !lines->empty()) {
        ds.working.ShapeFolder = (*lines)[0];
        return;
    }
    ds.working.ShapeFolder = ds.working.ProgramFolder + "/";
}

void readShapeFolderSetting() { readShapeFolderSetting(data()); }

// Writes the folder as the single line that readShapeFolderSetting takes back, replacing nothing
// in the data set; the result tells whether writing succeeded.
bool writeShapeFolderSetting(const DataSet& ds)
{
    const fs::path file =
        platform::resolveNoCase(fs::path(ds.working.ProgramFolder), std::string(kShapeFolderSettingFile));
    return platform::writeTextLines(file, {ds.working.ShapeFolder});
}

bool writeShapeFolderSetting() { return writeShapeFolderSetting(data()); }

}  // namespace design
