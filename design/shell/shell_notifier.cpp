#include "design/shell/shell_notifier.h"

#include "platform/desktop/message_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <memory>
#include <utility>

namespace design {

QWidget* boxOwner(QWidget* mainWindow) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return mainWindow;
}

platform::Answer QtShellNotifier::show(const platform::MessageBoxRequest& box) {
    return platform::askWithMessageBox(boxOwner(parent_), box);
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
