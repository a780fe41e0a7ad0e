// The ground conditions page: the section-type sub-tab, fill and store of a section, the
// layout and level table, the derived values, the hints, the friction-angle dialog and the
// page's installation.
#include "design/pages/ground_conditions_page.h"

#include "design/drawing/picture_source.h"
#include "design/drawing/section_view.h"
#include "design/model/bearing_factors.h"
#include "design/model/n_value_phi.h"
#include "design/pages/ground_sketches.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/focus_rules.h"
#include "design/widgets/number_boxes.h"
#include "platform/numtext.h"

#include <QButtonGroup>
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
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace design {

using form::controlName;
using form::u;

namespace {

std::string nameOf(const char* prefix, int i) { return controlName(prefix, i).toStdString(); }

// The index of a control of an array by its name ("txt_gm4_12" -> 12), -1 for another name.
int indexOf(const std::string& name, const char* prefix) {
    // The underscore counts as part of the prefix, so "txt_gm4_12" leaves "12" for stoi. A
    // matching name without a number makes stoi throw and gives -1 too.
    const std::string p = std::string(prefix) + "_";
    if (name.rfind(p, 0) != 0) return -1;
    try {
        return std::stoi(name.substr(p.size()));
    } catch (...) {
        return -1;
    }
}

// Keeps the first box of the factor table for the page to show later, and drops every box
// after it: the table is looked up on every keystroke, and the boxes only say that it could
// not be read (OK alone).
class GroundTableBoxKeeper : public platform::Notifier {
public:
    GroundTableBoxKeeper(std::optional<platform::MessageBoxRequest>& kept, bool& told) : kept_(kept), told_(told) {}
    using platform::Notifier::show;
    platform::Answer show(const platform::MessageBoxRequest& box) override {
        // told_ stays true after showTableBox has emptied kept_, so a later failed lookup does not
        // bring the box back.
        if (!told_) {
            told_ = true;
            kept_ = box;
        }
        return platform::defaultAnswer(box);
    }

private:
    std::optional<platform::MessageBoxRequest>& kept_;
    bool& told_;
};

// The boxes derive reads and may rewrite. The computed labels below are numbered apart from the
// boxes: lbl_gm4_17 is the computed φ, but txt_gm4_17 is αs.
constexpr int kDerivedFields[] = {11, 12, 13, 14, 19, 20, 21};
constexpr int kComputedLabels[] = {17, 18, 19, 26, 27};

}  // namespace

// Takes over two existing frames: drops their direct child labels, builds the controls, groups the
// options and connects the handlers last. Filling the lists during the build already changes their
// current index, which no handler hears yet.
GroundConditionsPage::GroundConditionsPage(QTabWidget* tab, QFrame* typesFrame, QFrame* sectionFrame, DataSet& ds,
                                           ShellNotifier& notifier, QLabel* hintPanel,
                                           std::function<void()> toTypesSubTab)
    : QObject(tab),
      tab_(tab),
      sectionFrame_(sectionFrame),
      ds_(ds),
      notifier_(notifier),
      hint_(hintPanel),
      toTypesSubTab_(std::move(toTypesSubTab)) {
    for (QFrame* f : {typesFrame, sectionFrame}) {
        for (QLabel* l : f->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) delete l;
        f->resize(px(11475), px(6435));
    }
    buildTypesFrame(typesFrame);
    buildSectionFrame(sectionFrame);
    // Ids follow the order of the names from 0, and the handlers calculate with them: in "kinds"
    // id 0 is opt_gm3_5, and id + 1 is the kind. Reordering a list would change what is shown and
    // stored.
    auto group = [this](const char* name, std::initializer_list<const char*> members) {
        auto* g = new QButtonGroup(this);
        int id = 0;
        for (const char* m : members) g->addButton(form_.option(m), id++);
        groups_[name] = g;
    };
    group("sections", {"opt_gm3_0", "opt_gm3_1", "opt_gm3_2", "opt_gm3_3", "opt_gm3_4"});
    group("kinds", {"opt_gm3_5", "opt_gm3_6", "opt_gm3_7", "opt_gm3_8", "opt_gm3_9", "opt_gm3_10"});
    group("factorSource", {"Opt_Jb_NrNq_0", "Opt_Jb_NrNq_1"});
    group("fishingMethod", {"Opt_gm4_0", "Opt_gm4_1"});
    group("nqRule", {"Opt_gm4_2", "Opt_gm4_3"});
    connectHandlers();
}

QButtonGroup* GroundConditionsPage::group(const std::string& name) const {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : it->second;
}

QLineEdit* GroundConditionsPage::field(int i) const { return form_.edit(nameOf("txt_gm4", i)); }
QLabel* GroundConditionsPage::computed(int i) const { return form_.label(nameOf("lbl_gm4", i)); }
std::string GroundConditionsPage::text(int i) const { return field(i)->text().toStdString(); }

void GroundConditionsPage::setFieldText(int i, const std::string& t) { field(i)->setText(u(t)); }

void GroundConditionsPage::setHint(const std::string& t) {
    if (hint_) hint_->setText(u(t));
}

// ---------------------------------------------------------------------------------------
// Handlers

void GroundConditionsPage::connectHandlers() {
    connect(form_.combo("cbo_gm3"), &QComboBox::currentIndexChanged, this, [this](int n) { countChosen(n); });
    // A change of choice toggles one button off and another on; acting on the second runs the
    // handler once. setChecked from code gives the signal too, so filling the page runs the same
    // handlers as a click.
    connect(group("sections"), &QButtonGroup::idToggled, this, [this](int s, bool on) {
        if (on) sectionChosen(s);
    });
    connect(group("kinds"), &QButtonGroup::idToggled, this, [this](int k, bool on) {
        if (on) kindChosen(k);
    });
    connect(form_.combo("cbo_gm4"), &QComboBox::currentIndexChanged, this, [this](int i) { formulaChosen(i); });
    connect(group("factorSource"), &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) factorSourceChosen();
    });
    for (int b = 0; b <= 4; ++b)
        connect(form_.button(nameOf("cmd_gm4", b)), &QPushButton::clicked, this, [this, b] { copyComputed(b); });
    connect(form_.button("cmd_gm4_5"), &QPushButton::clicked, this, [this] { openFrictionAngle(); });
    for (int i = 0; i < ground::kFieldCount; ++i) {
        QLineEdit* e = field(i);
        if (!e) continue;
        e->installEventFilter(this);
        // Installed after the page's filter, the number rule sees a focus loss first: the page
        // draws what the box shows once left.
        numberRule(e, [i](const QString& t) { return u(ground::leaveText(t.toStdString(), i)); });
        // textChanged also comes from setText, so boxes written by fillSection or by derive lead
        // back into derive, where filling_ and applying_ stop it.
        connect(e, &QLineEdit::textChanged, this, [this, i] { derive(i); });
    }
    form_.combo("cbo_gm4")->installEventFilter(this);
    form_.button("cmd_gm4_5")->installEventFilter(this);
    form_.widget("Fra_Jb_NrNq")->installEventFilter(this);
    for (int i = 0; i < 4; ++i) form_.option(nameOf("Opt_gm4", i))->installEventFilter(this);
}

bool GroundConditionsPage::eventFilter(QObject* watched, QEvent* event) {
    const std::string name = watched->objectName().toStdString();
    const int i = indexOf(name, "txt_gm4");
    switch (event->type()) {
    case QEvent::FocusIn:
        if (i >= 0) setHint(ground::groundHint(i));
        if (name == "cbo_gm4") setHint(ground::groundHint(41));
        if (name == "cmd_gm4_5") setHint(ground::groundHint(42));
        break;
    case QEvent::FocusOut:
        // ＤS1 (0) and ＤN1 (4) are the two boxes whose text drawSchematic hands to the level table.
        if (i >= 0 && focusMovedAway(static_cast<QFocusEvent*>(event)) && (i == 0 || i == 4)) drawSchematic(subTab_);
        break;
    // Children get paint events of their own, so swallowing the frame's event leaves its labels
    // and boxes visible.
    case QEvent::Paint:
        // The frames without a caption draw no box: their fields stand on the page.
        if (const int f = indexOf(name, "fra_gm4"); f >= 3 && f <= 6) return true;
        break;
    case QEvent::Enter:
        if (name == "Fra_Jb_NrNq") setHint(ground::groundHint(43));
        if (const int o = indexOf(name, "Opt_gm4"); o >= 0) setHint(ground::groundHint(50 + o));
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

// Section s has option s, label s + 1 and tab s + 1, as tab 0 holds the section types. With n = 3,
// options 0 to 2 and tabs 1 to 3 open.
void GroundConditionsPage::countChosen(int n) {
    form::clearOptions(group("sections"));
    for (int s = 0; s < ground::kSections; ++s) {
        form_.option(nameOf("opt_gm3", s))->setEnabled(s < n);
        form_.label(nameOf("lbl_gm3", s + 1))->setEnabled(s < n);
        tab_->setTabEnabled(s + 1, s < n);
    }
    // The group was cleared above, so this counts as a change even if the first section was chosen
    // before, and sectionChosen(0) runs.
    if (n > 0) form_.option("opt_gm3_0")->setChecked(true);
    // Takes back tabs the loop above opened: a section within the count but without a kind stays
    // closed until setKindCaption opens it.
    for (int k = 1; k <= ground::kSections; ++k)
        if (form_.label(nameOf("lbl_gm3", k))->text() == u(ground::kUnsetCaption)) tab_->setTabEnabled(k, false);
}

// Shows the section's kind in the kind options. Kinds count from 1 and their options from
// opt_gm3_5, so kind 3 checks opt_gm3_7. That fires kindChosen, which writes the kind's caption to
// this section. An unknown caption leaves the options as they are.
void GroundConditionsPage::sectionChosen(int s) {
    const std::string caption = form_.label(nameOf("lbl_gm3", s + 1))->text().toStdString();
    const std::optional<int> kind = ground::kindOfCaption(caption);
    if (!kind) return;
    if (*kind == 0)
        form::clearOptions(group("kinds"));
    else
        form_.option(nameOf("opt_gm3", *kind + 4))->setChecked(true);
}

void GroundConditionsPage::kindChosen(int k) {
    const int s = group("sections")->checkedId();
    if (s < 0) return;
    setKindCaption(s, ground::kindCaption(k + 1));
}

void GroundConditionsPage::setKindCaption(int s, const std::string& caption) {
    form_.label(nameOf("lbl_gm3", s + 1))->setText(u(caption));
    if (caption != ground::kUnsetCaption) tab_->setTabEnabled(s + 1, true);
}

void GroundConditionsPage::formulaChosen(int index) {
    // Index 6 is the seventh formula, stored as phiFormula 7. The button is set even during a
    // fill, when derive returns at once.
    form_.button("cmd_gm4_5")->setEnabled(index == 6);
    derive(11);
}

void GroundConditionsPage::factorSourceChosen() {
    const bool entered = form_.option("Opt_Jb_NrNq_0")->isChecked();
    field(13)->setEnabled(entered);
    field(14)->setEnabled(entered);
    derive(12);
}

void GroundConditionsPage::copyComputed(int button) {
    // Read in pairs by button number: button 3 copies label 26 into box 20. The added "0" turns a
    // label such as "0.00" into "0.000". Writing the box runs derive through textChanged.
    const int from[] = {17, 18, 19, 26, 27}, to[] = {12, 13, 14, 20, 21};
    setFieldText(to[button], computed(from[button])->text().toStdString() + "0");
}

bool GroundConditionsPage::tableFactors(double phi, double& nGamma, double& nQ) {
    // Taken before the lookup, since the keeper sets tableBoxTold_ itself. False here and a box
    // kept afterwards means that this call was the first to fail, so the timer is started once.
    const bool toldBefore = tableBoxTold_;
    GroundTableBoxKeeper boxes(tableBox_, tableBoxTold_);
    const bool read = bearingFactorsFromTable(phi, nGamma, nQ, boxes);
    // The box waits until the page that is being filled and laid out has been drawn.
    if (!toldBefore && tableBox_) QTimer::singleShot(0, this, [this] { showTableBox(); });
    return read;
}

void GroundConditionsPage::showTableBox() {
    if (!tableBox_) return;
    // Copied and cleared before the notifier is called, so that another call arriving meanwhile
    // finds nothing to show.
    const platform::MessageBoxRequest box = *tableBox_;
    tableBox_.reset();
    if (QWidget* top = tab_->window(); top->isVisible()) top->repaint();
    notifier_.show(box);
}

bool GroundConditionsPage::sectionHasSandPiles() const {
    if (subTab_ < 1 || subTab_ > ground::kSections) return false;
    const std::optional<int> kind =
        ground::kindOfCaption(form_.label(nameOf("lbl_gm3", subTab_))->text().toStdString());
    return kind && ground::kindHasSandPiles(*kind);
}

// Collects the texts of boxes and labels, lets ground::deriveOnChange change them in memory and
// writes the results back. index is the box that changed, or the one whose change a caller wants
// treated as such.
void GroundConditionsPage::derive(int index) {
    // During a fill the boxes still mix two sections. During the write-back below, each box
    // written would otherwise start another derivation inside this one.
    if (filling_ || applying_) return;
    ground::DerivedTexts t;
    for (int i : kDerivedFields) t.fields[i] = text(i);
    for (int i : kComputedLabels) t.labels[i] = computed(i)->text().toStdString();
    t.formulaIndex = form_.combo("cbo_gm4")->currentIndex();
    t.factorsFromTable = form_.option("Opt_Jb_NrNq_0")->isChecked();
    t.sandPiles = sectionHasSandPiles();
    ground::deriveOnChange(
        index, t, [this](double phi, double& g, double& q) { return tableFactors(phi, g, q); },
        ground::finiteFormulaFactors);
    applying_ = true;
    // setText moves the cursor to the end even when the text is equal, so an unchanged box is left
    // alone and typing in its middle can go on.
    for (int i : kDerivedFields)
        if (t.fields[i] != text(i)) setFieldText(i, t.fields[i]);
    for (int i : kComputedLabels) computed(i)->setText(u(t.labels[i]));
    applying_ = false;
}

// ---------------------------------------------------------------------------------------
// The friction-angle dialog

void GroundConditionsPage::openFrictionAngle() {
    const int s = subTab_ - 1;
    if (s < 0 || s >= ground::kSections) return;
    GroundSection& section = ds_.working.GroundSectionWorkingCopy[s];
    FrictionAngleData d = frictionAngleDataOf(section);
    const auto& open = windowServices().showFrictionAngle;
    if (!open) {
        showNotBuilt(notifier_, "内部摩擦角の設定");
        return;
    }
    // A result other than -1 leaves page and section as they were. On -1, φ goes into the box with
    // three decimals (32.5 as "32.500"), and the dialog's data goes straight into the working
    // section.
    if (open(d) != -1) return;
    setFieldText(12, platform::formatPattern(d.adoptedPhi(), "0.000"));
    storeFrictionAngleData(d, section);
}

// ---------------------------------------------------------------------------------------
// Fill and store

void GroundConditionsPage::fillSectionTypes() {
    if (toTypesSubTab_)
        toTypesSubTab_();
    else
        tab_->setCurrentIndex(0);
    const GroundSectionTable& table = ds_.groundSections;
    // Starts again from the stored table: edits in the working copy that storeSectionTypes has not
    // committed are overwritten.
    for (int s = 0; s < ground::kSections; ++s) ds_.working.GroundSectionWorkingCopy[s] = table.sections[s];
    const ground::SectionTypes types = ground::sectionTypesOf(table);
    for (int s = 0; s < ground::kSections; ++s) form_.label(nameOf("lbl_gm3", s + 1))->setText(u(types.captions[s]));
    QComboBox* count = form_.combo("cbo_gm3");
    {
        // Muted, so that countChosen runs once, from the call below, whether or not the index
        // changes. A stored count outside the list shows nothing and is treated as 0.
        QSignalBlocker quiet(count);
        count->setCurrentIndex(types.count >= 0 && types.count <= ground::kSections ? types.count : -1);
    }
    countChosen(count->currentIndex() < 0 ? 0 : count->currentIndex());
    // Cleared so that checking the first section is a change and fires sectionChosen. The tabs
    // come last, because countChosen and setKindCaption have already set them on the way.
    form::clearOptions(group("sections"));
    form::clearOptions(group("kinds"));
    if (types.count > 0) form_.option("opt_gm3_0")->setChecked(true);
    for (int k = 1; k <= ground::kSections; ++k) tab_->setTabEnabled(k, ground::sectionChoosable(types, k));
}

void GroundConditionsPage::storeSectionTypes() {
    ground::SectionTypes types;
    types.count = std::max(0, form_.combo("cbo_gm3")->currentIndex());
    for (int s = 0; s < ground::kSections; ++s)
        types.captions[s] = form_.label(nameOf("lbl_gm3", s + 1))->text().toStdString();
    // Commits the working copy, so the boxes of a section must have gone through storeSection
    // before. The refill then reads the table back, bringing working copy, captions and tabs in
    // line with it.
    ground::storeSectionTypes(types, ds_.working.GroundSectionWorkingCopy, ds_.groundSections);
    fillSectionTypes();
}

namespace {

// button(id) is null for an id outside the group, so an out-of-range stored value, or -1, shows no
// choice.
void selectOrClear(QButtonGroup* g, int id) {
    if (QAbstractButton* b = g->button(id))
        b->setChecked(true);
    else
        form::clearOptions(g);
}

}  // namespace

void GroundConditionsPage::fillSection(int s) {
    if (s < 0 || s >= ground::kSections) return;
    GroundSection& g = ds_.working.GroundSectionWorkingCopy[s];
    subTab_ = s + 1;
    filling_ = true;
    for (int i = 0; i < ground::kFieldCount; ++i)
        if (const double* v = ground::fieldOf(g, i)) setFieldText(i, ground::fieldText(*v, i));
    // Formulas 1 to 7 are list indexes 0 to 6; another value shows an empty list. formulaChosen is
    // called by hand because an unchanged index gives no signal and the dialog button must still
    // be set. factorSourceChosen below is called for the same reason.
    const int formula = g.bearing.phiFormula;
    form_.combo("cbo_gm4")->setCurrentIndex(formula >= 1 && formula <= 7 ? formula - 1 : -1);
    formulaChosen(form_.combo("cbo_gm4")->currentIndex());
    selectOrClear(group("factorSource"), g.bearing.factorSource);
    factorSourceChosen();
    selectOrClear(group("fishingMethod"), g.bearingMethod[0]);
    selectOrClear(group("nqRule"), g.bearingMethod[1] == 0 ? 0 : g.bearingMethod[1] == 1 ? 1 : -1);
    filling_ = false;
    // With the boxes complete, runs the derivations the fill held back: from the mean N value, φ
    // and φs.
    derive(11);
    derive(12);
    derive(19);
}

void GroundConditionsPage::storeSection(int s) {
    if (s < 0 || s >= ground::kSections) return;
    GroundSection& g = ds_.working.GroundSectionWorkingCopy[s];
    for (int i = 0; i < ground::kFieldCount; ++i)
        if (double* v = ground::fieldOf(g, i)) *v = boxNumber(field(i));
    // A list or option group showing nothing keeps the stored value (one out of range).
    if (const int f = form_.combo("cbo_gm4")->currentIndex(); f >= 0)
        g.bearing.phiFormula = static_cast<int16_t>(f + 1);
    if (const int m = group("factorSource")->checkedId(); m >= 0) g.bearing.factorSource = m == 0 ? 0 : 1;
    if (const int m = group("fishingMethod")->checkedId(); m >= 0) g.bearingMethod[0] = m == 0 ? 0 : 1;
    if (const int m = group("nqRule")->checkedId(); m >= 0) g.bearingMethod[1] = m == 0 ? 0 : 1;
}

// ---------------------------------------------------------------------------------------
// Layout and sketch

void GroundConditionsPage::showSketch(int picture) {
    picture_ = picture;
    const PictureSource* source = PictureSource::attach(sketch_, kGroundSketchWidth, groundSketchHeight(picture),
                                                        [picture](Canvas& c) { drawGroundSketch(c, picture); });
    sketch_->setPixmap(source->pixmap(Qt::black));
}

void GroundConditionsPage::layoutSection(int subTab) {
    subTab_ = subTab;
    sectionFrame_->setVisible(subTab > 0);
    // One frame serves all sections, so what the last kind hid has to come back before this kind
    // hides its own. Frame 9 is left out of both lists and stays hidden. Without a layout for the
    // caption, these frames remain shown.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}) form_.widget(nameOf("fra_gm4", i))->show();
    field(1)->show();
    form_.label("lbl_gm4_1")->show();
    if (subTab > 0) {
        const std::string caption = form_.label(nameOf("lbl_gm3", subTab))->text().toStdString();
        if (caption == ground::kUnsetCaption) sectionFrame_->hide();
        if (auto layout = ground::sectionLayout(caption, ds_.conditions.DesignStandard)) {
            for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}) {
                const bool shown = std::find(layout->frames.begin(), layout->frames.end(), i) != layout->frames.end();
                form_.widget(nameOf("fra_gm4", i))->setVisible(shown);
            }
            if (layout->frames67Top > 0)
                for (int i : {6, 7}) {
                    QWidget* w = form_.widget(nameOf("fra_gm4", i));
                    w->move(w->x(), px(layout->frames67Top));
                }
            showSketch(layout->picture);
            if (layout->hideDs2) {
                field(1)->hide();
                form_.label("lbl_gm4_1")->hide();
            }
        }
    }
    drawSchematic(subTab);
}

void GroundConditionsPage::drawSchematic(int subTab) {
    // The table's shapes and labels were built outside form_, so they are found by object name.
    // The cast in label fits the two Lbl_ prefixes; Shp_ and Lne_ are plain frames.
    auto find = [this](const char* prefix, int i) {
        return sectionFrame_->findChild<QWidget*>(controlName(prefix, i));
    };
    auto label = [&](const char* prefix, int i) { return static_cast<QLabel*>(find(prefix, i)); };
    const std::string caption =
        subTab > 0 ? form_.label(nameOf("lbl_gm3", subTab))->text().toStdString() : std::string("検討断面数");
    const ground::LevelTable t = ground::levelTable(caption, sectionView().blockYMin, text(0), text(4));
    label("Lbl_SijNm", 0)->setText(u(t.names[0]));
    label("Lbl_SijLv", 0)->setText(u(t.levels[0]));
    // Undoes the previous drawing: the texts of rows 1 and 2 go back to 600 and 900, where
    // buildSectionFrame put them, in case row 2 was raised.
    for (int i : {1, 2}) {
        for (const char* p : {"Lbl_SijNm", "Lbl_SijLv", "Shp_Sij", "Lne_Sij"}) find(p, i)->show();
        for (const char* p : {"Lbl_SijNm", "Lbl_SijLv"}) {
            QWidget* w = find(p, i);
            w->move(w->x(), px(300 + 300 * i));
        }
    }
    const std::optional<int> kind = ground::kindOfCaption(caption);
    // For a caption without a kind, row 0 is new while rows 1 and 2 stay shown with their earlier
    // texts.
    if (!kind || *kind == 0) return;
    for (int i : {1, 2}) {
        label("Lbl_SijNm", i)->setVisible(t.shown[i]);
        label("Lbl_SijLv", i)->setVisible(t.shown[i]);
        if (t.shown[i]) {
            label("Lbl_SijNm", i)->setText(u(t.names[i]));
            label("Lbl_SijLv", i)->setText(u(t.levels[i]));
        }
    }
    find("Shp_Sij", 2)->setVisible(t.row2Frame);
    find("Lne_Sij", 2)->setVisible(t.row2Frame);
    // 600 is the place of row 1, so the texts of row 2 move up into it.
    if (t.row2Raised)
        for (const char* p : {"Lbl_SijNm", "Lbl_SijLv"}) {
            QWidget* w = find(p, 2);
            w->move(w->x(), px(600));
        }
}

// ---------------------------------------------------------------------------------------
// Installation

void installGroundConditionsPage(MainWindow& window, ShellNotifier& notifier) {
    // The callbacks below keep copies of these pointers beyond this call. A QPointer reads as null
    // once its object is deleted, and they then do nothing.
    QPointer<MainWindow> w = &window;
    QPointer<GroundConditionsPage> page = new GroundConditionsPage(
        window.page(kPageGround), window.subTabFrame(kPageGround, 0), window.subTabFrame(kPageGround, 1),
        design::data(), notifier, window.findChild<QLabel*>("stv_gm_panel1"), [w] {
            if (w) w->showGroundSectionTypesTab();
        });
    PageServices& ps = pageServices();
    ps.fillGroundSectionTypes = [page] {
        if (page) page->fillSectionTypes();
    };
    ps.storeGroundSectionTypes = [page] {
        if (page) page->storeSectionTypes();
    };
    ps.fillGroundSection = [page](int s) {
        if (page) page->fillSection(s);
    };
    ps.storeGroundSection = [page](int s) {
        if (page) page->storeSection(s);
    };
    ps.layoutGroundSection = [page](int subTab) {
        if (page) page->layoutSection(subTab);
    };
}

}  // namespace design
