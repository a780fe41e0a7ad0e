#include "viewer/app/paint.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "figure_geometry/geometry.h"
#include "platform/files.h"
#include "viewer/app/pdf_file.h"

namespace viewer {

namespace {

using G = SheetGeometry;
constexpr double kU = 100;   // painter units per millimetre

QColor qcolour(const Colour& c) { return QColor(c.r, c.g, c.b); }

// Pen widths in millimetres for the width codes of the records: as the figures are measured.
using figure_geometry::penMm;

// Line types: 0 solid, 1 dashed, 2 dash-dot, 3 dash-dot-dot (lengths in millimetres).
void setLineType(QPen& pen, int type, double widthMm) {
    QVector<qreal> mm;
    if (type == 1) mm = {2.0, 1.0};
    else if (type == 2) mm = {3.0, 0.8, 0.4, 0.8};
    else if (type == 3) mm = {3.0, 0.8, 0.4, 0.8, 0.4, 0.8};
    if (mm.isEmpty()) {
        pen.setStyle(Qt::SolidLine);
        return;
    }
    for (qreal& v : mm) v /= widthMm;   // dash patterns count in pen widths
    pen.setDashPattern(mm);
}

// The advances of characters in a font on a device, each measured once: a report sets the
// same few hundred characters in two or three sizes, sheet after sheet.
class Advances {
public:
    Advances(const QFont& font, const QPaintDevice* device) : font_(font), device_(device) {
        static std::map<std::tuple<QString, int, bool, int>, QHash<QString, double>> known;
        known_ = &known[{font.family(), font.pixelSize(), font.bold(), device ? device->logicalDpiX() : 0}];
    }
    double of(const QString& ch) const {
        const auto found = known_->constFind(ch);
        if (found != known_->constEnd()) return *found;
        const double advance = QFontMetricsF(font_, device_).horizontalAdvance(ch);
        known_->insert(ch, advance);
        return advance;
    }

private:
    QFont font_;
    const QPaintDevice* device_;
    QHash<QString, double>* known_;
};

// Draws cells on the grid: cell i of a line starts at x0 + i * cell; the font's pixel
// size is two cells. Characters whose glyph is as wide as their cells are drawn in runs;
// a narrower glyph is centred in its cells and a wider one squeezed into them.
// Subscripts and superscripts are smaller and shifted, in their own cells.
void drawCells(QPainter& p, QFont font, double x0, double baseline, double cell, const std::vector<Cell>& cells) {
    const int em = std::max(1, static_cast<int>(std::lround(2 * cell)));
    font.setPixelSize(em);
    font.setKerning(false);
    QFont small = font;
    small.setPixelSize(std::max(1, static_cast<int>(std::lround(em * figure_geometry::kShiftedSize))));
    const Advances advances(font, p.device()), smallAdvances(small, p.device());
    QString run;
    double runX = 0;
    int blanks = 0;   // blank cells since the last character of the run
    auto flush = [&] {
        blanks = 0;
        if (run.isEmpty()) return;
        p.setFont(font);
        p.drawText(QPointF(runX, baseline), run);
        run.clear();
    };
    // A few blanks between words stay in the run (a blank is one cell wide in the report's
    // font): each drawn text costs more than the blanks; a wide gap starts a new run.
    constexpr int kBlanksInRun = 4;
    const bool blankFits = std::fabs(advances.of(QStringLiteral(" ")) - cell) <= 0.02 * cell;
    double x = x0;
    for (const Cell& c : cells) {
        const double space = c.width * cell;
        const QString ch = QString::fromUtf8(c.ch.data(), static_cast<int>(c.ch.size()));
        if (c.ch == " ") {
            if (blankFits && c.width == 1 && !run.isEmpty() && blanks < kBlanksInRun) ++blanks;
            else flush();
        } else if (c.shift != Shift::None) {
            flush();
            p.setFont(small);
            const double dy = c.shift == Shift::Super ? -figure_geometry::kRaisedBy * em : figure_geometry::kLoweredBy * em;
            const double adv = smallAdvances.of(ch);
            p.save();
            p.translate(x, baseline + dy);
            if (adv > space) p.scale(space / adv, 1);
            p.drawText(QPointF(0, 0), ch);
            p.restore();
        } else {
            const double adv = advances.of(ch);
            if (std::fabs(adv - space) <= 0.02 * cell) {
                if (run.isEmpty()) runX = x;
                for (; blanks > 0; --blanks) run += QLatin1Char(' ');
                run += ch;
            } else {
                flush();
                p.setFont(font);
                if (adv <= space) {
                    p.drawText(QPointF(x + (space - adv) / 2, baseline), ch);
                } else {
                    p.save();
                    p.translate(x, baseline);
                    p.scale(space / adv, 1);
                    p.drawText(QPointF(0, 0), ch);
                    p.restore();
                }
            }
        }
        x += space;
    }
    flush();
}

// A text line of the sheet at (x, top of its row), squeezed when it is wider than the
// text width.
void drawTextLine(QPainter& p, const QFont& font, double xMm, double topMm, double heightMm, double cellMm,
                  int columns, const std::vector<Cell>& cells) {
    const int n = cellCount(cells);
    QFont f = font;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(2 * cellMm * kU))));
    const QFontMetricsF fm(f, p.device());
    const double baseline = topMm * kU + (heightMm * kU - (fm.ascent() + fm.descent())) / 2 + fm.ascent();
    p.save();
    p.translate(xMm * kU, 0);
    if (n > columns && columns > 0) p.scale(static_cast<double>(columns) / n, 1);
    drawCells(p, font, 0, baseline, cellMm * kU, cells);
    p.restore();
}

void drawArrowHead(QPainter& p, Point tip, Point from, int length, int width) {
    if (length <= 0) return;
    QPolygonF head;
    for (const auto& [x, y] : figure_geometry::arrowHead(tip, from, length, width)) head << QPointF(x, y);
    if (!head.isEmpty()) p.drawPolygon(head);
}

QString imagePath(const fs::path& folder, const std::string& fileName) {
    return QString::fromStdString(platform::resolveNoCase(folder, fileName).string());
}

// The image of a file, read once: a sheet is painted again and again in the window. Null
// when the file cannot be read.
const QImage& imageOf(const fs::path& folder, const std::string& fileName) {
    static QHash<QString, QImage> known;
    const QString path = imagePath(folder, fileName);
    const auto found = known.constFind(path);
    if (found != known.constEnd()) return *found;
    if (known.size() >= 8) known.clear();  // a report places a few images
    QImageReader reader(path);
    return *known.insert(path, reader.read());
}

}  // namespace

void noteUnreadableImages(Report& report) {
    for (const std::string& name : report.figures.imageFiles())
        if (imageOf(report.figures.folder(), name).isNull())
            report.notes.push_back("画像ファイル " + name + " が読めません");
}

QFont reportFont(bool* found) {
    static int state = -1;   // -1 not tried, 0 substitute, 1 IPAGothic
    static QString family;
    if (state < 0) {
        state = 0;
        for (const char* path : {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                                 "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"}) {
            if (!QFile::exists(path)) continue;
            const int id = QFontDatabase::addApplicationFont(path);
            const QStringList fams = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
            if (!fams.isEmpty()) {
                family = fams.front();
                state = 1;
                break;
            }
        }
        if (state == 0 && QFontDatabase::families().contains("IPAGothic")) {
            family = "IPAGothic";
            state = 1;
        }
    }
    if (found) *found = state == 1;
    QFont f(state == 1 ? family : QString("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void setSheetTransform(QPainter& painter, double pixelsPerMm) {
    painter.scale(pixelsPerMm / kU, pixelsPerMm / kU);
}

void paintFigure(QPainter& p, const Figure& figure, double mmPerUnit, const fs::path& imageFolder) {
    p.save();
    p.scale(mmPerUnit * kU, mmPerUnit * kU);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double unitsPerMm = 1.0 / mmPerUnit;
    auto pen = [&](const Colour& c, int widthCode, int type) {
        const double mm = penMm(widthCode);
        QPen pen(qcolour(c), mm * unitsPerMm);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        setLineType(pen, type, mm);
        return pen;
    };
    const QFont font = reportFont();
    const std::vector<FigureRecord>& records = figure.records;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const FigureRecord& rec = records[i];
        if (auto l = std::get_if<LineRecord>(&rec)) {
            p.setPen(pen(l->colour, l->width, l->type));
            // A curve comes as a chain of short solid segments, each starting where the last
            // ended: drawn as one polyline, its joints are closed and the page holds one path
            // instead of hundreds. Dashed segments stay apart, each starting its own pattern.
            QPolygonF chain;
            chain << QPointF(l->a.x, l->a.y) << QPointF(l->b.x, l->b.y);
            while (l->type == 0 && i + 1 < records.size()) {
                auto next = std::get_if<LineRecord>(&records[i + 1]);
                if (!next || next->type != 0 || next->width != l->width || !(next->colour == l->colour) ||
                    next->a.x != l->b.x || next->a.y != l->b.y)
                    break;
                chain << QPointF(next->b.x, next->b.y);
                l = next;
                ++i;
            }
            p.drawPolyline(chain);
        } else if (auto d = std::get_if<PolygonRecord>(&rec)) {
            QPolygonF poly;
            for (Point q : d->points) poly << QPointF(q.x, q.y);
            p.setPen(pen(d->line, d->lineWidth, d->lineType));
            p.setBrush(d->fill != 0 ? QBrush(qcolour(d->fillColour)) : Qt::NoBrush);
            p.drawPolygon(poly);
            p.setBrush(Qt::NoBrush);
        } else if (auto t = std::get_if<TextRecord>(&rec)) {
            if (t->h <= 0 || t->w <= 0) continue;
            // The text stands above y: the bottom of its h-high cell sits on y.
            QFont f = font;
            f.setPixelSize(t->h);
            const double baseline = -QFontMetricsF(f, p.device()).descent();
            p.setPen(Qt::black);
            if (t->angle == 0 && t->w == t->h) {
                // Upright text at its natural width (most of a figure's) needs no transform
                // of its own: a PDF page then holds one state change less per text.
                drawCells(p, font, t->at.x, t->at.y + baseline, t->h / 2.0, figureTextCells(t->text));
            } else {
                p.save();
                p.translate(t->at.x, t->at.y);
                p.rotate(-t->angle);
                p.scale(static_cast<double>(t->w) / t->h, 1);
                drawCells(p, font, 0, baseline, t->h / 2.0, figureTextCells(t->text));
                p.restore();
            }
        } else if (auto a = std::get_if<ArrowRecord>(&rec)) {
            const QPointF pa(a->a.x, a->a.y), pb(a->b.x, a->b.y);
            p.setPen(pen(Colour{}, 2, 0));
            p.drawLine(pa, pb);
            p.setBrush(Qt::black);
            p.setPen(Qt::NoPen);
            drawArrowHead(p, a->b, a->a, a->headLength, a->headWidth);
            if (a->style != 1) drawArrowHead(p, a->a, a->b, a->headLength, a->headWidth);
            p.setBrush(Qt::NoBrush);
        } else if (auto g = std::get_if<AngleRecord>(&rec)) {
            const figure_geometry::Arc arc = figure_geometry::arcOf(*g);
            if (arc.radius <= 0) continue;
            // Qt counts angles counter-clockwise on the screen, whose y grows downwards.
            const double a1 = -arc.start * 180 / M_PI, span = -arc.span * 180 / M_PI;
            p.setPen(pen(Colour{}, 2, 0));
            const QRectF box(arc.cx - arc.radius, arc.cy - arc.radius, 2 * arc.radius, 2 * arc.radius);
            p.drawArc(box, static_cast<int>(std::lround(a1 * 16)), static_cast<int>(std::lround(span * 16)));
        } else if (auto c = std::get_if<CircleRecord>(&rec)) {
            p.setPen(pen(Colour{}, 2, 0));
            p.setBrush(c->style == 2 ? QBrush(Qt::black) : Qt::NoBrush);
            p.drawEllipse(QPointF(c->centre.x, c->centre.y), c->radius, c->radius);
            p.setBrush(Qt::NoBrush);
        } else if (auto m = std::get_if<ImageRecord>(&rec)) {
            if (m->w <= 0 || m->h <= 0) continue;
            const QRectF box(m->at.x, m->at.y, m->w, m->h);
            const QImage& image = imageOf(imageFolder, m->fileName);
            if (image.isNull()) {
                p.setPen(pen(Colour{}, 1, 0));
                p.drawRect(box);
            } else {
                p.drawImage(box, image);
            }
        }
    }
    p.restore();
}

void paintSheet(QPainter& p, const Report& report, std::size_t index) {
    const Sheet& sheet = report.sheets[index];
    const PageFile& page = report.pages[sheet.page];
    const QFont font = reportFont();
    p.save();
    p.fillRect(QRectF(0, 0, G::kWidth * kU, G::kHeight * kU), Qt::white);
    p.setPen(Qt::black);

    // Header: page title and run stamp, data title, rule.
    const auto title = cellsOf(page.title);
    drawTextLine(p, font, G::kLeft, G::kTop, G::kRowPitch, G::kCell, G::kColumns, title);
    const auto stamp = cellsOf(page.stamp.display());
    const int stampAt = std::max(0, G::kColumns - cellCount(stamp));
    drawTextLine(p, font, G::kLeft + stampAt * G::kCell, G::kTop, G::kRowPitch, G::kCell, G::kColumns - stampAt,
                 stamp);
    if (page.stamp.valid)
        drawTextLine(p, font, G::kLeft, G::kTop + G::kRowPitch, G::kRowPitch, G::kCell, G::kColumns,
                     cellsOf(page.stamp.dataTitle));
    const double ruleY = (G::kTop + 2 * G::kRowPitch + 1) * kU;
    p.setPen(QPen(Qt::black, 0.2 * kU));
    p.drawLine(QPointF(G::kLeft * kU, ruleY), QPointF((G::kWidth - G::kRight) * kU, ruleY));

    // Body.
    for (const PlacedText& t : sheet.texts) {
        const double top = G::kBodyTop + t.row * G::kRowPitch;
        QFont f = font;
        if (t.style != RowStyle::Body) f.setBold(true);
        if (t.style == RowStyle::MainHeading) {
            const double cell = G::kCell * 1.4;
            const int n = cellCount(t.cells);
            const double width = std::min(G::kTextWidth, n * cell);
            const double x = G::kLeft + (G::kTextWidth - width) / 2;
            const int columns = static_cast<int>(G::kTextWidth / cell);
            drawTextLine(p, f, x, top, 2 * G::kRowPitch, cell, columns, t.cells);
        } else {
            drawTextLine(p, f, G::kLeft + t.column * G::kCell, top, G::kRowPitch, G::kCell,
                         G::kColumns - t.column, t.cells);
        }
    }
    p.setPen(QPen(Qt::black, 0.2 * kU));
    for (int row : sheet.rules) {
        const double y = (G::kBodyTop + row * G::kRowPitch) * kU;
        p.drawLine(QPointF(G::kLeft * kU, y), QPointF((G::kWidth - G::kRight) * kU, y));
    }
    for (const PlacedFigure& f : sheet.figures) {
        p.save();
        p.translate(G::kLeft * kU, (G::kBodyTop + f.row * G::kRowPitch) * kU);
        paintFigure(p, report.figures.withRecords(*f.figure), f.mmPerUnit, report.figures.folder());
        p.restore();
    }

    // Footer: the sheet number.
    const auto number = cellsOf("- " + std::to_string(index + 1) + " -");
    const int at = (G::kColumns - cellCount(number)) / 2;
    drawTextLine(p, font, G::kLeft + at * G::kCell, G::kHeight - G::kBottom - G::kRowPitch, G::kRowPitch, G::kCell,
                 G::kColumns, number);
    p.restore();
}

bool paintSheets(const Report& report, QPagedPaintDevice& device, std::size_t from, std::size_t to) {
    QPainter p;
    if (!p.begin(&device)) return false;
    const QRectF full = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const double pxPerMm = std::min(full.width() / G::kWidth, full.height() / G::kHeight);
    for (std::size_t i = from; i <= to && i < report.sheets.size(); ++i) {
        if (i > from) device.newPage();
        p.save();
        setSheetTransform(p, pxPerMm);
        paintSheet(p, report, i);
        p.restore();
    }
    return p.end();
}

namespace {

void setUpPdf(QPdfWriter& writer, const Report& report) {
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(1200);
    writer.setCreator("viewplk2007");
    writer.setTitle(QString::fromUtf8(report.pages.front().title.c_str()));
}

}  // namespace

std::string pdfNotWrittenText(const fs::path& file, const std::string& why) {
    std::string text = "PDFファイル (" + file.string() + ") が作成できません。";
    if (!why.empty()) text += "\n" + why;
    return text;
}

bool writePdfSheetBySheet(Report& report, FormLibrary& forms, const fs::path& file, std::string* why) {
    if (report.pages.empty()) return false;
    PdfFile out;
    auto failed = [&] {
        if (why) *why = out.failure();
        out.discard();
        return false;
    };
    if (!out.openReplacing(file)) return failed();
    bool painted = false;
    {
        QPdfWriter writer(&out);
        setUpPdf(writer, report);
        QPainter p;
        if (!p.begin(&writer)) return failed();
        const QRectF full = writer.pageLayout().fullRectPixels(writer.logicalDpiX());
        const double pxPerMm = std::min(full.width() / G::kWidth, full.height() / G::kHeight);
        layoutPages(report, forms, [&](std::size_t sheet) {
            if (painted) writer.newPage();
            painted = true;
            p.save();
            setSheetTransform(p, pxPerMm);
            paintSheet(p, report, sheet);
            p.restore();
        });
        if (!p.end() || !painted) return failed();
    }
    return out.commit() || failed();
}

bool writePdf(const Report& report, const fs::path& file, std::string* why) {
    if (report.sheets.empty()) return false;
    PdfFile out;
    auto failed = [&] {
        if (why) *why = out.failure();
        out.discard();
        return false;
    };
    if (!out.openReplacing(file)) return failed();
    {
        QPdfWriter writer(&out);
        setUpPdf(writer, report);
        if (!paintSheets(report, writer, 0, report.sheets.size() - 1)) return failed();
    }
    return out.commit() || failed();
}

}  // namespace viewer
