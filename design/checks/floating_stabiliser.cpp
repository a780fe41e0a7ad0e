// The stabiliser layer of a centred caisson (see floating_stabiliser.h).
#include "design/checks/floating_stabiliser.h"

#include <cmath>
#include <span>

#include "design/checks/floating_records.h"

namespace design {

namespace {

constexpr const char* kBlank14 = "              ";

// Class of a level against the haunch top zh and the slab top zs, tested in this order.
int levelClass(double z, double zh, double zs) {
    // The haunch top is tested first, so without a haunch, where zh equals zs, a level on the slab
    // gets 2 rather than 4. centredLayerCase relies on this to return case 1 for such a layer.
    if (std::fabs(z - zh) < 0.0001) return 2;  // at the haunch top
    if (std::fabs(z - zs) < 0.0001) return 4;  // at the slab top
    if (z > zh) return 1;                      // above the haunch zone
    if (z > zs) return 3;                      // inside it
    return 5;                                  // below the slab top
}

}  // namespace

int centredLayerCase(const CaissonDimensions& c, double thickness, double below) {
    const double zs = c.s, zh = c.s + c.h;
    // Both levels are measured from the same base as zs and zh, hence the added slab thickness.
    // With slab 0.5 and haunch 0.3, a layer of 0.4 on 0.1 runs from 0.6 to 1.0: classes 3 and 1,
    // so case 2.
    const int top = levelClass(below + c.s + thickness, zh, zs);
    const int bottom = levelClass(below + c.s, zh, zs);
    if (top == 1 && (bottom == 1 || bottom == 2)) return 1;
    if ((top == 1 || top == 2) && bottom == 3) return 2;
    if ((top == 1 || top == 2) && bottom == 4) return 4;
    if (top == 3 && bottom == 3) return 5;
    if (top == 3 && bottom == 4) return 3;
    return 0;
}

// Writes each group of rooms as a full box, then takes the haunches off with rows whose negative
// divisor makes their volume negative. The order of the rows is fixed: rooms, vertical haunch,
// horizontal haunches across and along, corner pieces.
void buildStabiliserTableCentred(const CaissonDimensions& c, const RoomCentres& rooms, CaissonMemberTable& table,
                                 double t, const std::string& name, double gamma, double below) {
    // Reset before the early return, so that a layer without thickness doesn't keep the rows of an
    // earlier call.
    table.memberCount = 0;
    if (t < 0.0001) return;

    const int NA = c.nA, NL = c.nL;
    const ValueGroups across = groupEqualValues(std::span<const double>(c.W.data(), static_cast<std::size_t>(NA)));
    const ValueGroups along = groupEqualValues(std::span<const double>(c.V.data(), static_cast<std::size_t>(NL)));
    const CombinedGroups groups = combineGroups(across, along);

    const double h = c.h, h2 = c.g;
    const double zt = below + c.s + t, zb = below + c.s, zh = c.s + c.h, zs = c.s;
    const int layerCase = centredLayerCase(c, t, below);
    // The leg of the horizontal haunch inside the layer. Case 4 holds the whole haunch; case 2
    // only what lies above the layer's bottom, 0.8 - 0.6 = 0.2; in cases 3 and 5 the leg is the
    // thickness.
    const double a = layerCase == 4 ? h : layerCase == 2 ? zh - zb : t;
    const bool band = c.hasTopBand != 0;

    // The mean centre of the rooms across of width w.
    auto centreOf = [&](double w) {
        double sum = 0;
        int count = 0;
        for (int i = 0; i < NA; ++i) {
            if (std::fabs(c.W[static_cast<std::size_t>(i)] - w) < 0.0001) {
                sum += rooms.roomCentres[static_cast<std::size_t>(i)];
                ++count;
            }
        }
        return count > 0 ? sum / count : 0.0;
    };
    auto add = [&](const std::string& label, const char* note, double w, double l, double ht, int divisor, int pieces,
                   double cx, double cy) {
        // A null row from append is skipped. Ten distinct widths and lengths in case 2 need 100 +
        // 1 + 10 + 10 + 2 = 123 rows.
        if (MemberRow* r = table.append()) setMemberRow(*r, label, note, w, l, ht, divisor, pieces, cx, cy, gamma);
    };

    // Rooms at their size at the top of the layer when the top lies in the haunch zone.
    const bool narrowed = layerCase == 3 || layerCase == 5;
    for (std::size_t g = 0; g < groups.counts.size(); ++g) {
        const double wA = groups.valuesA[g], wL = groups.valuesB[g];
        // The room widens by the same amount as it rises through the haunch zone. For width 3.0, h
        // 0.3 and a layer of 0.2 on the slab, the box is 3.0 - 0.6 + 0.4 = 2.8 wide.
        add(name, kBlank14, narrowed ? wA - 2 * h + 2 * (zt - zs) : wA, narrowed ? wL - 2 * h + 2 * (zt - zs) : wL, t,
            1, groups.counts[g], centreOf(wA), zb + t / 2);
    }
    if (h > 0.0001) {
        // The side of the corner triangle must match the box above: the full h for full-size
        // rooms, otherwise the height of the layer's top over the slab. Divisor -2 makes it a
        // triangular prism.
        const double v = layerCase == 3 ? t : layerCase == 5 ? zt - zs : h;
        add("    垂直ハンチ", kBlank14, v, v, t, -2, NA * NL * 4, rooms.roomCentreMean, zb + t / 2);
    }
    if (layerCase >= 2 && layerCase <= 5) {
        const double aAcross = layerCase == 4 ? h2 : a;
        for (std::size_t i = 0; i < across.values.size(); ++i) {
            const double wA = across.values[i];
            // The length stops short by h at either end, because the corner pieces below cover
            // those parts. The factor 2 stands for the two facing walls, and a / 3 is the centroid
            // height of a triangle standing on its leg.
            add(band ? "    水平ハンチ" : "  水平横ハンチ", band ? "          法直" : kBlank14, wA - 2 * h, aAcross,
                aAcross, -2, across.counts[i] * NL * 2, centreOf(wA), zb + aAcross / 3);
        }
        for (std::size_t i = 0; i < along.values.size(); ++i) {
            add(band ? "    水平ハンチ" : "  水平縦ハンチ", band ? "          法平" : kBlank14, a,
                along.values[i] - 2 * h, a, -2, along.counts[i] * NA * 2, rooms.roomCentreMean, zb + a / 3);
        }
    }
    if (layerCase == 3 || layerCase == 4) {
        add("  隅角部ハンチ", kBlank14, a, a, a, -3, NA * NL * 4, rooms.roomCentreMean, zb + 3 * a / 8);
    } else if (layerCase == 2 || layerCase == 5) {
        const double r2 = std::sqrt(2.0);
        // Were the layer to start on the slab, zt - zs would equal a and k would be 0; two A
        // pieces of a³/6 would then add up to the single corner piece a³/3 of cases 3 and 4. In
        // case 5 with top 0.15 above the slab and a = 0.1, k is about 0.0707.
        const double k = layerCase == 2 ? r2 * h - 2 * (a / r2) : r2 * (zt - zs) - 2 * (a / r2);
        add(" 隅角部ハンチA", kBlank14, a, a / r2, a / r2, -3, NA * NL * 8, rooms.roomCentreMean, zb + 3 * a / 8);
        add(" 隅角部ハンチB", kBlank14, a, a / r2, k, -2, NA * NL * 4, rooms.roomCentreMean, zb + a / 3);
    }
}

}  // namespace design
