/*
 * Builds the five rows of dimension-point controls on the page's tab and turns button clicks,
 * focus changes and picture clicks into edits of the data set or prompts. All the options sit in
 * one exclusive group, and the id of the checked one decides what a picture click does. The point
 * table is changed by the functions of dimension_lines.h, and their true result is what asks the
 * page services for a repaint. The rest of the program reaches the page through callbacks that
 * installDimensionLinesPage puts into those same services.
 */
#include "design/pages/dimension_lines_page.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>

#include "design/drawing/canvas.h"
#include "design/drawing/section_view.h"
#include "design/pages/dimension_lines.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"

namespace design {

using form::controlName;
using form::u;

namespace {

// The colours of the sets' points on the picture, shown by the swatches.
constexpr std::array<Rgb, kDimensionSetsUsed> kSetColours = {
    {{0, 255, 255}, {0, 255, 0}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255}}};

}  // namespace

// The data set, the notifier and the mouse mode are held by reference and must outlive the page.
// The page is a QObject child of `parent` and is deleted with it.
DimensionLinesPage::DimensionLinesPage(QWidget* parent, DataSet& ds, ShellNotifier& notifier, int16_t& snMode,
                                       QLabel* hintPanel)
    : QObject(parent), ds_(ds), notifier_(notifier), snMode_(snMode), hint_(hintPanel) {
    using form::Kind;
    // One row per set from the top: swatch, register option, clear option, clear-all button.
    form_.add(parent, {
                          {"lbl_SP_0", Kind::Label, "■", 120, 240, 240, 300},
                          {"opt_SP_0", Kind::Option, "上部登録", 420, 240, 2000, 300},
                          {"opt_SP_1", Kind::Option, "上部解除", 420, 600, 2000, 300},
                          {"cmd_SP_0", Kind::Button, "上部全削除", 2520, 300, 1680, 540},
                          {"lbl_SP_1", Kind::Label, "■", 120, 1200, 240, 300},
                          {"opt_SP_2", Kind::Option, "下部登録", 420, 1200, 2000, 300},
                          {"opt_SP_3", Kind::Option, "下部解除", 420, 1560, 2000, 300},
                          {"cmd_SP_1", Kind::Button, "下部全削除", 2520, 1260, 1680, 540},
                          {"lbl_SP_2", Kind::Label, "■", 120, 2160, 240, 300},
                          {"opt_SP_4", Kind::Option, "  右側内  登録", 420, 2160, 2000, 300},
                          {"opt_SP_5", Kind::Option, "  右側内  解除", 420, 2520, 2000, 300},
                          {"cmd_SP_2", Kind::Button, "   右側内     全解除", 2520, 2220, 1680, 540},
                          {"lbl_SP_3", Kind::Label, "■", 120, 3120, 240, 300},
                          {"opt_SP_6", Kind::Option, "  右側外  登録", 420, 3120, 2000, 300},
                          {"opt_SP_7", Kind::Option, "  右側外  解除", 420, 3480, 2000, 300},
                          {"cmd_SP_3", Kind::Button, "   右側外     全解除", 2520, 3180, 1680, 540},
                          {"lbl_SP_4", Kind::Label, "■", 120, 4080, 240, 300},
                          {"opt_SP_8", Kind::Option, "標高登録", 420, 4080, 2000, 300},
                          {"opt_SP_9", Kind::Option, "標高解除", 420, 4440, 2000, 300},
                          {"cmd_SP_4", Kind::Button, "標高全削除", 2520, 4140, 1680, 540},
                      });
    // The ids are the option numbers, so the checked id can go straight to the edit: id 5 means
    // clearing from set 2. The group spans all rows, so checking an option in one row switches off
    // one in another.
    options_ = new QButtonGroup(this);
    for (int i = 0; i < kDimensionOptionCount; ++i) {
        QRadioButton* o = form_.option(controlName("opt_SP", i).toStdString());
        options_->addButton(o, i);
        o->installEventFilter(this);
    }
    for (int set = 0; set < kDimensionSetsUsed; ++set) {
        QLabel* swatch = form_.label(controlName("lbl_SP", set).toStdString());
        const Rgb c = kSetColours[static_cast<std::size_t>(set)];
        // On the picture's black, as the points stand on the section: the white of the
        // levels would not show on the page's own background.
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::WindowText, QColor(c.r, c.g, c.b));
        palette.setColor(QPalette::Window, Qt::black);
        swatch->setPalette(palette);
        // A child label does not fill its background by default; without this the black set above
        // would not be painted.
        swatch->setAutoFillBackground(true);
        swatch->setAlignment(Qt::AlignCenter);
        // The set number is captured by value because the loop variable is gone by the time of a
        // click.
        connect(form_.button(controlName("cmd_SP", set).toStdString()), &QPushButton::clicked, this,
                [this, set] { clearAll(set); });
    }
}

void DimensionLinesPage::setPrompt(std::string_view text) {
    if (hint_) hint_->setText(u(text));
}

// With no option on, checkedId() is -1 and the click changes nothing, so no repaint follows.
void DimensionLinesPage::mouseDown(int button, double x, double y) {
    if (editDimensionPointsByMouse(ds_, sectionView(), snMode_, options_->checkedId(), button, x, y, notifier_))
        callPage(pageServices().repaintSection);
}

// With one of options 2 to 9 on, or none, the panel keeps the text it had.
void DimensionLinesPage::enter() {
    const int on = options_->checkedId();
    if (on == 0 || on == 1) setPrompt(dimensionOptionPrompt(on));
}

// The empty set is tested here as well as in clearDimensionSet, because the prompt is wiped before
// the question: without this test a click on an empty set would erase the prompt.
void DimensionLinesPage::clearAll(int set) {
    if (set < 0 || set >= kDimensionSetsUsed || ds_.dimensionPoints.pointCounts[static_cast<std::size_t>(set)] <= 0)
        return;
    setPrompt({});
    if (clearDimensionSet(ds_, set, notifier_)) callPage(pageServices().repaintSection);
}

// The group gives -1 for a button that is not its own, so only the options set a prompt. The event
// is passed on, so the option still handles its focus as usual.
bool DimensionLinesPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* button = qobject_cast<QAbstractButton*>(watched); button && options_->id(button) >= 0)
            setPrompt(dimensionOptionPrompt(options_->id(button)));
    return QObject::eventFilter(watched, event);
}

void installDimensionLinesPage(MainWindow& window, ShellNotifier& notifier) {
    QWidget* tab = window.page(kPageDimensionLines)->widget(0);
    // Both callbacks hold a copy of this QPointer. It turns null when the tab deletes the page, so
    // a later call does nothing.
    QPointer<DimensionLinesPage> page = new DimensionLinesPage(tab, design::data(), notifier, window.snMode,
                                                               window.findChild<QLabel*>("stv_gm_panel1"));
    PageServices& ps = pageServices();
    ps.editDimensionPointsByMouse = [page](int button, double x, double y) {
        if (page) page->mouseDown(button, x, y);
    };
    ps.enterDimensionLinesPage = [page] {
        if (page) page->enter();
    };
}

}  // namespace design
