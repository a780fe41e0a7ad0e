#include "design/shell/shell_notifier.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <utility>

namespace design {

namespace {

QMessageBox::StandardButton toQt(platform::Answer a) {
    switch (a) {
    case platform::Answer::Ok: return QMessageBox::Ok;
    case platform::Answer::Cancel: return QMessageBox::Cancel;
    case platform::Answer::Yes: return QMessageBox::Yes;
    case platform::Answer::No: return QMessageBox::No;
    case platform::Answer::Retry: return QMessageBox::Retry;
    case platform::Answer::Abort: return QMessageBox::Abort;
    case platform::Answer::Ignore: return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

std::vector<platform::Answer> answersOf(platform::Buttons b) {
    using platform::Answer;
    switch (b) {
    case platform::Buttons::Ok: return {Answer::Ok};
    case platform::Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case platform::Buttons::YesNo: return {Answer::Yes, Answer::No};
    case platform::Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case platform::Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    case platform::Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    }
    return {Answer::Ok};
}

}  // namespace

QWidget* boxOwner(QWidget* mainWindow) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return mainWindow;
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* owner, const platform::MessageBoxRequest& box) {
    auto mb = std::make_unique<QMessageBox>(owner);
    const QString caption = QString::fromStdString(box.caption);
    mb->setWindowTitle(caption);
    mb->setText(QString::fromStdString(box.text));
    switch (box.icon) {
    case platform::Icon::Information: mb->setIcon(QMessageBox::Information); break;
    case platform::Icon::Warning: mb->setIcon(QMessageBox::Warning); break;
    case platform::Icon::Error: mb->setIcon(QMessageBox::Critical); break;
    case platform::Icon::Question: mb->setIcon(QMessageBox::Question); break;
    case platform::Icon::None: break;
    }
    auto answers = answersOf(box.buttons);
    QMessageBox::StandardButtons buttons;
    for (auto a : answers) buttons |= toQt(a);
    mb->setStandardButtons(buttons);
    const std::size_t def = static_cast<std::size_t>(box.defaultButton);
    if (def < answers.size()) mb->setDefaultButton(toQt(answers[def]));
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

platform::Answer messageBoxAnswer(const platform::MessageBoxRequest& box, int result) {
    const auto answers = answersOf(box.buttons);
    for (auto a : answers)
        if (result == toQt(a)) return a;
    // Closed without a button: the cancel button where there is one, else the default.
    for (auto a : answers)
        if (a == platform::Answer::Cancel || a == platform::Answer::No) return a;
    return platform::defaultAnswer(box);
}

platform::Answer QtShellNotifier::show(const platform::MessageBoxRequest& box) {
    const std::unique_ptr<QMessageBox> mb = makeMessageBox(boxOwner(parent_), box);
    return messageBoxAnswer(box, mb->exec());
}

std::string QtShellNotifier::chooseFile(const FileDialogRequest& request) {
    QStringList filters;
    for (const auto& f : request.filters) filters << QString::fromStdString(f);
    // A starting folder that does not exist (the program folder's DATA folder before the
    // first file) would be offered as the file name: the dialog starts in its nearest
    // existing parent instead.
    QString start = QString::fromStdString(request.folder);
    while (!start.isEmpty() && !QFileInfo(start).isDir()) {
        const QString parent = QFileInfo(start).path();
        start = parent == start ? QString() : parent;
    }
    if (!request.fileName.empty())
        start = QDir(start).filePath(QString::fromStdString(request.fileName));
    QString chosen;
    if (request.save)
        chosen = QFileDialog::getSaveFileName(boxOwner(parent_), QString::fromStdString(request.title), start,
                                              filters.join(";;"));
    else
        chosen = QFileDialog::getOpenFileName(boxOwner(parent_), QString::fromStdString(request.title), start,
                                              filters.join(";;"));
    return chosen.toStdString();
}

bool QtShellNotifier::openDocument(const std::string& target) {
    // xdg-open says by its exit code whether a program took the document (0) or none could.
    // Where the desktop has no launcher of its own it waits for the program it started: one
    // still running after the wait has the document open, and is left running.
    auto* opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({QString::fromStdString(target)});
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->start();
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (!opener->waitForFinished(20) && opener->state() != QProcess::NotRunning) {
        if (waited.elapsed() >= openWaitMs) {
            QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
            return true;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    delete opener;
    return opened;
}

void QtShellNotifier::openDocumentThen(const std::string& target, std::function<void(bool opened)> done) {
    // The opener runs on while the window goes on; its exit status is the answer: 0 when a
    // program took the document, anything else (no program, a failing one, a crash) when
    // none could. An opener that waits for the program it started answers when that ends.
    auto* opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({QString::fromStdString(target)});
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(done));
    QObject::connect(opener, &QProcess::finished, opener, [opener, answer](int code, QProcess::ExitStatus status) {
        opener->deleteLater();
        if (*answer) std::exchange(*answer, nullptr)(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, answer](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // a crash ends with finished as well
        opener->deleteLater();
        if (*answer) std::exchange(*answer, nullptr)(false);
    });
    opener->start();
}

}  // namespace design
