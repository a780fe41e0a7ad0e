// Whole runs of the two trials on the example data sets: each runs to its end with its
// files, a cancel in the middle leaves the finished rows and no final result, a second
// run writes the same bytes, and the ranked lists at the end hold the worst values of the
// step rows (worked out here from the rows themselves).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_test_support.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/replacement_batch.h"
#include "platform/textfile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A progress whose cancel button is pressed at the given call of cancelRequested
// (0: never). It notes the calls made before each tide level's progress line of the
// tide-level trial.
class PressingProgress : public platform::Progress {
public:
    explicit PressingProgress(int pressAt) : pressAt_(pressAt) {}
    void setStage(const std::string&) override {}
    void setText(const std::string& text) override {
        if (text.find("計算潮位") != std::string::npos) levelStarts_.push_back(calls_);
    }
    void setCancelVisible(bool) override {}
    bool cancelRequested() override { return ++calls_ == pressAt_; }
    void close() override {}
    int calls() const { return calls_; }
    const std::vector<int>& levelStarts() const { return levelStarts_; }

private:
    int pressAt_ = 0, calls_ = 0;
    std::vector<int> levelStarts_;
};

struct TrialRun {
    test::ScratchFolder folder;
    std::string stem;
    platform::RecordingNotifier notifier;
    int exitCode = -99;

    // The run folder as the design program leaves it for the example; `edit` may change
    // the data set first.
    explicit TrialRun(const std::string& example, void (*edit)(design::DataSet&) = nullptr) : stem(example) {
        for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
            if (e.is_regular_file())
                fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
        for (const char* table : {"Ramuda0.csv", "Ks_Saiha.csv", "Ks_Saiha_2P.csv", "Ks_A.csv", "Ks_B.csv",
                                  "Ks_2PB.csv", "Ks_Bisho.csv"})
            fs::copy_file(fs::path(KZ_PROGRAM_DIR) / table, folder.path() / table, fs::copy_options::overwrite_existing);
        folder.write("DT_PATH", {(folder.path() / stem).string()});
        writeConditionFile(edit);
    }
    // The condition file of the example, changed by `edit` first.
    void writeConditionFile(void (*edit)(design::DataSet&)) {
        design::DataSet ds;
        const auto loaded = design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (stem + ".QJ3"));
        EXPECT_TRUE(loaded.ok()) << loaded.describe();
        if (edit) edit(ds);
        folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
    }
    int run(const std::string& mode, platform::Progress& progress) {
        platform::FixedClock clock{platform::makeTime(2026, 4, 3, 9, 5, 7)};
        exitCode = runEngine({mode}, folder.path(), notifier, progress, clock);
        return exitCode;
    }
    std::vector<std::string> read(const std::string& suffix) const { return folder.read(stem + suffix); }
    bool exists(const std::string& suffix) const { return folder.exists(stem + suffix); }
    std::string bytes(const std::string& name) const {
        const auto b = platform::readFileBytes(folder.path() / name);
        return b ? std::string(b->begin(), b->end()) : std::string();
    }
};

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    for (char ch : line) {
        if (ch == ',') {
            out.push_back(cell);
            cell.clear();
        } else {
            cell += ch;
        }
    }
    out.push_back(cell);
    return out;
}

// A good trial of the example, then one with the data set changed by `change`, which ends as a
// fatal error told in one box holding `told`: the files of the good trial (those beside the
// data file by their suffix, and those of the program folder by name) stay the same bytes,
// and nothing is left beside them.
void expectAFailedRunKeepsTheFiles(const std::string& example, const std::string& mode,
                                   const std::vector<std::string>& suffixes, const std::vector<std::string>& names,
                                   void (*change)(design::DataSet&), const std::string& told) {
    TrialRun run(example);
    PressingProgress good(0);
    ASSERT_EQ(run.run(mode, good), 0);
    std::map<std::string, std::string> before;
    for (const auto& s : suffixes) before[run.stem + s] = run.bytes(run.stem + s);
    for (const auto& s : names) before[s] = run.bytes(s);
    run.writeConditionFile(change);
    run.notifier.shown.clear();
    PressingProgress progress(0);
    ASSERT_EQ(run.run(mode, progress), 1);
    EXPECT_EQ(run.folder.read("mode.flg"), std::vector<std::string>{"-1"});
    ASSERT_EQ(run.notifier.shown.size(), 1u);
    EXPECT_EQ(run.notifier.shown[0].caption, "error");
    EXPECT_NE(run.notifier.shown[0].text.find(told), std::string::npos) << run.notifier.shown[0].text;
    for (const auto& [name, bytes] : before) {
        EXPECT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(run.bytes(name), bytes) << name;
    }
    for (const auto& e : fs::directory_iterator(run.folder.path()))
        EXPECT_NE(e.path().filename().string().rfind(".kz~", 0), 0u) << e.path();
}

// A progress whose cancel button is never pressed and which, at the given call of
// cancelRequested (the trial's last look at it), leaves the writer room for `room` more bytes.
class FillingProgress : public PressingProgress {
public:
    FillingProgress(int fillAt, std::uintmax_t room) : PressingProgress(0), fillAt_(fillAt), room_(room) {}
    bool cancelRequested() override {
        if (++calls_ == fillAt_) platform::failWritesAfter(room_);
        return false;
    }

private:
    int fillAt_ = 0, calls_ = 0;
    std::uintmax_t room_ = 0;
};

// A good trial, then one with the data set changed by `change` on a disk that fills once the
// trial has computed its last step: its files are closed in the order of `set` (names in the
// program folder; a leading '_' a suffix of the data path), and the disk has room for the ones
// before `failing` and for nothing more. The trial ends as a failure told in a box naming that
// file and saying that the files of the last trial stay as they were; every file of the good
// trial stays the same bytes, nothing is left beside them, and a page of the last calculation
// (00CHKLST.PDT) stays too.
void expectAFullDiskKeepsTheFiles(const std::string& example, const std::string& mode,
                                  const std::vector<std::string>& set, void (*change)(design::DataSet&),
                                  std::size_t failing, const std::string& told) {
    const auto nameOf = [&](const std::string& file) { return file[0] == '_' ? example + file : file; };
    // The changed trial's last look at the progress, and the bytes of its files before that one.
    int lastCall = 0;
    std::uintmax_t room = 0;
    {
        TrialRun probe(example, change);
        PressingProgress progress(0);
        ASSERT_EQ(probe.run(mode, progress), 0);
        lastCall = progress.calls();
        for (std::size_t i = 0; i < failing; ++i) room += probe.bytes(nameOf(set[i])).size();
        ASSERT_FALSE(probe.bytes(nameOf(set[failing])).empty());
    }
    TrialRun run(example);
    PressingProgress good(0);
    ASSERT_EQ(run.run(mode, good), 0);
    std::map<std::string, std::string> before;
    for (const auto& file : set) before[nameOf(file)] = run.bytes(nameOf(file));
    run.folder.write("00CHKLST.PDT", {"the page of the last calculation"});
    run.writeConditionFile(change);
    run.notifier.shown.clear();
    FillingProgress progress(lastCall, room);
    const int exitCode = run.run(mode, progress);
    platform::failWritesAfter(std::nullopt);
    EXPECT_EQ(exitCode, 1);
    // The status file found the disk full as well: its box may follow.
    ASSERT_GE(run.notifier.shown.size(), 1u);
    EXPECT_EQ(run.notifier.shown[0].caption, "error");
    const std::string& text = run.notifier.shown[0].text;
    EXPECT_NE(text.find("\n  [" + (run.folder.path() / nameOf(set[failing])).string() + "]\n"), std::string::npos) << text;
    EXPECT_NE(text.find(told), std::string::npos) << text;
    // Why, in the user's words.
    EXPECT_NE(text.find("]\nディスクの空き容量が不足しています。"), std::string::npos) << text;
    for (const auto& [name, bytes] : before) {
        EXPECT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(run.bytes(name), bytes) << name;
    }
    EXPECT_TRUE(run.folder.exists("00CHKLST.PDT"));
    for (const auto& e : fs::directory_iterator(run.folder.path()))
        EXPECT_NE(e.path().filename().string().rfind(".kz~", 0), 0u) << e.path();
    // With room again the changed trial puts its files in place, and the page of the last
    // calculation goes.
    PressingProgress again(0);
    ASSERT_EQ(run.run(mode, again), 0);
    EXPECT_FALSE(run.folder.exists("00CHKLST.PDT"));
    EXPECT_NE(run.bytes(nameOf(set[0])), before[nameOf(set[0])]);
}

// ---- The bytes of the example trials ----------------------------------------------------

// 64-bit FNV-1a of the bytes of a file, its second line (the stamp of a page or of the
// tsunami summary) left out when `stamped`; the size counts the bytes hashed.
std::pair<std::size_t, std::uint64_t> fileDigest(const std::string& bytes, bool stamped) {
    std::string b = bytes;
    if (stamped) {
        const std::size_t first = b.find("\r\n");
        const std::size_t second = first == std::string::npos ? first : b.find("\r\n", first + 2);
        if (second != std::string::npos) b.erase(first + 2, second - first);
    }
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : b) h = (h ^ c) * 0x100000001b3ULL;
    return {b.size(), h};
}

TEST(TrialOutputs, AreByteForByteThoseOfTheReferenceRuns) {
    // testdata/engine/trial_outputs.txt: "<trial> <file> <size> <hash>" per line.
    struct Trial {
        const char* name;
        const char* example;
        const char* mode;
        char method;
    };
    const Trial trials[] = {{"tsunami0", "caisson_tsunami", "TRIAL", '0'},
                            {"tsunami1", "caisson_tsunami", "TRIAL", '1'},
                            {"tsunami2", "caisson_tsunami", "TRIAL", '2'},
                            {"tide", "fishing_port_goda", "TRIAL_HAT", '0'}};
    // (UTF-8, as the file names on disk.)
    std::ifstream list(fs::path(KZ_TESTDATA_DIR) / "engine" / "trial_outputs.txt");
    ASSERT_TRUE(list.is_open());
    std::vector<std::string> listed;
    for (std::string l; std::getline(list, l);) listed.push_back(l);
    for (const Trial& t : trials) {
        SCOPED_TRACE(t.name);
        TrialRun run(t.example);
        // The data file as it stands, its calculation method (line 5, "0,0") set.
        const auto data = platform::readFileBytes(fs::path(KZ_SOURCE_DIR) / "examples" / (std::string(t.example) + ".QJ3"));
        ASSERT_TRUE(data.has_value());
        std::string bytes(data->begin(), data->end());
        std::size_t line5 = 0;
        for (int i = 0; i < 4; ++i) line5 = bytes.find("\r\n", line5) + 2;
        ASSERT_EQ(bytes.compare(line5, 5, "0,0\r\n"), 0);
        bytes[line5] = t.method;
        // The reference runs of the tsunami trial were made with the formula codes 0, 2, 2,
        // 2, 2 of pattern rows 0 to 4 (静水圧差式 wherever the push wave is not Tanimoto's),
        // before the example took the codes its page offers (静水圧差式(非越流) in the rows
        // without overflow): the runs pinned here keep those codes.
        if (std::string(t.example) == "caisson_tsunami") {
            const std::string shipped = "\r\n0,4,2,4,4\r\n", reference = "\r\n0,2,2,2,2\r\n";
            const std::size_t at = bytes.find(shipped);
            ASSERT_NE(at, std::string::npos);
            ASSERT_EQ(bytes.find(shipped, at + 1), std::string::npos);
            bytes.replace(at, shipped.size(), reference);
        }
        run.folder.writeBytes("VEXJKN.CAL", bytes);
        PressingProgress progress(0);
        ASSERT_EQ(run.run(t.mode, progress), 0);
        int files = 0;
        for (const std::string& l : listed) {
            if (l.empty() || l[0] == '#' || l.rfind(std::string(t.name) + " ", 0) != 0) continue;
            std::istringstream in(l.substr(std::strlen(t.name) + 1));
            std::string file, hash;
            std::size_t size = 0;
            in >> file >> size >> hash;
            const bool stamped = file.ends_with(".PDT") || file.ends_with("_TURES.CSV");
            const auto [gotSize, gotHash] = fileDigest(run.bytes(file), stamped);
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(gotHash));
            EXPECT_EQ(gotSize, size) << file;
            EXPECT_EQ(hex, hash) << file;
            ++files;
        }
        EXPECT_GE(files, 5);
    }
}

// ---- Tsunami water-level trial ----------------------------------------------------------

const std::vector<std::string> kTsunamiFiles{"_TUTRL.CSV", "_TUBSP.CSV", "_TURES.CSV"};

TEST(TsunamiTrialRun, RunsTheExampleHistoryWithItsFilesAndRanking) {
    TrialRun run("caisson_tsunami");
    PressingProgress progress(0);
    ASSERT_EQ(run.run("TRIAL", progress), 0);
    EXPECT_EQ(run.folder.read("mode.flg"), std::vector<std::string>{"0"});
    ASSERT_EQ(run.notifier.shown.size(), 1u);
    EXPECT_EQ(run.notifier.shown[0].caption, "水位トライアル計算");
    EXPECT_EQ(run.notifier.shown[0].text, "正常終了しました。");
    // 12 pumps per step over the 121 steps of the window.
    EXPECT_EQ(progress.calls(), 12 * 121);

    const auto steps = run.read("_TUTRL.CSV");
    const auto slope = run.read("_TUBSP.CSV");
    const auto summary = run.read("_TURES.CSV");
    ASSERT_GE(steps.size(), 2u + 121u + 1u);
    EXPECT_EQ(steps[0].rfind(",,,,,,,,,,a点,,b点,,,a点", 0), 0u) << steps[0];
    EXPECT_NE(steps[0].find("底面反力,,,,支持層 A断面,,,,,Bishop用,,,"), std::string::npos) << steps[0];
    EXPECT_EQ(steps[1].rfind("時刻,前面水位,背面水位,水位差,静水位,,,,,,Fs,Fo,Fs,Fo,,ΣV,", 0), 0u) << steps[1];
    EXPECT_NE(steps[1].find(",,p1,p2,b,,p1,p2,b,qa,,H,q,X,B,i"), std::string::npos) << steps[1];
    const std::size_t columns = split(steps[1]).size();
    ASSERT_EQ(slope.size(), 121u);
    EXPECT_EQ(steps[2 + 121], "");

    // The classification of some steps, worked out from the history (still water level
    // +1.8 m, crown +5.5 m): front 1.8 + 4.2 sin(2 pi t / 600), back 1.8 + 1.5 sin(2 pi (t - 60) / 600).
    struct Expect {
        int row;
        const char* head;
    } expects[] = {
        // The example's sets 1 and 3 (and 4, which takes set 3's code) hold code 4,
        // 静水圧差式(非越流); the overflow sets code 2, 静水圧差式.
        {0, "0.0,1.800000,0.918000,0.882000,1.800000,,押し波,非越流,静水圧差式(非越流),"},  // front at the still water level: set 1
        {5, "50.0,3.900000,1.643000,2.257000,1.800000,,押し波,非越流,谷本式,"},             // set 0
        {15, "150.0,6.000000,3.014000,2.986000,1.800000,,押し波,越流,静水圧差式,"},          // overflow
        {45, "450.0,-2.400000,0.586000,-2.986000,1.800000,,引き波,非越流,静水圧差式(非越流),"},  // pull, set 4
    };
    for (const Expect& e : expects) EXPECT_EQ(steps[2 + e.row].rfind(e.head, 0), 0u) << steps[2 + e.row];
    EXPECT_EQ(slope[0].rfind("0.0,1.800,0.918,0,", 0), 0u) << slope[0];
    EXPECT_EQ(slope[45].rfind("450.0,-2.400,0.586,1,", 0), 0u) << slope[45];

    // Per side and check point the smallest Fs and Fo of the step rows: left out "----" (no
    // acting force), the negative factors of a negative acting force, which are shown but
    // not ranked, and factors of 999999 or more, which do not beat the start value of a
    // list; per side the largest p1.
    std::map<std::string, std::vector<std::pair<double, double>>> fromRows;   // key -> (value, time)
    for (int i = 0; i < 121; ++i) {
        const auto cells = split(steps[2 + static_cast<std::size_t>(i)]);
        ASSERT_EQ(cells.size(), columns) << i;
        const std::string side = cells[6] == "押し波" ? "0" : "1";
        const double t = std::stod(cells[0]);
        for (int c = 0; c < 2; ++c)
            for (int kind = 0; kind < 2; ++kind) {
                const std::string& v = cells[10 + static_cast<std::size_t>(2 * c + kind)];
                if (v != "----" && std::stod(v) >= 0 && std::stod(v) < 999999) fromRows[side + std::to_string(kind) + std::to_string(c)].push_back({std::stod(v), t});
            }
        fromRows[side + "p"].push_back({-std::stod(cells[15 + 2 * 19]), t});
    }
    for (auto& [key, list] : fromRows)
        std::stable_sort(list.begin(), list.end(), [](auto a, auto b) { return a.first < b.first; });
    ASSERT_GE(summary.size(), 3u);
    EXPECT_EQ(summary[0], "#0004");
    EXPECT_EQ(summary[1], "26,4,3,9,5,7");
    EXPECT_EQ(summary[2], "2");
    std::size_t at = 3;
    auto block = [&](const std::string& key, bool reaction) {
        ASSERT_LT(at, summary.size());
        const auto& want = fromRows[key];
        const int count = std::stoi(summary[at++]);
        EXPECT_EQ(count, static_cast<int>(std::min<std::size_t>(20, want.size()))) << key;
        for (int i = 0; i < count; ++i) {
            ASSERT_LT(at, summary.size());
            const auto cells = split(summary[at++]);
            ASSERT_EQ(cells.size(), reaction ? 15u : 14u) << key;
            const double value = std::stod(cells[0]);
            const double time = std::stod(cells[reaction ? 3 : 2]);
            // The rows carry three decimals, the summary six.
            EXPECT_NEAR(value, reaction ? -want[static_cast<std::size_t>(i)].first : want[static_cast<std::size_t>(i)].first,
                        0.0005) << key << " " << i;
            EXPECT_EQ(time, want[static_cast<std::size_t>(i)].second) << key << " " << i;
        }
    };
    for (const char* side : {"0", "1"})
        for (const char* kind : {"0", "1"})
            for (const char* c : {"0", "1"}) block(std::string(side) + kind + c, false);
    block("0p", true);
    block("1p", true);
    EXPECT_EQ(at, summary.size());

    // The ranking sections of the step file: the push headings first, every ranked row of
    // the summary once.
    EXPECT_EQ(steps[2 + 121 + 1], "押し波時");
    EXPECT_EQ(steps[2 + 121 + 2], "滑動 最小Fs");
    EXPECT_EQ(steps[2 + 121 + 3], "検討点,Fs,時刻,前面水位,背面水位,,越流,津波式,ai,ηf,ηr,αf,αr,α,λ");
    EXPECT_EQ(steps[2 + 121 + 4].rfind("a点,", 0), 0u);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "地盤反力 最大"), 2);
}

TEST(TsunamiTrialRun, ASecondRunWritesTheSameBytes) {
    TrialRun run("caisson_tsunami");
    PressingProgress first(0), second(0);
    ASSERT_EQ(run.run("TRIAL", first), 0);
    std::map<std::string, std::string> before;
    for (const auto& s : kTsunamiFiles) before[s] = run.bytes(run.stem + s);
    ASSERT_EQ(run.run("TRIAL", second), 0);
    for (const auto& s : kTsunamiFiles) {
        EXPECT_FALSE(before[s].empty()) << s;
        EXPECT_EQ(run.bytes(run.stem + s), before[s]) << s;
    }
}

TEST(TsunamiTrialRun, ACancelInTheMiddleLeavesTheFinishedRowsAndNoSummary) {
    TrialRun run("caisson_tsunami");
    run.folder.write(run.stem + "_TURES.CSV", {"#0004", "left from an earlier run"});
    // The press during step 11 (the first pump of a step comes after its progress line).
    PressingProgress progress(12 * 10 + 5);
    ASSERT_EQ(run.run("TRIAL", progress), 1);
    EXPECT_EQ(run.folder.read("mode.flg"), std::vector<std::string>{"1"});
    ASSERT_EQ(run.notifier.shown.size(), 1u);
    EXPECT_EQ(run.notifier.shown[0].caption, "津波検討");
    EXPECT_EQ(run.notifier.shown[0].text, "水位トライアル　計算を中止しますか？");
    EXPECT_FALSE(run.exists("_TURES.CSV"));
    const auto steps = run.read("_TUTRL.CSV");
    ASSERT_EQ(steps.size(), 2u + 10u);
    EXPECT_EQ(steps.back().rfind("90.0,", 0), 0u);
    EXPECT_EQ(run.read("_TUBSP.CSV").size(), 10u);
}

// The console's progress, whose Ctrl-C comes at the given call of cancelRequested.
class ConsoleCtrlC : public platform::ConsoleProgress {
public:
    explicit ConsoleCtrlC(int pressAt) : pressAt_(pressAt) {}
    void setText(const std::string&) override {}
    bool cancelRequested() override {
        if (++calls_ == pressAt_) std::raise(SIGINT);
        return ConsoleProgress::cancelRequested();
    }

private:
    int pressAt_ = 0, calls_ = 0;
};

TEST(TsunamiTrialRun, CtrlCOnTheConsoleCancelsWithoutAQuestion) {
    TrialRun run("caisson_tsunami");
    run.notifier.scripted.push_back(platform::Answer::No);   // not asked: the console answers Yes
    ConsoleCtrlC progress(12 * 3 + 1);
    ASSERT_EQ(run.run("TRIAL", progress), 1);
    ASSERT_EQ(run.notifier.shown.size(), 1u);
    EXPECT_EQ(run.notifier.shown[0].caption, "津波検討");
    EXPECT_EQ(run.notifier.shown[0].text, "水位トライアル　計算を中止しますか？\n  -> Yes");
    EXPECT_EQ(run.notifier.shown[0].buttons, platform::Buttons::Ok);
    EXPECT_FALSE(run.exists("_TURES.CSV"));
    EXPECT_EQ(run.read("_TUTRL.CSV").size(), 2u + 3u);
}

TEST(TsunamiTrialRun, AnAnswerNoGoesOn) {
    TrialRun run("caisson_tsunami");
    run.notifier.scripted.push_back(platform::Answer::No);
    PressingProgress progress(30);
    ASSERT_EQ(run.run("TRIAL", progress), 0);
    EXPECT_TRUE(run.exists("_TURES.CSV"));
    EXPECT_EQ(run.notifier.shown.size(), 2u);
}

// A trial that would compute nothing, or that is given a value no breakwater can have, ends
// as a fatal input error before it writes anything: a window that holds no row of the
// history (a start time beyond its last row, an end time before its first), a time of
// ±1e308, a pressure factor of 1e20. The box names the window or the input by its caption on
// the trial page; the files of the last trial stay as they were, byte for byte.
TEST(TsunamiTrialRun, AWindowWithoutRowsOrAnImpossibleInputEndsAsAnInputError) {
    const struct {
        void (*change)(design::DataSet&);
        const char* told;
    } cases[] = {
        {[](design::DataSet& ds) {
             ds.waterLevelTrial.startTime = 5000;
             ds.waterLevelTrial.endTime = 6000;
         },
         "水位トライアルの計算時間 [5000.0]～[6000.0] に時刻歴水位データがありません。"},
        {[](design::DataSet& ds) { ds.waterLevelTrial.endTime = -1; }, "計算時間 [0.0]～[-1.0] に時刻歴水位データがありません。"},
        // Just after the row of 600 s: the box tells the bounds apart from the row's time.
        {[](design::DataSet& ds) { ds.waterLevelTrial.startTime = ds.waterLevelTrial.endTime = 600.0002; },
         "計算時間 [600.0002]～[600.0002] に時刻歴水位データがありません。"},
        {[](design::DataSet& ds) { ds.waterLevelTrial.startTime = 1e308; },
         "計算条件ファイル (VEXJKN.CAL) の値 [津波トライアル 計算時間 開始時刻] が 1e+308 です。"},
        {[](design::DataSet& ds) { ds.waterLevelTrial.endTime = -1e308; },
         "計算条件ファイル (VEXJKN.CAL) の値 [津波トライアル 計算時間 終了時刻] が -1e+308 です。"},
        {[](design::DataSet& ds) { ds.waterLevelTrial.frontFactors[0] = 1e20; },
         "の値 [津波トライアル 【押し波時】前面水位≦天端高(非越流)・前面水位＞静水位 前面] が 1e+20 です。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        expectAFailedRunKeepsTheFiles("caisson_tsunami", "TRIAL", kTsunamiFiles, {}, c.change, c.told);
    }
}

// A trial whose files cannot all be written (the disk fills after the step file was written
// whole) ends as a failure and keeps the three files of the last trial, its summary among them.
TEST(TsunamiTrialRun, AFileThatCannotBeWrittenKeepsEveryFileOfTheLastTrial) {
    for (std::size_t failing : {1u, 2u}) {
        SCOPED_TRACE(kTsunamiFiles[failing]);
        expectAFullDiskKeepsTheFiles(
            "caisson_tsunami", "TRIAL", kTsunamiFiles, [](design::DataSet& ds) { ds.waterLevelTrial.endTime = 600; },
            failing, "トライアル結果ファイルが書き込めません。");
    }
}

TEST(TsunamiTrialRun, UnderThePartialFactorMethodsTheListsFollowTheirOrder) {
    // 2007: safety factors of the sliding and overturning columns, smallest first;
    // 2018: ratios, largest first.
    for (int method : {1, 2}) {
        SCOPED_TRACE(method);
        void (*const edits[])(design::DataSet&) = {
            [](design::DataSet& ds) { ds.conditions.CalculationMethod = 1; },
            [](design::DataSet& ds) { ds.conditions.CalculationMethod = 2; }};
        TrialRun run("caisson_tsunami", edits[method - 1]);
        PressingProgress progress(0);
        ASSERT_EQ(run.run("TRIAL", progress), 0);
        const auto steps = run.read("_TUTRL.CSV");
        ASSERT_GE(steps.size(), 2u + 121u);
        const std::size_t columns = split(steps[1]).size();
        for (int i = 0; i < 121; ++i) EXPECT_EQ(split(steps[2 + static_cast<std::size_t>(i)]).size(), columns) << i;
        const auto summary = run.read("_TURES.CSV");
        ASSERT_GE(summary.size(), 4u);
        const int count = std::stoi(summary[3]);   // push, sliding, check point a
        EXPECT_GT(count, 1);
        for (int i = 1; i < count; ++i) {
            const double before = std::stod(split(summary[3 + static_cast<std::size_t>(i)])[0]);
            const double after = std::stod(split(summary[4 + static_cast<std::size_t>(i)])[0]);
            if (method == 2) EXPECT_GE(before, after) << i;
            else EXPECT_LE(before, after) << i;
        }
    }
}

// ---- Tide-level trial -------------------------------------------------------------------

const std::vector<std::string> kTideFiles{"_HtTrl_Hakou.CSV", "_HtTrl_Saiha.CSV", "_HtTrl_ShosaY.CSV",
                                          "_HtTrl_ShosaT.CSV"};
const std::vector<std::string> kTidePages{"00HAKOU.PDT", "00KsSaihaZu.PZA", "00KsZu.PZA", "00Ramuda0Zu.PZA"};

TEST(TideTrialRun, RunsTheExampleLevelsWithItsPageAndFiles) {
    TrialRun run("fishing_port_goda");
    PressingProgress progress(0);
    ASSERT_EQ(run.run("TRIAL_HAT", progress), 0);
    ASSERT_EQ(run.notifier.shown.size(), 1u) << run.notifier.shown[0].text;
    EXPECT_EQ(run.notifier.shown[0].caption, "潮位トライアル計算");
    EXPECT_EQ(run.notifier.shown[0].text, "正常終了しました。");
    // Eleven pumps a level, and one at each depth of the walk over the zone of a breaking
    // level (the rows of _HtTrl_Saiha.CSV between its front and its hb point).
    int walked = 0;
    for (const std::string& row : run.read("_HtTrl_Saiha.CSV"))
        if (row.rfind(",,", 0) == 0 && row.rfind(",,h,", 0) != 0) ++walked;
    EXPECT_GT(walked, 0);
    EXPECT_EQ(progress.calls(), 11 * 16 + walked);

    // +1.5 m down to 0.0 m every 0.1 m: 16 levels.
    const auto hakou = run.read("_HtTrl_Hakou.CSV");
    ASSERT_EQ(hakou.size(), 2u + 16u);
    EXPECT_EQ(hakou[0], ",沖波諸元,,,,,,堤前,,,,,,5波高沖,,,,,,,5波高沖区間最大λ0･Hd位置");
    for (int k = 0; k < 16; ++k) {
        const auto cells = split(hakou[2 + static_cast<std::size_t>(k)]);
        EXPECT_NEAR(std::stod(cells[0]), 1.5 - 0.1 * k, 1e-6) << k;
        EXPECT_EQ(cells[1], "4.000000");
        EXPECT_EQ(cells[2], "8.000000");
        EXPECT_EQ(cells[5], "30");
    }

    const auto page = run.folder.read("00HAKOU.PDT");
    ASSERT_GE(page.size(), 4u);
    EXPECT_EQ(page[0], "設計波の算定");
    EXPECT_EQ(page[1].rfind("  26   4   3   9   5   7        ", 0), 0u) << page[1];
    EXPECT_EQ(page[2], "$M0 設計波の算定");
    EXPECT_EQ(page[3], "$1  1行.PFM");
    EXPECT_EQ(page[4].rfind("$N1 検討潮位 +1.500m  (", 0), 0u) << page[4];
    int levels = 0;
    std::vector<std::string> figures;
    for (const auto& l : page) {
        if (l.rfind("$N1 検討潮位 ", 0) == 0) ++levels;
        if (l.rfind("$0                  ", 0) == 0) figures.push_back(l.substr(20));
    }
    EXPECT_EQ(levels, 16);
    // Every figure of the page stands once in one of the three lists, and nothing else does.
    std::vector<std::string> listed;
    for (const char* list : {"00KsSaihaZu.PZA", "00KsZu.PZA", "00Ramuda0Zu.PZA"}) {
        const auto lines = run.folder.read(list);
        bool atName = true;
        for (const auto& l : lines) {
            if (atName) listed.push_back(l);
            atName = l == "$E";
        }
    }
    std::sort(figures.begin(), figures.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(figures, listed);
    EXPECT_NE(std::find(figures.begin(), figures.end(), "KS_SAIHA000A.PZK"), figures.end());

    // The stability files: three header lines, one row per level, the ranking of the ten
    // smallest safety factors of the rows.
    for (int side = 0; side < 2; ++side) {
        const auto rows = run.read(side == 0 ? "_HtTrl_ShosaY.CSV" : "_HtTrl_ShosaT.CSV");
        ASSERT_GE(rows.size(), 3u + 16u + 2u);
        EXPECT_EQ(rows[2].rfind("潮位,波の谷,Fs,Fo,Fs,Fo,Fs,Fo,,ΣV,", 0), 0u) << rows[2];
        std::vector<std::pair<double, double>> sliding;   // (Fs, level) at the bottom check point
        for (int k = 0; k < 16; ++k) {
            const auto cells = split(rows[3 + static_cast<std::size_t>(k)]);
            EXPECT_EQ(cells[1], side == 0 ? "波の山" : "波の谷");
            if (cells[6] != "----") sliding.push_back({std::stod(cells[6]), std::stod(cells[0])});
        }
        std::stable_sort(sliding.begin(), sliding.end(), [](auto a, auto b) { return a.first < b.first; });
        EXPECT_EQ(rows[3 + 16], "");
        EXPECT_EQ(rows[3 + 16 + 1], side == 0 ? "【波の山】" : "【波の谷】");
        auto c = std::find(rows.begin(), rows.end(), "転倒 最小Fo");
        ASSERT_NE(c, rows.end());
        auto cPoint = std::find_if(rows.begin() + 3 + 16, c, [](const std::string& l) { return l.rfind("c点,", 0) == 0; });
        ASSERT_EQ(static_cast<std::size_t>(std::min<std::ptrdiff_t>(10, static_cast<std::ptrdiff_t>(sliding.size()))),
                  std::min<std::size_t>(10, sliding.size()));
        for (std::size_t i = 0; i < std::min<std::size_t>(10, sliding.size()); ++i) {
            ASSERT_NE(cPoint + static_cast<std::ptrdiff_t>(i), c);
            const auto cells = split(*(cPoint + static_cast<std::ptrdiff_t>(i)));
            EXPECT_NEAR(std::stod(cells[1]), sliding[i].first, 0.0005) << i;
            EXPECT_NEAR(std::stod(cells[2]), sliding[i].second, 1e-6) << i;
        }
    }
}

TEST(TideTrialRun, LevelsDeeperThanFourWaveHeightsGetTheShoalingDiagramAlone) {
    // Ho' 1.5 m: h/Ho' = 7.0 / 1.5 = 4.67 at the lowest level, above 4.0 at every level.
    TrialRun run("fishing_port_goda", [](design::DataSet& ds) { ds.waveForceTrial.deepWaterHeight = 1.5; });
    PressingProgress progress(0);
    ASSERT_EQ(run.run("TRIAL_HAT", progress), 0);
    const auto hakou = run.read("_HtTrl_Hakou.CSV");
    ASSERT_EQ(hakou.size(), 2u + 16u);
    for (int k = 0; k < 16; ++k) {
        const auto cells = split(hakou[2 + static_cast<std::size_t>(k)]);
        ASSERT_EQ(cells.size(), 15u) << k;   // the row ends after hb and L - hb
        const double level = 1.5 - 0.1 * k, h = std::stod(cells[7]), height = std::stod(cells[11]);
        EXPECT_NEAR(h, level + 7.0, 1e-6);
        EXPECT_EQ(cells[9], "非砕波");
        EXPECT_EQ(cells[12], "1.800000");
        // hb = h + 5 H1/3 / s_hb with s_hb = 30, to two decimals.
        EXPECT_NEAR(std::stod(cells[13]), std::round((h + 5 * height / 30) * 100) / 100, 1e-9) << k;
        EXPECT_NEAR(std::stod(cells[14]), level - std::stod(cells[13]), 1e-6) << k;
    }
    EXPECT_TRUE(run.read("_HtTrl_Saiha.CSV").empty());
    EXPECT_TRUE(run.folder.read("00KsZu.PZA").empty());
    EXPECT_TRUE(run.folder.read("00Ramuda0Zu.PZA").empty());
    const auto page = run.folder.read("00HAKOU.PDT");
    EXPECT_EQ(std::count(page.begin(), page.end(),
                         "00    波高の補正係数λ$S0$Z   h/H$S0$Z'＞4.0のため、λ$S0$Z = 1.80 とする。"),
              16);
    std::vector<std::string> figures;
    for (const auto& l : page)
        if (l.rfind("$0                  ", 0) == 0) figures.push_back(l.substr(20));
    ASSERT_EQ(figures.size(), 16u);
    EXPECT_EQ(figures[0], "KS_ZU000.PZK");
    EXPECT_EQ(figures[15], "KS_ZU015.PZK");
}

// Trial settings that the trial cannot run with are input errors that name them: a level
// pitch not above 0, and a depth step that would walk more than 10 000 depths between the
// wall and the hb point (here 0.63 m in steps of 0.00005 m: 12 600).
TEST(TideTrialRun, SettingsItCannotRunWithAreInputErrors) {
    const struct {
        void (*change)(design::DataSet&);
        const char* told;
        bool beforeAnyLevel;   // told before the trial's files are begun
    } cases[] = {
        {[](design::DataSet& ds) { ds.waveForceTrial.tideStep = 0; }, "潮位ピッチ (0.000m) が 0 以下です。", true},
        {[](design::DataSet& ds) { ds.waveForceTrial.depthStep = 0.00005; }, "水深の刻み Δz (0.000050m) が小さすぎる",
         false},
        // h/H0' of the first level, 8.5 m / 9.99e14 m = 8.50851e-15, is positive but rounds to 0
        // at the example's three decimals: the box names H0', its value and h/H0'.
        {[](design::DataSet& ds) { ds.waveForceTrial.deepWaterHeight = 999000000000000.0; },
         "h/H0' (水深 h / 換算沖波波高 H0')\n  = 8.5m / 999000000000000m = 8.50851e-15 は正ですが、\n"
         "小数 3 桁に丸めると 0 になるため、設計波を計算できません。\n(換算沖波波高 H0' が水深に比べて大きすぎます。)",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        TrialRun run("fishing_port_goda", c.change);
        PressingProgress progress(0);
        ASSERT_EQ(run.run("TRIAL_HAT", progress), 1);
        EXPECT_EQ(run.folder.read("mode.flg"), std::vector<std::string>{"-1"});
        ASSERT_EQ(run.notifier.shown.size(), 1u);
        EXPECT_EQ(run.notifier.shown[0].caption, "error");
        EXPECT_NE(run.notifier.shown[0].text.find(c.told), std::string::npos) << run.notifier.shown[0].text;
        if (c.beforeAnyLevel) {
            EXPECT_FALSE(run.exists("_HtTrl_ShosaY.CSV"));
        }
    }
}

// A tide-level trial given a value no breakwater can have ends as a fatal input error before
// its first level, naming the input by its caption on the wave-force trial page; one that a
// fatal error stops midway (a depth step too fine for the walk of a level) discards what it
// had begun. Either way the files of the last good trial, the design-wave page and its figure
// lists among them, stay as they were, byte for byte.
TEST(TideTrialRun, AFailedTrialKeepsTheFilesOfTheLastGoodOne) {
    const struct {
        void (*change)(design::DataSet&);
        const char* told;
    } cases[] = {
        {[](design::DataSet& ds) { ds.waveForceTrial.footProtectionLevel = 1e308; },
         "計算条件ファイル (VEXJKN.CAL) の値 [波力トライアル 根固天端の標高(水深d 位置)] が 1e+308 です。"},
        {[](design::DataSet& ds) { ds.waveForceTrial.startTideLevel = -1e308; },
         "の値 [波力トライアル 開始潮位(高い方)] が -1e+308 です。"},
        {[](design::DataSet& ds) { ds.waveForceTrial.tideStep = 1e308; }, "の値 [波力トライアル 潮位計算ピッチ] が 1e+308 です。"},
        {[](design::DataSet& ds) { ds.waveForceTrial.depthStep = 1e308; },
         "の値 [波力トライアル 5波高沖区間水深計算ピッチ] が 1e+308 です。"},
        {[](design::DataSet& ds) { ds.waveForceTrial.depthStep = 0.00005; }, "水深の刻み Δz (0.000050m) が小さすぎる"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        expectAFailedRunKeepsTheFiles("fishing_port_goda", "TRIAL_HAT", kTideFiles, kTidePages, c.change, c.told);
    }
}

// A trial whose outputs cannot all be written after the first ones were (the disk fills at the
// breaking-zone file, or at the last figure list) keeps all eight files of the last good trial.
TEST(TideTrialRun, AFileThatCannotBeWrittenKeepsEveryFileOfTheLastTrial) {
    const std::vector<std::string> closing{"_HtTrl_Hakou.CSV",  "_HtTrl_Saiha.CSV", "_HtTrl_ShosaY.CSV",
                                           "_HtTrl_ShosaT.CSV", "00HAKOU.PDT",      "00KsZu.PZA",
                                           "00KsSaihaZu.PZA",   "00Ramuda0Zu.PZA"};
    for (std::size_t failing : {1u, 7u}) {
        SCOPED_TRACE(closing[failing]);
        expectAFullDiskKeepsTheFiles(
            "fishing_port_goda", "TRIAL_HAT", closing,
            [](design::DataSet& ds) { ds.waveForceTrial.startTideLevel = 1.45; }, failing,
            "トライアル結果出力用ファイルが書き込めません。");
    }
}

// The eight files of the tide-level trial in the run folder, by name.
std::map<std::string, std::string> tideTrialBytes(const TrialRun& run) {
    std::map<std::string, std::string> files;
    for (const auto& s : kTideFiles) files[run.stem + s] = run.bytes(run.stem + s);
    for (const auto& s : kTidePages) files[s] = run.bytes(s);
    return files;
}

// The files of the trial that differ from `before` (their names; the bytes are too long to
// show).
std::vector<std::string> changedFiles(const TrialRun& run, const std::map<std::string, std::string>& before) {
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : tideTrialBytes(run))
        if (bytes != before.at(name)) changed.push_back(name);
    return changed;
}

// No file of the writers' pattern, nor the record of a commit, is left in the folder.
void expectNothingBeside(const fs::path& folder) {
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        EXPECT_NE(name.rfind(".kz", 0), 0u) << name;
    }
}

// The example with a lower deep-water wave: another trial's files.
void anotherWave(design::DataSet& ds) { ds.waveForceTrial.deepWaterHeight = 3.5; }

// A good trial (A), then one of other levels (B) whose commit is killed at every step as the
// writer meets them, where the file system exchanges names and where it cannot (each old file
// is given a name aside first); after each kill the converter (the installed program) starts
// in the folder. Its start finds the eight files of one trial: A's, or B's where the kill came
// once B's stood in place, and nothing beside them.
TEST(TideTrialRun, AKillAtAnyStepOfTheCommitLeavesTheFilesOfOneTrial) {
    TrialRun run("fishing_port_goda");
    std::map<std::string, std::string> a, b;
    {
        PressingProgress good(0);
        ASSERT_EQ(run.run("TRIAL_HAT", good), 0);
        a = tideTrialBytes(run);
        TrialRun other("fishing_port_goda", anotherWave);
        PressingProgress progress(0);
        ASSERT_EQ(other.run("TRIAL_HAT", progress), 0);
        b = tideTrialBytes(other);
        for (const auto& [name, bytes] : a) ASSERT_NE(bytes, b[name]) << name;
    }
    run.writeConditionFile(anotherWave);
    for (const bool exchange : {true, false}) {
        std::set<std::string> seen;
        bool ended = false;
        for (int at = 1; !ended && at < 100; ++at) {
            SCOPED_TRACE(std::string(exchange ? "exchange" : "no exchange") + ", killed at step " + std::to_string(at));
            for (const auto& [name, bytes] : a) run.folder.writeBytes(name, bytes);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                platform::pretendExchangeUnsupported(!exchange);
                int steps = 0;
                platform::watchCommitSteps([&](const fs::path&) {
                    if (++steps == at) ::raise(SIGKILL);
                    return 0;
                });
                PressingProgress progress(0);
                _exit(run.run("TRIAL_HAT", progress));
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ended = WIFEXITED(status);
            if (ended) ASSERT_EQ(WEXITSTATUS(status), 0);
            else ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            test::runProgramIn(run.folder.path(), "drawout");
            std::string trial;
            for (const auto& [name, bytes] : a) {
                const std::string now = run.bytes(name);
                trial += now == bytes ? 'A' : now == b[name] ? 'B' : '?';
            }
            EXPECT_TRUE(trial == "AAAAAAAA" || trial == "BBBBBBBB") << trial;
            seen.insert(trial);
            expectNothingBeside(run.folder.path());
        }
        EXPECT_TRUE(ended);
        EXPECT_EQ(seen.size(), 2u) << "kills before and after the new files stood";
    }
}

// A commit where the file system cannot exchange names whose fifth file (the page) cannot take
// its target's name after its old one was given a name aside: every file of the last good
// trial is as it was, nothing is beside them, and the box names the page, says why and that
// the last trial's files stand. Where the old design-wave file went meanwhile (another
// program removed it from beside its target), that file is the new trial's: the box names it
// as such and says that the others stand.
TEST(TideTrialRun, ACommitWithoutExchangeWhoseFifthFileFailsKeepsEveryFile) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "an old file lost" : "every old file at hand");
        TrialRun run("fishing_port_goda");
        PressingProgress good(0);
        ASSERT_EQ(run.run("TRIAL_HAT", good), 0);
        const std::map<std::string, std::string> before = tideTrialBytes(run);
        const std::string designWave = run.stem + "_HtTrl_Hakou.CSV";
        run.writeConditionFile(anotherWave);
        run.notifier.shown.clear();
        platform::pretendExchangeUnsupported(true);
        int pageSteps = 0;
        platform::watchCommitSteps([&](const fs::path& target) {
            if (target.filename() != "00HAKOU.PDT" || ++pageSteps != 2) return 0;
            if (lost)
                for (const auto& e : fs::directory_iterator(run.folder.path()))
                    if (e.path().filename().string().rfind(".kz~", 0) == 0 && run.bytes(e.path().filename()) == before.at(designWave))
                        fs::remove(e.path());
            return EACCES;
        });
        PressingProgress progress(0);
        const int code = run.run("TRIAL_HAT", progress);
        platform::watchCommitSteps({});
        platform::pretendExchangeUnsupported(false);
        EXPECT_EQ(code, 1);
        EXPECT_EQ(pageSteps, 2);
        EXPECT_EQ(changedFiles(run, before), lost ? std::vector<std::string>{designWave} : std::vector<std::string>{});
        expectNothingBeside(run.folder.path());
        ASSERT_GE(run.notifier.shown.size(), 1u);
        const std::string head = "トライアル結果出力用ファイルが書き込めません。\n  [" +
                                 (run.folder.path() / "00HAKOU.PDT").string() + "]\nフォルダ [" +
                                 run.folder.path().string() + "] に書き込めません (書き込む権限がありません)。";
        EXPECT_EQ(run.notifier.shown[0].text,
                  lost ? head + "\n前回のトライアル計算の結果ファイルのうち、次のファイルは今回の計算結果に置き換わり、"
                                "元に戻せませんでした。\n  [" +
                             (run.folder.path() / designWave).string() +
                             "]\nほかのファイルは、前回のトライアル計算の結果のまま残っています。"
                       : head + "\n前回のトライアル計算の結果ファイルは、そのまま残っています。"
                                "\n結果表示・帳票印刷では、前回のトライアル計算の結果が表示されます。");
    }
}

// A disk that fills while the trial writes its levels (a trial of 151 levels, whose files go
// out in pieces as they grow; room for the small files of the levels still to come, not for
// a piece of a trial file): the trial stops at the file that could not be written, names it
// with the reason, and every file of the last trial stays.
TEST(TideTrialRun, ADiskThatFillsDuringTheWritingIsToldWithTheReason) {
    TrialRun run("fishing_port_goda");
    PressingProgress good(0);
    ASSERT_EQ(run.run("TRIAL_HAT", good), 0);
    const std::map<std::string, std::string> before = tideTrialBytes(run);
    run.writeConditionFile([](design::DataSet& ds) { ds.waveForceTrial.tideStep = 0.01; });
    run.notifier.shown.clear();
    FillingProgress progress(200, 40000);
    const int code = run.run("TRIAL_HAT", progress);
    platform::failWritesAfter(std::nullopt);
    EXPECT_EQ(code, 1);
    // Stopped while the levels were being written, not at the end.
    EXPECT_GT(progress.levelStarts().size(), 1u);
    EXPECT_LT(progress.levelStarts().size(), 151u);
    // (The step files of the level that found the disk full are told before it.)
    std::string text;
    for (const auto& box : run.notifier.shown)
        if (box.text.rfind("トライアル結果出力用ファイルが書き込めません。\n  [", 0) == 0) text = box.text;
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("]\nディスクの空き容量が不足しています。\n前回のトライアル計算の結果ファイルは、そのまま残っています。"),
              std::string::npos)
        << text;
    EXPECT_EQ(changedFiles(run, before), std::vector<std::string>{});
    expectNothingBeside(run.folder.path());
}

// The levels of a fine pitch stop at the count of levels the trial computes: +1.5 m down in
// steps of 0.0005 m, 1001 levels, reach 1.5 - 1000 x 0.0005 = +1.000 m, short of 0.0 m; the end
// box says so: the number of levels, not a level, reached the limit.
TEST(TideTrialRun, ARangeCutByTheCountOfLevelsIsTold) {
    TrialRun run("fishing_port_goda", [](design::DataSet& ds) {
        ds.waveForceTrial.tideStep = 0.0005;
        ds.waveForceTrial.startTideLevel = 1.5;
        ds.waveForceTrial.endTideLevel = 0;
    });
    PressingProgress progress(0);
    ASSERT_EQ(run.run("TRIAL_HAT", progress), 0);
    EXPECT_EQ(run.read("_HtTrl_Hakou.CSV").size(), 2u + 1001u);
    ASSERT_EQ(run.notifier.shown.size(), 1u);
    EXPECT_EQ(run.notifier.shown[0].caption, "潮位トライアル計算");
    EXPECT_EQ(run.notifier.shown[0].text,
              "正常終了しました。\nただし、計算する潮位の数が上限の 1001 を超えるため、\n計算範囲を打ち切りました。\n"
              "最後に計算した潮位は +1.000m です。\n(終了潮位 +0.000m までは計算していません。)");
}

TEST(TideTrialRun, ASecondRunWritesTheSameBytes) {
    TrialRun run("fishing_port_goda");
    PressingProgress first(0), second(0);
    ASSERT_EQ(run.run("TRIAL_HAT", first), 0);
    std::map<std::string, std::string> before;
    for (const auto& s : kTideFiles) before[s] = run.bytes(run.stem + s);
    for (const auto& s : kTidePages) before[s] = run.bytes(s);
    ASSERT_EQ(run.run("TRIAL_HAT", second), 0);
    for (const auto& s : kTideFiles) {
        EXPECT_FALSE(before[s].empty()) << s;
        EXPECT_EQ(run.bytes(run.stem + s), before[s]) << s;
    }
    for (const auto& s : kTidePages) {
        EXPECT_FALSE(before[s].empty()) << s;
        EXPECT_EQ(run.bytes(s), before[s]) << s;
    }
}

TEST(TideTrialRun, ACancelInTheMiddleLeavesTheFinishedLevelsWithoutRanking) {
    // Where the calls of the sixth level end: a run without a cancel counts them.
    std::vector<int> starts;
    {
        TrialRun probe("fishing_port_goda");
        PressingProgress count(0);
        ASSERT_EQ(probe.run("TRIAL_HAT", count), 0);
        starts = count.levelStarts();
    }
    ASSERT_GE(starts.size(), 7u);
    TrialRun run("fishing_port_goda");
    PressingProgress progress(starts[6]);   // the last call of the sixth level, in its chain
    ASSERT_EQ(run.run("TRIAL_HAT", progress), 1);
    EXPECT_EQ(run.folder.read("mode.flg"), std::vector<std::string>{"1"});
    ASSERT_EQ(run.notifier.shown.size(), 1u);
    EXPECT_EQ(run.notifier.shown[0].caption, "波圧時検討");
    EXPECT_EQ(run.notifier.shown[0].text, "潮位トライアル　計算を中止しますか？");
    for (const char* s : {"_HtTrl_ShosaY.CSV", "_HtTrl_ShosaT.CSV"}) {
        const auto rows = run.read(s);
        EXPECT_EQ(rows.size(), 3u + 5u) << s;
        EXPECT_EQ(std::count(rows.begin(), rows.end(), "滑動 最小Fs"), 0) << s;
    }
    // The design wave of the sixth level was written before the cancel came.
    EXPECT_EQ(run.read("_HtTrl_Hakou.CSV").size(), 2u + 6u);
}

// The walk over the zone of a breaking level looks at the cancel at every depth: a cancel
// there stops the trial before the level's design wave is written, however fine the depth
// step (here 630 depths of 0.001 m between the wall and the hb point of each level).
TEST(TideTrialRun, ACancelDuringTheWalkOfALevelStopsIt) {
    const auto fine = [](design::DataSet& ds) { ds.waveForceTrial.depthStep = 0.001; };
    std::vector<int> starts;
    int calls = 0;
    {
        TrialRun probe("fishing_port_goda", fine);
        PressingProgress count(0);
        ASSERT_EQ(probe.run("TRIAL_HAT", count), 0);
        starts = count.levelStarts();
        calls = count.calls();
    }
    ASSERT_GE(starts.size(), 2u);
    starts.push_back(calls);
    // The first level whose calls outnumber the chain's pumps has a walk.
    std::size_t level = 0;
    while (level + 1 < starts.size() && starts[level + 1] - starts[level] < 100) ++level;
    ASSERT_LT(level + 1, starts.size()) << "no level with a walk";
    TrialRun run("fishing_port_goda", fine);
    PressingProgress progress(starts[level] + 50);   // the progress line's pump, then the walk
    ASSERT_EQ(run.run("TRIAL_HAT", progress), 1);
    EXPECT_EQ(progress.calls(), starts[level] + 50);
    EXPECT_EQ(run.folder.read("mode.flg"), std::vector<std::string>{"1"});
    EXPECT_EQ(run.read("_HtTrl_Hakou.CSV").size(), 2u + level);
}

}  // namespace
}  // namespace engine
