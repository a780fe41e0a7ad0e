#include "viewer/forms.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/textfile.h"

namespace viewer {
namespace {

TEST(ViewerForms, BuiltInForms) {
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

TEST(ViewerForms, FormFiles) {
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

TEST(ViewerForms, FieldsOfAFormWithFields) {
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

TEST(ViewerForms, LibraryReadsFilesOnce) {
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
}  // namespace viewer
