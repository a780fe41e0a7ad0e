// What the placing of a run's figures left, for the tests of the figures: the roles of the
// records of every figure the engine writes on this thread (which records are a text's own),
// and the faults of a figure list's texts as the report viewer reads them.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "figure_geometry/clashes/label_clashes.h"
#include "figure_geometry/placing.h"
#include "platform/files.h"
#include "platform/textfile.h"
#include "viewer/figure.h"

namespace engine::test {

// The roles of the records of the figures a run writes on this thread, while alive.
class FigureRolesOfARun {
public:
    FigureRolesOfARun() { figure_geometry::figureRoles = &roles_; }
    ~FigureRolesOfARun() { figure_geometry::figureRoles = nullptr; }
    FigureRolesOfARun(const FigureRolesOfARun&) = delete;
    FigureRolesOfARun& operator=(const FigureRolesOfARun&) = delete;
    // The roles of the figure of the list as it was last written (a figure file written again
    // by a later case holds the later roles).
    const figure_geometry::FigureRoles* of(const std::string& list, const viewer::Figure& f) const {
        for (auto r = roles_.rbegin(); r != roles_.rend(); ++r)
            if (r->list == list && r->name == f.name && r->roles.size() == f.records.size()) return &*r;
        return nullptr;
    }
    // Forgets the roles noted so far (a sweep's next run).
    void clear() { roles_.clear(); }

private:
    std::vector<figure_geometry::FigureRoles> roles_;
};

// The faults of the figures of a list's lines (`list` its file name, empty for a list that was
// not saved) as the placing leaves them: a text over another, a line through a text but its own
// (its row's or level's lines, its leader), a free text the placing could only put off the
// drawing, or on a leader that passes a text.
inline std::vector<std::string> placingFaultsOf(const std::vector<std::string>& lines, const std::string& list,
                                                const FigureRolesOfARun& roles) {
    std::vector<std::string> out;
    {
        for (const viewer::Figure& f : viewer::parseFigures(lines, list)) {
            const auto* r = roles.of(list, f);
            EXPECT_TRUE(r) << f.name << ": no roles";
            if (!r) continue;
            for (const auto& c : figure_geometry::labelClashes(
                     f.records, [&](std::size_t i, std::size_t k) { return figure_geometry::ownRecord(r->roles, i, k); })) {
                const auto& t = std::get<viewer::TextRecord>(f.records[c.label]);
                std::string what = c.what;
                if (const auto* u = std::get_if<viewer::TextRecord>(&f.records[c.other])) what += " \"" + u->text + "\"";
                out.push_back(f.name + ": \"" + t.text + "\" at " + "(" + std::to_string(t.at.x) + ", " + std::to_string(t.at.y) + ")" + " meets " + what);
            }
            for (std::size_t i = 0; i < r->roles.size(); ++i)
                if (r->roles[i].kind == figure_geometry::RecordRole::Free && !r->roles[i].clear)
                    out.push_back(f.name + ": \"" + std::get<viewer::TextRecord>(f.records[i]).text + "\" " +
                                  figure_geometry::wayName(r->roles[i].way) + ", not clear");
        }
    }
    return out;
}

// The same of the figure lists of the folder that match the pattern.
inline std::vector<std::string> placingFaults(const std::filesystem::path& folder, const char* pattern, const FigureRolesOfARun& roles) {
    std::vector<std::string> out;
    for (const std::filesystem::path& list : platform::globNoCase(folder, pattern)) {
        const auto lines = platform::readTextLines(list);
        EXPECT_TRUE(lines) << list;
        if (!lines) continue;
        for (std::string& fault : placingFaultsOf(*lines, list.filename().string(), roles)) out.push_back(std::move(fault));
    }
    return out;
}

inline std::string listed(const std::vector<std::string>& faults) {
    std::string s;
    for (std::size_t i = 0; i < faults.size() && i < 40; ++i) s += faults[i] + "\n";
    return s;
}


}  // namespace engine::test
