// Fixtures of the tests of the input check and the runs (included by tests only): a data
// set that passes every check, and section queries of its one rectangle.
#pragma once
#include "design/model/defaults.h"
#include "design/shell/input_check.h"

#include <memory>
#include <utility>
#include <vector>

namespace design::test {

// A wall of one rectangle from (10, -2) to (20, 5); its corners are the only vertices.
class FakeSection : public SectionQueries {
public:
    double bottom = -2;
    std::vector<std::pair<double, double>> vertices{{10, -2}, {20, -2}, {20, 5}, {10, 5}};
    double extentMin = 10, extentMax = 20;
    double wallBottomLevel() const override { return bottom; }
    bool vertexRange(int slot, int& first, int& end) const override {
        if (slot != 0) return false;
        first = 0;
        end = static_cast<int>(vertices.size());
        return true;
    }
    bool vertexCoordinates(int slot, int i, double& x, double& y) const override {
        if (slot != 0) return false;
        x = vertices[i].first;
        y = vertices[i].second;
        return true;
    }
    void wallBottomExtentAtLastCheckPoint(double& minX, double& maxX) const override {
        minX = extentMin;
        maxX = extentMax;
    }
};

// A data set that passes every check: port standard, safety factors, one rectangle, one
// check point on its bottom with both toes and the negative point on vertices, no case on.
inline std::unique_ptr<DataSet> validDataSet() {
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    ds->conditions.DesignStandard = 1;
    ds->conditions.CalculationMethod = 0;
    for (auto& tide : ds->activeCases.caseSwitch)
        for (auto& action : tide) action.fill(2);
    ds->blocks.slots[0].blockType = kBlockRectangle;
    ds->blocks.BlockCount = 1;
    auto& p = ds->blocks.slots[0].polygon;
    const double corners[4][2] = {{10, -2}, {20, -2}, {20, 5}, {10, 5}};
    for (int i = 0; i < 4; ++i) {
        p.vertexX[10 + i] = corners[i][0];
        p.vertexY[10 + i] = corners[i][1];
    }
    ds->checkPoints.CheckPointCount = 1;
    CheckPointRecord& r = ds->checkPoints.records[0];
    r.index = 0;
    r.relatedBlockCount = 1;
    r.relatedBlocks[0] = 1;
    r.pointX[0] = 10;
    r.pointLevel[0] = -2;
    r.pointX[1] = 20;
    r.pointLevel[1] = -2;
    r.frontToeX = 10;
    r.frontToeY = -2;
    r.rearToeX = 20;
    r.rearToeY = -2;
    r.frictionCoefficient = 0.6;
    r.provisionalBackfillMethod = 1;
    ds->groundSections.GroundSectionCount = 0;
    ds->anchor.anchorCheck = 0;
    ds->intensities.intensitySource = 0;
    ds->tideLevels.names[0] = "H.W.L.";
    ds->tideLevels.levels[0] = 1.0;
    return ds;
}

// Port standard, Goda formula, wave crest of tide 0 on; depths h = hb = 11, d = 3,
// h' = 3 and the wall bottom at h'.
inline void portGodaCrest(DataSet& ds) {
    ds.activeCases.caseSwitch[0][0][0] = 1;
    WaveConditions& w = ds.waves;
    w.portPressureFormula = 0;
    w.slopingTopFormula = 0;
    w.frontGroundLevel[0] = -10;
    w.offshoreGroundLevel[0] = -10;
    w.depthDLevel = -2;
    w.depthHPrimeLevel = -2;
    w.waveLengthMode[0] = 0;
    w.wavePeriod[0] = 10;
    w.maximumWaveHeight[0] = 5;
    w.lambdaMode[0] = 0;
    ds.intensities.intensitySource = 0;
}

}  // namespace design::test
