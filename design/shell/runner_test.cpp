/*
 * Tests the splitting of command lines and the running of child programs with real shell scripts
 * in temporary folders. The run test checks the exit code, arguments and working folder, and that
 * timers and repaints go on while the call waits.
 */
#include "design/shell/runner.h"
#include "design/shell/test_support.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace design {
namespace {

// Counts paint events, so that a test can tell whether a repaint really happened.
class CountingWidget : public QWidget {
public:
    int paints = 0;
protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(SplitCommandLine, WordsSeparatedByBlanks) {
    EXPECT_EQ(splitCommandLine("QMSCAL.EXE"), (std::vector<std::string>{"QMSCAL.EXE"}));
    EXPECT_EQ(splitCommandLine("Uprelay.exe True"), (std::vector<std::string>{"Uprelay.exe", "True"}));
    // The double blank and the trailing one must not yield empty words.
    EXPECT_EQ(splitCommandLine("VIEWPLK2007.EXE  /PDTOPEN "),
              (std::vector<std::string>{"VIEWPLK2007.EXE", "/PDTOPEN"}));
    EXPECT_TRUE(splitCommandLine("").empty());
}

TEST(RunChildProgram, ReturnsTheExitCodeAndKeepsTheWindowPainted) {
    test::ensureApplication();
    test::TempFolder dir;
    // The child writes its folder and arguments, waits a little, and ends with its argument.
    test::writeScript(dir.path() / "child", "pwd > where.txt\necho \"$@\" > args.txt\nsleep 0.3\nexit $1");
    // Covers both ends of the exit status range, 0 and 255.
    for (int code : {0, 3, 255}) {
        CountingWidget w;
        w.resize(100, 100);
        w.show();
        QCoreApplication::processEvents();
        // Taken after the first events are processed, so that paints from showing the window are
        // not counted.
        const int paintsBefore = w.paints;
        bool timerRan = false;
        // Due at 50 ms, well within the child's 0.3 s sleep. The update only requests a paint, so
        // the count rises only if events are still processed afterwards.
        QTimer::singleShot(50, [&] {
            timerRan = true;
            w.update();
        });
        // "CHILD.EXE" has to find the script "child". Code 3 also covers a pause of 10 ms, the
        // others the loop without one.
        const int result = runChildProgram(dir.path(), "CHILD.EXE " + std::to_string(code) + " x", code == 3 ? 10 : 0);
        EXPECT_EQ(result, code);
        EXPECT_TRUE(timerRan) << "events are processed while the child runs";
        EXPECT_GT(w.paints, paintsBefore) << "the window repaints while the child runs";
        EXPECT_EQ(test::readFile(dir.path() / "args.txt"), std::to_string(code) + " x\n");
        EXPECT_EQ(std::filesystem::current_path(), dir.path());
    }
    EXPECT_EQ(test::readFile(dir.path() / "where.txt"), dir.path().string() + "\n");
}

TEST(RunChildProgram, AMissingProgramGivesMinusOne) {
    test::ensureApplication();
    test::TempFolder dir;
    EXPECT_EQ(runChildProgram(dir.path(), "QMSCAL.EXE", 0), -1);
    // Here a file of the looked-up name exists, yet the result must still be -1.
    test::writeFile(dir.path() / "notexec", "x");
    EXPECT_EQ(runChildProgram(dir.path(), "notexec.exe", 0), -1);
}

}  // namespace
}  // namespace design
