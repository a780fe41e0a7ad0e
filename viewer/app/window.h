// The viewer's window: page list, sheet view with zoom, Print and Save as PDF.
#pragma once
#include <QMainWindow>
#include <QWidget>
#include <functional>

#include "platform/notifier.h"
#include "viewer/layout.h"

class QListWidget;
class QLabel;
class QScrollArea;

namespace viewer {

// Message boxes of the viewer (the programs' one box code): over the viewer's window, or in
// front of the design program's window before the viewer's shows.
class QtNotifier : public platform::Notifier {
public:
    using platform::Notifier::show;
    platform::Answer show(const platform::MessageBoxRequest& box) override;
};

class SheetView : public QWidget {
public:
    SheetView(const Report& report, QWidget* parent = nullptr);
    void setSheet(std::size_t sheet);
    void setZoom(double zoom);   // 1.0: 1 mm is 96/25.4 screen pixels
    std::size_t sheet() const { return sheet_; }
    double zoom() const { return zoom_; }
    QSize sizeHint() const override;
protected:
    void paintEvent(QPaintEvent*) override;
private:
    const Report& report_;
    std::size_t sheet_ = 0;
    double zoom_ = 1.0;
};

class ViewerWindow : public QMainWindow {
public:
    ViewerWindow(const Report& report, platform::Notifier& boxes);
    void showSheet(std::size_t sheet);
    void zoomBy(double factor);
    void print();
    void saveAsPdf();
    // Asks for the PDF file to save into (the file dialog unless set); empty: not saved.
    std::function<QString()> askPdfFile;
    QListWidget* pageList() const { return pages_; }
    SheetView* sheetView() const { return view_; }
private:
    void fitToScreen();
    const Report& report_;
    platform::Notifier& boxes_;
    QListWidget* pages_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    SheetView* view_ = nullptr;
    QLabel* position_ = nullptr;
};

}  // namespace viewer
