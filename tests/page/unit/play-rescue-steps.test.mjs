// The rescue scene stepped frame by frame on the real models: every object keeps
// a finite transform, and the stopped glass stands where it stopped until the
// guest picks it up.
import { test, mock, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { nonFiniteTransforms } from '../support/scene-graph.mjs';

globalThis.THREE = createRequire(import.meta.url)('three');

const { view, game, crowd } = await import('../../../page/src/globals.js');
const { buildCrowd } = await import('../../../page/src/crowd/build.js');
const { animateCrowd } = await import('../../../page/src/crowd/animate.js');
const { acquireGlass } = await import('../../../page/src/figures/glass.js');
const { pickRescue } = await import('../../../page/src/play/rescue-pick.js');
const { startRescue, updateRescue, endRescue } = await import('../../../page/src/play/rescue.js');
const { WALK_B } = await import('../../../page/src/play/timelines.js');

const FRAME_MS = 50;
const RESET_MS = 7100;
const START_MS = 10000;

afterEach(() => mock.restoreAll());

function sceneWithStoppedGlass(gx) {
  view.scene = new THREE.Scene();
  view.camera = new THREE.PerspectiveCamera(36, 1.6, 0.1, 100);
  crowd.crowdFigures.length = 0;
  game.glassPool.length = 0;
  game.rescue = null;
  buildCrowd();
  const glass = acquireGlass();
  glass.gx = gx;
  glass.position.x = gx;
  return glass;
}

for (const [ending, energy] of [['strolls home', 50], ['collapses at his fifth glass', 10]]) {
  test(`rescue in ${FRAME_MS} ms frames, the guest ${ending}: finite transforms, glass on the table until the pick-up`, () => {
    let now = START_MS;
    mock.method(performance, 'now', () => now);
    const glass = sceneWithStoppedGlass(0.5);
    const { fig } = pickRescue(game.glassPool, crowd.crowdFigures);
    fig.energy = energy;
    const onTable = { pos: glass.position.toArray(), quat: glass.quaternion.toArray() };
    startRescue(fig, glass);

    for (let t = 0; t <= RESET_MS; t += FRAME_MS) {
      now = START_MS + t;
      updateRescue();
      animateCrowd();
      if (t === RESET_MS) endRescue();
      view.scene.updateMatrixWorld();
      assert.deepEqual(nonFiniteTransforms(view.scene), [], `at ${t} ms`);
      if (t < WALK_B * 1000) {
        assert.equal(glass.visible, true, `at ${t} ms`);
        assert.deepEqual(glass.position.toArray(), onTable.pos, `at ${t} ms`);
        assert.deepEqual(glass.quaternion.toArray(), onTable.quat, `at ${t} ms`);
        assert.deepEqual(glass.scale.toArray(), [1, 1, 1], `at ${t} ms`);
      }
    }
    assert.equal(fig.downed, energy === 10);
    assert.equal(glass.gmode, 'gone');
  });
}
