#include "page_forms/forms.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/textfile.h"

namespace page_forms {
namespace {

TEST(PageForms, BuiltInForms) {
    for (int n = 1; n <= 7; ++n) {
        const auto f = builtInForm(std::to_string(n) + "行.PFM");
        ASSERT_TRUE(f) << n;
        EXPECT_EQ(f->lines.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(f->firstContentLine, 0);
    }
    // The element-table heading: the title on the last line of the form.
    const auto z1 = builtInForm("1行Z.PFM");
    const auto z2 = builtInForm("2行z.pfm");
    ASSERT_TRUE(z1 && z2);
    EXPECT_EQ(z1->lines.size(), 1u);
    EXPECT_EQ(z1->firstContentLine, 0);
    EXPECT_EQ(z2->lines.size(), 2u);
    EXPECT_EQ(z2->firstContentLine, 1);
    EXPECT_FALSE(builtInForm("8行.PFM"));
    EXPECT_FALSE(builtInForm("3行Z.PFM"));
    EXPECT_FALSE(builtInForm("VEZ_BK01.PFM"));
}

TEST(PageForms, FormFiles) {
    // The check list's forms: name, count, lines (an empty line included).
    Form f;
    std::string why;
    ASSERT_TRUE(parseFormFile({"CHKLST0.PFM", "2", "", "line A", "stray"}, "CHKLST0.PFM", f, why));
    EXPECT_EQ(f.lines, (std::vector<std::string>{"", "line A"}));
    ASSERT_TRUE(parseFormFile({"CHKLST1.PFM", "0"}, "CHKLST1.PFM", f, why));
    EXPECT_TRUE(f.lines.empty());

    // Damaged forms are told, and still print every line they hold.
    EXPECT_FALSE(parseFormFile({"CHKLST2.PFM", "3", "a"}, "CHKLST2.PFM", f, why));
    EXPECT_EQ(f.lines, std::vector<std::string>{"a"});
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(parseFormFile({"CHKLST3.PFM", "x2", "a", "b"}, "CHKLST3.PFM", f, why));
    EXPECT_EQ(f.lines, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(parseFormFile({"CHKLST4.PFM", "99999999999999999999", "a"}, "CHKLST4.PFM", f, why));
    EXPECT_EQ(f.lines, std::vector<std::string>{"a"});
    EXPECT_FALSE(parseFormFile({"CHKLST5.PFM"}, "CHKLST5.PFM", f, why));
    EXPECT_TRUE(f.lines.empty());
}

TEST(PageForms, FieldsOfAFormWithFields) {
    // Fields are counted in cells after the page marks are read: a kanji takes two, the
    // marks none.
    Form f;
    std::string why;
    ASSERT_TRUE(parseFormFile({"VEZ_T.PFM", "3 {NN}", "  名称 {01_______}  W {02______}",
                               "  (kN/m$U3$Z){03}  {02______}", "{04}"},
                              "VEZ_T.PFM", f, why))
        << why;
    EXPECT_TRUE(f.withFields);
    ASSERT_EQ(f.lines.size(), 3u);
    // The fields print as blanks.
    EXPECT_EQ(f.lines[0], "  名称 " + std::string(11, ' ') + "  W " + std::string(10, ' '));
    EXPECT_EQ(f.lines[1], "  (kN/m$U3$Z)" + std::string(16, ' '));
    EXPECT_EQ(f.lines[2], "    ");
    struct Want {
        int number, line, column, width;
    } want[] = {{1, 0, 7, 11}, {2, 0, 22, 10}, {3, 1, 9, 4}, {2, 1, 15, 10}, {4, 2, 0, 4}};
    ASSERT_EQ(f.fields.size(), std::size(want));
    for (std::size_t i = 0; i < f.fields.size(); ++i) {
        EXPECT_EQ(f.fields[i].number, want[i].number) << i;
        EXPECT_EQ(f.fields[i].line, want[i].line) << i;
        EXPECT_EQ(f.fields[i].column, want[i].column) << i;
        EXPECT_EQ(f.fields[i].width, want[i].width) << i;
    }
    EXPECT_EQ(f.fieldsOf(2).size(), 2u);
    EXPECT_TRUE(f.fieldsOf(5).empty());

    // A silent place is recorded with its column and takes no cells.
    ASSERT_TRUE(parseFormFile({"VEZ_S.PFM", "1 {NN}", "  θ{05-} = {04_}"}, "VEZ_S.PFM", f, why)) << why;
    EXPECT_EQ(f.lines[0], "  θ =      ");
    ASSERT_EQ(f.fields.size(), 2u);
    EXPECT_TRUE(f.fields[0].silent);
    EXPECT_EQ(f.fields[0].number, 5);
    EXPECT_EQ(f.fields[0].column, 4);
    EXPECT_FALSE(f.fields[1].silent);
    EXPECT_EQ(f.fields[1].column, 7);

    // Braces that are not a whole field stay text.
    ASSERT_TRUE(parseFormFile({"VEZ_U.PFM", "1  {NN}", "{1} {ab} {01 } {01_"}, "VEZ_U.PFM", f, why));
    EXPECT_TRUE(f.withFields);
    EXPECT_TRUE(f.fields.empty());
    EXPECT_EQ(f.lines[0], "{1} {ab} {01 } {01_");

    // Without "{NN}" on the count line a form is an overlay form: its text stands as it
    // is, a "{01}" in a check-list line included.
    ASSERT_TRUE(parseFormFile({"CHKLST0.PFM", "1", " ◎ 名称 {01}"}, "CHKLST0.PFM", f, why));
    EXPECT_FALSE(f.withFields);
    EXPECT_TRUE(f.fields.empty());
    EXPECT_EQ(f.lines[0], " ◎ 名称 {01}");
    EXPECT_FALSE(parseFormFile({"VEZ_V.PFM", "2 {N}", "a", "b"}, "VEZ_V.PFM", f, why));
}

// The caption of a field as a reader of the page finds it: the words before the field back to
// the field before it (that field's unit left out), else the row's label and the heading over
// the field's cells, in its own form or in the forms before it, their fields showing their
// content lines; numbers and rules head nothing. (The weight page's inertia rows, VEZ_BH02,
// stand under VEZ_BH01, whose fields the page fills with "W", "P$SF$Z" and "P$SF$Z・y".)
TEST(PageForms, TheCaptionOfAFieldIsWhatThePageShowsBesideOrOverIt) {
    const auto form = [](std::vector<std::string> lines) {
        Form f;
        std::string why;
        lines.insert(lines.begin(), {"T.PFM", std::to_string(lines.size()) + " {NN}"});
        EXPECT_TRUE(parseFormFile(lines, "T.PFM", f, why)) << why;
        return f;
    };
    const Form line = form({"      地盤高   (m)      {01_____}      {03_____}", "      水深  H  (m)      {02_____}      {04_____}"});
    const Form head = form({"            y       p$Sdw$Z", "          (m)   (kN/m$U2$Z)"});
    const Form row = form({"         {01_}   {02______}"});
    const Form grid = form({"       B", "      (m)", "    ------", "    {01__}"});
    const Form unit = form({"  単位体積重量  γ {03___}  γ' {04___}  (kN/m$U3$Z)  材料区分 {23____}"});
    const Form bh01 = form({"ブロック  要  素                   {01__}  K$Sh$Z         {02__}   y       {03____}",
                            "                                 (kN/m)             (kN/m)    (m)    (kN・m/m)"});
    const Form bh02 = form({" {01}{02____________________} {03______}  {04_}  {05______} {06____} {07______}"});
    const FormInstance bh01Filled{&bh01, {{1, "W"}, {2, "P$SF$Z"}, {3, "P$SF$Z・y"}}};
    // A row of sums before the rows: its values head nothing.
    const FormInstance sums{&bh02, {{1, "a点"}, {5, "  1234.567"}, {7, "   -12.500"}}};
    // A table of factors: the row's label is a field of its own, the cells of other columns
    // may hold a dash.
    const Form factorHead = form({"          {01__________________}", "          {11__________________}",
                                  "           滑動   転倒   μ/Xk"});
    const Form factorRow = form({"{00______} {01__} {02__} {03__}"});
    const FormInstance factorHeadFilled{&factorHead, {{1, "波浪に関する変"}, {11, "動状態"}}};
    struct Case {
        FormInstance instance;
        int number;
        std::vector<FormInstance> before;
        const char* caption;
    };
    const Case cases[] = {
        {{&line, {}}, 1, {}, "地盤高 (m)"},
        {{&line, {}}, 3, {}, "地盤高 (m)"},
        {{&line, {}}, 4, {}, "水深 H (m)"},
        {{&row, {}}, 2, {{&head, {}}}, "pdw (kN/m2)"},
        {{&row, {}}, 1, {{&head, {}}}, "y (m)"},
        {{&grid, {}}, 1, {}, "B (m)"},
        {{&unit, {}}, 3, {}, "単位体積重量 γ"},
        {{&unit, {}}, 4, {}, "γ'"},
        {{&unit, {}}, 23, {}, "材料区分"},
        {{&bh02, {}}, 3, {bh01Filled}, "W (kN/m)"},
        {{&bh02, {}}, 4, {bh01Filled}, "Kh"},
        {{&bh02, {}}, 5, {sums, bh01Filled}, "PF (kN/m)"},
        {{&bh02, {{1, "A"}, {2, "ケーソン"}, {3, "  1234.000"}, {4, "0.150"}}}, 5, {bh01Filled}, "A ケーソン PF (kN/m)"},
        // A product written in the row's label ("版 999.000×20.000×") names nothing.
        {{&bh02, {{1, "底"}, {2, "版 999.000×20.000×"}}}, 5, {bh01Filled}, "底 版 PF (kN/m)"},
        {{&bh02, {}}, 6, {bh01Filled}, "y (m)"},
        {{&bh02, {}}, 7, {bh01Filled}, "PF・y (kN・m/m)"},
        {{&bh02, {}}, 5, {{&bh01, {}}}, "(kN/m)"},
        {{&bh02, {}}, 8, {bh01Filled}, ""},
        {{&head, {}}, 1, {}, ""},
        {{&factorRow, {{0, "      γ$SPV$Z"}, {1, "－  "}}}, 2, {factorHeadFilled}, "γPV 波浪に関する変 転倒"},
        {{&factorRow, {{0, "      γ$SPV$Z"}}}, 1, {factorHeadFilled}, "γPV 波浪に関する変 動状態 滑動"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(fieldCaption(c.instance, c.number, c.before), c.caption) << c.number;
    }
}

TEST(PageForms, LibraryReadsFilesOnce) {
    const auto dir = std::filesystem::temp_directory_path() / ("kz_viewer_forms_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(platform::writeTextLines(dir / "CHKLST0.PFM", {"CHKLST0.PFM", "1", "【検討点】"}));
    ASSERT_TRUE(platform::writeTextLines(dir / "BAD.PFM", {"BAD.PFM", "4", "x"}));
    FormLibrary lib(dir);
    std::vector<std::string> notes;
    const Form* f = lib.find("chklst0.pfm", notes);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->lines, std::vector<std::string>{"【検討点】"});
    EXPECT_TRUE(lib.find("2行.PFM", notes));
    EXPECT_EQ(lib.find("VEZ_BK01.PFM", notes), nullptr);
    EXPECT_TRUE(notes.empty());
    ASSERT_TRUE(lib.find("BAD.PFM", notes));
    lib.find("BAD.PFM", notes);
    EXPECT_EQ(notes.size(), 1u);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace page_forms
