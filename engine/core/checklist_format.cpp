#include "engine/core/checklist_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/entry.h"
#include "page_forms/forms.h"
#include "page_forms/page_file.h"
#include "page_forms/page_text.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

struct Conversion {
    bool left = false, plus = false, space = false, zero = false;
    int width = -1;
    int precision = -1;
};

long long argInt(const FmtArg* a) {
    if (!a) return 0;
    if (a->kind == FmtArg::Int) return a->i;
    if (a->kind == FmtArg::Real) return static_cast<long long>(a->d);
    return 0;
}

double argReal(const FmtArg* a) {
    if (!a) return 0;
    if (a->kind == FmtArg::Real) return a->d;
    if (a->kind == FmtArg::Int) return static_cast<double>(a->i);
    return 0;
}

// The open output scopes, innermost last. What a scope's output holds is kept as written and
// read only when a box needs a name: a run that prints every number pays for a copy of its
// lines, not for reading them.
struct OpenOutput {
    unsigned long id = 0;
    std::string name;
    OutputScope::Kind kind = OutputScope::Kind::File;
    std::string lines;                  // the lines written so far, each ended by "\n"
    const std::string* text = nullptr;  // the text being built (TextInProgress)
    // A table of a CSV file: its titles by level, its heading rows and the rows under them.
    std::vector<std::string> titles;
    std::vector<std::string> headings;
    std::string rows;                   // the rows written under the headings, each ended by "\n"
    // What the names read of `lines`, kept as far as read (the lines only grow): the forms
    // written, the headings of the page by level.
    int lineCount = 0;                  // the lines of `lines`
    mutable std::size_t formsRead = 0, headingsRead = 0;
    mutable std::vector<WrittenForm> forms;
    mutable std::vector<std::string> headingLevels;
};
std::vector<OpenOutput>& openOutputs() {
    static std::vector<OpenOutput> list;
    return list;
}
unsigned long g_nextOutputId = 1;

std::vector<std::string>& openQuantities() {
    static std::vector<std::string> list;
    return list;
}

std::vector<std::string>& openHeadings() {
    static std::vector<std::string> list;
    return list;
}

std::vector<WrittenForm> writtenFormsOf(const OpenOutput& o);

// A word of a line, as the caption of a number sees it.
enum class WordKind { Label, Number, Sign };

// The marks and punctuation of the system's pages, which name nothing by themselves.
bool isMarkCharacter(std::string_view ch) {
    static const std::string_view marks[] = {"◎", "◇", "◆", "○", "●", "・", "－", "＝", "（", "）", "【", "】",
                                             "［", "］", "「", "」", "、", "。", "：", "─", "―", "～", "×", "÷", "⏎"};
    for (std::string_view m : marks)
        if (ch == m) return true;
    return false;
}

// A word that holds a letter (ASCII or any character but a mark) names something; one of
// digits and signs alone is a number or a piece of a formula ("5.000,", "0.000+10.000*0.000",
// "(00001.000)"); one without either is a sign ("=", "+", "[").
WordKind kindOfWord(std::string_view w) {
    bool digit = false;
    for (std::size_t i = 0; i < w.size();) {
        const auto c = static_cast<unsigned char>(w[i]);
        std::size_t n = 1;
        if (c >= 0x80)
            while (i + n < w.size() && (static_cast<unsigned char>(w[i + n]) & 0xC0) == 0x80) ++n;
        if (c >= 0x80) {
            if (!isMarkCharacter(w.substr(i, n))) return WordKind::Label;
        } else if (std::isalpha(c)) {
            return WordKind::Label;
        } else if (std::isdigit(c)) {
            digit = true;
        }
        i += n;
    }
    return digit ? WordKind::Number : WordKind::Sign;
}

// A word that holds a letter and a sign of arithmetic between its terms is a piece of a formula
// ("1.8・H1/3", "b/b1*p1", "2(∑V・x", "Rm)/∑V"), not a name.
bool formulaWord(std::string_view w) {
    if (kindOfWord(w) != WordKind::Label) return false;
    for (std::string_view op : {"*", "+", "・", "×", "÷"})
        if (w.find(op) != std::string_view::npos) return true;
    const std::size_t open = w.find('('), close = w.find(')');
    return (open != std::string_view::npos && open > 0 && open + 1 < w.size()) ||
           (close != std::string_view::npos && close > 0 && close + 1 < w.size());
}

// A unit alone: in parentheses ("(m)", "(kN/m)", "(kN・m/m)"), or a compound one ("kN/m2",
// "kN"); a single letter without parentheses ("N", "m", "t") is a name as often as a unit.
bool unitWord(std::string_view w) {
    const bool enclosed = w.size() >= 2 && w.front() == '(' && w.back() == ')';
    if (enclosed) w = w.substr(1, w.size() - 2);
    if (w.empty() || (!enclosed && w.size() == 1)) return false;
    static const std::string_view units[] = {"kN", "N", "m", "s", "t", "kg", "cm", "mm", "sec", "deg", "rad", "%", "°", "度"};
    static const std::string_view joins[] = {"/", "・", "･", "·", "^"};
    bool unit = false;
    while (!w.empty()) {
        bool matched = false;
        for (std::string_view u : units)
            if (w.substr(0, u.size()) == u) {
                w.remove_prefix(u.size());
                unit = matched = true;
                while (!w.empty() && std::isdigit(static_cast<unsigned char>(w.front()))) w.remove_prefix(1);
                break;
            }
        if (!matched) {
            for (std::string_view j : joins)
                if (w.substr(0, j.size()) == j) {
                    w.remove_prefix(j.size());
                    matched = true;
                    break;
                }
        }
        if (!matched) return false;
    }
    return unit;
}

// The words of a line: blanks, tabs and the commas of a CSV row part them; brackets around
// a word ("[H.W.L." "]") and the marks that head a line ("◎") are left out.
std::vector<std::string> captionWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    const auto flush = [&] {
        std::size_t from = 0, to = word.size();
        // A parenthesis that the word opens and closes stays: "(m)", "H(m)".
        const auto unmatched = [&](char open, char close) {
            return std::count(word.begin() + static_cast<std::ptrdiff_t>(from), word.begin() + static_cast<std::ptrdiff_t>(to), open) >
                   std::count(word.begin() + static_cast<std::ptrdiff_t>(from), word.begin() + static_cast<std::ptrdiff_t>(to), close);
        };
        while (from < to && (word[from] == '[' || word[from] == '<' || (word[from] == '(' && unmatched('(', ')')))) ++from;
        while (to > from && (word[to - 1] == ']' || word[to - 1] == '>' || (word[to - 1] == ')' && unmatched(')', '('))))
            --to;
        std::string w = word.substr(from, to - from);
        word.clear();
        // A word of marks alone ("◎") names nothing and parts nothing.
        if (w.empty() || (kindOfWord(w) == WordKind::Sign && static_cast<unsigned char>(w[0]) >= 0x80)) return;
        words.push_back(std::move(w));
    };
    for (const char ch : line) {
        if (ch == ' ' || ch == '\t' || ch == ',') flush();
        else word += ch;
    }
    flush();
    return words;
}

// The words from..to joined by one blank: signs and a call's opening ("min(") at either end and
// units in front left out, cut from the front to 40 CP932 bytes (never half a character). Empty when no
// word names anything.
std::string joinCaption(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    const auto nameless = [](const std::string& w) {
        // A call's opening: "min(", "cos(".
        const bool call = w.size() > 1 && w.back() == '(' &&
                          std::all_of(w.begin(), w.end() - 1, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        return kindOfWord(w) != WordKind::Label || call;
    };
    // A unit in front belongs to the number before; a unit at the end stays with its name.
    while (from < to && (nameless(words[from]) || unitWord(words[from]))) ++from;
    while (to > from && nameless(words[to - 1])) --to;
    if (from == to) return {};
    std::string q;
    for (std::size_t i = from; i < to; ++i) q += (q.empty() ? "" : " ") + words[i];
    constexpr int kQuantityBytes = 40;
    while (platform::cp932Width(q) > kQuantityBytes) {
        std::size_t n = 1;
        while (n < q.size() && (static_cast<unsigned char>(q[n]) & 0xC0) == 0x80) ++n;
        q.erase(0, n);
    }
    return q;
}

// The words of a text as the names read it (page marks left out), every "=" and "＝" a word of
// its own ("H=" is "H" and "=").
std::vector<std::string> wordsWithEquals(std::string_view text) {
    std::string spaced;
    for (const char ch : page_forms::withoutPageMarks(text)) {
        if (ch == '=') spaced += " = ";
        else spaced += ch;
    }
    for (std::size_t at; (at = spaced.find("＝")) != std::string::npos;) spaced.replace(at, 3, " = ");
    return captionWords(spaced);
}

// The words after the last number of words[from, to), when they name something and hold no
// piece of a formula.
std::string nameAfterLastNumber(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::size_t first = to;
    while (first > from && kindOfWord(words[first - 1]) != WordKind::Number) --first;
    for (std::size_t i = first; i < to; ++i)
        if (formulaWord(words[i])) return {};
    return joinCaption(words, first, to);
}

// The quantity of a number as the text of its line before it names it:
// - the words right before it back to a number ("DS1   4.000    DS2 " names DS2);
// - a value after "=" is named by the text before that "=" ("L = " names L); in a formula
//   ("p1' = b/b1*p1 = 1.0/2.0*3.0 = ", "設計波高 H = 1.8・H1/3 = ") the nearest text before an
//   "=" that is a name and no piece of the formula (p1', 設計波高 H);
// - else the row's label, the words in front of the first number of the line.
// Never holds "="; empty when the words name nothing (signs, numbers, units, pieces of a
// formula).
std::string quantityBefore(std::string_view lineSoFar) {
    if (const std::size_t nl = lineSoFar.rfind('\n'); nl != std::string_view::npos) lineSoFar.remove_prefix(nl + 1);
    const std::vector<std::string> words = wordsWithEquals(lineSoFar);
    // The places of the "=" signs: the pieces of the line between them.
    std::vector<std::size_t> equals;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == "=") equals.push_back(i);
    const std::size_t lastPiece = equals.empty() ? 0 : equals.back() + 1;
    if (std::string q = nameAfterLastNumber(words, lastPiece, words.size()); !q.empty()) return q;
    for (std::size_t k = equals.size(); k > 0; --k) {
        const std::size_t from = k == 1 ? 0 : equals[k - 2] + 1;
        if (std::string q = nameAfterLastNumber(words, from, equals[k - 1]); !q.empty()) return q;
    }
    std::size_t to = 0;
    while (to < words.size() && kindOfWord(words[to]) != WordKind::Number && words[to] != "=") ++to;
    return joinCaption(words, 0, to);
}

std::string lineInProgressOf(const std::vector<OpenOutput>& list);
std::string csvQuantity(const OpenOutput& o, std::string_view row);
std::string soundName(std::string_view name);
std::string formTextBeforeField(const std::vector<WrittenForm>& forms, int slot);
std::vector<std::string> formLinesAboveField(const std::vector<WrittenForm>& forms, int slot);

// True when the text before a number goes on with a formula begun on a line above: after its
// blanks it begins with "=" or a sign of arithmetic ("         = 1/2.5×", "  + (0.000*").
bool goesOnWithFormula(std::string_view before) {
    for (;;) {
        if (!before.empty() && before.front() == ' ') before.remove_prefix(1);
        else if (before.substr(0, 3) == "　") before.remove_prefix(3);
        else break;
    }
    for (std::string_view sign : {"=", "＝", "+", "＋", "-", "－", "×", "÷", "*", "/"})
        if (before.substr(0, sign.size()) == sign) return true;
    return false;
}

// The name of the formula that a number's line goes on with: the text before the first "=" of
// the nearest line above that names something there (`above`, the nearest first, at most a few);
// nothing once a line above neither goes on with a formula itself nor begins one.
std::string formulaNameAbove(const std::vector<std::string>& above) {
    constexpr std::size_t kLinesLookedAt = 8;
    for (std::size_t i = 0; i < above.size() && i < kLinesLookedAt; ++i) {
        const std::string& line = above[i];
        // A blank line (a field not filled yet) neither begins the formula nor ends it.
        if (platform::trimAscii(line).empty()) continue;
        if (line.find('=') != std::string::npos || line.find("＝") != std::string::npos)
            if (std::string q = soundName(line); !q.empty()) return q;
        if (!goesOnWithFormula(line)) return {};
    }
    return {};
}

// The last whole lines of an output, the nearest first (at most `count`).
std::vector<std::string> linesAbove(const OpenOutput& o, std::size_t count) {
    std::vector<std::string> lines;
    // The lines of `text`, each ended by "\n", from its end back.
    const auto take = [&](std::string_view text) {
        while (!text.empty() && lines.size() < count) {
            text.remove_suffix(1);
            const std::size_t nl = text.rfind('\n');
            std::string_view line = nl == std::string_view::npos ? text : text.substr(nl + 1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines.emplace_back(line);
            text = nl == std::string_view::npos ? std::string_view() : text.substr(0, nl + 1);
        }
    };
    if (o.text) {
        const std::string_view text = *o.text;
        const std::size_t nl = text.rfind('\n');
        if (nl != std::string_view::npos) take(text.substr(0, nl + 1));
    }
    take(o.lines);
    return lines;
}

// The quantity of a number on a content line of a page form ("03  " and the line's text before
// it): the caption of the line's field in the form, with what the line itself writes before the
// number when that names something more; else the form and the line's number.
std::string contentQuantity(const OpenOutput& o, std::string_view lineSoFar) {
    // "NN" and two blanks, or a tab, before the line's text.
    const std::string_view text = lineSoFar.substr(lineSoFar[2] == '\t' ? 3 : 4);
    const std::string own = soundName(quantityBefore(text));
    const std::vector<WrittenForm> forms = writtenFormsOf(o);
    const int slot = (lineSoFar[0] - '0') * 10 + (lineSoFar[1] - '0');
    std::string caption = forms.empty() ? std::string() : soundName(formFieldCaption(forms, slot));
    // A field inside a formula ("Fs = f・ΣV / ΣH = {02_}×{00______}"): the text before "=".
    if (caption.empty() && !forms.empty()) caption = soundName(quantityBefore(formTextBeforeField(forms, slot)));
    if (caption.empty()) caption = own;
    else if (!own.empty() && caption.find(own) == std::string::npos) caption += " " + own;
    // A term of a formula begun on a line above: in a form with fields the form's lines above the
    // field, in a form of blank lines the content lines above.
    if (caption.empty() && !forms.empty()) {
        const std::string before = formTextBeforeField(forms, slot);
        if (!before.empty()) {
            if (goesOnWithFormula(before)) caption = formulaNameAbove(formLinesAboveField(forms, slot));
        } else if (goesOnWithFormula(text)) {
            std::vector<std::string> above;
            const std::map<int, std::string>& contents = forms.back().contents;
            for (auto it = contents.lower_bound(slot); it != contents.begin();) above.push_back((--it)->second);
            caption = formulaNameAbove(above);
        }
    }
    if (caption.empty() && !forms.empty()) caption = forms.back().name + " の " + std::string(lineSoFar.substr(0, 2)) + " 欄";
    return caption;
}

// True when the text of a plain line before a number begins with a number or holds none: a row
// of a table whose columns have their headings on the lines above ("  1    1.000    1.800").
bool rowWithoutLabel(std::string_view lineSoFar) {
    // A signed number begins the row; a sign alone goes on with a formula.
    const std::size_t first = lineSoFar.find_first_not_of(' ');
    const bool signedNumber = first != std::string_view::npos && first + 1 < lineSoFar.size() &&
                              (lineSoFar[first] == '-' || lineSoFar[first] == '+') &&
                              std::isdigit(static_cast<unsigned char>(lineSoFar[first + 1]));
    if (!signedNumber && goesOnWithFormula(lineSoFar)) return false;
    const std::vector<std::string> words = wordsWithEquals(lineSoFar);
    for (const std::string& w : words) {
        if (w == "=") return false;
        if (kindOfWord(w) == WordKind::Sign) continue;
        return kindOfWord(w) == WordKind::Number;
    }
    return true;
}

// The words of a line that reach into the cells [from, to) (CP932 widths), each with its kind.
std::vector<std::string> wordsOverCells(std::string_view line, int from, int to) {
    std::vector<std::string> words;
    std::string word;
    bool reaches = false;
    int cell = 0;
    const auto flush = [&] {
        if (!word.empty() && reaches)
            for (std::string& w : captionWords(word)) words.push_back(std::move(w));
        word.clear();
        reaches = false;
    };
    for (std::size_t i = 0; i < line.size();) {
        std::size_t n = 1;
        if (static_cast<unsigned char>(line[i]) >= 0x80)
            while (i + n < line.size() && (static_cast<unsigned char>(line[i + n]) & 0xC0) == 0x80) ++n;
        const std::string_view ch = line.substr(i, n);
        const int width = platform::cp932Width(ch);
        if (ch == " " || ch == "\t") {
            flush();
        } else {
            word += ch;
            if (cell + width > from && cell < to) reaches = true;
        }
        cell += width;
        i += n;
    }
    flush();
    return words;
}

// The heading of the column of cells [from, to) of a table on a plain page: over the rows above
// the number's (each holding a number), the nearest line that holds none and has words over
// those cells, after the group over it on the line above when that has words there too. Empty at
// a blank line, a mark of the page or a line with nothing over the cells.
std::string columnHeadingAbove(const OpenOutput& o, int from, int to) {
    constexpr std::size_t kRowsLookedAt = 24;
    const std::vector<std::string> above = linesAbove(o, kRowsLookedAt);
    const auto holdsNumber = [](std::string_view line) {
        for (const std::string& w : captionWords(line))
            if (kindOfWord(w) == WordKind::Number) return true;
        return false;
    };
    const auto names = [&](std::string_view line) {
        const std::vector<std::string> words = wordsOverCells(line, from, to);
        return joinCaption(words, 0, words.size());
    };
    for (std::size_t i = 0; i < above.size(); ++i) {
        const std::string& line = above[i];
        if (platform::trimAscii(line).empty() || line[0] == '@' || line[0] == '$') return {};
        if (holdsNumber(line)) continue;
        // A line of a formula heads no column.
        if (line.find('=') != std::string::npos || line.find("＝") != std::string::npos) return {};
        std::string heading = names(line);
        if (heading.empty()) return {};
        if (i + 1 < above.size() && !holdsNumber(above[i + 1]))
            if (const std::string group = names(above[i + 1]); !group.empty()) heading = group + " " + heading;
        return heading;
    }
    return {};
}

// A numbered line of a page form: "NN" and two blanks, or a tab, as the page's reader takes it.
bool contentLine(std::string_view line) {
    return line.size() >= 3 && std::isdigit(static_cast<unsigned char>(line[0])) &&
           std::isdigit(static_cast<unsigned char>(line[1])) &&
           (line[2] == '\t' || (line.size() >= 4 && line[2] == ' ' && line[3] == ' '));
}

// The quantity the box names for a number formatted after `formatted` (the call's text so
// far), before the headings of its place: the quantity its writer names (QuantityScope); in a
// CSV table, its row's label and its column's heading; on a page, the caption of its field in
// the page form or the text of its line before it.
std::string quantityOf(std::string_view formatted, int fieldWidth) {
    if (!openQuantities().empty()) return openQuantities().back();
    const std::vector<OpenOutput>& list = openOutputs();
    std::string line = lineInProgressOf(list);
    line.append(formatted);
    std::string_view own = line;
    if (const std::size_t nl = own.rfind('\n'); nl != std::string_view::npos) own.remove_prefix(nl + 1);
    if (!list.empty() && list.back().kind == OutputScope::Kind::Csv) return csvQuantity(list.back(), own);
    if (!list.empty() && contentLine(own)) return contentQuantity(list.back(), own);
    if (!list.empty() && rowWithoutLabel(own)) {
        const int from = platform::cp932Width(own);
        if (std::string h = columnHeadingAbove(list.back(), from, from + std::max(fieldWidth, 1)); !h.empty()) return h;
    }
    std::string q = quantityBefore(own);
    if (q.empty() && !list.empty() && goesOnWithFormula(own)) q = formulaNameAbove(linesAbove(list.back(), 8));
    return q;
}

ValueNameProbe g_valueProbe;

// The probe of a number formatted into the call's text `formatted` from `numberAt` on.
void probeValue(const std::string& name, std::string_view formatted, std::size_t numberAt) {
    ValueNameSeen seen;
    const std::vector<OpenOutput>& list = openOutputs();
    seen.output = list.empty() ? std::string() : list.back().name;
    seen.kind = list.empty() ? OutputScope::Kind::File : list.back().kind;
    seen.name = name;
    seen.line = lineInProgressOf(list) + std::string(formatted);
    seen.number = std::string(formatted.substr(std::min(numberAt, formatted.size())));
    if (const std::size_t nl = seen.line.rfind('\n'); nl != std::string::npos) seen.line.erase(0, nl + 1);
    if (!list.empty()) {
        seen.lineNumber = list.back().lineCount;
        if (list.back().text)
            seen.lineNumber += static_cast<int>(std::count(list.back().text->begin(), list.back().text->end(), '\n'));
    }
    g_valueProbe(seen);
}

// The text of one call as it is built: in a buffer on the stack while it is short, as nearly
// every line is, in a string once it is longer. The call's result is made from it once.
class CallText {
public:
    // Room for `n` more characters at the end, which the caller fills.
    char* extend(std::size_t n) {
        if (!inString_) {
            if (n <= sizeof local_ - size_) {
                char* at = local_ + size_;
                size_ += n;
                return at;
            }
            long_.assign(local_, size_);
            inString_ = true;
        }
        const std::size_t at = long_.size();
        long_.resize(at + n);
        return long_.data() + at;
    }
    void append(std::string_view s) { std::copy(s.begin(), s.end(), extend(s.size())); }
    // The text so far.
    std::string_view view() const { return inString_ ? std::string_view(long_) : std::string_view(local_, size_); }
    std::string result() { return inString_ ? std::move(long_) : std::string(local_, size_); }

private:
    char local_[512];
    std::size_t size_ = 0;
    bool inString_ = false;
    std::string long_;
};

// Appends a number text with its sign, padded to the width; "0" pads after the sign.
void appendNumber(CallText& out, std::string_view sign, std::string_view body, const Conversion& sp) {
    const int len = static_cast<int>(sign.size() + body.size());
    const std::size_t fill = sp.width > len ? static_cast<std::size_t>(sp.width - len) : 0;
    char* o = out.extend(fill + static_cast<std::size_t>(len));
    if (!sp.left && !sp.zero) o = std::fill_n(o, fill, ' ');
    o = std::copy(sign.begin(), sign.end(), o);
    if (!sp.left && sp.zero) o = std::fill_n(o, fill, '0');
    o = std::copy(body.begin(), body.end(), o);
    if (sp.left) std::fill_n(o, fill, ' ');
}

// The digits of a non-negative number written from the front of `format` on (at most
// INT_MAX, as no field is wider); `p` is left after them.
int readCount(const char*& p, const char* end) {
    long long n = 0;
    for (; p != end && *p >= '0' && *p <= '9'; ++p) n = std::min<long long>(n * 10 + (*p - '0'), INT_MAX);
    return static_cast<int>(n);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string cformat(std::string_view format, std::initializer_list<FmtArg> args) {
    const FmtArg* next = args.begin();
    auto take = [&]() -> const FmtArg* { return next != args.end() ? next++ : nullptr; };

    CallText out;
    const char* p = format.data();
    const char* const end = p + format.size();
    while (p != end) {
        if (*p != '%') {
            // The fixed text up to the next conversion, at once.
            const void* percent = std::memchr(p, '%', static_cast<std::size_t>(end - p));
            const char* to = percent ? static_cast<const char*>(percent) : end;
            out.append(std::string_view(p, static_cast<std::size_t>(to - p)));
            p = to;
            continue;
        }
        const char* const start = p++;
        if (p != end && *p == '%') {
            out.append("%");
            ++p;
            continue;
        }
        Conversion sp;
        for (; p != end; ++p) {
            const char f = *p;
            if (f == '-') sp.left = true;
            else if (f == '+') sp.plus = true;
            else if (f == ' ') sp.space = true;
            else if (f == '0') sp.zero = true;
            else if (f != '#') break;
        }
        if (p != end && *p == '*') {
            long long w = argInt(take());
            if (w < 0) {
                sp.left = true;
                w = -w;
            }
            sp.width = static_cast<int>(w);
            ++p;
        } else if (p != end && isDigit(*p)) {
            sp.width = readCount(p, end);
        }
        if (p != end && *p == '.') {
            ++p;
            if (p != end && *p == '*') {
                const long long pr = argInt(take());
                sp.precision = pr < 0 ? -1 : static_cast<int>(pr);
                ++p;
            } else {
                sp.precision = readCount(p, end);
            }
        }
        while (p != end && (*p == 'l' || *p == 'h' || *p == 'z')) ++p;
        if (p == end) {
            out.append(std::string_view(start, static_cast<std::size_t>(end - start)));
            break;
        }
        const char conv = *p++;
        switch (conv) {
        case 'd':
        case 'i':
        case 'u': {
            const FmtArg* a = take();
            if (a && a->kind == FmtArg::Real && !printableValue(a->d))
                failUnprintableValue(a->d, refusedValueName(out.view(), {}, sp.width));
            const std::size_t numberAt = out.view().size();
            const std::string probed =
                a && a->kind == FmtArg::Real && g_valueProbe ? refusedValueName(out.view(), {}, sp.width) : std::string();
            if (a && a->kind == FmtArg::Int && !printableValue(static_cast<double>(a->i)))
                failUnprintableValue(static_cast<double>(a->i), refusedValueName(out.view(), {}, sp.width));
            const long long v = argInt(a);
            const char* sign = v < 0 ? "-" : (sp.plus ? "+" : (sp.space ? " " : ""));
            const unsigned long long mag =
                v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
            char digits[24];
            const auto res = std::to_chars(digits, digits + sizeof digits, mag);
            appendNumber(out, sign, std::string_view(digits, static_cast<std::size_t>(res.ptr - digits)), sp);
            if (!probed.empty()) probeValue(probed, out.view(), numberAt);
            break;
        }
        case 'x':
        case 'X': {
            const auto v = static_cast<unsigned long long>(argInt(take()));
            const char* digits = conv == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
            char body[16];
            char* first = std::end(body);
            unsigned long long m = v;
            do {
                *--first = digits[m % 16];
                m /= 16;
            } while (m != 0);
            appendNumber(out, "", std::string_view(first, static_cast<std::size_t>(std::end(body) - first)), sp);
            break;
        }
        case 'c': {
            const long long v = argInt(take());
            Conversion cs = sp;
            cs.zero = false;
            const char ch = static_cast<char>(v);
            appendNumber(out, "", std::string_view(&ch, 1), cs);
            break;
        }
        case 's': {
            const FmtArg* a = take();
            std::string_view text = (a && a->kind == FmtArg::Text) ? a->s : std::string_view();
            std::string cut;
            if (sp.precision >= 0) {
                cut = platform::cutToCp932Width(text, sp.precision);
                text = cut;
            }
            // The width counts CP932 bytes; a text as wide or wider stands as it is.
            const int pad = sp.width < 0 ? 0 : sp.width - platform::cp932Width(text);
            const std::size_t fill = pad > 0 ? static_cast<std::size_t>(pad) : 0;
            char* o = out.extend(fill + text.size());
            if (!sp.left) o = std::fill_n(o, fill, ' ');
            o = std::copy(text.begin(), text.end(), o);
            if (sp.left) std::fill_n(o, fill, ' ');
            break;
        }
        case 'f':
        case 'F': {
            const double v = argReal(take());
            if (!printableValue(v)) failUnprintableValue(v, refusedValueName(out.view(), {}, sp.width));
            const std::size_t numberAt = out.view().size();
            const std::string probed = g_valueProbe ? refusedValueName(out.view(), {}, sp.width) : std::string();
            const int decimals = sp.precision < 0 ? 6 : sp.precision;
            char number[64];
            std::string longer;   // a text of more decimals than `number` holds
            std::string_view body(number, platform::formatFixedTo(number, sizeof number, v, decimals));
            if (body.size() > sizeof number) {
                longer = platform::formatFixed(v, decimals);
                body = longer;
            }
            std::string_view sign;
            if (!body.empty() && body[0] == '-') {
                sign = "-";
                body.remove_prefix(1);
            }
            if (sign.empty()) sign = sp.plus ? "+" : (sp.space ? " " : "");
            appendNumber(out, sign, body, sp);
            if (!probed.empty()) probeValue(probed, out.view(), numberAt);
            break;
        }
        default:
            // An unknown conversion is copied as it stands.
            out.append("%");
            out.append(std::string_view(&conv, 1));
            break;
        }
    }
    return out.result();
}

bool printableValue(double value) { return platform::ordinarySize(value); }

void checkPrintable(double value, std::string_view quantity) {
    if (printableValue(value) && !g_valueProbe) return;
    const std::string named = refusedValueName({}, quantity);
    if (!printableValue(value)) failUnprintableValue(value, named);
    probeValue(named, {}, 0);
}

std::string fixedText(double value, int decimals, std::string_view quantity) {
    checkPrintable(value, quantity);
    return platform::formatFixed(value, decimals);
}

std::string fixedTextWidth(double value, int width, int decimals, std::string_view quantity) {
    checkPrintable(value, quantity);
    return platform::formatFixedWidth(value, width, decimals);
}

OutputScope::OutputScope(std::string name, Kind kind) : id_(g_nextOutputId++) {
    OpenOutput o;
    o.id = id_;
    o.name = std::move(name);
    o.kind = kind;
    openOutputs().push_back(std::move(o));
}

OutputScope::~OutputScope() {
    std::vector<OpenOutput>& list = openOutputs();
    for (auto it = list.end(); it != list.begin();) {
        --it;
        if (it->id == id_) {
            list.erase(it);
            break;
        }
    }
}

namespace {

OpenOutput* openOutput(unsigned long id) {
    std::vector<OpenOutput>& list = openOutputs();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->id == id) return &*it;
    return nullptr;
}

void appendLine(std::string& to, std::string_view line) {
    to.append(line);
    to += '\n';
}

void appendOutputLine(OpenOutput& o, std::string_view line) {
    appendLine(o.lines, line);
    ++o.lineCount;
}

}  // namespace

ScopeInFront::ScopeInFront(const OutputScope& scope) {
    std::vector<OpenOutput>& list = openOutputs();
    const auto it = std::find_if(list.begin(), list.end(), [&](const OpenOutput& o) { return o.id == scope.id_; });
    if (it == list.end() || it + 1 == list.end()) return;
    id_ = scope.id_;
    place_ = static_cast<std::size_t>(it - list.begin());
    std::rotate(it, it + 1, list.end());
}

ScopeInFront::~ScopeInFront() {
    if (id_ == 0) return;
    std::vector<OpenOutput>& list = openOutputs();
    const auto it = std::find_if(list.begin(), list.end(), [&](const OpenOutput& o) { return o.id == id_; });
    if (it == list.end()) return;
    const auto to = list.begin() + static_cast<std::ptrdiff_t>(std::min(place_, list.size() - 1));
    if (it > to) std::rotate(to, it, it + 1);
}

void OutputScope::noteLine(std::string_view line) {
    OpenOutput* o = openOutput(id_);
    if (!o) return;
    appendOutputLine(*o, line);
    if (o->kind == Kind::Csv) appendLine(o->rows, line);
}

void OutputScope::beginTitle(int level) {
    OpenOutput* o = openOutput(id_);
    if (!o) return;
    o->titles.resize(std::min(o->titles.size(), static_cast<std::size_t>(std::max(level, 0))));
    o->headings.clear();
    o->rows.clear();
}

void OutputScope::noteTitle(int level, std::string_view line, bool written) {
    beginTitle(level);
    OpenOutput* o = openOutput(id_);
    if (!o) return;
    if (written) appendOutputLine(*o, line);
    o->titles.resize(static_cast<std::size_t>(std::max(level, 0)));
    o->titles.emplace_back(line);
}

void OutputScope::noteHeading(std::string_view line, bool written) {
    OpenOutput* o = openOutput(id_);
    if (!o) return;
    if (written) appendOutputLine(*o, line);
    // A heading after rows begins the headings of the rows after it.
    if (!o->rows.empty()) {
        o->headings.clear();
        o->rows.clear();
    }
    o->headings.emplace_back(line);
}

void OutputScope::continueAfter(int lines) {
    if (OpenOutput* o = openOutput(id_)) o->lineCount = lines;
}

TextInProgress::TextInProgress(const std::string& text) {
    std::vector<OpenOutput>& list = openOutputs();
    if (list.empty()) return;
    id_ = list.back().id;
    previous_ = list.back().text;
    list.back().text = &text;
}

void appendFormatted(std::string& text, std::string_view format, std::initializer_list<FmtArg> args) {
    const TextInProgress building(text);
    text += cformat(format, args);
}

TextInProgress::~TextInProgress() {
    if (id_ == 0) return;
    std::vector<OpenOutput>& list = openOutputs();
    if (!list.empty() && list.back().id == id_) list.back().text = previous_;
}

namespace {

// Notes one line written to an output: a form line ("$0  VEZ_DS06.PFM ...") begins an
// instance of its form, a numbered line ("03  text") fills line 03 of it. The latest instance
// of each form is kept, of the forms since the page's last heading (a table's head stays over
// its rows and the sums between them; a heading begins another part of the page, whose tables
// have their own heads).
void noteFormLine(std::vector<WrittenForm>& forms, std::string_view text) {
    constexpr std::size_t kFormsKept = 8;
    page_forms::PageLine p = page_forms::parsePageLine(text);
    if (p.kind == page_forms::LineKind::Heading) {
        forms.clear();
        return;
    }
    if (p.kind == page_forms::LineKind::Form) {
        forms.erase(std::remove_if(forms.begin(), forms.end(), [&](const WrittenForm& w) { return w.name == p.name; }),
                    forms.end());
        if (forms.size() == kFormsKept) forms.erase(forms.begin());
        forms.push_back({std::move(p.name), {}});
        return;
    }
    if (p.kind == page_forms::LineKind::Content && !forms.empty())
        forms.back().contents[p.number] = std::move(p.text);
}

// Notes every whole line of `text` ("\n" ends a line, a CR before it is dropped).
void noteFormLines(std::vector<WrittenForm>& forms, std::string_view text) {
    std::size_t from = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', from)) {
        std::string_view line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        noteFormLine(forms, line);
        from = end + 1;
    }
}


std::vector<WrittenForm> writtenFormsOf(const OpenOutput& o) {
    noteFormLines(o.forms, std::string_view(o.lines).substr(o.formsRead));
    o.formsRead = o.lines.size();
    std::vector<WrittenForm> forms = o.forms;
    if (o.text) noteFormLines(forms, *o.text);
    return forms;
}

std::string lineInProgressOf(const std::vector<OpenOutput>& list) {
    if (list.empty() || !list.back().text) return {};
    const std::string& text = *list.back().text;
    const std::size_t end = text.rfind('\n');
    return end == std::string::npos ? text : text.substr(end + 1);
}

}  // namespace

std::vector<WrittenForm> writtenForms() {
    const std::vector<OpenOutput>& list = openOutputs();
    return list.empty() ? std::vector<WrittenForm>{} : writtenFormsOf(list.back());
}

std::string lineInProgress() { return lineInProgressOf(openOutputs()); }

namespace {

// The page forms of the run's program folder, read once each in a run.
std::unique_ptr<page_forms::FormLibrary>& runForms() {
    static std::unique_ptr<page_forms::FormLibrary> library;
    return library;
}

page_forms::FormLibrary& pageForms() {
    std::unique_ptr<page_forms::FormLibrary>& library = runForms();
    if (!library) library = std::make_unique<page_forms::FormLibrary>(programFolder());
    return *library;
}

}  // namespace

std::string formFieldCaption(const std::vector<WrittenForm>& forms, int slot) {
    if (forms.empty()) return {};
    std::vector<std::string> notes;
    std::vector<page_forms::FormInstance> instances;
    for (const WrittenForm& w : forms) instances.push_back({pageForms().find(w.name, notes), w.contents});
    const page_forms::FormInstance current = instances.back();
    instances.pop_back();
    return page_forms::fieldCaption(current, slot, {instances.rbegin(), instances.rend()});
}

namespace {

std::string formTextBeforeField(const std::vector<WrittenForm>& forms, int slot) {
    std::vector<std::string> notes;
    return page_forms::textBeforeField({pageForms().find(forms.back().name, notes), forms.back().contents}, slot);
}

std::vector<std::string> formLinesAboveField(const std::vector<WrittenForm>& forms, int slot) {
    std::vector<std::string> notes;
    return page_forms::linesAboveField({pageForms().find(forms.back().name, notes), forms.back().contents}, slot);
}

}  // namespace

QuantityScope::QuantityScope(std::string name) { openQuantities().push_back(std::move(name)); }

QuantityScope::~QuantityScope() { openQuantities().pop_back(); }

namespace {

// The cells of a CSV row (its commas part them).
std::vector<std::string_view> csvCells(std::string_view row) {
    std::vector<std::string_view> cells;
    for (std::size_t from = 0;;) {
        const std::size_t comma = row.find(',', from);
        cells.push_back(row.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) return cells;
        from = comma + 1;
    }
}

}  // namespace

std::string csvColumnHeading(std::string_view groupRow, std::string_view headRow, int column) {
    const std::vector<std::string_view> groups = csvCells(groupRow), heads = csvCells(headRow);
    std::string heading;
    for (int c = std::min(column, static_cast<int>(groups.size()) - 1); c >= 0; --c)
        if (!groups[static_cast<std::size_t>(c)].empty()) {
            heading = groups[static_cast<std::size_t>(c)];
            break;
        }
    if (column >= 0 && column < static_cast<int>(heads.size()) && !heads[static_cast<std::size_t>(column)].empty())
        heading += (heading.empty() ? "" : " ") + std::string(heads[static_cast<std::size_t>(column)]);
    return heading;
}

QuantityHeading::QuantityHeading(std::string name) { openHeadings().push_back(std::move(name)); }

QuantityHeading::~QuantityHeading() { openHeadings().pop_back(); }

std::string currentQuantityHeading() {
    std::string joined;
    for (const std::string& h : openHeadings()) joined += (joined.empty() ? "" : " ") + h;
    return joined;
}

std::string currentQuantityName() {
    const std::vector<std::string>& list = openQuantities();
    return list.empty() ? std::string() : list.back();
}

namespace {

// The words of the cells before `column` that name something: a row's label.
std::string rowLabel(std::string_view row, std::size_t column) {
    const std::vector<std::string_view> cells = csvCells(row);
    std::string label;
    for (std::size_t c = 0; c < column && c < cells.size(); ++c) {
        const std::vector<std::string> words = captionWords(cells[c]);
        const std::string named = joinCaption(words, 0, words.size());
        if (!named.empty()) label += (label.empty() ? "" : " ") + named;
    }
    return label;
}

// The heading of `column` under the heading rows: of each row but the last the nearest cell at
// or before the column that is not empty (a group over the columns after it), then the column's
// own cell of the last row.
std::string tableHeading(const std::vector<std::string>& rows, std::size_t column) {
    std::string heading;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string_view> cells = csvCells(rows[r]);
        std::string_view cell;
        if (r + 1 < rows.size()) {
            for (std::size_t c = std::min(column + 1, cells.size()); c > 0 && cell.empty(); --c) cell = cells[c - 1];
        } else if (column < cells.size()) {
            cell = cells[column];
        }
        const std::vector<std::string> words = captionWords(cell);
        const std::string named = joinCaption(words, 0, words.size());
        if (!named.empty()) heading += (heading.empty() ? "" : " ") + named;
    }
    return heading;
}

}  // namespace

namespace {

// The quantity of a number in a row of a CSV table: the text of its cell before it when that
// names something (a line of a formula), else its row's label and its column's heading. (A row
// whose label stands on the row above is named so by its writer: QuantityHeading.)
std::string csvQuantity(const OpenOutput& o, std::string_view row) {
    const std::size_t column = static_cast<std::size_t>(std::count(row.begin(), row.end(), ','));
    const std::size_t cellStart = row.rfind(',') == std::string_view::npos ? 0 : row.rfind(',') + 1;
    if (std::string q = quantityBefore(row.substr(cellStart)); !q.empty()) return q;
    // A cell that goes on with a formula begun in the cell above.
    if (goesOnWithFormula(row.substr(cellStart))) {
        std::vector<std::string> above;
        std::string_view rows = o.rows;
        while (!rows.empty() && above.size() < 8) {
            rows.remove_suffix(1);   // its "\n"
            const std::size_t nl = rows.rfind('\n');
            const std::string_view last = nl == std::string_view::npos ? rows : rows.substr(nl + 1);
            const std::vector<std::string_view> cells = csvCells(last);
            above.emplace_back(column < cells.size() ? cells[column] : std::string_view());
            rows = nl == std::string_view::npos ? std::string_view() : rows.substr(0, nl + 1);
        }
        if (std::string q = formulaNameAbove(above); !q.empty()) return q;
    }
    const std::string label = rowLabel(row, column);
    const std::string heading = tableHeading(o.headings, column);
    if (label.empty()) return heading;
    return heading.empty() ? label : label + " " + heading;
}

// The text of a heading or title as the box shows it: marks left out, blanks made one.
std::string plainWords(std::string_view text) {
    std::string out;
    for (const std::string& w : captionWords(page_forms::withoutPageMarks(text))) out += (out.empty() ? "" : " ") + w;
    return out;
}

// The headings of a page over the line being written: the latest of each level from 1 on (a
// case, a tide level, a section, a table of them), the outermost first.
std::vector<std::string> pageHeadings(const OpenOutput& o) {
    const auto note = [](std::vector<std::string>& levels, std::string_view text) {
        std::size_t from = 0;
        for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', from)) {
            std::string_view line = text.substr(from, end - from);
            from = end + 1;
            if (line.size() < 3 || line[0] != '$' || (line[1] != 'M' && line[1] != 'N')) continue;
            const page_forms::PageLine p = page_forms::parsePageLine(line);
            if (p.kind != page_forms::LineKind::Heading || p.digit < 1) continue;
            levels.resize(static_cast<std::size_t>(p.digit - 1));
            levels.push_back(plainWords(p.text));
        }
    };
    note(o.headingLevels, std::string_view(o.lines).substr(o.headingsRead));
    o.headingsRead = o.lines.size();
    std::vector<std::string> levels = o.headingLevels;
    if (o.text) note(levels, *o.text);
    return levels;
}

// A name that names nothing, holds "=" or is a unit alone, made one that does not: the text
// before its first "=", or nothing.
std::string soundName(std::string_view name) {
    const std::vector<std::string> words = wordsWithEquals(name);
    std::size_t to = 0;
    while (to < words.size() && words[to] != "=") ++to;
    if (joinCaption(words, 0, to).empty()) return {};
    std::string out;
    for (std::size_t i = 0; i < to; ++i) out += (out.empty() ? "" : " ") + words[i];
    return out;
}

// The line of the output that the number goes on, counted from 1.
int lineNumberInProgress(const OpenOutput& o) {
    int n = o.lineCount;
    if (o.text) n += static_cast<int>(std::count(o.text->begin(), o.text->end(), '\n'));
    return n + 1;
}

}  // namespace

std::string refusedValueName(std::string_view formatted, std::string_view quantity, int fieldWidth) {
    const std::vector<OpenOutput>& list = openOutputs();
    // A number of a page's heading line ("$M1 H.W.L. +1.800m"): named by the heading's text before
    // it, under the headings above that heading.
    std::string own = lineInProgressOf(list);
    own.append(formatted);
    if (const std::size_t nl = own.rfind('\n'); nl != std::string::npos) own.erase(0, nl + 1);
    int headingLevel = -1;
    if (own.size() >= 3 && own[0] == '$' && (own[1] == 'M' || own[1] == 'N') && std::isdigit(static_cast<unsigned char>(own[2])))
        headingLevel = own[2] - '0';
    std::string named;
    if (!quantity.empty()) named = soundName(quantity);
    else if (headingLevel >= 0 && openQuantities().empty()) named = soundName(quantityBefore(own.substr(std::min<std::size_t>(4, own.size()))));
    else named = soundName(quantityOf(formatted, fieldWidth));
    // The places the output gives (the page's headings, the table's titles), then the writer's
    // (a block, an element, a section of the rows it writes).
    std::vector<std::string> places;
    if (!list.empty()) {
        const bool csv = list.back().kind == OutputScope::Kind::Csv;
        std::vector<std::string> outer = csv ? list.back().titles : pageHeadings(list.back());
        if (headingLevel >= 1 && outer.size() > static_cast<std::size_t>(headingLevel - 1))
            outer.resize(static_cast<std::size_t>(headingLevel - 1));
        for (const std::string& t : outer) places.push_back(csv ? plainWords(t) : t);
    }
    for (const std::string& h : openHeadings()) places.push_back(h);
    std::string context;
    for (const std::string& raw : places) {
        const std::string place = soundName(raw);
        if (place.empty() || named.find(place) != std::string::npos || context.find(place) != std::string::npos) continue;
        context += (context.empty() ? "" : " ") + place;
    }
    if (named.empty()) {
        // Nothing on the line names it: its place in the output.
        named = list.empty() ? std::string("計算値") : std::to_string(lineNumberInProgress(list.back())) + " 行目の数値";
    }
    return context.empty() ? named : context + " " + named;
}

void setValueNameProbe(ValueNameProbe probe) { g_valueProbe = std::move(probe); }

void forgetPageForms() { runForms().reset(); }

bool currentOutputIsMessage() {
    const std::vector<OpenOutput>& list = openOutputs();
    return !list.empty() && list.back().kind == OutputScope::Kind::Message;
}

std::string currentOutputName() {
    const std::vector<OpenOutput>& list = openOutputs();
    return list.empty() ? std::string() : list.back().name;
}

}  // namespace engine
