// Writes the two help documents of the program folder as PDF files: the operation guide from
// its HTML source (operation_guide.html beside this file, which the help menu's "操作説明書"
// opens as Kestrune6操作説明.pdf) and the overview from the text below. A document longer than
// a page runs on over as many A4 pages as it needs.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>

#include <optional>

namespace {

const char* const kOverview = R"(<h1>Morvane6 概説</h1>
<p>Morvane6 は、ケーソン、セルラーブロックなどで造る重力式防波堤の安定設計を行うシステムです。
一つの断面について、波浪、レベル1地震動、津波に対する滑動、転倒、偏心傾斜荷重、支持力を、
安全率法または部分係数法 (2007年、2018年の港湾基準) で照査し、計算書、結果表、図面を作成します。</p>
<p>構成: 設計プログラム <code>kzpn_v6</code>、計算エンジン <code>qmscal</code>、図面変換 <code>drawout</code> (DXF)、帳票ビューア <code>viewplk2007</code>。</p>
<p>このシステムはネットワークに接続しません。更新の確認は行いません。</p>)";

// File and program names are set in a font whose underscore stands clear of the line's
// foot, so that it does not vanish at the sizes of a screen ("caisson_breakwater").
const char* const kStyle = "code { font-family: 'DejaVu Sans Mono'; }";

// Lays the document out on A4 pages into the PDF file, titled by its first heading.
void printDocument(const QString& path, const QString& html) {
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setResolution(150);
    QTextDocument doc;
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSize(10);
    doc.setDefaultFont(font);
    doc.setDefaultStyleSheet(QString::fromUtf8(kStyle));
    doc.setHtml(html);
    pdf.setTitle(doc.begin().text().trimmed());
    doc.print(&pdf);
}

// True when the document was written: the PDF writer tells no failure of its own, so an
// earlier file is removed first and the new one must be there afterwards.
bool writeDocument(const QString& path, const QString& html) {
    QFile::remove(path);
    printDocument(path, html);
    return QFileInfo(path).size() > 0;
}

// The UTF-8 text of a file; nullopt when it cannot be read.
std::optional<QString> readText(const char* path) {
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(f.readAll());
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) return 2;
    const std::optional<QString> guide = readText(argv[1]);
    if (!guide) return 1;
    const bool ok = writeDocument(QString::fromLocal8Bit(argv[2]), *guide) &&
                    writeDocument(QString::fromLocal8Bit(argv[3]), QString::fromUtf8(kOverview));
    return ok ? 0 : 1;
}
