// The dimension-line page's editing of the dimension points, without Qt: a click on the
// section picture registers the nearest block vertex into a set or clears the set's point
// nearest to it, as the option that is on says; a set is cleared whole after a question.
// The page (dimension_lines_page.h) holds the options and buttons.
#pragma once

#include <cstdint>
#include <string_view>

#include "design/drawing/section_view.h"
#include "design/model/dataset.h"
#include "platform/notifier.h"

namespace design {

// A set holds at most this many points.
inline constexpr int kDimensionPointsMax = 50;
inline constexpr int kDimensionOptionCount = 10;

inline constexpr std::string_view kDimensionPointsFullText =
    "寸法線用変化点数が最大値(50)に達しています。これ以上の登録はできません。";

// The prompt of option opt_SP(index) (its GotFocus); empty outside 0-9.
std::string_view dimensionOptionPrompt(int index);

// A click (button code, x and y twips of the picture) with option `optionOn` on (-1 none):
// an even option registers into set option / 2, an odd one clears from it; the right
// button and any other code do nothing. `snMode` is the page's mouse mode: set to the
// option's number + 1 during the click and back to 0 before the picture is repainted. True
// when the table changed and the picture is to be repainted.
bool editDimensionPointsByMouse(DataSet& ds, const SectionViewState& view, int16_t& snMode, int optionOn, int button,
                                double x, double y, platform::Notifier& notifier);

// Registers the block vertex within 1 m of (x, y) m into a set: once per set, at most 50
// (the 51st is refused with a box). True when a point was added.
bool registerDimensionPoint(DataSet& ds, int set, double x, double y, platform::Notifier& notifier);
// Removes the set's point nearest to (x, y) m within 1 m; the later points move down. True
// when a point was removed.
bool clearDimensionPoint(DataSet& ds, int set, double x, double y);

// The clear-all button of a set: after "Yes" to the question captioned "削除確認" every point
// of the set goes. False (nothing asked) for an empty set, and for the answer No.
bool clearDimensionSet(DataSet& ds, int set, platform::Notifier& notifier);

}  // namespace design
