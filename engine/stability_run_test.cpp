// A whole run of the engine on the caisson example, checking the stability factors that
// the run leaves in its tables against a hand calculation from the example's section
// (examples/README.md), and that the mound under the caisson gets a spread and a bearing
// capacity.
#include <gtest/gtest.h>

#include <filesystem>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/stability_records.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(StabilityRun, CaissonExampleCrownJointUnderTheEarthquake) {
    design::DataSet ds;
    ASSERT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3").ok());
    test::ScratchFolder folder;
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
        if (e.is_regular_file())
            fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "drawout", folder.path() / "drawout", fs::copy_options::overwrite_existing);
    folder.write("DT_PATH", {(folder.path() / "caisson_breakwater").string()});
    folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
    test::EngineRun run;
    ASSERT_EQ(run.run(folder), 0);

    // Check point a, the joint at +2.0 m under the crown concrete (block B): 16.0 m x 3.5 m
    // of plain concrete, 22.6 kN/m3, from x = 1.0 to 17.0, wholly above both tide levels
    // (+1.8 m and 0.0 m): no buoyancy, no water pressure.
    //   W = 16 x 3.5 x 22.6 = 1265.6 kN/m, lever 17.0 - 9.0 = 8.0 m (and 9.0 - 1.0 = 8.0 m
    //   about the sea-side toe): MV = 10124.8 kN·m/m
    //   inertia kh W = 0.12 x 1265.6 = 151.872 kN/m at 1.75 m: MH = 265.776 kN·m/m
    //   sliding 0.5 x 1265.6 / 151.872 = 4.1666 -> 4.166 (required 1.0)
    //   overturning 10124.8 / 265.776 = 38.0952 -> 38.095 (required 1.1)
    for (int tide = 0; tide < 2; ++tide)
        for (int direction = 0; direction < 2; ++direction) {
            SCOPED_TRACE(testing::Message() << "tide " << tide << " direction " << direction);
            const int c = caseIndex(tide, 1, direction);
            ASSERT_TRUE(caseActive(c));
            const StabilityForces& rec = stabilityCase(c);
            const CheckPointForces& f = rec.checkPoints[0];
            const SafetyFactorResult& s = rec.safety[0];
            EXPECT_NEAR(f.sumV[0], 1265.6, 1e-6);
            EXPECT_NEAR(f.sumVMoment[0], 10124.8, 1e-6);
            EXPECT_NEAR(f.sumH[0], 151.872, 1e-6);
            EXPECT_NEAR(f.sumHMoment[0], 265.776, 1e-6);
            EXPECT_NEAR(s.slidingFactor[0], 4.166, 1e-9);
            EXPECT_EQ(s.slidingVerdict[0], kVerdictOk);
            EXPECT_NEAR(s.overturningFactor[0], 38.095, 1e-9);
            EXPECT_EQ(s.overturningVerdict[0], kVerdictOk);
        }

    // Check point b, the caisson bottom at -16.0 m, wave crest at H.W.L. +1.8 m, by Goda's
    // formula (w0 = 1.03 x 9.81 = 10.1043, the coefficients to 0.001 as the wave page gives
    // them): h = 21.8, hb = 22.4, h' = 17.8, d = 16.3, Hmax = 10.8, T = 11 s, L = 141.359 m;
    //   α1 = 0.6 + 0.5 (4πh/L / sinh 4πh/L)² = 0.762, α2 = (hb - d)/(3 hb) (H/d)² = 0.040,
    //   α3 = 1 - h'/h (1 - 1/cosh 2πh/L) = 0.725
    //   p1 = (0.762 + 0.040) x 10.1043 x 10.8 = 87.519, p3 = 0.725 p1 = 63.451,
    //   η* = 16.2, crest 3.7 m above the still water: p4 = p1 (1 - 3.7/16.2) = 67.530
    //   P = (p1 + p3)/2 x 17.8 + (p1 + p4)/2 x 3.7 = 1343.633 + 286.841 = 1630.474
    //   pu = 0.762 x 0.725 x 10.1043 x 10.8 = 60.287, U = pu x 18.0 / 2 = 542.583,
    //   its moment U x 12.0 = 6510.996 (taken negative in the sums).
    {
        const CheckPointForces& f = stabilityCase(caseIndex(0, 0, 0)).checkPoints[1];
        EXPECT_NEAR(f.waveH[0], 1630.474, 0.002);
        EXPECT_NEAR(f.uplift[0], -542.583, 0.001);
        EXPECT_NEAR(f.upliftMoment[0], -6510.996, 0.002);
        EXPECT_DOUBLE_EQ(f.inertiaH[0], 0.0);
    }

    // The caisson bottom on the 4 m mound: every active case has a valid reaction, and the
    // reaction is spread over the mound's depth to the sand below.
    for (int c = 0; c < kCaseCount; ++c) {
        if (!caseActive(c)) continue;
        SCOPED_TRACE(c);
        const BearingResult& b = bearingCase(c);
        EXPECT_EQ(b.reaction.negativeReaction, 0);
        ASSERT_EQ(b.sections.size(), 1u);
        const GroundSectionBearing& g = b.sections[0];
        EXPECT_DOUBLE_EQ(g.ds1, 4.0);
        EXPECT_GT(g.layer1.spreadWidth, b.reaction.reactionWidth + 4.0);   // both spread angles above 0
        EXPECT_GT(g.allowableBearing, 0.0);
    }
}

}  // namespace
}  // namespace engine
