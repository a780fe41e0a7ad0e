// The frame of the three-dimensional scene script KZPN6.js: the number texts, the extent of
// the scene with the camera that looks at it, the head, the group declarations, the
// visibility panel, the lights with the render loop, and the colour rules of the solids.
//
// Two frames of coordinates meet in the script. The statements that make solids give their
// points as (x, y, z) = (section x, position along the wall from 0, level); the camera, its
// target and the lights stand in the library's scene frame, (along the wall, level,
// section x). The geometry script of the page turns the one into the other.
//
// The script is gathered as lines of UTF-8 text and written whole, in CP932 with CR LF,
// once it is complete.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "design/model/dataset.h"

namespace design {

using SceneLines = std::vector<std::string>;

// The value of pi of the camera's angles.
inline constexpr double kScenePi = 3.14159265358979;

// Number texts of the script: reals with at most 15 significant digits ("10", "2.5",
// "1E-05"), 16-bit integers in plain digits.
std::string sceneReal(double value);
std::string sceneInt(int value);

// The extent of the blocks, in metres: along the wall from 0, across (section x) and in
// level. Without blocks the across and level bounds keep their start values 9999.9 and
// -9999.9.
struct SceneExtent {
    double alongMin = 0, alongMax = -9999.9;
    double acrossMin = 9999.9, acrossMax = -9999.9;
    double levelMin = 9999.9, levelMax = -9999.9;
};

// The outline points of the blocks in slots 0 to 19 and their lengths along the wall: the
// greatest length is the scene length. When only blocks that take the scene's length
// (arbitrary shapes and rectangles, by their m-equivalent length) set it and it is not
// above 1, the scene is 10 long.
SceneExtent computeSceneExtent(const DataSet& ds);

// The camera: 30 degrees of view, radius R = level span / tan 15 degrees from the centre
// of the extent, at elevation 15 and azimuth 210 degrees in the scene frame.
struct SceneCamera {
    double radius = 0;
    double x = 0, y = 0, z = 0;
};
SceneCamera sceneCamera(const SceneExtent& e);

// The head of the script: library loading, renderer, scene, camera aimed at the centre of
// the extent, axes and the point arrays px, py, pz, np.
void writeSceneHeader(SceneLines& out, const SceneExtent& e);

// The suffix of a group: the letter of the block number, followed by "2" for the second
// group (the filling) of a caisson-type block.
std::string blockGroupName(int16_t blockNumber, int16_t second);

// The group suffixes of one export, in the order of their declaration. Twenty blocks of at
// most two groups each fill at most 40 entries.
struct GroupNameList {
    std::array<std::string, 41> names{};
    int16_t count = 0;
};

// Declares the group Block<suffix> in the script and enters it into the list.
void writeBlockGroup(SceneLines& out, const std::string& suffix);
void declareBlockGroup(SceneLines& out, const std::string& suffix, GroupNameList& groups);

// The panel of one checkbox per group, and its handler that shows or hides the group.
void writeGroupVisibilityPanel(SceneLines& out, const GroupNameList& groups, int16_t count);

// The lights, the render loop, the resize handling and the closing brace; the reals are the
// centre of the extent.
void writeLightsAndRenderLoop(SceneLines& out, double centreAlong, double centreAcross, double centreLevel);

struct SceneColour {
    int16_t red = 0, green = 0, blue = 0;
    friend bool operator==(const SceneColour&, const SceneColour&) = default;
};

// The colour of a simple block by its unit weight (kN/m3).
SceneColour colourForUnitWeight(double unitWeight);

// The colour of a filling member: fixed for 22.6 and 24, else the next of a sequence that
// the caller's counter walks through (the counter rises by 1).
SceneColour nextMemberColour(double unitWeight, int16_t& counter);

// Where a value lies among three rising levels: 5, 3, 1 on level1, level2, level3 (within
// 0.001); 4 below level2, 2 below level3, 0 above.
int16_t levelPositionCode(double value, double level1, double level2, double level3);

}  // namespace design
