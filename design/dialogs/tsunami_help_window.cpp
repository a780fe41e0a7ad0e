#include "design/dialogs/tsunami_help_window.h"

#include "design/dialogs/tsunami_help.h"
#include "design/drawing/canvas.h"
#include "design/drawing/picture_source.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/form_kit.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

namespace design {

using form::u;

namespace {

QPixmap figureOf(QLabel* image, int tab) {
    return PictureSource::attach(image, kTsunamiFigureWidth, kTsunamiFigureHeight, [tab](Canvas& c) {
               drawTsunamiFigure(tab, c);
           })->pixmap(Qt::white);
}

}  // namespace

TsunamiHelpWindow::TsunamiHelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("Form2");
    setWindowTitle(u("津波式"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(6060), px(8565));

    tab_ = new QTabWidget(this);
    tab_->setObjectName("SSTab1");
    form::place(tab_, 60, 120, 5955, 8355);
    for (const TsunamiHelpTab& t : tsunamiHelpTabs()) tab_->addTab(new QWidget, u(t.caption));
    // The tabs stand in one row: the window grows in width until every caption shows whole.
    if (const int wider = tab_->tabBar()->sizeHint().width() + px(120) - tab_->width(); wider > 0) {
        setFixedSize(width() + wider, height());
        tab_->resize(tab_->width() + wider, tab_->height());
    }

    // The one panel, on the current tab 240 twips from the left and 660 from the top of the
    // tab control, without border.
    panel_ = new QWidget(tab_);
    panel_->setObjectName("Frame4");
    form::place(panel_, 240, 660, 5355, 7575);
    image_ = new QLabel(panel_);
    image_->setObjectName("Image1");
    image_->setScaledContents(true);
    form::place(image_, 120, 180, 5055, 3375);
    text_ = new QPlainTextEdit(panel_);
    text_->setObjectName("Text1");
    form::place(text_, 240, 3660, 5055, 3795);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFont(u("IPAMincho"), 9));  // "ＭＳ 明朝" of the system
    QPalette face = text_->palette();
    face.setColor(QPalette::Base, palette().color(QPalette::Button));
    text_->setPalette(face);
    panel_->raise();

    connect(tab_, &QTabWidget::currentChanged, this, &TsunamiHelpWindow::showTab);
    // Right beside the owner, tops level; a later move of the owner does not move the help.
    if (owner) {
        const QRect o = owner->frameGeometry();
        move(o.left() + o.width(), o.top());
    }
    showTab(tab_->currentIndex());
}

void TsunamiHelpWindow::showTab(int tab) {
    if (tab < 0 || tab >= kTsunamiHelpTabs) return;
    panel_->raise();
    image_->setPixmap(figureOf(image_, tab));
    text_->setPlainText(u(tsunamiHelpText(tab)).replace("\r\n", "\n"));
}

void installTsunamiHelp(MainWindow& window, ShellNotifier&) {
    const QPointer<MainWindow> w(&window);
    auto help = std::make_shared<QPointer<TsunamiHelpWindow>>();
    windowServices().showTsunamiHelp = [w, help] {
        if (!w) return;
        if (*help) (*help)->close();
        *help = new TsunamiHelpWindow(w);
        (*help)->show();
    };
    windowServices().closeTsunamiHelp = [help] {
        if (*help) (*help)->close();
    };
}

}  // namespace design
