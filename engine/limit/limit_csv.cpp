// The limit-state force tables 限界状態外力-終局使用.CSV and 限界状態外力-疲労.CSV: three
// label columns, then one column per record of the set.
#include "engine/limit/limit_csv.h"

#include <algorithm>
#include <functional>

#include "engine/core/checklist_format.h"
#include "engine/core/csv_file.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/steps.h"
#include "engine/limit/limit_cases.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

using Field = std::function<double(const LimitStateCase&)>;
using Dash = std::function<bool(const LimitStateCase&)>;

// Chooses between two wordings of the limit-state names, and no figure depends on it. Both tests
// must hold. limit_pages.cpp carries its own copy of this test, so a change here has to be made
// there too, or the CSV and the page name the same state differently.
bool h30Words() { return condition.designStandard == 1 && condition.calculationMethod == 2; }

// The rows under the record columns' headings (the state, the tide level, the crest or trough).
struct Table {
    // Borrowed from the set's vector, so the set must not be resized while the table is in use.
    const LimitStateCase* records;
    int count;
    CsvText& out;

    // The label brings its own two commas and so fills three columns. Each record then adds a
    // comma and one cell, which keeps the rows aligned with the headings. With no records the row
    // is just its label.
    void row(const std::string& label, const Field& field, const Dash& dash = {}) {
        CsvRow s(label);
        for (int i = 0; i < count; ++i) {
            const LimitStateCase& r = records[i];
            s += ",";
            // The dash test has to be checked for emptiness first, because calling an empty
            // std::function throws. Where the dash applies, the field is not read at all.
            s += dash && dash(r) ? "------" : fixedText(field(r), 3);
        }
        out.line(s);
    }
};

#define F(name) [](const LimitStateCase& r) { return r.name; }

// The rows from the tide level down to the acting width.
void body(Table& t, bool fatigue) {
    const bool harbour = limitStateHarbourForm();
    t.row("潮位,,(m)", F(tideLevel));
    t.row("設計波高,ＨD,(m)", F(designWaveHeight));
    t.row("有義波高,Ｈ1/3,(m)", F(significantWaveHeight));
    // The one row that depends on both arguments: it drops out when a fatigue table is in the old
    // fishing-port form.
    if (!fatigue || harbour) t.row("最高波高,Ｈmax,(m)", F(maximumWaveHeight));
    t.row("周期,Ｔ,(s)", F(wavePeriod));
    t.row("波長,Ｌ,(m)", F(waveLength));
    t.row("水深,ｈ,(m)", F(depthH));
    if (harbour) {
        t.row("水深,ｈ',(m)", F(depthHPrime));
        t.row("水深,ｈb,(m)", F(depthHb));
    }
    t.row("水深,ｄ,(m)", F(depthD));
    if (harbour) {
        t.row(",β,", F(waveAngle));
        t.row(",λ1,", F(lambda1));
        t.row(",λ2,", F(lambda2));
        t.row(",λ3,", F(lambda3));
        t.row(",η*,(m)", F(etaStar));
        t.row(",α1,", F(alpha1));
        t.row(",α2,", F(alpha2));
        t.row(",α3,", F(alpha3));
        t.row("波圧強度,ｐ1,(kN/m2)", F(p1));
        t.row("波圧強度,ｐ2,(kN/m2)", F(p2));
        t.row("波圧強度,ｐ3,(kN/m2)", F(p3));
        t.row("波圧強度,ｐn,(kN/m2)", F(pn));
    } else {
        // The pressure rows of the old form belong either to form 0 or to the other forms. The
        // dash is decided per record, so one row can hold dashes and figures side by side.
        const Dash formNot0 = [](const LimitStateCase& r) { return r.fishingPressureForm != 0; };
        const Dash form0 = [](const LimitStateCase& r) { return r.fishingPressureForm == 0; };
        // Unlike the form, this holds for the whole table: it dashes pb in every column. The
        // fatigue table ignores the switch.
        const bool noPartial = !fatigue && waveConditions.waveSwitches[4] != 0;
        t.row(",δ0,(m)", F(delta0));
        t.row("波圧強度,ｐ1,(kN/m2)", F(p1), formNot0);
        t.row("波圧強度,ｐ2,(kN/m2)", F(p2), formNot0);
        t.row("波圧強度,ｐb,(kN/m2)", F(pb),
              [noPartial](const LimitStateCase& r) { return r.fishingPressureForm != 0 || noPartial; });
        t.row("波圧強度,ｐ,(kN/m2)", F(pSingle), form0);
        t.row("波圧強度(波の谷),ｐ1',(kN/m2)", F(p1Trough), formNot0);
        t.row("波圧強度(波の谷),ｐ2',(kN/m2)", F(p2Trough), formNot0);
        // Reads pn, the field the harbour form prints under its own ｐn label.
        t.row("波圧強度(波の谷),ｐ',(kN/m2)", F(pn), form0);
    }
    t.row("揚圧力強度,ｐu,(kN/m2)", F(pu));
    t.out.line();
    t.row("波圧,ｐh,(kN/m)", F(waveForceH));
    t.row("波圧モーメント,Ｍph,(kN･m/m)", F(waveMomentH));
    t.row("波圧,ｐv,(kN/m)", F(waveForceV));
    t.row("波圧モーメント,Ｍpv,(kN･m/m)", F(waveMomentV));
    t.row("揚圧力,ｐy,(kN/m)", F(upliftForce));
    t.row("揚圧力モーメント,Ｍpy,(kN･m/m)", F(upliftMoment));
    t.row("壁体重量,Ｗ,(kN/m)", F(wallWeight));
    t.row("壁体重量モーメント,Ｍw,(kN･m/m)", F(wallWeightMoment));
    t.row("浮力,Ｗf,(kN/m)", F(buoyancy));
    t.row("浮力モーメント,Ｍwf,(kN･m/m)", F(buoyancyMoment));
    t.row("他外力,V,(kN/m)", F(otherForceV));
    t.row("他外力モーメント,ＭV,(kN･m/m)", F(otherForceVMoment));
    t.row("他外力,H,(kN/m)", F(otherForceH));
    t.row("他外力モーメント,ＭH,(kN･m/m)", F(otherForceHMoment));
    t.out.line();
    t.row("全鉛直力,ΣＶ,(kN/m)", F(totalVertical));
    t.row("全水平力,ΣＨ,(kN/m)", F(totalHorizontal));
    t.row("全鉛直力モーメント,ΣＭV,(kN･m/m)", F(totalVerticalMoment));
    t.row("全水平力モーメント,ΣＭH,(kN･m/m)", F(totalHorizontalMoment));
    t.out.line();
    t.row("偏心量,ｅ,(m)", F(eccentricity));
    t.row("底面反力(港外側),Ｑ1,(kN/m2)", F(reactionSea));
    t.row("底面反力(港内側),Ｑ2,(kN/m2)", F(reactionHarbour));
    t.row("作用幅,ｂ,(m)", F(reactionWidth));
}

#undef F

// Limits the kept count to the records that exist, so the loops cannot index past the vector. A
// count of 20 over 16 records shows 16, and a negative count shows none.
int recordsShown(const LimitStateCaseSet& s) {
    return std::max(0, std::min(s.count, static_cast<int>(s.records.size())));
}

// The name is taken relative to the program folder. A failed write goes to fatalError with the
// reason in the text.
void save(const char* name, const std::vector<std::string>& lines) {
    if (!platform::writeTextLines(programFolder() / name, lines))
        fatalError(std::string("ケーソン細部設計用ファイル (") + name + ") がオープンできません。" + writeFailureReason(name),
                   "error", platform::Icon::Error);
}

}  // namespace

const char* const kUltimateServiceabilityCsvName = "限界状態外力-終局使用.CSV";
const char* const kFatigueCsvName = "限界状態外力-疲労.CSV";

std::vector<std::string> ultimateServiceabilityCsvLines() {
    const LimitStateCaseSet& s = ultimateServiceabilityCaseSet;
    CsvText out(kUltimateServiceabilityCsvName);
    Table t{s.records.data(), recordsShown(s), out};
    // Two commas open each heading, and every record adds a comma and a text, so the first text
    // lands in the fourth column. A record with codes 0 and 1 and direction 0 adds its state name,
    // L.W.L. and the crest word.
    std::string row1 = ",,", row2 = ",,", row3 = ",,";
    for (int i = 0; i < t.count; ++i) {
        const LimitStateCase& r = t.records[i];
        if (r.primaryCode == 0)
            row1 += h30Words() ? ",安全性(断面破壊)" : ",終局限界状態";
        else if (r.primaryCode == 1)
            row1 += h30Words() ? ",使用性" : ",使用限界状態";
        else
            row1 += ",";
        row2 += r.secondaryCode == 0 ? ",H.W.L." : ",L.W.L.";
        // Calm sea is tested before the direction: calm records carry direction 0 and would
        // otherwise be headed as a wave crest.
        row3 += r.primaryCode == 2 ? ",静穏時" : r.direction == 0 ? ",波の山" : ",波の谷";
    }
    for (const std::string& heading : {row1, row2, row3}) out.heading(heading);
    body(t, false);
    return out.lines();
}

std::vector<std::string> fatigueCsvLines() {
    const LimitStateCaseSet& s = fatigueCaseSet;
    CsvText out(kFatigueCsvName);
    Table t{s.records.data(), recordsShown(s), out};
    std::string row2 = ",,";
    for (int i = 0; i < t.count; ++i) {
        const LimitStateCase& r = t.records[i];
        // Any primary code other than 3 is headed as calm sea.
        row2 += r.primaryCode == 3 ? (r.direction == 0 ? ",波の山" : ",波の谷") : ",静穏時";
    }
    out.title(0, h30Words() ? "安全性(疲労破壊)" : "疲労限界状態");
    out.heading(row2);
    body(t, true);
    return out.lines();
}

// The return value is 0 in any case; a write failure shows up through save, not here.
int writeUltimateServiceabilityCsv() {
    save(kUltimateServiceabilityCsvName, ultimateServiceabilityCsvLines());
    return 0;
}

int writeFatigueCsv() {
    save(kFatigueCsvName, fatigueCsvLines());
    return 0;
}

}  // namespace engine
