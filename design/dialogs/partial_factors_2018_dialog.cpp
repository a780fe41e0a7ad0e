#include "design/dialogs/partial_factors_2018_dialog.h"

#include "design/widgets/action_guard.h"
#include "design/widgets/number_boxes.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/screen_fit.h"
#include "design/widgets/view_grid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace design {

using form::u;

namespace {

const char* const kStates[3] = {"波浪に関する変動状態", "レベル1 地震動に関する変動状態", "津波に対する偶発状態"};
const char* const kChecks[2] = {"滑動", "転倒"};

// The columns gamma R, gamma S and m of a frame: left edges, width and the row pitch.
constexpr int kColumnX[3] = {3840, 4920, 6000};
constexpr int kBoxWidth = 960, kBoxHeight = 300, kPitch = 330;

QLabel* redNote(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h) {
    QLabel* l = form::label(parent, name, text, x, y, w, h);
    l->setStyleSheet("color: rgb(255, 0, 0)");
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

}  // namespace

PartialFactors2018Dialog::PartialFactors2018Dialog(QWidget* owner, const H30PartialFactorTable& table)
    : QDialog(owner), table_(table) {
    setObjectName("FrmPsfH30");
    setWindowTitle(u("部分係数設定（H30港湾基準）"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    build();
    // On a screen smaller than the dialog (its list shown) the controls scroll inside it.
    setFixedSize(px(kPartialFactors2018Narrow), px(kPartialFactors2018Height));
    giveScrollingBody(this);
    resizeByProgram(this, size());
    const H30BoxTexts texts = h30BoxTextsOf(table_);
    for (int p = 0; p < kH30BoxCount; ++p) boxes_[p]->setText(u(texts[p]));
}

void PartialFactors2018Dialog::build() {
    // One box of array `a` with its index, at (x, y) of `parent`.
    auto makeBox = [this](QWidget* parent, int a, int i, int x, int y) {
        QLineEdit* b = form::lineEdit(parent, form::controlName(kH30BoxArrays[a].name, i).toStdString(), x, y,
                                      kBoxWidth, kBoxHeight);
        b->setAlignment(Qt::AlignRight);
        numberRule(b, [](const QString& t) { return u(h30TextAfterEdit(t.toStdString())); });
        boxes_[h30BoxPosition(a, i)] = b;
        return b;
    };
    // The headings of the columns gamma R, gamma S and m.
    auto headings = [](QWidget* parent, const char* stem) {
        const char* const top[3] = {"抵抗項", "荷重項", "調整係数"};
        const char* const bottom[3] = {"γR", "γS", "m"};
        for (int k = 0; k < 3; ++k) {
            QLabel* l = form::label(parent, (std::string(stem) + "_" + std::to_string(k)).c_str(),
                                    (std::string(top[k]) + "\n" + bottom[k]).c_str(), kColumnX[k], 240, kBoxWidth, 480);
            l->setAlignment(Qt::AlignCenter);
        }
    };

    // Ordinary stability: three states of a sliding and an overturning row.
    QGroupBox* f0 = form::frame(this, "Frame1_0", "安定性照査（通常）", 120, 60, 7320, 2940);
    headings(f0, "Lbl_Head0");
    for (int s = 0; s < 3; ++s) {
        form::label(f0, form::controlName("Lbl_State0", s).toStdString(), kStates[s], 120, 780 + 2 * s * kPitch + 200,
                    2880, 240);
        for (int c = 0; c < 2; ++c) {
            const int y = 780 + (2 * s + c) * kPitch;
            form::label(f0, form::controlName("Lbl_Check0", 2 * s + c).toStdString(), kChecks[c], 3120, y + 30, 660,
                        240);
            for (int k = 0; k < 3; ++k) makeBox(f0, k, 2 * s + c, kColumnX[k], y);
        }
    }

    // Cellular fill pull-out (overturning).
    QGroupBox* f1 = form::frame(this, "Frame1_1", "セルラー中詰抜出し照査（転倒）", 120, 3060, 7320, 1860);
    headings(f1, "Lbl_Head1");
    for (int s = 0; s < 3; ++s) {
        const int y = 780 + s * kPitch;
        form::label(f1, form::controlName("Lbl_State1", s).toStdString(), kStates[s], 120, y + 30, 2880, 240);
        form::label(f1, form::controlName("Lbl_Check1", s).toStdString(), "転倒", 3120, y + 30, 660, 240);
        for (int k = 0; k < 3; ++k) makeBox(f1, 3 + k, s, kColumnX[k], y);
    }

    // The berm: the sliding rows of waves and tsunami shown; the overturning boxes hidden, the
    // level-1 earthquake ones hidden and disabled with their labels.
    QGroupBox* f2 = form::frame(this, "Frame1_2", "港内側を補強（腹付工）した場合の安定性照査", 120, 4980, 7320, 2280);
    headings(f2, "Lbl_Head2");
    const int shownRow[6] = {0, -1, -1, -1, 1, -1};  // row of each box index, -1 not shown
    for (int i = 0; i < 6; ++i) {
        const int s = i / 2, c = i % 2;
        const int y = 780 + std::max(shownRow[i], 0) * kPitch;
        QLabel* state =
            form::label(f2, form::controlName("Lbl_State2", i).toStdString(), kStates[s], 120, y + 30, 2880, 240);
        QLabel* check =
            form::label(f2, form::controlName("Lbl_Check2", i).toStdString(), kChecks[c], 3120, y + 30, 660, 240);
        for (int k = 0; k < 3; ++k) {
            QLineEdit* b = makeBox(f2, 8 + k, i, kColumnX[k], y);
            b->setVisible(shownRow[i] >= 0);
            if (s == 1) b->setEnabled(false);
        }
        state->setVisible(shownRow[i] >= 0);
        check->setVisible(shownRow[i] >= 0);
    }
    redNote(f2, "Lbl_Note2_0", "※ 転倒照査は腹付工を無視するため、「安定性照査」の係数を使用します。", 120, 1500, 7080,
            240);
    redNote(f2, "Lbl_Note2_1", "※", 120, 1740, 240, 240);
    redNote(f2, "Lbl_Note2_2",
            "腹付工を無視した状態での滑動照査は「安定性照査」の係数を使用します。その際、係数は1.0として下さい。", 360,
            1740, 6840, 480);

    // Right column: the bearing of shallow foundations and the Bishop check, their state
    // captions whole left of the boxes.
    constexpr int G = kPartialFactors2018Growth, stateWidth = 2700, boxLeft = 120 + stateWidth + 60;
    QGroupBox* f3 = form::frame(this, "Frame2", "浅い基礎の支持力照査", 7560, 60, 4260 + G, 1980);
    QLabel* mb = form::label(f3, "Lbl_HeadMb", "調整係数 mB", boxLeft, 240, 2040, 240);
    mb->setAlignment(Qt::AlignCenter);
    const char* const soils[2] = {"砂質土", "粘性土"};
    for (int k = 0; k < 2; ++k) {
        QLabel* l = form::label(f3, form::controlName("Lbl_Soil", k).toStdString(), soils[k], boxLeft + 1020 * k, 480,
                                kBoxWidth, 240);
        l->setAlignment(Qt::AlignCenter);
    }
    for (int s = 0; s < 3; ++s) {
        const int y = 780 + s * kPitch;
        form::label(f3, form::controlName("Lbl_State3", s).toStdString(), kStates[s], 120, y + 30, stateWidth, 240);
        for (int k = 0; k < 2; ++k) makeBox(f3, 6 + k, s, boxLeft + 1020 * k, y);
    }
    QGroupBox* f4 = form::frame(this, "Frame3", "支持力（ビショップ）照査", 7560, 2100, 4260 + G, 2460);
    const char* const top[3] = {"γR", "γS", "m"};
    for (int k = 0; k < 3; ++k) {
        QLabel* l = form::label(f4, form::controlName("Lbl_HeadBsp", k).toStdString(), top[k], boxLeft + 1020 * k, 300,
                                kBoxWidth, 240);
        l->setAlignment(Qt::AlignCenter);
    }
    for (int s = 0; s < 3; ++s) {
        const int y = 600 + s * kPitch;
        form::label(f4, form::controlName("Lbl_State4", s).toStdString(), kStates[s], 120, y + 30, stateWidth, 240);
        for (int k = 0; k < 3; ++k) makeBox(f4, 11 + k, s, boxLeft + 1020 * k, y);
    }
    redNote(f4, "Lbl_Note3_0", "※ 安定計算では使用しません。", 120, 1680, 4020 + G, 240);
    redNote(f4, "Lbl_Note3_1", "「偏心傾斜荷重（ビショップ法）の検討」－「ビショップデータ作成」機能で使用します。",
            120, 1920, 4020 + G, 480);

    command1_[1] = form::commandButton(this, "Command1_1", "取　消", 8760 + G, 5040, 1380, 420);
    command1_[0] = form::commandButton(this, "Command1_0", "終　了", 10320 + G, 5040, 1380, 420);
    command2_ = form::commandButton(this, "Command2", "係数一覧 >>", 10320 + G, 5580, 1380, 420);
    for (QPushButton* b : {command1_[0], command1_[1], command2_}) b->setAutoDefault(false);
    // A box still being typed in is left first; a refused one keeps the dialog open.
    connect(command1_[0], &QPushButton::clicked, this, [this] {
        if (readyToAct(this)) accept();
    });
    connect(command1_[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(command2_, &QPushButton::clicked, this, [this] { toggleList(); });

    // The reference list, right of the narrow window: only the wide window shows it.
    // It stands right of the frames (which end at 13500 twips) and is wider than the form's
    // 4800, with the columns of the structure names and of the slope wide enough for their
    // texts.
    constexpr int listLeft = 13560, listWidth = kPartialFactors2018Wide - listLeft - 60;
    frame4_ = form::frame(this, "Frame4", "係数一覧", listLeft, 60, listWidth, 6960);
    frame4_->setVisible(false);
    list_ = new ViewGrid(frame4_);
    list_->setObjectName("Grid_List");
    list_->setGeometry(form::pxRect(60, 300, listWidth - 120, 6540));
    list_->setRows(2 + kH30ReferenceRows);
    list_->setColumns(6);
    list_->setFixedRows(2);
    const int widths[6] = {2220, 840, 540, 540, 540, 540};
    for (int c = 0; c < 6; ++c) list_->setColumnWidth(c, widths[c]);
    const char* const heads[2][6] = {{"構造形式", "海底勾配", "", "γR", "γS", "m"},
                                     {"基準該当ページ", "", "", "", "", ""}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) list_->setText(r, c, u(heads[r][c]));
    for (int r = 0; r < kH30ReferenceRows; ++r) {
        const H30ReferenceRow& row = kH30Reference[r];
        const char* cells[6] = {row.structure, row.slope, row.check, row.gammaR, row.gammaS, row.m};
        for (int c = 0; c < 6; ++c) list_->setText(2 + r, c, u(cells[c]));
        list_->setRowHeight(2 + r, std::string(row.structure).find('\n') != std::string::npos ? 480 : 240);
    }
}

void PartialFactors2018Dialog::toggleList() {
    const bool wide = command2_->text() == u("係数一覧 >>");
    command2_->setText(u(wide ? "係数一覧 <<" : "係数一覧 >>"));
    resizeByProgram(this, QSize(px(wide ? kPartialFactors2018Wide : kPartialFactors2018Narrow), px(kPartialFactors2018Height)));
    frame4_->setVisible(wide);
}

H30PartialFactorTable PartialFactors2018Dialog::result() const {
    H30BoxTexts texts;
    // A box still being typed in is left first.
    for (int p = 0; p < kH30BoxCount; ++p) {
        settleNumberBox(boxes_[p]);
        texts[p] = boxes_[p]->text().toStdString();
    }
    H30PartialFactorTable t = table_;
    storeH30Boxes(texts, t);
    return t;
}

bool editPartialFactors2018(QWidget* owner, DataSet& ds) {
    PartialFactors2018Dialog dialog(owner, ds.h30Factors);
    if (dialog.exec() != QDialog::Accepted) return false;
    ds.h30Factors = dialog.result();
    return true;
}

void installPartialFactors2018(MainWindow& window, ShellNotifier&) {
    const QPointer<MainWindow> w(&window);
    windowServices().showPartialFactors2018 = [w] {
        if (w) editPartialFactors2018(w, data());
    };
}

}  // namespace design
