#include "platform/desktop/message_box.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QString>

#include <algorithm>

namespace platform {

namespace {

QMessageBox::StandardButton qtButtonOf(Answer a) {
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Ignore: return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* owner, const MessageBoxRequest& box) {
    auto mb = std::make_unique<QMessageBox>(owner);
    const QString caption = QString::fromStdString(box.caption);
    mb->setWindowTitle(caption);
    mb->setText(QString::fromStdString(box.text));
    switch (box.icon) {
    case Icon::Information: mb->setIcon(QMessageBox::Information); break;
    case Icon::Warning: mb->setIcon(QMessageBox::Warning); break;
    case Icon::Error: mb->setIcon(QMessageBox::Critical); break;
    case Icon::Question: mb->setIcon(QMessageBox::Question); break;
    case Icon::None: break;
    }
    const std::vector<Answer> answers = buttonAnswers(box.buttons);
    QMessageBox::StandardButtons buttons;
    for (Answer a : answers) buttons |= qtButtonOf(a);
    mb->setStandardButtons(buttons);
    const std::size_t def = static_cast<std::size_t>(box.defaultButton);
    if (def < answers.size()) mb->setDefaultButton(qtButtonOf(answers[def]));
    // A box of one short line would be narrower than its caption in a title bar: a row as
    // wide as the caption at the box's font or a title bar's bold one, and the bar's icon and
    // buttons beside it, holds it open.
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const int captionWidth = std::max(QFontMetrics(mb->font()).horizontalAdvance(caption),
                                      QFontMetrics(bold).horizontalAdvance(caption));
    if (auto* grid = qobject_cast<QGridLayout*>(mb->layout()))
        grid->addItem(new QSpacerItem(captionWidth + kTitleBarControlsPx, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return mb;
}

Answer messageBoxAnswer(const MessageBoxRequest& box, int result) {
    const std::vector<Answer> answers = buttonAnswers(box.buttons);
    for (Answer a : answers)
        if (result == qtButtonOf(a)) return a;
    // Closed without a button: the cancel button where there is one, else the default.
    for (Answer a : answers)
        if (a == Answer::Cancel || a == Answer::No) return a;
    return defaultAnswer(box);
}

Answer askWithMessageBox(QWidget* owner, const MessageBoxRequest& box) {
    const std::unique_ptr<QMessageBox> mb = makeMessageBox(owner, box);
    return messageBoxAnswer(box, mb->exec());
}

}  // namespace platform
