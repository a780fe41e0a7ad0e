/*
 * Matches the recorded write failure to the caller's file by name alone, ignoring case and folder,
 * and adds its wording to a message.
 */
#include "platform/write_failure_reason.h"

#include "platform/letter_case.h"
#include "platform/textfile.h"

namespace platform {

std::string lastWriteFailureReason(const std::filesystem::path& file) {
    const WriteFailure& last = lastWriteFailure();
    if (!last.error.failed()) return {};
    if (upper(file.filename().string()) != upper(last.target.filename().string())) return {};
    return writeErrorText(last.error, last.target);
}

std::string withWriteFailureReason(std::string text, const std::filesystem::path& file) {
    const std::string why = lastWriteFailureReason(file);
    // Without a matching failure the text comes back unchanged, with no trailing line break.
    if (!why.empty()) text += "\n" + why;
    return text;
}

}  // namespace platform
