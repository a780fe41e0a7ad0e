#include "design/trials/trial_mark_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace design {

using form::Kind;
using form::u;

TrialMarkDialog::TrialMarkDialog(QWidget* owner, const DataSet& ds, int k, const TrialMarks& marks) : QDialog(owner) {
    // 360 twips wider than the form, so that the coordinates "(-xxx.xxx, -xx.xxx)" show whole.
    form::fixedDialog(this, "FrmTrialSpKnt", "移動する検討点の設定", 3630, 3015);
    // No control box: the dialog closes by its two buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // clang-format off
    form_.add(this, {
        {"Frame1", Kind::Frame, "", 60, 240, 3495, 2055},
        {"Check1_0", Kind::CheckBox, " □：検討点", 180, 480, 1455, 195, "Frame1"},
        {"Check1_1", Kind::CheckBox, " ×：前趾点", 180, 840, 1455, 195, "Frame1"},
        {"Check1_2", Kind::CheckBox, " ＋：後趾点", 180, 1200, 1455, 195, "Frame1"},
        {"Check1_3", Kind::CheckBox, " ◇：検討点負", 180, 1560, 1455, 195, "Frame1"},
        {"Label1_0", Kind::Label, "", 1740, 480, 1635, 195, "Frame1"},
        {"Label1_1", Kind::Label, "", 1740, 840, 1635, 195, "Frame1"},
        {"Label1_2", Kind::Label, "", 1740, 1200, 1635, 195, "Frame1"},
        {"Label1_3", Kind::Label, "", 1740, 1560, 1635, 195, "Frame1"},
        {"Command1_0", Kind::Button, "OK", 1320, 2460, 975, 435},
        {"Command1_1", Kind::Button, "CANCEL", 2460, 2460, 975, 435},
    });
    // clang-format on
    const CheckPointRecord& r = ds.checkPoints.records[static_cast<std::size_t>(std::clamp(k, 0, kTrialSetsUsed - 1))];
    frame()->setTitle(u(trialMarkFrameCaption(ds, k)));
    const int16_t ticked[4] = {marks.checkPoint, marks.frontToe, marks.rearToe, marks.negativeCheckPoint};
    const double xs[4] = {r.pointX[0], r.frontToeX, r.rearToeX, r.pointX[1]};
    const double levels[4] = {r.pointLevel[0], r.frontToeY, r.rearToeY, r.pointLevel[1]};
    for (int i = 0; i < 4; ++i) {
        box(i)->setChecked(ticked[i] == 1);
        coordinates(i)->setText(u(trialPointText(xs[i], levels[i])));
    }
    // The boxes as large as their captions need; the coordinates, and the frame and the
    // dialog with them, wider where a pair of them would be cut at this font.
    int extra = 0;
    for (int i = 0; i < 4; ++i) {
        box(i)->resize(box(i)->size().expandedTo(box(i)->sizeHint()));
        QLabel* l = coordinates(i);
        extra = std::max(extra, l->fontMetrics().horizontalAdvance(l->text()) + 2 - l->width());
    }
    if (extra > 0) {
        for (int i = 0; i < 4; ++i) coordinates(i)->resize(coordinates(i)->width() + extra, coordinates(i)->height());
        frame()->resize(frame()->width() + extra, frame()->height());
        setFixedSize(width() + extra, height());
    }
    connect(form_.button("Command1_0"), &QPushButton::clicked, this, &QDialog::accept);
    connect(form_.button("Command1_1"), &QPushButton::clicked, this, &QDialog::reject);
    // The right edges aligned, 3600 twips below the trial window's top.
    if (owner) {
        const QRect o = owner->frameGeometry();
        move(o.left() + o.width() - frameGeometry().width(), o.top() + px(3600));
    }
}

QCheckBox* TrialMarkDialog::box(int i) const { return form_.check(form::controlName("Check1", i).toStdString()); }
QLabel* TrialMarkDialog::coordinates(int i) const { return form_.label(form::controlName("Label1", i).toStdString()); }
QGroupBox* TrialMarkDialog::frame() const { return form_.frame("Frame1"); }

TrialMarks TrialMarkDialog::result() const {
    auto on = [this](int i) { return static_cast<int16_t>(box(i)->isChecked() ? 1 : 0); };
    return {on(0), on(1), on(2), on(3)};
}

bool editTrialMarks(QWidget* owner, const DataSet& ds, int k, TrialMarks& marks) {
    TrialMarkDialog dialog(owner, ds, k, marks);
    if (dialog.exec() != QDialog::Accepted) return false;
    marks = dialog.result();
    return true;
}

}  // namespace design
