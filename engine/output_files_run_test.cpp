// Runs whose outputs cannot all be written: a folder standing where an output goes, and a
// file system that fills up. Such a run tells the first file that failed in its box, goes
// on, and ends with status -1 (exit code 1) and a closing box that lists every file it
// could not write, never with the box of a normal end.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine_test_support.h"
#include "platform/files.h"
#include "platform/textfile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const char* const kClosingList = "次のファイルが作成できませんでした。";

std::vector<std::string> exampleNames() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "examples"))
        if (platform::wildcardMatchNoCase("*.QJ3", e.path().filename().string())) names.push_back(e.path().stem());
    std::sort(names.begin(), names.end());
    return names;
}

// The files the engine reads besides the condition file: the installation files, the
// tables the build writes and the drawing converter.
std::vector<fs::path> installationFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
        if (e.is_regular_file()) files.push_back(e.path());
    for (const char* name : {"NAMI", "Ramuda0.csv", "Ks_Saiha.csv", "Ks_Saiha_2P.csv", "Ks_A.csv", "Ks_B.csv",
                             "Ks_2PB.csv", "Ks_Bisho.csv", "drawout"})
        files.push_back(fs::path(KZ_PROGRAM_DIR) / name);
    return files;
}

// A program folder as the design program leaves it for the example, its data path (and
// with it the drawings and exports) inside the folder.
void prepare(const test::ScratchFolder& folder, const std::string& example) {
    for (const fs::path& f : installationFiles())
        fs::copy_file(f, folder.path() / f.filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / (example + ".QJ3"), folder.path() / "VEXJKN.CAL",
                  fs::copy_options::overwrite_existing);
    folder.write("DT_PATH", {(folder.path() / example).string()});
}

std::set<std::string> fileNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Every file that a normal run of some example writes, each with the first example that
// writes it: a folder takes its place in a run of that example, and the run must end as
// a failure that names it.
TEST(OutputFiles, AFolderInPlaceOfAnyOutputEndsTheRunAsAFailure) {
    std::map<std::string, std::string> outputs;  // file -> example
    for (const std::string& example : exampleNames()) {
        test::ScratchFolder folder;
        prepare(folder, example);
        const auto before = fileNames(folder.path());
        test::EngineRun run;
        ASSERT_EQ(run.run(folder), 0) << example;
        for (const std::string& name : fileNames(folder.path()))
            if (!before.count(name)) outputs.emplace(name, example);
    }
    // Pages, figure lists, CSV tables, result files, work files, the drawing and its job,
    // the exports beside the data file, the status file.
    for (const char* name : {"VEXRES.DAT", "VEXHSK.DAT", "PSF.CSV", "KENTOH", "CHECKLIST.TXT", "各ケースの外力.CSV",
                             "DXF_CONV.TMP", "寸法図.PLT", "caisson_breakwater-寸法図1.DXF", "mode.flg"})
        EXPECT_TRUE(outputs.count(name)) << name;
    EXPECT_GT(outputs.size(), 60u);

    for (const auto& [name, example] : outputs) {
        SCOPED_TRACE(example + ": " + name);
        test::ScratchFolder folder;
        prepare(folder, example);
        fs::create_directory(folder.path() / name);
        test::EngineRun run;
        EXPECT_EQ(run.run(folder), 1);
        ASSERT_FALSE(run.notifier.shown.empty());
        if (name == "mode.flg") {
            // The status cannot be left; the exit code tells it.
            EXPECT_TRUE(run.boxWith("error", "ファイル (mode.flg) が作成できません。"));
            continue;
        }
        EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"});
        // A box names the file, and no box of a normal end follows it. A file the run
        // cannot go on without ends it at once; any other is listed in the closing box.
        const auto& shown = run.notifier.shown;
        const auto told = std::find_if(shown.begin(), shown.end(),
                                       [&](const auto& b) { return b.text.find(name) != std::string::npos; });
        ASSERT_NE(told, shown.end());
        for (auto b = told; b != shown.end(); ++b) EXPECT_EQ(b->text.find("正常終了"), std::string::npos) << b->text;
        const auto& closing = shown.back();
        EXPECT_EQ(closing.caption, "error");
        EXPECT_NE(closing.text.find(name), std::string::npos) << closing.text;
    }
}

// ---- A file system that fills up ----------------------------------------------------------

// The outcome of one console run of the engine on a small file system.
struct FullRun {
    int sizeKiB = 0;
    int exitCode = -1;
    std::string status;  // mode.flg, "" when missing
    std::string boxes;   // standard error
    int boxCount = 0;
    std::map<std::string, std::uintmax_t> files;  // the outputs and their sizes
};

std::string readAll(const fs::path& path) {
    const auto bytes = platform::readFileBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// In the child of a fork: the engine in `folder` in the console form (its standard input and
// output on /dev/null, its standard error into `errors`), with the command word `word` if any.
[[noreturn]] void execEngine(const fs::path& folder, const std::string& word, const fs::path& errors) {
    const fs::path engine = fs::path(KZ_PROGRAM_DIR) / "qmscal";
    if (chdir(folder.c_str()) != 0) _exit(126);
    const int null = open("/dev/null", O_RDWR);
    const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(null, 0);
    dup2(null, 1);
    dup2(err, 2);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (word.empty())
        execl(engine.c_str(), engine.c_str(), static_cast<char*>(nullptr));
    else
        execl(engine.c_str(), engine.c_str(), word.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// Runs the engine program with the command word in `folder`, its standard error into
// `errors`; returns the exit code.
int runProgram(const fs::path& folder, const std::string& word, const fs::path& errors) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) execEngine(folder, word, errors);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The program folder in `folder`: the installation files as links to the build's, so that
// the outputs alone fill the file system; the data path `dataPath`.
void linkProgramFolder(const fs::path& folder, const fs::path& condition, const fs::path& dataPath) {
    for (const fs::path& f : installationFiles()) fs::create_symlink(f, folder / f.filename());
    fs::copy_file(condition, folder / "VEXJKN.CAL");
    std::ofstream(folder / "DT_PATH", std::ios::binary) << dataPath.string() << "\r\n";
}

// One console run in the program folder `folder` (whose files before it are `before`),
// recorded into `out` under `sizeKiB`: exit code, status file, new files, boxes.
void recordRun(const fs::path& scratch, const fs::path& folder, const std::set<std::string>& before, int sizeKiB,
               const std::string& word, std::ofstream& out) {
    std::error_code ec;
    const fs::path errors = scratch / "errors.txt";
    out << "run " << sizeKiB << ' ' << runProgram(folder, word, errors) << '\n';
    std::string status = readAll(folder / "mode.flg");
    status.erase(std::remove_if(status.begin(), status.end(), [](char c) { return c == '\r' || c == '\n'; }),
                 status.end());
    out << "status " << (status.empty() ? "-" : status) << '\n';
    for (const std::string& name : fileNames(folder)) {
        if (before.count(name)) continue;
        const auto bytes = fs::is_regular_file(folder / name, ec) ? fs::file_size(folder / name, ec) : 0;
        out << "file " << bytes << ' ' << name << '\n';
    }
    std::string boxes = readAll(errors);
    // A box on the console is a line "[caption] text".
    int count = boxes.rfind('[', 0) == 0 ? 1 : 0;
    for (std::size_t at = boxes.find("\n["); at != std::string::npos; at = boxes.find("\n[", at + 1)) ++count;
    out << "count " << count << '\n';
    std::replace(boxes.begin(), boxes.end(), '\n', ' ');
    out << "boxes " << boxes << '\n';
}

// One run on a tmpfs of `sizeKiB` at `mnt`, recorded into `out`; the space the tmpfs has
// in use after it in `used` (KiB). False when the tmpfs cannot be mounted.
bool runOnTmpfs(const fs::path& scratch, const fs::path& mnt, int sizeKiB, const fs::path& condition,
                const std::string& stem, const std::string& word, std::ofstream& out, long& used) {
    fs::create_directory(mnt);
    const std::string options = "size=" + std::to_string(sizeKiB) + "k";
    if (mount("tmpfs", mnt.c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
    try {
        linkProgramFolder(mnt, condition, mnt / stem);
    } catch (const fs::filesystem_error&) {
        // Too small for the program folder itself: no run.
        umount2(mnt.c_str(), MNT_DETACH);
        return true;
    }
    recordRun(scratch, mnt, fileNames(mnt), sizeKiB, word, out);
    struct statvfs fsStat {};
    used = statvfs(mnt.c_str(), &fsStat) == 0
               ? static_cast<long>((fsStat.f_blocks - fsStat.f_bfree) * fsStat.f_frsize / 1024)
               : 0;
    umount2(mnt.c_str(), MNT_DETACH);
    return true;
}

// Runs `body` in a process of its own with a mount namespace of its own (so that the
// tmpfs it mounts are nobody else's); returns its exit code, 77 when no mount namespace can
// be had, -1 when the process did not end by itself.
int inMountNamespaceOfItsOwn(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(77);
        _exit(body());
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// First a run on a tmpfs with
// room to spare (the reference), then runs on tmpfs of 1/16, 2/16, ... 15/16 of the space
// the reference took and on those a page, two pages, ... eight pages short of it. Writes one record per run into
// `report` (outside the tmpfs). Returns 77 when no tmpfs can be mounted.
int runOnSmallFileSystems(const fs::path& scratch, const fs::path& condition, const std::string& stem,
                          const std::string& word, const fs::path& report) {
    std::ofstream out(report);
    long used = 0;
    // One mount point for all, as the outputs name the data path.
    const fs::path mnt = scratch / "tmpfs";
    if (!runOnTmpfs(scratch, mnt, 65536, condition, stem, word, out, used)) return 77;
    // The last files of a run are small: the sizes just below the reference's step by a
    // page.
    std::vector<long> sizes;
    for (int i = 1; i <= 15; ++i) sizes.push_back(used * i / 16 / 4 * 4 + 4);
    for (int pages = 8; pages >= 0; --pages) sizes.push_back(used / 4 * 4 + 4 - 4 * pages);
    for (long size : sizes) {
        long ignored = 0;
        if (!runOnTmpfs(scratch, mnt, static_cast<int>(size), condition, stem, word, out, ignored)) return 77;
    }
    return 0;
}

std::vector<FullRun> readReport(const fs::path& report) {
    std::vector<FullRun> runs;
    std::ifstream in(report);
    std::string word;
    while (in >> word) {
        if (word == "run") {
            runs.emplace_back();
            in >> runs.back().sizeKiB >> runs.back().exitCode;
        } else if (word == "status") {
            in >> runs.back().status;
        } else if (word == "file") {
            std::uintmax_t bytes = 0;
            std::string name;
            in >> bytes;
            in.get();
            std::getline(in, name);
            runs.back().files[name] = bytes;
        } else if (word == "count") {
            in >> runs.back().boxCount;
        } else if (word == "boxes") {
            in.get();
            std::getline(in, runs.back().boxes);
        }
    }
    return runs;
}

// The example's run on file systems from one too small for anything up to one with room
// to spare: a run ends with 0 only when every output is there whole (as the run with room
// writes it) together with its status file, and a run that ends with 1 says why, never
// with the box of a normal end unless only the status file is missing.
void expectFullFileSystemsTold(const std::string& example, const std::string& word, const std::string& normalEnd) {
    test::ScratchFolder scratch;
    const fs::path condition = fs::path(KZ_SOURCE_DIR) / "examples" / (example + ".QJ3");
    const fs::path report = scratch.path() / "report.txt";
    const int code = inMountNamespaceOfItsOwn(
        [&] { return runOnSmallFileSystems(scratch.path(), condition, example, word, report); });
    if (code == 77) GTEST_SKIP() << "no tmpfs can be mounted here (needs a mount namespace)";
    ASSERT_EQ(code, 0);

    const std::vector<FullRun> runs = readReport(report);
    ASSERT_GT(runs.size(), 8u);
    const FullRun& reference = runs.front();
    ASSERT_EQ(reference.exitCode, 0) << reference.boxes;
    ASSERT_EQ(reference.status, "0");
    ASSERT_GT(reference.files.size(), 3u);
    int failed = 0;
    for (const FullRun& r : runs) {
        SCOPED_TRACE(example + " " + word + " on " + std::to_string(r.sizeKiB) + " KiB");
        std::string short_;  // the outputs that are not whole
        for (const auto& [name, bytes] : reference.files) {
            const auto it = r.files.find(name);
            // The tsunami trial's summary carries the time of its run, its numbers unpadded:
            // a run a few seconds later may write it a byte or two longer or shorter.
            const std::uintmax_t slack = name.ends_with("_TURES.CSV") ? 3 : 0;
            if (it == r.files.end() || it->second + slack < bytes || it->second > bytes + slack) short_ += " " + name;
        }
        const bool whole = short_.empty() && r.files.size() == reference.files.size() && r.status == "0";
        if (r.exitCode == 0) {
            EXPECT_TRUE(whole) << r.boxes << "\nnot whole:" << short_;
            continue;
        }
        ++failed;
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_FALSE(whole);
        EXPECT_NE(r.boxes.find("[error]"), std::string::npos) << r.boxes;
        // However many files failed: the first, the converter's own box when it was the
        // drawing, and the closing list or the stop.
        EXPECT_LE(r.boxCount, 3) << r.boxes;
        // Only a status file that could not be written comes after the normal end's box.
        if (r.boxes.find("ファイル (mode.flg) が作成できません。") == std::string::npos) {
            EXPECT_EQ(r.boxes.find(normalEnd), std::string::npos) << r.boxes;
        }
    }
    EXPECT_GT(failed, 0);
}

TEST(OutputFiles, AFullFileSystemIsToldInTheNormalRun) {
    expectFullFileSystemsTold("caisson_breakwater", "", "安定計算 正常終了しました。");
}

TEST(OutputFiles, AFullFileSystemIsToldInTheTideLevelTrial) {
    expectFullFileSystemsTold("fishing_port_goda", "TRIAL_HAT", "正常終了しました。");
}

TEST(OutputFiles, AFullFileSystemIsToldInTheTsunamiTrial) {
    expectFullFileSystemsTold("caisson_tsunami", "TRIAL", "正常終了しました。");
}

// ---- A program folder that cannot be written ----------------------------------------------

// The program folder on a tmpfs mounted read-only, the data path in `scratch` (writable). Writes the run's record into
// `report`. Returns 77 when no tmpfs can be mounted.
int runInReadOnlyProgramFolder(const fs::path& scratch, const fs::path& condition, const std::string& stem,
                               const std::string& word, const fs::path& report) {
    const fs::path mnt = scratch / "program";
    fs::create_directory(mnt);
    fs::create_directory(scratch / "data");
    if (mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=65536k") != 0) return 77;
    linkProgramFolder(mnt, condition, scratch / "data" / stem);
    if (mount(nullptr, mnt.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return 77;
    std::ofstream out(report);
    recordRun(scratch, mnt, fileNames(mnt), 0, word, out);
    umount2(mnt.c_str(), MNT_DETACH);
    return 0;
}

// A program folder where nothing can be written, the data path elsewhere: the first file
// that fails is told at once and the others wait for the closing list, which names the
// status file too, or for the stop of a trial that cannot open its result files; the run
// ends with exit code 1, never with the box of a normal end.
TEST(OutputFiles, AReadOnlyProgramFolderIsToldOnceAndListed) {
    const struct {
        const char* example;
        const char* word;
        const char* last;  // the closing list, or the stop
    } runs[] = {{"caisson_breakwater", "", kClosingList},
                {"fishing_port_goda", "TRIAL_HAT", "トライアル結果出力用ファイルがオープンできません。"},
                {"caisson_tsunami", "TRIAL", kClosingList}};
    for (const auto& c : runs) {
        SCOPED_TRACE(std::string(c.example) + " " + c.word);
        test::ScratchFolder scratch;
        const fs::path condition = fs::path(KZ_SOURCE_DIR) / "examples" / (std::string(c.example) + ".QJ3");
        const fs::path report = scratch.path() / "report.txt";
        const int code = inMountNamespaceOfItsOwn(
            [&] { return runInReadOnlyProgramFolder(scratch.path(), condition, c.example, c.word, report); });
        if (code == 77) GTEST_SKIP() << "no tmpfs can be mounted here (needs a mount namespace)";
        ASSERT_EQ(code, 0);
        const std::vector<FullRun> recorded = readReport(report);
        ASSERT_EQ(recorded.size(), 1u);
        const FullRun& r = recorded.front();
        EXPECT_EQ(r.exitCode, 1) << r.boxes;
        EXPECT_EQ(r.status, "-");
        EXPECT_TRUE(r.files.empty());
        // The first failure, the converter's own box when the drawing is among them, the
        // closing list or the stop.
        EXPECT_GE(r.boxCount, 2) << r.boxes;
        EXPECT_LE(r.boxCount, 3) << r.boxes;
        const auto last = r.boxes.find(c.last);
        ASSERT_NE(last, std::string::npos) << r.boxes;
        if (std::string(c.last) == kClosingList) {
            EXPECT_NE(r.boxes.find("mode.flg", last), std::string::npos) << r.boxes;
        }
        EXPECT_EQ(r.boxes.find("正常終了"), std::string::npos) << r.boxes;
    }
}

// ---- A drawing the converter cannot write ------------------------------------------------

// Runs the engine program in `folder` (console boxes into `errors`) for at most `seconds`:
// its exit code, or -2 when it had not ended by then (it is killed then, with the converter
// it started).
int runProgramWithin(const fs::path& folder, const fs::path& errors, int seconds) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        setpgid(0, 0);
        execEngine(folder, {}, errors);
    }
    setpgid(pid, pid);
    int status = 0;
    for (int waited = 0; waited < seconds * 50; ++waited) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        usleep(20000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -2;
}

// A FIFO where the run writes an output (the drawing beside the data file, a page of the
// program folder) is refused without being opened: the run ends, a box names the file and
// why, and the FIFO stays; for the drawing it is the engine's box that names it with the
// converter's reason, not an exit code.
TEST(OutputFiles, AFifoInPlaceOfAnOutputIsRefusedWithoutBlocking) {
    const std::string example = "caisson_breakwater";
    const struct {
        const char* name;
        bool drawing;
    } rows[] = {{"caisson_breakwater-寸法図1.DXF", true}, {"08JIJYU.PDT", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        test::ScratchFolder folder;
        prepare(folder, example);
        const fs::path fifo = folder.path() / row.name;
        ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
        const fs::path errors = folder.path() / "errors.txt";
        const int code = runProgramWithin(folder.path(), errors, 60);
        ASSERT_NE(code, -2) << "the run hung on the FIFO";
        EXPECT_EQ(code, 1);
        const std::string boxes = readAll(errors);
        const std::string why = platform::writeErrorText({platform::WriteError::At::Target, EINVAL}, fifo);
        EXPECT_NE(boxes.find(why), std::string::npos) << boxes;
        EXPECT_NE(boxes.find(row.name), std::string::npos) << boxes;
        EXPECT_EQ(boxes.find("正常終了"), std::string::npos) << boxes;
        if (row.drawing) {
            EXPECT_NE(boxes.find("[寸法図] 寸法図 (" + fifo.string() + ") が作成できませんでした。\n"
                                 "変換プログラム (Drawout): can not open " + fifo.string() + "\n" + why),
                      std::string::npos)
                << boxes;
            EXPECT_EQ(boxes.find("異常終了"), std::string::npos) << boxes;
        }
        struct stat st {};
        ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
}

// The data file's folder on a file system too small for the drawing: the converter's box
// and the engine's name the drawing and the reason, the closing list too, and nothing of
// the drawing is left there.
TEST(OutputFiles, ADrawingOnAFullDiskIsToldWithTheConvertersReason) {
    test::ScratchFolder scratch;
    const fs::path data = scratch.path() / "data";
    const fs::path errors = scratch.path() / "errors.txt";
    const fs::path result = scratch.path() / "result.txt";
    const fs::path program = scratch.path() / "program";
    fs::create_directories(program);
    fs::create_directories(data);
    const std::string example = "caisson_breakwater";
    for (const fs::path& f : installationFiles()) fs::copy_file(f, program / f.filename());
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / (example + ".QJ3"), program / "VEXJKN.CAL");
    std::ofstream(program / "DT_PATH", std::ios::binary) << (data / example).string() << "\r\n";
    const int code = inMountNamespaceOfItsOwn([&] {
        // The drawing of the example takes about 73 KiB.
        if (mount("tmpfs", data.c_str(), "tmpfs", 0, "size=16k") != 0) return 77;
        const int exitCode = runProgramWithin(program, errors, 120);
        std::ofstream out(result);
        out << exitCode << '\n';
        for (const auto& e : fs::directory_iterator(data)) out << e.path().filename().string() << '\n';
        umount2(data.c_str(), MNT_DETACH);
        return 0;
    });
    if (code == 77) GTEST_SKIP() << "no tmpfs can be mounted here (needs a mount namespace)";
    ASSERT_EQ(code, 0);
    std::ifstream in(result);
    int exitCode = -1;
    in >> exitCode;
    std::string name, left;
    while (in >> name)
        if (name.find("DXF") != std::string::npos || name.rfind(".kz~", 0) == 0) left += name + " ";
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(left, "") << "the drawing, or a file beside it, left in the data folder";
    const std::string boxes = readAll(errors);
    const std::string dxf = (data / (example + "-寸法図1.DXF")).string();
    const std::string why = platform::writeErrorText({platform::WriteError::At::Writing, ENOSPC}, dxf);
    EXPECT_NE(boxes.find("[error] can not write " + dxf + "\n" + why), std::string::npos) << boxes;
    EXPECT_NE(boxes.find("[寸法図] 寸法図 (" + dxf + ") が作成できませんでした。\n変換プログラム (Drawout): can not write " +
                         dxf + "\n" + why),
              std::string::npos)
        << boxes;
    EXPECT_EQ(boxes.find("異常終了"), std::string::npos) << boxes;
    // The closing list gives the reason beside the drawing.
    const std::size_t list = boxes.find(kClosingList);
    ASSERT_NE(list, std::string::npos) << boxes;
    EXPECT_NE(boxes.find(dxf + " (" + why.substr(0, why.size() - std::string("。").size()) + ")", list),
              std::string::npos)
        << boxes;
}

}  // namespace
}  // namespace engine
