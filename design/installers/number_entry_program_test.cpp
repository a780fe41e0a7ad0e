// Number entry in the whole program as a user gives it, typed key by key: a box left with a
// text that is no number while the calculation is started from the menu, the tsunami tab's ηf
// typed with the input method's minus sign, input-method commits into selected grid cells, an
// emptied box and cell, and the ground page after a save on a section's tab.
#include "design/installers/program_installers.h"
#include "design/pages/page_input_test_support.h"
#include "design/shell/page_test_support.h"
#include "design/shell/pages.h"
#include "design/model/number_rule.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/refusal_signal.h"
#include "platform/textfile.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace design {
namespace {

namespace fs = std::filesystem;

// The caisson example's 安全率 滑動 波圧時 typed as "1e" (the start of a number, no number):
// the calculation started from the menu refuses the text whole, gives the box back its 1.200
// with the sign drawn, and goes no further; started again, it goes no further either, the
// refusal standing with the box; with 1.200 typed again it calculates with the 1.2 shown, and
// the stability page judges the first case as the example does: F = 1.065 below 1.20, OUT
// (with 1.00 it would pass).
TEST(NumberEntryProgram, ASafetyFactorLeftAs1eKeepsTheExamplesFactorAndVerdict) {
    test::ProgramOnExample p("caisson_breakwater", programInstallers());
    ASSERT_TRUE(p.started.window);
    MainWindow& w = p.window();
    w.openDataFile(p.original.string(), 1);
    w.show();
    w.selectPage(kPageDesignConditions);
    auto* factor = w.findChild<QLineEdit*>(QStringLiteral("txt_gmFa_0"));
    ASSERT_TRUE(factor);
    ASSERT_EQ(factor->text().toStdString(), "1.200");
    QApplication::setActiveWindow(&w);
    factor->setFocus(Qt::MouseFocusReason);  // a click on it: the box selects its value
    QApplication::processEvents();
    std::vector<QWidget*> heard;
    setRefusalListener([&heard](QWidget* box) { heard.push_back(box); });
    test::typeKeys("1e");
    ASSERT_EQ(factor->text().toStdString(), "1e");
    int calculated = 0;
    windowServices().showResults = [&calculated] { ++calculated; };
    p.notifier.boxes.scripted.push_back(platform::Answer::No);  // the changed data is not saved first
    w.menuAction("sakusei")->trigger();
    setRefusalListener({});
    EXPECT_EQ(factor->text().toStdString(), "1.200");
    EXPECT_EQ(heard, std::vector<QWidget*>{factor});
    const QLabel* sign = refusalSign(&w);
    ASSERT_TRUE(sign);
    EXPECT_EQ(refusalSignControl(sign), factor);
    EXPECT_TRUE(sign->text().contains("1e")) << sign->text().toStdString();
    EXPECT_TRUE(sign->text().contains("1.200")) << sign->text().toStdString();
    EXPECT_EQ(calculated, 0) << "nothing runs on a value the user did not mean";
    EXPECT_FALSE(fs::exists(p.programFolder.path() / "14SHOUSA.PDT"));
    EXPECT_EQ(data().safetyFactors.sliding[0], 1.2);
    EXPECT_TRUE(sign->text().contains("「安全率 滑動 波圧時」")) << sign->text().toStdString();
    w.menuAction("sakusei")->trigger();
    EXPECT_EQ(calculated, 0) << "the refusal stands until the box is edited again";
    EXPECT_EQ(QApplication::focusWidget(), factor) << "the refused box is given the focus";

    factor->selectAll();
    test::typeKeys("1.200");
    p.notifier.boxes.scripted.push_back(platform::Answer::No);
    w.menuAction("sakusei")->trigger();
    EXPECT_EQ(calculated, 1);
    EXPECT_FALSE(refusalSign(&w));
    const fs::path folder = p.programFolder.path();
    const auto page = platform::readTextLines(folder / "14SHOUSA.PDT");
    ASSERT_TRUE(page);
    // The first sliding block of the page: F, the required factor, the verdict.
    const auto block = std::find(page->begin(), page->end(), "$0  VEY_AN03.PFM");
    ASSERT_NE(block, page->end());
    ASSERT_GT(page->end() - block, 6);
    EXPECT_EQ(block[4], "03    1.065");
    EXPECT_EQ(block[5], "04  1.20");
    EXPECT_EQ(block[6], "05  ... OUT");
}

// The example's data file opened in the main window, shown and active.
MainWindow& openedAndShown(test::ProgramOnExample& p) {
    MainWindow& w = p.window();
    w.openDataFile(p.original.string(), 1);
    w.show();
    QApplication::setActiveWindow(&w);
    return w;
}

// The row of the tsunami grid that holds the tide level named `tide` (-1: none).
int tideRow(const EditGrid& g, const char* tide) {
    int row = -1;
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.text(r, 0) == QString::fromUtf8(tide)) row = r;
    return row;
}

// The caisson_tsunami example opened and shown on its 津波諸元 tab: its 引き波 grid, and in `row`
// the row of H.W.L. (null where either is missing).
EditGrid* showPullWave(test::ProgramOnExample& p, int& row) {
    MainWindow& w = openedAndShown(p);
    w.pageButton(kPageWaves)->click();
    w.page(kPageWaves)->setCurrentIndex(1);  // 津波諸元
    auto* pull = w.findChild<EditGrid*>(QStringLiteral("PGrid_TsunamiB"));
    row = pull ? tideRow(*pull, "H.W.L.") : -1;
    return row > 0 ? pull : nullptr;
}

// The caisson_tsunami example's 引き波 H.W.L. ηf (-2.000) typed key by key as "ー2.5", the long
// vowel mark that the input method types for a minus in kana mode: the cell shows -2.500 and the
// data file saved keeps -2.5 where it kept -2, its one changed field ("2.5" would have moved the
// front water level from -0.200 to 4.300). The data file is what the engine reads: its pages
// are those of -2.5.
TEST(NumberEntryProgram, TheTsunamiFrontRiseTypedWithTheLongVowelMinusKeepsItsSign) {
    test::ProgramOnExample p("caisson_tsunami", programInstallers());
    ASSERT_TRUE(p.started.window);
    MainWindow& w = openedAndShown(p);
    w.pageButton(kPageWaves)->click();
    w.page(kPageWaves)->setCurrentIndex(1);  // 津波諸元
    auto* pull = w.findChild<EditGrid*>(QStringLiteral("PGrid_TsunamiB"));
    ASSERT_TRUE(pull);
    const int row = tideRow(*pull, "H.W.L.");
    ASSERT_GT(row, 0);
    ASSERT_EQ(pull->text(row, 4).toStdString(), "-2.000");
    w.menuAction("save")->trigger();
    const auto saved = platform::readTextLines(p.original);
    ASSERT_TRUE(saved);

    pull->setCurrentCell(row, 4);
    pull->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    test::typeKeys("ー2.5");  // the grid opens its editor on the first key
    test::pressKey(Qt::Key_Return);
    EXPECT_EQ(pull->text(row, 4).toStdString(), "-2.500");
    w.menuAction("save")->trigger();
    EXPECT_EQ(data().tsunami.frontRise[row - 1][1], -2.5);
    const auto typed = platform::readTextLines(p.original);
    ASSERT_TRUE(typed);
    ASSERT_EQ(typed->size(), saved->size());
    std::vector<std::pair<std::string, std::string>> changed;
    for (std::size_t i = 0; i < saved->size(); ++i)
        if ((*saved)[i] != (*typed)[i]) changed.emplace_back((*saved)[i], (*typed)[i]);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].first.substr(0, 3), "-2,");
    EXPECT_EQ(changed[0].second, "-2.5," + changed[0].first.substr(3));
}

// The first row of the grid below its headings whose cell of `column` may be edited.
int editableRow(const EditGrid& g, int column) {
    for (int r = g.fixedRows(); r < g.rowCount(); ++r)
        if (g.isEditable(r, column)) return r;
    return -1;
}

// The column of the grid whose heading begins with `heading`.
int columnHeaded(const EditGrid& g, const char* heading) {
    for (int c = 0; c < g.columnCount(); ++c)
        if (g.text(0, c).startsWith(QString::fromUtf8(heading))) return c;
    return -1;
}

// What an input method commits into a selected cell of caisson_tsunami (ηf of 引き波 H.W.L.,
// the first 津波高 aI that its formula leaves free, the first period T of the basic waves),
// alone or after its composition, then Return: the minus signs of another form and the
// full-width forms kept as the number they write, in the column's format; "１，５" and "2.5ー"
// refused whole with the sign, the cell keeping its value. "ー2.5" committed into ηf is
// saved as -2.5.
TEST(NumberEntryProgram, AnInputMethodsCommitIntoASelectedCellIsTakenAsTyping) {
    test::ProgramOnExample p("caisson_tsunami", programInstallers());
    ASSERT_TRUE(p.started.window);
    MainWindow& w = openedAndShown(p);
    w.pageButton(kPageWaves)->click();
    w.page(kPageWaves)->setCurrentIndex(0);
    EditGrid* waves = nullptr;
    for (EditGrid* g : w.page(kPageWaves)->widget(0)->findChildren<EditGrid*>())
        if (g->isVisible() && g->objectName().startsWith("Pflg_namiK")) waves = g;
    ASSERT_TRUE(waves);
    w.page(kPageWaves)->setCurrentIndex(1);  // 津波諸元
    auto* push = w.findChild<EditGrid*>(QStringLiteral("PGrid_Tsunami"));
    auto* pull = w.findChild<EditGrid*>(QStringLiteral("PGrid_TsunamiB"));
    ASSERT_TRUE(push && pull);
    struct Cell {
        EditGrid* grid;
        int row, column;
        int tab;
        const char* minus25;  // -2.5 in the column's format
        const char* twelve5;  // 12.5
    };
    const int hwl = tideRow(*pull, "H.W.L.");
    const int period = columnHeaded(*waves, "周期");
    const std::vector<Cell> cells = {
        {pull, hwl, 4, 1, "-2.500", "12.500"},
        {push, editableRow(*push, 3), 3, 1, "-2.5000", "12.5000"},
        {waves, editableRow(*waves, period), period, 0, "-2.500", "12.500"},
    };
    for (const Cell& c : cells) {
        ASSERT_GT(c.row, 0) << c.grid->objectName().toStdString();
        ASSERT_GT(c.column, 0) << c.grid->objectName().toStdString();
    }
    const std::pair<const char*, int> commits[] = {{"ー2.5", 0},   {"−2.5", 0},   {"－２．５", 0},
                                                   {"１２．５", 1}, {"１，５", -1}, {"2.5ー", -1}};
    for (const Cell& c : cells)
        for (const auto& [committed, kept] : commits)
            for (const bool composed : {false, true}) {
                const std::string what =
                    c.grid->objectName().toStdString() + " " + committed + (composed ? " composed" : "");
                w.page(kPageWaves)->setCurrentIndex(c.tab);
                c.grid->setText(c.row, c.column, "3.000");
                c.grid->setCurrentCell(c.row, c.column);
                c.grid->setFocus(Qt::MouseFocusReason);
                QApplication::processEvents();
                std::vector<QWidget*> heard;
                setRefusalListener([&heard](QWidget* box) { heard.push_back(box); });
                if (composed) {
                    QInputMethodEvent compose(QString::fromUtf8(committed), {});
                    QApplication::sendEvent(c.grid, &compose);
                }
                QInputMethodEvent commit;
                commit.setCommitString(QString::fromUtf8(committed));
                QApplication::sendEvent(c.grid, &commit);
                test::pressKey(Qt::Key_Return);
                setRefusalListener({});
                const char* shown = kept == 0 ? c.minus25 : kept == 1 ? c.twelve5 : "3.000";
                EXPECT_EQ(c.grid->text(c.row, c.column).toStdString(), shown) << what;
                EXPECT_EQ(heard.size(), kept < 0 ? 1u : 0u) << what;
            }
    // Each cell's last commit was refused, and a refusal stands until its cell is edited
    // again: the user types a number into each before saving.
    for (const Cell& c : cells) {
        w.page(kPageWaves)->setCurrentIndex(c.tab);
        c.grid->setCurrentCell(c.row, c.column);
        c.grid->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        test::typeKeys("3");
        test::pressKey(Qt::Key_Return);
    }
    w.page(kPageWaves)->setCurrentIndex(1);
    pull->setCurrentCell(hwl, 4);
    pull->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("ー2.5"));
    QApplication::sendEvent(pull, &commit);
    test::pressKey(Qt::Key_Return);
    w.menuAction("save")->trigger();
    EXPECT_EQ(data().tsunami.frontRise[hwl - 1][1], -2.5);
}

// Emptied, 安全率 滑動 波圧時 and the αf cell of 引き波 H.W.L. (caisson_tsunami) show the 0 that
// is saved, in their format ("0.000", "0.00"), not a blank.
TEST(NumberEntryProgram, AnEmptiedBoxAndCellShowTheZeroThatIsSaved) {
    test::ProgramOnExample p("caisson_tsunami", programInstallers());
    ASSERT_TRUE(p.started.window);
    MainWindow& w = openedAndShown(p);
    const auto typeAndLeave = [&w](QLineEdit* box, const char* text) {
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        box->selectAll();
        if (*text)
            test::typeKeys(text);
        else
            test::pressKey(Qt::Key_Delete);
        w.setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (box->hasFocus()) test::sendFocus(box, QEvent::FocusOut);
    };
    w.selectPage(kPageDesignConditions);
    auto* factor = w.findChild<QLineEdit*>(QStringLiteral("txt_gmFa_0"));
    ASSERT_TRUE(factor);
    typeAndLeave(factor, "");
    EXPECT_EQ(factor->text().toStdString(), "0.000");

    w.pageButton(kPageWaves)->click();
    w.page(kPageWaves)->setCurrentIndex(1);
    auto* pull = w.findChild<EditGrid*>(QStringLiteral("PGrid_TsunamiB"));
    ASSERT_TRUE(pull);
    const int row = tideRow(*pull, "H.W.L.");
    ASSERT_GT(row, 0);
    const auto typeInCell = [pull, row](int column, const char* text) {
        pull->setCurrentCell(row, column);
        pull->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        test::pressKey(Qt::Key_F2);
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget())) e->clear();
        test::typeKeys(text);
        test::pressKey(Qt::Key_Return);
    };
    const int alpha = columnHeaded(*pull, "補正係数\r\nαf");
    ASSERT_GT(alpha, 0);
    typeInCell(alpha, "");
    EXPECT_EQ(pull->text(row, alpha).toStdString(), "0.00");
    w.menuAction("save")->trigger();
    EXPECT_EQ(data().tsunami.frontCorrection[row - 1][1], 0.0);
    EXPECT_EQ(data().safetyFactors.sliding[0], 0.0);
}

// A left-button press and release on a control, as the user clicks it.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

// The caisson_tsunami example's 引き波 H.W.L. ηf typed as "1,5", its cell still being edited:
// a click on the toolbar's 上書き保存 leaves the data file as it was (its time too), and one on
// 計算・帳票作成 starts no run: each commits the cell, whose refusal keeps -2.000 with the sign
// at the grid, and goes no further. The sign is hidden while another page is shown and back
// with the wave page; after 開く no refusal stands, and 計算・帳票作成 runs.
TEST(NumberEntryProgram, ARefusedTsunamiCellStopsTheSaveAndTheCalculationUntilTheFileIsOpenedAgain) {
    test::ProgramOnExample p("caisson_tsunami", programInstallers());
    ASSERT_TRUE(p.started.window);
    MainWindow& w = p.window();
    int row = -1;
    EditGrid* pull = showPullWave(p, row);
    ASSERT_TRUE(pull);
    const auto saved = platform::readTextLines(p.original);
    ASSERT_TRUE(saved);
    const auto savedAt = fs::last_write_time(p.original);
    int calculated = 0;
    windowServices().showResults = [&calculated] { ++calculated; };
    auto* bar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    ASSERT_TRUE(bar);
    QWidget* save = bar->widgetForAction(w.toolbarButton(3));
    QWidget* calculate = bar->widgetForAction(w.toolbarButton(5));
    ASSERT_TRUE(save && calculate);

    pull->setCurrentCell(row, 4);
    pull->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    std::vector<QWidget*> heard;
    setRefusalListener([&heard](QWidget* c) { heard.push_back(c); });
    test::typeKeys("1,5");
    ASSERT_TRUE(pull->isEditing());
    click(save);
    EXPECT_EQ(platform::readTextLines(p.original), saved);
    EXPECT_EQ(fs::last_write_time(p.original), savedAt) << "the data file is not written again";
    EXPECT_EQ(pull->text(row, 4).toStdString(), "-2.000");
    EXPECT_EQ(heard, std::vector<QWidget*>{pull});
    p.notifier.boxes.scripted.push_back(platform::Answer::No);  // were the run to ask to save first
    click(calculate);
    setRefusalListener({});
    EXPECT_EQ(calculated, 0) << "nothing runs on a value the user did not mean";
    EXPECT_TRUE(platform::globNoCase(p.programFolder.path(), "*SKJKN.PDT").empty());
    const QLabel* sign = refusalSign(&w);
    ASSERT_TRUE(sign);
    EXPECT_EQ(refusalSignControl(sign), pull);
    EXPECT_TRUE(sign->text().contains("1,5")) << sign->text().toStdString();
    EXPECT_TRUE(sign->text().contains("-2.000")) << sign->text().toStdString();

    w.pageButton(kPageDesignConditions)->click();
    QApplication::processEvents();
    EXPECT_FALSE(refusalSign(&w)) << "no sign over a page that does not show its control";
    w.pageButton(kPageWaves)->click();
    w.page(kPageWaves)->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_TRUE(refusalSign(&w)) << "the sign is back with its control";
    EXPECT_EQ(refusalSignControl(refusalSign(&w)), pull);

    p.notifier.boxes.scripted.push_back(platform::Answer::No);
    w.openDataFile(p.original.string(), 1);
    w.pageButton(kPageWaves)->click();
    w.page(kPageWaves)->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_FALSE(refusalSign(&w)) << "no refusal of the data set opened before stands";
    EXPECT_FALSE(holdsRefusal(pull));
    p.notifier.boxes.scripted.push_back(platform::Answer::No);
    click(calculate);
    EXPECT_EQ(calculated, 1);
}

// 上書き保存 while the ground page shows its 断面-A tab leaves that tab shown, its controls
// enabled and working (caisson_clay): a click on a field takes typing as before the save.
TEST(NumberEntryProgram, TheGroundPageStaysUsableOnItsSectionTabAfterASave) {
    test::ProgramOnExample p("caisson_clay", programInstallers());
    ASSERT_TRUE(p.started.window);
    MainWindow& w = p.window();
    w.openDataFile(p.original.string(), 1);
    w.show();
    QApplication::setActiveWindow(&w);
    w.pageButton(kPageGround)->click();
    QTabWidget* tab = w.page(kPageGround);
    ASSERT_TRUE(tab->isTabEnabled(1));
    tab->setCurrentIndex(1);  // 断面-A
    // The section's number fields shown, the first and the second of them.
    std::vector<QLineEdit*> fields;
    for (QLineEdit* e : tab->widget(1)->findChildren<QLineEdit*>())
        if (e->isVisible() && hasNumberRule(e)) fields.push_back(e);
    ASSERT_GE(fields.size(), 2u);
    QLineEdit* field = fields[0];
    ASSERT_TRUE(field->isEnabled());
    w.menuAction("save")->trigger();
    EXPECT_EQ(tab->currentIndex(), 1);
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(field->isEnabled()) << "every control of the section's tab enabled";
    EXPECT_TRUE(field->isVisibleTo(tab->widget(1)));
    for (QWidget* p = field; p && p != &w; p = p->parentWidget()) EXPECT_TRUE(p->isEnabled()) << p->objectName().toStdString();
    // The field works: typed and left, it shows its number, and the store keeps it.
    field->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    field->selectAll();
    test::typeKeys("0.75");
    fields[1]->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(controlNumber(field->text().toStdString()), 0.75) << field->text().toStdString();
}

}  // namespace
}  // namespace design
