// Drawout: turns the plot files listed in the job file of its current folder into DXF
// drawings. It has no window of its own; failures are told in message boxes.
#include <filesystem>
#include <system_error>

#include "converter/drawout.h"
#include "platform/notifier.h"

int main() {
    platform::ConsoleNotifier notifier;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    return converter::convertPlotFiles(ec ? std::filesystem::path(".") : folder, notifier);
}
