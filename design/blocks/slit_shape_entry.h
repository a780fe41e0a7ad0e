// How the caisson and cellular block editor opens the slit-shape dialog "スリット形状": the
// dialog installs its opener here; until it does, the button says that it is not built.
#pragma once

#include <functional>

class QWidget;

namespace design {

struct SlitEditBuffer;

// Shows the slit-shape dialog modally over `owner`; it edits `slits` in place ("終了" writes
// its boxes into them, "取消" leaves them as they were).
using SlitShapeOpener = std::function<void(QWidget* owner, SlitEditBuffer& slits)>;
SlitShapeOpener& slitShapeOpener();

}  // namespace design
