// Tests of the ground conditions page, driven through its widgets offscreen. Expected levels
// and derived values are worked by hand in ground_conditions_test.cpp; the ones used here:
// W -12.5, ＤS1 2.0, ＤN1 3.5 → -14.500, -18.000; proposal of N 10 by formula 1 "26.00";
// φ 26 by formula: Nγ 8.00, Nq 11.85; φ 36.6 by formula: sin 36.6° = 0.59622, tan 36.6° = 0.74267,
// Nq = 1.59622/0.40378 · e^(π·0.74267) = 3.95319 · 10.3104 = 40.76, Nγ = 39.76 · tan 51.24° =
// 39.76 · 1.24551 = 49.52.
#include "design/pages/ground_conditions_page.h"

#include "design/drawing/section_view.h"
#include "design/model/defaults.h"
#include "design/model/n_value_phi.h"
#include "design/model/projectfile.h"
#include "design/pages/page_input_test_support.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/shown_text_test_support.h"
#include "design/widgets/number_boxes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QValidator>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace design {
namespace {

QString q(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string s(const QString& t) { return t.toStdString(); }

// The box of a program folder without the factor table: the file with its folder, and the
// choices that need no table.
std::string missingTableBox(const std::filesystem::path& folder) {
    return "支持力係数ファイル[sj_keisu]をオープンできません。\nファイルを確認して下さい。\n[" +
           (folder / "sj_keisu").string() +
           "]\n\n支持力係数ファイルなしで検討するには、次のどちらかとして下さい。\n"
           "・「Nγ,Nqの算出」を「計算値（港湾）」とする\n"
           "・「入力値（漁港）」のままNγ,Nqを入力する\n"
           "（砂杭のNγ,Nqは入力して下さい。）";
}

// Records boxes as the scripted notifier does and lets a test look at the page the moment
// a box appears.
class WatchingNotifier : public ScriptedShellNotifier {
public:
    using ScriptedShellNotifier::show;
    platform::Answer show(const platform::MessageBoxRequest& box) override {
        if (onShow) onShow();
        return ScriptedShellNotifier::show(box);
    }
    std::function<void()> onShow;
};

class GroundPageTest : public test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        savedView = sectionView();
        tab = new QTabWidget(parent.get());
        tab->setGeometry(0, 0, 1180, 880);
        for (int k = 0; k < 6; ++k) tab->addTab(new QWidget, QString::number(k));
        types = new QFrame(tab->widget(0));
        shared = new QFrame(tab->widget(1));
        hint = new QLabel(parent.get());
        page = new GroundConditionsPage(tab, types, shared, ds, watcher, hint, [this] { tab->setCurrentIndex(0); });
        parent->show();
    }
    void TearDown() override {
        sectionView() = savedView;
        PageTest::TearDown();
    }

    // The main window's sub-tab switch.
    void choose(int k) {
        if (current > 0) page->storeSection(current - 1);
        current = k;
        tab->setCurrentIndex(k);
        if (k > 0) {
            shared->setParent(tab->widget(k));
            shared->show();
            page->fillSection(k - 1);
        }
        page->layoutSection(k);
    }
    // The store of the page (a page switch, a save).
    void storeAll() {
        if (current > 0) page->storeSection(current - 1);
        page->storeSectionTypes();
        current = 0;
    }

    QWidget* control(const std::string& name) const { return page->controls().widget(name); }
    QLineEdit* field(int i) const { return page->controls().edit("txt_gm4_" + std::to_string(i)); }
    QString label(const std::string& name) const { return page->controls().label(name)->text(); }
    QString levelLabel(const char* prefix, int i) const {
        return shared->findChild<QLabel*>(form::controlName(prefix, i))->text();
    }
    bool levelShown(int i) const { return !shared->findChild<QLabel*>(form::controlName("Lbl_SijLv", i))->isHidden(); }
    void click(const std::string& option) { page->controls().option(option)->click(); }
    std::vector<int> shownFrames() const {
        std::vector<int> v;
        for (int i = 0; i <= 10; ++i)
            if (!control("fra_gm4_" + std::to_string(i))->isHidden()) v.push_back(i);
        return v;
    }

    void sections(std::initializer_list<int> kinds, int count) {
        int s = 0;
        for (int k : kinds) {
            ds.groundSections.sections[s].groundKind = static_cast<int16_t>(k);
            ds.groundSections.sections[s].embedment[0] = s + 1;  // marks the record
            ++s;
        }
        ds.groundSections.GroundSectionCount = static_cast<int16_t>(count);
    }

    // Lets posted work (a box that waits for the page to be drawn) run.
    static void settle() {
        for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
    }

    WatchingNotifier watcher;
    SectionViewState savedView;
    QTabWidget* tab = nullptr;
    QFrame *types = nullptr, *shared = nullptr;
    QLabel* hint = nullptr;
    GroundConditionsPage* page = nullptr;
    int current = 0;
};

TEST_F(GroundPageTest, SectionTypesPackAndClampOnStore) {
    // Count 3 with kinds chosen for A and B only.
    page->fillSectionTypes();
    page->controls().combo("cbo_gm3")->setCurrentIndex(3);
    EXPECT_TRUE(page->controls().option("opt_gm3_0")->isChecked()) << "section A is selected";
    EXPECT_FALSE(tab->isTabEnabled(1)) << "no kind yet";
    click("opt_gm3_5");
    EXPECT_EQ(label("lbl_gm3_1"), q("砂質土地盤"));
    EXPECT_TRUE(tab->isTabEnabled(1));
    click("opt_gm3_1");
    click("opt_gm3_7");
    EXPECT_FALSE(page->controls().option("opt_gm3_3")->isEnabled()) << "beyond the count";
    storeAll();
    EXPECT_EQ(ds.groundSections.GroundSectionCount, 2);
    EXPECT_EQ(ds.groundSections.sections[0].groundKind, 1);
    EXPECT_EQ(ds.groundSections.sections[1].groundKind, 3);
    EXPECT_EQ(page->controls().combo("cbo_gm3")->currentIndex(), 2);

    // A unset and B sandy with count 2: A takes the former B.
    resetDataToDefaults(ds);
    sections({0, 1}, 2);
    page->fillSectionTypes();
    EXPECT_FALSE(tab->isTabEnabled(1));
    EXPECT_TRUE(tab->isTabEnabled(2));
    storeAll();
    EXPECT_EQ(ds.groundSections.GroundSectionCount, 1);
    EXPECT_EQ(ds.groundSections.sections[0].groundKind, 1);
    EXPECT_EQ(ds.groundSections.sections[0].embedment[0], 2) << "the whole record of B";
    EXPECT_EQ(ds.groundSections.sections[1].groundKind, 0);
    EXPECT_EQ(label("lbl_gm3_1"), q("砂質土地盤"));

    // A lowered count keeps B in memory; the file holds A only.
    resetDataToDefaults(ds);
    sections({1, 3}, 2);
    page->fillSectionTypes();
    page->controls().combo("cbo_gm3")->setCurrentIndex(1);
    EXPECT_FALSE(tab->isTabEnabled(2));
    storeAll();
    EXPECT_EQ(ds.groundSections.GroundSectionCount, 1);
    EXPECT_EQ(ds.groundSections.sections[1].groundKind, 3);
    test::TempFolder folder;
    ASSERT_TRUE(saveProjectData(ds, (folder.path() / "g").string(), kSaveDataFile).ok());
    DataSet back;
    resetDataToDefaults(back);
    ASSERT_TRUE(loadProjectData(back, folder.path() / "g.QJ3").ok());
    EXPECT_EQ(back.groundSections.GroundSectionCount, 1);
    EXPECT_EQ(back.groundSections.sections[0].groundKind, 1);
    EXPECT_EQ(back.groundSections.sections[1].groundKind, 0);
}

TEST_F(GroundPageTest, LevelTableAndFramesByKind) {
    sections({2, 1}, 2);
    ds.groundSections.sections[0].embedment = {2.0, 0, 3.5, 0};
    ds.groundSections.sections[1].embedment = {2.5, 0, 0, 0};
    ds.conditions.DesignStandard = 1;
    sectionView().blockYMin = -12.5;
    page->fillSectionTypes();
    choose(1);
    EXPECT_EQ(levelLabel("Lbl_SijLv", 0), "-12.500");
    EXPECT_EQ(levelLabel("Lbl_SijLv", 1), "-14.500");
    EXPECT_EQ(levelLabel("Lbl_SijLv", 2), "-18.000");
    EXPECT_EQ(levelLabel("Lbl_SijNm", 2), q("粘性土面"));
    EXPECT_EQ(page->sketchPicture(), 2);
    // Typing a new ＤN1 and leaving it redraws the second row at once.
    test::typeInto(field(4), "1.25");
    EXPECT_EQ(levelLabel("Lbl_SijLv", 2), "-15.750");
    // Depths of five digits: the levels show whole, their minus first (once cut off, a level of
    // "-10012.500" read "10012.500").
    test::typeInto(field(0), "10000");
    EXPECT_EQ(levelLabel("Lbl_SijLv", 1), "-10012.500");
    EXPECT_EQ(levelLabel("Lbl_SijLv", 2), "-10013.750");
    for (int i : {1, 2}) {
        auto* level = shared->findChild<QLabel*>(form::controlName("Lbl_SijLv", i));
        EXPECT_EQ(form::shownText(level), level->text()) << "not cut";
        const QRect inside = level->contentsRect();
        EXPECT_TRUE(test::startsWithWholeMinus(test::inkRuns(level->grab().toImage(), inside), inside, level->font()))
            << level->text().toStdString();
    }

    // With no block the wall bottom is 0; a sandy section: three frames, six for fishing ports.
    fitSectionView(ds, sectionView());
    choose(2);
    EXPECT_EQ(levelLabel("Lbl_SijLv", 0), "0.000");
    EXPECT_EQ(levelLabel("Lbl_SijLv", 1), "-2.500");
    EXPECT_FALSE(levelShown(2));
    EXPECT_EQ(shownFrames(), (std::vector<int>{0, 3, 5}));
    ds.conditions.DesignStandard = 2;
    choose(1);
    choose(2);
    EXPECT_EQ(shownFrames(), (std::vector<int>{0, 3, 5, 6, 7, 8}));
    EXPECT_EQ(control("fra_gm4_6")->y(), px(3360));
    EXPECT_EQ(page->sketchPicture(), 8);
}

TEST_F(GroundPageTest, LeavingAFieldReformatsIt) {
    sections({1}, 1);
    sectionView().blockYMin = -3;
    page->fillSectionTypes();
    choose(1);
    EXPECT_EQ(levelLabel("Lbl_SijLv", 1), "-4.000");
    test::typeInto(field(0), "");
    EXPECT_EQ(field(0)->text(), "0.000");
    EXPECT_EQ(levelLabel("Lbl_SijLv", 1), "-3.000") << "the sketch's table is redrawn";
    test::typeInto(field(11), "12.3456");
    EXPECT_EQ(field(11)->text(), "12.3");
    test::typeInto(field(13), "12.3456");
    EXPECT_EQ(field(13)->text(), "12.35");
    test::sendFocus(field(8), QEvent::FocusIn);
    EXPECT_EQ(s(hint->text()), "γc：土かぶり用の水上単位体積重量(kN/m3)");
    test::sendFocus(field(11), QEvent::FocusIn);
    EXPECT_EQ(hint->text(), "");
}

// What typing may leave in a field: only what forms a number.
TEST_F(GroundPageTest, FieldsTakeOnlyNumbers) {
    sections({1}, 1);
    page->fillSectionTypes();
    choose(1);
    // Under the number rule: every keystroke is taken, the whole text judged once left.
    for (int i : {0, 11, 13}) {
        EXPECT_TRUE(hasNumberRule(field(i))) << i;
        const QValidator* v = field(i)->validator();
        ASSERT_TRUE(v) << i;
        int at = 0;
        for (QString text : {QString("abc"), QString("--2"), QString("2.5b"), QString("-"), QString("-2.5")})
            EXPECT_EQ(v->validate(text, at), QValidator::Acceptable) << i;
    }
}

TEST_F(GroundPageTest, ProposalOfferAndFactors) {
    sections({1}, 1);
    ds.groundSections.sections[0].bearing.factorSource = 1;  // by formula
    page->fillSectionTypes();
    choose(1);
    EXPECT_FALSE(field(13)->isEnabled());
    field(12)->setText("-1");
    field(13)->setText("-1");
    field(11)->setText("10");
    EXPECT_EQ(label("lbl_gm4_17"), "26.00");
    EXPECT_EQ(field(12)->text(), "26.000");
    EXPECT_EQ(label("lbl_gm4_18"), "8.00");
    EXPECT_EQ(label("lbl_gm4_19"), "11.85");
    EXPECT_EQ(field(13)->text(), "8.000");
    EXPECT_EQ(field(14)->text(), "0.00") << "a value of its own stays";
    page->controls().combo("cbo_gm4")->setCurrentIndex(3);
    EXPECT_EQ(label("lbl_gm4_17"), "29.10");
    EXPECT_FALSE(page->controls().button("cmd_gm4_5")->isEnabled());
    page->controls().combo("cbo_gm4")->setCurrentIndex(6);
    EXPECT_TRUE(page->controls().button("cmd_gm4_5")->isEnabled());
    // The copy button beside φ.
    page->controls().combo("cbo_gm4")->setCurrentIndex(0);
    field(12)->setText("20");
    page->controls().button("cmd_gm4_0")->click();
    EXPECT_EQ(field(12)->text(), "26.000");
}

TEST_F(GroundPageTest, MissingFactorTableIsToldOnceAfterThePageIsDrawn) {
    test::TempFolder empty;
    ds.working.ProgramFolder = empty.path().string();
    ds.conditions.DesignStandard = 1;
    sections({1, 3}, 2);  // a new data set: its factors are the entered (fishing-port) ones
    page->fillSectionTypes();
    QImage atBox;
    std::vector<int> framesAtBox;
    QString levelAtBox;
    watcher.onShow = [&] {
        atBox = parent->grab().toImage();
        framesAtBox = shownFrames();
        levelAtBox = levelLabel("Lbl_SijNm", 1);
    };
    choose(1);
    EXPECT_TRUE(page->controls().option("Opt_Jb_NrNq_0")->isChecked()) << "入力値（漁港）";
    EXPECT_TRUE(watcher.boxes.shown.empty()) << "no box while the page is being filled and laid out";
    settle();
    ASSERT_EQ(watcher.boxes.shown.size(), 1u);
    EXPECT_EQ(watcher.boxes.shown[0].caption, "OpenError");
    EXPECT_EQ(watcher.boxes.shown[0].text, missingTableBox(empty.path()));
    // The section was drawn whole when the box came up: its frames and level table, and the
    // very picture the user keeps seeing after the box.
    EXPECT_EQ(framesAtBox, (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(levelAtBox, q("砂質土面"));
    EXPECT_TRUE(atBox == parent->grab().toImage()) << "the page changed after the box had come up";
    EXPECT_EQ(label("lbl_gm4_18"), "") << "no value, nothing offered";

    // Every later lookup of this run goes without a box: keystrokes, other sections, the
    // page shown again.
    for (const char* phi : {"3", "35", "30.5"}) field(12)->setText(phi);
    field(13)->setText("-1");
    field(12)->setText("31");
    EXPECT_EQ(field(13)->text(), "-1");
    choose(2);
    choose(0);
    page->fillSectionTypes();
    choose(1);
    field(12)->setText("36");
    settle();
    EXPECT_EQ(watcher.boxes.shown.size(), 1u);
    storeAll();
    EXPECT_EQ(ds.groundSections.sections[0].bearing.factorSource, 0) << "the option stays 入力値（漁港）";
}

TEST_F(GroundPageTest, OnlySectionsWithSandPilesLookUpThePilesFactors) {
    // The factors by formula, the table missing: sections without sand piles never read it.
    test::TempFolder empty;
    ds.working.ProgramFolder = empty.path().string();
    sections({1, 2, 3, 6, 4}, 5);
    for (GroundSection& g : ds.groundSections.sections) g.bearing.factorSource = 1;
    ds.groundSections.sections[4].scp[1] = 35;  // φs
    ds.groundSections.sections[4].scp[3] = -1;  // Nγ of the piles asks for the table's value
    page->fillSectionTypes();
    for (int k = 1; k <= 4; ++k) {
        choose(k);
        settle();
        EXPECT_TRUE(watcher.boxes.shown.empty()) << "section " << k;
    }
    choose(5);  // sandy ground and sand piles: φs by the table
    settle();
    ASSERT_EQ(watcher.boxes.shown.size(), 1u);
    EXPECT_EQ(watcher.boxes.shown[0].text, missingTableBox(empty.path()));
    EXPECT_EQ(label("lbl_gm4_26"), "");
    EXPECT_EQ(field(20)->text(), "-1.00") << "nothing offered";
}

TEST_F(GroundPageTest, FrictionAngleDialogResult) {
    sections({1}, 1);
    ds.groundSections.sections[0].bearing.phiFormula = 7;
    ds.groundSections.sections[0].bearing.factorSource = 1;
    page->fillSectionTypes();
    choose(1);
    ASSERT_TRUE(page->controls().button("cmd_gm4_5")->isEnabled());
    int16_t answer = -1;
    FrictionAngleData seen;
    windowServices().showFrictionAngle = [&](FrictionAngleData& d) -> int16_t {
        seen = d;
        if (answer == -1) {
            d.adoptedPhi() = 36.6;
            d.layers.count = 3;
        }
        return answer;
    };
    const GroundSection before = ds.working.GroundSectionWorkingCopy[0];
    EXPECT_EQ(seen.bulkUnitWeight(), 0) << "not opened yet";
    // 取 消 and the close box: nothing changes.
    answer = 0;
    page->controls().button("cmd_gm4_5")->click();
    EXPECT_EQ(seen.bulkUnitWeight(), 10.0) << "the section's worksheet went in";
    EXPECT_EQ(field(12)->text(), "0.000");
    EXPECT_EQ(ds.working.GroundSectionWorkingCopy[0], before);
    // 終  了: φ with three decimals, the factors recomputed, the worksheet kept.
    answer = -1;
    page->controls().button("cmd_gm4_5")->click();
    EXPECT_EQ(field(12)->text(), "36.600");
    EXPECT_EQ(label("lbl_gm4_18"), "49.52");
    EXPECT_EQ(label("lbl_gm4_19"), "40.76");
    EXPECT_EQ(ds.working.GroundSectionWorkingCopy[0].nLayers.count, 3);
    EXPECT_EQ(ds.working.GroundSectionWorkingCopy[0].nLayerSummary.values[5], 36.6);
    storeAll();
    EXPECT_EQ(ds.groundSections.sections[0].bearing.frictionAngle, 36.6);
}

TEST_F(GroundPageTest, ValuesOutOfRangeShowNoOptionAndStay) {
    sections({9}, 1);
    GroundSection& g = ds.groundSections.sections[0];
    g.bearing.phiFormula = 12;
    g.bearing.factorSource = 4;
    g.bearingMethod = {7, -2};
    page->fillSectionTypes();
    EXPECT_EQ(page->group("kinds")->checkedId(), -1);
    EXPECT_TRUE(tab->isTabEnabled(1));
    choose(1);
    EXPECT_EQ(page->controls().combo("cbo_gm4")->currentIndex(), -1);
    for (const char* group : {"factorSource", "fishingMethod", "nqRule"})
        EXPECT_EQ(page->group(group)->checkedId(), -1) << group;
    storeAll();
    const GroundSection& after = ds.groundSections.sections[0];
    EXPECT_EQ(after.groundKind, 9);
    EXPECT_EQ(after.bearing.phiFormula, 12);
    EXPECT_EQ(after.bearing.factorSource, 4);
    EXPECT_EQ(after.bearingMethod, (std::array<int16_t, 2>{7, -2}));
}

// Fill and store without an edit keep every example's ground sections, apart from the
// decimals the fields show.
// The page built at the program's font, which decides what fits.
class GroundPageAtProgramFontTest : public GroundPageTest {
protected:
    test::ProgramFont font;
};

// Each φ formula of the list shows whole once chosen, and the list stands inside the sandy
// frame, clear of the button beside it and of the clay frame to its right.
TEST_F(GroundPageAtProgramFontTest, EveryFrictionAngleFormulaShowsWholeOnceChosen) {
    loadExample("caisson_n_value");
    page->fillSectionTypes();
    choose(1);
    QComboBox* list = page->controls().combo("cbo_gm4");
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 7);
    for (int i = 0; i < list->count(); ++i) {
        list->setCurrentIndex(i);
        QStyleOptionComboBox opt;
        opt.initFrom(list);
        opt.currentText = list->currentText();
        const QRect field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list);
        EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(list->currentText()), field.width())
            << s(list->currentText());
    }
    const QWidget* sandy = control("fra_gm4_0");
    EXPECT_TRUE(sandy->rect().contains(list->geometry()));
    EXPECT_FALSE(list->geometry().intersects(control("cmd_gm4_5")->geometry())) << "the φ button";
    EXPECT_LT(sandy->geometry().right(), control("fra_gm4_1")->geometry().left()) << "the clay frame";
    EXPECT_TRUE(shared->rect().contains(sandy->geometry()));
}

// The frames without a caption draw no border, and each box of the clay section takes the
// clicks over its whole face: the frame of ＤN1 and ＤN2 reaches into the frame below it.
TEST_F(GroundPageAtProgramFontTest, FramesWithoutACaptionDrawNoBorderAndLeaveTheirBoxesFree) {
    loadExample("caisson_clay");
    page->fillSectionTypes();
    choose(1);
    QApplication::processEvents();
    ASSERT_TRUE(control("fra_gm4_4")->isVisible());
    ASSERT_TRUE(control("fra_gm4_4")->geometry().intersects(control("fra_gm4_5")->geometry()))
        << "the layout's places overlap";
    for (int f : {3, 4, 5, 6}) {
        QWidget* frame = control("fra_gm4_" + std::to_string(f));
        QImage own(frame->size(), QImage::Format_ARGB32_Premultiplied);
        own.fill(Qt::transparent);
        frame->render(&own, QPoint(), QRegion(), QWidget::RenderFlags());
        int drawn = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) drawn += qAlpha(own.pixel(x, y)) != 0;
        EXPECT_EQ(drawn, 0) << "fra_gm4_" << f << " draws a border";
    }
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* e : shared->findChildren<QLineEdit*>())
        if (e->isVisible()) boxes.push_back(e);
    ASSERT_GE(boxes.size(), 11u);
    for (QLineEdit* e : boxes) {
        const QRect r(e->mapTo(shared, QPoint(0, 0)), e->size());
        for (const QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()}) {
            const QPoint inside = p + QPoint(p.x() > r.center().x() ? -1 : 1, p.y() > r.center().y() ? -1 : 1);
            QWidget* hit = shared->childAt(inside);
            EXPECT_TRUE(hit == e || e->isAncestorOf(hit))
                << s(e->objectName()) << " at " << inside.x() << "," << inside.y() << " is under "
                << (hit ? s(hit->objectName()) : std::string("nothing"));
        }
        for (QLineEdit* other : boxes) {
            if (other == e) continue;
            EXPECT_FALSE(r.intersects(QRect(other->mapTo(shared, QPoint(0, 0)), other->size())))
                << s(e->objectName()) << " and " << s(other->objectName());
        }
    }
}

TEST_F(GroundPageTest, FillAndStoreOfEveryExampleKeepTheData) {
    for (const char* name : {"block_wall", "block_wall_back_fill", "caisson_berm", "caisson_breakwater", "caisson_clay",
                             "caisson_limit_state", "caisson_n_value", "caisson_tsunami", "fishing_port_goda"}) {
        loadExample(name);
        const GroundSectionTable before = ds.groundSections;
        page->fillSectionTypes();
        for (int k = 1; k <= before.GroundSectionCount; ++k) choose(k);
        storeAll();
        GroundSectionTable after = ds.groundSections;
        ASSERT_EQ(after.GroundSectionCount, before.GroundSectionCount) << name;
        for (int sct = 0; sct < before.GroundSectionCount; ++sct) {
            GroundSection b = before.sections[sct], a = after.sections[sct];
            for (int i = 0; i < ground::kFieldCount; ++i) {
                double* av = ground::fieldOf(a, i);
                double* bv = ground::fieldOf(b, i);
                if (!av) continue;
                const double tolerance = 0.5 * std::pow(10.0, -ground::fieldDecimals(i)) + 1e-9;
                EXPECT_NEAR(*av, *bv, tolerance) << name << " section " << sct << " field " << i;
                *av = *bv;
            }
            EXPECT_EQ(a, b) << name << " section " << sct;
        }
    }
}

}  // namespace
}  // namespace design
