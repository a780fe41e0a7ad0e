/*
 * Joins the section drawing of the main window to its scroll bars, its toolbar buttons and the
 * page being shown. Mouse events reach it through an event filter, which turns pixels into twips;
 * a click then either zooms, while a zoom mode is on, or goes to the editing hook of the current
 * page. Scrolling and zooming change the shared state behind sectionView() and then repaint. Other
 * code reaches the object through the hooks that installSectionPicture() places in the page and
 * window services.
 */
#include "design/pages/section_picture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabWidget>

#include <array>
#include <cmath>
#include <functional>
#include <tuple>

#include "design/drawing/section_widget.h"
#include "design/pages/section_picture_view.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/magnifier.h"
#include "platform/numtext.h"

namespace design {

namespace {

// The toolbar's view buttons.
constexpr int kShowAllButton = 10, kZoomInButton = 11, kZoomOutButton = 12;

}  // namespace

SectionPicture::SectionPicture(MainWindow& window)
    : QObject(&window),
      window_(&window),
      view_(dynamic_cast<SectionViewWidget*>(window.sectionPicture())),
      hsb_(window.horizontalScroll()),
      vsb_(window.verticalScroll()),
      coordinates_(window.findChild<QLabel*>("stv_gm_panel2")),
      magnifier_(magnifierCursor(12, 12)) {  // hot spot at the lens's centre
    setObjectName("sectionPicture");
    // Without tracking, Qt sends move events only while a button is held, and the coordinates
    // would not follow the pointer.
    view_->setMouseTracking(true);
    // A render that changes the crown height shows it in the design conditions page.
    view_->crownHeightChanged = [](double level) { callPage(pageServices().showCrownHeight, level); };
    view_->installEventFilter(this);
    // Only the direction of a change counts: one step per change, none while dragging.
    hsb_->setRange(-platform::kInt16Highest, platform::kInt16Highest);
    vsb_->setRange(platform::kInt16Lowest, platform::kInt16Highest);
    for (QScrollBar* bar : {hsb_, vsb_}) {
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setTracking(false);
        // Set before the signals are connected, so that it does not scroll the view.
        bar->setValue(0);
    }
    connect(hsb_, &QScrollBar::valueChanged, this, [this](int value) { scrollAcross(value); });
    connect(vsb_, &QScrollBar::valueChanged, this, [this](int value) { scrollUpDown(value); });
    // A QAction has to be checkable for setChecked() to show the button as pressed.
    for (int b : {kShowAllButton, kZoomInButton, kZoomOutButton})
        if (QAction* a = window.toolbarButton(b)) a->setCheckable(true);
}

// ---------------------------------------------------------------------------------------
// Repaint, fit, whole view

void SectionPicture::repaint() { view_->render(); }

void SectionPicture::fit() { fitSectionView(); }

void SectionPicture::showAll() {
    // The remembered value is cleared before the bar moves, because setValue() calls
    // scrollAcross() at once. With the bar at 5, the handler then compares 0 with 0 and finds no
    // direction to scroll in; the vertical bar follows the same order.
    lastHScroll_ = 0;
    hsb_->setValue(0);
    lastVScroll_ = 0;
    vsb_->setValue(0);
    bsMode_ = kZoomNone;
    fitSectionView();
    view_->unsetCursor();
    // A click leaves a checkable button pressed, but showing the whole view is a single act and
    // not a mode, so the button is released.
    if (window_)
        if (QAction* a = window_->toolbarButton(kShowAllButton)) a->setChecked(false);
    repaint();
}

void SectionPicture::resetAfterOpen() {
    // Both remembered values are cleared before the bars move, for the same reason as in
    // showAll(). Unlike showAll(), this asks for neither a fit nor a final repaint.
    lastHScroll_ = 0;
    lastVScroll_ = 0;
    hsb_->setValue(0);
    vsb_->setValue(0);
    // The zoom mode ends, and with it its pointer and pressed buttons.
    setZoomMode(kZoomNone);
}

// ---------------------------------------------------------------------------------------
// Zoom

void SectionPicture::setZoomMode(int16_t mode) {
    // mouseDown() reads this mode to decide whether a click zooms or goes to a page.
    bsMode_ = mode;
    if (mode == kZoomNone) {
        view_->unsetCursor();
        if (window_)
            for (int b : {kShowAllButton, kZoomInButton, kZoomOutButton})
                if (QAction* a = window_->toolbarButton(b)) a->setChecked(false);
        return;
    }
    view_->setCursor(magnifier_);
    if (window_)
        if (QAction* a = window_->toolbarButton(mode == kZoomIn ? kZoomInButton : kZoomOutButton)) a->setChecked(true);
}

void SectionPicture::zoomIn() { setZoomMode(kZoomIn); }

void SectionPicture::zoomOut() { setZoomMode(kZoomOut); }

// ---------------------------------------------------------------------------------------
// Mouse

void SectionPicture::mouseDown(int button, double x, double y) {
    if (!window_) return;
    const bool blocks = anyBlockInUse(design::data());
    // A zoom mode takes the click before any page sees it. The right button (2) ends the mode;
    // another button zooms at the clicked point, provided that a block is in use.
    if (bsMode_ == kZoomIn || bsMode_ == kZoomOut) {
        if (button == 2) {
            setZoomMode(kZoomNone);
        } else if (blocks) {
            zoomSectionView(sectionView(), bsMode_, x, y);
            repaint();
        }
        return;
    }
    PageServices& ps = pageServices();
    const int page = window_->tabNo();
    // The wall composition page gets its clicks even with no block in use, since they go to the
    // editing of the blocks themselves. The other pages need a block first.
    if (page != kPageWallComposition && !blocks) return;
    if (page == kPageWallComposition) {
        callPage(ps.editBlocksByMouse, button, x, y);
    } else if (page == kPageCheckPoints) {
        // The first and third sub-tabs take clicks; on another one the click does nothing.
        const int sub = window_->page(kPageCheckPoints)->currentIndex();
        if (sub == 0 || sub == 2) callPage(ps.editCheckPointsByMouse, button, x, y);
    } else if (page == kPageDimensionLines) {
        callPage(ps.editDimensionPointsByMouse, button, x, y);
    }
}

void SectionPicture::mouseMove(double x, double y) {
    // With no block in use the label keeps its last text. The label is looked up by name and is
    // null if the window has none.
    if (!anyBlockInUse(design::data()) || !coordinates_) return;
    const SectionViewState& v = sectionView();
    coordinates_->setText(form::u(pointerCoordinateText(pictureToWorldX(v, x), pictureToWorldY(v, y))));
}

bool SectionPicture::eventFilter(QObject* watched, QEvent* event) {
    // Other events, and those of other objects, go on unchanged.
    if (watched != view_ || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove))
        return QObject::eventFilter(watched, event);
    auto* e = static_cast<QMouseEvent*>(event);
    // Twips inside the border; the border itself takes no clicks.
    const int px = static_cast<int>(std::floor(e->position().x())) - SectionViewWidget::kBorder;
    const int py = static_cast<int>(std::floor(e->position().y())) - SectionViewWidget::kBorder;
    // The border lies on both sides, so px runs from 0 to the width less two borders less 1.
    if (px < 0 || py < 0 || px >= view_->width() - 2 * SectionViewWidget::kBorder ||
        py >= view_->height() - 2 * SectionViewWidget::kBorder)
        return QObject::eventFilter(watched, event);
    // mouseDown() and mouseMove() expect twips. The position is cut to whole pixels first, so it
    // moves in steps of kTwipsPerPixel.
    const double x = px * kTwipsPerPixel, y = py * kTwipsPerPixel;
    if (event->type() == QEvent::MouseMove) {
        mouseMove(x, y);
    } else {
        // The pages and mouseDown() know the buttons as 1, 2 and 4; a further button becomes 0 and
        // is not passed on.
        const int button = e->button() == Qt::LeftButton     ? 1
                           : e->button() == Qt::RightButton  ? 2
                           : e->button() == Qt::MiddleButton ? 4
                                                             : 0;
        if (button != 0) mouseDown(button, x, y);
    }
    // Inside the border the event ends here and does not reach the view's own handlers, even for a
    // button that was not passed on.
    return true;
}

// ---------------------------------------------------------------------------------------
// Scrolling

void SectionPicture::scrollAcross(int value) {
    // The remembered value goes along for comparison with the new one; the picture is drawn again
    // only if the call returns true.
    if (scrollSectionViewAcross(sectionView(), value, lastHScroll_)) repaint();
}

void SectionPicture::scrollUpDown(int value) {
    if (scrollSectionViewUpDown(sectionView(), value, lastVScroll_)) repaint();
}

// ---------------------------------------------------------------------------------------
// Installation

void addSectionViewEntries(QMenu* menu, QObject* owner, platform::Notifier& notifier, const std::string& prefix) {
    // The table holds pointers to members, not the hooks themselves, so a hook is looked up when
    // its entry is chosen. A menu may therefore be built before installSectionPicture() has set
    // the hooks.
    const std::array<std::tuple<const char*, const char*, std::function<void()> WindowServices::*>, 3> entries = {{
        {"Kaku", "拡大", &WindowServices::zoomIn},
        {"Shuku", "縮小", &WindowServices::zoomOut},
        {"Zen", "全表示", &WindowServices::showAll},
    }};
    for (const auto& [suffix, caption, hook] : entries) {
        QAction* a = menu->addAction(form::u(caption));
        a->setObjectName(QString::fromStdString(prefix + suffix));
        // The hook pointer and the caption are copied because the table ends with this function.
        // The notifier is held by reference and has to outlive the connection, which ends when
        // owner is destroyed.
        QObject::connect(a, &QAction::triggered, owner, [&notifier, hook = hook, caption = caption] {
            runOrNotBuilt(notifier, windowServices().*hook, caption);
        });
    }
}

void installSectionPicture(MainWindow& window, ShellNotifier&) {
    // The window owns the picture as its parent, while the hooks live in the shared services and
    // may outlast it. The QPointer becomes null when the picture is destroyed, and each hook then
    // does nothing.
    QPointer<SectionPicture> picture = new SectionPicture(window);
    PageServices& ps = pageServices();
    ps.fitSectionView = [picture] {
        if (picture) picture->fit();
    };
    ps.repaintSection = [picture] {
        if (picture) picture->repaint();
    };
    ps.resetSectionView = [picture] {
        if (picture) picture->resetAfterOpen();
    };
    WindowServices& ws = windowServices();
    ws.showAll = [picture] {
        if (picture) picture->showAll();
    };
    ws.zoomIn = [picture] {
        if (picture) picture->zoomIn();
    };
    ws.zoomOut = [picture] {
        if (picture) picture->zoomOut();
    };
}

}  // namespace design
