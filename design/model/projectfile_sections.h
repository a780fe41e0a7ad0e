// The sections of the project data file, each described once as a walk over its lines.
//
// A walk gets the file side (`SectionIO`) and two data sets: `cur`, the data set being
// written or read, and `tpl`, the source of the template form. While reading, and while
// writing in modes 0 and 1, both are the same data set; while writing the initial data
// file (mode 2), `tpl` is a data set at the defaults of a new data set, so that a line
// whose template is "the defaults" is written from it and a line that always carries the
// current values is written from `cur`.
#pragma once
#include "design/model/dataset.h"
#include "design/model/projectfile_io.h"

namespace design::pfile {

inline constexpr int16_t kWriterVersion = 6013;

using SectionWalk = void (*)(SectionIO& io, DataSet& cur, DataSet& tpl);

// The header: version, title, job name and lines 4 to 95 + n.
void walkHeader(SectionIO& io, DataSet& cur, DataSet& tpl);

// One other-force row (four lines), shared by the three force tables.
void walkOtherForceRow(SectionIO& io, OtherForceRow& row);

// The items of a block slot whose kind has none in "#壁体構成" (catalogue blocks, empty
// slots): called by walkBlockTable for such slots when given.
using OtherBlockKindWalk = void (*)(SectionIO& io, BlockRecord& rec);

// The block table and the shape table of "#壁体構成": the block count, the 20 slots and the
// shapes.
void walkBlockTable(SectionIO& io, BlockTable& blocks, ShapeTable& shapes,
                    OtherBlockKindWalk otherKind = nullptr);

// One record of "#入力強度": per face the segment count (at most 8) and the segments, the
// uplift of the 15 check points, the buoyancy line.
void walkIntensityRecord(SectionIO& io, PressureIntensityRecord& rec);

// The water-level history of "#水位トライアル": its title, the row count and the rows
// (reading sizes the rows to the count first and rebuilds the summary at the end).
void walkWaterLevelHistory(SectionIO& io, WaterLevelHistory& history);

struct SectionSpec {
    const char* marker;        // the marker line
    int16_t minVersion;        // read only from this data version on (0: always)
    SectionWalk walk;          // the lines after the marker
    void (*whenNotRead)(DataSet&);  // what a file without the section gets (or null)
    bool errorBox;             // a read error inside shows the box of the partial factors
};

// The 27 sections in file order.
const SectionSpec* sectionTable();
inline constexpr int kSectionCount = 27;
inline constexpr int kAlwaysReadSections = 10;

// The message of a read error inside "#H30港湾基準".
inline constexpr const char* kH30ReadErrorText =
    "設計条件その３(H30部分係数法)読み込み時エラー。設定を見直して下さい。";
inline constexpr const char* kH30ReadErrorCaption = "ReadError";

}  // namespace design::pfile
