/*
 * Moves one summary record between memory and the labels and boxes of a form, addressing each
 * control by an array name and an index. The show and fill functions format the values and derive
 * a comparison sign for each pair, while storeSummaryEntries reads the editable texts and slip
 * safety factors back. Small tables of control names per side let the same loops serve the left
 * and right case, and a right case code of -1 blanks or hides the right side. Run
 * updateEntryVisibility before showBearingPanel and showEccentricLoadPanel, because it shows
 * right-hand and allowable captions again that those two hide.
 */
#include "design/results/summary_panels.h"

#include "design/model/number_rule.h"
#include "design/results/summary_tabs.h"
#include "platform/numtext.h"

#include <algorithm>

namespace design {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

std::string fmt(double v, std::string_view pattern = "##0.000") { return platform::formatPattern(v, pattern); }

double number(const SummaryControls& c, std::string_view array, int index) {
    return controlNumber(c.text(array, index));
}

// The arrays of one column of the bearing and eccentric-load rows (slot 0 left, 1 right).
struct Column {
    // For bearing surface k, sl holds the first pressure at k, the second at k + 4 and the width
    // at k + 7, while sr and sign use k. Index 3 is left free by this scheme and carries the
    // eccentric load. Captions run from 6k to 6k + 5 per surface, then 18 and 19 for the eccentric
    // load.
    const char *sl, *sr, *sign, *caption;
};
constexpr Column kColumns[kSummarySlots] = {{"LblLSL", "LblLSR", "LblLSSign", "LblL"},
                                            {"LblRSL", "LblRSR", "LblRSSign", "LblR"}};

// The safety-factor boxes of one slot of the slip rows.
struct SlipColumn {
    const char *fmin, *sign, *fa;
};
constexpr SlipColumn kSlipColumns[kSummarySlots] = {{"TxtLLL", "LblLLSign", "TxtLLR"},
                                                    {"TxtRLL", "LblRLSign", "TxtRLR"}};

// The three labels (found, sign, required) of a column of a stability panel.
struct Triple {
    const char *found, *sign, *required;
};
struct StabilityPanel {
    // The control array of the check point labels, shared by both sides; the row on the panel is
    // the index.
    const char* point;
    Triple columns[kSummarySlots];
};
constexpr StabilityPanel kSliding{"LblKK", {{"LblLKL", "LblLKSign", "LblLKR"}, {"LblRKL", "LblRKSign", "LblRKR"}}};
constexpr StabilityPanel kOverturning{"LblKT", {{"LblLTL", "LblLTSign", "LblLTR"}, {"LblRTL", "LblRTSign", "LblRTR"}}};
constexpr StabilityPanel kEccentricity{"LblKTe",
                                       {{"LblLTeL", "LblLTeSign", "LblLTeR"}, {"LblRTeL", "LblRTeSign", "LblRTeR"}}};

void setTriple(SummaryControls& c, const Triple& t, int r, const std::string& found, const std::string& sign,
               const std::string& required) {
    c.setText(t.found, r, found);
    c.setText(t.sign, r, sign);
    c.setText(t.required, r, required);
}

}  // namespace

// Compares the unrounded values, so two numbers that look equal at three decimals can still show
// ">" or "<".
std::string comparisonSign(double found, double required) {
    if (found > required) return ">";
    if (found == required) return "=";
    return "<";
}

// The position in this array is also the index of the TxtC box: 0 to 5 are name and level pairs, 6
// the eccentric load title, 7 to 9 the slip captions. setSummaryEntryTexts and the TxtC indices in
// updateEntryVisibility rely on the same order.
std::array<std::string, kSummaryEntryTexts> summaryEntryTexts(const SummaryRecord& r) {
    return {r.bearingSurfaceName[0],      r.bearingSurfaceLevelText[0], r.bearingSurfaceName[1],
            r.bearingSurfaceLevelText[1], r.bearingSurfaceName[2],      r.bearingSurfaceLevelText[2],
            r.eccentricLoadTitle,         r.slipRowCaption[0],          r.slipRowCaption[1],
            r.slipRowCaption[2]};
}

// The inverse of summaryEntryTexts: surface k takes texts 2k and 2k + 1, so surface 2 takes 4 and
// 5. A change of order must be made in both functions.
void setSummaryEntryTexts(SummaryRecord& r, const std::array<std::string, kSummaryEntryTexts>& t) {
    for (std::size_t k = 0; k < kBearingSurfaces; ++k) {
        r.bearingSurfaceName[k] = t[2 * k];
        r.bearingSurfaceLevelText[k] = t[2 * k + 1];
    }
    r.eccentricLoadTitle = t[6];
    for (std::size_t row = 0; row < kSlipRows; ++row) r.slipRowCaption[row] = t[7 + row];
}

// Fills hidden boxes as well, so that storeSummaryEntries, which reads them regardless of
// visibility, finds this record's values there.
void showSummaryEntries(const SummaryRecord& rec, SummaryControls& c) {
    for (int r = 0; r < kSlipRows; ++r)
        for (int s = 0; s < kSummarySlots; ++s) {
            const SlipColumn& col = kSlipColumns[s];
            const double fmin = rec.slipFmin[at(r)][at(s)], fa = rec.slipFa[at(r)][at(s)];
            c.setText(col.fmin, r, fmt(fmin, "#0.000"));
            c.setText(col.fa, r, fmt(fa, "#0.000"));
            c.setText(col.sign, r, comparisonSign(fmin, fa));
        }
    const auto texts = summaryEntryTexts(rec);
    for (int n = 0; n < kSummaryEntryTexts; ++n) c.setText("TxtC", n, texts[at(n)]);
}

void updateEntryVisibility(const SummaryRecord& rec, SummaryControls& c) {
    const bool eccentric = rec.eccentricLoadFlags > 0;
    c.setVisible("TxtC", 6, eccentric);
    for (const char* side : {"LblL", "LblR"})
        for (int i : {18, 19}) c.setVisible(side, i, eccentric);
    // Surface k owns two TxtC boxes and six captions on each side; for k = 1 these are boxes 2 and
    // 3 and captions 6 to 11. The right captions are switched by the surface count alone here, and
    // showBearingPanel hides them when there is no right case.
    for (int k = 0; k < kBearingSurfaces; ++k) {
        const bool used = k < rec.bearingSurfaceCount;
        c.setVisible("TxtC", 2 * k, used);
        c.setVisible("TxtC", 2 * k + 1, used);
        for (int i = 6 * k; i <= 6 * k + 5; ++i) {
            c.setVisible("LblL", i, used);
            c.setVisible("LblR", i, used);
        }
    }
    // A second case code of -1 marks a record with the left case alone.
    const bool right = rec.caseCode[1] != -1;
    for (int r = 0; r < kSlipRows; ++r)
        for (const char* box : {"TxtRLL", "LblRLSign", "TxtRLR"}) c.setVisible(box, r, right);
    for (int i = 20; i <= 25; ++i) c.setVisible("LblR", i, right);
}

// The factors are parsed from the box text, so a record that is shown and then stored keeps just
// the decimals the boxes display.
void storeSummaryEntries(SummaryRecord& rec, const SummaryControls& c) {
    for (int r = 0; r < kSlipRows; ++r)
        for (int s = 0; s < kSummarySlots; ++s) {
            rec.slipFmin[at(r)][at(s)] = number(c, kSlipColumns[s].fmin, r);
            rec.slipFa[at(r)][at(s)] = number(c, kSlipColumns[s].fa, r);
        }
    std::array<std::string, kSummaryEntryTexts> texts;
    for (int n = 0; n < kSummaryEntryTexts; ++n) texts[at(n)] = c.text("TxtC", n);
    setSummaryEntryTexts(rec, texts);
}

// Normalises a typed factor: a value below 0 or above kSafetyFactorHighest becomes "0.000", while
// both limits themselves are accepted.
std::string checkedSafetyFactorText(std::string_view text) {
    double v = controlNumber(text);
    if (v < 0 || v > kSafetyFactorHighest) v = 0;
    return fmt(v, "#0.000");
}

void leaveSafetyFactorBox(std::string_view array, int row, SummaryControls& c) {
    // The checked text goes back first, because the sign below is worked out by reading both boxes
    // again.
    c.setText(array, row, checkedSafetyFactorText(c.text(array, row)));
    // The side follows from the name of the box just left: TxtRLL and TxtRLR give the right
    // column, other names the left.
    const SlipColumn& col = kSlipColumns[array.substr(0, 4) == "TxtR" ? 1 : 0];
    c.setText(col.sign, row, comparisonSign(number(c, col.fmin, row), number(c, col.fa, row)));
}

// The index is zero-based: check point 1 becomes "b点" in mode 0, and the prefix followed by 2 in
// the other modes.
std::string checkPointLabel(int checkPoint, double level, int mode, const std::string& prefix) {
    const std::string where = "(" + levelSignPrefix(level) + fmt(level) + "m)";
    if (mode == 0) return std::string(1, static_cast<char>('a' + checkPoint)) + "点" + where;
    return prefix + std::to_string(checkPoint + 1) + where;
}

// The panels show three check points at a time, beginning with first; with first = 3, check point
// 4 lands in row 1. A check point outside this window or outside the record leaves the controls
// untouched.
void fillStabilityRow(const SummaryRecord& rec, int cp, int first, int mode, const std::string& prefix,
                      SummaryControls& c) {
    const int r = cp - first;
    if (cp < 0 || cp >= kResultCheckPoints || r < 0 || r > 2) return;
    const std::string point = checkPointLabel(cp, rec.checkPointLevel[at(cp)], mode, prefix);
    const bool right = rec.caseCode[1] != -1;
    for (const StabilityPanel* p : {&kSliding, &kOverturning, &kEccentricity}) {
        c.setText(p->point, r, point);
        for (int s = 0; s < kSummarySlots; ++s) {
            const Triple& t = p->columns[s];
            // Without a right case the labels are emptied rather than skipped, or the texts of the
            // record shown before would remain.
            if (s == 1 && !right) {
                setTriple(c, t, r, "", "", "");
                continue;
            }
            const std::size_t C = at(cp), S = at(s);
            // The panel is recognised by its address, so the loop must go over pointers to the
            // constants themselves and not over copies.
            if (p == &kSliding)
                setTriple(c, t, r, fmt(rec.slidingValue[C][S], "###0.000"),
                          comparisonSign(rec.slidingValue[C][S], rec.slidingLimit[C][S]),
                          fmt(rec.slidingLimit[C][S], "0.000"));
            else if (p == &kOverturning)
                setTriple(c, t, r, fmt(rec.overturningValue[C][S], "###0.000"),
                          comparisonSign(rec.overturningValue[C][S], rec.overturningLimit[C][S]),
                          fmt(rec.overturningLimit[C][S], "0.000"));
            else
                setTriple(c, t, r, "|e|=" + fmt(rec.eccentricity[C][S], "###0.000"),
                          comparisonSign(rec.eccentricity[C][S], rec.eccentricityLimit[C][S]),
                          std::string(rec.eccentricityLimitKind[C][S] != 0 ? "B/3=" : "B/6=") +
                              fmt(rec.eccentricityLimit[C][S], "0.000"));
        }
    }
}

// Needs no upper check on cp, since no record is read; rows past the last check point can be
// cleared too.
void clearStabilityRow(int cp, int first, SummaryControls& c) {
    const int r = cp - first;
    if (r < 0 || r > 2) return;
    for (const StabilityPanel* p : {&kSliding, &kOverturning, &kEccentricity}) {
        c.setText(p->point, r, "");
        for (const Triple& t : p->columns) setTriple(c, t, r, "", "", "");
    }
}

void showBearingPanel(const SummaryRecord& rec, SummaryControls& c) {
    const bool right = rec.caseCode[1] != -1;
    auto groundCaption = [&](int s) { return rec.groundPressureKind[at(s)] == 1 ? "qg=" : "p ="; };
    // Captions 6 and 12 are the first ones of surfaces 1 and 2. The wall bottom keeps its caption,
    // as the composite reaction is not applied to it.
    for (int s = 0; s < (right ? 2 : 1); ++s)
        for (int i : {6, 12}) c.setText(kColumns[s].caption, i, groundCaption(s));
    // The count comes from the record and is used to index arrays and controls, so it is held
    // within the surfaces that exist.
    const int count = std::clamp<int>(rec.bearingSurfaceCount, 0, kBearingSurfaces);
    for (int k = 0; k < count; ++k) {
        // Blocks of successive surfaces lie 660 apart: for surface 1 the two pressures stand at
        // 780 and 960, and a single composite value between them at 840.
        const int y0 = 660 * k;
        for (int s = 0; s < kSummarySlots; ++s) {
            const Column& col = kColumns[s];
            const std::size_t K = at(k), S = at(s);
            if (s == 1 && !right) {
                for (int i : {k, k + 4, k + 7}) c.setText(col.sl, i, "");
                c.setText(col.sr, k, "");
                c.setText(col.sign, k, "");
                for (int i = 6 * k; i <= 6 * k + 5; ++i) c.setVisible(col.caption, i, false);
                continue;
            }
            c.setText(col.sl, k, fmt(rec.bearingPressure1[K][S]));
            if (k > 0 && rec.groundPressureKind[S] == 1) {
                // The composite ground reaction: one value, level with its caption.
                c.setTop(col.sl, k, 180 + y0);
                c.setVisible(col.sl, k + 4, false);
                c.setVisible(col.sl, k + 7, false);
            } else {
                // Position and visibility are set again here because an earlier record with a
                // composite reaction may have moved or hidden these labels.
                c.setTop(col.sl, k, 120 + y0);
                c.setText(col.sl, k + 4, fmt(rec.bearingPressure2[K][S]));
                c.setTop(col.sl, k + 4, 300 + y0);
                c.setVisible(col.sl, k + 4, true);
                c.setText(col.sl, k + 7, "b=" + fmt(rec.bearingWidth[K][S]));
                c.setVisible(col.sl, k + 7, true);
            }
            if (k == 0) {
                // The wall bottom without an allowable value shows no allowable part.
                const bool allowable = rec.bearingAllowable[0][S] >= 0.0001;
                c.setVisible(col.sr, 0, allowable);
                c.setVisible(col.sign, 0, allowable);
                for (int i : {3, 4, 5}) c.setVisible(col.caption, i, allowable);
            }
            c.setText(col.sr, k, fmt(rec.bearingAllowable[K][S]));
            // The sign weighs the first pressure alone against the allowable value: 664.494
            // against 400 gives ">".
            c.setText(col.sign, k, comparisonSign(rec.bearingPressure1[K][S], rec.bearingAllowable[K][S]));
        }
    }
    // Empties the texts of unused surfaces; their captions are left to updateEntryVisibility.
    for (int k = count; k < kBearingSurfaces; ++k)
        for (const Column& col : kColumns) {
            for (int i : {k, k + 4, k + 7}) c.setText(col.sl, i, "");
            c.setText(col.sr, k, "");
            c.setText(col.sign, k, "");
        }
}

void showEccentricLoadPanel(const SummaryRecord& rec, SummaryControls& c) {
    auto empty = [&](const Column& col) {
        c.setText(col.sl, 3, "");
        c.setText(col.sr, 3, "");
        c.setText(col.sign, 3, "");
    };
    if (rec.eccentricLoadFlags <= 0) {
        for (const Column& col : kColumns) empty(col);
        return;
    }
    for (int s = 0; s < kSummarySlots; ++s) {
        const Column& col = kColumns[s];
        const double f = rec.eccentricLoadF[at(s)], fa = rec.eccentricLoadFa[at(s)];
        // A factor below 0.0001 counts as no result for that side. Its captions are hidden here
        // but never shown again in this function, which is why updateEntryVisibility has to run
        // first for a new record.
        if ((s == 1 && rec.caseCode[1] == -1) || f < 0.0001) {
            empty(col);
            c.setVisible(col.caption, 18, false);
            c.setVisible(col.caption, 19, false);
            continue;
        }
        c.setText(col.sl, 3, fmt(f));
        c.setText(col.sr, 3, fmt(fa));
        c.setText(col.sign, 3, comparisonSign(f, fa));
    }
}

}  // namespace design
