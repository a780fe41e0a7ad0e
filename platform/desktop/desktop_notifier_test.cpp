/*
 * Loads the desktop module through loadDesktopNotifier and checks the real boxes its notifier
 * opens, with no user there. The environment is prepared first, because the test makes no
 * QApplication itself and finds one only after the load. Each show() returns once its box is
 * closed, so pressWhenShown is called before it; its timer then records the box in a Seen and
 * closes it, and the expectations compare the record and the answer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop_loader.h"

namespace platform {
namespace {

// The box the module shows, as seen by a timer that then presses one of its buttons.
struct Seen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget* owner = nullptr;
    int width = 0;
    std::vector<std::string> buttonTexts;   // yes, no, cancel ("-" where the box has none)
};

// The timer fires inside the box's own event loop. It holds seen by reference, so seen has to
// outlive the show() that follows.
void pressWhenShown(Seen& seen, QMessageBox::StandardButton press)
{
    QTimer::singleShot(50, [&seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no message box open after the 50 ms, seen keeps its defaults.
        if (!box) return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.defaultButton = box->standardButton(box->defaultButton());
        seen.owner = box->parentWidget();
        seen.width = box->width();
        for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            seen.buttonTexts.push_back(box->button(b) ? box->button(b)->text().toStdString() : "-");
        // NoButton stands for closing the box with none of its buttons pressed.
        if (press == QMessageBox::NoButton) box->reject();
        else box->button(press)->click();
    });
}

TEST(DesktopNotifier, OwnerLessBoxesWithTheirButtonsAsWideAsTheirCaption)
{
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time out of each other's folders.
    const fs::path base = fs::temp_directory_path() / ("kz-desktop-test-" + std::to_string(::getpid()));
    fs::create_directories(base / "config");
    fs::create_directories(base / "runtime");
    // A runtime directory is to be open to its owner alone (mode 0700).
    fs::permissions(base / "runtime", fs::perms::owner_all);
    setenv("XDG_CONFIG_HOME", (base / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (base / "runtime").c_str(), 1);
    // The final 0 keeps a platform already set in the environment; the two calls above overwrite.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    std::unique_ptr<Notifier> n = loadDesktopNotifier(KZ_PROGRAM_DIR);
    ASSERT_NE(n, nullptr);
    ASSERT_NE(QApplication::instance(), nullptr);

    Seen seen;
    pressWhenShown(seen, QMessageBox::Ok);
    EXPECT_EQ(n->show("error", "error not found dxf_conv.tmp"), Answer::Ok);
    EXPECT_EQ(seen.title, "error");
    EXPECT_EQ(seen.text, "error not found dxf_conv.tmp");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    Seen question;
    pressWhenShown(question, QMessageBox::Yes);
    // The default is an index into the answers: 1 of yes, no is No.
    EXPECT_EQ(n->show("確認", "続けますか？", Buttons::YesNo, Icon::Question, 1), Answer::Yes);
    EXPECT_EQ(question.text, "続けますか？");
    EXPECT_EQ(question.icon, QMessageBox::Question);
    EXPECT_EQ(question.defaultButton, QMessageBox::No);
    EXPECT_EQ(question.buttonTexts, (std::vector<std::string>{"はい(&Y)", "いいえ(&N)", "-"})) << "Qt's buttons in Japanese";

    // The trials' closing box, a box of one short line: as wide as its whole caption needs
    // beside a title bar's icon and buttons.
    for (const char* caption : {"水位トライアル計算", "潮位トライアル計算"}) {
        Seen trial;
        pressWhenShown(trial, QMessageBox::Ok);
        EXPECT_EQ(n->show(caption, "正常終了しました。"), Answer::Ok);
        EXPECT_EQ(trial.title.toStdString(), caption);
        EXPECT_EQ(trial.owner, nullptr) << "owner-less";
        const int captionWidth = QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromUtf8(caption));
        // makeMessageBox reserves 150 px beside the caption; 100 is the least accepted here.
        EXPECT_GE(trial.width, captionWidth + 100) << caption << ": its caption whole beside a title bar's icon and buttons";
    }

    Seen closed;
    pressWhenShown(closed, QMessageBox::NoButton);
    // Dismissed without a button, a box that has Cancel answers Cancel.
    EXPECT_EQ(n->show("Warning", "x", Buttons::OkCancel, Icon::Warning), Answer::Cancel);
    EXPECT_EQ(closed.icon, QMessageBox::Warning);

    std::error_code ec;
    // With ec given, a failed removal does not throw.
    fs::remove_all(base, ec);
}

}  // namespace
}  // namespace platform
