// The engine's data model as process-wide tables: filled once per run by the condition
// file reader, read by every step. resetEngineData() returns all of them to zero (the
// state at start-up), so that one process can run the engine more than once.
//
// Result tables of the steps (lists, per-case or per-check-point records) are filled and
// reset once per tide level, case or trial step, and a dimension trial runs the chain up
// to a hundred times: hold them in a GrowingTable (engine/core/growing_table.h), whose
// records come into use as they are written and whose clear() touches only those, never
// in a std::array of records sized by the capacity. Give the record default member
// values equal to its cleared state, keep the capacity as the check of the producer (a
// full table is a fatal input error) and reset with clear().
#pragma once
#include <array>

#include "engine/core/anchor_tables.h"
#include "engine/core/condition_data.h"
#include "engine/core/run_values.h"
#include "engine/core/section_polygons.h"
#include "engine/core/wall_records.h"
#include "engine/core/wave_conditions.h"

namespace engine {

extern ConditionData condition;

extern BlockTable blockTable;
extern SparseTable<BlockShape, kBlockShapes> blockShapes;
extern int blockShapeCount;
extern std::array<CheckPointRecord, kCheckPoints> checkPoints;
extern int checkPointCount;
extern std::array<GroundSection, kGroundSections> groundSections;
extern int groundSectionCount;
extern OtherForceTable otherForces;
extern LimitStateForceTable limitStateForces;
extern TrialForceTable trialForces;
extern DimensionPointTable dimensionPoints;

extern WaveConditions waveConditions;
extern TsunamiConditions tsunamiConditions;
extern LimitStateWaveConditions limitStateWaves;
extern PressureIntensityTable pressureIntensities;
extern WaterLevelTrialSettings waterLevelTrial;
extern WaterLevelHistory waterLevelHistory;
extern WaveForceTrialSettings waveForceTrial;

// Shorthand for a block slot.
inline BlockRecord& block(int slot) { return blockTable.blocks[static_cast<std::size_t>(slot)]; }

// Zero every table above, the run-wide values and the section polygons.
void resetEngineData();

}  // namespace engine
