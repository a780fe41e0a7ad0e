// The settlement shift, step by step over the data set.
#include "design/dialogs/settlement_shift.h"

#include "design/model/block_outline.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

// The number of entries a count names, kept within the table it counts.
int inUse(int count, std::size_t capacity) { return std::clamp(count, 0, static_cast<int>(capacity)); }

bool isSet(double x, double y) { return x != kUnsetCoordinate && y != kUnsetCoordinate; }

struct Mover {
    double dx, dy;
    void point(double& x, double& y) const {
        x += dx;
        y += dy;
    }
    // A point that is not set (9999 in either coordinate) stays so.
    void setPoint(double& x, double& y) const {
        if (isSet(x, y)) point(x, y);
    }
    void level(double& y) const { y += dy; }
    // The placement, label and reference point of a block part.
    void part(BlockPartHeader& h) const {
        point(h.placementX, h.placementY);
        point(h.labelX, h.labelY);
        point(h.centroidX, h.centroidY);
    }
};

void moveArbitraryShape(PolygonBlockPart& p, const Mover& m) {
    if (std::fabs(p.placementX) >= 0.0001 || std::fabs(p.placementY) >= 0.0001) {
        // The vertices are relative to the placement point: they go with it.
        m.point(p.placementX, p.placementY);
    } else {
        // The placement point stays at the origin; the vertices are absolute coordinates.
        const int n = inUse(p.vertexCount, kPolygonVertexCapacity);
        for (int i = 0; i < n; ++i) m.setPoint(p.vertexX[i], p.vertexY[i]);
    }
    m.point(p.labelX, p.labelY);
    m.point(p.centroidX, p.centroidY);
}

void moveBlocks(DataSet& ds, const Mover& m) {
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot) {
        BlockRecord& b = ds.blocks.slots[slot];
        switch (b.blockType) {
        case kBlockArbitrary: moveArbitraryShape(b.polygon, m); break;
        case kBlockRectangle: m.part(b.polygon); break;
        case kBlockCaisson:
        case kBlockCellular: m.part(b.caisson); break;
        case kBlockUpright: m.part(b.upright); break;
        case kBlockLayered: m.part(b.layered); break;
        case kBlockSlopingTopCaisson: m.part(b.slopingTop); break;
        default: break;  // empty slots and catalogue values (kind 5) hold no placement
        }
        buildBlockOutline(ds, slot);
    }
}

void moveCheckPoints(CheckPointTable& t, const Mover& m) {
    const int n = inUse(t.CheckPointCount, kCheckPointCapacity);
    for (int j = 0; j < n; ++j) {
        CheckPointRecord& r = t.records[j];
        m.setPoint(r.pointX[0], r.pointLevel[0]);
        m.setPoint(r.pointX[1], r.pointLevel[1]);
        m.setPoint(r.frontToeX, r.frontToeY);
        m.setPoint(r.rearToeX, r.rearToeY);
        // The crest level of a provisional back-fill.
        if (r.provisionalBackfillMethod > 1) m.level(r.provisionalBackfillValues[0]);
    }
}

// The ground levels of the wave sets 0 .. n-1 (seaward and at the wall front) and the
// levels at the depths d and h' beside them.
template <class Waves>
void lowerWaveLevels(Waves& w, int n, const Mover& m) {
    n = inUse(n, w.frontGroundLevel.size());
    for (int k = 0; k < n; ++k) {
        m.level(w.offshoreGroundLevel[k]);
        m.level(w.frontGroundLevel[k]);
    }
    m.level(w.depthDLevel);
    m.level(w.depthHPrimeLevel);
}

template <std::size_t C, std::size_t R>
void moveForces(ForceRowTable<C, R>& t, int cases, const Mover& m) {
    for (int c = 0; c < cases; ++c) {
        const int n = inUse(t.rowCounts[c], R);
        for (int i = 0; i < n; ++i) m.point(t.rows[c][i].positionX, t.rows[c][i].positionY);
    }
}

void lowerDesignConditionLevels(DesignConditions& d, const Mover& m) {
    if (d.waveUpperLimitMode == 1) m.level(d.waveUpperLimitLevel);  // the crown level, entered
    if (d.waveLowerLimitMode == 1) m.level(d.waveLowerLimitLevel);
    if (d.dynamicPressureGroundMode == 2) {
        m.level(d.dynamicPressureGroundOutside);
        m.level(d.dynamicPressureGroundInside);
    }
    if (d.cellularPullOutCheck == 1) {
        const int n = inUse(d.pullOutLoadLayerCount, d.pullOutLoadLayers.upperLevel.size());
        for (int k = 0; k < n; ++k) {
            m.level(d.pullOutLoadLayers.upperLevel[k]);
            m.level(d.pullOutLoadLayers.lowerLevel[k]);
        }
    }
}

void lowerGroundReferenceLevels(GroundSectionTable& t, const Mover& m) {
    for (int s = 0; s < kGroundSectionsUsed; ++s) {
        GroundSection& g = t.sections[s];
        // cohesion: k, c at the reference level, the reference level; scp[5] and scp[7]: k
        // and the reference level of the clay between the sand piles.
        if ((g.groundKind == 2 || g.groundKind == 3) && std::fabs(g.cohesion[0]) > 0.0001) m.level(g.cohesion[2]);
        if ((g.groundKind == 4 || g.groundKind == 5) && std::fabs(g.scp[5]) > 0.0001) m.level(g.scp[7]);
    }
}

}  // namespace

void applySettlementShift(DataSet& ds, const SettlementShift& shift) {
    const Mover m{shift.horizontalShift, -shift.settlement};

    moveBlocks(ds, m);
    moveCheckPoints(ds.checkPoints, m);
    lowerWaveLevels(ds.waves, kTideLevelsUsed, m);

    // Limit-state waves: the ultimate and serviceability sets 0-3 and the fatigue sets.
    LimitStateWaveConditions& ls = ds.limitStateWaves;
    if (ls.limitStateSwitch == 1) {
        lowerWaveLevels(ls.ultimateSets, 4, m);
        lowerWaveLevels(ls.fatigueSets, ls.fatigueSetCount, m);
    }

    DimensionPointTable& dim = ds.dimensionPoints;
    for (int s = 0; s < kDimensionSetsUsed; ++s) {
        const int n = inUse(dim.pointCounts[s], kDimensionPointCapacity);
        for (int i = 0; i < n; ++i) m.point(dim.pointX[s][i], dim.pointY[s][i]);
    }

    moveForces(ds.otherForces, kLoadCasesUsed, m);
    moveForces(ds.limitStateForces, kLimitStateCasesUsed, m);
    moveForces(ds.trialForces, static_cast<int>(kTrialForceCaseCapacity), m);

    lowerDesignConditionLevels(ds.conditions, m);

    // The slope points A and B of the upper-sloping breakwater formulas.
    if (ds.waves.slopingTopFormula > 0) {
        m.point(ds.waves.slopeLowerEnd[0], ds.waves.slopeLowerEnd[1]);
        m.point(ds.waves.slopeUpperEnd[0], ds.waves.slopeUpperEnd[1]);
    }

    lowerGroundReferenceLevels(ds.groundSections, m);

    // The anchor's placing position, whether an anchor is used or not.
    m.point(ds.anchor.anchorX, ds.anchor.anchorY);
}

}  // namespace design
