// The engine's progress window: 640 x 480 pixels, caption "Morvane6", no close button, the
// header and stage lines drawn at their places, and in the trials the cancel button
// "計算中止"; in front of the design program's window when it started the engine. Loaded by
// the engine only on a desktop (engine/core/desktop_forms.h).
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <map>
#include <string>

#include "platform/desktop/owner_window.h"
#include "platform/desktop/qt_translations.h"
#include "platform/notifier.h"

namespace {

// The text rows of the window, by their distance from the top of the client area.
constexpr int kHeaderTitleY = 25, kHeaderJobY = 50, kTrialRangeY = 100, kTrialStepY = 125;
constexpr int kStageBaseY = 75, kStageStep = 25, kStages = 8;

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

class ProgressWidget : public QWidget {
public:
    ProgressWidget() {
        setObjectName("Vex");
        setWindowTitle(QStringLiteral("Morvane6"));
        // A caption bar only: the user cannot close the window.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setFixedSize(640, 480);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setAutoFillBackground(true);
        QFont f(QStringLiteral("IPAGothic"));
        f.setStyleHint(QFont::Monospace);
        f.setFixedPitch(true);
        f.setPixelSize(14);
        setFont(f);
    }
    std::map<int, std::pair<int, std::string>> rows;   // y -> (x, text)

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        const int ascent = painter.fontMetrics().ascent();
        for (const auto& [y, row] : rows) painter.drawText(row.first, y + ascent, QString::fromStdString(row.second));
    }
};

class QtProgress : public platform::Progress {
public:
    QtProgress(bool centred, int x, int y, bool cancelButton) {
        if (cancelButton) {
            button_ = new QPushButton(QStringLiteral("計算中止"), &window_);
            button_->setObjectName("cancel");
            button_->setGeometry(520, 400, 90, 30);
            QObject::connect(button_, &QPushButton::clicked, [this] { cancel_ = true; });
        }
        if (centred) {
            if (QScreen* screen = QGuiApplication::primaryScreen()) {
                const QRect s = screen->geometry();
                x = s.x() + (s.width() - 640) / 2;
                y = s.y() + (s.height() - 480) / 2;
            }
        }
        platform::keepInFrontOfOwner(window_);
        window_.move(x, y);
        window_.show();
        pump();
    }
    ~QtProgress() override { window_.hide(); }

    void setStage(const std::string& label) override {
        // Stages fill the list from the top, in the order the steps end.
        if (stages_ < kStages) ++stages_;
        window_.rows[kStageBaseY + stages_ * kStageStep] = {50, label};
        refresh();
    }
    void setText(const std::string& text) override {
        int y = kTrialStepY;
        if (startsWith(text, "処理FILE")) {
            // The header begins a new stage list.
            for (int k = 1; k <= kStages; ++k) window_.rows.erase(kStageBaseY + k * kStageStep);
            stages_ = 0;
            y = kHeaderTitleY;
        } else if (startsWith(text, "業務名称")) {
            y = kHeaderJobY;
        } else if (startsWith(text, "水位トライアル") || startsWith(text, "潮位トライアル")) {
            y = kTrialRangeY;
        }
        window_.rows[y] = {30, text};
        refresh();
    }
    void setCancelVisible(bool visible) override {
        if (button_) button_->setVisible(visible);
        pump();
    }
    bool cancelRequested() override {
        pump();
        return cancel_;
    }
    void close() override {
        window_.hide();
        pump();
    }

private:
    static void pump() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
    void refresh() {
        window_.update();
        pump();
    }
    ProgressWidget window_;
    QPushButton* button_ = nullptr;
    bool cancel_ = false;
    int stages_ = 0;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) platform::Progress* kz_create_engine_progress(int centred, int x,
                                                                                                int y, int cancel) {
    if (!QApplication::instance()) {
        static int argc = 1;
        static char name[] = "qmscal";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        platform::installQtTranslations();
    }
    return new QtProgress(centred != 0, x, y, cancel != 0);
}
