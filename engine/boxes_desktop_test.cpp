// The engine's own boxes as the desktop shows them, on the smallest screen the system is built
// for (1024x768, offscreen): a line that the box would have to wrap breaks wherever the box's
// width ends, in the middle of a word, so every line of these boxes must fit whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/trials/tide_trial.h"
#include "engine/water/design_wave.h"
#include "engine/water/random_wave.h"
#include "platform/desktop/message_box.h"

namespace engine {
namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "boxes_desktop_test";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" KZ_SOURCE_DIR "/design/audit/desktop_1024x768.json", 1);
    static QApplication app(argc, argv);
    return app;
}

// True when the box shows every line of `text` whole: it did not turn on the wrapping of its
// text, and its label is as high as the lines alone.
bool shownUnwrapped(const std::string& caption, const std::string& text, std::string& why) {
    application();
    const std::unique_ptr<QMessageBox> box = platform::makeMessageBox(nullptr, {caption, text});
    box->show();
    QApplication::processEvents();
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    if (!label) {
        why = "no label";
        return false;
    }
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    const int alone = QFontMetrics(label->font()).lineSpacing() * lines;
    why = "wrap " + std::to_string(label->wordWrap()) + ", label " + std::to_string(label->width()) + "x" +
          std::to_string(label->height()) + ", lines alone " + std::to_string(alone) + " high";
    box->hide();
    return !label->wordWrap() && label->height() < alone + QFontMetrics(label->font()).lineSpacing();
}

TEST(EngineBoxesOnTheDesktop, KeepEveryLineWhole) {
    // The tide-level trial's end when the count of levels cut its range: the levels as the
    // example shows them and the widest the trial page takes.
    for (const auto& [last, end] : {std::pair{1.0, 0.0}, std::pair{-9999.999, -9999.999}}) {
        std::string why;
        const std::string text = "正常終了しました。\n" + tideLevelsCutNote(last, end);
        EXPECT_TRUE(shownUnwrapped("潮位トライアル計算", text, why)) << text << "\n" << why;
    }
    // The design wave that h/H0' cannot give (8.5 m under an H0' of 9.99e14 m), as the trial's
    // box shows it.
    DesignWavePoint p;
    p.depth = 8.5;
    try {
        computeDesignWavePoint(p, 999000000000000.0, 156.0, 0.026, 10, DesignWaveDecimals{}, 0);
        ADD_FAILURE() << "no error";
    } catch (const RandomWaveError& e) {
        const std::string text = std::string("潮位 +1.500m の設計波\n") + e.what() + "\nデータを確認して下さい。";
        std::string why;
        EXPECT_TRUE(shownUnwrapped("error", text, why)) << text << "\n" << why;
    }
}

}  // namespace
}  // namespace engine
