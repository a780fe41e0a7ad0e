/*
 * Fills the summary table from the calculation's three result files: the results proper, the
 * eccentric inclined loads and the straight slips. summaryResultsFrom resets the records and packs
 * the case blocks two to a record, repeated over the ground sections; the other two steps look
 * their cases up in those records with findCase, so they must run after it. Running it again also
 * drops what they had added. The read functions fetch and check a file and hand its contents to
 * the matching "From" function, which works on the table alone. Errors come back as message text,
 * and an empty string means success.
 */
#include "design/results/summary_records.h"

#include "design/model/projectfile_io.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace design {

namespace {

std::string damagedText(const char* what, int line) {
    return summaryErrorBox(std::string(what) + "が正しく読めません!\n" + std::to_string(line) + " 行目");
}

// " (" + the level with three decimals + "m)".
std::string levelText(double level) { return " (" + platform::formatPattern(level, "0.000") + "m)"; }

// Writes one slot and leaves the other, so a case that an earlier block put into `to` survives.
template <class T>
void copySlot(PerPointSlot<T>& to, const PerPointSlot<T>& from, int slot) {
    const auto s = static_cast<std::size_t>(slot);
    for (std::size_t cp = 0; cp < to.size(); ++cp) to[cp][s] = from[cp][s];
}

// The check-point values of a slot, from section 0 to another section.
void copyCheckPoints(SummaryRecord& to, const SummaryRecord& from, int slot) {
    // The levels belong to the record and not to a case, so the whole array is replaced whichever
    // slot is being copied.
    to.checkPointLevel = from.checkPointLevel;
    for (auto field : {&SummaryRecord::slidingValue, &SummaryRecord::slidingLimit, &SummaryRecord::overturningValue,
                       &SummaryRecord::overturningLimit, &SummaryRecord::backFillSlidingValue,
                       &SummaryRecord::backFillSlidingLimit, &SummaryRecord::backFillOverturningValue,
                       &SummaryRecord::backFillOverturningLimit, &SummaryRecord::pullOutValue,
                       &SummaryRecord::pullOutLimit, &SummaryRecord::eccentricity, &SummaryRecord::eccentricityLimit})
        copySlot(to.*field, from.*field, slot);
    // These need a loop of their own: a braced list of member pointers must have a single type,
    // and the flags and judgements are int16_t fields where the ones above are double.
    for (auto field :
         {&SummaryRecord::slidingJudgement, &SummaryRecord::overturningJudgement, &SummaryRecord::backFillFlag,
          &SummaryRecord::backFillSlidingJudgement, &SummaryRecord::backFillOverturningJudgement,
          &SummaryRecord::pullOutFlag, &SummaryRecord::pullOutJudgement, &SummaryRecord::eccentricityJudgement,
          &SummaryRecord::eccentricityLimitKind})
        copySlot(to.*field, from.*field, slot);
}

// Spreads one triple of the file over three parallel fields of the record, which are passed by
// reference for one check point and slot.
void setTriple(const ResultTriple& t, double& value, double& limit, int16_t& judgement) {
    value = t.value;
    limit = t.limit;
    judgement = t.judgement;
}

// Bearing surface k of a slot from a group of the file (the wall bottom or a ground group).
void setSurface(SummaryRecord& rec, int k, int slot, const BearingValues& v, const std::string& name) {
    // Level, name and level text are kept once per surface, so the second case of a record
    // overwrites those of the first. The allowable value, the pressures and the width are kept per
    // slot.
    const auto K = static_cast<std::size_t>(k), s = static_cast<std::size_t>(slot);
    rec.bearingSurfaceLevel[K] = v.level;
    rec.bearingAllowable[K][s] = v.allowable;
    rec.bearingPressure1[K][s] = v.pressure1;
    rec.bearingPressure2[K][s] = v.pressure2;
    rec.bearingWidth[K][s] = v.width;
    rec.bearingSurfaceName[K] = name;
    // A level of -5.2 is stored as " (-5.200m)", with the leading blank as part of the text.
    rec.bearingSurfaceLevelText[K] = levelText(v.level);
}

// Surface 2 unused: its values of the slot and its level zero, its texts empty.
void clearSurface2(SummaryRecord& rec, int slot) {
    const auto s = static_cast<std::size_t>(slot);
    rec.bearingSurfaceLevel[2] = 0;
    rec.bearingAllowable[2][s] = rec.bearingPressure1[2][s] = rec.bearingPressure2[2][s] = rec.bearingWidth[2][s] = 0;
    rec.bearingSurfaceName[2].clear();
    rec.bearingSurfaceLevelText[2].clear();
}

const char* const kSandy = "砂 質 土 面";
const char* const kClayey = "粘 性 土 面";
const char* const kImproved = "改良地盤面 ";
const char* const kRock = "岩 盤 面";

// Chooses by kindCode which of the section's three groups go to surfaces 1 and 2. Kind 3, for
// example, puts group 0 on surface 1 as sand and group 2 on surface 2 as improved ground, and
// skips group 1. Surface 0, the wall bottom, is not touched here.
void setGround(SummaryRecord& rec, int slot, const ResultFileGround& g) {
    const BearingValues &a = g.groups[0], &b = g.groups[1], &c = g.groups[2];
    switch (g.kindCode) {
    case 0: setSurface(rec, 1, slot, a, kSandy); break;
    case 1:
        setSurface(rec, 1, slot, a, kSandy);
        setSurface(rec, 2, slot, b, kClayey);
        break;
    case 2: setSurface(rec, 1, slot, b, kClayey); break;
    case 3:
        setSurface(rec, 1, slot, a, kSandy);
        setSurface(rec, 2, slot, c, kImproved);
        break;
    case 4: setSurface(rec, 1, slot, c, kImproved); break;
    // Rock takes its values from group 0, the same group as sand in kind 0; the surface name is
    // what differs.
    case 5: setSurface(rec, 1, slot, a, kRock); break;
    default: break;  // surface 1 unchanged
    }
    // Kinds 1 and 3 are the ones that fill surface 2. For the others it is cleared, and the count
    // includes the wall bottom: 3 surfaces with two layers, otherwise 2.
    const bool layered = g.kindCode == 1 || g.kindCode == 3;
    if (!layered) clearSurface2(rec, slot);
    rec.bearingSurfaceCount = layered ? 3 : 2;
    rec.groundPressureKind[static_cast<std::size_t>(slot)] = g.pressureKind;
}

// One case block of the file into record r, slot s of every section.
void takeBlock(SummaryTable& t, const ResultFile& f, const ResultFileBlock& b, int r, int slot, int method) {
    // `method` must be 0, 1 or 2, because it indexes the three-entry tables below as well as the
    // triples of the file. The steps follow a fixed order: section 0 is filled first, then copied
    // to the other sections, and the ground surfaces come last because they raise the surface
    // count set here.
    const auto s = static_cast<std::size_t>(slot), m = static_cast<std::size_t>(method);
    // Tide and case code go into the record of every section in use, which lets findCase search
    // section 0 alone.
    for (int sec = 0; sec < t.summarySectionCount; ++sec) {
        SummaryRecord& rec = t.record(sec, r);
        rec.tideIndex = b.tideIndex;
        rec.caseCode[s] = b.caseCode;
        rec.tideLevel = b.tideLevel;
    }
    SummaryRecord& rec = t.record(0, r);
    for (std::size_t cp = 0; cp < static_cast<std::size_t>(f.checkPointCount); ++cp) {
        const ResultFilePoint& p = b.points[cp];
        rec.checkPointLevel[cp] = p.level;
        setTriple(p.sliding[m], rec.slidingValue[cp][s], rec.slidingLimit[cp][s], rec.slidingJudgement[cp][s]);
        setTriple(p.overturning[m], rec.overturningValue[cp][s], rec.overturningLimit[cp][s],
                  rec.overturningJudgement[cp][s]);
        // Without the flag the back-fill fields keep the values they were reset to. The pull-out
        // fields below follow the same rule with their own flag.
        if (b.backFillRowsFlag == 1) {
            rec.backFillFlag[cp][s] = p.backFillCode;
            // File order of the triples: sliding 0, sliding 1, overturning 0, overturning 1, sliding 2.
            static const int kSliding[3] = {0, 1, 4}, kOverturning[3] = {2, 3, -1};
            // Method 1 takes triple 1 for sliding and triple 3 for overturning; method 2 takes
            // triple 4 for sliding and has no overturning triple.
            setTriple(p.backFill[static_cast<std::size_t>(kSliding[m])], rec.backFillSlidingValue[cp][s],
                      rec.backFillSlidingLimit[cp][s], rec.backFillSlidingJudgement[cp][s]);
            // Stands in for the overturning triple when the table gives -1, which must not be used
            // as an index.
            const ResultTriple none;
            setTriple(kOverturning[m] < 0 ? none : p.backFill[static_cast<std::size_t>(kOverturning[m])],
                      rec.backFillOverturningValue[cp][s], rec.backFillOverturningLimit[cp][s],
                      rec.backFillOverturningJudgement[cp][s]);
        }
        if (b.fillRowsFlag == 1) {
            rec.pullOutFlag[cp][s] = p.fillFlag;
            setTriple(p.fill[m], rec.pullOutValue[cp][s], rec.pullOutLimit[cp][s], rec.pullOutJudgement[cp][s]);
        }
        rec.eccentricity[cp][s] = p.eccentricity;
        rec.eccentricityLimit[cp][s] = p.eccentricityLimit;
        rec.eccentricityJudgement[cp][s] = p.eccentricityJudgement;
        rec.eccentricityLimitKind[cp][s] = p.eccentricityLimitKind;
    }
    setSurface(rec, 0, slot, b.bottom, "壁 体 底 面");
    // Counts the wall bottom alone. It stays 1 when the file has no ground sections, since
    // setGround is then not called.
    rec.bearingSurfaceCount = 1;
    // The file gives check points and wall bottom once per case, so the other sections receive the
    // same values as section 0; they differ in their ground surfaces.
    for (int sec = 1; sec < t.summarySectionCount; ++sec) {
        SummaryRecord& other = t.record(sec, r);
        copyCheckPoints(other, rec, slot);
        setSurface(other, 0, slot, b.bottom, "壁 体 底 面");
        other.bearingSurfaceCount = 1;
    }
    for (int g = 0; g < f.groundSectionCount; ++g)
        setGround(t.record(g, r), slot, b.grounds[static_cast<std::size_t>(g)]);
}

}  // namespace

// Returns the first match in record order. When nothing matches, r and slot keep the values the
// caller gave them.
bool SummaryTable::findCase(int tide, int code, int& r, int& slot) const {
    for (int j = 0; j < summaryRecordCount; ++j)
        for (int s = 0; s < kSummarySlots; ++s) {
            const SummaryRecord& rec = record(0, j);
            if (rec.tideIndex == tide && rec.caseCode[static_cast<std::size_t>(s)] == code) {
                r = j;
                slot = s;
                return true;
            }
        }
    return false;
}

std::string summaryMethodRefusal() {
    return summaryErrorBox("計算結果データと現在の検討方法が異なります。\n計算を実行してください。");
}

// Returns an empty string on success. On a refusal the records have already been reset and the
// count is 0, so no earlier results remain to be shown.
std::string summaryResultsFrom(SummaryTable& t, const ResultFile& f, int method) {
    t.resultCheckPointCount = f.checkPointCount;
    t.resultGroundSectionCount = f.groundSectionCount;
    t.eccentricOverturnSwitch = f.eccentricOverturnSwitch;
    t.resultTitle = f.title;
    // At least one section is kept, so section 0 exists to hold the check points and the wall
    // bottom even when the file has no ground section.
    t.summarySectionCount = f.groundSectionCount == 0 ? int16_t{1} : f.groundSectionCount;
    // Covers the whole table and not just the records in use, because a shorter file would
    // otherwise leave old cases behind its last record.
    for (auto& section : t.summaryRecords)
        for (SummaryRecord& rec : section) rec = SummaryRecord{};
    t.summaryRecordCount = 0;
    // The file holds the result lines of every method, but only those of the method it was
    // calculated with carry results; the others hold what their records were reset to.
    if (f.method != method) return summaryMethodRefusal();
    int r = 0, slot = 0;
    for (std::size_t i = 0; i < f.blocks.size(); ++i) {
        const ResultFileBlock& b = f.blocks[i];
        // A case of another tide level does not join a record that holds one case.
        if (i > 0 && slot == 1 && b.tideIndex != t.record(0, r).tideIndex) {
            ++r;
            slot = 0;
        }
        // Must come before takeBlock, which would index past the last record. r can pass the limit
        // either by a full pair or by the tide change above.
        if (r >= kSummaryRecords) {
            t.summaryRecordCount = 0;
            return summaryErrorBox("計算結果ファイル[VEXRES.DAT]が正しく読めません!\n結果の組が12を超えています。");
        }
        takeBlock(t, f, b, r, slot, method);
        // Two cases fill a record. Blocks with tides 0, 0, 0, 1 give three records: a pair of tide
        // 0, a single case of tide 0 and a single case of tide 1.
        if (++slot > 1) {
            ++r;
            slot = 0;
        }
    }
    // A slot of 1 means the last record holds one case and still counts; with 0, r already equals
    // the number of filled records.
    t.summaryRecordCount = static_cast<int16_t>(slot == 1 ? r + 1 : r);
    return {};
}

std::string readSummaryResults(SummaryTable& t, const std::filesystem::path& folder, int method) {
    const ResultFileRead read = readResultFile(folder);
    if (read.status != ResultFileRead::Ok) {
        // A count of 0 is enough to empty the table for its users here, as findCase and the flag
        // loop run up to it.
        t.summaryRecordCount = 0;
        return resultFileMessage(read);
    }
    return summaryResultsFrom(t, read.file, method);
}

std::string summaryEccentricLoadsFrom(SummaryTable& t, const EccentricLoadFile& f) {
    t.calculationDate = f.date;
    t.calculationTime = f.time;
    for (const EccentricLoadRow& row : f.rows) {
        int j = 0, slot = 0;
        const int section = row.section();
        // findCase stands first because it sets j and slot. A row without a matching case or
        // section ends the reading at once; the rows before it stay in the table, but the flags
        // below are not renewed.
        if (!t.findCase(row.tideIndex(), row.caseCode(), j, slot) || section < 0 || section >= t.summarySectionCount)
            return summaryErrorBox("計算結果データと偏心傾斜荷重データが矛盾しています!");
        const auto s = static_cast<std::size_t>(slot);
        const double bishop = row.columns[kEclBishopF], fishingPort = row.columns[kEclFishingPortF];
        SummaryRecord& rec = t.record(section, j);
        rec.eccentricLoadFa[s] = row.columns[kEclAllowableF];
        // The Bishop factor has precedence and the fishing port factor is used when it is absent;
        // 0.0001 is the threshold for a value being present. Columns of 0 and 1.25 give 1.25, and
        // two zeros give 0.
        rec.eccentricLoadF[s] = bishop > 0.0001 ? bishop : fishingPort > 0.0001 ? fishingPort : 0.0;
        rec.eccentricLoadTitle = "偏心傾斜荷重";
        const SummaryRecord& first = t.record(0, j);
        for (int sec = 1; sec < t.summarySectionCount; ++sec) {
            SummaryRecord& other = t.record(sec, j);
            other.eccentricLoadFa[s] = first.eccentricLoadFa[s];
            other.eccentricLoadF[s] = first.eccentricLoadF[s];
            other.eccentricLoadTitle = first.eccentricLoadTitle;
        }
    }
    for (int j = 0; j < t.summaryRecordCount; ++j)
        for (int sec = 0; sec < t.summarySectionCount; ++sec) {
            SummaryRecord& rec = t.record(sec, j);
            // Starts from 0 because the bits are added: 1 for the left slot, 2 for the right. A
            // slot counts when both F and Fa are present, so F 1.25 with Fa 1.0 on the right alone
            // gives 2, while F 0.5 with Fa 0 adds nothing.
            rec.eccentricLoadFlags = 0;
            if (rec.eccentricLoadF[0] > 0.0001 && rec.eccentricLoadFa[0] > 0.0001) rec.eccentricLoadFlags += 1;
            // The right slot is also tested for a case, since -1 marks a record that holds one
            // case.
            if (rec.caseCode[1] != -1 && rec.eccentricLoadF[1] > 0.0001 && rec.eccentricLoadFa[1] > 0.0001)
                rec.eccentricLoadFlags += 2;
        }
    return {};
}

std::string readSummaryEccentricLoads(SummaryTable& t, const std::filesystem::path& folder) {
    const EccentricLoadFileRead read = readEccentricLoadFile(folder);
    switch (read.status) {
    case EccentricLoadFileRead::Ok: return summaryEccentricLoadsFrom(t, read.file);
    case EccentricLoadFileRead::CannotOpen: return summaryErrorBox("偏心傾斜荷重データファイル[VEXHSK.DAT]が開けません!");
    case EccentricLoadFileRead::Damaged: return damagedText("偏心傾斜荷重データファイル[VEXHSK.DAT]", read.line);
    }
    return {};
}

StraightSlipFileRead parseStraightSlipFile(const std::vector<std::string>& fileLines) {
    using pfile::FileError;
    using pfile::FileFailure;
    // A copy is needed because blank lines at the end are removed, so that they are not taken for
    // the start of another entry. Blank lines further up are kept.
    std::vector<std::string> lines = fileLines;
    while (!lines.empty() && platform::trimAscii(lines.back()).empty()) lines.pop_back();
    StraightSlipFileRead out;
    pfile::ItemReader in(lines);
    try {
        while (!in.atEnd()) {
            // Taken before the items are read, so the checks below report the line where the entry
            // begins and not the one after it.
            const int line = in.currentLine();
            StraightSlipLine l;
            in.i16(l.tideIndex);
            in.i16(l.caseCode);
            in.real(l.fmin);
            in.real(l.fa);
            // Tested before the entry is stored: exactly kEccentricLoadRows entries are accepted,
            // and one more makes the file damaged.
            if (out.file.size() >= static_cast<std::size_t>(kEccentricLoadRows))
                throw FileFailure{FileError::CountOutOfRange, line, "lines"};
            if (l.tideIndex < 0 || l.tideIndex >= kResultTides || l.caseCode < 0 || l.caseCode >= kResultCaseCodes)
                throw FileFailure{FileError::CountOutOfRange, line, "case"};
            out.file.push_back(l);
        }
    } catch (const FileFailure& e) {
        out.status = StraightSlipFileRead::Damaged;
        out.line = e.line;
        // A damaged file yields no entries at all, not the ones read before the failure.
        out.file.clear();
    }
    return out;
}

std::string summaryStraightSlipFrom(SummaryTable& t, const std::vector<StraightSlipLine>& lines) {
    // Stays 0 until every line has found its case, so a mismatch part way leaves the flag at 0
    // even though earlier lines are already in the records.
    t.straightSlipFileRead = 0;
    for (const StraightSlipLine& l : lines) {
        int j = 0, slot = 0;
        if (!t.findCase(l.tideIndex, l.caseCode, j, slot))
            return summaryErrorBox("計算結果データと直線すべりデータが矛盾しています!");
        const auto s = static_cast<std::size_t>(slot);
        for (int sec = 0; sec < t.summarySectionCount; ++sec) {
            SummaryRecord& rec = t.record(sec, j);
            // Straight slip is row 0 of the slip factors. The file names no section, so the same
            // pair goes to all of them.
            rec.slipFmin[0][s] = l.fmin;
            rec.slipFa[0][s] = l.fa;
        }
    }
    t.straightSlipFileRead = 1;
    return {};
}

std::string readSummaryStraightSlip(SummaryTable& t, const std::filesystem::path& folder) {
    // Cleared here too, because the returns below can leave before summaryStraightSlipFrom is
    // reached.
    t.straightSlipFileRead = 0;
    const auto path = platform::findFileNoCase(folder, "VEXSBL.DAT");
    // A missing file is no error: the result is an empty message, and the flag left at 0 tells the
    // caller that nothing was read. A file that is found but cannot be read does give a message.
    if (!path) return {};
    const auto lines = platform::readTextLines(*path);
    if (!lines) return summaryErrorBox("直線すべりデータファイル[VEXSBL.DAT]が開けません!");
    const StraightSlipFileRead read = parseStraightSlipFile(*lines);
    if (read.status != StraightSlipFileRead::Ok) return damagedText("直線すべりデータファイル[VEXSBL.DAT]", read.line);
    return summaryStraightSlipFrom(t, read.file);
}

}  // namespace design
