// The catcher's celebration after a hit: grin, "PROST!", victory tour, and his
// drink of the caught glass in three gulps.

import { game, cast, crowd } from '../globals.js';
import { prostBannerEl, playSfx } from '../shell/index.js';
import { startCameraTour } from '../scene/camera-tour.js';
import { setBeerLevel } from '../figures/glass.js';
import { catcherDrinkFrame, CELEBRATE_MS, CROWD_HYPE_MS } from './timelines.js';
import { catcherDrinkPose } from './drink-poses.js';
import { VICTORY_TOUR } from './tours.js';
import { applyBlendedPose, glassGripWorld, toArray } from './glass-pose.js';

const PROST_SHOW_MS = 150;
const PROST_HIDE_MS = 2750;

export function showProst() {
  if (prostBannerEl) prostBannerEl.classList.add('show');
}

export function hideProst() {
  if (prostBannerEl) prostBannerEl.classList.remove('show');
}

function showGrin(on) {
  const c = cast.catcher;
  c.mouthNeutralRef.visible = !on;
  c.grinRef.visible = on;
  c.teethRef.visible = on;
  c.cheekLRef.visible = on;
  c.cheekRRef.visible = on;
  c.fingerRef.visible = !on; // he holds the glass instead of pointing
}

export function celebrate(caught) {
  showGrin(true);
  const now = performance.now();
  game.celebrateUntil = now + CELEBRATE_MS;
  crowd.crowdCelebrateUntil = now + CROWD_HYPE_MS;
  startCameraTour(VICTORY_TOUR);
  startDrinkAnim(caught);
  // Timers of an earlier celebration leave this one alone.
  const serial = ++game.celebrationSerial;
  const ifCurrent = (fn) => () => { if (serial === game.celebrationSerial) fn(); };
  setTimeout(ifCurrent(endCelebrate), CELEBRATE_MS);
  setTimeout(ifCurrent(showProst), PROST_SHOW_MS);
  setTimeout(ifCurrent(hideProst), PROST_HIDE_MS);
}

// Face, head, Adam's apple and pointing hand back to rest.
export function endCelebrate() {
  const c = cast.catcher;
  showGrin(false);
  c.headRef.position.y = c.headBaseY;
  c.adamsAppleRef.position.copy(c.adamsBase);
  c.pointHandRef.position.copy(c.pointHandRest);
  c.refreshPointArm();
}

function startDrinkAnim(g) {
  game.catcherGulpPlayed = -1;
  game.drinkGlass = g;
  game.drinkFromPos = toArray(g.position);
  game.drinkFromRotZ = g.rotation.z;
  game.drinkAnimActive = true;
  game.drinkAnimStart = performance.now();
}

let scratch = null;

// Frame step: the caught glass goes to his mouth and he drains it.
export function stepCatcherDrink() {
  const g = game.drinkGlass;
  if (!game.drinkAnimActive || !g) return;
  const c = cast.catcher;
  if (!scratch) scratch = { v: new THREE.Vector3(), q: new THREE.Quaternion(), e: new THREE.Euler() };
  const now = performance.now();
  const f = catcherDrinkFrame((now - game.drinkAnimStart) / 1000);

  c.updateMatrixWorld(true);
  const mouth = toArray(c.mouthNeutralRef.getWorldPosition(scratch.v));
  const pose = catcherDrinkPose(mouth, g.scale.x, f.tilt);
  const q = scratch.q.setFromEuler(scratch.e.set(0, 0, game.drinkFromRotZ));
  applyBlendedPose(g, { base: game.drinkFromPos, quat: [q.x, q.y, q.z, q.w] }, pose, f.F);

  if (f.gulp >= 0) {
    if (f.gulp !== game.catcherGulpPlayed) {
      game.catcherGulpPlayed = f.gulp;
      playSfx('gulp');
    }
    setBeerLevel(g, f.beer, true);
    c.adamsAppleRef.position.copy(c.adamsBase).addScaledVector(c.adamsDir, f.adamsOffset);
  }

  if (now < game.celebrateUntil) {
    g.updateMatrixWorld();
    const grip = glassGripWorld(g);
    const local = c.worldToLocal(scratch.v.set(grip[0], grip[1], grip[2]));
    c.pointHandRef.position.copy(c.pointHandRest).lerp(local, f.F);
    c.refreshPointArm();
  }
}

// Frame step after the camera tour: head bob while celebrating, else an
// impatient tap of the pointing hand while the game waits for a throw.
export function stepCatcherMood() {
  const c = cast.catcher;
  const now = performance.now();
  if (now < game.celebrateUntil) {
    c.headRef.position.y = c.headBaseY + 0.028 * Math.sin(0.009 * now);
  } else if (game.state === 'idle') {
    c.pointHandRef.position.y = c.pointHandBaseY + 0.018 * Math.sin(0.006 * now);
    c.refreshPointArm();
  }
}
