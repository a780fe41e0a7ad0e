#include "engine/trials/trial_files.h"

#include "engine/core/entry.h"
#include "platform/replacement_batch.h"

namespace engine {

namespace fs = std::filesystem;

void failTrialSet(const TrialSet& set, const fs::path& file, bool opening, const platform::WriteError& why,
                  const std::vector<fs::path>& notRestored) {
    std::string text = std::string(opening ? set.cannotOpen : set.cannotWrite) + "\n  [" + file.string() + "]";
    if (const std::string reason = platform::writeErrorText(why, file); !reason.empty()) text += "\n" + reason;
    bool earlier = false;
    for (const fs::path& target : set.targets) {
        std::error_code ec;
        earlier = earlier || fs::exists(target, ec);
    }
    if (!notRestored.empty()) {
        // What the failed commit could not put back is of this trial, not the last one.
        text += "\n前回のトライアル計算の結果ファイルのうち、次のファイルは今回の計算結果に置き換わり、元に戻せませんでした。";
        for (const fs::path& changed : notRestored) text += "\n  [" + changed.string() + "]";
        text += "\nほかのファイルは、前回のトライアル計算の結果のまま残っています。";
    } else if (!earlier) {
        text += "\nトライアル結果ファイルは作成していません。";
    } else {
        text += "\n前回のトライアル計算の結果ファイルは、そのまま残っています。";
        if (set.pagesToo) text += "\n結果表示・帳票印刷では、前回のトライアル計算の結果が表示されます。";
    }
    fatalError(text, "error", platform::Icon::Error);
}

void openTrialFile(const TrialSet& set, platform::TextWriter& w, const fs::path& target) {
    if (!w.openReplacing(target)) failTrialSet(set, target, true, w.error());
}

void checkTrialFilesWritable(const TrialSet& set, std::initializer_list<const platform::TextWriter*> files) {
    for (const platform::TextWriter* w : files)
        if (w->isOpen() && !w->good()) failTrialSet(set, w->path(), false, w->error());
}

void closeTrialSet(const TrialSet& set, std::initializer_list<platform::TextWriter*> files,
                   const std::function<platform::ReplaceResult()>& more) {
    platform::ReplaceResult failed;
    std::vector<fs::path> notRestored;
    {
        // A run killed while the files go in place leaves them to the next run of a program in
        // the program folder, which makes the set whole again from the commit's record there.
        platform::ReplacementBatch batch(programFolder());
        failed = platform::closeWriters(files);
        if (failed.ok() && more) failed = more();
        if (failed.ok()) {
            failed = batch.commit();
            notRestored = batch.notRestored();
        }
    }
    // The batch has ended: what it held is gone, and the status file of the end goes in place
    // as any other file.
    if (!failed.ok())
        failTrialSet(set, failed.path, failed.error == platform::ReplaceError::CannotOpen, failed.why, notRestored);
}

}  // namespace engine
