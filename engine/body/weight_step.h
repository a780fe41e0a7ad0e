// The wall-weight step: for each tide level in use, the weight of every block that belongs
// to at least one check point as elements of the weight lists, then the weight, inertia
// force and moments above every check point. Along the way it decides whether the weight
// depends on the tide level at all, checks how the blocks are shared between consecutive
// check points (関連ブロックチェック.csv) and marks the factor columns whose weight and
// seismic partial factors are 1.0.
#pragma once
#include "engine/body/checkpoint_loads.h"
#include "engine/body/elements.h"

namespace engine {

// 1: the weight does not depend on the tide level; only the first weight list and the
// first tide level's check-point groups are filled, and every reader takes them for all
// tide levels. 0: one list per tide level in use.
extern int WeightSingleListFlag;

// The step of the calculation chain. Returns 0.
int computeWallWeights();

// Fills the weight list of tide level `tide` (0-3) in drawing order. Returns 0.
int computeBlockWeightsByType(int tide);

// Fills RelatedBlockTable, writes 関連ブロックチェック.csv in the program folder and returns
// 1 ("OK") or 0 ("OUT").
int writeRelatedBlockCheck();

// Sets weightFactorIsOne and inertiaFactorIsOne of every tide level's table.
void setPartialFactorFlags();

// 1 when block `slot` belongs to at least one check point in use.
bool blockBelongsToCheckPoint(int slot);

// Reuse over the steps of a trial. A trial that changes only what acts on the wall from
// step to step (the tsunami, not the tide levels) holds a StepReuse while its steps run:
// the wall weights and the buoyancy at the tide levels that one step computes are then kept
// and handed back to every later step whose tide levels, levels of use, wall bottom and top
// of the pressure action are the same, instead of being computed again. Everything else
// they depend on (blocks, check points, factors) a trial does not change.
class StepReuse {
public:
    StepReuse();
    ~StepReuse();
    StepReuse(const StepReuse&) = delete;
    StepReuse& operator=(const StepReuse&) = delete;
};

// The inputs of the kept results as they stand now, compared bit for bit.
struct StepReuseKey {
    double tideLevels[kTideCount] = {};
    int tideInUse[kTideCount] = {};
    double wallBottom = 0, workingTop = 0;
    static StepReuseKey now();
    bool operator==(const StepReuseKey& other) const;
};

// True while a StepReuse is held.
bool stepReuseActive();

// 0 when no StepReuse is held, else a number of its own for each StepReuse: results that
// a later step may reuse are kept under it (as the widths of the wall at the check points).
int stepReuseGeneration();

// Puts the kept results that the current step borrowed back (resetElementLists calls it
// before it clears the lists).
void returnBorrowedResults();

}  // namespace engine
