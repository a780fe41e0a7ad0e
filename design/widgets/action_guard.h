// The guard of a window's actions. Every action that reads what a window shows (a
// calculation, a save, an export, an OK or 終了, a window's 計算) asks the guard first, however
// it was reached (a click that moved the focus, Enter, a mnemonic, a menu, a toolbar): the
// guard settles every number box inside the window part it is given and commits every open
// grid editor there, as leaving them would, and then asks whether any control there holds a
// refusal (refusal_signal.h). Where one does, the action goes no further: the guard brings the
// control into view (its tab, its page through the window's revealer, its grid cell), gives
// it the focus and shows its sign. 取消, 戻る and the close box never ask.
#pragma once
#include <functional>

class QWidget;

namespace design {

// True when the action may go on: nothing inside `root` (a window, or the part of it the
// action reads) holds a refusal once its boxes are settled and its grid editors committed.
bool readyToAct(QWidget* root);

// How a window brings a control of a page it does not show into view (the main window selects
// the control's page); a window without one has its tabs and scrolled bodies turned to it.
void setRefusalRevealer(QWidget* window, std::function<void(QWidget* control)> reveal);

}  // namespace design
