// The list of one mark: plain-text rows, the crawl of a list that does not
// fit, the hold on the player's own row, and showing or hiding the layer.

import { board } from '../globals.js';
import { els } from './board-elements.js';
import { EMPTY_LIST, rowName, rowThrowsText, listSubtitle } from './board-texts.js';
import { listMotion } from './crawl-rules.js';
import { listOf } from './request.js';
import { fitPanelToKeyboard } from './keyboard-fit.js';

let drawing = 0; // the latest drawing; an older one's measurement is dropped

function stopCrawl() {
  els.hsScroll.style.animation = 'none';
}

function resetShift() {
  const list = els.hsScroll.style;
  stopCrawl();
  list.transform = '';
  list.removeProperty('--hs-shift');
}

function part(className, text) {
  const el = document.createElement('div');
  el.className = className;
  el.textContent = text; // names come from outside: text, never markup
  return el;
}

function row(entry, highlightId) {
  const el = document.createElement('div');
  el.className = 'hs-row';
  if (highlightId !== undefined && highlightId !== null && entry.id === highlightId) el.classList.add('me');
  el.append(part('hs-rank', entry.rank + '.'), part('hs-name', rowName(entry)),
    part('hs-throws', rowThrowsText(entry.throws)));
  return el;
}

export function renderHighscore(highlightId) {
  resetShift();
  const list = els.hsScroll;
  list.replaceChildren();
  drawing += 1;
  if (!board.hsEntries.length) {
    list.append(part('hs-empty', EMPTY_LIST));
    return;
  }
  // One row at a time: a long list spread into one call overflows the stack.
  const rows = document.createDocumentFragment();
  for (const entry of board.hsEntries) rows.appendChild(row(entry, highlightId));
  list.appendChild(rows);
  const thisDrawing = drawing;
  // Measured once the new rows are laid out.
  requestAnimationFrame(() => {
    if (thisDrawing === drawing) moveList(board.hsEntries.length);
  });
}

// Measured from layout rectangles, fractions included: a rounded height could
// leave the own row a fraction of a pixel outside the area. Always from the
// unshifted list: the frame after a drawing and a change of the area's height
// may both measure, in either order.
function moveList(rowCount) {
  resetShift();
  const list = els.hsScroll;
  const area = els.hsViewport.getBoundingClientRect();
  const me = list.querySelector('.hs-row.me');
  let ownRow = null;
  if (me) {
    const rect = me.getBoundingClientRect();
    ownRow = { top: rect.top - area.top, height: rect.height, visibleHeight: area.height };
  }
  const over = list.getBoundingClientRect().height - area.height;
  const motion = listMotion({ over, rowCount, ownRow });
  if (motion.kind === 'hold') {
    list.style.transform = `translateY(${-motion.shift}px)`;
  } else if (motion.kind === 'crawl') {
    list.style.setProperty('--hs-shift', motion.shift + 'px');
    list.style.animation = `hsCrawl ${motion.seconds}s linear infinite alternate`;
  }
}

// The list area changes height after the rows were measured: the tier buttons
// arrive with an answer of their own, an on-screen keyboard comes or goes, the
// window is resized. The shown rows are measured again at once, so the own row
// stays in view and the crawl still reaches the last row. A hidden area (the
// form, a closed board) has no height and is left alone.
let measuredAreaHeight = 0;

export function measureAtAreaHeight() {
  const height = els.hsViewport.getBoundingClientRect().height;
  if (height === measuredAreaHeight) return;
  measuredAreaHeight = height;
  if (height > 0 && board.hsEntries.length) moveList(board.hsEntries.length);
}

// Changes the page does not make itself (a keyboard, the window) are seen at
// the engine's rendering updates. An engine without ResizeObserver keeps the
// measurements after each drawing and after the tier buttons.
export function followListAreaSize() {
  if (typeof ResizeObserver !== 'function') return;
  new ResizeObserver(measureAtAreaHeight).observe(els.hsViewport);
}

// A list answer becomes the shown mark and rows; returns the mark.
export function takeList(answer, requestedTier) {
  const list = listOf(answer, requestedTier);
  board.shownTier = list.tier;
  board.hsEntries = list.entries;
  return list.tier;
}

// The same with the subtitle of a list looked at (not one just entered on).
export function takeListAndSubtitle(answer, requestedTier) {
  els.hsSub.textContent = listSubtitle(takeList(answer, requestedTier));
}

// Fitted at once: a keyboard that went away while the board was hidden left
// the last fit behind.
export function showHighscoreLayer() {
  els.hsLayer.classList.add('show');
  fitPanelToKeyboard();
}

export function hideHighscoreLayer() {
  els.hsLayer.classList.remove('show');
  stopCrawl();
}

// The list area in place of the form.
export function showListArea() {
  els.hsForm.hidden = true;
  els.hsViewport.hidden = false;
}
