/*
 * Holds the rules of the floating-stability dialog that need no window: which blocks are caissons,
 * when one is off-centre, how box texts become inputs and back, and how results become coloured
 * texts. The functions up to floatingRowsView work from their arguments alone.
 * runFloatingCalculation joins them to the files: it opens the page file, runs the centred or
 * off-centre calculation, builds the rows, and then keeps or removes files by whether those rows
 * hold a result.
 */
#include "design/checks/floating_dialog_rules.h"

#include <cmath>
#include <cstdio>

#include "design/checks/bishop_rlp.h"
#include "design/checks/floating_pages.h"
#include "design/model/number_rule.h"
#include "design/shell/installation.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace design {

namespace fs = std::filesystem;

namespace {

constexpr int kToleranceBox = 6;  // Txt_Inp(6), the Gx/Cx tolerance, shows four decimals
const std::string kUnfilled = "----";

// The page writer of a page file that could not be created: the calculation runs, its
// report goes nowhere.
class DiscardedPages final : public FloatingPageWriter {
public:
    void writeFloatingPagesCentred(const FloatingPageInput&, int16_t) override {}
    void writeFloatingPagesOffCentre(const FloatingPageInput&) override {}
};

GridText verdict(bool ok) { return ok ? GridText{"OK", CellColour::Blue} : GridText{"OUT", CellColour::Red}; }

}  // namespace

// Slots come out in ascending order. A caisson's place in this list is the position used for
// stepping, for the position text and for the page file name.
std::vector<int16_t> floatingCaissonSlots(const DataSet& ds) {
    std::vector<int16_t> slots;
    for (int s = 0; s < kBlockSlotsUsed; ++s)
        if (ds.blocks.slots[static_cast<std::size_t>(s)].blockType == kBlockCaisson)
            slots.push_back(static_cast<int16_t>(s));
    return slots;
}

// Compares each room width with its mirror image across the caisson. Widths 4.0, 3.5, 4.0 are
// symmetric; with 4.0, 3.5, 3.8 the outer pair differs by 0.2, more than 0.0001, and the caisson
// is off-centre.
bool caissonIsOffCentre(const CaissonBlockPart& caisson) {
    // The clamp keeps a count from the data set inside the width array. A count of zero or less
    // compares nothing and leaves the footing type to decide.
    const int n =
        std::clamp<int>(caisson.roomCountTransverse, 0, static_cast<int>(caisson.roomWidthsTransverse.size()));
    for (int j = 0; j < n; ++j)
        if (std::abs(caisson.roomWidthsTransverse[static_cast<std::size_t>(j)] -
                     caisson.roomWidthsTransverse[static_cast<std::size_t>(n - 1 - j)]) > 0.0001)
            return true;
    // These footing types make the caisson off-centre even when its rooms are symmetric.
    const int t = caisson.footingType;
    return t == 3 || t == 4 || t == 6 || t == 7;
}

// A weight within 0.0001 of zero is no load, wherever it stands. The absolute value lets a
// negative weight count as well.
bool loadMakesOffCentre(const CaissonBlockPart& caisson, double weight, double x) {
    if (std::abs(weight) <= 0.0001) return false;
    // The middle includes the footing length only for types below 5. With length 1.0 and width
    // 10.0 it lies at 1.0 + 5.0 = 6.0 for type 1, but at 5.0 for type 5, so a load at x 6.0 is
    // central on the first and not on the second.
    const double centre = (caisson.footingType < 5 ? caisson.footingLength : 0.0) + caisson.width / 2;
    return std::abs(x - centre) > 0.0001;
}

// The letter goes by the block slot, not the position: slot 2 gives C even when it is the only
// caisson.
std::string caissonLetterText(int slot) { return std::string(" ") + static_cast<char>('A' + slot) + " "; }

std::string caissonPositionText(int position, int count) {
    return " " + std::to_string(position + 1) + "/" + std::to_string(count) + " ";
}

// The remainder in C++ keeps the sign of the dividend, hence the added count: position 0, step -1,
// count 3 gives -1 + 3 = 2, the last one. An empty list gives 0.
int steppedCaisson(int position, int count, int step) {
    if (count <= 0) return 0;
    return ((position + step) % count + count) % count;
}

FloatingBoxTexts floatingBoxTexts(const FloatingDialogInputs& inputs) {
    FloatingBoxTexts texts;
    for (std::size_t i = 0; i < kFloatingInputCount; ++i) {
        // Input values are packed without gaps while texts go by box number; this table maps one
        // to the other, and floatingInputsOfBoxes uses it for the way back.
        const int box = kFloatingNumberBoxes[i];
        texts[static_cast<std::size_t>(box)] =
            platform::formatPattern(inputs.values[i], box == kToleranceBox ? "0.0000" : "0.000");
    }
    for (std::size_t i = 0; i < kFloatingNameBoxes.size(); ++i)
        texts[static_cast<std::size_t>(kFloatingNameBoxes[i])] = inputs.names[i];
    return texts;
}

// Text that is no number is given back unchanged, so the box keeps what was typed. A number gets
// fixed decimals: 1.5 becomes 1.500, or 1.5000 in the tolerance box.
std::string floatingBoxFocusOut(const std::string& text, int box) {
    const auto value = controlValue(text);
    if (!value) return text;
    return platform::formatPattern(*value, box == kToleranceBox ? "#0.0000" : "#0.000");
}

// The reverse of floatingBoxTexts. With seawater, stabiliser 2 loses its thickness and unit weight
// but keeps its name, and runFloatingCalculation hands these same inputs to the input file.
FloatingDialogInputs floatingInputsOfBoxes(const FloatingBoxTexts& texts, bool matUnderFooting, bool seawater) {
    FloatingDialogInputs in;
    for (std::size_t i = 0; i < kFloatingInputCount; ++i)
        in.values[i] = controlNumber(texts[static_cast<std::size_t>(kFloatingNumberBoxes[i])]);
    for (std::size_t i = 0; i < kFloatingNameBoxes.size(); ++i)
        in.names[i] = texts[static_cast<std::size_t>(kFloatingNameBoxes[i])];
    in.matUnderFootingSwitch = matUnderFooting ? 1 : 0;
    in.seawaterSwitch = seawater ? 1 : 0;
    // Stabiliser 2 is not laid with seawater in the rooms.
    if (seawater) in.values[kInStabiliser2Thickness] = in.values[kInStabiliser2UnitWeight] = 0;
    return in;
}

ResultRowView unfilledResultRow() {
    ResultRowView row;
    for (GridText& c : row.values) c = {kUnfilled, CellColour::Black};
    for (GridText& c : row.verdicts) c = {kUnfilled, CellColour::Black};
    return row;
}

// Verdicts compare the unrounded results, and equality passes. A GM of 0.4996 against a criterion
// of 0.5 is shown as 0.500 and still judged OUT.
ResultRowView floatingResultRow(const FloatingStabilityResult& result, const FloatingStabilityInputs& inputs,
                                bool offCentre) {
    const auto& v = inputs.inputValues;
    ResultRowView row;
    for (std::size_t i = 0; i < result.size(); ++i)
        row.values[i] = {platform::formatPattern(result[i], "0.000"), CellColour::Black};
    row.verdicts[0] = verdict(result[kResMetacentricHeight] >= result[kResGmCriterion]);
    row.verdicts[1] = verdict(result[kResFreeboard] >= v[kInFreeboardAllowable]);
    // Clearance is judged only when both its allowable value and the mound depth are given.
    // Otherwise the computed figure is hidden too, so that no number stands without a verdict.
    if (v[kInClearanceAllowable] > 0.0001 && v[kInMoundDepth] > 0.0001) {
        row.verdicts[2] = verdict(result[kResPlacingClearance] >= v[kInClearanceAllowable]);
    } else {
        row.verdicts[2] = {kUnfilled, CellColour::Black};
        row.values[kResPlacingClearance].text = kUnfilled;
    }
    // Here equality fails, unlike in the verdicts. With a tolerance of 0.05, Gx 5.02 against Cx
    // 5.00 turns both blue, and Gx 5.08 turns both red.
    if (offCentre) {
        const CellColour c =
            std::abs(result[kResGx] - result[kResCx]) >= v[kInCentreTolerance] ? CellColour::Red : CellColour::Blue;
        row.values[kResGx].colour = row.values[kResCx].colour = c;
    }
    return row;
}

// Picks the rows by the status the calculation left. Stable before loading fills only the upper
// row and takes its draft from there; stabiliser loaded fills both; off-centre fills only the
// lower. The last two keep the draft after loading.
FloatingRowsView floatingRowsView(const FloatingStabilityInputs& inputs) {
    FloatingRowsView rows{unfilledResultRow(), unfilledResultRow(), true, inputs.resultAfter[kResDraft]};
    switch (inputs.calculationStatus) {
    case kFloatingStableBefore:
        rows.upper = floatingResultRow(inputs.resultBefore, inputs, false);
        rows.shownDraft = inputs.resultBefore[kResDraft];
        break;
    case kFloatingStabiliserLoaded:
        rows.upper = floatingResultRow(inputs.resultBefore, inputs, false);
        rows.lower = floatingResultRow(inputs.resultAfter, inputs, false);
        break;
    case kFloatingOffCentre: rows.lower = floatingResultRow(inputs.resultAfter, inputs, true); break;
    // Any other status counts as no result, which makes runFloatingCalculation remove files
    // instead of keeping them.
    default:
        rows.hasResult = false;
        rows.shownDraft = 0;
        break;
    }
    return rows;
}

namespace {

// Removes what an earlier run of the caisson left: its page figures and the result file.
void removeEarlierResults(const DataSet& ds, int16_t slot, const fs::path& folder) {
    char prefix[16];
    // Figures are named by slot, not by position: slot 3 gives the pattern M_FU03?.PZK.
    std::snprintf(prefix, sizeof prefix, "M_FU%02d", slot);
    std::error_code ec;
    for (const std::string& name : platform::fileNamesNoCase(folder, std::string(prefix) + "?.PZK"))
        fs::remove(folder / name, ec);
    // The result file belongs to the data file and not to one caisson, so this also removes a
    // result left by another caisson. A failed removal is ignored.
    fs::remove(floatingSideFile(ds, ".KFU"), ec);
}

}  // namespace

FloatingRunOutcome runFloatingCalculation(const DataSet& ds, int16_t slot, int position, bool offCentre,
                                          const FloatingDialogInputs& inputs, const FloatingRunPlace& place,
                                          FloatingCalculationState& state, platform::Notifier& notifier) {
    FloatingRunOutcome out;
    // An alias into the outcome: the calculation writes its status and results here, and the
    // caller receives them with the rows.
    FloatingStabilityInputs& in = out.inputs;
    in.caissonSlot = slot;
    in.inputValues = inputs.values;
    in.inputNames = inputs.names;
    in.matUnderFootingSwitch = inputs.matUnderFootingSwitch;
    in.seawaterSwitch = inputs.seawaterSwitch;

    // The page file and its head lines.
    const fs::path pagePath =
        platform::resolveNoCase(place.programFolder, floatingPageFileName(place.pageNumber, position));
    platform::TextWriter pageFile;
    // Failure to open does not stop the run. The user is told, the pages go to DiscardedPages, and
    // the rows are still computed and shown.
    const bool pageOpen = pageFile.openReplacing(pagePath);
    if (pageOpen)
        for (const std::string& l : floatingPageHeadLines(place.now)) pageFile.line(l);
    else
        showCannotWrite(notifier, pagePath);

    // The calculation with its pages and figures.
    FloatingReportPages reportPages(pageFile, place.programFolder);
    DiscardedPages discarded;
    FloatingPageWriter& pages = pageOpen ? static_cast<FloatingPageWriter&>(reportPages) : discarded;
    const FloatingServices services{ds, pages, notifier, std::string(kAppTitle)};
    if (offCentre)
        calcFloatingOffCentre(in, state, services);
    else
        calcFloatingCentred(in, state, services);
    out.rows = floatingRowsView(in);

    if (pageOpen) {
        // The file is closed before it may be removed, since Windows can refuse to delete an open
        // file. Closing also tells whether the writing succeeded, and only then does pagesWritten
        // become true.
        const bool closed = pageFile.close();
        if (!out.rows.hasResult) {
            // A calculation that ended without result leaves no page and no figure of it.
            std::error_code ec;
            fs::remove(pagePath, ec);
            for (const fs::path& figure : reportPages.writtenFigures()) fs::remove(figure, ec);
        } else if (closed) {
            out.pagesWritten = true;
        } else {
            showCannotWrite(notifier, pagePath);
        }
        for (const fs::path& figure : reportPages.unwrittenFigures()) showCannotWrite(notifier, figure);
    }

    // A run without result leaves nothing of an earlier one beside its input file.
    if (!out.rows.hasResult) removeEarlierResults(ds, slot, place.programFolder);
    // The result file, then the input file.
    if (out.rows.hasResult) {
        // Takes the draft picked by floatingRowsView, so a caisson stable before loading passes on
        // its draft from before loading.
        const fs::path result = floatingSideFile(ds, ".KFU");
        if (!platform::writeTextLines(result, floatingResultLines(out.rows.shownDraft, in.inputValues[kInMatThickness],
                                                                  in.inputValues[kInMatUnitWeight])))
            showCannotWrite(notifier, result);
    }
    // The inputs are saved after every run, with or without a result, so that the next opening can
    // start from them.
    const fs::path inputFile = floatingSideFile(ds, ".KFD");
    if (!platform::writeTextLines(inputFile, floatingInputLines(inputs))) showCannotWrite(notifier, inputFile);
    return out;
}

}  // namespace design
