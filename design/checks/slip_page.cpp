/*
 * Builds the printed page of the slip check as text lines and writes it with the list of its
 * figures. PageBuilder goes through the 24 places of tide, action and direction in the order
 * chosen for the report and adds a block for each load case it finds there. Each block ends in the
 * verdict of the method and, if the case has results, a reference to its figure. writeSlipPages
 * then draws exactly the figures the page refers to, under the same names.
 */
#include "design/checks/slip_page.h"

#include "design/checks/slip_calculation.h"
#include "design/checks/slip_figure.h"
#include "design/model/fixedtext.h"
#include "common/page_lines.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

std::string num(double v, int width, int decimals) {
    return formatNumberFixed(v, static_cast<int16_t>(width), static_cast<int16_t>(decimals), 0, 0);
}

// Serves for one page: build() moves the page out at its end. The state, the data set and the
// label are held by reference or view and must outlive the builder. caseBlock sets case_ before it
// puts out a value, and value() relies on that to tell which results are known.
class PageBuilder {
public:
    PageBuilder(const SlipState& state, const DataSet& ds, std::string_view checkRatioLabel)
        : s_(state), ds_(ds), label_(checkRatioLabel), method_(slipMethod(ds.conditions.CalculationMethod)) {}

    SlipPage build();

private:
    void put(std::string line) { page_.lines.push_back(std::move(line)); }
    void form(const char* name) { put(pageFormLine(0, name)); }
    // A value of the case, or "----" in its place for one the case cannot compute.
    void value(int n, const double& v, int width, int decimals) {
        // The dashes are set to the right so the column keeps its width: width 6 gives two blanks
        // and "----". A width below 4 gives no blanks, where the bare difference would turn into a
        // huge count. Numbers beyond ordinary size show dashes as well, with or without a case in
        // hand.
        put(pageContentLine(n, (case_ && !slipValueKnown(*case_, v)) || !platform::ordinarySize(v)
                                   ? std::string(static_cast<std::size_t>(std::max(width - 4, 0)), ' ') + "----"
                                   : num(v, width, decimals)));
    }
    void text(int n, std::string_view t) { put(pageContentLine(n, t)); }
    std::string stateTitle(int action) const;
    std::string tideWithLevel(int tide) const;
    void caseBlock(int row, bool newGroup);
    void verdict(const SlipCaseResult& r);
    void forces(const SlipCaseResult& r);

    const SlipState& s_;
    const DataSet& ds_;
    std::string_view label_;
    int method_;
    SlipPage page_;
    // Set after the first block and never cleared; it tells the first block of the page from the
    // later ones when their form lines are put.
    bool blockWritten_ = false;
    const SlipCaseResult* case_ = nullptr;  // the results of the case in hand
};

// In the titles of an action, the method picks the column of its name; caseBlock takes the two
// direction names from columns 6 and 7.
std::string PageBuilder::stateTitle(int action) const {
    return ds_.caseTitles.titles[static_cast<std::size_t>(action)][static_cast<std::size_t>(method_)];
}

std::string PageBuilder::tideWithLevel(int tide) const {
    const auto t = static_cast<std::size_t>(tide);
    return s_.tideNames[t] + formatNumberFixed(ds_.tideLevels.levels[t], 7, 3, 1, 0) + "m ";
}

SlipPage PageBuilder::build() {
    const SlipRunStamp& st = s_.stamp;
    put("直線すべり");
    put(pageStampLine({st.runDate[0], st.runDate[1], st.runDate[2], st.runTime[0], st.runTime[1], st.runTime[2]},
                      st.runTitle));
    put("$M0 直線すべりに対する検討");
    form("1行.PFM");
    const int order = ds_.report.CaseOrder;
    int lastTide = -1, lastAction = -1;
    // 24 places are 4 tides by 3 actions by 2 directions. Each order takes i apart in its own way,
    // and the cases themselves may stand in the state in another order.
    for (int i = 0; i < 24; ++i) {
        int t, a, d;
        if (order == 0) {
            // Tide outermost, then action, direction fastest: i = 9 gives tide 1, action 1,
            // direction 1.
            t = i / 6, a = (i % 6) / 2, d = i % 2;
        } else if (order == 1) {
            // Action outermost, then direction, tide fastest: i = 9 gives tide 1, action 1,
            // direction 0.
            t = i % 4, a = i / 8, d = (i % 8) / 4;
        } else {
            // Action outermost, then tide, direction fastest: i = 9 gives tide 0, action 1,
            // direction 1.
            t = (i % 8) / 2, a = i / 8, d = i % 2;
        }
        const auto& sw = ds_.activeCases.caseSwitch;
        // A place switched off leaves lastTide and lastAction alone, so it does not use up the
        // start of a group.
        if (sw[static_cast<std::size_t>(t)][static_cast<std::size_t>(a)][static_cast<std::size_t>(d)] != 1) continue;
        bool newGroup = order == 0 ? t != lastTide : a != lastAction;
        lastTide = t;
        lastAction = a;
        for (int k = 0; k < s_.caseCount && k < kSlipCaseCapacity; ++k) {
            const SlipLoadCase& c = s_.cases[static_cast<std::size_t>(k)];
            // Both sides number a place as tide times 6 plus pattern, the pattern being action
            // times 2 plus direction: tide 2, action 1, direction 1 is 15 on either side.
            if (c.tideIndex * 6 + c.pattern != t * 6 + a * 2 + d) continue;
            caseBlock(k, newGroup);
            // Should a second case stand at the same place, it follows under the group heading
            // already put.
            newGroup = false;
        }
    }
    put("$E");
    return std::move(page_);
}

void PageBuilder::caseBlock(int row, bool newGroup) {
    const SlipLoadCase& c = s_.cases[static_cast<std::size_t>(row)];
    const SlipCaseResult& r = s_.results[static_cast<std::size_t>(row)];
    case_ = &r;
    // Takes the pattern apart again: 5 is action 2, direction 1.
    const int action = c.pattern / 2, direction = c.pattern % 2;
    const bool headings = ds_.report.headingSwitch == 1;
    const bool order0 = ds_.report.CaseOrder == 0;
    const std::string state = stateTitle(action);
    if (newGroup && headings) {
        put(order0 ? "$M1 " + tideWithLevel(c.tideIndex) : "$M1 " + state);
        put(pageFormLine(blockWritten_ ? 1 : 0, "1行.PFM"));
    }
    const std::string dirTitle =
        ds_.caseTitles.titles[static_cast<std::size_t>(action)][static_cast<std::size_t>(6 + direction)];
    // The case title stands one level below the group heading, or takes that level itself when
    // headings are off. What the group heading names comes first here too: the tide in order 0,
    // the action otherwise.
    put(std::string(headings ? "$M2 " : "$M1 ") + (order0
                                                       ? tideWithLevel(c.tideIndex) + state + "－" + dirTitle
                                                       : state + "－" + dirTitle + " " + tideWithLevel(c.tideIndex)));
    // With headings on, the first block of each group gets 0 and the following ones 1; without
    // them only the first block of the page gets 0.
    put(pageFormLine((headings ? newGroup : !blockWritten_) ? 0 : 1, "1行.PFM"));

    form("VEX_SB13.PFM");
    value(1, r.h, 6, 3);
    value(2, r.L3, 6, 3);
    value(3, r.alphaDegrees, 6, 3);
    text(4, r.raisedCrest != 0 ? "L3 " : "L2 ");
    form(r.raisedCrest == 1 ? "VEX_SB02.PFM" : "VEX_SB03.PFM");
    value(1, r.b1, 6, 3);
    value(2, r.L1, 6, 3);
    value(3, r.h2, 6, 3);
    value(4, r.L2, 6, 3);
    value(5, r.h, 6, 3);
    value(6, r.wedgeArea, 7, 3);
    value(7, s_.inputs.rubbleSubmergedWeight, 6, 3);
    value(8, r.W2, 8, 3);
    value(9, r.W1, 9, 3);
    value(10, r.sumW, 9, 3);
    text(11, r.raisedCrest != 0 ? "L2 " : "L1 ");
    // A weight this small counts as no block. The block's own form is then left out and the sum
    // goes on the other form, which still receives W3 as its third value.
    const bool block = r.W3 > 0.0001;
    if (block) {
        form("VEX_SB09.PFM");
        value(1, r.blockWidth, 6, 3);
        value(2, r.blockHeight, 6, 3);
        value(3, s_.inputs.blockSubmergedWeight, 5, 2);
        value(4, r.W3, 7, 3);
    }
    form(block ? "VEX_SB08.PFM" : "VEX_SB07.PFM");
    value(1, r.W1, 9, 3);
    value(2, r.W2, 8, 3);
    value(3, r.W3, 7, 3);
    value(4, r.sumW, 9, 3);
    // Patterns 2 and 3 are the two directions of action 1. They alone list the seismic coefficient
    // and the forces H2 and H3 that add to H1; the other patterns show H1 by itself.
    if (c.pattern == 2 || c.pattern == 3) {
        form("VEX_SB05.PFM");
        value(2, r.wedgeArea, 7, 3);
        value(3, s_.inputs.rubbleSaturatedWeight, 6, 3);
        value(4, s_.inputs.seismicCoefficient, 4, 2);
        value(5, r.H2, 7, 3);
        // Judged by the force and not by W3, so a block can appear among the weights and still be
        // missing here.
        const bool blockForce = r.H3 > 0.0001;
        if (blockForce) {
            form("VEX_SB12.PFM");
            value(1, r.blockWidth, 6, 3);
            value(2, r.blockHeight, 6, 3);
            value(3, s_.inputs.blockSaturatedWeight, 5, 2);
            value(4, s_.inputs.seismicCoefficient, 4, 2);
            value(5, r.H3, 7, 3);
        }
        form(blockForce ? "VEX_SB11.PFM" : "VEX_SB10.PFM");
        value(1, r.H1, 8, 3);
        value(2, r.H2, 7, 3);
        value(3, r.H3, 7, 3);
        value(4, r.sumH, 8, 3);
    } else {
        form("VEX_SB04.PFM");
        value(1, r.H1, 8, 3);
    }
    verdict(r);

    // A case without results has no slip line to draw.
    if (!r.undefined) {
        // Tide and pattern make the name, so tide 2 with pattern 3 is B_SBR23.PZK. The row is kept
        // beside it because the figures are drawn later, from the state.
        const std::string figure = "B_SBR" + std::to_string(c.tideIndex) + std::to_string(c.pattern) + ".PZK";
        put(pageFormLine(0, "", figure));
        page_.figures.emplace_back(row, figure);
    }
    blockWritten_ = true;
}

// Lines 01 to 04 of every verdict form: ΣW, α, ΣH and φ.
void PageBuilder::forces(const SlipCaseResult& r) {
    value(1, r.sumW, 9, 3);
    value(2, r.alphaDegrees, 6, 3);
    value(3, r.sumH, 8, 3);
    value(4, s_.inputs.rubbleFrictionAngle, 6, 3);
}

// The direction of the test depends on the method: methods 0 and 1 pass at or above their limit,
// method 2 passes at or below 1.0. A value equal to the limit passes in all three.
void PageBuilder::verdict(const SlipCaseResult& r) {
    // An undefined slip fails whatever its numbers say.
    const bool fails = r.undefined;
    if (method_ == 0) {
        form("VEX_SB06.PFM");
        forces(r);
        value(5, r.safetyFactor, 6, 3);
        // The limit is printed with two decimals, but the comparison below uses the full values.
        const std::string fa = num(r.allowableFactor, 4, 2);
        text(6,
             !fails && r.safetyFactor >= r.allowableFactor ? " ≧  " + fa + "  ..... OK" : " ＜  " + fa + "  ..... OUT");
    } else if (method_ == 1) {
        form("VEX_SB14.PFM");
        forces(r);
        value(5, r.factorH19, 4, 2);
        value(6, r.resistanceH19, 9, 3);
        value(7, r.actionH19, 9, 3);
        value(8, r.ratioH19, 6, 3);
        text(9, !fails && r.ratioH19 >= 1.0 ? " ≧  1.0  ..... OK" : " ＜  1.0  ..... OUT");
    } else {
        put(pageFormLine(0, "VEX_SB15.PFM") + "    ");
        forces(r);
        value(6, r.designResistance, 9, 3);
        value(7, r.designAction, 9, 3);
        value(8, r.ratioH30, 6, 3);
        value(5, r.actionFactor, 4, 2);
        value(10, r.resistanceFactor, 4, 2);
        value(11, r.adjustmentFactor, 4, 2);
        text(9, fails || r.ratioH30 > 1.0 ? " ＞  1.0  ..... OUT" : " ≦  1.0  ..... OK");
        text(20, label_);
    }
}

}  // namespace

SlipPage slipPage(const SlipState& state, const DataSet& ds, std::string_view checkRatioLabel) {
    return PageBuilder(state, ds, checkRatioLabel).build();
}

std::string slipPageStem(int pageNumber) { return pageNumberText(pageNumber) + "SUBERIL"; }

// Writes the figure list first, then the page. A failure does not stop the work: the page is still
// written when the list cannot be opened, and the paths that failed are returned, none when both
// files were written.
std::vector<std::filesystem::path> writeSlipPages(const std::filesystem::path& folder, int pageNumber,
                                                  const SlipState& state, const DataSet& ds,
                                                  std::string_view checkRatioLabel) {
    const std::string stem = slipPageStem(pageNumber);
    const SlipPage page = slipPage(state, ds, checkRatioLabel);
    std::vector<std::filesystem::path> failed;
    const auto listPath = platform::resolveNoCase(folder, stem + ".PZA");
    platform::TextWriter list;
    if (list.openReplacing(listPath)) {
        for (const auto& [row, name] : page.figures) {
            // The pattern decides which of the two sides is drawn, and the figures follow the
            // order in which the page refers to them.
            if (slipOutsideSide(state.cases[static_cast<std::size_t>(row)].pattern))
                writeSlipFigureOutside(state, row, name, list);
            else
                writeSlipFigureInside(state, row, name, list);
        }
        // Each figure ends with its own "$E"; this further one ends the list.
        list.line("$E");
        // Closing can fail too, so its result counts as much as that of opening.
        if (!list.close()) failed.push_back(listPath);
    } else {
        failed.push_back(listPath);
    }
    const auto pagePath = platform::resolveNoCase(folder, stem + ".PDT");
    if (!platform::writeTextLines(pagePath, page.lines)) failed.push_back(pagePath);
    return failed;
}

}  // namespace design
