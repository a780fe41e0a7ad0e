/*
 * Runs the recent list and the version-check flag against a real settings store, with no mock
 * between. The fixture deletes the two sections these tests use before each test. The tests then
 * drive a list through load, update and clear, and compare two results that must agree: the stored
 * keys and the menu entries held in the object.
 */
#include "design/shell/settings.h"
#include "design/shell/test_support.h"

#include <gtest/gtest.h>

namespace design {
namespace {

class RecentListTest : public ::testing::Test {
protected:
    // The application comes first because it points XDG_CONFIG_HOME at a temporary folder. That
    // folder lasts for the whole test process, so the sections are deleted each time to drop what
    // an earlier test stored.
    void SetUp() override {
        test::ensureApplication();
        deleteSettingSection("Recent Files2");
        deleteSettingSection("Settings");
    }
    // A missing key reads as "", so the result has eight elements however short the list is.
    static std::vector<std::string> stored() {
        std::vector<std::string> v;
        for (int n = 1; n <= 8; ++n) v.push_back(readSetting("Recent Files2", "RecentFile" + std::to_string(n)));
        return v;
    }
    static RecentList full() {
        RecentList list("Recent Files2", "RecentFile");
        // Counts down because each update puts its name on top: f8 goes in first and ends eighth,
        // f1 goes in last and ends first.
        for (int i = 8; i >= 1; --i) list.update("/d/f" + std::to_string(i) + ".QJ3");
        return list;
    }
};

TEST_F(RecentListTest, StartsUnfilledAndAnEmptyStoreChangesNothing) {
    RecentList list("Recent Files2", "RecentFile");
    list.load();
    EXPECT_TRUE(list.unfilled());
    EXPECT_FALSE(list.clearEnabled());
    EXPECT_EQ(list.entries()[0].caption, "RecentFile1");
    EXPECT_FALSE(list.entries()[0].visible);
}

TEST_F(RecentListTest, ANinthFileDropsTheEighth) {
    RecentList list = full();
    EXPECT_EQ(stored(), (std::vector<std::string>{"/d/f1.QJ3", "/d/f2.QJ3", "/d/f3.QJ3", "/d/f4.QJ3", "/d/f5.QJ3",
                                                  "/d/f6.QJ3", "/d/f7.QJ3", "/d/f8.QJ3"}));
    list.update("/d/new.QJ3");
    EXPECT_EQ(stored(), (std::vector<std::string>{"/d/new.QJ3", "/d/f1.QJ3", "/d/f2.QJ3", "/d/f3.QJ3", "/d/f4.QJ3",
                                                  "/d/f5.QJ3", "/d/f6.QJ3", "/d/f7.QJ3"}));
    EXPECT_EQ(list.entries()[7].caption, "/d/f7.QJ3");
    EXPECT_TRUE(list.clearEnabled());
}

TEST_F(RecentListTest, TheFifthMovesToTheTopAndTheRestKeepTheirPlaces) {
    RecentList list = full();
    // The name stands at position 5, so entries 1 to 4 move down one place and 6 to 8 stay.
    list.update("/d/f5.QJ3");
    EXPECT_EQ(stored(), (std::vector<std::string>{"/d/f5.QJ3", "/d/f1.QJ3", "/d/f2.QJ3", "/d/f3.QJ3", "/d/f4.QJ3",
                                                  "/d/f6.QJ3", "/d/f7.QJ3", "/d/f8.QJ3"}));
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(list.entries()[i].visible);
    EXPECT_EQ(list.entries()[0].caption, "/d/f5.QJ3");
}

TEST_F(RecentListTest, CaseCountsAndClearStartsANewList) {
    RecentList list("Recent Files2", "RecentFile");
    list.update("/d/A.QJ3");
    list.update("/d/a.QJ3");
    EXPECT_EQ(stored()[0], "/d/a.QJ3");
    EXPECT_EQ(stored()[1], "/d/A.QJ3");
    list.clear();
    EXPECT_FALSE(list.clearEnabled());
    for (const auto& e : list.entries()) EXPECT_FALSE(e.visible);
    EXPECT_EQ(stored()[0], "");
    // The hidden entries keep their captions; the next file is the only entry.
    list.update("/d/A.QJ3");
    // This name stood second before the clear; nothing of the old list may return to the store
    // with it.
    EXPECT_EQ(stored(), (std::vector<std::string>{"/d/A.QJ3", "", "", "", "", "", "", ""}));
    EXPECT_TRUE(list.entries()[0].visible);
    EXPECT_FALSE(list.entries()[1].visible);
}

TEST_F(RecentListTest, VersionCheckFlagReadsFalseWhenMissing) {
    EXPECT_FALSE(readVerCheckFlag());
    writeVerCheckFlag(true);
    EXPECT_EQ(readSetting("Settings", "VerCheckFlag"), "True");
    EXPECT_TRUE(readVerCheckFlag());
    writeVerCheckFlag(false);
    EXPECT_EQ(readSetting("Settings", "VerCheckFlag"), "False");
}

}  // namespace
}  // namespace design
