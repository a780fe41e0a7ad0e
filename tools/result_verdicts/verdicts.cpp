/*
 * Walks the result file once, line by line, and builds the report text as it goes. readVerdicts
 * drives a Lines cursor through the header and then one block per case until the lines run out;
 * the shape of a block depends on the counts and method taken from the header. Lines that are not
 * shown are still consumed and their field counts checked, because the format has no markers and
 * one line too few or too many would shift all that follows. The parsing helpers report bad input
 * by throwing Malformed, which readVerdicts turns into the report's error text.
 */
#include "tools/result_verdicts/verdicts.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace verdicts {

namespace {

// A type of its own, so that the catch in readVerdicts takes format errors only and lets other
// exceptions through.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Strips spaces only, not tabs. A field of nothing but spaces becomes empty, which real and
// integer then reject.
std::string trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Keeps a reference to the caller's vector, so the vector must outlive the cursor; a temporary
// must not be passed.
class Lines {
public:
    explicit Lines(const std::vector<std::string>& l) : lines_(l) {}
    bool atEnd() const { return at_ >= lines_.size(); }
    // The next line's fields; exactly `count` of them.
    std::vector<std::string> next(std::size_t count) {
        if (atEnd()) throw Malformed("ファイルが途中で終わっています (" + std::to_string(at_ + 1) + "行目)");
        std::vector<std::string> f;
        const std::string& l = lines_[at_++];
        std::size_t start = 0;
        while (true) {
            const std::size_t c = l.find(',', start);
            // Empty fields are kept, so "a,,b" gives three fields and an empty line gives one.
            // Quotes have no meaning here, which is why the header title is cut off before its
            // line is split.
            f.push_back(trim(l.substr(start, c == std::string::npos ? std::string::npos : c - start)));
            if (c == std::string::npos) break;
            start = c + 1;
        }
        if (f.size() != count)
            throw Malformed("項目の数が違います (" + std::to_string(at_) + "行目: " + std::to_string(f.size()) +
                            "項目, " + std::to_string(count) + "項目のはず)");
        return f;
    }
    // The 1-based number of the line that next() returned last. Convert its fields before calling
    // next() again, or an error names the wrong line.
    int line() const { return static_cast<int>(at_); }
    void skip() { ++at_; }

private:
    const std::vector<std::string>& lines_;
    std::size_t at_ = 0;
};

double real(const std::string& s, const Lines& l) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // strtod must have stopped at the end of the text, so "1.5m" fails. The empty check is
    // separate because an empty string also stops at its end and would pass as 0.
    if (s.empty() || *end != '\0') throw Malformed("数値ではありません (" + std::to_string(l.line()) + "行目: " + s + ")");
    return v;
}
int integer(const std::string& s, const Lines& l, int lo, int hi) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    // Both bounds are inclusive. A number too large for long comes back from strtol as the largest
    // long, which the ranges used here reject as well. "3.0" fails at the point.
    if (s.empty() || *end != '\0' || v < lo || v > hi)
        throw Malformed("整数の値が正しくありません (" + std::to_string(l.line()) + "行目: " + s + ")");
    return static_cast<int>(v);
}

std::string fixed3(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

// The relation printed between a value and its limit: the one the verdict found (a passing
// value stands on the side of `pass`, a failing one on the other), none where nothing was
// judged.
const char* relation(int code, const char* pass, const char* fail) {
    return code == 0 ? pass : code == 1 ? fail : " / ";
}

std::string verdictText(int code) {
    switch (code) {
    case 0: return "OK";
    case 1: return "OUT";
    case 2: return "--- (作用なし)";
    case 3: return "--- (作用が負)";
    case 4: return "--- (抵抗なし)";
    case 5: return "OUT (抵抗が負)";
    // Codes from 6 up to the 99 that the parser admits stay visible, for example "? (判定 7)".
    default: return "? (判定 " + std::to_string(code) + ")";
    }
}

const char* const kMethodNames[3] = {"安全率法", "H19部分係数法", "H30部分係数法"};
const char* const kCaseNames[6] = {"波圧時－波の山", "波圧時－波の谷", "地震時－港外側",
                                   "地震時－港内側", "津波時－押し波", "津波時－引き波"};
// Indexed by the position of the layer group within a ground line, not by the kind in its first
// field.
const char* const kLayerNames[3] = {"砂質土", "粘性土", "SCP改良地盤"};

}  // namespace

Report readVerdicts(const std::vector<std::string>& fileLines) {
    Report out;
    try {
        Lines in(fileLines);
        // The header: four numbers, then the title in double quotes (which may hold commas).
        const std::string first = fileLines.empty() ? std::string() : fileLines[0];
        const std::size_t quote = first.find('"');
        // The size test rejects a line whose only quote is its last character, where one quote
        // would serve as both opening and closing. An empty line has no quote and stops at the
        // first condition, before back() is called.
        if (quote == std::string::npos || first.size() < quote + 2 || first.back() != '"')
            throw Malformed("1行目にデータタイトルがありません");
        // The x takes the place of the title, so commas inside the title cannot change the field
        // count: 3,2,1,0,"A,B" is split as 3,2,1,0,x. The vector is named because Lines only
        // refers to it.
        const std::vector<std::string> titleLine{first.substr(0, quote) + "x"};
        Lines headIn(titleLine);
        const std::vector<std::string> head = headIn.next(5);
        // These bounds also limit the labels below: 15 points run from a to o, 5 sections from A
        // to E.
        const int n = integer(head[0], headIn, 0, 15);
        const int sections = integer(head[1], headIn, 0, 5);
        const int method = integer(head[2], headIn, 0, 2);
        const std::string title = first.substr(quote + 1, first.size() - quote - 2);
        in.skip();   // past the header
        out.lines.push_back("計算結果 (VEXRES.DAT): " + title + "  [" + kMethodNames[method] + "]");
        const char* ratioName = method == 0 ? "安全率" : "耐力作用比";
        if (in.atEnd()) out.lines.push_back("  検討ケースがありません。");
        // Each pass must consume exactly one case block. With n = 3, sections = 2 and both flags 0
        // that is 1 + 3 + 9 + 1 + 1 + 3 + 3 + 1 + 2 = 24 lines; each flag set to 1 adds 3 more.
        while (!in.atEnd()) {
            const std::vector<std::string> c = in.next(4);
            const int tide = integer(c[0], in, 0, 3);
            const int code = integer(c[1], in, 0, 5);
            const double level = real(c[3], in);
            char levelText[32];
            std::snprintf(levelText, sizeof levelText, "%+.3f", level);
            out.lines.push_back("潮位" + std::to_string(tide + 1) + " (" + levelText + " m)  " + kCaseNames[code]);
            std::vector<double> levels;
            // The levels of all points come before the first check line, so they are collected
            // here and looked up by k below.
            for (int k = 0; k < n; ++k) levels.push_back(real(in.next(2)[1], in));
            for (int k = 0; k < n; ++k) {
                // three lines, one per method; the run's method is shown
                for (int m = 0; m < 3; ++m) {
                    const std::vector<std::string> f = in.next(6);
                    // Converted before the method is compared, so a bad number in a line of
                    // another method also fails the file.
                    const double values[4] = {real(f[0], in), real(f[1], in), real(f[3], in), real(f[4], in)};
                    const int codes[2] = {integer(f[2], in, 0, 99), integer(f[5], in, 0, 99)};
                    if (m != method) continue;
                    const std::string label = std::string(1, static_cast<char>('a' + k)) + "点 (" +
                                              fixed3(levels[static_cast<std::size_t>(k)]) + " m)";
                    // Method 2 passes at or below the required value, the other two at or above
                    // it. Only the sign is chosen here; the verdict is the code from the file and
                    // is not recalculated.
                    const char* pass = method == 2 ? " ≦ " : " ≧ ";
                    const char* fail = method == 2 ? " ＞ " : " ＜ ";
                    out.lines.push_back("  " + label + "  滑動 " + ratioName + " " + fixed3(values[0]) +
                                        relation(codes[0], pass, fail) + "必要値 " + fixed3(values[1]) + "  " +
                                        verdictText(codes[0]) + "   転倒 " + ratioName + " " + fixed3(values[2]) +
                                        relation(codes[1], pass, fail) + "必要値 " + fixed3(values[3]) + "  " +
                                        verdictText(codes[1]));
                }
            }
            // A flag of 1 announces n further lines, which are read only to move past them.
            if (integer(in.next(1)[0], in, 0, 1) == 1)
                for (int k = 0; k < n; ++k) in.next(16);
            if (integer(in.next(1)[0], in, 0, 1) == 1)
                for (int k = 0; k < n; ++k) in.next(10);
            for (int k = 0; k < n; ++k) in.next(5);
            for (int k = 0; k < n; ++k) in.next(4);
            const std::vector<std::string> bottom = in.next(5);
            const double p1 = real(bottom[1], in), allowable = real(bottom[3], in);
            std::string toe = "  壁体底面  反力 P1 " + fixed3(p1);
            if (allowable > 0.0001) {
                // Unlike the checks above, this verdict is worked out here: 120 against 100 gives
                // code 1 and OUT, equality passes, and a reaction of at most 0.0001 is left
                // unjudged.
                const int code = p1 > 0.0001 ? (p1 > allowable ? 1 : 0) : 2;
                toe += std::string(relation(code, " ≦ ", " ＞ ")) + "許容端趾圧 " + fixed3(allowable) + "  " +
                       (code == 2 ? "---" : verdictText(code));
            }
            else
                toe += "  (許容端趾圧なし) ---";
            out.lines.push_back(toe);
            for (int s = 0; s < sections; ++s) {
                // The kind comes first, then three groups of five fields. Group q has its level at
                // 1 + 5q, qa at 2 + 5q and the reaction at 3 + 5q, so the last group uses fields
                // 11 to 13.
                const std::vector<std::string> g = in.next(17);
                integer(g[0], in, 0, 5);
                const bool rock = g[0] == "5";
                for (int q = 0; q < 3; ++q) {
                    const double qa = real(g[static_cast<std::size_t>(2 + 5 * q)], in);
                    const double gp1 = real(g[static_cast<std::size_t>(3 + 5 * q)], in);
                    if (qa < 0.00001 && gp1 < 0.00001) continue;   // a layer the kind lacks
                    out.lines.push_back(std::string("  地盤") + static_cast<char>('A' + s) + " " +
                                        (rock ? "岩盤" : kLayerNames[q]) + " (" +
                                        fixed3(real(g[static_cast<std::size_t>(1 + 5 * q)], in)) + " m)  反力 " +
                                        fixed3(gp1) + (qa >= gp1 ? " ≦ " : " ＞ ") + "許容支持力 qa " + fixed3(qa) +
                                        "  " + (qa >= gp1 ? "OK" : "OUT"));
                }
            }
        }
        out.ok = true;
    } catch (const Malformed& e) {
        // Lines gathered before the error stay in the report, so callers must look at ok.
        out.ok = false;
        out.error = std::string("計算結果ファイル[VEXRES.DAT]の形式が正しくありません: ") + e.what();
    }
    return out;
}

}  // namespace verdicts
