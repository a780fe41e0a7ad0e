/*
 * Loads the curve tables of the design-wave calculation from text files in the program folder into
 * one shared table object. A read function fetches the lines, which ends the run when the file is
 * missing, and passes them to a parser that walks them once from top to bottom. The parser clears
 * its table first and returns an empty string on success or the reason for a refusal, which the
 * read function turns into a fatal error. A count out of range is refused before any row of its
 * block is stored, while a file that ends early is accepted with the rows read so far.
 */
#include "engine/water/wave_tables.h"

#include <cmath>
#include <optional>

#include "engine/core/entry.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

const char* const kInstallHint = " が見つかりません。\nインストールが正常に行われていない可能性があります。";

// Walks the lines forward only. It keeps a reference, so the vector must outlive the cursor and
// the pointers that next() hands out.
class LineCursor {
public:
    explicit LineCursor(const std::vector<std::string>& lines) : lines_(lines) {}
    // The next line, or nothing at the end of the file.
    const std::string* next() { return pos_ < lines_.size() ? &lines_[pos_++] : nullptr; }
    // A count or header line: its leading integer (0 when it has none); nothing at the end.
    std::optional<long> nextInteger() {
        // A line without a number gives 0, which the parsers take as a count of zero; only a
        // missing line gives nullopt, which they take as the end of the file.
        const std::string* l = next();
        if (!l) return std::nullopt;
        return platform::atoiC(*l);
    }

private:
    const std::vector<std::string>& lines_;
    std::size_t pos_ = 0;
};

// "%lf,%lf,..." on a row: numbers separated by single commas (blanks before a number are
// skipped); reading stops at the first field that is not a finite number, and the values
// after it stay as they were.
void scanRow(const std::string& line, double* out, int n) {
    // With n = 3 the row "0.5,,3" sets out[0] to 0.5 and stops at the empty second field, so
    // out[1] and out[2] keep the caller's values.
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            if (pos >= line.size() || line[pos] != ',') return;
            ++pos;
        }
        bool ok = false;
        std::size_t used = 0;
        const double v = platform::readLeadingNumber(std::string_view(line).substr(pos), &ok, &used);
        if (!ok || used == 0 || !std::isfinite(v)) return;
        out[i] = v;
        pos += used;
    }
}

std::string countError(const std::string& what, long count, int limit) {
    return what + " " + std::to_string(count) + " が範囲 (0～" + std::to_string(limit) + ") を外れています。";
}

// Reads up to n rows of two values into the curve from row 0; the count becomes the rows read.
template <int N>
void readCurveRows(LineCursor& cursor, long n, Curve<N>& curve) {
    // There is no bound check here: the caller must have held n to 0..N. It can compare the count
    // with n afterwards to see whether the file ended early.
    int read = 0;
    for (; read < n; ++read) {
        const std::string* l = cursor.next();
        if (!l) break;
        // Starting from the stored point lets a field that scanRow does not reach keep its old
        // value. The row is counted even when nothing on it could be read.
        double v[2] = {curve.points[read].x, curve.points[read].y};
        scanRow(*l, v, 2);
        curve.points[read] = {v[0], v[1]};
    }
    curve.count = read;
}

[[noreturn]] void refused(const std::string& label, const std::string& reason) {
    fatalError(label + " の内容が正しくありません。\n" + reason);
}

// The dereference after the check relies on fatalError not returning.
std::vector<std::string> tableLines(const char* file, const std::string& label) {
    auto lines = platform::readTextLines(programFile(file));
    if (!lines) fatalError(label + kInstallHint);
    return *lines;
}

}  // namespace

// Built at the first call and shared by all the read functions; each of them replaces just its own
// part.
DesignWaveTables& designWaveTables() {
    static DesignWaveTables tables;
    return tables;
}

// The search leaves out the last class, which takes every denominator not found among the ones
// before it.
int slopeSlotOfDenominator(int denominator) {
    for (int k = 0; k < kSlopeClasses - 1; ++k)
        if (kSlopeDenominators[static_cast<std::size_t>(k)] == denominator) return k;
    return kSlopeClasses - 1;
}

// Blocks are stored by their position in the file, the first in slot 0, whatever their header
// says. Blocks the file does not reach stay cleared with no rows.
std::string parseSlopeCurveBlocks(const std::vector<std::string>& lines,
                                  std::array<SlopeCurveBlock, kSlopeClasses>& table) {
    table = {};
    LineCursor cursor(lines);
    const auto blocks = cursor.nextInteger();
    if (!blocks) return {};
    if (*blocks < 0 || *blocks > kSlopeClasses) return countError("ブロック数", *blocks, kSlopeClasses);
    for (int b = 0; b < *blocks; ++b) {
        if (!cursor.nextInteger()) return {};   // header: not used
        const auto n = cursor.nextInteger();
        if (!n) return {};
        if (*n < 0 || *n > kSlopeCurveRows) return countError("データ数", *n, kSlopeCurveRows);
        SlopeCurveBlock& block = table[static_cast<std::size_t>(b)];
        int read = 0;
        for (; read < *n; ++read) {
            const std::string* l = cursor.next();
            if (!l) break;
            scanRow(*l, block.rows[static_cast<std::size_t>(read)].data(), 1 + kSteepnessColumns);
        }
        // Set before the check for a short block, so the rows already read stay counted when the
        // file ends inside it.
        block.count = read;
        if (read < *n) return {};
    }
    return {};
}

// Keeps only the block whose denominator belongs to slopeClass. The others are still walked row by
// row, since that is the only way to reach the next header. A class out of range selects no block
// and leaves the table cleared. No row count is stored.
std::string parseAttenuationLine(const std::vector<std::string>& lines, int slopeClass,
                                 std::array<AttenuationPoint, kAttenuationRows>& table) {
    table = {};
    LineCursor cursor(lines);
    const auto blocks = cursor.nextInteger();
    if (!blocks) return {};
    // No upper limit is needed because the block number does not index the table, and the loop
    // ends with the lines.
    if (*blocks < 0) return countError("ブロック数", *blocks, kSlopeClasses);
    for (long b = 0; b < *blocks; ++b) {
        const auto denominator = cursor.nextInteger();
        if (!denominator) return {};
        const bool selected = slopeClass >= 0 && slopeClass < kSlopeClasses &&
                              *denominator == kSlopeDenominators[static_cast<std::size_t>(slopeClass)];
        const auto m = cursor.nextInteger();
        if (!m) return {};
        // The table size limits just the selected block, as the rows of the others are not stored;
        // for those only a negative count is refused.
        if (*m < 0 || (selected && *m > kAttenuationRows))
            return countError("データ数", *m, selected ? kAttenuationRows : 1000000);
        for (long i = 0; i < *m; ++i) {
            const std::string* l = cursor.next();
            if (!l) return {};
            if (!selected) continue;
            AttenuationPoint& p = table[static_cast<std::size_t>(i)];
            double v[3] = {p.steepness, p.relativeDepth, p.heightRatio};
            scanRow(*l, v, 3);
            p = {v[0], v[1], v[2]};
        }
    }
    return {};
}

// Curves go by position in the file, so their order there decides the slot. The block count is
// limited because it indexes the table.
std::string parseShoalingCurves(const std::vector<std::string>& lines,
                                std::array<Curve<kCurvePoints>, kShoalingCurves>& table) {
    table = {};
    LineCursor cursor(lines);
    const auto curves = cursor.nextInteger();
    if (!curves) return {};
    if (*curves < 0 || *curves > kShoalingCurves) return countError("曲線数", *curves, kShoalingCurves);
    for (int b = 0; b < *curves; ++b) {
        if (!cursor.next()) return {};   // header: ignored
        const auto n = cursor.nextInteger();
        if (!n) return {};
        if (*n < 0 || *n > kCurvePoints) return countError("データ数", *n, kCurvePoints);
        readCurveRows(cursor, *n, table[static_cast<std::size_t>(b)]);
        if (table[static_cast<std::size_t>(b)].count < *n) return {};
    }
    return {};
}

// Every block is read into the same curve from row 0, so the last one read decides the count.
// After blocks of 5 and 3 rows the count is 3, and points 3 and 4 still hold values of the first
// block.
std::string parseSingleCurveBlocks(const std::vector<std::string>& lines, Curve<kCurvePoints>& curve) {
    curve = {};
    LineCursor cursor(lines);
    const auto blocks = cursor.nextInteger();
    if (!blocks) return {};
    if (*blocks < 0) return countError("曲線数", *blocks, kShoalingCurves);
    for (long b = 0; b < *blocks; ++b) {
        if (!cursor.next()) return {};
        const auto n = cursor.nextInteger();
        if (!n) return {};
        if (*n < 0 || *n > kCurvePoints) return countError("データ数", *n, kCurvePoints);
        readCurveRows(cursor, *n, curve);
        if (curve.count < *n) return {};
    }
    return {};
}

std::string parseSlopeAttenuationCurves(const std::vector<std::string>& lines,
                                        std::array<Curve<kSlopeAttenuationPoints>, kSlopeClasses>& table) {
    table = {};
    LineCursor cursor(lines);
    const auto curves = cursor.nextInteger();
    if (!curves) return {};
    if (*curves < 0) return countError("曲線数", *curves, kSlopeClasses);
    for (long b = 0; b < *curves; ++b) {
        const auto denominator = cursor.nextInteger();
        if (!denominator) return {};
        const auto n = cursor.nextInteger();
        if (!n) return {};
        if (*n < 0 || *n > kSlopeAttenuationPoints) return countError("データ数", *n, kSlopeAttenuationPoints);
        // The slot follows from the denominator, not from the position in the file. A later curve
        // for the same slot replaces the earlier one, which includes two denominators that both
        // fall to the last class.
        auto& curve = table[static_cast<std::size_t>(slopeSlotOfDenominator(static_cast<int>(*denominator)))];
        readCurveRows(cursor, *n, curve);
        if (curve.count < *n) return {};
    }
    return {};
}

// The simplest layout: one count, then the rows, with no blocks or headers. A short file needs no
// check, as the curve's count already holds the rows read.
std::string parsePointList(const std::vector<std::string>& lines, Curve<kCurvePoints>& curve) {
    curve = {};
    LineCursor cursor(lines);
    const auto n = cursor.nextInteger();
    if (!n) return {};
    if (*n < 0 || *n > kCurvePoints) return countError("データ数", *n, kCurvePoints);
    readCurveRows(cursor, *n, curve);
    return {};
}

// The first file is loaded for all slope classes, the second just for slopeClass, so this must be
// called again when the class changes.
int readKsSaihaTable(int slopeClass) {
    DesignWaveTables& t = designWaveTables();
    const std::string heights = "H1/3/H0'定義ファイル (Ks_Saiha.csv)";
    const auto saiha = tableLines("Ks_Saiha.csv", heights);
    if (auto e = parseSlopeCurveBlocks(saiha, t.breakingHeight); !e.empty()) refused(heights, e);
    const std::string line = "Ks定義ファイル (Ks_Saiha_2P.csv)";
    const auto saiha2p = tableLines("Ks_Saiha_2P.csv", line);
    if (auto e = parseAttenuationLine(saiha2p, slopeClass, t.attenuationLine); !e.empty()) refused(line, e);
    return 0;
}

// Each file is read and parsed before the next is opened, so the first one missing or refused ends
// the run.
int readKsTables() {
    DesignWaveTables& t = designWaveTables();
    const std::string a = "Ks定義ファイル (Ks_A.csv)";
    const auto linesA = tableLines("Ks_A.csv", a);
    if (auto e = parseShoalingCurves(linesA, t.shoalingCurves); !e.empty()) refused(a, e);
    const std::string b = "Ks定義ファイル (Ks_B.csv)";
    const auto linesB = tableLines("Ks_B.csv", b);
    if (auto e = parseSingleCurveBlocks(linesB, t.deepShoaling); !e.empty()) refused(b, e);
    const std::string pb = "Ks定義ファイル (Ks_2PB.csv)";
    const auto linesPb = tableLines("Ks_2PB.csv", pb);
    if (auto e = parseSlopeAttenuationCurves(linesPb, t.slopeAttenuation); !e.empty()) refused(pb, e);
    return 0;
}

// The file has the same block layout as the breaking heights and shares their parser.
int readLambda0Table() {
    const std::string label = "λ0定義ファイル (ramuda0.csv)";
    const auto lines = tableLines("Ramuda0.csv", label);
    if (auto e = parseSlopeCurveBlocks(lines, designWaveTables().lambda0); !e.empty()) refused(label, e);
    return 0;
}

int readKsBishoTable() {
    const std::string label = "Ks定義ファイル (Ks_Bisho.csv)";
    const auto lines = tableLines("Ks_Bisho.csv", label);
    if (auto e = parsePointList(lines, designWaveTables().smallAmplitudeShoaling); !e.empty()) refused(label, e);
    return 0;
}

}  // namespace engine
