// Glasses that stop on the table: a front-row guest drinks them until he
// collapses at his fifth; with nobody left they stay, and the sixth ends the
// game; "Neu starten" brings everything back.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from '../../../tools/page/browser.mjs';
import {
  openPlay, mouseDrag, throwUntilOutcome, DRAGS, jump, hud, sceneState, timedEvents,
} from '../support/play.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

const RESCUED = ['Zu schwach!', 'Der Nachbar trinkt sie aus'];
const STRANDED = ['Zu schwach!', 'Keiner mehr da - sie bleibt stehen'];
const close = (a, b, eps = 1e-3) => Math.abs(a - b) <= eps;

// Throws a glass that stops on the table; returns the page time of the outcome.
const throwShort = (page, drag = DRAGS.weak) => throwUntilOutcome(page, drag, 2000);

const gulpCount = async (page) => (await timedEvents(page)).filter((e) => e.key === 'gulp').length;

// One rescue from the throw to the reset; returns the index of the guest who drank.
async function rescueRound(page) {
  await throwShort(page);
  assert.deepEqual((await hud(page)).banner, RESCUED);
  const start = await sceneState(page);
  const rescuer = start.guests.findIndex((g) => g.busy);
  assert.ok(rescuer >= 0, 'a guest sets off');
  await jump(page, 7200, 250);
  return rescuer;
}

test('a guest drinks stopped glasses and collapses at his fifth; then they stay until the game is over', async (t) => {
  const game = await openPlay(browser);
  const { page } = game;
  let rescuer;

  await t.test('the first rescue, step by step', async () => {
    await throwShort(page);
    assert.deepEqual((await hud(page)).banner, RESCUED);
    let s = await sceneState(page);
    rescuer = s.guests.findIndex((g) => g.busy);
    const glass = s.glasses.find((g) => g.mode === 'rest');
    // The nearest standing front guest goes.
    const nearest = s.guests.reduce((best, g, i) =>
      (Math.abs(g.home[0] - glass.gx) < Math.abs(s.guests[best].home[0] - glass.gx) ? i : best), 0);
    assert.equal(rescuer, nearest);
    assert.ok(s.guests.every((g) => g.barVisible), 'energy bars of the standing guests show');

    await jump(page, 2400, 100); // walked over and picked the glass up
    s = await sceneState(page);
    const g = s.guests[rescuer];
    assert.ok(close(g.pos[0], glass.gx + 0.12) && close(g.pos[2], 1.55), `stands at the table: ${g.pos}`);
    assert.ok(s.glasses.some((gl) => gl.mode === 'rest' && gl.scale < 0.8), 'holds the glass');

    await jump(page, 3200, 100); // drank it: 5.6 s in
    s = await sceneState(page);
    assert.equal(s.guests[rescuer].energy, 40);
    assert.equal(await gulpCount(page), 3);

    await jump(page, 1600, 250); // strolled home; reset at 7.1 s
    s = await sceneState(page);
    const back = s.guests[rescuer];
    assert.ok(close(back.pos[0], back.home[0]) && close(back.pos[2], back.home[2]), 'back at his place');
    assert.equal(back.busy, false);
    assert.ok(s.guests.every((gu) => !gu.barVisible), 'bars hidden at the reset');
    assert.deepEqual(s.glasses.filter((gl) => gl.mode !== 'gone').map((gl) => [gl.mode, gl.gx]), [['rest', -6.4]]);
    assert.equal((await hud(page)).throws, '1 Wurf');
  });

  await t.test('the same guest drinks the next glasses and goes down at his fifth', async () => {
    for (let n = 2; n <= 5; n++) {
      assert.equal(await rescueRound(page), rescuer, `glass ${n}`);
      const g = (await sceneState(page)).guests[rescuer];
      assert.equal(g.energy, 50 - 10 * n);
      assert.equal(g.downed, n === 5, `glass ${n}`);
    }
    const down = (await sceneState(page)).guests[rescuer];
    assert.ok(close(down.pos[1], 0.2) && close(down.rot[2], -Math.PI / 2), `lying: ${down.pos} ${down.rot}`);
    assert.equal(down.barVisible, false);
    assert.equal(await gulpCount(page), 15);
    // The next glass goes to somebody else.
    const next = await rescueRound(page);
    assert.notEqual(next, rescuer);
    assert.equal((await sceneState(page)).guests[rescuer].downed, true, 'he stays down');
  });

  await t.test('with nobody left to drink, the sixth stranded glass ends the game', async () => {
    // The other guests have had enough as well (shortcut: no need for 25 more rescues).
    await page.evaluate(() => {
      for (const f of window.__hfScene.children) if (f.isForeground) f.downed = true;
    });
    // Ever weaker throws, so that each glass stops short of the ones before.
    const pixels = [20, 18, 16, 14, 12, 10];
    for (let i = 0; i < pixels.length; i++) {
      await throwShort(page, { px: pixels[i], ms: 10, moves: 8 });
      assert.deepEqual((await hud(page)).banner, STRANDED, `glass ${i + 1}`);
      await jump(page, 1700, 250);
      assert.equal((await hud(page)).over, i === 5, `game over after glass ${i + 1}`);
    }
    const h = await hud(page);
    assert.equal(h.overText,
      '6 Maß stehen auf dem Tisch und keiner trinkt sie mehr aus. Du hast 0 Credits in 12 Würfen geschafft.');
    const s = await sceneState(page);
    assert.equal(s.glasses.filter((g) => g.mode === 'rest').length, 7, 'six stranded and the waiting one');

    // Presses do nothing while the game is over.
    await mouseDrag(page, DRAGS.hit);
    await jump(page, 1000, 250);
    assert.equal((await sceneState(page)).armZ, 0);
    assert.equal((await hud(page)).throws, '12 Würfe');
  });

  await t.test('"Neu starten" brings everything back', async () => {
    await page.click('#overRestart');
    await jump(page, 100);
    const h = await hud(page);
    assert.equal(h.over, false);
    assert.equal(h.credits, '0');
    assert.equal(h.throws, '0 Würfe');
    const s = await sceneState(page);
    assert.deepEqual(s.glasses.filter((g) => g.mode !== 'gone').map((g) => [g.mode, g.gx, g.visible]), [['rest', -6.4, true]]);
    for (const g of s.guests) {
      assert.equal(g.energy, 50);
      assert.equal(g.downed, false);
      assert.equal(g.busy, false);
      assert.ok(close(g.pos[0], g.home[0]) && close(g.pos[2], g.home[2]) && g.rot[2] === 0);
    }
    assert.deepEqual(s.camera, [0.9, 2.9, 21]);
    assert.equal(s.armZ, 0);
    await throwUntilOutcome(page, DRAGS.hit, 2400);
    assert.deepEqual((await hud(page)).banner, ['Volltreffer!', '+20 Credits']);
  });

  assert.deepEqual(game.pageErrors, []);
  await game.close();
});
