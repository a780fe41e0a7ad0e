// Shape files written by the tests of the layer-volume block editor and its browser (included
// by tests only): small library files of our own, version 2, four points and four lines.
#pragma once

#include <filesystem>
#include <string>

#include "platform/numtext.h"
#include "platform/textfile.h"

namespace design::test {

struct ShapeSpec {
    std::string name;
    double b = 2, h = 1, l = 1.5, v = 1.5, gx = 0.5, gy = 0.4;
    std::string marker = "#直立消波ブロック002";
};

// Writes <folder>/<stem>.<extension>: the box (0, 0)-(B, H) with its top line dotted.
inline void writeShapeFile(const std::filesystem::path& folder, const std::string& stem, const ShapeSpec& s,
                           const std::string& extension = "CSV") {
    auto n = [](double v) { return platform::formatRealGeneral(v); };
    platform::writeTextLines(folder / (stem + "." + extension),
                             {s.marker, s.name + ",", "直立消波,",
                              n(s.b) + "," + n(s.h) + "," + n(s.l) + "," + n(s.v) + "," + n(s.gx) + "," + n(s.gy), "1",
                              n(s.h) + "," + n(s.v) + "," + n(s.v), "4", "0,0", "0," + n(s.h), n(s.b) + "," + n(s.h),
                              n(s.b) + ",0", "4", "1,2,0", "2,3,1", "3,4,0", "4,1,0", "0," + n(s.gx)});
}

}  // namespace design::test
