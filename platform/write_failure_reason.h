// The reason of a write that has just failed, for the boxes that tell it.
#pragma once
#include <filesystem>
#include <string>

namespace platform {

// Why the last write of this thread's writers that failed could not be done, in the words of
// writeErrorText, when it concerned `file` (a file of the same name, in any case); empty
// otherwise. To be asked right after the write that failed.
std::string lastWriteFailureReason(const std::filesystem::path& file);

// `text` and, on a line of its own, that reason when there is one.
std::string withWriteFailureReason(std::string text, const std::filesystem::path& file);

}  // namespace platform
