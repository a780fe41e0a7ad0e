// The floating-stability dialog's rules without widgets: the caisson list, its marks and
// texts, the boxes' formats, the result rows by status, and one calculation down to the
// page file, the result file and the input file.
#include "design/checks/floating_dialog_rules.h"

#include <gtest/gtest.h>

#include "design/checks/checks_program_test_support.h"
#include "design/checks/floating_test_support.h"
#include "design/model/block_outline.h"
#include "design/shell/test_support.h"
#include "platform/textfile.h"

namespace design {
namespace {

namespace fs = std::filesystem;
using design::testing::exampleCaisson;
using design::testing::setRooms;
using Lines = std::vector<std::string>;

TEST(FloatingDialogRules, TheCaissonListItsLettersPositionsAndSteps) {
    DataSet ds;
    for (int s : {2, 5, 9}) ds.blocks.slots[static_cast<std::size_t>(s)].blockType = kBlockCaisson;
    ds.blocks.slots[3].blockType = 3;   // a cellular block is not listed
    ds.blocks.slots[20].blockType = 2;  // beyond the slots of blocks
    EXPECT_EQ(floatingCaissonSlots(ds), (std::vector<int16_t>{2, 5, 9}));
    EXPECT_EQ(caissonLetterText(2), " C ");
    EXPECT_EQ(caissonLetterText(9), " J ");
    EXPECT_EQ(caissonLetterText(19), " T ");
    EXPECT_EQ(caissonPositionText(0, 3), " 1/3 ");
    EXPECT_EQ(caissonPositionText(2, 3), " 3/3 ");
    EXPECT_EQ(steppedCaisson(0, 3, -1), 2);  // "<" from the first goes to the last
    EXPECT_EQ(steppedCaisson(2, 3, 1), 0);
    EXPECT_EQ(steppedCaisson(1, 3, 1), 2);
    EXPECT_EQ(steppedCaisson(0, 1, -1), 0);
}

TEST(FloatingDialogRules, OffCentreCaissons) {
    struct Case {
        int footingType;
        std::vector<double> across;
        bool offCentre;
    };
    const std::vector<Case> cases = {
        {1, {3.6, 3.6, 3.6, 3.6}, false},
        {6, {3.6, 3.6, 3.6, 3.6}, true},
        {3, {3.6, 3.6}, true},
        {4, {3.6, 3.6}, true},
        {7, {3.6, 3.6}, true},
        {2, {3.6, 3.6}, false},
        {5, {3.6, 3.6}, false},
        {1, {3.0, 3.5, 3.0, 3.0}, true},
        {1, {3.0, 3.5, 3.0}, false},
        {1, {3.0, 3.5, 3.50005, 3.0}, false},  // within 0.0001
    };
    for (const Case& c : cases) {
        CaissonBlockPart k = exampleCaisson();
        k.footingType = static_cast<int16_t>(c.footingType);
        k.roomWidthsTransverse = {};
        for (std::size_t i = 0; i < c.across.size(); ++i) k.roomWidthsTransverse[i] = c.across[i];
        k.roomCountTransverse = static_cast<int16_t>(c.across.size());
        EXPECT_EQ(caissonIsOffCentre(k), c.offCentre) << c.footingType << " " << c.across.size();
    }
}

TEST(FloatingDialogRules, AnArbitraryLoadOffTheMiddle) {
    // Width 10 after a footing of 1.5: the middle lies at 1.5 + 5 = 6.5.
    CaissonBlockPart k = exampleCaisson();
    k.width = 10;
    k.footingLength = 1.5;
    struct Case {
        int footingType;
        double weight, x;
        bool offCentre;
    };
    const std::vector<Case> cases = {
        {1, 100, 6.5, false}, {1, 100, 6.6, true},    {1, 100, 6.50005, false},
        {1, 0, 6.6, false},   {1, 0.00005, 9, false}, {1, -100, 6.6, true},
        {4, 100, 6.5, false}, {5, 100, 6.5, true},  // no footing before the width: the middle lies at 5.0
        {5, 100, 5.0, false},
    };
    for (const Case& c : cases) {
        k.footingType = static_cast<int16_t>(c.footingType);
        EXPECT_EQ(loadMakesOffCentre(k, c.weight, c.x), c.offCentre) << c.footingType << " " << c.weight << " " << c.x;
    }
}

TEST(FloatingDialogRules, BoxTextsFormatsAndInputs) {
    const FloatingBoxTexts texts = floatingBoxTexts(defaultFloatingInputs());
    const FloatingBoxTexts expected = {
        "0.000", "22.600", "コンクリート", "0.000", "18.000", "砂",    "0.0050", "0.010", "0.000", "0.000",
        "0.000", "22.600", "押さえｺﾝｸﾘｰﾄ", "1.000", "1.000",  "0.000", "",       "0.000", "0.000", "0.000"};
    EXPECT_EQ(texts, expected);

    struct Focus {
        const char* text;
        int box;
        const char* shown;
    };
    for (const Focus& f : std::vector<Focus>{{"1.5", 0, "1.500"},
                                             {"0.002", 6, "0.0020"},
                                             {"-0.25", 18, "-0.250"},
                                             {"2.00049", 7, "2.000"},
                                             {"0.0625", 15, "0.063"},  // a tie rounds away from zero
                                             {"1.5m", 0, "1.5m"},
                                             {"", 1, ""},
                                             {"砂利", 5, "砂利"},
                                             {"12", 16, "12.000"}})  // a name that reads as a number
        EXPECT_EQ(floatingBoxFocusOut(f.text, f.box), f.shown) << f.text;

    FloatingBoxTexts typed = texts;
    typed[10] = "0.5";  // stabiliser 2 thickness
    typed[0] = "１．２";  // full-width, as an input method types it
    typed[17] = "abc";  // no number: 0
    typed[12] = "石";
    const FloatingDialogInputs plain = floatingInputsOfBoxes(typed, true, false);
    EXPECT_EQ(plain.values[kInBallastThickness], 1.2);
    EXPECT_EQ(plain.values[kInStabiliser2Thickness], 0.5);
    EXPECT_EQ(plain.values[kInStabiliser2UnitWeight], 22.6);
    EXPECT_EQ(plain.values[kInLoadWeight], 0);
    EXPECT_EQ(plain.values[kInCentreTolerance], 0.005);
    EXPECT_EQ(plain.names[kNameStabiliser2], "石");
    EXPECT_EQ(plain.matUnderFootingSwitch, 1);
    EXPECT_EQ(plain.seawaterSwitch, 0);
    // Seawater in the rooms: stabiliser 2 is not laid.
    const FloatingDialogInputs seawater = floatingInputsOfBoxes(typed, false, true);
    EXPECT_EQ(seawater.values[kInStabiliser2Thickness], 0);
    EXPECT_EQ(seawater.values[kInStabiliser2UnitWeight], 0);
    EXPECT_EQ(seawater.matUnderFootingSwitch, 0);
    EXPECT_EQ(seawater.seawaterSwitch, 1);
}

Lines texts(const ResultRowView& row) {
    Lines out;
    for (const GridText& c : row.values) out.push_back(c.text);
    for (const GridText& c : row.verdicts) out.push_back(c.text);
    return out;
}

TEST(FloatingDialogRules, TheRowsByStatusWithTheirVerdicts) {
    FloatingStabilityInputs in = design::testing::defaultInputs();
    in.inputValues[kInMoundDepth] = 12;
    in.inputValues[kInClearanceAllowable] = 1;
    in.inputValues[kInFreeboardAllowable] = 1;
    in.resultBefore = {0.4, 0.4, 8.0, 9.0, 7.0, 9.0006, 4.0, 0, 0, 0, 1.0, 0.999};
    in.resultAfter = {0.53, 0.522, 10.435, 9.0, 6.664, 9.005, 5.17, 0, 0.78, 0, 0.9995, 1.5};
    const ResultRowView unfilled = unfilledResultRow();
    const Lines dashes(15, "----");
    EXPECT_EQ(texts(unfilled), dashes);

    // Status 0: the upper row; GM equal to 0.05 d passes, the freeboard equal to its
    // allowance passes, a clearance short of it fails.
    in.calculationStatus = kFloatingStableBefore;
    FloatingRowsView rows = floatingRowsView(in);
    EXPECT_TRUE(rows.hasResult);
    EXPECT_EQ(rows.shownDraft, 8.0);
    EXPECT_EQ(texts(rows.upper), (Lines{"0.400", "0.400", "8.000", "9.000", "7.000", "9.001", "4.000", "0.000", "0.000",
                                        "0.000", "1.000", "0.999", "OK", "OK", "OUT"}));
    EXPECT_EQ(rows.upper.verdicts[0].colour, CellColour::Blue);
    EXPECT_EQ(rows.upper.verdicts[2].colour, CellColour::Red);
    EXPECT_EQ(rows.upper.values[kResGx].colour, CellColour::Black);
    EXPECT_EQ(texts(rows.lower), dashes);

    // Status 1: both rows, no colouring of Gx and Cx; a freeboard short by 0.0005 fails.
    in.calculationStatus = kFloatingStabiliserLoaded;
    rows = floatingRowsView(in);
    EXPECT_EQ(rows.shownDraft, 10.435);
    EXPECT_EQ(texts(rows.lower), (Lines{"0.530", "0.522", "10.435", "9.000", "6.664", "9.005", "5.170", "0.000",
                                        "0.780", "0.000", "1.000", "1.500", "OK", "OUT", "OK"}));
    EXPECT_EQ(rows.lower.verdicts[1].colour, CellColour::Red);
    EXPECT_EQ(rows.lower.values[kResCx].colour, CellColour::Black);

    // Status 2: the lower row alone, Gx and Cx coloured against the tolerance 0.005.
    in.calculationStatus = kFloatingOffCentre;
    rows = floatingRowsView(in);
    EXPECT_EQ(texts(rows.upper), dashes);
    EXPECT_EQ(rows.lower.values[kResGx].colour, CellColour::Red);  // 0.005 apart: the tolerance fails
    EXPECT_EQ(rows.lower.values[kResCx].colour, CellColour::Red);
    in.resultAfter[kResCx] = 9.0049;
    EXPECT_EQ(floatingRowsView(in).lower.values[kResGx].colour, CellColour::Blue);

    // No mound depth: no clearance value or verdict; no result: dashes throughout.
    in.inputValues[kInMoundDepth] = 0;
    rows = floatingRowsView(in);
    EXPECT_EQ(rows.lower.values[kResPlacingClearance].text, "----");
    EXPECT_EQ(rows.lower.verdicts[2], (GridText{"----", CellColour::Black}));
    in.inputValues[kInMoundDepth] = 12;
    in.inputValues[kInClearanceAllowable] = 0.0001;
    EXPECT_EQ(floatingRowsView(in).lower.verdicts[2].text, "----");
    in.calculationStatus = kFloatingNoResult;
    rows = floatingRowsView(in);
    EXPECT_FALSE(rows.hasResult);
    EXPECT_EQ(texts(rows.upper), dashes);
    EXPECT_EQ(texts(rows.lower), dashes);
}

// One calculation of the example caisson in a named or untitled data set.
struct Calculation {
    test::TempFolder program, data;
    DataSet ds = design::testing::dataSetWith(exampleCaisson());
    platform::RecordingNotifier boxes;
    FloatingCalculationState state;
    FloatingRunPlace place;

    Calculation() {
        buildBlockOutline(ds, 0);
        ds.working.ProgramFolder = program.path().string();
        ds.working.DataName = "堤";
        ds.working.DataPathStem = (data.path() / "堤").string();
        place = {program.path(), 31, platform::makeTime(2026, 3, 4, 5, 6, 7)};
    }
    FloatingRunOutcome run(const FloatingDialogInputs& in = defaultFloatingInputs(), int position = 0) {
        return runFloatingCalculation(ds, 0, position, false, in, place, state, boxes);
    }
    std::optional<Lines> file(const fs::path& p) const { return platform::readTextLines(p); }
    Lines boxTexts() const { return test::boxTextsSince(boxes); }
};

// The box of a file that a folder in its way keeps from being written.
std::string cannotWrite(const fs::path& p) {
    return "--- ERROR ---\n\nファイル[" + p.string() + "]に書き込めません!\n同じ名前のフォルダがあります。";
}

TEST(FloatingDialogRun, TheExampleCaissonWritesItsPageResultAndInputs) {
    Calculation c;
    const FloatingRunOutcome out = c.run(defaultFloatingInputs(), 1);
    EXPECT_TRUE(c.boxTexts().empty());
    EXPECT_TRUE(out.pagesWritten);
    EXPECT_EQ(out.inputs.calculationStatus, kFloatingStabiliserLoaded);
    EXPECT_EQ(texts(out.rows.upper)[0], "-0.433");
    EXPECT_EQ(texts(out.rows.lower)[2], "10.435");
    // Page 31 of the second caisson of the list, with its head lines.
    const auto page = c.file(c.program.path() / "31FYJ01.PDT");
    ASSERT_TRUE(page);
    ASSERT_GE(page->size(), 3u);
    EXPECT_EQ((*page)[0], "浮遊時安定計算");
    EXPECT_EQ((*page)[1], "  26  03  04  05  06  07        ");
    EXPECT_EQ((*page)[2], "$M0 ケーソン浮遊時の安定計算");
    EXPECT_TRUE(fs::exists(c.program.path() / "M_FU000.PZK"));
    EXPECT_TRUE(fs::exists(c.program.path() / "M_FU001.PZK"));
    EXPECT_EQ(c.file(c.data.path() / "堤.KFU"), (Lines{"1", "10.435", "0", "0"}));
    EXPECT_EQ(c.file(c.data.path() / "堤.KFD"), floatingInputLines(defaultFloatingInputs()));

    // Untitled: the side files go to the program folder, nothing beside the last data file.
    fs::remove(c.data.path() / "堤.KFU");
    fs::remove(c.data.path() / "堤.KFD");
    c.ds.working.DataName = std::string(kUntitled);
    FloatingDialogInputs mat = defaultFloatingInputs();
    mat.values[kInMatThickness] = 0.05;
    mat.values[kInMatUnitWeight] = 20;
    c.run(mat);
    EXPECT_TRUE(fs::is_empty(c.data.path()));
    EXPECT_EQ(c.file(c.program.path() / "UNTITLED.KFD"), floatingInputLines(mat));
    const auto result = c.file(c.program.path() / "UNTITLED.KFU");
    ASSERT_TRUE(result && result->size() == 4u);
    EXPECT_EQ(Lines(result->begin() + 2, result->end()), (Lines{"0.05", "20"}));
}

TEST(FloatingDialogRun, FilesThatCannotBeWrittenAreNamedAndTheRowsStillShow) {
    Calculation c;
    fs::create_directory(c.program.path() / "31FYJ00.PDT");
    fs::create_directory(c.program.path() / "M_FU001.PZK");
    fs::create_directory(c.data.path() / "堤.KFU");
    fs::create_directory(c.data.path() / "堤.KFD");
    const FloatingRunOutcome out = c.run();
    EXPECT_EQ(c.boxTexts(), (Lines{cannotWrite(c.program.path() / "31FYJ00.PDT"), cannotWrite(c.data.path() / "堤.KFU"),
                                   cannotWrite(c.data.path() / "堤.KFD")}));
    EXPECT_FALSE(out.pagesWritten);
    EXPECT_EQ(texts(out.rows.lower)[0], "0.530");
    EXPECT_FALSE(fs::exists(c.program.path() / "M_FU000.PZK")) << "no figure without its page";

    // The page written, one figure not.
    fs::remove(c.program.path() / "31FYJ00.PDT");
    c.boxes.shown.clear();
    const FloatingRunOutcome second = c.run();
    EXPECT_TRUE(second.pagesWritten);
    EXPECT_EQ(c.boxTexts(), (Lines{cannotWrite(c.program.path() / "M_FU001.PZK"), cannotWrite(c.data.path() / "堤.KFU"),
                                   cannotWrite(c.data.path() / "堤.KFD")}));
}

TEST(FloatingDialogRun, ACalculationWithoutResultLeavesNoPageAndNoResultFile) {
    Calculation c;
    // No length and no footing: nothing displaced.
    CaissonBlockPart& k = c.ds.blocks.slots[0].caisson;
    k.footingType = 5;
    k.footingLength = k.footingHeight = k.footingHaunch = 0;
    k.length = 0;
    ASSERT_TRUE(platform::writeTextLines(c.program.path() / "31FYJ00.PDT", {"old"}));
    const FloatingRunOutcome out = c.run();
    EXPECT_EQ(c.boxes.shown.size(), 1u) << "the calculation's own box";
    EXPECT_FALSE(out.rows.hasResult);
    EXPECT_FALSE(out.pagesWritten);
    EXPECT_FALSE(fs::exists(c.program.path() / "31FYJ00.PDT"));
    EXPECT_FALSE(fs::exists(c.data.path() / "堤.KFU"));
    EXPECT_TRUE(fs::exists(c.data.path() / "堤.KFD"));
}

// Inputs too large for the arithmetic: whether the bare caisson already has values that are
// no finite numbers or the search runs into them after the first page section, the
// calculation ends with one box, no result row, no page, no figure and no result file.
TEST(FloatingDialogRun, ValuesThatAreNotFiniteEndWithTheirBoxAndWriteNothing) {
    struct Case {
        int box;
        double value;
        bool offCentre;
        std::string message;
    };
    const std::string big = "が大きすぎるため、浮遊時の安定を計算できません。\n入力値を確認して下さい。";
    // Entered values of magnitude 1e15 or more are named; values computed beyond that size
    // (a layer 1e14 m thick of 1e14 kN/m3) get the box of the arithmetic.
    const std::string computed = "入力値が大きすぎるため計算できません。入力値を確認して下さい。";
    const Case cases[] = {
        {kInStabiliser1Thickness, 1e308, false, "安定材１ 厚さ" + big},
        {kInStabiliser1UnitWeight, 1e308, false, "安定材１ 単重" + big},
        {kInLoadWeight, 1e308, false, "任意荷重 重量" + big},
        {kInLoadWeight, -1e308, false, "任意荷重 重量" + big},
        {kInMatUnitWeight, 1e308, false, "摩擦増大マット単重" + big},
        {kInStabiliser1Thickness, 1e308, true, "安定材１ 厚さ" + big},
        {kInCalculationPitch, 1e308, true, "計算ピッチ" + big},
        {kInLoadWeight, -1e308, true, "任意荷重 重量" + big},
        {kInFreeboardAllowable, 1e15, false, "乾舷許容値" + big},
        {kInMoundDepth, -1e20, true, "据付時マウンド水深" + big},
        {kInStabiliser1Thickness, 1e14, false, computed},
        {kInStabiliser1Thickness, 1e14, true, computed},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.box) + " = " + std::to_string(k.value) + (k.offCentre ? " off centre" : ""));
        Calculation c;
        FloatingDialogInputs in = defaultFloatingInputs();
        in.values[static_cast<std::size_t>(k.box)] = k.value;
        if (k.box == kInMatUnitWeight) in.values[kInMatThickness] = 0.05;
        if (k.box == kInLoadWeight) in.values[kInLoadX] = 9.0;
        if (k.value == 1e14) in.values[kInStabiliser1UnitWeight] = 1e14;
        const FloatingRunOutcome out = runFloatingCalculation(c.ds, 0, 0, k.offCentre, in, c.place, c.state, c.boxes);
        EXPECT_EQ(c.boxTexts(), Lines{k.message});
        EXPECT_FALSE(out.rows.hasResult);
        EXPECT_FALSE(out.pagesWritten);
        EXPECT_EQ(texts(out.rows.upper), texts(unfilledResultRow()));
        EXPECT_EQ(texts(out.rows.lower), texts(unfilledResultRow()));
        EXPECT_FALSE(fs::exists(c.program.path() / "31FYJ00.PDT"));
        EXPECT_FALSE(fs::exists(c.program.path() / "M_FU000.PZK"));
        EXPECT_FALSE(fs::exists(c.program.path() / "M_FU001.PZK"));
        EXPECT_FALSE(fs::exists(c.data.path() / "堤.KFU"));
        EXPECT_TRUE(fs::exists(c.data.path() / "堤.KFD")) << "the inputs are kept";
    }
}

// A caisson that does not float shows no verdict. The example caisson (16 m x 20 m, 18 m
// high, footings 1 m x 0.8 m on both sides) displaces at most
//   16 x 20 x 18 + 2 x 1 x 0.8 x 20 = 5 792 m3, that is 10.1 x 5 792 = 58 499.2 kN,
// - of concrete of 240 kN/m3 its bottom slab alone (16 x 20 x 0.8 = 256 m3) weighs
//   61 440 kN: the bare caisson sinks;
// - of its own concrete it floats bare (GM -0.433, unstable), but 10 m of stabiliser of
//   50 kN/m3 in its 20 rooms of 3.6 m x 3.68 m weighs 20 x 3.6 x 3.68 x 10 x 50 =
//   132 480 kN: the loaded caisson sinks.
TEST(FloatingDialogRun, ACaissonThatDoesNotFloatShowsNoVerdict) {
    const std::string sinks = "喫水がケーソン高さを超えるため、ケーソンは浮遊しません。";
    {
        Calculation c;
        c.ds.blocks.slots[0].caisson.unitWeights[0] = 240;
        const FloatingRunOutcome out = c.run();
        EXPECT_EQ(c.boxTexts(), Lines{sinks});
        EXPECT_FALSE(out.rows.hasResult);
        EXPECT_EQ(texts(out.rows.upper), texts(unfilledResultRow()));
        EXPECT_EQ(texts(out.rows.lower), texts(unfilledResultRow()));
        EXPECT_FALSE(fs::exists(c.program.path() / "31FYJ00.PDT"));
        EXPECT_FALSE(fs::exists(c.data.path() / "堤.KFU"));
    }
    {
        Calculation c;
        FloatingDialogInputs in = defaultFloatingInputs();
        in.values[kInStabiliser1Thickness] = 10;
        in.values[kInStabiliser1UnitWeight] = 50;
        const FloatingRunOutcome out = c.run(in);
        EXPECT_EQ(c.boxTexts(), Lines{sinks});
        EXPECT_FALSE(out.rows.hasResult);
        for (const GridText& v : out.rows.lower.verdicts) EXPECT_NE(v.text, "OK");
        for (const GridText& v : out.rows.upper.verdicts) EXPECT_NE(v.text, "OK");
        EXPECT_FALSE(fs::exists(c.program.path() / "31FYJ00.PDT"));
        EXPECT_FALSE(fs::exists(c.program.path() / "M_FU000.PZK")) << "no figure of a calculation without result";
        EXPECT_FALSE(fs::exists(c.data.path() / "堤.KFU"));
    }
}

}  // namespace
}  // namespace design
