// The viewer's window, drawn offscreen: page list, sheets, zoom and the status line.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <cstdlib>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/textfile.h"
#include "viewer/app/paint.h"
#include "viewer/app/window.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new fs::path(fs::temp_directory_path() / ("kz_viewer_window_" + std::to_string(::getpid())));
        fs::remove_all(*dir_);
        fs::create_directories(*dir_ / "runtime");
        fs::permissions(*dir_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        setenv("XDG_RUNTIME_DIR", (*dir_ / "runtime").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (*dir_ / "config").c_str(), 1);
        static int argc = 1;
        static char name[] = "window_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete app_;
        fs::remove_all(*dir_);
        delete dir_;
    }
    static fs::path* dir_;
    static QApplication* app_;
};
fs::path* WindowTest::dir_ = nullptr;
QApplication* WindowTest::app_ = nullptr;

class SilentBoxes : public platform::Notifier {
public:
    using platform::Notifier::show;
    platform::Answer show(const platform::MessageBoxRequest&) override { return platform::Answer::Ok; }
};

TEST_F(WindowTest, ShowsPagesSheetsAndMissingFigures) {
    const fs::path folder = *dir_ / "program";
    fs::create_directories(folder);
    std::vector<std::string> body = {"自重の算定", "  26   4   3   9   5   7        例題", "$M0 自重の算定"};
    for (int i = 0; i < 80; ++i) {
        body.push_back("$0  1行.PFM");
        body.push_back("00  行 " + std::to_string(i));
    }
    body.push_back("$0  VEZ_HT08.PFM    VEZ_HT08.PZK");
    body.push_back("$E");
    ASSERT_TRUE(platform::writeTextLines(folder / "08JIJYU.PDT", body));
    ASSERT_TRUE(platform::writeTextLines(folder / "01SKJKN.PDT", {"入力条件", "", "$M0 設計条件", "$E"}));

    const Report report = buildReport(folder);
    ASSERT_EQ(report.pages.size(), 2u);
    ASSERT_EQ(report.sheets.size(), 3u);
    SilentBoxes boxes;
    ViewerWindow window(report, boxes);
    window.show();
    QListWidget* list = window.pageList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(window.statusBar()->currentMessage().contains("VEZ_HT08.PZK"));

    // Choosing the second page shows its first sheet; the sheet view draws text.
    list->setCurrentRow(1);
    SheetView* view = window.sheetView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->sheet(), 1u);
    const QImage shot = view->grab().toImage();
    int ink = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            if (shot.pixelColor(x, y).lightness() < 100) ++ink;
    EXPECT_GT(ink, 100);

    window.showSheet(2);
    EXPECT_EQ(list->currentRow(), 1);
    // An A4 sheet 210 mm wide at 96 dpi: 793.7 pixels, at zoom 2 1587.4.
    EXPECT_EQ(view->width(), 793);
    window.zoomBy(2.0);
    EXPECT_EQ(view->width(), 1587);
}

// The window fits the screen's available area with its status line in view, whatever the
// screen (the offscreen screen is 800 x 600 pixels, less than the window's 1100 x 1000).
TEST_F(WindowTest, FitsTheScreenWithTheStatusLineInView) {
    Report report;
    report.pages.push_back(PageFile{});
    report.firstSheet.push_back(0);
    report.sheets.push_back(Sheet{});
    report.notes.push_back("note");
    SilentBoxes boxes;
    ViewerWindow window(report, boxes);
    window.show();
    QCoreApplication::processEvents();
    const QRect area = window.screen()->availableGeometry();
    ASSERT_LT(area.height(), 1000) << "a screen smaller than the window's own size";
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().width() << " x " << window.frameGeometry().height();
    QStatusBar* status = window.statusBar();
    ASSERT_TRUE(status->isVisible());
    const QRect line(status->mapToGlobal(QPoint(0, 0)), status->size());
    EXPECT_TRUE(area.contains(line)) << line.y() << " + " << line.height();
}

TEST_F(WindowTest, CharactersStayOnTheByteGrid) {
    // Rows whose characters the font draws wider ("∑"), narrower ("×") or as wide as their
    // cells: the bar after eight cells stands in the same column in each.
    Report report;
    PageFile page;
    page.title = "grid";
    report.pages.push_back(page);
    Sheet sheet;
    const char* rows[] = {"∑∑∑∑|", "××××|", "日本語の|", "ｱｲｳｴｵｶｷｸ|", "12345678|", "γ$SWL$Z xyz|"};
    int row = 0;
    for (const char* text : rows) sheet.texts.push_back(PlacedText{row++, 0, RowStyle::Body, pageTextCells(text)});
    report.sheets.push_back(sheet);
    constexpr double kPxPerMm = 10;
    QImage image(static_cast<int>(SheetGeometry::kWidth * kPxPerMm), static_cast<int>(SheetGeometry::kHeight * kPxPerMm),
                 QImage::Format_RGB32);
    {
        QPainter p(&image);
        setSheetTransform(p, kPxPerMm);
        paintSheet(p, report, 0);
    }
    // The bar fills cell 8: from 15 + 8 x 1.8 = 29.4 mm to 31.2 mm, its stroke near the
    // middle at 30.3 mm.
    for (int r = 0; r < row; ++r) {
        const int top = static_cast<int>((SheetGeometry::kBodyTop + r * SheetGeometry::kRowPitch) * kPxPerMm);
        const int bottom = static_cast<int>((SheetGeometry::kBodyTop + (r + 1) * SheetGeometry::kRowPitch) * kPxPerMm);
        int right = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).lightness() < 128) right = std::max(right, x);
        EXPECT_GE(right, 294) << rows[r];
        EXPECT_LE(right, 312) << rows[r];
    }
}

// PDF保存 on a disk that fills up while the PDF is written (the writer's seam): the box names
// the file and why, the earlier PDF stays as it was and nothing is left beside it; with room
// the PDF takes its place.
TEST_F(WindowTest, APdfThatCannotBeWrittenWholeIsToldAndKeepsTheEarlierFile) {
    const fs::path folder = *dir_ / "pdf";
    fs::create_directories(folder);
    ASSERT_TRUE(platform::writeTextLines(folder / "01SKJKN.PDT", {"入力条件", "", "$M0 設計条件", "00  行", "$E"}));
    const Report report = buildReport(folder);
    ASSERT_EQ(report.sheets.size(), 1u);
    const fs::path pdf = folder / "report.pdf";
    const std::string earlier = "%PDF-1.4 an earlier report\n";
    {
        std::ofstream out(pdf, std::ios::binary);
        out << earlier;
    }
    platform::RecordingNotifier boxes;
    ViewerWindow window(report, boxes);
    window.askPdfFile = [&] { return QString::fromStdString(pdf.string()); };
    window.show();
    QAction* save = nullptr;
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == QStringLiteral("PDF保存...")) save = a;
    ASSERT_TRUE(save);

    auto entries = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = entries();
    platform::failWritesAfter(2000);
    save->trigger();
    platform::failWritesAfter(std::nullopt);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "帳票ビューア");
    EXPECT_EQ(boxes.shown[0].text, "PDFファイル (" + pdf.string() + ") が作成できません。\n" +
                                       platform::writeErrorText({platform::WriteError::At::Writing, ENOSPC}, pdf));
    EXPECT_EQ(platform::readFileBytes(pdf).value_or(""), earlier);
    EXPECT_EQ(entries(), before);

    boxes.shown.clear();
    save->trigger();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
    const std::string written = platform::readFileBytes(pdf).value_or("");
    EXPECT_EQ(written.rfind("%PDF-", 0), 0u);
    EXPECT_GT(written.size(), 2000u);
    EXPECT_NE(written.find("%%EOF"), std::string::npos);
    EXPECT_EQ(entries(), before);
}

}  // namespace
}  // namespace viewer
