// The dimension trial's loop and its engine step.
#include "design/trials/trial_loop.h"
#include "platform/write_failure_reason.h"

#include "design/model/projectfile.h"
#include "design/shell/installation.h"
#include "design/trials/trial_steps.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include <optional>

namespace design {

namespace fs = std::filesystem;

using platform::Buttons;
using platform::Icon;

namespace {

const std::string kTitle(kAppTitle);
// Caption of the step failures and of the two closing messages; the other messages here use
// kTitle.
const std::string kTrialCaption = "寸法トライアル";

}  // namespace

// Hands the current data set to the engine and waits for its exit code. The steps run in a fixed
// order, hand-over files, old results, saved data, engine, and the first failure returns at once
// with the file or exit code that stepFailureText puts into words.
EngineStep runTrialEngineStep(DataSet& ds, const fs::path& folder, const std::string& stem,
                              const WindowRectTwips& windowRect, const EngineRunner& runEngine) {
    // The engine centres its window on the trial window; without the file it centres on the
    // screen (it shows none in this mode), so a failed write is no reason to stop.
    const auto position = formPositionLines(windowRect);
    platform::writeTextLines(platform::resolveNoCase(folder, "FORMPOS.DAT"), {position.begin(), position.end()});
    std::error_code ec;
    // This changes the working directory of the whole process and leaves it changed after the
    // return.
    fs::current_path(folder, ec);
    const fs::path dtPath = platform::resolveNoCase(folder, "DT_PATH");
    if (!platform::writeTextLines(dtPath, {stem}))
        return {EngineStep::HandOverNotWritten, 0, dtPath, platform::lastWriteFailureReason(dtPath)};
    // The step is judged by its own results only.
    for (const char* name : {"VEXRES.DAT", "VEXHSK.DAT"}) {
        platform::removeMatching(folder, name);
        // Looking for the file again decides, so a file that was never there passes, while one
        // that could not be deleted ends the step before the engine runs.
        if (const auto left = platform::findFileNoCase(folder, name)) return {EngineStep::ResultsNotDeleted, 0, *left, {}};
    }
    const ProjectFileResult cal = saveProjectData(ds, "CAL", kSaveWorkCopy);
    if (!cal.ok()) return {EngineStep::HandOverNotWritten, 0, cal.path, cal.why};
    // A non-zero exit code fails the step even if result files were written.
    const int code = runEngine("QMSCAL.EXE SPTRIAL");
    if (code != 0) return {EngineStep::EngineFailed, code, {}, {}};
    return {};
}

// Trial 0 is the section before any increment for this check point, so the number equals the
// increments applied.
std::string trialStepLabel(int checkPoint, int trial) {
    return "検討点 " + checkPointLetter(checkPoint) + "  試行 " + std::to_string(trial);
}

// Tells the user itself when the write fails. The trial loop ignores the returned false and goes
// on without this file.
bool writeTrialElementFile(const std::string& stem, const TrialSettings& settings, const TrialElementTable& table,
                           int checkPointCount, platform::Notifier& notifier) {
    const fs::path path = trialElementFilePath(stem);
    if (platform::writeTextLines(path, trialElementFileLines(settings, table, checkPointCount))) return true;
    notifier.show(kTitle, platform::withWriteFailureReason("寸法トライアル要素ファイルを書き込めません。\n [" + path.string() + "]", path),
                  Buttons::Ok, Icon::Error);
    return false;
}

namespace {

// What a failed step tells.
std::string stepFailureText(const EngineStep& step) {
    // Ok gives an empty text, and the loop takes an empty text as success, so a new failure status
    // needs a text of its own.
    switch (step.status) {
    case EngineStep::HandOverNotWritten:
        return "計算用ファイルを書き込めません。\n [" + step.file.string() + "]" + (step.why.empty() ? "" : "\n" + step.why);
    case EngineStep::ResultsNotDeleted: return "前回の結果ファイルを削除できません。\n [" + step.file.string() + "]";
    case EngineStep::EngineFailed:
        return "計算が正常に終了しませんでした。(終了コード " + std::to_string(step.exitCode) + ")";
    case EngineStep::Ok: break;
    }
    return {};
}

std::string readFailureText(TrialReadStatus status) {
    switch (status) {
    case TrialReadStatus::ResultMissing: return "結果ファイル[VEXRES.DAT]が見つかりません。";
    case TrialReadStatus::ResultDamaged: return "結果ファイル[VEXRES.DAT]が正しく読めません。";
    case TrialReadStatus::EccentricMissing: return "結果ファイル[VEXHSK.DAT]が見つかりません。";
    case TrialReadStatus::EccentricDamaged: return "結果ファイル[VEXHSK.DAT]が正しく読めません。";
    case TrialReadStatus::Ok: break;
    }
    return {};
}

// The parts of the data set that an increment changes.
struct Increment {
    BlockTable blocks;
    CheckPointTable checkPoints;
};

}  // namespace

// Runs the engine on the section, writes the rows, moves the marked items by one pitch and
// repeats, check point by check point. Changes stay in run.ds and carry over to the next check
// point. Every hook except runEngine may be empty.
TrialOutcome runDimensionTrial(TrialRun& run, const TrialLoopHooks& hooks) {
    DataSet& ds = run.ds;
    const TrialSettings& s = run.settings;
    // A pitch that rounds to no millimetre would claim steps that move nothing.
    const std::optional<TrialPitch> pitch = trialPitchOf(s.trialPitch);
    if (!pitch) {
        run.notifier.show(kTitle, kTrialPitchRefusedText, Buttons::Ok, Icon::None);
        return TrialOutcome::PitchRefused;
    }
    // Cleared before the elements are validated, so a run without elements leaves empty results,
    // while a refused pitch leaves the earlier ones.
    run.results = TrialResults{};
    if (!validateTrialElements(run.table)) {
        run.notifier.show(kTitle, "トライアル要素が定義されていません。トライアルをキャンセルします。", Buttons::Ok,
                          Icon::None);
        return TrialOutcome::NoElements;
    }
    writeTrialElementFile(run.stem, s, run.table, ds.checkPoints.CheckPointCount, run.notifier);

    const fs::path tablePath = trialTableFilePath(run.stem);
    platform::TextWriter out;
    // Opened before the started hook, so a return here calls neither started nor ended.
    if (!out.openReplacing(tablePath)) {
        run.notifier.show(kTitle,
                          "寸法トライアル結果ファイルを作成できません。\n [" + tablePath.string() + "]\n" +
                              platform::writeErrorText(out.error(), out.path()) +
                              "\n\n他のアプリケーションで開いていないか確認して下さい。\nトライアルを中止します。",
                          Buttons::Ok, Icon::Error);
        return TrialOutcome::NoTableFile;
    }
    out.line(trialTableHeader1(ds, run.caseLabels));
    out.line(trialTableHeader2(ds));
    if (hooks.started) hooks.started();

    TrialOutcome outcome = TrialOutcome::Finished;
    const int n = std::min<int>(ds.checkPoints.CheckPointCount, kTrialSetsUsed);
    // Method 0 works through the check points in turn, any other only the last: with 3 in use, Q
    // runs 0, 1, 2 or is just 2. With none in use, first may be -1; the loop start raises it to 0
    // and nothing runs.
    const int first = s.trialMethod == 0 ? 0 : n - 1;
    for (int Q = std::max(first, 0); Q < n && outcome == TrialOutcome::Finished; ++Q) {
        const TrialElementSet& set = run.table.sets[static_cast<std::size_t>(Q)];
        if (set.hasElements != 1) continue;
        if (hooks.checkPointStarted) hooks.checkPointStarted(Q);
        // Fresh for each check point, so a failure at its trial 0 restores nothing and keeps what
        // earlier check points changed.
        std::optional<Increment> last;  // the state before the last increment
        // The bound is inclusive: a trialCount of 3 gives up to four engine runs, S = 0 to 3, with
        // three increments between them.
        for (int S = 0; S <= s.trialCount; ++S) {
            if (hooks.stepStarted) hooks.stepStarted(Q, S);
            std::string failure;
            const WindowRectTwips rect = hooks.windowRect ? hooks.windowRect() : WindowRectTwips{};
            const EngineStep step = runTrialEngineStep(ds, run.programFolder, run.stem, rect, hooks.runEngine);
            if (step.status != EngineStep::Ok) {
                failure = stepFailureText(step);
            } else if (const TrialReadStatus read = readTrialStepResults(run.programFolder, run.results);
                       read != TrialReadStatus::Ok) {
                failure = readFailureText(read);
            }
            if (!failure.empty()) {
                // Goes back to the last section the engine did calculate: if trial 2 fails, the
                // data set returns to that of trial 1.
                if (last) {
                    ds.blocks = last->blocks;
                    ds.checkPoints = last->checkPoints;
                    if (hooks.changed) hooks.changed();
                }
                run.notifier.show(kTrialCaption, trialStepLabel(Q, S) + ": " + failure + "\nトライアルを中止します。",
                                  Buttons::Ok, Icon::Error);
                outcome = TrialOutcome::Failed;
                break;
            }
            // Method 0 writes one row for Q, the others a row for each check point from 0 to Q.
            for (int U = s.trialMethod == 0 ? Q : 0; U <= Q; ++U) out.line(trialTableRow(ds, run.results, U, S));
            const TrialStepView view = trialStepView(run.results, run.table, s.trialMethod, Q, S, *pitch);
            if (hooks.showStep) hooks.showStep(view);
            // Asked only after the row is written and shown, so a stopped run keeps its last step
            // complete.
            if (hooks.stopRequested && hooks.stopRequested()) {
                outcome = TrialOutcome::Stopped;
                break;
            }
            // Leaving before the increment keeps the data set equal to the section just
            // calculated.
            if ((!view.fail && s.stopWhenPassed == 1) || S == s.trialCount) break;

            last = Increment{ds.blocks, ds.checkPoints};
            const StepRefusal refusal = applyBlockElements(ds, set, *pitch);
            if (refusal != StepRefusal::None) {
                // Only the blocks go back, because the marks have not moved yet. The outcome stays
                // Finished, so the next check point still gets its turn.
                ds.blocks = last->blocks;
                run.notifier.show(kTitle,
                                  refusal == StepRefusal::VertexMove ? "構成点移動でエラー" : "部材変形でエラー",
                                  Buttons::Ok, Icon::None);
                break;
            }
            applyMarkMoves(ds, set, *pitch);
            // The outlines must follow the moved blocks before the changed hook and the next
            // engine step use the data set.
            rebuildAllOutlines(ds);
            if (hooks.changed) hooks.changed();
        }
    }

    // Reached after a stop or a failed step too, so the table gets its closing lines in those
    // cases as well.
    for (const std::string& line : trialTableClosing(ds, run.results)) out.line(line);
    if (!out.close())
        run.notifier.show(kTitle,
                          "寸法トライアル結果ファイルを書き込めません。\n [" + tablePath.string() + "]\n" +
                              platform::writeErrorText(out.error(), out.path()),
                          Buttons::Ok, Icon::Error);
    // A failed run gets no message here, since its step already reported the failure.
    if (outcome == TrialOutcome::Finished)
        run.notifier.show(kTrialCaption, "トライアル終了", Buttons::Ok, Icon::None);
    else if (outcome == TrialOutcome::Stopped)
        run.notifier.show(kTrialCaption, "トライアルを中止しました。", Buttons::Ok, Icon::None);
    if (hooks.ended) hooks.ended();
    return outcome;
}

}  // namespace design
