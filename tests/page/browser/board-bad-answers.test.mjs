// The board when the service or the web engine behaves badly: answers with
// items that are no rows, values that cannot be made text or a huge list, and
// an engine without ResizeObserver.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from '../../../tools/page/browser.mjs';
import { startStandIn, HUGE_LIST_ROWS } from '../../../tools/page/highscore-stand-in.mjs';
import { throwUntilOutcome, DRAGS, jump, hud } from '../support/play.mjs';
import { openBoardGame, untilBoard, untilSettled, boardView } from '../support/board.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

// Twenty rows at 200: more than the list area holds, and a crawl longer than the shortest.
const TWENTY_AT_200 = Array.from({ length: 20 }, (_, i) => ({ firstname: 'Gast', lastname: `Nr. ${i + 1}`, throws: i + 2 }));
const TWENTY_ROWS = TWENTY_AT_200.map((p, i) => `${i + 1}.|${p.firstname} ${p.lastname}|${p.throws} Würfe`);

// How far the drawn list sticks out of its area, px, from the layout as it stands.
function overflowOfList(page) {
  return page.evaluate(() => document.getElementById('hsScroll').getBoundingClientRect().height
    - document.getElementById('hsViewport').getBoundingClientRect().height);
}

// The crawl of twenty drawn rows: 2.6 s a row, just past the last row.
async function assertCrawlOfTwenty(page, b, what) {
  assert.ok(b.crawl, `${what}: the list crawls`);
  assert.equal(b.crawl.seconds, 52, what);
  const over = await overflowOfList(page);
  assert.ok(over > 6, `${what}: the list overflows by ${over} px`);
  assert.ok(Math.abs(parseFloat(b.crawl.shift) + over + 4) < 0.01, `${what}: shift ${b.crawl.shift}, overflow ${over}`);
}

// Answers the page has to skip parts of; the rows shown are the proper ones either way.
const SKIPPED = [
  // [mode, what is skipped, subtitle over the own entry's list]
  ['bad-rows', 'items that are no rows are skipped', 'Du stehst auf Platz 21 - mit 41 Würfen.'],
  // The entry's rank cannot be shown: the list's own subtitle stands.
  ['unprintable-fields', 'rows, marks and a place that cannot be made text are skipped',
    'Bestenliste 200 Credits - wer sie mit den wenigsten Würfen schafft, steht oben.'],
];

for (const [mode, what, ownSub] of SKIPPED) {
  test(`${what}: start-up list and the own entry`, async (t) => {
    const service = await startStandIn({ seed: { 200: TWENTY_AT_200, 400: [{ firstname: 'Resi', lastname: 'Huber', throws: 30 }] } });
    t.after(() => service.close());
    await service.failWith(mode);
    // One hit short of 200, with an identity: the mark is entered at the reset without the form.
    const savedState = '{"credits":180,"throwCount":40,"nextTier":200,"first":"Anna","last":"Muster","contest":false}';
    const game = await openBoardGame(browser, service, { savedState });
    t.after(() => game.close());
    const { page } = game;

    // The page measures the shown rows when the mark buttons come and take room from the
    // list area, and again at the frame after the drawing.
    await untilBoard(page, (v) => v.shows && v.tiers, 'start-up board with mark buttons');
    await page.clock.runFor(50);
    let b = await boardView(page);
    assert.deepEqual(b.rows, TWENTY_ROWS);
    assert.deepEqual([b.tiers, b.sub], [['[200]', '400'],
      'Bestenliste 200 Credits - wer sie mit den wenigsten Würfen schafft, steht oben.']);
    await assertCrawlOfTwenty(page, b, 'start-up');

    // The own entry's answer: 21 rows drawn, the own one marked at the end and held in view.
    await untilSettled(page, 2);
    await throwUntilOutcome(page, DRAGS.hit, 2400);
    await jump(page, 5500, 500);
    await untilSettled(page, 4); // start-up list, marks, entry, marks
    // The board comes back with the mark buttons of start-up: the list area's new height is
    // measured first (the page clock stands), then the frame after the drawing measures again.
    // Both measure from the unshifted list, so the own row stays in view.
    await untilBoard(page, (v) => v.transform !== '', 'the list measured at its area\'s new height');
    await page.clock.runFor(50);
    b = await boardView(page);
    assert.deepEqual([b.shows, b.form, b.title, b.sub], [true, false, '200 Credits', ownSub]);
    assert.deepEqual(b.rows, [...TWENTY_ROWS, '21.|Anna Muster|41 Würfe (me)']);
    assert.deepEqual([b.tiers, b.crawl, b.ownRowInView], [['[200]', '400'], null, true]);
    assert.match(b.transform, /^translateY\(-\d+(\.\d+)?px\)$/);

    assert.deepEqual(game.pageErrors, []);
  });
}

// The list as drawn, without handing every row's text over.
function drawnList(page) {
  return page.evaluate(() => {
    const rows = document.querySelectorAll('#hsScroll .hs-row');
    const text = (r) => [...r.children].map((c) => c.textContent).join('|');
    return { count: rows.length, first: text(rows[0]), last: text(rows[rows.length - 1]) };
  });
}

test(`a list of ${HUGE_LIST_ROWS} rows is drawn whole and crawls`, async (t) => {
  // The script stack cut to an eighth: a list spread into one call overflows it from some
  // 15,000 rows on, as it does from some 130,000 with the engine's own stack.
  const smallStack = await launchBrowser(['--js-flags=--stack-size=128']);
  t.after(() => smallStack.close());
  const service = await startStandIn({ seed: { 200: TWENTY_AT_200 } });
  t.after(() => service.close());
  await service.failWith('huge-list', { action: 'list' });
  const game = await openBoardGame(smallStack, service);
  t.after(() => game.close());
  const { page } = game;

  // The marks are asked for once the list is drawn and shown. Laying out the rows takes long.
  await untilSettled(page, 2, 240000); // list, marks
  await page.clock.runFor(50);
  const b = await boardView(page, { rows: false });
  assert.equal(b.shows, true, 'the board shows');
  assert.deepEqual(await drawnList(page),
    { count: HUGE_LIST_ROWS, first: '1.|Gast Nr. 1|2 Würfe', last: `${HUGE_LIST_ROWS}.|Gast Nr. ${HUGE_LIST_ROWS}|1000 Würfe` });
  assert.ok(b.crawl, 'the list crawls');
  assert.equal(b.crawl.seconds, HUGE_LIST_ROWS * 2.6);
  assert.deepEqual(game.pageErrors, []);
});

test('an engine without ResizeObserver: the page attaches to its host, the start-up list is measured one frame after drawing', async (t) => {
  // One mark only: no mark buttons come later to change the list area.
  const service = await startStandIn({ seed: { 200: TWENTY_AT_200 } });
  t.after(() => service.close());
  const savedState = '{"credits":120,"throwCount":7,"nextTier":200,"muted":true,"first":"","last":"","contest":false}';
  const game = await openBoardGame(browser, service, {
    savedState,
    beforeGoto: ({ context }) => context.addInitScript(() => { delete window.ResizeObserver; }),
  });
  t.after(() => game.close());
  const { page } = game;
  assert.equal(await page.evaluate(() => typeof window.ResizeObserver), 'undefined');

  // The saved state is restored and the state goes out to the host.
  const h = await hud(page);
  assert.deepEqual([h.credits, h.throws], ['120', '7 Würfe']);
  assert.deepEqual(await game.events('state'), [{ json: savedState }]);

  // Drawn at the answer and measured at a frame after it.
  await untilSettled(page, 2); // list, marks
  await page.clock.runFor(50);
  const b = await boardView(page);
  assert.deepEqual([b.shows, b.rows, b.tiers], [true, TWENTY_ROWS, null]);
  await assertCrawlOfTwenty(page, b, 'start-up');

  assert.deepEqual(game.pageErrors, []);
});
