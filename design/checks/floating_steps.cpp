// Steps shared by the two floating calculations (see floating_steps.h).
#include "design/checks/floating_steps.h"

#include "platform/numtext.h"

#include <cmath>
#include <string>
#include <utility>

namespace design::floating_steps {

const CaissonBlockPart* caissonOf(const DataSet& data, int16_t slot) {
    // The range is checked before the slot is used as an index, since the cast to size_t would
    // turn a negative slot into a huge one. The pointer returned points into data and is valid
    // only as long as that block is.
    if (slot < 0 || slot >= kBlockSlotsUsed) return nullptr;
    const BlockRecord& b = data.blocks.slots[static_cast<std::size_t>(slot)];
    return b.blockType == kBlockCaisson ? &b.caisson : nullptr;
}

// All refusals come before the first write to setup or state, so a refused start leaves both as
// they were and changes only calculationStatus. On success the status isn't touched here.
bool beginCalculation(FloatingStabilityInputs& inputs, FloatingCalculationState& state,
                      const FloatingServices& services, CalculationSetup& setup) {
    const CaissonBlockPart* block = caissonOf(services.data, inputs.caissonSlot);
    if (!block) {
        inputs.calculationStatus = kFloatingNoResult;
        return false;
    }
    // A layer thinner than nothing, or a unit weight below 0, weighs the caisson up instead of
    // down (a value that counts as zero stays: a unit weight then takes its default).
    std::string negative;
    // Going through orDefault with fallback 0 lets tiny negatives pass: -0.00005 counts as 0,
    // while -0.0002 is refused. The names of all offending inputs are collected first, so the user
    // sees one box instead of one for each.
    for (const auto& [index, name] : {std::pair{kInBallastThickness, "バラスト材厚さ"},
                                      {kInBallastUnitWeight, "バラスト材単重"},
                                      {kInStabiliser1Thickness, "安定材１ 厚さ"},
                                      {kInStabiliser1UnitWeight, "安定材１ 単重"},
                                      {kInMatThickness, "摩擦増大マット厚さ"},
                                      {kInMatUnitWeight, "摩擦増大マット単重"},
                                      {kInStabiliser2Thickness, "安定材２ 厚さ"},
                                      {kInStabiliser2UnitWeight, "安定材２ 単重"}})
        if (orDefault(inputs.inputValues[index], 0.0) < 0)
            negative += (negative.empty() ? "" : "、") + std::string(name);
    if (!negative.empty()) {
        services.notifier.show(services.appTitle,
                               negative + "が負の値のため、浮遊時の安定を計算できません。\n入力値を確認して下さい。",
                               platform::Buttons::Ok, platform::Icon::Error);
        inputs.calculationStatus = kFloatingNoResult;
        return false;
    }
    // A value of magnitude 1e15 or more is of no caisson: refused, named, as a negative one.
    static const char* const kInputNames[kFloatingInputCount] = {
        "バラスト材厚さ",     "バラスト材単重", "安定材１ 厚さ",      "安定材１ 単重",
        "Gｘ，Cx 許容幅",     "計算ピッチ",     "摩擦増大マット厚さ", "摩擦増大マット単重",
        "安定材２ 厚さ",      "安定材２ 単重",  "乾舷許容値",         "据付余裕高許容値",
        "据付時マウンド水深", "任意荷重 重量",  "任意荷重 重心X",     "任意荷重 重心Y",
    };
    // Names are looked up by input index, so kInputNames must follow the order of the inputs. A
    // name left out at the end would be a null pointer, which std::string can't be built from.
    std::string beyond;
    // Covers every input, including those that may be negative, such as the arbitrary load, which
    // the check above leaves out.
    for (std::size_t i = 0; i < kFloatingInputCount; ++i)
        if (!platform::ordinarySize(inputs.inputValues[i]))
            beyond += (beyond.empty() ? "" : "、") + std::string(kInputNames[i]);
    if (!beyond.empty()) {
        services.notifier.show(services.appTitle,
                               beyond + "が大きすぎるため、浮遊時の安定を計算できません。\n入力値を確認して下さい。",
                               platform::Buttons::Ok, platform::Icon::Error);
        inputs.calculationStatus = kFloatingNoResult;
        return false;
    }
    // The dimensions and switches are taken into setup once; later steps work from these instead
    // of going back to the block.
    setup.caisson = caissonDimensions(*block);
    setup.sw = services.data.report.RoundingSwitches;
    setup.seawaterUnitWeight = services.data.conditions.SeawaterUnitWeight;
    clearState(state);
    return true;
}

void clearState(FloatingCalculationState& state) {
    // The arbitrary load table is not in this list; buildFixedLoads sets it.
    for (CaissonMemberTable* t : {&state.caissonTable, &state.stabiliser1Table, &state.stabiliser2Table,
                                  &state.ballastTable, &state.frictionMatTable, &state.displacementTable})
        clearMemberTable(*t);
    resetLayerSettings(state.settings);
    state.rooms = RoomCentres{};
    state.summary = FloatingWeightSummary{};
    state.record = FloatingStabilityRecord{};
    state.searchPasses = 0;
}

// Must run after beginCalculation, whose clearState would wipe these tables, and before
// combineAndFloat, which reads them. The ballast and stabiliser tables are not filled here.
void buildFixedLoads(const CaissonDimensions& caisson, const FloatingStabilityInputs& inputs,
                     FloatingCalculationState& state, const RoundingSwitches& sw) {
    const auto& v = inputs.inputValues;
    // Also fills state.rooms, which buildStabiliserTableCentred needs for its centres.
    caissonMemberVolumes(caisson, state.caissonTable, state.rooms);
    sumMemberTable(state.caissonTable, sw);
    buildFrictionMatTable(caisson, state.frictionMatTable, v[kInMatThickness], v[kInMatUnitWeight]);
    sumMemberTable(state.frictionMatTable, sw);
    // Weight and centre are entered directly, so there are no dimensions to sum and sumMemberTable
    // isn't called for it.
    setArbitraryLoad(state.arbitraryLoadTable, inputs.inputNames[kNameLoad], v[kInLoadWeight], v[kInLoadX],
                     v[kInLoadY]);
}

FootingBuoyancy footingBuoyancy(const CaissonMemberTable& caissonTable, double matThickness,
                                double seawaterUnitWeight) {
    FootingBuoyancy f;
    const FootingRows rows = findFootingRows(caissonTable);
    // A negative index means that the caisson has no footing row; both buoyancies then stay 0.
    if (rows.footing < 0) return f;
    const MemberRow& foot = caissonTable.rows[static_cast<std::size_t>(rows.footing)];
    double volume = foot.memberVolume;
    if (rows.haunch >= 0) volume += caissonTable.rows[static_cast<std::size_t>(rows.haunch)].memberVolume;
    // memberVolume already covers all pieces of a row, as 3.0 x 4.0 x 0.6 with 6 pieces gives
    // 43.2. The mat volume below starts from the sides of one piece and so needs the piece count
    // as a factor.
    f.footing = volume * seawaterUnitWeight;
    f.matUnderFooting =
        foot.memberWidth * matThickness * foot.memberLength * foot.memberPieceCount * seawaterUnitWeight;
    return f;
}

Loading combineAndFloat(const CaissonDimensions& c, const FloatingStabilityInputs& inputs, FloatingCalculationState& s,
                        double gw, const RoundingSwitches& sw) {
    // Fills s.summary, from which the weight and centre are read next, so it has to come first.
    // Every table passed in must already be built and summed for the current layer thicknesses.
    combineLoadCentres(s.caissonTable, s.ballastTable, s.stabiliser1Table, s.summary, s.frictionMatTable,
                       s.stabiliser2Table, s.arbitraryLoadTable, sw);
    Loading out;
    out.weight = s.summary.sumWeight;
    out.gx = s.summary.centreX;
    out.gy = s.summary.centreY;
    // Read from the mat table rather than from the inputs, so the draft uses the same thickness as
    // the mat's weight. Row 0 is read whatever the row count, so it must hold height 0 when there
    // is no mat.
    out.matThickness = s.frictionMatTable.rows[0].memberHeight;
    // The buoyancies are worked out whatever the setting of matUnderFootingSwitch; the switch is
    // only handed on to computeDraft.
    const FootingBuoyancy fb = footingBuoyancy(s.caissonTable, out.matThickness, gw);
    out.draft = computeDraft(out.weight, fb.footing, fb.matUnderFooting, c.B, c.L, gw, inputs.matUnderFootingSwitch);
    return out;
}

Displacement displaceWater(const CaissonDimensions& c, const FloatingStabilityInputs& inputs,
                           FloatingCalculationState& s, double draft, double gw, const RoundingSwitches& sw) {
    // The table has to be built for this draft before it is summed, and the returned volume and
    // centre come from that sum. A caller that changes the draft must call this again, or the
    // state's table belongs to the old one.
    buildDisplacementTable(c, s.displacementTable, draft, s.frictionMatTable, inputs.matUnderFootingSwitch, gw);
    sumMemberTable(s.displacementTable, sw);
    return {s.displacementTable.totalVolume, s.displacementTable.gravityCentreX, s.displacementTable.gravityCentreY};
}

// Only values near zero are replaced, on either side: 0.00005 and -0.00005 give the fallback,
// while -0.5 comes back unchanged. Callers that can't take negatives must refuse them separately.
double orDefault(double value, double fallback) { return std::fabs(value) < 0.0001 ? fallback : value; }

// Unlike orDefault this replaces negatives of any size too: -0.5 gives 0.01. A number that comes
// out is at least 0.0001, so a search stepping by it moves forward.
double searchPitch(double value) { return value < 0.0001 ? 0.01 : value; }

// Stricter than its name: a finite 1e15 fails as well. An empty list gives true.
bool allFinite(std::initializer_list<double> values) {
    // A value of magnitude 1e15 or more is no size of a caisson either, and would not print.
    for (double v : values)
        if (!platform::ordinarySize(v)) return false;
    return true;
}

// Like the other boxes below, it only informs; it doesn't get the inputs, so setting
// calculationStatus is left to the caller. It names no input, unlike the size check in
// beginCalculation.
void tellNotFinite(const FloatingServices& services) {
    services.notifier.show(services.appTitle, "入力値が大きすぎるため計算できません。入力値を確認して下さい。",
                           platform::Buttons::Ok, platform::Icon::Error);
}

// Shown as a warning, not an error: the caisson's draft was found, but it exceeds its height.
void tellSinks(const FloatingServices& services) {
    services.notifier.show(services.appTitle, "喫水がケーソン高さを超えるため、ケーソンは浮遊しません。",
                           platform::Buttons::Ok, platform::Icon::Warning);
}

void tellDraftNotPositive(const FloatingServices& services) {
    services.notifier.show(services.appTitle,
                           "喫水が 0 以下となるため、浮遊時の安定を計算できません。\n"
                           "任意荷重 重量と各層の厚さを確認して下さい。",
                           platform::Buttons::Ok, platform::Icon::Error);
}

// Slots count from 0, so slot 2 is shown as C. caissonOf may return null, and the name is then
// left empty, but the letter is formed from the slot without a range check.
void tellNoDisplacedVolume(const FloatingServices& services, int16_t slot) {
    const CaissonBlockPart* caisson = caissonOf(services.data, slot);
    const std::string letter(1, static_cast<char>('A' + slot));
    services.notifier.show("エラー",
                           "ケーソン[" + letter + "] " + (caisson ? caisson->name : std::string()) +
                               "\n排水体積が 0 となるため、浮遊時の安定を計算できません。\n"
                               "ケーソンの寸法と海水の単位体積重量を確認して下さい。",
                           platform::Buttons::Ok, platform::Icon::Error);
}

}  // namespace design::floating_steps
