// Score line of the ticket.

import { creditsEl, throwCountEl } from './dom.js';
import { throwCountText } from '../play/score-rules.js';

export function showCredits(n) {
  if (creditsEl) creditsEl.textContent = String(n);
}

export function showThrowCount(n) {
  if (throwCountEl) throwCountEl.textContent = throwCountText(n);
}
