// The update checker's stand-in. This installation has no network access of its own, so
// nothing is checked: the start-up call ("True" or "False") ends at once with 0; started
// from the help menu (no argument) it says so in a box.
#include "companion_box.h"

int main(int argc, char** argv) {
    if (argc > 1) return 0;
    companionBox(argc, argv, "最新バージョンの確認",
                 "このインストールでは最新バージョンの確認は行いません。\n"
                 "新しい版はプロジェクトの配布元で確認して下さい。");
    return 0;
}
