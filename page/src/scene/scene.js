// The one scene (tent colour, fog) and the camera at its home pose.

import { view } from '../globals.js';
import { CAMERA_HOME, BASE_FOV, DESIGN_ASPECT } from './view-rules.js';

const TENT_LIGHT = 0x4f3620;
const TENT_DARK = 0x241608;
const FOG_NEAR = 11;
const FOG_FAR = 40;

export function createSceneAndCamera() {
  // Read once: the tent keeps its colour until the page is loaded again.
  view.isDark = !!(window.matchMedia && window.matchMedia('(prefers-color-scheme: dark)').matches);
  view.tentColor = view.isDark ? TENT_DARK : TENT_LIGHT;

  const scene = new THREE.Scene();
  scene.background = new THREE.Color(view.tentColor);
  scene.fog = new THREE.Fog(view.tentColor, FOG_NEAR, FOG_FAR);
  view.scene = scene;

  view.camera = new THREE.PerspectiveCamera(BASE_FOV, DESIGN_ASPECT, 0.1, 100);
  putCameraHome();
}

export function putCameraHome() {
  const { pos, look } = CAMERA_HOME;
  view.camera.position.set(pos[0], pos[1], pos[2]);
  view.camera.lookAt(look[0], look[1], look[2]);
}
