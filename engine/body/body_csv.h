// CSV tables of the weights and the buoyancy for the user: five files of complete element
// lists and five files of the sums above every check point, rewritten at every run in the
// program folder (CP932, CR LF). Nothing in the system reads them back.
#pragma once
#include "engine/body/checkpoint_loads.h"
#include "engine/body/elements.h"
#include "engine/core/csv_file.h"

namespace engine {

// "壁体重量.CSV", "壁体浮力.CSV", "壁体浮力岩着時.CSV", "壁体浮力岩着時-津波.CSV",
// "壁体浮力全断面.CSV". Returns 0.
int writeWeightBuoyancyCsv();

// "検討点毎の自重.CSV", "検討点毎の浮力(通常).CSV", "検討点毎の浮力(岩着).CSV",
// "検討点毎の自重(中詰め控除).CSV", "検討点毎の浮力(中詰め控除).CSV". Returns 0.
int writeCheckPointWeightCsv();

// One list block: every element with rows (its row table, totals and weight per metre),
// then the division lines of every element. mode 0 weight, 1 buoyancy.
void writeElementListCsv(CsvTable& out, const ElementList& list, int mode);

// One group of per-check-point sums: each check point with its own elements (separate) or
// with the elements new at it and the sums carried down (chained).
void writeCheckPointCsvSeparate(CsvTable& out, const CheckPointLoadGroup& group);
void writeCheckPointCsvChained(CsvTable& out, const CheckPointLoadGroup& group);

// A name as one CSV field: quoted (with inner quotes doubled) when it holds a comma or a
// double quote, so that a user's name cannot shift the columns; otherwise as it is.
std::string csvField(const std::string& text);

}  // namespace engine
