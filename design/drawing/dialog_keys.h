// Key handling shared by the input dialogs.
#pragma once

namespace design {

inline constexpr int kKeyEnter = 13;

// Key-press routine of input dialogs: Enter (13) moves the focus on to the next control,
// as Tab would, and is discarded (keyCode becomes 0); any other key passes unchanged.
void sendTabOnEnter(int& keyCode);

}  // namespace design
