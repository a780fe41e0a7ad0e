// One increment of the dimension trial.
#include "design/trials/trial_steps.h"

#include "design/model/geometry.h"
#include "design/model/outline.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace design {

bool splitRoomWidths(int n, double B, double t1, double t2, double p, std::array<double, kRoomCapacity>& widths) {
    if (n < 1 || n > 10) return false;
    // The spreading works in tenths of a metre.
    const double inner = B - t1 - t2 - p * (n - 1);
    const long long f = platform::roundHalfEven(inner * 10);
    if (f <= 0) return false;
    const long long h = f / n;
    const long long r = f - n * h;
    for (int i = 0; i < 8; ++i) widths[static_cast<std::size_t>(i)] = 0;
    for (int i = 0; i < n; ++i) widths[static_cast<std::size_t>(i)] = static_cast<double>(h) / 10;
    auto add = [&](long long room, double v) { widths[static_cast<std::size_t>(room)] += v; };
    if (n % 2 == 1) {
        const int m = n / 2;
        if (r % 2 == 1) add(m, 0.1);
        for (long long i = 0; i < r / 2; ++i) {
            add(m + 1 + i, 0.1);
            add(m - 1 - i, 0.1);
        }
    } else {
        for (long long i = 0; i < r / 2; ++i) {
            add(n / 2 + i, 0.1);
            add(n / 2 - 1 - i, 0.1);
        }
        if (r % 2 == 1) {
            add(n / 2 + r / 2, 0.05);
            add(n / 2 - 1 - r / 2, 0.05);
        }
    }
    // What the tenths leave of the inner width (under half a tenth either way) goes to the
    // middle room, or half each to the middle pair, so that the rooms fill the caisson.
    const double rest = inner - static_cast<double>(f) / 10;
    if (n % 2 == 1) {
        add(n / 2, rest);
    } else {
        add(n / 2 - 1, rest / 2);
        add(n / 2, rest / 2);
    }
    return true;
}

bool vertexCoincides(int count, const double* xs, const double* ys, int index) {
    for (int i = 0; i < count; ++i)
        if (i != index && std::fabs(xs[i] - xs[index]) < 0.0001 && std::fabs(ys[i] - ys[index]) < 0.0001) return true;
    return false;
}

bool firstEdgeCrossesPolygon(int n, const double* xs, const double* ys) {
    for (int i = 2; i <= n - 2; ++i) {
        double x = 0, y = 0;
        if (segmentIntersection(xs[0], ys[0], xs[1], ys[1], xs[i], ys[i], xs[i + 1], ys[i + 1], x, y) == 0) return true;
    }
    return false;
}

namespace {

double* placementXOf(BlockRecord& b) {
    switch (b.blockType) {
    case kBlockArbitrary: return &b.polygon.placementX;
    case kBlockCaisson:
    case kBlockCellular: return &b.caisson.placementX;
    case kBlockUpright: return &b.upright.placementX;
    case kBlockLayered: return &b.layered.placementX;
    default: return nullptr;
    }
}

}  // namespace

StepRefusal applyBlockElements(DataSet& ds, const TrialElementSet& set, double pitch) {
    StepRefusal refusal = StepRefusal::None;
    for (int slot = 0; slot < kTrialSlotsUsed; ++slot) {
        BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
        switch (set.blockElementKind[slot]) {
        case kBlockMoved:
            if (double* x = placementXOf(b)) *x += pitch;
            break;
        case kMembersDeformed:
            if (b.blockType == kBlockCaisson || b.blockType == kBlockCellular) {
                CaissonBlockPart& c = b.caisson;
                c.width += pitch;
                if (!splitRoomWidths(c.roomCountTransverse, c.width, c.sideWallThicknessTransverse,
                                     c.sideWallThicknessTransverse, c.partitionThicknessTransverse,
                                     c.roomWidthsTransverse) &&
                    refusal == StepRefusal::None)
                    refusal = StepRefusal::MemberDeform;
            }
            break;
        case kPointsMoved: {
            if (b.blockType != kBlockArbitrary) break;
            PolygonBlockPart& p = b.polygon;
            const int n = std::min<int>(p.vertexCount, kPolygonVertexMax);
            for (int h = 0; h < n; ++h) {
                if (set.pointMoveFlags[static_cast<std::size_t>(h)][slot] != 1) continue;
                const double before = p.vertexX[h];
                p.vertexX[h] += pitch;
                if (vertexCoincides(n, p.vertexX.data(), p.vertexY.data(), h) ||
                    firstEdgeCrossesPolygon(n, p.vertexX.data(), p.vertexY.data())) {
                    p.vertexX[h] = before;
                    if (refusal == StepRefusal::None) refusal = StepRefusal::VertexMove;
                    break;
                }
            }
            break;
        }
        default: break;
        }
    }
    return refusal;
}

void applyMarkMoves(DataSet& ds, const TrialElementSet& set, double pitch) {
    const int n = std::min<int>(ds.checkPoints.CheckPointCount, kTrialSetsUsed);
    for (int k = 0; k < n; ++k) {
        CheckPointRecord& c = ds.checkPoints.records[static_cast<std::size_t>(k)];
        if (set.moveCheckPoint[k] == 1) c.pointX[0] += pitch;
        if (set.moveFrontToe[k] == 1) c.frontToeX += pitch;
        if (set.moveRearToe[k] == 1) c.rearToeX += pitch;
        if (set.moveNegativeCheckPoint[k] == 1) c.pointX[1] += pitch;
    }
}

void rebuildAllOutlines(DataSet& ds) {
    for (int slot = 0; slot < kTrialSlotsUsed; ++slot) {
        buildBlockOutline(ds, slot);
        computeBlockLabelPoint(ds, slot);
    }
}

}  // namespace design
