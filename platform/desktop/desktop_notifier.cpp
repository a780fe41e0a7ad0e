// The desktop module: message boxes as owner-less Qt windows. Loaded by the engine and
// the converter only when a display is there (platform/desktop_loader.h).
#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "platform/notifier.h"

namespace {

class QtNotifier : public platform::Notifier {
public:
    using Notifier::show;
    platform::Answer show(const platform::MessageBoxRequest& box) override
    {
        QMessageBox m;
        m.setWindowTitle(QString::fromStdString(box.caption));
        m.setText(QString::fromStdString(box.text));
        switch (box.icon) {
        case platform::Icon::Information: m.setIcon(QMessageBox::Information); break;
        case platform::Icon::Warning: m.setIcon(QMessageBox::Warning); break;
        case platform::Icon::Error: m.setIcon(QMessageBox::Critical); break;
        case platform::Icon::Question: m.setIcon(QMessageBox::Question); break;
        case platform::Icon::None: m.setIcon(QMessageBox::NoIcon); break;
        }
        struct Choice { QMessageBox::StandardButton button; platform::Answer answer; };
        std::vector<Choice> choices;
        switch (box.buttons) {
        case platform::Buttons::Ok: choices = {{QMessageBox::Ok, platform::Answer::Ok}}; break;
        case platform::Buttons::OkCancel:
            choices = {{QMessageBox::Ok, platform::Answer::Ok}, {QMessageBox::Cancel, platform::Answer::Cancel}};
            break;
        case platform::Buttons::YesNo:
            choices = {{QMessageBox::Yes, platform::Answer::Yes}, {QMessageBox::No, platform::Answer::No}};
            break;
        case platform::Buttons::YesNoCancel:
            choices = {{QMessageBox::Yes, platform::Answer::Yes}, {QMessageBox::No, platform::Answer::No},
                       {QMessageBox::Cancel, platform::Answer::Cancel}};
            break;
        case platform::Buttons::RetryCancel:
            choices = {{QMessageBox::Retry, platform::Answer::Retry}, {QMessageBox::Cancel, platform::Answer::Cancel}};
            break;
        case platform::Buttons::AbortRetryIgnore:
            choices = {{QMessageBox::Abort, platform::Answer::Abort}, {QMessageBox::Retry, platform::Answer::Retry},
                       {QMessageBox::Ignore, platform::Answer::Ignore}};
            break;
        }
        QMessageBox::StandardButtons buttons;
        for (const Choice& c : choices) buttons |= c.button;
        m.setStandardButtons(buttons);
        const std::size_t def = box.defaultButton >= 0 && static_cast<std::size_t>(box.defaultButton) < choices.size()
                                    ? static_cast<std::size_t>(box.defaultButton)
                                    : 0;
        m.setDefaultButton(choices[def].button);
        const int result = m.exec();
        for (const Choice& c : choices)
            if (result == c.button) return c.answer;
        // Closed without a button: the answer of Escape, else of the default button.
        if (box.buttons == platform::Buttons::Ok) return platform::Answer::Ok;
        return choices.back().answer;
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
    }
    return new QtNotifier;
}
