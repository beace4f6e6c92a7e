// The board at page start: rows as plain text, the crawl, the tier buttons,
// and closing it with the press that begins the first throw.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from '../../../tools/page/browser.mjs';
import { startStandIn } from '../../../tools/page/highscore-stand-in.mjs';
import { mouseDrag, DRAGS, jump, hud, sceneState } from '../support/play.mjs';
import {
  openBoardGame, untilBoard, untilSettled, settledCount, boardView, clickOn, centreOf, isList,
} from '../support/board.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

const person = (firstname, lastname, throws) => ({ firstname, lastname, throws });
const TRAP = '<img src=x onerror="window.__boardPwned=1">';
const SEED = {
  200: [
    person(TRAP, '<b>Fett</b>', 1), person('Resi', 'Huber', 9), person('Sepp', 'Maier', 12),
    ...Array.from({ length: 7 }, (_, i) => person('Gast', `Nummer ${i + 4}`, 20 + i)),
  ],
  400: [person('Anna', 'Berger', 15), person('Toni', 'Gruber', 18), person('Vroni', 'Lang', 30)],
  600: [person('Hias', 'Wimmer', 25), person('Kathi', 'Moser', 26), person('Lenz', 'Bauer', 27),
    person('Burgi', 'Koch', 28)],
};

// Pins the height of the list area (null: back to the stylesheet's).
function pinListArea(page, px) {
  return page.evaluate((h) => {
    const s = document.getElementById('hsViewport').style;
    if (h === null) s.cssText = '';
    else Object.assign(s, { flex: 'none', minHeight: '0', height: `${h}px` });
  }, px);
}

// Clicks a tier button and waits for its answer and the frame that measures the new rows.
async function showTierByClick(page, label) {
  const settled = await settledCount(page);
  await clickOn(page, `#hsTiers .hs-tier-btn:nth-child(${['200', '400', '600'].indexOf(label) + 1})`);
  await untilSettled(page, settled + 1);
  await page.clock.runFor(50);
  return boardView(page);
}

test('the start-up board: plain-text rows, crawl by overflow, tier buttons, and the closing press throws', async () => {
  const service = await startStandIn({ seed: SEED });
  const game = await openBoardGame(browser, service);
  const { page } = game;

  let b = await untilBoard(page, (v) => v.shows && v.tiers, 'start-up board with tier buttons');
  assert.equal(b.title, 'Bestenliste');
  assert.equal(b.sub, 'Bestenliste 200 Credits - wer sie mit den wenigsten Würfen schafft, steht oben.');
  assert.equal(b.foot, 'Klick zum Starten');
  assert.deepEqual(b.tiers, ['[200]', '400', '600']);
  assert.deepEqual(b.rows.slice(0, 3), [
    `1.|${TRAP} <b>Fett</b>|1 Wurf`, '2.|Resi Huber|9 Würfe', '3.|Sepp Maier|12 Würfe']);
  assert.equal(b.rows.length, 10);
  assert.deepEqual(await page.evaluate(() => [document.querySelectorAll('#hsLayer img, #hsLayer b').length,
    window.__boardPwned]), [0, undefined], 'names are text: no element made, no handler run');
  assert.ok(isList(200)(service.requests[0]), 'the first request asks for the list of 200');

  // Ten rows that overflow their area by 100 px crawl 26 s each way, 104 px far.
  const tenRows = await page.evaluate(() => document.getElementById('hsScroll').offsetHeight);
  await pinListArea(page, tenRows - 100);
  b = await showTierByClick(page, '200');
  assert.equal(b.rows.length, 10);
  assert.deepEqual(b.crawl, {
    name: 'hsCrawl', seconds: 26, timing: 'linear', count: 'infinite', direction: 'alternate', shift: '-104px',
  });
  assert.ok(b.shows, 'a tier button switches without closing');

  // Four rows that overflow crawl the minimum 16 s.
  await pinListArea(page, Math.round((tenRows / 10) * 4) - 30);
  b = await showTierByClick(page, '600');
  assert.equal(b.rows.length, 4);
  assert.deepEqual([b.crawl.seconds, b.crawl.shift, b.tiers], [16, '-34px', ['200', '400', '[600]']]);
  assert.equal(b.sub, 'Bestenliste 600 Credits - wer sie mit den wenigsten Würfen schafft, steht oben.');

  // Three rows that fit stand still at the top.
  await pinListArea(page, null);
  b = await showTierByClick(page, '400');
  assert.deepEqual([b.crawl, b.transform, b.rows[2]], [null, '', '3.|Vroni Lang|30 Würfe']);
  assert.deepEqual([b.title, b.foot], ['Bestenliste', 'Klick zum Starten']);

  // A restart of the game leaves the board open.
  await page.evaluate(() => window.humpenflugRestart());
  assert.ok((await boardView(page)).shows);

  // A drag that starts on a tier button neither closes the board nor throws.
  const btn = await centreOf(page, '#hsTiers .hs-tier-btn:nth-child(1)');
  await page.mouse.move(btn.x, btn.y);
  await page.mouse.down();
  for (let i = 1; i <= 8; i++) {
    await page.clock.runFor(10);
    await page.mouse.move(btn.x + 24 * i, btn.y);
  }
  await page.mouse.up();
  await jump(page, 500);
  assert.ok((await boardView(page)).shows);
  assert.deepEqual([(await sceneState(page)).armZ, (await hud(page)).meter], [0, false]);

  // Any other press closes the board, and the same press begins the throw.
  await mouseDrag(page, DRAGS.hit);
  assert.equal((await boardView(page)).shows, false);
  await jump(page, 400);
  assert.equal((await hud(page)).meter, true, 'the glass is under way');

  assert.deepEqual(game.pageErrors, []);
  await game.close();
  await service.close();
});
