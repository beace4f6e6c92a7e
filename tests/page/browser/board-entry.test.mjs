// Entering a reached mark: the form at the reset after the hit, its refusals
// and failure messages, the entry with the own row, the identity in the saved
// state, the automatic entries that follow, and "Später".
import { test, before, after, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from '../../../tools/page/browser.mjs';
import { startStandIn } from '../../../tools/page/highscore-stand-in.mjs';
import { mouseDrag, throwUntilOutcome, DRAGS, jump, hud, lastState } from '../support/play.mjs';
import {
  openBoardGame, untilBoard, untilRequests, untilSettled, settledCount, boardView, clickOn, typeInto, isEntry,
} from '../support/board.mjs';

const NEAR_200 = '{"credits":180,"throwCount":18,"nextTier":200}';
// Credits past 200 with the mark of 200 still open: one hit takes 200, the next one 400.
const PAST_200 = '{"credits":380,"throwCount":30,"nextTier":200}';

let browser;
let service;
before(async () => {
  browser = await launchBrowser();
  // Sixteen players ahead at 200, so an entry with 31 throws lands at the end of a long list.
  const seed = {
    200: Array.from({ length: 16 }, (_, i) => ({ firstname: 'Gast', lastname: `Nr. ${i + 1}`, throws: i + 2 })),
    400: [{ firstname: 'Resi', lastname: 'Huber', throws: 30 }],
  };
  service = await startStandIn({ seed });
});
afterEach(() => {
  service.release();
  return service.failWith(null);
});
after(async () => {
  await browser.close();
  await service.close();
});

// One hit once the start-up board has come (the press that closes it throws). Returns
// once the round has been reset (the entry is made there) and the victory
// tour is over.
async function hitPastTheReset(page) {
  await untilSettled(page, 1);
  await throwUntilOutcome(page, DRAGS.hit, 2400);
  await jump(page, 5500, 500);
}

const entriesSince = (n) => service.requests.filter(isEntry).slice(n);

// An on-screen keyboard as the page sees it: the visual viewport's height and
// top (null height: no keyboard). Returns the board's fit: [kb, max height, top margin].
function keyboard(page, height, offsetTop) {
  return page.evaluate(([h, top]) => {
    const vv = window.visualViewport;
    Object.defineProperty(vv, 'height', { value: h ?? window.innerHeight, configurable: true });
    Object.defineProperty(vv, 'offsetTop', { value: top, configurable: true });
    vv.dispatchEvent(new Event('resize'));
    const panel = document.querySelector('#hsLayer .hs-panel');
    return [document.getElementById('hsLayer').classList.contains('kb'), panel.style.maxHeight, panel.style.marginTop];
  }, [height, offsetTop]);
}

async function send(page) {
  await clickOn(page, '#hsSubmit');
}

test('the first mark through the form (refusals, failures, the own row), the next one without it', async () => {
  const game = await openBoardGame(browser, service, { savedState: PAST_200 });
  const { page } = game;
  await hitPastTheReset(page);

  let b = await boardView(page);
  assert.deepEqual([b.shows, b.form, b.listArea, b.tiers], [true, true, false, null]);
  assert.equal(b.title, '200 Credits!');
  assert.equal(b.sub, 'Geschafft in 31 Würfen - trag dich in die Bestenliste ein.');
  assert.equal(b.foot, 'Angezeigt werden nur Vor- und Nachname');

  // Keys, presses and drags leave the form up, and no throw begins under it.
  await page.keyboard.press('x');
  await clickOn(page, '.hs-hint');
  await mouseDrag(page, DRAGS.hit);
  await jump(page, 500);
  assert.ok((await boardView(page)).shows);
  assert.equal((await hud(page)).meter, false);

  // Names of one letter, blanks around them, are refused without a request.
  const before = service.requests.length;
  for (const [first, last] of [[' A ', 'Muster'], ['Anna', ' B ']]) {
    await typeInto(page, '#hsFirst', first);
    await typeInto(page, '#hsLast', last);
    await send(page);
    assert.equal((await boardView(page)).error, 'Bitte Vor- und Nachnamen eintragen.', `${first}/${last}`);
  }
  assert.equal(service.requests.length, before);

  // Each failure of the entry in the error line; the form stays for another try.
  await typeInto(page, '#hsLast', 'Muster');
  const failures = [
    ['status', { status: 503 }, 'HTTP 503'],
    ['not-json', {}, /JSON/],
    ['not-ok', { error: 'Name nicht erlaubt' }, 'Name nicht erlaubt'],
    ['not-ok', {}, 'Fehler'],
    ['not-ok', { error: { toString: 1 } }, 'Fehler'], // a message that cannot be made text
    ['refused', {}, /Failed to fetch/],
    ['hang', {}, /abort/i],
  ];
  for (const [mode, options, message] of failures) {
    await service.failWith(mode, { ...options, action: 'entry' });
    const posts = service.requests.filter(isEntry).length;
    await send(page);
    if (mode === 'hang') {
      await untilRequests(service, isEntry, posts + 1);
      await page.clock.runFor(5990);
      b = await boardView(page);
      assert.deepEqual([b.error, b.submit], ['', ['Wird gesendet...', true]], 'still waiting at 5.99 s');
      await page.clock.runFor(10);
    }
    b = await untilBoard(page, (v) => !v.submit[1], `answer to ${mode}`);
    if (typeof message === 'string') assert.equal(b.error, message, mode);
    else assert.match(b.error, message, mode);
    assert.deepEqual([b.shows, b.form, b.submit], [true, true, ['Eintragen', false]], mode);
  }
  await service.failWith(null);

  // The entry: trimmed names, empty address, the prize draw, throws, credits and mark in order.
  await typeInto(page, '#hsFirst', '  Anna ');
  await clickOn(page, '#hsContest');
  // The marks with entries are kept back, so the list is first laid out without tier buttons.
  service.hold('tiers');
  const posts = service.requests.filter(isEntry).length;
  await send(page);
  b = await untilBoard(page, (v) => !v.form && v.rows.length, 'the list after the entry');
  const [post] = entriesSince(posts);
  assert.equal(post.body,
    '{"firstname":"Anna","lastname":"Muster","address":"","contest":true,"throws":31,"credits":400,"tier":200}');
  assert.equal(post.headers['content-type'], 'application/json');
  const preflight = service.requests[service.requests.indexOf(post) - 1];
  assert.deepEqual([preflight.method, preflight.headers['access-control-request-method']], ['OPTIONS', 'POST']);

  assert.deepEqual([b.title, b.sub, b.foot], ['200 Credits', 'Du stehst auf Platz 17 - mit 31 Würfen.',
    'Klick zum Weiterspielen']);
  assert.equal(b.rows[16], '17.|Anna Muster|31 Würfe (me)');
  assert.equal(b.rows.filter((r) => r.endsWith('(me)')).length, 1);
  assert.deepEqual(b.submit, ['Eintragen', false]);

  // The own row at the end of the long list stands in view, and the list does not crawl.
  await page.clock.runFor(50);
  b = await boardView(page);
  assert.deepEqual([b.tiers, b.crawl, b.ownRowInView], [null, null, true]);
  assert.match(b.transform, /^translateY\(-\d+(\.\d+)?px\)$/);
  const shiftWithoutTiers = b.transform;

  // The tier buttons come later and take room from the list area: the own row stays in view.
  assert.equal(service.release(), 1);
  b = await untilBoard(page, (v) => v.tiers && v.ownRowInView, 'own row in view under the tier buttons');
  assert.deepEqual(b.tiers, ['[200]', '400']);
  assert.equal(b.crawl, null);
  assert.notEqual(b.transform, shiftWithoutTiers);

  // A short list shows from its top.
  await clickOn(page, '#hsTiers .hs-tier-btn:nth-child(2)');
  b = await untilBoard(page, (v) => v.rows.length === 1, 'list of 400');
  await page.clock.runFor(50);
  b = await boardView(page);
  assert.deepEqual([b.rows, b.crawl, b.transform], [['1.|Resi Huber|30 Würfe'], null, '']);

  // The identity goes out with the next state; the address never does.
  await page.clock.runFor(1000);
  const saved = await lastState(game);
  assert.deepEqual([saved.first, saved.last, saved.contest], ['Anna', 'Muster', true]);

  // A key closes the list.
  await page.keyboard.press('x');
  assert.equal((await boardView(page)).shows, false);

  // The next hit takes the mark of 400; it is entered at the reset without the form.
  const settled = await settledCount(page);
  await throwUntilOutcome(page, DRAGS.hit, 2400);
  await jump(page, 2500, 500);
  assert.equal((await boardView(page)).shows, false, 'nothing before the reset');
  await jump(page, 3000, 500);
  await untilSettled(page, settled + 1);
  assert.equal(entriesSince(posts)[1].body,
    '{"firstname":"Anna","lastname":"Muster","address":"","contest":true,"throws":32,"credits":420,"tier":400}');
  b = await untilBoard(page, (v) => v.shows, 'the list after the automatic entry');
  assert.deepEqual([b.form, b.title, b.sub, b.foot], [false, '400 Credits', 'Du stehst auf Platz 2 - mit 32 Würfen.',
    'Klick zum Weiterspielen']);
  assert.deepEqual(b.rows, ['1.|Resi Huber|30 Würfe', '2.|Anna Muster|32 Würfe (me)']);
  assert.deepEqual(game.pageErrors, []);
  await game.close();
});

test('the identity restored at the next start enters the next mark without the form; a failed automatic entry shows nothing', async () => {
  const identity = { first: 'Anna', last: 'Muster', contest: true };
  const savedState = JSON.stringify({ credits: 380, throwCount: 40, nextTier: 400, muted: false, ...identity });
  for (const failing of [false, true]) {
    if (failing) await service.failWith('status', { action: 'entry' });
    const game = await openBoardGame(browser, service, { savedState });
    const { page } = game;
    const posts = service.requests.filter(isEntry).length;
    if (!failing) {
      // An on-screen keyboard is up while the start-up board shows, and goes
      // away after the board has closed: the next board shows without its fit.
      await untilBoard(page, (b) => b.shows, 'start-up board');
      assert.equal((await keyboard(page, 250, 0))[0], true);
      await page.keyboard.press('x');
      assert.equal((await keyboard(page, null, 0))[0], true, 'a hidden board is not fitted');
    }
    await hitPastTheReset(page);
    const [post] = await untilRequests(service, isEntry, posts + 1).then((all) => all.slice(posts));
    // Start-up list, marks, entry.
    await untilSettled(page, 3);
    assert.equal(post.body,
      '{"firstname":"Anna","lastname":"Muster","address":"","contest":true,"throws":41,"credits":400,"tier":400}');

    if (!failing) {
      const b = await untilBoard(page, (v) => v.shows && v.rows.length, 'list with the own row');
      assert.deepEqual([b.form, b.title, b.foot], [false, '400 Credits', 'Klick zum Weiterspielen']);
      assert.deepEqual(b.rows.filter((r) => r.endsWith('(me)')).map((r) => r.slice(r.indexOf('|'))),
        ['|Anna Muster|41 Würfe (me)']);
      assert.equal(await page.evaluate(() => document.getElementById('hsLayer').className), 'hs-layer show');
    } else {
      const b = await boardView(page);
      assert.deepEqual([b.shows, b.form, b.error], [false, false, '']);
      await mouseDrag(page, DRAGS.hit); // the game goes on
      await jump(page, 400);
      assert.equal((await hud(page)).meter, true);
    }
    assert.deepEqual(game.pageErrors, []);
    await game.close();
  }
  await service.failWith(null);
});

test('the form fits above an on-screen keyboard; a restart leaves it open, its entry still names the mark; "Später" puts it off', async () => {
  const game = await openBoardGame(browser, service, { savedState: NEAR_200 });
  const { page } = game;
  await hitPastTheReset(page);
  assert.equal((await boardView(page)).form, true);

  // An on-screen keyboard over the lower part of the view: the panel moves
  // into the strip above it, and the focused field's label comes to its top.
  await clickOn(page, '#hsLast');
  const layer = await page.evaluate(() => document.getElementById('hsLayer').getBoundingClientRect().toJSON());
  assert.ok(layer.height > 350);
  // A strip 250 px high that begins 100 px below the top of the window.
  assert.deepEqual(await keyboard(page, 250, 100), [true, '240px', `${Math.round(100 - layer.top + 5)}px`]);
  await page.clock.runFor(60);
  const labelGap = await page.evaluate(() => document.querySelector('label[for="hsLast"]').getBoundingClientRect().top
    - document.getElementById('hsForm').getBoundingClientRect().top);
  assert.ok(Math.abs(labelGap - 6) < 0.5, `label ${labelGap} px below the form's top`);

  // In the cramped strip the stuck buttons close the form's bottom edge, and a refusal's
  // error line comes into view above them. The button is pressed where it stands, the
  // form left scrolled to the top as the player has it.
  const rects = () => page.evaluate(() => ['hsError', 'hsSubmit', 'hsForm']
    .map((id) => document.getElementById(id))
    .map((el) => (el.id === 'hsSubmit' ? el.parentElement : el).getBoundingClientRect().toJSON()));
  await typeInto(page, '#hsFirst', 'A');
  await page.evaluate(() => { document.getElementById('hsForm').scrollTop = 0; });
  let [, buttons, form] = await rects();
  assert.ok(Math.abs(buttons.bottom - form.bottom) < 0.5, `buttons end at ${buttons.bottom}, form at ${form.bottom}`);
  await page.mouse.click(buttons.left + buttons.width / 4, buttons.top + buttons.height / 2);
  assert.equal((await boardView(page)).error, 'Bitte Vor- und Nachnamen eintragen.');
  let error;
  [error, buttons, form] = await rects();
  assert.ok(error.top >= form.top && error.bottom <= buttons.top + 0.5,
    `error line ${error.top}-${error.bottom}, buttons from ${buttons.top}, form from ${form.top}`);
  assert.deepEqual(await keyboard(page, null, 0), [false, '', '']);

  await page.evaluate(() => window.humpenflugRestart());
  const h = await hud(page);
  assert.deepEqual([h.credits, h.throws], ['0', '0 Würfe']);
  let b = await boardView(page);
  assert.deepEqual([b.shows, b.form, b.title], [true, true, '200 Credits!']);

  await service.failWith('not-ok', { action: 'entry' });
  await typeInto(page, '#hsFirst', 'Xaver');
  await typeInto(page, '#hsLast', 'Zeller');
  await typeInto(page, '#hsAddr', 'Hauptstr. 1, 80331 München');
  const posts = service.requests.filter(isEntry).length;
  await send(page);
  b = await untilBoard(page, (v) => v.error, 'refusal of the entry');
  assert.equal(b.error, 'Fehler');
  assert.equal(entriesSince(posts)[0].body, '{"firstname":"Xaver","lastname":"Zeller",'
    + '"address":"Hauptstr. 1, 80331 München","contest":false,"throws":19,"credits":0,"tier":200}');
  await service.failWith(null);

  await clickOn(page, '#hsCancel');
  b = await boardView(page);
  assert.deepEqual([b.shows, b.form, b.listArea, b.title, b.foot], [false, false, true, 'Bestenliste', 'Klick zum Starten']);
  await page.clock.runFor(1000);
  assert.deepEqual((await lastState(game)).first, '', 'no identity without an entry');
  await mouseDrag(page, DRAGS.hit);
  await jump(page, 400);
  assert.equal((await hud(page)).meter, true, 'the game goes on');
  assert.deepEqual(game.pageErrors, []);
  await game.close();
});
