/*
 * Places history times against a start and end bound, counts the rows inside, and writes a time as
 * text.
 */
#include "common/trial_window.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/numtext.h"

namespace design {

WindowPlace trialWindowPlace(double time, double startTime, double endTime) {
    if (std::fabs(time - startTime) >= 0.0001 && time < startTime) return WindowPlace::Before;
    if (std::fabs(time - endTime) >= 0.0001 && time > endTime) return WindowPlace::After;
    return WindowPlace::Inside;
}

int trialWindowRowCount(const std::vector<double>& times, int rowCount, double startTime, double endTime) {
    int rows = 0;
    // A rowCount beyond the list is cut to its size; zero or less counts nothing.
    const int n = std::min(rowCount, static_cast<int>(times.size()));
    for (int k = 0; k < n; ++k) {
        const WindowPlace place = trialWindowPlace(times[static_cast<std::size_t>(k)], startTime, endTime);
        // Later rows are ignored even if back inside: window 10 to 20, times 5, 10, 21, 15 give 1.
        if (place == WindowPlace::After) break;
        if (place == WindowPlace::Inside) ++rows;
    }
    return rows;
}

std::string trialWindowTimeText(double time) {
    std::string text = platform::formatReal15(time);
    // With an exponent present, an appended ".0" would spoil the number.
    if (text.find_first_of(".Ee") == std::string::npos) text += ".0";
    return text;
}

}  // namespace design
