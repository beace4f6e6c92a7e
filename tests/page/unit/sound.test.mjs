import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { sound } from '../../../page/src/globals.js';
import { setupSound, startMusicOnce, playSfx, toggleMute } from '../../../page/src/shell/sound.js';

// A window with a recording host; no DOM, so the module runs without its button.
const calls = [];
const listeners = {};
globalThis.window = {
  humpenflugHost: {
    music: (on, vol) => calls.push(['music', on, vol]),
    sfx: (key, vol) => calls.push(['sfx', key, vol]),
  },
  addEventListener: (type, fn) => { listeners[type] = fn; },
};
setupSound();

beforeEach(() => {
  calls.length = 0;
  sound.musicMuted = false;
  sound.musicStarted = false;
});

test('every gesture kind starts the music, once per page', () => {
  assert.deepEqual(Object.keys(listeners).sort(),
    ['click', 'keydown', 'mousedown', 'pointerdown', 'pointerup', 'touchend']);
  listeners.pointerdown();
  listeners.keydown();
  startMusicOnce();
  assert.deepEqual(calls, [['music', true, 0.9]]);
});

test('effects go out at their volumes; unknown keys and music do not', () => {
  for (const key of ['applaus', 'glasbruch', 'gulp', 'musik', 'toString', 'APPLAUS']) playSfx(key);
  assert.deepEqual(calls, [['sfx', 'applaus', 0.95], ['sfx', 'glasbruch', 0.95], ['sfx', 'gulp', 0.6]]);
});

test('mute silences effects and music; effects missed are not sent later', () => {
  toggleMute();
  playSfx('applaus');
  startMusicOnce();
  toggleMute();
  playSfx('gulp');
  assert.deepEqual(calls, [['music', false, 0.9], ['music', true, 0.9], ['sfx', 'gulp', 0.6]]);
});

test('a muted page starts no music at a gesture', () => {
  sound.musicMuted = true;
  startMusicOnce();
  assert.deepEqual(calls, []);
  assert.equal(sound.musicStarted, false);
});
