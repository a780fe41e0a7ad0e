// Extrude_Geometry.js: the solids that the scene script KZPN6.js adds to its block groups.
//
// Every function takes its points in the frame of the script's statements, (x, y, z) =
// (section x, position along the wall, level), and places a point at the scene position
// (y, z, x), in which x runs along the wall and y is up. The colour is red, green, blue
// from 0 to 255; the display value is the opacity (0.8 lets the fillings show through the
// shells); a display flag of 1 draws the edges of the solid as black lines.
//
// Every mesh made is listed in kzSceneMeshes, in the order of the statements, so that a
// test page can read the solids back.

var kzSceneMeshes = [];

// The scene position of a statement point.
function kzScenePoint(x, y, z) {
  return new THREE.Vector3(y, z, x);
}

// The mesh of a geometry with the statement's colour, display flag and display value.
function kzMesh(geometry, red, green, blue, flag, value) {
  geometry.computeVertexNormals();
  var opacity = Math.min(Math.max(Number(value), 0), 1);
  var material = new THREE.MeshLambertMaterial({
    color: (red << 16) | (green << 8) | blue,
    side: THREE.DoubleSide,
    transparent: opacity < 1,
    opacity: opacity,
    depthWrite: opacity >= 1
  });
  var mesh = new THREE.Mesh(geometry, material);
  if (flag === 1) {
    var edges = new THREE.LineSegments(new THREE.EdgesGeometry(geometry),
                                       new THREE.LineBasicMaterial({ color: 0x000000 }));
    mesh.add(edges);
  }
  kzSceneMeshes.push(mesh);
  return mesh;
}

// A geometry of triangles given as statement points, three to a triangle.
function kzTriangles(points) {
  var positions = [];
  for (var i = 0; i < points.length; i++) {
    var p = kzScenePoint(points[i][0], points[i][1], points[i][2]);
    positions.push(p.x, p.y, p.z);
  }
  var geometry = new THREE.BufferGeometry();
  geometry.setAttribute('position', new THREE.Float32BufferAttribute(positions, 3));
  return geometry;
}

// The two coordinates of a statement point within the plane of an extrusion axis: the
// level plane for 0, a plane of constant y for 1, a plane of constant x for 2.
function kzPlaneCoordinates(p, axis) {
  if (axis === 0) return new THREE.Vector2(p[0], p[1]);
  if (axis === 1) return new THREE.Vector2(p[0], p[2]);
  return new THREE.Vector2(p[1], p[2]);
}

// The prism swept by a polygon of statement points through the length along the axis
// (0 up, 1 along the wall, 2 across; a negative length sweeps towards smaller values).
function kzPrism(polygon, length, axis) {
  var d = [0, 0, 0];
  d[axis === 0 ? 2 : (axis === 1 ? 1 : 0)] = Number(length);
  var far = polygon.map(function (p) { return [p[0] + d[0], p[1] + d[1], p[2] + d[2]]; });
  var triangles = [];
  if (polygon.length >= 3) {
    var contour = polygon.map(function (p) { return kzPlaneCoordinates(p, axis); });
    var faces = THREE.ShapeUtils.triangulateShape(contour, []);
    faces.forEach(function (f) {
      triangles.push(polygon[f[0]], polygon[f[1]], polygon[f[2]]);
      triangles.push(far[f[0]], far[f[2]], far[f[1]]);
    });
  }
  if (polygon.length >= 2) {
    for (var i = 0; i < polygon.length; i++) {
      var j = (i + 1) % polygon.length;
      triangles.push(polygon[i], polygon[j], far[j]);
      triangles.push(far[j], far[i], polygon[i]);
    }
  }
  return kzTriangles(triangles);
}

function Set_Extrude4x(x1, y1, z1, x2, y2, z2, x3, y3, z3, x4, y4, z4, length, axis, red, green, blue, flag, value) {
  var polygon = [[x1, y1, z1], [x2, y2, z2], [x3, y3, z3], [x4, y4, z4]];
  return kzMesh(kzPrism(polygon, length, axis), red, green, blue, flag, value);
}

function Set_Extrude3x(x1, y1, z1, x2, y2, z2, x3, y3, z3, length, axis, red, green, blue, flag, value) {
  var polygon = [[x1, y1, z1], [x2, y2, z2], [x3, y3, z3]];
  return kzMesh(kzPrism(polygon, length, axis), red, green, blue, flag, value);
}

function Set_Polygon(x1, y1, z1, x2, y2, z2, x3, y3, z3, red, green, blue, flag, value) {
  var geometry = kzTriangles([[x1, y1, z1], [x2, y2, z2], [x3, y3, z3]]);
  return kzMesh(geometry, red, green, blue, flag, value);
}

// The prism of the first np entries of the script's point arrays.
function Set_ExtrudeXx(np, px, py, pz, length, axis, red, green, blue, flag, value) {
  var polygon = [];
  for (var i = 0; i < np; i++) polygon.push([px[i], py[i], pz[i]]);
  return kzMesh(kzPrism(polygon, length, axis), red, green, blue, flag, value);
}

// The convex hull of the first np entries of the script's point arrays.
function Set_ConvexGeo(np, px, py, pz, red, green, blue, flag, value) {
  var points = [];
  for (var i = 0; i < np; i++) points.push(kzScenePoint(px[i], py[i], pz[i]));
  var geometry;
  try {
    geometry = new THREE.ConvexGeometry(points);
  } catch (e) {
    // Fewer than four points off one plane make no solid.
    geometry = new THREE.BufferGeometry();
    geometry.setAttribute('position', new THREE.Float32BufferAttribute([], 3));
  }
  return kzMesh(geometry, red, green, blue, flag, value);
}
