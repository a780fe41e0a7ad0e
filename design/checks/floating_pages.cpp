/*
 * Turns the finished state of a floating calculation into the text lines of its report, for the
 * centred and the off-centre case. Nothing is searched for or judged stable beforehand here:
 * figures come from the calculation's tables, settings and record, and only the OK and OUT
 * verdicts are decided while printing. Small helpers append form lines and numbered field lines to
 * one growing list, and the block functions build on them in page order. The report class then
 * sends that list to the page line by line, and afterwards has the figure drawn and notes its file
 * as written or unwritten.
 */
#include "design/checks/floating_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "design/checks/floating_steps.h"
#include "design/model/fixedtext.h"
#include "common/page_lines.h"
#include "platform/numtext.h"

namespace design {

namespace {

// A number right-aligned in `width` bytes with `decimals` decimals.
std::string num(double v, int width, int decimals) {
    return formatNumberFixed(v, static_cast<int16_t>(width), static_cast<int16_t>(decimals), 0, 0);
}

std::string pattern(double v, const char* p) { return platform::formatPattern(v, p); }

// Starts a form. The content lines appended after it belong to this form until the next one
// starts, so a block must call this before it fills its fields.
void form(PageLines& out, const char* name, int digit = 0) { out.push_back(pageFormLine(digit, name)); }

void line(PageLines& out, int number, const std::string& text) { out.push_back(pageContentLine(number, text)); }

// "$R  " and the count as a number item of a printed line: a blank for the sign, the
// digits, a blank.
void rows(PageLines& out, int count) { out.push_back("$R   " + std::to_string(count) + " "); }

// The heading of a layer: where it goes, then "に <name> を <t>m 投入する  γ=<unit weight>".
std::string layerHeading(const std::string& where, const std::string& name, double thickness, double unitWeight) {
    return where + "に " + name + " を " + pattern(thickness, "0.000") +
           "m 投入する  γ=" + pattern(unitWeight, "0.00") + " (kN/m$U3$Z)";
}

// Fills fields 3 to 10 and leaves 1 and 2 to the caller. That lets the same code serve a row that
// prints its name and note and a row that goes without them.
void memberRowLines(PageLines& out, const MemberRow& r) {
    // The sign of the divisor is dropped for printing: -3 and 3 both give ×1/3, while 1 or -1
    // gives blanks, since the volume is then the plain product of the sides.
    const int divisor = std::abs(r.memberShapeDivisor);
    line(out, 3,
         num(r.memberWidth, 6, 3) + "×" + num(r.memberLength, 6, 3) + "×" + num(r.memberHeight, 6, 3) +
             (divisor == 1 ? std::string("     ") : "×1/" + std::to_string(divisor)));
    line(out, 4, num(r.memberPieceCount, 4, 0));
    line(out, 5, num(r.memberVolume, 10, 3));
    line(out, 6, num(r.memberWeight, 10, 3));
    line(out, 7, num(r.memberCentreX, 8, 3));
    line(out, 8, num(r.memberMomentX, 12, 3));
    line(out, 9, num(r.memberCentreY, 8, 3));
    line(out, 10, num(r.memberMomentY, 12, 3));
}

// The index is not checked against the table, so callers test memberCount before they ask for row
// 0.
const MemberRow& rowAt(const CaissonMemberTable& t, int i) { return t.rows[static_cast<std::size_t>(i)]; }

// What the draft, freeboard, clearance and stability blocks of both reports read.
struct CaissonFigures {
    double H = 0, B = 0, L = 0;
    bool noFooting = false;
    double gw = 0;
    double footingVolume = 0;    // Vf: the footing rows the draft took
    double matUnderFooting = 0;  // Vm: mat under the footing row
    double matThickness = 0;     // tm
    double matWeight = 0;
};

// Collects what the later blocks share, so that both reports print the same figures. If the slot
// has no caisson block, H, B and L stay 0 and the footing counts as present; the blocks are still
// printed with those values.
CaissonFigures caissonFigures(const FloatingPageInput& p) {
    CaissonFigures f;
    const CaissonBlockPart* block = floating_steps::caissonOf(p.data, p.caissonSlot);
    if (block) {
        f.H = block->height;
        f.B = block->width;
        f.L = block->length;
        f.noFooting = block->footingType == 5;
    }
    f.gw = p.data.conditions.SeawaterUnitWeight;
    const CaissonMemberTable& mat = p.state.frictionMatTable;
    f.matWeight = mat.totalWeight;
    // The thickness is the height of the first mat row; a table without rows means no mat and
    // gives 0.
    f.matThickness = mat.memberCount > 0 ? rowAt(mat, 0).memberHeight : 0;
    // The footing buoyancy of the draft, per unit weight of water: the volumes themselves.
    const auto fb = floating_steps::footingBuoyancy(p.state.caissonTable, f.matThickness, 1.0);
    f.footingVolume = fb.footing;
    f.matUnderFooting = fb.matUnderFooting;
    return f;
}

// The form and its fields have to change together: field 4 is filled only when there is a footing,
// field 9 only on the form for mat under the footing. The draft itself is taken from the record,
// not worked out again from the printed weight and volumes.
void draftBlock(PageLines& out, const FloatingPageInput& p, const CaissonFigures& c) {
    const double W = p.state.summary.sumWeight;
    const double d = p.state.record.draft;
    // All three conditions are needed: a caisson with a footing, a mat that has weight, and the
    // switch that counts the mat under the footing.
    const bool withMat = !c.noFooting && c.matWeight > 0 && p.inputs.matUnderFootingSwitch == 1;
    form(out, c.noFooting ? "VEY_FU13.PFM" : withMat ? "VEY_FU12.PFM" : "VEY_FU05.PFM");
    line(out, 1, num(W, 10, 3));
    if (!c.noFooting) line(out, 4, num(c.footingVolume, 8, 3));
    line(out, 5, num(c.gw, 4, 1));
    line(out, 6, num(c.B, 6, 3));
    line(out, 7, num(c.L, 6, 3));
    line(out, 8, num(d, 6, 3));
    if (withMat) line(out, 9, num(c.matUnderFooting, 8, 3));
}

// Lines 04 and 05 of a block with an allowance: "≧ a", then the verdict.
void allowanceLines(PageLines& out, double value, double allowable) {
    // An allowance of practically zero means that none was set, so neither the limit nor a verdict
    // is printed.
    if (allowable <= 0.0001) return;
    line(out, 4, "≧ " + num(allowable, 6, 3));
    // A value equal to the allowance passes. The stored value is compared, not the one printed to
    // three decimals, so the verdict can rest on a difference the page does not show.
    if (value >= allowable)
        line(out, 5, "≧ " + num(allowable, 6, 3) + " (m) ･････ OK");
    else
        line(out, 5, "＜ " + num(allowable, 6, 3) + " (m) ･････ OUT");
}

void freeboardAndClearance(PageLines& out, const FloatingPageInput& p, const CaissonFigures& c) {
    const FloatingStabilityRecord& r = p.state.record;
    form(out, c.matWeight > 0.0001 ? "VEY_FU19.PFM" : "VEY_FU14.PFM");
    line(out, 1, num(c.H, 7, 3));
    line(out, 2, num(r.draft, 6, 3));
    line(out, 3, num(r.freeboard, 6, 3));
    allowanceLines(out, r.freeboard, r.freeboardAllowable);
    line(out, 6, num(c.matThickness, 6, 3));
    // Without a mound depth there is nothing to measure the clearance against, and the whole
    // clearance block is left out.
    if (r.moundDepth > 0.0001) {
        form(out, "VEY_FU16.PFM");
        line(out, 1, num(r.moundDepth, 6, 3));
        line(out, 2, num(r.draft, 6, 3));
        line(out, 3, num(r.placingClearance, 6, 3));
        allowanceLines(out, r.placingClearance, r.placingClearanceAllowable);
    }
}

// The water plane: the plan order, the two sides, I and the free-surface sum.
void waterPlaneLines(PageLines& out, const FloatingStabilityRecord& r, const CaissonFigures& c) {
    // The longer side comes first, and B goes first when both are equal. B 6 and L 8 print as L・B
    // with 8 then 6; B 6 and L 6 print as B・L. The free-surface table gets the same choice from
    // its callers, so its columns follow this order.
    const bool bFirst = c.B >= c.L;
    line(out, 1, bFirst ? "B・L" : "L・B");
    line(out, 2, num(bFirst ? c.B : c.L, 6, 3));
    line(out, 3, num(bFirst ? c.L : c.B, 6, 3));
    line(out, 4, num(r.waterplaneInertia, 10, 3));
    line(out, 5, num(r.freeSurfaceInertia, 10, 3));
}

// The rooms with a free water surface: the centred table has seven columns (with io, e and
// e2A) and a closing note, the off-centre one four.
void freeSurfaceTable(PageLines& out, const FloatingStabilityRecord& r, bool bFirst, bool centred) {
    // The same form serves for the column titles, for each group and for the closing sum, so the
    // field numbers must mean the same column in all three places.
    form(out, "2行.PFM");
    line(out, 1, "     海水注入隔室断面2次モーメント");
    form(out, "VEY_FU21.PFM");
    line(out, 1, bFirst ? "  B  " : "  L  ");
    line(out, 2, bFirst ? "  L  " : "  B  ");
    line(out, 3, " 数");
    line(out, 4, "  i   ");
    if (centred) {
        line(out, 5, "  io  ");
        line(out, 6, "  e  ");
        line(out, 7, "  e$U2$ZA  ");
    }
    // The count is held to the size of the array, so a larger count in the record cannot lead the
    // loop past its end.
    const int groups = std::min<int>(r.freeSurfaceGroupCount, static_cast<int>(r.freeSurfaceGroups.size()));
    for (int g = 0; g < groups; ++g) {
        const FreeSurfaceGroup& fg = r.freeSurfaceGroups[static_cast<std::size_t>(g)];
        form(out, "VEY_FU21.PFM");
        line(out, 1, num(bFirst ? fg.groupWidth : fg.groupLength, 6, 3));
        line(out, 2, num(bFirst ? fg.groupLength : fg.groupWidth, 6, 3));
        line(out, 3, num(fg.groupPieces, 3, 0));
        line(out, 4, num(fg.groupInertia, 8, 3));
        // The off-centre calculation leaves these three values of a group unset, which is why its
        // table stops after the fourth column.
        if (centred) {
            line(out, 5, num(fg.groupOwnInertia, 8, 3));
            line(out, 6, num(fg.groupDistance, 8, 3));
            line(out, 7, num(fg.groupParallelTerm, 8, 3));
        }
    }
    form(out, "VEY_FU21.PFM");
    line(out, 3, "Σi");
    // The sum is the record's own value, the one the calculation used, and is not added up again
    // from the printed rows.
    line(out, 4, num(r.freeSurfaceInertia, 8, 3));
    if (centred) {
        form(out, "1行.PFM");
        line(out, 0, "       ※ i = io + e$U2$ZA");
    }
}

void stabilityBlock(PageLines& out, const FloatingStabilityRecord& r) {
    form(out, "VEY_FU08.PFM");
    line(out, 0, num(r.waterplaneInertia, 10, 3));
    line(out, 1, num(r.displacedVolume, 10, 3));
    line(out, 2, num(r.gravityCentreY, 6, 3));
    line(out, 3, num(r.buoyancyCentreY, 6, 3));
    line(out, 4, num(r.metacentricHeight, 6, 3));
    line(out, 6, num(r.gmCriterion, 6, 3));
    line(out, 5, r.metacentricHeight >= 0 ? "＞" : "＜");
    // GM equal to its criterion counts as OK in the report, so 0.25 against 0.25 prints ≧ and OK.
    const bool ok = r.metacentricHeight >= r.gmCriterion;
    line(out, 7, ok ? "≧" : "＜");
    line(out, 8, ok ? "OK" : "OUT");
}

}  // namespace

// Prints one member table: a heading chosen by kind, the rows, then the totals. The settings and
// names matter only for the headings of the three filling layers, and matWeight only for the note
// below the buoyancy table.
void writeMemberTablePart(PageLines& out, const CaissonMemberTable& t, int16_t kind, const FloatingLayerSettings& s,
                          const std::array<std::string, 4>& names, double matWeight) {
    // A layer that was not placed has an empty table and leaves no trace on the page. The return
    // also protects the reading of row 0 in the caisson heading.
    if (t.memberCount <= 0) return;
    const int n = 2 * t.memberCount + 6;
    // The row count is given only for tables below 50 rows: 21 members make 48 and get the line,
    // 22 make 50 and do not.
    if (n < 50) rows(out, n);
    form(out, "2行.PFM");
    const std::string unit = " (kN/m$U3$Z)";
    switch (kind) {
    case kMembersCaisson:
        line(out, 1, " ケーソン 重量・重心   γ=" + pattern(rowAt(t, 0).memberUnitWeight, "0.000") + unit);
        break;
    case kMembersBallast: {
        // 1 is the sea-side half of the room and 2 the land-side half; with 0 the ballast takes
        // the full room and no side is named.
        const std::string side = s.halfRoomSide == 1 ? "港外側" : s.halfRoomSide == 2 ? "港内側" : "";
        // Rooms are counted from 1 and shown as letters: 64 + 1 is A, 64 + 3 is C.
        const std::string room = std::string(1, static_cast<char>(64 + s.ballastRoom)) + "室" + side;
        line(out, 1,
             layerHeading(" バラスト材 重量・重心    " + room, names[kNameBallast], s.ballastThickness,
                          s.ballastUnitWeight));
        break;
    }
    case kMembersStabiliser1:
        line(out, 1,
             layerHeading(" 安定材 重量・重心    全室", names[kNameStabiliser1], s.stabiliser1Thickness,
                          s.stabiliser1UnitWeight));
        break;
    case kMembersStabiliser2:
        line(out, 1,
             layerHeading(" 安定材2 重量・重心    全室", names[kNameStabiliser2], s.stabiliser2Thickness,
                          s.stabiliser2UnitWeight));
        break;
    default: line(out, 1, " 浮力・浮心"); break;
    }
    form(out, "VEY_FU00.PFM");
    out.push_back("$H  VEY_FU00.PFM");
    for (int i = 0; i < t.memberCount; ++i) {
        const MemberRow& r = rowAt(t, i);
        // Rows without volume are passed over. The absolute value is tested, so a row with a
        // negative volume would still be printed.
        if (std::fabs(r.memberVolume) <= 0.0001) continue;
        // Name and note are printed once for a run of rows that share both; the following rows use
        // a form without them. A change in either one starts a new run.
        if (i == 0 || r.memberName != rowAt(t, i - 1).memberName || r.memberNote != rowAt(t, i - 1).memberNote) {
            form(out, "VEY_FU01.PFM");
            line(out, 1, r.memberName);
            line(out, 2, r.memberNote);
        } else {
            form(out, "VEY_FU03.PFM");
        }
        memberRowLines(out, r);
    }
    form(out, "VEY_FU02.PFM");
    line(out, 1, num(t.totalVolume, 10, 3));
    line(out, 2, num(t.totalWeight, 10, 3));
    line(out, 3, num(t.gravityCentreX, 8, 3));
    line(out, 4, num(t.totalMomentX, 12, 3));
    line(out, 5, num(t.gravityCentreY, 8, 3));
    line(out, 6, num(t.totalMomentY, 12, 3));
    out.push_back("$H  ");
    if (kind == kMembersBuoyancy && matWeight > 0.00001) {
        form(out, "2行.PFM");
        line(out, 0, "  ※ケーソンの項目は、ケーソン部の摩擦増大マットを含む");
    }
}

// Unlike the member tables this part repeats name and note on every row and closes without a
// totals row; the mat has its own entry in the weight summary.
void writeFrictionMatPart(PageLines& out, const CaissonMemberTable& t) {
    if (t.memberCount <= 0) return;
    rows(out, 2 * t.memberCount + 4);
    form(out, "2行.PFM");
    line(out, 1, " 摩擦増大マット 重量・重心  γ=" + pattern(rowAt(t, 0).memberUnitWeight, "0.00") + " (kN/m$U3$Z)");
    form(out, "VEY_FU00.PFM");
    for (int i = 0; i < t.memberCount; ++i) {
        const MemberRow& r = rowAt(t, i);
        form(out, "VEY_FU01.PFM");
        line(out, 1, r.memberName);
        line(out, 2, r.memberNote);
        memberRowLines(out, r);
    }
}

void writeWeightSummaryPart(PageLines& out, const FloatingWeightSummary& s) {
    int n = 5;
    // Entries 1 to 5 each add a row when they carry weight, on top of the fixed 5: two such
    // entries give 7.
    for (int r = 1; r <= 5; ++r)
        if (s.loadWeight[static_cast<std::size_t>(r)] > 0) ++n;
    rows(out, n);
    form(out, "2行.PFM");
    line(out, 1, s.loadWeight[kLoadMat] > 0 ? " 全体の重量・重心(摩擦増大マット厚分補正)" : " 全体の重量・重心");
    form(out, "VEY_FU09.PFM");
    for (std::size_t r = 0; r < 6; ++r) {
        // Loads that are absent are left out, while the sums below still come from the summary as
        // they stand.
        if (std::fabs(s.loadWeight[r]) <= 0.00001) continue;
        form(out, "VEY_FU10.PFM", 2);
        line(out, 1, s.loadName[r]);
        line(out, 2, num(s.loadWeight[r], 10, 3));
        line(out, 3, num(s.loadCentreX[r], 8, 3));
        line(out, 4, num(s.loadCentreY[r], 8, 3));
        line(out, 5, num(s.loadMomentX[r], 12, 3));
        line(out, 6, num(s.loadMomentY[r], 12, 3));
    }
    form(out, "VEY_FU11.PFM", 2);
    line(out, 1, num(s.sumWeight, 10, 3));
    line(out, 2, num(s.centreX, 8, 3));
    line(out, 3, num(s.centreY, 8, 3));
    line(out, 4, num(s.sumMomentX, 12, 3));
    line(out, 5, num(s.sumMomentY, 12, 3));
}

// Pass 0 carries the title, the caisson table and the mat table. A later pass opens with the
// sentence that stabiliser is added because the caisson is unstable and does not repeat those
// tables, so its pages read on from those of pass 0.
PageLines floatingPagesCentred(const FloatingPageInput& p, int16_t pass) {
    PageLines out;
    const FloatingCalculationState& s = p.state;
    const FloatingStabilityRecord& r = s.record;
    const auto& names = p.inputs.inputNames;
    if (pass == 0) {
        out.push_back("$M0 ケーソン浮遊時の安定計算");
        form(out, "1行.PFM");
        writeMemberTablePart(out, s.caissonTable, kMembersCaisson, s.settings, names);
        writeFrictionMatPart(out, s.frictionMatTable);
    } else {
        form(out, "2行.PFM", 1);
        line(out, 0, "不安定であるため、安定材を投入する。");
    }
    writeMemberTablePart(out, s.ballastTable, kMembersBallast, s.settings, names);
    writeMemberTablePart(out, s.stabiliser1Table, kMembersStabiliser1, s.settings, names);
    writeMemberTablePart(out, s.stabiliser2Table, kMembersStabiliser2, s.settings, names);
    writeWeightSummaryPart(out, s.summary);

    const CaissonFigures c = caissonFigures(p);
    draftBlock(out, p, c);
    freeboardAndClearance(out, p, c);
    writeMemberTablePart(out, s.displacementTable, kMembersBuoyancy, s.settings, names, c.matWeight);

    const bool bFirst = c.B >= c.L;
    if (r.freeSurfaceApplied) {
        // The row count grows with the groups: one group gives 11.
        out.push_back("$R  " + std::to_string(r.freeSurfaceGroupCount + 10));
        form(out, "VEY_FU20.PFM");
    } else {
        form(out, "VEY_FU07.PFM");
    }
    waterPlaneLines(out, r, c);
    if (r.freeSurfaceApplied == 1) freeSurfaceTable(out, r, bFirst, true);
    stabilityBlock(out, r);
    return out;
}

// Writes the whole report in one go, since the off-centre search hands over only its final state.
// This also happens when the search has failed, so the blocks must cope with figures that meet no
// criterion.
PageLines floatingPagesOffCentre(const FloatingPageInput& p) {
    PageLines out;
    const FloatingCalculationState& s = p.state;
    const FloatingStabilityRecord& r = s.record;
    const auto& names = p.inputs.inputNames;
    out.push_back("$M0 ケーソン浮遊時の安定計算");
    form(out, "1行.PFM");
    writeMemberTablePart(out, s.caissonTable, kMembersCaisson, s.settings, names);
    writeMemberTablePart(out, s.ballastTable, kMembersBallast, s.settings, names);
    writeMemberTablePart(out, s.stabiliser1Table, kMembersStabiliser1, s.settings, names);
    writeMemberTablePart(out, s.stabiliser2Table, kMembersStabiliser2, s.settings, names);
    writeFrictionMatPart(out, s.frictionMatTable);
    writeWeightSummaryPart(out, s.summary);

    const CaissonFigures c = caissonFigures(p);
    draftBlock(out, p, c);
    freeboardAndClearance(out, p, c);
    writeMemberTablePart(out, s.displacementTable, kMembersBuoyancy, s.settings, names, c.matWeight);

    // The moment balance shows how the ballast brings the centres together, so it is left out when
    // no ballast room was chosen.
    if (s.settings.ballastRoom != 0) {
        // Writes a weight and its lever arm as a product. Width 1 avoids padding: ballast of 54.08
        // kN at 1.7 becomes 54.080×1.700.
        auto product = [](const CaissonMemberTable& t) {
            return num(t.totalWeight, 1, 3) + "×" + num(t.gravityCentreX, 1, 3);
        };
        const std::string buoyancy = product(s.displacementTable);
        const std::string body = num(s.summary.sumWeight, 1, 3) + "×" + num(s.summary.centreX, 1, 3);
        // Stabiliser 2 adds a term and needs the form with three lines; without it the balance
        // fits on two, and the closing comparison moves from field 3 to field 2.
        if (s.settings.stabiliser2Thickness >= 0.0001) {
            form(out, "VEY_FU15.PFM");
            line(out, 1, product(s.caissonTable) + " + " + product(s.ballastTable));
            line(out, 2,
                 "   + " + product(s.stabiliser1Table) + " + " + product(s.stabiliser2Table) + " = " + buoyancy);
            line(out, 3, body + " ≒ " + buoyancy);
        } else {
            form(out, "VEY_FU06.PFM");
            line(out, 1,
                 product(s.caissonTable) + " + " + product(s.ballastTable) + " + " + product(s.stabiliser1Table) +
                     " = " + buoyancy);
            // The sides are joined by ≒ and not by an equals sign because the search accepts
            // centres that differ within its tolerance, such as 3.053 against 3.050.
            line(out, 2, body + " ≒ " + buoyancy);
        }
    }

    const bool bFirst = c.B >= c.L;
    form(out, p.inputs.seawaterSwitch != 0 ? "VEY_FU20.PFM" : "VEY_FU07.PFM");
    waterPlaneLines(out, r, c);
    if (p.inputs.seawaterSwitch == 1) freeSurfaceTable(out, r, bFirst, false);
    stabilityBlock(out, r);
    return out;
}

void FloatingReportPages::writeFloatingPagesCentred(const FloatingPageInput& page, int16_t pass) {
    for (const std::string& l : floatingPagesCentred(page, pass)) page_.line(l);
    // The first pass gets figure 0, and all later passes get figure 1.
    figure(page, pass == 0 ? 0 : 1);
}

void FloatingReportPages::writeFloatingPagesOffCentre(const FloatingPageInput& page) {
    for (const std::string& l : floatingPagesOffCentre(page)) page_.line(l);
    figure(page, 1);
}

// The name is built here only to record the file: slot 3 with number 1 gives M_FU031.PZK. The
// figure writer receives the folder and number instead, so both sides must keep to the same
// naming.
void FloatingReportPages::figure(const FloatingPageInput& page, int16_t number) {
    char name[32];
    std::snprintf(name, sizeof name, "M_FU%02d%d.PZK", page.caissonSlot, number);
    if (!writeFloatingFigure(page_, folder_, page, number))
        unwritten_.push_back(folder_ / name);
    else if (std::error_code ec; std::filesystem::is_regular_file(folder_ / name, ec))
        written_.push_back(folder_ / name);
}

}  // namespace design
