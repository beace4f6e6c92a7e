// A hit and a rescue in the real page, stepped in small frames: after every
// frame each object of the scene (and the camera) has a finite transform, the
// caught glass stays at the catcher's mouth while he drinks, and the glass
// that stopped on the table stands there until the guest picks it up.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from '../../../tools/page/browser.mjs';
import { nonFiniteTransforms } from '../support/scene-graph.mjs';
import { openPlay, throwUntilOutcome, DRAGS, jump } from '../support/play.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

const FRAME_MS = 50;
const MOUTH = [6.4325, 0.4511, 0.3]; // the catcher's mouth in the world
const PICK_UP_MS = 1850;

// Faulty transforms and every glass, read after the frame just drawn.
const look = (page) => page.evaluate(`(() => {
  const nonFiniteTransforms = ${nonFiniteTransforms};
  const scene = window.__hfScene;
  return {
    bad: [...nonFiniteTransforms(scene), ...nonFiniteTransforms(window.__hfCamera)],
    glasses: scene.children.filter((o) => 'gmode' in o).map((g) => ({
      mode: g.gmode, visible: g.visible, pos: g.position.toArray(),
      quat: g.quaternion.toArray(), scale: g.scale.toArray(),
    })),
  };
})()`);

// Steps the paused clock frame by frame for ms; check(state, t) after each.
async function stepThrough(page, ms, check) {
  for (let t = FRAME_MS; t <= ms; t += FRAME_MS) {
    await jump(page, FRAME_MS);
    const state = await look(page);
    assert.deepEqual(state.bad, [], `non-finite transforms at ${t} ms`);
    check(state, t);
  }
}

test('a hit and a rescue in 50 ms frames: finite transforms throughout, the glasses where they belong', async () => {
  const game = await openPlay(browser);
  const { page } = game;

  // Celebration and the catcher's drink to the reset at 3.1 s, then the rest
  // of the victory tour (the camera is checked all along) in big steps.
  await throwUntilOutcome(page, DRAGS.hit, 2400);
  const caught = (await look(page)).glasses.findIndex((g) => g.mode === 'caught');
  assert.ok(caught >= 0);
  await stepThrough(page, 3200, ({ glasses }, t) => {
    const g = glasses[caught];
    if (t < 400 || t >= 3050) return;
    assert.ok(g.visible, `caught glass shows at ${t} ms`);
    assert.ok(Math.hypot(...g.pos.map((v, i) => v - MOUTH[i])) < 1, `glass at his mouth at ${t} ms: ${g.pos}`);
  });
  await jump(page, 2100, 500);
  assert.deepEqual((await look(page)).bad, [], 'after the victory tour');

  // The rescue through to the reset at 7.1 s.
  await throwUntilOutcome(page, DRAGS.weak, 2000);
  const start = (await look(page)).glasses;
  const stopped = start.findIndex((g) => g.mode === 'rest' && g.pos[0] > -6);
  assert.ok(stopped >= 0, 'a glass stopped on the table');
  const onTable = start[stopped];
  assert.equal(onTable.pos[1], 1.02);
  await stepThrough(page, 7200, ({ glasses }, t) => {
    const g = glasses[stopped];
    if (t < PICK_UP_MS - FRAME_MS) {
      assert.deepEqual(g, onTable, `stopped glass unmoved on the table at ${t} ms`);
    } else if (t < 7100 - FRAME_MS) {
      assert.ok(g.visible && g.mode === 'rest', `rescued glass shows at ${t} ms`);
    }
  });
  assert.deepEqual(game.pageErrors, []);
  await game.close();
});
