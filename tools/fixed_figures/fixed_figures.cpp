// Every fixed figure of the report, and their files in the program folder.
#include "tools/fixed_figures/fixed_figures.h"

#include <algorithm>

#include "platform/textfile.h"

namespace tools {

// Gathers the sketches of all three topics in one list, then reduces each to its name, lines and
// record groups.
std::vector<FixedFigure> fixedFigures() {
    std::vector<Sketch> sketches;
    addWaveFigures(sketches);
    addGroundFigures(sketches);
    addBackFillFigures(sketches);
    std::vector<FixedFigure> out;
    for (const Sketch& s : sketches) out.push_back({s.name(), s.lines(), s.recordGroups()});
    // Names should be unique: std::sort keeps no set order between equal ones.
    std::sort(out.begin(), out.end(), [](const FixedFigure& a, const FixedFigure& b) { return a.name < b.name; });
    return out;
}

// Rebuilds the figures on each call and stops at the first failure, leaving files already written
// in place; `error` is set only then.
bool writeFixedFigures(const std::filesystem::path& folder, std::string& error) {
    for (const FixedFigure& f : fixedFigures()) {
        if (!platform::writeTextLines(folder / f.name, f.lines)) {
            error = "cannot write " + (folder / f.name).string();
            return false;
        }
    }
    return true;
}

}  // namespace tools
