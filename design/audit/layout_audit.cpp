#include "design/audit/layout_audit.h"

#include "design/audit/drawn_text_audit.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/number_boxes.h"
#include "design/widgets/refusal_signal.h"
#include "design/widgets/screen_fit.h"
#include "design/widgets/wrapping_box.h"
#include "platform/numtext.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

namespace design::audit {

namespace fs = std::filesystem;

namespace {

// A text cut by less than this many pixels in height still shows its glyphs whole (the line
// height of a font holds blank space above and below the ink).
constexpr int kAuditHeightSlack = 2;
// Two controls that share a strip narrower than this (a rounding of twips to pixels) do not
// cover each other.
constexpr int kAuditOverlapSlack = 2;

std::string auditUtf8(const QString& s) { return s.toStdString(); }

// The text as drawn: a mnemonic "&" dropped, "&&" shown as "&".
QString auditShownText(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            out += text[i];
            continue;
        }
        out += text[i];
    }
    return out;
}

// Width and height of a (possibly several-line) plain text at a font.
QSize auditTextSize(const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    const QStringList lines = text.split('\n');
    int w = 0;
    for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
    return QSize(w, static_cast<int>(lines.size()) * fm.height());
}

// Width and height of a text broken into lines of at most `width` pixels, between characters
// or at blanks.
QSize auditWrappedSize(const QFont& font, const QString& text, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0, widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    if (layout.lineCount() == 0) height = QFontMetrics(font).height();
    return QSize(static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(height)));
}

// A box drawn around other controls (a frame without text or children of its own, as the
// system's shapes): controls laid inside it are meant to stand on it.
bool auditIsBox(const QWidget* w) {
    if (qobject_cast<const QGroupBox*>(w)) return false;
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().isEmpty() && l->pixmap().isNull();
    return w->metaObject() == &QFrame::staticMetaObject && w->findChildren<QWidget*>().isEmpty();
}

bool auditIsInternal(const QWidget* w) { return w->objectName().startsWith("qt_"); }

// The refusal's sign and its frame around the refused control (refusal_signal.h).
bool auditIsRefusalSign(const QWidget* w) {
    return w->objectName() == QLatin1String("kzRefusalSign") || w->objectName() == QLatin1String("kzRefusalFrame");
}
// The length of the text refused where the audit shows the sign.
constexpr int kAuditRefusedLength = 40;

// Widgets whose inner widgets are Qt's own: the audit checks them as one control.
bool auditIsCompound(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QScrollBar*>(w);
}

// The content of a window's scrolling body, where `w` lies in one: the body scrolls to every
// place of it, as the window itself would show it were the screen large enough.
QWidget* auditBodyContentOf(const QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->objectName() == kWindowBodyContentName) return p;
    return nullptr;
}

// Inside a scrolling area other than a window's body: the content may reach beyond what is
// shown.
bool auditInScrolledContent(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->objectName() == "qt_scrollarea_viewport" && !(p->parentWidget() && p->parentWidget()->objectName() == kWindowBodyName))
            return true;
    return false;
}

std::string auditRectText(const QRect& r) {
    std::ostringstream s;
    s << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
    return s.str();
}

std::string auditFileStem(const std::string& view) {
    std::string out;
    for (char c : view)
        out += (c == '/' || c == ' ' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '\n' || c == '\r') ? '_' : c;
    return out;
}

// The room a tab's caption needs: its text and the style's spaces around it.
QSize auditTabHint(const QTabBar* bar, int index) {
    const QSize text = auditTextSize(bar->font(), auditShownText(bar->tabText(index)));
    return {text.width() + bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar),
            text.height() + bar->style()->pixelMetric(QStyle::PM_TabBarTabVSpace, nullptr, bar)};
}

}  // namespace

char widestLetter(const QFont& font) {
    // The letters' advances in fractions of a pixel, over a name's length: two letters that
    // round to the same whole pixel differ by pixels over fifteen ("W" and "M").
    const QFontMetricsF fm(font);
    auto run = [&fm](char c) { return fm.horizontalAdvance(QString(kWidestLetterRun, QChar(c))); };
    char widest = 'A';
    for (const char* range : {"AZ", "az", "09"})
        for (char c = range[0]; c <= range[1]; ++c)
            if (run(c) > run(widest)) widest = c;
    return widest;
}

std::string controlPath(const QWidget* w, const QWidget* window) {
    std::string name;
    if (!w->objectName().isEmpty()) {
        name = auditUtf8(w->objectName());
    } else {
        name = w->metaObject()->className();
        QString text;
        if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
        if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
        if (!text.isEmpty()) name += " \"" + auditUtf8(text.left(24).replace('\n', ' ').replace('\r', ' ')) + "\"";
    }
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !auditIsInternal(p)) {
            name = auditUtf8(p->objectName()) + "/" + name;
            break;
        }
    return name;
}

QRect auditedFrame(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    if (frame != window->geometry()) return frame;
    return window->geometry().adjusted(0, -kTitleBarPx, 0, 0);
}

// Checks the position of every top-level window shown or resized, once the events of the
// change have been dealt with (the program may move a window that has grown).
class LayoutAudit::PositionWatch : public QObject {
public:
    explicit PositionWatch(LayoutAudit& audit) : audit_(audit) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Resize) || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || !w->isVisible()) return false;
        const Qt::WindowType kind = w->windowType();
        if (kind == Qt::Popup || kind == Qt::ToolTip || kind == Qt::Desktop) return false;
        std::ostringstream when;
        if (type == QEvent::Show)
            when << "shown";
        else
            when << "resized to " << w->width() << "x" << w->height();
        const QPointer<QWidget> changed(w);
        QTimer::singleShot(0, this, [this, changed, text = when.str()] {
            if (changed && changed->isVisible()) audit_.checkPosition(changed, text);
        });
        return false;
    }

private:
    LayoutAudit& audit_;
};

LayoutAudit::LayoutAudit(fs::path shotFolder, std::vector<AllowedOverlap> allowed)
    : shots_(std::move(shotFolder)), allowed_(std::move(allowed)), screen_(0, 0, kScreenWidth, kScreenHeight) {
    if (qApp)
        if (const QScreen* s = QGuiApplication::primaryScreen()) screen_ = s->availableGeometry();
    if (!shots_.empty()) {
        std::error_code ec;
        fs::remove_all(shots_, ec);
        fs::create_directories(shots_, ec);
    }
}

LayoutAudit::~LayoutAudit() { delete watch_; }

void LayoutAudit::watchPositions() {
    if (!watch_) watch_ = new PositionWatch(*this);
}

void LayoutAudit::checkPosition(QWidget* window, const std::string& when) {
    const QRect frame = auditedFrame(window);
    if (screen_.contains(frame)) return;
    // One fault per window and place, told with the first moment it was seen there.
    if (!positionsSeen_.insert(auditUtf8(window->objectName()) + "|" + auditRectText(frame)).second) return;
    const bool titleOff = frame.top() < screen_.top() || frame.left() < screen_.left() || frame.left() > screen_.right() ||
                          frame.top() + kTitleBarPx - 1 > screen_.bottom();
    addFault(auditUtf8(window->objectName()), "(window)",
             "frame " + auditRectText(frame) + " stands partly off the " + std::to_string(screen_.width()) + "x" +
                 std::to_string(screen_.height()) + " screen" + (titleOff ? ", its title bar too" : "") + " (" + when +
                 ")");
}

void LayoutAudit::checkCentredOnOwner(QWidget* box, const std::string& when) {
    QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    const QRect frame = auditedFrame(box);
    std::string what;
    if (!owner || !owner->isVisible()) {
        what = "box stands over no window of the program";
    } else {
        // Centred on the owner, unless the screen's edge held the box back (it then touches
        // that edge).
        const QRect ownerFrame = auditedFrame(owner);
        const QPoint off = frame.center() - ownerFrame.center();
        const bool heldX = frame.left() <= screen_.left() || frame.right() >= screen_.right();
        const bool heldY = frame.top() <= screen_.top() || frame.bottom() >= screen_.bottom();
        // Where the window system reports no frames, Qt centres a window by a frame it
        // assumes (10 pixels across, 40 down): the box then stands up to that much up and left.
        const int slackX = 10 + 1, slackY = 40 + 1;
        if ((std::abs(off.x()) > slackX && !heldX) || (std::abs(off.y()) > slackY && !heldY))
            what = "box " + auditRectText(frame) + " is not centred on its window " + auditUtf8(owner->objectName()) +
                   " (" + auditRectText(ownerFrame) + ")";
    }
    if (!what.empty()) addFault(auditUtf8(box->objectName().isEmpty() ? QString("QMessageBox") : box->objectName()),
                                "(window)", what + " (" + when + ")");
}

std::string LayoutAudit::summary() const {
    std::ostringstream s;
    s << "layout audit (" << screen_.width() << "x" << screen_.height() << "): " << windows_ << " windows, " << controls()
      << " controls, " << faults_.size() << " faults";
    return s.str();
}

void WindowVisitor::reportTabsNeverAudited() {
    for (const auto& [key, text] : tabsDisabled_) {
        if (tabsAudited_.count(key)) continue;
        const std::size_t bar = key.find('|'), last = key.rfind('|');
        addFault(key.substr(0, bar), key.substr(bar + 1, last - bar - 1),
                 "tab \"" + text + "\" (" + key.substr(last + 1) + ") was disabled in every state audited");
    }
}

std::string LayoutAudit::line(const LayoutFault& f) { return f.window + " | " + f.control + " | " + f.what; }

void LayoutAudit::addFault(const std::string& window, const std::string& control, const std::string& what) {
    const LayoutFault f{window, control, what};
    if (faultKeys_.insert(line(f)).second) faults_.push_back(f);
}

void LayoutAudit::fault(const std::string& wname, const QWidget* w, const std::string& what) {
    addFault(wname, controlPath(w, w->window()), what);
}

void WindowVisitor::visitTabs(QWidget* window, const std::string& view) {
    // The first tab widget shown that has more than one tab: each of its tabs in turn, and
    // within each the tab widgets that it shows.
    std::function<void(const std::string&, std::set<QTabWidget*>&)> walk = [&](const std::string& v,
                                                                               std::set<QTabWidget*>& done) {
        for (QTabWidget* tw : window->findChildren<QTabWidget*>()) {
            if (done.count(tw) || !tw->isVisible() || tw->count() < 2) continue;
            done.insert(tw);
            const int keep = tw->currentIndex();
            const std::string where = auditUtf8(window->objectName()) + "|" + controlPath(tw, window) + "|";
            for (int i = 0; i < tw->count(); ++i) {
                if (!tw->isTabVisible(i)) continue;
                const std::string key = where + std::to_string(i);
                if (!tw->isTabEnabled(i)) {
                    if (!tabsDisabled_.count(key)) tabsDisabled_[key] = auditUtf8(tw->tabText(i));
                    continue;
                }
                tabsAudited_.insert(key);
                tw->setCurrentIndex(i);
                QApplication::processEvents();
                std::set<QTabWidget*> inner = done;
                walk(v + "/" + auditUtf8(tw->tabText(i).isEmpty() ? QString::number(i) : tw->tabText(i)), inner);
            }
            tw->setCurrentIndex(keep);
            QApplication::processEvents();
            return;
        }
        visit(window, v);
    };
    std::set<QTabWidget*> done;
    walk(view, done);
}

void LayoutAudit::visit(QWidget* window, const std::string& view) {
    QApplication::processEvents();
    ++windows_;
    const std::string wname = auditUtf8(window->objectName());
    // The window on the screen.
    const bool scrolls = scrollingWindows.count(wname) > 0;
    const QRect frame = auditedFrame(window);
    if (!scrolls && (frame.width() > screen_.width() || frame.height() > screen_.height()))
        addFault(wname, "(window)",
                 "window " + std::to_string(window->width()) + "x" + std::to_string(window->height()) +
                     " does not fit a " + std::to_string(screen_.width()) + "x" + std::to_string(screen_.height()) +
                     " screen");
    checkPosition(window, view);
    // The refusal's sign, as a refusal at the window's first number box draws it (a long text
    // refused): it is checked with the window's controls, whole and inside the window, standing
    // over the controls beneath it as a tip does.
    QLineEdit* refused = nullptr;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->window() == window && e->isVisible() && e->isEnabled() && hasNumberRule(e)) {
            refused = e;
            break;
        }
    if (refused) signalRefusal(refused, {QString(), QString(kAuditRefusedLength, QLatin1Char('W')), refused->text()});
    checkTree(window, window, wname);
    if (refused && !refusalSign(window)) addFault(wname, controlPath(refused, window), "a refusal draws no sign");
    // The texts drawn in the window's pictures.
    auditPictures(*this, window);
    shoot(window, view);
    if (refused) clearRefusal(refused);
    checkSignsOfEveryControl(window, wname);
}

namespace {

// The controls of a window that a sign may not cover, in the window's coordinates: every
// control shown (a box, a button, a list, a grid, a tab strip, a caption with text, a frame's
// caption), the refusal's signs and frames aside.
void auditShownControls(QWidget* w, QWidget* window, std::vector<std::pair<QWidget*, QRect>>& out) {
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || !c->isVisible() || c->isWindow() || auditIsRefusalSign(c)) continue;
        const QRect at(c->mapTo(window, QPoint(0, 0)), c->size());
        // A scrolling body holds controls: those are the controls.
        if (auto* sa = qobject_cast<QScrollArea*>(c); sa && sa->widget()) {
            auditShownControls(sa->widget(), window, out);
            continue;
        }
        if (qobject_cast<QLabel*>(c)) {
            if (!auditIsBox(c) && !auditIsInternal(c)) out.emplace_back(c, at);
            continue;
        }
        if (auditIsCompound(c)) {
            out.emplace_back(c, at);
            continue;
        }
        if (auto* g = qobject_cast<QGroupBox*>(c); g && !g->title().isEmpty())
            out.emplace_back(c, QRect(at.topLeft(), QSize(at.width(), g->fontMetrics().height())));
        auditShownControls(c, window, out);
    }
}

}  // namespace

void LayoutAudit::checkSignsOfEveryControl(QWidget* window, const std::string& wname) {
    std::vector<QWidget*> refused;
    std::vector<std::pair<int, int>> cells;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->window() == window && e->isVisible() && e->isEnabled() && !e->isReadOnly() && hasNumberRule(e)) {
            refused.push_back(e);
            cells.emplace_back(-1, -1);
        }
    for (QTableView* view : window->findChildren<QTableView*>()) {
        auto* g = dynamic_cast<EditGrid*>(view);
        if (!g || g->window() != window || !g->isVisible() || !g->isEnabled() || g->gridLocked()) continue;
        // The first editable cell shown of a number column.
        bool found = false;
        for (int r = g->fixedRows(); r < g->rowCount() && !found; ++r)
            for (int c = g->fixedColumns(); c < g->columnCount() && !found; ++c)
                if (g->isColumnShown(c) && g->isNumberColumn(c) && g->isEditable(r, c) && !g->isRowHidden(r)) {
                    refused.push_back(g);
                    cells.emplace_back(r, c);
                    found = true;
                }
    }
    if (refused.empty()) return;
    std::vector<std::pair<QWidget*, QRect>> controls;
    auditShownControls(window, window, controls);
    for (std::size_t i = 0; i < refused.size(); ++i) {
        QWidget* c = refused[i];
        auto* g = dynamic_cast<EditGrid*>(c);
        if (g) {
            g->refuse(cells[i].first, cells[i].second, QString(kAuditRefusedLength, QLatin1Char('W')));
        } else {
            signalRefusal(c, {QString(), QString(kAuditRefusedLength, QLatin1Char('W')), static_cast<QLineEdit*>(c)->text()});
        }
        const QLabel* sign = refusalSign(window);
        if (!sign || refusalSignControl(sign) != c) {
            fault(wname, c, "a refusal draws no sign");
        } else if (sign->isWindow()) {
            // A window without room for it shows the sign as a tip beside it on the screen.
            const QRect at = sign->frameGeometry();
            if (at.intersects(window->frameGeometry()))
                fault(wname, c, "the refusal's tip lies over its window (" + auditRectText(at) + ")");
            if (!screen_.isNull() && !screen_.contains(at))
                fault(wname, c, "the refusal's tip reaches off the screen (" + auditRectText(at) + ")");
        } else {
            const QRect at(sign->mapTo(window, QPoint(0, 0)), sign->size());
            if (!window->rect().contains(at)) fault(wname, c, "the refusal's sign reaches outside the window (" + auditRectText(at) + ")");
            for (const auto& [other, rect] : controls) {
                const QRect both = rect.intersected(at);
                if (both.width() <= kAuditOverlapSlack || both.height() <= kAuditOverlapSlack) continue;
                fault(wname, c, "the refusal's sign covers " + controlPath(other, window) + " (" + auditRectText(both) + ")");
            }
        }
        clearRefusal(c);
    }
}

void LayoutAudit::shoot(QWidget* window, const std::string& view) {
    if (shots_.empty()) return;
    char number[16];
    std::snprintf(number, sizeof number, "%03d", ++shotNumber_);
    const fs::path file = shots_ / (std::string(number) + "-" + auditFileStem(view) + ".png");
    window->grab().save(QString::fromStdString(file.string()), "PNG", 80);
}

void LayoutAudit::checkTree(QWidget* w, QWidget* window, const std::string& wname) {
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || !c->isVisible() || c->isWindow()) continue;
        if (!auditIsInternal(c)) {
            controlsSeen_.insert(wname + "|" + controlPath(c, window));
            checkText(c, wname);
            checkPlace(c, window, wname);
        }
        if (qobject_cast<QTableView*>(c)) {
            checkGrid(c, wname);
            continue;
        }
        if (auto* sa = qobject_cast<QScrollArea*>(c)) {
            if (sa->widget() && sa->widget()->isVisible()) checkTree(sa->widget(), window, wname);
            continue;
        }
        if (auditIsCompound(c)) continue;
        checkTree(c, window, wname);
    }
    checkSiblings(w, wname);
}

void LayoutAudit::checkText(QWidget* w, const std::string& wname) {
    QStyle* style = w->style();
    auto cut = [&](const char* what, const QString& text, QSize need, QSize room) {
        if (allowedMarkedCut(wname, w)) return;
        std::ostringstream s;
        s << what << " \"" << auditUtf8(text.left(40).replace('\n', ' ').replace('\r', ' ')) << "\" needs " << need.width() << "x"
          << need.height() << " px, has " << room.width() << "x" << room.height();
        fault(wname, w, s.str());
    };
    auto check = [&](const char* what, const QString& text, QSize need, QSize room) {
        if (need.width() > room.width() || need.height() > room.height() + kAuditHeightSlack)
            cut(what, text, need, room);
    };
    // A value wider than its control is shown cut with "…", never as another value: the
    // control's text as it stands, and a text far wider than the control, as the control
    // would show them.
    auto marksCut = [&](const char* what, const QString& text, QSize need, QSize room) {
        // A box being edited shows its whole text to scroll through.
        if (w->hasFocus()) return;
        if (need.width() > room.width() && !form::shownText(w, &text).endsWith(QChar(0x2026)))
            fault(wname, w, std::string(what) + " \"" + auditUtf8(text.left(40)) + "\" is cut without a mark \"\u2026\"");
        const QString wide = text + QString(200, QChar('W'));
        if (!form::shownText(w, &wide).endsWith(QChar(0x2026)))
            fault(wname, w, std::string("a ") + what + " wider than the control would be cut without a mark \"\u2026\"");
    };
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) return;
        QString text = l->text();
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setHtml(text);
            text = doc.toPlainText();
        }
        const QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        QSize need = auditTextSize(l->font(), text);
        if (l->wordWrap()) {
            const QFontMetrics fm(l->font());
            // A word wider than the label finds no place to break and runs past its edge.
            need = fm.boundingRect(QRect(0, 0, cr.width(), 100000), Qt::TextWordWrap | l->alignment(), text).size();
        }
        check("text", text, need, cr.size());
        // A label that shows a number (a computed value) marks a cut.
        if (!l->wordWrap() && !text.contains('\n') && platform::parseReal(text.trimmed().toStdString()))
            marksCut("value", text, need, cr.size());
        return;
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text().isEmpty()) return;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        if (b->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
        const QRect cr = style->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        const QString text = auditShownText(b->text());
        QSize need = auditTextSize(b->font(), text);
        if (!b->icon().isNull()) need.rwidth() += b->iconSize().width() + 4;
        check("caption", text, need, cr.size());
        return;
    }
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        if (b->text().isEmpty()) return;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
        const QRect cr = style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                               &opt, b);
        const QString text = auditShownText(b->text());
        // The caption starts at the contents' left and may use the button up to its right edge.
        const QSize room(b->width() - cr.left(), b->height());
        check("caption", text, auditTextSize(b->font(), text), room);
        return;
    }
    if (auto* b = qobject_cast<QToolButton*>(w)) {
        if (b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
        if (!b->icon().isNull() && b->toolButtonStyle() != Qt::ToolButtonTextOnly) return;
        const int m = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b) + 1;
        const QString text = auditShownText(b->text());
        check("caption", text, auditTextSize(b->font(), text), b->rect().adjusted(m, m, -m, -m).size());
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const QString text = e->displayText();
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        QRect cr = style->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
        // The line edit keeps 2 pixels of each side and 1 of top and bottom for its cursor.
        const QSize room(cr.width() - 4, cr.height() - 2);
        if (dynamic_cast<form::WrappingBox*>(e)) {
            // A box that wraps its value: every line the value takes at the room's width
            // stands whole in the room's height (a line cut at the bottom is not drawn).
            const QSize need = auditWrappedSize(e->font(), text, room.width());
            if (need.height() > room.height())
                cut("value", text, need, room);
            return;
        }
        const QFontMetrics fm(e->font());
        const QSize need(text.isEmpty() ? 0 : fm.horizontalAdvance(text), fm.height());
        check("value", text.isEmpty() ? QString("(empty box)") : text, need, room);
        marksCut("value", text, need, room);
        return;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
        opt.currentText = c->currentText();
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        const QFontMetrics fm(c->font());
        check("choice", c->currentText(), QSize(fm.horizontalAdvance(c->currentText()), fm.height()), field.size());
        return;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty()) return;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (label.left() < 0 || label.right() >= g->width() || label.top() < 0)
            cut("caption", g->title(), label.size(), g->size());
        // The controls of the frame must leave its caption free.
        for (QObject* o : g->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || !c->isVisible() || c->isWindow()) continue;
            const QRect i = c->geometry().intersected(label);
            if (i.width() > kAuditOverlapSlack && i.height() > kAuditOverlapSlack)
                fault(wname, c, "covers the caption \"" + auditUtf8(g->title()) + "\" of its frame");
        }
        return;
    }
    if (auto* t = qobject_cast<QTabWidget*>(w)) {
        QTabBar* bar = t->tabBar();
        if (!bar->isVisible()) return;
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i)) continue;
            const QRect r = bar->tabRect(i);
            const QSize hint = auditTabHint(bar, i);
            // A strip with scroll arrows and no eliding shows each tab whole once scrolled to it.
            const bool scrolls = bar->usesScrollButtons() && bar->elideMode() == Qt::ElideNone;
            const bool offStrip = r.right() >= bar->width() || r.left() < 0;
            if (r.width() < hint.width() || r.height() + kAuditHeightSlack < hint.height() || (offStrip && !scrolls))
                cut("tab", bar->tabText(i), hint, QSize(std::max(0, std::min(r.right(), bar->width() - 1) - std::max(0, r.left()) + 1), r.height()));
        }
        return;
    }
    if (auto* bar = qobject_cast<QTabBar*>(w)) {
        // A strip of the window's own, not a tab widget's (checked with its widget), shows each
        // tab whole and all of them at once: a caption elided, or a tab scrolled out of the
        // strip's view, hides what the user chooses among.
        if (qobject_cast<const QTabWidget*>(bar->parentWidget())) return;
        int view = bar->width();
        for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
            if (arrow->isVisible()) view = std::min(view, arrow->x());
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i)) continue;
            const QRect r = bar->tabRect(i);
            const QSize hint = auditTabHint(bar, i);
            const bool outOfView = r.left() < 0 || r.right() >= view || r.bottom() >= bar->height() + kAuditHeightSlack;
            if (r.width() < hint.width() || r.height() + kAuditHeightSlack < hint.height() || outOfView)
                cut("tab", bar->tabText(i), hint,
                    QSize(std::max(0, std::min(r.right(), view - 1) - std::max(0, r.left()) + 1),
                          std::min(r.bottom() + 1, bar->height()) - std::max(0, r.top())));
        }
        return;
    }
}

void LayoutAudit::checkGrid(QWidget* w, const std::string& wname) {
    std::vector<QTableView*> views{static_cast<QTableView*>(w)};
    for (QTableView* v : w->findChildren<QTableView*>())
        if (v->isVisible()) views.push_back(v);
    for (QTableView* v : views) {
        if (!v->model()) continue;
        QAbstractItemModel* m = v->model();
        const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
        const QRect port = v->viewport()->rect();
        // A cell partly shown, or beyond the grid's edge, is whole once the grid has scrolled
        // to it, or it lies cut at that edge. (The fixed parts of a grid, views of its own,
        // scroll with the grid.)
        QTableView* scroller = qobject_cast<QTableView*>(v->parentWidget());
        if (!scroller) scroller = v;
        if (v->textElideMode() == Qt::ElideNone)
            fault(wname, v, "a value wider than its cell would be cut without a mark \"\u2026\"");
        struct Cell {
            int row, column;
            QString text;
        };
        std::vector<Cell> shown, hidden;
        std::set<std::pair<int, int>> checkedRects;
        for (int r = 0; r < m->rowCount(); ++r) {
            if (v->isRowHidden(r) || v->rowHeight(r) <= 0) continue;
            for (int c = 0; c < m->columnCount(); ++c) {
                if (v->isColumnHidden(c) || v->columnWidth(c) <= 0) continue;
                const QModelIndex index = m->index(r, c);
                const QRect cell = v->visualRect(index);
                if (cell.isEmpty()) continue;
                if (!checkedRects.insert({cell.x(), cell.y()}).second) continue;
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                (port.contains(cell) ? shown : hidden).push_back({r, c, text});
            }
        }
        if (!hidden.empty()) {
            // The grid scrolled as far as it goes: a cell that then stands whole in the port,
            // or that lies beyond its left or top edge there (the grid passed it on the way),
            // and is no larger than the port, is whole at some place of the scroll bars.
            QScrollBar* hBar = scroller->horizontalScrollBar();
            QScrollBar* vBar = scroller->verticalScrollBar();
            const bool hScroll = scroller->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            const bool vScroll = scroller->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            const int h0 = hBar->value(), v0 = vBar->value();
            if (hScroll) hBar->setValue(hBar->maximum());
            if (vScroll) vBar->setValue(vBar->maximum());
            std::vector<Cell> reached;
            for (const Cell& k : hidden) {
                const QRect cell = v->visualRect(m->index(k.row, k.column));
                // A heading merged over several columns that is wider than the port shows its
                // text, centred in it, whole wherever the grid brings that centre into view.
                const bool merged = cell.width() > v->columnWidth(k.column);
                const int textWidth = auditTextSize(v->font(), k.text).width() + 2 * margin;
                const bool fitsPort = (cell.width() <= port.width() || (merged && textWidth <= port.width())) &&
                                      cell.height() <= port.height();
                const bool rightReached = cell.right() <= port.right();
                const bool bottomReached = cell.bottom() <= port.bottom();
                if (fitsPort && rightReached && bottomReached) {
                    reached.push_back(k);
                    continue;
                }
                std::ostringstream s;
                s << "cell (" << k.row << "," << k.column << ") \"" << auditUtf8(QString(k.text).left(30).replace('\n', ' ').replace('\r', ' '))
                  << "\" reaches beyond the grid's view (" << port.width() << "x" << port.height()
                  << "), which cannot scroll to show it whole";
                fault(wname, v, s.str());
            }
            hBar->setValue(h0);
            vBar->setValue(v0);
            // The cells reached are checked for their text as the others: their size is theirs
            // wherever the grid stands.
            for (const Cell& k : reached) shown.push_back(k);
        }
        for (const Cell& k : shown) {
            const int r = k.row, c = k.column;
            const QModelIndex index = m->index(r, c);
            const QString& text = k.text;
            const QRect cell = v->visualRect(index);
            {
                const QVariant fontValue = index.data(Qt::FontRole);
                const QFont font = fontValue.isValid() ? fontValue.value<QFont>() : v->font();
                QSize need = auditTextSize(font, text);
                if (v->wordWrap()) {
                    // A grid that wraps its texts breaks a long one into lines: only a word
                    // wider than the cell, or lines more than its height, are cut.
                    const QRect wrapped = QFontMetrics(font).boundingRect(
                        QRect(0, 0, std::max(1, cell.width() - 2 * margin), 100000), Qt::TextWordWrap, text);
                    need = wrapped.size();
                }
                need.rwidth() += 2 * margin;
                const QVariant picture = index.data(Qt::DecorationRole);
                if (picture.isValid()) need.rwidth() += v->iconSize().isValid() ? v->iconSize().width() : 16;
                const QSize room(cell.width(), cell.height());
                if ((need.width() > room.width() || need.height() > room.height() + kAuditHeightSlack) &&
                    !allowedMarkedCut(wname, v)) {
                    std::ostringstream s;
                    s << "cell (" << r << "," << c << ") \"" << auditUtf8(text.left(30).replace('\n', ' ').replace('\r', ' ')) << "\" needs "
                      << need.width() << "x" << need.height() << " px, has " << room.width() << "x" << room.height();
                    fault(wname, v, s.str());
                }
            }
        }
        // Headers of Qt's own, where a grid shows them.
        for (QHeaderView* h : {v->horizontalHeader(), v->verticalHeader()}) {
            if (!h->isVisible()) continue;
            // A header kept as room for views of the grid's own drawn over it shows nothing.
            bool covered = false;
            for (QObject* o : v->children()) {
                auto* over = qobject_cast<QTableView*>(o);
                if (over && over->isVisible() && over->geometry().contains(h->geometry())) covered = true;
            }
            if (covered) continue;
            const int hm = v->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int s = 0; s < h->count(); ++s) {
                if (h->isSectionHidden(s) || h->sectionSize(s) <= 0) continue;
                const QString text = m->headerData(s, h->orientation(), Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                QSize need = auditTextSize(h->font(), text);
                need += QSize(2 * hm, 0);
                const QSize room = h->orientation() == Qt::Horizontal ? QSize(h->sectionSize(s), h->height())
                                                                     : QSize(h->width(), h->sectionSize(s));
                if (need.width() > room.width() || need.height() > room.height() + kAuditHeightSlack) {
                    std::ostringstream o;
                    o << "heading \"" << auditUtf8(text.left(30).replace('\n', ' ').replace('\r', ' ')) << "\" needs " << need.width()
                      << "x" << need.height() << " px, has " << room.width() << "x" << room.height();
                    fault(wname, v, o.str());
                }
            }
        }
    }
}

void LayoutAudit::checkPlace(QWidget* w, QWidget* window, const std::string& wname) {
    QWidget* parent = w->parentWidget();
    if (!parent || auditInScrolledContent(w)) return;
    const QRect g = w->geometry();
    // A control that a window keeps wholly out of sight on purpose, listed by name with the
    // lower part "(hidden)" (a box that a larger height of its window shows).
    if (!parent->rect().intersects(g) && allowedHidden(wname, w)) return;
    if (!parent->rect().contains(g))
        fault(wname, w,
              "reaches outside its parent " + auditUtf8(parent->objectName()) + " (" + auditRectText(g) + " in " +
                  auditRectText(parent->rect()) + ")");
    else if (QWidget* body = auditBodyContentOf(w)) {
        // In a window's scrolling body: within the body's content, to which it scrolls.
        const QRect inBody(w->mapTo(body, QPoint(0, 0)), w->size());
        if (!body->rect().contains(inBody))
            fault(wname, w, "reaches outside the window's scrolling body (" + auditRectText(inBody) + ")");
    } else {
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(inWindow))
            fault(wname, w, "reaches outside the window (" + auditRectText(inWindow) + ")");
    }
}

bool LayoutAudit::allowedOverlap(const std::string& wname, const QWidget* lower, const QWidget* upper) const {
    auto match = [](const char* pattern, const QWidget* w) {
        const std::string p = pattern;
        if (p == "*") return true;
        const std::string name = auditUtf8(w->objectName());
        if (!p.empty() && p.back() == '*') return name.compare(0, p.size() - 1, p, 0, p.size() - 1) == 0;
        return name == p;
    };
    for (const AllowedOverlap& a : allowed_) {
        if (std::string(a.window) != "*" && a.window != wname) continue;
        if (match(a.lower, lower) && match(a.upper, upper)) return true;
    }
    return false;
}

bool LayoutAudit::allowedMarkedCut(const std::string& wname, const QWidget* w) const {
    const std::string path = controlPath(w, w->window());
    const bool listed = std::any_of(allowedCuts.begin(), allowedCuts.end(), [&](const AllowedCut& a) {
        if (a.window != wname) return false;
        const std::string p = a.control;
        if (!p.empty() && p.back() == '*') return path.compare(0, p.size() - 1, p, 0, p.size() - 1) == 0;
        return path == p;
    });
    if (!listed) return false;
    // The mark: a grid's cells elide, a wrapping box marks its last line, a box or label ends
    // its text in "…"; a box being edited shows its whole text to scroll through.
    if (auto* grid = qobject_cast<const QAbstractItemView*>(w)) return grid->textElideMode() != Qt::ElideNone;
    if (dynamic_cast<const form::WrappingBox*>(w) || w->hasFocus()) return true;
    return form::shownText(w).endsWith(QChar(0x2026));
}

bool LayoutAudit::allowedHidden(const std::string& wname, const QWidget* w) const {
    for (const AllowedOverlap& a : allowed_) {
        if (std::string(a.upper) != "(hidden)" || (std::string(a.window) != "*" && a.window != wname)) continue;
        if (auditUtf8(w->objectName()) == a.lower) return true;
    }
    return false;
}

void LayoutAudit::checkSiblings(QWidget* parent, const std::string& wname) {
    std::vector<QWidget*> shown;
    for (QObject* o : parent->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (c && c->isVisible() && !c->isWindow() && !auditIsInternal(c)) shown.push_back(c);
    }
    // children() runs from the bottom of the stack to its top.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        QWidget* lower = shown[i];
        if (!lower->isEnabled()) continue;
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            QWidget* upper = shown[j];
            const QRect both = lower->geometry().intersected(upper->geometry());
            if (both.width() <= kAuditOverlapSlack || both.height() <= kAuditOverlapSlack) continue;
            if (allowedOverlap(wname, lower, upper) || auditIsRefusalSign(upper)) continue;
            if (auditIsBox(lower) && lower->geometry().contains(upper->geometry())) continue;
            fault(wname, lower,
                  "covered by " + controlPath(upper, upper->window()) + " (" + auditRectText(both) + ")");
        }
    }
}

}  // namespace design::audit
