/*
 * Keeps the table of check points and turns mouse clicks on the section into entries of it. A mode
 * number, held outside and shared by reference, drives the clicks: mouseDown picks a starting mode
 * when it is 0, and startAction does that step and sets the next mode. Modes 6 to 8 are the
 * pending stage in which the toes and the negative point follow the check point. Opening or
 * closing a position shifts the records together with the arrays kept by position, so that both go
 * on describing the same check points.
 */
#include "design/pages/check_points.h"

#include <algorithm>
#include <cmath>

#include "design/model/defaults.h"
#include "design/shell/installation.h"

namespace design {

namespace {

// A click takes the nearest block vertex or label anywhere on the section.
constexpr double kPickRadius = 9999.9;
constexpr int kLastPosition = kCheckPointsUsed - 1;  // 14

constexpr std::array<const char*, 4> kPrompts = {
    "登録する検討点位置を指定してください。",
    "挿入登録する検討点位置を指定してください。",
    "検討点の移動先を指定してください。",
    "検討点に関連する壁体ブロックを選択してください。",
};

// One unset coordinate is enough to make the whole point unset. The exact comparison works because
// the marker value is assigned and not computed.
bool isSet(double x, double y) { return x != kUnsetCoordinate && y != kUnsetCoordinate; }

// Moves the entries of one array kept by check-point position: opening `at` moves at..13
// one place on and zeroes `at`; closing moves at+1..14 one place back and zeroes 14.
template <class T, std::size_t N>
void openAt(std::array<T, N>& a, int at) {
    // Runs from the end down, so that each entry is copied before it is overwritten. With `at` 12,
    // 13 goes to 14, then 12 to 13, and 12 is zeroed.
    for (int i = kLastPosition; i > at; --i) a[static_cast<std::size_t>(i)] = a[static_cast<std::size_t>(i - 1)];
    a[static_cast<std::size_t>(at)] = T{};
}

template <class T, std::size_t N>
void closeAt(std::array<T, N>& a, int at) {
    // Runs upwards for the same reason. With `at` 14 the loop does nothing and only the last entry
    // is zeroed.
    for (int i = at; i < kLastPosition; ++i) a[static_cast<std::size_t>(i)] = a[static_cast<std::size_t>(i + 1)];
    a[static_cast<std::size_t>(kLastPosition)] = T{};
}

// Every array of the data set that holds one entry per check-point position.
template <class F>
void forEachPositionArray(DataSet& ds, F f) {
    // Visits the flags of the rows in use, case by case. The stored row count is clamped to the
    // capacity, so that a negative or too large count cannot lead outside the table.
    auto forceRows = [&](auto& table) {
        for (std::size_t c = 0; c < table.caseCapacity; ++c) {
            const int n = std::clamp<int>(table.rowCounts[c], 0, static_cast<int>(table.rowCapacity));
            for (int r = 0; r < n; ++r) f(table.rows[c][static_cast<std::size_t>(r)].checkPointFlags);
        }
    };
    forceRows(ds.otherForces);
    forceRows(ds.limitStateForces);
    forceRows(ds.trialForces);
    f(ds.anchor.checkPointTension);
    for (auto& tide : ds.berm.maxResistance) f(tide);
    for (auto& tide : ds.berm.frictionForce) f(tide);
    for (auto* records : {&ds.intensities.waveRecords, &ds.intensities.tsunamiRecords})
        for (PressureIntensityRecord& r : *records) f(r.uplift);
}

}  // namespace

std::string checkPointCapacityText(bool inserting) {
    return std::string("検討点数が最大値( ") + std::to_string(kCheckPointsUsed) + ")に達しています。これ以上の" +
           (inserting ? "挿入" : "追加") + "はできません。";
}

std::string_view checkPointOptionPrompt(int option) {
    // The prompt array has four entries, so other options must be turned away before the index is
    // used.
    if (option < 0 || option > 3) return {};
    return kPrompts[static_cast<std::size_t>(option)];
}

std::string checkPointColumnLabel(int j, int16_t notation) {
    // Position 0 gives "a" and position 14 gives "o"; the other notation gives "1" and "15" for
    // them.
    if (notation == 0) return std::string(1, static_cast<char>('a' + j));
    return std::to_string(j + 1);
}

std::string checkPointPositionText(int number, int count) {
    return "<" + std::to_string(number) + "/" + std::to_string(count) + ">";
}

void openCheckPointPosition(DataSet& ds, int at) {
    if (at < 0 || at > kLastPosition) return;
    auto& r = ds.checkPoints.records;
    // The same downward order as in openAt. The record at `at` is not reset here, so the caller
    // has to overwrite what the new check point must not inherit.
    for (int i = kLastPosition; i > at; --i) r[static_cast<std::size_t>(i)] = r[static_cast<std::size_t>(i - 1)];
    forEachPositionArray(ds, [at](auto& a) { openAt(a, at); });
}

void closeCheckPointPosition(DataSet& ds, int at) {
    if (at < 0 || at > kLastPosition) return;
    auto& r = ds.checkPoints.records;
    for (int i = at; i < kLastPosition; ++i) r[static_cast<std::size_t>(i)] = r[static_cast<std::size_t>(i + 1)];
    CheckPointRecord& last = r[static_cast<std::size_t>(kLastPosition)];
    const CheckPointRecord cleared = clearedCheckPointRecord();
    // The fields are reset one by one, because assigning `cleared` as a whole would also wipe the
    // back-fill fields.
    last.index = -1;
    for (int i = 0; i <= 1; ++i) {
        last.pointX[static_cast<std::size_t>(i)] = kUnsetCoordinate;
        last.pointLevel[static_cast<std::size_t>(i)] = kUnsetCoordinate;
    }
    last.frontToeX = last.frontToeY = last.rearToeX = last.rearToeY = kUnsetCoordinate;
    last.frictionCoefficient = cleared.frictionCoefficient;
    last.relatedBlockCount = 0;
    std::fill_n(last.relatedBlocks.begin(), kBlockSlotsUsed, int16_t{0});
    forEachPositionArray(ds, [at](auto& a) { closeAt(a, at); });
}

void toggleRelatedBlock(DataSet& ds, int checkPoint, int slot) {
    if (checkPoint < 0 || checkPoint > kLastPosition || slot < 0 || slot >= kBlockSlotsUsed) return;
    CheckPointRecord& r = ds.checkPoints.records[static_cast<std::size_t>(checkPoint)];
    int16_t& flag = r.relatedBlocks[static_cast<std::size_t>(slot)];
    // A flag other than 1 becomes 1, so a stray value is turned on first and off by the next
    // click.
    flag = flag == 1 ? 0 : 1;
    // Counted afresh from the flags and not stepped by one, so that the count cannot drift away
    // from them.
    r.relatedBlockCount = static_cast<int16_t>(std::count_if(
        r.relatedBlocks.begin(), r.relatedBlocks.begin() + kBlockSlotsUsed, [](int16_t f) { return f != 0; }));
}

void shiftCheckPoints(DataSet& ds, int arrow, const std::array<bool, 4>& kinds) {
    static constexpr std::array<std::array<double, 2>, 4> kSteps = {{{0, 0.1}, {0, -0.1}, {0.1, 0}, {-0.1, 0}}};
    if (arrow < 0 || arrow > 3) return;
    const double dx = kSteps[static_cast<std::size_t>(arrow)][0], dy = kSteps[static_cast<std::size_t>(arrow)][1];
    auto move = [&](double& x, double& y) {
        // Moving an unset point would turn its 9999 into 9999.1, which would then pass for a real
        // coordinate.
        if (!isSet(x, y)) return;
        x += dx;
        y += dy;
    };
    const int count = std::clamp<int>(ds.checkPoints.CheckPointCount, 0, kCheckPointsUsed);
    for (int i = 0; i < count; ++i) {
        CheckPointRecord& r = ds.checkPoints.records[static_cast<std::size_t>(i)];
        // A negative index marks a record that is not in use, even when it lies below the count.
        if (r.index < 0) continue;
        if (kinds[0]) move(r.pointX[0], r.pointLevel[0]);
        if (kinds[1]) move(r.frontToeX, r.frontToeY);
        if (kinds[2]) move(r.rearToeX, r.rearToeY);
        if (kinds[3]) move(r.pointX[1], r.pointLevel[1]);
    }
}

// ---------------------------------------------------------------------------------------
// Mouse editing

bool CheckPointEditing::snap(double x, double y, double& vx, double& vy) const {
    // Only a result of 1 counts as a hit. Callers test it before they use vx and vy.
    return findNearestBlockVertex(ds_, x, y, kPickRadius, -1, vx, vy) == 1;
}

void CheckPointEditing::mouseDown(int button, double px, double py) {
    if (button == 2) {
        rightButton();
        return;
    }
    const double x = pictureToWorldX(view_, px), y = pictureToWorldY(view_, py);
    // Only a left click in mode 0 starts something: options 0 to 3 give modes 1 to 4, so "move"
    // (2) starts mode 3. In a pending mode the chosen option is not asked, and the click continues
    // the stage.
    if (button == 1 && ktMode_ == 0) {
        const int tab = host_.subTab();
        const int option = host_.chosenOption();
        if (tab == 0 && option >= 0 && option <= 3)
            ktMode_ = static_cast<int16_t>(option + 1);
        else if (tab == 2 && host_.slopeOptionChosen())
            ktMode_ = 10;
    }
    startAction(x, y);
}

// Carries out one click. Modes 1 (register), 2 (insert) and 3 (move) set the check point and go on
// to 6, then 7, 8 and back to 0. Mode 4 toggles a block and ends at once; 10 and 11 set the two
// slope points.
void CheckPointEditing::startAction(double x, double y) {
    CheckPointTable& t = ds_.checkPoints;
    double vx = 0, vy = 0;
    switch (ktMode_) {
    case 1:
    case 2: {
        const bool inserting = ktMode_ == 2;
        if (t.CheckPointCount >= kCheckPointsUsed) {
            ktMode_ = 0;
            host_.notifier().show(std::string(kAppTitle), checkPointCapacityText(inserting), platform::Buttons::Ok,
                                  platform::Icon::Warning);
            return;
        }
        const int count = std::max<int>(t.CheckPointCount, 0);
        // A registered point goes to the end, an inserted one before the current point. With three
        // points and position 1 current, the new one takes 1 and the old 1 and 2 become 2 and 3.
        // The clamp turns "none selected" (-1) into 0.
        const int at = inserting ? std::clamp<int>(current(), 0, count) : count;
        // A click that finds no vertex is ignored.
        if (!snap(x, y, vx, vy)) {
            ktMode_ = 0;
            return;
        }
        ktMode_ = 6;
        // Opened only after the vertex was found, so a click that finds none leaves the table
        // untouched.
        if (inserting) openCheckPointPosition(ds_, at);
        CheckPointRecord& r = t.records[static_cast<std::size_t>(at)];
        r.index = static_cast<int16_t>(at);
        r.pointX[0] = vx;
        r.pointLevel[0] = vy;
        r.frictionCoefficient = 0.6;
        // The opened record still holds a copy of the point that stood there, so its blocks must
        // be emptied.
        if (inserting) {
            r.relatedBlockCount = 0;
            std::fill_n(r.relatedBlocks.begin(), kBlockSlotsUsed, int16_t{0});
        }
        t.CheckPointCount = static_cast<int16_t>(count + 1);
        ds_.working.SelectedCheckPoint = static_cast<int16_t>(at);
        // Registering appends and shifts nothing, so only an insert has to tell the page.
        if (inserting) host_.positionsMoved();
        host_.showCheckPoint(at + 1);
        startPointStage();
        return;
    }
    case 3: {
        const int at = current();
        if (at < 0 || at >= t.CheckPointCount || !snap(x, y, vx, vy)) {
            ktMode_ = 0;
            return;
        }
        ktMode_ = 6;
        CheckPointRecord& r = t.records[static_cast<std::size_t>(at)];
        r.index = t.CheckPointCount;
        r.pointX[0] = vx;
        r.pointLevel[0] = vy;
        host_.showCheckPoint(at + 1);
        startPointStage();
        return;
    }
    case 4: {
        const int slot = findNearestBlockLabel(ds_, x, y, kPickRadius);
        ktMode_ = 0;
        // A negative slot means that no label was found.
        if (slot >= 0 && current() >= 0) toggleRelatedBlock(ds_, current(), slot);
        host_.repaint();
        return;
    }
    case 6:
    case 7:
    case 8: {
        // The mode is kept aside, since it is needed for the marks after ktMode_ has moved on.
        const int mode = ktMode_;
        const int at = current();
        if (at >= 0 && snap(x, y, vx, vy)) {
            CheckPointRecord& r = t.records[static_cast<std::size_t>(at)];
            if (mode == 6) {
                r.frontToeX = vx;
                r.frontToeY = vy;
            } else if (mode == 7) {
                r.rearToeX = vx;
                r.rearToeY = vy;
            } else {
                r.pointX[1] = vx;
                r.pointLevel[1] = vy;
            }
        }
        // The stage advances even when no vertex was found; the point then keeps its value.
        ktMode_ = static_cast<int16_t>(mode == 8 ? 0 : mode + 1);
        host_.setMark(mode, false);
        // A mode's number is also the label of its mark, so mode 6 shows mark 7 next. After 8 the
        // mark returns to the check-point row.
        host_.setMark(mode == 8 ? kMarkCheckPoint : mode + 1, true);
        host_.showCheckPoint(at + 1);
        host_.repaint();
        return;
    }
    case 10:
    case 11: {
        const bool first = ktMode_ == 10;
        if (snap(x, y, vx, vy)) {
            auto& point = first ? ds_.waves.slopeLowerEnd : ds_.waves.slopeUpperEnd;
            point = {vx, vy};
        }
        ktMode_ = first ? 11 : 0;
        host_.setMark(first ? kMarkSlopeA : kMarkSlopeB, false);
        host_.setMark(first ? kMarkSlopeB : kMarkSlopeA, true);
        host_.refreshSlopeFields();
        host_.repaint();
        return;
    }
    default: return;
    }
}

void CheckPointEditing::startPointStage() {
    host_.repaint();
    host_.setMark(kMarkCheckPoint, false);
    host_.setMark(kMarkFrontToe, true);
}

void CheckPointEditing::rightButton() {
    // The stage is ended before the menu opens, because that can delete the new point and so
    // change the count that enables the entries.
    if (stagePending()) endPendingPointStage();
    ktMode_ = 0;
    host_.repaint();
    host_.showPopupMenu(ds_.checkPoints.CheckPointCount > 0);
}

void CheckPointEditing::deleteWithoutAsking() {
    // A lastOption of -1 makes deleteCurrent skip its question. The former value is put back
    // afterwards.
    const int16_t kept = lastOption;
    lastOption = -1;
    deleteCurrent();
    lastOption = kept;
}

void CheckPointEditing::endPendingPointStage() {
    if (!stagePending()) return;
    host_.setMark(ktMode_, false);
    if (host_.chosenOption() == 2) {
        // The moved check point keeps what was set so far.
        ktMode_ = 0;
        // The mode must be 0 by now, or chooseEditOption would find the stage still pending.
        chooseEditOption(2);
    } else {
        deleteWithoutAsking();
        chooseEditOption(0);
    }
}

void CheckPointEditing::chooseEditOption(int option) {
    if (stagePending()) {
        host_.setMark(ktMode_, false);
        // Asks lastOption, the option under which the stage began, because the page's buttons may
        // already show the new one. That is why lastOption is only updated at the end.
        if (lastOption == 2) {
            ktMode_ = 0;
            host_.repaint();
        } else {
            deleteWithoutAsking();
        }
    }
    if (option >= 0 && option <= 3) {
        host_.setPrompt(checkPointOptionPrompt(option));
        // Option 3 picks a block and not a point, so no row is marked for it.
        host_.setMark(kMarkCheckPoint, option != 3);
    }
    lastOption = static_cast<int16_t>(option);
}

void CheckPointEditing::deleteCurrent() {
    CheckPointTable& t = ds_.checkPoints;
    const int at = current();
    if (t.CheckPointCount <= 0 || at < 0 || at >= t.CheckPointCount) return;
    if (lastOption != -1) {
        host_.setPrompt({});
        if (host_.notifier().show("削除確認", std::string(kDeleteCheckPointQuestion), platform::Buttons::YesNo,
                                  platform::Icon::Question) != platform::Answer::Yes)
            return;
    }
    closeCheckPointPosition(ds_, at);
    if (stagePending()) {
        host_.setMark(ktMode_, false);
        host_.setMark(kMarkCheckPoint, true);
    }
    t.CheckPointCount = static_cast<int16_t>(t.CheckPointCount - 1);
    int index = at;
    // Of three points, deleting position 2 leaves two and selects 1. Deleting position 1 keeps 1,
    // now the former third point.
    if (t.CheckPointCount < index + 1) --index;
    ds_.working.SelectedCheckPoint = static_cast<int16_t>(t.CheckPointCount > 0 ? index : -1);
    ktMode_ = 0;
    host_.positionsMoved();
    host_.showCheckPoint(ds_.working.SelectedCheckPoint + 1);
    host_.repaint();
}

void CheckPointEditing::step(int direction) {
    if (ds_.checkPoints.CheckPointCount <= 0) return;
    endPendingPointStage();
    // Read after the stage has ended, since that may have deleted a point, even the last one.
    const int count = ds_.checkPoints.CheckPointCount;
    if (count <= 0) return;
    int index = current() + (direction == 1 ? 1 : -1);
    // Stepping wraps round: with three points, back from 0 gives -1 and so 2, and forward from 2
    // gives 3 and so 0.
    if (index < 0) index = count - 1;
    if (index > count - 1) index = 0;
    ds_.working.SelectedCheckPoint = static_cast<int16_t>(index);
    host_.showCheckPoint(index + 1);
    ktMode_ = 0;
    host_.repaint();
}

}  // namespace design
