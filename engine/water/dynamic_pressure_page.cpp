/*
 * Prints the computed dynamic pressure table twice: as a calculation page with references to its
 * figures, and as a CSV file. Both writers go from tide level to variant to direction, skip
 * variants whose factor equals the characteristic one, and hand each record to a section writer
 * that lists water depths, the part deducted above a submerged crest and the values per check
 * point. The page writer also starts the figure file, whose names it refers to. Nothing here
 * changes the table, so it has to be filled before either writer runs.
 */
#include "engine/water/dynamic_pressure_page.h"

#include <string>

#include "engine/core/checklist_format.h"
#include "engine/core/csv_file.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/page_file.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/water/dynamic_pressure.h"
#include "engine/water/dynamic_pressure_figures.h"
#include "engine/water/wave_page.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// These three tables are indexed by the variant number, 0 to 4. The first two are blank at 0
// because the characteristic value has a heading of its own without a factor.
constexpr const char* kUseLabel[5] = {"", "滑動用", "転倒用", "平均値", "支持力用"};
constexpr const char* kSymbol[5] = {"", "γ$Skh$Z", "γ$Skh$Z", "μ$SRWL$Z/RWL$Sk$Z", "γ$Skh$Z"};
constexpr const char* kVariantName[5] = {"特性値", "滑動", "転倒", "平均値", "支持力"};

// Bounds the check point count by what the record really holds, since a cleared record has no
// points; a negative count becomes 0.
int pointsOf(const DynamicPressureResult& r) {
    const int n = checkPointCount < 0 ? 0 : checkPointCount;
    return n < static_cast<int>(r.points.size()) ? n : static_cast<int>(r.points.size());
}

// Names a check point by the notation in the conditions. The third point (i = 2) becomes the
// prefix with 3, or the letter c. The two formats take different arguments: `numbered` needs text,
// number and level, `letter` a character and level.
std::string rotationLabel(int i, int direction, std::string_view numbered, std::string_view letter) {
    const double level = checkPointLevelFor(i, direction);
    if (condition.checkPointNotation != 0) return cformat(numbered, {CheckPointLabelPrefix, i + 1, level});
    return cformat(letter, {static_cast<char>('a' + i), level});
}

// Writes one record to the page: ground levels and depths of both faces, the deduction if the
// crest is submerged, then the check points with their totals. The direction is needed for the
// levels in the check point labels.
void writeRecordSection(PageWriter& w, const DynamicPressureResult& r, int direction) {
    w.line("$0  VEZ_DS02.PFM");
    put(w, "01  %7.3f  ", {r.groundLevel[0]});
    put(w, "02  %7.3f  ", {r.depth[0]});
    put(w, "03  %7.3f  ", {r.groundLevel[1]});
    put(w, "04  %7.3f  ", {r.depth[1]});
    w.line("$0  1行.PFM");
    const bool submerged = r.crestSubmerged == 1;
    if (submerged) {
        w.line("$R  6");
        w.line("$0  1行.PFM");
        w.line("00   静水面から天端までの動水圧(控除部分)");
        w.line("$0  VEZ_DS03.PFM");
        for (int f = 0; f < kFaces; ++f) {
            w.line("$0  VEZ_DS04.PFM");
            w.line(f == 0 ? "01  港外" : "01  港内");
            put(w, "02  %6.3f", {r.deductionDepth[f]});
            put(w, "03  %7.3f", {r.deductionPressure[f]});
            // The deduction is stored as a positive force and printed negative, so that the column
            // reads as a sum.
            put(w, "04  %7.3f", {-r.deductionForce[f]});
            put(w, "05  %7.3f", {r.deductionArm[f]});
        }
        w.line("$0  1行.PFM");
    }
    const int n = pointsOf(r);
    // Room needed by the check point table, reserved before it is written. A point with force
    // takes its total line plus one line per face, or two per face when the deduction is listed.
    // Two such points under a submerged crest give 3 + 2 x (1 + 4) = 13. The threshold has to
    // match the one in the loop below, or the reserved size and the lines written drift apart.
    int rows = 3;
    for (int i = 0; i < n; ++i)
        rows += r.points[static_cast<std::size_t>(i)].totalForce > 0.0001 ? 1 + 2 * (1 + (submerged ? 1 : 0)) : 1;
    w.blockSize(rows);
    w.line("$0  1行.PFM");
    std::string reduction;
    if (condition.pressureReductionMode == 1)
        reduction = cformat("(低減係数 %1.3f  低減範囲 %1.3fm～%1.3fm)",
                            {condition.pressureReductionRate, condition.pressureReductionTop, condition.pressureReductionBottom});
    w.line("00   検討点毎の動水圧 " + reduction);
    w.line("$0  VEZ_DS05.PFM");
    for (int i = 0; i < n; ++i) {
        const DynamicPressurePoint& p = r.points[static_cast<std::size_t>(i)];
        // A point without a resulting force gets its total line alone.
        if (p.totalForce > 0.0001) {
            for (int f = 0; f < kFaces; ++f) {
                w.line("$0  VEZ_DS06.PFM");
                w.line(f == 0 ? "01  港外  " : "01  港内  ");
                // A face without water depth shows force and moment but leaves depth, pressure,
                // arm and lever blank.
                if (r.depthPositive[f] == 1) {
                    put(w, "02  %6.3f", {p.loadedDepth[f]});
                    put(w, "03  %7.3f", {p.pressure[f]});
                    put(w, "04  %7.3f", {p.force[f]});
                    put(w, "05  %7.3f", {p.arm[f]});
                    put(w, "06  %7.3f", {p.lever[f]});
                    put(w, "07  %8.3f", {p.moment[f]});
                } else {
                    put(w, "04  %7.3f", {p.force[f]});
                    put(w, "07  %8.3f", {p.moment[f]});
                }
                if (submerged) {
                    w.line("$0  VEZ_DS06.PFM");
                    w.line("01     控除");
                    // Printed negative like the deduction above, because the total line is force
                    // less deduction. The lever is the distance of the deducted part from this
                    // check point, so it differs between points while the force does not.
                    put(w, "04  %7.3f", {-r.deductionForce[f]});
                    put(w, "06  %7.3f", {p.deductionLever[f]});
                    put(w, "07  %8.3f", {-p.deductionMoment[f]});
                }
            }
        }
        w.line("$0  VEZ_DS07.PFM");
        w.line(rotationLabel(i, direction, "01   %s%d(%+7.3fm)", "01   %c点(%+7.3fm)"));
        put(w, "04  %7.3f", {p.totalForce});
        put(w, "07  %8.3f", {p.totalMoment});
    }
}

// CSV counterpart of writeRecordSection. It adds the action levels and states in words whether a
// face is loaded, whether the crest is submerged and whether both depths agree.
void writeCsvRecord(CsvTable& out, const DynamicPressureResult& r, int direction) {
    for (int f = 0; f < kFaces; ++f)
        out.line(cformat(f == 0 ? ",,（港外）,地盤高,%f,,水深Ｈ,%f,%s" : ",,（港内）,地盤高,%f,,水深Ｈ,%f,%s",
                         {r.groundLevel[f], r.depth[f], r.depthPositive[f] == 1 ? "作用する" : "作用しない"}));
    const bool submerged = r.crestSubmerged == 1;
    out.line(submerged ? ",,天端を超えて作用" : ",,通常作用");
    out.line(r.depthKind == 1 ? ",,港外・港内同じ水深Ｈ" : ",,港外・港内違う水深Ｈ");
    if (submerged) {
        out.line("");
        out.line(",静水面～天端面までの控除部分");
        out.heading(",Lv,,y,pdw,Pdw,Hdw,DL");
        for (int f = 0; f < kFaces; ++f) {
            // Both rows must put their label in the third column. The harbour-outside row fills
            // the second with the crest level, and the harbour-inside row leaves it empty, since
            // one crest level applies to both.
            CsvRow row(f == 0 ? std::string() : std::string(",,控除（港内）"));
            if (f == 0) row += cformat(",%f,控除（港外）", {r.crestLevel});
            row += cformat(",%f,%f,%f,%f,%f", {r.deductionDepth[f], r.deductionPressure[f], r.deductionForce[f],
                                                r.deductionArm[f], r.deductionActionLevel[f]});
            out.line(row);
        }
    }
    out.line("");
    out.heading(",,,y,pdw,Pdw,Hdw,DL,Y,Pdw・Y");
    for (int i = 0; i < pointsOf(r); ++i) {
        const DynamicPressurePoint& p = r.points[static_cast<std::size_t>(i)];
        // The rows of the check point after its first name it too.
        const QuantityHeading point(condition.checkPointNotation != 0
                                        ? platform::trimAscii(CheckPointLabelPrefix) + std::to_string(i + 1)
                                        : std::string(1, static_cast<char>('a' + i)) + "点");
        const auto labelled = [&](CsvRow& row) { row += rotationLabel(i, direction, ",%s%d %+7.3fm", ",%c点 %+7.3fm"); };
        if (p.totalForce >= 0.0001) {
            for (int f = 0; f < kFaces; ++f) {
                CsvRow row;
                if (f == 0) {
                    labelled(row);
                    row += ",港外";
                } else {
                    // The empty column stands in for the check point label, which appears on the
                    // first row of the point alone.
                    row += ",,港内";
                }
                row += cformat(",%f,%f,%f,%f,%f,%f,%f", {p.loadedDepth[f], p.pressure[f], p.force[f], p.arm[f],
                                                          p.actionLevel[f], p.lever[f], p.moment[f]});
                out.line(row);
                // Here the deduction keeps its positive sign, unlike on the page, so the total is
                // the face rows minus these rows.
                if (submerged)
                    out.line(cformat(",,,,,%f,,,%f,%f", {r.deductionForce[f], p.deductionLever[f], p.deductionMoment[f]}));
            }
            out.line(cformat(",,合計,,,%f,,,,%f", {p.totalForce, p.totalMoment}));
        } else {
            CsvRow row;
            labelled(row);
            row += ",作用せず";
            out.line(row);
        }
    }
}

}  // namespace

// Joins the names of the checks whose flag is 0, meaning that their factor does not differ from
// the characteristic one. Flags 0, 1, 0 give "滑動、支持力"; with no flag at 0 the text is empty and the
// caller prints no note.
std::string listChecksUsingCharacteristic(int sliding, int overturning, int bearing) {
    std::string text;
    const auto add = [&](bool same, const char* name) {
        if (!same) return;
        if (!text.empty()) text += "、";
        text += name;
    };
    add(sliding == 0, "滑動");
    add(overturning == 0, "転倒");
    add(bearing == 0, "支持力");
    return text;
}

// Returns 1 without writing page or figures when no tide level has an earthquake case, otherwise
// 0, even if the page could not be opened.
int writeDynamicWaterPressurePage() {
    bool any = false;
    for (const auto& set : dynamicPressureTable) any = any || set.tideStatus != 0;
    if (!any) return 1;
    {
        // The block ends the page writer's lifetime before the figures are written.
        PageWriter w(kPageDynamicPressure, "DOSUI");
        if (w.isOpen()) {
            w.header("動水圧の算定");
            w.heading(0, "動水圧の算定");
            w.line("$1  1行.PFM");
            w.line("$0  VEZ_DS00.PFM    VEZ_DS00.PZK");
            put(w, "03  %6.3f", {condition.designSeismicCoefficient});
            put(w, "04  %6.3f", {condition.seawaterUnitWeight});
            // Without partial factors (calculation method 0) there is just the characteristic
            // variant to print.
            const int variants = condition.calculationMethod != 0 ? 5 : 1;
            bool firstTide = true;
            for (int t = 0; t < kTideCount; ++t) {
                const DynamicPressureTideSet& set = dynamicPressureTable[static_cast<std::size_t>(t)];
                if (set.tideStatus == 0) continue;
                w.blockSize(set.tideStatus == 1 ? 8 : 5);
                put(w, "$M1  %s %+7.3fm ", {TideLabel[static_cast<std::size_t>(t)], condition.tideLevels[t]});
                w.line(firstTide ? "$0  1行.PFM" : "$1  1行.PFM");
                // A tide level at or below the wall bottom gets a note in place of records. It
                // leaves firstTide set, so the next tide level still counts as the first.
                if (set.tideStatus == 2) {
                    w.line("$0  3行.PFM");
                    w.line("00   検討潮位は堤体底面以下に位置するため動水圧は作用しない");
                    continue;
                }
                if (set.tideStatus != 1) continue;
                firstTide = false;
                for (int v = 0; v < variants; ++v) {
                    const DynamicPressureCoefficient& c = set.coefficient[v];
                    if (set.status[0] == 0 || (v != 0 && c.differsFromCharacteristic == 0)) continue;
                    // The heading separates the characteristic value from the design variants and
                    // is not needed when it stands alone.
                    if (v == 0 && variants == 5) {
                        put(w, "$M2 特性値 設計震度 Kh=%1.3f", {set.coefficient[0].khd});
                        w.line("$0  1行.PFM");
                    } else if (v > 0) {
                        put(w, "$M2 %s(%s)設計震度", {kUseLabel[v], "変動状態:レベル1地震動"});
                        w.line("$1  2行.PFM");
                        // Prints the product with its result: a factor of 1.20 and kh 0.150 appear
                        // as 1.20×0.150 = 0.180. The result is the stored coefficient, not one
                        // multiplied here.
                        put(w, "00     k$Shd$Z = %s・k$Shk$Z = %4.2f×%1.3f = %1.3f", {kSymbol[v], c.gamma, c.kh, c.khd});
                    }
                    const int status = set.status[0];
                    // Same pattern as in the figure writer, with the direction as last digit: tide
                    // 1, variant 2, direction 0 is DSU120.PZK.
                    const std::string fig0 = cformat("DSU%1d%1d0.PZK", {t, v});
                    const std::string fig1 = cformat("DSU%1d%1d1.PZK", {t, v});
                    if (status == 4) {
                        w.line("$0  1行.PFM");
                        w.line("00   港外側から作用する場合");
                        writeRecordSection(w, set.records[v][0], 0);
                        w.figure(fig0);
                        w.line("$0  1行.PFM");
                        w.line("00   港内側から作用する場合");
                        writeRecordSection(w, set.records[v][1], 1);
                        w.figure(fig1);
                    } else if (status == 2) {
                        writeRecordSection(w, set.records[v][1], 1);
                        w.figure(fig1);
                    } else {
                        // Statuses 1 and 3 both end here; with 3 this one record stands for both
                        // directions, so no direction heading is printed.
                        writeRecordSection(w, set.records[v][0], 0);
                        w.figure(fig0);
                    }
                    // Tells the reader why some checks have no section of their own. It follows
                    // the characteristic section and names sliding, overturning and bearing
                    // capacity; the mean value is left out.
                    if (condition.calculationMethod == 1 && v == 0) {
                        const std::string text = listChecksUsingCharacteristic(
                            set.coefficient[1].differsFromCharacteristic, set.coefficient[2].differsFromCharacteristic,
                            set.coefficient[4].differsFromCharacteristic);
                        if (!text.empty()) {
                            w.line("$0  2行.PFM");
                            put(w, "00   ※ %s照査時の設計震度に関する係数γ$Skh$Zは 1.0 のため設計用値として", {text});
                            w.line("01      特性値を使用する。");
                        }
                    }
                }
            }
            w.end();
        }
    }
    writeDynamicPressureFigures();
    return 0;
}

// Writes the same records for further use in a table. The loop runs over all five variants
// whatever the calculation method, and the status decides which appear. Returns 0 also when the
// file cannot be opened.
int writeCheckPointDynamicPressureCsv() {
    CsvFile out("検討点毎の動水圧.CSV");
    if (!out.isOpen()) return 0;
    for (int t = 0; t < kTideCount; ++t) {
        const DynamicPressureTideSet& set = dynamicPressureTable[static_cast<std::size_t>(t)];
        // A tide level below the wall passes this test, so its title is written.
        if (set.tideStatus == 0) continue;
        out.title(0, [&] { return cformat(" %s %+7.3fm ", {TideLabel[static_cast<std::size_t>(t)], condition.tideLevels[t]}); });
        for (int v = 0; v < kSeismicVariants; ++v) {
            const DynamicPressureCoefficient& c = set.coefficient[v];
            if (set.status[v] == 0 || (v != 0 && c.differsFromCharacteristic == 0)) continue;
            out.title(1, [&] {
                if (v == 0) return cformat(",【%s】Khk = %1.3f", {kVariantName[0], set.coefficient[0].khd});
                return cformat(",【%s】Khd = %1.2f×%1.3f = %1.3f", {kVariantName[v], c.gamma, c.kh, c.khd});
            });
            const int status = set.status[v];
            if (status == 2) {
                writeCsvRecord(out, set.records[v][1], 1);
            } else {
                // Direction 0 serves statuses 1, 3 and 4, and the second record follows only where
                // the directions were computed separately.
                writeCsvRecord(out, set.records[v][0], 0);
                if (status == 4) writeCsvRecord(out, set.records[v][1], 1);
            }
            out.line("");
        }
    }
    return 0;
}

}  // namespace engine
