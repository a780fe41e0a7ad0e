// The entry of dat.gui.js in the ThreeJs folder: lil-gui, which keeps dat.gui's interface,
// as one classic script that defines the global dat with dat.GUI.
//
// Bundled by esbuild at build time (format iife, global name dat).

export { GUI } from 'lil-gui';
