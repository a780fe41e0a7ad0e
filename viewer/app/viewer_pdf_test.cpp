// The report of each example run as viewplk2007 writes it with --pdf: every content line
// of every page is in the PDF's text (pdftotext), every figure a page names and a figure
// list holds is drawn, and the weight figure of the caisson example shows its hatched
// blocks (pdftoppm).
#include <gtest/gtest.h>

#include <QImage>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/process.h"
#include "platform/textfile.h"
#include "viewer/app/example_run.h"
#include "viewer/forms.h"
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

void runExample(const std::string& example, const fs::path& dir) { test::runExample(example, dir); }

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
        // The half-width middle dot U+FF65 ("kN･m/m" of the summary figures) comes back from
        // the PDF's text layer as U+00B7: the font draws both with one glyph.
        if (s.compare(i, 3, "\xEF\xBD\xA5") == 0) {
            out += "\xC2\xB7";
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

std::string pdfText(const fs::path& pdf, const fs::path& dir) {
    const fs::path txt = dir / "text.txt";
    EXPECT_EQ(platform::runAndWait("/usr/bin/pdftotext", {"-layout", pdf.string(), txt.string()}, dir), 0);
    return readAll(txt);
}

// The text of each sheet (index 0 is sheet 1): one reading of the whole PDF, whose sheets
// pdftotext ends with a form feed.
std::vector<std::string> pdfSheetTexts(const fs::path& pdf, const fs::path& dir) {
    const std::string all = pdfText(pdf, dir);
    std::vector<std::string> sheets;
    std::size_t from = 0;
    for (std::size_t ff = all.find('\f'); ff != std::string::npos; ff = all.find('\f', from)) {
        sheets.push_back(all.substr(from, ff - from));
        from = ff + 1;
    }
    if (from < all.size()) sheets.push_back(all.substr(from));
    return sheets;
}

// What a page prints, row by row, each row as its texts in the order they stand from
// left to right: headings, plain lines and content lines; the form files it names lay
// their own text around the content lines (a form with fields: the texts between the
// fields and the content line of each field; the check list's forms: the form's lines,
// then its content lines). `labels` receives the fixed texts of the forms with fields.
std::vector<std::vector<std::string>> printedRows(const fs::path& page, const fs::path& dir,
                                                  std::vector<std::string>* labels = nullptr) {
    std::vector<std::vector<std::string>> rows;
    const auto lines = platform::readTextLines(page);
    EXPECT_TRUE(lines);
    if (!lines) return rows;
    FormLibrary forms(dir);
    std::vector<std::string> notes;
    const Form* form = nullptr;
    std::vector<std::vector<std::pair<int, std::string>>> formRows;   // (column, text) per form line
    auto flush = [&]() {
        for (auto& r : formRows) {
            std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<std::string> texts;
            for (const auto& [c, t] : r) texts.push_back(t);
            rows.push_back(texts);
        }
        formRows.clear();
        form = nullptr;
    };
    bool header = false;   // a running header: printed on the continuation sheets only
    for (std::size_t i = 2; i < lines->size(); ++i) {
        // Control lines ("## HSK END") are not printed, as the viewer's page reading has it.
        if ((*lines)[i].rfind("##", 0) == 0) continue;
        const PageLine p = parsePageLine((*lines)[i]);
        if (p.kind == LineKind::End) break;
        if (p.kind == LineKind::Content && header) continue;
        header = p.kind == LineKind::RunningHeader;
        if (header) {
            flush();
            continue;
        }
        if (p.kind == LineKind::Content) {
            if (form && form->withFields && !form->fieldsOf(p.number).empty()) {
                for (const FormField* f : form->fieldsOf(p.number))
                    if (!f->silent) formRows[static_cast<std::size_t>(f->line)].push_back({f->column, p.text});
            } else if (form) {
                formRows.push_back({{0, p.text}});
            } else {
                rows.push_back({p.text});
            }
            continue;
        }
        flush();
        if (p.kind == LineKind::Heading || p.kind == LineKind::Text) rows.push_back({p.text});
        if (p.kind == LineKind::Form && !builtInForm(p.name)) {
            form = forms.find(p.name, notes);
            if (!form) continue;
            for (std::size_t k = 0; k < form->lines.size(); ++k) {
                formRows.emplace_back();
                if (!form->withFields) {
                    formRows.back().push_back({0, form->lines[k]});
                    continue;
                }
                // The form's text between its fields, each piece at its column.
                const std::vector<Cell> cells = pageTextCells(form->lines[k]);
                std::string piece;
                int column = 0, start = 0;
                auto take = [&]() {
                    if (squeezed(piece).empty()) return;
                    formRows.back().push_back({start, piece});
                    if (labels) labels->push_back(piece);
                };
                // Raised and lowered characters are left out: pdftotext may set them on a
                // line of their own.
                for (const Cell& c : cells) {
                    if (c.ch == " " || c.shift != Shift::None) {
                        take();
                        piece.clear();
                    } else {
                        if (piece.empty()) start = column;
                        piece += c.ch;
                    }
                    column += c.width;
                }
                take();
            }
        }
    }
    flush();
    for (auto& r : rows) {
        for (std::string& t : r) t = squeezed(withoutMarks(t, '$', "SUZ"));
        r.erase(std::remove(r.begin(), r.end(), std::string()), r.end());
    }
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const auto& r) { return r.empty(); }), rows.end());
    return rows;
}

struct HeldFigure {
    std::string name;
    std::vector<std::string> texts;          // upright texts, marks, raised characters and blanks removed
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
                    // A raised character may be read on a line of its own (it stands higher
                    // than the text beside it): the runs between raised characters are
                    // looked for each by itself.
                    const std::string& raw = (*lines)[i + 1];
                    std::string run;
                    auto keep = [&] {
                        const std::string t = squeezed(withoutMarks(run, '\\', "DdUZ"));
                        if (angle == 0 && !t.empty()) cur->texts.push_back(t);
                        run.clear();
                    };
                    for (std::size_t k = 0; k < raw.size(); ++k) {
                        if (raw.compare(k, 2, "\\U") == 0 && k + 2 < raw.size()) {
                            keep();
                            k += 2;   // the raised character and its continuation bytes
                            while (k + 1 < raw.size() && (static_cast<unsigned char>(raw[k + 1]) & 0xC0) == 0x80) ++k;
                            continue;
                        }
                        run += raw[k];
                    }
                    keep();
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
        // In order: each text after the one before it (a running header may repeat rows).
        std::size_t pos = 0;
        int lines = 0, missing = 0;
        for (const fs::path& page : pages) {
            for (const auto& row : printedRows(page, dir.path())) {
                for (const std::string& piece : row) {
                    const std::size_t at = text.find(piece, pos);
                    if (at == std::string::npos && ++missing <= 10)
                        ADD_FAILURE() << page.filename().string() << ": " << piece;
                    if (at != std::string::npos) pos = at + piece.size();
                }
                ++lines;
            }
        }
        EXPECT_EQ(missing, 0);
        EXPECT_GT(lines, 300);

        const Report report = buildReport(dir.path());
        const auto held = heldFigures(dir.path());
        const auto sheetTexts = pdfSheetTexts(pdf, dir.path());
        ASSERT_EQ(sheetTexts.size(), report.sheets.size());
        int drawn = 0;
        for (const fs::path& page : pages) {
            for (const std::string& name : namedFigures(page)) {
                auto it = held.find(name);
                if (it == held.end()) continue;
                const int sheet = sheetOf(report, name);
                ASSERT_GT(sheet, 0) << name;
                const std::string sheetText = squeezed(sheetTexts[sheet - 1]);
                for (const std::string& t : it->second.texts)
                    EXPECT_NE(sheetText.find(t), std::string::npos) << name << ": " << t;
                ++drawn;
            }
        }
        EXPECT_GE(drawn, 3);
    }
}

// Each page's sheets show the labels, units and column heads of the forms it uses, for
// each example as it is and under the partial-factor method of the 2007 standard (whose
// design-value tables have forms of their own). The report of each run is kept for the
// eye as test-artefacts/reports/<run>/report.pdf; the first sheet of the weight page also as
// <example>_weight_sheet.png.
class ViewerPdfForms : public ::testing::TestWithParam<std::string> {};

TEST_P(ViewerPdfForms, EachPageShowsTheLabelsOfItsForms) {
    // The pages whose forms are all of ours with fields: each must show labels.
    const std::set<std::string> withForms = {"HAATSU", "TSUNAMI", "JIJYU", "FURYOKU", "DOSUI", "KTWAKU",
                                              "HENSIN", "SHIJI", "SHOUSA", "URAGOME"};
    {
        const std::string& example = GetParam();
        for (int method : {-1, 1}) {
            const std::string run = example + (method >= 0 ? "_method" + std::to_string(method) : "");
            SCOPED_TRACE(run);
            Scratch dir;
            test::runExample(example, dir.path(), method);
            if (HasFatalFailure()) return;
            const fs::path pdf = dir.path() / "report.pdf";
            ASSERT_EQ(platform::runAndWait(program("viewplk2007"), {"--pdf", pdf.string()}, dir.path()), 0);
            const Report report = buildReport(dir.path());
            const auto sheetTexts = pdfSheetTexts(pdf, dir.path());
            ASSERT_EQ(sheetTexts.size(), report.sheets.size());
            std::set<std::string> stemsWithLabels;
            for (std::size_t i = 0; i < report.pages.size(); ++i) {
                std::vector<std::string> labels;
                printedRows(report.pages[i].path, dir.path(), &labels);
                if (labels.empty()) continue;
                stemsWithLabels.insert(report.pages[i].stem);
                const std::size_t first = report.firstSheet[i];
                const std::size_t last = i + 1 < report.pages.size() ? report.firstSheet[i + 1] : report.sheets.size();
                std::string text;
                for (std::size_t sh = first; sh < last; ++sh)
                    text += squeezed(sheetTexts[sh]);
                int missing = 0;
                for (const std::string& label : labels) {
                    const std::string l = squeezed(withoutMarks(label, '$', "SUZ"));
                    if (text.find(l) == std::string::npos && ++missing <= 10)
                        ADD_FAILURE() << report.pages[i].fileName << ": " << label;
                }
                EXPECT_EQ(missing, 0) << report.pages[i].fileName;
                if (report.pages[i].stem == "JIJYU" && method < 0) {
                    const fs::path png = dir.path() / "weights";
                    ASSERT_EQ(platform::runAndWait("/usr/bin/pdftoppm",
                                                   {"-r", "100", "-f", std::to_string(first + 1), "-l",
                                                    std::to_string(first + 1), "-png", "-singlefile", pdf.string(),
                                                    png.string()},
                                                   dir.path()),
                              0);
                    const fs::path artefacts = fs::path(KZ_BUILD_DIR) / "test-artefacts";
                    fs::create_directories(artefacts);
                    fs::copy_file(png.string() + ".png", artefacts / (example + "_weight_sheet.png"),
                                  fs::copy_options::overwrite_existing);
                }
            }
            for (const PageFile& page : report.pages) {
                if (withForms.count(page.stem)) {
                    EXPECT_TRUE(stemsWithLabels.count(page.stem)) << page.fileName;
                }
            }
            EXPECT_TRUE(stemsWithLabels.count("HAATSU") || stemsWithLabels.count("TSUNAMI"));
            EXPECT_TRUE(stemsWithLabels.count("JIJYU"));

            // The whole report for the eye (the PDF holds one page a sheet: checked above).
            const fs::path kept = fs::path(KZ_BUILD_DIR) / "test-artefacts" / "reports" / run;
            fs::remove_all(kept);
            fs::create_directories(kept);
            fs::copy_file(pdf, kept / "report.pdf");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ViewerPdfForms, ::testing::ValuesIn(test::exampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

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

// A report in a folder without the page forms is printed with the forms that lie beside
// the viewer (the installation's); a form found nowhere is named on standard error.
TEST(ViewerPdf, FormsBesideTheViewerAndFormsFoundNowhere) {
    Scratch dir;
    ASSERT_TRUE(platform::writeTextLines(dir.path() / "08JIJYU.PDT",
                                         {"自重の算定", "  26   4   3   9   5   7        例題", "$M0 自重の算定",
                                          "$0  VEZ_HT08.PFM", "00  12.000", "$0  VEZ_NONE.PFM", "00  7.500", "$E"}));
    const fs::path pdf = dir.path() / "report.pdf";
    const fs::path errors = dir.path() / "errors.txt";
    // The viewer inherits this process's standard error: a file for the time of its run.
    const int saved = ::dup(2);
    const int file = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0);
    ::dup2(file, 2);
    const int code = platform::runAndWait(program("viewplk2007"), {"--pdf", pdf.string()}, dir.path());
    ::dup2(saved, 2);
    ::close(file);
    ::close(saved);
    ASSERT_EQ(code, 0);
    EXPECT_NE(squeezed(pdfText(pdf, dir.path())).find("直立壁前面の水深"), std::string::npos)
        << "a label of VEZ_HT08.PFM of the program folder";
    const std::string said = readAll(errors);
    EXPECT_NE(said.find("VEZ_NONE.PFM"), std::string::npos) << said;
    EXPECT_EQ(said.find("VEZ_HT08.PFM"), std::string::npos) << said;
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

// The report's PDF onto a file system with room for a part of it only: the viewer ends with
// 1 and a box that names the file and why, the earlier PDF of that name stays as it was and
// nothing of the new one is left there. (In a mount namespace of its own, for the tmpfs.)
TEST(ViewerPdf, APdfThatDoesNotFitEndsFailedAndKeepsTheEarlierFile) {
    Scratch dir;
    runExample("caisson_breakwater", dir.path());
    const fs::path mnt = dir.path() / "small";
    const fs::path pdf = mnt / "new.pdf";
    const fs::path record = dir.path() / "record.txt";
    const fs::path errors = dir.path() / "errors.txt";
    const std::string earlier = "%PDF-1.4 an earlier report\n";
    fs::create_directory(mnt);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=128k") != 0)
            ::_exit(77);
        std::ofstream(pdf, std::ios::binary) << earlier;
        const pid_t viewer = ::fork();
        if (viewer == 0) {
            const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(err, 2);
            if (::chdir(dir.path().c_str()) != 0) ::_exit(126);
            const std::string exe = program("viewplk2007").string();
            ::execl(exe.c_str(), exe.c_str(), "--pdf", pdf.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(viewer, &status, 0);
        std::ofstream out(record, std::ios::binary);
        out << (WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)) << "\n";
        out << (readAll(pdf) == earlier ? "kept" : "changed") << "\n";
        for (const auto& e : fs::directory_iterator(mnt)) out << e.path().filename().string() << "\n";
        out.close();
        ::umount2(mnt.c_str(), MNT_DETACH);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no tmpfs can be mounted here (needs a mount namespace)";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readAll(record), "1\nkept\nnew.pdf\n");
    const std::string said = readAll(errors);
    EXPECT_NE(said.find("PDFファイル (" + pdf.string() + ") が作成できません。\n" +
                        platform::writeErrorText({platform::WriteError::At::Writing, ENOSPC}, pdf)),
              std::string::npos)
        << said;
}

}  // namespace
}  // namespace viewer
