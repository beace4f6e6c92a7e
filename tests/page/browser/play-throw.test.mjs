// The throw in the real page: real drags of known speed under the paused
// clock give the outcome, the sounds, the scenes and the saved state.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from '../../../tools/page/browser.mjs';
import {
  openPlay, mouseDrag, touchDrag, DRAGS, jump, advanceUntil, hud, sceneState, timedEvents, lastState, speedOf,
} from '../support/play.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

// The swing reaches the glass about 0.05 to 0.08 s after release.
const CONTACT = 100;

function assertMeterShows(h, drag) {
  assert.ok(Math.abs(parseFloat(h.fill) - (100 * speedOf(drag.px, drag.ms)) / 14) < 1e-3, h.fill);
}

test('a hit: banner, applause, PROST, three gulps at their times, credits saved', async () => {
  const game = await openPlay(browser);
  const { page } = game;
  await mouseDrag(page, DRAGS.hit);

  // The arm swings through the glass; the thrower leans in.
  await jump(page, CONTACT);
  const swing = await sceneState(page);
  assert.ok(swing.armZ > 0.42, `arm forward at ${swing.armZ}`);
  assert.ok(swing.leanZ < 0, 'leans into the push');
  let h = await hud(page);
  assert.equal(h.meter, true);
  assertMeterShows(h, DRAGS.hit);
  // The band of speeds that reach the mouth, on the same scale.
  assert.deepEqual(h.band.map((v) => Math.round(parseFloat(v) * 1000) / 1000), [52.158, 6.521]);

  const caughtAt = await advanceUntil(page, (s) => s.banner);
  h = await hud(page);
  assert.deepEqual(h.banner, ['Volltreffer!', '+20 Credits']);
  assert.equal(h.miss, false);
  assert.equal(h.credits, '20');
  assert.equal(h.throws, '1 Wurf');
  const caught = await sceneState(page);
  assert.equal(caught.grin, true);
  assert.ok(caught.glasses.some((g) => g.mode === 'caught'));

  await jump(page, 200);
  assert.equal((await hud(page)).prost, true, 'PROST shows from 150 ms');
  await jump(page, 1400);
  h = await hud(page);
  assert.equal(h.banner, null, 'banner hidden 1500 ms after the outcome');
  assert.equal(h.meter, false);
  await jump(page, 1200);
  assert.equal((await hud(page)).prost, false, 'PROST gone at 2750 ms');

  const sounds = (await timedEvents(page)).filter((e) => e.id === 'sfx');
  assert.deepEqual(sounds.map((e) => e.key), ['applaus', 'gulp', 'gulp', 'gulp']);
  assert.equal(sounds[0].t, caughtAt);
  // First frame at or after 0.3 s, 1.083 s and 1.867 s after the catch.
  assert.deepEqual(sounds.slice(1).map((e) => e.t - caughtAt), [300, 1100, 1900]);

  await jump(page, 1000);
  const saved = await lastState(game);
  assert.deepEqual([saved.credits, saved.throwCount, saved.nextTier], [20, 1, 200]);
  assert.deepEqual(game.pageErrors, []);
  await game.close();
});

test('after a hit the next throw waits for the victory tour to end', async () => {
  const game = await openPlay(browser);
  const { page } = game;
  await mouseDrag(page, DRAGS.hit);
  const caughtAt = await advanceUntil(page, (s) => s.banner);
  await jump(page, 4000, 500); // reset done at 3.1 s, tour runs until 5.25 s
  await mouseDrag(page, DRAGS.over);
  await jump(page, 3000, 250);
  assert.equal((await sceneState(page)).armZ, 0, 'the arm did not wind up');
  assert.equal((await hud(page)).throws, '1 Wurf', 'no second round');
  const now = await page.evaluate(() => performance.now());
  assert.ok(now - caughtAt > 5250);
  await mouseDrag(page, DRAGS.over);
  await advanceUntil(page, (s) => s.banner);
  assert.deepEqual((await hud(page)).banner, ['Drüber hinweg!', '+0 Credits']);
  await game.close();
});

test('over the catcher: the glass breaks once, and the next throw is accepted after 1.5 s', async () => {
  const game = await openPlay(browser);
  const { page } = game;
  await mouseDrag(page, DRAGS.over);
  const endAt = await advanceUntil(page, (s) => s.banner);
  let h = await hud(page);
  assert.deepEqual(h.banner, ['Drüber hinweg!', '+0 Credits']);
  assert.equal(h.miss, true);
  assert.equal(h.credits, '0');
  const sfx = (await timedEvents(page)).filter((e) => e.id === 'sfx');
  assert.deepEqual(sfx.map((e) => e.key), ['glasbruch']);
  assert.ok(sfx[0].t <= endAt);
  const glasses = (await sceneState(page)).glasses.filter((g) => g.mode !== 'gone');
  assert.deepEqual(glasses.map((g) => [g.mode, g.gx]), [['rest', -6.4]], 'fresh glass, broken one retired');

  await jump(page, 1500);
  h = await hud(page);
  assert.equal(h.banner, null);
  await mouseDrag(page, DRAGS.weak);
  await jump(page, CONTACT);
  assert.equal((await hud(page)).meter, true, 'the next throw is under way');
  await game.close();
});

test('a finger drag throws like a mouse drag', async () => {
  const game = await openPlay(browser, { hasTouch: true });
  const { page } = game;
  await touchDrag(page, DRAGS.hit);
  await advanceUntil(page, (s) => s.banner);
  const h = await hud(page);
  assertMeterShows(h, DRAGS.hit);
  assert.deepEqual(h.banner, ['Volltreffer!', '+20 Credits']);
  await game.close();
});

test('clicks, tiny and leftward drags throw nothing; presses during the swing do nothing', async () => {
  const game = await openPlay(browser);
  const { page } = game;
  const drags = [
    { px: 0, ms: 10, moves: 3 },   // a click that moves nothing
    { px: 1, ms: 10, moves: 4 },   // 4 px in all: too small to throw
    { px: -20, ms: 10, moves: 6 }, // leftward
  ];
  for (const d of drags) {
    await mouseDrag(page, d);
    await jump(page, 700, 100);
    assert.equal((await sceneState(page)).armZ, 0, JSON.stringify(d));
    assert.equal((await hud(page)).meter, false, JSON.stringify(d));
  }

  // Release a hit; before the hand reaches the glass, try a hard throw.
  await mouseDrag(page, DRAGS.hit);
  await mouseDrag(page, DRAGS.over);
  await advanceUntil(page, (s) => s.banner);
  const h = await hud(page);
  assert.deepEqual(h.banner, ['Volltreffer!', '+20 Credits']);
  assertMeterShows(h, DRAGS.hit);
  assert.equal(h.throws, '1 Wurf');
  await game.close();
});
