// One increment of the dimension trial.
#include "design/trials/trial_steps.h"

#include "design/model/geometry.h"
#include "design/model/outline.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

// A length of the trial held to whole millimetres: the pitch added step after step would
// otherwise carry binary noise into every width, x and file.
double trialMillimetres(double metres) { return std::round(metres * 1000) / 1000; }

}  // namespace

bool splitRoomWidths(int n, double B, double t1, double t2, double p, std::array<double, kRoomCapacity>& widths) {
    if (n < 1 || n > 10) return false;
    // The spreading works in tenths of a metre.
    const double inner = B - t1 - t2 - p * (n - 1);
    // A width beyond any caisson (or no number) cannot be counted.
    if (!(std::fabs(inner) < 1e9)) return false;
    const long long f = platform::roundHalfEven(inner * 10);
    if (f <= 0) return false;
    const long long h = f / n;
    const long long r = f - n * h;
    // The rooms are counted in half millimetres: a tenth is 200, the half tenth 100, so that
    // the widths are exact decimals without the noise of adding 0.1 in binary.
    std::array<long long, 10> units{};
    for (int i = 0; i < n; ++i) units[static_cast<std::size_t>(i)] = h * 200;
    auto add = [&](long long room, long long v) { units[static_cast<std::size_t>(room)] += v; };
    if (n % 2 == 1) {
        const int m = n / 2;
        if (r % 2 == 1) add(m, 200);
        for (long long i = 0; i < r / 2; ++i) {
            add(m + 1 + i, 200);
            add(m - 1 - i, 200);
        }
    } else {
        for (long long i = 0; i < r / 2; ++i) {
            add(n / 2 + i, 200);
            add(n / 2 - 1 - i, 200);
        }
        if (r % 2 == 1) {
            add(n / 2 + r / 2, 100);
            add(n / 2 - 1 - r / 2, 100);
        }
    }
    // What the tenths leave of the inner width (under half a tenth either way) goes to the
    // middle room, or half each to the middle pair on an even count, so that the rooms fill
    // the caisson. An inner width of whole millimetres (the trial holds its widths so) leaves
    // whole millimetres, counted without noise; any other inner width leaves its own decimals.
    const double innerUnits = inner * 2000;
    const long long whole = std::llround(innerUnits);
    double restMetres = 0;
    if (std::fabs(innerUnits - static_cast<double>(whole)) < 1e-6 && whole % 2 == 0) {
        const long long rest = whole - f * 200;
        if (n % 2 == 1) {
            add(n / 2, rest);
        } else {
            add(n / 2 - 1, rest / 2);
            add(n / 2, rest / 2);
        }
    } else {
        restMetres = inner - static_cast<double>(f) / 10;
    }
    for (int i = 0; i < 8; ++i) widths[static_cast<std::size_t>(i)] = 0;
    for (int i = 0; i < n; ++i)
        widths[static_cast<std::size_t>(i)] = static_cast<double>(units[static_cast<std::size_t>(i)]) / 2000;
    if (n % 2 == 1) {
        widths[static_cast<std::size_t>(n / 2)] += restMetres;
    } else {
        widths[static_cast<std::size_t>(n / 2 - 1)] += restMetres / 2;
        widths[static_cast<std::size_t>(n / 2)] += restMetres / 2;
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
            if (double* x = placementXOf(b)) *x = trialMillimetres(*x + pitch);
            break;
        case kMembersDeformed:
            if (b.blockType == kBlockCaisson || b.blockType == kBlockCellular) {
                CaissonBlockPart& c = b.caisson;
                c.width = trialMillimetres(c.width + pitch);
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
                p.vertexX[h] = trialMillimetres(p.vertexX[h] + pitch);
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
        if (set.moveCheckPoint[k] == 1) c.pointX[0] = trialMillimetres(c.pointX[0] + pitch);
        if (set.moveFrontToe[k] == 1) c.frontToeX = trialMillimetres(c.frontToeX + pitch);
        if (set.moveRearToe[k] == 1) c.rearToeX = trialMillimetres(c.rearToeX + pitch);
        if (set.moveNegativeCheckPoint[k] == 1) c.pointX[1] = trialMillimetres(c.pointX[1] + pitch);
    }
}

void rebuildAllOutlines(DataSet& ds) {
    for (int slot = 0; slot < kTrialSlotsUsed; ++slot) {
        buildBlockOutline(ds, slot);
        computeBlockLabelPoint(ds, slot);
    }
}

}  // namespace design
