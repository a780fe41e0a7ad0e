// Helpers of the shell's tests (included by tests only): an application with its own configuration and runtime
// folders, temporary folders and a copy of the build's program folder. Page and dialog tests
// use the lighter fixture of page_test_support.h.
#pragma once
#include "design/model/dataset.h"
#include "platform/process.h"

#include <filesystem>
#include <string>

#include <unistd.h>
#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace design::test {

namespace fs = std::filesystem;

// Creates the application once, after pointing XDG_CONFIG_HOME and XDG_RUNTIME_DIR at
// folders of this test process.
void ensureApplication();

// A fresh temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }
private:
    std::filesystem::path path_;
};

// Writes an executable shell script.
void writeScript(const std::filesystem::path& file, const std::string& body);
// Writes a file of bytes.
void writeFile(const std::filesystem::path& file, const std::string& bytes);
std::string readFile(const std::filesystem::path& file);

// Lays the files of the build's program folder into `to`: the programs as links to the
// build's (nothing writes them: a test that stands a script in for one replaces the link),
// every other file as a copy; a report viewer that the build does not hold yet is stood in
// for by a script that ends with 0.
void copyProgramFolder(const std::filesystem::path& to);

// The text of the report the viewer prints from the pages of the folder (viewplk2007
// --pdf into report.pdf, then pdftotext -layout); the empty text when either fails.
std::string printedReportText(const std::filesystem::path& folder);

// Gives the data set back as a newly started process holds it, its working values too (the
// customisation dialog's case titles, for one, last while the program runs): a whole-program
// test starts from it whatever earlier tests of the same process left.
void freshProcessData();

namespace fs = std::filesystem;

namespace detail {
inline fs::path makeTemp(const char* stem) {
    std::string templ = (fs::temp_directory_path() / (std::string(stem) + "XXXXXX")).string();
    char* made = ::mkdtemp(templ.data());
    return made ? fs::path(made) : fs::path();
}
}  // namespace detail

inline void ensureApplication() {
    static QApplication* app = nullptr;
    if (app) return;
    // Both folders go when the test process ends.
    static struct Folders {
        fs::path config = detail::makeTemp("kz_cfg_");
        fs::path runtime = detail::makeTemp("kz_run_");
        ~Folders() {
            std::error_code ec;
            fs::remove_all(config, ec);
            fs::remove_all(runtime, ec);
        }
    } folders;
    const fs::path& config = folders.config;
    const fs::path& runtime = folders.runtime;
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "kz_test";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    // As the program does: number text in the "C" locale whatever Qt took from the system.
    std::setlocale(LC_NUMERIC, "C");
}

inline TempFolder::TempFolder() : path_(detail::makeTemp("kz_shell_")) {}

inline TempFolder::~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

inline void writeFile(const fs::path& file, const std::string& bytes) {
    // A link is replaced, never written through.
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(file, ec))) fs::remove(file, ec);
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

inline std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeScript(const fs::path& file, const std::string& body) {
    writeFile(file, "#!/bin/sh\n" + body + "\n");
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
}

inline std::string printedReportText(const fs::path& folder) {
    const fs::path pdf = folder / "report.pdf", text = folder / "report.txt";
    if (platform::runAndWait(folder / "viewplk2007", {"--pdf", pdf.string()}, folder) != 0) return {};
    if (platform::runAndWait("/usr/bin/pdftotext", {"-layout", pdf.string(), text.string()}, folder) != 0) return {};
    return readFile(text);
}

inline void freshProcessData() { data() = *std::make_unique<DataSet>(); }

inline void copyProgramFolder(const fs::path& to) {
    for (const auto& e : fs::directory_iterator(KZ_PROGRAM_DIR)) {
        if (!e.is_regular_file()) continue;
        const fs::path target = to / e.path().filename();
        const bool program = (e.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
        std::error_code ec;
        fs::remove(target, ec);
        if (program)
            fs::create_symlink(e.path(), target);
        else
            fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing);
    }
    if (!fs::exists(to / "viewplk2007")) writeScript(to / "viewplk2007", "exit 0");
}

}  // namespace design::test
