// The filling-layer grids of the caisson editors (see the header).
#include "design/blocks/fill_layer_grids.h"

#include <QColor>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

#include "design/model/number_rule.h"
#include "design/widgets/edit_grid.h"
#include "design/widgets/form_kit.h"
#include "design/widgets/view_grid.h"
#include "platform/numtext.h"

namespace design {

using form::u;

namespace {

constexpr int kFillLayerNameColumn = 1;
constexpr int kFillLayerNameLength = 16;
constexpr int kFirstThicknessColumn = 2;
constexpr int kFirstWeightColumn = kFirstThicknessColumn + kEditorRoomsMax;
constexpr int kClassColumn = 15;
// The widest values of the number columns: under a thickness of "999.999" the sum grid shows
// the sum of five such layers ("4999.995") and its difference from the effective depth;
// unit weights "99.999".
constexpr const char* kWidestLayerSum = "9999.999";
constexpr const char* kWidestUnitWeight = "99.999";
constexpr int kPullOutColumn = 16;
constexpr std::array<int, kLayerGridColumns> kLayerWidths = {400, 1800, 800, 800, 800, 800, 800, 800, 800,
                                                             800, 800,  800, 720, 720, 720, 840, 720};
constexpr int kHeadingHeight = 420;
// The room a cell's text needs beyond its own width (the cell's margins), in pixels.
constexpr int kFillLayerCellPadding = 8;

// The widest line of a text at the grid's font, in pixels.
int fillLayerTextWidth(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

const QColor kBlue(0, 0, 255), kRed(255, 0, 0);

QString fmt(double v, std::string_view pattern) { return QString::fromStdString(platform::formatPattern(v, pattern)); }

}  // namespace

FillLayerGrids::FillLayerGrids(EditGrid* layers, ViewGrid* sums, bool pullOutShown,
                               const std::array<int, kLayerGridColumns>& sumWidths)
    : layers_(layers), sums_(sums), pullOutShown_(pullOutShown), sumWidths_(sumWidths), widths_(kLayerWidths) {
    layers_->cellEdited = [this](int, int) { refreshSums(); };
    // Each grid follows the other sideways; a left column already in place raises nothing.
    layers_->gridScrolled = [this](int, int left) {
        if (sums_->leftColumn() != left) sums_->setLeftColumn(left);
    };
    sums_->scrolled = [this] {
        if (layers_->leftColumn() != sums_->leftColumn()) layers_->setLeftColumn(sums_->leftColumn());
    };
}

void FillLayerGrids::build(const FillLayerWork& work, double depth, int mode, int roomIndexAcross) {
    depth_ = depth;
    EditGrid& g = *layers_;
    g.setRedraw(false);
    g.clear();
    g.setRowCount(FillLayerWork::kEditedRows + 1);
    g.setColumnCount(kLayerGridColumns);
    g.setFixedRows(1);
    g.setFixedColumns(1);
    QStringList headers = {"No.", u("名 称  (半角16文字)")};
    for (int r = 0; r < kEditorRoomsMax; ++r) headers << u("層厚") + "\r\n" + QChar('A' + r) + u("室");
    headers << u("飽和") << u("湿潤") << u("水中") << u("部分係数") + "\r\n(H19)" << u("抜出しSW");
    // The form's widths, and its heading height, grown where a heading, the widest value of
    // a column (in the sum grid below it too) or a name of the longest would be cut at the
    // grid's font.
    const QFontMetrics fm(g.font());
    const int thickness = fillLayerTextWidth(fm, kWidestLayerSum);
    const int weight = fillLayerTextWidth(fm, kWidestUnitWeight);
    // A name of its 16 half-width characters, of the widest letter.
    const int name = fillLayerTextWidth(fm, QString(kFillLayerNameLength, QChar('W')));
    for (int c = 0; c < kLayerGridColumns; ++c) {
        const QString heading = QString(headers[c]).replace("\r\n", "\n");
        int need = fillLayerTextWidth(fm, heading);
        if (c >= kFirstThicknessColumn && c < kFirstWeightColumn) need = std::max(need, thickness);
        if (c >= kFirstWeightColumn && c < kClassColumn) need = std::max(need, weight);
        if (c == kFillLayerNameColumn) need = std::max(need, name);
        widths_[static_cast<std::size_t>(c)] =
            std::max(kLayerWidths[static_cast<std::size_t>(c)], (need + kFillLayerCellPadding) * kTwipsPerPixel);
    }
    for (int c = 0; c < kLayerGridColumns; ++c) {
        g.setText(0, c, headers[c]);
        g.setColumnWidthTwips(c, widths_[static_cast<std::size_t>(c)]);
    }
    g.setRowHeightTwips(0, std::max(kHeadingHeight, (2 * fm.lineSpacing() + 4) * kTwipsPerPixel));
    g.setChoiceColumn(kClassColumn, u("ＷRC|ＷNC|Ｗsand|Ｗ"));
    // The switch shows the 16-bit whole number that the store takes (a half to the even one).
    g.setNumberPattern(kPullOutColumn, "0", EditGrid::PatternTies::WholeToEven);
    // The thicknesses and the unit weights hold numbers.
    for (int c = kFirstThicknessColumn; c < kClassColumn; ++c) g.setNumberColumn(c);
    g.setColumnShown(kPullOutColumn, pullOutShown_);
    g.setRowNumbering(true);
    for (int j = 0; j < work.count && j < FillLayerWork::kEditedRows; ++j) {
        const FillLayerRow& row = work.rows[static_cast<std::size_t>(j)];
        QStringList fields = {QString::number(j + 1), QString::fromStdString(row.name)};
        for (int r = 0; r < kEditorRoomsMax; ++r) fields << fmt(row.thickness[static_cast<std::size_t>(r)], "0.000");
        fields << fmt(row.saturatedWeight, "0.000") << fmt(row.wetWeight, "0.000") << fmt(row.submergedWeight, "0.000")
               << u(materialClassItems()[static_cast<std::size_t>(std::clamp<int>(row.materialClass, 0, 3))])
               << QString::number(row.pullOutSwitch);
        g.setRowText(j + 1, fields.join('\t'));
    }
    g.setRedraw(true);

    ViewGrid& s = *sums_;
    s.setRedraw(false);
    s.clearCells();
    s.setRows(2);
    s.setColumns(kLayerGridColumns);
    s.setFixedRows(0);
    s.setFixedColumns(1);
    for (int c = 0; c < kLayerGridColumns; ++c) s.setColumnWidth(c, sumWidth(c));
    s.setText(0, 1, u("  設定層厚－合計"));
    s.setText(1, 1, u("  層厚差"));
    writeSums(layerThicknessSums(work));
    s.setRedraw(true);
    ready_ = true;
    showColumns(mode, roomIndexAcross);
}

int FillLayerGrids::sumWidth(int column) const {
    // The sum grid's column follows the layer grid's above it, grown as much as that one.
    const auto c = static_cast<std::size_t>(column);
    return sumWidths_[c] > 0 ? sumWidths_[c] + widths_[c] - kLayerWidths[c] : 0;
}

void FillLayerGrids::writeSums(const std::array<double, kEditorRoomsMax>& sums) {
    for (int r = 0; r < kEditorRoomsMax; ++r) {
        const double difference = sums[static_cast<std::size_t>(r)] - depth_;
        sums_->setText(0, r + kFirstThicknessColumn, fmt(sums[static_cast<std::size_t>(r)], "0.000"));
        sums_->setText(1, r + kFirstThicknessColumn, fmt(difference, "0.000"));
        sums_->setForeColor(1, r + kFirstThicknessColumn, layerDifferenceAgrees(difference) ? kBlue : kRed);
    }
}

void FillLayerGrids::refreshSums() {
    std::array<double, kEditorRoomsMax> sums{};
    for (int row = layers_->fixedRows(); row < layers_->rowCount(); ++row)
        for (int r = 0; r < kEditorRoomsMax; ++r)
            sums[static_cast<std::size_t>(r)] +=
                controlNumber(layers_->text(row, r + kFirstThicknessColumn).toStdString());
    writeSums(sums);
}

void FillLayerGrids::read(FillLayerWork& work) const {
    const EditGrid& g = *layers_;
    const int rows = std::clamp(g.dataRowCount(), 0, FillLayerWork::kEditedRows);
    work.count = static_cast<int16_t>(rows);
    auto cell = [&g](int row, int column) { return g.text(row, column).toStdString(); };
    for (int i = 0; i < rows; ++i) {
        const int row = g.fixedRows() + i;
        FillLayerRow& w = work.rows[static_cast<std::size_t>(i)];
        w.name = cell(row, 1);
        for (int r = 0; r < kEditorRoomsMax; ++r)
            w.thickness[static_cast<std::size_t>(r)] = controlNumber(cell(row, r + kFirstThicknessColumn));
        w.saturatedWeight = controlNumber(cell(row, 12));
        w.wetWeight = controlNumber(cell(row, 13));
        w.submergedWeight = controlNumber(cell(row, 14));
        w.pullOutSwitch = static_cast<int16_t>(
            std::clamp<long long>(platform::roundHalfEven(controlNumber(cell(row, kPullOutColumn))),
                                  platform::kInt16Lowest, platform::kInt16Highest));
        w.materialClass = materialClassOfText(cell(row, kClassColumn));
    }
}

void FillLayerGrids::showColumns(int mode, int roomIndexAcross) {
    if (!ready_) return;
    layers_->setRedraw(false);
    sums_->setRedraw(false);
    const int shown = mode == 0 ? 1 : roomIndexAcross + 1;
    layers_->setText(0, kFirstThicknessColumn, mode == 0 ? u("層厚") : u("層厚") + "\r\n" + u("A室"));
    for (int r = 0; r < kEditorRoomsMax; ++r) {
        layers_->setColumnShown(r + kFirstThicknessColumn, r < shown);
        sums_->setColumnWidth(r + kFirstThicknessColumn, r < shown ? sumWidth(r + kFirstThicknessColumn) : 0);
    }
    layers_->setRedraw(true);
    sums_->setRedraw(true);
}

}  // namespace design
