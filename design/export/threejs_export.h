// The three-dimensional view: the export command that writes the wall blocks of the data
// set as the scene script KZPN6.js into the ThreeJs folder of the program folder and opens
// the page index.html of that folder in the browser.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "design/export/scene_frame.h"
#include "design/model/dataset.h"

namespace design {

class MainWindow;
class ShellNotifier;

inline constexpr const char* kThreeJsFolder = "ThreeJs";
inline constexpr const char* kSceneScriptFile = "KZPN6.js";
inline constexpr const char* kScenePageFile = "index.html";

// The first pair of used slots (in slot order) that share a block number: the slot that
// comes first, or nullopt when every used slot has a number of its own.
std::optional<int> firstDuplicateBlockNumber(const DataSet& ds);

// A block whose solid the scene lacks (it has its group without a solid, or is left out
// altogether), with the reason told to the user.
struct SceneOmission {
    std::string letter;
    std::string reason;
};

// The whole scene script of the data set (its blocks in the order of their numbers), and
// the blocks whose solids it lacks.
struct SceneScript {
    SceneLines lines;
    std::vector<SceneOmission> omitted;
};
SceneScript buildSceneScript(const DataSet& ds);

// The export command: checks the block numbers, writes the script, opens the page through
// the notifier and tells in boxes what failed or what the scene lacks. The data set is not
// changed.
void writeThreeJsScene(const DataSet& ds, ShellNotifier& notifier);

// Installs the command as the main window's toolbar command of the three-dimensional view.
void installThreeJsExport(MainWindow& window, ShellNotifier& notifier);

}  // namespace design
