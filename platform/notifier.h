// Message boxes, progress and the clock, as interfaces: logic never calls a window service.
#pragma once
#include <ctime>
#include <deque>
#include <string>
#include <vector>

namespace platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Information, Warning, Error, Question };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageBoxRequest {
    std::string caption;
    std::string text;          // lines separated by "\n"
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 0;     // 0 first button, 1 second, 2 third
};

class Notifier {
public:
    virtual ~Notifier() = default;
    virtual Answer show(const MessageBoxRequest& box) = 0;
    Answer show(std::string caption, std::string text, Buttons buttons = Buttons::Ok,
                Icon icon = Icon::None, int defaultButton = 0);
};

// The answers of a box's buttons, in the order they stand. (Inline: the desktop module, which
// shows the boxes as windows, holds no other code of this library.)
inline std::vector<Answer> buttonAnswers(Buttons b) {
    switch (b) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    }
    return {Answer::Ok};
}

// The answer of a box's default button (the first one where the request names none of its
// buttons).
inline Answer defaultAnswer(const MessageBoxRequest& box) {
    const std::vector<Answer> answers = buttonAnswers(box.buttons);
    std::size_t i = box.defaultButton < 0 ? 0 : static_cast<std::size_t>(box.defaultButton);
    if (i >= answers.size()) i = 0;
    return answers[i];
}

// Console: caption and text on standard error; a question takes its default answer unless
// standard input answers it with a line ("y"/"n"/"c"/"o"/"r"/"a"/"i"); an empty line or the
// end of the input takes the default. `readAnswersFromStdin` false never reads.
class ConsoleNotifier : public Notifier {
public:
    explicit ConsoleNotifier(bool readAnswersFromStdin = true) : readStdin_(readAnswersFromStdin) {}
    using Notifier::show;
    Answer show(const MessageBoxRequest& box) override;
private:
    bool readStdin_;
};

// Tests: records every box; answers from a script, then the box's default.
class RecordingNotifier : public Notifier {
public:
    using Notifier::show;
    Answer show(const MessageBoxRequest& box) override;
    std::vector<MessageBoxRequest> shown;
    std::deque<Answer> scripted;
    bool anyTextContains(const std::string& part) const;
};

// A progress display with stage labels, free text lines and a cancel button.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setStage(const std::string& label) = 0;
    virtual void setText(const std::string& text) = 0;
    virtual void setCancelVisible(bool visible) = 0;
    virtual bool cancelRequested() = 0;   // processes pending events, then tells
    virtual void close() = 0;
};

// Console progress on standard error; SIGINT (Ctrl-C) stands for the cancel button while
// it is shown.
class ConsoleProgress : public Progress {
public:
    ConsoleProgress();
    ~ConsoleProgress() override;
    void setStage(const std::string& label) override;
    void setText(const std::string& text) override;
    void setCancelVisible(bool visible) override;
    bool cancelRequested() override;
    void close() override;
};

// Silent progress (no window), with a cancel flag that tests can set.
class NullProgress : public Progress {
public:
    void setStage(const std::string& label) override { stages.push_back(label); }
    void setText(const std::string& text) override { texts.push_back(text); }
    void setCancelVisible(bool visible) override { cancelVisible = visible; }
    bool cancelRequested() override { return cancel; }
    void close() override { closed = true; }
    std::vector<std::string> stages, texts;
    bool cancelVisible = false, cancel = false, closed = false;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::tm now() = 0;   // local date and time
};

class SystemClock : public Clock {
public:
    std::tm now() override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(std::tm t) : t_(t) {}
    std::tm now() override { return t_; }
private:
    std::tm t_;
};

// Builds a std::tm from its parts (month 1-12).
std::tm makeTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace platform
