/*
 * Turns the finished weight and buoyancy results into CSV tables. Two functions at the end open
 * the files one after another, walk the tide levels and factor columns, write a title for each
 * combination and hand the element list or check point group to one of the layout writers. These
 * build each line as text, so the number of commas in a format string decides the column a value
 * lands in. Nothing is calculated here: the element lists, load tables, check points and the tide
 * settings in condition are shared data that must be filled beforehand.
 */
#include "engine/body/body_csv.h"

#include <string>

#include "engine/body/weight_step.h"
#include "engine/body/checkpoint_tables.h"
#include "engine/core/checklist_format.h"
#include "engine/core/csv_file.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/steps.h"

namespace engine {

namespace {

// The order is the index k of the groups: 0 is the characteristic value, then come four columns
// each for wave, earthquake and tsunami. The expression (k - 1) / 4 further down relies on this; k
// = 6 gives 1, the earthquake.
const char* const kColumnLabels[kFactorColumns] = {
    "特性値",        "滑動(波圧時)", "転倒(波圧時)", "平均値(波圧時)", "支持力(波圧時)",
    "滑動(地震時)", "転倒(地震時)", "平均値(地震時)", "支持力(地震時)", "滑動(津波時)",
    "転倒(津波時)", "平均値(津波時)", "支持力(津波時)"};

// The value 2 alone switches a tide level off; 0 and 1 both count as in use.
bool tideInUse(int t) { return condition.tideInUse[t] != 2; }

// The format keeps the sign and pads to seven characters, so 2.0 becomes " +2.000".
std::string tideLine(int t) {
    return cformat("%s %+7.3fm ", {TideLabel[static_cast<std::size_t>(t)], condition.tideLevels[t]});
}

std::string columnTideLine(int c, int t) {
    return cformat("【%s】 %s%+7.3fm ", {kColumnLabels[c], TideLabel[static_cast<std::size_t>(t)], condition.tideLevels[t]});
}

// Limits the count to 0..kCheckPoints, so a negative or too large count cannot lead the loops out
// of the arrays.
int pointsInUse() {
    return checkPointCount < 0 ? 0 : (checkPointCount > kCheckPoints ? kCheckPoints : checkPointCount);
}

// The leading comma leaves the first field empty, so the title takes up two columns. The chained
// sum line counts on that comma.
std::string pointTitle(int i) {
    const double level = checkPoints[static_cast<std::size_t>(i)].checkLevel;
    CsvRow title("," + checkPointLabel(i));
    title += cformat(" < %+7.3fm 面 >", {level});
    return title.text();
}

// The element line of both layouts from its fourth field on.
void entryValues(CsvRow& row, const CheckPointLoadEntry& e) {
    // Ends with a comma because the next format continues the same row.
    row += cformat("%1.3f,%1.3f,", {e.weightChar, e.unitFactor});
    // The double comma after momentX2 is the blank column that parts the X half from the inertia
    // and the Y half.
    row += cformat("%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f",
                   {e.weightBase, e.factor, e.weightDesign, e.armX1, e.momentX1, e.armX2, e.momentX2, e.inertia,
                    e.armY1, e.momentY1, e.armY2, e.momentY2});
}

// Has to start in the Wd column. The double commas skip the arm columns, as a sum has a moment but
// no arm of its own, and the blank column before the inertia.
void sumValues(CsvRow& row, const CheckPointLoadRecord& r) {
    row += cformat("%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f",
                   {r.sumWeight, r.sumMomentX1, r.sumMomentX2, r.sumInertia, r.sumMomentY1, r.sumMomentY2});
}

void writeGroup(CsvTable& out, const CheckPointLoadGroup& g) {
    // Only 1 selects the chained layout; with another value each check point gets a block of its
    // own.
    if (RelatedBlockCheckResult == 1)
        writeCheckPointCsvChained(out, g);
    else
        writeCheckPointCsvSeparate(out, g);
}

// "検討点毎の自重.CSV" and its fill-deducted twin.
void writeWeightSums(const char* name, bool fillDeducted) {
    CsvFile out(name);
    // A file that cannot be opened is passed over, and the caller goes on with the next one.
    if (!out.isOpen()) return;
    const auto& tables = checkPointLoadTables();
    for (int k = 0; k < kFactorColumns; ++k) {
        out.title(0, cformat("【%s】", {kColumnLabels[k]}));
        for (int t = 0; t < kTideCount; ++t) {
            // With the flag at 1 the list of tide 0 stands for all tide levels and is written even
            // if tide 0 itself is switched off. Otherwise one block is written for each tide level
            // in use.
            if (WeightSingleListFlag == 1 ? t != 0 : !tideInUse(t)) continue;
            out.title(1, [&] { return WeightSingleListFlag == 1 ? std::string("潮位に関係なく自重は一定") : tideLine(t); });
            const auto& tab = tables[static_cast<std::size_t>(t)];
            writeGroup(out, fillDeducted ? tab.fillDeductedWeightGroups[static_cast<std::size_t>(k)]
                                         : tab.weightGroups[static_cast<std::size_t>(k)]);
            out.line();
        }
        out.line();
    }
}

}  // namespace

// For example a"b becomes "a""b", and a text without comma or quote comes back unchanged.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string q = "\"";
    for (char ch : text) {
        if (ch == '"') q += '"';
        q += ch;
    }
    return q + "\"";
}

// Goes over the elements twice, first for the row tables and then for the division lines, so that
// all lines stand together at the end of the block.
void writeElementListCsv(CsvTable& out, const ElementList& list, int mode) {
    out.title(2, mode == 1 ? ",【壁体浮力】" : ",【壁体重量】");
    // The stored count is limited to the array size before it is used as a loop bound; the row and
    // line counts below are treated the same way.
    const int count = list.count < 0 ? 0 : (list.count > kMaxElements ? kMaxElements : list.count);
    for (int i = 0; i < count; ++i) {
        const ElementRecord& e = list.elements[static_cast<std::size_t>(i)];
        const int rows = e.rowCount < 0 ? 0 : (e.rowCount > kMaxElementRows ? kMaxElementRows : e.rowCount);
        // An element without rows gets no table here but can still show up among the division
        // lines.
        if (rows == 0) continue;
        // The whole title goes through csvField because it contains the element's name; a comma in
        // the name puts the complete cell in quotes.
        out.title(3, ",," + csvField(cformat("〈%s〉 caltype=%d  部分係数No=%d   中詰め材控除SW=%d",
                                             {e.name, e.caltype, e.materialClass, e.deductFlag})));
        // Sets the 16 columns that the row, total and per-metre lines have to match.
        out.heading(",,,名称,B,L,H,係数,個数,V,γ,W,x,y,Wx,Wy");
        for (int m = 0; m < rows; ++m) {
            const ElementRow& r = e.rows[static_cast<std::size_t>(m)];
            CsvRow row(",,," + csvField(r.name));
            row += cformat(",%f,%f,%f,%d,%d,%f,%f,%f,%f,%f,%f,%f",
                           {r.base, r.length, r.height, r.divisor, r.pieces, r.volume, r.unitWeight, r.weight, r.x, r.y,
                            r.momentX, r.momentY});
            out.line(row);
        }
        // Six commas after 計 lead to column V; the empty field after the volume is γ, which has no
        // total.
        out.line(cformat(",,,計,,,,,,%f,,%f,%f,%f,%f,%f",
                         {e.sumVolume, e.sumWeight, e.centreX, e.centreY, e.sumMomentX, e.sumMomentY}));
        // Eight commas put the weight per metre under W, and the four at the end fill the row up
        // to 16 columns.
        out.line(cformat(",,,m換算(L=%1.3f),,,,,,,,%1.3f,,,,", {e.meterLength, e.weightPerMetre}));
        out.line();
    }
    bool first = true;
    for (int i = 0; i < count; ++i) {
        const ElementRecord& e = list.elements[static_cast<std::size_t>(i)];
        const int lines = e.lineCount < 0 ? 0 : (e.lineCount > kMaxDivisionLines ? kMaxDivisionLines : e.lineCount);
        if (lines == 0) continue;
        // The title waits for the first element that has lines, so a list without division lines
        // ends without an empty heading.
        if (first) out.title(2, ",【分割線】");
        first = false;
        out.heading(",," + csvField(e.name) + ",,xs,ys,xe,ye");
        for (int k = 0; k < lines; ++k) {
            const DivisionLine& l = e.lines[static_cast<std::size_t>(k)];
            out.line(cformat(",,,,%f,%f,%f,%f", {l.x1, l.y1, l.x2, l.y2}));
        }
    }
}

void writeCheckPointCsvSeparate(CsvTable& out, const CheckPointLoadGroup& g) {
    for (int i = 0; i < pointsInUse(); ++i) {
        const CheckPointLoadRecord& r = g[static_cast<std::size_t>(i)];
        out.title(2, [&] { return pointTitle(i); });
        // The upper heading names the side above each pair of X and W･X or Y and W･Y, so its
        // commas must move together with those of the line below.
        out.heading(",,,,,,,,,,山と港外,,谷と港内,,,,山と港外,,谷と港内,");
        out.heading(",,要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y");
        const int n = r.count < 0 ? 0 : (r.count > kMaxLoadEntries ? kMaxLoadEntries : r.count);
        for (int j = 0; j < n; ++j) {
            const CheckPointLoadEntry& e = r.entries[static_cast<std::size_t>(j)];
            CsvRow row(cformat(",,%d,%s,", {j + 1, e.letter}));
            row += csvField(e.name) + ",";
            entryValues(row, e);
            out.line(row);
        }
        // Nine commas put the first sum under Wd, the tenth of the 20 columns.
        CsvRow sum(",,,,,,,,,");
        sumValues(sum, r);
        out.line(sum);
    }
}

// The headings are written once because the check points follow each other as one table. With the
// title moved into the sum line, this layout has 19 columns, one fewer than the separate one.
void writeCheckPointCsvChained(CsvTable& out, const CheckPointLoadGroup& g) {
    out.heading(",,,,,,,,,山と港外,,谷と港内,,,,山と港外,,谷と港内,");
    out.heading(",要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y");
    for (int i = 0; i < pointsInUse(); ++i) {
        const CheckPointLoadRecord& r = g[static_cast<std::size_t>(i)];
        const int n = r.count < 0 ? 0 : (r.count > kMaxLoadEntries ? kMaxLoadEntries : r.count);
        for (int j = 0; j < n; ++j) {
            const CheckPointLoadEntry& e = r.entries[static_cast<std::size_t>(j)];
            CsvRow row(cformat(",%d,%s,", {j + 1, e.letter}));
            row += csvField(e.name) + ",";
            entryValues(row, e);
            out.line(row);
        }
        {
            CsvRow sum;
            sum += pointTitle(i);
            // One comma in the title and these seven make eight, which puts the first sum under
            // Wd.
            sum += ",,,,,,,";
            sumValues(sum, r);
            out.line(sum);
        }
        // Unlike the sums, the carried values have an arm beside each moment, so they fill the X
        // and Y columns in pairs from the first X on. Two fields stay empty between the halves:
        // the blank column and the inertia.
        out.line(cformat(",,,,,,,,,%1.3f,%1.3f,%1.3f,%1.3f,,,%1.3f,%1.3f,%1.3f,%1.3f",
                         {r.carryArmX1, r.carryMomentX1, r.carryArmX2, r.carryMomentX2, r.carryArmY1,
                          r.carryMomentY1, r.carryArmY2, r.carryMomentY2}));
    }
}

// Each file lives in its own scope, so one CsvFile is destroyed before the next is created. A file
// that does not open leaves out its own block only, and the result is 0 all the same.
int writeWeightBuoyancyCsv() {
    const ElementListFamilies& fam = elementListFamilies();
    {
        CsvFile out("壁体重量.CSV");
        if (out.isOpen()) {
            out.line();
            for (int t = 0; t < kTideCount; ++t) {
                if (WeightSingleListFlag == 1 ? t != 0 : !tideInUse(t)) continue;
                out.title(0, [&] { return tideLine(t); });
                writeElementListCsv(out, fam.WeightLists[static_cast<std::size_t>(t)], 0);
                out.line();
                out.line();
            }
        }
    }
    {
        CsvFile out("壁体浮力.CSV");
        if (out.isOpen()) {
            out.line();
            for (int t = 0; t < kTideCount; ++t) {
                if (!tideInUse(t)) continue;
                for (int k = 0; k < kFactorColumns; ++k) {
                    // Column 0 is written for each tide level in use. For the others (k - 1) / 4
                    // finds the action: k = 5 to 8 give 1, and the four lists are left out if that
                    // action is 0 for this tide.
                    if (k >= 1 && ActiveActions.byTide[static_cast<std::size_t>((k - 1) / 4)][static_cast<std::size_t>(t)] == 0)
                        continue;
                    // The families are indexed by column first and tide second, the reverse of the
                    // check point tables.
                    const ElementList& list = fam.BuoyancyLists[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)];
                    out.title(0, [&] {
                        // Prints factor, base level and design level as stored in the list; the
                        // product is not formed again here.
                        return cformat("【%s】 %s%+7.3fm  kntwtl=%1.2f×%1.3f=%+7.3fm",
                                       {kColumnLabels[k], TideLabel[static_cast<std::size_t>(t)], condition.tideLevels[t],
                                        list.levelFactor, list.baseLevel, list.designLevel});
                    });
                    writeElementListCsv(out, list, 1);
                    out.line();
                    out.line();
                }
            }
        }
    }
    {
        CsvFile out("壁体浮力岩着時.CSV");
        if (out.isOpen()) {
            out.line();
            for (int t = 0; t < kTideCount; ++t) {
                // Case 0 decides here, while the tsunami file below asks case 4; 2 means switched
                // off in both.
                if (!tideInUse(t) || condition.activeCases[t][0] == 2) continue;
                out.title(0, [&] { return tideLine(t); });
                writeElementListCsv(out, fam.RockSeatedLists[static_cast<std::size_t>(t)], 1);
                out.line();
                out.line();
            }
        }
    }
    {
        CsvFile out("壁体浮力岩着時-津波.CSV");
        if (out.isOpen()) {
            out.line();
            for (int t = 0; t < kTideCount; ++t) {
                if (!tideInUse(t) || condition.activeCases[t][4] == 2) continue;
                out.title(0, [&] { return tideLine(t); });
                writeElementListCsv(out, fam.RockSeatedTsunamiLists[static_cast<std::size_t>(t)], 1);
                out.line();
                out.line();
            }
        }
    }
    {
        CsvFile out("壁体浮力全断面.CSV");
        if (out.isOpen()) {
            out.line();
            // This list does not depend on a tide level, so there is no loop and no title above
            // it.
            writeElementListCsv(out, fam.WholeSectionList, 1);
            out.line();
            out.line();
        }
    }
    return 0;
}

int writeCheckPointWeightCsv() {
    const auto& tables = checkPointLoadTables();
    writeWeightSums("検討点毎の自重.CSV", false);
    {
        CsvFile f("検討点毎の浮力(通常).CSV");
        if (f.isOpen()) {
            for (int t = 0; t < kTideCount; ++t) {
                if (!tideInUse(t)) continue;
                // All factor columns are written here, without the test for active actions that
                // the element lists have.
                for (int k = 0; k < kFactorColumns; ++k) {
                    f.title(0, [&] { return columnTideLine(k, t); });
                    writeGroup(f, tables[static_cast<std::size_t>(t)].buoyancyGroups[static_cast<std::size_t>(k)]);
                    f.line();
                }
            }
        }
    }
    {
        CsvFile f("検討点毎の浮力(岩着).CSV");
        if (f.isOpen()) {
            for (int t = 0; t < kTideCount; ++t) {
                if (!tideInUse(t)) continue;
                f.title(0, [&] { return tideLine(t); });
                // The rock-seated state has one group per tide level and no factor columns.
                writeGroup(f, tables[static_cast<std::size_t>(t)].rockSeatedGroup);
                f.line();
            }
        }
    }
    writeWeightSums("検討点毎の自重(中詰め控除).CSV", true);
    {
        CsvFile f("検討点毎の浮力(中詰め控除).CSV");
        if (f.isOpen()) {
            // The columns form the outer loop here, so the tide levels of one column stand
            // together; the normal buoyancy file above is sorted the other way round.
            for (int k = 0; k < kFactorColumns; ++k) {
                for (int t = 0; t < kTideCount; ++t) {
                    if (!tideInUse(t)) continue;
                    f.title(0, [&] { return columnTideLine(k, t); });
                    writeGroup(f, tables[static_cast<std::size_t>(t)].fillDeductedBuoyancyGroups[static_cast<std::size_t>(k)]);
                    f.line();
                }
            }
        }
    }
    return 0;
}

}  // namespace engine
