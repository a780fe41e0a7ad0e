// The rules of the design conditions page (page 0, tab_gm(0) "設計条件"), without widgets:
// which control shows which field of the data set and how (the fill as an ordered list of
// steps, the store from what the controls hold), the entry formats and checks of its boxes,
// and its hints. design_conditions_page.h moves the values in and out of the widgets.
#pragma once
#include "design/model/dataset.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace design {

// ---------------------------------------------------------------------------------------
// Option groups

// An option group of the page: its name and its members' control names, in the order of
// their positions (0, 1, ...).
struct OptionGroupDef {
    const char* name;
    std::vector<std::string> members;
};
const std::vector<OptionGroupDef>& designOptionGroups();
// The group of an option control ("Opt_gm1_9" -> "upperLevel"), and its position in it.
const OptionGroupDef* groupOfOption(std::string_view control, int* position = nullptr);

// The two items of the eccentricity lists Cbo_gm1(0..2).
inline constexpr std::array<const char*, 2> kEccentricityItems = {"B/6", "B/3"};

// ---------------------------------------------------------------------------------------
// Binding

// What the page's controls hold: box texts by control name, the selected position of each
// option group by group name (-1: none selected), check boxes, list indices.
struct PageControls {
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, int, std::less<>> groups;
    std::map<std::string, bool, std::less<>> checks;
    std::map<std::string, int, std::less<>> lists;
};

// One step of the fill: a box text, a group selection (position; -1 leaves the group as it
// is), a check box or a list index.
struct FillStep {
    enum Kind { Text, Group, Check, List } kind;
    std::string name;
    std::string text;
    int value = 0;
};

// Codes outside their list: a group or list shows its first member (a check box that holds
// its field's value, unticked) and the store writes the code back while that stays so and
// the user has not changed the control. By group, list or check-box name.
using KeptOptionCodes = std::map<std::string, int16_t, std::less<>>;

// The fill of the whole page in its order. `kept` receives the codes outside their lists.
std::vector<FillStep> designConditionsFill(const DataSet& ds, KeptOptionCodes& kept);
// The controls as they stand after the steps (no handlers run): for tests and the store.
PageControls controlsAfter(const std::vector<FillStep>& steps);
// The store: every bound field from the controls.
void storeDesignConditions(const PageControls& controls, const KeptOptionCodes& kept, DataSet& ds);

// True for the boxes of the page that hold a name (the job name, the tide levels' names, the
// case titles); every other box holds a number and takes only what forms one.
bool designTextBox(std::string_view control);

// The job name as stored: blanks around it trimmed, then every line break removed.
std::string storedJobName(std::string_view text);

// The cellular pull-out load layers of the store: the rows (top, bottom, above, submerged)
// that form a layer move up over dropped ones; the count of layers kept.
struct LoadLayerRow {
    double top = 0, bottom = 0, above = 0, submerged = 0;
};
int16_t storeLoadLayers(const std::array<LoadLayerRow, 3>& rows, DesignConditions& c);

// A number in the fixed format of `decimals` decimals ("0.000", "0.00", "0.0").
std::string fixedText(double value, int decimals);

// ---------------------------------------------------------------------------------------
// Formats on leaving a box

// The decimals a box shows again when the focus leaves it; nullopt: its text stays as typed.
// `reductionMode` is the selected position of Opt_YkTei (the uplift reduction).
std::optional<int> leaveDecimals(std::string_view box, int reductionMode);
// The text a box shows when the focus leaves it (the number rule let it go: a number or the
// empty text): the txt_gm1 boxes show their number, the empty text as 0; the other boxes
// with a format reformat a number and show the empty text as 0 too (which the page keeps for
// it), but the anchor angle, whose check refuses it; a text the program put there that is no
// number stays as it is.
std::string leaveText(std::string_view box, std::string_view text, int reductionMode);

// ---------------------------------------------------------------------------------------
// Entry checks

// A message box of a refused entry (OK button, the program's caption).
using CheckMessages = std::vector<std::string>;
// Anchor angle Txt_Anka(0): 0.0001 to 179.999, both included (an empty box is 0); a text
// that is no whole number is left to the number rule.
CheckMessages anchorAngleCheck(std::string_view text);
// Tide-level names txt_gm1(8..11): 15 bytes at most, no character that a file name cannot
// hold; both messages when both fail.
CheckMessages tideNameCheck(std::string_view text);

// ---------------------------------------------------------------------------------------
// Hints

// The hint of a box or option when it takes the focus; nullopt leaves the hint line as it
// is, an empty text clears it.
std::optional<std::string> focusHint(std::string_view control);
// The hint of the mouse over a frame or control; nullopt leaves the hint line as it is.
// `method` is the calculation method (0, 1, 2).
std::optional<std::string> mouseHint(std::string_view control, int method);
// The picture that the mouse over a control shows in pic_a or pic_b (1 to 8), 0 none.
int mousePicture(std::string_view control);
// The hints of the three methods.
const std::array<const char*, 3>& methodHints();

// ---------------------------------------------------------------------------------------
// Option logic that reads only selections

// The pressure-formula family: 0 port standard, 1 fishing port with the older formulas,
// 2 fishing port with the Goda formula. `standard` and `goda` are group positions.
int formulaFamily(int standard, int goda);
// Whether anchors can be used under a method (and the eccentricity check for 2018).
bool anchorsAvailable(int method, bool eccentricityCheck);
// The two pressure-intensity buttons Cmd_gm1(0), Cmd_gm1(1): entered intensities and at
// least one wave (tsunami) case ticked. `cases` are chk_gm1(0..23).
std::array<bool, 2> pressureIntensityButtons(bool entered, const std::array<bool, 24>& cases);
// The friction coefficients of the first `count` check points rounded to a step of 0.01.
void roundFrictionCoefficients(DataSet& ds);

}  // namespace design
