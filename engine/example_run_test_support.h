// Runs of the whole engine on a data set of the design program, in a scratch program folder
// laid out as the build lays out the real one: the installation files, the converter and the
// generated wave chart, with the data set written as the design program writes its condition
// file and a DT_PATH that sends the files meant for beside the data file into the folder.
#pragma once
#include <filesystem>
#include <string>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/core/engine_test_support.h"

namespace engine::test {

// The installation files of the program folder (its page forms among them), the converter and
// the wave chart NAMI.
inline void installProgramFolder(const ScratchFolder& folder) {
    for (const fs::path& from : {fs::path(KZ_SOURCE_DIR) / "program", fs::path(KZ_SOURCE_DIR) / "program" / "forms"})
        for (const auto& e : fs::directory_iterator(from))
            if (e.is_regular_file() && e.path().filename() != "README.md")
                fs::copy_file(e.path(), folder.path() / e.path().filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "drawout", folder.path() / "drawout",
                  fs::copy_options::overwrite_existing);
    if (fs::exists(fs::path(KZ_PROGRAM_DIR) / "NAMI"))
        fs::copy_file(fs::path(KZ_PROGRAM_DIR) / "NAMI", folder.path() / "NAMI", fs::copy_options::overwrite_existing);
}

// The condition file of `ds` and its DT_PATH (stem `name` in the folder).
inline void writeConditionFiles(const ScratchFolder& folder, design::DataSet& ds, const std::string& name) {
    folder.write("DT_PATH", {(folder.path() / name).string()});
    folder.write("VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy));
}

// The caisson example held by tie-bar anchors (fictitious products of the fixture table:
// Tus 200, 400, 900 kN, Tas = Tus / 2): head at x = 9.0 m, y = +5.5 m, inclined 85°, one
// anchor every 0.5 m, taken into account at the crown joint only; the earthquake asks a
// sliding factor of 4.3, which the crown joint (4.166 on its own) reaches only with the anchor.
inline void anchorTheExample(design::DataSet& ds) {
    design::AnchorConditions& a = ds.anchor;
    a.anchorCheck = 1;
    a.anchorKind = 0;
    a.anchorAngle = 85;
    a.anchorX = 9.0;
    a.anchorY = 5.5;
    a.anchorSpacing = 0.5;
    for (int k = 0; k < 3; ++k) {
        a.allowableBondStress[static_cast<std::size_t>(k)] = 1.0;
        a.safetyFactor[static_cast<std::size_t>(k)] = 2.5;
        a.allowableLoadFactor[static_cast<std::size_t>(k)] = 2.0;
    }
    a.peripheralFriction = 0.5;
    a.lengthRoundingUnit = 0.5;
    a.minimumLength = 3.0;
    a.horizontalForceMode = 0;    // the horizontal component as an acting force
    a.horizontalMomentMode = 0;   // its moment as an overturning moment
    a.tensionPerCheckPoint = 1;   // at the crown joint only
    a.checkPointTension = {};
    a.checkPointTension[0] = 1;
    ds.safetyFactors.sliding[1] = 4.3;
}

}  // namespace engine::test
