// The design conditions page: fill, store, the option logic of its handlers, the entry
// formats, checks and hints of its boxes, and its installation.
#include "design/pages/design_conditions_page.h"

#include "design/drawing/picture_source.h"
#include "design/pages/design_pictures.h"
#include "design/shell/dialogs.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/focus_rules.h"
#include "design/widgets/number_boxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace design {

using form::controlName;
using form::u;

namespace {

// The indices of the anchor tab's control arrays stay below this.
constexpr int kAnchorControls = 60;

std::string nameOf(const char* prefix, int i) { return controlName(prefix, i).toStdString(); }

// The Opt_gm1 groups: a click on any of them ends with the uplift options and the
// eccentricity-check logic.
bool isOptGm1Group(const std::string& group) {
    const OptionGroupDef* g = nullptr;
    for (const OptionGroupDef& d : designOptionGroups())
        if (group == d.name) g = &d;
    // The first member decides for the whole group, by the prefix of its control name. A group
    // that is not in the table is no Opt_gm1 group.
    return g && g->members.front().rfind("Opt_gm1_", 0) == 0;
}


}  // namespace

// The page is a child of its tab widget, so Qt deletes the two together. The steps below depend on
// their order: the notes go first, then the controls and groups are built, and only then are
// handlers connected to them.
DesignConditionsPage::DesignConditionsPage(QTabWidget* tab, const std::array<QFrame*, 8>& frames, DataSet& ds,
                                           ShellNotifier& notifier, QLabel* hintPanel, Neighbours neighbours)
    : QObject(tab), tab_(tab), ds_(ds), notifier_(notifier), hint_(hintPanel), neighbours_(std::move(neighbours)) {
    // The controls go in place of each frame's note.
    for (QFrame* f : frames) {
        // This must come before buildForms, or labels placed directly on a frame would be deleted
        // too. findChildren returns a finished list, so deleting its labels does not disturb the
        // loop.
        for (QLabel* l : f->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) delete l;
        f->resize(px(11400), px(6240));
    }
    // (The tab その他 takes the size of its report names: see buildTab7.)
    buildForms(frames);
    buildGroups();
    connectHandlers();
    // The start-up step: the uplift reduction and the block division are shown.
    widget("Fra_YkTei")->show();
    widget("Fra_BlkDv")->show();
}

QWidget* DesignConditionsPage::widget(const std::string& name) const { return form_.widget(name); }

QButtonGroup* DesignConditionsPage::group(const std::string& name) const {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------
// Fill and store

void DesignConditionsPage::fill() {
    // While the flag is set the option handlers still run, so the enabled states follow the data,
    // but they erase no kept codes and do not round the friction coefficients.
    filling_ = true;
    // The fill also writes kept_: codes found there later go back to the data set in store.
    const std::vector<FillStep> steps = designConditionsFill(ds_, kept_);
    for (const FillStep& s : steps) applyStep(s);
    // The second picture place starts with picture 6, the one mouseHint's companion mousePicture
    // gives for fra_b_0.
    showPicture(1, 6);
    filling_ = false;
}

// Sets one control; a change of an option or a check box runs its handler as a click does.
void DesignConditionsPage::applyStep(const FillStep& s) {
    switch (s.kind) {
    case FillStep::Text:
        // A name longer than its box shows from its first character, as typed.
        form_.edit(s.name)->setText(u(s.text));
        form_.edit(s.name)->setCursorPosition(0);
        break;
    case FillStep::Group:
        // A negative value leaves the group as it stands, and an id without a button is passed
        // over. A button that is already checked sends no signal, so its handler does not run
        // again.
        if (s.value >= 0)
            if (QAbstractButton* b = group(s.name)->button(s.value); b && !b->isChecked()) b->setChecked(true);
        break;
    case FillStep::Check: form_.check(s.name)->setChecked(s.value != 0); break;
    // setCurrentIndex does not send activated, the signal the lists are connected to, so filling a
    // list never erases its kept code.
    case FillStep::List: form_.combo(s.name)->setCurrentIndex(s.value); break;
    }
}

// Takes a snapshot of the controls, keyed by object name. Disabled and hidden controls are read as
// well, which is why the rules below move a selection away before they disable it. A group with
// nothing checked gives -1.
PageControls DesignConditionsPage::readControls() const {
    PageControls c;
    for (QLineEdit* e : tab_->findChildren<QLineEdit*>())
        c.texts[e->objectName().toStdString()] = e->text().toStdString();
    for (const auto& [name, g] : groups_) c.groups[name] = g->checkedId();
    for (QCheckBox* b : tab_->findChildren<QCheckBox*>()) c.checks[b->objectName().toStdString()] = b->isChecked();
    for (QComboBox* b : tab_->findChildren<QComboBox*>()) c.lists[b->objectName().toStdString()] = b->currentIndex();
    return c;
}

void DesignConditionsPage::store() {
    // A box still being typed in is left first: a calculation or a save started from the
    // menus reads what the boxes show.
    settleNumberBoxes(tab_);
    // kept_ goes along with the controls. The handlers have already dropped the codes of the
    // controls that the user changed, so only the untouched ones are still in it.
    storeDesignConditions(readControls(), kept_, ds_);
}

// Uses three decimals, the format that leaveDecimals gives this box, so the text does not change
// when the focus later passes through it.
void DesignConditionsPage::showCrownHeight(double level) { form_.edit("txt_gm1_5")->setText(u(fixedText(level, 3))); }

// ---------------------------------------------------------------------------------------
// Helpers

int DesignConditionsPage::selected(const std::string& name) const {
    QButtonGroup* g = group(name);
    // -1 stands both for an unknown group and for a group with nothing checked.
    return g ? g->checkedId() : -1;
}

bool DesignConditionsPage::isSelected(const char* option) const { return form_.option(option)->isChecked(); }

void DesignConditionsPage::select(const char* option) {
    // The handler of the option's group runs inside setChecked, before this returns. Callers
    // therefore have to expect a nested optionSelected and should set their own enabled states
    // afterwards.
    if (!isSelected(option)) form_.option(option)->setChecked(true);
}

void DesignConditionsPage::enable(std::initializer_list<const char*> names, bool on) {
    // Every name must be a control of this page, since the pointer is used without a null test.
    for (const char* n : names) widget(n)->setEnabled(on);
}

void DesignConditionsPage::setHint(const std::string& text) {
    // The panel is looked up by name at installation and may be absent; hints are then dropped.
    if (hint_) hint_->setText(u(text));
}

void DesignConditionsPage::showPicture(int index, int picture) {
    // index is the place on the page, 0 or 1, and picture is the drawing's number. The number is
    // captured by value, so the drawing function does not depend on this call's arguments.
    const PictureSource* source = PictureSource::attach(pictures_[index], kDesignPictureWidth, kDesignPictureHeight,
                                                        [picture](Canvas& c) { drawDesignPicture(c, picture); });
    pictures_[index]->setPixmap(source->pixmap(Qt::white));
}

std::array<std::string, 4> DesignConditionsPage::tideNames() const {
    std::array<std::string, 4> names;
    // Reads the boxes rather than the data set, so the dialogs get names that have not been stored
    // yet.
    for (int t = 0; t < 4; ++t) names[t] = form_.edit(nameOf("txt_gm1", 8 + t))->text().toStdString();
    return names;
}

// ---------------------------------------------------------------------------------------
// Handlers

void DesignConditionsPage::connectHandlers() {
    for (const auto& [name, g] : groups_) {
        // The lambda needs its own copy of the name: it outlives the loop, and a structured
        // binding cannot be captured portably.
        const std::string groupName = name;
        connect(g, &QButtonGroup::idToggled, this, [this, groupName](int id, bool on) {
            // One change sends two signals, one for the button going off and one for the button
            // going on. Only the second runs the rules.
            if (!on) return;
            // A control that changes outside the fill no longer keeps a code of its own.
            if (!filling_) kept_.erase(groupName);
            optionSelected(groupName, id);
        });
    }
    for (int i = 0; i < 24; ++i)
        connect(form_.check(nameOf("chk_gm1", i)), &QCheckBox::toggled, this,
                [this, i](bool on) { loadCaseClicked(i, on); });
    // toggled also fires when methodRules unticks the box, so the logic runs then too, not only
    // after a click.
    connect(form_.check("Chk_TNT"), &QCheckBox::toggled, this, [this] { eccentricityCheckLogic(); });
    connect(form_.check("Chk_Yat"), &QCheckBox::toggled, this, [this] {
        if (!filling_) kept_.erase("Chk_Yat");
    });
    for (int i = 0; i < 3; ++i) {
        const std::string list = nameOf("Cbo_gm1", i);
        // activated comes from the user only, so no test of filling_ is needed here.
        connect(form_.combo(list), &QComboBox::activated, this, [this, list] { kept_.erase(list); });
    }
    connect(form_.button("Cmd_AGm"), &QPushButton::clicked, this, [this] { openPartialFactors(); });
    connect(form_.button("Cmd_gm1_0"), &QPushButton::clicked, this, [this] { openPressureIntensities(0); });
    connect(form_.button("Cmd_gm1_1"), &QPushButton::clicked, this, [this] { openPressureIntensities(1); });
    // The button is enabled only while opt_c_11 is selected; see methodRules and the berm branch
    // of optionSelected.
    connect(form_.button("cmd_Urago"), &QPushButton::clicked, this,
            [this] { runOrNotBuilt(notifier_, windowServices().showBermResistance, "腹付工による検討"); });
    connect(form_.button("Command4"), &QPushButton::clicked, this, [this] { openCaseTitles(); });

    // Boxes: select-all, hints, formats and the two entry checks.
    leaveCheck_ = new LeaveCheck(this);
    // The filter goes on each box, as focusHint decides by name which of them have a hint. New
    // boxes must exist before this loop to be included.
    for (QLineEdit* e : tab_->findChildren<QLineEdit*>()) {
        selectAllOnFocus(e);
        e->installEventFilter(this);
    }
    leaveCheck_->watch(form_.edit("Txt_Anka_0"), [this] { return checkAnchorAngle(); });
    for (int t = 0; t < 4; ++t)
        leaveCheck_->watch(form_.edit(nameOf("txt_gm1", 8 + t)), [this, t] { return checkTideName(8 + t); });
    // Options and frames with hints or pictures.
    for (QRadioButton* o : tab_->findChildren<QRadioButton*>()) o->installEventFilter(this);
    for (QGroupBox* g : tab_->findChildren<QGroupBox*>()) g->installEventFilter(this);
    // Chk_Yat is the one check box with a mouse hint. Another one would need its own line here.
    form_.check("Chk_Yat")->installEventFilter(this);
}

// Only looks on: it sets hints and pictures, then passes each event on to the control.
bool DesignConditionsPage::eventFilter(QObject* watched, QEvent* event) {
    const std::string name = watched->objectName().toStdString();
    switch (event->type()) {
    case QEvent::FocusIn:
        // An empty hint is still set, which clears the panel. Only nullopt keeps the text that
        // stands there.
        if (auto hint = focusHint(name)) setHint(*hint);
        break;
    case QEvent::FocusOut:
        // The number boxes show their format again as their number rule lets them go.
        if (name == "txt_gm1_3" && focusMovedAway(static_cast<QFocusEvent*>(event))) setHint({});
        break;
    case QEvent::Enter:
        // The method is read at the moment the mouse enters, because the hint of Fra_Anka_5
        // changes with it.
        if (auto hint = mouseHint(name, selected("method"))) setHint(*hint);
        // Pictures 1 to 5 belong to the first place and 6 to 8 to the second. 0 ends the test, and
        // both places keep what they show.
        if (const int p = mousePicture(name)) showPicture(p <= 5 ? 0 : 1, p);
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

// Sends a group's change to its rule. Branches that return are complete; the standard, the formula
// and the other Opt_gm1 groups go on to the common tail. A group that has no branch does nothing.
void DesignConditionsPage::optionSelected(const std::string& group, int position) {
    if (group == "standard" || group == "godaFormula") {
        // The wave grids of the standard and formula now selected, then the standard's rule.
        const int16_t standard = isSelected("Opt_gm1_0") ? 1 : 2;
        const int16_t goda = isSelected("Opt_gm1_19") ? 0 : 1;
        // The formula is passed even when only the standard has changed, since the grids depend on
        // both. With Opt_gm1_0 and Opt_gm1_19 checked the call gets 1 and 0.
        callPage(pageServices().buildWaveGrids, standard, goda);
        if (group == "standard") standardClicked(position);
    } else if (group == "method") {
        methodRules(position);
        return;
    } else if (group.rfind("anchor", 0) == 0 || group == "tensionScope" || group == "horizontalForce" ||
               group == "horizontalMoment") {
        anchorOptionRules();
        return;
    } else if (group == "berm") {
        form_.button("cmd_Urago")->setEnabled(isSelected("opt_c_11"));
        return;
    } else if (group == "upliftReduction") {
        upliftReductionRule();
        return;
    } else if (group == "upliftSource" || group == "partialBreaking" || group == "aboveTide") {
        updateUpliftOptions();
        return;
    } else if (isOptGm1Group(group)) {
        opt1GroupRule(group, position);
    } else {
        return;
    }
    // The tail of every Opt_gm1 click.
    updateUpliftOptions();
    // Ends in updateAnchorOptions, so a click that reaches the tail also sets the enabled states
    // of the anchor tab again.
    eccentricityCheckLogic();
}

void DesignConditionsPage::standardClicked(int position) {
    const bool port = position == 0;
    widget("Fra_AGm")->setEnabled(port);
    // The choice goes back to Opt_AGm_0 before the options are disabled, as store reads disabled
    // options too. Returning to position 0 does not bring the earlier choice back.
    if (!port) select("Opt_AGm_0");
    enable({"Opt_AGm_0", "Opt_AGm_1", "Opt_AGm_2"}, port);
    enable({"fra_gm1_19", "Opt_gm1_19", "Opt_gm1_20"}, !port);
}

// method is the position in methodHints: 0 safety factors, 1 the H19 partial factors, 2 the H30
// load and resistance factors. Choices that the new method does not allow are reset first and
// disabled afterwards, so that no such choice is stored from a disabled control.
void DesignConditionsPage::methodRules(int method) {
    form_.button("Cmd_AGm")->setEnabled(method != 0);
    QCheckBox* tnt = form_.check("Chk_TNT");
    // If the box was ticked, this runs eccentricityCheckLogic at once, and with it
    // updateAnchorOptions, before the rest of this method.
    if (method != 2) tnt->setChecked(false);
    tnt->setEnabled(method == 2);
    if (neighbours_.fishingEccentricLoad) neighbours_.fishingEccentricLoad->setEnabled(method == 0);
    if (method != 2) select("opt_c_10");
    enable({"fra_c_5", "opt_c_10", "opt_c_11"}, method == 2);
    // Asked after the reset to opt_c_10 above, so the button cannot stay enabled for a selection
    // that has just been dropped.
    form_.button("cmd_Urago")->setEnabled(method == 2 && isSelected("opt_c_11"));
    // The second tab of the check points page is closed under method 2 only.
    if (neighbours_.checkPoints) neighbours_.checkPoints->setTabEnabled(1, method != 2);
    // Anchors: the selection, the frames of the allowable load, the enabled states.
    if (method == 1) select("Opt_Anka_1");
    anchorFrameVisibility();
    const bool available = method != 1;
    // Goes through every possible index, as the numbers of these arrays have gaps; the null test
    // passes over the missing ones. A control with an index of 60 or more would be left out.
    for (const char* prefix : {"Fra_Anka", "Opt_Anka", "Txt_Anka", "lbl_Anka"})
        for (int i = 0; i < kAnchorControls; ++i)
            if (QWidget* w = widget(nameOf(prefix, i))) w->setEnabled(available);
    // Opt_Anka_6 stays disabled under every method. It has to come after the loop, which would
    // enable it.
    widget("Opt_Anka_6")->setEnabled(false);
    // The position can be -1 when nothing is checked, which must not be used as an index.
    if (method >= 0 && method <= 2) setHint(methodHints()[method]);
}

void DesignConditionsPage::eccentricityCheckLogic() {
    const bool on = form_.check("Chk_TNT")->isChecked();
    // The three lists and their label can be used only while Chk_TNT is ticked.
    enable({"lbl_gm1_59", "Cbo_gm1_0", "Cbo_gm1_1", "Cbo_gm1_2"}, on);
    updateAnchorOptions();
}

void DesignConditionsPage::updateAnchorOptions() {
    // Unlike methodRules, which looks at the method alone, this also takes Chk_TNT into account.
    // Both end by setting the same controls, so the one that runs last decides.
    const bool available = anchorsAvailable(selected("method"), form_.check("Chk_TNT")->isChecked());
    // Comes before the loop: the handler of this option may change enabled states itself, and the
    // loop then sets the final ones.
    if (!available) select("Opt_Anka_1");
    anchorFrameVisibility();
    for (const char* prefix : {"Fra_Anka", "Opt_Anka", "Txt_Anka", "lbl_Anka"})
        for (int i = 0; i < kAnchorControls; ++i)
            if (QWidget* w = widget(nameOf(prefix, i))) w->setEnabled(available);
    widget("Opt_Anka_6")->setEnabled(false);
}

// Which frame of the allowable anchor load stands on the shared place.
void DesignConditionsPage::anchorFrameVisibility() {
    const bool h30 = selected("method") == 2, tieBar = isSelected("Opt_Anka_11");
    // Exactly one of the three frames is shown. Outside method 2 it is Fra_Anka_5; under method 2
    // it is Fra_Anka_12 with Opt_Anka_11 selected and Fra_Anka_11 without it.
    widget("Fra_Anka_5")->setVisible(!h30);
    widget("Fra_Anka_11")->setVisible(h30 && !tieBar);
    widget("Fra_Anka_12")->setVisible(h30 && tieBar);
}

void DesignConditionsPage::anchorOptionRules() {
    // The anchor tension on the check points page opens only when both options are selected, so it
    // is sent again on each anchor change.
    callPage(pageServices().enableCheckPointAnchorTension, isSelected("Opt_Anka_0") && isSelected("Opt_Anka_3"));
    if (isSelected("Opt_Anka_11")) {
        if (isSelected("Opt_Anka_10")) {
            notifier_.show(std::string(kAppTitle),
                           "タイブルアンカーでは「浮き上がりの考慮」は不要です。\n「考慮しない」に変更します。",
                           platform::Buttons::Ok, platform::Icon::Information);
            // Must come before the options are disabled. If the change brings this method in
            // again, Opt_Anka_10 is already off and the message is not repeated.
            select("Opt_Anka_9");
        }
        enable({"Fra_Anka_9", "Opt_Anka_9", "Opt_Anka_10", "lbl_Anka_26", "Txt_Anka_17"}, false);
    } else if (isSelected("Opt_Anka_12")) {
        enable({"Fra_Anka_9", "Opt_Anka_9", "Opt_Anka_10", "lbl_Anka_26"}, true);
        // The box is left out of the list above because it needs a second condition: it takes an
        // entry only while Opt_Anka_10 is selected.
        widget("Txt_Anka_17")->setEnabled(isSelected("Opt_Anka_10"));
    }
    anchorFrameVisibility();
    // isHidden tells whether the frame itself was hidden. isVisible would also be false whenever
    // another tab or page is in front, and the frame would then be disabled by mistake.
    widget("Fra_Anka_5")->setEnabled(!widget("Fra_Anka_5")->isHidden());
}

void DesignConditionsPage::updateUpliftOptions() {
    // Formula family 2 closes the uplift options below; the other families leave them open,
    // subject to the extra conditions on opt_a_1 and opt_a_6.
    const bool older = formulaFamily(selected("standard"), selected("godaFormula")) != 2;
    enable({"fra_a_3", "Chk_Yat", "Lbl_a_2"}, older);
    enable({"fra_a_1", "opt_a_3", "opt_a_4", "Lbl_a_3"}, older && !isSelected("opt_a_1"));
    enable({"fra_a_2", "opt_a_5", "opt_a_6", "Lbl_a_0", "Lbl_a_1", "Lbl_a_4", "txt_Yk"}, older);
    // These switches belong to opt_a_6 and open only with it, and only outside family 2.
    enable({"Fra_ykSw_0", "Fra_ykSw_1", "Opt_ykSw_0", "Opt_ykSw_1", "Opt_ykSw_2", "Opt_ykSw_3"},
           older && isSelected("opt_a_6"));
    // The source of the uplift stays selectable in every family.
    enable({"fra_a_0", "opt_a_0", "opt_a_1", "opt_a_2"}, true);
}

void DesignConditionsPage::updatePressureIntensityButtons() {
    std::array<bool, 24> cases{};
    for (int i = 0; i < 24; ++i) cases[i] = form_.check(nameOf("chk_gm1", i))->isChecked();
    // The two buttons depend on Opt_gm1_8 and on all 24 load cases together, so this has to run
    // after a change of either. The first result is for the wave pressure button, the second for
    // the tsunami button.
    const auto on = pressureIntensityButtons(isSelected("Opt_gm1_8"), cases);
    form_.button("Cmd_gm1_0")->setEnabled(on[0]);
    form_.button("Cmd_gm1_1")->setEnabled(on[1]);
}

void DesignConditionsPage::loadCaseClicked(int index, bool on) {
    updatePressureIntensityButtons();
    // A tsunami case goes to the wave page's switch of the same case.
    if (index % 6 == 4) callPage(pageServices().mirrorTsunamiCase, index / 6, on);
    // The 24 boxes come in four groups of six, and the last two of each group are the tsunami
    // cases. Boxes 4, 10, 16 and 22 go to switches 0 to 3, and boxes 5, 11, 17 and 23 to switches
    // 4 to 7. This also happens during the fill, which brings the wave page into line.
    if (index % 6 == 5) callPage(pageServices().mirrorTsunamiCase, index / 6 + 4, on);
}

void DesignConditionsPage::upliftReductionRule() {
    // Opt_YkTei_0 means no reduction, so the ratio and the check point levels are closed with it.
    const bool reduced = !isSelected("Opt_YkTei_0");
    enable({"Txt_YkTeiRt", "Lbl_a_5", "Fra_YkTeiLv", "Opt_YkTeiLv_0", "Opt_YkTeiLv_1", "Opt_YkTeiLv_2", "Opt_YkTeiLv_3",
            "Opt_YkTeiLv_4"},
           reduced);
    QLineEdit* n = form_.edit("Txt_YkTeiRt");
    // The number of decimals depends on the kind of reduction, so the text is formatted again on
    // each change. A ratio of 0.333 shows as 0.3 once mode 2 is chosen, and it is this shown text
    // that is stored.
    n->setText(u(leaveText("Txt_YkTeiRt", n->text().toStdString(), selected("upliftReduction"))));
}

void DesignConditionsPage::opt1GroupRule(const std::string& group, int position) {
    if (group == "ksnOutput") {
        QTabWidget* waves = neighbours_.waves;
        if (!waves) return;
        // The third and fourth tabs of the wave page can be used only with position 1.
        waves->setTabEnabled(2, position == 1);
        waves->setTabEnabled(3, position == 1);
        if (position == 0 && waves->currentIndex() != 0) {
            // Not a click on the wave page's tabs: the frame in front of this page stays usable.
            QSignalBlocker quiet(waves);
            waves->setCurrentIndex(0);
        }
    } else if (group == "dynamicGround") {
        // A box that belongs to an option opens only while the option is selected. When it closes
        // it keeps its text, and readControls still reads it.
        enable({"lbl_gm1_1", "txt_gm1_3", "txt_gm1_4", "lbl_gm1_26", "lbl_gm1_27"}, isSelected("Opt_gm1_6"));
    } else if (group == "intensitySource") {
        updatePressureIntensityButtons();
    } else if (group == "upperLevel") {
        enable({"lbl_gm1_15", "txt_gm1_5"}, isSelected("Opt_gm1_10"));
    } else if (group == "lowerLevel") {
        enable({"lbl_gm1_23", "txt_gm1_6"}, isSelected("Opt_gm1_12"));
    } else if (group == "reactionWidth") {
        enable({"lbl_gm1_24", "txt_gm1_7"}, isSelected("Opt_gm1_14"));
    } else if (group == "pressureReduction") {
        // The test is reversed here: Opt_gm1_17 is the option that closes the boxes, and the
        // others open them.
        enable({"lbl_gm1_37", "lbl_gm1_38", "lbl_gm1_39", "txt_gm1_16", "txt_gm1_17", "txt_gm1_18"},
               !isSelected("Opt_gm1_17"));
    } else if (group == "caissonCut") {
        // Opt_gm1_36 is the cut by a given range, so only then are the four X coordinates needed.
        enable({"txt_gm1_19", "txt_gm1_20", "txt_gm1_21", "txt_gm1_22", "lbl_gm1_54", "lbl_gm1_55", "lbl_gm1_56",
                "lbl_gm1_57"},
               isSelected("Opt_gm1_36"));
    } else if (group == "frictionDigits") {
        // A user's choice only: filling the page never changes the check points' values.
        if (position == 0 && !filling_) roundFrictionCoefficients(ds_);
    } else if (group == "rearUpperLevel") {
        enable({"lbl_gm1_52", "txt_gm1_23"}, isSelected("Opt_gm1_40"));
    } else if (group == "rearLowerLevel") {
        enable({"lbl_gm1_58", "txt_gm1_24"}, isSelected("Opt_gm1_42"));
    }
}

// ---------------------------------------------------------------------------------------
// Dialogs

void DesignConditionsPage::openPartialFactors() {
    const int method = selected("method");
    WindowServices& ws = windowServices();
    // Method 0 has no partial factors and opens nothing; methodRules disables the button for it.
    // Only the 2007 dialog is given the tide names.
    if (method == 1) runOrNotBuilt(notifier_, ws.showPartialFactors2007, "部分係数設定", tideNames());
    if (method == 2) runOrNotBuilt(notifier_, ws.showPartialFactors2018, "部分係数設定（H30港湾基準）");
}

// htSw is 0 for the wave pressure values and 1 for the tsunami values. Names, levels and cases are
// taken from the page as it stands, without storing it first.
void DesignConditionsPage::openPressureIntensities(int htSw) {
    std::array<std::string, 4> levels;
    // The levels are the texts of txt_gm1_12 to txt_gm1_15, passed on unconverted.
    for (int t = 0; t < 4; ++t) levels[t] = form_.edit(nameOf("txt_gm1", 12 + t))->text().toStdString();
    std::array<bool, 24> cases{};
    for (int i = 0; i < 24; ++i) cases[i] = form_.check(nameOf("chk_gm1", i))->isChecked();
    runOrNotBuilt(notifier_, windowServices().showPressureIntensities,
                  htSw == 0 ? "強度値入力-波圧時" : "強度値入力-津波時", htSw, tideNames(), levels, cases);
}

// The case-title dialog on the page's own heading order and print; after "O K" the page
// shows the dialog's choice, so that the next store keeps it.
void DesignConditionsPage::openCaseTitles() {
    // The whole page is stored into a copy and only the two heading fields are taken over. Other
    // entries on the page do not reach the data set until the next store.
    DataSet copy = ds_;
    storeDesignConditions(readControls(), kept_, copy);
    ds_.report.CaseOrder = copy.report.CaseOrder;
    ds_.report.headingSwitch = copy.report.headingSwitch;
    // When the dialog is given up, the page is left alone.
    if (!editCaseTitles(tab_->window(), ds_)) return;
    // A separate map, because the fill writes the codes of all its controls, and those in kept_
    // must stay for the controls that are not applied here.
    KeptOptionCodes kept;
    // Only the two heading groups are applied. Applying every step would replace entries on the
    // page that have not been stored yet.
    for (const FillStep& s : designConditionsFill(ds_, kept))
        if (s.kind == FillStep::Group && (s.name == "caseOrder" || s.name == "heading")) {
            kept_.erase(s.name);
            if (auto k = kept.find(s.name); k != kept.end()) kept_[s.name] = k->second;
            applyStep(s);
        }
}

// ---------------------------------------------------------------------------------------
// Entry checks

bool DesignConditionsPage::checkAnchorAngle() {
    const CheckMessages m = anchorAngleCheck(form_.edit("Txt_Anka_0")->text().toStdString());
    for (const std::string& text : m)
        notifier_.show(std::string(kAppTitle), text, platform::Buttons::Ok, platform::Icon::Warning);
    // True accepts the entry. The messages are shown before this returns, so the user has read the
    // reason by the time the leave check gets its answer.
    return m.empty();
}

// index is the number of the box, 8 to 11, not that of the tide. A name that is both too long and
// has a forbidden character brings two messages, one after the other.
bool DesignConditionsPage::checkTideName(int index) {
    const CheckMessages m = tideNameCheck(form_.edit(nameOf("txt_gm1", index))->text().toStdString());
    for (const std::string& text : m)
        notifier_.show(std::string(kAppTitle), text, platform::Buttons::Ok, platform::Icon::Warning);
    return m.empty();
}

// ---------------------------------------------------------------------------------------
// Installation

void installDesignConditionsPage(MainWindow& window, ShellNotifier& notifier) {
    std::array<QFrame*, 8> frames{};
    for (int i = 0; i < 8; ++i) frames[i] = window.subTabFrame(kPageDesignConditions, i);
    DesignConditionsPage::Neighbours n;
    // These neighbours are optional to the page: its handlers test each pointer before they use
    // it.
    n.checkPoints = window.page(kPageCheckPoints);
    n.waves = window.page(kPageWaves);
    n.fishingEccentricLoad = window.menuAction("henshin_OLD");
    // The QPointer turns null when the page is deleted along with its tab widget. The services
    // below keep copies of it, so a late call does nothing instead of reaching a deleted page.
    QPointer<DesignConditionsPage> page =
        new DesignConditionsPage(window.page(kPageDesignConditions), frames, design::data(), notifier,
                                 window.findChild<QLabel*>("stv_gm_panel1"), n);
    // These entries let the rest of the program fill and store the page without knowing its class.
    // Installing the page again would replace them.
    PageServices& ps = pageServices();
    ps.fillDesignConditionsPage = [page] {
        if (page) page->fill();
    };
    ps.storeDesignConditionsPage = [page] {
        if (page) page->store();
    };
    ps.showCrownHeight = [page](double level) {
        if (page) page->showCrownHeight(level);
    };
}

}  // namespace design
