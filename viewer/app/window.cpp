/*
 * Shows a report as a window with a page list on the left, one zoomable sheet in the centre, and a
 * toolbar for paging, zooming, printing and PDF saving. Paging buttons and the list both go
 * through showSheet, which keeps the drawn sheet, the position label and the selected row in step.
 * The sheet widget holds the current index and zoom, and the window reads them back from it
 * instead of keeping copies. Print and PDF failures are reported through the notifier given to the
 * constructor.
 */
#include "viewer/app/window.h"

#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "platform/desktop/message_box.h"
#include "viewer/app/paint.h"

namespace viewer {

namespace {

// Screen scale at 96 pixels per inch, about 3.78 pixels per millimetre, so 100 mm takes 377 whole
// pixels at zoom 1.
constexpr double kScreenPixelsPerMm = 96 / 25.4;

// Passes the byte count explicitly, so the conversion does not depend on a terminating null.
QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

}  // namespace

platform::Answer QtNotifier::show(const platform::MessageBoxRequest& box) {
    return platform::askWithMessageBox(nullptr, box);
}

SheetView::SheetView(const Report& report, QWidget* parent) : QWidget(parent), report_(report) {
    // paintEvent fills the whole widget itself, so Qt need not fill it first.
    setAutoFillBackground(false);
}

void SheetView::setSheet(std::size_t sheet) {
    sheet_ = sheet;
    update();
}

void SheetView::setZoom(double zoom) {
    // Limits the zoom here so that every caller is covered: 5.0 enlarged by 1.25 would be 6.25 and
    // is stored as 6.0.
    zoom_ = std::clamp(zoom, 0.25, 6.0);
    // The scroll area is not set to resize its widget, so the view must take its new size itself
    // for the scroll range to follow the zoom.
    resize(sizeHint());
    update();
}

QSize SheetView::sizeHint() const {
    const double px = kScreenPixelsPerMm * zoom_;
    return QSize(static_cast<int>(SheetGeometry::kWidth * px), static_cast<int>(SheetGeometry::kHeight * px));
}

void SheetView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // With an empty report showSheet never sets an index, and this check leaves just the
    // background painted.
    if (sheet_ >= report_.sheets.size()) return;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    setSheetTransform(p, kScreenPixelsPerMm * zoom_);
    paintSheet(p, report_, sheet_);
}

ViewerWindow::ViewerWindow(const Report& report, platform::Notifier& boxes) : report_(report), boxes_(boxes) {
    setWindowTitle(QStringLiteral("帳票ビューア - ") + QString::fromStdString(report.folder.string()));

    pages_ = new QListWidget;
    for (std::size_t i = 0; i < report.pages.size(); ++i) {
        const PageFile& page = report.pages[i];
        auto* item = new QListWidgetItem(q(page.fileName + "  " + page.title));
        item->setData(Qt::UserRole, static_cast<qulonglong>(i));
        pages_->addItem(item);
    }
    auto* dock = new QDockWidget(QStringLiteral("帳票"));
    dock->setObjectName("pages");
    dock->setWidget(pages_);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    // Connected after the list is filled. Rows were added in page order, so a row number is also a
    // page index; row -1 means no current row. The view moves only if its sheet belongs to another
    // page: when a page covers sheets 3 to 5 and sheet 4 is shown, selecting that page does not
    // jump back to 3.
    connect(pages_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || static_cast<std::size_t>(row) >= report_.firstSheet.size()) return;
        const std::size_t first = report_.firstSheet[static_cast<std::size_t>(row)];
        if (report_.sheets[view_->sheet()].page != static_cast<std::size_t>(row)) showSheet(first);
    });

    view_ = new SheetView(report);
    scroll_ = new QScrollArea;
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    setCentralWidget(scroll_);

    auto* bar = addToolBar(QStringLiteral("操作"));
    bar->setObjectName("tools");
    auto add = [&](const QString& text, QKeySequence key, auto fn) {
        QAction* a = bar->addAction(text);
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    add(QStringLiteral("前頁"), QKeySequence(Qt::Key_PageUp), [this] {
        if (view_->sheet() > 0) showSheet(view_->sheet() - 1);
    });
    add(QStringLiteral("次頁"), QKeySequence(Qt::Key_PageDown), [this] {
        if (view_->sheet() + 1 < report_.sheets.size()) showSheet(view_->sheet() + 1);
    });
    bar->addSeparator();
    add(QStringLiteral("拡大"), QKeySequence(QKeySequence::ZoomIn), [this] { zoomBy(1.25); });
    add(QStringLiteral("縮小"), QKeySequence(QKeySequence::ZoomOut), [this] { zoomBy(0.8); });
    add(QStringLiteral("等倍"), QKeySequence(), [this] { view_->setZoom(1.0); });
    bar->addSeparator();
    add(QStringLiteral("印刷..."), QKeySequence(QKeySequence::Print), [this] { print(); });
    add(QStringLiteral("PDF保存..."), QKeySequence(QKeySequence::Save), [this] { saveAsPdf(); });
    bar->addSeparator();
    position_ = new QLabel;
    bar->addWidget(position_);

    statusBar()->showMessage(q(statusText(report)));
    // Needs the view, list and position label to exist already, since showSheet updates all three.
    view_->setZoom(1.0);
    showSheet(0);
    fitToScreen();
}

void ViewerWindow::fitToScreen() {
    // 1100 x 1000 pixels where the screen has room, else its available area less room for
    // the window frame, so that the status line stays in view; centred in that area.
    constexpr int kFrameWidth = 16, kFrameHeight = 48;
    const QRect area = screen()->availableGeometry();
    const int w = std::max(1, std::min(1100, area.width() - kFrameWidth));
    const int h = std::max(1, std::min(1000, area.height() - kFrameHeight));
    resize(w, h);
    // Uses the size actually in effect after resize. In a 1920 x 1040 area the window becomes 1100
    // x 992 and moves by 402 and 0 pixels; the lower bound of 0 keeps its top left corner inside
    // the area.
    move(area.x() + std::max(0, (area.width() - width() - kFrameWidth) / 2),
         area.y() + std::max(0, (area.height() - height() - kFrameHeight) / 2));
}

void ViewerWindow::showSheet(std::size_t sheet) {
    if (report_.sheets.empty()) return;
    sheet = std::min(sheet, report_.sheets.size() - 1);
    view_->setSheet(sheet);
    position_->setText(QStringLiteral(" %1 / %2 ").arg(sheet + 1).arg(report_.sheets.size()));
    const int row = static_cast<int>(report_.sheets[sheet].page);
    if (pages_->currentRow() != row) {
        // Keeps this selection change from calling the row handler, which would otherwise run in
        // the middle of showSheet.
        QSignalBlocker block(pages_);
        pages_->setCurrentRow(row);
    }
}

// The toolbar factors 1.25 and 0.8 are reciprocal, so one step in and one out restore the zoom
// unless a limit was hit.
void ViewerWindow::zoomBy(double factor) { view_->setZoom(view_->zoom() * factor); }

void ViewerWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Puts the painter's origin at the paper's corner rather than at the printable area's.
    printer.setFullPage(true);
    printer.setFromTo(1, static_cast<int>(report_.sheets.size()));
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, static_cast<int>(report_.sheets.size()));
    if (dialog.exec() != QDialog::Accepted) return;
    std::size_t from = 0, to = report_.sheets.size() - 1;
    // Dialog pages count from 1 and sheet indexes from 0, so pages 2 to 4 become 1 to 3. An end
    // below the start is raised to it, which prints a single sheet.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = static_cast<std::size_t>(printer.fromPage() - 1);
        to = static_cast<std::size_t>(std::max(printer.fromPage(), printer.toPage()) - 1);
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        from = to = view_->sheet();
    }
    if (!paintSheets(report_, printer, from, to))
        boxes_.show("帳票ビューア", "印刷できませんでした。", platform::Buttons::Ok, platform::Icon::Warning);
}

void ViewerWindow::saveAsPdf() {
    // A set askPdfFile supplies the path in place of the dialog; an empty result from either ends
    // the save silently.
    const QString file = askPdfFile ? askPdfFile()
                                    : QFileDialog::getSaveFileName(this, QStringLiteral("PDF保存"),
                                                                   QStringLiteral("report.pdf"),
                                                                   QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty()) return;
    const std::filesystem::path path(file.toStdString());
    std::string why;
    if (!writePdf(report_, path, &why))
        boxes_.show("帳票ビューア", pdfNotWrittenText(path, why), platform::Buttons::Ok, platform::Icon::Warning);
}

}  // namespace viewer
