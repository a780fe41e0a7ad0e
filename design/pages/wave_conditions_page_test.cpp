/*
 * Checks the wave conditions page on two levels: alone, on a bare tab widget with a test data set,
 * and inside the whole program started on copied files. Most page tests go one way round: set
 * values in the data set, call fill, work the controls as a user would, call store, and compare
 * the data set. The fill comes first because the page is built with hidden, empty grids. Answers
 * to message boxes and file dialogs are scripted before the action that asks. In the program
 * tests, leaving the page takes the place of the direct call to store.
 */
#include "design/pages/wave_conditions_page.h"

#include "design/drawing/section_view.h"
#include "design/model/defaults.h"
#include "design/model/projectfile.h"
#include "design/pages/page_input_test_support.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/page_test_support.h"
#include "design/shell/settings.h"
#include "design/shell/startup.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/shown_text_test_support.h"
#include "design/widgets/number_boxes.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QValidator>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace design {
namespace {

// Turns the UTF-8 text of the sources and of the page's tables into a QString, so that Japanese
// captions can be compared with what a widget shows.
QString q(const std::string& utf8) { return QString::fromStdString(utf8); }

// What the store derives when it finds the example's values (a data set written without the
// page): the port's depth-d level for the impulsive force (level C unless its own box is in
// use), the older fishing port's level B for every tide level, every limit-state row and
// every fatigue rank in use, and the copies for the limit-state and fatigue waves.
void applyStoreDerivedValues(DataSet& d, bool impulsiveLevelInput) {
    WaveConditions& w = d.waves;
    LimitStateWaveConditions& ls = d.limitStateWaves;
    // The data set has to fit one of the three variants, since the result is taken without a test.
    // A standard such as the 3 in ADataSetThatFitsNoVariant must not be passed to this helper.
    switch (*waveVariant(d.conditions.DesignStandard, w.fishingPortGoda)) {
    case WaveVariant::Port:
        // With the box in use the level is an input of its own and stays as it is.
        if (!impulsiveLevelInput) w.impulsiveDepthDLevel = w.depthDLevel;
        break;
    case WaveVariant::OldFishing:
        // Entry 0 is the source and entries 1 to 7 take its value. That is eight tide levels,
        // although the grid of the basic waves has four rows.
        for (int t = 1; t < 8; ++t) w.frontGroundLevel[t] = w.frontGroundLevel[0];
        for (int c = 0; c < 4; ++c) ls.ultimateSets.frontGroundLevel[c] = w.frontGroundLevel[0];
        // Stops at the ranks in use: the entries behind them keep what they had, and a comparison
        // of whole data sets would notice if they changed.
        for (int r = 0; r < ls.fatigueSetCount; ++r) ls.fatigueSets.frontGroundLevel[r] = w.frontGroundLevel[0];
        break;
    case WaveVariant::Goda: break;
    }
    // From here on the rules hold for each of the three variants, also for those whose frame does
    // not show the field concerned.
    ls.ultimateSets.depthDLevel = ls.fatigueSets.depthDLevel = w.depthDLevel;
    // With the box out of use the copies take level C directly. In the fishing-port variants the
    // field impulsiveDepthDLevel was not brought up to date above and may hold something else.
    ls.ultimateImpulsiveDepthDLevel = ls.fatigueImpulsiveDepthDLevel =
        impulsiveLevelInput ? w.impulsiveDepthDLevel : w.depthDLevel;
    ls.ultimateSets.depthHPrimeLevel = ls.fatigueSets.depthHPrimeLevel = w.depthHPrimeLevel;
    ls.ultimateSets.moundShoulderWidth = ls.fatigueSets.moundShoulderWidth = w.moundShoulderWidth;
    // Copies the first three fishing-port codes and leaves the others out.
    for (int k = 0; k < 3; ++k)
        ls.ultimateSets.fishingPortOptions[k] = ls.fatigueSets.fishingPortOptions[k] = w.fishingPortOptions[k];
    ls.limitStateSwitch = d.report.caissonDesignMethod;
    // Rank 0 is the source, so the loop begins at 1. With no rank or one rank in use it does
    // nothing.
    for (int r = 1; r < ls.fatigueSetCount; ++r) ls.fatigueSets.setLevel[r] = ls.fatigueSets.setLevel[0];
}

// Builds a fresh page for each test on four tabs with a frame each, and puts the global switches
// and section view back afterwards. The helpers look controls up by name and act on them as a user
// would. The data set, the notifier and the parent widget are not declared here and come from the
// base.
class WavePageTest : public test::PageTest {
protected:
    // The base's set-up runs first, because the tab widget and the hint label are created under
    // its parent widget.
    void SetUp() override {
        PageTest::SetUp();
        // The feature switches and the section view are global to the program. Both are saved here
        // so that a test may change them without affecting the next one; TearDown puts them back.
        savedSwitches = featureSwitches();
        featureSwitches() = FeatureSwitches{};
        featureSwitches().satoLambdaSplit = true;  // as after the main window's load
        savedView = sectionView();
        tab = new QTabWidget(parent.get());
        tab->setGeometry(0, 0, 1180, 880);
        // The four frames have to exist before the page is built, since the page puts its controls
        // into them. At 6000 by 3000 twips they are smaller than the form, which reaches below
        // 6000. That does no harm here: being clipped does not count as hidden for isVisibleTo.
        for (int k = 0; k < 4; ++k) {
            auto* sub = new QWidget;
            tab->addTab(sub, QString::number(k));
            frames[k] = new QFrame(sub);
            frames[k]->setGeometry(form::pxRect(120, 360, 6000, 3000));
        }
        hint = new QLabel(parent.get());
        page = new WaveConditionsPage(tab, frames, ds, notifier, hint);
    }
    // Puts the globals back before the base cleans up. The page is not deleted here, because it
    // goes with the tab widget.
    void TearDown() override {
        featureSwitches() = savedSwitches;
        sectionView() = savedView;
        PageTest::TearDown();
    }

    QLineEdit* box(const char* name) const { return page->controls().edit(name); }
    QComboBox* combo(const char* name) const { return page->controls().combo(name); }
    QRadioButton* option(const char* name) const { return page->controls().option(name); }
    QWidget* control(const char* name) const { return page->controls().widget(name); }
    // Without a set the port grid is meant, so tests of the fishing-port variants have to name set
    // 1 or 2.
    EditGrid* grid(int kind, int set = 0) const { return page->grid(kind, set); }
    // Shown on its tab (whichever tab is in front).
    bool shown(QWidget* w) const {
        // isVisibleTo follows the hidden flags from the widget up to the frame. The window
        // therefore need not be on the screen, and a control on a tab behind another one still
        // counts as shown. A widget outside the four frames gives false.
        for (QFrame* f : frames)
            if (f->isAncestorOf(w)) return w->isVisibleTo(f);
        return false;
    }

    // The events are sent straight to the widget. Most tests do not show the window, and without
    // an active window a widget does not get the real keyboard focus.
    static void send(QWidget* w, QEvent::Type type) { test::sendFocus(w, type); }
    // Types into a box and leaves it.
    static void type(QLineEdit* e, const char* text) { test::typeInto(e, text); }
    // Types into a cell with the grid's editor.
    static void type(EditGrid* g, int row, int column, const char* text) { test::typeInto(g, row, column, text); }
    // Chooses an item of a choice cell with the grid's list.
    static void choose(EditGrid* g, int row, int column, const char* item) { test::chooseIn(g, row, column, item); }

    FeatureSwitches savedSwitches;
    SectionViewState savedView;
    QTabWidget* tab = nullptr;
    std::array<QFrame*, 4> frames{};
    QLabel* hint = nullptr;
    // The page lives and dies with the tab widget, so this pointer dangles once a test deletes the
    // tab.
    WaveConditionsPage* page = nullptr;
};

// The row labels of the wave grids stand whole on one line at the program's font, in each
// variant: the fixed labels of the limit-state grid, and tide names of 15 bytes in the grid
// of the basic design waves.
TEST_F(WavePageTest, RowLabelsStandWholeInEveryVariant) {
    const test::ProgramFont font;
    loadExample("caisson_limit_state");
    // Two names at the limit of 15 bytes: fifteen wide Latin letters, and seven kanji with one
    // letter, which in a two-byte encoding make 7 x 2 + 1 = 15.
    ds.tideLevels.names[0] = "WWWWWWWWWWWWWWW";
    ds.tideLevels.names[1] = "既往最高潮位満H";
    const struct {
        const char* variant;
        int16_t standard, goda;
        int set;
    } variants[] = {{"port", 1, 0, 0}, {"fishing port, older formulas", 2, 0, 1}, {"fishing port, Goda", 2, 1, 2}};
    // Standard 1 gives the port set, and standard 2 gives set 1 or 2 depending on the formula
    // switch. The same page is filled again for each, so the change from one variant to the next
    // is exercised as well.
    for (const auto& v : variants) {
        ds.conditions.DesignStandard = v.standard;
        ds.waves.fishingPortGoda = v.goda;
        page->fill();
        // The fatigue grids are left out because their first column holds rank numbers, not names.
        for (int kind : {kBasicWaves, kLimitStateWaves}) {
            EditGrid* g = grid(kind, v.set);
            // The fixed columns are drawn by a table view of their own inside the grid. The width
            // that counts for the labels is therefore the one in that view.
            auto* labels = g->findChild<QTableView*>("fixedColumns");
            ASSERT_TRUE(labels) << v.variant;
            for (int r = 1; r <= 4; ++r) {
                if (kind == kLimitStateWaves) {
                    // Row 0 is the heading, so grid row r belongs to label r - 1.
                    EXPECT_EQ(g->text(r, 0), q(kLimitStateRowLabels[r - 1]));
                }
                EXPECT_TRUE(test::cellHoldsItsText(labels, r, 0))
                    << v.variant << ", grid " << kind << ": " << g->text(r, 0).toStdString();
            }
        }
    }
}

TEST_F(WavePageTest, TheDefaultsInThePortVariant) {
    page->fill();
    EXPECT_TRUE(option("Opt_gm2_4")->isChecked());
    for (const char* name : {"txt_gm2_2", "txt_gm2_3", "txt_gm2_7", "txt_gm2_11", "txt_gm21"})
        EXPECT_EQ(box(name)->text(), "0.000") << name;
    EXPECT_FALSE(page->controls().check("Chk_gm2_8")->isChecked());
    // The split of λ belongs to the option Opt_gm2_7. While another option such as the default
    // Opt_gm2_4 is chosen, the box cannot be ticked.
    EXPECT_FALSE(page->controls().check("Chk_gm2_8")->isEnabled());
    EXPECT_TRUE(shown(control("fra_gm2_0")));
    EXPECT_FALSE(shown(control("fra_gm2_1")));
    EXPECT_FALSE(shown(control("fra_gm2_4")));
    // SetUp starts from fresh switches, so depthLevelInput is off and the separate level box stays
    // hidden.
    EXPECT_FALSE(shown(control("txt_gm2_15"))) << "without SETSHGKD.DAT";
    EXPECT_TRUE(shown(control("Cmd_GenA")) && shown(control("Cmd_GenB")));
    EXPECT_EQ(page->controls().label("lbl_gm2_24")->text(), q("【港湾基準】"));
    EXPECT_FALSE(page->picture(0)->pixmap().isNull());
    EXPECT_EQ(page->picture(0)->pixmap().size(), QSize(210, 210));

    EditGrid* basic = grid(kBasicWaves);
    ASSERT_TRUE(shown(basic));
    EXPECT_FALSE(shown(grid(kBasicWaves, 1)));
    EXPECT_EQ(basic->columnCount(), 19);
    // Five rows are the heading and four tide levels. The two fixed columns are the name of the
    // tide and its level.
    EXPECT_EQ(basic->rowCount(), 5);
    EXPECT_EQ(basic->fixedColumns(), 2);
    // One text for each of the 19 columns of the first tide level, including the cells that the
    // row's choices lock: a locked cell still shows its value.
    const char* row[19] = {"H.W.L.", "0.000",  "受けない", "0.000", "0.000",      "Tより計算", "0.000",
                           "0.000",  "0.000",  "0.000",    "0.000", "考慮しない", "基本値",    "0.000",
                           "0.000",  "入力値", "1.000",    "1.000", "1.000"};
    for (int c = 0; c < 19; ++c) EXPECT_EQ(basic->text(1, c), q(row[c])) << c;
    EXPECT_EQ(basic->text(4, 0), "") << "the fourth tide level has no name";
    EXPECT_EQ(grid(kLimitStateWaves)->text(3, 0), q("使用限界／H.W.L."));
    EXPECT_EQ(grid(kLimitStateWaves)->text(3, 1), "0.000");
    EXPECT_TRUE(grid(kLimitStateWaves)->isEditable(3, 1)) << "the limit-state tide level is entered";
    EXPECT_FALSE(basic->isEditable(1, 1)) << "the basic tide level is not";
    // dataRowCount counts the ranks in use, not the empty rows below them that wait for input.
    EXPECT_EQ(grid(kFatigueWaves)->dataRowCount(), 0);
    // The fatigue waves share one tide level, entered in txt_gm21, so the level column of this
    // grid is hidden.
    EXPECT_FALSE(grid(kFatigueWaves)->isColumnShown(1));
}

TEST_F(WavePageTest, TheDefaultsInTheOlderFishingPortVariant) {
    ds.conditions.DesignStandard = 2;
    ds.waves.fishingPortGoda = 0;
    page->fill();
    EXPECT_TRUE(shown(control("fra_gm2_1")));
    EXPECT_FALSE(shown(control("fra_gm2_0")));
    // Each list shows the item that belongs to the default code in the data set, and not simply
    // its first item: cbo_gm2_1 stands on "いいえ", which is not at index 0 in the yes/no lists.
    const std::pair<const char*, const char*> lists[] = {{"cbo_gm2_0", "なし"},       {"cbo_gm2_1", "いいえ"},
                                                         {"cbo_gm2_2", "いいえ"},     {"cbo_gm2_3", "考慮する"},
                                                         {"cbo_gm2_4", "使用しない"}, {"cbo_gm2_6", "計算キャンセル"},
                                                         {"cbo_gm2_8", "使用しない"}, {"cbo_gm2_9", "使用しない"}};
    for (const auto& [name, text] : lists) EXPECT_EQ(combo(name)->currentText(), QString::fromUtf8(text)) << name;
    EXPECT_TRUE(option("Opt_gm2_0")->isChecked());
    EXPECT_FALSE(control("fra_gm2_3")->isEnabled()) << "not rock-founded";
    EXPECT_FALSE(shown(control("Cmd_GenA")));
    EXPECT_FALSE(shown(control("Lbl_GenB")));
    EXPECT_EQ(page->controls().label("lbl_gm2_24")->text(), q("【漁港基準(2003年版以前)】"));
    // This heading has its own left edge and the note its own top, both taken from the look of the
    // variant and not from the form table.
    EXPECT_EQ(control("lbl_gm2_24")->x(), px(780));
    EXPECT_EQ(control("Lbl_Nami_0")->y(), px(3000));
    EXPECT_TRUE(page->controls().label("lbl_gm2_22")->text().contains('\n')) << "two lines";
    EXPECT_TRUE(shown(grid(kBasicWaves, 1)));
    EXPECT_FALSE(shown(grid(kBasicWaves, 0)));
    // "はい" enables the overtopping options, as a click does.
    combo("cbo_gm2_2")->setCurrentIndex(0);
    // Setting the index from code makes a QComboBox report currentIndexChanged but not activated,
    // which is kept for a choice by the user. The signal is sent by hand so that the page's
    // handler runs.
    Q_EMIT combo("cbo_gm2_2")->activated(0);
    EXPECT_TRUE(control("fra_gm2_3")->isEnabled());
}

TEST_F(WavePageTest, BoxesShowTheirNumbersWhenLeftAndTheStoreReadsThem) {
    page->fill();
    type(box("txt_gm2_3"), "12.5");
    EXPECT_EQ(box("txt_gm2_3")->text(), "12.500");
    // An empty box is read as 0 and shown in the format when it is left. The fatigue tide level is
    // the exception: it may stay empty on the screen, and the store then writes 0.
    type(box("txt_gm2_2"), "");
    EXPECT_EQ(box("txt_gm2_2")->text(), "0.000");
    type(box("txt_gm21"), "");
    EXPECT_EQ(box("txt_gm21")->text(), "") << "empty: left as it is";
    // A value other than 0 is put in behind the page's back. The 0 expected after the store can
    // then come from nothing but the empty box.
    ds.limitStateWaves.fatigueSets.setLevel[0] = 4;
    page->store();
    EXPECT_EQ(ds.waves.depthHPrimeLevel, 12.5);
    EXPECT_EQ(ds.limitStateWaves.fatigueSets.setLevel[0], 0);
    type(box("txt_gm21"), "1.5");
    EXPECT_EQ(box("txt_gm21")->text(), "1.500");
}

// What typing may leave in the page's boxes and in the cells of its wave grids: any text
// while typed (no keystroke is refused), judged whole once left; a choice cell keeps its list.
TEST_F(WavePageTest, BoxesAndWaveCellsTakeOnlyNumbers) {
    page->fill();
    // Returns false when there is no validator at all, so a box that lost its number rule fails
    // the test instead of passing for want of a check.
    const auto takes = [](const QValidator* v, const char* typed) {
        QString t = QString::fromUtf8(typed);
        int at = 0;
        return v && v->validate(t, at) == QValidator::Acceptable;
    };
    for (const char* name : {"txt_gm2_2", "txt_gm2_3", "txt_gm21"}) {
        EXPECT_TRUE(hasNumberRule(box(name))) << name;
        // Letters are accepted during typing on purpose. The text is judged when the box is left,
        // and a refusal on each key would get in the way of half-typed or pasted input.
        EXPECT_TRUE(takes(box(name)->validator(), "abc")) << name;
        EXPECT_TRUE(takes(box(name)->validator(), "-1.5e3")) << name;
    }
    EditGrid* g = grid(kBasicWaves);
    // H1/3 (column 3), T (6) and λ1 (16) of the first tide: number columns, whose cells keep
    // their text when left with "--1".
    for (int column : {3, 6, 16}) {
        EXPECT_TRUE(g->isNumberColumn(column)) << column;
        const QString was = g->text(1, column);
        // "--1" is no number, so on leaving the cell falls back to the text it had before. That
        // differs from a box left empty, which turns to 0.000.
        type(g, 1, column, "--1");
        EXPECT_EQ(g->text(1, column), was) << column;
    }
}

TEST_F(WavePageTest, FormulaOptionsCaptionTheBoxesAndTheSatoBoxKeepsItsValue) {
    page->fill();
    // A real click is used, because the captions, the enabled state and the hint are expected to
    // change together with the choice. The level and width boxes stay the same widgets and get
    // other captions for this option.
    option("Opt_gm2_9")->click();
    EXPECT_EQ(page->controls().label("lbl_gm2_2")->text(), q("消波工天端の標高 (m)"));
    EXPECT_EQ(page->controls().label("lbl_gm2_7")->text(), q("消波工天端の幅 (m)\n(衝撃砕波力用 BM)"));
    EXPECT_TRUE(control("lbl_gm2_29")->isEnabled());
    // The options are numbered from 4 and the table from 0, so Opt_gm2_9 is entry 9 - 4 = 5.
    EXPECT_EQ(hint->text(), q(formulaOptions()[5].hint));
    option("Opt_gm2_7")->click();
    EXPECT_EQ(page->controls().label("lbl_gm2_2")->text(), q("Ｃ位置（水深d）の標高 (m)"));
    EXPECT_FALSE(control("lbl_gm2_29")->isEnabled());
    QCheckBox* sato = page->controls().check("Chk_gm2_8");
    ASSERT_TRUE(sato->isEnabled());
    sato->click();
    EXPECT_EQ(hint->text(), q(kSatoSplitHint));
    // Choosing another formula disables the check box but does not clear the tick. A user who
    // returns to the option finds the earlier setting again, and the store writes it in the
    // meantime.
    option("Opt_gm2_4")->click();
    EXPECT_FALSE(sato->isEnabled());
    EXPECT_TRUE(sato->isChecked());
    page->store();
    EXPECT_EQ(ds.waves.satoLambdaBySection, 1) << "stored although disabled";
    EXPECT_EQ(ds.waves.slopingTopFormula, 0);
    EXPECT_EQ(ds.waves.portPressureFormula, 0);
}

TEST_F(WavePageTest, TheFatigueTideLevelReachesEveryRankEntered) {
    page->fill();
    EditGrid* fatigue = grid(kFatigueWaves);
    // Enters 3, 2 and 1 into the height column for the ranks 1 to 3. Nothing else is typed in
    // these rows, so the height alone makes a rank count as entered.
    for (int r = 1; r <= 3; ++r) type(fatigue, r, 3, r == 1 ? "3" : r == 2 ? "2" : "1");
    EXPECT_EQ(fatigue->text(3, 0), "3") << "the ranks are numbered";
    type(box("txt_gm21"), "12.345");
    page->store();
    const LimitStateWaveConditions& ls = ds.limitStateWaves;
    EXPECT_EQ(ls.fatigueSetCount, 3);
    // The one level from the box is written to each rank in use. The next line shows that the
    // fourth entry, behind the last rank, is not touched.
    for (int r = 0; r < 3; ++r) EXPECT_EQ(ls.fatigueSets.setLevel[r], 12.345) << r;
    EXPECT_EQ(ls.fatigueSets.setLevel[3], 0);
    EXPECT_EQ(ls.fatigueSets.significantWaveHeight[0], 3);
    EXPECT_EQ(ls.fatigueSets.significantWaveHeight[2], 1);
    // The second fill rebuilds the grid from the stored count, so the numbers seen now come from
    // the data set and not from the earlier typing.
    page->fill();
    EXPECT_EQ(fatigue->dataRowCount(), 3);
    EXPECT_EQ(fatigue->text(2, 0), "2");
    EXPECT_EQ(fatigue->text(4, 0), "");
}

// The lock rules of the port grids, as the user meets them after choosing in a row.
TEST_F(WavePageTest, TheChoicesOfARowLockItsCells) {
    page->fill();
    // One choice in a column, with the columns it should lock and those it should leave open for
    // input.
    struct Case {
        int column;
        const char* item;
        std::vector<int> locked, open;
    };
    // The cases run one after another on the same row, so their order matters. "考慮する" opens column
    // 12 but leaves 13 and 14 locked, because 12 still stands on "基本値"; the next case then picks
    // "専用値" there, which opens them. Moved before "考慮する", that case would act on a locked cell.
    const Case cases[] = {
        {5, "L直接入力", {6}, {7}},       {5, "Tより計算", {7}, {6}},         {11, "考慮しない", {12, 13, 14}, {}},
        {11, "考慮する", {13, 14}, {12}},  // column 12 still shows 基本値
        {12, "専用値", {}, {12, 13, 14}}, {15, "自動計算", {16, 17, 18}, {}}, {15, "入力値", {}, {16, 17, 18}},
    };
    for (int kind : {kBasicWaves, kLimitStateWaves}) {
        EditGrid* g = grid(kind);
        for (const Case& c : cases) {
            // Works on row 2, so that row 1 can show afterwards that a choice locks cells of its
            // own row and not of the others.
            choose(g, 2, c.column, c.item);
            for (int col : c.locked) EXPECT_FALSE(g->isEditable(2, col)) << kind << ": " << c.item << " " << col;
            for (int col : c.open) EXPECT_TRUE(g->isEditable(2, col)) << kind << ": " << c.item << " " << col;
        }
        // Row 1 keeps the states of its defaults.
        EXPECT_TRUE(g->isEditable(1, 6) && g->isEditable(1, 16)) << kind;
        EXPECT_FALSE(g->isEditable(1, 7) || g->isEditable(1, 12) || g->isEditable(1, 13)) << kind;
    }
}

// A rank left empty between two entered ranks counts: it is stored by the cells' rules
// (numbers 0, each choice column its fallback code) rather than dropped with the ranks below.
TEST_F(WavePageTest, AnEmptyRankBetweenEnteredRanksIsStored) {
    LimitStateWaveConditions& ls = ds.limitStateWaves;
    // Values left over in a rank that is not in use, since the count is still 0. The store has to
    // overwrite them with 0 when this rank falls between two entered ones; otherwise the old 9 and
    // 0.8 would come back as input.
    ls.fatigueSets.significantWaveHeight[1] = 9;
    ls.fatigueSets.lambdaFactors[1][0] = 0.8;
    page->fill();
    EditGrid* fatigue = grid(kFatigueWaves);
    type(fatigue, 1, 3, "3");
    // Row 3 is typed while row 2 stays empty. The last entered rank decides the count, so the
    // store is expected to give 3 and not 2.
    type(fatigue, 3, 3, "1");
    EXPECT_EQ(fatigue->text(2, 0), "2") << "the empty rank is numbered";
    page->store();
    EXPECT_EQ(ls.fatigueSetCount, 3);
    EXPECT_EQ(ls.fatigueSets.significantWaveHeight[0], 3);
    EXPECT_EQ(ls.fatigueSets.significantWaveHeight[2], 1) << "not moved up into the gap";
    EXPECT_EQ(ls.fatigueSets.significantWaveHeight[1], 0);
    EXPECT_EQ(ls.fatigueSets.lambdaFactors[1][0], 0);
    // Empty choice cells: column 2 gives 2, column 5 1, column 11 1, column 12 0, column 15 1.
    EXPECT_EQ(ls.fatigueSets.breakingEffect[1], 2);
    // An empty choice cell does not simply give 0: each column has its own fallback, and that code
    // can be 1 or 2.
    EXPECT_EQ(ls.fatigueSets.waveLengthMode[1], 1);
    EXPECT_EQ(ls.fatigueSets.impulsivePressure[1], 1);
    EXPECT_EQ(ls.fatigueSets.impulsiveDepthSource[1], 0);
    EXPECT_EQ(ls.fatigueSets.lambdaMode[1], 1);
}

TEST_F(WavePageTest, TheCopyCommandCopiesTheUltimateRowsOnOk) {
    // The tide level, the second height and the length mode come from the data set. The 4 in the
    // limit-state entry 2 belongs to a serviceability row, which the copy must leave alone.
    ds.tideLevels.levels[0] = 1.8;
    ds.waves.significantWaveHeight[1] = 6;
    ds.waves.waveLengthMode[0] = 1;
    ds.limitStateWaves.ultimateSets.significantWaveHeight[2] = 4;
    page->fill();
    EditGrid* basic = grid(kBasicWaves);
    EditGrid* limit = grid(kLimitStateWaves);
    // This height is typed and not stored, so the copy has to take its values from the cells of
    // the basic grid and not from the data set.
    type(basic, 1, 3, "7.5");
    // Collects the texts row by row. Cell (r, c) of this 19-column grid is entry r x 19 + c, the
    // index used for the comparison further down.
    auto snapshot = [](EditGrid* g) {
        std::vector<QString> cells;
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c) cells.push_back(g->text(r, c));
        return cells;
    };
    const auto before = snapshot(limit);
    // The first round answers Cancel and must leave each cell as it was. The second round answers
    // OK and calls the command directly; the button was already tried in the first.
    notifier.boxes.scripted = {platform::Answer::Cancel};
    page->controls().button("Command1")->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].caption, "確認");
    EXPECT_EQ(notifier.boxes.shown[0].text,
              "基本設計 HWL/LWL の波浪条件を終局限界状態の波浪条件へコピーします。\nよろしいですか？");
    EXPECT_EQ(notifier.boxes.shown[0].buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(snapshot(limit), before) << "Cancel";

    notifier.boxes.scripted = {platform::Answer::Ok};
    page->copyBasicWavesToUltimate();
    int copied = 0;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 19; ++c) {
            const QString was = before[static_cast<std::size_t>(r * 19 + c)];
            // The rows 1 and 2 are the ultimate state at H.W.L. and L.W.L. Column 0 is excluded,
            // because the limit-state grid keeps its own row names.
            if ((r == 1 || r == 2) && c >= 1) {
                EXPECT_EQ(limit->text(r, c), basic->text(r, c)) << r << "," << c;
                ++copied;
            } else {
                EXPECT_EQ(limit->text(r, c), was) << r << "," << c;
            }
        }
    // Two rows with 18 columns each (1 to 18) make 36. The count makes sure that the comparison
    // really ran over the copied cells.
    EXPECT_EQ(copied, 36);
    EXPECT_EQ(limit->text(1, 1), "1.800");
    EXPECT_EQ(limit->text(1, 3), "7.500");
    EXPECT_EQ(limit->text(1, 0), q("終局限界／H.W.L."));
    EXPECT_EQ(limit->text(3, 3), "4.000") << "serviceability rows stay";
    // Copying texts alone would not be enough: the copied choice "L直接入力" also has to lock the
    // period in the target row.
    EXPECT_FALSE(limit->isEditable(1, 6)) << "the copied choice locks as in the basic grid";
    // The data set changes only when the page is stored.
    EXPECT_EQ(ds.limitStateWaves.ultimateSets.significantWaveHeight[0], 0);
    page->store();
    EXPECT_EQ(ds.limitStateWaves.ultimateSets.significantWaveHeight[0], 7.5);
    EXPECT_EQ(ds.limitStateWaves.ultimateSets.setLevel[0], 1.8);
    EXPECT_EQ(ds.limitStateWaves.ultimateSets.significantWaveHeight[1], 6);
    EXPECT_EQ(ds.limitStateWaves.ultimateSets.waveLengthMode[0], 1);
}

TEST_F(WavePageTest, EmptyChoiceCellsAndValuesWithMoreDecimalsThanShown) {
    // The code is set to 1 so that the fallback 0 for the emptied cell can be told from a value
    // that was simply left alone.
    ds.waves.impulsiveDepthSource[1] = 1;
    page->fill();
    EditGrid* basic = grid(kBasicWaves);
    // The cells are emptied from code, which the user cannot do by choosing from the list. The
    // store still needs a defined code for them: 2 for column 2 and 0 for column 12.
    basic->setText(1, 2, "");
    basic->setText(2, 12, "");
    // A number left in a cell shows in the column's three decimals (a tie away from zero), and
    // the store keeps what it shows: 11.235, not the 11.23456 typed.
    type(basic, 1, 6, "11.23456");
    EXPECT_EQ(basic->text(1, 6), "11.235");
    page->store();
    EXPECT_EQ(ds.waves.breakingEffect[0], 2);
    EXPECT_EQ(ds.waves.impulsiveDepthSource[1], 0);
    EXPECT_EQ(ds.waves.wavePeriod[0], 11.235);
    // Filling again shows the same text, so repeated visits to the page do not wear the number
    // down further.
    page->fill();
    EXPECT_EQ(basic->text(1, 6), "11.235");
    // As the boxes do: "010", "+.5", "-0", "1.5e+3" and a pasted "7.0" show in the format too.
    for (const auto& [typed, shown] : {std::pair{"010", "10.000"}, std::pair{"+.5", "0.500"},
                                       std::pair{"-0", "0.000"}, std::pair{"1.5e+3", "1500.000"}}) {
        type(basic, 1, 6, typed);
        EXPECT_EQ(basic->text(1, 6).toStdString(), shown) << typed;
    }
    // Pasting reaches the cell without the editor. It has to go through the same formatting,
    // otherwise "7.0" would stay as pasted.
    QApplication::clipboard()->setText("7.0");
    basic->setCurrentIndex(basic->model()->index(1, 6));
    basic->paste();
    EXPECT_EQ(basic->text(1, 6), "7.000");
}

TEST_F(WavePageTest, ACodeThatNoItemShowsIsKeptUntilTheUserChangesTheCell) {
    // Neither code has an item in its column's list, so the cells show nothing. The page remembers
    // the code for such a cell and the store writes it back, in place of the fallback for an empty
    // cell.
    ds.waves.breakingEffect[0] = 0;
    ds.limitStateWaves.ultimateSets.lambdaMode[0] = 4;
    page->fill();
    EXPECT_EQ(grid(kBasicWaves)->text(1, 2), "");
    page->store();
    EXPECT_EQ(ds.waves.breakingEffect[0], 0);
    EXPECT_EQ(ds.limitStateWaves.ultimateSets.lambdaMode[0], 4);
    // A choice by the user drops the remembered code, so the store now writes the code of the
    // chosen item, 2. Were the old code kept, it would win over what the user sees.
    choose(grid(kBasicWaves), 1, 2, "受ける");
    page->store();
    EXPECT_EQ(ds.waves.breakingEffect[0], 2);
    // The copy command carries the kept code of a cell with it.
    ds.waves.lambdaMode[1] = 3;
    page->fill();
    notifier.boxes.scripted = {platform::Answer::Ok};
    page->copyBasicWavesToUltimate();
    page->store();
    EXPECT_EQ(ds.waves.lambdaMode[1], 3);
    EXPECT_EQ(ds.limitStateWaves.ultimateSets.lambdaMode[1], 3) << "copied with its kept code";
    // This row held the kept code 4 before the copy. The copy overwrites the text and must also
    // remove the code, or the store would bring the 4 back.
    EXPECT_EQ(ds.limitStateWaves.ultimateSets.lambdaMode[0], 0) << "copied from the basic grid's 入力値";
}

// The older fishing-port set: ten columns with column 3 hidden yet passed through, locks
// that follow the wave-length choice, rank numbers written for the stored ranks only.
TEST_F(WavePageTest, TheOlderFishingPortGrids) {
    ds.conditions.DesignStandard = 2;
    ds.waves.fishingPortGoda = 0;
    // This value sits in column 3, which the variant hides. It has to travel through fill and
    // store unchanged, although the user cannot see it.
    ds.waves.maximumHeightWithin5H[0] = 4.25;
    ds.waves.frontGroundLevel[0] = -7;
    LimitStateWaveConditions& ls = ds.limitStateWaves;
    ls.fatigueSetCount = 2;
    ls.fatigueSets.significantWaveHeight[0] = 3;
    ls.fatigueSets.significantWaveHeight[1] = 2;
    // A level that differs from the common one. The store is expected to replace it by the level
    // of the box txt_gm2_9, as it does for the other rows.
    ls.ultimateSets.frontGroundLevel[1] = 5;
    page->fill();
    EditGrid* basic = grid(kBasicWaves, 1);
    ASSERT_TRUE(shown(basic));
    EXPECT_EQ(basic->columnCount(), 10);
    EXPECT_FALSE(basic->isColumnShown(3));
    EXPECT_EQ(basic->text(1, 3), "4.250");
    EXPECT_EQ(basic->text(0, 7), q("波圧式\r\n係数α1"));
    EXPECT_EQ(basic->text(1, 7), "1.500");
    // The period is locked while the wave length is entered, and the other way round.
    EXPECT_FALSE(basic->isEditable(1, 6));
    choose(basic, 1, 4, "L直接入力");
    EXPECT_FALSE(basic->isEditable(1, 5));
    EXPECT_TRUE(basic->isEditable(1, 6));
    choose(basic, 1, 4, "Tより計算");
    EXPECT_TRUE(basic->isEditable(1, 5));
    EXPECT_FALSE(basic->isEditable(1, 6));
    // The lock between period and wave length holds in the three kinds of grid, and the same
    // columns are concerned, because the hidden or fixed columns keep their numbers.
    for (int kind : {kLimitStateWaves, kFatigueWaves}) {
        choose(grid(kind, 1), 1, 4, "L直接入力");
        EXPECT_FALSE(grid(kind, 1)->isEditable(1, 5)) << kind;
    }
    EditGrid* fatigue = grid(kFatigueWaves, 1);
    EXPECT_EQ(fatigue->text(2, 0), "2");
    // Typing a height below the stored ranks adds a rank that the store counts, although its
    // number stays blank. In the port grid the number appears at once.
    type(fatigue, 3, 2, "1");
    EXPECT_EQ(fatigue->text(3, 0), "") << "no number for a rank the user adds";
    type(basic, 1, 7, "1.25");
    type(box("txt_gm2_9"), "-7.5");  // the level at the wall front, common to all rows
    page->store();
    EXPECT_EQ(ds.waves.pressureAlpha1[0], 1.25);
    EXPECT_EQ(ds.waves.maximumHeightWithin5H[0], 4.25);
    EXPECT_EQ(ls.fatigueSetCount, 3);
    EXPECT_EQ(ls.fatigueSets.significantWaveHeight[2], 1);
    EXPECT_EQ(ls.fatigueSets.waveLengthMode[0], 1);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(ls.ultimateSets.frontGroundLevel[c], -7.5) << c;
    // The common level also goes into the rank just added. The entry behind the last rank stays at
    // 0.
    for (int r = 0; r < 3; ++r) EXPECT_EQ(ls.fatigueSets.frontGroundLevel[r], -7.5) << r;
    EXPECT_EQ(ls.fatigueSets.frontGroundLevel[3], 0);
}

// The Goda set: λ1 to λ3 locked while computed and Ho' while entered, both still stored;
// rows the user fills below the stored ranks are counted.
TEST_F(WavePageTest, TheGodaGrids) {
    ds.conditions.DesignStandard = 2;
    ds.waves.fishingPortGoda = 1;
    // Ho' will be locked by the choice "入力値" made below. The value 4 has to survive that, because
    // locking a cell does not empty it.
    ds.waves.equivalentDeepWaterHeight[0] = 4;
    ds.waves.lambdaFactors[1] = {0.8, 0, 0.8, 0};
    ds.limitStateWaves.fatigueSetCount = 1;
    page->fill();
    EditGrid* basic = grid(kBasicWaves, 2);
    ASSERT_TRUE(shown(basic));
    EXPECT_FALSE(shown(grid(kBasicWaves, 1)));
    EXPECT_EQ(basic->columnCount(), 15);
    // The default code shows as a computed choice, so λ1 to λ3 start locked and Ho' starts open.
    // Choosing "入力値" below turns both round.
    EXPECT_EQ(basic->text(1, 10), q("計算値(通常)"));
    for (int c : {11, 12, 13}) EXPECT_FALSE(basic->isEditable(1, c)) << c;
    EXPECT_TRUE(basic->isEditable(1, 14));
    choose(basic, 1, 10, "入力値");
    for (int c : {11, 12, 13}) EXPECT_TRUE(basic->isEditable(1, c)) << c;
    EXPECT_FALSE(basic->isEditable(1, 14));
    // The other computed choice locks the factors as well. Its stored code is 2, where "入力値" is
    // stored as 0.
    choose(basic, 2, 10, "計算値(消波被覆)");
    EXPECT_FALSE(basic->isEditable(2, 12));
    EditGrid* fatigue = grid(kFatigueWaves, 2);
    EXPECT_EQ(fatigue->dataRowCount(), 1);
    // The data set has one rank, and the height is typed into the second row. The store then
    // counts 2.
    type(fatigue, 2, 2, "1.5");
    page->store();
    EXPECT_EQ(ds.waves.lambdaCalculation[0], 0);
    EXPECT_EQ(ds.waves.equivalentDeepWaterHeight[0], 4) << "locked, stored";
    EXPECT_EQ(ds.waves.lambdaCalculation[1], 2);
    EXPECT_EQ(ds.waves.lambdaFactors[1][0], 0.8) << "locked, stored";
    EXPECT_EQ(ds.limitStateWaves.fatigueSetCount, 2);
    EXPECT_EQ(ds.limitStateWaves.fatigueSets.significantWaveHeight[1], 1.5);
}

// The four "計 算" buttons: the box lists the levels, OK writes them into the A column.
TEST_F(WavePageTest, TheGroundLevelAtTheHbPoint) {
    ds.conditions.DesignStandard = 2;
    ds.waves.fishingPortGoda = 1;
    // Code 1 marks a tide level in use and code 2 one that is not. Rows 1 and 3 therefore take
    // part, while rows 2 and 4 must keep their A level.
    ds.tideLevels.inUse = {1, 2, 1, 2};
    for (int t = 0; t < 4; ++t) {
        ds.waves.significantWaveHeight[t] = 2;
        ds.waves.frontGroundLevel[t] = -10;
        ds.waves.offshoreGroundLevel[t] = -1;
    }
    page->fill();
    EditGrid* basic = grid(kBasicWaves, 2);
    type(basic, 3, 2, "4");  // H.H.W.L.: -10 - 5 x 4 / 20 = -11
    type(box("txt_gm2_12"), "20");
    notifier.boxes.scripted = {platform::Answer::Cancel};
    page->controls().button("Cmd_gm2_1")->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    // The local name hides the fixture's box() for the rest of the test. The reference is used
    // just for this first message, as a further message may move the list's entries; later ones
    // are taken by index.
    const platform::MessageBoxRequest& box = notifier.boxes.shown[0];
    EXPECT_EQ(box.caption, "確認");
    EXPECT_EQ(box.buttons, platform::Buttons::OkCancel);
    // The first line gives the slope as 1/20.0. For H.W.L. the level is -10 - 5 x 2 / 20 =
    // -10.500. For H.H.W.L. the height typed into the cell counts, not the 2 in the data set.
    EXPECT_EQ(box.text,
              "水深ｈにおける地盤高 , 海底面勾配1/20.0より、\n"
              "以下の潮位の「hbにおける地盤高(A位置標高)」を書き換えますか？\n"
              "  H.W.L. -10.500m\n"
              "  H.H.W.L. -11.000m\n");
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(basic->text(row, 7), "-1.000") << "Cancel: " << row;
    notifier.boxes.scripted = {platform::Answer::Ok};
    page->controls().button("Cmd_gm2_1")->click();
    EXPECT_EQ(basic->text(1, 7), "-10.500");
    EXPECT_EQ(basic->text(2, 7), "-1.000") << "L.W.L. is not in use";
    EXPECT_EQ(basic->text(3, 7), "-11.000");
    EXPECT_EQ(ds.waves.offshoreGroundLevel[0], -1) << "the data set changes when the page is stored";
    page->store();
    EXPECT_EQ(ds.waves.offshoreGroundLevel[0], -10.5);
    EXPECT_EQ(ds.waves.offshoreGroundLevel[2], -11);

    // The limit-state grid: all four rows.
    EditGrid* limit = grid(kLimitStateWaves, 2);
    // The tide levels' use does not matter for these rows: each of the four gets -10 - 5 x 2 / 20
    // = -10.500. The slope is still the one typed on the first tab.
    for (int row = 1; row <= 4; ++row) {
        limit->setText(row, 2, "2");
        limit->setText(row, 8, "-10");
    }
    notifier.boxes.scripted = {platform::Answer::Ok};
    // This button stands on another tab but runs the same routine, with the limit-state grid as
    // source and target. Its message is the third, after the two of the basic grid.
    page->controls().button("Cmd_GenA")->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 3u);
    EXPECT_NE(notifier.boxes.shown[2].text.find("  終局限界／H.W.L.    -10.500m\n"), std::string::npos);
    EXPECT_NE(notifier.boxes.shown[2].text.find("  使用限界／L.W.L.    -10.500m\n"), std::string::npos);
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(limit->text(row, 7), "-10.500") << row;

    // The fatigue grid without data rows: the box lists no level, OK writes nothing.
    EditGrid* fatigue = grid(kFatigueWaves, 2);
    notifier.boxes.scripted = {platform::Answer::Ok};
    // The question is asked even though there is nothing to compute. Answering OK then creates no
    // rank, so the grid stays empty.
    page->controls().button("Cmd_GenB")->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 4u);
    EXPECT_EQ(notifier.boxes.shown[3].text,
              "水深ｈにおける地盤高 , 海底面勾配1/20.0より、\n"
              "以下のケースの「hbにおける地盤高(A位置標高)」を書き換えますか？\n");
    EXPECT_EQ(fatigue->dataRowCount(), 0);
    EXPECT_EQ(fatigue->text(1, 7), "");
}

// The port standard: slope box txt_gm2(11), heights in column 3, B in column 9, A in 8;
// the rounding step widened by line 2 of MARUME.DAT.
TEST_F(WavePageTest, TheGroundLevelAtTheHbPointInThePortGrids) {
    // Just the first tide level takes part, which leaves one row to check in the basic grid.
    ds.tideLevels.inUse = {1, 2, 2, 2};
    ds.waves.significantWaveHeight[0] = 3.25;
    ds.waves.frontGroundLevel[0] = -8.2;
    ds.limitStateWaves.fatigueSetCount = 1;
    ds.limitStateWaves.fatigueSets.significantWaveHeight[0] = 3.25;
    ds.limitStateWaves.fatigueSets.frontGroundLevel[0] = -8.2;
    page->fill();
    type(box("txt_gm2_11"), "30");
    notifier.boxes.scripted = {platform::Answer::Ok, platform::Answer::Ok};
    page->controls().button("Cmd_gm2_0")->click();
    // -8.2 - 5 x 3.25 / 30 = -8.2 - 0.541667 = -8.741667
    EXPECT_EQ(grid(kBasicWaves)->text(1, 8), "-8.742");
    // The switch is changed after the fill, so the routine reads it at the click. The same
    // -8.741667 is rounded to 0.001 in the first click (-8.742) and to 0.01 in this one (-8.740).
    ds.report.RoundingSwitches[1] = 1;
    page->controls().button("Cmd_GenB")->click();
    EXPECT_EQ(grid(kFatigueWaves)->text(1, 8), "-8.740");
    ASSERT_EQ(notifier.boxes.shown.size(), 2u);
    EXPECT_NE(notifier.boxes.shown[1].text.find("  No.01    -8.740m\n"), std::string::npos);
}

TEST_F(WavePageTest, MoreThan25RanksAreToldAndCutToTheGrid) {
    // One rank more than the grid has rows for. The fill tells the user once and shows 25, and the
    // store then writes the shortened count, so rank 26 is no longer in use afterwards.
    ds.limitStateWaves.fatigueSetCount = 26;
    page->fill();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_NE(notifier.boxes.shown[0].text.find("26番目以降"), std::string::npos);
    EXPECT_EQ(grid(kFatigueWaves)->dataRowCount(), 25);
    page->store();
    EXPECT_EQ(ds.limitStateWaves.fatigueSetCount, 25);
}

TEST_F(WavePageTest, TheImpulsiveDepthLevelBoxFollowsTheSwitchFile) {
    for (const bool input : {false, true}) {
        // The page is the same in both rounds, and the data set is put back to its defaults. What
        // the first round stored can therefore not pass for the second round's result.
        resetDataToDefaults(ds);
        featureSwitches().depthLevelInput = input;
        page->fill();
        EXPECT_EQ(shown(control("txt_gm2_15")), input);
        EXPECT_EQ(control("txt_gm2_15")->isEnabled(), input);
        EXPECT_EQ(shown(control("lbl_gm2_25")), input);
        type(box("txt_gm2_2"), "-14.5");
        // The text is set from code, because the box is hidden in the first round. There the store
        // has to ignore the -13.25 and take level C, the -14.5 typed above.
        box("txt_gm2_15")->setText("-13.25");
        page->store();
        const double expected = input ? -13.25 : -14.5;
        EXPECT_EQ(ds.waves.impulsiveDepthDLevel, expected) << input;
        EXPECT_EQ(ds.limitStateWaves.ultimateImpulsiveDepthDLevel, expected) << input;
        EXPECT_EQ(ds.limitStateWaves.fatigueImpulsiveDepthDLevel, expected) << input;
    }
}

TEST_F(WavePageTest, ADataSetThatFitsNoVariant) {
    // A first fill as the port variant gives the page a state that the second fill, which fits no
    // variant, is expected to leave in place for the common fields.
    page->fill();
    ds.conditions.DesignStandard = 3;
    ds.waves.significantWaveHeight[0] = 2.5;
    ds.limitStateWaves.fatigueSetCount = 1;
    page->fill();
    EXPECT_TRUE(shown(grid(kBasicWaves, 2))) << "the Goda set";
    EXPECT_EQ(grid(kBasicWaves, 2)->columnCount(), 15);
    EXPECT_EQ(grid(kBasicWaves, 2)->text(1, 2), "2.500");
    EXPECT_FALSE(shown(grid(kBasicWaves, 0)));
    EXPECT_FALSE(shown(control("Cmd_GenA")));
    EXPECT_TRUE(shown(control("fra_gm2_0"))) << "as the previous fill left it";
    EXPECT_EQ(page->controls().label("lbl_gm2_24")->text(), q("【港湾基準】"));
    // A copy of the whole data set. The store runs on typed changes in the three grids and a
    // common box, and the comparison shows that they do not reach the data.
    const auto before = std::make_unique<DataSet>(ds);
    box("txt_gm2_2")->setText("5");
    type(grid(kBasicWaves, 2), 1, 2, "7");
    type(grid(kLimitStateWaves, 2), 1, 2, "7");
    type(grid(kFatigueWaves, 2), 2, 2, "7");
    type(box("txt_gm21"), "3");
    // The fatigue tide level is the one input still stored, because it does not depend on the
    // variant. The count stays 1, although a height was typed into the second rank.
    page->store();
    EXPECT_EQ(ds.waves, before->waves) << "no grid, no common field";
    EXPECT_EQ(ds.limitStateWaves.ultimateSets, before->limitStateWaves.ultimateSets);
    EXPECT_EQ(ds.limitStateWaves.fatigueSetCount, 1);
    EXPECT_EQ(ds.limitStateWaves.fatigueSets.setLevel[0], 3);
    notifier.boxes.scripted = {platform::Answer::Ok};
    const QString cell = grid(kLimitStateWaves, 2)->text(0, 0);
    // Without a variant the command must come back without touching the grid, even with an OK
    // waiting in the script.
    page->copyBasicWavesToUltimate();
    EXPECT_EQ(grid(kLimitStateWaves, 2)->text(0, 0), cell);
}

// Page 0 switches the standard and the pages are stored before page 6 is filled again:
// the store reads the new variant's common fields, which hold the data set's values.
TEST_F(WavePageTest, ASwitchedStandardStoresTheDataSetsValuesOfTheNewVariant) {
    // Gives both halves of the test the same port data. The values differ from the defaults, so a
    // field that the switch loses or takes from the wrong variant shows up in the comparison.
    auto portData = [this] {
        resetDataToDefaults(ds);
        WaveConditions& w = ds.waves;
        w.depthDLevel = -14.5;
        w.depthHPrimeLevel = -16;
        w.moundShoulderWidth = 10;
        w.seaBedSlope = 50;
        w.slopingTopFormula = 3;
        for (int t = 0; t < 4; ++t) w.frontGroundLevel[t] = -20;
        w.impulsivePressure[0] = 1;
    };
    // To the older fishing-port formulas.
    portData();
    page->fill();
    // The grids are rebuilt for the new variant before the data set learns the new standard, in
    // the order page 0 does it. This call also fills the new variant's common fields. Without that
    // the store would write the empty boxes of a frame not filled before over good values.
    page->buildWaveGrids(2, 0);
    ds.conditions.DesignStandard = 2;
    auto expected = std::make_unique<DataSet>(ds);
    page->store();
    // That variant stores level A into the first eight tide levels and the limit-state rows
    // (no fatigue rank is in use), and no sloping top; the copies take levels C and D, the
    // mound width and the first three fishing-port codes.
    for (int t = 0; t < 8; ++t) expected->waves.frontGroundLevel[t] = -20;
    for (int c = 0; c < 4; ++c) expected->limitStateWaves.ultimateSets.frontGroundLevel[c] = -20;
    // The sloping-top formula is a choice of the port standard. A store in a fishing-port variant
    // resets the 3 to 0.
    expected->waves.slopingTopFormula = 0;
    for (auto* s :
         {&expected->limitStateWaves.ultimateSets.depthDLevel, &expected->limitStateWaves.fatigueSets.depthDLevel,
          &expected->limitStateWaves.ultimateImpulsiveDepthDLevel,
          &expected->limitStateWaves.fatigueImpulsiveDepthDLevel})
        *s = -14.5;
    expected->limitStateWaves.ultimateSets.depthHPrimeLevel = expected->limitStateWaves.fatigueSets.depthHPrimeLevel =
        -16;
    expected->limitStateWaves.ultimateSets.moundShoulderWidth =
        expected->limitStateWaves.fatigueSets.moundShoulderWidth = 10;
    EXPECT_EQ(ds.waves, expected->waves);
    EXPECT_EQ(ds.limitStateWaves, expected->limitStateWaves);

    // To the Goda formula.
    portData();
    page->fill();
    page->buildWaveGrids(2, 1);
    ds.conditions.DesignStandard = 2;
    ds.waves.fishingPortGoda = 1;
    expected = std::make_unique<DataSet>(ds);
    page->store();
    expected->waves.slopingTopFormula = 0;
    // The impulsive pressure was switched on in the port data, and a store in the Goda variant
    // writes it back as 0.
    expected->waves.impulsivePressure[0] = 0;
    EXPECT_EQ(ds.waves, expected->waves);
}

// The examples were written without the page: the first store gives them the values that
// the store derives and changes nothing else; from then on a fill and a store change nothing.
TEST_F(WavePageTest, FillAndStoreOfEveryExampleKeepTheDataSet) {
    for (const char* name : {"caisson_breakwater", "block_wall", "block_wall_back_fill", "caisson_berm", "caisson_clay",
                             "caisson_limit_state", "caisson_n_value", "caisson_tsunami", "fishing_port_goda"}) {
        loadExample(name);
        auto expected = std::make_unique<DataSet>(ds);
        // The level box for the impulsive force is out of use here, because the fixture starts
        // from fresh switches. The copies therefore take level C.
        applyStoreDerivedValues(*expected, false);
        page->fill();
        page->store();
        EXPECT_EQ(ds.waves, expected->waves) << name;
        EXPECT_EQ(ds.limitStateWaves, expected->limitStateWaves) << name;
        // The two checks above narrow a failure down to the wave data. This one covers the rest of
        // the data set, which the page must not change.
        EXPECT_TRUE(ds == *expected) << name;
        page->fill();
        page->store();
        EXPECT_TRUE(ds == *expected) << name << ": a second fill and store";
    }
}

TEST_F(WavePageTest, TheWallLevelLabel) {
    // The label reads the highest and lowest block point from the global section view, not from
    // the data set. The values are set before the fill, since that is when the text is made.
    sectionView().blockYMax = 10;
    sectionView().blockYMin = -6.5;
    page->fill();
    // The numbers are padded to a fixed width, so "-6.500" gets a blank more in front than
    // "+10.000", and the top level carries its sign.
    EXPECT_EQ(page->controls().label("lbl_gm2_22")->text(), q("壁体天端高 +10.000m   壁体底面高  -6.500m"));
    EXPECT_EQ(control("lbl_gm2_22")->geometry(), form::pxRect(7200, 180, 4200, 195));
    // No block: the fit gives 10 and 0.
    fitSectionView(ds, sectionView());
    page->fill();
    EXPECT_TRUE(page->controls().label("lbl_gm2_22")->text().endsWith(q("壁体底面高   0.000m")));
}

TEST_F(WavePageTest, Hints) {
    page->fill();
    EditGrid* basic = grid(kBasicWaves);
    // Moving to a cell is enough to show the hint of its column; no editing is needed.
    basic->setCurrentIndex(basic->model()->index(2, 8));
    EXPECT_EQ(hint->text(), q("直立壁前面から沖側へ有義波高の５倍離れた地点での海底高さ"));
    send(combo("cbo_gm2_1"), QEvent::FocusIn);
    EXPECT_EQ(hint->text(), q("「はい」の場合、波圧式 p=1.0･w･H を使用します。"));
    // This box has no hint of its own, so entering it leaves the last text standing. Leaving a box
    // is what clears the panel.
    send(box("txt_gm2_11"), QEvent::FocusIn);
    EXPECT_EQ(hint->text(), q("「はい」の場合、波圧式 p=1.0･w･H を使用します。")) << "kept";
    send(box("txt_gm2_11"), QEvent::FocusOut);
    EXPECT_EQ(hint->text(), "") << "cleared when a box is left";
    // setChecked does not send clicked, so no hint comes from the option itself. The text below
    // then shows that the width box looks at the chosen formula at the moment it gets the focus.
    option("Opt_gm2_9")->setChecked(true);
    send(box("txt_gm2_7"), QEvent::FocusIn);
    EXPECT_EQ(hint->text(), q("Bm:消波工天端の幅 (m)  消波工不完全被覆時の衝撃砕波力係数計算用"));
    // The mouse is simulated by an enter event sent to the option. It shows entry 5 - 4 = 1 of the
    // formula table, without choosing that option.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(option("Opt_gm2_5"), &enter);
    EXPECT_EQ(hint->text(), q(formulaOptions()[1].hint));
    EXPECT_TRUE(option("Opt_gm2_9")->isChecked()) << "mouse-over changes nothing else";
}

TEST_F(WavePageTest, TheResizeRules) {
    page->fill();
    // Takes the layout that the main window would compute for a size of 16000 by 12000 twips, so
    // the test needs no window of its own.
    const WavesLayout w = frameLayout(16000, 12000)->waves;
    page->applyLayout(w);
    EXPECT_EQ(grid(kBasicWaves)->width(), px(w.designGrid0Width));
    EXPECT_EQ(grid(kBasicWaves, 2)->width(), px(w.designGrid2Width));
    EXPECT_EQ(grid(kLimitStateWaves)->width(), px(w.limitGrid0Width));
    EXPECT_EQ(grid(kFatigueWaves)->width(), px(w.fatigueGridWidth));
    EXPECT_EQ(grid(kFatigueWaves, 1)->height(), px(w.fatigueGridHeight));
    EXPECT_EQ(control("Cmd_GenB")->y(), px(w.fatigueButtonTop));
    EXPECT_EQ(control("Lbl_Nami_1")->y(), px(w.fatigueNoteTop));
    // A fill while the fatigue frame stands lower than laid out (its page hidden since the
    // window was smaller): the note keeps its place above the frame's laid-out foot.
    loadExample("caisson_breakwater");
    // Makes the frame 100 pixels lower than laid out. If the note were placed by the frame's
    // present height, it would come out 100 pixels too high and the last check would fail.
    frames[3]->resize(frames[3]->width(), px(w.fatigueFrame.height) - 100);
    page->fill();
    EXPECT_EQ(control("Lbl_Nami_1")->y(), px(w.fatigueNoteTop));
}

TEST_F(WavePageTest, ThePageGoesWithItsTabWhileABoxHasTheFocus) {
    page->fill();
    parent->show();
    // Real focus is needed here, so this test shows and activates the window and lets Qt handle
    // the pending events. Sent events would not make the box the focus widget.
    parent->activateWindow();
    box("txt_gm2_2")->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box("txt_gm2_2")->hasFocus());
    const QPointer<WaveConditionsPage> guard(page);
    // Destroying the tab takes the focus away from the box while the page and its controls are
    // going. The page filters the box's events, so a late focus event could reach it half
    // destroyed. The guard then shows that the page went with the tab.
    delete tab;
    EXPECT_TRUE(guard.isNull());
}

TEST_F(WavePageTest, TheOtherForcesButtonOpensItsWindowWhenBuilt) {
    page->fill();
    // As long as no window service is set, the button tells the user so in a message box. Once the
    // service exists it is called with mode 0, and no further message appears.
    page->controls().button("Cmd_GenGai")->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text, "「限界状態時他外力の設定」はまだ作られていません。");
    int mode = -1;
    windowServices().showOtherForces = [&](int m) { mode = m; };
    page->controls().button("Cmd_GenGai")->click();
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(notifier.boxes.shown.size(), 1u);
}

// The whole program: open an example, edit H1/3 of H.W.L. in the basic grid, leave the page,
// save under a new name and open it again.
TEST(WaveConditionsProgram, AnEditedWaveIsSavedAndOpenedAgain) {
    namespace fs = std::filesystem;
    test::ensureApplication();
    // Removes the settings that earlier runs left behind. The recent-file list in particular has
    // to start empty, because its first entry is used below to open the saved file.
    for (const char* section : {"Settings", "Recent Files2", "Recent Dirs"}) deleteSettingSection(section);
    resetServices();
    test::TempFolder programFolder, dataFolder;
    // The program runs on copies of its folder and of the example, so saving cannot change the
    // files of the source tree.
    test::copyProgramFolder(programFolder.path());
    const fs::path example = fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3";
    const fs::path original = dataFolder.path() / "caisson_breakwater.QJ3";
    fs::copy_file(example, original);
    ScriptedShellNotifier notifier;
    platform::FixedClock clock{platform::makeTime(2026, 12, 16, 9, 5, 7)};
    StartupResult started = startProgram(programFolder.path(), notifier, &clock, {installWaveConditionsPage});
    ASSERT_TRUE(started.window);
    MainWindow& w = *started.window;
    // The next file dialog returns this path instead of opening. Each menu action that asks for a
    // file needs its answer set beforehand.
    notifier.files = {original.string()};
    w.menuAction("open")->trigger();
    w.pageButton(kPageWaves)->click();
    auto* grid = w.findChild<EditGrid*>("Pflg_namiK_0");
    ASSERT_TRUE(grid && grid->isVisible());
    EXPECT_EQ(grid->text(1, 0), "H.W.L.");
    EXPECT_EQ(grid->text(1, 3), "6.000");
    // The grids follow the window's size.
    w.resize(1000, 700);
    // The new size is applied while the events are handled, so the grid's width can be compared
    // only after this call.
    QApplication::processEvents();
    ASSERT_GT(w.appliedLayout().waves.designGrid0Width, 0);
    EXPECT_EQ(grid->width(), px(w.appliedLayout().waves.designGrid0Width));
    EXPECT_EQ(w.findChild<EditGrid*>("Pflg_namiH_0")->height(), px(w.appliedLayout().waves.fatigueGridHeight));

    // F2, the new height, Enter.
    grid->setCurrentIndex(grid->model()->index(1, 3));
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(grid, &f2);
    // The open editor is the widget set on the cell's index. The cast gives null if F2 opened no
    // line edit, and the assertion then stops the test before the pointer is used.
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(1, 3)));
    ASSERT_TRUE(editor);
    editor->setText("6.75");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();
    EXPECT_EQ(grid->text(1, 3), "6.750");
    EXPECT_EQ(w.statusHint(), "") << "column 3 has no hint";
    EXPECT_EQ(data().waves.significantWaveHeight[0], 6) << "the data set changes when the page is left";
    // Changing to another page makes the program store the wave page. Until then the new height
    // exists in the grid alone.
    w.pageButton(kPageDesignConditions)->click();
    EXPECT_EQ(data().waves.significantWaveHeight[0], 6.75);

    const fs::path changed = dataFolder.path() / "波高変更.QJ3";
    // The name is given without an ending, and the program is expected to add .QJ3.
    notifier.files = {(dataFolder.path() / "波高変更").string()};
    w.menuAction("add_save")->trigger();
    ASSERT_TRUE(fs::exists(changed));
    // The file is what the data-file writer makes of the example with the new height (and
    // the values the page's store derives).
    auto expected = std::make_unique<DataSet>();
    resetDataToDefaults(*expected);
    ASSERT_TRUE(loadProjectData(*expected, example).ok());
    expected->waves.significantWaveHeight[0] = 6.75;
    // The installation ships SETSHGKD.DAT: the depth-d level of the impulsive force is the
    // box's.
    ASSERT_TRUE(featureSwitches().depthLevelInput);
    applyStoreDerivedValues(*expected, true);
    // Folder, data name and title depend on the run and on the name chosen for saving. They have
    // to match before the two files can be compared byte by byte.
    expected->working.ProgramFolder = programFolder.path().string();
    expected->working.DataName = "波高変更";
    expected->header.DataTitle = "波高変更";
    ASSERT_TRUE(saveProjectData(*expected, (dataFolder.path() / "reference").string(), kSaveDataFile).ok());
    EXPECT_EQ(test::readFile(changed), test::readFile(dataFolder.path() / "reference.QJ3"));

    notifier.boxes.shown.clear();
    w.menuAction("new")->trigger();
    EXPECT_TRUE(notifier.boxes.shown.empty()) << "nothing unsaved";
    EXPECT_EQ(data().waves.significantWaveHeight[0], 0);
    w.menuAction("mnuRecentFile_1")->trigger();
    w.pageButton(kPageWaves)->click();
    // The pointer found at the start is still good, because the page fills its grids again and
    // does not replace them.
    EXPECT_EQ(grid->text(1, 3), "6.750");
    EXPECT_TRUE(notifier.boxes.shown.empty());
}

// The whole program on the two fishing-port examples: an α1 of the older set edited, saved
// and opened again; the hb levels of the Goda set computed, saved and opened again.
TEST(WaveConditionsProgram, TheFishingPortGridsAreSavedAndOpenedAgain) {
    namespace fs = std::filesystem;
    test::ProgramOnExample program("block_wall", {installWaveConditionsPage});
    ASSERT_TRUE(program.started.window);
    MainWindow& w = program.window();
    ScriptedShellNotifier& notifier = program.notifier;
    notifier.files = {program.original.string()};
    w.menuAction("open")->trigger();
    w.pageButton(kPageWaves)->click();
    auto* older = w.findChild<EditGrid*>("Pflg_namiK_1");
    ASSERT_TRUE(older && older->isVisible());
    // The standard comes from the opened file, and the page shows the grid set that fits it
    // without any further action.
    EXPECT_FALSE(w.findChild<EditGrid*>("Pflg_namiK_0")->isVisible());
    EXPECT_EQ(older->text(1, 2), "3.500");
    EXPECT_EQ(older->text(1, 5), "8.000");
    test::typeInto(older, 1, 7, "1.8");
    w.pageButton(kPageDesignConditions)->click();
    notifier.files = {(program.dataFolder.path() / "係数変更").string()};
    w.menuAction("add_save")->trigger();
    ASSERT_TRUE(fs::exists(program.dataFolder.path() / "係数変更.QJ3"));
    w.menuAction("new")->trigger();
    // A new project has the default α1 of 1.5. The 1.8 seen after opening the recent file can
    // therefore not be a leftover in memory.
    EXPECT_EQ(data().waves.pressureAlpha1[0], 1.5);
    w.menuAction("mnuRecentFile_1")->trigger();
    w.pageButton(kPageWaves)->click();
    EXPECT_EQ(older->text(1, 7), "1.800");
    EXPECT_EQ(data().waves.pressureAlpha1[0], 1.8);

    const fs::path goda = program.dataFolder.path() / "fishing_port_goda.QJ3";
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / "fishing_port_goda.QJ3", goda);
    notifier.files = {goda.string()};
    w.menuAction("open")->trigger();
    w.pageButton(kPageWaves)->click();
    auto* basic = w.findChild<EditGrid*>("Pflg_namiK_2");
    ASSERT_TRUE(basic && basic->isVisible());
    // Opening a project of the other formula changes the set: the older grid is hidden and the
    // Goda grid takes its place.
    EXPECT_FALSE(older->isVisible());
    test::typeInto(w.findChild<QLineEdit*>("txt_gm2_12"), "20");
    // B - 5 H / 20 of the example's own cells, rounded to 0.001 (the example: H 3.5, B -7.0,
    // -7.0 - 0.875 = -7.875).
    std::vector<double> expected;
    // Just the first two tide levels are worked out here. The third is not in use in this example
    // and must keep its 0.000.
    for (int row : {1, 2}) {
        const double level = basic->text(row, 8).toDouble() - 5 * basic->text(row, 2).toDouble() / 20;
        expected.push_back(std::round(level * 1000) / 1000);
    }
    // Checks the computed expectation against the number worked out by hand, so a change in the
    // example's cells is noticed here and not mistaken for an error of the page.
    EXPECT_EQ(expected[0], -7.875);
    notifier.boxes.scripted = {platform::Answer::Ok};
    w.findChild<QPushButton*>("Cmd_gm2_1")->click();
    EXPECT_EQ(basic->text(1, 7), "-7.875");
    EXPECT_EQ(basic->text(3, 7), "0.000") << "H.H.W.L. is not in use";
    w.pageButton(kPageDesignConditions)->click();
    notifier.files = {(program.dataFolder.path() / "hb変更").string()};
    w.menuAction("add_save")->trigger();
    // Reads the saved file into a separate data set, apart from the running program. The levels
    // are thus proved to be in the file and not just in the program's memory.
    auto saved = std::make_unique<DataSet>();
    resetDataToDefaults(*saved);
    ASSERT_TRUE(loadProjectData(*saved, program.dataFolder.path() / "hb変更.QJ3").ok());
    EXPECT_EQ(saved->waves.offshoreGroundLevel[0], expected[0]);
    EXPECT_EQ(saved->waves.offshoreGroundLevel[1], expected[1]);
    EXPECT_EQ(saved->waves.offshoreGroundLevel[2], 0);
    w.menuAction("new")->trigger();
    w.menuAction("mnuRecentFile_1")->trigger();
    w.pageButton(kPageWaves)->click();
    EXPECT_EQ(basic->text(2, 7), "-7.875");
}

}  // namespace
}  // namespace design
