/*
 * Draws two charts in modal windows, one of water levels over time and one of trial safety
 * factors, and lets the user change their axes. Each window works out its sizes in twips, draws
 * through two canvases (a grey frame and the white plot inside it) and shows the results as
 * ready-made images in two nested picture widgets. Every change of axes, size, series or time ends
 * in a redraw of both pictures. The water-level window also joins its two images into one bitmap
 * file and records that file in the data set, which the safety-factor window just reads.
 */
#include "design/trials/trial_chart_windows.h"

#include "design/drawing/picture_source.h"
#include "design/model/number_rule.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/focus_rules.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/number_boxes.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace design {

namespace fs = std::filesystem;
using form::u;

namespace {

// A fixed name, so each new picture replaces the one before it in the program folder.
constexpr char kBitmapName[] = "TSUWTL.BMP";

QFont gothic() {
    QFont f(QStringLiteral("IPAGothic"));
    f.setPointSizeF(9);
    return f;
}

// The two pictures drawn afresh: the frame in light grey, the plot area in white.
struct ChartImages {
    QImage frame, plot;
};

ChartImages renderChart(ChartSize frame, ChartSize plot, const std::function<void(Canvas&, Canvas&)>& draw) {
    // At least one pixel each way: a QImage of no width or height is null, and a painter cannot
    // draw on it.
    ChartImages im{QImage(std::max(px(frame.width), 1), std::max(px(frame.height), 1), QImage::Format_RGB32),
                   QImage(std::max(px(plot.width), 1), std::max(px(plot.height), 1), QImage::Format_RGB32)};
    im.frame.fill(QColor(224, 224, 224));
    im.plot.fill(Qt::white);
    QPainter fp(&im.frame), pp(&im.plot);
    // The painters work in pixels, while the canvases are given the chart's size in twips; the
    // drawing code thus needs no knowledge of the image size.
    PainterCanvas fc(fp, frame.width, frame.height), pc(pp, plot.width, plot.height);
    // One call fills both images, so frame and plot come from the same axes and data.
    draw(fc, pc);
    return im;
}

// Shows a chart drawn afresh in its two pictures, each of which keeps its drawing (the other
// picture drawn on a canvas that is thrown away).
void showChart(ChartPicture* frame, ChartPicture* plot, ChartSize f, ChartSize p,
               const std::function<void(Canvas&, Canvas&)>& draw) {
    ChartImages im = renderChart(f, p, draw);
    // The sizes are captured by value, but the callback that redraw() hands in captures its window
    // and reads the state when it is called. A new size therefore needs a new attach, which each
    // redraw() makes.
    PictureSource::attach(frame, f.width, f.height, [draw, p](Canvas& c) {
        RecordingCanvas unused(p.width, p.height);
        draw(c, unused);
    });
    PictureSource::attach(plot, p.width, p.height, [draw, f](Canvas& c) {
        RecordingCanvas unused(f.width, f.height);
        draw(unused, c);
    });
    frame->setImage(std::move(im.frame));
    plot->setImage(std::move(im.plot));
}

// The pictures' places and sizes: the frame at (x, y) of the window, the plot inside it.
void placePictures(ChartPicture* frame, ChartPicture* plot, int x, int y, ChartSize f, ChartSize p) {
    frame->setGeometry(form::pxRect(x, y, f.width, f.height));
    // The plot is a child of the frame picture, so its place counts from the frame's corner and it
    // moves along with it.
    plot->setGeometry(form::pxRect(kChartLeft, kChartTop, p.width, p.height));
}

}  // namespace

// ---- ChartPicture ------------------------------------------------------------------------

ChartPicture::ChartPicture(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void ChartPicture::setImage(QImage image) {
    image_ = std::move(image);
    update();
}

// The image is drawn unscaled from the top left corner; until the first setImage() nothing is
// painted.
void ChartPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!image_.isNull()) p.drawImage(0, 0, image_);
}

// The constructor turns mouse tracking on, so moves arrive with no button held. The callback is
// optional: the safety-factor window sets none. The position is in pixels of this widget.
void ChartPicture::mouseMoveEvent(QMouseEvent* event) {
    if (mouseMoved) mouseMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

// ---- Axis dialog ---------------------------------------------------------------------------

ChartAxisDialog::ChartAxisDialog(QWidget* owner, const ChartAxes& a) : QDialog(owner) {
    setObjectName("FrmTuWtlInf");
    setWindowTitle(u("軸設定"));
    // CustomizeWindowHint leaves just the hints named here: a title and a close button. Closing
    // that way rejects the dialog, and editChartAxes() then returns nothing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(px(3150), px(4080));
    // The order is a rule shared with result(): 0 to 2 are the level axis, 3 to 5 the time axis,
    // each as minimum, maximum and pitch.
    const std::array<double, 6> values{a.valueMin, a.valueMax, a.valuePitch, a.timeMin, a.timeMax, a.timePitch};
    const char* const rows[3] = {"最小値", "最大値", "目盛間隔"};
    for (int f = 0; f < 2; ++f) {
        QGroupBox* frame = form::frame(this, form::controlName("Frame1", f).toStdString(), f == 0 ? "水位軸" : "時刻軸",
                                       240, f == 0 ? 180 : 1800, 2655, 1515);
        for (int r = 0; r < 3; ++r) {
            // Axis f and row r give the box's place in the values: f = 1 and r = 2 is box 5, the
            // time pitch. Below, i < 3 picks two decimals for levels and whole numbers for times.
            const int i = 3 * f + r;
            form::label(frame, form::controlName("Label1", i).toStdString(), rows[r], 240, 360 + 360 * r, 855, 195);
            QLineEdit* b =
                form::lineEdit(frame, form::controlName("Text1", i).toStdString(), 1260, 300 + 360 * r, 1095, 270);
            b->setText(u(platform::formatPattern(values[static_cast<std::size_t>(i)], i < 3 ? "0.00" : "0")));
            // A box that is left shows a number in its format, any other text (the empty one) as it is.
            numberRule(b, numberTextWhenNumberIn(i < 3 ? "0.00" : "0"));
            boxes_[static_cast<std::size_t>(i)] = b;
        }
    }
    command1_ = form::commandButton(this, "Command1", "終了", 1980, 3480, 915, 420);
    connect(command1_, &QPushButton::clicked, this, [this] {
        if (readyToAct(this)) accept();
    });
}

// Reads the six boxes as they stand, without checking them; takeChartAxes() decides whether the
// values can be used.
ChartAxes ChartAxisDialog::result() const {
    auto n = [this](int i) { return boxNumber(box(i)); };
    ChartAxes a;
    a.valueMin = n(0);
    a.valueMax = n(1);
    a.valuePitch = n(2);
    a.timeMin = n(3);
    a.timeMax = n(4);
    a.timePitch = n(5);
    return a;
}

// Empty when the dialog was closed without "終了"; the callers then leave their axes alone and do
// not redraw.
std::optional<ChartAxes> editChartAxes(QWidget* owner, const ChartAxes& axes) {
    ChartAxisDialog dialog(owner, axes);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.result();
}

// Copies the entered axes only if they pass the check. Otherwise a warning is shown and `axes`
// keeps its old values, so a chart that had usable axes goes on having them.
bool takeChartAxes(ChartAxes& axes, const ChartAxes& entered, ShellNotifier& notifier) {
    if (!chartAxesUsable(entered)) {
        notifier.show(std::string(kAppTitle),
                      "軸の設定が正しくありません。\n最大値は最小値より大きく、目盛間隔は0より大きく、目盛は" +
                          std::to_string(kChartMaxGridLines) + "本以下として下さい。",
                      platform::Buttons::Ok, platform::Icon::Warning);
        return false;
    }
    axes = entered;
    return true;
}

// ---- Water-level chart ---------------------------------------------------------------------

WaterLevelChartWindow::WaterLevelChartWindow(QWidget* owner, DataSet& ds, ShellNotifier& notifier,
                                             fs::path programFolder)
    : QDialog(owner), ds_(ds), notifier_(notifier), programFolder_(std::move(programFolder)) {
    setObjectName("FrmTuWtl");
    setWindowTitle(QStringLiteral("FrmTuWtl"));
    setModal(true);
    // These are the limits that layOut() tests as well; change both together, or the window could
    // be shrunk to sizes at which its contents stop following.
    setMinimumSize(px(11475), px(6525));
    const int W = 13680, H = 7650;
    resize(px(W), px(H));
    picture2_ = new ChartPicture(this);
    picture2_->setObjectName("Picture2");
    picture1_ = new ChartPicture(picture2_);
    picture1_->setObjectName("Picture1");
    picture1_->mouseMoved = [this](QPoint p) { cursorMoved(p); };
    placePictures(picture2_, picture1_, 180, 180, frameSize(), plotSize());

    frame2_ = form::frame(this, "Frame2", "表示", W - 2040, 240, 1755, 1275);
    // The index of a series is shared by its check box, its sample line's colour and its entry in
    // state_.shown.
    const char* const series[3] = {"前面水位", "背面水位", "水位差"};
    const QColor colours[3] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 0)};
    int legendRight = 0;
    for (int i = 0; i < 3; ++i) {
        QCheckBox* c = form::checkBox(frame2_, form::controlName("Check1", i).toStdString(), series[i], 180,
                                      300 + 300 * i, 1095, 180);
        // The box as large as its caption needs, its sample line beside it rather than over it.
        c->resize(std::min(c->width(), c->sizeHint().width()), std::max(c->height(), c->sizeHint().height()));
        c->setChecked(true);
        // clicked comes from the user's action and not from setChecked(), so setting a box in code
        // would change neither state_ nor the chart.
        connect(c, &QCheckBox::clicked, this, [this, i](bool on) {
            state_.shown[static_cast<std::size_t>(i)] = on;
            redraw();
        });
        check1_[static_cast<std::size_t>(i)] = c;
        auto* sample = new QFrame(frame2_);
        sample->setObjectName(form::controlName("Line1", i));
        // At 15 twips to the pixel the line normally starts at 76. A check box at 12 that needs
        // its full 73 pixels pushes it to 12 + 73 + 4 = 89; the line then ends at 121, and with 8
        // pixels of margin the frame grows from 117 to 129.
        const int lineLeft = std::max(px(1140), c->x() + c->width() + 4);
        sample->setGeometry(lineLeft, c->y() + c->height() / 2, px(480), 2);
        legendRight = std::max(legendRight, lineLeft + px(480));
        // The sample line is a plain frame two pixels high, filled with its palette's Window
        // colour; without the automatic fill that colour would not show.
        sample->setAutoFillBackground(true);
        QPalette pal = sample->palette();
        pal.setColor(QPalette::Window, colours[i]);
        sample->setPalette(pal);
    }
    // The frame grows to the right where the lines no longer fit in it.
    frame2_->resize(std::max(frame2_->width(), legendRight + px(120)), frame2_->height());
    command1_ = form::commandButton(this, "Command1", "軸設定", W - 2040, 1800, 1755, 375);
    connect(command1_, &QPushButton::clicked, this, [this] {
        if (const std::optional<ChartAxes> a = editChartAxes(this, state_.axes)) applyAxes(*a);
    });
    label3_ = form::label(this, "Label3", "", W - 1800, 2460, 1335, 195);
    frame1_ = form::frame(this, "Frame1", "計算時間", W - 2145, H - 3420, 1935, 1200);
    for (int i = 0; i < 2; ++i) {
        form::label(frame1_, form::controlName("Label1", i).toStdString(), i == 0 ? "開始時刻" : "終了時刻", 180,
                    360 + 420 * i);
        QLineEdit* b =
            form::lineEdit(frame1_, form::controlName("Text1", i).toStdString(), 1020, 300 + 420 * i, 735, 270);
        numberRule(b);
        // editingFinished comes when the box loses the focus or Enter is pressed, so the chart is
        // not redrawn at every key.
        connect(b, &QLineEdit::editingFinished, this, [this, i] { timeBoxLeft(i); });
        text1_[static_cast<std::size_t>(i)] = b;
    }
    frame3_ = new QWidget(this);
    frame3_->setObjectName("Frame3");
    frame3_->setGeometry(form::pxRect(180, H - 2040, 9855, 1455));
    for (int i = 0; i < 2; ++i) {
        auto* t = new QPlainTextEdit(frame3_);
        t->setObjectName(form::controlName("Text3", i));
        t->setGeometry(form::pxRect(i == 0 ? 60 : 3480, 60, 3315, 1335));
        t->setFont(gothic());
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Without wrapping, each row of the table stays on one line; a long one scrolls sideways.
        t->setLineWrapMode(QPlainTextEdit::NoWrap);
        t->setBackgroundRole(QPalette::ToolTipBase);
        text3_[static_cast<std::size_t>(i)] = t;
    }
    label2_ = form::label(frame3_, "Label2_2", "", 6960, 60, 2820, 1305);
    label2_->setFont(gothic());
    label2_->setFrameShape(QFrame::Box);
    // The extremes take seven lines: the box, and the frame under the chart with it, grow
    // downwards until they hold them at this font.
    const int extremesHeight = 7 * label2_->fontMetrics().lineSpacing() + 2 * label2_->frameWidth() + 4;
    if (extremesHeight > label2_->height()) {
        // The surrounding frame grows by the same amount as the label, so it must be resized
        // first, while label2_->height() still gives the old height.
        frame3_->resize(frame3_->width(), frame3_->height() + extremesHeight - label2_->height());
        label2_->resize(label2_->width(), extremesHeight);
    }
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setAutoFillBackground(true);
    label2_->setBackgroundRole(QPalette::ToolTipBase);
    cmdEnd_ = form::commandButton(this, "CmdEnd", "終了", W - 1320, H - 1140, 975, 435);
    connect(cmdEnd_, &QPushButton::clicked, this, [this] { endCommand(); });

    // The loading sequence.
    const WaterLevelHistory& h = ds_.waterLevelHistory;
    // From here the state is filled from the data set, before the redraw() at the end of the
    // constructor uses it.
    state_.axes = waterLevelAxes(h, ds_.report.RoundingSwitches);
    state_.crestLevel = ds_.conditions.waveUpperLimitLevel;
    text1_[0]->setText(u(platform::formatPattern(ds_.waterLevelTrial.startTime, "0")));
    text1_[1]->setText(u(platform::formatPattern(ds_.waterLevelTrial.endTime, "0")));
    // setText() does not emit editingFinished, so timeBoxLeft() has not run and the state must be
    // set by hand. It takes the stored times themselves, not the whole numbers shown in the boxes.
    state_.calcStart = ds_.waterLevelTrial.startTime;
    state_.calcEnd = ds_.waterLevelTrial.endTime;
    // With no rows the extremes and both tables stay empty.
    if (h.rowCount > 0) {
        label2_->setText(u(waterLevelExtremesText(h)));
        text3_[0]->setPlainText(u(waterLevelDifferenceTable(h, true)));
        text3_[1]->setPlainText(u(waterLevelDifferenceTable(h, false)));
    }
    if (!h.fileTitle.empty()) setWindowTitle(u("水位データ [" + h.fileTitle + "]"));
    redraw();
}

void WaterLevelChartWindow::drawOn(Canvas& frame, Canvas& plot) const {
    drawWaterLevelChart(frame, plot, plotSize(), ds_.waterLevelHistory, state_);
}

// Does nothing while layOut() is moving things; layOut() redraws once itself when it has finished.
void WaterLevelChartWindow::redraw() {
    if (!paintEnabled_) return;
    showChart(picture2_, picture1_, frameSize(), plotSize(), [this](Canvas& f, Canvas& p) { drawOn(f, p); });
}

void WaterLevelChartWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layOut();
}

void WaterLevelChartWindow::layOut() {
    const int W = width() * kPictureTwipsPerPixel, H = height() * kPictureTwipsPerPixel;
    // A window below its least size (minimised, or not yet placed) keeps its layout.
    if (isMinimized() || W < 11475 || H < 6525) return;
    // Set after the early return above, which would otherwise leave painting switched off for
    // good. Until it is set back, a redraw would mix new sizes with old places.
    paintEnabled_ = false;
    // The frame leaves room for the controls at its right and the tables below, and the plot
    // leaves room for the axis texts. A window of 13680 x 7650 twips gives a frame of 11265 x 5280
    // and a plot of 10305 x 4440; at the least size, 11475 x 6525, the plot still has 8100 x 3315.
    frameW_ = W - 2415;
    frameH_ = H - 2370;
    plotW_ = frameW_ - 960;
    plotH_ = frameH_ - 360 - 480;
    placePictures(picture2_, picture1_, 180, 180, frameSize(), plotSize());
    form::place(frame1_, W - 2145, H - 3420);
    form::place(frame2_, W - 2040, 240);
    form::place(frame3_, 180, H - 2040);
    form::place(cmdEnd_, W - 1320, H - 1140);
    form::place(command1_, W - 2040, 1800);
    form::place(label3_, W - 1800, 2460);
    paintEnabled_ = true;
    redraw();
}

void WaterLevelChartWindow::applyAxes(const ChartAxes& entered) {
    // The result is not needed: refused axes leave the old ones in place, and the redraw shows
    // those again.
    takeChartAxes(state_.axes, entered, notifier_);
    redraw();
}

// Changes just the period drawn in the chart; the data set gets the times in endCommand().
void WaterLevelChartWindow::timeBoxLeft(int i) {
    (i == 0 ? state_.calcStart : state_.calcEnd) = boxNumber(timeBox(i));
    redraw();
}

void WaterLevelChartWindow::cursorMoved(QPoint p) {
    const ChartAxes& a = state_.axes;
    // Keeps the divisions below from a zero extent, and the label from positions on axes that
    // cannot be used.
    if (plotW_ <= 0 || plotH_ <= 0 || !chartAxesUsable(a)) return;
    const double t = a.timeMin + (a.timeMax - a.timeMin) * p.x() * kPictureTwipsPerPixel / plotW_;
    // Pixel rows count downwards and levels upwards, hence the subtraction from the maximum. At 15
    // twips to the pixel, on a plot of 10305 x 4440 twips with times 0 to 24 and levels -2 to 2,
    // the pixel (229, 74) is a third across and a quarter down: time 8, level 1.
    const double v = a.valueMax - (a.valueMax - a.valueMin) * p.y() * kPictureTwipsPerPixel / plotH_;
    label3_->setText(u("(" + platform::formatPattern(t, "0") + "," + platform::formatFixed(v, 3) + ")"));
}

// Renders the chart at its present size, joins plot and frame, writes the file and then records it
// in the data set. Returns false after telling the user when encoding or writing failed. The
// window need not be shown for this.
bool WaterLevelChartWindow::makeBitmap() {
    ChartImages im = renderChart(frameSize(), plotSize(), [this](Canvas& f, Canvas& p) { drawOn(f, p); });
    {
        // The plot is a separate image, so it is painted into the frame at the place its widget
        // has on screen. The inner block ends the painter before the image is shared and encoded.
        QPainter p(&im.frame);
        p.drawImage(static_cast<int>(platform::roundHalfEven(kChartLeft / double(kPictureTwipsPerPixel))),
                    static_cast<int>(platform::roundHalfEven(kChartTop / double(kPictureTwipsPerPixel))), im.plot);
    }
    picture2_->setImage(im.frame);
    const fs::path file = platform::resolveNoCase(programFolder_, kBitmapName);
    // Encoded in memory, then written beside the file it replaces and put in its place whole.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const bool encoded = buffer.open(QIODevice::WriteOnly) && im.frame.save(&buffer, "BMP");
    // A failed encoding is turned into a write error without calling replaceFile(), so an existing
    // picture stays and the message below serves both cases.
    const platform::ReplaceResult written =
        encoded ? platform::replaceFile(file,
                                        [&](platform::TextWriter& w) {
                                            w.writeBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
                                            return true;
                                        })
                : platform::ReplaceResult{platform::ReplaceError::WriteFailed, file, {}};
    if (!written.ok()) {
        std::string text = "ファイル[" + file.string() + "]を作成できません。";
        if (const std::string why = platform::writeErrorText(written.why, written.path); !why.empty()) text += "\n" + why;
        notifier_.show(std::string(kAppTitle), text, platform::Buttons::Ok, platform::Icon::Error);
        return false;
    }
    // Reached only after a successful write, so a failure leaves the earlier name and size in the
    // data set. The name is stored without its folder and the size in pixels: at 15 twips to the
    // pixel, a frame of 11265 x 5280 is stored as 751 x 352.
    ds_.working.WaterLevelChartFile = kBitmapName;
    ds_.working.WaterLevelChartSize = {
        static_cast<int16_t>(platform::roundHalfEven(frameW_ / double(kPictureTwipsPerPixel))),
        static_cast<int16_t>(platform::roundHalfEven(frameH_ / double(kPictureTwipsPerPixel)))};
    return true;
}

void WaterLevelChartWindow::endCommand() {
    if (!readyToAct(this)) return;
    // The times are read from the boxes, whereas the picture made next is drawn from state_, which
    // timeBoxLeft() keeps up to date.
    ds_.waterLevelTrial.startTime = boxNumber(timeBox(0));
    ds_.waterLevelTrial.endTime = boxNumber(timeBox(1));
    // The window closes whether or not the file could be written; makeBitmap() has already told
    // the user of a failure.
    makeBitmap();
    accept();
}

// Returns when the window is closed; results come back through `ds`, which the window changes
// directly.
void showWaterLevelChartWindow(QWidget* owner, DataSet& ds, ShellNotifier& notifier, const fs::path& programFolder) {
    WaterLevelChartWindow window(owner, ds, notifier, programFolder);
    window.exec();
}

// Makes the bitmap without showing the window. Qt delivers the resize event only when a widget is
// about to be shown, so layOut() does not run and the picture has the size the window's members
// start with.
bool makeWaterLevelBitmap(QWidget* owner, DataSet& ds, ShellNotifier& notifier, const fs::path& programFolder) {
    WaterLevelChartWindow window(owner, ds, notifier, programFolder);
    return window.makeBitmap();
}

// ---- Safety-factor chart -------------------------------------------------------------------

FactorChartWindow::FactorChartWindow(QWidget* owner, const DataSet& ds, ShellNotifier& notifier)
    : QDialog(owner), notifier_(notifier) {
    setObjectName("FrmTuF");
    setWindowTitle(u("水位トライアル 滑動・転倒"));
    setModal(true);
    const int W = 12915, H = 4710;
    resize(px(W), px(H));
    picture2_ = new ChartPicture(this);
    picture2_->setObjectName("Picture2");
    picture1_ = new ChartPicture(picture2_);
    picture1_->setObjectName("Picture1");
    placePictures(picture2_, picture1_, 120, 120, {frameW_, frameH_}, plotSize());
    cmdJiku_ = form::commandButton(this, "CmdJiku", "軸設定", 11700, 3480, 1035, 435);
    cmdEnd_ = form::commandButton(this, "CmdEnd", "閉じる", 11700, 4140, 1035, 435);
    connect(cmdJiku_, &QPushButton::clicked, this, [this] {
        if (const std::optional<ChartAxes> a = editChartAxes(this, axes_)) applyAxes(*a);
    });
    connect(cmdEnd_, &QPushButton::clicked, this, &QDialog::accept);
    // The loading sequence: the detail file of the data set's trial.
    const WorkingValues& w = ds.working;
    // The detail file's name is built from the data set's name, path and program folder, so the
    // chart shows the trial last written for this data.
    const fs::path file = platform::resolvePathNoCase(
        fs::path(outputFileStem(w.DataName, w.DataPathStem, w.ProgramFolder) + "_TUTRL.CSV"));
    // The test for a regular file comes first, so a folder of that name counts as a missing file.
    const std::optional<std::vector<std::string>> lines =
        platform::regularFileNoCase(file) ? platform::readTextLines(file) : std::nullopt;
    // A missing file is not fatal: after the message rows_ stays empty, and the window still opens
    // with the axes that factorChartAxes() gives for no rows.
    if (!lines)
        notifier_.show(std::string(kAppTitle),
                       "水位トライアル結果詳細ファイルが見つかりません。\n計算を実行して下さい。");
    else
        rows_ = parseTrialDetails(*lines);
    // Must follow the reading of the file, since the axes are derived from its rows.
    axes_ = factorChartAxes(rows_, ds.report.RoundingSwitches);
    redraw();
}

void FactorChartWindow::drawOn(Canvas& frame, Canvas& plot) const {
    drawFactorChart(frame, plot, plotSize(), rows_, axes_);
}

void FactorChartWindow::redraw() {
    if (!paintEnabled_) return;
    showChart(picture2_, picture1_, {frameW_, frameH_}, plotSize(), [this](Canvas& f, Canvas& p) { drawOn(f, p); });
}

void FactorChartWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layOut();
}

void FactorChartWindow::layOut() {
    const int W = width() * kPictureTwipsPerPixel, H = height() * kPictureTwipsPerPixel;
    // No least size of its own: a size that leaves the plot no extent keeps the layout.
    if (isMinimized() || W - 1740 - 960 <= 0 || H - 765 - 840 <= 0) return;
    paintEnabled_ = false;
    // A window of 12915 x 4710 twips gives a frame of 11175 x 3945 and a plot of 10215 x 3105.
    frameW_ = W - 1740;
    frameH_ = H - 765;
    plotW_ = frameW_ - 960;
    plotH_ = frameH_ - 360 - 480;
    placePictures(picture2_, picture1_, 120, 120, {frameW_, frameH_}, plotSize());
    form::place(cmdEnd_, W - 1335, H - 1080);
    form::place(cmdJiku_, W - 1335, 3480);
    // In a window too low for both at their places the axis button stands above "閉じる".
    if (cmdJiku_->y() + cmdJiku_->height() + px(120) > cmdEnd_->y())
        cmdJiku_->move(cmdJiku_->x(), std::max(0, cmdEnd_->y() - px(120) - cmdJiku_->height()));
    paintEnabled_ = true;
    redraw();
}

void FactorChartWindow::applyAxes(const ChartAxes& entered) {
    // As in the water-level window, refused axes leave the present ones, which are drawn again.
    takeChartAxes(axes_, entered, notifier_);
    redraw();
}

void installWaterLevelChart(MainWindow& window, ShellNotifier& notifier) {
    // The service can outlive the main window. QPointer turns null when the window is destroyed,
    // and a later call then does nothing. The notifier is held by plain reference and must live as
    // long as the service can be called.
    const QPointer<MainWindow> w(&window);
    windowServices().showWaterLevelChart = [w, &notifier] {
        // The data set and the program folder are fetched at each call, not when the service is
        // installed, so the chart opens on the data current at that moment.
        if (w) showWaterLevelChartWindow(w, data(), notifier, w->programFolder());
    };
}

}  // namespace design
