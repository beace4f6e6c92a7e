// Host bridge in the real page: music and mute requests, pages without host or 3D library.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openGame } from '../../../tools/page/browser.mjs';


const SMALL_VIEW = { width: 480, height: 300 };

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

const open = (options = {}) => openGame(browser, { viewport: SMALL_VIEW, ...options });

async function hud(page) {
  return page.evaluate(() => ({
    credits: document.getElementById('credits').textContent,
    throwCount: document.getElementById('throwCount').textContent,
    glyph: document.getElementById('muteBtn').textContent,
    title: document.getElementById('muteBtn').title,
    label: document.getElementById('muteBtn').getAttribute('aria-label'),
  }));
}

test('first gesture sends one music request; later gestures none', async () => {
  const game = await open();
  const { page } = game;
  await page.keyboard.press('Shift');
  await page.keyboard.press('a');
  await page.mouse.click(240, 150);
  assert.deepEqual(await game.events('music'), [{ on: true, vol: 0.9 }]);
  await game.close();
});

test('first gesture on the mute button: music on at the press, off at the click', async () => {
  const game = await open();
  await game.page.click('#muteBtn');
  assert.deepEqual(await game.events('music'), [{ on: true, vol: 0.9 }, { on: false, vol: 0.9 }]);
  assert.deepEqual(await hud(game.page), {
    credits: '0', throwCount: '0 Würfe', glyph: '🔇', title: 'Ton einschalten', label: 'Ton stumm schalten',
  });
  await game.page.click('#muteBtn');
  assert.deepEqual((await game.events('music')).at(-1), { on: true, vol: 0.9 });
  const shown = await hud(game.page);
  assert.deepEqual([shown.glyph, shown.title], ['🔊', 'Ton stumm schalten']);
  await game.close();
});

test('restored mute: gestures stay silent, one click turns the music on', async () => {
  const game = await open({ savedState: '{"muted":true}' });
  const { page } = game;
  const shown = await hud(page);
  assert.deepEqual([shown.glyph, shown.title], ['🔇', 'Ton einschalten']);
  await page.keyboard.press('Shift');
  await page.mouse.click(240, 150);
  assert.deepEqual(await game.events('music'), []);
  await page.click('#muteBtn');
  assert.deepEqual(await game.events('music'), [{ on: true, vol: 0.9 }]);
  await game.close();
});

test('without a host the page runs and stays silent', async () => {
  const game = await open({ host: false });
  const { page } = game;
  await page.click('#muteBtn');
  await page.clock.fastForward(2000);
  await page.evaluate(() => window.humpenflugRestart());
  assert.deepEqual(game.pageErrors, []);
  assert.equal(await page.locator('canvas').count(), 1);
  assert.equal((await hud(page)).glyph, '🔇');
  await game.close();
});

test('without three.js: message panel, no state ever, music still on gestures', async () => {
  const game = await open({ three: false });
  const { page } = game;
  const panel = await page.evaluate(() => {
    const el = document.getElementById('stageMsg');
    return el && {
      hidden: el.hidden,
      parent: el.parentElement.id,
      last: el === el.parentElement.lastElementChild,
      texts: [...el.children].map((c) => [c.tagName, c.textContent]),
    };
  });
  assert.equal(panel.hidden, false);
  assert.equal(panel.parent, 'viewport');
  assert.equal(panel.last, true);
  assert.deepEqual(panel.texts.map((t) => t[0]), ['B', 'DIV', 'DIV', 'DIV']);
  assert.equal(panel.texts[0][1], '3D-Bibliothek nicht geladen');
  assert.equal(panel.texts[1][1], 'Die Datei three.min.js konnte nicht geladen werden.');
  assert.match(panel.texts[2][1], /^Meist blockiert ein Werbe- oder Skriptblocker den Zugriff auf \S+\.$/);
  assert.equal(panel.texts[3][1], 'Seite ohne Blocker neu laden.');
  assert.equal(await page.locator('canvas').count(), 0);

  // gestures and the mute button still work; no state, not even at a restart
  await page.keyboard.press('Shift');
  await page.click('#muteBtn');
  await page.clock.fastForward(3000);
  await page.evaluate(() => window.humpenflugRestart());
  assert.deepEqual(await game.events(), [
    { id: 'music', payload: { on: true, vol: 0.9 } },
    { id: 'music', payload: { on: false, vol: 0.9 } },
  ]);
  await game.close();
});

test('a font service that never answers does not hold up the game', async () => {
  let fontRequests = 0;
  const game = await open({
    beforeGoto: ({ context }) => context.route(/fonts\.(googleapis|gstatic)\.com/, () => { fontRequests++; }),
  });
  assert.ok(fontRequests >= 1, 'the font stylesheet was requested');
  assert.equal((await game.events('state')).length, 1, 'attached');
  assert.equal(await game.page.locator('#viewport canvas').count(), 1);
  await game.close();
});
