// Music, mute and effect requests. The page plays nothing itself: it asks the
// host, which mixes music and effects into the plug-in's output.

import { sound } from '../globals.js';
import { muteBtn, bgMusic } from './dom.js';

export const MUSIC_VOLUME = 0.9;
export const SFX_VOLUMES = { applaus: 0.95, glasbruch: 0.95, gulp: 0.6 };

// Any of these counts as the player's first gesture.
const GESTURE_EVENTS = ['pointerdown', 'pointerup', 'mousedown', 'touchend', 'click', 'keydown'];

const MUTED_GLYPH = '🔇';
const UNMUTED_GLYPH = '🔊';
const MUTED_TITLE = 'Ton einschalten';
const UNMUTED_TITLE = 'Ton stumm schalten';

let host = null;

// The silent audio element carries the music volume; it never plays.
function musicVolume() {
  return bgMusic ? bgMusic.volume : MUSIC_VOLUME;
}

export function startMusicOnce() {
  if (sound.musicStarted || sound.musicMuted) return;
  sound.musicStarted = true;
  if (host) host.music(true, musicVolume());
}

export function playSfx(key) {
  if (sound.musicMuted) return;
  if (!Object.prototype.hasOwnProperty.call(SFX_VOLUMES, key)) return;
  if (host) host.sfx(key, SFX_VOLUMES[key]);
}

function showMuteState() {
  if (!muteBtn) return;
  muteBtn.textContent = sound.musicMuted ? MUTED_GLYPH : UNMUTED_GLYPH;
  muteBtn.title = sound.musicMuted ? MUTED_TITLE : UNMUTED_TITLE;
}

export function toggleMute() {
  sound.musicMuted = !sound.musicMuted;
  showMuteState();
  sound.musicStarted = true;
  if (host) host.music(!sound.musicMuted, musicVolume());
}

// A restored mute silences the page without telling the host anything.
export function muteFromRestore() {
  if (sound.musicMuted) return;
  sound.musicMuted = true;
  showMuteState();
}

// Runs before the 3D set-up and stays in force if that fails.
export function setupSound() {
  host = window.humpenflugHost || null;
  if (bgMusic) bgMusic.volume = MUSIC_VOLUME;
  for (const type of GESTURE_EVENTS) {
    window.addEventListener(type, startMusicOnce, { passive: true });
  }
  if (muteBtn) muteBtn.addEventListener('click', toggleMute);
}
