// The main window's help, update and about commands, and the case-title dialog.
#include "design/shell/dialogs.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/runner.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include <QPointer>
#include <QUrl>

#include <cstdio>

namespace design {

namespace fs = std::filesystem;

namespace {

using platform::Buttons;
using platform::Icon;

const std::string kTitle(kAppTitle);

}  // namespace

platform::Clock& MainWindow::clock() const {
    static platform::SystemClock system;
    return env_.clock ? *env_.clock : static_cast<platform::Clock&>(system);
}

std::string MainWindow::timeStamp() const {
    const std::tm t = clock().now();
    char buf[64];
    std::snprintf(buf, sizeof buf, "?%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                  t.tm_min, t.tm_sec);
    return buf;
}

std::string MainWindow::localAddress(const std::string& address) const {
    // A web address stays as it is; a file name is a page of the program folder.
    if (address.find("://") != std::string::npos) return address;
    const fs::path file = platform::resolveNoCase(env_.programFolder, address);
    return QUrl::fromLocalFile(QString::fromStdString(file.string())).toString().toStdString();
}

void MainWindow::openHelpDocument(const std::string& fileName) {
    std::error_code ec;
    fs::current_path(env_.programFolder, ec);
    const fs::path doc = platform::resolveNoCase(env_.programFolder, fileName);
    if (!platform::regularFileNoCase(doc)) {
        box(kTitle, "ファイル[" + fileName + "]が見つかりません。", Buttons::Ok, Icon::Warning);
        return;
    }
    // The window goes on while the desktop looks for a program; the box comes when none
    // could open the document, however long that took to tell, and names the document.
    QPointer<MainWindow> self(this);
    notifier_.openDocumentThen(doc.string(), [self, doc](bool opened) {
        if (!opened && self)
            self->box(kTitle, "pdfファイルに関連づけられたアプリケーションが見つかりません\n[" + doc.string() + "]",
                      Buttons::Ok, Icon::Warning);
    });
}

void MainWindow::openFaqPage() { notifier_.openDocument(localAddress("FAQ.html")); }

void MainWindow::openUpdateHistory() {
    auto lines = platform::readTextLines(platform::resolveNoCase(env_.programFolder, "Uprelay.inf"));
    if (!lines || lines->size() < 7) return;
    notifier_.openDocument(localAddress((*lines)[6]) + timeStamp());
}

void MainWindow::runUpdateCheck() {
    storeCurrentPage(-1);
    if (askSaveChanges() == 2) return;
    askSaveOnClose_ = false;
    const int code = runChildProgram(env_.programFolder, "Uprelay.exe", 0);
    if (code == 3) {
        close();
        return;
    }
    askSaveOnClose_ = true;
}

void MainWindow::showAbout() {
    AboutDialog about(this, env_.versionText, clock().now().tm_year + 1900,
                      [this](const std::string& page) { notifier_.openDocument(localAddress(page) + timeStamp()); });
    about.exec();
}

void MainWindow::showCaseTitles() { editCaseTitles(this, design::data()); }

}  // namespace design
