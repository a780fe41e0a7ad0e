// The external-force table of a page: its rows per action, the columns of its forces and
// moments, the other-force rows, the passive resistance and anchor rows and the buoyancy
// notes, each line worked out from the table's line rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/stability/other_forces.h"
#include "engine/stability/stability_page.h"
#include "platform/textfile.h"

namespace engine {
namespace {

// Each test gets its own scratch folder and engine context. The folder is declared before the
// scope because the scope is built from its path, and members are constructed in declaration
// order.
struct ExternalForceTableTest : ::testing::Test {
    test::ScratchFolder folder;
    test::EngineContextScope scope{folder.path()};
    void SetUp() override {
        resetEngineData();
        // These records are global and the earthquake test fills one of them, so they are emptied
        // before each test; a leftover entry would add rows to another test's table.
        for (auto& r : otherForceResults) r = OtherForceResult{};
        waveConditions.slopingTopFormula = 0;
    }
    // Each value column k holds 10 k + the row's base, so that a line shows which column it took.
    static CheckPointForces forces() {
        // The sums are figures of their own, not the totals of the rows. In column 1 the trough
        // rows add up to -60 + 910 - 310 = 540, while sumV holds 560, so an expected 560 proves
        // that the table prints the stored sum.
        CheckPointForces f;
        for (int k = 0; k < kValueColumns; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const double c = 10.0 * k;
            f.waveH[i] = 100 + c;
            f.waveHMoment[i] = 1000 + c;
            f.waveV[i] = 200 + c;
            f.waveVMoment[i] = 2000 + c;
            // Upward forces are negative here because vertical forces count positive downward. The
            // column step is subtracted, so column 1 gives -60 and column 2 of the moment gives
            // -520.
            f.uplift[i] = -50 - c;
            f.upliftMoment[i] = -500 - c;
            f.weight[i] = 900 + c;
            f.weightMoment[i] = 9000 + c;
            f.inertiaH[i] = 90 + c;
            f.inertiaHMoment[i] = 700 + c;
            f.buoyancy[i] = -300 - c;
            f.buoyancyMoment[i] = -3000 - c;
            f.dynamicPressure[i] = 30 + c;
            f.dynamicPressureMoment[i] = 300 + c;
            f.sumV[i] = 550 + c;
            f.sumH[i] = 130 + c;
            f.sumVMoment[i] = 5500 + c;
            f.sumHMoment[i] = 1300 + c;
        }
        return f;
    }
    // Writes one table for tide 0 and check point 0 and returns its lines; v selects the force
    // column and m the moment column.
    std::vector<std::string> write(int v, int m, int action, int direction, const CheckPointForces& f, int note,
                                   int showBackFill = 0) {
        const auto path = folder.path() / "TABLE.PDT";
        {
            // The inner block ends the writer's life before the file is read back.
            PageWriter w(path);
            writeExternalForceTable(w, v, m, 0, action, direction, 0, f, note, showBackFill);
        }
        auto lines = platform::readTextLines(path);
        // An ASSERT macro cannot be used in a function that returns a value, so a failed read is
        // recorded here and an empty list goes back to the caller.
        EXPECT_TRUE(lines.has_value());
        return lines ? *lines : std::vector<std::string>{};
    }
};

TEST_F(ExternalForceTableTest, WaveCaseWithSlidingForcesAndOverturningMoments) {
    // Forces come from column 1 and moments from column 2, so the wave row shows 100 + 10 = 110
    // and 1000 + 20 = 1020. In a row, cells 02 and 04 are the vertical force and moment, 03 and 05
    // the horizontal ones; the filled pair is written first and the ruled pair after it. The
    // closing sum row numbers its cells 01 to 04 instead.
    const auto lines = write(1, 2, 0, 1, forces(), 0);
    const std::vector<std::string> expected = {
        "$0  VEY_AN10.PFM",
        "$0  VEY_AN01.PFM", "01  波    力", "03     110.000", "05      1020.000", "02  ─────", "04  ──────",
        "$0  VEY_AN01.PFM", "01  揚 圧 力", "02     -60.000", "04      -520.000", "03  ─────", "05  ──────",
        "$0  VEY_AN01.PFM", "01  壁体重量", "02     910.000", "04      9020.000", "03  ─────", "05  ──────",
        "$0  VEY_AN01.PFM", "01  浮    力", "02    -310.000", "04     -3020.000", "03  ─────", "05  ──────",
        "$0  VEY_AN02.PFM", "01     560.000", "02     140.000", "03      5520.000", "04      1320.000",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ExternalForceTableTest, SlopingTopWaveCrestShowsTheVerticalWaveForce) {
    waveConditions.slopingTopFormula = 1;
    const auto crest = write(0, 0, 0, 0, forces(), 0);
    ASSERT_GE(crest.size(), 7u);
    EXPECT_EQ(crest[5], "02     200.000");
    EXPECT_EQ(crest[6], "04      2000.000");
    // The trough rules the vertical cells.
    const auto trough = write(0, 0, 0, 1, forces(), 0);
    EXPECT_EQ(trough[5], "02  ─────");
    EXPECT_EQ(trough[6], "04  ──────");
}

TEST_F(ExternalForceTableTest, EarthquakeCaseWithOtherForcesPassiveAndAnchor) {
    // Other forces of the case (tide 0, earthquake, direction 0 = case 2) at check point 0:
    // a horizontal mooring force and a vertical load, with different values per column.
    OtherForceResult& r = otherForceResults[2];
    // The vector is resized to one point because only check point 0 is written.
    r.points.resize(1);
    OtherForceEntry h, v;
    h.name = "牽引力";
    v.name = "上載荷重";
    // The entries are read by value column, not by the factor column of the action: the expected
    // 16 is 15 + 1 and 152 is 150 + 2, whereas factor column 5 of an earthquake would have given
    // 20.
    for (int k = 0; k < kFactorColumnCount; ++k) {
        h.designForce[k] = 15 + k;
        h.designMoment[k] = 150 + k;
        v.designForce[k] = 40 + k;
        v.designMoment[k] = 400 + k;
    }
    r.points[0].horizontal.add(h);
    r.points[0].vertical.add(v);
    CheckPointForces f = forces();
    f.passiveResistance[1] = 0.0001;          // within the tolerance: no row
    f.passiveResistanceMoment[2] = 0.00005;
    // Only the flag of the force column is set. The anchor row still takes its moments, 120 and
    // 30, from column 2, whose flag stays 0.
    f.anchorOn[1] = 1;
    f.anchorV[1] = 12;
    f.anchorH[1] = 3;
    f.anchorVMoment[2] = 120;
    f.anchorHMoment[2] = 30;
    const auto lines = write(1, 2, 1, 0, f, 3);
    const std::vector<std::string> expected = {
        "$0  VEY_AN10.PFM",
        "$0  VEY_AN01.PFM", "01  動 水 圧", "03      40.000", "05       320.000", "02  ─────", "04  ──────",
        "$0  VEY_AN01.PFM", "01  壁体重量", "02     910.000", "04      9020.000", "03  ─────", "05  ──────",
        "$0  VEY_AN01.PFM", "01  壁体慣性力", "03     100.000", "05       720.000", "02  ─────", "04  ──────",
        "$0  VEY_AN01.PFM", "01  浮    力", "02    -310.000", "04     -3020.000", "03  ─────", "05  ──────",
        "$0  VEY_AN01.PFM", "01  牽引力", "03      16.000", "05       152.000", "02  ─────", "04  ──────",
        "$0  VEY_AN01.PFM", "01  上載荷重", "02      41.000", "04       402.000", "03  ─────", "05  ──────",
        "$0  VEY_AN02.PFM", "01     560.000", "02     140.000", "03      5520.000", "04      1320.000",
        "$0  VEY_AN01.PFM", "01  アンカー張力", "02      12.000", "04       120.000", "03       3.000", "05        30.000",
        "$0  2行.PFM", "00    ※浮力は考慮しない",
    };
    EXPECT_EQ(lines, expected);
    // One horizontal and one vertical entry make two rows. Case 3, the other earthquake direction,
    // has no entries and counts zero.
    EXPECT_EQ(otherForceRowCount(2, 0), 2);
    EXPECT_EQ(otherForceRowCount(3, 0), 0);
    // A passive resistance above 0.0001 in either cell gets its row.
    f.passiveResistanceMoment[2] = 0.0002;
    // The moment of 0.0002 is enough for a row although both cells print as zero, so the decision
    // rests on the stored value and not on the printed one.
    const auto withPassive = write(1, 2, 1, 0, f, 0);
    const std::vector<std::string> passive = {"$0  VEY_AN01.PFM", "01  受働抵抗力", "03       0.000", "05         0.000",
                                              "02  ─────", "04  ──────"};
    ASSERT_GE(withPassive.size(), 48u);
    EXPECT_EQ(std::vector<std::string>(withPassive.begin() + 42, withPassive.begin() + 48), passive);
}

TEST_F(ExternalForceTableTest, BuoyancyNotesAndBackFillHook) {
    const char* const notes[] = {
        "00    ※津波-水工研提案式による検討のため浮力は考慮しない",
        "00    ※浮力は考慮しない",
        "00    ※津波-静水圧差式による検討のため全断面浮力とし揚圧力は考慮しない",
        "00    ※全断面浮力とする",
        "00    ※岩着式で越波するため全断面浮力とする",
        "00    ※岩着式で越波しないため、前面波圧作用高-背面水位による浮力とする",
        "00    ※岩着式で越流しないため、前背面水位による浮力とする",
    };
    // A tsunami table without a note gives the base length against which the note kinds are
    // measured.
    const std::size_t plain = write(0, 0, 2, 0, forces(), 0).size();
    // Kinds on either side of the range 2 to 8 must add no line.
    for (int kind : {0, 1, 9, 10}) EXPECT_EQ(write(0, 0, 2, 0, forces(), kind).size(), plain) << kind;
    for (int kind = 2; kind <= 8; ++kind) {
        const auto lines = write(0, 0, 2, 0, forces(), kind);
        // A note adds two lines at the very end, its form and its text; kind 2 maps to the first
        // entry of the list.
        ASSERT_EQ(lines.size(), plain + 2) << kind;
        EXPECT_EQ(lines[plain], "$0  2行.PFM");
        EXPECT_EQ(lines[plain + 1], notes[kind - 2]);
    }
    // The back-fill earth pressure row has no record to read yet: nothing is added.
    EXPECT_FALSE(backFillEarthPressureRow(0, 0, 0, 0).has_value());
    // Asking for the back-fill row must leave the table's length as it is when the hook yields
    // nothing.
    EXPECT_EQ(write(0, 0, 0, 1, forces(), 0, 1).size(), write(0, 0, 0, 1, forces(), 0, 0).size());
}

}  // namespace
}  // namespace engine
