/*
 * Builds a modal dialog with one grid row per load case, fills it from the engine's result file
 * and the side files of the data set, and writes the typed safety factors and slope inputs back
 * out. The constructor only lays out widgets, so load() has to run before the window is shown.
 * Grid row k + 1 stands for row k of a table that belongs to the caller and outlives the window,
 * which lets trial mode show what the last normal opening read. Commands work on that table and on
 * the box texts, so factors typed into the grid count only after takeGridFactors() has copied them
 * over.
 */
#include "design/checks/harbors_window.h"

#include "design/checks/bishop_rlp.h"
#include "design/checks/hensin_page.h"
#include "design/checks/trial_rlp.h"
#include "design/drawing/section_view.h"
#include "design/model/projectfile.h"
#include "design/shell/installation.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/shell_notifier.h"
#include "design/widgets/action_guard.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/focus_rules.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/number_boxes.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

#include <memory>
#include <tuple>
#include <vector>

namespace design {

namespace fs = std::filesystem;
using form::Kind;
using form::u;
using platform::Buttons;
using platform::Icon;

namespace {

// Where a box of the slope-stability inputs stands: its parent frame (0 the window, 1
// Frame1, 2 Frame2) and its place; its caption stands to its left.
struct BoxPlace {
    // The frame number indexes the frames array of the constructor, and x and y are twips measured
    // from that parent, not from the window.
    int frame, x, y;
};

// The index is the box number used everywhere: for the captions, the tool tips and the line order
// of the .SBB file. Boxes 24 and 25 therefore stand last here, although at y 1200 they sit in the
// middle of their frames. Reordering the entries would attach saved values to other boxes.
constexpr BoxPlace kBoxPlaces[kSlopeInputCount] = {
    {0, 5160, 6600}, {0, 5160, 6900}, {0, 2100, 6600}, {0, 2100, 6900}, {0, 2100, 5640}, {1, 1200, 300},
    {1, 1200, 600},  {1, 1200, 900},  {1, 1200, 1500}, {1, 1200, 1800}, {2, 1200, 300},  {2, 1200, 600},
    {2, 1200, 900},  {2, 1200, 1500}, {2, 1200, 1800}, {0, 5160, 6000}, {0, 5160, 6300}, {0, 2100, 6000},
    {0, 2100, 6300}, {0, 5160, 7260}, {0, 5160, 7560}, {0, 2100, 7260}, {0, 2100, 7560}, {0, 2100, 7860},
    {1, 1200, 1200}, {2, 1200, 1200},
};

// A red bold note on a bordered box.
void note(QWidget* parent, const char* boxName, int bx, int by, int bw, int bh, bool tooltipColours,
          const std::vector<std::tuple<const char*, const char*, int, int, int, int>>& labels, const char* font) {
    // The box and its lines are siblings under the same parent, not nested, so the line positions
    // are given in the parent's coordinates like those of the box.
    auto* box = new QLabel(parent);
    box->setObjectName(boxName);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (tooltipColours) {
        // A plain label paints no background of its own. The fill uses the Window role, so the
        // tooltip colour is copied into that role.
        box->setAutoFillBackground(true);
        QPalette p = box->palette();
        p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
        box->setPalette(p);
    }
    form::place(box, bx, by, bw, bh);
    // A line that needs more room at its font grows downwards; the lines under it, and the
    // box around them, make way.
    int bottom = 0;
    for (const auto& [name, text, x, y, w, h] : labels) {
        QLabel* l = form::label(parent, name, text, x, y, w, h);
        l->setWordWrap(true);
        QFont f(u(font), 9);
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
        // The width stays fixed, so the wrapped text decides the height. A line starts at its own
        // place or at the bottom of the line above, whichever is lower: with a bottom of 40
        // pixels, a line placed at 36 moves to 40.
        l->setGeometry(l->x(), std::max(l->y(), bottom), l->width(), std::max(l->height(), l->heightForWidth(l->width())));
        bottom = l->y() + l->height();
        // Raised so that the box, a sibling covering the same area, cannot hide the text.
        l->raise();
    }
    // The box only grows, never shrinks, and keeps two pixels under the last line for its border.
    if (bottom + 2 > box->y() + box->height()) box->resize(box->width(), bottom + 2 - box->y());
}

}  // namespace

// The data set, the notifier and the row table are held by reference and must outlive the window.
// No file is read here.
HarborsWindow::HarborsWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier, fs::path programFolder,
                             BishopRowTable& rows, int trlMode, std::string checkRatioName)
    : QDialog(owner),
      ds_(ds),
      notifier_(notifier),
      programFolder_(std::move(programFolder)),
      rows_(rows),
      trlMode_(trlMode),
      checkRatioName_(std::move(checkRatioName)) {
    form::fixedDialog(this, "frmHarbors", "偏心傾斜荷重の検討 - ビショップ法結果入力", 11415, 9585);
    // The form's 9-point Gothic, so that the captions and numbers fit their twip places.
    setFont(QFont(QStringLiteral("IPAPGothic"), 9));

    grid_ = new EditGrid(this);
    grid_->setObjectName("PGrid1");
    // A size smaller than the form's, so that "1630.475" fits a column of 900 twips.
    grid_->setFont(QFont(QStringLiteral("IPAPGothic"), 8));
    form::place(grid_, 120, 120, 9855, 4695);

    const form::Form f(
        this, {
                  {"cmnMakePDT", Kind::Button, "帳票作成", 10140, 3240, 1065, 435},
                  {"cmdClose", Kind::Button, "終了", 10140, 3840, 1065, 435},
                  {"Label3_0", Kind::Label, "※ PH2、PV", 10080, 240, 1215, 195},
                  // 60 twips higher than the form: its four lines show whole at our font.
                  {"Label3_1", Kind::Label, "港内側を腹付工（割石）で補強した場合の荷重", 10140, 480, 1155, 795},
                  {"lblT_0", Kind::Label, "円弧すべり結果を入力して下さい。", 300, 4980, 1500, 390},
                  {"CmdCLIP", Kind::Button, "", 7980, 4920, 1995, 480},
                  {"Frame1", Kind::Frame, "基礎捨石", 6360, 5880, 2175, 2175},
                  {"Frame2", Kind::Frame, "支持層", 8820, 5880, 2175, 2175},
                  {"CmdRLP_0", Kind::Button, "", 8880, 8220, 2415, 555},
                  {"CmdRLP_1", Kind::Button, "", 8880, 8940, 2415, 555},
              });
    cmnMakePDT_ = f.button("cmnMakePDT");
    cmdClose_ = f.button("cmdClose");
    cmdClip_ = f.button("CmdCLIP");
    // The caption is longer than the button is wide: it wraps onto two lines, as the form's
    // button caption does.
    clipCaption_ = form::wrapButtonCaption(cmdClip_, QString(), 4);
    // The position in this array is the index that exportCommand() receives.
    cmdRlp_ = {f.button("CmdRLP_0"), f.button("CmdRLP_1")};
    f.label("Label3_1")->setWordWrap(true);
    QLabel* loads = f.label("Label3_1");
    // The height for a given width is meaningful only because word wrap was switched on above, so
    // the two steps must keep this order.
    loads->resize(loads->width(), std::max(loads->height(), loads->heightForWidth(loads->width())));
    f.label("lblT_0")->setWordWrap(true);
    note(this, "lblT_2", 1980, 4860, 5295, 615, true,
         {{"lblT_1",
           "前回の入力値をセットしていますが、諸元変更などで矛盾する場合があります。入力値を十分確認して下さい。", 2040,
           4980, 5190, 480}},
         "IPAPGothic");
    note(this, "Label2_1", 120, 8340, 8595, 435, false,
         {{"Label1_2", "円弧中心領域は設定しませんので、「Tallowen６」で適切な範囲を設定して下さい。", 240, 8460, 8415,
           195}},
         "IPAMincho");
    note(this, "Label2_0", 120, 8760, 8595, 675, false,
         {{"Label1_0", "H19部分係数法による検討の場合", 240, 8820, 8295, 195},
          {"Label1_1",
           "水平力H、載荷重qは部分係数を考慮した設計用値を出力しています。そのため、「Tallowen６」側で水平力H、"
           "載荷重qの部分係数を設定する必要はありません。",
           300, 9000, 8235, 435}},  // 60 twips higher than the form: both lines show whole
         "IPAMincho");

    auto* line = new QFrame(this);
    line->setObjectName("Line1");
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    form::place(line, 120, 5490, 11175, 60);

    // The slope-stability inputs: each box with its caption to its left.
    QWidget* frames[3] = {this, f.frame("Frame1"), f.frame("Frame2")};
    const auto& captions = slopeInputCaptions();
    for (int i = 0; i < kSlopeInputCount; ++i) {
        const BoxPlace& p = kBoxPlaces[i];
        QWidget* parent = frames[p.frame];
        // Captions start at 60 inside a frame, at 120 in the window's left column and at 3000 in
        // its right one, and end 60 twips before their box. Box 0 at x 5160 gets 5160 - 3000 - 60
        // = 2100 twips, box 2 at x 2100 gets 2100 - 120 - 60 = 1920.
        const int labelX = p.frame != 0 ? 60 : p.x == 2100 ? 120 : 3000;
        QLabel* l = form::label(parent, form::controlName("Lbl_Sbr", i).toStdString(),
                                captions[static_cast<std::size_t>(i)], labelX, p.y + 30, p.x - labelX - 60, 240);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A box holds a level of "-999.999" (the form's 795 twips cut its sign).
        QLineEdit* box = form::lineEdit(parent, form::controlName("Txt_Sbr", i).toStdString(), p.x, p.y, 870, 270);
        box->setAlignment(Qt::AlignRight);
        // A box that is left shows a number with three decimals.
        numberRule(box, [](const QString& t) { return u(formatSlopeBox(t.toStdString())); });
        boxes_[static_cast<std::size_t>(i)] = box;
    }
    for (int i : {0, 2})
        boxes_[static_cast<std::size_t>(i)]->setToolTip(
            u("根固ブロックを考慮する場合、根固ブロック幅を含めない長さを入力して下さい"));
    for (int i : {15, 17})
        boxes_[static_cast<std::size_t>(i)]->setToolTip(
            u("被覆石を考慮する場合、「マウンド天端+被覆石厚さ」の標高を入力してください"));

    connect(cmnMakePDT_, &QPushButton::clicked, this, [this] { makePageCommand(); });
    connect(cmdClip_, &QPushButton::clicked, this, [this] { clipboardCommand(); });
    connect(cmdRlp_[0], &QPushButton::clicked, this, [this] { exportCommand(0); });
    connect(cmdRlp_[1], &QPushButton::clicked, this, [this] { exportCommand(1); });
    // Closing writes nothing and does not take the grid's factors, so entries made since the last
    // page command are dropped.
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
}

// The name decides, not the path stem, because the stem of an earlier data file can still be set
// while the data set is untitled.
bool HarborsWindow::named() const { return ds_.working.DataName != kUntitled; }

// The extension is appended to the stem as text instead of replacing one, so a dot inside the data
// name survives.
fs::path HarborsWindow::sideFile(const char* extension) const {
    return platform::resolvePathNoCase(fs::path(ds_.working.DataPathStem + extension));
}

void HarborsWindow::cannotWrite(const fs::path& path) { showCannotWrite(notifier_, path); }

// The order matters: the rows come first, then the factors of the side file laid over them, and
// the grid is filled last from the result.
void HarborsWindow::load() {
    std::error_code ec;
    fs::current_path(programFolder_, ec);
    if (trlMode_ == 0) {
        // The outcome is handed to the row table even when the read failed, because
        // setModeButtons() and makePageCommand() later go by its readOk flag. The message does not
        // stop the opening.
        const EccentricLoadFileRead read = readEccentricLoadFile(programFolder_);
        takeEccentricLoadRows(rows_, read);
        if (read.status != EccentricLoadFileRead::Ok)
            notifier_.show(std::string(kAppTitle), eccentricLoadReadMessage(read), Buttons::Ok, Icon::Error);
    }
    readSlopeInputs();
    // This only informs the user; the earlier entries are still loaded and shown.
    if (workFilesDiffer(programFolder_, "ORG", "EDT"))
        notifier_.show("Bishop結果",
                       "前回「円弧すべり結果」を入力した際よりデータが更新されています。\n"
                       "入力値は正しくない可能性がありますので確認して下さい。",
                       Buttons::Ok, Icon::Information);
    // Runs in both modes, after the rows exist and before the grid is filled, so that stored
    // factors replace those of the engine's file on screen.
    readBishopFactorFile();
    clipCaption_->setText(u(ds_.conditions.CalculationMethod == 0 ? "クリップボードへ H ，q ，2b' をコピー"
                                                                  : "クリップボードへ Hd ，qd ，2b'd をコピー"));
    setModeButtons();
    fillBishopGrid();
}

// The two export buttons share their widgets between the modes, so each branch sets text, tool
// tip, place and state in full instead of relying on the other.
void HarborsWindow::setModeButtons() {
    QPushButton* b0 = cmdRlp_[0];
    QPushButton* b1 = cmdRlp_[1];
    if (trlMode_ == 0) {
        // A table that could not be read is never written back over the file.
        cmnMakePDT_->setEnabled(rows_.readOk);
        // Copying changes no file, so this button does not depend on readOk.
        cmdClip_->setEnabled(true);
        b0->setText(u("Tallowen2007Ver2.0用\nBishopデータ(RLP)作成"));
        b0->setToolTip(u("弊社システム「Tallowen2007 Ver2.0」用のデータファイルを作成します。"));
        form::place(b0, 8880, 8220, 2415, 555);
        b1->setText(u("Tallowen６用\nBishopデータ(RLP)作成"));
        b1->setToolTip(u("弊社システム「Tallowen６ Ver1.0」用のデータファイルを作成します。"));
        form::place(b1, 8880, 8940, 2415, 555);
        b0->setEnabled(rows_.readOk);
        b1->setEnabled(rows_.readOk);
        b1->setVisible(true);
    } else {
        cmnMakePDT_->setEnabled(false);
        cmdClip_->setEnabled(false);
        b0->setText(u("Tallowen2007 Ver1.0\n連続計算データ(RLP)作成"));
        b0->setToolTip(u("弊社システム「Tallowen2007 Ver1.0」の連続計算用データファイルを作成します。"));
        // With the second button hidden, the first stands at 8580, halfway between the two normal
        // places 8220 and 8940.
        form::place(b0, 8880, 8580, 2415, 615);
        b0->setEnabled(true);
        b1->setEnabled(false);
        b1->setVisible(false);
    }
}

// Rebuilds the whole grid from the row table. Row 0 holds the heads and table row k goes to grid
// row k + 1, the mapping that takeGridFactors() reverses.
void HarborsWindow::fillBishopGrid() {
    EditGrid& g = *grid_;
    g.setRedraw(false);
    g.clear();
    const int n = static_cast<int>(rows_.file.rows.size());
    g.setColumnCount(kBishopGridColumns);
    g.setRowCount(n + 1);
    g.setFixedRows(1);
    // Columns 0 to 6 are fixed, which leaves column 7, the safety factor, as the one the user can
    // edit.
    g.setFixedColumns(7);
    g.setRowHeightTwips(0, 480);
    // The case labels take what the grid leaves beside the other columns and a vertical
    // scroll bar, up to their own width (a longer label takes more lines): the safety factors,
    // the column that scrolls, stand whole beside the scroll bar that many rows bring.
    const int beside = grid_->width() - 2 * grid_->frameWidth() -
                       grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_) -
                       (kBishopGridColumns - 1) * px(900);
    // The remainder was worked out in pixels and is turned back into twips here. At 15 twips to
    // the pixel the grid is 657 pixels wide and the seven number columns take 420, leaving 237
    // less the frame and the scroll bar.
    g.setColumnWidthTwips(0, std::min(kBishopLabelColumnTwips, beside * kTwipsPerPixel));
    for (int c = 1; c < kBishopGridColumns; ++c) {
        g.setColumnWidthTwips(c, 900);
        g.setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The safety factors, the one column the user edits, hold numbers.
    g.setNumberColumn(kBishopGridColumns - 1);
    g.setHeadingAlignment(Qt::AlignCenter);
    // The heads depend on the calculation method, and the last one may carry the check ratio's
    // name instead of a safety factor.
    const auto heads = bishopGridHeads(ds_.conditions.CalculationMethod, checkRatioName_);
    for (int c = 0; c < kBishopGridColumns; ++c) g.setText(0, c, u(heads[static_cast<std::size_t>(c)]));
    for (int k = 0; k < n; ++k) {
        const auto cells = bishopGridRow(ds_, rows_.file.rows[static_cast<std::size_t>(k)]);
        for (int c = 0; c < kBishopGridColumns; ++c) g.setText(k + 1, c, u(cells[static_cast<std::size_t>(c)]));
    }
    // Needs the texts and the final column width, since both decide how many lines a case label
    // wraps to.
    g.fitRowHeightsToColumn(0);
    g.setRedraw(true);
}

void HarborsWindow::takeGridFactors() {
    // A cell still open in its editor has not reached the grid's text yet; without this step its
    // value would be missed.
    grid_->commitEdit();
    for (std::size_t k = 0; k < rows_.file.rows.size(); ++k)
        rows_.file.rows[k].columns[kEclBishopF] =
            bishopGridFactor(grid_->text(static_cast<int>(k) + 1, 7).toStdString());
}

// The defaults come from the drawn section, whose lowest block level serves as the wall bottom.
// They stay in place when the data set is untitled or has no side file.
void HarborsWindow::readSlopeInputs() {
    SectionViewState view;
    fitSectionExtents(ds_, view);
    SlopeExportInputs values = defaultSlopeInputs(view.blockYMin);
    if (named()) {
        const fs::path path = sideFile(".SBB");
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) {
            // The file is taken as a whole or not at all. When it cannot be read it is left
            // untouched, and the next save replaces it.
            if (const auto read = readSlopeInputFile(path))
                values = *read;
            else
                notifier_.show(
                    "Warning",
                    "ファイル[" + ds_.working.DataPathStem + ".SBB]の数値が読めないため、初期値を表示します。",
                    Buttons::Ok, Icon::Warning);
        }
    }
    // The boxes show three decimals, so a stored 1.5 appears as 1.500.
    for (std::size_t i = 0; i < values.size(); ++i) boxes_[i]->setText(u(platform::formatPattern(values[i], "0.000")));
}

std::array<std::string, kSlopeInputCount> HarborsWindow::boxTexts() const {
    std::array<std::string, kSlopeInputCount> texts;
    // A box still being typed in is left first: what is written is what the boxes show.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        settleNumberBox(boxes_[i]);
        texts[i] = boxes_[i]->text().toStdString();
    }
    return texts;
}

// Returns false only when a write failed. An untitled data set has no place for a side file, which
// counts as success so that the calling command goes on.
bool HarborsWindow::writeSlopeInputs() {
    if (!named()) return true;
    const fs::path path = sideFile(".SBB");
    if (platform::writeTextLines(path, slopeInputLines(boxTexts()))) return true;
    cannotWrite(path);
    return false;
}

// A missing or unreadable file is passed over silently, and the rows keep the factors they already
// have.
void HarborsWindow::readBishopFactorFile() {
    if (!named()) return;
    const fs::path path = sideFile(".SBF");
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return;
    // Lines are matched to rows by their first two numbers, and a later line wins: after "0,0,1.1"
    // and "0,0,1.4" the row 0,0 holds 1.4.
    if (const auto lines = platform::readTextLines(path)) applyBishopFactorLines(rows_.file, *lines);
}

bool HarborsWindow::writeBishopFactorFile() {
    if (!named()) return true;
    const fs::path path = sideFile(".SBF");
    if (platform::writeTextLines(path, bishopFactorLines(rows_.file))) return true;
    cannotWrite(path);
    return false;
}

// Writes in a fixed order: the engine's file, the page, then the two side files. A failed write
// reports its path and ends the command, leaving what was written before it in place.
void HarborsWindow::makePageCommand() {
    if (!rows_.readOk || !readyToAct(this)) return;
    takeGridFactors();
    std::error_code ec;
    fs::current_path(programFolder_, ec);
    if (!writeEccentricLoadFile(programFolder_, rows_.file))
        return cannotWrite(platform::resolveNoCase(programFolder_, "VEXHSK.DAT"));
    const int pageNumber = ds_.working.PageNumberTable[15];
    const std::string stem = hensinStem(pageNumber);
    const HensinPageWrite page =
        makeHensinPage(programFolder_, pageNumber, rows_.file, ds_.conditions.CalculationMethod, checkRatioName_);
    if (page == HensinPageWrite::CannotWrite)
        return cannotWrite(platform::resolveNoCase(programFolder_, stem + ".PDT"));
    // The missing page copy is reported only after this line, so the user's entries are stored
    // even when no page could be made. If the .SBB write fails, the .SBF is not tried.
    if (!writeSlopeInputs() || !writeBishopFactorFile()) return;
    if (page == HensinPageWrite::NoCopy) {
        // Without the engine's copy the page cannot be completed: the report keeps the page
        // of the last run without the verdicts.
        notifier_.show(std::string(kAppTitle),
                       "前回の計算の帳票ファイル[" + stem + ".PPP]がないため、偏心傾斜荷重の帳票[" + stem +
                           ".PDT]は作成されていません。\n計算を実行してください。",
                       Buttons::Ok, Icon::Warning);
        return;
    }
    notifier_.show(std::string(kAppTitle), "帳票作成終了", Buttons::Ok, Icon::None);
}

// The copied loads come from the row table and include no safety factor, so the grid does not have
// to be taken over first.
void HarborsWindow::clipboardCommand() {
    if (!readyToAct(this)) return;
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(u(bishopClipboardText(ds_, rows_)));
}

// The slope inputs are stored before anything else, even before an export that is then refused,
// and a failed save stops the export. In trial mode the index plays no part.
void HarborsWindow::exportCommand(int index) {
    if (!readyToAct(this)) return;
    if (!writeSlopeInputs()) return;
    if (trlMode_ != 0) return trialExportCommand();
    if (index == 0 && ds_.conditions.CalculationMethod == 2) {
        notifier_.show(std::string(kAppTitle),
                       "「Tallowen2007」では安全率法またはH19港湾基準が対象となります。\n"
                       "H30港湾基準は「Tallowen６」用のデータ作成を行って下さい。",
                       Buttons::Ok, Icon::None);
        return;
    }
    // The first button asks for kind 1 and the second for kind 2; the kind decides the file
    // version.
    writeBishopRlp(index == 0 ? 1 : 2, ds_, rows_, slopeInputValues(boxTexts()), notifier_);
}

// Both directions use the same inputs, read once. The run date and time come from the row table,
// so they are those of the last normal opening.
void HarborsWindow::trialExportCommand() {
    const SlopeExportInputs in = slopeInputValues(boxTexts());
    std::array<bool, 2> written{};
    for (int16_t direction : {0, 1}) {
        const TrialExport e = writeTrialRlp(direction, ds_, in, rows_.file.date, rows_.file.time, notifier_);
        // A stopped export also skips the closing box, which otherwise names the directions that
        // got no file.
        if (e == TrialExport::Stopped) return;
        written[static_cast<std::size_t>(direction)] = e == TrialExport::Written;
    }
    notifier_.show(std::string(kAppTitle), trialExportClosingText(written[0], written[1]), Buttons::Ok, Icon::None);
}

void showHarborsWindow(QWidget* owner, const DataSet& ds, platform::Notifier& notifier, const fs::path& programFolder,
                       BishopRowTable& rows, int trlMode, const std::string& checkRatioName) {
    // The window lives only for this call. load() runs before exec(), so its message boxes appear
    // ahead of the window itself.
    HarborsWindow window(owner, ds, notifier, programFolder, rows, trlMode, checkRatioName);
    window.load();
    window.exec();
}

void installHarborsWindow(MainWindow& window, ShellNotifier& notifier) {
    const QPointer<MainWindow> w(&window);
    // The rows stay from one opening to the next for as long as the main window lives.
    auto rows = std::make_shared<BishopRowTable>();
    // The data set, program folder and ratio name are looked up at each opening, so a data file
    // opened later is picked up. The guarded pointer makes the call do nothing once the main
    // window is gone, while the notifier is held by plain reference and must outlive this hook.
    windowServices().showHarbors = [w, &notifier, rows](int mode) {
        if (w) showHarborsWindow(w, data(), notifier, w->programFolder(), *rows, mode, checkRatioName());
    };
}

}  // namespace design
