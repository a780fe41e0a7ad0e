// The worked lines of the report as the viewer lays them out: where a line shows a formula
// with its numbers filled in and then its result, the numbers as printed give the result,
// and a line of the form before it is not printed a second time. Checked on the stability
// page with anchors (the safety factors of every anchor mode) and on the fishing-port wave
// page with the standing wave and the wave trough.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "viewer/app/example_run.h"
#include "viewer/layout.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;

// The rows of the sheets of the pages whose stem is given, as text: cells in their
// columns, a raised run marked "^" (a square: "H^2").
std::vector<std::string> rowsOf(const Report& report, const std::string& stem) {
    std::vector<std::string> rows;
    for (const Sheet& sheet : report.sheets) {
        if (report.pages[sheet.page].stem != stem) continue;
        std::map<int, std::map<int, std::string>> cells;  // row -> column -> text
        for (const PlacedText& t : sheet.texts) {
            int column = t.column;
            Shift last = Shift::None;
            for (const Cell& c : t.cells) {
                std::string text = c.ch;
                if (c.shift == Shift::Super && last != Shift::Super) text = "^" + text;
                last = c.shift;
                cells[t.row][column] = text;
                column += c.width;
            }
        }
        for (const auto& [row, columns] : cells) {
            std::string line;
            for (const auto& [column, text] : columns) line += text;
            rows.push_back(line);
        }
    }
    return rows;
}

// The value of the printed arithmetic of a worked line: numbers, + - × / ^, parentheses,
// π (also after a number: "2π"), coth( ) and cosh( ). Nothing when the text is not such
// arithmetic throughout or holds no operation.
class Arithmetic {
public:
    static std::optional<double> of(const std::string& text) {
        Arithmetic a(text);
        const double v = a.sum();
        a.skip();
        if (!a.ok_ || a.at_ != a.s_.size() || a.operations_ == 0) return std::nullopt;
        return v;
    }

private:
    explicit Arithmetic(std::string text) : s_(std::move(text)) {}
    void skip() {
        while (at_ < s_.size() && s_[at_] == ' ') ++at_;
    }
    bool take(const std::string& token) {
        skip();
        if (s_.compare(at_, token.size(), token) != 0) return false;
        at_ += token.size();
        return true;
    }
    double sum() {
        double v = product();
        for (;;) {
            if (take("+"))
                v += product(), ++operations_;
            else if (take("-"))
                v -= product(), ++operations_;
            else
                return v;
        }
    }
    double product() {
        double v = power();
        for (;;) {
            if (take("×"))
                v *= power(), ++operations_;
            else if (take("/"))
                v /= power(), ++operations_;
            else if (take("π"))
                v *= M_PI, ++operations_;
            else
                return v;
        }
    }
    double power() {
        const double v = factor();
        if (take("^")) return ++operations_, std::pow(v, factor());
        return v;
    }
    double factor() {
        if (take("-")) return -factor();
        if (take("π")) return M_PI;
        for (const char* f : {"coth(", "cosh("}) {
            if (!take(f)) continue;
            const double x = sum();
            ok_ = ok_ && take(")");
            ++operations_;
            return f[2] == 't' ? 1 / std::tanh(x) : std::cosh(x);
        }
        if (take("(")) {
            const double v = sum();
            ok_ = ok_ && take(")");
            return v;
        }
        skip();
        const char* start = s_.c_str() + at_;
        char* end = nullptr;
        const double v = std::strtod(start, &end);
        if (end == start || *start == '+') {
            ok_ = false;
            return 0;
        }
        at_ += static_cast<std::size_t>(end - start);
        return v;
    }
    std::string s_;
    std::size_t at_ = 0;
    int operations_ = 0;
    bool ok_ = true;
};

std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::vector<std::string> split(const std::string& s, const std::string& by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = s.find(by, from)) != std::string::npos; from = at + by.size())
        parts.push_back(s.substr(from, at - from));
    parts.push_back(s.substr(from));
    return parts;
}

struct Checked {
    int worked = 0;
    std::vector<std::string> faults;
};

// Every worked expression of the rows (a part between two " = " that is arithmetic,
// followed by a number) against that number; a row that holds only "= <expression>" goes
// on in the next row that begins with "= ". The results are rounded to 0.001 (a safety
// factor down): the expression may differ from it by the rounding of its operands.
Checked checkWorkedRows(const std::vector<std::string>& rows) {
    Checked c;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string row = trimmed(rows[i]);
        if (row.rfind("= ", 0) == 0 && i + 1 < rows.size() && trimmed(rows[i + 1]).rfind("= ", 0) == 0 &&
            split(row, " = ").size() == 1)
            row += " " + trimmed(rows[i + 1]);
        const auto parts = split(" " + row, " = ");
        for (std::size_t p = 1; p + 1 < parts.size(); ++p) {
            const auto value = Arithmetic::of(parts[p]);
            if (!value) continue;
            char* end = nullptr;
            const std::string next = trimmed(parts[p + 1]);
            const double result = std::strtod(next.c_str(), &end);
            if (end == next.c_str()) continue;
            ++c.worked;
            if (std::fabs(*value - result) > 0.002 + 1e-4 * std::fabs(result))
                c.faults.push_back("\"" + row + "\": " + parts[p] + " gives " + std::to_string(*value));
        }
    }
    return c;
}

Report reportOf(const std::string& example, const test::DataSetChange& change, const std::vector<std::string>& fixtures,
                test::Scratch& dir) {
    std::vector<fs::path> extra;
    for (const std::string& f : fixtures) extra.push_back(fs::path(KZ_SOURCE_DIR) / "testdata" / f);
    test::runExample(example, dir.path(), -1, change, extra);
    return buildReport(dir.path());
}

TEST(WorkedLines, SafetyFactorsWithAnchorsGiveTheirValues) {
    struct Case {
        const char* what;
        int kind, forceMode, momentMode;
    };
    const Case cases[] = {
        {"forces and moments of the anchor as loads", 0, 0, 0},
        {"as resistances", 1, 1, 1},
        {"horizontal force left out", 0, 2, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        test::Scratch dir("kz_worked_lines_");
        const Report report = reportOf(
            "caisson_breakwater",
            [&](design::DataSet& ds) { test::anchorTheCaisson(ds, k.kind, k.forceMode, k.momentMode, 85); },
            test::kAnchorProducts, dir);
        if (HasFatalFailure()) return;
        const auto rows = rowsOf(report, "SHOUSA");
        ASSERT_FALSE(rows.empty());
        const Checked c = checkWorkedRows(rows);
        for (const std::string& f : c.faults) ADD_FAILURE() << f;
        // Every sliding and overturning check has its worked line.
        int checks = 0;
        for (const std::string& r : rows) {
            const std::string t = trimmed(r);
            if (t.rfind("Fs = ", 0) == 0 || t.rfind("Fo = ", 0) == 0) ++checks;
        }
        EXPECT_GT(checks, 4);
        EXPECT_GE(c.worked, checks);
    }
}

TEST(WorkedLines, FishingPortStandingWaveAndTroughGiveTheirValuesAndPrintEachLineOnce) {
    struct Case {
        const char* what;
        int partialBreaking;  // fishingPortOptions[4]: 0 considered, 1 not
    };
    for (const Case& k : {Case{"partial breaking considered", 0}, Case{"partial breaking not considered", 1}}) {
        SCOPED_TRACE(k.what);
        test::Scratch dir("kz_worked_lines_");
        const Report report = reportOf(
            "block_wall",
            [&](design::DataSet& ds) {
                ds.waves.fishingPortOptions[0] = 2;
                ds.waves.fishingPortOptions[4] = static_cast<int16_t>(k.partialBreaking);
                ds.waves.significantWaveHeight[0] = 2.0;
                ds.waves.significantWaveHeight[1] = 2.0;
                for (int t = 0; t < 2; ++t) ds.activeCases.caseSwitch[t][0][1] = 1;
            },
            {}, dir);
        if (HasFatalFailure()) return;
        const auto rows = rowsOf(report, "HAATSU");
        ASSERT_FALSE(rows.empty());
        const Checked c = checkWorkedRows(rows);
        for (const std::string& f : c.faults) ADD_FAILURE() << f;
        // δ0, p1, p2 and the partial breaking pressure of the standing wave's crest, δ0, p1
        // and p2 of its trough.
        EXPECT_GE(c.worked, 4 + 3);
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            if (trimmed(rows[i]).empty()) continue;
            EXPECT_NE(rows[i], rows[i + 1]) << "printed twice: " << rows[i];
        }
    }
}

}  // namespace
}  // namespace viewer
