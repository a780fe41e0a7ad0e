/*
 * Lays out the partial-factor window in code and moves values between its boxes and a working copy
 * of the table. The constructor builds the widgets first and then fills them, since filling needs
 * every box to exist. Finishing and exporting store the boxes into the working copy, importing
 * reads a file into it and refills the boxes, and cancelling puts the opening table back. The
 * opener runs the dialog modally and copies the working table into the data set; the main window
 * reaches it through a service installed at the end.
 */
#include "design/dialogs/partial_factors_2007_dialog.h"
#include "platform/write_failure_reason.h"

#include "design/widgets/action_guard.h"
#include "design/widgets/number_boxes.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/screen_fit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

namespace design {

using form::u;

namespace {

const char* const kFileFilter = "部分係数ファイル (*.psf *.PSF)";

// The factor table: the left edge of its first column of boxes, the column pitch, the top of
// its first row and the row pitch (twips, within the frame). The columns are 80 twips wider
// than the form's 680 and the rows start lower, so that "平均値の偏り" stands whole in two lines;
// the boxes start further right, so that a tide name of 15 bytes stands whole at its row.
constexpr int kColumnLeft = 2160 + kPartialFactors2007LabelGrowth;
// With the left edge at 3120, column 11 starts at 3120 + 11 * 760 = 11480 and its box ends at
// 12120, inside the frame's width of 12300.
constexpr int kColumnPitch = 760, kRowTop = 960, kRowPitch = 330;
// The left edge of the row labels under a group label ("潮位", "単重").
constexpr int kGroupedRowLabelLeft = 540;
// Must stay below the pitches: 760 - 640 leaves 120 twips between columns and 330 - 300 leaves 30
// between rows.
constexpr int kBoxWidth = 640, kBoxHeight = 300;
// The Bishop block follows the last table row: 960 + 15 * 330 + 120 = 6030.
constexpr int kBishopTop = kRowTop + kFactorTableRows * kRowPitch + 120;

// The order is that of the column groups, c / 4 in factorBoxEditable, and the check headings below
// follow c % 4.
const char* const kStateHeadings[3] = {"波浪に関する変動状態", "レベル１地震動に関する変動状態",
                                       "津波に関する偶発状態"};
const char* const kCheckHeadings[4] = {"滑動", "転倒", "平均値の偏り", "支持力"};
const char* const kBishopLabels[5] = {"上載荷重 q", "分割片重量 w'", "tanφ'", "粘着力 c'", "構造解析係数 a"};
const char* const kBreakwaterTypes[7] = {
    "混成堤",           "消波ブロック被覆堤", "直立消波ブロック堤",        "消波型ケーソン堤",
    "斜面型ケーソン堤", "傾斜堤上部工",       "消波ブロック被覆上部斜面堤"};

// Column 4, the first of the second state, starts at 3120 + 4 * 760 = 6160; row 4 starts at 960 +
// 4 * 330 = 2280.
int columnX(int c) { return kColumnLeft + c * kColumnPitch; }
int rowY(int r) { return kRowTop + r * kRowPitch; }

// The label of each table row (Lbl_Psf index, caption, left edge); the tide-level rows take
// the names of the tide levels at load.
struct RowLabel {
    // Not the table row: indices 4 and 9 belong to the two group labels, so from row 4 on the
    // index runs ahead of the row.
    int index;
    const char* caption;
    int x;
};
// Entry r labels the row that factorTableRow(t, r) returns, so the two orders must change
// together. Entry 9, for example, is "NC" with label index 11 and stands beside unitWeight[1].
const RowLabel kRowLabels[kFactorTableRows] = {
    {0, "摩擦係数  f", 120},
    {1, "水平波力 PH", 120},
    {2, "鉛直波力 PV", 120},
    {3, "揚圧力 Pu", 120},
    {5, "", kGroupedRowLabelLeft},
    {6, "", kGroupedRowLabelLeft},
    {7, "", kGroupedRowLabelLeft},
    {8, "", kGroupedRowLabelLeft},
    {10, "RC", kGroupedRowLabelLeft},
    {11, "NC", kGroupedRowLabelLeft},
    {12, "Sand", kGroupedRowLabelLeft},
    {13, "予備", kGroupedRowLabelLeft},
    {14, "照査用震度", 120},
    {15, "滑動抵抗力 R", 120},
    {16, "構造解析係数", 120},
};

QLabel* note(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h) {
    QLabel* l = form::label(parent, name, text, x, y, w, h);
    l->setStyleSheet("color: rgb(0, 0, 255)");
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The tabs of the list of factor tables stand one above the other at the left of the list,
// their captions written across: seven captions side by side would need twice the room the
// wide window leaves beside the factor table.
class PartialFactors2007TabStyle : public QProxyStyle {
public:
    // For tabs at the side Qt asks for an upright size, with the caption's length as the height.
    // Swapping the sides, say 30 x 150 to 150 x 30, makes room for a caption written across.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab) s.transpose();
        return s;
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_TabBarTabLabel)
            if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
                // The option is const, so a copy gets the new shape. With a north shape the base
                // style draws the caption level instead of turning it; the tab's rectangle and
                // text stay as they were.
                QStyleOptionTab across(*tab);
                across.shape = QTabBar::RoundedNorth;
                QProxyStyle::drawControl(element, &across, painter, widget);
                return;
            }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

// The table is copied twice: table_ takes the changes and original_ is kept for cancel(). The
// notifier is held by reference and must outlive the dialog.
PartialFactors2007Dialog::PartialFactors2007Dialog(QWidget* owner, const H19PartialFactorTable& table,
                                                   const std::array<std::string, 4>& tideNames, ShellNotifier& notifier,
                                                   std::string programFolder)
    : QDialog(owner), original_(table), table_(table), notifier_(notifier), programFolder_(std::move(programFolder)) {
    setObjectName("FrmPSafetyFactor");
    setWindowTitle(u("部分係数設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    build();
    // On a screen smaller than the dialog (its list shown) the controls scroll inside it.
    setFixedSize(px(kPartialFactors2007Narrow), px(kPartialFactors2007Height));
    giveScrollingBody(this);
    if (owner) move(owner->window()->pos());
    resizeByProgram(this, size());
    fill();
    // Label indices 5-8 are table rows 4-7, whose captions build() left empty. This has to come
    // after build(), which creates the labels.
    for (int i = 0; i < 4; ++i) rowLabels_[5 + i]->setText(u(tideNames[i]));
}

void PartialFactors2007Dialog::build() {
    // The height covers the five Bishop rows and a margin: 6030 + 5 * 330 + 120 = 7800 twips.
    QGroupBox* psf = form::frame(this, "Fra_Psf", "部分係数γk（滑動・転倒・支持力） 、 平均値の偏り μ/Xk", 120, 60,
                                 10380 + kPartialFactors2007Growth, kBishopTop + 5 * kRowPitch + 120);
    for (int s = 0; s < 3; ++s) {
        // Each state heading spans its four check columns less a gap: 4 * 760 - 40 = 3000 twips.
        QLabel* a = form::label(psf, form::controlName("LabelA", s).toStdString(), kStateHeadings[s], columnX(4 * s),
                                240, 4 * kColumnPitch - 40, 240);
        a->setAlignment(Qt::AlignCenter);
        for (int k = 0; k < 4; ++k) {
            QLabel* b = form::label(psf, form::controlName("LabelB", 4 * s + k).toStdString(), kCheckHeadings[k],
                                    columnX(4 * s + k), 480, kColumnPitch, 450);
            b->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            b->setWordWrap(true);
        }
    }
    constexpr int groupWidth = kGroupedRowLabelLeft - 120 - 60;
    // Centred on its four rows: they run from 2280 to 3600, so the label, 240 high, starts at 2280
    // + 660 - 120 = 2820.
    form::label(psf, "Lbl_Psf_4", "潮位", 120, rowY(4) + 4 * kRowPitch / 2 - 120, groupWidth, 240);
    form::label(psf, "Lbl_Psf_9", "単重", 120, rowY(8) + 4 * kRowPitch / 2 - 120, groupWidth, 240);
    for (int r = 0; r < kFactorTableRows; ++r) {
        const RowLabel& l = kRowLabels[r];
        // Stored under the label index, not r, so rowLabels_[4] and rowLabels_[9] stay null; the
        // two group labels are not kept. The width ends 60 twips before the first box, which gives
        // a tide name 3120 - 540 - 60 = 2520.
        rowLabels_[l.index] = form::label(psf, form::controlName("Lbl_Psf", l.index).toStdString(), l.caption, l.x,
                                          rowY(r) + 30, kColumnLeft - l.x - 60, 240);
        for (int c = 0; c < kFactorTableColumns; ++c) {
            // The same numbering as in h19BoxTextsOf and storeH19Boxes, which fill() and store()
            // rely on.
            const int i = 12 * r + c;
            QLineEdit* box = form::lineEdit(psf, form::controlName("Txt_Psf", i).toStdString(), columnX(c), rowY(r),
                                            kBoxWidth, kBoxHeight);
            box->setAlignment(Qt::AlignRight);
            if (!factorBoxEditable(r, c)) {
                // Grey, with the value dark enough to read.
                box->setEnabled(false);
                box->setStyleSheet("QLineEdit { background-color: rgb(192, 192, 192); }"
                                   "QLineEdit:disabled { color: rgb(0, 0, 0); }");
            }
            // The index is captured by value because the rule outlives this loop, and it selects
            // the format: i = 14 is a bias column (14 mod 4 = 2) and gets three decimals, i = 15
            // gets two.
            numberRule(box, [i](const QString& t) { return u(factorTextAfterEdit(t.toStdString(), i)); });
            tableBoxes_[i] = box;
        }
    }
    for (int k = 0; k < 5; ++k) {
        const int y = kBishopTop + k * kRowPitch;
        form::label(psf, form::controlName("Lbl_PsfS", k).toStdString(), kBishopLabels[k], 120, y + 30, 2000, 240);
        for (int s = 0; s < 3; ++s) {
            // One box per state, placed under that state's bearing column: s = 1 goes to column 7,
            // at 3120 + 7 * 760 = 8440.
            QLineEdit* box = form::lineEdit(psf, form::controlName("Txt_PsfS", 3 * k + s).toStdString(),
                                            columnX(4 * s + 3), y, kBoxWidth, kBoxHeight);
            box->setAlignment(Qt::AlignRight);
            numberRule(box, [](const QString& t) { return u(factorTextAfterEdit(t.toStdString(), 0)); });
            bishopBoxes_[3 * k + s] = box;
        }
    }

    // The three small frames below the table, sharing the table's growth.
    const int frameTop = 60 + psf->height() * kTwipsPerPixel + 60;
    // A third of the growth, 640 twips, goes to each frame. They then run 120-4240, 4300-8300 and
    // 8360-12420, so the last one ends flush with the table frame above.
    constexpr int g = kPartialFactors2007Growth / 3;
    QGroupBox* z0 = form::frame(this, "Fra_PsfZ_0", "裏込抵抗時（波浪に関する）", 120, frameTop, 3480 + g, 2040);
    QGroupBox* z1 = form::frame(this, "Fra_PsfZ_1", "セルラー抜け出し", 3660 + g, frameTop, 3360 + g, 2040);
    QGroupBox* z2 = form::frame(this, "Fra_PsfZ_2", "浅い基礎の支持力", 7080 + 2 * g, frameTop, 3420 + g, 2040);
    // The number i is the one frameFactor takes, so a box placed under another number would show
    // and store a different factor.
    auto zBox = [&](QWidget* parent, int i, int x, int y) {
        QLineEdit* box = form::lineEdit(parent, form::controlName("Txt_PsfZ", i).toStdString(), x, y, 720, kBoxHeight);
        box->setAlignment(Qt::AlignRight);
        numberRule(box, [](const QString& t) { return u(factorTextAfterEdit(t.toStdString(), 0)); });
        frameBoxes_[i] = box;
    };
    form::label(z0, "Lbl_PsfZ_0", "滑動抵抗力 γr", 120, 390, 1800, 240);
    zBox(z0, 0, 2040, 360);
    form::label(z0, "Lbl_PsfZ_1", "構造解析係数 γa", 120, 750, 1800, 240);
    zBox(z0, 1, 2040, 720);
    form::label(z1, "Lbl_PsfZ_2", "構造解析係数 γa", 120, 390, 1800, 240);
    zBox(z1, 2, 2040, 360);
    // The blue notes of the back-fill and pull-out frames, each after a "※".
    const struct {
        QWidget* frame;
        int y, h;
        const char* text;
    } notes[4] = {
        {z0, 1080, 420, "その他の部分係数は1.0を使用します"},
        {z0, 1500, 480, "津波時は上記表内の係数をを使用します"},
        {z1, 780, 480, "その他の部分係数は転倒時の値を使用します"},
        {z1, 1320, 640, "レベル1地震動、津波時は上記表内の構造解析係数を使用します"},
    };
    // Every note takes two label numbers, the even one for the mark and the odd one for the text:
    // k = 2 gives 4 and 5.
    for (int k = 0; k < 4; ++k) {
        const auto& n = notes[k];
        note(n.frame, form::controlName("Lbl_Note", 2 * k).toStdString().c_str(), "※", 120, n.y, 240, 240);
        note(n.frame, form::controlName("Lbl_Note", 2 * k + 1).toStdString().c_str(), n.text, 360, n.y, 2900 + g, n.h);
    }
    const char* const columns[3] = {"波浪", "地震", "津波"};
    for (int s = 0; s < 3; ++s) {
        QLabel* h =
            form::label(z2, form::controlName("Lbl_PsfZH", s).toStdString(), columns[s], 1200 + 720 * s, 360, 720, 240);
        h->setAlignment(Qt::AlignCenter);
        // The upper row is sandy soil and the lower one clayey, in the order of frameFactor: s = 1
        // makes boxes 4 and 7.
        zBox(z2, 3 + s, 1200 + 720 * s, 660);
        zBox(z2, 6 + s, 1200 + 720 * s, 1080);
    }
    form::label(z2, "Lbl_PsfZ_3", "砂質土 γR", 120, 690, 1080, 240);
    form::label(z2, "Lbl_PsfZ_4", "粘性土 γR", 120, 1110, 1080, 240);

    // The buttons at the lower right.
    const int buttonTop = frameTop + 2040 + 240;
    // The buttons move right by the whole growth, so the last one ends at 9120 + 1920 + 1380 =
    // 12420, in line with the frames.
    constexpr int G = kPartialFactors2007Growth;
    import_ = form::commandButton(this, "Cmd_OpenFile", "インポート", 2940 + G, buttonTop, 1380, 420);
    export_ = form::commandButton(this, "Cmd_WriteFile", "エクスポート", 4440 + G, buttonTop, 1380, 420);
    list_ = form::commandButton(this, "Command1", "係数一覧 >>", 5940 + G, buttonTop, 1380, 420);
    end_[1] = form::commandButton(this, "Cmd_End_1", "取  消", 7620 + G, buttonTop, 1380, 420);
    end_[0] = form::commandButton(this, "Cmd_End_0", "終  了", 9120 + G, buttonTop, 1380, 420);
    // Push buttons in a QDialog are auto-default, so Enter in a box would otherwise click one of
    // them, perhaps closing the dialog in the middle of an entry.
    for (QPushButton* b : {import_, export_, list_, end_[0], end_[1]}) b->setAutoDefault(false);
    connect(end_[0], &QPushButton::clicked, this, [this] { finish(); });
    connect(end_[1], &QPushButton::clicked, this, [this] { cancel(); });
    connect(list_, &QPushButton::clicked, this, [this] { toggleList(); });
    connect(import_, &QPushButton::clicked, this, [this] { importFile(); });
    connect(export_, &QPushButton::clicked, this, [this] { exportFile(); });

    // The list of the standard's factor tables, right of the narrow window: only the wide
    // window shows it.
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    tabs_->setTabPosition(QTabWidget::West);
    auto* tabStyle = new PartialFactors2007TabStyle;
    // QWidget::setStyle does not take ownership, so the tab bar is made the parent and deletes the
    // style with itself.
    tabStyle->setParent(tabs_->tabBar());
    tabs_->tabBar()->setStyle(tabStyle);
    tabs_->setVisible(false);
    // Starts 60 twips beyond the narrow width, at 12705, and ends at 18705, within the wide
    // window's 18930. The height makes its lower edge meet that of the buttons.
    tabs_->setGeometry(
        form::pxRect(kPartialFactors2007Narrow + 60, 120, 6600 - kPartialFactors2007ListNarrowing, buttonTop + 420 - 120));
    for (int k = 0; k < 7; ++k) {
        // Created without a parent because addTab hands the page to the tab widget.
        auto* page = new QLabel(u("この部分係数表（基準の図）は、本プログラムには含まれていません。"));
        page->setObjectName(form::controlName("Image1", k));
        page->setWordWrap(true);
        page->setAlignment(Qt::AlignCenter);
        tabs_->addTab(page, u(kBreakwaterTypes[k]));
    }
}

// Takes the texts exactly as they stand, disabled boxes included; nothing is checked or converted
// until storeH19Boxes.
H19BoxTexts PartialFactors2007Dialog::boxTexts() const {
    H19BoxTexts b;
    for (int i = 0; i < kFactorTableBoxes; ++i) b.table[i] = tableBoxes_[i]->text().toStdString();
    for (int i = 0; i < kBishopBoxes; ++i) b.bishop[i] = bishopBoxes_[i]->text().toStdString();
    for (int i = 0; i < kFrameFactorBoxes; ++i) b.frame[i] = frameBoxes_[i]->text().toStdString();
    return b;
}

// Overwrites every box, so edits not yet stored are lost. The boxes show rounded values: a factor
// of 1.234 outside the bias columns appears with two decimals, and the next store() puts that
// shorter value into table_.
void PartialFactors2007Dialog::fill() {
    const H19BoxTexts b = h19BoxTextsOf(table_);
    for (int i = 0; i < kFactorTableBoxes; ++i) tableBoxes_[i]->setText(u(b.table[i]));
    for (int i = 0; i < kBishopBoxes; ++i) bishopBoxes_[i]->setText(u(b.bishop[i]));
    for (int i = 0; i < kFrameFactorBoxes; ++i) frameBoxes_[i]->setText(u(b.frame[i]));
}

bool PartialFactors2007Dialog::store() {
    // A box still being typed in is left first; a refused one keeps the dialog open.
    if (!readyToAct(this)) return false;
    // The texts are gathered only after the check above, so they include what leaving the last box
    // changed. table_ takes either all of them or none.
    return storeH19Boxes(boxTexts(), table_);
}

void PartialFactors2007Dialog::finish() {
    // table_ must be complete before accept(), since the opener reads it once the dialog has
    // closed. After a refusal the dialog stays open with the entries still in their boxes.
    if (store()) {
        accept();
        return;
    }
    notifier_.show(std::string(kAppTitle), "係数が0.0となっている項目があります。入力値を確認して下さい。");
}

void PartialFactors2007Dialog::cancel() {
    // Imports and exports change table_ while the dialog is open, so rejecting alone would let
    // those changes reach the data set.
    table_ = original_;
    reject();
}

void PartialFactors2007Dialog::toggleList() {
    // The button's caption is the only record of whether the list is shown. It must match the text
    // given in build() exactly, or the first click would not open the list.
    const bool wide = list_->text() == u("係数一覧 >>");
    list_->setText(u(wide ? "係数一覧 <<" : "係数一覧 >>"));
    resizeByProgram(this, QSize(px(wide ? kPartialFactors2007Wide : kPartialFactors2007Narrow), px(kPartialFactors2007Height)));
    tabs_->setVisible(wide);
}

// Reads straight into table_, not through the boxes, and needs no store() first: after a
// successful read fill() replaces whatever was typed. The data set itself changes only when the
// dialog closes.
void PartialFactors2007Dialog::importFile() {
    FileDialogRequest request;
    request.title = "開く";
    request.filters = {kFileFilter};
    request.folder = programFolder_;
    const std::string path = notifier_.chooseFile(request);
    // An empty path ends the import before table_ or a box is touched.
    if (path.empty()) return;
    // Only a successful read refreshes the boxes; the other two results show a message and leave
    // the texts as they are.
    switch (readPartialFactorFile(path, table_)) {
    case PartialFactorRead::Read: fill(); break;
    case PartialFactorRead::NotOurFile:
        notifier_.show("インポートエラー", "Morvane2007の形式ではありません。\nファイルを選択し直して下さい。");
        break;
    case PartialFactorRead::Failed: notifier_.show(std::string(kAppTitle), "係数が正しく読めない！"); break;
    }
}

// The boxes are stored before the file is chosen, so table_ keeps the new values even when no path
// comes back or the writing fails. cancel() still undoes them.
void PartialFactors2007Dialog::exportFile() {
    // A box that reads as zero would leave the table's earlier values to be written.
    if (!store()) {
        notifier_.show(std::string(kAppTitle), "係数が0.0となっている項目があります。入力値を確認して下さい。");
        return;
    }
    FileDialogRequest request;
    request.save = true;
    request.title = "名前を付けて保存";
    request.filters = {kFileFilter};
    request.folder = programFolder_;
    const std::string path = notifier_.chooseFile(request);
    if (path.empty()) return;
    // output_ does the writing of the lines and is putAllLines unless setLineOutput replaced it. A
    // failure is only reported; the dialog stays open, so the export can be tried again.
    if (!writePartialFactorFile(path, table_, output_))
        notifier_.show(std::string(kAppTitle), platform::withWriteFailureReason("係数を正しく書き込めない！", path));
}

void editPartialFactors2007(QWidget* owner, DataSet& ds, const std::array<std::string, 4>& tideNames,
                            ShellNotifier& notifier, const std::string& programFolder) {
    PartialFactors2007Dialog dialog(owner, ds.h19Factors, tideNames, notifier, programFolder);
    dialog.exec();
    // This result() is the dialog's own and hides QDialog::result(), which returns the integer
    // result code; through a QDialog pointer the call would mean something else. It returns a
    // reference into the dialog, so the copy is made before the dialog goes out of scope.
    ds.h19Factors = dialog.result();
}

void installPartialFactors2007(MainWindow& window, ShellNotifier& notifier) {
    // The service can outlive the window: the QPointer turns null when the window is destroyed and
    // the call then does nothing. The notifier is a plain pointer without such a check, so it must
    // live as long as the service can be called.
    const QPointer<MainWindow> w(&window);
    ShellNotifier* n = &notifier;
    windowServices().showPartialFactors2007 = [w, n](const std::array<std::string, 4>& tideNames) {
        // The data set and the program folder are looked up at each call, not at installation, so
        // the dialog opens on the current ones.
        if (w) editPartialFactors2007(w, data(), tideNames, *n, w->programFolder().string());
    };
}

}  // namespace design
