// Rounding of the floating examination and the grouping of rooms of equal size.
#include "design/checks/floating_records.h"

#include <cmath>

namespace design {

double roundThousandth(double value, const RoundingSwitches& sw) {
    double step = 0.001;
    return roundValueToStep(value, step, 0, sw);
}

// Linear search over the groups found so far; values and counts stay parallel. {3.6, 3.2, 3.6}
// gives values {3.6, 3.2} and counts {2, 1}.
ValueGroups groupEqualValues(std::span<const double> values) {
    ValueGroups g;
    for (double v : values) {
        std::size_t k = 0;
        while (k < g.values.size() && g.values[k] != v) ++k;
        // k equal to the size means that no group matched.
        if (k < g.values.size()) {
            ++g.counts[k];
        } else {
            g.values.push_back(v);
            g.counts.push_back(1);
        }
    }
    return g;
}

// With A = 3.6 (2 rooms), 3.2 (1) and B = 4.0 (3), the result is (3.6, 4.0, 6), (3.2, 4.0, 3). An
// empty list on either side gives an empty result.
CombinedGroups combineGroups(const ValueGroups& listA, const ValueGroups& listB) {
    CombinedGroups out;
    for (std::size_t i = 0; i < listB.values.size(); ++i) {
        for (std::size_t j = 0; j < listA.values.size(); ++j) {
            out.valuesA.push_back(listA.values[j]);
            out.valuesB.push_back(listB.values[i]);
            out.counts.push_back(static_cast<int16_t>(listA.counts[j] * listB.counts[i]));
        }
    }
    return out;
}

PairGroups groupEqualPairs(std::span<const double> values, std::span<const double> distances) {
    PairGroups g;
    // Stops at the shorter list, so a value without a distance is left out.
    for (std::size_t n = 0; n < values.size() && n < distances.size(); ++n) {
        std::size_t k = 0;
        // Compared with the first member of the kind, which is never adjusted: of 1.00000, 1.00008
        // and 1.00016 at one distance, the second joins the first and the third opens a new kind.
        while (k < g.values.size() &&
               !(std::fabs(g.values[k] - values[n]) < 0.0001 && std::fabs(g.distances[k] - distances[n]) < 0.0001))
            ++k;
        if (k < g.values.size()) {
            ++g.counts[k];
        } else {
            g.values.push_back(values[n]);
            g.distances.push_back(distances[n]);
            g.counts.push_back(1);
        }
    }
    return g;
}

CombinedPairGroups combinePairGroups(const PairGroups& listA, const PairGroups& listB) {
    CombinedPairGroups out;
    for (std::size_t i = 0; i < listB.values.size(); ++i) {
        for (std::size_t j = 0; j < listA.values.size(); ++j) {
            out.valuesA.push_back(listA.values[j]);
            out.valuesB.push_back(listB.values[i]);
            out.distancesA.push_back(listA.distances[j]);
            out.distancesB.push_back(listB.distances[i]);
            // The product is an int and is narrowed to the 16-bit count.
            out.counts.push_back(static_cast<int16_t>(listA.counts[j] * listB.counts[i]));
        }
    }
    return out;
}

}  // namespace design
