#include "engine/core/entry.h"
#include "platform/write_failure_reason.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <new>
#include <optional>

#include "engine/core/checklist_format.h"
#include "engine/core/driver.h"
#include "engine/core/engine_data.h"
#include "engine/core/steps.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/letter_case.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace engine {

namespace {

struct EngineContext {
    std::filesystem::path folder;
    platform::Notifier* notifier = nullptr;
    platform::Progress* progress = nullptr;
    platform::Clock* clock = nullptr;
    void (*tsunamiCancelHook)() = nullptr;
    std::vector<std::string> outputsNotWritten;   // in the order they were told
    std::vector<std::string> whyNotWritten;       // the reason of each ("" when unknown)
    bool outputsListed = false;                    // the closing list was shown
    struct ClosingBox {
        std::string caption, text;
        platform::Icon icon;
        bool success;
    };
    std::vector<ClosingBox> closingBoxes;          // shown once the run's files are in place
};

EngineContext g_context;

// The progress display of the dimension-trial mode: the window exists but is never shown.
class HiddenProgress : public platform::Progress {
public:
    void setStage(const std::string&) override {}
    void setText(const std::string&) override {}
    void setCancelVisible(bool) override {}
    bool cancelRequested() override { return false; }
    void close() override {}
};

HiddenProgress g_hiddenProgress;

// The progress texts print a value of no ordinary size in its short form ("1e+308"), where
// the fixed formats would print it with hundreds of digits.

// "%+W.Df": the fixed text with its sign always shown, padded on the left.
std::string signedFixed(double value, int width, int decimals) {
    if (!platform::ordinarySize(value)) return platform::shortValueText(value);
    std::string s = platform::formatFixed(value, decimals);
    if (s.empty() || s[0] != '-') s.insert(s.begin(), '+');
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

// "%1.Df".
std::string fixedOrShort(double value, int decimals) {
    return platform::boxValueText(value, platform::formatFixed(value, decimals));
}

void showHeaderLines() {
    progress().setText("処理FILE [" + platform::padToCp932Width(condition.dataTitle, 8, true) + "]");
    progress().setText("業務名称 [" + platform::padToCp932Width(condition.jobName, 64, true) + "]");
}

// Writes the status file. One that cannot be written anew does not stay from an earlier run
// (where it can be removed), so that nobody takes its status for this run's.
platform::ReplaceResult putStatusFile(int status) {
    const std::filesystem::path file = programFile("mode.flg");
    const platform::ReplaceResult written = platform::replaceFile(file, [&](platform::TextWriter& w) {
        w.line(std::to_string(status));
        return true;
    });
    std::error_code ec;
    if (!written.ok() && std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec)))
        std::filesystem::remove(file, ec);
    return written;
}

// A status file that could not be written: the exit code still tells the status, and the
// user learns that the file is missing, in a box of its own where the boxes of the run have
// told others already.
void tellStatusFileMissing(const platform::ReplaceResult& written) {
    if (!g_context.notifier) return;
    const std::string text = "ファイル (mode.flg) が作成できません。";
    if (g_context.outputsNotWritten.empty() && !g_context.outputsListed) {
        tellOutputNotWritten("mode.flg", text, platform::Icon::Error);
        return;
    }
    const std::string why = platform::writeErrorText(written.why, written.path);
    g_context.outputsNotWritten.push_back("mode.flg");
    g_context.whyNotWritten.push_back(why);
    showBox("error", why.empty() ? text : text + "\n" + why, platform::Icon::Error);
}

bool writeStatusFile(int status) {
    const platform::ReplaceResult written = putStatusFile(status);
    if (!written.ok()) tellStatusFileMissing(written);
    return written.ok();
}

const char* runName() {
    if (RunMode == kModeTsunamiTrial) return "水位トライアル計算";
    if (RunMode == kModeTideTrial) return "潮位トライアル計算";
    return "安定計算";
}

}  // namespace

int runModeFromCommand(std::string_view commandText) {
    if (commandText == "TRIAL") return kModeTsunamiTrial;
    if (commandText == "TRIAL_HAT") return kModeTideTrial;
    if (commandText == "SPTRIAL") return kModeDimensionTrial;
    return kModeNormal;
}

const std::filesystem::path& programFolder() { return g_context.folder; }

std::filesystem::path programFile(std::string_view name) {
    return platform::resolveNoCase(g_context.folder, name);
}

platform::Notifier& notifier() { return *g_context.notifier; }

platform::Progress& progress() {
    if (RunMode == kModeDimensionTrial) return g_hiddenProgress;
    return *g_context.progress;
}

platform::Clock& clock() { return *g_context.clock; }

platform::Answer showBox(const std::string& caption, const std::string& text, platform::Icon icon,
                         platform::Buttons buttons) {
    return notifier().show(caption, text, buttons, icon);
}

void endWithStatus(int status) {
    const bool written = writeStatusFile(status);
    // A status file that could not be written is a failure of the run whatever the status.
    throw EngineExit{status, status == 0 && written ? 0 : 1};
}

void endWithoutStatusFile() { throw EngineExit{-1, 1}; }

void showAtRunEnd(const std::string& caption, const std::string& text, platform::Icon icon, bool success) {
    g_context.closingBoxes.push_back({caption, text, icon, success});
}

namespace {

// The boxes kept for the end of the run, in their order; those that tell a success only when
// `success` (the run's files and its status are in place).
void showClosingBoxes(bool success) {
    const std::vector<EngineContext::ClosingBox> boxes = std::move(g_context.closingBoxes);
    g_context.closingBoxes.clear();
    for (const EngineContext::ClosingBox& b : boxes)
        if (success || !b.success) showBox(b.caption, b.text, b.icon);
}

}  // namespace

namespace {

// The list of the outputs told so far, a line each: "  name (reason)".
std::string outputsNotWrittenLines() {
    std::string lines;
    const std::vector<std::string>& told = g_context.outputsNotWritten;
    for (std::size_t i = 0; i < told.size(); ++i) {
        lines += "  " + told[i];
        std::string why = i < g_context.whyNotWritten.size() ? g_context.whyNotWritten[i] : std::string();
        if (why.size() >= 3 && why.compare(why.size() - 3, 3, "。") == 0) why.resize(why.size() - 3);
        if (!why.empty()) lines += " (" + why + ")";
        lines += "\n";
    }
    return lines;
}

// The reason of the last write failure when it concerns the file `name` names.
std::string writeFailureReasonOf(std::string_view name) {
    return platform::lastWriteFailureReason(std::filesystem::path(std::string(name)));
}

}  // namespace

std::string writeFailureReason(std::string_view name) {
    const std::string why = writeFailureReasonOf(name);
    return why.empty() ? why : "\n" + why;
}

void fatalError(const std::string& text, const std::string& caption, platform::Icon icon) {
    // The warnings the run kept for its end come first; no success is told.
    showClosingBoxes(false);
    // The status goes to its file first, so that the box can name that file too when it fails.
    const platform::ReplaceResult status = putStatusFile(kStatusFatal);
    // A run that stops names the outputs it could not write (only the first had a box).
    std::string box = text;
    bool statusListed = false;
    if (!g_context.outputsNotWritten.empty() && !g_context.outputsListed) {
        if (!status.ok()) {
            g_context.outputsNotWritten.push_back("mode.flg");
            g_context.whyNotWritten.push_back(platform::writeErrorText(status.why, status.path));
            statusListed = true;
        }
        g_context.outputsListed = true;
        box += "\n\n次のファイルも作成できませんでした。\n" + outputsNotWrittenLines() + "計算結果は不完全です。";
    }
    showBox(caption, box, icon);
    if (!status.ok() && !statusListed) tellStatusFileMissing(status);
    throw EngineExit{kStatusFatal, 1};
}

namespace {

// The end of the box of a value beyond any size a breakwater has, after the value and `verb`.
std::string beyondSizeTail(const char* verb) {
    return std::string(verb) + "\n数値として扱える範囲 (絶対値 " + platform::shortValueText(platform::kOrdinaryMagnitude) +
           " 未満) を超えているため、計算を中止します。\nデータを確認して下さい。";
}

}  // namespace

void failImpossibleInput(std::string_view quantity, double value) {
    fatalError("計算条件ファイル (VEXJKN.CAL) の値 [" + std::string(quantity) + "] が " +
                   platform::shortValueText(value) + beyondSizeTail(" です。"),
               "error", platform::Icon::Error);
}

void checkInputSize(double value, std::string_view quantity) {
    if (!platform::ordinarySize(value)) failImpossibleInput(quantity, value);
}

void failUnprintableValue(double value, std::string_view quantity) {
    // The box below formats nothing through the engine's formatter; the flag still stops a
    // second fault while the first is being told.
    static bool failing = false;
    if (failing || g_context.notifier == nullptr) throw EngineExit{kStatusFatal, 1};
    failing = true;
    const std::string valueText = platform::shortValueText(value);
    const std::string output = currentOutputName();
    const std::string named(quantity);
    std::string text;
    if (currentOutputIsMessage()) text = "メッセージ (" + output + ") に表示する値";
    else text = (output.empty() ? std::string("帳票・計算結果ファイル") : "ファイル (" + output + ")") + " に書き出す値";
    if (!named.empty()) text += " [" + named + "]";
    text += " が " + valueText + beyondSizeTail(" となりました。");
    // Nothing of this run may be read as its results.
    for (const char* name : {"VEXRES.DAT", "VEXHSK.DAT"}) {
        std::error_code ec;
        std::filesystem::remove(programFile(name), ec);
    }
    try {
        fatalError(text, "error", platform::Icon::Error);
    } catch (...) {
        failing = false;
        throw;
    }
}

void tellOutputNotWritten(const std::string& fileName, const std::string& text, platform::Icon icon,
                          const std::string& caption, const std::string& givenWhy) {
    std::vector<std::string>& told = g_context.outputsNotWritten;
    for (const std::string& name : told)
        if (name == fileName) return;
    // A reason given stands in the text already.
    const std::string own = givenWhy.empty() ? writeFailureReasonOf(fileName) : std::string();
    told.push_back(fileName);
    g_context.whyNotWritten.push_back(givenWhy.empty() ? own : givenWhy);
    if (told.size() == 1) showBox(caption, own.empty() ? text : text + "\n" + own, icon);
}

bool outputWritten(bool ok, const std::string& fileName) {
    if (!ok) tellOutputNotWritten(fileName, "ファイル (" + fileName + ") が作成できません。");
    return ok;
}

const std::vector<std::string>& outputsNotWritten() { return g_context.outputsNotWritten; }

void endIfOutputsMissing() {
    std::vector<std::string>& told = g_context.outputsNotWritten;
    if (told.empty()) return;
    // The status goes to its file first, so that the list can name it too when it fails.
    const platform::ReplaceResult status = putStatusFile(kStatusFatal);
    if (!status.ok()) {
        told.push_back("mode.flg");
        g_context.whyNotWritten.push_back(platform::writeErrorText(status.why, status.path));
    }
    g_context.outputsListed = true;
    showClosingBoxes(false);
    const std::string text =
        std::string(runName()) + " 次のファイルが作成できませんでした。\n" + outputsNotWrittenLines() + "計算結果は不完全です。";
    showBox("error", text, platform::Icon::Error);
    throw EngineExit{kStatusFatal, 1};
}

std::string progressStageLabel(int stage) {
    static const char* const labels[9] = {
        "",
        "波圧・揚圧力の算定        ",
        "壁体重量の算定            ",
        "浮力の算定                ",
        "動水圧の算定              ",
        "他外力の算定              ",
        "安定検討                  ",
        "支持力の検討              ",
        "帳票作成                  ",
    };
    if (stage < 1 || stage > 8) return {};
    return labels[stage];
}

void showProgressStage(int stage) {
    if (stage == 0) {
        showHeaderLines();
        return;
    }
    if (stage >= 1 && stage <= 8) progress().setStage(progressStageLabel(stage));
}

void showTsunamiTrialProgress(double rangeFrom, double rangeTo, double time, double frontLevel,
                              double backLevel, int stepLine) {
    if (stepLine != 1) {
        showHeaderLines();
        progress().setText("水位トライアル  計算範囲 [" + fixedOrShort(rangeFrom, 2) + "]～[" + fixedOrShort(rangeTo, 2) +
                           "]");
        return;
    }
    progress().setText("  計算時刻 [" + platform::boxValueText(time, platform::formatFixedWidth(time, 7, 2)) +
                       "]   前面水位 [" + signedFixed(frontLevel, 7, 3) + "]   背面水位 [" +
                       signedFixed(backLevel, 7, 3) + "]    ");
}

void showTideTrialProgress(double rangeFrom, double rangeTo, double pitch, double level,
                           int stepLine) {
    if (stepLine != 1) {
        showHeaderLines();
        progress().setText("潮位トライアル  計算範囲 [" + signedFixed(rangeFrom, 1, 3) + "m]～[" +
                           signedFixed(rangeTo, 1, 3) + "m] ピッチ[" + fixedOrShort(pitch, 3) + "m]");
        return;
    }
    progress().setText("  計算潮位 [" + signedFixed(level, 7, 3) + "m] ");
}

void setTsunamiTrialCancelHook(void (*closeFiles)()) { g_context.tsunamiCancelHook = closeFiles; }

void processPendingMessages() {
    if (RunMode != kModeTsunamiTrial && RunMode != kModeTideTrial) return;
    // Every press of the cancel button asks; after a "No" the trial goes on until the next.
    if (!progress().cancelRequested()) return;
    const bool tsunami = RunMode == kModeTsunamiTrial;
    const char* caption = tsunami ? "津波検討" : "波圧時検討";
    const char* question = tsunami ? "水位トライアル　計算を中止しますか？" : "潮位トライアル　計算を中止しますか？";
    // On the console Ctrl-C is the button and the answer at once: the question is told,
    // answered Yes.
    if (dynamic_cast<platform::ConsoleProgress*>(&progress()) != nullptr) {
        showBox(caption, std::string(question) + "\n  -> Yes");
    } else if (showBox(caption, question, platform::Icon::None, platform::Buttons::YesNo) != platform::Answer::Yes) {
        return;
    }
    if (tsunami) {
        if (g_context.tsunamiCancelHook) g_context.tsunamiCancelHook();
    } else {
        closeTideTrialFiles();
    }
    endWithStatus(kStatusCancelled);
}

void openEngineContext(const std::filesystem::path& folder, platform::Notifier& notifierRef,
                       platform::Progress& progressRef, platform::Clock& clockRef) {
    g_context = EngineContext{};
    forgetPageForms();
    g_context.folder = folder;
    g_context.notifier = &notifierRef;
    g_context.progress = &progressRef;
    g_context.clock = &clockRef;
    resetEngineData();
}

int runEngine(const std::vector<std::string>& args, const std::filesystem::path& folder,
              platform::Notifier& notifierRef, platform::Progress& progressRef,
              platform::Clock& clockRef) {
    openEngineContext(folder, notifierRef, progressRef, clockRef);
    // One reading of the program folder serves the run's look-ups of names spelt otherwise
    // than on disk; the files the run writes there keep it up to date. (The engine's main
    // makes it before the run, for its removal of a killed run's leftovers too.)
    std::optional<platform::FolderListing> programFolderNames;
    if (!platform::FolderListing::of(folder)) programFolderNames.emplace(folder);

    std::string command;
    for (std::size_t i = 0; i < args.size(); ++i) command += (i ? " " : "") + args[i];
    RunMode = runModeFromCommand(command);

    int exitCode = 0;
    try {
        try {
            if (RunMode == kModeTsunamiTrial || RunMode == kModeTideTrial)
                progressRef.setCancelVisible(true);
            runCalculation();
            endIfOutputsMissing();
            // Every file of the run is in place, its status last: only now may a box tell its
            // success.
            const bool statusWritten = writeStatusFile(kStatusDone);
            showClosingBoxes(statusWritten);
            progressRef.close();
            throw EngineExit{kStatusDone, statusWritten ? 0 : 1};
        } catch (const std::bad_alloc&) {
            fatalError("メモリーが確保できません。");
        } catch (const std::exception& e) {
            fatalError(std::string("計算中にエラーが発生しました。\n") + e.what());
        }
    } catch (const EngineExit& exit) {
        exitCode = exit.exitCode;
    }
    progressRef.setCancelVisible(false);
    progressRef.close();
    g_context.tsunamiCancelHook = nullptr;
    return exitCode;
}

// Tests of single steps: the services without a run.
void installEngineServices(const std::filesystem::path& folder, platform::Notifier& notifierRef,
                           platform::Progress& progressRef, platform::Clock& clockRef) {
    g_context = EngineContext{};
    forgetPageForms();
    g_context.folder = folder;
    g_context.notifier = &notifierRef;
    g_context.progress = &progressRef;
    g_context.clock = &clockRef;
}

}  // namespace engine
