// The game page in headless Chromium, for the page's browser tests and the page tools
// (screenshots, benchmark). Usage in a test file:
//
//   import { launchBrowser, openGame } from '../../../tools/page/browser.mjs';
//   let browser;
//   before(async () => { browser = await launchBrowser(); });
//   after(async () => { await browser.close(); });
//
//   test('...', async () => {
//     const game = await openGame(browser, { savedState: '{"credits":40}' });
//     await game.page.clock.runFor(1000);         // paused clock, stepped by hand
//     const states = await game.events('state');  // [{ json: '...' }, ...]
//     await game.close();
//   });
//
// openGame options (all optional):
//   savedState   text handed to the page as initialisationData.savedState[0]
//                ('' by default; null leaves the property out)
//   host         false: no window.__JUCE__ at all (page without a host)
//   three        false: three.min.js answers 404
//   viewport     { width, height }, default 940 x 588 (the editor's game area)
//   draws        false: WebGL draw calls do nothing (for tests that read the scene
//                graph and the DOM, never pixels; see skipDraws)
//   colorScheme  'light' | 'dark', reducedMotion, hasTouch, isMobile, userAgent
//                (passed to browser.newContext)
//   beforeGoto   async ({ context, page }) => {}: extra routes, init scripts...
//                (routes added here win over the default ones)
//   waitUntil    goto's wait condition, default 'domcontentloaded'
//   highscoreApi the high-score service address built into the page; requests
//                to its origin go out to the network unrouted (a stand-in
//                service on the loopback address), and once the page has
//                loaded no request is routed any more, so a JSON POST sends
//                its own cross-origin preflight (routing would answer it)
//
// The page comes from https://game.test/ built from the current sources by
// buildPage(); three.min.js from the npm package. Every other request (the
// web fonts, the high-score service) is aborted unless beforeGoto routes it
// or highscoreApi lets it through.
// The clock is paused at START_TIME before navigation; advance it with
// page.clock.runFor(ms). Events are recorded in the page in emit order.

import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { buildPage } from './build-page.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

export const ORIGIN = 'https://game.test';
export const PAGE_URL = `${ORIGIN}/`;
export const START_TIME = new Date('2026-01-05T12:00:00Z');

const CHROMIUM_ARGS = [
  '--headless',
  '--no-sandbox',
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

const pages = new Map(); // built page per service address ('' for the default)
let threeJs = null;

// Built once per test process and service address.
export function pageBytes(highscoreApi) {
  const key = highscoreApi || '';
  if (!pages.has(key)) pages.set(key, Buffer.from(buildPage(highscoreApi ? { highscoreApi } : {}), 'utf8'));
  return pages.get(key);
}

export function threeBytes() {
  if (threeJs === null) threeJs = readFileSync(join(ROOT, 'node_modules/three/build/three.min.js'));
  return threeJs;
}

// extraArgs: further Chromium arguments, e.g. a smaller script stack.
export function launchBrowser(extraArgs = []) {
  return chromium.launch({ executablePath: '/usr/bin/chromium', args: [...CHROMIUM_ARGS, ...extraArgs] });
}

// Stands in for the web view's page bridge: records every emitted event, in
// order, in window.__hfEvents (payloads copied as JSON, as the host gets them).
function fakeJuceBridge(savedState) {
  window.__hfEvents = [];
  const initialisationData = {};
  if (savedState !== null) initialisationData.savedState = [savedState];
  window.__JUCE__ = {
    backend: {
      emitEvent(id, payload) {
        window.__hfEvents.push({ id, payload: JSON.parse(JSON.stringify(payload)) });
      },
    },
    initialisationData,
  };
}

// The page renders as always (three.js sets up every object, program and
// uniform), but the software rasteriser is spared the draws themselves: about
// nine tenths of a frame's cost under SwiftShader, for pixels nobody looks at.
function skipDraws() {
  const draws = ['drawArrays', 'drawElements', 'drawArraysInstanced',
    'drawElementsInstanced', 'drawRangeElements'];
  for (const context of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!context) continue;
    for (const name of draws) {
      if (name in context.prototype) context.prototype[name] = function () {};
    }
  }
}

export async function serveGame(context, { three = true, highscoreApi } = {}) {
  // Requests to the service are not intercepted at all, so the browser sends
  // them, preflights included, exactly as it would to a real service.
  const service = highscoreApi ? new URL(highscoreApi).origin : null;
  const offPage = service ? (url) => url.origin !== service : '**/*';
  await context.route(offPage, (route) => route.abort());
  await context.route(`${ORIGIN}/**`, (route) => {
    const path = new URL(route.request().url()).pathname;
    if (path === '/' || path === '/index.html') {
      return route.fulfill({ status: 200, contentType: 'text/html', body: pageBytes(highscoreApi) });
    }
    if (path === '/three.min.js' && three) {
      return route.fulfill({ status: 200, contentType: 'text/javascript', body: threeBytes() });
    }
    return route.fulfill({ status: 404, body: 'not found' });
  });
}

export async function openGame(browser, options = {}) {
  const {
    savedState = '',
    host = true,
    three = true,
    viewport = { width: 940, height: 588 },
    draws = true,
    beforeGoto,
    waitUntil = 'domcontentloaded',
    highscoreApi,
    ...contextOptions
  } = options;

  const context = await browser.newContext({ viewport, ...contextOptions });
  await serveGame(context, { three, highscoreApi });
  if (host) await context.addInitScript(fakeJuceBridge, savedState);
  if (!draws) await context.addInitScript(skipDraws);
  const page = await context.newPage();
  // A loaded 2-core machine with three browsers at once can take well over
  // Playwright's 30 s to load the page; the game's own time is the paused clock.
  page.setDefaultTimeout(120000);
  const pageErrors = [];
  page.on('pageerror', (err) => pageErrors.push(err));
  await page.clock.pauseAt(START_TIME);
  if (highscoreApi) {
    // Chromium asks before a public page reaches the loopback address.
    await context.grantPermissions(['local-network-access'], { origin: ORIGIN });
  }
  if (beforeGoto) await beforeGoto({ context, page });
  await page.goto(PAGE_URL, { waitUntil });
  if (highscoreApi) await context.unrouteAll({ behavior: 'ignoreErrors' });

  return {
    context,
    page,
    pageErrors,
    // Recorded events, all or of one id (then payloads only).
    async events(id) {
      const all = await page.evaluate(() => window.__hfEvents || []);
      return id ? all.filter((e) => e.id === id).map((e) => e.payload) : all;
    },
    async clearEvents() {
      await page.evaluate(() => { window.__hfEvents = []; });
    },
    close: () => context.close(),
  };
}
