// The desktop module: message boxes as owner-less Qt windows, as wide as their caption as the
// design program's are (the same box code), over the engine's progress window while it shows,
// else in front of the design program's window when it started the program, with Qt's buttons
// in Japanese. Loaded by the engine and the converter only when a display is there
// (platform/desktop_loader.h).
#include <QApplication>

#include "platform/desktop/message_box.h"
#include "platform/desktop/qt_translations.h"
#include "platform/notifier.h"

namespace {

class QtNotifier : public platform::Notifier {
public:
    using Notifier::show;
    platform::Answer show(const platform::MessageBoxRequest& box) override {
        return platform::askWithMessageBox(nullptr, box);
    }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) platform::Notifier* kz_create_desktop_notifier()
{
    if (!QApplication::instance()) {
        static int argc = 1;
        static char name[] = "kzpn";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        platform::installQtTranslations();
    }
    return new QtNotifier;
}
