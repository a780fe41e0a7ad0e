// The floating-stability dialog offscreen: the caisson list and its colours, the switch to
// the off-centre calculation by an arbitrary load, the inputs through the boxes and the
// input file, the rows of each status, the worked example of the caisson example; and once
// in the whole program, from the menu down to the printed report.
#include "design/checks/floating_dialog.h"

#include "design/checks/checks_program_test_support.h"
#include "design/checks/floating_files.h"
#include "design/checks/floating_test_support.h"
#include "design/model/block_outline.h"
#include "design/pages/page_input_test_support.h"
#include "design/shell/page_test_support.h"
#include "design/widgets/refusal_signal.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace design {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using design::testing::exampleCaisson;

std::string s(const QString& q) { return q.toStdString(); }
QColor colour(const QLabel* l) { return l->palette().color(QPalette::WindowText); }
const QColor kBlue(0, 0, 255), kRed(255, 0, 0), kBlack(0, 0, 0);

class FloatingDialogTest : public test::PageTest {
protected:
    void SetUp() override {
        test::PageTest::SetUp();
        test::nameCheckDataSet(ds, folder.path(), data.path(), 22);
        ds.conditions.SeawaterUnitWeight = 10.1;
        ds.report.RoundingSwitches = {1, 0};
    }
    void TearDown() override {
        dialog.reset();
        test::PageTest::TearDown();
    }
    void putCaisson(int slot, const CaissonBlockPart& k) {
        BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
        b.blockType = kBlockCaisson;
        b.caisson = k;
        buildBlockOutline(ds, slot);
    }
    FloatingStabilityDialog& open() {
        dialog.reset();
        dialog = std::make_unique<FloatingStabilityDialog>(parent.get(), ds, notifier, folder.path(), clock);
        dialog->load();
        dialog->show();
        QApplication::processEvents();
        return *dialog;
    }
    Lines row(bool upper) const {
        Lines out;
        for (int i = 0; i < 12; ++i) out.push_back(s(dialog->valueLabel(upper, i)->text()));
        for (int i = 0; i < 3; ++i) out.push_back(s(dialog->verdictLabel(upper, i)->text()));
        return out;
    }
    Lines boxTexts() const { return test::boxTextsSince(notifier.boxes); }
    std::optional<Lines> file(const fs::path& p) const { return platform::readTextLines(p); }
    fs::path kfd() const { return data.path() / "堤.KFD"; }

    test::TempFolder folder, data;
    platform::FixedClock clock{platform::makeTime(2026, 12, 17, 9, 5, 7)};
    std::unique_ptr<FloatingStabilityDialog> dialog;
};

const Lines kDashes(15, "----");

TEST_F(FloatingDialogTest, TheCaissonListStepsRoundAndNamesOffCentreCaissonsInRed) {
    CaissonBlockPart centred = exampleCaisson();
    centred.name = "中央";
    CaissonBlockPart oneSided = exampleCaisson();
    oneSided.name = "片側";
    oneSided.footingType = 6;
    CaissonBlockPart uneven = exampleCaisson();
    uneven.name = "非対称";
    design::testing::setRooms(uneven, {3.0, 3.5, 3.0, 3.0}, {3.68, 3.68, 3.68, 3.68, 3.68});
    putCaisson(2, centred);
    putCaisson(5, oneSided);
    putCaisson(9, uneven);
    FloatingStabilityDialog& d = open();
    EXPECT_EQ(d.caissonSlots(), (std::vector<int16_t>{2, 5, 9}));
    EXPECT_EQ(s(d.letterLabel()->text()), " C ");
    EXPECT_EQ(s(d.positionLabel()->text()), " 1/3 ");
    EXPECT_EQ(s(d.nameLabel()->text()), "中央");
    EXPECT_EQ(colour(d.nameLabel()), kBlue);
    EXPECT_TRUE(d.stepButton(0)->isVisible());
    d.stepButton(0)->click();
    EXPECT_EQ(s(d.letterLabel()->text()), " J ");
    EXPECT_EQ(s(d.positionLabel()->text()), " 3/3 ");
    EXPECT_EQ(colour(d.nameLabel()), kRed);
    d.stepButton(1)->click();
    d.stepButton(1)->click();
    EXPECT_EQ(s(d.letterLabel()->text()), " F ");
    EXPECT_EQ(s(d.nameLabel()->text()), "片側");
    EXPECT_EQ(colour(d.nameLabel()), kRed);

    // Three rooms of 3.0, 3.5, 3.0 are symmetric; one caisson hides the steps.
    for (int slot : {2, 5}) ds.blocks.slots[static_cast<std::size_t>(slot)].blockType = kBlockEmpty;
    ds.blocks.slots[9].caisson.width = 12.5;
    design::testing::setRooms(ds.blocks.slots[9].caisson, {3.0, 3.5, 3.0}, {3.68, 3.68, 3.68, 3.68, 3.68});
    FloatingStabilityDialog& one = open();
    EXPECT_EQ(colour(one.nameLabel()), kBlue);
    EXPECT_EQ(s(one.positionLabel()->text()), " 1/1 ");
    EXPECT_FALSE(one.stepButton(0)->isVisible());
    EXPECT_FALSE(one.stepButton(1)->isVisible());
    // The result rows start empty; the upper layer thicknesses are hidden.
    EXPECT_EQ(row(true), Lines(15, ""));
    for (int i = 7; i <= 9; ++i) EXPECT_FALSE(one.valueLabel(true, i)->isVisible()) << i;
    EXPECT_TRUE(one.valueLabel(false, 8)->isVisible());
}

TEST_F(FloatingDialogTest, ALoadOffTheMiddleMakesTheCaissonOffCentreWhileTheDialogIsOpen) {
    // Width 10 after a footing of 1.5: the middle at 6.5.
    CaissonBlockPart k = exampleCaisson();
    k.width = 10;
    k.footingLength = 1.5;
    design::testing::setRooms(k, {2.1, 2.1, 2.1, 2.1}, {3.68, 3.68, 3.68, 3.68, 3.68});
    putCaisson(0, k);
    FloatingStabilityDialog& d = open();
    test::typeInto(d.box(17), "100");
    test::typeInto(d.box(18), "6.5");
    d.calculateButton()->click();
    EXPECT_FALSE(d.offCentre(0));
    EXPECT_NE(row(true)[0], "----") << "the centred calculation fills the upper row";

    test::typeInto(d.box(18), "6.6");
    d.calculateButton()->click();
    EXPECT_TRUE(d.offCentre(0));
    EXPECT_EQ(row(true), kDashes) << "status 2: the upper row is not computed";
    EXPECT_NE(row(false)[0], "----");
    EXPECT_EQ(colour(d.nameLabel()), kBlue) << "the name's colour follows at the next showing";

    // Taking the load away does not make it centred again.
    test::typeInto(d.box(17), "0");
    d.calculateButton()->click();
    EXPECT_TRUE(d.offCentre(0));
    EXPECT_EQ(row(true), kDashes);
    // The next opening starts from the caisson's own shape.
    EXPECT_FALSE(open().offCentre(0));
}

TEST_F(FloatingDialogTest, TheInputFileOlderFormsSeawaterAndFocusFormats) {
    putCaisson(0, exampleCaisson());
    // A file of the first group only.
    Lines eleven = floatingInputLines(defaultFloatingInputs());
    eleven.resize(11);
    eleven[0] = "0.25";
    eleven[6] = "0.002";
    eleven[10] = "1";
    ASSERT_TRUE(platform::writeTextLines(kfd(), eleven));
    FloatingStabilityDialog& d = open();
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(s(d.box(0)->text()), "0.250");
    EXPECT_EQ(s(d.box(6)->text()), "0.0020");
    EXPECT_TRUE(d.matOption(1)->isChecked());
    for (auto [i, text] : {std::pair{10, "0.000"},
                           {11, "22.600"},
                           {12, "押さえｺﾝｸﾘｰﾄ"},
                           {13, "1.000"},
                           {14, "1.000"},
                           {15, "0.000"},
                           {16, ""},
                           {17, "0.000"},
                           {18, "0.000"},
                           {19, "0.000"}})
        EXPECT_EQ(s(d.box(i)->text()), text) << i;
    EXPECT_FALSE(d.seawaterCheck()->isChecked());

    // Focus rules: numbers in their format, other texts as they stand.
    test::typeInto(d.box(6), "0.01");
    test::typeInto(d.box(7), "2");
    test::typeInto(d.box(2), "鉄");
    test::typeInto(d.box(3), "1m");
    EXPECT_EQ(s(d.box(6)->text()), "0.0100");
    EXPECT_EQ(s(d.box(7)->text()), "2.000");
    EXPECT_EQ(s(d.box(2)->text()), "鉄");
    EXPECT_EQ(s(d.box(3)->text()), "1m");

    // Seawater with a stabiliser 2 of 0.5: calculated and stored as 0.
    test::typeInto(d.box(3), "0");
    test::typeInto(d.box(7), "0.01");
    test::typeInto(d.box(10), "0.5");
    d.seawaterCheck()->setChecked(true);
    d.calculateButton()->click();
    const auto stored = file(kfd());
    ASSERT_TRUE(stored && stored->size() == 22u);
    EXPECT_EQ((*stored)[11], "0");
    EXPECT_EQ((*stored)[2], "鉄");
    EXPECT_EQ((*stored)[21], "1");
    FloatingStabilityDialog& again = open();
    EXPECT_EQ(s(again.box(10)->text()), "0.000");
    EXPECT_EQ(s(again.box(11)->text()), "0.000");
    EXPECT_TRUE(again.seawaterCheck()->isChecked());

    // A file that breaks off inside a group: the box names it, the groups read whole stay.
    Lines broken = *stored;
    broken.resize(13);
    broken[0] = "0.75";
    ASSERT_TRUE(platform::writeTextLines(kfd(), broken));
    FloatingStabilityDialog& damaged = open();
    EXPECT_EQ(boxTexts(), (Lines{floatingInputFileMessage(kfd(), 14)}));
    EXPECT_EQ(s(damaged.box(0)->text()), "0.750");
    EXPECT_EQ(s(damaged.box(11)->text()), "22.600");

    // Untitled: the file is not read.
    notifier.boxes.shown.clear();
    ds.working.DataName = std::string(kUntitled);
    EXPECT_EQ(s(open().box(0)->text()), "0.000");
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(FloatingDialogTest, TheRowsOfAStableAndOfAnOffCentreCaissonAndThePageName) {
    putCaisson(1, exampleCaisson());
    CaissonBlockPart oneSided = exampleCaisson();
    oneSided.footingType = 6;
    putCaisson(4, oneSided);
    ds.working.PageNumberTable[22] = 31;
    FloatingStabilityDialog& d = open();
    // 20000 kN at the middle of the bottom (1.0 + 16 / 2 = 9): stable before loading.
    test::typeInto(d.box(17), "20000");
    test::typeInto(d.box(18), "9");
    d.calculateButton()->click();
    EXPECT_NE(row(true)[0], "----");
    EXPECT_EQ(row(true)[12], "OK");
    EXPECT_EQ(colour(d.verdictLabel(true, 0)), kBlue);
    EXPECT_EQ(row(false), kDashes);
    EXPECT_TRUE(fs::exists(folder.path() / "31FYJ00.PDT"));
    EXPECT_FALSE(fs::exists(folder.path() / "31FYJ01.PDT"));

    // The second of the list, off-centre by its footing: the page of position 1.
    test::typeInto(d.box(17), "0");
    d.stepButton(1)->click();
    d.calculateButton()->click();
    EXPECT_EQ(row(true), kDashes);
    EXPECT_NE(row(false)[3], "----");
    const QColor gx = colour(d.valueLabel(false, 3));
    EXPECT_TRUE(gx == kBlue || gx == kRed);
    EXPECT_EQ(colour(d.valueLabel(false, 5)), gx);
    const auto page = file(folder.path() / "31FYJ01.PDT");
    ASSERT_TRUE(page && page->size() > 2u);
    EXPECT_EQ((*page)[1], "  26  12  17  09  05  07        ");
    EXPECT_TRUE(d.pagesWritten());
}

// 乾舷許容値 typed with the input method on, "１２．５", is 12.5: the freeboards of the caisson
// example, 8.679 before and 7.565 after the stabiliser (the worked example below), both below
// it: OUT, OUT, as with "12.5" typed.
TEST_F(FloatingDialogTest, AFullWidthAllowableFreeboardIsTheNumberItShows) {
    loadExample("caisson_breakwater");
    test::nameCheckDataSet(ds, folder.path(), data.path(), 22);
    for (const char* typed : {"１２．５", "12.5"}) {
        SCOPED_TRACE(typed);
        FloatingStabilityDialog& d = open();
        d.activateWindow();
        QLineEdit* freeboard = d.box(13);
        freeboard->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        test::typeKeys(typed);
        d.calculateButton()->click();
        EXPECT_EQ(s(freeboard->text()), "12.500");
        EXPECT_EQ(row(true)[10], "8.679");
        EXPECT_EQ(row(false)[10], "7.565");
        EXPECT_EQ(row(true)[13], "OUT");
        EXPECT_EQ(row(false)[13], "OUT");
    }
}

// "1,5" typed into 乾舷許容値 and 計算 clicked with the mouse: the box refuses the comma as the
// press moves the focus, and 計算 runs on nothing: the results stay as they were, the sign
// stands at the box. Typed again as 12.5, 計算 shows the results of 12.5.
TEST_F(FloatingDialogTest, AClickOnCalculateAfterARefusedFreeboardCalculatesNothing) {
    loadExample("caisson_breakwater");
    test::nameCheckDataSet(ds, folder.path(), data.path(), 22);
    FloatingStabilityDialog& d = open();
    QApplication::setActiveWindow(&d);
    const Lines upper = row(true), lower = row(false);
    QLineEdit* freeboard = d.box(13);
    const QString kept = freeboard->text();
    freeboard->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    test::typeKeys("1,5");
    QTest::mouseClick(d.calculateButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(freeboard->text(), kept);
    EXPECT_EQ(row(true), upper) << "no result of the value kept";
    EXPECT_EQ(row(false), lower);
    const QLabel* sign = refusalSign(&d);
    ASSERT_TRUE(sign);
    EXPECT_EQ(refusalSignControl(sign), freeboard);
    freeboard->selectAll();
    test::typeKeys("12.5");
    QTest::mouseClick(d.calculateButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(row(true)[10], "8.679");
    EXPECT_FALSE(refusalSign(&d));
}

// The caisson example's caisson with the dialog's defaults: bare, GM -0.433 against 0.466
// (unstable); with 0.780 of sand in the rooms GM 0.530 against 0.522.
TEST_F(FloatingDialogTest, TheCaissonExampleWithTheDefaults) {
    loadExample("caisson_breakwater");
    test::nameCheckDataSet(ds, folder.path(), data.path(), 22);
    FloatingStabilityDialog& d = open();
    ASSERT_EQ(d.caissonSlots().size(), 1u);
    EXPECT_EQ(colour(d.nameLabel()), kBlue);
    d.calculateButton()->click();
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(row(true), (Lines{"-0.433", "0.466", "9.321", "9.000", "7.310", "9.000", "4.614", "0.000", "0.000",
                                "0.000", "8.679", "----", "OUT", "OK", "----"}));
    EXPECT_EQ(colour(d.valueLabel(true, 0)), kBlack);
    EXPECT_EQ(colour(d.verdictLabel(true, 0)), kRed);
    EXPECT_EQ(colour(d.verdictLabel(true, 1)), kBlue);
    EXPECT_EQ(colour(d.verdictLabel(true, 2)), kBlack);
    EXPECT_EQ(row(false), (Lines{"0.530", "0.522", "10.435", "9.000", "6.664", "9.000", "5.170", "0.000", "0.780",
                                 "0.000", "7.565", "----", "OK", "OK", "----"}));
    EXPECT_EQ(colour(d.verdictLabel(false, 0)), kBlue);
    EXPECT_EQ(file(data.path() / "堤.KFU"), (Lines{"1", "10.435", "0", "0"}));
    EXPECT_EQ(file(kfd()), floatingInputLines(defaultFloatingInputs()));
    const auto page = file(folder.path() / "22FYJ00.PDT");
    ASSERT_TRUE(page);
    for (const char* line : {"$R   28 ",
                             "01   ケーソン 重量・重心   γ=24.000 (kN/m$U3$Z)",
                             "03  16.000×20.000× 0.800     ",
                             "03   0.200× 0.200×17.200×1/2",
                             "$0  VEY_FU05.PFM",
                             "01   30465.720",
                             "04    33.800",
                             "05  10.1",
                             "08   9.321",
                             "01  L・B",
                             "04    6826.667",
                             "04  -0.433",
                             "06   0.466",
                             "05  ＜",
                             "07  ＜",
                             "08  OUT",
                             "$1  2行.PFM",
                             "00  不安定であるため、安定材を投入する。",
                             "04   0.530",
                             "06   0.522",
                             "05  ＞",
                             "07  ≧",
                             "08  OK"})
        EXPECT_NE(std::find(page->begin(), page->end(), line), page->end()) << line;
    const auto figure = file(folder.path() / "M_FU000.PZK");
    ASSERT_TRUE(figure);
    for (const char* line : {"46  26", "A 1500 1387  10 2", "A 1500 1435  10 2", "A 1500 1687  10 2", "Gy=7.310"})
        EXPECT_NE(std::find(figure->begin(), figure->end(), line), figure->end()) << line;
}

// Any text of the result rows that reports a value no calculation can give: an infinity, no
// number, a verdict, or more than the 4 + 1 + 3 characters of a metre value "0.000" that the
// caisson's dimensions allow.
bool reportsAValue(const std::string& text) {
    for (const char* bad : {"inf", "nan", "Infinity", "OK"})
        if (text.find(bad) != std::string::npos) return true;
    return text.size() > 9;
}

// Inputs with which no caisson floats: a layer thickness or unit weight below 0, an arbitrary
// load that leaves no draft above 0, values too large for the arithmetic. Each is told in its box;
// both rows show "----", and no page, figure or result file is written (the inputs are).
// A unit weight that counts as zero still takes its default.
TEST_F(FloatingDialogTest, ImpossibleInputsShowNoResultAndWriteNoPage) {
    putCaisson(0, exampleCaisson());
    const std::string negative = "が負の値のため、浮遊時の安定を計算できません。\n入力値を確認して下さい。";
    const std::string noDraft =
        "喫水が 0 以下となるため、浮遊時の安定を計算できません。\n任意荷重 重量と各層の厚さを確認して下さい。";
    const std::string big = "が大きすぎるため、浮遊時の安定を計算できません。\n入力値を確認して下さい。";
    struct Case {
        int box;
        const char* text;
        const char* loadX;  // 9: the middle of the caisson (1.0 + 16 / 2), 0: off-centre
        std::string message;
    };
    const Case cases[] = {
        {4, "-5", "9", "安定材１ 単重" + negative},
        {4, "-1e20", "9", "安定材１ 単重" + negative},
        {4, "-1e308", "0", "安定材１ 単重" + negative},
        {1, "-5", "0", "バラスト材単重" + negative},
        {9, "-5", "9", "摩擦増大マット単重" + negative},
        {11, "-5", "9", "安定材２ 単重" + negative},
        // -1e10 kN against the caisson's 30 465.72 kN: a draft far below 0; -1e20 kN is of
        // no size a load can have.
        {17, "-1e10", "9", noDraft},
        {17, "-1e10", "0", noDraft},
        {17, "-1e20", "9", "任意荷重 重量" + big},
        {17, "-1e308", "9", "任意荷重 重量" + big},
        {3, "-1e20", "9", "安定材１ 厚さ" + negative},
        {0, "-5", "0", "バラスト材厚さ" + negative},
        {8, "-5", "9", "摩擦増大マット厚さ" + negative},
        {10, "-1e20", "9", "安定材２ 厚さ" + negative},
        {1, "-5", "9", "バラスト材単重" + negative},
        {17, "1e308", "9", "任意荷重 重量" + big},
        {4, "1e308", "9", "安定材１ 単重" + big},
        // Values of magnitude 1e15 or more are of no caisson, entered or computed.
        {0, "1e20", "9", "バラスト材厚さ" + big},
        {0, "1e308", "0", "バラスト材厚さ" + big},
        {15, "1e308", "9", "据付時マウンド水深" + big},
        {8, "1e308", "9", "摩擦増大マット厚さ" + big},
        {13, "1e308", "9", "乾舷許容値" + big},
        {13, "-1e15", "0", "乾舷許容値" + big},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("Txt_Inp(") + std::to_string(k.box) + ") = " + k.text + ", X " + k.loadX);
        const std::size_t before = notifier.boxes.shown.size();
        FloatingStabilityDialog& d = open();
        test::typeInto(d.box(k.box), k.text);
        if (k.box != 17) test::typeInto(d.box(17), "100");
        test::typeInto(d.box(18), k.loadX);
        d.calculateButton()->click();
        EXPECT_EQ(test::boxTextsSince(notifier.boxes, before), Lines{k.message});
        EXPECT_EQ(row(true), kDashes);
        EXPECT_EQ(row(false), kDashes);
        for (bool upper : {true, false})
            for (const std::string& t : row(upper)) EXPECT_FALSE(reportsAValue(t)) << t;
        EXPECT_FALSE(fs::exists(folder.path() / "22FYJ00.PDT"));
        EXPECT_FALSE(fs::exists(folder.path() / "M_FU000.PZK"));
        EXPECT_FALSE(fs::exists(folder.path() / "M_FU001.PZK"));
        EXPECT_FALSE(fs::exists(data.path() / "堤.KFU"));
        const auto inputs = file(kfd());
        ASSERT_TRUE(inputs) << "the inputs are kept";
        for (const std::string& l : *inputs)
            for (const char* bad : {"inf", "nan", "Infinity"}) EXPECT_EQ(l.find(bad), std::string::npos) << l;
        EXPECT_FALSE(d.pagesWritten());
        for (const fs::path& f : {kfd(), data.path() / "堤.KFU", folder.path() / "22FYJ00.PDT",
                                  folder.path() / "M_FU000.PZK", folder.path() / "M_FU001.PZK"})
            fs::remove(f);
    }
    // A refused run leaves nothing of an earlier run of the caisson beside its inputs; another
    // caisson's figure stays.
    {
        test::writeFile(folder.path() / "M_FU010.PZK", "other\r\n");
        FloatingStabilityDialog& d = open();
        d.calculateButton()->click();
        ASSERT_TRUE(fs::exists(folder.path() / "22FYJ00.PDT"));
        ASSERT_TRUE(fs::exists(data.path() / "堤.KFU"));
        ASSERT_FALSE(platform::fileNamesNoCase(folder.path(), "M_FU00?.PZK").empty());
        test::typeInto(d.box(0), "1e20");
        d.calculateButton()->click();
        EXPECT_EQ(row(false), kDashes);
        EXPECT_FALSE(fs::exists(folder.path() / "22FYJ00.PDT"));
        EXPECT_TRUE(platform::fileNamesNoCase(folder.path(), "M_FU00?.PZK").empty());
        EXPECT_FALSE(fs::exists(data.path() / "堤.KFU"));
        EXPECT_TRUE(fs::exists(kfd()));
        EXPECT_TRUE(fs::exists(folder.path() / "M_FU010.PZK"));
        fs::remove(folder.path() / "M_FU010.PZK");
        fs::remove(kfd());
    }
    // 0 and what counts as 0 take the default of 18.0: GM 0.530 after 0.780 of sand.
    for (const char* zero : {"0", "-0.00001"}) {
        SCOPED_TRACE(zero);
        FloatingStabilityDialog& d = open();
        test::typeInto(d.box(4), zero);
        d.calculateButton()->click();
        EXPECT_EQ(row(false)[0], "0.530");
        EXPECT_EQ(row(false)[8], "0.780");
        EXPECT_TRUE(fs::exists(folder.path() / "22FYJ00.PDT"));
    }
}

TEST_F(FloatingDialogTest, AFileThatCannotBeCreatedIsNamedAndTheDialogStays) {
    putCaisson(0, exampleCaisson());
    fs::create_directory(folder.path() / "22FYJ00.PDT");
    FloatingStabilityDialog& d = open();
    d.calculateButton()->click();
    ASSERT_EQ(notifier.boxes.shown.size(), 1u);
    EXPECT_EQ(notifier.boxes.shown[0].text,
              "--- ERROR ---\n\nファイル[" + (folder.path() / "22FYJ00.PDT").string() +
                  "]に書き込めません!\n同じ名前のフォルダがあります。");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(row(false)[0], "0.530");
    EXPECT_FALSE(d.pagesWritten());
    EXPECT_TRUE(fs::exists(kfd()));
}

// A new user's way: the caisson example opened, "浮遊時検討", "計   算" with the defaults,
// back, then "帳票印刷" without any engine run, and the report the viewer prints.
TEST(FloatingDialogProgram, TheCaissonExampleReachesThePrintedReport) {
    test::ProgramOnExample p("caisson_breakwater", {installFloatingStabilityDialog});
    ASSERT_TRUE(p.started.window);
    MainWindow& main = p.window();
    main.openDataFile(p.original.string(), 1);
    const fs::path folder = p.programFolder.path();
    const std::size_t boxesBefore = p.notifier.boxes.shown.size();
    bool shown = false;
    test::whenShown<FloatingStabilityDialog>([&](FloatingStabilityDialog& d) {
        shown = true;
        EXPECT_EQ(d.parentWidget(), &main);
        d.calculateButton()->click();
        Lines upper, lower;
        for (int i = 0; i < 12; ++i) {
            upper.push_back(s(d.valueLabel(true, i)->text()));
            lower.push_back(s(d.valueLabel(false, i)->text()));
        }
        EXPECT_EQ(upper[0], "-0.433");
        EXPECT_EQ(s(d.verdictLabel(true, 0)->text()), "OUT");
        EXPECT_EQ(lower[0], "0.530");
        EXPECT_EQ(lower[8], "0.780");
        EXPECT_EQ(s(d.verdictLabel(false, 0)->text()), "OK");
        d.closeButton()->click();
    });
    main.menuAction("MnuFuyuji")->trigger();
    ASSERT_TRUE(shown);
    EXPECT_EQ(p.notifier.boxes.shown.size(), boxesBefore) << "no box";
    EXPECT_NE(data().working.FloatingPagesWritten, 0);
    EXPECT_FALSE(platform::findFileNoCase(folder, "VEXRES.DAT")) << "no engine run";

    // The print command starts the viewer on the pages (a stand-in records its call).
    const fs::path viewer = folder / "viewplk2007";
    const fs::path realViewer = fs::read_symlink(viewer);
    fs::remove(viewer);
    test::writeScript(viewer, "echo \"$@\" > viewer_called.txt\n");
    main.menuAction("printout")->trigger();
    EXPECT_EQ(p.notifier.boxes.shown.size(), boxesBefore) << "no \"未計算\" box";
    EXPECT_EQ(platform::readTextLines(folder / "viewer_called.txt").value_or(Lines{}), (Lines{"/PDTOPEN"}));
    fs::remove(viewer);
    fs::create_symlink(realViewer, viewer);

    // Both passes with the forms' labels, and both figures.
    const std::string text = test::printedReportText(folder);
    ASSERT_FALSE(text.empty());
    for (const char* shownText : {"ケーソン浮遊時の安定計算", "不安定であるため、安定材を投入する。", "30465.720",
                                  "-0.433", "0.530", "Gy=7.310", "0.780m"})
        EXPECT_NE(text.find(shownText), std::string::npos) << shownText;
    // The forms' labels of both passes.
    for (const std::string label : {"きっ水の計算", "浮遊時の安定（メタセンター高さ）"}) {
        const std::size_t first = text.find(label);
        ASSERT_NE(first, std::string::npos) << label;
        EXPECT_NE(text.find(label, first + 1), std::string::npos) << label << " twice";
    }
    resetServices();
}

}  // namespace
}  // namespace design
