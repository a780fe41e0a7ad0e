// The audit's own checks on a small window of known controls: what cuts a character is found,
// what shows whole is not, and a window whose frame stands off the screen is found.
#include "design/audit/layout_audit.h"
#include "design/audit/layout_audit_program.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/wrapping_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QWidget>

#include <algorithm>
#include <set>

namespace design::audit {
namespace {

std::set<std::string> faultyControls(const LayoutAudit& audit) {
    std::set<std::string> out;
    for (const LayoutFault& f : audit.faults()) out.insert(f.control);
    return out;
}

// The audit's widest letter at the program's font: no other half-width letter makes a wider
// name of fifteen.
TEST(LayoutAudit, ItsWidestLetterMakesTheWidestName) {
    auditApplication();
    const QFont font = form::programFont();
    const QFontMetricsF fm(font);
    const char widest = widestLetter(font);
    const qreal name = fm.horizontalAdvance(QString(15, QChar(widest)));
    for (const char* range : {"AZ", "az", "09"})
        for (char c = range[0]; c <= range[1]; ++c)
            EXPECT_LE(fm.horizontalAdvance(QString(15, QChar(c))), name) << c << " against " << widest;
}

TEST(LayoutAudit, ItsChecksFindEveryCutTextAndAWindowOffTheScreen) {
    auditApplication();
    QWidget window;
    window.setObjectName("Probe");
    window.setGeometry(100, 100, 600, 540);
    const QFontMetrics fm(window.font());
    const int level = fm.horizontalAdvance("-1234.567");
    // Line edits: one too narrow for a level, which shows its end ("1234.567") and hides its
    // sign; one as wide as the level needs with the frame and cursor room; one empty.
    auto* cut = new QLineEdit("-1234.567", &window);
    cut->setObjectName("cutLevel");
    cut->setGeometry(10, 10, level - 10, 22);
    cut->end(false);
    auto* whole = new QLineEdit("-1234.567", &window);
    whole->setObjectName("wholeLevel");
    whole->setGeometry(10, 40, level + 30, 22);
    form::markCutText(whole);
    // A box and a label that show a level whole but would cut a wider one without a mark, and
    // a label that marks it.
    auto* unmarked = new QLineEdit("-1.5", &window);
    unmarked->setObjectName("unmarkedBox");
    unmarked->setGeometry(10, 300, level + 30, 22);
    auto* unmarkedLabel = new QLabel("-10015.999", &window);
    unmarkedLabel->setObjectName("unmarkedLevel");
    unmarkedLabel->setGeometry(10, 330, fm.horizontalAdvance("-10015.999") + 10, 20);
    auto* markedLabel = new QLabel("-10015.999", &window);
    markedLabel->setObjectName("markedLevel");
    markedLabel->setGeometry(10, 360, fm.horizontalAdvance("-10015.999") + 10, 20);
    form::markCutText(markedLabel);
    // A choice whose current item is wider than its field, and one that fits.
    auto* narrowChoice = new QComboBox(&window);
    narrowChoice->setObjectName("cutChoice");
    narrowChoice->addItem("土被り圧考慮 φ=25+3.2*(100N/(70+pvo'))^0.5");
    narrowChoice->setGeometry(10, 70, 120, 22);
    auto* wideChoice = new QComboBox(&window);
    wideChoice->setObjectName("wholeChoice");
    wideChoice->addItem("H.W.L.");
    wideChoice->setGeometry(10, 100, 200, 22);
    // Labels: "既往最高潮位満H" in room for all but its last letter, and one with room.
    const QString tide = QString::fromUtf8("既往最高潮位満H");
    auto* cutLabel = new QLabel(tide, &window);
    cutLabel->setObjectName("cutLabel");
    cutLabel->setGeometry(10, 130, fm.horizontalAdvance(tide) - fm.horizontalAdvance("H") + 1, 20);
    auto* wholeLabel = new QLabel(tide, &window);
    wholeLabel->setObjectName("wholeLabel");
    wholeLabel->setGeometry(10, 160, fm.horizontalAdvance(tide) + 4, 20);
    // Labels that wrap: one whose two titles stand on two lines, one whose word is wider than
    // the label and has nowhere to break.
    const QString titles = QString::fromUtf8("ABCDEFGHIJKLM-ABCDEFGHIJKLM");
    auto* twoLines = new QLabel(titles, &window);
    twoLines->setObjectName("wrappedLabel");
    twoLines->setWordWrap(true);
    twoLines->setGeometry(220, 130, fm.horizontalAdvance("ABCDEFGHIJKLM-") + 4, 2 * fm.height() + 4);
    auto* oneWord = new QLabel(QString(titles).remove('-'), &window);
    oneWord->setObjectName("overflowingLabel");
    oneWord->setWordWrap(true);
    oneWord->setGeometry(220, 165, fm.horizontalAdvance("ABCDEFGHIJKLM-") + 4, 2 * fm.height() + 4);
    // A grid whose second column is too narrow for a 16-letter name, the first wide enough.
    auto* model = new QStandardItemModel(1, 2, &window);
    model->setItem(0, 0, new QStandardItem("1"));
    model->setItem(0, 1, new QStandardItem("ABCDEFGHIJKLMNOP"));
    auto* grid = new QTableView(&window);
    grid->setObjectName("layerGrid");
    grid->setModel(model);
    grid->setGeometry(300, 10, 280, 120);
    grid->setColumnWidth(0, 40);
    grid->setColumnWidth(1, fm.horizontalAdvance("ABCDEFGHIJKLM"));
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Grids of ten rows under a vertical scroll bar, their last column partly beside it: one that
    // scrolls sideways to show it whole, one whose view is narrower than the column (it can
    // never show it whole), one that cannot scroll sideways; and one whose columns hold their
    // texts but would cut a wider one without a mark.
    auto scrolling = [&](const char* objectName, int x, int lastWidth, Qt::ScrollBarPolicy sideways) {
        auto* m = new QStandardItemModel(10, 2, &window);
        for (int r = 0; r < 10; ++r) {
            m->setItem(r, 0, new QStandardItem("1"));
            m->setItem(r, 1, new QStandardItem("0.000"));
        }
        auto* g = new QTableView(&window);
        g->setObjectName(objectName);
        g->setModel(m);
        g->setGeometry(x, 470, 120, 60);
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        g->setColumnWidth(0, 60);
        g->setColumnWidth(1, lastWidth);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        g->setHorizontalScrollBarPolicy(sideways);
        return g;
    };
    scrolling("reachedGrid", 10, 60, Qt::ScrollBarAsNeeded);
    scrolling("tooNarrowGrid", 140, 150, Qt::ScrollBarAsNeeded);
    scrolling("unscrolledGrid", 270, 60, Qt::ScrollBarAlwaysOff);
    scrolling("unmarkedGrid", 400, 30, Qt::ScrollBarAsNeeded)->setTextElideMode(Qt::ElideNone);
    // Tab strips of the window's own: one whose three tabs fit side by side, one whose last tab
    // lies past its end (the strip scrolls to it), one with a caption on two lines in a row of
    // one line's height.
    auto strip = [&](const char* name, int y, int width, int height, const QStringList& captions) {
        auto* bar = new QTabBar(&window);
        bar->setObjectName(name);
        bar->setExpanding(false);
        for (const QString& c : captions) bar->addTab(c);
        bar->setGeometry(10, y, width, height);
    };
    const QStringList tides = {"H.W.L.+1.800m", "L.W.L.+0.000m", "ABCDEFGHIJKLMNO+2.500m"};
    const int hspace = window.style()->pixelMetric(QStyle::PM_TabBarTabHSpace);
    int all = 0;
    for (const QString& c : tides) all += fm.horizontalAdvance(c) + hspace;
    strip("wholeStrip", 200, all + 10, 30, tides);
    strip("scrolledStrip", 235, all - 20, 30, tides);
    strip("lowStrip", 270, all + 10, 30, {"H.W.L.+1.800m", "ABCDEFGHIJKLMNO\n+2.500m"});
    // Boxes that wrap a name of 58 letters: its lines at the box's width (worked out letter by
    // letter) in a box one line too low, and in a box of as many lines.
    const QString name = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF";
    const int wrapWidth = 170;
    int lines = 1;
    {
        const QFontMetricsF fmf(window.font());
        QString line;
        for (const QChar c : name) {
            if (!line.isEmpty() && fmf.horizontalAdvance(line + c) > wrapWidth) {
                ++lines;
                line.clear();
            }
            line += c;
        }
    }
    ASSERT_EQ(lines, 3);
    auto wrapping = [&](const char* objectName, int shownLines, int y) {
        auto* box = new form::WrappingBox(&window);
        box->setObjectName(objectName);
        box->setText(name);
        const QRect inside = box->textArea();  // the room at the box's present size
        box->setGeometry(310, y, wrapWidth + box->width() - inside.width(), shownLines * fm.height() + box->height() - inside.height());
        return box;
    };
    wrapping("cutWrap", lines - 1, 320);
    wrapping("wholeWrap", lines, 380);
    window.show();
    QApplication::processEvents();

    LayoutAudit audit({}, {});
    audit.visit(&window, "probe");
    EXPECT_EQ(faultyControls(audit),
              (std::set<std::string>{"cutLevel", "cutChoice", "cutLabel", "overflowingLabel", "layerGrid", "scrolledStrip",
                                     "lowStrip", "cutWrap", "unmarkedBox", "unmarkedLevel", "tooNarrowGrid",
                                     "unscrolledGrid", "unmarkedGrid"}));
    EXPECT_EQ(audit.windows(), 1);

    // The window's frame (the title bar above it counted) past the screen's right edge by
    // one pixel, then wholly on the screen.
    window.move(kScreenWidth - window.width() + 1, 200);
    QApplication::processEvents();
    LayoutAudit off({}, {});
    off.checkPosition(&window, "moved");
    ASSERT_EQ(off.faults().size(), 1u);
    EXPECT_EQ(off.faults()[0].control, "(window)");
    window.move(kScreenWidth - window.width(), kTitleBarPx);
    QApplication::processEvents();
    LayoutAudit on({}, {});
    on.checkPosition(&window, "moved");
    EXPECT_TRUE(on.faults().empty()) << LayoutAudit::line(on.faults()[0]);
}

}  // namespace
}  // namespace design::audit
