// The plug-in compiles in and plays the sounds of its core's sound table; the page's effect keys
// and the sound tools live on the JavaScript side and must name the same sounds.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { SFX_VOLUMES } from '../../../page/src/shell/sound.js';
import { SOUNDS } from '../../../tools/sounds/sounds.mjs';

const header = readFileSync(new URL('../../../core/SoundTable.h', import.meta.url), 'utf8');

// The row shape cmake/Assets.cmake reads the asset files by: { INDEX, "KEY", "FILE" },
const ROW = /^ *\{ *(\d+), *"([^"]+)", *"([^"]+)" *\},/gm;
const rows = [...header.matchAll(ROW)].map(([, index, key, file]) => ({ index: Number(index), key, file }));
const declaredCount = Number(/std::array<SoundEntry, (\d+)>/.exec(header)?.[1]);
const musicIndex = Number(/musicSound = (\d+);/.exec(header)?.[1]);
const sorted = (keys) => [...keys].sort();

test('every row of the sound table has the shape the build reads, in bank order', () => {
  assert.ok(declaredCount > 0, 'the table declares its size');
  assert.deepEqual(rows.map((r) => r.index), [...Array(declaredCount).keys()]);
  assert.ok(rows.some((r) => r.index === musicIndex), 'the music is one of the rows');
});

test('the page asks for exactly the effects of the table, never the music', () => {
  const effects = rows.filter((r) => r.index !== musicIndex).map((r) => r.key);
  assert.deepEqual(sorted(Object.keys(SFX_VOLUMES)), sorted(effects));
});

test('the sound tools make every sound of the table, as the asset file it names', () => {
  assert.deepEqual(sorted(Object.keys(SOUNDS)), sorted(rows.map((r) => r.key)));
  // make-sounds.sh encodes each sound into assets/KEY.mp3.
  for (const { key, file } of rows) assert.equal(file, `${key}.mp3`, key);
});
