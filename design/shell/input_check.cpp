/*
 * Screens the data set before a calculation or a trial and returns 0 to go ahead or 1 to stop,
 * telling the user the reason through the notifier of the context. The check before a run goes in
 * stages, and a stage that fails ends it, so later stages can rely on earlier ones, such as there
 * being at least one check point. Errors come first and yes/no questions last, when no error was
 * found. The two trial checks instead gather their faults into one box. Block geometry is reached
 * through the section queries, and the anchor check also stores the crossing point it finds in the
 * data set.
 */
#include "design/shell/input_check.h"

#include "design/model/fixedtext.h"
#include "design/model/geometry.h"
#include "design/model/data_rounding.h"
#include "common/trial_captions.h"
#include "design/model/water_history.h"
#include "design/drawing/section_view.h"
#include "design/shell/installation.h"
#include "platform/files.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace fs = std::filesystem;

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Compared exactly, without a tolerance, because the unset coordinate is a marker and not a
// measured position.
bool isUnset(double v) { return v == kUnsetCoordinate; }

// The values the boxes name, whole also when of no ordinary size.
std::string f8(double v) { return platform::boxValueText(v, formatNumberFixed(v, 8, 3, 1, 0)); }
std::string f3(double v) { return platform::boxValueText(v, platform::formatPattern(v, "0.000")); }

// The item of a trial's check for a box holding a value of no ordinary size, else nothing.
std::string beyondSizeItem(double value, const std::string& caption) {
    // An ordinary value gives an empty string, so callers can append the result without a test and
    // take an empty list as a pass.
    if (platform::ordinarySize(value)) return {};
    return " " + caption + "：値 " + platform::shortValueText(value) + " の絶対値が大きすぎます（" +
           platform::shortValueText(platform::kOrdinaryMagnitude) + " 未満）\n";
}

// The boxes of the check.
void errorBox(InputCheckContext& c, const std::string& caption, const std::string& text) {
    // Only shows the box; the caller must set its result to 1 itself, or the run would go on after
    // the message.
    c.notifier.show(caption, text, Buttons::Ok, Icon::Error);
}
bool askContinue(InputCheckContext& c, const std::string& caption, const std::string& text) {
    // Only Yes continues, so any other answer the notifier returns counts as a refusal.
    return c.notifier.show(caption, text, Buttons::YesNo, Icon::Warning, 1) == Answer::Yes;
}

// A negative index marks a record that is not in use.
bool inUse(const CheckPointRecord& r) { return r.index >= 0; }

// The check points in use, held within the table.
int checkPointCount(const DataSet& ds) { return std::clamp<int>(ds.checkPoints.CheckPointCount, 0, kCheckPointsUsed); }

// An action is in use when one of its eight cases is on.
bool actionInUse(const DataSet& ds, int action) {
    // The switches are indexed by tide level, action and direction, in that order, and only the
    // value 1 counts as on. The action is fixed here while the other two are searched.
    for (int t = 0; t < kTideLevelsUsed; ++t)
        for (int d = 0; d < kDirectionsUsed; ++d)
            if (ds.activeCases.caseSwitch[t][action][d] == 1) return true;
    return false;
}

// Sections are numbered from 0, so 0 gives A and 2 gives C.
std::string groundLetter(int s) { return std::string(1, static_cast<char>('A' + s)); }

// The anchor line from the head down to 1 m below the last check point, crossed with the
// wall bottom there. True when it crosses (code 0), with the crossing point.
bool anchorCrossing(const InputCheckContext& c, double& x, double& y) {
    const DataSet& ds = c.ds;
    const AnchorConditions& a = ds.anchor;
    // Needs at least one check point, since a count of 0 would index the record before the first.
    // Callers make sure of this beforehand.
    const double level = ds.checkPoints.records[checkPointCount(ds) - 1].pointLevel[0];
    double x0 = 0, x1 = 0;
    c.section.wallBottomExtentAtLastCheckPoint(x0, x1);
    // The angle is in degrees from the horizontal, so the horizontal run is the drop divided by
    // the tangent. With the head at (2, 5), 45 degrees and a last level of -10, the line ends at y
    // = -11 and x = 2 + 16 = 18, and passes the level -10 at x = 17. A wall bottom from 0 to 20 is
    // then crossed at (17, -10).
    const double t = std::tan(a.anchorAngle * kPi / 180.0);
    // Going 1 m past the level makes the line pass through the wall bottom instead of ending on
    // it, where rounding could lose the crossing.
    const double yEnd = level - 1;
    const double xEnd = (a.anchorY - yEnd) / t + a.anchorX;
    // A horizontal anchor has a tangent of 0 and the division gives no finite end point; it is
    // taken as not crossing.
    if (!std::isfinite(xEnd)) return false;
    return segmentIntersection(a.anchorX, a.anchorY, xEnd, yEnd, x0, level, x1, level, x, y) == 0;
}

// ---- Safety factors and the water unit weight ---------------------------------------------

// A ground section in use whose kind is one of `kinds`.
bool groundKindInUse(const DataSet& ds, std::initializer_list<int> kinds) {
    // The stored count is clamped before it is used as an index limit, so a count out of range
    // cannot read past the table.
    const int n = std::clamp<int>(ds.groundSections.GroundSectionCount, 0, kGroundSectionCapacity);
    for (int s = 0; s < n; ++s)
        for (int k : kinds)
            if (ds.groundSections.sections[static_cast<std::size_t>(s)].groundKind == k) return true;
    return false;
}

// A safety factor of 0 or less leaves the verdict of its check without a measure: refused for
// an action in use whose check runs. The allowable toe pressure of 0 turns that verdict off
// and stays allowed. A water unit weight of 0 or less is no water.
void factorsAndWater(InputCheckContext& c, int16_t& result) {
    const DataSet& ds = c.ds;
    // Written as a negated comparison so that a value that is not a number is refused along with 0
    // and negative ones.
    if (!(ds.conditions.SeawaterUnitWeight > 0)) {
        errorBox(c, "設計条件－基本：水の単位体積重量",
                 "水の単位体積重量 (" + f3(ds.conditions.SeawaterUnitWeight) +
                     ") が 0 以下です。\n"
                     "水の単位体積重量を確認して下さい。");
        result = 1;
        return;
    }
    const RequiredSafetyFactorTable& f = ds.safetyFactors;
    // Method 0 judges by safety factors. Under the other methods the sliding, overturning and
    // plain bearing rows below are not tested.
    const bool safetyMethod = ds.conditions.CalculationMethod == 0;
    struct Row {
        const char* name;
        // Refers to the factors in the data set without copying them, so the rows must not outlive
        // it.
        const ActionValues& values;
        bool runs;
    };
    // Pairs a factor with the condition under which its check runs. With method 0 and one section
    // of kind 3, sliding, overturning and clayey bearing are tested and sandy bearing is not; kind
    // 2 brings in both bearing rows. The SCP rows depend on kinds 4 and 5 whatever the method, and
    // the last row on its own switch.
    const Row rows[] = {
        {"滑動", f.sliding, safetyMethod},
        {"転倒", f.overturning, safetyMethod},
        {"支持力（砂質土地盤）", f.bearingSandy, safetyMethod && groundKindInUse(ds, {1, 2})},
        {"支持力（粘性土地盤）", f.bearingClayey, safetyMethod && groundKindInUse(ds, {2, 3})},
        {"支持力（SCP地盤：砂）", f.bearingScpSand, groundKindInUse(ds, {4, 5})},
        {"支持力（SCP地盤：粘）", f.bearingScpClay, groundKindInUse(ds, {4, 5})},
        {"転倒（セルラー抜出時）", f.overturningCellularPullOut, ds.conditions.cellularPullOutCheck == 1},
    };
    // The order must follow the action index of the case switches, since the same index picks the
    // factor, the switch and this name.
    static const char* const actions[kActionsUsed] = {"波圧時", "地震時", "津波時"};
    for (const Row& r : rows) {
        if (!r.runs) continue;
        for (int a = 0; a < kActionsUsed; ++a) {
            const double v = r.values[static_cast<std::size_t>(a)];
            // A factor of 0 is let through for an action without a case switched on, because no
            // verdict would use it.
            if (v > 0 || !actionInUse(ds, a)) continue;
            errorBox(c, "設計条件－基本：安全率",
                     std::string(r.name) + "の安全率（" + actions[a] + "）(" + f3(v) +
                         ") が 0 以下です。\n"
                         "安全率を確認して下さい。");
            // Stops at the first bad factor, so the user gets one box at a time from this group.
            result = 1;
            return;
        }
    }
}

// ---- Check-point group ---------------------------------------------------------------

void checkPointGroup(InputCheckContext& c, int16_t& result) {
    const DataSet& ds = c.ds;
    const CheckPointTable& cp = ds.checkPoints;
    const int n = checkPointCount(ds);
    // The run goes no further than this group when there is no check point. The loops below then
    // have nothing to visit, so this box is the only one shown.
    if (n < 1) {                                                                      // C1
        errorBox(c, "検討点", "検討点が未設定です。\n検討位置、前趾／後趾点（揚圧力作用）の設定を行ってください。");
        result = 1;
    }
    // Labels are collected over the whole table first, so that one box names the check points
    // concerned instead of a box for each.
    std::string noBlocks, noFriction;
    for (int k = 0; k < n; ++k) {
        const CheckPointRecord& r = cp.records[k];
        if (!inUse(r)) continue;
        if (r.relatedBlockCount < 1) noBlocks += "  " + checkPointLabel(ds, k);
        // The small threshold treats a coefficient of practically 0 as not entered.
        if (r.frictionCoefficient <= 0.0001) noFriction += "  " + checkPointLabel(ds, k);
    }
    if (!noBlocks.empty()) {                                                          // C2
        errorBox(c, "検討点：関連ブロック",
                 "以下の検討点に対して「関連ブロック」が未設定です。\n" + noBlocks +
                     "\n[検討点]-[関連ブロック]の設定を行ってください。");
        result = 1;
    }
    if (!noFriction.empty()) {                                                        // C3
        errorBox(c, "検討点：摩擦係数",
                 "以下の検討点に対して「μ:摩擦係数」が未設定です。\n" + noFriction +
                     "\n[検討点]-[摩擦係数]の設定を行ってください。");
        result = 1;
    }
    // Starts at the second record because each level is compared with the one before it.
    for (int k = 1; k < n; ++k) {                                                     // C4
        const double upper = cp.records[k - 1].pointLevel[0], lower = cp.records[k].pointLevel[0];
        // Levels that differ by less than 0.0001 count as equal and pass. Going from -5.0 to -4.0
        // rises by 1.0 and is refused, while -5.0 to -6.0 is in order.
        if (std::fabs(lower - upper) >= 0.0001 && lower > upper) {
            errorBox(c, "検討点",
                     "検討レベルが上下逆転している箇所があります。\n\n検討点は標高の高いレベルから低いレベルに設定して下さい。");
            result = 1;
            // One reversed pair is enough, as the message speaks of the order as a whole.
            break;
        }
    }
}

// ---- Second group ----------------------------------------------------------------------

void groundShapes(InputCheckContext& c, int16_t& result) {                           // G1
    const DataSet& ds = c.ds;
    // The shapes are asked for under design standard 2 only; other standards pass without a test.
    if (ds.conditions.DesignStandard != 2) return;
    const GroundSectionTable& g = ds.groundSections;
    const int n = std::clamp<int>(g.GroundSectionCount, 0, kGroundSectionsUsed);
    std::string entries;
    for (int s = 0; s < n; ++s) {
        const GroundSection& sec = g.sections[s];
        // Sections whose first bearing method is not 1 are left out, whatever their widths.
        if (sec.bearingMethod[0] != 1) continue;
        double upper = 0, lower = 0;
        // Kind 1 takes its two depths from the first pair of embedment values and kind 3 from the
        // second pair. Other kinds are passed over.
        if (sec.groundKind == 1) {
            upper = sec.embedment[0];
            lower = sec.embedment[1];
        } else if (sec.groundKind == 3) {
            upper = sec.embedment[2];
            lower = sec.embedment[3];
        } else {
            continue;
        }
        // The two depths decide which widths must be given. Depths of 3 and 1 need both the mound
        // and the excavation, 3 and 0 need the mound alone, and 2 and 2, with no thickness between
        // them, need the excavation alone.
        bool mound = false, excavation = true;
        if (upper - lower >= 0.0001) {
            mound = true;
            excavation = lower != 0;
        }
        // Looks at four widths from the given start: 0 to 3 belong to the mound and 4 to 7 to the
        // excavation. A width of exactly 0 counts as not set.
        auto anyZero = [&](int from) {
            for (int i = from; i < from + 4; ++i)
                if (sec.moundGeometry[i] == 0) return true;
            return false;
        };
        if (mound && anyZero(0)) entries += "  マウンド幅（" + groundLetter(s) + "断面）\n";
        if (excavation && anyZero(4)) entries += "  床掘り幅（" + groundLetter(s) + "断面）\n";
    }
    if (entries.empty()) return;
    errorBox(c, "地盤条件", "マウンド形状または床掘り形状を設定して下さい。\n" + entries);
    result = 1;
}

void anchorChecks(InputCheckContext& c, int16_t& result) {
    // Not const, unlike in the neighbouring checks, because the crossing point is written back to
    // the data set below.
    DataSet& ds = c.ds;
    AnchorConditions& a = ds.anchor;
    if (a.anchorCheck != 1) return;
    const int n = checkPointCount(ds);
    for (int k = 0; k < n; ++k) {                                                     // A1
        // Method 1 is the one value that goes together with an anchor; a single check point with
        // another method is enough for the box.
        if (ds.checkPoints.records[k].provisionalBackfillMethod != 1) {
            errorBox(c, "アンカー、暫定裏込",
                     "アンカー工法と暫定裏込の検討を同時に行うことはできません。\n\nどちらかの検討として下さい。");
            result = 1;
            break;
        }
    }
    for (int action = 0; action < kActionsUsed; ++action) {                           // A2
        // A missing bond stress matters only for an action that has a case switched on.
        if (actionInUse(ds, action) && a.allowableBondStress[action] < 0.0001) {
            errorBox(c, "設計条件：アンカー", "アンカー定着長検討時の「許容付着応力度τa」を設定して下さい。");
            result = 1;
        }
    }
    if (a.peripheralFriction < 0.0001) {                                              // A3
        errorBox(c, "設計条件：アンカー", "アンカー定着長検討時の「周面の摩擦抵抗τ」を設定して下さい。");
        result = 1;
    }
    if (a.upliftConsidered == 1) {                                                    // A4
        double x = 0, y = 0;
        // The crossing needs a check point to exist, which holds here because the caller returns
        // early when the check-point group fails.
        if (anchorCrossing(c, x, y)) {
            double step = 0.01;
            // The x coordinate is rounded with a step of 0.01 under the rounding switches of the
            // report, while y is stored as computed.
            a.anchorBottomPointX = roundValueToStep(x, step, 2, ds.report.RoundingSwitches);
            a.anchorBottomPointY = y;
        } else {
            // Shown as a warning, yet it stops the run like an error: without a crossing there is
            // no bottom point to store, so the uplift setting has to be changed first.
            c.notifier.show("設計条件：アンカー",
                            "壁体底面の後側にアンカーが配置されるため、浮き上がりの考慮は必要ありません。\n"
                            "設定を見直してください。\n"
                            "[設計条件]-[アンカー]-[浮き上りの考慮] →「考慮しない」",
                            Buttons::Ok, Icon::Warning);
            result = 1;
        }
    }
}

void backfillTops(InputCheckContext& c, int16_t& result) {                            // B1
    const DataSet& ds = c.ds;
    std::string entries;
    for (int k = 0; k < checkPointCount(ds); ++k) {
        const CheckPointRecord& r = ds.checkPoints.records[k];
        const int m = r.provisionalBackfillMethod;
        // Only methods 2, 3 and 5 have their first value read here as the top level of the
        // backfill.
        if (m != 2 && m != 3 && m != 5) continue;
        const double level = r.pointLevel[0], top = r.provisionalBackfillValues[0];
        // A top exactly at the check level passes. A level of 1.0 with a top of 0.5 is listed; a
        // level of 1.0 with a top of 1.0 is not.
        if (level > top)
            entries += "\n  検討面(" + checkPointLabel(ds, k) + ") " + f3(level) + "(m)  ,  裏込天端高 " + f3(top) + "(m)";
    }
    if (entries.empty()) return;
    errorBox(c, "検討点：暫定裏込",
             "裏込形状の天端高が検討面より下側に設定されています。" + entries + "\n\n裏込形状を確認して下さい。");
    result = 1;
}

void limitStateCut(InputCheckContext& c, int16_t& result) {                           // L1
    const DataSet& ds = c.ds;
    const LimitStateForceTable& f = ds.limitStateForces;
    // The cut range is looked at only for caisson design method 1 with cut mode 2; otherwise its
    // coordinates may hold anything.
    if (ds.report.caissonDesignMethod != 1 || f.caissonRangeCutMode != 2) return;
    // The inside coordinate must exceed the outside one by more than 0.0001 for both uplift and
    // reaction. Outside 2.0 and inside 10.0 pass with 8.0, while swapped or equal values are
    // refused. The negated form also refuses values that are not numbers.
    if (!(f.upliftCutInsideX - f.upliftCutOutsideX > 0.0001) || !(f.reactionCutInsideX - f.reactionCutOutsideX > 0.0001)) {
        errorBox(c, "設計条件(その他)：限界状態時外力計算",
                 "限界状態時外力(底面反力、揚圧力)の切取範囲(X座標)の設定に誤りがあります。");
        result = 1;
    }
}

// ---- Questions -------------------------------------------------------------------------

void questions(InputCheckContext& c, int16_t& result) {
    const DataSet& ds = c.ds;
    const int n = checkPointCount(ds);
    // One refusal is enough to stop the run, but the questions after it are still asked, and a
    // later Yes does not undo it.
    auto ask = [&](const std::string& caption, const std::string& text) {
        if (!askContinue(c, caption, text)) result = 1;
    };

    std::string entries;                                                              // P1
    for (int k = 0; k < n; ++k) {
        const CheckPointRecord& r = ds.checkPoints.records[k];
        // Four points are tested per check point. The suffixes begin with the bracket that closes
        // the coordinates printed before them.
        const struct {
            double x, y;
            const char* suffix;
        } points[4] = {{r.pointX[0], r.pointLevel[0], ") 検討点"},
                       {r.frontToeX, r.frontToeY, ") 前趾点"},
                       {r.rearToeX, r.rearToeY, ") 後趾点"},
                       {r.pointX[1], r.pointLevel[1], ") 検討点負"}};
        bool any = false;
        for (const auto& p : points) {
            if (isOnBlockVertex(ds, c.section, p.x, p.y)) continue;
            entries += "\n   " + checkPointLabel(ds, k) + "  (" + f8(p.x) + "," + f8(p.y) + p.suffix;
            any = true;
        }
        // An extra line break sets the points of one check point apart from those of the next.
        if (any) entries += "\n";
    }
    if (!entries.empty())
        ask("検討点：検討点位置", "以下の検討点がブロック構成点からずれています。\n" + entries + "\nこのまま処理を続けますか？");

    std::string loose;                                                                // P2
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        // A negative block type marks an empty slot.
        if (ds.blocks.slots[s].blockType < 0) continue;
        bool related = false;
        // The search ends at the first check point that has the block switched on; a block needs
        // only one to be counted in the weight.
        for (int k = 0; k < n && !related; ++k) related = ds.checkPoints.records[k].relatedBlocks[s] == 1;
        if (!related) loose += "\n   ブロック" + blockLetter(ds, s);
    }
    if (!loose.empty())
        ask("検討点：関連ブロック設定",
            "検討点に関連付けられていないブロックがあります。" + loose +
                "\n\nこれらのブロックは重量計算に考慮されません。\nこのまま処理を続けますか？\n\n"
                " ※重量を考慮するには[いいえ]をクリックし、検討点の関連ブロック設定を行って下さい。");

    const GroundSectionTable& g = ds.groundSections;
    const int sections = std::clamp<int>(g.GroundSectionCount, 0, kGroundSectionsUsed);
    // The kinds for which the shape factor and the bearing factors are asked about below; clayey
    // kind 3 is not among them.
    auto sandyBase = [](int kind) { return kind == 1 || kind == 2 || kind == 4; };
    const int method = ds.conditions.CalculationMethod;
    if (method == 1 || method == 2) {
        // Flags are collected over the sections so that a question comes once, however many
        // sections raise it.
        bool beta = false, factors = false;
        for (int s = 0; s < sections; ++s) {
            if (!sandyBase(g.sections[s].groundKind)) continue;
            // A shape factor within 0.0001 of 0.5 raises the question, since the partial factor
            // methods use 1.0 for a continuous footing.
            if (std::fabs(g.sections[s].bearing.shapeFactor - 0.5) <= 0.0001) beta = true;
            // A source of 0 means that the bearing factors are entered by hand and not computed.
            if (g.sections[s].bearing.factorSource == 0) factors = true;
        }
        if (beta)                                                                     // P3
            ask("地盤条件：形状係数β",
                "支持地盤の形状係数βが0.5となっています。\n部分係数法(H19,H30港湾基準)では連続基礎のβは1.0となります。\n"
                "このまま処理を続けますか？");
        if (factors)                                                                  // P4
            ask("地盤条件：Nγ,Nqの算出",
                "支持地盤のNγ,Nqの算出SWが[入力値]となっています。\n"
                "部分係数法(H19,H30港湾基準)では計算値(プラントル,マイヤホフの式)となります。\nこのまま処理を続けますか？");
    }
    // Sandy sections whose entered N gamma and N q are both 0 or less, which leave the
    // bearing capacity without its width and embedment terms.
    std::string unfactored;
    // Asked for whatever the calculation method. Both factors must be practically 0: with N gamma
    // 0 and N q 18 the section is not listed, because one term of the capacity remains.
    for (int s = 0; s < sections; ++s) {
        const GroundBearing& b = g.sections[s].bearing;
        if (sandyBase(g.sections[s].groundKind) && b.factorSource == 0 && b.nGamma < 0.0001 && b.nQ < 0.0001)
            unfactored += "\n  " + groundLetter(s) + "断面";
    }
    if (!unfactored.empty())
        ask("地盤条件：Nγ,Nq", "以下の断面で支持地盤のNγ,Nqが共に0以下となっています。" + unfactored +
                                   "\n\n[地盤条件]でNγ,Nqを入力するか、Nγ,Nqの算出SWを[計算値]として下さい。\n"
                                   "このまま処理を続けますか？");
    if (ds.conditions.DesignStandard == 1 && method == 0) {                           // P5
        bool clayey = false;
        for (int s = 0; s < sections; ++s) clayey = clayey || g.sections[s].groundKind == 2 || g.sections[s].groundKind == 3;
        bool off = false;
        // The exact comparison works because 1.5 has an exact binary form. A factor of 1.2 raises
        // the question only if its action has a case switched on.
        for (int a = 0; a < kActionsUsed; ++a) off = off || (actionInUse(ds, a) && ds.safetyFactors.bearingClayey[a] != 1.5);
        if (clayey && off)
            ask("設計条件－基本：安全率",
                "支持力（粘性土地盤）の安全率を確認してください。\n港湾基準(旧)の安全率は1.5が標準となっています。\n"
                "このまま処理を続けますか？");
    }
    const AnchorConditions& a = ds.anchor;
    double x = 0, y = 0;
    // The order of the tests matters: the count is checked before the crossing is computed, which
    // would otherwise read a record before the first. The point itself is not needed here, only
    // whether the anchor meets the wall bottom.
    if (a.anchorCheck == 1 && a.anchorKind == 0 && n > 0 && anchorCrossing(c, x, y)) {
        bool p6 = false, p7 = false;
        for (int k = 0; k < kActionsUsed; ++k) {
            // Method 2 looks at the three partial factors of the allowable load and the other
            // methods at its single safety factor. The values searched for differ from those the
            // message recommends: with method 0, an entry of 2.5 raises the question because 3.8
            // is expected.
            if (method == 2)
                p6 = p6 || a.anchorResistanceFactor[k] == 1.0 || a.anchorLoadFactor[k] == 1.0 ||
                     a.anchorAdjustmentFactor[k] == 1.67;
            else
                p6 = p6 || a.allowableLoadFactor[k] == 2.5;
            // Looked at under any method; 2.0 is asked about because the message recommends 2.5
            // for the bond length.
            p7 = p7 || a.safetyFactor[k] == 2.0;
        }
        if (p6)                                                                       // P6
            ask("設計条件：アンカー",
                method == 2 ? "鉛直配置(壁体底面内)の場合、許容荷重Taの部分係数は常時の値(γR=0.64、γS=1.29、m=1.00)として下さい。\n"
                              "このまま処理を続けますか？"
                            : "鉛直配置(壁体底面内)の場合、許容荷重Tasの安全率は常時の値 F=3.8 として下さい。\n"
                              "このまま処理を続けますか？");
        if (p7)                                                                       // P7
            ask("設計条件：アンカー",
                "鉛直配置(壁体底面内)の場合、定着長la 算定式の安全率Fsは常時の2.5として下さい。\nこのまま処理を続けますか？");
    }
}

}  // namespace

std::string checkPointLabel(const DataSet& ds, int k) {
    // Check points are numbered from 0. Notation 1 turns index 0 into Sec.1, and any other
    // notation turns it into the letter a.
    if (ds.report.checkPointNotation == 1) return "Sec." + std::to_string(k + 1);
    return std::string(1, static_cast<char>('a' + k)) + "点";
}

std::string godaSwitchLine(int value) {
    // The number leads the line, and the text after it tells a reader what 0 and 1 select.
    return std::to_string(value) + "               0:α2,α3=0.0として計算  1:水深マイナスのまま計算";
}

// ---- Section queries from the data set ------------------------------------------------

double DataSetSectionQueries::wallBottomLevel() const {
    // The start value lies above any real level. If it is still there at the end, no vertex was
    // found and the result is 0.0.
    double yMin = 9999.9;
    auto take = [&](double y) { yMin = std::min(yMin, y); };
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        const BlockRecord& b = ds_.blocks.slots[s];
        switch (b.blockType) {
        // The vertices of an arbitrary block are relative to its placement, so the offset is
        // added: a vertex at -2.0 placed at -8.0 lies at -10.0. The other shapes are taken without
        // an offset.
        case kBlockArbitrary:
            for (int i = 0; i < std::clamp<int>(b.polygon.vertexCount, 0, kPolygonVertexMax); ++i)
                if (!isUnset(b.polygon.vertexX[i]) && !isUnset(b.polygon.vertexY[i]))
                    take(b.polygon.vertexY[i] + b.polygon.placementY);
            break;
        case kBlockRectangle:
            // The four corners do not begin at index 0 of the vertex arrays, hence the named start
            // index.
            for (int i = kRectangleCornerFirst; i < kRectangleCornerFirst + 4; ++i)
                if (!isUnset(b.polygon.vertexX[i]) && !isUnset(b.polygon.vertexY[i])) take(b.polygon.vertexY[i]);
            break;
        // Both kinds keep their outline in the caisson record. The clamp on the count keeps a bad
        // value from driving the loop too far.
        case kBlockCaisson:
        case kBlockCellular:
            for (int i = 0; i < std::clamp<int>(b.caisson.outerOutlineCount, 0, 201); ++i) take(b.caisson.outlineY[i]);
            break;
        case kBlockSlopingTopCaisson:
            for (int i = 0; i < std::clamp<int>(b.slopingTop.outerOutlineCount, 0, 201); ++i)
                take(b.slopingTop.outlineY[i]);
            break;
        case kBlockUpright:
            for (int i = 0; i < 4; ++i) take(b.upright.outlineY[i]);
            break;
        case kBlockLayered:
            for (int i = 0; i < 4; ++i) take(b.layered.outlineY[i]);
            break;
        // Empty slots and kinds without a case here add nothing to the minimum.
        default:
            break;
        }
    }
    return yMin == 9999.9 ? 0.0 : yMin;
}

// The vertices and the wall-bottom extent are the section view's own, so that the check
// and the drawing can never disagree.
bool DataSetSectionQueries::vertexRange(int slot, int& first, int& end) const {
    return blockVertexRange(ds_, slot, first, end);
}

bool DataSetSectionQueries::vertexCoordinates(int slot, int i, double& x, double& y) const {
    return blockVertexCoordinates(ds_, slot, i, x, y);
}

void DataSetSectionQueries::wallBottomExtentAtLastCheckPoint(double& minX, double& maxX) const {
    // The namespace must be written out, because inside the class the bare name finds this method
    // and hides the free function.
    design::wallBottomExtentAtLastCheckPoint(ds_, minX, maxX);
}

int16_t isOnBlockVertex(const DataSet& ds, const SectionQueries& section, double x, double y) {
    for (int s = 0; s < kBlockSlotsUsed; ++s) {
        if (ds.blocks.slots[s].blockType < 0) continue;
        int first = 0, end = 0;
        if (!section.vertexRange(s, first, end)) continue;
        // The end index is one past the last vertex, so equal bounds mean no vertices.
        for (int i = first; i < end; ++i) {
            double vx = 0, vy = 0;
            if (!section.vertexCoordinates(s, i, vx, vy)) continue;
            // An unset vertex must not match, even if the point under test holds the same marker
            // value.
            if (isUnset(vx) || isUnset(vy)) continue;
            // Both coordinates must lie within 0.0001. For a vertex at (10, -5), the point
            // (10.00005, -5) is on it and (10.0002, -5) is not.
            if (std::fabs(vx - x) < 0.0001 && std::fabs(vy - y) < 0.0001) return 1;
        }
    }
    return 0;
}

// ---- The check ------------------------------------------------------------------------

int16_t checkInputBeforeRun(InputCheckContext& c) {
    DataSet& ds = c.ds;
    // 1. A switch file of an earlier answer must not reach the engine: when it cannot be
    // deleted, the run does not start.
    std::error_code ec;
    const fs::path goda = platform::resolveNoCase(c.programFolder, kGodaSwitchFile);
    // The status is read without following links, so a link with a missing target is found and
    // removed too. A removal that reports false or an error is treated as a failure.
    if (fs::exists(fs::symlink_status(goda, ec)) && (!fs::remove(goda, ec) || ec)) {
        c.notifier.show(std::string(kAppTitle),
                        "ファイル[" + std::string(kGodaSwitchFile) + "]を削除できません。\n [" + goda.string() +
                            "]\n\n前回の計算の設定が使われるため、処理を中止します。",
                        Buttons::Ok, Icon::Error);
        return 1;
    }
    int16_t result = 0;
    checkPointGroup(c, result);                                                       // 2
    // Stopping here keeps the later checks from working without a check point, which the anchor
    // crossing needs.
    if (result != 0) return result;

    // A kind of case counts as on if any tide level has it. The first index is the action, 0 for
    // waves and 2 for tsunami, and the second the direction. Earthquake cases raise none of these
    // flags, so they need neither wave depths nor tsunami levels.
    bool crest = false, trough = false, push = false, pull = false;                   // 3
    for (int t = 0; t < kTideLevelsUsed; ++t) {
        const auto& sw = ds.activeCases.caseSwitch[t];
        crest = crest || sw[0][0] == 1;
        trough = trough || sw[0][1] == 1;
        push = push || sw[2][0] == 1;
        pull = pull || sw[2][1] == 1;
    }
    // Exactly one wave check runs: design standard 1 has its own, and the others choose by the
    // Goda switch. The crest flag is 0 when only trough cases are on.
    if (crest || trough) {
        const int16_t crestFlag = crest ? 1 : 0;
        if (ds.conditions.DesignStandard == 1)
            result = checkPortWaveDepths(c, crestFlag);
        else if (ds.waves.fishingPortGoda == 1)
            result = checkFishingPortGoda(c, crestFlag);
        else
            result = checkFishingPortOldWaves(c);
        if (result == 1) return 1;
    }
    // The tsunami levels are checked only if a push or pull case is on, since the second test is
    // not reached otherwise.
    if ((push || pull) && checkTsunamiLevels(c) == 1) return 1;                       // 4

    factorsAndWater(c, result);
    if (result != 0) return result;
    // These four run one after another even if one fails, so the user sees the errors of the whole
    // group in one go.
    groundShapes(c, result);                                                          // 5
    anchorChecks(c, result);
    backfillTops(c, result);
    limitStateCut(c, result);
    // Questions would be pointless after an error, as the run is stopped anyway.
    if (result == 0) questions(c, result);                                            // 6
    return result;
}

int16_t checkWaveForceTrialData(InputCheckContext& c) {
    const WaveForceTrialSettings& w = c.ds.waveForceTrial;
    std::string items;
    auto item = [&](bool failed, const char* text) {
        if (failed) items += std::string(text) + "\n";
    };
    // The limit of 0.001 catches zero and negative entries as well as values too small to work
    // with, such as a step that would hardly advance.
    item(w.deepWaterHeight < 0.001, " 換算沖波波高 Ho'");
    item(w.deepWaterPeriod < 0.001, " 沖波周期 To");
    item(w.tideStep < 0.001, " 潮位計算ピッチ");
    item(w.depthStep < 0.001, " 5波高沖区間水深計算ピッチ");
    // Only the quantity that the mode uses is tested, so the other one may stay empty.
    if (w.waveLengthMode == 1)
        item(w.waveLength < 0.001, " 波長 L");
    else
        item(w.wavePeriod < 0.001, " 周期 T");
    // The water depth is the tide level minus the ground level. A tide of 0.0 over ground at -8.0
    // gives 8.0 and passes; ground at 1.0 gives -1.0 and is listed. Start and end are both tested,
    // so the range fails if either end is dry.
    item(w.startTideLevel - w.frontGroundLevel < 0.0001, " 水深hマイナス（開始潮位と堤前の標高）");
    item(w.endTideLevel - w.frontGroundLevel < 0.0001, " 水深hマイナス（終了潮位と堤前の標高）");
    // The offshore level is compared only when it was entered; otherwise its value is not judged
    // as a depth.
    if (w.hbEntered == 1) {
        item(w.startTideLevel - w.hbLevel < 0.0001, " 水深hbマイナス（開始潮位と5波高沖の標高）");
        item(w.endTideLevel - w.hbLevel < 0.0001, " 水深hbマイナス（終了潮位と5波高沖の標高）");
    }
    // A value that no breakwater can have would run as the trial's input and end as a success
    // having computed nothing of worth: each such box of the page is an item.
    const WaveForceTrialBoxes boxes{.startTideLevel = w.startTideLevel, .endTideLevel = w.endTideLevel,
                                    .tideStep = w.tideStep, .depthStep = w.depthStep,
                                    .deepWaterHeight = w.deepWaterHeight, .deepWaterPeriod = w.deepWaterPeriod,
                                    .hbLevel = w.hbLevel, .frontGroundLevel = w.frontGroundLevel,
                                    .wallBottomLevel = w.wallBottomLevel, .footProtectionLevel = w.footProtectionLevel,
                                    .incidenceAngle = w.incidenceAngle, .wavePeriod = w.wavePeriod,
                                    .waveLength = w.waveLength,
                                    .lambdas = {w.lambdaFactors[0], w.lambdaFactors[1], w.lambdaFactors[2]}};
    for (const auto& [value, caption] : captionedWaveForceTrialValues(boxes)) items += beyondSizeItem(value, caption);
    if (items.empty()) return 0;
    c.notifier.show(std::string(kAppTitle), "波力トライアルデータに誤りがあります。設定を確認して下さい。\n" + items,
                    Buttons::Ok, Icon::None);
    return 1;
}

int16_t checkTsunamiTrialData(InputCheckContext& c) {
    namespace cap = tsunami_caption;
    const WaterLevelTrialSettings& t = c.ds.waterLevelTrial;
    std::string items;
    items += beyondSizeItem(t.stillWaterLevel, cap::kTideLevel);
    for (std::size_t r = 0; r < kTrialPatternCapacity; ++r) {
        // The pattern row that the page does not show takes the row above it.
        if (r == 4) continue;
        // Row and column captions are joined so that the item tells the user which box of the page
        // to correct.
        const std::string pattern = std::string(cap::kPatterns[r]) + " ";
        items += beyondSizeItem(t.frontFactors[r], pattern + cap::kFront);
        items += beyondSizeItem(t.backFactors[r], pattern + cap::kBack);
    }
    items += beyondSizeItem(t.coveredTanimotoAlpha, cap::kCoverAlpha);
    items += beyondSizeItem(t.coveredTanimotoLambda, cap::kCoverLambda);
    items += beyondSizeItem(t.coveredTanimotoGroundLevel, cap::kCoverGroundLevel);
    items += beyondSizeItem(t.startTime, cap::kStartTime);
    items += beyondSizeItem(t.endTime, cap::kEndTime);
    const WaterLevelHistory& h = c.ds.waterLevelHistory;
    for (int k = 0; k < h.rowCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::string row = std::string(cap::kHistoryRow) + " " + std::to_string(k + 1) + "行目 ";
        // The row count and the lengths of the three columns are separate values, so the index is
        // tested against each column before it is read.
        if (i < h.times.size()) items += beyondSizeItem(h.times[i], row + cap::kHistoryTime);
        if (i < h.frontLevels.size()) items += beyondSizeItem(h.frontLevels[i], row + cap::kHistoryFront);
        if (i < h.backLevels.size()) items += beyondSizeItem(h.backLevels[i], row + cap::kHistoryBack);
    }
    for (std::size_t side = 0; side < kTrialForceCaseCapacity; ++side) {
        // The count is held within the row capacity before it limits the loop over the table.
        const int rows = std::clamp<int>(c.ds.trialForces.rowCounts[side], 0, static_cast<int>(kLimitStateRowCapacity));
        for (int r = 0; r < rows; ++r) {
            const OtherForceRow& f = c.ds.trialForces.rows[side][static_cast<std::size_t>(r)];
            const std::string row = std::string(cap::kForceSides[side]) + " " + std::to_string(r + 1) + "行目 ";
            // The order must match the column captions, because one index picks both the value and
            // its name. The partial factors are taken from index 1 to 4.
            const double values[10] = {f.verticalForce,     f.horizontalForce,   f.positionX,         f.positionY,
                                       f.verticalMoment,    f.horizontalMoment,  f.partialFactors[1], f.partialFactors[2],
                                       f.partialFactors[3], f.partialFactors[4]};
            for (std::size_t v = 0; v < 10; ++v) items += beyondSizeItem(values[v], row + cap::kForceColumns[v]);
        }
    }
    // A window that holds no row of the history would end the trial as a success having
    // computed no step.
    if (platform::ordinarySize(t.startTime) && platform::ordinarySize(t.endTime) &&
        trialWindowRowCount(h.times, h.rowCount, t.startTime, t.endTime) == 0)
        items += " 計算時間 [" + trialWindowTimeText(t.startTime) + "]～[" + trialWindowTimeText(t.endTime) +
                 "] に時刻歴水位データがありません\n";
    // Nothing is shown when the list stayed empty; otherwise one box carries the complete list.
    if (items.empty()) return 0;
    c.notifier.show(std::string(kAppTitle), "津波トライアルデータに誤りがあります。設定を確認して下さい。\n" + items,
                    Buttons::Ok, Icon::None);
    return 1;
}

}  // namespace design
