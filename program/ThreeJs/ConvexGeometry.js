// ConvexGeometry.js: the convex geometry of the scene page.
//
// The geometry is part of three.js in this installation (THREE.ConvexGeometry, built from
// three.js's own addon). This file stays so that the scene script's loading line finds
// it; it only checks that three.js brought the geometry.
if (typeof THREE === 'undefined' || typeof THREE.ConvexGeometry !== 'function') {
  throw new Error('ConvexGeometry.js: three.js with THREE.ConvexGeometry must be loaded first');
}
