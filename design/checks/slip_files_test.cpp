// The files of the straight-line slip dialog: the inputs of <stem>.SBL with their defaults
// and short or damaged files, and the check values of VEXSBL.DAT by method.
#include "design/checks/slip_files.h"

#include "design/results/summary_records.h"

#include <gtest/gtest.h>

namespace design {
namespace {

// The values differ from the defaults checked below, and no two neighbouring lines of the file
// hold the same number, so a field left out or two neighbours swapped would show.
SlipInputs someInputs() {
    SlipInputs in;
    in.wallBottomLevel = -10;
    in.insideCrestLevel = -9;
    in.insideBottomLevel = -15.25;
    in.insideShoulderWidth = 5;
    in.insideSlope = 2;
    in.rubbleFrictionAngle = 35;
    in.rubbleSaturatedWeight = 19;
    in.rubbleSubmergedWeight = 9.5;
    in.seismicCoefficient = 0.15;
    in.outsideCrestLevel = -8;
    in.outsideBottomLevel = -14;
    in.outsideShoulderWidth = 3;
    in.outsideSlope = 1.8;
    in.caseFactors = {1.3, 1.1, 1.05};
    in.slipStart = 1;
    in.insideBlockWidth = 2;
    in.insideBlockHeight = 1.5;
    in.outsideBlockWidth = 3;
    in.outsideBlockHeight = 2.5;
    in.blockSaturatedWeight = 23;
    in.blockSubmergedWeight = 13;
    in.resistanceFactors = {0.9, 0.8, 0.7};
    in.actionFactors = {1.1, 1.2, 1.3};
    return in;
}

// The 29 lines of someInputs(), one item each in the order of the file.
const std::vector<std::string> kSomeLines = {"-10", "-9", "-15.25", "5",   "2",   "35",  "19",  "9.5", "0.15", "-8",
                                             "-14", "3",  "1.8",    "1.3", "1.1", "1",   "2",   "1.5", "3",    "2.5",
                                             "23",  "13", "1.05",   "0.9", "0.8", "0.7", "1.1", "1.2", "1.3"};

// Only the three levels follow the argument; the other values are fixed starting values, which the
// tests of short and damaged files below expect again wherever a group was not taken over.
TEST(SlipFiles, TheDefaultsStandTheWallAndBothCrestsOnTheLowestBlockLevel) {
    const SlipInputs d = defaultSlipInputs(-16);
    EXPECT_EQ(d.wallBottomLevel, -16);
    EXPECT_EQ(d.insideCrestLevel, -16);
    EXPECT_EQ(d.outsideCrestLevel, -16);
    EXPECT_EQ(d.insideBottomLevel, 0);
    EXPECT_EQ(d.insideShoulderWidth, 0);
    EXPECT_EQ(d.insideSlope, 1.5);
    EXPECT_EQ(d.outsideSlope, 1.5);
    EXPECT_EQ(d.rubbleFrictionAngle, 40);
    EXPECT_EQ(d.rubbleSaturatedWeight, 20);
    EXPECT_EQ(d.rubbleSubmergedWeight, 10);
    EXPECT_EQ(d.seismicCoefficient, 0.1);
    EXPECT_EQ(d.caseFactors, (std::array<double, 3>{1.2, 1.0, 1.0}));
    EXPECT_EQ(d.blockSaturatedWeight, 22.6);
    EXPECT_EQ(d.blockSubmergedWeight, 12.5);
    EXPECT_EQ(d.resistanceFactors, (std::array<double, 3>{1, 1, 1}));
    EXPECT_EQ(d.actionFactors, (std::array<double, 3>{1, 1, 1}));
    EXPECT_EQ(d.slipStart, 0);
}

// Writing and reading are each held against the same literal lines. A round trip alone would pass
// if both directions had the same wrong order.
TEST(SlipFiles, TheInputFileHas29LinesAndReadsBackWhole) {
    EXPECT_EQ(slipInputFileLines(someInputs()), kSomeLines);
    const SlipInputFileRead read = readSlipInputLines(kSomeLines, defaultSlipInputs(0));
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.inputs, someInputs());
}

// The four lengths are the ends of the four groups. Each is a whole file, so none may count as
// damaged, and each longer one brings in one more group.
TEST(SlipFiles, AShortInputFileTakesTheDefaultsOfTheGroupsItLacks) {
    const SlipInputs d = defaultSlipInputs(-16);
    // Copies the first n of the 29 lines; n must not go beyond 29.
    auto first = [](std::size_t n) { return std::vector<std::string>(kSomeLines.begin(), kSomeLines.begin() + n); };
    struct Case {
        std::size_t lines;
        bool blocks, tsunamiFactor, factors2018;
    };
    for (const Case& c : {Case{16, false, false, false}, Case{22, true, false, false}, Case{23, true, true, false},
                          Case{29, true, true, true}}) {
        SCOPED_TRACE(c.lines);
        const SlipInputFileRead read = readSlipInputLines(first(c.lines), d);
        EXPECT_FALSE(read.damaged);
        const SlipInputs& in = read.inputs;
        // The first group is there at each length, so its values come from the file in all four
        // cases.
        EXPECT_EQ(in.outsideSlope, 1.8);
        EXPECT_EQ(in.slipStart, 1);
        EXPECT_EQ(in.insideBlockWidth, c.blocks ? 2 : 0);
        EXPECT_EQ(in.outsideBlockHeight, c.blocks ? 2.5 : 0);
        EXPECT_EQ(in.blockSaturatedWeight, c.blocks ? 23 : 22.6);
        EXPECT_EQ(in.blockSubmergedWeight, c.blocks ? 13 : 12.5);
        EXPECT_EQ(in.caseFactors[2], c.tsunamiFactor ? 1.05 : 1.0);
        EXPECT_EQ(in.resistanceFactors[0], c.factors2018 ? 0.9 : 1.0);
        EXPECT_EQ(in.actionFactors[2], c.factors2018 ? 1.3 : 1.0);
        // The next calculation keeps 29 lines.
        EXPECT_EQ(slipInputFileLines(in).size(), 29u);
    }
    // Line 16 other than 0 chooses the load distribution width.
    std::vector<std::string> lines = first(16);
    lines[15] = "2";
    EXPECT_EQ(readSlipInputLines(lines, d).inputs.slipStart, 1);
    lines[15] = "0";
    EXPECT_EQ(readSlipInputLines(lines, d).inputs.slipStart, 0);
}

// Covers both kinds of damage, a file that stops inside a group and an item that is no number. In
// both the whole group falls back to the defaults, together with the groups after it.
TEST(SlipFiles, ADamagedInputFileKeepsTheGroupsReadWholeAndNamesItsLine) {
    const SlipInputs d = defaultSlipInputs(-16);
    struct Case {
        const char* what;
        std::size_t lines;  // the file's first lines
        int badLine;        // 0: none replaced by text
        int line;           // where the reading stops
        bool firstGroup, blocks;
    };
    // A file cut short is reported at the line after its last one, so 10 lines give 11; text in
    // place of a number is reported at its own line.
    const Case cases[] = {
        {"ends inside the first group", 10, 0, 11, false, false},
        {"ends inside the block group", 20, 0, 21, true, false},
        {"ends inside the 2018 factors", 26, 0, 27, true, true},
        {"text on line 5", 29, 5, 5, false, false},
        {"text on line 18", 29, 18, 18, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines(kSomeLines.begin(), kSomeLines.begin() + c.lines);
        // badLine counts from 1, so 5 replaces index 4.
        if (c.badLine) lines[c.badLine - 1] = "abc";
        const SlipInputFileRead read = readSlipInputLines(lines, d);
        EXPECT_TRUE(read.damaged);
        EXPECT_EQ(read.line, c.line);
        EXPECT_EQ(read.inputs.wallBottomLevel, c.firstGroup ? -10 : -16);
        EXPECT_EQ(read.inputs.slipStart, c.firstGroup ? 1 : 0);
        EXPECT_EQ(read.inputs.blockSaturatedWeight, c.blocks ? 23 : 22.6);
        EXPECT_EQ(read.inputs.actionFactors[0], 1.0);
    }
    EXPECT_EQ(slipInputFileMessage("/d/a.SBL", 21),
              "ファイル[/d/a.SBL]の21行目が読めないため、読めなかった値は初期値を表示します。");
}

// The same three cases are written under each method. Method 0 gives the safety factor with the
// allowable factor, 1 and 2 give their ratio with the limit 1; the first case goes from
// "1.553,1.2" to "1.25,1" and "0.75,1".
TEST(SlipFiles, TheCheckFileCarriesTheValueOfTheMethodAndItsLimit) {
    SlipState s;
    s.caseCount = 3;
    s.cases[0].tideIndex = 0;
    s.cases[0].pattern = 0;
    s.cases[1].tideIndex = 0;
    s.cases[1].pattern = 2;
    s.cases[2].tideIndex = 3;
    s.cases[2].pattern = 5;
    s.results[0] = {.safetyFactor = 1.553, .allowableFactor = 1.2, .ratioH19 = 1.25, .ratioH30 = 0.75};
    s.results[1] = {.safetyFactor = 1.838, .allowableFactor = 1, .ratioH19 = 1.5, .ratioH30 = 0.5};
    // An undefined case still gets its line, with the value 0 under all three methods, so the file
    // keeps one line per case.
    s.results[2] = {.safetyFactor = 0, .allowableFactor = 1, .undefined = true};
    EXPECT_EQ(slipCheckFileLines(s, 0), (std::vector<std::string>{"0,0,1.553,1.2", "0,2,1.838,1", "3,5,0,1"}));
    EXPECT_EQ(slipCheckFileLines(s, 1), (std::vector<std::string>{"0,0,1.25,1", "0,2,1.5,1", "3,5,0,1"}));
    EXPECT_EQ(slipCheckFileLines(s, 2), (std::vector<std::string>{"0,0,0.75,1", "0,2,0.5,1", "3,5,0,1"}));
    // The count decides what is written: the three cases are still in the arrays, but no line may
    // come out.
    s.caseCount = 0;
    EXPECT_TRUE(slipCheckFileLines(s, 0).empty());
    // The results summary reads what the dialog writes.
    s.caseCount = 3;
    // Feeds the written lines to the parser of the results summary, so a change in the order of
    // the four items on one side alone fails here. The pattern comes back as caseCode, the value
    // as fmin and the limit as fa.
    const StraightSlipFileRead read = parseStraightSlipFile(slipCheckFileLines(s, 0));
    ASSERT_EQ(read.status, StraightSlipFileRead::Ok);
    ASSERT_EQ(read.file.size(), 3u);
    EXPECT_EQ(read.file[2].tideIndex, 3);
    EXPECT_EQ(read.file[2].caseCode, 5);
    EXPECT_EQ(read.file[1].fmin, 1.838);
    EXPECT_EQ(read.file[0].fa, 1.2);
}

}  // namespace
}  // namespace design
