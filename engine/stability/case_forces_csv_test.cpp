// The per-case force tables: which value columns give force and moment lines, the "----"
// of a check point without horizontal force, the absence of inactive cases, and the
// 2018 table's lines; values set by hand in the records.
#include "engine/stability/case_forces_csv.h"

#include <gtest/gtest.h>

#include "engine/core/engine_data.h"
#include "engine/core/run_values.h"
#include "engine/core/steps.h"
#include "engine/stability/stability_records.h"

namespace engine {
namespace {

// Sets up one active case with one check point and round numbers, so that each expected cell can
// be read off the setup. The resets come first because the tables under test are global and would
// otherwise carry values over from the test before.
class CaseForcesCsvTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngineData();
        condition.RoundingRuleSwitch = 1;
        // Every case is first switched off with 2, then a single one is switched on with 1.
        for (auto& tide : condition.activeCases)
            for (int& c : tide) c = 2;
        condition.activeCases[0][0] = 1;   // tide 0, wave crest only
        condition.tideLevels[0] = 1.8;
        TideLabel[0] = "H.W.L.";
        checkPointCount = 1;
        checkPoints[0].checkLevel = -16.0;
        checkPoints[0].negativePressureLevel = -15.5;
        resetStabilityTables();
        resetH30Records();
        StabilityForces& r = stabilityCase(0);
        CheckPointForces& f = r.checkPoints[0];
        // All value columns get equal numbers, so differences between the printed rows come from
        // the choice of rows and dashes, not from the data.
        for (int k = 0; k < kValueColumns; ++k) {
            f.waveH[k] = 1000;
            f.sumH[k] = 1000;
            f.sumV[k] = 3000;
            f.slidingAction[k] = 1000;
            f.slidingResistance[k] = 1800;
            r.safety[0].slidingFactor[k] = 1.8;
            r.safety[0].frictionChar[k] = 0.6;
            r.safety[0].frictionFactor[k] = 1.0;
            r.safety[0].frictionDesign[k] = 0.6;
            r.safety[0].overturningFactor[k] = 2.5;
        }
    }
};

TEST_F(CaseForcesCsvTest, ColumnsGiveTheirLinesAndInactiveCasesAreAbsent) {
    const std::vector<std::string> lines = caseForcesLines();
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], " H.W.L.  +1.800m 波圧時－波の山");
    EXPECT_EQ(lines[1], ",【特性値】");
    // Column 0: force and moment line.
    EXPECT_EQ(lines[3].rfind(",,a点(-16.000m 面),1000.000000,", 0), 0u) << lines[3];
    EXPECT_NE(lines[3].find(",1.800000,,0.600000,1.000000,0.600000"), std::string::npos) << lines[3];
    // Three leading commas mean an empty label cell: the label stands on the force row above.
    EXPECT_EQ(lines[4].rfind(",,,", 0), 0u);
    EXPECT_NE(lines[4].find(",2.500000,,---,---,---"), std::string::npos) << lines[4];
    // Column 1: the force line only; column 2: the moment line only, with the label.
    EXPECT_EQ(lines[5], ",【滑  動】");
    EXPECT_EQ(lines[7].rfind(",,a点(", 0), 0u);
    EXPECT_EQ(lines[8], ",【転  倒】");
    EXPECT_EQ(lines[10].rfind(",,a点(", 0), 0u);
    EXPECT_NE(lines[10].find(",2.500000,,---,---,---"), std::string::npos);
    EXPECT_EQ(lines[11], ",【平均値】");
    // slidingFactor is 1.8 in this column too, so the dashes show that the column itself
    // suppresses the factor.
    EXPECT_NE(lines[13].find(",----,,---,---,---"), std::string::npos);
    // One case only: its safety-factor eccentric section, no partial-factor one.
    int cases = 0;
    for (const std::string& l : lines) {
        if (l.rfind(" H.W.L.", 0) == 0) ++cases;
        // The fixture does not set calculationMethod, so this rests on the value that
        // resetEngineData leaves there.
        EXPECT_EQ(l.find("部分係数法"), std::string::npos);
    }
    EXPECT_EQ(cases, 1);
}

TEST_F(CaseForcesCsvTest, CheckPointWithoutHorizontalForcePrintsDashesButFriction) {
    // Only the verdict changes; the factor 1.8 stays in the record and must not be printed.
    stabilityCase(0).safety[0].slidingVerdict[0] = kVerdictNoAction;
    const std::vector<std::string> lines = caseForcesLines();
    EXPECT_NE(lines[3].find(",----,,0.600000,1.000000,0.600000"), std::string::npos) << lines[3];
}

TEST_F(CaseForcesCsvTest, NoActiveCaseGivesAnEmptyTable) {
    // Switches off the one case the fixture had switched on.
    condition.activeCases[0][0] = 2;
    EXPECT_TRUE(caseForcesLines().empty());
    EXPECT_TRUE(h30CaseForcesLines().empty());
}

TEST_F(CaseForcesCsvTest, H30TableWithoutAnchorsPrintsZeroRatios) {
    H30StabilityResult& h = stabilityCase(0).h30[0];
    h.ratioS = 0.612;
    const std::vector<std::string> lines = h30CaseForcesLines();
    // Title, heading, force row, moment row and the blank line that closes the case.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], ",,ph,wh,pdw,tgH,ΣH,γS,Sd,,pv,wv,wf,pu,tgV,ΣV,μ,γR,Rd,,m,m･Sd/Rd,,AnkTV,AnkTH,m･Sd/Rd");
    EXPECT_EQ(lines[2].rfind(",a点(-16.000m 面),1000.000000,0.000000,", 0), 0u) << lines[2];
    // Only ratioS is set here; the 1.000000 before it is adjustFactorS as the resets left it.
    EXPECT_NE(lines[2].find(",,1.000000,0.612000,,0.000000,0.000000,0.000000"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find(",---,"), std::string::npos);
    EXPECT_EQ(lines[4], "");
}

}  // namespace
}  // namespace engine
