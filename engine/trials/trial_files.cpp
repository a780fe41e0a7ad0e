#include "engine/trials/trial_files.h"

#include "engine/core/entry.h"
#include "platform/replacement_batch.h"

namespace engine {

namespace fs = std::filesystem;

void failTrialSet(const TrialSet& set, const fs::path& file, bool opening) {
    std::string text = std::string(opening ? set.cannotOpen : set.cannotWrite) + "\n  [" + file.string() + "]" +
                       writeFailureReason(file.filename().string());
    bool earlier = false;
    for (const fs::path& target : set.targets) {
        std::error_code ec;
        earlier = earlier || fs::exists(target, ec);
    }
    if (!earlier) {
        text += "\nトライアル結果ファイルは作成していません。";
    } else {
        text += "\n前回のトライアル計算の結果ファイルは、そのまま残っています。";
        if (set.pagesToo) text += "\n結果表示・帳票印刷では、前回のトライアル計算の結果が表示されます。";
    }
    fatalError(text, "error", platform::Icon::Error);
}

void openTrialFile(const TrialSet& set, platform::TextWriter& w, const fs::path& target) {
    if (!w.openReplacing(target)) failTrialSet(set, target, true);
}

void checkTrialFilesWritable(const TrialSet& set, std::initializer_list<const platform::TextWriter*> files) {
    for (const platform::TextWriter* w : files)
        if (w->isOpen() && !w->good()) failTrialSet(set, w->path(), false);
}

void closeTrialSet(const TrialSet& set, std::initializer_list<platform::TextWriter*> files,
                   const std::function<platform::ReplaceResult()>& more) {
    platform::ReplaceResult failed;
    {
        platform::ReplacementBatch batch;
        failed = platform::closeWriters(files);
        if (failed.ok() && more) failed = more();
        if (failed.ok()) failed = batch.commit();
    }
    // The batch has ended: what it held is gone, and the status file of the end goes in place
    // as any other file.
    if (!failed.ok()) failTrialSet(set, failed.path, failed.error == platform::ReplaceError::CannotOpen);
}

}  // namespace engine
