// Pseudo-fullscreen on touch devices and installed web apps, real fullscreen at
// the first touch, and a resize after every fullscreen change.

import { frameEl } from './dom.js';
import { isTouchDevice } from './device.js';
import { resize } from '../scene/renderer.js';

const RESIZE_DELAY_MS = 50;
const PSEUDO_CLASS = 'pseudo-fullscreen';

function resizeSoon() {
  setTimeout(resize, RESIZE_DELAY_MS);
}

function runsAsInstalledApp() {
  const mode = (query) => !!(window.matchMedia && window.matchMedia(query).matches);
  return mode('(display-mode: standalone)') || mode('(display-mode: fullscreen)')
    || window.navigator.standalone === true;
}

function lockLandscape() {
  try {
    const orientation = window.screen && window.screen.orientation;
    if (orientation && orientation.lock) orientation.lock('landscape').catch(() => {});
  } catch (err) {
    // not offered here
  }
}

// Every refusal and every missing facility is ignored.
function requestFrameFullscreen() {
  const el = frameEl;
  if (!el) return;
  const request = el.requestFullscreen || el.webkitRequestFullscreen;
  if (!request) return;
  try {
    const result = request.call(el);
    if (result && typeof result.then === 'function') result.then(lockLandscape, () => {});
    else lockLandscape();
  } catch (err) {
    // refused
  }
}

function onKeyDown(e) {
  if (e.key !== 'Escape' || !frameEl || !frameEl.classList.contains(PSEUDO_CLASS)) return;
  frameEl.classList.remove(PSEUDO_CLASS);
  resizeSoon();
}

export function setUpFullscreen() {
  const touch = isTouchDevice({
    userAgent: window.navigator.userAgent,
    maxTouchPoints: window.navigator.maxTouchPoints,
    width: window.innerWidth,
    height: window.innerHeight,
  });
  if ((touch || runsAsInstalledApp()) && frameEl) {
    frameEl.classList.add(PSEUDO_CLASS);
    resizeSoon();
    window.addEventListener('touchend', requestFrameFullscreen, { once: true });
    window.addEventListener('pointerup', requestFrameFullscreen, { once: true });
  }
  document.addEventListener('fullscreenchange', resizeSoon);
  document.addEventListener('webkitfullscreenchange', resizeSoon);
  window.addEventListener('keydown', onKeyDown);
}
