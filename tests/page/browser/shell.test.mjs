// Page shell in the real page: palettes, window-size rules, touch text,
// pseudo-fullscreen, layer stacking.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openGame } from '../../../tools/page/browser.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

// For what the style sheets and the first start-up step decide, the 3D
// start-up is not needed: without three.min.js the script stops before it.
// The message panel it leaves is taken away so it covers nothing.
async function openStyles(options = {}) {
  const game = await openGame(browser, { three: false, ...options });
  await game.page.evaluate(() => document.getElementById('stageMsg').remove());
  return game;
}

const MOBILE_UA = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36';

test('credits card colours follow the system colour scheme', async () => {
  const game = await openStyles();
  const cases = [
    ['light', 'rgb(255, 253, 247)', 'rgb(36, 20, 8)', 'rgb(201, 122, 23)'],
    ['dark', 'rgb(33, 26, 18)', 'rgb(243, 233, 210)', 'rgb(240, 169, 62)'],
  ];
  for (const [colorScheme, background, text, number] of cases) {
    await game.page.emulateMedia({ colorScheme });
    const got = await game.page.evaluate(() => {
      const card = getComputedStyle(document.querySelector('.ticket'));
      return [card.backgroundColor, card.color, getComputedStyle(document.getElementById('credits')).color];
    });
    assert.deepEqual(got, [background, text, number], colorScheme);
  }
  await game.close();
});

test('the game fills the window on the deep background; the HUD starts as in the markup', async () => {
  const game = await openGame(browser);
  const got = await game.page.evaluate(() => {
    const box = (sel) => {
      const r = document.querySelector(sel).getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    };
    return {
      body: getComputedStyle(document.body).backgroundColor,
      viewport: box('#viewport'),
      canvas: box('#viewport canvas'),
      scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
      hudPointer: getComputedStyle(document.querySelector('.hud')).pointerEvents,
      canvasTouch: getComputedStyle(document.querySelector('#viewport canvas')).touchAction,
      banners: ['resultBanner', 'prostBanner', 'swingMeter']
        .map((id) => getComputedStyle(document.getElementById(id)).opacity),
      layers: ['overLayer', 'hsLayer'].map((id) => getComputedStyle(document.getElementById(id)).display),
      message: document.getElementById('stageMsg'),
      musicVolume: document.getElementById('bgMusic').volume,
    };
  });
  assert.deepEqual(got, {
    body: 'rgb(6, 20, 48)',
    viewport: [0, 0, 940, 588],
    canvas: [0, 0, 940, 588],
    scroll: [940, 588],
    hudPointer: 'none',
    canvasTouch: 'none',
    banners: ['0', '0', '0'],
    layers: ['none', 'none'],
    message: null,
    musicVolume: 0.9,
  });
  await game.close();
});

async function layout(page) {
  return page.evaluate(() => {
    const num = (v) => Math.round(parseFloat(v) * 100) / 100;
    const cs = (sel) => getComputedStyle(document.querySelector(sel));
    const mute = document.getElementById('muteBtn').getBoundingClientRect();
    return {
      noteFont: num(cs('.instructions').fontSize),
      noteMaxWidth: num(cs('.instructions').maxWidth),
      cardMinWidth: num(cs('.ticket').minWidth),
      cardTop: num(cs('.ticket').top),
      creditsFont: num(cs('#credits').fontSize),
      captionFont: num(cs('.ticket .label').fontSize),
      throwFont: num(cs('#throwCount').fontSize),
      mute: [Math.round(mute.width), Math.round(mute.height),
        Math.round(innerWidth - mute.right), Math.round(innerHeight - mute.bottom)],
      resultFont: num(cs('#resultBanner').fontSize),
      prostFont: num(cs('#prostBanner').fontSize),
    };
  });
}

test('small and low window rules', async () => {
  const cases = [
    // [width, height, expected]
    [940, 588, { noteFont: 12.5, noteMaxWidth: 230, cardMinWidth: 132, cardTop: 12, creditsFont: 30,
      captionFont: 11, throwFont: 11, mute: [34, 34, 12, 12], resultFont: 26, prostFont: 94 }],
    [701, 561, { noteFont: 12.5, noteMaxWidth: 230, cardMinWidth: 132, cardTop: 12, creditsFont: 30,
      captionFont: 11, throwFont: 11, mute: [34, 34, 12, 12], resultFont: 26, prostFont: 70.1 }],
    [700, 588, { noteFont: 10, noteMaxWidth: 150, cardMinWidth: 88, cardTop: 6, creditsFont: 20,
      captionFont: 9, throwFont: 11, mute: [30, 30, 12, 8], resultFont: 18, prostFont: 60 }],
    [940, 560, { noteFont: 10, noteMaxWidth: 150, cardMinWidth: 88, cardTop: 6, creditsFont: 20,
      captionFont: 9, throwFont: 11, mute: [30, 30, 12, 8], resultFont: 18, prostFont: 60 }],
    [320, 460, { noteFont: 9, noteMaxWidth: 124, cardMinWidth: 74, cardTop: 5, creditsFont: 16,
      captionFont: 8, throwFont: 9, mute: [30, 30, 12, 8], resultFont: 18, prostFont: 38.4 }],
    [1400, 900, { noteFont: 12.5, noteMaxWidth: 230, cardMinWidth: 132, cardTop: 12, creditsFont: 30,
      captionFont: 11, throwFont: 11, mute: [34, 34, 12, 12], resultFont: 26, prostFont: 108 }],
  ];
  const game = await openStyles();
  for (const [width, height, expected] of cases) {
    await game.page.setViewportSize({ width, height });
    assert.deepEqual(await layout(game.page), expected, `${width} x ${height}`);
  }
  await game.close();
});

test('instruction note: mouse text on a desktop, swipe text with a coarse pointer', async () => {
  const note = (page) => page.evaluate(() => {
    const el = document.querySelector('.instructions');
    return [el.textContent, el.querySelector('b').textContent];
  });
  const desktop = await openStyles();
  assert.deepEqual(await note(desktop.page), [
    'Zieh die Maus zügig nach rechts über den Tisch, um das Bierglas zu werfen. Timing entscheidet!',
    'zügig nach rechts']);
  await desktop.close();

  const touch = await openStyles({ hasTouch: true, isMobile: true, userAgent: MOBILE_UA });
  assert.equal(await touch.page.evaluate(() => matchMedia('(pointer: coarse)').matches), true);
  assert.deepEqual(await note(touch.page), [
    'Swipe zügig nach rechts über den Tisch, um das Bierglas zu werfen. Timing entscheidet!',
    'zügig nach rechts']);
  await touch.close();
});

test('pseudo-fullscreen on touch devices, Escape ends it', async () => {
  const tenTouchPoints = ({ context }) => context.addInitScript(() => {
    Object.defineProperty(Navigator.prototype, 'maxTouchPoints', { get: () => 10 });
  });
  const cases = [
    // [context options, expected pseudo-fullscreen at start]
    [{ viewport: { width: 1280, height: 899 }, beforeGoto: tenTouchPoints }, true],
    [{ viewport: { width: 1280, height: 900 }, beforeGoto: tenTouchPoints }, false],
    [{ viewport: { width: 1280, height: 900 }, userAgent: MOBILE_UA }, true],
    [{ viewport: { width: 940, height: 588 } }, false],
  ];
  const pseudo = (page) => page.evaluate(() => document.getElementById('frame').classList.contains('pseudo-fullscreen'));
  for (const [options, expected] of cases) {
    const game = await openStyles(options);
    assert.equal(await pseudo(game.page), expected, JSON.stringify(options.viewport) + (options.userAgent || ''));
    if (expected) {
      await game.page.keyboard.press('Escape');
      assert.equal(await pseudo(game.page), false);
      await game.page.keyboard.press('Escape');
      assert.equal(await pseudo(game.page), false);
    }
    assert.deepEqual(game.pageErrors, []);
    await game.close();
  }
});

test('layers cover the mute button; banners and meter let the pointer through', async () => {
  const game = await openGame(browser);
  const hits = await game.page.evaluate(() => {
    const hitAt = (el) => {
      const r = el.getBoundingClientRect();
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return hit.id || hit.tagName;
    };
    const byId = (id) => document.getElementById(id);
    for (const id of ['resultBanner', 'prostBanner', 'swingMeter']) byId(id).classList.add('show');
    const banners = ['resultBanner', 'prostBanner', 'swingMeter'].map((id) => hitAt(byId(id)));
    const free = hitAt(byId('muteBtn'));
    byId('overLayer').classList.add('show');
    const overGameOver = hitAt(byId('muteBtn'));
    byId('hsLayer').classList.add('show');
    const overBoard = document.elementFromPoint(5, 5).closest('.hs-layer').id;
    return { banners, free, overGameOver, overBoard };
  });
  assert.deepEqual(hits, {
    banners: ['CANVAS', 'CANVAS', 'CANVAS'],
    free: 'muteBtn',
    overGameOver: 'overLayer',
    overBoard: 'hsLayer',
  });
  await game.close();
});

test('on a touch device the first touch shows the frame in fullscreen; on a desktop a click does not', async () => {
  const fullscreenId = (page) => page.evaluate(() => document.fullscreenElement && document.fullscreenElement.id);
  const touch = await openStyles({ hasTouch: true, isMobile: true, userAgent: MOBILE_UA, viewport: { width: 800, height: 400 } });
  await touch.page.touchscreen.tap(400, 200);
  // The engine enters fullscreen after the tap has been handled, with a rendering update of its own.
  await touch.page.waitForFunction(() => document.fullscreenElement !== null, null, { polling: 20, timeout: 15000 });
  assert.equal(await fullscreenId(touch.page), 'frame');
  assert.deepEqual(touch.pageErrors, []);
  await touch.close();

  const desktop = await openStyles();
  await desktop.page.mouse.click(400, 200);
  assert.equal(await fullscreenId(desktop.page), null);
  await desktop.close();
});
