// The tsunami formula help: the texts and figures of its tabs, the window beside its owner,
// and in the whole program the switch of the help buttons with the window's own close box
// and the main window's unload.
#include "design/dialogs/tsunami_help.h"
#include "design/dialogs/tsunami_help_window.h"

#include "design/dialogs/dialogs_test_support.h"
#include "design/drawing/canvas.h"
#include "design/shell/mainwindow.h"
#include "design/shell/page_test_support.h"
#include "design/shell/startup.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace design {
namespace {

std::string s(const QString& q) { return q.toStdString(); }

TEST(TsunamiHelpTest, Texts) {
    struct Tab {
        const char* caption;
        std::size_t lines;
        std::vector<std::pair<int, const char*>> some;  // line number (from 1) and text
    };
    const Tab tabs[kTsunamiHelpTabs] = {
        {"谷本式",
         17,
         {{1, "η* = 3.0･aI"}, {2, " p1 = 2.2･ρo･g･aI"}, {4, ""}, {17, " ※背面水位は下がる場合のみ考慮可能"}}},
        {"修正谷本式", 17, {{2, " p1 = 3.0･ρo･g･aI"}}},
        {"静水圧差式",
         13,
         {{4, "浮力\u3000\u3000堤体全体"},
          {5, "揚圧力\u3000考慮しない"},
          {13, " αr：直立壁背面の静水圧補正係数(0.9)"}}},
        {"水工研提案式",
         20,
         {{4, "浮力\u3000考慮しない"}, {6, " η  ：堤体前面の静水面上の水位(m)"}, {20, "  下さい。"}}},
        {"静水圧差式(非越流)", 12, {{4, "浮力\u3000\u3000前面水位以下"}, {12, " αr：直立壁背面の静水圧補正係数"}}},
        {"谷本式（消波被覆時）",
         28,
         {{3, " pu = 2.2･λ･ρo･g･aI"},
          {15, "   α= ┤ 1.0+8.0(aI/h)   (0.15≦aI/h＜0.25)"},
          {23, "         └ 1.36-1.8(aI/h)   (aI/h≧0.20)"},
          {28, " ※背面水位は下がる場合のみ考慮可能"}}},
    };
    for (int t = 0; t < kTsunamiHelpTabs; ++t) {
        SCOPED_TRACE(tabs[t].caption);
        const TsunamiHelpTab& tab = tsunamiHelpTabs()[t];
        EXPECT_STREQ(tab.caption, tabs[t].caption);
        ASSERT_EQ(tab.lines.size(), tabs[t].lines);
        for (auto [n, text] : tabs[t].some) EXPECT_EQ(tab.lines[n - 1], text) << "line " << n;
        // Joined by CR LF, nothing after the last line.
        std::string joined;
        for (std::size_t i = 0; i < tab.lines.size(); ++i) joined += (i ? "\r\n" : "") + tab.lines[i];
        EXPECT_EQ(tsunamiHelpText(t), joined);
        EXPECT_NE(tsunamiHelpText(t).substr(tsunamiHelpText(t).size() - 2), "\r\n");
    }
    // The modified formula differs from the first in its second line only.
    for (std::size_t i = 0; i < 17; ++i)
        EXPECT_EQ(tsunamiHelpTabs()[0].lines[i] == tsunamiHelpTabs()[1].lines[i], i != 1) << i;
    EXPECT_EQ(tsunamiHelpText(6), "");
}

std::vector<DrawOp> figure(int tab) {
    RecordingCanvas c(kTsunamiFigureWidth, kTsunamiFigureHeight);
    drawTsunamiFigure(tab, c);
    return c.ops;
}

bool hasText(const std::vector<DrawOp>& ops, const std::string& text) {
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Text && op.text == text) return true;
    return false;
}

TEST(TsunamiHelpTest, Figures) {
    const std::vector<std::vector<const char*>> symbols = {{"η*", "2aI", "p1", "pu", "ηB", "p2", "pL"},
                                                           {"η*", "2aI", "p1", "pu", "ηB", "p2", "pL"},
                                                           {"ηf", "ηr", "p1", "p2", "p3", "h'"},
                                                           {"η", "ηB", "p1", "p2", "p3", "p4"},
                                                           {"ηf", "ηr", "p1", "p3", "h'"},
                                                           {"η*", "2aI", "p1", "pu", "ηB", "p2", "pL", "h"}};
    for (int t = 0; t < kTsunamiHelpTabs; ++t) {
        SCOPED_TRACE(t);
        const std::vector<DrawOp> ops = figure(t);
        // The formula's name in the upper left corner.
        bool named = false;
        for (const DrawOp& op : ops)
            if (op.kind == DrawOp::Text && op.text == tsunamiHelpTabs()[t].caption) named = op.x1 < 300 && op.y1 < 300;
        EXPECT_TRUE(named);
        for (const char* symbol : symbols[t]) EXPECT_TRUE(hasText(ops, symbol)) << symbol;
        for (const DrawOp& op : ops) {
            EXPECT_TRUE(op.x1 >= 0 && op.x1 < kTsunamiFigureWidth && op.y1 >= 0 && op.y1 < kTsunamiFigureHeight);
            if (op.kind == DrawOp::Line) {
                EXPECT_TRUE(op.x2 >= 0 && op.x2 < kTsunamiFigureWidth && op.y2 >= 0 && op.y2 < kTsunamiFigureHeight);
            }
        }
    }
    // The modified formula: a larger η* and p1 than the first.
    EXPECT_NE(figure(0).size(), 0u);
    bool differ = figure(0).size() != figure(1).size();
    for (std::size_t i = 0; !differ && i < figure(0).size(); ++i)
        differ = figure(0)[i].x1 != figure(1)[i].x1 || figure(0)[i].y1 != figure(1)[i].y1;
    EXPECT_TRUE(differ);
    // The dissipating blocks of the last tab.
    int circles = 0;
    for (const DrawOp& op : figure(5)) circles += op.kind == DrawOp::Circle;
    EXPECT_GT(circles, 3);
    EXPECT_TRUE(figure(6).empty());
}

class TsunamiHelpWindowTest : public test::PageTest {};

QImage shownFigure(const TsunamiHelpWindow& w) { return w.figure()->pixmap().toImage(); }

TEST_F(TsunamiHelpWindowTest, BesideTheOwnerWithOnePanelOnEveryTab) {
    // An owner small enough that the help beside it stands on the test's screen (a window
    // partly off the screen is moved onto it once the program keeps its windows there).
    parent->setGeometry(20, 50, 100, 300);
    parent->show();
    QApplication::processEvents();
    auto* w = new TsunamiHelpWindow(parent.get());
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->objectName(), "Form2");
    EXPECT_EQ(s(w->windowTitle()), "津波式");
    // The form's height; its width grows from the form's until the one row of tabs shows every
    // caption whole.
    EXPECT_EQ(w->height(), 8565 / 15);
    EXPECT_GE(w->width(), 6060 / 15);
    {
        QTabBar* bar = w->tabs()->tabBar();
        const QFontMetrics fm(bar->font());
        for (int t = 0; t < bar->count(); ++t) {
            EXPECT_GE(bar->tabRect(t).width(), fm.horizontalAdvance(bar->tabText(t))) << t;
            EXPECT_LE(bar->tabRect(t).right(), bar->width() - 1) << t;
        }
    }
    const QRect owner = parent->frameGeometry();
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(owner.left() + owner.width(), owner.top()));
    // Moving the owner afterwards does not move the help.
    const QPoint at = w->frameGeometry().topLeft();
    parent->move(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(w->frameGeometry().topLeft(), at);

    QTabWidget* tabs = w->tabs();
    ASSERT_EQ(tabs->count(), kTsunamiHelpTabs);
    for (int t = 0; t < kTsunamiHelpTabs; ++t) EXPECT_EQ(s(tabs->tabText(t)), tsunamiHelpTabs()[t].caption);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(w->figure()->size(), QSize(337, 225));
    auto lines = [&] { return w->text()->toPlainText().split('\n'); };
    const QStringList first = lines();
    const QImage firstFigure = shownFigure(*w);
    EXPECT_EQ(first.size(), 17);

    // Tab 1: another figure, and the second line of the text only.
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    const QStringList second = lines();
    ASSERT_EQ(second.size(), 17);
    for (int i = 0; i < 17; ++i) EXPECT_EQ(first[i] == second[i], i != 1) << i;
    EXPECT_NE(shownFigure(*w), firstFigure);

    // The panel, with its figure and text, shows on every tab, at 240 and 660 twips.
    for (int t = 0; t < kTsunamiHelpTabs; ++t) {
        tabs->setCurrentIndex(t);
        QApplication::processEvents();
        EXPECT_TRUE(w->panel()->isVisible()) << t;
        EXPECT_TRUE(w->figure()->isVisible()) << t;
        EXPECT_EQ(w->panel()->mapTo(tabs, QPoint(0, 0)), QPoint(16, 44)) << t;
        EXPECT_EQ(s(w->text()->toPlainText()),
                  QString::fromStdString(tsunamiHelpText(t)).replace("\r\n", "\n").toStdString());
    }
    w->close();
}

// The help windows that are open.
int openHelpWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Form2" && w->isVisible()) ++n;
    return n;
}

// The help button of the wave and trial pages (Cmd_TsuFuncExp), as those pages press it:
// returns the caption both buttons then show.
std::string pressHelpButton(MainWindow& w) {
    if (!w.formulaHelpShown) {
        callPage(windowServices().showTsunamiHelp);
        w.formulaHelpShown = true;
        return "津波式説明非表示 <<";
    }
    callPage(windowServices().closeTsunamiHelp);
    w.formulaHelpShown = false;
    return "津波式説明表示 >>";
}

class TsunamiHelpProgram : public test::ProgramTest {};

TEST_F(TsunamiHelpProgram, TheButtonsSwitchTheCloseBoxAndTheUnload) {
    MainWindow* program = start({installTsunamiHelp});
    ASSERT_TRUE(program);
    MainWindow& main = *program;
    main.show();
    ASSERT_EQ(openHelpWindows(), 0);

    // Two presses: shown, then closed.
    EXPECT_EQ(pressHelpButton(main), "津波式説明非表示 <<");
    EXPECT_EQ(openHelpWindows(), 1);
    EXPECT_EQ(pressHelpButton(main), "津波式説明表示 >>");
    EXPECT_EQ(openHelpWindows(), 0);

    // Closed by its own close box: the switch stays on, so the next press closes nothing and
    // restores the caption; the press after shows it again.
    pressHelpButton(main);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Form2") w->close();
    EXPECT_EQ(openHelpWindows(), 0);
    EXPECT_TRUE(main.formulaHelpShown);
    EXPECT_EQ(pressHelpButton(main), "津波式説明表示 >>");
    EXPECT_EQ(openHelpWindows(), 0);
    EXPECT_EQ(pressHelpButton(main), "津波式説明非表示 <<");
    EXPECT_EQ(openHelpWindows(), 1);
    EXPECT_TRUE(notifier.boxes.shown.empty()) << "the help reports nothing";

    // Closing the main window leaves no help window.
    main.close();
    EXPECT_EQ(openHelpWindows(), 0);

    // The hooks do nothing once the main window has gone.
    const WindowServices hooks = windowServices();
    started.window.reset();
    hooks.showTsunamiHelp();
    hooks.closeTsunamiHelp();
    EXPECT_EQ(openHelpWindows(), 0);
}

}  // namespace
}  // namespace design
