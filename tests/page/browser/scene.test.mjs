// The 3D view in the real page: it starts, draws the tent and attaches; the
// field of view follows the window shape; missing WebGL and a lost context
// show their messages.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openGame } from '../../../tools/page/browser.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

const FRAME_MS = 1000 / 60;

// Records what the page hands to WebGL: the latest projection matrix and the
// draw calls, without any hook in the page itself.
function watchWebGL() {
  window.__gl = { projection: null, draws: 0 };
  const names = new WeakMap();
  for (const proto of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype]) {
    const getLoc = proto.getUniformLocation;
    proto.getUniformLocation = function (program, name) {
      const loc = getLoc.call(this, program, name);
      if (loc) names.set(loc, name);
      return loc;
    };
    const setMat4 = proto.uniformMatrix4fv;
    proto.uniformMatrix4fv = function (loc, transpose, data, ...rest) {
      if (loc && names.get(loc) === 'projectionMatrix') window.__gl.projection = Array.from(data);
      return setMat4.call(this, loc, transpose, data, ...rest);
    };
    for (const name of ['drawArrays', 'drawElements']) {
      const draw = proto[name];
      proto[name] = function (...args) {
        window.__gl.draws++;
        return draw.apply(this, args);
      };
    }
  }
}

function noWebGL() {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
    return /webgl/i.test(String(type)) ? null : getContext.call(this, type, ...rest);
  };
}

async function open(options = {}) {
  const { initScript = watchWebGL, ...rest } = options;
  return openGame(browser, {
    ...rest,
    beforeGoto: async ({ page }) => { await page.addInitScript(initScript); },
  });
}

// Field of view (degrees) and aspect of the projection last sent to WebGL.
async function projection(page) {
  const m = await page.evaluate(() => window.__gl.projection);
  assert.ok(m, 'a projection matrix was sent');
  return { fov: (2 * Math.atan(1 / m[5]) * 180) / Math.PI, aspect: m[5] / m[0] };
}

// Distinct colours and the spread of brightness in a screenshot of the view,
// decoded by the page's own image decoder.
async function pictureStats(page) {
  const png = (await page.screenshot()).toString('base64');
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = `data:image/png;base64,${data}`;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    let min = 255;
    let max = 0;
    for (let i = 0; i < px.length; i += 4 * 7) {
      colours.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
      const lum = (px[i] + px[i + 1] + px[i + 2]) / 3;
      min = Math.min(min, lum);
      max = Math.max(max, lum);
    }
    return { colours: colours.size, min, max };
  }, png);
}

// The engine delivers "resize" with its next rendering update, not at once;
// wait until the page has sized its drawing buffer to the new window.
async function resizeWindow(page, width, height) {
  await page.setViewportSize({ width, height });
  await page.waitForFunction(([w, h]) => {
    const c = document.querySelector('#viewport canvas');
    return c && c.width === w && c.height === h;
  }, [width, height], { polling: 20 });
}

async function stageMessage(page) {
  return page.evaluate(() => {
    const el = document.getElementById('stageMsg');
    if (!el) return null;
    return { hidden: el.hidden, texts: [...el.children].map((c) => c.textContent) };
  });
}

test('the page starts, draws the tent and attaches to the host', async () => {
  const game = await open();
  await game.page.clock.runFor(3 * FRAME_MS);
  assert.deepEqual(game.pageErrors.map((e) => e.message), []);

  const states = await game.events('state');
  assert.equal(states.length, 1);
  assert.deepEqual(JSON.parse(states[0].json),
    { credits: 0, throwCount: 0, nextTier: 200, muted: false, first: '', last: '', contest: false });

  const drawn = await game.page.evaluate(() => {
    const canvas = document.querySelector('#viewport canvas');
    return { draws: window.__gl.draws, w: canvas.width, h: canvas.height, last: canvas === document.getElementById('viewport').lastElementChild };
  });
  assert.ok(drawn.draws > 100, `draw calls ${drawn.draws}`);
  assert.deepEqual([drawn.w, drawn.h], [940, 588]);
  assert.ok(drawn.last, 'the canvas is the view\'s last child');
  assert.equal(await stageMessage(game.page), null);

  const stats = await pictureStats(game.page);
  assert.ok(stats.colours > 500, `only ${stats.colours} colours`);
  assert.ok(stats.max - stats.min > 120, `brightness spread ${stats.min}..${stats.max}`);
  await game.close();
});

test('field of view: 36° up to 16:10, narrower on wider windows down to 24.444° from 2.4:1', async () => {
  const game = await open();
  const cases = [
    [940, 588, 36],
    [800, 600, 36],
    [600, 900, 36],
    [1200, 600, 29.142],
    [1320, 600, 26.591],
    [1440, 600, 24.444],
    [1800, 600, 24.444],
    [1280, 800, 36],
  ];
  for (const [width, height, fov] of cases) {
    await resizeWindow(game.page, width, height);
    await game.page.clock.runFor(FRAME_MS);
    const got = await projection(game.page);
    const label = `${width} x ${height}`;
    assert.ok(Math.abs(got.fov - fov) < 1e-3, `${label}: fov ${got.fov}`);
    assert.ok(Math.abs(got.aspect - width / height) < 1e-6, `${label}: aspect ${got.aspect}`);
  }
  await game.close();
});

test('without WebGL: message panel, no scene, never a "state" event', async () => {
  const game = await open({ initScript: noWebGL });
  await game.page.clock.runFor(3000);
  assert.deepEqual(await stageMessage(game.page), {
    hidden: false,
    texts: [
      '3D-Darstellung nicht möglich',
      'Der Browser konnte kein WebGL-Fenster öffnen.',
      'Meist hilft: Tab neu laden, andere 3D-Seiten schließen,',
      'oder in den Browsereinstellungen die Hardwarebeschleunigung einschalten.',
    ],
  });
  assert.deepEqual(await game.events('state'), []);
  assert.equal(await game.page.evaluate(() => document.querySelectorAll('#viewport canvas').length), 0);
  await game.close();
});

test('a lost context freezes the view behind a message; on restore the game draws again', async () => {
  const game = await open();
  await game.page.clock.runFor(2 * FRAME_MS);
  await game.page.evaluate(() => {
    const canvas = document.querySelector('#viewport canvas');
    const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
    window.__loseContext = gl.getExtension('WEBGL_lose_context');
    window.__loseContext.loseContext();
  });
  await game.page.waitForFunction(() => {
    const el = document.getElementById('stageMsg');
    return el && !el.hidden;
  });
  assert.deepEqual(await stageMessage(game.page),
    { hidden: false, texts: ['Einen Moment', 'Die 3D-Anzeige wird neu aufgebaut.'] });

  // No drawing while the context is lost.
  const before = await game.page.evaluate(() => window.__gl.draws);
  await game.page.clock.runFor(10 * FRAME_MS);
  assert.equal(await game.page.evaluate(() => window.__gl.draws), before);

  // A window resize while lost is applied once the context is back.
  await resizeWindow(game.page, 1200, 600);
  await game.page.evaluate(() => window.__loseContext.restoreContext());
  await game.page.waitForFunction(() => document.getElementById('stageMsg').hidden);
  await game.page.clock.runFor(2 * FRAME_MS);
  const after = await game.page.evaluate(() => window.__gl.draws);
  assert.ok(after > before + 100, `draws after restore: ${after - before}`);
  const got = await projection(game.page);
  assert.ok(Math.abs(got.fov - 29.142) < 1e-3, `fov ${got.fov}`);
  const stats = await pictureStats(game.page);
  assert.ok(stats.colours > 500, `only ${stats.colours} colours after restore`);
  assert.deepEqual(game.pageErrors.map((e) => e.message), []);
  await game.close();
});
