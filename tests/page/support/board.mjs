// Browser-test helpers for the high-score board: the game built against a
// stand-in service, a look at the board as the player sees it, and real
// presses on its elements. Answers come over the real network while the
// page's clock stays paused, so waiting for them takes real time, never page time.

import { openPlay } from './play.mjs';

export const BOARD_VIEW = { width: 940, height: 588 };

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Counts the page's requests whose answer or failure has come in. The count
// rises before the page's own handlers see the outcome; they run in the same
// turn, so the next look from the test finds them done.
function countSettledFetches() {
  const fetchOf = window.fetch;
  window.__hfFetchesSettled = 0;
  window.fetch = function (...args) {
    const p = fetchOf.apply(this, args);
    const settled = () => { window.__hfFetchesSettled += 1; };
    p.then(settled, settled);
    return p;
  };
}

// The game with its board talking to `service` (a started stand-in). A
// beforeGoto of the options runs after the requests are counted.
export function openBoardGame(browser, service, options = {}) {
  const { beforeGoto, ...rest } = options;
  return openPlay(browser, {
    viewport: BOARD_VIEW,
    highscoreApi: service.url,
    beforeGoto: async (args) => {
      await args.context.addInitScript(countSettledFetches);
      if (beforeGoto) await beforeGoto(args);
    },
    ...rest,
  });
}

// Waits (real time) until `count` requests of the page have settled.
export async function untilSettled(page, count, limitMs = 15000) {
  const end = Date.now() + limitMs;
  for (;;) {
    const n = await page.evaluate(() => window.__hfFetchesSettled);
    if (n >= count) return n;
    if (Date.now() > end) throw new Error(`only ${n} of ${count} requests settled`);
    await sleep(15);
  }
}

export const settledCount = (page) => page.evaluate(() => window.__hfFetchesSettled);

// Waits (real time, page clock untouched) until cond(board view) holds.
export async function untilBoard(page, cond, what = 'board condition', limitMs = 15000) {
  const end = Date.now() + limitMs;
  for (;;) {
    const b = await boardView(page);
    if (cond(b)) return b;
    if (Date.now() > end) throw new Error(`${what} not reached: ${JSON.stringify(b)}`);
    await sleep(15);
  }
}

// Waits (real time) until the service has seen `count` requests matching pred.
export async function untilRequests(service, pred, count = 1, limitMs = 15000) {
  const end = Date.now() + limitMs;
  for (;;) {
    const seen = service.requests.filter(pred);
    if (seen.length >= count) return seen;
    if (Date.now() > end) throw new Error(`only ${seen.length} of ${count} requests seen`);
    await sleep(15);
  }
}

export const isList = (tier) => (r) => r.method === 'GET' && r.path.endsWith(`action=list&tier=${tier}`);
export const isTiers = (r) => r.method === 'GET' && r.path.endsWith('action=tiers');
export const isEntry = (r) => r.method === 'POST';

// The board as shown: texts, buttons, rows and how the list moves. Without
// rows (rows: false) for lists too long to hand over.
export function boardView(page, { rows = true } = {}) {
  return page.evaluate((withRows) => {
    const el = (id) => document.getElementById(id);
    const text = (id) => el(id).textContent;
    const list = el('hsScroll');
    const style = getComputedStyle(list);
    const area = el('hsViewport').getBoundingClientRect();
    const me = list.querySelector('.hs-row.me');
    const meRect = me && me.getBoundingClientRect();
    return {
      shows: el('hsLayer').classList.contains('show'),
      form: !el('hsForm').hidden,
      listArea: !el('hsViewport').hidden,
      title: text('hsTitle'),
      sub: text('hsSub'),
      foot: text('hsFoot'),
      tiers: el('hsTiers').hidden ? null
        : [...el('hsTiers').children].map((b) => (b.classList.contains('on') ? `[${b.textContent}]` : b.textContent)),
      rows: !withRows ? null : [...list.querySelectorAll('.hs-row')].map((r) => [...r.children].map((c) => c.textContent).join('|')
        + (r.classList.contains('me') ? ' (me)' : '')),
      empty: list.querySelector('.hs-empty') ? list.querySelector('.hs-empty').textContent : null,
      error: text('hsError'),
      submit: [text('hsSubmit'), el('hsSubmit').disabled],
      crawl: style.animationName === 'none' ? null : {
        name: style.animationName,
        seconds: parseFloat(style.animationDuration),
        timing: style.animationTimingFunction,
        count: style.animationIterationCount,
        direction: style.animationDirection,
        shift: list.style.getPropertyValue('--hs-shift'),
      },
      transform: list.style.transform,
      // Whether the marked row stands wholly inside the list area (null: no marked row).
      ownRowInView: meRect ? meRect.top >= area.top && meRect.bottom <= area.bottom + 0.01 : null,
    };
  }, rows);
}

// The centre of an element in page pixels, scrolled into view first as a
// player would.
export function centreOf(page, selector) {
  return page.evaluate((sel) => {
    const el = document.querySelector(sel);
    el.scrollIntoView({ block: 'center' });
    const r = el.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, selector);
}

// A real mouse click on an element (by position: no waiting for animation frames).
export async function clickOn(page, selector) {
  const { x, y } = await centreOf(page, selector);
  await page.mouse.click(x, y);
}

// Clicks a text field and types into it, replacing what it held.
export async function typeInto(page, selector, text) {
  await clickOn(page, selector);
  await page.keyboard.press('Control+A');
  await page.keyboard.press('Backspace');
  if (text) await page.keyboard.type(text);
}
