/*
 * Turns the wall blocks of a data set into a scene script, saves it and asks the notifier to open
 * the page that sits beside it. The export first stops on a shared block number, then builds the
 * whole script in memory, and only then touches the disk. While building, each block writer
 * appends its lines and registers its groups in a shared list, from which the visibility panel is
 * written after the last block. Blocks that report no solid are collected with their reasons and
 * told to the user at the end.
 */
#include "design/export/threejs_export.h"
#include "platform/write_failure_reason.h"

#include "design/export/caisson_solids.h"
#include "design/export/scene_statements.h"
#include "design/export/sloping_top_solids.h"
#include "design/shell/installation.h"
#include "design/shell/shell_notifier.h"
#include "platform/files.h"
#include "platform/textfile.h"

namespace design {

namespace fs = std::filesystem;

namespace {

// Zero is a kind too; only a negative blockType marks an empty slot.
bool used(const BlockRecord& b) { return b.blockType >= 0; }

// Writes the solids of one block; false with the reason when the block got its group
// without a solid, or was left out.
bool writeBlock(SceneLines& out, const DataSet& ds, int slot, int16_t number, double sceneLength, GroupNameList& groups,
                std::string& reason) {
    const int16_t kind = ds.blocks.slots[static_cast<std::size_t>(slot)].blockType;
    switch (kind) {
    case kBlockArbitrary: return writeArbitraryBlockSolid(out, ds, slot, sceneLength, number, groups);
    case kBlockRectangle: return writeRectangleBlockSolid(out, ds, slot, sceneLength, number, groups);
    case kBlockUpright: return writeUprightDissipatingBlockSolid(out, ds, slot, number, groups);
    case kBlockLayered:
        if (writeLayerVolumeBlockSolid(out, ds, slot, sceneLength, number, groups)) return true;
        reason = "1個の長さから並べる個数を求められないため、立体を描いていません。";
        return false;
    case kBlockCaisson:
    // These writers fill in the reason themselves, unlike the layered case above.
    case kBlockCellular: return writeCaissonSolids(out, ds, slot, number, groups, reason);
    case kBlockSlopingTopCaisson: return writeSlopingTopCaissonSolids(out, ds, slot, number, groups, reason);
    // Returning true keeps such a block out of the omission list, so no box mentions it.
    default:  // kind 5 and kinds without a writer: no solid and no group
        return true;
    }
}

}  // namespace

// Compares each used slot with the later ones, so the lowest slot of a pair is returned: numbers
// 0, 2, 2 in slots 1, 3, 7 give 3. Empty slots are skipped on both sides, whatever number they
// still hold.
std::optional<int> firstDuplicateBlockNumber(const DataSet& ds) {
    const auto& slots = ds.blocks.slots;
    const auto& numbers = ds.blocks.BlockLetterIndex;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kBlockSlotsUsed); ++i) {
        if (!used(slots[i])) continue;
        for (std::size_t j = i + 1; j < static_cast<std::size_t>(kBlockSlotsUsed); ++j)
            if (used(slots[j]) && numbers[i] == numbers[j]) return static_cast<int>(i);
    }
    return std::nullopt;
}

SceneScript buildSceneScript(const DataSet& ds) {
    SceneScript script;
    // Computed before any line is written: the header needs the extent, and alongMax is the scene
    // length given to the block writers.
    const SceneExtent e = computeSceneExtent(ds);
    writeSceneHeader(script.lines, e);
    GroupNameList groups;
    // Looping over numbers outside and slots inside gives number order without sorting: with
    // number 1 in slot 0 and number 0 in slot 5, slot 5 is written first. A block is reached only
    // if its number lies from 0 to kBlockSlotsUsed - 1.
    for (int16_t number = 0; number < kBlockSlotsUsed; ++number) {
        for (int slot = 0; slot < kBlockSlotsUsed; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            if (!used(ds.blocks.slots[s]) || ds.blocks.BlockLetterIndex[s] != number) continue;
            std::string reason;
            if (!writeBlock(script.lines, ds, slot, number, e.alongMax, groups, reason))
                script.omitted.push_back({blockGroupName(number, 0), reason});
        }
    }
    // Must follow the loop, since the block writers fill groups.
    writeGroupVisibilityPanel(script.lines, groups, groups.count);
    // The midpoints go in as along, across, level: extents 0 to 5, 0 to 7 and -5 to 3 give 2.5,
    // 3.5, -1.
    writeLightsAndRenderLoop(script.lines, (e.alongMin + e.alongMax) / 2, (e.acrossMin + e.acrossMax) / 2,
                             (e.levelMin + e.levelMax) / 2);
    return script;
}

void writeThreeJsScene(const DataSet& ds, ShellNotifier& notifier) {
    // 1. Every used slot needs a block number of its own.
    if (const std::optional<int> slot = firstDuplicateBlockNumber(ds)) {
        notifier.show(
            "壁体構成",
            "ブロック番号が重複しています。\nブロック[" + blockLetter(ds, *slot) + "]\n設定を見直して下さい。",
            platform::Buttons::Ok, platform::Icon::None);
        // Nothing has been written yet, so an earlier script stays as it was.
        return;
    }
    // 2-7. The script, written whole.
    const SceneScript script = buildSceneScript(ds);
    const fs::path folder = platform::resolveNoCase(fs::path(ds.working.ProgramFolder), kThreeJsFolder);
    const fs::path file = platform::resolveNoCase(folder, kSceneScriptFile);
    if (!platform::writeTextLines(file, script.lines)) {
        notifier.show(std::string(kAppTitle),
                      platform::withWriteFailureReason("ファイル[" + file.string() + "]を作成できません。", file),
                      platform::Buttons::Ok, platform::Icon::Error);
        // Ends the command: the page is not opened and omitted blocks are not listed.
        return;
    }
    // 8-9. The page, in the browser; the script stays written when nothing opens it, and
    // the box names the page.
    const fs::path page = platform::resolveNoCase(folder, kScenePageFile);
    // With an error code, a failed file check yields false instead of throwing, and the notifier
    // is then not asked to open the page.
    std::error_code ec;
    if (!fs::is_regular_file(page, ec) || !notifier.openDocument(page.string()))
        notifier.show(std::string(kAppTitle),
                      "URL表示に関連づけられたアプリケーションが見つかりません\n[" + page.string() + "]",
                      platform::Buttons::Ok, platform::Icon::Warning);
    // The blocks that the scene shows without a solid.
    if (!script.omitted.empty()) {
        // Also reached when the page did not open, so two boxes can follow each other.
        std::string text = "次のブロックは3次元表示に立体がありません。";
        for (const SceneOmission& o : script.omitted) text += "\nブロック[" + o.letter + "]  " + o.reason;
        notifier.show("Warning", text, platform::Buttons::Ok, platform::Icon::Warning);
    }
}

}  // namespace design
