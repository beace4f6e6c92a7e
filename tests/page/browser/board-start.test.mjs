// Without an answer to the start-up request the page plays on without boards:
// no board at start and no entry when a mark is reached.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from '../../../tools/page/browser.mjs';
import { startStandIn } from '../../../tools/page/highscore-stand-in.mjs';
import { throwUntilOutcome, DRAGS, jump, lastState } from '../support/play.mjs';
import { openBoardGame, untilRequests, untilSettled, settledCount, boardView, isList } from '../support/board.mjs';

// One service for the file: one page build for its address.
let browser;
let service;
before(async () => {
  browser = await launchBrowser();
  service = await startStandIn({ seed: { 200: [{ firstname: 'Resi', lastname: 'Huber', throws: 9 }] } });
});
after(async () => {
  await browser.close();
  await service.close();
});

test('a service that is down or says no at start: no board', async () => {
  // A failed request and an answer without `ok`; the other failures of a
  // request take the refused connection's path and are shown in the entry tests.
  for (const [mode, options] of [['refused', {}], ['not-ok', { error: 'Wartung' }]]) {
    await service.failWith(mode, options);
    const game = await openBoardGame(browser, service, { viewport: { width: 480, height: 300 } });
    await untilSettled(game.page, 1);
    await game.page.clock.runFor(100);
    const b = await boardView(game.page);
    assert.deepEqual([b.shows, b.rows, b.tiers], [false, [], null], mode);
    assert.deepEqual(game.pageErrors, [], mode);
    await game.close();
  }
});

test('a service that does not answer: the start-up request ends after 6 s, and 200 credits open no form', async () => {
  await service.failWith('hang', { action: 'list' });
  const before = service.requests.length;
  const game = await openBoardGame(browser, service, {
    viewport: { width: 480, height: 300 }, savedState: '{"credits":180,"throwCount":5,"nextTier":200}',
  });
  const { page } = game;
  await untilRequests(service, isList(200));
  await page.clock.runFor(5800); // 100 ms have passed while opening
  assert.equal(await settledCount(page), 0, 'still waiting just before 6 s');
  await page.clock.runFor(100);
  await untilSettled(page, 1);
  assert.equal((await boardView(page)).shows, false);

  await throwUntilOutcome(page, DRAGS.hit, 2400);
  await jump(page, 5500, 500);
  assert.equal((await boardView(page)).shows, false, 'no form at the reset');
  assert.deepEqual((await lastState(game)).nextTier, 400, 'the mark still counts');
  assert.deepEqual(service.requests.slice(before).map((r) => r.path),
    ['/humpenflug/highscore.php?action=list&tier=200'], 'nothing sent after the start-up request');
  assert.deepEqual(game.pageErrors, []);
  await game.close();
  await service.failWith(null);
});
