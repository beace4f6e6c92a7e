// Scripted camera tours: eye and look-at point eased between keyframes.

import { view } from '../globals.js';
import { lerpKeyframes, tourLength } from './keyframes.js';
import { putCameraHome } from './scene.js';

const eye = [0, 0, 0];
const look = [0, 0, 0];

// Starts tour `kf` now; a running tour is replaced.
export function startCameraTour(kf) {
  view.cameraTourKF = kf;
  view.cameraTouring = true;
  view.cameraTourStart = performance.now();
}

// Stops any tour and puts the camera home (used by a restart).
export function stopCameraTour() {
  view.cameraTouring = false;
  putCameraHome();
}

// Frame step: move the camera along the running tour; nothing moves it otherwise.
export function stepCameraTour() {
  if (!view.cameraTouring) return;
  const kf = view.cameraTourKF;
  const T = (performance.now() - view.cameraTourStart) / 1000;
  if (T >= tourLength(kf)) {
    // Exactly home, however late the last frame came.
    stopCameraTour();
    return;
  }
  lerpKeyframes(kf, T, 'pos', eye);
  lerpKeyframes(kf, T, 'look', look);
  view.camera.position.set(eye[0], eye[1], eye[2]);
  view.camera.lookAt(look[0], look[1], look[2]);
}
