// The summary window's panels: the sliding and overturning rows (Frame1), the eccentricity
// rows (Frame2), the bearing, eccentric inclined load and slip rows with the entry boxes
// (Frame3), their rules, and the entries file VEXMTM.DAT. What the controls show comes from
// summary_panels.h; this file places the controls and moves the texts.
#include "design/results/summary_entries.h"
#include "design/results/summary_page.h"
#include "design/results/summary_panels.h"
#include "design/results/summary_window.h"
#include "design/shell/installation.h"
#include "design/widgets/focus_rules.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/number_boxes.h"
#include "platform/notifier.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <map>
#include <vector>

namespace design {

namespace {

using form::u;

// The rule right of the type column, the pitch of the two result columns, the rule between
// them and the right-hand rule.
constexpr int kSummaryTypeRule = 2520 + kSummaryTitleGrowth;
constexpr int kSummaryPitch = 2580 + kSummaryColumnGrowth;
constexpr int kSummaryMiddle = 5100 + kSummaryTitleGrowth + kSummaryColumnGrowth;
constexpr int kSummaryRight = 7680 + kSummaryWiden;

// A place in the left result column as the rows are arranged (twips of the form, the column
// kSummaryRowGrowth wider), in the window: past the wider type column, in the middle of the
// wider column. The right column's places are kSummaryPitch further.
constexpr int summaryColumnX(int x) { return x + kSummaryTitleGrowth + kSummaryColumnInset; }

// A rule of a table from (x1, y1) to (x2, y2) in twips, horizontal or vertical, one pixel
// wide, solid or dotted.
class Rule : public QWidget {
public:
    Rule(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, bool dotted)
        : QWidget(parent), dotted_(dotted) {
        setObjectName(name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const int left = px(std::min(x1, x2)), top = px(std::min(y1, y2));
        setGeometry(left, top, px(std::max(x1, x2)) - left + 1, px(std::max(y1, y2)) - top + 1);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 0, dotted_ ? Qt::DotLine : Qt::SolidLine));
        if (width() >= height())
            p.drawLine(0, 0, width() - 1, 0);
        else
            p.drawLine(0, 0, 0, height() - 1);
    }

private:
    bool dotted_;
};

}  // namespace

// The panels' controls by name ("LblLSL_3"), and the leave check of the factor boxes.
class SummaryPanelWidgets : public QObject, public SummaryControls {
public:
    explicit SummaryPanelWidgets(QObject* owner) : QObject(owner) {}

    QWidget* find(std::string_view array, int index) const {
        const auto it = controls_.find(std::string(array) + "_" + std::to_string(index));
        return it == controls_.end() ? nullptr : it->second;
    }
    void add(QWidget* w) { controls_[w->objectName().toStdString()] = w; }

    std::string text(std::string_view array, int index) const override {
        QWidget* w = find(array, index);
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
        return {};
    }
    void setText(std::string_view array, int index, const std::string& text) override {
        QWidget* w = find(array, index);
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(u(text));
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(u(text));
    }
    void setVisible(std::string_view array, int index, bool visible) override {
        if (QWidget* w = find(array, index)) w->setVisible(visible);
    }
    void setTop(std::string_view array, int index, int twips) override {
        if (QWidget* w = find(array, index)) w->move(w->x(), px(twips));
    }

    // The leave check of a factor box runs when its text was edited: a value shown as read
    // (a straight-slip Fmin above 99.999 from VEXSBL.DAT) survives the focus passing through.
    // The box takes numbers only, and of them only a factor of 0 to 99.999 as it shows it; the
    // check runs once the number rule took what was typed (left, or Enter).
    void watchFactorBox(QLineEdit* box, const char* array, int row) {
        numberRule(box, numberText);
        numberBounds(box, 0, kSafetyFactorHighest);
        whenLeft(box, [this, array, row] { leaveSafetyFactorBox(array, row, *this); });
        factorBoxes_.push_back(box);
    }
    // Leaves every factor box as the focus leaving it would (before the entries are stored).
    void leaveFactorBoxes() {
        for (QLineEdit* box : factorBoxes_) settleNumberBox(box);
    }

private:
    std::map<std::string, QWidget*> controls_;
    std::vector<QLineEdit*> factorBoxes_;
};

namespace {

enum Align { Left, Right, Centre };

QLabel* addLabel(SummaryPanelWidgets& panels, QWidget* parent, const QString& name, const char* caption, int x, int y,
                 int w, int h, Align align = Left) {
    QLabel* l = form::label(parent, name.toStdString(), caption, x, y, w, h);
    l->setAlignment((align == Right    ? Qt::AlignRight
                     : align == Centre ? Qt::AlignHCenter
                                       : Qt::AlignLeft) |
                    Qt::AlignVCenter);
    panels.add(l);
    return l;
}

QLabel* addLabel(SummaryPanelWidgets& panels, QWidget* parent, const char* array, int index, const char* caption, int x,
                 int y, int w, int h, Align align = Left) {
    return addLabel(panels, parent, form::controlName(array, index), caption, x, y, w, h, align);
}

void addRule(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, bool dotted = false) {
    new Rule(parent, name, x1, y1, x2, y2, dotted);
}

// The sliding, overturning and eccentricity rows of a panel: check point, then per column
// found (right-aligned), sign and required value.
void addStabilityRows(SummaryPanelWidgets& panels, QWidget* frame, const char* const names[7], const int tops[3]) {
    for (int r = 0; r < 3; ++r) {
        const int y = tops[r];
        addLabel(panels, frame, names[0], r, "", 960, y, 1500 + kSummaryTitleGrowth, 195, Centre);
        for (int s = 0; s < 2; ++s) {
            const int dx = s * kSummaryPitch;
            addLabel(panels, frame, names[1 + 3 * s], r, "", summaryColumnX(2580) + dx, y, 1080, 195, Right);
            addLabel(panels, frame, names[2 + 3 * s], r, "", summaryColumnX(3765) + dx, y, 180, 195);
            addLabel(panels, frame, names[3 + 3 * s], r, "", summaryColumnX(3960) + dx, y, 1080, 195);
        }
    }
}

void buildFrame1(SummaryPanelWidgets& panels, QWidget* f) {
    // The heading row is as tall as the two lines of the column headings (Lbl(6), Lbl(7)): the
    // table's top rule stands 180 twips higher than the form's.
    addLabel(panels, f, "Lbl", 5, "種      別", 240, 75, 2220 + kSummaryTitleGrowth, 450, Centre);
    addLabel(panels, f, "Lbl", 0, "滑  動", 240, 900, 630, 195, Centre);
    addLabel(panels, f, "Lbl", 1, "転  倒", 240, 1800, 630, 195, Centre);
    const char* const sliding[7] = {"LblKK", "LblLKL", "LblLKSign", "LblLKR", "LblRKL", "LblRKSign", "LblRKR"};
    const char* const overturning[7] = {"LblKT", "LblLTL", "LblLTSign", "LblLTR", "LblRTL", "LblRTSign", "LblRTR"};
    const int slidingTops[3] = {600, 900, 1200}, overturningTops[3] = {1500, 1800, 2100};
    addStabilityRows(panels, f, sliding, slidingTops);
    addStabilityRows(panels, f, overturning, overturningTops);
    const QString lin = QStringLiteral("Lin");
    addRule(f, lin, 180, 60, kSummaryRight, 60);
    addRule(f, lin, 180, 2340, kSummaryRight, 2340);
    addRule(f, lin, 180, 60, 180, 2340);
    addRule(f, lin, kSummaryRight, 60, kSummaryRight, 2340);
    for (int y : {540, 1440}) addRule(f, lin, 180, y, kSummaryRight, y);
    for (int y : {840, 1140, 1740, 2040}) addRule(f, lin, 900, y, kSummaryRight, y, true);
    addRule(f, lin, 900, 540, 900, 2340);
    for (int x : {kSummaryTypeRule, kSummaryMiddle}) addRule(f, lin, x, 60, x, 2340);
}

void buildFrame2(SummaryPanelWidgets& panels, QWidget* f) {
    addLabel(panels, f, "Lbl", 8, "転  倒", 240, 180, 630, 195, Centre);
    // On two lines, as wide as the column lets it be and as tall as the room below Lbl(8).
    addLabel(panels, f, "Lbl", 9, "偏心量eによる", 210, 390, 675, 480, Centre)->setWordWrap(true);
    const char* const names[7] = {"LblKTe", "LblLTeL", "LblLTeSign", "LblLTeR", "LblRTeL", "LblRTeSign", "LblRTeR"};
    const int tops[3] = {60, 360, 660};
    addStabilityRows(panels, f, names, tops);
    const QString lin = QStringLiteral("Lin");
    addRule(f, lin, 180, 0, kSummaryRight, 0);
    addRule(f, lin, 180, 900, kSummaryRight, 900);
    for (int x : {180, 900, kSummaryTypeRule, kSummaryMiddle, kSummaryRight}) addRule(f, lin, x, 0, x, 900);
    for (int y : {300, 600}) addRule(f, lin, 900, y, kSummaryRight, y, true);
}

QLineEdit* addBox(SummaryPanelWidgets& panels, QWidget* parent, const char* array, int index, int x, int y, int w,
                  int maxLength) {
    QLineEdit* e = form::lineEdit(parent, form::controlName(array, index).toStdString(), x, y, w, 270);
    limitTyping(e, maxLength);
    selectAllOnFocus(e);
    panels.add(e);
    return e;
}

void buildFrame3(SummaryPanelWidgets& panels, QWidget* f) {
    QFont small(QStringLiteral("IPAPGothic"));
    small.setPointSizeF(7.5);
    // The bearing surfaces, left column then the right one kSummaryPitch further (180 high).
    for (int s = 0; s < 2; ++s) {
        const char* c = s == 0 ? "LblL" : "LblR";
        const char* sl = s == 0 ? "LblLSL" : "LblRSL";
        const char* sr = s == 0 ? "LblLSR" : "LblRSR";
        const char* sign = s == 0 ? "LblLSSign" : "LblRSSign";
        const int dx = kSummaryPitch * s, h = s == 0 ? 195 : 180;
        // A row holds a pressure of up to four digits, its unit and "b=" with the width.
        for (int k = 0; k < 3; ++k) {
            const int y0 = 660 * k;
            addLabel(panels, f, c, 6 * k, "P =", summaryColumnX(2535) + dx, 180 + y0, 375, h);
            addLabel(panels, f, sl, k, "999.999", summaryColumnX(2910) + dx, 120 + y0, 870, h, Right);
            addLabel(panels, f, sl, k + 4, "999.999", summaryColumnX(2910) + dx, 300 + y0, 870, h, Right);
            addLabel(panels, f, c, 6 * k + 1, "kN/m", summaryColumnX(3780) + dx, 180 + y0, 480, h);
            addLabel(panels, f, c, 6 * k + 2, "2", summaryColumnX(4260) + dx, 120 + y0, 105, 150)->setFont(small);
            addLabel(panels, f, sl, k + 7, "999.999", summaryColumnX(4365) + dx, 180 + y0, 930, h, Right);
            addLabel(panels, f, sign, k, "<", summaryColumnX(2880) + dx, 480 + y0, 180, h);
            addLabel(panels, f, c, 6 * k + 3, "qa = ", summaryColumnX(3120) + dx, 480 + y0, 585, h);
            addLabel(panels, f, sr, k, "999.999", summaryColumnX(3780) + dx, 480 + y0, 900, h);
            addLabel(panels, f, c, 6 * k + 4, "kN/m", summaryColumnX(4680) + dx, 480 + y0, 480, h);
            addLabel(panels, f, c, 6 * k + 5, "2", summaryColumnX(5160) + dx, 420 + y0, 105, 150)->setFont(small);
        }
        // The eccentric inclined load row.
        addLabel(panels, f, c, 18, "F =", summaryColumnX(2580) + dx, 2160, 345, 195);
        addLabel(panels, f, sl, 3, "99.999", summaryColumnX(2940) + dx, 2160, 690, 195, Right);
        addLabel(panels, f, sign, 3, "<", summaryColumnX(3720) + dx, 2160, 180, 195);
        addLabel(panels, f, c, 19, "Fa =", summaryColumnX(3900) + dx, 2160, 420, 195);
        addLabel(panels, f, sr, 3, "99.999", summaryColumnX(4320) + dx, 2160, s == 0 ? 735 : 750, 195);
    }
    addLabel(panels, f, "Lbl", 2, "支持力", 240, 1200, 630, 210, Centre);
    addLabel(panels, f, "Lbl", 3, "直線すべり", 240, 2505, 975, 195, Centre);
    addLabel(panels, f, "Lbl", 4, "円形すべり", 240, 3060, 975, 195, Centre);

    // The row texts, then the slip rows; the tab order runs through the texts, the left
    // factor boxes row by row, then the right ones.
    std::vector<QWidget*> order;
    const int titleTops[7] = {120, 420, 780, 1080, 1440, 1740, 2100};
    for (int n = 0; n < 7; ++n)
        order.push_back(addBox(panels, f, "TxtC", n, 960, titleTops[n], 1500 + kSummaryTitleGrowth, 14));
    for (int r = 0; r < 3; ++r)
        order.push_back(addBox(panels, f, "TxtC", 7 + r, 1320, 2460 + 360 * r, 1116 + kSummaryTitleGrowth, 10));
    for (int s = 0; s < 2; ++s) {
        const int dx = kSummaryPitch * s;
        const char* c = s == 0 ? "LblL" : "LblR";
        const char* fmin = s == 0 ? "TxtLLL" : "TxtRLL";
        const char* fa = s == 0 ? "TxtLLR" : "TxtRLR";
        for (int r = 0; r < 3; ++r) {
            const int top = 2460 + 360 * r;
            // The factor boxes are 180 twips wider than the form's, for a factor of three digits
            // before the point as read from the straight-slip results ("999.999").
            addLabel(panels, f, c, 20 + 2 * r, "Fmin = ", summaryColumnX(2565) + dx, top + 60, 720, 195);
            QLineEdit* a = addBox(panels, f, fmin, r, summaryColumnX(3285) + dx, top, 840, 6);
            addLabel(panels, f, s == 0 ? "LblLLSign" : "LblRLSign", r, "", summaryColumnX(4155) + dx, top + 60, 180,
                     195);
            addLabel(panels, f, c, 21 + 2 * r, "Fa = ", summaryColumnX(4335) + dx, top + 60, 480, 195);
            QLineEdit* b = addBox(panels, f, fa, r, summaryColumnX(4830) + dx, top, 840, 6);
            panels.watchFactorBox(a, fmin, r);
            panels.watchFactorBox(b, fa, r);
            order.push_back(a);
            order.push_back(b);
        }
    }
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    constexpr int R = kSummaryRight, M = kSummaryMiddle;
    const struct {
        int n, x1, y1, x2, y2;
        bool dotted;
    } rules[] = {
        {3, R, 60, 180, 60, false},      {4, 180, 60, 180, 3480, false},   {34, R, 60, R, 3480, false},
        {33, R, 3480, 180, 3480, false}, {5, 900, 60, 900, 2400, false},   {30, 1260, 2400, 1260, 3480, false},
        {21, kSummaryTypeRule, 60, kSummaryTypeRule, 3480, false}, {29, M, 60, M, 3480, false},    {25, 900, 720, R, 720, true},
        {26, 900, 1380, R, 1380, true},  {27, 900, 2040, R, 2040, true},   {28, R, 2400, 180, 2400, false},
        {31, R, 2760, 180, 2760, false}, {32, 1260, 3120, R, 3120, true},
    };
    for (const auto& r : rules) addRule(f, form::controlName("Lin", r.n), r.x1, r.y1, r.x2, r.y2, r.dotted);
}

}  // namespace

void SummaryWindow::buildPanels() {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSizeF(9);
    setFont(font);
    panels_ = new SummaryPanelWidgets(this);
    buildFrame1(*panels_, frame(1));
    buildFrame2(*panels_, frame(2));
    buildFrame3(*panels_, frame(3));
}

QLabel* SummaryWindow::panelLabel(const std::string& array, int index) const {
    return qobject_cast<QLabel*>(panels_->find(array, index));
}

QLineEdit* SummaryWindow::entryBox(const std::string& array, int index) const {
    return qobject_cast<QLineEdit*>(panels_->find(array, index));
}

SummaryRecord& SummaryWindow::shown() { return table_->record(currentSection_, shownRecord()); }

void SummaryWindow::readSummaryEntries() {
    const std::string box = design::readSummaryEntries(*table_, programFolder_);
    // A damaged file is told, and the window opens on the generated values.
    if (!box.empty()) notifier_.show(std::string(kAppTitle), box, platform::Buttons::Ok, platform::Icon::Error);
}

void SummaryWindow::showSummaryEntries() { design::showSummaryEntries(shown(), *panels_); }
void SummaryWindow::updateEntryVisibility() { design::updateEntryVisibility(shown(), *panels_); }
void SummaryWindow::storeSummaryEntries() {
    panels_->leaveFactorBoxes();
    design::storeSummaryEntries(shown(), *panels_);
}
void SummaryWindow::showBearingPanel() { design::showBearingPanel(shown(), *panels_); }
void SummaryWindow::showEccentricLoadPanel() { design::showEccentricLoadPanel(shown(), *panels_); }

void SummaryWindow::fillStabilityRow(int checkPoint, int first) {
    if (shownRecord() < 0) return;  // the scroll bars of a table without records
    design::fillStabilityRow(shown(), checkPoint, first, checkPointLabelMode_, checkPointLabelPrefix_, *panels_);
}

void SummaryWindow::clearStabilityRow(int checkPoint, int first) {
    design::clearStabilityRow(checkPoint, first, *panels_);
}

std::string SummaryWindow::writeSummaryEntries() {
    return design::writeSummaryEntries(*table_, ds_.tideLevels.names[3], programFolder_);
}

std::string SummaryWindow::writeSummaryPage() {
    const SummaryPageSettings settings =
        summaryPageSettingsOf(ds_, summaryDecimals_, checkPointLabelMode_, checkPointLabelPrefix_);
    return summaryPageWriteBox(design::writeSummaryPage(*table_, settings, programFolder_), settings);
}

}  // namespace design
