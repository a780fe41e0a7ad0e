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
