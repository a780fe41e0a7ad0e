// The engine's run on an example data set in a fresh program folder, for the report tests:
// the installation files as the build lays them out (the generated ones among them), the
// drawing converter, DT_PATH naming the data set inside the folder, and the example as the
// condition file.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "design/model/dataset.h"
#include "design/model/projectfile.h"
#include "engine/example_variants_test_support.h"
#include "platform/process.h"
#include "platform/textfile.h"
#include "tools/fixed_figures/fixed_figures.h"

namespace viewer::test {

// A fresh folder under the temporary folder, removed with its content at the end.
class Scratch {
public:
    explicit Scratch(const std::string& prefix) {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                (prefix + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The example data sets (examples/*.QJ3) by name, in order.
inline std::vector<std::string> exampleNames() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(KZ_SOURCE_DIR) / "examples"))
        if (e.path().extension() == ".QJ3") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A change to an example's data set, to reach pages that the example itself does not write.
using engine::test::DataSetChange;

// `method` >= 0 runs the example under another design method (line 5 of the data file:
// 0 safety factors, 1 and 2 the partial factors of the 2007 and 2018 standards); `change`,
// when given, is made to the data set before the run; `extraFiles` are laid into the
// folder after the installation files, in place of those of the same name (a fixture
// product table, say).
inline void runExample(const std::string& example, const std::filesystem::path& dir, int method = -1,
                       const DataSetChange& change = {}, const std::vector<std::filesystem::path>& extraFiles = {}) {
    namespace fs = std::filesystem;
    const fs::path programDir(KZ_PROGRAM_DIR);
    // The installation files of the source tree, taken from where the build laid them
    // (the page forms of program/forms lie in the program folder itself, the files of
    // other subfolders, such as the scene page's ThreeJs, in the same subfolder).
    const fs::path installation = fs::path(KZ_SOURCE_DIR) / "program";
    for (const auto& e : fs::recursive_directory_iterator(installation)) {
        if (!e.is_regular_file() || e.path().extension() == ".md") continue;
        fs::path name = fs::relative(e.path(), installation);
        if (*name.begin() == "forms") name = name.filename();
        ASSERT_TRUE(fs::exists(programDir / name)) << name;
        fs::create_directories((dir / name).parent_path());
        fs::copy_file(programDir / name, dir / name, fs::copy_options::overwrite_existing);
    }
    // The installation files that the build writes into the program folder: the fixed
    // figures and the chart of the impulsive breaking-pressure coefficient (without which the
    // wave page names its chart figure but cannot draw it).
    std::vector<std::string> generated{"NAMI"};
    for (const tools::FixedFigure& f : tools::fixedFigures()) generated.push_back(f.name);
    for (const std::string& name : generated) {
        ASSERT_TRUE(fs::exists(programDir / name)) << name;
        fs::copy_file(programDir / name, dir / name, fs::copy_options::overwrite_existing);
    }
    fs::copy_file(programDir / "drawout", dir / "drawout", fs::copy_options::overwrite_existing);
    for (const fs::path& extra : extraFiles)
        ASSERT_TRUE(fs::copy_file(extra, dir / extra.filename(), fs::copy_options::overwrite_existing)) << extra;
    const fs::path source = fs::path(KZ_SOURCE_DIR) / "examples" / (example + ".QJ3");
    if (change) {
        design::DataSet ds;
        ASSERT_TRUE(design::loadProjectData(ds, source).ok()) << source;
        change(ds);
        ASSERT_TRUE(platform::writeTextLines(dir / "VEXJKN.CAL", design::projectDataLines(ds, design::kSaveWorkCopy)));
    } else {
        fs::copy_file(source, dir / "VEXJKN.CAL", fs::copy_options::overwrite_existing);
    }
    if (method >= 0) {
        auto lines = platform::readTextLines(dir / "VEXJKN.CAL");
        ASSERT_TRUE(lines && lines->size() > 5);
        std::string& line = (*lines)[4];
        line = std::to_string(method) + line.substr(line.find(','));
        ASSERT_TRUE(platform::writeTextLines(dir / "VEXJKN.CAL", *lines));
    }
    ASSERT_TRUE(platform::writeTextLines(dir / "DT_PATH", {(dir / example).string()}));
    ASSERT_EQ(platform::runAndWait(programDir / "qmscal", {}, dir), 0) << example << " " << method;
}

// The changes of the examples that the report tests share with the engine's.
using engine::test::addOtherForce;
using engine::test::anchorTheCaisson;
using engine::test::kAnchorProducts;

}  // namespace viewer::test
