#include "companion_box.h"

#include "platform/desktop/message_box.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void companionBox(int argc, char** argv, const char* caption, const char* text) {
    const char* platformName = std::getenv("QT_QPA_PLATFORM");
    const bool offscreen = platformName && std::strcmp(platformName, "offscreen") == 0;
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (offscreen || !display) {
        std::fprintf(stderr, "%s: %s\n", caption, text);
        return;
    }
    QApplication app(argc, argv);
    // The programs' one box code: in front of the design program's window that started it.
    platform::askWithMessageBox(nullptr, {caption, text, platform::Buttons::Ok, platform::Icon::Information, 0});
}
