// frmGraph1 and frmGraph2, the chart windows of the fishing-port check: the one or two N
// charts of a row with its point, the value tables beside them and the axis labels.
#include "design/checks/fishing_port_chart_picture.h"
#include "design/checks/fishing_port_window.h"
#include "design/drawing/picture_source.h"
#include "design/widgets/form_kit.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace design {

using form::u;

namespace {

// A picture box that draws one chart of the row on black.
class ChartPicture : public QWidget {
public:
    // Entry 0 or 1 picks one of the row's chosen charts, not a chart number: the chart drawn is
    // the row's chartIndex at that entry.
    ChartPicture(QWidget* parent, const FishingPortState& state, int entry)
        : QWidget(parent), state_(state), entry_(entry) {
        // The size is still unknown here, so 0 by 0 is given; resizeEvent attaches again with the
        // real size once the widget has one.
        PictureSource::attach(this, 0, 0, [this](Canvas& c) { drawOn(c); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.setFont(font());
        // The canvas is sized in twips, the unit resizeEvent also attaches with, so drawOn works
        // in the same coordinates for the screen and for the attached source.
        PainterCanvas canvas(painter, width() * kPictureTwipsPerPixel, height() * kPictureTwipsPerPixel);
        drawOn(canvas);
    }
    void resizeEvent(QResizeEvent*) override {
        PictureSource::attach(this, width() * kPictureTwipsPerPixel, height() * kPictureTwipsPerPixel,
                              [this](Canvas& c) { drawOn(c); });
    }

private:
    // Looks up the selected row at each call, so a repaint follows the state as it then stands,
    // while the window's text labels keep what its constructor wrote.
    void drawOn(Canvas& canvas) const {
        const ChartCheckRow& row = state_.checks[static_cast<std::size_t>(state_.selection.row)];
        // The second index has a meaning only when the row uses two charts; the one-chart window
        // therefore creates entry 0 alone.
        drawChartPicture(canvas, row.chartIndex[static_cast<std::size_t>(entry_)], row, state_.charts);
    }

    // A reference, not a copy: the state must outlive the picture and any drawing made through it.
    const FishingPortState& state_;
    int entry_;
};

// Captions and values share the one index series of lblD, so each call in a window needs an index
// of its own.
QLabel* tableLabel(QWidget* parent, int index, const std::string& text, int x, int y, bool value) {
    QLabel* l = form::label(parent, form::controlName("lblD", index).toStdString(), text, x, y, value ? 684 : 636, 204);
    l->setAlignment(value ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    return l;
}

QLabel* axisTitle(QWidget* parent, const char* name, int index, const char* text, int x, int y) {
    QLabel* l = form::label(parent, form::controlName(name, index).toStdString(), text, x, y, 600, 240);
    QFont f(QStringLiteral("IPAPGothic"), 9);
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A line of the value tables' frames.
void frameLine(QWidget* parent, int index, int x1, int y1, int x2, int y2) {
    auto* line = new QFrame(parent);
    line->setObjectName(form::controlName("Lin1", index));
    line->setFrameStyle((y1 == y2 ? QFrame::HLine : QFrame::VLine) | QFrame::Plain);
    // One of the two differences is 0, and the minimum of 15 twips gives the line its thickness.
    // The ends must come in ascending order, or the length shrinks to 15 as well.
    form::place(line, x1, y1, std::max(x2 - x1, 15), std::max(y2 - y1, 15));
}

// The labels beside and under a picture at (left, top) of the given size in twips: "0.0" to
// "0.8" upwards at labelX with "tanθ" (at tanX, tanY), "0.0" to "1.0" across with "|ε|" under
// them at titleY.
struct AxisPlace {
    // yFirst and xFirst are the first control indexes of this picture's labels in lblY and lblX.
    int yFirst, xFirst, left, top, w, h, labelX, tanX, tanY, titleY;
};

// Uses ten lblY indexes from yFirst and seven lblX indexes from xFirst, the last of each for the
// title; a second picture must start at 10 and 7 or later.
void axisLabels(QWidget* parent, const AxisPlace& a) {
    // For a height of 4000 the step is 3984 / 8 = 498, so with top 144 "0.0" stands at 4032 and
    // "0.8" at 48.
    const double yStep = (a.h - 16) / 8.0, xStep = (a.w - 8) / 5.0;
    for (int j = 0; j <= 8; ++j)
        form::label(parent, form::controlName("lblY", a.yFirst + j).toStdString(), "0." + std::to_string(j), a.labelX,
                    a.top + a.h - 112 - static_cast<int>(j * yStep), 300, 180);
    axisTitle(parent, "lblY", a.yFirst + 9, "tanθ", a.tanX, a.tanY);
    for (int k = 0; k <= 5; ++k)
        form::label(parent, form::controlName("lblX", a.xFirst + k).toStdString(),
                    k == 5 ? "1.0" : "0." + std::to_string(2 * k), a.left - 96 + static_cast<int>(k * xStep),
                    a.top + a.h + 32, 300, 180);
    axisTitle(parent, "lblX", a.xFirst + 6, "|ε|", a.left + a.w - 536, a.titleY);
}

// The order must match the rows of the value arrays, which are paired with these captions by
// position.
constexpr const char* kCaptions[4] = {"φ", "tanθ", "|ε|", "Ｎ"};

}  // namespace

// Builds the whole window from the selected row, whose chart count decides between the two
// layouts.
FishingPortGraphWindow::FishingPortGraphWindow(QWidget* owner, const FishingPortState& state,
                                               const std::array<std::string, 4>& tideNames)
    : QDialog(owner) {
    const ChartCheckRow& row = state.checks[static_cast<std::size_t>(state.selection.row)];
    // Any count other than 1 gives the two-chart layout.
    count_ = row.chartCount == 1 ? 1 : 2;
    const bool one = count_ == 1;
    setObjectName(one ? "frmGraph1" : "frmGraph2");
    setWindowTitle(u(one ? "偏心傾斜荷重の検討  グラフチェック１" : "偏心傾斜荷重の検討  グラフチェック２"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(px(one ? 7710 : 9480), px(one ? 4815 : 6075));
    setFont(QFont(QStringLiteral("IPAPGothic"), 9));

    // The tide, the load pattern and the (hidden) section of the row.
    const int tx = one ? 6048 : 96;
    const int ty[3] = {one ? 240 : 144, one ? 576 : 480, one ? 912 : 816};
    // A tide index outside 0 to 3 falls back to the first name, which keeps the array access in
    // range.
    const std::string texts[3] = {
        tideNames[static_cast<std::size_t>(state.selection.tide >= 0 && state.selection.tide < 4 ? state.selection.tide
                                                                                                 : 0)],
        graphPatternTitle(state.selection.pattern), graphSectionTitle(state.selection.section)};
    for (int i = 0; i < 3; ++i)
        form::label(this, form::controlName("lblT", i).toStdString(), texts[i], tx, ty[i], 1596, 204);
    // The section label is still created, so it can be found by name though it isn't shown.
    label("lblT", 2)->setVisible(false);

    if (one) {
        auto* pic = new ChartPicture(this, state, 0);
        pic->setObjectName("pic1");
        form::place(pic, 960, 144, 5000, 4000);
        const int ys[4] = {1296, 1584, 1872, 2160};
        const auto values = graph1Values(row);
        for (int k = 0; k < 4; ++k) {
            tableLabel(this, k, kCaptions[k], 6096, ys[k], false);
            tableLabel(this, 4 + k, values[static_cast<std::size_t>(k)], 6816, ys[k], true);
        }
        int line = 0;
        for (int y : {1248, 1536, 1824, 2112, 2400}) frameLine(this, line++, 6048, y, 7536, y);
        for (int x : {6048, 6768, 7536}) frameLine(this, line++, x, 1248, x, 2400);
        axisLabels(this, {0, 0, 960, 144, 5000, 4000, 624, 48, 240, 4512});
        form::commandButton(this, "cmnClose", "終了", 6816, 4416, 828, 348);
    } else {
        for (int e = 0; e < 2; ++e) {
            auto* pic = new ChartPicture(this, state, e);
            pic->setObjectName(form::controlName("pic1", e));
            form::place(pic, e == 0 ? 624 : 5280, 1776, 4000, 3200);
        }
        const int ys[4] = {144, 432, 720, 1008};
        // Values 0 to 3 belong to the left table, 4 and 5 to the middle one (φ and N), and 6 to 9
        // to the right one.
        const auto values = graph2Values(row);
        for (int k = 0; k < 4; ++k) {
            tableLabel(this, k, kCaptions[k], 2400, ys[k], false);
            tableLabel(this, 4 + k, values[static_cast<std::size_t>(k)], 3120, ys[k], true);
            tableLabel(this, 16 + k, kCaptions[k], 6048, ys[k], false);
            // Label 10 + k takes value 6 + k, because labels 8 and 9 hold the middle table's
            // values and 14 to 19 are captions.
            tableLabel(this, 10 + k, values[static_cast<std::size_t>(6 + k)], 6768, ys[k], true);
        }
        tableLabel(this, 14, kCaptions[0], 4224, 144, false);
        tableLabel(this, 15, kCaptions[3], 4224, 1008, false);
        tableLabel(this, 8, values[4], 4944, 144, true);
        tableLabel(this, 9, values[5], 4944, 1008, true);
        int line = 0;
        // Each table takes five lines, two across and three down, 15 in all; the one at x + 720
        // parts captions from values.
        for (int x : {2352, 4176, 6000}) {
            for (int y : {96, 1248}) frameLine(this, line++, x, y, x + 1488, y);
            for (int xx : {x, x + 720, x + 1488}) frameLine(this, line++, xx, 96, xx, 1248);
        }
        axisLabels(this, {0, 0, 624, 1776, 4000, 3200, 288, 288, 1440, 5280});
        axisLabels(this, {10, 7, 5280, 1776, 4000, 3200, 4944, 4944, 1440, 5280});
        form::commandButton(this, "cmnClose", "終了", 8592, 5664, 828, 348);
    }
    // Both layouts create a button of this name, so the lookup finds one whichever was built.
    connect(findChild<QPushButton*>("cmnClose"), &QPushButton::clicked, this, &QDialog::accept);
}

// Searches by object name and gives null when the window has no such label.
QLabel* FishingPortGraphWindow::label(const char* name, int index) const {
    return findChild<QLabel*>(form::controlName(name, index));
}

}  // namespace design
