// Caissons shared by the tests of the floating examination.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "design/checks/floating_calculation.h"
#include "design/model/dataset.h"
#include "platform/notifier.h"

#include <memory>
#include <vector>

namespace design::testing {

// The caisson of the caisson-breakwater example: B 16, H 18, L 20, footings of 1.0 x 0.8 on
// both sides with a haunch of 0.3, bottom slab 0.8, side walls 0.5, end walls 0.4,
// partitions 0.2, haunches 0.2, 4 x 5 rooms of 3.6 x 3.68, unit weight 24.0.
inline CaissonBlockPart exampleCaisson() {
    CaissonBlockPart k;
    k.name = "ケーソン";
    k.footingType = 1;
    k.unitWeights[0] = 24.0;
    k.unitWeights[1] = 13.9;
    k.height = 18.0;
    k.bottomSlabThickness = 0.8;
    k.footingHeight = 0.8;
    k.width = 16.0;
    k.footingLength = 1.0;
    k.sideWallThicknessTransverse = 0.5;
    k.partitionThicknessTransverse = 0.2;
    k.length = 20.0;
    k.sideWallThicknessLongitudinal = 0.4;
    k.partitionThicknessLongitudinal = 0.2;
    k.haunchWidth = 0.2;
    k.haunchHeight = 0.2;
    k.footingHaunch = 0.3;
    k.roomCountTransverse = 4;
    k.roomCountLongitudinal = 5;
    for (int r = 0; r < 4; ++r) k.roomWidthsTransverse[static_cast<std::size_t>(r)] = 3.6;
    for (int r = 0; r < 5; ++r) k.roomWidthsLongitudinal[static_cast<std::size_t>(r)] = 3.68;
    return k;
}

inline void setRooms(CaissonBlockPart& k, std::initializer_list<double> across, std::initializer_list<double> along) {
    k.roomWidthsTransverse = {};
    k.roomWidthsLongitudinal = {};
    std::size_t i = 0;
    for (double w : across) k.roomWidthsTransverse[i++] = w;
    k.roomCountTransverse = static_cast<int16_t>(i);
    i = 0;
    for (double l : along) k.roomWidthsLongitudinal[i++] = l;
    k.roomCountLongitudinal = static_cast<int16_t>(i);
}

// A data set whose slot holds the caisson, seawater 10.1 kN/m3, rounding half up.
inline DataSet dataSetWith(const CaissonBlockPart& caisson, int slot = 0) {
    DataSet ds;
    ds.conditions.SeawaterUnitWeight = 10.1;
    ds.report.RoundingSwitches = {1, 0};
    BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    b.blockType = kBlockCaisson;
    b.caisson = caisson;
    ds.blocks.BlockCount = 1;
    return ds;
}

// The dialog's defaults: ballast 0 (22.6), stabiliser 1 0 (18.0), tolerance 0.005, pitch
// 0.01, no mat, stabiliser 2 0 (22.6), freeboard 1.0, clearance 1.0, mound depth 0, no load.
inline FloatingStabilityInputs defaultInputs() {
    FloatingStabilityInputs in;
    in.inputValues = {0.0, 22.6, 0.0, 18.0, 0.005, 0.01, 0.0, 0.0, 0.0, 22.6, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0};
    in.inputNames = {"コンクリート", "砂", "押さえｺﾝｸﾘｰﾄ", ""};
    return in;
}

// What a page writer saw at each call (pass -1: the off-centre report).
struct PageCall {
    int pass;
    FloatingStabilityRecord record;
    FloatingLayerSettings settings;
    int stabiliser1Rows;
    double weight;
};

class RecordingPages : public FloatingPageWriter {
public:
    void writeFloatingPagesCentred(const FloatingPageInput& p, int16_t pass) override { record(p, pass); }
    void writeFloatingPagesOffCentre(const FloatingPageInput& p) override { record(p, -1); }
    std::vector<PageCall> calls;
private:
    void record(const FloatingPageInput& p, int pass) {
        calls.push_back(
            {pass, p.state.record, p.state.settings, p.state.stabiliser1Table.memberCount, p.state.summary.sumWeight});
    }
};

// One calculation with its data set, inputs, state, pages and boxes.
struct Run {
    std::unique_ptr<DataSet> data;
    FloatingStabilityInputs inputs = defaultInputs();
    FloatingCalculationState state;
    RecordingPages pages;
    platform::RecordingNotifier boxes;

    FloatingServices services() { return FloatingServices{*data, pages, boxes, "Morvane6"}; }
};

inline std::unique_ptr<Run> runOn(const CaissonBlockPart& caisson, double seawater = 10.1) {
    auto r = std::make_unique<Run>();
    r->data = std::make_unique<DataSet>(dataSetWith(caisson));
    r->data->conditions.SeawaterUnitWeight = seawater;
    return r;
}

}  // namespace design::testing
