// The cross-section picture that pages 3 to 5 of the main window share (pic_gm with its
// scroll bars hsb_gm and vsb_gm): every repaint renders the whole picture at once, the
// mouse clicks go to the editing procedure of the page shown unless a zoom mode takes them,
// the pointer's section coordinates go to the status bar's second panel, the zoom commands
// (toolbar buttons 11 and 12, a magnifier pointer) zoom about the clicked point, the whole
// view (button 10) fits the view again, and the scroll bars move it by steps. The view
// maths live in section_picture_view.h.
#pragma once

#include <QCursor>
#include <QLabel>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <string>

#include "design/shell/shell_notifier.h"

class QMenu;
class QScrollBar;

namespace design {

class MainWindow;
class SectionViewWidget;

class SectionPicture : public QObject {
public:
    explicit SectionPicture(MainWindow& window);

    // The repaint of the pages: the whole picture anew. When it changes the crown height
    // (automatic mode: the top of the wall), the design conditions page's box shows it.
    void repaint();
    void fit();             // fitSectionView
    void showAll();         // zentai: the whole view
    void zoomIn();          // kakudai1
    void zoomOut();         // syukusyou1
    void resetAfterOpen();  // a data file has been opened: scroll bars and zoom mode at rest

    // The picture's mouse, at (x, y) twips inside its border.
    void mouseDown(int button, double x, double y);
    void mouseMove(double x, double y);

    int16_t zoomMode() const { return bsMode_; }
    const QCursor& zoomCursor() const { return magnifier_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setZoomMode(int16_t mode);
    void scrollAcross(int value);
    void scrollUpDown(int value);

    QPointer<MainWindow> window_;
    SectionViewWidget* view_ = nullptr;
    QScrollBar* hsb_ = nullptr;
    QScrollBar* vsb_ = nullptr;
    QPointer<QLabel> coordinates_;
    int16_t bsMode_ = 0;
    int16_t lastHScroll_ = 0, lastVScroll_ = 0;
    QCursor magnifier_;
};

void installSectionPicture(MainWindow& window, ShellNotifier& notifier);

// The view entries of a page's popup menu on the picture: "<prefix>Kaku" "拡大",
// "<prefix>Shuku" "縮小" and "<prefix>Zen" "全表示", running the zoom commands and the whole
// view (or saying that they are not built); their connections live as long as `owner`.
void addSectionViewEntries(QMenu* menu, QObject* owner, platform::Notifier& notifier, const std::string& prefix);

}  // namespace design
