// Starting a child program of the program folder and waiting for it while the windows of
// the design program stay painted.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace design {

// Splits a command line as the system writes it ("QMSCAL.EXE TRIAL") into the program
// name and its arguments, separated by blanks.
std::vector<std::string> splitCommandLine(std::string_view commandLine);

// Makes the program folder the current folder, starts the program that the first word of
// the command line names (looked up in the program folder case-insensitively, ".exe"
// dropped) with the other words as arguments, and waits until it has ended, processing
// pending window events between polls; pauseMs > 0 sleeps that long between polls.
// Returns the exit code (a child killed by a signal gives 128 + the signal), or -1 when
// the program cannot be found or started.
int runChildProgram(const std::filesystem::path& programFolder, std::string_view commandLine,
                    int pauseMs);

}  // namespace design
