// The throw: pointer drag -> wind-up, release -> throwing swing, contact -> launch.

import { view, game, cast } from '../globals.js';
import { viewportEl, hsLayerEl, resultBannerEl, swingMeterEl, swingFillEl } from '../shell/index.js';
import { pushSample, windupAngle, launchSpeed } from './gesture.js';
import { armThrowCurve, throwerLean, ARM_ANIM_DURATION, ARM_CONTACT } from './arm-swing.js';
import { meterFillPercent } from './physics.js';

export function throwBlocked() {
  return game.state !== 'idle'
    || view.cameraTouring
    || game.pendingThrowV0 !== null
    || (!!hsLayerEl && hsLayerEl.classList.contains('show'))
    || game.gameOver;
}

function pointerPos(e) {
  const left = viewportEl ? viewportEl.getBoundingClientRect().left : 0;
  const clientX = e.touches && e.touches.length ? e.touches[0].clientX : e.clientX;
  return { x: clientX - left, t: performance.now() };
}

function onDown(e) {
  if (throwBlocked()) return;
  game.dragging = true;
  game.samples = [pointerPos(e)];
}

function onMove(e) {
  if (!game.dragging) return;
  pushSample(game.samples, pointerPos(e));
  cast.thrower.armRef.rotation.z = windupAngle(game.samples);
  if (e.cancelable) e.preventDefault(); // no page scrolling under a touch drag
}

function onUp() {
  if (!game.dragging) return;
  game.dragging = false;
  const v = launchSpeed(game.samples);
  if (v === null) {
    resetArm();
    return;
  }
  game.pendingThrowV0 = v;
  startThrowAnim();
}

export function resetArm() {
  const arm = cast.thrower.armRef;
  arm.rotation.z = 0;
  arm.rotation.x = 0;
}

function startThrowAnim() {
  game.armAnimFrom = cast.thrower.armRef.rotation.z;
  game.armAnimActive = true;
  game.armAnimStart = performance.now();
}

// Launch with speed v: the round starts rolling; physics takes over next frame.
export function throwGlass(v) {
  game.roundSerial += 1; // timers of earlier rounds now leave this one alone
  game.state = 'rolling';
  game.caughtGlass = null;
  game.glass.gv = v;
  game.glass.gmode = 'slide';
  if (resultBannerEl) resultBannerEl.classList.remove('show', 'miss');
  if (swingMeterEl) swingMeterEl.classList.add('show');
  if (swingFillEl) swingFillEl.style.width = meterFillPercent(v) + '%';
}

function launchPending() {
  const v = game.pendingThrowV0;
  game.pendingThrowV0 = null;
  throwGlass(v);
}

// Frame step: the throwing swing. The glass waits until the hand reaches it.
export function stepThrowArm() {
  if (!game.armAnimActive) return;
  const thrower = cast.thrower;
  const T = (performance.now() - game.armAnimStart) / 1000;
  const angle = armThrowCurve(T, game.armAnimFrom);
  thrower.armRef.rotation.z = angle;
  if (game.pendingThrowV0 !== null && angle >= ARM_CONTACT) launchPending();
  thrower.rotation.z = throwerLean(T);
  if (T >= ARM_ANIM_DURATION) {
    game.armAnimActive = false;
    thrower.armRef.rotation.z = 0;
    thrower.rotation.z = 0;
    // A frame gap skipped the whole contact window: launch now.
    if (game.pendingThrowV0 !== null) launchPending();
  }
}

// Restart: no swing, no pending launch, arm and lean at rest.
export function resetThrow() {
  game.pendingThrowV0 = null;
  game.armAnimActive = false;
  resetArm();
  cast.thrower.rotation.z = 0;
}

export function setupThrowInput() {
  const vp = viewportEl;
  vp.addEventListener('mousedown', onDown);
  vp.addEventListener('touchstart', onDown, { passive: true });
  window.addEventListener('mousemove', onMove);
  vp.addEventListener('touchmove', onMove, { passive: false });
  window.addEventListener('mouseup', onUp);
  vp.addEventListener('touchend', onUp);
}
