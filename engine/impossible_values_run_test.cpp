// Runs of the engine, in-process, on the caisson breakwater example with one input set to a
// value no breakwater can have (±1e308, 1e20). Such a run computes values that are not finite
// or that have more digits than mean anything; it must end as a fatal error (status -1,
// mode.flg "-1", a box naming the file and the quantity), remove the result files it wrote
// and leave no page with "nan", "inf" or a number of 16 digits or more.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_test_support.h"
#include "engine/example_run_test_support.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/textfile.h"
#include "viewer/layout.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KZ_SOURCE_DIR) / "examples" / "caisson_breakwater.QJ3";

// One input of the data set, set the way its box on the design program's page stores it, and
// its caption on the check list (00CHKLST.PDT), the first page to print it, as the box names it
// exactly: after the ground section and its kind, or the tide level (the column's heading; the
// first tide level in use, H.W.L., fails first), where the page lists the input per section or
// per tide level.
struct ImpossibleField {
    const char* name;
    std::function<void(design::DataSet&, double)> set;
    const char* caption;
};

// Every tide level's value of a wave parameter.
void setEveryTide(std::array<double, design::kTideCapacity>& values, double v) { values.fill(v); }

const std::vector<ImpossibleField>& impossibleFields() {
    static const std::vector<ImpossibleField> fields = {
        {"DS1", [](design::DataSet& ds, double v) { ds.groundSections.sections[0].embedment[0] = v; },
         "A断面 砂質土地盤 基礎の根入れ深さ DS1"},
        {"DS2", [](design::DataSet& ds, double v) { ds.groundSections.sections[0].embedment[1] = v; },
         "A断面 砂質土地盤 DS2"},
        {"beta", [](design::DataSet& ds, double v) { ds.groundSections.sections[0].bearing.shapeFactor = v; },
         "A断面 砂質土地盤 基礎の形状係数 β"},
        {"gammaA_under_water",
         [](design::DataSet& ds, double v) { ds.groundSections.sections[0].unitWeights[0][1] = v; },
         "A断面 砂質土地盤 γa'"},
        {"phi", [](design::DataSet& ds, double v) { ds.groundSections.sections[0].bearing.frictionAngle = v; },
         "A断面 砂質土地盤 φ"},
        {"H13", [](design::DataSet& ds, double v) { setEveryTide(ds.waves.significantWaveHeight, v); }, "H.W.L. 波高 H1/3"},
        {"lambda1",
         [](design::DataSet& ds, double v) {
             for (auto& f : ds.waves.lambdaFactors) f[0] = v;
         },
         "H.W.L. 補正係数λ1"},
        {"water_unit_weight", [](design::DataSet& ds, double v) { ds.conditions.SeawaterUnitWeight = v; },
         "水の単位体積重量 (kN/m3)"},
        {"design_seismic_coefficient",
         [](design::DataSet& ds, double v) { ds.conditions.designSeismicCoefficients[0] = v; }, "設計震度"},
        {"wave_period", [](design::DataSet& ds, double v) { setEveryTide(ds.waves.wavePeriod, v); }, "H.W.L. 周期 T"},
    };
    return fields;
}

// The program folder as the design program leaves it before a run (its page forms among the
// files), with the data set's condition file.
void prepareFolder(const test::ScratchFolder& folder, design::DataSet& ds) {
    test::installProgramFolder(folder);
    test::writeConditionFiles(folder, ds, "caisson_breakwater");
}

// The texts of a number that cannot stand on a page: "nan", "inf", "Infinity" as words, and
// a run of 16 digits or more.
std::vector<std::string> impossibleNumbersIn(const std::string& utf8) {
    static const std::regex word("(^|[^A-Za-z])(nan|inf|infinity)([^A-Za-z]|$)", std::regex::icase);
    static const std::regex digits("[0-9]{16,}");
    std::vector<std::string> found;
    for (const std::regex* r : {&word, &digits}) {
        std::smatch m;
        if (std::regex_search(utf8, m, *r)) found.push_back(m.str());
    }
    return found;
}

// Every file the run wrote (those not in `before`) whose text holds such a number.
std::vector<std::string> filesWithImpossibleNumbers(const fs::path& folder, const std::vector<std::string>& before) {
    std::vector<std::string> bad;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || std::find(before.begin(), before.end(), name) != before.end()) continue;
        const auto bytes = platform::readFileBytes(e.path());
        if (!bytes) continue;
        for (const std::string& hit : impossibleNumbersIn(platform::cp932ToUtf8(*bytes)))
            bad.push_back(name + ": " + hit);
    }
    return bad;
}

std::vector<std::string> fileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
}

std::string describeBoxes(const test::EngineRun& run) {
    std::string out;
    for (const auto& b : run.notifier.shown) out += "\n  [" + b.caption + "] " + b.text;
    return out;
}

// The example's own values: the run ends normally with the pages it has always written, the
// result files beside them, and no box but the end's.
TEST(ImpossibleValueRun, TheExampleAsItStandsEndsNormally) {
    design::DataSet ds;
    ASSERT_TRUE(design::loadProjectData(ds, kExample).ok());
    test::ScratchFolder folder;
    prepareFolder(folder, ds);
    const auto before = fileNames(folder.path());
    test::EngineRun run;
    EXPECT_EQ(run.run(folder), 0) << describeBoxes(run);
    EXPECT_TRUE(run.boxWith("END", "安定計算 正常終了しました。")) << describeBoxes(run);
    EXPECT_EQ(run.notifier.shown.size(), 1u) << describeBoxes(run);
    EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"0"});
    EXPECT_TRUE(folder.exists("VEXRES.DAT"));
    EXPECT_TRUE(folder.exists("VEXHSK.DAT"));
    std::vector<std::string> pages;
    for (const std::string& name : fileNames(folder.path()))
        if (name.size() > 4 && name.substr(name.size() - 4) == ".PDT") pages.push_back(name);
    std::sort(pages.begin(), pages.end());
    EXPECT_EQ(pages, (std::vector<std::string>{"00CHKLST.PDT", "01SKJKN.PDT", "06HAATSU.PDT", "08JIJYU.PDT",
                                               "09FURYOKU.PDT", "10DOSUI.PDT", "14SHOUSA.PDT", "15HENSIN.PDT",
                                               "18SHIJI.PDT", "23KTWAKU.PDT", "25KEKA.PDT"}));
    EXPECT_TRUE(filesWithImpossibleNumbers(folder.path(), before).empty());
}

class ImpossibleValueRunOf : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ImpossibleValueRunOf, EndsAsAFatalErrorWithoutResults) {
    const ImpossibleField& field = impossibleFields()[GetParam()];
    struct Value {
        double value;
        const char* shortForm;  // as the box names it
    };
    for (const auto& [value, shortForm] : {Value{1e308, "1e+308"}, Value{-1e308, "-1e+308"}, Value{1e20, "1e+20"}}) {
        SCOPED_TRACE(std::string(field.name) + " = " + shortForm);
        design::DataSet ds;
        ASSERT_TRUE(design::loadProjectData(ds, kExample).ok());
        field.set(ds, value);
        test::ScratchFolder folder;
        prepareFolder(folder, ds);
        const auto before = fileNames(folder.path());
        test::EngineRun run;
        EXPECT_EQ(run.run(folder), 1) << describeBoxes(run);
        EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"}) << describeBoxes(run);
        EXPECT_FALSE(run.boxWith("END", "正常終了")) << describeBoxes(run);
        EXPECT_FALSE(platform::findFileNoCase(folder.path(), "VEXRES.DAT"));
        EXPECT_FALSE(platform::findFileNoCase(folder.path(), "VEXHSK.DAT"));
        const auto bad = filesWithImpossibleNumbers(folder.path(), before);
        EXPECT_TRUE(bad.empty()) << bad.front() << describeBoxes(run);
        // The box that ends the run names the page, the quantity and the value in short form.
        ASSERT_FALSE(run.notifier.shown.empty());
        const auto& box = run.notifier.shown.back();
        EXPECT_EQ(box.caption, "error");
        EXPECT_EQ(box.text.substr(0, box.text.find('\n')), std::string("ファイル (00CHKLST.PDT) に書き出す値 [") +
                                                               field.caption + "] が " + shortForm + " となりました。");
    }
}

// Inputs that still print, but whose results do not: the run ends at the page of the result,
// whose box names the caption of the value as the page shows it (the dynamic water pressure
// of a water 1e13 times too heavy, the wave pressure of a wave 1e13 times too high, the
// weight's seismic force under a coefficient 1e12, the wave length of a period of 1e12 s,
// which is not a number). The page being written when the run stops is discarded, not left
// cut short: every page the folder holds ends with the "$E" line of its writer, and the viewer
// finds none cut short.
TEST(ImpossibleValueRun, AResultBeyondAnySizeEndsTheRun) {
    struct Case {
        std::size_t field;
        double value;
        const char* page;
        const char* quantity;
    };
    // The page's headings over the value name its tide level, case and table ("$M1 H.W.L. +1.800m
    // 波圧作用時－波の山が作用する場合", "$M2 波  長"); a value after "=" is named by the text before it.
    const char* const waveCase = "H.W.L. +1.800m 波圧作用時－波の山が作用する場合";
    for (const Case& c : {Case{7, 1e14, "10DOSUI.PDT", "[H.W.L. +1.800m 港外 Pdw (kN/m)]"},
                          Case{5, 1e14, "06HAATSU.PDT", "波圧強度 p1]"},
                          Case{8, 1e12, "08JIJYU.PDT", "[検討点毎の慣性力 B 上部工 PF (kN/m)]"},
                          Case{9, 1e12, "06HAATSU.PDT", "波 長 L]"}}) {
        const ImpossibleField& field = impossibleFields()[c.field];
        SCOPED_TRACE(field.name);
        design::DataSet ds;
        ASSERT_TRUE(design::loadProjectData(ds, kExample).ok());
        field.set(ds, c.value);
        test::ScratchFolder folder;
        prepareFolder(folder, ds);
        const auto before = fileNames(folder.path());
        test::EngineRun run;
        EXPECT_EQ(run.run(folder), 1) << describeBoxes(run);
        EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"}) << describeBoxes(run);
        const std::string quantity = c.quantity[0] == '[' ? std::string(c.quantity) : "[" + std::string(waveCase) + " " + c.quantity;
        EXPECT_TRUE(run.boxWith("error", std::string("ファイル (") + c.page + ") に書き出す値 " + quantity + " が "))
            << describeBoxes(run);
        EXPECT_FALSE(platform::findFileNoCase(folder.path(), "VEXRES.DAT"));
        const auto bad = filesWithImpossibleNumbers(folder.path(), before);
        EXPECT_TRUE(bad.empty()) << bad.front();
        EXPECT_FALSE(folder.exists(c.page));
        int pages = 0;
        for (const std::string& name : fileNames(folder.path())) {
            if (name.size() < 4 || name.substr(name.size() - 4) != ".PDT") continue;
            ++pages;
            const auto lines = folder.read(name);
            EXPECT_TRUE(!lines.empty() && lines.back() == "$E") << name;
        }
        EXPECT_GE(pages, 1);
        EXPECT_TRUE(viewer::readReport(folder.path()).cutPages.empty());
    }
}

// The box of each input of Why the first boxes named nothing for: the file (the page, the trial
// file or the condition file), the quantity by its caption and the value in short form. The
// trials take their settings as they stand, so theirs are told as values of the condition
// file, named by their caption on the trial page.
TEST(ImpossibleValueRun, TheBoxNamesTheFileTheQuantityAndTheValue) {
    struct Case {
        const char* name;
        const char* example;
        const char* mode;
        std::function<void(design::DataSet&)> set;
        const char* told;
    };
    const auto otherForce = [](design::DataSet& ds, double v, bool vertical) {
        auto& row = ds.otherForces.rows[0][0];
        row.name = "X";
        (vertical ? row.verticalForce : row.horizontalForce) = v;
        ds.otherForces.rowCounts[0] = std::max<int16_t>(ds.otherForces.rowCounts[0], 1);
    };
    const std::vector<Case> cases = {
        {"tide-level trial's start level", "fishing_port_goda", "TRIAL_HAT",
         [](design::DataSet& ds) { ds.waveForceTrial.startTideLevel = 1e308; },
         "計算条件ファイル (VEXJKN.CAL) の値 [波力トライアル 開始潮位(高い方)] が 1e+308 です。"},
        {"tsunami trial's correction factor", "caisson_tsunami", "TRIAL",
         [](design::DataSet& ds) { ds.waterLevelTrial.frontFactors.fill(1e20); },
         "計算条件ファイル (VEXJKN.CAL) の値 [津波トライアル 【押し波時】前面水位≦天端高(非越流)・前面水位＞静水位 前面] "
         "が 1e+20 です。"},
        {"tsunami trial's step row", "caisson_tsunami", "TRIAL",
         [](design::DataSet& ds) {
             ds.waterLevelTrial.frontFactors.fill(1e14);
             ds.waterLevelTrial.backFactors.fill(1e14);
         },
         "ファイル (caisson_tsunami_TUTRL.CSV) に書き出す値 [時刻 0.0 "},
        {"caisson's unit weight under water", "caisson_breakwater", "",
         [](design::DataSet& ds) {
             for (auto& slot : ds.blocks.slots)
                 if (slot.blockType == design::kBlockCaisson) slot.caisson.unitWeights[1] = 1e308;
         },
         "ファイル (00CHKLST.PDT) に書き出す値 [Aブロック 《ケーソン》 γ'] が 1e+308 となりました。"},
        {"partial factor PV", "caisson_breakwater", "",
         [](design::DataSet& ds) {
             ds.conditions.CalculationMethod = 1;
             ds.h19Factors.verticalWaveForce.fill(1e308);
         },
         "ファイル (00CHKLST.PDT) に書き出す値 [γPV 波浪に関する変 動状態 滑動] が 1e+308 となりました。"},
        {"other force V", "caisson_breakwater", "", [&](design::DataSet& ds) { otherForce(ds, 1e308, true); },
         "ファイル (00CHKLST.PDT) に書き出す値 [H.W.L. 波圧時－波の山 X 鉛直力] が 1e+308 となりました。"},
        {"other force H", "caisson_breakwater", "", [&](design::DataSet& ds) { otherForce(ds, -1e308, false); },
         "ファイル (00CHKLST.PDT) に書き出す値 [H.W.L. 波圧時－波の山 X 水平力] が -1e+308 となりました。"},
        {"tsunami amplitude", "caisson_tsunami", "", [](design::DataSet& ds) { ds.tsunami.amplitude.fill(1e308); },
         "ファイル (00CHKLST.PDT) に書き出す値 [津波諸元 押し波時 H.W.L. 振幅 aI] が 1e+308 となりました。"},
        // kh·W of the upper block, 1e12 x 1265.600 kN/m: the unit's line under the column
        // heading "PF" of the form above.
        {"design seismic coefficient", "caisson_breakwater", "",
         [](design::DataSet& ds) { ds.conditions.designSeismicCoefficients[0] = 1e12; },
         "ファイル (08JIJYU.PDT) に書き出す値 [検討点毎の慣性力 B 上部工 PF (kN/m)] が 1.2656e+15 となりました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        design::DataSet ds;
        ASSERT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (std::string(c.example) + ".QJ3"))
                        .ok());
        c.set(ds);
        test::ScratchFolder folder;
        test::installProgramFolder(folder);
        test::writeConditionFiles(folder, ds, c.example);
        test::EngineRun run;
        std::vector<std::string> args;
        if (*c.mode) args.push_back(c.mode);
        EXPECT_EQ(run.run(folder, args), 1) << describeBoxes(run);
        EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"});
        ASSERT_FALSE(run.notifier.shown.empty());
        EXPECT_EQ(run.notifier.shown.back().caption, "error");
        EXPECT_NE(run.notifier.shown.back().text.find(c.told), std::string::npos) << describeBoxes(run);
    }
}

// The boxes of values that earlier named a piece of a line instead of the quantity (punctuation,
// a line break, a piece of a formula, a heading of another table, no page at all): each names
// the page, file, figure or message, the quantity by its row's and column's headings, and the
// value. The values: the position y itself (1e200); Hk·y = 50 kN/m x 9.99e14 m = 4.995e16; the
// design level for sliding, 1.03 x H.W.L. = 1.02897e15; the tide level itself (1e16); the tension
// per anchor, 2.0 m spacing x 9.99e14 kN/m = 1.998e15; the caisson's width itself (1e16); the
// allowable bearing capacity of a cohesion of 9.99e14 kN/m2 (beyond any size, its value not
// checked here).
TEST(ImpossibleValueRun, EveryBoxNamesThePageTheQuantityAndTheValue) {
    struct Case {
        const char* name;
        const char* example;
        std::function<void(design::DataSet&)> set;
        const char* told;  // the first line of the box, "*" standing for the value
    };
    // The other-force row "100,50,5,y,0,0,0" of the first case, taken into account at every check
    // point with factors 1.
    const auto otherForce = [](design::DataSet& ds, double y) {
        auto& row = ds.otherForces.rows[0][0];
        row.name = "X";
        row.verticalForce = 100;
        row.horizontalForce = 50;
        row.positionX = 5;
        row.positionY = y;
        row.momentEntered = 0;
        row.checkPointFlags.fill(1);
        row.partialFactors.fill(1);
        ds.otherForces.rowCounts[0] = std::max<int16_t>(ds.otherForces.rowCounts[0], 1);
    };
    const auto caissonWidth = [](design::DataSet& ds, double v) {
        for (auto& slot : ds.blocks.slots)
            if (slot.blockType == design::kBlockCaisson) slot.caisson.width = v;
    };
    const std::vector<Case> cases = {
        {"other force y 1e200", "caisson_breakwater", [&](design::DataSet& ds) { otherForce(ds, 1e200); },
         "ファイル (00CHKLST.PDT) に書き出す値 [H.W.L. 波圧時－波の山 X 位置Y] が 1e+200 となりました。"},
        {"other force y 9.99e14", "caisson_breakwater", [&](design::DataSet& ds) { otherForce(ds, 9.99e14); },
         "ファイル (検討点毎の他外力.CSV) に書き出す値 [H.W.L. +1.800m 波圧時-波の山 a点 X 水平力 Hk・y] が 4.995e+16 "
         "となりました。"},
        {"H.W.L. 999000000000000", "caisson_breakwater",
         [](design::DataSet& ds) { ds.tideLevels.levels[0] = 999000000000000.0; },
         "ファイル (FDVA01.PZK) に書き出す値 [滑動(波浪)用 の標高] が 1.02897e+15 となりました。"},
        {"H.W.L. 1e16", "caisson_breakwater", [](design::DataSet& ds) { ds.tideLevels.levels[0] = 1e16; },
         "ファイル (00CHKLST.PDT) に書き出す値 [H.W.L. 潮位] が 1e+16 となりました。"},
        {"design anchor tension 9.99e14", "caisson_breakwater",
         [](design::DataSet& ds) {
             test::anchorTheExample(ds);
             ds.anchor.anchorSpacing = 2.0;
             ds.anchor.designTension.fill(9.99e14);
         },
         "メッセージ (アンカー工法による検討) に表示する値 [1本あたりの必要張力 波圧時] が 1.998e+15 となりました。"},
        {"cohesion 9.99e14", "caisson_clay",
         [](design::DataSet& ds) { ds.groundSections.sections[0].cohesion[1] = 9.99e14; },
         "ファイル (各ケースの支持力.CSV) に書き出す値 [H.W.L. +1.800m 波圧時－波の山 A断面 qa] が * となりました。"},
        {"caisson width 1e16", "caisson_breakwater", [&](design::DataSet& ds) { caissonWidth(ds, 1e16); },
         "ファイル (00CHKLST.PDT) に書き出す値 [Aブロック 《ケーソン》 横断方向 幅 (m)] が 1e+16 となりました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        design::DataSet ds;
        ASSERT_TRUE(design::loadProjectData(ds, fs::path(KZ_SOURCE_DIR) / "examples" / (std::string(c.example) + ".QJ3"))
                        .ok());
        c.set(ds);
        test::ScratchFolder folder;
        test::installProgramFolder(folder);
        if (ds.anchor.anchorCheck == 1)
            folder.write("TIBULANK.DAT", *platform::readTextLines(test::fixturePath("anchor_products/TIBULANK.DAT")));
        test::writeConditionFiles(folder, ds, c.example);
        test::EngineRun run;
        EXPECT_EQ(run.run(folder), 1) << describeBoxes(run);
        EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"});
        ASSERT_FALSE(run.notifier.shown.empty());
        const auto& box = run.notifier.shown.back();
        EXPECT_EQ(box.caption, "error");
        std::string first = box.text.substr(0, box.text.find('\n'));
        std::string told = c.told;
        if (const std::size_t star = told.find('*'); star != std::string::npos) {
            // The value in short form: digits, a point, an exponent.
            const std::size_t end = first.find(' ', star);
            if (end != std::string::npos && first.compare(0, star, told, 0, star) == 0 &&
                std::regex_match(first.substr(star, end - star), std::regex("[0-9.]+e\\+[0-9]+")))
                first.replace(star, end - star, "*");
        }
        EXPECT_EQ(first, told) << describeBoxes(run);
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, ImpossibleValueRunOf, ::testing::Range<std::size_t>(0, 10),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(impossibleFields()[info.param].name);
                         });

}  // namespace
}  // namespace engine

