// The exported scene in a real browser: Debian's Chromium, headless, with software WebGL
// (SwiftShader), opens the block_wall example's scene from the build's ThreeJs folder (the
// page, the bundled libraries and the geometry script) as a local file.
//
// The test page beside index.html is index.html itself with two additions: before the
// scene script, a recorder of script and console errors; at the end, a report that, two
// frames after the load, writes the panel's checkbox names and every mesh of the geometry
// script with its group and its vertices, turned back into the statement frame (section x,
// along the wall, level). One run of Chromium prints the page (--dump-dom) and takes its
// screenshot. A second page calls each function of the geometry script once and prints
// its meshes.
#include "design/export/threejs_export.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

#include "design/drawing/drawing_test_support.h"
#include "design/model/outline.h"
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
window.addEventListener('load', function () {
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
    HeadlessChromium(const fs::path& profile, const fs::path& page, const QStringList& output) {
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
        args << output << QUrl::fromLocalFile(QString::fromStdString(page.string())).toString();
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

TEST(ThreeJsBrowser, BlockWallSceneRendersWithItsSolidsInPlace) {
    test::ensureApplication();
    test::TempFolder folder;
    const fs::path threeJs = folder.path() / "ThreeJs";
    fs::copy(fs::path(KZ_PROGRAM_DIR) / "ThreeJs", threeJs, fs::copy_options::recursive);
    ASSERT_TRUE(fs::exists(threeJs / "three.js")) << "the build lays the libraries into the program folder";

    auto ds = testing::loadDataSet(testing::examplePath("block_wall"));
    ds->working.ProgramFolder = folder.path().string();
    ScriptedShellNotifier notifier;
    writeThreeJsScene(*ds, notifier);
    ASSERT_EQ(notifier.opened, (std::vector<std::string>{(threeJs / "index.html").string()}));
    const std::string page = testPage(test::readFile(threeJs / "index.html"));
    ASSERT_FALSE(page.empty()) << "index.html loads KZPN6.js in its head";
    test::writeFile(threeJs / "scene_test.html", page);

    fs::create_directories(folder.path() / "profile");
    const fs::path shot = folder.path() / "shot.png";
    HeadlessChromium run(folder.path() / "profile", threeJs / "scene_test.html",
                         {"--dump-dom", "--screenshot=" + QString::fromStdString(shot.string())});
    ASSERT_TRUE(run.started()) << "Debian's chromium is needed (scripts/test.sh installs it)";
    const std::optional<std::string> dom = run.finish();
    ASSERT_TRUE(dom.has_value()) << "chromium did not print the page";

    // The report: no error, the panel, the meshes.
    const std::vector<std::string> report = reportLines(*dom);
    ASSERT_FALSE(report.empty()) << *dom;
    EXPECT_EQ(report.back(), "END") << "the report was written after two frames";
    std::map<std::string, std::vector<std::vector<Vertex>>> meshes;
    for (const std::string& line : report) {
        EXPECT_NE(line.rfind("ERROR", 0), 0u) << line;
        if (line.rfind("PANEL ", 0) == 0) {
            EXPECT_EQ(line, "PANEL BlockA BlockA2 BlockB BlockC BlockD BlockE");
        }
        if (line.rfind("MESH ", 0) != 0) continue;
        std::istringstream in(line.substr(5));
        std::string group;
        in >> group;
        meshes[group].push_back(distinct(parseVertices(in)));
    }

    // Each simple block: one solid whose corners are its outline from the outline builder,
    // at 0 and at its length (B and C their own 2 m, D and E the scene's 5 m).
    struct Expected {
        const char* group;
        int slot;
        double length;
    };
    const Expected blocks[] = {{"BlockB", 1, 2}, {"BlockC", 2, 2}, {"BlockD", 3, 5}, {"BlockE", 4, 5}};
    EXPECT_EQ(meshes.size(), 4u) << "A, the cellular block, has no solids yet";
    for (const Expected& e : blocks) {
        const BlockRecord& b = ds->blocks.slots[static_cast<std::size_t>(e.slot)];
        std::array<OutlinePoint, 4> outline{};
        if (b.blockType == kBlockUpright)
            outline = uprightBlockOutline(b.upright.placementX, b.upright.placementY, b.upright.width, b.upright.height,
                                          b.upright.faceSlope);
        else
            outline = rectangleCorners(b.polygon.placementX, b.polygon.placementY, b.polygon.vertexX[0],
                                       b.polygon.vertexY[0]);
        const std::vector<Vertex> expected = prism(outline, e.length);
        ASSERT_EQ(meshes[e.group].size(), 1u) << e.group;
        const std::vector<Vertex>& got = meshes[e.group][0];
        EXPECT_EQ(got.size(), expected.size()) << e.group << ": " << describe(got);
        for (const Vertex& v : expected)
            EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const Vertex& g) { return near(g, v); }))
                << e.group << " lacks " << describe({v}) << " in " << describe(got);
    }

    // The screenshot: the solids drawn on the black of the page, left of the panel.
    QImage image(QString::fromStdString(shot.string()));
    ASSERT_FALSE(image.isNull());
    int lit = 0, all = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() - 260; ++x, ++all)
            if (QColor(image.pixel(x, y)).value() > 40) ++lit;
    EXPECT_GT(lit, all / 50) << "the scene is not all black";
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
