// Full-view message panel shown instead of the game when the 3D view cannot run.
// Created on first use and reused for every later message.

import { viewportEl } from './dom.js';

const PANEL_ID = 'stageMsg';

export function showStageMessage(title, lines) {
  let panel = document.getElementById(PANEL_ID);
  if (!panel) {
    panel = document.createElement('div');
    panel.id = PANEL_ID;
    panel.className = 'stage-msg';
    (viewportEl || document.getElementById('viewport') || document.body).appendChild(panel);
  }
  const heading = document.createElement('b');
  heading.textContent = title;
  const blocks = (lines || []).map((line) => {
    const div = document.createElement('div');
    div.textContent = line;
    return div;
  });
  panel.replaceChildren(heading, ...blocks);
  panel.hidden = false;
  return panel;
}

export function hideStageMessage() {
  const panel = document.getElementById(PANEL_ID);
  if (panel) panel.hidden = true;
}
