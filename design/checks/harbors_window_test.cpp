// The eccentric-load window offscreen: built on a small VEXHSK.DAT of two rows with the
// engine's page copy beside it, driven through its grid, boxes and buttons; and once in the
// whole program on the caisson example after a calculation run by the engine, down to the
// printed report.
#include "design/checks/harbors_window.h"

#include "design/checks/checks_program_test_support.h"
#include "design/checks/rlp_test_reader.h"
#include "design/checks/trial_rlp.h"
#include "design/model/fixedtext.h"
#include "design/pages/tsunami_trial_page.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/shown_text_test_support.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace design {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::string s(const QString& q) { return q.toStdString(); }

// Only the key press is sent, without a release. The event loop is then run so that an editor
// opened or closed by the key is in place when the caller looks.
void press(QWidget* w, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QApplication::processEvents();
}

// Types a text into a cell of the grid as a user does: the cell made current, F2, the
// text, Enter.
void typeIntoCell(EditGrid* grid, int row, int column, const char* text) {
    // The editor exists only after F2, so it is looked up afterwards. A failed assertion here
    // leaves only this helper; the test itself runs on.
    grid->setCurrentIndex(grid->model()->index(row, column));
    press(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row, column)));
    ASSERT_TRUE(editor) << "the cell opens an editor";
    editor->selectAll();
    editor->insert(QString::fromUtf8(text));
    // Return goes to the editor, not to the grid, since it is the editor that commits the text.
    press(editor, Qt::Key_Return);
}

// Types into a box and moves the focus away from it.
void typeIntoBox(QLineEdit* box, const char* text) {
    // Setting the text alone would not format it. The focus event is sent directly, so the rule
    // for a box that is left runs even if the box never had the real focus.
    box->setText(QString::fromUtf8(text));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

// A head line, a line whose second number is the row count (2) and whose fourth to sixth are the
// run date, then the rows of 28 items. In the second row the plain H (2.500) and p1 (1.500) differ
// from the later H (0.100) and q (20.000), so the tests can tell which columns are used. Item 16
// of the first row is 1.250, to show that saving sets it to 0.
const Lines kEngineFile = {
    "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b',偏心方向,V平均値,H平均値,"
    "腹付工SW,PH2,y,PV",
    "   0,   2,   1,  26,  12,  17,   9,   5,   7,\"堤体\"",
    "   0,   0,   0,   1.800,  3894.267,  1630.475, 20.000, 3.907, 6.093, 3.907,  498.371,    0.000,   1.000,   "
    "0.000,  0.000,   1.250, 40.000,   0.418,  498.371,  1630.475,   7.814,   1,  3894.267,  1630.475,   0,  0.000,  "
    "0.000,  0.000",
    "   0,   1,   0,   1.800,  100.000,  2.500, 20.000, 3.907, 6.093, 3.907,  1.500,    0.000,   1.000,   "
    "0.000,  0.000,   0.000, 40.000,   0.0998,  20.000,  0.100,   2.000,   0,  100.000,  0.100,   0,  0.000,  "
    "0.000,  0.000",
};

// The engine's page copy, with one placeholder line per case. A case with an entered result gets
// its verdict there; the placeholder of any other case is dropped.
const Lines kCopy = {"安定性の照査",
                     "  26  12  17   9   5   7        堤体",
                     "$0  4行.PFM",
                     "## HSK END    0",
                     "$1  1行.PFM",
                     "## HSK END    1",
                     "$E"};

// Runs the window without the main program. The row table belongs to the fixture, so it carries
// over from one opening to the next as it does in the program.
class HarborsWindowTest : public test::PageTest {
protected:
    void SetUp() override {
        test::PageTest::SetUp();
        test::nameCheckDataSet(ds, folder.path(), data.path(), 15);
        for (auto& t : ds.caseTitles.titles) t[5] = t[4];
        ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", kEngineFile));
        ASSERT_TRUE(platform::writeTextLines(folder.path() / "15HENSIN.PPP", kCopy));
        // Two equal work files, so the box about changed data stays away unless a test alters one
        // of them.
        for (const char* ext : {"ORG", "EDT"})
            ASSERT_TRUE(platform::writeTextLines(folder.path() / ("VEXJKN." + std::string(ext)), {"a"}));
    }
    void TearDown() override {
        // The window is a Qt child of the parent widget as well as held by the pointer here. It
        // has to go first, or it would be deleted twice.
        window.reset();
        test::PageTest::TearDown();
    }
    // A second call destroys the window of the first, so references returned earlier must not be
    // used after it. show() replaces exec() because a modal loop would not return to the test.
    HarborsWindow& open(int mode = 0) {
        window = std::make_unique<HarborsWindow>(parent.get(), ds, notifier, folder.path(), rows, mode, "作用耐力比");
        window->load();
        window->show();
        QApplication::processEvents();
        return *window;
    }
    Lines boxTexts() const { return test::boxTextsSince(notifier.boxes); }
    Lines gridRow(int row) const {
        Lines out;
        for (int c = 0; c < 8; ++c) out.push_back(s(window->grid()->text(row, c)));
        return out;
    }
    // Empty when the file cannot be read, which lets a test compare a missing file directly with
    // std::nullopt.
    std::optional<Lines> file(const fs::path& path) const { return platform::readTextLines(path); }
    fs::path side(const char* ext) const { return data.path() / ("堤" + std::string(ext)); }

    // The first folder stands for the program folder with the engine's files, the second for the
    // folder of the data file.
    test::TempFolder folder, data;
    BishopRowTable rows;
    std::unique_ptr<HarborsWindow> window;
};

TEST_F(HarborsWindowTest, TheEnteredResultsGoIntoTheEngineFileThePageAndTheSideFiles) {
    HarborsWindow& w = open();
    // At 15 twips to the pixel: 11415 / 15 = 761 and 9585 / 15 = 639.
    EXPECT_EQ(w.size(), QSize(761, 639));
    EXPECT_EQ(w.grid()->rowCount(), 3);
    EXPECT_EQ(w.grid()->fixedColumns(), 7);
    EXPECT_EQ(gridRow(0), (Lines{"", "H", "q", "2b'", "荷重傾\r\n斜率 i", "PH2", "PV", "安全率\r\nF"}));
    EXPECT_EQ(gridRow(1),
              (Lines{"H.W.L. 波圧時 波の山", "1630.475", "498.371", "7.814", "0.418", "----- ", "----- ", "0.000"}));
    // The load columns come from the later items of the row: H is 0.100, not 2.500. The
    // inclination 0.0998 is rounded to three decimals.
    EXPECT_EQ(gridRow(2),
              (Lines{"H.W.L. 波圧時 波の谷", "0.100", "20.000", "2.000", "0.100", "----- ", "----- ", "検討不要"}));
    EXPECT_FALSE(w.grid()->isEditable(1, 6));
    EXPECT_TRUE(w.grid()->isEditable(1, 7));
    EXPECT_EQ(s(w.clipboardCaption()->text()), "クリップボードへ H ，q ，2b' をコピー");
    EXPECT_EQ(s(w.exportButton(0)->text()), "Tallowen2007Ver2.0用\nBishopデータ(RLP)作成");
    EXPECT_TRUE(w.exportButton(1)->isVisible());
    EXPECT_EQ(s(w.slopeBox(4)->text()), "0.000") << "no block: the wall bottom at 0";
    // The two work files are equal and the engine's file is readable, so opening raises no box.
    EXPECT_TRUE(boxTexts().empty());

    typeIntoCell(w.grid(), 1, 7, "1.3");
    w.makePageButton()->click();
    EXPECT_EQ(boxTexts(), (Lines{"帳票作成終了"}));
    EXPECT_TRUE(w.isVisible()) << "the window stays open";
    // The head line is written anew with fewer names, the numbers lose their padding, the entered
    // 1.3 becomes item 14, and item 16 goes from 1.250 to 0.
    const Lines expectedFile = {
        "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,qd,Hd,2b'd",
        "0,2,1,26,12,17,9,5,7,\"堤体\"",
        "0,0,0,1.8,3894.267,1630.475,20,3.907,6.093,3.907,498.371,0,1,1.3,0,0,40,0.418,498.371,1630.475,7.814,1,"
        "3894.267,1630.475,0,0,0,0",
        "0,1,0,1.8,100,2.5,20,3.907,6.093,3.907,1.5,0,1,0,0,0,40,0.0998,20,0.1,2,0,100,0.1,0,0,0,0"};
    EXPECT_EQ(file(folder.path() / "VEXHSK.DAT"), expectedFile);
    // 1.300 is not below the allowed 1.000, so the verdict is OK. The second row has no result,
    // and its placeholder vanishes without a trace.
    EXPECT_EQ(file(folder.path() / "15HENSIN.PDT"),
              (Lines{"安定性の照査", "  26  12  17   9   5   7        堤体", "$0  4行.PFM", "$0  VEZ_HKK4.PFM",
                     "00   1.300", "01   1.000", "02  ≧", "03  OK", "$1  1行.PFM", "$E"}));
    // One line per row, keyed by the first two items of the row. The text "検討不要" is stored as 0.
    EXPECT_EQ(file(side(".SBF")), (Lines{"0,0,1.3", "0,1,0"}));
    const auto sbb = file(side(".SBB"));
    ASSERT_TRUE(sbb);
    EXPECT_EQ(sbb->size(), 26u);
    // Box 5 was not touched, so this is its default value, written without the three decimals of
    // the display.
    EXPECT_EQ((*sbb)[5], "35");

    // "検討不要" overwritten by a number takes it; a second press gives the same page.
    const auto page = platform::readFileBytes(folder.path() / "15HENSIN.PDT");
    // The page is made from the engine's copy each time. Building on the page already written
    // would add the verdict block twice.
    w.makePageButton()->click();
    EXPECT_EQ(platform::readFileBytes(folder.path() / "15HENSIN.PDT"), page);
    typeIntoCell(w.grid(), 2, 7, "0.9");
    w.makePageButton()->click();
    EXPECT_EQ(file(side(".SBF")), (Lines{"0,0,1.3", "0,1,0.9"}));
    EXPECT_EQ((*file(folder.path() / "15HENSIN.PDT"))[10], "00   0.900");
    EXPECT_EQ((*file(folder.path() / "15HENSIN.PDT"))[12], "02  ＜");

    // The next opening takes the results of the side file over those of the engine's file.
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", kEngineFile));
    ASSERT_TRUE(platform::writeTextLines(side(".SBF"), {"0,0,1.1", "0,0,1.4"}));
    // This replaces the window behind w; the check below goes through gridRow(), which uses the
    // new one.
    open();
    EXPECT_EQ(gridRow(1)[7], "1.400") << "a later line wins";
}

// With 16 rows the grid scrolls up and down, and its scroll bar stands beside the safety
// factors: every cell of the 安全率F column, reached with the keyboard as the user goes down the
// rows, stands whole in the grid's view, clear of the scroll bar, and shows its text.
TEST_F(HarborsWindowTest, EverySafetyFactorOfSixteenRowsShowsWholeOnceScrolledTo) {
    // The second number of this line has to match the rows that follow, or the read is refused.
    Lines lines = {kEngineFile[0], "   0,  16,   1,  26,  12,  17,   9,   5,   7,\"堤体\""};
    for (int k = 0; k < 16; ++k) {
        std::string row = kEngineFile[2];
        // The first nine characters hold the two keys, "   0,   0". With k / 6 and k % 6 each row
        // gets its own pair: k = 15 gives 2 and 3.
        row.replace(0, 9, "   " + std::to_string(k / 6) + ",   " + std::to_string(k % 6));
        lines.push_back(row);
    }
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", lines));
    HarborsWindow& w = open();
    EditGrid* grid = w.grid();
    ASSERT_EQ(grid->rowCount(), 17);
    ASSERT_TRUE(grid->verticalScrollBar()->isVisible()) << "the case needs rows that scroll";
    w.activateWindow();
    grid->setFocus();
    // Starts away from the last column, so that reaching it is the work of the End key.
    grid->setCurrentCell(1, 1);
    press(grid, Qt::Key_End);
    ASSERT_EQ(grid->currentIndex().column(), 7) << "End goes to the safety factor";
    QKeyEvent shiftRight(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
    QApplication::sendEvent(grid, &shiftRight);
    QApplication::processEvents();
    // The bar's rectangle is converted to the grid's coordinates, as the cell's is below; without
    // that the two could not be compared.
    const QRect bar(grid->verticalScrollBar()->mapTo(grid, QPoint(0, 0)), grid->verticalScrollBar()->size());
    for (int row = 1; row <= 16; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        // Row 1 is already current, so the first pass presses nothing.
        if (row > 1) press(grid, Qt::Key_Down);
        ASSERT_EQ(grid->currentIndex().row(), row);
        const QModelIndex cell = grid->model()->index(row, 7);
        const QRect shown = grid->visualRect(cell);
        // visualRect() is relative to the viewport and may reach beyond it, so a cell cut off at
        // an edge fails here.
        EXPECT_TRUE(grid->viewport()->rect().contains(shown)) << "whole in the view";
        const QRect inGrid(grid->viewport()->mapTo(grid, shown.topLeft()), shown.size());
        EXPECT_FALSE(inGrid.intersects(bar)) << "clear of the scroll bar";
        EXPECT_TRUE(test::cellHoldsItsText(grid, row, 7)) << s(grid->text(row, 7));
        // The cell's picture: its text drawn, and its right edge (the grid line) inside the view.
        const QImage picture = grid->viewport()->grab(shown).toImage();
        // The margin leaves out the cell's border, so a grid line alone does not count as drawn
        // text.
        EXPECT_FALSE(test::inkRuns(picture, picture.rect().adjusted(1, 1, -2, -2)).empty()) << "its text is drawn";
    }
}

TEST_F(HarborsWindowTest, TheClipboardHoldsTheLoadsOfEveryRow) {
    HarborsWindow& w = open();
    // Emptied first, so that text left from before cannot satisfy the check.
    QApplication::clipboard()->clear();
    w.clipboardButton()->click();
    // The clipboard carries the stored values, not the rounded ones of the grid: 0.0998 instead of
    // 0.100, and 100 without decimals. Its column order, V, H, i, q, 2b', also differs from the
    // grid's.
    EXPECT_EQ(s(QApplication::clipboard()->text()),
              "安全率法\r\n検討パターン\tV\tH\ti\tq\t2b'\r\n"
              "H.W.L. 波圧時 波の山\t3894.267\t1630.475\t0.418\t498.371\t7.814\r\n"
              "H.W.L. 波圧時 波の谷\t100\t0.1\t0.0998\t20\t2\r\n");
}

TEST_F(HarborsWindowTest, AnEngineFileThatCannotBeReadIsNeverWrittenBack) {
    struct Case {
        const char* what;
        std::optional<Lines> lines;
        const char* box;
    };
    Lines shortFile = kEngineFile;
    shortFile.pop_back();
    Lines notANumber = kEngineFile;
    // The first "100.000" in the row is item 5, the vertical load. The row is the file's fourth
    // line, which the message names.
    notANumber[3].replace(notANumber[3].find("100.000"), 7, "abc");
    Lines tooMany = kEngineFile;
    tooMany[1] = "0,25,1,26,12,17,9,5,7,\"堤体\"";
    const Case cases[] = {
        {"missing", std::nullopt, "--- ERROR ---\n\n計算結果ファイル[VEXHSK.DAT]が開けません!"},
        {"fewer rows", shortFile, "--- ERROR ---\n\n計算結果ファイル[VEXHSK.DAT]が正しく読めません!\n4 行目"},
        {"not a number", notANumber, "--- ERROR ---\n\n計算結果ファイル[VEXHSK.DAT]が正しく読めません!\n4 行目"},
        {"count above 24", tooMany, "--- ERROR ---\n\n計算結果ファイル[VEXHSK.DAT]が正しく読めません!\n2 行目"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed in every pass, so the missing case finds nothing and the later ones cannot see
        // the file of the pass before.
        fs::remove(folder.path() / "VEXHSK.DAT");
        if (c.lines) {
            ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", *c.lines));
        }
        notifier.boxes.shown.clear();
        HarborsWindow& w = open();
        // Exactly one box: a failed read gives a single message, and nothing else in the opening
        // complains.
        EXPECT_EQ(boxTexts(), (Lines{c.box}));
        EXPECT_EQ(notifier.boxes.shown[0].icon, platform::Icon::Error);
        EXPECT_EQ(w.grid()->rowCount(), 1) << "heads only";
        // The page command and both exports would work from rows that were never read, so all
        // three buttons are off.
        EXPECT_FALSE(w.makePageButton()->isEnabled());
        EXPECT_FALSE(w.exportButton(0)->isEnabled());
        EXPECT_FALSE(w.exportButton(1)->isEnabled());
        // The file must be just as the case left it; for the first case this means that it still
        // does not exist.
        EXPECT_EQ(file(folder.path() / "VEXHSK.DAT"), c.lines);
    }
}

TEST_F(HarborsWindowTest, TheSlopeInputsAndTheirSideFile) {
    // A side file of 24 lines: 10.000 in boxes 24 and 25, 26 lines saved.
    Lines lines24(24, "1.5");
    ASSERT_TRUE(platform::writeTextLines(side(".SBB"), lines24));
    HarborsWindow& w = open();
    EXPECT_EQ(s(w.slopeBox(0)->text()), "1.500");
    // Boxes 24 and 25 have no line in a file of 24 lines and take 10, not the 1.5 of the other
    // boxes.
    EXPECT_EQ(s(w.slopeBox(24)->text()), "10.000");
    EXPECT_EQ(s(w.slopeBox(25)->text()), "10.000");
    // Leaving the box adds the missing decimal, 2.25 to 2.250, while the file below stores the
    // short form again.
    typeIntoBox(w.slopeBox(1), "2.25");
    EXPECT_EQ(s(w.slopeBox(1)->text()), "2.250");
    typeIntoBox(w.slopeBox(2), "abc");
    // Text that is no number stays as typed, so the user can see and correct it.
    EXPECT_EQ(s(w.slopeBox(2)->text()), "abc");
    w.makePageButton()->click();
    auto sbb = file(side(".SBB"));
    ASSERT_TRUE(sbb);
    ASSERT_EQ(sbb->size(), 26u);
    EXPECT_EQ((*sbb)[1], "2.25");
    EXPECT_EQ((*sbb)[2], "0") << "abc is saved as 0";
    EXPECT_EQ((*sbb)[25], "10");

    // A side file that cannot be read: a box, the defaults, the file kept until the next save.
    const Lines bad = {"1", "2", "3"};
    // Three lines are too few for the file to be accepted.
    ASSERT_TRUE(platform::writeTextLines(side(".SBB"), bad));
    notifier.boxes.shown.clear();
    open();
    EXPECT_EQ(boxTexts(),
              (Lines{"ファイル[" + ds.working.DataPathStem + ".SBB]の数値が読めないため、初期値を表示します。"}));
    EXPECT_EQ(s(window->slopeBox(1)->text()), "2.000");
    // Box 23 lies beyond the three lines of the file, so its value is plainly the default.
    EXPECT_EQ(s(window->slopeBox(23)->text()), "22.600");
    // Opening never writes the file; only a save replaces it.
    EXPECT_EQ(file(side(".SBB")), bad);

    // An untitled data set: the defaults, and no side file written, while the engine's file
    // and the page are.
    fs::remove(side(".SBB"));
    fs::remove(side(".SBF"));
    fs::remove(folder.path() / "15HENSIN.PDT");
    // Only the name changes and the path stem stays set, so the test also shows that the stem
    // alone does not lead to side files.
    ds.working.DataName = std::string(kUntitled);
    notifier.boxes.shown.clear();
    open();
    EXPECT_EQ(s(window->slopeBox(6)->text()), "20.000");
    window->makePageButton()->click();
    EXPECT_EQ(boxTexts(), (Lines{"帳票作成終了"}));
    EXPECT_FALSE(fs::exists(side(".SBB")));
    EXPECT_FALSE(fs::exists(side(".SBF")));
    EXPECT_TRUE(fs::exists(folder.path() / "15HENSIN.PDT"));
}

TEST_F(HarborsWindowTest, AFileThatCannotBeWrittenOrAMissingPageCopyIsTold) {
    HarborsWindow& w = open();
    typeIntoCell(w.grid(), 1, 7, "1.3");
    // A folder under the file's name makes this one write fail, while the writes before it
    // succeed.
    fs::create_directory(side(".SBF"));
    w.makePageButton()->click();
    EXPECT_EQ(boxTexts(), (Lines{"--- ERROR ---\n\nファイル[" + side(".SBF").string() +
                                 "]に書き込めません!\n同じ名前のフォルダがあります。"}));
    EXPECT_TRUE(w.isVisible());
    // The cell keeps the text as typed, not 1.300, because the failed command does not refill the
    // grid.
    EXPECT_EQ(s(w.grid()->text(1, 7)), "1.3") << "the entries stay";
    fs::remove(side(".SBF"));

    fs::remove(folder.path() / "15HENSIN.PPP");
    fs::remove(folder.path() / "15HENSIN.PDT");
    notifier.boxes.shown.clear();
    // The cell still holds 1.3, so a second press is enough to reach the later stages, now without
    // the page copy.
    w.makePageButton()->click();
    EXPECT_EQ(boxTexts(),
              (Lines{"前回の計算の帳票ファイル[15HENSIN.PPP]がないため、偏心傾斜荷重の帳票[15HENSIN.PDT]は作成"
                     "されていません。\n計算を実行してください。"}));
    EXPECT_FALSE(fs::exists(folder.path() / "15HENSIN.PDT"));
    // The missing copy is reported only after the side files are saved, so the typed result is not
    // lost.
    EXPECT_EQ(file(side(".SBF")), (Lines{"0,0,1.3", "0,1,0"})) << "the other files are written";
}

TEST_F(HarborsWindowTest, TrialModeShowsTheRowsOfTheLastNormalOpening) {
    // A trial load file with one push step and no pull step; the mound typed in.
    ds.checkPoints.CheckPointCount = 1;
    ds.checkPoints.records[0].pointX = {20, 0, 0};
    ds.checkPoints.records[0].pointLevel = {-16, -16, 0};
    // The fourth item is the direction. The first step, direction 0, carries loads; the second,
    // direction 1, has zeros only and so yields no export.
    ASSERT_TRUE(platform::writeTextLines(data.path() / "堤_TUBSP.CSV",
                                         {"12.0,3.500,1.200,0,1,300.000,150.250,9.500,20.000,0.300",
                                          "12.5,3.400,1.300,1,0,0.000,0.000,0.000,0.000,0.000"}));
    const std::pair<int, const char*> typed[] = {{0, "10"},   {1, "2"},    {2, "5"},    {3, "1.5"}, {4, "-16"},
                                                 {15, "-16"}, {16, "-20"}, {17, "-16"}, {18, "-20"}};
    // The boxes of the notifier are cleared between typing and clicking, so what remains comes
    // from the export alone.
    auto exportTrial = [&](HarborsWindow& w) {
        for (const auto& [box, text] : typed) typeIntoBox(w.slopeBox(box), text);
        notifier.boxes.shown.clear();
        w.exportButton(0)->click();
    };
    // The closing box names the direction that had no loaded step; the other one got its files.
    const std::string closing =
        "津波水位トライアル時ビショップデータ(RLP) 作成終了\n\n"
        "偏心傾斜荷重のある時刻がないため、次のデータは作成していません。\n引き波";
    exportTrial(open(1));
    EXPECT_EQ(window->grid()->rowCount(), 1) << "no normal opening yet: no rows";
    EXPECT_EQ(boxTexts(), (Lines{closing}));
    // The run date is taken from the row table, which is still in its initial state.
    EXPECT_EQ(test::readRlpFile(side("-押し波.RLP")).line(4), "0,0,0") << "no run date yet";

    // A normal opening fills the shared rows. The engine's file is then spoiled, so the trial
    // opening below would show an error if it read the file again.
    open(0);
    ASSERT_TRUE(platform::writeTextLines(folder.path() / "VEXHSK.DAT", {"x"}));
    notifier.boxes.shown.clear();
    HarborsWindow& w = open(1);
    EXPECT_TRUE(boxTexts().empty()) << "trial mode does not read the engine's file";
    EXPECT_EQ(w.grid()->rowCount(), 3);
    EXPECT_EQ(gridRow(1)[0], "H.W.L. 波圧時 波の山");
    EXPECT_FALSE(w.makePageButton()->isEnabled());
    EXPECT_FALSE(w.clipboardButton()->isEnabled());
    EXPECT_FALSE(w.exportButton(1)->isVisible());
    EXPECT_EQ(s(w.exportButton(0)->text()), "Tallowen2007 Ver1.0\n連続計算データ(RLP)作成");
    // Removed so that its presence after the export proves it was written by that export.
    fs::remove(side(".SBB"));
    exportTrial(w);
    EXPECT_TRUE(fs::exists(side(".SBB"))) << "the inputs are stored before the export";
    EXPECT_EQ(boxTexts(), (Lines{closing}));
    const test::RlpRead r = test::readRlpFile(side("-押し波.RLP"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.version, 3200);
    EXPECT_EQ(r.line(4), "26,12,17") << "the run date of the last normal opening";
    // The load strip of width 9.5 ends at the far side of the base of 20, so it runs from 20 - 9.5
    // = 10.5 to 20. The level -16 is the typed wall bottom.
    EXPECT_EQ((Lines{r.line(9), r.line(10), r.line(48)}), (Lines{"10.5,0,0", "20,0,0", "1,10.5,-16"}));
    EXPECT_EQ(file(side("-押し波.SDD")),
              (Lines{"12(s) 3.500(m) 1.200(m) ,    10.500,    20.000,   150.250,   -16.000,   300.000,    10.500,   "
                     "-16.000"}));
    // A direction without loaded steps gets neither a data file nor a list.
    EXPECT_FALSE(fs::exists(side("-引き波.RLP")));
    EXPECT_FALSE(fs::exists(side("-引き波.SDD")));
}

TEST_F(HarborsWindowTest, TheExportsOfTheMethodsAndTheStaleDataBox) {
    ds.conditions.CalculationMethod = 2;
    ds.tideLevels.names[0] = "H.W.L.";
    ds.checkPoints.CheckPointCount = 1;
    ds.checkPoints.records[0].pointX = {20, 0, 0};
    ds.checkPoints.records[0].pointLevel = {-16, -16, 0};
    // A missing work file counts as a difference, which brings up the box about changed data.
    fs::remove(folder.path() / "VEXJKN.EDT");
    HarborsWindow& w = open();
    EXPECT_EQ(boxTexts(), (Lines{"前回「円弧すべり結果」を入力した際よりデータが更新されています。\n"
                                 "入力値は正しくない可能性がありますので確認して下さい。"}));
    EXPECT_EQ(notifier.boxes.shown[0].caption, "Bishop結果");
    EXPECT_EQ(s(w.clipboardCaption()->text()), "クリップボードへ Hd ，qd ，2b'd をコピー");
    // For this method the last head is the ratio name passed to the window, broken onto two lines.
    EXPECT_EQ(gridRow(0)[7], "作用\r\n耐力比");
    notifier.boxes.shown.clear();
    w.exportButton(0)->click();
    // The first button refuses this method, but the inputs are stored before the refusal.
    EXPECT_TRUE(fs::exists(side(".SBB")));
    EXPECT_EQ(boxTexts(), (Lines{"「Tallowen2007」では安全率法またはH19港湾基準が対象となります。\n"
                                 "H30港湾基準は「Tallowen６」用のデータ作成を行って下さい。"}));
    // The second button writes a file per row from the boxes as they stand (the mound of
    // the caisson example, typed in).
    const std::pair<int, const char*> typed[] = {{0, "10"},   {1, "2"},    {2, "5"},    {3, "1.5"}, {4, "-16"},
                                                 {15, "-16"}, {16, "-20"}, {17, "-16"}, {18, "-20"}};
    // Typed after the refused export, so the files below can only hold these values if the boxes
    // are read again at each click.
    for (const auto& [box, text] : typed) typeIntoBox(w.slopeBox(box), text);
    notifier.boxes.shown.clear();
    w.exportButton(1)->click();
    EXPECT_EQ(boxTexts(), (Lines{"Bishopデータ(RLP：Tallowen６Ver1.0) 作成終了。\nデータフォルダを確認して下さい。\n"
                                 "\n堤-Bishop-1H.W.L.-変動波浪-波の山\n堤-Bishop-1H.W.L.-変動波浪-波の谷"}));
    for (const char* name : {"堤-Bishop-1H.W.L.-変動波浪-波の山.RLP", "堤-Bishop-1H.W.L.-変動波浪-波の谷.RLP"}) {
        const test::RlpRead r = test::readRlpFile(data.path() / name);
        ASSERT_TRUE(r.ok()) << name << ": " << r.error;
        EXPECT_EQ(r.version, 3401);
        EXPECT_EQ(r.values.at(75)[0], "2");
    }
    // Row 1 (eccentric direction 1, B 20, 2b' 7.814): the strip 0..7.814 from the wall's
    // outside end; the second row's (direction 1, 2b' 2) 0..2 from there too.
    EXPECT_EQ(test::readRlpFile(data.path() / "堤-Bishop-1H.W.L.-変動波浪-波の山.RLP").line(9), "0,0,0");
    EXPECT_EQ(test::readRlpFile(data.path() / "堤-Bishop-1H.W.L.-変動波浪-波の谷.RLP").line(10), "2,0,0");
    EXPECT_EQ(file(side(".SBB")).value_or(Lines{}).at(16), "-20") << "the boxes are stored first";

    // Untitled, with the stem of the last data file still at hand: refused, nothing written.
    for (const auto& entry : fs::directory_iterator(data.path())) fs::remove(entry.path());
    ds.working.DataName = "無題";
    notifier.boxes.shown.clear();
    // Saving the inputs counts as done for an untitled data set, so the refusal comes from the
    // export itself and not from the save.
    w.exportButton(1)->click();
    EXPECT_EQ(boxTexts(), (Lines{"データが読み込まれていません。\n対象ファイルを開いて下さい。"}));
    EXPECT_TRUE(fs::is_empty(data.path()));
}

// The slope-stability files in a folder, by name, as the test's reader sees them.
std::map<std::string, test::RlpRead> readExports(const fs::path& folder) {
    // The map sorts by file name, so the order in which the folder is walked does not matter.
    std::map<std::string, test::RlpRead> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".RLP") out[entry.path().filename().string()] = test::readRlpFile(entry.path());
    return out;
}

// A new user's way: the caisson example opened from a folder of its own, the engine run,
// the window opened from the menu, 1.3 typed in row 1, "帳票作成", the mound typed in and
// both slope-stability exports, the report printed.
TEST(HarborsWindowProgram, TheResultOfTheCaissonExampleReachesThePrintedPage) {
    // Only this window is installed on top of the program; the rest of the path from menu to
    // report runs as the user would meet it.
    test::ProgramOnExample p("caisson_breakwater", {installHarborsWindow});
    ASSERT_TRUE(p.started.window);
    MainWindow& main = p.window();
    p.openAndCalculate();
    const fs::path folder = p.programFolder.path();
    ASSERT_TRUE(platform::findFileNoCase(folder, "VEXHSK.DAT")) << "the calculation ran";
    // Line 2 as the engine wrote it, its items padded: the rewrite gives them unpadded.
    const auto engineFile = platform::readTextLines(folder / "VEXHSK.DAT");
    // Eight lines: the heads, the line with the counts and six rows.
    ASSERT_TRUE(engineFile && engineFile->size() == 8u);
    std::string line2;
    // Spaces are dropped only up to the first quotation mark, because the title inside the quotes
    // may contain spaces that belong to it. "   0,   6,   1," thus becomes "0,6,1,".
    for (char ch : (*engineFile)[1].substr(0, (*engineFile)[1].find('"')))
        if (ch != ' ') line2 += ch;
    line2 += (*engineFile)[1].substr((*engineFile)[1].find('"'));
    EXPECT_EQ(line2.rfind("0,6,1,", 0), 0u) << line2;
    // Counted here so that boxes raised by the calculation are left out of the later checks.
    const std::size_t boxesBefore = p.notifier.boxes.shown.size();
    bool shown = false;
    std::map<std::string, test::RlpRead> exported[2];
    // The callback has to be registered before the menu action, because the window is modal and
    // the action returns only after it has closed.
    test::whenShown<HarborsWindow>([&](HarborsWindow& w) {
        shown = true;
        EXPECT_EQ(w.parentWidget(), &main);
        EXPECT_EQ(w.grid()->rowCount(), 7) << "six rows under the heads";
        Lines row1;
        for (int c = 0; c < 8; ++c) row1.push_back(s(w.grid()->text(1, c)));
        EXPECT_EQ(row1, (Lines{"H.W.L. 波圧時 波の山", "1630.475", "498.371", "7.814", "0.418", "----- ", "----- ",
                               "0.000"}));
        // These boxes take the wall bottom of the example's section as their default, so they are
        // not typed again below.
        for (int i : {4, 15, 17}) EXPECT_EQ(s(w.slopeBox(i)->text()), "-16.000") << i;
        typeIntoCell(w.grid(), 1, 7, "1.3");
        w.makePageButton()->click();
        // The mound of the slope-stability files, then the second button and the first.
        const std::pair<int, const char*> typed[] = {{0, "10"},   {1, "2"},    {2, "5"},  {3, "1.5"},
                                                     {16, "-20"}, {18, "-20"}, {19, "0"}, {21, "0"}};
        for (const auto& [box, text] : typed) typeIntoBox(w.slopeBox(box), text);
        w.exportButton(1)->click();
        // Read between the two exports: both write their six files under the same names, so the
        // second overwrites the first.
        exported[0] = readExports(p.dataFolder.path());
        w.exportButton(0)->click();
        exported[1] = readExports(p.dataFolder.path());
        // Without this the modal loop would not end and the test would hang.
        w.closeButton()->click();
    });
    main.menuAction("henshin")->trigger();
    // Shows that the callback really ran; otherwise its checks would have been skipped unnoticed.
    ASSERT_TRUE(shown);
    const Lines boxes = test::boxTextsSince(p.notifier, boxesBefore);
    // Six files a kind, each named in its closing box.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "帳票作成終了");
    // Kind 0 is the second button, which was pressed first, so its closing box is boxes[1] and
    // that of kind 1 is boxes[2].
    for (int kind : {0, 1}) {
        const auto& files = exported[kind];
        ASSERT_EQ(files.size(), 6u) << kind;
        std::string list =
            kind == 0 ? "Bishopデータ(RLP：Tallowen６Ver1.0) 作成終了。" : "Bishopデータ(RLP Ver2.0) 作成終了。";
        list += "\nデータフォルダを確認して下さい。\n";
        for (const auto& [name, read] : files) {
            EXPECT_TRUE(read.ok()) << name << ": " << read.error;
            EXPECT_EQ(read.version, kind == 0 ? 3401 : 3300) << name;
            EXPECT_EQ(name.rfind("caisson_breakwater-Bishop-", 0), 0u) << name;
            // The box lists the names without their four-character extension, each on a line of
            // its own.
            EXPECT_NE(boxes[static_cast<std::size_t>(kind) + 1].find("\n" + name.substr(0, name.size() - 4)),
                      std::string::npos)
                << name;
        }
        EXPECT_EQ(boxes[static_cast<std::size_t>(kind) + 1].rfind(list, 0), 0u);
    }
    // The first row (wave crest at H.W.L.): the strip 18 - 7.814 = 10.186 .. 18 at the wall
    // bottom -16, H 1630.475 at the pass point.
    const test::RlpRead& first = exported[0].at("caisson_breakwater-Bishop-1H.W.L.-波圧時-波の山.RLP");
    EXPECT_EQ((Lines{first.line(9), first.line(10), first.line(11), first.line(13), first.line(14), first.line(15),
                     first.line(24), first.line(48)}),
              (Lines{"10.186,0,0", "18,0,0", "498.371,0,0", "0,0,10.186", "0,0,-16", "0,0,1630.475", "1,0.1",
                     "1,10.186,-16"}));
    ASSERT_EQ(first.points.size(), 19u);
    EXPECT_EQ(first.points[9], (Lines{"9", "80", "-20"}));
    EXPECT_EQ(first.points[10], (Lines{"10", "80", "-70"}));
    EXPECT_EQ(first.segments.size(), 14u);

    const auto hsk = platform::readTextLines(folder / "VEXHSK.DAT");
    ASSERT_TRUE(hsk);
    ASSERT_EQ(hsk->size(), 8u);
    // The title and the counts come through the rewrite unchanged apart from the padding.
    EXPECT_EQ((*hsk)[1], line2);
    // Items 13 to 16 of row 1: 許容F 1, 結果F-Bishop 1.3, N, 結果F漁港 0.
    const Lines items = test::commaItems((*hsk)[2]);
    ASSERT_EQ(items.size(), 28u);
    EXPECT_EQ(items[12], "1");
    EXPECT_EQ(items[13], "1.3");
    EXPECT_EQ(items[15], "0");
    const auto page = platform::readTextLines(folder / "15HENSIN.PDT");
    ASSERT_TRUE(page);
    // The engine's copy with its first placeholder (case 0) replaced by the verdict block
    // and the five others dropped.
    const auto copy = platform::readTextLines(folder / "15HENSIN.PPP");
    ASSERT_TRUE(copy);
    Lines expected;
    int placeholders = 0;
    for (const std::string& line : *copy) {
        if (line.rfind("## HSK END", 0) != 0) {
            // The increment is never zero, so it only counts here: every placeholder is counted,
            // but just the one of case 0 brings in the verdict lines.
            expected.push_back(line);
        } else if (++placeholders && line == "## HSK END    0") {
            for (const char* l : {"$0  VEZ_HKK4.PFM", "00   1.300", "01   1.000", "02  ≧", "03  OK"})
                expected.push_back(l);
        }
    }
    // Guards the comparison below, which would also pass on a page copy without any placeholder
    // for the other cases.
    EXPECT_EQ(placeholders, 6);
    EXPECT_EQ(*page, expected);
    const auto sbf = platform::readTextLines(fs::path(main.currentFile().stem + ".SBF"));
    ASSERT_TRUE(sbf);
    EXPECT_EQ(sbf->front(), "0,0,1.3");

    // The last link: the printed report contains the heading, the typed result and the label of
    // the allowed value.
    const std::string report = test::printedReportText(folder);
    ASSERT_FALSE(report.empty());
    EXPECT_NE(report.find("円弧すべり計算（ビショップ法）による偏心傾斜荷重の照査"), std::string::npos);
    EXPECT_NE(report.find("1.300"), std::string::npos);
    EXPECT_NE(report.find("許容安全率"), std::string::npos);
    // The installed hook refers to the notifier inside p, so the services are cleared while p
    // still exists.
    resetServices();
}

// A new user's way through the tsunami trial: the example opened from a folder of its own,
// the trial run by the engine, page 7's "Bishopデータ（RLP）作成", the mound typed in and the
// window's button: per direction a data file and a case list with a line per step that
// carries a load, or the direction named in the closing box.
TEST(HarborsWindowProgram, TheTsunamiTrialExportOfTheExample) {
    // Both windows are installed because the trial page's button opens this one through the shared
    // services.
    test::ProgramOnExample p("caisson_tsunami", {installTsunamiTrialPage, installHarborsWindow});
    ASSERT_TRUE(p.started.window);
    MainWindow& main = p.window();
    main.openDataFile(p.original.string(), 1);
    ASSERT_EQ(main.currentFile().name, "caisson_tsunami");
    main.pageButton(kPageTsunamiTrial)->click();
    windowServices().runTsunamiTrial();
    const fs::path stem = p.dataFolder.path() / "caisson_tsunami";
    // The test reads the trial's load file itself, so the expected steps come from what the engine
    // wrote and not from fixed numbers.
    const TrialLoadRead load = readTrialLoadFile(stem.string() + "_TUBSP.CSV");
    ASSERT_TRUE(load.ok()) << "the trial wrote its load file";
    const std::size_t boxesBefore = p.notifier.boxes.shown.size();
    bool shown = false;
    test::whenShown<HarborsWindow>([&](HarborsWindow& w) {
        shown = true;
        EXPECT_EQ(w.trlMode(), 1);
        // Shoulders 10 and 5, slopes 2 and 1.5, both bottoms 4 m below the crests.
        const double crest = platform::leadingNumber(s(w.slopeBox(15)->text()));
        const std::string bottom = platform::formatRealShortest(crest - 4);
        const std::pair<int, std::string> typed[] = {{0, "10"},  {1, "2"},     {2, "5"},
                                                     {3, "1.5"}, {16, bottom}, {18, bottom}};
        for (const auto& [box, text] : typed) typeIntoBox(w.slopeBox(box), text.c_str());
        // In trial mode this one button exports both directions.
        w.exportButton(0)->click();
        w.closeButton()->click();
    });
    main.findChild<QPushButton*>("Cmd_TuTrlBsp")->click();
    ASSERT_TRUE(shown);
    const Lines boxes = test::boxTextsSince(p.notifier, boxesBefore);
    ASSERT_EQ(boxes.size(), 1u) << "the closing box alone";
    EXPECT_EQ(boxes[0].rfind("津波水位トライアル時ビショップデータ(RLP) 作成終了", 0), 0u) << boxes[0];
    int written = 0;
    for (int direction : {0, 1}) {
        const std::string name = direction == 0 ? "押し波" : "引き波";
        SCOPED_TRACE(name);
        // The steps expected in the list: those that qualify for this direction, in file order,
        // written as the list begins its lines, for example "12(s) ".
        Lines times;
        for (const TrialLoadRow& row : load.rows)
            if (trialRowQualifies(row, direction)) times.push_back(formatNumberFixed(row.time, 1, 0, 0, 0) + "(s) ");
        const fs::path data = stem.string() + "-" + name + ".RLP", list = stem.string() + "-" + name + ".SDD";
        // With no qualifying step, both files must be absent and the closing box must name the
        // direction on a line of its own.
        if (times.empty()) {
            EXPECT_FALSE(fs::exists(data));
            EXPECT_FALSE(fs::exists(list));
            EXPECT_NE(boxes[0].find("\n" + name), std::string::npos);
            continue;
        }
        ++written;
        const test::RlpRead r = test::readRlpFile(data);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.version, 3200);
        // The data file tells the directions apart on this line: 2 for the first, 3 for the
        // second.
        EXPECT_EQ(r.line(47), direction == 0 ? "2" : "3");
        const auto lines = platform::readTextLines(list);
        ASSERT_TRUE(lines);
        ASSERT_EQ(lines->size(), times.size());
        // The lists are compared line by line, so the order of the steps is checked as well as
        // their number.
        for (std::size_t k = 0; k < times.size(); ++k) EXPECT_EQ((*lines)[k].rfind(times[k], 0), 0u) << (*lines)[k];
    }
    // Without this the test would pass even if both directions were empty and nothing had been
    // exported.
    EXPECT_GT(written, 0) << "the example's trial carries loads";
    resetServices();
}

}  // namespace
}  // namespace design
