#include "design/widgets/action_guard.h"

#include "design/widgets/edit_grid.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/refusal_signal.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVariant>
#include <QWidget>

namespace design {

namespace {

class Revealer : public QObject {
public:
    Revealer(QWidget* window, std::function<void(QWidget*)> reveal) : QObject(window), reveal(std::move(reveal)) {
        setObjectName(QStringLiteral("kzRefusalRevealer"));
    }
    std::function<void(QWidget*)> reveal;
};

// The tabs and scrolled bodies that hold the control turned to it.
void turnTo(QWidget* control) {
    for (QWidget* child = control, *p = control->parentWidget(); p && !child->isWindow();
         child = p, p = p->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(p)) {
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs && tabs->indexOf(child) >= 0)
                tabs->setCurrentWidget(child);
            else
                stack->setCurrentWidget(child);
        }
    }
    for (QWidget* p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget() && area->widget()->isAncestorOf(control))
            area->ensureWidgetVisible(control);
}

}  // namespace

void setRefusalRevealer(QWidget* window, std::function<void(QWidget*)> reveal) {
    if (!window) return;
    delete window->findChild<Revealer*>(QStringLiteral("kzRefusalRevealer"), Qt::FindDirectChildrenOnly);
    new Revealer(window, std::move(reveal));
}

bool readyToAct(QWidget* root) {
    if (!root) return true;
    // An open grid editor keeps what it holds (or refuses it), and every box the user changed
    // is left, as a click elsewhere would leave them.
    // (A grid is found as the table view it is.)
    for (QTableView* view : root->findChildren<QTableView*>())
        if (auto* g = dynamic_cast<EditGrid*>(view); g && g->isEditing()) g->commitEdit();
    if (auto* g = dynamic_cast<EditGrid*>(root); g && g->isEditing()) g->commitEdit();
    settleNumberBoxes(root);
    for (QWidget* control : refusedControls(root)) {
        QWidget* window = control->window();
        if (!control->isVisible()) {
            auto* r = window->findChild<Revealer*>(QStringLiteral("kzRefusalRevealer"), Qt::FindDirectChildrenOnly);
            if (r && r->reveal) r->reveal(control);
        }
        turnTo(control);
        // A control that cannot be shown any more (its page gone with the method) cannot be
        // edited again: its refusal goes, and the value it kept stands.
        if (!control->isVisibleTo(window) || !control->isEnabled()) {
            clearRefusal(control);
            continue;
        }
        int row = -1, column = -1;
        if (auto* g = dynamic_cast<EditGrid*>(control); g && refusedCell(g, &row, &column)) g->setCurrentCell(row, column);
        window->activateWindow();
        control->setFocus(Qt::OtherFocusReason);
        showRefusal(control);
        return false;
    }
    return true;
}

}  // namespace design
