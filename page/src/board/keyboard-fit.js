// Keeps the entry form above an on-screen keyboard: the panel hangs in the
// strip the keyboard leaves, and the focused field scrolls into that strip.

import { els, boardShows } from './board-elements.js';
import { visibleStrip as stripOf, panelFit } from './keyboard-strip.js';

const REVEAL_AFTER_VIEWPORT_MS = 60;
// The keyboard comes up only after the focus, so look twice.
const REVEAL_AFTER_FOCUS_MS = [150, 450];
const FIELD_GAP = 6; // px between the form's top edge and the revealed field

export function visibleStrip() {
  const rect = els.hsLayer.getBoundingClientRect();
  return stripOf({ top: rect.top, height: rect.height }, window.visualViewport);
}

export function fitPanelToKeyboard() {
  if (!boardShows()) return;
  const strip = visibleStrip();
  const panel = els.hsPanel.style;
  if (strip.narrowed) {
    const fit = panelFit(strip);
    els.hsLayer.classList.add('kb');
    panel.maxHeight = fit.maxHeight + 'px';
    panel.marginTop = fit.marginTop + 'px';
  } else {
    els.hsLayer.classList.remove('kb');
    panel.maxHeight = '';
    panel.marginTop = '';
  }
}

export function revealActiveField() {
  const form = els.hsForm;
  const active = document.activeElement;
  if (!active || active === form || !form.contains(active)) return;
  const before = active.previousElementSibling;
  const target = before && before.tagName === 'LABEL' ? before : active;
  form.scrollTop += target.getBoundingClientRect().top - form.getBoundingClientRect().top - FIELD_GAP;
}

function fitAndReveal() {
  fitPanelToKeyboard();
  revealActiveField();
}

export function setupKeyboardFit() {
  const vv = window.visualViewport;
  if (vv) {
    const onChange = () => {
      fitPanelToKeyboard();
      setTimeout(revealActiveField, REVEAL_AFTER_VIEWPORT_MS);
    };
    vv.addEventListener('resize', onChange);
    vv.addEventListener('scroll', onChange);
  }
  for (const field of [els.hsFirst, els.hsLast, els.hsAddr]) {
    field.addEventListener('focus', () => {
      for (const ms of REVEAL_AFTER_FOCUS_MS) setTimeout(fitAndReveal, ms);
    });
  }
}
