// The game-state text exchanged with the host: building it from the game, and
// reading a saved one back. Pure: no DOM, so Node tests can import it.

import { TIER_STEP } from '../play/score-rules.js';

// Key order is part of the format.
export function stateFromGame(game, sound) {
  const id = game.hsIdentity;
  return {
    credits: game.credits,
    throwCount: game.throwCount,
    nextTier: game.nextTier,
    muted: sound.musicMuted,
    first: id ? id.firstname : '',
    last: id ? id.lastname : '',
    contest: id ? !!id.contest : false,
  };
}

// Saved values come back as stored, whatever their JSON type; `x | 0` turns
// missing or non-numeric values into 0, numeric texts into numbers and cuts
// fractions. Returns null when there is nothing to restore.
export function coerceSavedState(st) {
  if (!st) return null;
  const identity = st.first && st.last
    ? { firstname: String(st.first), lastname: String(st.last), address: '', contest: !!st.contest }
    : null;
  return {
    credits: Math.max(0, st.credits | 0),
    throwCount: Math.max(0, st.throwCount | 0),
    nextTier: Math.max(TIER_STEP, st.nextTier | 0),
    identity,
    muted: st.muted === true,
  };
}
