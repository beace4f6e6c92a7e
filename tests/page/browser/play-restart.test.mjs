// The host's restart at any moment: everything comes back at once, the state
// goes out, and timers of the interrupted round or celebration leave the new
// round alone.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from '../../../tools/page/browser.mjs';
import {
  openPlay, mouseDrag, throwUntilOutcome, DRAGS, jump, advanceUntil, hud, sceneState, lastState,
} from '../support/play.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

const hostRestart = (page) => page.evaluate(() => window.humpenflugRestart && window.humpenflugRestart());
const close = (a, b, eps = 1e-3) => Math.abs(a - b) <= eps;

function assertFreshScene(s) {
  assert.deepEqual(s.glasses.filter((g) => g.mode !== 'gone').map((g) => [g.mode, g.gx]), [['rest', -6.4]]);
  for (const g of s.guests) {
    assert.deepEqual([g.energy, g.downed, g.busy, g.barVisible], [50, false, false, false]);
    assert.ok(close(g.pos[0], g.home[0]) && close(g.pos[2], g.home[2]));
  }
  assert.deepEqual(s.camera, [0.9, 2.9, 21]);
  assert.equal(s.armZ, 0);
  assert.equal(s.leanZ, 0);
  assert.equal(s.grin, false);
}

test('a restart during a rescue: all back at once, and the old reset leaves the next round alone', async () => {
  const game = await openPlay(browser);
  const { page } = game;
  await throwUntilOutcome(page, DRAGS.weak, 2000);
  await jump(page, 3000, 250); // the guest holds the glass
  await game.clearEvents();
  await hostRestart(page);

  const states = await game.events('state');
  assert.equal(states.length, 1, 'the new state goes out at once');
  assert.deepEqual(JSON.parse(states[0].json).throwCount, 0);
  const h = await hud(page);
  assert.deepEqual([h.credits, h.throws, h.banner, h.meter, h.prost, h.over], ['0', '0 Würfe', null, false, false, false]);
  await jump(page, 50);
  assertFreshScene(await sceneState(page));

  // A hit right away; the old round's reset comes 4.1 s from now, during its celebration.
  await throwUntilOutcome(page, DRAGS.hit, 2400);
  await jump(page, 2000, 250);
  const s = await sceneState(page);
  assert.ok(s.glasses.some((g) => g.mode === 'caught' && g.visible), 'the catcher still drinks');
  assert.equal(s.grin, true);
  await jump(page, 4000, 500);
  assert.deepEqual([(await lastState(game)).credits, (await hud(page)).throws], [20, '1 Wurf']);
  assert.deepEqual(game.pageErrors, []);
  await game.close();
});

test('a restart during a celebration: the next throw runs to its end undisturbed', async () => {
  const game = await openPlay(browser);
  const { page } = game;
  await throwUntilOutcome(page, DRAGS.hit, 2400);
  await jump(page, 500);
  await hostRestart(page);
  await jump(page, 50);
  assertFreshScene(await sceneState(page));
  assert.equal((await hud(page)).prost, false);

  // The old banner hide (1.0 s from now) and reset (2.6 s) fall into this roll.
  await mouseDrag(page, DRAGS.over);
  await jump(page, 1300);
  assert.equal((await hud(page)).meter, true, 'the meter of the new throw stays');
  await advanceUntil(page, (h) => h.banner);
  const h = await hud(page);
  assert.deepEqual(h.banner, ['Drüber hinweg!', '+0 Credits']);
  assert.deepEqual([h.credits, h.throws], ['0', '1 Wurf']);
  await game.close();
});
