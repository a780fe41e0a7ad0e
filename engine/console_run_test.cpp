// Console runs of the engine program on the example data sets, as CI, the scripts and the
// design program's silent trial steps start it: the run ends normally and its peak memory
// stays small, because the engine's tables take memory as the data fills them.
//
// This test links no engine code: the peak a child reports includes what it inherited from
// the forking process until exec, so the forking process must stay small itself.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr long kPeakLimitKiB = 16 * 1024;

struct ChildResult {
    int exitCode = -1;
    long peakKiB = 0;
};

// Runs `program` in `folder` with standard input, output and error on /dev/null and no
// display.
ChildResult runInFolder(const fs::path& program, const fs::path& folder) {
    ChildResult result;
    const pid_t pid = fork();
    if (pid < 0) return result;
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.peakKiB = usage.ru_maxrss;
    return result;
}

TEST(ConsoleRun, ExamplesEndNormallyWithinSixteenMebibytes) {
    const fs::path programDir(KZ_PROGRAM_DIR);
    const fs::path engine = programDir / "qmscal";
    ASSERT_TRUE(fs::exists(engine));

    std::vector<fs::path> examples;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "examples"))
        if (e.path().extension() == ".QJ3") examples.push_back(e.path());
    std::sort(examples.begin(), examples.end());
    ASSERT_FALSE(examples.empty());

    for (const fs::path& example : examples) {
        SCOPED_TRACE(example.filename().string());
        std::string pattern = (fs::temp_directory_path() / "kz-console-run-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        const fs::path folder(pattern);
        // The installation files of the program folder (not its programs), and the example
        // as the condition file.
        for (const auto& e : fs::directory_iterator(programDir)) {
            if (!e.is_regular_file()) continue;
            if ((e.status().permissions() & fs::perms::owner_exec) != fs::perms::none) continue;
            fs::copy_file(e.path(), folder / e.path().filename());
        }
        // (The program folder of a build that ran scripts/example.sh holds a VEXJKN.CAL of
        // its own.)
        fs::copy_file(example, folder / "VEXJKN.CAL", fs::copy_options::overwrite_existing);
        // The converter that draws the dimension drawings, and the data path they go beside
        // (an ASCII path: CP932 and UTF-8 agree on it).
        fs::copy_file(programDir / "drawout", folder / "drawout");
        {
            std::ofstream dtPath(folder / "DT_PATH", std::ios::binary);
            dtPath << (folder / example.stem()).string() << "\r\n";
        }

        const ChildResult r = runInFolder(engine, folder);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_GT(r.peakKiB, 0);
        EXPECT_LT(r.peakKiB, kPeakLimitKiB) << "peak resident set " << r.peakKiB << " KiB";
        EXPECT_TRUE(fs::exists(folder / "PSF.CSV"));

        std::error_code ec;
        fs::remove_all(folder, ec);
    }
}

}  // namespace
