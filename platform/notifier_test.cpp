/*
 * Checks default answers, the recording and console notifiers, Ctrl-C as the cancel button, and
 * the clocks. The console tests point std::cerr and std::cin at string streams and restore the old
 * buffers before those streams are destroyed, as the global streams would otherwise keep dangling
 * buffers. Interrupts are real SIGINTs raised in the process, so the handler must be installed
 * first; the case without it runs as a death test in a child process.
 */
#include "platform/notifier.h"

#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

using namespace platform;

namespace {

TEST(Notifier, DefaultAnswers) {
    struct Case { Buttons buttons; int def; Answer answer; };
    // YesNo with index 5 names no button and falls back to the first, Yes.
    const Case cases[] = {
        {Buttons::Ok, 0, Answer::Ok},          {Buttons::OkCancel, 1, Answer::Cancel},
        {Buttons::YesNo, 0, Answer::Yes},      {Buttons::YesNo, 1, Answer::No},
        {Buttons::YesNoCancel, 2, Answer::Cancel}, {Buttons::RetryCancel, 0, Answer::Retry},
        {Buttons::AbortRetryIgnore, 2, Answer::Ignore}, {Buttons::YesNo, 5, Answer::Yes},
    };
    for (const auto& c : cases) {
        MessageBoxRequest box;
        box.buttons = c.buttons;
        box.defaultButton = c.def;
        EXPECT_EQ(defaultAnswer(box), c.answer);
    }
}

TEST(Notifier, RecorderKeepsBoxesAndScriptedAnswers) {
    RecordingNotifier n;
    // One scripted answer serves three boxes: the first takes No from the script, the others fall
    // back to their defaults, Ok and, with index 1, No.
    n.scripted.push_back(Answer::No);
    EXPECT_EQ(n.show("エラー", "計算を中止しますか？", Buttons::YesNo, Icon::Question), Answer::No);
    EXPECT_EQ(n.show("END", "安定計算 正常終了しました。"), Answer::Ok);
    EXPECT_EQ(n.show("Warning", "x", Buttons::YesNo, Icon::Warning, 1), Answer::No);
    ASSERT_EQ(n.shown.size(), 3u);
    EXPECT_EQ(n.shown[0].caption, "エラー");
    EXPECT_EQ(n.shown[0].icon, Icon::Question);
    EXPECT_TRUE(n.anyTextContains("正常終了"));
    EXPECT_FALSE(n.anyTextContains("異常"));
}

TEST(Notifier, ConsoleTakesDefaultOrReadsStdin) {
    std::stringstream err;
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    ConsoleNotifier quiet(false);
    EXPECT_EQ(quiet.show("Warning", "データが不正です", Buttons::YesNo, Icon::Warning, 1), Answer::No);
    EXPECT_NE(err.str().find("Warning"), std::string::npos);
    EXPECT_NE(err.str().find("データが不正です"), std::string::npos);

    // Each question uses up one line, so the order of the four calls below matters; the fourth
    // finds no line left.
    std::istringstream in("y\n\nz\n");
    auto* oldIn = std::cin.rdbuf(in.rdbuf());
    ConsoleNotifier asking(true);
    // The default here is No, so Yes can come only from the typed "y".
    EXPECT_EQ(asking.show("Q", "?", Buttons::YesNo, Icon::Question, 1), Answer::Yes);
    EXPECT_EQ(asking.show("Q", "?", Buttons::YesNo, Icon::Question, 1), Answer::No);   // empty line
    EXPECT_EQ(asking.show("Q", "?", Buttons::OkCancel, Icon::Question, 0), Answer::Ok);  // unknown key
    EXPECT_EQ(asking.show("Q", "?", Buttons::OkCancel, Icon::Question, 1), Answer::Cancel);  // end of input
    std::cin.rdbuf(oldIn);
    std::cerr.rdbuf(oldErr);
}

// The programs' console notifier, as they construct it, lets standard input answer.
TEST(Notifier, ConsoleReadsStdinByDefault) {
    std::stringstream err;
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    std::istringstream in("n\n");
    auto* oldIn = std::cin.rdbuf(in.rdbuf());
    ConsoleNotifier console;
    // With Yes as the default, the answer No shows that the line was really read.
    const Answer a = console.show("Q", "?", Buttons::YesNo, Icon::Question, 0);
    std::cin.rdbuf(oldIn);
    std::cerr.rdbuf(oldErr);
    EXPECT_EQ(a, Answer::No);
}

TEST(ConsoleProgressTest, InterruptPressesTheVisibleCancelButton) {
    std::stringstream err;
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    {
        ConsoleProgress p;
        p.setStage("波力計算");
        EXPECT_FALSE(p.cancelRequested());
        p.setCancelVisible(true);
        // raise returns only after the handler has run, so the flag is already set for the next
        // check.
        std::raise(SIGINT);
        EXPECT_TRUE(p.cancelRequested());
        EXPECT_FALSE(p.cancelRequested());  // one press is reported once
        // The handler stays installed after a signal, so a second press is caught as well.
        std::raise(SIGINT);
        EXPECT_TRUE(p.cancelRequested());
        p.close();
    }
    std::cerr.rdbuf(oldErr);
}

TEST(ConsoleProgressDeathTest, InterruptEndsTheRunWhenNoCancelButton) {
    // The "threadsafe" style runs the test binary anew for the child instead of only forking.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Hiding the button must restore the default action, which kills the child; were the signal
    // still caught, exit(0) would be reached and the expectation fail.
    EXPECT_EXIT(
        {
            ConsoleProgress p;
            p.setCancelVisible(true);
            p.setCancelVisible(false);
            std::raise(SIGINT);
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGINT), "");
}

TEST(ClockTest, FixedAndMadeTimes) {
    std::tm t = makeTime(2024, 3, 9, 14, 5, 7);
    // tm_year counts from 1900 and tm_mon from 0: 2024 - 1900 = 124, and March is 2.
    EXPECT_EQ(t.tm_year, 124);
    EXPECT_EQ(t.tm_mon, 2);
    EXPECT_EQ(t.tm_mday, 9);
    EXPECT_EQ(t.tm_hour, 14);
    EXPECT_EQ(t.tm_wday, 6);  // a Saturday
    FixedClock c(t);
    EXPECT_EQ(c.now().tm_min, 5);
    EXPECT_GE(SystemClock().now().tm_year, 124);
}

}  // namespace
