// Test fixtures (included by tests only): files of the older generations and of the
// sibling quay-wall program, built item by item from their layout tables, independently of
// the reader's walks.
//
// Every item gets a value of its own (reals k + 0.25, integers 101, 102, ...), so that an
// item read into the wrong target shows; items whose value steers the reader (versions,
// counts, switches) have fixed values, and a test may set any item by its label before the
// file is built. An item that stands in several places (one per section, per row) keeps its
// values under one label, in file order.
#pragma once
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/textfile.h"

namespace design::legacy::test {

// Builds text files in the old layouts and keeps each number and text beside the lines under its
// item label, so that a test can compare what the reader made with what was written. The builders
// below call ints, reals and text in file order. A value comes first from what the test has set,
// then from the given values, then from a counter. Most row counts are read back from the recorded
// values, so a count set by a test also changes the rows after it. OldDataSet joins five such
// files and writes them under one stem.
class OldFile {
public:
    // Items set by the test before building: label -> values, taken in file order.
    std::map<std::string, std::vector<double>> set;
    // Taken in file order like the numbers. An empty string set here is written as an empty line,
    // whereas an empty given text asks for a generated one.
    std::map<std::string, std::vector<std::string>> setText;

    // What was written: label -> values (texts) in file order.
    std::map<std::string, std::vector<double>> values;
    // Texts are kept as written, blanks included, so a test that expects a trimmed name has to
    // spell out the trimmed text.
    std::map<std::string, std::vector<std::string>> texts;
    // A line is finished as soon as its item is added; changing `set` afterwards does not alter
    // it.
    std::vector<std::string> lines;
    // Label -> number of lines written when its last item was written.
    std::map<std::string, std::size_t> linesAfter;

    // One line of n reals or integers; `given` are the values of an item that steers the
    // reader (used unless the test set the item).
    void reals(const std::string& label, int n) { items(label, n, {}, true); }
    // The given values may be fewer than n: {4} for two integers fixes the first and leaves the
    // second to the counter.
    void ints(const std::string& label, int n, std::vector<double> given = {}) { items(label, n, given, false); }
    // The position in setText is kept per label, so the second F22.old line takes the second text
    // set for it. Generated texts are numbered across all labels: if a test sets none, the four
    // F22.old lines of a main file carry 1 to 4, and the next generated one reads "F29.1 text 5".
    void text(const std::string& label, const std::string& given = "") {
        std::string s = given;
        auto it = setText.find(label);
        std::size_t& used = textUsed_[label];
        if (it != setText.end() && used < it->second.size())
            s = it->second[used++];
        else if (given.empty())
            s = label + " text " + std::to_string(++textNo_);
        texts[label].push_back(s);
        lines.push_back(s);
        linesAfter[label] = lines.size();
    }
    // A string item on a line of its own, quoted.
    void quoted(const std::string& label, const std::string& s) {
        // setText has no effect on such an item, and a quote inside the string is not doubled.
        texts[label].push_back(s);
        lines.push_back("\"" + s + "\"");
        linesAfter[label] = lines.size();
    }
    // Leaves no entry in values, texts or linesAfter, so at(), textAt() and cutAfter() do not know
    // the line.
    void raw(const std::string& line) { lines.push_back(line); }

    // Throws for an unknown label or a missing entry, so a mistyped label ends the test with its
    // name instead of comparing with a default. Unlike values[label], it does not create an entry.
    double at(const std::string& label, std::size_t k = 0) const {
        auto it = values.find(label);
        if (it == values.end() || k >= it->second.size()) throw std::out_of_range("fixture item " + label);
        return it->second[k];
    }
    // Throws like at(). The reference can become invalid when another text is added under the same
    // label, because the list may move.
    const std::string& textAt(const std::string& label, std::size_t k = 0) const {
        auto it = texts.find(label);
        if (it == texts.end() || k >= it->second.size()) throw std::out_of_range("fixture text " + label);
        return it->second[k];
    }
    // The lines up to and including the last line of `label`.
    std::vector<std::string> cutAfter(const std::string& label) const {
        // Each item of a label overwrites linesAfter, so the cut lies behind the last one. For a
        // label that was not written, map::at throws.
        return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(linesAfter.at(label))};
    }
    bool write(const std::filesystem::path& p) const { return platform::writeTextLines(p, lines); }

private:
    // Values are chosen one at a time, so a line can be mixed: with s0.18 set to {20, 7}, the
    // first two of eight numbers are 20 and 7 and the other six are generated. The position in
    // `set` belongs to the label and runs on over repeated items, while `given` starts again at
    // index 0 on each line.
    void items(const std::string& label, int n, const std::vector<double>& given, bool real) {
        auto it = set.find(label);
        std::size_t& used = used_[label];
        std::string line;
        for (int k = 0; k < n; ++k) {
            double v;
            if (it != set.end() && used < it->second.size())
                v = it->second[used++];
            else if (static_cast<std::size_t>(k) < given.size())
                v = given[static_cast<std::size_t>(k)];
            else
                v = real ? ++realNo_ + 0.25 : ++intNo_ + 100;
            // The double itself is recorded. The text has up to 15 significant digits, enough for
            // the short decimals of the tests and the generated quarters to read back as the same
            // double.
            values[label].push_back(v);
            char buf[40];
            std::snprintf(buf, sizeof buf, "%.15g", v);
            if (k) line += ',';
            line += buf;
        }
        lines.push_back(line);
        linesAfter[label] = lines.size();
    }
    // How many entries of `set` and setText each label has used up. A label starts at 0 on its
    // first use, because operator[] creates the entry.
    std::map<std::string, std::size_t> used_, textUsed_;
    // Shared by all labels of one file, so no two generated reals are alike and no two generated
    // integers. Set and given values do not advance them, so setting an item changes the generated
    // numbers after it. Each OldFile starts anew, so two files of a set can hold the same numbers.
    int realNo_ = 0, intNo_ = 0, textNo_ = 0;
};

// The counts and switches of an old main file that steer the reader, as the builder gives
// them unless a test sets the item.
inline std::vector<double> repeat(int n, double v) { return std::vector<double>(static_cast<std::size_t>(n), v); }

// A full force row of the later blocks: name (with blanks around it), the four force
// values, the keep-sign switch, five partial factors and 15 check-point flags.
inline void fullForceRow(OldFile& f, const std::string& label) {
    // operator[] creates an empty list for the first row, so numbering starts at 0. It goes on
    // over all cases of the label: the row number in the name is the position in the file and not
    // the position within its case.
    const std::size_t k = f.texts[label + ".name"].size();
    f.text(label + ".name", "  " + label + " 行" + std::to_string(k) + "  ");
    f.reals(label + ".f", 4);
    f.ints(label + ".keep", 1, {0});
    f.reals(label + ".pf", 5);
    f.ints(label + ".flags", 15);
}

// Row counts of force cases, each a line of its own followed by its rows.
inline void forceCases(OldFile& f, const std::string& label, int cases, std::vector<double> counts) {
    // A short list means no rows for the remaining cases. {1, 2, 0, 0, 0, 1} for 16 cases leaves
    // cases 6 to 15 empty and gives 4 rows in all: row 0 in case 0, rows 1 and 2 in case 1, row 3
    // in case 5.
    counts.resize(static_cast<std::size_t>(cases), 0);
    for (int c = 0; c < cases; ++c) {
        f.ints(label + ".count", 1, {counts[static_cast<std::size_t>(c)]});
        const int n = static_cast<int>(f.values[label + ".count"].back());
        for (int r = 0; r < n; ++r) fullForceRow(f, label);
    }
}

// Block F of the old main data file (versions 3002 to 4004).
inline void buildOldMainFileLater(OldFile& f, int version) {
    // Row counts of the eight older force cases. F11, F15 and F18 repeat over them, so they have
    // to be the counts that block E has written, including those set by a test.
    const std::vector<double> e3 = version >= 2203 ? f.values["E3.counts"] : repeat(8, 0);
    if (version >= 3002) {
        f.ints("F1.i", 2);
        f.reals("F1.H6", 1);
        f.reals("F1.H7to9", 6);
        f.reals("F1.H10", 8);
        f.reals("F1.H11", 6);
        f.reals("F1.old", 1);
        f.reals("F1.H16to20", 5);
        f.reals("F1.col2", 7);
    }
    if (version >= 3003) f.ints("F2", 5);
    if (version >= 3004) {
        f.ints("F3.W11", 8);
        f.reals("F3.W12", 8);
        f.reals("F3.W13", 8);
        f.ints("F3.W14", 8);
        f.reals("F3.W15", 24);
        f.ints("F3.L13", 8);
        f.reals("F3.L14", 8);
        f.reals("F3.L15", 8);
        f.ints("F3.L16", 8);
        f.ints("F3.L41", 16);
        f.reals("F3.L42", 16);
        f.reals("F3.L43", 16);
        f.ints("F3.L44", 16);
    }
    if (version >= 3005) f.ints("F4", 1);
    if (version >= 3006) f.ints("F5", 2);
    if (version >= 3008) {
        f.reals("F6.KF", 2);
        f.ints("F6.n", 1, {2});
        for (int r = 0; r < f.at("F6.n"); ++r) f.reals("F6.rows", 4);
        f.reals("F6.H48.4", 1);
    }
    if (version >= 3010)
        for (int s = 0; s < f.at("A23", 0); ++s) {
            // The first entry of A23 says how often this group repeats. With its 2, the counts are
            // 2 and 1, so F7.rows holds three rows.
            f.ints("F7.count", 1, {s == 0 ? 2.0 : 1.0});
            for (int r = 0; r < f.values["F7.count"].back(); ++r) f.reals("F7.rows", 6);
            f.ints("F7.G15.i", 1);
            f.reals("F7.G15.f", 3);
            f.reals("F7.G16", 3);
        }
    if (version >= 3012) {
        f.ints("F8.method", 1);
        f.reals("F8.H6to9", 36);
        f.reals("F8.H10H11", 72);
        f.reals("F8.H12to14", 27);
        f.reals("F8.H16to20", 10);
        f.reals("F8.H23", 3);
    }
    if (version >= 3014) f.ints("F9", 1);
    if (version >= 3016) f.reals("F10", 4);
    // One line for each used row, case after case: 28 lines with the default counts, where entry 2
    // belongs to the first row of case 2.
    if (version >= 3017)
        for (double n : e3)
            for (int r = 0; r < n; ++r) f.ints("F11", 1);
    if (version >= 3018) f.reals("F12", 2);
    if (version >= 3019) f.reals("F13", 4);
    if (version >= 3020) f.ints("F14", 1);
    if (version >= 3021)
        for (double n : e3)
            for (int r = 0; r < n; ++r) f.ints("F15", 15);
    if (version >= 3022) {
        f.reals("F16.W22", 8);
        f.reals("F16.L22", 8);
        f.reals("F16.L50", 16);
    }
    if (version >= 3023) f.ints("F17", 1);
    // Block E has room for ten rows per case, and the rows beyond them follow here. With the
    // default counts that is case 6 alone, whose 12 rows leave the indices 10 and 11.
    if (version >= 3024)
        for (double n : e3)
            for (int r = 10; r < n; ++r) {
                f.text("F18.name", "  超過行" + std::to_string(r) + "  ");
                f.reals("F18", 4);
                f.ints("F18.keep", 1);
                f.ints("F18.flags", 15);
            }
    if (version >= 3025) {
        f.reals("F19.W8", 8);
        f.reals("F19.L10", 8);
        f.reals("F19.L38", 16);
    }
    if (version >= 3026) {
        f.ints("F20.1", 1);
        f.reals("F20.2", 1);
        f.ints("F20.3", 1);
    }
    if (version >= 3027) f.ints("F21", 1);
    if (version >= 3032) {
        f.ints("F22.T1", 4);
        f.reals("F22.T3", 4);
        for (int k = 0; k < 4; ++k) f.text("F22.old");
        for (int k = 0; k < 4; ++k) f.text("F22.names", " 潮位" + std::to_string(k) + " ");
    }
    if (version >= 3034) f.ints("F23", 1);
    if (version >= 3035) f.ints("F24", 1);
    if (version >= 3036) f.reals("F25", 4);
    if (version >= 3037) {
        f.ints("F27.T1", 4);
        f.reals("F27.T3to6", 16);
        f.ints("F27.H41.3", 1);
        f.reals("F27.H41.4", 1);
        f.ints("F27.H41.1", 1);
        f.reals("F27.H41.2", 1);
    }
    if (version >= 3038) forceCases(f, "F28", 16, {1, 2, 0, 0, 0, 1});
    if (version >= 4000) {
        f.text("F29.1");
        f.ints("F29.2", 8);
        f.reals("F29.3", 16);
        f.reals("F29.4", 32);
        f.reals("F29.5", 12);
        f.reals("F29.6", 13);
        f.reals("F29.7", 7);
        f.reals("F29.8", 10);
        forceCases(f, "F29.9", 24, {2, 0, 1});
        f.reals("F29.10", 4);
        for (int k = 0; k < 24; ++k) f.text("F29.11", " 標題" + std::to_string(k) + " ");
        f.ints("F29.12", 3);
        forceCases(f, "F29.13", 13, {0, 1});
        f.ints("F29.14.i", 1);
        f.reals("F29.14.f", 3);
        f.ints("F29.15.i", 4);
        f.reals("F29.15.f", 16);
        f.ints("F29.16.i", 3);
        f.reals("F29.16.f", 3);
        f.reals("F29.17", 4);
        forceCases(f, "F29.18", 2, {1, 0});
    }
    if (version >= 4001) {
        // Repeats the row counts of the force group `of`, then writes a switch and two reals for
        // each of its rows. The loop runs over one list of f.values while ints adds to others; new
        // map entries do not move an existing list, but `label` and `of` must differ.
        auto moments = [&f](const std::string& label, const std::string& of) {
            for (double n : f.values[of + ".count"]) {
                f.ints(label + ".count", 1, {n});
                for (int r = 0; r < f.values[label + ".count"].back(); ++r) {
                    f.ints(label + ".sw", 1);
                    f.reals(label + ".m", 2);
                }
            }
        };
        moments("F30.cases", "F29.9");
        moments("F30.limit", "F29.13");
        moments("F30.trial", "F29.18");
    }
    if (version >= 4002) {
        f.ints("F31.codes", 6);
        f.reals("F31.first", 6);
        f.reals("F31.second", 6);
    }
    if (version >= 4004) {
        f.ints("F32.H50", 1);
        f.reals("F32.H51.f", 4);
        f.ints("F32.H51.i", 1);
        f.reals("F32.7", 7);
        f.reals("F32.H54", 3);
        f.ints("F32.H55", 1);
        f.ints("F32.15", 15);
        f.reals("F32.H58", 3);
        f.ints("F32.H59", 2);
    }
}

// The old main data file of `version` (below 2000: the oldest generation, 1130 when `a31`,
// else 1120), every group that the version has, in the order of the layout tables.
inline void buildOldMainFile(OldFile& f, int version, bool a31 = true) {
    // Below 2000 the file has no version line and no A22, A14, A18 and A25 have 1, 1 and 10 values
    // instead of 8, 3 and 14, and nothing follows A31.
    const bool qj2 = version >= 2000;
    // Block A
    if (qj2) f.ints("A1", 1, {double(version)});
    f.text("A2", "  旧データ  ");
    f.ints("A3", 3);
    f.ints("A4", 3);
    f.text("A5", " 旧コメント ");
    f.ints("A6", 1, {1});
    f.ints("A7", 8, {1, 1, 2, 2, 1, 2, 2, 2});
    f.ints("A8", 8, {1, 2, 1, 2, 1, 1, 1, 1});
    f.ints("A9", 3);
    // All 32 switches stand at 1. A test that wants a case left out sets its entry to 2, as the
    // test of the second-direction rows does with entry 5.
    f.ints("A10", 32, repeat(32, 1));
    f.reals("A11", 8);
    f.reals("A12", 8);
    f.reals("A13", 1);
    f.reals("A14", qj2 ? 8 : 1);
    f.reals("A15", 1);
    f.reals("A16", 8);
    f.reals("A17", 2);
    f.reals("A18", qj2 ? 3 : 1);
    f.reals("A19", 8);
    f.reals("A20", 8);
    f.reals("A21", 1);
    if (qj2) {
        f.ints("A22.W4", 8);
        f.reals("A22.W6", 8);
        f.ints("A22.W10", 8);
        f.reals("A22.W18", 1);
    }
    f.ints("A23", 3, {2, 3, 2});
    f.ints("A24", 2, {1, 3});
    f.reals("A25", qj2 ? 14 : 10);
    for (int s = 0; s < 5; ++s) {
        f.ints("A26.G1", 1);
        f.reals("A26.G2", 2);
        f.reals("A26.G3", 2);
        f.reals("A26.G5", 2);
        f.reals("A26.G6", 2);
        f.reals("A26.G7", 5);
        f.ints("A26.G7.7", 1);
        f.reals("A26.G8", 2);
        f.reals("A26.G9", 7);
    }
    for (int k = 0; k < 6; ++k) {
        f.text("A27.name", "  力" + std::to_string(k) + "  ");
        f.reals("A27", 4);
    }
    f.ints("A28", 2, {3, 50});
    f.reals("A29", 100);
    f.reals("A30", 100);
    // Leaving out A31 gives the 1120 form. From 2000 on the parameter a31 has no effect, because
    // the first condition is already false.
    if (!qj2 && !a31) return;
    f.reals("A31", 10);
    if (!qj2) return;
    // Block B
    if (version >= 2120) {
        f.ints("B1", 1);
        f.ints("B2", 8);
        f.ints("B3", 32);
        f.reals("B4", 8);
        f.ints("B5", 8);
        f.reals("B6", 8);
        f.reals("B7", 8);
        f.reals("B8", 8);
        f.reals("B9", 8);
        f.ints("B10", 8);
        f.ints("B11", 8);
        f.reals("B12", 8);
        f.reals("B13", 8);
        f.reals("B14", 1);
        f.reals("B15", 1);
        f.reals("B16", 3);
        f.reals("B17", 3);
        f.ints("B18", 3);
        f.ints("B19", 1);
        f.ints("B20", 1, {4});
        f.ints("B21", 16);
        f.ints("B22", 64);
        f.reals("B23", 16);
        f.ints("B24", 16);
        f.reals("B25", 16);
        f.reals("B26", 16);
        f.reals("B27", 16);
        f.reals("B28", 16);
        f.ints("B29", 16);
        f.ints("B30", 16);
        f.reals("B31", 16);
        f.reals("B32", 16);
        f.reals("B33", 1);
        f.reals("B34", 1);
        f.reals("B35", 3);
        f.reals("B36", 3);
        f.ints("B37", 3);
    }
    // Block C
    if (version >= 2134) {
        f.reals("C.W21", 8);
        f.reals("C.L21", 8);
        f.reals("C.L49", 16);
    }
    // Block D
    if (version >= 2200) {
        f.reals("D1", 1);
        f.reals("D2", 1);
        f.reals("D3", 5);
        f.reals("D4", 5);
        f.ints("D5", 3, {0, 2, 50});
        f.reals("D6", 150);
        f.reals("D7", 150);
        f.ints("D8", 4);
        f.ints("D9", 4);
        f.ints("D10.i", 3);
        f.reals("D10.f", 1);
        f.ints("D11", 1);
        f.ints("D12", 1, {0});
        f.reals("D13", 48);
        f.reals("D14", 24);
        f.text("D15", "  第四潮位  ");
        f.ints("D16", 1);
        f.reals("D17", 4);
        f.reals("D18", 8);
        f.reals("D19", 1);
        f.reals("D20", 8);
        f.reals("D21", 16);
        f.ints("D22", 1);
        f.ints("D23.i", 1);
        f.reals("D23.f", 1);
        f.ints("D24.i", 1);
        f.reals("D24.f", 1);
    }
    // Block E
    if (version >= 2201) f.reals("E1", 8);
    if (version >= 2202) f.ints("E2", 2);
    if (version >= 2203) {
        // The counts say how many rows are used, but 80 rows follow in any case, ten for each
        // case. Row r of case c is entry c * 10 + r, and its reals start at four times that. Case
        // 6 has 12 rows, more than the ten that fit here.
        f.ints("E3.counts", 8, {2, 0, 10, 1, 0, 0, 12, 3});
        for (int k = 0; k < 80; ++k) {
            f.text("E3.name", " 旧外力" + std::to_string(k) + " ");
            f.reals("E3", 4);
        }
    }
    if (version >= 2206) f.ints("E4", 1);
    if (version >= 2300)
        for (int s = 0; s < 5; ++s) {
            const double stored[5] = {2, 0, 1, 3, 5};
            f.ints("E5.i", 1, {stored[s]});
            f.reals("E5.f", 4);
        }
    if (version >= 2301)
        for (int s = 0; s < 5; ++s) {
            f.reals("E6.f", 4);
            f.ints("E6.i", 1);
        }
    if (version >= 2312) f.reals("E7", 1);
    // Called for every version that gets this far, since the function checks each gate itself. It
    // needs A23 and the E3 counts, so it has to come after them.
    buildOldMainFileLater(f, version);
}

// ---------------------------------------------------------------------------------------
// Wall files: the wall-composition side file of an old data set (sibling false) and the old
// wall file of the sibling program (sibling true), built from their layout tables.

// The kinds of slots 0 to 19 that the wall fixtures hold unless a test gives others (a file
// without a shape table has no layer-volume block).
inline std::array<int, 20> defaultWallKinds(int version = 4004) {
    // Kind 2 stands twice, in slots 0 and 7, so that appendices kept per caisson have a second
    // entry, and the empty slot 6 puts a gap before it. The -1 entries are written out because a
    // shorter list would be filled up with 0, which is the arbitrary-shape kind.
    return {2, 3, 4, version >= 2200 ? 8 : 4, 1, 0, -1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
}

// Items of a block record are labelled "s<slot>.<item>", by the item numbers of the
// wall-composition side file's tables.
inline void wallRecord(OldFile& f, int slot, int kind, int version, bool sibling) {
    const std::string p = "s" + std::to_string(slot) + ".";
    const bool caissonLike = kind == 2 || kind == 3;
    // Kind 5 shares the caisson's record in the sibling's file. In an old data set it would get
    // the polygon record at the end of this function.
    const bool catalogue = sibling && kind == 5;
    f.ints(p + "type", 1, {double(kind)});
    if (caissonLike || catalogue) {
        f.ints(p + "1", 1);
        f.ints(p + "2", 1);
        f.text(p + "3", " ブロック" + std::to_string(slot) + " ");
        f.reals(p + "4", 3);
        f.reals(p + "5", 6);
        f.reals(p + "6", 2);
        f.reals(p + "7", 2);
        f.ints(p + "8", 2, {3, 2});
        f.reals(p + "9", 4);
        f.reals(p + "10", 4);
        f.reals(p + "11", 4);
        f.reals(p + "12", 4);
        f.reals(p + "13", 8);
        f.reals(p + "14", 8);
        // buildOldWallFile reads this number back and writes as many rows of item 8 for the slot.
        f.ints(p + "15", 1, {2});
        for (int l = 0; l < 8; ++l) f.text(p + "16", " 層" + std::to_string(l) + " ");
        f.reals(p + "17", 8);
        f.reals(p + "18", 8);
        f.reals(p + "19", 8);
        f.reals(p + "20", 8);
        // A caisson or cellular block goes from 74 to 148 points at version 2130, while a
        // catalogue record keeps 74 in every version.
        const int points = catalogue || version < 2130 ? 74 : 148;
        f.ints(p + "21", 1, {10});
        f.reals(p + "22x", points);
        f.reals(p + "22y", points);
        f.ints(p + "23", 1, {30});
        return;
    }
    if (kind == 4 || kind == 8) {
        f.ints(p + "1", 1);
        f.ints(p + "2", 1);
        f.text(p + "3", " 消波" + std::to_string(slot) + " ");
        f.reals(p + "4", 3);
        f.reals(p + "5", 6);
        f.reals(p + "6", 2);
        f.reals(p + "7", 2);
        f.reals(p + "8", 4);
        f.reals(p + "9", 4);
        f.reals(p + "10", 4);
        f.reals(p + "11", 1);
        if (kind == 8) {
            // These two integers come before the long row of reals, and item 13 is shorter by two
            // in return. Records of kinds 4 and 8 thus hold equally many values, but in a
            // different order.
            f.ints(p + "shape", 1, {0});
            f.ints(p + "facing", 1, {1});
        }
        f.reals(p + "12", 223);
        f.ints(p + "13", kind == 4 ? 5 : 3);
        return;
    }
    // All remaining kinds get the polygon record, the empty kind -1 included. Each slot therefore
    // takes up a full record, and a reader has to step over it even when the slot is empty.
    f.ints(p + "1", 1);
    f.ints(p + "2", 1);
    f.text(p + "3", " 任意" + std::to_string(slot) + " ");
    f.reals(p + "4", 3);
    f.reals(p + "5", 6);
    f.reals(p + "6", 2);
    f.reals(p + "7", 2);
    f.ints(p + "8", 2, {4});
    f.reals(p + "9x", 118);
    f.reals(p + "9y", 118);
    f.ints(p + "10", 3);
}

// The default kinds are those of version 4004, with a layer-volume block in slot 3. A caller that
// builds a file before 2200, which has no shape table, has to pass other kinds.
inline void buildOldWallFile(OldFile& f, int version, bool sibling,
                             const std::array<int, 20>& kinds = defaultWallKinds(), int shapeCount = 2) {
    f.ints("1", 1);
    f.ints("2", 1);
    for (int s = 0; s < 20; ++s) wallRecord(f, s, kinds[static_cast<std::size_t>(s)], version, sibling);
    // Filling-layer counts of the slots with kinds 2 and 3, taken from the records just written,
    // so that item 8 agrees with a count set by a test. The other slots stay at 0.
    std::vector<int> layers(20, 0);
    for (int s = 0; s < 20; ++s) {
        const int k = kinds[static_cast<std::size_t>(s)];
        if (k == 2 || k == 3)
            layers[static_cast<std::size_t>(s)] = static_cast<int>(f.at("s" + std::to_string(s) + ".15"));
    }
    if (version >= 2200) {
        std::vector<double> letters;
        // 7 and 20 share no factor, so the twenty letters are the numbers 0 to 19 in another
        // order: 3, 10, 17, 4 and so on. None repeats, so a letter read into the wrong slot shows.
        for (int s = 0; s < 20; ++s) letters.push_back((s * 7 + 3) % 20);
        f.ints("letters", 20, letters);
        f.ints("shapes", 1, {double(shapeCount)});
        for (int k = 0; k < f.at("shapes"); ++k) {
            f.text("shape.name", " 形状" + std::to_string(k) + " ");
            f.text("shape.kind", "種類" + std::to_string(k));
            f.reals("shape.numbers", 6);
            if (sibling) f.reals("shape.unused", 1);
            f.ints("shape.rows", 1, {2});
            // Three values per layer row. The fourth belongs to item 10 further down, and the
            // third value of an index row to the item "last", so both come from their own, later
            // versions.
            for (int r = 0; r < f.values["shape.rows"].back(); ++r) f.reals("shape.row", 3);
            f.ints("shape.pairs", 1, {3});
            for (int r = 0; r < f.values["shape.pairs"].back(); ++r) f.reals("shape.pair", 2);
            f.ints("shape.indexRows", 1, {2});
            for (int r = 0; r < f.values["shape.indexRows"].back(); ++r) f.ints("shape.index", 2);
        }
    }
    // Visits the slots in ascending order and calls fn where the kind is listed. The order inside
    // the list has no effect: with {0, 1}, slot 4 of kind 1 still comes before slot 5 of kind 0.
    auto slotsOf = [&](std::initializer_list<int> ks, auto fn) {
        for (int s = 0; s < 20; ++s)
            for (int k : ks)
                if (kinds[static_cast<std::size_t>(s)] == k) fn(s);
    };
    if (version >= 3000)
        for (int s = 0; s < 20; ++s) {
            const int k = kinds[static_cast<std::size_t>(s)];
            // Every slot has eight integers here, but those of slots without fillings go under
            // another label. Label 6 thus counts kinds 2 and 3 alone, and slots 0, 1 and 7 of the
            // default kinds start at 0, 8 and 16.
            f.ints(k == 2 || k == 3 ? "6" : "6.dropped", 8);
        }
    if (version >= 3007)
        for (int s = 0; s < 20; ++s) f.ints(kinds[static_cast<std::size_t>(s)] == 3 ? "7" : "7.dropped", 8);
    // The two programs number their versions separately, so the same item has two gates. The
    // sibling is not always the later one: item 8 comes at 3010 against 3009, but item 12 at 3025
    // against 3027.
    if (version >= (sibling ? 3010 : 3009))
        slotsOf({2, 3}, [&](int s) {
            for (int l = 0; l < layers[static_cast<std::size_t>(s)]; ++l) f.reals("8", 8);
            f.ints("8.mode", 1);
        });
    if (version >= (sibling ? 3012 : 3011)) slotsOf({0, 1}, [&](int) { f.reals("9", 2); });
    // The label "shapes" exists from 2200 on, and at() would throw for an older file, so the count
    // is 0 there.
    const int shapes = version >= 2200 ? static_cast<int>(f.at("shapes")) : 0;
    if (version >= (sibling ? 3014 : 3013))
        for (int k = 0; k < shapes; ++k) {
            f.ints("10.extra", 1);
            // One value for each layer row that shape k was given in the shape table, so both
            // places stay in step when a test sets the row counts.
            f.reals("10.col4", static_cast<int>(f.at("shape.rows", static_cast<std::size_t>(k))));
        }
    if (version >= (sibling ? 3020 : 3015))
        slotsOf({3}, [&](int) {
            f.ints("11.side", 1);
            // Four groups in both programs. The sibling's fifth group follows as item 15, after
            // the caisson items and from version 3037.
            for (int g = 0; g < 4; ++g) {
                f.ints("11.switch", 1);
                f.reals("11.two", 2);
                f.reals("11.eight", 8);
            }
        });
    if (version >= (sibling ? 3025 : 3027))
        slotsOf({2}, [&](int) {
            f.ints("12.band", 1);
            f.reals("12.four", 4);
            f.ints("12.pitches", 1);
            f.reals("12.eight", 8);
        });
    // The sibling gets items 13 and 14 together at 3027. An old data set gets them one version
    // apart, so its 3028 file has item 13 without item 14.
    if (version >= (sibling ? 3027 : 3028)) slotsOf({2}, [&](int) { f.reals("13", 1); });
    if (version >= (sibling ? 3027 : 3029)) slotsOf({2}, [&](int) { f.ints("14", 1); });
    if (sibling && version >= 3037)
        slotsOf({3}, [&](int) {
            f.ints("15.switch", 1);
            f.reals("15.two", 2);
            f.reals("15.eight", 8);
        });
    if (version >= (sibling ? 3042 : 4003))
        for (int k = 0; k < shapes; ++k)
            f.ints("last", static_cast<int>(f.at("shape.indexRows", static_cast<std::size_t>(k))));
}

// ---------------------------------------------------------------------------------------
// The other side files of an old data set.

// The check-point file: 15 records, then the mound values, the rubble-or-blocks choices and
// the seismic coefficients as the version has them.
inline void buildOldCheckPointFile(OldFile& f, int version) {
    for (int j = 0; j < 15; ++j) {
        f.ints("1", 1);
        f.ints("2", 1);
        f.ints("3", 1);
        f.ints("4", 20);
        f.reals("5", 2);
        f.reals("6", 2);
        f.reals("7", 5);
        // The kinds 1 to 5 repeat through the fifteen records: records 2, 7 and 12 get 3, and
        // record 14 gets 5.
        f.ints("8", 1, {double(j % 5 + 1)});
        // Seven values per record, so value v of record j is entry j * 7 + v: value 5 of record 7
        // is entry 54.
        f.reals("9", 7);
    }
    if (version >= 2200) {
        // The additions come after all fifteen records and not inside them, so the record part is
        // laid out alike in every version.
        for (int j = 0; j < 15; ++j) f.reals("mound", 2);
        f.ints("rubble", 15);
    }
    if (version >= 3030) f.reals("seismic", 15);
}

// The tsunami-trial file: the title, the row count and the rows of time, front and rear level.
inline void buildOldTsunamiFile(OldFile& f, int rows = 3) {
    f.text("title", " 津波波形 ");
    f.ints("n", 1, {double(rows)});
    // The rows follow the parameter and not the recorded count. A test that sets the label n can
    // therefore make the count differ from the rows in the file.
    for (int r = 0; r < rows; ++r) f.reals("row", 3);
}

// The intensity file in the layout of the version: tagged (2200-3030; the records given in
// `tagged`, after the tag), fixed (3031-3999) or current (4000 and later).
inline void buildOldIntensityFile(OldFile& f, int version, const std::string& tag = "D_ODERE",
                                  std::vector<int> tagged = {0, 3, 7}) {
    if (version >= 4000) {
        for (int rec = 0; rec < 16; ++rec) {
            for (int side = 0; side < 2; ++side) {
                // Two rows for the first side and one for the second, three to a record. Row r of
                // the second side in record k is row 3 * k + 2 + r of the file.
                f.ints("n", 1, {double(side == 0 ? 2 : 1)});
                for (int r = 0; r < f.values["n"].back(); ++r) f.reals("row", 4);
            }
            for (int j = 0; j < 15; ++j) f.reals("uplift", 4);
            f.ints("buoyancy", 1);
            f.reals("line", 2);
        }
        return;
    }
    // The part that the two older layouts share. The fixed layout adds an integer after each
    // record, the tagged one puts the record number before it.
    auto record = [&f] {
        f.ints("n", 1, {2});
        for (int r = 0; r < f.values["n"].back(); ++r) f.reals("row", 4);
        f.reals("uplift", 2);
    };
    if (version >= 3031) {
        for (int rec = 0; rec < 8; ++rec) {
            record();
            f.ints("dropped", 1);
        }
        return;
    }
    // Written in quotes, so a blank at the end of the tag stays visible as part of the string.
    f.quoted("tag", tag);
    for (int rec : tagged) {
        // Records carry their number, so the list may leave some out: {0, 3, 7} writes three
        // records. No count and no end mark is written, so the list stops with the file.
        f.ints("record", 1, {double(rec)});
        record();
    }
}

// ---------------------------------------------------------------------------------------
// The sibling program's data file (*.RJ3): its first item, lines up to the marker line,
// then the block table (items labelled "a<slot>.<item>" by the layout's item numbers) and
// the shape table.

inline std::array<int, 20> defaultSiblingKinds() {
    // Slots 0 to 6 hold each kind that has a record of its own. Slots 7, 8 and 9 have the kinds
    // -1, 9 and 7, for which the type line is all that is written.
    return {0, 1, 2, 3, 4, 5, 8, -1, 9, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
}

inline void siblingRecord(OldFile& f, int slot, int kind) {
    const std::string p = "a" + std::to_string(slot) + ".";
    // Different for each slot, since 3 and 20 share no factor: slot 0 has 1, slot 1 has 4, and
    // slot 7 has 22 % 20 = 2.
    const double letter = (slot * 3 + 1) % 20;
    f.ints(p + "type", 1, {double(kind)});
    switch (kind) {
    case 0:
    case 1:
        f.text(p + "1", " 任意形状" + std::to_string(slot) + " ");
        f.reals(p + "2", 6);
        f.reals(p + "3", 6);
        f.reals(p + "4", 2);
        f.ints(p + "5", 2, {double(120 + slot), letter});
        f.reals(p + "6.r", 1);
        f.ints(p + "6.i", 1);
        f.ints(p + "7", 1, {kind == 0 ? 3.0 : 4.0});
        // Kind 0 writes as many pairs as item 7 says. Kind 1 writes a single pair, although its
        // item 7 is 4.
        for (int k = 0; k < (kind == 0 ? f.values[p + "7"].back() : 1); ++k) f.reals(p + "8", 2);
        break;
    case 2:
    case 3:
        f.text(p + "1", " ケーソン" + std::to_string(slot) + " ");
        f.ints(p + "2", 1);
        f.reals(p + "3", 6);
        f.reals(p + "4", 6);
        f.ints(p + "5", 2, {double(120 + slot), letter});
        f.reals(p + "6", 4);
        f.reals(p + "7", 4);
        f.reals(p + "8", 4);
        f.reals(p + "9", 4);
        f.ints(p + "10", 2, {3, 2});
        f.reals(p + "11", 8);
        f.reals(p + "12", 8);
        f.ints(p + "13", 1);
        f.ints(p + "14", 1, {2});
        // Here the data stand layer by layer, and for the used layers alone. The wall file instead
        // writes eight names first and then one row per property.
        for (int l = 0; l < f.values[p + "14"].back(); ++l) {
            f.text(p + "15.name", " 中詰" + std::to_string(l) + " ");
            f.reals(p + "15.t", 8);
            f.reals(p + "15.w", 3);
            f.ints(p + "15.i", 2);
        }
        f.ints(p + "16", 1);
        // Five groups of 1, 2 and 8 values, the same shape as the slit groups that the sibling's
        // wall file spreads over items 11 and 15.
        for (int g = 0; g < 5; ++g) {
            f.ints(p + "17.i", 1);
            f.reals(p + "17.two", 2);
            f.reals(p + "17.eight", 8);
        }
        f.ints(p + "18", 2);
        f.reals(p + "19", 5);
        f.ints(p + "20.i", 1);
        f.reals(p + "20.r", 8);
        break;
    case 4:
    case 8:
        f.text(p + "1", " 消波" + std::to_string(slot) + " ");
        f.reals(p + "2", 6);
        f.reals(p + "3", 6);
        f.reals(p + "4", 2);
        f.reals(p + "5", 4);
        f.ints(p + "6", 2, {double(120 + slot), letter});
        if (kind == 8) f.ints(p + "7", 2, {1, 0});
        break;
    case 5:
        f.text(p + "c.name");
        f.ints(p + "c.1", 1);
        f.reals(p + "c.6a", 6);
        f.reals(p + "c.6b", 6);
        f.ints(p + "c.3", 3);
        for (int k = 0; k < 4; ++k) f.reals(p + "c.4", 4);
        f.reals(p + "c.8a", 8);
        f.reals(p + "c.8b", 8);
        f.ints(p + "c.n", 1, {2});
        for (int r = 0; r < f.values[p + "c.n"].back(); ++r) {
            f.text(p + "c.row");
            // A comma inside quotes and an unquoted word: the line has four fields, but cutting at
            // every comma would give five. A reader that skips this row has to respect the quotes.
            f.raw("\"a, b\",1.5,word,7");
            f.ints(p + "c.rowi", 1);
        }
        break;
    default: break;
    }
}

inline void buildSiblingDataFile(OldFile& f, const std::array<int, 20>& kinds = defaultSiblingKinds(),
                                 const std::string& marker = "#壁体構成") {
    f.ints("version", 1, {5004});
    f.text("before", "Dorrafel");
    // Another section line stands before the marker, so a reader cannot simply stop at the first
    // line that begins with #.
    f.text("before", "#設計条件");
    f.text("marker", marker);
    // Nine slots of the default kinds are not -1: 0 to 6, 8 and 9. The number does not follow
    // other kinds passed in; a test that needs another one sets the label "count".
    f.ints("count", 1, {9});
    for (int s = 0; s < 20; ++s) siblingRecord(f, s, kinds[static_cast<std::size_t>(s)]);
    f.ints("shapes", 1, {1});
    for (int k = 0; k < f.at("shapes"); ++k) {
        f.text("shape.name", " 形状" + std::to_string(k) + " ");
        f.text("shape.kind", "種類" + std::to_string(k));
        f.reals("shape.numbers", 6);
        f.ints("shape.extra", 1);
        f.ints("shape.rows", 1, {2});
        // Layer rows are complete here with four values, and index rows below with three. In the
        // wall files the last value of each stands in a later item.
        for (int r = 0; r < f.values["shape.rows"].back(); ++r) f.reals("shape.row", 4);
        f.ints("shape.pairs", 1, {4});
        // The first four pairs are the shape's outline corners of the layer-volume block.
        for (int r = 0; r < f.values["shape.pairs"].back(); ++r) f.reals("shape.pair", 2);
        f.ints("shape.indexRows", 1, {2});
        for (int r = 0; r < f.values["shape.indexRows"].back(); ++r) f.ints("shape.index", 3);
    }
}

// A whole old data set: the main file and its four side files.
struct OldDataSet {
    // Separate objects, because labels repeat between the files: the wall file and the check-point
    // file both have an item "1".
    OldFile main, intensity, wall, checkPoints, tsunami;

    // Builds every file of `version` (below 2000: the oldest generation, 1130).
    explicit OldDataSet(int version, std::function<void(OldDataSet&)> setup = {}) {
        // Has to run before the builders, which turn the values into text at once; an item set
        // after them would not reach the file.
        if (setup) setup(*this);
        buildOldMainFile(main, version);
        buildOldIntensityFile(intensity, version);
        buildOldWallFile(wall, version, false, defaultWallKinds(version));
        buildOldCheckPointFile(checkPoints, version);
        buildOldTsunamiFile(tsunami);
    }
    // Writes them beside each other as stem + ".QJ2" (or ".QJK") and the side files' names;
    // returns the main file's path.
    std::filesystem::path write(const std::filesystem::path& dir, const std::string& stem, bool qj2 = true) const {
        // All five files are written for every version, also those that the reader does not look
        // for at that version. The intensity and tsunami names stay the same for both generations;
        // the other three change with qj2.
        const std::string s = (dir / stem).string();
        main.write(s + (qj2 ? ".QJ2" : ".QJK"));
        intensity.write(s + ".QH2");
        wall.write(s + (qj2 ? ".QB2" : ".QBX"));
        checkPoints.write(s + (qj2 ? ".QK2" : ".QKT"));
        tsunami.write(s + ".QT2");
        return s + (qj2 ? ".QJ2" : ".QJK");
    }
};

}  // namespace design::legacy::test
