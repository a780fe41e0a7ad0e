// The design program's per-user settings store (application QMS_WIN6) and its two recent
// lists.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace design {

inline constexpr std::string_view kSettingsApplication = "QMS_WIN6";
inline constexpr int kRecentEntries = 8;

// Reads a value of the store; "" when the key is missing.
std::string readSetting(std::string_view section, std::string_view key);
void writeSetting(std::string_view section, std::string_view key, std::string_view value);
void deleteSettingSection(std::string_view section);

// Settings/VerCheckFlag, "True" or "False"; a missing key reads as false.
bool readVerCheckFlag();
void writeVerCheckFlag(bool on);

// One recent list ("Recent Files2"/"RecentFile" or "Recent Dirs"/"RecentDir") with the
// state of its eight menu entries.
class RecentList {
public:
    RecentList(std::string section, std::string keyPrefix);

    // The menu entries 1-8: caption and visibility; the clear item's enabling.
    struct Entry {
        std::string caption;
        bool visible = false;
    };
    const std::array<Entry, kRecentEntries>& entries() const { return entries_; }
    bool clearEnabled() const { return clearEnabled_; }
    // True while entry 1 still shows its start caption (the list was never filled).
    bool unfilled() const;

    // The position 1-8 of a caption equal to `name` (exact comparison), or 8 when absent
    // (`found` false).
    int positionOf(const std::string& name, bool& found) const;
    // Writes the list into the store with `name` first; entries 1 .. pos-1 move down.
    void write(const std::string& name, int pos);
    // Fills the entries from the store.
    void load();
    // Puts a name at the top (the list's update procedure).
    void update(const std::string& name);
    // Deletes the section, hides every entry and disables the clear item.
    void clear();

private:
    std::string section_, prefix_;
    std::array<Entry, kRecentEntries> entries_;
    bool clearEnabled_ = false;
};

}  // namespace design
