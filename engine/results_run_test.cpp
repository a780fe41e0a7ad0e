// The result files of whole runs of every example data set, read back by a reader of its
// own written from the files' layout (fields split at commas, blanks around a field
// dropped), each value compared with the record of the run that it came from: the
// stability, bearing and back-fill records for VEXRES.DAT, the eccentric inclined load
// records for VEXHSK.DAT. A printed real equals its record when it is the record written
// with its three (x: four) decimals, that is within half a unit of the last decimal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/run_values.h"
#include "engine/results/pending_records.h"
#include "engine/stability/backfill_records.h"
#include "engine/stability/berm.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/stability_records.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Keeps a field twice because the checks need both forms: raw shows the printed width and the
// blanks, text is what gets compared or converted. The conversions read text that isn't a number
// as 0, so an empty field counts as 0.
struct Field {
    std::string raw;    // as it stands between the commas
    std::string text;   // blanks around it dropped
    double number() const { return std::strtod(text.c_str(), nullptr); }
    int integer() const { return std::atoi(text.c_str()); }
};

// Cuts at every comma and always returns at least one field: an empty line gives one empty field,
// and "1, 2," gives three, the last one empty. Quotation marks get no special treatment, so a
// quoted title must not contain a comma if the expected field count is to match.
std::vector<Field> splitFields(const std::string& line) {
    std::vector<Field> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        Field f;
        f.raw = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t a = f.raw.find_first_not_of(' ');
        const std::size_t b = f.raw.find_last_not_of(' ');
        // A field of blanks only has no first non-blank position. Without this case substr would
        // be called with npos and throw.
        f.text = a == std::string::npos ? "" : f.raw.substr(a, b - a + 1);
        out.push_back(f);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// A real of "%8.3f": eight characters at least, three decimals.
void expectReal(const Field& f, double record, const std::string& what) {
    // Only the form is tested here. The minimum width is a separate condition because longer
    // numbers are allowed: "   1.500" and "12345.678" both pass, "1.500" fails on width and "
    // 1.5000" on the decimals.
    static const std::regex form(R"( *-?\d+\.\d{3})");
    EXPECT_TRUE(f.raw.size() >= 8 && std::regex_match(f.raw, form)) << what << ": \"" << f.raw << "\"";
    // The small extra tolerance covers binary rounding. A record of 1.2345 may be printed as 1.234
    // or 1.235, and either differs from it by 0.0005 give or take a last bit.
    EXPECT_LE(std::fabs(f.number() - record), 0.0005 + 1e-9) << what << ": " << f.raw << " vs " << record;
}
// An integer of "%4d" (or "%d" when width is 0).
void expectInt(const Field& f, int record, int width, const std::string& what) {
    // The width is exact, not a minimum: with width 4 the value 7 must stand as "   7", and a
    // five-digit value fails. With width 0 only the digits are compared.
    if (width > 0) {
        EXPECT_EQ(f.raw.size(), static_cast<std::size_t>(width)) << what << ": \"" << f.raw << "\"";
    }
    // Compared as text, so a leading zero or plus sign fails even where the number would be equal.
    EXPECT_EQ(f.text, std::to_string(record)) << what;
}

// The whole file's bytes: CP932 lines each ended by CR LF.
std::vector<std::string> fileLines(const fs::path& path) {
    // Binary mode keeps the CR LF pairs as they are on disk. In text mode some platforms would
    // turn them into LF and the test of the ending would fail.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string bytes = ss.str();
    // The size is tested first because size() - 2 would wrap around for a shorter file and make
    // substr throw.
    EXPECT_TRUE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n") << path;
    auto lines = platform::readTextLines(path);
    EXPECT_TRUE(lines.has_value()) << path;
    // If the file can't be read, the failure is already recorded and an empty list is returned, so
    // the caller goes on without touching an empty optional.
    return lines ? *lines : std::vector<std::string>{};
}

// A cursor over the lines of one file. Each call of next consumes one line, so the checks below
// have to ask for lines in exactly the order in which the file holds them.
struct Reader {
    std::vector<std::string> lines;
    std::size_t at = 0;
    // Takes the next line and expects exactly count fields. The result has at least count entries
    // even on failure: past the end they are all empty, so callers can index it without a range
    // test. It uses EXPECT because the ASSERT macros can't be used in a function that returns a
    // value.
    std::vector<Field> next(std::size_t count, const std::string& what) {
        EXPECT_LT(at, lines.size()) << "file ends before " << what;
        if (at >= lines.size()) return std::vector<Field>(count);
        std::vector<Field> f = splitFields(lines[at++]);
        EXPECT_EQ(f.size(), count) << what << ": " << lines[at - 1];
        // Pads a short line with empty fields so that the caller's indexing stays valid. A longer
        // line keeps its surplus fields.
        f.resize(std::max(f.size(), count));
        return f;
    }
};

// How many case lines of the run just checked carried a back-fill result, a fill pull-out
// check and the berm columns: the examples with those checks must reach them.
int backFillCases = 0, fillCases = 0, bermCases = 0;

// Walks VEXRES.DAT from the header through one block per active case and compares it with the
// global records. Those must still be the ones left by the run that wrote the file, so it has to
// be called before another run starts.
void checkResultFile(const fs::path& path) {
    Reader r{fileLines(path)};
    const int method = condition.calculationMethod;
    const std::vector<Field> head = r.next(5, "header");
    const int n = checkPointCount;
    expectInt(head[0], n, 4, "check points");
    expectInt(head[1], groundSectionCount, 4, "ground sections");
    expectInt(head[2], method, 4, "method");
    expectInt(head[3], condition.eccentricOverturningCheck, 4, "eccentricity switch");
    EXPECT_EQ(head[4].text, "\"" + condition.dataTitle + "\"");

    int blocks = 0;
    for (int t = 0; t < 4; ++t)
        for (int j = 0; j < 6; ++j) {
            // The case number packs tide, action and direction: t = 2, j = 3 gives i = 15, action
            // 1 and direction 1. Dividing j by 2 gives the action, the remainder the direction.
            const int action = j / 2, d = j % 2, i = t * 6 + j;
            // An inactive case has no block in the file. Reading a line for it would shift every
            // comparison after it.
            if (condition.activeCases[t][j] != 1) continue;
            ++blocks;
            const std::string c = "case " + std::to_string(i);
            SCOPED_TRACE(c);
            const std::vector<Field> cl = r.next(4, "case line");
            expectInt(cl[0], t, 4, "tide");
            expectInt(cl[1], j, 4, "case code");
            // Only for action 1 is the value of this field fixed, at 0. For the other actions the
            // field is read but not compared.
            if (action == 1) expectInt(cl[2], 0, 4, "formula code");
            expectReal(cl[3], condition.tideLevels[t], "tide level");
            const StabilityForces& rec = stabilityCase(i);
            // The coordinates depend on the direction: direction 1 is taken at the
            // negative-pressure point of the same check point, not at its normal one.
            for (int k = 0; k < n; ++k) {
                const CheckPointRecord& p = checkPoints[static_cast<std::size_t>(k)];
                const std::vector<Field> f = r.next(2, "check point");
                expectReal(f[0], d == 0 ? p.checkX : p.negativePressureX, "x");
                expectReal(f[1], d == 0 ? p.checkLevel : p.negativePressureLevel, "level");
            }
            // Three lines follow for each check point, one per method, whichever method the run
            // uses. The first takes index 0 of the factor arrays, the second index 1 for sliding
            // but index 2 for overturning, and the third the h30 record.
            for (int k = 0; k < n; ++k) {
                const SafetyFactorResult& s = rec.safety[static_cast<std::size_t>(k)];
                const H30StabilityResult& h = rec.h30[static_cast<std::size_t>(k)];
                std::vector<Field> f = r.next(6, "safety-factor line");
                expectReal(f[0], s.slidingFactor[0], "F sliding");
                expectReal(f[1], s.requiredSliding[0], "required sliding");
                expectInt(f[2], s.slidingVerdict[0], 4, "sliding verdict");
                expectReal(f[3], s.overturningFactor[0], "F overturning");
                expectReal(f[4], s.requiredOverturning[0], "required overturning");
                expectInt(f[5], s.overturningVerdict[0], 4, "overturning verdict");
                f = r.next(6, "2007 line");
                expectReal(f[0], s.slidingFactor[1], "2007 sliding");
                expectReal(f[1], s.requiredSliding[1], "2007 required sliding");
                expectInt(f[2], s.slidingVerdict[1], 4, "2007 sliding verdict");
                expectReal(f[3], s.overturningFactor[2], "2007 overturning");
                expectReal(f[4], s.requiredOverturning[2], "2007 required overturning");
                expectInt(f[5], s.overturningVerdict[2], 4, "2007 overturning verdict");
                f = r.next(6, "2018 line");
                expectReal(f[0], h.ratioS, "ratioS");
                expectReal(f[1], h.limitS, "limitS");
                expectInt(f[2], h.verdictS, 4, "verdictS");
                expectReal(f[3], h.ratioO, "ratioO");
                expectReal(f[4], h.limitO, "limitO");
                expectInt(f[5], h.verdictO, 4, "verdictO");
            }
            // The flag decides how many lines follow: with three check points, 1 means three lines
            // of 16 fields and any other value means none. It is compared before it is used, so a
            // wrong flag is reported ahead of the mismatches it causes.
            const int backFill = resultBackFillCaseFlag(i);
            expectInt(r.next(1, "back-fill flag")[0], backFill, 4, "back-fill flag");
            if (backFill == 1) {
                ++backFillCases;
                for (int k = 0; k < n; ++k) {
                    const ResultBackFill b = resultBackFill(i, k);
                    const std::vector<Field> f = r.next(16, "back-fill line");
                    expectInt(f[0], b.resultKind, 0, "kind");
                    // straight from the step's table, not through the writer's accessor
                    EXPECT_EQ(b.resultKind, backFillResult(i, k).resultKind);
                    expectReal(f[1], backFillResult(i, k).slidingSafetyFactor, "bf sliding (table)");
                    expectReal(f[1], b.slidingSafetyFactor, "bf sliding");
                    // Of the 16 fields, only 0, 1, 13 and 14 are compared with values. The others
                    // are covered by the field count in next.
                    expectReal(f[13], b.h30Ratio, "bf 2018");
                    expectReal(f[14], 1.0, "bf 2018 limit");
                }
            }
            const int fill = resultFillCaseComputed(i);
            expectInt(r.next(1, "fill flag")[0], fill, 4, "fill flag");
            if (fill == 1) {
                ++fillCases;
                // These lines are checked for their ten fields only, but they must be read to
                // bring the cursor to the no-anchor lines.
                for (int k = 0; k < n; ++k) r.next(10, "fill line");
            }
            for (int k = 0; k < n; ++k) {
                const SafetyFactorResult& s = rec.safety[static_cast<std::size_t>(k)];
                const H30StabilityResult& h = rec.h30[static_cast<std::size_t>(k)];
                const std::vector<Field> f = r.next(5, "no-anchor line");
                // Under method 2 the two limit fields, 1 and 3, are not compared. Under the other
                // methods all four factors are.
                if (method == 2) {
                    expectReal(f[0], h.ratioSNoAnchor, "no-anchor sliding");
                    expectReal(f[2], h.ratioONoAnchor, "no-anchor overturning");
                } else {
                    // The same indices as in the safety-factor lines above: method 0 uses 0 for
                    // both, method 1 uses 1 for sliding and 2 for overturning.
                    const int ks = method == 0 ? 0 : 1, ko = method == 0 ? 0 : 2;
                    expectReal(f[0], s.slidingFactorNoAnchor[static_cast<std::size_t>(ks)], "no-anchor sliding");
                    expectReal(f[1], s.requiredSliding[static_cast<std::size_t>(ks)], "no-anchor required sliding");
                    expectReal(f[2], s.overturningFactorNoAnchor[static_cast<std::size_t>(ko)], "no-anchor overturning");
                    expectReal(f[3], s.requiredOverturning[static_cast<std::size_t>(ko)], "no-anchor required");
                }
                expectInt(f[4], rec.checkPoints[static_cast<std::size_t>(k)].anchorOn[0], 0, "anchor");
            }
            for (int k = 0; k < n; ++k) {
                const H30StabilityResult& h = rec.h30[static_cast<std::size_t>(k)];
                const std::vector<Field> f = r.next(4, "eccentricity line");
                expectReal(f[0], h.eccentricity, "e");
                expectReal(f[1], h.eccLimit, "e limit");
                expectInt(f[2], h.eccVerdict, 0, "e verdict");
                expectInt(f[3], condition.eccentricityLimitChoice[action], 0, "e limit kind");
            }
            const BearingResult& b = bearingCase(i);
            // Needs at least one check point, since with n = 0 the index would wrap around. The
            // last check point supplies the level of the bottom line.
            const CheckPointRecord& last = checkPoints[static_cast<std::size_t>(n - 1)];
            std::vector<Field> f = r.next(5, "bottom line");
            expectReal(f[0], d == 0 ? last.checkLevel : last.negativePressureLevel, "bottom level");
            expectReal(f[1], b.reaction.edgePressure1, "P1");
            expectReal(f[2], b.reaction.edgePressure2, "P2");
            // Row 6 of the safety-factor table holds allowable toe pressures, one per action, so
            // this limit comes from the input and not from the bearing record.
            expectReal(f[3], condition.safetyFactors[6][action], "allowable toe pressure");
            expectReal(f[4], b.reaction.reactionWidth, "b'");
            for (int s = 0; s < groundSectionCount; ++s) {
                const int kind = groundSections[static_cast<std::size_t>(s)].groundKind;
                // Sections of a kind outside 1 to 6 have no bearing line, so they are skipped
                // without reading.
                if (kind < 1 || kind > 6) continue;
                f = r.next(17, "bearing line");
                EXPECT_EQ(f[0].raw, std::to_string(kind - 1));
                // a case without a valid reaction keeps cleared bearing records
                const GroundSectionBearing g = static_cast<std::size_t>(s) < b.sections.size()
                                                   ? b.sections[static_cast<std::size_t>(s)]
                                                   : GroundSectionBearing{};
                // the group of the first layer: sandy (kinds 1, 2, 4), clayey (3), improved (5), rock (6)
                const int group = kind == 3 ? 1 : kind == 5 ? 2 : 0;
                // For the two-layer kinds 2 and 4 the first group shows the value of the upper
                // layer. Their allowableBearing belongs to the second layer and is compared
                // further down.
                const double qa = kind == 2 || kind == 4 ? g.upperAllowableBearing : g.allowableBearing;
                // Kind 3 uses the finite-layer result only if the design standard is not 1, while
                // kind 1 uses it under either standard. For all other kinds the flag makes no
                // difference to these columns.
                const bool finite = g.upperLayerFinite == 1 && (kind == 1 || (kind == 3 && condition.designStandard != 1));
                // After the kind come three groups of five fields: layer top, qa, two pressures
                // and a width. Group 0 fills fields 1 to 5, group 1 fills 6 to 10 and group 2
                // fills 11 to 15.
                expectReal(f[1 + 5 * group], g.layer1TopLevel, "layer top");
                expectReal(f[2 + 5 * group], qa, "qa");
                // A finite upper layer has one equivalent pressure instead of two edge pressures:
                // it stands in the first pressure field, the second is 0, and the width is the sum
                // of the two equivalent widths.
                expectReal(f[3 + 5 * group], finite ? g.finite.equivalentPressure : g.layer1.pressure1, "p1'");
                expectReal(f[4 + 5 * group], finite ? 0.0 : g.layer1.pressure2, "p2'");
                expectReal(f[5 + 5 * group],
                           finite ? g.finite.equivalentWidth1 + g.finite.equivalentWidth2 : g.layer1.spreadWidth, "b''");
                for (int q = 0; q < 3; ++q) {
                    // For kinds 2 and 4 the groups after the first are left to the block below,
                    // because one of them holds the second layer and is not zero.
                    if (q == group || (q > 0 && (kind == 2 || kind == 4))) continue;
                    // Unused groups are compared as raw text, so both the width and the sign
                    // count: "  -0.000" would fail.
                    for (int v = 1; v <= 5; ++v) EXPECT_EQ(f[static_cast<std::size_t>(5 * q + v)].raw, "   0.000");
                }
                if (kind == 2 || kind == 4) {
                    // The second layer goes to group 1 (clayey) for kind 2 and to group 2
                    // (improved) for kind 4. Its second pressure field, 4 + 5 * second, is not
                    // compared.
                    const int second = kind == 2 ? 1 : 2;
                    expectReal(f[1 + 5 * second], g.layer2TopLevel, "layer 2 top");
                    expectReal(f[2 + 5 * second], g.allowableBearing, "qa 2");
                    expectReal(f[3 + 5 * second], g.layer2.pressure1, "p1'' 2");
                    expectReal(f[5 + 5 * second], g.layer2.spreadWidth, "b'' 2");
                    // The group left over is 3 - second: with the second layer in group 1 it is
                    // group 2, fields 11 to 15, and the other way round.
                    for (int v = 1; v <= 5; ++v)
                        EXPECT_EQ(f[static_cast<std::size_t>(5 * (3 - second) + v)].raw, "   0.000");
                }
                EXPECT_EQ(f[16].raw.size(), 8u);
                EXPECT_EQ(f[16].integer(), g.upperLayerFinite);
            }
        }
    // Without an active case the loops would compare nothing and the test would pass on an empty
    // result.
    EXPECT_GT(blocks, 0);
    EXPECT_EQ(r.at, r.lines.size()) << "lines after the last case block";
}

// The report order of the cases, written out: heading order 0 tide, action, direction;
// 1 action, direction, tide; 2 action, tide, direction.
std::vector<int> reportOrder(int order) {
    // The index is built the same way in each branch and only the nesting of the loops differs.
    // Order 0 starts 0, 1, 2, 3; order 1 starts 0, 6, 12, 18, 1; order 2 starts 0, 1, 6, 7. Values
    // other than 0 and 1 take the last branch.
    std::vector<int> out;
    if (order == 0) {
        for (int t = 0; t < 4; ++t)
            for (int a = 0; a < 3; ++a)
                for (int d = 0; d < 2; ++d) out.push_back(t * 6 + a * 2 + d);
    } else if (order == 1) {
        for (int a = 0; a < 3; ++a)
            for (int d = 0; d < 2; ++d)
                for (int t = 0; t < 4; ++t) out.push_back(t * 6 + a * 2 + d);
    } else {
        for (int a = 0; a < 3; ++a)
            for (int t = 0; t < 4; ++t)
                for (int d = 0; d < 2; ++d) out.push_back(t * 6 + a * 2 + d);
    }
    return out;
}

// Compares VEXHSK.DAT with the eccentric load records. Unlike the result file, its rows follow the
// report order chosen by headingOrder, so each row is matched to its case by position in that
// list.
void checkEccentricLoadFile(const fs::path& path) {
    Reader r{fileLines(path)};
    // The heading is taken from lines directly, without the end test in next, so an empty file has
    // to stop this function here.
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines[r.at++], "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b',"
                               "偏心方向,V平均値,H平均値,腹付工SW,PH2,y,PV");
    // Collected before the second line is read, because that line states the number of rows to
    // come.
    std::vector<int> active;
    for (int i : reportOrder(condition.headingOrder))
        if (condition.activeCases[i / 6][i % 6] == 1) active.push_back(i);
    const std::vector<Field> l2 = r.next(10, "line 2");
    expectInt(l2[0], condition.designStandard == 1 ? 0 : 1, 4, "standard");
    expectInt(l2[1], static_cast<int>(active.size()), 4, "count");
    expectInt(l2[2], 1, 4, "factor");
    // The six time fields are compared with constants and not with the current clock, so the run
    // has to stamp the file with exactly these values.
    expectInt(l2[3], 26, 4, "year");
    expectInt(l2[4], 4, 4, "month");
    expectInt(l2[5], 3, 4, "day");
    expectInt(l2[6], 9, 4, "hour");
    expectInt(l2[7], 5, 4, "minute");
    expectInt(l2[8], 7, 4, "second");
    EXPECT_EQ(l2[9].text, "\"" + condition.dataTitle + "\"");
    const int method = condition.calculationMethod;
    for (int i : active) {
        SCOPED_TRACE(i);
        const std::vector<Field> f = r.next(28, "row");
        const int a = (i % 6) / 2;
        EXPECT_EQ(f[0].raw, std::to_string(i / 6));
        EXPECT_EQ(f[1].raw, std::to_string(i % 6));
        EXPECT_EQ(f[2].raw, "0");
        const StabilityForces& rec = stabilityCase(i);
        const EccentricLoadCase& c = rec.eccentricLoad;
        // In the order of columns 3 to 11, so entry v belongs to field 3 + v. The sixth entry, v =
        // 5, is the edge distance x, the one column with four decimals.
        const double values[] = {condition.tideLevels[i / 6], c.reaction.verticalForce, c.horizontalLessPassive,
                                 c.reaction.baseWidth, c.reaction.reactionWidth, c.edgeDistance,
                                 c.reaction.eccentricity, c.reaction.edgePressure1, c.reaction.edgePressure2};
        for (int v = 0; v < 9; ++v) {
            const Field& x = f[static_cast<std::size_t>(3 + v)];
            const int decimals = v == 5 ? 4 : 3;
            // Counts the characters after the point: "12.3456" has size 7 and its point at 2,
            // which leaves 4.
            EXPECT_EQ(x.raw.size() - x.raw.find('.') - 1, static_cast<std::size_t>(decimals)) << x.raw;
            EXPECT_LE(std::fabs(x.number() - values[v]), 0.5 * std::pow(10.0, -decimals) + 1e-9) << v << " " << x.raw;
        }
        const ResultBerm berm = resultBerm(i);
        // Method 1 shows no berm values even if the switch is set, so both conditions are needed.
        // The columns below depend on this result, not on the switch alone.
        const bool bermOn = method != 1 && berm.bermSwitch == 1;
        // The allowable factor is the entered one only for a case without berm under methods other
        // than 1. Otherwise the column holds 1.0.
        EXPECT_LE(std::fabs(f[12].number() - (method == 1 || bermOn ? 1.0 : condition.safetyFactors[7][a])), 0.0005);
        EXPECT_EQ(f[13].raw, "0.000");
        EXPECT_EQ(f[14].raw, "0.000");
        EXPECT_EQ(f[15].raw, "0.000");
        EXPECT_EQ(f[16].raw, "45.000");
        // Fields 17 to 23 have three sources: the 2007 record for method 1, the eccentric load
        // record for a plain case, and the berm table, which is read further down.
        if (method == 1) {
            EXPECT_LE(std::fabs(f[17].number() - rec.eccentric2007.inclination), 0.0005);
            EXPECT_LE(std::fabs(f[18].number() - rec.eccentric2007.designLoad), 0.0005);
            EXPECT_EQ(f[21].raw, std::to_string(rec.eccentric2007.widthRule));
        } else if (!bermOn) {
            EXPECT_LE(std::fabs(f[17].number() - c.inclination), 0.0005);
            EXPECT_LE(std::fabs(f[18].number() - c.load), 0.0005);
            EXPECT_LE(std::fabs(f[19].number() - c.horizontalLessPassive), 0.0005);
            EXPECT_LE(std::fabs(f[20].number() - c.loadWidth), 0.0005);
            // Distribution kinds above 2 are shown as 1, kinds up to 2 as 0.
            EXPECT_EQ(f[21].raw, c.reaction.distributionKind > 2 ? "1" : "0");
            EXPECT_EQ(f[22].raw, "0.000");
            EXPECT_EQ(f[23].raw, "0.000");
        }
        if (bermOn) {
            // straight from the berm check's table: switch, PH2, y and PV
            ++bermCases;
            const BermCase& b = bermCase(i);
            EXPECT_EQ(f[24].raw, "1");
            EXPECT_LE(std::fabs(f[18].number() - b.load), 0.0005);
            EXPECT_LE(std::fabs(f[19].number() - b.h), 0.0005);
            EXPECT_LE(std::fabs(f[20].number() - b.loadWidth), 0.0005);
            EXPECT_LE(std::fabs(f[25].number() - b.share2), 0.0005);
            EXPECT_LE(std::fabs(f[26].number() - b.leverArm), 0.0005);
            EXPECT_LE(std::fabs(f[27].number() - b.bermFriction), 0.0005);
        }
        if (!bermOn) {
            // Without a berm the last columns are fixed text. Their zeros have one decimal, unlike
            // the "0.000" of the earlier columns.
            EXPECT_EQ(f[24].raw, "0");
            EXPECT_EQ(f[25].raw, "0.0");
            EXPECT_EQ(f[26].raw, "0.0");
            EXPECT_EQ(f[27].raw, "0.0");
        }
    }
    EXPECT_EQ(r.at, r.lines.size());
}

// Runs the engine once per example in a scratch folder and compares both result files while the
// records of that run are still in memory. An ASSERT here ends the whole test, so later examples
// are then not run.
TEST(ResultsRun, ResultFilesOfEveryExampleEqualTheirRecords) {
    std::vector<fs::path> examples;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "examples"))
        if (e.path().extension() == ".QJ3") examples.push_back(e.path());
    // A directory is listed in no defined order; sorting makes the order of the runs repeatable.
    std::sort(examples.begin(), examples.end());
    // The exact count stops the test from passing with examples missing. It has to be changed
    // whenever a data set is added or removed.
    ASSERT_EQ(examples.size(), 9u);
    for (const fs::path& example : examples) {
        SCOPED_TRACE(example.filename().string());
        // The counters are shared by all examples and only ever counted up, so each run has to
        // start from zero for the comparisons at the end of the loop to hold.
        backFillCases = fillCases = bermCases = 0;
        design::DataSet ds;
        ASSERT_TRUE(design::loadProjectData(ds, example).ok());
        // The files are compared with the records the run leaves, which a limit-state pass
        // (after the files are written) would overwrite: these runs stop after the normal run.
        ds.report.caissonDesignMethod = 0;
        ds.limitStateWaves.caissonDesignMethod = 0;
        test::ScratchFolder folder;
        // Only the files directly in the folder are copied; subfolders are left out. The drawout
        // file is copied afterwards from another place and replaces one of the same name.
        for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
            if (e.is_regular_file())
                fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "drawout", folder.path() / "drawout",
                      fs::copy_options::overwrite_existing);
        // The path is the scratch folder plus the example's name without its extension. The .SIN
        // file read at the end of the loop has the same stem.
        folder.write("DT_PATH", {(folder.path() / example.stem()).string()});
        folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
        test::EngineRun run;
        ASSERT_EQ(run.run(folder), 0);
        checkResultFile(folder.path() / "VEXRES.DAT");
        checkEccentricLoadFile(folder.path() / "VEXHSK.DAT");
        const std::string stem = example.stem().string();
        // Compared as two truth values, so it works both ways: the named example must reach the
        // check, and each other example must not.
        EXPECT_EQ(backFillCases > 0, stem == "block_wall_back_fill");
        EXPECT_EQ(fillCases > 0, stem == "block_wall_back_fill");
        EXPECT_EQ(bermCases > 0, stem == "caisson_berm");
        // the deep-mixing export beside the data file: its header and 16 reaction lines
        const std::vector<std::string> sin = folder.read(example.stem().string() + ".SIN");
        // One header line and 16 reaction lines make 17. It is an ASSERT because the next line
        // reads the first entry.
        ASSERT_GE(sin.size(), 17u);
        EXPECT_EQ(sin[0], "#1");
    }
}

}  // namespace
}  // namespace engine
