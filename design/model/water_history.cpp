#include "design/model/water_history.h"

#include "design/model/app_title.h"
#include "design/model/geometry.h"
#include "design/model/rounding.h"
#include "platform/notifier.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace design {

namespace fs = std::filesystem;

WindowPlace trialWindowPlace(double time, double startTime, double endTime) {
    if (std::fabs(time - startTime) >= 0.0001 && time < startTime) return WindowPlace::Before;
    if (std::fabs(time - endTime) >= 0.0001 && time > endTime) return WindowPlace::After;
    return WindowPlace::Inside;
}

int trialWindowRowCount(const std::vector<double>& times, int rowCount, double startTime, double endTime) {
    int rows = 0;
    const int n = std::min(rowCount, static_cast<int>(times.size()));
    for (int k = 0; k < n; ++k) {
        const WindowPlace place = trialWindowPlace(times[static_cast<std::size_t>(k)], startTime, endTime);
        if (place == WindowPlace::After) break;
        if (place == WindowPlace::Inside) ++rows;
    }
    return rows;
}

std::string trialWindowTimeText(double time) {
    std::string text = platform::formatReal15(time);
    if (text.find_first_of(".Ee") == std::string::npos) text += ".0";
    return text;
}

namespace {

constexpr const char* kUnreadableText = "データが正しく読めない！";

// The items of the file in order: fields between commas on every line that holds
// anything; an empty field between two commas is an item that holds no number.
std::vector<std::string_view> splitItems(const std::vector<std::string>& lines) {
    std::vector<std::string_view> items;
    for (const std::string& line : lines) {
        if (platform::trimAscii(line).empty()) continue;
        std::string_view rest(line);
        for (;;) {
            const std::size_t comma = rest.find(',');
            items.push_back(rest.substr(0, comma));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return items;
}

std::optional<double> finiteNumber(std::string_view item) {
    auto v = platform::parseReal(item);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

double roundNearest(const DataSet& ds, double value, double step) {
    double s = step;
    return roundValueToStep(value, s, 0, ds.report.RoundingSwitches);
}

// Reads the file into `h`; false when anything is missing or not a number.
bool readHistory(const DataSet& ds, const fs::path& path, WaterLevelHistory& h) {
    auto lines = platform::readTextLines(path);
    if (!lines) return false;
    const std::vector<std::string_view> items = splitItems(*lines);
    if (items.size() < 2) return false;

    // The row count: a whole number of at least 1. The file must hold its rows, which also
    // bounds what is allocated for them by the size of the file.
    auto count = finiteNumber(items[0]);
    if (!count || *count < 1 || *count != std::floor(*count)) return false;
    const std::size_t pairs = (items.size() - 2) / 2;
    const double maxRows = static_cast<double>(
        std::min<std::size_t>(pairs, std::numeric_limits<int32_t>::max() - 1));
    if (*count > maxRows) return false;
    const int32_t n = static_cast<int32_t>(*count);

    auto step = finiteNumber(items[1]);
    if (!step) return false;

    const std::size_t size = static_cast<std::size_t>(n) + 1;
    h.rowCount = n;
    h.timeStep = *step;
    for (auto* v : {&h.times, &h.frontLevels, &h.backLevels, &h.frontMinusBack, &h.backMinusFront})
        v->assign(size, 0.0);

    double t = 0;
    for (int32_t i = 0; i < n; ++i) {
        auto front = finiteNumber(items[2 + 2 * static_cast<std::size_t>(i)]);
        auto back = finiteNumber(items[3 + 2 * static_cast<std::size_t>(i)]);
        if (!front || !back) return false;
        h.frontLevels[i] = roundNearest(ds, *front, 0.001);
        h.backLevels[i] = roundNearest(ds, *back, 0.001);
        h.frontMinusBack[i] = h.frontLevels[i] - h.backLevels[i];
        h.backMinusFront[i] = h.backLevels[i] - h.frontLevels[i];
        // The running time is carried unrounded; each row shows it to 0.01 s.
        h.times[i] = roundNearest(ds, t, 0.01);
        t += h.timeStep;
        // A level that rounds past the largest double, a difference or a running time
        // that overflows cannot be kept (nor saved and read again).
        for (double v : {h.frontLevels[i], h.backLevels[i], h.frontMinusBack[i], h.backMinusFront[i], h.times[i]})
            if (!std::isfinite(v)) return false;
    }
    return true;
}

// Puts d with its row into the falling table when it beats one of entries 0 to 9; the
// entries below move down one place and entry 10 takes what leaves entry 9.
void enterLargest(std::array<double, kPushPullTableSize>& values,
                  std::array<int32_t, kPushPullTableSize>& rows, double d, int32_t row) {
    for (std::size_t j = 0; j + 1 < kPushPullTableSize; ++j) {
        if (!(d > values[j])) continue;
        for (std::size_t k = kPushPullTableSize - 1; k > j; --k) {
            values[k] = values[k - 1];
            rows[k] = rows[k - 1];
        }
        values[j] = d;
        rows[j] = row;
        return;
    }
}

}  // namespace

int16_t importWaterLevelHistory(DataSet& ds, const fs::path& path, platform::Notifier& notifier) {
    if (path.empty()) return 1;  // the file dialog was cancelled
    // Read into a copy, so that a file that cannot be read leaves the history the user had.
    WaterLevelHistory h = ds.waterLevelHistory;
    h.fileTitle = path.filename().string();
    if (!readHistory(ds, path, h)) {
        notifier.show(std::string(kAppTitle), kUnreadableText, platform::Buttons::Ok);
        return 1;
    }
    ds.waterLevelHistory = std::move(h);
    ds.waterLevelTrial.startTime = 0;
    ds.waterLevelTrial.endTime = ds.waterLevelHistory.times[ds.waterLevelHistory.rowCount - 1];
    summariseWaterLevelHistory(ds.waterLevelHistory);
    return 0;
}

int16_t importWaterLevelHistory(const fs::path& path, platform::Notifier& notifier) {
    return importWaterLevelHistory(data(), path, notifier);
}

void summariseWaterLevelHistory(WaterLevelHistory& h) {
    // Never beyond the rows the arrays hold.
    std::size_t held = std::min(h.frontLevels.size(), h.backLevels.size());
    const int32_t n = static_cast<int32_t>(
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int32_t>(h.rowCount, 0)), held));
    if (h.frontMinusBack.size() < static_cast<std::size_t>(n)) h.frontMinusBack.resize(n, 0.0);
    if (h.backMinusFront.size() < static_cast<std::size_t>(n)) h.backMinusFront.resize(n, 0.0);

    if (n > 0) {
        h.maxFrontLevel = h.minFrontLevel = h.frontLevels[0];
        h.maxBackLevel = h.minBackLevel = h.backLevels[0];
    } else {
        h.maxFrontLevel = h.maxBackLevel = -999;
        h.minFrontLevel = h.minBackLevel = 999;
    }
    h.maxFrontRow = h.minFrontRow = h.maxBackRow = h.minBackRow = 0;
    h.pushDifferences.fill(0);
    h.pushRows.fill(0);
    h.pullDifferences.fill(0);
    h.pullRows.fill(0);

    for (int32_t i = 0; i < n; ++i) {
        const double front = h.frontLevels[i], back = h.backLevels[i];
        h.frontMinusBack[i] = front - back;
        h.backMinusFront[i] = back - front;
        if (front > h.maxFrontLevel) { h.maxFrontLevel = front; h.maxFrontRow = i; }
        if (front < h.minFrontLevel) { h.minFrontLevel = front; h.minFrontRow = i; }
        if (back > h.maxBackLevel) { h.maxBackLevel = back; h.maxBackRow = i; }
        if (back < h.minBackLevel) { h.minBackLevel = back; h.minBackRow = i; }
        enterLargest(h.pushDifferences, h.pushRows, front - back, i);
        enterLargest(h.pullDifferences, h.pullRows, back - front, i);
    }
}

void summariseWaterLevelHistory() { summariseWaterLevelHistory(data().waterLevelHistory); }

}  // namespace design
