/*
 * Builds, line by line, the JavaScript of a three.js scene that shows the wall's blocks, and holds
 * the rules for block colours and level codes. The extent of the blocks is measured first, the
 * camera is derived from it, and the header text uses both. The writers append to one list of
 * lines, so the order of calls is the order of the script: the header opens init(), block groups
 * and the visibility panel belong inside it, and the lights and render loop close it. Names
 * recorded while groups are declared are the ones the panel later switches on and off.
 */
#include "design/export/scene_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/drawing/block_figures.h"
#include "platform/numtext.h"

namespace design {

std::string sceneReal(double value) { return platform::formatRealGeneral(value); }

std::string sceneInt(int value) { return std::to_string(value); }

namespace {

// The length along the wall of a block, and whether it is the block's own length (the
// arbitrary shape and the rectangle take the scene's length, whatever theirs).
bool blockLength(const BlockRecord& b, double& length, bool& own) {
    switch (b.blockType) {
    case kBlockArbitrary:
    case kBlockRectangle:
        // Both shapes read the polygon's equivalent length and report it as not their own, so on
        // their own they leave the default length in computeSceneExtent possible.
        length = b.polygon.mEquivalentLength;
        own = false;
        return true;
    case kBlockCaisson:
    case kBlockCellular:
        length = b.caisson.length;
        own = true;
        return true;
    case kBlockUpright:
        length = b.upright.length;
        own = true;
        return true;
    case kBlockLayered:
        length = b.layered.length;
        own = true;
        return true;
    case kBlockSlopingTopCaisson:
        length = b.slopingTop.length;
        own = true;
        return true;
    // For other types the outputs stay untouched and false makes computeSceneExtent skip the slot,
    // outline points included.
    default: return false;
    }
}

// Converts degrees to radians for the std trigonometric functions: degrees(15) is about 0.2618.
double degrees(double d) { return d * kScenePi / 180; }

}  // namespace

// Starts from the defaults of SceneExtent and only widens them, so with no block of a known type
// those defaults come back, apart from the length rule at the end. alongMin is not touched here. A
// NaN coordinate fails the comparisons and is passed over.
SceneExtent computeSceneExtent(const DataSet& ds) {
    SceneExtent e;
    bool ownLength = false;
    for (int slot = 0; slot < kBlockSlotsUsed; ++slot) {
        const BlockRecord& b = ds.blocks.slots[static_cast<std::size_t>(slot)];
        double length = 0;
        bool own = false;
        if (!blockLength(b, length, own)) continue;
        // The outline's points: the same as those that fit the section view.
        forEachBlockExtentPoint(ds, slot, [&](double x, double level) {
            if (x < e.acrossMin) e.acrossMin = x;
            if (x > e.acrossMax) e.acrossMax = x;
            if (level < e.levelMin) e.levelMin = level;
            if (level > e.levelMax) e.levelMax = level;
        });
        // The longest block sets the extent; lengths are not added up, so blocks of 5 and 12 ask
        // for 12, not 17.
        if (length > e.alongMax) e.alongMax = length;
        ownLength = ownLength || own;
    }
    // The default of 10 applies only when no block brought its own length and the longest is 1 or
    // less. Rectangles with an equivalent length of 1 give 10, those with 1.5 keep 1.5, and a
    // caisson of 0.8 keeps 0.8.
    if (!ownLength && !(e.alongMax > 1)) e.alongMax = 10;
    return e;
}

// Places the camera on a sphere round the centre of the extent, with x along the wall, y the level
// and z across it. For levels -10 to 5 the radius is 15 / tan 15° = 55.98, which puts the camera
// about 46.8 below the centre in x, 14.5 above it in y and 27.0 below it in z.
SceneCamera sceneCamera(const SceneExtent& e) {
    SceneCamera c;
    const double elevation = degrees(15), azimuth = degrees(210);
    // The 30 is the field of view written by writeSceneHeader, and the two must change together.
    // Dividing the full height, not half of it, by the tangent of the half angle makes the wall
    // fill roughly half the view's height. Length and width play no part, and a height of zero
    // puts the camera on its target.
    c.radius = (e.levelMax - e.levelMin) / std::tan(degrees(30.0 / 2));
    c.x = (e.alongMin + e.alongMax) / 2 + c.radius * std::cos(elevation) * std::cos(azimuth);
    c.y = (e.levelMin + e.levelMax) / 2 + c.radius * std::sin(elevation);
    c.z = (e.acrossMin + e.acrossMax) / 2 + c.radius * std::cos(elevation) * std::sin(azimuth);
    return c;
}

// Leaves init() open; writeLightsAndRenderLoop writes its closing brace. The script variables
// declared here (tp, cp, lp1, lp2, camtht, renderer, scene, camera, orbitControls) are used by the
// later parts, so this must come first.
void writeSceneHeader(SceneLines& out, const SceneExtent& e) {
    auto lines = [&](std::initializer_list<const char*> ls) {
        for (const char* l : ls) out.emplace_back(l);
    };
    const SceneCamera cam = sceneCamera(e);
    // The listener may name init before its definition because JavaScript hoists function
    // declarations. three.js is loaded before the scripts that build on its THREE object.
    lines({"window.addEventListener('load', init);",
           "",
           "document.write(\"<script src=\\\"three.js\\\"></script>\");",
           "document.write(\"<script src=\\\"OrbitControls.js\\\"></script>\");",
           "document.write(\"<script src=\\\"Extrude_Geometry.js\\\"></script>\");",
           "document.write(\"<script src=\\\"ConvexGeometry.js\\\"></script>\");",
           "document.write(\"<script src=\\\"dat.gui.js\\\"></script>\");",
           "",
           "",
           "function init() {",
           "",
           "",
           "  // ライト位置設定用",
           "  let tp = new THREE.Vector3();",
           "  let cp = new THREE.Vector3();",
           "  let lp1 = new THREE.Vector3();",
           "  let camtht;",
           "  let camfai;",
           "  let lp2 = new THREE.Vector3();",
           "",
           "",
           "  // レンダラーを作成",
           "  const renderer = new THREE.WebGLRenderer({",
           "    canvas: document.querySelector('#myCanvas'),",
           "    antialias: true",
           "  });",
           "  renderer.setPixelRatio(window.devicePixelRatio);",
           "  renderer.setClearColor(0x000000);",
           "",
           "  // シーンを作成",
           "  const scene = new THREE.Scene();",
           "",
           "  // カメラ(透視投影カメラ)を作成"});
    // The aspect of 1.0 holds only until onResize, at the end of the script, sets it from the
    // window.
    out.push_back("  const camera = new THREE.PerspectiveCamera( " + sceneReal(30) + " , 1.0, 1, 1000000);");
    lines({"", "  // カメラコントローラーを作成",
           "  const orbitControls = new THREE.OrbitControls(camera,renderer.canvasElement);", "",
           "  // 壁体の中心を見る"});
    out.push_back("  // L(" + sceneReal(e.alongMin) + "～" + sceneReal(e.alongMax) + ")  H(" + sceneReal(e.levelMin) +
                  "～" + sceneReal(e.levelMax) + ")  B(" + sceneReal(e.acrossMin) + "～" + sceneReal(e.acrossMax) +
                  ")");
    // The coordinates go out as along, level, across, matching the axes of sceneCamera.
    out.push_back("  orbitControls.target=new THREE.Vector3( " + sceneReal((e.alongMin + e.alongMax) / 2) + " , " +
                  sceneReal((e.levelMin + e.levelMax) / 2) + " , " + sceneReal((e.acrossMin + e.acrossMax) / 2) +
                  " );");
    out.emplace_back();
    out.push_back("  // カメラの位置  Radius=" + sceneReal(cam.radius));
    out.push_back("  orbitControls.object.position.set( " + sceneReal(cam.x) + " , " + sceneReal(cam.y) + " , " +
                  sceneReal(cam.z) + " );");
    lines({"", "  // 表示効果", "  //orbitControls.enableDamping = true;", "  //orbitControls.dampingFactor = 0.2;",
           "  //orbitControls.rotateSpeed = 0.2;  // Damping(慣性)を有効にした場合、m単位でモデル作成しているので、"
           "デフォルトの1.0では回転が速すぎる",
           "", "  // 座標軸を表示", "  var axes = new THREE.AxisHelper(1);", "  scene.add(axes);", "", "",
           "  // ExtrudeGeometry、ConvexGeometry用の任意点データ", "  var px = [500];", "  var py = [500];",
           "  var pz = [500];", "  var np;", "", "", ""});
}

// Block 0 gives "A", and block 1 with a non-zero second gives "B2". The number must lie within 0
// to 25 for the result to be a letter.
std::string blockGroupName(int16_t blockNumber, int16_t second) {
    std::string s(1, static_cast<char>('A' + blockNumber));
    if (second != 0) s += "2";
    return s;
}

// The suffix becomes part of a JavaScript identifier declared with const, so it must hold only
// identifier characters and be used once per script; a second declaration of the same name would
// stop the whole script from parsing.
void writeBlockGroup(SceneLines& out, const std::string& suffix) {
    out.emplace_back();
    out.emplace_back();
    out.emplace_back("  // グループ作成");
    out.push_back("  const Block" + suffix + " = new THREE.Group();");
    out.push_back("  scene.add(Block" + suffix + ");");
    out.emplace_back();
}

void declareBlockGroup(SceneLines& out, const std::string& suffix, GroupNameList& groups) {
    writeBlockGroup(out, suffix);
    // Twenty blocks of at most two groups never fill the list.
    if (groups.count >= 0 && static_cast<std::size_t>(groups.count) < groups.names.size()) {
        // The group's lines are already written by now, so a name that finds no room would still
        // have its group in the scene but no entry in the list.
        groups.names[static_cast<std::size_t>(groups.count)] = suffix;
        ++groups.count;
    }
}

void writeGroupVisibilityPanel(SceneLines& out, const GroupNameList& groups, int16_t count) {
    // The count argument, not groups.count, decides how many names are used, clamped to the array:
    // -1 gives none. It should not exceed the names declared, since each one must match a Block
    // constant in the script.
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int16_t>(count, 0)), groups.names.size());
    auto each = [&](auto line) {
        for (std::size_t i = 0; i < n; ++i) out.push_back(line(groups.names[i]));
    };
    out.emplace_back();
    out.emplace_back();
    out.emplace_back("  // dat.GUI の定義");
    out.emplace_back("  var controls = new function () {");
    // The same name has to appear in all three passes, because dat.GUI looks the property up by
    // its string: "A" gives this.BlockA, 'BlockA' and BlockA.visible. The starting value true
    // makes the control a checkbox.
    each([](const std::string& s) { return "        this.Block" + s + " = true;"; });
    out.emplace_back("    };");
    out.emplace_back("  var gui = new dat.GUI();");
    each([](const std::string& s) { return "  gui.add(controls, 'Block" + s + "').onChange(setGroupVisible);"; });
    out.emplace_back();
    out.emplace_back();
    out.emplace_back("  // dat.GUI のイベント処理定義");
    out.emplace_back("  function setGroupVisible() {");
    // A change to one checkbox copies the state of every listed group again, so a single handler
    // serves them all.
    each([](const std::string& s) { return "    Block" + s + ".visible = controls.Block" + s + ";"; });
    out.emplace_back("  }");
    out.emplace_back();
    out.emplace_back();
}

// The parameters come as along, across, level, but the script needs the level second, as y. The
// lines end init(), so nothing that needs its variables can follow.
void writeLightsAndRenderLoop(SceneLines& out, double centreAlong, double centreAcross, double centreLevel) {
    const std::string target =
        " " + sceneReal(centreAlong) + " , " + sceneReal(centreLevel) + " , " + sceneReal(centreAcross) + " );";
    // The fixed light positions last only until the first tick(), which moves both lights with the
    // camera on each frame. Light 1 stands 45° round from the camera and 30° up; light 2, at -135°
    // and -30°, is exactly opposite it through the target.
    static const char* const kLines[] = {
        "",
        "",
        "  // 環境光源",
        "  const lightA = new THREE.AmbientLight(0xFFFFFF);",
        "  lightA.intensity = 0.5; // 光の強さ",
        "  lightA.position.set( 1 , 1 , -1 );",
        "  scene.add(lightA);",
        "",
        "  // 平行光源",
        "  const lightD1 = new THREE.DirectionalLight(0xEEEEEE);",
        "  lightD1.intensity = 0.7; // 光の強さ",
        "  lightD1.position.set( 1 , 2 , -1 );",
        "  scene.add(lightD1);",
        "",
        "  // ライトの中心を設定する場合はシーンに追加すること",
        "  lightD1.target.position.set(",  // + the centre
        "  scene.add(lightD1.target);",
        "",
        "  // ライトヘルパー",
        "//  const lightD1helper = new THREE.DirectionalLightHelper( lightD1, 1 );",
        "//  scene.add(lightD1helper);",
        "",
        "  // 平行光源",
        "  const lightD2 = new THREE.DirectionalLight(0xDDDDDD);",
        "  lightD2.intensity = 0.3; // 光の強さ",
        "  lightD2.position.set( -1 , 2 , 1 );",
        "  scene.add(lightD2);",
        "",
        "  // ライトの中心を設定する場合はシーンに追加すること",
        "  lightD2.target.position.set(",  // + the centre
        "  scene.add(lightD2.target);",
        "",
        "  // ライトヘルパー",
        "//  const lightD2helper = new THREE.DirectionalLightHelper( lightD2, 1 );",
        "//  scene.add(lightD2helper);",
        "",
        "",
        "",
        "  tick();// 初回実行",
        "",
        "  function tick() {",
        "",
        "    // カメラコントローラー更新",
        "    orbitControls.update();",
        "",
        "    // 画面中心位置",
        "    tp.x = orbitControls.target.x;",
        "    tp.y = orbitControls.target.y;",
        "    tp.z = orbitControls.target.z;",
        "",
        "    // カメラの位置",
        "    cp.x = camera.position.x;",
        "    cp.y = camera.position.y;",
        "    cp.z = camera.position.z;",
        "",
        "    // 回転角：Math.atan2(y,x)",
        "    camtht = Math.atan2( cp.z-tp.z , cp.x-tp.x );",
        "",
        "    // 俯角：xz軸からy軸への角度",
        "    camfai = Math.atan2( cp.y-tp.y , Math.sqrt( (cp.x-tp.x) * (cp.x-tp.x) + (cp.z-tp.z) * (cp.z-tp.z) ) );",
        "",
        "    // ライトの位置セット",
        "    lp1.x = tp.x + 2 * Math.cos( 30 * Math.PI/180   ) * Math.cos( camtht + 45 * Math.PI/180 );",
        "    lp1.z = tp.z + 2 * Math.cos( 30 * Math.PI/180   ) * Math.sin( camtht + 45 * Math.PI/180 );",
        "    lp1.y = tp.y + 2 * Math.sin( 30 * Math.PI/180   );",
        "    lightD1.position.set( lp1.x , lp1.y , lp1.z );",
        "    lightD1.target.position.set( tp.x , tp.y , tp.z );",
        "",
        "    lp2.x = tp.x + 2 * Math.cos( -30 * Math.PI/180   ) * Math.cos( camtht - 135 * Math.PI/180 );",
        "    lp2.z = tp.z + 2 * Math.cos( -30 * Math.PI/180   ) * Math.sin( camtht - 135 * Math.PI/180 );",
        "    lp2.y = tp.y + 2 * Math.sin( -30 * Math.PI/180   );",
        "    lightD2.position.set( lp2.x , lp2.y , lp2.z );",
        "    lightD2.target.position.set( tp.x , tp.y , tp.z );",
        "",
        "//    lightD1helper.update();",
        "//    lightD2helper.update();",
        "",
        "",
        "    // レンダリング",
        "    renderer.render(scene, camera);",
        "",
        "    requestAnimationFrame(tick);",
        "  }",
        "",
        "",
        "  // 初期化のために実行",
        "  onResize();",
        "",
        "  // リサイズイベント発生時に実行",
        "  window.addEventListener('resize', onResize);",
        "",
        "  function onResize() {",
        "    // サイズを取得",
        "    const width = window.innerWidth;",
        "    const height = window.innerHeight;",
        "",
        "    // レンダラーのサイズを調整する",
        "    renderer.setPixelRatio(window.devicePixelRatio);",
        "    renderer.setSize(width, height);",
        "",
        "    // カメラのアスペクト比を正す(PerspectiveCamera の場合)",
        "    camera.aspect = width / height;",
        "    camera.updateProjectionMatrix();",
        "",
        "  }",
        "",
        "",
        "}",
        "",
    };
    for (const char* l : kLines) {
        const std::string line(l);
        // Only the two table lines that stop at the open bracket receive the centre. The similar
        // lines inside tick() carry their own arguments, so they end differently and pass
        // unchanged; keep those endings when editing the table.
        out.push_back(line.ends_with(".target.position.set(") ? line + target : line);
    }
}

// Tests run from heavy to light, and 24 must match exactly: 24 gives 192 grey, 23 gives 217 grey,
// 20 gives orange and 17.9 the pale last colour.
SceneColour colourForUnitWeight(double w) {
    if (w > 24) return {166, 166, 166};
    if (w == 24) return {192, 192, 192};
    if (w >= 22.6) return {217, 217, 217};
    if (w >= 18) return {237, 125, 29};
    return {244, 176, 132};
}

// Weights of exactly 22.6 and 24 have fixed greys and do not use up a turn. Starting with counter
// 0, weights 20, 24, 18 get the first sequence colour, grey, then the second, and leave the
// counter at 2.
SceneColour nextMemberColour(double w, int16_t& counter) {
    if (w == 22.6) return {221, 221, 221};
    if (w == 24) return {192, 192, 192};
    static const SceneColour kSequence[] = {{237, 125, 29}, {255, 192, 0}, {248, 203, 173}, {255, 230, 153}};
    const SceneColour c = counter >= 0 && counter < 4 ? kSequence[counter] : SceneColour{198, 89, 17};
    // Holding the counter at its limit keeps later members on the fallback colour; if it wrapped
    // to a negative value, it would climb back to 0 and restart the sequence.
    if (counter < platform::kInt16Highest) ++counter;
    return c;
}

// Odd codes mean on a level, even codes mean between levels, for levels given in ascending order.
// With 0, 5 and 10: 0 gives 5, 3 gives 4, 5 gives 3, 7 gives 2, 10 gives 1 and 12 gives 0. A value
// below level1 also gives 4.
int16_t levelPositionCode(double value, double level1, double level2, double level3) {
    // The tolerance tests come before the ordering tests, so 4.9995 counts as on level 5 rather
    // than below it. Where levels coincide, the first match wins.
    if (std::fabs(value - level1) < 0.001) return 5;
    if (std::fabs(value - level2) < 0.001) return 3;
    if (std::fabs(value - level3) < 0.001) return 1;
    if (value < level2) return 4;
    if (value < level3) return 2;
    return 0;
}

}  // namespace design
