// Effect requests from real play: a glass thrown too hard breaks on the floor.
// Frames matter here (the physics), so the clock runs frame by frame; nothing
// is drawn, as no pixel is looked at.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openGame } from '../../../tools/page/browser.mjs';

const TINY_VIEW = { width: 240, height: 150 };

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

// A fast drag to the right: the glass leaves the table at full speed and
// breaks on the floor about 1.2 s later. The clock is stepped the same way
// every time, so muted and unmuted pages play the same throw.
async function throwTooHard(page) {
  await page.mouse.move(10, 100);
  await page.mouse.down();
  for (let i = 1; i <= 6; i++) {
    await page.clock.runFor(4);
    await page.mouse.move(10 + i * 35, 100);
  }
  await page.mouse.up();
  await page.clock.runFor(1500);
}

test('a broken glass asks for its sound, unless the page is muted', async () => {
  const cases = [
    // [saved state, expected effect requests]
    ['', [{ key: 'glasbruch', vol: 0.95 }]],
    ['{"muted":true}', []],
  ];
  for (const [savedState, expected] of cases) {
    const game = await openGame(browser, { viewport: TINY_VIEW, draws: false, savedState });
    await throwTooHard(game.page);
    assert.deepEqual(await game.events('sfx'), expected, savedState);
    if (expected.length === 0) {
      // unmuting later does not send what was missed
      await game.page.click('#muteBtn');
      await game.page.clock.runFor(100);
      assert.deepEqual(await game.events('sfx'), []);
    }
    await game.close();
  }
});
