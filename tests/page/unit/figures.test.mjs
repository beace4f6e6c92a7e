import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';

// The model builders use the THREE global, as in the page.
globalThis.THREE = createRequire(import.meta.url)('three');

const { view, game, cast } = await import('../../../page/src/globals.js');
const M = await import('../../../page/src/figures/measures.js');
const { setBeerLevel } = await import('../../../page/src/figures/beer-level.js');
const { acquireGlass, retireGlass } = await import('../../../page/src/figures/glass.js');
const { buildCatcher } = await import('../../../page/src/figures/catcher.js');
const { buildThrower } = await import('../../../page/src/figures/thrower.js');

const near = (a, b, eps = 1e-9) => assert.ok(Math.abs(a - b) <= eps, `${a} vs ${b}`);

beforeEach(() => {
  view.scene = new THREE.Scene();
  game.glassPool.length = 0;
});

test('table measures and the catch target', () => {
  near(M.TABLE_LEFT_X, -6.7);
  near(M.TABLE_LEN, 12.7);
  near(M.TABLE_CENTER_X, -0.35);
  near(M.GLASS_REST_Y, 1.02);
  near(M.MOUTH_X, 6.4325);
  near(M.MOUTH_Y, 0.45108225);
  near(M.MOUTH_Y - M.GLASS_REST_Y, -0.56891775);
});

test('the catch target is where the built catcher has his mouth', () => {
  const catcher = buildCatcher();
  assert.equal(cast.catcher, catcher);
  assert.ok(view.scene.children.includes(catcher));
  catcher.updateMatrixWorld(true);
  const mouth = catcher.mouthNeutralRef.getWorldPosition(new THREE.Vector3());
  near(mouth.x, M.MOUTH_X, 1e-6);
  near(mouth.y, M.MOUTH_Y, 1e-6);
  near(catcher.mouthWorldOffset.x, -0.0675, 1e-9);
  near(catcher.mouthWorldOffset.y, 0.45108225, 1e-9);
  // Adam's apple rest position and direction.
  near(catcher.adamsBase.x, 0.17);
  near(catcher.adamsBase.y, 0.36059, 1e-9);
  near(catcher.adamsBase.z, 0.10037, 1e-9);
  assert.deepEqual(catcher.adamsDir.toArray(), [...M.FACE_N]);
  // The celebration parts start hidden, the resting mouth and finger shown.
  for (const k of ['grinRef', 'teethRef', 'cheekLRef', 'cheekRRef']) assert.equal(catcher[k].visible, false, k);
  assert.equal(catcher.mouthNeutralRef.visible, true);
  assert.equal(catcher.fingerRef.visible, true);
});

test('catcher\'s face: teeth, nose and moustache face along faceN; mouth and grin unturned, brows tilted about z only', () => {
  const catcher = buildCatcher();
  const parts = (type, size) => catcher.headRef.children.filter((m) => m.geometry && m.geometry.type === type
    && Object.entries(size).every(([k, v]) => m.geometry.parameters[k] === v));
  const faceN = new THREE.Vector3(...M.FACE_N);
  const facing = [
    // name, meshes, the local axis that must point out of the face
    ['teeth', [catcher.teethRef], [0, 0, 1]],
    ['moustache', parts('BoxGeometry', { width: 0.06, height: 0.022 }), [0, 0, 1]],
    ['nose', parts('ConeGeometry', { radius: 0.032 }), [0, 1, 0]],
  ];
  for (const [name, meshes, axis] of facing) {
    assert.ok(meshes.length > 0, name);
    for (const m of meshes) {
      const out = new THREE.Vector3(...axis).applyQuaternion(m.quaternion);
      near(out.distanceTo(faceN), 0, 1e-3);
    }
  }
  for (const m of [catcher.mouthNeutralRef, catcher.grinRef]) assert.deepEqual(m.quaternion.toArray(), [0, 0, 0, 1]);
  const brows = parts('BoxGeometry', { width: 0.075, height: 0.018 }).sort((a, b) => a.position.x - b.position.x);
  assert.deepEqual(brows.map((b) => b.rotation.toArray().slice(0, 3)), [[0, 0, -0.35], [0, 0, 0.35]], 'left, right');
});

test('the pointing arm follows and stretches to the hand', () => {
  const catcher = buildCatcher();
  const S = new THREE.Vector3(0.5, 0.42, 0.22);
  const arm = catcher.children.find((c) => c.geometry && c.geometry.parameters
    && c.geometry.parameters.radiusTop === 0.075 && c.geometry.parameters.height > 0.5);
  const restLen = catcher.pointHandRest.distanceTo(S);
  near(arm.scale.y, 1);
  catcher.pointHandRef.position.set(0.1, 0.9, 0.5);
  catcher.refreshPointArm();
  const hand = catcher.pointHandRef.position;
  near(arm.scale.y, hand.distanceTo(S) / restLen, 1e-12);
  const mid = S.clone().add(hand).multiplyScalar(0.5);
  near(arm.position.distanceTo(mid), 0, 1e-12);
  const axis = new THREE.Vector3(0, 1, 0).applyQuaternion(arm.quaternion);
  near(axis.angleTo(hand.clone().sub(S)), 0, 1e-6);
  assert.equal(catcher.pointHandBaseY, 0.58);
});

test('the thrower stands beside the table with his arm at rest', () => {
  const thrower = buildThrower();
  assert.equal(cast.thrower, thrower);
  near(thrower.position.x, -7.12);
  assert.equal(thrower.position.z, 0);
  assert.equal(thrower.rotation.y, 0.32);
  assert.equal(thrower.scale.x, 1.35);
  assert.equal(thrower.armRef.rotation.z, 0);
  // Positive swing moves the hand towards +x, along the table.
  thrower.armRef.rotation.z = 0.42;
  thrower.updateMatrixWorld(true);
  const hand = thrower.armRef.localToWorld(new THREE.Vector3(0, -0.5, 0));
  thrower.armRef.rotation.z = 0;
  thrower.updateMatrixWorld(true);
  const restHand = thrower.armRef.localToWorld(new THREE.Vector3(0, -0.5, 0));
  assert.ok(hand.x > restHand.x + 0.2, `${hand.x} vs ${restHand.x}`);
});

function fakeGlass() {
  const part = () => ({ visible: true, position: { y: 0 }, scale: { y: 1 } });
  return { beerRef: part(), foamRef: part() };
}

test('beer level: upright and tipped, foam thresholds, clamping', () => {
  const cases = [
    // f, drinking, beer scale y, beer y, foam visible, foam y
    [1, false, 1, 0.25, true, 0.51],
    [0, false, 0.02, 0.02, false, 0.05],
    [0.11, false, 0.11, 0.02 + 0.23 * 0.11, false, null],
    [0.11, true, 0.11, 0.48 - 0.23 * 0.11, true, 0.505],
    [0.1, true, 0.1, 0.48 - 0.023, false, 0.505],
    [1.5, false, 1, 0.25, true, 0.51],
    [-1, true, 0.02, 0.48, false, 0.505],
  ];
  for (const [f, drinking, scale, beerY, foamShown, foamY] of cases) {
    const g = fakeGlass();
    setBeerLevel(g, f, drinking);
    const label = `f=${f} drinking=${drinking}`;
    near(g.beerRef.scale.y, scale, 1e-12);
    near(g.beerRef.position.y, beerY, 1e-12);
    assert.equal(g.foamRef.visible, foamShown, label);
    if (foamY !== null) near(g.foamRef.position.y, foamY, 1e-12);
  }
});

test('glass pool: reuse the earliest retired glass, grow only when none is free', () => {
  const a = acquireGlass();
  assert.equal(game.glassPool.length, 1);
  assert.ok(view.scene.children.includes(a));
  // A reset glass stands upright and full at the thrower's end.
  assert.deepEqual(a.position.toArray(), [-6.4, 1.02, 0]);
  assert.deepEqual([a.gx, a.gy, a.gv, a.gvy, a.grot, a.gmode], [-6.4, 1.02, 0, 0, 0, 'rest']);
  near(a.foamRef.position.y, 0.51, 1e-12);
  assert.equal(a.foamRef.visible, true);
  assert.equal(a.children.length, 7);

  const b = acquireGlass();
  const c = acquireGlass();
  assert.equal(game.glassPool.length, 3);
  assert.notEqual(a, b);

  // Dirty two glasses, retire them, and get the earlier one back fully reset.
  for (const g of [c, b]) {
    g.gx = 3; g.gv = 4; g.gvy = -2; g.grot = 1.2; g.gmode = 'floor';
    g.rotation.set(0, 0, 1.2); g.scale.setScalar(0.5);
    setBeerLevel(g, 0.1, true);
    retireGlass(g);
    assert.equal(g.gmode, 'gone');
    assert.equal(g.visible, false);
    assert.equal(g.gv, 0);
  }
  const again = acquireGlass();
  assert.equal(again, b);
  assert.equal(game.glassPool.length, 3);
  assert.equal(again.visible, true);
  assert.deepEqual(again.rotation.toArray().slice(0, 3), [0, 0, 0]);
  assert.deepEqual(again.scale.toArray(), [1, 1, 1]);
  assert.deepEqual([again.gx, again.gv, again.gvy, again.grot, again.gmode], [-6.4, 0, 0, 0, 'rest']);
  assert.equal(again.beerRef.scale.y, 1);
  assert.equal(acquireGlass(), c);
  assert.equal(acquireGlass(), game.glassPool[3]);
  // All glasses share geometry and materials.
  assert.equal(a.beerRef.geometry, c.beerRef.geometry);
  assert.equal(a.beerRef.material, c.beerRef.material);
});

test('merged parts keep every box where a separate mesh would put it', async () => {
  const { mergeParts } = await import('../../../page/src/figures/merge.js');
  const box = new THREE.BoxGeometry(0.026, 0.085, 0.024);
  const parts = [
    { geometry: box },
    { geometry: box, x: 0.03, y: -0.0375, rotZ: 0.55 },
    { geometry: box, x: -0.045, y: -0.005, z: 0.005, rotZ: -1.05 },
  ];
  const merged = mergeParts(parts);
  const count = box.attributes.position.count;
  assert.equal(merged.attributes.position.count, 3 * count);
  assert.equal(merged.index.count, 3 * box.index.count);
  const v = new THREE.Vector3();
  parts.forEach((p, k) => {
    const m = new THREE.Mesh(box);
    m.position.set(p.x || 0, p.y || 0, p.z || 0);
    m.rotation.z = p.rotZ || 0;
    m.updateMatrixWorld(true);
    for (let i = 0; i < count; i++) {
      v.fromBufferAttribute(box.attributes.position, i).applyMatrix4(m.matrixWorld);
      const got = new THREE.Vector3().fromBufferAttribute(merged.attributes.position, k * count + i);
      assert.ok(got.distanceTo(v) < 1e-7, `part ${k} vertex ${i}`);
    }
    // Faces of later parts point at their own vertices.
    const first = merged.index.array[k * box.index.count];
    assert.equal(first, box.index.array[0] + k * count);
  });
});
