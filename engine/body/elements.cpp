/*
 * Holds the wall's element tables, completes their figures and clears them between passes. Data
 * enters through the three append functions, which check the fill count before touching a slot,
 * and sumElementList later derives volumes, weights, moments and centre from what the rows hold.
 * The list families are one shared instance reached through elementListFamilies, so results stay
 * there until resetElementLists clears them.
 */
#include "engine/body/elements.h"

#include <cmath>
#include <string>

#include "engine/body/checkpoint_loads.h"
#include "engine/body/weight_step.h"
#include "engine/core/entry.h"
#include "engine/core/rounding.h"
#include "platform/cp932.h"

namespace engine {

namespace {

// The step is 0.001 unless RoundingWideningSwitch is on: the tests then expect 1.23 instead of
// 1.235 from 1.2345.
double round3(double v) { return roundToUnit(v, 0.001, 0); }

}  // namespace

ElementListFamilies& elementListFamilies() {
    // Made on the first call and never deleted, so references to the families stay valid until the
    // process ends.
    static ElementListFamilies* families = new ElementListFamilies();
    return *families;
}

// Totals restart from zero, so an element can be summed again after its rows change. Set caltype
// and meterLength first; meterLength must not be 0, because it is a divisor below.
int sumElementList(ElementRecord& e) {
    e.sumVolume = 0;
    e.sumWeight = 0;
    e.sumMomentX = 0;
    e.sumMomentY = 0;
    const int rows = e.rowCount < 0 ? 0 : (e.rowCount > kMaxElementRows ? kMaxElementRows : e.rowCount);
    for (int i = 0; i < rows; ++i) {
        ElementRow& r = e.rows[static_cast<std::size_t>(i)];
        switch (e.caltype) {
        case kCalcByMembers:
            // appendRow leaves the divisor at 0, which gives no volume here. A negative divisor
            // makes volume, weight and moments negative, so the row is subtracted from the totals.
            r.volume = r.divisor == 0 ? 0.0
                                      : round3(r.base * r.height * r.length * r.pieces / r.divisor);
            r.weight = round3(r.volume * r.unitWeight);
            break;
        case kCalcByVolume:
            r.weight = round3((r.volume / e.meterLength) * r.unitWeight);
            break;
        default:   // by dimensions, by outline
            r.volume = r.divisor == 0 ? 0.0
                                      : r.base * r.height * r.length * r.pieces * 1.0 / r.divisor;
            r.weight = round3(r.volume * r.unitWeight);
            break;
        }
        // Moments use the rounded weight and are rounded row by row, so the totals are sums of the
        // stored row figures.
        r.momentX = round3(r.weight * r.x);
        r.momentY = round3(r.weight * r.y);
        e.sumVolume += r.volume;
        e.sumWeight += r.weight;
        e.sumMomentX += r.momentX;
        e.sumMomentY += r.momentY;
    }
    // Guards the divisions below. It also catches an element without rows, and deductions that
    // cancel the weight, so the next branch reads rows[0] only when there is exactly one row.
    if (std::fabs(e.sumWeight) < 0.0001) {
        e.centreX = 0;
        e.centreY = 0;
    } else if (rows <= 1) {
        // Going through the moment would round the centroid: W 10 at x 1.23456 gives 12.346 / 10 =
        // 1.235.
        e.centreX = e.rows[0].x;
        e.centreY = e.rows[0].y;
    } else {
        e.centreX = round3(e.sumMomentX / e.sumWeight);
        e.centreY = round3(e.sumMomentY / e.sumWeight);
    }
    // By volume, each row was already divided by meterLength, and a second division would count it
    // twice.
    e.weightPerMetre = e.caltype == kCalcByVolume ? e.sumWeight : round3(e.sumWeight / e.meterLength);
    return 0;
}

void sumElementListAll(ElementList& list) {
    for (int i = 0; i < list.count && i < kMaxElements; ++i) sumElementList(list.elements[static_cast<std::size_t>(i)]);
}

void resetElement(ElementRecord& e) {
    // 0 is a valid slot and a valid material class, so -1 marks the cleared state.
    e.blockSlot = -1;
    e.materialClass = -1;
    e.deductFlag = 0;
    e.name.clear();
    e.part = 0;
    e.rowCount = 0;
    e.rows.clear();
    e.sumVolume = e.sumWeight = e.sumMomentX = e.sumMomentY = 0;
    e.centreX = e.centreY = 0;
    e.caltype = 0;
    e.perLength = 0;
    e.meterLength = 1.0;
    e.weightPerMetre = 0;
    e.lineCount = 0;
    e.lines.clear();
}

void resetElementList(ElementList& list) {
    list.count = 0;
    list.levelFactor = 1.0;
    list.baseLevel = 0;
    list.designLevel = 0;
    list.lineFrontX = list.lineFrontY = list.lineBackX = list.lineBackY = 0;
    list.elements.clear();
}

int resetElementLists() {
    returnBorrowedResults();
    ElementListFamilies& f = elementListFamilies();
    for (ElementList& l : f.WeightLists) resetElementList(l);
    for (auto& column : f.BuoyancyLists)
        for (ElementList& l : column) resetElementList(l);
    for (ElementList& l : f.RockSeatedLists) resetElementList(l);
    for (ElementList& l : f.RockSeatedTsunamiLists) resetElementList(l);
    resetElementList(f.WholeSectionList);
    for (auto& column : f.TsunamiPushLists)
        for (ElementList& l : column) resetElementList(l);
    for (auto& column : f.TsunamiPullLists)
        for (ElementList& l : column) resetElementList(l);
    resetCheckPointLoads();
    return 0;
}

ElementRecord& appendElement(ElementList& list) {
    if (list.count < 0 || list.count >= kMaxElements)
        fatalError("壁体の要素数が上限(" + std::to_string(kMaxElements) +
                   ")を超えました。\nブロック構成を確認して下さい。");
    ElementRecord& e = list.elements[static_cast<std::size_t>(list.count)];
    // A slot may still hold a record from earlier use, so it is cleared before the count takes it
    // in.
    resetElement(e);
    ++list.count;
    return e;
}

ElementRow& appendRow(ElementRecord& element) {
    if (element.rowCount < 0 || element.rowCount >= kMaxElementRows)
        fatalError("壁体要素の部材数が上限(" + std::to_string(kMaxElementRows) +
                   ")を超えました。\n[" + element.name + "]\nブロック構成を確認して下さい。");
    ElementRow& r = element.rows[static_cast<std::size_t>(element.rowCount)];
    r = ElementRow{};
    ++element.rowCount;
    return r;
}

void appendDivisionLine(ElementRecord& element, double x1, double y1, double x2, double y2) {
    if (element.lineCount < 0 || element.lineCount >= kMaxDivisionLines)
        fatalError("壁体要素の分割線数が上限(" + std::to_string(kMaxDivisionLines) +
                   ")を超えました。\n[" + element.name + "]\nブロック構成を確認して下さい。");
    element.lines[static_cast<std::size_t>(element.lineCount)] = DivisionLine{x1, y1, x2, y2};
    ++element.lineCount;
}

std::string elementName(const std::string& utf8) {
    return platform::cutToCp932Width(utf8, kElementNameWidth);
}

}  // namespace engine
