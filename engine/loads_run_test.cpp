// Whole runs of the engine on the example data sets, checking the dynamic water pressure and
// the other external forces that the run leaves in its tables. Both examples check the
// level-1 earthquake from either side at two tide levels; an other-force row is added to the
// earthquake case of the first tide level as a user would enter it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/stability/other_forces.h"
#include "engine/water/dynamic_pressure.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The values of examples/README.md.
struct Example {
    const char* file;
    double kh;
    double seaBed;            // ground at the depth-h position
    double tides[2];          // H.W.L., L.W.L.
    double lowestLevel;       // lowest check point (both toes at this level)
    double rotationX;         // its harbour-side toe, the rotation point of direction 0
    double checkLevels[3];
    int checkPoints;
};

const Example kExamples[] = {
    {"caisson_breakwater.QJ3", 0.12, -20.0, {1.8, 0.0}, -16.0, 18.0, {2.0, -16.0, 0}, 2},
    {"block_wall.QJ3", 0.10, -7.0, {1.5, 0.0}, -5.0, 7.0, {0.5, -2.0, -5.0}, 3},
};

double rnd3(double v) { return std::round(v * 1000.0) / 1000.0; }

TEST(LoadsRun, ExamplesComputeDynamicPressureAndOtherForces) {
    for (const Example& ex : kExamples) {
        SCOPED_TRACE(ex.file);
        design::DataSet ds;
        const auto loaded = design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / ex.file);
        ASSERT_TRUE(loaded.ok()) << loaded.describe();

        // Earthquake from the harbour outside at H.W.L. (case 2): a surcharge of 20 kN/m at
        // x = 3.0 and a mooring force of 15 kN/m at +3.0, acting at every check point.
        auto& rows = ds.otherForces.rows[2];
        ds.otherForces.rowCounts[2] = 2;
        rows[0].name = "上載荷重";
        rows[0].verticalForce = 20.0;
        rows[0].positionX = 3.0;
        rows[1].name = "係留力";
        rows[1].horizontalForce = 15.0;
        rows[1].positionY = 3.0;
        for (auto& r : {&rows[0], &rows[1]}) {
            for (int k = 0; k < 5; ++k) r->partialFactors[static_cast<std::size_t>(k)] = 1.0;
            for (int i = 0; i < ex.checkPoints; ++i) r->checkPointFlags[static_cast<std::size_t>(i)] = 1;
        }

        test::ScratchFolder folder;
        for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
            if (e.is_regular_file())
                fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "drawout", folder.path() / "drawout", fs::copy_options::overwrite_existing);
        folder.write("DT_PATH", {(folder.path() / fs::path(ex.file).stem()).string()});
        folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));

        test::EngineRun run;
        EXPECT_EQ(run.run(folder), 0);
        EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"0"});
        for (const auto& box : run.notifier.shown)
            if (box.caption != "END") ADD_FAILURE() << "[" << box.caption << "] " << box.text;

        // Dynamic water pressure: both directions on, equal rotation levels -> one record.
        // At the lowest check point each face is loaded from the tide level down to the toe:
        // P = 7/12 kh w0 sqrt(H) y^1.5 with H = L - sea bed, y = L - toe; both faces alike.
        const int last = ex.checkPoints - 1;
        for (int t = 0; t < 2; ++t) {
            SCOPED_TRACE(t);
            const double L = ex.tides[t], H = L - ex.seaBed, y = L - ex.lowestLevel;
            const double face = rnd3(7.0 / 12.0 * ex.kh * 10.1 * std::sqrt(H) * std::pow(y, 1.5));
            const double arm = rnd3(0.6 * y);
            EXPECT_EQ(dynamicPressureTable[static_cast<std::size_t>(t)].tideStatus, kDynamicTideComputed);
            EXPECT_EQ(dynamicPressureTable[static_cast<std::size_t>(t)].status[0], kDynamicOneForBoth);
            const DynamicPressureResult* r = dynamicPressureFor(t, 0, 1);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->khd, ex.kh);
            ASSERT_EQ(static_cast<int>(r->points.size()), ex.checkPoints);
            const DynamicPressurePoint& p = r->points[static_cast<std::size_t>(last)];
            EXPECT_NEAR(p.force[0], face, 1e-9);
            EXPECT_NEAR(p.arm[0], arm, 1e-9);
            EXPECT_NEAR(p.totalForce, 2 * face, 1e-9);
            EXPECT_NEAR(p.totalMoment, 2 * rnd3(face * (L - arm - ex.lowestLevel)), 1e-9);
        }
        for (int t = 2; t < kTideCount; ++t)
            EXPECT_EQ(dynamicPressureTable[static_cast<std::size_t>(t)].tideStatus, kDynamicTideNotChecked);

        // Other forces of case 2 at each check point: 20 x (rotation x - 3.0) and
        // 15 x (3.0 - check level); the other cases have none.
        const OtherForceResult& of = otherForceResults[2];
        EXPECT_EQ(of.hasAny, 1);
        EXPECT_EQ(of.hasVertical, 1);
        EXPECT_EQ(of.hasHorizontal, 1);
        EXPECT_EQ(of.hasPassive, 0);
        for (int i = 0; i < ex.checkPoints; ++i) {
            SCOPED_TRACE(i);
            const OtherForceCheckPoint& p = otherForcesAt(2, i);
            for (int k = 0; k < 5; ++k) {
                EXPECT_NEAR(p.vertical.sumForce[k], 20.0, 1e-9);
                EXPECT_NEAR(p.horizontal.sumForce[k], 15.0, 1e-9);
                EXPECT_NEAR(p.horizontal.sumMoment[k], 15.0 * (3.0 - ex.checkLevels[i]), 1e-9);
            }
        }
        EXPECT_NEAR(otherForcesAt(2, last).vertical.sumMoment[0], 20.0 * (ex.rotationX - 3.0), 1e-9);
        for (int c = 0; c < kCaseCount; ++c)
            if (c != 2) {
                EXPECT_EQ(otherForceResults[static_cast<std::size_t>(c)].hasAny, 0) << c;
            }
    }
}

}  // namespace
}  // namespace engine
