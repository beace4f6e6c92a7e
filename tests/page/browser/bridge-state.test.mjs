// Host bridge in the real page: the state exchange with the host and the restore.
// Only timers matter here, so the clock jumps (fastForward) instead of running
// every frame; a small view keeps the software renderer quick.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openGame } from '../../../tools/page/browser.mjs';

const FRESH = '{"credits":0,"throwCount":0,"nextTier":200,"muted":false,"first":"","last":"","contest":false}';
const SMALL_VIEW = { width: 480, height: 300 };

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

const open = (options = {}) => openGame(browser, { viewport: SMALL_VIEW, ...options });

function ticket(page) {
  return page.evaluate(() => [
    document.getElementById('credits').textContent,
    document.getElementById('throwCount').textContent,
  ]);
}

// One save check of the bridge.
const nextCheck = (page) => page.clock.fastForward(1000);

test('first state event carries the fresh state, or the coerced saved one', async () => {
  const cases = [
    // [saved text, expected first state text, expected ticket]
    ['', FRESH, ['0', '0 Würfe']],
    ['kein json {', FRESH, ['0', '0 Würfe']],
    ['{"credits":-5,"throwCount":2.9,"nextTier":150}', FRESH.replace('"throwCount":0', '"throwCount":2'), ['0', '2 Würfe']],
    ['{"credits":"120","throwCount":1,"nextTier":400,"muted":false,"first":"Anna","last":"","contest":true}',
      '{"credits":120,"throwCount":1,"nextTier":400,"muted":false,"first":"","last":"","contest":false}', ['120', '1 Wurf']],
    ['{"credits":260,"throwCount":19,"nextTier":400,"muted":true,"first":"Jürgen","last":"Maß","contest":1}',
      '{"credits":260,"throwCount":19,"nextTier":400,"muted":true,"first":"Jürgen","last":"Maß","contest":true}', ['260', '19 Würfe']],
  ];
  for (const [saved, expected, shown] of cases) {
    const game = await open({ savedState: saved });
    assert.deepEqual(await game.events(), [{ id: 'state', payload: { json: expected } }], saved);
    assert.deepEqual(await ticket(game.page), shown, saved);
    assert.deepEqual(game.pageErrors, []);
    await game.close();
  }
});

test('state goes out only on change: periodic checks, host restart, pagehide', async () => {
  const game = await open();
  const { page } = game;
  const mutedFlags = async () => (await game.events('state')).map((p) => JSON.parse(p.json).muted);

  for (let i = 0; i < 3; i++) await nextCheck(page);
  assert.deepEqual(await mutedFlags(), [false], 'no change, no event');

  // a restart of a game in its initial state changes nothing
  await page.evaluate(() => window.humpenflugRestart && window.humpenflugRestart());
  assert.deepEqual(await mutedFlags(), [false], 'restart of a fresh game');

  // muted and unmuted again within one check: nothing to send
  await page.click('#muteBtn');
  await page.click('#muteBtn');
  await nextCheck(page);
  assert.deepEqual(await mutedFlags(), [false], 'undone change');

  // several changes within one check go out as one event with the latest text
  await page.click('#muteBtn');
  await page.click('#muteBtn');
  await page.click('#muteBtn');
  await nextCheck(page);
  assert.deepEqual(await mutedFlags(), [false, true]);
  await nextCheck(page);
  assert.deepEqual(await mutedFlags(), [false, true]);

  // pagehide sends a pending change at once
  await page.click('#muteBtn');
  await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
  assert.deepEqual(await mutedFlags(), [false, true, false]);
  assert.deepEqual(game.pageErrors, []);
  await game.close();
});

test('host restart of a played game sends the new state at once', async () => {
  const game = await open({
    savedState: '{"credits":300,"throwCount":20,"nextTier":400,"muted":true,"first":"A","last":"B","contest":false}',
  });
  await game.page.evaluate(() => window.humpenflugRestart && window.humpenflugRestart());
  const states = (await game.events('state')).map((p) => p.json);
  // the score starts again; mute and the board name stay
  assert.deepEqual(states.slice(1),
    ['{"credits":0,"throwCount":0,"nextTier":200,"muted":true,"first":"A","last":"B","contest":false}']);
  assert.deepEqual(await ticket(game.page), ['0', '0 Würfe']);
  await game.close();
});
