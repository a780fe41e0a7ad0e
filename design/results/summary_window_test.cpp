// The summary window offscreen: built on the fixtures of testdata/summary, and once in the
// whole program after a calculation run by the engine.
#include "design/results/summary_window.h"

#include "design/results/example_program_test_support.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/refusal_signal.h"
#include "design/widgets/screen_fit.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>

namespace design {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(KZ_TESTDATA_DIR) / "summary";
const std::string kColumnLine =
    "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b',"
    "偏心方向,V平均値,H平均値,腹付工SW,PH2,y,PV";

std::string s(const QString& q) { return q.toStdString(); }

std::vector<std::string> tabTexts(const QTabBar* bar) {
    std::vector<std::string> out;
    for (int i = 0; i < bar->count(); ++i) out.push_back(s(bar->tabText(i)));
    return out;
}

std::vector<std::string> tabKeys(const QTabBar* bar) {
    std::vector<std::string> out;
    for (int i = 0; i < bar->count(); ++i) out.push_back(s(bar->tabData(i).toString()));
    return out;
}

// VEXHSK.DAT with a row of 28 items per case (tide, case code).
std::vector<std::string> hskLines(const std::vector<std::pair<int, int>>& cases) {
    std::vector<std::string> lines{kColumnLine, "0," + std::to_string(cases.size()) + ",1,2026,1,2,3,4,5,\"t\""};
    for (auto [t, j] : cases) {
        std::string row = std::to_string(t) + "," + std::to_string(j) + ",0";
        for (int c = 3; c < 28; ++c) row += ",1.5";
        lines.push_back(row);
    }
    return lines;
}

class SummaryWindowTest : public test::PageTest {
protected:
    // The results files of a fixture in the program folder, the method of the data set.
    void files(const std::string& results, const std::vector<std::pair<int, int>>& hskCases, int method) {
        fs::copy_file(kFixtures / results, folder.path() / "VEXRES.DAT", fs::copy_options::overwrite_existing);
        ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", hskLines(hskCases)));
        ds.conditions.CalculationMethod = static_cast<int16_t>(method);
    }
    // The window loaded (and shown when the load succeeded).
    SummaryWindow& open(bool expectLoaded = true) {
        window = std::make_unique<SummaryWindow>(parent.get(), ds, notifier, folder.path());
        loaded = window->load();
        EXPECT_EQ(loaded, expectLoaded);
        if (loaded) {
            window->show();
            QApplication::processEvents();
        }
        return *window;
    }
    SummaryWindow& openWorked() {
        files("worked.DAT", {{0, 0}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {3, 0}, {3, 1}}, 1);
        return open();
    }
    // The size the window's form takes: its scrolling body's, which a smaller screen than the
    // window shows in part.
    static QSize formSize(const SummaryWindow& w) {
        const QScrollArea* body = scrollingBodyOf(&w);
        EXPECT_TRUE(body && body->widget());
        return body && body->widget() ? body->widget()->size() : w.size();
    }
    void TearDown() override {
        window.reset();
        test::PageTest::TearDown();
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : notifier.boxes.shown) out.push_back(b.text);
        return out;
    }
    std::string label(const char* array, int index) const {
        QLabel* l = window->panelLabel(array, index);
        EXPECT_TRUE(l) << array << index;
        return l ? s(l->text()) : std::string();
    }
    bool labelShown(const char* array, int index) const {
        QLabel* l = window->panelLabel(array, index);
        EXPECT_TRUE(l) << array << index;
        return l && l->isVisible();
    }
    QLineEdit* entry(const char* array, int index) const {
        QLineEdit* e = window->entryBox(array, index);
        EXPECT_TRUE(e) << array << index;
        return e;
    }
    test::TempFolder folder;
    std::unique_ptr<SummaryWindow> window;
    bool loaded = false;
};

// Types into the box that has the focus, key by key, as the user does.
void type(QWidget* box, const std::string& text) {
    for (const QChar c : QString::fromStdString(text)) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

void tabKey(QWidget* from) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(from, &tab);
    QApplication::processEvents();
}

TEST_F(SummaryWindowTest, TheLayoutWithAndWithoutTheEccentricityCheck) {
    // grounds.DAT: the 2018 method with the eccentricity check, two sections, four points.
    files("grounds.DAT", {{0, 0}, {0, 1}}, 2);
    SummaryWindow& w = open();
    EXPECT_EQ(w.objectName(), "frmSettle");
    EXPECT_EQ(s(w.windowTitle()), "検討結果のまとめ");
    EXPECT_TRUE(w.isModal());
    // Everything right of the type column 915 twips further, and each result column 2670
    // wider: 915 + 2 x 2670 = 6255 twips wider in all. 10095 + 6255 = 16350 twips = 1090 px.
    EXPECT_EQ(formSize(w), QSize(1090, 610)) << "16350 x 9150 twips";
    EXPECT_TRUE(w.frame(2)->isVisible());
    EXPECT_EQ(w.frame(1)->geometry(), QRect(32, 88, 957, 161)) << "480, 1320, 8100 + 6255, 2415";
    EXPECT_EQ(w.frame(2)->geometry(), QRect(32, 244, 958, 65)) << "480, 3660, 8115 + 6255, 975";
    EXPECT_EQ(w.frame(3)->geometry(), QRect(32, 308, 958, 237)) << "480, 4620, 8115 + 6255, 3555";
    EXPECT_EQ(w.closeButton()->geometry(), QRect(1021, 488, 63, 31)) << "9060 + 6255, 7320, 945, 465";
    EXPECT_EQ(w.cancelButton()->geometry(), QRect(1021, 536, 63, 31)) << "9060 + 6255, 8040, 945, 465";
    EXPECT_EQ(s(w.closeButton()->text()), "終 了");
    EXPECT_EQ(s(w.cancelButton()->text()), "取 消");
    EXPECT_EQ(tabTexts(w.tbs3()), (std::vector<std::string>{"Ａ断面", "Ｂ断面"}));
    // Four check points: the three scroll bars run from 0 to 1.
    for (QScrollBar* b : {w.vsbK(), w.vsbT(), w.vsbTe()}) {
        EXPECT_TRUE(b->isVisible()) << s(b->objectName());
        EXPECT_EQ(b->minimum(), 0);
        EXPECT_EQ(b->maximum(), 1);
        EXPECT_EQ(b->value(), 0);
    }
    EXPECT_EQ(w.vsbTe()->parentWidget(), w.frame(2));
    EXPECT_EQ(w.vsbK()->geometry(), QRect(933, 36, 13, 60)) << "7740 + 6255, 540, 204, 900";

    // worked.DAT: no eccentricity check, one section, three check points.
    window.reset();
    SummaryWindow& v = openWorked();
    EXPECT_EQ(formSize(v), QSize(1090, 556)) << "10095 (+ 6255) x 8350 twips";
    EXPECT_FALSE(v.frame(2)->isVisible());
    EXPECT_EQ(v.frame(3)->geometry().top(), 248) << "3720 twips";
    EXPECT_EQ(v.closeButton()->geometry().top(), 434);
    EXPECT_EQ(v.cancelButton()->geometry().top(), 482);
    EXPECT_EQ(tabTexts(v.tbs3()), (std::vector<std::string>{"Ａ断面"}));
    for (QScrollBar* b : {v.vsbK(), v.vsbT(), v.vsbTe()}) EXPECT_FALSE(b->isVisible()) << s(b->objectName());
    EXPECT_TRUE(notifier.boxes.shown.empty());
}

// Every caption of the panels shows whole at the window's fonts, the eccentricity rows'
// caption on its two lines among them, with the bearing, eccentric load and eccentricity rows
// all shown.
TEST_F(SummaryWindowTest, EveryCaptionOfThePanelsShowsWhole) {
    files("grounds.DAT", {{0, 0}, {0, 1}}, 2);
    SummaryWindow& w = open();
    ASSERT_TRUE(w.frame(2)->isVisible());
    int checked = 0;
    for (const QLabel* l : w.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        const QRect room = l->contentsRect();
        const QFontMetrics fm(l->font());
        const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 10000), flags, l->text());
        EXPECT_LE(need.width(), room.width()) << s(l->objectName()) << " " << s(l->text());
        EXPECT_LE(need.height(), room.height() + 2) << s(l->objectName()) << " " << s(l->text());
        ++checked;
    }
    EXPECT_GT(checked, 100);
    EXPECT_EQ(label("Lbl", 9), "偏心量eによる");
}

TEST_F(SummaryWindowTest, TideAndPatternTabsChooseTheRecord) {
    SummaryWindow& w = openWorked();
    EXPECT_EQ(tabKeys(w.tbs1()), (std::vector<std::string>{"A0", "A3"}));
    EXPECT_EQ(tabTexts(w.tbs1()), (std::vector<std::string>{"H.W.L.+1.500m", "+2.250m"}));
    EXPECT_EQ(tabKeys(w.tbs2()), (std::vector<std::string>{"B0", "B1", "B2"}));
    EXPECT_EQ(tabTexts(w.tbs2()), (std::vector<std::string>{"波圧時-波の山，地震時-港外側",
                                                            "地震時-港内側，津波時-押し波", "津波時-引き波"}));
    EXPECT_EQ(s(w.lbl6()->text()), "波圧時-波の山");
    EXPECT_EQ(s(w.lbl7()->text()), "地震時-港外側");
    EXPECT_EQ(w.shownRecord(), 0);
    w.tbs2()->setCurrentIndex(2);
    EXPECT_EQ(w.currentPattern(), 2);
    EXPECT_EQ(w.shownRecord(), 2);
    EXPECT_EQ(s(w.lbl6()->text()), "津波時-引き波");
    EXPECT_EQ(s(w.lbl7()->text()), "") << "a pattern of one case leaves Lbl(7) empty";
    w.tbs2()->setCurrentIndex(1);
    EXPECT_EQ(s(w.lbl6()->text()), "地震時-港内側");
    EXPECT_EQ(s(w.lbl7()->text()), "津波時-押し波");
    // A new tide level starts again at its first pattern.
    w.tbs1()->setCurrentIndex(1);
    EXPECT_EQ(w.currentTide(), 3);
    EXPECT_EQ(w.currentPattern(), 0);
    EXPECT_EQ(w.shownRecord(), 3);
    EXPECT_EQ(tabTexts(w.tbs2()), (std::vector<std::string>{"波圧時-波の山，波圧時-波の谷"}));
    EXPECT_EQ(w.tbs2()->currentIndex(), 0);
    EXPECT_EQ(s(w.lbl6()->text()), "波圧時-波の山");
    EXPECT_EQ(s(w.lbl7()->text()), "波圧時-波の谷");
}

// Captions of a strip that do not stand side by side break at their word boundaries (after a
// "-" or a "，", between kanji) at the widest line width at which they do; nothing of them is
// lost.
TEST_F(SummaryWindowTest, TabCaptionsRunOnSeveralLinesWhereTheStripHasNoRoom) {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSizeF(9);
    const QFontMetrics fm(font);
    const int padding = 24;
    auto width = [&](const char* text) { return fm.horizontalAdvance(QString::fromUtf8(text)); };
    auto fit = [&](const std::vector<std::string>& captions, int room) {
        QStringList in;
        for (const std::string& c : captions) in << QString::fromStdString(c);
        std::vector<std::string> out;
        for (const QString& c : fitTabCaptions(in, font, room, padding)) out.push_back(s(c));
        return out;
    };
    // Room for all on one line (the widths and paddings summed): as they are.
    const std::vector<std::string> tides = {"H.W.L.+1.500m", "L.W.L.-0.300m"};
    EXPECT_EQ(fit(tides, width("H.W.L.+1.500m") + width("L.W.L.-0.300m") + 2 * padding), tides);
    EXPECT_TRUE(fit({}, 100).empty());
    // Three captions of two titles: with room for three tabs as wide as "title-title，" each, a
    // line holds that much, the second the rest. One pixel less: the first line cannot hold it
    // and breaks after the "-"; the last, without the comma, is narrower and stays whole.
    const std::string pair = "ABCDEFGHIJ-ABCDEFGHIJ，ABCDEFGHIJ-ABCDEFGHIJ";
    const int room = 3 * (width("ABCDEFGHIJ-ABCDEFGHIJ，") + padding);
    EXPECT_EQ(fit({pair, pair, pair}, room),
              std::vector<std::string>(3, "ABCDEFGHIJ-ABCDEFGHIJ，\nABCDEFGHIJ-ABCDEFGHIJ"));
    EXPECT_EQ(fit({pair, pair, pair}, room - 1),
              std::vector<std::string>(3, "ABCDEFGHIJ-\nABCDEFGHIJ，\nABCDEFGHIJ-ABCDEFGHIJ"));
    // Kanji break between any two: every line within the share of its tab, nothing lost.
    const std::string kanji = "既往最高潮位満ケーソン蓋中詰砂-既往最高潮位満ケーソン蓋中詰砂";
    const int share = width(kanji.c_str()) / 2 + padding;
    const std::vector<std::string> shown = fit({kanji, kanji}, 2 * share);
    ASSERT_EQ(shown.size(), 2u);
    for (const std::string& c : shown) {
        const QStringList lines = QString::fromStdString(c).split('\n');
        EXPECT_EQ(lines.size(), 3) << c;
        for (const QString& l : lines) EXPECT_LE(fm.horizontalAdvance(l) + padding, share) << c;
        EXPECT_EQ(s(lines.join(QString())), kanji);
    }
}

// Case titles of 30 letters: the pattern tabs (up to 123 letters) stand side by side on several
// lines, and their row grows by the lines, as much as the longest captions of any tide level
// need, with everything below it and the window.
TEST_F(SummaryWindowTest, LongCaseTitlesMakeThePatternRowTallerAndTheWindowWithIt) {
    for (auto& row : ds.caseTitles.titles)
        for (std::size_t c : {3u, 9u, 10u}) row[c] = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD";
    SummaryWindow& w = openWorked();
    QTabBar* bar = w.tbs2();
    ASSERT_EQ(bar->count(), 3);
    const QFontMetrics fm(bar->font());
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    const std::string title = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD-ABCDEFGHIJKLMNOPQRSTUVWXYZABCD";
    qsizetype lines = 1;
    for (int i = 0; i < bar->count(); ++i) {
        const QRect r = bar->tabRect(i);
        EXPECT_GE(r.left(), 0) << i;
        EXPECT_LT(r.right(), bar->width()) << i;
        const QStringList shown = bar->tabText(i).split('\n');
        for (const QString& l : shown) EXPECT_LE(fm.horizontalAdvance(l) + padding, r.width()) << i;
        EXPECT_GE(r.height(), shown.size() * fm.height()) << i;
        EXPECT_EQ(s(shown.join(QString())), i < 2 ? title + "，" + title : title) << i;
        lines = std::max(lines, shown.size());
    }
    ASSERT_GT(lines, 1);
    // The row of 360 twips (24 px) grows by the lines it adds; the section strip (960 twips),
    // the frames (1320 and 3720 twips) and the window (8350 twips) move down or grow as much.
    const int growth = static_cast<int>(lines - 1) * fm.lineSpacing();
    EXPECT_EQ(bar->height(), 24 + growth);
    EXPECT_EQ(w.tbs3()->y(), 64 + growth);
    EXPECT_EQ(w.frame(1)->y(), 88 + growth);
    EXPECT_EQ(w.frame(3)->y(), 248 + growth);
    EXPECT_EQ(formSize(w).height(), 556 + growth);
    // The other tide level, one tab: the window keeps its size.
    w.tbs1()->setCurrentIndex(1);
    EXPECT_EQ(bar->count(), 1);
    EXPECT_EQ(bar->height(), 24 + growth);
    EXPECT_EQ(formSize(w).height(), 556 + growth);
}

TEST_F(SummaryWindowTest, TideLevelsWithoutCasesHaveNoTabAndTheScrollBarsMoveTogether) {
    ds.tideLevels.names[3] = "任意潮位";
    files("tides_1_3.DAT", {{1, 0}, {1, 1}, {1, 2}, {3, 0}}, 0);
    SummaryWindow& w = open();
    EXPECT_EQ(tabKeys(w.tbs1()), (std::vector<std::string>{"A1", "A3"}));
    EXPECT_EQ(tabTexts(w.tbs1()), (std::vector<std::string>{"L.W.L.-0.300m", "任意潮位+0.000m"}));
    EXPECT_EQ(w.currentTide(), 1) << "opens on the lowest tide level with results";
    EXPECT_EQ(w.tbs1()->currentIndex(), 0);
    // Fifteen check points: 0 to 12; any one scroll bar moves the other two.
    for (QScrollBar* b : {w.vsbK(), w.vsbT(), w.vsbTe()}) EXPECT_EQ(b->maximum(), 12) << s(b->objectName());
    int at = 0;
    for (QScrollBar* moved : {w.vsbT(), w.vsbTe(), w.vsbK()}) {
        at += 4;
        moved->setValue(at);
        for (QScrollBar* b : {w.vsbK(), w.vsbT(), w.vsbTe()}) EXPECT_EQ(b->value(), at) << s(moved->objectName());
        EXPECT_EQ(w.firstRowCheckPoint(), at);
    }
    // A pattern chosen: back to the top check point, the section kept.
    w.tbs2()->setCurrentIndex(1);
    EXPECT_EQ(w.shownRecord(), 1);
    EXPECT_EQ(s(w.lbl6()->text()), "地震時-港外側");
    EXPECT_EQ(s(w.lbl7()->text()), "");
    for (QScrollBar* b : {w.vsbK(), w.vsbT(), w.vsbTe()}) EXPECT_EQ(b->value(), 0) << s(b->objectName());
    EXPECT_EQ(w.firstRowCheckPoint(), 0);
}

TEST_F(SummaryWindowTest, ASectionChosenKeepsTideLevelAndPattern) {
    files("grounds.DAT", {{0, 0}, {0, 1}}, 2);
    SummaryWindow& w = open();
    w.vsbK()->setValue(1);
    w.tbs3()->setCurrentIndex(1);
    EXPECT_EQ(w.currentSection(), 1);
    EXPECT_EQ(w.currentTide(), 0);
    EXPECT_EQ(w.currentPattern(), 0);
    EXPECT_EQ(w.vsbTe()->value(), 0);
    EXPECT_EQ(s(w.lbl6()->text()), "波圧時-波の山");
}

TEST_F(SummaryWindowTest, AReaderThatFailsKeepsTheWindowFromBeingShown) {
    const std::string head = "--- ERROR ---\n\n";
    struct Case {
        const char* what;
        const char* results;
        int method;
        std::vector<std::pair<int, int>> hsk;
        std::vector<std::string> sbl;  // VEXSBL.DAT when not empty
        std::string firstBox;
    };
    const Case cases[] = {
        {"the results of method 1 at method 2",
         "worked.DAT",
         2,
         {},
         {},
         head + "計算結果データと現在の検討方法が異なります。\n計算を実行してください。"},
        {"an eccentric-load row of a case the results lack",
         "worked.DAT",
         1,
         {{0, 0}, {0, 1}},
         {},
         head + "計算結果データと偏心傾斜荷重データが矛盾しています!"},
        {"a straight-slip line of tide level 3",
         "grounds.DAT",
         2,
         {{0, 0}, {0, 1}},
         {"0,0,1.5,1.2", "3,0,1.1,1.0"},
         head + "計算結果データと直線すべりデータが矛盾しています!"},
        {"more records than the table",
         "too_many.DAT",
         0,
         {},
         {},
         head + "計算結果ファイル[VEXRES.DAT]が正しく読めません!\n結果の組が12を超えています。"},
    };
    for (const Case& c : cases) {
        files(c.results, c.hsk, c.method);
        if (!c.sbl.empty()) {
            ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXSBL.DAT", c.sbl));
        }
        notifier.boxes.shown.clear();
        SummaryWindow& w = open(false);
        EXPECT_FALSE(w.isVisible()) << c.what;
        ASSERT_FALSE(notifier.boxes.shown.empty()) << c.what;
        EXPECT_EQ(notifier.boxes.shown[0].text, c.firstBox) << c.what;
        EXPECT_EQ(notifier.boxes.shown[0].caption, "Morvane6") << c.what;
        EXPECT_EQ(notifier.boxes.shown[0].icon, platform::Icon::Error) << c.what;
        fs::remove(folder.path() / "VEXSBL.DAT");
        window.reset();
    }
    // VEXHSK.DAT gone between the command's check and the load.
    files("worked.DAT", {}, 1);
    fs::remove(folder.path() / "VEXHSK.DAT");
    notifier.boxes.shown.clear();
    open(false);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{head + "偏心傾斜荷重データファイル[VEXHSK.DAT]が開けません!"}));
}

TEST_F(SummaryWindowTest, ResultsOfAnotherMethodAreRefusedWithOneBoxAlone) {
    // worked.DAT was calculated by method 1; the data set now asks for method 2. The side
    // files match the results, and the entries file is damaged: none of them is read, so
    // none of them is blamed.
    files("worked.DAT", {{0, 0}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {3, 0}, {3, 1}}, 2);
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXSBL.DAT", {"0,0,1.5,1.2", "3,1,1.1,1.0"}));
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXMTM.DAT", {"", "0,A断面", "2,2,abc,2,2,2"}));
    SummaryWindow& w = open(false);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{
                  "--- ERROR ---\n\n計算結果データと現在の検討方法が異なります。\n計算を実行してください。"}));

    // The same files under the method they were calculated with open without a box.
    window.reset();
    notifier.boxes.shown.clear();
    fs::remove(folder.path() / "VEXMTM.DAT");
    ds.conditions.CalculationMethod = 1;
    open();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{});
}

TEST_F(SummaryWindowTest, AClickOnATabPutsTheFocusOnTheFirstEntryBox) {
    files("grounds.DAT", {{0, 0}, {0, 1}}, 2);
    SummaryWindow& w = open();
    w.activateWindow();
    QApplication::processEvents();
    const std::pair<const char*, QTabBar*> strips[] = {{"Tbs3", w.tbs3()}, {"Tbs3 back", w.tbs3()}};
    for (const auto& [what, bar] : strips) {
        entry("TxtC", 8)->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), entry("TxtC", 8)) << what;
        bar->setCurrentIndex(1 - bar->currentIndex());
        EXPECT_EQ(QApplication::focusWidget(), entry("TxtC", 0)) << what;
    }
    // The tide and pattern strips of the worked results.
    window.reset();
    SummaryWindow& v = openWorked();
    v.activateWindow();
    QApplication::processEvents();
    const std::pair<const char*, QTabBar*> more[] = {{"Tbs2", v.tbs2()}, {"Tbs1", v.tbs1()}};
    for (const auto& [what, bar] : more) {
        entry("TxtC", 7)->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), entry("TxtC", 7)) << what;
        bar->setCurrentIndex(1);
        EXPECT_EQ(QApplication::focusWidget(), entry("TxtC", 0)) << what;
    }
}

// A mouse click on a tab of a strip, as the user makes it.
void clickTab(QTabBar* bar, int index) {
    const QPoint at = bar->tabRect(index).center();
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, bar->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    }
    QApplication::processEvents();
}

// The tab that is already selected is clicked like any other: the click's handling runs and
// ends with the focus on the first entry box.
TEST_F(SummaryWindowTest, AClickOnTheSelectedTabAlsoPutsTheFocusOnTheFirstEntryBox) {
    SummaryWindow& w = openWorked();
    w.activateWindow();
    QApplication::processEvents();
    // Another pattern first, so that the click on the selected tide shows its own handling.
    clickTab(w.tbs2(), 1);
    ASSERT_EQ(w.tbs2()->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), entry("TxtC", 0)) << "a click on another tab";
    const std::pair<const char*, QTabBar*> strips[] = {{"Tbs3", w.tbs3()}, {"Tbs2", w.tbs2()}, {"Tbs1", w.tbs1()}};
    for (const auto& [what, bar] : strips) {
        const int selected = bar->currentIndex();
        entry("TxtC", 7)->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), entry("TxtC", 7)) << what;
        clickTab(bar, selected);
        EXPECT_EQ(bar->currentIndex(), selected) << what;
        EXPECT_EQ(QApplication::focusWidget(), entry("TxtC", 0)) << what;
    }
    // A click on the tide level takes the first pattern, whichever tab of the strip it is.
    EXPECT_EQ(w.tbs2()->currentIndex(), 0);
}

TEST_F(SummaryWindowTest, WithoutRecordsTheWindowOpensEmptyAndCloses) {
    files("header_only.DAT", {}, 0);
    SummaryWindow& w = open();
    EXPECT_EQ(w.tbs1()->count(), 0);
    EXPECT_EQ(w.tbs2()->count(), 0);
    EXPECT_EQ(w.shownRecord(), -1);
    EXPECT_EQ(s(w.lbl6()->text()), "");
    EXPECT_EQ(s(w.lbl7()->text()), "");
    test::whenShown<FiguresDialog>([](FiguresDialog& d) { d.okButton()->click(); });
    w.closeButton()->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(SummaryWindowTest, TheClosingCommandsAndTheDecimals) {
    // "終 了": one decimal chosen.
    SummaryWindow& w = openWorked();
    test::whenShown<FiguresDialog>([](FiguresDialog& d) {
        EXPECT_EQ(s(d.windowTitle()), "小数点以下桁数");
        EXPECT_EQ(d.size(), QSize(216, 67)) << "3090 (+ 150) x 1005 twips";
        EXPECT_TRUE(d.option(3)->isChecked()) << "three decimals when it opens";
        EXPECT_EQ(s(d.option(1)->text()), "小数点以下を1桁に設定");
        EXPECT_TRUE(d.okButton()->isDefault());
        d.option(1)->setChecked(true);
        d.okButton()->click();
    });
    ds.working.PageNumberTable[2] = 5;
    w.closeButton()->click();
    EXPECT_EQ(w.summaryDecimals(), 1);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(boxTexts().empty());
    // The page of entry 2 of the page numbers and the table, with one decimal.
    const auto page = platform::readTextLines(folder.path() / "05MATOM.PDT");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->front(), "検討結果のまとめ");
    EXPECT_EQ(page->back(), "$E");
    EXPECT_TRUE(std::find(page->begin(), page->end(), "02   a点 ( -2.000m) ") != page->end());
    EXPECT_TRUE(fs::exists(folder.path() / "結果のまとめ.CSV"));

    // The dialog's close box: three decimals whatever was chosen; the next opening offers
    // three again.
    window.reset();
    SummaryWindow& v = open();
    test::whenShown<FiguresDialog>([](FiguresDialog& d) {
        EXPECT_TRUE(d.option(3)->isChecked());
        d.option(2)->setChecked(true);
        d.close();
    });
    v.closeButton()->click();
    EXPECT_EQ(v.summaryDecimals(), 3);
    fs::remove(folder.path() / "05MATOM.PDT");
    fs::remove(folder.path() / "結果のまとめ.CSV");

    // "取 消" and the window's close box write nothing and say nothing.
    const std::string entries = test::readFile(folder.path() / "VEXMTM.DAT");
    for (int how = 0; how < 2; ++how) {
        window.reset();
        notifier.boxes.shown.clear();
        SummaryWindow& x = open();
        if (how == 0)
            x.cancelButton()->click();
        else
            x.close();
        EXPECT_EQ(x.result(), QDialog::Rejected) << how;
        EXPECT_FALSE(x.isVisible()) << how;
        EXPECT_TRUE(notifier.boxes.shown.empty()) << how;
    }
    for (const auto& e : fs::directory_iterator(folder.path()))
        EXPECT_TRUE(e.path().filename() == "VEXRES.DAT" || e.path().filename() == "VEXHSK.DAT" ||
                    e.path().filename() == "VEXMTM.DAT")
            << e.path();
    EXPECT_EQ(test::readFile(folder.path() / "VEXMTM.DAT"), entries);
}

// A writer that fails on "終 了": its box, and the window stays open with the entries.
class FailingSummaryWindow : public SummaryWindow {
public:
    using SummaryWindow::SummaryWindow;
    int pageWrites = 0;

protected:
    std::string writeSummaryEntries() override { return "--- ERROR ---\n\n[VEXMTM.DAT]が書けません!"; }
    std::string writeSummaryPage() override {
        ++pageWrites;
        return {};
    }
};

TEST_F(SummaryWindowTest, AWriterThatFailsKeepsTheWindowOpen) {
    files("worked.DAT", {{0, 0}}, 1);
    FailingSummaryWindow w(parent.get(), ds, notifier, folder.path());
    ASSERT_TRUE(w.load());
    w.show();
    test::whenShown<FiguresDialog>([](FiguresDialog& d) { d.okButton()->click(); });
    w.closeButton()->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.pageWrites, 0) << "the page is not written after the entries failed";
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"--- ERROR ---\n\n[VEXMTM.DAT]が書けません!"}));
}

// grounds.DAT under the 2018 method (the fixture's third result line of each point): check
// points at -2 to -5 m; case 0 sliding 1 + c + 0.002 against 1.000, case 1 one hundredth
// more; eccentricity 0.5 + c (case 1: 0.6 + c) against the B/3 limit 2 + c; wall bottom
// P1 100, P2 50, qa 500, b 10 (case 1: 101, 51); section A sandy over clayey, section B
// clayey with the composite reaction.
TEST_F(SummaryWindowTest, ThePanelsShowTheRecordAtTheirPlaces) {
    files("grounds.DAT", {{0, 0}, {0, 1}}, 2);
    SummaryWindow& w = open();
    EXPECT_EQ(label("LblKK", 0), "a点(-2.000m)");
    EXPECT_EQ(label("LblLKL", 0), "1.002");
    EXPECT_EQ(label("LblLKSign", 0), ">");
    EXPECT_EQ(label("LblLKR", 0), "1.000");
    EXPECT_EQ(label("LblRKL", 0), "1.012");
    EXPECT_EQ(label("LblKT", 1), "b点(-3.000m)");
    EXPECT_EQ(label("LblLTL", 1), "3.002");
    EXPECT_EQ(label("LblLTeL", 2), "|e|=2.500");
    EXPECT_EQ(label("LblLTeSign", 2), "<");
    EXPECT_EQ(label("LblLTeR", 2), "B/3=4.000");
    EXPECT_EQ(label("LblRTeL", 0), "|e|=0.600");
    // A row's places move past the wider type column (915) and into the middle of the wider
    // column ((2670 - 240) / 2 = 1215); the right column is 2580 + 2670 = 5250 further.
    EXPECT_EQ(w.panelLabel("LblLKL", 0)->geometry(), QRect(314, 40, 72, 13)) << "2580 + 2130, 600, 1080 x 195 twips";
    EXPECT_TRUE(w.panelLabel("LblLKL", 0)->alignment() & Qt::AlignRight);
    EXPECT_EQ(w.panelLabel("LblRTeR", 2)->geometry(), QRect(756, 44, 72, 13)) << "3960 + 2130 + 5250, 660";
    // Scrolled by one: the second to fourth check point; the labels stay in their rows.
    w.vsbT()->setValue(1);
    EXPECT_EQ(label("LblKK", 0), "b点(-3.000m)");
    EXPECT_EQ(label("LblKTe", 2), "d点(-5.000m)");
    EXPECT_EQ(label("LblRKL", 2), "4.012");

    // The bearing rows of section A: the wall bottom and two ground surfaces, pairs.
    EXPECT_EQ(label("LblLSL", 0), "100.000");
    EXPECT_EQ(label("LblLSL", 4), "50.000");
    EXPECT_EQ(label("LblLSL", 7), "b=10.000");
    EXPECT_EQ(label("LblLSSign", 0), "<");
    EXPECT_EQ(label("LblLSR", 0), "500.000");
    EXPECT_EQ(label("LblRSL", 4), "51.000");
    EXPECT_EQ(label("LblL", 6), "p =");
    EXPECT_EQ(label("LblLSL", 2), "150.000");
    EXPECT_EQ(s(entry("TxtC", 0)->text()), "壁 体 底 面");
    EXPECT_EQ(s(entry("TxtC", 4)->text()), "粘 性 土 面");
    EXPECT_TRUE(labelShown("LblL", 17));
    // The eccentric inclined load of both cases (F 1.5 against 1.5).
    EXPECT_EQ(label("LblLSL", 3), "1.500");
    EXPECT_EQ(label("LblRSSign", 3), "=");
    EXPECT_EQ(s(entry("TxtC", 6)->text()), "偏心傾斜荷重");
    EXPECT_TRUE(entry("TxtC", 6)->isVisible());

    // Section B: one ground surface with the composite reaction, level with its caption.
    w.tbs3()->setCurrentIndex(1);
    EXPECT_EQ(label("LblL", 6), "qg=");
    EXPECT_EQ(label("LblLSL", 1), "150.000");
    EXPECT_EQ(w.panelLabel("LblLSL", 1)->geometry().top(), 56) << "840 twips";
    EXPECT_FALSE(labelShown("LblLSL", 5));
    EXPECT_FALSE(labelShown("LblLSL", 8));
    EXPECT_EQ(label("LblLSL", 2), "");
    EXPECT_FALSE(labelShown("LblL", 12));
    EXPECT_FALSE(entry("TxtC", 4)->isVisible());
    EXPECT_EQ(label("LblKK", 0), "a点(-2.000m)") << "a new selection starts at the top";

    // The rules: solid ones drawn whole, dotted ones with gaps; the raised 2 is smaller.
    const QImage image = w.frame(3)->grab().toImage();
    auto darkPixels = [&](int y) {
        int n = 0;
        for (int x = 60; x <= 512; ++x) n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(darkPixels(4), 453) << "Lin(3) at 60 twips, solid from 180 to 7680";
    const int dotted = darkPixels(48);  // Lin(25) at 720 twips, dotted
    EXPECT_GT(dotted, 100);
    EXPECT_LT(dotted, 400);
    EXPECT_EQ(w.panelLabel("LblL", 2)->font().pointSizeF(), 7.5);
    EXPECT_EQ(w.panelLabel("LblL", 1)->font().pointSizeF(), 9.0);
    EXPECT_TRUE(notifier.boxes.shown.empty());
}

TEST_F(SummaryWindowTest, TheFactorBoxesAreCheckedOnLeavingAndKeptAcrossTabs) {
    files("grounds.DAT", {{0, 0}, {0, 1}}, 2);
    SummaryWindow& w = open();
    w.activateWindow();
    QApplication::processEvents();
    auto enter = [&](QLineEdit* box, const std::string& text) {
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();  // the whole text selected
        if (text.empty()) {
            QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(box, &del);
        }
        type(box, text);
        tabKey(box);
    };
    // A factor outside 0 to 99.999 is refused with the signal: the box shows again what it held.
    // A longer number is typed whole and taken as its format shows it (99.9995 below the tie).
    const struct {
        const char *typed, *shown;
        bool refused;
    } cases[] = {{"abc", "0.000", true},      {"", "0.000", false},       {"1.5", "1.500", false},
                 {"-1", "1.500", true},       {"100", "1.500", true},     {"99.999", "99.999", false},
                 {"1234567", "99.999", true}, {"99.9995", "99.999", false}, {"7", "7.000", false}};
    std::vector<QWidget*> heard;
    setRefusalListener([&heard](QWidget* box) { heard.push_back(box); });
    for (const auto& c : cases) {
        heard.clear();
        enter(entry("TxtRLR", 2), c.typed);
        EXPECT_EQ(s(entry("TxtRLR", 2)->text()), c.shown) << '"' << c.typed << '"';
        EXPECT_EQ(!heard.empty(), c.refused) << '"' << c.typed << '"';
    }
    setRefusalListener({});
    // 1.1 typed beside 1.200: "<" as soon as the box is left.
    enter(entry("TxtLLR", 1), "1.2");
    EXPECT_EQ(QApplication::focusWidget(), entry("TxtLLL", 2)) << "the tab order";
    enter(entry("TxtLLL", 1), "1.1");
    EXPECT_EQ(s(entry("TxtLLL", 1)->text()), "1.100");
    EXPECT_EQ(label("LblLLSign", 1), "<");
    // Ten half-width places: five full-width characters fill the caption, and a letter more
    // is refused.
    enter(entry("TxtC", 8), "円弧すべりA");
    EXPECT_EQ(QApplication::focusWidget(), entry("TxtC", 9));
    // Another section and back: the entries went into their record and come back.
    w.tbs3()->setCurrentIndex(1);
    EXPECT_EQ(s(entry("TxtLLL", 1)->text()), "0.000");
    EXPECT_EQ(s(entry("TxtC", 8)->text()), "");
    w.tbs3()->setCurrentIndex(0);
    EXPECT_EQ(s(entry("TxtLLL", 1)->text()), "1.100");
    EXPECT_EQ(s(entry("TxtLLR", 1)->text()), "1.200");
    EXPECT_EQ(label("LblLLSign", 1), "<");
    EXPECT_EQ(s(entry("TxtC", 8)->text()), "円弧すべり");
    EXPECT_EQ(w.table().record(0, 0).slipFa[2][1], 7.0);
    // Enter takes what was typed as leaving does: the check runs, and the sign follows it,
    // before Enter goes on to the window's default button, which ends the window.
    QLineEdit* fmin = entry("TxtLLL", 1);
    fmin->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    type(fmin, "1.3");
    test::whenShown<FiguresDialog>([](FiguresDialog& d) { d.okButton()->click(); });
    QKeyEvent enterKey(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(fmin, &enterKey);
    EXPECT_EQ(s(fmin->text()), "1.300");
    EXPECT_EQ(label("LblLLSign", 1), ">");
    EXPECT_EQ(w.table().record(0, 0).slipFmin[1][0], 1.3);

    // A pattern of one case: the right slip column is hidden.
    window.reset();
    SummaryWindow& v = openWorked();
    v.tbs2()->setCurrentIndex(2);
    for (int r = 0; r < 3; ++r) {
        EXPECT_FALSE(entry("TxtRLL", r)->isVisible()) << r;
        EXPECT_FALSE(labelShown("LblRLSign", r)) << r;
        EXPECT_TRUE(entry("TxtLLR", r)->isVisible()) << r;
    }
    EXPECT_FALSE(labelShown("LblR", 25));
    EXPECT_EQ(label("LblRKL", 0), "");
    EXPECT_TRUE(labelShown("LblKK", 0));
}

// A straight-slip Fmin above 99.999 from VEXSBL.DAT, passed through by the tab order, stays
// as read and reaches the records and VEXMTM.DAT.
TEST_F(SummaryWindowTest, AStraightSlipFactorPassedThroughStaysAsRead) {
    files("grounds.DAT", {{0, 0}, {0, 1}}, 2);
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXSBL.DAT", {"0,0,123.456,1.2", "0,1,1.3,1.2"}));
    SummaryWindow& w = open();
    w.activateWindow();
    entry("TxtC", 9)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(s(entry("TxtLLL", 0)->text()), "123.456");
    EXPECT_EQ(label("LblLLSign", 0), ">");
    tabKey(entry("TxtC", 9));
    EXPECT_EQ(QApplication::focusWidget(), entry("TxtLLL", 0));
    tabKey(entry("TxtLLL", 0));
    tabKey(entry("TxtLLR", 0));
    EXPECT_EQ(s(entry("TxtLLL", 0)->text()), "123.456");
    test::whenShown<FiguresDialog>([](FiguresDialog& d) { d.okButton()->click(); });
    w.closeButton()->click();
    EXPECT_EQ(w.table().record(0, 0).slipFmin[0][0], 123.456);
    const auto lines = platform::readTextLines(folder.path() / "VEXMTM.DAT");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1u + 13 * 2) << "one record in two sections";
    EXPECT_EQ((*lines)[2], "123.456,1.2,0,0,0,0");
    EXPECT_EQ((*lines)[3], "1.3,1.2,0,0,0,0");
}

TEST_F(SummaryWindowTest, TheEntriesFileDamagedAndFilesNotWritable) {
    // Damaged: its box, the generated values, the window still opens, the file stays.
    files("grounds.DAT", {{0, 0}, {0, 1}}, 2);
    const std::vector<std::string> damaged{"", "0,A断面", "1,1,1,1,1,1", "2,2,abc,2,2,2"};
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXMTM.DAT", damaged));
    SummaryWindow& w = open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{"--- ERROR ---\n\n入力データファイル[VEXMTM.DAT]が正しく読めません!"}));
    EXPECT_EQ(notifier.boxes.shown[0].icon, platform::Icon::Error);
    EXPECT_EQ(s(entry("TxtLLL", 0)->text()), "0.000");
    EXPECT_EQ(s(entry("TxtC", 0)->text()), "壁 体 底 面");
    w.cancelButton()->click();
    EXPECT_EQ(platform::readTextLines(folder.path() / "VEXMTM.DAT"), damaged);

    // A folder at the name: "終 了" says so and the window stays open with the entries.
    window.reset();
    fs::remove(folder.path() / "VEXMTM.DAT");
    fs::create_directory(folder.path() / "VEXMTM.DAT");
    notifier.boxes.shown.clear();
    SummaryWindow& v = open();
    entry("TxtC", 7)->setText("直線");
    test::whenShown<FiguresDialog>([](FiguresDialog& d) { d.okButton()->click(); });
    v.closeButton()->click();
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{"--- ERROR ---\n\n入力データファイル[VEXMTM.DAT]を書き込めません。\n" +
                                        (folder.path() / "VEXMTM.DAT").string() + "\n同じ名前のフォルダがあります。"}));
    EXPECT_EQ(s(entry("TxtC", 7)->text()), "直線");

    // The table cannot be written: the page is, the one box names both files, and the
    // window stays open.
    window.reset();
    fs::remove(folder.path() / "VEXMTM.DAT");
    fs::create_directory(folder.path() / "結果のまとめ.CSV");
    ds.working.PageNumberTable[2] = 2;
    notifier.boxes.shown.clear();
    SummaryWindow& x = open();
    test::whenShown<FiguresDialog>([](FiguresDialog& d) { d.okButton()->click(); });
    x.closeButton()->click();
    EXPECT_TRUE(x.isVisible());
    EXPECT_TRUE(fs::is_regular_file(folder.path() / "02MATOM.PDT"));
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"--- ERROR ---\n\nファイル[結果のまとめ.CSV]を書き込めません。\n" +
                                                    (folder.path() / "結果のまとめ.CSV").string() +
                                                    "\n同じ名前のフォルダがあります。"
                                                    "\n検討結果のまとめのページ[02MATOM.PDT]は書き込みました。"}));
}

TEST(SummaryWindowProgram, OpensOnTheResultsOfTheCalculation) {
    test::ExampleProgram program;
    test::startOnExample(program, {installSummaryWindow}, "caisson_tsunami");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    MainWindow& main = program.main();
    ScriptedShellNotifier& notifier = program.notifier;
    const test::TempFolder& folder = program.folder;
    main.menuAction("sakusei")->trigger();
    ASSERT_TRUE(platform::findFileNoCase(folder.path(), "VEXHSK.DAT")) << "the calculation ran";
    const std::size_t boxesBefore = notifier.boxes.shown.size();
    auto files = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.path())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = files();
    bool shown = false;
    test::whenShown<SummaryWindow>([&](SummaryWindow& w) {
        shown = true;
        EXPECT_EQ(w.parentWidget(), &main);
        EXPECT_EQ(tabTexts(w.tbs1()), (std::vector<std::string>{"H.W.L.+1.800m", "L.W.L.+0.000m"}));
        EXPECT_EQ(tabTexts(w.tbs3()), (std::vector<std::string>{"Ａ断面"}));
        EXPECT_EQ(tabTexts(w.tbs2()), (std::vector<std::string>{"波圧時-波の山，地震時-港外側",
                                                                "地震時-港内側，津波時-押し波", "津波時-引き波"}));
        w.cancelButton()->click();
    });
    main.menuAction("matome")->trigger();
    EXPECT_TRUE(shown);
    shown = false;
    test::whenShown<SummaryWindow>([&](SummaryWindow& w) {
        shown = true;
        w.close();
    });
    main.menuAction("matome")->trigger();
    EXPECT_TRUE(shown) << "opens again";
    for (std::size_t i = boxesBefore; i < notifier.boxes.shown.size(); ++i)
        ADD_FAILURE() << "box " << notifier.boxes.shown[i].caption << ": " << notifier.boxes.shown[i].text;
    EXPECT_EQ(files(), before) << "取 消 and the close box write nothing";
    resetServices();
}

using test::lineItems;

TEST(SummaryWindowProgram, TheRowsOfTheResultsAndTheEntriesBetweenOpenings) {
    test::ExampleProgram program;
    std::vector<std::string> L;
    test::calculateOnExample(program, {installSummaryWindow}, "caisson_tsunami", L);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    MainWindow& main = program.main();
    const fs::path folder = program.folder.path();
    // The header: check points, ground sections, method. Block 1 (the first case of the
    // first tide level) starts at line 1: its case line, a line per point, then per point
    // three result lines, one per method.
    const int points = std::stoi(lineItems(L[0])[0]), method = std::stoi(lineItems(L[0])[2]);
    ASSERT_GE(points, 1);
    std::size_t i = 1 + 1 + static_cast<std::size_t>(4 * points);
    auto rows = [&](std::size_t flagLine) { return lineItems(L[flagLine])[0] == "1" ? points : 0; };
    i += 1 + static_cast<std::size_t>(rows(i));     // back-fill rows
    i += 1 + static_cast<std::size_t>(rows(i));     // fill rows
    i += static_cast<std::size_t>(2 * points) + 1;  // before-anchor, eccentricity, wall bottom
    while (lineItems(L[i]).size() == 17) ++i;       // the ground sections
    const std::size_t blocks[2] = {1, i};
    ASSERT_EQ(lineItems(L[blocks[0]])[0], "0");
    ASSERT_EQ(lineItems(L[blocks[1]])[0], "0") << "the pattern's second case is of the same tide level";
    auto result = [&](int slot, int point) {
        return lineItems(L[blocks[slot] + 1 + static_cast<std::size_t>(points + 3 * point + method)]);
    };

    const std::string typedCaption = "円弧A";
    bool shown = false;
    test::whenShown<SummaryWindow>([&](SummaryWindow& w) {
        shown = true;
        w.activateWindow();
        QApplication::processEvents();
        auto text = [&](const char* array, int index) { return s(w.panelLabel(array, index)->text()); };
        for (int c = 0; c < std::min(points, 3); ++c)
            for (int slot = 0; slot < 2; ++slot) {
                const auto r = result(slot, c);
                const std::string side = slot == 0 ? "LblL" : "LblR";
                EXPECT_EQ(text((side + "KL").c_str(), c), r[0]) << c << slot;
                EXPECT_EQ(text((side + "KR").c_str(), c), r[1]) << c << slot;
                EXPECT_EQ(text((side + "TL").c_str(), c), r[3]) << c << slot;
                EXPECT_EQ(text((side + "TR").c_str(), c), r[4]) << c << slot;
            }
        auto enter = [&](const char* array, int index, const std::string& typed) {
            QLineEdit* box = w.entryBox(array, index);
            box->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            type(box, typed);
            tabKey(box);
        };
        enter("TxtLLL", 1, "1.35");
        enter("TxtLLR", 1, "1.2");
        enter("TxtC", 8, typedCaption);
        w.tbs2()->setCurrentIndex(1);
        EXPECT_EQ(s(w.entryBox("TxtLLL", 1)->text()), "0.000");
        w.tbs2()->setCurrentIndex(0);
        EXPECT_EQ(s(w.entryBox("TxtLLL", 1)->text()), "1.350");
        EXPECT_EQ(s(w.entryBox("TxtC", 8)->text()), typedCaption);
        test::whenShown<FiguresDialog>([](FiguresDialog& d) {
            d.option(2)->setChecked(true);
            d.okButton()->click();
        });
        w.closeButton()->click();
        EXPECT_EQ(w.summaryDecimals(), 2);
    });
    main.menuAction("matome")->trigger();
    ASSERT_TRUE(shown);
    const fs::path entries = platform::resolveNoCase(folder, "VEXMTM.DAT");
    const auto written = platform::readTextLines(entries);
    ASSERT_TRUE(written);
    ASSERT_GE(written->size(), 14u);
    EXPECT_EQ((*written)[0], data().tideLevels.names[3]);
    EXPECT_EQ((*written)[1], "0,A断面");
    EXPECT_EQ((*written)[2], "0,0,1.35,1.2,0,0");
    EXPECT_EQ((*written)[12], typedCaption);

    // The next opening shows them; a change closed with "取 消" leaves the file as it was.
    const std::string bytes = test::readFile(entries);
    shown = false;
    test::whenShown<SummaryWindow>([&](SummaryWindow& w) {
        shown = true;
        EXPECT_EQ(s(w.entryBox("TxtLLL", 1)->text()), "1.350");
        EXPECT_EQ(s(w.entryBox("TxtLLR", 1)->text()), "1.200");
        EXPECT_EQ(s(w.panelLabel("LblLLSign", 1)->text()), ">");
        EXPECT_EQ(s(w.entryBox("TxtC", 8)->text()), typedCaption);
        w.entryBox("TxtC", 8)->setText("x");
        w.tbs2()->setCurrentIndex(1);
        w.cancelButton()->click();
    });
    main.menuAction("matome")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(test::readFile(entries), bytes);
    resetServices();
}

}  // namespace
}  // namespace design
