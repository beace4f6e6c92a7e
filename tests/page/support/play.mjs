// Browser-test helpers for playing the game: real mouse and touch drags under
// the paused clock, event times, and a read-only look at the scene graph.
//
// The scene is found without any hook in the page: after load, three.js's
// matrix update is wrapped so that it remembers the scene and camera drawn. Models are
// recognised by the fields the game keeps on them (glasses by `gmode`, guests
// by `isForeground`, the thrower by `armRef`, the catcher by `grinRef`).

import { openGame } from '../../../tools/page/browser.mjs';

export const TINY_VIEW = { width: 240, height: 150 };
export const FRAME_MS = 1000 / 60;
const DRAG_Y = 100;
const DRAG_X0 = 10;

// Launch speed of a drag: px / ms * 0.055 * 60 units per second.
export const speedOf = (px, ms) => (px / ms) * 3.3;

// Drags of known speed, all with 10 ms between moves.
export const DRAGS = {
  hit: { px: 24, ms: 10, moves: 8 },     // 7.92 units/s: caught
  weak: { px: 20, ms: 10, moves: 8 },    // 6.6 units/s: stops on the table
  over: { px: 30, ms: 10, moves: 6 },    // 9.9 units/s: flies past the catcher
};

function captureScene() {
  if (window.__hfTimed) return;
  // The renderer brings the scene and the camera up to date before each frame.
  const update = THREE.Object3D.prototype.updateMatrixWorld;
  THREE.Object3D.prototype.updateMatrixWorld = function (force) {
    if (this.isScene) window.__hfScene = this;
    else if (this.isCamera && !this.parent) window.__hfCamera = this;
    return update.call(this, force);
  };
  // Every request to the host with the page time it was made at.
  window.__hfTimed = [];
  const backend = window.__JUCE__ && window.__JUCE__.backend;
  if (backend) {
    const emit = backend.emitEvent;
    backend.emitEvent = function (id, payload) {
      window.__hfTimed.push({ id, key: payload && payload.key, t: performance.now() });
      return emit.call(this, id, payload);
    };
  }
}

// Play tests read the scene graph and the HUD, so the page draws nothing.
export async function openPlay(browser, options = {}) {
  const game = await openGame(browser, { viewport: TINY_VIEW, draws: false, ...options });
  await game.page.evaluate(captureScene);
  await advance(game.page, 100);
  return game;
}

// Advances the paused clock in pieces, so every frame in between runs (60 per s).
export async function advance(page, ms) {
  let left = ms;
  while (left > 0) {
    const step = Math.min(250, left);
    await page.clock.runFor(step);
    left -= step;
  }
}

// Advances in jumps of frameMs: one frame per jump, timers fire when due.
// The software renderer is slow, so long scenes run at 20 frames per second
// (the physics step is then its largest, 0.05 s) or, while waiting, in a few
// big jumps.
export async function jump(page, ms, frameMs = 50) {
  let left = ms;
  while (left > 0) {
    const step = Math.min(frameMs, left);
    await page.clock.fastForward(step);
    left -= step;
  }
}

// A mouse drag to the right with `moves` steps of `px` pixels every `ms`
// milliseconds; the clock runs between the moves, so the page measures
// exactly that speed. Returns the page time of the release.
export async function mouseDrag(page, { px, ms, moves }) {
  await page.mouse.move(DRAG_X0, DRAG_Y);
  await page.mouse.down();
  for (let i = 1; i <= moves; i++) {
    await page.clock.runFor(ms);
    await page.mouse.move(DRAG_X0 + i * px, DRAG_Y);
  }
  await page.mouse.up();
  return page.evaluate(() => performance.now());
}

// Throws with a mouse drag and runs the clock until the round's banner shows:
// `flightMs` in plain frames first, while the glass is surely still under way,
// then frame by frame with a look at the HUD. Returns the page time of the outcome.
export async function throwUntilOutcome(page, drag, flightMs) {
  await mouseDrag(page, drag);
  await jump(page, flightMs);
  return advanceUntil(page, (h) => h.banner);
}

// The same drag with a finger (the page must have been opened with hasTouch).
export async function touchDrag(page, { px, ms, moves }) {
  const cdp = await page.context().newCDPSession(page);
  const point = (x) => [{ x, y: DRAG_Y, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(DRAG_X0) });
  for (let i = 1; i <= moves; i++) {
    await page.clock.runFor(ms);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(DRAG_X0 + i * px) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  return page.evaluate(() => performance.now());
}

// Requests to the host with their page times: [{ id, key, t }].
export function timedEvents(page) {
  return page.evaluate(() => window.__hfTimed);
}

// What a player would see of the game's state, read from the scene graph.
export function sceneState(page) {
  return page.evaluate(() => {
    const scene = window.__hfScene;
    const camera = window.__hfCamera;
    const kids = scene.children;
    const r = (v) => Math.round(v * 1e4) / 1e4;
    const xyz = (v) => [r(v.x), r(v.y), r(v.z)];
    const thrower = kids.find((o) => o.armRef);
    const catcher = kids.find((o) => o.grinRef);
    return {
      glasses: kids.filter((o) => 'gmode' in o).map((g) => ({
        mode: g.gmode, gx: r(g.gx), visible: g.visible, pos: xyz(g.position), scale: r(g.scale.x),
      })),
      guests: kids.filter((o) => o.isForeground).map((f) => ({
        x: r(f.position.x), pos: xyz(f.position), rot: xyz(f.rotation), home: xyz(f.homePos),
        energy: r(f.energy), downed: f.downed, busy: f.busy, barVisible: f.energyBar.visible,
      })),
      armZ: r(thrower.armRef.rotation.z),
      leanZ: r(thrower.rotation.z),
      grin: catcher.grinRef.visible,
      camera: xyz(camera.position),
    };
  });
}

// DOM texts and classes of the HUD.
export function hud(page) {
  return page.evaluate(() => {
    const el = (id) => document.getElementById(id);
    const has = (id, c) => el(id).classList.contains(c);
    return {
      credits: el('credits').textContent,
      throws: el('throwCount').textContent,
      banner: has('resultBanner', 'show')
        ? [...el('resultBanner').children].map((c) => c.textContent) : null,
      miss: has('resultBanner', 'miss'),
      prost: has('prostBanner', 'show'),
      meter: has('swingMeter', 'show'),
      fill: el('swingFill').style.width,
      band: [el('sweetspot').style.left, el('sweetspot').style.width],
      over: has('overLayer', 'show'),
      overText: el('overSub').textContent,
    };
  });
}

// Advances frame by frame (frameMs apart) until cond(hud) holds; returns the page time.
export async function advanceUntil(page, cond, { limitMs = 20000, frameMs = 50 } = {}) {
  for (let spent = 0; spent < limitMs; spent += frameMs) {
    if (cond(await hud(page))) return page.evaluate(() => performance.now());
    await page.clock.fastForward(frameMs);
  }
  throw new Error('condition not reached');
}

// The game's last state text sent to the host, parsed.
export async function lastState(game) {
  const states = await game.events('state');
  return JSON.parse(states[states.length - 1].json);
}
