// Writes the two help documents of the program folder (the user guide and the overview)
// as PDF files from the texts below.
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

const char* const kGuide = R"(<h1>KZPN 操作説明</h1>
<h2>起動</h2>
<p>プログラムフォルダの kzpn_v6 を起動します。起動時に qmscal, uprelay, viewplk2007, doccast,
drawout が揃っているか確かめ、足りないときはその名前を表示して終了します。</p>
<h2>データファイル</h2>
<p>「ファイル」メニューの「開く」で *.QJ3 を開き、「上書き保存」「名前を付けて保存」で保存します。
名前を付けて保存すると、同じ名前の付属ファイル (_TURES.CSV, .KFD, .SBB など) も新しい名前に写します。
「現在のデータを初期値として保存」は、新規作成と次回の起動で使われる 初期値.QJ3 を書きます。</p>
<h2>入力ページ</h2>
<p>ページ選択のボタンまたは「データ入力」メニューでページを切り替えます。ページを離れるとき、
その入力がデータに取り込まれます。</p>
<h2>計算と結果</h2>
<p>「安定計算」メニューの「計算・帳票作成」で計算エンジンを実行し、「結果表示」で結果を見ます。</p>)";

const char* const kOverview = R"(<h1>KZPN 概説</h1>
<p>KZPN は、ケーソン、セルラーブロックなどで造る重力式防波堤の安定設計を行うシステムです。
一つの断面について、波浪、レベル1地震動、津波に対する滑動、転倒、偏心傾斜荷重、支持力を、
安全率法または部分係数法 (2007年、2018年の港湾基準) で照査し、計算書、結果表、図面を作成します。</p>
<p>構成: 設計プログラム kzpn_v6、計算エンジン qmscal、図面変換 drawout (DXF)。</p>
<p>このシステムはネットワークに接続しません。更新の確認は行いません。</p>)";

bool writeDocument(const QString& path, const char* html) {
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(150);
    pdf.setTitle(QStringLiteral("KZPN"));
    QTextDocument doc;
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSize(10);
    doc.setDefaultFont(font);
    doc.setHtml(QString::fromUtf8(html));
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    const QRectF page = painter.viewport();
    doc.setPageSize(page.size());
    doc.drawContents(&painter);
    painter.end();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) return 2;
    const bool ok = writeDocument(QString::fromLocal8Bit(argv[1]), kGuide) &&
                    writeDocument(QString::fromLocal8Bit(argv[2]), kOverview);
    return ok ? 0 : 1;
}
