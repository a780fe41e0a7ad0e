/*
 * Writes two CSV files from wave records that are already computed: the pressures with their
 * forces, and the uplift. Both writers pass a callback to forEachCase, which picks the active
 * cases, titles them and hands over the matching record. Under its own rows each case gets
 * design-value tables, built by designValueRows from waveDesignValues. Nothing is calculated back
 * into the records, so the pressure and uplift results have to be in place before a writer is
 * called.
 */
#include "engine/water/wave_csv.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/checklist_format.h"
#include "engine/core/csv_file.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/run_values.h"
#include "engine/water/wave_design_values.h"
#include "engine/water/wave_page.h"
#include "engine/water/wave_results.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// Clamped to 0..kResultCheckPoints, as the count sizes a vector and indexes the forces and uplift
// of a record.
int pointCount() { return checkPointCount < 0 ? 0 : (checkPointCount > kResultCheckPoints ? kResultCheckPoints : checkPointCount); }

// ",a点<+2.000m 面>" / ",Sec.1<+2.000m 面>"
std::string pointLabel(int k, int direction) {
    // The label brings its own leading comma, which leaves the first cell of a row empty and puts
    // the label in the second.
    const double level = checkPointLevelFor(k, direction);
    if (condition.checkPointNotation != 0) return cformat(",%s%d<%+7.3fm 面>", {CheckPointLabelPrefix, k + 1, level});
    return cformat(",%c点<%+7.3fm 面>", {static_cast<char>('a' + k), level});
}

const char* caption(int action, int direction) {
    if (action == 0) return direction == 0 ? "波圧時－波の山作用" : "波圧時－波の谷作用";
    return direction == 0 ? "津波時－押し波作用" : "津波時－引き波作用";
}

// Every active wave and tsunami case in the tables' order, each under its title.
template <typename F>
void forEachCase(CsvFile& out, F&& f) {
    // The action a takes only the values 0 (wave) and 2 (tsunami), so a * 2 + d reads columns 0,
    // 1, 4 and 5 of activeCases; columns 2 and 3 are not looked at.
    for (int t = 0; t < 4; ++t)
        for (int a : {0, 2})
            for (int d = 0; d < 2; ++d) {
                if (condition.activeCases[t][a * 2 + d] != 1) continue;
                out.title(0, [&] {
                    return cformat("%s %+7.3fm %s",
                                   {TideLabel[static_cast<std::size_t>(t)], condition.tideLevels[t], caption(a, d)});
                });
                // Records are numbered 0 and 1 by action, unlike a itself. The callback still
                // receives a as 0 or 2, since caseIndex and waveFactor are called with that value.
                f(t, a, d, wavePressureResult(a == 0 ? 0 : 1, t, d));
            }
}

// Group titles stand over the first cell of their group: after the empty cell and the label come
// two characteristic values, then four groups of three, starting at cells 4, 7, 10 and 13 counted
// from 0.
const char* const kDesignGroupLine = ",,特性値,,滑動,,,転倒,,,平均値,,,支持力";

// The fourteen values of a design-value row: the characteristic force and moment, then per
// column (sliding, overturning, mean value, bearing capacity) the factor of the factor-table
// row `factorRow` under the case's action with the force and moment of that column.
void designValueRow(CsvRow& s, const std::array<double, 5>& force, const std::array<double, 5>& moment, int factorRow,
                    int action) {
    s += cformat(",%1.3f,%1.3f", {force[0], moment[0]});
    // k serves as the column of the factor table and as the index into both arrays, whose element
    // 0 is the characteristic value; 2 + 4 × 3 gives the fourteen values.
    for (int k = 1; k <= 4; ++k) s += cformat(",%1.3f,%1.3f,%1.3f", {waveFactor(factorRow, action, k), force[k], moment[k]});
}

// The design values of a case for one force group (0 PH, 1 PV, 2 PU) under their headings
// (`ownHeading` the columns' own) after a blank line; nothing (false) when the stability
// forces are not there.
bool designValueRows(CsvFile& out, int t, int a, int d, int group, const char* ownHeading) {
    const int n = pointCount();
    std::vector<WaveDesignValues> values(static_cast<std::size_t>(n));
    // All points are fetched before anything is written, so a missing value leaves no
    // half-finished table. With no check points the loop is empty and the headings alone are
    // written.
    for (int k = 0; k < n; ++k)
        if (!waveDesignValues(caseIndex(t, a, d), k, values[static_cast<std::size_t>(k)])) return false;
    out.line("");
    out.heading(kDesignGroupLine);
    out.heading(ownHeading);
    for (int k = 0; k < n; ++k) {
        const WaveDesignValues& v = values[static_cast<std::size_t>(k)];
        const std::array<double, 5>& f = group == 0 ? v.horizontal : group == 1 ? v.vertical : v.uplift;
        const std::array<double, 5>& m =
            group == 0 ? v.horizontalMoment : group == 1 ? v.verticalMoment : v.upliftMoment;
        CsvRow row;
        row += pointLabel(k, d);
        // Factor rows are numbered from 1, so groups 0, 1 and 2 (PH, PV, PU) use rows 1, 2 and 3.
        designValueRow(row, f, m, group + 1, a);
        out.line(row);
    }
    return true;
}

void profileRows(CsvFile& out, const PressureProfile& p) {
    for (int i = 0; i < p.segmentCount(); ++i) {
        const PressureSegment& s = p.segments[static_cast<std::size_t>(i)];
        // A segment takes two lines, top end first; the second leaves the index, kind and owner
        // cells blank so that level and pressure stay in their columns.
        out.line(cformat(",%d,%d,%d,%1.3f,%1.3f", {i, s.segmentKind, s.ownerCheckPoint, s.topLevel, s.topPressure}));
        out.line(cformat(",  ,  ,  ,%1.3f,%1.3f", {s.bottomLevel, s.bottomPressure}));
    }
}

}  // namespace

// Each case lists the front and back profiles, then the force pieces with a total per check point,
// then the design values. A file that cannot be opened ends the function with the same 0.
int writeCheckPointPressureCsv() {
    CsvFile out("検討点毎の波圧.CSV");
    if (!out.isOpen()) return 0;
    const int n = pointCount();
    forEachCase(out, [&](int t, int a, int d, const WavePressureResult& r) {
        out.title(1, ",【波圧強度 - 前面】");
        out.heading(",,3or4,KntNo,Lv,p");
        profileRows(out, r.front);
        out.line("");
        out.title(1, ",【波圧強度 - 背面】");
        out.heading(",,3or4,KntNo,Lv,p");
        profileRows(out, r.back);
        out.line("");
        out.title(1, ",【波圧合力およびモーメント】");
        out.heading(",no,,p,h,P,y,M");
        for (int k = 0; k < n; ++k) {
            const CheckPointForceTable& f = r.forces[static_cast<std::size_t>(k)];
            for (const ForcePiece& p : f.pieces) {
                CsvRow row(cformat(",%d,", {p.pieceNumber}));
                // Only the printed shape factor is chosen here, 0.5 for kind 3 and 1.0 for the
                // rest; the force beside it comes ready from the record.
                row += p.pieceKind == 3 ? "0.5," : "1.0,";
                row += cformat("%1.3f,%1.3f,%1.3f,%1.3f,%1.3f",
                               {p.piecePressure, p.pieceHeight, p.pieceForce, p.pieceLever, p.pieceMoment});
                out.line(row);
            }
            CsvRow total;
            total += pointLabel(k, d);
            // The empty cells put the total force under P and the total moment under M.
            total += cformat(",,,,%1.3f,,%1.3f", {f.totalForce, f.totalMoment});
            out.line(total);
            // Carries the lever and moment passed on to the next check point, under y and M; the
            // last point has no next one and gets no such line.
            if (k < n - 1) out.line(cformat(",,,,,,%1.3f,%1.3f", {f.leverToNext, f.transferMoment}));
        }
        // The PH call writes its table as a side effect of the test, so it must stay first in the
        // condition. The PV table follows only if PH was written, a sloping-top formula is set and
        // the direction is 0.
        if (designValueRows(out, t, a, d, 0, ",,PHk,PHk・y,γPH,PHd,PHd・y,γPH,PHd,PHd・y,μPH/PHk,PH,PH・y,γPH,PHd,PHd・y") &&
            waveConditions.slopingTopFormula >= 1 && d == 0)
            designValueRows(out, t, a, d, 1, ",,PVk,PVk・x,γPV,PVd,PVd・x,γPV,PVd,PVd・x,μPV/PVk,PV,PV・x,γPV,PVd,PVd・x");
        out.line("");
        out.line("");
    });
    return 0;
}

int writeCheckPointUpliftCsv() {
    CsvFile out("検討点毎の揚圧力.CSV");
    if (!out.isOpen()) return 0;
    const int n = pointCount();
    forEachCase(out, [&](int t, int a, int d, const WavePressureResult& r) {
        out.line("");
        out.heading(",検討点,式,pu,x,pu・x");
        for (int k = 0; k < n; ++k) {
            const CheckPointUplift& u = r.uplift[static_cast<std::size_t>(k)];
            CsvRow row;
            row += pointLabel(k, d);
            row += ",";
            // The whole product is text in the formula cell, so the pu column that follows holds
            // the force: 30 on a 10 m width prints 1/2 × 30.000 × 10.000, then 150.000. The
            // intensity is the one after reduction, and piece 0 is the only piece upliftForces
            // fills.
            row += cformat("1/2 × %1.3f × %1.3f,%1.3f,%1.3f,%1.3f",
                           {u.partIntensity[0], u.partWidth[0], u.partForce[0], u.partLever[0], u.partMoment[0]});
            out.line(row);
        }
        // The result is ignored because nothing depends on this table; the case closes with its
        // two blank lines either way.
        designValueRows(out, t, a, d, 2, ",,PUk,PUk・x,γPU,PUd,PUd・x,γPU,PUd,PUd・x,μPU/PUk,PU,PU・x,γPU,PUd,PUd・x");
        out.line("");
        out.line("");
    });
    return 0;
}

}  // namespace engine
