// The entry of three.js in the ThreeJs folder: three.js as one classic script that defines
// the global THREE, with the orbit control and the convex geometry of three.js's addons
// and the names that the scene script KZPN6.js uses.
//
// Bundled by esbuild at build time (format iife, global name THREE).

import { OrbitControls as AddonOrbitControls } from 'three/addons/controls/OrbitControls.js';

export * from 'three';
export { ConvexGeometry } from 'three/addons/geometries/ConvexGeometry.js';

// The scene script's AxisHelper is the AxesHelper of current releases.
export { AxesHelper as AxisHelper } from 'three';

// The scene script passes renderer.canvasElement, which renderers lack: given no element,
// the control listens on the page's canvas.
export class OrbitControls extends AddonOrbitControls {
  constructor(object, domElement) {
    super(object, domElement === undefined ? document.querySelector('canvas') : domElement);
  }
}
