// The fixture of page and dialog tests (included by tests only): the application, a bare
// parent widget, the data set at its defaults (or an example), a scripted notifier and the
// page and window services cleared before and after each test. Nothing of the program folder
// is copied; a test that needs the whole program uses startProgram (test_support.h).
#pragma once
#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/projectfile.h"
#include "design/shell/mainwindow.h"
#include "design/shell/pages.h"
#include "design/shell/settings.h"
#include "design/shell/shell_notifier.h"
#include "design/shell/startup.h"
#include "design/shell/test_support.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace design::test {

class PageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureApplication();
        resetServices();
        resetDataToDefaults(ds);
        parent = std::make_unique<QWidget>();
        parent->resize(1200, 900);
    }
    void TearDown() override {
        parent.reset();
        resetServices();
    }

    // Reads examples/<name>.QJ3 into the data set.
    void loadExample(const std::string& name) {
        resetDataToDefaults(ds);
        const auto file = std::filesystem::path(KZ_SOURCE_DIR) / "examples" / (name + ".QJ3");
        ASSERT_TRUE(loadProjectData(ds, file).ok()) << file;
    }

    DataSet& ds = data();
    ScriptedShellNotifier notifier;
    std::unique_ptr<QWidget> parent;
};

// The whole program for one window's test: started on a copy of the program folder with the
// given installers and no recent files, an example copied into a data folder of its own.
struct ProgramOnExample {
    ProgramOnExample(const std::string& exampleName, const std::vector<Installer>& installers) {
        // On the smallest desktop the program is made for (the offscreen platform's own
        // screen of 800x600 is smaller: windows that can be smaller than their form would be).
        if (!qApp)
            ::setenv("QT_QPA_PLATFORM",
                     ("offscreen:configfile=" KZ_SOURCE_DIR "/design/audit/desktop_1024x768.json"), 1);
        ensureApplication();
        for (const char* section : {"Settings", "Recent Files2", "Recent Dirs"}) deleteSettingSection(section);
        resetServices();
        copyProgramFolder(programFolder.path());
        example = std::filesystem::path(KZ_SOURCE_DIR) / "examples" / (exampleName + ".QJ3");
        original = dataFolder.path() / example.filename();
        std::filesystem::copy_file(example, original);
        freshProcessData();
        started = startProgram(programFolder.path(), notifier, &clock, installers);
    }
    MainWindow& window() { return *started.window; }
    // Opens the copy of the example and runs the calculation as the menu does.
    void openAndCalculate() {
        window().openDataFile(original.string(), 1);
        window().menuAction("sakusei")->trigger();
    }

    TempFolder programFolder, dataFolder;
    std::filesystem::path example, original;  // the example and its copy
    ScriptedShellNotifier notifier;
    platform::FixedClock clock{platform::makeTime(2026, 12, 17, 9, 5, 7)};
    StartupResult started;
};

// Acts on the next modal dialog of type `Dialog` once it is shown (call before the code that
// opens it); the act must close it.
template <class Dialog, class F>
void whenShown(F act) {
    QTimer::singleShot(0, [act] {
        auto* d = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d) << "the dialog is shown modally";
        act(*d);
    });
}

}  // namespace design::test
