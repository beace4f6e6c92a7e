// WebGL renderer: creation, size and field of view, context loss and restore.

import { view } from '../globals.js';
import { fovForAspect } from './view-rules.js';
import { CONTEXT_LOST } from './messages.js';

const MAX_PIXEL_RATIO = 2;

// Throws when no WebGL context can be had.
export function createRenderer() {
  return new THREE.WebGLRenderer({ antialias: true });
}

function viewportEl() {
  return document.getElementById('viewport');
}

export function mountRenderer(showStageMessage, hideStageMessage) {
  const renderer = view.renderer;
  renderer.setPixelRatio(Math.min(window.devicePixelRatio || 1, MAX_PIXEL_RATIO));
  const canvas = renderer.domElement;
  viewportEl().appendChild(canvas);

  canvas.addEventListener('webglcontextlost', (e) => {
    e.preventDefault(); // lets the browser restore the context
    view.contextLost = true;
    showStageMessage(CONTEXT_LOST.title, CONTEXT_LOST.lines);
  }, false);
  canvas.addEventListener('webglcontextrestored', () => {
    view.contextLost = false;
    hideStageMessage();
    resize();
  }, false);
  window.addEventListener('resize', resize);
}

// Drawing size follows the viewport; the style sheet stretches the canvas.
export function resize() {
  const el = viewportEl();
  if (!el || !view.renderer) return;
  const w = Math.max(1, el.clientWidth);
  const h = Math.max(1, el.clientHeight);
  view.renderer.setSize(w, h, false);
  view.camera.aspect = w / h;
  view.camera.fov = fovForAspect(w / h);
  view.camera.updateProjectionMatrix();
}
