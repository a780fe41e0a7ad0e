// The fixed explanatory figures of the report: the sketches that the page writers of the
// engine and of the design program name beside their page forms ("$0  VEZ_HT07.PFM
// VEZ_HT07.PZK"), each labelled with the symbols of its form. The build writes them into
// the program folder (one file NAME.PZK each), where the report viewer finds them beside
// the pages.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/fixed_figures/sketch.h"

namespace tools {

struct FixedFigure {
    std::string name;                 // "VEZ_HT07.PZK"
    std::vector<std::string> lines;   // UTF-8, as the file holds them in CP932
    std::vector<int> groups;          // per record: drawn with a label as its own (see Sketch::Own)
};

// Every fixed figure, in name order.
std::vector<FixedFigure> fixedFigures();

// Writes every fixed figure as NAME.PZK into the folder (CP932, CR LF); false with the
// reason when one cannot be written.
bool writeFixedFigures(const std::filesystem::path& folder, std::string& error);

// The figures by topic (each appends its sketches).
void addWaveFigures(std::vector<Sketch>& out);
void addGroundFigures(std::vector<Sketch>& out);
void addBackFillFigures(std::vector<Sketch>& out);

}  // namespace tools
