#include "engine/water/wave_csv.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/checklist_format.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/run_values.h"
#include "engine/water/wave_design_values.h"
#include "engine/water/wave_page.h"
#include "engine/water/wave_results.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// A CSV file of the program folder, written whole; one that cannot be created is told to
// the user and left out, and the run goes on.
class CsvFile {
public:
    explicit CsvFile(std::string name) : name_(std::move(name)) {
        if (!out_.openReplacing(programFile(name_)))
            tellOutputNotWritten(name_, "CSVファイル (" + name_ + ") が作成できません。");
    }
    ~CsvFile() {
        // A run that stops while the file is written leaves it out (the writer discards it).
        if (out_.unwinding()) return;
        if (out_.isOpen() && !out_.close())
            tellOutputNotWritten(name_, "CSVファイル (" + name_ + ") が書き込めません。");
    }
    bool isOpen() const { return out_.isOpen(); }
    void line(const std::string& text) { out_.line(text); }

private:
    std::string name_;
    OutputScope scope_{name_};
    platform::TextWriter out_;
};

int pointCount() { return checkPointCount < 0 ? 0 : (checkPointCount > kResultCheckPoints ? kResultCheckPoints : checkPointCount); }

// ",a点<+2.000m 面>" / ",Sec.1<+2.000m 面>"
std::string pointLabel(int k, int direction) {
    const double level = checkPointLevelFor(k, direction);
    if (condition.checkPointNotation != 0) return cformat(",%s%d<%+7.3fm 面>", {CheckPointLabelPrefix, k + 1, level});
    return cformat(",%c点<%+7.3fm 面>", {static_cast<char>('a' + k), level});
}

const char* caption(int action, int direction) {
    if (action == 0) return direction == 0 ? "波圧時－波の山作用" : "波圧時－波の谷作用";
    return direction == 0 ? "津波時－押し波作用" : "津波時－引き波作用";
}

// Every active wave and tsunami case in the tables' order.
template <typename F>
void forEachCase(F&& f) {
    for (int t = 0; t < 4; ++t)
        for (int a : {0, 2})
            for (int d = 0; d < 2; ++d) {
                if (condition.activeCases[t][a * 2 + d] != 1) continue;
                const std::string title = cformat("%s %+7.3fm %s", {TideLabel[static_cast<std::size_t>(t)],
                                                                      condition.tideLevels[t], caption(a, d)});
                f(t, a, d, title, wavePressureResult(a == 0 ? 0 : 1, t, d));
            }
}

const char* const kDesignGroupLine = ",,特性値,,滑動,,,転倒,,,平均値,,,支持力";

// The fourteen values of a design-value row: the characteristic force and moment, then per
// column (sliding, overturning, mean value, bearing capacity) the factor of the factor-table
// row `factorRow` under the case's action with the force and moment of that column.
std::string designValueRow(const std::array<double, 5>& force, const std::array<double, 5>& moment,
                           int factorRow, int action) {
    std::string s = cformat(",%1.3f,%1.3f", {force[0], moment[0]});
    for (int k = 1; k <= 4; ++k)
        s += cformat(",%1.3f,%1.3f,%1.3f", {waveFactor(factorRow, action, k), force[k], moment[k]});
    return s;
}

// The design-value rows of a case for one force group (0 PH, 1 PV, 2 PU); false when the
// stability forces are not there.
bool designValueRows(std::vector<std::string>& rows, int t, int a, int d, int group) {
    rows.clear();
    const int n = pointCount();
    for (int k = 0; k < n; ++k) {
        WaveDesignValues v;
        if (!waveDesignValues(caseIndex(t, a, d), k, v)) return false;
        const std::array<double, 5>& f = group == 0 ? v.horizontal : group == 1 ? v.vertical : v.uplift;
        const std::array<double, 5>& m =
            group == 0 ? v.horizontalMoment : group == 1 ? v.verticalMoment : v.upliftMoment;
        rows.push_back(pointLabel(k, d) + designValueRow(f, m, group + 1, a));
    }
    return true;
}

void profileRows(CsvFile& out, const PressureProfile& p) {
    for (int i = 0; i < p.segmentCount(); ++i) {
        const PressureSegment& s = p.segments[static_cast<std::size_t>(i)];
        out.line(cformat(",%d,%d,%d,%1.3f,%1.3f", {i, s.segmentKind, s.ownerCheckPoint, s.topLevel, s.topPressure}));
        out.line(cformat(",  ,  ,  ,%1.3f,%1.3f", {s.bottomLevel, s.bottomPressure}));
    }
}

}  // namespace

int writeCheckPointPressureCsv() {
    CsvFile out("検討点毎の波圧.CSV");
    if (!out.isOpen()) return 0;
    const int n = pointCount();
    forEachCase([&](int t, int a, int d, const std::string& title, const WavePressureResult& r) {
        out.line(title);
        out.line(",【波圧強度 - 前面】");
        out.line(",,3or4,KntNo,Lv,p");
        profileRows(out, r.front);
        out.line("");
        out.line(",【波圧強度 - 背面】");
        out.line(",,3or4,KntNo,Lv,p");
        profileRows(out, r.back);
        out.line("");
        out.line(",【波圧合力およびモーメント】");
        out.line(",no,,p,h,P,y,M");
        for (int k = 0; k < n; ++k) {
            const CheckPointForceTable& f = r.forces[static_cast<std::size_t>(k)];
            for (const ForcePiece& p : f.pieces)
                out.line(cformat(",%d,", {p.pieceNumber}) + (p.pieceKind == 3 ? "0.5," : "1.0,") +
                         cformat("%1.3f,%1.3f,%1.3f,%1.3f,%1.3f",
                                 {p.piecePressure, p.pieceHeight, p.pieceForce, p.pieceLever, p.pieceMoment}));
            out.line(pointLabel(k, d) + cformat(",,,,%1.3f,,%1.3f", {f.totalForce, f.totalMoment}));
            if (k < n - 1) out.line(cformat(",,,,,,%1.3f,%1.3f", {f.leverToNext, f.transferMoment}));
        }
        std::vector<std::string> rows;
        if (designValueRows(rows, t, a, d, 0)) {
            out.line("");
            out.line(kDesignGroupLine);
            out.line(",,PHk,PHk・y,γPH,PHd,PHd・y,γPH,PHd,PHd・y,μPH/PHk,PH,PH・y,γPH,PHd,PHd・y");
            for (const std::string& row : rows) out.line(row);
            if (waveConditions.slopingTopFormula >= 1 && d == 0 && designValueRows(rows, t, a, d, 1)) {
                out.line("");
                out.line(kDesignGroupLine);
                out.line(",,PVk,PVk・x,γPV,PVd,PVd・x,γPV,PVd,PVd・x,μPV/PVk,PV,PV・x,γPV,PVd,PVd・x");
                for (const std::string& row : rows) out.line(row);
            }
        }
        out.line("");
        out.line("");
    });
    return 0;
}

int writeCheckPointUpliftCsv() {
    CsvFile out("検討点毎の揚圧力.CSV");
    if (!out.isOpen()) return 0;
    const int n = pointCount();
    forEachCase([&](int t, int a, int d, const std::string& title, const WavePressureResult& r) {
        out.line(title);
        out.line("");
        out.line(",検討点,式,pu,x,pu・x");
        for (int k = 0; k < n; ++k) {
            const CheckPointUplift& u = r.uplift[static_cast<std::size_t>(k)];
            out.line(pointLabel(k, d) + "," +
                     cformat("1/2 × %1.3f × %1.3f,%1.3f,%1.3f,%1.3f",
                             {u.partIntensity[0], u.partWidth[0], u.partForce[0], u.partLever[0], u.partMoment[0]}));
        }
        std::vector<std::string> rows;
        if (designValueRows(rows, t, a, d, 2)) {
            out.line("");
            out.line(kDesignGroupLine);
            out.line(",,PUk,PUk・x,γPU,PUd,PUd・x,γPU,PUd,PUd・x,μPU/PUk,PU,PU・x,γPU,PUd,PUd・x");
            for (const std::string& row : rows) out.line(row);
        }
        out.line("");
        out.line("");
    });
    return 0;
}

}  // namespace engine
