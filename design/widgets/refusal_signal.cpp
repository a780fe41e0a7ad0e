#include "design/widgets/refusal_signal.h"

#include <QApplication>
#include <QWidget>

namespace design {
namespace {

std::function<void(QWidget*)>& refusalListener() {
    static std::function<void(QWidget*)> listener;
    return listener;
}

}  // namespace

void signalRefusal(QWidget* control) {
    if (refusalListener()) {
        refusalListener()(control);
        return;
    }
    QApplication::beep();
}

void setRefusalListener(std::function<void(QWidget*)> listener) { refusalListener() = std::move(listener); }

}  // namespace design
