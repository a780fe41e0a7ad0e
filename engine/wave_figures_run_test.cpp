// The pressure-diagram figures of the wave and tsunami cases ("%02dHAATSU.PZA",
// "%02dTSUNAMI.PZA") as the report viewer reads them, in every caisson example: no text over
// another and no line through a text but its own. Above all the numbers of the areas of the
// thin band between the crown joint (+2.000) and the high water level (+1.800), 0.2 m high,
// which the rule's thirds of the band put on its pressure lines: each stands clear, touching
// its area or on a leader that ends in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/figures.h"
#include "engine/example_run_test_support.h"
#include "engine/figure_roles_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(WaveFiguresRun, TheAreaNumbersOfEveryCaissonExampleStandClearOfThePressureLines) {
    int numbersOfTheBand = 0;
    for (const char* example : {"caisson_breakwater", "caisson_tsunami", "caisson_limit_state", "caisson_berm",
                                "caisson_clay", "caisson_n_value"}) {
        SCOPED_TRACE(example);
        design::DataSet ds;
        ASSERT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (std::string(example) + ".QJ3")).ok());
        test::ScratchFolder folder;
        test::installProgramFolder(folder);
        test::writeConditionFiles(folder, ds, "waves");
        const test::FigureRolesOfARun roles;
        test::EngineRun run;
        ASSERT_EQ(run.run(folder), 0);
        for (const char* pattern : {"*HAATSU.PZA", "*TSUNAMI.PZA"}) {
            const auto faults = test::placingFaults(folder.path(), pattern, roles);
            EXPECT_TRUE(faults.empty()) << pattern << "\n" << test::listed(faults);
            for (const fs::path& list : platform::globNoCase(folder.path(), pattern)) {
                const auto lines = platform::readTextLines(list);
                ASSERT_TRUE(lines);
                for (const viewer::Figure& f : viewer::parseFigures(*lines, list.filename().string())) {
                    const auto* r = roles.of(list.filename().string(), f);
                    ASSERT_TRUE(r) << f.name;
                    // Each area number touches its area (within 15 units of it) or has a leader
                    // that starts in it.
                    for (std::size_t i = 0; i < f.records.size(); ++i) {
                        const auto& role = r->roles[i];
                        if (role.kind != figure_geometry::RecordRole::Free || role.family != kAreaNumbers) continue;
                        const auto& t = std::get<viewer::TextRecord>(f.records[i]);
                        const bool leader = i + 1 < r->roles.size() && r->roles[i + 1].kind == figure_geometry::RecordRole::Leader;
                        if (leader) {
                            const auto& l = std::get<viewer::LineRecord>(f.records[i + 1]);
                            const figure_geometry::LabelArea start{double(l.a.x), double(l.a.y), 0, 0, 0, 0, 0};
                            EXPECT_LT(figure_geometry::gapToPart(start, role.names), 1) << f.name << " \"" << t.text << "\"";
                        } else {
                            EXPECT_LE(figure_geometry::gapToPart(figure_geometry::labelArea(t), role.names), 15)
                                << f.name << " \"" << t.text << "\"";
                        }
                        // The band's areas are 0.2 m high: less than a text's height at every scale
                        // of these figures.
                        double top = 1e300, bottom = -1e300;
                        for (const auto& s : role.names) top = std::min({top, s.ay, s.by}), bottom = std::max({bottom, s.ay, s.by});
                        if (bottom - top < 60) ++numbersOfTheBand;
                    }
                }
            }
        }
    }
    // "3" and "4" of the band in every wave figure at least.
    EXPECT_GE(numbersOfTheBand, 2 * 6);
}

}  // namespace
}  // namespace engine
