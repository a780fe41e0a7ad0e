// The design conditions page's option groups and its binding to the data set: the fill in
// its order and the store.
#include "design/pages/design_conditions.h"

#include "design/model/number_rule.h"
#include "design/model/data_rounding.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace design {

namespace {

// Builds a group's member list from the control-name prefix and the indices, in the order given.
// That order sets the option positions: members("Opt_gm1", {19, 20}) makes Opt_gm1_19 position 0
// and Opt_gm1_20 position 1.
std::vector<std::string> members(const char* prefix, std::initializer_list<int> indices) {
    std::vector<std::string> m;
    for (int i : indices) m.push_back(std::string(prefix) + "_" + std::to_string(i));
    return m;
}

// Joins prefix and index in the form that members() uses, so name("txt_gm1", 12) is "txt_gm1_12".
// The fill and the store both build their box names here, which keeps the map keys identical on
// both sides.
std::string name(const char* prefix, int index) { return std::string(prefix) + "_" + std::to_string(index); }

}  // namespace

// The table is built on the first call and stays in place for the rest of the program, so pointers
// into it remain usable. Position within a group, not the number in the control name, is what the
// fill and store work with. Where a field is bound through offset, the position is also the stored
// code, so reordering its members changes the meaning of saved data, and a changed member count
// must be followed in the count passed to offset or withFallback.
const std::vector<OptionGroupDef>& designOptionGroups() {
    static const std::vector<OptionGroupDef> groups = {
        {"standard", members("Opt_gm1", {0, 1})},
        {"godaFormula", members("Opt_gm1", {19, 20})},
        {"method", members("Opt_AGm", {0, 1, 2})},
        {"ksnOutput", members("Opt_gm1", {2, 3})},
        {"dynamicGround", members("Opt_gm1", {4, 5, 6})},
        {"intensitySource", members("Opt_gm1", {7, 8})},
        {"upperLevel", members("Opt_gm1", {9, 10})},
        {"lowerLevel", members("Opt_gm1", {11, 12})},
        {"reactionWidth", members("Opt_gm1", {13, 14})},
        {"bishop", members("Opt_gm1", {15, 16})},
        {"pressureReduction", members("Opt_gm1", {17, 18})},
        {"caseOrder", members("Opt_gm1", {21, 22, 23})},
        {"heading", members("Opt_gm1", {24, 25})},
        {"buoyancy", members("Opt_gm1", {26, 27})},
        {"hatching", members("Opt_gm1", {28, 29})},
        {"coverDp", members("Opt_gm1", {30, 31})},
        {"coverLambda", members("Opt_gm1", {32, 33})},
        {"caissonCut", members("Opt_gm1", {34, 35, 36})},
        {"frictionDigits", members("Opt_gm1", {37, 38})},
        {"rearUpperLevel", members("Opt_gm1", {39, 40})},
        {"rearLowerLevel", members("Opt_gm1", {41, 42})},
        {"notation", members("Opt_KntSw", {0, 1})},
        {"roundingRule", members("Opt_Marume", {0, 1})},
        {"roundingDigits", members("Opt_Marume", {2, 3})},
        {"upliftSource", members("opt_a", {0, 1, 2})},
        {"partialBreaking", members("opt_a", {3, 4})},
        {"aboveTide", members("opt_a", {5, 6})},
        {"overtoppingDistance", members("Opt_ykSw", {0, 1})},
        {"depthFloor", members("Opt_ykSw", {2, 3})},
        {"upliftReduction", members("Opt_YkTei", {0, 1, 2})},
        {"reductionTarget", members("Opt_YkTeiLv", {0, 1, 2, 3, 4})},
        {"spread", members("opt_b", {0, 1})},
        {"rearSpread", members("opt_b", {2, 3})},
        {"negativeReaction", members("opt_b", {4, 5})},
        {"secondLayer", members("opt_b", {6, 7})},
        {"backFillBearing", members("opt_c", {0, 1})},
        {"backFillWaterFishing", members("opt_c", {2, 3})},
        {"backFillVertical", members("opt_c", {4, 5})},
        {"backFillCap", members("opt_c", {6, 7})},
        {"backFillWaterPort", members("opt_c", {8, 9})},
        {"berm", members("opt_c", {10, 11})},
        {"blockDivision", members("Opt_BlkDv", {0, 1})},
        {"pullOut", members("Opt_Seru", {0, 1})},
        {"anchorCheck", members("Opt_Anka", {0, 1})},
        {"tensionScope", members("Opt_Anka", {2, 3})},
        {"horizontalForce", members("Opt_Anka", {4, 5, 6})},
        {"horizontalMoment", members("Opt_Anka", {7, 8})},
        {"anchorUplift", members("Opt_Anka", {9, 10})},
        {"anchorKind", members("Opt_Anka", {11, 12})},
    };
    return groups;
}

// Searches every group for an exact match of the whole control name, so "Opt_gm1_1" does not hit
// "Opt_gm1_19". For "Opt_gm1_36" it returns the "caissonCut" group with position 2. An unknown
// name gives nullptr.
const OptionGroupDef* groupOfOption(std::string_view control, int* position) {
    for (const OptionGroupDef& g : designOptionGroups())
        for (std::size_t i = 0; i < g.members.size(); ++i)
            if (g.members[i] == control) {
                // The position is written only on a match. After a nullptr result the caller's
                // variable still holds its old value.
                if (position) *position = static_cast<int>(i);
                return &g;
            }
    return nullptr;
}

std::string fixedText(double value, int decimals) {
    static const char* const patterns[] = {"0", "0.0", "0.00", "0.000"};
    // Decimals outside 0 to 3 are clamped, which keeps the index inside the four patterns: -1 uses
    // "0" and 5 uses "0.000".
    return platform::formatPattern(value, patterns[decimals < 0 ? 0 : decimals > 3 ? 3 : decimals]);
}

// Recognises the name boxes by three rules: the job name box, every box starting with txt_gm1B_,
// and txt_gm1_8 to txt_gm1_11. The level boxes txt_gm1_12 to txt_gm1_15 share the prefix of the
// tide names but hold numbers, so a plain prefix test on txt_gm1_ would not do.
bool designTextBox(std::string_view control) {
    // rfind with start position 0 can match only at the beginning, which makes it a starts-with
    // test.
    if (control == "txt_gm1_0" || control.rfind("txt_gm1B_", 0) == 0) return true;
    for (int t = 0; t < 4; ++t)
        if (control == name("txt_gm1", 8 + t)) return true;
    return false;
}

// Carriage returns and line feeds are dropped without a blank in their place, so "A\r\nB" becomes
// "AB".
std::string storedJobName(std::string_view text) {
    const std::string trimmed = platform::trimAscii(text);
    std::string out;
    for (char c : trimmed)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

// Copies the valid rows to the front of the layer arrays, keeping their order. With rows valid,
// invalid, valid, the first and third land in slots 0 and 1, slot 2 stays zero and the count is 2.
// The count is both stored in the conditions and returned.
int16_t storeLoadLayers(const std::array<LoadLayerRow, 3>& rows, DesignConditions& c) {
    PullOutLoadLayers& l = c.pullOutLoadLayers;
    int16_t n = 0;
    for (int k = 0; k < 3; ++k) {
        // Clears all three slots first, because the loop below writes only as many as there are
        // valid rows. Without this, layers from an earlier store would remain behind the new
        // count.
        l.upperLevel[k] = l.lowerLevel[k] = l.unitWeightAboveWater[k] = l.unitWeightUnderWater[k] = 0;
    }
    for (const LoadLayerRow& r : rows) {
        // A layer needs a top above its bottom by at least 0.0001 and at least one unit weight of
        // 0.0001 or more. Top 3, bottom 1 with weights 18 and 0 passes; top 1, bottom 3 fails on
        // the order, and two zero weights fail whatever the levels are.
        const bool valid =
            std::fabs(r.top - r.bottom) >= 0.0001 && r.top > r.bottom && (r.above >= 0.0001 || r.submerged >= 0.0001);
        if (!valid) continue;
        // n counts the rows accepted so far and so is also the next free slot. It cannot run ahead
        // of the row being read, which keeps it below 3 here.
        l.upperLevel[n] = r.top;
        l.lowerLevel[n] = r.bottom;
        l.unitWeightAboveWater[n] = r.above;
        l.unitWeightUnderWater[n] = r.submerged;
        ++n;
    }
    c.pullOutLoadLayerCount = n;
    return n;
}

// ---------------------------------------------------------------------------------------
// Fill

namespace {

// Appends fill steps in call order and records the codes that a control cannot show. It holds
// references to the caller's step list and kept codes, so both must outlive it. Its methods pair
// up with those of Reader, and a field has to use matching ones on both sides to survive a fill
// and store unchanged.
class Filler {
public:
    Filler(std::vector<FillStep>& steps, KeptOptionCodes& kept) : steps_(steps), kept_(kept) {}

    void text(const std::string& box, const std::string& t) { steps_.push_back({FillStep::Text, box, t, 0}); }
    // The number travels as text, and the store parses that text again. The decimals chosen here
    // therefore limit the precision that a fill followed by a store can preserve.
    void number(const std::string& box, double v, int decimals) { text(box, fixedText(v, decimals)); }
    void select(const char* group, int position) { steps_.push_back({FillStep::Group, group, {}, position}); }
    // Option pair: the first member for 0, the second for any other value.
    void pair(const char* group, int16_t code) { select(group, code == 0 ? 0 : 1); }
    // Option offset: the member of the code's position; a code outside the group shows the
    // first member and is kept.
    void offset(const char* group, int16_t code, int count) {
        // With count 3, codes 0, 1 and 2 select their own position. Code 7 selects position 0 and
        // is put in the kept codes under the group name, where Reader::offset finds it again.
        if (code >= 0 && code < count) {
            select(group, code);
        } else {
            kept_[group] = code;
            select(group, 0);
        }
    }
    // The member of the code's position, the last member for any other value.
    void withFallback(const char* group, int16_t code, int count) {
        // Nothing is recorded in the kept codes here. With count 3, codes 0 and 1 select
        // themselves, while 2, 7 and -1 all select position 2, so a store afterwards writes 2 for
        // each of them.
        select(group, code >= 0 && code < count - 1 ? code : count - 1);
    }
    void check(const std::string& box, bool on) { steps_.push_back({FillStep::Check, box, {}, on ? 1 : 0}); }
    // A check box that holds the field's value itself (0 or 1); another value is kept.
    void checkValue(const std::string& box, int16_t code) {
        // A code such as 5 leaves the box unticked but is remembered under the box name, so that
        // Reader::checkValue can return 5 instead of 0.
        if (code != 0 && code != 1) kept_[box] = code;
        check(box, code == 1);
    }
    void list(const std::string& box, int16_t code) {
        // The lists have two items, so only codes 0 and 1 are valid indices. Another code shows
        // index 0 and is kept under the list's name.
        if (code == 0 || code == 1) {
            steps_.push_back({FillStep::List, box, {}, code});
        } else {
            kept_[box] = code;
            steps_.push_back({FillStep::List, box, {}, 0});
        }
    }

private:
    std::vector<FillStep>& steps_;
    KeptOptionCodes& kept_;
};

}  // namespace

// Translates the data set into an ordered list of steps without touching any widget. The data set
// is only read. The steps are to be applied from first to last, and the kept codes must be handed
// to the store along with the controls.
std::vector<FillStep> designConditionsFill(const DataSet& ds, KeptOptionCodes& kept) {
    std::vector<FillStep> steps;
    // Codes kept from an earlier fill must go first. Otherwise the store could write an old data
    // set's code into this one wherever the first member is selected.
    kept.clear();
    Filler f(steps, kept);
    const DesignConditions& c = ds.conditions;
    const RequiredSafetyFactorTable& sf = ds.safetyFactors;
    const AnchorConditions& a = ds.anchor;
    const ReportSettings& r = ds.report;

    // 1-4: job name, standard, method, eccentricity check.
    f.text("txt_gm1_0", ds.header.DataComment);
    // The field holds 1 or 2 while the group positions are 0 and 1. Any other code produces no
    // step, so the group's selection is left as it is.
    if (c.DesignStandard == 1) f.select("standard", 0);
    if (c.DesignStandard == 2) f.select("standard", 1);
    f.offset("method", c.CalculationMethod, 3);
    f.check("Chk_TNT", c.eccentricityOverturningCheck != 0);
    // 5: the load cases, tide by tide, action by action, direction by direction.
    for (int lc = 0; lc < 24; ++lc)
        f.check(name("chk_gm1", lc), ds.activeCases.caseSwitch[caseTide(lc)][caseAction(lc)][caseDirection(lc)] == 1);
    // 6: each tide level, then its name.
    for (int t = 0; t < 4; ++t) {
        // For each tide t the level goes to box 12 + t and the name to box 8 + t, so tide 2 uses
        // txt_gm1_14 and txt_gm1_10.
        f.number(name("txt_gm1", 12 + t), ds.tideLevels.levels[t], 3);
        f.text(name("txt_gm1", 8 + t), ds.tideLevels.names[t]);
    }
    // 7: water unit weight, seismic coefficient.
    f.number("txt_gm1_1", c.SeawaterUnitWeight, 3);
    f.number("txt_gm1_2", c.designSeismicCoefficients[0], 3);
    // 8: the safety factors, action by action.
    const ActionValues* rows[10] = {&sf.sliding,
                                    &sf.overturning,
                                    &sf.bearingSandy,
                                    &sf.bearingClayey,
                                    &sf.bearingScpSand,
                                    &sf.bearingScpClay,
                                    &sf.allowableToePressure,
                                    &sf.eccentricInclinedLoad,
                                    &sf.slidingWithBackFill,
                                    &sf.overturningWithBackFill};
    // The box number is ten times the action index plus the row, so i = 2, k = 3 puts
    // bearingClayey[2] in txt_gmFa_23. The ten rows take boxes 0 to 29, and the cellular pull-out
    // factors follow in 30 to 32.
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 10; ++k) f.number(name("txt_gmFa", 10 * i + k), (*rows[k])[i], 3);
        f.number(name("txt_gmFa", 30 + i), sf.overturningCellularPullOut[i], 3);
        f.list(name("Cbo_gm1", i), sf.eccentricityLimitChoice[i]);
    }
    // 9: dynamic water pressure.
    f.number("txt_gm1_3", c.dynamicPressureGroundOutside, 3);
    f.number("txt_gm1_4", c.dynamicPressureGroundInside, 3);
    // A mode other than 0 or 1 shows the third member, and no code is kept for it.
    f.withFallback("dynamicGround", c.dynamicPressureGroundMode, 3);
    // 10: the action levels of wave pressure.
    f.number("txt_gm1_5", c.waveUpperLimitLevel, 3);
    f.offset("upperLevel", c.waveUpperLimitMode, 2);
    f.offset("lowerLevel", c.waveLowerLimitMode, 2);
    f.number("txt_gm1_6", c.waveLowerLimitLevel, 3);
    f.offset("rearUpperLevel", c.backUpperLimitMode, 2);
    f.number("txt_gm1_23", c.backUpperLimitLevel, 3);
    f.offset("rearLowerLevel", c.backLowerLimitMode, 2);
    f.number("txt_gm1_24", c.backLowerLimitLevel, 3);
    // 11: the caisson design file.
    f.offset("ksnOutput", r.caissonDesignMethod, 2);
    // 12: pressure intensities, bottom width of the reaction.
    f.offset("intensitySource", ds.intensities.intensitySource, 2);
    f.offset("reactionWidth", c.reactionWidthMode, 2);
    f.number("txt_gm1_7", c.reactionWidth, 3);
    // 13: check-point notation, the rounding rule and its digits.
    f.offset("notation", r.checkPointNotation, 2);
    f.offset("roundingRule", r.RoundingSwitches[0], 2);
    f.offset("roundingDigits", r.RoundingSwitches[1], 2);
    // 14: uplift, reaction, back fill, the pull-out check, uplift reduction, block division.
    f.offset("upliftSource", c.upliftMode, 3);
    f.pair("partialBreaking", c.partialBreakingUpliftMode);
    f.offset("aboveTide", c.upliftAboveTideMode, 2);
    f.number("txt_Yk", c.upliftAboveTideHeight, 3);
    f.offset("spread", c.negativeEccentricitySpread, 2);
    f.offset("rearSpread", c.backSpreadAngleMode, 2);
    f.offset("negativeReaction", c.negativeEccentricityReaction, 2);
    f.offset("secondLayer", c.secondLayerReactionMode, 2);
    f.offset("backFillBearing", c.backFillInBearing, 2);
    f.offset("backFillWaterFishing", c.backFillWaterSplitFishing, 2);
    f.offset("backFillVertical", c.backFillVerticalComponent, 2);
    f.offset("backFillCap", c.backFillResistanceLimit, 2);
    f.offset("backFillWaterPort", c.backFillWaterSplitH19, 2);
    f.offset("berm", ds.berm.bermCheck, 2);
    f.checkValue("Chk_Yat", c.upliftFishingPortRule);
    f.number("Txt_seru_0", c.pullOutEarthPressureK, 2);
    f.number("Txt_seru_1", c.pullOutFrictionF, 2);
    const PullOutLoadLayers& l = c.pullOutLoadLayers;
    // Each layer takes four boxes in a row after K and f in boxes 0 and 1: layer 0 has 2 to 5,
    // layer 2 has 10 to 13. The surcharge follows in box 14.
    for (int k = 0; k < 3; ++k) {
        f.number(name("Txt_seru", 4 * k + 2), l.upperLevel[k], 3);
        f.number(name("Txt_seru", 4 * k + 3), l.lowerLevel[k], 3);
        f.number(name("Txt_seru", 4 * k + 4), l.unitWeightAboveWater[k], 3);
        f.number(name("Txt_seru", 4 * k + 5), l.unitWeightUnderWater[k], 3);
    }
    f.number("Txt_seru_14", c.pullOutSurcharge, 3);
    // Here the first member stands for code 1, the reverse of pair(), so the position is worked
    // out directly. The anchorCheck group below follows the same rule.
    f.select("pullOut", c.cellularPullOutCheck == 1 ? 0 : 1);
    f.pair("overtoppingDistance", c.overtoppingDepthMode);
    f.select("depthFloor", c.depthLowerLimitMode == 0 ? 0 : 1);
    f.withFallback("upliftReduction", c.upliftReductionMode, 3);
    // The reduction factor shows three decimals when the mode is 1 and one decimal otherwise. The
    // mode comes from the data set here, not from a control.
    f.number("Txt_YkTeiRt", c.upliftReductionFactor, c.upliftReductionMode == 1 ? 3 : 1);
    f.withFallback("reductionTarget", c.upliftReductionTarget, 5);
    f.pair("blockDivision", c.blockDivisionDirection);
    // 15: report names, result lists.
    for (int i = 0; i < 3; ++i) {
        const auto& t = ds.caseTitles.titles[i];
        // Maps box columns to title columns. Box 3 * k + i takes title columns[k] of row i, so k =
        // 1, i = 2 puts column 4 of row 2 in txt_gm1B_5. Columns 2, 5 and 8 have no box. The store
        // repeats this array, and both must list the same order.
        const int columns[8] = {1, 4, 0, 3, 6, 9, 7, 10};
        for (int k = 0; k < 8; ++k) f.text(name("txt_gm1B", 3 * k + i), t[columns[k]]);
    }
    f.check("Chk_gm1B_0", r.resultListFigure == 1);
    f.check("Chk_gm1B_1", r.resultListTable == 1);
    // 16: Bishop pages, pressure reduction.
    f.offset("bishop", c.smallInclinationReport, 2);
    f.offset("pressureReduction", c.pressureReductionMode, 2);
    f.number("txt_gm1_16", c.pressureReductionRate, 3);
    f.number("txt_gm1_17", c.pressureReductionUpperLevel, 3);
    f.number("txt_gm1_18", c.pressureReductionLowerLevel, 3);
    // 17: heading order and heading print.
    f.offset("caseOrder", r.CaseOrder, 3);
    f.offset("heading", r.headingSwitch, 2);
    // 18: the anchor tab.
    f.select("anchorCheck", a.anchorCheck == 1 ? 0 : 1);
    f.number("Txt_Anka_0", a.anchorAngle, 3);
    f.number("Txt_Anka_1", a.anchorX, 3);
    f.number("Txt_Anka_2", a.anchorY, 3);
    f.number("Txt_Anka_3", a.anchorSpacing, 3);
    f.number("Txt_Anka_4", a.allowableBondStress[0], 3);
    f.number("Txt_Anka_19", a.allowableBondStress[1], 3);
    f.number("Txt_Anka_20", a.allowableBondStress[2], 3);
    f.number("Txt_Anka_5", a.peripheralFriction, 3);
    f.number("Txt_Anka_6", a.safetyFactor[0], 1);
    f.number("Txt_Anka_7", a.safetyFactor[1], 1);
    f.number("Txt_Anka_16", a.safetyFactor[2], 1);
    f.number("Txt_Anka_18", a.drillHoleDiameter, 1);
    f.number("Txt_Anka_8", a.lengthRoundingUnit, 3);
    f.number("Txt_Anka_9", a.minimumLength, 3);
    // The boxes run in blocks of three: 10 to 12 for the tensions, 13 to 15 and 21 to 23 for the
    // two load factors. Boxes 16 to 20 belong to the single fields above and below.
    for (int i = 0; i < 3; ++i) {
        f.number(name("Txt_Anka", 10 + i), a.designTension[i], 3);
        f.number(name("Txt_Anka", 13 + i), a.allowableLoadFactor[i], 1);
        f.number(name("Txt_Anka", 21 + i), a.allowableLoadPartialFactor[i], 1);
    }
    for (int i = 0; i < 3; ++i) {
        // These three factors are interleaved by row instead of by block: row 1 takes boxes 27, 28
        // and 29, and the three rows together fill 24 to 32.
        f.number(name("Txt_Anka", 24 + 3 * i), a.anchorResistanceFactor[i], 2);
        f.number(name("Txt_Anka", 25 + 3 * i), a.anchorLoadFactor[i], 2);
        f.number(name("Txt_Anka", 26 + 3 * i), a.anchorAdjustmentFactor[i], 2);
    }
    f.pair("tensionScope", a.tensionPerCheckPoint);
    f.pair("horizontalForce", a.horizontalForceMode);
    f.pair("horizontalMoment", a.horizontalMomentMode);
    f.pair("anchorUplift", a.upliftConsidered);
    f.pair("anchorKind", a.anchorKind);
    f.number("Txt_Anka_17", a.upliftParameter, 2);
    // 19-24.
    f.pair("godaFormula", ds.waves.fishingPortGoda);
    f.pair("buoyancy", c.submergedBuoyancyMethod);
    f.pair("hatching", c.reportHatching);
    f.pair("coverDp", c.incompleteCoverDpZero);
    f.pair("coverLambda", c.incompleteCoverLambdaMode);
    f.withFallback("caissonCut", ds.limitStateForces.caissonRangeCutMode, 3);
    const LimitStateForceTable& lf = ds.limitStateForces;
    f.number("txt_gm1_19", lf.upliftCutOutsideX, 3);
    f.number("txt_gm1_20", lf.upliftCutInsideX, 3);
    f.number("txt_gm1_21", lf.reactionCutOutsideX, 3);
    f.number("txt_gm1_22", lf.reactionCutInsideX, 3);
    // The field holds a number of digits, not a position: 2 selects the first member and any other
    // value the second, which the store writes as 3.
    f.select("frictionDigits", c.frictionCoefficientDigits == 2 ? 0 : 1);
    return steps;
}

// Replays the steps into maps by control or group name, so a later step for the same name replaces
// an earlier one. Controls without a step get no entry, and Reader then falls back on its
// defaults.
PageControls controlsAfter(const std::vector<FillStep>& steps) {
    PageControls c;
    for (const FillStep& s : steps) switch (s.kind) {
        case FillStep::Text: c.texts[s.name] = s.text; break;
        case FillStep::Group:
            // A negative position means no change, so an earlier selection stays. If there was
            // none, the group has no entry and Reader::position returns -1.
            if (s.value >= 0) c.groups[s.name] = s.value;
            break;
        case FillStep::Check: c.checks[s.name] = s.value != 0; break;
        case FillStep::List: c.lists[s.name] = s.value; break;
        }
    return c;
}

// ---------------------------------------------------------------------------------------
// Store

namespace {

// Turns control contents back into field values, the counterpart of Filler. It keeps references
// only, so the controls and kept codes must outlive it. A missing control does not stop the store:
// a text reads as empty, a group as -1 and a check box as unticked.
class Reader {
public:
    Reader(const PageControls& c, const KeptOptionCodes& kept) : c_(c), kept_(kept) {}

    std::string text(const std::string& box) const {
        auto it = c_.texts.find(box);
        return it == c_.texts.end() ? std::string() : it->second;
    }
    double number(const std::string& box) const { return controlNumber(text(box)); }
    int position(const char* group) const {
        auto it = c_.groups.find(group);
        return it == c_.groups.end() ? -1 : it->second;
    }
    // Option pair: 0 for the first member, else 1.
    int16_t pair(const char* group) const { return position(group) == 0 ? 0 : 1; }
    // Option offset: the position of the selected member, the last code when none of the
    // earlier ones is selected; a kept code while the first member stays selected.
    int16_t offset(const char* group, int count) const {
        const int p = position(group);
        if (p == 0)
            if (auto k = kept_.find(std::string_view(group)); k != kept_.end()) return k->second;
        // With count 3, position 1 gives 1, while -1 and any position from 3 up give 2.
        return static_cast<int16_t>(p >= 0 && p < count ? p : count - 1);
    }
    bool check(const std::string& box) const {
        auto it = c_.checks.find(box);
        return it != c_.checks.end() && it->second;
    }
    int16_t checkValue(const std::string& box) const {
        // A tick always wins over a kept code. Unticked, the kept code is returned if there is
        // one, otherwise 0.
        if (check(box)) return 1;
        auto k = kept_.find(std::string_view(box));
        return k == kept_.end() ? 0 : k->second;
    }
    int16_t list(const std::string& box) const {
        auto it = c_.lists.find(box);
        const int i = it == c_.lists.end() ? 0 : it->second;
        // A kept code replaces index 0 only. An index of -1, meaning no selection, skips the
        // lookup and becomes 0 below.
        if (i == 0)
            if (auto k = kept_.find(std::string_view(box)); k != kept_.end()) return k->second;
        return static_cast<int16_t>(i < 0 ? 0 : i);
    }

private:
    const PageControls& c_;
    const KeptOptionCodes& kept_;
};

}  // namespace

// Writes the bound fields into the existing data set in place, so fields without a control keep
// their values. Each control name and each conversion has to mirror designConditionsFill; a change
// to one side needs the same change on the other.
void storeDesignConditions(const PageControls& controls, const KeptOptionCodes& kept, DataSet& ds) {
    const Reader r(controls, kept);
    DesignConditions& c = ds.conditions;
    RequiredSafetyFactorTable& sf = ds.safetyFactors;
    AnchorConditions& a = ds.anchor;
    ReportSettings& rs = ds.report;

    ds.header.DataComment = storedJobName(r.text("txt_gm1_0"));
    // Maps the position back to 1 or 2. Without a selection the position is -1 and the standard is
    // stored as 2.
    c.DesignStandard = r.position("standard") == 0 ? 1 : 2;
    c.CalculationMethod = r.offset("method", 3);
    c.eccentricityOverturningCheck = r.check("Chk_TNT") ? 1 : 0;
    for (int lc = 0; lc < 24; ++lc)
        ds.activeCases.caseSwitch[caseTide(lc)][caseAction(lc)][caseDirection(lc)] =
            r.check(name("chk_gm1", lc)) ? 1 : 2;
    // A tide is in use when at least one of its six case boxes is ticked. Tide 2 looks at
    // chk_gm1_12 to chk_gm1_17. As with the case switches, 1 means yes and 2 means no, so the flag
    // must not be tested as a plain zero or non-zero value.
    for (int t = 0; t < 4; ++t) {
        bool used = false;
        for (int k = 0; k < 6; ++k) used = used || r.check(name("chk_gm1", 6 * t + k));
        ds.tideLevels.inUse[t] = used ? 1 : 2;
    }
    for (int t = 0; t < 4; ++t) {
        ds.tideLevels.levels[t] = r.number(name("txt_gm1", 12 + t));
        ds.tideLevels.names[t] = r.text(name("txt_gm1", 8 + t));
    }
    c.SeawaterUnitWeight = r.number("txt_gm1_1");
    c.designSeismicCoefficients[0] = r.number("txt_gm1_2");
    // Pointers into the data set, so the loop below writes straight to the table. The row order
    // must equal that of the fill, since k decides the box number; swapping two rows on one side
    // only would exchange their factors.
    ActionValues* rows[10] = {&sf.sliding,
                              &sf.overturning,
                              &sf.bearingSandy,
                              &sf.bearingClayey,
                              &sf.bearingScpSand,
                              &sf.bearingScpClay,
                              &sf.allowableToePressure,
                              &sf.eccentricInclinedLoad,
                              &sf.slidingWithBackFill,
                              &sf.overturningWithBackFill};
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 10; ++k) (*rows[k])[i] = r.number(name("txt_gmFa", 10 * i + k));
        sf.overturningCellularPullOut[i] = r.number(name("txt_gmFa", 30 + i));
        sf.eccentricityLimitChoice[i] = r.list(name("Cbo_gm1", i));
    }
    // Dynamic water pressure, action levels.
    c.dynamicPressureGroundOutside = r.number("txt_gm1_3");
    c.dynamicPressureGroundInside = r.number("txt_gm1_4");
    c.dynamicPressureGroundMode = r.offset("dynamicGround", 3);
    c.waveUpperLimitLevel = r.number("txt_gm1_5");
    c.waveUpperLimitMode = r.offset("upperLevel", 2);
    c.waveLowerLimitMode = r.offset("lowerLevel", 2);
    c.waveLowerLimitLevel = r.number("txt_gm1_6");
    c.backUpperLimitMode = r.offset("rearUpperLevel", 2);
    c.backUpperLimitLevel = r.number("txt_gm1_23");
    c.backLowerLimitMode = r.offset("rearLowerLevel", 2);
    c.backLowerLimitLevel = r.number("txt_gm1_24");
    // The caisson design file; the limit-state waves keep a copy of it.
    rs.caissonDesignMethod = r.offset("ksnOutput", 2);
    ds.limitStateWaves.caissonDesignMethod = rs.caissonDesignMethod;
    ds.intensities.intensitySource = r.offset("intensitySource", 2);
    c.reactionWidthMode = r.offset("reactionWidth", 2);
    c.reactionWidth = r.number("txt_gm1_7");
    rs.checkPointNotation = r.offset("notation", 2);
    c.CalculationMethod = r.offset("method", 3);
    rs.RoundingSwitches[0] = r.offset("roundingRule", 2);
    rs.RoundingSwitches[1] = r.offset("roundingDigits", 2);
    // Uplift, reaction, back fill.
    c.upliftMode = r.offset("upliftSource", 3);
    c.partialBreakingUpliftMode = r.pair("partialBreaking");
    c.upliftAboveTideMode = r.offset("aboveTide", 2);
    c.upliftAboveTideHeight = r.number("txt_Yk");
    c.negativeEccentricitySpread = r.offset("spread", 2);
    c.backSpreadAngleMode = r.offset("rearSpread", 2);
    c.negativeEccentricityReaction = r.offset("negativeReaction", 2);
    c.secondLayerReactionMode = r.offset("secondLayer", 2);
    c.backFillInBearing = r.offset("backFillBearing", 2);
    c.backFillWaterSplitFishing = r.offset("backFillWaterFishing", 2);
    c.backFillVerticalComponent = r.offset("backFillVertical", 2);
    c.backFillResistanceLimit = r.offset("backFillCap", 2);
    c.backFillWaterSplitH19 = r.offset("backFillWaterPort", 2);
    ds.berm.bermCheck = r.offset("berm", 2);
    c.upliftFishingPortRule = r.checkValue("Chk_Yat");
    // The pull-out check: K and f, the load layers, the surcharge, the switch.
    c.pullOutEarthPressureK = r.number("Txt_seru_0");
    c.pullOutFrictionF = r.number("Txt_seru_1");
    std::array<LoadLayerRow, 3> layers;
    // All three rows are read from the boxes before any are stored, because storeLoadLayers drops
    // invalid rows and closes the gaps. After a store the layers may therefore sit in other slots
    // than the boxes they were typed in.
    for (int k = 0; k < 3; ++k)
        layers[k] = {r.number(name("Txt_seru", 4 * k + 2)), r.number(name("Txt_seru", 4 * k + 3)),
                     r.number(name("Txt_seru", 4 * k + 4)), r.number(name("Txt_seru", 4 * k + 5))};
    storeLoadLayers(layers, c);
    c.pullOutSurcharge = r.number("Txt_seru_14");
    c.cellularPullOutCheck = r.position("pullOut") == 0 ? 1 : 0;
    c.overtoppingDepthMode = r.pair("overtoppingDistance");
    // The second member is stored as 2, not 1. The fill shows any code other than 0 as that second
    // member.
    c.depthLowerLimitMode = r.position("depthFloor") == 0 ? 0 : 2;
    c.upliftReductionMode = r.offset("upliftReduction", 3);
    c.upliftReductionFactor = r.number("Txt_YkTeiRt");
    c.upliftReductionTarget = r.offset("reductionTarget", 5);
    c.blockDivisionDirection = r.pair("blockDivision");
    // Report names: columns 2 and 5 copy 1 and 4.
    for (int i = 0; i < 3; ++i) {
        auto& t = ds.caseTitles.titles[i];
        const int columns[8] = {1, 4, 0, 3, 6, 9, 7, 10};
        for (int k = 0; k < 8; ++k) t[columns[k]] = r.text(name("txt_gm1B", 3 * k + i));
        t[2] = t[1];
        t[5] = t[4];
    }
    rs.resultListFigure = r.check("Chk_gm1B_0") ? 1 : 0;
    rs.resultListTable = r.check("Chk_gm1B_1") ? 1 : 0;
    c.smallInclinationReport = r.offset("bishop", 2);
    c.pressureReductionMode = r.offset("pressureReduction", 2);
    c.pressureReductionRate = r.number("txt_gm1_16");
    c.pressureReductionUpperLevel = r.number("txt_gm1_17");
    c.pressureReductionLowerLevel = r.number("txt_gm1_18");
    rs.CaseOrder = r.offset("caseOrder", 3);
    rs.headingSwitch = r.offset("heading", 2);
    // Anchors. An angle of (almost) 0 is stored as 1 degree.
    a.anchorCheck = r.position("anchorCheck") == 0 ? 1 : 0;
    const double angle = r.number("Txt_Anka_0");
    // The absolute value catches tiny negative angles too: 0.00005 and -0.00005 both become 1,
    // while 0.0001 itself is stored as entered.
    a.anchorAngle = std::fabs(angle) < 0.0001 ? 1.0 : angle;
    a.anchorX = r.number("Txt_Anka_1");
    a.anchorY = r.number("Txt_Anka_2");
    a.anchorSpacing = r.number("Txt_Anka_3");
    a.allowableBondStress[0] = r.number("Txt_Anka_4");
    a.allowableBondStress[1] = r.number("Txt_Anka_19");
    a.allowableBondStress[2] = r.number("Txt_Anka_20");
    a.peripheralFriction = r.number("Txt_Anka_5");
    a.safetyFactor[0] = r.number("Txt_Anka_6");
    a.safetyFactor[1] = r.number("Txt_Anka_7");
    a.safetyFactor[2] = r.number("Txt_Anka_16");
    a.drillHoleDiameter = r.number("Txt_Anka_18");
    a.lengthRoundingUnit = r.number("Txt_Anka_8");
    a.minimumLength = r.number("Txt_Anka_9");
    for (int i = 0; i < 3; ++i) {
        a.designTension[i] = r.number(name("Txt_Anka", 10 + i));
        a.allowableLoadFactor[i] = r.number(name("Txt_Anka", 13 + i));
        a.allowableLoadPartialFactor[i] = r.number(name("Txt_Anka", 21 + i));
        a.anchorResistanceFactor[i] = r.number(name("Txt_Anka", 24 + 3 * i));
        a.anchorLoadFactor[i] = r.number(name("Txt_Anka", 25 + 3 * i));
        a.anchorAdjustmentFactor[i] = r.number(name("Txt_Anka", 26 + 3 * i));
    }
    a.tensionPerCheckPoint = r.pair("tensionScope");
    a.horizontalForceMode = r.pair("horizontalForce");
    a.horizontalMomentMode = r.pair("horizontalMoment");
    a.upliftConsidered = r.pair("anchorUplift");
    a.anchorKind = r.pair("anchorKind");
    a.upliftParameter = r.number("Txt_Anka_17");
    // The rest, in the fill's order.
    ds.waves.fishingPortGoda = r.position("godaFormula") == 0 ? 0 : 1;
    c.submergedBuoyancyMethod = r.pair("buoyancy");
    c.reportHatching = r.pair("hatching");
    c.incompleteCoverDpZero = r.pair("coverDp");
    c.incompleteCoverLambdaMode = r.pair("coverLambda");
    LimitStateForceTable& lf = ds.limitStateForces;
    lf.caissonRangeCutMode = r.offset("caissonCut", 3);
    lf.upliftCutOutsideX = r.number("txt_gm1_19");
    lf.upliftCutInsideX = r.number("txt_gm1_20");
    lf.reactionCutOutsideX = r.number("txt_gm1_21");
    lf.reactionCutInsideX = r.number("txt_gm1_22");
    // Stores the digit count for the selected member, 2 for the first and 3 for the second or for
    // no selection.
    c.frictionCoefficientDigits = r.position("frictionDigits") == 0 ? 2 : 3;
}

// ---------------------------------------------------------------------------------------
// Option logic that reads only selections

int formulaFamily(int standard, int goda) {
    if (standard == 0) return 0;
    return goda == 0 ? 1 : 2;
}

// The eccentricity check matters for method 2 only, where it rules anchors out. Method 1 refuses
// them in either case, and the remaining methods allow them in either case.
bool anchorsAvailable(int method, bool eccentricityCheck) {
    if (method == 1) return false;
    if (method == 2) return !eccentricityCheck;
    return true;
}

std::array<bool, 2> pressureIntensityButtons(bool entered, const std::array<bool, 24>& cases) {
    // The 24 cases are six per tide. Offsets 0 and 1 in each block count as wave and 4 and 5 as
    // tsunami, so case 16 (6 * 2 + 4) is a tsunami case of tide 2. Offsets 2 and 3 enable neither
    // button.
    bool wave = false, tsunami = false;
    for (int t = 0; t < 4; ++t) {
        wave = wave || cases[6 * t] || cases[6 * t + 1];
        tsunami = tsunami || cases[6 * t + 4] || cases[6 * t + 5];
    }
    return {entered && wave, entered && tsunami};
}

// Rounds the coefficients in place, using the rounding switches in the data set. A new choice of
// rounding rule or digits on the page takes effect here only after storeDesignConditions has
// written it.
void roundFrictionCoefficients(DataSet& ds) {
    // The smaller of the stored count and the number of records bounds the loop, so a count larger
    // than the container cannot index past its end. A count of zero or less changes nothing.
    const int n = std::min<int>(ds.checkPoints.CheckPointCount, static_cast<int>(ds.checkPoints.records.size()));
    for (int i = 0; i < n; ++i) {
        double step = 0.01;
        // A reference, so the assignment below changes the record itself.
        double& mu = ds.checkPoints.records[i].frictionCoefficient;
        mu = roundValueToStep(mu, step, 0, ds.report.RoundingSwitches);
    }
}

}  // namespace design
