// With a coarse primary pointer the instruction note speaks of swiping.

import { instructionsEl } from './dom.js';

export function applyTouchInstructions() {
  if (!instructionsEl || !window.matchMedia || !window.matchMedia('(pointer: coarse)').matches) return;
  const bold = document.createElement('b');
  bold.textContent = 'zügig nach rechts';
  instructionsEl.replaceChildren('Swipe ', bold, ' über den Tisch, um das Bierglas zu werfen. Timing entscheidet!');
}
