// The windows of the tsunami trial's charts: FrmTuWtl, the water-level chart with its series
// check boxes, calculation window, extremes and difference tables, which saves the chart as
// TSUWTL.BMP when it closes by "終了"; FrmTuWtlInf, the axis dialog of both charts; FrmTuF,
// the safety-factor chart of the trial's detail file. The drawing is trial_charts.h.
#pragma once
#include "design/model/dataset.h"
#include "design/trials/trial_charts.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace design {

class MainWindow;
class ShellNotifier;

// A picture that shows an image and tells where the mouse moves over it (pixels).
class ChartPicture : public QWidget {
public:
    explicit ChartPicture(QWidget* parent);
    void setImage(QImage image);
    const QImage& image() const { return image_; }
    std::function<void(QPoint)> mouseMoved;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

// FrmTuWtlInf: the minimum, maximum and pitch of the value axis ("水位軸") and of the time
// axis ("時刻軸").
class ChartAxisDialog : public QDialog {
public:
    ChartAxisDialog(QWidget* owner, const ChartAxes& axes);
    QLineEdit* box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
    QPushButton* endButton() const { return command1_; }
    // The values of the boxes as they show them (a box still being typed in is left first), 0
    // for an empty one. A box left shows its number in the format "0.00" (0 to 2) or "0" (3 to 5).
    ChartAxes result() const;

private:
    std::array<QLineEdit*, 6> boxes_{};
    QPushButton* command1_ = nullptr;
};

// Shows the axis dialog; the axes entered by "終了", nullopt when it was closed otherwise.
std::optional<ChartAxes> editChartAxes(QWidget* owner, const ChartAxes& axes);

// Takes axes from the dialog when they can be drawn; otherwise tells so in a box and keeps
// the axes as they were. True when taken.
bool takeChartAxes(ChartAxes& axes, const ChartAxes& entered, ShellNotifier& notifier);

class WaterLevelChartWindow : public QDialog {
public:
    WaterLevelChartWindow(QWidget* owner, DataSet& ds, ShellNotifier& notifier, std::filesystem::path programFolder);

    // Draws the chart into both pictures (nothing while the window lays itself out).
    void redraw();
    // The window's resize: places the pictures and controls for its size and draws.
    void layOut();
    // MakeTuWtlBMP: draws, saves TSUWTL.BMP in the program folder and records it in the data
    // set; false (after a box naming the file) when it could not be written.
    bool makeBitmap();
    // "終了": stores the calculation window, saves the bitmap and closes.
    void endCommand();
    // "軸設定" with the values the dialog gave.
    void applyAxes(const ChartAxes& entered);

    // The chart as it is drawn now, on recording canvases (for tests).
    void drawOn(Canvas& frame, Canvas& plot) const;

    const WaterLevelChartState& state() const { return state_; }
    ChartSize plotSize() const { return {plotW_, plotH_}; }
    ChartSize frameSize() const { return {frameW_, frameH_}; }
    QCheckBox* seriesBox(int i) const { return check1_[static_cast<std::size_t>(i)]; }
    QLineEdit* timeBox(int i) const { return text1_[static_cast<std::size_t>(i)]; }
    QPlainTextEdit* differenceTable(int i) const { return text3_[static_cast<std::size_t>(i)]; }
    QLabel* extremesLabel() const { return label2_; }
    QLabel* cursorLabel() const { return label3_; }
    QPushButton* axisButton() const { return command1_; }
    QPushButton* endButton() const { return cmdEnd_; }
    ChartPicture* framePicture() const { return picture2_; }
    ChartPicture* plotPicture() const { return picture1_; }
    // Leaving time box i takes its number as the start (0) or end (1) of the window drawn.
    void timeBoxLeft(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void cursorMoved(QPoint pixels);

    DataSet& ds_;
    ShellNotifier& notifier_;
    std::filesystem::path programFolder_;
    WaterLevelChartState state_;
    bool paintEnabled_ = true;
    int frameW_ = 11385, frameH_ = 5790, plotW_ = 10425, plotH_ = 4950;  // twips
    ChartPicture *picture2_ = nullptr, *picture1_ = nullptr;
    QGroupBox *frame1_ = nullptr, *frame2_ = nullptr;
    QWidget* frame3_ = nullptr;
    std::array<QCheckBox*, 3> check1_{};
    std::array<QLineEdit*, 2> text1_{};
    std::array<QPlainTextEdit*, 2> text3_{};
    QLabel *label2_ = nullptr, *label3_ = nullptr;
    QPushButton *command1_ = nullptr, *cmdEnd_ = nullptr;
};

// Opens the water-level chart modally.
void showWaterLevelChartWindow(QWidget* owner, DataSet& ds, ShellNotifier& notifier,
                               const std::filesystem::path& programFolder);

// The chart bitmap made without showing the chart (the trial report's MakeTuWtlBMP).
bool makeWaterLevelBitmap(QWidget* owner, DataSet& ds, ShellNotifier& notifier,
                          const std::filesystem::path& programFolder);

// FrmTuF: the sliding and overturning values of the last check point over the trial's time
// steps, from <stem>_TUTRL.CSV.
class FactorChartWindow : public QDialog {
public:
    FactorChartWindow(QWidget* owner, const DataSet& ds, ShellNotifier& notifier);
    void redraw();
    void layOut();
    void applyAxes(const ChartAxes& entered);
    void drawOn(Canvas& frame, Canvas& plot) const;
    const TrialDetailRows& rows() const { return rows_; }
    const ChartAxes& axes() const { return axes_; }
    ChartSize plotSize() const { return {plotW_, plotH_}; }
    QPushButton* axisButton() const { return cmdJiku_; }
    QPushButton* endButton() const { return cmdEnd_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ShellNotifier& notifier_;
    TrialDetailRows rows_;
    ChartAxes axes_;
    bool paintEnabled_ = true;
    int frameW_ = 11175, frameH_ = 3945, plotW_ = 10215, plotH_ = 3105;  // twips
    ChartPicture *picture2_ = nullptr, *picture1_ = nullptr;
    QPushButton *cmdJiku_ = nullptr, *cmdEnd_ = nullptr;
};

// Installs the water-level chart as the trial page's chart (showWaterLevelChart).
void installWaterLevelChart(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
