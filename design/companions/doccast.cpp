// The report-to-document converter's stand-in: only its presence is required; nothing in
// the system starts it.
#include "companion_box.h"

int main(int argc, char** argv) {
    companionBox(argc, argv, "Doccast", "帳票の文書変換はこのインストールに含まれていません。");
    return 1;
}
