// The other external forces of the load cases: the user's force rows of a case turned, per
// check point, into three lists (vertical forces with horizontal lever arms, horizontal
// forces with vertical lever arms, passive resistances), each entry with its moment about
// the rotation point of the case's direction and its design values in the five factor
// columns (0 characteristic, 1 sliding, 2 overturning, 3 mean value, 4 bearing capacity),
// and each list summed per column.
//
// Units: forces kN/m, lever arms m, moments kN·m/m. Every value is rounded to 0.001
// (roundToUnit, mode 0) when computed; the sums add the rounded design values.
#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/condition_data.h"
#include "engine/core/wall_records.h"

namespace engine {

inline constexpr int kFactorColumnCount = 5;
// Width of an entry's name in CP932 bytes; a longer row name is cut on a character boundary.
inline constexpr int kOtherForceNameWidth = 21;

struct OtherForceEntry {
    std::string name;                          // UTF-8, at most 21 CP932 bytes
    double force = 0;                          // V, H or abs(H) of a passive resistance
    double arm = 0;                            // lever arm (m)
    double moment = 0;                         // entered moment or force x arm
    int momentGiven = 0;                       // 1 the moment is the entered value
    double factor[kFactorColumnCount] = {1, 1, 1, 1, 1};
    double designForce[kFactorColumnCount] = {};    // force x factor
    double designMoment[kFactorColumnCount] = {};   // moment x factor
};

struct OtherForceList {
    std::vector<OtherForceEntry> entries;      // in the order of the case's rows
    double sumForce[kFactorColumnCount] = {};
    double sumMoment[kFactorColumnCount] = {};
    int count() const { return static_cast<int>(entries.size()); }
    // Appends an entry and adds its design values to the sums.
    void add(const OtherForceEntry& entry);
};

struct OtherForceCheckPoint {
    OtherForceList vertical, horizontal, passive;
};

struct OtherForceResult {
    int hasAny = 0;          // some list of some check point has an entry
    int hasVertical = 0;     // per kind: some check point has an entry of that kind
    int hasHorizontal = 0;
    int hasPassive = 0;
    // One record per check point in use; empty for a case that is not computed.
    std::vector<OtherForceCheckPoint> points;
};

// The run's other forces, one record per load case (tide x 6 + action x 2 + direction).
extern std::array<OtherForceResult, kCaseCount> otherForceResults;

// The lists of a case at a check point; empty lists for a case not computed or a check
// point beyond those computed.
const OtherForceCheckPoint& otherForcesAt(int caseIndex, int checkPoint);

// The step of the calculation chain: empties the table and fills it for every load case
// that is switched on at a tide level in use. Returns 0.
int computeOtherForces();

// Empties the table (all 24 cases).
int resetOtherForces();

// Empties the three lists of one check point.
void resetOtherForceCheckPoint(OtherForceCheckPoint& record);

// Fills the check-point records of one case from its rows: `direction` 0 turns about each
// check point, 1 about each negative check point. Returns 0.
int computeCaseOtherForces(int caseIndex, int direction, std::vector<OtherForceCheckPoint>& records);

// The pure rules of one row at one rotation point (xr, yr in m).
// Vertical entry of a row, when it has one: its force V with the arm xr - X (direction 0)
// or X - xr (direction 1).
std::optional<OtherForceEntry> verticalOtherForce(const OtherForceRow& row, int direction, double xr);

enum class HorizontalKind { Horizontal, Passive };
struct HorizontalOtherForce {
    HorizontalKind kind = HorizontalKind::Horizontal;
    OtherForceEntry entry;
};
// Horizontal or passive entry of a row, when it has one at rotation level yr: the arm is
// Y - yr; a force acting 0.0001 m or more below yr without an entered moment has none.
std::optional<HorizontalOtherForce> horizontalOtherForce(const OtherForceRow& row, double yr);

// All check points of one case: rows `rows` (in input order) at the check points `points`.
std::vector<OtherForceCheckPoint> collectOtherForces(std::span<const OtherForceRow> rows,
                                                     std::span<const CheckPointRecord> points,
                                                     int direction);

}  // namespace engine
