// Test helpers: reads a DXF back into its groups and entities, and matches groups in order.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp932.h"

namespace converter::test {

struct Group {
    int code = -1;
    std::string value;   // UTF-8, leading blanks removed
    std::string codeText;
    std::string rawValue;   // as in the file
};

struct Entity {
    std::string container;   // "ENTITIES" or the block name
    std::string type;
    std::vector<Group> groups;
    std::string get(int code) const {
        for (const Group& g : groups)
            if (g.code == code) return g.value;
        return "<none>";
    }
    bool has(int code) const {
        for (const Group& g : groups)
            if (g.code == code) return true;
        return false;
    }
};

inline std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Splits DXF bytes into groups; `lineEndsOk` tells whether every line ended with CR LF.
inline std::vector<Group> parseGroups(const std::string& bytes, bool* lineEndsOk = nullptr) {
    std::vector<std::string> lines;
    bool ok = true;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t lf = bytes.find('\n', start);
        if (lf == std::string::npos) {
            ok = false;
            lines.push_back(bytes.substr(start));
            break;
        }
        if (lf == start || bytes[lf - 1] != '\r') ok = false;
        lines.push_back(bytes.substr(start, lf > start && bytes[lf - 1] == '\r' ? lf - 1 - start : lf - start));
        start = lf + 1;
    }
    if (lines.size() % 2 != 0) ok = false;
    std::vector<Group> groups;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        Group g;
        g.codeText = lines[i];
        g.code = std::atoi(lines[i].c_str());
        g.rawValue = lines[i + 1];
        g.value = platform::cp932ToUtf8(lines[i + 1]);
        g.value.erase(0, g.value.find_first_not_of(' ') == std::string::npos ? g.value.size()
                                                                             : g.value.find_first_not_of(' '));
        groups.push_back(std::move(g));
    }
    if (lineEndsOk) *lineEndsOk = ok;
    return groups;
}

// The entities of the ENTITIES section and of the blocks, in file order.
inline std::vector<Entity> parseEntities(const std::vector<Group>& groups) {
    std::vector<Entity> out;
    std::string section, block;
    Entity* cur = nullptr;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        if (g.code == 0) {
            cur = nullptr;
            if (g.value == "SECTION" && i + 1 < groups.size()) {
                section = groups[i + 1].value;
                continue;
            }
            if (g.value == "ENDSEC") {
                section.clear();
                continue;
            }
            if (section == "BLOCKS") {
                if (g.value == "BLOCK") {
                    for (std::size_t k = i + 1; k < groups.size() && groups[k].code != 0; ++k)
                        if (groups[k].code == 2) {
                            block = groups[k].value;
                            break;
                        }
                    continue;
                }
                if (g.value == "ENDBLK") {
                    block.clear();
                    continue;
                }
                out.push_back({block, g.value, {}});
                cur = &out.back();
            } else if (section == "ENTITIES") {
                out.push_back({"ENTITIES", g.value, {}});
                cur = &out.back();
            }
            continue;
        }
        if (cur) cur->groups.push_back(g);
    }
    return out;
}

inline std::vector<Entity> entitiesIn(const std::vector<Entity>& all, const std::string& container) {
    std::vector<Entity> out;
    for (const Entity& e : all)
        if (e.container == container) out.push_back(e);
    return out;
}

// Expected groups of an entity: code and value text, to be found in this order.
struct ExpectedGroup {
    int code;
    std::string value;
};

// Empty when the expected groups occur in the entity in order; else what was missed.
inline std::string matchInOrder(const Entity& e, const std::vector<ExpectedGroup>& expected) {
    std::size_t k = 0;
    for (const ExpectedGroup& x : expected) {
        while (k < e.groups.size() && !(e.groups[k].code == x.code && e.groups[k].value == x.value)) ++k;
        if (k == e.groups.size()) {
            std::string have;
            for (const Group& g : e.groups)
                have += " [" + std::to_string(g.code) + " " + g.value + "]";
            return e.type + ": missing [" + std::to_string(x.code) + " " + x.value + "] in" + have;
        }
        ++k;
    }
    return {};
}

// The value following the header variable `name` with the given code.
inline std::string headerValue(const std::vector<Group>& groups, const std::string& name, int code) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].code == 9 && groups[i].value == name) {
            for (std::size_t k = i + 1; k < groups.size() && groups[k].code != 9 && groups[k].code != 0; ++k)
                if (groups[k].code == code) return groups[k].value;
        }
    }
    return "<none>";
}

}  // namespace converter::test
