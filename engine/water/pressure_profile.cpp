/*
 * Cuts a wall's pressure profile at given levels, scales part of it, and turns its segments into
 * forces and moments per check point. Segments run from the top down, and each cut replaces one
 * segment by two that share the intensity at the cut. Splitting at the check planes comes first,
 * because a segment later goes whole to one check point. The reduction then works on rounded
 * intensities, and ownership must be set before forces are built, since segments without an owner
 * add nothing.
 */
#include "engine/water/pressure_profile.h"

#include <cmath>
#include <string>

#include "engine/core/entry.h"
#include "engine/core/rounding.h"

namespace engine {

namespace {

// Serves for levels in metres and also for intensities: a force piece whose pressure is below it
// is left out.
constexpr double kTol = 0.0001;
constexpr const char* kCaption = "波圧・揚圧力の算定";

double round3(double v) { return roundToUnit(v, 0.001, 0); }

[[noreturn]] void segmentsExceeded() {
    fatalError("波圧分布の区間数が上限(" + std::to_string(kMaxProfileSegments) +
                   ")を超えるため計算できません。\n検討点、波圧低減、波圧作用下限高の設定を見直して下さい。",
               kCaption);
}

[[noreturn]] void piecesExceeded(int k) {
    fatalError("検討点" + std::to_string(k + 1) + "の波力の分割数が上限(" + std::to_string(kMaxForcePieces) +
                   ")を超えるため計算できません。\n検討点、波圧低減の設定を見直して下さい。",
               kCaption);
}

// Divides by the segment height, so callers first make sure that the top lies above the bottom.
double interpolate(const PressureSegment& s, double z) {
    return s.topPressure + (s.bottomPressure - s.topPressure) / (s.bottomLevel - s.topLevel) * (z - s.topLevel);
}

}  // namespace

double rotationLevel(const CheckPointRecord& point, int direction) {
    return direction == 0 ? point.checkLevel : point.negativePressureLevel;
}

void appendSegment(PressureProfile& profile, double topLevel, double topPressure, double bottomLevel,
                   double bottomPressure, int kind, int region) {
    if (profile.segmentCount() >= kMaxProfileSegments) segmentsExceeded();
    PressureSegment s;
    s.segmentKind = kind;
    s.topLevel = topLevel;
    s.topPressure = topPressure;
    s.bottomLevel = bottomLevel;
    s.bottomPressure = bottomPressure;
    s.segmentRegion = region;
    profile.segments.push_back(s);
}

bool insertProfileLevel(PressureProfile& profile, double z, bool roundAtOnce) {
    auto& segs = profile.segments;
    for (std::size_t i = 0; i < segs.size(); ++i) {
        PressureSegment& s = segs[i];
        // A level on an existing boundary matches neither neighbour, so inserting the same level
        // twice splits only once.
        if (std::fabs(z - s.topLevel) < kTol || std::fabs(z - s.bottomLevel) < kTol) continue;
        if (!(s.bottomLevel < z && z < s.topLevel)) continue;
        // Tested only once a split is certain, so a full profile still accepts levels that need no
        // cut.
        if (profile.segmentCount() >= kMaxProfileSegments) segmentsExceeded();
        double p = interpolate(s, z);
        if (roundAtOnce) p = round3(p);
        // The copy carries over kind, region and any other fields of the segment. Both halves must
        // be finished before the insert, which may move the storage and leave s dangling; the
        // return right after it also ends the loop safely.
        PressureSegment lower = s;
        lower.topLevel = z;
        lower.topPressure = p;
        s.bottomLevel = z;
        s.bottomPressure = p;
        segs.insert(segs.begin() + static_cast<std::ptrdiff_t>(i) + 1, lower);
        return true;
    }
    return false;
}

// Rounding waits until all planes are in, so a second cut in the same segment interpolates from
// unrounded intensities.
void splitPressureAtCheckPoints(PressureProfile& profile, std::span<const CheckPointRecord> points) {
    for (const CheckPointRecord& p : points) insertProfileLevel(profile, p.frontToeY, false);
    for (PressureSegment& s : profile.segments) {
        s.topPressure = round3(s.topPressure);
        s.bottomPressure = round3(s.bottomPressure);
    }
}

void applyPressureReduction(PressureProfile& profile, const PressureReduction& reduction) {
    auto keep = [&profile] {
        for (PressureSegment& s : profile.segments) {
            s.unreducedPressure[0] = s.topPressure;
            s.unreducedPressure[1] = s.bottomPressure;
        }
    };
    if (reduction.mode == 0) {
        keep();
        return;
    }
    // Both cuts come before keep(), so the saved intensities belong to the final segments. With
    // rate 0.5 between levels 2 and -1, a constant 10 from 4 to -3 becomes three segments, of
    // which only the middle one drops to 5.
    insertProfileLevel(profile, reduction.upperLevel, true);
    insertProfileLevel(profile, reduction.lowerLevel, true);
    keep();
    for (PressureSegment& s : profile.segments) {
        const bool belowUpper = s.topLevel <= reduction.upperLevel + kTol;
        const bool aboveLower = s.bottomLevel >= reduction.lowerLevel - kTol;
        if (!belowUpper || !aboveLower) continue;
        s.topPressure = round3(s.topPressure * reduction.rate);
        s.bottomPressure = round3(s.bottomPressure * reduction.rate);
    }
}

// The first plane that fits wins, which relies on the points being ordered from the highest plane
// down. With planes 0 and -5, a segment ending at 2 goes to the first, one ending at -3 to the
// second, and one ending at -6 keeps its negative owner.
void assignSegmentsToCheckPoints(PressureProfile& front, PressureProfile& back,
                                 std::span<const CheckPointRecord> points) {
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double plane = points[k].frontToeY;
        for (PressureProfile* profile : {&front, &back})
            for (PressureSegment& s : profile->segments)
                if (s.ownerCheckPoint < 0 && (std::fabs(plane - s.bottomLevel) < kTol || plane < s.bottomLevel))
                    s.ownerCheckPoint = static_cast<int>(k);
    }
}

// Adds to the tables as it finds them, so they must come in empty with zero totals. Piece numbers
// run on through the front and then the back, across all check points.
void buildCheckPointForces(int direction, const PressureProfile& front,
                           std::array<CheckPointForceTable, kResultCheckPoints>& forces,
                           const PressureProfile& back, std::span<const CheckPointRecord> points) {
    const int count = static_cast<int>(points.size());
    int number = 1;
    auto add = [&](int k, ForcePiece piece) {
        CheckPointForceTable& table = forces[static_cast<std::size_t>(k)];
        if (table.pieceCount() >= kMaxForcePieces) piecesExceeded(k);
        piece.pieceNumber = number++;
        table.totalForce += piece.pieceForce;
        table.totalMoment += piece.pieceMoment;
        table.pieces.push_back(piece);
    };
    for (const PressureProfile* profile : {&front, &back}) {
        for (const PressureSegment& s : profile->segments) {
            const int k = s.ownerCheckPoint;
            if (k < 0 || k >= count) continue;
            const double h = s.topLevel - s.bottomLevel;
            if (std::fabs(h) < kTol) continue;
            // Height of the segment's bottom above the rotation level; it is negative when the
            // bottom lies below, and the lever may then be negative too.
            const double base = s.bottomLevel - rotationLevel(points[static_cast<std::size_t>(k)], direction);
            if (s.segmentKind == kSegmentUniform) {
                if (std::fabs(s.topPressure) < kTol) continue;
                ForcePiece piece;
                piece.pieceKind = kSegmentUniform;
                piece.piecePressure = s.topPressure;
                piece.pieceHeight = h;
                piece.pieceForce = round3(s.topPressure * h);
                piece.pieceLever = round3(h / 2 + base);
                piece.pieceMoment = round3(piece.pieceForce * piece.pieceLever);
                add(k, piece);
                continue;
            }
            // Splits the trapezoid into two triangles, one per end intensity, with levers 2h/3 and
            // h/3 above the bottom. For 10 at the top, 20 at the bottom, h = 3 and base 0, the
            // forces are 15 and 30, the levers 2 and 1, and the moments 30 each.
            for (int j = 0; j < 2; ++j) {
                const double p = j == 0 ? s.topPressure : s.bottomPressure;
                if (std::fabs(p) < kTol) continue;
                ForcePiece piece;
                piece.pieceKind = kSegmentLinear;
                piece.piecePressure = p;
                piece.pieceHeight = h;
                piece.pieceForce = round3(0.5 * p * h);
                piece.pieceLever = round3((2 - j) * h / 3 + base);
                piece.pieceMoment = round3(piece.pieceForce * piece.pieceLever);
                add(k, piece);
            }
        }
    }
    // Runs from the highest point down, since each table takes over the finished totals of the one
    // above. A force of 100 with moment 200 and a drop of 3 to the next rotation level transfers
    // 300, so the next point starts from 500 plus its own pieces. The last point has nothing to
    // transfer to.
    for (int k = 0; k < count; ++k) {
        CheckPointForceTable& t = forces[static_cast<std::size_t>(k)];
        if (k > 0) {
            const CheckPointForceTable& above = forces[static_cast<std::size_t>(k - 1)];
            t.totalForce += above.totalForce;
            t.totalMoment += above.totalMoment + above.transferMoment;
        }
        if (k < count - 1) {
            t.leverToNext = rotationLevel(points[static_cast<std::size_t>(k)], direction) -
                            rotationLevel(points[static_cast<std::size_t>(k + 1)], direction);
            t.transferMoment = round3(t.totalForce * t.leverToNext);
        }
    }
}

void cutProfileAtLowerLimit(PressureProfile& profile, double level) {
    auto& segs = profile.segments;
    for (std::size_t i = 0; i < segs.size(); ++i) {
        PressureSegment& s = segs[i];
        // A bottom within the tolerance of the level also counts as reaching it, so a limit on a
        // boundary ends the profile there and drops what follows.
        if (!(s.topLevel > level + kTol && s.bottomLevel <= level + kTol)) continue;
        s.bottomPressure = round3(interpolate(s, level));
        s.bottomLevel = level;
        segs.resize(i + 1);
        return;
    }
}

}  // namespace engine
