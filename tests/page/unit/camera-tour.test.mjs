import { test, beforeEach, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';

globalThis.THREE = createRequire(import.meta.url)('three');

const { view } = await import('../../../page/src/globals.js');
const { createSceneAndCamera } = await import('../../../page/src/scene/scene.js');
const { startCameraTour, stepCameraTour, stopCameraTour } = await import('../../../page/src/scene/camera-tour.js');

const near = (a, b, eps = 1e-9) => assert.ok(Math.abs(a - b) <= eps, `${a} vs ${b}`);
const HOME = [0.9, 2.9, 21];
const HOME_LOOK = [0.9, 1.05, -1.5];

const TOUR = [
  { t: 0, pos: HOME, look: HOME_LOOK },
  { t: 1, pos: [5, 4, 10], look: [6, 1, 0] },
  { t: 2, pos: HOME, look: HOME_LOOK },
];

let now = 0;
const realNow = performance.now;
beforeEach(() => {
  now = 1000;
  performance.now = () => now;
  globalThis.window = { matchMedia: () => ({ matches: false }) };
  createSceneAndCamera();
  view.cameraTouring = false;
});
afterEach(() => {
  performance.now = realNow;
  delete globalThis.window;
});

function lookDirection() {
  return new THREE.Vector3(0, 0, -1).applyQuaternion(view.camera.quaternion);
}

function expectAt(pos, look) {
  const p = view.camera.position;
  [p.x, p.y, p.z].forEach((v, i) => near(v, pos[i], 1e-9));
  const want = new THREE.Vector3(...look).sub(new THREE.Vector3(...pos)).normalize();
  near(lookDirection().angleTo(want), 0, 1e-6);
}

test('the camera starts at home and nothing moves it without a tour', () => {
  expectAt(HOME, HOME_LOOK);
  now += 5000;
  stepCameraTour();
  expectAt(HOME, HOME_LOOK);
});

test('a tour moves the camera along its keyframes and ends exactly at home', () => {
  startCameraTour(TOUR);
  assert.equal(view.cameraTouring, true);
  now += 1000;
  stepCameraTour();
  expectAt([5, 4, 10], [6, 1, 0]);
  now += 500;
  stepCameraTour();
  expectAt([2.95, 3.45, 15.5], [3.45, 1.025, -0.75]);
  // A late last frame still lands exactly home.
  now += 3000;
  stepCameraTour();
  assert.equal(view.cameraTouring, false);
  assert.deepEqual(view.camera.position.toArray(), HOME);
  expectAt(HOME, HOME_LOOK);
});

test('a new tour replaces the running one and restarts the tour clock', () => {
  startCameraTour(TOUR);
  now += 1500;
  stepCameraTour();
  const other = [
    { t: 0, pos: [1, 1, 1], look: [0, 0, 0] },
    { t: 4, pos: [1, 1, 1], look: [0, 0, 0] },
  ];
  startCameraTour(other);
  assert.equal(view.cameraTourStart, now);
  now += 1000; // past the first tour's end, inside the second
  stepCameraTour();
  assert.equal(view.cameraTouring, true);
  expectAt([1, 1, 1], [0, 0, 0]);
});

test('stopping a tour puts the camera home at once', () => {
  startCameraTour(TOUR);
  now += 700;
  stepCameraTour();
  stopCameraTour();
  assert.equal(view.cameraTouring, false);
  expectAt(HOME, HOME_LOOK);
});

test('the tent colour follows the colour scheme read at start', () => {
  for (const [dark, color] of [[false, 0x4f3620], [true, 0x241608]]) {
    globalThis.window = { matchMedia: (q) => ({ matches: dark && q === '(prefers-color-scheme: dark)' }) };
    createSceneAndCamera();
    assert.equal(view.isDark, dark);
    assert.equal(view.scene.background.getHex(), color);
    assert.equal(view.scene.fog.color.getHex(), color);
    assert.deepEqual([view.scene.fog.near, view.scene.fog.far], [11, 40]);
  }
});
