// The summary page as a new user makes it: the caisson example opened, the engine run, the
// results summary opened from the menu and closed with "終 了" and 2 decimals; the page and
// table in the program folder, and the page printed by the report viewer.
#include "design/results/example_program_test_support.h"
#include "design/results/summary_window.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace design {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using test::lineItems;

// Opens the summary from the menu and closes it with "終 了" and 2 decimals.
void closeWithTwoDecimals(MainWindow& main) {
    bool shown = false;
    test::whenShown<SummaryWindow>([&](SummaryWindow& w) {
        shown = true;
        test::whenShown<FiguresDialog>([](FiguresDialog& d) {
            d.option(2)->setChecked(true);
            d.okButton()->click();
        });
        w.closeButton()->click();
    });
    main.menuAction("matome")->trigger();
    EXPECT_TRUE(shown);
}

// The lines of the first record's block: from its "$R" line to the next.
Lines firstBlock(const Lines& page) {
    auto isCount = [](const std::string& l) { return l.rfind("$R", 0) == 0; };
    const auto from = std::find_if(page.begin(), page.end(), isCount);
    if (from == page.end()) return {};
    return Lines(from, std::find_if(from + 1, page.end(), isCount));
}

// The first n items of a line.
Lines firstItems(const std::string& line, std::size_t n) {
    Lines all = lineItems(line);
    all.resize(std::min(all.size(), n));
    return all;
}

bool holds(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(SummaryPageProgram, TheCaissonExampleOnThePageAndInTheTable) {
    test::ExampleProgram program;
    Lines L;
    test::calculateOnExample(program, {installSummaryWindow}, "caisson_breakwater", L);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    MainWindow& main = program.main();
    const fs::path folder = program.folder.path();
    // The header: two check points, one ground section, the safety factors. The first
    // case (H.W.L., wave crest): its case line, two level lines, then per point the result
    // lines of the three methods, the first for the safety factors.
    ASSERT_EQ(firstItems(L[0], 3), (Lines{"2", "1", "0"}));
    ASSERT_EQ(lineItems(L[1])[1], "0");
    ASSERT_EQ(lineItems(L[2])[1], "2.000");
    EXPECT_EQ(firstItems(L[4], 3), (Lines{"1.065", "1.200", "1"}))
        << "check point a: 1.065 beyond 1.2, cut down to 1.06 on the page";
    // After the back-fill and pull-out flags (0 each), the further and the eccentricity
    // lines of both points: the wall bottom at -16 m with P1 664.494 (a triangle: P2 0)
    // against qa 400.
    ASSERT_EQ(lineItems(L[10])[0], "0");
    ASSERT_EQ(lineItems(L[11])[0], "0");
    EXPECT_EQ(firstItems(L[16], 4), (Lines{"-16.000", "664.494", "0.000", "400.000"}));
    // The second case of the row (earthquake from the harbour outside): the sliding
    // factor of point a passes 1.0 with 4.16 (cut down) and its wall-bottom P2 is 5.505
    // (raised to 5.51).
    std::size_t second = 17;
    while (lineItems(L[second]).size() > 4) ++second;
    ASSERT_EQ(lineItems(L[second])[1], "2");
    const Lines a2 = lineItems(L[second + 3]);
    EXPECT_EQ(a2[1], "1.000");
    EXPECT_EQ(a2[0].substr(0, 4), "4.16");
    const Lines bottom2 = lineItems(L[second + 15]);
    ASSERT_EQ(bottom2.size(), 5u);
    EXPECT_EQ(bottom2[0], "-16.000");
    EXPECT_EQ(bottom2[2], "5.505");

    const std::size_t boxes = program.notifier.boxes.shown.size();
    closeWithTwoDecimals(main);
    const auto page = platform::readTextLines(folder / "02MATOM.PDT");
    ASSERT_TRUE(page);
    Lines block = firstBlock(*page);
    ASSERT_GE(block.size(), 11u);
    EXPECT_EQ(Lines(block.begin(), block.begin() + 11),
              (Lines{"$R   15 ", "$0  2行.PFM", "01    〔H.W.L.時 +1.800m〕 ", "$0  VEZ_MT08.PFM", "01  波圧時-波の山",
                     "03  地震時-港外側", "$0  VEZ_MT01.PFM", "01  滑  動", "02   a点 ( +2.000m) ",
                     "03         1.06 ＜  1.20", "04         4.16 ≧  1.00"}));
    // 664.494 and 5.505 raised to 664.50 and 5.51, qa 400 cut down (unchanged).
    EXPECT_TRUE(holds(block, "05  P$S1$Z =  664.50 kN/m$U2$Z       "));
    EXPECT_TRUE(holds(block, "06     ＞ qa =  400.00 kN/m$U2$Z"));
    EXPECT_TRUE(holds(block, "10  P$S2$Z =    5.51 kN/m$U2$Z       "));
    std::size_t counts = 0;
    for (const std::string& l : *page) counts += l.rfind("$R", 0) == 0;
    EXPECT_EQ(counts, 4u) << "four records of one section";
    const auto table = platform::readTextLines(folder / "結果のまとめ.CSV");
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)[0], "\"《H.W.L.時 +1.800m》\",");
    EXPECT_EQ((*table)[1], ",,\"波圧時-波の山\",\"地震時-港外側\"");
    EXPECT_TRUE(holds(*table, ",,\"地震時-港内側\","));

    // A circular-slip result of 1.3 against 1.0 entered for the wave crest (item 14 of its
    // row of VEXHSK.DAT): the eccentric inclined load row, on the left side only.
    auto hsk = platform::readTextLines(folder / "VEXHSK.DAT");
    ASSERT_TRUE(hsk && hsk->size() > 2u);
    Lines row = lineItems((*hsk)[2]);
    ASSERT_EQ(row.size(), 28u);
    ASSERT_EQ(Lines(row.begin(), row.begin() + 2), (Lines{"0", "0"}));
    ASSERT_EQ(std::stod(row[12]), 1.0);
    row[13] = "1.3";
    std::string joined;
    for (const std::string& item : row) joined += (joined.empty() ? "" : ",") + item;
    (*hsk)[2] = joined;
    ASSERT_TRUE(platform::writeTextLines(folder / "VEXHSK.DAT", *hsk));
    closeWithTwoDecimals(main);
    block = firstBlock(*platform::readTextLines(folder / "02MATOM.PDT"));
    ASSERT_GE(block.size(), 4u);
    EXPECT_EQ(block[0], "$R   16 ");
    EXPECT_EQ(Lines(block.end() - 4, block.end()), (Lines{"$0  VEZ_MT01.PFM /F", "02  偏心傾斜荷重    ",
                                                          "03     F=  1.30 ≧ Fa=  1.00", "04      ────────"}));

    // The straight-line slip of both cases of the row (1.553 against 1.2 and 1.838 against
    // 1.0, cut down to 1.55 and 1.83).
    ASSERT_TRUE(platform::writeTextLines(folder / "VEXSBL.DAT", {"0,0,1.553,1.2", "0,2,1.838,1"}));
    closeWithTwoDecimals(main);
    block = firstBlock(*platform::readTextLines(folder / "02MATOM.PDT"));
    ASSERT_GE(block.size(), 5u);
    EXPECT_EQ(block[0], "$R   17 ");
    EXPECT_EQ(Lines(block.end() - 5, block.end()),
              (Lines{"$0  VEZ_MT03.PFM /F", "01  直線すべり", "02              ", "03  Fmin=  1.55 ≧ Fa=  1.20",
                     "04  Fmin=  1.83 ≧ Fa=  1.00"}));
    const auto table2 = platform::readTextLines(folder / "結果のまとめ.CSV");
    ASSERT_TRUE(table2);
    EXPECT_TRUE(holds(*table2, "\"直線すべり\",\"\",\"F=  1.553 ≧ Fa=  1.200\",\"F=  1.838 ≧ Fa=  1.000\""));
    for (std::size_t i = boxes; i < program.notifier.boxes.shown.size(); ++i)
        ADD_FAILURE() << "box: " << program.notifier.boxes.shown[i].text;

    // The report viewer prints the page with the forms' labels.
    const std::string text = test::printedReportText(folder);
    ASSERT_FALSE(text.empty());
    for (const char* shown :
         {"《検討結果のまとめ》", "照査項目", "照査位置", "664.50", "1.06", "直線すべり", "1.55", "偏心傾斜荷重"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    resetServices();
}

}  // namespace
}  // namespace design
