#include "engine/core/checklist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/engine_data.h"
#include "engine/core/engine_test_support.h"
#include "engine/core/page_file.h"
#include "engine/core/run_setup.h"
#include "platform/cp932.h"

namespace engine {
namespace {

using test::ScratchFolder;

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

bool hasLine(const std::string& text, const std::string& line) {
    const auto lines = split(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class CheckList : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngineData();
        condition.designStandard = 1;
        for (int t = 0; t < 4; ++t) {
            condition.tideInUse[t] = 2;
            for (int c = 0; c < 6; ++c) condition.activeCases[t][c] = 2;
        }
        condition.tideInUse[0] = 1;
        condition.tideNames = {"H.W.L.", "L.W.L.", "", ""};
    }
    void setActions(bool wave, bool quake, bool tsunami) {
        for (int c = 0; c < 6; ++c) condition.activeCases[0][c] = 2;
        if (wave) condition.activeCases[0][0] = 1;
        if (quake) condition.activeCases[0][2] = 1;
        if (tsunami) condition.activeCases[0][5] = 1;
        deriveActiveCases();
    }
};

// ---- printf-style formatting with CP932 widths ----

TEST(CheckListFormat, FormatsLikePrintfWithByteWidths) {
    static const std::string kLongText(700, 'k');
    struct Case {
        std::string format;
        std::vector<FmtArg> args;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"%-16s|", {"中詰砂"}, "中詰砂          |"},             // 6 bytes + 10 blanks
        {"%12s", {"満潮位"}, "      満潮位"},                      // right-aligned in 12 bytes
        {"[%-30s]", {"波浪に関する変動状態"}, "[波浪に関する変動状態          ]"},
        {"%+8.3f", {1.5}, "  +1.500"},
        {"%+8.3f", {-0.25}, "  -0.250"},
        {"%.3f", {2.5625}, "2.563"},                                // exact tie away from zero
        {"%5.2f", {0.125}, " 0.13"},
        {"%1.*f", {2, 0.6}, "0.60"},
        {"%6.*f", {3, 0.6}, " 0.600"},
        {"%4d", {12345}, "12345"},
        {"%4d", {-5}, "  -5"},
        {"%02d", {7}, "07"},
        {"%-8.3f|", {1.5}, "1.500   |"},
        {"%08.3f", {-1.5}, "-001.500"},
        {"%-05d|", {7}, "7    |"},                                  // "-" overrides "0"
        {"% d", {5}, " 5"},
        {"%2x%2x%2x", {3, 2, 1}, " 3 2 1"},
        {"%2x", {226}, "e2"},
        {"%c点", {'a' + 2}, "c点"},
        {"%*s|", {8, "ab"}, "      ab|"},
        {"%5s", {"B/6"}, "  B/6"},
        {"100%%", {}, "100%"},
        // Text widths in CP932 bytes: half-width katakana 1, kanji 2; a precision cuts, never
        // through a character; a field narrower than its text does not cut it.
        {"%-6s|", {"ﾌﾞﾛｯｸ"}, "ﾌﾞﾛｯｸ |"},
        {"%8s|", {"中詰"}, "    中詰|"},
        {"%.3s|", {"漢字"}, "漢|"},
        {"%5.3s|", {"ab漢字"}, "   ab|"},
        {"%-3s|", {"漢字"}, "漢字|"},
        // Signs, flags and ties: 2.25 = 9/4 and 0.5 are ties; 1.005 is stored below the half.
        {"%+d", {0}, "+0"},
        {"% 5.1f", {2.25}, "  2.3"},
        {"%+.0f", {0.5}, "+1"},
        {"%.0f", {-0.5}, "-1"},
        {"%.1f", {-0.04}, "-0.0"},
        {"%+.1f", {-0.0}, "-0.0"},
        {"%05.1f", {-0.0}, "-00.0"},
        {"%-+8.2f|", {1.005}, "+1.00   |"},
        // Near 1e15 and 2^49, and more places than a double holds.
        {"%.0f", {999999999999999.5}, "1000000000000000"},
        {"%.3f", {562949953421312.5}, "562949953421312.500"},
        {"%.20f", {0.1}, "0.10000000000000000555"},
        {"%.70f", {0.5}, "0.5" + std::string(69, '0')},
        {"%74.70f|", {-0.5}, " -0.5" + std::string(69, '0') + "|"},
        // Hexadecimal digits, a width from the arguments, length modifiers.
        {"%04x", {255}, "00ff"},
        {"%-4X|", {255}, "FF  |"},
        {"%x", {-1}, "ffffffffffffffff"},
        {"%*d|", {-4, 7}, "7   |"},
        {"%lld %ld %hd", {1, 2, 3}, "1 2 3"},
        // Missing arguments, a conversion cut short, an unknown one, a "%%" before a letter.
        {"%d|%s|%.1f", {}, "0||0.0"},
        {"abc%-5", {}, "abc%-5"},
        {"%", {}, "%"},
        {"%q", {}, "%q"},
        {"%%d", {}, "%d"},
        // Lines longer than the formatter's own buffer.
        {"%600s%.2f", {"a", 2.5625}, std::string(599, ' ') + "a2.56"},
        {"%600s|%-4s|%d", {"漢", "ｱ", 42}, std::string(598, ' ') + "漢|ｱ   |42"},
        {"%s|%5d", {kLongText, 5}, kLongText + "|    5"},
        {"head %520s|", {"x"}, "head " + std::string(519, ' ') + "x|"},   // past it after some text
        {"%512s%s", {"a", "b"}, std::string(511, ' ') + "ab"},               // just past a full one
    };
    for (const Case& c : cases) {
        std::string got;
        switch (c.args.size()) {
        case 0: got = cformat(c.format); break;
        case 1: got = cformat(c.format, {c.args[0]}); break;
        case 2: got = cformat(c.format, {c.args[0], c.args[1]}); break;
        default: got = cformat(c.format, {c.args[0], c.args[1], c.args[2]}); break;
        }
        EXPECT_EQ(got, c.expected) << c.format;
    }
}

// A number no breakwater can have ends the run: the box names the file being written, the
// text before the number and the number in short form; the run's result files go, and the
// message itself is made without coming back to the formatter.
TEST(CheckListFormat, ImpossibleNumberEndsTheRunNamingFileAndQuantity) {
    struct Case {
        std::string format;
        FmtArg value;
        std::string quantity, shown;
    };
    const std::vector<Case> cases = {
        // A value after "=" is named by the text before it, never with the "=".
        {"動水圧 %10.3f", 1e308, "[動水圧]", "1e+308"}, {"L = %1.3f (m)", std::nan(""), "[L]", "nan"},
        {"Fs = %5.3f", -HUGE_VAL, "[Fs]", "-inf"},      {"N = %1.2f", 1e15, "[N]", "1e+15"},
        {"N = %1.2f", -1e15, "[N]", "-1e+15"},
        // Nothing names it: the line of the page it goes on (the first, as none is written).
        {"%d", 1e20, "[1 行目の数値]", "1e+20"},
        {"%4d", 1000000000000000LL, "[1 行目の数値]", "1e+15"},
        // Punctuation, a line break, brackets and the pieces of a formula name nothing: the
        // row's label, the line's own text or the formula's name does.
        {"  X   100.000    50.000   5.000,%7.3f", 1e200, "[X]", "1e+200"},
        {"必要張力\n   波圧時 %8.3f(kN)", 1e16, "[波圧時]", "1e+16"},
        {"  ◇ [H.W.L.          ]  %7.3fm", 1e16, "[H.W.L.]", "1e+16"},
        {",,qa = (5.52・Co)+γ2・D = (00001.000) + 18.000*0.000+10.000*0.000 = %1.3f", 1e16, "[qa]", "1e+16"},
        {"底 版 999.000×20.000× 体積 V (m3) %10.3f", 1e16, "[体積 V (m3)]", "1e+16"},
        {"  水深 H(m) %10.3f", 1e16, "[水深 H(m)]", "1e+16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        test::ScratchFolder folder;
        folder.write("VEXRES.DAT", {"earlier"});
        folder.write("VEXHSK.DAT", {"earlier"});
        test::EngineContextScope context(folder.path());
        const OutputScope page("14SHOUSA.PDT");
        try {
            cformat(c.format, {c.value});
            ADD_FAILURE() << "no end of the run";
        } catch (const EngineExit& e) {
            EXPECT_EQ(e.status, -1);
            EXPECT_EQ(e.exitCode, 1);
        }
        ASSERT_EQ(context.notifier.shown.size(), 1u);
        const std::string& text = context.notifier.shown[0].text;
        EXPECT_NE(text.find("ファイル (14SHOUSA.PDT)"), std::string::npos) << text;
        const std::string first = text.substr(0, text.find('\n'));
        if (c.quantity.empty()) EXPECT_EQ(first.find('['), std::string::npos) << first;
        else EXPECT_NE(first.find("値 " + c.quantity + " が "), std::string::npos) << first;
        EXPECT_NE(text.find(" " + c.shown + " "), std::string::npos) << text;
        EXPECT_EQ(folder.read("mode.flg"), std::vector<std::string>{"-1"});
        EXPECT_FALSE(folder.exists("VEXRES.DAT"));
        EXPECT_FALSE(folder.exists("VEXHSK.DAT"));
    }
}

// The writer's names win over the text of the line: a quantity it names (QuantityScope), the
// headings it puts before the caption (QuantityHeading), the check list's line so far
// (TextInProgress) and the heading of a table's column over it, and a message box named as such.
TEST(CheckListFormat, TheWritersNamesComeBeforeTheLinesText) {
    struct Case {
        std::function<void()> write;
        const char* told;
    };
    const std::vector<Case> cases = {
        {[] {
             const OutputScope page("00CHKLST.PDT");
             const QuantityScope quantity("H.W.L. 潮位");
             cformat("  ◇ [H.W.L.          ]  %7.3fm", {1e16});
         },
         "ファイル (00CHKLST.PDT) に書き出す値 [H.W.L. 潮位] が 1e+16 となりました。"},
        {[] {
             const OutputScope page("00CHKLST.PDT");
             const QuantityHeading heading("Aブロック 《ケーソン》");
             cformat("     幅                %6.3f", {1e16});
         },
         "ファイル (00CHKLST.PDT) に書き出す値 [Aブロック 《ケーソン》 幅] が 1e+16 となりました。"},
        {[] {
             const OutputScope page("00CHKLST.PDT");
             std::string text = "【その他の外力】\n  X   100.000    50.000    位置Y";
             emit(text, "%7.3f", {1e16});
         },
         "ファイル (00CHKLST.PDT) に書き出す値 [位置Y] が 1e+16 となりました。"},
        // A row of a table without labels: the heading over the number's cells, under the group
        // over it, past the rows above and the signed number that begins the row.
        {[] {
             const OutputScope page("00CHKLST.PDT");
             std::string text = "       ◎ 上部用構成点                 ◎ 下部用構成点\n"
                                "           X        Y                      X        Y \n"
                                "         1.000    5.500                  0.000  -16.000\n"
                                "                                        17.000  -16.000\n";
             emit(text, "       %7.3f  %7.3f", {-1.0, 1e16});
         },
         "ファイル (00CHKLST.PDT) に書き出す値 [上部用構成点 Y] が 1e+16 となりました。"},
        {[] {
             const OutputScope page("00CHKLST.PDT");
             std::string text = "   □ N値→φ\n"
                                "                     標高     N値     単重     層厚       pvo'   φ   \n"
                                "                   -20.00\n";
             emit(text, "                   %+7.2f   %5.1f", {-21.0, 1e16});
         },
         "ファイル (00CHKLST.PDT) に書き出す値 [N値] が 1e+16 となりました。"},
        {[] {
             const OutputScope box("アンカー工法による検討", OutputScope::Kind::Message);
             cformat("\n   波圧時 %8.3f(kN)", {1e16});
         },
         "メッセージ (アンカー工法による検討) に表示する値 [波圧時] が 1e+16 となりました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        test::ScratchFolder folder;
        test::EngineContextScope context(folder.path());
        try {
            c.write();
            ADD_FAILURE() << "no end of the run";
        } catch (const EngineExit& e) {
            EXPECT_EQ(e.status, -1);
        }
        ASSERT_EQ(context.notifier.shown.size(), 1u);
        const std::string& text = context.notifier.shown[0].text;
        EXPECT_EQ(text.substr(0, text.find('\n')), c.told);
    }
}

// The heading of a CSV column: the group over it, then its own heading.
TEST(CheckListFormat, CsvColumnHeading) {
    const char* groups = ",水平力,,,,,特性値,,,,滑動";
    const char* heads = ",,Hk,y,Hk・y,,γH,Hd,Hd・y,,γH";
    EXPECT_EQ(csvColumnHeading(groups, heads, 4), "水平力 Hk・y");
    EXPECT_EQ(csvColumnHeading(groups, heads, 7), "特性値 Hd");
    EXPECT_EQ(csvColumnHeading(groups, heads, 10), "滑動 γH");
    EXPECT_EQ(csvColumnHeading(groups, heads, 0), "");
    EXPECT_EQ(csvColumnHeading(groups, heads, 30), "滑動");
}

// A number on a numbered line of a page form ("02  %10.3f") has its caption in the form: the box
// names the text before its field on the field's line, else the row's label and the column
// heading over the field's cells in its form or in the forms named before it, as the page
// prints them (their fields filled with the lines the page wrote for them, marks left out),
// else the form and the field's number. The forms are read as the viewer reads them: the
// count line gives the lines of the form.
TEST(CheckListFormat, ImpossibleNumberOfAFormFieldIsNamedByItsCaption) {
    struct Case {
        std::vector<std::string> lines;  // written to the page before the numbered line
        std::string line;                // the numbered line being written
        std::string quantity;
    };
    const std::vector<Case> cases = {
        {{"$0  LINE.PFM"}, "03  %8.3f", "[地盤高 (m)]"},
        {{"$0  LINE.PFM"}, "02  %8.3f", "[水深 H (m)]"},
        {{"$0  HEAD.PFM", "$0  ROW.PFM"}, "02  %10.3f", "[pdw (kN/m2)]"},
        {{"$0  HEAD.PFM", "$0  ROW.PFM"}, "01  %4.1f", "[y (m)]"},
        {{"$0  GRID.PFM"}, "01  %6.2f", "[B (m)]"},
        {{"$0  LABELS.PFM", "01  P$SF$Z", "$0  ROW.PFM", "01     2.5"}, "02  %10.3f", "[PF (kN/m)]"},
        {{"$0  SHORT.PFM"}, "02  %6.2f", "[SHORT.PFM の 02 欄]"},
        {{"$0  NONE.PFM"}, "04  %7.3f", "[NONE.PFM の 04 欄]"},
        // A table's head stays over its rows, also past the sums and other forms between them,
        // until the page's next heading.
        {{"$0  HEAD.PFM", "$0  ROW.PFM", "$0  1行.PFM", "$0  2行.PFM", "$0  3行.PFM", "$0  ROW.PFM"}, "02  %10.3f",
         "[pdw (kN/m2)]"},
        {{"$0  HEAD.PFM", "$M2 次の表", "$0  ROW.PFM"}, "02  %10.3f", "[次の表 ROW.PFM の 02 欄]"},
        // A term of a formula begun on a line above is named by the formula: in a form with
        // fields, in a form of blank lines, on a line of the page.
        {{"$0  FORMULA.PFM"}, "11  %10.3f", "[qa]"},
        {{"$0  3行.PFM", "00      λ = -10Hmax/(3h)+19/6"}, "01           = -10×%1.3f", "[λ]"},
        {{"    qa = 1/F・(β・B・Nγ)", "         = 1/2.5×(0.5×10.0×22.6"}, "         + %7.3f", "[qa]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + " after " + c.lines.back());
        test::ScratchFolder folder;
        folder.write("LINE.PFM", {"LINE.PFM", "2 {NN}", "      地盤高   (m)      {01_____}      {03_____}",
                                  "      水深  H  (m)      {02_____}      {04_____}"});
        folder.write("HEAD.PFM", {"HEAD.PFM", "2 {NN}", "            y       p$Sdw$Z", "          (m)   (kN/m$U2$Z)"});
        folder.write("ROW.PFM", {"ROW.PFM", "1 {NN}", "         {01_}   {02______}"});
        folder.write("GRID.PFM", {"GRID.PFM", "4 {NN}", "       B", "      (m)", "    ------", "    {01__}"});
        folder.write("LABELS.PFM", {"LABELS.PFM", "2 {NN}", "                 {01___}", "                 (kN/m)"});
        // One line announced: the second, with field 02, is not part of the form.
        folder.write("SHORT.PFM", {"SHORT.PFM", "1 {NN}", "   地盤高 {01___}", "   水深 {02___}"});
        folder.write("FORMULA.PFM", {"FORMULA.PFM", "2 {NN}", "    q$Sa$Z = 1/F・(β・B) + Σγh",
                                     "         = 1/{08}×({07}×{09__}) + {11______}"});
        test::EngineContextScope context(folder.path());
        try {
            PageWriter page(folder.path() / "99TEST.PDT");
            for (const std::string& line : c.lines) page.line(line);
            page.line(cformat(c.line, {1e20}));
            ADD_FAILURE() << "no end of the run";
        } catch (const EngineExit& e) {
            EXPECT_EQ(e.status, -1);
        }
        ASSERT_EQ(context.notifier.shown.size(), 1u);
        const std::string& text = context.notifier.shown[0].text;
        EXPECT_NE(text.find("ファイル (99TEST.PDT)"), std::string::npos) << text;
        EXPECT_NE(text.find(c.quantity + " が 1e+20 "), std::string::npos) << text;
    }
}

// The largest values a breakwater can have, and the engine's own sentinels, still print.
TEST(CheckListFormat, LargeButPossibleNumbersPrint) {
    EXPECT_EQ(cformat("%1.3f", {999999999999999.0}), "999999999999999.000");
    EXPECT_EQ(cformat("%10.3f", {-999999.0}), "-999999.000");
    EXPECT_EQ(cformat("%d", {999999}), "999999");
    EXPECT_EQ(fixedText(-12345.6789, 3), "-12345.679");
    EXPECT_TRUE(printableValue(9.99e14));
    EXPECT_FALSE(printableValue(1e15));
    EXPECT_FALSE(printableValue(std::nan("")));
}

// ---- frame: separators, line counts, page forms, page file and CHECKLIST.TXT ----

TEST_F(CheckList, FrameCutsTheTextIntoFormsAndWritesPageAndTextFile) {
    ScratchFolder folder;
    RunStamp = {26, 4, 3, 9, 5, 7};
    condition.dataTitle = "TEST";
    // The worked example: separator, empty line, line A, separator, line B.
    folder.write("CHKLIST.TMP", {"@-1", "", "line A", "@-2", "line B"});
    ASSERT_TRUE(countCheckListLines(folder.path()));
    ASSERT_TRUE(writeCheckListPages(folder.path()));
    ASSERT_TRUE(writeCheckListTextFile(folder.path()));

    EXPECT_EQ(folder.read("CHKCNT.TMP"), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(fileBytes(folder.path() / "CHKLST0.PFM"), "CHKLST0.PFM\r\n2\r\n\r\nline A\r\n");
    EXPECT_EQ(folder.read("CHKLST1.PFM"), (std::vector<std::string>{"CHKLST1.PFM", "1", "line B"}));
    // No blocks, safety-factor method, no anchors: only the forms follow the heading.
    EXPECT_EQ(folder.read("00CHKLST.PDT"),
              (std::vector<std::string>{"入力データチェックリスト", "  26   4   3   9   5   7        TEST",
                                        "$N0 入力チェックリスト", "$0  CHKLST0.PFM", "$0  CHKLST1.PFM", "$E"}));
    // The separators are dropped; the wall-composition text always follows.
    EXPECT_EQ(folder.read("CHECKLIST.TXT"),
              (std::vector<std::string>{"", "line A", "line B", "【壁体構成】", "", ""}));
}

TEST_F(CheckList, EmptyFormsAndSeparatorKindsAreCountedAlike) {
    ScratchFolder folder;
    folder.write("CHKLIST.TMP", {"@-1", "@anything", "x", "", "@-2"});
    ASSERT_TRUE(countCheckListLines(folder.path()));
    ASSERT_TRUE(writeCheckListPages(folder.path()));
    EXPECT_EQ(folder.read("CHKCNT.TMP"), (std::vector<std::string>{"0", "2", "0"}));
    EXPECT_EQ(folder.read("CHKLST0.PFM"), (std::vector<std::string>{"CHKLST0.PFM", "0"}));
    EXPECT_EQ(folder.read("CHKLST1.PFM"), (std::vector<std::string>{"CHKLST1.PFM", "2", "x", ""}));
    EXPECT_EQ(folder.read("CHKLST2.PFM"), (std::vector<std::string>{"CHKLST2.PFM", "0"}));
    const auto page = folder.read("00CHKLST.PDT");
    EXPECT_EQ(std::count(page.begin(), page.end(), "$0  CHKLST2.PFM"), 1);
}

TEST_F(CheckList, PageNumberGivesTheTwoDigitPageName) {
    ScratchFolder folder;
    PageNumberTable[0] = 7;
    ASSERT_TRUE(writeCheckListText(folder.path()));
    ASSERT_TRUE(countCheckListLines(folder.path()));
    ASSERT_TRUE(writeCheckListPages(folder.path()));
    EXPECT_TRUE(folder.exists("07CHKLST.PDT"));
    // The text starts with a separator, so the first form is CHKLST0.PFM.
    EXPECT_EQ(folder.read("CHKLIST.TMP").front(), "@-1");
    EXPECT_TRUE(folder.exists("CHKLST0.PFM"));
}

TEST_F(CheckList, UnwritableFolderIsToldAndTheRunGoesOn) {
    platform::RecordingNotifier boxes;
    platform::NullProgress progress;
    platform::FixedClock clock{platform::makeTime(2026, 4, 3, 9, 5, 7)};
    installEngineServices("/nonexistent/folder/for/checklist", boxes, progress, clock);
    EXPECT_EQ(writeInputCheckListIn("/nonexistent/folder/for/checklist"), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("CHKLIST.TMP"), std::string::npos);
    // The run goes on, but it will not end as a normal run.
    EXPECT_EQ(outputsNotWritten(), std::vector<std::string>{"CHKLIST.TMP"});
}

// ---- the choice of sections and tables by standard, method and actions ----

TEST_F(CheckList, SectionsAndTablesFollowStandardMethodAndActions) {
    struct Case {
        const char* name;
        int standard, goda, method;
        bool wave, quake, tsunami;
        int limitState, intensity, anchor;
        // expected
        const char* waveMarker;   // the row only the chosen wave listing has
        bool tsunamiSection, limitSections, waveIntensity, tsunamiIntensity;
        const char* pageFactorHeading;   // nullptr: no factor table
        const char* textFactorHeading;
        bool anchorTable;
    };
    const Case cases[] = {
        {"port, safety factors, waves", 1, 0, 0, true, false, false, 0, 0, 0, "    波高 Hmax         ", false, false,
         false, false, nullptr, nullptr, false},
        {"port, H19, waves and tsunami, entered intensities", 1, 0, 1, true, false, true, 0, 1, 0,
         "    波高 Hmax         ", true, false, true, true, "00  【部分係数一覧】", "【部分係数一覧(H19港湾基準)】",
         false},
        {"fishing Goda, earthquake only, limit states", 2, 1, 0, false, true, false, 1, 1, 0,
         "    係数 λ0          ", false, true, false, false, nullptr, nullptr, false},
        {"fishing older formulas, H30, tsunami, anchors", 2, 0, 2, false, false, true, 0, 0, 1,
         "    波圧式係数α1     ", true, false, false, false, "02  【部分係数一覧】", "【部分係数一覧(H30港湾基準)】",
         true},
    };
    const char* const waveMarkers[] = {"    波高 Hmax         ", "    係数 λ0          ", "    波圧式係数α1     "};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        condition.designStandard = c.standard;
        waveConditions.fishingPortFormula = c.goda;
        condition.calculationMethod = c.method;
        condition.limitStateMode = c.limitState;
        pressureIntensities.intensitySwitch = c.intensity;
        condition.anchorCheck = c.anchor;
        setActions(c.wave, c.quake, c.tsunami);

        const std::string text = buildCheckListText();
        const std::string pageTables = buildCheckListPageTables();
        const std::string textTables = buildCheckListTextTables();
        int waveSections = 0;
        for (const auto& line : split(text)) waveSections += line == "【波浪条件】" ? 1 : 0;
        EXPECT_EQ(waveSections, 1);
        for (const char* marker : waveMarkers)
            EXPECT_EQ(contains(text, marker), std::string(marker) == c.waveMarker) << marker;
        EXPECT_EQ(hasLine(text, "【津波諸元】"), c.tsunamiSection);
        EXPECT_EQ(hasLine(text, "【波浪条件：終局／使用限界時】"), c.limitSections);
        EXPECT_EQ(hasLine(text, "【波浪条件：疲労限界時】"), c.limitSections);
        EXPECT_EQ(hasLine(text, "【限界状態時－他外力】"), c.limitSections);
        EXPECT_EQ(hasLine(text, "【強度入力】"), c.waveIntensity);
        EXPECT_EQ(hasLine(text, "【強度入力(津波時)】"), c.tsunamiIntensity);
        for (const char* always : {"【設計条件－基本】", "【設計条件－その他】", "【地盤条件】", "【検討点】",
                                   "【その他の外力】", "【寸法線用構成点】"})
            EXPECT_TRUE(hasLine(text, always)) << always;
        EXPECT_EQ(hasLine(pageTables, "00  【部分係数一覧】"), c.pageFactorHeading && c.method == 1);
        EXPECT_EQ(hasLine(pageTables, "02  【部分係数一覧】"), c.pageFactorHeading && c.method == 2);
        EXPECT_EQ(hasLine(textTables, "【部分係数一覧(H19港湾基準)】"), c.method == 1);
        EXPECT_EQ(hasLine(textTables, "【部分係数一覧(H30港湾基準)】"), c.method == 2);
        EXPECT_EQ(hasLine(pageTables, "00  【タイブルアンカー】"), c.anchorTable);
        EXPECT_EQ(hasLine(textTables, "【タイブルアンカー】"), c.anchorTable);
        // The fishing-port standard lists the applied formula and no partial-factor line.
        EXPECT_EQ(contains(text, " ◎ 部分係数を考慮した検討"), c.standard == 1);
        EXPECT_EQ(contains(text, "  ◇ 適用波圧式"), c.standard == 2);
    }
}

TEST_F(CheckList, BasicSectionShowsEveryTideAndTheCaseSwitches) {
    condition.jobName = "防波堤";
    condition.tideLevels[0] = 1.5;
    condition.tideInUse[1] = 2;
    const int cases[6] = {1, 2, 1, 2, 2, 1};
    for (int c = 0; c < 6; ++c) condition.activeCases[0][c] = cases[c];
    std::string out;
    listDesignConditions(out);
    // The job name fills 64 bytes: 6 bytes of kanji and 58 blanks.
    EXPECT_TRUE(hasLine(out, " ◎ 業務名称 [防波堤" + std::string(58, ' ') + "]"));
    EXPECT_TRUE(hasLine(out, "  ◇ [H.W.L.          ]    1.500m       1     0     1     0     0     1"));
    // Tide levels not in use are still listed (four lines).
    int tideLines = 0;
    for (const auto& line : split(out)) tideLines += line.rfind("  ◇ [", 0) == 0 ? 1 : 0;
    EXPECT_EQ(tideLines, 4);
    // The anchor and other-settings sections open with one empty line, the others with two.
    EXPECT_TRUE(contains(out, "@-1\n\n\n【設計条件－壁体】\n"));
    EXPECT_TRUE(contains(out, "@-1\n\n【設計条件－アンカー】\n"));
    EXPECT_TRUE(contains(out, "@-1\n\n【設計条件－その他】\n"));
}

TEST_F(CheckList, CaseTitlesAndTideNamesKeepTheirByteWidths) {
    condition.caseTitles[0][1] = "波浪に関する変動状態";
    condition.caseTitles[0][4] = "変動状態(波浪)";
    condition.caseTitles[0][6] = "波の山が作用する場合";
    condition.caseTitles[0][8] = "波の山";
    std::string out;
    listDesignConditions(out);
    EXPECT_TRUE(hasLine(out, "        波圧時 [波浪に関する変動状態          ] [変動状態(波浪)      ]"));
    EXPECT_TRUE(hasLine(out, "        波圧時 [波の山が作用する場合          ] [波の山              ]"));

    condition.tideNames = {"満潮位", "L.W.L.", "", ""};
    waveConditions.perTide[0].h13 = 2.0;
    std::string waves;
    listWavesPort(waves);
    // "%12s" four times after 24 blanks, each cell followed by two blanks.
    EXPECT_TRUE(hasLine(waves, std::string(30, ' ') + "満潮位" + std::string(8, ' ') + "L.W.L." + std::string(30, ' ')));
    // A tide level not in use shows the dash cell.
    EXPECT_TRUE(hasLine(waves, "    波高 H1/3                  2.000    ─────    ─────    ─────"));

    condition.activeCases[0][4] = 1;
    std::string tsunami;
    listTsunamiConditions(tsunami);
    EXPECT_TRUE(contains(tsunami, "\n  満潮位       谷本式            "));
}

// ---- wall composition: row counts, forms and layer columns ----

class WallTable : public CheckList {
protected:
    BlockRecord& add(int slot, int kind, int letter) {
        BlockRecord& b = block(slot);
        b.kind = kind;
        blockTable.drawingOrder[static_cast<std::size_t>(slot)] = letter;
        return b;
    }
    void rooms(BlockRecord& b, int across, int along, int layers, int perRoom) {
        b.roomsAcross = across;
        b.roomsAlong = along;
        b.fillLayerCount = layers;
        b.caissonCheckListSwitch = perRoom;
        for (int i = 0; i < 10; ++i) b.roomWidths[i] = b.roomLengths[i] = 1.0 + i;
        for (int l = 0; l < layers; ++l) {
            b.fillLayers[l].layerName = "中詰砂";
            for (int r = 0; r < 10; ++r) b.fillLayers[l].layerThickness[r] = 0.5 * (r + 1);
        }
    }
};

TEST_F(WallTable, RowCountsByBlockKind) {
    struct Case {
        const char* name;
        int kind, vertices, across, along, layers, footing, first;
        int expected;   // worked out by hand from the rules of each kind
    };
    const Case cases[] = {
        {"arbitrary, 4 vertices, first", 0, 4, 0, 0, 0, 0, 1, 2 + 1 + 7},
        {"arbitrary, 4 vertices", 0, 4, 0, 0, 0, 0, 0, 2 + 7},
        {"arbitrary, 3 vertices", 0, 3, 0, 0, 0, 0, 0, 1 + 7},
        {"rectangle, first", 1, 0, 0, 0, 0, 0, 1, 9},
        {"upright by dimensions", 4, 0, 0, 0, 0, 0, 0, 9},
        {"upright by layers, first", 8, 0, 0, 0, 0, 0, 1, 9},
        {"caisson 3 x 2 rooms, 2 layers", 2, 0, 3, 2, 2, 1, 0, 3 + 2 + 13},
        {"caisson 5 rooms across, 2 layers", 2, 0, 5, 1, 2, 1, 0, 5 + 4 + 14},
        {"cellular 2 x 2, 1 layer, first", 3, 0, 2, 2, 1, 1, 1, 2 + 1 + 13 + 1 + 1},
        {"sloping-top caisson 2 x 1, 3 layers", 9, 0, 2, 1, 3, 1, 0, 2 + 3 + 13},
        {"catalogue block, first", 5, 0, 0, 0, 0, 0, 1, 0 + 1 + 11 + 1},
        {"catalogue block, front wall inclined", 5, 0, 0, 0, 0, 3, 0, 11 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEngineData();
        BlockRecord& b = add(0, c.kind, 0);
        b.vertexCount = c.vertices;
        b.footingType = c.footing;
        rooms(b, c.across, c.along, c.layers, 0);
        EXPECT_EQ(wallCompositionRowCount(0, c.first), c.expected);
        if (c.first) {
            std::string page;
            writeWallCompositionPage(page);
            EXPECT_EQ(split(page).front(), cformat("$R  %2d", {c.expected}));
        }
    }
}

TEST_F(WallTable, ArbitraryBlockVertexRowsAndLetterOrder) {
    BlockRecord& b = add(3, 0, 0);
    b.name = "上部工";
    b.vertexCount = 4;
    for (int i = 0; i < 4; ++i) b.vertexX[i] = b.vertexY[i] = i;
    add(1, 1, 1).name = "B1";
    add(0, 1, 1).name = "B0";   // same letter as slot 1: listed before it
    std::string page;
    writeWallCompositionPage(page);
    const auto lines = split(page);
    const std::vector<std::string> head = {"$R  10", "$0  1行.PFM", "00  【壁体構成】", "$0  2行.PFM",
                                           "01     Aブロック 《上部工》"};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), lines.begin()));
    const std::vector<std::string> secondRow = {"$0  VEY_IB01.PFM", "00   4", "01     3.000", "02     3.000",
                                                "03  -", "04  -----", "05  -----", "06  -", "07  -----",
                                                "08  -----"};
    const auto at = std::search(lines.begin(), lines.end(), secondRow.begin(), secondRow.end());
    EXPECT_NE(at, lines.end());
    const auto b0 = std::find(lines.begin(), lines.end(), "01     Bブロック 《B0》");
    const auto b1 = std::find(lines.begin(), lines.end(), "01     Bブロック 《B1》");
    ASSERT_NE(b0, lines.end());
    ASSERT_NE(b1, lines.end());
    EXPECT_LT(b0, b1);
    EXPECT_EQ(*(b0 - 2), "$R   8");   // rectangles after the first: 8 rows
}

TEST_F(WallTable, FillLayerFormsByRoomsAcross) {
    struct Case {
        int kind, across, perRoom;
        std::string header, row;
        std::vector<std::string> thicknessLines;
    };
    const Case cases[] = {
        {2, 2, 0, "$0  VEY_IB09.PFM", "$0  VEY_IB10.PFM", {"10   0.500"}},
        {3, 2, 0, "$0  VEY_IB20.PFM", "$0  VEY_IB21.PFM", {"10   0.500"}},
        {3, 1, 1, "$0  VEY_IB20.PFM", "$0  VEY_IB21.PFM", {"10   0.500"}},   // one room: uniform
        {2, 2, 1, "$0  VEY_IB11.PFM", "$0  VEY_IB12.PFM", {"10   0.500", "11   1.000"}},
        {2, 3, 1, "$0  VEY_IB13.PFM", "$0  VEY_IB14.PFM", {"10   0.500", "11   1.000", "12   1.500"}},
        {2, 4, 1, "$0  VEY_IB15.PFM", "$0  VEY_IB16.PFM", {"10   0.500", "11   1.000", "12   1.500", "13   2.000"}},
        {2, 5, 1, "$0  VEY_IB17.PFM", "$0  VEY_IB18.PFM",
         {"10   0.500", "11   1.000", "12   1.500", "13   2.000", "14   2.500", "15  ---", "16  ---", "17  ---"}},
        {3, 2, 1, "$0  VEY_IB22.PFM", "$0  VEY_IB23.PFM", {"10   0.500", "11   1.000"}},
        {3, 5, 1, "$0  VEY_IB28.PFM", "$0  VEY_IB29.PFM",
         {"10   0.500", "11   1.000", "12   1.500", "13   2.000", "14   2.500", "15  ---", "16  ---", "17  ---"}},
        {9, 3, 1, "$0  VEY_IB13.PFM", "$0  VEY_IB14.PFM", {"10   0.500", "11   1.000", "12   1.500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cformat("kind %d, %d rooms, switch %d", {c.kind, c.across, c.perRoom}));
        resetEngineData();
        BlockRecord& b = add(0, c.kind, 0);
        b.footingType = 1;
        rooms(b, c.across, 1, 1, c.perRoom);
        std::string page;
        writeWallCompositionPage(page);
        const auto lines = split(page);
        const auto h = std::find(lines.begin(), lines.end(), "00     中詰め材");
        ASSERT_NE(h, lines.end());
        EXPECT_EQ(*(h + 1), c.header);
        EXPECT_EQ(*(h + 2), c.row);
        // Layer names are left-aligned in 16 bytes: 6 bytes of kanji and 10 blanks.
        EXPECT_NE(std::find(h, lines.end(), "01  中詰砂          "), lines.end());
        std::vector<std::string> thickness;
        for (auto it = h + 3; it != lines.end(); ++it)
            if (it->size() > 4 && it->compare(0, 1, "1") == 0 && (*it)[2] == ' ') thickness.push_back(*it);
        EXPECT_EQ(thickness, c.thicknessLines);
    }
}

TEST_F(WallTable, TextVariantWithoutBlocksAndWithLayers) {
    std::string empty;
    writeWallCompositionText(empty);
    EXPECT_EQ(empty, "【壁体構成】\n\n\n");
    std::string emptyPage;
    writeWallCompositionPage(emptyPage);
    EXPECT_EQ(emptyPage, "");

    BlockRecord& b = add(0, 3, 0);
    b.name = "セルラー";
    b.footingType = 1;
    rooms(b, 2, 1, 1, 1);
    b.fillLayers[0].saturatedUnitWeight = 20;
    b.fillLayers[0].wetUnitWeight = 18;
    b.fillLayers[0].submergedUnitWeight = 10;
    b.fillLayers[0].partialFactorClass = 2;
    b.fillLayers[0].pullOutSwitch = 1;
    std::string text;
    writeWallCompositionText(text);
    EXPECT_TRUE(hasLine(text, "  ◎ Aブロック 《セルラー》"));
    EXPECT_TRUE(hasLine(text, "      名称              層厚A  層厚B    飽和   湿潤   水中     部分係数  抜出SW"));
    EXPECT_TRUE(hasLine(text, "      中詰砂             0.500  1.000   20.000 18.000 10.000   γsand   1  "));
}

// ---- partial-factor tables: forms by the actions in use ----

TEST_F(CheckList, H19FormNumbersFollowTheActionsInUse) {
    condition.caseTitles[0][1] = "波浪に関する変動状態";
    condition.caseTitles[1][1] = "Lv1地震動に関する変動状態";
    condition.caseTitles[2][1] = "津波に関する偶発状態";
    struct Case {
        bool wave, quake, tsunami;
        const char* header;
        const char* row;
        const char* bishop;
        bool note;
        const char* lastBishopLine;
    };
    const Case cases[] = {
        {true, false, false, "$0  VEX_CHK10.PFM", "$0  VEX_CHK11.PFM", "$0  VEX_CHK31.PFM", true, "09  "},
        {false, true, false, "$0  VEX_CHK12.PFM", "$0  VEX_CHK13.PFM", "$0  VEX_CHK31.PFM", false, "09  "},
        {true, false, true, "$0  VEX_CHK18.PFM", "$0  VEX_CHK19.PFM", "$0  VEX_CHK32.PFM", true, "19  "},
        {true, true, true, "$0  VEX_CHK22.PFM", "$0  VEX_CHK23.PFM", "$0  VEX_CHK33.PFM", true, "29  "},
    };
    for (const Case& c : cases) {
        setActions(c.wave, c.quake, c.tsunami);
        std::string page;
        writeH19FactorPage(page, 0);
        const auto lines = split(page);
        EXPECT_EQ(lines[2], c.header);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.row) +
                      std::count(lines.begin(), lines.end(), std::string(c.row) + " /F"),
                  14);
        const auto bishop = std::find(lines.begin(), lines.end(), c.bishop);
        ASSERT_NE(bishop, lines.end());
        EXPECT_EQ(lines.back().substr(0, 4), c.lastBishopLine);
        EXPECT_EQ(hasLine(page, "00    ※ μ/Xk：平均値の偏り(平均値/特性値)"), c.note);
        // All eight columns of every row are written.
        EXPECT_EQ(std::count_if(lines.begin(), bishop, [](const std::string& l) { return l.rfind("09  ", 0) == 0; }),
                  14);
    }
    // The titles are cut into a head of at most 14 bytes and the rest.
    std::string first, second;
    splitStateTitle("波浪に関する変動状態", first, second);
    EXPECT_EQ(first, "波浪に関する変");
    EXPECT_EQ(second, "動状態");
    splitStateTitle("Lv1地震動に関する変動状態", first, second);
    EXPECT_EQ(first, "Lv1地震動に関");
    EXPECT_EQ(second, "する変動状態");
}

TEST_F(CheckList, H19StructuralFactorOfOneShowsADash) {
    setActions(true, false, false);
    condition.h19Factors[14][1] = 1.0;
    condition.h19Factors[14][2] = 1.02;
    std::string page;
    writeH19FactorPage(page, 0);
    const auto lines = split(page);
    const auto label = std::find(lines.begin(), lines.end(), "00   構造解析係数 γ$Sa$Z");
    ASSERT_NE(label, lines.end());
    EXPECT_EQ(*(label - 1), "$0  VEX_CHK11.PFM /F");
    EXPECT_EQ(*(label + 1), "01  －  ");
    EXPECT_EQ(*(label + 2), "02  1.02 ");
}

TEST_F(CheckList, H30CellsInParenthesesWhenAFactorIsOne) {
    setActions(true, false, false);
    condition.caseTitles[0][1] = "波浪に関する変動状態";
    condition.h30StabilityFactors[0][0] = {1.00, 1.00, 0.95};
    condition.h30StabilityFactors[0][1] = {0.90, 1.10, 1.00};
    std::string page;
    writeH30FactorPage(page, 1);
    const auto lines = split(page);
    const auto slide = std::find(lines.begin(), lines.end(), "02  滑動");
    ASSERT_NE(slide, lines.end());
    EXPECT_EQ(*(slide + 1), "03  (1.00)");
    EXPECT_EQ(*(slide + 2), "04  (1.00)");
    EXPECT_EQ(*(slide + 3), "05  0.95");
    const auto turn = std::find(lines.begin(), lines.end(), "02  転倒");
    ASSERT_NE(turn, lines.end());
    EXPECT_EQ(*(turn + 1), "03  0.90");
    EXPECT_EQ(*(turn + 2), "04  1.10");
    EXPECT_EQ(*(turn + 3), "05  (1.00)");
    // On the input conditions page an action not in use has no rows; on the check list it has.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "02  滑動"), 1);
    std::string all;
    writeH30FactorPage(all, 0);
    const auto allLines = split(all);
    EXPECT_EQ(std::count(allLines.begin(), allLines.end(), "02  滑動"), 3);

    std::string text;
    writeH30FactorText(text);
    EXPECT_TRUE(hasLine(text, "   波浪に関する変動状態            滑動    (1.00)   (1.00)     0.95 "));
}

TEST_F(CheckList, H30ShallowFoundationGroupByGroundKinds) {
    groundSectionCount = 1;
    groundSections[0].groundKind = 6;   // rock only
    setActions(true, false, false);
    std::string checkList, inputPage;
    writeH30FactorPage(checkList, 0);
    writeH30FactorPage(inputPage, 1);
    EXPECT_TRUE(hasLine(checkList, "01     浅い基礎の支持力照査"));
    EXPECT_TRUE(hasLine(checkList, "$0  VEZ_PSF04.PFM"));
    EXPECT_FALSE(hasLine(inputPage, "01     浅い基礎の支持力照査"));
    groundSections[0].groundKind = 3;   // clayey only
    std::string clayey;
    writeH30FactorPage(clayey, 1);
    EXPECT_TRUE(contains(clayey, "$0  VEZ_PSF03.PFM\n01   \n02  粘性土\n"));
}

TEST_F(CheckList, AnchorTableRowCount) {
    condition.anchorCheck = 1;
    anchorProducts.anchorProductCount = 3;
    anchorProducts.products.resize(3);
    anchorProducts.products[0] = {"TB-1", 100, {40.0, 60.0, 0}, 0, 0, 80};
    std::string page;
    writeAnchorTablePage(page);
    const auto lines = split(page);
    EXPECT_EQ(lines[0], "$R  9");
    condition.calculationMethod = 2;   // 2018 tie-bar anchors: three more rows
    std::string tieBar;
    writeAnchorTablePage(tieBar);
    EXPECT_EQ(split(tieBar)[0], "$R  12");
    std::string text;
    writeAnchorTableText(text);
    EXPECT_TRUE(hasLine(text, "  TB-1                100          80        40.0        60.0 "));
}

// ---- listings of ground, check points and forces ----

TEST_F(CheckList, OtherForcesListOnlySwitchedOnCases) {
    std::string none;
    listOtherForces(none);
    EXPECT_EQ(none, "@-1\n\n\n【その他の外力】\n\n    その他の外力は作用しない\n\n");

    setActions(true, false, false);
    otherForces.rowCount[caseIndex(0, 1, 0)] = 1;   // earthquake case: switched off
    std::string offOnly;
    listOtherForces(offOnly);
    EXPECT_TRUE(contains(offOnly, " ◎ H.W.L. 波圧時－波の山    その他の外力は作用しない\n"));
    EXPECT_FALSE(contains(offOnly, "地震時"));
}

TEST_F(CheckList, CheckPointsAndRelatedBlocks) {
    checkPointCount = 2;
    checkPoints[0].memberFlags[0] = 1;
    checkPoints[0].memberFlags[2] = 1;
    blockTable.drawingOrder[2] = 1;
    checkPoints[1].frictionCoefficient = 0.6;
    condition.frictionDigits = 2;
    std::string out;
    listCheckPoints(out);
    EXPECT_TRUE(hasLine(out, " ◎ 関連ブロック          a点   A B"));
    EXPECT_TRUE(hasLine(out, "                          b点  "));
    EXPECT_TRUE(hasLine(out, "                          b点   検討点    (   0.000,   0.000)  μ 0.60"));
    EXPECT_EQ(std::count(out.begin(), out.end(), '@'), 3);
}

// The friction coefficient carries 2 decimals or 3, as the settings section names the
// digits ("2桁" only for 2, "3桁" for every other value); a stray value in the file never
// sets the precision (a huge one would hang the run).
TEST_F(CheckList, FrictionCoefficientDigitsAreTwoOrThree) {
    struct Case {
        int digits;
        const char* line;
    };
    const Case cases[] = {
        {2, " ◎ 検討点一覧            a点   検討点    (   0.000,   0.000)  μ 0.63"},
        {3, " ◎ 検討点一覧            a点   検討点    (   0.000,   0.000)  μ 0.625"},
        {0, " ◎ 検討点一覧            a点   検討点    (   0.000,   0.000)  μ 0.625"},
        {-4, " ◎ 検討点一覧            a点   検討点    (   0.000,   0.000)  μ 0.625"},
        {100000000, " ◎ 検討点一覧            a点   検討点    (   0.000,   0.000)  μ 0.625"},
    };
    checkPointCount = 1;
    checkPoints[0].frictionCoefficient = 0.625;   // 0.63 with 2 decimals (a tie, away from zero)
    for (const Case& c : cases) {
        condition.frictionDigits = c.digits;
        std::string out;
        listCheckPoints(out);
        EXPECT_TRUE(hasLine(out, c.line)) << c.digits;
    }
}

// A whole engine run writes the check list and the input conditions page.
TEST(CheckListRun, EngineRunWritesCheckListAndInputPage) {
    ScratchFolder folder;
    folder.write("VEXJKN.CAL", test::fixtureLines());
    test::EngineRun run;
    ASSERT_EQ(run.run(folder), 0);
    for (const auto& box : run.notifier.shown) EXPECT_EQ(box.text.find("作成できません"), std::string::npos) << box.text;
    const auto list = folder.read("CHECKLIST.TXT");
    for (const char* heading : {"【設計条件－基本】", "【波浪条件】", "【地盤条件】", "【検討点】", "【その他の外力】",
                                "【寸法線用構成点】", "【壁体構成】"})
        EXPECT_NE(std::find(list.begin(), list.end(), heading), list.end()) << heading;
    EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](const std::string& l) { return !l.empty() && l[0] == '@'; }));
    const auto page = folder.read("00CHKLST.PDT");
    ASSERT_GE(page.size(), 4u);
    EXPECT_EQ(page[0], "入力データチェックリスト");
    EXPECT_EQ(page[3], "$0  CHKLST0.PFM");
    EXPECT_EQ(page.back(), "$E");
    // Every form the page names exists with its own name on its first line.
    for (const auto& line : page) {
        if (line.rfind("$0  CHKLST", 0) != 0) continue;
        const auto form = folder.read(line.substr(4));
        ASSERT_FALSE(form.empty()) << line;
        EXPECT_EQ(form[0], line.substr(4));
        EXPECT_EQ(static_cast<long>(form.size()) - 2, std::stol(form[1]));
    }
    EXPECT_EQ(folder.read("01SKJKN.PZA").front(), "KENTO.PZK");
    EXPECT_EQ(folder.read("01SKJKN.PDT").front(), "入力条件");
}

}  // namespace
}  // namespace engine
