// The wave conditions page: fill, store, the grid builders, the copy command and the
// handlers of its controls.
#include "design/pages/wave_conditions_page.h"

#include "design/drawing/section_view.h"
#include "design/pages/fishing_wave_grids.h"
#include "design/pages/page_hooks.h"
#include "design/pages/port_wave_grids.h"
#include "design/pages/tsunami_tab.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/focus_rules.h"
#include "design/widgets/number_boxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <string>

namespace design {

using form::controlName;
using form::u;

namespace {

// The room a cell's text needs beyond its own width (the cell's margins), in pixels.
constexpr int kWaveLabelCellPadding = 8;

std::string text(const QLineEdit* e) { return e->text().toStdString(); }

// The index N of a control named "<prefix>N"; -1 for another name.
int indexAfter(const QString& name, const char* prefix) {
    // The prefix must include its last underscore: "txt_gm2_15" with "txt_gm2_" gives 15, while
    // "txt_gm21" does not match and gives -1. A remainder that is not a number gives -1 as well.
    if (!name.startsWith(QLatin1String(prefix))) return -1;
    bool ok = false;
    const int n = name.mid(static_cast<int>(qstrlen(prefix))).toInt(&ok);
    return ok ? n : -1;
}

}  // namespace

// The order of the steps matters. The notes are deleted before buildForms, because the search
// would also remove labels that sit directly in a frame. The number rules need the boxes to exist,
// and connectHandlers looks its controls up by name. The tsunami tab is created after the loop
// over the line edits, so that loop does not reach boxes it adds.
WaveConditionsPage::WaveConditionsPage(QTabWidget* tab, const std::array<QFrame*, 4>& frames, DataSet& ds,
                                       ShellNotifier& notifier, QLabel* hintPanel)
    : QObject(tab), frames_(frames), ds_(ds), notifier_(notifier), hint_(hintPanel) {
    // The four tabs get their controls in place of the frame's note.
    for (int k : {0, 1, 2, 3})
        for (QLabel* l : frames[k]->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) delete l;
    // The layout for the initial window size is dereferenced without a test, so frameLayout must
    // give a result for that size.
    const WavesLayout design =
        frameLayout(kInitialWidthPixels * kTwipsPerPixel, kInitialHeightPixels * kTwipsPerPixel)->waves;
    // Each frame takes its own width, but all four take the height of the fatigue frame.
    frames[0]->resize(px(design.designFrame.width), px(design.fatigueFrame.height));
    frames[1]->resize(px(design.tsunamiFrame.width), px(design.fatigueFrame.height));
    frames[2]->resize(px(design.limitFrame.width), px(design.fatigueFrame.height));
    frames[3]->resize(px(design.fatigueFrame.width), px(design.fatigueFrame.height));
    buildForms(frames);
    // The boxes of the page hold numbers: the number rule, and the format of those that show
    // one once left.
    for (QFrame* frame : frames)
        for (QLineEdit* e : frame->findChildren<QLineEdit*>()) {
            const QString name = e->objectName();
            // The format stays unset for boxes that match neither test below. The fatigue level
            // box has a branch of its own because it may stay empty, while the numbered boxes turn
            // an empty text into 0.000.
            FocusOutFormat format;
            if (name == QLatin1String("txt_gm21"))
                format = [](const QString& t) { return u(fatigueTideLevelText(t.toStdString())); };
            else if (const int i = indexAfter(name, "txt_gm2_"); i == 2 || i == 3 || i == 7 || (i >= 9 && i <= 15))
                format = [](const QString& t) { return u(waveNumberText(waveNumber(t.toStdString()))); };
            numberRule(e, format);
        }
    buildGrids(frames);
    tsunami_ = new TsunamiTab(frames[1], ds, hintPanel);
    connectHandlers();
    applyLayout(design);
}

// ---------------------------------------------------------------------------------------
// Fill and store

void WaveConditionsPage::fill() {
    // A pair that fits no variant skips the common fields and hides the buttons, but still gets
    // grids, since buildWaveGrids falls back to the Goda set.
    const int16_t standard = ds_.conditions.DesignStandard, godaSwitch = ds_.waves.fishingPortGoda;
    const std::optional<WaveVariant> v = waveVariant(standard, godaSwitch);
    // The installation's switches: the depth-d level box and the Sato check box.
    const FeatureSwitches& sw = featureSwitches();
    // While hidden, the box still holds text that storeCommonFields reads; storePortCommonFields
    // drops it because it gets the same switch as a parameter.
    for (const char* name : {"lbl_gm2_25", "txt_gm2_15"}) {
        form_.widget(name)->setVisible(sw.depthLevelInput);
        form_.widget(name)->setEnabled(sw.depthLevelInput);
    }
    form_.widget("Chk_gm2_8")->setVisible(sw.satoLambdaSplit);
    if (v) {
        showVariant(*v);
        fillCommonFields(*v);
    }
    const bool hbButtons = v && waveVariantLook(*v).hbButtons;
    for (const char* name : {"Lbl_GenA", "Cmd_GenA", "Lbl_GenB", "Cmd_GenB"}) form_.widget(name)->setVisible(hbButtons);
    // The first element stands for all ranks, because the store copies it to the others in use.
    form_.edit("txt_gm21")->setText(u(waveNumberText(ds_.limitStateWaves.fatigueSets.setLevel[0])));
    // When the variant differs from the one last built, this fills the common fields a second
    // time. Both fills read the same data set, so the result is the same.
    buildWaveGrids(standard, godaSwitch);
    buildTsunamiGrids();
    showWallLevels(v);
}

void WaveConditionsPage::store() {
    // A box still being typed in is left first (a calculation started from the menus).
    for (QFrame* frame : frames_) settleNumberBoxes(frame);
    // Worked out once, so that the three grids and the common fields are all stored under the same
    // variant.
    const std::optional<WaveVariant> v = waveVariant(ds_.conditions.DesignStandard, ds_.waves.fishingPortGoda);
    // A data set that fits no variant keeps its waves: no grid and no common field is read.
    if (v) storeWaveGrids(kBasicWaves, *v);
    if (v) storeCommonFields(*v);
    if (v) storeWaveGrids(kLimitStateWaves, *v);
    // Has to come before copyCommonWaveValues, which spreads this first element over the other
    // ranks.
    ds_.limitStateWaves.fatigueSets.setLevel[0] = waveNumber(text(form_.edit("txt_gm21")));
    if (v) storeWaveGrids(kFatigueWaves, *v);
    // Comes after the grids and the common fields because it reads the levels, the mound width,
    // the codes and the rank count from the data set, not from the controls.
    copyCommonWaveValues(featureSwitches().depthLevelInput, ds_);
    storeTsunamiGrids();
}

void WaveConditionsPage::fillCommonFields(WaveVariant v) {
    auto setText = [this](const char* name, const std::string& s) { form_.edit(name)->setText(u(s)); };
    // An id without a button, such as -1, clears the group; otherwise the selection of the
    // previous data set would stay on show.
    auto select = [](QButtonGroup* g, int id) {
        if (QAbstractButton* b = g->button(id))
            b->setChecked(true);
        else
            form::clearOptions(g);
    };
    switch (v) {
    case WaveVariant::Port: {
        // Checking a button from code does not emit idClicked, so the captions and the Sato box
        // are brought up to date by calling applyFormulaOption directly.
        const PortCommonFields f = portCommonFieldsOf(ds_);
        setText("txt_gm2_2", f.levelC);
        setText("txt_gm2_3", f.levelD);
        setText("txt_gm2_7", f.moundWidth);
        setText("txt_gm2_15", f.impulsiveLevel);
        setText("txt_gm2_11", f.slopeX);
        form_.check("Chk_gm2_8")->setChecked(f.satoSplit);
        select(formulaGroup_, f.formulaOption);
        applyFormulaOption(f.formulaOption);
        break;
    }
    case WaveVariant::OldFishing: {
        const OldFishingCommonFields f = oldFishingCommonFieldsOf(ds_);
        setText("txt_gm2_9", f.levelA);
        setText("txt_gm2_10", f.levelB);
        // The control is looked up by its own number, not by k: position 5 is cbo_gm2_6. Index -1
        // leaves the list without a selection. Setting the index does not emit activated, so
        // rockFoundedChanged is called by hand afterwards.
        const auto& combos = oldFishingCombos();
        for (int k = 0; k < kFishingCombos; ++k)
            form_.combo(controlName("cbo_gm2", combos[k].control).toStdString())->setCurrentIndex(f.combos[k]);
        select(oldOvertopping_, f.overtopping);
        rockFoundedChanged(2);
        break;
    }
    case WaveVariant::Goda: {
        const GodaCommonFields f = godaCommonFieldsOf(ds_);
        setText("txt_gm2_13", f.levelC);
        setText("txt_gm2_14", f.levelD);
        setText("txt_gm2_12", f.slopeX);
        // As in the older variant, the list is set from code, so the state of the overtopping
        // frame has to be refreshed explicitly below.
        form_.combo("cbo_gm2_10")->setCurrentIndex(f.rockFounded);
        select(godaOvertopping_, f.overtopping);
        rockFoundedChanged(10);
        break;
    }
    }
}

void WaveConditionsPage::storeCommonFields(WaveVariant v) {
    switch (v) {
    case WaveVariant::Port: {
        PortCommonFields f;
        f.levelC = text(form_.edit("txt_gm2_2"));
        f.levelD = text(form_.edit("txt_gm2_3"));
        f.moundWidth = text(form_.edit("txt_gm2_7"));
        f.impulsiveLevel = text(form_.edit("txt_gm2_15"));
        f.slopeX = text(form_.edit("txt_gm2_11"));
        // checkedId gives -1 when no option is selected, and the store then leaves the formula
        // pair alone.
        f.formulaOption = formulaGroup_->checkedId();
        f.satoSplit = form_.check("Chk_gm2_8")->isChecked();
        storePortCommonFields(f, featureSwitches().depthLevelInput, ds_);
        break;
    }
    case WaveVariant::OldFishing: {
        OldFishingCommonFields f;
        f.levelA = text(form_.edit("txt_gm2_9"));
        f.levelB = text(form_.edit("txt_gm2_10"));
        // The same walk over the table as in fillCommonFields, so index k means the same list in
        // both directions.
        const auto& combos = oldFishingCombos();
        for (int k = 0; k < kFishingCombos; ++k)
            f.combos[k] = form_.combo(controlName("cbo_gm2", combos[k].control).toStdString())->currentIndex();
        f.overtopping = oldOvertopping_->checkedId();
        storeOldFishingCommonFields(f, ds_);
        break;
    }
    case WaveVariant::Goda: {
        GodaCommonFields f;
        f.levelC = text(form_.edit("txt_gm2_13"));
        f.levelD = text(form_.edit("txt_gm2_14"));
        f.slopeX = text(form_.edit("txt_gm2_12"));
        f.rockFounded = form_.combo("cbo_gm2_10")->currentIndex();
        f.overtopping = godaOvertopping_->checkedId();
        storeGodaCommonFields(f, ds_);
        break;
    }
    }
}

void WaveConditionsPage::showWallLevels(std::optional<WaveVariant> v) {
    // Without a variant the caption takes the one-line form and place.
    const bool twoLines = v && waveVariantLook(*v).wallLabelTwoLines;
    QLabel* l = form_.label("lbl_gm2_22");
    if (twoLines)
        l->setGeometry(form::pxRect(9540, 720, 1980, 405));
    else
        l->setGeometry(form::pxRect(7200, 180, 4200, 195));
    // The levels come from the section view, not from the data set, so the label is as current as
    // that view at the moment of the call.
    const SectionViewState& view = sectionView();
    l->setText(u(wallLevelCaption(view.blockYMax, view.blockYMin, twoLines)));
}

// ---------------------------------------------------------------------------------------
// Grids

void WaveConditionsPage::buildWaveGrids(int16_t standard, int16_t godaSwitch) {
    // All grids of all variants are hidden first. buildWaveGrid turns on just the one it fills,
    // which leaves one grid per kind on show.
    for (auto& kind : grids_)
        for (EditGrid* g : kind) {
            g->hide();
            g->setRedraw(false);
        }
    // Always a valid index, even for a pair that fits no variant, so a grid exists for each of the
    // three kinds below.
    const int set = waveGridSet(standard, godaSwitch);
    for (int kind = 0; kind < 3; ++kind) {
        EditGrid& grid = *grids_[kind][set];
        switch (static_cast<WaveVariant>(set)) {
        case WaveVariant::Port: buildPortWaveGrid(kind, grid); break;
        case WaveVariant::OldFishing: buildOldFishingWaveGrid(kind, grid); break;
        case WaveVariant::Goda: buildGodaWaveGrid(kind, grid); break;
        }
    }
    // A new variant shows its own common fields: fill them from the data set, so that a
    // store before the page's next fill writes back what the data set holds.
    const std::optional<WaveVariant> v = waveVariant(standard, godaSwitch);
    // The comparison keeps values typed into the common fields when the grids are rebuilt for the
    // same variant. A pair that fits none empties builtVariant_, so going back to the former
    // variant fills the fields again.
    if (v && v != builtVariant_) fillCommonFields(*v);
    builtVariant_ = v;
}

// The layout and the row texts come from the variant's own grid rules. The number passed after the
// kind is the variant's enum value, under which storeWaveGrids later looks up the kept codes.
void WaveConditionsPage::buildPortWaveGrid(int kind, EditGrid& grid) {
    buildWaveGrid(kind, 0, portGridLayout(kind), portGridRows(kind, ds_), grid);
}

void WaveConditionsPage::buildOldFishingWaveGrid(int kind, EditGrid& grid) {
    buildWaveGrid(kind, 1, oldFishingGridLayout(kind), oldFishingGridRows(kind, ds_), grid);
}

void WaveConditionsPage::buildGodaWaveGrid(int kind, EditGrid& grid) {
    buildWaveGrid(kind, 2, godaGridLayout(kind), godaGridRows(kind, ds_), grid);
}

void WaveConditionsPage::buildWaveGrid(int kind, int set, const WaveGridLayout& l, const WaveGridRows& rows,
                                       EditGrid& grid) {
    // Redrawing stays off until all the cells are in, so the half-built grid is not painted.
    grid.setRedraw(false);
    grid.clear();
    grid.setColumnCount(l.columns);
    grid.setRowCount(l.rows);
    grid.setFixedRows(1);
    grid.setFixedColumns(l.fixedColumns);
    for (int c = 0; c < l.columns; ++c) grid.setText(0, c, u(l.headings[c]));
    for (int c : l.centred) grid.setColumnAlignment(c, Qt::AlignCenter);
    grid.setHeadingAlignment(Qt::AlignCenter);
    grid.setRowHeightTwips(0, kHeadingRowHeight);
    grid.setDataRowHeightTwips(l.dataRowHeight);
    for (int c = 0; c < l.columns; ++c) {
        grid.setColumnWidthTwips(c, l.widths[c]);
        // A column needs both its flag and a width above zero to be shown.
        grid.setColumnShown(c, l.shown[c] && l.widths[c] > 0);
        if (!l.choices[c].empty()) grid.setChoiceColumn(c, u(l.choices[c]));
        // Every column but the labels and the choices holds numbers.
        grid.setNumberColumn(c, c >= l.fixedColumns && l.choices[c].empty());
        // A number left in a cell shows as the page shows the grid's numbers.
        grid.setNumberFormat(c, [](const QString& t) { return u(waveNumberText(waveNumber(t.toStdString()))); });
        grid.setColumnHint(c, u(l.hints[c]));
    }
    // The row labels stand whole: the label column grows past its layout width where a label
    // ("終局限界／H.W.L.", a tide name of 15 bytes) needs more at the grid's font.
    const QFontMetrics fm(grid.font());
    // Each row text holds its cells separated by tabs, so the part before the first tab is the
    // label. In a row without a tab, find returns npos and the whole text is measured.
    int widestLabel = 0;
    for (const std::string& row : rows.rows)
        widestLabel = std::max(widestLabel, fm.horizontalAdvance(u(row.substr(0, row.find('\t')))));
    // The measurement is in pixels and the layout in twips: a label 100 pixels wide asks for 108
    // pixels, converted to twips.
    const int labelWidth = (widestLabel + kWaveLabelCellPadding) * kTwipsPerPixel;
    // The layout width acts as a minimum, and a label column of width 0 stays as it is instead of
    // being widened.
    if (l.widths[0] > 0 && labelWidth > l.widths[0]) grid.setColumnWidthTwips(0, labelWidth);
    for (const GridLockRule& r : l.locks) grid.addLockRule(r.target, r.controlling, u(r.text));
    grid.setRowNumbering(l.rowNumbering);
    grid.setHintTarget(hint_);
    grid.setHintsShown(true);
    // Grid row 0 holds the headings, so the first data row goes to row 1.
    for (std::size_t i = 0; i < rows.rows.size(); ++i) grid.setRowText(static_cast<int>(i) + 1, u(rows.rows[i]));
    // Codes that their cells cannot show. storeWaveGrids hands them back to the store, so they
    // must be replaced together with the cells they belong to.
    kept_[kind][set] = rows.kept;
    grid.setRedraw(true);
    grid.show();
    // The message comes last, so the grid behind it is already complete and redrawing when it
    // opens.
    if (rows.rankCountCut > 0)
        notifier_.show(std::string(kAppTitle), fatigueRankCutMessage(), platform::Buttons::Ok, platform::Icon::Warning);
}

void WaveConditionsPage::buildTsunamiGrids() { tsunami_->build(); }

void WaveConditionsPage::storeTsunamiGrids() { tsunami_->store(); }

void WaveConditionsPage::storeWaveGrids(int kind, WaveVariant v) {
    const int set = static_cast<int>(v);
    EditGrid* grid = grids_[kind][set];
    // Ends an edit still open in a cell; without it the store would read the cell's earlier text.
    grid->commitEdit();
    // The store rules get the cells through this function, which reads the grid at each call and
    // keeps those rules free of widgets.
    const CellText cell = [grid](int row, int column) { return grid->text(row, column).toStdString(); };
    const int rows = grid->dataRowCount();
    switch (v) {
    // Grid, kept codes and store rule must all belong to the same variant, because the column
    // numbers mean different things in each.
    case WaveVariant::Port: storePortGrid(kind, cell, rows, kept_[kind][set], ds_); break;
    case WaveVariant::OldFishing: storeOldFishingGrid(kind, cell, rows, kept_[kind][set], ds_); break;
    case WaveVariant::Goda: storeGodaGrid(kind, cell, rows, kept_[kind][set], ds_); break;
    }
}

void WaveConditionsPage::copyBasicWavesToUltimate() {
    // The copy overwrites what was typed into the target rows, so nothing happens before the user
    // confirms. Only cells and kept codes change; the data set follows with the next store.
    const platform::Answer a =
        notifier_.show("確認", "基本設計 HWL/LWL の波浪条件を終局限界状態の波浪条件へコピーします。\nよろしいですか？",
                       platform::Buttons::OkCancel, platform::Icon::Question);
    if (a != platform::Answer::Ok) return;
    const std::optional<WaveVariant> v = waveVariant(ds_.conditions.DesignStandard, ds_.waves.fishingPortGoda);
    if (!v) return;
    const int set = static_cast<int>(*v);
    // The last column to copy in each variant's grid. Column 0 is left out because it holds the
    // row labels.
    const int last = *v == WaveVariant::Port ? 18 : *v == WaveVariant::OldFishing ? 9 : 14;
    EditGrid* from = grids_[kBasicWaves][set];
    EditGrid* to = grids_[kLimitStateWaves][set];
    // Both grids finish their edits first: the source so that its newest text is copied, the
    // target so that an open edit cannot later overwrite a copied cell.
    from->commitEdit();
    to->commitEdit();
    KeptCodes& fromKept = kept_[kBasicWaves][set];
    KeptCodes& toKept = kept_[kLimitStateWaves][set];
    // Rows 1 and 2 are the high and low water levels named in the question, and the copy relies on
    // both grids having them in the same rows and columns.
    for (int row = 1; row <= 2; ++row)
        for (int c = 1; c <= last; ++c) {
            to->setText(row, c, from->text(row, c));
            // A code that its cell cannot show goes with the cell.
            auto k = fromKept.find({row, c});
            // The erase matters as much as the copy: a code kept for the target's former text
            // would otherwise stay attached to the new one.
            if (k != fromKept.end())
                toKept[{row, c}] = k->second;
            else
                toKept.erase({row, c});
        }
}

void WaveConditionsPage::computeHbGroundLevels(HbCommand command) {
    // The command and the standard together decide the grid, the slope box and the column that
    // receives the result.
    const HbTarget t = hbTarget(command, ds_.conditions.DesignStandard);
    EditGrid* grid = grids_[t.kind][t.set];
    grid->commitEdit();
    QLineEdit* slope = form_.edit(controlName("txt_gm2", t.slopeBox).toStdString());
    // The slope may still be in the middle of being typed when the button is pressed, so the box
    // is settled before its text is read.
    settleNumberBox(slope);
    // Computed before the question, since the message is part of the proposal. On Cancel nothing
    // has been written yet.
    const HbProposal p = hbGroundLevels(
        t, text(slope), [grid](int row, int column) { return grid->text(row, column).toStdString(); },
        grid->dataRowCount(), ds_);
    if (notifier_.show("確認", p.message, platform::Buttons::OkCancel) != platform::Answer::Ok) return;
    // Only the proposed rows change, and only in the grid; the levels reach the data set when the
    // grid is stored.
    for (const auto& [row, level] : p.levels) grid->setText(row, t.levelAColumn, u(level));
}

// ---------------------------------------------------------------------------------------
// Handlers

void WaveConditionsPage::connectHandlers() {
    // idClicked reports clicks and not changes made from code, so filling the page does not
    // replace the hint.
    connect(formulaGroup_, &QButtonGroup::idClicked, this, [this](int id) { formulaOptionClicked(id); });
    connect(form_.check("Chk_gm2_8"), &QCheckBox::clicked, this, [this] { setHint(kSatoSplitHint); });
    // The two rock-founded lists, one for each fishing-port variant. activated fires on the user's
    // choice only, which is why the fill calls the handler itself.
    for (int c : {2, 10})
        connect(form_.combo(controlName("cbo_gm2", c).toStdString()), &QComboBox::activated, this,
                [this, c] { rockFoundedChanged(c); });
    connect(form_.button("Command1"), &QPushButton::clicked, this, [this] { copyBasicWavesToUltimate(); });
    // The service is looked up at the moment of the click, so it may be installed after this page
    // is built.
    connect(form_.button("Cmd_GenGai"), &QPushButton::clicked, this,
            [this] { runOrNotBuilt(notifier_, windowServices().showOtherForces, "限界状態時他外力の設定", 0); });
    const std::pair<const char*, HbCommand> hbButtons[] = {{"Cmd_gm2_0", HbCommand::PortBasic},
                                                           {"Cmd_gm2_1", HbCommand::GodaBasic},
                                                           {"Cmd_GenA", HbCommand::LimitState},
                                                           {"Cmd_GenB", HbCommand::Fatigue}};
    // The command is copied into the lambda, because the loop's binding no longer exists when the
    // button is clicked.
    for (const auto& [name, command] : hbButtons)
        connect(form_.button(name), &QPushButton::clicked, this, [this, c = command] { computeHbGroundLevels(c); });
    // Focus and mouse-over hints, the texts' formats.
    for (int i : {2, 3, 7, 9, 10, 11, 12, 13, 14, 15})
        form_.edit(controlName("txt_gm2", i).toStdString())->installEventFilter(this);
    form_.edit("txt_gm21")->installEventFilter(this);
    for (int c : {0, 1, 2, 3, 4, 6, 8, 9, 10})
        form_.combo(controlName("cbo_gm2", c).toStdString())->installEventFilter(this);
    // The mouse-over hint is found at button number minus 4 in formulaOptions(), so the buttons
    // watched here must stay within its six entries.
    for (int i = kFirstFormulaOption; i <= kIncompleteCoverOption; ++i)
        formulaGroup_->button(i)->installEventFilter(this);
    form_.check("Chk_gm2_8")->installEventFilter(this);
}

bool WaveConditionsPage::eventFilter(QObject* watched, QEvent* event) {
    // The filter tells its controls apart by object name, so renaming a control silently removes
    // its hint.
    const QString name = watched->objectName();
    switch (event->type()) {
    case QEvent::FocusIn:
        if (qobject_cast<QLineEdit*>(watched)) {
            // (The number rule selects the whole text.)
            const int i = indexAfter(name, "txt_gm2_");
            // Box 2 or 7 gives a different hint while option 9 is selected. For a box without a
            // hint, such as 11, the panel keeps its text.
            if (i >= 0)
                if (auto hint = textBoxHint(i, formulaGroup_->checkedId() == kIncompleteCoverOption)) setHint(*hint);
        } else if (const int c = indexAfter(name, "cbo_gm2_"); c >= 0) {
            // List 6 gives an empty text here, which passes the test and clears the panel.
            if (auto hint = comboHint(c)) setHint(*hint);
        }
        break;
    case QEvent::FocusOut:
        // A box that goes while it has the focus loses it in its base's destructor: it is
        // no line edit any more by then. (The number rule shows the box's format again.)
        if (qobject_cast<QLineEdit*>(watched) && indexAfter(name, "txt_gm2_") >= 0 &&
            focusMovedAway(static_cast<QFocusEvent*>(event)))
            setHint({});
        break;
    case QEvent::Enter:
        if (name == QLatin1String("Chk_gm2_8"))
            setHint(kSatoSplitHint);
        else if (const int o = indexAfter(name, "Opt_gm2_"); o >= kFirstFormulaOption)
            setHint(formulaOptions()[o - kFirstFormulaOption].hint);
        break;
    default: break;
    }
    // Hints are a side effect only: the event goes on to the control as usual.
    return QObject::eventFilter(watched, event);
}

void WaveConditionsPage::formulaOptionClicked(int option) {
    // The hint table is indexed by the id, so ids outside 4 to 9 must stop here.
    if (option < kFirstFormulaOption || option > kIncompleteCoverOption) return;
    setHint(formulaOptions()[option - kFirstFormulaOption].hint);
    applyFormulaOption(option);
}

// What the selected formula changes on the page: the captions of the C-level and BM boxes,
// the note on λ, and whether the Sato check box can be used (it keeps its value).
void WaveConditionsPage::applyFormulaOption(int option) {
    const FormulaLabels labels = formulaLabels(option);
    form_.label("lbl_gm2_2")->setText(u(labels.levelC));
    form_.label("lbl_gm2_7")->setText(u(labels.moundWidth));
    form_.label("lbl_gm2_29")->setEnabled(option == kIncompleteCoverOption);
    // Needs both the installation's switch and option 7. The store reads the check mark even while
    // the box is disabled, so the choice outlasts a change to another formula and back.
    form_.check("Chk_gm2_8")->setEnabled(featureSwitches().satoLambdaSplit && option == kSatoOption);
}

void WaveConditionsPage::rockFoundedChanged(int combo) {
    // Compares the shown text, not the index, with the first yes/no item. A list without a
    // selection has an empty text and therefore counts as not rock-founded.
    const bool rockFounded = form_.combo(controlName("cbo_gm2", combo).toStdString())->currentText() == u(kYesNo[0]);
    // Combo 2 belongs to the older variant, and any other number takes the Goda frame. Disabling a
    // group box disables the options inside it but leaves their selection, which is still stored.
    QGroupBox* frame = form_.frame(combo == 2 ? "fra_gm2_3" : "fra_gm2_6");
    frame->setEnabled(rockFounded);
}

void WaveConditionsPage::setHint(const std::string& text) {
    // The panel is looked up by name at installation and may be null; the page then works without
    // hints.
    if (hint_) hint_->setText(u(text));
}

// ---------------------------------------------------------------------------------------
// Installation

void installWaveConditionsPage(MainWindow& window, ShellNotifier& notifier) {
    const std::array<QFrame*, 4> frames = {window.subTabFrame(kPageWaves, 0), window.subTabFrame(kPageWaves, 1),
                                           window.subTabFrame(kPageWaves, 2), window.subTabFrame(kPageWaves, 3)};
    // The page is a child of the tab widget and is destroyed with it, while the callbacks below
    // live in a global service table. The QPointer turns null at that moment, and each callback
    // written here tests it first.
    QPointer<WaveConditionsPage> page = new WaveConditionsPage(window.page(kPageWaves), frames, design::data(),
                                                               notifier, window.findChild<QLabel*>("stv_gm_panel1"));
    PageServices& ps = pageServices();
    installFillAndStore(page, ps.fillWaveConditionsPage, ps.storeWaveConditionsPage);
    // Called with an explicit pair of codes, so the grids can be rebuilt for a standard without a
    // full fill of the page.
    ps.buildWaveGrids = [page](int16_t standard, int16_t godaSwitch) {
        if (page) page->buildWaveGrids(standard, godaSwitch);
    };
    MainWindow* w = &window;
    // The layout is fetched at each call, so the page follows the one the window has applied last.
    // The window pointer is used only while the page exists.
    ps.layoutWaveConditionsPage = [page, w] {
        if (page) page->applyLayout(w->appliedLayout().waves);
    };
    ps.mirrorTsunamiCase = [page](int index, bool on) {
        if (page) page->tsunami()->mirrorCase(index, on);
    };
    // Guards the window in the same way. The notifier is captured by reference, so it must outlive
    // the tsunami tab.
    const QPointer<MainWindow> self(&window);
    page->tsunami()->helpClicked = [self, &notifier] {
        if (self) toggleTsunamiHelp(*self, notifier);
    };
}

}  // namespace design
