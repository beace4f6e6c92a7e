// Credits and marks over several real hits.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from '../../../tools/page/browser.mjs';
import { openPlay, throwUntilOutcome, DRAGS, jump, hud, lastState } from '../support/play.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

// One hit and everything after it until the next throw is possible.
async function playHit(page) {
  await throwUntilOutcome(page, DRAGS.hit, 2400);
  assert.deepEqual((await hud(page)).banner, ['Volltreffer!', '+20 Credits']);
  await jump(page, 5500, 500); // celebration, reset, victory tour
}

test('ten hits in a row reach 200 credits and the next mark of 400', async () => {
  const game = await openPlay(browser);
  const { page } = game;
  for (let i = 1; i <= 10; i++) {
    await playHit(page);
    const h = await hud(page);
    assert.equal(h.credits, String(20 * i));
    assert.equal(h.throws, i === 1 ? '1 Wurf' : `${i} Würfe`);
    const saved = await lastState(game);
    assert.equal(saved.nextTier, i < 10 ? 200 : 400, `after hit ${i}`);
  }
  assert.deepEqual(await lastState(game), {
    credits: 200, throwCount: 10, nextTier: 400, muted: false, first: '', last: '', contest: false,
  });
  assert.deepEqual(game.pageErrors, []);
  await game.close();
});

test('without a board the waiting entry is dropped at the reset, so the next hit takes the next mark', async () => {
  const game = await openPlay(browser, { savedState: '{"credits":380,"throwCount":30,"nextTier":200}' });
  const { page } = game;
  await playHit(page);
  assert.equal((await lastState(game)).nextTier, 400);
  await playHit(page);
  const saved = await lastState(game);
  assert.deepEqual([saved.credits, saved.throwCount, saved.nextTier], [420, 32, 600]);
  await game.close();
});
