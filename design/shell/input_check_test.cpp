#include "design/shell/input_check.h"

#include "design/model/projectfile.h"
#include "design/shell/check_test_data.h"
#include "design/shell/test_support.h"
#include "engine/example_variants_test_support.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace design {
namespace {

using test::FakeSection;
using test::portGodaCrest;
using test::validDataSet;

namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Only the words of a box. Icon, buttons and default button are left out, so the scenario table
// can't notice a change in them; separate tests look at the recorded boxes for those.
struct Box {
    std::string caption, text;
};

// The question on sandy sections whose entered Nγ and Nq are both 0 or less, for the entries
// "\n  A断面"...
std::string unfactoredQuestion(const std::string& entries) {
    // Each entry brings its own leading line break, so the text adds no separator before the list,
    // only the blank line after it.
    return "以下の断面で支持地盤のNγ,Nqが共に0以下となっています。" + entries +
           "\n\n[地盤条件]でNγ,Nqを入力するか、Nγ,Nqの算出SWを[計算値]として下さい。\nこのまま処理を続けますか？";
}

// Copies caption and text out of the recorder in the order the boxes were shown, which is what
// makes the comparisons sensitive to order.
std::vector<Box> boxes(const platform::RecordingNotifier& n) {
    std::vector<Box> out;
    for (const auto& b : n.shown) out.push_back({b.caption, b.text});
    return out;
}

// GoogleTest builds a new fixture for each test, so tests share nothing; the runs inside one test
// do share these members unless the test replaces them.
class InputCheckTest : public ::testing::Test {
protected:
    // The context holds references, so it is built anew on each call and takes whatever data set
    // the pointer holds at that moment. A test may therefore replace ds between runs.
    int16_t run() {
        InputCheckContext c{*ds, notifier, section, folder.path(), false, [this] { ++troughHook; }};
        return checkInputBeforeRun(c);
    }
    // Compares the whole sequence, so an extra box fails as surely as an absent one.
    void expectBoxes(const std::vector<Box>& expected) {
        const auto got = boxes(notifier);
        // A fatal assertion leaves only this helper, not the calling test. It is needed here
        // because the loop indexes both lists by the size of the first.
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].caption, expected[i].caption) << "box " << i;
            EXPECT_EQ(got[i].text, expected[i].text) << "box " << i;
        }
    }
    // The name is written out and not taken from kGodaSwitchFile, so a change of that constant
    // shows up as a failure here.
    fs::path godaFile() const { return folder.path() / "SETGOUDA.DAT"; }

    test::TempFolder folder;
    std::unique_ptr<DataSet> ds = validDataSet();
    FakeSection section;
    platform::RecordingNotifier notifier;
    // A count and not a flag, so a test can tell one call of the hook from several.
    int troughHook = 0;
};

TEST_F(InputCheckTest, AValidDataSetPassesSilentlyAndAnOldSwitchFileIsDeleted) {
    // The file has to exist beforehand, otherwise the last expectation would hold even if the
    // check deleted nothing.
    test::writeFile(godaFile(), "1\r\n");
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(notifier.shown.empty());
    EXPECT_FALSE(fs::exists(godaFile()));
}

// Scenarios: a change of the valid data set, the answers of the questions, the boxes in
// order and the result.
struct Scenario {
    // Goes into the failure trace, which is the only way to tell which row of the table failed.
    const char* name;
    // Gets the section view as well as the data set, because the wall bottom level that some
    // checks compare with comes from there.
    std::function<void(DataSet&, FakeSection&)> change;
    // Answers in the order the questions come. Each must be used up: one left over means an
    // expected question was not asked, and the row fails.
    std::vector<Answer> answers;
    std::vector<Box> expected;
    int16_t result;
};

TEST_F(InputCheckTest, ScenariosShowTheirBoxesInOrder) {
    const std::vector<Scenario> scenarios = {
        {"no check point: C1 only, the later groups skipped",
         [](DataSet& d, FakeSection&) {
             d.checkPoints.CheckPointCount = 0;
             // Brings the anchor check of the later group into play, so the row covers a data set
             // where that group has work to do. The wall bottom's extent, which it can ask for,
             // needs a check point.
             d.anchor.anchorCheck = 1;
         },
         {},
         {{"検討点", "検討点が未設定です。\n検討位置、前趾／後趾点（揚圧力作用）の設定を行ってください。"}},
         1},
        {"C2, C3 and C4 all shown",
         [](DataSet& d, FakeSection&) {
             d.checkPoints.CheckPointCount = 2;
             CheckPointRecord& b = d.checkPoints.records[1];
             // Copying the record also copies its index 0, so the index has to be set again
             // afterwards for the slot to be point b.
             b = d.checkPoints.records[0];
             b.index = 1;
             b.relatedBlockCount = 0;
             // A friction coefficient of 0.0001 still counts as not set: b is listed beside a,
             // whose value is exactly 0.
             b.frictionCoefficient = 0.0001;
             b.pointLevel[0] = 3;  // above a: the levels are upside down
             d.checkPoints.records[0].frictionCoefficient = 0;
         },
         {},
         {{"検討点：関連ブロック",
           "以下の検討点に対して「関連ブロック」が未設定です。\n  "
           "b点\n[検討点]-[関連ブロック]の設定を行ってください。"},
          {"検討点：摩擦係数",
           "以下の検討点に対して「μ:摩擦係数」が未設定です。\n  a点  b点\n[検討点]-[摩擦係数]の設定を行ってください。"},
          {"検討点",
           "検討レベルが上下逆転している箇所があります。\n\n検討点は標高の高いレベルから低いレベルに設定して下さい。"}},
         1},
        {"section labels; a record not in use is not listed",
         [](DataSet& d, FakeSection&) {
             // Notation 1 turns the labels from letters with 点 into "Sec." and a number starting
             // at 1.
             d.report.checkPointNotation = 1;
             d.checkPoints.CheckPointCount = 3;
             for (int k = 1; k < 3; ++k) {
                 d.checkPoints.records[k] = d.checkPoints.records[0];
                 d.checkPoints.records[k].index = static_cast<int16_t>(k);
                 d.checkPoints.records[k].relatedBlockCount = 0;
             }
             // An index of -1 marks a slot as not in use. It still takes its place in the
             // numbering, so the third record is told as Sec.3 and not as Sec.2.
             d.checkPoints.records[1].index = -1;
         },
         {},
         {{"検討点：関連ブロック",
           "以下の検討点に対して「関連ブロック」が未設定です。\n  "
           "Sec.3\n[検討点]-[関連ブロック]の設定を行ってください。"}},
         1},
        {"port Goda with h <= 0: W1 lists h only and stops",
         [](DataSet& d, FakeSection&) {
             portGodaCrest(d);
             // The depth is the tide level less the ground level: 1.0 - 1.0 = 0. Zero is refused
             // like a negative depth, although the text of the box speaks of negative values.
             d.waves.frontGroundLevel[0] = 1.0;  // h = 0
             d.waves.depthDLevel = 1.5;          // d = -0.5 is not asked
         },
         {},
         {{"波浪条件:港湾基準-合田式",
           "水深がマイナス値になります。\n H.W.L.時  水深h =    0.000\n\n"
           "各水深における地盤高、潮位の設定を確認して下さい。"}},
         1},
        {"port Goda with the wall bottom off h': W9 asks, No refuses, the check goes on",
         [](DataSet& d, FakeSection& s) {
             portGodaCrest(d);
             // The level of h' is -2.000, so a wall bottom of -2.5 no longer agrees with it and
             // the question comes.
             s.bottom = -2.5;
             // A second, independent error: mode 1 needs Hmax, which is 0. The result would be 1
             // from the No alone, so only this second box proves that the check went on after the
             // answer.
             d.waves.lambdaMode[0] = 1;
             d.waves.maximumWaveHeight[0] = 0;
         },
         {Answer::No},
         {{"波浪条件:港湾基準-合田式",
           "h'：直立壁底面の高さと、登録した壁体の底面高さが一致しません。\n"
           "  h'の地盤高 =   -2.000\n  壁体底面高 =   -2.500\n\nこのまま処理を続けますか？"},
          {"波浪条件:港湾基準", "補正係数λの計算にはHmaxが必要です。設定を確認して下さい。"}},
         1},
        {"port check with wave-trough cases only: W12 still applies",
         [](DataSet& d, FakeSection&) {
             // The first index is the tide, the second the action (0 wave, 1 earthquake, 2
             // tsunami). For waves the last index is 0 for the crest and 1 for the trough; a value
             // of 1 switches the case on.
             d.activeCases.caseSwitch[0][0][1] = 1;
             d.waves.portPressureFormula = 2;
             d.waves.moundShoulderWidth = 5;
             d.waves.wavePeriod[0] = 0;  // not examined: no crest tide
             d.conditions.upliftMode = 0;
         },
         {},
         {{"設計条件：揚圧力",
           "消波工不完全被覆時の波力式を使用する場合、\n"
           "[設計条件]-[揚圧力]-[揚圧力その２]に関する設定は「全ての検討面で波圧強度を使用」として下さい。"}},
         1},
        {"entered intensities with Goda: the port check returns at once",
         [](DataSet& d, FakeSection&) {
             portGodaCrest(d);
             d.intensities.intensitySource = 1;
             // A period of 0 is an error the port check would tell, as the next row shows. The
             // silence here is the proof that it returned before looking.
             d.waves.wavePeriod[0] = 0;
         },
         {},
         {},
         0},
        {"entered intensities with the sloping-top formula: the port check still runs",
         [](DataSet& d, FakeSection&) {
             portGodaCrest(d);
             d.intensities.intensitySource = 1;
             // The only difference from the row before. With it the port check runs in spite of
             // the entered intensities, and the same period of 0 is told.
             d.waves.slopingTopFormula = 2;
             d.waves.wavePeriod[0] = 0;
         },
         {},
         {{"波浪条件", "周期又は波長の設定を確認して下さい。"}},
         1},
        {"fishing-port Goda with h and d negative: G1 with h, then G2 with d",
         [](DataSet& d, FakeSection&) {
             portGodaCrest(d);
             // Standard 2 together with fishingPortGoda 1 leads to the fishing-port check, in
             // place of the port check that the crest helper's data would otherwise meet.
             d.conditions.DesignStandard = 2;
             d.waves.fishingPortGoda = 1;
             d.waves.frontGroundLevel[0] = 1.5;  // h = -0.5
             d.waves.depthDLevel = 1.25;         // d = -0.25
             // λ0 is given and its calculation is off, so that the box on values not entered,
             // which the next row tests, does not join in.
             d.waves.lambda0[0] = 1;
             d.waves.lambdaCalculation[0] = 0;
         },
         {Answer::Yes},
         {{"波浪条件:漁港基準-合田式",
           "水深がマイナス値になります。\n H.W.L.時  水深h =   -0.500\n\n"
           "各水深における地盤高、潮位の設定を確認して下さい。"},
          {"波浪条件:漁港基準-合田式",
           "水深がマイナス値になります。計算を行いますか？\n  H.W.L.時  水深d =   -0.250\n\n"
           "計算を行う場合、α2=0.0 , α3=0.0として計算します。\n(適用には十分注意して下さい)"}},
         1},
        {"fishing-port Goda: d = -0.00005 is no negative depth; missing λ0 and H0' listed",
         [](DataSet& d, FakeSection&) {
             portGodaCrest(d);
             d.conditions.DesignStandard = 2;
             d.waves.fishingPortGoda = 1;
             // 1.0 - 1.00005 = -0.00005, which lies above this check's limit of -0.0001, so the
             // question on a negative d must not appear among the boxes.
             d.waves.depthDLevel = 1.00005;
             d.waves.lambda0[0] = 0;
             d.waves.lambdaCalculation[0] = 2;
             d.waves.equivalentDeepWaterHeight[0] = 0;
         },
         {},
         {{"波浪条件:漁港基準",
           "以下の設定を確認して下さい。\n\n・波高の補正係数λ0が入力されていません。\n"
           "・換算沖波波高H0'が入力されていません。(補正係数λ1～λ3の計算)"}},
         1},
        {"older fishing-port formulas with a submerged breakwater: trough cases off, nothing more",
         [](DataSet& d, FakeSection&) {
             // The box here is a notice and not a refusal: the check changes the data set by
             // switching the trough cases off, and the run may still start with result 0.
             d.conditions.DesignStandard = 2;
             d.waves.fishingPortGoda = 0;
             d.waves.fishingPortOptions = {2, 2, 2, 0, 0, 0, 1};
             d.waves.troughCheckMode = 0;
             d.activeCases.caseSwitch[0][0][1] = 1;
             d.waves.wavePeriod[0] = 0;  // the trough tide is no longer examined
         },
         {},
         {{"設計条件",
           "消波工あり、沿い波、直立消波、遊水部付き、潜堤の波圧式の場合、\n"
           "波の谷に対応する波圧式がないので処理をキャンセルします。"}},
         0},
        {"tsunami: Tanimoto with aI = 0 gives T3",
         [](DataSet& d, FakeSection&) {
             d.activeCases.caseSwitch[0][2][0] = 1;
             // The formula has the tide and the last index of the case switch: formula[0][0]
             // belongs to caseSwitch[0][2][0].
             d.tsunami.formula[0][0] = 0;
             d.tsunami.amplitude[0] = 0;
             d.tsunami.backRise[0][0] = 0;
         },
         {},
         {{"津波諸元", "[谷本式、修正谷本式、谷本式(消波被覆)]\n津波高aI(振幅)の設定を確認して下さい。"}},
         1},
        {"tsunami: a tide below the wall bottom, No stops before the errors",
         [](DataSet& d, FakeSection&) {
             d.activeCases.caseSwitch[0][2][1] = 1;
             // The question comes ahead of the error boxes of the tsunami check, and a No ends
             // that check, so this is the only box.
             d.tideLevels.levels[0] = -3;
         },
         {Answer::No},
         {{"津波諸元", "検討潮位が壁体底面より低く設定されています。\nこのまま処理を続けますか？"}},
         1},
        {"second group: G1 entries, A1, A2 per action, A3, B1, L1 in order",
         [](DataSet& d, FakeSection&) {
             d.conditions.DesignStandard = 2;
             // The first group has to stay silent for the run to come to this one. The tide
             // levels, depths and the wave period set below serve that, since a wave and a tsunami
             // case are in use.
             d.waves.fishingPortGoda = 0;
             d.groundSections.GroundSectionCount = 2;
             for (int s = 0; s < 2; ++s) {
                 GroundSection& g = d.groundSections.sections[s];
                 g.groundKind = s == 0 ? 1 : 3;
                 g.bearingMethod[0] = 1;
                 // The two zeros are the widths that are not set. Section A is told about both,
                 // while section B, whose embedment settings ask for an excavation only, is told
                 // about one.
                 g.moundGeometry = {1, 1, 1, 0, 1, 1, 1, 0};
             }
             d.groundSections.sections[0].embedment = {3, 1, 0, 0};   // mound and excavation
             d.groundSections.sections[1].embedment = {0, 0, 1, 1};   // excavation only
             d.anchor.anchorCheck = 1;
             d.anchor.upliftConsidered = 0;
             // The bond stress is checked once for each action in use. Wave and tsunami are
             // switched on below, so the same box is expected twice, and not a third time for the
             // earthquake.
             d.anchor.allowableBondStress = {0, 0, 0, 0};
             d.anchor.peripheralFriction = 0;
             d.activeCases.caseSwitch[1][0][0] = 1;  // wave in use
             d.activeCases.caseSwitch[2][2][1] = 1;  // tsunami in use
             d.tsunami.formula[2][1] = 0;
             d.tideLevels.levels[1] = 0;
             d.tideLevels.levels[2] = 0;
             d.waves.frontGroundLevel[1] = -10;
             d.waves.depthDLevel = -2;
             d.waves.wavePeriod[1] = 8;
             CheckPointRecord& r = d.checkPoints.records[0];
             // Does two things: a provisional back-fill beside an anchor check gives the first
             // anchor box, and its crest of -2.5 below the check level of -2.000 gives the
             // back-fill box later.
             r.provisionalBackfillMethod = 3;
             r.provisionalBackfillValues[0] = -2.5;
             d.report.caissonDesignMethod = 1;
             d.limitStateForces.caissonRangeCutMode = 2;
             // The uplift range has its two ends only 0.00005 apart, while those of the reaction
             // range are 10 apart. One box speaks for both and doesn't say which is wrong.
             d.limitStateForces.upliftCutOutsideX = 5;
             d.limitStateForces.upliftCutInsideX = 5.00005;
             d.limitStateForces.reactionCutOutsideX = 0;
             d.limitStateForces.reactionCutInsideX = 10;
         },
         {},
         {{"地盤条件",
           "マウンド形状または床掘り形状を設定して下さい。\n  マウンド幅（A断面）\n  床掘り幅（A断面）\n"
           "  床掘り幅（B断面）\n"},
          {"アンカー、暫定裏込",
           "アンカー工法と暫定裏込の検討を同時に行うことはできません。\n\nどちらかの検討として下さい。"},
          {"設計条件：アンカー", "アンカー定着長検討時の「許容付着応力度τa」を設定して下さい。"},
          {"設計条件：アンカー", "アンカー定着長検討時の「許容付着応力度τa」を設定して下さい。"},
          {"設計条件：アンカー", "アンカー定着長検討時の「周面の摩擦抵抗τ」を設定して下さい。"},
          {"検討点：暫定裏込",
           "裏込形状の天端高が検討面より下側に設定されています。\n  検討面(a点) -2.000(m)  ,  裏込天端高 -2.500(m)"
           "\n\n裏込形状を確認して下さい。"},
          {"設計条件(その他)：限界状態時外力計算",
           "限界状態時外力(底面反力、揚圧力)の切取範囲(X座標)の設定に誤りがあります。"}},
         1},
        {"questions: a No to P1 and a Yes to P2 still refuse the run",
         [](DataSet& d, FakeSection&) {
             CheckPointRecord& r = d.checkPoints.records[0];
             // The block corner is at x = 10, and 0.0002 is beyond the tolerance of 0.0001. With
             // three decimals the box still prints +10.000, so the listed point looks as if it
             // were on the corner.
             r.frontToeX = 10.0002;
             r.pointX[1] = 15;
             r.pointLevel[1] = 0.5;
             // A second block in use, with letter index 1 for B, that no check point names among
             // its related blocks.
             d.blocks.slots[1].blockType = kBlockRectangle;
             d.blocks.BlockCount = 2;
             d.blocks.BlockLetterIndex[1] = 1;
         },
         {Answer::No, Answer::Yes},
         {{"検討点：検討点位置",
           "以下の検討点がブロック構成点からずれています。\n\n   a点  ( +10.000,  -2.000) 前趾点"
           "\n   a点  ( +15.000,  +0.500) 検討点負\n\nこのまま処理を続けますか？"},
          {"検討点：関連ブロック設定",
           "検討点に関連付けられていないブロックがあります。\n   "
           "ブロックB\n\nこれらのブロックは重量計算に考慮されません。\n"
           "このまま処理を続けますか？\n\n "
           "※重量を考慮するには[いいえ]をクリックし、検討点の関連ブロック設定を行って下さい。"}},
         1},
        {"questions on partial factors and the clayey safety factor",
         [](DataSet& d, FakeSection&) {
             d.conditions.CalculationMethod = 1;
             d.groundSections.GroundSectionCount = 1;
             d.groundSections.sections[0].groundKind = 4;
             // Lies 0.00009 from 0.5 and so counts as 0.5, the value the question asks about.
             d.groundSections.sections[0].bearing.shapeFactor = 0.50009;
             // Source 0 means entered values, 1 computed ones. With entered factors of 0 it draws
             // two questions: one on the source under partial factors, one on the values
             // themselves.
             d.groundSections.sections[0].bearing.factorSource = 0;
         },
         {Answer::Yes, Answer::Yes, Answer::Yes},
         {{"地盤条件：形状係数β",
           "支持地盤の形状係数βが0.5となっています。\n"
           "部分係数法(H19,H30港湾基準)では連続基礎のβは1.0となります。\nこのまま処理を続けますか？"},
          {"地盤条件：Nγ,Nqの算出",
           "支持地盤のNγ,Nqの算出SWが[入力値]となっています。\n"
           "部分係数法(H19,H30港湾基準)では計算値(プラントル,マイヤホフの式)となります。\n"
           "このまま処理を続けますか？"},
          {"地盤条件：Nγ,Nq", unfactoredQuestion("\n  A断面")}},
         0},
        {"entered Nγ and Nq both 0 or less: one question lists the sandy sections; No refuses",
         [](DataSet& d, FakeSection&) {
             struct Section {
                 int16_t kind, source;
                 double nGamma, nQ;
             };
             const Section sections[] = {
                 {1, 0, 0, 0},        // A: listed
                 {2, 0, 0, 0.00005},  // B: sand over clay, Nq below a ten-thousandth: listed
                 {3, 0, 0, 0},        // C: clay has no Nγ, Nq
                 {4, 1, 0, 0},        // D: computed from φ
                 {1, 0, 0, 0.5},      // E: Nq entered
             };
             d.groundSections.GroundSectionCount = 5;
             // Only the four fields the question depends on are set, so each section differs from
             // the others just in what decides whether it is listed.
             for (int k = 0; k < 5; ++k) {
                 GroundSection& g = d.groundSections.sections[k];
                 g.groundKind = sections[k].kind;
                 g.bearing.factorSource = sections[k].source;
                 g.bearing.nGamma = sections[k].nGamma;
                 g.bearing.nQ = sections[k].nQ;
             }
         },
         {Answer::No},
         {{"地盤条件：Nγ,Nq", unfactoredQuestion("\n  A断面\n  B断面")}},
         1},
        {"entered Nγ and Nq negative (the page's ask for the table's values) count; a section beyond the count not",
         [](DataSet& d, FakeSection&) {
             d.conditions.DesignStandard = 2;
             d.groundSections.GroundSectionCount = 1;
             GroundSection& a = d.groundSections.sections[0];
             a.groundKind = 4;
             a.bearing.nGamma = -1;
             a.bearing.nQ = -1;
             d.groundSections.sections[1].groundKind = 1;  // 0 and 0 entered, not in use
         },
         {Answer::Yes},
         {{"地盤条件：Nγ,Nq", unfactoredQuestion("\n  A断面")}},
         0},
        {"P5: 1.50001 for an action in use asks",
         [](DataSet& d, FakeSection&) {
             d.groundSections.GroundSectionCount = 1;
             d.groundSections.sections[0].groundKind = 3;
             // The factors are indexed by action, so the second one is the earthquake's. A
             // difference of 0.00001 is enough to ask, a much finer comparison than the 0.0001
             // used for the shape factor.
             d.safetyFactors.bearingClayey = {1.5, 1.50001, 1.5, 0};
             // The case belongs to the last tide: an action counts as in use whichever tide it is
             // switched on for.
             d.activeCases.caseSwitch[3][1][1] = 1;  // the earthquake is in use
         },
         {Answer::Yes},
         {{"設計条件－基本：安全率",
           "支持力（粘性土地盤）の安全率を確認してください。\n"
           "港湾基準(旧)の安全率は1.5が標準となっています。\nこのまま処理を続けますか？"}},
         0},
        {"a sliding factor of 0 for an action in use refuses the run",
         [](DataSet& d, FakeSection&) {
             d.activeCases.caseSwitch[0][1][0] = 1;
             // Index 1 is the earthquake, matching the middle index of the case switch above. The
             // name of the action in the box comes from the same index.
             d.safetyFactors.sliding[1] = 0;
         },
         {},
         {{"設計条件－基本：安全率", "滑動の安全率（地震時）(0.000) が 0 以下です。\n安全率を確認して下さい。"}},
         1},
        {"a negative overturning factor refuses the run, named whole",
         [](DataSet& d, FakeSection&) {
             d.activeCases.caseSwitch[1][1][1] = 1;
             // A number this large would fill the box with over 300 digits in fixed notation, so
             // the text is expected in exponent form.
             d.safetyFactors.overturning[1] = -1e308;
         },
         {},
         {{"設計条件－基本：安全率", "転倒の安全率（地震時）(-1e+308) が 0 以下です。\n安全率を確認して下さい。"}},
         1},
        {"factors of 0 for an action not in use, and an allowable toe pressure of 0, pass",
         [](DataSet& d, FakeSection&) {
             d.activeCases.caseSwitch[0][1][0] = 1;
             // Index 2 is the tsunami and index 0 of the next line the wave. Only the earthquake
             // is switched on, so neither value may be told.
             d.safetyFactors.sliding[2] = 0;
             d.safetyFactors.overturning[0] = -1;
             d.safetyFactors.allowableToePressure = {0, 0, 0, 0};
         },
         {},
         {},
         0},
        {"a bearing factor of 0 counts only where that ground is in use",
         [](DataSet& d, FakeSection&) {
             d.activeCases.caseSwitch[0][1][0] = 1;
             // No sandy section is in use, since the single section is of kind 3, clay. This 0
             // must stay silent while the clayey one below is told.
             d.safetyFactors.bearingSandy[1] = 0;
             d.groundSections.GroundSectionCount = 1;
             d.groundSections.sections[0].groundKind = 3;
             d.safetyFactors.bearingClayey[1] = 0;
         },
         {},
         {{"設計条件－基本：安全率",
           "支持力（粘性土地盤）の安全率（地震時）(0.000) が 0 以下です。\n安全率を確認して下さい。"}},
         1},
        {"a water unit weight of 0 or less refuses the run",
         [](DataSet& d, FakeSection&) { d.conditions.SeawaterUnitWeight = -10.1; },
         {},
         {{"設計条件－基本：水の単位体積重量",
           "水の単位体積重量 (-10.100) が 0 以下です。\n水の単位体積重量を確認して下さい。"}},
         1},
        {"a tide level of no ordinary size is named whole in the depth box",
         [](DataSet& d, FakeSection&) {
             portGodaCrest(d);
             // Taking off a ground level of ordinary size does not change a double of this
             // magnitude, so h and hb both print as the tide level itself.
             d.tideLevels.levels[0] = -1e308;
         },
         {},
         {{"波浪条件:港湾基準-合田式",
           "水深がマイナス値になります。\n H.W.L.時  水深h = -1e+308\n H.W.L.時  水深hb = -1e+308\n\n"
           "各水深における地盤高、潮位の設定を確認して下さい。"}},
         1},
        {"P5 silent when the action with 1.50001 is not in use",
         [](DataSet& d, FakeSection&) {
             // The same factors as in the row that asks, but without an earthquake case switched
             // on. Together the two rows show that the case switch decides.
             d.groundSections.GroundSectionCount = 1;
             d.groundSections.sections[0].groundKind = 3;
             d.safetyFactors.bearingClayey = {1.5, 1.50001, 1.5, 0};
         },
         {},
         {},
         0},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // Data set, section and notifier start afresh for each row. The folder and the hook
        // counter are not reset, so no row may rely on them.
        ds = validDataSet();
        section = FakeSection{};
        notifier = platform::RecordingNotifier{};
        notifier.scripted.assign(s.answers.begin(), s.answers.end());
        s.change(*ds, section);
        EXPECT_EQ(run(), s.result);
        expectBoxes(s.expected);
        EXPECT_TRUE(notifier.scripted.empty()) << "every scripted answer was asked for";
    }
}

TEST_F(InputCheckTest, BoxKindsFollowTheirTables) {
    portGodaCrest(*ds);
    section.bottom = -2.5;
    notifier.scripted = {Answer::Yes};
    ds->waves.lambdaMode[0] = 1;
    ds->waves.maximumWaveHeight[0] = 0;
    run();
    // Fatal, because the lines below index the two boxes.
    ASSERT_EQ(notifier.shown.size(), 2u);
    EXPECT_EQ(notifier.shown[0].buttons, Buttons::YesNo);
    EXPECT_EQ(notifier.shown[0].icon, Icon::Warning);
    // Buttons are counted from 0 in the order shown, so 1 is No here, and Cancel is 2 in a box
    // with Yes, No and Cancel.
    EXPECT_EQ(notifier.shown[0].defaultButton, 1) << "No is the default of a question";
    EXPECT_EQ(notifier.shown[1].buttons, Buttons::Ok);
    EXPECT_EQ(notifier.shown[1].icon, Icon::Error);
}

TEST_F(InputCheckTest, TheTroughCasesSwitchedOffStayOffAndThePageIsTold) {
    ds->conditions.DesignStandard = 2;
    ds->waves.fishingPortGoda = 0;
    ds->waves.fishingPortOptions = {2, 2, 2, 0, 0, 0, 1};
    // Only two of the four tides have their trough case on; the expectation below covers all four.
    ds->activeCases.caseSwitch[0][0][1] = 1;
    ds->activeCases.caseSwitch[2][0][1] = 1;
    ds->waves.wavePeriod[0] = 10;
    ds->waves.wavePeriod[2] = 10;
    EXPECT_EQ(run(), 0);
    // Off is stored as 2 and not as 0, also for the tides whose trough case was not on before.
    for (int t = 0; t < 4; ++t) EXPECT_EQ(ds->activeCases.caseSwitch[t][0][1], 2) << t;
    // The hook is called once for the whole change, not once for each tide.
    EXPECT_EQ(troughHook, 1);
}

// The Goda switch file: Yes writes 0, No writes 1, Cancel refuses the run and leaves none.
TEST_F(InputCheckTest, GodaSwitchFileFollowsTheAnswer) {
    // A null line stands for a file that must not exist after the run.
    const struct {
        Answer answer;
        int16_t result;
        const char* line;
    } cases[] = {
        {Answer::Yes, 0, "0               0:α2,α3=0.0として計算  1:水深マイナスのまま計算"},
        {Answer::No, 0, "1               0:α2,α3=0.0として計算  1:水深マイナスのまま計算"},
        {Answer::Cancel, 1, nullptr},
    };
    for (const auto& k : cases) {
        ds = validDataSet();
        portGodaCrest(*ds);
        ds->waves.depthDLevel = 1.5;  // d = -0.5
        // The folder is kept between the cases. The file written for No is still there when the
        // Cancel case runs, so finding none afterwards shows that the old one was removed.
        notifier = platform::RecordingNotifier{};
        notifier.scripted = {k.answer};
        EXPECT_EQ(run(), k.result);
        ASSERT_EQ(notifier.shown.size(), 1u);
        EXPECT_EQ(notifier.shown[0].caption, "波浪条件:港湾基準-合田式");
        EXPECT_EQ(notifier.shown[0].buttons, Buttons::YesNoCancel);
        EXPECT_EQ(notifier.shown[0].defaultButton, 2) << "Cancel is the default";
        EXPECT_EQ(notifier.shown[0].text,
                  "水深がマイナス値になります。α2=0.0 , α3=0.0として計算を行いますか？\n"
                  "  H.W.L.時  水深d =   -0.500\n\n"
                  "[はい]       α2=0.0 , α3=0.0として計算する。(適用には十分注意して下さい)\n"
                  "[いいえ]     マイナス水深で計算する。(適用には十分注意して下さい)\n"
                  "[キャンセル] データを変更する。");
        if (k.line) {
            auto bytes = platform::readFileBytes(godaFile());
            ASSERT_TRUE(bytes);
            // The lines come back without their ends, so the closing CR LF can only be seen in the
            // raw bytes read above.
            auto lines = platform::readTextLines(godaFile());
            ASSERT_EQ(lines->size(), 1u);
            EXPECT_EQ((*lines)[0], k.line);
            EXPECT_EQ(bytes->substr(bytes->size() - 2), "\r\n");
        } else {
            EXPECT_FALSE(fs::exists(godaFile()));
        }
    }
}

TEST_F(InputCheckTest, PortAndFishingPortThresholdsOfNegativeDepthsDiffer) {
    // d = -0.00005: the port check asks (below 0.0001), the fishing-port check does not
    // (below -0.0001 only).
    portGodaCrest(*ds);
    ds->waves.depthDLevel = 1.00005;
    notifier.scripted = {Answer::Yes};
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(notifier.shown.size(), 1u);
    // The value rounds to zero at three decimals but keeps its sign, so the user reads -0.000.
    EXPECT_NE(notifier.shown[0].text.find("  H.W.L.時  水深d =   -0.000\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(godaFile()));
}

// The inner folder matters: std::filesystem::remove deletes an empty directory, but fails on one
// that holds something.
TEST_F(InputCheckTest, AnUndeletableSwitchFileRefusesTheRun) {
    // A folder in its place cannot be deleted as a file; the run must not take its switch.
    fs::create_directories(godaFile() / "held");
    EXPECT_EQ(run(), 1);
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].caption, "Morvane6");
    EXPECT_EQ(notifier.shown[0].icon, Icon::Error);
    EXPECT_EQ(notifier.shown[0].text, "ファイル[SETGOUDA.DAT]を削除できません。\n [" + godaFile().string() +
                                          "]\n\n前回の計算の設定が使われるため、処理を中止します。");
}

TEST_F(InputCheckTest, AnUnwritableSwitchFileRefusesTheRun) {
    portGodaCrest(*ds);
    ds->waves.depthDLevel = 1.5;
    notifier.scripted = {Answer::No};
    // The context is built by hand because its program folder must not exist, so that the file
    // can't be created. The hook is empty, and calling an empty std::function throws, so this path
    // must not reach it.
    InputCheckContext c{*ds, notifier, section, folder.path() / "missing-folder", false, {}};
    EXPECT_EQ(checkPortWaveDepths(c, 1), 1) << "the answer could not be recorded";
    // First the question, then the error. The No alone would let the run start; it is the failed
    // writing that refuses it.
    ASSERT_EQ(notifier.shown.size(), 2u);
    // Only the first line is compared; the wording after it is left open.
    EXPECT_EQ(notifier.shown[1].text.substr(0, notifier.shown[1].text.find('\n')),
              "ファイル[SETGOUDA.DAT]を書き込めません。");
}

// The anchor crossing, stored with its x rounded up to 0.01. The wall is the rectangle of
// the data set, read through the data set's own vertex queries.
TEST_F(InputCheckTest, AnchorCrossingRoundedUpToAHundredth) {
    const struct {
        double angle;
        double x;
    } cases[] = {
        // 60 deg: x = 10 + 7 / tan 60 = 14.0414518...; up to 0.01 gives 14.05.
        {60, 14.05},
        // 45 deg: x = 10 + 7 / tan 45 = 17 exactly in decimal; tan takes pi to 14 decimals,
        // so the quotient lies a few units of 1e-15 off 17: it must stay 17, not 17.01.
        {45, 17.0},
    };
    for (const auto& k : cases) {
        ds = validDataSet();
        ds->anchor.anchorCheck = 1;
        // The crossing is computed and stored only when uplift is considered. The bond stress and
        // friction below are there to keep the other anchor boxes silent.
        ds->anchor.upliftConsidered = 1;
        ds->anchor.anchorAngle = k.angle;
        ds->anchor.anchorX = 10;
        ds->anchor.anchorY = 5;
        ds->anchor.allowableBondStress = {1, 1, 1, 0};
        ds->anchor.peripheralFriction = 1;
        // Kind 0 would bring in the questions on the tie bar's factors; kind 1 keeps the run free
        // of boxes.
        ds->anchor.anchorKind = 1;
        notifier = platform::RecordingNotifier{};
        // Holds a reference to the data set, so it has to be made after ds is replaced and must
        // not outlive this turn of the loop.
        DataSetSectionQueries fromData(*ds);
        InputCheckContext c{*ds, notifier, fromData, folder.path(), false, {}};
        EXPECT_EQ(checkInputBeforeRun(c), 0) << k.angle;
        EXPECT_TRUE(notifier.shown.empty());
        // Allows only a few units in the last place, so rounding 17 up by a whole hundredth would
        // fail.
        EXPECT_DOUBLE_EQ(ds->anchor.anchorBottomPointX, k.x) << k.angle;
        EXPECT_NEAR(ds->anchor.anchorBottomPointY, -2, 1e-12);
    }
}

TEST_F(InputCheckTest, AnchorBehindTheWallBottom) {
    ds->anchor.anchorCheck = 1;
    ds->anchor.anchorAngle = 45;
    // At 45 degrees the line from (21, 5) comes down 7 to the level -2 at x = 28, well past the
    // wall's rear corner at 20.
    ds->anchor.anchorX = 21;   // behind the wall: the line never meets 10..20 at -2
    ds->anchor.anchorY = 5;
    ds->anchor.allowableBondStress = {1, 1, 1, 0};
    ds->anchor.peripheralFriction = 1;
    // A value the check would not compute, so finding it afterwards proves that nothing was
    // stored.
    ds->anchor.anchorBottomPointX = 123;
    ds->anchor.upliftConsidered = 0;
    EXPECT_EQ(run(), 0) << "without uplift A4 is silent";
    EXPECT_EQ(ds->anchor.anchorBottomPointX, 123) << "and nothing is stored";
    // The first run showed no box, so the same recorder can be used again and the single box
    // counted below belongs to this second run.
    ds->anchor.upliftConsidered = 1;
    EXPECT_EQ(run(), 1);
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].caption, "設計条件：アンカー");
    EXPECT_EQ(notifier.shown[0].icon, Icon::Warning);
    EXPECT_EQ(notifier.shown[0].text,
              "壁体底面の後側にアンカーが配置されるため、浮き上がりの考慮は必要ありません。\n設定を見直してください。\n"
              "[設計条件]-[アンカー]-[浮き上りの考慮] →「考慮しない」");
    EXPECT_EQ(ds->anchor.anchorBottomPointX, 123);
}

TEST_F(InputCheckTest, TieBarAnchorInsideTheWallAsksAboutItsFactors) {
    ds->anchor.anchorCheck = 1;
    ds->anchor.anchorKind = 0;
    ds->anchor.upliftConsidered = 0;
    // A vertical anchor at x = 15 meets the wall bottom inside its extent of 10 to 20, which is
    // the arrangement the two questions are about.
    ds->anchor.anchorAngle = 90;
    ds->anchor.anchorX = 15;
    ds->anchor.anchorY = 5;
    ds->anchor.allowableBondStress = {1, 1, 1, 0};
    ds->anchor.peripheralFriction = 1;
    // In each of the two sets the second factor departs from the ordinary value that the question
    // names: 2.5 against 3.8 here, and 2.0 against 2.5 in the next line.
    ds->anchor.allowableLoadFactor = {3.8, 2.5, 3.8, 0};
    ds->anchor.safetyFactor = {2.5, 2.0, 2.5, 0};
    notifier.scripted = {Answer::Yes, Answer::Yes};
    EXPECT_EQ(run(), 0);
    expectBoxes({{"設計条件：アンカー", "鉛直配置(壁体底面内)の場合、許容荷重Tasの安全率は常時の値 F=3.8 として下さい。\n"
                                       "このまま処理を続けますか？"},
                 {"設計条件：アンカー", "鉛直配置(壁体底面内)の場合、定着長la 算定式の安全率Fsは常時の2.5として下さい。\n"
                                       "このまま処理を続けますか？"}});
}

TEST_F(InputCheckTest, IsOnBlockVertexWithinATenThousandthAndNeverOnTheMarker) {
    // Although the list now holds this vertex, a point at exactly the same place must not match,
    // because 9999 is a marker and not a coordinate.
    section.vertices.push_back({9999, 9999});
    EXPECT_EQ(isOnBlockVertex(*ds, section, 10.00009, -1.99991), 1);
    // One coordinate off by 0.00011 is enough to fail, even though the other agrees exactly.
    EXPECT_EQ(isOnBlockVertex(*ds, section, 10.00011, -2), 0);
    EXPECT_EQ(isOnBlockVertex(*ds, section, 9999, 9999), 0);
}

TEST_F(InputCheckTest, WaveForceTrialItems) {
    // A reference into the data set that the context below also refers to. The changes made
    // through w reach later calls without a new context, as long as ds itself is not replaced
    // here.
    WaveForceTrialSettings& w = ds->waveForceTrial;
    w = WaveForceTrialSettings{};
    // Just under the limit and therefore told; 0.001, used for the period on the next line and for
    // the height further down, is accepted.
    w.deepWaterHeight = 0.0009;
    w.deepWaterPeriod = 0.001;
    w.tideStep = 0.1;
    w.depthStep = 0.1;
    // In mode 0 the period is the value asked for. The wave length is 0 as well, but no item is
    // expected for it.
    w.waveLengthMode = 0;
    w.wavePeriod = 0;
    w.waveLength = 0;
    w.startTideLevel = 2;
    // The start tide gives h = 2 - (-1) = 3, the end tide -1 - (-1) = 0, so only the end tide is
    // listed for h. Zero counts as not positive.
    w.endTideLevel = -1;
    w.frontGroundLevel = -1;
    w.hbEntered = 1;
    // With the level of hb at 2 the start tide gives 2 - 2 = 0 and the end tide -1 - 2 = -3, so
    // both are listed.
    w.hbLevel = 2;
    InputCheckContext c{*ds, notifier, section, folder.path(), false, {}};
    EXPECT_EQ(checkWaveForceTrialData(c), 1);
    expectBoxes({{"Morvane6", "波力トライアルデータに誤りがあります。設定を確認して下さい。\n 換算沖波波高 Ho'\n 周期 T\n"
                              " 水深hマイナス（終了潮位と堤前の標高）\n 水深hbマイナス（開始潮位と5波高沖の標高）\n"
                              " 水深hbマイナス（終了潮位と5波高沖の標高）\n"}});
    EXPECT_EQ(notifier.shown[0].icon, Icon::None);
    w.deepWaterHeight = 0.001;
    w.wavePeriod = 8;
    w.endTideLevel = 0;
    // Takes hb out of the check altogether: its level is still 2, and the end tide of 0 would
    // otherwise give a depth of -2.
    w.hbEntered = 0;
    notifier = platform::RecordingNotifier{};
    EXPECT_EQ(checkWaveForceTrialData(c), 0);
    EXPECT_TRUE(notifier.shown.empty());

    // A box holding a value of magnitude 1e15 or more is an item, after those of the heights,
    // periods, steps and depths, in the order of the page: 根固天端の標高 1e308 would run and end as a success.
    w.footProtectionLevel = 1e308;
    // The limit itself is already refused, by magnitude and so for negative values too. The
    // 9.99e14 on the next line lies just under it and is accepted.
    w.lambdaFactors[2] = -1e15;
    w.tideStep = 9.99e14;   // a pitch larger than the range: the trial computes its two ends
    notifier = platform::RecordingNotifier{};
    EXPECT_EQ(checkWaveForceTrialData(c), 1);
    expectBoxes({{"Morvane6", "波力トライアルデータに誤りがあります。設定を確認して下さい。\n"
                              " 根固天端の標高(水深d 位置)：値 1e+308 の絶対値が大きすぎます（1e+15 未満）\n"
                              " 補正係数λ3：値 -1e+15 の絶対値が大きすぎます（1e+15 未満）\n"}});
    // A start level of -1e308 is also a depth that is not positive.
    w = WaveForceTrialSettings{};
    w.deepWaterHeight = 3;
    w.deepWaterPeriod = 8;
    w.tideStep = 0.1;
    // Expected after the tide level in the box: the oversized values follow the order of the page,
    // and the depth items come before all of them.
    w.depthStep = 1e308;
    w.wavePeriod = 8;
    w.startTideLevel = -1e308;
    w.frontGroundLevel = -1;
    notifier = platform::RecordingNotifier{};
    EXPECT_EQ(checkWaveForceTrialData(c), 1);
    expectBoxes({{"Morvane6", "波力トライアルデータに誤りがあります。設定を確認して下さい。\n"
                              " 水深hマイナス（開始潮位と堤前の標高）\n"
                              " 開始潮位(高い方)：値 -1e+308 の絶対値が大きすぎます（1e+15 未満）\n"
                              " 5波高沖区間水深計算ピッチ：値 1e+308 の絶対値が大きすぎます（1e+15 未満）\n"}});
}

}  // namespace
}  // namespace design

namespace design {
namespace {

// Every change of an example that the engine's sweeps run (the value names, the forms of the
// report) is a design that the check before a run accepts as it stands: no box, the run may
// start (the anchors' fictitious products laid into the program folder).
TEST(InputCheckOfVariants, TheChangesOfTheExamplesThatTheSweepsRunPassTheCheck) {
    // The source folder is handed in by the build, so the examples are found wherever the test is
    // started from.
    const fs::path source(KZ_SOURCE_DIR);
    for (const engine::test::Variant& v : engine::test::exampleVariants()) {
        SCOPED_TRACE(v.example + " (" + v.label + ")");
        auto ds = std::make_unique<DataSet>();
        // A project that can't be loaded ends the whole test, and the variants after it are not
        // tried.
        ASSERT_TRUE(loadProjectData(*ds, source / "examples" / (v.example + ".QJ3")).ok());
        // Must come after loading, which supplies the values it alters.
        v.change(*ds);
        // A folder for each variant, so neither its fixtures nor a switch file written by the
        // check can reach the next one.
        test::TempFolder folder;
        // A fixture may be named with a subfolder, but the copy goes directly into the program
        // folder under its bare file name.
        for (const std::string& f : v.fixtures)
            fs::copy_file(source / "testdata" / f, folder.path() / fs::path(f).filename());
        platform::RecordingNotifier notifier;
        // Answers left over are not counted as a failure here, unlike in the scenario table.
        notifier.scripted.assign(8, Answer::Yes);   // a question: the user goes on
        const DataSetSectionQueries section(*ds);
        InputCheckContext c{*ds, notifier, section, folder.path(), false, {}};
        const int16_t result = checkInputBeforeRun(c);
        // The boxes are gathered only for the failure message; the verdict rests on the result
        // alone.
        std::string told;
        for (const Box& b : boxes(notifier)) told += "\n[" + b.caption + "] " + b.text;
        EXPECT_EQ(result, 0) << told;
    }
}

}  // namespace
}  // namespace design
