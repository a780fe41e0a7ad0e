// Runs of the engine with the limit-state mode on. Every limit-state record is compared,
// field by field, with the tables of an ordinary calculation chain that the test runs
// itself on the substituted conditions: the limit-state or fatigue waves in the tide
// slots, the limit-state forces as the other forces, anchors off, the reaction rule for a
// negative eccentricity on, no given pressure intensities, no ground sections and no
// dynamic water pressure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/anchor_tables.h"
#include "engine/core/condition_reader.h"
#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/core/run_setup.h"
#include "engine/core/steps.h"
#include "engine/limit/limit_cases.h"
#include "engine/stability/bottom_reaction.h"
#include "engine/stability/stability_records.h"
#include "engine/water/wave_results.h"
#include "platform/files.h"
#include "platform/numtext.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_limit_state.QJ3";

void prepareRunFolder(const test::ScratchFolder& folder, design::DataSet& ds, const std::string& stem) {
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
        if (e.is_regular_file())
            fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "drawout", folder.path() / "drawout", fs::copy_options::overwrite_existing);
    folder.write("DT_PATH", {(folder.path() / stem).string()});
    folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
}

// The start of a run, as the driver makes it, on the folder's condition file.
void startRun() {
    clearBlockShapes();
    readConditionFile();
    readAnchorTables();
    WorkingPressureTopLevel = condition.pressureTopLevel;
    findWallBottomLevel();
    readSwitchFiles();
    findCaissonInUse();
    copyTideLabels();
    applySafetyFactorOverride();
    deriveActiveCases();
    // The substitutions of every limit-state chain.
    condition.anchorCheck = 0;
    condition.negativeEccentricityReaction = 1;
    pressureIntensities.intensitySwitch = 0;
    groundSectionCount = 0;
}

// The ordinary chain of the safety-factor method without the dynamic water pressure; a
// calm sea without waves leaves out the wave pressures too.
void ordinaryChain(bool waves) {
    resetRunState();
    if (waves) computeWavePressures();
    computeWallWeights();
    computeBuoyancy();
    computeOtherForces();
    assembleStabilityForces();
    checkStabilityWithAnchors();
    computeBackFillResistance();
    computeLoadedWidths();
    computeBottomReactions();
}

void onlyCases(std::initializer_list<std::pair<int, int>> on) {
    for (auto& tide : condition.activeCases)
        for (int& c : tide) c = 2;
    for (const auto& [t, col] : on) condition.activeCases[t][col] = 1;
}

// A wave set into tide slot t: the whole set but its Hmax (port standard only) and α3.
void placeWave(const WaveSet& set, int t) {
    WaveSet s = set;
    WaveSet& slot = waveConditions.perTide[static_cast<std::size_t>(t)];
    if (condition.designStandard != 1) s.hmax = slot.hmax;
    s.alphaThird = slot.alphaThird;
    slot = s;
    condition.tideLevels[t] = set.tideLevel;
}

void placeForces(int limitCase, int loadCase) {
    otherForces.rowCount[static_cast<std::size_t>(loadCase)] = limitStateForces.rowCount[static_cast<std::size_t>(limitCase)];
    otherForces.rows[static_cast<std::size_t>(loadCase)] = {};
    for (int i = 0; i < kLimitStateForceRows; ++i)
        otherForces.rows[static_cast<std::size_t>(loadCase)][static_cast<std::size_t>(i)] =
            limitStateForces.rows[static_cast<std::size_t>(limitCase)][static_cast<std::size_t>(i)];
}

// A linear distribution cut to [a, b], by the two-point form.
std::array<double, 3> cut(double x1, double x2, double y1, double y2, double a, double b) {
    const double lo = std::max(x1, a), hi = std::min(x2, b);
    const auto at = [&](double x) { return y1 + (y2 - y1) * (x - x1) / (x2 - x1); };
    const auto r3 = [](double v) { return std::round(v * 1000) / 1000; };
    return {r3(at(lo)), r3(at(hi)), hi - lo};
}

// The expected record of tide slot t and direction d from the tables of the chain just run.
void expectRecord(const LimitStateCase& got, int t, int d, bool calm, const WaveSet* wave) {
    SCOPED_TRACE(testing::Message() << "slot " << t << " direction " << d << (calm ? " calm" : ""));
    const int c = caseIndex(t, 0, d);
    const int last = checkPointCount - 1;
    const CheckPointRecord& cp = checkPoints[static_cast<std::size_t>(last)];
    EXPECT_EQ(got.direction, d);
    EXPECT_EQ(got.tideLevel, condition.tideLevels[t]);
    const CheckPointForces& f = stabilityCase(c).checkPoints[static_cast<std::size_t>(last)];
    const std::pair<double, double> forces[] = {
        {got.waveForceH, f.waveH[0]},          {got.waveMomentH, f.waveHMoment[0]},
        {got.waveForceV, f.waveV[0]},          {got.waveMomentV, f.waveVMoment[0]},
        {got.upliftForce, f.uplift[0]},        {got.upliftMoment, f.upliftMoment[0]},
        {got.wallWeight, f.weight[0]},         {got.wallWeightMoment, f.weightMoment[0]},
        {got.buoyancy, f.buoyancy[0]},         {got.buoyancyMoment, f.buoyancyMoment[0]},
        {got.otherForceV, f.otherV[0]},        {got.otherForceVMoment, f.otherVMoment[0]},
        {got.otherForceH, f.otherH[0]},        {got.otherForceHMoment, f.otherHMoment[0]},
        {got.totalVertical, f.sumV[0]},        {got.totalVerticalMoment, f.sumVMoment[0]},
        {got.totalHorizontal, f.sumH[0]},      {got.totalHorizontalMoment, f.sumHMoment[0]},
    };
    for (std::size_t i = 0; i < std::size(forces); ++i) EXPECT_EQ(forces[i].first, forces[i].second) << "force " << i;
    EXPECT_NE(got.wallWeight, 0.0);

    // Bottom reaction: the caisson example cuts it to the caisson's dimensions (footing type
    // 1: x = 0 .. 16 + 2 x 1 = 18 for the reaction, 1 .. 17 for the uplift).
    const BottomReaction& b = bearingCase(c).reaction;
    EXPECT_EQ(got.bottomWidth, b.baseWidth);
    EXPECT_EQ(got.resultantPosition, b.resultantPosition);
    EXPECT_EQ(got.eccentricity, b.eccentricity);
    EXPECT_EQ(got.reactionShape, b.distributionKind);
    const bool reverse = b.distributionKind >= 3;
    const double sea = reverse ? b.edgePressure1 : b.edgePressure2;
    const double harbour = reverse ? b.edgePressure2 : b.edgePressure1;
    const double from = d == 0 ? cp.checkX - b.reactionWidth : cp.negativePressureX;
    const auto rc = cut(from, from + b.reactionWidth, sea, harbour, 0.0, 18.0);
    EXPECT_DOUBLE_EQ(got.reactionSea, rc[0]);
    EXPECT_DOUBLE_EQ(got.reactionHarbour, rc[1]);
    EXPECT_NEAR(got.reactionWidth, rc[2], 1e-9);
    EXPECT_GT(got.reactionWidth, 0.0);

    const WavePressureResult& R = wavePressureResult(0, t, d);
    if (calm) {
        EXPECT_EQ(got.significantWaveHeight, 0.0);
        EXPECT_EQ(got.maximumWaveHeight, 0.0);
        EXPECT_EQ(got.designWaveHeight, 0.0);
        EXPECT_EQ(got.wavePeriod, 0.0);
        EXPECT_EQ(got.profileCount, 0);
        EXPECT_EQ(got.upliftFront, 0.0);
        EXPECT_EQ(got.upliftWidth, 0.0);
        EXPECT_EQ(got.waveForceH, 0.0);
        return;
    }
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(got.significantWaveHeight, wave->h13);
    EXPECT_EQ(got.maximumWaveHeight, wave->hmax);
    EXPECT_EQ(got.wavePeriod, wave->period);
    EXPECT_EQ(got.waveAngle, wave->incidentAngle);
    const std::pair<double, double> waveFields[] = {
        {got.designWaveHeight, R.designWaveHeight}, {got.waveLength, R.waveLength}, {got.depthH, R.depthH},
        {got.depthHPrime, R.depthHPrime},           {got.depthD, R.depthD},         {got.depthHb, R.depthHb},
        {got.lambda1, R.lambda1},                   {got.lambda2, R.lambda2},       {got.lambda3, R.lambda3},
        {got.etaStar, R.etaStar},                   {got.alpha1, R.alpha1},         {got.alpha2, R.alpha2},
        {got.alpha3, R.alpha3},                     {got.p1, R.p1},                 {got.p2, R.p2},
        {got.p3, R.p3},                             {got.pn, R.troughPressure},     {got.pu, R.pu},
    };
    for (std::size_t i = 0; i < std::size(waveFields); ++i)
        EXPECT_EQ(waveFields[i].first, waveFields[i].second) << "wave field " << i;
    EXPECT_GT(got.designWaveHeight, 0.0);
    // The fishing-port fields stay 0 under the port standard.
    EXPECT_EQ(got.delta0 + got.pb + got.pSingle + got.p1Trough + got.p2Trough, 0.0);

    // The front profile: the first segment's top, then each segment's bottom (the segments
    // of a Goda profile join).
    const auto& segs = R.front.segments;
    ASSERT_FALSE(segs.empty());
    ASSERT_EQ(got.profileCount, static_cast<int>(segs.size()) + 1);
    ASSERT_EQ(got.profileLevel.size(), segs.size() + 1);
    EXPECT_EQ(got.profileLevel[0], segs[0].topLevel);
    EXPECT_EQ(got.profilePressure[0], segs[0].topPressure);
    for (std::size_t k = 0; k < segs.size(); ++k) {
        EXPECT_EQ(got.profileLevel[k + 1], segs[k].bottomLevel) << k;
        EXPECT_EQ(got.profilePressure[k + 1], segs[k].bottomPressure) << k;
    }

    const double u = R.uplift[static_cast<std::size_t>(last)].frontToeIntensity;
    EXPECT_GT(u, 0.0);
    EXPECT_EQ(got.upliftFrontX, cp.frontToeX);
    EXPECT_EQ(got.upliftBackX, cp.backToeX);
    const auto uc = cut(cp.frontToeX, cp.backToeX, d == 0 ? u : -u, 0.0, 1.0, 17.0);
    EXPECT_DOUBLE_EQ(got.upliftFront, uc[0]);
    EXPECT_DOUBLE_EQ(got.upliftBack, uc[1]);
    EXPECT_NEAR(got.upliftWidth, uc[2], 1e-9);
}

struct LimitRun {
    test::ScratchFolder folder;
    test::EngineRun run;
    LimitStateCaseSet ultimate, fatigue;
    int status = -99;
    explicit LimitRun(design::DataSet& ds) {
        prepareRunFolder(folder, ds, "caisson_limit_state");
        status = run.run(folder);
        ultimate = ultimateServiceabilityCaseSet;
        fatigue = fatigueCaseSet;
    }
};

design::DataSet loadExample() {
    design::DataSet ds;
    EXPECT_TRUE(design::loadProjectData(ds, kExample).ok());
    return ds;
}

TEST(LimitStateRun, EachCaseEqualsAnOrdinaryChainOnTheSubstitutedConditions) {
    design::DataSet ds = loadExample();
    LimitRun lr(ds);
    ASSERT_EQ(lr.status, 0);
    EXPECT_TRUE(lr.run.boxWith("END", "《限界状態用外力計算》  \n正常終了しました。"));
    EXPECT_TRUE(lr.run.boxWith("END", "安定計算 正常終了しました。"));
    ASSERT_EQ(lr.ultimate.count, 10);
    const int n = 6;
    ASSERT_EQ(lr.fatigue.count, 2 * n + 1);

    test::EngineContextScope scope(lr.folder.path());
    startRun();
    ASSERT_EQ(limitStateWaves.fatigueWaveCount, n);
    ASSERT_EQ(CaissonCutRange.valid, 1);
    const auto sets = limitStateWaves.limitStateWaveSets;
    const auto fatigueSets = limitStateWaves.fatigueWaveSets;

    // Ultimate and serviceability waves: slots 0-3 hold ultimate H.W.L., L.W.L.,
    // serviceability H.W.L., L.W.L.
    for (int t = 0; t < 4; ++t) {
        condition.tideInUse[t] = 1;
        placeWave(sets[static_cast<std::size_t>(t)], t);
    }
    onlyCases({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}});
    static_cast<WaveGroupValues&>(waveConditions) = limitStateWaves.limitStateGroup;
    for (int r = 0; r < 8; ++r) placeForces(r, (r / 2) * 6 + r % 2);
    ordinaryChain(true);
    const int primary[] = {0, 0, 0, 0, 1, 1, 1, 1};
    for (int j = 0; j < 8; ++j) {
        const LimitStateCase& got = lr.ultimate.records[static_cast<std::size_t>(j)];
        EXPECT_EQ(got.primaryCode, primary[j]) << j;
        EXPECT_EQ(got.secondaryCode, (j / 2) % 2) << j;
        expectRecord(got, j / 2, j % 2, false, &sets[static_cast<std::size_t>(j / 2)]);
    }
    // The ultimate wave of the example is the normal run's design wave: its H.W.L. crest
    // carries H1/3 6.0 and Hmax 10.8 (examples/README.md).
    EXPECT_EQ(lr.ultimate.records[0].significantWaveHeight, 6.0);
    EXPECT_EQ(lr.ultimate.records[0].maximumWaveHeight, 10.8);
    EXPECT_EQ(lr.ultimate.records[4].maximumWaveHeight, 7.2);
    // Its Goda values and forces at the caisson bottom, by hand (stability_run_test.cpp):
    // p1 = (0.762 + 0.040) x 10.1043 x 10.8 = 87.519, p3 = 0.725 p1 = 63.451,
    // pu = 0.762 x 0.725 x 10.1043 x 10.8 = 60.287, P = 1630.474, U = pu x 18.0 / 2 = 542.583.
    // The uplift cut to the caisson body (x = 1 .. 17 of the toes 0 .. 18): pu (1 - 1/18)
    // = 56.938 at x = 1 and pu / 18 = 3.349 at x = 17, over 16 m.
    {
        const LimitStateCase& r = lr.ultimate.records[0];
        EXPECT_NEAR(r.p1, 87.519, 1e-9);
        EXPECT_NEAR(r.p3, 63.451, 1e-9);
        EXPECT_NEAR(r.pu, 60.287, 1e-9);
        EXPECT_NEAR(r.waveForceH, 1630.474, 0.002);
        EXPECT_NEAR(r.upliftForce, -542.583, 0.001);
        EXPECT_NEAR(r.upliftFront, 56.938, 1e-9);
        EXPECT_NEAR(r.upliftBack, 3.349, 1e-9);
        EXPECT_NEAR(r.upliftWidth, 16.0, 1e-9);
    }

    // Calm sea of both states: the crest cases of slots 0 and 1 without waves.
    onlyCases({{0, 0}, {1, 0}});
    condition.tideInUse[2] = condition.tideInUse[3] = 2;
    placeForces(10, 0);
    placeForces(11, 6);
    ordinaryChain(false);
    for (int j = 0; j < 2; ++j) {
        const LimitStateCase& got = lr.ultimate.records[static_cast<std::size_t>(8 + j)];
        EXPECT_EQ(got.primaryCode, 2);
        EXPECT_EQ(got.secondaryCode, j);
        expectRecord(got, j, 0, true, nullptr);
    }

    // Fatigue waves: wave i in slot i mod 4 of group i / 4.
    static_cast<WaveGroupValues&>(waveConditions) = limitStateWaves.fatigueGroup;
    for (int g = 0; g < (n + 3) / 4; ++g) {
        std::vector<std::pair<int, int>> on;
        for (int t = 0; t < 4; ++t) {
            const int i = 4 * g + t;
            condition.tideInUse[t] = i < n ? 1 : 2;
            if (i >= n) continue;
            placeWave(fatigueSets[static_cast<std::size_t>(i)], t);
            on.push_back({t, 0});
            on.push_back({t, 1});
        }
        for (auto& tide : condition.activeCases)
            for (int& c : tide) c = 2;
        for (const auto& [t, col] : on) condition.activeCases[t][col] = 1;
        for (int r = 0; r < 8; ++r) placeForces(r % 2 == 0 ? 8 : 9, (r / 2) * 6 + r % 2);
        ordinaryChain(true);
        for (int i = 4 * g; i < std::min(n, 4 * g + 4); ++i)
            for (int d = 0; d < 2; ++d) {
                const LimitStateCase& got = lr.fatigue.records[static_cast<std::size_t>(2 * i + d)];
                EXPECT_EQ(got.primaryCode, 3);
                EXPECT_EQ(got.secondaryCode, 0);
                expectRecord(got, i % 4, d, false, &fatigueSets[static_cast<std::size_t>(i)]);
            }
    }

    // Calm sea of the fatigue state: slot 0 keeps the last group's level (wave 4, +0.9 m).
    onlyCases({{0, 0}});
    for (int t = 1; t < 4; ++t) condition.tideInUse[t] = 2;
    placeForces(12, 0);
    ordinaryChain(false);
    const LimitStateCase& calm = lr.fatigue.records[static_cast<std::size_t>(2 * n)];
    EXPECT_EQ(calm.primaryCode, 4);
    EXPECT_EQ(calm.tideLevel, 0.9);
    expectRecord(calm, 0, 0, true, nullptr);
}

std::vector<std::string> fileLines(const test::ScratchFolder& folder, const std::string& name) {
    const auto lines = platform::readTextLines(platform::resolveNoCase(folder.path(), name));
    EXPECT_TRUE(lines.has_value()) << name;
    return lines ? *lines : std::vector<std::string>{};
}

// The design file, both CSVs and the page of the example; the caisson lines by hand from
// examples/README.md.
TEST(LimitStateRun, ExampleWritesTheDesignFileTablesAndPage) {
    design::DataSet ds = loadExample();
    LimitRun lr(ds);
    ASSERT_EQ(lr.status, 0);
    const auto ksn = fileLines(lr.folder, "caisson_limit_state.KSN");
    ASSERT_GT(ksn.size(), 22u);
    const std::vector<std::string> head = {
        "#2", "1", "0", ksn[3], "1", "0.000,0.000,0.000", "1,24.000,13.900", "16.000,0.500,0.200",
        "20.000,0.400,0.200", "5.500,18.000,-16.000,0.800,0.200", "1.000,0.800,0.300",
        "4,3.600,3.600,3.600,3.600", "5,3.680,3.680,3.680,3.680,3.680", "2", "蓋コンクリート",
        "0.500,22.600,22.600,12.500", "中詰砂", "16.700,20.000,18.000,10.000", "0.000", "0.000,0.000", "10", "13"};
    for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(ksn[i], head[i]) << "line " << i + 1;
    // The blocks: ten of the ultimate/serviceability set, then thirteen of the fatigue set.
    std::vector<std::string> headings;
    for (const std::string& l : ksn)
        if (l.rfind("---- ", 0) == 0) headings.push_back(l);
    ASSERT_EQ(headings.size(), 23u);
    EXPECT_EQ(headings[0], "---- 終局限界 ／ H.W.L. ／ 波の山作用時 " + std::string(40, '-'));
    EXPECT_EQ(headings[7], "---- 使用限界 ／ L.W.L. ／ 波の谷作用時 " + std::string(40, '-'));
    EXPECT_EQ(headings[9], "---- 終局&使用／ L.W.L. ／ 静穏時       " + std::string(40, '-'));
    EXPECT_EQ(headings[11], "---- 疲労限界 ／ 波の谷作用時 " + std::string(50, '-'));
    EXPECT_EQ(headings[22], "---- 疲労限界 ／ 静穏時       " + std::string(50, '-'));
    // First block: codes, reaction, profile count and points, uplift.
    const LimitStateCase& r0 = lr.ultimate.records[0];
    EXPECT_EQ(ksn[23], "0,0,0,1.800," + platform::formatFixed(r0.designWaveHeight, 3) + ",6.000,10.800");
    EXPECT_EQ(ksn[25], std::to_string(r0.profileCount));
    EXPECT_EQ(ksn[26 + static_cast<std::size_t>(r0.profileCount)],
              platform::formatFixed(r0.upliftFront, 3) + "," + platform::formatFixed(r0.upliftBack, 3) + "," +
                  platform::formatFixed(r0.upliftWidth, 3));

    const auto us = fileLines(lr.folder, "限界状態外力-終局使用.CSV");
    ASSERT_GT(us.size(), 3u);
    EXPECT_EQ(us[0], ",,,終局限界状態,終局限界状態,終局限界状態,終局限界状態,使用限界状態,使用限界状態,使用限界状態,使用限界状態,,");
    EXPECT_EQ(us[2], ",,,波の山,波の谷,波の山,波の谷,波の山,波の谷,波の山,波の谷,静穏時,静穏時");
    EXPECT_EQ(us[3], "潮位,,(m),1.800,1.800,0.000,0.000,1.800,1.800,0.000,0.000,1.800,0.000");
    const auto fa = fileLines(lr.folder, "限界状態外力-疲労.CSV");
    ASSERT_GT(fa.size(), 2u);
    EXPECT_EQ(fa[0], "疲労限界状態");
    EXPECT_EQ(std::count(fa[1].begin(), fa[1].end(), ','), 2 + 13);

    const std::string page = pageFileName(kPageLimitState, "GENKAI");
    const auto pdt = fileLines(lr.folder, page);
    const std::vector<std::string> expected = {
        "限界状態時外力一覧", pdt.size() > 1 ? pdt[1] : "", "$N0 限界状態時外力一覧",
        "$1                  VEX_CHK0.PZK", "$0                  VEX_CHK1.PZK", "$0                  VEX_CHK2.PZK",
        "$1                  VEX_CHK3.PZK", "$0                  VEX_CHK5.PZK", "$E"};
    EXPECT_EQ(pdt, expected);
    const auto pza = fileLines(lr.folder, pageFileName(kPageLimitState, "GENKAI", ".PZA"));
    ASSERT_GT(pza.size(), 2u);
    EXPECT_EQ(pza[pza.size() - 1], "$E");
    EXPECT_EQ(pza[pza.size() - 2], "$E");
}

// Without the limit-state mode the caisson example leaves the stability file.
TEST(LimitStateRun, NormalRunLeavesTheStabilityDesignFile) {
    design::DataSet ds;
    ASSERT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3").ok());
    test::ScratchFolder folder;
    prepareRunFolder(folder, ds, "caisson_breakwater");
    test::EngineRun run;
    ASSERT_EQ(run.run(folder), 0);
    const auto ksn = fileLines(folder, "caisson_breakwater.KSN");
    ASSERT_GT(ksn.size(), 22u);
    EXPECT_EQ(ksn[2], "1");
    EXPECT_EQ(ksn[20], "4");
    EXPECT_EQ(ksn[21], "0");
    std::vector<std::string> headings;
    for (const std::string& l : ksn)
        if (l.rfind("---- ", 0) == 0) headings.push_back(l);
    const std::string dashes(48, '-');
    EXPECT_EQ(headings, (std::vector<std::string>{"---- H.W.L.  ／ 波圧時 ／ 波の山" + dashes,
                                                  "---- H.W.L.  ／ 波圧時 ／ 波の谷" + dashes,
                                                  "---- L.W.L.  ／ 波圧時 ／ 波の山" + dashes,
                                                  "---- L.W.L.  ／ 波圧時 ／ 波の谷" + dashes}));
    // The wave crest at H.W.L. carries the normal run's wave, without the limit-state heights.
    EXPECT_EQ(ksn[23].substr(0, 12), "0,0,0,1.800,");
    EXPECT_FALSE(folder.exists("限界状態外力-終局使用.CSV"));
    EXPECT_FALSE(folder.exists(pageFileName(kPageLimitState, "GENKAI")));
}

// 21, 23 and 25 fatigue waves: every wave computed, the calm record after the 2n wave
// records, three fatigue figures of distinct names besides the calm-sea figure.
TEST(LimitStateRun, ManyFatigueWavesFitTheirTablesAndNames) {
    for (const int n : {21, 23, 25}) {
        SCOPED_TRACE(n);
        design::DataSet ds = loadExample();
        auto& f = ds.limitStateWaves.fatigueSets;
        for (int i = 6; i < n; ++i) {
            const auto src = static_cast<std::size_t>(i % 6), dst = static_cast<std::size_t>(i);
            // Every value of the set (the later sets come with their own defaults).
            f.setLevel[dst] = f.setLevel[src];
            f.breakingEffect[dst] = f.breakingEffect[src];
            f.significantWaveHeight[dst] = f.significantWaveHeight[src];
            f.maximumWaveHeight[dst] = f.maximumWaveHeight[src];
            f.waveLengthMode[dst] = f.waveLengthMode[src];
            f.wavePeriod[dst] = f.wavePeriod[src];
            f.waveLength[dst] = f.waveLength[src];
            f.incidenceAngle[dst] = f.incidenceAngle[src];
            f.frontGroundLevel[dst] = f.frontGroundLevel[src];
            f.offshoreGroundLevel[dst] = f.offshoreGroundLevel[src];
            f.impulsivePressure[dst] = f.impulsivePressure[src];
            f.impulsiveDepthSource[dst] = f.impulsiveDepthSource[src];
            f.impulsiveDepth[dst] = f.impulsiveDepth[src];
            f.impulsiveWaveLength[dst] = f.impulsiveWaveLength[src];
            f.lambdaMode[dst] = f.lambdaMode[src];
            f.lambdaFactors[dst] = f.lambdaFactors[src];
            f.pressureAlpha1[dst] = f.pressureAlpha1[src];
            f.pressureAlpha2[dst] = f.pressureAlpha2[src];
            f.maximumHeightWithin5H[dst] = f.maximumHeightWithin5H[src];
            f.lambda0[dst] = f.lambda0[src];
            f.lambdaCalculation[dst] = f.lambdaCalculation[src];
            f.equivalentDeepWaterHeight[dst] = f.equivalentDeepWaterHeight[src];
        }
        ds.limitStateWaves.fatigueSetCount = static_cast<int16_t>(n);
        LimitRun lr(ds);
        ASSERT_EQ(lr.status, 0);
        ASSERT_EQ(lr.fatigue.count, 2 * n + 1);
        for (int i = 0; i < n; ++i)
            for (int d = 0; d < 2; ++d) {
                const LimitStateCase& r = lr.fatigue.records[static_cast<std::size_t>(2 * i + d)];
                EXPECT_EQ(r.primaryCode, 3) << i;
                EXPECT_EQ(r.direction, d) << i;
                EXPECT_EQ(r.significantWaveHeight, 1.0 + 0.5 * (i % 6)) << i;
                EXPECT_GT(r.waveForceH, 0.0) << i;
            }
        EXPECT_EQ(lr.fatigue.records[static_cast<std::size_t>(2 * n)].primaryCode, 4);

        const auto ksn = fileLines(lr.folder, "caisson_limit_state.KSN");
        ASSERT_GT(ksn.size(), 22u);
        EXPECT_EQ(ksn[21], std::to_string(2 * n + 1));
        const auto fa = fileLines(lr.folder, "限界状態外力-疲労.CSV");
        ASSERT_GT(fa.size(), 1u);
        EXPECT_EQ(std::count(fa[1].begin(), fa[1].end(), ','), 2 + 2 * n + 1);

        const auto pdt = fileLines(lr.folder, pageFileName(kPageLimitState, "GENKAI"));
        std::vector<std::string> figures;
        for (const auto& l : pdt)
            if (l.size() > 20 && l[0] == '$' && (l[1] == '0' || l[1] == '1') && l[2] == ' ') figures.push_back(l.substr(20));
        EXPECT_EQ(figures, (std::vector<std::string>{"VEX_CHK0.PZK", "VEX_CHK1.PZK", "VEX_CHK2.PZK", "VEX_CHK3.PZK",
                                                     "VEX_CHK4.PZK", "VEX_CHK6.PZK", "VEX_CHK5.PZK"}));
        const auto pza = fileLines(lr.folder, pageFileName(kPageLimitState, "GENKAI", ".PZA"));
        std::multiset<std::string> names;
        for (const auto& l : pza)
            if (l.rfind("VEX_CHK", 0) == 0) names.insert(l);
        EXPECT_EQ(names, (std::multiset<std::string>(figures.begin(), figures.end())));
    }
}

// Under the fishing-port standard the tide slots keep the normal waves' Hmax while the
// records carry each limit-state and fatigue wave's own; the old fishing-port form fills
// the fishing fields and leaves the harbour-only ones at 0.
TEST(LimitStateRun, FishingPortKeepsTheSlotsHmax) {
    design::DataSet ds = loadExample();
    ds.conditions.DesignStandard = 2;
    LimitRun lr(ds);
    ASSERT_EQ(lr.status, 0) << (lr.run.notifier.shown.empty() ? "" : lr.run.notifier.shown.back().text);
    for (int t = 0; t < 2; ++t) EXPECT_EQ(waveConditions.perTide[static_cast<std::size_t>(t)].hmax, 10.8) << t;
    EXPECT_EQ(lr.ultimate.records[0].maximumWaveHeight, 10.8);
    EXPECT_EQ(lr.ultimate.records[4].maximumWaveHeight, 7.2);
    EXPECT_EQ(lr.fatigue.records[6].maximumWaveHeight, 1.8 * 2.5);
    EXPECT_EQ(lr.fatigue.records[6].significantWaveHeight, 2.5);
    for (int j = 0; j < 8; ++j) {
        const LimitStateCase& r = lr.ultimate.records[static_cast<std::size_t>(j)];
        EXPECT_EQ(r.depthHPrime + r.depthHb + r.etaStar + r.alpha1 + r.alpha3 + r.lambda1 + r.waveAngle, 0.0) << j;
        EXPECT_GT(r.designWaveHeight, 0.0) << j;
        EXPECT_GT(r.pu, 0.0) << j;
    }
}

}  // namespace
}  // namespace engine
