/*
 * Keeps settings in a per-user INI file and builds the recent lists on top of it. A list lives
 * twice, as numbered keys in its section and as captions in memory; update() changes the keys
 * first and then reloads the captions from them.
 */
#include "design/shell/settings.h"

#include <QSettings>
#include <QString>

namespace design {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

QSettings store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, q(kSettingsApplication),
                     q(kSettingsApplication));
}

}  // namespace

// A missing key reads as an empty string, so callers cannot tell it from an empty value.
std::string readSetting(std::string_view section, std::string_view key) {
    QSettings s = store();
    s.beginGroup(q(section));
    return s.value(q(key)).toString().toStdString();
}

void writeSetting(std::string_view section, std::string_view key, std::string_view value) {
    QSettings s = store();
    s.beginGroup(q(section));
    s.setValue(q(key), q(value));
    s.endGroup();
    // Writes the change to the file at once instead of leaving it for later.
    s.sync();
}

void deleteSettingSection(std::string_view section) {
    QSettings s = store();
    s.remove(q(section));
    s.sync();
}

// Anything but the exact text "True", a missing key included, counts as off.
bool readVerCheckFlag() { return readSetting("Settings", "VerCheckFlag") == "True"; }

void writeVerCheckFlag(bool on) { writeSetting("Settings", "VerCheckFlag", on ? "True" : "False"); }

RecentList::RecentList(std::string section, std::string keyPrefix)
    : section_(std::move(section)), prefix_(std::move(keyPrefix)) {
    // Until load() fills them, captions are the key names themselves; unfilled() recognises this
    // by the first one.
    for (int i = 0; i < kRecentEntries; ++i) entries_[i].caption = prefix_ + std::to_string(i + 1);
}

bool RecentList::unfilled() const { return entries_[0].caption == prefix_ + "1"; }

// Positions count from 1. A name not found gets the last position, so that write() drops the
// oldest entry.
int RecentList::positionOf(const std::string& name, bool& found) const {
    for (int i = 0; i < kRecentEntries; ++i) {
        if (entries_[i].caption == name) {
            found = true;
            return i + 1;
        }
    }
    found = false;
    return kRecentEntries;
}

// Moves the entries above pos down by one, from the bottom up so that none is overwritten before
// it is copied. With pos 3, key 2 goes to key 3, key 1 to key 2, and the name to key 1.
void RecentList::write(const std::string& name, int pos) {
    for (int n = pos - 1; n >= 1; --n) {
        std::string v = readSetting(section_, prefix_ + std::to_string(n));
        if (!v.empty()) writeSetting(section_, prefix_ + std::to_string(n + 1), v);
    }
    writeSetting(section_, prefix_ + "1", name);
}

void RecentList::load() {
    // An empty first key counts as an empty list, and the entries stay as they are.
    if (readSetting(section_, prefix_ + "1").empty()) return;
    // The values of the section in the order of their key numbers; missing or empty keys
    // are passed over.
    int shown = 0;
    for (int n = 1; n <= kRecentEntries && shown < kRecentEntries; ++n) {
        std::string v = readSetting(section_, prefix_ + std::to_string(n));
        if (v.empty()) continue;
        // Entries close up over gaps: with only keys 1 and 3 filled, they become entries 0 and 1.
        entries_[shown].caption = v;
        entries_[shown].visible = true;
        ++shown;
    }
    clearEnabled_ = true;
}

void RecentList::update(const std::string& name) {
    bool found = false;
    int pos = positionOf(name, found);
    write(name, pos);
    load();
}

void RecentList::clear() {
    deleteSettingSection(section_);
    // Entries are only hidden; their captions stay until load() replaces them.
    for (auto& e : entries_) e.visible = false;
    clearEnabled_ = false;
}

}  // namespace design
