// Synthesises the plug-in's four sounds as 16-bit WAV files into the folder given as argument.
// Usage: node synth-sounds.mjs OUT_DIR [SOUND ...]   (all sounds of sounds.mjs by default)
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { writeWav } from './dsp.mjs';
import { SOUNDS } from './sounds.mjs';

const [outDir, ...wanted] = process.argv.slice(2);
if (!outDir) {
  console.error('usage: node synth-sounds.mjs OUT_DIR [sound ...]');
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });
for (const name of wanted.length ? wanted : Object.keys(SOUNDS)) {
  const sound = SOUNDS[name];
  if (!sound) {
    console.error(`unknown sound ${name}`);
    process.exit(2);
  }
  const began = Date.now();
  const [left, right] = sound.render();
  writeWav(join(outDir, `${name}.wav`), left, right, sound.rate);
  console.log(`${name}.wav: ${(left.length / sound.rate).toFixed(3)} s at ${sound.rate} Hz (${Date.now() - began} ms)`);
}
