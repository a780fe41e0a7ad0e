/*
 * Shows message boxes on the console or records them for tests, prints progress to standard error
 * and supplies local time. The convenience overload of show packs its arguments into a request and
 * hands it to the virtual one, which each notifier implements. Ctrl-C travels through one
 * process-wide flag: the signal handler sets it, and cancelRequested reads and clears it. The
 * handler is in place from setCancelVisible(true) until the button is hidden, the progress is
 * closed or the object is destroyed.
 */
#include "platform/notifier.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

namespace platform {
namespace {

// No two answers share a letter, so a typed key matches at most one button. The letters are lower
// case because ConsoleNotifier::show folds the input before comparing.
char answerKey(Answer a) {
    switch (a) {
    case Answer::Ok: return 'o';
    case Answer::Cancel: return 'c';
    case Answer::Yes: return 'y';
    case Answer::No: return 'n';
    case Answer::Retry: return 'r';
    case Answer::Abort: return 'a';
    case Answer::Ignore: return 'i';
    }
    return 'o';
}

const char* answerName(Answer a) {
    switch (a) {
    case Answer::Ok: return "OK";
    case Answer::Cancel: return "Cancel";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    case Answer::Retry: return "Retry";
    case Answer::Abort: return "Abort";
    case Answer::Ignore: return "Ignore";
    }
    return "OK";
}

}  // namespace

Answer Notifier::show(std::string caption, std::string text, Buttons buttons, Icon icon,
                      int defaultButton) {
    MessageBoxRequest box;
    box.caption = std::move(caption);
    box.text = std::move(text);
    box.buttons = buttons;
    box.icon = icon;
    box.defaultButton = defaultButton;
    return show(box);
}

Answer ConsoleNotifier::show(const MessageBoxRequest& box) {
    std::cerr << "[" << box.caption << "] " << box.text << "\n";
    auto answers = buttonAnswers(box.buttons);
    Answer def = defaultAnswer(box);
    // A box with a single button asks nothing, so it returns without using up an input line meant
    // for a later question.
    if (answers.size() < 2 || !readStdin_) {
        if (answers.size() >= 2) std::cerr << "  -> " << answerName(def) << "\n";
        std::cerr.flush();
        return def;
    }
    std::cerr << "  (";
    for (std::size_t i = 0; i < answers.size(); ++i)
        std::cerr << (i ? "/" : "") << answerKey(answers[i]) << "=" << answerName(answers[i]);
    std::cerr << ", default " << answerName(def) << ") ";
    std::cerr.flush();
    std::string line;
    if (!std::getline(std::cin, line)) return def;
    // The first non-blank character decides: " Yes" on a YesNo box folds to 'y' and gives Yes,
    // while "zy" stops at 'z' and gives the default.
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r') continue;
        char key = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        for (Answer a : answers)
            if (answerKey(a) == key) return a;
        break;
    }
    return def;
}

Answer RecordingNotifier::show(const MessageBoxRequest& box) {
    shown.push_back(box);
    // Scripted answers are used up front to back and are not checked against the buttons of the
    // box.
    if (!scripted.empty()) {
        Answer a = scripted.front();
        scripted.pop_front();
        return a;
    }
    return defaultAnswer(box);
}

bool RecordingNotifier::anyTextContains(const std::string& part) const {
    for (const auto& b : shown)
        if (b.text.find(part) != std::string::npos) return true;
    return false;
}

// ---- ConsoleProgress ------------------------------------------------------------------

namespace {
// volatile sig_atomic_t is the type a signal handler may portably write.
volatile std::sig_atomic_t g_cancelFlag = 0;
extern "C" void onInterrupt(int) { g_cancelFlag = 1; }

// Switching off restores the system's default action, not a handler that was installed earlier.
void setInterruptHandler(bool catchIt) {
    struct sigaction sa {};
    sa.sa_handler = catchIt ? onInterrupt : SIG_DFL;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    sigaction(SIGINT, &sa, nullptr);
}
}  // namespace

// The flag outlives each object, so a press left over from an earlier one is dropped here.
ConsoleProgress::ConsoleProgress() { g_cancelFlag = 0; }

ConsoleProgress::~ConsoleProgress() { setInterruptHandler(false); }

void ConsoleProgress::setStage(const std::string& label) { std::cerr << label << "\n"; }

void ConsoleProgress::setText(const std::string& text) {
    // One write a line: a trial shows a line for every step.
    std::cerr << ("  " + text + "\n");
}

void ConsoleProgress::setCancelVisible(bool visible) {
    // While the cancel button is shown, Ctrl-C presses it; otherwise Ctrl-C ends the
    // process as usual.
    setInterruptHandler(visible);
}

// One Ctrl-C is one press of the button: it is reported once, so that a run that asks
// "cancel?" and hears "no" goes on until the next press.
bool ConsoleProgress::cancelRequested() {
    bool pressed = g_cancelFlag != 0;
    g_cancelFlag = 0;
    return pressed;
}

void ConsoleProgress::close() { setInterruptHandler(false); }

// ---- Clock ---------------------------------------------------------------------------

std::tm SystemClock::now() {
    std::time_t t = std::time(nullptr);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::tm makeTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    // mktime normalises its argument, so it gets a copy: for 31 February the result keeps day 31
    // but takes the weekday of the early March date.
    std::tm copy = t;
    if (std::mktime(&copy) != static_cast<std::time_t>(-1)) {
        t.tm_wday = copy.tm_wday;   // fill weekday and day of year, keep the given fields
        t.tm_yday = copy.tm_yday;
    }
    return t;
}

}  // namespace platform
