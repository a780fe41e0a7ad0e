// OrbitControls.js: the orbit control of the scene page.
//
// The control is part of three.js in this installation (THREE.OrbitControls, built from
// three.js's own addon). Given no element (the scene script passes the renderer's
// canvasElement, which the renderer does not have), it listens on the page's canvas.
// This file stays so that the scene script's loading line finds it; it only checks that
// three.js brought the control.
if (typeof THREE === 'undefined' || typeof THREE.OrbitControls !== 'function') {
  throw new Error('OrbitControls.js: three.js with THREE.OrbitControls must be loaded first');
}
