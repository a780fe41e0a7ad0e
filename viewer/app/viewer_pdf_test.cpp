// The report of each example run as viewplk2007 writes it with --pdf: every content line
// of every page is in the PDF's text (pdftotext), every figure a page names and a figure
// list holds is drawn, and the weight figure of the caisson example shows its hatched
// blocks (pdftoppm).
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/files.h"
#include "platform/process.h"
#include "platform/textfile.h"
#include "viewer/layout.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;
using G = SheetGeometry;

class Scratch {
public:
    Scratch() {
        static int counter = 0;
        path_ = fs::temp_directory_path() / ("kz_viewer_pdf_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::remove_all(path_);
        fs::create_directories(path_);
        // The child programs inherit a runtime folder of their own.
        const fs::path runtime = path_ / ".runtime";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (path_ / ".config").c_str(), 1);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
private:
    fs::path path_;
};

fs::path program(const char* name) { return fs::path(KZ_PROGRAM_DIR) / name; }

// The engine's run on an example in a fresh program folder.
void runExample(const std::string& example, const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(fs::path(KZ_SOURCE_DIR) / "program"))
        if (e.is_regular_file()) fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(KZ_SOURCE_DIR) / "examples" / (example + ".QJ3"), dir / "VEXJKN.CAL");
    ASSERT_EQ(platform::runAndWait(program("qmscal"), {}, dir), 0) << example;
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Without ASCII white space and full-width blanks (pdftotext collapses runs of blanks).
std::string squeezed(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') continue;
        if (s.compare(i, 3, "\xE3\x80\x80") == 0) {   // U+3000
            i += 2;
            continue;
        }
        out += c;
    }
    return out;
}

// Page text without the marks "$S", "$U", "$Z"; figure text without "\D", "\d", "\U", "\Z".
std::string withoutMarks(const std::string& s, char lead, const std::string& letters) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == lead && i + 1 < s.size() && letters.find(s[i + 1]) != std::string::npos) {
            ++i;
            continue;
        }
        out += s[i];
    }
    return out;
}

std::string pdfText(const fs::path& pdf, const fs::path& dir, int sheet = 0) {
    const fs::path txt = dir / ("text" + std::to_string(sheet) + ".txt");
    std::vector<std::string> args = {"-layout"};
    if (sheet > 0) {
        args.insert(args.end(), {"-f", std::to_string(sheet), "-l", std::to_string(sheet)});
    }
    args.push_back(pdf.string());
    args.push_back(txt.string());
    EXPECT_EQ(platform::runAndWait("/usr/bin/pdftotext", args, dir), 0);
    return readAll(txt);
}

// What a page prints: its headings, content lines and plain lines, and the lines of the
// form files it names (the check list's forms), in order.
std::vector<std::string> printedLines(const fs::path& page, const fs::path& dir) {
    std::vector<std::string> out;
    const auto lines = platform::readTextLines(page);
    EXPECT_TRUE(lines);
    if (!lines) return out;
    for (std::size_t i = 2; i < lines->size(); ++i) {
        const std::string& l = (*lines)[i];
        if (l == "$E") break;
        if (l.size() >= 3 && l[0] == '$' && (l[1] == 'M' || l[1] == 'N')) {
            out.push_back(l.substr(3));
        } else if (l.size() >= 2 && l[0] >= '0' && l[0] <= '9' && l[1] >= '0' && l[1] <= '9') {
            out.push_back(l.substr(2));
        } else if (l.rfind("$0  ", 0) == 0 || l.rfind("$1  ", 0) == 0 || l.rfind("$2  ", 0) == 0) {
            std::string name = l.substr(4);
            name = name.substr(0, name.find(' '));
            if (auto form = platform::findFileNoCase(dir, name)) {
                const auto formLines = platform::readTextLines(*form);
                EXPECT_TRUE(formLines && formLines->size() >= 2) << name;
                if (formLines) out.insert(out.end(), formLines->begin() + 2, formLines->end());
            }
        }
    }
    for (std::string& s : out) s = squeezed(withoutMarks(s, '$', "SUZ"));
    out.erase(std::remove(out.begin(), out.end(), std::string()), out.end());
    return out;
}

struct HeldFigure {
    std::string name;
    std::vector<std::string> texts;          // upright texts, marks and blanks removed
    std::vector<std::string> fillColours;    // "0x......" of its polygons
};

// The figures that the figure lists and files of the folder hold, read straight from the
// records.
std::map<std::string, HeldFigure> heldFigures(const fs::path& dir) {
    std::map<std::string, HeldFigure> held;
    for (const char* pattern : {"*.PZA", "*.PZK"}) {
        for (const fs::path& file : platform::globNoCase(dir, pattern)) {
            const auto lines = platform::readTextLines(file);
            if (!lines) continue;
            HeldFigure* cur = nullptr;
            for (std::size_t i = 0; i < lines->size(); ++i) {
                const std::string& l = (*lines)[i];
                if (i + 1 < lines->size() && l.size() > 4 && l.substr(l.size() - 4) == ".PZK" &&
                    (*lines)[i + 1].rfind("46", 0) == 0) {
                    cur = &held[l];
                    cur->name = l;
                    ++i;
                } else if (cur && l.rfind("K ", 0) == 0 && i + 1 < lines->size()) {
                    std::istringstream f(l.substr(2));
                    int x, y, w, h, angle;
                    f >> x >> y >> w >> h >> angle;
                    const std::string t = squeezed(withoutMarks((*lines)[i + 1], '\\', "DdUZ"));
                    if (angle == 0 && !t.empty()) cur->texts.push_back(t);
                    ++i;
                } else if (cur && l.rfind("D ", 0) == 0) {
                    const auto at = l.rfind("0x");
                    cur->fillColours.push_back(l.substr(at, 8));
                }
            }
        }
    }
    return held;
}

std::vector<std::string> namedFigures(const fs::path& page) {
    std::vector<std::string> out;
    const auto lines = platform::readTextLines(page);
    if (!lines) return out;
    for (const std::string& l : *lines) {
        if (l.size() < 2 || l[0] != '$' || l[1] < '0' || l[1] > '9') continue;
        std::istringstream f(l.substr(2));
        std::string w;
        while (f >> w)
            if (w.size() > 4 && w.substr(w.size() - 4) == ".PZK") out.push_back(w);
    }
    return out;
}

// The sheet (1-based) that shows a figure, and where.
int sheetOf(const Report& r, const std::string& figure, PlacedFigure* placed = nullptr) {
    for (std::size_t s = 0; s < r.sheets.size(); ++s)
        for (const PlacedFigure& f : r.sheets[s].figures)
            if (f.figure->name == figure) {
                if (placed) *placed = f;
                return static_cast<int>(s) + 1;
            }
    return 0;
}

TEST(ViewerPdf, ExampleReportsHoldEveryLineAndFigure) {
    for (const char* example : {"caisson_breakwater", "block_wall"}) {
        SCOPED_TRACE(example);
        Scratch dir;
        runExample(example, dir.path());
        const fs::path pdf = dir.path() / "report.pdf";
        ASSERT_EQ(platform::runAndWait(program("viewplk2007"), {"--pdf", pdf.string()}, dir.path()), 0);
        const std::string text = squeezed(pdfText(pdf, dir.path()));

        const auto pages = pageFilesInOrder(dir.path());
        ASSERT_GE(pages.size(), 4u);
        // In order: each line after the one before it (a running header may repeat lines).
        std::size_t pos = 0;
        int lines = 0, missing = 0;
        for (const fs::path& page : pages) {
            for (const std::string& line : printedLines(page, dir.path())) {
                const std::size_t at = text.find(line, pos);
                if (at == std::string::npos && ++missing <= 10)
                    ADD_FAILURE() << page.filename().string() << ": " << line;
                if (at != std::string::npos) pos = at + line.size();
                ++lines;
            }
        }
        EXPECT_EQ(missing, 0);
        EXPECT_GT(lines, 300);

        const Report report = buildReport(dir.path());
        const auto held = heldFigures(dir.path());
        int drawn = 0;
        for (const fs::path& page : pages) {
            for (const std::string& name : namedFigures(page)) {
                auto it = held.find(name);
                if (it == held.end()) continue;
                const int sheet = sheetOf(report, name);
                ASSERT_GT(sheet, 0) << name;
                const std::string sheetText = squeezed(pdfText(pdf, dir.path(), sheet));
                for (const std::string& t : it->second.texts)
                    EXPECT_NE(sheetText.find(t), std::string::npos) << name << ": " << t;
                ++drawn;
            }
        }
        EXPECT_GE(drawn, 3);
    }
}

TEST(ViewerPdf, WeightFigureShowsItsHatchedBlocks) {
    Scratch dir;
    runExample("caisson_breakwater", dir.path());
    const fs::path pdf = dir.path() / "report.pdf";
    ASSERT_EQ(platform::runAndWait(program("viewplk2007"), {"--pdf", pdf.string()}, dir.path()), 0);
    const Report report = buildReport(dir.path());
    PlacedFigure placed;
    const int sheet = sheetOf(report, "BDV00.PZK", &placed);
    ASSERT_GT(sheet, 0);
    constexpr int kDpi = 100;
    const fs::path png = dir.path() / "weight";
    ASSERT_EQ(platform::runAndWait("/usr/bin/pdftoppm", {"-r", std::to_string(kDpi), "-f", std::to_string(sheet), "-l",
                                                          std::to_string(sheet), "-png", "-singlefile", pdf.string(),
                                                          png.string()},
                                   dir.path()),
              0);
    const fs::path artefacts = fs::path(KZ_BUILD_DIR) / "test-artefacts";
    fs::create_directories(artefacts);
    fs::copy_file(png.string() + ".png", artefacts / "caisson_weight_page.png", fs::copy_options::overwrite_existing);

    QImage image(QString::fromStdString(png.string() + ".png"));
    ASSERT_FALSE(image.isNull());
    const double px = kDpi / 25.4;
    const Point extent = figureExtent(*placed.figure);
    const int x0 = static_cast<int>(G::kLeft * px);
    const int y0 = static_cast<int>((G::kBodyTop + placed.row * G::kRowPitch) * px);
    const int x1 = static_cast<int>((G::kLeft + extent.x * placed.mmPerUnit) * px);
    const int y1 = static_cast<int>((G::kBodyTop + placed.row * G::kRowPitch + extent.y * placed.mmPerUnit) * px);
    ASSERT_LT(x1, image.width());
    ASSERT_LT(y1, image.height());

    auto count = [&](int r, int g, int b) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - r) <= 4 && std::abs(c.green() - g) <= 4 && std::abs(c.blue() - b) <= 4) ++n;
            }
        return n;
    };
    int ink = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (image.pixelColor(x, y).lightness() < 128) ++ink;
    EXPECT_GT(ink, 1000);   // outlines, levels, dimensions

    // Each hatch colour of the figure's polygons covers part of its area; colours are
    // written blue first, so the sand 0xb4d5fc is red 252, green 213, blue 180.
    const auto held = heldFigures(dir.path());
    const auto& colours = held.at("BDV00.PZK").fillColours;
    ASSERT_FALSE(colours.empty());
    EXPECT_NE(std::find(colours.begin(), colours.end(), "0xb4d5fc"), colours.end());
    const int area = (x1 - x0) * (y1 - y0);
    EXPECT_GT(count(252, 213, 180), area / 20);
    EXPECT_EQ(count(180, 213, 252), 0);
    for (const std::string& c : colours) {
        const int v = std::stoi(c.substr(2), nullptr, 16);
        const int b = (v >> 16) & 0xff, g = (v >> 8) & 0xff, r = v & 0xff;
        if (r == 255 && g == 255 && b == 255) continue;
        EXPECT_GT(count(r, g, b), 50) << c;
    }
}

TEST(ViewerPdf, WithoutPagesOrWritableFileTheViewerFails) {
    Scratch dir;
    const fs::path pdf = dir.path() / "report.pdf";
    EXPECT_EQ(platform::runAndWait(program("viewplk2007"), {"--pdf", pdf.string()}, dir.path()), 1);
    EXPECT_FALSE(fs::exists(pdf));

    ASSERT_TRUE(platform::writeTextLines(dir.path() / "08JIJYU.PDT", {"自重の算定", "", "$M0 自重の算定", "$E"}));
    EXPECT_EQ(platform::runAndWait(program("viewplk2007"), {"--pdf", (dir.path() / "none" / "x.pdf").string()},
                                   dir.path()),
              1);
    EXPECT_EQ(platform::runAndWait(program("viewplk2007"), {"--pdf", pdf.string()}, dir.path()), 0);
    EXPECT_TRUE(fs::exists(pdf));

    // Started as the design program starts it, on a machine without a screen: it says so
    // and ends with 1.
    std::map<std::string, std::string> saved;
    for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(v)) saved[v] = value;
        unsetenv(v);
    }
    EXPECT_EQ(platform::runAndWait(program("viewplk2007"), {"/PDTOPEN"}, dir.path()), 1);
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
}

}  // namespace
}  // namespace viewer
