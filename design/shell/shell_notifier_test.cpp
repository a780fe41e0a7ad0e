// The desktop form of the shell's notifier: what xdg-open tells about a document, and where
// the file dialogs start.
#include "design/shell/shell_notifier.h"
#include "design/shell/page_test_support.h"
#include "design/shell/test_support.h"

#include "design/widgets/screen_fit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstdlib>

namespace design {
namespace {

namespace fs = std::filesystem;

// A stand-in xdg-open first on PATH for the life of the object; it writes its arguments,
// one a line, to "args" beside itself, then runs `body`.
class FakeOpener {
public:
    explicit FakeOpener(const std::string& body) {
        test::writeScript(folder.path() / "xdg-open",
                          "printf '%s\\n' \"$@\" > \"" + (folder.path() / "args").string() + "\"\n" + body);
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        ::setenv("PATH", (folder.path().string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeOpener() { ::setenv("PATH", oldPath_.c_str(), 1); }
    std::string arguments() const { return test::readFile(folder.path() / "args"); }
    test::TempFolder folder;

private:
    std::string oldPath_;
};

// xdg-open ends with 0 when a program took the document and with 3 (no program found) or 4
// (the program failed) when none could; a crash tells nothing either. The document goes
// as one argument, as it stands: no shell splits it or runs what it holds.
TEST(QtShellNotifier, OpenDocumentTellsWhetherAProgramTookIt) {
    test::ensureApplication();
    struct Case {
        const char* script;
        bool opened;
    };
    const std::string doc = "/data/操作 説明.pdf; touch spilt";
    for (const Case& c :
         {Case{"exit 0", true}, Case{"exit 3", false}, Case{"exit 4", false}, Case{"kill -9 $$", false}}) {
        FakeOpener opener(c.script);
        QtShellNotifier boxes;
        EXPECT_EQ(boxes.openDocument(doc), c.opened) << c.script;
        EXPECT_EQ(opener.arguments(), doc + "\n") << c.script;
        EXPECT_FALSE(fs::exists("spilt"));
    }
    // An opener that waits for the program it started: still running after the wait, it
    // has the document open.
    {
        FakeOpener opener("sleep 1");
        QtShellNotifier boxes;
        boxes.openWaitMs = 100;
        EXPECT_TRUE(boxes.openDocument(doc));
    }
    // No xdg-open at all.
    test::TempFolder empty;
    const std::string oldPath = std::getenv("PATH");
    ::setenv("PATH", empty.path().c_str(), 1);
    QtShellNotifier boxes;
    EXPECT_FALSE(boxes.openDocument(doc));
    ::setenv("PATH", oldPath.c_str(), 1);
}

// Opening without waiting: the call returns at once, the answer comes once from the
// opener's exit status, however long it takes, and the window's events go on meanwhile.
TEST(QtShellNotifier, OpenDocumentThenAnswersOnceFromTheExitStatus) {
    test::ensureApplication();
    struct Case {
        const char* script;
        bool opened;
    };
    const std::string doc = "/data/操作 説明.pdf";
    for (const Case& c : {Case{"sleep 1; exit 3", false}, Case{"sleep 1; exit 0", true}, Case{"exit 4", false},
                          Case{"kill -9 $$", false}}) {
        FakeOpener opener(c.script);
        QtShellNotifier boxes;
        std::vector<bool> answers;
        QElapsedTimer clock;
        clock.start();
        boxes.openDocumentThen(doc, [&](bool opened) { answers.push_back(opened); });
        EXPECT_LT(clock.elapsed(), 500) << c.script;
        bool ticked = false;
        QTimer::singleShot(50, [&] { ticked = true; });
        while (answers.empty() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        EXPECT_EQ(answers, std::vector<bool>{c.opened}) << c.script;
        EXPECT_EQ(opener.arguments(), doc + "\n") << c.script;
        if (std::string(c.script).rfind("sleep", 0) == 0) {
            EXPECT_TRUE(ticked) << "the events went on";
        }
    }
    test::TempFolder empty;
    const std::string oldPath = std::getenv("PATH");
    ::setenv("PATH", empty.path().c_str(), 1);
    QtShellNotifier boxes;
    std::vector<bool> answers;
    boxes.openDocumentThen(doc, [&](bool opened) { answers.push_back(opened); });
    for (int i = 0; i < 20 && answers.empty(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ::setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// The open dialog before the first file starts in the program folder's DATA folder, which
// need not exist: the dialog then starts in the folder above it, with no file name.
TEST(QtShellNotifier, AnOpenDialogInAFolderThatIsNotThereProposesNoName) {
    test::ensureApplication();
    test::TempFolder program;
    QtShellNotifier boxes;
    FileDialogRequest request;
    request.title = "開く";
    request.filters = {"(*.QJ3) Morvane6 or 5 (*.QJ3 *.qj3)"};
    request.folder = (program.path() / "DATA").string();
    QString name = QStringLiteral("(not shown)"), folder;
    test::whenShown<QFileDialog>([&](QFileDialog& d) {
        const auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name = edit ? edit->text() : QStringLiteral("(no name box)");
        folder = d.directory().absolutePath();
        d.reject();
    });
    EXPECT_EQ(boxes.chooseFile(request), "");
    EXPECT_EQ(name.toStdString(), "");
    EXPECT_EQ(folder.toStdString(), program.path().string());
}

// A box opens over the window the user works in: the modal dialog that is open, else the
// main window; centred on it, as wide as its whole caption needs beside a title bar's icon
// and buttons (the trial's closing box "トライアル終了" under "寸法トライアル" is a box of one
// short line).
TEST(QtShellNotifier, ABoxOpensCentredOnTheWindowTheUserWorksIn) {
    test::ensureApplication();
    keepWindowsOnScreen();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setObjectName("main");
    main.resize(area.width() * 3 / 4, area.height() * 3 / 4);
    main.move(area.left() + 10, area.top() + 40);
    main.show();
    QtShellNotifier boxes(&main);
    struct Seen {
        QWidget* owner = nullptr;
        QRect box, ownerRect;
    };
    auto raise = [&](Seen& seen) {
        test::whenShown<QMessageBox>([&](QMessageBox& mb) {
            seen.owner = mb.parentWidget();
            seen.box = mb.geometry();
            if (seen.owner) seen.ownerRect = seen.owner->geometry();
            mb.accept();
        });
        boxes.show("寸法トライアル", "トライアル終了", platform::Buttons::Ok, platform::Icon::None);
    };
    auto centred = [](const Seen& s) {
        const QPoint off = s.box.center() - s.ownerRect.center();
        return std::abs(off.x()) <= 3 && std::abs(off.y()) <= 3;
    };

    Seen onMain;
    raise(onMain);
    EXPECT_EQ(onMain.owner, &main) << "no modal window: on the main window";
    EXPECT_TRUE(centred(onMain)) << onMain.box.x() << "," << onMain.box.y();

    // A dialog of its own place at the screen's lower right, away from the main window's
    // middle.
    QDialog dialog(&main);
    dialog.setObjectName("dialog");
    dialog.setFixedSize(area.width() / 3, area.height() / 3);
    dialog.move(area.right() - dialog.width() - 20, area.bottom() - dialog.height() - 20);
    Seen onDialog;
    QTimer::singleShot(0, &dialog, [&] {
        raise(onDialog);
        dialog.accept();
    });
    dialog.exec();
    EXPECT_EQ(onDialog.owner, &dialog) << "the box raised while a modal dialog is open belongs to the dialog";
    EXPECT_TRUE(centred(onDialog)) << onDialog.box.x() << "," << onDialog.box.y();

    const int caption = QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("寸法トライアル"));
    EXPECT_GE(onMain.box.width(), caption + 100) << "its caption whole beside a title bar's icon and buttons";
}

}  // namespace
}  // namespace design
