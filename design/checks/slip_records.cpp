/*
 * Chooses the figure that decides a case under a calculation method, judges it against its limit,
 * and refills the state from a load file reading. Both choices go through slipMethod, so figure
 * and verdict follow the same method. The refill leaves the inputs and the names alone.
 */
#include "design/checks/slip_records.h"

namespace design {

double slipCheckValue(const SlipCaseResult& r, int method) {
    switch (slipMethod(method)) {
    case 0: return r.safetyFactor;
    case 1: return r.ratioH19;
    default: return r.ratioH30;
    }
}

bool slipCasePasses(const SlipCaseResult& r, int method) {
    // Comes first because an undefined case holds its ratios at 0, and 0 <= 1 would pass under
    // method 2.
    if (r.undefined) return false;
    switch (slipMethod(method)) {
    case 0: return r.safetyFactor >= r.allowableFactor;
    case 1: return r.ratioH19 >= 1;
    default: return r.ratioH30 <= 1;
    }
}

void takeSlipLoadCases(SlipState& state, const EccentricLoadFileRead& read) {
    state.caseCount = 0;
    state.cases = {};
    state.results = {};
    state.stamp = SlipRunStamp{};
    if (read.status != EccentricLoadFileRead::Ok) return;
    const EccentricLoadFile& f = read.file;
    state.stamp.standardKind = f.standard;
    state.stamp.activeCaseCount = f.rowCount;
    state.stamp.stampFlag = f.factor;
    state.stamp.runDate = f.date;
    state.stamp.runTime = f.time;
    state.stamp.runTitle = f.title;
    for (const EccentricLoadRow& row : f.rows) {
        // Rows past the capacity of 24 are dropped, while activeCaseCount above keeps the file's
        // own rowCount.
        if (state.caseCount >= kSlipCaseCapacity) break;
        SlipLoadCase& c = state.cases[static_cast<std::size_t>(state.caseCount++)];
        c.tideIndex = static_cast<int16_t>(row.tideIndex());
        c.pattern = static_cast<int16_t>(row.caseCode());
        c.tideLevel = row.columns[kEclTideLevel];
        c.V = row.columns[4];
        c.H = row.columns[5];
        c.B = row.columns[6];
        c.bPrime = row.columns[7];
    }
}

}  // namespace design
