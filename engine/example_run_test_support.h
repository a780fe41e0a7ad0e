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

}  // namespace engine::test
