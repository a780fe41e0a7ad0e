/*
 * Edits the point sets behind the dimension lines and level marks of the block division drawing. A
 * mouse click is converted to world coordinates and, depending on the chosen option, registers the
 * nearest block vertex or removes a nearby point. A whole set can also be emptied after a
 * confirmation. The editing functions return true only when the data set was changed.
 */
#include "design/pages/dimension_lines.h"

#include <algorithm>
#include <array>
#include <string>

#include "design/shell/installation.h"

namespace design {

namespace {

// Even entries register and odd ones clear, with one pair per set. The mouse handler relies on
// this order when it derives the set as option / 2.
constexpr std::array<const char*, kDimensionOptionCount> kPrompts = {
    "ブロック分割図の上部に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の上部に表示する寸法線の変化点を解除してください。",
    "ブロック分割図の下部に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の下部に表示する寸法線の変化点を解除してください。",
    "ブロック分割図の左側に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の左側に表示する寸法線の変化点を解除してください。",
    "ブロック分割図の右側に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の右側に表示する寸法線の変化点を解除してください。",
    "ブロック分割図に表示する標高位置を登録してください。",
    "ブロック分割図に表示する標高位置を解除します。",
};

constexpr std::array<const char*, kDimensionSetsUsed> kClearAllQuestions = {
    "全ての上部構成点を削除します。", "全ての下部構成点を削除します。",     "全ての左側構成点を削除します。",
    "全ての右側構成点を削除します。", "全ての標高位置構成点を削除します。",
};

// A click registers the vertex or clears the point within this distance (m).
constexpr double kClickRadius = 1.0;
// A vertex this near a point of the set is that point.
constexpr double kSamePointRadius = 0.001;

bool validSet(int set) { return set >= 0 && set < kDimensionSetsUsed; }

}  // namespace

std::string_view dimensionOptionPrompt(int index) {
    if (index < 0 || index >= kDimensionOptionCount) return {};
    return kPrompts[static_cast<std::size_t>(index)];
}

bool registerDimensionPoint(DataSet& ds, int set, double x, double y, platform::Notifier& notifier) {
    if (!validSet(set)) return false;
    double vx = 0, vy = 0;
    // The vertex found is stored, not the clicked position, so points lie exactly on the block
    // outline.
    if (findNearestBlockVertex(ds, x, y, kClickRadius, -1, vx, vy) != 1) return false;
    // Only the same set is searched; one vertex may serve several sets. Testing this before the
    // capacity means a repeated click on a full set shows no message.
    if (findNearestDimensionPoint(ds, vx, vy, kSamePointRadius, set) >= 0) return false;
    DimensionPointTable& t = ds.dimensionPoints;
    const auto s = static_cast<std::size_t>(set);
    if (t.pointCounts[s] >= kDimensionPointsMax) {
        notifier.show(std::string(kAppTitle), std::string(kDimensionPointsFullText), platform::Buttons::Ok,
                      platform::Icon::Warning);
        return false;
    }
    // A negative count is treated as an empty set, so the index cannot wrap around.
    const auto n = static_cast<std::size_t>(std::max<int16_t>(t.pointCounts[s], 0));
    t.pointX[s][n] = vx;
    t.pointY[s][n] = vy;
    t.pointCounts[s] = static_cast<int16_t>(n + 1);
    return true;
}

bool clearDimensionPoint(DataSet& ds, int set, double x, double y) {
    if (!validSet(set)) return false;
    const int found = findNearestDimensionPoint(ds, x, y, kClickRadius, set);
    if (found < 0) return false;
    DimensionPointTable& t = ds.dimensionPoints;
    const auto s = static_cast<std::size_t>(set);
    const int count = t.pointCounts[s];
    // Closes the gap while keeping the order: with four points and found = 1, points 2 and 3 move
    // to 1 and 2, and slot 3 is zeroed below.
    for (int j = found; j + 1 < count; ++j) {
        t.pointX[s][static_cast<std::size_t>(j)] = t.pointX[s][static_cast<std::size_t>(j + 1)];
        t.pointY[s][static_cast<std::size_t>(j)] = t.pointY[s][static_cast<std::size_t>(j + 1)];
    }
    t.pointX[s][static_cast<std::size_t>(count - 1)] = 0;
    t.pointY[s][static_cast<std::size_t>(count - 1)] = 0;
    t.pointCounts[s] = static_cast<int16_t>(count - 1);
    return true;
}

bool editDimensionPointsByMouse(DataSet& ds, const SectionViewState& view, int16_t& snMode, int optionOn, int button,
                                double x, double y, platform::Notifier& notifier) {
    const double cx = pictureToWorldX(view, x), cy = pictureToWorldY(view, y);
    // snMode holds the option plus 1, with 0 for none. Option 5 gives 6 and is carried out within
    // this same call: 5 is odd, so it clears in set 5 / 2 = 2, the left side.
    if (button == 1 && snMode == 0 && optionOn >= 0 && optionOn < kDimensionOptionCount)
        snMode = static_cast<int16_t>(optionOn + 1);
    else if (button == 2)
        snMode = 0;
    if (snMode < 1 || snMode > kDimensionOptionCount) return false;
    const int option = snMode - 1;
    // Reset before acting, so a click that finds nothing also ends the mode.
    snMode = 0;
    if (option % 2 == 0) return registerDimensionPoint(ds, option / 2, cx, cy, notifier);
    return clearDimensionPoint(ds, option / 2, cx, cy);
}

bool clearDimensionSet(DataSet& ds, int set, platform::Notifier& notifier) {
    if (!validSet(set)) return false;
    DimensionPointTable& t = ds.dimensionPoints;
    const auto s = static_cast<std::size_t>(set);
    // An empty set returns before the question is asked.
    if (t.pointCounts[s] <= 0) return false;
    if (notifier.show("削除確認", kClearAllQuestions[s], platform::Buttons::YesNo, platform::Icon::Warning) !=
        platform::Answer::Yes)
        return false;
    t.pointCounts[s] = 0;
    t.pointX[s].fill(0);
    t.pointY[s].fill(0);
    return true;
}

}  // namespace design
