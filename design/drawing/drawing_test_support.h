// Helpers of the drawing tests: data sets from files, the Qt application of a test.
#pragma once

#include <QApplication>
#include <QImage>
#include <QtGlobal>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/block_outline.h"
#include "design/model/projectfile.h"
#include "design/drawing/section_view.h"

namespace design::testing {

// A new data set: every value at its default.
inline std::unique_ptr<DataSet> newDataSet()
{
    auto ds = std::make_unique<DataSet>();
    resetDataToDefaults(*ds);
    return ds;
}

// A data set read from a project data file (the defaults first, as the program does).
inline std::unique_ptr<DataSet> loadDataSet(const std::filesystem::path& path)
{
    auto ds = newDataSet();
    const ProjectFileResult r = loadProjectData(*ds, path);
    EXPECT_TRUE(r.ok()) << path << ": " << r.describe();
    return ds;
}

// Adds a rectangle block of w x h placed at (x, y) in `slot`: its outline and label point
// built, the block count raised. Returns how the outline was built.
inline OutlineStatus addRectangleBlock(DataSet& ds, int slot, double x, double y, double w, double h)
{
    BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
    b.blockType = kBlockRectangle;
    b.polygon.placementX = x;
    b.polygon.placementY = y;
    b.polygon.vertexCount = 4;
    b.polygon.vertexX[0] = w;
    b.polygon.vertexY[0] = h;
    const OutlineStatus built = buildBlockOutline(ds, slot);
    computeBlockLabelPoint(ds, slot);
    ds.blocks.BlockCount = static_cast<int16_t>(ds.blocks.BlockCount + 1);
    return built;
}

inline std::filesystem::path examplePath(const std::string& name)
{
    return std::filesystem::path(KZ_SOURCE_DIR) / "examples" / (name + ".QJ3");
}

inline std::filesystem::path fixturePath(const std::string& name)
{
    return std::filesystem::path(KZ_TESTDATA_DIR) / "drawing" / (name + ".QJ3");
}

// The application of a Qt test, with its own configuration and runtime folders so that
// parallel tests never share settings or locks.
inline QApplication& testApplication()
{
    static QApplication* app = [] {
        namespace fs = std::filesystem;
        char pattern[] = "/tmp/kz-drawing-test-XXXXXX";
        const char* dir = mkdtemp(pattern);
        static const fs::path base = dir ? fs::path(dir) : fs::temp_directory_path() / "kz-drawing-test";
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(base, ec);
        });
        fs::create_directories(base / "config");
        fs::create_directories(base / "runtime");
        fs::permissions(base / "runtime", fs::perms::owner_all);
        qputenv("XDG_CONFIG_HOME", (base / "config").string().c_str());
        qputenv("XDG_RUNTIME_DIR", (base / "runtime").string().c_str());
        if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "drawing_test";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *app;
}

}  // namespace design::testing
