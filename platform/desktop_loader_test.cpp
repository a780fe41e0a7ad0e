#include "platform/desktop_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace platform {
namespace {

TEST(DesktopLoader, WindowsOnlyWithADisplayAndNotOffscreen)
{
    struct Case { const char* display; const char* wayland; const char* qpa; bool wanted; };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, false},   // console, scripts, CI
        {":0", nullptr, nullptr, true},
        {"", nullptr, nullptr, false},
        {nullptr, "wayland-0", nullptr, true},
        {":0", nullptr, "offscreen", false},  // tests
        {":0", nullptr, "xcb", true},
        {nullptr, nullptr, "xcb", false},
        {":0", nullptr, "", true},
        // Options after ':' do not change the platform: the tests' own screens.
        {":0", nullptr, "offscreen:configfile=/tmp/screens.json", false},
        {":0", nullptr, "OFFSCREEN", false},
        {":0", nullptr, "minimal", false},
        {":0", nullptr, "minimal:enable_fonts", false},
        {":0", nullptr, "xcb:nomitshm", true},
        // A list: the first name that starts decides, as Qt tries them in order.
        {":0", nullptr, "offscreen;xcb", false},
        {":0", nullptr, "xcb;offscreen", true},
        {nullptr, nullptr, "xcb;offscreen", false},
        {nullptr, "wayland-0", "wayland;xcb", true},
        {":0", nullptr, "wayland;xcb", true},
        {":0", nullptr, "wayland", false},
        {":0", nullptr, ";;offscreen", false},
        {":0", nullptr, "nosuchplatform;xcb", true},
        {":0", nullptr, "nosuchplatform", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktopWanted(c.display, c.wayland, c.qpa), c.wanted)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " " << (c.qpa ? c.qpa : "-");
}

TEST(DesktopLoader, ModuleOfTheProgramFolder)
{
    EXPECT_EQ(loadDesktopNotifier(std::filesystem::temp_directory_path() / "no-such-folder"), nullptr);
    // Under the offscreen platform the module starts its own application without a screen.
    EXPECT_NE(loadDesktopNotifier(KZ_PROGRAM_DIR), nullptr);
}

}  // namespace
}  // namespace platform
