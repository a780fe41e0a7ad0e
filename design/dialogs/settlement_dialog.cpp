/*
 * Asks for a settlement and a horizontal shift in a modal dialog and moves a data set by them. The
 * dialog only holds the two numbers; editSettlementShift reads them after an accepted exec() and
 * applies them, so a cancelled dialog leaves the data untouched. installSettlementMove registers
 * this as a window service acting on the program's current data.
 */
#include "design/dialogs/settlement_dialog.h"

#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/screen_fit.h"
#include "platform/numtext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace design {

using form::u;

namespace {

// The form heights are those of the whole window; the caption bar and the borders of a fixed
// dialog take this much of them, so that the short window ends where the horizontal-shift
// box begins.
constexpr int kNonClientHeight = 420;
constexpr int kWidth = 4440;

}  // namespace

SettlementMoveDialog::SettlementMoveDialog(QWidget* owner) : QDialog(owner) {
    setObjectName("FrmMovXY");
    setWindowTitle(u("沈下によるデータ移動"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    form::Form f(this, {
                           {"Label1_1", form::Kind::Label, "沈下量  (m)", 240, 270, 1260, 240},
                           {"Text1_1", form::Kind::LineEdit, "", 1560, 240, 1200, 300},
                           {"Command1_0", form::Kind::Button, "OK", 3000, 180, 1140, 360},
                           {"Command1_1", form::Kind::Button, "Cancel", 3000, 600, 1140, 360},
                           {"Label2_1", form::Kind::Label, "※", 240, 660, 240, 240},
                           {"Label2_0", form::Kind::Label, "設定した沈下量分、ブロックや検討点の位置を移動させます。",
                            480, 660, 2400, 660},
                           {"Label1_0", form::Kind::Label, "横移動量 (m)", 240, 1410, 1260, 240},
                           {"Text1_0", form::Kind::LineEdit, "", 1560, 1380, 1200, 300},
                       });
    QFont note(QStringLiteral("IPAPGothic"));  // "ＭＳ Ｐゴシック" of the system
    note.setPointSize(9);
    note.setBold(true);
    for (const char* name : {"Label2_0", "Label2_1"}) {
        QLabel* l = f.label(name);
        l->setFont(note);
        l->setStyleSheet("color: rgb(0, 0, 255)");
        // Both labels start at 660 but are 240 and 660 high; aligned to the top, the mark stands
        // beside the note's first line.
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    f.label("Label2_0")->setWordWrap(true);

    // Index 1 is the settlement and index 0 the horizontal shift.
    for (int i = 0; i < 2; ++i) {
        text_[i] = f.edit(form::controlName("Text1", i).toStdString());
        text_[i]->setText("0.000");
        numberRule(text_[i], numberText);
        command_[i] = f.button(form::controlName("Command1", i).toStdString());
        // Enter in a number box would otherwise press a button.
        command_[i]->setAutoDefault(false);
    }
    connect(command_[0], &QPushButton::clicked, this, [this] {
        if (readyToAct(this)) accept();
    });
    connect(command_[1], &QPushButton::clicked, this, &QDialog::reject);
    // Tab goes from the settlement straight to the shift, though the buttons are listed between
    // them.
    setTabOrder(text_[1], text_[0]);
    setTall(false);
    text_[1]->setFocus();
}

void SettlementMoveDialog::setTall(bool tall) {
    tall_ = tall;
    // Short: 1800 - 420 = 1380 twips, the top of the shift box. Tall: 2340 - 420 = 1920, past that
    // box's end at 1380 + 300 = 1680.
    const int height = tall ? kSettlementTallHeight : kSettlementShortHeight;
    // A window of a fixed size; shown, it grows at its place and stays on its screen.
    const QSize size(px(kWidth), px(height - kNonClientHeight));
    // The constructor's call comes before the window is shown and takes the second branch.
    if (isVisible())
        resizeByProgram(this, size);
    else
        setFixedSize(size);
}

void SettlementMoveDialog::mouseDoubleClickEvent(QMouseEvent* event) {
    setTall(!tall_);
    QDialog::mouseDoubleClickEvent(event);
}

// Reads the shift in the short window too, so a value typed while tall still counts after
// shrinking.
SettlementShift SettlementMoveDialog::result() const { return {boxNumber(text_[1]), boxNumber(text_[0])}; }

bool editSettlementShift(QWidget* owner, DataSet& ds) {
    SettlementMoveDialog dialog(owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    applySettlementShift(ds, dialog.result());
    return true;
}

void installSettlementMove(MainWindow& window, ShellNotifier&) {
    // The handler outlives this call; the guarded pointer turns null with the window, and the
    // handler then does nothing.
    const QPointer<MainWindow> w(&window);
    windowServices().showSettlementMove = [w] {
        if (w) editSettlementShift(w, data());
    };
}

}  // namespace design
