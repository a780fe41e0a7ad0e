// The exported scenes of the examples in a real browser: Debian's Chromium, headless, with
// software WebGL (SwiftShader), opens an example's scene from the build's ThreeJs folder
// (the page, the bundled libraries and the geometry script) as a local file.
//
// The test page beside index.html is index.html itself with two additions: before the
// scene script, a recorder of script and console errors; at the end, a report that, two
// frames after the load, writes the panel's checkbox names, the groups shown and every
// mesh of the geometry script with its group and its vertices, turned back into the
// statement frame (section x, along the wall, level). Given "?untick=BlockA" the page
// clicks that group's checkbox first. One run of Chromium prints the page (--dump-dom) and
// takes its screenshot; two runs at once show every group and the scene without BlockA. A
// second page calls each function of the geometry script once and prints its meshes.
#include "design/export/threejs_export.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

#include "design/drawing/drawing_test_support.h"
#include "design/export/scene_frame.h"
#include "design/model/block_outline.h"
#include "design/shell/shell_notifier.h"
#include "design/shell/test_support.h"

namespace design {
namespace {

namespace fs = std::filesystem;

// Goes before the scene script of index.html.
const char* const kErrorRecorder = R"(<script>
var kzErrors = [];
window.addEventListener('error', function (e) {
  kzErrors.push('script error: ' + e.message + ' at ' + (e.filename || '') + ':' + (e.lineno || 0));
}, true);
window.addEventListener('unhandledrejection', function (e) { kzErrors.push('rejection: ' + e.reason); });
(function () {
  var original = console.error;
  console.error = function () {
    kzErrors.push('console error: ' + Array.prototype.join.call(arguments, ' '));
    original.apply(console, arguments);
  };
})();
</script>
)";

// Goes before the end of the body of index.html.
const char* const kReport = R"(<pre id="kzReport" style="display: none">PENDING</pre>
<script>
function kzReport() {
  var lines = [];
  kzErrors.forEach(function (e) { lines.push('ERROR ' + e); });
  var names = Array.prototype.map.call(document.querySelectorAll('.lil-gui .lil-controller .lil-name'),
                                       function (n) { return n.textContent; });
  lines.push('PANEL ' + names.join(' '));
  lines.push('UNTICKED ' + kzUnticked.join(' '));
  var shown = [];
  if (typeof kzSceneMeshes !== 'undefined' && kzSceneMeshes.length && kzSceneMeshes[0].parent) {
    var all = kzSceneMeshes[0].parent.parent.children.filter(function (c) { return c.isGroup; });
    all.forEach(function (g, i) { if (g.visible) shown.push(names[i]); });
  }
  lines.push('SHOWN ' + shown.join(' '));
  if (typeof kzSceneMeshes === 'undefined') lines.push('ERROR no mesh list');
  else kzSceneMeshes.forEach(function (m) {
    var scene = m.parent && m.parent.parent;
    var groups = scene ? scene.children.filter(function (c) { return c.isGroup; }) : [];
    var g = groups.indexOf(m.parent);
    var p = m.geometry.getAttribute('position');
    var v = [];
    for (var i = 0; i < p.count; i++) v.push(p.getZ(i) + ',' + p.getX(i) + ',' + p.getY(i));
    lines.push('MESH ' + (g >= 0 && g < names.length ? names[g] : '?') + ' ' + v.join(' '));
  });
  lines.push('END');
  document.getElementById('kzReport').textContent = lines.join('\n');
}
// "?untick=BlockA" clicks that group's checkbox in the panel once the scene is built.
var kzUnticked = [];
window.addEventListener('load', function () {
  var wanted = /[?&]untick=([^&]+)/.exec(location.search);
  if (wanted) {
    var name = decodeURIComponent(wanted[1]);
    document.querySelectorAll('.lil-gui .lil-controller').forEach(function (c) {
      var label = c.querySelector('.lil-name'), box = c.querySelector('input[type=checkbox]');
      if (label && box && label.textContent === name) {
        box.click();
        kzUnticked.push(name);
      }
    });
  }
  requestAnimationFrame(function () { requestAnimationFrame(kzReport); });
});
</script>
)";

// The test page: index.html with the recorder and the report; empty when index.html does
// not load the scene script or has no end of body.
std::string testPage(const std::string& index) {
    const std::string script = "<script src=\"KZPN6.js\"></script>";
    const std::size_t at = index.find(script);
    const std::size_t end = index.rfind("</body>");
    if (at == std::string::npos || end == std::string::npos || end < at) return {};
    return index.substr(0, at) + kErrorRecorder + index.substr(at, end - at) + kReport + index.substr(end);
}

// The geometry script alone: one call of each of its functions, then each mesh's opacity,
// edge lines, colour and vertices (in the order of its triangles, statement frame).
const char* const kGeometryPage = R"(<!DOCTYPE html>
<html><head><meta charset="Shift_JIS">
<script src="three.js"></script>
<script src="Extrude_Geometry.js"></script>
<script src="ConvexGeometry.js"></script>
</head><body>
<pre id="kzReport">PENDING</pre>
<script>
var lines = [];
function report(name, m) {
  var p = m.geometry.getAttribute('position');
  var v = [];
  for (var i = 0; i < p.count; i++) v.push(p.getZ(i) + ',' + p.getX(i) + ',' + p.getY(i));
  var edges = m.children.filter(function (c) { return c.isLineSegments; }).length;
  lines.push('STYLE ' + name + ' ' + m.material.opacity + ' ' + edges + ' ' + m.material.color.getHexString());
  lines.push('MESH ' + name + ' ' + v.join(' '));
}
try {
  report('Extrude4x', Set_Extrude4x(0,0,0, 1,0,0, 1,2,0, 0,2,0, -0.5,0, 217,217,217, 0,0.8));
  report('Extrude3x', Set_Extrude3x(0,0,0, 0,1,0, 0,0,1.5, 4,2, 255,192,0, 1,1));
  report('Polygon', Set_Polygon(1,2,3, 4,5,6, 7,8,9, 237,125,29, 0,1));
  report('ExtrudeXx', Set_ExtrudeXx(5, [0,3,3,1.5,0,99], [0,0,0,0,0,99], [0,0,2,0.5,2,99], 3,1, 166,166,166, 1,0.8));
  report('ConvexGeo', Set_ConvexGeo(9, [0,1,1,0,0,1,1,0,0.5], [0,0,2,2,0,0,2,2,1], [0,0,0,0,3,3,3,3,1.5],
                                    248,203,173, 0,1));
  lines.push('LISTED ' + kzSceneMeshes.length);
} catch (e) {
  lines.push('ERROR ' + e);
}
document.getElementById('kzReport').textContent = lines.join('\n');
</script>
</body></html>
)";

struct Vertex {
    double x, y, z;
};

// Starts Chromium on a local page with the flags of a closed machine and a fresh profile.
class HeadlessChromium {
public:
    HeadlessChromium(const fs::path& profile, const fs::path& page, const QStringList& output,
                     const QString& query = {}) {
        const QString program = QStandardPaths::findExecutable("chromium");
        started_ = !program.isEmpty();
        if (!started_) return;
        QStringList args = {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                            "--disable-background-networking", "--disable-component-update", "--disable-sync",
                            "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--window-size=800,600",
                            "--virtual-time-budget=1000",
                            // Local files count as one origin, so that a script error is
                            // reported with its message rather than as "Script error.".
                            "--allow-file-access-from-files",
                            "--user-data-dir=" + QString::fromStdString(profile.string())};
        QUrl url = QUrl::fromLocalFile(QString::fromStdString(page.string()));
        if (!query.isEmpty()) url.setQuery(query);
        args << output << url.toString();
        process_.start(program, args);
        started_ = process_.waitForStarted(10000);
    }
    // Standard output once Chromium has ended; nullopt when it did not end in time or failed.
    std::optional<std::string> finish() {
        if (!started_) return std::nullopt;
        if (!process_.waitForFinished(120000)) {
            process_.kill();
            process_.waitForFinished(5000);
            return std::nullopt;
        }
        if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0) return std::nullopt;
        return process_.readAllStandardOutput().toStdString();
    }
    bool started() const { return started_; }

private:
    QProcess process_;
    bool started_ = false;
};

// The lines of the report element of the dumped page.
std::vector<std::string> reportLines(const std::string& dom) {
    std::vector<std::string> lines;
    const std::size_t id = dom.find("<pre id=\"kzReport\"");
    const std::size_t a = id == std::string::npos ? id : dom.find('>', id);
    const std::size_t b = a == std::string::npos ? a : dom.find("</pre>", a);
    if (b == std::string::npos) return lines;
    std::istringstream in(dom.substr(a + 1, b - a - 1));
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

std::vector<Vertex> parseVertices(std::istringstream& in) {
    std::vector<Vertex> v;
    for (std::string t; in >> t;) {
        Vertex p{};
        char c1 = 0, c2 = 0;
        std::istringstream ts(t);
        if (ts >> p.x >> c1 >> p.y >> c2 >> p.z) v.push_back(p);
    }
    return v;
}

bool near(const Vertex& a, const Vertex& b) {
    // The mesh holds 32-bit floats.
    return std::fabs(a.x - b.x) < 1e-5 && std::fabs(a.y - b.y) < 1e-5 && std::fabs(a.z - b.z) < 1e-5;
}

// The distinct vertices of a mesh.
std::vector<Vertex> distinct(const std::vector<Vertex>& all) {
    std::vector<Vertex> out;
    for (const Vertex& v : all)
        if (std::none_of(out.begin(), out.end(), [&](const Vertex& o) { return near(o, v); })) out.push_back(v);
    return out;
}

// The prism of a section outline swept along the wall from 0 to `length`.
std::vector<Vertex> prism(const std::array<OutlinePoint, 4>& outline, double length) {
    std::vector<Vertex> v;
    for (const OutlinePoint& p : outline) {
        v.push_back({p.x, 0, p.y});
        v.push_back({p.x, length, p.y});
    }
    return v;
}

std::string describe(const std::vector<Vertex>& vs) {
    std::ostringstream s;
    for (const Vertex& v : vs) s << "(" << v.x << "," << v.y << "," << v.z << ") ";
    return s.str();
}

// One run of the test page: its report and its screenshot.
struct SceneRun {
    std::vector<std::string> report;
    QImage shot;
};

// The groups' meshes of a report, each as its distinct vertices.
std::map<std::string, std::vector<std::vector<Vertex>>> reportMeshes(const std::vector<std::string>& report) {
    std::map<std::string, std::vector<std::vector<Vertex>>> meshes;
    for (const std::string& line : report) {
        if (line.rfind("MESH ", 0) != 0) continue;
        std::istringstream in(line.substr(5));
        std::string group;
        in >> group;
        meshes[group].push_back(distinct(parseVertices(in)));
    }
    return meshes;
}

// The share of pixels left of the panel that are not black.
double litShare(const QImage& image) {
    int lit = 0, all = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() - 260; ++x, ++all)
            if (QColor(image.pixel(x, y)).value() > 40) ++lit;
    return all ? static_cast<double>(lit) / all : 0;
}

// The scene of an example in Chromium, twice at once: with every group shown, and with
// the checkbox of BlockA clicked.
void checkExampleScene(const std::string& example, const std::string& panel) {
    test::ensureApplication();
    test::TempFolder folder;
    const fs::path threeJs = folder.path() / "ThreeJs";
    fs::copy(fs::path(KZ_PROGRAM_DIR) / "ThreeJs", threeJs, fs::copy_options::recursive);
    ASSERT_TRUE(fs::exists(threeJs / "three.js")) << "the build lays the libraries into the program folder";

    auto ds = testing::loadDataSet(testing::examplePath(example));
    ds->working.ProgramFolder = folder.path().string();
    ScriptedShellNotifier notifier;
    writeThreeJsScene(*ds, notifier);
    ASSERT_EQ(notifier.opened, (std::vector<std::string>{(threeJs / "index.html").string()}));
    EXPECT_TRUE(notifier.boxes.shown.empty()) << "every block has its solids";
    const std::string page = testPage(test::readFile(threeJs / "index.html"));
    ASSERT_FALSE(page.empty()) << "index.html loads KZPN6.js in its head";
    test::writeFile(threeJs / "scene_test.html", page);

    const char* const names[] = {"all", "untick"};
    std::vector<std::unique_ptr<HeadlessChromium>> runs;
    for (const char* name : names) {
        const fs::path profile = folder.path() / (std::string("profile-") + name);
        fs::create_directories(profile);
        const QString shot = QString::fromStdString((folder.path() / (std::string(name) + ".png")).string());
        runs.push_back(std::make_unique<HeadlessChromium>(profile, threeJs / "scene_test.html",
                                                          QStringList{"--dump-dom", "--screenshot=" + shot},
                                                          name == names[1] ? "untick=BlockA" : QString()));
        ASSERT_TRUE(runs.back()->started()) << "Debian's chromium is needed (scripts/test.sh installs it)";
    }
    SceneRun all, untick;
    for (std::size_t n = 0; n < 2; ++n) {
        const std::optional<std::string> dom = runs[n]->finish();
        ASSERT_TRUE(dom.has_value()) << "chromium did not print the page";
        SceneRun& run = n == 0 ? all : untick;
        run.report = reportLines(*dom);
        ASSERT_FALSE(run.report.empty()) << *dom;
        EXPECT_EQ(run.report.back(), "END") << "the report was written after two frames";
        for (const std::string& line : run.report) EXPECT_NE(line.rfind("ERROR", 0), 0u) << line;
        run.shot = QImage(QString::fromStdString((folder.path() / (std::string(names[n]) + ".png")).string()));
        ASSERT_FALSE(run.shot.isNull());
    }
    auto find = [](const std::vector<std::string>& report, const std::string& head) {
        const auto it =
            std::find_if(report.begin(), report.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
        return it == report.end() ? std::string() : *it;
    };
    EXPECT_EQ(find(all.report, "PANEL "), "PANEL " + panel);
    EXPECT_EQ(find(all.report, "SHOWN "), "SHOWN " + panel);
    EXPECT_EQ(find(untick.report, "UNTICKED "), "UNTICKED BlockA");
    EXPECT_EQ(find(untick.report, "SHOWN "), "SHOWN " + panel.substr(panel.find(' ') + 1));

    // Each simple block: one solid whose corners are its outline from the outline builder,
    // at 0 and at its length (upright blocks their own, the others the scene's).
    auto meshes = reportMeshes(all.report);
    const double sceneLength = computeSceneExtent(*ds).alongMax;
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot) {
        const BlockRecord& b = ds->blocks.slots[static_cast<std::size_t>(slot)];
        const std::string group = "Block" + blockLetter(*ds, slot);
        if (b.blockType == kBlockRectangle || b.blockType == kBlockUpright) {
            const std::array<OutlinePoint, 4> outline =
                b.blockType == kBlockUpright
                    ? uprightBlockOutline(b.upright.placementX, b.upright.placementY, b.upright.width, b.upright.height,
                                          b.upright.faceSlope)
                    : rectangleCorners(b.polygon.placementX, b.polygon.placementY, b.polygon.vertexX[0],
                                       b.polygon.vertexY[0]);
            const std::vector<Vertex> expected =
                prism(outline, b.blockType == kBlockUpright ? b.upright.length : sceneLength);
            ASSERT_EQ(meshes[group].size(), 1u) << group;
            const std::vector<Vertex>& got = meshes[group][0];
            EXPECT_EQ(got.size(), expected.size()) << group << ": " << describe(got);
            for (const Vertex& v : expected)
                EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const Vertex& g) { return near(g, v); }))
                    << group << " lacks " << describe({v}) << " in " << describe(got);
        }
        if (b.blockType != kBlockCaisson && b.blockType != kBlockCellular) continue;
        // A caisson-type block: every point of its outer outline is a shell vertex at both
        // ends, and its shell and filling lie within the outline's bounds and its length.
        const RoomedBlockOutline outline = buildRoomedBlockOutline(roomedDimensions(b.blockType, b.caisson));
        ASSERT_EQ(outline.status, OutlineStatus::Built) << group;
        const double length = b.caisson.length;
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (int n = 0; n < outline.outerCount; ++n) {
            const OutlinePoint& p = outline.points[static_cast<std::size_t>(n)];
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        std::vector<Vertex> shell;
        for (const auto& mesh : meshes[group]) shell.insert(shell.end(), mesh.begin(), mesh.end());
        ASSERT_FALSE(shell.empty()) << group;
        for (int n = 0; n < outline.outerCount; ++n) {
            const OutlinePoint& p = outline.points[static_cast<std::size_t>(n)];
            for (double s : {0.0, length}) {
                const Vertex v{p.x, s, p.y};
                EXPECT_TRUE(std::any_of(shell.begin(), shell.end(), [&](const Vertex& g) { return near(g, v); }))
                    << group << " lacks the outline point " << describe({v});
            }
        }
        ASSERT_FALSE(meshes[group + "2"].empty()) << group << "2";
        for (const std::string& g : {group, group + "2"})
            for (const auto& mesh : meshes[g])
                for (const Vertex& v : mesh)
                    EXPECT_TRUE(v.x > x0 - 1e-4 && v.x < x1 + 1e-4 && v.y > -1e-4 && v.y < length + 1e-4 &&
                                v.z > y0 - 1e-4 && v.z < y1 + 1e-4)
                        << g << " has " << describe({v}) << " outside the outline";
    }

    // The screenshots: the solids drawn on the black of the page, left of the panel, and
    // the shell of BlockA gone from the second.
    EXPECT_GT(litShare(all.shot), 0.02) << "the scene is not all black";
    EXPECT_GT(litShare(untick.shot), 0.02) << "the scene without BlockA is not all black";
    ASSERT_EQ(all.shot.size(), untick.shot.size());
    int differing = 0;
    for (int y = 0; y < all.shot.height(); ++y)
        for (int x = 0; x < all.shot.width() - 260; ++x)
            if (all.shot.pixel(x, y) != untick.shot.pixel(x, y)) ++differing;
    EXPECT_GT(differing, all.shot.width() * all.shot.height() / 100) << "unticking BlockA changes the picture";
}

TEST(ThreeJsBrowser, BlockWallSceneRendersWithItsSolidsInPlace) {
    checkExampleScene("block_wall", "BlockA BlockA2 BlockB BlockC BlockD BlockE");
}

TEST(ThreeJsBrowser, CaissonBreakwaterSceneRendersWithItsSolidsInPlace) {
    checkExampleScene("caisson_breakwater", "BlockA BlockA2 BlockB");
}

// The area of the triangles of a mesh whose three corners lie in the plane y = `y`.
double capArea(const std::vector<Vertex>& v, double y) {
    double area = 0;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vertex &a = v[i], &b = v[i + 1], &c = v[i + 2];
        if (std::fabs(a.y - y) > 1e-6 || std::fabs(b.y - y) > 1e-6 || std::fabs(c.y - y) > 1e-6) continue;
        area += std::fabs((b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z)) / 2;
    }
    return area;
}

TEST(ThreeJsBrowser, GeometryScriptMakesEachSolidWhereItsStatementSays) {
    test::ensureApplication();
    test::TempFolder folder;
    const fs::path threeJs = folder.path() / "ThreeJs";
    fs::copy(fs::path(KZ_PROGRAM_DIR) / "ThreeJs", threeJs, fs::copy_options::recursive);
    test::writeFile(threeJs / "geometry_test.html", kGeometryPage);
    fs::create_directories(folder.path() / "profile");
    HeadlessChromium run(folder.path() / "profile", threeJs / "geometry_test.html", {"--dump-dom"});
    ASSERT_TRUE(run.started()) << "Debian's chromium is needed (scripts/test.sh installs it)";
    const std::optional<std::string> dom = run.finish();
    ASSERT_TRUE(dom.has_value()) << "chromium did not print the page";

    std::map<std::string, std::vector<Vertex>> meshes;
    std::map<std::string, std::string> styles;
    const std::vector<std::string> report = reportLines(*dom);
    ASSERT_FALSE(report.empty()) << *dom;
    EXPECT_EQ(report.back(), "LISTED 5") << "every mesh is listed";
    for (const std::string& line : report) {
        EXPECT_NE(line.rfind("ERROR", 0), 0u) << line;
        std::istringstream in(line);
        std::string kind, name;
        in >> kind >> name;
        if (kind == "MESH") meshes[name] = parseVertices(in);
        if (kind == "STYLE") styles[name] = line.substr(7 + name.size());
    }
    // Opacity (the display value), edge lines (flag 1) and colour.
    EXPECT_EQ(styles["Extrude4x"], "0.8 0 d9d9d9");
    EXPECT_EQ(styles["Extrude3x"], "1 1 ffc000");
    EXPECT_EQ(styles["Polygon"], "1 0 ed7d1d");
    EXPECT_EQ(styles["ExtrudeXx"], "0.8 1 a6a6a6");
    EXPECT_EQ(styles["ConvexGeo"], "1 0 f8cbad");

    struct Expected {
        const char* name;
        std::vector<Vertex> corners;
    };
    const Expected cases[] = {
        // The level quad at 0, swept 0.5 down.
        {"Extrude4x",
         {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, -0.5}, {1, 0, -0.5}, {1, 2, -0.5}, {0, 2, -0.5}}},
        // The triangle in the plane x = 0, swept 4 across.
        {"Extrude3x", {{0, 0, 0}, {0, 1, 0}, {0, 0, 1.5}, {4, 0, 0}, {4, 1, 0}, {4, 0, 1.5}}},
        {"Polygon", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        // The first five points only, swept 3 along the wall.
        {"ExtrudeXx",
         {{0, 0, 0},
          {3, 0, 0},
          {3, 0, 2},
          {1.5, 0, 0.5},
          {0, 0, 2},
          {0, 3, 0},
          {3, 3, 0},
          {3, 3, 2},
          {1.5, 3, 0.5},
          {0, 3, 2}}},
        // The hull of a box and a point inside it.
        {"ConvexGeo", {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 3}, {1, 0, 3}, {1, 2, 3}, {0, 2, 3}}},
    };
    for (const Expected& c : cases) {
        const std::vector<Vertex> got = distinct(meshes[c.name]);
        EXPECT_EQ(got.size(), c.corners.size()) << c.name << ": " << describe(got);
        for (const Vertex& v : c.corners)
            EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const Vertex& g) { return near(g, v); }))
                << c.name << " lacks " << describe({v});
    }
    // The concave section is covered once at each end: 3 x 2 less the notch of base 3 and
    // height 1.5, 6 - 2.25 = 3.75.
    EXPECT_NEAR(capArea(meshes["ExtrudeXx"], 0), 3.75, 1e-5);
    EXPECT_NEAR(capArea(meshes["ExtrudeXx"], 3), 3.75, 1e-5);
    // The prism is closed: 2 caps of 3 triangles and 5 sides of 2.
    EXPECT_EQ(meshes["ExtrudeXx"].size(), (2 * 3 + 5 * 2) * 3u);
}

}  // namespace
}  // namespace design
