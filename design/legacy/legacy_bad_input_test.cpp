// Damaged files of an old data set, one file at a time: the file's own box (caption, text,
// path) and a failed read, never a crash or a read outside a table. Also run under
// AddressSanitizer (scripts/test.sh).
#include "design/legacy/legacy_data.h"

#include "design/legacy/legacy_fixtures.h"
#include "design/legacy/legacy_test_support.h"
#include "platform/notifier.h"

#include <gtest/gtest.h>

namespace design::legacy {
namespace {

using namespace test;

// One way to spoil a file, with the result expected of it. When open is true the file is deleted
// and apply is not called.
struct Damage {
    const char* what;
    // Edits a copy of the lines; the data set that supplied them is const and stays as built.
    std::function<void(std::vector<std::string>&, const OldFile&)> apply;
    FileError error;
    bool open;  // the open error box (else the read error box)
};

// The line that holds the last item of a label, 0-based.
std::size_t lineOf(const OldFile& f, const std::string& label) { return f.linesAfter.at(label) - 1; }

// What the tests need to damage one file of the set and to recognise its box. The labels name
// places in the generated file, which lineOf turns into line positions.
struct SideFile {
    const char* suffix;
    // A pointer to member, so one loop can pick a different file from each newly built set with
    // set.*file.file.
    OldFile OldDataSet::*file;
    const char* openText;
    const char* readText;
    const char* integerLabel;  // a line of 16-bit items (the 32-bit count of the tsunami file)
    const char* bigValue;      // beyond that item's range
    const char* realLabel;     // a line of reals
};

// The big values lie just past what the items can hold: 40000 is above 32767, the largest 16-bit
// integer, and 3000000000 is above 2147483647, the largest 32-bit one. The main file has a row as
// well, since it can fail in the same ways.
const SideFile kFiles[] = {
    {".QJ2", &OldDataSet::main, "データファイル(基本条件)をオープンできません。ファイルを確認して下さい。",
     "基本条件データ読み込み中にエラーが発生しました。", "A6", "40000", "A11"},
    {".QH2", &OldDataSet::intensity, "データファイル(波圧強度)をオープンできません。ファイルを確認して下さい。",
     "波圧強度データ読み込み中にエラーが発生しました。", "buoyancy", "40000", "uplift"},
    {".QB2", &OldDataSet::wall, "データファイル(壁体構成)をオープンできません。ファイルを確認して下さい。",
     "壁体構成データ読み込み中にエラーが発生しました。", "s0.1", "40000", "s0.5"},
    {".QK2", &OldDataSet::checkPoints, "データファイル(検討点)をオープンできません。ファイルを確認して下さい。",
     "検討点データ読み込み中にエラーが発生しました。", "4", "40000", "7"},
    {".QT2", &OldDataSet::tsunami, "データファイル(津波トライアル)をオープンできません。ファイルを確認して下さい。",
     "津波トライアルデータ読み込み中にエラーが発生しました。", "n", "3000000000", "row"},
};

// Runs every damage against every file, with the other four files left intact, so the box must
// come from the damaged one.
TEST(LegacyBadInput, EachFileDamagedInTurn) {
    const Damage damages[] = {
        {"cut in the middle", [](std::vector<std::string>& l, const OldFile&) { l.resize(l.size() / 2); },
         FileError::UnexpectedEnd, false},
        {"a letter where a number is due",
         [](std::vector<std::string>& l, const OldFile&) {
             // The search starts at the middle and takes the first line that begins with a digit
             // or a minus sign, which passes over blank lines and quoted strings. Only that one
             // line is changed.
             for (std::size_t k = l.size() / 2; k < l.size(); ++k)
                 if (!l[k].empty() && (std::isdigit(static_cast<unsigned char>(l[k][0])) || l[k][0] == '-')) {
                     // Only the first item is replaced, so the number of items stays the same:
                     // "12,5" becomes "x,5", and a lone "12" becomes "x".
                     l[k] =
                         "x" + l[k].substr(l[k].find_first_of(",") == std::string::npos ? l[k].size() : l[k].find(','));
                     return;
                 }
         },
         FileError::BadNumber, false},
        {"missing", [](std::vector<std::string>&, const OldFile&) {}, FileError::CannotOpen, true},
    };
    for (const SideFile& file : kFiles) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE(std::string(file.suffix) + ": " + damage.what);
            // A new folder for each pass keeps one damage from reaching the next.
            Folder dir;
            // Version 4004 is above both limits in readLegacyDataFiles, 2200 for .QH2 and 4000 for
            // .QT2, so all five files are read.
            const OldDataSet set(4004);
            const fs::path mainPath = set.write(dir.path(), "old");
            const fs::path damaged = dir / (std::string("old") + file.suffix);
            if (damage.open) {
                fs::remove(damaged);
            } else {
                // Written over the good file that set.write has just put there.
                std::vector<std::string> lines = (set.*file.file).lines;
                damage.apply(lines, set.*file.file);
                ASSERT_TRUE(platform::writeTextLines(damaged, lines));
            }
            auto d = defaultDataSet();
            platform::RecordingNotifier boxes;
            const FileError e = readLegacyDataFiles(*d, mainPath, boxes);
            // A history cut short is refused at its row count already.
            const bool countFirst = damage.error == FileError::UnexpectedEnd && std::string(file.suffix) == ".QT2";
            EXPECT_EQ(e, countFirst ? FileError::CountOutOfRange : damage.error);
            // Reading stops at the first file that fails, so exactly one box is due. The assertion
            // also guards the indexing of shown[0] below.
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].caption, damage.open ? "OpenError" : "ReadError");
            // Comparing the whole text, path included, proves that the box names the damaged file
            // and not the main file the read was started with.
            EXPECT_EQ(boxes.shown[0].text,
                      std::string(damage.open ? file.openText : file.readText) + "\n[" + damaged.string() + "]");
            EXPECT_EQ(boxes.shown[0].icon, platform::Icon::Warning);
        }
    }
}

// Puts one unreadable value at a known item: a number too big for its type, or a word where a real
// is due.
TEST(LegacyBadInput, ItemsBeyondTheirRange) {
    for (const SideFile& file : kFiles) {
        for (const bool big : {true, false}) {
            SCOPED_TRACE(std::string(file.suffix) + (big ? " too big" : " a word"));
            Folder dir;
            const OldDataSet set(4004);
            const fs::path mainPath = set.write(dir.path(), "old");
            const OldFile& f = set.*file.file;
            std::vector<std::string> lines = f.lines;
            // A reference into the copied lines, so the assignment below changes what is written
            // to disk.
            std::string& line = lines[lineOf(f, big ? file.integerLabel : file.realLabel)];
            const std::size_t comma = line.find(',');
            // The rest of the line is kept from its first comma on: "3,7" turns into "40000,7" or
            // "abc,7".
            line = (big ? std::string(file.bigValue) : std::string("abc")) +
                   (comma == std::string::npos ? "" : line.substr(comma));
            ASSERT_TRUE(platform::writeTextLines(dir / (std::string("old") + file.suffix), lines));
            auto d = defaultDataSet();
            platform::RecordingNotifier boxes;
            const FileError e = readLegacyDataFiles(*d, mainPath, boxes);
            // Either code will do, because the item hit may be a plain number or a count checked
            // against a limit.
            EXPECT_TRUE(e == FileError::BadNumber || e == FileError::CountOutOfRange) << int(e);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].caption, "ReadError");
            EXPECT_EQ(boxes.shown[0].text,
                      std::string(file.readText) + "\n[" + (dir / (std::string("old") + file.suffix)).string() + "]");
        }
    }
}

// Here each value is a readable number, but one that points or counts past the table it belongs
// to.
TEST(LegacyBadInput, CountsAndIndexesOutsideTheirTables) {
    struct Case {
        const char* what;
        // Overrides labelled values of the set before it is written, so the wrong value sits in an
        // otherwise regular file.
        std::function<void(OldDataSet&)> setup;
    };
    // Block letters, shape indexes and history rows are tried on both sides, too large and -1.
    // Indexes start at 0, so with 2 shapes the index 2 is the first one outside.
    const Case cases[] = {
        {"cells across 11",
         [](OldDataSet& s) {
             s.wall.set["s0.8"] = {11, 2};
         }},
        {"cells along 11",
         [](OldDataSet& s) {
             s.wall.set["s1.8"] = {3, 11};
         }},
        {"filling layers 10", [](OldDataSet& s) { s.wall.set["s0.15"] = {10}; }},
        {"outline points 149", [](OldDataSet& s) { s.wall.set["s0.21"] = {149}; }},
        {"outline lines 149", [](OldDataSet& s) { s.wall.set["s7.23"] = {149}; }},
        {"vertices 119",
         [](OldDataSet& s) {
             s.wall.set["s5.8"] = {119, 0};
         }},
        {"block letter 20",
         [](OldDataSet& s) {
             s.wall.set["letters"] = {0, 1, 2, 20};
         }},
        {"block letter -1", [](OldDataSet& s) { s.wall.set["letters"] = {-1}; }},
        {"shape index 2 of 2 shapes", [](OldDataSet& s) { s.wall.set["s3.shape"] = {2}; }},
        {"shape index -1", [](OldDataSet& s) { s.wall.set["s3.shape"] = {-1}; }},
        {"22 shapes", [](OldDataSet& s) { s.wall.set["shapes"] = {22}; }},
        {"52 outline rows of a shape", [](OldDataSet& s) { s.wall.set["shape.rows"] = {52}; }},
        {"101 pairs of a shape", [](OldDataSet& s) { s.wall.set["shape.pairs"] = {101}; }},
        {"201 index rows of a shape", [](OldDataSet& s) { s.wall.set["shape.indexRows"] = {201}; }},
        {"9 rows of a pressure side", [](OldDataSet& s) { s.intensity.set["n"] = {9}; }},
        {"history rows beyond the file", [](OldDataSet& s) { s.tsunami.set["n"] = {4}; }},
        {"history rows below 0", [](OldDataSet& s) { s.tsunami.set["n"] = {-1}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder dir;
        const OldDataSet set(4004, c.setup);
        const fs::path mainPath = set.write(dir.path(), "old");
        auto d = defaultDataSet();
        platform::RecordingNotifier boxes;
        // The exact code is left open; what counts is that the read fails and shows one box.
        EXPECT_NE(readLegacyDataFiles(*d, mainPath, boxes), FileError::None);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].caption, "ReadError");
    }
    // Tagged intensities: record 9 and a row count of 10 are beyond the old table (rows of
    // 9 fit it).
    for (auto [record, rows, ok] : {std::tuple{8, 9, true}, std::tuple{9, 2, false}, std::tuple{0, 10, false}}) {
        SCOPED_TRACE(std::to_string(record) + " " + std::to_string(rows));
        Folder dir;
        // Version 2200 is the lowest for which the intensity file is read, and it needs no tsunami
        // file.
        OldDataSet set(2200);
        // Discards the intensity file made with the set, so that the one built below takes its
        // place. The row count goes in before the build call.
        set.intensity = OldFile{};
        set.intensity.set["n"] = {double(rows)};
        buildOldIntensityFile(set.intensity, 2200, "D_ODERE", {record});
        const fs::path mainPath = set.write(dir.path(), "old");
        auto d = defaultDataSet();
        platform::RecordingNotifier boxes;
        // Both sides are booleans: record 8 with 9 rows must give None and no box, record 9 with 2
        // rows an error and one box.
        EXPECT_EQ(readLegacyDataFiles(*d, mainPath, boxes) == FileError::None, ok);
        EXPECT_EQ(boxes.shown.size(), ok ? 0u : 1u);
    }
}

}  // namespace
}  // namespace design::legacy
