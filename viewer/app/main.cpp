// viewplk2007: the report viewer. Started by the design program as "VIEWPLK2007.EXE
// /PDTOPEN" in the program folder, it shows the report pages of its current folder in a
// window, prints them and saves them as PDF. "--pdf FILE" writes the PDF without a window.
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/owner_window.h"
#include "platform/desktop/qt_translations.h"
#include "platform/leftovers.h"
#include "platform/notifier.h"
#include "viewer/app/paint.h"
#include "viewer/app/window.h"
#include "viewer/layout.h"

namespace {

constexpr const char* kCaption = "帳票ビューア";

}  // namespace

int main(int argc, char** argv) {
    // A report is painted sheet by sheet, each in buffers of its own: freed memory is kept
    // for the next sheet rather than handed back to the system and asked for again.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    std::string pdf;
    bool pdfMode = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--pdf") {
            if (i + 1 >= argc) {
                std::cerr << "viewplk2007: --pdf needs a file name\n";
                return 2;
            }
            pdfMode = true;
            pdf = argv[++i];
        }
        // "/PDTOPEN" (the design program's call) and other arguments: show the pages.
    }

    // Writing a PDF needs no display; the window does.
    const bool platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
    if (pdfMode && !platformChosen) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!pdfMode && !platformChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        platform::ConsoleNotifier console;
        console.show(kCaption, "帳票を表示する画面がありません。PDF には --pdf FILE で出力できます。",
                     platform::Buttons::Ok, platform::Icon::Warning);
        return 1;
    }
    std::unique_ptr<QGuiApplication> app;
    if (pdfMode) app = std::make_unique<QGuiApplication>(argc, argv);
    else app = std::make_unique<QApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // Qt's own buttons and dialogs (the print and file dialogs) speak Japanese.
    platform::installQtTranslations();

    platform::ConsoleNotifier console;
    viewer::QtNotifier windowBoxes;
    platform::Notifier& boxes = pdfMode ? static_cast<platform::Notifier&>(console) : windowBoxes;

    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    // Pages that a killed trial was putting in place are made whole before they are read.
    platform::recoverInterruptedCommits(folder);
    // The installation's page forms lie beside the viewer: a report in another folder
    // (one written by hand, or copied away) is still printed with its forms.
    std::vector<std::filesystem::path> formFolders;
    const std::filesystem::path own(QCoreApplication::applicationDirPath().toStdString());
    if (!std::filesystem::equivalent(own, folder, ec)) formFolders.push_back(own);
    // The PDF is written as the report is laid out, sheet by sheet; the window lays the
    // whole report out first.
    viewer::Report report = pdfMode ? viewer::readReport(folder) : viewer::buildReport(folder, formFolders);
    viewer::noteUnreadableImages(report);
    bool fontFound = false;
    viewer::reportFont(&fontFound);
    if (!fontFound) report.notes.push_back("IPAGothic が見つからないため代替フォントで表示しています");

    if (report.pages.empty()) {
        boxes.show(kCaption, "未計算の為、印刷する帳票はありません。", platform::Buttons::Ok, platform::Icon::Warning);
        return 1;
    }
    if (pdfMode) {
        viewer::FormLibrary forms(folder, formFolders);
        std::string why;
        if (!viewer::writePdfSheetBySheet(report, forms, pdf, &why)) {
            boxes.show(kCaption, viewer::pdfNotWrittenText(pdf, why), platform::Buttons::Ok, platform::Icon::Warning);
            return 1;
        }
        report.missingForms = forms.missing();
        const std::string status = viewer::statusText(report);
        if (!status.empty()) std::cerr << status << "\n";
        return 0;
    }
    viewer::ViewerWindow window(report, boxes);
    // Started by the design program's 印刷, the viewer stays in front of its window.
    platform::keepMainWindowInFrontOfOwner(window);
    window.show();
    app->exec();
    return 0;
}
