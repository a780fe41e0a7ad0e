// The order in which the report pages take the 24 load cases (tide × action × direction):
// by tide first (heading order 0), by action with the directions grouped (1), or by
// action with the tides grouped (other).
#pragma once

namespace engine {

struct ReportCase {
    int tide, action, direction;
};

// The n-th case (0..23) of the pages in the heading order.
inline ReportCase reportCaseAt(int headingOrder, int n) {
    switch (headingOrder) {
    case 0: return {n / 6, (n % 6) / 2, n % 2};
    case 1: return {n % 4, n / 8, (n % 8) / 4};
    default: return {(n % 8) / 2, n / 8, n % 2};
    }
}

}  // namespace engine
