/*
 * Fills the engine's global condition tables from a text file that has no keys: a value is known
 * only by its line and its place on that line. One cursor over the lines is shared by a chain of
 * section readers, which run in file order, so reading one line too many or too few misplaces what
 * follows. Later sections depend on earlier ones, because block kinds, row counts and the check
 * point count decide how many lines come next. A broken rule is thrown as ConditionFileError with
 * a line number, and the outermost function turns it into a fatal message. After a good read that
 * function also builds the block outlines, reads the hatch colours and completes the case titles.
 */
#include "engine/core/condition_reader.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <variant>

#include "engine/core/anchor_tables.h"
#include "engine/core/engine_data.h"
#include "engine/core/entry.h"
#include "engine/core/fields.h"
#include "engine/core/section_polygons.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

using Target = std::variant<int*, double*, std::nullptr_t>;

// One formatted value that is read and not kept.
inline constexpr std::nullptr_t skip = nullptr;

// Parses a decimal integer at `pos` as the C library's "%d" does (white space skipped,
// optional sign, at least one digit); the value is clamped to the int range.
bool scanInt(const std::string& s, std::size_t& pos, int& out) {
    // Works on a copy of the position, so a failed parse leaves both `pos` and `out` as they were.
    std::size_t p = pos;
    while (p < s.size() && std::isspace(static_cast<unsigned char>(s[p]))) ++p;
    bool negative = false;
    // Consumes one sign of either kind, but remembers it only when it is a minus.
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) negative = s[p++] == '-';
    std::size_t digits = p;
    long long v = 0;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
        // Further digits are consumed but no longer added once v reaches 10000000000. That keeps v
        // below 100000000000, far from long long overflow, and such a value is already outside the
        // int range, so the clamp below still gives the right end of it.
        if (v < 10000000000LL) v = v * 10 + (s[p] - '0');
        ++p;
    }
    // Without a digit there is no number: an empty rest of line, or a sign alone such as "-", is
    // refused.
    if (p == digits) return false;
    if (negative) v = -v;
    // "3000000000" becomes 2147483647, and "-3000000000" becomes -2147483648.
    out = static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, v)));
    pos = p;
    return true;
}

// Parses a real at `pos` and moves `pos` past the characters used; on failure `out` and `pos` stay
// as they were. `pos` must not lie beyond the end of the string, since substr would then throw;
// the callers keep to this by advancing only over characters they have matched.
bool scanReal(const std::string& s, std::size_t& pos, double& out) {
    bool ok = false;
    std::size_t used = 0;
    const double v = platform::readLeadingNumber(std::string_view(s).substr(pos), &ok, &used);
    if (!ok || used == 0) return false;
    out = v;
    pos += used;
    return true;
}

// Forward-only cursor over the file's lines. A read takes its whole line even when parsing stops
// halfway, so a badly formed line spoils its own fields but does not shift the next ones. The
// class also remembers the last count line, so that an error can point at the count that probably
// caused it. The vector given to the constructor is not copied and must outlive the reader.
class CalReader {
public:
    explicit CalReader(const std::vector<std::string>& lines) : lines_(lines) {}

    // pos_ is the index of the next line, which equals the 1-based number of the line just read:
    // after the first read it is 1.
    int lineNumber() const { return static_cast<int>(pos_); }

    // A fault found here often lies further up: a count that took too many or too few
    // lines shifts every later line. When a row of a count held no number at all, the
    // error names the line of that count.
    [[noreturn]] void fail(const std::string& what) const {
        if (suspectCountLine_ > 0)
            throw ConditionFileError{static_cast<int>(suspectCountLine_),
                                     "件数 " + std::to_string(suspectCount_) + " の行が合いません (" +
                                         std::to_string(suspectRowLine_) + " 行目が数値の行ではありません。" +
                                         std::to_string(pos_) + " 行目：" + what + ")"};
        throw ConditionFileError{static_cast<int>(pos_), what};
    }

    // Hands out the next line by reference and moves on. The other reading methods go through
    // here, so running out of lines is detected in one place; atEnd() steps over the leftover
    // lines itself.
    const std::string& next() {
        if (pos_ >= lines_.size()) {
            ++pos_;
            fail("ファイルが途中で終わっています。");
        }
        return lines_[pos_++];
    }

    // A one-line row of the count read last: read as any formatted line; a line without
    // any number marks that count as the likely fault.
    void row(std::initializer_list<Target> targets) {
        // scan() must stay the left operand, because it has to consume the line even when a
        // suspect is already recorded. The first suspect is kept, being nearest to the original
        // shift. A row with at least one readable value does not raise suspicion.
        if (scan(targets) == 0 && suspectCountLine_ == 0) {
            suspectCountLine_ = lastCountLine_;
            suspectCount_ = lastCount_;
            suspectRowLine_ = pos_;
        }
    }

    // Consumes the heading line of a section without checking its text, so a shift is not noticed
    // here but by a later count, kind or range check.
    void marker() { next(); }

    // A text line, kept to the room of its field.
    std::string text(int bufferBytes, int width = INT_MAX) {
        // A copy is taken because the cut changes the string, while the lines themselves are
        // const.
        std::string t = next();
        cutToByteWidth(t, bufferBytes, width);
        return t;
    }

    // A formatted line: "%d" and "%lf" conversions separated by single commas. Reading stops
    // at the first value that does not match; its field and the later ones keep their values.
    // Returns the count of values read.
    int scan(std::initializer_list<Target> targets) {
        // The line is consumed before anything is parsed, so an empty target list or a line
        // without numbers still moves the cursor by one.
        const std::string& s = next();
        std::size_t pos = 0;
        int read = 0;
        for (const Target& t : targets) {
            // The comma must follow the number directly: "1 ,2" gives one value. With integer
            // targets "3,,5" also gives one, since no digit follows the first comma. Whatever
            // stands behind the last target is ignored.
            if (read > 0) {
                if (pos >= s.size() || s[pos] != ',') return read;
                ++pos;
            }
            // The target's pointer type picks the conversion, so changing a field from int to
            // double also changes what the line accepts. "2.5,7" into two ints stores 2 and
            // returns 1, because "." stands where a comma is needed.
            if (auto pi = std::get_if<int*>(&t)) {
                int v = 0;
                if (!scanInt(s, pos, v)) return read;
                **pi = v;
            } else if (auto pd = std::get_if<double*>(&t)) {
                double v = 0;
                if (!scanReal(s, pos, v)) return read;
                // Checked before the store, so an infinity does not reach the field.
                requireFinite(v);
                **pd = v;
            } else {
                // A value read and not kept: either kind of number is accepted.
                double v = 0;
                // A skipped value must still parse, otherwise the targets after it would not be
                // reached. It is not checked for being finite, since it is dropped.
                if (!scanReal(s, pos, v)) return read;
            }
            ++read;
        }
        return read;
    }

    // A "%d" line of one value; a line that does not parse leaves `old`.
    int scanInt1(int old = 0) {
        // Callers that pass the field's present value as `old` and assign the result back leave
        // the field unchanged when the line has no number.
        int v = old;
        scan({&v});
        return v;
    }

    // A block kind line of a section after the wall section: the design program writes
    // the same kind there as in the wall section, so another kind means a damaged file.
    void sameKind(int slot, int kindRead) {
        // Needs the kinds stored by readWallBlocks. The callers obtain `kindRead` with the stored
        // kind as fallback, so a line without a number passes as the same kind, while a different
        // number stops the load.
        const int wallKind = block(slot).kind;
        if (kindRead != wallKind)
            fail("ブロック " + std::to_string(slot + 1) + " の種類 " + std::to_string(kindRead) +
                 " が壁体構成の種類 " + std::to_string(wallKind) + " と異なります。");
    }

    // A block's letter number: 0 is "A", 19 is "T".
    void letterNumber(int order) {
        // Called straight after the line that held the number, so the error names that line. The
        // number has already been stored by then, but the exception ends the load.
        if (order < 0 || order >= kBlockSlots)
            fail("ブロック番号 " + std::to_string(order) + " が範囲 (0～" +
                 std::to_string(kBlockSlots - 1) + ") を超えています。");
    }

    // After the last section only empty lines may follow.
    void atEnd() {
        // pos_ moves on before the test, so the error names the surplus line itself. This is the
        // last guard against a shift that no earlier check noticed.
        while (pos_ < lines_.size()) {
            const std::string& s = lines_[pos_++];
            if (s.find_first_not_of(" \t\r") != std::string::npos)
                fail("最後の項目の後に余分な行があります。");
        }
    }

    // A count line: the design program writes the count alone there, and it must fit its
    // table.
    int count(int capacity) {
        // Callers use the result directly as a loop bound and index into fixed tables, so a
        // negative or too large count must not get past this point.
        const int v = countLine();
        if (v < 0 || v > capacity)
            fail("件数 " + std::to_string(v) + " が範囲 (0～" + std::to_string(capacity) +
                 ") を超えています。");
        // Remembered for row(): if one of the following rows holds no number, this line and value
        // go into the error text.
        lastCountLine_ = pos_;
        lastCount_ = v;
        return v;
    }

    // A count that the file states a second time, in a later section: both must agree (a
    // line missing or doubled between them shifts the second onto another line).
    int sameCount(int earlier, const std::string& what) {
        // The earlier value has passed the range check of count() before, so equality also keeps
        // this one within its table.
        const int v = countLine();
        if (v != earlier) fail(what + "の件数 " + std::to_string(v) + " が先に読んだ件数 " + std::to_string(earlier) + " と異なります。");
        return v;
    }

    // The number of a count line, which holds nothing else.
    int countLine() {
        const std::string& s = next();
        std::size_t pos = 0;
        int v = 0;
        if (!scanInt(s, pos, v)) fail("件数の行に数値がありません。");
        // Stricter than scan(), because a shifted file often shows itself here: "12" and "12  "
        // pass, while "12,3" and "3.5" are refused for the text left behind the integer.
        if (s.find_first_not_of(" \t", pos) != std::string::npos) fail("件数の行に件数以外の値があります。");
        return v;
    }

    // One list line of n reals; `values` must have room for n. The n results are checked for being
    // finite only after they are in the caller's array, so on an error the array is already
    // changed.
    void reals(double* values, int n) {
        std::string line = next();
        readRealList(line, values, n);
        for (int i = 0; i < n; ++i) requireFinite(values[i]);
    }

    // A number beyond the range of a real (1e400) is refused rather than carried on as
    // an infinity.
    void requireFinite(double v) const {
        if (!std::isfinite(v)) fail("数値が範囲外です。");
    }
    // The integer counterpart of reals(); an int cannot be infinite, so no check follows.
    void ints(int* values, int n) {
        std::string line = next();
        readIntList(line, values, n);
    }
    // A list line of which only the first `kept` values are stored.
    void realsKeep(double* values, int n, int kept) {
        // The whole line goes through a buffer of n, so the dropped values are checked too and the
        // target needs room only for `kept`, which must not exceed n. The header uses it with 8
        // and 1: reading eight values straight into that single field would overwrite its
        // neighbours.
        std::vector<double> all(static_cast<std::size_t>(n));
        reals(all.data(), n);
        for (int i = 0; i < kept; ++i) values[i] = all[static_cast<std::size_t>(i)];
    }

    // After a read past the end pos_ is larger than the size, and the unsigned subtraction would
    // wrap to a huge number; hence the test.
    std::size_t remaining() const { return pos_ < lines_.size() ? lines_.size() - pos_ : 0; }

private:
    // Not owned: the caller keeps the lines alive while reading.
    const std::vector<std::string>& lines_;
    std::size_t pos_ = 0;
    // Line and value of the last count accepted by count(); the line is 0 before the first one.
    std::size_t lastCountLine_ = 0;
    int lastCount_ = 0;
    // Set at the first row without numbers and not cleared afterwards, so later errors keep
    // pointing at that count.
    std::size_t suspectCountLine_ = 0, suspectRowLine_ = 0;
    int suspectCount_ = 0;
};

// Per-set list lines of the wave sets: one line per field with the values of all sets.
template <std::size_t N>
void readWaveSetLines(CalReader& r, std::array<WaveSet, N>& sets, int n, bool withTideLevel) {
    // The file holds these values by field, the program by set, so a line is read into a buffer
    // and then spread: 1.2, 1.5, 1.8 for n = 3 become the same field of sets 0, 1 and 2. n must
    // not exceed N. The part takes 14 + n lines, or 15 + n with the tide level: 18 or 19 for n =
    // 4.
    std::vector<double> d(static_cast<std::size_t>(n));
    std::vector<int> k(static_cast<std::size_t>(n));
    // The pointer to member selects the field, so each call below stands for exactly one line of
    // the file; changing their order changes the file layout that is accepted.
    auto realLine = [&](double WaveSet::*field) {
        r.reals(d.data(), n);
        for (int i = 0; i < n; ++i) sets[static_cast<std::size_t>(i)].*field = d[static_cast<std::size_t>(i)];
    };
    auto intLine = [&](int WaveSet::*field) {
        r.ints(k.data(), n);
        for (int i = 0; i < n; ++i) sets[static_cast<std::size_t>(i)].*field = k[static_cast<std::size_t>(i)];
    };
    // Only the limit state and fatigue blocks have this line. Asking for it in the wave section
    // would shift every later field by one.
    if (withTideLevel) realLine(&WaveSet::tideLevel);
    intLine(&WaveSet::breakingEffect);
    realLine(&WaveSet::h13);
    realLine(&WaveSet::hmax);
    intLine(&WaveSet::waveLengthMode);
    realLine(&WaveSet::period);
    realLine(&WaveSet::waveLength);
    realLine(&WaveSet::incidentAngle);
    realLine(&WaveSet::groundLevelAtH);
    realLine(&WaveSet::groundLevelAtHb);
    intLine(&WaveSet::impulsiveBreaking);
    intLine(&WaveSet::impulsiveDepthMode);
    realLine(&WaveSet::impulsiveDepth);
    realLine(&WaveSet::impulsiveWaveLength);
    intLine(&WaveSet::lambdaMode);
    // Here the layout turns round: one line per set with its three lambdas, not one line per
    // field.
    for (int i = 0; i < n; ++i) r.reals(sets[static_cast<std::size_t>(i)].lambdas, 3);
}

// Three more lines by field. They are apart from readWaveSetLines because the file puts the
// switches, levels and alphas between the two parts.
template <std::size_t N>
void readWaveSetTail(CalReader& r, std::array<WaveSet, N>& sets, int n) {
    std::vector<double> d(static_cast<std::size_t>(n));
    std::vector<int> k(static_cast<std::size_t>(n));
    auto realLine = [&](double WaveSet::*field) {
        r.reals(d.data(), n);
        for (int i = 0; i < n; ++i) sets[static_cast<std::size_t>(i)].*field = d[static_cast<std::size_t>(i)];
    };
    realLine(&WaveSet::lambda0);
    r.ints(k.data(), n);
    for (int i = 0; i < n; ++i) sets[static_cast<std::size_t>(i)].lambdaCalcMode2 = k[static_cast<std::size_t>(i)];
    realLine(&WaveSet::equivalentDeepwaterHeight);
}

// Three lines, one per alpha, each with the values of all n sets.
template <std::size_t N>
void readWaveSetAlphas(CalReader& r, std::array<WaveSet, N>& sets, int n) {
    std::vector<double> d(static_cast<std::size_t>(n));
    for (double WaveSet::*field : {&WaveSet::alpha1, &WaveSet::alpha2, &WaveSet::alphaThird}) {
        r.reals(d.data(), n);
        for (int i = 0; i < n; ++i) sets[static_cast<std::size_t>(i)].*field = d[static_cast<std::size_t>(i)];
    }
}

// One force takes four lines: name, seven values, five factors and the check point flags. A count
// that is off by one therefore shifts the file by four lines.
void readOtherForceRow(CalReader& r, OtherForceRow& row) {
    row.forceName = r.text(kForceNameBytes);
    r.scan({&row.verticalForce, &row.horizontalForce, &row.forceX, &row.forceY, &row.momentMode,
            &row.verticalMoment, &row.horizontalMoment});
    r.reals(row.forceFactors, 5);
    r.ints(row.checkPointFlags, kCheckPoints);
}

// ---- header ---------------------------------------------------------------------------

void readHeader(CalReader& r) {
    // The header is the only section without a heading line, so its first line is already data.
    ConditionData& c = condition;
    // Only stored: the readers below do not branch on the version and expect one layout.
    c.dataVersion = static_cast<int>(platform::atoiC(r.next()));
    c.dataTitle = r.text(kDataTitleBytes);
    c.jobName = r.text(kJobNameBytes, kJobNameWidth);
    r.scan({&c.designStandard});
    r.scan({&c.calculationMethod, skip});
    for (int row = 0; row < 12; ++row) r.reals(c.h19Factors[row], kFactorColumns);
    // The file order differs from the table order here: the 13th factor line belongs to row 14,
    // the 14th to row 12, the 15th to row 13 and the 16th to row 15.
    for (int row : {14, 12, 13, 15}) r.reals(c.h19Factors[row], kFactorColumns);
    for (auto& row : c.bishopFactors) r.reals(row, 3);
    r.scan({&c.backFillAnalysisFactor, &c.backFillSlidingResistanceFactor, &c.pullOutAnalysisFactor});
    for (auto& name : c.tideNames) name = r.text(kTideNameBytes);
    r.reals(c.tideLevels, 4);
    r.ints(c.tideInUse, 4);
    for (auto& row : c.activeCases) r.scan({&row[0], &row[1], &row[2], &row[3], &row[4], &row[5]});
    r.scan({&c.seawaterUnitWeight});
    // The line holds eight values, of which the first is used.
    r.realsKeep(&c.designSeismicCoefficient, 8, 1);
    // Rows 0 to 9 only; row 10 has a section of its own further down, read by
    // readPullOutSafetyFactors.
    for (int row = 0; row < 10; ++row) r.reals(c.safetyFactors[row], 3);
    r.scan({&c.pressureTopMode, &c.pressureTopLevel, &c.pressureBottomMode, &c.pressureBottomLevel});
    r.scan({&c.backPressureBottomMode, &c.backPressureBottomLevel, &c.backPressureTopMode,
            &c.backPressureTopLevel});
    r.scan({&c.pressureReductionMode, &c.pressureReductionRate, &c.pressureReductionTop,
            &c.pressureReductionBottom});
    r.scan({&c.dynamicPressureBaseMode, &c.dynamicPressureBaseFront, &c.dynamicPressureBaseBack});
    r.scan({&c.fishingUpliftMode, &c.upliftMode, &c.partialBreakingUpliftMode, &c.upliftAboveTideMode,
            &c.upliftAboveTideHeight, &c.overtoppingDMode, &c.dLowerLimitMode});
    r.scan({&c.upliftReductionMode, &c.upliftReductionFactor, &c.upliftReductionTarget});
    r.scan({&c.negativeEccentricityReaction, &c.negativeEccentricitySpread, &c.backSpreadAngleMode,
            &c.secondLayerReactionMode, &c.reactionWidthMode, &c.reactionWidth,
            &c.bishopSmallInclination});
    r.scan({&c.fishingBackFillInBearing, &c.fishingBackFillSplitMode, &c.fishingBackFillVertical,
            &c.backFillResistanceLimit, &c.h19BackFillSplitMode});
    {
        // Starts at 0, so a line that breaks off before its fifth value means no loads rather than
        // an undefined number.
        int n = 0;
        r.scan({&c.pullOutCheck, &c.pullOutEarthPressureCoefficient, &c.pullOutFrictionCoefficient,
                &c.pullOutSurcharge, &n});
        // The range is tested by hand because this count shares its line with other values, which
        // count() would refuse.
        if (n < 0 || n > 3) r.fail("件数 " + std::to_string(n) + " が範囲 (0～3) を超えています。");
        c.pullOutLoadCount = n;
        for (int i = 0; i < n; ++i) {
            PullOutLoad& l = c.pullOutLoads[i];
            r.row({&l.top, &l.bottom, &l.unitWeightAbove, &l.unitWeightBelow});
        }
    }
    r.scan({&c.arbitraryBlockSplitDirection, &c.caissonBuoyancyMethod});
    r.scan({&c.anchorCheck});
    r.scan({&c.anchorAngle, &c.anchorX, &c.anchorY, &c.anchorSpacing, skip});
    // Only the first bond stress stands here; the other two come with readAnchorConditions1.
    r.scan({&c.bondStress[0], &c.frictionResistance, &c.lengthRoundingUnit, &c.minimumAnchorLength});
    r.scan({&c.anchorSafetyFactors[0], &c.anchorSafetyFactors[1], &c.anchorSafetyFactors[2]});
    r.scan({&c.designTension[0], &c.designTension[1], &c.designTension[2]});
    r.scan({&c.tensionMode});
    r.ints(c.tensionCheckPoints, 15);
    r.scan({&c.allowableLoadSafetyFactors[0], &c.allowableLoadSafetyFactors[1],
            &c.allowableLoadSafetyFactors[2]});
    r.scan({&c.anchorHorizontalForceMode, &c.anchorMomentMode});
    // limitStateMode is read again at the start of the limit state section, and a readable value
    // there replaces this one.
    r.scan({&c.checkPointNotation, &c.RoundingRuleSwitch, &c.summaryFigureSwitch,
            &c.summaryTableSwitch, &c.limitStateMode, &c.headingOrder, &c.headingPrint});
    // 24 case titles: three lines (one per action) for each of the columns in this order.
    for (int column : {0, 3, 1, 4, 6, 8, 7, 9})
        for (int a = 0; a < kActionCount; ++a)
            c.caseTitles[static_cast<std::size_t>(a)][static_cast<std::size_t>(column)] =
                r.text(kCaseTitleBytes, kCaseTitleWidth);
}

// ---- sections -------------------------------------------------------------------------

void readWaveConditions(CalReader& r) {
    // The set values come in three parts with group lines between them; the order of the calls
    // below is the layout of the section.
    r.marker();
    WaveConditions& w = waveConditions;
    // No tide level line in this section: the header has already given the tide levels.
    readWaveSetLines(r, w.perTide, kTideCount, false);
    r.scan({&w.groundLevelAtHPrime, &w.absorberCrestOrDLevel, &w.waveFormulaKind});
    // The sloped part: lower end A (x, y), then upper end B (x, y), as the file holds them.
    r.scan({&w.slopingTopFormula, &w.slopingTopPointA[0], &w.slopingTopPointA[1],
            &w.slopingTopPointB[0], &w.slopingTopPointB[1]});
    r.scan({&w.bermWidth, skip});
    r.scan({&w.waveSwitches[0], &w.waveSwitches[1], &w.waveSwitches[2], &w.waveSwitches[3],
            &w.waveSwitches[4], &w.waveSwitches[5], &w.waveSwitches[6]});
    readWaveSetAlphas(r, w.perTide, kTideCount);
    r.scan({&w.troughCheckMode, &w.crownHeightMode});
    r.scan({&w.fishingPortFormula});
    readWaveSetTail(r, w.perTide, kTideCount);
}

// A line holds one field for four tides, while the table is indexed by tide and then direction. f
// and v collect a line before it is spread over the tides.
void readTsunamiConditions(CalReader& r) {
    r.marker();
    auto& s = tsunamiConditions.sets;
    int f[4] = {};
    double v[4] = {};
    auto formulaLine = [&](int direction) {
        // The present values are loaded first, because scan() leaves the targets behind a break
        // untouched. A line "1,2" then changes tides 0 and 1 and writes back the old values of
        // tides 2 and 3, not leftovers of the previous line.
        for (int t = 0; t < 4; ++t) f[t] = s[t][direction].tsunamiFormula;
        r.scan({&f[0], &f[1], &f[2], &f[3]});
        for (int t = 0; t < 4; ++t) s[t][direction].tsunamiFormula = f[t];
    };
    auto realLine = [&](int direction, double TsunamiSet::*field) {
        for (int t = 0; t < 4; ++t) v[t] = s[t][direction].*field;
        r.scan({&v[0], &v[1], &v[2], &v[3]});
        for (int t = 0; t < 4; ++t) s[t][direction].*field = v[t];
    };
    formulaLine(0);
    for (auto field : {&TsunamiSet::tsunamiAmplitude, &TsunamiSet::alphaFront, &TsunamiSet::alphaRear,
                       &TsunamiSet::etaFront, &TsunamiSet::etaRear})
        realLine(0, field);
    // The second direction has no amplitude line, and its eta lines come before the alpha lines,
    // so the two lists cannot be merged. The section has 6 + 5 = 11 lines after its heading.
    formulaLine(1);
    for (auto field : {&TsunamiSet::etaFront, &TsunamiSet::etaRear, &TsunamiSet::alphaFront,
                       &TsunamiSet::alphaRear})
        realLine(1, field);
}

// Two lines common to the limit state and fatigue groups. The wave section holds the same fields
// on differently divided lines and so does not use this function.
void readGroup(CalReader& r, WaveGroupValues& g) {
    r.scan({&g.groundLevelAtHPrime, &g.absorberCrestOrDLevel, &g.bermWidth});
    r.scan({&g.waveSwitches[0], &g.waveSwitches[1], &g.waveSwitches[2], &g.waveSwitches[3],
            &g.waveSwitches[4], &g.waveSwitches[5], &g.waveSwitches[6]});
}

// The complete wave block of the limit state section, used once for each of its two groups. It
// takes 25 + n lines: 15 + n for the sets, 2 for the group, 3 alphas, 1 switch line, 1 dropped
// line and 3 closing lines.
template <std::size_t N>
void readWaveSetBlock(CalReader& r, std::array<WaveSet, N>& sets, int n, WaveGroupValues& g) {
    readWaveSetLines(r, sets, n, true);
    readGroup(r, g);
    readWaveSetAlphas(r, sets, n);
    r.scan({&g.troughCheckMode, &g.crownHeightMode});
    r.scan({skip});
    readWaveSetTail(r, sets, n);
}

// Two wave blocks of the same layout, then the force rows by case. The row counts are kept because
// readOtherForces2 meets them a second time.
void readLimitStateWaves(CalReader& r) {
    r.marker();
    LimitStateWaveConditions& l = limitStateWaves;
    r.scan({&condition.limitStateMode});
    readWaveSetBlock(r, l.limitStateWaveSets, kLimitStateWaveSets, l.limitStateGroup);
    r.scan({skip});
    // This is the count of all fatigue sets, but the block below has a fixed number of columns
    // whatever the count says. Sets beyond that number follow in readAddedFatigueWaves, which uses
    // this count.
    l.fatigueWaveCount = r.count(kFatigueWaveSets);
    readWaveSetBlock(r, l.fatigueWaveSets, kFatigueSetsInLimitSection, l.fatigueGroup);
    for (int c = 0; c < kLimitStateForceCases; ++c) {
        const int n = r.count(kLimitStateForceRows);
        limitStateForces.rowCount[static_cast<std::size_t>(c)] = n;
        for (int i = 0; i < n; ++i)
            readOtherForceRow(r, limitStateForces.rows[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)]);
    }
}

// Two tables, wave and then tsunami, with the same layout for a set: a count with its rows for
// each of two sides, the uplift lines, and one closing line.
void readPressureIntensities(CalReader& r) {
    r.marker();
    PressureIntensityTable& p = pressureIntensities;
    r.scan({&p.intensitySwitch});
    for (int table = 0; table < 2; ++table) {
        auto& sets = table == 0 ? p.wave : p.tsunami;
        for (IntensitySet& s : sets) {
            for (int side = 0; side < 2; ++side) {
                const int n = r.count(kIntensityRows);
                s.intensityRowCount[side] = n;
                for (int i = 0; i < n; ++i) {
                    IntensityRow& row = s.rows[side][i];
                    r.row({&row.upperLevel, &row.lowerLevel, &row.upperIntensity, &row.lowerIntensity});
                }
            }
            for (auto& u : s.upliftIntensity) r.scan({&u[0], &u[1], &u[2], &u[3]});
            // The closing line exists in both tables but carries a kept value only for the
            // tsunami. The wave branch must still consume it, or each wave set would shift the
            // file by one line.
            if (table == 1)
                r.scan({&s.tsunamiBuoyancyMode, skip, skip});
            else
                r.scan({skip, skip, skip});
        }
    }
}

// Three lines per layer. `thicknessCount` is the number of thicknesses on the file's line, 8 in
// the wall section and 10 for sloping-top caissons; for a caisson of the wall section, entries 8
// and 9 are added by readAddedRooms.
void readFillLayers(CalReader& r, BlockRecord& b, int thicknessCount) {
    b.fillLayerCount = r.count(kMaxFillLayers);
    for (int j = 0; j < b.fillLayerCount; ++j) {
        FillLayer& layer = b.fillLayers[j];
        layer.layerName = r.text(kLayerNameBytes);
        r.reals(layer.layerThickness, thicknessCount);
        r.scan({&layer.saturatedUnitWeight, &layer.wetUnitWeight, &layer.submergedUnitWeight,
                &layer.partialFactorClass, &layer.pullOutSwitch});
    }
}

void readRoomCounts(CalReader& r, BlockRecord& b) {
    r.scan({&b.roomsAcross, &b.roomsAlong});
    // Both numbers share a line, so count() cannot check them. The bound matters because the room
    // tables have a fixed size.
    for (int n : {b.roomsAcross, b.roomsAlong})
        if (n < 0 || n > kMaxRooms)
            r.fail("室数 " + std::to_string(n) + " が範囲 (0～" + std::to_string(kMaxRooms) +
                   ") を超えています。");
}

// Two lines, taken whatever `present` says: the file writes them for an absent slit as well.
void readSlit(CalReader& r, SlitOpening& s) {
    r.scan({&s.present, &s.distanceFromTop, &s.openingHeight});
    r.reals(s.openingWidths, 8);
}

// Every slot has a kind line, even an unused one, and the kind decides which lines follow. Only
// one branch may consume lines for a slot, and it must match the file exactly, because the next
// kind line is found merely by counting. After the slots come the shapes.
void readWallBlocks(CalReader& r) {
    r.marker();
    r.scan({skip});
    for (int slot = 0; slot < kBlockSlots; ++slot) {
        BlockRecord& b = block(slot);
        // A reference into the drawing order table, so the scans below write the slot's number
        // straight there.
        int& order = blockTable.drawingOrder[static_cast<std::size_t>(slot)];
        b.kind = r.scanInt1(b.kind);
        // Scratch for the lines of six unit weights, of which a kind keeps two or three.
        double six[6] = {};
        switch (b.kind) {
        case kBlockArbitrary:
        case kBlockRectangle: {
            b.name = r.text(kBlockNameBytes);
            r.reals(six, 6);
            b.wetUnitWeight = six[0];
            b.submergedUnitWeight = six[1];
            b.saturatedUnitWeight = six[2];
            r.scan({&b.placementX, &b.placementY, &b.labelX, &b.labelY, skip, skip});
            r.scan({&b.weightLength, &b.meterLength});
            r.scan({&b.partialFactorClass, &order});
            r.letterNumber(order);
            r.scan({skip, skip});
            // A rectangle has one vertex line (its width and height) whatever its count
            // holds; its count is still bounded by the vertex table, as every use of a
            // count is.
            b.vertexCount = r.count(kMaxVertices);
            // With a count of 4 an arbitrary block reads four vertex lines, a rectangle one.
            const int vertexLines = b.kind == kBlockArbitrary ? b.vertexCount : 1;
            for (int j = 0; j < vertexLines; ++j) r.scan({&b.vertexX[j], &b.vertexY[j]});
            break;
        }
        // Caisson and cellular blocks share one layout here; the later section with added rooms
        // has further lines only for the caisson kind.
        case kBlockCaisson:
        case kBlockCellular: {
            b.name = r.text(kBlockNameBytes);
            r.scan({&b.footingType});
            r.reals(six, 6);
            b.aboveWaterUnitWeight = six[0];
            b.caissonSubmergedUnitWeight = six[1];
            r.scan({&b.placementX, &b.placementY, &b.labelX, &b.labelY, skip, skip});
            r.scan({&b.partialFactorClass, &order});
            r.letterNumber(order);
            // Reused for the next four lines. The fourth value of the first and of the last of
            // them has no field and is dropped.
            double four[4] = {};
            r.reals(four, 4);
            b.caissonHeight = four[0];
            b.bottomSlabThickness = four[1];
            b.footingHeight = four[2];
            r.reals(four, 4);
            b.caissonWidth = four[0];
            b.footingLength = four[1];
            b.sideWallThicknessAcross = four[2];
            b.partitionThicknessAcross = four[3];
            r.reals(four, 4);
            b.caissonLength = four[0];
            b.sideWallThicknessAlong = four[1];
            b.partitionThicknessAlong = four[2];
            b.meterLength = four[3];
            r.reals(four, 4);
            b.verticalHaunch = four[0];
            b.horizontalHaunch = four[1];
            b.footingHaunch = four[2];
            readRoomCounts(r, b);
            // Eight widths and eight lengths are on the lines whatever the room counts are; the
            // table has two more places, filled later.
            r.reals(b.roomWidths, 8);
            r.reals(b.roomLengths, 8);
            r.scan({&b.caissonCheckListSwitch});
            readFillLayers(r, b, 8);
            r.scan({&b.sideWallOption});
            // The file holds five slits, and the third has no field. It is read into this local so
            // that the fourth and fifth stay in place.
            SlitOpening notKept;
            for (SlitOpening* s : {&b.outsideSideWallSlit, &b.insideSideWallSlit, &notKept,
                                   &b.partitionSlit, &b.crossSideWallSlit})
                readSlit(r, *s);
            r.scan({&b.topBandOn, &b.partitionsLowered});
            r.scan({&b.bandHeight, &b.bandDepthFromCrown, &b.bandHaunchHeight, &b.bandSideWallWidening,
                    &b.bandPartitionWidening});
            b.constructionSectionCount = r.count(kConstructionSections);
            // The line has its full length whatever the count above says, so the count must not be
            // used to shorten the read.
            r.reals(b.constructionSectionHeights, kConstructionSections);
            break;
        }
        case kBlockUprightByDimensions: {
            b.name = r.text(kBlockNameBytes);
            r.reals(six, 6);
            b.apparentUnitWeight = six[0];
            b.apparentSubmergedUnitWeight = six[1];
            r.scan({&b.placementX, &b.placementY, &b.labelX, &b.labelY, &b.centroidX, &b.centroidY});
            r.scan({&b.blockWeight, &b.concreteVolume});
            r.scan({&b.dimB, &b.dimH, &b.dimL, &b.verticalFaceSlope});
            r.scan({&b.partialFactorClass, &order});
            r.letterNumber(order);
            break;
        }
        // Like the kind above, but the weight and the face slope are dropped and one more line
        // gives the facing and the shape index.
        case kBlockUprightByLayers: {
            b.name = r.text(kBlockNameBytes);
            r.reals(six, 6);
            b.unitWeight = six[0];
            b.submergedUnitWeight = six[1];
            r.scan({&b.placementX, &b.placementY, &b.labelX, &b.labelY, &b.centroidX, &b.centroidY});
            r.scan({skip, &b.concreteVolume});
            r.scan({&b.dimB, &b.dimH, &b.dimL, skip});
            r.scan({&b.partialFactorClass, &order});
            r.letterNumber(order);
            r.scan({&b.facing, &b.shapeIndex});
            break;
        }
        // Other kinds have only their kind line here. A sloping-top caisson is among them: its
        // data stand in the last section of the file.
        default:
            break;
        }
    }
    // The shapes follow the slots; each has its own nested counts for layers, points and rows.
    blockShapeCount = r.count(kBlockShapes);
    for (int k = 0; k < blockShapeCount; ++k) {
        BlockShape& s = blockShapes[static_cast<std::size_t>(k)];
        s.shapeName = r.text(kShapeTextBytes);
        s.shapeKind = r.text(kShapeTextBytes);
        r.scan({&s.shapeWidth, &s.shapeHeight, &s.shapeDepth, &s.shapeVolume, &s.shapeCentroidX,
                &s.shapeCentroidY, &s.layerCentroidSwitch});
        s.layerCount = r.count(kShapeLayers);
        for (int i = 0; i < s.layerCount; ++i) {
            ShapeLayerRow& l = s.layers[i];
            r.row({&l.height, &l.deltaVolume, &l.volume, &l.centroidX});
        }
        s.shapePointCount = r.count(kShapePoints);
        // Points and shape rows are stored from index 1, unlike the layers, so index 0 is not set
        // and the arrays need room for one element more than the count.
        for (int i = 1; i <= s.shapePointCount; ++i) r.row({&s.pointX[i], &s.pointY[i]});
        s.shapeRowCount = r.count(kShapeRows);
        for (int i = 1; i <= s.shapeRowCount; ++i) {
            ShapeRow& row = s.shapeRows[i];
            r.row({&row.segmentStart, &row.segmentEnd, &row.segmentKind});
        }
    }
}

void readCheckPoints(CalReader& r) {
    r.marker();
    // The count does not govern the loop below, which goes through the whole table, since the file
    // has a state line for every place. It is needed later for the berm lines of
    // readH30Conditions.
    checkPointCount = r.count(kCheckPoints);
    for (CheckPointRecord& p : checkPoints) {
        p.state = r.scanInt1(p.state);
        // A negative state stands alone on its line; otherwise six more lines follow. Reading on
        // here would take the next check point's lines.
        if (p.state < 0) continue;
        r.scan({&p.checkX, &p.checkLevel, &p.negativePressureX, &p.negativePressureLevel,
                &p.frictionCoefficient});
        r.scan({skip});
        r.ints(p.memberFlags, kBlockSlots);
        r.scan({&p.frontToeX, &p.frontToeY, &p.backToeX, &p.backToeY});
        r.scan({&p.backFillKind, &p.backFillValues[0], &p.backFillValues[1], &p.backFillValues[2],
                &p.backFillValues[3], &p.backFillValues[4], &p.backFillValues[5], &p.backFillValues[6]});
        r.scan({&p.moundWidth, &p.moundThickness, &p.moundMaterial, &p.apparentSeismicCoefficient});
    }
}

// A ground section takes 11 lines plus one per layer, so 14 with three layers.
void readGroundConditions(CalReader& r) {
    r.marker();
    groundSectionCount = r.count(kGroundSections);
    for (int k = 0; k < groundSectionCount; ++k) {
        GroundSection& g = groundSections[static_cast<std::size_t>(k)];
        r.scan({&g.groundKind});
        // 0 (not set) or one of the six kinds, 1 sandy to 6 rock.
        if (g.groundKind < 0 || g.groundKind > 6)
            r.fail(std::string(1, static_cast<char>('A' + k)) + "断面の地盤種別 " + std::to_string(g.groundKind) +
                   " が範囲 (0～6) を超えています。");
        r.scan({&g.foundationUnitWeights[0], &g.foundationUnitWeights[1], &g.foundationUnitWeights[2],
                &g.foundationUnitWeights[3], &g.foundationUnitWeights[4], &g.foundationUnitWeights[5],
                &g.embedmentDepths[0], &g.embedmentDepths[1], &g.embedmentDepths[2],
                &g.embedmentDepths[3]});
        r.scan({&g.shapeFactor, &g.bearingNgamma, &g.bearingNq, &g.bearingFactorMode, &g.frictionAngle,
                &g.meanN, &g.phiFormula});
        r.scan({&g.cohesionIncrease, &g.cohesion, &g.cohesionReferenceLevel});
        for (double* eight : {g.scpValues, g.moundShoulders})
            r.scan({&eight[0], &eight[1], &eight[2], &eight[3], &eight[4], &eight[5], &eight[6], &eight[7]});
        r.scan({&g.bearingMethod, &g.finiteLayerGammaMode});
        // Only the first rock value is here; readGroundConditions2 adds the other two.
        r.scan({&g.rockBearing[0]});
        g.layerCount = r.count(kGroundLayers);
        for (int i = 0; i < g.layerCount; ++i) {
            double* v = g.layers[i].values;
            r.row({&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]});
        }
        // Six averaging values over two lines: three behind the mode, three on the next line.
        double* a = g.averagingValues;
        r.scan({&g.averagingMode, &a[0], &a[1], &a[2]});
        r.scan({&a[3], &a[4], &a[5]});
    }
}

// Works for any table with `rowCount` and `rows`. A case with two forces takes 1 + 2 x 4 = 9
// lines. The stored row counts are compared later in readPassiveModes.
template <class Table>
void readForceCases(CalReader& r, Table& table, int cases, int capacity) {
    for (int c = 0; c < cases; ++c) {
        const int n = r.count(capacity);
        table.rowCount[static_cast<std::size_t>(c)] = n;
        for (int i = 0; i < n; ++i)
            readOtherForceRow(r, table.rows[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)]);
    }
}

void readOtherForces(CalReader& r) {
    r.marker();
    readForceCases(r, otherForces, kCaseCount, kOtherForceRows);
}

void readDimensionPoints(CalReader& r) {
    r.marker();
    for (int s = 0; s < kDimensionSets; ++s) {
        const int n = r.count(kDimensionPoints);
        dimensionPoints.count[static_cast<std::size_t>(s)] = n;
        for (int i = 0; i < n; ++i) r.row({&dimensionPoints.x[s][i], &dimensionPoints.y[s][i]});
    }
}

void readWaterLevelTrial(CalReader& r) {
    r.marker();
    WaterLevelTrialSettings& t = waterLevelTrial;
    r.scan({&t.trialSwitchA, &t.trialStillWaterLevel, &t.trialSwitchB, &t.riseIsAmplitude,
            &t.trialStartTime, &t.trialEndTime});
    r.scan({&t.trialLevels[0], &t.trialLevels[1], &t.trialLevels[2], &t.trialLevels[3]});
    // Entries 0 to 4 of three six-entry tables; entry 5 comes from the next section,
    // readWaterLevelTrial2.
    r.ints(t.trialFormulaSwitches, 5);
    r.reals(t.trialFormulaValueA, 5);
    r.reals(t.trialFormulaValueB, 5);
    readForceCases(r, trialForces, kTrialForceCases, kTrialForceRows);
    WaterLevelHistory& h = waterLevelHistory;
    h.historyTitle = r.text(kHistoryTitleBytes);
    // Every row is one line: a count beyond the lines left cannot be right.
    const int n = r.count(static_cast<int>(std::min<std::size_t>(r.remaining(), INT_MAX - 1)));
    h.historyCount = n;
    // One element more than the rows, set to zero: three rows give four elements, and the vectors
    // are not empty even for n = 0. assign() also clears the values of an earlier load, so a row
    // that does not parse stays 0.
    h.historyTime.assign(static_cast<std::size_t>(n) + 1, 0.0);
    h.historyFront.assign(static_cast<std::size_t>(n) + 1, 0.0);
    h.historyBack.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        r.row({&h.historyTime[i], &h.historyFront[i], &h.historyBack[i]});
}

// Adds the sixth formula entry to the five read in the section before.
void readWaterLevelTrial2(CalReader& r) {
    r.marker();
    WaterLevelTrialSettings& t = waterLevelTrial;
    r.scan({&t.trialFormulaSwitches[5], &t.trialFormulaValueA[5], &t.trialFormulaValueB[5]});
}

void readHatchingSwitch(CalReader& r) {
    r.marker();
    r.scan({&condition.HatchingSwitch});
}

// One line serves three tables: the wave conditions, the limit state group and the fatigue group.
void readImpulsiveDLevels(CalReader& r) {
    r.marker();
    r.scan({&waveConditions.impulsiveDLevel, &limitStateWaves.limitStateGroup.impulsiveDLevel,
            &limitStateWaves.fatigueGroup.impulsiveDLevel});
}

void readPullOutSafetyFactors(CalReader& r) {
    r.marker();
    // Row 10 completes the ten rows of safety factors from the header.
    double* f = condition.safetyFactors[10];
    r.scan({&f[0], &f[1], &f[2]});
}

void readGroundConditions2(CalReader& r) {
    r.marker();
    // The ground section count must be the one read before, since the loop fills up sections that
    // already exist.
    r.sameCount(groundSectionCount, "地盤断面");
    for (int k = 0; k < groundSectionCount; ++k) {
        GroundSection& g = groundSections[static_cast<std::size_t>(k)];
        r.scan({&g.rockBearing[1], &g.rockBearing[2]});
    }
}

void readH30Factors(CalReader& r, H30Factors& f) { r.scan({&f.gammaR, &f.gammaS, &f.m}); }

// Five headed parts in a row: stability, pull-out, berm and bearing factors, then the berm, the
// incomplete cover, the tsunami with a cover, and the same for the trial. Each marker() call below
// consumes one of the headings.
void readH30Conditions(CalReader& r) {
    r.marker();
    ConditionData& c = condition;
    for (int a = 0; a < kActionCount; ++a) {
        readH30Factors(r, c.h30StabilityFactors[a][0]);
        readH30Factors(r, c.h30StabilityFactors[a][1]);
    }
    for (int a = 0; a < kActionCount; ++a) readH30Factors(r, c.h30PullOutFactors[a]);
    for (int a = 0; a < kActionCount; ++a) {
        readH30Factors(r, c.h30BermFactors[a][0]);
        readH30Factors(r, c.h30BermFactors[a][1]);
    }
    for (int a = 0; a < kActionCount; ++a)
        r.scan({&c.h30BearingAdjustment[a][0], &c.h30BearingAdjustment[a][1]});
    for (int a = 0; a < kActionCount; ++a) readH30Factors(r, c.h30BearingFactors[a]);

    r.marker();   // berm
    // Cleared first because only the first checkPointCount columns are read below; the rest would
    // otherwise keep the values of an earlier load.
    for (auto& t : c.bermMaxResistance)
        for (double& v : t) v = 0;
    for (auto& t : c.bermFriction)
        for (double& v : t) v = 0;
    r.scan({&c.bermCheck, &c.bermKind, &c.bermPerTide});
    r.scan({&c.bermCrownWidth, &c.bermCrownLevel, &c.bermSlope, &c.bermWallFriction, &c.bermLoadShare});
    // One line per check point, so readCheckPoints must have run. The eight values alternate
    // between resistance and friction for table rows 0 to 3.
    for (int k = 0; k < checkPointCount; ++k)
        r.scan({&c.bermMaxResistance[0][k], &c.bermFriction[0][k], &c.bermMaxResistance[1][k],
                &c.bermFriction[1][k], &c.bermMaxResistance[2][k], &c.bermFriction[2][k],
                &c.bermMaxResistance[3][k], &c.bermFriction[3][k]});

    r.marker();   // incomplete cover
    r.scan({&waveConditions.incompleteCoverValues[0], &waveConditions.incompleteCoverValues[1]});

    // The cast limits the reset to the base part with the cover values. Assigning a whole new
    // TsunamiSet would wipe the alpha and eta values read earlier.
    for (auto& tide : tsunamiConditions.sets)
        for (TsunamiSet& s : tide) static_cast<TsunamiCoveredValues&>(s) = TsunamiCoveredValues{};
    r.marker();   // tsunami, Tanimoto with a cover
    for (auto& tide : tsunamiConditions.sets) {
        // The file gives cover values for direction 0 only; direction 1 keeps the defaults just
        // set.
        TsunamiSet& s = tide[0];
        r.scan({&s.coveredAlphaLambdaMode, &s.coveredAlpha, &s.coveredLambda, &s.coveredLambdaFormula,
                &s.coveredDepthLevel});
    }
    r.marker();   // the same for the tsunami water-level trial
    TsunamiCoveredValues& t = tsunamiConditions.trialCoveredValues;
    r.scan({&t.coveredAlphaLambdaMode, &t.coveredAlpha, &t.coveredLambda, &t.coveredLambdaFormula,
            &t.coveredDepthLevel});
}

// The fatigue sets beyond those of the limit state section. Here a set is a single line of 24
// values, in the order used by the block reader but not by columns. With no extra sets only the
// heading line is consumed.
void readAddedFatigueWaves(CalReader& r) {
    r.marker();
    for (int i = kFatigueSetsInLimitSection; i < limitStateWaves.fatigueWaveCount; ++i) {
        WaveSet& s = limitStateWaves.fatigueWaveSets[static_cast<std::size_t>(i)];
        r.scan({&s.tideLevel, &s.breakingEffect, &s.h13, &s.hmax, &s.waveLengthMode, &s.period,
                &s.waveLength, &s.incidentAngle, &s.groundLevelAtH, &s.groundLevelAtHb,
                &s.impulsiveBreaking, &s.impulsiveDepthMode, &s.impulsiveDepth, &s.impulsiveWaveLength,
                &s.lambdaMode, &s.lambdas[0], &s.lambdas[1], &s.lambdas[2], &s.alpha1, &s.alpha2,
                &s.alphaThird, &s.lambda0, &s.lambdaCalcMode2, &s.equivalentDeepwaterHeight});
    }
}

void readWaveForceTrial(CalReader& r) {
    r.marker();
    WaveForceTrialSettings& w = waveForceTrial;
    r.scan({&w.trialStartLevel, &w.trialEndLevel, &w.levelPitch, &w.zoneDepthPitch});
    r.scan({&w.deepWaterHeight, &w.deepWaterPeriod, &w.seabedSlopeDenominator, &w.hbSlope});
    r.scan({&w.hbLevelGiven, &w.hbLevel});
    r.scan({&w.seabedLevel, &w.wallBottomLevel, &w.footCrownLevel, &w.incidenceAngle});
    r.scan({&w.waveLengthMode, &w.trialPeriod, &w.trialWaveLength});
    r.scan({&w.trialLambdaSwitch, &w.trialLambdas[0], &w.trialLambdas[1], &w.trialLambdas[2]});
    int* d = w.trialDecimals;
    r.scan({&d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7], &d[8], &d[9]});
    r.scan({&w.steepnessClamp});
    r.scan({&w.shoalingMethod});
    // Turns the slope denominator into an index from 0 to 4, so 30 gives 3; any other number gives
    // 5. This must come after the scan of the denominator above.
    switch (w.seabedSlopeDenominator) {
    case 10: w.seabedSlopeIndex = 0; break;
    case 15: w.seabedSlopeIndex = 1; break;
    case 20: w.seabedSlopeIndex = 2; break;
    case 30: w.seabedSlopeIndex = 3; break;
    case 50: w.seabedSlopeIndex = 4; break;
    default: w.seabedSlopeIndex = 5; break;
    }
}

void readAnchorConditions1(CalReader& r) {
    r.marker();
    ConditionData& c = condition;
    r.scan({&c.anchorKind, &c.upliftConsidered, &c.anchorUpliftLevel, skip, &c.anchorLengthAddition,
            &c.drillDiameter});
    // Completes the bond stresses begun in the header.
    r.scan({&c.bondStress[1], &c.bondStress[2]});
}

void readCaissonCutRange(CalReader& r) {
    r.marker();
    ConditionData& c = condition;
    r.scan({&c.caissonCutMode, &c.caissonCutReactionX[0], &c.caissonCutReactionX[1],
            &c.caissonCutUpliftX[0], &c.caissonCutUpliftX[1]});
}

void readFrictionDigits(CalReader& r) {
    r.marker();
    r.scan({&condition.frictionDigits});
}

void readSatoLambdaSwitch(CalReader& r) {
    r.marker();
    r.scan({&waveConditions.satoLambdaSwitch});
}

// Adds one field to force rows that were read long before, so the tables must already be filled.
// The repeated count has to match the stored one, otherwise a mode would go to the wrong row.
template <class Table>
void readPassiveModes(CalReader& r, Table& table, int cases) {
    for (int c = 0; c < cases; ++c) {
        const int n = r.sameCount(table.rowCount[static_cast<std::size_t>(c)], "他外力");
        for (int i = 0; i < n; ++i)
            r.row({&table.rows[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)].passiveMode});
    }
}

void readOtherForces2(CalReader& r) {
    r.marker();
    // The three tables follow in this order in the file, with no heading between them.
    readPassiveModes(r, otherForces, kCaseCount);
    readPassiveModes(r, limitStateForces, kLimitStateForceCases);
    readPassiveModes(r, trialForces, kTrialForceCases);
}

void readAnchorConditions2(CalReader& r) {
    r.marker();
    ConditionData& c = condition;
    for (double* f : {c.anchorResistanceFactors, c.anchorLoadFactors, c.anchorAdjustmentFactors,
                      c.ehdYieldFactors})
        r.scan({&f[0], &f[1], &f[2]});
}

// The wall section holds eight rooms per direction; this one adds the ninth and tenth for
// caissons, with the matching layer thicknesses.
void readAddedRooms(CalReader& r) {
    r.marker();
    for (int slot = 0; slot < kBlockSlots; ++slot) {
        BlockRecord& b = block(slot);
        r.sameKind(slot, r.scanInt1(b.kind));
        // Slots of other kinds have only their kind line here. Sloping-top caissons need nothing
        // more, as their own section gives ten values at once.
        if (b.kind != kBlockCaisson) continue;
        r.scan({&b.roomWidths[8], &b.roomWidths[9]});
        r.scan({&b.roomLengths[8], &b.roomLengths[9]});
        // The layer count is repeated before the added thicknesses and must match, since each line
        // belongs to a layer already stored.
        r.sameCount(b.fillLayerCount, "ブロック " + std::to_string(slot + 1) + " の中詰め層");
        for (int j = 0; j < b.fillLayerCount; ++j)
            r.scan({&b.fillLayers[j].layerThickness[8], &b.fillLayers[j].layerThickness[9]});
    }
}

void readEccentricityCheck(CalReader& r) {
    r.marker();
    ConditionData& c = condition;
    r.scan({&c.eccentricOverturningCheck});
    r.scan({&c.eccentricityLimitChoice[0], &c.eccentricityLimitChoice[1], &c.eccentricityLimitChoice[2]});
}

// Again a kind line for every slot, followed by data only for sloping-top caissons. These fill the
// same block records as the wall section, so later use does not depend on which section a block
// came from.
void readSlopingTopCaissons(CalReader& r) {
    r.marker();
    for (int slot = 0; slot < kBlockSlots; ++slot) {
        BlockRecord& b = block(slot);
        r.sameKind(slot, r.scanInt1(b.kind));
        if (b.kind != kBlockSlopingTopCaisson) continue;
        b.name = r.text(kBlockNameBytes);
        r.scan({&b.footingType});
        double six[6] = {};
        r.reals(six, 6);
        b.aboveWaterUnitWeight = six[0];
        b.caissonSubmergedUnitWeight = six[1];
        r.scan({&b.placementX, &b.placementY, &b.labelX, &b.labelY, skip, skip});
        // The wall section did not read a drawing order for this kind, so it is stored and checked
        // here.
        r.scan({&b.partialFactorClass, &blockTable.drawingOrder[static_cast<std::size_t>(slot)]});
        r.letterNumber(blockTable.drawingOrder[static_cast<std::size_t>(slot)]);
        // Five places because the line of wall thicknesses has five values; the other lines use
        // the first four.
        double v[5] = {};
        r.reals(v, 4);
        b.caissonHeight = v[0];
        b.bottomSlabThickness = v[1];
        b.slopeHeight = v[2];
        b.firstPartitionDrop = v[3];
        r.reals(v, 5);
        b.caissonWidth = v[0];
        b.frontWallThickness = v[1];
        b.rearWallThickness = v[2];
        b.partitionThicknessAcross = v[3];
        b.slopedWallThickness = v[4];
        r.reals(v, 4);
        b.caissonLength = v[0];
        b.sideWallThicknessAlong = v[1];
        b.partitionThicknessAlong = v[2];
        b.meterLength = v[3];
        r.reals(v, 4);
        b.haunchLeg = v[0];
        b.slopedHaunchThickness = v[1];
        b.endHaunchLength = v[2];
        b.haunchCode = v[3];
        r.reals(v, 4);
        b.footingLength = v[0];
        b.footingHeight = v[1];
        b.footingHaunch = v[2];
        r.scan({&b.slopeAngle});
        readRoomCounts(r, b);
        // Ten values from the start, unlike the eight of the wall section.
        r.reals(b.roomWidths, 10);
        r.reals(b.roomLengths, 10);
        r.scan({&b.caissonCheckListSwitch});
        readFillLayers(r, b, 10);
        // The code is read as a real, so it is compared with a tolerance instead of exactly:
        // 1.000001 gives kind 1, while 0.5 or 7 gives 3, the kind for everything that is not 0, 1
        // or 2.
        const double code = b.haunchCode;
        if (std::fabs(code) < 0.00001)
            b.haunchKind = 0;
        else if (std::fabs(code - 1) < 0.00001)
            b.haunchKind = 1;
        else if (std::fabs(code - 2) < 0.00001)
            b.haunchKind = 2;
        else
            b.haunchKind = 3;
    }
}

// The line number comes from the exception, so when a count is suspect the user is sent to the
// count's line, not to the line where reading stopped.
std::string fatalInputText(const ConditionFileError& e) {
    return "条件設定ファイル (VEXJKN.CAL) の内容が正しくありません。\n" +
           std::to_string(e.lineNumber) + " 行目：" + e.what + "\nデータを確認して下さい。";
}

}  // namespace

// The order of the calls is the order of the sections in the file and must not change. Each reader
// writes straight into the global tables, so after an exception the sections already read stay
// filled; the caller has to treat the whole load as failed.
void readConditionLines(const std::vector<std::string>& lines) {
    CalReader r(lines);
    readHeader(r);
    readWaveConditions(r);
    readTsunamiConditions(r);
    readLimitStateWaves(r);
    readPressureIntensities(r);
    readWallBlocks(r);
    readCheckPoints(r);
    readGroundConditions(r);
    readOtherForces(r);
    readDimensionPoints(r);
    readWaterLevelTrial(r);
    readWaterLevelTrial2(r);
    readHatchingSwitch(r);
    readImpulsiveDLevels(r);
    readPullOutSafetyFactors(r);
    readGroundConditions2(r);
    readH30Conditions(r);
    readAddedFatigueWaves(r);
    readWaveForceTrial(r);
    readAnchorConditions1(r);
    readCaissonCutRange(r);
    readFrictionDigits(r);
    readSatoLambdaSwitch(r);
    readOtherForces2(r);
    readAnchorConditions2(r);
    readAddedRooms(r);
    readEccentricityCheck(r);
    readSlopingTopCaissons(r);
    // Comes last, when the cursor should stand behind the final section; text left over means that
    // the lines and the readers do not agree.
    r.atEnd();
}

// Loads the condition file by its fixed name and returns 0 when it gets through; a missing or
// faulty file ends in fatalError instead.
int readConditionFile() {
    auto lines = platform::readTextLines(programFile("vexjkn.cal"));
    // The code counts on fatalError not returning, because `lines` is dereferenced right after
    // this test.
    if (!lines)
        fatalError("条件設定ファイル (VEXJKN.CAL) が見つかりません。\n"
                   "インストールが正常に行われていない可能性があります。");
    try {
        readConditionLines(*lines);
    } catch (const ConditionFileError& e) {
        fatalError(fatalInputText(e));
    }
    // Must wait until the whole file is read: the sloping-top caissons get their dimensions only
    // in the last section.
    buildBlockOutlines();
    readHatchColours();
    for (auto& titles : condition.caseTitles) {
        // The header fills title columns 0, 1, 3, 4 and 6 to 9 only. Columns 2 and 5 repeat the
        // ones before them, which is why this runs after the load.
        titles[2] = titles[1];
        titles[5] = titles[4];
    }
    return 0;
}

}  // namespace engine
