#include "viewer/layout.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/textfile.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    ScratchFolder() {
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                ("kz_viewer_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    // A page: title, stamp, the markup lines and "$E".
    void page(const std::string& name, std::vector<std::string> body) const {
        std::vector<std::string> lines = {"表題", "  26   4   3   9   5   7        データ"};
        lines.insert(lines.end(), body.begin(), body.end());
        lines.push_back("$E");
        write(name, lines);
    }
    void write(const std::string& name, const std::vector<std::string>& lines) const {
        ASSERT_TRUE(platform::writeTextLines(path_ / name, lines)) << name;
    }
private:
    fs::path path_;
};

// The text of every body row of a sheet ("" for rows without text).
std::vector<std::string> rows(const Report& r, std::size_t sheet) {
    std::vector<std::string> out(static_cast<std::size_t>(SheetGeometry::kBodyRows));
    for (const PlacedText& t : r.sheets.at(sheet).texts)
        if (t.row >= 0 && t.row < SheetGeometry::kBodyRows) out[static_cast<std::size_t>(t.row)] = plainText(t.cells);
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

std::vector<std::string> numbered(const std::string& form, int from, int count) {
    std::vector<std::string> lines;
    for (int i = from; i < from + count; ++i) {
        lines.push_back("$0  " + form);
        lines.push_back("01  row " + std::to_string(i));
    }
    return lines;
}

TEST(ViewerLayout, SheetGeometry) {
    // A4 less margins of 10 mm, a header of two 4.6 mm rows and a 2 mm rule, a footer of
    // one row and 1 mm: 260.2 mm, 56 whole rows; 100 cells of 1.8 mm across 180 mm.
    EXPECT_EQ(SheetGeometry::kBodyRows, 56);
    EXPECT_DOUBLE_EQ(SheetGeometry::kCell, 1.8);
}

TEST(ViewerLayout, FormsAndContentLines) {
    ScratchFolder f;
    f.write("CHKLST0.PFM", {"CHKLST0.PFM", "3", "", "【設計条件－基本】", " ◎ 業務名称"});
    f.write("VEZ_OWN.PFM", {"VEZ_OWN.PFM", "2", "  滑動", "  転倒        計"});
    f.page("00CHKLST.PDT", {"$N0 入力チェックリスト", "$0  CHKLST0.PFM", "$0  VEZ_BK05.PFM", "01  底  版", "03    1",
                            "02  16.000×20.000", "$0  2行Z.PFM", "00  《A:ケーソン》", "$0  3行.PFM", "02  c",
                            "$0  1行.PFM", "00  a", "01  b", "$0  VEZ_OWN.PFM", "00              1.200",
                            "01                    9", "ただの行", "$0  VEZ_SUM.PFM /F", "01  計"});
    const Report r = buildReport(f.path());
    ASSERT_EQ(r.sheets.size(), 1u);
    EXPECT_EQ(rows(r, 0), (std::vector<std::string>{
                              "入力チェックリスト", "",                       // main heading: two rows
                              "", "【設計条件－基本】", " ◎ 業務名称",        // the check-list form
                              "底  版", "  1", "16.000×20.000",                // no form file: in order
                              "", "《A:ケーソン》",                          // heading form: title below a blank
                              "", "", "c",                                     // three lines, 02 filled
                              "a", "b",                                        // more lines than the form
                              "  滑動      1.200", "  転倒        計  9",       // laid over the form
                              "ただの行", "計"}));
    EXPECT_EQ(r.sheets[0].rules, std::vector<int>{18});   // total row
    EXPECT_TRUE(r.notes.empty());
    EXPECT_EQ(r.missingForms, (std::vector<std::string>{"VEZ_BK05.PFM", "VEZ_SUM.PFM"}));
    EXPECT_EQ(r.sheets[0].texts[0].style, RowStyle::MainHeading);
}

// A report away from the installation: the forms it lacks are looked up in the further
// folders (the viewer's own); the forms found nowhere are named on the status line.
TEST(ViewerLayout, FormsOfAFurtherFolderAndFormsFoundNowhere) {
    ScratchFolder report, installation;
    installation.write("VEZ_OWN.PFM", {"VEZ_OWN.PFM", "2", "  滑動", "  転倒"});
    report.page("08JIJYU.PDT", {"$0  VEZ_OWN.PFM", "00              1.200", "$0  VEZ_NONE.PFM", "00  2.5"});
    const Report alone = buildReport(report.path());
    EXPECT_EQ(rows(alone, 0), (std::vector<std::string>{"            1.200", "2.5"}));
    EXPECT_EQ(alone.missingForms, (std::vector<std::string>{"VEZ_OWN.PFM", "VEZ_NONE.PFM"}));
    const Report r = buildReport(report.path(), {installation.path()});
    EXPECT_EQ(rows(r, 0), (std::vector<std::string>{"  滑動      1.200", "  転倒", "2.5"}));
    EXPECT_EQ(r.missingForms, std::vector<std::string>{"VEZ_NONE.PFM"});
    EXPECT_EQ(statusText(r), "フォームの無いもの(ラベルを省略): VEZ_NONE.PFM");
}

TEST(ViewerLayout, ContentLinesFillTheFieldsOfTheirForm) {
    ScratchFolder f;
    f.write("VEZ_F.PFM", {"VEZ_F.PFM", "2 {NN}", "  {01}    W {02______}  W {02______}",
                          "  計 {03______} (kN/m$U3$Z)"});
    f.page("08JIJYU.PDT", {"$0  VEZ_F.PFM", "01  B", "02  W$Sk$Z", "03    1523.286", "04  extra",
                           "$0  VEZ_F.PFM", "03  12345678901234"});
    const Report r = buildReport(f.path());
    ASSERT_EQ(r.sheets.size(), 1u);
    EXPECT_EQ(rows(r, 0), (std::vector<std::string>{
                              "  B       W Wk          W Wk        ",  // a label heading two columns
                              "  計   1523.286 (kN/m3)",                // the value in its field
                              "", "", "extra",                          // no field: overlay rule
                              "          W             W           ",  // fields left empty: blanks
                              "  計 12345678901234/m3)"}));             // too wide: runs on, not cut
    // The marks of the form and of the content lines are read.
    const auto& texts = r.sheets[0].texts;
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].cells[13].shift, Shift::Sub);   // "k" of W$Sk$Z
    EXPECT_EQ(texts[1].cells[20].shift, Shift::Super);  // "3" of m$U3$Z
}

// A form that shares its writer with another keeps a silent place for the line it has no
// use for: the line prints nothing and adds no row (without the place it would fall back to
// the overlay rule and print on a row of its own).
TEST(ViewerLayout, ASilentPlaceTakesItsLineAndPrintsNothing) {
    ScratchFolder f;
    f.write("VEZ_S.PFM", {"VEZ_S.PFM", "1 {NN}", "  H = {02____}{05-}  V = {03____}"});
    f.page("18SHIJI.PDT", {"$0  VEZ_S.PFM", "02  12.500", "03  7.250", "05   0.000", "$0  1行.PFM", "00  next"});
    const Report r = buildReport(f.path());
    ASSERT_EQ(r.sheets.size(), 1u);
    // "12.500" and "7.250" each in a field of eight cells; nothing of "0.000".
    EXPECT_EQ(rows(r, 0), (std::vector<std::string>{"  H = 12.500    V = 7.250   ", "next"}));
}

TEST(ViewerLayout, NewSheetsAndHeadings) {
    ScratchFolder f;
    std::vector<std::string> body = {"$M0 浮力の算定", "$1  1行.PFM", "$M1 H.W.L.", "$0  1行.PFM", "00  first"};
    body.push_back("$2  2行.PFM");
    body.push_back("$M1 L.W.L.");
    body.push_back("$1  1行.PFM");
    body.push_back("00  second");
    f.page("09FURYOKU.PDT", body);
    f.page("08JIJYU.PDT", {"$M0 自重の算定", "$0  1行.PFM", "00  w"});
    const Report r = buildReport(f.path());
    ASSERT_EQ(r.sheets.size(), 3u);
    ASSERT_EQ(r.pages.size(), 2u);
    EXPECT_EQ(r.pages[0].fileName, "08JIJYU.PDT");
    EXPECT_EQ(r.firstSheet, (std::vector<std::size_t>{0, 1}));
    // "$1" at the top of a page opens no empty sheet; a later "$1" takes its heading along.
    EXPECT_EQ(rows(r, 1), (std::vector<std::string>{"浮力の算定", "", "", "H.W.L.", "first"}));
    EXPECT_EQ(rows(r, 2), (std::vector<std::string>{"L.W.L.", "second"}));
    EXPECT_EQ(r.sheets[2].page, 1u);
    EXPECT_EQ(r.sheets[2].sheetOfPage, 1);
}

TEST(ViewerLayout, RunningHeaderOnContinuations) {
    ScratchFolder f;
    // The header's form file holds two lines; its content line 01 fills the second.
    f.write("VEZ_BK00.PFM", {"VEZ_BK00.PFM", "2", "  No.", ""});
    std::vector<std::string> body = {"$0  VEZ_BK00.PFM", "01  head", "$H  VEZ_BK00.PFM", "01  head"};
    const int n = SheetGeometry::kBodyRows + 10;
    auto rowsAll = numbered("VEZ_BK01.PFM", 0, n);
    body.insert(body.end(), rowsAll.begin(), rowsAll.end());
    body.push_back("$H  ");
    auto more = numbered("VEZ_BK01.PFM", n, SheetGeometry::kBodyRows);
    body.insert(body.end(), more.begin(), more.end());
    f.page("08JIJYU.PDT", body);
    const Report r = buildReport(f.path());
    ASSERT_EQ(r.sheets.size(), 3u);
    const auto s0 = rows(r, 0), s1 = rows(r, 1), s2 = rows(r, 2);
    EXPECT_EQ(s0[0], "  No.");
    EXPECT_EQ(s0[1], "head");
    EXPECT_EQ(s0.back(), "row " + std::to_string(SheetGeometry::kBodyRows - 3));
    EXPECT_EQ(s1[0], "  No.");
    EXPECT_EQ(s1[1], "head");
    EXPECT_EQ(s1[2], "row " + std::to_string(SheetGeometry::kBodyRows - 2));
    // After "$H  " the header is no longer repeated.
    EXPECT_NE(s2[0], "  No.");
}

TEST(ViewerLayout, BlockSizeKeepsATableTogether) {
    for (bool keep : {false, true}) {
        ScratchFolder f;
        std::vector<std::string> body = numbered("1行.PFM", 0, SheetGeometry::kBodyRows - 4);
        for (auto& l : body)
            if (l.rfind("01", 0) == 0) l[1] = '0';   // content line 00 of "1行.PFM"
        if (keep) body.push_back("$R  8");
        body.push_back("$M1 表");
        for (int i = 0; i < 8; ++i) {
            body.push_back("$0  VEZ_BV06.PFM");
            body.push_back("01  t" + std::to_string(i));
        }
        f.page("08JIJYU.PDT", body);
        const Report r = buildReport(f.path());
        ASSERT_EQ(r.sheets.size(), 2u) << keep;
        // Kept: the heading and the eight rows all move to the second sheet; else the
        // sheet is filled and the table breaks.
        EXPECT_EQ(rows(r, 1).front(), keep ? "表" : "t3") << keep;
    }
}

TEST(ViewerLayout, ClosingSpacerOpensNoSheet) {
    ScratchFolder f;
    std::vector<std::string> body;
    for (int i = 0; i < SheetGeometry::kBodyRows; ++i) {
        body.push_back("$0  1行.PFM");
        body.push_back("00  r" + std::to_string(i));
    }
    body.push_back("$2  2行.PFM");
    body.push_back("$2  1行.PFM");
    body.push_back("00  note");
    f.page("08JIJYU.PDT", body);
    const Report r = buildReport(f.path());
    ASSERT_EQ(r.sheets.size(), 2u);
    EXPECT_EQ(rows(r, 1), std::vector<std::string>{"note"});
}

TEST(ViewerLayout, Figures) {
    ScratchFolder f;
    f.write("08JIJYU.PZA", {"BDV00.PZK", "46  27", "L  100  100 2000 2000 0 1", "$E"});
    f.write("B_SH00.PZK", {"B_SH00.PZK", "46  30", "L  0  0 5000 100 0 1"});
    f.page("08JIJYU.PDT", {"$0  1行.PFM", "00  above", "$0                  BDV00.PZK", "$0  VEZ_HT08.PFM    VEZ_HT08.PZK",
                           "00  h", "$0  VEX_SH00.PFM    B_SH00.PZK", "$0  VEZ_HT08.PFM    VEZ_HT08.PZK"});
    const Report r = buildReport(f.path());
    ASSERT_EQ(r.sheets.size(), 1u);
    ASSERT_EQ(r.sheets[0].figures.size(), 2u);
    const PlacedFigure& fig = r.sheets[0].figures[0];
    EXPECT_EQ(fig.figure->name, "BDV00.PZK");
    EXPECT_EQ(fig.row, 1);
    // 4200 units across 180 mm; 2700 units high: 115.7 mm, 26 rows of 4.6 mm.
    EXPECT_NEAR(fig.mmPerUnit, 180.0 / 4200, 1e-12);
    EXPECT_EQ(fig.rows, 26);
    EXPECT_EQ(rows(r, 0).at(27), "h");
    // A figure file wider than 4200 units is drawn smaller (5100 units across the width):
    // 3000 units high, 105.9 mm, 24 rows, after its form's lines (none here).
    const PlacedFigure& chart = r.sheets[0].figures[1];
    EXPECT_EQ(chart.figure->name, "B_SH00.PZK");
    EXPECT_NEAR(chart.mmPerUnit, 180.0 / 5100, 1e-12);
    EXPECT_EQ(chart.row, 28);
    EXPECT_EQ(chart.rows, 24);
    // A figure nobody writes is told once.
    EXPECT_EQ(r.missingFigures, std::vector<std::string>{"VEZ_HT08.PZK"});
    EXPECT_EQ(statusText(r),
              "図の無いもの(表示を省略): VEZ_HT08.PZK / "
              "フォームの無いもの(ラベルを省略): VEZ_HT08.PFM, VEX_SH00.PFM");
}

// A page that lacks the "$E" line its writer ends it with (a run stopped while writing it) is
// named on the status line and ends in a notice on the page; the pages whose writers end them
// without "$E" (the design-wave page, the fill pull-out page, the floating pages, the tsunami
// trial's report) are not, and neither is a page with its "$E".
TEST(ViewerLayout, APageWithoutItsEndLineIsToldAsCutShort) {
    ScratchFolder f;
    const std::vector<std::string> head = {"表題", "  26   4   3   9   5   7        データ", "$M0 自重の算定"};
    auto without = [&](const std::string& name, const std::string& last) {
        std::vector<std::string> lines = head;
        lines.push_back("$0  1行.PFM");
        lines.push_back("00  " + last);
        f.write(name, lines);
    };
    without("08JIJYU.PDT", "上部工 1265.600");
    without("00HAKOU.PDT", "5波高沖");
    without("17SNAKA.PDT", "抜け出し");
    without("30FYJ00.PDT", "浮遊");
    without("24TRIAL.PDT", "水位");
    f.page("06HAATSU.PDT", {"$0  1行.PFM", "00  波圧"});
    const Report r = buildReport(f.path());
    EXPECT_EQ(r.cutPages, std::vector<std::string>{"08JIJYU.PDT"});
    EXPECT_EQ(statusText(r), "途中で途切れている帳票(計算が正常に終了していない可能性があります): 08JIJYU.PDT");
    for (std::size_t i = 0; i < r.pages.size(); ++i) {
        const Sheet& last = r.sheets.at(i + 1 < r.pages.size() ? r.firstSheet[i + 1] - 1 : r.sheets.size() - 1);
        const std::vector<std::string> text = rows(r, static_cast<std::size_t>(&last - r.sheets.data()));
        const bool told = !text.empty() && text.back() == kCutPageNotice;
        EXPECT_EQ(told, r.pages[i].fileName == "08JIJYU.PDT") << r.pages[i].fileName;
        if (told) {
            EXPECT_EQ(text[text.size() - 3], "上部工 1265.600");
            EXPECT_EQ(text[text.size() - 2], "");
        }
    }
}

TEST(ViewerLayout, TallFigureFitsASheet) {
    ScratchFolder f;
    f.write("01SKJKNS.PZA", {"BLKSNP00.PZK", "46  65", "L  100  100 4000 6000 0 3", "$E"});
    f.page("01SKJKN.PDT", {"$N1 寸法図", "$1                  BLKSNP00.PZK"});
    const Report r = buildReport(f.path());
    ASSERT_EQ(r.sheets.size(), 1u);
    ASSERT_EQ(r.sheets[0].figures.size(), 1u);
    const PlacedFigure& fig = r.sheets[0].figures[0];
    // 6500 units in the body less three rows: (260.2 - 13.8) / 6500 mm per unit.
    EXPECT_NEAR(fig.mmPerUnit, (260.2 - 13.8) / 6500, 1e-9);
    EXPECT_LE(fig.row + fig.rows, SheetGeometry::kBodyRows);
}

TEST(ViewerLayout, DamagedFilesPrintWhatTheyHold) {
    ScratchFolder f;
    f.write("08JIJYU.PZA", {"BDV00.PZK", "46  abc", "L 1 2 3 4 0 1", "$E", "BDV01.PZK", "46  2", "D  4  1  1  0xFFFFFF 1"});
    f.page("08JIJYU.PDT", {"00  before any form", "$", "$M", "$0", "$9  1行.PFM", "00  nine", "$R  x",
                           "$0                  BDV00.PZK", "$0                  BDV01.PZK"});
    const Report r = buildReport(f.path());
    ASSERT_EQ(r.sheets.size(), 1u);
    EXPECT_EQ(rows(r, 0), (std::vector<std::string>{"before any form", "$", "$M", "$0", "nine", "$R  x"}));
    // BDV00 has no height line, so it is no figure; BDV01 is drawn without its damaged
    // polygon, which is told.
    EXPECT_EQ(r.missingFigures, std::vector<std::string>{"BDV00.PZK"});
    ASSERT_EQ(r.sheets[0].figures.size(), 1u);
    EXPECT_TRUE(r.sheets[0].figures[0].figure->records.empty());
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_NE(r.notes[0].find("BDV01.PZK"), std::string::npos);
}

TEST(ViewerLayout, SheetBySheetGivesTheSheetsOfTheWholeLayoutOneAtATime) {
    // Two pages: one long enough for several sheets, with a figure, a "$R" block and a
    // heading on each sheet; the other short.
    ScratchFolder f;
    f.write("00HAKOU.PZA", {"KS_ZU000.PZK", "46  20", "L  100  100 2000 1900 0 1", "$E"});
    std::vector<std::string> body{"$M0 設計波の算定"};
    for (int k = 0; k < 40; ++k) {
        body.push_back("$N1 検討潮位 " + std::to_string(k));
        body.push_back("$R  2");
        body.push_back("$0  1行.PFM");
        body.push_back("00  " + std::to_string(k + 1) + ") 潮位");
        body.push_back("$0                  KS_ZU000.PZK");
    }
    f.page("00HAKOU.PDT", body);
    f.page("01KEKKA.PDT", numbered("1行.PFM", 0, 3));

    const Report whole = buildReport(f.path());
    ASSERT_GT(whole.sheets.size(), 5u);
    Report streamed = readReport(f.path());
    FormLibrary forms(f.path());
    std::vector<std::size_t> handed;
    layoutPages(streamed, forms, [&](std::size_t sheet) {
        // Each sheet arrives complete, in order, with its predecessors emptied.
        handed.push_back(sheet);
        ASSERT_LT(sheet, whole.sheets.size());
        EXPECT_EQ(rows(streamed, sheet), rows(whole, sheet)) << sheet;
        EXPECT_EQ(streamed.sheets[sheet].figures.size(), whole.sheets[sheet].figures.size()) << sheet;
        EXPECT_EQ(streamed.sheets[sheet].page, whole.sheets[sheet].page) << sheet;
        for (std::size_t before = 0; before < sheet; ++before) {
            EXPECT_TRUE(streamed.sheets[before].texts.empty()) << before;
            EXPECT_TRUE(streamed.sheets[before].figures.empty()) << before;
        }
    });
    std::vector<std::size_t> all(whole.sheets.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    EXPECT_EQ(handed, all);
    EXPECT_EQ(streamed.firstSheet, whole.firstSheet);
}

TEST(ViewerLayout, NoPages) {
    ScratchFolder f;
    const Report r = buildReport(f.path());
    EXPECT_TRUE(r.pages.empty());
    EXPECT_TRUE(r.sheets.empty());
}

}  // namespace
}  // namespace viewer
