// The sounds the synthesiser renders, by their key in the plug-in's sound table
// (core/SoundTable.h; a page unit test keeps the two lists the same). Each becomes KEY.wav, which
// make-sounds.sh encodes into assets/KEY.mp3.
import { renderMusic, MUSIC_RATE } from './music.mjs';
import { renderGulp, renderApplause, renderGlass, EFFECT_RATE } from './effects.mjs';

export const SOUNDS = {
  musik: { render: renderMusic, rate: MUSIC_RATE },
  gulp: { render: renderGulp, rate: EFFECT_RATE },
  applaus: { render: renderApplause, rate: EFFECT_RATE },
  glasbruch: { render: renderGlass, rate: EFFECT_RATE },
};
