/*
 * Turns the lines of a report page into a PageFile and puts page file names in report order.
 * readPage fetches the lines and hands them to parsePage, which takes the first two as title and
 * stamp and sends the rest through parsePageLine until the end line. splitPageName cuts a file
 * name into number and stem; parsePage stores both, and pageOrderLess compares them, with a
 * constant table of stems to settle pages of the same number. The functions keep no state between
 * calls.
 */
#include "page_forms/page_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "platform/files.h"
#include "platform/letter_case.h"
#include "platform/textfile.h"

namespace page_forms {

namespace {

using platform::upper;

// The size check comes first, since the subtraction would wrap round for a text shorter than the
// tail.
bool endsWithNoCase(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && upper(s.substr(s.size() - tail.size())) == upper(tail);
}

// The result is a view into the caller's text, so a caller that keeps it must copy it.
std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The blank-separated words of a text.
std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        if (j > i) out.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// An empty text is no number: a "$R" with nothing after it is not a block size, and a blank stamp
// column makes the stamp invalid.
bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects digits only, which the callers check beforehand. Stopping at 1000000 keeps a long run of
// digits from overflowing: "12345678" gives 1000000.
int toInt(std::string_view s) {
    long v = 0;
    for (char c : s) {
        v = v * 10 + (c - '0');
        if (v > 1000000) return 1000000;
    }
    return static_cast<int>(v);
}

// The engine's stems in the order of its page-number table.
constexpr std::array<const char*, 22> kStemOrder = {
    "CHKLST", "HAKOU", "SKJKN", "HAATSU", "TSUNAMI", "JIJYU", "FURYOKU", "FURYOKUA",
    "FURYOKUB", "FURYOKUC", "DOSUI", "GAIRYOKU", "SHOUSA", "ANCHOR", "HENSIN", "URAGOME",
    "SNAKA", "SHIJI", "GENKAI", "KTWAKU", "KEKA", "KEKB"};

// The comparison is exact, so the stem must be in upper case, as splitPageName leaves it. A stem
// outside the table gets 22, one past the last entry, and so sorts after the listed ones.
int stemRank(const std::string& stem) {
    for (std::size_t i = 0; i < kStemOrder.size(); ++i)
        if (stem == kStemOrder[i]) return static_cast<int>(i);
    return static_cast<int>(kStemOrder.size());
}

}  // namespace

std::string Stamp::display() const {
    if (!valid) return raw;
    char buf[64];
    // parsePage fills the values from columns of four characters, so even six values of four
    // digits fit the buffer.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%02d %02d:%02d:%02d", values[0], values[1], values[2], values[3],
                  values[4], values[5]);
    return buf;
}

PageLine parsePageLine(std::string_view line) {
    PageLine p;
    // A content line first: most lines of a page are (its text is the rest of the line).
    if (line.size() >= 2 && line[0] >= '0' && line[0] <= '9') {
        std::size_t d = 0;
        while (d < line.size() && line[d] >= '0' && line[d] <= '9') ++d;
        if (d >= 2 && d <= 3 && (d == line.size() || line[d] == ' ' || line[d] == '\t')) {
            p.kind = LineKind::Content;
            p.number = toInt(line.substr(0, d));
            // In "01     A" five blanks follow the number: two are removed and three stay in the
            // text.
            std::string_view rest = line.substr(d);
            // "NN" and two blanks, then the text (whose own blanks belong to it); a few
            // writers put a tab after the number instead of the two blanks.
            if (!rest.empty() && rest.front() == '\t')
                rest.remove_prefix(1);
            else
                for (int b = 0; b < 2 && !rest.empty() && rest.front() == ' '; ++b) rest.remove_prefix(1);
            p.text.assign(rest.data(), rest.size());
            return p;
        }
    }
    // From here the text is the whole line and the kind is still Text, so a branch that gives up
    // can simply return and the line prints as it stands.
    p.text = std::string(line);
    if (line.size() >= 2 && line[0] == '$') {
        const char k = line[1];
        if ((k == 'M' || k == 'N') && line.size() >= 3 && line[2] >= '0' && line[2] <= '9') {
            p.kind = LineKind::Heading;
            p.summary = k == 'N';
            p.digit = line[2] - '0';
            std::string_view rest = line.substr(3);
            if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            p.text.assign(rest.data(), rest.size());
            return p;
        }
        if (k >= '0' && k <= '9') {
            // The first word decides: with a ".PFM" ending it is the form's name and is consumed;
            // otherwise it is left for the loop below, which takes it as the figure.
            const auto w = words(line.substr(2));
            std::size_t i = 0;
            p.digit = k - '0';
            if (i < w.size() && endsWithNoCase(w[i], ".PFM")) {
                p.kind = LineKind::Form;
                p.name = w[i++];
            } else {
                p.kind = LineKind::Figure;
            }
            for (; i < w.size(); ++i) {
                // "/F" is tested first so that it cannot be taken for a figure name; of the other
                // words only the first counts.
                if (upper(w[i]) == "/F") p.total = true;
                else if (p.figure.empty()) p.figure = w[i];
            }
            // A form name that is not a ".PFM" (a line that names nothing) prints as text.
            if (p.kind == LineKind::Figure && p.figure.empty()) p.kind = LineKind::Text;
            // Must follow the fallback to Text above: a bare "$0" keeps its line as text, a real
            // figure line has none.
            if (p.kind == LineKind::Figure) p.text.clear();
            return p;
        }
        if (k == 'H') {
            p.kind = LineKind::RunningHeader;
            p.name = std::string(trimBlanks(line.substr(2)));
            return p;
        }
        if (k == 'R') {
            const std::string_view n = trimBlanks(line.substr(2));
            if (allDigits(n)) {
                p.kind = LineKind::BlockSize;
                p.number = toInt(n);
                return p;
            }
            return p;
        }
        // Blanks after "$E" are allowed, but any other character leaves the line plain text.
        if (k == 'E' && trimBlanks(line.substr(2)).empty()) {
            p.kind = LineKind::End;
            return p;
        }
        return p;
    }
    return p;
}

PageFile parsePage(const std::vector<std::string>& lines, const std::string& fileName) {
    PageFile page;
    page.fileName = fileName;
    splitPageName(fileName, page.number, page.stem);
    if (!lines.empty()) page.title = lines[0];
    if (lines.size() >= 2) {
        const std::string& s = lines[1];
        page.stamp.raw = std::string(trimBlanks(s));
        // Six columns of four characters make 24, so a shorter line cannot be a stamp, and the
        // title can be cut at 24 below. "  26   4   3   9   5   7" gives 26, 4, 3, 9, 5, 7.
        bool ok = s.size() >= 24;
        for (int i = 0; ok && i < 6; ++i) {
            const std::string_view f = trimBlanks(std::string_view(s).substr(static_cast<std::size_t>(i) * 4, 4));
            ok = allDigits(f);
            // Values read before a bad column stay filled, so they mean something only when
            // `valid` is set.
            if (ok) page.stamp.values[i] = toInt(f);
        }
        if (ok) {
            page.stamp.valid = true;
            std::string_view title = std::string_view(s).substr(24);
            // Eight blanks stand before the data title.
            for (int b = 0; b < 8 && !title.empty() && title.front() == ' '; ++b) title.remove_prefix(1);
            page.stamp.dataTitle = std::string(title);
        }
    }
    for (std::size_t i = 2; i < lines.size(); ++i) {
        // Dropped before parsing, since parsePageLine would return such a line as printable text.
        if (lines[i].rfind("##", 0) == 0) continue;
        PageLine p = parsePageLine(lines[i]);
        // The end line is recorded in `ended` only and is not stored among the lines.
        if (p.kind == LineKind::End) {
            page.ended = true;
            break;
        }
        page.lines.push_back(std::move(p));
    }
    return page;
}

bool pageEndsWithEndLine(const std::string& stem) {
    const std::string u = upper(stem);
    return u != "HAKOU" && u != "SNAKA" && u != "TRIAL" && u.rfind("FYJ", 0) != 0;
}

bool pageCutShort(const PageFile& page) { return !page.ended && pageEndsWithEndLine(page.stem); }

std::optional<PageFile> readPage(const fs::path& path) {
    auto lines = platform::readTextLines(path);
    if (!lines) return std::nullopt;
    PageFile page = parsePage(*lines, path.filename().string());
    // parsePage knows only the file name, so a page parsed straight from lines has an empty path.
    page.path = path;
    return page;
}

void splitPageName(const std::string& fileName, int& number, std::string& stem) {
    std::string_view n(fileName);
    // The ending goes first, so "12.PDT" gives 12 and an empty stem. A name without digits gives
    // -1, which keeps it apart from page 0.
    if (endsWithNoCase(n, ".PDT")) n.remove_suffix(4);
    std::size_t d = 0;
    while (d < n.size() && n[d] >= '0' && n[d] <= '9') ++d;
    number = d == 0 ? -1 : toInt(n.substr(0, d));
    stem = upper(n.substr(d));
}

bool pageOrderLess(const std::string& a, const std::string& b) {
    int na = 0, nb = 0;
    std::string sa, sb;
    splitPageName(a, na, sa);
    splitPageName(b, nb, sb);
    const bool ha = na >= 0, hb = nb >= 0;
    // Settled before the numbers are compared, because -1 would otherwise sort first instead of
    // last.
    if (ha != hb) return ha;
    if (na != nb) return na < nb;
    const int ra = stemRank(sa), rb = stemRank(sb);
    // The table outranks the alphabet: 13SHOUSA (rank 12) comes before 13ANCHOR (rank 13).
    // Unlisted stems share one rank and fall through to the comparison by name.
    if (ra != rb) return ra < rb;
    if (sa != sb) return sa < sb;
    // Names that differ only in letter case or leading zeros tie up to here; comparing them whole
    // gives a definite order.
    return a < b;
}

std::vector<fs::path> pageFilesInOrder(const fs::path& folder) {
    std::vector<fs::path> files = platform::globNoCase(folder, "*.PDT");
    std::sort(files.begin(), files.end(), [](const fs::path& x, const fs::path& y) {
        return pageOrderLess(x.filename().string(), y.filename().string());
    });
    return files;
}

}  // namespace page_forms
