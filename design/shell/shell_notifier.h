// The design program's message boxes, file dialogs and shell "open", behind one interface
// so that tests answer them.
#pragma once
#include "platform/notifier.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace design {

struct FileDialogRequest {
    bool save = false;                 // a save dialog (overwrite prompt) or an open dialog
    std::string title;
    std::vector<std::string> filters;  // "caption (*.QJ3)" entries, the first selected
    std::string folder;                // starting folder ("" for the current one)
    std::string fileName;              // proposed file name
};

class ShellNotifier : public platform::Notifier {
public:
    using platform::Notifier::show;
    // The chosen path, "" when the dialog was cancelled.
    virtual std::string chooseFile(const FileDialogRequest& request) = 0;
    // Opens a document, folder or web address with the desktop's default program; false
    // when nothing could open it.
    virtual bool openDocument(const std::string& target) = 0;
    // Opens a document as openDocument does, without holding up the window while the
    // desktop looks for a program: `done` gets the result once it is known (here at once).
    virtual void openDocumentThen(const std::string& target, std::function<void(bool opened)> done) {
        done(openDocument(target));
    }
};

// The window that a box or a file dialog opens over, centred on it: the modal window the user
// works in (the active modal window), else `mainWindow`.
QWidget* boxOwner(QWidget* mainWindow);

// The desktop form: Qt message boxes (platform/desktop/message_box.h) and file dialogs over the
// window the user works in (`boxOwner` of `parent`, the main window); documents and addresses are opened by xdg-open
// (started with an argument list, no shell).
class QtShellNotifier : public ShellNotifier {
public:
    explicit QtShellNotifier(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    using ShellNotifier::show;
    platform::Answer show(const platform::MessageBoxRequest& box) override;
    std::string chooseFile(const FileDialogRequest& request) override;
    bool openDocument(const std::string& target) override;
    // Waits for xdg-open's exit status in the event loop, however long it takes.
    void openDocumentThen(const std::string& target, std::function<void(bool opened)> done) override;
    // How long openDocument waits for xdg-open to tell its result.
    int openWaitMs = 3000;
private:
    QWidget* parent_;
};

// Tests: records boxes, dialogs and opened documents; answers from scripts.
class ScriptedShellNotifier : public ShellNotifier {
public:
    using ShellNotifier::show;
    platform::Answer show(const platform::MessageBoxRequest& box) override {
        return boxes.show(box);
    }
    std::string chooseFile(const FileDialogRequest& request) override {
        dialogs.push_back(request);
        if (files.empty()) return {};
        std::string f = files.front();
        files.pop_front();
        return f;
    }
    bool openDocument(const std::string& target) override {
        opened.push_back(target);
        return openResult;
    }
    // With `openLater` set, documents opened without waiting go to it.
    void openDocumentThen(const std::string& target, std::function<void(bool opened)> done) override {
        if (!openLater) return ShellNotifier::openDocumentThen(target, std::move(done));
        opened.push_back(target);
        openLater(target, std::move(done));
    }
    std::function<void(const std::string&, std::function<void(bool)>)> openLater;
    platform::RecordingNotifier boxes;   // boxes.scripted holds the answers
    std::deque<std::string> files;       // answers of the file dialogs ("" = cancel)
    std::vector<FileDialogRequest> dialogs;
    std::vector<std::string> opened;
    bool openResult = true;
};

}  // namespace design
