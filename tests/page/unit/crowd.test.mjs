import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';

globalThis.THREE = createRequire(import.meta.url)('three');

const { view, crowd } = await import('../../../page/src/globals.js');
const L = await import('../../../page/src/crowd/layout.js');
const { energyBarLook, ENERGY_MAX } = await import('../../../page/src/crowd/energy.js');
const { buildCrowd, resetCrowd } = await import('../../../page/src/crowd/build.js');
const { setEnergyBar, showEnergyBars, placeEnergyBars } = await import('../../../page/src/crowd/energy-bars.js');
const { animateCrowd } = await import('../../../page/src/crowd/animate.js');

const near = (a, b, eps = 1e-9) => assert.ok(Math.abs(a - b) <= eps, `${a} vs ${b}`);

// Random sources: the extremes, a repeating pattern and seeded noise.
function seeded(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s * 1664525 + 1013904223) >>> 0;
    return s / 2 ** 32;
  };
}
const SOURCES = [
  ['always 0', () => 0],
  ['always just below 1', () => 0.999999],
  ['always 0.5', () => 0.5],
  ...[1, 2, 3, 42, 1234, 99999].map((n) => [`seeded ${n}`, seeded(n)]),
];

test('clear zones line up with the catcher\'s mouth and the thrower', () => {
  near(L.CLEAR_ZONES[0].x, 4.0117, 1e-4);
  near(L.CLEAR_ZONES[1].x, -3.6065, 1e-4);
  assert.deepEqual(L.CLEAR_ZONES.map((z) => z.r), [1.5, 1.3]);
  // A point in the row covers the target exactly as seen from the home camera.
  const x = L.screenAlignedX(6.4325, 0.02, L.FG_Z);
  const slopeTarget = (6.4325 - 0.9) / (21 - 0.02);
  near((x - 0.9) / (21 - L.FG_Z), slopeTarget, 1e-12);
  assert.equal(L.inClearZone(4.0117), true);
  assert.equal(L.inClearZone(L.CLEAR_ZONES[0].x + 1.5), false); // the edge itself is outside
  assert.equal(L.inClearZone(-3.6065 - 1.29), true);
  assert.equal(L.inClearZone(0), false);
});

test('whatever the random draws: 31 guests, six in the front row, none in a clear zone', () => {
  for (const [name, random] of SOURCES) {
    const places = L.crowdLayout(random);
    assert.equal(places.length, 31, name);
    const back1 = places.slice(0, 14);
    const back2 = places.slice(14, 25);
    const front = places.slice(25);
    assert.deepEqual(back1.map((p) => p.seed), [...Array(14).keys()], name);
    assert.deepEqual(back2.map((p) => p.seed), [...Array(11).keys()].map((i) => i + 3), name);
    assert.deepEqual(front.map((p) => p.seed), [2, 3, 4, 5, 6, 7], name);
    [-5.6, -1.7, -0.4, 0.9, 2.2, 6.1].forEach((x0, i) => near(front[i].x, x0, 0.175 + 1e-9));
    for (const p of front) {
      assert.equal(L.inClearZone(p.x), false, `${name}: ${p.x}`);
      assert.ok(p.foreground && p.cheering && p.facing === Math.PI, name);
      assert.ok(p.z >= 8.5 - 1e-9 && p.z < 10.2, `${name}: z ${p.z}`);
      assert.ok(p.scale >= 0.84 && p.scale < 0.9, name);
    }
    for (const p of back1) {
      assert.ok(p.z <= -2.4 && p.z > -3.9 && p.scale >= 0.95 && p.scale < 1.07 && p.facing === 0, name);
    }
    for (const p of back2) {
      assert.ok(p.z <= -4.7 && p.z > -6.4 && p.scale >= 0.9 && p.scale < 1.02 && !p.foreground, name);
    }
    near(back1[13].x, 11.55, 0.3 + 1e-9);
    near(back2[10].x, 11.0, 0.3 + 1e-9);
    // Left to right within each row.
    for (const row of [back1, back2, front]) {
      for (let i = 1; i < row.length; i++) assert.ok(row[i].x > row[i - 1].x, name);
    }
  }
});

test('dress and props follow the seed', () => {
  const front = [2, 3, 4, 5, 6, 7].map((seed) => L.lookForSeed(seed, true));
  assert.deepEqual(front.map((l) => [l.outfit.kind, l.outfit.dress, l.hat]), [
    ['dirndl', 0x2e6b3c, false],
    ['lederhosen', null, true],
    ['lederhosen', null, false],
    ['dirndl', 0x6d4a8a, false],
    ['lederhosen', null, true],
    ['dirndl', 0x1e4c8a, false],
  ]);
  assert.deepEqual([0, 11, 22].map((s) => L.lookForSeed(s, true).phone), [true, true, true]);
  assert.equal(L.lookForSeed(11, false).phone, false);
  assert.equal(L.lookForSeed(5, true).phone, false);
  assert.equal(L.lookForSeed(4, false).hairIndex, 3);
});

test('energy bar: fill shrinks to its left end and turns from green to red', () => {
  const cases = [
    // energy, x scale, x offset, hue
    [50, 1, 0, 0.33],
    [25, 0.5, -0.18, 0.165],
    [10, 0.2, -0.288, 0.066],
    [0, 0.001, -0.36, 0],
    [80, 1, 0, 0.33],
    [-5, 0.001, -0.36, 0],
  ];
  for (const [energy, scaleX, offsetX, hue] of cases) {
    const look = energyBarLook(energy);
    near(look.scaleX, scaleX, 1e-12);
    near(look.offsetX, offsetX, 1e-12);
    near(look.hue, hue, 1e-12);
    assert.deepEqual([look.saturation, look.lightness], [0.72, 0.46]);
  }
});

function build() {
  view.scene = new THREE.Scene();
  view.camera = new THREE.PerspectiveCamera(36, 1.6, 0.1, 100);
  view.camera.position.set(0.9, 2.9, 21);
  view.camera.lookAt(0.9, 1.05, -1.5);
  crowd.crowdFigures.length = 0;
  crowd.crowdCelebrateUntil = 0;
  crowd.energyBarsVisible = false;
  buildCrowd();
  return crowd.crowdFigures;
}

let figs;
beforeEach(() => { figs = build(); });

test('the built crowd: fields, home pose, hidden energy bars', () => {
  assert.equal(figs.length, 31);
  const front = figs.filter((f) => f.isForeground);
  assert.deepEqual(front, figs.slice(25));
  for (const f of figs) {
    assert.ok(view.scene.children.includes(f));
    assert.equal(f.busy, false);
    assert.deepEqual(f.position.toArray(), f.homePos.toArray());
    assert.equal(f.rotation.y, f.baseRotY);
    assert.deepEqual(f.armPivots.map((p) => p.rotation.z), [...f.cheerBaseZ]);
    assert.equal(f.cheerPivots, f.armPivots);
    assert.deepEqual(f.mouthRef.scale.toArray(), [1, 0.5, 0.5]);
    assert.equal(f.throatRef.position.y, 1.49);
    assert.ok(f.animSpeed >= 2.4 && f.animSpeed < 4 && f.animSway >= 0.05 && f.animSway < 0.14);
  }
  for (const f of front) {
    assert.equal(f.energy, ENERGY_MAX);
    assert.equal(f.downed, false);
    assert.equal(f.energyBar.visible, false);
    assert.ok(view.scene.children.includes(f.energyBar), 'bar lives in the scene, not under the guest');
    assert.deepEqual([...f.cheerBaseZ], [-2.35, 2.35]);
  }
  assert.ok(figs.slice(0, 25).every((f) => f.energyBar === undefined));
  // Each bar has its own fill material.
  assert.equal(new Set(front.map((f) => f.energyBar.fillRef.material)).size, 6);
});

test('bars show for standing front guests only, above them and facing the camera', () => {
  const front = figs.slice(25);
  front[1].downed = true;
  showEnergyBars(true);
  assert.deepEqual(front.map((f) => f.energyBar.visible), [true, false, true, true, true, true]);
  front[0].energy = 0;
  setEnergyBar(front[0]);
  const fill = front[0].energyBar.fillRef;
  assert.equal(fill.scale.x, 0.001);
  const hsl = fill.material.color.getHSL({});
  near(hsl.h, 0, 1e-6);
  placeEnergyBars();
  const f = front[2];
  near(f.energyBar.position.y, f.position.y + 2.25 * f.scale.y, 1e-12);
  near(f.energyBar.position.x, f.position.x, 1e-12);
  assert.ok(f.energyBar.quaternion.equals(view.camera.quaternion));
  showEnergyBars(false);
  assert.ok(front.every((g) => !g.energyBar.visible));
});

test('crowd animation: calm and hype, busy and downed guests untouched', () => {
  const cheering = figs.find((f) => f.isCheering && !f.isForeground) || figs[25];
  const busy = figs[26];
  const downed = figs[27];
  busy.busy = true;
  downed.downed = true;
  busy.rotation.y = 1.234;
  busy.armPivots[0].rotation.z = 0.5;
  downed.position.y = 0.2;

  const now = 12345;
  const t = now / 1000;
  animateCrowd(now);
  let w = Math.sin(t * cheering.animSpeed + cheering.animPhase);
  near(cheering.armPivots[0].rotation.z, cheering.cheerBaseZ[0] + 0.3 * w, 1e-12);
  near(cheering.armPivots[1].rotation.z, cheering.cheerBaseZ[1] + 0.3 * w, 1e-12);
  near(cheering.position.y, Math.abs(w) * 0.09, 1e-12);
  near(cheering.rotation.y, cheering.baseRotY + cheering.animSway * Math.sin(0.6 * t + cheering.animPhase), 1e-12);

  crowd.crowdCelebrateUntil = now + 1;
  animateCrowd(now);
  w = Math.sin(t * cheering.animSpeed * 2.1 + cheering.animPhase);
  near(cheering.armPivots[0].rotation.z, cheering.cheerBaseZ[0] + 0.85 * w, 1e-12);
  near(cheering.position.y, Math.abs(w) * 0.2, 1e-12);

  const calm = figs.find((f) => !f.isCheering);
  if (calm) {
    const armZ = calm.armPivots.map((p) => p.rotation.z);
    const wc = Math.sin(t * calm.animSpeed * 2.1 + calm.animPhase);
    near(calm.position.y, Math.max(0, wc) * 0.08, 1e-12);
    assert.deepEqual(calm.armPivots.map((p) => p.rotation.z), armZ);
  }

  assert.equal(busy.rotation.y, 1.234);
  assert.equal(busy.armPivots[0].rotation.z, 0.5);
  assert.equal(downed.position.y, 0.2);
});

test('a restart puts every guest home, standing, full of energy, bars hidden', () => {
  const f = figs[28];
  f.busy = true;
  f.downed = true;
  f.energy = 0;
  f.position.set(3, 0.2, 1.55);
  f.rotation.set(0, 0.3, -Math.PI / 2);
  f.headPivot.rotation.x = 0.25;
  f.legPivots[1].rotation.x = -0.18;
  f.armPivots[1].rotation.set(0.5, 0, 0.9);
  f.mouthRef.scale.set(1.2, 0.85, 0.5);
  f.throatRef.position.y = 1.3;
  showEnergyBars(true);
  animateCrowd(5000);

  resetCrowd();
  assert.equal(crowd.energyBarsVisible, false);
  for (const g of figs) {
    assert.equal(g.busy, false);
    assert.deepEqual(g.position.toArray(), g.homePos.toArray());
    assert.deepEqual(g.rotation.toArray().slice(0, 3), [0, g.baseRotY, 0]);
    assert.deepEqual(g.armPivots.map((p) => p.rotation.toArray().slice(0, 3)),
      [[0, 0, g.cheerBaseZ[0]], [0, 0, g.cheerBaseZ[1]]]);
    assert.deepEqual(g.legPivots.map((p) => p.rotation.x), [0, 0]);
    assert.equal(g.headPivot.rotation.x, 0);
    assert.deepEqual(g.mouthRef.scale.toArray(), [1, 0.5, 0.5]);
    assert.equal(g.throatRef.position.y, 1.49);
    if (g.isForeground) {
      assert.equal(g.energy, 50);
      assert.equal(g.downed, false);
      assert.equal(g.energyBar.visible, false);
      assert.equal(g.energyBar.fillRef.scale.x, 1);
    }
  }
});
