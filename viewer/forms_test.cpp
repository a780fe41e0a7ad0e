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
