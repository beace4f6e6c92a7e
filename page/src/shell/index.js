// Page shell: HUD elements, message panel, sound requests and the saved state.

import { lookUpHudElements } from './dom.js';
import { setUpFullscreen } from './fullscreen.js';
import { applyTouchInstructions } from './touch-text.js';

export * from './dom.js';
export { showCredits, showThrowCount } from './hud.js';
export { showStageMessage, hideStageMessage } from './stage-message.js';
export { setupSound, startMusicOnce, playSfx, toggleMute, MUSIC_VOLUME, SFX_VOLUMES } from './sound.js';
export { getState, setState } from './save-restore.js';

// Start-up step: find the HUD, fullscreen handling, touch instruction text.
export function setupHud() {
  lookUpHudElements();
  setUpFullscreen();
  applyTouchInstructions();
}
