// Whole engine runs on the example data sets: the wave and tsunami force pages. Every line
// of a page must be one of the page's line kinds, and the numbers of the force and uplift
// tables and of the pressure intensities are read back and compared with the wave-pressure
// records that the run leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/stability_records.h"
#include "engine/water/dynamic_pressure.h"
#include "engine/water/wave_figures.h"
#include "engine/water/wave_page.h"
#include "engine/water/wave_results.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/textfile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using StepFunction = int (*)();
StepFunction volatile linkedSteps[] = {&writeWavePressureOutputs, &computeWavePressures};

std::vector<fs::path> exampleFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "examples"))
        if (platform::wildcardMatchNoCase("*.QJ3", e.path().filename().string())) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The kinds of line a force page may hold after its title and stamp line.
const std::regex kLineKinds[] = {
    std::regex(R"(\$M[0-9] \S.*)"),                           // heading
    std::regex(R"(\$[012]  \S+\.PFM( +\S+\.PZK)?)"),          // form, optionally with its figure
    std::regex(R"(\$0 {18}\S+\.PZK)"),                        // figure line
    std::regex(R"(\$R  ?[0-9]+)"),                            // block size
    std::regex(R"([0-9]{2}  .*)"),                            // numbered line of a form
    std::regex(R"(\$E)"),
};

bool knownLine(const std::string& l) {
    return std::any_of(std::begin(kLineKinds), std::end(kLineKinds), [&](const std::regex& r) { return std::regex_match(l, r); });
}

// The number that a numbered line "NN  value" carries.
double lineValue(const std::string& l) { return std::stod(l.substr(4)); }

struct CaseRef {
    int kind = 0, tide = 0, direction = 0;
};

// The case of a case heading of the run (case order 0 without heading 1: tide name, level, case title).
bool caseOfHeading(const std::string& line, int pageKind, CaseRef& out) {
    for (int t = 0; t < 4; ++t)
        for (int d = 0; d < 2; ++d) {
            const std::string head = "$M1 " + condition.tideNames[static_cast<std::size_t>(t)];
            const std::string tail = " " + waveCaseHeading(pageKind == 0 ? 0 : 2, d);
            if (line.rfind(head, 0) == 0 && line.size() >= tail.size() &&
                line.compare(line.size() - tail.size(), tail.size(), tail) == 0 &&
                condition.activeCases[t][(pageKind == 0 ? 0 : 4) + d] == 1) {
                out = {pageKind, t, d};
                return true;
            }
        }
    return false;
}

// Walks one page: every line of a known kind; per case the force totals, the uplift and the
// Goda intensities equal the record. Returns the number of cases seen.
int walkPage(const std::vector<std::string>& page, int pageKind, const std::string& title) {
    EXPECT_GE(page.size(), 5u);
    if (page.size() < 5) return 0;
    EXPECT_EQ(page[0], title);
    EXPECT_EQ(page[2], "$M0 " + title);
    EXPECT_EQ(page[3], "$1  1行.PFM");
    EXPECT_EQ(page.back(), "$E");
    int cases = 0, totalsChecked = 0;
    CaseRef current;
    bool inCase = false;
    std::string form;
    int checkPointIndex = -1;
    for (std::size_t i = 2; i < page.size(); ++i) {
        const std::string& l = page[i];
        EXPECT_TRUE(knownLine(l)) << "line " << i + 1 << ": " << l;
        if (l.rfind("$M1 ", 0) == 0) {
            if (!caseOfHeading(l, pageKind, current)) {
                ADD_FAILURE() << "no case for " << l;
                return cases;
            }
            inCase = true;
            ++cases;
            checkPointIndex = -1;
            continue;
        }
        if (l.size() > 4 && l[0] == '$' && l[2] == ' ' && l[3] == ' ' && l[1] != 'R') {
            form = l.substr(4, l.find(".PFM") == std::string::npos ? std::string::npos : l.find(".PFM") - 4 + 4);
            if (form == "VEZ_HTB03.PFM" || form == "VEZ_HTB06.PFM") ++checkPointIndex;
            continue;
        }
        if (l.rfind("$M", 0) == 0 && l.find("揚圧力およびモーメント") != std::string::npos) checkPointIndex = -1;
        if (l.rfind("$M", 0) == 0 && l.find("波圧合力") != std::string::npos) checkPointIndex = -1;
        if (!inCase || l.size() < 5 || !std::isdigit(static_cast<unsigned char>(l[0]))) continue;
        const WavePressureResult& r = wavePressureResult(current.kind, current.tide, current.direction);
        const std::string code = l.substr(0, 2);
        if (checkPointIndex >= 0 && checkPointIndex < checkPointCount) {
            const auto k = static_cast<std::size_t>(checkPointIndex);
            if (code == "01" && (form == "VEZ_HTB03.PFM" || form == "VEZ_HTB06.PFM")) {
                const int dir = current.direction;
                const double level = dir == 0 ? checkPoints[k].checkLevel : checkPoints[k].negativePressureLevel;
                const auto open = l.find('(');
                EXPECT_NE(open, std::string::npos) << l;
                if (open != std::string::npos) { EXPECT_NEAR(std::stod(l.substr(open + 1)), level, 0.0005) << l; }
            }
            if (form == "VEZ_HTB06.PFM" && code == "03") {
                EXPECT_NEAR(lineValue(l), r.uplift[k].partForce[0], 0.0005) << l;
                ++totalsChecked;
            }
            if (form == "VEZ_HTB06.PFM" && code == "05") { EXPECT_NEAR(lineValue(l), r.uplift[k].partMoment[0], 0.0005) << l; }
        }
        if (form == "VEX_SH01.PFM" && code == "00") { EXPECT_NEAR(lineValue(l), r.bermWidthRatio, 0.0005) << l; }
        if ((form == "VEZ_HT07.PFM" || form == "VEZ_HT09.PFM")) {
            if (code == "12") { EXPECT_NEAR(lineValue(l), r.p1, 0.0005) << l; }
            if (code == "13") { EXPECT_NEAR(lineValue(l), r.p2, 0.0005) << l; }
            if (code == "14") { EXPECT_NEAR(lineValue(l), r.p3, 0.0005) << l; }
            if (code == "02") { EXPECT_NEAR(lineValue(l), r.etaStar, 0.0005) << l; }
        }
        if (form == "VEZ_HT10.PFM" && code == "01") { EXPECT_NEAR(lineValue(l), r.troughPressure, 0.0005) << l; }
        if (form == "VEZ_HTB39.PFM" && code == "03") { EXPECT_NEAR(lineValue(l), r.tsunami.frontPressure, 0.0005) << l; }
        if ((form == "VEZ_HTB49.PFM" || form == "VEZ_HTB46.PFM") && code == "03") {
            EXPECT_NEAR(lineValue(l), r.tsunami.frontPressure, 0.0005) << l;
        }
    }
    (void)totalsChecked;
    return cases;
}

// The force-table totals of every case, read in the order the table prints them.
void expectForceTotals(const std::vector<std::string>& page, int pageKind) {
    CaseRef current;
    int k = -1;
    bool inForceTable = false;
    for (std::size_t i = 0; i + 3 < page.size(); ++i) {
        const std::string& l = page[i];
        if (l.rfind("$M1 ", 0) == 0) {
            ASSERT_TRUE(caseOfHeading(l, pageKind, current));
            k = -1;
        }
        if (l.rfind("$M", 0) == 0) inForceTable = l.find("波圧合力およびモーメント") != std::string::npos;
        if (inForceTable && l == "$0  VEZ_HTB03.PFM") {
            ++k;
            const WavePressureResult& r = wavePressureResult(current.kind, current.tide, current.direction);
            ASSERT_LT(k, checkPointCount);
            const auto& f = r.forces[static_cast<std::size_t>(k)];
            ASSERT_EQ(page[i + 2].substr(0, 4), "03  ");
            EXPECT_NEAR(lineValue(page[i + 2]), f.totalForce, 0.0005) << page[i + 2];
            ASSERT_EQ(page[i + 3].substr(0, 4), "05  ");
            EXPECT_NEAR(lineValue(page[i + 3]), f.totalMoment, 0.0005) << page[i + 3];
        }
    }
}

std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (char ch : line) {
        if (ch == ',') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += ch;
        }
    }
    cells.push_back(cell);
    return cells;
}

// A design-value block of a CSV table: an empty line, the group line, the column line and per
// check point the label with the fourteen values. The characteristic values equal the
// case's stability forces of the group (0 PH, 1 PV, 2 PU), the factors those of the case's
// action in the factor-table row of the group, and every design value is the characteristic
// value times the factor beside it, to the rounding of the printed values.
void expectCsvDesignBlock(const std::vector<std::string>& lines, std::size_t& p, int c, int a, int group,
                          const std::string& columns) {
    ASSERT_LT(p + 2, lines.size());
    EXPECT_EQ(lines[p], "");
    EXPECT_EQ(lines[p + 1], ",,特性値,,滑動,,,転倒,,,平均値,,,支持力");
    EXPECT_EQ(lines[p + 2], columns);
    p += 3;
    for (int k = 0; k < checkPointCount; ++k) {
        ASSERT_LT(p, lines.size());
        const auto cells = splitCells(lines[p++]);
        ASSERT_EQ(cells.size(), 16u) << lines[p - 1];
        EXPECT_NE(cells[1].find("m 面>"), std::string::npos);
        const CheckPointForces& f = stabilityCase(c).checkPoints[static_cast<std::size_t>(k)];
        const ColumnValues& force = group == 0 ? f.waveH : group == 1 ? f.waveV : f.uplift;
        const ColumnValues& moment = group == 0 ? f.waveHMoment : group == 1 ? f.waveVMoment : f.upliftMoment;
        const double fk = std::stod(cells[2]), mk = std::stod(cells[3]);
        EXPECT_NEAR(fk, force[0], 0.0005) << lines[p - 1];
        EXPECT_NEAR(mk, moment[0], 0.0005) << lines[p - 1];
        for (int col = 1; col <= 4; ++col) {
            const double gamma = std::stod(cells[static_cast<std::size_t>(1 + 3 * col)]);
            EXPECT_NEAR(gamma, condition.h19Factors[group + 1][col + 4 * a], 0.0005) << lines[p - 1];
            const double tol = 0.0005 + 0.0005 * std::fabs(gamma) + 1e-9;
            EXPECT_NEAR(std::stod(cells[static_cast<std::size_t>(2 + 3 * col)]), fk * gamma, tol) << lines[p - 1];
            EXPECT_NEAR(std::stod(cells[static_cast<std::size_t>(3 + 3 * col)]), mk * gamma, tol) << lines[p - 1];
            EXPECT_NEAR(std::stod(cells[static_cast<std::size_t>(2 + 3 * col)]), force[col], 0.0005);
            EXPECT_NEAR(std::stod(cells[static_cast<std::size_t>(3 + 3 * col)]), moment[col], 0.0005);
        }
    }
}

// The CSV tables: CP932, one block per active wave and tsunami case in the order tide,
// action, direction; the front profile rows, the totals and the uplift rows equal the records.
void expectCsvTables(const test::ScratchFolder& folder) {
    for (const char* name : {"検討点毎の波圧.CSV", "検討点毎の揚圧力.CSV"}) {
        const auto bytes = platform::readFileBytes(folder.path() / name);
        ASSERT_TRUE(bytes) << name;
        std::string utf8;
        EXPECT_TRUE(platform::cp932ToUtf8Strict(*bytes, utf8)) << name;
    }
    const auto pressure = folder.read("検討点毎の波圧.CSV");
    const auto uplift = folder.read("検討点毎の揚圧力.CSV");
    std::size_t p = 0, u = 0;
    for (int t = 0; t < 4; ++t)
        for (int a : {0, 2})
            for (int d = 0; d < 2; ++d) {
                if (condition.activeCases[t][a * 2 + d] != 1) continue;
                const WavePressureResult& r = wavePressureResult(a == 0 ? 0 : 1, t, d);
                SCOPED_TRACE(std::to_string(t) + "/" + std::to_string(a) + "/" + std::to_string(d));
                ASSERT_LT(p + 3, pressure.size());
                EXPECT_EQ(splitCells(pressure[p]).size(), 1u) << pressure[p];
                EXPECT_EQ(pressure[p + 1], ",【波圧強度 - 前面】");
                EXPECT_EQ(pressure[p + 2], ",,3or4,KntNo,Lv,p");
                p += 3;
                for (const PressureSegment& s : r.front.segments) {
                    ASSERT_LT(p + 1, pressure.size());
                    const auto top = splitCells(pressure[p]), bottom = splitCells(pressure[p + 1]);
                    ASSERT_EQ(top.size(), 6u) << pressure[p];
                    ASSERT_EQ(bottom.size(), 6u) << pressure[p + 1];
                    EXPECT_EQ(std::stoi(top[2]), s.segmentKind);
                    EXPECT_EQ(std::stoi(top[3]), s.ownerCheckPoint);
                    EXPECT_NEAR(std::stod(top[4]), s.topLevel, 0.0005);
                    EXPECT_NEAR(std::stod(top[5]), s.topPressure, 0.0005);
                    EXPECT_NEAR(std::stod(bottom[4]), s.bottomLevel, 0.0005);
                    EXPECT_NEAR(std::stod(bottom[5]), s.bottomPressure, 0.0005);
                    p += 2;
                }
                // Back profile and force header, then the pieces and totals.
                ASSERT_LT(p + 3, pressure.size());
                EXPECT_EQ(pressure[p + 1], ",【波圧強度 - 背面】");
                p += 3 + 2 * static_cast<std::size_t>(r.back.segmentCount());
                ASSERT_LT(p + 2, pressure.size());
                EXPECT_EQ(pressure[p + 2], ",no,,p,h,P,y,M");
                p += 3;
                for (int k = 0; k < checkPointCount; ++k) {
                    const auto& f = r.forces[static_cast<std::size_t>(k)];
                    for (const ForcePiece& piece : f.pieces) {
                        ASSERT_LT(p, pressure.size());
                        const auto cells = splitCells(pressure[p++]);
                        ASSERT_EQ(cells.size(), 8u);
                        EXPECT_EQ(std::stoi(cells[1]), piece.pieceNumber);
                        EXPECT_NEAR(std::stod(cells[5]), piece.pieceForce, 0.0005);
                        EXPECT_NEAR(std::stod(cells[7]), piece.pieceMoment, 0.0005);
                    }
                    ASSERT_LT(p, pressure.size());
                    const auto total = splitCells(pressure[p++]);
                    ASSERT_EQ(total.size(), 8u) << pressure[p - 1];
                    EXPECT_NE(total[1].find("m 面>"), std::string::npos);
                    EXPECT_NEAR(std::stod(total[5]), f.totalForce, 0.0005);
                    EXPECT_NEAR(std::stod(total[7]), f.totalMoment, 0.0005);
                    if (k < checkPointCount - 1) {
                        const auto transfer = splitCells(pressure[p++]);
                        ASSERT_EQ(transfer.size(), 8u);
                        EXPECT_NEAR(std::stod(transfer[6]), f.leverToNext, 0.0005);
                        EXPECT_NEAR(std::stod(transfer[7]), f.transferMoment, 0.0005);
                    }
                }
                const int c = caseIndex(t, a, d);
                expectCsvDesignBlock(pressure, p, c, a, 0,
                                     ",,PHk,PHk・y,γPH,PHd,PHd・y,γPH,PHd,PHd・y,μPH/PHk,PH,PH・y,γPH,PHd,PHd・y");
                if (waveConditions.slopingTopFormula >= 1 && d == 0)
                    expectCsvDesignBlock(pressure, p, c, a, 1,
                                         ",,PVk,PVk・x,γPV,PVd,PVd・x,γPV,PVd,PVd・x,μPV/PVk,PV,PV・x,γPV,PVd,PVd・x");
                ASSERT_LT(p + 1, pressure.size());
                EXPECT_EQ(pressure[p], "");
                EXPECT_EQ(pressure[p + 1], "");
                p += 2;

                ASSERT_LT(u + 2, uplift.size());
                EXPECT_EQ(uplift[u + 2], ",検討点,式,pu,x,pu・x");
                u += 3;
                for (int k = 0; k < checkPointCount; ++k) {
                    ASSERT_LT(u, uplift.size());
                    const auto cells = splitCells(uplift[u++]);
                    ASSERT_EQ(cells.size(), 6u);
                    const CheckPointUplift& up = r.uplift[static_cast<std::size_t>(k)];
                    EXPECT_NEAR(std::stod(cells[3]), up.partForce[0], 0.0005);
                    EXPECT_NEAR(std::stod(cells[4]), up.partLever[0], 0.0005);
                    EXPECT_NEAR(std::stod(cells[5]), up.partMoment[0], 0.0005);
                }
                expectCsvDesignBlock(uplift, u, c, a, 2,
                                     ",,PUk,PUk・x,γPU,PUd,PUd・x,γPU,PUd,PUd・x,μPU/PUk,PU,PU・x,γPU,PUd,PUd・x");
                ASSERT_LT(u + 1, uplift.size());
                EXPECT_EQ(uplift[u], "");
                EXPECT_EQ(uplift[u + 1], "");
                u += 2;
            }
    EXPECT_EQ(p, pressure.size());
    EXPECT_EQ(u, uplift.size());
}

// The dynamic water pressure page and table: every page line of a known kind, and each
// check point's total force and moment (page: VEZ_DS07 block; table: the "合計" line or
// "作用せず") equal the records in the order the page walks them.
void expectDynamicPressureOutputs(const test::ScratchFolder& folder) {
    bool any = false;
    for (const auto& set : dynamicPressureTable) any = any || set.tideStatus != 0;
    const std::string pageName = pageFileName(kPageDynamicPressure, "DOSUI");
    ASSERT_EQ(folder.exists(pageName), any);
    const auto csvBytes = platform::readFileBytes(folder.path() / "検討点毎の動水圧.CSV");
    ASSERT_TRUE(csvBytes);
    std::string utf8;
    EXPECT_TRUE(platform::cp932ToUtf8Strict(*csvBytes, utf8));
    if (!any) {
        EXPECT_TRUE(csvBytes->empty());
        return;
    }
    // The records in page order.
    std::vector<std::pair<const DynamicPressureResult*, int>> records;
    for (int t = 0; t < 4; ++t) {
        const auto& set = dynamicPressureTable[static_cast<std::size_t>(t)];
        if (set.tideStatus != 1) continue;
        for (int v = 0; v < (condition.calculationMethod != 0 ? 5 : 1); ++v) {
            if (set.status[0] == 0 || (v != 0 && set.coefficient[v].differsFromCharacteristic == 0)) continue;
            if (set.status[0] != 2) records.push_back({&set.records[v][0], 0});
            if (set.status[0] == 2 || set.status[0] == 4) records.push_back({&set.records[v][1], 1});
        }
    }
    ASSERT_FALSE(records.empty());
    const auto page = folder.read(pageName);
    ASSERT_GT(page.size(), 6u);
    EXPECT_EQ(page[0], "動水圧の算定");
    EXPECT_EQ(page[2], "$M0 動水圧の算定");
    EXPECT_EQ(page.back(), "$E");
    std::size_t rec = 0;
    int k = 0;
    for (std::size_t i = 2; i < page.size(); ++i) {
        EXPECT_TRUE(knownLine(page[i]) || std::regex_match(page[i], std::regex(R"(\$M1  \S.*)"))) << page[i];
        if (page[i] == "$0  VEZ_DS02.PFM" && i > 2) {
            if (k > 0) ++rec;
            k = 0;
        }
        if (page[i] != "$0  VEZ_DS07.PFM") continue;
        ASSERT_LT(rec, records.size());
        ASSERT_LT(i + 3, page.size());
        const auto& p = records[rec].first->points[static_cast<std::size_t>(k)];
        EXPECT_NEAR(lineValue(page[i + 2]), p.totalForce, 0.0005) << page[i + 2];
        EXPECT_NEAR(lineValue(page[i + 3]), p.totalMoment, 0.0005) << page[i + 3];
        const double level = records[rec].second == 0 ? checkPoints[static_cast<std::size_t>(k)].checkLevel
                                                       : checkPoints[static_cast<std::size_t>(k)].negativePressureLevel;
        EXPECT_NEAR(std::stod(page[i + 1].substr(page[i + 1].find('(') + 1)), level, 0.0005) << page[i + 1];
        ++k;
    }
    EXPECT_EQ(rec + 1, records.size());

    // The figures: every one the page names is in the list, every record lies inside its
    // figure, and the largest check-point pressure is drawn 300 units from its base line.
    const auto list = folder.read(pageFileName(kPageDynamicPressure, "DOSUI", ".PZA"));
    for (const std::string& l : page)
        if (l.rfind("$0                  DSU", 0) == 0) {
            EXPECT_NE(std::find(list.begin(), list.end(), l.substr(20)), list.end()) << l;
        }
    double pmax = 0;
    for (const auto& [r, d] : records)
        for (const auto& p : r->points) pmax = std::max({pmax, std::fabs(p.pressure[0]), std::fabs(p.pressure[1])});
    const int scale = pmax > 0 ? static_cast<int>(pmax * (300.0 / pmax)) : 0;
    bool scaleDrawn = false;
    int height = 0;
    for (const std::string& l : list) {
        if (l.rfind("46  ", 0) == 0) height = std::stoi(l.substr(4)) * 100;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (l.rfind("L ", 0) == 0 && std::sscanf(l.c_str() + 2, "%d %d %d %d", &x1, &y1, &x2, &y2) == 4) {
            EXPECT_TRUE(x1 >= 0 && x2 >= 0 && y1 >= 0 && y2 >= 0 && y1 <= height && y2 <= height) << l;
            if (y1 == y2 && (x2 == 900 || x1 == 900) && std::abs(x2 - x1) == scale) scaleDrawn = true;
        }
    }
    if (pmax > 0) {
        EXPECT_TRUE(scaleDrawn);
    }

    std::vector<std::pair<double, double>> totals;
    for (const std::string& l : folder.read("検討点毎の動水圧.CSV")) {
        const auto cells = splitCells(l);
        if (cells.size() == 10 && cells[2] == "合計") totals.push_back({std::stod(cells[5]), std::stod(cells[9])});
        if (cells.size() == 3 && cells[2] == "作用せず") totals.push_back({0.0, 0.0});
    }
    std::size_t j = 0;
    for (const auto& [r, d] : records)
        for (const auto& p : r->points) {
            ASSERT_LT(j, totals.size());
            if (p.totalForce >= 0.0001) {
                EXPECT_NEAR(totals[j].first, p.totalForce, 0.0000005);
                EXPECT_NEAR(totals[j].second, p.totalMoment, 0.0000005);
            }
            ++j;
        }
    EXPECT_EQ(j, totals.size());
}

// The figure list of a page: one figure per active case, named on the page; every record
// inside the figure's height; each front segment's top line drawn at the list's scale, so
// that the largest pressure of the list (profiles and uplift) is 500 units long (400 with a
// back diagram in the tsunami list).
void expectPressureFigures(const test::ScratchFolder& folder, int mode, const std::vector<std::string>& page) {
    const std::string name = pageFileName(kPageWavePressure, mode == 0 ? "HAATSU" : "TSUNAMI", ".PZA");
    ASSERT_TRUE(folder.exists(name)) << name;
    const auto list = folder.read(name);
    const int action = mode == 0 ? 0 : 2;
    double pmax = 0, profileMax = 0;
    bool backSide = false;
    int figures = 0;
    for (int t = 0; t < 4; ++t)
        for (int d = 0; d < 2; ++d) {
            const WavePressureResult& r = wavePressureResult(mode, t, d);
            if (mode == 1 && r.back.segmentCount() > 0) backSide = true;
            if (condition.activeCases[t][action * 2 + d] != 1) continue;
            ++figures;
            for (const PressureProfile* p : {&r.front, &r.back})
                for (const PressureSegment& s : p->segments)
                    for (double v : {s.topPressure, s.bottomPressure, s.unreducedPressure[0], s.unreducedPressure[1]})
                        profileMax = std::max(profileMax, std::fabs(v));
            pmax = std::max(pmax, profileMax);
            for (int k = 0; k < checkPointCount; ++k) {
                const CheckPointUplift& u = r.uplift[static_cast<std::size_t>(k)];
                if (u.partWidth[0] >= 0.0001) pmax = std::max(pmax, u.partIntensity[0]);
            }
        }
    // The scale's length as the figure computes it: trunc((|p| - 0) · (S / (Pmax - 0))), which
    // floating point may leave one unit short of S for p = Pmax.
    const int fullLength = backSide ? 400 : 500;
    const int scaleLength = pmax > 0 ? static_cast<int>(pmax * (fullLength / pmax)) : 0;
    // The longest pressure line: a horizontal one from a front base line when the largest
    // pressure lies on a profile, else a vertical side of an uplift polygon.
    const bool onProfile = profileMax >= pmax;
    int seen = 0;
    bool scaleDrawn = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].rfind("HZU", 0) != 0) continue;
        ++seen;
        EXPECT_NE(std::find(page.begin(), page.end(), "$0                  " + list[i]), page.end()) << list[i];
        const int index = std::stoi(list[i].substr(3, 2));
        const WavePressureResult& r = wavePressureResult(mode, (index % 8) / 2, index % 2);
        const int xF = r.back.segmentCount() > 0 ? 1000 : 1100;
        ASSERT_LT(i + 1, list.size());
        ASSERT_EQ(list[i + 1].rfind("46  ", 0), 0u);
        const int height = std::stoi(list[i + 1].substr(4)) * 100;
        std::size_t segment = 0;
        for (std::size_t j = i + 2; j < list.size() && list[j] != "$E"; ++j) {
            const std::string& l = list[j];
            if (l.size() < 2 || (l[0] != 'L' && l[0] != 'Y' && l[0] != 'K') || l[1] != ' ') continue;
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0, a = 0, b = 0;
            ASSERT_GE(std::sscanf(l.c_str() + 2, "%d %d %d %d %d %d", &x1, &y1, &x2, &y2, &a, &b), 4) << l;
            EXPECT_GE(x1, 0) << list[i] << ": " << l;
            EXPECT_GE(y1, 0) << list[i] << ": " << l;
            EXPECT_LE(y1, height) << list[i] << ": " << l;
            if (l[0] == 'L') {
                EXPECT_GE(x2, 0) << list[i] << ": " << l;
                EXPECT_GE(y2, 0) << list[i] << ": " << l;
                EXPECT_LE(y2, height) << list[i] << ": " << l;
                if (b == 3 && a == 0) {
                    if (onProfile && y1 == y2 && std::abs(x2 - x1) == scaleLength &&
                        (x1 == xF || r.back.segmentCount() > 0))
                        scaleDrawn = true;
                    if (!onProfile && x1 == x2 && y2 - y1 == scaleLength) scaleDrawn = true;
                    EXPECT_FALSE(x1 == xF && y1 == y2 && xF - x2 > scaleLength) << l;
                }
                // The top line of a front segment: from the base line out to the pressure.
                if (b == 3 && a == 0 && x1 == xF && y1 == y2 && x2 < xF && segment < r.front.segments.size() && pmax > 0) {
                    const double pt = std::fabs(r.front.segments[segment].topPressure);
                    EXPECT_EQ(xF - x2, static_cast<int>(pt * (fullLength / pmax))) << list[i] << ": " << l;
                    ++segment;
                }
            }
        }
    }
    EXPECT_EQ(seen, figures);
    if (pmax > 0) {
        EXPECT_TRUE(scaleDrawn) << name;
    }
}

// The design-value tables of the 2007 method on a force page: per case the wave-force table
// (and the uplift table where the case has uplift), each row's characteristic value equal to
// the case's stability forces, the factor that of the action, the design value the product;
// the bearing line of the wave force at the last check point likewise. Returns the number of
// wave-force design tables seen.
int expectDesignValueTables(const std::vector<std::string>& page, int pageKind) {
    CaseRef current;
    int mode = 0, count = 0, tables = 0;
    const int n = checkPointCount;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const std::string& l = page[i];
        if (l.rfind("$M1 ", 0) == 0) {
            EXPECT_TRUE(caseOfHeading(l, pageKind, current)) << l;
            mode = 0;
        }
        if (l.rfind("$M", 0) == 0 && l.rfind("$M1 ", 0) != 0) {
            mode = l.find("波圧合力およびモーメント(設計用値)") != std::string::npos ? 1
                 : l.find("揚圧力およびモーメント(設計用値)") != std::string::npos ? 2 : 0;
            count = 0;
            tables += mode == 1;
        }
        if (mode == 0) continue;
        const int a = pageKind == 0 ? 0 : 2;
        const int c = caseIndex(current.tide, a, current.direction);
        const bool row = l == "$0  VEX_GM02.PFM" || l == "$0  VEX_GM04.PFM";
        if (row) {
            if (i + 7 >= page.size()) {
                ADD_FAILURE() << "design table cut short";
                return tables;
            }
            const int k = count % n, col = count < n ? 1 : 2;
            ++count;
            EXPECT_LE(count, 2 * n);
            const CheckPointForces& f = stabilityCase(c).checkPoints[static_cast<std::size_t>(k)];
            const bool vertical = l == "$0  VEX_GM02.PFM";
            for (int g = 0; g < (mode == 1 && vertical ? 2 : 1); ++g) {
                const int group = mode == 2 ? 2 : g;   // 0 PH, 1 PV, 2 PU
                const ColumnValues& values = group == 0   ? (col == 1 ? f.waveH : f.waveHMoment)
                                             : group == 1 ? (col == 1 ? f.waveV : f.waveVMoment)
                                                          : (col == 1 ? f.uplift : f.upliftMoment);
                const std::size_t at = i + 2 + 3 * static_cast<std::size_t>(g);
                const double ck = lineValue(page[at]), gamma = lineValue(page[at + 1]), dv = lineValue(page[at + 2]);
                EXPECT_NEAR(ck, values[0], 0.0005) << page[at];
                EXPECT_NEAR(gamma, condition.h19Factors[group + 1][col + 4 * a], 0.005) << page[at + 1];
                EXPECT_NEAR(dv, values[static_cast<std::size_t>(col)], 0.0005) << page[at + 2];
                EXPECT_NEAR(dv, ck * gamma, 0.0005 + 0.0005 * std::fabs(gamma) + 1e-9) << page[at + 2];
            }
        }
        const std::string bearing = "01    P$SHd$Z = γ$SPH$Z・P$SHk$Z = ";
        if (mode == 1 && l.rfind(bearing, 0) == 0) {
            double gamma = 0, ck = 0, dv = 0;
            EXPECT_EQ(std::sscanf(l.c_str() + bearing.size(), "%lf ×%lf = %lf", &gamma, &ck, &dv), 3) << l;
            const CheckPointForces& f = stabilityCase(c).checkPoints[static_cast<std::size_t>(n - 1)];
            EXPECT_NEAR(ck, f.waveH[0], 0.0005) << l;
            EXPECT_NEAR(gamma, condition.h19Factors[1][4 + 4 * a], 0.005) << l;
            EXPECT_NEAR(dv, f.waveH[4], 0.0005) << l;
            EXPECT_NEAR(dv, ck * gamma, 0.0005 + 0.0005 * std::fabs(gamma) + 1e-9) << l;
        }
    }
    return tables;
}

class WavePagesRun : public ::testing::TestWithParam<fs::path> {};

TEST_P(WavePagesRun, PagesMatchTheRecords) {
    ASSERT_NE(linkedSteps[0], nullptr);
    design::DataSet ds;
    const auto loaded = design::loadProjectData(ds, GetParam());
    ASSERT_TRUE(loaded.ok()) << loaded.describe();
    // The pages are compared with the records the run leaves, which a limit-state pass
    // would overwrite: these runs stop after the normal run.
    ds.report.caissonDesignMethod = 0;
    ds.limitStateWaves.caissonDesignMethod = 0;
    test::ScratchFolder folder;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
        if (e.is_regular_file())
            fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
    for (const char* name : {"drawout", "NAMI"})
        fs::copy_file(fs::path(KZ_PROGRAM_DIR) / name, folder.path() / name, fs::copy_options::overwrite_existing);
    folder.write("DT_PATH", {(folder.path() / GetParam().stem()).string()});
    folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
    test::EngineRun run;
    EXPECT_EQ(run.run(folder), 0);
    // The block wall without its wave absorber overturns under the wave crest: the run
    // tells that the resultant lies in front of the base.
    const bool overturns = GetParam().stem() == "fishing_port_goda";
    for (const auto& box : run.notifier.shown) {
        if (box.caption == "END") continue;
        if (overturns && box.caption == "支持力・偏心傾斜荷重" &&
            box.text.rfind("偏心位置が堤体幅より前(偏心方向)", 0) == 0)
            continue;
        ADD_FAILURE() << "[" << box.caption << "] " << box.text;
    }
    ASSERT_EQ(condition.headingPrint, 0);
    ASSERT_EQ(condition.headingOrder, 0);

    const std::string wavePage = pageFileName(kPageWavePressure, "HAATSU");
    const std::string tsunamiPage = pageFileName(kPageWavePressure, "TSUNAMI");
    EXPECT_EQ(folder.exists(wavePage), ActiveActions.any[0] != 0);
    EXPECT_EQ(folder.exists(tsunamiPage), ActiveActions.any[2] != 0);
    int expectedWave = 0, expectedTsunami = 0;
    for (int t = 0; t < 4; ++t)
        for (int d = 0; d < 2; ++d) {
            expectedWave += condition.activeCases[t][d] == 1;
            expectedTsunami += condition.activeCases[t][4 + d] == 1;
        }
    if (ActiveActions.any[0] != 0) {
        const auto page = folder.read(wavePage);
        EXPECT_EQ(walkPage(page, 0, "波力の算定"), expectedWave);
        expectForceTotals(page, 0);
        expectPressureFigures(folder, 0, page);
    }
    if (ActiveActions.any[2] != 0) {
        const auto page = folder.read(tsunamiPage);
        EXPECT_EQ(walkPage(page, 1, "津波波力の算定"), expectedTsunami);
        expectForceTotals(page, 1);
        expectPressureFigures(folder, 1, page);
    }
    expectCsvTables(folder);
    expectDynamicPressureOutputs(folder);

    // The same wall with every pressure and uplift at 0: the diagrams are empty, the
    // figures keep their section and frame, and nothing fails.
    if (ActiveActions.any[0] != 0) {
        for (auto& tide : WavePressureResults[0])
            tide.forEachInUse([](WavePressureResult& r) {
                for (auto& s : r.front.segments) s.topPressure = s.bottomPressure = s.unreducedPressure[0] = s.unreducedPressure[1] = 0;
                for (auto& u : r.uplift) {
                    u.frontToeIntensity = u.rearIntensity = 0;
                    u.partIntensity[0] = 0;
                }
            });
        // Opening a context clears the run's data: keep what the figures read.
        const ConditionData savedCondition = condition;
        const BlockTable savedBlocks = blockTable;
        const auto savedShapes = blockShapes;
        const int savedShapeCount = blockShapeCount;
        const auto savedPoints = checkPoints;
        const int savedPointCount = checkPointCount;
        const auto savedWaves = waveConditions;
        const auto savedResults = WavePressureResults;
        test::EngineContextScope scope(folder.path());
        condition = savedCondition;
        blockTable = savedBlocks;
        blockShapes = savedShapes;
        blockShapeCount = savedShapeCount;
        checkPoints = savedPoints;
        checkPointCount = savedPointCount;
        waveConditions = savedWaves;
        WavePressureResults = savedResults;
        EXPECT_EQ(writeWavePressureFigures(), 0);
        EXPECT_TRUE(scope.notifier.shown.empty());
        const auto list = folder.read(pageFileName(kPageWavePressure, "HAATSU", ".PZA"));
        int figures = 0, pressureLines = 0;
        for (const std::string& l : list) {
            if (l.rfind("HZU", 0) == 0) ++figures;
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (l.rfind("L ", 0) == 0 && std::sscanf(l.c_str() + 2, "%d %d %d %d", &x1, &y1, &x2, &y2) == 4 &&
                (x1 == 1100 || x1 == 1000) && y1 == y2 && x2 < x1)
                ++pressureLines;
        }
        EXPECT_EQ(figures, expectedWave);
        EXPECT_EQ(pressureLines, 0);
        EXPECT_GT(list.size(), 10u);
    }
}

// The example under the 2007 partial-factor method: the design-value tables of both pages and
// the design-value blocks of both CSV tables print the stability forces of the run.
TEST_P(WavePagesRun, DesignValuesOfThe2007Method) {
    ASSERT_NE(linkedSteps[0], nullptr);
    design::DataSet ds;
    const auto loaded = design::loadProjectData(ds, GetParam());
    ASSERT_TRUE(loaded.ok()) << loaded.describe();
    ds.conditions.CalculationMethod = 1;
    ds.report.caissonDesignMethod = 0;   // no limit-state pass (see above)
    ds.limitStateWaves.caissonDesignMethod = 0;
    test::ScratchFolder folder;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
        if (e.is_regular_file())
            fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
    for (const char* name : {"drawout", "NAMI"})
        fs::copy_file(fs::path(KZ_PROGRAM_DIR) / name, folder.path() / name, fs::copy_options::overwrite_existing);
    folder.write("DT_PATH", {(folder.path() / GetParam().stem()).string()});
    folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
    test::EngineRun run;
    EXPECT_EQ(run.run(folder), 0);
    ASSERT_EQ(condition.calculationMethod, 1);
    // The factors of the wave-force rows are not all 1: a design value that merely repeated
    // the characteristic value would be caught.
    bool someFactor = false;
    for (int row = 1; row <= 3; ++row)
        for (int m = 1; m < kFactorColumns; ++m) someFactor |= std::fabs(condition.h19Factors[row][m] - 1.0) > 0.001;
    EXPECT_TRUE(someFactor);

    int expectedWave = 0, expectedTsunami = 0;
    for (int t = 0; t < 4; ++t)
        for (int d = 0; d < 2; ++d) {
            expectedWave += condition.activeCases[t][d] == 1;
            expectedTsunami += condition.activeCases[t][4 + d] == 1;
        }
    if (ActiveActions.any[0] != 0) {
        EXPECT_EQ(expectDesignValueTables(folder.read(pageFileName(kPageWavePressure, "HAATSU")), 0), expectedWave);
    }
    if (ActiveActions.any[2] != 0) {
        EXPECT_EQ(expectDesignValueTables(folder.read(pageFileName(kPageWavePressure, "TSUNAMI")), 1), expectedTsunami);
    }
    expectCsvTables(folder);
}

INSTANTIATE_TEST_SUITE_P(Examples, WavePagesRun, ::testing::ValuesIn(exampleFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return info.param.stem().string(); });

}  // namespace
}  // namespace engine
