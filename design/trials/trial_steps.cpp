// One increment of the dimension trial.
#include "design/trials/trial_steps.h"

#include "design/model/geometry.h"
#include "design/model/block_outline.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace design {

namespace {

// A length in whole millimetres when it is one, but for the noise of binary decimals.
std::optional<long long> stepWholeMillimetres(double metres) {
    const double units = metres * 1000;
    const double whole = std::round(units);
    if (!platform::ordinarySize(whole) || std::fabs(units - whole) > 1e-6) return std::nullopt;
    return static_cast<long long>(whole);
}

// The whole tenths of a length of millimetres, an exact half tenth to the even tenth.
long long tenthsOfMillimetres(long long mm) {
    long long q = mm / 100, rest = mm % 100;
    if (rest < 0) rest += 100, --q;
    if (rest > 50 || (rest == 50 && q % 2 != 0)) ++q;
    return q;
}

}  // namespace

bool splitRoomWidths(int n, double B, double t1, double t2, double p, std::array<double, kRoomCapacity>& widths) {
    if (n < 1 || n > 10) return false;
    const double inner = B - t1 - t2 - p * (n - 1);
    // A width beyond any caisson (or no number) cannot be counted.
    if (!(std::fabs(inner) < 1e9)) return false;
    // Walls and width of whole millimetres give an inner width of whole millimetres, counted
    // as such; any other is counted in tenths and leaves its own rest below.
    std::optional<long long> innerMm;
    {
        const auto b = stepWholeMillimetres(B), a1 = stepWholeMillimetres(t1), a2 = stepWholeMillimetres(t2),
                   q = stepWholeMillimetres(p);
        if (b && a1 && a2 && q) innerMm = *b - *a1 - *a2 - *q * (n - 1);
    }
    const long long f = innerMm ? tenthsOfMillimetres(*innerMm) : platform::roundHalfEven(inner * 10);
    if (f <= 0) return false;
    const long long h = f / n;
    const long long r = f - n * h;
    // The spreading works in tenths (100 mm) and, for an odd tenth on an even count, half
    // tenths (50 mm); the rooms are counted in millimetres.
    std::array<long long, 10> mm{};
    for (int i = 0; i < n; ++i) mm[static_cast<std::size_t>(i)] = h * 100;
    auto add = [&](long long room, long long v) { mm[static_cast<std::size_t>(room)] += v; };
    if (n % 2 == 1) {
        const int m = n / 2;
        if (r % 2 == 1) add(m, 100);
        for (long long i = 0; i < r / 2; ++i) {
            add(m + 1 + i, 100);
            add(m - 1 - i, 100);
        }
    } else {
        for (long long i = 0; i < r / 2; ++i) {
            add(n / 2 + i, 100);
            add(n / 2 - 1 - i, 100);
        }
        if (r % 2 == 1) {
            add(n / 2 + r / 2, 50);
            add(n / 2 - 1 - r / 2, 50);
        }
    }
    // What the tenths leave of the inner width (under half a tenth either way) goes to the
    // middle room, or to the middle pair: halves of whole millimetres, the left room taking
    // the odd one, so that no room gets half a millimetre.
    double restMetres = 0;
    if (innerMm) {
        const long long rest = *innerMm - f * 100;
        if (n % 2 == 1) {
            add(n / 2, rest);
        } else {
            const long long right = rest >= 0 ? rest / 2 : -((-rest + 1) / 2);
            add(n / 2 - 1, rest - right);
            add(n / 2, right);
        }
    } else {
        restMetres = inner - static_cast<double>(f) / 10;
    }
    for (int i = 0; i < 8; ++i) widths[static_cast<std::size_t>(i)] = 0;
    for (int i = 0; i < n; ++i)
        widths[static_cast<std::size_t>(i)] = static_cast<double>(mm[static_cast<std::size_t>(i)]) / 1000;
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

double movedByPitch(double metres, TrialPitch pitch) {
    if (const auto mm = stepWholeMillimetres(metres)) return static_cast<double>(*mm + pitch.millimetres) / 1000;
    return metres + pitch.metres();
}

StepRefusal applyBlockElements(DataSet& ds, const TrialElementSet& set, TrialPitch pitch) {
    StepRefusal refusal = StepRefusal::None;
    for (int slot = 0; slot < kTrialSlotsUsed; ++slot) {
        BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
        switch (set.blockElementKind[slot]) {
        case kBlockMoved:
            if (double* x = placementXOf(b)) *x = movedByPitch(*x, pitch);
            break;
        case kMembersDeformed:
            if (b.blockType == kBlockCaisson || b.blockType == kBlockCellular) {
                CaissonBlockPart& c = b.caisson;
                c.width = movedByPitch(c.width, pitch);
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
                p.vertexX[h] = movedByPitch(p.vertexX[h], pitch);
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

void applyMarkMoves(DataSet& ds, const TrialElementSet& set, TrialPitch pitch) {
    const int n = std::min<int>(ds.checkPoints.CheckPointCount, kTrialSetsUsed);
    for (int k = 0; k < n; ++k) {
        CheckPointRecord& c = ds.checkPoints.records[static_cast<std::size_t>(k)];
        if (set.moveCheckPoint[k] == 1) c.pointX[0] = movedByPitch(c.pointX[0], pitch);
        if (set.moveFrontToe[k] == 1) c.frontToeX = movedByPitch(c.frontToeX, pitch);
        if (set.moveRearToe[k] == 1) c.rearToeX = movedByPitch(c.rearToeX, pitch);
        if (set.moveNegativeCheckPoint[k] == 1) c.pointX[1] = movedByPitch(c.pointX[1], pitch);
    }
}

void rebuildAllOutlines(DataSet& ds) {
    for (int slot = 0; slot < kTrialSlotsUsed; ++slot) {
        buildBlockOutline(ds, slot);
        computeBlockLabelPoint(ds, slot);
    }
}

}  // namespace design
