// Loads above every check point: the weight of each member element with its design value
// per factor column, the seismic inertia force, their lever arms and moments about the
// check point (direction 0) and about its negative-pressure point (direction 1), and the
// totals. The same summation serves the weight lists and the buoyancy lists.
#pragma once
#include <array>
#include <string>

#include "engine/body/elements.h"
#include "engine/core/growing_table.h"
#include "engine/core/wall_records.h"

namespace engine {

inline constexpr int kMaxLoadEntries = 40;

// One counted element above a check point.
struct CheckPointLoadEntry {
    int blockSlot = -1;
    int materialClass = -1;
    int deductFlag = 0;
    std::string letter;          // block letter: 'A' + drawing order
    std::string name;            // element name
    int reserved = 0;
    double weightChar = 0;       // characteristic weight (kN/m)
    double unitFactor = 1.0;
    double weightBase = 0;
    double factor = 0;           // gamma of the material class in the record's column
    double weightDesign = 0;     // Wd = gamma * weightBase
    double inertia = 0;          // H = Wd * khDesign
    double armX1 = 0, armX2 = 0;
    double momentX1 = 0, momentX2 = 0;
    double armY1 = 0, armY2 = 0;
    double momentY1 = 0, momentY2 = 0;
};

struct CheckPointLoadRecord {
    int count = 0;
    GrowingTable<CheckPointLoadEntry, kMaxLoadEntries> entries;
    double kh = 0, khFactor = 1.0, khDesign = 0;
    double sumWeight = 0, sumInertia = 0;
    double sumMomentX1 = 0, sumMomentX2 = 0;
    double carryArmX1 = 0, carryArmX2 = 0;
    double carryMomentX1 = 0, carryMomentX2 = 0;
    double sumMomentY1 = 0, sumMomentY2 = 0;
    double carryArmY1 = 0, carryArmY2 = 0;
    double carryMomentY1 = 0, carryMomentY2 = 0;
};

// The records of one group, one per check point (each an allocation of its own: most walls
// have a few check points, and a run fills many groups); a check point beyond those in use
// reads as a cleared record.
using CheckPointLoadGroup = GrowingTable<CheckPointLoadRecord, kCheckPoints, 1>;

// The loads of one tide level.
struct CheckPointLoadTable {
    std::array<CheckPointLoadGroup, kFactorColumns> weightGroups;
    std::array<int, kFactorColumns> weightFactorIsOne{};
    std::array<int, kFactorColumns> inertiaFactorIsOne{};
    std::array<CheckPointLoadGroup, kFactorColumns> buoyancyGroups;
    std::array<int, kFactorColumns> levelFactorDiffers{};
    CheckPointLoadGroup rockSeatedGroup;
    CheckPointLoadGroup rockSeatedTsunamiGroup;
    std::array<CheckPointLoadGroup, kFactorColumns> fillDeductedWeightGroups;
    std::array<CheckPointLoadGroup, kFactorColumns> fillDeductedBuoyancyGroups;
    CheckPointLoadGroup fillDeductedRockSeatedGroup;
    int buoyancyActs = 0;
    CheckPointLoadGroup wholeSectionGroup;               // first tide level's table only
    CheckPointLoadGroup fillDeductedWholeSectionGroup;   // first tide level's table only
    std::array<CheckPointLoadGroup, kTsunamiColumns> pushGroups;
    std::array<CheckPointLoadGroup, kTsunamiColumns> pullGroups;
    std::array<CheckPointLoadGroup, kTsunamiColumns> fillDeductedPushGroups;
    std::array<CheckPointLoadGroup, kTsunamiColumns> fillDeductedPullGroups;
};

// One table per tide level, made on the heap on first use.
std::array<CheckPointLoadTable, kTideCount>& checkPointLoadTables();

// For check point i and block slot k: the check point whose sums first take the block (i,
// or i - 1 when the check point above has it too), -1 when the block is not above i, -99
// when the check point above has it and i has not.
using RelatedBlockTableType = std::array<std::array<int, kBlockSlots>, kCheckPoints>;
extern RelatedBlockTableType RelatedBlockTable;
extern int RelatedBlockCheckResult;   // 1 "OK" (cumulative sums), 0 "OUT" (direct sums)

// Fills every record of the group below checkPointCount from the list; column -1 stands
// for no partial factors (gamma = 1.0, gamma Kh = 1.0); fillDeducted 1 leaves out the
// elements whose deductFlag is 1 or more.
void sumCheckPointLoadsDirect(const ElementList& list, CheckPointLoadGroup& group, int column,
                              int fillDeducted);

// The same totals by the cumulative method: each record lists only the blocks new at its
// check point and carries the sums of the check point above, with their moments shifted.
void sumCheckPointLoadsCumulative(const ElementList& list, CheckPointLoadGroup& group,
                                  const RelatedBlockTableType& related, int column,
                                  int fillDeducted);

// Fills the weight groups of the tables from the weight lists.
void computeCheckPointWeights();

void resetCheckPointLoadGroup(CheckPointLoadGroup& group);
void resetCheckPointLoads();

}  // namespace engine
